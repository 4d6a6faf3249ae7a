// Busy loops beside a test: the machine as loaded as its users' machines
// are, where a wait that only a lucky moment of the scheduler ends shows as
// the fault it is instead of passing on an idle machine.
#pragma once

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace vx::testing {

// Keeps the calling thread on processor `cpu` from now on; false when the
// system refuses.
inline bool KeepThisThreadOn(int cpu) {
  cpu_set_t set;
  CPU_ZERO(&set);
  CPU_SET(cpu, &set);
  return ::sched_setaffinity(0, sizeof set, &set) == 0;
}

// Gives the calling thread the least share of the processors: it never
// takes a processor from a thread that wants it, and runs only now and then
// while others do. False when the system refuses.
inline bool YieldToEveryone() {
  sched_param none{};
  return ::sched_setscheduler(0, SCHED_IDLE, &none) == 0;
}

// One CPU-bound loop for each core, as long as the object lives; given a
// processor, the loops keep off it (it is left to threads kept there).
class BusyLoops {
 public:
  explicit BusyLoops(int spare = -1) {
    const unsigned cores = std::max(1u, std::thread::hardware_concurrency());
    for (unsigned k = 0; k < cores; ++k)
      loops_.emplace_back([this, spare] {
        if (spare >= 0) KeepOff(spare);
        Spin();
      });
  }
  ~BusyLoops() {
    stop_ = true;
    for (std::thread& loop : loops_) loop.join();
  }
  BusyLoops(const BusyLoops&) = delete;
  BusyLoops& operator=(const BusyLoops&) = delete;

 private:
  static void KeepOff(int cpu) {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (::sched_getaffinity(0, sizeof set, &set) != 0) return;
    CPU_CLR(cpu, &set);
    if (CPU_COUNT(&set) > 0) ::sched_setaffinity(0, sizeof set, &set);
  }
  void Spin() const {
    while (!stop_.load(std::memory_order_relaxed)) {
    }
  }
  std::atomic<bool> stop_{false};
  std::vector<std::thread> loops_;
};

}  // namespace vx::testing
