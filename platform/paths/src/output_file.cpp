#include "vx/output_file.h"

#include <dirent.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <system_error>
#include <vector>

#include "vx/program_files.h"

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

std::string Base(const std::string& path) {
  size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The new files of an output are named ".NAME.new-XXXXXX" beside it, six
// letters or digits at the end; NAME is cut to 200 bytes.
std::string NewFilePrefix(const std::string& target) {
  std::string base = Base(target);
  if (base.size() > 200) base.resize(200);
  return "." + base + ".new-";
}

bool IsNewFileOf(std::string_view name, std::string_view prefix) {
  if (name.size() != prefix.size() + 6 || !name.starts_with(prefix)) return false;
  for (char c : name.substr(prefix.size()))
    if (!std::isalnum(static_cast<unsigned char>(c))) return false;
  return true;
}

// A name that is some output's new file: "." and the output's name, then
// ".new-" and six letters or digits.
bool IsSomeNewFile(std::string_view name) {
  constexpr std::string_view kNew = ".new-";
  if (name.size() < 2 + kNew.size() + 6 || name[0] != '.') return false;
  const size_t prefix = name.size() - 6;
  return name.substr(prefix - kNew.size(), kNew.size()) == kNew &&
         IsNewFileOf(name, name.substr(0, prefix));
}

// A writer holds an exclusive lock on its new file for as long as it
// lives, so that a later run can tell a file a killed writer left (no
// lock: the kernel drops it with the process) from one being written.
bool Lock(int fd) {
  while (::flock(fd, LOCK_EX | LOCK_NB) != 0)
    if (errno != EINTR) return false;
  return true;
}

// The writer's own lock: false only when another process holds the file
// (a later run looking at it). A file system that keeps no locks (a
// network share whose lock service is not running answers ENOLCK) leaves
// the file unlocked, which is safe: a later run there cannot lock the file
// either, and so never takes it for a dead writer's.
bool LockOwn(int fd) { return Lock(fd) || errno != EWOULDBLOCK; }

// Removes `name` in the folder open as `dirFd` when it is a regular file
// that no live process holds locked. A file that cannot be opened or
// locked is left as it is.
void RemoveIfLeft(int dirFd, const char* name) {
  // Only a regular file is opened: opening a device can do something.
  struct stat seen {};
  if (::fstatat(dirFd, name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISREG(seen.st_mode)) return;
  int fd = ::openat(dirFd, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return;
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && Lock(fd) &&
      ::fstatat(dirFd, name, &named, AT_SYMLINK_NOFOLLOW) == 0 && named.st_dev == held.st_dev &&
      named.st_ino == held.st_ino)
    ::unlinkat(dirFd, name, 0);
  ::close(fd);
}

// Removes the new files of this output that a writer killed outright
// (SIGKILL, a power cut) left: its own pattern only, in the output's own
// folder, and only a regular file no live process holds locked. The names
// come from `seen` when given, else from reading the folder now.
void RemoveStaleNewFiles(const std::string& target, NewFileNames* seen) {
  const std::string folder = FolderOf(target), prefix = NewFilePrefix(target);
  NewFileNames own;
  const std::vector<std::string>& names = (seen != nullptr ? seen : &own)->In(folder);
  auto ours = [&prefix](const std::string& name) { return IsNewFileOf(name, prefix); };
  if (std::none_of(names.begin(), names.end(), ours)) return;
  const int dirFd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (dirFd < 0) return;
  for (const std::string& name : names)
    if (ours(name)) RemoveIfLeft(dirFd, name.c_str());
  ::close(dirFd);
}

// A name for a new file of the output that nothing has yet, from `prefix`.
std::string RandomName(const std::string& folder, const std::string& prefix) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::string name = folder + "/" + prefix + "XXXXXX";
  unsigned char random[6];
  if (::getentropy(random, sizeof random) != 0)
    for (size_t i = 0; i < sizeof random; ++i) random[i] = static_cast<unsigned char>(std::rand());
  for (size_t i = 0; i < sizeof random; ++i)
    name[name.size() - 6 + i] = kLetters[random[i] % (sizeof kLetters - 1)];
  return name;
}


// The names of the extended attributes of the file open as `fd`, the
// access control list (system.posix_acl_access) among them.
std::vector<std::string> AttributeNames(int fd) {
  std::vector<char> names;
  for (int attempt = 0; attempt < 4; ++attempt) {
    ssize_t size = ::flistxattr(fd, nullptr, 0);
    if (size <= 0) return {};
    names.resize(static_cast<size_t>(size));
    size = ::flistxattr(fd, names.data(), names.size());
    if (size >= 0) {
      names.resize(static_cast<size_t>(size));
      break;
    }
    if (errno != ERANGE) return {};
    names.clear();
  }
  std::vector<std::string> out;
  for (size_t at = 0; at < names.size();) {
    const size_t end = std::find(names.begin() + static_cast<std::ptrdiff_t>(at), names.end(), '\0') - names.begin();
    if (end > at) out.emplace_back(names.data() + at, end - at);
    at = end + 1;
  }
  return out;
}

// The value of attribute `name` of the file open as `fd`; false when it
// has none or it cannot be read.
bool AttributeValue(int fd, const std::string& name, std::vector<char>* value) {
  for (int attempt = 0; attempt < 4; ++attempt) {
    ssize_t size = ::fgetxattr(fd, name.c_str(), nullptr, 0);
    if (size < 0) return false;
    value->resize(static_cast<size_t>(size));
    size = ::fgetxattr(fd, name.c_str(), value->data(), value->size());
    if (size >= 0) {
      value->resize(static_cast<size_t>(size));
      return true;
    }
    if (errno != ERANGE) return false;
  }
  return false;
}

constexpr const char* kAccessList = "system.posix_acl_access";

// The permissions of the group owner an access control list (the
// attribute's form: a version, then entries of tag, permissions and id)
// gives: its group entry within its mask, or -1 when the list names none.
int GroupPermissionsOf(const std::vector<char>& list) {
  constexpr size_t kHeader = 4, kEntry = 8;
  constexpr uint16_t kGroupObject = 0x04, kMask = 0x10;
  int group = -1, mask = 7;
  for (size_t at = kHeader; at + kEntry <= list.size(); at += kEntry) {
    uint16_t tag = 0, permissions = 0;
    std::memcpy(&tag, list.data() + at, 2);
    std::memcpy(&permissions, list.data() + at + 2, 2);
    if (tag == kGroupObject) group = permissions & 7;
    if (tag == kMask) mask = permissions & 7;
  }
  return group < 0 ? -1 : group & mask;
}

// Gives the new file open as `to` the extended attributes and access
// control list of the earlier file `from`, and takes from it any list the
// folder's default list gave it that the earlier file had not. An
// attribute the writer may not set is lost; a list that cannot be kept
// leaves the group owner what the list gave it, never the mask's wider
// rights. Answers the permissions the new file is to have.
mode_t KeepAttributes(const std::string& from, int to, mode_t permissions) {
  const int fd = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return permissions & ~static_cast<mode_t>(077);
  bool listKept = true;
  std::vector<char> value, list;
  const std::vector<std::string> names = AttributeNames(fd);
  for (const std::string& name : names) {
    if (!AttributeValue(fd, name, &value)) continue;
    const bool isList = name == kAccessList;
    if (isList) list = value;
    if (::fsetxattr(to, name.c_str(), value.data(), value.size(), 0) != 0 && isList) listKept = false;
  }
  ::close(fd);
  if (list.empty()) {
    // The earlier file had no list: none from the folder's default either.
    if (::fremovexattr(to, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP)
      permissions &= ~static_cast<mode_t>(077);
    return permissions;
  }
  if (listKept) return permissions;
  // The mode's group bits are the list's mask: the group owner keeps only
  // its own entry's rights, the named entries are lost.
  const int group = GroupPermissionsOf(list);
  permissions &= ~static_cast<mode_t>(070);
  if (group > 0) permissions |= static_cast<mode_t>(group) << 3;
  return permissions;
}

}  // namespace

const std::vector<std::string>& NewFileNames::In(const std::string& folder) {
  auto it = folders_.find(folder);
  if (it != folders_.end()) return it->second;
  std::vector<std::string> names;
  if (DIR* dir = ::opendir(folder.c_str())) {
    while (const dirent* entry = ::readdir(dir))
      if (IsSomeNewFile(entry->d_name)) names.emplace_back(entry->d_name);
    ::closedir(dir);
  }
  return folders_.emplace(folder, std::move(names)).first->second;
}

bool WrittenInPlace(const std::string& path) {
  if (HeldStream(path) >= 0) return true;
  struct stat st {};
  return ::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode) && !S_ISDIR(st.st_mode);
}

std::string DerivedNameRefusal(std::string_view option, const std::string& from) {
  if (!WrittenInPlace(from)) return {};
  return std::string(option) + ": its file would be named after '" + from +
         "', which is no regular file";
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
    unnamed_ = other.unnamed_;
    finished_ = other.finished_;
    durability_ = other.durability_;
    other.fd_ = -1;
    other.slot_ = -1;
  }
  return *this;
}

void OutputFile::Reset() {
  fd_ = -1;
  slot_ = -1;
  inPlace_ = false;
  unnamed_ = false;
  finished_ = false;
}

void OutputFile::Fail(int error) {
  if (!problem_.empty()) return;
  error_ = error;
  problem_ = std::strerror(error);
}

bool OutputFile::Open(const std::string& path, mode_t mode, Durability durability,
                      NewFileNames* seen) {
  Abandon();
  path_ = path;
  durability_ = durability;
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
  bool replacing = false;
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
    // A shared folder's sticky bit would refuse the new file its place
    // only at the end, after all the work.
    if (std::string why = StickyFolderProblem(target_); !why.empty()) {
      Fail(EPERM);
      problem_ = why;
      return false;
    }
    // The file that replaces it keeps its permissions.
    permissions = st.st_mode & 07777;
    replacing = true;
  }
  RemoveStaleNewFiles(target_, seen);
  const std::string folder = FolderOf(target_);
  // Where the system has unnamed files, the new bytes have no name until
  // they are whole: a writer killed outright leaves nothing behind.
  fd_ = ::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, permissions);
  if (fd_ >= 0) {
    unnamed_ = true;
    writing_ = "/proc/self/fd/" + std::to_string(fd_);
    struct stat reached {};
    // Without /proc the unnamed file could not be given a name at the end.
    if (::stat(writing_.c_str(), &reached) != 0 || !LockOwn(fd_)) {
      ::close(fd_);
      fd_ = -1;
      unnamed_ = false;
    }
  }
  // Else a named new file, locked so that a later run knows it is alive;
  // one a later run took for a dead writer's (removed before it was
  // locked) is made again.
  for (int attempt = 0; fd_ < 0 && attempt < 100; ++attempt) {
    std::string temp = folder + "/" + NewFilePrefix(target_) + "XXXXXX";
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
      const int error = errno;
      Fail(error);
      if (error == EACCES || error == EPERM || error == EROFS) problem_ = FolderTakesNoNewFile(folder, error);
      return false;
    }
    struct stat st2 {};
    if (!LockOwn(fd) || ::fstat(fd, &st2) != 0 || st2.st_nlink == 0) {
      ::close(fd);
      continue;
    }
    fd_ = fd;
    writing_ = temp;
    slot_ = Register(temp);
  }
  if (fd_ < 0) {
    Fail(EEXIST);
    return false;
  }
  // A file replaced keeps its owner and group where the writer may give
  // them (root, or a group the writer is in); the owner first, since a
  // change of owner clears the set-id bits the permissions then set again.
  if (replacing && (st.st_uid != ::geteuid() || st.st_gid != ::getegid()) &&
      ::fchown(fd_, st.st_uid, st.st_gid) != 0)
    (void)::fchown(fd_, static_cast<uid_t>(-1), st.st_gid);
  // Its access control list and extended attributes too; where the list
  // cannot be kept the group gets no more than the list gave it.
  if (replacing) permissions = KeepAttributes(target_, fd_, permissions);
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

// Puts the complete file `from` in the place of `to`; 0 or the error.
// A report is not renamed over an earlier regular file but exchanged with
// it in one step, and the earlier bytes then removed: ext4 (auto_da_alloc)
// gives a file renamed over another its disk blocks and starts writing it
// out there and then, which for a link map of a hundred megabytes took
// three times as long as writing its bytes. Every other file is renamed
// over the earlier one, its bytes on the disk already.
int PutInPlace(const char* from, const char* to, Durability durability) {
  struct stat st {};
  if (durability == Durability::kReport && ::lstat(to, &st) == 0 && S_ISREG(st.st_mode) &&
      ::renameat2(AT_FDCWD, from, AT_FDCWD, to, RENAME_EXCHANGE) == 0) {
    // `from` now names the earlier bytes, which nobody wants any more.
    ::unlink(from);
    return 0;
  }
  return ::rename(from, to) == 0 ? 0 : errno;
}

// Writes the new file open as `fd` to the disk before it is put in place,
// so that a power cut leaves the earlier file or the whole new one, never
// an empty file or one of the right length holding zeros (ext4 gives a
// file its blocks and its length in its journal at once, and the bytes
// only when they are written out): 0 or the error. User data is synced
// whole (fsync: the bytes and the file's own records, the journal
// committed). A build output only waits for its bytes to be written
// (sync_file_range): the file system's journal then holds the records that
// make them the file's ahead of the rename that puts it in place, without
// a commit and a flush of the disk's cache of its own for every output.
// A report (a map, a listing) is people's reading, which the next build
// makes again, as GNU ld's and the assemblers' maps and listings are: it
// waits for nothing, and the file system writes it out in its own time (a
// power cut before then may leave it short or empty).
int WriteOut(int fd, Durability durability) {
  if (durability == Durability::kReport) return 0;
  if (durability == Durability::kUserData) return ::fsync(fd) == 0 ? 0 : errno;
  constexpr unsigned kWait = SYNC_FILE_RANGE_WAIT_BEFORE | SYNC_FILE_RANGE_WRITE | SYNC_FILE_RANGE_WAIT_AFTER;
  if (::sync_file_range(fd, 0, 0, kWait) == 0) return 0;
  // A file system that has no such call is synced whole.
  if (errno == ENOSYS || errno == EINVAL || errno == ESPIPE) return ::fdatasync(fd) == 0 ? 0 : errno;
  return errno;
}

}  // namespace

void StartWriteOut(int fd, off_t from, off_t count) {
  // A file system without it writes the bytes out in its own time, and
  // Commit waits for them all the same.
  (void)::sync_file_range(fd, from, count, SYNC_FILE_RANGE_WRITE);
}

namespace {

// Makes the names in `folder` reach the disk: the file put in place
// stays there after a power cut.
void SyncFolder(const std::string& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool OutputFile::Finish() {
  if (fd_ < 0) {
    Fail(EBADF);
    return false;
  }
  // The bytes reach the disk before they take the earlier file's place.
  if (!inPlace_ && !finished_ && problem_.empty())
    if (int error = WriteOut(fd_, durability_); error != 0) Fail(error);
  finished_ = true;
  return problem_.empty();
}

bool OutputFile::Commit() {
  if (!Finish() && fd_ < 0) return false;
  int fd = fd_;
  fd_ = -1;
  if (inPlace_) {
    if (::close(fd) != 0) Fail(errno);
    Reset();
    return problem_.empty();
  }
  // An unnamed file gets a name of the new-file pattern only now, whole,
  // for the moment until the rename; a signal then removes it.
  if (unnamed_ && problem_.empty()) {
    const std::string folder = FolderOf(target_), prefix = NewFilePrefix(target_);
    const std::string unnamed = writing_;
    for (int attempt = 0; attempt < 100; ++attempt) {
      writing_ = RandomName(folder, prefix);
      if (::linkat(AT_FDCWD, unnamed.c_str(), AT_FDCWD, writing_.c_str(), AT_SYMLINK_FOLLOW) == 0) break;
      if (errno != EEXIST) {
        Fail(errno);
        break;
      }
    }
    if (problem_.empty()) {
      // Named, it is locked already: a later run leaves it alone.
      slot_ = Register(writing_);
      unnamed_ = false;
    }
  }
  // The lock stays on a copy of the descriptor until the rename, while the
  // close is checked (a network file system reports write errors there).
  const int keep = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
  if (::close(fd) != 0) Fail(errno);
  if (!unnamed_) {
    if (problem_.empty()) {
      if (int error = PutInPlace(writing_.c_str(), target_.c_str(), durability_); error != 0) {
        Fail(error);
        // The folder refused the new file its place: say which and why.
        if (error == EPERM || error == EACCES) {
          std::string why = StickyFolderProblem(target_);
          problem_ = why.empty() ? FolderTakesNoNewFile(FolderOf(target_), error) : why;
        }
      } else if (durability_ == Durability::kUserData) {
        SyncFolder(FolderOf(target_));
      }
    }
    if (!problem_.empty()) ::unlink(writing_.c_str());
  }
  if (keep >= 0) ::close(keep);
  Unregister(slot_);
  Reset();
  return problem_.empty();
}

void OutputFile::Abandon() {
  if (fd_ < 0) return;
  // A named new file goes before its descriptor, which holds its lock; an
  // unnamed one goes with the descriptor.
  if (!inPlace_ && !unnamed_) ::unlink(writing_.c_str());
  ::close(fd_);
  Unregister(slot_);
  Reset();
}

OutputFile* CommitTogether(const std::vector<OutputFile*>& outputs) {
  OutputFile* failed = nullptr;
  for (OutputFile* out : outputs)
    if (failed == nullptr && !out->Finish()) failed = out;
  for (OutputFile* out : outputs) {
    if (failed != nullptr) {
      out->Abandon();
    } else if (!out->Commit()) {
      // Only the rename or the close can fail here, after the bytes were
      // all written: the outputs after it keep their earlier files too.
      failed = out;
    }
  }
  return failed;
}

const OutputFile& OutputSet::Write(const std::string& path, std::string_view bytes, mode_t mode,
                                   Durability durability) {
  OutputFile& out = *files_.emplace_back(std::make_unique<OutputFile>());
  if (out.Open(path, mode, durability)) out.Write(bytes);
  return out;
}

const OutputFile* OutputSet::Commit() {
  std::vector<OutputFile*> all;
  for (const auto& f : files_) all.push_back(f.get());
  return CommitTogether(all);
}

std::string WriteWholeFile(const std::string& path, std::string_view bytes, mode_t mode,
                           Durability durability) {
  OutputFile out;
  if (out.Open(path, mode, durability) && out.Write(bytes)) out.Commit();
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

namespace {

// Removes the private folders of `pattern` that a program killed outright
// (SIGKILL) left: the writer's own folders of that pattern only, and only
// one no live program holds locked, as with new files.
void RemoveStaleFolders(const std::string& pattern) {
  const std::string folder = FolderOf(pattern), base = Base(pattern);
  if (!base.ends_with("XXXXXX")) return;
  const std::string prefix = base.substr(0, base.size() - 6);
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return;
  const int dirFd = ::dirfd(dir);
  std::vector<std::string> stale;
  while (const dirent* entry = ::readdir(dir)) {
    if (!IsNewFileOf(entry->d_name, prefix)) continue;
    struct stat seen {}, held{};
    if (::fstatat(dirFd, entry->d_name, &seen, AT_SYMLINK_NOFOLLOW) != 0 || !S_ISDIR(seen.st_mode) ||
        seen.st_uid != ::geteuid())
      continue;
    int fd = ::openat(dirFd, entry->d_name, O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0) continue;
    // Locked, it is held only by this program until removed.
    if (::fstat(fd, &held) == 0 && held.st_ino == seen.st_ino && held.st_dev == seen.st_dev && Lock(fd)) {
      std::error_code ignored;
      std::filesystem::remove_all(folder + "/" + entry->d_name, ignored);
    }
    ::close(fd);
  }
  ::closedir(dir);
}

}  // namespace

PrivateFolder::PrivateFolder(std::string pattern) {
  RemoveStaleFolders(pattern);
  // The folder is locked for as long as the program lives, so that a later
  // program can tell it from one a killed program left; one a later
  // program took for such (removed before it was locked) is made again.
  for (int attempt = 0; attempt < 100 && path_.empty(); ++attempt) {
    std::string made = pattern;
    if (::mkdtemp(made.data()) == nullptr) {
      problem_ = std::strerror(errno);
      return;
    }
    const int fd = ::open(made.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    struct stat st {};
    if (fd < 0 || !LockOwn(fd) || ::fstat(fd, &st) != 0 || st.st_nlink == 0) {
      if (fd >= 0) ::close(fd);
      ::rmdir(made.c_str());
      continue;
    }
    lock_ = fd;
    path_ = std::move(made);
  }
  if (path_.empty()) {
    problem_ = std::strerror(EEXIST);
    return;
  }
  slot_ = Register(path_);
}

PrivateFolder::~PrivateFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
  ::close(lock_);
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
// The reason of the first write to standard output that failed, 0 while
// none has: a program that goes on working after its output failed (a
// build driver printing its report) has long lost errno by its end.
std::atomic<int> g_standardOutputError{0};

void NoteStandardOutputError(int error) {
  int none = 0;
  g_standardOutputError.compare_exchange_strong(none, error != 0 ? error : EIO);
}

// std::cout's buffer while the program's end closes standard output: the
// bytes go through C's stdout as they would anyway (so that printf and
// std::cout keep their order), and a failed write is noted with its
// reason at the moment it fails.
class NotingStandardOutput : public std::streambuf {
 protected:
  int_type overflow(int_type c) override {
    if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
    const char byte = traits_type::to_char_type(c);
    return Put(&byte, 1) ? c : traits_type::eof();
  }
  std::streamsize xsputn(const char* bytes, std::streamsize n) override { return Put(bytes, n) ? n : 0; }
  int sync() override {
    errno = 0;
    if (std::fflush(stdout) == 0) return 0;
    NoteStandardOutputError(errno);
    return -1;
  }

 private:
  static bool Put(const char* bytes, std::streamsize n) {
    errno = 0;
    if (std::fwrite(bytes, 1, static_cast<size_t>(n), stdout) == static_cast<size_t>(n)) return true;
    NoteStandardOutputError(errno);
    return false;
  }
};

// C's standard output as the program's end closes it: the same bytes to the
// same descriptor, through a stream that notes the reason of a write that
// fails at the moment it fails (printf's bytes as much as std::cout's), so
// that what is named at the end is that reason, never what errno happens
// to hold by then.
ssize_t WriteNoting(void*, const char* bytes, size_t size) {
  size_t done = 0;
  while (done < size) {
    ssize_t n = ::write(STDOUT_FILENO, bytes + done, size - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      const int error = n < 0 ? errno : ENOSPC;
      NoteStandardOutputError(error);
      errno = error;
      return done > 0 ? static_cast<ssize_t>(done) : -1;
    }
    done += static_cast<size_t>(n);
  }
  return static_cast<ssize_t>(done);
}

int CloseNoting(void*) {
  if (::close(STDOUT_FILENO) == 0) return 0;
  NoteStandardOutputError(errno);
  return -1;
}

void NoteStandardOutputFailures() {
  cookie_io_functions_t functions{};
  functions.write = WriteNoting;
  functions.close = CloseNoting;
  FILE* noting = ::fopencookie(nullptr, "w", functions);
  if (noting == nullptr) return;
  std::fflush(stdout);
  std::setvbuf(noting, nullptr, ::isatty(STDOUT_FILENO) ? _IOLBF : _IOFBF, BUFSIZ);
  stdout = noting;
}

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
  // Never destroyed: std::cout is flushed once more after every static
  // object of the program has gone.
  static NotingStandardOutput* const noting = new NotingStandardOutput;
  std::cout.flush();
  NoteStandardOutputFailures();
  std::cout.rdbuf(noting);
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
  // A write that failed earlier names the reason better than what errno
  // holds by now.
  if (error != 0 && g_standardOutputError.load() != 0) error = g_standardOutputError.load();
  return error == 0 ? std::string() : std::string(std::strerror(error));
}

}  // namespace vx::files
