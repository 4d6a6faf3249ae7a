// Libraries: the project's objects written as one `ar` archive in the
// System V / GNU layout (symbol index "/", long-name table "//", then the
// members in link order) instead of being linked. Other tools read these
// archives, so the layout binds byte for byte.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// Writes the whole archive of the objects read (in library mode) through the
// output file, then gives every input's data back.
void WriteArchive(Linker& lk);
// The library request: 0, or the code the request was abandoned with.
int16_t LibraryRequest(Linker& lk);

}  // namespace vx::linker
