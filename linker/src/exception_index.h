// The exception-table index: one entry per function with exception
// actions, kept with its function, sorted by function address within each
// code section, followed (in an application) by "_eti_init_info", one
// record per code section (first and end entry, first function, code size)
// and a zero record.
#pragma once

#include <cstdint>
#include <vector>

#include "linker.h"

namespace vx::linker {

// Pass 1, at the "extabindex" group of `x`: the kept entries and the table
// are sized; `size` is the section's running size.
void SizeExceptionIndex(Linker& lk, OutputSection& x, uint32_t& size);
// Start of pass 2: sorts the entries and gives them and the table their
// addresses.
void PlaceExceptionIndex(Linker& lk);
// Whether pass 2 writes anything for the index.
bool ExceptionIndexPresent(const Linker& lk);
// The "_eti_init_info" records, in target byte order (empty in a partial
// link without optimization).
std::vector<uint8_t> EtiInitInfoBytes(Linker& lk);

}  // namespace vx::linker
