// The relocation types' names and numbers, and the ELF records they travel
// in, held against GNU readelf: an object is put together from the shared
// records with one relocation of each listed type, and readelf must read
// it and name every relocation as the list does.
#include <gtest/gtest.h>

#include <cstring>
#include <sstream>
#include <string>
#include <vector>

#include "vx/target/elf32.h"
#include "vx/target/ppc_relocations.h"
#include "vx/testing/test_support.h"

namespace vx::linker {
namespace {

using vx::target::Elf32Ehdr;
using vx::target::Elf32Rela;
using vx::target::Elf32Shdr;
using vx::target::Elf32Sym;
using vx::target::kRelocationRows;
using vx::target::RelocationRow;

// Appends a record as the host holds it: the object is little-endian, as
// the host is.
template <class T>
uint32_t AppendRecord(std::string& out, const T& record) {
  auto at = static_cast<uint32_t>(out.size());
  out.append(reinterpret_cast<const char*>(&record), sizeof record);
  return at;
}

// A relocatable object whose ".text" carries one relocation of each type
// in the list, in order, against an undefined "target".
std::string ObjectWithEveryRelocation() {
  constexpr size_t kCount = std::size(kRelocationRows);
  const std::string shstr = std::string("\0.text\0.rela.text\0.symtab\0.strtab\0.shstrtab\0", 45);
  const std::string str("\0target\0", 8);
  std::string out(sizeof(Elf32Ehdr), '\0');
  const uint32_t text = static_cast<uint32_t>(out.size());
  out.append(4 * kCount, '\0');
  uint32_t rela = 0;
  for (size_t i = 0; i < kCount; ++i) {
    uint32_t at = AppendRecord(out, Elf32Rela{.r_offset = static_cast<uint32_t>(4 * i),
                                              .r_info = 1u << 8 | kRelocationRows[i].type});
    if (i == 0) rela = at;
  }
  const uint32_t symtab = AppendRecord(out, Elf32Sym{});
  AppendRecord(out, Elf32Sym{.st_name = 1, .st_info = 0x10});
  const uint32_t strtab = static_cast<uint32_t>(out.size());
  out += str;
  const uint32_t shstrtab = static_cast<uint32_t>(out.size());
  out += shstr;
  while (out.size() % 4) out += '\0';
  const uint32_t shoff = static_cast<uint32_t>(out.size());
  AppendRecord(out, Elf32Shdr{});
  AppendRecord(out, Elf32Shdr{.sh_name = 1,
                              .sh_type = 1,
                              .sh_flags = 6,
                              .sh_offset = text,
                              .sh_size = static_cast<uint32_t>(4 * kCount),
                              .sh_addralign = 4});
  AppendRecord(out, Elf32Shdr{.sh_name = 7,
                              .sh_type = 4,
                              .sh_offset = rela,
                              .sh_size = static_cast<uint32_t>(sizeof(Elf32Rela) * kCount),
                              .sh_link = 3,
                              .sh_info = 1,
                              .sh_addralign = 4,
                              .sh_entsize = sizeof(Elf32Rela)});
  AppendRecord(out, Elf32Shdr{.sh_name = 18,
                              .sh_type = 2,
                              .sh_offset = symtab,
                              .sh_size = 2 * sizeof(Elf32Sym),
                              .sh_link = 4,
                              .sh_info = 1,
                              .sh_addralign = 4,
                              .sh_entsize = sizeof(Elf32Sym)});
  AppendRecord(out, Elf32Shdr{.sh_name = 26,
                              .sh_type = 3,
                              .sh_offset = strtab,
                              .sh_size = static_cast<uint32_t>(str.size()),
                              .sh_addralign = 1});
  AppendRecord(out, Elf32Shdr{.sh_name = 34,
                              .sh_type = 3,
                              .sh_offset = shstrtab,
                              .sh_size = static_cast<uint32_t>(shstr.size()),
                              .sh_addralign = 1});
  Elf32Ehdr h{.e_type = vx::target::kEtRel,
              .e_machine = vx::target::kEmPowerPC,
              .e_version = 1,
              .e_shoff = shoff,
              .e_ehsize = sizeof(Elf32Ehdr),
              .e_shentsize = sizeof(Elf32Shdr),
              .e_shnum = 6,
              .e_shstrndx = 5};
  std::memcpy(h.e_ident, vx::target::kElfMagic, sizeof vx::target::kElfMagic);
  h.e_ident[4] = vx::target::kElfClass32;
  h.e_ident[5] = vx::target::kElfData2Lsb;
  h.e_ident[6] = 1;
  std::memcpy(out.data(), &h, sizeof h);
  return out;
}

TEST(RelocationNames, GnuReadelfNamesEveryListedTypeAsTheListDoes) {
  vx::testing::ScratchFolder scratch;
  scratch.Write("every.o", ObjectWithEveryRelocation());
  auto r = vx::testing::RunProgram(
      {"/usr/bin/powerpc-linux-gnu-readelf", "-rW", scratch / "every.o"}, scratch.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // Lines "offset info type value name + addend", in the order written.
  std::vector<std::string> names;
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string offset, info, type;
    if (fields >> offset >> info >> type && offset.size() == 8 && info.size() == 8)
      names.push_back(type);
  }
  ASSERT_EQ(names.size(), std::size(kRelocationRows)) << r.out;
  for (size_t i = 0; i < names.size(); ++i) {
    const RelocationRow& row = kRelocationRows[i];
    EXPECT_EQ(names[i], row.name) << "type " << int{row.type};
    EXPECT_EQ(vx::target::RelocationName(row.type), row.name);
  }
  EXPECT_TRUE(vx::target::RelocationName(200).empty());
}

TEST(RelocationNames, HalvesOfAnAddressRebuildIt) {
  struct Case {
    uint32_t address;
    uint16_t lo, hi, ha;
  };
  const Case cases[] = {
      {0x8000'3100, 0x3100, 0x8000, 0x8000},
      {0x8000'8000, 0x8000, 0x8000, 0x8001},  // a negative low half borrows from @ha
      {0xFFFF'8000, 0x8000, 0xFFFF, 0x0000},  // and @ha wraps
      {0x0000'7FFF, 0x7FFF, 0x0000, 0x0000},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(vx::target::Lo(c.address), c.lo) << std::hex << c.address;
    EXPECT_EQ(vx::target::Hi(c.address), c.hi) << std::hex << c.address;
    EXPECT_EQ(vx::target::Ha(c.address), c.ha) << std::hex << c.address;
    // lis r,x@ha; addi r,r,x@l gives the address back.
    EXPECT_EQ(static_cast<uint32_t>(c.ha << 16) + static_cast<uint32_t>(static_cast<int16_t>(c.lo)),
              c.address);
  }
}

}  // namespace
}  // namespace vx::linker
