// The vxasm front command: it writes the object and reports messages with
// their file and line.
#include "assembler_fixture.h"

namespace vx::assembler::testing {
namespace {

class VxasmTest : public AssemblerHost {};

TEST_F(VxasmTest, WritesTheObjectOrReportsWhyNot) {
  scratch_.Write("good.s", " .text\n .globl f\nf: blr\n");
  auto r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "good.s", "-o", scratch_ / "out.o"},
                                   scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  std::string bytes = vx::testing::ReadText(scratch_ / "out.o");
  auto f = ElfFile::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->Words(".text"), std::vector<uint32_t>{0x4E800020});

  scratch_.Write("bad.s", " .text\n\n frob\n");
  r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "bad.s"}, scratch_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err, "bad.s:3: error: Undefined macro or opcode: frob\n");
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "bad.o"));

  // The object of an earlier run, or earlier preprocessed text, does not
  // survive a failed one; a source named as the output is never removed.
  const std::vector<std::vector<std::string>> failing = {
      {VXASM_PROGRAM, scratch_ / "bad.s", "-o", scratch_ / "out.o"},
      {VXASM_PROGRAM, scratch_ / "bad.s", "--preprocess", "-o", scratch_ / "out.o"},
  };
  scratch_.Write("bad2.s", "#if\n");
  for (auto args : failing) {
    if (args[2] == "--preprocess") args[1] = scratch_ / "bad2.s";
    scratch_.Write("out.o", "earlier");
    r = vx::testing::RunProgram(args, scratch_.path());
    EXPECT_EQ(r.exitCode, 1) << args[2];
    EXPECT_FALSE(std::filesystem::exists(scratch_ / "out.o")) << args[2];
  }
  // The earlier listing goes with the earlier object: what is left after
  // any run is one run's.
  scratch_.Write("out.o", "earlier");
  scratch_.Write("bad.s.list", "earlier");
  r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "bad.s", "--listing", "-o", scratch_ / "out.o"},
                              scratch_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "out.o"));
  EXPECT_FALSE(std::filesystem::exists(scratch_ / "bad.s.list"));
  r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "bad.s", "-o", scratch_ / "bad.s"},
                              scratch_.path());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "bad.s"), " .text\n\n frob\n");

  r = vx::testing::RunProgram({VXASM_PROGRAM}, scratch_.path());
  EXPECT_EQ(r.exitCode, 2);
}

TEST_F(VxasmTest, OptionsAskForDebugInformationListingAndPreprocessedText) {
  scratch_.Write("o/keep", "");
  scratch_.Write("d.s", "#define ONE 1\n .text\n li r3,ONE\n blr\n");
  auto r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "d.s", "-g", "--listing", "-o", scratch_ / "o/d.o"},
                                   scratch_.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  std::string bytes = vx::testing::ReadText(scratch_ / "o/d.o");
  auto f = ElfFile::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(f.has_value());
  EXPECT_NE(f->Section(".debug"), nullptr);
  EXPECT_NE(f->Section(".line"), nullptr);
  EXPECT_NE(vx::testing::ReadText(scratch_ / "o/d.s.list").find("38600001"), std::string::npos);

  r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "d.s"}, scratch_.path());
  bytes = vx::testing::ReadText(scratch_ / "d.o");
  f = ElfFile::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(f.has_value());
  EXPECT_EQ(f->Section(".debug"), nullptr);

  r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "d.s", "--preprocess"}, scratch_.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.out, "             .text            \n             li               r3,1\n"
                   "             blr              \n");
}

// -I names folders where `.include` and `.incbin` look, in order, for a
// file not beside the source, as GNU as's -I; a file found nowhere is named.
TEST_F(VxasmTest, IncludeFoldersAreSearchedInTheirOrder) {
  scratch_.Write("first/i.bin", "XYZ");
  scratch_.Write("second/i.bin", "abc");
  scratch_.Write("second/i.inc", ".long 7\n");
  scratch_.Write("src/t.s", ".data\n.incbin \"i.bin\",1\n.include \"i.inc\"\n");
  auto r = vx::testing::RunProgram({VXASM_PROGRAM, "--gnu", "-I", scratch_ / "first", "-I", scratch_ / "second",
                                    scratch_ / "src/t.s", "-o", scratch_ / "t.o"},
                                   scratch_.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  const std::string bytes = vx::testing::ReadText(scratch_ / "t.o");
  auto f = ElfFile::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
  ASSERT_TRUE(f.has_value());
  const ElfSection* data = f->Section(".data");
  ASSERT_NE(data, nullptr);
  EXPECT_EQ(data->bytes, (std::vector<uint8_t>{'Y', 'Z', 0, 0, 0, 7}));
  r = vx::testing::RunProgram({VXASM_PROGRAM, "--gnu", scratch_ / "src/t.s", "-o", scratch_ / "t.o"},
                              scratch_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("t.s:2: error: file not found: i.bin"), std::string::npos) << r.err;
  r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "src/t.s", "-I"}, scratch_.path());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_EQ(r.err, "vxasm: -I needs a value\n");
}

// By default a blank ends the operand field, and the rest is dropped with
// a warning (".long lb" is a relocated word); --space keeps the whole
// expression, the distance 4.
TEST_F(VxasmTest, TheSpaceSwitchKeepsBlanksInsideOperands) {
  scratch_.Write("s.s", " .data\n .long 0\nla: .long 1\nlb: .long lb - la\n");
  const struct {
    std::vector<std::string> switches;
    uint32_t word;
    std::string messages;
  } cases[] = {
      {{}, 0, "s.s:4: warning: Text after the operand field is taken as a comment: - la\n"},
      {{"--space"}, 4, ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args{VXASM_PROGRAM, scratch_ / "s.s", "-o", scratch_ / "s.o"};
    args.insert(args.end(), c.switches.begin(), c.switches.end());
    auto r = vx::testing::RunProgram(args, scratch_.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.err, c.messages);
    std::string bytes = vx::testing::ReadText(scratch_ / "s.o");
    auto f = ElfFile::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    ASSERT_TRUE(f.has_value());
    EXPECT_EQ(f->Words(".data"), (std::vector<uint32_t>{0, 1, c.word}));
  }
}

// A message names the line of a macro's call (or a repeat's end, or a
// #define's use), whose text is not the statement at fault: the statement
// is shown as it was expanded. A line that holds its statement shows none.
TEST_F(VxasmTest, AStatementAnExpansionMadeIsShownWithItsMessage) {
  scratch_.Write("m.s",
                 " .macro put a\n lwz 3,\\a(99)\n .endm\n .text\n"
                 " lwz 3,0(98) # in its own line\n put 5\n .rept 1\n lwz 4,1(77)\n .endr\n");
  auto r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "m.s", "--gnu"}, scratch_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.err,
            "m.s:5: error: Argument is out of range - Got 98, expected between 0 and 31\n"
            "m.s:6: error: Argument is out of range - Got 99, expected between 0 and 31\n"
            "m.s:6: note: the statement, as expanded: lwz 3,5(99)\n"
            "m.s:8: error: Argument is out of range - Got 77, expected between 0 and 31\n");
  scratch_.Write("d.s", "#define BASE 97\n .text\n lwz 3,0(BASE)\n");
  r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "d.s", "--gnu"}, scratch_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("d.s:3: note: the statement, as expanded: lwz 3,0(97)\n"), std::string::npos)
      << r.err;
}

}  // namespace
}  // namespace vx::assembler::testing
