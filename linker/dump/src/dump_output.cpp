// The dump's text. It is built in one growable block that becomes the
// host's document; when memory runs short the block is written to
// "DumpELF.dump" and reused, so that a large dump never needs much more
// than one block. A program that takes the text as it is made (a sink in
// the settings) gets the block each time it is full, and the block never
// grows: the text passes through the same memory, which stays in the
// processor's cache, rather than through fresh pages of its full size.
#include "dump_output.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "byte_order.h"
#include "files.h"
#include "memory.h"
#include "messages.h"
#include "vx/plugin/description.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker::dump {

namespace {

constexpr int64_t kGrowth = kDumpBufferSize / 2;

// The buffer cannot grow: what it holds goes to the file, and the dump goes
// on in a fresh buffer.
void SpillDumpBuffer(Dump& d) {
  if (d.fileRef == 0) OpenSpillFile(d);
  if (d.buffer.handle != nullptr && d.buffer.used > 0) {
    if (WriteBytes(d.fileRef, *d.buffer.handle, d.buffer.used) != kNoErr)
      ReportError(d.lk, kMsgDisassemblyIncomplete, kAbortOutOfMemory);
    d.lastSpilled = (*d.buffer.handle)[d.buffer.used - 1];
  }
  GrowBufferFree(d.buffer);
  if (GrowBufferInit(d.lk, d.buffer, kDumpBufferSize) != 0) ReportError(d.lk, kMsgDisassemblyIncomplete, kAbortOutOfMemory);
}

// Room for `length` more bytes of text. The block grows by at least its own
// size, so that building a text of n bytes copies O(n) bytes in all, not a
// copy of the whole text every 250,000 bytes; when the host cannot give that much, the old step
// is tried before the text goes to the spill file.
void MakeRoom(Dump& d, size_t length) {
  GrowBuffer& b = d.buffer;
  const int64_t needed = int64_t{b.used} + static_cast<int64_t>(length);
  if (b.handle != nullptr && needed <= b.capacity) return;
  if (b.handle != nullptr) {
    for (int64_t step : {std::max<int64_t>(b.capacity, kGrowth), kGrowth}) {
      const int64_t capacity = needed + step;
      if (capacity > kMaxDumpText) continue;
      obrinppc::SetHandleSize(b.handle, static_cast<int32_t>(capacity));
      if (obrinppc::LastMemoryError() == kNoErr) {
        b.capacity = static_cast<int32_t>(capacity);
        return;
      }
    }
  }
  SpillDumpBuffer(d);
  if (int64_t{b.used} + static_cast<int64_t>(length) > b.capacity)
    ReportError(d.lk, kMsgDisassemblyIncomplete, kAbortOutOfMemory);
}

}  // namespace

void OpenSpillFile(Dump& d) {
  if (CreateAndOpenFile(d.spec, &d.fileRef, vx::FourCC("VXIE"), vx::FourCC("TEXT")) != kNoErr) {
    d.fileRef = 0;
    ReportError(d.lk, kMsgDisassemblyFailed, kAbortOutOfMemory);
  }
  ReportWarning(d.lk, kMsgDumpWrittenToDisk);
}

void AppendDumpText(Dump& d, const char* text, size_t length, size_t /*limit*/) {
  if (--d.linesToBreakPoll == 0) {
    d.linesToBreakPoll = kLinesPerBreakPoll;
    CheckUserBreak(d.lk);
  }
  if (!d.settings.textTo) {
    MakeRoom(d, length);
    GrowBufferAppend(d.lk, d.buffer, text, static_cast<int32_t>(length));
    return;
  }
  GrowBuffer& b = d.buffer;
  while (length > 0) {
    if (b.used == b.capacity) PassOn(d);
    const size_t n = std::min(length, static_cast<size_t>(b.capacity - b.used));
    std::memcpy(*b.handle + b.used, text, n);
    b.used += static_cast<int32_t>(n);
    text += n;
    length -= n;
  }
}

void PassOn(Dump& d) {
  GrowBuffer& b = d.buffer;
  if (b.used == 0) return;
  d.lastSpilled = (*b.handle)[b.used - 1];
  d.settings.textTo(std::string_view(*b.handle, static_cast<size_t>(b.used)));
  b.used = 0;
}

void AppendToDump(void* dump, const char* text, size_t length, size_t limit) {
  AppendDumpText(*static_cast<Dump*>(dump), text, length, limit);
}

void EmitV(Dump& d, size_t limit, const char* format, va_list args) {
  char line[5072];
  size_t size = std::min(limit, sizeof line);
  va_list again;
  va_copy(again, args);
  int n = std::vsnprintf(line, size, format, args);
  if (n < 0) {
    va_end(again);
    DumpErrorCallback(d.lk, "PrepDumpELF", __LINE__);
  }
  // A line longer than its buffer (one that names a symbol of thousands of
  // characters) is formatted again, whole.
  if (static_cast<size_t>(n) >= size) {
    std::string whole(static_cast<size_t>(n) + 1, '\0');
    std::vsnprintf(whole.data(), whole.size(), format, again);
    va_end(again);
    AppendDumpText(d, whole.data(), static_cast<size_t>(n), limit);
    return;
  }
  va_end(again);
  AppendDumpText(d, line, static_cast<size_t>(n), limit);
}

void Emit(Dump& d, size_t limit, const char* format, ...) {
  va_list args;
  va_start(args, format);
  EmitV(d, limit, format, args);
  va_end(args);
}

void EmitRaw(Dump& d, const char* text, size_t length) {
  while (length > 0) {
    size_t piece = std::min(length, kTableLineSize);
    AppendDumpText(d, text, piece, kTableLineSize);
    text += piece;
    length -= piece;
  }
}

void BadImage(Dump& d, const char* what, uint32_t value) {
  char detail[256];
  std::snprintf(detail, sizeof detail, what, static_cast<unsigned>(value));
  char text[512];
  FormatMessageText(text, sizeof text, LinkerStrings()[kMsgNotElf - 1], {d.currentName});
  if (d.lk.run.errorCount < 100) {
    zentrel3::VXReportMessage(d.lk.record.context, nullptr, text, detail, kLevelError, 0);
    ++d.lk.run.errorCount;
  }
  ReportError(d.lk, kMsgLinkFailed, kAbortDescribed);
}

void WriteToFile(Dump& d) {
  if (d.buffer.handle != nullptr && d.buffer.used > 0 &&
      WriteBytes(d.fileRef, *d.buffer.handle, d.buffer.used) != kNoErr)
    ReportError(d.lk, kMsgDisassemblyIncomplete, kAbortOutOfMemory);
  d.buffer.used = 0;
}

}  // namespace vx::linker::dump
