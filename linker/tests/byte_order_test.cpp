// Byte order: the value routines for both target orders, every record
// converter against the record layouts, real objects and executables made by
// the GNU assembler and linker compared field by field with what readelf
// prints, and the walk over DWARF 1 line tables, well formed or not.
#include "byte_order.h"

#include <gtest/gtest.h>

#include <array>
#include <cctype>
#include <cstring>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "fixtures/gnu_tools.h"
#include "fixtures/in_request.h"

namespace vx::linker {
namespace {

using testing::InRequest;
using vx::testing::ScratchFolder;

// A bare Linker with nothing but the byte order set, enough for the value routines, which are
// called here outside a request.
Linker Target(bool little) {
  Linker lk;
  lk.settings.littleEndian = little;
  return lk;
}

// Reads in host order. Copying with memcpy allows any address, which the tests need because they
// place values at odd offsets.
uint32_t Read32(const void* p) {
  uint32_t v;
  std::memcpy(&v, p, 4);
  return v;
}

uint16_t Read16(const void* p) {
  uint16_t v;
  std::memcpy(&v, p, 2);
  return v;
}

// ---------------------------------------------------------------------------
// Value routines

TEST(ByteOrderValues, ABigEndianTargetReversesAndALittleEndianOneLeavesAlone) {
  // The expected numbers assume a little-endian host: a big-endian target then needs 0x12345678
  // turned into 0x78563412, while a little-endian target needs no change.
  const struct {
    bool little;
    uint32_t long32;
    uint16_t short16;
  } cases[] = {{false, 0x78563412u, 0x3412u}, {true, 0x12345678u, 0x1234u}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.little ? "little-endian target" : "big-endian target");
    Linker lk = Target(c.little);
    EXPECT_EQ(SwapLong(lk, 0x12345678u), c.long32);
    EXPECT_EQ(SwapShort(lk, 0x1234u), c.short16);

    // In place, at an odd address inside a record.
    uint8_t buffer[8] = {0xEE, 0x78, 0x56, 0x34, 0x12, 0x34, 0x12, 0xEE};
    // On a little-endian host the four bytes from offset 1 read as 0x12345678 and the two from
    // offset 5 as 0x1234. The in-place routines must both return the converted value and leave it
    // in memory, so each result is checked twice.
    EXPECT_EQ(SwapLongInPlace(lk, buffer + 1), c.long32);
    EXPECT_EQ(Read32(buffer + 1), c.long32);
    EXPECT_EQ(SwapShortInPlace(lk, buffer + 5), c.short16);
    EXPECT_EQ(Read16(buffer + 5), c.short16);
    // The 0xEE bytes on either side show a write that strays outside the two values.
    EXPECT_EQ(buffer[0], 0xEE);
    EXPECT_EQ(buffer[7], 0xEE);
  }
}

TEST(ByteOrderValues, SwapBytesInPlaceReversesExactlyTheCountGiven) {
  // The reversal works for odd counts too: with 3 the middle byte stays and "abc" becomes "cba",
  // while the bytes after the count are untouched. Counts 0 and 1 change nothing.
  const struct {
    uint32_t count;
    const char* big;  // the 6 bytes "abcdef" after the call
  } cases[] = {{0, "abcdef"}, {1, "abcdef"}, {2, "bacdef"}, {3, "cbadef"}, {5, "edcbaf"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    for (bool little : {false, true}) {
      char bytes[7] = "abcdef";
      SwapBytesInPlace(Target(little), bytes, c.count);
      // For a little-endian target the text must stay as it was, whatever the count.
      EXPECT_STREQ(bytes, little ? "abcdef" : c.big);
    }
  }
}

// ---------------------------------------------------------------------------
// Record converters against the record layouts

struct Field {
  // One multi-byte value in a record: where it starts, counted from the record's first byte, and
  // how many bytes are reversed there.
  size_t offset;
  size_t width;
};

TEST(ByteOrderRecords, EachConverterReversesExactlyItsFieldsAndTwiceGivesTheOriginal) {
  const struct {
    const char* record;
    size_t size;
    // Converters with typed parameters are wrapped in lambdas without captures to fit this one
    // pointer type; those that take void* are listed directly.
    void (*convert)(void*);
    // Bytes in no listed field must keep their place: the 16 identification bytes of the ELF
    // header, the two single-byte members at 12 and 13 of a symbol, or the last 2 of the 14 bytes
    // in the word array, which holds three whole words.
    std::vector<Field> fields;
  } cases[] = {
      {"ELF header",
       52,
       [](void* p) { SwapElfHeader(static_cast<Elf32Ehdr*>(p)); },
       // clang-format off
       {{16, 2}, {18, 2}, {20, 4}, {24, 4}, {28, 4}, {32, 4}, {36, 4},
        {40, 2}, {42, 2}, {44, 2}, {46, 2}, {48, 2}, {50, 2}}},
      // clang-format on
      {"section header",
       40,
       [](void* p) { SwapSectionHeader(static_cast<Elf32Shdr*>(p)); },
       {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 4}, {28, 4}, {32, 4}, {36, 4}}},
      {"program header",
       32,
       [](void* p) { SwapProgramHeader(static_cast<Elf32Phdr*>(p)); },
       {{0, 4}, {4, 4}, {8, 4}, {12, 4}, {16, 4}, {20, 4}, {24, 4}, {28, 4}}},
      {"symbol",
       16,
       [](void* p) { SwapSymbol(static_cast<Elf32Sym*>(p)); },
       {{0, 4}, {4, 4}, {8, 4}, {14, 2}}},
      {"RELA entry",
       12,
       [](void* p) { SwapRela(static_cast<Elf32Rela*>(p)); },
       {{0, 4}, {4, 4}, {8, 4}}},
      {"REL entry", 8, [](void* p) { SwapRel(static_cast<Elf32Rel*>(p)); }, {{0, 4}, {4, 4}}},
      {"segment information",
       12,
       [](void* p) { SwapSegInfoEntry(static_cast<SegInfoEntry*>(p)); },
       {{0, 2}, {2, 2}, {4, 4}, {8, 4}}},
      {"traceback entry", 12, SwapTracebackEntry, {{2, 2}, {4, 4}, {8, 4}}},
      {"short traceback entry", 8, SwapShortTracebackEntry, {{2, 2}, {4, 4}}},
      {"extended traceback entry", 20, SwapTracebackEntryEx, {{4, 4}, {8, 4}, {12, 4}, {16, 4}}},
      {"array of words with a tail",
       14,
       [](void* p) { SwapLongArray(p, 14); },
       {{0, 4}, {4, 4}, {8, 4}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.record);
    // One spare byte on each side shows a write outside the record.
    std::vector<uint8_t> original(c.size + 2);
    // Steps of 7 give a different value to every byte of the longest buffer here (54 bytes), so a
    // swapped, missed or misplaced byte cannot go unnoticed.
    for (size_t i = 0; i < original.size(); ++i) original[i] = static_cast<uint8_t>(i * 7 + 1);
    std::vector<uint8_t> expected = original;
    // The expected bytes are built without the converters. For a field at offset 4 of width 4,
    // buffer bytes 5 to 8 receive the original bytes 8 to 5; the extra 1 skips the leading spare
    // byte.
    for (const Field& f : c.fields)
      for (size_t i = 0; i < f.width; ++i)
        expected[1 + f.offset + i] = original[1 + f.offset + f.width - 1 - i];

    std::vector<uint8_t> bytes = original;
    c.convert(bytes.data() + 1);
    EXPECT_EQ(bytes, expected);
    // Reversal is its own inverse, so the same converter serves for reading a record and for
    // writing it back.
    c.convert(bytes.data() + 1);
    EXPECT_EQ(bytes, original);
  }
}

// ---------------------------------------------------------------------------
// Real files against readelf

// "  Key:   value ..." lines of `readelf -h` as numbers (the first word of
// the value; Type and Machine by their names).
std::map<std::string, uint32_t> ReadelfHeader(const std::string& text) {
  // Keys are readelf's labels up to the first colon. "Version" occurs twice in the output and the
  // later line replaces the earlier one; for these files both give 1.
  std::map<std::string, uint32_t> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::string key = line.substr(0, colon);
    key.erase(0, key.find_first_not_of(' '));
    // Taking just the first word drops remarks such as "(bytes)". Base 0 below then accepts both
    // "52" and "0x1", and stops at the comma in a flags value like "0x80000000, emb".
    std::istringstream rest(line.substr(colon + 1));
    std::string value;
    rest >> value;
    if (key == "Type")
      out[key] = value == "REL" ? 1 : value == "EXEC" ? 2 : 0xFFFF;
    else if (key == "Machine")
      out[key] = value == "PowerPC" ? 20 : 0xFFFF;
    else if (!value.empty() && std::isdigit(static_cast<unsigned char>(value[0])))
      out[key] = static_cast<uint32_t>(std::stoul(value, nullptr, 0));
  }
  return out;
}

void ExpectHeaderAsReadelfSays(const Elf32Ehdr& h, const std::string& readelf) {
  // The lookups use at(), so a label that readelf did not print throws and fails the test instead
  // of being compared as 0.
  auto want = ReadelfHeader(readelf);
  EXPECT_EQ(h.e_type, want.at("Type"));
  EXPECT_EQ(h.e_machine, want.at("Machine"));
  EXPECT_EQ(h.e_version, want.at("Version"));
  EXPECT_EQ(h.e_entry, want.at("Entry point address"));
  EXPECT_EQ(h.e_phoff, want.at("Start of program headers"));
  EXPECT_EQ(h.e_shoff, want.at("Start of section headers"));
  EXPECT_EQ(h.e_flags, want.at("Flags"));
  EXPECT_EQ(h.e_ehsize, want.at("Size of this header"));
  EXPECT_EQ(h.e_phentsize, want.at("Size of program headers"));
  EXPECT_EQ(h.e_phnum, want.at("Number of program headers"));
  EXPECT_EQ(h.e_shentsize, want.at("Size of section headers"));
  EXPECT_EQ(h.e_shnum, want.at("Number of section headers"));
  EXPECT_EQ(h.e_shstrndx, want.at("Section header string table index"));
}

// Splits at runs of white space, so column widths don't matter. A blank line gives an empty list,
// and callers check the size before they index.
std::vector<std::string> Words(const std::string& line) {
  std::istringstream in(line);
  std::vector<std::string> w;
  for (std::string s; in >> s;) w.push_back(s);
  return w;
}

// Demands the exact digit count and no "0x" prefix, which lets the parsers recognise an 8-digit
// address column among names, types and shorter numbers.
bool IsHex(const std::string& s, size_t digits) {
  return s.size() == digits && s.find_first_not_of("0123456789abcdef") == std::string::npos;
}

using testing::Hex;

// One row of the section table, with the type and flag names already turned into their ELF numbers
// so that they compare directly with a converted header.
struct ReadelfSection {
  std::string name;
  uint32_t type, flags, addr, offset, size, entsize, link, info, align;
};

// The section lines of `readelf -S -W`: "[Nr] Name Type Addr Off Size ES Flg
// Lk Inf Al", where the name and the flags may be empty.
std::vector<ReadelfSection> ReadelfSections(const std::string& text) {
  // A type name missing from this table becomes 0xFFFFFFFF further down, which fails the
  // comparison with the header. An unknown flag letter throws from at().
  const std::map<std::string, uint32_t> types = {{"NULL", 0},   {"PROGBITS", 1}, {"SYMTAB", 2},
                                                 {"STRTAB", 3}, {"RELA", 4},     {"NOBITS", 8}};
  const std::map<char, uint32_t> flagBits = {{'W', 1},    {'A', 2},    {'X', 4},
                                             {'M', 0x10}, {'S', 0x20}, {'I', 0x40}};
  std::vector<ReadelfSection> out;
  std::istringstream in(text);
  std::string line;
  while (std::getline(in, line)) {
    // Words are split after the bracket because "[ 1]" would count as two words and "[10]" as one.
    size_t close = line.find(']');
    if (line.find("  [") != 0 || close == std::string::npos ||
        line.find("[Nr]") != std::string::npos)
      continue;
    auto w = Words(line.substr(close + 1));
    // The address is the anchor, since the name before it may be empty. The row of section 0
    // starts with "NULL", so the address is word 1 and there is no name; normally it is word 2.
    size_t addr = 0;
    while (addr < w.size() && !IsHex(w[addr], 8)) ++addr;
    // The columns after the address and the last three are read by index below, so a row too short
    // for that is reported and skipped.
    if (addr == 0 || addr + 3 >= w.size() || w.size() < 7) {
      ADD_FAILURE() << "unexpected readelf line: " << line;
      continue;
    }
    ReadelfSection s{};
    s.name = addr >= 2 ? w[addr - 2] : "";
    s.type = types.count(w[addr - 1]) != 0 ? types.at(w[addr - 1]) : 0xFFFFFFFF;
    s.addr = Hex(w[addr]);
    s.offset = Hex(w[addr + 1]);
    s.size = Hex(w[addr + 2]);
    s.entsize = Hex(w[addr + 3]);
    size_t n = w.size();
    // Link, info and alignment are counted from the end because the flags column before them may
    // be missing.
    s.link = static_cast<uint32_t>(std::stoul(w[n - 3]));
    s.info = static_cast<uint32_t>(std::stoul(w[n - 2]));
    s.align = static_cast<uint32_t>(std::stoul(w[n - 1]));
    s.flags = 0;
    // With flags there is one more word between the entry size and the last three. For ".text
    // PROGBITS 00000000 000034 000010 00 AX 0 0 4" addr is 2 and n is 10, so 7 > 6 and word 6,
    // "AX", gives 2 | 4 = 6. Without flags both sides are equal.
    if (n - 3 > addr + 4)
      for (char f : w[addr + 4]) s.flags |= flagBits.at(f);
    out.push_back(s);
  }
  return out;
}

// One row of the symbol table; info is packed as in the file, with the binding in the upper four
// bits and the type in the lower four.
struct ReadelfSymbol {
  uint32_t value, size;
  uint8_t info;
  uint16_t shndx;
  std::string name;
};

std::vector<ReadelfSymbol> ReadelfSymbols(const std::string& text) {
  const std::map<std::string, uint8_t> kinds = {
      {"NOTYPE", 0}, {"OBJECT", 1}, {"FUNC", 2}, {"SECTION", 3}, {"FILE", 4}};
  const std::map<std::string, uint8_t> bindings = {{"LOCAL", 0}, {"GLOBAL", 1}, {"WEAK", 2}};
  std::vector<ReadelfSymbol> out;
  std::istringstream in(text);
  std::string line;
  bool inTable = false;
  while (std::getline(in, line)) {
    // Rows are taken only after this heading, so a dynamic symbol table printed earlier is not
    // mixed in.
    if (line.find("Symbol table '.symtab'") == 0) inTable = true;
    auto w = Words(line);
    // The size test comes before w[0] is used, which keeps blank lines from being indexed. Rows
    // start with a number and a colon; the column titles, which start with "Num:", are dropped.
    if (!inTable || w.size() < 7 || w[0].back() != ':' || w[0] == "Num:") continue;
    ReadelfSymbol s{};
    s.value = Hex(w[1]);
    s.size = static_cast<uint32_t>(std::stoul(w[2], nullptr, 0));
    // A global function gives 1 << 4 | 2 = 0x12. A binding or type outside the two tables throws.
    s.info = static_cast<uint8_t>(bindings.at(w[4]) << 4 | kinds.at(w[3]));
    // Undefined, absolute and common symbols are printed as words in place of an index; these are
    // their reserved section numbers in ELF.
    s.shndx = w[6] == "UND"   ? 0
              : w[6] == "ABS" ? 0xFFF1
              : w[6] == "COM" ? 0xFFF2
                              : static_cast<uint16_t>(std::stoul(w[6]));
    s.name = w.size() > 7 ? w[7] : "";
    out.push_back(s);
  }
  return out;
}

struct ReadelfRela {
  uint32_t offset, info;
  int32_t addend;
};

// Relocation lines of `readelf -r -W` under the section they belong to.
std::map<std::string, std::vector<ReadelfRela>> ReadelfRelocations(const std::string& text) {
  std::map<std::string, std::vector<ReadelfRela>> out;
  std::istringstream in(text);
  std::string line, section;
  while (std::getline(in, line)) {
    if (line.find("Relocation section '") == 0) {
      // The heading's fixed part, up to and including the opening quote, is 20 characters; the
      // name runs from there to the closing quote.
      section = line.substr(20, line.find('\'', 20) - 20);
      continue;
    }
    auto w = Words(line);
    // Title lines fail the hex tests. A row has seven words: offset, info, type, symbol value,
    // symbol name, sign and addend. A row in a shorter form is skipped, and the count check in the
    // object test then fails.
    if (section.empty() || w.size() < 7 || !IsHex(w[0], 8) || !IsHex(w[1], 8)) continue;
    // The addend is printed as a sign and a hexadecimal magnitude, so "- 8" has to become -8 to
    // match the signed r_addend.
    uint32_t magnitude = Hex(w[6]);
    int32_t addend =
        w[5] == "-" ? -static_cast<int32_t>(magnitude) : static_cast<int32_t>(magnitude);
    out[section].push_back({Hex(w[0]), Hex(w[1]), addend});
  }
  return out;
}

template <typename Record>
Record At(const std::vector<uint8_t>& file, size_t offset) {
  // The record is copied out of the file's bytes, so its offset needs no alignment and the file
  // stays unchanged for later comparisons.
  Record r;
  EXPECT_LE(offset + sizeof r, file.size());
  std::memcpy(&r, file.data() + offset, sizeof r);
  return r;
}

// Converts a record to host order, checks that converting it back gives the
// file's bytes, and hands it out.
template <typename Record>
Record Converted(const std::vector<uint8_t>& file, size_t offset, void (*convert)(Record*)) {
  Record r = At<Record>(file, offset);
  convert(&r);
  // Works on a second copy, so the caller still gets the host-order record while the round trip is
  // compared with the untouched file.
  Record back = r;
  convert(&back);
  EXPECT_EQ(std::memcmp(&back, file.data() + offset, sizeof back), 0) << "at offset " << offset;
  return r;
}

class ByteOrderElf : public ::testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp keeps the test body from running, so the tests of this fixture don't fail
    // where the tools are absent.
    if (!testing::HaveGnuTools()) GTEST_SKIP() << "GNU binutils for PowerPC are not installed";
  }
  std::string Readelf(const std::string& option, const std::string& file) {
    // The -W option keeps each table row on one line, which the parsers above depend on.
    return testing::RunTool(scratch_, {testing::kGnuReadelf, option, "-W", file}).out;
  }
  ScratchFolder scratch_;
};

TEST_F(ByteOrderElf, ABigEndianObjectConvertedToHostOrderReadsAsReadelfSays) {
  // This call leaves sample.s in the scratch folder; the assembler run below uses it again and
  // writes over the same object, so the file must be read after both.
  std::string object = testing::Assemble(scratch_, "sample", testing::kSampleSource);
  // The embedded-ABI flag gives the flags word a value whose bytes differ.
  testing::RunTool(scratch_,
                   {testing::kGnuAs, "-memb", "-mregnames", "-o", object, scratch_ / "sample.s"});
  auto file = testing::ReadBytes(object);
  ASSERT_GE(file.size(), sizeof(Elf32Ehdr));

  Elf32Ehdr h = Converted(file, 0, SwapElfHeader);
  ExpectHeaderAsReadelfSays(h, Readelf("-h", object));
  // If the word were left unreversed, a little-endian host would read it as 0x80.
  EXPECT_EQ(h.e_flags, 0x80000000u);

  std::vector<Elf32Shdr> sections;
  for (uint16_t i = 0; i < h.e_shnum; ++i)
    sections.push_back(Converted(file, h.e_shoff + size_t{i} * h.e_shentsize, SwapSectionHeader));
  // Reads a NUL-terminated name at an offset in the string table whose section index is given. It
  // uses the converted headers, so it may be called only once the sections vector is filled.
  auto names = [&](uint32_t table, uint32_t at) {
    return std::string(reinterpret_cast<const char*>(file.data() + sections[table].sh_offset + at));
  };
  auto want = ReadelfSections(Readelf("-S", object));
  // An assertion, because the loop indexes both lists with the same i.
  ASSERT_EQ(want.size(), sections.size());
  std::map<std::string, uint32_t> indexOf;
  for (size_t i = 0; i < sections.size(); ++i) {
    const Elf32Shdr& s = sections[i];
    const ReadelfSection& r = want[i];
    SCOPED_TRACE("section " + r.name);
    EXPECT_EQ(names(h.e_shstrndx, s.sh_name), r.name);
    EXPECT_EQ(s.sh_type, r.type);
    EXPECT_EQ(s.sh_flags, r.flags);
    EXPECT_EQ(s.sh_addr, r.addr);
    EXPECT_EQ(s.sh_offset, r.offset);
    EXPECT_EQ(s.sh_size, r.size);
    EXPECT_EQ(s.sh_link, r.link);
    EXPECT_EQ(s.sh_info, r.info);
    EXPECT_EQ(s.sh_addralign, r.align);
    EXPECT_EQ(s.sh_entsize, r.entsize);
    indexOf[r.name] = static_cast<uint32_t>(i);
  }

  // Symbols, named through the string table the symbol table links to.
  const Elf32Shdr& symtab = sections.at(indexOf.at(".symtab"));
  auto symbols = ReadelfSymbols(Readelf("-s", object));
  ASSERT_EQ(symbols.size(), symtab.sh_size / sizeof(Elf32Sym));
  // These record that the sample really contains a weak, a common and an undefined symbol;
  // otherwise the loop could pass without having met those cases.
  bool sawWeak = false, sawCommon = false, sawUndefined = false;
  for (size_t i = 0; i < symbols.size(); ++i) {
    Elf32Sym s = Converted(file, symtab.sh_offset + i * sizeof(Elf32Sym), SwapSymbol);
    const ReadelfSymbol& r = symbols[i];
    SCOPED_TRACE("symbol " + std::to_string(i) + " " + r.name);
    EXPECT_EQ(s.st_value, r.value);
    EXPECT_EQ(s.st_size, r.size);
    EXPECT_EQ(s.st_info, r.info);
    EXPECT_EQ(s.st_other, 0);
    EXPECT_EQ(s.st_shndx, r.shndx);
    // Type 3 is a section symbol. It may have no name of its own in the string table while readelf
    // prints the section's name, so the names are not compared.
    if ((s.st_info & 0xF) != 3) {
      EXPECT_EQ(names(symtab.sh_link, s.st_name), r.name);
    }
    sawWeak |= s.st_info >> 4 == 2;
    sawCommon |= s.st_shndx == 0xFFF2;
    // Symbol 0 is the reserved null entry and also has section 0, so it must not count as an
    // undefined symbol.
    sawUndefined |= s.st_shndx == 0 && i > 0;
  }
  EXPECT_TRUE(sawWeak && sawCommon && sawUndefined);

  // Relocations of every RELA section.
  auto relocations = ReadelfRelocations(Readelf("-r", object));
  size_t total = 0;
  for (const auto& [name, entries] : relocations) {
    SCOPED_TRACE(name);
    // The name in readelf's heading is that of the relocation section itself, such as
    // ".rela.text", so it can be looked up directly.
    const Elf32Shdr& rela = sections.at(indexOf.at(name));
    ASSERT_EQ(entries.size(), rela.sh_size / sizeof(Elf32Rela));
    for (size_t i = 0; i < entries.size(); ++i) {
      Elf32Rela r = Converted(file, rela.sh_offset + i * sizeof(Elf32Rela), SwapRela);
      EXPECT_EQ(r.r_offset, entries[i].offset);
      EXPECT_EQ(r.r_info, entries[i].info);
      EXPECT_EQ(r.r_addend, entries[i].addend);
    }
    total += entries.size();
  }
  // Guards against a parse that finds no rows, with which the loop above would pass without
  // comparing anything.
  EXPECT_GE(total, 6u);
}

TEST_F(ByteOrderElf, TheValueRoutinesReadEitherOrderForItsOwnTarget) {
  // The linker reads a header field by converting it in place; for a
  // little-endian target that must leave the file's bytes as they are.
  for (bool little : {false, true}) {
    SCOPED_TRACE(little ? "little-endian" : "big-endian");
    std::string object =
        testing::Assemble(scratch_, little ? "le" : "be", testing::kSampleSource, little);
    auto file = testing::ReadBytes(object);
    ASSERT_GE(file.size(), sizeof(Elf32Ehdr));
    // The routines change their input, so they work on a copy and the bytes read from disk remain
    // for the comparison below.
    std::vector<uint8_t> image = file;
    Linker lk = Target(little);
    uint8_t* p = image.data();
    Elf32Ehdr h{};
    // The identification part consists of single bytes and is copied without conversion.
    std::memcpy(h.e_ident, p, sizeof h.e_ident);
    h.e_type = SwapShortInPlace(lk, p + 16);
    h.e_machine = SwapShortInPlace(lk, p + 18);
    h.e_version = SwapLongInPlace(lk, p + 20);
    h.e_entry = SwapLongInPlace(lk, p + 24);
    h.e_phoff = SwapLongInPlace(lk, p + 28);
    h.e_shoff = SwapLongInPlace(lk, p + 32);
    h.e_flags = SwapLongInPlace(lk, p + 36);
    h.e_ehsize = SwapShortInPlace(lk, p + 40);
    h.e_phentsize = SwapShortInPlace(lk, p + 42);
    h.e_phnum = SwapShortInPlace(lk, p + 44);
    h.e_shentsize = SwapShortInPlace(lk, p + 46);
    h.e_shnum = SwapShortInPlace(lk, p + 48);
    h.e_shstrndx = SwapShortInPlace(lk, p + 50);
    ExpectHeaderAsReadelfSays(h, Readelf("-h", object));
    // For a little-endian target both the returned values and the buffer must equal what was in
    // the file.
    if (little) {
      EXPECT_EQ(image, file);
    }
    // The bytes now hold the header in host order either way.
    Elf32Ehdr inPlace;
    std::memcpy(&inPlace, image.data(), sizeof inPlace);
    EXPECT_EQ(std::memcmp(&inPlace, &h, sizeof h), 0);
  }
}

TEST_F(ByteOrderElf, ProgramHeadersOfALinkedExecutableReadAsReadelfSays) {
  testing::Assemble(scratch_, "start", R"(
        .globl  _start
_start: lis     r3, value@ha
        lwz     r3, value@l(r3)
        blr
        .data
value:  .long   5
        .bss
        .lcomm  buffer, 64
)");
  std::string exe = scratch_ / "start.elf";
  testing::RunTool(scratch_, {testing::kGnuLd, "-o", exe, scratch_ / "start.o"});
  auto file = testing::ReadBytes(exe);
  ASSERT_GE(file.size(), sizeof(Elf32Ehdr));
  Elf32Ehdr h = Converted(file, 0, SwapElfHeader);
  ExpectHeaderAsReadelfSays(h, Readelf("-h", exe));
  // Code and writable data normally end up in separate segments, so a linked program with fewer
  // than two headers would not be a useful sample.
  ASSERT_GE(h.e_phnum, 2);

  std::vector<std::vector<std::string>> rows;
  std::istringstream in(Readelf("-l", exe));
  for (std::string line; std::getline(in, line);) {
    auto w = Words(line);
    // Header rows are recognised by an offset starting with "0x" in the second column, which the
    // titles and the section-to-segment list lack.
    if (w.size() >= 8 && w[1].rfind("0x", 0) == 0 && w[0] != "Type") rows.push_back(w);
  }
  ASSERT_EQ(rows.size(), h.e_phnum);
  const std::map<std::string, uint32_t> types = {
      {"LOAD", 1}, {"NOTE", 4}, {"GNU_STACK", 0x6474e551}};
  for (size_t i = 0; i < rows.size(); ++i) {
    const auto& w = rows[i];
    SCOPED_TRACE("program header " + std::to_string(i));
    Elf32Phdr p = Converted(file, h.e_phoff + i * h.e_phentsize, SwapProgramHeader);
    // Type names outside this small table are not compared; the remaining fields of such a header
    // still are.
    if (types.count(w[0]) != 0) {
      EXPECT_EQ(p.p_type, types.at(w[0]));
    }
    EXPECT_EQ(p.p_offset, Hex(w[1]));
    EXPECT_EQ(p.p_vaddr, Hex(w[2]));
    EXPECT_EQ(p.p_paddr, Hex(w[3]));
    EXPECT_EQ(p.p_filesz, Hex(w[4]));
    EXPECT_EQ(p.p_memsz, Hex(w[5]));
    uint32_t flags = 0;
    // The flags may be split by a space, so the words from 6 up to the one before last are all
    // scanned. "R E" arrives as two words and gives 4 | 1 = 5, "RW" gives 6, and the last word is
    // the alignment.
    for (size_t k = 6; k + 1 < w.size(); ++k)
      for (char f : w[k]) flags |= f == 'R' ? 4 : f == 'W' ? 2 : f == 'E' ? 1 : 0;
    EXPECT_EQ(p.p_flags, flags);
    EXPECT_EQ(p.p_align, Hex(w.back()));
  }
}

// ---------------------------------------------------------------------------
// DWARF 1 line tables

// Writes values in one byte order.
struct Writer {
  bool big;
  std::vector<uint8_t> bytes;
  // Emits the lowest width bytes of v. Put(0x1234, 2) appends 12 34 when big is set and 34 12 when
  // it is not.
  void Put(uint64_t v, int width) {
    for (int i = 0; i < width; ++i) {
      int shift = big ? 8 * (width - 1 - i) : 8 * i;
      bytes.push_back(static_cast<uint8_t>(v >> shift));
    }
  }
  // An entry takes 4 + 2 + 4 = 10 bytes after an 8-byte head, so three entries give a length of
  // 38. A nonzero length argument is written instead, which lets a test state a false one. Zero
  // means "compute it", so a block with length 0 has to be built with Put.
  void Block(uint32_t base, std::vector<std::array<uint32_t, 3>> entries, uint32_t length = 0) {
    Put(length != 0 ? length : 8 + 10 * static_cast<uint32_t>(entries.size()), 4);
    Put(base, 4);
    for (const auto& e : entries) {
      Put(e[0], 4);
      Put(e[1], 2);
      Put(e[2], 4);
    }
  }
};

// Gives the same table in either order: 38 bytes for the first block and 18 for the second, 56 in
// all.
std::vector<uint8_t> TwoBlocks(bool big) {
  Writer w{big, {}};
  w.Block(0x80003100, {{12, 0xFFFF, 0}, {13, 5, 8}, {20, 0, 0x1C}});
  w.Block(0x80004000, {{7, 1, 4}});
  return w.bytes;
}

TEST(ByteOrderLine, ATableOfTwoBlocksIsWalkedInBothDirections) {
  InRequest request;
  const std::vector<uint8_t> target = TwoBlocks(true);
  const std::vector<uint8_t> host = TwoBlocks(false);
  std::vector<uint8_t> bytes = target;
  std::optional<int32_t> abort = request.Run([&](Linker& lk) {
    // The last argument is the direction: false goes from target to host, true back again. The
    // walk needs to know it because a block's length is readable on the host before the swap in
    // one direction and only after it in the other. A failed ASSERT here leaves just the lambda,
    // so the checks after Run still execute.
    ASSERT_TRUE(SwapDwarfLineTable(lk, bytes.data(), static_cast<uint32_t>(bytes.size()), false));
    EXPECT_EQ(bytes, host);
    ASSERT_TRUE(SwapDwarfLineTable(lk, bytes.data(), static_cast<uint32_t>(bytes.size()), true));
    EXPECT_EQ(bytes, target);
  });
  EXPECT_EQ(abort.value_or(0), 0);
  EXPECT_TRUE(request.Messages().empty());
  EXPECT_TRUE(request.Problems().empty());
  // The second block starts after the first one's 38 bytes and was reached.
  EXPECT_EQ(Read32(host.data() + 38), 18u);
}

TEST(ByteOrderLine, AMalformedBlockEndsTheWalkWithAnError) {
  const struct {
    const char* what;
    void (*make)(Writer&);
  } cases[] = {
      {"a first block of length 0",
       [](Writer& w) {
         // A walk that advanced by this length would stay at the same block for ever. Ten more
         // bytes follow, so the data itself is long enough for a block with one entry.
         w.Put(0, 4);
         w.Put(0x100, 4);
         w.Put(1, 4), w.Put(0, 2), w.Put(0, 4);
       }},
      {"a block shorter than its head", [](Writer& w) { w.Block(0x100, {}, 4); }},
      {"a block running past the data",
       [](Writer& w) {
         // 28 announces two entries (8 + 20), but only 18 bytes are there.
         w.Block(0x100, {{1, 0, 0}}, 28);
       }},
      {"a block whose length wraps around",
       [](Writer& w) {
         // In 32 bits 8 + 0xFFFFFFF8 is 0, so a bounds check that adds the length to a position
         // could accept it.
         w.Block(0x100, {{1, 0, 0}}, 0xFFFFFFF8);
       }},
      {"a good block, then one of length 0",
       [](Writer& w) {
         // The valid first block makes sure the length is checked again after the walk has moved
         // on, not just at the start.
         w.Block(0x100, {{1, 0, 0}});
         w.Put(0, 4);
         w.Put(0x200, 4);
       }},
      {"a good block, then stray bytes shorter than a head",
       [](Writer& w) {
         // Five bytes remain after the 18 of the good block, too few for the 8-byte head, so the
         // walk must not read a whole head there.
         w.Block(0x100, {{1, 0, 0}});
         w.Put(0x01020304, 4);
         w.Put(5, 1);
       }},
  };
  for (const auto& c : cases) {
    for (bool toTarget : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (toTarget ? ", host to target" : ", target to host"));
      // The data is in host order when it is going to the target.
      Writer w{!toTarget, {}};
      c.make(w);
      // A fresh request for each run, so the messages compared below come from this one call.
      InRequest request;
      // Starts as true so that the check below also fails if the call never gets to store its
      // result.
      bool ok = true;
      std::optional<int32_t> abort = request.Run([&](Linker& lk) {
        ok =
            SwapDwarfLineTable(lk, w.bytes.data(), static_cast<uint32_t>(w.bytes.size()), toTarget);
      });
      EXPECT_FALSE(ok);
      EXPECT_EQ(abort.value_or(0), 0) << "the caller decides how the link ends";
      // Exactly one message is expected, so a walk that carried on after the error and reported
      // again would fail here.
      EXPECT_EQ(request.Messages(), std::vector<std::string>{"Invalid object code."});
      EXPECT_TRUE(request.Problems().empty());
    }
  }
}

// ---------------------------------------------------------------------------
// Header-check and dump failures

TEST(ByteOrderReports, HeaderCheckFailuresNameTheProblemThenFailTheLink) {
  const struct {
    int kind;
    // The target's order decides the text for kind 3: the message names the file's order, which is
    // the opposite of the target's.
    bool little;
    std::vector<std::string> messages;
    int32_t code;
  } cases[] = {
      {1, false, {"'x.o' is not a PowerPC object file."}, kAbortDescribed},
      {2, false, {"Illegal object file version."}, kAbortDescribed},
      {3, false, {"Incompatible target encoding: file 'x.o' is little endian."}, kAbortDescribed},
      {3, true, {"Incompatible target encoding: file 'x.o' is big endian."}, kAbortDescribed},
      {0, false, {}, 0},
      {4, true, {}, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + (c.little ? ", little-endian" : ""));
    InRequest request;
    request.linker().settings.littleEndian = c.little;
    std::optional<int32_t> abort =
        request.Run([&](Linker& lk) { ReportObjectHeaderError(lk, c.kind, "x.o"); });
    // No abort counts as 0, which is what kinds 0 and 4 expect: they report nothing and let the
    // link go on.
    int32_t code = abort.value_or(0);
    EXPECT_EQ(code, c.code);
    EXPECT_EQ(request.Messages(), c.messages);
    // The abort text is looked at only when the link was ended, as the other kinds are not
    // expected to set it.
    if (code != 0) {
      EXPECT_STREQ(request.linker().abortText, "Link failed.");
    }
  }
}

TEST(ByteOrderReports, TheDumpsInternalErrorNamesFileAndLineThenFails) {
  InRequest request;
  // The first argument goes into the message's file position unchanged, even when it reads like a
  // sentence, and 7 into the line position.
  std::optional<int32_t> abort =
      request.Run([](Linker& lk) { DumpErrorCallback(lk, "unable to find section", 7); });
  EXPECT_EQ(abort.value_or(0), kAbortDescribed);
  EXPECT_EQ(request.Messages(),
            std::vector<std::string>{
                "internal disassembler error: File: 'unable to find section' Line: 7."});
  EXPECT_STREQ(request.linker().abortText, "Link failed.");
}

}  // namespace
}  // namespace vx::linker
