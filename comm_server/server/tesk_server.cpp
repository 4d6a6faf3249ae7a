// The listening server, its sessions and their threads.
#include "tesk_server.h"

#include <malloc.h>
#include <arpa/inet.h>
#include <netdb.h>
#include <sys/socket.h>

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <utility>

namespace vx::tesk {

// ---- Events -----------------------------------------------------------------------

void ManualResetEvent::Set() {
  std::lock_guard lock(mutex_);
  signalled_ = true;
  changed_.notify_all();
}

void ManualResetEvent::Reset() {
  std::lock_guard lock(mutex_);
  signalled_ = false;
}

bool ManualResetEvent::IsSet() {
  std::lock_guard lock(mutex_);
  return signalled_;
}

void ManualResetEvent::Wait() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return signalled_; });
}

void ManualResetEvent::WaitUntilSetOr(const std::function<bool()>& other) {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [&] { return signalled_ || other(); });
}

void ManualResetEvent::Poke() {
  std::lock_guard lock(mutex_);
  changed_.notify_all();
}

bool ManualResetEvent::WaitFor(std::chrono::milliseconds limit) {
  std::unique_lock lock(mutex_);
  return changed_.wait_for(lock, limit, [this] { return signalled_; });
}

// ---- Peer names -------------------------------------------------------------------

std::string PeerText(const comm::CKVSocket& socket) {
  char dotted[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &socket.Address().sin_addr, dotted, sizeof dotted);
  return std::string(dotted) + " port " + std::to_string(ntohs(socket.Address().sin_port));
}

std::string GetPeerHostName(const comm::CKVSocket& socket) {
  const sockaddr_in& address = socket.Address();
  char host[NI_MAXHOST] = {};
  // NI_NAMEREQD: a failed look-up is an error rather than the dotted form,
  // so that the dotted form below is the one fallback.
  if (::getnameinfo(reinterpret_cast<const sockaddr*>(&address), sizeof address, host, sizeof host,
                    nullptr, 0, NI_NAMEREQD) == 0) {
    return host;
  }
  char dotted[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &address.sin_addr, dotted, sizeof dotted);
  return dotted;
}

// ---- Sessions -----------------------------------------------------------------------

SessionOutbox::SessionOutbox(comm::CKVSocket& socket, size_t limit,
                             std::function<void(size_t)> dropped)
    : socket_(socket), limit_(limit), onDropped_(std::move(dropped)) {}

SessionOutbox::~SessionOutbox() { Stop(); }

int SessionOutbox::Send(const void* buffer, int length, int) {
  if (buffer == nullptr || length < 0) return -1;
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  size_t queued;
  {
    std::lock_guard lock(lock_);
    if (stopping_ || dropped_) return -1;
    size_t at = 0;
    lastTaken_ = std::chrono::steady_clock::now();
    if (queue_.empty() && !sending_) {
      // Nothing ahead of it: as much as the connection takes at once goes
      // now, so a client that keeps up never needs the sending thread.
      int fd = socket_.Handle();
      if (fd < 0) return -1;
      ssize_t sent;
      do {
        sent = ::send(fd, bytes, static_cast<size_t>(length), MSG_DONTWAIT | MSG_NOSIGNAL);
      } while (sent < 0 && errno == EINTR);
      if (sent < 0 && errno != EAGAIN && errno != EWOULDBLOCK) return -1;
      if (sent == length) return length;
      at = sent > 0 ? static_cast<size_t>(sent) : 0;
    }
    size_t rest = static_cast<size_t>(length) - at;
    if (queued_ + rest <= limit_) {
      queue_.emplace_back(bytes + at, bytes + length);
      queued_ += rest;
      if (!sender_.joinable()) sender_ = std::thread([this] { SendLoop(); });
      changed_.notify_all();
      return length;
    }
    dropped_ = true;
    queued = queued_;
    queue_.clear();
    queued_ = 0;
    changed_.notify_all();
  }
  // The receive loop sees the connection end and the session goes the way
  // of any closed connection; the sending thread is woken from its send.
  socket_.ShutDown(SHUT_RDWR);
  if (onDropped_) onDropped_(queued);
  return -1;
}

std::chrono::steady_clock::time_point SessionOutbox::LastTaken() {
  std::lock_guard lock(lock_);
  return lastTaken_;
}

void SessionOutbox::Stop(std::chrono::milliseconds drain) {
  std::unique_lock lock(lock_);
  stopping_ = true;
  changed_.notify_all();
  // A send already waiting for the peer sees no send limit set now, nor a
  // shutdown for reading: only the connection shut down for sending ends
  // it, and what the peer has not taken by then is dropped.
  if (sender_.joinable() && !changed_.wait_for(lock, drain, [this] { return senderEnded_; }))
    socket_.ShutDown(SHUT_WR);
  lock.unlock();
  if (sender_.joinable()) sender_.join();
}

void SessionOutbox::SendLoop() {
  std::unique_lock lock(lock_);
  for (;;) {
    changed_.wait(lock, [this] { return stopping_ || dropped_ || !queue_.empty(); });
    if (queue_.empty() || dropped_) break;
    Bytes message = std::move(queue_.front());
    queue_.pop_front();
    sending_ = true;
    lock.unlock();
    int sent = socket_.Send(message.data(), static_cast<int>(message.size()), 0);
    lock.lock();
    sending_ = false;
    queued_ -= std::min(queued_, message.size());
    // A connection that takes no more ends the sending; the receive loop
    // meets its end too.
    if (sent != static_cast<int>(message.size())) {
      queue_.clear();
      queued_ = 0;
      dropped_ = true;
      break;
    }
  }
  senderEnded_ = true;
  changed_.notify_all();
}

// ---- Sessions -----------------------------------------------------------------------

CClientSession::CClientSession(CCommServer& server, ISessionOwner& owner,
                               std::unique_ptr<comm::CKVSocket> socket)
    : server_(server), owner_(owner), socket_(std::move(socket)) {
  if (socket_ != nullptr) {
    outbox_ =
        std::make_unique<SessionOutbox>(*socket_, server_.OutboxLimit(), [this](size_t queued) {
          server_.Note("Tesk: the client at " + PeerText(*socket_) + " was dropped: " +
                       std::to_string(queued) + " bytes for it were waiting unread");
        });
  }
}

CClientSession::~CClientSession() { End(); }

void CClientSession::End() {
  if (std::exchange(ended_, true)) return;
  owner_.DisconnectDevKit(*this);
  // A worker left running by a failed disconnect ends before the session.
  StopDevKitWorker();
  owner_.SessionEnded(*this);
  // What is still queued goes out as far as the connection takes it, within
  // a bounded wait: the receive loop has ended, and a peer that has closed
  // its side may not be reading either.
  if (socket_ != nullptr) socket_->ShutDown(SHUT_RD);
  if (outbox_ != nullptr) outbox_->Stop(kOutboxDrainWait);
  if (socket_ != nullptr) socket_->Close();
}

void CClientSession::SendHello() { Send(EncodeHello()); }

void CClientSession::Send(const Bytes& message) {
  if (outbox_ != nullptr) SendMessage(*outbox_, message);
}

void CClientSession::SendText(std::string_view text, uint32_t kind, uint32_t code) {
  if (outbox_ != nullptr) SendTextToClient(*outbox_, quiet, kind, code, text);
}

void CClientSession::ClientReceiveLoop() {
  for (;;) {
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    if (socket_->ReceiveMessage(&buffer, &length, 0) == 0) break;
    std::unique_ptr<uint8_t[]> owned(buffer);
    // Decoded here, once: the decoder checks every length against the
    // message, and a command too short for its layout is ignored like an
    // unknown one. The lane gets the decoded command with its bytes.
    ClientCommand command(Bytes(buffer, buffer + length));
    const ClientMessage& decoded = command.Request();
    if (const auto* reply = std::get_if<ClientReply>(&decoded)) {
      OnClientReply(*reply);
      continue;
    }
    if (std::holds_alternative<MalformedMessage>(decoded) ||
        std::holds_alternative<UnknownCommand>(decoded)) {
      continue;
    }
    owner_.Post(this, std::move(command));
  }
  clientGone_ = true;
  if (socket_->MessageRefused()) {
    // The server ends this connection, not the client: both hear why (the
    // client before anything its session's end sends).
    const std::string why = socket_->LastReceiveError();
    server_.Note("Tesk: closed the connection of " + PeerText(*socket_) + ": " + why);
    SendText("Tesk closed this connection: " + why + "\r\n");
  } else if (socket_->EndedMidMessage() && !server_.Stopping()) {
    // The client went in the middle of a message: the command it was
    // sending is not carried out, and the notes say so rather than take
    // the end for a client that closed between its commands.
    server_.Note("Tesk: lost the connection of " + PeerText(*socket_) + ": " +
                 socket_->LastReceiveError() + "; that message was not carried out");
  }
  // What the kit sends while this session ends goes to a client that is
  // still there.
  owner_.ClientLeft(*this);
  EndForwardedRequests();
  owner_.Forget(this);
  // A command still holding the device lock finishes before the session
  // goes; no command of the session runs after Forget, so the lock is not
  // held across the destruction (a lock may not be destroyed while held).
  { std::lock_guard device(deviceLock); }
  server_.UpdateRegistry(this, 1);
}

void CClientSession::EndForwardedRequests() {
  std::lock_guard lock(replyLock_);
  closed_ = true;
  if (awaitingReply_) {
    awaitingReply_ = false;
    replyStatus_ = static_cast<uint32_t>(-1);
    serverReply_.Set();
  }
}

int32_t CClientSession::ForwardAndWait(uint8_t* request) {
  {
    std::lock_guard lock(replyLock_);
    if (closed_ || outbox_ == nullptr) return -1;
    pending_ = PendingFor(request);
    if (!ForwardRequest(*outbox_, request)) return -1;
    awaitingReply_ = true;
    serverReply_.Reset();
  }
  bool answered = serverReply_.WaitFor(server_.ReplyWait());
  std::lock_guard lock(replyLock_);
  if (!answered && awaitingReply_) {
    // Nothing more is taken for this request: a reply that comes later
    // finds no request waiting and is dropped.
    awaitingReply_ = false;
    return -1;
  }
  return static_cast<int32_t>(replyStatus_);
}

void CClientSession::OnClientReply(const ClientReply& reply) {
  std::lock_guard lock(replyLock_);
  // Only the request being waited on takes a reply: a second reply to a
  // request already answered would write into a buffer the plug-in has
  // moved on from.
  if (!awaitingReply_) return;
  uint32_t status = 0;
  if (!ApplyClientReply(pending_, reply, &status)) return;
  replyStatus_ = status;
  awaitingReply_ = false;
  serverReply_.Set();
}

void CClientSession::CommandStarted(std::string work) {
  {
    std::lock_guard lock(commandLock_);
    inCommand_ = true;
    work_ = std::move(work);
    commandStart_ = std::chrono::steady_clock::now();
  }
  server_.CommandStarted();
}

void CClientSession::CommandEnded() {
  {
    std::lock_guard lock(commandLock_);
    inCommand_ = false;
  }
  server_.CommandEnded();
}

void CClientSession::KeepAlive(std::chrono::steady_clock::time_point now,
                               std::chrono::milliseconds wait) {
  if (outbox_ == nullptr || ClientGone()) return;
  std::string note;
  {
    std::lock_guard lock(commandLock_);
    if (!inCommand_ || now - std::max(commandStart_, outbox_->LastTaken()) < wait) return;
    note = "Tesk is still at work on " + work_;
  }
  SendProgressToClient(*outbox_, note, 0);
}

namespace {
thread_local CClientSession* tPolledSession = nullptr;
}  // namespace

CClientSession* CClientSession::PolledOnThisThread() { return tPolledSession; }

void CClientSession::StartDevKitWorker() {
  if (worker_.joinable()) return;
  stopping.Reset();
  stopped.Reset();
  worker_ = std::thread([this] {
    tPolledSession = this;
    while (comm::devkit::IKVCPCommIntf* kit = devKit.load()) {
      if (stopping.IsSet()) break;
      if (running) {
        kit->Poll(kitContext.load());
      } else {
        // Nothing to poll until a program runs: the worker sleeps until a
        // run or the stop wakes it, so a connected kit costs nothing idle.
        stopping.WaitUntilSetOr([this] { return running.load() || devKit.load() == nullptr; });
      }
    }
    stopped.Set();
  });
}

void CClientSession::SetRunning(bool value) {
  running = value;
  stopping.Poke();
}

void CClientSession::StopDevKitWorker() {
  if (!worker_.joinable()) return;
  stopping.Set();
  stopped.Wait();
  worker_.join();
}

// ---- The listening server -------------------------------------------------------------

bool CCommServer::StartServer(uint16_t port) { return Listen(port, false); }

bool CCommServer::StartServerOnAnyPort() { return Listen(0, true); }

bool CCommServer::Listen(uint16_t port, bool anyPort) {
  if (started_) return false;
  started_ = true;
  listenError_.clear();
  // Why the server cannot listen, naming the port: a user whose port is
  // taken must learn so, not just that the server is inactive.
  auto fail = [&](const char* step) {
    listenError_ = "cannot listen on 127.0.0.1 port " + std::to_string(port) + ": " + step + ": " +
                   std::strerror(errno);
    return false;
  };
  if (port == 0 && !anyPort) {
    listenError_ = "cannot listen on 127.0.0.1 port 0: no TCP port";
    return false;
  }
  listener_ = std::make_unique<comm::CKVSocket>();
  if (!listener_->Create(0, 0, 0)) return fail("no socket");
  bool bound = listener_->Bind(port, "127.0.0.1");
  if (!bound && !(anyPort && listener_->LocalPort() != 0)) return fail("bind");
  // Clients that connect at the same moment wait in the system's queue
  // until the accept thread takes them; a short queue drops some of them.
  if (!listener_->Listen(SOMAXCONN)) return fail("listen");
  port_ = listener_->LocalPort();
  accepting_ = true;
  acceptThread_ = std::thread([this] { AcceptLoop(); });
  {
    std::lock_guard lock(keepAliveLock_);
    keepAliveQuit_ = false;
  }
  return true;
}

void CCommServer::CommandStarted() {
  if (commandsRunning_.fetch_add(1) != 0) return;
  // The thread ends under the lock once it finds no command running, so a
  // command that starts the count again either keeps it or starts another.
  std::lock_guard lock(keepAliveLock_);
  if (keepAliveRunning_ || keepAliveQuit_) return;
  if (keepAliveThread_.joinable()) keepAliveThread_.join();  // one that has ended
  keepAliveRunning_ = true;
  keepAliveThread_ = std::thread([this] { KeepAliveLoop(); });
}

void CCommServer::KeepAliveLoop() {
  std::unique_lock lock(keepAliveLock_);
  for (;;) {
    // A client hears the note at most a quarter of a wait late.
    const std::chrono::milliseconds wait = KeepAliveWait();
    if (keepAliveChanged_.wait_for(lock, wait / 4, [this] { return keepAliveQuit_; })) break;
    if (commandsRunning_ == 0) break;
    lock.unlock();
    const auto now = std::chrono::steady_clock::now();
    ForEachSession([&](CClientSession& session) { session.KeepAlive(now, wait); });
    lock.lock();
  }
  keepAliveRunning_ = false;
}

void CCommServer::EndKeepAlive() {
  {
    std::lock_guard lock(keepAliveLock_);
    keepAliveQuit_ = true;
    keepAliveChanged_.notify_all();
  }
  if (keepAliveThread_.joinable()) keepAliveThread_.join();
}

void CCommServer::AcceptLoop() {
  while (accepting_) {
    auto target = std::make_unique<comm::CKVSocket>();
    if (!listener_->Accept(target.get())) {
      int error = errno;
      // Closing the listener is what ends the loop; another failure (a
      // connection reset before it was taken) does not.
      if (listener_->Handle() < 0) break;
      if (error == EMFILE || error == ENFILE || error == ENOBUFS || error == ENOMEM) {
        // Out of descriptors or memory: the waiting connection stays
        // readable, so trying again at once would spin. The loop waits for
        // a session to end (which frees a descriptor), or a short while for
        // one freed elsewhere.
        std::unique_lock lock(sessionsLock_);
        size_t sessions = sessions_.size() + ending_.size();
        sessionsChanged_.wait_for(lock, kAcceptRetryWait, [&] {
          return !accepting_ || sessions_.size() + ending_.size() < sessions;
        });
      }
      continue;
    }
    ReapReceiveThreads();
    target->SetPartialMessageLimit(PartialMessageWait());
    auto* session = new CClientSession(*this, owner_, std::move(target));
    // The hello goes out before the session can receive anything.
    session->SendHello();
    UpdateRegistry(session, 0);
    auto done = std::make_shared<std::atomic<bool>>(false);
    std::lock_guard lock(threadsLock_);
    mostReceiveThreads_ = std::max(mostReceiveThreads_, receiveThreads_.size() + 1);
    receiveThreads_.push_back({std::thread([this, session, done] {
                                 session->ClientReceiveLoop();
                                 // The threads of sessions that ended before
                                 // are joined now, not at the next client:
                                 // each keeps its stack until it is joined,
                                 // and a crowd that has gone would leave
                                 // a thousand of them behind.
                                 ReapReceiveThreads();
                                 *done = true;
                               }),
                               done});
  }
  accepting_ = false;
}

void CCommServer::ReapReceiveThreads() {
  bool giveBack = false;
  {
    // Only threads past their own reaping are marked done: joining one
    // never waits for a thread that waits for this lock.
    std::lock_guard lock(threadsLock_);
    for (auto it = receiveThreads_.begin(); it != receiveThreads_.end();) {
      if (*it->done) {
        it->thread.join();
        it = receiveThreads_.erase(it);
      } else {
        ++it;
      }
    }
    // Half of the client threads there were have ended, with everything
    // their sessions took: the heap's free pages go back to the system.
    // Halving keeps it to a few times for a crowd, however large.
    if (mostReceiveThreads_ > 0 && receiveThreads_.size() <= mostReceiveThreads_ / 2) {
      mostReceiveThreads_ = receiveThreads_.size();
      giveBack = true;
    }
  }
  if (giveBack) GiveBackFreeMemory();
}

void CCommServer::GiveBackFreeMemory() {
#if defined(__GLIBC__)
  // The C library keeps what is freed in its arenas for later allocations,
  // also whole pages of it; after a crowd of clients that is far more than
  // the server needs at rest.
  ::malloc_trim(0);
#endif
}

void CCommServer::StopServer() {
  if (!started_) return;
  stopping_ = true;
  accepting_ = false;
  if (listener_ != nullptr) listener_->Close();
  if (acceptThread_.joinable()) acceptThread_.join();
  EndKeepAlive();
  listener_.reset();
  started_ = false;
  port_ = 0;
  {
    // Also the connections of sessions already ending: a send of theirs
    // that waits for a client that reads nothing ends now.
    std::lock_guard lock(sessionsLock_);
    for (CClientSession* session : sessions_) session->Socket()->Close();
    for (CClientSession* session : ending_) session->Socket()->Close();
  }
  {
    std::unique_lock lock(sessionsLock_);
    sessionsChanged_.wait(lock, [this] { return sessions_.empty() && ending_.empty(); });
  }
  // Joined outside the lock, which each of them takes at its end to join
  // those that ended before it.
  std::vector<ReceiveThread> ending;
  {
    std::lock_guard lock(threadsLock_);
    ending.swap(receiveThreads_);
  }
  for (ReceiveThread& entry : ending) entry.thread.join();
  stopping_ = false;
}

void CCommServer::UpdateRegistry(CClientSession* session, int operation) {
  // A refresh alone changes nothing and takes no lock: the handlers refresh
  // while they hold a session's device lock, and a session's destruction
  // takes its device lock under the list lock.
  if (operation != 0 && operation != 1) {
    if (refresh_) refresh_();
    return;
  }
  {
    std::lock_guard lock(sessionsLock_);
    if (operation == 0) {
      sessions_.push_back(session);
    } else {
      auto it = std::find(sessions_.begin(), sessions_.end(), session);
      if (it != sessions_.end()) sessions_.erase(it);
      ending_.push_back(session);
    }
    sessionsChanged_.notify_all();
  }
  if (operation == 1) {
    // Its kit's disconnect and its last messages wait for the kit and the
    // client: the list, the accept loop and the other clients go on
    // meanwhile.
    session->End();
    {
      std::lock_guard lock(sessionsLock_);
      std::erase(ending_, session);
      sessionsChanged_.notify_all();
    }
    delete session;
  }
  if (refresh_) refresh_();
}

void CCommServer::ForEachSession(const std::function<void(CClientSession&)>& visit) {
  std::lock_guard lock(sessionsLock_);
  for (CClientSession* session : sessions_) visit(*session);
}

size_t CCommServer::SessionCount() {
  std::lock_guard lock(sessionsLock_);
  return sessions_.size();
}

std::string CCommServer::GetClientName(const CClientSession& session) {
  if (session.Socket() == nullptr) return {};
  return GetPeerHostName(*session.Socket());
}

}  // namespace vx::tesk
