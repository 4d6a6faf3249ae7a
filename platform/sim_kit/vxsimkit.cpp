// vxsimkit: the simulated TDEV kit as a program, for the tests of the
// communication server and anyone who wants a kit to talk to.
//
//   vxsimkit [--port N] [--load-file PATH] [--memory-size BYTES]
//
// Listens on 127.0.0.1 (port N, or one the system picks), prints
// "vxsimkit port N" on standard output once it is ready, and runs until
// SIGINT or SIGTERM; then it prints what its program did and every message
// it refused, and ends. A load file whose segments ask for more than the
// kit's memory (48 MB unless --memory-size says otherwise) is refused
// whole, which is among what it prints then.
#include <signal.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <optional>
#include <string>

#include "sim_kit.h"
#include "vx/numbers.h"
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"

namespace {

constexpr const char* kUsage = "usage: vxsimkit [--port N] [--load-file PATH] [--memory-size BYTES]\n";

// Port 0 lets the system pick one.
constexpr vx::numbers::Option kPortOption{"--port", {0, 65535}, "a UDP port"};
constexpr vx::numbers::Option kMemorySizeOption{
    "--memory-size", {1, 0xFFFF'FFFF, vx::numbers::Notation::kDecimalOrHex}, "a size in bytes"};

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxsimkit");
  vx::simkit::SimKitOptions options;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (vx::files::AsksForHelp(a)) {
      std::cout << kUsage;
      return 0;
    }
    std::string why;
    if (a == "--port" && i + 1 < argc) {
      std::optional<std::uint64_t> port = vx::numbers::ReadOption(kPortOption, argv[++i], &why);
      if (!port) {
        std::cerr << "vxsimkit: " << why << "\n";
        return 2;
      }
      options.port = static_cast<uint16_t>(*port);
    } else if (a == "--load-file" && i + 1 < argc) {
      options.loadFile = argv[++i];
      if (options.loadFile.empty()) {
        std::cerr << "vxsimkit: " << vx::options::EmptyValueRefusal(a, "file") << "\n";
        return 2;
      }
      // The kit reads the file and removes it at each reset: a folder or a
      // device there is no load file.
      struct stat st {};
      if (::stat(options.loadFile.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        std::cerr << "vxsimkit: " << a << " " << options.loadFile << ": "
                  << (S_ISDIR(st.st_mode) ? std::strerror(EISDIR) : "not a regular file") << "\n";
        return 2;
      }
    } else if (a == "--memory-size" && i + 1 < argc) {
      std::optional<std::uint64_t> size = vx::numbers::ReadOption(kMemorySizeOption, argv[++i], &why);
      if (!size) {
        std::cerr << "vxsimkit: " << why << "\n";
        return 2;
      }
      options.memorySize = static_cast<uint32_t>(*size);
    } else if (a == "--port" || a == "--load-file" || a == "--memory-size") {
      std::cerr << "vxsimkit: " << a << " needs a value\n" << kUsage;
      return 2;
    } else {
      std::cerr << "vxsimkit: unknown argument " << (a.empty() ? "''" : a) << "\n" << kUsage;
      return 2;
    }
  }
  // The signals are taken by sigwait below, never by a handler, so every
  // thread the kit starts must have them blocked.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGINT);
  sigaddset(&signals, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
  try {
    vx::simkit::SimKit kit(options);
    std::cout << "vxsimkit port " << kit.port() << std::endl;
    // Whoever started the kit learns its port from this line alone.
    if (!std::cout) {
      std::cerr << "vxsimkit: cannot write 'standard output': " << vx::files::CloseStandardOutput() << "\n";
      return 1;
    }
    int signal = 0;
    sigwait(&signals, &signal);
    for (const std::string& line : kit.Log()) std::cout << line << "\n";
    for (const std::string& line : kit.Problems()) std::cout << "problem: " << line << "\n";
    std::cout.flush();
  } catch (const std::exception& e) {
    std::cerr << "vxsimkit: " << e.what() << "\n";
    return 1;
  }
  return 0;
}
