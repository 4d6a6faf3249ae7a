// The link map's text on its way to its file. Lines gather in one buffer
// that is written out whole each time it is full, so that every write but
// the last is of the buffer's size at a multiple of it in the file, where
// the page cache holds the bytes in large folios and the kernel's work for
// each page is least. The link's own thread makes the lines and writes
// them, as ld.lld writes its map to a buffered stream.
//
// Past the text it holds, the buffer is blank: it is made blank and blanked
// again as it is written out, here and nowhere else. So an indent, which
// makes most of a deep walk's map, costs a step past the blanks, not a copy
// of them.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "vx/plugin/records.h"

namespace vx::linker {

class MapText {
 public:
  static constexpr size_t kSize = size_t{512} * 1024;

  // Starts the text with a blank buffer.
  void Open();
  // The bytes of the buffer not yet the text's, blank, from End() on.
  size_t Left() const { return kSize - used_; }
  char* End() { return bytes_.get() + used_; }
  // The next `count` bytes (at most Left()) are the text's: what the caller
  // put there, or the blanks that were there.
  void Take(size_t count) { used_ += count; }
  // Writes the text the buffer holds to the map open as `file` and blanks
  // the buffer again, empty either way; the write's error, if any.
  VXErr WriteOut(int16_t file);
  // Ends the text (what is left unwritten is dropped) and the buffer.
  void Close();

 private:
  std::unique_ptr<char[]> bytes_;
  size_t used_ = 0;
};

}  // namespace vx::linker
