// vxasm_bench: assembles one large source with vxasm and with GNU as and
// prints medians, peak memory and the ratios. Run by hand (speed is never
// measured in tests):
//
//   vxasm_bench [--sizes N,N,...] [--runs N] [--vxasm PATH]
//
// --sizes lists the function counts (default 25000,50000, so that growth
// shows); each function holds a dozen instructions of the usual kinds
// (loads, stores, immediates, @ha/@l address halves, compares, a forward
// branch and calls) and the source ends with a table of addresses. Both
// assemblers run --runs times (default 3), taking turns. --vxasm names
// another vxasm binary in place of the one beside this program.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_process.h"

namespace fs = std::filesystem;
using namespace vx::bench;

namespace {

void WriteSource(const fs::path& path, int functions) {
  std::ofstream out(path);
  out << " .text\n";
  for (int f = 0; f < functions; ++f) {
    const std::string name = "fn" + std::to_string(f);
    const std::string callee = "fn" + std::to_string((f * 7 + 3) % functions);
    out << " .globl " << name << "\n .type " << name << ",@function\n"
        << name << ":\n"
        << " stwu r1,-32(r1)\n"
        << " mflr r0\n"
        << " stw r0,36(r1)\n"
        << " li r3," << f % 1000 << "\n"
        << " addi r4,r3," << f % 77 << "\n"
        << " lis r5,table@ha\n"
        << " lwz r5,table@l(r5)\n"
        << " cmpwi r4,12\n"
        << " bne " << name << "_out\n"
        << " bl " << callee << "\n"
        << name << "_out:\n"
        << " lwz r0,36(r1)\n"
        << " mtlr r0\n"
        << " addi r1,r1,32\n"
        << " blr\n"
        << " .size " << name << ",.-" << name << "\n";
  }
  out << " .data\n .globl table\ntable:\n";
  for (int f = 0; f < functions; ++f) out << " .long fn" << f << "\n";
}

int Usage(std::FILE* to = stderr) {
  std::fprintf(to, "usage: vxasm_bench [--sizes N,N,...] [--runs N] [--vxasm PATH]\n");
  return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxasm_bench");
  std::vector<int> sizes{25000, 50000};
  int runs = 3;
  fs::path self = fs::canonical("/proc/self/exe").parent_path();
  std::string vxasm = (self / "vxasm").string();
  if (vx::bench::AsksForHelp(argc, argv)) return Usage(stdout);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* v = argv[++i];
    if (a == "--sizes") sizes = ParseSizes(a, v);
    else if (a == "--runs") runs = vx::bench::Count(a, v);
    else if (a == "--vxasm") vxasm = fs::absolute(v).string();
    else return Usage();
  }
  if (sizes.empty() || std::any_of(sizes.begin(), sizes.end(), [](int n) { return n < 1; }) ||
      runs < 1)
    return Usage();

  fs::path dir = fs::temp_directory_path() / ("vxasm-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  bool allOk = true;
  PrintHeading();
  for (int functions : sizes) {
    fs::path source = dir / ("big" + std::to_string(functions) + ".s");
    WriteSource(source, functions);
    std::vector<Series> series(2);
    series[0].name = "vxasm";
    series[0].args = {vxasm, source.string(), "-o", (dir / "ours.o").string()};
    series[1].name = "GNU as";
    series[1].args = {"/usr/bin/powerpc-linux-gnu-as", "-mregnames", "-o",
                      (dir / "gnu.o").string(), source.string()};
    TakeTurns(series, runs);
    std::error_code ec;
    std::printf("-- %d functions, %.1f MB of source (median of %d runs)\n", functions,
                static_cast<double>(fs::file_size(source, ec)) / 1e6, runs);
    PrintSeries(series);
    for (const Series& s : series) allOk = allOk && s.Ok();
  }
  PrintKey("vxasm", "the peer's");
  fs::remove_all(dir);
  return allOk ? 0 : 1;
}
