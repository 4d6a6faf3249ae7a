// The ".rela" companions of a partial link: every relocation of kept code
// and data whose target stays in the output, rewritten to the output's
// symbol indices and offsets, so that the output can be linked again.
#pragma once

#include <cstdint>
#include <vector>

#include "linker.h"

namespace vx::linker {

// Sizes every relocation section of the layout order (none without
// emitRelocations); a non-empty one gets a section header.
void SizeRelocationSections(Linker& lk);
// The records of relocation section `rela`, in target byte order; after
// the symbol table was made (output indices).
std::vector<uint8_t> RelocationSectionBytes(Linker& lk, OutputSection& rela);

}  // namespace vx::linker
