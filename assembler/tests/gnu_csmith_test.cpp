// GNU mode held against GNU as on what the compilers write for random C
// programs: csmith makes each program from a fixed seed (VX_GNU_SEED and
// VX_GNU_SCALE of gnu_differential.h draw others), GCC or clang
// compiles it to assembly as a user's build would (without unwind tables
// or position-independent code, which GNU mode leaves out on purpose), and
// the assembly goes through powerpc-linux-gnu-as and GNU mode; the two
// objects must sum up alike (gnu_differential.h). A program holds far more
// of the compilers' habits than a hand-written text: statics of every
// width, bit-fields, 64-bit arithmetic, long switch tables.
#include "gnu_differential.h"

namespace vx::assembler::testing {
namespace {
namespace gnu_csmith {

constexpr char kEnv[] = "/usr/bin/env";
constexpr char kCsmith[] = "/usr/bin/csmith";
constexpr char kCsmithInclude[] = "/usr/include/csmith/csmith.h";
constexpr char kGcc[] = "/usr/bin/powerpc-linux-gnu-gcc";
constexpr char kClang[] = "/usr/bin/clang";

struct CompiledRow {
  uint32_t seed;                     // csmith's
  std::vector<std::string> command;  // the compiler and its options, before -S
  const char* meets;                 // what the row's assembly holds
};

// The flags the GCC programs of the linker's table are compiled with.
const std::vector<std::string> kGccCommon = {"-mcpu=750", "-fno-pic", "-fno-asynchronous-unwind-tables"};

std::vector<std::string> Gcc(std::vector<std::string> options) {
  std::vector<std::string> c{kGcc};
  c.insert(c.end(), options.begin(), options.end());
  c.insert(c.end(), kGccCommon.begin(), kGccCommon.end());
  return c;
}
std::vector<std::string> Clang(std::string target, std::string optimise) {
  return {kClang, "--target=" + target, optimise, "-fno-addrsig", "-fno-pic", "-fno-asynchronous-unwind-tables"};
}

const CompiledRow kRows[] = {
    {2, Clang("powerpc-linux-gnu", "-O2"), "clang's .lcomm of a static char, written without an alignment"},
    {25, Clang("powerpc-linux-gnu", "-O0"),
     "clang's .lcomm of its local constants (.Lconstinit), which stay out of the symbol table, unoptimised"},
    {4, Clang("powerpc-linux-gnu", "-Os"), "clang's output optimised for size"},
    {3, Gcc({"-O2"}), "GCC's optimised output"},
    {5, Gcc({"-Os", "-meabi", "-msdata=eabi", "-G", "8"}), "GCC's small data and its register saves"},
    {6, Gcc({"-O0", "-ffunction-sections", "-fdata-sections"}), "GCC's unoptimised output, a section a symbol"},
};

TEST_F(GnuDifferential, RandomCProgramsAsCompiledAreGnuAsS) {
  for (const char* tool : {kCsmith, kCsmithInclude, kGcc, kClang})
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not installed (tools/install-deps)";
  // VX_GNU_SEED moves each row to other programs; VX_GNU_SCALE makes each
  // row several programs, a thousand seeds apart.
  std::vector<std::pair<uint32_t, const CompiledRow*>> runs;
  const uint32_t shift = HuntSeed().value_or(0);
  for (uint32_t k = 0; k < static_cast<uint32_t>(HuntScale()); ++k)
    for (const CompiledRow& row : kRows) runs.emplace_back(row.seed + shift + 1000 * k, &row);
  for (const auto& [seed, of] : runs) {
    const CompiledRow& row = *of;
    const std::string program = "csmith" + std::to_string(seed) + ".c";
    std::string said = "csmith --seed " + std::to_string(seed) + " compiled by";
    for (const std::string& word : row.command) said += " " + word;
    SCOPED_TRACE(said + " (" + row.meets + ")");
    // csmith leaves a platform.info where it runs: in the scratch folder.
    auto made = vx::testing::RunProgram({kEnv, "-C", scratch_.path(), kCsmith, "--seed",
                                         std::to_string(seed), "-o", scratch_ / program},
                                        scratch_.path());
    ASSERT_EQ(made.exitCode, 0) << made.err;
    std::vector<std::string> compile = row.command;
    compile.insert(compile.end(), {"-I/usr/include/csmith", "-w", "-S", "-o", scratch_ / "compiled.s",
                                   scratch_ / program});
    auto compiled = vx::testing::RunProgram(compile, scratch_.path());
    ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
    EXPECT_TRUE(CompareOne(vx::testing::ReadText(scratch_ / "compiled.s"), false)) << "GNU as refuses it";
  }
}

}  // namespace gnu_csmith
}  // namespace
}  // namespace vx::assembler::testing
