// vxld_bench: links large synthetic projects with vxld, GNU ld and ld.lld
// (one thread), with and without a map, and prints medians, peak memory
// and the ratios. Run by hand (speed is never measured in tests):
//
//   vxld_bench [--sizes N,N,...] [--map-sizes N,N,...] [--symbols N] [--calls N]
//              [--data-refs N] [--layers N] [--runs N] [--map-runs N] [--vxld PATH]
//
// --sizes lists the object counts (default 2000,4000, so that growth
// shows); each object defines --symbols functions (default 50) that make
// --calls calls each (default 4) to functions picked at random, and
// --data-refs loads of the address of a data word of its own object
// (default 0; each object then defines a word for each function). The sizes
// also in --map-sizes (default 2000) are linked a second time with a map:
// vxld's map lists the dead-stripping walk with each line indented by its
// depth, so on this random call graph it grows with the square of the
// project (4.5 GB at 2,000 objects) and a map at 4,000 objects would
// take minutes and most of a disk. --layers N makes the calls go only from
// one of N equal layers of objects to the next, a graph as shallow as a
// program's usually is, where the map stays small. Each project is written and assembled
// by GNU as once, then every linker runs
// --runs times (default 3), the linkers taking turns so that a change in
// the machine's load falls on all of them alike; the median of each is
// reported with the peak memory of that linker's runs (wait4's
// ru_maxrss). --vxld names another vxld binary (an older build, say) in
// place of the one beside this program.
//
// The map's cost is measured apart, in --map-runs rounds (default 15)
// after those runs: each round links without a map, links with one and
// writes the map's bytes as a map's writer must, these three in an order
// that turns from round to round, so that a change in the machine's load
// or in the disk's backlog falls on all three alike. The write is the
// least any writer of the map does: it removes the earlier copy (written
// one round before, as the earlier map was), makes a new file and writes
// the bytes to it in 1 MB pieces; it waits for no disk, as the map does
// not. What the map adds to the link is the round's time with it less the
// round's time without it; the ratio is that over the round's write, and
// the median of the rounds' ratios is given with their quartiles, so that
// one slow link does not make the figure. The same is given in processor
// time (user and system, every thread of the link against this thread's
// write): the map's writer runs beside the link, which a loaded machine
// does not hide.
//
// With VXLD_BENCH_KEEP set in the environment the project folders (objects
// and outputs) are kept and named, so that outputs of two builds of the
// linker can be compared byte for byte.
#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "bench_process.h"

namespace fs = std::filesystem;
using namespace vx::bench;

namespace {

// The first object of a layer (see MakeProject).
int FirstOfLayer(int layer, int objects, int layers) {
  return static_cast<int>(std::min<int64_t>(objects, (int64_t{layer} * objects + layers - 1) / layers));
}

// Writes and assembles `objects` sources of `symbols` functions each;
// object 0 also holds the entry, which calls the first function of every
// object. Each function makes `calls` calls to functions chosen at random:
// anywhere in the project, or, with `layers` > 0, in the objects of the next
// of that many equal layers (the last layer calls nothing), which keeps the
// call graph as shallow as a program's usually is. Returns the object paths
// in link order, or none when GNU as failed; `relocations` gets their count.
std::vector<std::string> MakeProject(const fs::path& dir, int objects, int symbols, int calls,
                                     int dataRefs, int layers, long* relocations) {
  std::mt19937 random(12345);
  std::vector<std::string> files;
  std::vector<pid_t> running;
  bool ok = true;
  auto reap = [&] {
    for (pid_t p : running) {
      int status = 0;
      ::waitpid(p, &status, 0);
      ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    running.clear();
  };
  for (int o = 0; o < objects; ++o) {
    std::string s = (dir / ("m" + std::to_string(o) + ".s")).string();
    std::ofstream out(s);
    out << " .text\n";
    if (o == 0) {
      out << " .globl __start\n .type __start,@function\n__start:\n";
      for (int k = 0; k < objects; ++k) out << " bl f" << k << "_0\n";
      *relocations += objects;
      out << " blr\n .size __start,.-__start\n";
    }
    for (int k = 0; k < symbols; ++k) {
      out << " .globl f" << o << "_" << k << "\n .type f" << o << "_" << k << ",@function\nf" << o
          << "_" << k << ":\n";
      // Layer L holds the objects o with o * layers / objects == L; its
      // functions call into layer L + 1.
      const int layer = layers > 0 ? static_cast<int>(int64_t{o} * layers / objects) : 0;
      const bool leaf = layers > 0 && layer == layers - 1;
      const int first = layers > 0 ? FirstOfLayer(layer + 1, objects, layers) : 0;
      const int end = layers > 0 ? FirstOfLayer(layer + 2, objects, layers) : objects;
      for (int c = 0; c < calls && !leaf && end > first; ++c) {
        out << " bl f" << first + static_cast<int>(random() % static_cast<unsigned>(end - first))
            << "_" << random() % symbols << "\n";
        ++*relocations;
      }
      for (int r = 0; r < dataRefs; ++r) {
        const std::string word = "d" + std::to_string(o) + "_" + std::to_string(random() % symbols);
        out << " lis 3," << word << "@ha\n addi 3,3," << word << "@l\n";
        *relocations += 2;
      }
      out << " blr\n .size f" << o << "_" << k << ",.-f" << o << "_" << k << "\n";
    }
    if (dataRefs > 0) {
      out << " .data\n";
      for (int k = 0; k < symbols; ++k)
        out << " .globl d" << o << "_" << k << "\n .type d" << o << "_" << k << ",@object\nd" << o << "_"
            << k << ":\n .long " << k << "\n .size d" << o << "_" << k << ",4\n";
    }
    out.close();
    std::string obj = (dir / ("m" + std::to_string(o) + ".o")).string();
    files.push_back(obj);
    pid_t pid = Start({"/usr/bin/powerpc-linux-gnu-as", "-o", obj, s});
    if (pid < 0) ok = false;
    else running.push_back(pid);
    if (running.size() >= 8) reap();
  }
  reap();
  if (!ok) files.clear();
  return files;
}

// The processor time (user and system) this thread has taken so far.
double ThreadProcessorSeconds() {
  rusage use{};
  ::getrusage(RUSAGE_THREAD, &use);
  return static_cast<double>(use.ru_utime.tv_sec + use.ru_stime.tv_sec) +
         static_cast<double>(use.ru_utime.tv_usec + use.ru_stime.tv_usec) / 1e6;
}

// Writes `bytes` as the whole of `path` the least costly way that replaces
// an earlier file: the earlier one removed, a new one made and written in
// 1 MB pieces, closed, never waited for on the disk. Its time and processor
// time, or a time of -1 when it cannot be written.
Measure WriteLikeAMap(const std::string& bytes, const std::string& path) {
  Measure m;
  m.seconds = -1;
  const double cpu0 = ThreadProcessorSeconds();
  const auto t0 = std::chrono::steady_clock::now();
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return m;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) return m;
  constexpr size_t kPiece = size_t{1} << 20;
  bool ok = true;
  for (size_t at = 0; at < bytes.size() && ok;) {
    const ssize_t n = ::write(fd, bytes.data() + at, std::min(kPiece, bytes.size() - at));
    ok = n > 0;
    if (ok) at += static_cast<size_t>(n);
  }
  ok = ::close(fd) == 0 && ok;
  if (!ok) return m;
  m.status = 0;
  m.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  m.processorSeconds = ThreadProcessorSeconds() - cpu0;
  return m;
}

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  if (v.empty()) return 0;
  return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

// The quartiles of `v` (the medians of its lower and upper halves).
std::pair<double, double> Quartiles(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  const size_t half = v.size() / 2;
  return {Median({v.begin(), v.begin() + static_cast<std::ptrdiff_t>(half)}),
          Median({v.end() - static_cast<std::ptrdiff_t>(half), v.end()})};
}

// The map's cost in `rounds` rounds (see the top of the file): a link
// without the map, one with it and the write of its bytes, in an order that
// turns each round. False when a link or the write failed.
bool MeasureMapCost(const std::vector<std::string>& plain, const std::vector<std::string>& withMap,
                    const std::string& mapPath, const std::string& copyPath, int rounds) {
  std::ifstream in(mapPath, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The first timed write, as each link, replaces an earlier file.
  if (bytes.empty() || WriteLikeAMap(bytes, copyPath).status != 0) return false;
  std::vector<double> added, writes, ratios, addedCpu, writesCpu, ratiosCpu;
  for (int r = 0; r < rounds; ++r) {
    Measure without, with, write;
    for (int step = 0; step < 3; ++step) {
      switch ((step + r) % 3) {
        case 0: without = Run(plain); break;
        case 1: with = Run(withMap); break;
        default: write = WriteLikeAMap(bytes, copyPath);
      }
    }
    if (without.status != 0 || with.status != 0 || write.status != 0 || write.seconds <= 0) return false;
    added.push_back(with.seconds - without.seconds);
    writes.push_back(write.seconds);
    ratios.push_back(added.back() / write.seconds);
    addedCpu.push_back(with.processorSeconds - without.processorSeconds);
    writesCpu.push_back(write.processorSeconds);
    if (write.processorSeconds > 0) ratiosCpu.push_back(addedCpu.back() / write.processorSeconds);
  }
  ::unlink(copyPath.c_str());
  const auto [addedLow, addedHigh] = Quartiles(added);
  const auto [ratioLow, ratioHigh] = Quartiles(ratios);
  const auto [cpuLow, cpuHigh] = Quartiles(ratiosCpu);
  std::printf(
      "the map's cost, %d rounds of vxld, vxld --map and writing the map's %.0f MB, in turn "
      "(medians, quartiles in brackets):\n"
      "  the map adds %.3f s (%.3f-%.3f); writing its bytes takes %.3f s\n"
      "  map time / writing its bytes: %.2f (%.2f-%.2f)\n"
      "  in processor time (user and system, every thread): the map adds %.3f s, writing its "
      "bytes takes %.3f s",
      rounds, static_cast<double>(bytes.size()) / 1e6, Median(added), addedLow, addedHigh,
      Median(writes), Median(ratios), ratioLow, ratioHigh, Median(addedCpu), Median(writesCpu));
  // A small map's write can take less processor time than the clock
  // shows: no ratio then, rather than one of 0.
  if (ratiosCpu.empty())
    std::printf(": too little to measure a ratio\n");
  else
    std::printf(": %.2f (%.2f-%.2f)\n", Median(ratiosCpu), cpuLow, cpuHigh);
  return true;
}

int Usage(std::FILE* to = stderr) {
  std::fprintf(to,
               "usage: vxld_bench [--sizes N,N,...] [--map-sizes N,N,...] [--symbols N] "
               "[--calls N] [--data-refs N] [--layers N] [--runs N] [--map-runs N] "
               "[--vxld PATH]\n");
  return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxld_bench");
  std::vector<int> sizes{2000, 4000};
  std::vector<int> mapSizes{2000};
  int symbols = 50, calls = 4, dataRefs = 0, runs = 3, layers = 0, mapRuns = 15;
  fs::path self = fs::canonical("/proc/self/exe").parent_path();
  std::string vxld = (self / "vxld").string();
  if (vx::bench::AsksForHelp(argc, argv)) return Usage(stdout);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* v = argv[++i];
    if (a == "--sizes") sizes = ParseSizes(a, v);
    else if (a == "--map-sizes") mapSizes = ParseSizes(a, v);
    else if (a == "--symbols") symbols = vx::bench::Count(a, v);
    else if (a == "--calls") calls = vx::bench::Count(a, v);
    else if (a == "--data-refs") dataRefs = vx::bench::Count(a, v);
    else if (a == "--layers") layers = vx::bench::Count(a, v);
    else if (a == "--runs") runs = vx::bench::Count(a, v);
    else if (a == "--map-runs") mapRuns = vx::bench::Count(a, v);
    else if (a == "--vxld") vxld = fs::absolute(v).string();
    else return Usage();
  }
  if (sizes.empty() || std::any_of(sizes.begin(), sizes.end(), [](int n) { return n < 1; }) ||
      symbols < 1 || calls < 0 || dataRefs < 0 || runs < 1 || mapRuns < 1 || layers < 0)
    return Usage();

  const bool keep = std::getenv("VXLD_BENCH_KEEP") != nullptr;
  bool allOk = true;
  PrintHeading();
  for (int objects : sizes) {
    fs::path dir = fs::temp_directory_path() /
                   ("vxld-bench-" + std::to_string(::getpid()) + "-" + std::to_string(objects));
    fs::create_directories(dir);
    long relocations = 0;
    std::vector<std::string> files = MakeProject(dir, objects, symbols, calls, dataRefs, layers, &relocations);
    if (files.empty()) {
      std::fprintf(stderr, "GNU as failed on the project of %d objects\n", objects);
      fs::remove_all(dir);
      return 1;
    }
    // The project's files go to the disk before any link is timed: the
    // kernel writing out what GNU as has just made would otherwise fall on
    // the first runs, and on the first rounds of the map's cost.
    ::sync();
    auto out = [&](const char* name) { return (dir / name).string(); };
    double plainVxld = 0;
    for (bool map : {false, true}) {
      if (map && std::find(mapSizes.begin(), mapSizes.end(), objects) == mapSizes.end()) break;
      std::vector<Series> series(3);
      series[0].name = map ? "vxld --map" : "vxld";
      series[0].args = {vxld, "-o", out("ours.elf")};
      if (map) series[0].args.push_back("--map");
      series[1].name = map ? "GNU ld -Map" : "GNU ld";
      series[1].args = {"/usr/bin/powerpc-linux-gnu-ld", "-e", "__start", "-o", out("gnu.elf")};
      series[2].name = map ? "ld.lld -Map (1 thread)" : "ld.lld (1 thread)";
      series[2].args = {"/usr/bin/ld.lld", "--threads=1", "-e", "__start", "-o", out("lld.elf")};
      if (map) {
        series[1].args.insert(series[1].args.end(), {"-Map", out("gnu.map")});
        series[2].args.insert(series[2].args.end(), {"-Map", out("lld.map")});
      }
      for (Series& s : series) s.args.insert(s.args.end(), files.begin(), files.end());
      TakeTurns(series, runs);

      std::printf("-- %d objects, %d symbols, %ld relocations%s, %s (median of %d runs)\n",
                  objects, objects * symbols, relocations,
                  layers > 0 ? (", calls in " + std::to_string(layers) + " layers").c_str() : "",
                  map ? "with a map" : "no map", runs);
      PrintSeries(series);
      for (const Series& s : series) allOk = allOk && s.Ok();
      const Series& ours = series[0];
      std::error_code ec;
      if (!map) {
        plainVxld = ours.Median();
      } else if (plainVxld > 0) {
        std::printf("vxld --map / vxld: %.2f (vxld's map: %.0f MB)\n", ours.Median() / plainVxld,
                    static_cast<double>(fs::file_size(out("ours.MAP"), ec)) / 1e6);
        std::vector<std::string> plain = {vxld, "-o", out("ours.elf")};
        plain.insert(plain.end(), files.begin(), files.end());
        if (!MeasureMapCost(plain, ours.args, out("ours.MAP"), out("copy.MAP"), mapRuns)) {
          std::printf("the map's cost: a link or the write of the map's bytes failed\n");
          allOk = false;
        }
      }
      std::fflush(stdout);
    }
    if (keep)
      std::printf("kept: %s\n", dir.c_str());
    else
      fs::remove_all(dir);
  }
  PrintKey("vxld", "the peer's");
  return allOk ? 0 : 1;
}
