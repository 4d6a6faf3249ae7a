// Relocatable memory blocks shared by the IDE's support library and the
// service library. A native handle is the address of the block record, whose
// first member is the block's current address, so `*handle` reads the data
// the way plug-ins expect. Every block is numbered; the host's fault plan can
// refuse the Nth allocation or resize, and can make every resize move the
// block so that a pointer kept across a resize is caught.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "vx/ide_host/host.h"

namespace vx::host {

namespace {

char* RawAllocate(int32_t size) {
  // malloc(0) may give null; a block of size 0 still needs an address.
  return static_cast<char*>(std::malloc(size > 0 ? static_cast<size_t>(size) : 1));
}

}  // namespace

HandleHeap::~HandleHeap() {
  for (const Block* b : live_) {
    std::free(b->data);
    delete b;
  }
}

Block* HandleHeap::Allocate(int32_t size, Owner owner, const char* origin, VXErr* err,
                            bool counted) {
  *err = kNoErr;
  if (size < 0) {
    *err = kParamErr;
    return nullptr;
  }
  if (counted && (++host_.counters().allocations, host_.faults().allocation.Hit())) {
    *err = kMemFull;
    return nullptr;
  }
  char* data = RawAllocate(size);
  if (data == nullptr) {
    *err = kMemFull;
    return nullptr;
  }
  std::memset(data, 0, static_cast<size_t>(size));
  auto* b = new Block;
  b->data = data;
  b->size = size;
  b->owner = owner;
  b->serial = nextSerial_++;
  b->request = host_.currentRequest();
  b->origin = origin;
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
  ++host_.counters().resizes;
  if (host_.faults().resize.Hit()) return kMemFull;
  if (b->lockCount > 0 && (size != b->size || host_.faults().moveOnResize)) {
    host_.Problem("resize of a locked block #" + std::to_string(b->serial) + " (" + b->origin + ")");
    return kMemLocked;
  }
  if (host_.faults().moveOnResize || size != b->size) {
    char* moved = RawAllocate(size);
    if (moved == nullptr) return kMemFull;
    size_t keep = static_cast<size_t>(std::min(size, b->size));
    std::memcpy(moved, b->data, keep);
    if (size > b->size) std::memset(moved + keep, 0, static_cast<size_t>(size) - keep);
    // Poison before freeing so that a stale pointer reads garbage even where
    // no sanitizer watches the freed block.
    std::memset(b->data, 0xDB, static_cast<size_t>(b->size));
    std::free(b->data);
    byData_.erase(b->data);
    b->data = moved;
    b->size = size;
    byData_[b->data] = b;
  }
  return kNoErr;
}

void HandleHeap::Free(Block* b) {
  live_.erase(b);
  byData_.erase(b->data);
  std::memset(b->data, 0xDD, static_cast<size_t>(b->size));
  std::free(b->data);
  delete b;
}

Block* HandleHeap::Find(const void* p) const {
  auto it = live_.find(static_cast<const Block*>(p));
  return it == live_.end() ? nullptr : const_cast<Block*>(*it);
}

Block* HandleHeap::FindByData(const void* data) const {
  auto it = byData_.find(data);
  return it == byData_.end() ? nullptr : it->second;
}

std::vector<Block*> HandleHeap::Live() const {
  std::vector<Block*> out;
  for (const Block* b : live_) out.push_back(const_cast<Block*>(b));
  std::sort(out.begin(), out.end(), [](Block* a, Block* b) { return a->serial < b->serial; });
  return out;
}

}  // namespace vx::host
