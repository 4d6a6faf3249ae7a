// The link map: created beside the output when the Linker panel asks for it.
// Lines gather in the map's buffer (map_text.h) and go out in large writes
// (the map of a large link has hundreds of thousands of lines); closing the
// map writes what is left, so a link that fails still leaves a map that
// ends with the last line made. Lines end with CR LF.
//
// The lines a map has by the hundred thousand (the walk's, the layout's)
// are made piece by piece straight into the buffer, with no format; the
// walk's wait a few lines (map_text.h) while what they read is asked for.
#include "link_map.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <memory>
#include <new>
#include <string>

#include "files.h"
#include "messages.h"
#include "slab_table.h"
#include "symbols.h"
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

namespace {

constexpr const char* TypeText(uint8_t info) {
  switch (info & 0xF) {
    case 0: return "notype";
    case 1: return "object";
    case 2: return "func";
    case 3: return "section";
    case 4: return "file";
    default: return "unknown";
  }
}

constexpr const char* BindingText(uint8_t info) {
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

// The middle of a walk's line for each st_info, " (type,binding) found in
// ", made once when the program is built.
struct SymbolKindTexts {
  struct Text {
    char bytes[32];
    uint8_t size;
  };
  Text texts[256];

  constexpr SymbolKindTexts() : texts{} {
    for (int info = 0; info < 256; ++info) {
      Text& t = texts[info];
      auto add = [&t](const char* piece) {
        while (*piece != 0) t.bytes[t.size++] = *piece++;
      };
      add(" (");
      add(TypeText(static_cast<uint8_t>(info)));
      add(",");
      add(BindingText(static_cast<uint8_t>(info)));
      add(") found in ");
    }
  }
};
constexpr SymbolKindTexts kSymbolKinds;

}  // namespace

const char* SymbolTypeText(uint8_t info) { return TypeText(info); }
const char* SymbolBindingText(uint8_t info) { return BindingText(info); }

namespace {

// `size` blank bytes of the link's temporary memory, or of the heap when
// that memory is refused.
std::unique_ptr<char, void (*)(char*)> BlankRoom(size_t size) {
  std::unique_ptr<char, void (*)(char*)> room{nullptr, nullptr};
  try {
    room = {static_cast<char*>(TakeSlabRoom(size)), [](char* r) { GiveSlabRoom(r); }};
  } catch (const std::bad_alloc&) {
    room = {new char[size], [](char* r) { delete[] r; }};
  }
  std::memset(room.get(), ' ', size);
  return room;
}

}  // namespace

void MapText::Open() {
  bytes_ = BlankRoom(kFirstSize);
  size_ = kFirstSize;
  used_ = 0;
  put_.clear();
  put_.reserve(kSpans);
  columns_ = {};
  first_ = waiting_ = 0;
}

bool MapText::Grow() {
  if (size_ == kSize) return false;
  auto bytes = BlankRoom(kSize);
  std::memcpy(bytes.get(), bytes_.get(), used_);
  bytes_ = std::move(bytes);
  size_ = kSize;
  return true;
}

VXErr MapText::WriteOut(int16_t file) {
  if (used_ == 0) return kNoErr;
  const VXErr e = WriteBytes(file, bytes_.get(), static_cast<int32_t>(used_));
  for (const Span& s : put_) std::memset(bytes_.get() + s.begin, ' ', s.end - s.begin);
  put_.clear();
  used_ = 0;
  return e;
}

void MapText::Close() {
  bytes_.reset();
  put_ = {};
  used_ = 0;
  first_ = waiting_ = 0;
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

// How a full buffer's failed write is taken: while the link runs it fails
// the link there and then; once the link is over (closing the map after a
// failure) what is left goes out as well as it can.
enum class OnFailure { kFail, kGoOn };

// Room in a full buffer: the first one grown, a full-size one written out.
// Apart from MapTextWithRoom, which every line passes through, so that its
// test of the room left stays a test.
[[gnu::noinline]] void MakeRoom(Linker& lk, MapText& text, OnFailure failure) {
  if (text.Grow()) return;
  const VXErr e = text.WriteOut(lk.run.mapFile);
  if (e != kNoErr && failure == OnFailure::kFail) MapFailure(lk, e);
}

// The buffer with room for at least a byte.
MapText& MapTextWithRoom(Linker& lk, OnFailure failure = OnFailure::kFail) {
  MapText& text = lk.run.mapText;
  if (text.Left() == 0) MakeRoom(lk, text, failure);
  return text;
}

// Appends `count` bytes of any length, a buffer at a time: those at
// `bytes`, or blanks when it is null.
void MapAppend(Linker& lk, const char* bytes, size_t count, OnFailure failure) {
  while (count > 0) {
    MapText& text = MapTextWithRoom(lk, failure);
    const size_t n = std::min(count, text.Left());
    if (bytes != nullptr) {
      text.Put(bytes, n);
      bytes += n;
    } else {
      text.Skip(n);
    }
    count -= n;
  }
}

// Copies `count` bytes, mostly a few, to `out` in words rather than through
// a call; the end of the copy.
inline char* PutShort(char* out, const char* from, size_t count) {
  if (count > 32) {
    std::memcpy(out, from, count);
  } else if (count >= 8) {
    for (size_t i = 0; i + 8 < count; i += 8) std::memcpy(out + i, from + i, 8);
    std::memcpy(out + count - 8, from + count - 8, 8);
  } else if (count >= 4) {
    std::memcpy(out, from, 4);
    std::memcpy(out + count - 4, from + count - 4, 4);
  } else {
    for (size_t i = 0; i < count; ++i) out[i] = from[i];
  }
  return out + count;
}

// Appends `blanks` blanks and then the pieces: at once when all fit in the
// buffer, else a piece at a time, filling the buffer to its end.
void MapLine(Linker& lk, size_t blanks, std::initializer_list<std::string_view> pieces,
             OnFailure failure = OnFailure::kFail) {
  size_t length = 0;
  for (std::string_view p : pieces) length += p.size();
  MapText& text = MapTextWithRoom(lk, failure);
  if (blanks + length <= text.Left()) {
    text.Skip(blanks);
    char* out = text.End();
    for (std::string_view p : pieces) out = PutShort(out, p.data(), p.size());
    text.Take(length);
    return;
  }
  MapAppend(lk, nullptr, blanks, failure);
  for (std::string_view p : pieces) MapAppend(lk, p.data(), p.size(), failure);
}

// The blanks of a walk's indent at `depth`, one for each level and one
// more (none for a depth below -1).
size_t WalkBlanks(int32_t depth) {
  return static_cast<size_t>(std::max<int64_t>(int64_t{depth} + 1, 0));
}

// The depth and "] " after a walk's indent, in `digits` (room for 16).
std::string_view WalkLevel(int32_t depth, char* digits) {
  char* end = std::to_chars(digits, digits + 13, depth).ptr;
  std::memcpy(end, "] ", 2);
  return {digits, static_cast<size_t>(end + 2 - digits)};
}

// The file and member columns of a walk's line.
const char* WalkFile(const ObjectFileEntry& o) {
  return o.inputFile != nullptr && o.inputFile->name != nullptr ? o.inputFile->name : "";
}
const char* WalkMember(const ObjectFileEntry& o) {
  return o.archiveMember != nullptr && o.memberName != nullptr ? o.memberName : "";
}

// After a walk's line, the records of its name that were superseded: a
// heading and a line for each, with the line's indent. They are listed as
// the line is made, which is before any record of the name is made or
// superseded (symbols.cpp makes the lines waiting first).
void MakeDuplicateLines(Linker& lk, const MapText::WalkLine& line, OnFailure failure) {
  const LinkSymbol& symbol = *line.record;
  if (!SharesItsName(symbol) || SymType(*symbol.elfSymbol) == kSttSection) return;
  char digits[16];
  const std::string_view level = WalkLevel(line.depth, digits);
  const size_t blanks = WalkBlanks(line.depth);
  bool heading = false;
  for (const LinkSymbol* d = symbol.names != nullptr ? symbol.names->newest : nullptr; d != nullptr;
       d = d->nextSameName) {
    if (d == &symbol || d->elfSymbol == nullptr || (d->elfSymbol->st_other & kSymSuperseded) == 0)
      continue;
    if (!heading) {
      MapLine(lk, blanks, {level, ">>> UNREFERENCED DUPLICATE ", MapName(symbol.name), "\r\n"},
              failure);
      heading = true;
    }
    const char* member = "";
    const char* file = FileOfRecord(lk, *d);
    if (d->scope >= 0 && d->scope < lk.run.objectCount) {
      const ObjectFileEntry& o = lk.run.objects[d->scope];
      if (o.archiveMember != nullptr && o.memberName != nullptr) {
        member = o.memberName;
        file = o.inputFile != nullptr ? o.inputFile->name : "";
      }
    }
    const SymbolKindTexts::Text& kind = kSymbolKinds.texts[d->elfSymbol->st_info];
    MapLine(lk, blanks,
            {level, ">>>", {kind.bytes, kind.size}, MapName(file), " ", MapName(member), "\r\n"},
            failure);
  }
}

// Makes a walk's line: the indent, the depth, the name, " (type,binding)
// found in ", the file and the member; then the duplicates of the name.
void MakeWalkLine(Linker& lk, const MapText::WalkLine& line, OnFailure failure) {
  char digits[16];
  const std::string_view level = WalkLevel(line.depth, digits);
  const std::string_view name = MapName(line.record->name);
  const SymbolKindTexts::Text& kind = kSymbolKinds.texts[line.record->elfSymbol->st_info];
  MapText& text = MapTextWithRoom(lk, failure);
  const std::string_view file = text.Column(0, WalkFile(*line.object)),
                         member = text.Column(1, WalkMember(*line.object));
  const size_t blanks = WalkBlanks(line.depth);
  const size_t length = level.size() + name.size() + kind.size + file.size() + 1 + member.size() + 2;
  if (blanks + length > text.Left()) {
    MapLine(lk, blanks, {level, name, {kind.bytes, kind.size}, file, " ", member, "\r\n"}, failure);
  } else {
    text.Skip(blanks);
    char* out = PutShort(text.End(), level.data(), level.size());
    out = PutShort(out, name.data(), name.size());
    out = PutShort(out, kind.bytes, kind.size);
    out = PutShort(out, file.data(), file.size());
    *out++ = ' ';
    out = PutShort(out, member.data(), member.size());
    std::memcpy(out, "\r\n", 2);
    text.Take(length);
  }
  MakeDuplicateLines(lk, line, failure);
}

// Makes the walk's lines still waiting, in their order.
void MakeWaitingLines(Linker& lk, OnFailure failure = OnFailure::kFail) {
  MapText& text = lk.run.mapText;
  while (text.Waiting() > 0) MakeWalkLine(lk, text.Oldest(), failure);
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
  MakeWaitingLines(lk);
  MapAppend(lk, line.data(), line.size(), OnFailure::kFail);
}

void MapBlanks(Linker& lk, size_t count) {
  if (!MapOn(lk)) return;
  MakeWaitingLines(lk);
  MapAppend(lk, nullptr, count, OnFailure::kFail);
}

void MapWalkIndent(Linker& lk, int32_t depth) {
  if (!MapOn(lk)) return;
  MakeWaitingLines(lk);
  char digits[16];
  MapLine(lk, WalkBlanks(depth), {WalkLevel(depth, digits)});
}

void MapWalkLine(Linker& lk, const LinkSymbol& record, const ObjectFileEntry& object,
                 int32_t depth) {
  if (!MapOn(lk)) return;
  MapText& text = lk.run.mapText;
  if (text.Waiting() == MapText::kWaiting) MakeWalkLine(lk, text.Oldest(), OnFailure::kFail);
  // What a line reads is asked for in two steps as the walk goes on: the
  // record and the object; then the name, the ELF entry and the name's
  // records (whether it has duplicates) they lead to.
  __builtin_prefetch(&record);
  __builtin_prefetch(&object);
  if (text.Waiting() >= 8) {
    const MapText::WalkLine& l = text.Back(7);
    __builtin_prefetch(l.record->name);
    __builtin_prefetch(l.record->elfSymbol);
    __builtin_prefetch(l.record->names);
  }
  text.Wait({&record, &object, depth});
}

void MakeWaitingWalkLines(Linker& lk, bool linkOver) {
  if (MapOn(lk)) MakeWaitingLines(lk, linkOver ? OnFailure::kGoOn : OnFailure::kFail);
}

void FlushLinkMap(Linker& lk) {
  if (lk.run.mapFile == 0) return;
  MakeWaitingLines(lk);
  if (VXErr e = lk.run.mapText.WriteOut(lk.run.mapFile); e != kNoErr) MapFailure(lk, e);
}

void CloseLinkMap(Linker& lk) {
  if (lk.run.mapFile == 0) return;
  // What is left goes out as well as it can: the link is over, and a link
  // that failed has reported why already.
  MakeWaitingLines(lk, OnFailure::kGoOn);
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

namespace {

// The two lower-case hex digits of each byte.
constexpr std::array<char, 512> kHexPairs = [] {
  std::array<char, 512> pairs{};
  constexpr char kDigits[] = "0123456789abcdef";
  for (int b = 0; b < 256; ++b) {
    pairs[2 * b] = kDigits[b >> 4];
    pairs[2 * b + 1] = kDigits[b & 0xF];
  }
  return pairs;
}();

// `value` in lower-case hex digits, at least `width` of them (as %0*x), at
// `out`; the end of the digits. They are made two at a time from the last.
char* PutHex(char* out, uint32_t value, int width) {
  int digits = width;
  while (digits < 8 && (value >> (4 * digits)) != 0) ++digits;
  char* p = out + digits;
  int left = digits;
  for (; left >= 2; left -= 2, value >>= 8) {
    p -= 2;
    std::memcpy(p, &kHexPairs[2 * (value & 0xFF)], 2);
  }
  if (left == 1) *--p = kHexPairs[2 * (value & 0xF) + 1];
  return out + digits;
}

// "  %08x %06x %08x %2i " at `out` (at most kLayoutHead bytes); the end.
constexpr size_t kLayoutHead = 2 + 3 * 9 + 12;
char* PutLayoutHead(char* out, uint32_t start, uint32_t size, uint32_t virtualAddress,
                    int32_t number) {
  std::memcpy(out, "  ", 2);
  out = PutHex(out + 2, start, 8);
  *out++ = ' ';
  out = PutHex(out, size, 6);
  *out++ = ' ';
  out = PutHex(out, virtualAddress, 8);
  *out++ = ' ';
  if (number >= 0 && number < 10) {
    *out++ = ' ';
    *out++ = static_cast<char>('0' + number);
  } else {
    out = std::to_chars(out, out + 11, number).ptr;
  }
  *out++ = ' ';
  return out;
}

}  // namespace

// A layout line, made without a format: a map holds one per placed symbol.
void WriteLayoutLine(Linker& lk, uint32_t start, uint32_t size, uint32_t virtualAddress,
                     int32_t number, const char* symbol, const char* file, const char* member) {
  if (!MapOn(lk)) return;
  MakeWaitingLines(lk);
  MapText& text = MapTextWithRoom(lk);
  const std::string_view name = MapName(symbol),
                         fileText = file != nullptr ? text.Column(0, file) : MapName(file),
                         memberText = member != nullptr ? text.Column(1, member) : MapName(member);
  const size_t tail = name.size() + 2 + fileText.size() + 1 + memberText.size() + 2;
  if (kLayoutHead + tail > text.Left()) {
    char head[kLayoutHead];
    const std::string_view headText(
        head, static_cast<size_t>(PutLayoutHead(head, start, size, virtualAddress, number) - head));
    MapLine(lk, 0, {headText, name, " \t", fileText, " ", memberText, "\r\n"});
    return;
  }
  char* const begin = text.End();
  char* out = PutLayoutHead(begin, start, size, virtualAddress, number);
  out = PutShort(out, name.data(), name.size());
  std::memcpy(out, " \t", 2);
  out = PutShort(out + 2, fileText.data(), fileText.size());
  *out++ = ' ';
  out = PutShort(out, memberText.data(), memberText.size());
  std::memcpy(out, "\r\n", 2);
  text.Take(static_cast<size_t>(out + 2 - begin));
}

}  // namespace vx::linker
