// The directive rows beside sections, data and visibility: alignment and
// fill variants of GNU style, the rows accepted and ignored, listing
// control, `end` and `error`.
#include "language_helpers.h"

namespace vx::assembler::testing {
namespace {

class DirectiveTest : public LanguageHost {};

TEST_F(DirectiveTest, GnuStyleDataAndAlignmentMatchGnuAs) {
  CompareWithGnu(
      " .data\n"
      " .byte 1, 2, 3\n"
      " .balign 8\n"
      " .hword 0x1234, -2\n"
      " .balignw 8, 0x5678\n"
      " .int 7, lab\n"
      " .p2align 4\n"
      " .string \"abc\"\n"
      " .p2alignl 3, 0x11223344\n"
      " .skip 4, 0xee\n"
      " .balignl 8, 0x55aa55aa\n"
      " .double -2.25\n"
      " .single 1.5\n"
      " .fill 3, 2, 0x4321\n"
      " .space 2\n"
      " .p2alignw 3, 0x9999\n"
      "lab: .long 9\n",
      {".data"});
}

TEST_F(DirectiveTest, IgnoredRowsAreAcceptedAndMakeNothing) {
  for (const char* row : {"def x", "desc x", "dim x", "eject", "endef", "ident \"v1\"", "lflags 1",
                          "psize 60", "sbttl t", "scl 2", "stabd 1", "stabn 1", "stabs \"x\"", "tag t",
                          "title t", "val 1"}) {
    std::string src = std::string(" .data\n .byte 1\n .") + row + "\n .byte 2\n";
    EXPECT_EQ(Bytes(src, ".data"), "0102") << row;
  }
}

TEST_F(DirectiveTest, EndStopsTheInputAndErrorReports) {
  scratch_.Write("stop.s", " .byte 2\n .end\n .byte 3\n");
  // `end` aligns to 4 like the data rows.
  EXPECT_EQ(Bytes(" .data\n .byte 1\n .include \"stop.s\"\n .byte 4\n", ".data"), "01020000");
  EXPECT_EQ(Bytes(" .data\n .byte 1\n .abort\n .byte 2\n", ".data"), "01000000");
  EXPECT_EQ(FirstError(" .data\n .error \"no such target\"\n"), "2: \"no such target\"");
  // nolist and list count: two nolists need two lists.
  EXPECT_EQ(Bytes(" .data\n nolist\n nolist\n .byte 1\n list\n list\n .byte 2\n", ".data"), "0102");
}

}  // namespace
}  // namespace vx::assembler::testing
