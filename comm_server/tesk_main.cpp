// Tesk: the communication preference server, run headless. It loads the
// preference managers beside it, listens on the port of its settings file
// (6600 when it names none) at 127.0.0.1 only, prints its tray tip and notes on standard output, and shuts down
// cleanly on SIGINT, SIGTERM or SIGHUP (its terminal gone): every client
// connection is closed, every kit disconnected, every plug-in released.
//
// Its heap is held to two arenas (and the server gives its free pages back
// as clients leave), so that its memory returns to about its starting size
// when a crowd of clients has gone.
//
// One copy runs at a time: the first holds a lock on "TESK.lock" in the
// instance folder ($TESK_INSTANCE_DIR, else $XDG_RUNTIME_DIR, else /tmp),
// which also names its process. A second copy starts no server: it writes
// its quit flag (1 when its one parameter is "QUIT") into the first byte of
// the 1024-byte file "TeskAppWndClass" there, signals the first copy with
// SIGUSR1 and exits; the first copy reads the byte and, when it is not 0,
// shuts down as on SIGTERM. QUIT with no copy running ends at once, saying
// so; an instance folder that does not exist is named, and nothing starts.
#include <fcntl.h>
#include <malloc.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <string>

#include "tesk_app.h"
#include "tesk_settings.h"
#include "tesk_ui.h"
#include "vx/output_file.h"
#include "vx/program_files.h"

namespace {

constexpr const char* kUsage = "usage: Tesk [QUIT]\n";

std::string ProgramFolder() {
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return ".";
  return self.parent_path().string();
}

// Notes come from every session's threads at once: each goes out whole, as
// one line, under one lock, so that two never run into each other.
void Say(const std::string& line) {
  static std::mutex lock;
  std::lock_guard hold(lock);
  std::cout << line + "\n" << std::flush;
}

// The folder of the single-copy lock, and the variable that named it (none
// for /tmp).
struct Place {
  std::string folder;
  const char* variable = nullptr;
};

Place InstancePlace() {
  for (const char* name : {"TESK_INSTANCE_DIR", "XDG_RUNTIME_DIR"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != 0) return {value, name};
  }
  return {"/tmp"};
}

std::string InstanceFolder() { return InstancePlace().folder; }

// Why the instance folder cannot hold the lock, or empty when it can.
std::string InstanceFolderProblem() {
  const Place place = InstancePlace();
  struct stat st {};
  std::string why;
  if (::stat(place.folder.c_str(), &st) != 0) why = std::strerror(errno);
  else if (!S_ISDIR(st.st_mode)) why = std::strerror(ENOTDIR);
  if (why.empty()) return {};
  return "the instance folder '" + place.folder + "'" +
         (place.variable != nullptr ? std::string(" (") + place.variable + ")" : std::string()) +
         ", where the single-copy lock lives: " + why;
}

// The process id a lock file names, or 0.
pid_t Holder(int fd) {
  char text[32] = {};
  ssize_t n = ::pread(fd, text, sizeof text - 1, 0);
  return n > 0 ? static_cast<pid_t>(std::atoi(text)) : 0;
}

// Whether a copy runs (holds the instance lock), and its process; makes no
// lock file where there is none.
bool CopyRuns(pid_t* holder) {
  int fd = ::open((InstanceFolder() + "/TESK.lock").c_str(), O_RDWR | O_CLOEXEC);
  if (fd < 0) return false;
  const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
  if (held) *holder = Holder(fd);
  ::close(fd);  // releases the lock if this process took it
  return held;
}

// The hand-over file: 1024 bytes, the quit flag first.
std::string HandOverFile() { return InstanceFolder() + "/TeskAppWndClass"; }

// Holds the instance lock for the life of the process; -1 when another
// copy holds it.
int TakeInstanceLock(pid_t* holder) {
  std::string path = InstanceFolder() + "/TESK.lock";
  int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return -2;  // no folder to lock in: run without the rule
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    *holder = Holder(fd);
    ::close(fd);
    return -1;
  }
  std::string pid = std::to_string(::getpid()) + "\n";
  if (::ftruncate(fd, 0) != 0 || ::pwrite(fd, pid.data(), pid.size(), 0) < 0) {
    // The lock holds all the same; a second copy then finds no process to tell.
  }
  return fd;
}

bool WriteQuitFlag(bool quit) {
  int fd = ::open(HandOverFile().c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (fd < 0) return false;
  char block[1024] = {};
  block[0] = quit ? 1 : 0;
  bool ok = ::pwrite(fd, block, sizeof block, 0) == static_cast<ssize_t>(sizeof block);
  ::close(fd);
  return ok;
}

bool ReadQuitFlag() {
  int fd = ::open(HandOverFile().c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  char flag = 0;
  bool quit = ::pread(fd, &flag, 1, 0) == 1 && flag != 0;
  ::close(fd);
  return quit;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("Tesk");
  // Every client has threads of its own, and the C library gives each
  // thread that allocates while others do a heap arena of its own, which it
  // keeps when the thread ends: after a crowd of clients the server would
  // hold their arenas' memory for good. Two arenas serve as fast, and what
  // the clients used goes back when they have gone. Set before any thread
  // starts.
  mallopt(M_ARENA_MAX, 2);
  // Every thread the server starts inherits this mask, so the signals reach
  // only the sigwait below and the shutdown runs on this thread.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // A server started from a terminal that closes stops as on SIGTERM, not
  // at once with its kits left connected.
  sigaddset(&stopSignals, SIGHUP);
  sigaddset(&stopSignals, SIGUSR1);
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  // The one word the server takes is QUIT; anything else is a mistake that
  // must not start a server.
  if (argc == 2 && vx::files::AsksForHelp(argv[1])) {
    std::cout << kUsage;
    return 0;
  }
  for (int i = 1; i < argc; ++i) {
    if (i == 1 && std::strcmp(argv[i], "QUIT") == 0) continue;
    std::cerr << "Tesk: unknown argument '" << argv[i] << "'\n" << kUsage;
    return 2;
  }
  const bool quit = argc == 2;
  // Where the single-copy lock lives is checked before anything runs: a
  // folder that is not there would let copies run side by side unseen.
  if (std::string why = InstanceFolderProblem(); !why.empty()) {
    std::cerr << "Tesk: " << why << "\n";
    return 2;
  }
  pid_t first = 0;
  // QUIT asks a running copy to end; it never starts a server of its own.
  if (quit && !CopyRuns(&first)) {
    Say("Tesk: no copy runs; nothing to quit");
    return 0;
  }
  if (TakeInstanceLock(&first) == -1) {
    if (first > 0 && WriteQuitFlag(quit)) ::kill(first, SIGUSR1);
    Say(std::string("Tesk: already running") + (quit ? "; asked it to quit" : ""));
    return 0;
  }
  if (quit) {  // the running copy ended in the meantime
    Say("Tesk: no copy runs; nothing to quit");
    return 0;
  }

  std::string folder = ProgramFolder();
  std::string settings = (std::filesystem::path(folder) / vx::tesk::kSettingsFileName).string();
  {
    vx::tesk::TeskApplication app(folder, [](const std::string& note) { Say(note); });
    app.ScanPrefMgrPlugins();

    // The tray's model without an icon: the same menu, settings and
    // listener set-up; the menu is printed so a user sees what it offers.
    vx::tesk::TeskUi ui(app, settings, [](const std::string& note) { Say(note); });
    ui.Start();
    std::string menu = "Tesk menu:";
    for (const vx::tesk::TrayMenuEntry& entry : ui.TrayMenu()) {
      menu += entry.separator ? std::string(" |") : " [" + entry.caption + "]";
    }
    Say(menu);

    if (!ui.ServerActive()) {
      // Without a window nothing can choose another port: a server that
      // cannot listen has nothing to do, and ends with a failure after the
      // note that says why.
      return 1;
    }
    int signal = 0;
    while (sigwait(&stopSignals, &signal) == 0 && signal == SIGUSR1 && !ReadQuitFlag()) {
    }
    if (signal == SIGUSR1) {
      Say("Tesk: shutting down as a second copy asked");
    } else {
      Say(std::string("Tesk: shutting down on ") +
          (signal == SIGINT ? "SIGINT" : signal == SIGHUP ? "SIGHUP" : "SIGTERM"));
    }
  }
  Say("Tesk: stopped");
  return 0;
}
