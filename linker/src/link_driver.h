// The link driver: the phases of one link in their fixed order under one
// abort point, and the clean-up that leaves no output or S-record file
// behind a failed link while the map stays.
#pragma once

#include <cstdint>
#include <functional>

#include "linker.h"

namespace vx::linker {

// 0 when the link succeeded, else the code it was abandoned with.
int32_t LinkDriver(Linker& lk);

// The steps of a link, in the order the driver runs them. Each raises its
// failures through the abort point; the two checkpoints (after
// dead-stripping and after the output is written) stop a link that counted
// an error, with the map written out first.
void OpenLink(Linker& lk);       // panel check, output files, pools
void ReadInputs(Linker& lk);     // the linker's sections, inputs, objects, commons
void StripDeadCode(Linker& lk);  // entry symbol and dead-stripping; checkpoint
void LayOut(Linker& lk);         // pass 1: order, size and place the output sections
void WriteOutput(Linker& lk);    // pass 2: relocate and write; checkpoint

// Runs `steps` under the link's abort point and leaves through the
// clean-up; an abort shows what it left. 0 or the abort code.
int32_t RunLink(Linker& lk, const std::function<void(Linker&)>& steps);
void LinkCleanup(Linker& lk, bool succeeded, int32_t code);
// A checkpoint's failure: the map is written out and closed first, so that
// what the link found stays readable.
[[noreturn]] void FailAfterMap(Linker& lk);
// The pools' out-of-memory callback: "Link failed." with -108.
void OutOfMemoryAbort(Linker& lk);

// The output file (the writer proper lands with the output generator).
void OpenOutputFile(Linker& lk);
// The output's bytes gather in memory and go out in large writes: a
// program's thousands of pieces (headers, sections, tables, pads) cost a
// few writes. A write that fails ends the link as a failed write does.
void PutOutputBytes(Linker& lk, const void* bytes, uint32_t count);
// Writes what has gathered; the next bytes then go to `position`.
void SetOutputPosition(Linker& lk, uint32_t position);
void FlushOutputBuffer(Linker& lk);
void CloseOutputFile(Linker& lk);

}  // namespace vx::linker
