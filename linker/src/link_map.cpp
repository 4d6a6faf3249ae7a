// The link map: created beside the output when the Linker panel asks for it.
// Lines gather in memory and go out in large writes (the map of a large
// link has hundreds of thousands of lines); closing the map writes what is
// left, so a link that fails still leaves a map that ends with the last
// line made. Lines end with CR LF.
#include "link_map.h"

#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <string>

#include "files.h"
#include "messages.h"
#include "vx/plugin/obrinppc.h"
#include "vx/text.h"

namespace vx::linker {

namespace {

constexpr uint32_t kCreatorVXIE = 0x56584945;  // 'VXIE'
constexpr uint32_t kTypeText = 0x54455854;     // 'TEXT'

// Map text is written out once this much has gathered.
constexpr size_t kMapWriteSize = 256 * 1024;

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

void OpenLinkMap(Linker& lk) {
  const FileSpec& spec = lk.settings.mapSpec;
  if (VXErr e = PrepareOutputFile(spec.volume, spec.parentDir, spec.name, kCreatorVXIE, kTypeText);
      e != kNoErr)
    MapFailure(lk, e);
  int16_t ref = 0;
  if (VXErr e = obrinppc::OpenFileSpec(&spec, obrinppc::kPermReadWrite, &ref); e != kNoErr)
    MapFailure(lk, e);
  lk.run.mapFile = ref;
  lk.run.mapText.clear();
  lk.run.mapText.reserve(kMapWriteSize + kMapLineSize);
}

void MapPrintf(Linker& lk, const char* format, ...) {
  if (!lk.settings.generateLinkMap || lk.run.mapFile == 0) return;
  va_list args;
  va_start(args, format);
  bool rendered = vx::text::AppendFormatV(lk.run.mapText, format, args);
  va_end(args);
  if (!rendered) {
    ReportCountedError(lk, kMsgCantWriteLinkMap, {lk.settings.mapSpec.name});
    ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
  }
  if (lk.run.mapText.size() >= kMapWriteSize) FlushLinkMap(lk);
}

void MapBlanks(Linker& lk, size_t count) {
  if (!lk.settings.generateLinkMap || lk.run.mapFile == 0) return;
  lk.run.mapText.append(count, ' ');
  if (lk.run.mapText.size() >= kMapWriteSize) FlushLinkMap(lk);
}

void MapPieces(Linker& lk, std::initializer_list<std::string_view> pieces) {
  if (!lk.settings.generateLinkMap || lk.run.mapFile == 0) return;
  for (std::string_view p : pieces) lk.run.mapText.append(p);
  if (lk.run.mapText.size() >= kMapWriteSize) FlushLinkMap(lk);
}

void FlushLinkMap(Linker& lk) {
  std::string& text = lk.run.mapText;
  if (lk.run.mapFile == 0 || text.empty()) return;
  VXErr e = WriteBytes(lk.run.mapFile, text.data(), static_cast<int32_t>(text.size()));
  // Written or not, the text is done with: closing the map after a failed
  // write must not try it again.
  text.clear();
  if (e != kNoErr) MapFailure(lk, e);
}

void CloseLinkMap(Linker& lk) {
  if (lk.run.mapFile == 0) return;
  // What is left goes out as well as it can: the link is over, and a link
  // that failed has reported why already.
  std::string& text = lk.run.mapText;
  if (!text.empty()) WriteBytes(lk.run.mapFile, text.data(), static_cast<int32_t>(text.size()));
  text.clear();
  text.shrink_to_fit();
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
