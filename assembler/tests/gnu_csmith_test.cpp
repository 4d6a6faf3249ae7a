// GNU mode held against GNU as on what the compilers write for random C
// programs: csmith makes each program from a fixed seed (VX_GNU_SEED and
// VX_GNU_SCALE of gnu_differential.h draw others), GCC or clang
// compiles it to assembly as a user's build would (without unwind tables
// or position-independent code, which GNU mode leaves out on purpose), and
// the assembly goes through powerpc-linux-gnu-as and GNU mode; the two
// objects must sum up alike (gnu_differential.h). A program holds far
// more of the compilers' habits than a hand-written text: statics of every
// width, bit-fields, 64-bit arithmetic, long switch tables. So must the
// compilers' output of a program of the corners of C and C++ that csmith
// leaves alone.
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

// What csmith's programs do not hold, written here: C++'s virtual bases,
// run-time types, inline variables and the statics of templates (COMDAT
// groups, unique objects, guards), an indirect function (`ifunc`), aliases,
// weak and protected names, kept and sectioned data, constructors of a
// priority, packed structures and bit-fields, switch and jump tables,
// 64-bit arithmetic and floats. Each compiler's assembly of it, under
// several options, must assemble as GNU as assembles it.
constexpr char kCornersOfC[] = R"(
struct __attribute__((packed)) P { char c; int i; short s; long long ll; };
struct B { unsigned a:3, b:7, c:22; signed d:5; };
static struct P gp = { 1, 0x12345678, -2, 0x1122334455667788LL };
struct B gb = { 5, 100, 12345, -3 };
int arr[100] __attribute__((aligned(32)));
const char *strs[] = { "alpha", "gamma\n\t\"q\"", "\x01\x7f\xff", "" };
static const double dtab[] = { 1.0, -0.0, 1e300, 4.9e-324, __builtin_inf(), __builtin_nan("") };
static const float ftab[] = { 1.5f, -3.25e-20f, 1.17549435e-38f, 1e-45f };
__attribute__((section(".mysec"))) int insec = 7;
__attribute__((weak)) int weakint = 3;
__attribute__((visibility("hidden"))) int hid = 5;
__attribute__((used)) static int kept = 9;
extern "C" int aliased(void) { return 42 + kept; }
extern "C" int alias2(void) __attribute__((alias("aliased")));
__attribute__((constructor(101))) static void ctor(void) { arr[0] = 1; }
__attribute__((destructor)) static void dtor(void) { arr[1] = 2; }
long long ll_ops(long long a, long long b) { return a / b + a % b + (a >> 7) + (unsigned long long)a / 3; }
int sw(int x) { switch (x) { case 0: return 5; case 1: return 9; case 2: return 13; case 3: return 2;
  case 4: return 99; case 5: return 7; case 7: return 1; case 9: return 0; default: return -1; } }
int cgoto(int x) { static void *t[] = { &&a, &&b, &&c }; goto *t[x % 3]; a: return 1; b: return 2; c: return 3; }
double conv(int i, unsigned u, float f) { return (double)i + (double)u + f + (float)(long long)f; }
struct P retp(void) { return gp; }
int fields(void) { return gb.a + gb.b + gb.c + gb.d + (int)dtab[2] + (int)ftab[0] + strs[1][0]; }
struct A { virtual ~A() {} virtual int f() { return 1; } int a = 1; };
struct BB : virtual A { int f() override { return 2; } int b = 2; };
struct C : virtual A { int c = 3; };
struct D : BB, C { int f() override { return 4; } };
inline int inl_var = 42;
inline int counter() { static int n = 0; return ++n; }
template <class T> struct S { static inline T value{}; static T get() { static T t = T(7); return t + value; } };
template <class T> T gen(T x) { return x * 3; }
int use(A* p) {
  D d;
  return p->f() + d.f() + inl_var + counter() + S<int>::get() + S<double>::get() + gen(2) + gen(2.5f) +
         (typeid(*p) == typeid(D)) + dynamic_cast<BB*>(p)->b;
}
__attribute__((weak, visibility("protected"))) int prot = 1;
static int resolver_impl(int x) { return x; }
extern "C" int (*resolve_f(void))(int) { return resolver_impl; }
extern "C" int f_ifunc(int) __attribute__((ifunc("resolve_f")));
)";

TEST_F(GnuDifferential, TheCornersOfCAndCxxAsCompiledAreGnuAsS) {
  constexpr char kGxx[] = "/usr/bin/powerpc-linux-gnu-g++";
  constexpr char kClangxx[] = "/usr/bin/clang++";
  for (const char* tool : {kGxx, kClangxx})
    if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not installed (tools/install-deps)";
  scratch_.Write("corners.cpp", std::string("#include <typeinfo>\n") + kCornersOfC);
  const std::vector<std::string> kOptions[] = {
      {"-O0"}, {"-O2"}, {"-Os", "-ffunction-sections", "-fdata-sections"}, {"-O3", "-mcpu=750", "-fno-common"},
  };
  for (const std::vector<std::string>& options : kOptions) {
    for (const bool gcc : {true, false}) {
      std::vector<std::string> compile = gcc ? std::vector<std::string>{kGxx, "-meabi", "-msdata=eabi"}
                                             : std::vector<std::string>{kClangxx, "--target=powerpc-linux-gnu",
                                                                        "-fno-addrsig", "-ffreestanding"};
      compile.insert(compile.end(), options.begin(), options.end());
      compile.insert(compile.end(), {"-std=c++17", "-fno-pic", "-fno-asynchronous-unwind-tables", "-fno-exceptions",
                                     "-w", "-S", "-o", scratch_ / "corners.s", scratch_ / "corners.cpp"});
      std::string said;
      for (const std::string& word : compile) said += word + " ";
      SCOPED_TRACE(said);
      auto compiled = vx::testing::RunProgram(compile, scratch_.path());
      ASSERT_EQ(compiled.exitCode, 0) << compiled.err;
      EXPECT_TRUE(CompareOne(vx::testing::ReadText(scratch_ / "corners.s"), false)) << "GNU as refuses it";
    }
  }
}

}  // namespace gnu_csmith
}  // namespace
}  // namespace vx::assembler::testing
