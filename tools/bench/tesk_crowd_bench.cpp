// vxteskcrowd_bench: Tesk's memory after crowds of idle clients. It starts
// the Tesk the build made (or the one named) in a scratch folder on a free
// port, lets crowds of clients connect at once, take the greeting and
// leave, and after each crowd waits until the server is back to its
// threads at rest, then prints its resident memory, threads and open
// descriptors beside those at the start and at the crowd's height.
//
//   vxteskcrowd_bench [--clients N] [--crowds N] [--tesk PATH]
//
// Defaults: 5 crowds of 1,000 clients. It exits 1 when Tesk cannot be
// started or does not come back to rest.
#include <arpa/inet.h>
#include <netinet/in.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "bench_process.h"
#include "vx/output_file.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

struct Rest {
  long residentKB = 0;
  long threads = 0;
  long descriptors = 0;
};

Rest Look(pid_t pid) {
  Rest r;
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) r.residentKB = std::atol(line.c_str() + 6);
    if (line.rfind("Threads:", 0) == 0) r.threads = std::atol(line.c_str() + 8);
  }
  std::error_code e;
  for (auto it = fs::directory_iterator("/proc/" + std::to_string(pid) + "/fd", e);
       it != fs::directory_iterator(); ++it)
    ++r.descriptors;
  return r;
}

void Print(const char* what, const Rest& r) {
  std::printf("%-16s %8ld KB %6ld threads %6ld descriptors\n", what, r.residentKB, r.threads, r.descriptors);
  std::fflush(stdout);
}

// A client that connects and takes the greeting's first bytes; -1 when the
// server does not take it.
int Greeted(uint16_t port) {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in to{};
  to.sin_family = AF_INET;
  to.sin_port = htons(port);
  to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  char hello[8];
  if (fd < 0 || ::connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) != 0 ||
      ::recv(fd, hello, sizeof hello, MSG_WAITALL) != static_cast<ssize_t>(sizeof hello)) {
    if (fd >= 0) ::close(fd);
    return -1;
  }
  return fd;
}

uint16_t FreePort() {
  int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof a;
  uint16_t port = 0;
  if (::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) == 0 &&
      ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) == 0)
    port = ntohs(a.sin_port);
  ::close(fd);
  return port;
}

// Waits (at most a minute) until the server's threads are back to `threads`.
bool BackToRest(pid_t pid, long threads) {
  for (int k = 0; k < 6000; ++k) {
    if (Look(pid).threads <= threads) return true;
    std::this_thread::sleep_for(10ms);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxteskcrowd_bench");
  if (vx::bench::AsksForHelp(argc, argv)) {
    std::printf("usage: vxteskcrowd_bench [--clients N] [--crowds N] [--tesk PATH]\n");
    return 0;
  }
  int clients = 1000;
  int crowds = 5;
  std::string tesk = TESK_PROGRAM;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string option = argv[i];
    if (option == "--clients") clients = vx::bench::Count(option, argv[i + 1]);
    else if (option == "--crowds") crowds = vx::bench::Count(option, argv[i + 1]);
    else if (option == "--tesk") tesk = argv[i + 1];
    else {
      std::fprintf(stderr, "vxteskcrowd_bench: unknown option %s\n", argv[i]);
      return 2;
    }
  }
  if (clients < 1 || crowds < 1 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: vxteskcrowd_bench [--clients N] [--crowds N] [--tesk PATH]\n");
    return 2;
  }
  // Every client is a descriptor here and one in the server.
  rlimit files{};
  ::getrlimit(RLIMIT_NOFILE, &files);
  files.rlim_cur = files.rlim_max;
  ::setrlimit(RLIMIT_NOFILE, &files);

  const fs::path folder = fs::temp_directory_path() / ("vxteskcrowd-" + std::to_string(::getpid()));
  fs::create_directories(folder);
  fs::copy_file(tesk, folder / "Tesk", fs::copy_options::overwrite_existing);
  const uint16_t port = FreePort();
  std::ofstream(folder / "SrvrPrefs.txt") << "[Server_Settings]\r\nport=" << port << "\r\n";
  ::setenv("TESK_INSTANCE_DIR", folder.c_str(), 1);
  pid_t pid = vx::bench::Start({(folder / "Tesk").string()});
  int status = 1;
  if (pid > 0) {
    int first = -1;
    for (int k = 0; k < 1000 && first < 0; ++k) {
      first = Greeted(port);
      if (first < 0) std::this_thread::sleep_for(10ms);
    }
    if (first >= 0) {
      ::close(first);
      const long atRest = 2;  // the main thread and the one that accepts
      status = BackToRest(pid, atRest) ? 0 : 1;
      Print("start", Look(pid));
      for (int crowd = 1; crowd <= crowds && status == 0; ++crowd) {
        std::vector<int> fds;
        for (int c = 0; c < clients; ++c)
          if (int fd = Greeted(port); fd >= 0) fds.push_back(fd);
        if (fds.size() != static_cast<size_t>(clients)) status = 1;
        Rest height = Look(pid);
        for (int fd : fds) ::close(fd);
        if (!BackToRest(pid, atRest)) status = 1;
        std::string what = "crowd " + std::to_string(crowd);
        Print((what + " height").c_str(), height);
        Print((what + " after").c_str(), Look(pid));
      }
    }
    ::kill(pid, SIGTERM);
    ::waitpid(pid, nullptr, 0);
  }
  std::error_code e;
  fs::remove_all(folder, e);
  if (status != 0) std::fprintf(stderr, "vxteskcrowd_bench: the server did not serve every client or come back to rest\n");
  return status;
}
