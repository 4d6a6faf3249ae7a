// Printf-style text of any length: the adapters' messages, the link map
// and the dump's exception tables all come through it.
#include <gtest/gtest.h>

#include <ctime>
#include <string>

#include "vx/text.h"

namespace {

TEST(FormattedText, AppendsAtEveryLengthAroundTheFirstTry) {
  // Lengths on both sides of the room the first formatting has (1024
  // bytes, "|42" included), so that both the one-pass and the two-pass way
  // are taken.
  for (size_t length : {size_t{0}, size_t{1}, size_t{255}, size_t{256}, size_t{257}, size_t{1020},
                        size_t{1021}, size_t{1022}, size_t{5121}}) {
    const std::string name(length, 'n');
    std::string out = "head|";
    EXPECT_TRUE(vx::text::AppendFormat(out, "%s|%d", name.c_str(), 42)) << length;
    EXPECT_EQ(out, "head|" + name + "|42") << length;
    EXPECT_EQ(vx::text::Format("%s|%d", name.c_str(), 42), name + "|42") << length;
  }
}

TEST(FormattedText, KeepsNulBytesTheFormatWrites) {
  EXPECT_EQ(vx::text::Format("a%cb", 0), std::string("a\0b", 3));
}

TEST(FormattedText, LeavesTheTextAsItWasWhenTheFormatCannotBeRendered) {
  // A wide character the C locale has no byte for is an encoding error.
  std::string out = "kept";
  EXPECT_FALSE(vx::text::AppendFormat(out, "%ls", L"\u00e9"));
  EXPECT_EQ(out, "kept");
  EXPECT_EQ(vx::text::Format("%ls", L"\u00e9"), "");
}

TEST(LocalTime, WritesTheTimeInTheFormatGiven) {
  // Mid-month at noon, universal time: the same month and year in every
  // time zone.
  const std::time_t june2001 = 992606400;  // 2001-06-15 12:00:00 UTC
  EXPECT_EQ(vx::text::LocalTimeText(june2001, "%Y-%m|%b\n"), "2001-06|Jun\n");
}

}  // namespace
