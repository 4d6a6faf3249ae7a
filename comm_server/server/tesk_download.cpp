// Program downloads, download scripts of "bload" and "run" lines, and
// data-file downloads.
#include "tesk_download.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vx/text.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <optional>

#include "tesk_elf.h"

namespace vx::tesk {

using comm::devkit::IKVCPCommIntf;

// The longest line a download script may hold.
constexpr size_t kMaxScriptLine = 127;

namespace {

// A file reference is made only for an existing regular file whose path
// fits 256 characters and that the server can open for reading; a client
// names these files, so a folder or a device is never opened as one. What
// keeps any other file from being read is named with the system's reason
// (a folder on the way that may not be searched, a link that loops, a
// file that may not be read), never taken for a missing file or a file
// that is not ELF.
enum class FileKind { kMissing, kNotRegular, kUnreadable, kRegular };
struct FileCheck {
  FileKind kind;
  std::string reason;  // why a file is kUnreadable
};
constexpr size_t kMaxPath = 256;
FileCheck CheckFile(const std::string& path) {
  if (path.empty()) return {FileKind::kMissing, {}};
  if (path.size() > kMaxPath)
    return {FileKind::kUnreadable, "its path is " + std::to_string(path.size()) +
                                       " characters long, more than the " +
                                       std::to_string(kMaxPath) + " the server takes"};
  struct stat status{};
  if (::stat(path.c_str(), &status) != 0) {
    if (errno == ENOENT) return {FileKind::kMissing, {}};
    return {FileKind::kUnreadable, std::strerror(errno)};
  }
  if (!S_ISREG(status.st_mode)) return {FileKind::kNotRegular, {}};
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) return {FileKind::kUnreadable, std::strerror(errno)};
  ::close(fd);
  return {FileKind::kRegular, {}};
}

std::string NotRegularText(const std::string& path) {
  return path + " is not a regular file\r\n";
}

// A file of a download script, or the file of a data-file command, that
// cannot be downloaded: missing, not a regular file or not readable.
std::string CannotDownloadText(const std::string& path, const FileCheck& check) {
  switch (check.kind) {
    case FileKind::kMissing:
      return path + " was not found\r\n";
    case FileKind::kNotRegular:
      return NotRegularText(path);
    default:
      return path + " cannot be read: " + check.reason + "\r\n";
  }
}

// What reading a data file from its start found, the bytes being handed on
// piece by piece; a file that is not the same at the end of the read as at
// its start (cut short, grown or written to meanwhile) gave bytes that
// belong to no one version of it.
class DataFileReader {
 public:
  explicit DataFileReader(const std::string& path) {
    fd_ = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd_ < 0) {
      problem_ = std::strerror(errno);
    } else if (::fstat(fd_, &start_) != 0) {
      problem_ = std::strerror(errno);
    } else if (!S_ISREG(start_.st_mode)) {
      problem_ = "it is not a regular file";
    }
  }
  ~DataFileReader() {
    if (fd_ >= 0) ::close(fd_);
  }
  DataFileReader(const DataFileReader&) = delete;
  DataFileReader& operator=(const DataFileReader&) = delete;

  // Why the file cannot be read (or was not the same file throughout);
  // empty while it can.
  const std::string& Problem() const { return problem_; }
  // The next piece: its byte count, 0 at the end of the file, -1 on a
  // problem. No more than the file held at the start is read; one byte
  // more found there is a file that grew.
  ssize_t Next(char* piece, size_t size) {
    if (!problem_.empty()) return -1;
    const auto length = static_cast<uint64_t>(start_.st_size);
    const size_t wanted =
        static_cast<size_t>(std::min<uint64_t>(size, length - std::min(read_, length)));
    if (wanted == 0) {
      // The end the file had at the start: it must be its end still.
      char more = 0;
      const ssize_t n = Read(&more, 1);
      if (n < 0) return -1;
      struct stat now {};
      if (n > 0) {
        Changed("it grew");
      } else if (::fstat(fd_, &now) != 0) {
        problem_ = std::strerror(errno);
      } else if (now.st_size != start_.st_size || now.st_mtim.tv_sec != start_.st_mtim.tv_sec ||
                 now.st_mtim.tv_nsec != start_.st_mtim.tv_nsec) {
        Changed("it was written to");
      }
      return problem_.empty() ? 0 : -1;
    }
    const ssize_t n = Read(piece, wanted);
    if (n == 0) Changed("it was cut short");
    if (n <= 0) return -1;
    read_ += static_cast<uint64_t>(n);
    return n;
  }

 private:
  ssize_t Read(char* into, size_t size) {
    for (;;) {
      const ssize_t n = ::read(fd_, into, size);
      if (n >= 0) return n;
      if (errno == EINTR) continue;
      problem_ = std::strerror(errno);
      return -1;
    }
  }
  void Changed(const std::string& how) {
    struct stat now {};
    const bool sized = ::fstat(fd_, &now) == 0;
    problem_ = "it changed while it was read: " + how + " (it held " +
               std::to_string(start_.st_size) + " bytes when the download began" +
               (sized ? ", " + std::to_string(now.st_size) + " when " + std::to_string(read_) +
                            " had been read"
                      : "") +
               ")";
  }

  int fd_ = -1;
  struct stat start_ {};
  uint64_t read_ = 0;
  std::string problem_;
};

}  // namespace

void Downloads::DownloadProgram(CClientSession& session, const ConnectRequest& request) {
  std::string path = request.path;
  if (request.ioProcessor) {
    // The I/O processor boots the server's own flash image; the client's
    // path goes to the host I/O root when the program is checked.
    session.savedClientPath = request.path;
    path = programFolder_ + "/romflash";
  }
  if (path.size() >= 4 && path.compare(path.size() - 4, 4, ".bat") == 0) {
    RunLoadScript(session, path);
    return;
  }
  const FileCheck check = CheckFile(path);
  switch (check.kind) {
    case FileKind::kRegular:
      DownloadElf(session, path, request.runAfterDownload, request.ioProcessor);
      break;
    case FileKind::kNotRegular:
      session.SendText(NotRegularText(path));
      session.Send(EncodeDownloadResult(false, path));
      break;
    case FileKind::kUnreadable:
      session.SendText("Can't read " + path + " to execute: " + check.reason + "\r\n");
      session.Send(EncodeDownloadResult(false, path));
      break;
    case FileKind::kMissing:
      // An empty path asks for no download, and gets no download result.
      if (!path.empty()) {
        session.SendText("Can't find " + path + " to execute\r\n");
        session.Send(EncodeDownloadResult(false, path));
      }
      break;
  }
}

bool Downloads::DownloadElf(CClientSession& session, const std::string& path, bool run,
                            bool ioProcessor, int earlierFailures) {
  // The list is visited before this session's device lock is taken: no
  // wait for a device lock ever runs under the list lock.
  if (session.targetKind == kTargetGameCube) {
    bool busy = false;
    std::string client;
    server_.ForEachSession([&](CClientSession& other) {
      if (busy || other.targetKind != kTargetGameCube || !other.running) return;
      busy = true;
      client = CCommServer::GetClientName(other);
    });
    if (busy) {
      std::lock_guard device(session.deviceLock);
      session.SendText("Download error! " + client + " is currently running a program\r\n");
      session.Send(EncodeDownloadResult(false, ""));
      return false;
    }
  }
  std::lock_guard device(session.deviceLock);
  IKVCPCommIntf* kit = session.devKit;
  if (kit == nullptr || session.ClientGone()) {
    if (kit == nullptr) session.SendText("DevKit is currently not connected\r\n");
    session.Send(EncodeDownloadResult(false, path));
    return false;
  }
  uint32_t processor = 6;
  if (!ioProcessor) {
    session.loadedElf = std::make_unique<ElfFile>(path);
    if (!session.loadedElf->IsValid()) {
      // A file that could not be read is no invalid ELF file: it is named
      // with the reason (it changed since it was checked).
      session.SendText(session.loadedElf->Unreadable()
                           ? "Can't read " + session.loadedElf->Problem() + "\r\n"
                           : std::string("This Elf file is invalid\r\n"));
      session.Send(EncodeDownloadResult(false, path));
      return false;
    }
    bool iopModule = session.loadedElf->Machine() == 8 && session.loadedElf->Type() == 0xFF80;
    processor = iopModule ? 6 : 1;
  }
  session.processor = processor;
  if (session.targetRecord != nullptr) {
    TargetRecord& record = *session.targetRecord;
    if (session.targetKind == kTargetPlayStation2) {
      if (ioProcessor) {
        constexpr size_t width = kPs2EeFolder - kPs2HostIoRoot;
        std::memset(record.data() + kPs2HostIoRoot, 0, width);
        std::memcpy(record.data() + kPs2HostIoRoot, session.savedClientPath.data(),
                    std::min(session.savedClientPath.size(), width - 1));
      }
      kit->CheckPreferences(record.data() + kPs2HostIoRoot, static_cast<uint32_t>(kPs2HostIoSize));
    } else {
      kit->CheckPreferences(record.data() + kGcBlockOffset, static_cast<uint32_t>(kGcBlockSize));
    }
  }
  auto& r = session.loadResults;
  KitOutcome load = Outcome(
      session, kit->LoadWithScript(session.kitContext, processor, path.c_str(), &r[0], &r[1], &r[2], &r[3]));
  bool result = load.ok;
  if (!result) {
    // Said in the notes too: what the kit lacked (a library, a kit that
    // answers, a script) is the server's set-up as much as the client's.
    server_.Note("Tesk: the download of " + path + " failed" + (load.reason.empty() ? "" : ": " + load.reason));
    TellKitFailure(session, load.reason);
  }
  // A download script's run line answers for the whole script so far: the
  // program is run as the script says, but the client must not hear that
  // the download succeeded when a step before it failed.
  if (result && earlierFailures > 0)
    session.SendText("The download before " + path + " failed: " + std::to_string(earlierFailures) +
                     (earlierFailures == 1 ? " line" : " lines") + " of its script failed\r\n");
  session.Send(EncodeDownloadResult(result && earlierFailures == 0, path));
  // The progress callback stays with the kit after the download: it is the
  // plug-in's only way to ask whether a command that waits for the kit (a
  // read, a run, the disconnect) is still wanted.
  if (result) session.loaded = true;
  if (run) program_.Run(session);
  return result;
}

bool Downloads::DownloadDataFile(CClientSession& session, const std::string& path,
                                 uint32_t address) {
  std::lock_guard device(session.deviceLock);
  const uint32_t start = address;
  session.SendText("Downloading " + path + " \r\n");
  bool ok = false;
  FileCheck check = CheckFile(path);
  std::optional<DataFileReader> file;
  if (check.kind == FileKind::kRegular) {
    file.emplace(path);
    if (!file->Problem().empty()) check = {FileKind::kUnreadable, file->Problem()};
  }
  if (check.kind != FileKind::kRegular) {
    // Said to the client too: the download failed for a reason of the
    // file's, which the client can mend, not the kit's.
    server_.Note("Could not open data file " + path +
                 (check.reason.empty() ? "" : ": " + check.reason));
    session.SendText(CannotDownloadText(path, check));
  } else if (IKVCPCommIntf* kit = session.devKit; kit == nullptr) {
    // Without a kit nothing can be written; the client hears it failed.
    session.SendText("DevKit is currently not connected\r\n");
  } else {
    ok = true;
    char piece[1024];
    auto gaveUp = [&] {
      server_.Note("Tesk: gave up the download of " + path + " at " + std::to_string(address - start) +
                   " bytes: " + server_.GaveUpBecause());
      ok = false;
    };
    for (;;) {
      // Nobody waits for the rest once the client has gone (or the server
      // is stopping): the download ends at this piece, failed, and the
      // session goes on to its end.
      if (session.ClientGone()) {
        gaveUp();
        break;
      }
      const ssize_t got = file->Next(piece, sizeof piece);
      if (got < 0) {
        // A file that cannot be read to its end, or that changed while it
        // was read, is not in the kit as any one version of it: failed,
        // named with the reason, never "successful" with part of it.
        const std::string why = path + " cannot be read: " + file->Problem();
        server_.Note("Tesk: the download of " + path + " failed at " +
                     std::to_string(address - start) + " bytes: " + why.substr(path.size() + 1));
        session.SendText(why + "\r\n");
        ok = false;
        break;
      }
      // The end of the file, as it was when the download began.
      if (got == 0) break;
      // A piece the kit refuses fails the download: the rest would land
      // after a hole, and the client must not hear it succeeded.
      KitOutcome write =
          Outcome(session, kit->WriteMemory(session.kitContext, session.processor, address, piece,
                                            static_cast<int32_t>(got)));
      if (!write.ok) {
        // The plug-in ends a piece's write itself once nobody wants it
        // (the client gone, the server stopping): that is the download
        // given up, not a kit that failed.
        if (session.ClientGone()) {
          gaveUp();
        } else {
          TellKitFailure(session, write.reason);
          ok = false;
        }
        break;
      }
      address += static_cast<uint32_t>(got);
      // Each piece is a sign of life to a client that waits for the
      // download's end: a slow kit or link makes the whole file take long,
      // never one piece.
      session.Send(EncodeProgress("Downloading " + path, address - start));
    }
  }
  session.Send(EncodeResult(kCmdDataFileResult, ok));
  session.SendText(ok ? "Download was successful\r\n" : "Download failed\r\n");
  return ok;
}

void Downloads::DownloadDataFile(CClientSession& session, const DataFileRequest& request) {
  DownloadDataFile(session, request.path, request.loadAddress);
}

std::optional<LoadScriptEntry> Downloads::ParseLoadScriptLine(CClientSession& session,
                                                             const std::string& line) {
  auto word = [&](size_t& at) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    size_t start = at;
    while (at < line.size() && line[at] != ' ' && line[at] != '\t') ++at;
    return line.substr(start, std::min<size_t>(at - start, 11));
  };
  size_t at = 0;
  std::string command = word(at);
  std::string processorWord = word(at);
  size_t open = line.find('"');
  size_t close = open == std::string::npos ? open : line.find('"', open + 1);
  if (close == std::string::npos) {
    session.SendText("Wrong syntax is detected on this line\r\n");
    session.SendText(line);
    session.SendText("\r\n");
    return std::nullopt;
  }
  LoadScriptEntry entry;
  entry.path = line.substr(open + 1, std::min<size_t>(close - open - 1, 127));
  size_t rest = line.find_first_not_of(" \t", close + 1);
  std::string arguments = rest == std::string::npos ? "" : line.substr(rest);
  command = text::Lower(command);
  processorWord = text::Lower(processorWord);
  if (command == "run" && (processorWord == "ee" || processorWord == "iop")) {
    entry.kind = 2;
    entry.arguments = arguments.substr(0, 127);
  } else if (command == "bload") {
    entry.address = arguments.size() > 2
                        ? static_cast<uint32_t>(std::strtoul(arguments.c_str() + 2, nullptr, 16))
                        : 0;
    entry.kind = processorWord == "ee" ? 0 : processorWord == "iop" ? 1 : -1;
  }
  return entry;
}

void Downloads::RunLoadScript(CClientSession& session, const std::string& script) {
  const FileCheck check = CheckFile(script);
  // A script that cannot be read is a failed download, never one of no
  // lines that succeeded.
  std::ifstream file;
  if (check.kind == FileKind::kRegular) file.open(script, std::ios::binary);
  if (!file.is_open()) {
    const std::string why = check.kind == FileKind::kUnreadable   ? check.reason
                            : check.kind == FileKind::kNotRegular ? "it is not a regular file"
                            : check.kind == FileKind::kMissing    ? std::strerror(ENOENT)
                                                                  : std::strerror(errno);
    session.SendText("Can't read the download script " + script +
                     (check.kind == FileKind::kMissing ? "" : ": " + why) + "\r\n");
    session.Send(EncodeDownloadResult(false, script));
    return;
  }
  char drive = 0;
  if (session.targetKind == kTargetPlayStation2 && session.targetRecord != nullptr) {
    drive = static_cast<char>((*session.targetRecord)[kPs2Drive]);
  }
  std::vector<LoadScriptEntry> entries;
  std::string line;
  // Lines the script holds that were not carried out, each failing the
  // download as a line that failed does: a line too long to be one, or
  // the rest of a script that could not be read to its end.
  int unread = 0;
  size_t number = 0;
  while (std::getline(file, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > kMaxScriptLine) {
      session.SendText("Line " + std::to_string(number) + " of the download script " + script +
                       " is " + std::to_string(line.size()) + " characters long, more than the " +
                       std::to_string(kMaxScriptLine) + " of a line: it was not carried out\r\n");
      ++unread;
      continue;
    }
    if (std::optional<LoadScriptEntry> entry = ParseLoadScriptLine(session, line)) {
      entries.push_back(std::move(*entry));
    }
  }
  if (file.bad()) {
    session.SendText("Can't read the download script " + script + " past line " +
                     std::to_string(number) + ": " + std::strerror(errno) + "\r\n");
    ++unread;
  }
  // Every line is carried out, whatever became of the lines before it; but
  // a step that failed fails the download: the client hears it in the
  // result of the next run line, and in the script's own result at its end
  // when no run line came after the failure (or none at all).
  int failures = unread;
  bool answered = false;  // the client has heard a result covering every step so far
  auto failed = [&] {
    ++failures;
    answered = false;
  };
  for (LoadScriptEntry& entry : entries) {
    // The rest of the script is for a client that has gone: given up.
    if (session.ClientGone()) return;
    std::string& path = entry.path;
    if (drive != 0) {
      // A kit with a host drive letter takes the script's paths in its own
      // form: back-slashes, the letter in front of a rooted path.
      std::replace(path.begin(), path.end(), '/', '\\');
      if (!path.empty() && path[0] == '\\') path = std::string(1, drive) + ":" + path;
    } else if (!path.empty() && path[0] == '\\') {
      session.SendText(path + " was not found\r\nPlease specify drive letter in the preference settings\r\n");
      failed();
      continue;
    }
    if (entry.kind < 0) continue;
    if (FileCheck check = CheckFile(path); check.kind != FileKind::kRegular) {
      session.SendText(CannotDownloadText(path, check));
      failed();
      continue;
    }
    if (entry.kind == 0 || entry.kind == 1) {
      // The data-file handler writes through the session's processor, as a
      // client's own data-file command does.
      bool ok = DownloadDataFile(session, path, entry.address);
      session.SendText(path + (ok ? " has been downloaded\r\n" : " has failed to be downloaded\r\n"));
      if (!ok) failed();
    } else {
      bool ok = DownloadElf(session, path, true, false, failures);
      session.SendText(path + (ok ? " has been downloaded and run\r\n"
                                  : " has failed to be downloaded and run\r\n"));
      if (!ok) ++failures;
      answered = true;
    }
  }
  if (session.ClientGone() || answered) return;
  if (failures > 0)
    session.SendText("The download script " + script + " failed: " + std::to_string(failures) +
                     " of its " + std::to_string(entries.size() + static_cast<size_t>(unread)) +
                     " lines failed\r\n");
  // A script that loaded everything is a successful download: its data can
  // be read back, as a program's can.
  if (failures == 0) session.loaded = true;
  session.Send(EncodeDownloadResult(failures == 0, script));
}

}  // namespace vx::tesk
