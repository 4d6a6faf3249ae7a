// The plug-ins' re-entrant timed lock.
#include "plugin_mutex.h"

#include <chrono>

namespace vx::comm {

PluginMutex::PluginMutex() : cell_(std::make_unique<Cell>()) {}

PluginMutex::~PluginMutex() = default;

int32_t PluginMutex::Lock(int /*line*/, uint32_t timeoutMs) {
  if (!cell_) return kFailed;
  const std::thread::id me = std::this_thread::get_id();
  std::unique_lock hold(cell_->guard);
  // A re-entry never waits, whatever `timeoutMs` says, but it needs an Unlock of its own.
  if (cell_->owner == me) {
    ++cell_->depth;
    return kAcquired;
  }
  ++cell_->waiting;
  // The wait gives up `guard` while it sleeps, so Unlock can get in. The condition is tested
  // first, so a free lock is taken even with a time-out of 0.
  const bool free = cell_->released.wait_for(hold, std::chrono::milliseconds(timeoutMs),
                                             [&] { return cell_->owner == std::thread::id{}; });
  --cell_->waiting;
  if (!free) return kTimedOut;
  cell_->owner = me;
  cell_->depth = 1;
  return kAcquired;
}

bool PluginMutex::Wanted() const {
  if (!cell_) return false;
  std::lock_guard hold(cell_->guard);
  // Out of date as soon as `guard` is released, so it serves only as a hint.
  return cell_->waiting > 0;
}

int32_t PluginMutex::Unlock() {
  if (!cell_) return kFailed;
  std::lock_guard hold(cell_->guard);
  // Only the holder may release it; anyone else's release is refused.
  if (cell_->owner != std::this_thread::get_id() || cell_->depth == 0) return kFailed;
  // After two Locks the first Unlock takes the depth from 2 to 1 and the thread stays owner.
  if (--cell_->depth == 0) {
    cell_->owner = std::thread::id{};
    cell_->released.notify_one();
  }
  return 0;
}

}  // namespace vx::comm
