// A linked program run as a real process under qemu-ppc. The linker lays
// segments out for an embedded loader, aligned to their sections; a Linux
// loader wants them aligned to pages, which a command file asks for with
// ALIGN.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkInputs;

constexpr char kQemu[] = "/usr/bin/qemu-ppc";
constexpr char kClang[] = "/usr/bin/clang";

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

// One's own C, compiled here by GCC and clang as the README compiles it,
// with a global of every kind a C program has: data and zero data, GCC's
// small data and zero small data (.sdata, .sbss), read-only small data
// (.sdata2, with -msdata=eabi, which also reaches small data through
// _SDA_BASE_ in r13 and _SDA2_BASE_ in r2), zero read-only small data
// (.sbss2, which only hand-written assembly makes), constants and strings.
// Linked by vxld under the README's command file examples/own/own.lcf,
// each program reads every one back under qemu-ppc.
TEST_F(RealProcess, OwnCWithEveryKindOfGlobalRunsUnderTheReadmesCommandFile) {
  if (!std::filesystem::exists(kQemu)) GTEST_SKIP() << "qemu-ppc is not installed";
  scratch_.Write("every.c", R"(
int big_data[40] = {1, 2};
int big_zero[40];
int counter = 30;
int zero;
const int small_const = 2;
extern int zero2;
const int table[20] = {5, 6, 7};
static int local_count = 3;
static const char text[] = "every kind\n";
static long sys3(long number, long a, long b, long c) {
  register long r0 __asm__("r0") = number;
  register long r3 __asm__("r3") = a;
  register long r4 __asm__("r4") = b;
  register long r5 __asm__("r5") = c;
  __asm__ volatile("sc" : "+r"(r3), "+r"(r4), "+r"(r5), "+r"(r0) : : "cr0", "memory");
  return r3;
}
__asm__(" .section .sbss2,\"aw\",@nobits\n .p2align 2\n .globl zero2\n .type zero2,@object\n"
        "zero2: .space 4\n .size zero2,4\n"
        " .text\n .globl __start\n__start:\n"
        " lis 13,_SDA_BASE_@ha\n addi 13,13,_SDA_BASE_@l\n"
        " lis 2,_SDA2_BASE_@ha\n addi 2,2,_SDA2_BASE_@l\n b run\n");
void run(void) {
  static int calls;
  volatile int i = 1;
  ++calls;
  zero2 += 1;
  big_zero[i] += 1;
  sys3(4, 1, (long)text, sizeof text - 1);
  sys3(1, big_data[i] + big_zero[i] + counter + zero + small_const + zero2 + table[i] +
              local_count + calls - 4, 0, 0);  /* 42 */
}
)");
  const std::vector<std::string> gcc = {"/usr/bin/powerpc-linux-gnu-gcc", "-mcpu=750", "-O2",
                                        "-ffreestanding", "-fno-pic",
                                        "-fno-asynchronous-unwind-tables"};
  const struct {
    const char* what;
    std::vector<std::string> compile;
    std::vector<std::string> sections;  // what the object must hold
  } cases[] = {
      {"GCC", gcc, {".data", ".bss", ".sdata", ".sbss", ".sbss2", ".rodata"}},
      {"GCC -msdata=eabi", [&] {
         std::vector<std::string> c = gcc;
         c.insert(c.end(), {"-meabi", "-msdata=eabi"});
         return c;
       }(),
       {".data", ".bss", ".sdata", ".sbss", ".sdata2", ".sbss2", ".rodata"}},
      {"clang",
       {kClang, "--target=powerpc-unknown-eabi", "-mcpu=750", "-O2", "-ffreestanding",
        "-fno-addrsig"},
       {".data", ".bss", ".sbss2", ".rodata"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (::access(c.compile[0].c_str(), X_OK) != 0) continue;  // a compiler not installed
    const std::string object = scratch_ / "every.o";
    const std::string program = scratch_ / "every.elf";
    std::vector<std::string> compile = c.compile;
    compile.insert(compile.end(), {"-c", "-o", object, scratch_ / "every.c"});
    testing::RunTool(scratch_, compile);
    const std::string sections = testing::RunTool(scratch_, {testing::kGnuReadelf, "-S", "-W", object}).out;
    for (const std::string& name : c.sections)
      EXPECT_NE(sections.find(" " + name + " "), std::string::npos) << name << "\n" << sections;
    const auto link = vx::testing::RunProgram(
        {VXLD_PROGRAM, "-o", program, object, VX_SOURCE_DIR "/examples/own/own.lcf"}, scratch_.path());
    ASSERT_EQ(link.exitCode, 0) << link.err;
    std::filesystem::permissions(program, std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const auto run = vx::testing::RunProgram({kQemu, program}, scratch_.path());
    EXPECT_EQ(run.out, "every kind\n") << run.err;
    EXPECT_EQ(run.exitCode, 42) << run.err;
  }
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
                   "  .sdata ALIGN(0x1000) : {} > ram\n"
                   "  .sbss ALIGN(0x1000) : {} > ram\n"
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

// The programs of tests/gcc/src as GCC and clang compile them (tests/gcc
// has the assembly; its "regenerate" remakes it): a C program of tables,
// doubles, zero and set data and a function-local static, and a C++ program
// with a template whose static members both its files define, static
// constructors, vtables, a guarded function-local static, string literals
// and doubles. Each variant's objects, between the hand-written start-up
// (start.s) and the end mark of the constructor table (end.s), are linked
// by vxld without a command file, with one that has MEMORY and GROUPs, and
// as a partial link then a final one; each program then prints and exits
// as GNU ld's link of the same objects does. The clang variant is assembled
// by clang, GCC's by GNU as, and each but clang's C++ (whose lwsync is
// no instruction vxasm takes) also by vxasm in GNU mode.
enum class Way { kNoCommandFile, kCommandFile, kPartialThenFinal };
enum class By { kGnuAs, kClangAs, kVxasm };

TEST_F(CompiledPrograms, EveryVariantLinkedEveryWayRunsAsGnuLdsLink) {
  if (!std::filesystem::exists(kQemu)) GTEST_SKIP() << "qemu-ppc is not installed";
  const std::filesystem::path gcc = std::filesystem::path(__FILE__).parent_path() / "gcc";
  using enum Way;
  using enum By;
  const struct {
    const char* variant;  // a folder of tests/gcc
    const char* program;  // its files: PROGRAM.s and PROGRAM_*.s
    Way way;
    By by;                // the assembler of the program's files
  } cases[] = {
      {"O2", "readings", kNoCommandFile, kGnuAs},
      {"O2", "readings", kCommandFile, kGnuAs},
      {"O2", "readings", kPartialThenFinal, kGnuAs},
      {"O2", "registry", kNoCommandFile, kGnuAs},
      {"O2", "registry", kCommandFile, kGnuAs},
      {"O2", "registry", kPartialThenFinal, kGnuAs},
      {"O2-sections", "readings", kNoCommandFile, kGnuAs},
      {"O2-sections", "readings", kCommandFile, kGnuAs},
      {"O2-sections", "readings", kPartialThenFinal, kGnuAs},
      {"O2-sections", "registry", kNoCommandFile, kGnuAs},
      {"O2-sections", "registry", kCommandFile, kGnuAs},
      {"O2-sections", "registry", kPartialThenFinal, kGnuAs},
      {"Os", "readings", kNoCommandFile, kGnuAs},
      {"Os", "readings", kCommandFile, kGnuAs},
      {"Os", "readings", kPartialThenFinal, kGnuAs},
      {"Os", "registry", kNoCommandFile, kGnuAs},
      {"Os", "registry", kCommandFile, kGnuAs},
      {"Os", "registry", kPartialThenFinal, kGnuAs},
      {"Os-sections", "readings", kNoCommandFile, kGnuAs},
      {"Os-sections", "readings", kCommandFile, kGnuAs},
      {"Os-sections", "readings", kPartialThenFinal, kGnuAs},
      {"Os-sections", "registry", kNoCommandFile, kGnuAs},
      {"Os-sections", "registry", kCommandFile, kGnuAs},
      {"Os-sections", "registry", kPartialThenFinal, kGnuAs},
      {"eabi", "readings", kNoCommandFile, kGnuAs},
      {"eabi", "readings", kCommandFile, kGnuAs},
      {"eabi", "readings", kPartialThenFinal, kGnuAs},
      {"eabi", "registry", kNoCommandFile, kGnuAs},
      {"eabi", "registry", kCommandFile, kGnuAs},
      {"eabi", "registry", kPartialThenFinal, kGnuAs},
      {"eabi-sections", "readings", kNoCommandFile, kGnuAs},
      {"eabi-sections", "readings", kCommandFile, kGnuAs},
      {"eabi-sections", "readings", kPartialThenFinal, kGnuAs},
      {"eabi-sections", "registry", kNoCommandFile, kGnuAs},
      {"eabi-sections", "registry", kCommandFile, kGnuAs},
      {"eabi-sections", "registry", kPartialThenFinal, kGnuAs},
      {"clang", "readings", kNoCommandFile, kClangAs},
      {"clang", "readings", kCommandFile, kClangAs},
      {"clang", "readings", kPartialThenFinal, kClangAs},
      {"clang", "registry", kNoCommandFile, kClangAs},
      {"clang", "registry", kCommandFile, kClangAs},
      {"clang", "registry", kPartialThenFinal, kClangAs},
      {"O2", "readings", kNoCommandFile, kVxasm},
      {"O2", "readings", kCommandFile, kVxasm},
      {"O2", "readings", kPartialThenFinal, kVxasm},
      {"O2-sections", "readings", kNoCommandFile, kVxasm},
      {"O2-sections", "readings", kCommandFile, kVxasm},
      {"O2-sections", "readings", kPartialThenFinal, kVxasm},
      {"Os", "readings", kNoCommandFile, kVxasm},
      {"Os", "readings", kCommandFile, kVxasm},
      {"Os", "readings", kPartialThenFinal, kVxasm},
      {"Os-sections", "readings", kNoCommandFile, kVxasm},
      {"Os-sections", "readings", kCommandFile, kVxasm},
      {"Os-sections", "readings", kPartialThenFinal, kVxasm},
      {"eabi", "readings", kNoCommandFile, kVxasm},
      {"eabi", "readings", kCommandFile, kVxasm},
      {"eabi", "readings", kPartialThenFinal, kVxasm},
      {"eabi-sections", "readings", kNoCommandFile, kVxasm},
      {"eabi-sections", "readings", kCommandFile, kVxasm},
      {"eabi-sections", "readings", kPartialThenFinal, kVxasm},
      {"O2", "registry", kNoCommandFile, kVxasm},
      {"O2", "registry", kCommandFile, kVxasm},
      {"O2", "registry", kPartialThenFinal, kVxasm},
      {"O2-sections", "registry", kNoCommandFile, kVxasm},
      {"O2-sections", "registry", kCommandFile, kVxasm},
      {"O2-sections", "registry", kPartialThenFinal, kVxasm},
      {"Os", "registry", kNoCommandFile, kVxasm},
      {"Os", "registry", kCommandFile, kVxasm},
      {"Os", "registry", kPartialThenFinal, kVxasm},
      {"Os-sections", "registry", kNoCommandFile, kVxasm},
      {"Os-sections", "registry", kCommandFile, kVxasm},
      {"Os-sections", "registry", kPartialThenFinal, kVxasm},
      {"eabi", "registry", kNoCommandFile, kVxasm},
      {"eabi", "registry", kCommandFile, kVxasm},
      {"eabi", "registry", kPartialThenFinal, kVxasm},
      {"eabi-sections", "registry", kNoCommandFile, kVxasm},
      {"eabi-sections", "registry", kCommandFile, kVxasm},
      {"eabi-sections", "registry", kPartialThenFinal, kVxasm},
      {"clang", "readings", kNoCommandFile, kVxasm},
      {"clang", "readings", kCommandFile, kVxasm},
      {"clang", "readings", kPartialThenFinal, kVxasm},
  };
  // Code and data in memories of their own, small data in a GROUP with
  // the rest of the data, and no line that names a compiler's
  // "OUT.anything" section.
  const std::string commandFile =
      "MEMORY { code : origin = 0x01800000, length = 0x100000\n"
      "         ram : origin = 0x01900000, length = 0x100000 }\n"
      "SECTIONS {\n"
      "  GROUP : { .init : {} .text : {} .rodata : {} .ctors : {} .dtors : {} } > code\n"
      "  GROUP : { .data : {} .sdata : {} .sbss : {} .sdata2 : {} .sbss2 : {} .bss : {} } > ram\n"
      "}\n";
  // A program's objects in link order, assembled once, and what GNU ld's
  // link of them does.
  struct Built {
    std::vector<std::string> objects;
    vx::testing::ProgramResult expected;
  };
  std::map<std::string, Built> built;
  auto build = [&](const std::string& variant, const std::string& program, By by) -> const Built& {
    const std::string key = variant + "/" + program + "/" + std::to_string(static_cast<int>(by));
    if (auto it = built.find(key); it != built.end()) return it->second;
    Built b;
    auto assemble = [&](const std::filesystem::path& source, const std::string& name) {
      if (by == kGnuAs) return Asm(variant + "-" + name, vx::testing::ReadText(source));
      const std::string object = scratch_ / (variant + "-" + name + (by == kVxasm ? ".vx.o" : ".o"));
      if (by == kClangAs) {
        testing::RunTool(scratch_, {kClang, "--target=powerpc-unknown-eabi", "-c", "-o", object,
                                    source.string()});
        return object;
      }
      // GCC's output as it came, without a word from the assembler.
      const auto r = testing::RunTool(scratch_, {VXASM_PROGRAM, "--gnu", source.string(), "-o", object});
      EXPECT_EQ(r.err, "") << source;
      return object;
    };
    b.objects.push_back(Asm("start", vx::testing::ReadText(gcc / "start.s")));
    const std::string second = program + (program == "readings" ? "_data" : "_shapes");
    for (const std::string& file : {program, second})
      b.objects.push_back(assemble(gcc / variant / (file + ".s"), file));
    b.objects.push_back(Asm("end", vx::testing::ReadText(gcc / "end.s")));
    const std::string gnu = scratch_ / (variant + "-" + program + (by == kVxasm ? ".vx" : "") + ".gnu");
    std::vector<std::string> args{testing::kGnuLd, "-o", gnu};
    args.insert(args.end(), b.objects.begin(), b.objects.end());
    testing::RunTool(scratch_, args);
    b.expected = vx::testing::RunProgram({kQemu, gnu}, scratch_.path());
    EXPECT_EQ(b.expected.exitCode, 42) << key << ": " << b.expected.out << b.expected.err;
    return built.emplace(key, std::move(b)).first->second;
  };
  auto link = [&](const std::vector<std::string>& objects, const std::string& output,
                  bool partial) {
    host_.project().files.clear();
    panels_.linker.useCommandFile = 0;
    panels_.project.projectType = partial ? 2 : 0;
    panels_.SetOutputName(output);
    for (const std::string& o : objects) AddStub(o);
    return LinkAll();
  };
  const bool haveClang = ::access(kClang, X_OK) == 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.variant) + " " + c.program + " way " +
                 std::to_string(static_cast<int>(c.way)) + " by " + std::to_string(static_cast<int>(c.by)));
    if (c.by == kClangAs && !haveClang) continue;
    const Built& b = build(c.variant, c.program, c.by);
    std::filesystem::remove(Out("app.elf"));
    switch (c.way) {
      case kNoCommandFile:
        ASSERT_EQ(link(b.objects, "app.elf", false), 0) << ::testing::PrintToString(Lines());
        break;
      case kCommandFile:
        host_.project().files.clear();
        panels_.project.projectType = 0;
        panels_.SetOutputName("app.elf");
        for (const std::string& o : b.objects) AddStub(o);
        AddCommandFile(commandFile);
        ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
        break;
      case kPartialThenFinal:
        ASSERT_EQ(link(b.objects, "part.o", true), 0) << ::testing::PrintToString(Lines());
        ASSERT_EQ(link({Out("part.o")}, "app.elf", false), 0) << ::testing::PrintToString(Lines());
        break;
    }
    std::filesystem::permissions(Out("app.elf"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    const auto run = vx::testing::RunProgram({kQemu, Out("app.elf")}, scratch_.path());
    EXPECT_EQ(run.out, b.expected.out) << run.err;
    EXPECT_EQ(run.exitCode, b.expected.exitCode) << run.err;
  }
}

}  // namespace
}  // namespace vx::linker
