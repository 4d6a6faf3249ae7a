// The ELF dump's own records: one image being dumped, its sections and its
// symbols sorted by value, and the line output every listing uses. The
// image is the caller's private copy of the file; for a big-endian target
// each structure is turned into host order in place the first time the dump
// touches it and is never turned back.
//
// Nothing in an image is trusted: every offset, size, count, index and
// string offset is checked before it is used, and every record is read
// through memcpy, since the file decides where records lie.
#pragma once

#include <algorithm>
#include <cstdarg>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "byte_order.h"
#include "dump_output.h"
#include "linker.h"
#include "vx/target/byte_order.h"

namespace vx::linker::dump {

struct Section {
  uint32_t index = 0;
  const char* name = "";     // NUL-terminated within the section-name table
  Elf32Shdr header{};        // in host order
  uint8_t* headerAt = nullptr;
  uint8_t* bytes = nullptr;  // null when the file holds no bytes for it
  Section* linked = nullptr;
  bool done = false;
  bool headerConverted = false;
  bool converted = false;    // its contents are in host order
  bool HasBytes() const { return bytes != nullptr; }
  uint32_t Size() const { return header.sh_size; }
};

struct SymbolOrderEntry {
  uint32_t value;
  uint32_t size;
  uint32_t number;
};

struct Image {
  uint8_t* base = nullptr;
  uint32_t size = 0;
  bool swap = false;  // structures arrive big-endian and are converted
  Elf32Ehdr header{};
  Section* sections = nullptr;  // e_shnum of them, by index
  uint32_t sectionCount = 0;
  Section* shstrtab = nullptr;
  Section* symtab = nullptr;
  Section* dynsym = nullptr;
  Section* symtabIndices = nullptr;  // the section indices of ".symtab" past 0xFF00
  uint32_t firstGlobal = 0;
  uint32_t symbolCount = 0;  // of ".symtab"
  SymbolOrderEntry* order = nullptr;
  uint32_t orderCount = 0;
  // The places in `order` of each section's symbols (by st_shndx), those
  // of section k from sectionSymbolsFrom[k] up to sectionSymbolsFrom[k + 1],
  // made once when a listing first asks: a listing walks its own section's
  // symbols, not every symbol of the file.
  std::vector<uint32_t> sectionSymbols;
  std::vector<uint32_t> sectionSymbolsFrom;

  Section* At(uint32_t index) { return index < sectionCount ? &sections[index] : nullptr; }
  Section* Named(const char* name) {
    for (uint32_t i = 0; i < sectionCount; ++i)
      if (std::strcmp(sections[i].name, name) == 0) return &sections[i];
    return nullptr;
  }
};

template <class T>
T Load(const void* p) {
  T v;
  std::memcpy(&v, p, sizeof v);
  return v;
}

template <class T>
void Store(void* p, const T& v) {
  std::memcpy(p, &v, sizeof v);
}

// The NUL-terminated text at `offset` of a string table, or BadImage.
const char* StringAt(Dump& d, const Section* table, uint32_t offset, const char* what);

// A line put together piece by piece instead of through a format call:
// the code, relocation, symbol and string listings write one for every
// word, entry and name. The pieces give the texts of "%s", "%-Ns",
// "%.8lX" / "%08x", "%x" / "%Nx" / "%0Nx" and "%Ni" / "% Ni". A line that does not fit its `Size`-byte buffer (one that names a
// symbol of thousands of characters) goes on in a string of its own.
template <size_t Size>
class LineText {
 public:
  void Text(const char* text) { Put(text, std::strlen(text)); }
  // Left-justified in `width` columns.
  void Padded(const char* text, size_t width) {
    size_t length = std::strlen(text);
    Put(text, length);
    if (length < width) Blanks(width - length);
  }
  void Blanks(size_t count) {
    static constexpr char kBlanks[] = "                                ";
    for (size_t k; count > 0; count -= k) {
      k = std::min(count, sizeof kBlanks - 1);
      Put(kBlanks, k);
    }
  }
  void Hex8(uint32_t value, bool upper = true) {
    const char* digits = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    char text[8];
    for (int i = 7; i >= 0; --i, value >>= 4) text[i] = digits[value & 15];
    Put(text, sizeof text);
  }
  // Lower-case hexadecimal digits, right-justified in `width` columns
  // filled with `fill` ("%x", "%2x", "%04x").
  void Hex(uint32_t value, size_t width = 0, char fill = ' ') {
    char text[8];
    size_t n = sizeof text;
    do {
      text[--n] = "0123456789abcdef"[value & 15];
      value >>= 4;
    } while (value != 0);
    for (size_t length = sizeof text - n; length < width; ++length) Put(&fill, 1);
    Put(text + n, sizeof text - n);
  }
  // Right-justified in `width` columns; `spaceSign` puts a blank where a
  // minus would stand.
  void Decimal(int64_t value, size_t width = 0, bool spaceSign = false) {
    char text[24];
    size_t n = sizeof text;
    uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    do {
      text[--n] = static_cast<char>('0' + magnitude % 10);
      magnitude /= 10;
    } while (magnitude != 0);
    if (value < 0) text[--n] = '-';
    else if (spaceSign) text[--n] = ' ';
    if (sizeof text - n < width) Blanks(width - (sizeof text - n));
    Put(text + n, sizeof text - n);
  }
  void CutTrailingBlanks() {
    while (n_ > 0 && line_[n_ - 1] == ' ') --n_;
    while (!long_.empty() && long_.back() == ' ') long_.pop_back();
  }
  void AppendTo(Dump& d);

 private:
  void Put(const char* text, size_t length) {
    if (!long_.empty() || length >= sizeof line_ - n_) {
      if (long_.empty()) long_.assign(line_, n_);
      long_.append(text, length);
      return;
    }
    std::memcpy(line_ + n_, text, length);
    n_ += length;
  }

  char line_[Size];
  size_t n_ = 0;
  std::string long_;  // the whole line once it outgrows `line_`
};

template <size_t Size>
void LineText<Size>::AppendTo(Dump& d) {
  if (!long_.empty())
    AppendDumpText(d, long_.data(), long_.size(), Size);
  else
    AppendDumpText(d, line_, n_, Size);
}

// The walk's steps (dump_driver.cpp), the structure listings
// (dump_structure.cpp), the contents listings (dump_contents.cpp), the
// exception tables (dump_exceptions.cpp), the special sections
// (dump_special.cpp) and ".line" and the debug relocations (dump_debug.cpp).
// One image; messages name the current file or member (Dump::currentName).
void DumpElfImage(Dump& d, uint8_t* bytes, uint32_t size);
void DumpSectionBytes(Dump& d, const Section& s);
void DumpStringTable(Dump& d, const char* title, const uint8_t* bytes, uint32_t size);
void SetDisassemblerOptions(Dump& d);

void DumpElfHeader(Dump& d, Image& im);
void DumpProgramHeaders(Dump& d, Image& im);
void DumpSectionHeader(Dump& d, const Section& s);
const char* SectionIndexName(Image& im, uint32_t index);
// The symbol table's number-th entry (in host order), or null when the
// number lies past the table or past ".symtab".
bool ReadSymbol(Image& im, const Section* table, uint32_t number, Elf32Sym* out);
// What SymbolSectionIndex gives for a symbol that lies in no section (an
// absolute or common one: kReservedSectionIndex | st_shndx), so that no
// reserved value is taken for the index of a real section in an object of
// 0xFF00 sections or more.
constexpr uint32_t kReservedSectionIndex = 0xFFFF0000u;
// The section index of symbol `number` of `table`: its st_shndx, or for
// kShnXindex the index kept in the table of section indices; a reserved
// st_shndx as kReservedSectionIndex | st_shndx.
uint32_t SymbolSectionIndex(const Image& im, const Section* table, uint32_t number,
                            const Elf32Sym& sym);
// The places in im.order of the ".symtab" symbols that lie in section `index`.
std::span<const uint32_t> SymbolsOfSection(Image& im, uint32_t index);
const char* SymbolDisplayName(Dump& d, Image& im, const Section* table, uint32_t number);
// The name of a ".symtab" symbol from its string table.
const char* SymbolName(Dump& d, Image& im, const Elf32Sym& sym);
void ConvertSymbolTable(Image& im, Section& s);
void DumpSymbolTable(Dump& d, Image& im, Section& s);
void BuildSymbolOrder(Dump& d, Image& im);
void ConvertRelocations(Image& im, Section& s);
void DumpRelocations(Dump& d, Image& im, const Section& rel);
// Hints that ask the processor for a symbol's entry, or for its entry's
// name, ahead of their use: walks of the relocations and of the labels
// read symbols in no order, each a miss of the cache, and the lines
// between are formatted while they come. A walk asks for an entry
// 2 x kPrefetchAhead steps ahead and for its name kPrefetchAhead steps
// ahead, when the entry has come. They read nothing they do not check.
inline constexpr uint32_t kPrefetchAhead = 16;
void PrefetchSymbol(const Section* table, uint32_t number);
void PrefetchSymbolName(const Section* table, uint32_t number);
// The same for the relocations a little past entry `next` of `rel` (of
// `count`).
void PrefetchRelocationSymbols(const Section& rel, uint32_t entrySize, uint32_t next, uint32_t count);

void DumpCodeSection(Dump& d, Image& im, Section& s);
void DumpDataSection(Dump& d, Image& im, const Section& s, bool hasBytes);

void ConvertExceptionTables(Image& im, Section& s);
void DumpExceptionTables(Dump& d, Image& im, const Section& s);

void DumpCommentSection(Dump& d, Image& im, Section& s);
void DumpNoteSection(Dump& d, Image& im, Section& s);
void DumpDynamicSection(Dump& d, Image& im, Section& s);
void DumpSegInfo(Dump& d, Section& s);
void DumpTracebackTables(Dump& d, Image& im, Section& s);

void DumpLineSection(Dump& d, Image& im, Section& s);
void ApplyDebugRelocations(Dump& d, Image& im, const Section& s, bool storeInFileOrder);

}  // namespace vx::linker::dump
