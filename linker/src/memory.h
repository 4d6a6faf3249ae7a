// Memory and text support: two bump-allocated pools given back in one piece
// per request, growable byte buffers, handles that prefer temporary memory,
// counted strings and the throttled user-break poll.
#pragma once

#include <cstdint>
#include <mutex>

#include "linker.h"

namespace vx::linker {

// Start the pools; -1 when a first block cannot be had.
int InitArena(Linker& lk, OutOfMemoryHandler handler);      // general pool
int InitLinkPools(Linker& lk, OutOfMemoryHandler handler);  // general and scratch
void* ArenaAlloc(Linker& lk, uint32_t size);
void* ScratchAlloc(Linker& lk, uint32_t size);
// Zero-filled memory of the general pool for a link record; a pool that
// gives nothing ends the request with -108 even without a pool callback.
void* ArenaZeroed(Linker& lk, uint64_t size);
template <class T>
T* NewRecords(Linker& lk, uint64_t count = 1) {
  return static_cast<T*>(ArenaZeroed(lk, sizeof(T) * count));
}
// Room in blocks of its own for threads that run beside the link's thread,
// which goes on taking room from the general pool meanwhile: each thread
// takes room under a lock, so that what a thread fills is the memory it
// first touches. The blocks join the general pool when the arena goes.
// Null where the link's thread would end the request: the thread leaves its
// work to the link's thread then, or fails with std::bad_alloc.
class SharedArena {
 public:
  explicit SharedArena(Linker& lk) : lk_(lk) {}
  ~SharedArena();
  void* Take(uint64_t size);

 private:
  Linker& lk_;
  Pool pool_;
  std::mutex mutex_;
};
void ResetScratchPool(Linker& lk);
void FreeArena(Linker& lk);      // the general pool's blocks, with the run's lists of records
void FreeLinkPools(Linker& lk);  // every pool's blocks, with the run's lists of records
// A copy of a NUL-terminated text in the general pool.
char* ArenaString(Linker& lk, const char* text);

// Temporary memory first, then ordinary memory.
Handle NewBufferHandle(int32_t size);

int GrowBufferInit(Linker& lk, GrowBuffer& buffer, int32_t size);
void GrowBufferAppend(Linker& lk, GrowBuffer& buffer, const void* bytes, int32_t count);
void GrowBufferAppendByte(Linker& lk, GrowBuffer& buffer, uint8_t byte);
bool GrowBufferTrim(GrowBuffer& buffer);
void GrowBufferFree(GrowBuffer& buffer);

void CopyCountedString(uint8_t* destination, const uint8_t* source);
void AppendCountedString(uint8_t* destination, const uint8_t* source);
void AppendCountedChar(uint8_t* destination, char c);
// A NUL-terminated text as a counted string, cut at 255 characters.
void CountedFromText(uint8_t* destination, const char* text);

// Asks the host at most once every 15 ticks; a break aborts with code 1.
void CheckUserBreak(Linker& lk);
bool UserBreakRequested(Linker& lk);
uint32_t ProjectFileCount(const Linker& lk);

}  // namespace vx::linker
