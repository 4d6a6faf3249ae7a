// Helpers for the host's tests: scratch folders and running programs.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace vx::testing {

// A fresh folder for one test, removed afterwards. Its name is new to the
// machine (mkdtemp): a name made from the process number may be one an
// earlier run left behind, whatever it holds, and a process that numbered
// the same is no owner of that.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix = "vxhost-test") {
    std::string pattern = (std::filesystem::temp_directory_path() / (prefix + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr)
      throw std::filesystem::filesystem_error("cannot make a scratch folder", pattern,
                                              std::error_code(errno, std::generic_category()));
    path_ = pattern;
    // mkdtemp makes it for its owner alone; tests run programs of the
    // build as other users too.
    std::filesystem::permissions(path_, std::filesystem::perms(0755));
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

// `text` as one word of a shell line, whatever it holds (blanks, quotes,
// `$`, a backquote, a backslash): in single quotes, each single quote
// within written as '\''. Every path or value a test puts into a script it
// writes goes through this, for a checkout or a scratch folder may be
// anywhere.
inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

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

// Starts a program with its arguments (no shell), the file actions (which
// it destroys) and the spawn flags (a process group of its own with
// POSIX_SPAWN_SETPGROUP, a session with POSIX_SPAWN_SETSID); answers its
// process id, -1 when it could not start.
inline pid_t Spawn(const std::vector<std::string>& args, posix_spawn_file_actions_t* actions, short flags) {
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  posix_spawnattr_setflags(&attr, flags);
  posix_spawnattr_setpgroup(&attr, 0);
  sigset_t all;
  sigfillset(&all);
  posix_spawnattr_setsigdefault(&attr, &all);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawn(&pid, argv[0], actions, &attr, argv.data(), environ) != 0) pid = -1;
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(actions);
  return pid;
}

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
    pid_ = Spawn(args, &actions, ownGroup ? POSIX_SPAWN_SETPGROUP : 0);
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
    {"Ctrl-\\ while the linker waits", SIGQUIT, true, "ld"},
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
    {{"Ctrl-\\ while the compiler's child waits to write the object", SIGQUIT, true, "cc"}, false},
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

// A program run at a pseudo-terminal as a user runs it under `script`: it
// leads a session whose controlling terminal is the pseudo-terminal, in
// its foreground. What it writes there is read as it comes, so that it
// never waits on a full terminal. With `tostop` the terminal has `stty
// tostop`: a process of the background that writes there is stopped.
class TerminalProgram {
 public:
  TerminalProgram(const std::vector<std::string>& args, bool tostop) {
    int slave = -1;
    if (::openpty(&master_, &slave, nullptr, nullptr, nullptr) != 0) return;
    termios modes{};
    ::tcgetattr(slave, &modes);
    if (tostop) modes.c_lflag |= TOSTOP;
    ::tcsetattr(slave, TCSANOW, &modes);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Opened by the leader of a new session, the terminal becomes its
    // controlling terminal.
    posix_spawn_file_actions_addopen(&actions, 0, ::ptsname(master_), O_RDWR, 0);
    posix_spawn_file_actions_adddup2(&actions, 0, 1);
    posix_spawn_file_actions_adddup2(&actions, 0, 2);
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    // A session at a terminal starts with every signal's default action, as
    // a login does, whatever the test's own runner ignores.
    pid_ = Spawn(args, &actions, POSIX_SPAWN_SETSID | POSIX_SPAWN_SETSIGDEF);
    ::close(slave);
    if (pid_ > 0) ended_ = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
  }
  ~TerminalProgram() {
    if (pid_ > 0) {
      ::kill(-pid_, SIGKILL);
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
    if (ended_ >= 0) ::close(ended_);
    if (master_ >= 0) ::close(master_);
  }
  TerminalProgram(const TerminalProgram&) = delete;
  TerminalProgram& operator=(const TerminalProgram&) = delete;

  bool Started() const { return pid_ > 0 && ended_ >= 0; }
  // What the program (and what it ran) wrote at the terminal so far.
  const std::string& Said() const { return said_; }
  // Types `text` at the terminal ("\x1c" is Ctrl-\, "\x03" Ctrl-C).
  void Type(const std::string& text) const {
    [[maybe_unused]] ssize_t n = ::write(master_, text.data(), text.size());
  }
  // Whether the terminal echoes what is typed.
  bool Echoes() const {
    termios modes{};
    return ::tcgetattr(master_, &modes) == 0 && (modes.c_lflag & ECHO) != 0;
  }
  // What a writer of the FIFO at `path` wrote before closing it; empty when
  // the program ended first or nothing came within `limitSeconds` (a
  // limit for a program that hangs, never a measure of a case).
  std::string ReadFifo(const std::string& path, int limitSeconds) {
    std::string text;
    const int fifo = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    for (bool done = fifo < 0; !done;) {
      pollfd watched[3] = {{fifo, POLLIN, 0}, {master_, POLLIN, 0}, {ended_, POLLIN, 0}};
      const int n = ::poll(watched, 3, limitSeconds * 1000);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      if (watched[1].revents != 0) Drain();
      // What was written before the program ended is read first: a program
      // quick to finish may have ended by the time this wakes.
      if (watched[0].revents != 0) {
        char bytes[256];
        const ssize_t got = ::read(fifo, bytes, sizeof bytes);
        if (got > 0) text.append(bytes, static_cast<size_t>(got));
        done = got == 0 || (got < 0 && errno != EAGAIN && errno != EINTR);  // the writer closed it
        continue;
      }
      if (watched[2].revents != 0) break;
    }
    if (fifo >= 0) ::close(fifo);
    return text;
  }
  // Reads the terminal until what the program wrote there holds `text`;
  // false when the program ended first or nothing came within
  // `limitSeconds` (a limit for a program that hangs).
  bool WaitToSay(const std::string& text, int limitSeconds) {
    while (said_.find(text) == std::string::npos) {
      pollfd watched[2] = {{master_, POLLIN, 0}, {ended_, POLLIN, 0}};
      const int n = ::poll(watched, 2, limitSeconds * 1000);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return false;
      if (watched[0].revents != 0 && Drain()) continue;
      if (watched[1].revents != 0) {
        while (Drain()) {
        }
        return said_.find(text) != std::string::npos;
      }
    }
    return true;
  }
  // Waits for the program to end, reading the terminal meanwhile, and
  // answers its wait status; -1 when it did not end within `limitSeconds`
  // (it hangs: its session is killed).
  int Wait(int limitSeconds) {
    for (;;) {
      pollfd watched[2] = {{master_, POLLIN, 0}, {ended_, POLLIN, 0}};
      const int n = ::poll(watched, 2, limitSeconds * 1000);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return -1;
      if (watched[0].revents != 0 && !Drain()) watched[0].fd = -1;
      if (watched[1].revents != 0) break;
    }
    int status = 0;
    ::waitpid(pid_, &status, 0);
    pid_ = -1;
    while (Drain()) {
    }
    return status;
  }

 private:
  // Reads what is waiting at the terminal; false when nothing is.
  bool Drain() {
    char bytes[512];
    pollfd ready{master_, POLLIN, 0};
    if (::poll(&ready, 1, 0) <= 0 || (ready.revents & POLLIN) == 0) return false;
    const ssize_t n = ::read(master_, bytes, sizeof bytes);
    if (n <= 0) return false;
    said_.append(bytes, static_cast<size_t>(n));
    return true;
  }

  int master_ = -1;
  int ended_ = -1;
  pid_t pid_ = -1;
  std::string said_;
};

// A build at a terminal whose tool (one that runs once in the build) meets
// the terminal: it does
// `before` (lines of a tool stand-in's script), says "ready" on a FIFO, the
// test types `typed`, and it does `after` before it writes its object.
// With `tostop` the terminal stops a background writer. The build ends by
// `signal`, or with status 0 when that is 0; `echoAfter` is whether the
// terminal echoes after it.
struct TerminalCase {
  const char* what;
  bool tostop;
  std::string before;
  std::string typed;
  std::string after;
  int signal;
  bool echoAfter;
};
inline const TerminalCase kTerminalCases[] = {
    {"a tool writes to the terminal under stty tostop", true, "err a line for the terminal\n", "", "", 0, true},
    {"a tool sets the terminal's modes", false, "run /bin/stty -echo\n", "", "", 0, false},
    {"a tool reads the terminal", true, "", "a typed line\n", "run /usr/bin/head -n 1\n", 0, true},
    {"Ctrl-\\ at the terminal while the tool waits", true, "", "\x1c", "hang\n", SIGQUIT, true},
    {"Ctrl-C at the terminal after the tool turned echo off", true, "run /bin/stty -echo\n", "\x03", "hang\n",
     SIGINT, true},
};

// The limit for a program at a terminal that hangs.
inline constexpr int kTerminalLimitSeconds = 60;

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
