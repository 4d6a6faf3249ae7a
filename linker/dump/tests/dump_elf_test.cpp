// The dump's structure and code listings checked against GNU binutils on
// the same files: header, program and section headers, symbols and
// relocations field by field against readelf; the code listing's
// instructions and the words its relocations land in against objdump -dr.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "dump_fixture.h"

namespace vx::linker {
namespace {

using testing::DumpFlags;
using testing::DumpResult;
using testing::DumpRunner;
using testing::Lines;

constexpr char kCodeSource[] = R"(
        .section .text
        .globl  func
        .type   func,@function
func:
        stwu    r1, -16(r1)
        mflr    r0
        stw     r0, 20(r1)
        lis     r3, data_word@ha
        addi    r3, r3, data_word@l
        bl      external_fn
        lwz     r4, small_word@sdarel(r13)
        cmpwi   r4, 0
        beq     1f
        rlwinm  r5, r4, 2, 0, 29
        add     r3, r3, r5
1:      lwz     r0, 20(r1)
        mtlr    r0
        addi    r1, r1, 16
        blr
        .size   func, .-func
        .long   0
local_fn:
        b       func
        .type   second,@function
second:
        fadd    f1, f2, f3
        li      r3, 10
        mtctr   r3
        bctr
        .size   second, .-second
        .section .data
        .globl  data_word
        .type   data_word,@object
data_word:
        .long   func
        .long   external_data + 8
        .long   local_fn - 4
        .weak   weak_word
weak_word:
        .long   0x12345678
        .size   data_word, 16
        .section .sdata,"aw"
        .globl  small_word
small_word:
        .long   7
        .section .bss
        .lcomm  local_buffer, 16
        .comm   common_buffer, 32, 8
        .section .rodata,"a"
        .byte   1, 2, 3
        .globl  abs_value
        .set    abs_value, 0x1234
)";

// A program GNU ld links whole, for the program headers.
constexpr char kProgramSource[] = R"(
        .section .text
        .globl  _start
_start:
        lis     r3, value@ha
        lwz     r3, value@l(r3)
        b       _start
        .section .data
        .globl  value
value:  .long   42
)";

class DumpAgainstBinutils : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are missing";
  }

  std::string Tool(const std::vector<std::string>& args) {
    // Only the tool's output is handed on, so callers judge a run by what they can parse from it.
    return testing::RunTool(scratch_, args).out;
  }

  vx::testing::ScratchFolder scratch_;
  // Declared after scratch_ because it is initialized from it, and members are built in the order
  // of declaration.
  DumpRunner runner_{scratch_};
};

using testing::Hex;

// ---------------------------------------------------------------------------
// What readelf says.

struct SectionRow {
  std::string name;
  // The order follows readelf's columns, since FromReadelf fills the row by position. Moving a
  // field here without changing that list would put values in the wrong fields.
  uint32_t type, address, offset, size, entsize, flags, link, info, align;
  bool operator==(const SectionRow&) const = default;
};

struct SymbolRow {
  uint32_t value, size;
  // type and bind use the dump's spelling, such as OBJ and GLOB, and FromReadelf translates to it.
  // section uses readelf's form, a section number or a word such as UND, and FromDump translates
  // to that.
  std::string type, bind, section, name;
  bool operator==(const SymbolRow&) const = default;
};

// GoogleTest finds these overloads by argument-dependent lookup, so they must stay in the
// namespace of the row types. Without them a failed comparison would print raw bytes.
void PrintTo(const SymbolRow& r, std::ostream* os) {
  *os << std::hex << r.value << " " << std::dec << r.size << " " << r.type << " " << r.bind << " ["
      << r.section << "] '" << r.name << "'";
}
void PrintTo(const SectionRow& r, std::ostream* os) {
  *os << r.name << std::hex << " type " << r.type << " addr " << r.address << " off " << r.offset
      << " size " << r.size << " es " << r.entsize << " flags " << r.flags << " link " << r.link
      << " info " << r.info << " align " << r.align;
}

// The dump's symbol patterns take the rest of the line as the name, padding included, so trailing
// spaces have to go before names are compared.
std::string Trimmed(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

struct RelocationRow {
  uint32_t offset, type, symbol, addend;
  std::string name;
  bool operator==(const RelocationRow&) const = default;
};

struct Structure {
  // Keyed by the dump's field names. The maps are compared whole, so a field that only one parser
  // finds is a failure too.
  std::map<std::string, uint32_t> header;
  std::vector<std::vector<uint32_t>> segments;  // type, offset, vaddr, paddr, filesz, memsz, flags, align
  std::vector<SectionRow> sections;             // from section 1
  std::vector<SymbolRow> symbols;
  // Keyed by the name of the relocation section. symbol in each row is an index into the symbol
  // table.
  std::map<std::string, std::vector<RelocationRow>> relocations;
};

uint32_t SectionType(const std::string& t) {
  static const std::map<std::string, uint32_t> kTypes = {
      {"NULL", 0}, {"PROGBITS", 1}, {"SYMTAB", 2}, {"STRTAB", 3},  {"RELA", 4},
      {"HASH", 5}, {"DYNAMIC", 6},  {"NOTE", 7},   {"NOBITS", 8},  {"REL", 9}, {"DYNSYM", 11}};
  if (auto it = kTypes.find(t); it != kTypes.end()) return it->second;
  // readelf writes types it has no name for in the user range as an offset, so LOUSER+5 becomes
  // 0x80000005.
  if (t.rfind("LOUSER+", 0) == 0) return 0x80000000u + Hex(t.substr(7));
  ADD_FAILURE() << "section type " << t;
  return 0xFFFFFFFF;
}

// Turns readelf's flag letters into the bits of sh_flags: WA gives 1 | 2 = 3 and AX gives 2 | 4 =
// 6. An unlisted letter fails the test but the rest are still read.
uint32_t SectionFlags(const std::string& f) {
  uint32_t v = 0;
  for (char c : f) {
    switch (c) {
      case 'W': v |= 1; break;
      case 'A': v |= 2; break;
      case 'X': v |= 4; break;
      case 'M': v |= 0x10; break;
      case 'S': v |= 0x20; break;
      case 'I': v |= 0x40; break;
      case 'L': v |= 0x80; break;
      default: ADD_FAILURE() << "section flag " << c;
    }
  }
  return v;
}

// Reads the combined output of several readelf options in one pass. Each line is tried against the
// patterns in turn, and lines that match none, such as column titles, are passed over.
Structure FromReadelf(const std::string& out) {
  Structure s;
  std::istringstream in(out);
  std::string line, relocationSection;
  // readelf prints Version twice in the header, as 1 (current) and as 0x1. Both reach the same
  // key, and the later one overwrites the earlier with an equal value.
  std::map<std::string, std::string> headerKeys = {
      {"Version", "version"}, {"Entry point address", "entry"},
      {"Start of program headers", "phoff"}, {"Start of section headers", "shoff"},
      {"Flags", "flags"}, {"Size of this header", "ehsize"},
      {"Size of program headers", "phentsize"}, {"Number of program headers", "phnum"},
      {"Size of section headers", "shentsize"}, {"Number of section headers", "shnum"},
      {"Section header string table index", "shstrndx"}};
  std::regex headerLine(R"(^  ([A-Za-z ]+):\s+(\S+).*$)");
  std::regex sectionLine(
      R"(^  \[\s*(\d+)\] (\S*)\s+(\S+)\s+([0-9a-f]{8}) ([0-9a-f]{6}) ([0-9a-f]{6}) ([0-9a-f]{2})\s+([A-Za-z]*)\s+(\d+)\s+(\d+)\s+(\d+)$)");
  std::regex symbolLine(
      R"(^\s+(\d+): ([0-9a-f]{8})\s+(\d+) (\S+)\s+(\S+)\s+\S+\s+(\S+)\s*(.*)$)");
  std::regex relocationTitle(R"(^Relocation section '([^']+)')");
  std::regex relocationLine(
      R"(^([0-9a-f]{8})\s+([0-9a-f]{8}) (\S+)\s+([0-9a-f]{8})\s+(\S+) ([+-]) ([0-9a-f]+)$)");
  std::regex segmentLine(
      R"(^  (\S+)\s+0x([0-9a-f]+) 0x([0-9a-f]+) 0x([0-9a-f]+) 0x([0-9a-f]+) 0x([0-9a-f]+) ([RWE ]{3}) 0x([0-9a-f]+)$)");
  // Header fields are accepted only between the title and the next blank line, so that similar
  // lines further down cannot overwrite them.
  bool inHeader = false;
  std::smatch m;
  while (std::getline(in, line)) {
    if (line == "ELF Header:") inHeader = true;
    else if (line.empty()) inHeader = false;
    if (inHeader && std::regex_match(line, m, headerLine)) {
      std::string key = m[1];
      // The value 99 stands for a type or machine these tests do not expect, which then shows up
      // as a mismatch with the dump.
      if (key == "Type") s.header["type"] = m[2] == "REL" ? 1 : m[2] == "EXEC" ? 2 : 99;
      else if (key == "Machine") s.header["machine"] = m[2] == "PowerPC" ? 20 : 99;
      else if (auto it = headerKeys.find(key); it != headerKeys.end())
        s.header[it->second] = static_cast<uint32_t>(std::stoul(m[2], nullptr, 0));
      continue;
    }
    if (std::regex_match(line, m, sectionLine)) {
      // Section 0 is left out on this side, so element i of the vector is section i + 1, as the
      // failure messages count.
      if (m[1] == "0") continue;
      // Address, offset, size and entry size are hexadecimal in readelf's table, but link, info
      // and alignment are decimal, hence the two kinds of conversion.
      s.sections.push_back({m[2], SectionType(m[3]), Hex(m[4]), Hex(m[5]), Hex(m[6]), Hex(m[7]),
                            SectionFlags(m[8]), static_cast<uint32_t>(std::stoul(m[9])),
                            static_cast<uint32_t>(std::stoul(m[10])),
                            static_cast<uint32_t>(std::stoul(m[11]))});
    } else if (std::regex_match(line, m, symbolLine)) {
      // The lookups below use at(), which throws for a word not listed. A source that brings in
      // another symbol type or binding needs an entry here.
      static const std::map<std::string, std::string> kTypes = {
          {"NOTYPE", "NULL"}, {"OBJECT", "OBJ"}, {"FUNC", "FUNC"}, {"SECTION", "SECT"}, {"FILE", "FILE"}};
      static const std::map<std::string, std::string> kBinds = {
          {"LOCAL", "LOC"}, {"GLOBAL", "GLOB"}, {"WEAK", "WEAK"}};
      s.symbols.push_back({Hex(m[2]), static_cast<uint32_t>(std::stoul(m[3])), kTypes.at(m[4]),
                           kBinds.at(m[5]), m[6], m[7]});
    } else if (std::regex_search(line, m, relocationTitle)) {
      relocationSection = m[1];
    } else if (std::regex_match(line, m, relocationLine)) {
      // In 32-bit ELF the low byte of the info word is the relocation type and the rest is the
      // symbol index: 0x00000A06 is type 6 against symbol 10.
      uint32_t info = Hex(m[2]);
      uint32_t addend = Hex(m[7]);
      // readelf writes a negative addend as a minus sign and a magnitude, while the dump shows the
      // 32-bit word, so "- 4" has to become 0xFFFFFFFC.
      if (m[6] == "-") addend = 0u - addend;
      s.relocations[relocationSection].push_back({Hex(m[1]), info & 0xFF, info >> 8, addend, m[5]});
    } else if (std::regex_match(line, m, segmentLine)) {
      static const std::map<std::string, uint32_t> kTypes = {
          {"LOAD", 1}, {"NOTE", 4}, {"PHDR", 6}, {"GNU_STACK", 0x6474E551}};
      std::string f = m[7];
      // The flags column is always three characters wide, with a space for each missing right, so
      // positions can be tested directly: "R E" gives 4 | 1 = 5.
      uint32_t flags = (f[0] == 'R' ? 4 : 0) | (f[1] == 'W' ? 2 : 0) | (f[2] == 'E' ? 1 : 0);
      s.segments.push_back({kTypes.at(m[1]), Hex(m[2]), Hex(m[3]), Hex(m[4]), Hex(m[5]), Hex(m[6]),
                            flags, Hex(m[8])});
    }
  }
  return s;
}

// ---------------------------------------------------------------------------
// What the dump says.

Structure FromDump(const std::string& text, bool detail) {
  Structure s;
  // Unlike readelf's rows, one header in the dump spreads over several lines, so the loop
  // recognizes the first line and reads ahead by index. The lines read ahead are visited again
  // later but match no branch.
  std::vector<std::string> lines = Lines(text);
  std::map<std::string, std::string> sectionNames;  // by index
  std::string current, title;
  std::smatch m;
  std::regex sectionTitle(R"(^==> (.*) \[(\d+)\]: Section Header$)");
  std::regex listTitle(R"(^==> (.*)$)");
  std::regex shortSymbol(
      R"(^    \[\s*(\d+)\]\s+(\d+)\s+([0-9a-f]{8})\s+(\d+)\s+(\S+)\s+(\S+)\s+([0-9a-f]+)\s+(\S+)\s*(.*)$)");
  std::regex longSymbol(
      R"(^    \[\s*(\d+)\]\s+(\d+)\s+([0-9a-f]{8})\s+(\d+)\s+(\S+)\s*\(0[0-9a-f]*\)\s+(\S+)\s*\(0[0-9a-f]*\)\s+0([0-9a-f]+)\s+\(([0-9a-f]{4})\)(\S+)\s+(.*)$)");
  std::regex rela(R"(^    \[\s*(\d+)\] ([0-9a-f]{8}) ([0-9a-f]{8})\s+(\d+) (.*)\((\d+)\)$)");
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string& l = lines[i];
    unsigned a, b, c, d, e, f;
    // The number of converted fields tells lines apart. A section header also has a line beginning
    // with "type:", but it goes on with "flags:" where this format wants "machine:", so sscanf
    // returns 1 there and the branch is not taken.
    if (std::sscanf(l.c_str(), "    type:    %8u, machine:   %8u", &a, &b) == 2) {
      s.header["type"] = a;
      s.header["machine"] = b;
    } else if (std::sscanf(l.c_str(), "    version: %x, entry:     %x, phoff:  %x", &a, &b, &c) == 3) {
      s.header["version"] = a, s.header["entry"] = b, s.header["phoff"] = c;
    } else if (std::sscanf(l.c_str(), "    shoff:   %x, flags:     %x, ehsize: %u, phentsize:  %u", &a,
                           &b, &c, &d) == 4) {
      s.header["shoff"] = a, s.header["flags"] = b, s.header["ehsize"] = c, s.header["phentsize"] = d;
    } else if (std::sscanf(l.c_str(), "    phnum:   %u, shentsize: %u, shnum:  %u, shstrndx:  %u", &a,
                           &b, &c, &d) == 4) {
      s.header["phnum"] = a, s.header["shentsize"] = b, s.header["shnum"] = c, s.header["shstrndx"] = d;
    } else if (std::sscanf(l.c_str(), "    p_type:   %x, p_offset: %x", &a, &b) == 2) {
      unsigned g, h;
      EXPECT_EQ(std::sscanf(lines[i + 1].c_str(), "    p_vaddr:  %x, p_paddr:  %x", &c, &d), 2);
      EXPECT_EQ(std::sscanf(lines[i + 2].c_str(),
                            "    p_filesz: %x, p_memsz:  %x, p_flags: %x, p_align: %x", &e, &f, &g, &h),
                4);
      s.segments.push_back({a, b, c, d, e, f, g, h});
    } else if (std::regex_match(l, m, sectionTitle)) {
      // Only the name is given here; the other fields start at zero and are filled from the three
      // lines that follow.
      SectionRow r{m[1]};
      unsigned g, h;
      EXPECT_EQ(std::sscanf(lines[i + 1].c_str(), "    type:    %x, flags:  %x", &r.type, &r.flags), 2);
      EXPECT_EQ(std::sscanf(lines[i + 2].c_str(), "    address: %x, offset: %x, size: %x", &r.address,
                            &r.offset, &r.size),
                3);
      // The dump prints link and info in hexadecimal and alignment and entry size in decimal, the
      // reverse of readelf for link, info and entry size.
      EXPECT_EQ(std::sscanf(lines[i + 3].c_str(),
                            "    link:    %x, info:   %x, alignment: %u, entry size: %u", &r.link,
                            &r.info, &g, &h),
                4);
      r.align = g, r.entsize = h;
      sectionNames[m[2]] = r.name;
      s.sections.push_back(r);
    } else if (std::regex_match(l, m, listTitle)) {
      // listTitle would match a section header's title as well, so the sectionTitle branch has to
      // come first. The title kept here decides whether later rows count as symbols of .symtab and
      // under which section relocations are filed.
      title = m[1];
    } else if (!detail && std::regex_match(l, m, shortSymbol) && title == ".symtab") {
      // The dump shows the binding before the type, so groups 6 and 5 are swapped to fit
      // SymbolRow. The long form below has one more group, the section index, which moves section
      // and name up by one.
      s.symbols.push_back({Hex(m[3]), static_cast<uint32_t>(std::stoul(m[4])), m[6], m[5], m[8], Trimmed(m[9])});
    } else if (detail && std::regex_match(l, m, longSymbol) && title == ".symtab") {
      s.symbols.push_back({Hex(m[3]), static_cast<uint32_t>(std::stoul(m[4])), m[6], m[5], m[9], Trimmed(m[10])});
    } else if (std::regex_match(l, m, rela)) {
      // The dump's columns are offset, addend, type, name and symbol index, which are put here
      // into the order of RelocationRow.
      s.relocations[title].push_back({Hex(m[2]), static_cast<uint32_t>(std::stoul(m[4])),
                                      static_cast<uint32_t>(std::stoul(m[6])), Hex(m[3]), m[5]});
    }
  }
  // readelf names a symbol's section by number.
  for (SymbolRow& sym : s.symbols)
    for (auto& [index, name] : sectionNames)
      if (sym.section == name) sym.section = index;
  return s;
}

void ExpectSameStructure(const Structure& dump, const Structure& readelf) {
  EXPECT_EQ(dump.header, readelf.header);
  // The sizes are asserted before each loop because the loops index both vectors. A failed
  // assertion leaves only this function, not the test that called it.
  ASSERT_EQ(dump.segments.size(), readelf.segments.size());
  for (size_t i = 0; i < dump.segments.size(); ++i)
    EXPECT_EQ(dump.segments[i], readelf.segments[i]) << "segment " << i;
  ASSERT_EQ(dump.sections.size(), readelf.sections.size());
  for (size_t i = 0; i < dump.sections.size(); ++i)
    EXPECT_EQ(dump.sections[i], readelf.sections[i]) << "section " << i + 1;
  ASSERT_EQ(dump.symbols.size(), readelf.symbols.size());
  for (size_t i = 0; i < dump.symbols.size(); ++i) {
    SymbolRow expected = readelf.symbols[i];
    // readelf leaves a section symbol's name out; the dump names it after
    // its section.
    if (expected.type == "SECT" && expected.name.empty()) expected.name = dump.symbols[i].name;
    EXPECT_EQ(dump.symbols[i], expected) << "symbol " << i;
  }
  EXPECT_EQ(dump.relocations, readelf.relocations);
}

TEST_F(DumpAgainstBinutils, StructureAgreesWithReadelf) {
  struct Case {
    const char* what;
    const char* source;
    bool little;
    bool link;
    bool detail;
  };
  // The objects have no program headers, so only the linked program exercises the segment rows.
  // The little-endian case also switches to the long symbol form, which FromDump reads with a
  // different pattern.
  const Case cases[] = {
      {"big-endian object", kCodeSource, false, false, false},
      {"little-endian object, long symbol form", kCodeSource, true, false, true},
      {"linked program", kProgramSource, false, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string file = testing::Assemble(scratch_, "in", c.source, c.little);
    if (c.link) {
      std::string program = scratch_ / "program";
      Tool({testing::kGnuLd, "-e", "_start", "-o", program, file});
      file = program;
    }
    runner_.little = c.little;
    DumpFlags flags = DumpFlags::All();
    flags.detail = c.detail;
    DumpResult r = runner_.Dump(file, flags);
    ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
    // -W keeps each section and segment on one line, which the patterns in FromReadelf rely on.
    Structure readelf = FromReadelf(Tool({testing::kGnuReadelf, "-h", "-l", "-S", "-s", "-r", "-W", file}));
    // Two empty lists would compare equal, so this makes sure that readelf's output was really
    // understood.
    ASSERT_FALSE(readelf.sections.empty());
    ExpectSameStructure(FromDump(r.text, c.detail), readelf);
  }
}

// An object of 0xFF00 sections or more keeps their count, and the index of
// its section-name table, in section 0; its section symbols past that many
// keep their section in the table of section indices. Every section and
// symbol is dumped, as readelf counts them, each section's bytes listed
// with the labels of its own symbols.
TEST_F(DumpAgainstBinutils, AnObjectOfMoreSectionsThanTheHeaderCountsIsDumpedWhole) {
  std::string source;
  // 65300 is just above 0xFF00, which is 65280. The null section, .text, .data and .bss take
  // indices 0 to 3, so .s0 is section 4 and .s65299 is section 65303.
  for (int i = 0; i < 65300; ++i) source += " .section .s" + std::to_string(i) + ",\"a\"\n .byte 1\n";
  const std::string file = testing::Assemble(scratch_, "many", source);
  std::smatch m;
  const std::string header = Tool({testing::kGnuReadelf, "-h", file});
  // For such a file readelf prints the header's own count, 0, followed by the real one in
  // parentheses. That count includes section 0, so the last index is one less.
  ASSERT_TRUE(std::regex_search(header, m, std::regex(R"(Number of section headers:\s+0 \((\d+)\))"))) << header;
  const int count = std::stoi(m[1]);
  DumpResult r = runner_.Dump(file, DumpFlags::All());
  ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
  // Every section's bytes are listed, the last one's too.
  EXPECT_NE(r.text.find("==> .s65299\r\n00000000: 01 "), std::string::npos);
  EXPECT_NE(r.text.find("==> .shstrtab [" + std::to_string(count - 1) + "]: Section Header"),
            std::string::npos);
  EXPECT_NE(r.text.find("==> .s65299 [65303]: Section Header"), std::string::npos);
  const size_t symbol = r.text.find("\n    [ 65303]  ");
  ASSERT_NE(symbol, std::string::npos);
  // symbol is the position of the line feed before the row, so the row begins one character later
  // and runs up to its carriage return.
  const std::string line = r.text.substr(symbol + 1, r.text.find('\r', symbol) - symbol - 1);
  EXPECT_TRUE(std::regex_match(line, std::regex(R"(.* SECT .* \.s65299 +\.s65299)"))) << line;
}

// ---------------------------------------------------------------------------
// Code against objdump -dr.

struct Instruction {
  uint32_t address, word;
  std::string mnemonic;
  std::string operands;
};

std::vector<Instruction> FromObjdump(const std::string& out, std::string section, bool little,
                                     std::set<uint32_t>* relocated) {
  std::vector<Instruction> v;
  std::istringstream in(out);
  std::string line, current;
  std::regex title(R"(^Disassembly of section (\S+):$)");
  std::regex insn(R"(^\s*([0-9a-f]+):\t([0-9a-f]{2}) ([0-9a-f]{2}) ([0-9a-f]{2}) ([0-9a-f]{2}) \t(\S+)\s*(.*)$)");
  std::regex reloc(R"(^\t\t\t([0-9a-f]+): R_PPC_\S+\t(\S+))");
  std::smatch m;
  while (std::getline(in, line)) {
    if (std::regex_match(line, m, title)) current = m[1];
    // Nothing is taken before the first section title, because current is still empty then.
    if (current != section) continue;
    if (std::regex_match(line, m, insn)) {
      // objdump shows the bytes in file order.
      uint32_t word = little ? Hex(std::string(m[5]) + std::string(m[4]) + std::string(m[3]) + std::string(m[2]))
                             : Hex(std::string(m[2]) + std::string(m[3]) + std::string(m[4]) + std::string(m[5]));
      v.push_back({Hex(m[1]), word, m[6], m[7]});
    } else if (std::regex_search(line, m, reloc)) {
      // A 16-bit relocation in a big-endian file points at the second half of its instruction: the
      // one for the lis at 0xC is at 0xE. Clearing the low two bits gives the instruction's
      // address in both byte orders.
      relocated->insert(Hex(m[1]) & ~3u);
    }
  }
  return v;
}

std::vector<Instruction> FromCodeListing(const std::vector<std::string>& listing) {
  std::vector<Instruction> v;
  // This matches only the listing with detail, where a second eight-digit column stands before the
  // instruction word. A listing without detail would give an empty vector.
  std::regex line(R"(^([0-9A-F]{8}): [0-9A-F]{8}: ([0-9A-F]{8})  (\S+) ?\s*(.*)$)");
  std::smatch m;
  for (const std::string& l : listing)
    if (std::regex_match(l, m, line)) v.push_back({Hex(m[1]), Hex(m[2]), m[3], m[4]});
  return v;
}

TEST_F(DumpAgainstBinutils, CodeAgreesWithObjdump) {
  for (bool little : {false, true}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    std::string file = testing::Assemble(scratch_, "code", kCodeSource, little);
    runner_.little = little;
    DumpFlags flags;
    // Detail is needed twice here: for the line format FromCodeListing reads, and for the zero
    // word after func, without which the two counts would differ.
    flags.code = flags.detail = true;
    DumpResult r = runner_.Dump(file, flags);
    ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
    std::set<uint32_t> relocated;
    std::vector<Instruction> objdump =
        FromObjdump(Tool({testing::kGnuObjdump, "-dr", file}), ".text", little, &relocated);
    std::vector<Instruction> dump = FromCodeListing(testing::Listing(r.text, ".text"));
    ASSERT_EQ(dump.size(), objdump.size());
    // The names the relocations give are those of the symbols they name.
    std::set<std::string> symbols = {"data_word", "external_fn", "small_word", "func"};
    for (size_t i = 0; i < dump.size(); ++i) {
      const Instruction& d = dump[i];
      const Instruction& o = objdump[i];
      EXPECT_EQ(d.address, o.address);
      EXPECT_EQ(d.word, o.word) << std::hex << d.address;
      // For the zero word only the address and the value are compared, not the mnemonic.
      if (o.word != 0) {
        EXPECT_EQ(d.mnemonic, o.mnemonic) << std::hex << d.address;
      }
      bool named = false;
      for (const std::string& s : symbols) named = named || d.operands.find(s) != std::string::npos;
      // This checks both directions: a relocated instruction must show a symbol, and any other
      // must not. The beq at 0x20 is resolved by the assembler and so has to stay without a name.
      EXPECT_EQ(named, relocated.count(d.address) == 1) << std::hex << d.address << " " << d.operands;
    }
  }
}

TEST_F(DumpAgainstBinutils, RelocatedOperandsReadAsTheirSymbols) {
  std::string file = testing::Assemble(scratch_, "code", kCodeSource);
  DumpFlags flags;
  flags.code = true;
  DumpResult r = runner_.Dump(file, flags);
  std::vector<std::string> listing = testing::Listing(r.text, ".text");
  // Gives the first line that starts with the address, or an empty string when there is none, so a
  // missing line can be tested for as well.
  auto lineAt = [&](const std::string& address) {
    for (const std::string& l : listing)
      if (l.rfind(address, 0) == 0) return l;
    return std::string();
  };
  // The immediate field of the word is zero because the address is left to the relocation; the
  // operand text comes from the relocation's symbol.
  EXPECT_EQ(lineAt("0000000C"), "0000000C: 3C600000  lis      r3,data_word@ha");
  EXPECT_EQ(lineAt("00000010"), "00000010: 38630000  addi     r3,r3,data_word@l");
  EXPECT_EQ(lineAt("00000014"), "00000014: 48000001  bl       external_fn");
  EXPECT_EQ(lineAt("00000018"), "00000018: 808D0000  lwz      r4,small_word(r13)");
  // The zero word has no line without detail; the hunks start where their
  // symbols are.
  EXPECT_EQ(lineAt("0000003C"), "");
  // func has 15 instructions of 4 bytes, which makes its size 60. local_fn is given no .size in
  // the source, so its hunk below shows 0.
  EXPECT_NE(std::find(listing.begin(), listing.end(),
                      "Hunk:\tKind=HUNK_GLOBAL_CODE     Name=\"func\"  Size=60"),
            listing.end());
  EXPECT_NE(std::find(listing.begin(), listing.end(),
                      "Hunk:\tKind=HUNK_LOCAL_CODE     Name=\"local_fn\"  Size=0"),
            listing.end());
  EXPECT_EQ(lineAt("00000040"), "00000040: 48000000  b        func");
  // The branch at 0x20 carries a displacement of 0x000C, so its target is 0x20 + 12 = 0x2C, the
  // lwz at label 1.
  EXPECT_EQ(lineAt("00000020"), "00000020: 4182000C  beq      *+12                    ; 0x0000002C");
  // Without the binary encoding only mnemonic and operands are shown.
  flags.noBytes = true;
  listing = testing::Listing(runner_.Dump(file, flags).text, ".text");
  // The search compares whole lines, so it also shows that the address is gone along with the
  // encoding.
  EXPECT_NE(std::find(listing.begin(), listing.end(), "bl       external_fn"), listing.end());
}

// A relocation that no operand shows (of a zero word the listing leaves out,
// of a data word read as an invalid or a register-only instruction, one that
// only marks its instruction) leaves the ones after it to their words: every
// later word objdump shows relocated names its symbol, with detail and
// without.
TEST_F(DumpAgainstBinutils, RelocationsAfterAWordThatShowsNoneReachTheirWords) {
  struct Case {
    const char* what;
    const char* word;   // a relocated word at 4
    const char* shown;  // the symbol its line names, if any
  };
  // The upper half 0x7C03 with a zero lower half reads as a compare of two registers, which has no
  // immediate to show a symbol in. The TLS call has two relocations on one instruction, of which
  // one only marks it.
  const Case cases[] = {
      {"zero word", ".long external_data", nullptr},
      {"invalid word", ".short 0x0400, external_data@l", nullptr},
      {"register-only instruction", ".short 0x7C03, external_data@l", nullptr},
      {"call marked as a TLS one", "bl __tls_get_addr(tls_word@tlsgd)", "__tls_get_addr"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::string source = std::string(" .text\n .globl f\nf: blr\n ") + c.word +
                         "\n bl external_fn\n lis r3, data_word@ha\n"
                         " addi r3, r3, data_word@l\n blr\n";
    std::string file = testing::Assemble(scratch_, "words", source);
    std::set<uint32_t> relocated;
    FromObjdump(Tool({testing::kGnuObjdump, "-dr", file}), ".text", false, &relocated);
    // Confirms the layout the loop below takes for granted: the tested word at 4, then bl, lis and
    // addi. The set folds the two relocations of the TLS call into one address.
    ASSERT_EQ(relocated, (std::set<uint32_t>{4, 8, 12, 16}));
    for (bool detail : {false, true}) {
      DumpFlags flags;
      flags.code = true;
      flags.detail = detail;
      DumpResult r = runner_.Dump(file, flags);
      ASSERT_EQ(r.result, 0) << ::testing::PrintToString(r.messages);
      std::vector<std::string> listing = testing::Listing(r.text, ".text");
      for (uint32_t address : {4u, 8u, 12u, 16u}) {
        const char* name = address == 4 ? c.shown : address == 8 ? "external_fn" : "data_word";
        // Without a name there is nothing to look for, and the line itself may be absent, as with
        // the zero word when detail is off.
        if (name == nullptr) continue;
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%08X: ", address);
        // Lines with and without detail both begin with the address and a colon, so one prefix
        // serves both listings.
        auto line = std::find_if(listing.begin(), listing.end(),
                                 [&](const std::string& l) { return l.rfind(prefix, 0) == 0; });
        ASSERT_NE(line, listing.end()) << prefix;
        EXPECT_TRUE(line->find(name) != std::string::npos)
            << (detail ? "with detail: " : "") << *line;
      }
    }
  }
}

}  // namespace
}  // namespace vx::linker
