// vxld_bench: links one large synthetic project with vxld and with GNU ld
// and prints both times, their peak memory and the ratios. Run by hand
// (speed is never measured in tests):
//
//   vxld_bench [OBJECTS [SYMBOLS-PER-OBJECT [CALLS-PER-SYMBOL [RUNS]]]]
//
// With VXLD_BENCH_KEEP set in the environment the project folder (objects
// and both outputs) is kept and named, so that outputs of two builds of
// the linker can be compared byte for byte.
//
// Each linker runs RUNS times (default 3), alternating, and the fastest run
// of each is reported, which keeps a busy machine from skewing the ratio.
// The defaults make 2,000 objects of 50 functions with 4 calls each:
// 100,000 symbols and 400,000 relocations, written by GNU as.
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

extern char** environ;
namespace fs = std::filesystem;

namespace {

struct Measure {
  int status = -1;
  double seconds = 0;
  long peakKB = 0;
};

pid_t Start(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

Measure Run(const std::vector<std::string>& args) {
  Measure m;
  auto t0 = std::chrono::steady_clock::now();
  pid_t pid = Start(args);
  if (pid < 0) return m;
  int status = 0;
  rusage use{};
  ::wait4(pid, &status, 0, &use);
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  m.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128;
  m.peakKB = use.ru_maxrss;
  return m;
}

}  // namespace

int main(int argc, char** argv) {
  int objects = argc > 1 ? std::atoi(argv[1]) : 2000;
  int symbols = argc > 2 ? std::atoi(argv[2]) : 50;
  int calls = argc > 3 ? std::atoi(argv[3]) : 4;
  int runs = argc > 4 ? std::atoi(argv[4]) : 3;
  if (objects < 1 || symbols < 1 || calls < 0 || runs < 1) {
    std::fprintf(stderr, "usage: vxld_bench [OBJECTS [SYMBOLS [CALLS [RUNS]]]]\n");
    return 2;
  }
  fs::path self = fs::canonical("/proc/self/exe").parent_path();
  std::string vxld = (self / "vxld").string();
  fs::path dir = fs::temp_directory_path() / ("vxld-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);

  std::mt19937 random(12345);
  std::vector<std::string> files;
  std::printf("writing and assembling %d objects...\n", objects);
  std::vector<pid_t> running;
  for (int o = 0; o < objects; ++o) {
    std::string s = (dir / ("m" + std::to_string(o) + ".s")).string();
    std::ofstream out(s);
    out << " .text\n";
    if (o == 0) {
      out << " .globl __start\n .type __start,@function\n__start:\n";
      for (int k = 0; k < objects; ++k) out << " bl f" << k << "_0\n";
      out << " blr\n .size __start,.-__start\n";
    }
    for (int k = 0; k < symbols; ++k) {
      out << " .globl f" << o << "_" << k << "\n .type f" << o << "_" << k << ",@function\nf" << o
          << "_" << k << ":\n";
      for (int c = 0; c < calls; ++c)
        out << " bl f" << random() % objects << "_" << random() % symbols << "\n";
      out << " blr\n .size f" << o << "_" << k << ",.-f" << o << "_" << k << "\n";
    }
    out.close();
    std::string obj = (dir / ("m" + std::to_string(o) + ".o")).string();
    files.push_back(obj);
    running.push_back(Start({"/usr/bin/powerpc-linux-gnu-as", "-o", obj, s}));
    if (running.size() >= 16) {
      for (pid_t p : running) ::waitpid(p, nullptr, 0);
      running.clear();
    }
  }
  for (pid_t p : running) ::waitpid(p, nullptr, 0);

  std::vector<std::string> ours{vxld, "-o", (dir / "ours.elf").string()};
  ours.insert(ours.end(), files.begin(), files.end());
  std::vector<std::string> gnu{"/usr/bin/powerpc-linux-gnu-ld", "-e", "__start", "-o",
                               (dir / "gnu.elf").string()};
  gnu.insert(gnu.end(), files.begin(), files.end());
  auto keepBest = [](Measure& best, const Measure& m) {
    if (best.status < 0 || (m.status == 0 && (best.status != 0 || m.seconds < best.seconds)))
      best = m;
  };
  Measure a, b;
  for (int r = 0; r < runs; ++r) {
    keepBest(a, Run(ours));
    keepBest(b, Run(gnu));
  }
  std::printf("%d objects, %d symbols, %d relocations (best of %d runs)\n", objects,
              objects * symbols, objects * symbols * calls + objects, runs);
  std::printf("vxld:   %.3f s, peak %ld KB (exit %d)\n", a.seconds, a.peakKB, a.status);
  std::printf("GNU ld: %.3f s, peak %ld KB (exit %d)\n", b.seconds, b.peakKB, b.status);
  if (b.seconds > 0 && b.peakKB > 0)
    std::printf("ratio vxld / GNU ld: time %.2f, memory %.2f\n", a.seconds / b.seconds,
                static_cast<double>(a.peakKB) / static_cast<double>(b.peakKB));
  if (std::getenv("VXLD_BENCH_KEEP") != nullptr)
    std::printf("kept: %s\n", dir.c_str());
  else
    fs::remove_all(dir);
  return a.status == 0 && b.status == 0 ? 0 : 1;
}
