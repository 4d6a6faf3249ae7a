#include "temporary_zone.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define VX_ZONE_POISON(p, n) ASAN_POISON_MEMORY_REGION((p), (n))
#define VX_ZONE_UNPOISON(p, n) ASAN_UNPOISON_MEMORY_REGION((p), (n))
#else
#define VX_ZONE_POISON(p, n) ((void)(p), (void)(n))
#define VX_ZONE_UNPOISON(p, n) ((void)(p), (void)(n))
#endif

namespace vx::host {

struct TemporarySlab {
  char* base = nullptr;
  size_t capacity = 0;  // bytes mapped
  size_t used = 0;      // bytes laid out from the base (a shared slab)
  size_t live = 0;      // blocks not yet given back
  bool own = false;     // holds one block only
};

namespace {

constexpr size_t kHugePage = size_t{2} << 20;
constexpr size_t kPage = 4096;
constexpr size_t kSharedSlab = 8 * kHugePage;
constexpr size_t kFirstSharedSlab = kHugePage;
constexpr size_t kOwnSlabFrom = kHugePage / 2;
constexpr size_t kAlign = 16;
#if defined(__SANITIZE_ADDRESS__)
// Unaddressable bytes after each block of a shared slab, so that a write
// past a block's end is caught as it would be in the C library's heap.
constexpr size_t kRedZone = 32;
#else
constexpr size_t kRedZone = 0;
#endif

size_t RoundUp(size_t n, size_t to) { return (n + to - 1) / to * to; }

// What a block of `size` bytes takes of a shared slab.
size_t Taken(size_t size) { return RoundUp(size == 0 ? 1 : size, kAlign) + kRedZone; }

// `bytes` (a multiple of the page) from a huge-page boundary, asked to be
// backed by huge pages; null when the system gives none. The kernel backs a
// tail shorter than a huge page, and everything where huge pages are not to
// be had, with ordinary pages, so a slab's last bytes cost no more than
// they hold.
char* MapSlab(size_t bytes, bool huge = true) {
  const size_t span = bytes + kHugePage;
  void* p = mmap(nullptr, span, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
  if (p == MAP_FAILED) return nullptr;
  auto* raw = static_cast<char*>(p);
  auto* base = reinterpret_cast<char*>(RoundUp(reinterpret_cast<uintptr_t>(raw), kHugePage));
  if (base != raw) munmap(raw, static_cast<size_t>(base - raw));
  munmap(base + bytes, static_cast<size_t>(raw + span - (base + bytes)));
  if (huge) madvise(base, bytes, MADV_HUGEPAGE);
  VX_ZONE_POISON(base, bytes);
  return base;
}

void UnmapSlab(TemporarySlab* s) {
  VX_ZONE_UNPOISON(s->base, s->capacity);
  munmap(s->base, s->capacity);
  delete s;
}

}  // namespace

TemporaryZone::~TemporaryZone() {
  // The heap gives back every block before the zone ends; what is left is
  // the newest shared slabs, empty.
  if (current_ != nullptr) UnmapSlab(current_);
  if (spare_ != nullptr) UnmapSlab(spare_);
}

char* TemporaryZone::Allocate(size_t size, TemporarySlab** slab) {
  if (size >= kOwnSlabFrom) {
    const size_t capacity = RoundUp(size + kRedZone, kPage);
    char* base = MapSlab(capacity);
    if (base == nullptr) return nullptr;
    auto* s = new (std::nothrow) TemporarySlab{base, capacity, capacity, 1, true};
    if (s == nullptr) {
      munmap(base, capacity);
      return nullptr;
    }
    VX_ZONE_UNPOISON(base, size);
    *slab = s;
    return base;
  }
  const size_t taken = Taken(size);
  auto fits = [taken](const TemporarySlab* s) { return s != nullptr && s->capacity - s->used >= taken; };
  std::lock_guard lock(mutex_);
  TemporarySlab* s = fits(current_) ? current_ : fits(spare_) ? spare_ : nullptr;
  if (s == nullptr) {
    // A request that takes little memory keeps to ordinary pages: its first
    // slab is small and has no huge pages, whose first touch would make a
    // dump of a small file hold 2 MB it never uses.
    const bool first = current_ == nullptr;
    const size_t bytes = first ? kFirstSharedSlab : kSharedSlab;
    char* base = MapSlab(bytes, !first);
    if (base == nullptr) return nullptr;
    s = new (std::nothrow) TemporarySlab{base, bytes, 0, 0, false};
    if (s == nullptr) {
      munmap(base, bytes);
      return nullptr;
    }
    // The slab left behind keeps serving the blocks that fit in its tail
    // until the next one is made; then it goes when its last block does.
    if (spare_ != nullptr && spare_->live == 0) UnmapSlab(spare_);
    spare_ = current_;
    current_ = s;
  }
  char* data = s->base + s->used;
  s->used += taken;
  ++s->live;
  VX_ZONE_UNPOISON(data, size);
  *slab = s;
  return data;
}

void TemporaryZone::Free(char* data, size_t size, TemporarySlab* slab) {
  if (slab->own) {
    UnmapSlab(slab);
    return;
  }
  VX_ZONE_POISON(data, size);
  std::lock_guard lock(mutex_);
  if (--slab->live != 0) return;
  if (slab == current_ || slab == spare_)
    slab->used = 0;  // its pages are at hand: the next blocks take them again
  else
    UnmapSlab(slab);
}

char* TemporaryZone::Resize(char* data, size_t size, size_t newSize, TemporarySlab* slab) {
  if (slab->own) {
    if (newSize < kOwnSlabFrom) return nullptr;  // a small block belongs in a shared slab
    const size_t capacity = RoundUp(newSize + kRedZone, kPage);
    if (capacity != slab->capacity) {
      VX_ZONE_UNPOISON(slab->base, slab->capacity);
      void* moved = mremap(slab->base, slab->capacity, capacity, MREMAP_MAYMOVE);
      if (moved == MAP_FAILED) {
        VX_ZONE_POISON(slab->base + size, slab->capacity - size);
        return nullptr;
      }
      slab->base = static_cast<char*>(moved);
      slab->capacity = capacity;
      slab->used = capacity;
      madvise(slab->base, capacity, MADV_HUGEPAGE);
    }
    VX_ZONE_POISON(slab->base, slab->capacity);
    VX_ZONE_UNPOISON(slab->base, newSize);
    return slab->base;
  }
  std::lock_guard lock(mutex_);
  const bool last = data + Taken(size) == slab->base + slab->used;
  if (newSize <= size) {
    // Shrinks where it lies; the last block gives its tail back to the slab.
    if (last) slab->used -= Taken(size) - Taken(newSize);
  } else if (newSize >= kOwnSlabFrom || !last || slab->capacity - slab->used < Taken(newSize) - Taken(size)) {
    return nullptr;
  } else {
    slab->used += Taken(newSize) - Taken(size);
  }
  VX_ZONE_POISON(data, size);
  VX_ZONE_UNPOISON(data, newSize);
  return data;
}

}  // namespace vx::host
