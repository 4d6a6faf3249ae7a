// What the benchmarks share: running a program with its output thrown
// away, timing it and reading its peak memory, and the median of a series
// of runs.
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vx/numbers.h"
#include "vx/output_file.h"

extern char** environ;

namespace vx::bench {

struct Measure {
  int status = -1;
  double seconds = 0;
  double processorSeconds = 0;  // user and system time, every thread's
  long peakKB = 0;
};

// Starts `args` (a full path first) with standard output and error sent to
// /dev/null; -1 when it could not be started.
inline pid_t Start(const std::vector<std::string>& args) {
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

// Runs `args` to the end: wall time, exit status and the child's peak
// resident memory (wait4's ru_maxrss, in KB).
inline Measure Run(const std::vector<std::string>& args) {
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
  m.processorSeconds = static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
                       static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
  return m;
}

// Whether the one argument asks for the usage, which a benchmark then
// prints on standard output and ends with 0, as every program does.
inline bool AsksForHelp(int argc, char** argv) {
  return argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h");
}

// The number `text` gives `option`, read by the one reader of the numbers
// users type; -1, after naming the option and the value on standard error,
// when it is none from 0 up. The caller's own checks then refuse it.
inline int Count(std::string_view option, std::string_view text) {
  std::string why;
  std::optional<std::uint64_t> n = numbers::ReadOption({option, {0, INT32_MAX}}, text, &why);
  if (!n) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name, why.c_str());
    return -1;
  }
  return static_cast<int>(*n);
}

// "2000,4000" as numbers (a part that is no number is named and reads as -1).
inline std::vector<int> ParseSizes(std::string_view option, const char* text) {
  std::vector<int> sizes;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) sizes.push_back(Count(option, item));
  return sizes;
}

// One program's runs on one input.
struct Series {
  std::string name;
  std::vector<std::string> args;
  std::vector<Measure> runs;

  // The median of one measure of the runs (the wall time by default).
  double Median(double Measure::*of = &Measure::seconds) const {
    std::vector<double> t;
    for (const Measure& m : runs) t.push_back(m.*of);
    std::sort(t.begin(), t.end());
    if (t.empty()) return 0;
    return t.size() % 2 == 1 ? t[t.size() / 2] : (t[t.size() / 2 - 1] + t[t.size() / 2]) / 2;
  }
  // The slowest run over the fastest: how much the time swings from run to
  // run on the same input.
  double Spread() const {
    double fastest = 0, slowest = 0;
    for (const Measure& m : runs) {
      fastest = fastest == 0 ? m.seconds : std::min(fastest, m.seconds);
      slowest = std::max(slowest, m.seconds);
    }
    return fastest > 0 ? slowest / fastest : 0;
  }
  long PeakKB() const {
    long p = 0;
    for (const Measure& m : runs) p = std::max(p, m.peakKB);
    return p;
  }
  bool Ok() const {
    return !runs.empty() &&
           std::all_of(runs.begin(), runs.end(), [](const Measure& m) { return m.status == 0; });
  }
};

// Runs every series `runs` times, taking turns, so that a change in the
// machine's load falls on all of them alike.
inline void TakeTurns(std::vector<Series>& series, int runs) {
  for (int r = 0; r < runs; ++r)
    for (Series& s : series) s.runs.push_back(Run(s.args));
}

// One line per series: median, slowest over fastest run, peak memory and,
// after the first (ours), the ratios of ours over it.
inline void PrintSeries(const std::vector<Series>& series) {
  const Series& ours = series.front();
  for (const Series& s : series) {
    std::printf("%-24s %9.3f %6.2f %10ld", s.name.c_str(), s.Median(), s.Spread(), s.PeakKB());
    if (&s != &ours && s.Median() > 0 && s.PeakKB() > 0)
      std::printf(" %8.2f %8.2f", ours.Median() / s.Median(),
                  static_cast<double>(ours.PeakKB()) / static_cast<double>(s.PeakKB()));
    std::printf("%s\n", s.Ok() ? "" : "   (failed)");
  }
  std::fflush(stdout);
}

inline void PrintHeading() {
  std::printf("%-24s %9s %6s %10s %8s %8s\n", "program", "median s", "spread", "peak KB", "time x",
              "memory x");
}

}  // namespace vx::bench
