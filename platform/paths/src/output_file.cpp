#include "vx/output_file.h"

#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>

namespace vx::files {

namespace {

// The new files not yet complete, kept where a signal handler can reach
// them without allocating: a fixed table of names. A slot is free (0),
// being filled (1) or holds a name the handler may remove (2).
constexpr size_t kSlots = 32;
struct Slot {
  std::atomic<int> state{0};
  char path[PATH_MAX];
};
std::array<Slot, kSlots> g_partial;

int Register(const std::string& path) {
  if (path.size() >= PATH_MAX) return -1;
  for (size_t i = 0; i < kSlots; ++i) {
    Slot& s = g_partial[i];
    int expected = 0;
    if (!s.state.compare_exchange_strong(expected, 1)) continue;
    std::memcpy(s.path, path.c_str(), path.size() + 1);
    s.state.store(2);
    return static_cast<int>(i);
  }
  return -1;
}

void Unregister(int slot) {
  if (slot >= 0) g_partial[static_cast<size_t>(slot)].state.store(0);
}

mode_t Umask() {
  static const mode_t mask = [] {
    mode_t m = ::umask(0);
    ::umask(m);
    return m;
  }();
  return mask;
}

// The descriptor number a name of a held stream stands for, or -1.
int HeldStream(const std::string& path) {
  if (path == "/dev/stdout") return STDOUT_FILENO;
  if (path == "/dev/stderr") return STDERR_FILENO;
  for (const char* prefix : {"/dev/fd/", "/proc/self/fd/"}) {
    std::string_view p(prefix);
    if (path.size() > p.size() && path.starts_with(p)) {
      int n = 0;
      for (char c : path.substr(p.size())) {
        if (c < '0' || c > '9' || n > 100000) return -1;
        n = n * 10 + (c - '0');
      }
      return n;
    }
  }
  return -1;
}

std::string Folder(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Base(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

bool WrittenInPlace(const std::string& path) {
  if (HeldStream(path) >= 0) return true;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

OutputFile::~OutputFile() { Abandon(); }

OutputFile::OutputFile(OutputFile&& other) noexcept { *this = std::move(other); }

OutputFile& OutputFile::operator=(OutputFile&& other) noexcept {
  if (this != &other) {
    Abandon();
    path_ = std::move(other.path_);
    target_ = std::move(other.target_);
    writing_ = std::move(other.writing_);
    problem_ = std::move(other.problem_);
    error_ = other.error_;
    fd_ = other.fd_;
    slot_ = other.slot_;
    inPlace_ = other.inPlace_;
    other.fd_ = -1;
    other.slot_ = -1;
  }
  return *this;
}

void OutputFile::Reset() {
  fd_ = -1;
  slot_ = -1;
  inPlace_ = false;
}

void OutputFile::Fail(int error) {
  if (!problem_.empty()) return;
  error_ = error;
  problem_ = std::strerror(error);
}

bool OutputFile::Open(const std::string& path, mode_t mode) {
  Abandon();
  path_ = path;
  problem_.clear();
  error_ = 0;
  if (path.empty()) {
    Fail(ENOENT);
    return false;
  }
  if (int held = HeldStream(path); held >= 0) {
    fd_ = ::fcntl(held, F_DUPFD_CLOEXEC, 0);
    if (fd_ < 0) {
      Fail(errno);
      return false;
    }
    inPlace_ = true;
    target_ = writing_ = path;
    return true;
  }
  struct stat st {};
  target_ = path;
  mode_t permissions = mode & ~Umask() & 07777;
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) {
      Fail(EISDIR);
      return false;
    }
    if (!S_ISREG(st.st_mode)) {
      // A device or a FIFO is the user's own: written into, never replaced.
      fd_ = ::open(path.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
      if (fd_ < 0) {
        Fail(errno);
        return false;
      }
      inPlace_ = true;
      writing_ = path;
      return true;
    }
    // A symbolic link to a regular file: the file it reaches is replaced,
    // the link stays.
    struct stat link {};
    if (::lstat(path.c_str(), &link) == 0 && S_ISLNK(link.st_mode)) {
      if (char* real = ::realpath(path.c_str(), nullptr)) {
        target_ = real;
        std::free(real);
      }
    }
    if (::access(target_.c_str(), W_OK) != 0) {
      Fail(errno);
      return false;
    }
    // The file that replaces it keeps its permissions.
    permissions = st.st_mode & 07777;
  }
  std::string base = Base(target_);
  if (base.size() > 200) base.resize(200);
  std::string temp = Folder(target_) + "/." + base + ".new-XXXXXX";
  fd_ = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd_ < 0) {
    Fail(errno);
    return false;
  }
  writing_ = temp;
  slot_ = Register(temp);
  if (::fchmod(fd_, permissions) != 0) {
    Fail(errno);
    Abandon();
    return false;
  }
  return true;
}

bool OutputFile::Write(const void* data, size_t size) {
  if (fd_ < 0) {
    Fail(EBADF);
    return false;
  }
  if (!problem_.empty()) return false;
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t n = ::write(fd_, bytes, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      Fail(n < 0 ? errno : ENOSPC);
      return false;
    }
    bytes += n;
    size -= static_cast<size_t>(n);
  }
  return true;
}

namespace {

// Puts the complete file `from` in the place of `to`; 0 or the error. An
// earlier regular file there is exchanged with the new one in one step and
// then removed, rather than renamed over: ext4 (auto_da_alloc) gives a file
// renamed over another its disk blocks and starts writing it there and
// then, which for a large output (a link map of hundreds of megabytes)
// costs about as long again as writing its bytes did.
int PutInPlace(const char* from, const char* to) {
  struct stat st {};
  if (::lstat(to, &st) == 0 && S_ISREG(st.st_mode) &&
      ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) == 0) {
    // `from` now names the earlier bytes.
    ::unlink(from);
    return 0;
  }
  return ::rename(from, to) == 0 ? 0 : errno;
}

}  // namespace

bool OutputFile::Commit() {
  if (fd_ < 0) {
    Fail(EBADF);
    return false;
  }
  int fd = fd_;
  fd_ = -1;
  if (::close(fd) != 0) Fail(errno);
  if (inPlace_) {
    Reset();
    return problem_.empty();
  }
  if (problem_.empty()) {
    if (int error = PutInPlace(writing_.c_str(), target_.c_str()); error != 0) Fail(error);
  }
  if (!problem_.empty()) ::unlink(writing_.c_str());
  Unregister(slot_);
  Reset();
  return problem_.empty();
}

void OutputFile::Abandon() {
  if (fd_ < 0) return;
  ::close(fd_);
  if (!inPlace_) ::unlink(writing_.c_str());
  Unregister(slot_);
  Reset();
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes, mode_t mode) {
  OutputFile out;
  if (out.Open(path, mode) && out.Write(bytes)) out.Commit();
  return out.problem();
}

bool RemoveOutput(const std::string& path) {
  struct stat st {};
  if (path.empty() || HeldStream(path) >= 0 || ::lstat(path.c_str(), &st) != 0) return false;
  if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return false;
  // A link that reaches a device or a FIFO (/dev/stdout) names the user's
  // stream, not an earlier output.
  struct stat reached {};
  if (S_ISLNK(st.st_mode) && ::stat(path.c_str(), &reached) == 0 && !S_ISREG(reached.st_mode))
    return false;
  return ::unlink(path.c_str()) == 0;
}

void RemovePartialOutputs() noexcept {
  // Files first, then the private folders they may be in.
  for (Slot& s : g_partial)
    if (s.state.load() == 2) ::unlink(s.path);
  for (Slot& s : g_partial)
    if (s.state.load() == 2) ::rmdir(s.path);
}

PrivateFolder::PrivateFolder(std::string pattern) {
  if (::mkdtemp(pattern.data()) == nullptr) {
    problem_ = std::strerror(errno);
    return;
  }
  path_ = std::move(pattern);
  slot_ = Register(path_);
}

PrivateFolder::~PrivateFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  Unregister(slot_);
}

namespace {

void EndBySignal(int sig) {
  int saved = errno;
  RemovePartialOutputs();
  // The handler was reset to the default on entry; the signal now ends
  // the process as it would have.
  ::raise(sig);
  errno = saved;
}

}  // namespace

void RemovePartialOutputsOnSignal() {
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE}) {
    struct sigaction old {};
    if (::sigaction(sig, nullptr, &old) != 0) continue;
    if (old.sa_handler != SIG_DFL || (old.sa_flags & SA_SIGINFO) != 0) continue;
    struct sigaction now {};
    now.sa_handler = EndBySignal;
    sigemptyset(&now.sa_mask);
    now.sa_flags = SA_RESETHAND | SA_NODEFER;
    ::sigaction(sig, &now, nullptr);
  }
}

namespace {

std::atomic<bool> g_standardOutputClosed{false};
char g_program[64] = "";

void CloseAtExit() {
  if (g_standardOutputClosed.load()) return;
  std::string why = CloseStandardOutput();
  if (why.empty()) return;
  std::fprintf(stderr, "%s: cannot write 'standard output': %s\n", g_program, why.c_str());
  std::_Exit(1);
}

}  // namespace

void CloseStandardOutputAtExit(std::string_view program) {
  const size_t n = std::min(program.size(), sizeof g_program - 1);
  std::memcpy(g_program, program.data(), n);
  g_program[n] = '\0';
  std::atexit(CloseAtExit);
}

std::string CloseStandardOutput() {
  if (g_standardOutputClosed.exchange(true)) return {};
  // The stream keeps no reason for a failed write; the call that failed
  // leaves it in errno.
  const int earlier = errno;
  errno = 0;
  std::cout.flush();
  int error = std::cout.good() ? 0 : errno;
  errno = 0;
  if (std::fflush(stdout) != 0 && error == 0) error = errno;
  if (error == 0 && (std::ferror(stdout) != 0 || !std::cout.good()))
    error = earlier != 0 ? earlier : EIO;
  errno = 0;
  if (std::fclose(stdout) != 0 && error == 0) error = errno != 0 ? errno : EIO;
  return error == 0 ? std::string() : std::string(std::strerror(error));
}

}  // namespace vx::files
