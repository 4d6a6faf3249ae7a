// Busy loops beside a test: the machine as loaded as its users' machines
// are, where a wait that only a lucky moment of the scheduler ends shows as
// the fault it is instead of passing on an idle machine.
#pragma once

#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vx::testing {

// Gives the calling thread the least share of the processors: beside the
// busy loops it runs only now and then.
inline void YieldToEveryone() { ::setpriority(PRIO_PROCESS, static_cast<id_t>(::syscall(SYS_gettid)), 19); }

// One CPU-bound loop for each core, as long as the object lives.
class BusyLoops {
 public:
  BusyLoops() {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned k = 0; k < cores; ++k) loops_.emplace_back([this] { Spin(); });
  }
  ~BusyLoops() {
    stop_ = true;
    for (std::thread& loop : loops_) loop.join();
  }
  BusyLoops(const BusyLoops&) = delete;
  BusyLoops& operator=(const BusyLoops&) = delete;

 private:
  void Spin() const {
    while (!stop_.load(std::memory_order_relaxed)) {
    }
  }
  std::atomic<bool> stop_{false};
  std::vector<std::thread> loops_;
};

}  // namespace vx::testing
