// Numbers a user types: the value of a command-line option, a number in a
// settings or preferences file. One reader for all of them, so that every
// program takes the same spellings and refuses the same mistakes in the
// same words. A number is digits only: decimal, or hexadecimal after "0x"
// where the value has that notation (an address, a mask, a size). No sign,
// no blank, nothing after the digits; a value outside the range of what it
// counts is refused as it was typed, never cut to fit or saturated. Each
// value names its range, so "--count -1" and "--count 99999999999999999999"
// are refused before any work, the way an unknown option is.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vx::numbers {

enum class Notation {
  kDecimal,       // 0-9 only
  kDecimalOrHex,  // 0-9, or "0x" (or "0X") and hexadecimal digits
};

// What a value may be: the least and the greatest number, and how it is
// written.
struct Range {
  std::uint64_t least = 0;
  std::uint64_t most = UINT64_MAX;
  Notation notation = Notation::kDecimal;
};

// The number `text` writes, when it writes one within `range`.
inline std::optional<std::uint64_t> Read(std::string_view text, const Range& range) {
  unsigned base = 10;
  if (range.notation == Notation::kDecimalOrHex && text.size() > 2 && text[0] == '0' &&
      (text[1] == 'x' || text[1] == 'X')) {
    base = 16;
    text.remove_prefix(2);
  }
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    unsigned digit;
    if (c >= '0' && c <= '9') digit = static_cast<unsigned>(c - '0');
    else if (base == 16 && c >= 'a' && c <= 'f') digit = static_cast<unsigned>(c - 'a' + 10);
    else if (base == 16 && c >= 'A' && c <= 'F') digit = static_cast<unsigned>(c - 'A' + 10);
    else return std::nullopt;
    if (value > (UINT64_MAX - digit) / base) return std::nullopt;  // past every range
    value = value * base + digit;
  }
  if (value < range.least || value > range.most) return std::nullopt;
  return value;
}

// A bound as the value's notation writes it: hexadecimal past 0xFFFF where
// the value may be written so (an address reads better as 0xFFFFFFFF).
inline std::string Bound(std::uint64_t n, Notation notation) {
  if (notation == Notation::kDecimal || n <= 0xFFFF) return std::to_string(n);
  static constexpr char kDigits[] = "0123456789ABCDEF";
  std::string hex;
  for (; n != 0; n >>= 4) hex.insert(hex.begin(), kDigits[n & 0xF]);
  return "0x" + hex;
}

// What `range` takes, in words: "a number from 7 to 256".
inline std::string Expected(const Range& range) {
  return "a number from " + Bound(range.least, range.notation) + " to " +
         Bound(range.most, range.notation);
}

// A number option of a program: its name as typed ("--count") and its range.
struct Option {
  std::string_view name;
  Range range;
  // What the number counts, when it says more than its range: "the bytes a
  // record holds" (the refusal then reads "... is not the bytes a record
  // holds, a number from 7 to 256").
  std::string_view counts = {};
};

// The words refusing `text` as the value of `option`: the option and the
// value as they were typed, then what the option takes.
inline std::string Refusal(const Option& option, std::string_view text) {
  std::string why = std::string(option.name) + " " + (text.empty() ? "''" : std::string(text)) + ": not ";
  if (!option.counts.empty()) why += std::string(option.counts) + ", ";
  return why + Expected(option.range);
}

// Reads the value of `option`; when `text` is not one, `refusal` (when
// given) says why in the words above.
inline std::optional<std::uint64_t> ReadOption(const Option& option, std::string_view text,
                                               std::string* refusal = nullptr) {
  std::optional<std::uint64_t> value = Read(text, option.range);
  if (!value && refusal != nullptr) *refusal = Refusal(option, text);
  return value;
}

// A value that may have a fractional part (a scale, a size in megabytes):
// decimal digits, then at most one point and more digits ("2", "0.5",
// "12.25"). Each part goes through Read, so that no sign, blank, exponent,
// "nan" or "inf" passes; `least` and `most` bound the value.
struct FractionOption {
  std::string_view name;
  double least;
  double most;
};

inline std::optional<double> ReadFraction(const FractionOption& option, std::string_view text,
                                          std::string* refusal = nullptr) {
  const size_t point = text.find('.');
  const std::string_view whole = text.substr(0, point);
  const std::string_view fraction = point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
  // Eighteen digits of each part are beyond any value this reads.
  std::optional<std::uint64_t> units = whole.size() <= 18 ? Read(whole, {}) : std::nullopt;
  std::optional<std::uint64_t> parts =
      point == std::string_view::npos ? std::optional<std::uint64_t>(0)
                                      : fraction.size() <= 18 ? Read(fraction, {}) : std::nullopt;
  std::optional<double> value;
  if (units && parts) {
    double scale = 1;
    for (size_t i = 0; i < fraction.size(); ++i) scale *= 10;
    const double v = static_cast<double>(*units) + static_cast<double>(*parts) / scale;
    if (v >= option.least && v <= option.most) value = v;
  }
  if (!value && refusal != nullptr) {
    auto bound = [](double b) {
      std::string s = std::to_string(b);
      s.erase(s.find_last_not_of('0') + 1);
      if (s.ends_with('.')) s.pop_back();
      return s;
    };
    *refusal = std::string(option.name) + " " + (text.empty() ? "''" : std::string(text)) +
               ": not a number from " + bound(option.least) + " to " + bound(option.most) +
               " (digits, with a fractional part after a point)";
  }
  return value;
}

}  // namespace vx::numbers
