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

}  // namespace vx::linker
