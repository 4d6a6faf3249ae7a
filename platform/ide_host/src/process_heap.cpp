// The host process's heap. A link or a dump makes hundreds of thousands of
// records and reads thousands of files into fresh memory, on several
// threads. So the heap grows in steps of a few tens of megabytes, keeps
// blocks up to 32 MB inside it and serves every thread from one arena.
//
// It asks for no huge pages. Where the system backs advised memory with
// them (Linux's transparent huge pages in "madvise" mode), it also
// compacts memory on the first touch of each 2 MB page, for as long as
// free huge pages are short: the same link then took 0.24 s or 1.6 s by
// the state of the machine's memory. The heap takes the pages the system
// gives by default, which costs the same from run to run.
//
// Each new page still costs a fault on its first touch, a few microseconds
// on a virtual machine, which a large link pays tens of thousands of times.
// While a request runs, a thread of the heap's own asks the system for the
// pages a few megabytes past the last block allocated (MADV_POPULATE_WRITE),
// on another core, mostly before the request touches them. Nothing else
// changes: what is allocated and its contents are the same, a page the
// request touches first is simply not asked for again, and the heap holds
// at most those few megabytes more than the request touched.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <system_error>
#include <thread>

#include "internal.h"

namespace vx::host {

namespace {

constexpr std::size_t kStep = std::size_t{64} << 20;
// How far past the last block allocated the pages are asked for, and the
// piece they are asked for in.
constexpr std::uintptr_t kAhead = std::uintptr_t{8} << 20;
constexpr std::uintptr_t kPiece = std::uintptr_t{1} << 20;

// The end of the heap's memory (the program break). sbrk(0) only reads the
// break the C library keeps, which its allocator moves under its own lock:
// a reading that is a moment late sees the step on the next allocation.
std::uintptr_t HeapEnd() { return reinterpret_cast<std::uintptr_t>(::sbrk(0)); }

class HeapWarmer {
 public:
  ~HeapWarmer() { Stop(); }

  // A block was allocated at [data, data + size): the pages up to kAhead
  // past it, inside the heap's memory, are asked for on a thread (started
  // the first time there are any). A block the system mapped apart (a
  // large one, past the heap's end) moves nothing.
  void Nudge(const void* data, std::size_t size) {
    const std::uintptr_t used = reinterpret_cast<std::uintptr_t>(data) + size;
    const std::uintptr_t heapEnd = HeapEnd();
    if (used > heapEnd) return;
    const std::uintptr_t end = std::min(heapEnd, (used + kAhead) & ~(kPiece - 1));
    if (end <= seen_.load(std::memory_order_relaxed)) return;
    std::lock_guard lock(mutex_);
    if (end <= seen_.load(std::memory_order_relaxed) || unsupported_) return;
    // The pages below the first block seen are the heap's already.
    if (seen_.load(std::memory_order_relaxed) == 0) warmed_ = used;
    seen_.store(end, std::memory_order_relaxed);
    if (!thread_.joinable()) {
      stop_.store(false, std::memory_order_relaxed);
      try {
        thread_ = std::thread([this] { Run(); });
      } catch (const std::system_error&) {
        return;  // the pages come on first touch, as without it
      }
    }
    wake_.notify_one();
  }

  // Ends the thread (a request ended); the next growth starts it again.
  void Stop() {
    std::thread ending;
    {
      std::lock_guard lock(mutex_);
      stop_.store(true, std::memory_order_relaxed);
      ending.swap(thread_);
    }
    wake_.notify_one();
    if (ending.joinable()) ending.join();
  }

 private:
  void Run() {
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    std::unique_lock lock(mutex_);
    for (;;) {
      wake_.wait(lock, [&] {
        return stop_.load(std::memory_order_relaxed) || seen_.load(std::memory_order_relaxed) != warmed_;
      });
      if (stop_.load(std::memory_order_relaxed)) return;
      std::uintptr_t from = warmed_ & ~(page - 1);
      warmed_ = seen_.load(std::memory_order_relaxed);
      const std::uintptr_t end = warmed_ & ~(page - 1);
      lock.unlock();
      // A piece at a time, so that a request that ends is not kept waiting.
      bool refused = false;
      while (from < end && !refused && !stop_.load(std::memory_order_relaxed)) {
        const std::uintptr_t to = std::min(end, from + kPiece);
        // A system that does not know the advice (before Linux 5.14)
        // refuses it: the pages then come on first touch, as without it.
        refused = ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE) != 0 &&
                  errno == EINVAL;
        from = to;
      }
      lock.lock();
      if (refused) {
        unsupported_ = true;
        return;
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable wake_;
  std::thread thread_;
  std::atomic<bool> stop_{false};
  bool unsupported_ = false;
  // The furthest end of the pages asked for, and the end the thread took
  // up last: the pages between are the thread's to ask for. A heap that
  // gives memory back (past M_TRIM_THRESHOLD free at its top) and grows
  // again faults those pages in itself up to the end seen before.
  std::atomic<std::uintptr_t> seen_{0};
  std::uintptr_t warmed_ = 0;
};

HeapWarmer& Warmer() {
  static HeapWarmer warmer;
  return warmer;
}

}  // namespace

void PrepareProcessHeap() {
  static std::once_flag once;
  std::call_once(once, [] {
    // Memory freed at the top stays for the next request rather than going
    // back to the system and being faulted in again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // The threads a request starts (reading files ahead, say) allocate
    // from this heap too instead of from fresh heaps of their own.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStep));
    mallopt(M_TOP_PAD, static_cast<int>(kStep));
  });
}

void WarmHeapAhead(const void* data, std::size_t size) { Warmer().Nudge(data, size); }

void StopWarmingHeap() { Warmer().Stop(); }

}  // namespace vx::host
