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

  r = vx::testing::RunProgram({VXASM_PROGRAM}, scratch_.path());
  EXPECT_EQ(r.exitCode, 2);
}

}  // namespace
}  // namespace vx::assembler::testing
