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

}  // namespace
}  // namespace vx::linker
