// The listings of a section's contents and of the special sections, on an
// object GNU as builds from data directives: data rows with labels and
// elision, exception tables, traceback tables, segment information, the
// tool chain's comment, notes, dynamic entries, line numbers and debug
// entries with their relocations applied.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "dump_fixture.h"

namespace vx::linker {
namespace {

using testing::DumpFlags;
using testing::DumpResult;
using testing::DumpRunner;
using testing::Listing;

using TextLines = std::vector<std::string>;

// The tests below spell out offsets, sizes and symbol numbers that follow from this text, so
// adding or moving a directive, a label or a section can change several expected listings at once.
constexpr char kSource[] = R"(        .section .data
        .globl  first
first:  .byte   0x41, 0x42, 0x43, 0x44, 0x45
        .globl  middle
middle: .byte   0x46, 0x47, 0x00, 0x7f
        .fill   11, 1, 0x61
        .section .rodata,"a"
        .globl  big
big:    .fill   1000, 1, 0x55
        .section .bss
        .globl  zeros
zeros:  .space  20
        .section extab,"a"
        .globl  table1
        .type   table1,@object
table1: .2byte  (3 << 11) | (1 << 5) | (1 << 4)     # r29-r31, CR, frame pointer
        .2byte  0x10, 0x10, 0x000a                    # one PC
        .2byte  0x20, 0x40, 0x0012
        .2byte  0
        .byte   0x02, 0x00                             # DESTROYLOCAL
        .2byte  8
        .4byte  0x1000
        .byte   0x09, 0x80                             # member array, register
        .2byte  5
        .4byte  12, 3, 4, 0x2000
        .byte   0x82, 0x00                             # last DESTROYLOCAL
        .2byte  -16
        .4byte  0x3000
        .size   table1, .-table1
        .globl  table2
        .type   table2,@object
table2: .2byte  (1 << 3)                               # large frame only
        .2byte  0
        .4byte  0x100
        .2byte  0x10, 0x16
        .4byte  0x200
        .2byte  0, 0x16
        .4byte  0
        .byte   0x00, 0x00                             # NULL
        .byte   0x0e, 0x00                             # TERMINATE
        .byte   0x8f, 0x00                             # the thrown-types action
        .2byte  2
        .4byte  0x44, 24
        .4byte  0x5000, 0x6000
        .size   table2, .-table2
        .globl  table3
        .type   table3,@object
table3: .2byte  0
        .2byte  0
        .size   table3, .-table3
        .section extabindex,"a"
        .4byte  0x100, 0x20, table1
        .section .traceback,"",@0xca2a82c2
        .byte   3, 0
        .2byte  0
        .4byte  0x40, 0x100
        .byte   3, 0
        .2byte  0
        .4byte  0x20, 0x140
        .byte   2, 2
        .2byte  0x18
        .4byte  0x160
        .2byte  4, 8
        .byte   1, 0, 0, 0
        .4byte  0x30, 0x180, 1, 1
        .4byte  0x10, 0x20
        .section .PPC.EMB.seginfo,"o",@progbits,.segnames
        .2byte  1, 0
        .4byte  1, 0
        .2byte  2, 1
        .4byte  7, 3
        .section .segnames,"",@progbits
        .asciz  ""
        .asciz  ".text"
        .asciz  ".data"
        .section .comment,"",@progbits
        .ascii  "Varnixcraft"
        .byte   8, 2, 4, 1, 2, 1, 2
        .2byte  12
        .byte   24, 3
        .byte   0, 0
        .4byte  8
        .byte   13, 0x0a, 0, 0
        .4byte  16
        .byte   0, 0x11, 0, 0
        .section .note,"",@note
        .4byte  4, 5, 1
        .asciz  "VX1"
        .byte   1, 2, 3, 4, 5, 0, 0, 0
        .4byte  3, 0, 2
        .asciz  "ab"
        .section .dynamic,"",@progbits
        .4byte  1, 0x10, 0, 0, 5, 0x200, 0x30, 0x40
        .section .line,"",@progbits
        .4byte  28, 0x100
        .4byte  10
        .2byte  -1
        .4byte  0
        .4byte  11
        .2byte  4
        .4byte  8
        .4byte  8, 0x200
        .section .debug,"",@progbits
        .4byte  16
        .2byte  0x11
        .2byte  0x111
        .4byte  middle
        .2byte  0x38
        .asciz  "a"
        .section .other,"",@progbits
        .byte   1, 2, 3
)";

class DumpListings : public ::testing::Test {
 protected:
  void SetUp() override {
    // Skipping in SetUp also keeps the test body from running, so no test sees an empty object
    // path.
    if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are missing";
    object_ = testing::Assemble(scratch_, "listings", kSource);
  }

  std::string Dump(DumpFlags flags, bool little = false) {
    // The runner keeps its settings between dumps, so the byte order is set again on each call.
    runner_.little = little;
    DumpResult r = runner_.Dump(little ? littleObject_ : object_, flags);
    // These checks do not stop the test: a failed dump is reported with the plug-in's messages,
    // and the caller still gets the text to compare.
    EXPECT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
    EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
    return r.text;
  }

  vx::testing::ScratchFolder scratch_;
  // Declared after scratch_, whose reference it keeps, so that the folder is destroyed after the
  // runner.
  DumpRunner runner_{scratch_};
  std::string object_, littleObject_;
};

TEST_F(DumpListings, DataRowsKeepTheirColumnsAroundLabels) {
  std::string text = Dump(DumpFlags::All());
  // The label "middle" sits at offset 5, so its row starts at address 00000005 but its bytes and
  // text stay in columns 5 to 15, and the next row is aligned again at 00000010. The section holds
  // 5 + 4 + 11 = 20 bytes, which leaves 4 for the last row. Bytes 00 and 7F show as dots.
  EXPECT_EQ(Listing(text, ".data"),
            (TextLines{"first:",
                  "00000000: 41424344  45                           'ABCDE           '",
                  "middle:",
                  "00000005:             464700  7F616161  61616161 '     FG..aaaaaaa'",
                  "00000010: 61616161                               'aaaa            '", ""}));
  // Without bytes in the file the rows show zeros and no text column.
  EXPECT_EQ(Listing(text, ".bss"),
            (TextLines{"zeros:", "00000000: 00000000  00000000  00000000  00000000 ",
                  "00000010: 00000000                               ", ""}));
  // Past 256 bytes after a label the rest is elided unless detail is asked.
  TextLines rodata = Listing(text, ".rodata");
  // One label line, 16 full rows (256 bytes), the elided row at 00000100 and the closing blank
  // line make 19.
  ASSERT_EQ(rodata.size(), 19u);
  EXPECT_EQ(rodata[1], "00000000: 55555555  55555555  55555555  55555555 'UUUUUUUUUUUUUUUU'");
  EXPECT_EQ(rodata[17], "00000100: 55 ... ");
  EXPECT_EQ(rodata[18], "");
  DumpFlags detail = DumpFlags::All();
  detail.detail = true;
  rodata = Listing(Dump(detail), ".rodata");
  // With detail the 1000 bytes take 62 full rows and one of 8 bytes; the label and the blank line
  // bring this to 65. The last row starts at 62 * 16 = 992, which is 3E0.
  ASSERT_EQ(rodata.size(), 65u);
  EXPECT_EQ(rodata[63], "000003E0: 55555555  55555555                     'UUUUUUUU        '");
}

TEST_F(DumpListings, ExceptionTablesAreListedInWords) {
  std::string text = Dump(DumpFlags::All());
  // In table1 three saved registers read as r29-r31, and a range holds its start and end, so 10 to
  // 10 prints as a single PC. The large frame of table2 holds a start and a length instead: 100
  // with length 10 prints as 100:110, and length 0 as a single PC. The high bit of an action's
  // first byte marks the last one, shown by the closing full stop. In the unconverted action the
  // bytes read reversed: 2 gives 512, 44 gives 44000000 and 24 gives 402653184.
  EXPECT_EQ(Listing(text, "extab"),
            (TextLines{"",
                  "Exception Table Name=\"table1\"  Size=52",
                  "\t\tSaved Registers:        r29-r31/CR",
                  "\t\tHas Frame Pointer:       Yes",
                  "\t\tPC=00000010              Action=00000A",
                  "\t\tPC=00000020:00000040     Action=000012",
                  "000010: DESTROYLOCAL             Local=8(FP)",
                  "000018: DESTROYMEMBER            Member=12(r5)Elements=3  Size=4",
                  "00002C: DESTROYLOCAL             Local=-16(FP).",
                  "",
                  "Exception Table Name=\"table2\"  Size=48",
                  "\t\tSaved Registers:        Large Frame",
                  "\t\tHas Frame Pointer:       No",
                  "\t\tPC=00000100:00000110     Action=000016",
                  "\t\tPC=00000200              Action=000016",
                  "000018: NULL 0000",
                  "00001A: TERMINATE",
                  // The conversion stopped at the NULL action: what follows
                  // shows as it stands in the file.
                  "00001C: SPECIFICATION            Local=402653184(SP)  PC=44000000  Types=512.",
                  "",
                  "Exception Table Name=\"table3\"  Size=4",
                  "\t\tSaved Registers:        none",
                  "\t\tHas Frame Pointer:       No",
                  ""}));
  // The address of table1 is the third word of the index entry, hence offset 8. The 20 in brackets
  // is the symbol's number in the object, which a new section or symbol in kSource can shift.
  EXPECT_EQ(Listing(text, ".relaextabindex"),
            (TextLines{"    entry  offset   addend   type name(symbol id)",
                  "    [   0] 00000008 00000000    1 table1(20)", ""}));
  // Without exceptions asked for, neither section is listed.
  DumpFlags noExceptions = DumpFlags::All();
  noExceptions.exceptions = false;
  text = Dump(noExceptions);
  EXPECT_TRUE(Listing(text, "extab").empty());
  EXPECT_EQ(text.find("==> extabindex\r\n"), std::string::npos);
}

TEST_F(DumpListings, TracebackTablesSegmentsAndDynamicEntries) {
  std::string text = Dump(DumpFlags::All());
  // Records differ in length, which the offset column shows: types 3 and 2 take 12 bytes here, the
  // latter with its two exit offsets, so the fourth starts at 24 hex. Type 2 stores its size and
  // exit offsets in 2 bytes and prints four digits; type 1 stores them in 4 bytes and prints
  // eight. Type 1 also counts non-instrumentable offsets, so the column titles are printed again
  // before it.
  EXPECT_EQ(Listing(text, ".traceback"),
            (TextLines{"    entry   offset    type size     addr     procexits",
                  "    [   0]  00000000     3 00000040 00000100         0",
                  "    [   1]  0000000c     3 00000020 00000140         0",
                  "    [   2]  00000018     2 0018     00000160         2",
                  "    non-standand exit offsets",
                  "    0004",
                  "    0008",
                  "    entry   offset    type size     addr     procexits noninstrumentables",
                  "    [   3]  00000024     1 00000030 00000180         1                  1",
                  "    non-standand exit offsets",
                  "    00000010",
                  "    non-instrumentable procedure offsets",
                  "    00000020",
                  ""}));
  // The names are offsets into .segnames. That section opens with an empty string, so ".text" is
  // at 1, and its five letters and NUL put ".data" at 7.
  EXPECT_EQ(Listing(text, ".PPC.EMB.seginfo"),
            (TextLines{"    entry   is_rom_copy  name             ram index (valid only if is_rom_copy is 1)",
                  "    [   1]  0            .text            0 ",
                  "    [   2]  1            .data            3 ", ""}));
  // Listing returns the first listing of a title, so the text is cut shortly before the last
  // .dynamic title to read that one.
  TextLines dynamic = Listing(text.substr(text.rfind("==> .dynamic") - 2), ".dynamic");
  // The DT_NULL entry stands second on purpose: the entries after it must still be listed. A tag
  // without a name prints as unknown and its value is ignored.
  EXPECT_EQ(dynamic, (TextLines{"    entry  d_tag        d_un", "    [   0] DT_NEEDED    00000010",
                           "    [   1] DT_NULL      <ignored>", "    [   2] DT_STRTAB    00000200",
                           "    [   3] <unknown>    <ignored>"}));
}

TEST_F(DumpListings, CommentAndNotes) {
  DumpFlags flags = DumpFlags::All();
  flags.detail = true;
  std::string text = Dump(flags);
  EXPECT_EQ(Listing(text, ".comment"),
            (TextLines{"MagicWord: Varnixcraft",
                  "Comment section version: 8",
                  "Compiler version: 2.4.1",
                  "VX Linker generated unoptimized partial link",
                  "Pooled data: true",
                  "Non-PPC EABI compliant: used #pragma incompatible_return_small_structs\n"
                  "\t\t\t\t\t\tand #pragma incompatible_sfpe_double_params",
                  "FP Support: Hardware",
                  "Processor: 750",
                  "    entry  align  flags",
                  "    [   0]     8  export  force_active   MULTIDEF",
                  "    [   1]    16  Not_VX_Built  pooled_anchor   ",
                  ""}));
  // The first description is 5 bytes padded to 8, and the three padding bytes must not be printed.
  // The second note has no description, so it has no desc line, and its 3-byte name ends the
  // section without padding.
  EXPECT_EQ(Listing(text, ".note"),
            (TextLines{"namesz:   4", "descsz:   5", "type:     1", "name:     VX1",
                  "desc:     01 02 03 04 05                                    '.....'", "",
                  "namesz:   3", "descsz:   0", "type:     2", "name:     ab", ""}));
}

// The comment's processor number, by its version, names a processor of the
// linker's list; 20 is any other processor, and a number of no row is unknown.
TEST_F(DumpListings, CommentProcessorNames) {
  // The same code can appear under several versions: 22 is unknown under both 9 and 10.
  const struct {
    int version, code;
    const char* line;
  } cases[] = {{8, 12, "Processor: 750"},         {8, 18, "Processor: 8260"},
               {9, 20, "Processor: Generic"},     {9, 21, "Processor: 7400"},
               {9, 22, "Processor: Unknown CPU"}, {10, 24, "Processor: 7450"},
               {10, 22, "Processor: Unknown CPU"}, {10, 23, "Processor: Unknown CPU"}};
  for (const auto& c : cases) {
    // The section stops after its header, with no entries for symbols. The panel's processor stays
    // at the runner's default throughout, so the differing names must come from the version and
    // code bytes written here.
    std::string source = "        .section .comment,\"\",@progbits\n"
                         "        .ascii  \"Varnixcraft\"\n"
                         "        .byte   " + std::to_string(c.version) + ", 2, 4, 1, 2, 1, 2\n"
                         "        .2byte  " + std::to_string(c.code) + "\n"
                         "        .byte   24, 3, 0, 0\n";
    // Dump reads object_, so replacing it is enough to dump another object. Version and code go
    // into the name to give each case its own files in the shared scratch folder.
    object_ = testing::Assemble(scratch_, "comment" + std::to_string(c.version) + "_" +
                                              std::to_string(c.code), source);
    TextLines comment = Listing(Dump(DumpFlags::All()), ".comment");
    // The check does not stop the loop, so one run reports each case that fails, labelled as
    // version/code.
    EXPECT_NE(std::find(comment.begin(), comment.end(), c.line), comment.end())
        << c.version << "/" << c.code << ": " << ::testing::PrintToString(comment);
  }
}

TEST_F(DumpListings, LineNumbersAndDebugEntries) {
  DumpFlags flags = DumpFlags::All();
  flags.relocate = true;
  std::string text = Dump(flags);
  // The length counts the 8-byte header: 8 + 2 entries of 10 bytes = 28, or 1c, which is where the
  // second table starts. Its own length of 8 leaves no entries, so only the column titles follow.
  // The char offset is signed, so FFFF prints as -1.
  EXPECT_EQ(Listing(text, ".line"),
            (TextLines{"          length           address",
                  "00000000  0000001c         00000100",
                  "          source  offset   char offset   code offset",
                  "00000008  0000000a         -1            00000000",
                  "00000012  0000000b         4            00000008",
                  "          length           address",
                  "0000001c  00000008         00000200",
                  "          source  offset   char offset   code offset",
                  ""}));
  size_t dwarf = text.find("********* DWARF Information *********\r\n");
  // Must stop the test, because the substr below would throw on a position that was not found.
  ASSERT_NE(dwarf, std::string::npos);
  // The comparison runs from the heading to the first blank line. With relocation applied,
  // AT_low_pc holds the address of "middle", which is offset 5 in .data. The entry's length of 16
  // covers itself: 4 for the length, 2 for the tag, 2 + 4 for the address and 2 + 2 for the name.
  EXPECT_EQ(text.substr(dwarf, text.find("\r\n\r\n", dwarf) - dwarf),
            "********* DWARF Information *********\r\n"
            "00000000:<16>TAG_compile_unit\r\n"
            "    AT_low_pc(00000005)\r\n"
            "    AT_name(a)");
  // Unrelocated, the address is the one the file holds.
  flags.relocate = false;
  text = Dump(flags);
  // PowerPC ELF relocations carry their addend in the relocation record, so the word in the
  // section itself is zero until the relocation is applied.
  EXPECT_NE(text.find("    AT_low_pc(00000000)\r\n"), std::string::npos);
  // Without DWARF asked for, none of it is listed.
  flags.dwarf = false;
  text = Dump(flags);
  EXPECT_EQ(text.find("DWARF Information"), std::string::npos);
  // The CR LF in the search makes it match the whole title, so a longer title that begins the same
  // way does not count.
  EXPECT_EQ(text.find("==> .line\r\n"), std::string::npos);
}

TEST_F(DumpListings, DetailAloneListsTheBytesNoListingTook) {
  DumpFlags flags;
  flags.detail = true;
  std::string text = Dump(flags);
  // The titles are gathered in document order, so the comparison below checks the order and that
  // there are no others.
  std::vector<std::string> titles;
  for (const std::string& l : testing::Lines(text))
    if (l.rfind("==> ", 0) == 0) titles.push_back(l);
  // The comment, notes and dynamic entries are listed whatever the flags;
  // the names of the segments and the other section have no listing, and
  // neither has the relocation section of ".debug" once that is done.
  EXPECT_EQ(titles, (TextLines{"==> .comment", "==> .note", "==> .dynamic", "==> .segnames",
                          "==> .other"}));
  // This is the last listing of the document, so no blank line follows its row. Raw bytes are
  // printed one by one, unlike the groups of four in a data listing.
  EXPECT_EQ(Listing(text, ".other"),
            (TextLines{"00000000: 01 02 03                                          '...'"}));
}

}  // namespace
}  // namespace vx::linker
