// One rule for a build step that runs a tool, written once for every build
// driver (the Visual Studio driver, the SlickEdit driver and the IDE's
// command-line adapters):
//   - before the tool runs, the outputs it is about to make are removed; a
//     symbolic link in an output's place is removed itself, never the file
//     it points at, so no tool writes through it; a device or a FIFO given
//     as an output is no file of the build's and is never removed: the tool
//     writes into it;
//   - afterwards an output that is missing or empty fails the step, naming
//     the tool and the file;
//   - a failed step (the tool's error, a non-zero status, a signal, a user
//     break, or any later failure of the step) removes what it wrote, as
//     make's .DELETE_ON_ERROR does, so that no later build takes it for good;
//   - a tool that cannot start, ends with a status or is ended by a signal
//     is named with its path and how it ended ("ended with status 139",
//     "ended by signal 11 (SIGSEGV)");
//   - a driver that catches the signals that stop a build (every signal
//     that would end it: the terminal's Ctrl-C and Ctrl-\, SIGTERM, SIGHUP,
//     SIGPIPE, ...) ends the running tool when one arrives, removes the
//     step's outputs as for any failed step, and ends by that signal
//     itself, so that whoever started it sees how it ended and the next
//     build does the step again;
//   - a tool is a process tree (a compiler driver and its assembler, a
//     wrapper and the tool behind it): a runner that ends its tool on a
//     stop or a break starts each tool in a process group of its own, and
//     a stop or a break ends the whole group, SIGTERM
//     first and SIGKILL after a grace, and waits until no process of the
//     group is left before the step's outputs are touched, so that nothing
//     the tool started writes an output after the step was undone;
//   - a tool in a group of its own meets the terminal as a shell's job
//     does: a driver in the terminal's foreground gives it the foreground
//     for its run and takes it back after, so that a tool that writes to
//     the terminal under `stty tostop`, sets its modes or reads it runs on
//     as under make; the terminal's Ctrl-C or Ctrl-\ then reaches the tool,
//     and a tool it ends stops the build as if it had reached the driver;
//     a tool stopped by the terminal (Ctrl-Z, or a driver in the
//     background) stops the driver with it, and both go on together.
// The files a step writes for the tool itself (a response file, the file
// that captures the tool's standard output) are made fresh in the same way,
// and one that cannot be made is named, never blamed on the tool.
//
// Tools start with posix_spawn and an argument list, never through a shell.
// Nothing here prints: problems come back as texts for the driver's sink.
#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

extern char** environ;

namespace vx::tool_step {

// How a tool run ended.
struct ToolEnd {
  enum Kind {
    kNotStarted,   // the program could not be started (`reason`)
    kFileProblem,  // a file of the step could not be made (`reason` names it)
    kExited,       // it exited with status `value`
    kSignalled,    // signal `value` ended it
    kBroken,       // the user broke the run; the tool was ended
    kStopped,      // stop signal `value` reached the driver; the tool was ended
    kLost,         // it could not be waited for (`reason`)
  } kind = kNotStarted;
  int value = 0;
  std::string reason;

  bool Succeeded() const { return kind == kExited && value == 0; }
};

// "SIGSEGV" for 11.
inline std::string SignalName(int number) {
  const char* abbreviation = sigabbrev_np(number);
  return abbreviation != nullptr ? std::string("SIG") + abbreviation : "an unknown signal";
}

// How the tool ended, to follow its name: "ended with status 2", "ended by
// signal 11 (SIGSEGV)", "cannot be started: No such file or directory".
inline std::string DescribeEnd(const ToolEnd& end) {
  switch (end.kind) {
    case ToolEnd::kExited: return "ended with status " + std::to_string(end.value);
    case ToolEnd::kSignalled:
      return "ended by signal " + std::to_string(end.value) + " (" + SignalName(end.value) + ")";
    case ToolEnd::kBroken: return "was stopped by a user break";
    case ToolEnd::kStopped:
      return "was stopped by signal " + std::to_string(end.value) + " (" + SignalName(end.value) + ")";
    case ToolEnd::kLost: return "could not be waited for: " + end.reason;
    case ToolEnd::kFileProblem:
    case ToolEnd::kNotStarted: break;
  }
  return "cannot be started: " + end.reason;
}

// The sentence for a tool run that did not succeed: the tool's path and how
// it ended, or, when a file of the step could not be made, that file.
inline std::string DescribeFailure(std::string_view tool, const ToolEnd& end) {
  if (end.kind == ToolEnd::kFileProblem) return end.reason;
  return std::string(tool) + " " + DescribeEnd(end);
}

// The program a start through PATH takes for `name`, as posix_spawnp and
// a shell find it: the first executable file of that name in a folder of
// PATH (an empty entry is the current folder; without PATH, /bin and
// /usr/bin). A name with a slash is taken as it is, and so is one found
// nowhere. It names a tool with its path in a message.
inline std::string FindOnPath(const std::string& name) {
  if (name.empty() || name.find('/') != std::string::npos) return name;
  const char* variable = std::getenv("PATH");
  const std::string folders = variable != nullptr ? variable : "/bin:/usr/bin";
  for (size_t start = 0; start <= folders.size();) {
    size_t end = folders.find(':', start);
    if (end == std::string::npos) end = folders.size();
    const std::string folder = folders.substr(start, end - start);
    const std::string candidate = (folder.empty() ? "." : folder) + "/" + name;
    struct stat st {};
    if (::stat(candidate.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(candidate.c_str(), X_OK) == 0)
      return candidate;
    start = end + 1;
  }
  return name;
}

// The system's reason a program cannot be started. A script whose
// interpreter is missing fails as if the script itself were missing, so the
// interpreter is named.
inline std::string StartFailureReason(const std::string& program, int error) {
  std::string reason = std::strerror(error);
  if (error != ENOENT) return reason;
  std::ifstream in(program, std::ios::binary);
  std::string first;
  if (in && std::getline(in, first) && first.starts_with("#!")) {
    size_t start = first.find_first_not_of(" \t", 2);
    size_t end = start == std::string::npos ? start : first.find_first_of(" \t\r", start);
    if (start != std::string::npos)
      reason += " (its interpreter " + first.substr(start, end == std::string::npos ? end : end - start) +
                " cannot be found)";
  }
  return reason;
}

// Whether a path can stand between the double quotes of a response file, a
// command file or a batch line without changing what the line says: none
// of them has a way to write a double quote, a line end or a NUL inside.
inline constexpr std::string_view kUnquotable("\"\r\n\0", 4);
inline bool Quotable(std::string_view path) {
  return path.find_first_of(kUnquotable) == std::string_view::npos;
}

// The leading part of a path that is not Quotable, up to the end of the
// folder or file name that holds its first double quote or line break (the
// whole path when that is its last name; empty for a Quotable path). A
// report that shows paths below its own folder relative to it still shows
// where the fault is.
inline std::string_view UnquotablePart(std::string_view path) {
  const size_t bad = path.find_first_of(kUnquotable);
  if (bad == std::string_view::npos) return {};
  const size_t end = path.find_first_of("/\\", bad);
  return path.substr(0, end);
}

// The refusal of a path that is not Quotable, naming it.
inline std::string UnquotableReason(std::string_view path) {
  return "the path " + std::string(path) +
         " holds a double quote or a line break, which the tools' response files cannot carry";
}

// What a step may remove in an output's place: a regular file or a
// symbolic link. A device or a FIFO named as an output (/dev/null, a pipe
// a user reads from) is written into and never removed.
inline bool Removable(const struct stat& st) { return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode); }

// Clears the place of a file the step is about to make: a file or a
// symbolic link there is removed (the link, never what it points at); a
// device or a FIFO stays for the tool to write into. Answers why the place
// cannot be cleared ("Is a directory"), empty when it is clear.
inline std::string ClearPlace(const std::string& path) {
  if (path.empty()) return {};
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return errno == ENOENT ? std::string() : std::strerror(errno);
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (!Removable(st)) return {};
  if (::unlink(path.c_str()) != 0 && errno != ENOENT) return std::strerror(errno);
  return {};
}

// Makes a file of the step afresh (never through a link, never into what
// stands there): answers its descriptor, or -1 with the reason in `why`.
inline int CreateFresh(const std::string& path, std::string& why) {
  why = ClearPlace(path);
  if (!why.empty()) return -1;
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) why = std::strerror(errno);
  return fd;
}

// Writes a file the step makes for the tool (a response or command file)
// afresh: answers "" or the system's reason it cannot be written.
inline std::string WriteFresh(const std::string& path, std::string_view text) {
  std::string why;
  int fd = CreateFresh(path, why);
  for (size_t done = 0; fd >= 0 && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      why = std::strerror(n < 0 ? errno : EIO);
      break;
    }
    done += static_cast<size_t>(n);
  }
  if (fd >= 0 && ::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  // Part of a file must never pass for the whole.
  if (fd >= 0 && !why.empty()) ::unlink(path.c_str());
  return why;
}

// The same, answering what is wrong naming the file: "cannot write the
// response file PATH: Is a directory".
inline std::string WriteStepFile(const std::string& path, std::string_view text,
                                 std::string_view what = "response file") {
  std::string why = WriteFresh(path, text);
  return why.empty() ? why : "cannot write the " + std::string(what) + " " + path + ": " + why;
}

// What is wrong with an output after its tool answered success: "" when a
// file with content stands there.
inline std::string OutputProblem(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return "did not write " + path;
  if (S_ISDIR(st.st_mode)) return "wrote a folder in the place of " + path;
  // What went into a device or a FIFO cannot be looked at again.
  if (S_ISREG(st.st_mode) && st.st_size == 0) return "wrote an empty " + path;
  return {};
}

// Removes what a failed step's tool wrote at `path` (a link it made
// included), never a folder, a device or a FIFO.
inline void RemoveOutput(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) == 0 && Removable(st)) ::unlink(path.c_str());
}

// The outputs of one tool run under the rule. Cleared before the tool
// runs; checked when it answered success; removed unless the step keeps
// them, so that a step that fails anywhere, or is left by an exception,
// leaves nothing a later build could take for its result.
class StepOutputs {
 public:
  StepOutputs() = default;
  explicit StepOutputs(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  ~StepOutputs() {
    if (!kept_) Discard();
  }
  StepOutputs(const StepOutputs&) = delete;
  StepOutputs& operator=(const StepOutputs&) = delete;

  void Add(std::string path) {
    if (!path.empty()) paths_.push_back(std::move(path));
  }
  const std::vector<std::string>& Paths() const { return paths_; }

  // Removes what stands in the outputs' places: "" when all are clear, else
  // "cannot remove the earlier PATH: REASON" for the first that is not.
  std::string Clear() {
    kept_ = false;
    for (const std::string& path : paths_)
      if (std::string why = ClearPlace(path); !why.empty()) {
        // A place that cannot be cleared was never this step's to remove.
        cleared_ = false;
        return "cannot remove the earlier " + path + ": " + why;
      }
    cleared_ = true;
    return {};
  }
  // After the tool answered success: "" when every output was written,
  // else "TOOL reported no error but did not write PATH" (or "... wrote an
  // empty PATH").
  std::string Check(std::string_view tool) const {
    for (const std::string& path : paths_)
      if (std::string problem = OutputProblem(path); !problem.empty())
        return std::string(tool) + " reported no error but " + problem;
    return {};
  }
  // The step succeeded: its outputs stay.
  void Keep() { kept_ = true; }
  // The step failed: what the tool wrote goes (links it made included;
  // never a folder).
  void Discard() {
    if (!cleared_) return;
    for (const std::string& path : paths_) RemoveOutput(path);
  }

 private:
  std::vector<std::string> paths_;
  bool kept_ = true;  // nothing to remove until the outputs were cleared
  bool cleared_ = false;
};

// The signals that stop a build: every signal another process or the
// terminal sends that would end the driver (the faults of the driver's own
// code aside, and the timers of a profiler). A driver catches them with
// CatchStopSignals; from then on a tool run that such a signal reaches
// ends its tool and answers kStopped, and one asked for after it answers
// kStopped without starting. The driver's runner throws StopRequested on
// that answer, so that the step's outputs go as for any failed step, and
// the driver's main ends by the signal with EndBySignal. A write to a
// closed pipe then fails instead of ending the driver at once, and the
// step in progress is undone as for any other stop.
inline constexpr int kStopSignals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,  SIGPIPE, SIGALRM,
                                       SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGPWR};
// The signals a terminal sends its foreground group: a tool that had the
// terminal and was ended by one of them stops the build (a shell's job
// ended by the user's key ends the rest of the job too).
inline constexpr int kTerminalStopSignals[] = {SIGINT, SIGQUIT, SIGHUP};
// The stop signal that arrived, 0 while none has.
inline volatile std::sig_atomic_t stopSignal = 0;
inline bool stopSignalsCaught = false;

struct StopRequested {
  int signal;
};

inline void NoteStopSignal(int number) { stopSignal = number; }

inline void CatchStopSignals() {
  for (int number : kStopSignals) {
    struct sigaction was {};
    // A signal ignored when the driver started (nohup, a shell's
    // background job) stays ignored, as a shell leaves it.
    if (::sigaction(number, nullptr, &was) == 0 && was.sa_handler == SIG_IGN) continue;
    struct sigaction note {};
    note.sa_handler = NoteStopSignal;
    sigemptyset(&note.sa_mask);
    note.sa_flags = 0;  // no SA_RESTART: a wait in progress returns at once
    ::sigaction(number, &note, nullptr);
  }
  stopSignalsCaught = true;
}

// Ends this process by signal `number` with its default action (as it
// would have ended had the signal not been caught, or as the tool it ran
// ended); what it printed is written first. A signal whose default action
// does not end a process ends it with status 128 + `number`. A stop is no
// fault of the driver's: Ctrl-\ leaves no core file.
[[noreturn]] inline void EndBySignal(int number) {
  std::fflush(nullptr);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  ::signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  ::sigprocmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(number);
  ::_exit(128 + number);
}

// A handler that does nothing, so that a child's change of state (a tool
// stopped by the terminal) cuts a wait short.
inline void NoteChildChange(int) {}

// The wait for a started tool while a user break or a stop signal is looked
// for. The stop signals a driver catches are held back but while it waits,
// so that one arriving between the look at stopSignal and the wait still
// cuts the wait short; so is SIGCHLD, by which a tool that the terminal
// stopped is seen at once. The tool's end wakes it at once through a
// descriptor of the process; where the system gives none, it waits in
// pauses of 5 ms.
class ToolWait {
 public:
  explicit ToolWait(pid_t pid) {
    sigemptyset(&held_);
    if (stopSignalsCaught)
      for (int number : kStopSignals) sigaddset(&held_, number);
    sigaddset(&held_, SIGCHLD);
    // SIGCHLD is ignored by default, which would leave a wait it cannot
    // wake; a handler of the driver's own stays.
    struct sigaction was {};
    if (::sigaction(SIGCHLD, nullptr, &was) == 0 && was.sa_handler == SIG_DFL &&
        (was.sa_flags & SA_SIGINFO) == 0) {
      struct sigaction note {};
      note.sa_handler = NoteChildChange;
      sigemptyset(&note.sa_mask);
      note.sa_flags = SA_RESTART;
      ::sigaction(SIGCHLD, &note, nullptr);
    }
    ::pthread_sigmask(SIG_BLOCK, &held_, &open_);
#ifdef SYS_pidfd_open
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    (void)pid;
#endif
  }
  ~ToolWait() {
    if (pidfd_ >= 0) ::close(pidfd_);
    ::pthread_sigmask(SIG_SETMASK, &open_, nullptr);
  }
  ToolWait(const ToolWait&) = delete;
  ToolWait& operator=(const ToolWait&) = delete;

  // Whether the tool's end ends a pause.
  bool Exact() const { return pidfd_ >= 0; }
  // Waits for the tool's end (when Exact), a stop signal, or `limit` (null:
  // none, only when Exact).
  void Pause(const timespec* limit) const {
    if (pidfd_ >= 0) {
      pollfd ended{pidfd_, POLLIN, 0};
      ::ppoll(&ended, 1, limit, &open_);
    } else {
      ::pselect(0, nullptr, nullptr, nullptr, limit, &open_);
    }
  }

 private:
  sigset_t held_;
  sigset_t open_;
  int pidfd_ = -1;
};

// A tool run: the program and its arguments (each one argv entry), and the
// file that captures its standard output, if any.
struct Launch {
  std::vector<std::string> argv;
  std::string captureFile;
  // A program named without a folder is looked up through PATH.
  bool searchPath = false;
  // A descriptor the program gets as `passAs` (every other descriptor of
  // ours above it is closed), or -1.
  int passFd = -1;
  int passAs = -1;
  // The folder the program starts in; empty: the driver's own.
  std::string folder;
  // Settings "NAME=VALUE" the program's environment has besides the
  // driver's own (one given here replaces the driver's of that name).
  std::vector<std::string> environment;
  // Asked about every 100 ms while the tool runs; true ends the tool's
  // process group and the run answers kBroken.
  std::function<bool()> breakRequested;
};

// How long a stopped tool's process group has, after SIGTERM, to end of
// itself (a compiler removing its temporary files) before SIGKILL ends it.
inline constexpr timespec kStopGrace{2, 0};

// Ends the process group the tool `leader` leads: SIGTERM to every process
// of it, SIGKILL to what is left after the grace, then waits until no
// process of the group is left. The driver is made a reaper of its orphaned
// descendants before the tool starts (MakeReaper), so that a process of the
// group whose parent ended is the driver's to wait for, and a finished one
// never lingers as a zombie that would keep the group alive. Answers the
// leader's wait status.
inline int EndToolGroup(pid_t leader) {
  int leaderStatus = 0;
  bool leaderReaped = false;
  // Reaps what has ended; answers whether no process of the group is left.
  auto gone = [&] {
    for (;;) {
      int status = 0;
      pid_t r = ::waitpid(-leader, &status, WNOHANG);
      if (r <= 0) break;
      if (r == leader) {
        leaderStatus = status;
        leaderReaped = true;
      }
    }
    if (!leaderReaped) {
      // The leader is the driver's own child whatever group it is in (one
      // the system reaped itself cannot be waited for).
      int status = 0;
      pid_t r = ::waitpid(leader, &status, WNOHANG);
      if (r == leader) leaderStatus = status;
      leaderReaped = r == leader || (r < 0 && errno == ECHILD);
    }
    return leaderReaped && ::kill(-leader, 0) != 0 && errno == ESRCH;
  };
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  auto past = [&](const timespec& limit) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1'000'000'000LL + (now.tv_nsec - start.tv_nsec) >=
           limit.tv_sec * 1'000'000'000LL + limit.tv_nsec;
  };
  ::kill(-leader, SIGTERM);
  // A process stopped by the terminal's job control must run to see it.
  ::kill(-leader, SIGCONT);
  bool killed = false;
  // The end of a process of the group is not always an event the driver
  // sees (a parent in the group may reap its child itself), so the group
  // is looked at after pauses of 2 ms.
  const timespec pause{0, 2'000'000};
  // A process SIGKILL cannot end at once (one in an uninterruptible wait,
  // one of another user's) is given up on after a second grace.
  const timespec giveUp{2 * kStopGrace.tv_sec, 0};
  while (!gone() && !past(giveUp)) {
    if (!killed && past(kStopGrace)) {
      ::kill(-leader, SIGKILL);
      killed = true;
    }
    ::nanosleep(&pause, nullptr);
  }
  return leaderStatus;
}

// The driver's controlling terminal, lent to a tool that leads a process
// group of its own as a shell lends it to a job: the tool gets the
// terminal's foreground for its run (given in the child before the tool
// starts, so that not even its first write finds it in the background),
// and the driver takes it back after. The driver is in the background of
// the terminal while it takes it back, so SIGTTOU is held back for that.
// A driver with no terminal, or one in the background, lends nothing.
class TerminalLoan {
 public:
  TerminalLoan() {
    fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ >= 0 && ::tcgetattr(fd_, &modes_) != 0) Close();
  }
  ~TerminalLoan() {
    TakeBack(false);
    Close();
  }
  TerminalLoan(const TerminalLoan&) = delete;
  TerminalLoan& operator=(const TerminalLoan&) = delete;

  // Whether the driver's process group is the terminal's foreground.
  bool Foreground() const { return fd_ >= 0 && ::tcgetpgrp(fd_) == ::getpgrp(); }
  // Has the tool about to start with `actions` take the foreground, when
  // the driver has it; answers whether it will.
  bool Lend(posix_spawn_file_actions_t& actions) {
    lent_ = Foreground() && posix_spawn_file_actions_addtcsetpgrp_np(&actions, fd_) == 0;
    return lent_;
  }
  bool Lent() const { return lent_; }
  // Takes the foreground back; with `restoreModes`, the modes the terminal
  // had before the tool ran too (a tool ended by a signal leaves them as
  // it had set them, echo off, say).
  void TakeBack(bool restoreModes) {
    if (!lent_) return;
    lent_ = false;
    sigset_t ttou;
    sigset_t was;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    ::pthread_sigmask(SIG_BLOCK, &ttou, &was);
    ::tcsetpgrp(fd_, ::getpgrp());
    if (restoreModes) ::tcsetattr(fd_, TCSADRAIN, &modes_);
    ::pthread_sigmask(SIG_SETMASK, &was, nullptr);
  }
  // The tool `group` leads was stopped by `number` (Ctrl-Z, or a read or
  // write of the terminal it has not been given): the driver stops with it,
  // as the whole of a shell's job stops, when a shell controls it; once it
  // goes on (or at once, under no shell's control), the tool goes on too,
  // in the foreground when the driver has it. Answers false when the tool
  // stopped for a terminal nobody can give it.
  bool FollowStop(pid_t group, int number) {
    TakeBack(false);
    if (JobControlled(number)) ::raise(number);
    else if (!Foreground() && number != SIGTSTP) return false;
    if (Foreground()) lent_ = ::tcsetpgrp(fd_, group) == 0;
    ::kill(-group, SIGCONT);
    return true;
  }

 private:
  // Whether a stop by `number` stops the driver, to go on when a shell
  // continues it: the driver's parent is a shell of its session in another
  // process group (the system ignores such a stop in a group without one)
  // and the signal's default action stands.
  static bool JobControlled(int number) {
    const pid_t parent = ::getppid();
    struct sigaction was {};
    return ::getsid(parent) == ::getsid(0) && ::getpgid(parent) != ::getpgrp() &&
           ::sigaction(number, nullptr, &was) == 0 && was.sa_handler == SIG_DFL;
  }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int fd_ = -1;
  termios modes_{};
  bool lent_ = false;
};

// Whether `number` is one of the signals in `list`.
template <size_t N>
inline bool Among(const int (&list)[N], int number) {
  for (int member : list)
    if (member == number) return true;
  return false;
}

// Makes this process the reaper of its orphaned descendants (see
// EndToolGroup). Where the system has no such thing, a process of a
// stopped tool's group whose parent ended is reaped by the system's first
// process instead.
inline void MakeReaper() {
#ifdef PR_SET_CHILD_SUBREAPER
  ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
#endif
}

// Starts the tool, waits for it and answers how it ended.
inline ToolEnd RunTool(const Launch& launch) {
  ToolEnd end;
  if (stopSignal != 0) {
    end.kind = ToolEnd::kStopped;
    end.value = stopSignal;
    return end;
  }
  if (launch.argv.empty() || launch.argv[0].empty()) {
    end.reason = "no program is named";
    return end;
  }
  int capture = -1;
  if (!launch.captureFile.empty()) {
    std::string why;
    capture = CreateFresh(launch.captureFile, why);
    if (capture < 0) {
      end.kind = ToolEnd::kFileProblem;
      end.reason = "cannot write the capture file " + launch.captureFile + ": " + why;
      return end;
    }
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // A runner that ends its tool on a stop or a break (it watches for one)
  // starts the tool leading a process group of its own, so that the end
  // reaches whatever the tool started. A runner that watches for neither
  // leaves the tool in its own group, where the signals that end the
  // runner reach the tool too, and so does the terminal.
  const bool watch = launch.breakRequested || stopSignalsCaught;
  // The tool's group gets the terminal's foreground for its run, as a
  // shell's job does; the terminal's Ctrl-C and Ctrl-\ then reach the
  // tool, which stops the build when they end it.
  std::optional<TerminalLoan> terminal;
  if (watch) terminal.emplace();
  if (terminal) terminal->Lend(actions);
  if (capture >= 0) posix_spawn_file_actions_adddup2(&actions, capture, STDOUT_FILENO);
  if (launch.passFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, launch.passFd, launch.passAs);
    posix_spawn_file_actions_addclosefrom_np(&actions, launch.passAs + 1);
  }
  if (!launch.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
  posix_spawnattr_t attr;
  posix_spawnattr_init(&attr);
  if (watch) {
    posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETPGROUP);
    posix_spawnattr_setpgroup(&attr, 0);
    MakeReaper();
  }
  std::vector<std::string> copy = launch.argv;
  std::vector<char*> argv;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  std::vector<std::string> settings;
  std::vector<char*> env;
  char** environment = environ;
  if (!launch.environment.empty()) {
    auto named = [](std::string_view setting) { return setting.substr(0, setting.find('=') + 1); };
    for (char** e = environ; *e != nullptr; ++e) {
      bool replaced = false;
      for (const std::string& given : launch.environment) replaced = replaced || named(given) == named(*e);
      if (!replaced) env.push_back(*e);
    }
    settings = launch.environment;
    for (std::string& given : settings) env.push_back(given.data());
    env.push_back(nullptr);
    environment = env.data();
  }
  pid_t pid = 0;
  int started = launch.searchPath ? posix_spawnp(&pid, argv[0], &actions, &attr, argv.data(), environment)
                                  : posix_spawn(&pid, argv[0], &actions, &attr, argv.data(), environment);
  posix_spawnattr_destroy(&attr);
  posix_spawn_file_actions_destroy(&actions);
  if (capture >= 0) ::close(capture);
  if (started != 0) {
    end.reason = StartFailureReason(launch.argv[0], started);
    return end;
  }
  // Ends the tool's whole process group, waits for all of it and takes the
  // terminal back with the modes the tool may have left.
  int status = 0;
  auto endTool = [&](ToolEnd::Kind kind, int value) {
    status = EndToolGroup(pid);
    if (terminal) terminal->TakeBack(true);
    end.kind = kind;
    end.value = value;
    return end;
  };
  // A user break and a stop signal are looked for while the tool runs.
  std::optional<ToolWait> waiting;
  if (watch) waiting.emplace(pid);
  // The user break is asked about every 100 ms: after each pause of a wait
  // the tool's end cuts short, or after every 20th of 5 ms.
  const int pausesPerLook = waiting && waiting->Exact() ? 1 : 20;
  const timespec pause = waiting && waiting->Exact() ? timespec{0, 100'000'000} : timespec{0, 5'000'000};
  for (int pauses = 0;; ++pauses) {
    if (stopSignal != 0) return endTool(ToolEnd::kStopped, stopSignal);
    pid_t r = ::waitpid(pid, &status, watch ? WNOHANG | WUNTRACED : 0);
    if (r == pid && WIFSTOPPED(status)) {
      const int number = WSTOPSIG(status);
      // One stopped by SIGSTOP waits for whoever stopped it.
      if (number == SIGTSTP || number == SIGTTIN || number == SIGTTOU)
        if (!terminal->FollowStop(pid, number)) {
          endTool(ToolEnd::kLost, 0);
          end.reason = "it was stopped by signal " + std::to_string(number) + " (" + SignalName(number) +
                       ") for a terminal the build cannot give it";
          return end;
        }
      continue;
    }
    if (r == pid) break;
    if (r < 0 && errno != EINTR) {
      end.kind = ToolEnd::kLost;
      end.reason = std::strerror(errno);
      if (watch) EndToolGroup(pid);
      else ::kill(pid, SIGKILL);
      return end;
    }
    if (r != 0 || !watch) continue;
    if (launch.breakRequested && pauses > 0 && pauses % pausesPerLook == 0 && launch.breakRequested())
      return endTool(ToolEnd::kBroken, 0);
    waiting->Pause(launch.breakRequested || !waiting->Exact() ? &pause : nullptr);
  }
  // A tool that the terminal's Ctrl-C or Ctrl-\ ended while it had the
  // terminal stops the build as if the key had reached the driver: what
  // the tool started is ended too.
  if (terminal && terminal->Lent() && WIFSIGNALED(status) && Among(kTerminalStopSignals, WTERMSIG(status)) &&
      stopSignal == 0 && stopSignalsCaught)
    stopSignal = WTERMSIG(status);
  if (stopSignal != 0 && watch) return endTool(ToolEnd::kStopped, stopSignal);
  if (terminal) terminal->TakeBack(WIFSIGNALED(status));
  // A tool that ended as the signal came is a stopped step too: what it
  // wrote is not trusted.
  if (stopSignal != 0) {
    end.kind = ToolEnd::kStopped;
    end.value = stopSignal;
    return end;
  }
  if (WIFSIGNALED(status)) {
    end.kind = ToolEnd::kSignalled;
    end.value = WTERMSIG(status);
  } else {
    end.kind = ToolEnd::kExited;
    end.value = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  return end;
}

}  // namespace vx::tool_step
