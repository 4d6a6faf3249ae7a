// The ELF32 records of a PowerPC EABI object, image or `ar` archive, as
// every piece of the tool chain reads and writes them: byte-exact, their
// sizes and field offsets checked at compile time. A record holds its
// fields in the host's order; the target's order is applied on the way in
// and out (byte_order.h).
#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

#include "byte_order.h"

namespace vx::target {

struct Elf32Ehdr {
  uint8_t e_ident[16];
  uint16_t e_type;
  uint16_t e_machine;
  uint32_t e_version;
  uint32_t e_entry;
  uint32_t e_phoff;
  uint32_t e_shoff;
  uint32_t e_flags;
  uint16_t e_ehsize;
  uint16_t e_phentsize;
  uint16_t e_phnum;
  uint16_t e_shentsize;
  uint16_t e_shnum;
  uint16_t e_shstrndx;
};
static_assert(sizeof(Elf32Ehdr) == 52 && offsetof(Elf32Ehdr, e_entry) == 24 &&
              offsetof(Elf32Ehdr, e_shstrndx) == 50);

struct Elf32Shdr {
  uint32_t sh_name;
  uint32_t sh_type;
  uint32_t sh_flags;
  uint32_t sh_addr;
  uint32_t sh_offset;
  uint32_t sh_size;
  uint32_t sh_link;
  uint32_t sh_info;
  uint32_t sh_addralign;
  uint32_t sh_entsize;
};
static_assert(sizeof(Elf32Shdr) == 40);

struct Elf32Phdr {
  uint32_t p_type;
  uint32_t p_offset;
  uint32_t p_vaddr;
  uint32_t p_paddr;
  uint32_t p_filesz;
  uint32_t p_memsz;
  uint32_t p_flags;
  uint32_t p_align;
};
static_assert(sizeof(Elf32Phdr) == 32);

struct Elf32Sym {
  uint32_t st_name;
  uint32_t st_value;
  uint32_t st_size;
  uint8_t st_info;
  uint8_t st_other;
  uint16_t st_shndx;
};
static_assert(sizeof(Elf32Sym) == 16 && offsetof(Elf32Sym, st_shndx) == 14);

struct Elf32Rel {
  uint32_t r_offset;
  uint32_t r_info;
};
static_assert(sizeof(Elf32Rel) == 8);

struct Elf32Rela {
  uint32_t r_offset;
  uint32_t r_info;
  int32_t r_addend;
};
static_assert(sizeof(Elf32Rela) == 12);

// An entry of ".PPC.EMB.seginfo".
struct SegInfoEntry {
  uint16_t kind;
  uint16_t flags;
  uint32_t address;
  uint32_t size;
};
static_assert(sizeof(SegInfoEntry) == 12);

// The 60-byte header of an `ar` member; ASCII fields padded with blanks.
struct ArHeader {
  char name[16];
  char date[12];
  char owner[6];
  char group[6];
  char mode[8];
  char size[10];
  char magic[2];  // "`\n"
};
static_assert(sizeof(ArHeader) == 60);

inline constexpr uint8_t kElfMagic[4] = {0x7F, 'E', 'L', 'F'};
inline constexpr char kArchiveMagic[8] = {'!', '<', 'a', 'r', 'c', 'h', '>', '\n'};

enum : uint16_t { kEtRel = 1, kEtExec = 2, kEtDyn = 3, kEmPowerPC = 20 };
// A program header's type: a segment loaded into memory.
enum : uint32_t { kPtLoad = 1 };
// Objects marked with machine 17 have always been taken beside PowerPC's own
// 20; projects that hold such objects keep working.
enum : uint16_t { kEmTakenAsPowerPC = 17 };
enum : uint8_t { kElfClass32 = 1, kElfClass64 = 2, kElfData2Lsb = 1, kElfData2Msb = 2 };
// The ABI byte of the identification (index 7): GNU's extensions, such as
// the GNU unique binding, are in use.
enum : uint8_t { kElfOsabiGnu = 3 };
// The version of e_ident and e_version.
enum : uint8_t { kEvCurrent = 1 };
// e_flags of an embedded-ABI object or image.
enum : uint32_t { kEfPpcEmb = 0x80000000 };

// Section types and flags. A force-active section is one the linker's
// dead-stripping keeps whether or not anything refers to it.
// The tool chain's own section type holds the traceback tables of code
// (".kvcats"); its sh_link names the code section they describe. Its own
// flag marks compressed code.
enum : uint32_t {
  kShtNull = 0,
  kShtProgbits = 1,
  kShtSymtab = 2,
  kShtStrtab = 3,
  kShtRela = 4,
  kShtDynamic = 6,
  kShtNote = 7,
  kShtNobits = 8,
  kShtRel = 9,
  kShtShlib = 10,  // reserved: no section of an object may have it
  kShtDynsym = 11,
  kShtInitArray = 14,
  kShtFiniArray = 15,
  kShtPreinitArray = 16,
  kShtGroup = 17,
  // GNU's object attributes (".gnu.attributes"): tags such as the
  // floating-point ABI a linker checks across objects.
  kShtGnuAttributes = 0x6FFFFFF5,
  kShtSymtabShndx = 18,  // the section indices of symbols marked kShnXindex
  // Packed relative relocations, which only a program or a shared object has.
  kShtRelr = 19,
  kShtTraceback = 0xCA2A82C2,
};
enum : uint32_t {
  kShfWrite = 1,
  kShfAlloc = 2,
  kShfExec = 4,
  // Its entries may be shared with equal ones elsewhere (of sh_entsize
  // bytes, or NUL-terminated strings): flags on what the bytes are, not on
  // how they are loaded.
  kShfMerge = 0x10,
  kShfStrings = 0x20,
  // sh_info names another section (a relocation section's target).
  kShfInfoLink = 0x40,
  // A member of a section group: a link's output has no groups, so no
  // output section carries it.
  kShfGroup = 0x200,
  // Each thread has its own copy of the section (".tdata", ".tbss").
  kShfTls = 0x400,
  // The ELF's own compressed section: a compression header and compressed
  // bytes (not kShfCompressed below, the tool chain's own flag).
  kShfElfCompressed = 0x800,
  kShfForceActive = 0x20000000,
  kShfCompressed = 0x40000000,
};

// The first word of a group section: a link keeps one copy of the group.
inline constexpr uint32_t kGrpComdat = 1;

// Special section indices, and a symbol's binding and type (st_info).
enum : uint16_t {
  kShnUndef = 0,
  kShnLoReserve = 0xFF00,
  kShnAbs = 0xFFF1,
  kShnCommon = 0xFFF2,
  kShnXindex = 0xFFFF,  // the real index is kept elsewhere
};
// GNU unique (10) is GCC's binding for an object of which a program has
// one copy however many files define it: a template's static data member,
// an inline function's static.
enum : uint8_t { kStbLocal = 0, kStbGlobal = 1, kStbWeak = 2, kStbGnuUnique = 10 };
enum : uint8_t { kSttNoType = 0, kSttObject = 1, kSttFunc = 2, kSttSection = 3, kSttFile = 4, kSttTls = 6 };
constexpr uint8_t SymbolInfo(uint8_t binding, uint8_t type) {
  return static_cast<uint8_t>(binding << 4 | (type & 0xF));
}
// A symbol's visibility, the low two bits of st_other: how far past its
// own output module a definition is seen.
enum : uint8_t { kStvDefault = 0, kStvInternal = 1, kStvHidden = 2, kStvProtected = 3 };

// The file header, a section header and a program header as they lie in an
// image of the given order, and back. The file header's numeric fields
// follow its identification bytes without a gap, so one list of them in
// order serves the reader and the writer alike.
template <typename Header, typename Field>
void ForEachEhdrField(Header& h, Field field) {
  field(h.e_type), field(h.e_machine), field(h.e_version), field(h.e_entry), field(h.e_phoff);
  field(h.e_shoff), field(h.e_flags), field(h.e_ehsize), field(h.e_phentsize), field(h.e_phnum);
  field(h.e_shentsize), field(h.e_shnum), field(h.e_shstrndx);
}

inline Elf32Ehdr ReadEhdr(const uint8_t* p, bool big) {
  Elf32Ehdr h{};
  for (size_t k = 0; k < sizeof h.e_ident; ++k) h.e_ident[k] = p[k];
  const uint8_t* at = p + sizeof h.e_ident;
  ForEachEhdrField(h, [&](auto& v) {
    v = static_cast<std::remove_reference_t<decltype(v)>>(sizeof v == 2 ? Read16(at, big) : Read32(at, big));
    at += sizeof v;
  });
  return h;
}

inline void WriteEhdr(uint8_t* p, const Elf32Ehdr& h, bool big) {
  for (size_t k = 0; k < sizeof h.e_ident; ++k) p[k] = h.e_ident[k];
  uint8_t* at = p + sizeof h.e_ident;
  ForEachEhdrField(h, [&](const auto& v) {
    WriteN(at, v, sizeof v, big);
    at += sizeof v;
  });
}

// Section and program headers are rows of words, read and written word by
// word in their field order.
template <typename Record>
Record ReadWordRecord(const uint8_t* p, bool big) {
  static_assert(sizeof(Record) % 4 == 0);
  std::array<uint32_t, sizeof(Record) / 4> words;
  for (size_t k = 0; k < words.size(); ++k) words[k] = Read32(p + 4 * k, big);
  return std::bit_cast<Record>(words);
}

template <typename Record>
void WriteWordRecord(uint8_t* p, const Record& record, bool big) {
  static_assert(sizeof(Record) % 4 == 0);
  auto words = std::bit_cast<std::array<uint32_t, sizeof(Record) / 4>>(record);
  for (size_t k = 0; k < words.size(); ++k) Write32(p + 4 * k, words[k], big);
}

inline Elf32Shdr ReadShdr(const uint8_t* p, bool big) { return ReadWordRecord<Elf32Shdr>(p, big); }
inline Elf32Phdr ReadPhdr(const uint8_t* p, bool big) { return ReadWordRecord<Elf32Phdr>(p, big); }
inline void WriteShdr(uint8_t* p, const Elf32Shdr& h, bool big) { WriteWordRecord(p, h, big); }
inline void WritePhdr(uint8_t* p, const Elf32Phdr& h, bool big) { WriteWordRecord(p, h, big); }

// What a reader must know of an image before it trusts its section table.
// The count of section headers: e_shnum, or, when that is 0 and the table
// has an entry 0 inside the image, that entry's sh_size, the format's
// escape for counts of 0xFF00 and more. `header` is in host order, the
// image in the order `big` gives.
inline uint64_t SectionHeaderCount(const Elf32Ehdr& header, const uint8_t* image, size_t size,
                                   bool big) {
  if (header.e_shnum != 0 || header.e_shoff == 0) return header.e_shnum;
  if (header.e_shoff > size || size - header.e_shoff < sizeof(Elf32Shdr)) return 0;
  return ReadShdr(image + header.e_shoff, big).sh_size;
}

// Whether a section header index is past what a 16-bit field may hold: a
// symbol's st_shndx then says kShnXindex and ".symtab_shndx" holds the
// index, in the entry of the symbol's own index.
constexpr bool NeedsExtendedIndex(uint32_t index) { return index >= kShnLoReserve; }

// The file header's count of sections and index of the section-name table
// as a writer puts them (SectionHeaderCount reads them back): a count of
// 0xFF00 or more is 0 there and goes into section 0's sh_size, an index
// past the reserved ones is kShnXindex there and goes into its sh_link.
struct HeaderCounts {
  uint16_t e_shnum;
  uint16_t e_shstrndx;
  uint32_t sh_size;  // of section 0
  uint32_t sh_link;  // of section 0
};
constexpr HeaderCounts HeaderCountsOf(uint32_t count, uint32_t namesIndex) {
  HeaderCounts c{static_cast<uint16_t>(count), static_cast<uint16_t>(namesIndex), 0, 0};
  if (count >= kShnLoReserve) {
    c.e_shnum = 0;
    c.sh_size = count;
  }
  if (NeedsExtendedIndex(namesIndex)) {
    c.e_shstrndx = kShnXindex;
    c.sh_link = namesIndex;
  }
  return c;
}

// Whether a section's bytes lie inside an image of `size` bytes; a zero-fill
// section has none there.
inline bool SectionInsideImage(const Elf32Shdr& section, size_t size) {
  return section.sh_type == kShtNobits ||
         (section.sh_offset <= size && section.sh_size <= size - section.sh_offset);
}

}  // namespace vx::target
