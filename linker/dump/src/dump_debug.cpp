// The DWARF 1 line table of ".line" and the relocations the dump applies
// to debug sections before listing them.
#include "byte_order.h"
#include "dump_internal.h"

namespace vx::linker::dump {

void DumpLineSection(Dump& d, Image& im, Section& s) {
  Emit(d, kLineSize, "\r\n==> %s\r\n", s.name);
  if (!s.HasBytes()) return;
  uint32_t size = s.Size();
  uint32_t o = 0;
  while (o < size) {
    uint8_t* block = s.bytes + o;
    uint32_t left = size - o;
    // A block must hold its head, and its length must move the walk on
    // without leaving the section; otherwise the listing ends here.
    if (left < 8) BadImage(d, "The .line block at offset %u is cut short.", o);
    uint32_t length = Load<uint32_t>(block);
    bool convert = im.swap && !s.converted;
    if (convert) length = vx::target::Swap32(length);
    if (length < 8 || length > left) BadImage(d, "The .line block at offset %u has a bad length.", o);
    if (convert) SwapDwarfLineTable(d.lk, block, length, false);
    Emit(d, kLineSize, "          length           address\r\n");
    Emit(d, kLineSize, "%08x  %08x         %08x\r\n", o, length, Load<uint32_t>(block + 4));
    Emit(d, kLineSize, "          source  offset   char offset   code offset\r\n");
    for (uint32_t e = 8; e + 10 <= length; e += 10)
      Emit(d, kLineSize, "%08x  %08x         %ld            %08x\r\n", o + e,
           Load<uint32_t>(block + e), static_cast<long>(Load<int16_t>(block + e + 4)),
           Load<uint32_t>(block + e + 6));
    o += length;
  }
  s.converted = true;
}

void ApplyDebugRelocations(Dump& d, Image& im, const Section& s, bool storeInFileOrder) {
  const Section* rel = s.linked;
  if (rel == nullptr || !rel->HasBytes() || !s.HasBytes()) return;
  bool rela = rel->header.sh_type == kShtRela;
  if (!rela && rel->header.sh_type != kShtRel) return;
  uint32_t entrySize = rela ? sizeof(Elf32Rela) : sizeof(Elf32Rel);
  for (uint32_t o = 0; o + entrySize <= rel->Size(); o += entrySize) {
    const uint8_t* r = rel->bytes + o;
    uint32_t offset = Load<uint32_t>(r), info = Load<uint32_t>(r + 4);
    uint32_t type = info & 0xFF;
    if (type != 1 && type != 24) continue;
    if (uint64_t{offset} + 4 > s.Size())
      BadImage(d, "A relocation of a debug section lies outside it (offset %u).", offset);
    Elf32Sym sym;
    if (!ReadSymbol(im, im.symtab, info >> 8, &sym))
      BadImage(d, "A relocation of a debug section names no symbol (%u).", info >> 8);
    uint8_t* at = s.bytes + offset;
    // A REL entry keeps its addend in the place it relocates.
    uint32_t addend = rela ? Load<uint32_t>(r + 8) : Load<uint32_t>(at);
    if (!rela && im.swap) addend = vx::target::Swap32(addend);
    uint32_t value = sym.st_value + addend;
    if (storeInFileOrder) value = vx::target::Swap32(value);
    Store(at, value);
  }
}

}  // namespace vx::linker::dump
