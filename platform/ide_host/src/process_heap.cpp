// The host process's heap. A link or a dump makes hundreds of thousands of
// records and reads thousands of files into fresh memory, on several
// threads. So the heap grows in steps of a few tens of megabytes, keeps
// blocks up to 32 MB inside it and serves every thread from one arena.
//
// It asks for no huge pages. Where the system backs advised memory with
// them (Linux's transparent huge pages in "madvise" mode), it also
// compacts memory on the first touch of each 2 MB page, for as long as
// free huge pages are short: the same link then took 0.24 s or 1.6 s by
// the state of the machine's memory. The heap takes the pages the system
// gives by default, which costs the same from run to run. Nothing else
// changes: what is allocated and its contents are the same.
#include <malloc.h>

#include <cstddef>
#include <mutex>

#include "internal.h"

namespace vx::host {

void PrepareProcessHeap() {
  static std::once_flag once;
  std::call_once(once, [] {
    constexpr std::size_t kStep = std::size_t{64} << 20;
    // Memory freed at the top stays for the next request rather than going
    // back to the system and being faulted in again.
    mallopt(M_MMAP_THRESHOLD, 32 << 20);
    // The threads a request starts (reading files ahead, say) allocate
    // from this heap too instead of from fresh heaps of their own.
    mallopt(M_ARENA_MAX, 1);
    mallopt(M_TRIM_THRESHOLD, static_cast<int>(2 * kStep));
    mallopt(M_TOP_PAD, static_cast<int>(kStep));
  });
}

}  // namespace vx::host
