// The listings of an image's structure: the ELF header (with the byte-order
// check that decides whether the image is converted), program and section
// headers, symbol tables and relocation sections, and the rule by which
// every listing names a symbol.
#include <algorithm>
#include <cstring>

#include "byte_order.h"
#include "dump_internal.h"
#include "memory.h"

namespace vx::linker::dump {
namespace {

const char* BindingName(uint32_t binding) {
  static const char* const kNames[] = {"LOC", "GLOB", "WEAK"};
  return binding < std::size(kNames) ? kNames[binding] : "<unknown>";
}

const char* TypeName(uint32_t type) {
  static const char* const kNames[] = {"NULL", "OBJ", "FUNC", "SECT", "FILE"};
  return type < std::size(kNames) ? kNames[type] : "<unknown>";
}

bool IsSymbolTable(const Section* s) {
  return s != nullptr && (s->header.sh_type == kShtSymtab || s->header.sh_type == kShtDynsym);
}

}  // namespace

const char* StringAt(Dump& d, const Section* table, uint32_t offset, const char* what) {
  if (table == nullptr || !table->HasBytes() || offset >= table->Size())
    BadImage(d, what, offset);
  const char* start = reinterpret_cast<const char*>(table->bytes) + offset;
  // A table that ends in a NUL ends every name in it, as tables do: the
  // search for a name's end is needed only in one that does not.
  if (table->bytes[table->Size() - 1] != 0 && std::memchr(start, 0, table->Size() - offset) == nullptr)
    BadImage(d, what, offset);
  return start;
}

void DumpElfHeader(Dump& d, Image& im) {
  if (im.size < sizeof(Elf32Ehdr)) BadImage(d, "The file is too short for an ELF header.");
  const uint8_t* id = im.base;
  uint8_t data = id[5];
  if (data != kElfData2Lsb && data != kElfData2Msb) DumpErrorCallback(d.lk, "DumpELF", __LINE__);
  bool fileBigEndian = data == kElfData2Msb;
  if (fileBigEndian == d.lk.settings.littleEndian) ReportObjectHeaderError(d.lk, 3, d.currentName);
  im.swap = !d.lk.settings.littleEndian;
  if (im.swap) SwapElfHeader(reinterpret_cast<Elf32Ehdr*>(im.base));
  im.header = Load<Elf32Ehdr>(im.base);
  const Elf32Ehdr& h = im.header;
  if (d.settings.showHeaders) {
    Emit(d, kLineSize, "Header idenfication: 0x%x, %c%c%c, %s %s v%i\r\n", id[0], id[1], id[2],
         id[3], id[4] == kElfClass32 ? "32 bit" : "Error 100", fileBigEndian ? "MSB" : "LSB",
         id[6]);
    Emit(d, kLineSize, "    type:    %8i, machine:   %8i\r\n", h.e_type, h.e_machine);
    Emit(d, kLineSize, "    version: %08x, entry:     %08x, phoff:  %08x\r\n", h.e_version,
         h.e_entry, h.e_phoff);
    Emit(d, kLineSize, "    shoff:   %08x, flags:     %08x, ehsize: %8i, phentsize:  %i\r\n",
         h.e_shoff, h.e_flags, h.e_ehsize, h.e_phentsize);
    Emit(d, kLineSize, "    phnum:   %8i, shentsize: %8i, shnum:  %8i, shstrndx:  %i\r\n",
         h.e_phnum, h.e_shentsize, h.e_shnum, h.e_shstrndx);
    Emit(d, kLineSize, "\r\n");
  }
  if (d.settings.showCode) SetDisassemblerOptions(d);
}

void DumpProgramHeaders(Dump& d, Image& im) {
  const Elf32Ehdr& h = im.header;
  if (h.e_phnum == 0) return;
  uint64_t end = uint64_t{h.e_phoff} + uint64_t{h.e_phnum} * sizeof(Elf32Phdr);
  if (end > im.size) BadImage(d, "The program header table lies outside the file.");
  if (h.e_phentsize != sizeof(Elf32Phdr))
    BadImage(d, "The program headers are %u bytes each, not 32.", h.e_phentsize);
  for (uint32_t i = 0; i < h.e_phnum; ++i) {
    uint8_t* at = im.base + h.e_phoff + i * sizeof(Elf32Phdr);
    if (im.swap) SwapProgramHeader(reinterpret_cast<Elf32Phdr*>(at));
    if (!d.settings.showHeaders) continue;
    Elf32Phdr p = Load<Elf32Phdr>(at);
    Emit(d, kLineSize, "\r\nProgram Header [%i]\r\n", static_cast<int>(i));
    Emit(d, kLineSize, "    p_type:   %08x, p_offset: %08x\r\n", p.p_type, p.p_offset);
    Emit(d, kLineSize, "    p_vaddr:  %08x, p_paddr:  %08x\r\n", p.p_vaddr, p.p_paddr);
    Emit(d, kLineSize, "    p_filesz: %08x, p_memsz:  %08x, p_flags: %08x, p_align: %08x\r\n",
         p.p_filesz, p.p_memsz, p.p_flags, p.p_align);
  }
}

void DumpSectionHeader(Dump& d, const Section& s) {
  const Elf32Shdr& h = s.header;
  Emit(d, kLineSize, "\r\n==> %s [%i]: Section Header\r\n", s.name, static_cast<int>(s.index));
  Emit(d, kLineSize, "    type:    %08x, flags:  %08x\r\n", h.sh_type, h.sh_flags);
  Emit(d, kLineSize, "    address: %08x, offset: %08x, size: %08x\r\n", h.sh_addr, h.sh_offset,
       h.sh_size);
  Emit(d, kLineSize, "    link:    %08x, info:   %08x, alignment: %i, entry size: %i\r\n",
       h.sh_link, h.sh_info, static_cast<int>(h.sh_addralign), static_cast<int>(h.sh_entsize));
  Emit(d, kLineSize, "\r\n");
}

const char* SectionIndexName(Image& im, uint32_t index) {
  if (index == 0) return "UND";
  if (index == (kReservedSectionIndex | kShnAbs)) return "ABS";
  if (index == (kReservedSectionIndex | kShnCommon)) return "COM";
  if (index < im.sectionCount) return im.sections[index].name;
  return "Unknown";
}

bool ReadSymbol(Image& im, const Section* table, uint32_t number, Elf32Sym* out) {
  // Past ".symtab" the name is an error, as it always was; past the table
  // itself (a ".dynsym" shorter than ".symtab") it is one too.
  if (number >= im.symbolCount || !IsSymbolTable(table) || !table->HasBytes() ||
      number >= table->Size() / sizeof(Elf32Sym))
    return false;
  *out = Load<Elf32Sym>(table->bytes + uint64_t{number} * sizeof(Elf32Sym));
  return true;
}

uint32_t SymbolSectionIndex(const Image& im, const Section* table, uint32_t number,
                            const Elf32Sym& sym) {
  if (sym.st_shndx != kShnXindex)
    return sym.st_shndx >= kShnLoReserve ? kReservedSectionIndex | sym.st_shndx : sym.st_shndx;
  const Section* indices = im.symtabIndices;
  if (table != im.symtab || indices == nullptr || !indices->HasBytes() ||
      number >= indices->Size() / 4)
    return kReservedSectionIndex | sym.st_shndx;
  return vx::target::Read32(indices->bytes + uint64_t{number} * 4, im.swap);
}

std::span<const uint32_t> SymbolsOfSection(Image& im, uint32_t index) {
  if (im.sectionSymbolsFrom.empty() && im.sectionCount != 0) {
    // Filed under the section each symbol lies in, read through the table
    // of extended indexes where it has one; an absolute, common or
    // undefined symbol is no label of any section. The places are counted
    // first and then put in one array, in the order's order.
    std::vector<uint32_t> homes(im.orderCount, 0);
    std::vector<uint32_t>& from = im.sectionSymbolsFrom;
    from.assign(size_t{im.sectionCount} + 1, 0);
    for (uint32_t i = 0; i < im.orderCount; ++i) {
      Elf32Sym sym;
      if (!ReadSymbol(im, im.symtab, im.order[i].number, &sym)) continue;
      const uint32_t home = SymbolSectionIndex(im, im.symtab, im.order[i].number, sym);
      if (home == 0 || home >= im.sectionCount) continue;
      homes[i] = home;
      ++from[home + 1];
    }
    for (uint32_t k = 1; k <= im.sectionCount; ++k) from[k] += from[k - 1];
    im.sectionSymbols.resize(from[im.sectionCount]);
    std::vector<uint32_t> next(from.begin(), from.end() - 1);
    for (uint32_t i = 0; i < im.orderCount; ++i)
      if (homes[i] != 0) im.sectionSymbols[next[homes[i]]++] = i;
  }
  if (index >= im.sectionCount) return {};
  return std::span<const uint32_t>(im.sectionSymbols).subspan(im.sectionSymbolsFrom[index],
                                                              im.sectionSymbolsFrom[index + 1] -
                                                                  im.sectionSymbolsFrom[index]);
}

const char* SymbolDisplayName(Dump& d, Image& im, const Section* table, uint32_t number) {
  Elf32Sym sym;
  if (!ReadSymbol(im, table, number, &sym)) return "***ERROR***";
  const char* name =
      StringAt(d, table->linked, sym.st_name, "A symbol name lies outside its table (offset %u).");
  if (name[0] == 0 && (sym.st_info & 15) == kSttSection)
    return SectionIndexName(im, SymbolSectionIndex(im, table, number, sym));
  return name;
}

const char* SymbolName(Dump& d, Image& im, const Elf32Sym& sym) {
  return StringAt(d, im.symtab != nullptr ? im.symtab->linked : nullptr, sym.st_name,
                  "A symbol name lies outside its table (offset %u).");
}

void ConvertSymbolTable(Image& im, Section& s) {
  if (!im.swap || s.converted || !s.HasBytes()) return;
  for (uint32_t o = 0; o + sizeof(Elf32Sym) <= s.Size(); o += sizeof(Elf32Sym))
    SwapSymbol(reinterpret_cast<Elf32Sym*>(s.bytes + o));
  s.converted = true;
}

void DumpSymbolTable(Dump& d, Image& im, Section& s) {
  ConvertSymbolTable(im, s);
  if (!d.settings.showTables) return;
  Emit(d, kTableLineSize, "\r\n==> %s\r\n", s.name);
  bool detail = d.settings.showDetail != 0;
  if (detail)
    Emit(d, kTableLineSize,
         "    entry  spndx   value     size   bind       type    other    shndx             name\r\n");
  else
    Emit(d, kTableLineSize,
         "    entry  spndx   value      size   bind   type  other    shndx         name\r\n");
  uint32_t count = s.HasBytes() ? s.Size() / sizeof(Elf32Sym) : 0;
  for (uint32_t i = 0; i < count; ++i) {
    Elf32Sym sym = Load<Elf32Sym>(s.bytes + uint64_t{i} * sizeof(Elf32Sym));
    uint32_t binding = sym.st_info >> 4, type = sym.st_info & 15;
    const char* name = SymbolDisplayName(d, im, &s, i);
    const char* home = SectionIndexName(im, SymbolSectionIndex(im, &s, i, sym));
    // "    [% 4i]  % 4i   %08x", then with detail
    // "  %4i   %-4s(0%x)   %-4s(0%x)   0%x    (%04x)%-10s  %-s\r\n", else
    // " % 6i   %-4s   %-4s     %2x    %-13s %-s\r\n".
    LineText<kTableLineSize> line;
    line.Text("    [");
    line.Decimal(static_cast<int>(i), 4, true);
    line.Text("]  ");
    line.Decimal(static_cast<int>(sym.st_name), 4, true);
    line.Text("   ");
    line.Hex(sym.st_value, 8, '0');
    if (detail) {
      line.Text("  ");
      line.Decimal(static_cast<int>(sym.st_size), 4);
      line.Text("   ");
      line.Padded(BindingName(binding), 4);
      line.Text("(0");
      line.Hex(binding);
      line.Text(")   ");
      line.Padded(TypeName(type), 4);
      line.Text("(0");
      line.Hex(type);
      line.Text(")   0");
      line.Hex(sym.st_other);
      line.Text("    (");
      line.Hex(sym.st_shndx, 4, '0');
      line.Text(")");
      line.Padded(home, 10);
      line.Text("  ");
    } else {
      line.Text(" ");
      line.Decimal(static_cast<int>(sym.st_size), 6, true);
      line.Text("   ");
      line.Padded(BindingName(binding), 4);
      line.Text("   ");
      line.Padded(TypeName(type), 4);
      line.Text("     ");
      line.Hex(sym.st_other, 2);
      line.Text("    ");
      line.Padded(home, 13);
      line.Text(" ");
    }
    line.Text(name);
    line.Text("\r\n");
    line.AppendTo(d);
  }
}

void BuildSymbolOrder(Dump& d, Image& im) {
  uint32_t n = im.symbolCount;
  im.orderCount = n;
  if (n == 0) return;
  im.order = static_cast<SymbolOrderEntry*>(ArenaAlloc(d.lk, n * sizeof(SymbolOrderEntry)));
  for (uint32_t i = 0; i < n; ++i) {
    Elf32Sym sym = Load<Elf32Sym>(im.symtab->bytes + uint64_t{i} * sizeof(Elf32Sym));
    im.order[i] = {sym.st_value, sym.st_size, i};
  }
  // The null symbol stays first; at one value, symbols without a size come
  // before those with one, and otherwise keep their table order. The
  // number makes the order total, so that no copy is needed to keep it.
  std::sort(im.order + 1, im.order + n, [](const SymbolOrderEntry& a, const SymbolOrderEntry& b) {
    if (a.value != b.value) return a.value < b.value;
    if ((a.size == 0) != (b.size == 0)) return a.size == 0;
    return a.number < b.number;
  });
}

void ConvertRelocations(Image& im, Section& s) {
  if (!im.swap || s.converted || !s.HasBytes()) return;
  // REL entries are 8 bytes and RELA entries 12, every field of them a
  // 32-bit word: the whole entries are turned word by word in one go, and
  // the bytes of a part entry at the end are left as they are.
  const uint32_t entry = s.header.sh_type == kShtRela ? sizeof(Elf32Rela) : sizeof(Elf32Rel);
  SwapLongArray(s.bytes, s.Size() / entry * entry);
  s.converted = true;
}

namespace {

// The entry of symbol `number` of `table` when it lies in the table, else
// null; for the hints below, which read nothing they do not check.
const uint8_t* SymbolEntry(const Section* table, uint32_t number) {
  if (table == nullptr || !table->HasBytes() || number >= table->Size() / sizeof(Elf32Sym)) return nullptr;
  return table->bytes + uint64_t{number} * sizeof(Elf32Sym);
}

}  // namespace

void PrefetchSymbol(const Section* table, uint32_t number) {
  if (const uint8_t* entry = SymbolEntry(table, number)) __builtin_prefetch(entry);
}

void PrefetchSymbolName(const Section* table, uint32_t number) {
  const uint8_t* entry = SymbolEntry(table, number);
  const Section* names = table != nullptr ? table->linked : nullptr;
  if (entry == nullptr || names == nullptr || !names->HasBytes()) return;
  const uint32_t name = Load<uint32_t>(entry);
  if (name < names->Size()) __builtin_prefetch(names->bytes + name);
}

void PrefetchRelocationSymbols(const Section& rel, uint32_t entrySize, uint32_t next, uint32_t count) {
  auto symbolOf = [&](uint32_t i) { return Load<uint32_t>(rel.bytes + uint64_t{i} * entrySize + 4) >> 8; };
  if (next + 2 * kPrefetchAhead < count) PrefetchSymbol(rel.linked, symbolOf(next + 2 * kPrefetchAhead));
  if (next + kPrefetchAhead < count) PrefetchSymbolName(rel.linked, symbolOf(next + kPrefetchAhead));
}

void DumpRelocations(Dump& d, Image& im, const Section& rel) {
  bool rela = rel.header.sh_type == kShtRela;
  Emit(d, kTableLineSize, "\r\n==> %s\r\n", rel.name);
  Emit(d, kTableLineSize, rela ? "    entry  offset   addend   type name(symbol id)\r\n"
                                : "    entry  offset   type name(symbol id)\r\n");
  if (!rel.HasBytes()) return;
  uint32_t entrySize = rela ? sizeof(Elf32Rela) : sizeof(Elf32Rel);
  uint32_t count = rel.Size() / entrySize;
  for (uint32_t i = 0; i < count; ++i) {
    PrefetchRelocationSymbols(rel, entrySize, i, count);
    const uint8_t* at = rel.bytes + uint64_t{i} * entrySize;
    uint32_t offset = Load<uint32_t>(at), info = Load<uint32_t>(at + 4);
    const char* name = SymbolDisplayName(d, im, rel.linked, info >> 8);
    // "    [% 4i] %08x %08x %4i %s(%i)\r\n", the addend only for RELA.
    LineText<kTableLineSize> line;
    line.Text("    [");
    line.Decimal(i, 4, true);
    line.Text("] ");
    line.Hex8(offset, false);
    line.Text(" ");
    if (rela) {
      line.Hex8(Load<uint32_t>(at + 8), false);
      line.Text(" ");
    }
    line.Decimal(info & 0xFF, 4);
    line.Text(" ");
    line.Text(name);
    line.Text("(");
    line.Decimal(info >> 8);
    line.Text(")\r\n");
    line.AppendTo(d);
  }
}

}  // namespace vx::linker::dump
