// Helpers for the host's tests: scratch folders and running programs.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

extern char** environ;

namespace vx::testing {

// A fresh folder for one test, removed afterwards.
class ScratchFolder {
 public:
  ScratchFolder() {
    static int counter = 0;
    path_ = std::filesystem::temp_directory_path() /
            ("vxhost-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(path_);
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  void Write(const std::string& name, const std::string& contents) const {
    std::filesystem::create_directories((path_ / name).parent_path());
    std::ofstream(path_ / name, std::ios::binary) << contents;
  }

 private:
  std::filesystem::path path_;
};

inline std::string ReadText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

struct ProgramResult {
  int exitCode = -1;
  std::string out;
  std::string err;
  long peakKB = 0;  // the program's peak resident memory (wait4's ru_maxrss)
};

// A program started with its arguments (no shell), its standard output and
// error going to files of the scratch folder. With `ownGroup` it runs in a
// process group of its own, as a shell starts a job, for a test that
// signals it: its whole group, as a terminal's Ctrl-C does, or the program
// alone. One still running at the end is killed (with its group).
class StartedProgram {
 public:
  StartedProgram(const std::vector<std::string>& args, const std::filesystem::path& scratch, bool ownGroup = true)
      : ownGroup_(ownGroup) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, (scratch / "stdout.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, (scratch / "stderr.txt").c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawnattr_t attr;
    posix_spawnattr_init(&attr);
    if (ownGroup) {
      posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
      posix_spawnattr_setpgroup(&attr, 0);
    }
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (posix_spawn(&pid_, argv[0], &actions, &attr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawnattr_destroy(&attr);
    posix_spawn_file_actions_destroy(&actions);
  }
  ~StartedProgram() {
    if (pid_ <= 0) return;
    ::kill(ownGroup_ ? -pid_ : pid_, SIGKILL);
    Wait();
  }
  StartedProgram(const StartedProgram&) = delete;
  StartedProgram& operator=(const StartedProgram&) = delete;

  bool Started() const { return pid_ > 0; }
  // What a writer (this program, or one it started) wrote into the FIFO at
  // `path` before closing it: the event by which a tool stand-in says it
  // has got as far as a test needs. Empty when the program ended before
  // anyone wrote there, so that a test never waits for an event that can no
  // longer come.
  std::string ReadFifo(const std::string& path) const {
    std::string text;
    const int fifo = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
    while (fifo >= 0 && ended >= 0) {
      // A FIFO no writer has opened yet answers nothing to poll.
      pollfd watched[2] = {{fifo, POLLIN, 0}, {ended, POLLIN, 0}};
      if (::poll(watched, 2, -1) < 0) {
        if (errno == EINTR) continue;
        break;
      }
      if (watched[0].revents != 0) {
        char bytes[256];
        ssize_t n = ::read(fifo, bytes, sizeof bytes);
        if (n > 0) text.append(bytes, static_cast<size_t>(n));
        if (n == 0) break;  // the writer closed it
        continue;
      }
      if (watched[1].revents != 0) break;
    }
    if (ended >= 0) ::close(ended);
    if (fifo >= 0) ::close(fifo);
    return text;
  }
  void Signal(int number, bool toGroup) const { ::kill(toGroup && ownGroup_ ? -pid_ : pid_, number); }
  // Waits for it to end and answers its wait status.
  int Wait() {
    int status = 0;
    rusage usage{};
    while (::wait4(pid_, &status, 0, &usage) < 0 && errno == EINTR) {
    }
    peakKB_ = usage.ru_maxrss;
    pid_ = -1;
    return status;
  }
  // The ended program's peak resident memory (wait4's ru_maxrss).
  long PeakKB() const { return peakKB_; }

 private:
  pid_t pid_ = -1;
  bool ownGroup_;
  long peakKB_ = 0;
};

// Runs a program with its arguments (no shell) and collects its output.
inline ProgramResult RunProgram(const std::vector<std::string>& args,
                                const std::filesystem::path& scratch) {
  ProgramResult r;
  {
    StartedProgram program(args, scratch, false);
    if (program.Started()) {
      int status = program.Wait();
      r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      r.peakKB = program.PeakKB();
    }
  }
  r.out = ReadText((scratch / "stdout.txt").string());
  r.err = ReadText((scratch / "stderr.txt").string());
  return r;
}

// Waits for a writer of the FIFO at `path` (made with mkfifo) to write and
// close it, and answers what it wrote.
inline std::string ReadFifo(const std::string& path) { return ReadText(path); }

// A build stopped while a tool ("cc" or "ld") waits: by `signal` sent to
// the driver's whole process group, as a terminal's Ctrl-C sends it, or to
// the driver alone.
struct StopCase {
  const char* what;
  int signal;
  bool toGroup;
  std::string tool;
};
inline const StopCase kStopCases[] = {
    {"Ctrl-C while the compiler waits", SIGINT, true, "cc"},
    {"SIGTERM while the linker waits", SIGTERM, false, "ld"},
    {"SIGHUP while the compiler waits", SIGHUP, false, "cc"},
};

// The lines of a tool stand-in's script that say "ready" on `fifo` and
// then wait to be ended.
inline std::string SayReadyAndWait(const std::string& fifo) { return "write " + fifo + "\nready\n.\nhang\n"; }

// A build stopped while a child process of the tool (a compiler driver's
// assembler, the tool behind a wrapper) waits to write the tool's output
// late; `childIgnoresStops` makes the child one that SIGTERM does not end.
struct ToolTreeCase {
  StopCase stop;
  bool childIgnoresStops;
};
inline const ToolTreeCase kToolTreeCases[] = {
    {{"SIGTERM while the compiler's child waits to write the object", SIGTERM, false, "cc"}, false},
    {{"Ctrl-C while the linker's child, which ignores it, waits to write the program", SIGINT, true, "ld"}, true},
};

// The lines of a tool stand-in's script whose child process holds the FIFO
// `go`, says "ready" on the FIFO `ready`, waits for a line on `go` and then
// writes `output`.
inline std::string ChildWritesLate(const std::string& ready, const std::string& go, const std::string& output,
                                   bool ignoresStops) {
  return "fork\n" + std::string(ignoresStops ? "ignore-stops\n" : "") + "hold " + go + "\nwrite " + ready +
         "\nready\n.\nawait\nwrite " + output + "\nlate\n.\n";
}

// Whether a process still holds the FIFO `go` (made with mkfifo): a
// writer's open finds a reader there. The one found is sent its line, so
// that it goes on and ends.
inline bool StillHeld(const std::string& go) {
  int fd = ::open(go.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  [[maybe_unused]] ssize_t n = ::write(fd, "go\n", 3);
  ::close(fd);
  return true;
}

// Starts the driver in a process group of its own, waits until its tool
// says it is ready on `fifo`, stops the build as `stop` says and answers
// the driver's wait status (-1 when it could not start or said nothing).
inline int StopWhenReady(const std::vector<std::string>& args, const std::filesystem::path& scratch,
                         const std::string& fifo, const StopCase& stop) {
  StartedProgram driver(args, scratch);
  if (!driver.Started() || driver.ReadFifo(fifo) != "ready\n") return -1;
  driver.Signal(stop.signal, stop.toGroup);
  return driver.Wait();
}

// The dynamic symbols a shared library defines, sorted, as GNU nm lists
// them (markers the address sanitizer adds beside exported data left out).
inline std::vector<std::string> ExportedNames(const std::string& library,
                                              const std::filesystem::path& scratch) {
  ProgramResult r = RunProgram({"/usr/bin/nm", "-D", "--defined-only", library}, scratch);
  std::vector<std::string> names;
  if (r.exitCode != 0) return {"nm failed: " + r.err};
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    std::string name = line.substr(line.rfind(' ') + 1);
    if (!name.starts_with("__odr_asan")) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace vx::testing
