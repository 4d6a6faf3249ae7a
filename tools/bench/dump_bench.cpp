// vxdump_bench: dumps a large relocatable object and a large linked program
// with vxdump and with GNU objdump -d -r, and prints medians and the
// ratios. Run by hand (speed is never measured in tests):
//
//   vxdump_bench [--scales N,N,...] [--runs N] [--vxdump PATH] [--before PATH]
//
// Each scale (default 1,2, so that growth shows) makes two inputs with GNU
// as and GNU ld: one object of 20,000 x scale functions that each load the
// address of a data word (@ha/@l) and call four others (six relocations a
// function), and a program linked from 1,000 x scale objects of 50 such
// functions each.
// Every tool then runs --runs times (default 5) on each file, the tools
// taking turns so that a change in the machine's load falls on both alike;
// the output goes to /dev/null. --vxdump names another vxdump binary (an
// older build, say) in place of the one beside this program; --before
// names one more that takes its turns beside them ("vxdump before"). With
// VXDUMP_BENCH_KEEP set in the environment the inputs are kept and named,
// for a profile or for comparing the output of two builds.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "bench_process.h"

namespace fs = std::filesystem;
using vx::bench::Run;
using vx::bench::Series;

namespace {

constexpr const char* kAs = "/usr/bin/powerpc-linux-gnu-as";
constexpr const char* kLd = "/usr/bin/powerpc-linux-gnu-ld";
constexpr const char* kObjdump = "/usr/bin/powerpc-linux-gnu-objdump";

// Writes one assembly source of `functions` functions named p<prefix>_<k>;
// each calls `calls` others of the same source and loads the address of a
// data word with @ha/@l. Object 0 of a program (entry set) also holds the
// entry, which calls the first function of each of `objects` objects.
void WriteSource(const fs::path& path, const std::string& prefix, int functions, int calls,
                 int objects, bool entry, std::mt19937& random) {
  std::ofstream out(path);
  out << " .data\n .globl d" << prefix << "\nd" << prefix << ": .long 1, 2, 3, 4\n .text\n";
  if (entry) {
    out << " .globl __start\n .type __start,@function\n__start:\n";
    for (int o = 0; o < objects; ++o) out << " bl f" << o << "_0\n";
    out << " blr\n .size __start,.-__start\n";
  }
  for (int k = 0; k < functions; ++k) {
    std::string name = "f" + prefix + "_" + std::to_string(k);
    out << " .globl " << name << "\n .type " << name << ",@function\n" << name << ":\n";
    out << " lis 3,d" << prefix << "@ha\n addi 3,3,d" << prefix << "@l\n";
    for (int c = 0; c < calls; ++c)
      out << " bl f" << (objects > 0 ? std::to_string(random() % objects) : prefix) << "_"
          << random() % functions << "\n";
    out << " blr\n .size " << name << ",.-" << name << "\n";
  }
}

bool Assemble(const fs::path& source, const fs::path& object) {
  return Run({kAs, "-o", object.string(), source.string()}).status == 0;
}

// One object of 20,000 x scale functions.
std::string MakeObject(const fs::path& dir, int scale) {
  std::mt19937 random(4321);
  fs::path s = dir / "big.s", o = dir / "big.o";
  WriteSource(s, "0", 20000 * scale, 4, 0, false, random);
  return Assemble(s, o) ? o.string() : std::string();
}

// A program of 1,000 x scale objects of 50 functions each, linked by GNU ld.
std::string MakeProgram(const fs::path& dir, int scale) {
  std::mt19937 random(12345);
  int objects = 1000 * scale;
  std::vector<std::string> link{kLd, "-e", "__start", "-o", (dir / "prog.elf").string()};
  for (int o = 0; o < objects; ++o) {
    fs::path s = dir / ("m" + std::to_string(o) + ".s"), obj = dir / ("m" + std::to_string(o) + ".o");
    WriteSource(s, std::to_string(o), 50, 4, objects, o == 0, random);
    if (!Assemble(s, obj)) return {};
    link.push_back(obj.string());
  }
  return Run(link).status == 0 ? (dir / "prog.elf").string() : std::string();
}

int Usage(std::FILE* to = stderr) {
  std::fprintf(to, "usage: vxdump_bench [--scales N,N,...] [--runs N] [--vxdump PATH] [--before PATH]\n");
  return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxdump_bench");
  std::vector<int> scales{1, 2};
  int runs = 5;
  std::string vxdump = (fs::canonical("/proc/self/exe").parent_path() / "vxdump").string();
  std::string before;
  if (vx::bench::AsksForHelp(argc, argv)) return Usage(stdout);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* v = argv[++i];
    if (a == "--scales") scales = vx::bench::ParseSizes(a, v);
    else if (a == "--runs") runs = vx::bench::Count(a, v);
    else if (a == "--vxdump") vxdump = fs::absolute(v).string();
    else if (a == "--before") before = fs::absolute(v).string();
    else return Usage();
  }
  if (scales.empty() || runs < 1 ||
      std::any_of(scales.begin(), scales.end(), [](int n) { return n < 1; }))
    return Usage();

  bool allOk = true;
  vx::bench::PrintHeading();
  for (int scale : scales) {
    fs::path dir = fs::temp_directory_path() /
                   ("vxdump-bench-" + std::to_string(::getpid()) + "-" + std::to_string(scale));
    fs::create_directories(dir);
    struct Input {
      std::string label, path;
    };
    std::vector<Input> inputs{
        {"an object of " + std::to_string(20000 * scale) + " functions", MakeObject(dir, scale)},
        {"a program of " + std::to_string(1000 * scale) + " objects", MakeProgram(dir, scale)}};
    for (const Input& in : inputs) {
      if (in.path.empty()) {
        std::fprintf(stderr, "GNU as or ld failed on the inputs of scale %d\n", scale);
        fs::remove_all(dir);
        return 1;
      }
      std::vector<Series> series{{"vxdump", {vxdump, in.path}, {}},
                                 {"objdump -d -r", {kObjdump, "-d", "-r", in.path}, {}}};
      if (!before.empty()) series.push_back({"vxdump before", {before, in.path}, {}});
      vx::bench::TakeTurns(series, runs);
      std::printf("-- %s, %ju KB (median of %d runs)\n", in.label.c_str(),
                  static_cast<uintmax_t>(fs::file_size(in.path) / 1024), runs);
      vx::bench::PrintSeries(series);
      for (const Series& s : series) allOk = allOk && s.Ok();
    }
    if (std::getenv("VXDUMP_BENCH_KEEP") != nullptr)
      std::printf("kept: %s\n", dir.c_str());
    else
      fs::remove_all(dir);
  }
  vx::bench::PrintKey("vxdump", "objdump's");
  return allOk ? 0 : 1;
}
