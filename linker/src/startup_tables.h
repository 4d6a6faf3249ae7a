// The start-up tables placed at the end of the entry section: "_rom_copy_info" (ROM address, address,
// size of every section to copy) and "_bss_init_info" (address, size of
// every section to clear), each ending with at least one zero entry.
#pragma once

#include <cstdint>
#include <vector>

#include "linker.h"

namespace vx::linker {

// Pass 1: the entry section grows by the padding to 4 and by the tables
// and other linker data that are used.
void SizeGeneratedData(Linker& lk, OutputSection& entrySection);
// The generated data pass 2 writes after the entry section's contents and
// their padding to 4 (which pass 2 takes from the file position, the same
// amount pass 1 reserved): the tables and words, in target byte order.
std::vector<uint8_t> GeneratedDataBytes(Linker& lk, OutputSection& entrySection);

}  // namespace vx::linker
