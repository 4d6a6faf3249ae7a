// Pools, growable buffers, counted strings and the user-break poll, run
// inside host requests so that the host's end-of-request check sees every
// block the pools and buffers leave behind, and its fault plan can refuse
// any allocation or resize.
#include "memory.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "fixtures/in_request.h"
#include "linker.h"
#include "messages.h"
#include "vx/ide_host/host.h"
#include "vx/plugin/obrinppc.h"

namespace vx::linker {
namespace {

using host::EventKind;
using host::Host;
using testing::InRequest;

// The body starts the pools it needs itself.
constexpr auto kBare = InRequest::Start::kNothing;

// A refused first block ends the request with the out-of-memory code, the same code a later
// refusal gives, so a scenario can be judged alike wherever its memory runs out.
void StartPools(Linker& lk) {
  if (InitLinkPools(lk, nullptr) != 0) AbortRequest(lk, kAbortOutOfMemory);
}

uint8_t* Alloc(Linker& lk, uint32_t size) { return static_cast<uint8_t*>(ArenaAlloc(lk, size)); }

// Walks the list from its first block. The tests compare the result before and after a request to
// tell whether the request was served from existing room or made a block.
int BlockCount(const Pool& pool) {
  int n = 0;
  for (const PoolBlock* b = pool.first; b != nullptr; b = b->next) ++n;
  return n;
}

// `size` is counted from the block's own header, so both bounds are strict: the header's address
// is not room to hand out, and `start + size` is the first byte past the block.
bool Inside(const PoolBlock* b, const void* p) {
  auto* start = reinterpret_cast<const uint8_t*>(b);
  auto* q = static_cast<const uint8_t*>(p);
  return q > start && q < start + b->size;
}

// ---------------------------------------------------------------------------
// Pools

TEST(MemoryArena, RequestsTakeTheirSizeRoundedDownToEightPlusEight) {
  // The bytes taken are (size & ~7) + 8. So 7 gives 0 + 8 = 8, 8 gives 8 + 8 = 16, 15 also gives
  // 16, and 100 gives 96 + 8 = 104. A size that is already a multiple of eight still takes eight
  // more.
  struct Case {
    uint32_t size;
    uint32_t taken;
  };
  const Case cases[] = {{0, 8}, {1, 8}, {7, 8}, {8, 16}, {14, 16}, {15, 16}, {16, 24}, {100, 104}};
  InRequest r(kBare);
  auto abort = r.Run([&](Linker& lk) {
    StartPools(lk);
    for (const Case& c : cases) {
      int32_t before = lk.general.remaining;
      uint8_t* p = Alloc(lk, c.size);
      // A one-byte request made right after the first shows where the first one ended, so the
      // distance between the two pointers is the size really taken. It takes 8 bytes itself, which
      // is the `+ 8` in the check of `remaining`.
      uint8_t* next = Alloc(lk, 1);
      EXPECT_EQ(static_cast<uint32_t>(next - p), c.taken) << "size " << c.size;
      EXPECT_EQ(before - lk.general.remaining, static_cast<int32_t>(c.taken + 8));
      EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
    }
  });
  EXPECT_FALSE(abort);
  EXPECT_TRUE(r.Clean());
}

TEST(MemoryArena, EightByteRequestsTakeSixteenBytesEach) {
  InRequest r(kBare);
  r.Run([](Linker& lk) {
    StartPools(lk);
    uint8_t* first = Alloc(lk, 8);
    // Each request takes 8 rounded down to 8, plus 8. The addresses therefore lie 16 apart, and
    // the hundredth is 1600 bytes after the first.
    for (int i = 1; i <= 100; ++i) EXPECT_EQ(Alloc(lk, 8), first + 16 * i);
  });
  EXPECT_TRUE(r.Clean());
}

// An older block's room serves a request the current block cannot hold,
// however the blocks filled: also the room of a block that was current
// when a look through the others found none with room enough.
TEST(MemoryArena, AnOlderBlockWithRoomServesARequestTheCurrentBlockCannot) {
  InRequest r(kBare);
  Host& host = r.host();
  auto abort = r.Run([&](Linker& lk) {
    StartPools(lk);
    // Leaves between `bytes` and `bytes` + 15 free in the current block.
    auto leave = [&](int32_t bytes) {
      // The request takes its rounded size plus eight. With 1000 bytes remaining and `bytes` 100,
      // it asks for 892 & ~7 = 888, takes 896 and leaves 104. The block must hold at least `bytes`
      // + 8 beforehand, or the unsigned subtraction wraps to a huge size.
      Alloc(lk,
            (static_cast<uint32_t>(lk.general.remaining) - static_cast<uint32_t>(bytes) - 8) & ~7u);
      ASSERT_GE(lk.general.remaining, bytes);
      ASSERT_LT(lk.general.remaining, bytes + 16);
    };
    // `size` comes from the first block, and no block is made for it.
    PoolBlock* first = lk.general.current;
    // Both sizes used here are multiples of eight, so a piece takes exactly size + 8 bytes and `p
    // + size + 7` is its last one: 240 takes 248 and ends at p + 247. The host's allocation
    // counter is compared as well, so a block that was made but not yet linked in would still be
    // noticed.
    auto fromFirst = [&](uint32_t size, int blocks) {
      const uint64_t allocations = host.counters().allocations;
      uint8_t* p = Alloc(lk, size);
      EXPECT_TRUE(Inside(first, p)) << size;
      EXPECT_TRUE(Inside(first, p + size + 7)) << size;
      EXPECT_EQ(BlockCount(lk.general), blocks) << size;
      EXPECT_EQ(host.counters().allocations, allocations) << size;
    };
    leave(400);
    Alloc(lk, 1000);  // too big for that rest: a second block
    ASSERT_EQ(BlockCount(lk.general), 2);
    ASSERT_NE(lk.general.current, first);
    // The second block now has about 100 bytes, too few for the 248 that the next request takes,
    // while the first block still has about 400. Serving it there leaves about 400 - 248 = 152.
    leave(100);
    fromFirst(240, 2);  // the first block keeps about 150
    Alloc(lk, 300);     // no block holds it: a third
    ASSERT_EQ(BlockCount(lk.general), 3);
    // The third block is now down to about 100 as well. The next request takes 128, which of the
    // three blocks only the first, with its 152 or so, can still hold.
    leave(100);
    fromFirst(120, 3);
  });
  EXPECT_FALSE(abort);
  EXPECT_TRUE(r.Clean());
}

// Threads that share the general pool while the request's thread waits get
// room of their own, given back with the pool; memory the host refuses is
// a null answer, never the request's end.
TEST(MemoryArena, ThreadsSharingThePoolTakeRoomOfTheirOwn) {
  constexpr int kThreads = 4;
  constexpr uint32_t kPieces = 400;
  InRequest r(kBare);
  auto abort = r.Run([&](Linker& lk) {
    StartPools(lk);
    // Made on the request's thread before any worker starts, and it has to stay alive until the
    // last worker is joined, because all of them take memory through it.
    SharedArena arena(lk);
    // Sized before the threads start and not resized afterwards. Each thread appends only to its
    // own inner vector, so the bookkeeping needs no lock.
    std::vector<std::vector<std::pair<uint8_t*, uint32_t>>> pieces(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
      threads.emplace_back([&, t] {
        for (uint32_t i = 0; i < kPieces; ++i) {
          // Spreads the sizes over 1 to 6000 in a repeatable way that differs by thread: piece 1
          // of thread 0 has 1 + 7919 % 6000 = 1920 bytes, piece 0 of thread 1 has 1 + 104729 %
          // 6000 = 2730.
          const uint32_t size = 1 + (i * 7919u + static_cast<uint32_t>(t) * 104729u) % 6000u;
          auto* p = static_cast<uint8_t*>(arena.Take(size));
          // A refusal just ends this thread's loop. The request's thread finds it after the join,
          // when the number of pieces falls short of `kPieces`.
          if (p == nullptr) return;
          // Each thread has its own range of 64 byte values, thread 0 from 0 to 63 and thread 3
          // from 192 to 255. A piece overwritten by another thread therefore cannot pass the
          // comparison below.
          std::memset(p, t * 64 + static_cast<int>(i % 64), size);
          pieces[static_cast<size_t>(t)].emplace_back(p, size);
        }
      });
    // The join has to come before the first ASSERT. A failed ASSERT leaves the body at once, and
    // destroying a thread that is still joinable ends the whole process.
    for (std::thread& t : threads) t.join();
    for (int t = 0; t < kThreads; ++t) {
      ASSERT_EQ(pieces[static_cast<size_t>(t)].size(), kPieces) << "thread " << t;
      for (uint32_t i = 0; i < kPieces; ++i) {
        const auto [p, size] = pieces[static_cast<size_t>(t)][i];
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % 8, 0u);
        for (uint32_t k = 0; k < size; ++k)
          ASSERT_EQ(p[k], static_cast<uint8_t>(t * 64 + static_cast<int>(i % 64)))
              << "thread " << t << " piece " << i;
      }
    }
    // With every further allocation refused, a request of 8 MiB must come back as a null pointer
    // and must not abort. The plan is cleared right after, so the end of the request runs under
    // normal conditions.
    r.host().faults().allocation = {.at = 1, .onward = true};
    EXPECT_EQ(arena.Take(size_t{8} << 20), nullptr);
    r.host().faults().allocation = {};
  });
  EXPECT_FALSE(abort);
  EXPECT_TRUE(r.Clean());
}

TEST(MemoryArena, AllocationsNeverOverlapAcrossBlocks) {
  InRequest r(kBare);
  r.Run([](Linker& lk) {
    StartPools(lk);
    std::vector<std::pair<uint8_t*, uint32_t>> pieces;
    for (uint32_t i = 0; i < 300; ++i) {
      // Sizes run from 0 to 8999: piece 0 is empty, piece 1 has 7919 bytes and piece 2 has 15838 -
      // 9000 = 6838. The empty piece still has to get a usable address.
      uint32_t size = (i * 7919u) % 9000u;
      uint8_t* p = Alloc(lk, size);
      std::memset(p, static_cast<int>(i & 0xFF), size);
      pieces.emplace_back(p, size);
    }
    // Without a second block the test would say nothing about block boundaries.
    EXPECT_GT(BlockCount(lk.general), 1);
    // The contents are compared only once all the pieces exist, since an overlap shows when a
    // later piece has overwritten an earlier one.
    for (uint32_t i = 0; i < pieces.size(); ++i)
      for (uint32_t k = 0; k < pieces[i].second; ++k)
        ASSERT_EQ(pieces[i].first[k], i & 0xFF) << "piece " << i << " byte " << k;
    char* copy = ArenaString(lk, "a text kept for the request");
    EXPECT_STREQ(copy, "a text kept for the request");
  });
  EXPECT_TRUE(r.Clean());
}

TEST(MemoryArena, ScratchPoolStartsOverAfterAReset) {
  InRequest r(kBare);
  Host& host = r.host();
  auto abort = r.Run([&](Linker& lk) {
    StartPools(lk);
    // Noted before the scratch requests, to show afterwards that these draw on a pool of their own
    // and leave the general one untouched.
    const int32_t generalRemaining = lk.general.remaining;
    const uint32_t firstRoom = static_cast<uint32_t>(lk.scratch.remaining);
    // Fill the first scratch block to the last byte; the next request needs
    // a second block.
    auto* whole = static_cast<uint8_t*>(ScratchAlloc(lk, firstRoom - 8));
    // The request for `firstRoom - 8` bytes took eight more than it asked for, which is precisely
    // the room there was.
    EXPECT_EQ(lk.scratch.remaining, 0);
    auto* second = static_cast<uint8_t*>(ScratchAlloc(lk, 5000));
    ASSERT_EQ(BlockCount(lk.scratch), 2);
    EXPECT_EQ(lk.general.remaining, generalRemaining);

    ResetScratchPool(lk);
    // Read after the reset. That the number is still the same at the end proves the reset kept
    // both blocks and that they were used again without asking the host.
    const uint64_t allocations = host.counters().allocations;
    // Allocation restarts at the head of the list (the newest block) ...
    EXPECT_EQ(ScratchAlloc(lk, 8), second);
    // Uses up the newest block to its last byte, again by asking for eight less than remain, so
    // the next request has to move on to the older block.
    ScratchAlloc(lk, static_cast<uint32_t>(lk.scratch.remaining) - 8);
    // ... and the older block is whole again.
    EXPECT_EQ(ScratchAlloc(lk, firstRoom - 8), whole);
    EXPECT_EQ(BlockCount(lk.scratch), 2);
    EXPECT_EQ(host.counters().allocations, allocations);
  });
  EXPECT_FALSE(abort);
  EXPECT_TRUE(r.Clean());
}

TEST(MemoryArena, FreeingThePoolsGivesEveryBlockBack) {
  // The harness frees the pools after each body; a body that starts them
  // and a second request that does not free them show that the host's
  // leak check does watch the pools.
  InRequest r(kBare);
  r.Run([](Linker& lk) {
    StartPools(lk);
    // Twenty requests of 20000 bytes take 20008 each, about 400 KB together, and the scratch
    // request below asks for 327680 bytes at once. The free is thus checked on far more than a
    // handful of small pieces.
    for (int i = 0; i < 20; ++i) Alloc(lk, 20000);
    ScratchAlloc(lk, 0x50000);
  });
  EXPECT_TRUE(r.Clean());
  // The linker object outlives the run, so it can still be read here. Both lists must be empty,
  // not merely released, or a later run could follow pointers to blocks that are gone.
  EXPECT_EQ(r.linker().general.first, nullptr);
  EXPECT_EQ(r.linker().scratch.first, nullptr);

  Host other;
  // The counter-example: this entry starts the general pool and returns without freeing it. If the
  // host reported no leak here, the Clean() checks of the other tests would prove nothing about
  // the pools.
  host::Plugin& p = other.AddPlugin("Leaker", [](VXPluginPrivateContext*) -> short {
    Linker lk;
    InitArena(lk, nullptr);
    return 0;
  });
  other.Run(p, 0);
  EXPECT_FALSE(other.EventsOf(EventKind::Leak).empty());
}

// ---------------------------------------------------------------------------
// Growable buffers

TEST(MemoryGrowBuffer, GrowsByTheCountPlusHalfTheInitialSize) {
  // An append that does not fit sets the capacity to the old capacity plus the added bytes plus
  // half the initial size. It does not start from the bytes in use: with 80 of 100 used, adding 30
  // gives 180, where counting from 80 would give 160.
  struct Case {
    int32_t initial;
    int32_t filled;
    int32_t append;  // 0: one byte
    int32_t capacity;
  };
  const Case cases[] = {
      {100, 80, 20, 100},   // fits exactly
      {100, 80, 30, 180},   // 100 + 30 + 50
      {100, 100, 0, 151},   // one byte: 100 + 1 + 50
      {100, 0, 250, 400},   // 100 + 250 + 50
      {0, 0, 5, 5},         // no increment
      {7, 7, 1, 11},        // 7 + 1 + 3
  };
  for (const Case& c : cases) {
    InRequest r(kBare);
    Host& host = r.host();
    host.faults().moveOnResize = true;  // a pointer kept across a resize would be caught
    GrowBuffer b;
    // The buffer is declared outside the body so that it can still be released when an abort
    // leaves the body halfway through an append.
    r.FreeAfterEachRun(b);
    auto abort = r.Run([&](Linker& lk) {
      ASSERT_EQ(GrowBufferInit(lk, b, c.initial), 0);
      // Integer halving: an initial size of 7 gives an increment of 3, and 0 gives 0, so such a
      // buffer grows by just what each append needs.
      EXPECT_EQ(b.increment, c.initial / 2);
      std::string expected;
      for (int32_t i = 0; i < c.filled; ++i) expected += static_cast<char>('a' + i % 26);
      GrowBufferAppend(lk, b, expected.data(), c.filled);
      if (c.append == 0) {
        GrowBufferAppendByte(lk, b, '!');
        expected += '!';
      } else {
        std::string more(static_cast<size_t>(c.append), 'z');
        GrowBufferAppend(lk, b, more.data(), c.append);
        expected += more;
      }
      EXPECT_EQ(b.capacity, c.capacity);
      EXPECT_EQ(obrinppc::GetHandleSize(b.handle), c.capacity);
      ASSERT_EQ(b.used, static_cast<int32_t>(expected.size()));
      // The handle is dereferenced anew at each check, because a resize may move the block it
      // refers to.
      EXPECT_EQ(std::string(*b.handle, expected.size()), expected);

      // Trimming gives back the room beyond `used`, so the capacity, the handle's size and the
      // text length must agree afterwards, and the text itself must survive that resize too.
      EXPECT_TRUE(GrowBufferTrim(b));
      EXPECT_EQ(b.capacity, b.used);
      EXPECT_EQ(obrinppc::GetHandleSize(b.handle), b.used);
      EXPECT_EQ(std::string(*b.handle, expected.size()), expected);
    });
    EXPECT_FALSE(abort) << "initial " << c.initial << " append " << c.append;
    EXPECT_TRUE(r.Clean());
  }
}

TEST(MemoryGrowBuffer, FreeDisposesTheHandleAndClearsTheFields) {
  InRequest r(kBare);
  r.Run([&](Linker& lk) {
    GrowBuffer b;
    ASSERT_EQ(GrowBufferInit(lk, b, 32), 0);
    GrowBufferAppend(lk, b, "abc", 3);
    // The buffer belongs to this body and is not registered with the harness, so this call alone
    // has to dispose of the handle for the run to end without a leak.
    GrowBufferFree(b);
    EXPECT_EQ(b.handle, nullptr);
    EXPECT_EQ(b.used, 0);
    EXPECT_EQ(b.capacity, 0);
    EXPECT_EQ(b.increment, 0);
  });
  EXPECT_TRUE(r.Clean());
}

// ---------------------------------------------------------------------------
// Running out of memory: every allocation and every resize of a scenario is
// refused in turn, once or from then on. A run ends either complete and
// intact or with the expected abort, never with a crash, an overrun (the
// sanitizer watches) or a leak.

struct Scenario {
  // Both bodies share one signature, so a scenario without a buffer simply ignores that parameter.
  // `resizes` tells the test below to expect no resize calls, where it would otherwise demand at
  // least one.
  const char* name;
  void (*body)(GrowBuffer& buffer, Linker& lk);
  bool resizes;  // whether it resizes handles at all
};

// Many arena, string and scratch requests, checked for overlap at the end.
void ArenaScenario(GrowBuffer&, Linker& lk) {
  StartPools(lk);
  std::vector<std::pair<uint8_t*, uint32_t>> pieces;
  for (uint32_t i = 0; i < 40; ++i) {
    const bool scratch = i % 3 == 0;
    // Every third piece, beginning with the first, comes from the scratch pool and is eight times
    // larger: piece 0 has 24000 bytes, piece 1 has 4500 from the general pool, and piece 39 has
    // 61500 * 8 = 492000. Both pools thus have to grow, each at different moments.
    const uint32_t size = (3000 + i * 1500) * (scratch ? 8 : 1);
    auto* p = static_cast<uint8_t*>(scratch ? ScratchAlloc(lk, size) : ArenaAlloc(lk, size));
    std::memset(p, static_cast<int>(i), size);
    pieces.emplace_back(p, size);
  }
  for (uint32_t i = 0; i < pieces.size(); ++i)
    for (uint32_t k = 0; k < pieces[i].second; k += 97) ASSERT_EQ(pieces[i].first[k], i);
}

// Text appended to a small buffer until it has grown many times.
void BufferScenario(GrowBuffer& buffer, Linker& lk) {
  // With 16 bytes the increment is 8. Two rounds of 7 + 1 bytes fill the buffer, the third text
  // makes it 16 + 7 + 8 = 31, and the fourth round's single byte makes it 31 + 1 + 8 = 40. Resizes
  // therefore come from both append functions.
  if (GrowBufferInit(lk, buffer, 16) != 0) AbortRequest(lk, kAbortOutOfMemory);
  std::string expected;
  for (int i = 0; i < 300; ++i) {
    std::string piece = "line " + std::to_string(i) + "\r";
    GrowBufferAppend(lk, buffer, piece.data(), static_cast<int32_t>(piece.size()));
    GrowBufferAppendByte(lk, buffer, static_cast<uint8_t>('a' + i % 26));
    expected += piece;
    expected += static_cast<char>('a' + i % 26);
  }
  ASSERT_EQ(buffer.used, static_cast<int32_t>(expected.size()));
  EXPECT_EQ(std::string(*buffer.handle, expected.size()), expected);
}

const Scenario kScenarios[] = {{"arena", &ArenaScenario, false},
                                {"buffer", &BufferScenario, true}};

// Pairs the place in the fault plan where an operation can be refused with the counter of that
// same operation. Being pointers to members, they let one loop handle allocations and resizes
// alike.
struct Fault {
  const char* name;
  host::FaultPoint host::FaultPlan::*point;
  uint64_t host::Counters::*counter;
};
const Fault kMemoryFaults[] = {{"allocation", &host::FaultPlan::allocation, &host::Counters::allocations},
                         {"resize", &host::FaultPlan::resize, &host::Counters::resizes}};

TEST(MemoryOutOfMemory, EveryRefusedAllocationOrResizeEndsInAnOrderlyAbort) {
  for (const Scenario& s : kScenarios) {
    for (const Fault& f : kMemoryFaults) {
      // A run without faults comes first and counts the operations. That total bounds the loop
      // below, so each operation the scenario makes is refused once in its turn.
      uint64_t total = 0;
      {
        InRequest r(kBare);
        GrowBuffer buffer;
        r.FreeAfterEachRun(buffer);
        ASSERT_FALSE(r.Run([&](Linker& lk) { s.body(buffer, lk); })) << s.name;
        total = r.host().counters().*f.counter;
      }
      bool resizeFault = f.point == &host::FaultPlan::resize;
      // The fault-free run above has already been checked. Only the refusals are skipped, as there
      // is nothing to refuse and the next check would fail on a total of zero.
      if (resizeFault && !s.resizes) continue;
      ASSERT_GT(total, 0u) << s.name << ": no " << f.name << "s to refuse";
      for (bool onward : {false, true}) {
        for (uint64_t n = 1; n <= total; ++n) {
          // A new request and host for each position, so that counters, faults and pools left by
          // the previous run cannot shift which operation is the nth.
          InRequest r(kBare);
          r.host().faults().*f.point = {.at = n, .onward = onward};
          GrowBuffer buffer;
          r.FreeAfterEachRun(buffer);
          auto abort = r.Run([&](Linker& lk) { s.body(buffer, lk); });
          std::string where = std::string(s.name) + ", " + f.name + " " + std::to_string(n) +
                              (onward ? " onward" : " once");
          // A refused block is made up for by a smaller or ordinary one; a
          // refused buffer resize cannot be.
          if (abort) {
            EXPECT_EQ(*abort, kAbortOutOfMemory) << where;
          }
          // When the nth operation and all later ones are refused, the fallback is refused as
          // well. Even a refusal that starts at the very last operation must therefore abort.
          if (onward) {
            EXPECT_TRUE(abort) << where;
          }
          EXPECT_TRUE(r.Clean()) << where;
        }
      }
    }
  }
}

TEST(MemoryOutOfMemory, TheArenaHandlerDecidesHowTheRequestEnds) {
  struct Case {
    const char* name;
    OutOfMemoryHandler handler;
    int32_t code;
  };
  const Case cases[] = {
      {"a handler that aborts",
       [](Linker& lk) { ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory); }, kAbortOutOfMemory},
      {"a handler that returns", [](Linker&) {}, kAbortOutOfMemory},
      {"no handler", nullptr, kAbortOutOfMemory},
      {"a handler with its own code", [](Linker& lk) { AbortRequest(lk, -34); }, -34},
  };
  for (const Case& c : cases) {
    InRequest r(kBare);
    Host& host = r.host();
    bool startedOk = false;
    auto abort = r.Run([&](Linker& lk) {
      startedOk = InitLinkPools(lk, c.handler) == 0;
      // Set only after the pools have started, so the refusal hits their growth and not the first
      // blocks. The loop then asks for about 10 MB in all, and the abort is what ends it.
      host.faults().allocation = {.at = 1, .onward = true};
      for (int i = 0; i < 100; ++i) ASSERT_NE(ArenaAlloc(lk, 100000), nullptr);
    });
    EXPECT_TRUE(startedOk) << c.name;
    ASSERT_TRUE(abort) << c.name;
    EXPECT_EQ(*abort, c.code) << c.name;
    EXPECT_TRUE(r.Clean()) << c.name;
  }
}

TEST(MemoryOutOfMemory, AFirstBlockThatCannotBeHadGivesMinusOne) {
  // How many allocations the general pool's first block takes.
  uint64_t arenaAllocations = 0;
  {
    // Finds by a trial run how many allocations the general pool needs. One more than that number
    // is then the first allocation made for the scratch pool.
    InRequest r(kBare);
    r.Run([](Linker& lk) { ASSERT_EQ(InitArena(lk, nullptr), 0); });
    arenaAllocations = r.host().counters().allocations;
  }
  struct Case {
    uint64_t refusedFrom;
    int arena, linkPools;
  };
  // Nothing to be had; the general pool's block but not the scratch pool's.
  for (const Case& c : {Case{1, -1, -1}, Case{arenaAllocations + 1, 0, -1}}) {
    for (bool linkPools : {false, true}) {
      InRequest r(kBare);
      r.host().faults().allocation = {.at = c.refusedFrom, .onward = true};
      // Starts at a value neither function is expected to return, so a body that ended before the
      // assignment would not pass for a success or for a failure.
      int result = 1;
      r.Run([&](Linker& lk) {
        result = linkPools ? InitLinkPools(lk, nullptr) : InitArena(lk, nullptr);
      });
      EXPECT_EQ(result, linkPools ? c.linkPools : c.arena)
          << "refused from " << c.refusedFrom << (linkPools ? ", link pools" : ", arena");
      // Holds also when the general pool got its block and the scratch pool did not: the block
      // already obtained must still be given back.
      EXPECT_TRUE(r.Clean());
    }
  }
}

TEST(MemoryOutOfMemory, ABufferHandlerThatMakesRoomLetsTheAppendGoOn) {
  // Like the dump service: when the text cannot grow, what it holds goes
  // elsewhere and the buffer starts over.
  static std::string spilled;
  // The handler is a plain function and cannot capture, so what it touches has to be static.
  // Statics keep their values when a test is repeated in one process, hence the clearing first.
  static int calls;
  spilled.clear();
  calls = 0;
  InRequest r(kBare);
  Host& host = r.host();
  GrowBuffer grown;
  r.FreeAfterEachRun(grown);
  std::string expected;
  auto abort = r.Run([&](Linker& lk) {
    ASSERT_EQ(GrowBufferInit(lk, grown, 64), 0);
    static GrowBuffer* buffer;
    buffer = &grown;
    lk.run.outOfMemoryHandler = [](Linker&) {
      ++calls;
      spilled.append(*buffer->handle, static_cast<size_t>(buffer->used));
      // Emptying the buffer without resizing it is what makes the room. The append that failed
      // then goes into the same 64 bytes, so its piece must not be spilled here.
      buffer->used = 0;
    };
    host.faults().resize = {.at = 1, .onward = true};
    // The first pieces have 8 characters, so eight of them fill the 64 bytes and the ninth brings
    // the first handler call. Every resize is refused, so the buffer stays at that size for the
    // whole loop.
    for (int i = 0; i < 50; ++i) {
      std::string piece = "piece " + std::to_string(i) + ";";
      GrowBufferAppend(lk, grown, piece.data(), static_cast<int32_t>(piece.size()));
      expected += piece;
    }
    // The last pieces were never spilled and are added here. The comparison with `expected` then
    // shows that nothing was lost, doubled or put out of order.
    spilled.append(*grown.handle, static_cast<size_t>(grown.used));
  });
  EXPECT_FALSE(abort);
  EXPECT_GT(calls, 0);
  EXPECT_EQ(spilled, expected);
  EXPECT_TRUE(r.Clean());
}

TEST(MemoryOutOfMemory, ABufferHandlerThatLeavesNoRoomEndsTheRequest) {
  struct Case {
    const char* name;
    OutOfMemoryHandler handler;
    int32_t code;
  };
  const Case cases[] = {
      {"no handler", nullptr, kAbortOutOfMemory},
      {"a handler that returns", [](Linker&) {}, kAbortOutOfMemory},
      {"a handler that aborts", [](Linker& lk) { AbortRequest(lk, 77); }, 77},
  };
  for (const Case& c : cases) {
    for (bool oneByte : {false, true}) {
      InRequest r(kBare);
      Host& host = r.host();
      GrowBuffer buffer;
      r.FreeAfterEachRun(buffer);
      int32_t usedBefore = -1;
      auto abort = r.Run([&](Linker& lk) {
        ASSERT_EQ(GrowBufferInit(lk, buffer, 8), 0);
        lk.run.outOfMemoryHandler = c.handler;
        // Fills the buffer exactly, so no resize is needed yet and the next append, even of one
        // byte, must ask for one.
        GrowBufferAppend(lk, buffer, "12345678", 8);
        usedBefore = buffer.used;
        // Refuses a single resize, not all from then on. The abort expected below therefore also
        // shows that a handler which frees no room is not followed by another attempt at the
        // resize, which would have succeeded.
        host.faults().resize = {.at = 1};
        if (oneByte)
          GrowBufferAppendByte(lk, buffer, '9');
        else
          GrowBufferAppend(lk, buffer, "9abcdef", 7);
      });
      ASSERT_TRUE(abort) << c.name;
      EXPECT_EQ(*abort, c.code) << c.name;
      EXPECT_EQ(usedBefore, 8);
      EXPECT_TRUE(r.Clean()) << c.name;
    }
  }
}

// ---------------------------------------------------------------------------
// User break

TEST(MemoryUserBreak, TheHostIsAskedAtMostOncePerFifteenTicks) {
  for (uint32_t step : {1u, 2u, 7u, 15u, 16u, 40u}) {
    InRequest r(kBare);
    Host& host = r.host();
    host.faults().tickStep = step;
    std::vector<uint32_t> pollTicks;
    auto abort = r.Run([&](Linker& lk) {
      for (int i = 0; i < 400; ++i) {
        uint64_t polls = host.counters().breakPolls;
        CheckUserBreak(lk);
        // The poll counter tells whether this check really asked the host, and the clock is noted
        // only then.
        if (host.counters().breakPolls != polls) pollTicks.push_back(host.counters().ticks);
      }
    });
    EXPECT_FALSE(abort);
    ASSERT_GE(pollTicks.size(), 2u) << "step " << step;
    for (size_t i = 1; i < pollTicks.size(); ++i) {
      // The clock moves in steps, so a poll comes at the first reading 15 or more ticks after the
      // last one. With a step of 7, readings of 7 and 14 are too early and 21 is not, which lies
      // within the allowed 15 to 22.
      uint32_t gap = pollTicks[i] - pollTicks[i - 1];
      EXPECT_GE(gap, 15u) << "step " << step;
      EXPECT_LE(gap, 15u + step) << "step " << step << ": polling went quiet";
    }
  }
}

TEST(MemoryUserBreak, ABreakEndsTheRequestWithCodeOne) {
  InRequest r(kBare);
  Host& host = r.host();
  host.faults().tickStep = 5;
  host.faults().userBreak = {.at = 3};
  int calls = 0;
  auto abort = r.Run([&](Linker& lk) {
    StartPools(lk);
    for (;;) {
      ++calls;
      CheckUserBreak(lk);
      // The loop is meant to end by the abort alone. The limit turns a break that goes unnoticed
      // into a failure instead of a hang.
      ASSERT_LT(calls, 1000);
    }
  });
  ASSERT_TRUE(abort);
  EXPECT_EQ(*abort, kAbortUserBreak);
  EXPECT_EQ(host.counters().breakPolls, 3u);
  // More checks than polls: the third question to the host gets the break, but checks that come
  // too soon after a poll return without asking.
  EXPECT_GT(calls, 3);
  EXPECT_TRUE(r.Clean());
  // Nothing is shown for a user break.
  r.Run([](Linker& lk) { ReportAbortCode(lk, kAbortUserBreak); });
  EXPECT_TRUE(host.EventsOf(EventKind::Message).empty());
  EXPECT_TRUE(host.EventsOf(EventKind::Alert).empty());
}

TEST(MemoryUserBreak, UserBreakRequestedAsksEveryTimeAndDoesNotAbort) {
  InRequest r(kBare);
  Host& host = r.host();
  host.faults().tickStep = 1;
  host.faults().userBreak = {.at = 4};
  std::vector<bool> answers;
  auto abort = r.Run([&](Linker& lk) {
    for (int i = 0; i < 6; ++i) answers.push_back(UserBreakRequested(lk));
  });
  EXPECT_FALSE(abort);
  // Only the fourth question is answered with a break. The answers after it are false again, so an
  // earlier break is not remembered, and six polls for six calls show that the fifteen-tick wait
  // does not apply here.
  EXPECT_EQ(answers, (std::vector<bool>{false, false, false, true, false, false}));
  EXPECT_EQ(host.counters().breakPolls, 6u);
}

// ---------------------------------------------------------------------------
// Counted strings

std::vector<uint8_t> Counted(const std::string& s) {
  std::vector<uint8_t> c(256, 0xEE);
  c[0] = static_cast<uint8_t>(s.size());
  std::memcpy(c.data() + 1, s.data(), s.size());
  return c;
}

std::string Text(const uint8_t* counted) {
  return std::string(reinterpret_cast<const char*>(counted + 1), counted[0]);
}

TEST(MemoryCountedStrings, AppendingStopsAt255Characters) {
  struct Case {
    std::string start, appended, result;
  };
  // From 200 and 100 characters only 255 - 200 = 55 of the second string fit. A string already at
  // 255 takes nothing more, and its length byte must not wrap round to 0.
  const std::string a200(200, 'a'), b100(100, 'b'), a255(255, 'a');
  const Case cases[] = {
      {"abc", "def", "abcdef"},
      {"", "", ""},
      {"", "xyz", "xyz"},
      {a200, b100, a200 + std::string(55, 'b')},
      {a255, "z", a255},
  };
  for (const Case& c : cases) {
    auto d = Counted(c.start);
    auto s = Counted(c.appended);
    AppendCountedString(d.data(), s.data());
    EXPECT_EQ(Text(d.data()), c.result) << c.start.size() << " + " << c.appended.size();
  }
}

TEST(MemoryCountedStrings, AppendingACharacterStopsAt255) {
  struct Case {
    size_t length;
    size_t after;
  };
  for (const Case& c : {Case{0, 1}, Case{254, 255}, Case{255, 255}}) {
    auto d = Counted(std::string(c.length, 'q'));
    AppendCountedChar(d.data(), '!');
    EXPECT_EQ(d[0], c.after);
    // At 254 the character goes to index 255, the last byte of the buffer. At 255 there is no
    // place left for it, so only the unchanged length is checked.
    if (c.after > c.length) {
      EXPECT_EQ(d[c.after], '!');
    }
  }
}

TEST(MemoryCountedStrings, TextsBecomeCountedStringsCutAt255) {
  struct Case {
    const char* text;
    std::string counted;
  };
  const std::string long300(300, 'w');
  // A null text counts as an empty one, and 300 characters are cut to the 255 that the length byte
  // can express.
  const Case cases[] = {{"", ""}, {"app.elf", "app.elf"}, {nullptr, ""},
                        {long300.c_str(), std::string(255, 'w')}};
  for (const Case& c : cases) {
    std::vector<uint8_t> d(256, 0xEE);
    CountedFromText(d.data(), c.text);
    EXPECT_EQ(Text(d.data()), c.counted);
  }
  auto source = Counted("copy me");
  std::vector<uint8_t> d(256, 0);
  CopyCountedString(d.data(), source.data());
  EXPECT_EQ(Text(d.data()), "copy me");
}

}  // namespace
}  // namespace vx::linker
