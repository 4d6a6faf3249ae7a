// Reading what a program is given, the one way every reader reads it: a
// file, a device, a FIFO or a pipe (`cat s.s | vxasm /dev/stdin`) alike, and
// never more than the reader needs. A device such as /dev/zero has no end,
// so a reader that took everything would run on (or run out of memory);
// each reader says how much it needs, reads that much and one byte more,
// and so knows whether the input held more than it can take. A reason is
// the system's own words or one of the refusals below, so the message
// names the real cause.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

namespace vx::files {

// What stands at `st` when it is neither a file nor a folder ("a FIFO", "a
// device", "a socket"); empty for a file or a folder.
inline std::string_view NotAFileKind(const struct stat& st) {
  if (S_ISFIFO(st.st_mode)) return "a FIFO";
  if (S_ISCHR(st.st_mode) || S_ISBLK(st.st_mode)) return "a device";
  if (S_ISSOCK(st.st_mode)) return "a socket";
  return {};
}

// Why `path` cannot be an input that is read as a file, more than once or
// at places of its choosing (an object, a library, a command file): it
// cannot be read, it is a folder, or it is a FIFO, a device or a socket
// ("it is a FIFO, not a file"). Empty when it can. Nothing is read. What
// the file's status was, when it could be had, goes to `seen`.
inline std::string FileInputProblem(const std::string& path, struct stat* seen = nullptr) {
  if (path.empty()) return std::strerror(ENOENT);
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0) return std::strerror(errno);
  if (seen != nullptr) *seen = st;
  if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
  if (std::string_view kind = NotAFileKind(st); !kind.empty()) return "it is " + std::string(kind) + ", not a file";
  if (::access(path.c_str(), R_OK) != 0) return std::strerror(errno);
  return {};
}

// The refusal of an input that holds more than a reader takes: "it holds
// more than 65536 bytes, more than any batch line".
inline std::string TooLongReason(size_t limit, std::string_view what) {
  return "it holds more than " + std::to_string(limit) + " bytes, more than any " + std::string(what);
}

// Reads at most `limit` bytes of `path` into `bytes`; `more`, when given,
// tells whether the input held more than that. Answers empty, or the
// system's reason it cannot be read (a folder is "Is a directory").
// `streamEnd`, when given, is a byte after which a reader needs nothing
// more of a stream (a device, a FIFO, a pipe), whose length nothing
// bounds: the bytes end with the first one, and no more is read (a text's
// NUL, which /dev/zero gives for ever). A file is read whole all the same.
inline std::string ReadInput(const std::string& path, size_t limit, std::string* bytes, bool* more = nullptr,
                             int streamEnd = -1) {
  bytes->clear();
  if (more != nullptr) *more = false;
  if (path.empty()) return std::strerror(ENOENT);
  const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::string why;
  struct stat st {};
  if (::fstat(fd, &st) != 0) why = std::strerror(errno);
  else if (S_ISDIR(st.st_mode)) why = std::strerror(EISDIR);
  // A file's length is known: it is read in one piece where it fits.
  const size_t known = S_ISREG(st.st_mode) ? static_cast<size_t>(std::max<off_t>(st.st_size, 0)) : 0;
  const size_t wanted = limit == SIZE_MAX ? limit : limit + 1;  // the byte that tells there is more
  if (why.empty()) bytes->reserve(std::min(known + 1, wanted));
  constexpr size_t kPiece = 1 << 16;
  // What the file's length promises is read straight into the text; past
  // it (a file's end, or a stream) a read goes to a small buffer first, and
  // only bytes that keep coming grow the text by large zeroed pieces:
  // growing it by one only to learn that the file had ended cost a build
  // reading a thousand small dependency files more than all else it did.
  char spare[4096];
  bool flowing = false;
  const bool stream = why.empty() && !S_ISREG(st.st_mode) && streamEnd >= 0;
  // Whether the bytes read since `from` hold the stream's end; the bytes
  // are cut after it.
  auto ended = [&](size_t from) {
    if (!stream) return false;
    const void* end = std::memchr(bytes->data() + from, streamEnd, bytes->size() - from);
    if (end == nullptr) return false;
    bytes->resize(static_cast<size_t>(static_cast<const char*>(end) - bytes->data()) + 1);
    return true;
  };
  while (why.empty() && bytes->size() < wanted) {
    const size_t before = bytes->size();
    if (known <= before && !flowing) {
      const ssize_t n = ::read(fd, spare, std::min(sizeof spare, wanted - before));
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) why = std::strerror(errno);
      if (n <= 0) break;
      bytes->append(spare, static_cast<size_t>(n));
      if (ended(before)) break;
      flowing = static_cast<size_t>(n) == sizeof spare;
      continue;
    }
    const size_t piece = std::min(wanted - before, known > before ? known - before + 1 : kPiece);
    bytes->resize(before + piece);
    const ssize_t n = ::read(fd, bytes->data() + before, piece);
    if (n < 0 && errno == EINTR) {
      bytes->resize(before);
      continue;
    }
    if (n < 0) why = std::strerror(errno);
    bytes->resize(before + static_cast<size_t>(std::max<ssize_t>(n, 0)));
    if (n <= 0 || ended(before)) break;
  }
  ::close(fd);
  if (bytes->size() > limit) {
    bytes->resize(limit);
    if (more != nullptr) *more = true;
  }
  return why;
}

}  // namespace vx::files
