// The link map's text on its way to its file. Lines gather in one buffer
// that is written out whole each time it is full, so that every write but
// the last is of the buffer's size at a multiple of it in the file, where
// the page cache holds the bytes in large folios and the kernel's work for
// each page is least. The link's own thread makes the lines and writes
// them, as ld.lld writes its map to a buffered stream.
//
// Past the text it holds, the buffer is blank: it is made blank once, and
// as it is written out only the bytes that were put there are blanked
// again, here and nowhere else. So an indent, which makes most of a deep
// walk's map, costs a step past the blanks, neither a copy of them nor a
// second blanking.
//
// The dead-stripping walk's lines wait here a few lines before they are
// made: each reads a record, a name, an ELF entry and an input far apart in
// memory, which link_map.cpp asks for while the walk goes on.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string_view>
#include <vector>

#include "vx/plugin/records.h"

namespace vx::linker {

struct LinkSymbol;
struct ObjectFileEntry;

class MapText {
 public:
  static constexpr size_t kSize = size_t{512} * 1024;
  // The map is opened before the link reads anything: its first lines go
  // to a small buffer, so that a short map never touches the pages of a
  // full one, and a long one takes its full buffer once the link has
  // laid out its temporary memory in huge pages (where one fault makes a
  // full buffer's pages, rather than one for each page).
  static constexpr size_t kFirstSize = size_t{16} * 1024;

  // Starts the text with a blank buffer of kFirstSize and no line waiting.
  void Open();
  // The bytes of the buffer not yet the text's, blank, from End() on.
  size_t Left() const { return size_ - used_; }
  // Moves the text to a blank buffer of kSize, before anything is written
  // out; false when it has one already.
  bool Grow();
  char* End() { return bytes_.get() + used_; }
  // The next `count` bytes (at most Left()) are the text's as they are:
  // blanks.
  void Skip(size_t count) { used_ += count; }
  // The next `count` bytes (at most Left()) are the text's: what the
  // caller put there, blanked again when the buffer is written out.
  void Take(size_t count) {
    const auto begin = static_cast<uint32_t>(used_);
    used_ += count;
    // A run that follows the last one joins it; so does any run once the
    // list is full, the blanks between them blanked again with them.
    if (!put_.empty() && (put_.back().end == begin || put_.size() == kSpans))
      put_.back().end = static_cast<uint32_t>(used_);
    else if (count != 0)
      put_.push_back({begin, static_cast<uint32_t>(used_)});
  }
  // Copies `count` bytes (at most Left()) to End() and takes them.
  void Put(const char* bytes, size_t count) {
    std::memcpy(End(), bytes, count);
    Take(count);
  }
  // Writes the text the buffer holds to the map open as `file` and blanks
  // the buffer again, empty either way; the write's error, if any.
  VXErr WriteOut(int16_t file);
  // Ends the text (what is left unwritten is dropped, lines waiting too)
  // and the buffer.
  void Close();

  // The file or member column (`column` 0 or 1) of a line: its length is
  // measured again only when the text is not the last line's, as most
  // lines repeat them (a section's symbols come from one object). The
  // texts stay put while the link runs.
  std::string_view Column(int column, const char* text) {
    Measured& m = columns_[column];
    if (text != m.text) m = {text, std::strlen(text)};
    return {text, m.size};
  }

  // A walk's line not yet made: the symbol entered at `depth`.
  struct WalkLine {
    const LinkSymbol* record;
    const ObjectFileEntry* object;
    int32_t depth;
  };
  static constexpr size_t kWaiting = 16;
  size_t Waiting() const { return waiting_; }
  // The line `back` lines before the newest (0 for the newest; below
  // Waiting()).
  const WalkLine& Back(size_t back) const {
    return lines_[(first_ + waiting_ - 1 - back) % kWaiting];
  }
  // A line waits (fewer than kWaiting do) / the oldest stops waiting.
  void Wait(const WalkLine& line) { lines_[(first_ + waiting_++) % kWaiting] = line; }
  WalkLine Oldest() {
    const WalkLine line = lines_[first_];
    first_ = (first_ + 1) % kWaiting;
    --waiting_;
    return line;
  }

 private:
  // A run of bytes put in the buffer since it was last written out; the
  // list holds at most kSpans (a walk's buffer has about 500).
  struct Span {
    uint32_t begin, end;
  };
  static constexpr size_t kSpans = 4096;
  // The buffer lies in the link's temporary memory, whose pages are huge
  // or touched already once the link has read its inputs, where each of
  // the heap's 128 fresh pages would cost a fault of its own; in the heap
  // when that memory is refused, so that a link failing for want of it
  // still leaves its map. Its deleter gives it back to where it came from.
  std::unique_ptr<char, void (*)(char*)> bytes_{nullptr, nullptr};
  size_t size_ = 0, used_ = 0;
  std::vector<Span> put_;
  struct Measured {
    const char* text;
    size_t size;
  };
  std::array<Measured, 2> columns_{};
  std::array<WalkLine, kWaiting> lines_{};
  size_t first_ = 0, waiting_ = 0;
};

}  // namespace vx::linker
