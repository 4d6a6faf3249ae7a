// The claims on the dev-kit plug-ins, the kits' routes, the callbacks a
// plug-in is given, and the outcome of a command on a kit.
#include "tesk_kits.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <deque>
#include <string_view>

namespace vx::tesk {

using comm::devkit::IKVCPCommIntf;

namespace {
// The session whose command the lane thread is running: what a plug-in
// reports about a command (its progress) goes to it.
thread_local CClientSession* tCommandSession = nullptr;

// The texts a plug-in's callbacks took to the client of the command the
// lane thread runs, while it ran: the last few that could be a command's
// reason (a plug-in's error text fits 256 bytes). A reason the client has
// heard this way is not told it again.
class HeardDuringCommand {
 public:
  void Clear() { texts_.clear(); }
  void Add(std::string_view text) {
    text = WithoutLineEnd(text);
    if (text.empty() || text.size() > kLongestReason) return;
    if (texts_.size() == kKept) texts_.pop_front();
    texts_.emplace_back(text);
  }
  bool Has(std::string_view text) const {
    return std::ranges::find(texts_, WithoutLineEnd(text)) != texts_.end();
  }

 private:
  static std::string_view WithoutLineEnd(std::string_view text) {
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.remove_suffix(1);
    return text;
  }
  static constexpr size_t kKept = 8;
  static constexpr size_t kLongestReason = 256;
  std::deque<std::string> texts_;
};
thread_local HeardDuringCommand tHeard;
}  // namespace

CommandScope::CommandScope(CClientSession& session) : previous_(tCommandSession) {
  tCommandSession = &session;
  tHeard.Clear();
}

CommandScope::~CommandScope() { tCommandSession = previous_; }

namespace {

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

// ---- Claims ------------------------------------------------------------------------------

bool KitClaims::ClaimDevKit(CClientSession& session, IKVCPCommIntf* kit,
                                  std::span<const uint8_t> block, std::string* refused) {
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
  *refused = "Can't connect: the development kit plug-in is in use by " +
             (holder.empty() ? std::string("another client") : holder);
  return false;
}

bool KitClaims::ClaimJoins(CClientSession& session, std::string* alternative) {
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

void KitClaims::ClaimDisconnected(IKVCPCommIntf* kit) {
  std::lock_guard lock(claimsLock_);
  auto it = claims_.find(kit);
  if (it == claims_.end()) return;
  it->second.connected = false;
  it->second.alternative.clear();
}

std::unique_lock<std::mutex> KitClaims::HoldKitConnection(IKVCPCommIntf* kit) {
  std::mutex* connection;
  {
    std::lock_guard lock(claimsLock_);
    connection = &RouteOf(kit).connection;
  }
  return std::unique_lock(*connection);
}

KitRoute& KitClaims::RouteOf(IKVCPCommIntf* kit) {
  std::unique_ptr<KitRoute>& route = routes_[kit];
  if (route == nullptr) route = std::make_unique<KitRoute>();
  return *route;
}

void KitClaims::Reroute(IKVCPCommIntf* kit, const KitClaim& claim) {
  CClientSession* owner = claim.owner;
  if (owner == nullptr && !claim.sessions.empty()) owner = claim.sessions.front();
  KitRoute& route = RouteOf(kit);
  std::lock_guard lock(route.lock);
  route.owner = owner;
}

void KitClaims::ClaimConnected(CClientSession& session, const std::string& alternative) {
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

void KitClaims::ClaimRunning(CClientSession& session) {
  std::lock_guard lock(claimsLock_);
  for (auto& [kit, claim] : claims_) {
    if (std::ranges::find(claim.sessions, &session) == claim.sessions.end() || claim.owner == &session ||
        session.ClientGone())
      continue;
    claim.owner = &session;
    Reroute(kit, claim);
  }
}

void KitClaims::ClientLeft(CClientSession& session) {
  std::lock_guard lock(claimsLock_);
  for (auto& [kit, claim] : claims_) {
    if (claim.owner != &session) continue;
    CClientSession* next = nullptr;
    for (CClientSession* other : claim.sessions) {
      if (other == &session || other->ClientGone()) continue;
      if (next == nullptr || (other->running && !next->running)) next = other;
    }
    if (next == nullptr) continue;
    claim.owner = next;
    Reroute(kit, claim);
  }
}

void KitClaims::UnclaimDevKit(CClientSession& session) {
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

bool KitClaims::SharesDevKit(CClientSession& session) {
  std::lock_guard lock(claimsLock_);
  for (const auto& [kit, claim] : claims_)
    if (std::ranges::find(claim.sessions, &session) != claim.sessions.end())
      return claim.sessions.size() > 1;
  return false;
}

// ---- Outcomes ----------------------------------------------------------------------------

std::string KitErrorText(CClientSession& session) {
  IKVCPCommIntf* kit = session.devKit;
  if (kit == nullptr) return {};
  uint32_t number = 0;
  char text[257] = {};  // the plug-in writes at most 256 bytes
  // The plug-in keeps a last error for each calling thread: asked on the
  // thread that ran the command, right after it, this is that command's
  // reason whatever other sessions' commands did meanwhile. The kit's own
  // context: asking sets the plug-in's callback context.
  kit->GetLastErrorText(session.kitContext, &number, text);
  text[255] = 0;
  if (number == 0) return {};
  std::string reason = text;
  while (!reason.empty() && (reason.back() == '\n' || reason.back() == '\r')) reason.pop_back();
  return reason;
}

KitOutcome Outcome(CClientSession& session, bool ok) {
  if (ok) {
    // What the client heard belonged to this step; the next starts afresh.
    tHeard.Clear();
    return {true, {}};
  }
  return {false, KitErrorText(session)};
}

void TellKitFailure(CClientSession& session, const std::string& reason) {
  // The plug-in sends its reasons as console text too, which goes to the
  // client that owns the kit: the client whose command failed is told the
  // reason unless it has heard it that way already, during this step.
  bool heard = tHeard.Has(reason);
  tHeard.Clear();
  if (reason.empty() || heard) return;
  session.SendText(reason + "\r\n");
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
      // Raised by the command the lane runs, for its client: perhaps the
      // command's reason, which is then not told twice.
      if (session.get() == tCommandSession) tHeard.Add(std::string_view(text, length));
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
  if (session == nullptr) {
    // The kit's worker, answering the running program's own requests: each
    // of those exchanges is its session's too, and ends at the plug-in's
    // next question once the client has gone (or the server is stopping),
    // so that a frozen kit holds neither the session's end nor the plug-in.
    // It shows the client no progress.
    CClientSession* polled = CClientSession::PolledOnThisThread();
    return polled != nullptr && polled->ClientGone() ? 1 : 0;
  }
  // The plug-in asks whether to go on: not for a client that has gone (or
  // a server that is stopping), so a load script it waits for is ended.
  if (session->ClientGone()) return 1;
  if (context == nullptr || session->Socket() == nullptr) return 0;
  SendProgressToClient(session->Outbox(), text != nullptr ? text : "", value);
  return 0;
}

int32_t OnDevKitRequest(comm::devkit::Context context, uint8_t* request) {
  RoutedSession session(context);
  if (session.get() == nullptr) return -1;
  return session->ForwardAndWait(request);
}

}  // namespace vx::tesk
