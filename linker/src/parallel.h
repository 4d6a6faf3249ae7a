// Work shared out among a few threads: the one way the linker runs work on
// threads. The link's steps that do much independent work per object
// (lookups, relocation) share a range out in contiguous pieces; reading the
// inputs ahead hands files to helpers one at a time. Either way the caller
// waits until every piece or item has run, and what a helper throws is not
// lost: the failure of the earliest piece or item is thrown again on the
// calling thread once all have stopped. The threads are the request's
// (WorkerPool): started when a step first asks for them and kept, waiting,
// for the next, rather than started and ended a dozen times a link.
#pragma once

#include <algorithm>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <semaphore>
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

// The threads of one request's shared-out work. A thread is started when
// a step first wants more than the pool has, and between steps it waits for
// the next; the pool stops and joins them when it goes.
class WorkerPool {
 public:
  WorkerPool() = default;
  // Threads are not what a copy of the request's state takes: a copy starts
  // with none, and one assigned to keeps its own.
  WorkerPool(const WorkerPool&) : WorkerPool() {}
  WorkerPool& operator=(const WorkerPool&) { return *this; }
  ~WorkerPool() {
    for (auto& w : workers_) {
      w->stop = true;
      w->go.release();
    }
    for (auto& w : workers_) w->thread.join();
  }

  // Runs task(k) for every k in [0, n): k = 0 on the calling thread, the
  // others on the pool's threads, started as needed. A share no thread
  // could be started for runs on the calling thread after its own when
  // `leftoversOnCaller`, and not at all otherwise. Returns once every share
  // has run; the answer is the number the pool's threads ran. A call made
  // while the pool runs another (from one of its own shares) gets no
  // threads, as if the system gave none. A share that runs on another
  // thread must not throw (ForEachShareOn keeps each share's failure); what
  // the calling thread's shares throw comes back once all have run.
  // `helping`, when given, is set to the number of shares the pool's
  // threads take before any share runs.
  unsigned Run(unsigned n, const std::function<void(unsigned)>& task, bool leftoversOnCaller,
               unsigned* helping = nullptr) {
    if (n == 0) return 0;
    if (helping != nullptr) *helping = 0;
    if (busy_.exchange(true, std::memory_order_acquire)) {
      for (unsigned k = 0; k < n; ++k)
        if (k == 0 || leftoversOnCaller) task(k);
      return 0;
    }
    while (workers_.size() + 1 < n && Start()) {
    }
    const auto helped = static_cast<unsigned>(std::min<std::size_t>(n - 1, workers_.size()));
    if (helping != nullptr) *helping = helped;
    task_ = &task;
    running_.store(helped, std::memory_order_relaxed);
    for (unsigned k = 0; k < helped; ++k) workers_[k]->go.release();
    std::exception_ptr failure;
    try {
      task(0);
      if (leftoversOnCaller)
        for (unsigned k = 1 + helped; k < n; ++k) task(k);
    } catch (...) {
      failure = std::current_exception();
    }
    if (helped != 0) done_.acquire();
    task_ = nullptr;
    busy_.store(false, std::memory_order_release);
    if (failure) std::rethrow_exception(failure);
    return helped;
  }

 private:
  struct Worker {
    std::thread thread;
    std::binary_semaphore go{0};
    bool stop = false;  // set before `go` is released for the last time
  };

  // One more thread, waiting for its first share; false when the system
  // gives none.
  bool Start() {
    auto w = std::make_unique<Worker>();
    const auto share = static_cast<unsigned>(workers_.size() + 1);
    try {
      w->thread = std::thread([this, self = w.get(), share] { Work(*self, share); });
    } catch (const std::system_error&) {
      return false;
    }
    workers_.push_back(std::move(w));
    return true;
  }

  void Work(Worker& self, unsigned share) {
    for (;;) {
      self.go.acquire();
      if (self.stop) return;
      (*task_)(share);
      if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) done_.release();
    }
  }

  std::vector<std::unique_ptr<Worker>> workers_;
  const std::function<void(unsigned)>* task_ = nullptr;  // the run's, while it runs
  std::atomic<unsigned> running_{0};  // its shares not yet done on the pool's threads
  std::binary_semaphore done_{0};     // released by the last of them
  std::atomic<bool> busy_{false};
};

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
// `workers` threads of `pool`; the calling thread takes the first share and
// any share no thread could be started for. When shares throw, the earliest
// share's failure is thrown here after every share has stopped.
template <class Fn>
void ForEachShareOn(WorkerPool& pool, unsigned workers, int32_t count, Fn&& fn) {
  if (count <= 0) return;
  const auto shares = static_cast<int32_t>(
      std::min<std::size_t>(std::max(workers, 1u), static_cast<std::size_t>(count)));
  if (shares <= 1) {
    fn(int32_t{0}, count);
    return;
  }
  auto bound = [&](int32_t k) { return static_cast<int32_t>(int64_t{count} * k / shares); };
  SharedFailure failure;
  pool.Run(
      static_cast<unsigned>(shares),
      [&](unsigned k) {
        const auto share = static_cast<int32_t>(k);
        failure.Run(k, [&] { fn(bound(share), bound(share + 1)); });
      },
      true);
  failure.Rethrow();
}

// Calls fn(i) for every i in [0, count) on up to `helpers` threads of
// `pool`, each taking the next item when it is done with one; the calling
// thread only waits (its own calls stay its own), or runs `meanwhile`, when
// given, told how many helpers take the items. A thread the system does
// not give leaves its items to the others; when none could be started no
// item runs, and the answer, the number of helpers that ran, says so. Once
// an item has failed, or `meanwhile` has, no new item is started; the
// failure of the earliest failed item, else that of `meanwhile`, is thrown
// here after every helper has stopped.
template <class Fn>
unsigned ForEachItemOnHelpers(WorkerPool& pool, unsigned helpers, std::size_t count, Fn&& fn,
                              const std::function<void(unsigned)>& meanwhile = {}) {
  helpers = static_cast<unsigned>(std::min<std::size_t>(helpers, count));
  if (helpers == 0) {
    if (meanwhile) meanwhile(0);
    return 0;
  }
  std::atomic<std::size_t> next{0};
  SharedFailure failure;
  unsigned helping = 0;
  const unsigned ran = pool.Run(
      helpers + 1,
      [&](unsigned k) {
        if (k == 0) {
          // After every item in the order of failures.
          if (meanwhile) failure.Run(count, [&] { meanwhile(helping); });
          return;
        }
        for (std::size_t i; !failure.Failed() && (i = next.fetch_add(1)) < count;)
          failure.Run(i, [&] { fn(i); });
      },
      false, &helping);
  failure.Rethrow();
  return ran;
}

}  // namespace vx::linker
