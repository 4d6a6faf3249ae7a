// Byte order: value routines that reverse bytes unless the target is
// little-endian, and in-place converters for every ELF and PowerPC EABI
// record the linker and the dump handle.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

uint32_t SwapLongInPlace(const Linker& lk, void* p);
uint16_t SwapShortInPlace(const Linker& lk, void* p);
void SwapBytesInPlace(const Linker& lk, void* p, uint32_t count);
uint32_t SwapLong(const Linker& lk, uint32_t v);
uint16_t SwapShort(const Linker& lk, uint16_t v);

// Unconditional record converters (callers test SwapNeeded()).
void SwapElfHeader(Elf32Ehdr* h);
void SwapSectionHeader(Elf32Shdr* h);
void SwapProgramHeader(Elf32Phdr* h);
void SwapSymbol(Elf32Sym* s);
void SwapRela(Elf32Rela* r);
void SwapRel(Elf32Rel* r);
void SwapSegInfoEntry(SegInfoEntry* e);
void SwapTracebackEntry(void* entry);       // 12 bytes
void SwapShortTracebackEntry(void* entry);  // 8 bytes
void SwapTracebackEntryEx(void* entry);     // 20 bytes
void SwapLongArray(void* p, uint32_t lengthInBytes);
// DWARF 1 ".line" contents: blocks of a length, a base address and 10-byte
// entries. `toTarget` is set when the data is in host order now. A block
// whose length is 0, below its 8-byte head, or past the data is an error
// (counted error 12 "Invalid object code." then "Link failed."); false then.
bool SwapDwarfLineTable(Linker& lk, void* contents, uint32_t length, bool toTarget);

// The header check failed: 1 names "PowerPC" (54), 2 is entry 55, 3 is
// entry 56 with the current file's name; each then aborts with 13 and 2.
void ReportObjectHeaderError(Linker& lk, int kind, const char* fileName);
// The dump service's internal-error callback: entry 52, then 13 and 2.
[[noreturn]] void DumpErrorCallback(Linker& lk, const char* file, int line);

}  // namespace vx::linker
