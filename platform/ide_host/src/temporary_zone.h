// Temporary memory: the blocks a request takes for a while and gives back
// when it ends (a link's record pools, the files it reads, the images it
// builds). They come from slabs of whole huge pages instead of the C
// library's heap. A large link fills hundreds of megabytes this way; taken
// page by page, every first touch of a 4 KB page is a fault that costs a
// virtual machine's kernel tens of microseconds, where a slab costs one
// fault per 2 MB.
//
// Small blocks are laid one after another in a shared slab; a slab is given
// back when its last block is, and the newest two are used again from
// their start instead. A block of a megabyte or more has a slab of its own, which
// grows and shrinks where it lies or is moved by the kernel's page tables,
// never by copying its bytes.
#pragma once

#include <cstddef>
#include <mutex>

namespace vx::host {

struct TemporarySlab;

class TemporaryZone {
 public:
  TemporaryZone() = default;
  ~TemporaryZone();
  TemporaryZone(const TemporaryZone&) = delete;
  TemporaryZone& operator=(const TemporaryZone&) = delete;

  // Room for `size` bytes (16-aligned) and the slab that holds it; null
  // when the system gives no memory.
  char* Allocate(size_t size, TemporarySlab** slab);
  void Free(char* data, size_t size, TemporarySlab* slab);
  // The block's new address once it holds `newSize` bytes, its first bytes
  // kept; null when it cannot change where it lies and must be moved by
  // copying (then it is left as it was).
  char* Resize(char* data, size_t size, size_t newSize, TemporarySlab* slab);

 private:
  void Release(TemporarySlab* slab);

  std::mutex mutex_;
  TemporarySlab* current_ = nullptr;  // the shared slab new small blocks go to
  TemporarySlab* spare_ = nullptr;    // the one before it, for blocks that fit its tail
};

}  // namespace vx::host
