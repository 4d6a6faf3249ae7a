// The dump's driver: archives and their member names, stored object data,
// the byte-order check, the spill file when memory runs short, the user
// break, and images whose offsets, sizes, indexes or string offsets do not
// hold: each gets a message naming the file, never a read outside it.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "dump_fixture.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using testing::DumpFlags;
using testing::DumpResult;
using testing::DumpRunner;
using testing::Lines;
using testing::Listing;
using TextLines = std::vector<std::string>;

constexpr char kSmallSource[] = R"(
        .section .text
        .globl  f
        .type   f,@function
f:      lis     r3, g@ha
        addi    r3, r3, g@l
        blr
        .size   f, .-f
        .section .data
        .globl  g
g:      .long   1, 2
)";

// An `ar` member: header and bytes (padded to an even size).
std::string ArchiveMember(const std::string& name, const std::string& bytes) {
  char header[61];
  std::snprintf(header, sizeof header, "%-16s%-12s%-6s%-6s%-8s%-10zu`\n", name.c_str(), "0", "0", "0",
                "644", bytes.size());
  std::string m(header, 60);
  m += bytes;
  if (bytes.size() % 2 != 0) m += '\n';
  return m;
}

class DumpDriver : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are missing";
    object_ = testing::Assemble(scratch_, "small", kSmallSource);
    bytes_ = vx::testing::ReadText(object_);
  }

  // An object whose data listing with detail is larger than the dump's
  // first buffer.
  std::string BigDataObject() {
    return testing::Assemble(scratch_, "big", ".data\nx: .fill 40000, 4, 0x01020304\n");
  }
  static DumpFlags BigDataFlags() {
    DumpFlags flags;
    flags.data = flags.detail = true;
    return flags;
  }

  std::string Write(const std::string& name, const std::string& bytes) {
    std::string path = scratch_ / name;
    std::ofstream(path, std::ios::binary) << bytes;
    return path;
  }

  // The image with a big-endian field replaced.
  static std::string Patched(std::string bytes, size_t at, uint32_t value, int width) {
    for (int i = 0; i < width; ++i)
      bytes[at + size_t(i)] = static_cast<char>(value >> (8 * (width - 1 - i)));
    return bytes;
  }
  uint32_t Field(size_t at, int width) const {
    uint32_t v = 0;
    for (int i = 0; i < width; ++i) v = v << 8 | static_cast<uint8_t>(bytes_[at + size_t(i)]);
    return v;
  }
  // Offset of a field of section header `index`.
  size_t SectionField(uint32_t index, size_t field) const {
    return Field(32, 4) + index * 40 + field;
  }
  uint32_t SectionIndex(const std::string& name) const {
    uint32_t shstrndx = Field(50, 2);
    uint32_t strtab = Field(SectionField(shstrndx, 16), 4);
    for (uint32_t i = 0; i < Field(48, 2); ++i)
      if (bytes_.compare(strtab + Field(SectionField(i, 0), 4), name.size() + 1,
                         std::string(name.c_str(), name.size() + 1)) == 0)
        return i;
    ADD_FAILURE() << name;
    return 0;
  }

  vx::testing::ScratchFolder scratch_;
  DumpRunner runner_{scratch_};
  std::string object_, bytes_;
};

TEST_F(DumpDriver, ArchivesDumpTheirElfMembersUnderTheirNames) {
  std::string other = testing::Assemble(scratch_, "a_member_with_a_long_name", kSmallSource);
  std::string library = scratch_ / "lib.a";
  testing::RunTool(scratch_, {testing::kGnuAr, "rcs", library, object_, other});
  DumpFlags flags;
  flags.code = true;
  DumpResult r = runner_.Dump(library, flags);
  ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
  TextLines lines = Lines(r.text);
  TextLines heads;
  for (const std::string& l : lines)
    if (l.rfind("Analyz", 0) == 0) heads.push_back(l);
  EXPECT_EQ(heads, (TextLines{"Analyzing: " + library, "Analyzing ar member: small.o",
                         "Analyzing ar member: a_member_with_a_long_name.o"}));
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "==> .text"), 2);
}

TEST_F(DumpDriver, ArchiveMembersBeforeTheLongNameTableAndEmptyOnes) {
  // A long-name table that comes after a member naming into it: that
  // member keeps the name its header gives (the field up to its end, as
  // the linker reads it); an empty member is named and skipped; a member
  // that is no ELF file is passed over.
  std::string archive = "!<arch>\n" + ArchiveMember("/0", bytes_) + ArchiveMember("empty.o/", "") +
                        ArchiveMember("//", "later_member.o/\n") + ArchiveMember("/0", bytes_) +
                        ArchiveMember("notes.txt/", "plain text");
  std::string library = Write("lib.a", archive);
  DumpResult r = runner_.Dump(library, DumpFlags{});
  ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
  EXPECT_EQ(r.text, "Analyzing: " + library + "\r\n" + "\r\nAnalyzing ar member: /0             \r\n" +
                        "\r\nEmpty ar member: empty.o\r\n" +
                        "\r\nAnalyzing ar member: later_member.o\r\n");
  // Nothing but members that are no ELF files: only the first line.
  library = Write("text.a", "!<arch>\n" + ArchiveMember("notes.txt/", "plain text"));
  r = runner_.Dump(library, DumpFlags{});
  EXPECT_EQ(r.result, 0);
  EXPECT_EQ(r.text, "Analyzing: " + library + "\r\n");
}

TEST_F(DumpDriver, StoredObjectDataIsDumpedLikeAFile) {
  DumpFlags flags = DumpFlags::All();
  DumpResult fromDisk = runner_.Dump(object_, flags);
  DumpResult stored = runner_.DumpStored({bytes_.begin(), bytes_.end()}, flags);
  ASSERT_EQ(stored.result, 0) << ::testing::PrintToString(stored.messages);
  EXPECT_EQ(stored.text.substr(stored.text.find("\r\n")),
            fromDisk.text.substr(fromDisk.text.find("\r\n")));
  EXPECT_TRUE(stored.problems.empty()) << ::testing::PrintToString(stored.problems);
}

TEST_F(DumpDriver, AFileOfTheOtherByteOrderIsRefused) {
  runner_.little = true;
  DumpResult r = runner_.Dump(object_, DumpFlags::All());
  EXPECT_EQ(r.result, kAbortDescribed);
  EXPECT_EQ(r.messages, TextLines{"Incompatible target encoding: file '" + object_ + "' is big endian."});
  EXPECT_EQ(r.alerts, TextLines{"Link failed."});
  EXPECT_FALSE(r.hasDocument);
  EXPECT_TRUE(r.problems.empty());
}

TEST_F(DumpDriver, AnUnknownDataEncodingIsAnInternalError) {
  std::string path = Write("bad.o", Patched(bytes_, 5, 7, 1));
  DumpResult r = runner_.Dump(path, DumpFlags::All());
  EXPECT_EQ(r.result, kAbortDescribed);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].rfind("internal disassembler error: File: 'DumpELF' Line: ", 0), 0u);
  EXPECT_EQ(r.alerts, TextLines{"Link failed."});
}

// A name of thousands of characters no longer passes the line buffers and
// ends the dump with an internal error: it is written whole in the symbol
// table, the relocations, a code label and a data label; a relocated
// operand shows its first 290 characters and a member name its first 255,
// as they always have.
TEST_F(DumpDriver, ALongNameIsWrittenWholeWhereverItIsNamed) {
  const std::string name(6000, 'n');
  const std::string member(1000, 'm');
  std::string path = testing::Assemble(
      scratch_, "long",
      ".text\n.globl " + name + "\n.type " + name + ",@function\n" + name + ": bl " + name +
          "\n blr\n.size " + name + ", .-" + name + "\n.data\n.globl d" + name + "\nd" + name +
          ": .long " + name + "\n");
  const std::string object = vx::testing::ReadText(path);
  const std::string archive = Write(
      "long.a", "!<arch>\n" + ArchiveMember("//", member + ".o/\n") + ArchiveMember("/0", object));
  DumpFlags flags;
  flags.tables = flags.code = flags.data = true;
  for (const std::string& file : {path, archive}) {
    SCOPED_TRACE(file);
    DumpResult r = runner_.Dump(file, flags);
    EXPECT_EQ(r.result, 0);
    EXPECT_TRUE(r.messages.empty()) << r.messages.front().substr(0, 200);
    EXPECT_TRUE(r.problems.empty());
    auto has = [&](const std::string& text) { return r.text.find(text) != std::string::npos; };
    EXPECT_TRUE(has("bl       " + name.substr(0, 290) + "\r\n"));  // the relocated operand
    EXPECT_TRUE(has("\r\nd" + name + ":"));          // the data label
    // The symbol table, the relocations of both sections and the code's
    // label name it too.
    size_t count = 0;
    for (size_t at = r.text.find(name); at != std::string::npos; at = r.text.find(name, at + name.size()))
      ++count;
    EXPECT_GE(count, 6u);
    if (file == archive) {
      EXPECT_TRUE(has("Analyzing ar member: " + member.substr(0, 255) + "\r\n"));
    }
  }
}

TEST_F(DumpDriver, WhenMemoryRunsShortTheDumpGoesToAFile) {
  // A dump larger than the first buffer, whose growth fails.
  const std::string big = BigDataObject();
  const DumpFlags flags = BigDataFlags();
  DumpResult whole = runner_.Dump(big, flags);
  ASSERT_EQ(whole.result, 0);
  ASSERT_GT(whole.text.size(), 500000u);
  runner_.faults.resize = {1, true};
  DumpResult r = runner_.Dump(big, flags);
  EXPECT_EQ(r.result, 0);
  EXPECT_FALSE(r.hasDocument);
  ASSERT_EQ(r.messages.size(), 1u);
  EXPECT_EQ(r.messages[0].rfind("Not enough room in heap to build dump file in RAM", 0), 0u);
  EXPECT_EQ(vx::testing::ReadText(scratch_ / "DumpELF.dump"), whole.text);
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);

  // The spill file cannot be written: the dump fails and says so.
  fs::remove(scratch_ / "DumpELF.dump");
  runner_.faults = {};
  runner_.faults.resize = {1, true};
  runner_.faults.fileWrite = {1, true};
  r = runner_.Dump(big, flags);
  EXPECT_EQ(r.result, kAbortOutOfMemory);
  EXPECT_FALSE(r.hasDocument);
  ASSERT_FALSE(r.messages.empty());
  EXPECT_EQ(r.messages.back(), "Disassembly failed.  'DumpELF.dump' may not be complete.");
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
}

TEST_F(DumpDriver, WhenTheTextCannotDoubleItGrowsByTheSmallStepBeforeItSpills) {
  const std::string big = BigDataObject();
  const DumpFlags flags = BigDataFlags();
  DumpResult whole = runner_.Dump(big, flags);
  ASSERT_EQ(whole.result, 0);
  // The first growth (to twice the block) fails; the smaller one after it
  // is granted, so the text stays in memory and nothing is said.
  runner_.faults.resize = {1, false};
  DumpResult r = runner_.Dump(big, flags);
  EXPECT_EQ(r.result, 0);
  EXPECT_TRUE(r.hasDocument);
  EXPECT_TRUE(r.messages.empty()) << ::testing::PrintToString(r.messages);
  EXPECT_EQ(r.text, whole.text);
  EXPECT_FALSE(fs::exists(scratch_ / "DumpELF.dump"));
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
}

TEST_F(DumpDriver, WithoutRoomForASecondBlockTheDumpGoesToAFile) {
  DumpFlags flags = DumpFlags::All();
  DumpResult whole = runner_.Dump(object_, flags);
  ASSERT_EQ(whole.result, 0);
  // The allocation that checks for a second block of the text's size is
  // one of the last the request makes: fail each of the last ones in turn.
  bool spilled = false;
  for (uint64_t n = whole.allocations; n > 0 && n + 12 > whole.allocations && !spilled; --n) {
    fs::remove(scratch_ / "DumpELF.dump");
    runner_.faults.allocation = {n, false};
    DumpResult r = runner_.Dump(object_, flags);
    if (r.result != 0 || r.hasDocument) continue;
    spilled = true;
    EXPECT_EQ(r.messages.size(), 1u);
    EXPECT_EQ(vx::testing::ReadText(scratch_ / "DumpELF.dump"), whole.text);
    EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
  }
  EXPECT_TRUE(spilled);
}

TEST_F(DumpDriver, AUserBreakEndsTheDumpSilently) {
  runner_.faults.userBreak = {1, true};
  DumpResult r = runner_.Dump(object_, DumpFlags::All());
  EXPECT_EQ(r.result, kAbortUserBreak);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_TRUE(r.alerts.empty());
  EXPECT_FALSE(r.hasDocument);
  EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
}

TEST_F(DumpDriver, BrokenImagesAreNamedNeverReadOutside) {
  uint32_t text = SectionIndex(".text"), symtab = SectionIndex(".symtab");
  uint32_t rela = SectionIndex(".rela.text"), strtab = SectionIndex(".strtab");
  uint32_t names = SectionIndex(".shstrtab");
  struct Case {
    const char* what;
    std::string bytes;
    const char* message;  // its beginning; the second line follows " | "
  };
  std::string cut = bytes_.substr(0, 40);
  const Case cases[] = {
      {"cut inside the header", cut, "is not a valid ELF file or library. | The file is too short"},
      {"section table past the end", Patched(bytes_, 32, 0x7FFFFF00, 4),
       "is not a valid ELF file or library. | The section header table lies outside the file."},
      {"section bytes past the end", Patched(bytes_, SectionField(text, 16), 0xFFFFFFF0, 4),
       "is not a valid ELF file or library. | Section 1 lies outside the file."},
      {"section size past the end", Patched(bytes_, SectionField(text, 20), 0x10000000, 4),
       "is not a valid ELF file or library. | Section 1 lies outside the file."},
      {"name-table index out of range", Patched(bytes_, 50, 200, 2),
       "internal disassembler error: File: 'unable to find section' Line: 200."},
      {"name past its table", Patched(bytes_, SectionField(text, 0), 0x10000, 4),
       "is not a valid ELF file or library. | A section name lies outside its table"},
      {"name-table name past it", Patched(bytes_, SectionField(names, 0), 0x10000, 4),
       "is not a valid ELF file or library. | The section-name table's own name lies outside it "
       "(offset 65536)."},
      {"section headers of another size", Patched(bytes_, 46, 20, 2),
       "is not a valid ELF file or library. | The section headers are 20 bytes each, not 40."},
      {"program headers of another size", Patched(Patched(bytes_, 44, 1, 2), 42, 20, 2),
       "is not a valid ELF file or library. | The program headers are 20 bytes each, not 32."},
      {"symbol name past its table", Patched(bytes_, SectionField(strtab, 20), 2, 4),
       "is not a valid ELF file or library. | A symbol name lies outside its table"},
      {"symbol table linked to nothing", Patched(bytes_, SectionField(symtab, 24), 99, 4),
       "internal disassembler error: File: 'unable to find section' Line: 99."},
      {"relocations of no section", Patched(bytes_, SectionField(rela, 28), 99, 4),
       "internal disassembler error: File: 'unable to find section' Line: 99."},
      {"a second symbol table", Patched(bytes_, SectionField(strtab, 4), 2, 4),
       "internal disassembler error: File: 'one too many .symtab sections' Line: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DumpResult r = runner_.Dump(Write("broken.o", c.bytes), DumpFlags::All());
    EXPECT_EQ(r.result, kAbortDescribed);
    ASSERT_EQ(r.messages.size(), 1u) << ::testing::PrintToString(r.messages);
    EXPECT_NE(r.messages[0].find(c.message), std::string::npos) << r.messages[0];
    EXPECT_EQ(r.alerts, TextLines{"Link failed."});
    EXPECT_FALSE(r.hasDocument);
    EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
  }
}

TEST_F(DumpDriver, RelocationsNamingNoSymbolAndRelEntries) {
  uint32_t rela = SectionIndex(".rela.text");
  uint32_t relaOffset = Field(SectionField(rela, 16), 4);
  // The first relocation names the symbol one past the table.
  uint32_t symbols = Field(SectionField(SectionIndex(".symtab"), 20), 4) / 16;
  std::string bytes = Patched(bytes_, relaOffset + 4, symbols << 8 | 6, 4);
  DumpFlags flags;
  flags.code = true;
  DumpResult r = runner_.Dump(Write("odd.o", bytes), flags);
  ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
  TextLines listing = Listing(r.text, ".rela.text");
  ASSERT_GE(listing.size(), 2u);
  EXPECT_EQ(listing[1], "    [   0] 00000002 00000000    6 ***ERROR***(" + std::to_string(symbols) + ")");
  EXPECT_NE(r.text.find("lis      r3,***ERROR***@ha"), std::string::npos);

  // The same entries in a REL section are read as 8-byte entries.
  bytes = Patched(bytes_, SectionField(rela, 4), 9, 4);
  r = runner_.Dump(Write("rel.o", bytes), flags);
  ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
  listing = Listing(r.text, ".rela.text");
  // Two RELA entries are three REL entries.
  ASSERT_EQ(listing.size(), 1u + 2u * 12 / 8 + 1u);
  EXPECT_EQ(listing[0], "    entry  offset   type name(symbol id)");
}

// Zero fill the file holds no bytes for is summarised past 256 bytes from
// its last label, with or without detail: a section may claim gigabytes
// (".lcomm big,0x20000000") at no cost to the file, and the dump of a
// valid object lists it in a few rows, never refusing it.
TEST_F(DumpDriver, ZeroFillIsSummarisedWithOrWithoutDetail) {
  std::string object = testing::Assemble(scratch_, "zero", ".section .bss\nz: .space 64\n");
  std::string bytes = vx::testing::ReadText(object);
  std::swap(bytes_, bytes);
  size_t sizeField = SectionField(SectionIndex(".bss"), 20);
  std::swap(bytes_, bytes);
  struct Case {
    const char* what;
    uint32_t size;
    bool detail;
    size_t rows;  // listed rows of zeros
    const char* lastRow;
  };
  const Case cases[] = {
      {"as assembled", 64, true, 4, "00000030: 00000000  00000000  00000000  00000000 "},
      {"a megabyte", 0x100000, true, 17, "00000100: 00 ... "},
      {"2.9 GB without detail", 0xB0000000, false, 17, "00000100: 00 ... "},
      {"2.9 GB under detail", 0xB0000000, true, 17, "00000100: 00 ... "},
      {"512 MB under detail, as .lcomm claims it", 0x20000000, true, 17, "00000100: 00 ... "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DumpFlags flags;
    flags.data = true;
    flags.detail = c.detail;
    DumpResult r = runner_.Dump(Write("zero.o", Patched(bytes, sizeField, c.size, 4)), flags);
    EXPECT_TRUE(r.problems.empty()) << ::testing::PrintToString(r.problems);
    ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
    EXPECT_TRUE(r.messages.empty()) << ::testing::PrintToString(r.messages);
    TextLines listing = Listing(r.text, ".bss");
    ASSERT_EQ(listing.size(), 1 + c.rows) << ::testing::PrintToString(listing);
    EXPECT_EQ(listing[0], "z:");
    EXPECT_EQ(listing.back(), c.lastRow);
  }
}

TEST_F(DumpDriver, BrokenSpecialSectionsEndTheirListing) {
  struct Case {
    const char* what;
    const char* source;
    const char* message;  // empty: the listing just ends
  };
  const Case cases[] = {
      {"a line block of length 0", ".section .line\n.4byte 0, 0\n",
       "The .line block at offset 0 has a bad length."},
      {"a line block past the section", ".section .line\n.4byte 40, 0, 0\n",
       "The .line block at offset 0 has a bad length."},
      {"a note cut short", ".section .note\n.4byte 8, 0, 1\n.ascii \"ab\"\n",
       "A note at offset 0 of .note is cut short."},
      {"a note whose sizes wrap", ".section .note\n.4byte 4, 0xFFFFFFFC, 1\n.ascii \"abc\\0\"\n",
       "A note at offset 0 of .note is cut short."},
      {"a traceback entry cut short", ".section .tb,\"\",@0xca2a82c2\n.byte 1,0,0,0\n.4byte 0, 0, 9, 9\n",
       "A traceback entry at offset 0 is cut short."},
      {"a traceback entry of no known form", ".section .tb,\"\",@0xca2a82c2\n.byte 3,0\n.2byte 0\n.4byte 1, 2\n.byte 7,0,0,0\n", ""},
  };
  DumpFlags flags = DumpFlags::All();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    DumpResult r = runner_.Dump(testing::Assemble(scratch_, "special", c.source), flags);
    if (*c.message == 0) {
      EXPECT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
      // The heading and the first entry; the walk ends at the second.
      EXPECT_EQ(Listing(r.text, ".tb").size(), 2u);
      continue;
    }
    EXPECT_EQ(r.result, kAbortDescribed);
    ASSERT_EQ(r.messages.size(), 1u) << ::testing::PrintToString(r.messages);
    EXPECT_NE(r.messages[0].find(c.message), std::string::npos) << r.messages[0];
    EXPECT_TRUE(r.problems.empty());
  }
}

TEST_F(DumpDriver, ExceptionTablesAreConvertedOnlyWithinTheirSectionAndOnce) {
  // The symbol says the table runs 64 bytes on; the section ends after 12.
  // A second symbol names the same table.
  std::string path = testing::Assemble(scratch_, "extab", R"(
        .section extab,"a"
        .globl  t
        .type   t,@object
t:      .2byte  0
        .2byte  0x10, 0x20, 0x000a
        .2byte  0
        .byte   0x8e, 0
        .size   t, 64
        .globl  u
        .type   u,@object
        .set    u, t
        .size   u, 12
        .section .data
        .long   0x11223344
)");
  DumpFlags flags = DumpFlags::All();
  flags.detail = true;
  DumpResult r = runner_.Dump(path, flags);
  ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
  TextLines extab = Listing(r.text, "extab");
  EXPECT_EQ(std::count(extab.begin(), extab.end(), "\t\tPC=00000010:00000020     Action=00000A"), 2);
  EXPECT_EQ(std::count(extab.begin(), extab.end(), "00000A: TERMINATE."), 2);
  // The section after it is as the file has it.
  EXPECT_NE(r.text.find("00000000: 11223344"), std::string::npos);
}

TEST_F(DumpDriver, AnEmptyDataSectionReadsNothingPastItself) {
  std::string path = testing::Assemble(scratch_, "empty", ".section .empty,\"aw\",@progbits\n"
                                                          ".section .data\n.long 0x41424344\n");
  bytes_ = vx::testing::ReadText(path);
  // Its section symbol says it holds 20 bytes.
  uint32_t empty = SectionIndex(".empty"), symtab = SectionIndex(".symtab");
  uint32_t at = Field(SectionField(symtab, 16), 4), count = Field(SectionField(symtab, 20), 4) / 16;
  std::string bytes = bytes_;
  for (uint32_t i = 0; i < count; ++i) {
    size_t sym = at + i * 16;
    if ((Field(sym + 12, 1) & 15) == 3 && Field(sym + 14, 2) == empty) bytes = Patched(bytes, sym + 8, 20, 4);
  }
  DumpFlags flags;
  flags.data = true;
  DumpResult r = runner_.Dump(Write("patched.o", bytes), flags);
  ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
  EXPECT_EQ(Listing(r.text, ".empty"),
            (TextLines{"00000000: 00000000  00000000  00000000  00000000 ",
                  "00000010: 00000000                               "}));
}

TEST_F(DumpDriver, AnEmptySectionUnderDetailIsItsTitleOnly) {
  std::string path = testing::Assemble(scratch_, "empty", ".section .empty,\"\",@progbits\n");
  DumpFlags flags;
  flags.detail = true;
  DumpResult r = runner_.Dump(path, flags);
  EXPECT_NE(r.text.find("\r\n==> .empty\r\n"), std::string::npos);
}

}  // namespace
}  // namespace vx::linker

namespace vx::linker {
namespace {

TEST(Vxdump, PrintsTheDumpOfAFile) {
  if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are missing";
  vx::testing::ScratchFolder scratch;
  std::string object = testing::Assemble(scratch, "small", kSmallSource);
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), VXDUMP_PROGRAM);
    std::filesystem::create_directories(scratch.path() / ".run");
    return vx::testing::RunProgram(args, scratch.path() / ".run");
  };
  auto r = run({"--only", "code", object});
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out.rfind("Analyzing: " + object + "\r\n", 0), 0u);
  EXPECT_NE(r.out.find("lis      r3,g@ha\r\n"), std::string::npos);
  EXPECT_EQ(r.out.find("==> .symtab"), std::string::npos);

  // The byte order is the file's own, for an object or an archive's
  // members, whatever the switch says.
  std::string little = testing::Assemble(scratch, "little", " .text\n .globl f\nf: blr\n", true);
  std::string archive = (scratch / "little.a");
  testing::RunTool(scratch, {testing::kGnuAr, "rcS", archive, little});
  const std::vector<std::vector<std::string>> orders = {
      {"--little-endian", object}, {little}, {"--little-endian", little}, {archive}};
  for (const auto& args : orders) {
    std::vector<std::string> all{"--only", "code"};
    all.insert(all.end(), args.begin(), args.end());
    r = run(all);
    EXPECT_EQ(r.exitCode, 0) << args.back() << r.err;
    EXPECT_EQ(r.err, "") << args.back();
    EXPECT_NE(r.out.find("blr"), std::string::npos) << args.back();
  }
  EXPECT_EQ(run({"--only", "nothing", object}).exitCode, 2);
  EXPECT_EQ(run({}).exitCode, 2);
}

// The text is made in pieces: a dump of several is given whole and in
// order, and one that fails after its first pieces gives none of it.
TEST(Vxdump, GivesALargeDumpWholeAndAFailedOneNotAtAll) {
  if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are missing";
  vx::testing::ScratchFolder scratch;
  const std::string big = testing::Assemble(scratch, "big", ".data\nx: .fill 40000, 4, 0x01020304\n");
  auto run = [&](const std::string& file) {
    std::filesystem::create_directories(scratch.path() / ".run");
    return vx::testing::RunProgram({VXDUMP_PROGRAM, "--detail", "--only", "data", file}, scratch.path() / ".run");
  };
  auto r = run(big);
  ASSERT_EQ(r.exitCode, 0) << r.err;
  ASSERT_GT(r.out.size(), 600000u);  // more than one piece
  testing::DumpRunner runner(scratch);
  testing::DumpFlags flags;
  flags.data = flags.detail = true;
  const DumpResult document = runner.Dump(big, flags);
  ASSERT_EQ(document.result, 0);
  EXPECT_EQ(r.out, document.text);

  // A standard output opened to append, which the kernel will not send a
  // file to, gets the same text after what it held.
  const std::string appended = scratch / "appended.txt";
  std::ofstream(appended, std::ios::binary) << "before\n";
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, appended.c_str(), O_WRONLY | O_APPEND, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // Spawn gives the actions back.
  const pid_t pid = vx::testing::Spawn({VXDUMP_PROGRAM, "--detail", "--only", "data", big}, &actions, 0);
  ASSERT_GT(pid, 0);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(vx::testing::ReadText(appended), "before\n" + document.text);

  // An archive whose second member's section table lies past its end.
  std::string bad = vx::testing::ReadText(big).substr(0, 400);
  bad.replace(32, 4, std::string("\x7F\xFF\xFF\xF0", 4));  // e_shoff
  std::ofstream(scratch / "bad.o", std::ios::binary) << bad;
  const std::string archive = scratch / "both.a";
  testing::RunTool(scratch, {testing::kGnuAr, "rcS", archive, big, scratch / "bad.o"});
  r = run(archive);
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("'bad.o' is not a valid ELF file or library"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vx::linker
