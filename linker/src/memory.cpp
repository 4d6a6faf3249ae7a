// Memory and text support. Records of a request come from two bump pools
// that are given back in one piece when the request ends, so nothing is
// freed singly and a failed request cannot leak record by record. Large
// texts and images grow in handles. Every way of running out of memory ends
// in the request's abort point; no caller ever sees a null pointer.
#include "memory.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

#include "messages.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker {

namespace {

// Each block starts with its PoolBlock record. The record holds a pointer
// and a handle, so on a 64-bit host it needs more than the 16 bytes a
// 32-bit build gives it; 32 bytes keep what follows it 16-aligned.
constexpr uint32_t kBlockHeader = 32;
static_assert(sizeof(PoolBlock) <= kBlockHeader && kBlockHeader % 8 == 0);

constexpr uint32_t kGeneralFirstBlock = 0x38000;
constexpr uint32_t kGeneralLaterBlocks = 32768;
constexpr uint32_t kScratchBlocks = 0x40000;
constexpr uint32_t kBreakPollInterval = 15;
constexpr int32_t kMaxHandleSize = std::numeric_limits<int32_t>::max();

// What a request of `size` bytes takes of a pool: a multiple of 8, always
// more than the request (8 takes 16, 14 takes 16, 0 takes 8).
uint64_t SizeTaken(uint32_t size) { return (uint64_t{size} & ~uint64_t{7}) + 8; }

uint8_t* BlockStart(PoolBlock* b) { return reinterpret_cast<uint8_t*>(b); }

void MakeCurrent(Pool& pool, PoolBlock* b) {
  pool.current = b;
  pool.remaining = static_cast<int32_t>(b->free);
  pool.cursor = BlockStart(b) + b->size - b->free;
}

// A new block with room for `taken` bytes, at the head of the pool's list
// and current; null when no memory could be had. Temporary memory is tried
// first, at twice the size so that fewer blocks are needed.
PoolBlock* MakeBlock(Pool& pool, uint64_t taken) {
  uint64_t want = taken + std::max(pool.blockSize, kBlockHeader);
  Handle h = nullptr;
  uint64_t got = 0;
  VXErr err = kNoErr;
  if (want * 2 <= uint64_t{kMaxHandleSize}) {
    h = obrinppc::NewTemporaryHandle(static_cast<int32_t>(want * 2), &err);
    got = want * 2;
  }
  if (h == nullptr && want <= uint64_t{kMaxHandleSize}) {
    h = obrinppc::NewTemporaryHandle(static_cast<int32_t>(want), &err);
    got = want;
    if (h == nullptr) h = obrinppc::NewHandle(static_cast<int32_t>(want));
  }
  if (h == nullptr || *h == nullptr) return nullptr;
  auto* b = reinterpret_cast<PoolBlock*>(*h);
  b->next = pool.first;
  b->handle = h;
  b->size = static_cast<uint32_t>(got);
  b->free = b->size - kBlockHeader;
  pool.first = b;
  MakeCurrent(pool, b);
  return b;
}

// Room for `size` bytes: in the current block, else in the first older one
// with room left, else in a new block; null when no memory could be had.
// `defaultBlockSize` serves a pool that was never started.
void* TakeFrom(Pool& pool, uint32_t size, uint32_t defaultBlockSize) {
  if (pool.blockSize == 0) pool.blockSize = defaultBlockSize;
  const uint64_t taken = SizeTaken(size);
  if (pool.remaining < 0 || static_cast<uint64_t>(pool.remaining) < taken) {
    if (pool.current != nullptr) {
      pool.current->free = static_cast<uint32_t>(pool.remaining);
      pool.olderRoom = std::max(pool.olderRoom, pool.current->free);
    }
    // The blocks are looked through only when one may have room: a pool
    // of many full blocks would otherwise read them all for each new one.
    PoolBlock* older = nullptr;
    if (taken <= pool.olderRoom) {
      uint32_t most = 0;
      for (older = pool.first; older != nullptr && older->free < taken; older = older->next)
        most = std::max(most, older->free);
      if (older == nullptr) pool.olderRoom = most;
    }
    if (older != nullptr)
      MakeCurrent(pool, older);
    else if (MakeBlock(pool, taken) == nullptr)
      return nullptr;
  }
  uint8_t* p = pool.cursor;
  pool.cursor += taken;
  pool.remaining -= static_cast<int32_t>(taken);
  return p;
}

void* PoolAlloc(Linker& lk, Pool& pool, uint32_t size, uint32_t defaultBlockSize) {
  void* p = TakeFrom(pool, size, defaultBlockSize);
  if (p == nullptr) {
    // The handler reports and aborts; should it come back, the request
    // still cannot go on.
    if (lk.arenaOutOfMemory != nullptr) lk.arenaOutOfMemory(lk);
    AbortRequest(lk, kAbortOutOfMemory);
  }
  return p;
}

void DisposeBlocks(Pool& pool) {
  for (PoolBlock* b = pool.first; b != nullptr;) {
    PoolBlock* next = b->next;
    obrinppc::DisposeHandle(b->handle);
    b = next;
  }
  pool = Pool{};
}

// Makes room for `needed` more bytes by growing the capacity by `growth`.
// When memory runs out the buffer's owner may make room (the dump service
// writes its text to disk and starts over); if it does not, the request
// ends, since dropping the bytes would leave a broken file or text behind.
void EnsureRoom(Linker& lk, GrowBuffer& buffer, int64_t needed, int64_t growth) {
  if (int64_t{buffer.used} + needed <= buffer.capacity) return;
  const int64_t capacity = int64_t{buffer.capacity} + growth;
  bool grown = false;
  if (capacity <= kMaxHandleSize) {
    if (buffer.handle == nullptr) {
      buffer.handle = NewBufferHandle(static_cast<int32_t>(capacity));
      grown = buffer.handle != nullptr;
    } else {
      obrinppc::SetHandleSize(buffer.handle, static_cast<int32_t>(capacity));
      grown = obrinppc::LastMemoryError() == kNoErr;
    }
  }
  if (grown) {
    buffer.capacity = static_cast<int32_t>(capacity);
    return;
  }
  if (lk.run.outOfMemoryHandler != nullptr) lk.run.outOfMemoryHandler(lk);
  bool room = buffer.handle != nullptr && buffer.used >= 0 &&
              int64_t{buffer.used} + needed <= buffer.capacity &&
              int64_t{buffer.used} + needed <= obrinppc::GetHandleSize(buffer.handle);
  if (!room) AbortRequest(lk, kAbortOutOfMemory);
}

}  // namespace

int InitArena(Linker& lk, OutOfMemoryHandler handler) {
  lk.general = Pool{};
  lk.scratch = Pool{};
  lk.arenaOutOfMemory = handler;
  lk.general.blockSize = kGeneralFirstBlock;
  PoolBlock* first = MakeBlock(lk.general, 0);
  lk.general.blockSize = kGeneralLaterBlocks;
  return first != nullptr ? 0 : -1;
}

int InitLinkPools(Linker& lk, OutOfMemoryHandler handler) {
  int result = InitArena(lk, handler);
  lk.scratch.blockSize = kScratchBlocks;
  if (MakeBlock(lk.scratch, 0) == nullptr) result = -1;
  return result;
}

void* ArenaAlloc(Linker& lk, uint32_t size) {
  return PoolAlloc(lk, lk.general, size, kGeneralLaterBlocks);
}

void* ArenaZeroed(Linker& lk, uint64_t size) {
  // Requests beyond what a pool block can ever hold are refused here rather
  // than wrapped into a small allocation.
  void* p = size < 0x7FFFFFF0u ? ArenaAlloc(lk, static_cast<uint32_t>(size == 0 ? 1 : size)) : nullptr;
  if (p == nullptr) ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
  std::memset(p, 0, static_cast<size_t>(size == 0 ? 1 : size));
  return p;
}

void* SharedArena::Take(uint64_t size) {
  if (size >= 0x7FFFFFF0u) return nullptr;
  std::lock_guard lock(mutex_);
  return TakeFrom(pool_, static_cast<uint32_t>(size == 0 ? 1 : size), kGeneralLaterBlocks);
}

// The blocks go to the general pool, which gives them back with its own
// and may fill what room they have left.
SharedArena::~SharedArena() {
  if (pool_.first == nullptr) return;
  if (pool_.current != nullptr) pool_.current->free = static_cast<uint32_t>(pool_.remaining);
  Pool& general = lk_.general;
  PoolBlock** end = &general.first;
  while (*end != nullptr) end = &(*end)->next;
  *end = pool_.first;
  for (PoolBlock* b = pool_.first; b != nullptr; b = b->next)
    general.olderRoom = std::max(general.olderRoom, b->free);
}

// The handle goes in front of the room, so that the room alone gives it
// back; 16 bytes keep the room as aligned as the block.
constexpr std::size_t kSlabHeader = 16;
static_assert(sizeof(Handle) <= kSlabHeader);

void* TakeSlabRoom(std::size_t bytes) {
  Handle h = nullptr;
  if (bytes <= std::size_t{kMaxHandleSize} - kSlabHeader)
    h = NewBufferHandle(static_cast<int32_t>(bytes + kSlabHeader));
  if (h == nullptr || *h == nullptr) throw std::bad_alloc();
  std::memcpy(*h, &h, sizeof h);
  return *h + kSlabHeader;
}

void GiveSlabRoom(void* room) noexcept {
  if (room == nullptr) return;
  Handle h;
  std::memcpy(&h, static_cast<char*>(room) - kSlabHeader, sizeof h);
  obrinppc::DisposeHandle(h);
}

void* ScratchAlloc(Linker& lk, uint32_t size) {
  return PoolAlloc(lk, lk.scratch, size, kScratchBlocks);
}

void ResetScratchPool(Linker& lk) {
  Pool& pool = lk.scratch;
  pool.olderRoom = 0;
  for (PoolBlock* b = pool.first; b != nullptr; b = b->next) {
    b->free = b->size - kBlockHeader;
    pool.olderRoom = std::max(pool.olderRoom, b->free);
  }
  if (pool.first != nullptr) {
    MakeCurrent(pool, pool.first);
  } else {
    pool.current = nullptr;
    pool.cursor = nullptr;
    pool.remaining = 0;
  }
}

namespace {

// The run's lists of records point into the pools and go with them: their
// room is the request's too.
void FreeRecordLists(Linker& lk) {
  lk.run.symbols.byIndex = SlabVector<LinkSymbol*>();
  lk.run.layout.outputSymbols = SlabVector<LinkSymbol*>();
}

}  // namespace

void FreeArena(Linker& lk) {
  FreeRecordLists(lk);
  DisposeBlocks(lk.general);
}

void FreeLinkPools(Linker& lk) {
  FreeRecordLists(lk);
  DisposeBlocks(lk.general);
  DisposeBlocks(lk.scratch);
}

char* ArenaString(Linker& lk, const char* text) {
  if (text == nullptr) text = "";
  size_t n = std::strlen(text);
  if (n >= std::numeric_limits<uint32_t>::max()) AbortRequest(lk, kAbortOutOfMemory);
  auto* copy = static_cast<char*>(ArenaAlloc(lk, static_cast<uint32_t>(n + 1)));
  std::memcpy(copy, text, n + 1);
  return copy;
}

Handle NewBufferHandle(int32_t size) {
  if (size < 0) return nullptr;
  VXErr err = kNoErr;
  Handle h = obrinppc::NewTemporaryHandle(size, &err);
  if (h == nullptr) h = obrinppc::NewHandle(size);
  return h;
}

int GrowBufferInit(Linker& /*lk*/, GrowBuffer& buffer, int32_t size) {
  buffer = GrowBuffer{};
  Handle h = NewBufferHandle(size);
  if (h == nullptr) return -1;
  buffer.handle = h;
  buffer.capacity = size;
  buffer.increment = size / 2;
  return 0;
}

void GrowBufferAppend(Linker& lk, GrowBuffer& buffer, const void* bytes, int32_t count) {
  if (count <= 0 || bytes == nullptr) return;
  EnsureRoom(lk, buffer, count, int64_t{count} + buffer.increment);
  std::memcpy(*buffer.handle + buffer.used, bytes, static_cast<size_t>(count));
  buffer.used += count;
}

void GrowBufferAppendByte(Linker& lk, GrowBuffer& buffer, uint8_t byte) {
  EnsureRoom(lk, buffer, 1, int64_t{buffer.increment} + 1);
  (*buffer.handle)[buffer.used] = static_cast<char>(byte);
  buffer.used += 1;
}

bool GrowBufferTrim(GrowBuffer& buffer) {
  if (buffer.handle == nullptr || buffer.used < 0) return false;
  buffer.capacity = buffer.used;
  obrinppc::SetHandleSize(buffer.handle, buffer.used);
  return obrinppc::LastMemoryError() == kNoErr;
}

void GrowBufferFree(GrowBuffer& buffer) {
  if (buffer.handle != nullptr) obrinppc::DisposeHandle(buffer.handle);
  buffer = GrowBuffer{};
}

void CopyCountedString(uint8_t* destination, const uint8_t* source) {
  std::memmove(destination, source, size_t{source[0]} + 1);
}

void AppendCountedString(uint8_t* destination, const uint8_t* source) {
  size_t have = destination[0];
  size_t add = std::min<size_t>(source[0], 255 - have);
  std::memmove(destination + 1 + have, source + 1, add);
  destination[0] = static_cast<uint8_t>(have + add);
}

void AppendCountedChar(uint8_t* destination, char c) {
  if (destination[0] < 255) {
    destination[0] = static_cast<uint8_t>(destination[0] + 1);
    destination[destination[0]] = static_cast<uint8_t>(c);
  }
}

void CountedFromText(uint8_t* destination, const char* text) {
  size_t n = 0;
  if (text != nullptr)
    while (n < 255 && text[n] != 0) ++n;
  destination[0] = static_cast<uint8_t>(n);
  if (n > 0) std::memmove(destination + 1, text, n);
}

void CheckUserBreak(Linker& lk) {
  // Asking the host costs more than the work between two calls; a user
  // does not notice a quarter of a second.
  uint32_t now = obrinppc::TickCount();
  if (now <= lk.nextBreakPoll) return;
  lk.nextBreakPoll = now + kBreakPollInterval;
  if (zentrel::VXUserBreak(lk.record.context) == 1) AbortRequest(lk, kAbortUserBreak);
}

bool UserBreakRequested(Linker& lk) { return zentrel::VXUserBreak(lk.record.context) == 1; }

uint32_t ProjectFileCount(const Linker& lk) { return lk.record.projectFileCount; }

}  // namespace vx::linker
