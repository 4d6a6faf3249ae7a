// The kits the sessions share: which sessions hold each dev-kit plug-in
// (its claim), where the plug-in's callbacks deliver (the kit's route), the
// callbacks themselves, and what one command on a kit came to (its
// outcome, with the plug-in's reason for it). The connect, program and
// download parts of the server build on it; it calls none of them.
#pragma once

#include <condition_variable>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "tesk_server.h"

namespace vx::tesk {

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

// The session whose command the calling thread runs, for as long as the
// scope lives: what a plug-in reports about a command (its progress, its
// cancel question, its reason) belongs to that session.
class CommandScope {
 public:
  explicit CommandScope(CClientSession& session);
  ~CommandScope();
  CommandScope(const CommandScope&) = delete;
  CommandScope& operator=(const CommandScope&) = delete;

 private:
  CClientSession* previous_;
};

// What one command on a session's kit came to: whether it worked and, when
// not, the plug-in's reason (empty when it gives none), read on the thread
// that ran the command right after it.
struct KitOutcome {
  bool ok = false;
  std::string reason;
};
KitOutcome Outcome(CClientSession& session, bool ok);
// After a failed command of the session on its kit: its reason told to the
// session, once (the plug-in's callbacks may have told it already, since
// the outcome of the step before).
void TellKitFailure(CClientSession& session, const std::string& reason);
// The plug-in's text of the calling thread's last error, without its line
// end; empty when it has none.
std::string KitErrorText(CClientSession& session);

// The callbacks a bound dev-kit plug-in is given; the context is the kit's
// route (`KitRoute`).
void OnDevKitEvent(comm::devkit::Context context, uint32_t event,
                   const comm::devkit::EventWord* record);
int32_t OnDevKitProgress(comm::devkit::Context context, const char* text, uint32_t value,
                         uint32_t unused);
int32_t OnDevKitRequest(comm::devkit::Context context, uint8_t* request);

// The claims on the dev-kit plug-ins. A plug-in holds one kit connection:
// the sessions that connect through it share it only when they name the
// same kit with the same preferences (`block`), until each disconnects or
// ends. The kit's `owner` is the session whose program runs there, else the
// first to connect; it is moved on to another session before it goes.
class KitClaims {
 public:
  // The session claims the plug-in for the kit its preferences name. False,
  // with `refused` saying so, when other sessions hold it for another.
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
  // The session's client has gone, though its session has still to end:
  // what the kit sends from now on goes to another session of the kit
  // whose client is there (one whose program runs, else the first), not to
  // a connection nobody reads.
  void ClientLeft(CClientSession& session);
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

 private:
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

  std::mutex claimsLock_;
  std::map<comm::devkit::IKVCPCommIntf*, KitClaim> claims_;
  // Kept for the application's life: a plug-in keeps the context it was
  // last given after its kit's last client has gone.
  std::map<comm::devkit::IKVCPCommIntf*, std::unique_ptr<KitRoute>> routes_;
};

}  // namespace vx::tesk
