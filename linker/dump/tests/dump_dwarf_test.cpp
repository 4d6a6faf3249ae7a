// The DWARF 1 walker: its listing of entries built by GNU as from data
// directives, its conversion between the file's byte order and the host's
// in both directions, and its refusal of values outside the section.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "dump_service.h"
#include "fixtures/gnu_tools.h"
#include "fixtures/in_request.h"

namespace vx::linker {
namespace {

using testing::InRequest;

// Runs DumpDwarf over small DWARF 1 sections and checks the listing text, the bytes left in the
// buffer and the way the walk ends. DebugSection builds sections with the assembler and objcopy,
// while most failure cases use hand-written bytes. Walk runs DumpDwarf inside request_ on the
// caller's own buffer, which may be rewritten in place; an empty result means the request was not
// ended early. The callbacks are plain functions that gather into the globals gListing and
// gErrors, so SetUp clears these, and loops that walk repeatedly clear what they check.
constexpr char kObjcopy[] = "/usr/bin/powerpc-linux-gnu-objcopy";

// Every kind of attribute value the walker reads.
constexpr char kDebugSource[] = R"(
        .section .debug
e0:     .4byte  e0_end - e0
        .2byte  0x11            # compile unit
        .2byte  0x38            # name
        .string "t.c"
        .2byte  0x136           # language
        .4byte  1
        .2byte  0x111           # low pc
        .4byte  0x1000
        .2byte  0x12            # sibling
        .4byte  e2 - e0
e0_end:
        .4byte  8               # padding entry with two bytes of filler
        .2byte  0
        .2byte  0x5555
        .4byte  4               # an entry too short for a tag
e2:     .4byte  e2_end - e2
        .2byte  0x0c            # local variable
        .2byte  0x38
        .string "x"
        .2byte  0x23            # location
        .2byte  11
        .byte   2
        .4byte  1
        .byte   4
        .4byte  -8
        .byte   7
        .2byte  0x63            # modified fundamental type
        .2byte  4
        .byte   3, 1
        .2byte  1
        .2byte  0x83            # modified user type
        .2byte  5
        .byte   1
        .4byte  e2 - e0
        .2byte  0x55            # fundamental type
        .2byte  7
        .2byte  0xc5            # two bytes, shown sign-extended
        .2byte  0xfffe
        .2byte  0xb6            # four bytes
        .4byte  4
        .2byte  0x1c7           # eight bytes
        .double 2.5
        .2byte  0x240           # a name without a value
e2_end:
e3:     .4byte  e3_end - e3
        .2byte  0x01            # array type
        .2byte  0xa3            # subscripts
        .2byte  16
        .byte   0
        .2byte  7
        .4byte  0
        .4byte  9
        .byte   8
        .2byte  0x55
        .2byte  1
e3_end:
e4:     .4byte  e4_end - e4
        .2byte  0x04            # enumeration
        .2byte  0xf4            # element list
        .4byte  12
        .4byte  1
        .string "A"
        .4byte  2
        .string "B"
        .2byte  0x1c3           # a block shown as bytes
        .2byte  2
        .byte   0xab, 0xcd
e4_end:
)";

// Each entry's line gives its offset and, in angle brackets, its length: the first entry is 30
// bytes long, so the next one starts at 0x1e. The sibling value 0x2a is the offset of the local
// variable entry, past both the padding entry and the short one. The same text must come out for
// both byte orders.
constexpr char kExpectedListing[] =
    "\r\n********* DWARF Information *********\r\n"
    "00000000:<30>TAG_compile_unit\r\n"
    "    AT_name(t.c)\r\n"
    "    AT_language(LANG_C89)\r\n"
    "    AT_low_pc(00001000)\r\n"
    "    AT_sibling(0000002a)\r\n"
    "0000001e:<8>TAG_padding\r\n"
    "00000026:<4>\r\n"
    "0000002a:<68>TAG_local_variable\r\n"
    "    AT_name(x)\r\n"
    "    AT_location(<11> OP_BASEREG(1) OP_CONST(-8) OP_ADD)\r\n"
    "    AT_mod_fund_type(<4>MOD_const MOD_pointer_to FT_char)\r\n"
    "    AT_mod_u_d_type(<5>MOD_pointer_to (00002a))\r\n"
    "    AT_fund_type(FT_integer)\r\n"
    "    AT_bit_offset(fffffffe)\r\n"
    "    AT_byte_size(00000004)\r\n"
    "    AT_const_value_data82.5\r\n"
    "    AT_<unknown>\r\n"
    "0000006e:<26>TAG_array_type\r\n"
    "    AT_subscr_data(<16> FMT_FT_C_C: FT_integer [0:9] FMT_ET: AT_fund_type(FT_char))\r\n"
    "00000088:<30>TAG_enumeration_type\r\n"
    "    AT_element_list(<12>(1=A)(2=B))\r\n"
    "    AT_const_value_block2(<2>ab cd )\r\n";

std::string gListing;
// ASSERT_LE leaves the function when it fails, so a piece longer than its limit is reported and
// not appended.
void Collect(void*, const char* text, size_t length, size_t limit) {
  ASSERT_LE(length, limit);
  gListing.append(text, length);
}

std::vector<std::string> gErrors;
void RecordError(Linker&, const char* source, int) { gErrors.emplace_back(source); }

class DumpDwarfTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // GTEST_SKIP returns from SetUp and keeps the test body from running, so without the tools
    // even the tests on hand-written bytes are skipped.
    if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are missing";
    gListing.clear();
    gErrors.clear();
  }

  // The ".debug" section of the source assembled by GNU as.
  std::vector<uint8_t> DebugSection(const std::string& source, bool little = false) {
    std::string object = testing::Assemble(scratch_, "debug", source, little);
    std::string out = scratch_ / "debug.bin";
    // With no output file named, objcopy also rewrites the object in place, which does no harm to
    // a scratch file. A second call reuses the same path for debug.bin, so the bytes are read into
    // memory before returning.
    testing::RunTool(scratch_, {kObjcopy, "--dump-section", ".debug=" + out, object});
    return testing::ReadBytes(out);
  }

  // Runs the walker in a request of a target of the given byte order.
  std::optional<int32_t> Walk(std::vector<uint8_t>& bytes, bool list, bool afterRead,
                              bool little = false) {
    return request_.Run([&](Linker& lk) {
      // This must agree with the order the bytes were assembled in: a big-endian length of 30 read
      // as little-endian would be 0x1E000000.
      lk.settings.littleEndian = little;
      // afterRead chooses the direction of the conversion: false goes from the file's order to the
      // host's, true goes back.
      DumpDwarf(lk, bytes.data(), static_cast<uint32_t>(bytes.size()), list, true,
                list ? DumpOutput{&Collect, nullptr} : DumpOutput{}, &RecordError, afterRead, "debug.o");
    });
  }

  vx::testing::ScratchFolder scratch_;
  InRequest request_;
};

TEST_F(DumpDwarfTest, ListsEveryFormOfABigEndianSection) {
  std::vector<uint8_t> bytes = DebugSection(kDebugSource);
  // The six entries add up to this size: 30 + 8 + 4 + 68 + 26 + 30 = 166. The offsets used by the
  // other tests depend on this layout.
  ASSERT_EQ(bytes.size(), 0xA6u);
  EXPECT_FALSE(Walk(bytes, true, false).has_value());
  EXPECT_EQ(gListing, kExpectedListing);
  EXPECT_TRUE(gErrors.empty());
  EXPECT_TRUE(request_.Clean());
}

TEST_F(DumpDwarfTest, ListsALittleEndianSectionWithoutConverting) {
  std::vector<uint8_t> bytes = DebugSection(kDebugSource, true);
  std::vector<uint8_t> before = bytes;
  EXPECT_FALSE(Walk(bytes, true, false, true).has_value());
  EXPECT_EQ(gListing, kExpectedListing);
  EXPECT_EQ(bytes, before);
}

TEST_F(DumpDwarfTest, ConvertsToHostOrderAndBackExactly) {
  std::vector<uint8_t> file = DebugSection(kDebugSource);
  std::vector<uint8_t> bytes = file;
  EXPECT_FALSE(Walk(bytes, false, false).has_value());
  // Reads four bytes in host order. The copy through memcpy matters because offsets such as 0x1a
  // are not aligned for a uint32_t.
  auto word = [&](size_t at) {
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  };
  // Lengths, tags and references are now in host order...
  EXPECT_EQ(word(0), 30u);
  EXPECT_EQ(word(0x1a), 0x2au);
  // ...while addresses and element values keep the file's order when the
  // walk does not list them.
  EXPECT_EQ(word(0x14), 0x00100000u);
  // The enumeration entry starts at 0x88, and its length, tag, attribute and block length take 4 +
  // 2 + 2 + 4 bytes, so the first element value is at +12. Its bytes 00 00 00 01 read as
  // 0x01000000 on a little-endian host.
  EXPECT_EQ(word(0x88 + 12), 0x01000000u);
  // The little-endian section GNU as writes is what the conversion makes,
  // apart from those values.
  std::vector<uint8_t> little = DebugSection(kDebugSource, true);
  size_t differences = 0;
  for (size_t i = 0; i < bytes.size(); ++i) differences += bytes[i] != little[i];
  // The low pc is 00 00 10 00 in one order and 00 10 00 00 in the other, which differ in two
  // bytes; the element values 1 and 2 differ in their first and last bytes.
  EXPECT_EQ(differences, 2u + 2u + 2u);  // low pc, and the two element values

  EXPECT_FALSE(Walk(bytes, false, true).has_value());
  EXPECT_EQ(bytes, file);
  EXPECT_TRUE(gErrors.empty());
}

TEST_F(DumpDwarfTest, ValuesOutsideTheSectionEndTheRequest) {
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  // Each section stops short of something its own fields promise. In the block case, for instance,
  // the length says 9 bytes but only two follow.
  const Case cases[] = {
      {"length cut short", {0, 0, 0}},
      {"tag past the end", {0, 0, 0, 10}},
      {"attribute past the end", {0, 0, 0, 16, 0, 0x11}},
      {"text without its end", {0, 0, 0, 10, 0, 0x11, 0, 0x38, 'a', 'b'}},
      {"block longer than the section", {0, 0, 0, 12, 0, 0x11, 0, 0x23, 0, 9, 1, 0}},
      {"element list past the end", {0, 0, 0, 16, 0, 0x11, 0, 0xf4, 0, 0, 0, 8, 0, 0, 0, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> bytes = c.bytes;
    for (bool list : {false, true}) {
      gListing.clear();
      EXPECT_EQ(Walk(bytes, list, false), kAbortDescribed);
      std::vector<std::string> messages = request_.Messages();
      ASSERT_EQ(messages.size(), 1u);
      EXPECT_NE(messages[0].find("of 'debug.o'\rdoesn't fit within the start of DWARF info "
                                 "(0x00000000) and its end (0x"),
                std::string::npos)
          << messages[0];
      EXPECT_NE(messages[0].find(" of DumpDWARF."), std::string::npos);
      EXPECT_TRUE(request_.Clean());
      // The walk may have converted part of the buffer before it ended, so the next round needs
      // the original bytes again.
      bytes = c.bytes;
    }
  }
}

TEST_F(DumpDwarfTest, AnEntryThatCannotAdvanceCallsTheErrorCallbackAndEnds) {
  // A length of 0 stays on the same entry, and the other two are negative as signed 32-bit
  // numbers: 0xFFFFFFF0 is -16.
  for (uint32_t length : {0u, 0x80000000u, 0xFFFFFFF0u}) {
    std::vector<uint8_t> bytes = {uint8_t(length >> 24), uint8_t(length >> 16),
                                  uint8_t(length >> 8), uint8_t(length), 0, 0, 0, 8, 0, 0};
    gErrors.clear();
    gListing.clear();
    EXPECT_FALSE(Walk(bytes, true, false).has_value());
    // The error comes through the callback and the request still finishes normally, unlike a value
    // outside the section, which ends it.
    EXPECT_EQ(gErrors, std::vector<std::string>{"DumpDWARF"});
    EXPECT_NE(gListing.find("00000000:<"), std::string::npos);
  }
}

TEST_F(DumpDwarfTest, AnElementTypeThatDoesNotEndItsBlockIsAnError) {
  // In the first entry the element type takes 1 + 2 + 2 = 5 bytes of an 8-byte block, leaving
  // three over. In the second, 0x38 (56) stands where a type attribute belongs. The message for 56
  // shows that the walk goes on after the first error.
  std::vector<uint8_t> bytes = DebugSection(R"(
        .section .debug
        .4byte  18
        .2byte  0x01
        .2byte  0xa3
        .2byte  8
        .byte   8
        .2byte  0x55
        .2byte  1
        .byte   0, 0, 0
        .4byte  14
        .2byte  0x01
        .2byte  0xa3
        .2byte  4
        .byte   8
        .2byte  0x38
        .byte   0
)");
  EXPECT_FALSE(Walk(bytes, true, false).has_value());
  EXPECT_EQ(gErrors.size(), 2u);
  EXPECT_NE(gListing.find("Unknown element type: 56\r\n"), std::string::npos) << gListing;
}

}  // namespace
}  // namespace vx::linker
