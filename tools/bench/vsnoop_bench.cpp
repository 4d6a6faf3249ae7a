// vxvsnoop_bench: a build with nothing to do. A project of N sources whose
// objects and dependency files are all up to date, and whose program is
// linked from them, is built by VxclTool run directly (-build), and asked
// of GNU make (make -q) through a makefile that reads the same dependency
// files and names the same objects and program, taking turns. Prints the
// medians, the ratio, and what the builds did that a build with nothing to
// do must not: tools started and instance files written.
//
//   vxvsnoop_bench [--sources N,N,...] [--runs N] [--driver PATH]
//
// The sizes default to 250, 500 and 1,000 sources, the runs to 5. The
// programs are taken from the folder of this one (build/bin); --driver
// names another VxclTool (an earlier build's) that takes its turns too, on
// the same project, after the first build by this folder's.
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench_process.h"
#include "vs_bench_project.h"

namespace fs = std::filesystem;

namespace {

// How many times the stand-in tool NAME ran (its record's "run" lines).
int ToolRuns(const fs::path& records, const char* name) {
  std::ifstream in(records / (std::string(name) + ".record"));
  int runs = 0;
  for (std::string line; std::getline(in, line);) runs += line == "run";
  return runs;
}

// Sets a file's times `age` seconds back, so that what is made later is
// strictly newer.
void Age(const fs::path& file, long age) {
  struct stat st {};
  if (::stat(file.c_str(), &st) != 0) return;
  timespec times[2] = {{st.st_mtim.tv_sec - age, 0}, {st.st_mtim.tv_sec - age, 0}};
  ::utimensat(AT_FDCWD, file.c_str(), times, 0);
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxvsnoop_bench");
  std::vector<int> sizes{250, 500, 1000};
  int runs = 5;
  std::string driver;
  constexpr const char* kUsage = "usage: vxvsnoop_bench [--sources N,N,...] [--runs N] [--driver PATH]\n";
  if (vx::bench::AsksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    std::string option = argv[i];
    if (option == "--sources" && i + 1 < argc) sizes = vx::bench::ParseSizes(option, argv[++i]);
    else if (option == "--runs" && i + 1 < argc) runs = vx::bench::Count(option, argv[++i]);
    else if (option == "--driver" && i + 1 < argc && argv[i + 1][0] == '/') driver = argv[++i];
    else runs = -1;  // an option it does not know (or a driver not named by a full path)
  }
  bool sized = !sizes.empty();
  for (int n : sizes) sized = sized && n >= 1;
  if (!sized || runs < 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const fs::path bin = fs::read_symlink("/proc/self/exe").parent_path();
  bool allOk = true;
  vx::bench::PrintHeading();
  for (int count : sizes) {
    char pattern[] = "/tmp/vxvsnoop-XXXXXX";
    if (::mkdtemp(pattern) == nullptr) return 1;
    const fs::path work = pattern;
    const fs::path game = work / "game", out = game / "Debug";
    fs::create_directories(out);
    std::vector<std::string> sources;
    for (int i = 0; i < count; ++i) sources.push_back((game / ("s" + std::to_string(i) + ".c")).string());
    const vx::bench::VsBenchProject project = vx::bench::RegisterVsProject(work, bin, sources);
    // Every source includes one header; its object and dependency file are
    // there already, newer than both.
    std::ofstream(game / "common.h") << "int shared;\n";
    Age(game / "common.h", 100);
    // The makefile a project would have: its own rule for an object, and
    // none of make's built-in ones to try on every source and header.
    std::ofstream makefile(work / "Makefile");
    makefile << "MAKEFLAGS += -r\n" << (out / "%.o").string() << ": " << (game / "%.c").string() << "\n\t@false\n";
    makefile << (out / "game.elf").string() << ":";
    for (int i = 0; i < count; ++i) {
      const std::string name = "s" + std::to_string(i);
      std::ofstream(sources[static_cast<size_t>(i)]) << "#include \"common.h\"\nint f" << i << "(void) { return 0; }\n";
      Age(sources[static_cast<size_t>(i)], 100);
      std::ofstream(out / (name + ".o")) << "object\n";
      std::ofstream(out / (name + ".d")) << (out / (name + ".o")).string() << ": " << sources[static_cast<size_t>(i)]
                                         << " \\\n  " << (game / "common.h").string() << "\n";
      makefile << " \\\n  " << (out / (name + ".o")).string();
    }
    makefile << "\n\t@false\ninclude " << (out / "*.d").string() << "\n";
    makefile.close();
    std::ofstream(work / "records" / "cc.script") << "version stand-in compiler 1.0\nproduct .o\nobject\n.\n";
    std::ofstream(work / "records" / "ld.script") << "version stand-in linker 1.0\noutput\nprogram\n.\n";
    const std::vector<std::string> build = {(bin / "VxclTool").string(), "-build", project.solution, project.project,
                                            "Debug", "Win32", "GCN"};
    // The first build links the program; every later one has nothing to do.
    vx::bench::Measure first = vx::bench::Run(build);
    const fs::path program = out / "game.elf";
    if (first.status != 0 || !fs::exists(program)) {
      std::printf("the first build of %d sources failed (status %d): see %s\n", count, first.status, work.c_str());
      return 1;
    }
    const int ccBefore = ToolRuns(work / "records", "cc");
    const int ldBefore = ToolRuns(work / "records", "ld");
    vx::vs::InstanceFolder folder(work / "vs");
    const int rewritesBefore = folder.Read(project.instance).rewrites;

    std::vector<vx::bench::Series> series(2);
    series[0].name = "VxclTool -build";
    series[0].args = build;
    series[1].name = "make -q";
    series[1].args = {"/usr/bin/make", "-q", "-f", (work / "Makefile").string(), program.string()};
    if (!driver.empty()) {
      vx::bench::Series other{"--driver -build", build, {}};
      other.args[0] = driver;
      series.push_back(std::move(other));
    }
    vx::bench::TakeTurns(series, runs);
    std::printf("-- %d sources, nothing to do (median of %d runs)\n", count, runs);
    vx::bench::PrintSeries(series);
    const int compiles = ToolRuns(work / "records", "cc") - ccBefore;
    const int links = ToolRuns(work / "records", "ld") - ldBefore;
    const int rewrites = folder.Read(project.instance).rewrites - rewritesBefore;
    std::printf("in %d builds: %d compiles, %d links, the instance file written whole %d times\n", runs, compiles,
                links, rewrites);
    bool ran = true;
    for (const vx::bench::Series& s : series) ran = ran && s.Ok();
    allOk = allOk && ran && compiles == 0 && links == 0;
    if (std::getenv("VXVSNOOP_KEEP") == nullptr) fs::remove_all(work);
    else std::printf("kept: %s\n", work.c_str());
  }
  vx::bench::PrintKey("VxclTool", "make's");
  return allOk ? 0 : 1;
}
