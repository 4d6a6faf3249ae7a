/*
 * Carries debug monitor messages between a debugger and the console over the single link that
 * ModuleLink returns. ReceiveLoop, on a thread the host starts, calls ReceiveMessage to put whole
 * messages into a module-wide queue, and ReadMessage takes them out oldest first; WriteMessage
 * goes straight to the link without queueing. OpenConnection must succeed before
 * StartReceiveThread, since the loop leaves at once when IsConnected gives 0. CreatePlugin5 hands
 * out one shared object, while the class factory makes separate objects that have no host but use
 * the same link and queue.
 */
#include <vx/comm/monitor_message.h>

#include "debugger_comm.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <deque>
#include <new>
#include <thread>
#include <vector>

#include "plugin_mutex.h"

namespace vx::comm::debugger {

bool operator==(const KvGuid& a, const KvGuid& b) {
  return a.data1 == b.data1 && a.data2 == b.data2 && a.data3 == b.data3 &&
         std::memcmp(a.data4, b.data4, sizeof a.data4) == 0;
}

namespace {

class KVEXI2Comm;

// The reference count and interface lookup of the library's objects: the
// object answers IKVUnknown and each of `Iids` as `Interface`, starts with
// one reference and is deleted with its last.
template <typename Interface, const KvGuid&... Iids>
class Counted : public Interface {
 public:
  // Every accepted id yields the same `Interface` pointer, so `Iids` may name only `Interface` or
  // interfaces that share its address. Success adds a reference which the caller must release; an
  // unknown id leaves null in `*object`.
  HResult QueryInterface(const KvGuid& iid, void** object) override {
    if (object == nullptr) return kEPointer;
    if (iid == kIidUnknown || ((iid == Iids) || ...)) {
      *object = static_cast<Interface*>(this);
      AddRef();
      return kSOk;
    }
    *object = nullptr;
    return kENoInterface;
  }
  uint32_t AddRef() override { return count_.fetch_add(1) + 1; }
  uint32_t Release() override {
    // fetch_sub returns the value from before the subtraction: with one reference left it gives 1,
    // `left` becomes 0 and the object is deleted. Nothing after that may touch a member, so the
    // result comes from the local copy.
    uint32_t left = count_.fetch_sub(1) - 1;
    if (left == 0) delete this;
    return left;
  }

 protected:
  Counted() = default;
  virtual ~Counted() = default;

 private:
  std::atomic<uint32_t> count_{1};
};

// Module-wide state: one link per library, as there is one transport.
struct Module {
  // Cleared by that object's own destructor, after which the next CreatePlugin5 builds a new one.
  std::atomic<KVEXI2Comm*> single{nullptr};
  std::atomic<int> liveObjects{0};
  std::atomic<int> serverLocks{0};
  // Whole received messages, oldest first, and whether the receive loop is
  // inside the transport; both guarded by `lock`.
  PluginMutex lock;
  std::deque<std::vector<uint8_t>> queue;
  bool receiving = false;
  // The progress interface of a running OpenConnection.
  std::atomic<IKVProgress*> progress{nullptr};
};

Module& M() {
  static Module module;
  return module;
}

// Takes the module lock for the caller's scope; `ok` is false on a time-out.
class ModuleLock {
 public:
  explicit ModuleLock(int line) {
    int32_t r = M().lock.Lock(line, kModuleLockWaitMs);
    // An abandoned lock is held just like an acquired one, so both must be unlocked by the
    // destructor; after any other result nothing is unlocked.
    ok_ = r == PluginMutex::kAcquired || r == PluginMutex::kAbandoned;
  }
  ~ModuleLock() {
    if (ok_) M().lock.Unlock();
  }
  ModuleLock(const ModuleLock&) = delete;
  ModuleLock& operator=(const ModuleLock&) = delete;
  bool ok() const { return ok_; }

 private:
  bool ok_ = false;
};

// Handed to the link through OpenConnection's callback. With no progress interface stored nobody
// can cancel, and the answer is 0, to go on.
int32_t ProgressCancel(int32_t a, int32_t b, int32_t c) {
  IKVProgress* progress = M().progress.load();
  if (progress != nullptr && progress->AskCancel(a, b, c) != 0) return kProgressCancelled;
  return 0;
}

void ShowProgressText(IKVProgress* progress, const char* text) {
  if (progress == nullptr) return;
  char line[1024];
  std::snprintf(line, sizeof line, "%s", text);
  progress->ShowText(line);
  (void)progress->AskCancel(0, 0, 0);
}

// Belongs to ReceiveLoop once the thread has started, and to StartReceiveThread if the start
// fails; whichever has it deletes it.
struct LoopArgument {
  KVEXI2Comm* object;
  uint32_t mustBeZero;
  uint32_t kept;
};

class KVEXI2Comm final : public Counted<IKVCommunication, kIidDebuggerPlugin, kIidCommunication> {
 public:
  explicit KVEXI2Comm(IKVDebuggerHost* host) : host_(host) { M().liveObjects.fetch_add(1); }

  int32_t RegisterPlugin(uint32_t registration) override {
    if (host_ == nullptr) return -1;
    void* a = host_->MakeEntry("Plugin", "Communication", 0);
    void* b = host_->MakeEntry("CommunicationType", ModuleLink().CommunicationType(), registration);
    host_->LinkEntries(a, b);
    return 0;
  }

  int32_t OpenConnection(int32_t* status, const ConnRecord* record, IKVProgress* progress) override {
    if (open_.load() || record == nullptr) return -1;
    DebuggerLink& link = ModuleLink();
    // The length is bounded by the field's size because an address that fills the whole field has
    // no ending zero.
    link.SetTarget(std::string_view(record->address, strnlen(record->address, sizeof record->address)),
                   record->port);
    int32_t r = link.Init(static_cast<int32_t>(record->mode));
    if (r < 0) {
      std::printf("Failed to init cc communications\n");
      std::fflush(stdout);
      return r;
    }
    // Published only while the link opens, as ProgressCancel reads it from the module; it is
    // cleared right after, on success and failure alike, so that the debugger's pointer is not
    // used beyond this call.
    M().progress.store(progress);
    bool cancelled = false;
    r = link.Open([&cancelled](int32_t a, int32_t b, int32_t c) {
      int32_t answer = ProgressCancel(a, b, c);
      if (answer < 0) cancelled = true;
      return answer;
    });
    M().progress.store(nullptr);
    if (r < 0) {
      // Why the link did not open goes with the failure, to the debugger's
      // progress window and its console.
      std::string why = cancelled ? "the connect was cancelled" : link.WhyNotOpen();
      std::string line = "Failed to open cc communications" + (why.empty() ? "" : ": " + why);
      if (progress != nullptr) progress->ShowText(line.c_str());
      std::printf("%s\n", line.c_str());
      std::fflush(stdout);
      return r;
    }
    open_.store(true);
    connected_.store(true);
    if (status != nullptr) *status = 0;
    ShowProgressText(progress, "Waiting for response from debug monitor.");
    return 0;
  }

  int32_t CloseConnection(uint32_t) override {
    if (open_.load()) {
      DebuggerLink& link = ModuleLink();
      // The link closes and both flags drop before the wait below, so that ReceiveLoop finds the
      // connection gone at its next test and does not start another read.
      link.Close();
      connected_.store(false);
      open_.store(false);
      // The receive loop may still be inside the transport: the transport
      // stops (and a vendor library is unloaded) only after it has let go.
      for (;;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        // Taken anew on each turn and released at the end of the loop body, because ReceiveMessage
        // needs this same lock to clear `receiving`; holding it across the turns would block the
        // very change awaited.
        ModuleLock hold(__LINE__);
        if (!hold.ok()) return kLockTimedOut;
        if (!M().receiving) break;
      }
      link.Term();
    }
    ModuleLock hold(__LINE__);
    if (!hold.ok()) return kLockTimedOut;
    M().queue.clear();
    return 0;
  }

  int32_t ReservedOperation(uint32_t, uint32_t) override { return 0; }

  int32_t WriteMessage(uint32_t, const void* message, uint32_t length) override {
    if (message == nullptr) return kCommFailed;
    int32_t r = ModuleLink().Write(message, length);
    // A short write is a failure: 60 bytes sent of 64 gives kCommFailed. The sign is tested first,
    // since -1 cast to unsigned would equal a length of 0xFFFFFFFF.
    return r >= 0 && static_cast<uint32_t>(r) == length ? 0 : kCommFailed;
  }

  int32_t ReadMessage(uint32_t, uint32_t, void* buffer, uint32_t* length) override {
    if (length == nullptr) return kCommFailed;
    *length = 0;
    if (!open_.load() || !connected_.load()) return kCommFailed;
    ModuleLock hold(__LINE__);
    if (!hold.ok()) return kLockTimedOut;
    auto& queue = M().queue;
    // A null buffer asks for the size of the oldest message and leaves it queued. The copy below
    // takes the whole message and knows no buffer size, so callers ask first and bring at least
    // that much room. An empty queue is no error: the result is 0 with length 0.
    if (buffer == nullptr) {
      if (!queue.empty()) *length = static_cast<uint32_t>(queue.front().size());
      return 0;
    }
    if (queue.empty()) return 0;
    std::memcpy(buffer, queue.front().data(), queue.front().size());
    *length = static_cast<uint32_t>(queue.front().size());
    queue.pop_front();
    return 0;
  }

  int32_t ReceiveMessage(uint32_t, uint32_t* length) override {
    uint32_t ignored = 0;
    if (length == nullptr) length = &ignored;
    *length = 0;
    {
      // This lock covers only the setting of `receiving` and is released before the read, which
      // may wait long for the console; ReadMessage can meanwhile empty the queue.
      ModuleLock hold(__LINE__);
      if (!hold.ok()) return kLockTimedOut;
      M().receiving = true;
    }
    // The header's length field is checked before anything is allocated:
    // a header below 64 bytes or above the largest message is dropped.
    QdxReadResult got = ReadQdxMessage(
        [](uint8_t* buffer, uint32_t n) { return ModuleLink().Read(buffer, n); });
    ModuleLock hold(__LINE__);
    if (!hold.ok()) return kLockTimedOut;
    if (got.message) {
      std::span<const uint8_t> bytes = got.message->bytes();
      *length = got.message->length();
      M().queue.emplace_back(bytes.begin(), bytes.end());
    } else if (!got.problem.empty()) {
      std::fprintf(stderr, "Dropped a message from the debug monitor: %s\n", got.problem.c_str());
    }
    // Cleared under the same lock that guarded the queueing, so CloseConnection sees the message
    // already queued when it stops waiting, and its clearing of the queue removes it too.
    M().receiving = false;
    return got.transportResult;
  }

  int32_t IsConnected(uint32_t) override { return open_.load() && connected_.load() ? 1 : 0; }

  const char* GetCommunicationType(uint32_t) override { return ModuleLink().CommunicationType(); }

  int32_t StartReceiveThread(uint32_t mustBeZero, uint32_t kept) override {
    if (mustBeZero != 0 || host_ == nullptr) return -1;
    auto* argument = new (std::nothrow) LoopArgument{this, mustBeZero, kept};
    if (argument == nullptr) return -1;
    // The loop holds a reference, so that the object outlives it even when
    // the debugger releases it before the loop has noticed the stop.
    AddRef();
    if (host_->StartThread(&ReceiveLoop, argument, &receiveThread_, 0) != 0) {
      // The loop will never run, so the argument and the reference meant for it are given back
      // here.
      delete argument;
      Release();
      return -1;
    }
    return 0;
  }

  // Only asks for the stop and does not wait: ReceiveLoop tests the value between messages, so a
  // read in progress finishes first.
  int32_t StopReceiveThread(uint32_t) override {
    Thread().store(0);
    return 0;
  }

 private:
  ~KVEXI2Comm() override {
    KVEXI2Comm* self = this;
    // Clears the shared pointer only if it names this object; one made by the class factory, or
    // one that lost the race in CreatePlugin5, leaves it alone. A failed exchange overwrites its
    // expected value, hence the local copy of `this`.
    M().single.compare_exchange_strong(self, nullptr);
    CloseConnection(0);
    if (Thread().load() != 0) StopReceiveThread(0);
    M().liveObjects.fetch_sub(1);
  }

  std::atomic_ref<uint32_t> Thread() { return std::atomic_ref<uint32_t>(receiveThread_); }

  static uint32_t ReceiveLoop(void* raw) {
    auto* argument = static_cast<LoopArgument*>(raw);
    KVEXI2Comm* self = argument->object;
    while (self->IsConnected(0) != 0 && self->Thread().load() != 0) {
      uint32_t length = 0;
      int32_t r = self->ReceiveMessage(0, &length);
      // A link that can give nothing more: leave instead of asking it again
      // and again.
      if (r < 0 && ModuleLink().Gone(r)) break;
    }
    self->Thread().store(0);
    delete argument;
    // May delete the object if the debugger has already released it, so it must be the last use of
    // `self`.
    self->Release();
    return 0;
  }

  // A plain integer because the host's StartThread takes its address; the alignment is what
  // atomic_ref requires for the accesses through Thread().
  alignas(std::atomic_ref<uint32_t>::required_alignment) uint32_t receiveThread_ = 0;
  IKVDebuggerHost* host_;
  std::atomic<bool> open_{false};
  std::atomic<bool> connected_{false};
};

class CFactory final : public Counted<IKVClassFactory, kIidClassFactory> {
 public:
  HResult CreateInstance(IKVUnknown* outer, const KvGuid& iid, void** object) override {
    if (object == nullptr) return kEPointer;
    *object = nullptr;
    if (outer != nullptr) return kNoAggregation;
    // Without a host, RegisterPlugin and StartReceiveThread on this object return -1.
    auto* comm = new (std::nothrow) KVEXI2Comm(nullptr);
    if (comm == nullptr) return kEOutOfMemory;
    HResult r = comm->QueryInterface(iid, object);
    comm->Release();
    return r;
  }
  HResult LockServer(int32_t lock) override {
    if (lock != 0) M().serverLocks.fetch_add(1);
    else M().serverLocks.fetch_sub(1);
    return 0;
  }

 private:
  ~CFactory() override = default;
};

}  // namespace

// The result is 0 even when nothing could be made, so callers must look at `*object`. Once the
// shared object exists, the `host` of later calls is ignored.
int32_t CreatePlugin5(const KvGuid* iid, void** object, IKVDebuggerHost* host, uint32_t, uint32_t,
                      const char*) {
  Module& m = M();
  KVEXI2Comm* single = m.single.load();
  if (single == nullptr) {
    single = new (std::nothrow) KVEXI2Comm(host);
    if (single == nullptr) {
      if (object != nullptr) *object = nullptr;
      return 0;
    }
    // A failed exchange writes the winner's pointer here, which is then used in place of the
    // object just released.
    KVEXI2Comm* none = nullptr;
    // Two debugger threads asking at once still get one object.
    if (!m.single.compare_exchange_strong(none, single)) {
      single->Release();
      single = none;
    }
  }
  if (object != nullptr && iid != nullptr) single->QueryInterface(*iid, object);
  else if (object != nullptr) *object = nullptr;
  return 0;
}

HResult DllGetClassObject(const KvGuid* clsid, const KvGuid* iid, void** object) {
  if (object == nullptr || clsid == nullptr || iid == nullptr) return kEPointer;
  *object = nullptr;
  if (!(*clsid == kClsidKVEXI2Comm)) return kClassNotAvailable;
  auto* factory = new (std::nothrow) CFactory;
  if (factory == nullptr) return kEOutOfMemory;
  HResult r = factory->QueryInterface(*iid, object);
  // Drops the creator's reference: after a successful lookup the count goes from 2 to 1, which the
  // caller owns; after a refused one it goes from 1 to 0 and the factory is deleted.
  factory->Release();
  return r;
}

HResult DllCanUnloadNow() {
  return M().liveObjects.load() == 0 && M().serverLocks.load() == 0 ? kSOk : kSFalse;
}

}  // namespace vx::comm::debugger
