// The shared ELF records and byte-order helpers against GNU readelf: a small
// image put together with the record writers, in either order, must read
// as the records say, and the record readers must take back what was put.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "vx/target/byte_order.h"
#include "vx/target/elf32.h"
#include "vx/testing/test_support.h"

namespace vx::target {
namespace {

// Each case reads a value from the front of one byte array, writes it into a zeroed buffer and
// compares only the first `width` bytes, so reader and writer are checked against fixed bytes and
// not merely against each other.
TEST(TargetByteOrder, FieldsOfEveryWidthInBothOrders) {
  const uint8_t bytes[8] = {0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
  struct Case {
    size_t width;
    bool big;
    uint64_t value;
  };
  // Every value starts at byte 0 whatever its width: three bytes 01 23 45 are 0x012345 big-endian
  // and 0x452301 little-endian, where the first byte is the least significant.
  const Case cases[] = {
      {1, kBigEndianOrder, 0x01},
      {2, kBigEndianOrder, 0x0123},
      {3, kBigEndianOrder, 0x012345},
      {4, kLittleEndianOrder, 0x67452301},
      {3, kLittleEndianOrder, 0x452301},
      {8, kBigEndianOrder, 0x0123456789ABCDEF},
      {8, kLittleEndianOrder, 0xEFCDAB8967452301},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.width << (c.big ? " big" : " little"));
    EXPECT_EQ(ReadN(bytes, c.width, c.big), c.value);
    uint8_t back[8] = {};
    WriteN(back, c.value, c.width, c.big);
    EXPECT_EQ(std::vector<uint8_t>(back, back + c.width), std::vector<uint8_t>(bytes, bytes + c.width));
    // The fixed-width 64-bit helpers must agree with the general ones at width 8.
    if (c.width == 8) {
      EXPECT_EQ(Read64(bytes, c.big), c.value);
      Write64(back, c.value, c.big);
      EXPECT_EQ(std::vector<uint8_t>(back, back + 8), std::vector<uint8_t>(bytes, bytes + 8));
    }
  }
}

// An executable of one loadable segment and two sections (the null one and
// the section-name table), laid out header, program header, section
// headers, names.
std::vector<uint8_t> SmallImage(bool big) {
  // The length is given because the text starts with a NUL, at which a plain C-string constructor
  // would stop. The 11 bytes are the empty name at offset 0, then ".shstrtab" at offset 1 with its
  // terminator.
  const std::string names = std::string("\0.shstrtab\0", 11);
  // The offsets come to 52 for the program header, 52 + 32 = 84 for the section headers and 84 + 2
  // * 40 = 164 (0xA4) for the names; the expectations on readelf's output rest on these numbers.
  const uint32_t phoff = sizeof(Elf32Ehdr), shoff = phoff + sizeof(Elf32Phdr);
  const uint32_t namesAt = shoff + 2 * sizeof(Elf32Shdr);
  std::vector<uint8_t> image(namesAt + names.size());
  Elf32Ehdr h{};
  std::copy(std::begin(kElfMagic), std::end(kElfMagic), h.e_ident);
  h.e_ident[4] = kElfClass32;
  // This byte tells a reader the order of all the multi-byte fields, so it must agree with the
  // `big` passed to every Write call below.
  h.e_ident[5] = big ? kElfData2Msb : kElfData2Lsb;
  h.e_ident[6] = 1;
  h.e_type = kEtExec;
  h.e_machine = kEmPowerPC;
  h.e_version = 1;
  h.e_entry = 0x80003100;
  h.e_phoff = phoff;
  h.e_shoff = shoff;
  h.e_flags = 0x8000;
  h.e_ehsize = sizeof(Elf32Ehdr);
  h.e_phentsize = sizeof(Elf32Phdr);
  h.e_phnum = 1;
  h.e_shentsize = sizeof(Elf32Shdr);
  h.e_shnum = 2;
  h.e_shstrndx = 1;
  WriteEhdr(image.data(), h, big);
  // The file size stops at the names table, so the segment covers the three kinds of header only.
  // Offset 0 and address 0x80003000 are equal modulo the 0x1000 alignment, as ELF asks of a
  // loadable segment.
  const Elf32Phdr segment{.p_type = 1, .p_offset = 0, .p_vaddr = 0x80003000, .p_paddr = 0x80003000,
                          .p_filesz = namesAt, .p_memsz = 0x2000, .p_flags = 5, .p_align = 0x1000};
  WritePhdr(image.data() + phoff, segment, big);
  WriteShdr(image.data() + shoff, Elf32Shdr{}, big);
  // sh_name is an offset into the table's own bytes: 1 skips the leading NUL and lands on
  // ".shstrtab".
  const Elf32Shdr table{.sh_name = 1, .sh_type = 3, .sh_flags = 0, .sh_addr = 0, .sh_offset = namesAt,
                        .sh_size = static_cast<uint32_t>(names.size()), .sh_link = 0, .sh_info = 0,
                        .sh_addralign = 1, .sh_entsize = 0};
  WriteShdr(image.data() + shoff + sizeof(Elf32Shdr), table, big);
  std::copy(names.begin(), names.end(), image.begin() + namesAt);
  return image;
}

TEST(TargetElfRecords, WrittenInEitherOrderAsReadelfReadsThem) {
  vx::testing::ScratchFolder scratch;
  for (bool big : {kBigEndianOrder, kLittleEndianOrder}) {
    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    const std::vector<uint8_t> image = SmallImage(big);
    scratch.Write("small.elf", std::string(image.begin(), image.end()));
    const std::string path = (scratch.path() / "small.elf").string();
    // -W keeps each segment and section on one line, which the single-line matches below need.
    auto r = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-h", "-l", "-S", "-W", path},
                                     scratch.path());
    // A failed run ends the whole test here, since its output would make every match below fail as
    // well.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    // readelf can warn about a malformed file on stderr and still exit with 0, so the exit status
    // alone is not enough.
    EXPECT_EQ(r.err, "");
    for (const char* expected :
         {big ? "big endian" : "little endian", "EXEC (Executable file)", "PowerPC",
          "Entry point address:               0x80003100", "Flags:                             0x8000",
          "Start of program headers:          52", "Number of section headers:         2",
          "LOAD           0x000000 0x80003000 0x80003000 0x000a4 0x02000 R E 0x1000",
          "[ 1] .shstrtab         STRTAB          00000000 0000a4 00000b 00      0   0  1"}) {
      EXPECT_NE(r.out.find(expected), std::string::npos) << expected << "\n" << r.out;
    }
    // The later reads follow the offsets in the header just read back, so they check e_phoff and
    // e_shoff too.
    const Elf32Ehdr h = ReadEhdr(image.data(), big);
    EXPECT_EQ(h.e_entry, 0x80003100u);
    EXPECT_EQ(h.e_shstrndx, 1);
    EXPECT_EQ(ReadPhdr(image.data() + h.e_phoff, big).p_memsz, 0x2000u);
    EXPECT_EQ(ReadShdr(image.data() + h.e_shoff + sizeof(Elf32Shdr), big).sh_offset, 0xA4u);
  }
}

// The count of sections and the names table's index as a writer puts
// them, read back as every reader takes them: past 0xFEFF they stand in
// section 0, and symbols of such sections name the extended index.
TEST(TargetElfRecords, CountsPastTheHeaderFieldsStandInSectionZero) {
  // The cases stand on both sides of the limit: 0xFEFF sections still fit e_shnum, 0xFF00 leave it
  // 0, and only the last case also has a names index (0xFF02) too large for e_shstrndx.
  const struct {
    uint32_t count, names;
    uint16_t shnum, shstrndx;
  } cases[] = {{2, 1, 2, 1}, {0xFEFF, 1, 0xFEFF, 1}, {0xFF00, 1, 0, 1}, {0x10005, 0xFF02, 0, kShnXindex}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    const HeaderCounts counts = HeaderCountsOf(c.count, c.names);
    EXPECT_EQ(counts.e_shnum, c.shnum);
    EXPECT_EQ(counts.e_shstrndx, c.shstrndx);
    // Only section 0's header follows the ELF header, even for 0x10005 sections: the count has to
    // come from those two records alone.
    std::vector<uint8_t> image(sizeof(Elf32Ehdr) + sizeof(Elf32Shdr), 0);
    Elf32Ehdr h{.e_shoff = sizeof(Elf32Ehdr), .e_shnum = counts.e_shnum, .e_shstrndx = counts.e_shstrndx};
    WriteEhdr(image.data(), h, kBigEndianOrder);
    WriteShdr(image.data() + sizeof(Elf32Ehdr), Elf32Shdr{.sh_size = counts.sh_size, .sh_link = counts.sh_link},
              kBigEndianOrder);
    EXPECT_EQ(SectionHeaderCount(h, image.data(), image.size(), kBigEndianOrder), c.count);
    // The names index is taken from sh_link only when the header field holds the escape value;
    // otherwise the field itself is the index.
    EXPECT_EQ(c.shstrndx == kShnXindex ? counts.sh_link : c.shstrndx, c.names);
    // The last section's index is one less than the count, so the two limits differ: with 0xFF00
    // sections the count no longer fits the header, yet the last index, 0xFEFF, needs no
    // extension. With 0x10005 the last index, 0x10004, does.
    EXPECT_EQ(NeedsExtendedIndex(c.count - 1), c.count - 1 >= 0xFF00);
  }
}

}  // namespace
}  // namespace vx::target
