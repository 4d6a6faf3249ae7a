// The TDEV plug-in's engine: connection, receive thread, transactions and
// the console's own traffic.
#include "tdev.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace vx::comm::tdev {

using namespace devkit;

namespace {
constexpr std::size_t kMaxProblems = 64;
}

KVCPTDev::KVCPTDev(CcTransport& transport, TDevTimings timings)
    : KVCPTDev(std::make_unique<CcLink>(transport), timings) {}

KVCPTDev::KVCPTDev(std::unique_ptr<MonitorLink> link, TDevTimings timings)
    : link_(std::move(link)), transport_(*link_), timings_(timings) {
  transport_.SetCancel([this](int32_t, int32_t, int32_t) { return CommandGivenUp() ? -1 : 0; });
}

KVCPTDev::~KVCPTDev() {
  lostConnection_ = true;
  threadRunning_ = false;
  receiving_ = false;
  // The receive thread sits in a transport read that only ends when the
  // link closes; the object must not go while it runs.
  if (connected_.exchange(false) && transport_.IsOpen()) transport_.cc_close();
  if (receiveThread_.joinable()) receiveThread_.join();
  // The library's transport outlives the object its question asks.
  transport_.SetCancel(nullptr);
}

std::vector<std::string> KVCPTDev::Problems() const {
  std::lock_guard hold(problemsLock_);
  return problems_;
}

void KVCPTDev::Problem(std::string text) {
  std::lock_guard hold(problemsLock_);
  if (problems_.size() < kMaxProblems) problems_.push_back(std::move(text));
}

// ---- Simple slots --------------------------------------------------------------

bool KVCPTDev::SetPreferences(const void* block, uint32_t size) {
  StorePreferences(block, size);
  transport_.SetTarget(PrefsText(Prefs(), kPrefsIpAddress), PrefsU16(Prefs(), kPrefsPort));
  ClearError();
  return true;
}

bool KVCPTDev::Initialise(Context ctx) {
  SetCallbackContext(ctx);
  if (Channel() != nullptr) Channel()->SetContext(ctx);
  return transport_.cc_init(0) == kCcSuccess;
}

bool KVCPTDev::RunScript(Context ctx, uint32_t) {
  SetCallbackContext(ctx);
  return true;
}

bool KVCPTDev::GetState(Context ctx, uint32_t query) {
  SetCallbackContext(ctx);
  ClearError();
  if (query == 0 || query == 2) return connected_ && receiving_;
  return UnknownStateQuery();
}

// ---- Connection ------------------------------------------------------------------

bool KVCPTDev::ConnectStep(Context ctx) {
  SetCallbackContext(ctx);
  ClearError();
  if (!linkAtConnectStep_) return true;
  // The client asks for the kit anew: it has the whole handshake to answer.
  connectAsked_ = true;
  // The kit must answer before the connect may report success: a kit that
  // is not there would otherwise show as connected and fail every command.
  return OpenLink();
}

bool KVCPTDev::OpenLink() {
  if (ConnectTarget(0)) return true;
  if (LastErrorNumber() != kErrorNone) return false;
  std::string why = transport_.WhyNotOpen();
  if (openGivenUp_)
    ReportError(kErrorCancelled, GetEventCallback());
  else if (kitLost_)
    ReportKitLost();
  else if (!why.empty())
    ReportErrorText(kErrorConnect, ErrorText(kErrorConnect) + ": " + why, GetEventCallback());
  else
    ReportError(kErrorConnect, GetEventCallback());
  return false;
}

void KVCPTDev::ReportKitLost() {
  std::string text = KitSilentText(transport_.KitName());
  if (const std::string why = transport_.WhyLost(); !why.empty()) text += ": " + why;
  ReportErrorText(kErrorLostConnection, text, GetEventCallback());
}

bool KVCPTDev::CommandGivenUp() {
  ProgressCallback progress = GetProgressCallback();
  return progress != nullptr && progress(nullptr, "#", 0, 0) == 1;
}

void KVCPTDev::ReportCommandFailure(uint32_t result, uint32_t error) {
  if (result == kTransactGivenUp)
    ReportError(kErrorCancelled, GetEventCallback());
  else if (result == kTransactLost || result == kTransactSend)
    ReportKitLost();
  else
    ReportError(error, GetEventCallback());
}

bool KVCPTDev::ConnectTarget(Word) {
  std::lock_guard link(linkLock_);
  ClearError();
  openGivenUp_ = false;
  const bool asked = connectAsked_.exchange(false);
  if (connected_ && !lostConnection_ && transport_.IsOpen()) return true;
  // A link that lost a command's answer, or that the transport closed when
  // a packet went unacknowledged, cannot tell late answers from new ones:
  // it is dropped and a new one made. Its kit has stopped answering.
  if (connected_) {
    kitLost_ = true;
    DropLink();
  }
  if (asked) kitLost_ = false;
  // A kit that does not answer keeps the handshake going for minutes; it
  // ends at the next send once nobody waits for the connect. The first try
  // always goes out, as the first send of every packet does.
  auto cancel = [this, first = true](int32_t, int32_t, int32_t) mutable -> int32_t {
    if (std::exchange(first, false) || !CommandGivenUp()) return 0;
    openGivenUp_ = true;
    return -1;
  };
  if ((kitLost_ ? transport_.cc_reopen(cancel) : transport_.cc_open(cancel)) < 0) return false;
  kitLost_ = false;
  // A connect that fails once the link is open closes it again: no link is
  // left open that nobody uses (a connect given up closes it at once, its
  // close being given up too). A kit that stopped answering on the new link
  // is lost as much as on the old one.
  auto failed = [this] {
    if (lostConnection_) kitLost_ = true;
    DropLink();
    return false;
  };
  if (queueLock_.Lock(__LINE__, timings_.lockWait) != PluginMutex::kTimedOut) {
    receivedQueue_.clear();
    queueLock_.Unlock();
  }
  lostConnection_ = false;
  connected_ = true;
  receiving_ = true;
  if (!threadRunning_) {
    if (receiveThread_.joinable()) receiveThread_.join();  // a thread that already ended
    threadRunning_ = true;
    receiveThread_ = std::thread([this] { ReceiveThread(); });
  }
  if (uint32_t r = Transact(MakeConnect(), nullptr, true, timings_.commandWait); r != kTransactOk) {
    ReportCommandFailure(r, kErrorSend);
    return failed();
  }
  static const uint8_t kFirst[4] = {0, 0, 0, 1};
  static const uint8_t kSecond[4] = {0, 0, 4, 0x44};
  if (!WriteMemory(nullptr, 0, 0x40, kFirst, 4) || !WriteMemory(nullptr, 0, 0x44, kSecond, 4)) {
    // A kit that fell silent has been reported as such by the write.
    if (!lostConnection_) ReportError(kErrorSend, GetEventCallback());
    return failed();
  }
  if (Prefs()[kPrefsConnectOption] != 0 &&
      Transact(MakeStartupOption(), nullptr, true, timings_.commandWait) != kTransactOk)
    ReportError(kErrorSend, GetEventCallback());
  return true;
}

void KVCPTDev::DropLink() {
  // Under the link lock (ConnectTarget's).
  while (commandLock_.Lock(__LINE__, timings_.pollLockWait) == PluginMutex::kTimedOut) {
  }
  receiving_ = false;
  connected_ = false;
  if (transport_.IsOpen()) transport_.cc_close();
  commandLock_.Unlock();
  JoinReceiveThread();
}

bool KVCPTDev::DisconnectTarget(Word) {
  std::lock_guard link(linkLock_);
  while (commandLock_.Lock(__LINE__, timings_.pollLockWait) == PluginMutex::kTimedOut) {
  }
  Stop(nullptr, 0);
  receiving_ = false;
  connected_ = false;
  if (transport_.IsOpen()) transport_.cc_close();
  commandLock_.Unlock();
  // Its read failed with the link closed; wait for it so that a later
  // connect starts a fresh one.
  JoinReceiveThread();
  return true;
}

void KVCPTDev::JoinReceiveThread() {
  threadRunning_ = false;
  if (receiveThread_.joinable()) receiveThread_.join();
}

bool KVCPTDev::Disconnect(Context ctx) {
  SetCallbackContext(ctx);
  ClearError();
  kitLost_ = false;
  if (connected_) DisconnectTarget(0);
  // The kit's worker may be inside Poll, answering a file request through
  // the channel; it goes only when no one talks to the console.
  while (commandLock_.Lock(__LINE__, timings_.pollLockWait) == PluginMutex::kTimedOut) {
  }
  ReleaseChannel();
  commandLock_.Unlock();
  return true;
}

bool KVCPTDev::SetRequestCallback(RequestCallback callback) {
  // The old channel may be in use by a request being answered.
  while (commandLock_.Lock(__LINE__, timings_.pollLockWait) == PluginMutex::kTimedOut) {
  }
  bool result = DevKitCommon::SetRequestCallback(callback);
  commandLock_.Unlock();
  return result;
}

// ---- Receive thread --------------------------------------------------------------

void KVCPTDev::ReceiveThread() {
  while (connected_ && receiving_ && threadRunning_) {
    if (!ReceiveOne() || restAfterEveryRead_) {
      // A failed read (the link closing under it) must not turn the loop
      // into a busy spin until the flags are cleared.
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }
  threadRunning_ = false;
}

bool KVCPTDev::ReceiveOne() {
  if (queueLock_.Lock(__LINE__, timings_.lockWait) == PluginMutex::kTimedOut) return false;
  reading_ = true;
  queueLock_.Unlock();
  QdxReadResult read = ReadQdxMessage([this](uint8_t* buffer, uint32_t length) {
    return transport_.cc_read(buffer, length);
  });
  if (!read.problem.empty()) Problem(read.problem);
  bool ok = read.transportResult >= 0;
  if (queueLock_.Lock(__LINE__, timings_.lockWait) == PluginMutex::kTimedOut) {
    reading_ = false;
    return ok;  // the message is dropped, as a timed-out lock must end the step
  }
  bool appended = false;
  if (read.message) {
    receivedQueue_.push_back(std::move(*read.message));
    appended = true;
  }
  reading_ = false;
  queueLock_.Unlock();
  if (appended) {
    // Taken after the queue lock is released: a waiter holds the signal
    // lock while it looks at the queue.
    { std::lock_guard signal(queueSignalLock_); }
    queueSignal_.notify_all();
  }
  return ok;
}

// ---- Transactions ----------------------------------------------------------------

uint32_t KVCPTDev::ProcessReceived(std::optional<QdxMessage>* out) {
  if (out != nullptr) out->reset();
  if (queueOnlyWhileReceiving_ && !(connected_ && receiving_)) return kTransactEmpty;
  if (queueLock_.Lock(__LINE__, timings_.lockWait) == PluginMutex::kTimedOut) return kTransactQueueLock;
  if (receivedQueue_.empty()) {
    queueLock_.Unlock();
    return kTransactEmpty;
  }
  QdxMessage message = std::move(receivedQueue_.front());
  receivedQueue_.pop_front();
  queueLock_.Unlock();

  switch (message.command()) {
    case kQdxStopped: {
      SendAnswer(MakeAck());
      QdxStopNotice notice = DecodeStopNotice(message);
      if (notice.programEnded) {
        const EventWord record[1] = {kEventProgramEnded};
        RaiseEvent(kEventProgramEnded, record);
      } else if (notice.exception != 0) {
        const EventWord record[3] = {kEventException, notice.stopAddress, notice.exception};
        RaiseEvent(kEventException, record);
      }
      return kTransactOk;
    }
    case kQdxException: {
      SendAnswer(MakeAck());
      const EventWord record[3] = {kEventException, 0x11223344, 0};
      RaiseEvent(kEventException, record);
      return kTransactOk;
    }
    case kQdxFileWrite:
    case kQdxFileRead:
    case kQdxFileOpen:
    case kQdxFileClose:
    case kQdxFileSeek:
      HandleTargetRequest(message);
      return kTransactOk;
    default:
      if (out != nullptr) *out = std::move(message);
      return kTransactOk;
  }
}

uint32_t KVCPTDev::WaitForMessage(std::optional<QdxMessage>* out, uint32_t timeoutMs) {
  // Ten slices of a tenth of the time-out, as one wait; between its own
  // slices it asks whether the command is still wanted.
  const auto end =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs / 10 * 10);
  const auto slice = std::chrono::milliseconds(std::max<uint32_t>(timings_.givenUpCheck, 1));
  for (;;) {
    bool queued;
    {
      std::unique_lock signal(queueSignalLock_);
      queued = queueSignal_.wait_until(
          signal, std::min(end, std::chrono::steady_clock::now() + slice), [this] {
            if (queueLock_.Lock(__LINE__, timings_.lockWait) == PluginMutex::kTimedOut)
              return false;
            bool any = !receivedQueue_.empty();
            queueLock_.Unlock();
            return any;
          });
    }
    if (queued) break;
    // Either way the answer, should it still come, could be taken for a
    // later command's: the link cannot be trusted any more.
    if (std::chrono::steady_clock::now() >= end) {
      lostConnection_ = true;
      return kTransactLost;
    }
    if (CommandGivenUp()) {
      lostConnection_ = true;
      return kTransactGivenUp;
    }
  }
  uint32_t r = ProcessReceived(out);
  if (r == kTransactEmpty) {
    lostConnection_ = true;
    return kTransactLost;
  }
  return r;
}

uint32_t KVCPTDev::Transact(const QdxMessage& message, std::optional<QdxMessage>* reply, bool wait,
                            uint32_t timeoutMs) {
  if (lostConnection_) return kTransactLost;
  if (commandLock_.Lock(__LINE__, timings_.lockWait) == PluginMutex::kTimedOut)
    return kTransactLockTimedOut;
  int32_t sent = transport_.cc_write(message.bytes().data(), message.length());
  if (sent != static_cast<int32_t>(message.length())) {
    // The kit may or may not have the message; its answer may still come.
    // Nothing more goes over this link (the transport has closed it).
    lostConnection_ = true;
    commandLock_.Unlock();
    return sent == kCcCancelled ? kTransactGivenUp : kTransactSend;
  }
  if (!wait) {
    commandLock_.Unlock();
    return kTransactOk;
  }
  uint32_t result = kTransactOk;
  std::optional<QdxMessage> handed;
  for (;;) {
    uint32_t r = WaitForMessage(&handed, timeoutMs);
    if (r == kTransactLost || r == kTransactGivenUp) {
      result = r;
      break;
    }
    if (r == kTransactOk && handed && handed->command() == kQdxAck) break;
    handed.reset();  // anything else that arrives during a wait is dropped
    // and the wait starts again: a kit that talks on and never answers
    // would hold the command for ever, so it is asked again whether it is
    // still wanted.
    if (CommandGivenUp()) {
      lostConnection_ = true;
      result = kTransactGivenUp;
      break;
    }
  }
  if (result == kTransactOk && reply != nullptr) *reply = std::move(handed);
  commandLock_.Unlock();
  return result;
}

uint32_t KVCPTDev::Poll(Context ctx) {
  SetCallbackContext(ctx);
  // The worker polls again the moment it returns: a command or a disconnect
  // waiting for the command lock goes first, or it might wait behind the
  // polls for ever.
  if (commandLock_.Wanted()) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return 0;
  }
  if (commandLock_.Lock(__LINE__, timings_.pollLockWait) == PluginMutex::kTimedOut)
    return kTransactLockTimedOut;
  uint32_t r = kTransactOk;
  for (;;) {
    bool any = false;
    if (queueLock_.Lock(__LINE__, timings_.pollLockWait) != PluginMutex::kTimedOut) {
      any = !receivedQueue_.empty();
      queueLock_.Unlock();
    }
    if (!any || r != kTransactOk) break;
    std::optional<QdxMessage> stray;
    r = ProcessReceived(&stray);
  }
  std::this_thread::sleep_for(std::chrono::milliseconds(1));
  commandLock_.Unlock();
  return 0;
}

// ---- The console's own traffic ---------------------------------------------------

void KVCPTDev::SendAnswer(const QdxMessage& answer) { Transact(answer, nullptr, false, 0); }

void KVCPTDev::RaiseEvent(uint32_t event, const EventWord* record) {
  EventCallback callback = GetEventCallback();
  if (callback != nullptr) callback(CallbackContext(), event, record);
}

void KVCPTDev::HandleTargetRequest(const QdxMessage& message) {
  if (!connected_) {
    SendAnswer(MakeNotConnectedAnswer());
    return;
  }
  std::string problem;
  std::optional<QdxTargetRequest> request = DecodeTargetRequest(message, &problem);
  if (!request) {
    // A request whose counts do not fit its message is refused as a failed
    // host operation, so the console program is not left waiting.
    Problem(problem);
    if (message.command() == kQdxFileRead)
      SendAnswer(MakeFileReadAnswer(-2, {}));
    else
      SendAnswer(MakeNotConnectedAnswer());
    return;
  }
  HostIoChannel* channel = Channel();
  switch (request->command) {
    case kQdxFileWrite: {
      if (request->handle <= 2) {
        // Console text: the last byte is the text's terminator.
        std::string text;
        if (!request->data.empty()) {
          std::span<const uint8_t> chars = request->data.first(request->data.size() - 1);
          auto end = std::find(chars.begin(), chars.end(), uint8_t{0});
          for (auto it = chars.begin(); it != end; ++it) {
            if (*it == '\n') text += '\r';
            text += static_cast<char>(*it);
          }
        }
        SendConsoleText(GetEventCallback(), text);
        SendAnswer(MakeFileWriteAnswer(request->count));
        return;
      }
      int32_t r = channel != nullptr
                      ? channel->HostWrite(request->handle, request->count, request->data.data())
                      : -1;
      if (r > static_cast<int32_t>(request->count)) r = request->count;
      SendAnswer(MakeFileWriteAnswer(r));
      return;
    }
    case kQdxFileRead: {
      if (request->handle <= 2) return;  // the console has nothing to read
      std::vector<uint8_t> buffer(std::max<std::size_t>(request->count, 1));
      int32_t r = channel != nullptr ? channel->HostRead(request->handle, request->count, buffer.data())
                                     : -2;
      if (r > 0)
        SendAnswer(MakeFileReadAnswer(r, std::span<const uint8_t>(buffer).first(
                                             std::min<std::size_t>(static_cast<std::size_t>(r),
                                                                   request->count))));
      else
        SendAnswer(MakeFileReadAnswer(r == -1 ? -1 : -2, {}));
      return;
    }
    case kQdxFileOpen: {
      int32_t h = channel != nullptr ? channel->HostOpen(request->name.c_str(), request->openFlags) : -1;
      SendAnswer(MakeFileOpenAnswer(h == -1 ? 0 : static_cast<uint32_t>(h)));
      return;
    }
    case kQdxFileClose:
      if (channel != nullptr) channel->HostClose(request->handle);
      SendAnswer(MakeFileCloseAnswer());
      return;
    case kQdxFileSeek: {
      int32_t r = channel != nullptr ? channel->HostSeek(request->handle,
                                                         static_cast<int32_t>(request->offset),
                                                         request->origin)
                                     : -1;
      SendAnswer(MakeFileSeekAnswer(r));
      return;
    }
    default:
      return;
  }
}

}  // namespace vx::comm::tdev
