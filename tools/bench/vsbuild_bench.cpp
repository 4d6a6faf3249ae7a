// vxvsbuild_bench: identical rebuilds of one project through the Visual
// Studio stand-in, each run as Visual Studio runs a makefile project's
// rebuild (vsinstance build ... rebuild, which starts VxclTool through the
// NMake line), or with --direct by running VxclTool itself as a user does
// from a shell, with a compiler stand-in that reports many warnings. Prints
// each build's wall time, its ratio to the first build's, how often the
// instance file was written whole and its size afterwards: a build's time
// should not grow with the builds before it, either way.
//
//   vxvsbuild_bench [--warnings N] [--builds N] [--direct]
//
// The programs are taken from the folder of this one (build/bin).
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "bench_process.h"
#include "vs_bench_project.h"

namespace fs = std::filesystem;

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxvsbuild_bench");
  int warnings = 800, builds = 4;
  bool direct = false;
  constexpr const char* kUsage = "usage: vxvsbuild_bench [--warnings N] [--builds N] [--direct]\n";
  if (vx::bench::AsksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--direct") direct = true;
    else if (option == "--warnings" && i + 1 < argc) warnings = vx::bench::Count(option, argv[++i]);
    else if (option == "--builds" && i + 1 < argc) builds = vx::bench::Count(option, argv[++i]);
    else builds = -1;  // an option it does not know
  }
  if (warnings < 0 || builds < 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  char pattern[] = "/tmp/vxvsbuild-XXXXXX";
  if (::mkdtemp(pattern) == nullptr) return 1;
  const fs::path work = pattern;
  const fs::path source = work / "game" / "main.c";
  const vx::bench::VsBenchProject game = vx::bench::RegisterVsProject(work, bin, {source.string()});
  std::ofstream(source) << "int main(void) { return 0; }\n";
  {
    std::ofstream script(work / "records" / "cc.script");
    script << "version stand-in compiler 1.0\nproduct .o\nobject\n.\n";
    for (int i = 0; i < warnings; ++i)
      script << "out |cc|Warning\nout (" << source.string() << "|" << i + 1
             << "|0|0)\nout >variable 'v" << i << "' is never used\n";
  }
  std::ofstream(work / "records" / "ld.script") << "version stand-in linker 1.0\noutput\nprogram\n.\n";

  using namespace vx::vs;
  InstanceFolder folder(work / "vs");
  const std::string& instance = game.instance;
  const std::string& project = game.project;

  std::printf("%d identical rebuilds, %d warnings each, %s\n", builds, warnings,
              direct ? "VxclTool run directly" : "through vsinstance build");
  std::printf("%-7s %10s %8s %10s %8s %12s\n", "build", "seconds", "ratio", "rewrites", "tasks", "file bytes");
  double first = 0;
  for (int b = 1; b <= builds; ++b) {
    int before = folder.Read(instance).rewrites;
    vx::bench::Measure m =
        direct ? vx::bench::Run({(bin / "VxclTool").string(), "-rebuild", game.solution, project, "Debug",
                                 "Win32", "GCN"})
               : vx::bench::Run({(bin / "vsinstance").string(), "build", instance, project, "Debug", "rebuild"});
    SolutionData after = folder.Read(instance);
    if (b == 1) first = m.seconds;
    std::printf("%-7d %10.3f %8.2f %10d %8zu %12ju\n", b, m.seconds, first > 0 ? m.seconds / first : 0,
                after.rewrites - before, after.tasks.size(), static_cast<uintmax_t>(fs::file_size(instance)));
    if (m.status != 0) {
      std::printf("the build failed (status %d): see %s\n", m.status, (work / "game" / "Debug").c_str());
      return 1;
    }
  }
  if (std::getenv("VXVSBUILD_KEEP") == nullptr) fs::remove_all(work);
  return 0;
}
