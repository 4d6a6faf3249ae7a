// Files of the linker: names and path names of file specs, whole files and
// archives read into data chains (a file is opened once and its kind read
// from its first bytes), the read-ahead of project files and the creation of
// output files.
//
// Chain nodes and copies of member headers live in the general pool; the
// bytes they hold are handles the chain's owner gives back (DisposeDataChain;
// an input's data through ReleaseInputData, inputs.h). Every read is bounded
// by the length the file reports, so a damaged archive is refused instead of
// being read past its end.
//
// A link of many objects spends much of its loading in the kernel's copy
// of each file and the first touch of the block it lands in; a few helper
// threads read the plain ELF files ahead (InputPrefetch), each handing the
// file it read to the reader's own work on that file alone, and the
// loading, still one file after another in project order, takes their
// blocks.
#include "files.h"

#include <algorithm>
#include <cstring>
#include <exception>
#include <new>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "memory.h"
#include "messages.h"
#include "parallel.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker {

using namespace vx::zentrel3;
namespace svc = vx::obrinppc;

namespace {

constexpr int32_t kArHeaderSize = static_cast<int32_t>(sizeof(ArHeader));
constexpr size_t kMaxName = 255;

// A counted string as a NUL-terminated text in `out` (256 bytes).
void CountedToText(const uint8_t* counted, char* out) {
  size_t n = counted[0];
  std::memcpy(out, counted + 1, n);
  out[n] = '\0';
}

// Appends `n` bytes to a counted string, stopping at 255 characters.
void AppendBounded(uint8_t* counted, const void* bytes, size_t n) {
  size_t have = counted[0];
  size_t room = kMaxName - have;
  if (n > room) n = room;
  std::memcpy(counted + 1 + have, bytes, n);
  counted[0] = static_cast<uint8_t>(have + n);
}

void AppendCounted(uint8_t* counted, const uint8_t* tail) {
  AppendBounded(counted, tail + 1, tail[0]);
}

// An open file that is closed when the reading routine leaves, however it
// leaves (a pool that runs dry aborts the request by unwinding). Every read
// of an input goes through it, so that a file that ends before the length
// it had when it was measured (cut short while the link read it, or a file
// of the system's whose length is no promise) is named as such by every
// reader, never as "error -39". A file that grows is read to that length
// and not asked for more: a byte asked for past the end of every input
// would cost each link a call to the system per file.
class OpenedFile {
 public:
  OpenedFile() = default;
  ~OpenedFile() { Close(); }
  OpenedFile(const OpenedFile&) = delete;
  OpenedFile& operator=(const OpenedFile&) = delete;

  VXErr Open(const FileSpec& spec) {
    VXErr e = svc::OpenFileSpec(&spec, svc::kPermRead, &ref_);
    open_ = e == kNoErr;
    return e;
  }
  // The file's length when it was measured, which the reads are held to.
  void Measured(int32_t length) { length_ = length; }
  // Reads exactly `count` bytes; a short read is -39.
  VXErr ReadExactly(void* buffer, int32_t count) {
    int32_t got = count;
    VXErr e = svc::ReadFileData(ref_, &got, buffer);
    if (got > 0) read_ += got;
    if (e == kNoErr && got != count) e = kEndOfFile;
    return e;
  }
  // Why a read failed with `e`, in words that follow a message naming the
  // file.
  std::string Why(VXErr e) const {
    if (e == kEndOfFile && length_ >= 0) {
      return "it ended after " + std::to_string(read_) + (read_ == 1 ? " byte" : " bytes") +
             ", where its length was " + std::to_string(length_) +
             " when the link opened it: it changed while the link read it";
    }
    return "it cannot be read (error " + std::to_string(e) + ")";
  }
  int16_t ref() const { return ref_; }
  void Close() {
    if (open_) svc::CloseFile(ref_);
    open_ = false;
  }

 private:
  int16_t ref_ = 0;
  bool open_ = false;
  int32_t length_ = -1;
  int64_t read_ = 0;
};

// A chain under construction: its handles are given back unless it is
// handed out.
class ChainBuilder {
 public:
  ~ChainBuilder() {
    if (first_ != nullptr) DisposeDataChain(first_);
  }
  void Add(DataChainNode* node) {
    if (last_ == nullptr)
      first_ = node;
    else
      last_->next = node;
    last_ = node;
  }
  DataChainNode* Release() {
    DataChainNode* f = first_;
    first_ = last_ = nullptr;
    return f;
  }

 private:
  DataChainNode* first_ = nullptr;
  DataChainNode* last_ = nullptr;
};

// The decimal size field of a member header: digits (after any blanks)
// followed only by blanks. Anything else is no size; -1 then.
int64_t ParseMemberSize(const ArHeader& h) {
  const char* f = h.size;
  size_t n = sizeof h.size;
  size_t i = 0;
  while (i < n && f[i] == ' ') ++i;
  if (i == n || f[i] < '0' || f[i] > '9') return -1;
  int64_t value = 0;
  for (; i < n && f[i] >= '0' && f[i] <= '9'; ++i) value = value * 10 + (f[i] - '0');
  for (; i < n; ++i)
    if (f[i] != ' ') return -1;
  return value;
}

// The text of a number for a cause.
std::string Decimal(int64_t value) { return std::to_string(value); }

// The length a BSD member header gives the name at the start of the
// member's bytes ("#1/" and decimal digits), or -1 for any other name.
int64_t InlineNameLength(const ArHeader& h) {
  if (std::memcmp(h.name, "#1/", 3) != 0 || h.name[3] < '0' || h.name[3] > '9') return -1;
  int64_t value = 0;
  size_t i = 3;
  for (; i < sizeof h.name && h.name[i] >= '0' && h.name[i] <= '9'; ++i) value = value * 10 + (h.name[i] - '0');
  for (; i < sizeof h.name; ++i)
    if (h.name[i] != ' ') return -1;
  return value;
}

// The members of an archive whose magic has been read from `file`, one node
// each, each with a copy of its header; a BSD member's own name is taken off
// the front of its bytes.
DataChainNode* ReadArchiveMembers(Linker& lk, OpenedFile& file, int32_t length, const FileSpec& spec,
                                  VXErr* result, std::string* cause) {
  // A damaged member is named and refused; the abort code 2 tells the caller
  // that the failure is already described.
  auto corrupted = [&](const std::string& why) -> DataChainNode* {
    char name[256];
    CountedToText(spec.name, name);
    *cause = why;
    ReportCountedError(lk, kMsgCorruptLibrary, {name}, why);
    *result = kAbortDescribed;
    return nullptr;
  };

  ChainBuilder chain;
  Handle longNames = nullptr;  // for the names of damaged members
  int32_t position = static_cast<int32_t>(sizeof kArchiveMagic);
  while (position < length) {
    if (length - position < kArHeaderSize)
      return corrupted("the member header at byte " + Decimal(position) + " is cut short");
    DataChainNode* node = NewChainNode(lk, kChainArchiveMember);
    if (node == nullptr) {
      *result = kMemFull;
      return nullptr;
    }
    auto* header = static_cast<ArHeader*>(ArenaAlloc(lk, sizeof(ArHeader)));
    if (header == nullptr) return nullptr;
    if (VXErr e = file.ReadExactly(header, kArHeaderSize); e != kNoErr) {
      *result = e;
      *cause = file.Why(e);
      return nullptr;
    }
    node->memberHeader = header;
    const int32_t at = position;
    position += kArHeaderSize;
    auto member = [&] {
      return "member '" + ArchiveMemberDisplayName(lk, longNames, *node) + "' at byte " + Decimal(at);
    };
    int64_t size = ParseMemberSize(*header);
    if (size < 0) return corrupted("the size of " + member() + " is not a number");
    if (size > length - position)
      return corrupted(member() + " runs past the end of the file: it claims " + Decimal(size) +
                       " bytes, " + Decimal(length - position) + " remain");
    int64_t nameLength = InlineNameLength(*header);
    if (nameLength > size)
      return corrupted(member() + " is shorter than the name it begins with (" + Decimal(nameLength) +
                       " bytes)");
    if (nameLength > 0) {
      std::string name(static_cast<size_t>(nameLength), '\0');
      if (VXErr e = file.ReadExactly(name.data(), static_cast<int32_t>(nameLength)); e != kNoErr) {
        *result = e;
        *cause = file.Why(e);
        return nullptr;
      }
      // The name is padded with NULs to keep the contents aligned.
      name.resize(std::strlen(name.c_str()));
      node->inlineName = ArenaString(lk, name.c_str());
      position += static_cast<int32_t>(nameLength);
      size -= nameLength;
    }
    Handle bytes = NewBufferHandle(static_cast<int32_t>(size));
    if (bytes == nullptr) {
      *result = kMemFull;
      return nullptr;
    }
    node->bytes = bytes;
    chain.Add(node);
    if (size > 0) {
      if (VXErr e = file.ReadExactly(*bytes, static_cast<int32_t>(size)); e != kNoErr) {
        *result = e;
        *cause = file.Why(e);
        return nullptr;
      }
    }
    if (header->name[0] == '/' && header->name[1] == '/') longNames = bytes;
    // A reference into the long-name table ("/123") must land inside it:
    // the archive is damaged otherwise, for every reader alike. (Before
    // any table the reference is shown as it stands.)
    if (longNames != nullptr && !ArchiveLongNameFits(longNames, *header)) {
      const std::string_view field(header->name, sizeof header->name);
      const std::string reference(field.substr(0, field.find_first_not_of("0123456789", 1)));
      return corrupted("member '" + reference + "' at byte " + Decimal(at) +
                       " names its long name at offset " + reference.substr(1) +
                       ", outside the long-name table");
    }
    position += static_cast<int32_t>(size);
    // Members start at even offsets; the last one may lack its pad byte.
    if ((position & 1) != 0 && position < length) {
      char pad;
      if (VXErr e = file.ReadExactly(&pad, 1); e != kNoErr) {
        *result = e;
        *cause = file.Why(e);
        return nullptr;
      }
      ++position;
    }
  }
  // An archive of only its magic holds nothing; that is no error of the
  // read, but no input either.
  if (position == static_cast<int32_t>(sizeof kArchiveMagic)) {
    *result = kNoErr;
    *cause = "the library has no members";
  }
  return chain.Release();
}

// Why a file cannot be opened, in words that follow the message naming it.
std::string OpenFailure(const FileSpec& spec, VXErr e) {
  if (spec.name[0] == 0) return "no file is named";
  if (e == kFileNotFound) {
    // A folder's catalog entry can be had where the file cannot be opened.
    CatalogInfoBlock block{spec.volume, spec.parentDir, spec.name, 0, 0, 0, 0};
    return svc::GetCatalogInfo(&block) == kNoErr ? "it is a folder, not a file" : "there is no such file";
  }
  return "it cannot be opened (error " + Decimal(e) + ")";
}

// The length of an open file. One that cannot be had is said to be too
// large when the catalog gives the largest length it can show.
VXErr MeasureOpenFile(const FileSpec& spec, OpenedFile& file, int32_t* length, std::string* cause) {
  VXErr e = svc::GetFileLength(file.ref(), length);
  if (e == kNoErr) file.Measured(*length);
  if (e != kNoErr) {
    CatalogInfoBlock block{spec.volume, spec.parentDir, spec.name, 0, 0, 0, 0};
    *cause = svc::GetCatalogInfo(&block) == kNoErr && block.dataLength == INT32_MAX
                 ? "it is 2 GB or larger, more than an input may be"
                 : "its length cannot be read (error " + Decimal(e) + ")";
  }
  return e;
}

// The one way the readers here open a file: opened and measured.
VXErr OpenAndMeasure(const FileSpec& spec, OpenedFile& file, int32_t* length, std::string* cause) {
  if (VXErr e = file.Open(spec); e != kNoErr) {
    *cause = OpenFailure(spec, e);
    return e;
  }
  return MeasureOpenFile(spec, file, length, cause);
}

VXPluginPrivateContext* Context(const Linker& lk) { return lk.record.context; }

}  // namespace

DataChainNode* NewChainNode(Linker& lk, uint8_t kind) {
  void* p = ArenaAlloc(lk, sizeof(DataChainNode));
  if (p == nullptr) return nullptr;
  auto* node = new (p) DataChainNode;
  node->kind = kind;
  return node;
}

bool SameFileSpec(const FileSpec& a, const FileSpec& b) {
  return a.volume == b.volume && a.parentDir == b.parentDir && a.name[0] == b.name[0] &&
         std::memcmp(a.name + 1, b.name + 1, a.name[0]) == 0;
}

// The volume's name, a separator, the folders from the root down, each with a
// separator, then the file's name. On Linux the boot volume's name is empty
// and the separator is "/", so the result is the real absolute path
// ("/tmp/x/a.o"); the Windows-era separator '\' would make a name no Linux
// tool could open.
void FullPathName(char* out, const FileSpec& spec) {
  uint8_t path[256] = {0};
  uint8_t volumeName[256] = {0};
  int32_t freeBytes = 0, rootDir = 0;
  if (svc::GetVolumeName(spec.volume, volumeName, &freeBytes, &rootDir) == kNoErr) {
    AppendCounted(path, volumeName);
    AppendBounded(path, "/", 1);
    // Climb from the parent to the root, then add the names top down. A
    // folder whose information cannot be had ends the climb; the depth is
    // bounded so that a looping parent chain cannot hang the link.
    std::vector<std::string> folders;
    int32_t dir = spec.parentDir;
    while (dir > kRootDirectory && folders.size() < kMaxName) {
      uint8_t name[256] = {0};
      DirectoryInfoBlock block{spec.volume, dir, -1, name, 0};
      if (svc::GetDirectoryInfo(&block) != kNoErr) break;
      folders.emplace_back(reinterpret_cast<const char*>(name + 1), name[0]);
      dir = block.parentDir;
    }
    for (auto it = folders.rbegin(); it != folders.rend(); ++it) {
      AppendBounded(path, it->data(), it->size());
      AppendBounded(path, "/", 1);
    }
  }
  AppendCounted(path, spec.name);
  CountedToText(path, out);
}

int SniffFileKind(const FileSpec& spec) {
  OpenedFile file;
  if (file.Open(spec) != kNoErr) return 0;
  uint8_t head[8];
  if (file.ReadExactly(head, sizeof head) != kNoErr) return 0;
  return FileKindOf(head);
}

int FileKindOf(const uint8_t* head) {
  if (IsElfMagic(head)) return kChainElfFile;
  if (std::memcmp(head, kArchiveMagic, sizeof kArchiveMagic) == 0) return kChainArchiveMember;
  return 0;
}

bool IsElfMagic(const void* bytes) { return std::memcmp(bytes, kElfMagic, sizeof kElfMagic) == 0; }

Handle ReadWholeFile(Linker&, const FileSpec& spec, VXErr* result, int32_t extra,
                     std::string* cause) {
  std::string unused;
  if (cause == nullptr) cause = &unused;
  OpenedFile file;
  int32_t length = 0;
  if (VXErr e = OpenAndMeasure(spec, file, &length, cause); e != kNoErr) {
    *result = e;
    return nullptr;
  }
  if (length <= 0) {
    *result = kNoErr;
    *cause = "the file is empty";
    return nullptr;
  }
  if (extra < 0) extra = 0;
  const auto noRoom = [&] {
    *result = kMemFull;
    *cause = "there is no memory for its " + Decimal(length) + " bytes";
    return nullptr;
  };
  if (length > INT32_MAX - extra) return noRoom();
  Handle h = NewBufferHandle(length + extra);
  if (h == nullptr) return noRoom();
  if (VXErr e = file.ReadExactly(*h, length); e != kNoErr) {
    svc::DisposeHandle(h);
    *result = e;
    *cause = file.Why(e);
    return nullptr;
  }
  if (extra > 0) (*h)[length] = '\0';
  *result = kNoErr;
  return h;
}

DataChainNode* ReadFileChain(Linker& lk, const FileSpec& spec, VXErr* result, Handle* readAhead,
                             std::string* cause) {
  std::string unused;
  if (cause == nullptr) cause = &unused;
  if (readAhead != nullptr && *readAhead != nullptr) {
    DataChainNode* node = NewChainNode(lk, kChainElfFile);
    if (node == nullptr) {
      *result = kMemFull;
      return nullptr;
    }
    node->bytes = std::exchange(*readAhead, nullptr);
    *result = kNoErr;
    return node;
  }
  // The file is opened once; its kind is read from its first bytes, and the
  // rest is read as that kind is read.
  *result = kNoErr;
  OpenedFile file;
  int32_t length = 0;
  if (VXErr e = file.Open(spec); e != kNoErr) {
    *cause = OpenFailure(spec, e);
    return nullptr;
  }
  if (VXErr e = MeasureOpenFile(spec, file, &length, cause); e != kNoErr) {
    *result = e;
    return nullptr;
  }
  uint8_t head[sizeof kArchiveMagic];
  if (length < static_cast<int32_t>(sizeof head)) {
    *cause = length == 0 ? std::string("the file is empty")
                         : "it has " + Decimal(length) + (length == 1 ? " byte" : " bytes") +
                               ", fewer than the 8 that begin an ELF file or a library";
    return nullptr;
  }
  if (VXErr e = file.ReadExactly(head, sizeof head); e != kNoErr) {
    *result = e;
    *cause = file.Why(e);
    return nullptr;
  }
  const int kind = FileKindOf(head);
  if (kind == kChainElfFile) {
    DataChainNode* node = NewChainNode(lk, kChainElfFile);
    if (node == nullptr) {
      *result = kMemFull;
      return nullptr;
    }
    Handle h = NewBufferHandle(length);
    if (h == nullptr) {
      *result = kMemFull;
      return nullptr;
    }
    std::memcpy(*h, head, sizeof head);
    if (VXErr e = file.ReadExactly(*h + sizeof head, length - static_cast<int32_t>(sizeof head));
        e != kNoErr) {
      svc::DisposeHandle(h);
      *result = e;
      *cause = file.Why(e);
      return nullptr;
    }
    node->bytes = h;
    *result = kNoErr;
    return node;
  }
  if (kind == kChainArchiveMember) return ReadArchiveMembers(lk, file, length, spec, result, cause);
  *cause = std::memcmp(head, "!<thin>\n", 8) == 0
               ? "it is a thin archive, whose members are files of their own"
               : "it is neither an ELF file nor an ar library";
  return nullptr;
}

void DisposeDataChain(DataChainNode* chain) {
  for (DataChainNode* n = chain; n != nullptr; n = n->next) {
    // Stored object data belongs to the host and goes back through it
    // (ReleaseInputData).
    if (n->kind == kChainStoredObject) continue;
    if (n->bytes != nullptr) svc::DisposeHandle(n->bytes);
    n->bytes = nullptr;
  }
}

void TerminateArchiveLongNames(Handle longNames, int32_t size) {
  if (longNames == nullptr) return;
  int32_t have = svc::GetHandleSize(longNames);
  if (size > have) size = have;
  char* p = *longNames;
  for (int32_t i = size - 1; i >= 2; --i)
    if (p[i] == '\n' && p[i - 1] == '/') p[i - 1] = '\0';
}

bool ArchiveLongNameFits(Handle longNames, const ArHeader& header) {
  const char* f = header.name;
  if (f[0] != '/' || f[1] < '0' || f[1] > '9') return true;
  if (longNames == nullptr) return false;
  uint64_t offset = 0;
  for (size_t i = 1; i < sizeof header.name && f[i] >= '0' && f[i] <= '9'; ++i)
    offset = offset * 10 + static_cast<uint64_t>(f[i] - '0');
  int32_t size = svc::GetHandleSize(longNames);
  if (size <= 0 || offset >= static_cast<uint64_t>(size)) return false;
  const char* table = *longNames;
  for (auto i = static_cast<size_t>(offset); i < static_cast<size_t>(size); ++i)
    if (table[i] == '\0' || table[i] == '\n') return true;
  return false;
}

const char* GetArchiveMemberName(Linker& lk, Handle longNames, const ArHeader& header) {
  const char* f = header.name;
  constexpr size_t kField = sizeof header.name;
  char name[kField + 1] = {};
  size_t length = 0;
  bool found = false;

  if (longNames == nullptr && f[0] == '/') {
    // The symbol index "/" and the long-name table "//".
    size_t slashes = f[1] == '/' ? 2 : 1;
    if (f[slashes] == ' ' || f[slashes] == '\0') {
      length = slashes;
      found = true;
    }
  }

  if (!found && longNames != nullptr && f[0] == '/' && f[1] >= '0' && f[1] <= '9') {
    uint64_t offset = 0;
    for (size_t i = 1; i < kField && f[i] >= '0' && f[i] <= '9'; ++i)
      offset = offset * 10 + (f[i] - '0');
    int32_t tableSize = svc::GetHandleSize(longNames);
    // A reference past the table falls through to the field's own text.
    if (tableSize > 0 && offset < static_cast<uint64_t>(tableSize)) {
      const char* table = *longNames;
      size_t end = static_cast<size_t>(tableSize);
      size_t i = static_cast<size_t>(offset);
      std::string text;
      while (i < end && table[i] != '\0' && table[i] != '\n' && text.size() < kMaxName)
        text += table[i++];
      return ArenaString(lk, text.c_str());
    }
  }

  // A BSD "#1/length" field whose name was not taken from the member's
  // bytes (the member was damaged) is shown as it stands.
  if (!found && InlineNameLength(header) >= 0) {
    length = 3;
    while (length < kField && f[length] != ' ') ++length;
    found = true;
  }

  if (!found) {
    length = kField - 1;
    bool ended = false;
    for (size_t i = kField - 1; i >= 1; --i)
      if (f[i] == '/' || f[i] == '\0') {
        length = i;
        ended = true;
        break;
      }
    // A name without an ending (the BSD layout) is padded with blanks; a
    // field that starts with '/' is shown as it stands.
    if (!ended && f[0] != '/')
      while (length > 1 && f[length - 1] == ' ') --length;
  }
  std::memcpy(name, f, length);
  name[length] = '\0';
  return ArenaString(lk, name);
}

const char* GetArchiveMemberName(Linker& lk, Handle longNames, const DataChainNode& member) {
  if (member.inlineName != nullptr) return member.inlineName;
  return GetArchiveMemberName(lk, longNames, *member.memberHeader);
}

std::string ArchiveMemberDisplayName(Linker& lk, Handle longNames, const DataChainNode& member) {
  std::string name = GetArchiveMemberName(lk, longNames, member);
  if (name.size() > 1 && name.back() == '/') name.pop_back();
  return name;
}

Handle ReadCommandFileText(Linker& lk, int32_t fileNumber, const char** name) {
  FileInfo3 info{};
  if (VXGetFileInfo(Context(lk), fileNumber, 1, &info) != kNoErr) return nullptr;
  const uint8_t* counted = info.file.name;
  size_t n = counted[0];
  auto lower = [](uint8_t c) { return static_cast<char>(c >= 'A' && c <= 'Z' ? c + 32 : c); };
  if (n <= 4 || counted[n - 3] != '.' || lower(counted[n - 2]) != 'l' ||
      lower(counted[n - 1]) != 'c' || lower(counted[n]) != 'f')
    return nullptr;
  VXErr result = kNoErr;
  std::string cause;
  Handle text = ReadWholeFile(lk, info.file, &result, 1, &cause);
  if (text == nullptr) {
    ReportCountedError(lk, kMsgCantReadExportFile, {info.file.name}, cause);
    // An empty file reads as no data with result 0; an abort with code 0
    // would look like no abort at all.
    ReportError(lk, kMsgLinkFailed, result != kNoErr ? int32_t{result} : int32_t{kAbortDescribed});
  }
  if (name != nullptr) {
    char text8[256];
    CountedToText(counted, text8);
    *name = ArenaString(lk, text8);
  }
  return text;
}

namespace {

// The whole file when it is a plain ELF file of at least its magic's length
// that opens and reads without trouble; else null, and the sequential read
// will find out what is wrong with it. Runs on a helper thread.
Handle ReadElfFileAhead(const FileSpec& spec) {
  OpenedFile file;
  int32_t length = 0;
  uint8_t head[8];
  std::string cause;
  if (OpenAndMeasure(spec, file, &length, &cause) != kNoErr ||
      length < static_cast<int32_t>(sizeof head))
    return nullptr;
  // A small file is read in one call. A larger one's head is read first, so
  // that an archive or any other file the sequential read takes is not
  // read here in vain.
  constexpr int32_t kWholeUpTo = 64 * 1024;
  Handle h = nullptr;
  if (length <= kWholeUpTo) {
    h = NewBufferHandle(length);
    if (h == nullptr) return nullptr;
    if (file.ReadExactly(*h, length) == kNoErr && IsElfMagic(*h)) return h;
    svc::DisposeHandle(h);
    return nullptr;
  }
  if (file.ReadExactly(head, sizeof head) != kNoErr || !IsElfMagic(head)) return nullptr;
  h = NewBufferHandle(length);
  if (h == nullptr) return nullptr;
  std::memcpy(*h, head, sizeof head);
  if (file.ReadExactly(*h + sizeof head, length - static_cast<int32_t>(sizeof head)) != kNoErr) {
    svc::DisposeHandle(h);
    return nullptr;
  }
  return h;
}

// Files each helper thread should have at least, so that a small project
// starts none. Opening, reading into fresh memory and closing contend in
// the kernel and the host: measured on links of 2,000 and 4,000 objects,
// more than four helpers read no faster than four.
constexpr size_t kFilesPerHelper = 16;
constexpr unsigned kMaxHelpers = 4;

}  // namespace

InputPrefetch::~InputPrefetch() {
  for (Handle h : handles_)
    if (h != nullptr) svc::DisposeHandle(h);
}

// Ends a helper's work on one file, however it ends: the file is ready,
// and a failure stops the loading's wait for files no helper will read.
struct InputPrefetch::Finish {
  InputPrefetch& prefetch;
  size_t file;
  int unwinding = std::uncaught_exceptions();
  ~Finish() {
    if (std::uncaught_exceptions() > unwinding)
      prefetch.stopped_.store(true, std::memory_order_release);
    prefetch.ready_[file].store(1, std::memory_order_release);
    prefetch.progress_.fetch_add(1, std::memory_order_release);
    prefetch.progress_.notify_all();
  }
};

// The helpers' host calls take no numbers in a test's fault plan; the
// request's thread loads the files in their order, as when each is read in
// turn (and reads objects between them: ReadEarly, inputs.cpp).
void InputPrefetch::ReadAhead(Linker& lk, const std::vector<FileInfo3>& details,
                              const std::function<void(int32_t, Handle)>& prepare,
                              const std::function<void(bool)>& load) {
  // A number of threads the link settings fix is taken as it is (one: the
  // request's own thread alone, so none read ahead).
  const unsigned wanted = lk.settings.workerThreads;
  const size_t files = details.size();
  // The files are named by their numbers: a copy of each one's name and
  // folder would be a quarter of a kilobyte of fresh memory a file.
  std::vector<int32_t> numbers;
  if (wanted != 1 && (wanted != 0 || files >= kFilesPerHelper)) {
    numbers.reserve(files);
    for (size_t n = 0; n < files; ++n)
      if (details[n].hasObjectData != 0) numbers.push_back(static_cast<int32_t>(n));
  }
  const unsigned cores = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxHelpers);
  const size_t helpers = wanted != 0 ? std::min<size_t>(wanted, numbers.size())
                                     : std::min<size_t>(cores, numbers.size() / kFilesPerHelper);
  if (helpers == 0) {
    if (load) load(false);
    return;
  }
  handles_.assign(files, nullptr);
  ready_ = std::make_unique<std::atomic<uint8_t>[]>(files);
  for (size_t n = 0; n < files; ++n)
    if (details[n].hasObjectData == 0) ready_[n].store(1, std::memory_order_relaxed);
  std::function<void(unsigned)> meanwhile;
  if (load)
    meanwhile = [&](unsigned helping) {
      // No helper could be started: every file is left to the loading.
      if (helping == 0) {
        for (size_t n = 0; n < files; ++n) ready_[n].store(1, std::memory_order_relaxed);
        handles_.clear();
      }
      load(helping != 0);
    };
  // A helper that fails (its memory ran out, say) does not leave the file
  // quietly unread: the failure comes back here, on the request's thread,
  // and ends the link as that failure ends it anywhere else.
  try {
    ForEachItemOnHelpers(
        lk.workers, static_cast<unsigned>(helpers), numbers.size(),
        [&](size_t i) {
          const auto n = static_cast<size_t>(numbers[i]);
          Finish finish{*this, n};
          Handle h = ReadElfFileAhead(details[n].file);
          handles_[n] = h;
          if (h != nullptr && prepare) prepare(numbers[i], h);
        },
        meanwhile);
  } catch (const std::bad_alloc&) {
    ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
  }
}

bool InputPrefetch::Ready(int32_t fileNumber) {
  if (ready_ == nullptr || fileNumber < 0 || static_cast<size_t>(fileNumber) >= handles_.size())
    return true;
  std::atomic<uint8_t>& ready = ready_[static_cast<size_t>(fileNumber)];
  for (;;) {
    const uint32_t seen = progress_.load(std::memory_order_acquire);
    if (ready.load(std::memory_order_acquire) != 0) return true;
    if (stopped_.load(std::memory_order_acquire)) return false;
    progress_.wait(seen, std::memory_order_acquire);
  }
}

Handle* InputPrefetch::Slot(int32_t fileNumber) {
  if (fileNumber < 0 || static_cast<size_t>(fileNumber) >= handles_.size()) return nullptr;
  return &handles_[static_cast<size_t>(fileNumber)];
}

VXErr PrepareOutputFile(int16_t volume, int32_t directory, const uint8_t* name, uint32_t creator,
                        uint32_t fileType) {
  int16_t ref = 0;
  VXErr e = svc::OpenFileIn(volume, directory, name, svc::kPermReadWrite, &ref);
  if (e == kFileNotFound) {
    svc::DeleteFileIn(volume, directory, name);
    return svc::CreateFileIn(volume, directory, name, creator, fileType);
  }
  if (e != kNoErr) return e;
  e = svc::SetFileLength(ref, 0);
  VXErr closed = svc::CloseFile(ref);
  if (e != kNoErr) return e;
  if (closed != kNoErr) return closed;

  if (svc::OpenResourcePart(volume, directory, name, svc::kPermReadWrite, &ref) == kNoErr) {
    e = svc::SetFileLength(ref, 0);
    svc::CloseFile(ref);
    if (e != kNoErr) return e;
  }

  CatalogInfoBlock block{volume, directory, name, 0, 0, 0, 0};
  if (VXErr c = svc::GetCatalogInfo(&block); c != kNoErr) return c;
  if (block.fileCreator != creator || block.fileType != fileType) {
    block.fileCreator = creator;
    block.fileType = fileType;
    if (VXErr c = svc::SetCatalogInfo(&block); c != kNoErr) return c;
  }
  return kNoErr;
}

VXErr CreateAndOpenFile(const FileSpec& spec, int16_t* ref, uint32_t creator, uint32_t fileType) {
  svc::DeleteFileSpec(&spec);
  VXErr e = svc::CreateFileIn(spec.volume, spec.parentDir, spec.name, creator, fileType);
  if (e != kNoErr) return e;
  return svc::OpenFileSpec(&spec, svc::kPermReadWrite, ref);
}

VXErr WriteBytes(int16_t ref, const void* bytes, int32_t count) {
  return svc::WriteFileData(ref, &count, bytes);
}

VXErr GetFilePosition(int16_t ref, int32_t* position) {
  return svc::GetFilePosition(ref, position);
}

VXErr SetFilePosition(int16_t ref, int32_t position) {
  return svc::SetFilePosition(ref, svc::kFromStart, position);
}

void CloseFileRef(int16_t ref) { svc::CloseFile(ref); }

}  // namespace vx::linker
