// Files named by file specs: volumes, directory ids and open-file references
// over the Linux file tree.
//
// A volume is a folder of the tree (by default volume -1 is "/", with an
// empty name, so that a volume name followed by the folder names joined with
// '/' is the file's absolute path). Directory ids are handed out as folders
// are first named; the root of a volume is 2. Each file has a data part on
// disk and a resource part and catalog information (creator and type) that
// the host keeps in memory for the run.
//
// The tables of volumes, directory ids and open files are guarded by one
// mutex, so that the threads of a request may open, measure, read and close
// files side by side; an open file is used by one thread at a time, and the
// reads and writes themselves run outside the guard.
//
// A file a plug-in creates, writes or deletes in a request is changed only
// in a new file beside it until the request ends (Complete): a request cut
// short leaves the earlier file, never half of a new one, and a request
// the system stopped (a write it refused) changes no file at all, so the
// files present after any request belong to one run of it. A call made
// outside any request changes the file at once. A device or a FIFO is
// written where it is and never deleted.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "vx/ide_host/host.h"
#include "vx/output_file.h"
#include "vx/plugin/obrinppc.h"
#include "vx/program_files.h"
#include "vx/target/linked_program.h"

namespace fs = std::filesystem;

namespace vx::host {

struct FileSystem::OpenFile {
  std::string path;
  bool resourcePart = false;
  int8_t permission = 0;
  int fd = -1;
  int64_t mark = 0;
  bool inPlace = false;  // a device or FIFO, written where it is
  // A build output: its bytes start for the disk as they are written in
  // large pieces, and the rest when it is closed.
  bool startWriteOut = false;
};

// A file changed in a request: the new bytes in a file beside it (out), or,
// when out is not open, a delete still to be done.
struct FileSystem::Staged {
  vx::files::OutputFile out;
  bool keepBytes = false;  // the original's bytes are still to be copied in
  bool changed = false;    // created, written or cut: put in place at the end
};

namespace {

constexpr size_t kMaxOpenFiles = 200;
// A build output's write this large starts for the disk at once.
constexpr int32_t kStartWriteOutSize = 256 * 1024;

std::string Normal(const std::string& path) {
  std::string p = fs::path(path).lexically_normal().string();
  while (p.size() > 1 && p.back() == '/') p.pop_back();
  return p;
}

std::string Counted(const uint8_t* counted) {
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

VXErr ErrnoToErr(int e) {
  switch (e) {
    case ENOENT:
    case ENOTDIR: return kFileNotFound;
    case EACCES:
    case EPERM:
    case EROFS: return kWritePermission;
    case ENOSPC: return kDiskFull;
    case EMFILE:
    case ENFILE: return kTooManyFiles;
    case ENAMETOOLONG: return kBadName;
    default: return kIOErr;
  }
}

}  // namespace

namespace {

// Every host of the process while it lives (each host has one FileSystem).
std::mutex& HostsMutex() {
  static std::mutex m;
  return m;
}

std::vector<Host*>& Hosts() {
  static std::vector<Host*> hosts;
  return hosts;
}

}  // namespace

FileSystem::FileSystem(Host& host) : host_(host) {
  AddVolume(-1, "", "/");
  std::lock_guard lock(HostsMutex());
  Hosts().push_back(&host);
}

FileSystem::~FileSystem() {
  {
    std::lock_guard lock(HostsMutex());
    auto& hosts = Hosts();
    hosts.erase(std::remove(hosts.begin(), hosts.end(), &host_), hosts.end());
  }
  CloseAll();
  // Files held for a caller that never completed them are not put in place.
  if (deferring_)
    CompleteDeferred(false, {});
  else
    Complete();
}

std::string FileSystem::DiskPathLocked(const std::string& path) const {
  auto it = staged_.find(path);
  if (it == staged_.end()) return path;
  return it->second->out.isOpen() ? it->second->out.writing() : std::string();
}

VXErr FileSystem::RefuseInputLocked(const std::string& path) {
  if (host_.currentRequest() == 0) return kNoErr;
  // The project's files, the object files stored for them and the project
  // file itself are what its requests read: an output that is one of them
  // is refused before anything is written, as every program refuses it.
  // Their identities are taken once a request: the request's outputs (a
  // program, its map, its S-records) are each looked up against them.
  const Project& project = host_.project();
  std::vector<std::string> inputs;
  std::vector<vx::files::FileIdentity> known;
  if (!project.projectFile.empty()) {
    inputs.push_back(project.projectFile);
    known.emplace_back();
  }
  for (const ProjectFile& f : project.files) {
    inputs.push_back(f.path);
    known.push_back(f.identity);
    if (f.stored && !f.stored->objectFile.empty()) {
      inputs.push_back(f.stored->objectFile);
      known.emplace_back();
    }
  }
  if (!inputIds_ || inputIdsRequest_ != host_.currentRequest() || inputIds_->inputs() != inputs) {
    inputIds_.emplace(std::move(inputs), std::move(known));
    inputIdsRequest_ = host_.currentRequest();
  }
  const std::string* input = vx::target::ProjectInputAt(path, *inputIds_);
  if (input == nullptr) return kNoErr;
  NoteFailureLocked(path, "it is the input '" + *input + "'; nothing written");
  return kWritePermission;
}

VXErr FileSystem::StageLocked(const std::string& path, bool keepBytes) {
  if (host_.currentRequest() == 0) return kNoErr;
  auto it = staged_.find(path);
  if (it != staged_.end() && it->second->out.isOpen()) return kNoErr;
  if (VXErr e = RefuseInputLocked(path); e != kNoErr) return e;
  auto s = std::make_unique<Staged>();
  auto own = durabilityOf_.find(path);
  if (!s->out.Open(path, 0644, own != durabilityOf_.end() ? own->second : durability_,
                   &newFiles_)) {
    // The plug-in gets only a code: the reason goes to the report, naming
    // the file.
    NoteFailureLocked(path, std::strerror(s->out.error()));
    return s->out.error() == ENOENT ? VXErr{kDirNotFound} : ErrnoToErr(s->out.error());
  }
  s->keepBytes = keepBytes;
  // A file made anew is a change; one opened for writing becomes one only
  // when it is written, so a file opened and left alone keeps its bytes and
  // its time.
  s->changed = !keepBytes;
  staged_[path] = std::move(s);
  return kNoErr;
}

VXErr FileSystem::KeepBytesLocked(const std::string& path) {
  auto it = staged_.find(path);
  if (it == staged_.end() || !it->second->keepBytes) return kNoErr;
  Staged& s = *it->second;
  s.keepBytes = false;
  int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (in < 0) return ErrnoToErr(errno);
  char buffer[65536];
  off_t at = 0;
  int error = 0;
  for (;;) {
    ssize_t n = ::read(in, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) error = errno;
    if (n <= 0) break;
    for (ssize_t done = 0; done < n && error == 0;) {
      ssize_t w = ::pwrite(s.out.fd(), buffer + done, static_cast<size_t>(n - done), at + done);
      if (w < 0 && errno == EINTR) continue;
      if (w <= 0) error = w < 0 ? errno : ENOSPC;
      else done += w;
    }
    if (error != 0) break;
    at += n;
  }
  ::close(in);
  if (error == 0) return kNoErr;
  // Half the earlier bytes is no file: the output never commits.
  s.out.Fail(error);
  NoteFailureLocked(path, std::strerror(error));
  return ErrnoToErr(error);
}

void FileSystem::SetDurability(const std::string& path, vx::files::Durability durability) {
  std::lock_guard lock(mutex_);
  durabilityOf_[Normal(fs::absolute(path).string())] = durability;
}

size_t FileSystem::FailureCount() const {
  std::lock_guard lock(mutex_);
  return refusedWrites_;
}

std::vector<std::string> FileSystem::Complete(bool commit) {
  std::lock_guard lock(mutex_);
  if (deferring_) {
    deferredCommit_ = deferredCommit_ && commit;
    return {};
  }
  return CompleteLocked(commit, {});
}

void FileSystem::DeferCompletion() {
  std::lock_guard lock(mutex_);
  deferring_ = true;
}

std::vector<std::string> FileSystem::CompleteDeferred(
    bool commit, const std::vector<vx::files::OutputFile*>& alongside) {
  std::lock_guard lock(mutex_);
  commit = commit && deferredCommit_;
  deferring_ = false;
  deferredCommit_ = true;
  return CompleteLocked(commit, alongside);
}

std::vector<std::string> FileSystem::CompleteLocked(
    bool commit, const std::vector<vx::files::OutputFile*>& alongside) {
  std::vector<std::string> failed;
  // A write refused in the request (a full disk, a full device) fails it
  // as much as the plug-in's answer does.
  for (const auto& [path, s] : staged_)
    if (s->out.isOpen() && !s->out.problem().empty()) commit = false;
  for (const vx::files::OutputFile* out : alongside)
    if (!out->problem().empty()) commit = false;
  // A FIFO's reader gets its bytes before any file is put in place: a
  // signal while the reader is slow still leaves the earlier files.
  for (auto& [path, h] : held_) {
    int error = 0;
    for (size_t done = 0; done < h.image.size() && error == 0;) {
      ssize_t n = ::write(h.fd, h.image.data() + done, h.image.size() - done);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) error = n < 0 ? errno : ENOSPC;
      else done += static_cast<size_t>(n);
    }
    if (::close(h.fd) != 0 && error == 0) error = errno;
    if (error != 0) {
      failed.push_back(path + ": " + std::strerror(error));
      NoteFailureLocked(path, std::strerror(error));
    }
  }
  held_.clear();
  if (!failed.empty()) commit = false;
  // The files changed go in place together, with those the caller wrote
  // beside them: each whole first, so that one the disk cannot take leaves
  // every earlier file as it was, never some of this run's beside the
  // earlier run's.
  std::vector<vx::files::OutputFile*> together;
  std::vector<std::string> deletes;
  for (auto& [path, s] : staged_) {
    if (!s->out.isOpen()) deletes.push_back(path);
    if (!commit || !s->out.isOpen() || !s->changed) continue;
    KeepBytesLocked(path);
    together.push_back(&s->out);
  }
  together.insert(together.end(), alongside.begin(), alongside.end());
  if (commit) {
    if (vx::files::OutputFile* refused = vx::files::CommitTogether(together)) {
      failed.push_back(refused->path() + ": " + refused->problem());
      NoteFailureLocked(refused->path(), refused->problem());
      commit = false;
    }
  }
  // The deletes the request asked for are done with the rest, or not at all.
  if (commit)
    for (const std::string& path : deletes) vx::files::RemoveOutput(path);
  // What was not put in place is dropped, whole or not, and the earlier
  // file stays: a failed request's new bytes, a file opened and left alone.
  for (auto& [path, s] : staged_) s->out.Abandon();
  for (vx::files::OutputFile* out : alongside) out->Abandon();
  staged_.clear();
  newFiles_ = {};
  return failed;
}

Host* FileSystem::RunningRequestHost() {
  std::lock_guard lock(HostsMutex());
  Host* running = nullptr;
  for (Host* h : Hosts()) {
    if (h->currentRequest() == 0) continue;
    // Requests running on two hosts at once: no telling which one a thread
    // serves.
    if (running != nullptr && running != h) return nullptr;
    running = h;
  }
  return running;
}

void FileSystem::AddVolume(int16_t number, const std::string& name, const std::string& root) {
  std::string r = Normal(root);
  std::lock_guard lock(mutex_);
  volumes_.erase(std::remove_if(volumes_.begin(), volumes_.end(),
                                [&](const Volume& v) { return v.number == number; }),
                 volumes_.end());
  volumes_.push_back({number, name, r});
  dirPaths_[{number, kRootDirectory}] = r;
  dirIds_[{number, r}] = kRootDirectory;
}

const FileSystem::Volume* FileSystem::FindVolume(int16_t number) const {
  std::lock_guard lock(mutex_);
  for (const Volume& v : volumes_)
    if (v.number == number) return &v;
  return nullptr;
}

int32_t FileSystem::DirectoryId(int16_t volume, const std::string& folder) {
  std::string f = Normal(folder);
  std::lock_guard lock(mutex_);
  return DirectoryIdLocked(volume, f);
}

int32_t FileSystem::DirectoryIdLocked(int16_t volume, const std::string& f) {
  auto it = dirIds_.find({volume, f});
  if (it != dirIds_.end()) return it->second;
  // Name the parents first so that every id can climb to its root.
  auto v = std::find_if(volumes_.begin(), volumes_.end(),
                        [&](const Volume& x) { return x.number == volume; });
  if (v != volumes_.end() && f != v->root) {
    std::string parent = fs::path(f).parent_path().string();
    if (!parent.empty() && parent != f) DirectoryIdLocked(volume, parent);
  }
  int32_t id = nextDirId_++;
  dirIds_[{volume, f}] = id;
  dirPaths_[{volume, id}] = f;
  return id;
}

std::optional<std::string> FileSystem::DirectoryPath(int16_t volume, int32_t id) const {
  std::lock_guard lock(mutex_);
  auto it = dirPaths_.find({volume, id});
  if (it == dirPaths_.end()) return std::nullopt;
  return it->second;
}

FileSpec FileSystem::FolderSpec(const std::string& folder) {
  std::string f = Normal(fs::absolute(folder).string());
  std::lock_guard lock(mutex_);
  const Volume* best = nullptr;
  for (const Volume& v : volumes_) {
    bool inside = v.root == "/" || f == v.root || f.starts_with(v.root + "/");
    if (inside && (best == nullptr || v.root.size() > best->root.size())) best = &v;
  }
  FileSpec spec{};
  spec.volume = best->number;
  spec.parentDir = DirectoryIdLocked(best->number, f);
  return spec;
}

FileSpec FileSystem::SpecFor(const std::string& path) {
  fs::path p = fs::path(Normal(fs::absolute(path).string()));
  FileSpec spec = FolderSpec(p.parent_path().string());
  std::string name = p.filename().string();
  if (name.size() > 255) name.resize(255);
  spec.name[0] = static_cast<uint8_t>(name.size());
  std::memcpy(spec.name + 1, name.data(), name.size());
  return spec;
}

VXErr FileSystem::PathFor(int16_t volume, int32_t directory, const uint8_t* counted,
                          std::string* path) const {
  if (FindVolume(volume) == nullptr) return kNoSuchVolume;
  auto dir = DirectoryPath(volume, directory);
  if (!dir) return kDirNotFound;
  std::string name = counted != nullptr ? Counted(counted) : std::string();
  // A name may be a relative path below the directory, never one that climbs
  // out of it or an absolute one.
  if (name.empty()) {
    *path = *dir;
    return kNoErr;
  }
  // A NUL would cut the path short of what was checked.
  if (name.find('\0') != std::string::npos) return kBadName;
  fs::path rel(name);
  if (rel.is_absolute()) return kBadName;
  for (const auto& part : rel)
    if (part == "..") return kBadName;
  *path = Normal((fs::path(*dir) / rel).string());
  return kNoErr;
}

std::vector<char>* FileSystem::StreamImage(const OpenFile& f) {
  if (!f.inPlace) return nullptr;
  std::lock_guard lock(mutex_);
  auto it = held_.find(f.path);
  return it != held_.end() && it->second.stream ? &it->second.image : nullptr;
}

VXErr FileSystem::KeepBytes(const OpenFile& f) {
  if (f.resourcePart || f.inPlace) return kNoErr;
  std::lock_guard lock(mutex_);
  return KeepBytesLocked(f.path);
}

FileSystem::OpenFile* FileSystem::FindOpen(int16_t ref) {
  std::lock_guard lock(mutex_);
  auto it = open_.find(ref);
  return it == open_.end() ? nullptr : it->second.get();
}

VXErr FileSystem::Open(const std::string& path, int8_t permission, bool resourcePart,
                       int16_t* ref) {
  if (permission < 1 || permission > 3) return kParamErr;
  {
    std::lock_guard lock(mutex_);
    if (open_.size() >= kMaxOpenFiles) return kTooManyFiles;
  }
  const bool writing = permission != 1;
  std::string disk;
  {
    std::lock_guard lock(mutex_);
    disk = DiskPathLocked(path);
  }
  if (disk.empty()) return kFileNotFound;
  struct stat st {};
  if (::stat(disk.c_str(), &st) != 0) {
    // A file to write that is not there is the plug-in's to create; any
    // other refusal (a path under a regular file, a folder it may not
    // enter) is named with the system's reason.
    const int error = errno;
    if (writing && error != ENOENT) {
      std::lock_guard lock(mutex_);
      NoteFailureLocked(path, std::strerror(error));
    }
    return ErrnoToErr(error);
  }
  auto f = std::make_unique<OpenFile>();
  if (!S_ISREG(st.st_mode)) {
    if (writing && !resourcePart && S_ISDIR(st.st_mode)) {
      std::lock_guard lock(mutex_);
      NoteFailureLocked(path, std::strerror(EISDIR));
    }
    // A device or a FIFO given as an output is written where it is.
    if (resourcePart || !writing || S_ISDIR(st.st_mode)) return kFileNotFound;
    f->inPlace = true;
  }
  f->path = path;
  f->resourcePart = resourcePart;
  f->permission = permission;
  if (f->inPlace) {
    std::lock_guard lock(mutex_);
    auto held = held_.find(path);
    if (held == held_.end()) {
      // Opened without waiting: a FIFO no process reads would keep the
      // request waiting for ever, and is refused by name.
      int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
      if (fd < 0) {
        const int error = errno;
        NoteFailureLocked(path, error == ENXIO && S_ISFIFO(st.st_mode) ? "it is a FIFO that no process reads"
                                                                       : std::strerror(error));
        return ErrnoToErr(error);
      }
      ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
      Held h;
      h.fd = fd;
      h.stream = ::lseek(fd, 0, SEEK_CUR) < 0 && errno == ESPIPE;
      held = held_.emplace(path, std::move(h)).first;
    }
    f->fd = ::fcntl(held->second.fd, F_DUPFD_CLOEXEC, 0);
    if (f->fd < 0) return ErrnoToErr(errno);
  } else if (!resourcePart) {
    {
      std::lock_guard lock(mutex_);
      if (writing) {
        if (VXErr e = StageLocked(path, true); e != kNoErr) return e;
      } else if (VXErr e = KeepBytesLocked(path); e != kNoErr) {
        return e;
      }
      disk = DiskPathLocked(path);
      auto staged = staged_.find(path);
      f->startWriteOut = writing && staged != staged_.end() && staged->second->out.isOpen() &&
                         staged->second->out.durability() == vx::files::Durability::kBuildOutput;
    }
    f->fd = ::open(disk.c_str(), (writing ? O_RDWR : O_RDONLY) | O_CLOEXEC);
    if (f->fd < 0) {
      const int error = errno;
      if (writing) {
        std::lock_guard lock(mutex_);
        NoteFailureLocked(path, std::strerror(error));
      }
      return ErrnoToErr(error);
    }
  }
  std::lock_guard lock(mutex_);
  if (resourcePart) resourceParts_.try_emplace(path);
  int16_t r = 1;
  while (open_.count(r) != 0) ++r;
  open_[r] = std::move(f);
  *ref = r;
  return kNoErr;
}

VXErr FileSystem::Close(int16_t ref) {
  std::unique_ptr<OpenFile> closing;
  {
    std::lock_guard lock(mutex_);
    auto it = open_.find(ref);
    if (it == open_.end()) return kBadRefNum;
    closing = std::move(it->second);
    open_.erase(it);
  }
  if (closing->fd >= 0) {
    if (closing->startWriteOut) vx::files::StartWriteOut(closing->fd, 0, 0);
    ::close(closing->fd);
  }
  return kNoErr;
}

void FileSystem::CloseAll() {
  std::lock_guard lock(mutex_);
  for (auto& [ref, f] : open_)
    if (f->fd >= 0) ::close(f->fd);
  open_.clear();
}

std::vector<std::string> FileSystem::OpenFiles() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [ref, f] : open_) out.push_back(f->path + (f->resourcePart ? " (resource part)" : ""));
  return out;
}

VXErr FileSystem::Read(int16_t ref, int32_t* count, void* buffer) {
  OpenFile* f = FindOpen(ref);
  if (f == nullptr) return kBadRefNum;
  if (*count < 0) return kParamErr;
  int32_t want = *count;
  int32_t got = 0;
  if (VXErr e = KeepBytes(*f); e != kNoErr) return e;
  if (f->resourcePart) {
    std::lock_guard lock(mutex_);
    const auto& bytes = resourceParts_[f->path];
    int64_t avail = std::max<int64_t>(0, static_cast<int64_t>(bytes.size()) - f->mark);
    got = static_cast<int32_t>(std::min<int64_t>(want, avail));
    if (got > 0) std::memcpy(buffer, bytes.data() + f->mark, static_cast<size_t>(got));
  } else {
    while (got < want) {
      ssize_t n = ::pread(f->fd, static_cast<char*>(buffer) + got, static_cast<size_t>(want - got),
                          f->mark + got);
      if (n < 0) {
        if (errno == EINTR) continue;
        *count = got;
        f->mark += got;
        return kIOErr;
      }
      if (n == 0) break;
      got += static_cast<int32_t>(n);
    }
  }
  f->mark += got;
  *count = got;
  return got < want ? kEndOfFile : kNoErr;
}

VXErr FileSystem::Write(int16_t ref, int32_t* count, const void* buffer) {
  OpenFile* f = FindOpen(ref);
  if (f == nullptr) return kBadRefNum;
  if (*count < 0) return kParamErr;
  if (f->permission == 1) return kWritePermission;
  // A plug-in may write one file on a thread of its own while its request
  // writes another (a link map beside the program).
  bool refused = false;
  {
    std::lock_guard lock(mutex_);
    ++host_.counters().fileWrites;
    refused = host_.faults().fileWrite.Hit();
  }
  if (refused) {
    *count = 0;
    NoteFailure(f->path, ENOSPC);
    return kDiskFull;
  }
  int32_t want = *count;
  if (f->resourcePart) {
    std::lock_guard lock(mutex_);
    auto& bytes = resourceParts_[f->path];
    if (static_cast<int64_t>(bytes.size()) < f->mark + want)
      bytes.resize(static_cast<size_t>(f->mark + want));
    if (want > 0) std::memcpy(bytes.data() + f->mark, buffer, static_cast<size_t>(want));
  } else {
    if (VXErr e = KeepBytes(*f); e != kNoErr) {
      *count = 0;
      return e;
    }
    if (std::vector<char>* image = StreamImage(*f)) {
      {
        std::lock_guard lock(mutex_);
        if (static_cast<int64_t>(image->size()) < f->mark + want)
          image->resize(static_cast<size_t>(f->mark + want));
        if (want > 0) std::memcpy(image->data() + f->mark, buffer, static_cast<size_t>(want));
      }
      f->mark += want;
      NoteWritten(f->path);
      return kNoErr;
    }
    int32_t done = 0;
    while (done < want) {
      ssize_t w = ::pwrite(f->fd, static_cast<const char*>(buffer) + done,
                           static_cast<size_t>(want - done), f->mark + done);
      if (w <= 0) {
        if (w < 0 && errno == EINTR) continue;
        const int error = w < 0 ? errno : ENOSPC;
        *count = done;
        f->mark += done;
        NoteFailure(f->path, error);
        return ErrnoToErr(error);
      }
      done += static_cast<int32_t>(w);
    }
    // Not the file's first piece: a writer commonly writes its header
    // again last (a program's ELF header and segment table), and a page
    // already on its way to the disk would then be waited for twice.
    if (f->startWriteOut && want >= kStartWriteOutSize && f->mark > 0)
      vx::files::StartWriteOut(f->fd, f->mark, want);
  }
  f->mark += want;
  NoteWritten(f->path);
  return kNoErr;
}

VXErr FileSystem::GetLength(int16_t ref, int32_t* length) {
  OpenFile* f = FindOpen(ref);
  if (f == nullptr) return kBadRefNum;
  if (f->resourcePart) {
    std::lock_guard lock(mutex_);
    *length = static_cast<int32_t>(resourceParts_[f->path].size());
    return kNoErr;
  }
  if (VXErr e = KeepBytes(*f); e != kNoErr) return e;
  if (std::vector<char>* image = StreamImage(*f)) {
    std::lock_guard lock(mutex_);
    *length = static_cast<int32_t>(std::min<size_t>(image->size(), INT32_MAX));
    return kNoErr;
  }
  struct stat st {};
  if (::fstat(f->fd, &st) != 0) return kIOErr;
  if (st.st_size > INT32_MAX) return kIOErr;
  *length = static_cast<int32_t>(st.st_size);
  return kNoErr;
}

VXErr FileSystem::SetLength(int16_t ref, int32_t length) {
  OpenFile* f = FindOpen(ref);
  if (f == nullptr) return kBadRefNum;
  if (length < 0) return kParamErr;
  if (f->permission == 1) return kWritePermission;
  if (f->resourcePart) {
    std::lock_guard lock(mutex_);
    resourceParts_[f->path].resize(static_cast<size_t>(length));
  } else if (std::vector<char>* image = StreamImage(*f)) {
    std::lock_guard lock(mutex_);
    image->resize(static_cast<size_t>(length));
  } else if (f->inPlace) {
    // A device has no length to set.
  } else {
    if (length == 0) {
      // Emptied: the original's bytes are not wanted.
      std::lock_guard lock(mutex_);
      if (auto it = staged_.find(f->path); it != staged_.end()) it->second->keepBytes = false;
    } else if (VXErr e = KeepBytes(*f); e != kNoErr) {
      return e;
    }
    if (::ftruncate(f->fd, length) != 0) {
      const int error = errno;
      NoteFailure(f->path, error);
      return ErrnoToErr(error);
    }
  }
  if (f->mark > length) f->mark = length;
  NoteWritten(f->path);
  return kNoErr;
}

VXErr FileSystem::GetPosition(int16_t ref, int32_t* position) {
  OpenFile* f = FindOpen(ref);
  if (f == nullptr) return kBadRefNum;
  *position = static_cast<int32_t>(f->mark);
  return kNoErr;
}

VXErr FileSystem::SetPosition(int16_t ref, int16_t mode, int32_t offset) {
  OpenFile* f = FindOpen(ref);
  if (f == nullptr) return kBadRefNum;
  int32_t length = 0;
  if (VXErr e = GetLength(ref, &length); e != kNoErr) return e;
  int64_t base = 0;
  switch (mode) {
    case obrinppc::kFromStart: base = 0; break;
    case obrinppc::kFromEnd: base = length; break;
    case obrinppc::kFromMark: base = f->mark; break;
    default: return kParamErr;
  }
  int64_t to = base + offset;
  if (to < 0) return kParamErr;
  // Like the original library, a position past the end is refused for
  // reading but allowed for writing, where the gap reads as zero.
  if (to > length && f->permission == 1) {
    f->mark = length;
    return kEndOfFile;
  }
  f->mark = to;
  return kNoErr;
}

VXErr FileSystem::Create(const std::string& path, uint32_t creator, uint32_t fileType) {
  {
    std::lock_guard lock(mutex_);
    const std::string disk = DiskPathLocked(path);
    struct stat st {};
    if (!disk.empty() && ::stat(disk.c_str(), &st) == 0) {
      // A folder where the file is to be made can never be written.
      if (S_ISDIR(st.st_mode)) NoteFailureLocked(path, std::strerror(EISDIR));
      // A device or a FIFO given as an output is there to be written into.
      if (S_ISREG(st.st_mode) || S_ISDIR(st.st_mode)) return kDuplicateName;
    } else if (host_.currentRequest() == 0) {
      int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
      if (fd < 0) {
        const int error = errno;
        NoteFailureLocked(path, std::strerror(error));
        return error == ENOENT ? VXErr{kDirNotFound} : ErrnoToErr(error);
      }
      ::close(fd);
    } else if (VXErr e = StageLocked(path, false); e != kNoErr) {
      return e;
    }
    catalog_[path] = {creator, fileType};
    resourceParts_[path].clear();
  }
  NoteWritten(path);
  return kNoErr;
}

VXErr FileSystem::Delete(const std::string& path) {
  std::lock_guard lock(mutex_);
  for (const auto& [ref, f] : open_)
    if (f->path == path) return kFileBusy;
  if (auto it = staged_.find(path); it != staged_.end()) {
    if (!it->second->out.isOpen()) return kFileNotFound;
    it->second->out.Abandon();
  } else {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) return ErrnoToErr(errno);
    if (S_ISDIR(st.st_mode)) return kIOErr;
    // A device or a FIFO is the user's own and stays.
    if (!S_ISREG(st.st_mode) && !S_ISLNK(st.st_mode)) return kNoErr;
    // Removed when the request ends, so that an earlier output survives a
    // request cut short.
    if (VXErr e = RefuseInputLocked(path); e != kNoErr) return e;
    if (host_.currentRequest() != 0)
      staged_[path] = std::make_unique<Staged>();
    else if (::unlink(path.c_str()) != 0)
      return ErrnoToErr(errno);
  }
  catalog_.erase(path);
  resourceParts_.erase(path);
  return kNoErr;
}

VXErr FileSystem::GetCatalog(const std::string& path, Catalog* catalog, int32_t* length) const {
  std::lock_guard lock(mutex_);
  // A file opened for writing whose bytes are not yet copied is still the
  // original.
  auto staged = staged_.find(path);
  const std::string disk =
      staged != staged_.end() && staged->second->keepBytes ? path : DiskPathLocked(path);
  if (disk.empty()) return kFileNotFound;
  struct stat st {};
  if (::stat(disk.c_str(), &st) != 0) return ErrnoToErr(errno);
  auto it = catalog_.find(path);
  *catalog = it == catalog_.end() ? Catalog{} : it->second;
  if (length != nullptr) *length = static_cast<int32_t>(std::min<off_t>(st.st_size, INT32_MAX));
  return kNoErr;
}

VXErr FileSystem::SetCatalog(const std::string& path, const Catalog& catalog) {
  std::lock_guard lock(mutex_);
  const std::string disk = DiskPathLocked(path);
  if (disk.empty()) return kFileNotFound;
  struct stat st {};
  if (::stat(disk.c_str(), &st) != 0) return ErrnoToErr(errno);
  catalog_[path] = catalog;
  return kNoErr;
}

void FileSystem::NoteFailure(const std::string& path, int error) {
  std::lock_guard lock(mutex_);
  NoteFailureLocked(path, std::strerror(error));
  // A file with a write the system refused is not whole: its staged output
  // never commits, so the earlier file stays whatever the plug-in does
  // with the error.
  if (auto it = staged_.find(path); it != staged_.end() && it->second->out.isOpen())
    it->second->out.Fail(error);
}

void FileSystem::NoteFailureLocked(const std::string& path, const std::string& why) {
  ++refusedWrites_;
  for (const auto& [file, reason] : failures_)
    if (file == path) return;
  failures_.emplace_back(path, why);
}

std::vector<std::string> FileSystem::WriteFailures() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [file, why] : failures_) out.push_back("cannot write '" + file + "': " + why);
  return out;
}

std::vector<std::string> FileSystem::FailedFiles() const {
  std::lock_guard lock(mutex_);
  std::vector<std::string> out;
  for (const auto& [file, why] : failures_) out.push_back(file);
  return out;
}

void FileSystem::NoteWritten(const std::string& path) {
  std::lock_guard lock(mutex_);
  if (auto it = staged_.find(path); it != staged_.end()) it->second->changed = true;
  if (std::find(written_.begin(), written_.end(), path) == written_.end()) written_.push_back(path);
}

}  // namespace vx::host
