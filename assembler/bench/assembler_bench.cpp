// Lines per second on a large generated source: our assembler, run
// in-process on the host stand-in, against GNU as for PowerPC, in one run.
//
//   assembler_bench [LINES]   (200000 unless given)
//
// Prints both rates, in lines per second of processor time; exits 1 when
// ours is not faster.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <string>

#include "request.h"
#include "standard_panels.h"
#include "vx/ide_host/host.h"
#include "vx/numbers.h"
#include "vx/output_file.h"
#include "vx/program_files.h"

extern char** environ;

namespace {

// Source both assemblers take: labels, instructions of every common
// format, branches back and forth, data with relocations.
std::string Generate(int lines) {
  static const char* const kBody[] = {
      " addi r3,r4,100", " lwz r5,8(r1)", " stw r5,-12(r31)", " rlwinm r3,r4,2,0,29",
      " cmpw cr1,r3,r4", " bne cr1,L%d", " fadds f1,f2,f3", " ps_add f4,f5,f6",
      " mfspr r0,272", " lis r9,data%d@ha", " addi r9,r9,data%d@l", " mr r3,r4",
      " slwi r6,r7,3", " bl L%d", " or. r3,r4,r5", "L%d: nop",
  };
  std::string s = " .text\n";
  char buf[128];
  int n = 0;
  for (int i = 0; n < lines || i % 16 != 0; ++i) {
    const char* f = kBody[i % 16];
    std::snprintf(buf, sizeof buf, f, i / 16);
    s += buf;
    s += "\n";
    ++n;
    if (i % 16 == 15) {
      std::snprintf(buf, sizeof buf, " .data\ndata%d: .long %d, L%d\n .text\n", i / 16, i, i / 16);
      s += buf;
      n += 3;
    }
  }
  return s;
}

// Processor time (user and system) of this process or of its finished
// children, so that the comparison holds on a busy machine.
double CpuSeconds(int who) {
  rusage u{};
  ::getrusage(who, &u);
  return static_cast<double>(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
         static_cast<double>(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("assembler_bench");
  constexpr const char* kUsage = "usage: assembler_bench [LINES]\n";
  if (argc == 2 && vx::files::AsksForHelp(argv[1])) {
    std::cout << kUsage;
    return 0;
  }
  int lines = 200000;
  if (argc > 2) {
    std::cerr << kUsage;
    return 2;
  }
  if (argc == 2) {
    std::string why;
    std::optional<std::uint64_t> given = vx::numbers::ReadOption({"LINES", {1, 100'000'000}}, argv[1], &why);
    if (!given) {
      std::cerr << "assembler_bench: " << why << "\n" << kUsage;
      return 2;
    }
    lines = static_cast<int>(*given);
  }
  auto folder = std::filesystem::temp_directory_path() / ("vxasm-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(folder);
  std::string source = Generate(lines);
  lines = static_cast<int>(std::count(source.begin(), source.end(), '\n'));
  std::string path = (folder / "bench.s").string();
  std::ofstream(path, std::ios::binary) << source;

  double start = CpuSeconds(RUSAGE_SELF);
  vx::host::Host host;
  host.project().projectFile = (folder / "bench.mcp").string();
  host.project().outputFolder = folder.string();
  for (const auto& [name, bytes] : vx::assembler::StandardPanels{}.Records()) host.SetPanel(name, bytes);
  int32_t file = host.AddFile({.path = path, .kind = "source"});
  vx::host::Plugin& plugin = host.AddPlugin("EppcAssembler", &vx::assembler::AssemblerMain);
  const vx::host::RequestRecord& r = host.Run(plugin, 0, file);
  double ours = CpuSeconds(RUSAGE_SELF) - start;
  if (r.doneResult != 0) {
    std::cerr << "our assembly failed\n";
    host.WriteReport(std::cerr, {});
    return 2;
  }

  start = CpuSeconds(RUSAGE_CHILDREN);
  std::string out = (folder / "gnu.o").string();
  const char* args[] = {"/usr/bin/powerpc-linux-gnu-as", "-many", "-mgekko", "-mregnames", "-o",
                        out.c_str(), path.c_str(), nullptr};
  pid_t pid = 0;
  int status = 0;
  if (posix_spawn(&pid, args[0], nullptr, nullptr, const_cast<char**>(args), environ) != 0 ||
      ::waitpid(pid, &status, 0) < 0 || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::cerr << "GNU as failed\n";
    return 2;
  }
  double gnu = CpuSeconds(RUSAGE_CHILDREN) - start;
  std::filesystem::remove_all(folder);
  std::printf("lines %d\nours %.0f lines/s (%.3f s)\nGNU as %.0f lines/s (%.3f s)\nratio %.2f\n",
              lines, lines / ours, ours, lines / gnu, gnu, gnu / ours);
  return ours < gnu ? 0 : 1;
}
