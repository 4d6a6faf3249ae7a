// The dump's text: the one growable block the listings append their lines
// to, the file "DumpELF.dump" it spills into when memory runs short, and
// the failure of an image that cannot be read. The listings and the driver
// both stand on these; nothing here knows of an image or a listing.
#pragma once

#include <cstdarg>
#include <cstddef>
#include <cstdint>

#include "linker.h"

namespace vx::linker::dump {

// Line buffer sizes of the listings.
inline constexpr size_t kLineSize = 512;
inline constexpr size_t kTableLineSize = 3072;
inline constexpr size_t kCodeLineSize = 4096;
inline constexpr size_t kArchiveLineSize = 400;
// The most text one dump can hand to the host: its largest block.
inline constexpr int64_t kMaxDumpText = 0x7FFFFFFF;

// The text's first block; it grows by at least half its size at a time.
inline constexpr int32_t kDumpBufferSize = 500000;
// Lines between two looks at the clock for the user break: a line takes
// well under a microsecond, asking the clock a good part of that.
inline constexpr uint32_t kLinesPerBreakPoll = 1024;

// One dump request: everything the listings share, made by DumpElfFile and
// passed down by reference, so that nothing of a dump outlives it or is
// seen by another dump.
struct Dump {
  Dump(Linker& linker, const FileSpec& spillSpec)
      : lk(linker), settings(linker.dump), spec(spillSpec) {}
  Dump(const Dump&) = delete;
  Dump& operator=(const Dump&) = delete;

  Linker& lk;                     // messages, the arena, the user break
  const DumpSettings& settings;   // copied from the panels by the request
  GrowBuffer buffer;              // the text not yet handed on
  int16_t fileRef = 0;            // "DumpELF.dump" once the text spills
  FileSpec spec{};                // where the spill file goes
  char lastSpilled = 0;           // the last byte already in the file or passed on
  const char* currentName = "";   // the file or member being dumped
  uint32_t linesToBreakPoll = 1;  // the first line looks at once
  uint32_t disassemblerOptions = 0;
  uint32_t processorMask = 0;
};

// Appends a line formatted into a buffer of `limit` bytes; a line that
// does not fit (one that names a long symbol) is formatted whole instead.
__attribute__((format(printf, 3, 4))) void Emit(Dump& d, size_t limit, const char* format,
                                                ...);
void EmitV(Dump& d, size_t limit, const char* format, va_list args);
// Text as it stands, of any length.
void EmitRaw(Dump& d, const char* text, size_t length);
// The dump's append callback: the text from a line buffer of `limit` bytes
// (or a longer line built aside).
void AppendDumpText(Dump& d, const char* text, size_t length, size_t limit);
// The same for a listing that takes a DumpOutput (the DWARF walker).
void AppendToDump(void* dump, const char* text, size_t length, size_t limit);
// An image that cannot be read: the file's name and what is wrong, then
// "Link failed.".
[[noreturn]] void BadImage(Dump& d, const char* what, uint32_t value = 0);

// What the block holds goes to the settings' sink, and the block is emptied.
void PassOn(Dump& d);
// The dump's text goes to "DumpELF.dump" from now on: the file is made and
// the user told.
void OpenSpillFile(Dump& d);
// What the block holds goes to the spill file, and the block is emptied.
void WriteToFile(Dump& d);

}  // namespace vx::linker::dump
