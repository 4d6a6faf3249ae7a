// A C program whose functions and data are called by every register,
// special-purpose and device-control register and condition name the
// assembler knows, in either case: GCC compiles it (with and without
// -mregnames, with common symbols), vxasm assembles GCC's output in GNU
// mode, and the objects hold the symbols and relocations GNU as makes of
// the same files. Linked by GNU ld, and by vxld, the program runs under
// qemu-ppc and finds every value where it put it.
#include <set>

#include "assembler.h"
#include "encoder.h"
#include "language_helpers.h"
#include "symbols.h"

namespace vx::assembler::testing {
namespace {

// Every name the assembler defines for itself, as GNU mode spells them,
// and directive names that C may use (a directive is read only where the
// mnemonic stands).
std::vector<std::string> PredefinedNames() {
  Assembler as(nullptr);
  as.dialect = &kGnuDialect;
  as.options |= kOptCase;
  InitSymbols(as);
  InitRegisters(as);
  std::set<std::string> names;
  for (const Symbol& s : as.symbols)
    if (s.flags & kPredefined) names.insert(s.spelling);
  for (const char* d : {"set", "equ", "text", "data", "bss", "sdata", "section", "globl", "global", "weak",
                        "type", "size", "comm", "lcomm", "align", "p2align", "space", "skip", "fill", "org",
                        "ascii", "asciz", "string", "byte", "word", "hword", "zero", "macro", "endm", "rept",
                        "endr", "include", "end", "option", "previous", "offset", "file", "function", "line",
                        "hidden", "local", "protected", "internal", "pushsection", "popsection", "ident",
                        "machine", "single", "ifdef", "endif", "textequ", "error"})
    names.insert(d);
  return {names.begin(), names.end()};
}

// The program's three files. Name i holds or returns i + 1: every third
// is initialized data, every third a function (also reached through a
// table of its address), every third data left zero (a common symbol
// under -fcommon) that main fills; each is also a static of a file of its
// own. main returns 42 when every value is where it belongs, else the
// count of those that are not.
struct NamesProgram {
  std::string defs, use, statics;
};

NamesProgram GenerateNamesProgram(const std::vector<std::string>& names) {
  NamesProgram p;
  std::string externs, checks, table, fills, readback, staticSum;
  long filled = 0, staticTotal = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    const std::string& n = names[i];
    const std::string k = std::to_string(i + 1);
    switch (i % 3) {
      case 0:
        p.defs += "int " + n + " = " + k + ";\n";
        externs += "extern int " + n + ";\n";
        checks += "  bad += " + n + " != " + k + ";\n";
        break;
      case 1:
        p.defs += "__attribute__((noinline)) int " + n + "(int x) { return x + " + k + "; }\n";
        externs += "extern int " + n + "(int);\n";
        checks += "  bad += " + n + "(1) != " + k + " + 1;\n";
        table += "  {" + n + ", " + k + "},\n";
        break;
      default:
        p.defs += "int " + n + ";\n";
        externs += "extern int " + n + ";\n";
        fills += "  " + n + " = " + k + ";\n";
        readback += " + " + n;
        filled += static_cast<long>(i + 1);
    }
    p.statics += "static volatile int " + n + " = " + k + ";\n";
    staticSum += " + " + n;
    staticTotal += static_cast<long>(i + 1);
  }
  p.defs += "int readback(void) { return 0" + readback + "; }\n";
  p.statics += "int statics_sum(void) { return 0" + staticSum + "; }\n";
  p.use = externs + "int readback(void);\nint statics_sum(void);\n" +
          "static const struct { int (*f)(int); int k; } table[] = {\n" + table + "};\n" +
          "int main(void) {\n  int bad = 0;\n" + checks + fills +
          "  for (unsigned i = 0; i < sizeof table / sizeof table[0]; ++i) bad += table[i].f(2) != table[i].k + 2;\n"
          "  bad += readback() != " + std::to_string(filled) + ";\n" +
          "  bad += statics_sum() != " + std::to_string(staticTotal) + ";\n" +
          "  return bad == 0 ? 42 : bad > 200 ? 200 : bad;\n}\n";
  return p;
}

// Calls main with a stack frame and leaves with its result.
class CompiledNamesTest : public LanguageHost {
 protected:
  static constexpr char kGcc[] = "/usr/bin/powerpc-linux-gnu-gcc";
  static constexpr char kGnuAs[] = "/usr/bin/powerpc-linux-gnu-as";
  static constexpr char kGnuLd[] = "/usr/bin/powerpc-linux-gnu-ld";
  static constexpr char kNm[] = "/usr/bin/powerpc-linux-gnu-nm";
  static constexpr char kQemu[] = "/usr/bin/qemu-ppc";
  // Calls main with a stack frame and leaves with its result. First in
  // link order, it starts each section on a page of its own, with a word
  // in it, as a Linux loader needs of vxld's segments.
  static constexpr char kStart[] =
      " .section .rodata,\"a\",@progbits\n .p2align 12\n .long 0\n"
      " .section .data,\"aw\",@progbits\n .p2align 12\n .long 0\n"
      " .section .sdata,\"aw\",@progbits\n .p2align 12\n .long 0\n"
      " .section .bss,\"aw\",@nobits\n .p2align 12\n .long 0\n"
      " .section .sbss,\"aw\",@nobits\n .p2align 12\n .long 0\n"
      " .text\n .p2align 12\n .globl _start\n .globl __start\n_start:\n__start:\n stwu 1,-16(1)\n bl main\n"
      " li 0,1\n sc\n .section .note.GNU-stack,\"\",@progbits\n";

  void SetUp() override {
    for (const char* tool : {kGcc, kGnuAs, kGnuLd, kQemu})
      if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not installed";
  }

  // nm's lines for an object, sorted.
  std::string Symbols(const std::string& object) {
    auto r = vx::testing::RunProgram({kNm, object}, scratch_.path());
    EXPECT_EQ(r.exitCode, 0) << r.err;
    return r.out;
  }
};

TEST_F(CompiledNamesTest, RegisterAndConditionNamesAsCNamesRunAsGnuAsBuildsThem) {
  const std::vector<std::string> names = PredefinedNames();
  // The numbered registers, SPRs and DCRs with their numbered spellings,
  // the condition names, each in both cases.
  ASSERT_GT(names.size(), 900u);
  for (const char* n : {"bar", "lr", "ctr", "dec", "tbl", "xer", "r3", "f1", "v1", "lt", "so", "cr7", "CRF0"})
    EXPECT_TRUE(std::find(names.begin(), names.end(), n) != names.end()) << n;
  const NamesProgram program = GenerateNamesProgram(names);
  scratch_.Write("defs.c", program.defs);
  scratch_.Write("use.c", program.use);
  scratch_.Write("statics.c", program.statics);
  scratch_.Write("start.s", kStart);
  const struct {
    const char* name;
    std::vector<std::string> options;
    bool vxld;  // also linked by vxld (a size-optimised program needs libgcc's restores)
  } variants[] = {
      {"O2", {"-O2"}, true},
      {"O2 -mregnames", {"-O2", "-mregnames"}, true},
      {"Os -fcommon", {"-Os", "-fcommon"}, false},
  };
  const std::string libgcc(
      Trim(vx::testing::RunProgram({kGcc, "-print-libgcc-file-name"}, scratch_.path()).out));
  for (const auto& v : variants) {
    SCOPED_TRACE(v.name);
    std::vector<std::string> objects = {scratch_ / "start.o"};
    auto start = vx::testing::RunProgram({VXASM_PROGRAM, "--gnu", scratch_ / "start.s", "-o", scratch_ / "start.o"},
                                         scratch_.path());
    ASSERT_EQ(start.exitCode, 0) << start.err;
    for (const std::string file : {"defs", "use", "statics"}) {
      std::vector<std::string> cc = {kGcc, "-mcpu=750", "-fno-pic", "-ffreestanding",
                                     "-fno-asynchronous-unwind-tables", "-S"};
      cc.insert(cc.end(), v.options.begin(), v.options.end());
      cc.insert(cc.end(), {"-o", scratch_ / (file + ".s"), scratch_ / (file + ".c")});
      auto compiled = vx::testing::RunProgram(cc, scratch_.path());
      ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
      const std::string ours = scratch_ / (file + ".o"), gnu = scratch_ / (file + ".gnu.o");
      auto assembled = vx::testing::RunProgram({VXASM_PROGRAM, "--gnu", scratch_ / (file + ".s"), "-o", ours},
                                               scratch_.path());
      ASSERT_EQ(assembled.exitCode, 0) << file << ": " << assembled.err.substr(0, 2000);
      auto judged = vx::testing::RunProgram({kGnuAs, "-o", gnu, scratch_ / (file + ".s")}, scratch_.path());
      ASSERT_EQ(judged.exitCode, 0) << judged.err;
      EXPECT_EQ(Symbols(ours), Symbols(gnu)) << file;
      EXPECT_EQ(Relocations(ours, scratch_.path()), Relocations(gnu, scratch_.path())) << file;
      objects.push_back(ours);
    }
    // libgcc holds the register restores a size-optimised function ends with.
    std::vector<std::string> ld = {kGnuLd, "-o", scratch_ / "names.elf"};
    ld.insert(ld.end(), objects.begin(), objects.end());
    ld.push_back(libgcc);
    auto linked = vx::testing::RunProgram(ld, scratch_.path());
    ASSERT_EQ(linked.exitCode, 0) << linked.err;
    auto run = vx::testing::RunProgram({kQemu, scratch_ / "names.elf"}, scratch_.path());
    EXPECT_EQ(run.exitCode, 42) << run.err;
    if (!v.vxld) continue;
    std::vector<std::string> vxld = {VXLD_PROGRAM, "-o", scratch_ / "names.vx.elf"};
    vxld.insert(vxld.end(), objects.begin(), objects.end());
    auto ours = vx::testing::RunProgram(vxld, scratch_.path());
    ASSERT_EQ(ours.exitCode, 0) << ours.err;
    std::filesystem::permissions(scratch_ / "names.vx.elf", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    run = vx::testing::RunProgram({kQemu, scratch_ / "names.vx.elf"}, scratch_.path());
    EXPECT_EQ(run.exitCode, 42) << run.err;
  }
}

}  // namespace
}  // namespace vx::assembler::testing
