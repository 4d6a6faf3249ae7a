// What the linker asks of the ELF dump: dump a file's data chain into a
// text, demangle a symbol name, walk the DWARF 1 entries of a section.
// Until the dump lands, dumping reports that it cannot and demangling gives
// the name back unchanged.
#pragma once

#include <cstddef>
#include <cstdint>

#include "linker.h"

namespace vx::linker {

int16_t DumpElfFile(Linker& lk, DataChainNode* chain, Handle* dumpText, const char* fullPath,
                    const FileSpec& dumpFile);
void Demangle(const char* name, char* out, size_t size);

// Walks the DWARF 1 entries of a ".debug" section in memory: optionally
// lists them, optionally converts each field between the target's byte
// order and the host's (`convertAfterRead` 0: convert, then read; 1: read,
// then convert), and calls `onError` for an entry length below 1. A field
// outside the data is counted error 136 and ends the link. Lands with the
// dump; the DWARF merging of the link calls it.
void DumpDwarf(Linker& lk, uint8_t* data, uint32_t size, bool list, bool convert,
               uint32_t unused, void (*onError)(Linker&, const char* source, int position),
               bool convertAfterRead, const char* name);

}  // namespace vx::linker
