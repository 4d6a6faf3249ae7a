// Program downloads, download scripts of "bload" and "run" lines, and
// data-file downloads. A program run after its download is run by the
// program commands; a download that the kit fails is told to the client
// with the plug-in's reason and noted.
#pragma once

#include <optional>
#include <string>

#include "tesk_program.h"
#include "tesk_server.h"

namespace vx::tesk {

// One line of a download script.
struct LoadScriptEntry {
  // -1 no action, 0 load to the main processor, 1 load to the I/O
  // processor, 2 download and run.
  int32_t kind = -1;
  std::string path;
  std::string arguments;
  uint32_t address = 0;
};

class Downloads {
 public:
  // `programFolder` is the folder of the server program (the I/O
  // processor's flash image lies there).
  Downloads(const std::string& programFolder, CCommServer& server, ProgramCommands& program)
      : programFolder_(programFolder), server_(server), program_(program) {}

  // A download script's line, reported to the session when it is wrong;
  // no entry for a line that is not one.
  static std::optional<LoadScriptEntry> ParseLoadScriptLine(CClientSession& session,
                                                            const std::string& line);

  // The program a connect names (a download script when it ends in .bat).
  void DownloadProgram(CClientSession& session, const ConnectRequest& request);
  // The data-file command.
  void DownloadDataFile(CClientSession& session, const DataFileRequest& request);

 private:
  // `earlierFailures` counts the failed lines of a download script before
  // this run line: any fails the download result, though the program is
  // loaded (and run) as the script says.
  bool DownloadElf(CClientSession& session, const std::string& path, bool run, bool ioProcessor,
                   int earlierFailures = 0);
  void RunLoadScript(CClientSession& session, const std::string& script);
  bool DownloadDataFile(CClientSession& session, const std::string& path, uint32_t address);

  const std::string& programFolder_;
  CCommServer& server_;
  ProgramCommands& program_;
};

}  // namespace vx::tesk
