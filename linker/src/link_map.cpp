// The link map: created beside the output when the Linker panel asks for it.
// Lines gather in memory and go out in large writes (the map of a large
// link has hundreds of thousands of lines); closing the map writes what is
// left, so a link that fails still leaves a map that ends with the last
// line made. Lines end with CR LF.
#include "link_map.h"

#include <algorithm>
#include <charconv>
#include <condition_variable>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>

#include "files.h"
#include "messages.h"
#include "vx/plugin/obrinppc.h"
#include "vx/text.h"

namespace vx::linker {

namespace {

constexpr uint32_t kCreatorVXIE = 0x56584945;  // 'VXIE'
constexpr uint32_t kTypeText = 0x54455854;     // 'TEXT'

// The map's text gathers in a buffer of this size and is written out
// whenever it is full: written while it is still in the processor's cache.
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

// The map's writer: a thread of its own writes each full buffer while the
// link makes the next, so that making the map and writing it overlap. The
// buffers take turns; a failed write is reported by the link's own thread
// at its next hand-over, and at the end.
struct LinkMapWriter {
  std::mutex mutex;
  std::condition_variable changed;
  std::string text;  // the buffer being written
  size_t size = 0;
  bool busy = false, stop = false;
  VXErr error = kNoErr;
  int16_t ref = 0;
  std::thread thread;

  explicit LinkMapWriter(int16_t file) : text(kMapWriteSize, '\0'), ref(file) {
    thread = std::thread([this] { Run(); });
  }
  ~LinkMapWriter() {
    {
      std::lock_guard lock(mutex);
      stop = true;
    }
    changed.notify_all();
    if (thread.joinable()) thread.join();
  }
  LinkMapWriter(const LinkMapWriter&) = delete;
  LinkMapWriter& operator=(const LinkMapWriter&) = delete;

  void Run() {
    std::unique_lock lock(mutex);
    for (;;) {
      changed.wait(lock, [&] { return busy || stop; });
      if (!busy) return;
      lock.unlock();
      VXErr e = error == kNoErr ? WriteBytes(ref, text.data(), static_cast<int32_t>(size)) : error;
      lock.lock();
      error = e;
      busy = false;
      changed.notify_all();
    }
  }
  // Waits until the buffer handed over last is written; its error, if any.
  VXErr Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return !busy; });
    return error;
  }
  // Takes `full` (its first `used` bytes) to write, and gives back the
  // buffer written before; the writer must be idle.
  void HandOver(std::string& full, size_t used) {
    {
      std::lock_guard lock(mutex);
      text.swap(full);
      size = used;
      busy = true;
    }
    changed.notify_all();
  }
};

void OpenLinkMap(Linker& lk) {
  const FileSpec& spec = lk.settings.mapSpec;
  if (VXErr e = PrepareOutputFile(spec.volume, spec.parentDir, spec.name, kCreatorVXIE, kTypeText);
      e != kNoErr)
    MapFailure(lk, e);
  int16_t ref = 0;
  if (VXErr e = obrinppc::OpenFileSpec(&spec, obrinppc::kPermReadWrite, &ref); e != kNoErr)
    MapFailure(lk, e);
  lk.run.mapFile = ref;
  lk.run.mapText.assign(kMapWriteSize, '\0');
  lk.run.mapUsed = 0;
  lk.run.mapWriter.reset();
  // Without a thread of its own the map is written by the link's.
  try {
    lk.run.mapWriter = std::make_shared<LinkMapWriter>(ref);
  } catch (const std::system_error&) {
  }
}

namespace {

bool MapOn(const Linker& lk) { return lk.settings.generateLinkMap && lk.run.mapFile != 0; }

// Hands the full buffer to the map's writer and goes on in the one it wrote
// before; without a writer, writes it here.
void HandOverLinkMap(Linker& lk) {
  LinkMapWriter* writer = lk.run.mapWriter.get();
  if (writer == nullptr) {
    FlushLinkMap(lk);
    return;
  }
  if (VXErr e = writer->Wait(); e != kNoErr) {
    lk.run.mapUsed = 0;
    MapFailure(lk, e);
  }
  writer->HandOver(lk.run.mapText, lk.run.mapUsed);
  lk.run.mapUsed = 0;
}

// Room for `count` more bytes at the end of the map's buffer, handed over
// first when it has too little; null when `count` exceeds the whole buffer.
char* MapRoom(Linker& lk, size_t count) {
  if (count > kMapWriteSize) return nullptr;
  if (lk.run.mapUsed + count > kMapWriteSize) HandOverLinkMap(lk);
  return lk.run.mapText.data() + lk.run.mapUsed;
}

// Appends `text` of any length, a buffer at a time.
void MapAppend(Linker& lk, std::string_view text) {
  while (!text.empty()) {
    if (lk.run.mapUsed == kMapWriteSize) HandOverLinkMap(lk);
    const size_t n = std::min(text.size(), kMapWriteSize - lk.run.mapUsed);
    std::memcpy(lk.run.mapText.data() + lk.run.mapUsed, text.data(), n);
    lk.run.mapUsed += n;
    text.remove_prefix(n);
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
  MapAppend(lk, line);
}

void MapBlanks(Linker& lk, size_t count) {
  if (!MapOn(lk)) return;
  while (count > 0) {
    if (lk.run.mapUsed == kMapWriteSize) HandOverLinkMap(lk);
    const size_t n = std::min(count, kMapWriteSize - lk.run.mapUsed);
    std::memset(lk.run.mapText.data() + lk.run.mapUsed, ' ', n);
    lk.run.mapUsed += n;
    count -= n;
  }
}

void MapWalkIndent(Linker& lk, int32_t depth) {
  if (!MapOn(lk)) return;
  char digits[16];
  const auto [end, ec] = std::to_chars(digits, digits + sizeof digits, depth);
  const size_t length = static_cast<size_t>(end - digits);
  const size_t blanks = static_cast<size_t>(std::max<int64_t>(int64_t{depth} + 1, 0));
  if (char* out = MapRoom(lk, blanks + length + 2)) {
    std::memset(out, ' ', blanks);
    std::memcpy(out + blanks, digits, length);
    std::memcpy(out + blanks + length, "] ", 2);
    lk.run.mapUsed += blanks + length + 2;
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
    lk.run.mapUsed += total;
    return;
  }
  for (std::string_view p : pieces) MapAppend(lk, p);
}

void FlushLinkMap(Linker& lk) {
  if (lk.run.mapFile == 0) return;
  // What the writer has in hand is written first, in order.
  VXErr e = kNoErr;
  if (lk.run.mapWriter) e = lk.run.mapWriter->Wait();
  if (e == kNoErr && lk.run.mapUsed != 0)
    e = WriteBytes(lk.run.mapFile, lk.run.mapText.data(), static_cast<int32_t>(lk.run.mapUsed));
  // Written or not, the text is done with: closing the map after a failed
  // write must not try it again.
  lk.run.mapUsed = 0;
  if (e != kNoErr) MapFailure(lk, e);
}

void CloseLinkMap(Linker& lk) {
  if (lk.run.mapFile == 0) return;
  // What is left goes out as well as it can: the link is over, and a link
  // that failed has reported why already.
  VXErr e = kNoErr;
  if (lk.run.mapWriter) e = lk.run.mapWriter->Wait();
  lk.run.mapWriter.reset();
  if (e == kNoErr && lk.run.mapUsed != 0)
    WriteBytes(lk.run.mapFile, lk.run.mapText.data(), static_cast<int32_t>(lk.run.mapUsed));
  lk.run.mapUsed = 0;
  lk.run.mapText.clear();
  lk.run.mapText.shrink_to_fit();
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
