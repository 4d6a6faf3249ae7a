// The command lanes, and each command handed to the part that carries it
// out.
#include "tesk_app.h"

#include <sys/socket.h>

#include <algorithm>
#include <variant>
#include <vector>

namespace vx::tesk {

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

// What a waiting command takes besides its bytes.
constexpr size_t kPostedOverhead = 64;

void TeskApplication::Post(CClientSession* session, ClientCommand command) {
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
    size_t size = command.Size() + kPostedOverhead;
    if (lane->queuedBytes + size <= laneLimit_) {
      lane->queuedBytes += size;
      lane->queue.push_back({session, std::move(command)});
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
  if (session->Socket() != nullptr) session->Socket()->ShutDown(SHUT_RDWR);
  server_.Note("Tesk: the client at " +
               (session->Socket() != nullptr ? PeerText(*session->Socket())
                                             : std::string("an unknown address")) +
               " was dropped: " + std::to_string(queued) +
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
    lane->queuedBytes -= std::min(lane->queuedBytes, posted.command.Size() + kPostedOverhead);
    lock.unlock();
    Handle(*posted.session, posted.command.Request());
    lock.lock();
  }
}

namespace {
// A visitor of one lambda for each kind.
template <typename... Handlers>
struct Overloaded : Handlers... {
  using Handlers::operator()...;
};

// What a command is at work on, for the note that says it still is.
std::string WorkOf(const ClientMessage& request) {
  return std::visit(Overloaded{
                        [](const ConnectRequest& r) {
                          return r.path.empty() ? std::string("the connect")
                                                : "the connect and download of " + r.path;
                        },
                        [](const DisconnectRequest&) { return std::string("the disconnect"); },
                        [](const RunRequest&) { return std::string("the run"); },
                        [](const StopRequest&) { return std::string("the stop"); },
                        [](const ReadMemoryRequest&) { return std::string("the memory read"); },
                        [](const WriteMemoryRequest&) { return std::string("the memory write"); },
                        [](const ListModulesRequest&) { return std::string("the module list"); },
                        [](const DataFileRequest& r) { return "the data file " + r.path; },
                        [](const CoreFileRequest& r) { return "the core file " + r.path; },
                        [](const auto&) { return std::string("the set-target"); },
                    },
                    request);
}

// The session's command from its start to its end, for the keep-alive note.
class RunningCommand {
 public:
  RunningCommand(CClientSession& session, const ClientMessage& request) : session_(session) {
    session_.CommandStarted(WorkOf(request));
  }
  ~RunningCommand() { session_.CommandEnded(); }
  RunningCommand(const RunningCommand&) = delete;
  RunningCommand& operator=(const RunningCommand&) = delete;

 private:
  CClientSession& session_;
};

}  // namespace

void TeskApplication::Handle(CClientSession& session, const ClientMessage& request) {
  CommandScope scope(session);
  RunningCommand running(session, request);
  std::visit(Overloaded{
                 [&](const SetTargetRequest& r) { SetTarget(session, r); },
                 [&](const ConnectRequest& r) {
                   if (connections_.Connect(session, r)) downloads_.DownloadProgram(session, r);
                   // Each connect uses up the target a set-target made.
                   session.targetRecord.reset();
                 },
                 [&](const DisconnectRequest&) {
                   connections_.Disconnect(session, KitConnections::DisconnectFor::kClient);
                 },
                 [&](const RunRequest&) { program_.Run(session); },
                 [&](const StopRequest&) { program_.Stop(session); },
                 [&](const ReadMemoryRequest& r) { program_.ReadMemory(session, r); },
                 [&](const WriteMemoryRequest& r) { program_.WriteMemory(session, r); },
                 [&](const ListModulesRequest&) { program_.ListIopModules(session); },
                 [&](const DataFileRequest& r) { downloads_.DownloadDataFile(session, r); },
                 [&](const CoreFileRequest& r) { program_.WriteCore(session, r); },
                 // Replies are the receive thread's; nothing else is posted.
                 [](const auto&) {},
             },
             request);
}

// ---- Set target ------------------------------------------------------------------------

void TeskApplication::SetTarget(CClientSession& session, const SetTargetRequest& request) {
  bool quiet = false;
  // What the managers cannot use, and a protocol this server does not know,
  // would change the route without a word: each is named, once, to the
  // client and in the notes.
  std::vector<std::string> refused;
  std::unique_ptr<TargetRecord> record;
  {
    PrefMgrList::Gathering gathering(refused);
    // No manager for the kind: the GameCube defaults, PlayStation 2 numbers 0.
    IPrefMgr* manager = FindPrefMgr(prefMgrs_, request.kind);
    record = std::make_unique<TargetRecord>(BuildTargetRecord(request.kind, request.block, manager, &quiet));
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

}  // namespace vx::tesk
