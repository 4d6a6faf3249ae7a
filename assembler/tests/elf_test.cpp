// The relocatable object: its layout, and what GNU readelf and GNU ld make
// of it.
#include "assembler_fixture.h"

namespace vx::assembler::testing {
namespace {

constexpr const char* kReadelf = "/usr/bin/powerpc-linux-gnu-readelf";
constexpr const char* kLd = "/usr/bin/powerpc-linux-gnu-ld";

// Both tools are required by the whole fixture, so tests that only read the object through ElfFile
// are skipped too when either one is missing.
class ElfTest : public AssemblerHost {
 protected:
  void SetUp() override {
    for (const char* tool : {kReadelf, kLd})
      if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  // The bytes are copied by iterator range, so zero bytes in the object do not cut the file short.
  std::string Save(const Assembly& a, const std::string& name) {
    std::string path = scratch_ / name;
    scratch_.Write(name, std::string(a.object.begin(), a.object.end()));
    return path;
  }
  // Names come in section header order, so a position in the result is the section's index; the
  // null section gives "".
  std::vector<std::string> SectionNames(const ElfFile& f) {
    std::vector<std::string> out;
    for (const ElfSection& s : f.sections) out.push_back(s.name);
    return out;
  }
};

const char* const kDataSource = R"(
        .data
        .globl table
table:  .long 1, 2, 3
        .short 0x1234, -1
        .byte 1, 2, 3:5, 5:2
        .align 8
        .double 1.5
        .float 0.5
        .ascii "ab"
        .asciz "c\n"
        .string "x"
        .long table+4, ext
        .long here-table
        .extern ext
        .rodata
        .word 0xdeadbeef
here:   .hword 7
        .sdata
        .int 5
        .sdata2
        .single 2.0
        .section .mydata, 4, "d"
        .long 9
        .section mysec, 8, c
        .fill 3, 2, 0x1234
        .bss
        .skip 16
        .sbss
        .space 4
        .comm common1, 24, 8
        .lcomm local1, 8, 16
        .weak weakling
        .data
        .long weakling
)";

TEST_F(ElfTest, DataDirectivesGiveAnObjectReadelfReadsWithoutAWarning) {
  Assembly a = Assemble(kDataSource);
  ASSERT_TRUE(a.messages.empty()) << a.messages[0].text << " line " << a.messages[0].line;
  std::string path = Save(a, "data.o");
  // -W keeps each table entry on one line, which the substring searches below rely on. A readelf
  // warning need not change the exit code, so both output streams are checked as well.
  auto r = vx::testing::RunProgram({kReadelf, "-a", "-W", path}, scratch_.path());
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_EQ(r.err, "");
  EXPECT_EQ(r.out.find("Warning"), std::string::npos) << r.out;
  // This comes from `here-table`: `here` is in .rodata, but `table` shares .data with the word
  // being stored, so the difference can be written relative to that word with the fixed distance
  // to `table` in the addend.
  EXPECT_NE(r.out.find("R_PPC_REL32"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("COM common1"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("WEAK   DEFAULT  UND weakling"), std::string::npos) << r.out;
}

TEST_F(ElfTest, DataBytesAreLaidOutAsWritten) {
  ElfFile f = Object(" .data\n .long 1\n .short 0x1234, -1\n .byte 1, 3:5, 5:2\n .long 2\n"
                     " .option alignment off\n .byte 9\n .long 3\n");
  const ElfSection* d = f.Section(".data");
  ASSERT_NE(d, nullptr);
  // A bit field is width:value and packs from the low bit: 3:5 then 5:2 gives 5 | 2<<3 = 0x15.
  // That ends at offset 10, so `.long 2` is padded to 12. With alignment off, `.long 3` directly
  // follows the 9, at offset 17.
  EXPECT_EQ(d->bytes, (std::vector<uint8_t>{0, 0, 0, 1, 0x12, 0x34, 0xFF, 0xFF, 1, 0x15, 0, 0,
                                            0, 0, 0, 2, 9, 0, 0, 0, 3}));
}

TEST_F(ElfTest, SectionsAndSymbolsFollowTheObjectLayout) {
  ElfFile f = Object(" .text\n .extern ext\n bl ext\n");
  // This order fixes the indexes used below: .symtab is 3 and .text is 4.
  EXPECT_EQ(SectionNames(f),
            (std::vector<std::string>{"", ".shstrtab", ".strtab", ".symtab", ".text", ".rela.text"}));
  const ElfSection* symtab = f.Section(".symtab");
  ASSERT_NE(symtab, nullptr);
  // Symbol entries are 16 bytes: value at 4, size at 8, info at 12 (binding << 4 | type) and
  // section index at 14. Index 0xFFF1 means absolute and 0 undefined.
  ASSERT_EQ(symtab->size, 4u * 16);
  EXPECT_EQ(symtab->info, 3u);  // the first global: after null, file and .text
  EXPECT_EQ(f.raw[symtab->offset + 16 + 12], 4);     // file symbol, local
  EXPECT_EQ(f.U16(symtab->offset + 16 + 14), 0xFFF1);
  EXPECT_EQ(f.raw[symtab->offset + 32 + 12], 3);     // .text section symbol
  EXPECT_EQ(f.U16(symtab->offset + 32 + 14), 4);
  EXPECT_EQ(f.raw[symtab->offset + 48 + 12], 0x10);  // ext: global, no type
  EXPECT_EQ(f.U16(symtab->offset + 48 + 14), 0);
  const ElfSection* rela = f.Section(".rela.text");
  ASSERT_NE(rela, nullptr);
  EXPECT_EQ(rela->link, 3u);
  EXPECT_EQ(rela->info, 4u);
  // The info word is symbol index << 8 | relocation type, and ext is the fourth entry, index 3.
  EXPECT_EQ(f.U32(rela->offset + 4), 3u << 8 | 10);  // R_PPC_REL24 against ext
  EXPECT_EQ(f.U32(rela->offset + 8), 0u);
  EXPECT_EQ(f.U32(36), 0x80000000u);                 // e_flags
}

TEST_F(ElfTest, SectionKindsGiveTheirTypesAndFlags) {
  struct Case {
    const char* source;
    const char* section;
    uint32_t type, flags, align;
  };
  // Type 1 holds bytes in the file and 8 only reserves space. Flags add up from 1 write, 2
  // allocate and 4 execute, so code is 6, data 3 and read-only data 2.
  const Case cases[] = {
      {" .text\n nop\n", ".text", 1, 6, 16},
      {" .data\n .long 0\n", ".data", 1, 3, 16},
      {" .rodata\n .long 0\n", ".rodata", 1, 2, 16},
      {" .sdata2\n .long 0\n", ".sdata2", 1, 2, 16},
      {" .PPC.EMB.sdata0\n .long 0\n", ".PPC.EMB.sdata0", 1, 3, 16},
      {" .bss\n .space 4\n", ".bss", 8, 3, 16},
      {" .sbss2\n .space 4\n", ".sbss2", 8, 3, 16},
      {" .section mysec,4,c\n nop\n", "mysec", 1, 6, 4},
      {" .section mysec,8,b\n .space 4\n", "mysec", 8, 3, 8},
      {" .section mysec,4,r\n .long 0\n", "mysec", 1, 2, 4},
      {" .section mysec\n .long 0\n", "mysec", 1, 3, 16},
      {" .section mysec,4,1,0x20000003\n .long 0\n", "mysec", 1, 0x20000003, 4},
      {" .data\n force_active on\n .long 0\n", ".data", 1, 0x20000003, 16},
      {" .lcomm x, 4, 8\n", ".bss", 8, 3, 8},
  };
  for (const Case& c : cases) {
    ElfFile f = Object(c.source);
    const ElfSection* s = f.Section(c.section);
    // A missing section ends the whole test, so later rows are not tried.
    ASSERT_NE(s, nullptr) << c.source;
    EXPECT_EQ(s->type, c.type) << c.source;
    EXPECT_EQ(s->flags, c.flags) << c.source;
    EXPECT_EQ(s->align, c.align) << c.source;
  }
}

TEST_F(ElfTest, LittleEndianProjectsWriteEveryFieldLittleEndian) {
  StandardPanels little;
  little.bigEndian = false;
  ElfFile f = Object(" .text\n .extern ext\n lis r3,ext@ha\n .data\n .long 0x11223344\n", little);
  EXPECT_EQ(f.raw[5], 1);
  EXPECT_FALSE(f.big);
  EXPECT_EQ(f.U16(18), 20);  // e_machine read little-endian
  // Only `lis r3` is encoded; the immediate stays 0 because the value goes through the relocation.
  EXPECT_EQ(f.Words(".text"), std::vector<uint32_t>{0x3C600000});
  EXPECT_EQ(f.Section(".data")->bytes, (std::vector<uint8_t>{0x44, 0x33, 0x22, 0x11}));
  const ElfSection* rela = f.Section(".rela.text");
  ASSERT_NE(rela, nullptr);
  // The relocation patches the instruction's low 16 bits, which sit at byte 2 of a big-endian word
  // but at byte 0 here.
  EXPECT_EQ(f.U32(rela->offset), 0u);  // no +2 in little-endian output
}

TEST_F(ElfTest, TypeSizeAndWeakReachTheSymbolEntries) {
  ElfFile f = Object(" .text\n .globl f\n .type f, @function\nf: nop\n blr\n .size f, .-f\n"
                     " .weak w\nw: blr\n");
  const ElfSection* symtab = f.Section(".symtab");
  ASSERT_NE(symtab, nullptr);
  ASSERT_EQ(symtab->size, 5u * 16);  // null, file, .text, f, w
  size_t fEntry = symtab->offset + 3 * 16, wEntry = symtab->offset + 4 * 16;
  // `.-f` is taken after nop and blr, two 4-byte instructions, so the size is 8, and w then starts
  // at offset 8.
  EXPECT_EQ(f.U32(fEntry + 8), 8u);
  EXPECT_EQ(f.raw[fEntry + 12], 0x12);  // global function
  EXPECT_EQ(f.U32(wEntry + 4), 8u);
  EXPECT_EQ(f.raw[wEntry + 12], 0x20);  // weak
  EXPECT_EQ(f.U16(wEntry + 14), 4);
}

TEST_F(ElfTest, GnuLdLinksTheObjects) {
  // The references cross both objects: a branch, an @ha/@l pair and a data word. The load
  // sign-extends its @l half, so @ha must round up: 0x12348000 splits into 0x1235 and -0x8000.
  Assembly main = Assemble(R"(
        .text
        .globl _start
        .extern helper, value
_start: bl helper
        lis r3, value@ha
        lwz r3, value@l(r3)
        b _start
        .data
        .long _start
)");
  ASSERT_TRUE(main.messages.empty()) << main.messages[0].text;
  std::string a = Save(main, "main.o");
  Assembly other = Assemble(" .text\n .globl helper\nhelper: blr\n .data\n .globl value\nvalue: .long 5\n");
  ASSERT_TRUE(other.messages.empty());
  std::string b = Save(other, "other.o");
  auto r = vx::testing::RunProgram({kLd, "-o", scratch_ / "app", "-e", "_start", a, b}, scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  // ld can warn and still exit with 0, so its error output must be empty too. The linked program
  // is not run.
  EXPECT_EQ(r.err, "");
}

}  // namespace
}  // namespace vx::assembler::testing
