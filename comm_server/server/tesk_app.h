// The server application: the command lanes that run each session's client
// commands in order, one lane per session, the command handlers, the
// callbacks a dev-kit plug-in calls, the preference managers and the
// listening server. The program `Tesk` runs one, headless; the tests run
// one in-process over a scratch program folder.
#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>

#include "tesk_prefs.h"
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

// The context a dev-kit plug-in is given for every operation on a kit, the
// same whichever client's command calls it: the plug-in keeps one context
// for its callbacks, and a kit may be shared. What the kit's program
// produces (console text, events, host-file requests) goes to `owner`,
// whichever client's command is in the plug-in when it arrives; what
// belongs to a command (its progress and cancel check) goes to the client
// whose command runs on the calling thread. A callback holds the session it
// delivers to (`inUse`), and a session that leaves the kit waits until no
// callback holds it, so none reaches a session that has gone.
struct KitRoute {
  std::mutex lock;
  std::condition_variable released;
  CClientSession* owner = nullptr;
  std::map<CClientSession*, int> inUse;
  // Held while a session connects the kit through its plug-in or
  // disconnects it: whether a connect joins the kit's connection, and
  // whether a disconnect ends it for good, is decided under it together
  // with the plug-in's work, so a session that leaves never disconnects a
  // kit under one that has just joined it, and two sessions never open or
  // close the plug-in's link at once.
  std::mutex connection;
};

class TeskApplication final : public ISessionOwner {
 public:
  // A download script's line, reported to the session when it is wrong;
  // no entry for a line that is not one.
  static std::optional<LoadScriptEntry> ParseLoadScriptLine(CClientSession& session,
                                                            const std::string& line);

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
  void Post(uint32_t message, CClientSession* session, Bytes copy) override;
  void Forget(CClientSession* session) override;
  void DisconnectDevKit(CClientSession& session) override;
  void SessionEnded(CClientSession& session) override;

  // What a client's commands waiting in its lane may take before the client
  // is dropped (its connection shut down, with a note): far more than a
  // client that waits for its answers ever has waiting.
  void SetLaneLimit(size_t bytes) { laneLimit_ = bytes; }

  // The tray tip for a port (0: not listening).
  static std::string TipText(uint16_t port);

 private:
  struct Posted {
    uint32_t message;
    CClientSession* session;
    Bytes copy;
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
  void Handle(const Posted& posted);

  // Command handlers.
  void SetTarget(CClientSession& session, const Bytes& message);
  void ConnectDevKit(CClientSession& session, const Bytes& message);
  // Binds and connects the kit; true when the program download follows.
  bool ConnectUnderDeviceLock(CClientSession& session, const ConnectRequest& request);
  // False, with `refused` saying why, when the target's plug-in cannot be
  // used.
  bool BindDevKit(CClientSession& session, const TargetRecord& record, std::string* refused);
  void ReleaseDevKit(CClientSession& session);
  // A dev-kit plug-in holds one kit connection: the sessions that connect
  // through it share it only when they name the same kit with the same
  // preferences (`block`), until each disconnects or ends. False, with
  // `refused` saying so, when other sessions hold it for another.
  // Whether the session joins a connection the others have made is asked
  // afterwards, under the kit's connection lock (ClaimJoins).
  bool ClaimDevKit(CClientSession& session, comm::devkit::IKVCPCommIntf* kit,
                   std::span<const uint8_t> block, std::string* refused);
  // The session's connect through its claimed plug-in succeeded.
  void ClaimConnected(CClientSession& session, const std::string& alternative);
  // The session is about to run a program on its kit: what the program
  // asks of its host goes to this session's client from now on.
  void ClaimRunning(CClientSession& session);
  void UnclaimDevKit(CClientSession& session);
  // What one command on the session's kit came to: whether it worked and,
  // when not, the plug-in's reason (empty when it gives none), read on the
  // thread that ran the command right after it.
  struct KitOutcome {
    bool ok = false;
    std::string reason;
  };
  static KitOutcome Outcome(CClientSession& session, bool ok);
  // After a failed command of the session on its kit: its reason told to
  // the session, once (the plug-in's callbacks may have told it already).
  static void TellKitFailure(CClientSession& session, const std::string& reason);
  // The plug-in's text of the calling thread's last error, without its line
  // end; empty when it has none.
  static std::string KitErrorText(CClientSession& session);
  // A connect that failed, for `why`, noted.
  void NoteFailedConnect(CClientSession& session, const std::string& why);
  // Another session still connected through the session's plug-in, or
  // about to join its connection (under the kit's connection lock).
  bool SharesDevKit(CClientSession& session);
  // The session's kit is connected already (its claim's connection is
  // joined rather than made); `alternative` names the connection's address.
  // Under the kit's connection lock.
  bool ClaimJoins(CClientSession& session, std::string* alternative);
  // The kit's connection has ended: the next session to connect makes a
  // new one. Under the kit's connection lock.
  void ClaimDisconnected(comm::devkit::IKVCPCommIntf* kit);
  // Takes the kit's connection lock (see KitRoute).
  std::unique_lock<std::mutex> HoldKitConnection(comm::devkit::IKVCPCommIntf* kit);
  // The answer to a connect that failed: the connect result and the short
  // download result.
  void SendConnectFailed(CClientSession& session, const ConnectRequest& request);
  // True when the connect goes on with the program download.
  bool FinishConnect(CClientSession& session, bool success, const ConnectRequest& request,
                     const std::string& alternative);
  void DownloadProgram(CClientSession& session, const ConnectRequest& request);
  bool DownloadElf(CClientSession& session, const std::string& path, bool run, bool ioProcessor);
  void RunLoadScript(CClientSession& session, const std::string& script);
  bool DownloadDataFile(CClientSession& session, const std::string& path, uint32_t address);
  void DownloadDataFile(CClientSession& session, const Bytes& message);
  // `clientAsked`: the client's disconnect command, which is answered even
  // when there is nothing to disconnect.
  void Disconnect(CClientSession& session, bool clientAsked);
  void RunProgram(CClientSession& session);
  void StopProgram(CClientSession& session);
  void ReadTargetMemory(CClientSession& session, const Bytes& message);
  void WriteTargetMemory(CClientSession& session, const Bytes& message);
  void ListIopModules(CClientSession& session);
  void WriteCore(CClientSession& session, const Bytes& message);
  // Why a command of a session whose client has gone gave up, for its note.
  std::string GaveUpBecause() const;
  // The session's program saved as a core file at `path`; false with the
  // reason (naming the file) when there is none to write or it cannot be.
  bool WriteCoreFile(CClientSession& session, const std::string& path, std::string* problem);

  std::string programFolder_;
  Notes notes_;
  PrefMgrList prefMgrs_;
  CPrefMenuBuilder menuBuilder_;

  std::mutex queueLock_;
  std::condition_variable queueChanged_;
  std::map<CClientSession*, std::unique_ptr<Lane>> lanes_;
  bool quit_ = false;
  std::atomic<size_t> laneLimit_{kDefaultOutboxLimit * 4};

  std::mutex claimsLock_;
  // The kit's `owner` is the session whose program runs there, else the
  // first to connect; it is moved on to another session before it goes.
  struct KitClaim {
    Bytes block;
    std::vector<CClientSession*> sessions;
    bool connected = false;
    std::string alternative;
    CClientSession* owner = nullptr;
  };
  // The kit's route (made on first use; under the claims lock).
  KitRoute& RouteOf(comm::devkit::IKVCPCommIntf* kit);
  // Points the kit's route at the claim's owner, else at the session
  // connecting it (under the claims lock).
  void Reroute(comm::devkit::IKVCPCommIntf* kit, const KitClaim& claim);
  std::map<comm::devkit::IKVCPCommIntf*, KitClaim> claims_;
  // Kept for the application's life: a plug-in keeps the context it was
  // last given after its kit's last client has gone.
  std::map<comm::devkit::IKVCPCommIntf*, std::unique_ptr<KitRoute>> routes_;

  // Last: its sessions end before the rest of the application.
  CCommServer server_{*this};
};

// The callbacks a bound dev-kit plug-in is given; the context is the kit's
// route (`KitRoute`).
void OnDevKitEvent(comm::devkit::Context context, uint32_t event,
                   const comm::devkit::EventWord* record);
int32_t OnDevKitProgress(comm::devkit::Context context, const char* text, uint32_t value,
                         uint32_t unused);
int32_t OnDevKitRequest(comm::devkit::Context context, uint8_t* request);

}  // namespace vx::tesk
