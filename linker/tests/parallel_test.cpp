// The linker's one way of running work on threads: every piece or item is
// run exactly once whatever the number of threads, and a failure on a
// helper reaches the calling thread (the earliest piece's or item's, not
// whichever thread happened to fail first). The threads are one pool's,
// kept from one run to the next.
#include "parallel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace vx::linker {
namespace {

struct SplitCase {
  unsigned threads;
  int32_t count;
};

TEST(ParallelWork, EveryPieceAndItemRunsOnce) {
  // One pool for every case: it grows, and runs fewer shares than it has
  // threads, as a link's steps ask.
  WorkerPool pool;
  const SplitCase cases[] = {{1, 10}, {2, 1}, {3, 10}, {4, 4}, {8, 1000}, {16, 5}, {0, 7}, {3, 9}};
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.threads) + " threads, " + std::to_string(c.count) + " units");
    std::vector<std::atomic<int>> byShare(static_cast<size_t>(c.count));
    ForEachShareOn(pool, c.threads, c.count, [&](int32_t from, int32_t to) {
      for (int32_t i = from; i < to; ++i) ++byShare[static_cast<size_t>(i)];
    });
    for (const auto& n : byShare) EXPECT_EQ(n.load(), 1);

    std::vector<std::atomic<int>> byItem(static_cast<size_t>(c.count));
    unsigned ran = ForEachItemOnHelpers(pool, c.threads, static_cast<size_t>(c.count),
                                        [&](size_t i) { ++byItem[i]; });
    const unsigned expected = std::min<unsigned>(c.threads, static_cast<unsigned>(c.count));
    EXPECT_EQ(ran, expected);
    for (const auto& n : byItem) EXPECT_EQ(n.load(), expected != 0 ? 1 : 0);
  }
}

// Which piece fails is set by the case; the one the caller sees is always
// the earliest of them, and the caller sees it only after every thread has
// stopped (no thread is left running into the caller's unwinding).
TEST(ParallelWork, AHelpersFailureReachesTheCaller) {
  WorkerPool pool;
  const struct {
    const char* what;
    std::vector<int32_t> failing;  // units that throw
    const char* seen;
  } cases[] = {
      {"a helper's piece", {70}, "unit 70"},
      {"the caller's own piece and a helper's", {90, 3}, "unit 3"},
      {"two helpers' pieces", {99, 40}, "unit 40"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto fails = [&](int32_t i) {
      for (int32_t f : c.failing)
        if (f == i) throw std::runtime_error("unit " + std::to_string(i));
    };
    std::atomic<int> running{0};
    try {
      ForEachShareOn(pool, 4, 100, [&](int32_t from, int32_t to) {
        ++running;
        for (int32_t i = from; i < to; ++i) fails(i);
        --running;
      });
      ADD_FAILURE() << "no failure came back";
    } catch (const std::runtime_error& e) {
      EXPECT_STREQ(e.what(), c.seen);
    }
    // Pieces that threw never counted down; the rest all finished.
    EXPECT_EQ(running.load(), static_cast<int>(c.failing.size()));

    try {
      ForEachItemOnHelpers(pool, 4, 100, [&](size_t i) { fails(static_cast<int32_t>(i)); });
      ADD_FAILURE() << "no failure came back from the items";
    } catch (const std::runtime_error& e) {
      // Items after a failure may never start, so only a failed item's own
      // failure can come back: the earliest that ran.
      bool known = false;
      for (int32_t f : c.failing) known |= std::string(e.what()) == "unit " + std::to_string(f);
      EXPECT_TRUE(known) << e.what();
    }
  }
}

TEST(ParallelWork, ItemsRunOnHelpersOnly) {
  WorkerPool pool;
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<int> onCaller{0};
  ForEachItemOnHelpers(pool, 3, 50, [&](size_t) {
    if (std::this_thread::get_id() == caller) ++onCaller;
  });
  EXPECT_EQ(onCaller.load(), 0);
}

// The calling thread's own work runs beside the helpers' items, told how
// many helpers take them: it can wait for items while they run. Its failure
// comes back, unless an item failed (that one wins); from inside the pool's
// own run no helper takes the items.
TEST(ParallelWork, TheCallersOwnWorkRunsBesideTheItems) {
  WorkerPool pool;
  const std::thread::id caller = std::this_thread::get_id();
  std::atomic<int> done{0};
  unsigned told = 99;
  std::thread::id ranOn;
  ForEachItemOnHelpers(
      pool, 3, 40, [&](size_t) { done.fetch_add(1); },
      [&](unsigned helping) {
        told = helping;
        ranOn = std::this_thread::get_id();
        while (done.load() < 40) std::this_thread::yield();  // the items finish meanwhile
      });
  EXPECT_EQ(told, 3u);
  EXPECT_EQ(ranOn, caller);

  EXPECT_THROW(
      ForEachItemOnHelpers(
          pool, 2, 1000, [](size_t) {}, [](unsigned) { throw std::runtime_error("caller"); }),
      std::runtime_error);
  // Item 4 fails before the caller does: its failure is the one that comes back.
  std::atomic<bool> itemFailed{false};
  EXPECT_THROW(ForEachItemOnHelpers(
                   pool, 2, 10,
                   [&](size_t i) {
                     if (i != 4) return;
                     itemFailed = true;
                     throw std::out_of_range("item 4");
                   },
                   [&](unsigned) {
                     while (!itemFailed.load()) std::this_thread::yield();
                     throw std::runtime_error("caller");
                   }),
               std::out_of_range);

  told = 99;
  int items = 0;
  ForEachShareOn(pool, 2, 2, [&](int32_t from, int32_t) {
    if (from != 0) return;
    ForEachItemOnHelpers(
        pool, 3, 5, [&](size_t) { ++items; }, [&](unsigned helping) { told = helping; });
  });
  EXPECT_EQ(told, 0u);
  EXPECT_EQ(items, 0);
}

// The pool's threads are the same from one run to the next, and a run
// started from one of its own shares (the pool busy) runs on the thread
// that started it rather than waiting for itself.
TEST(ParallelWork, ThreadsAreKeptAndANestedRunStaysOnItsThread) {
  WorkerPool pool;
  auto threadsOf = [&] {
    std::mutex m;
    std::set<std::thread::id> seen;
    ForEachShareOn(pool, 4, 4, [&](int32_t, int32_t) {
      std::lock_guard lock(m);
      seen.insert(std::this_thread::get_id());
    });
    return seen;
  };
  const std::set<std::thread::id> first = threadsOf();
  EXPECT_EQ(first.size(), 4u);
  EXPECT_EQ(threadsOf(), first);

  // What the caller's own share throws comes back once the others have
  // run, and the pool takes the next run as before.
  std::atomic<int> others{0};
  EXPECT_THROW(pool.Run(
                   4,
                   [&](unsigned k) {
                     if (k == 0) throw std::runtime_error("caller");
                     ++others;
                   },
                   true),
               std::runtime_error);
  EXPECT_EQ(others.load(), 3);
  EXPECT_EQ(threadsOf(), first);

  std::vector<std::atomic<int>> units(64);
  std::atomic<int> elsewhere{0};
  ForEachShareOn(pool, 4, 4, [&](int32_t from, int32_t) {
    const std::thread::id outer = std::this_thread::get_id();
    ForEachShareOn(pool, 4, 16, [&](int32_t a, int32_t b) {
      if (std::this_thread::get_id() != outer) ++elsewhere;
      for (int32_t i = a; i < b; ++i) ++units[static_cast<size_t>(from * 16 + i)];
    });
  });
  for (const auto& n : units) EXPECT_EQ(n.load(), 1);
  EXPECT_EQ(elsewhere.load(), 0);
}

}  // namespace
}  // namespace vx::linker
