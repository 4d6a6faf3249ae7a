// Work shared out among a few threads. The link's steps that do much
// independent work per object (lookups, relocation, reading) use it; each
// share is a contiguous range, so whatever a share writes stays its own.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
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

// Calls fn(from, to) over [0, count) in contiguous shares on up to
// `workers` threads; the calling thread takes the first share and any share
// no thread could be started for. `fn` must not throw.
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
  std::vector<std::thread> threads;
  threads.reserve(static_cast<std::size_t>(shares - 1));
  for (int32_t k = 1; k < shares; ++k) {
    try {
      threads.emplace_back([&fn, from = bound(k), to = bound(k + 1)] { fn(from, to); });
    } catch (const std::system_error&) {
      fn(bound(k), bound(k + 1));
    }
  }
  fn(int32_t{0}, bound(1));
  for (std::thread& t : threads) t.join();
}

}  // namespace vx::linker
