// The link map: created beside the output when the Linker panel asks for it.
// Lines gather in the map's buffer (map_text.h) and go out in large writes
// (the map of a large link has hundreds of thousands of lines); closing the
// map writes what is left, so a link that fails still leaves a map that
// ends with the last line made. Lines end with CR LF.
#include "link_map.h"

#include <algorithm>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "files.h"
#include "messages.h"
#include "vx/plugin/obrinppc.h"
#include "vx/text.h"

namespace vx::linker {

namespace {

constexpr uint32_t kCreatorVXIE = 0x56584945;  // 'VXIE'
constexpr uint32_t kTypeText = 0x54455854;     // 'TEXT'

// The map could not be made or written: message 5 names it and says why,
// then the link fails.
[[noreturn]] void MapFailure(Linker& lk, VXErr e) {
  FailOutputWrite(lk, kMsgCantWriteLinkMap, lk.settings.mapSpec.name, e);
}

}  // namespace

const char* SymbolTypeText(uint8_t info) {
  switch (info & 0xF) {
    case 0: return "notype";
    case 1: return "object";
    case 2: return "func";
    case 3: return "section";
    case 4: return "file";
    default: return "unknown";
  }
}

const char* SymbolBindingText(uint8_t info) {
  switch (info >> 4) {
    case 0: return "local";
    case 1: return "global";
    case 2: return "weak";
    case kStbGnuUnique: return "unique";
    case kStbMultidef: return "multidef";
    case kStbOverload: return "overload";
    default: return "unknown";
  }
}

void MapText::Open() {
  bytes_ = std::make_unique_for_overwrite<char[]>(kSize);
  std::memset(bytes_.get(), ' ', kSize);
  used_ = 0;
}

VXErr MapText::WriteOut(int16_t file) {
  if (used_ == 0) return kNoErr;
  const VXErr e = WriteBytes(file, bytes_.get(), static_cast<int32_t>(used_));
  std::memset(bytes_.get(), ' ', used_);
  used_ = 0;
  return e;
}

void MapText::Close() {
  bytes_.reset();
  used_ = 0;
}

void OpenLinkMap(Linker& lk) {
  const FileSpec& spec = lk.settings.mapSpec;
  if (VXErr e = PrepareOutputFile(spec.volume, spec.parentDir, spec.name, kCreatorVXIE, kTypeText);
      e != kNoErr)
    MapFailure(lk, e);
  int16_t ref = 0;
  if (VXErr e = obrinppc::OpenFileSpec(&spec, obrinppc::kPermReadWrite, &ref); e != kNoErr)
    MapFailure(lk, e);
  lk.run.mapFile = ref;
  lk.run.mapText.Open();
}

namespace {

bool MapOn(const Linker& lk) { return lk.settings.generateLinkMap && lk.run.mapFile != 0; }

// Room for `count` more bytes at the end of the map's text, the full buffer
// written out first; null when they do not fit, and the caller then
// appends them a piece at a time, filling the buffer to its end.
char* MapRoom(Linker& lk, size_t count) {
  MapText& text = lk.run.mapText;
  if (text.Left() == 0) FlushLinkMap(lk);
  return count <= text.Left() ? text.End() : nullptr;
}

// Appends `count` bytes of any length, a buffer at a time: those at
// `bytes`, or blanks when it is null.
void MapAppend(Linker& lk, const char* bytes, size_t count) {
  MapText& text = lk.run.mapText;
  while (count > 0) {
    if (text.Left() == 0) FlushLinkMap(lk);
    const size_t n = std::min(count, text.Left());
    if (bytes != nullptr) {
      std::memcpy(text.End(), bytes, n);
      bytes += n;
    }
    text.Take(n);
    count -= n;
  }
}

}  // namespace

void MapPrintf(Linker& lk, const char* format, ...) {
  if (!MapOn(lk)) return;
  std::string line;
  va_list args;
  va_start(args, format);
  bool rendered = vx::text::AppendFormatV(line, format, args);
  va_end(args);
  if (!rendered) {
    ReportCountedError(lk, kMsgCantWriteLinkMap, {lk.settings.mapSpec.name});
    ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
  }
  MapAppend(lk, line.data(), line.size());
}

void MapBlanks(Linker& lk, size_t count) {
  if (MapOn(lk)) MapAppend(lk, nullptr, count);
}

void MapWalkIndent(Linker& lk, int32_t depth) {
  if (!MapOn(lk)) return;
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, depth);
  const size_t length = static_cast<size_t>(end - digits);
  const size_t blanks = static_cast<size_t>(std::max<int64_t>(int64_t{depth} + 1, 0));
  if (char* out = MapRoom(lk, blanks + length + 2)) {
    std::memcpy(out + blanks, digits, length);
    std::memcpy(out + blanks + length, "] ", 2);
    lk.run.mapText.Take(blanks + length + 2);
    return;
  }
  MapBlanks(lk, blanks);
  MapPieces(lk, {std::string_view(digits, length), "] "});
}

void MapPieces(Linker& lk, std::initializer_list<std::string_view> pieces) {
  if (!MapOn(lk)) return;
  size_t total = 0;
  for (std::string_view p : pieces) total += p.size();
  if (char* out = MapRoom(lk, total)) {
    for (std::string_view p : pieces) {
      std::memcpy(out, p.data(), p.size());
      out += p.size();
    }
    lk.run.mapText.Take(total);
    return;
  }
  for (std::string_view p : pieces) MapAppend(lk, p.data(), p.size());
}

void FlushLinkMap(Linker& lk) {
  if (lk.run.mapFile == 0) return;
  if (VXErr e = lk.run.mapText.WriteOut(lk.run.mapFile); e != kNoErr) MapFailure(lk, e);
}

void CloseLinkMap(Linker& lk) {
  if (lk.run.mapFile == 0) return;
  // What is left goes out as well as it can: the link is over, and a link
  // that failed has reported why already.
  lk.run.mapText.WriteOut(lk.run.mapFile);
  lk.run.mapText.Close();
  CloseFileRef(lk.run.mapFile);
  lk.run.mapFile = 0;
}

void WriteLayoutHeader(Linker& lk, const char* sectionName) {
  MapPrintf(lk, "\r\n\r\n%s section layout\r\n", sectionName);
  MapPrintf(lk, "  Starting        Virtual\r\n");
  MapPrintf(lk, "  address  Size   address\r\n");
  MapPrintf(lk, "  -----------------------\r\n");
}

// "  %08x %06x %08x %2i " of a layout line, made without a format: a map
// holds one such line per placed symbol.
void WriteLayoutLine(Linker& lk, uint32_t start, uint32_t size, uint32_t virtualAddress,
                     int32_t number, const char* symbol, const char* file, const char* member) {
  if (!lk.settings.generateLinkMap || lk.run.mapFile == 0) return;
  char head[64];
  size_t n = 0;
  head[n++] = ' ';
  head[n++] = ' ';
  auto hex = [&](uint32_t v, int width) {
    static constexpr char kDigits[] = "0123456789abcdef";
    int digits = 1;
    while (digits < 8 && (v >> (4 * digits)) != 0) ++digits;
    if (digits < width) digits = width;
    for (int i = digits - 1; i >= 0; --i) head[n++] = kDigits[(v >> (4 * i)) & 0xF];
    head[n++] = ' ';
  };
  hex(start, 8);
  hex(size, 6);
  hex(virtualAddress, 8);
  char digits[16];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, number);
  for (auto width = end - digits; width < 2; ++width) head[n++] = ' ';
  for (const char* d = digits; d < end && ec == std::errc{}; ++d) head[n++] = *d;
  head[n++] = ' ';
  MapPieces(lk, {std::string_view(head, n), MapName(symbol), " \t", MapName(file), " ",
                 MapName(member), "\r\n"});
}

}  // namespace vx::linker
