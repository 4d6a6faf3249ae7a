// The zone of temporary memory: blocks keep their bytes however they are
// grown, shrunk and freed around each other, and the host's temporary
// handles come from it.
#include "../src/temporary_zone.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "vx/ide_host/host.h"
#include "vx/plugin/obrinppc.h"

namespace {

using vx::host::TemporarySlab;
using vx::host::TemporaryZone;

struct Held {
  char* data;
  size_t size;
  TemporarySlab* slab;
  uint8_t fill;
};

void Fill(const Held& h) { std::memset(h.data, h.fill, h.size); }

bool Intact(const Held& h, size_t upTo) {
  for (size_t i = 0; i < upTo; ++i)
    if (static_cast<uint8_t>(h.data[i]) != h.fill) return false;
  return true;
}

TEST(TemporaryZone, BlocksKeepTheirBytesAsOthersComeAndGo) {
  TemporaryZone zone;
  std::vector<Held> held;
  // Small blocks past several shared slabs, blocks of their own, an empty one.
  const size_t sizes[] = {0, 1, 15, 16, 4000, 65536, 300000, 1 << 20, (3 << 20) + 5, 900000};
  for (int round = 0; round < 40; ++round)
    for (size_t size : sizes) {
      Held h{nullptr, size, nullptr, static_cast<uint8_t>(held.size() * 7 + 1)};
      h.data = zone.Allocate(size, &h.slab);
      ASSERT_NE(h.data, nullptr);
      EXPECT_EQ(reinterpret_cast<uintptr_t>(h.data) % 16, 0u);
      Fill(h);
      held.push_back(h);
    }
  // Every other block goes; the rest must be untouched.
  for (size_t i = 0; i < held.size(); i += 2) zone.Free(held[i].data, held[i].size, held[i].slab);
  for (size_t i = 1; i < held.size(); i += 2) EXPECT_TRUE(Intact(held[i], held[i].size)) << i;
  for (size_t i = 1; i < held.size(); i += 2) zone.Free(held[i].data, held[i].size, held[i].slab);
}

TEST(TemporaryZone, ResizingKeepsTheBytesOrAsksForAMove) {
  struct Case {
    size_t from, to;
    bool last;        // the newest block of its slab
    bool inPlace;     // expected to change where it lies (possibly moved by the kernel)
  } cases[] = {
      {100, 5000, true, true},            // the newest small block grows into the slab
      {100, 5000, false, false},          // one behind another must be copied
      {5000, 100, false, true},           // shrinking never needs a move
      {100, 2 << 20, true, false},        // a large block belongs in a slab of its own
      {2 << 20, (40 << 20) + 3, true, true},  // its own slab grows
      {40 << 20, 3 << 20, true, true},    // and shrinks
      {3 << 20, 1000, true, false},       // a small block goes back to a shared slab
  };
  for (const Case& c : cases) {
    TemporaryZone zone;
    Held h{nullptr, c.from, nullptr, 0x5A};
    h.data = zone.Allocate(c.from, &h.slab);
    ASSERT_NE(h.data, nullptr);
    Fill(h);
    Held after{nullptr, 64, nullptr, 0x33};
    if (!c.last) {
      after.data = zone.Allocate(after.size, &after.slab);
      Fill(after);
    }
    char* moved = zone.Resize(h.data, c.from, c.to, h.slab);
    EXPECT_EQ(moved != nullptr, c.inPlace) << c.from << " -> " << c.to;
    if (moved != nullptr) {
      h.data = moved;
      EXPECT_TRUE(Intact(h, std::min(c.from, c.to))) << c.from << " -> " << c.to;
      std::memset(h.data, 0x5A, c.to);  // all of the new size can be written
      h.size = c.to;
    } else {
      EXPECT_TRUE(Intact(h, c.from));
    }
    if (after.data != nullptr) {
      EXPECT_TRUE(Intact(after, after.size));
      zone.Free(after.data, after.size, after.slab);
    }
    zone.Free(h.data, h.size, h.slab);
  }
}

TEST(TemporaryZone, TemporaryHandlesComeFromTheZoneAndResizeLikeOthers) {
  static bool ok = false;
  auto entry = [](VXPluginPrivateContext*) -> short {
    namespace svc = vx::obrinppc;
    VXErr err = kNoErr;
    Handle h = svc::NewTemporaryHandle(100, &err);
    if (h == nullptr || err != kNoErr) return 1;
    std::memset(*h, 'x', 100);
    bool kept = true;
    for (int32_t size : {200000, 50, 3 << 20, 10}) {
      int32_t keep = std::min<int32_t>(size, svc::GetHandleSize(h));
      svc::SetHandleSize(h, size);
      kept = kept && svc::LastMemoryError() == kNoErr && svc::GetHandleSize(h) == size;
      for (int32_t i = 0; i < keep; ++i) kept = kept && (*h)[i] == 'x';
      std::memset(*h, 'x', static_cast<size_t>(size));
    }
    svc::DisposeHandle(h);
    ok = kept;
    return 0;
  };
  vx::host::Host host;
  host.Run(host.AddPlugin("Temporary", entry), 0);
  EXPECT_TRUE(ok);
  EXPECT_TRUE(host.EventsOf(vx::host::EventKind::Leak).empty());
}

}  // namespace
