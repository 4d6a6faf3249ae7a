// Connecting a session to its kit and disconnecting it: the dev-kit
// plug-in the target chooses is loaded and claimed, the kit connected (or
// its connection joined) alternative by alternative, and a failure told to
// the client with its reason and noted; a disconnect ends the kit's
// connection unless other sessions still share it.
#pragma once

#include <string>

#include "tesk_kits.h"
#include "tesk_server.h"

namespace vx::tesk {

class KitConnections {
 public:
  // `programFolder` is the folder of the server program, under which the
  // plug-in folders lie.
  KitConnections(const std::string& programFolder, CCommServer& server, KitClaims& claims)
      : programFolder_(programFolder), server_(server), claims_(claims) {}

  // The connect command, answered: true when the program download follows.
  bool Connect(CClientSession& session, const ConnectRequest& request);
  // Whom a disconnect answers: the client's own command (answered even when
  // there is nothing to disconnect), a connect that disconnects first (its
  // client hears it go), or a session's end, which tells the client
  // nothing: what ended the session (its connection closed, a message
  // refused, with the cause told) is the last word the client hears.
  enum class DisconnectFor { kClient, kConnect, kSessionEnd };
  void Disconnect(CClientSession& session, DisconnectFor asker);
  // The session has ended: its claims go.
  void SessionEnded(CClientSession& session) { claims_.UnclaimDevKit(session); }
  void ClientLeft(CClientSession& session) { claims_.ClientLeft(session); }

 private:
  // Binds and connects the kit; true when the program download follows.
  bool ConnectUnderDeviceLock(CClientSession& session, const ConnectRequest& request);
  // False, with `refused` saying why, when the target's plug-in cannot be
  // used.
  bool BindDevKit(CClientSession& session, const TargetRecord& record, std::string* refused);
  void ReleaseDevKit(CClientSession& session);
  // The answer to a connect that failed: the connect result and the short
  // download result.
  void SendConnectFailed(CClientSession& session, const ConnectRequest& request);
  // True when the connect goes on with the program download.
  bool FinishConnect(CClientSession& session, bool success, const ConnectRequest& request,
                     const std::string& alternative);
  // A connect that failed, for `why`, noted.
  void NoteFailedConnect(CClientSession& session, const std::string& why);

  const std::string& programFolder_;
  CCommServer& server_;
  KitClaims& claims_;
};

}  // namespace vx::tesk
