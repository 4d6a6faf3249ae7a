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
#include <deque>
#include <mutex>
#include <new>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "files.h"
#include "messages.h"
#include "vx/plugin/obrinppc.h"
#include "vx/text.h"

namespace vx::linker {

namespace {

constexpr uint32_t kCreatorVXIE = 0x56584945;  // 'VXIE'
constexpr uint32_t kTypeText = 0x54455854;     // 'TEXT'

// The map's text gathers in buffers of this size, and each is written out
// whole when it is full: every write but the last starts at a multiple of
// the size in the file, where the page cache holds it in large folios and
// the kernel's work for each page of it is least (a write at an odd offset
// takes small pages, each with its own allocation and accounting).
constexpr size_t kMapWriteSize = size_t{512} * 1024;
// The buffers there may be at once, the one being filled among them: the
// walk makes its lines in bursts faster than the file system takes them,
// and the link goes on while full ones wait for the writer.
constexpr size_t kMapBuffers = 8;
// Of those, this many (the link's first one among them) are made before
// the link needs them, by the writer; the rest only as it falls behind.
constexpr size_t kMapBuffersAhead = 4;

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
// link makes the next, so that making the map and writing it overlap. Full
// buffers wait for it in the map's order, up to kMapBuffers of them; a
// failed write is reported by the link's own thread at its next hand-over,
// and at the end, and the writer then writes nothing more.
struct LinkMapWriter {
  std::mutex mutex;
  std::condition_variable changed;
  std::deque<std::string> waiting;  // full buffers, in the map's order
  std::vector<std::string> spare;   // written, to be filled again
  size_t made = 1;                  // buffers made, the link's own among them
  bool writing = false, stop = false;
  VXErr error = kNoErr;
  int16_t ref = 0;
  std::thread thread;

  explicit LinkMapWriter(int16_t file) : ref(file) { thread = std::thread([this] { Run(); }); }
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
    // The link reads its inputs before the map has much to say: the
    // buffers it will want are made and blanked here meanwhile, each page
    // of them touched on this thread rather than the link's.
    while (made < kMapBuffersAhead && waiting.empty() && !stop) {
      ++made;
      lock.unlock();
      std::string text;
      try {
        text.assign(kMapWriteSize, ' ');
      } catch (const std::bad_alloc&) {
      }
      lock.lock();
      if (text.empty()) {
        --made;
        break;
      }
      spare.push_back(std::move(text));
      lock.unlock();
      changed.notify_all();
      lock.lock();
    }
    for (;;) {
      changed.wait(lock, [&] { return !waiting.empty() || stop; });
      if (waiting.empty()) return;
      std::string text = std::move(waiting.front());
      waiting.pop_front();
      writing = true;
      const bool failed = error != kNoErr;
      lock.unlock();
      VXErr e = kNoErr;
      if (!failed) e = WriteBytes(ref, text.data(), static_cast<int32_t>(text.size()));
      // Blank again, on this thread, so that an indent costs the link's
      // thread only a step past it.
      std::memset(text.data(), ' ', text.size());
      lock.lock();
      if (error == kNoErr) error = e;
      writing = false;
      spare.push_back(std::move(text));
      lock.unlock();
      changed.notify_all();
      lock.lock();
    }
  }
  // Waits until every buffer handed over is written; the first error, if any.
  VXErr Wait() {
    std::unique_lock lock(mutex);
    changed.wait(lock, [&] { return waiting.empty() && !writing; });
    return error;
  }
  // Queues `text`, every byte of it, to be written, and gives back in its
  // place a buffer to fill: one written before, or a new one while fewer
  // than kMapBuffers are made, else the first the writer is done with. The
  // error of a write that failed before, if any.
  VXErr HandOver(std::string& text) {
    std::unique_lock lock(mutex);
    if (error != kNoErr) {
      std::memset(text.data(), ' ', text.size());
      return error;
    }
    waiting.push_back(std::move(text));
    lock.unlock();
    changed.notify_all();
    lock.lock();
    if (spare.empty() && made < kMapBuffers) {
      ++made;
      lock.unlock();
      text.assign(kMapWriteSize, ' ');
      return kNoErr;
    }
    // The writer gives back every buffer, written or not.
    changed.wait(lock, [&] { return !spare.empty(); });
    text = std::move(spare.back());
    spare.pop_back();
    return error;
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
  lk.run.mapText.assign(kMapWriteSize, ' ');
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

// Hands the full buffer to the map's writer and goes on in another; without
// a writer, writes it here.
void HandOverLinkMap(Linker& lk) {
  LinkMapWriter* writer = lk.run.mapWriter.get();
  if (writer == nullptr) {
    FlushLinkMap(lk);
    return;
  }
  const VXErr e = writer->HandOver(lk.run.mapText);
  lk.run.mapUsed = 0;
  if (e != kNoErr) MapFailure(lk, e);
}

// Room for `count` more bytes at the end of the map's buffer, handed over
// first when it is full; null when they do not fit, and the caller then
// appends them a piece at a time, filling the buffer to its end.
char* MapRoom(Linker& lk, size_t count) {
  if (lk.run.mapUsed == kMapWriteSize) HandOverLinkMap(lk);
  if (lk.run.mapUsed + count > kMapWriteSize) return nullptr;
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
    // What is left of the buffer is blank already.
    const size_t n = std::min(count, kMapWriteSize - lk.run.mapUsed);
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
  // write must not try it again. The buffer is blank again for what comes.
  std::memset(lk.run.mapText.data(), ' ', lk.run.mapUsed);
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
