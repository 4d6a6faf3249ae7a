// Program downloads, download scripts of "bload" and "run" lines, and
// data-file downloads.
#include <sys/stat.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <vx/text.h>

#include "tesk_download.h"
#include "tesk_elf.h"

namespace vx::tesk {

using comm::devkit::IKVCPCommIntf;

namespace {

// A file reference is made only for an existing regular file whose path
// fits 256 characters; a client names these files, so a folder or a device
// is never opened as one.
enum class FileCheck { kMissing, kNotRegular, kRegular };
FileCheck CheckFile(const std::string& path) {
  struct stat status{};
  if (path.empty() || path.size() > 256 || ::stat(path.c_str(), &status) != 0) return FileCheck::kMissing;
  return S_ISREG(status.st_mode) ? FileCheck::kRegular : FileCheck::kNotRegular;
}

std::string NotRegularText(const std::string& path) {
  return path + " is not a regular file\r\n";
}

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
  switch (CheckFile(path)) {
    case FileCheck::kRegular: DownloadElf(session, path, request.runAfterDownload, request.ioProcessor); break;
    case FileCheck::kNotRegular:
      session.SendText(NotRegularText(path));
      session.Send(EncodeDownloadResult(false, path));
      break;
    case FileCheck::kMissing:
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
      session.SendText("This Elf file is invalid\r\n");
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
  std::ifstream file;
  if (check == FileCheck::kRegular) file.open(path, std::ios::binary);
  struct stat status{};
  if (!file.is_open()) {
    server_.Note("Could not open data file " + path);
    if (check == FileCheck::kNotRegular) session.SendText(NotRegularText(path));
  } else if (::stat(path.c_str(), &status) != 0) {
    server_.Note("Could not find the size of the file " + path);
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
      file.read(piece, sizeof piece);
      std::streamsize got = file.gcount();
      // A piece the kit refuses fails the download: the rest would land
      // after a hole, and the client must not hear it succeeded.
      if (got > 0) {
        KitOutcome write = Outcome(session, kit->WriteMemory(session.kitContext, session.processor,
                                                             address, piece, static_cast<int32_t>(got)));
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
      }
      address += static_cast<uint32_t>(got);
      // Each piece is a sign of life to a client that waits for the
      // download's end: a slow kit or link makes the whole file take long,
      // never one piece.
      if (got > 0) session.Send(EncodeProgress("Downloading " + path, address - start));
      if (!file) {
        // Only the end of the file ends the download well; a read error
        // would leave part of it unwritten.
        ok = file.eof();
        break;
      }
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
  if (CheckFile(script) != FileCheck::kRegular) {
    session.SendText("Can't read the download script " + script + "\r\n");
    session.Send(EncodeDownloadResult(false, script));
    return;
  }
  char drive = 0;
  if (session.targetKind == kTargetPlayStation2 && session.targetRecord != nullptr) {
    drive = static_cast<char>((*session.targetRecord)[kPs2Drive]);
  }
  std::vector<LoadScriptEntry> entries;
  std::ifstream file(script, std::ios::binary);
  std::string line;
  while (std::getline(file, line)) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.size() > 127) break;
    if (std::optional<LoadScriptEntry> entry = ParseLoadScriptLine(session, line)) {
      entries.push_back(std::move(*entry));
    }
  }
  // Every line is carried out, whatever became of the lines before it; but
  // a step that failed fails the download: the client hears it in the
  // result of the next run line, and in the script's own result at its end
  // when no run line came after the failure (or none at all).
  int failures = 0;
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
    FileCheck check = CheckFile(path);
    if (check != FileCheck::kRegular) {
      session.SendText(check == FileCheck::kMissing ? path + " was not found\r\n" : NotRegularText(path));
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
    session.SendText("The download script " + script + " failed: " + std::to_string(failures) + " of its " +
                     std::to_string(entries.size()) + " lines failed\r\n");
  // A script that loaded everything is a successful download: its data can
  // be read back, as a program's can.
  if (failures == 0) session.loaded = true;
  session.Send(EncodeDownloadResult(failures == 0, script));
}

}  // namespace vx::tesk
