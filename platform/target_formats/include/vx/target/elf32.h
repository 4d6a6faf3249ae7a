// The ELF32 records of a PowerPC EABI object, image or `ar` archive, as
// every piece of the tool chain reads and writes them: byte-exact, their
// sizes and field offsets checked at compile time. A record holds its
// fields in the host's order; the target's order is applied on the way in
// and out (byte_order.h).
#pragma once

#include <cstddef>
#include <cstdint>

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

enum : uint16_t { kEtRel = 1, kEtExec = 2, kEmPowerPC = 20 };
enum : uint8_t { kElfClass32 = 1, kElfClass64 = 2, kElfData2Lsb = 1, kElfData2Msb = 2 };

}  // namespace vx::target
