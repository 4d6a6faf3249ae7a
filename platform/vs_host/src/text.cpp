// UTF-8 conversion between the wide and multibyte forms of a text.
#include "vx/vs/text.h"

#include <cstdint>

namespace vx::vs {

namespace {
// A byte that is not part of UTF-8 is the code 0xDC00 plus the byte.
constexpr uint32_t kByteCodes = 0xDC00;
}  // namespace

std::wstring Widen(std::string_view text) {
  std::wstring out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size();) {
    unsigned char c = static_cast<unsigned char>(text[i]);
    size_t length = c < 0x80 ? 1 : (c & 0xE0) == 0xC0 ? 2 : (c & 0xF0) == 0xE0 ? 3 : (c & 0xF8) == 0xF0 ? 4 : 0;
    char32_t code = length == 1 ? c : length == 2 ? (c & 0x1F) : length == 3 ? (c & 0x0F) : (c & 0x07);
    bool good = length != 0 && i + length <= text.size();
    for (size_t k = 1; good && k < length; ++k) {
      unsigned char next = static_cast<unsigned char>(text[i + k]);
      if ((next & 0xC0) != 0x80) good = false;
      code = (code << 6) | (next & 0x3F);
    }
    // Only the shortest form of a code outside the surrogates is UTF-8.
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    if (good && (code < kLeast[length] || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF)) good = false;
    if (!good) {
      // Not UTF-8 (a Latin-1 name, say): the byte is kept as a code of the
      // low surrogates that no text holds, U+DC80 to U+DCFF, which Narrow
      // turns back into the byte, so a path still names the same file.
      out += static_cast<wchar_t>(kByteCodes + c);
      ++i;
      continue;
    }
    out += static_cast<wchar_t>(code);
    i += length;
  }
  return out;
}

std::string Narrow(std::wstring_view text) {
  std::string out;
  out.reserve(text.size());
  for (wchar_t w : text) {
    auto code = static_cast<uint32_t>(w);
    if (code >= kByteCodes + 0x80 && code <= kByteCodes + 0xFF) {
      out += static_cast<char>(code - kByteCodes);  // a byte Widen kept
    } else if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      if (code > 0x10FFFF) code = 0xFFFD;
      out += static_cast<char>(0xF0 | (code >> 18));
      out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  return out;
}

}  // namespace vx::vs
