// Small text operations the build drivers, the adapters, the assembler, the
// linker and the wizard host share: cutting a list at its separators,
// trimming blanks, comparing names without regard to case (names and
// extensions from a Windows project come in either case) and printf-style
// text of any length. ASCII letters only, independent of the C locale: the
// names these compare are file names, tool names, keys of the system's own
// files and assembler source, which is ASCII. Also the local time as the
// logs and banners of the drivers and adapters show it.
#pragma once

#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <string>
#include <string_view>
#include <vector>

namespace vx::text {

// The non-empty runs of text between separators, in order: ";;a;b;" gives
// "a" and "b". Narrow and wide texts (values the IDE keeps as wide strings)
// are cut alike.
template <typename Char>
std::vector<std::basic_string<Char>> SplitPieces(std::basic_string_view<Char> text, Char separator) {
  std::vector<std::basic_string<Char>> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find(separator, start);
    if (end == std::basic_string_view<Char>::npos) end = text.size();
    if (end > start) pieces.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

inline std::vector<std::string> SplitAt(std::string_view text, char separator) {
  return SplitPieces(text, separator);
}

inline std::vector<std::wstring> SplitAt(std::wstring_view text, wchar_t separator) {
  return SplitPieces(text, separator);
}

constexpr char LowerLetter(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char UpperLetter(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// The text with its letters made capitals.
inline std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = UpperLetter(c);
  return out;
}

// The text with its letters made small.
inline std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = LowerLetter(c);
  return out;
}

constexpr bool IsBlank(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The text without the blanks (spaces, tabs, line ends) at either end.
constexpr std::string_view Trim(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (LowerLetter(a[i]) != LowerLetter(b[i])) return false;
  return true;
}

inline bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && EqualsIgnoringCase(text.substr(0, prefix.size()), prefix);
}

// Appends printf-style text to `out` at whatever length it comes to (a
// symbol or file name puts no limit on a line). The text is formatted once
// into a buffer on the stack and appended, so that a line costs its own
// bytes and nothing more (no zero-filled room in `out`); only a text longer
// than that buffer is formatted a second time, straight into the string.
// Returns false, with `out` as it was, when the format cannot be rendered.
// The arguments must not point into `out`, which may move while it grows.
inline bool AppendFormatV(std::string& out, const char* format, std::va_list args) {
  char first[1024];
  std::va_list again;
  va_copy(again, args);
  const int n = std::vsnprintf(first, sizeof first, format, args);
  if (n >= 0 && static_cast<size_t>(n) < sizeof first) {
    out.append(first, static_cast<size_t>(n));
  } else if (n >= 0) {
    const size_t at = out.size();
    out.resize(at + static_cast<size_t>(n) + 1);
    std::vsnprintf(out.data() + at, static_cast<size_t>(n) + 1, format, again);
    out.resize(at + static_cast<size_t>(n));
  }
  va_end(again);
  return n >= 0;
}

__attribute__((format(printf, 2, 3))) inline bool AppendFormat(std::string& out, const char* format, ...) {
  std::va_list args;
  va_start(args, format);
  bool rendered = AppendFormatV(out, format, args);
  va_end(args);
  return rendered;
}

// Printf-style text of any length; empty when the format cannot be rendered.
__attribute__((format(printf, 1, 2))) inline std::string Format(const char* format, ...) {
  std::string out;
  std::va_list args;
  va_start(args, format);
  AppendFormatV(out, format, args);
  va_end(args);
  return out;
}

// The local time `when` as strftime writes it with `format`; the formats
// in use give far fewer than 64 characters.
inline std::string LocalTimeText(std::time_t when, const char* format) {
  std::tm local{};
  localtime_r(&when, &local);
  char text[64];
  return std::string(text, std::strftime(text, sizeof text, format, &local));
}

}  // namespace vx::text
