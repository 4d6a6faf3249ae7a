// Character classes of assembler source, which is ASCII: the checks are
// inline and independent of the C locale.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "vx/text.h"

namespace vx::assembler {

constexpr bool IsDigit(char c) { return c >= '0' && c <= '9'; }
constexpr bool IsAlpha(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
constexpr bool IsAlnum(char c) { return IsDigit(c) || IsAlpha(c); }
// A numeric local label's name: digits only ("1", "10").
constexpr bool AllDigits(std::string_view s) {
  if (s.empty()) return false;
  for (char c : s)
    if (!IsDigit(c)) return false;
  return true;
}
constexpr bool IsXDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Blanks, letter case and trimming are the shared text helpers'.
using vx::text::EqualsIgnoringCase;
using vx::text::IsBlank;
using vx::text::Lower;
using vx::text::LowerLetter;
using vx::text::Trim;
using vx::text::Upper;

// Equality of two names, inline: they are short, and a call to the library's
// comparison costs more than the comparison.
inline bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i]) return false;
  return true;
}

// FNV-1a: names are short, so a simple hash beats the library's.
struct NameHash {
  using is_transparent = void;
  size_t operator()(std::string_view s) const {
    uint64_t h = 14695981039346656037ull;
    for (char c : s) h = (h ^ static_cast<uint8_t>(c)) * 1099511628211ull;
    return static_cast<size_t>(h);
  }
};

}  // namespace vx::assembler
