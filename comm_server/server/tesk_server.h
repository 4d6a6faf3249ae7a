// The communication server: the listening server with its accept thread,
// one session per connected client with its receive thread, its command
// lane (the thread that runs the session's commands in order) and its
// outbox, and the dev-kit worker of a connected kit.
//
// A session's receive thread reads whole messages and hands each command, as
// a private copy, to the session's lane (replies to forwarded requests it
// handles itself, under the session's reply lock); when the connection ends
// it takes the session out of the list and ends it outside the list's lock
// (its kit disconnected, its last answers sent within a bounded wait), so
// that a kit or a client slow to let go holds up no other client, the
// accept loop or a stop. Before that it wakes a forwarded request still
// waiting for this client (with the failure status -1), drops the commands
// of the session that still wait in its lane, and waits until a command of
// the session that is running has finished, so no command ever runs on a
// destroyed session.
//
// A forwarded request waits for its reply only as long as the server's reply
// wait: the thread that waits (the session's lane during a connect or
// download, the kit's worker while a program runs) holds the kit, and the
// commands of the clients that share that kit wait behind it; other
// clients' commands run in their own lanes. A client that does not answer
// in time gets the request ended with the failure status -1, which the
// console program sees as a failed file operation.
#pragma once

#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "devkit_interface.h"
#include "kv_socket.h"
#include "tesk_elf.h"
#include "tesk_prefs.h"
#include "tesk_protocol.h"

namespace vx::tesk {

// A manual-reset event: stays signalled until reset.
class ManualResetEvent {
 public:
  void Set();
  void Reset();
  bool IsSet();
  void Wait();
  // False when the wait ran out before the event was set.
  bool WaitFor(std::chrono::milliseconds limit);
  // Waits until the event is set or `other` holds; whoever makes `other`
  // hold calls Poke, so the waiter sees it.
  void WaitUntilSetOr(const std::function<bool()>& other);
  void Poke();

 private:
  std::mutex mutex_;
  std::condition_variable changed_;
  bool signalled_ = false;
};

// The peer's host name (by reverse look-up), or its address in dotted form
// when the look-up finds none.
std::string GetPeerHostName(const comm::CKVSocket& socket);
// The peer's address and port as the notes name a client: "127.0.0.1 port
// 40522".
std::string PeerText(const comm::CKVSocket& socket);

// A client's message, decoded once, as its command waits for the session's
// lane and runs there: the message's bytes and what they ask. What the
// request holds of the message (a write's data, a target's block) points
// into the bytes, which move with it; it is never copied.
class ClientCommand {
 public:
  explicit ClientCommand(Bytes message)
      : bytes_(std::move(message)), request_(DecodeClientMessage(bytes_)) {}
  ClientCommand(ClientCommand&&) = default;
  ClientCommand& operator=(ClientCommand&&) = default;
  ClientCommand(const ClientCommand&) = delete;
  ClientCommand& operator=(const ClientCommand&) = delete;

  const ClientMessage& Request() const { return request_; }
  size_t Size() const { return bytes_.size(); }

 private:
  Bytes bytes_;
  ClientMessage request_;
};

class CClientSession;

// How long a forwarded request waits for its client's reply unless the
// settings file says otherwise: far beyond what a client on the same
// machine needs for a file operation, short enough that a client that will
// never answer holds up the others only briefly.
inline constexpr std::chrono::milliseconds kDefaultReplyWait{30000};
// How long a client may take over the rest of a message it has begun before
// its connection is closed, unless the settings file says otherwise: a
// client sends each message whole at once, so only a client that has
// stopped (or never meant to finish) comes near it, and a connection left
// in the middle of a message would hold its thread and descriptor for ever.
inline constexpr std::chrono::milliseconds kDefaultPartialMessageWait{60000};
// How long the accept loop rests when the process has no descriptor left
// for a new connection, unless a session ends first.
inline constexpr std::chrono::milliseconds kAcceptRetryWait{100};
// How long a client's command may go on without a message to the client
// before the server sends it a progress note saying what it is still at
// work on (and again after each further while of silence), unless the
// settings file says otherwise: a client that waits for an answer can then
// tell a server at work (on a kit that is slow to answer, say, or a link
// made again) from one that has gone quiet. Well within the wait of any
// client (vxcomm's is 90 seconds), and far longer than most commands take.
inline constexpr std::chrono::milliseconds kDefaultKeepAliveWait{10000};

// What sessions need of the application around them.
class ISessionOwner {
 public:
  // A command of the session's client, for its lane.
  virtual void Post(CClientSession* session, ClientCommand command) = 0;
  // Drops every posted message of the session and waits until no handler
  // runs for it.
  virtual void Forget(CClientSession* session) = 0;
  // The disconnect a session's end runs.
  virtual void DisconnectDevKit(CClientSession& session) = 0;
  // The last word of a session's destruction, after its disconnect.
  virtual void SessionEnded(CClientSession&) {}
  // The session's client has gone (its connection ended or was refused);
  // the session ends after its running command.
  virtual void ClientLeft(CClientSession&) {}

 protected:
  ~ISessionOwner() = default;
};

class CCommServer;

// What the server has queued for one client and not yet sent. Everything
// that goes to a client passes through it, in order, and a thread of the
// session's own sends it, so that a client that reads slowly or not at all
// holds up only its own messages, never the thread that queued them (a
// message goes out at once when nothing waits and the connection takes it,
// and the thread starts only when one must wait). What
// is queued is bounded: a message that would pass the bound drops the
// client instead (its connection is shut down, which ends its session).
class SessionOutbox final : public comm::IKVSocket {
 public:
  // `dropped` is told once, with the bytes queued, when the bound is
  // passed.
  SessionOutbox(comm::CKVSocket& socket, size_t limit, std::function<void(size_t)> dropped);
  ~SessionOutbox();
  SessionOutbox(const SessionOutbox&) = delete;
  SessionOutbox& operator=(const SessionOutbox&) = delete;

  // Queues the bytes whole; the length, or -1 once the client is dropped
  // or the outbox is stopped.
  int Send(const void* buffer, int length, int flags) override;
  // Sends what is queued as far as the connection takes it within `drain`,
  // then ends the sending thread; later messages are refused. A peer that
  // takes nothing more holds the stop no longer than that: its connection
  // is shut down for sending, which ends a send that waits for it.
  void Stop(std::chrono::milliseconds drain = std::chrono::milliseconds(0));
  bool Dropped() const { return dropped_.load(); }
  // When the last message was taken for the client (or the outbox made).
  std::chrono::steady_clock::time_point LastTaken();

  // Not for an outbox: it only sends.
  bool Create(int, int, int) override { return false; }
  bool Bind(uint16_t, const char*) override { return false; }
  bool Connect(const char*, uint16_t) override { return false; }
  bool Listen(int) override { return false; }
  bool Accept(comm::CKVSocket*) override { return false; }
  uint32_t ReceiveMessage(uint8_t**, uint32_t*, int) override { return 0; }
  bool Close() override { return false; }
  bool Attach(int) override { return false; }

 private:
  void SendLoop();

  comm::CKVSocket& socket_;
  const size_t limit_;
  std::function<void(size_t)> onDropped_;
  std::mutex lock_;
  std::condition_variable changed_;
  std::deque<Bytes> queue_;
  size_t queued_ = 0;
  bool stopping_ = false;
  bool sending_ = false;  // the sending thread has taken a message off the queue
  bool senderEnded_ = false;  // the sending thread has nothing more to do
  std::chrono::steady_clock::time_point lastTaken_ = std::chrono::steady_clock::now();
  std::atomic<bool> dropped_{false};
  // Started when a message must wait (the connection takes no more at once).
  std::thread sender_;
};

// What may wait unsent for one client before it is dropped: far more than
// a client that reads its replies ever leaves waiting.
inline constexpr size_t kDefaultOutboxLimit = 4 * 1024 * 1024;
// How long what is queued for a client that has closed its side may take to
// go out: a client that half-closes and reads on gets its last answers, one
// that reads nothing holds its session's end no longer.
inline constexpr std::chrono::milliseconds kOutboxDrainWait{5000};

class CClientSession {
 public:
  CClientSession(CCommServer& server, ISessionOwner& owner, std::unique_ptr<comm::CKVSocket> socket);
  // Ends the session (see End) if nobody did.
  ~CClientSession();
  // The session's end: disconnects its kit, ends its worker, lets what is
  // queued for the client go out within the outbox's drain wait and closes
  // the connection. Its waits are on the kit and the peer, so it runs
  // outside the server's list lock; once only.
  void End();
  CClientSession(const CClientSession&) = delete;
  CClientSession& operator=(const CClientSession&) = delete;

  // Sends the hello; the receive loop is run by the server's thread.
  void SendHello();
  void ClientReceiveLoop();

  // The client has gone: its connection ended (it closed, it was dropped,
  // or the server is stopping). A command of the session that is still
  // running gives up at its next step, since nobody waits for its answer.
  bool ClientGone() const { return clientGone_.load(); }

  // Command-10 texts of kind 2 and code 26 unless given (nothing while quiet).
  void SendText(std::string_view text, uint32_t kind = kTextKindStatus,
                uint32_t code = kTextCodeStatus);
  void Send(const Bytes& message);

  // Forwards a dev-kit plug-in's request to the client and waits for its
  // reply; the reply's status, or -1 when the request cannot be sent, the
  // connection ends first or the server's reply wait runs out (a late reply
  // is then dropped).
  int32_t ForwardAndWait(uint8_t* request);
  // A command-25 message from the client.
  void OnClientReply(const ClientReply& reply);

  // A command of the client runs in the session's lane, from the first
  // call to the second; `work` names it for the keep-alive note.
  void CommandStarted(std::string work);
  void CommandEnded();
  // Sends the client the keep-alive note ("Tesk is still at work on WORK",
  // progress value 0) when a command of its own runs and nothing has gone
  // to the client for `wait`.
  void KeepAlive(std::chrono::steady_clock::time_point now, std::chrono::milliseconds wait);

  // The dev-kit worker: polls the kit while a program runs.
  void StartDevKitWorker();
  // The session whose dev-kit worker runs on the calling thread, else null:
  // what the plug-in does there (answering the program's own requests) is
  // that session's work, and ends with it.
  static CClientSession* PolledOnThisThread();
  // Signals the worker to stop and waits until it has.
  void StopDevKitWorker();
  // A program runs on the kit (or no longer does): the worker polls the kit
  // only then, and rests without waking while nothing runs.
  void SetRunning(bool value);

  comm::CKVSocket* Socket() const { return socket_.get(); }
  // Where every message to the client goes (see SessionOutbox).
  comm::IKVSocket& Outbox() { return *outbox_; }
  CCommServer& Server() const { return server_; }

  std::atomic<bool> running{false};
  std::atomic<bool> connected{false};
  std::atomic<bool> loaded{false};
  std::atomic<bool> quiet{false};
  ManualResetEvent stopping;
  ManualResetEvent stopped;
  std::atomic<comm::devkit::IKVCPCommIntf*> devKit{nullptr};
  // What the session's operations on its kit hand the plug-in as their
  // context: the kit's route, which sends each callback to the session it
  // belongs to (null while the session holds no kit).
  std::atomic<comm::devkit::Context> kitContext{nullptr};
  void* library = nullptr;
  uint32_t targetKind = 0;
  uint32_t processor = 1;
  std::string savedClientPath;
  std::array<uint8_t, kMaxReadMemory> readBuffer{};
  std::unique_ptr<TargetRecord> targetRecord;
  std::array<uint32_t, 4> loadResults{};
  std::unique_ptr<ElfFile> loadedElf;
  // Held around the command handlers' dev-kit operations; handlers call one
  // another under it.
  std::recursive_mutex deviceLock;

 private:
  void EndForwardedRequests();

  CCommServer& server_;
  ISessionOwner& owner_;
  std::unique_ptr<comm::CKVSocket> socket_;
  std::unique_ptr<SessionOutbox> outbox_;

  std::mutex replyLock_;
  ManualResetEvent serverReply_;
  PendingRequest pending_;
  bool awaitingReply_ = false;
  bool closed_ = false;
  uint32_t replyStatus_ = 0;
  std::atomic<bool> clientGone_{false};
  bool ended_ = false;

  // The command the lane runs, for the keep-alive note.
  std::mutex commandLock_;
  bool inCommand_ = false;
  std::string work_;
  std::chrono::steady_clock::time_point commandStart_{};

  std::thread worker_;
};

class CCommServer {
 public:
  explicit CCommServer(ISessionOwner& owner) : owner_(owner) {}
  ~CCommServer() {
    StopServer();
    EndKeepAlive();
  }
  CCommServer(const CCommServer&) = delete;
  CCommServer& operator=(const CCommServer&) = delete;

  // Listens on 127.0.0.1 at `port` (0 fails). The server reads and writes
  // host files for its clients without asking who they are, so it never
  // listens where another machine could reach it.
  bool StartServer(uint16_t port);
  // The same on a port the system picks (for tests); Port() names it.
  bool StartServerOnAnyPort();
  // Stops listening, closes every client connection and waits until every
  // session has ended.
  void StopServer();
  bool Started() const { return started_; }
  // Why the last start failed ("cannot listen on 127.0.0.1 port N: bind:
  // Address already in use"); empty after a start that succeeded.
  const std::string& ListenError() const { return listenError_; }
  uint16_t Port() const { return port_; }
  // StopServer is closing the client connections: a command that gives up
  // now does so because the server stops, not because its client left.
  bool Stopping() const { return stopping_.load(); }
  // Why a command of a session whose client has gone gave up, for its note.
  std::string GaveUpBecause() const {
    return Stopping() ? "the server is stopping" : "its client's connection has closed";
  }

  // How long a forwarded request waits for its client's reply.
  void SetReplyWait(std::chrono::milliseconds wait) { replyWait_ = wait; }
  std::chrono::milliseconds ReplyWait() const { return replyWait_.load(); }
  // How long each new connection may take over the rest of a message.
  void SetPartialMessageWait(std::chrono::milliseconds wait) { partialMessageWait_ = wait; }
  std::chrono::milliseconds PartialMessageWait() const { return partialMessageWait_.load(); }
  // How long a client's command goes on without a word to the client before
  // the keep-alive note (see CClientSession::KeepAlive).
  void SetKeepAliveWait(std::chrono::milliseconds wait) { keepAliveWait_ = wait; }
  std::chrono::milliseconds KeepAliveWait() const { return keepAliveWait_.load(); }
  // A session's command has started or ended: the keep-alive thread runs
  // only while commands run (it ends at its first look that finds none), so
  // an idle server neither wakes for it nor keeps it.
  void CommandStarted();
  void CommandEnded() { --commandsRunning_; }
  // The bound of each new session's outbox.
  void SetOutboxLimit(size_t bytes) { outboxLimit_ = bytes; }
  size_t OutboxLimit() const { return outboxLimit_.load(); }
  // Receives one line for each client dropped.
  void SetNotes(std::function<void(const std::string&)> notes) { notes_ = std::move(notes); }
  void Note(const std::string& line) const {
    if (notes_) notes_(line);
  }

  // 0 adds the session, 1 removes, ends and destroys it (destroyed even
  // when not found), -1 changes nothing; then the clients list is
  // refreshed. A session is ended outside the list lock: its end waits for
  // its kit and its client, and nobody else waits behind it (StopServer
  // cuts its waits short).
  void UpdateRegistry(CClientSession* session, int operation);
  // Runs `visit` on every session under the list lock.
  void ForEachSession(const std::function<void(CClientSession&)>& visit);
  size_t SessionCount();
  // The peer host name of the session's socket, empty without one.
  static std::string GetClientName(const CClientSession& session);

  // Called after every change of the session list (the Clients window).
  void SetRefresh(std::function<void()> refresh) { refresh_ = std::move(refresh); }

 private:
  bool Listen(uint16_t port, bool anyPort);
  void AcceptLoop();
  // While commands run, looks at their sessions a few times in each
  // keep-alive wait and sends the note to each client left without a word
  // for a whole wait.
  void KeepAliveLoop();
  // Ends the keep-alive thread, and starts no other until the server
  // listens again.
  void EndKeepAlive();
  // Joins the client threads that have ended, and gives the heap's free
  // pages back once half of those there were have gone.
  void ReapReceiveThreads();
  // Returns the heap's free pages to the system.
  static void GiveBackFreeMemory();

  ISessionOwner& owner_;
  std::unique_ptr<comm::CKVSocket> listener_;
  std::atomic<bool> accepting_{false};
  std::atomic<bool> stopping_{false};
  bool started_ = false;
  uint16_t port_ = 0;
  std::string listenError_;
  std::atomic<std::chrono::milliseconds> replyWait_{kDefaultReplyWait};
  std::atomic<std::chrono::milliseconds> partialMessageWait_{kDefaultPartialMessageWait};
  std::atomic<size_t> outboxLimit_{kDefaultOutboxLimit};
  std::function<void(const std::string&)> notes_;
  std::thread acceptThread_;

  std::atomic<std::chrono::milliseconds> keepAliveWait_{kDefaultKeepAliveWait};
  std::atomic<int> commandsRunning_{0};
  std::mutex keepAliveLock_;
  std::condition_variable keepAliveChanged_;
  // Under keepAliveLock_: the thread is to end (and none to start); it runs.
  bool keepAliveQuit_ = true;
  bool keepAliveRunning_ = false;
  std::thread keepAliveThread_;

  // Re-entrant: a visitor of the sessions may refresh the clients list.
  std::recursive_mutex sessionsLock_;
  std::condition_variable_any sessionsChanged_;
  std::vector<CClientSession*> sessions_;
  // Sessions out of the list whose end runs; StopServer closes their
  // connections too, so that none of them waits on a peer then.
  std::vector<CClientSession*> ending_;
  struct ReceiveThread {
    std::thread thread;
    std::shared_ptr<std::atomic<bool>> done;
  };
  std::mutex threadsLock_;
  std::vector<ReceiveThread> receiveThreads_;
  // The most client threads there were since the heap's free pages were
  // last given back; under threadsLock_.
  size_t mostReceiveThreads_ = 0;
  std::function<void()> refresh_;
};

}  // namespace vx::tesk
