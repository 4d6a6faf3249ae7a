// vxdisasm_bench: words per second of the disassembler against GNU objdump
// on the same random words, in one run.
//
//   vxdisasm_bench [WORDS] [OBJDUMP]
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "bench_process.h"
#include "vx/disasm/ppc_disasm.h"

// Makes one buffer of seeded random words and gives it to both sides: the in-process decoder reads
// it from memory, objdump from a temporary file holding the same bytes. The decoder is timed
// first, then the whole objdump child process, and the two times are turned into rates and a
// ratio. The exit status carries the verdict: 0 when the decoder took less time, 1 when it did not
// or objdump failed, 2 for a bad word count.
extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

// Runs objdump on the file with its output thrown away; -1 when it cannot run.
int RunObjdump(const std::string& objdump, const std::string& file) {
  // -z makes objdump print runs of zeros it would otherwise skip, and -EB matches the byte order
  // main writes.
  std::vector<std::string> args = {objdump,          "-D",  "-z", "-b",    "binary", "-m",
                                   "powerpc:common", "-EB", "-M", "gekko", file};
  std::vector<char*> argv;
  // These pointers reach into the strings of args, which must stay unchanged until the spawn.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  pid_t pid = 0;
  // If the spawn fails, status stays -1, whose low seven bits are not zero, so WIFEXITED is false
  // and -1 is returned. A child ended by a signal gives -1 too.
  int status = -1;
  // posix_spawn does not search PATH, so objdump must be given as a path.
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
    ::waitpid(pid, &status, 0);
  posix_spawn_file_actions_destroy(&actions);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxdisasm_bench");
  using namespace vx::disasm;
  constexpr const char* kUsage = "usage: vxdisasm_bench [WORDS [OBJDUMP]]\n";
  if (vx::bench::AsksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  const int given = argc > 1 ? vx::bench::Count("WORDS", argv[1]) : 2000000;
  if (given < 1) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  const std::size_t count = static_cast<std::size_t>(given);
  std::string objdump = argc > 2 ? argv[2] : "/usr/bin/powerpc-linux-gnu-objdump";

  std::mt19937 random(20261214);
  std::vector<std::uint8_t> bytes(count * 4);
  for (std::size_t i = 0; i < count; ++i) {
    std::uint32_t w = random();
    // Most significant byte first: 0x38600001 is stored as 38 60 00 01.
    for (int b = 0; b < 4; ++b) bytes[4 * i + b] = static_cast<std::uint8_t>(w >> (24 - 8 * b));
  }
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("vxdisasm-bench-" + std::to_string(::getpid()) + ".bin");
  // The temporary stream closes at the end of this statement, so the bytes are flushed before
  // objdump opens the file.
  std::ofstream(file, std::ios::binary)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));

  // Ours: every word into the three texts, as the dump's code listing asks
  // (Gekko mask, "0x" numbers), with a checksum so the work is not optimised out.
  char mnemonic[kTextSize], operands[kTextSize], comment[kTextSize];
  std::uint64_t checksum = 0;
  auto start = Clock::now();
  for (std::size_t i = 0; i < count; ++i) {
    const std::uint8_t* p = bytes.data() + 4 * i;
    std::uint32_t length;
    // The second argument added to p gives 4 * i, so word 3 yields 12 wherever the buffer lies.
    DisassemblyStatus s =
        DisassembleWord(p, static_cast<std::intptr_t>(4 * i) - reinterpret_cast<std::intptr_t>(p),
                        processor::kGekko | kOptionCStyleNumbers, mnemonic, operands, comment,
                        static_cast<std::intptr_t>(i), &length, nullptr);
    checksum +=
        s + static_cast<unsigned char>(mnemonic[0]) + static_cast<unsigned char>(operands[0]);
  }
  double ours = Seconds(Clock::now() - start);

  // This time also covers process start, file reading and text output, which the loop above does
  // not have.
  start = Clock::now();
  int exitCode = RunObjdump(objdump, file.string());
  double theirs = Seconds(Clock::now() - start);
  std::filesystem::remove(file);

  std::printf("words:   %zu random (seed 20261214), Gekko\n", count);
  std::printf("vxdisasm: %.3f s, %.0f words/s (checksum %llu)\n", ours, count / ours,
              static_cast<unsigned long long>(checksum));
  if (exitCode != 0) {
    std::printf("objdump:  %s did not run (exit %d)\n", objdump.c_str(), exitCode);
    return 1;
  }
  std::printf("objdump:  %.3f s, %.0f words/s\n", theirs, count / theirs);
  std::printf("ratio:    %.1fx %s\n", ours > 0 ? theirs / ours : 0.0,
              ours < theirs ? "faster" : "SLOWER");
  // A tie counts as slower and exits 1.
  return ours < theirs ? 0 : 1;
}
