// The S-record file: the loadable contents of a linked program as Motorola
// S-records ("S3" data lines with 32-bit addresses between an "S0" header
// and an "S7" end record carrying the entry address), written beside the
// output while pass 2 writes the sections.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// Refuses a line length or end-of-line setting that the format cannot hold
// (counted error 1 with a second line saying what is wrong, then the link
// fails), then creates and opens the file. Nothing is written yet.
void OpenSRecordFile(Linker& lk);
// Refuses S-record settings no line can be written with (a line length
// outside 7 to 256, an unknown line end), naming the setting; the link
// checks them before it touches any file.
void CheckSRecordSettings(Linker& lk);
// The header record (type 0, address 0, no data) with the chosen line end.
void WriteSRecordHeader(Linker& lk);
// Opens a line of `type` at `address`; an open line is ended first.
void SRecordStartLine(Linker& lk, uint32_t address, uint8_t type);
// Data bytes, opening lines at the next address as they fill.
void SRecordPutBytes(Linker& lk, const void* bytes, uint32_t count);
// A word already in target order, as it lies in memory.
void SRecordPutWord(Linker& lk, uint32_t word);
// Ends and writes an open line; nothing when none is open.
void SRecordFlushLine(Linker& lk);
// The lines gather in memory and go out in large writes; this writes what
// has gathered (a failed write ends the link as a failed write does).
void FlushSRecordFile(Linker& lk);
// Lines still gathered belong to a link that failed: they are dropped.
void CloseSRecordFile(Linker& lk);

// Pass 2 of a loadable section: from here every byte written to the output
// also goes to the S-records, at the section's RAM buffer address onward.
void SRecordBeginSection(Linker& lk, const OutputSection& section);
// A range of contents starts a line of its own at `address` (with its
// first byte: an empty range writes nothing).
void SRecordStartRange(Linker& lk, uint32_t address);
void SRecordEndSection(Linker& lk, OutputSection& section);
// The closing record with the entry address.
void WriteSRecordEnd(Linker& lk, uint32_t entry);

}  // namespace vx::linker
