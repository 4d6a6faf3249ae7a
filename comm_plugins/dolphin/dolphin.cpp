/*
 * Runs a dev kit over the EXI2 transport by setting flags in the TDEV engine and overriding the
 * steps that differ. SetPreferences picks where the library is looked up, Initialise hands that
 * mode to the transport, and LoadWithScript runs the load script, opens the link and resets the
 * kit. The transport drops its mode at disconnect, so Initialise must come again before the next
 * load. The receive thread shares its flags and queue with DisconnectTarget, which waits for it
 * before unloading the library.
 */
#include "dolphin.h"

#include <chrono>
#include <limits>
#include <thread>

#include "dolphin_script.h"

namespace vx::comm::dolphin {

using namespace devkit;

int32_t LockUntilHeld(PluginMutex* mutex, int line, const char*) {
  if (mutex == nullptr) return -1;
  for (;;) {
    int32_t r = mutex->Lock(line, 2000);
    // A timeout goes round again, so a holder that never lets go keeps the caller here.
    if (r == PluginMutex::kAcquired || r == PluginMutex::kAbandoned || r == PluginMutex::kFailed) break;
  }
  return 0;
}

namespace {
// The transport counts in signed 32 bits: a length of 0x80000000 would turn negative, and its read
// loop would return 0 as if nothing had been asked for.
constexpr uint32_t kMaxCount = static_cast<uint32_t>(std::numeric_limits<int32_t>::max());
}

int32_t Exi2Link::cc_write(const void* data, uint32_t length) {
  if (length > kMaxCount) return exi2::kExi2Failed;
  return transport_.cc_write(data, static_cast<int32_t>(length));
}

int32_t Exi2Link::cc_read(void* buffer, uint32_t length) {
  if (length > kMaxCount) return exi2::kExi2Failed;
  return transport_.cc_read(buffer, static_cast<int32_t>(length));
}

KVCPDolphin::KVCPDolphin(exi2::Exi2Transport& transport, tdev::TDevTimings timings)
    : KVCPTDev(std::make_unique<Exi2Link>(transport), timings), exi2_(transport) {
  restAfterEveryRead_ = true;
  queueOnlyWhileReceiving_ = true;
  linkAtConnectStep_ = false;
}

bool KVCPDolphin::SetPreferences(const void* block, uint32_t size) {
  StorePreferences(block, size);  // at most the block's 876 bytes
  // The present mode is passed in, so an unknown name keeps the earlier choice: after GDEV gave 1,
  // it stays 1.
  exi2Mode_ = Exi2ModeForProtocol(PrefsText(Prefs(), kPrefsProtocol), exi2Mode_);
  ClearError();
  return true;
}

bool KVCPDolphin::Initialise(Context ctx) {
  SetCallbackContext(ctx);
  if (Channel() != nullptr) Channel()->SetContext(ctx);
  // This records the mode only; a missing library first shows when the link is opened.
  return transport_.cc_init(exi2Mode_) == exi2::kExi2Success;
}

bool KVCPDolphin::LoadWithScript(Context ctx, uint32_t, const char* path, uint32_t*, uint32_t*,
                                 uint32_t*, uint32_t*) {
  SetCallbackContext(ctx);
  ClearError();
  // The EXI2 link has no address: $I is dropped from the load script.
  if (PrefsU16(Prefs(), kPrefsUseScript) != 0 && !RunLoadScript(path, "")) return false;
  if (!OpenLink()) return false;
  return Reset(ctx);
}

bool KVCPDolphin::Reserved22(Context ctx, Word, Word, Word) {
  SetCallbackContext(ctx);
  ClearError();
  return false;
}

// False means that no process was started. A failed wait or a cancel still returns true, so the
// caller must read the last error to notice it.
bool KVCPDolphin::RunScript(Context ctx, uint32_t) {
  SetCallbackContext(ctx);
  ClearError();
  ProgressCallback progress = GetProgressCallback();
  std::function<int32_t()> ask;
  // Without a progress callback `ask` stays empty, and the script cannot be cancelled.
  if (progress != nullptr) ask = [progress] { return progress(nullptr, "#", 0, 0); };
  std::string script = PrefsText(Prefs(), kPrefsStopScript);
  std::string reason;
  switch (RunStopScript(script, timings_.scriptStep, ask, &reason)) {
    case StopScriptResult::kCreateFailed:
      ReportErrorText(kErrorScriptCreate, StopScriptErrorText(kErrorScriptCreate, script, reason),
                      GetEventCallback());
      return false;
    case StopScriptResult::kWaitFailed:
      ReportErrorText(kErrorScriptWait, StopScriptErrorText(kErrorScriptWait, script, ""),
                      GetEventCallback());
      return true;
    case StopScriptResult::kCancelled:
      ReportError(kErrorCancelled, GetEventCallback());
      return true;
    case StopScriptResult::kEnded:
      break;
  }
  return true;
}

bool KVCPDolphin::DisconnectTarget(Word) {
  std::lock_guard link(linkLock_);
  PluginMutex& disconnectLock = secondLock_;
  LockUntilHeld(&disconnectLock, __LINE__, __FILE__);
  if (connected_) {
    transport_.cc_close();
    connected_ = false;
    receiving_ = false;
    // The vendor library goes only once the receive thread has left its
    // read; a queue lock that cannot be had leaves the library loaded.
    for (;;) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      if (queueLock_.Lock(__LINE__, timings_.lockWait) == PluginMutex::kTimedOut) {
        disconnectLock.Unlock();
        return true;
      }
      // The flag is copied under the lock, which is free again during the next sleep so that the
      // thread can finish.
      bool reading = reading_;
      queueLock_.Unlock();
      if (!reading) break;
    }
    // The thread now only tests its flags and ends; it is joined so that
    // none of its code runs once the library is unloaded.
    JoinReceiveThread();
    // This unmaps the library's code, which a read still in progress would be running.
    transport_.cc_term();
    if (queueLock_.Lock(__LINE__, timings_.lockWait) != PluginMutex::kTimedOut) {
      receivedQueue_.clear();
      queueLock_.Unlock();
    }
  }
  disconnectLock.Unlock();
  return true;
}

}  // namespace vx::comm::dolphin
