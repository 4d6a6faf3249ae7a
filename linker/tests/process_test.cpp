// A linked program run as a real process under qemu-ppc. The linker lays
// segments out for an embedded loader, aligned to their sections; a Linux
// loader wants them aligned to pages, which a command file asks for with
// ALIGN.
#include <filesystem>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkInputs;

constexpr char kQemu[] = "/usr/bin/qemu-ppc";

class RealProcess : public LinkInputs {};

TEST_F(RealProcess, ALinkedProgramRunsUnderQemuAndExitsWithItsStatus) {
  if (!std::filesystem::exists(kQemu)) GTEST_SKIP() << "qemu-ppc is not installed";
  // The start-up code calls a function in another object, which copies
  // the status from ".data" through ".bss"; then the program leaves
  // through the exit system call (number 1).
  AddStub(Asm("start",
              " .text\n .globl __start\n .type __start,@function\n"
              "__start: bl status\n li 0,1\n sc\n .size __start,.-__start\n"));
  AddStub(Asm("status",
              " .text\n .globl status\n .type status,@function\n"
              "status: lis 4,value@ha\n lwz 3,value@l(4)\n"
              " lis 5,copy@ha\n stw 3,copy@l(5)\n lwz 3,copy@l(5)\n blr\n"
              " .size status,.-status\n"
              " .data\n .type value,@object\nvalue: .long 42\n .size value,4\n"
              " .bss\n .type copy,@object\ncopy: .space 4\n .size copy,4\n"));
  scratch_.Write("app.lcf",
                 "MEMORY { ram : origin = 0x10000000, length = 0x100000 }\n"
                 "SECTIONS {\n"
                 "  .text ALIGN(0x1000) : { *(.text) } > ram\n"
                 "  .data ALIGN(0x1000) : { *(.data) } > ram\n"
                 "  .bss ALIGN(0x1000) : { *(.bss) } > ram\n"
                 "}\n");
  host_.AddFile({.path = scratch_ / "app.lcf", .kind = "lcf", .fileType = 0x54455854});
  panels_.linker.useCommandFile = 1;
  Install(panels_);
  firstEvent_ = host_.events().size();
  ASSERT_EQ(Run(0, 0).doneResult, 0) << ::testing::PrintToString(Lines());
  // The linker makes its output as a plain file; a program loader wants
  // it executable.
  std::filesystem::permissions(Out("app.elf"), std::filesystem::perms::owner_exec,
                               std::filesystem::perm_options::add);
  auto run = vx::testing::RunProgram({kQemu, Out("app.elf")}, scratch_.path());
  EXPECT_EQ(run.exitCode, 42) << run.err;
}

// Programs a compiler made, kept as the assembly it wrote (tests/gcc: each
// file opens with its source and the command that made it): a C++ program
// whose vtables sit in COMDAT groups beside mergeable string literals, and
// a size-optimised C program with its tables in sections of their own
// (-fdata-sections). Linked under a command file that names only some of
// their read-only sections, each prints and exits under qemu-ppc as the same
// object linked by GNU ld does.
class CompiledPrograms : public testing::WholeLinks {};

TEST_F(CompiledPrograms, RunAsTheyDoWhenGnuLdLinksThem) {
  if (!std::filesystem::exists(kQemu)) GTEST_SKIP() << "qemu-ppc is not installed";
  const std::filesystem::path sources = std::filesystem::path(__FILE__).parent_path() / "gcc";
  const struct {
    const char* name;
    const char* rodata;  // the read-only output section's inputs
  } cases[] = {
      {"shapes", "*(.rodata.str1.4)"},
      {"tables", "*(.rodata)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string object = Asm(c.name, vx::testing::ReadText(sources / (std::string(c.name) + ".s")));
    const std::string gnu = scratch_ / (std::string(c.name) + ".gnu");
    testing::RunTool(scratch_, {testing::kGnuLd, "-o", gnu, object});
    const auto expected = vx::testing::RunProgram({kQemu, gnu}, scratch_.path());
    ASSERT_NE(expected.out, "");

    host_.project().files.clear();
    panels_.linker.useCommandFile = 0;
    AddStub(object);
    AddCommandFile(std::string("MEMORY { ram : origin = 0x10000000, length = 0x100000 }\n"
                               "SECTIONS {\n"
                               "  .text ALIGN(0x1000) : { *(.text) } > ram\n"
                               "  .rodata ALIGN(0x1000) : { ") + c.rodata + " } > ram\n"
                   "  .sdata2 ALIGN(0x1000) : {} > ram\n"
                   "  .data ALIGN(0x1000) : {} > ram\n"
                   "  .bss ALIGN(0x1000) : {} > ram\n"
                   "}\n");
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    std::filesystem::permissions(Out("app.elf"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const auto run = vx::testing::RunProgram({kQemu, Out("app.elf")}, scratch_.path());
    EXPECT_EQ(run.out, expected.out) << run.err;
    EXPECT_EQ(run.exitCode, expected.exitCode) << run.err;
  }
}

}  // namespace
}  // namespace vx::linker
