// The archive writer and the library request. Objects are read in library
// mode, which converts only their ELF and section headers to host order;
// the symbol index is collected from the symbol tables as they lie in the
// file, and each object's headers are turned back just before its bytes are
// written, so that every member is the object exactly as it was given.
#include "archive_writer.h"

#include <algorithm>
#include <cstddef>
#include <cstdio>
#include <cstring>
#include <vector>

#include "byte_order.h"
#include "files.h"
#include "inputs.h"
#include "link_driver.h"
#include "memory.h"
#include "messages.h"
#include "symbols.h"
#include "vx/plugin/obrinppc.h"
#include "vx/target/byte_order.h"

namespace vx::linker {

namespace {

constexpr uint32_t kHeaderSize = sizeof(ArHeader);
constexpr size_t kShortName = 15;  // longer names go to the long-name table

// Frees the long-name table however the request ends.
struct LongNameTable {
  GrowBuffer buffer{};
  ~LongNameTable() { GrowBufferFree(buffer); }
};

struct IndexEntry {
  const char* name;
  uint32_t length;  // of the name, without its NUL
  uint32_t offset;  // of the member's header, from the first object member
};

struct Member {
  const char* name;
  uint32_t longNameOffset;  // valid when the name is longer than kShortName
  ObjectFileEntry* object;
};

class ArchiveOutput {
 public:
  explicit ArchiveOutput(Linker& lk) : lk_(lk) {}

  void Put(const void* bytes, uint32_t count) {
    if (count == 0) return;
    PutOutputBytes(lk_, bytes, count);
    position_ += count;
  }
  // A member starts at an even offset; the pad byte is written only when a
  // member follows, so an archive may end on an odd offset.
  void PadToEven() {
    if ((position_ & 1) != 0) Put("\n", 1);
  }
  // "0" in date, owner and group, and `mode` (a member's "644", so that
  // whoever extracts it may read it), unless `blankOwnership` leaves them
  // blank, as GNU ar does in the long-name table's header; every field
  // padded with blanks.
  void Header(const char* name, uint64_t size, bool blankOwnership = false,
              const char* mode = "0") {
    ArHeader h;
    std::memset(&h, ' ', sizeof h);
    auto field = [](char* at, size_t width, const char* text) {
      std::memcpy(at, text, std::min(std::strlen(text), width));
    };
    field(h.name, sizeof h.name, name);
    if (!blankOwnership) {
      field(h.date, sizeof h.date, "0");
      field(h.owner, sizeof h.owner, "0");
      field(h.group, sizeof h.group, "0");
      field(h.mode, sizeof h.mode, mode);
    }
    char digits[24];
    std::snprintf(digits, sizeof digits, "%llu", static_cast<unsigned long long>(size));
    // The size field has ten digits; a member that does not fit cannot be
    // described, so it is refused rather than written with a cut size.
    if (std::strlen(digits) > sizeof h.size) {
      ReportCountedError(lk_, kMsgCantWriteLibrary, {lk_.settings.outputSpec.name});
      ReportError(lk_, kMsgLinkFailed, kAbortDescribed);
    }
    field(h.size, sizeof h.size, digits);
    h.magic[0] = '`';
    h.magic[1] = '\n';
    Put(&h, sizeof h);
  }
  void BigEndianWord(uint32_t v) {
    uint8_t b[4];
    vx::target::Write32(b, v, true);
    Put(b, 4);
  }
  uint64_t position() const { return position_; }

 private:
  Linker& lk_;
  uint64_t position_ = 0;
};

uint32_t TargetWord(Linker& lk, const uint8_t* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return SwapLong(lk, v);
}
uint16_t TargetHalf(Linker& lk, const uint8_t* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return SwapShort(lk, v);
}

const char* MemberNameOf(const ObjectFileEntry& o) {
  if (o.archiveMember != nullptr && o.memberName != nullptr) return o.memberName;
  return o.inputFile != nullptr && o.inputFile->name != nullptr ? o.inputFile->name : "";
}

// The object's global and weak definitions, as its own symbol table holds
// them (in target byte order: library mode leaves symbols unconverted).
void CollectIndexEntries(Linker& lk, ObjectFileEntry& o, uint32_t memberOffset,
                         std::vector<IndexEntry>& entries) {
  const char* who = MemberNameOf(o);
  if (o.symbolTable == nullptr || o.symbolTable->header == nullptr) ReportCorruptInput(lk, who);
  const Elf32Shdr& symtab = *o.symbolTable->header;
  // The names are in the table the symbol table links to; an object whose
  // link is not a string table falls back to the one its reader found.
  const InputSection* strings = o.stringTable;
  if (symtab.sh_link != 0 && symtab.sh_link < o.sectionCount &&
      o.sections[symtab.sh_link].header != nullptr &&
      o.sections[symtab.sh_link].header->sh_type == kShtStrtab)
    strings = &o.sections[symtab.sh_link];
  uint32_t stringSize =
      strings != nullptr && strings->contents != nullptr ? strings->header->sh_size : 0;
  const char* names = stringSize != 0 ? reinterpret_cast<const char*>(strings->contents) : nullptr;
  const uint8_t* table = o.symbolTable->contents;
  uint32_t count = symtab.sh_size / sizeof(Elf32Sym);
  for (uint32_t i = 1; i < count; ++i) {
    const uint8_t* s = table + i * sizeof(Elf32Sym);
    uint32_t name = TargetWord(lk, s + offsetof(Elf32Sym, st_name));
    uint8_t info = s[offsetof(Elf32Sym, st_info)];
    uint16_t shndx = TargetHalf(lk, s + offsetof(Elf32Sym, st_shndx));
    uint8_t bind = static_cast<uint8_t>(info >> 4);
    if (shndx == kShnUndef || !BindsAcrossFiles(bind)) continue;
    // The string table ends in a NUL (checked when it was read), so a name
    // that starts inside it ends inside it.
    if (names == nullptr || name >= stringSize) ReportCorruptInput(lk, who);
    const char* text = names + name;
    entries.push_back({text, static_cast<uint32_t>(std::strlen(text)), memberOffset});
  }
}

// The reader turned the ELF header and every section header to host order;
// the member must be written as it came.
void RestoreTargetOrder(Linker& lk, ObjectFileEntry& o) {
  if (!lk.SwapNeeded() || o.image == nullptr) return;
  auto& h = *reinterpret_cast<Elf32Ehdr*>(o.image);
  auto* sh = reinterpret_cast<Elf32Shdr*>(o.image + h.e_shoff);
  // Entry 0 keeps the count when the header's is the escape's 0.
  const uint32_t count = h.e_shnum != 0 ? h.e_shnum : sh[0].sh_size;
  for (uint32_t i = 0; i < count; ++i) SwapSectionHeader(&sh[i]);
  SwapElfHeader(&h);
}

[[noreturn]] void LibraryOutOfMemory(Linker& lk) {
  ReportError(lk, kMsgCantWriteLibrary, kAbortOutOfMemory, {lk.settings.outputSpec.name});
}

void PollBreak(Linker& lk) {
  if (UserBreakRequested(lk)) FatalAbort(lk);
}

void ReleaseInputs(Linker& lk) {
  for (InputFile* f = lk.run.inputFiles; f != nullptr; f = f->next) ReleaseInputData(lk, *f);
}

}  // namespace

void WriteArchive(Linker& lk) {
  ArchiveOutput out(lk);
  out.Put(kArchiveMagic, sizeof kArchiveMagic);

  LongNameTable longNames;
  if (GrowBufferInit(lk, longNames.buffer, 100) != 0)
    ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
  std::vector<Member> members;
  for (int32_t i = 0; i < lk.run.objectCount; ++i) {
    ObjectFileEntry& o = lk.run.objects[i];
    Member m{MemberNameOf(o), 0, &o};
    size_t length = std::strlen(m.name);
    if (length > kShortName) {
      m.longNameOffset = static_cast<uint32_t>(longNames.buffer.used);
      GrowBufferAppend(lk, longNames.buffer, m.name, static_cast<int32_t>(length));
      GrowBufferAppend(lk, longNames.buffer, "/\n", 2);
    }
    members.push_back(m);
  }

  // Offsets first relative to the first object member; the base is added
  // once the sizes of the index and the long-name table are known.
  std::vector<IndexEntry> entries;
  uint64_t offset = 0;
  for (Member& m : members) {
    if ((offset & 1) != 0) ++offset;
    if (offset > 0xFFFFFFFFu)
      ReportError(lk, kMsgCantWriteLibrary, kAbortDescribed, {lk.settings.outputSpec.name});
    CollectIndexEntries(lk, *m.object, static_cast<uint32_t>(offset), entries);
    offset += kHeaderSize + uint64_t{m.object->size};
    PollBreak(lk);
  }

  // The symbol index and the long-name table are padded to an even size
  // inside their bodies (a NUL after the names, a line end after the
  // table), and their size fields count the pad, as GNU ar writes them:
  // some readers take an odd size for a broken archive.
  const uint32_t names = static_cast<uint32_t>(longNames.buffer.used);
  const uint32_t tableSize = names + (names & 1);
  if (!entries.empty()) {
    // The size field counts the whole body, the entry count included; that
    // is what readers step over to find the next member.
    uint64_t indexSize = 4;
    for (const IndexEntry& e : entries) indexSize += 4 + uint64_t{e.length} + 1;
    const uint64_t indexPad = indexSize & 1;
    indexSize += indexPad;
    uint64_t base = sizeof kArchiveMagic + kHeaderSize + indexSize;
    if (tableSize != 0) base += kHeaderSize + tableSize;
    if (base + offset > 0xFFFFFFFFu)
      ReportError(lk, kMsgCantWriteLibrary, kAbortDescribed, {lk.settings.outputSpec.name});
    out.Header("/", indexSize);
    out.BigEndianWord(static_cast<uint32_t>(entries.size()));
    for (const IndexEntry& e : entries) out.BigEndianWord(static_cast<uint32_t>(base + e.offset));
    for (const IndexEntry& e : entries) out.Put(e.name, e.length + 1);
    if (indexPad != 0) out.Put("", 1);
  }
  if (tableSize != 0) {
    out.Header("//", tableSize, true);
    out.Put(*longNames.buffer.handle, names);
    if (tableSize != names) out.Put("\n", 1);
  }
  for (Member& m : members) {
    PollBreak(lk);
    out.PadToEven();
    char name[32];
    if (std::strlen(m.name) > kShortName)
      std::snprintf(name, sizeof name, "/%lu", static_cast<unsigned long>(m.longNameOffset));
    else
      std::snprintf(name, sizeof name, "%s/", m.name);
    out.Header(name, m.object->size, false, "644");
    RestoreTargetOrder(lk, *m.object);
    out.Put(m.object->image, m.object->size);
  }
  ReleaseInputs(lk);
}

int16_t LibraryRequest(Linker& lk) {
  try {
    RunOutOfMemoryAware(lk, [&] {
      if (InitArena(lk, &LibraryOutOfMemory) != 0) LibraryOutOfMemory(lk);
      lk.run.outOfMemoryHandler = &LibraryOutOfMemory;
      RefuseBadOutputName(lk);
      ShowStatus(lk, kMsgLinking, {lk.settings.outputSpec.name});
      OpenOutputFile(lk);
      LoadInputFiles(lk, true);
      ReadObjectFiles(lk, true);
      // A counted error that did not stop the reading still fails the
      // library: a request that reported an error never answers 0.
      if (lk.run.errorCount != 0) ReportError(lk, kMsgLinkFailed, kAbortDescribed);
      WriteArchive(lk);
      FlushOutputBuffer(lk);
    });
  } catch (const LinkAbort& abort) {
    ReportWarningsNotShown(lk);
    ReleaseInputs(lk);
    CloseOutputFile(lk);
    FreeLinkPools(lk);
    // Only a file this request made is deleted.
    if (lk.run.outputCreated) obrinppc::DeleteFileSpec(&lk.settings.outputSpec);
    ReportAbortCode(lk, abort.code);
    return static_cast<int16_t>(abort.code);
  }
  ReportWarningsNotShown(lk);
  ReleaseInputs(lk);
  CloseOutputFile(lk);
  FreeLinkPools(lk);
  return 0;
}

}  // namespace vx::linker
