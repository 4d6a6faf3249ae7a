// Byte order of the linker: the host keeps ELF data little-endian while it
// works; a big-endian target needs every multi-byte field reversed on the way
// in and out. Records may sit at any address inside a loaded image, so every
// field is reached through memcpy rather than through a typed pointer.
#include "byte_order.h"

#include <cstring>

#include "messages.h"
#include "vx/target/byte_order.h"

namespace vx::linker {
namespace {

uint32_t Load32(const void* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

uint16_t Load16(const void* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

// Unconditional field reversal at a byte offset of a record.
void Flip32(void* record, size_t offset) {
  auto* p = static_cast<uint8_t*>(record) + offset;
  uint32_t v = vx::target::Swap32(Load32(p));
  std::memcpy(p, &v, 4);
}

void Flip16(void* record, size_t offset) {
  auto* p = static_cast<uint8_t*>(record) + offset;
  uint16_t v = vx::target::Swap16(Load16(p));
  std::memcpy(p, &v, 2);
}

// One ".line" entry: u32 line, u16 column, u32 address delta.
constexpr uint32_t kLineEntrySize = 10;
constexpr uint32_t kLineBlockHead = 8;

}  // namespace

uint32_t SwapLongInPlace(const Linker& lk, void* p) {
  if (lk.settings.littleEndian) return Load32(p);
  Flip32(p, 0);
  return Load32(p);
}

uint16_t SwapShortInPlace(const Linker& lk, void* p) {
  if (lk.settings.littleEndian) return Load16(p);
  Flip16(p, 0);
  return Load16(p);
}

void SwapBytesInPlace(const Linker& lk, void* p, uint32_t count) {
  if (lk.settings.littleEndian || count < 2) return;
  auto* b = static_cast<uint8_t*>(p);
  for (uint32_t i = 0, j = count - 1; i < j; ++i, --j) {
    uint8_t t = b[i];
    b[i] = b[j];
    b[j] = t;
  }
}

uint32_t SwapLong(const Linker& lk, uint32_t v) {
  return lk.settings.littleEndian ? v : vx::target::Swap32(v);
}

uint16_t SwapShort(const Linker& lk, uint16_t v) {
  return lk.settings.littleEndian ? v : vx::target::Swap16(v);
}

void SwapElfHeader(Elf32Ehdr* h) {
  Flip16(h, offsetof(Elf32Ehdr, e_type));
  Flip16(h, offsetof(Elf32Ehdr, e_machine));
  Flip32(h, offsetof(Elf32Ehdr, e_version));
  Flip32(h, offsetof(Elf32Ehdr, e_entry));
  Flip32(h, offsetof(Elf32Ehdr, e_phoff));
  Flip32(h, offsetof(Elf32Ehdr, e_shoff));
  Flip32(h, offsetof(Elf32Ehdr, e_flags));
  Flip16(h, offsetof(Elf32Ehdr, e_ehsize));
  Flip16(h, offsetof(Elf32Ehdr, e_phentsize));
  Flip16(h, offsetof(Elf32Ehdr, e_phnum));
  Flip16(h, offsetof(Elf32Ehdr, e_shentsize));
  Flip16(h, offsetof(Elf32Ehdr, e_shnum));
  Flip16(h, offsetof(Elf32Ehdr, e_shstrndx));
}

void SwapSectionHeader(Elf32Shdr* h) { SwapLongArray(h, sizeof(Elf32Shdr)); }

void SwapProgramHeader(Elf32Phdr* h) { SwapLongArray(h, sizeof(Elf32Phdr)); }

void SwapSymbol(Elf32Sym* s) {
  Flip32(s, offsetof(Elf32Sym, st_name));
  Flip32(s, offsetof(Elf32Sym, st_value));
  Flip32(s, offsetof(Elf32Sym, st_size));
  Flip16(s, offsetof(Elf32Sym, st_shndx));
}

void SwapRela(Elf32Rela* r) { SwapLongArray(r, sizeof(Elf32Rela)); }

void SwapRel(Elf32Rel* r) { SwapLongArray(r, sizeof(Elf32Rel)); }

void SwapSegInfoEntry(SegInfoEntry* e) {
  Flip16(e, offsetof(SegInfoEntry, kind));
  Flip16(e, offsetof(SegInfoEntry, flags));
  Flip32(e, offsetof(SegInfoEntry, address));
  Flip32(e, offsetof(SegInfoEntry, size));
}

void SwapTracebackEntry(void* entry) {
  Flip16(entry, 2);
  Flip32(entry, 4);
  Flip32(entry, 8);
}

void SwapShortTracebackEntry(void* entry) {
  Flip16(entry, 2);
  Flip32(entry, 4);
}

void SwapTracebackEntryEx(void* entry) {
  Flip32(entry, 4);
  Flip32(entry, 8);
  Flip32(entry, 12);
  Flip32(entry, 16);
}

void SwapLongArray(void* p, uint32_t lengthInBytes) {
  for (uint32_t off = 0; off + 4 <= lengthInBytes; off += 4) Flip32(p, off);
}

bool SwapDwarfLineTable(Linker& lk, void* contents, uint32_t length, bool toTarget) {
  auto* base = static_cast<uint8_t*>(contents);
  uint32_t offset = 0;
  while (offset < length) {
    uint32_t left = length - offset;
    uint8_t* block = base + offset;
    // A block must at least hold its head, or its length cannot be read.
    if (left < kLineBlockHead) {
      ReportCountedError(lk, kMsgInvalidObjectCode);
      return false;
    }
    // The length that bounds the walk is the one in host order: before the
    // conversion when turning host data into target data, after it otherwise.
    uint32_t blockLength = toTarget ? Load32(block) : vx::target::Swap32(Load32(block));
    // A length of 0 would never advance; one below the head or past the data
    // would read outside the section. Such contents are refused untouched
    // from this block on, so the caller sees what it handed in.
    if (blockLength < kLineBlockHead || blockLength > left) {
      ReportCountedError(lk, kMsgInvalidObjectCode);
      return false;
    }
    Flip32(block, 0);
    Flip32(block, 4);
    for (uint32_t e = kLineBlockHead; e + kLineEntrySize <= blockLength; e += kLineEntrySize) {
      Flip32(block, e);
      Flip16(block, e + 4);
      Flip32(block, e + 6);
    }
    offset += blockLength;
  }
  return true;
}

void ReportObjectHeaderError(Linker& lk, int kind, const char* fileName) {
  const char* name = fileName != nullptr ? fileName : "";
  switch (kind) {
    case 1:
      // The file's own name fills the name places; the member places stay
      // empty as for any plain file.
      ReportCountedError(lk, kMsgWrongMachine, {name, "", "", "", "PowerPC"});
      break;
    case 2:
      ReportCountedError(lk, kMsgBadObjectVersion);
      break;
    case 3:
      ReportCountedError(lk, kMsgWrongEncoding,
                         {name, lk.settings.littleEndian ? "big" : "little"});
      break;
    default:
      return;
  }
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void DumpErrorCallback(Linker& lk, const char* file, int line) {
  ReportCountedError(lk, kMsgInternalDisassemblerError,
                     {file != nullptr ? file : "", static_cast<int32_t>(line)});
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

}  // namespace vx::linker
