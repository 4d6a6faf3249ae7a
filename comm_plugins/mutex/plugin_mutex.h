// The one lock class of the communication plug-ins: a mutex that the thread
// holding it may take again, whose lock waits a time given at each call.
// The dev-kit plug-ins build their queue and command locks from it, the
// debugger communication plug-ins their module lock.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace vx::comm {

class PluginMutex {
 public:
  // Results of `Lock`.
  static constexpr int32_t kAcquired = 0;
  static constexpr int32_t kAbandoned = 0x80;  // never given here: no owner can die holding it
  static constexpr int32_t kTimedOut = 0x102;
  static constexpr int32_t kFailed = -1;

  PluginMutex();
  virtual ~PluginMutex();
  PluginMutex(const PluginMutex&) = delete;
  PluginMutex& operator=(const PluginMutex&) = delete;

  // Waits at most `timeoutMs` for the lock; a thread that holds it gets it
  // again at once. `line` names the caller's source line for diagnostics.
  int32_t Lock(int line, uint32_t timeoutMs);
  // 0, or -1 when the calling thread does not hold the lock.
  int32_t Unlock();
  // Whether another thread waits in Lock at this moment: a holder that
  // takes the lock again and again lets it go first.
  bool Wanted() const;

 private:
  // A re-entrant timed lock made of a plain mutex and a condition: the
  // owner and its depth are kept under `guard`.
  struct Cell {
    std::mutex guard;
    std::condition_variable released;
    std::thread::id owner{};
    int depth = 0;
    int waiting = 0;  // threads waiting in Lock
  };
  std::unique_ptr<Cell> cell_;
};

// Unlocks a mutex that was locked successfully when it goes out of scope.
class PluginMutexGuard {
 public:
  explicit PluginMutexGuard(PluginMutex* locked) : mutex_(locked) {}
  ~PluginMutexGuard() {
    if (mutex_ != nullptr) mutex_->Unlock();
  }
  PluginMutexGuard(const PluginMutexGuard&) = delete;
  PluginMutexGuard& operator=(const PluginMutexGuard&) = delete;

 private:
  PluginMutex* mutex_;
};

}  // namespace vx::comm
