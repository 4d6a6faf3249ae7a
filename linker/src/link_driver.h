// The link driver: the phases of one link in their fixed order under one
// abort point, and the clean-up that leaves no output or S-record file
// behind a failed link while the map stays.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// 0 when the link succeeded, else the code it was abandoned with.
int32_t LinkDriver(Linker& lk);
void LinkCleanup(Linker& lk, bool succeeded, int32_t code);
// The pools' out-of-memory callback: message 13 with -108.
void OutOfMemoryAbort(Linker& lk);

// The output file (the writer proper lands with the output generator).
void OpenOutputFile(Linker& lk);
void FlushOutputBuffer(Linker& lk);
void CloseOutputFile(Linker& lk);

}  // namespace vx::linker
