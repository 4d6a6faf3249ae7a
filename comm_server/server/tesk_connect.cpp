// Connecting a session to its kit, and disconnecting it.
#include "tesk_connect.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace vx::tesk {

using comm::devkit::IKVCPCommIntf;

namespace {

// Where the connection alternatives and the preference block lie in a record.
struct RecordLayout {
  size_t alternatives;
  size_t blockSize;
};
RecordLayout LayoutOf(uint32_t kind) {
  if (kind == kTargetPlayStation2) return {kPs2Alternatives, kPs2BlockSize};
  return {kGcBlockOffset, kGcBlockSize};
}

std::vector<std::string> SplitAlternatives(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (;;) {
    size_t end = text.find(';', start);
    parts.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return parts;
}

// The server's own texts end with a line end; a reason is kept without.
std::string WithoutLineEnd(std::string text) {
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return text;
}

}  // namespace

bool KitConnections::Connect(CClientSession& session, const ConnectRequest& request) {
  if (session.targetRecord == nullptr) {
    // Each connect uses up the target that a set-target made; without one
    // there is nothing to connect to, and the client hears so. A kit the
    // session has connected stays connected.
    session.SendText("No target has been set for this connect\r\n");
    SendConnectFailed(session, request);
    return false;
  }
  if (session.connected) Disconnect(session, DisconnectFor::kConnect);
  // The download follows once the device lock is left: its check of the
  // other sessions visits the session list, which is never taken under a
  // device lock.
  return ConnectUnderDeviceLock(session, request) && !session.ClientGone();
}

void KitConnections::ReleaseDevKit(CClientSession& session) {
  claims_.UnclaimDevKit(session);
  session.devKit = nullptr;
  session.stopping.Poke();  // a resting worker sees the kit has gone
  if (session.library != nullptr) ::dlclose(session.library);
  session.library = nullptr;
}

bool KitConnections::BindDevKit(CClientSession& session, const TargetRecord& record,
                                 std::string* refused) {
  CommPluginChoice choice = ChooseCommPlugin(record);
  // Only the table's fixed names are loaded, and only from the plug-in folder.
  void* library = choice.library != nullptr ? LoadCommPlugin(programFolder_, choice.library) : nullptr;
  if (library == nullptr) {
    *refused = WithoutLineEnd(kTextCannotLoad);
    return false;
  }
  session.library = library;
  auto get = reinterpret_cast<comm::devkit::GetDevKitInterfaceFunction>(
      ::dlsym(library, comm::devkit::kGetDevKitInterfaceName));
  if (get == nullptr) {
    *refused = WithoutLineEnd(kTextMissingEntry);
    ReleaseDevKit(session);
    return false;
  }
  IKVCPCommIntf* kit = nullptr;
  get(&kit);
  if (kit == nullptr) {
    // A library that could not make its object cannot be used either.
    *refused = WithoutLineEnd(kTextCannotLoad);
    ReleaseDevKit(session);
    return false;
  }
  kit->SetProgressCallback(OnDevKitProgress);
  uint32_t version = 0;
  kit->GetInterfaceVersion(&version, 0);
  if (version != choice.version) {
    *refused = WithoutLineEnd(InterfaceVersionText(version, choice.library));
    ReleaseDevKit(session);
    return false;
  }
  kit->SetEventCallback(OnDevKitEvent);
  session.devKit = kit;
  return true;
}

bool KitConnections::ConnectUnderDeviceLock(CClientSession& session, const ConnectRequest& request) {
  std::lock_guard device(session.deviceLock);
  TargetRecord& record = *session.targetRecord;
  session.targetKind = RecordKind(record);
  if (request.mode == 1) session.SendText("Reseting development kit...\r\n");
  session.SendText("Connecting to development kit...\r\n");

  std::string succeeded;
  bool success = false;
  // Why the connect failed: told to the client once, and noted.
  std::string why;
  // Held from the decision to join or connect until the connection is
  // made or given up; a session leaving the kit waits for it (KitRoute).
  std::unique_lock<std::mutex> kitConnection;
  if (BindDevKit(session, record, &why)) {
    if (claims_.ClaimDevKit(session, session.devKit,
                    std::span<const uint8_t>(record.data() + 4, LayoutOf(session.targetKind).blockSize),
                    &why))
      kitConnection = claims_.HoldKitConnection(session.devKit);
    else
      ReleaseDevKit(session);
  }
  if (!why.empty()) session.SendText(why + "\r\n");
  bool joined = session.devKit != nullptr && claims_.ClaimJoins(session, &succeeded);
  if (joined) {
    // The kit is connected already; a reset asked for still happens.
    IKVCPCommIntf* kit = session.devKit;
    KitOutcome reset = Outcome(session, request.mode == 1   ? kit->Reset(session.kitContext)
                                        : request.mode == 2 ? kit->Reset(nullptr)
                                                            : true);
    success = reset.ok;
    if (!success) {
      why = reset.reason;
      TellKitFailure(session, why);
      ReleaseDevKit(session);
    }
  } else if (session.devKit != nullptr) {
    IKVCPCommIntf* kit = session.devKit;
    // The last session to leave the kit took its event callback away,
    // perhaps after this session's bind set it.
    kit->SetEventCallback(OnDevKitEvent);
    RecordLayout layout = LayoutOf(session.targetKind);
    for (const std::string& alternative :
         SplitAlternatives(RecordText(record, layout.alternatives, kAlternativesField))) {
      if (session.ClientGone()) break;
      kit->SetRequestCallback(OnDevKitRequest);
      // Only the alternative and its terminating zero are written: the
      // block's bytes past them are the plug-in's (a GameCube kit keeps its
      // host-I/O base folder there) and must reach it as the client sent
      // them. The alternative fits its field: it came from the same field.
      size_t length = std::min(alternative.size(), kAlternativesField - 1);
      std::memcpy(record.data() + layout.alternatives, alternative.data(), length);
      record[layout.alternatives + length] = 0;
      if (session.targetKind == kTargetPlayStation2 && request.ioProcessor) {
        uint16_t priority = 255;
        std::memcpy(record.data() + kPs2Priority, &priority, sizeof priority);
      }
      kit->SetPreferences(record.data() + 4, static_cast<uint32_t>(layout.blockSize));
      auto steps = [&] {
        if (!kit->Initialise(session.kitContext)) return false;
        if (request.mode == 1) return kit->Reset(session.kitContext);
        return kit->ConnectStep(session.kitContext) && (request.mode != 2 || kit->Reset(nullptr));
      };
      KitOutcome connect = Outcome(session, steps());
      if (connect.ok) {
        succeeded = alternative;
        success = true;
        break;
      }
      why = !connect.reason.empty()
                ? connect.reason
                : "Can't connect to " + alternative + ": the development kit plug-in gives no reason";
      TellKitFailure(session, why);
    }
    if (!success) ReleaseDevKit(session);
  }
  if (success) claims_.ClaimConnected(session, succeeded);
  // A reset-only connect disconnects again in FinishConnect.
  if (kitConnection.owns_lock()) kitConnection.unlock();
  if (!success) NoteFailedConnect(session, why);
  return FinishConnect(session, success, request, succeeded);
}

void KitConnections::NoteFailedConnect(CClientSession& session, const std::string& why) {
  // Said in the notes too, as a failed download is: what the connect
  // lacked (a plug-in, a kit that answers) is the server's set-up as much
  // as the client's.
  if (session.ClientGone())
    server_.Note("Tesk: gave up the connect to the development kit: " + server_.GaveUpBecause());
  else
    server_.Note("Tesk: the connect to the development kit failed" + (why.empty() ? "" : ": " + why));
}

void KitConnections::SendConnectFailed(CClientSession& session, const ConnectRequest& request) {
  session.Send(EncodeConnectResult(false, request.mode == 1, "0.0.0.0"));
  session.Send(EncodeResult(kCmdDownloadResult, false));
}

bool KitConnections::FinishConnect(CClientSession& session, bool success,
                                    const ConnectRequest& request, const std::string& alternative) {
  if (!success) {
    SendConnectFailed(session, request);
    session.connected = false;
    return false;
  }
  session.Send(EncodeConnectResult(true, request.mode == 1, alternative));
  session.connected = true;
  session.StartDevKitWorker();
  server_.UpdateRegistry(&session, -1);
  if (request.mode == 1) {
    Disconnect(session, DisconnectFor::kConnect);
    return false;
  }
  return true;
}

// ---- Disconnect --------------------------------------------------------------------------

void KitConnections::Disconnect(CClientSession& session, DisconnectFor asker) {
  const bool answered = asker != DisconnectFor::kSessionEnd;
  if (!session.connected) {
    if (asker == DisconnectFor::kClient) {
      session.SendText("DevKit is currently not connected\r\n");
      session.Send(EncodeResult(kCmdDisconnectResult, false));
    }
    return;
  }
  std::lock_guard device(session.deviceLock);
  if (answered) session.SendText("Disconnecting from development kit...\r\n");
  IKVCPCommIntf* kit = session.devKit;
  bool result = kit != nullptr;
  std::unique_lock<std::mutex> kitConnection;
  if (result) kitConnection = claims_.HoldKitConnection(kit);
  // A kit another client still uses, or is joining, stays connected for it.
  bool shared = result && claims_.SharesDevKit(session);
  if (result && !shared && session.running) {
    KitOutcome stop = Outcome(session, kit->RunScript(session.kitContext, session.processor));
    result = stop.ok;
    if (!result && answered) TellKitFailure(session, stop.reason);
  }
  if (result && !shared) result = kit->Disconnect(nullptr);
  if (result && !shared) claims_.ClaimDisconnected(kit);
  if (result) {
    session.StopDevKitWorker();
    session.loadedElf.reset();
    if (!shared) kit->SetEventCallback(nullptr);
    ReleaseDevKit(session);
  }
  if (kitConnection.owns_lock()) kitConnection.unlock();
  if (answered) session.Send(EncodeResult(kCmdDisconnectResult, result));
  session.loaded = false;
  if (result) {
    session.running = false;
    session.connected = false;
    server_.UpdateRegistry(&session, -1);
  }
  session.stopped.Reset();
  session.stopping.Reset();
}

}  // namespace vx::tesk
