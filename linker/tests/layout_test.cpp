// Pass 1 of the output in real links: section layout lines in the map,
// addresses and sizes of symbols, the values of generated symbols and the
// start-up tables at the end of the entry section.
#include "layout.h"

#include <cstdio>

#include "command_file_evaluation.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "linked_sources_fixture.h"
#include "startup_tables.h"

namespace vx::linker {
namespace {

using testing::LinkedSources;
using testing::Source;

// Pass 1 of small links: the section layout lines of the map (sections
// without lines left out), the places of chosen symbols and the start-up
// tables at the end of the entry section.
struct LayoutCase {
  const char* what;
  std::string source;
  std::string second;  // another object, when not empty
  bool little = false;
  uint32_t codeAddress = 0, dataAddress = 0;  // 0: not set
  std::vector<std::string> layout;            // "section: line"
  std::vector<std::pair<std::string, uint32_t>> addresses;
  std::vector<std::pair<std::string, uint32_t>> sizes;  // of symbols
  uint32_t generatedBytes = 0;
  std::vector<uint32_t> words;  // the generated data, when given
};
void PrintTo(const LayoutCase& c, std::ostream* os) { *os << c.what; }

constexpr char kCode9[] =
    " .text\n .globl __start\n .type __start,@function\n__start: lis r3,%s@ha\n nop\n"
    " .byte 1\n .size __start,.-__start\n"
    " .data\n .globl d\n .type d,@object\nd: .long 1\n .size d,4\n"
    " .bss\n .globl z\n .type z,@object\nz: .space 16\n .size z,16\n";

std::string Code9(const char* referenced) {
  char buf[1024];
  std::snprintf(buf, sizeof buf, kCode9, referenced);
  return buf;
}

std::vector<LayoutCase> LayoutCases() {
  std::vector<LayoutCase> v;
  {
    LayoutCase c{"a 9-byte entry section: the bss table follows its padding to 4"};
    c.source = Code9("_bss_init_info");
    c.layout = {".text:   00000000 000009 00010000  1 .text \ta.o",
                ".text:   00000000 000009 00010000  4 __start \ta.o",
                ".data:   00000000 000004 0001001c  1 .data \ta.o",
                ".data:   00000000 000004 0001001c  4 d \ta.o",
                ".bss:   00000000 000010 00010020  1 .bss \ta.o",
                ".bss:   00000000 000010 00010020  8 z \ta.o"};
    // Every section holding a symbol has a header, so ".bss" is listed.
    c.addresses = {{"_bss_init_info", 0x1000c}, {"d", 0x1001c}, {"z", 0x10020}};
    c.sizes = {{"_bss_init_info", 16}};
    c.generatedBytes = 16;
    c.words = {0x10020, 16, 0, 0};
    v.push_back(c);
  }
  {
    LayoutCase c{"the same in a little-endian link"};
    c.source = Code9("_bss_init_info");
    c.little = true;
    c.addresses = {{"_bss_init_info", 0x1000c}, {"d", 0x1001c}, {"z", 0x10020}};
    c.sizes = {{"_bss_init_info", 16}};
    c.generatedBytes = 16;
    c.words = {0x10020, 16, 0, 0};
    v.push_back(c);
  }
  {
    LayoutCase c{"both tables, in the order of the built-in rows"};
    c.source = Code9("_rom_copy_info") + " .data\n .long _bss_init_info\n";
    // ".text" and ".data" are ROM-copy candidates, ".bss" is cleared.
    c.addresses = {{"_rom_copy_info", 0x1000c}, {"_bss_init_info", 0x10030}, {"d", 0x10040}};
    c.sizes = {{"_rom_copy_info", 36}, {"_bss_init_info", 16}};
    c.generatedBytes = 52;
    // ROM address, address and size of the entry section (its own 9 bytes,
    // 3 of padding and the 52 of the tables) and of ".data", the zero
    // entry; then the address and size of ".bss" and the zero entry.
    c.words = {0x10000, 0x10000, 0x40, 0x10040, 0x10040, 8, 0, 0, 0, 0x10048, 16, 0, 0};
    v.push_back(c);
    c.what = "both tables in a little-endian link";
    c.little = true;
    v.push_back(c);
  }
  {
    LayoutCase c{"no table referenced: only the padding to 4"};
    c.source = Code9("d");
    c.addresses = {{"__start", 0x10000}, {"d", 0x1000c}, {"z", 0x10010}};
    v.push_back(c);
  }
  {
    LayoutCase c{"a common symbol is allocated in the zero-fill section after the object's own"};
    c.source = Code9("buf") + " .comm buf,16,4\n";
    c.addresses = {{"z", 0x10010}, {"buf", 0x10020}};
    v.push_back(c);
  }
  {
    LayoutCase c{"code and data addresses of the panel"};
    c.source = Code9("d");
    c.codeAddress = 0x2000;
    c.dataAddress = 0x8000;
    c.addresses = {{"__start", 0x2000}, {"d", 0x8000}, {"z", 0x8004}};
    v.push_back(c);
  }
  {
    LayoutCase c{"a 32-aligned read-only section follows the code at its alignment"};
    c.source = Code9("d") +
               " .section .rodata\n .p2align 5\n .globl ro\n"
               " .type ro,@object\nro: .long 2\n .size ro,4\n";
    c.addresses = {{"__start", 0x10000}, {"ro", 0x10020}, {"d", 0x10024}};
    v.push_back(c);
  }
  {
    LayoutCase c{"a section whose inputs were all dropped takes no room, not even its alignment"};
    c.source = Code9("d");
    c.second =
        " .section .rodata\n .p2align 5\n .globl ro\n .type ro,@object\nro: .long 2\n"
        " .size ro,4\n";
    c.addresses = {{"__start", 0x10000}, {"d", 0x1000c}};
    v.push_back(c);
  }
  return v;
}

class LayoutLinks : public LinkedSources {
 protected:
  // Lines under the section layout headings, "section: line".
  std::vector<std::string> Layout() const {
    std::vector<std::string> out;
    std::string section;
    std::string folder = scratch_.path().string() + "/";
    for (std::string l : MapLines()) {
      if (l.size() > 15 && l.compare(l.size() - 15, 15, " section layout") == 0) {
        section = l.substr(0, l.size() - 15);
        continue;
      }
      if (section.empty() || l.empty() || l.rfind("  Starting", 0) == 0 ||
          l.rfind("  address", 0) == 0 || l.rfind("  ---", 0) == 0)
        continue;
      for (size_t p; (p = l.find(folder)) != std::string::npos;) l.erase(p, folder.size());
      while (!l.empty() && l.back() == ' ') l.pop_back();
      out.push_back(section + ": " + l);
    }
    return out;
  }
};

class SectionLayout : public LayoutLinks, public ::testing::WithParamInterface<LayoutCase> {};

TEST_P(SectionLayout, AddressesSizesAndTables) {
  const LayoutCase& c = GetParam();
  if (c.codeAddress != 0) {
    panels_.linker.useCodeAddress = 1;
    panels_.linker.codeAddress = c.codeAddress;
  }
  if (c.dataAddress != 0) {
    panels_.linker.useDataAddress = 1;
    panels_.linker.dataAddress = c.dataAddress;
  }
  if (c.little) panels_.project.byteOrder = 0;
  std::vector<std::string> wrong;
  uint32_t generated = 0, entryEnd = 0, tableStart = 0;
  std::vector<uint32_t> words;
  std::vector<Source> sources{{"a", c.source.c_str()}};
  if (!c.second.empty()) sources.push_back({"b", c.second.c_str()});
  LinkSources(
      sources,
      [&](Linker& lk) {
        for (const auto& [name, address] : c.addresses) {
          LinkSymbol* s = LookupGlobal(lk, name.c_str());
          if (s == nullptr || s->finalAddress != address) wrong.push_back(name);
        }
        for (const auto& [name, size] : c.sizes) {
          LinkSymbol* s = LookupGlobal(lk, name.c_str());
          if (s == nullptr || s->elfSymbol->st_size != size) wrong.push_back(name + " size");
        }
        OutputSection& x = *lk.run.eabi.entrySection;
        std::vector<uint8_t> bytes = GeneratedDataBytes(lk, x);
        generated = static_cast<uint32_t>(bytes.size());
        for (size_t i = 0; i + 4 <= bytes.size(); i += 4)
          words.push_back(c.little ? uint32_t{bytes[i]} | uint32_t{bytes[i + 1]} << 8 |
                                         uint32_t{bytes[i + 2]} << 16 | uint32_t{bytes[i + 3]} << 24
                                   : uint32_t{bytes[i]} << 24 | uint32_t{bytes[i + 1]} << 16 |
                                         uint32_t{bytes[i + 2]} << 8 | uint32_t{bytes[i + 3]});
        entryEnd = x.phdr.p_vaddr + x.phdr.p_memsz;
        tableStart = entryEnd - lk.run.layout.generatedDataSize;
      },
      c.little);
  ASSERT_TRUE(looked_) << ::testing::PrintToString(Lines());
  EXPECT_EQ(wrong, std::vector<std::string>{});
  EXPECT_EQ(generated, c.generatedBytes);
  // The tables start where pass 1's padding to 4 ends.
  EXPECT_EQ(tableStart % 4, 0u);
  if (!c.layout.empty()) {
    EXPECT_EQ(Layout(), c.layout);
  }
  if (!c.words.empty()) {
    EXPECT_EQ(words, c.words);
  }
}

// Values of generated symbols after pass 1, from the panels and the layout.
struct ValueCase {
  const char* what;
  uint32_t stackAddress;  // 0: the default
  uint32_t stackKB, heapKB;
  std::vector<std::pair<std::string, uint32_t>> values;
  std::vector<std::string> undefined;                  // names that must have no definition
  uint32_t romImageAddress = 0, romBufferAddress = 0;  // 0: no ROM image
  int16_t projectType = 0;
};
void PrintTo(const ValueCase& c, std::ostream* os) { *os << c.what; }

const std::vector<ValueCase> kValueCases = {
    {"a stack address of the panel and a 64 KB stack",
     0x200000,
     64,
     0,
     {{"_stack_addr", 0x200000},
      {"_stack_end", 0x1F0000},
      {"_heap_addr", 0x1F0000},
      {"_heap_end", 0x1F0000}},
     {}},
    {"default stack with a heap below it",
     0,
     16,
     8,
     {{"_stack_addr", 0x3DFFF0},
      {"_stack_end", 0x3DBFF0},
      {"_heap_addr", 0x3D9FF0},
      {"_heap_end", 0x3DBFF0}},
     {}},
    {"section symbols: start, ROM and end of loaded sections, no ROM name for zero-fill ones; "
     "the small-data base 0x8000 into the empty .sdata placed after .data",
     0,
     0,
     0,
     {{"_f_text", 0x10000},
      {"_f_text_rom", 0x10000},
      {"_e_text", 0x1000c},
      {"_f_data", 0x1000c},
      {"_e_data", 0x10010},
      {"_f_bss", 0x10010},
      {"_e_bss", 0x10020},
      {"_SDA_BASE_", 0x10010 + 0x8000},
      {"_nbfunctions", 1}},
     {"_f_bss_rom", "_f_sbss_rom"}},
    {"a ROM image at another address than the code: the entry section lies in the \"init\" "
     "region at the ROM address, the data starts the code region; ROM addresses follow one "
     "another",
     0,
     0,
     0,
     {{"_f_text", 0x80000},
      {"_f_text_rom", 0x80000},
      {"_e_text", 0x8000c},
      {"_f_data", 0x10000},
      {"_f_data_rom", 0x8000c},
      {"_e_data", 0x10004},
      {"_f_bss", 0x10004},
      {"_e_bss", 0x10014}},
     {"_f_bss_rom"},
     0x80000,
     0x90000},
    {"in a partial link every section lies at 0 and the entry section is not padded",
     0,
     0,
     0,
     {{"_f_text", 0},
      {"_e_text", 9},
      {"_f_data", 0},
      {"_e_data", 4},
      {"_f_bss", 0},
      {"_e_bss", 16}},
     {},
     0,
     0,
     2},
};

class GeneratedValues : public LinkedSources, public ::testing::WithParamInterface<ValueCase> {};

TEST_P(GeneratedValues, AfterPassOne) {
  const ValueCase& c = GetParam();
  if (c.stackAddress != 0) {
    panels_.linker.useStackAddress = 1;
    panels_.linker.stackAddress = c.stackAddress;
  }
  if (c.romImageAddress != 0) {
    panels_.linker.generateRomImage = 1;
    panels_.linker.romImageAddress = c.romImageAddress;
    panels_.linker.romImageBufferAddress = c.romBufferAddress;
  }
  panels_.project.projectType = c.projectType;
  panels_.project.stackSizeKB = c.stackKB;
  panels_.project.heapSizeKB = c.heapKB;
  std::vector<std::string> wrong;
  LinkSources({{"a", Code9("d").c_str()}}, [&](Linker& lk) {
    for (const auto& [name, value] : c.values) {
      GeneratedSymbolDef* d = FindGeneratedSymbolByName(lk, name.c_str());
      uint32_t got = d != nullptr ? GeneratedSymbolValue(lk, d->id) : 0xDEADBEEF;
      if (got != value) wrong.push_back(name + " = " + std::to_string(got));
    }
    for (const std::string& name : c.undefined)
      if (FindGeneratedSymbolByName(lk, name.c_str()) != nullptr) wrong.push_back(name);
  });
  ASSERT_TRUE(looked_) << ::testing::PrintToString(Lines());
  EXPECT_EQ(wrong, std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Links, GeneratedValues, ::testing::ValuesIn(kValueCases));

// With the compiler's data a section is no longer kept whole: only the
// symbols the walk reached are laid out, one after the other at their own
// alignment, and the others are listed as unused on request.
TEST_F(LayoutLinks, OnlyReachedSymbolsOfCompiledCodeAreLaidOut) {
  panels_.linker.listUnusedInMap = 1;
  // Symbols: 0 null, 1 .text, 2 .data, 3 .bss, 4 __start, 5 keep, 6 drop.
  std::vector<uint8_t> table(8 * 7, 0);
  for (int i = 4; i <= 6; ++i) table[8 * i + 3] = 4;  // big-endian alignment word 4
  std::string source =
      " .text\n .globl __start\n .type __start,@function\n__start: bl keep\n blr\n"
      " .size __start,.-__start\n .globl drop\n .type drop,@function\ndrop: nop\n blr\n"
      " .size drop,.-drop\n .globl keep\n .type keep,@function\nkeep: blr\n .size keep,.-keep\n";
  uint32_t keepAddress = 0, textSize = 0;
  bool dropLive = true;
  LinkSources({{"a", source.c_str(), false, testing::CommentHeader(10, 0, 0, 0, table)}},
              [&](Linker& lk) {
                keepAddress = LookupGlobal(lk, "keep")->finalAddress;
                dropLive = IsLive(lk, "drop");
                textSize = FindOutputSectionByName(lk, ".text")->phdr.p_memsz;
              });
  ASSERT_TRUE(looked_) << ::testing::PrintToString(Lines());
  EXPECT_FALSE(dropLive);
  EXPECT_EQ(keepAddress, 0x10008u);
  EXPECT_EQ(textSize, 12u);  // 8 + 4: the dropped 8 bytes take no room
  std::vector<std::string> text;
  for (const std::string& l : Layout())
    if (l.rfind(".text: ", 0) == 0) text.push_back(l);
  // The section symbol is kept for the output's symbol table.
  EXPECT_EQ(text, (std::vector<std::string>{".text:   00000000 000014 00010000  1 .text \ta.o",
                                            ".text:   00000000 000008 00010000  4 __start \ta.o",
                                            ".text:   UNUSED   000008 ........ drop a.o",
                                            ".text:   00000008 000004 00010008  4 keep \ta.o"}));
}

// From the start of a small-data section to the end of its zero-fill
// partner is at most 0xFFFF bytes.
struct SpanCase {
  uint32_t data, zeroFill;
  std::vector<std::string> messages;
};
void PrintTo(const SpanCase& c, std::ostream* os) { *os << c.data << " + " << c.zeroFill; }

class SmallDataSpan : public LayoutLinks, public ::testing::WithParamInterface<SpanCase> {};

TEST_P(SmallDataSpan, IsCheckedWhenTheZeroFillPartnerIsLaidOut) {
  const SpanCase& c = GetParam();
  std::string source = Code9("d") + " .section .sdata,\"aw\"\n .space " + std::to_string(c.data) +
                       "\n .section .sbss,\"aw\",@nobits\n .space " + std::to_string(c.zeroFill) +
                       "\n";
  LinkSources({{"a", source.c_str()}});
  std::vector<std::string> shown;
  for (const std::string& l : Lines())
    if (l != "Link failed.") shown.push_back(l);
  EXPECT_EQ(shown, c.messages);
  EXPECT_EQ(looked_, c.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Links, SmallDataSpan,
    ::testing::Values(
        SpanCase{0x8000, 0x7FFF, {}},
        SpanCase{0x8000, 0x8000, {"64K bytes overflow in the .sdata or .sbss section."}},
        SpanCase{0, 0x10000, {"64K bytes overflow in the .sdata or .sbss section."}}));

// The pass orders have room for every output section and the closing null;
// an order that would grow past it stops the link instead of writing on.
TEST_F(LinkedSources, APassOrderThatWouldOverflowStopsTheLink) {
  int32_t answer = LinkSources({{"a", Code9("d").c_str()}}, [](Linker& lk) {
    lk.run.layout.capacity = 3;
    PrepareWriting(lk);
  });
  EXPECT_EQ(answer, kAbortDescribed);
  std::vector<std::string> lines = Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].rfind("internal linker error: File: 'ELF_PPC_EABI'", 0), 0u) << lines[0];
  EXPECT_EQ(Alerts(), std::vector<std::string>{"Link failed."});
}

INSTANTIATE_TEST_SUITE_P(Links, SectionLayout, ::testing::ValuesIn(LayoutCases()));

}  // namespace
}  // namespace vx::linker
