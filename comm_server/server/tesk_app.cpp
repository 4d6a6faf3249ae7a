// The command lanes, the command handlers and the dev-kit callbacks.
#include "tesk_app.h"
#include "tesk_core.h"

#include <dlfcn.h>
#include <sys/socket.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace vx::tesk {

using comm::devkit::IKVCPCommIntf;

TeskApplication::TeskApplication(std::string programFolder, Notes notes)
    : programFolder_(std::move(programFolder)), notes_(std::move(notes)) {
  if (!notes_) notes_ = [](const std::string&) {};
  server_.SetNotes(notes_);
}

TeskApplication::~TeskApplication() {
  // Sessions end first: their destruction disconnects kits and may wait for
  // a command that their lane is running.
  server_.StopServer();
  std::map<CClientSession*, std::unique_ptr<Lane>> lanes;
  {
    std::lock_guard lock(queueLock_);
    quit_ = true;
    for (auto& [session, lane] : lanes_) lane->quit = true;
    lanes.swap(lanes_);
    queueChanged_.notify_all();
  }
  for (auto& [session, lane] : lanes) lane->thread.join();
}

void TeskApplication::ScanPrefMgrPlugins() {
  prefMgrs_.SetNotes(notes_);
  vx::tesk::ScanPrefMgrPlugins(programFolder_, menuBuilder_, prefMgrs_, notes_);
}

std::string TeskApplication::TipText(uint16_t port) {
  if (port == 0) return "Communication Pref Server [Inactive]";
  return "Communication Pref Server [Active - Port:" + std::to_string(port) + "]";
}

bool TeskApplication::StartServer(uint16_t port) { return Started(server_.StartServer(port)); }

bool TeskApplication::StartServerOnAnyPort() { return Started(server_.StartServerOnAnyPort()); }

bool TeskApplication::Started(bool ok) {
  if (!ok && !server_.ListenError().empty()) notes_("Tesk: " + server_.ListenError());
  notes_(TipText(ok ? server_.Port() : 0));
  return ok;
}

void TeskApplication::StopServer() { server_.StopServer(); }

// ---- Application thread --------------------------------------------------------------

// What a waiting command takes besides its copy.
constexpr size_t kPostedOverhead = 64;

void TeskApplication::Post(uint32_t message, CClientSession* session, Bytes copy) {
  size_t queued;
  {
    std::lock_guard lock(queueLock_);
    if (quit_) return;
    std::unique_ptr<Lane>& lane = lanes_[session];
    if (lane == nullptr) {
      lane = std::make_unique<Lane>();
      lane->thread = std::thread([this, l = lane.get()] { LaneLoop(l); });
    }
    if (lane->dropped) return;
    size_t size = copy.size() + kPostedOverhead;
    if (lane->queuedBytes + size <= laneLimit_) {
      lane->queuedBytes += size;
      lane->queue.push_back({message, session, std::move(copy)});
      queueChanged_.notify_all();
      return;
    }
    // A client that sends commands far faster than they run is dropped
    // before what waits for it can grow without bound.
    lane->dropped = true;
    queued = lane->queuedBytes;
    lane->queue.clear();
    lane->queuedBytes = 0;
  }
  // Called on the session's receive thread, which the shut-down connection
  // ends; the session then goes the way of any closed one.
  if (int fd = session->Socket() != nullptr ? session->Socket()->Handle() : -1; fd >= 0)
    ::shutdown(fd, SHUT_RDWR);
  server_.Note("Tesk: a client was dropped: " + std::to_string(queued) +
               " bytes of its commands were waiting to run");
}

void TeskApplication::Forget(CClientSession* session) {
  std::unique_ptr<Lane> lane;
  {
    std::lock_guard lock(queueLock_);
    auto it = lanes_.find(session);
    if (it == lanes_.end()) return;
    lane = std::move(it->second);
    lanes_.erase(it);
    lane->queue.clear();
    lane->quit = true;
    queueChanged_.notify_all();
  }
  // The command running, if any, finishes first.
  lane->thread.join();
}

void TeskApplication::LaneLoop(Lane* lane) {
  std::unique_lock lock(queueLock_);
  for (;;) {
    queueChanged_.wait(lock, [lane] { return lane->quit || !lane->queue.empty(); });
    if (lane->quit) return;
    Posted posted = std::move(lane->queue.front());
    lane->queue.pop_front();
    lane->queuedBytes -= std::min(lane->queuedBytes, posted.copy.size() + kPostedOverhead);
    lock.unlock();
    Handle(posted);
    lock.lock();
  }
}

namespace {
// The session whose command the lane thread is running: what a plug-in
// reports about a command (its progress) goes to it.
thread_local CClientSession* tCommandSession = nullptr;
}  // namespace

void TeskApplication::Handle(const Posted& posted) {
  CClientSession& session = *posted.session;
  tCommandSession = &session;
  struct Done {
    ~Done() { tCommandSession = nullptr; }
  } done;
  switch (posted.message) {
    case kMsgSetTarget: SetTarget(session, posted.copy); break;
    case kMsgConnect: ConnectDevKit(session, posted.copy); break;
    case kMsgDisconnect: Disconnect(session, true); break;
    case kMsgRun: RunProgram(session); break;
    case kMsgStop: StopProgram(session); break;
    case kMsgReadMemory: ReadTargetMemory(session, posted.copy); break;
    case kMsgWriteMemory: WriteTargetMemory(session, posted.copy); break;
    case kMsgListModules: ListIopModules(session); break;
    case kMsgDataFile: DownloadDataFile(session, posted.copy); break;
    case kMsgCoreFile: WriteCore(session, posted.copy); break;
    default: break;
  }
}

// ---- Set target ------------------------------------------------------------------------

void TeskApplication::SetTarget(CClientSession& session, const Bytes& message) {
  ClientMessage decoded = DecodeClientMessage(message);
  const auto* request = std::get_if<SetTargetRequest>(&decoded);
  if (request == nullptr) return;
  bool quiet = false;
  // What the managers cannot use, and a protocol this server does not know,
  // would change the route without a word: each is named, once, to the
  // client and in the notes.
  std::vector<std::string> refused;
  std::unique_ptr<TargetRecord> record;
  {
    PrefMgrList::Gathering gathering(refused);
    // No manager for the kind: the GameCube defaults, PlayStation 2 numbers 0.
    IPrefMgr* manager = FindPrefMgr(prefMgrs_, request->kind);
    record = std::make_unique<TargetRecord>(BuildTargetRecord(request->kind, request->block, manager, &quiet));
  }
  if (std::string unknown = UnknownProtocolText(*record); !unknown.empty()) refused.push_back(unknown);
  session.quiet = quiet;
  for (const std::string& line : refused) {
    notes_(line);
    session.SendText(line + "\r\n");
  }
  // A record left by an earlier set-target that no connect used is replaced.
  session.targetRecord = std::move(record);
}

// ---- Connect -------------------------------------------------------------------------------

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

// The session a callback on a kit's route delivers to, held until the
// callback returns (see KitRoute).
class RoutedSession {
 public:
  explicit RoutedSession(comm::devkit::Context context) : route_(static_cast<KitRoute*>(context)) {
    if (route_ == nullptr) return;
    std::lock_guard lock(route_->lock);
    session_ = route_->owner;
    if (session_ != nullptr) ++route_->inUse[session_];
  }
  ~RoutedSession() {
    if (session_ == nullptr) return;
    std::lock_guard lock(route_->lock);
    if (--route_->inUse[session_] == 0) {
      route_->inUse.erase(session_);
      route_->released.notify_all();
    }
  }
  RoutedSession(const RoutedSession&) = delete;
  RoutedSession& operator=(const RoutedSession&) = delete;
  CClientSession* get() const { return session_; }
  CClientSession* operator->() const { return session_; }

 private:
  KitRoute* route_;
  CClientSession* session_ = nullptr;
};

// Waits until no callback holds `session` on the route.
void WaitUntilReleased(KitRoute& route, CClientSession* session) {
  std::unique_lock lock(route.lock);
  route.released.wait(lock, [&] { return !route.inUse.contains(session); });
}

}  // namespace

bool TeskApplication::ClaimDevKit(CClientSession& session, IKVCPCommIntf* kit,
                                  std::span<const uint8_t> block) {
  std::string holder;
  {
    std::lock_guard lock(claimsLock_);
    KitClaim& claim = claims_[kit];
    std::erase(claim.sessions, &session);
    if (claim.owner == &session) claim.owner = nullptr;
    if (claim.sessions.empty() || std::ranges::equal(claim.block, block)) {
      if (claim.sessions.empty()) claim = KitClaim{};
      claim.block.assign(block.begin(), block.end());
      claim.sessions.push_back(&session);
      if (claim.connected && claim.owner == nullptr) claim.owner = claim.sessions.front();
      session.kitContext = &RouteOf(kit);
      Reroute(kit, claim);
      return true;
    }
    // The holder cannot end while its claim is in the table: its
    // destruction takes the claim out under this lock first.
    holder = CCommServer::GetClientName(*claim.sessions.front());
  }
  // The plug-in's one link, its preferences and its callbacks' context
  // belong to the holder: a connect to another kit through it would take
  // them over (its commands going to the holder's kit, its disconnect
  // ending the holder's link), so it is refused before the plug-in is
  // touched.
  session.SendText("Can't connect: the development kit plug-in is in use by " +
                   (holder.empty() ? std::string("another client") : holder) + "\r\n");
  return false;
}

bool TeskApplication::ClaimJoins(CClientSession& session, std::string* alternative) {
  std::lock_guard lock(claimsLock_);
  for (const auto& [kit, claim] : claims_) {
    if (std::ranges::find(claim.sessions, &session) == claim.sessions.end()) continue;
    // Connecting the plug-in again would replace its host-file channel
    // (with the files a running program has open), point its callbacks at
    // the newcomer and open the link anew under the others.
    *alternative = claim.alternative;
    return claim.connected;
  }
  return false;
}

void TeskApplication::ClaimDisconnected(IKVCPCommIntf* kit) {
  std::lock_guard lock(claimsLock_);
  auto it = claims_.find(kit);
  if (it == claims_.end()) return;
  it->second.connected = false;
  it->second.alternative.clear();
}

std::unique_lock<std::mutex> TeskApplication::HoldKitConnection(IKVCPCommIntf* kit) {
  std::mutex* connection;
  {
    std::lock_guard lock(claimsLock_);
    connection = &RouteOf(kit).connection;
  }
  return std::unique_lock(*connection);
}

KitRoute& TeskApplication::RouteOf(IKVCPCommIntf* kit) {
  std::unique_ptr<KitRoute>& route = routes_[kit];
  if (route == nullptr) route = std::make_unique<KitRoute>();
  return *route;
}

void TeskApplication::Reroute(IKVCPCommIntf* kit, const KitClaim& claim) {
  CClientSession* owner = claim.owner;
  if (owner == nullptr && !claim.sessions.empty()) owner = claim.sessions.front();
  KitRoute& route = RouteOf(kit);
  std::lock_guard lock(route.lock);
  route.owner = owner;
}

void TeskApplication::ClaimConnected(CClientSession& session, const std::string& alternative) {
  std::lock_guard lock(claimsLock_);
  for (auto& [kit, claim] : claims_) {
    if (std::ranges::find(claim.sessions, &session) == claim.sessions.end()) continue;
    if (!claim.connected) claim.alternative = alternative;
    claim.connected = true;
    if (claim.owner == nullptr) claim.owner = &session;
    Reroute(kit, claim);
    // A joiner's reset without a context left the plug-in's callbacks with
    // none. Initialise only records the context for the callbacks and the
    // host-file channel (the link it prepares is counted, not opened); it
    // calls nothing back, so it may run under the claims lock.
    if (claim.owner != &session) kit->Initialise(session.kitContext);
  }
}

void TeskApplication::ClaimRunning(CClientSession& session) {
  std::lock_guard lock(claimsLock_);
  for (auto& [kit, claim] : claims_) {
    if (std::ranges::find(claim.sessions, &session) == claim.sessions.end() || claim.owner == &session)
      continue;
    claim.owner = &session;
    Reroute(kit, claim);
  }
}

void TeskApplication::UnclaimDevKit(CClientSession& session) {
  std::vector<KitRoute*> left;
  {
    std::lock_guard lock(claimsLock_);
    for (auto it = claims_.begin(); it != claims_.end();) {
      KitClaim& claim = it->second;
      if (std::erase(claim.sessions, &session) == 0) {
        ++it;
        continue;
      }
      // The kit's callbacks go to another session from now on: one whose
      // program still runs there, else the first still connected, else
      // nobody.
      if (claim.owner == &session) {
        claim.owner = claim.sessions.empty() ? nullptr : claim.sessions.front();
        for (CClientSession* other : claim.sessions)
          if (other->running) claim.owner = other;
      }
      Reroute(it->first, claim);
      left.push_back(&RouteOf(it->first));
      if (claim.sessions.empty())
        it = claims_.erase(it);
      else
        ++it;
    }
  }
  session.kitContext = nullptr;
  // A callback that took the session before the reroute finishes before the
  // session can go. Waited for outside the claims lock: a callback may be
  // forwarding a host-file request, which waits for the client's reply.
  for (KitRoute* route : left) WaitUntilReleased(*route, &session);
}

bool TeskApplication::SharesDevKit(CClientSession& session) {
  std::lock_guard lock(claimsLock_);
  for (const auto& [kit, claim] : claims_)
    if (std::ranges::find(claim.sessions, &session) != claim.sessions.end())
      return claim.sessions.size() > 1;
  return false;
}

void TeskApplication::SessionEnded(CClientSession& session) { UnclaimDevKit(session); }

std::string TeskApplication::KitErrorText(CClientSession& session) {
  IKVCPCommIntf* kit = session.devKit;
  if (kit == nullptr) return {};
  uint32_t number = 0;
  char text[257] = {};  // the plug-in writes at most 256 bytes
  // The kit's own context: asking sets the plug-in's callback context.
  kit->GetLastErrorText(session.kitContext, &number, text);
  text[255] = 0;
  if (number == 0) return {};
  std::string reason = text;
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return reason;
}

void TeskApplication::TellKitFailure(CClientSession& session) {
  // The plug-in reports why a command failed on its callbacks, which go to
  // the client that owns the kit: a client that shares the kit without
  // owning it would see its command fail with no reason.
  auto* route = static_cast<KitRoute*>(session.kitContext.load());
  if (route == nullptr) return;
  {
    std::lock_guard lock(route->lock);
    if (route->owner == &session) return;
  }
  if (std::string reason = KitErrorText(session); !reason.empty()) session.SendText(reason + "\r\n");
}

void TeskApplication::ReleaseDevKit(CClientSession& session) {
  UnclaimDevKit(session);
  session.devKit = nullptr;
  session.stopping.Poke();  // a resting worker sees the kit has gone
  if (session.library != nullptr) ::dlclose(session.library);
  session.library = nullptr;
}

bool TeskApplication::BindDevKit(CClientSession& session, const TargetRecord& record) {
  CommPluginChoice choice = ChooseCommPlugin(record);
  // Only the table's fixed names are loaded, and only from the plug-in folder.
  void* library = choice.library != nullptr ? LoadCommPlugin(programFolder_, choice.library) : nullptr;
  if (library == nullptr) {
    session.SendText(kTextCannotLoad);
    return false;
  }
  session.library = library;
  auto get = reinterpret_cast<comm::devkit::GetDevKitInterfaceFunction>(
      ::dlsym(library, comm::devkit::kGetDevKitInterfaceName));
  if (get == nullptr) {
    session.SendText(kTextMissingEntry);
    ReleaseDevKit(session);
    return false;
  }
  IKVCPCommIntf* kit = nullptr;
  get(&kit);
  if (kit == nullptr) {
    // A library that could not make its object cannot be used either.
    session.SendText(kTextCannotLoad);
    ReleaseDevKit(session);
    return false;
  }
  kit->SetProgressCallback(OnDevKitProgress);
  uint32_t version = 0;
  kit->GetInterfaceVersion(&version, 0);
  if (version != choice.version) {
    session.SendText(InterfaceVersionText(version, choice.library));
    ReleaseDevKit(session);
    return false;
  }
  kit->SetEventCallback(OnDevKitEvent);
  session.devKit = kit;
  return true;
}

void TeskApplication::ConnectDevKit(CClientSession& session, const Bytes& message) {
  ClientMessage decoded = DecodeClientMessage(message);
  const auto* request = std::get_if<ConnectRequest>(&decoded);
  if (request == nullptr) return;
  if (session.targetRecord == nullptr) {
    // Each connect uses up the target that a set-target made; without one
    // there is nothing to connect to, and the client hears so. A kit the
    // session has connected stays connected.
    session.SendText("No target has been set for this connect\r\n");
    SendConnectFailed(session, *request);
    return;
  }
  if (session.connected) DisconnectDevKit(session);
  // The download runs after the device lock is left: its check of the other
  // sessions visits the session list, which is never taken under a device
  // lock.
  if (ConnectUnderDeviceLock(session, *request) && !session.ClientGone())
    DownloadProgram(session, *request);
  session.targetRecord.reset();
}

bool TeskApplication::ConnectUnderDeviceLock(CClientSession& session, const ConnectRequest& request) {
  std::lock_guard device(session.deviceLock);
  TargetRecord& record = *session.targetRecord;
  session.targetKind = RecordKind(record);
  if (request.mode == 1) session.SendText("Reseting development kit...\r\n");
  session.SendText("Connecting to development kit...\r\n");

  std::string succeeded;
  bool success = false;
  // Held from the decision to join or connect until the connection is
  // made or given up; a session leaving the kit waits for it (KitRoute).
  std::unique_lock<std::mutex> kitConnection;
  if (BindDevKit(session, record)) {
    if (ClaimDevKit(session, session.devKit,
                    std::span<const uint8_t>(record.data() + 4, LayoutOf(session.targetKind).blockSize)))
      kitConnection = HoldKitConnection(session.devKit);
    else
      ReleaseDevKit(session);
  }
  bool joined = session.devKit != nullptr && ClaimJoins(session, &succeeded);
  if (joined) {
    // The kit is connected already; a reset asked for still happens.
    IKVCPCommIntf* kit = session.devKit;
    success = request.mode == 1   ? kit->Reset(session.kitContext)
              : request.mode == 2 ? kit->Reset(nullptr)
                                  : true;
    if (!success) {
      TellKitFailure(session);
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
      bool ok = kit->Initialise(session.kitContext);
      if (ok) {
        if (request.mode == 1) {
          ok = kit->Reset(session.kitContext);
        } else {
          ok = kit->ConnectStep(session.kitContext);
          if (ok && request.mode == 2) ok = kit->Reset(nullptr);
        }
      }
      if (ok) {
        succeeded = alternative;
        success = true;
        break;
      }
      uint32_t number = 0;
      char text[257] = {};  // the plug-in writes at most 256 bytes
      kit->GetLastErrorText(nullptr, &number, text);
      text[255] = 0;
      session.SendText(std::string(text) + "\r\n");
    }
    if (!success) ReleaseDevKit(session);
  }
  if (success) ClaimConnected(session, succeeded);
  // A reset-only connect disconnects again in FinishConnect.
  if (kitConnection.owns_lock()) kitConnection.unlock();
  return FinishConnect(session, success, request, succeeded);
}

void TeskApplication::SendConnectFailed(CClientSession& session, const ConnectRequest& request) {
  session.Send(EncodeConnectResult(false, request.mode == 1, "0.0.0.0"));
  session.Send(EncodeResult(kCmdDownloadResult, false));
}

bool TeskApplication::FinishConnect(CClientSession& session, bool success,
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
    DisconnectDevKit(session);
    return false;
  }
  return true;
}

// ---- Disconnect, run, stop --------------------------------------------------------------

void TeskApplication::DisconnectDevKit(CClientSession& session) { Disconnect(session, false); }

void TeskApplication::Disconnect(CClientSession& session, bool clientAsked) {
  if (!session.connected) {
    session.SendText("DevKit is currently not connected\r\n");
    // The client's own disconnect command is answered; the one a session's
    // end runs has nobody to answer.
    if (clientAsked) session.Send(EncodeResult(kCmdDisconnectResult, false));
    return;
  }
  std::lock_guard device(session.deviceLock);
  session.SendText("Disconnecting from development kit...\r\n");
  IKVCPCommIntf* kit = session.devKit;
  bool result = kit != nullptr;
  std::unique_lock<std::mutex> kitConnection;
  if (result) kitConnection = HoldKitConnection(kit);
  // A kit another client still uses, or is joining, stays connected for it.
  bool shared = result && SharesDevKit(session);
  if (result && !shared && session.running)
    result = kit->RunScript(session.kitContext, session.processor);
  if (result && !shared) result = kit->Disconnect(nullptr);
  if (result && !shared) ClaimDisconnected(kit);
  if (result) {
    session.StopDevKitWorker();
    session.loadedElf.reset();
    if (!shared) kit->SetEventCallback(nullptr);
    ReleaseDevKit(session);
  }
  if (kitConnection.owns_lock()) kitConnection.unlock();
  session.Send(EncodeResult(kCmdDisconnectResult, result));
  session.loaded = false;
  if (result) {
    session.running = false;
    session.connected = false;
    server_.UpdateRegistry(&session, -1);
  }
  session.stopped.Reset();
  session.stopping.Reset();
}

void TeskApplication::RunProgram(CClientSession& session) {
  if (!session.loaded) {
    session.SendText("No program to run\r\n");
    session.Send(EncodeResult(kCmdRunResult, false));
    return;
  }
  std::lock_guard device(session.deviceLock);
  IKVCPCommIntf* kit = session.devKit;
  if (kit != nullptr) ClaimRunning(session);
  bool result = kit != nullptr && kit->GetState(session.kitContext, 2) &&
                kit->Run(session.kitContext, session.processor);
  if (!result) TellKitFailure(session);
  session.Send(EncodeResult(kCmdRunResult, result));
  session.SetRunning(result);
  if (result) server_.UpdateRegistry(&session, -1);
}

void TeskApplication::StopProgram(CClientSession& session) {
  if (!session.running) {
    session.SendText("No running program to be stopped\r\n");
    session.Send(EncodeResult(kCmdStopResult, false));
    return;
  }
  std::lock_guard device(session.deviceLock);
  IKVCPCommIntf* kit = session.devKit;
  bool result = kit != nullptr && kit->GetState(session.kitContext, 0) &&
                kit->Stop(session.kitContext, session.processor);
  if (!result) TellKitFailure(session);
  session.Send(EncodeResult(kCmdStopResult, result));
  if (result) session.running = false;
}

// ---- Memory --------------------------------------------------------------------------------

namespace {

// The memory request in the message; none for a message that is not one.
// What the request holds of the message lives as long as the message.
template <typename Request>
std::optional<Request> MemoryRequest(const Bytes& message) {
  ClientMessage decoded = DecodeClientMessage(message);
  const auto* request = std::get_if<Request>(&decoded);
  if (request == nullptr) return std::nullopt;
  return *request;
}

// True when the session has a program loaded on its kit; else the client is
// told, and the caller answers with a failed result.
bool ProgramLoaded(CClientSession& session) {
  if (session.connected && session.loaded) return true;
  session.SendText("Program has not been loaded yet\r\n");
  return false;
}

}  // namespace

void TeskApplication::ReadTargetMemory(CClientSession& session, const Bytes& message) {
  std::optional<ReadMemoryRequest> request = MemoryRequest<ReadMemoryRequest>(message);
  if (!request) return;
  uint32_t count = std::min(request->count, kMaxReadMemory);
  if (!ProgramLoaded(session)) {
    // The failed result keeps its layout: as many bytes as asked for.
    const std::vector<uint8_t> none(count, 0);
    session.Send(EncodeReadMemoryResult(false, none));
    return;
  }
  std::lock_guard device(session.deviceLock);
  void* destination = session.readBuffer.data();
  IKVCPCommIntf* kit = session.devKit;
  bool result =
      kit != nullptr && kit->ReadMemory(session.kitContext, session.processor, request->address,
                                        &destination, static_cast<int32_t>(count));
  if (!result) TellKitFailure(session);
  session.Send(EncodeReadMemoryResult(result, std::span(session.readBuffer.data(), count)));
}

void TeskApplication::WriteTargetMemory(CClientSession& session, const Bytes& message) {
  std::optional<WriteMemoryRequest> request = MemoryRequest<WriteMemoryRequest>(message);
  if (!request) return;
  if (!ProgramLoaded(session)) {
    session.Send(EncodeResult(kCmdWriteMemoryResult, false));
    return;
  }
  std::lock_guard device(session.deviceLock);
  IKVCPCommIntf* kit = session.devKit;
  bool result = kit != nullptr &&
                kit->WriteMemory(session.kitContext, session.processor, request->address,
                                 request->data.data(), static_cast<int32_t>(request->data.size()));
  if (!result) TellKitFailure(session);
  session.Send(EncodeResult(kCmdWriteMemoryResult, result));
}

// ---- Module list ---------------------------------------------------------------------------

void TeskApplication::ListIopModules(CClientSession& session) {
  if (!session.connected || session.devKit == nullptr) {
    session.SendText("Connection required for IOP module list", kTextKindStatus, kTextCodeModules);
    return;
  }
  IKVCPCommIntf* kit = session.devKit;
  uint32_t identifiers[100] = {};
  kit->Reserved20(session.kitContext, identifiers, sizeof identifiers);
  char line[512];
  std::snprintf(line, sizeof line, "%2s  %6s  %5s  %s  %s\r\n", "Id", "Begin", " Size", "Vers", "Name");
  session.SendText(line, kTextKindStatus, kTextCodeModules);
  for (uint32_t k = 1; k <= 100 && identifiers[k - 1] == k; ++k) {
    comm::devkit::ModuleInfo info{};
    kit->Reserved21(session.kitContext, k, &info);
    info.name[sizeof info.name - 1] = 0;
    char version[16];
    std::snprintf(version, sizeof version, "%d.%d", info.majorVersion, info.minorVersion);
    std::snprintf(line, sizeof line, "%2u  %6x  %5x  %4s  %s\r\n", k, info.start,
                  info.sizes[0] + info.sizes[1] + info.sizes[2], version, info.name);
    session.SendText(line, kTextKindStatus, kTextCodeModules);
  }
}

// ---- Dev-kit callbacks -----------------------------------------------------------------------

void OnDevKitEvent(comm::devkit::Context context, uint32_t event,
                   const comm::devkit::EventWord* record) {
  RoutedSession session(context);
  if (session.get() == nullptr || event < 1 || event > 8) return;
  switch (event) {
    case 1: session->SendText("breakpoint hit\r\n", 1); break;
    case 2: {
      if (record == nullptr || record[1] == 0) return;
      const char* text = reinterpret_cast<const char*>(record[1]);
      size_t length = strnlen(text, record[2]);
      session->SendText(std::string_view(text, length), kTextKindStatus,
                        static_cast<uint32_t>(record[3]));
      break;
    }
    case 3: {
      char text[64];
      std::snprintf(text, sizeof text, "Machine Exception at 0x%lx\r\n",
                    record != nullptr ? static_cast<unsigned long>(record[1]) : 0ul);
      session->SendText(text, 3);
      break;
    }
    case 4: session->SendText("watchpoint hit\r\n", 4); break;
    case 6: session->SendText("non recoverable error!\r\n", 6); break;
    case 7: session->SendText("program exit normally\r\n", 7); break;
    case 8: session->SendText("PS2 has been reset\r\n", 8); break;
    default: break;
  }
}

int32_t OnDevKitProgress(comm::devkit::Context context, const char* text, uint32_t value,
                         uint32_t) {
  // A command's progress: the lane that runs the command holds its session.
  CClientSession* session = tCommandSession;
  // The plug-in asks whether to go on: not for a client that has gone (or
  // a server that is stopping), so a load script it waits for is ended.
  if (session != nullptr && session->ClientGone()) return 1;
  if (context == nullptr || session == nullptr || session->Socket() == nullptr) return 0;
  SendProgressToClient(session->Outbox(), text != nullptr ? text : "", value);
  return 0;
}

int32_t OnDevKitRequest(comm::devkit::Context context, uint8_t* request) {
  RoutedSession session(context);
  if (session.get() == nullptr) return -1;
  return session->ForwardAndWait(request);
}

}  // namespace vx::tesk

// ---- Core file -------------------------------------------------------------------------

namespace vx::tesk {

std::string TeskApplication::GaveUpBecause() const {
  return server_.Stopping() ? "the server is stopping" : "its client's connection has closed";
}

void TeskApplication::WriteCore(CClientSession& session, const Bytes& message) {
  ClientMessage decoded = DecodeClientMessage(message);
  const auto* request = std::get_if<CoreFileRequest>(&decoded);
  std::string problem;
  bool written = request != nullptr && WriteCoreFile(session, request->path, &problem);
  if (!written && !problem.empty()) {
    // Said both to the client, whose command failed, and in the notes.
    notes_(problem);
    session.SendText(problem + "\r\n");
  }
  session.Send(EncodeResult(kCmdCoreFileResult, written));
}

bool TeskApplication::WriteCoreFile(CClientSession& session, const std::string& path,
                                    std::string* problem) {
  CoreFile core(path, true);
  // The name is checked (and the file made) before the kit is asked for
  // anything; everything is read before anything is written.
  if (!core.Open()) {
    *problem = core.Error();
    return false;
  }
  CoreSource source;
  source.kit = session.devKit;
  source.context = session.kitContext;
  source.processor = session.processor;
  source.program = session.loadedElf.get();
  source.loadResults = session.loadResults;
  // Nobody waits for the core once the client has gone (or the server is
  // stopping): the read ends at its next piece and no file is left.
  source.givenUp = [&session] { return session.ClientGone(); };
  std::string lacking;
  bool gaveUp = false;
  std::optional<KitState> state = ReadKitState(source, &lacking, &gaveUp);
  if (!state) {
    core.Discard();
    if (gaveUp) {
      notes_("Tesk: gave up the core file " + path + " " + lacking + ": " + GaveUpBecause());
      return false;
    }
    *problem = "Can't write core file '" + path + "': " + lacking;
    return false;
  }
  core.SetMachine(state->machine);
  core.WriteLocation(session.loadResults);
  for (const CoreRegister& r : state->registers)
    if (!core.WriteRegister(r.number, r.value.data(), static_cast<uint32_t>(r.value.size()))) break;
  for (CoreRange& range : state->memory)
    core.WriteMemory(range.address, std::make_unique<ReadOnlyMemoryStream>(std::move(range.bytes)));
  if (!core.WriteCoreFile()) {
    *problem = core.Error();
    core.Discard();
    return false;
  }
  if (!core.Close()) {
    *problem = core.Error();
    return false;
  }
  return true;
}

}  // namespace vx::tesk
