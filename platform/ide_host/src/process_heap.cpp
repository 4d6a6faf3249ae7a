// The host process's heap. A link or a dump makes hundreds of thousands of
// records and reads thousands of files into fresh memory; with 4 KB pages
// every first touch of that memory is a page fault, and on a virtualised
// machine the faults cost more than the work. So the heap grows in large
// steps, keeps blocks up to 32 MB inside it, serves every thread, and asks
// the system to back it with huge pages where the system allows it
// (Linux's transparent huge pages). Nothing else changes: what is
// allocated and its contents are the same, and a system without huge pages
// simply ignores the advice.
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <mutex>

#include "internal.h"

namespace vx::host {

void PrepareProcessHeap() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr std::size_t kStep = std::size_t{256} << 20;
    constexpr std::uintptr_t kHugePage = std::uintptr_t{2} << 20;
    // Memory freed at the top stays for the next request rather than going
    // back and coming again without the advice.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // The threads a request starts (reading files ahead, say) allocate
    // from this heap too instead of from fresh heaps of their own.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStep));
    mallopt(M_TOP_PAD, static_cast<int>(kStep));
    // One block larger than what the heap has free makes it grow now, by
    // the step; the advice then covers what it grew by.
    void* probe = std::malloc(std::size_t{1} << 20);
    if (probe == nullptr) return;
    auto start = (reinterpret_cast<std::uintptr_t>(probe) + kHugePage - 1) & ~(kHugePage - 1);
    auto end = reinterpret_cast<std::uintptr_t>(sbrk(0));
    std::free(probe);
    // Under a sanitizer's allocator the block is not in the program break's
    // heap, and there is nothing to advise.
    if (end > start) madvise(reinterpret_cast<void*>(start), end - start, MADV_HUGEPAGE);
  });
}

}  // namespace vx::host
