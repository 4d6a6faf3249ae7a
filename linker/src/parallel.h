// Work shared out among a few threads: the one way the linker runs work on
// threads. The link's steps that do much independent work per object
// (lookups, relocation) share a range out in contiguous pieces; reading the
// inputs ahead hands files to helpers one at a time. Either way the caller
// waits for every thread it started, and what a helper throws is not lost:
// the failure of the earliest piece or item is thrown again on the calling
// thread once all have stopped.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <limits>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace vx::linker {

// Threads worth using for `work` units of small, even cost: one below a
// size where starting threads costs more than it saves, never more than
// the machine's cores or eight.
inline unsigned WorkerCount(std::size_t work) {
  constexpr std::size_t kWorkPerThread = 16384;
  unsigned cores = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
  std::size_t wanted = std::max<std::size_t>(1, work / kWorkPerThread);
  return static_cast<unsigned>(std::min<std::size_t>(cores, wanted));
}

// The threads a step uses: `fixed` when the link settings fix a number,
// else WorkerCount(work).
inline unsigned WorkersFor(unsigned fixed, std::size_t work) {
  return fixed != 0 ? fixed : WorkerCount(work);
}

// The failures of one shared-out run: the one of the earliest piece (by its
// place in the work, not by time) is kept, so the caller sees the same
// failure however the threads were scheduled.
class SharedFailure {
 public:
  // Runs `fn`; what it throws is kept under `order`.
  template <class Fn>
  void Run(std::size_t order, Fn&& fn) noexcept {
    try {
      fn();
    } catch (...) {
      Keep(order, std::current_exception());
    }
  }
  bool Failed() const { return failed_.load(std::memory_order_relaxed); }
  // Throws the kept failure, if any, on the calling thread.
  void Rethrow() const {
    if (first_) std::rethrow_exception(first_);
  }

 private:
  void Keep(std::size_t order, std::exception_ptr e) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (!first_ || order < order_) {
      first_ = std::move(e);
      order_ = order;
    }
    failed_.store(true, std::memory_order_relaxed);
  }

  std::mutex mutex_;
  std::exception_ptr first_;
  std::size_t order_ = std::numeric_limits<std::size_t>::max();
  std::atomic<bool> failed_{false};
};

// Calls fn(from, to) over [0, count) in contiguous shares on up to
// `workers` threads; the calling thread takes the first share and any share
// no thread could be started for. When shares throw, the earliest share's
// failure is thrown here after every thread has stopped.
template <class Fn>
void ForEachShareOn(unsigned workers, int32_t count, Fn&& fn) {
  if (count <= 0) return;
  const auto shares = static_cast<int32_t>(
      std::min<std::size_t>(std::max(workers, 1u), static_cast<std::size_t>(count)));
  if (shares <= 1) {
    fn(int32_t{0}, count);
    return;
  }
  auto bound = [&](int32_t k) { return static_cast<int32_t>(int64_t{count} * k / shares); };
  SharedFailure failure;
  auto share = [&](int32_t k) {
    failure.Run(static_cast<std::size_t>(k), [&] { fn(bound(k), bound(k + 1)); });
  };
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(shares - 1));
  for (int32_t k = 1; k < shares; ++k) {
    try {
      threads.emplace_back(share, k);
    } catch (const std::system_error&) {
      share(k);
    }
  }
  share(0);
  for (std::thread& t : threads) t.join();
  failure.Rethrow();
}

// Calls fn(i) for every i in [0, count) on up to `helpers` threads started
// for it, each taking the next item when it is done with one; the calling
// thread only waits (its own calls stay its own). A thread the system does
// not give leaves its items to the others; when none could be started no
// item runs, and the answer, the number of helpers that ran, says so. Once
// an item has failed no new item is started, and the failure of the
// earliest failed item is thrown here after every helper has stopped.
template <class Fn>
unsigned ForEachItemOnHelpers(unsigned helpers, std::size_t count, Fn&& fn) {
  helpers = static_cast<unsigned>(std::min<std::size_t>(helpers, count));
  if (helpers == 0) return 0;
  std::atomic<std::size_t> next{0};
  SharedFailure failure;
  auto work = [&] {
    for (std::size_t i; !failure.Failed() && (i = next.fetch_add(1)) < count;)
      failure.Run(i, [&] { fn(i); });
  };
  std::vector<std::thread> threads;
  threads.reserve(helpers);
  for (unsigned k = 0; k < helpers; ++k) {
    try {
      threads.emplace_back(work);
    } catch (const std::system_error&) {
      break;  // fewer helpers
    }
  }
  for (std::thread& t : threads) t.join();
  failure.Rethrow();
  return static_cast<unsigned>(threads.size());
}

}  // namespace vx::linker
