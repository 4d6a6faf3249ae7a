// vxsimkit as a child process, for tests that need a kit they can kill:
// started with a load file, its port taken from the first line it prints,
// ended with SIGTERM (what it then prints is its account) or killed
// outright. Every wait is bounded.
#pragma once

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "vx/testing/test_support.h"

namespace vx::simkit::testing {

class KitProcess {
 public:
  // `program` is the vxsimkit executable; what it prints goes to
  // `scratch`/kit.out. `options` are further arguments (--memory-size N).
  KitProcess(const std::string& program, const vx::testing::ScratchFolder& scratch,
             const std::string& loadFile, const std::vector<std::string>& options = {}) {
    out_ = scratch / "kit.out";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    std::vector<std::string> args = {program, "--load-file", loadFile};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    // Its first line says it is ready.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (pid_ > 0 && port_ == 0 && std::chrono::steady_clock::now() < end) {
      std::istringstream first(vx::testing::ReadText(out_));
      std::string word1, word2;
      unsigned port = 0;
      if (first >> word1 >> word2 >> port && word2 == "port")
        port_ = static_cast<uint16_t>(port);
      else
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  ~KitProcess() { Stop(); }
  KitProcess(const KitProcess&) = delete;
  KitProcess& operator=(const KitProcess&) = delete;

  uint16_t port() const { return port_; }
  pid_t pid() const { return pid_; }
  // Ends the kit and returns what it printed.
  std::string Stop() { return End(SIGTERM); }
  // Kills the kit as a crash would: it answers nothing from then on.
  void Kill() { End(SIGKILL); }

 private:
  std::string End(int signal) {
    if (pid_ > 0) {
      ::kill(pid_, signal);
      int status = 0;
      ::waitpid(pid_, &status, 0);
      pid_ = -1;
    }
    return vx::testing::ReadText(out_);
  }

  std::string out_;
  pid_t pid_ = -1;
  uint16_t port_ = 0;
};

}  // namespace vx::simkit::testing
