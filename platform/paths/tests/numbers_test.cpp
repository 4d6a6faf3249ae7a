// The one reader of the numbers users type: each row a text, the range it
// is read against and what it reads as (or that it is refused).
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "vx/numbers.h"

namespace {

using vx::numbers::Notation;
using vx::numbers::Range;

constexpr Range kByte{0, 255};
constexpr Range kSrecLength{7, 256};
constexpr Range kAddress{0, 0xFFFF'FFFF, Notation::kDecimalOrHex};
constexpr Range kAll{0, UINT64_MAX, Notation::kDecimalOrHex};

struct Case {
  const char* text;
  Range range;
  std::optional<std::uint64_t> reads;
};

TEST(NumberReader, TakesDigitsWithinTheRangeAndRefusesEverythingElse) {
  const Case cases[] = {
      {"0", kByte, 0},
      {"255", kByte, 255},
      {"256", kByte, std::nullopt},         // one past the top
      {"007", kSrecLength, 7},              // leading zeros are decimal
      {"6", kSrecLength, std::nullopt},     // one below the bottom
      {"257", kSrecLength, std::nullopt},
      {"-1", kByte, std::nullopt},          // no sign, not even a minus
      {"+1", kByte, std::nullopt},
      {" 1", kByte, std::nullopt},          // no blank before
      {"1 ", kByte, std::nullopt},          // nor after
      {"", kByte, std::nullopt},            // empty is no number
      {"1e3", kByte, std::nullopt},
      {"0x10", kByte, std::nullopt},        // hexadecimal only where the value has it
      {"0x10", kAddress, 16},
      {"0XfF", kAddress, 255},
      {"0x", kAddress, std::nullopt},
      {"0xg", kAddress, std::nullopt},
      {"0xFFFFFFFF", kAddress, 0xFFFF'FFFF},
      {"0x100000000", kAddress, std::nullopt},   // never cut to 32 bits
      {"4294967296", kAddress, std::nullopt},
      {"18446744073709551615", kAll, UINT64_MAX},
      {"18446744073709551616", kAll, std::nullopt},  // never saturated
      {"99999999999999999999", kAll, std::nullopt},
      {"0x10000000000000000", kAll, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(vx::numbers::Read(c.text, c.range), c.reads) << "\"" << c.text << "\"";
}

TEST(NumberReader, RefusesNamingTheOptionAndTheValueAsTyped) {
  using vx::numbers::Option;
  std::string why;
  EXPECT_FALSE(vx::numbers::ReadOption(Option{"--address", kAddress}, "-1", &why));
  EXPECT_EQ(why, "--address -1: not a number from 0 to 0xFFFFFFFF");
  EXPECT_FALSE(vx::numbers::ReadOption(
      Option{"--srec-line-length", kSrecLength, "the bytes a record holds"}, "300", &why));
  EXPECT_EQ(why, "--srec-line-length 300: not the bytes a record holds, a number from 7 to 256");
  EXPECT_FALSE(vx::numbers::ReadOption(Option{"--count", kByte}, "", &why));
  EXPECT_EQ(why, "--count '': not a number from 0 to 255");
  EXPECT_EQ(vx::numbers::ReadOption(Option{"--count", kByte}, "12", &why), 12u);
}

// A value with a fractional part goes through the same reader: each part
// digits only, so that "nan", "inf", a sign, an exponent or a tail is
// refused rather than read as far as it goes.
TEST(NumberReader, FractionsTakeDigitsAndOnePointOnly) {
  const vx::numbers::FractionOption scale{"SCALE", 0.001, 1000};
  const struct {
    const char* text;
    std::optional<double> reads;
  } cases[] = {
      {"2", 2},           {"0.5", 0.5},          {"12.25", 12.25},       {"1000", 1000},
      {"1000.5", {}},     {"0", {}},             {"0.0001", {}},         {"nan", {}},
      {"inf", {}},        {"2x", {}},            {"-1", {}},             {"+1", {}},
      {"1e3", {}},        {".5", {}},            {"5.", {}},             {"1.2.3", {}},
      {"", {}},           {" 1", {}},            {"0x10", {}},
  };
  for (const auto& c : cases) EXPECT_EQ(vx::numbers::ReadFraction(scale, c.text), c.reads) << "\"" << c.text << "\"";
  std::string why;
  EXPECT_FALSE(vx::numbers::ReadFraction(scale, "nan", &why));
  EXPECT_EQ(why, "SCALE nan: not a number from 0.001 to 1000 (digits, with a fractional part after a point)");
}

}  // namespace
