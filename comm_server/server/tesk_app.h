// The server application: the command lanes that run each session's client
// commands in order, one lane per session, and hand each decoded command to
// the part that carries it out (the kits' connections, the program
// commands, the downloads, over the kits' claims that they share); the
// preference managers and the listening server. The program `Tesk` runs
// one, headless; the tests run one in-process over a scratch program folder.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "tesk_connect.h"
#include "tesk_download.h"
#include "tesk_kits.h"
#include "tesk_prefs.h"
#include "tesk_program.h"
#include "tesk_server.h"

namespace vx::tesk {

class TeskApplication final : public ISessionOwner {
 public:
  using Notes = std::function<void(const std::string&)>;

  // `programFolder` is the folder of the server program, under which the
  // plug-in folders lie.
  explicit TeskApplication(std::string programFolder, Notes notes = {});
  ~TeskApplication();
  TeskApplication(const TeskApplication&) = delete;
  TeskApplication& operator=(const TeskApplication&) = delete;

  // Loads the preference managers of the program folder.
  void ScanPrefMgrPlugins();
  // A manager that lives in the process (tests); asked after those loaded.
  void AddPrefMgr(IPrefMgr* manager) { prefMgrs_.Add({nullptr, manager}); }
  CPrefMenuBuilder& MenuBuilder() { return menuBuilder_; }

  // Starts listening and reports the tray tip through the notes.
  bool StartServer(uint16_t port);
  bool StartServerOnAnyPort();
  void StopServer();
  CCommServer& Server() { return server_; }
  const std::string& ProgramFolder() const { return programFolder_; }

  // ISessionOwner
  void Post(CClientSession* session, ClientCommand command) override;
  void Forget(CClientSession* session) override;
  // A session that ends disconnects on the thread that received from its
  // client: the disconnect is that session's command, so its waits for the
  // kit end once the kit has had one packet wait to answer.
  void DisconnectDevKit(CClientSession& session) override {
    CommandScope command(session);
    connections_.Disconnect(session, KitConnections::DisconnectFor::kSessionEnd);
  }
  void SessionEnded(CClientSession& session) override { connections_.SessionEnded(session); }
  void ClientLeft(CClientSession& session) override { connections_.ClientLeft(session); }

  // What a client's commands waiting in its lane may take before the client
  // is dropped (its connection shut down, with a note): far more than a
  // client that waits for its answers ever has waiting.
  void SetLaneLimit(size_t bytes) { laneLimit_ = bytes; }

  // The tray tip for a port (0: not listening).
  static std::string TipText(uint16_t port);

 private:
  struct Posted {
    CClientSession* session;
    ClientCommand command;
  };
  // Each session's commands run in order on a thread of the session's own
  // (its lane), so that a long command of one client (a large download, a
  // kit that is slow to answer) holds up no other client's; the sessions
  // that share a kit meet only at the plug-in, which takes one command at a
  // time.
  struct Lane {
    std::deque<Posted> queue;
    size_t queuedBytes = 0;
    bool quit = false;
    bool dropped = false;
    std::thread thread;
  };
  void LaneLoop(Lane* lane);
  // Notes the tray tip of a start, after the reason when it failed.
  bool Started(bool ok);
  // Runs one command of the session: hands it to the part that carries it
  // out.
  void Handle(CClientSession& session, const ClientMessage& request);
  void SetTarget(CClientSession& session, const SetTargetRequest& request);

  std::string programFolder_;
  Notes notes_;
  PrefMgrList prefMgrs_;
  CPrefMenuBuilder menuBuilder_;

  std::mutex queueLock_;
  std::condition_variable queueChanged_;
  std::map<CClientSession*, std::unique_ptr<Lane>> lanes_;
  bool quit_ = false;
  std::atomic<size_t> laneLimit_{kDefaultOutboxLimit * 4};

  // The parts, each over those before it.
  KitClaims claims_;
  KitConnections connections_{programFolder_, server_, claims_};
  ProgramCommands program_{server_, claims_};
  Downloads downloads_{programFolder_, server_, program_};

  // Last: its sessions end before the rest of the application.
  CCommServer server_{*this};
};

}  // namespace vx::tesk
