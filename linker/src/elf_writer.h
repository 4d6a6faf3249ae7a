// The ELF output file: an executable (application link) or a relocatable
// object (partial link), written front to back straight into the output
// file after pass 1 has placed everything, the ELF header and the program
// headers filled in last.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// The output step of the link driver.
void GenerateOutput(Linker& lk);
// Gives every section that has a header its index; the cross references
// of ".symtab", ".PPC.EMB.seginfo" and the relocation sections follow.
void NumberSections(Linker& lk);
// Writes bytes at the current end of the output file; a failed write ends
// the link naming the output.
void WriteOutputBytes(Linker& lk, const void* bytes, uint32_t count);

}  // namespace vx::linker
