// Running a tool for a build step, as make runs a recipe: started with
// posix_spawn in the driver's own process group (the terminal's keys reach
// the driver, its tool and whoever started the driver alike), waited for
// while a stop signal or a user break is looked for, and on either ended
// with its whole process tree before the step's outputs are touched.
//
// The tree shares the driver's process group, so it cannot be signalled as
// a group without the driver's caller; it is found instead from /proc, as
// the tool and every process below it. For the run the driver is the
// reaper of its orphaned descendants (a process whose parent ended is
// handed to it, not to the system's first process), so that a process of
// the tree stays below it whatever ended above it.
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <optional>
#include <set>

#include "vx/tool_step.h"

extern char** environ;

namespace vx::tool_step {
namespace {

// The stop signal that arrived while a StopSignals scope is open (the first
// one), and whether the terminal sent it, to its whole foreground process
// group: the tool's too, when it runs in the driver's group.
volatile std::sig_atomic_t caught = 0;
volatile std::sig_atomic_t caughtFromTerminal = 0;
// The StopSignals scopes open (a driver's build is one).
int openScopes = 0;

void NoteStopSignal(int number, siginfo_t* info, void*) {
  if (caught != 0) return;
  caughtFromTerminal = info != nullptr && info->si_code == SI_KERNEL;
  caught = number;
}

sigset_t StopSignalSet() {
  sigset_t set;
  sigemptyset(&set);
  for (int number : kStopSignals) sigaddset(&set, number);
  return set;
}

// The wait for a started tool while a user break or a stop signal is looked
// for. The stop signals are held back but while it waits, so that one
// arriving between the look at `caught` and the wait still cuts the wait
// short. The tool's end wakes it at once through a descriptor of the
// process; where the system gives none, it waits in pauses of 5 ms. At its
// end a signal held back arrives.
class ToolWait {
 public:
  explicit ToolWait(pid_t pid) {
    sigemptyset(&held_);
    if (openScopes > 0) held_ = StopSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &held_, &open_);
    pidfd_ = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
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

// The terminal's modes when a tool of the driver's starts, put back when a
// signal ended the tool (a tool ended with echo off leaves it off) by a
// driver in the terminal's foreground; one in the background leaves the
// terminal to the job that has it.
class TerminalModes {
 public:
  TerminalModes() {
    fd_ = ::open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (fd_ >= 0 && (!Foreground() || ::tcgetattr(fd_, &modes_) != 0)) Close();
  }
  ~TerminalModes() { Close(); }
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;

  void Restore() const {
    if (fd_ < 0 || !Foreground()) return;
    sigset_t ttou;
    sigset_t was;
    sigemptyset(&ttou);
    sigaddset(&ttou, SIGTTOU);
    ::pthread_sigmask(SIG_BLOCK, &ttou, &was);
    ::tcsetattr(fd_, TCSADRAIN, &modes_);
    ::pthread_sigmask(SIG_SETMASK, &was, nullptr);
  }

 private:
  bool Foreground() const { return ::tcgetpgrp(fd_) == ::getpgrp(); }
  void Close() {
    if (fd_ >= 0) ::close(fd_);
    fd_ = -1;
  }

  int fd_ = -1;
  termios modes_{};
};

// Makes this process the reaper of its orphaned descendants for as long as
// it lives, and puts back what was before.
class Reaper {
 public:
  Reaper() {
    ::prctl(PR_GET_CHILD_SUBREAPER, &was_, 0, 0, 0);
    if (was_ == 0) ::prctl(PR_SET_CHILD_SUBREAPER, 1, 0, 0, 0);
  }
  ~Reaper() {
    if (was_ == 0) ::prctl(PR_SET_CHILD_SUBREAPER, 0, 0, 0, 0);
  }
  Reaper(const Reaper&) = delete;
  Reaper& operator=(const Reaper&) = delete;

 private:
  int was_ = 0;
};

// A process as /proc shows it.
struct Process {
  pid_t pid;
  pid_t parent;
  pid_t group;
  bool zombie;
};

// Every process the system shows.
std::vector<Process> AllProcesses() {
  std::vector<Process> all;
  DIR* proc = ::opendir("/proc");
  if (proc == nullptr) return all;
  while (const dirent* entry = ::readdir(proc)) {
    const char* name = entry->d_name;
    if (*name < '1' || *name > '9') continue;
    char path[300];
    std::snprintf(path, sizeof path, "/proc/%s/stat", name);
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) continue;
    char text[512];
    const ssize_t n = ::read(fd, text, sizeof text - 1);
    ::close(fd);
    if (n <= 0) continue;
    text[n] = 0;
    // "PID (NAME) STATE PARENT GROUP ...": the name may hold anything.
    const char* after = std::strrchr(text, ')');
    char state = 0;
    int parent = 0;
    int group = 0;
    if (after == nullptr || std::sscanf(after + 1, " %c %d %d", &state, &parent, &group) != 3) continue;
    all.push_back({static_cast<pid_t>(std::atoi(name)), parent, group, state == 'Z' || state == 'X'});
  }
  ::closedir(proc);
  return all;
}

// The children this process has now (as each of its threads lists them).
std::vector<pid_t> OwnChildren() {
  std::vector<pid_t> children;
  DIR* tasks = ::opendir("/proc/self/task");
  if (tasks == nullptr) return children;
  while (const dirent* entry = ::readdir(tasks)) {
    if (entry->d_name[0] == '.') continue;
    std::ifstream list(std::string("/proc/self/task/") + entry->d_name + "/children");
    for (pid_t child = 0; list >> child;) children.push_back(child);
  }
  ::closedir(tasks);
  return children;
}

// The tool's process tree: the tool and every process below it, with the
// orphans of the tree this process was handed (its children that are
// neither the tool nor among those it had before the tool started).
std::vector<Process> TreeOf(pid_t tool, const std::vector<pid_t>& earlier) {
  const std::vector<Process> all = AllProcesses();
  const pid_t self = ::getpid();
  std::vector<Process> tree;
  std::set<pid_t> members;
  for (const Process& p : all)
    if (p.pid == tool || (p.parent == self && std::find(earlier.begin(), earlier.end(), p.pid) == earlier.end())) {
      tree.push_back(p);
      members.insert(p.pid);
    }
  for (size_t k = 0; k < tree.size(); ++k)
    for (const Process& p : all)
      if (p.parent == tree[k].pid && members.insert(p.pid).second) tree.push_back(p);
  return tree;
}

// Ends the tool's process tree and waits until none of it is left: each
// process gets `signal` (but one of the driver's own group that had it from
// the terminal already, with `groupHadIt`) and SIGCONT, so that one stopped
// sees it; what is left after the grace gets SIGKILL. A process SIGKILL
// cannot end at once (one in an uninterruptible wait, one of another
// user's) is given up on after a second grace. The tool's wait status goes
// to `status` unless it was reaped before (`reaped`).
void EndTree(pid_t tool, const std::vector<pid_t>& earlier, int signal, bool groupHadIt, bool& reaped, int& status) {
  const pid_t self = ::getpid();
  const pid_t ownGroup = ::getpgrp();
  timespec start{};
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  auto past = [&](long long seconds) {
    timespec now{};
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    return (now.tv_sec - start.tv_sec) * 1'000'000'000LL + (now.tv_nsec - start.tv_nsec) >=
           seconds * (kStopGrace.tv_sec * 1'000'000'000LL + kStopGrace.tv_nsec);
  };
  std::set<pid_t> told;
  bool killed = false;
  // The end of a process of the tree is not always an event the driver
  // sees (a parent in the tree may reap its child itself), so the tree is
  // looked at after pauses of 2 ms.
  const timespec pause{0, 2'000'000};
  for (;;) {
    if (!reaped) {
      const pid_t r = ::waitpid(tool, &status, WNOHANG);
      reaped = r == tool || (r < 0 && errno == ECHILD);
    }
    bool left = false;
    for (const Process& p : TreeOf(tool, earlier)) {
      if (p.zombie) {
        // An orphan of the tree handed to this process is its to reap.
        if (p.parent == self && p.pid != tool) ::waitpid(p.pid, nullptr, WNOHANG);
        continue;
      }
      left = true;
      if (killed) {
        ::kill(p.pid, SIGKILL);
      } else if (told.insert(p.pid).second) {
        if (!groupHadIt || p.group != ownGroup) ::kill(p.pid, signal);
        ::kill(p.pid, SIGCONT);
      }
    }
    if (reaped && !left) return;
    if (past(2)) return;
    if (!killed && past(1)) {
      killed = true;
      continue;
    }
    ::nanosleep(&pause, nullptr);
  }
}

// The signal passed on to a tool's tree for stop signal `number`: the
// signals that end a tool as a user means it (a key, a hang-up, a plain
// kill) as they are, the others as SIGTERM.
int Passed(int number) {
  return number == SIGINT || number == SIGQUIT || number == SIGHUP || number == SIGTERM ? number : SIGTERM;
}

}  // namespace

StopSignals::StopSignals() {
  if (openScopes++ == 0) {
    caught = 0;
    caughtFromTerminal = 0;
  }
  for (size_t k = 0; k < std::size(kStopSignals); ++k) {
    struct sigaction& was = earlier_[k];
    ::sigaction(kStopSignals[k], nullptr, &was);
    if ((was.sa_flags & SA_SIGINFO) == 0 && was.sa_handler == SIG_IGN) continue;
    struct sigaction note {};
    note.sa_sigaction = NoteStopSignal;
    sigemptyset(&note.sa_mask);
    note.sa_flags = SA_SIGINFO;  // no SA_RESTART: a wait in progress returns at once
    ::sigaction(kStopSignals[k], &note, nullptr);
  }
}

StopSignals::~StopSignals() {
  for (size_t k = 0; k < std::size(kStopSignals); ++k) ::sigaction(kStopSignals[k], &earlier_[k], nullptr);
  // A signal noted in a build that ended is no stop of a later run.
  if (--openScopes == 0) caught = 0;
}

int StopSignals::Caught() { return caught; }

[[noreturn]] void EndBySignal(int number) {
  std::fflush(nullptr);
  const rlimit noCore{0, 0};
  ::setrlimit(RLIMIT_CORE, &noCore);
  ::signal(number, SIG_DFL);
  sigset_t only;
  sigemptyset(&only);
  sigaddset(&only, number);
  ::pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
  ::raise(number);
  ::_exit(128 + number);
}

int RunCatchingStops(const std::function<int()>& build) {
  int result = 0;
  int stop = 0;
  sigset_t was;
  {
    StopSignals scope;
    try {
      result = build();
    } catch (const StopRequested& requested) {
      stop = requested.signal;
    }
    // One arriving from here on is held back until the handlers the
    // process had are back, and then ends it as they say.
    const sigset_t held = StopSignalSet();
    ::pthread_sigmask(SIG_BLOCK, &held, &was);
    if (stop == 0) stop = StopSignals::Caught();
  }
  if (stop != 0) EndBySignal(stop);
  ::pthread_sigmask(SIG_SETMASK, &was, nullptr);
  return result;
}

ToolEnd RunTool(const Launch& launch) {
  ToolEnd end;
  auto stopped = [&end](int number) {
    end.kind = ToolEnd::kStopped;
    end.value = number;
    return end;
  };
  if (openScopes > 0 && caught != 0) return stopped(caught);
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
  // A run that ends its tool on a stop or a break looks for one.
  const bool watch = launch.breakRequested || openScopes > 0;
  std::optional<Reaper> reaper;
  std::optional<TerminalModes> terminal;
  std::vector<pid_t> earlier;
  if (watch) {
    reaper.emplace();
    terminal.emplace();
    earlier = OwnChildren();
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (capture >= 0) posix_spawn_file_actions_adddup2(&actions, capture, STDOUT_FILENO);
  if (launch.passFd >= 0) {
    posix_spawn_file_actions_adddup2(&actions, launch.passFd, launch.passAs);
    posix_spawn_file_actions_addclosefrom_np(&actions, launch.passAs + 1);
  }
  if (!launch.folder.empty()) posix_spawn_file_actions_addchdir_np(&actions, launch.folder.c_str());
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
  int started = launch.searchPath ? posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environment)
                                  : posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environment);
  posix_spawn_file_actions_destroy(&actions);
  if (capture >= 0) ::close(capture);
  if (started != 0) {
    end.reason = StartFailureReason(launch.argv[0], started);
    return end;
  }
  int status = 0;
  if (!watch) {
    while (::waitpid(pid, &status, 0) < 0)
      if (errno != EINTR) {
        end.kind = ToolEnd::kLost;
        end.reason = std::strerror(errno);
        ::kill(pid, SIGKILL);
        return end;
      }
  } else {
    bool reaped = false;
    bool broken = false;
    {
      ToolWait waiting(pid);
      // The user break is asked about every 100 ms: after each pause of a
      // wait the tool's end cuts short, or after every 20th of 5 ms.
      const int pausesPerLook = waiting.Exact() ? 1 : 20;
      const timespec pause = waiting.Exact() ? timespec{0, 100'000'000} : timespec{0, 5'000'000};
      for (int pauses = 0; caught == 0; ++pauses) {
        const pid_t r = ::waitpid(pid, &status, WNOHANG);
        if (r == pid) {
          reaped = true;
          break;
        }
        if (r < 0 && errno != EINTR) {
          end.kind = ToolEnd::kLost;
          end.reason = std::strerror(errno);
          break;
        }
        if (launch.breakRequested && pauses > 0 && pauses % pausesPerLook == 0 && launch.breakRequested()) {
          broken = true;
          break;
        }
        waiting.Pause(launch.breakRequested || !waiting.Exact() ? &pause : nullptr);
      }
    }
    // Here a stop signal held back during the wait has arrived: one that
    // came as the tool ended (a tool that caught the terminal's Ctrl-C and
    // exited with a status) stops the build all the same, and what the
    // tool wrote is not trusted.
    const int stop = caught;
    if (stop != 0 || broken || end.kind == ToolEnd::kLost) {
      const int signal = stop != 0 ? Passed(stop) : SIGTERM;
      EndTree(pid, earlier, signal, stop != 0 && caughtFromTerminal != 0, reaped, status);
      terminal->Restore();
      if (end.kind == ToolEnd::kLost) return end;
      if (stop != 0) return stopped(stop);
      end.kind = ToolEnd::kBroken;
      return end;
    }
    if (WIFSIGNALED(status)) terminal->Restore();
    // A tool that failed may have left processes of its own running (a
    // child it did not wait for, one that ignores the signals that end a
    // build): what is left of its tree is ended and waited for as on a
    // stop, so that nothing it started writes an output after the step
    // has removed it, where the next build would take it for good. A tool
    // that succeeded keeps what it started (a compile server, say).
    const bool failed = !WIFEXITED(status) || WEXITSTATUS(status) != 0;
    if (failed && reaped) {
      int ended = 0;
      EndTree(pid, earlier, SIGTERM, false, reaped, ended);
    }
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
