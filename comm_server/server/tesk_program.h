// The commands on a session's program once its kit is connected: run and
// stop it, read and write its memory, list the kit's I/O processor
// modules, and save its state as a core file. Each failure on the kit is
// told to the client with the plug-in's reason for it.
#pragma once

#include <string>

#include "tesk_kits.h"
#include "tesk_server.h"

namespace vx::tesk {

class ProgramCommands {
 public:
  ProgramCommands(CCommServer& server, KitClaims& claims) : server_(server), claims_(claims) {}

  void Run(CClientSession& session);
  void Stop(CClientSession& session);
  void ReadMemory(CClientSession& session, const ReadMemoryRequest& request);
  void WriteMemory(CClientSession& session, const WriteMemoryRequest& request);
  void ListIopModules(CClientSession& session);
  void WriteCore(CClientSession& session, const CoreFileRequest& request);

 private:
  // The session's program saved as a core file at `path`; false with the
  // reason (naming the file) when there is none to write or it cannot be.
  bool WriteCoreFile(CClientSession& session, const std::string& path, std::string* problem);

  CCommServer& server_;
  KitClaims& claims_;
};

}  // namespace vx::tesk
