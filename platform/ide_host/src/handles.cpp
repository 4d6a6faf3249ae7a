// Relocatable memory blocks shared by the IDE's support library and the
// service library. A native handle is the address of the block record, whose
// first member is the block's current address, so `*handle` reads the data
// the way plug-ins expect. Every block is numbered; the host's fault plan can
// refuse the Nth allocation or resize, and can make every resize move the
// block so that a pointer kept across a resize is caught.
//
// No allocation call promises zeroed memory: a new block and the part a
// resize adds hold whatever was there. Debug builds (the ones the tests run)
// fill them with a pattern, and fill freed and moved-from blocks with
// others, so that a plug-in that reads bytes it never wrote, or reads through
// a stale pointer, sees garbage instead of a lucky zero. Release builds leave
// the memory alone: filling every block costs a large link a quarter of its
// time.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <mutex>

#include "internal.h"
#include "temporary_zone.h"
#include "vx/ide_host/host.h"

namespace vx::host {

namespace {

#ifdef NDEBUG
constexpr bool kFillPatterns = false;
#else
constexpr bool kFillPatterns = true;
#endif
constexpr int kNewByte = 0xCD;    // allocated, never written
constexpr int kMovedByte = 0xDB;  // left behind by a resize that moved the block
constexpr int kFreedByte = 0xDD;  // freed

char* RawAllocate(int32_t size) {
  // malloc(0) may give null; a block of size 0 still needs an address.
  return static_cast<char*>(std::malloc(size > 0 ? static_cast<size_t>(size) : 1));
}

}  // namespace

HandleHeap::HandleHeap(Host& host) : host_(host), zone_(std::make_unique<TemporaryZone>()) {}

HandleHeap::~HandleHeap() {
  for (const Block* b : live_) {
    FreeData(b->data, b->size, b->slab);
    delete b;
  }
}

char* HandleHeap::NewData(int32_t size, bool temporary, TemporarySlab** slab) {
  *slab = nullptr;
  if (!temporary) return RawAllocate(size);
  return zone_->Allocate(static_cast<size_t>(size), slab);
}

void HandleHeap::FreeData(char* data, int32_t size, TemporarySlab* slab) {
  if (slab == nullptr)
    std::free(data);
  else
    zone_->Free(data, static_cast<size_t>(size), slab);
}

Block* HandleHeap::Allocate(int32_t size, Owner owner, const char* origin, VXErr* err,
                            bool counted, bool helper, bool temporary) {
  *err = kNoErr;
  if (size < 0) {
    *err = kParamErr;
    return nullptr;
  }
  {
    std::lock_guard lock(mutex_);
    if (counted && helper) {
      if (host_.faults().allocation.at != 0) {
        *err = kMemFull;
        return nullptr;
      }
      ++host_.counters().allocations;
      ++host_.counters().helperAllocations;
    } else if (counted && (++host_.counters().allocations, host_.faults().allocation.Hit())) {
      *err = kMemFull;
      return nullptr;
    }
  }
  TemporarySlab* slab = nullptr;
  char* data = NewData(size, temporary, &slab);
  if (data == nullptr) {
    *err = kMemFull;
    return nullptr;
  }
  if (kFillPatterns) std::memset(data, kNewByte, static_cast<size_t>(size));
  auto* b = new Block;
  b->data = data;
  b->slab = slab;
  b->size = size;
  b->owner = owner;
  b->request = host_.currentRequest();
  b->origin = origin;
  std::lock_guard lock(mutex_);
  b->serial = nextSerial_++;
  live_.insert(b);
  byData_[b->data] = b;
  return b;
}

Block* HandleHeap::AllocateCopy(std::span<const uint8_t> bytes, Owner owner, const char* origin,
                                VXErr* err, bool counted) {
  Block* b = Allocate(static_cast<int32_t>(bytes.size()), owner, origin, err, counted);
  if (b != nullptr && !bytes.empty()) std::memcpy(b->data, bytes.data(), bytes.size());
  return b;
}

VXErr HandleHeap::Resize(Block* b, int32_t size) {
  if (size < 0) return kParamErr;
  {
    std::lock_guard lock(mutex_);
    ++host_.counters().resizes;
    if (host_.faults().resize.Hit()) return kMemFull;
  }
  if (b->lockCount > 0 && (size != b->size || host_.faults().moveOnResize)) {
    host_.Problem("resize of a locked block #" + std::to_string(b->serial) + " (" + b->origin + ")");
    return kMemLocked;
  }
  const bool move = host_.faults().moveOnResize || (kFillPatterns && size != b->size);
  if (move) {
    // A fresh block every time, and the old one poisoned before it is
    // freed, so that a stale pointer reads garbage even where no sanitizer
    // watches the freed block.
    return MoveBlock(b, size);
  }
  if (size == b->size) return kNoErr;
  if (b->slab != nullptr) {
    // Temporary memory grows or shrinks where it lies when it can, and
    // moves otherwise; the old address leaves the index first, as below.
    char* old = b->data;
    const int32_t oldSize = b->size;
    Rehome(b, old, nullptr, oldSize);
    char* moved = zone_->Resize(old, static_cast<size_t>(oldSize), static_cast<size_t>(size), b->slab);
    if (moved != nullptr) {
      Rehome(b, nullptr, moved, size);
      return kNoErr;
    }
    Rehome(b, nullptr, old, oldSize);
    return MoveBlock(b, size);
  }
  {
    // The C library grows or shrinks in place where it can. The old address
    // leaves the index first: once realloc has freed it, another thread's
    // new block may have it.
    Rehome(b, b->data, nullptr, b->size);
    char* old = b->data;
    char* moved = static_cast<char*>(std::realloc(old, size > 0 ? static_cast<size_t>(size) : 1));
    if (moved == nullptr) {
      Rehome(b, nullptr, old, b->size);
      return kMemFull;
    }
    Rehome(b, nullptr, moved, size);
  }
  return kNoErr;
}

// A fresh block of `size` bytes, of the same kind of memory, takes the
// block's bytes, and the old one is poisoned before it is freed, so that a
// stale pointer reads garbage even where no sanitizer watches the freed block.
VXErr HandleHeap::MoveBlock(Block* b, int32_t size) {
  TemporarySlab* slab = nullptr;
  char* moved = NewData(size, b->slab != nullptr, &slab);
  if (moved == nullptr) return kMemFull;
  size_t keep = static_cast<size_t>(std::min(size, b->size));
  std::memcpy(moved, b->data, keep);
  if (size > b->size) std::memset(moved + keep, kNewByte, static_cast<size_t>(size) - keep);
  std::memset(b->data, kMovedByte, static_cast<size_t>(b->size));
  char* old = b->data;
  const int32_t oldSize = b->size;
  TemporarySlab* oldSlab = b->slab;
  Rehome(b, old, moved, size);
  b->slab = slab;
  FreeData(old, oldSize, oldSlab);
  return kNoErr;
}

// The block's data moved from `old` to `data`, and the index follows it
// (a null `old` was out of the index already, a null `data` is not put in).
void HandleHeap::Rehome(Block* b, const char* old, char* data, int32_t size) {
  std::lock_guard lock(mutex_);
  if (old != nullptr) byData_.erase(old);
  if (data == nullptr) return;
  b->data = data;
  b->size = size;
  byData_[b->data] = b;
}

void HandleHeap::Free(Block* b) {
  {
    std::lock_guard lock(mutex_);
    live_.erase(b);
    byData_.erase(b->data);
  }
  if (kFillPatterns) std::memset(b->data, kFreedByte, static_cast<size_t>(b->size));
  FreeData(b->data, b->size, b->slab);
  delete b;
}

void HandleHeap::FreeBytes::operator()(char* bytes) const noexcept { std::free(bytes); }

HandleHeap::TakenBytes HandleHeap::Take(Block* b) {
  {
    std::lock_guard lock(mutex_);
    live_.erase(b);
    byData_.erase(b->data);
  }
  if (b->slab == nullptr) {
    TakenBytes bytes(b->data);
    delete b;
    return bytes;
  }
  // Temporary memory goes back to its zone: the caller gets a copy.
  TakenBytes bytes(RawAllocate(b->size));
  if (bytes != nullptr) std::memcpy(bytes.get(), b->data, static_cast<size_t>(b->size));
  FreeData(b->data, b->size, b->slab);
  delete b;
  return bytes;
}

Block* HandleHeap::Find(const void* p) const {
  std::lock_guard lock(mutex_);
  auto it = live_.find(static_cast<const Block*>(p));
  return it == live_.end() ? nullptr : const_cast<Block*>(*it);
}

Block* HandleHeap::FindByData(const void* data) const {
  std::lock_guard lock(mutex_);
  auto it = byData_.find(data);
  return it == byData_.end() ? nullptr : it->second;
}

std::vector<Block*> HandleHeap::Live() const {
  std::vector<Block*> out;
  {
    std::lock_guard lock(mutex_);
    for (const Block* b : live_) out.push_back(const_cast<Block*>(b));
  }
  std::sort(out.begin(), out.end(), [](Block* a, Block* b) { return a->serial < b->serial; });
  return out;
}

}  // namespace vx::host
