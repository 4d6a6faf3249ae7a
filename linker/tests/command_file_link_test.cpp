// Whole links under a command file, of objects GNU as made, checked with
// GNU readelf and objdump run as programs: regions, groups, alignment,
// addresses, fill, a ROM image, forced symbols and command-file symbols
// land where the file asks; and the faults only a command file can cause.
#include <cstring>
#include <filesystem>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::RunTool;

using testing::kGnuObjdump;

constexpr char kMain[] =
    " .text\n .globl __start\n .type __start,@function\n"
    "__start: bl helper\n lis r3,table@ha\n addi r3,r3,table@l\n"
    " lwz r4,counter@sda21(0)\n b __start\n .size __start,.-__start\n"
    " .section .init,\"ax\"\n .globl init_fn\n .type init_fn,@function\n"
    "init_fn: blr\n .size init_fn,4\n"
    " .data\n .globl table\n .type table,@object\n"
    "table: .long helper, 1, 2\n .size table,12\n"
    " .section .sdata,\"aw\"\n .globl counter\n .type counter,@object\n"
    "counter: .long 7\n .size counter,4\n"
    " .section .sbss,\"aw\",@nobits\n .globl flag\n .type flag,@object\n"
    "flag: .space 4\n .size flag,4\n"
    " .bss\n .p2align 3\n .globl area\n .type area,@object\narea: .space 64\n .size area,64\n";

constexpr char kHelper[] =
    " .text\n .globl helper\n .type helper,@function\nhelper: blr\n .size helper,4\n";

using CommandFileLinks = testing::WholeLinks;

TEST_F(CommandFileLinks, RegionsGroupsAlignmentFillAndRomImageLandWhereAsked) {
  AddStub(Asm("main", kMain));
  AddStub(Asm("helper", kHelper));
  AddCommandFile(R"(
// The board: a boot ROM, code and data memory.
MEMORY {
  boot : origin = 0x80000000, length = 0x100
  code : org = 0x80003000, len = 0x10000
}
SECTIONS {
  .init : { *(.init) } > boot
  GROUP : {
    .text ALIGN(0x100) : { main.o(.text) helper.o(.text) }
    .rodata : {}
  } > code
  GROUP BIND(0x80100400) : {
    .data : { *(.data) . = . + 6; _data_end = .; }
    .sdata : {}
    .sbss : {}
    .sdata2 : {}
    .sbss2 : {}
    .bss ALIGN(0x40) : {}
  } = 0xA55A
  _text_size = SIZEOF(.text);
  _code_free = ADDR(code) + SIZEOF(code) - (ADDR(.text) + SIZEOF(.text));
}
FORCEACTIVE { init_fn, _text_size _code_free _data_end }
)");
  panels_.linker.generateRomImage = 1;
  panels_.linker.romImageAddress = 0x80400000;
  panels_.linker.romImageBufferAddress = 0x80500000;
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());

  std::vector<std::string> rows = SectionRows();
  auto row = [&](const std::string& name) {
    for (const std::string& r : rows)
      if (r.rfind(name + " ", 0) == 0) return r;
    return std::string("missing");
  };
  EXPECT_EQ(row(".init"), ".init 80000000 000004");
  // Aligned to 0x100 inside its group's region; it ends with the start-up
  // tables, which hold the entry section's generated data.
  EXPECT_EQ(row(".text").substr(0, 15), ".text 80003000 ");
  EXPECT_EQ(row(".data"), ".data 80100400 000012");  // 12 bytes, then the 6-byte gap
  EXPECT_EQ(row(".sdata"), ".sdata 80100414 000004");
  EXPECT_EQ(row(".sbss"), ".sbss 80100418 000004");
  EXPECT_EQ(row(".bss"), ".bss 80100440 000040");

  // The gap is filled with the group's fill value, low byte first.
  std::string data = Tool({kGnuObjdump, "-s", "-j", ".data"});
  EXPECT_NE(data.find("80100400 80003014 00000001 00000002 5aa55aa5"), std::string::npos) << data;
  EXPECT_NE(data.find("80100410 5aa5"), std::string::npos) << data;

  // Each section is loaded from its ROM copy: the RAM buffer address
  // first, then the execution address.
  std::string phdrs = Tool({testing::kGnuReadelf, "-l", "-W"});
  std::regex load(R"(LOAD\s+0x[0-9a-f]+\s+(0x[0-9a-f]+))");
  std::vector<std::string> loads;
  for (std::sregex_iterator i(phdrs.begin(), phdrs.end(), load), end; i != end; ++i)
    loads.push_back((*i)[1].str());
  ASSERT_FALSE(loads.empty()) << phdrs;
  EXPECT_EQ(loads.front(), "0x80500000") << phdrs;  // .init's RAM buffer copy
  EXPECT_NE(phdrs.find("0x80000000"), std::string::npos) << phdrs;

  // Symbols: code where the sections are, command-file values computed.
  EXPECT_EQ(SymbolValue("__start"), "80003000");
  EXPECT_EQ(SymbolValue("helper"), "80003014");
  EXPECT_EQ(SymbolValue("init_fn"), "80000000");
  EXPECT_EQ(SymbolValue("table"), "80100400");
  EXPECT_EQ(SymbolValue("_data_end"), "80100412");
  EXPECT_EQ(SymbolValue("_text_size"), "00000018");  // code and the start-up tables
  EXPECT_EQ(SymbolValue("_code_free"), "0000ffe8");

  std::string code = Tool({kGnuObjdump, "-d", "-j", ".text"});
  EXPECT_NE(code.find("bl      80003014 <helper>"), std::string::npos) << code;
  EXPECT_NE(code.find("lis     r3,-32752"), std::string::npos) << code;  // 0x8010
  EXPECT_NE(code.find("addi    r3,r3,1024"), std::string::npos) << code;  // 0x0400
}

TEST_F(CommandFileLinks, CommandFileSymbolsTakeTheirValues) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: blr\n"
                      " .data\n .long _text_size, _twice, _next, _region_end\n"));
  AddCommandFile(
      "MEMORY { ram : origin = 0x10000, length = 0x2000 }\n"
      "SECTIONS {\n"
      "  GROUP : {\n"
      "    .text : {}\n"
      "    _next = NEXT(0x100);\n"
      "    . = . + 0x20;\n"
      "    .data BIND(NEXT(0x80)) : {}\n"
      "    _text_size = SIZEOF(.text);\n"
      "  } > ram\n"
      "}\n"
      "_twice = _text_size * 2 + 1;\n"
      "_region_end = ADDR(ram) + SIZEOF(ram);\n");
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  std::vector<std::string> rows = SectionRows();
  EXPECT_NE(std::find(rows.begin(), rows.end(), ".text 00010000 000004"), rows.end())
      << ::testing::PrintToString(rows);
  // The "." assignment between the sections moves the group's fill point
  // by 0x20; .data is bound to the next 0x80 boundary after it.
  EXPECT_NE(std::find(rows.begin(), rows.end(), ".data 00010080 000010"), rows.end())
      << ::testing::PrintToString(rows);
  std::string data = Tool({kGnuObjdump, "-s", "-j", ".data"});
  EXPECT_NE(data.find("10080 00000004 00000009 00010100 00012000"), std::string::npos) << data;
}

struct FaultCase {
  const char* what;
  const char* lcf;
  const char* message;  // the start of the link's first message
  const char* program = nullptr;  // the code linked, when not the small-data one below
};
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.what; }

const FaultCase kFaults[] = {
    {"an address outside its region",
     "MEMORY { code : origin = 0x80003000, length = 0x1000 }\n"
     "SECTIONS { .text BIND(0x80004004) : {} > code\n .data : {} > code\n"
     " .sdata : {} > code\n .sbss : {} > code }",
     "Address for section '.text' (0x80004004) is out of range for its memory \rspecification "
     "(org = 0x80003000, len = 0x00001000)."},
    {"a GROUP outside its region",
     "MEMORY { code : origin = 0x80003000, length = 0x1000 }\n"
     "SECTIONS { GROUP BIND(0x80002000) : { .text : {} .data : {} .sdata : {} .sbss : {} }"
     " > code }",
     "Address for section 'GROUP' (0x80002000) is out of range for its memory \rspecification "
     "(org = 0x80003000, len = 0x00001000)."},
    {"zero-fill small data below its partner",
     "MEMORY { lo : origin = 0x1000 hi : origin = 0x8000 }\n"
     "SECTIONS { .text : {} > lo\n .data : {} > lo\n .sdata : {} > hi\n .sbss : {} > lo }",
     "Related small data sections must be contiguous in memory.\rMust have '.sdata' and then "
     "'.sbss'."},
    {"small data listed out of order",
     "SECTIONS { .text : {} .data : {} .sbss : {} .sdata : {} }",
     "Related small data sections must be contiguous and in the proper order in the\rlinker "
     "command file.  Should have '.sdata' and then '.sbss'."},
    {"a small-data input caught by a file entry",
     "SECTIONS { .text : {} .data : { small.o } .sdata : {} .sbss : {} }",
     "Small data sections must have their own output sections specified in the linker command "
     "file.\rCan not put section '.sdata' of file '"},
    {"small data without its output section",
     "SECTIONS { .text : {} .data : {} }",
     "Small data sections must have their own output sections specified in the linker command "
     "file.\rNo linker command file output section '.sdata'."},
    {"an output section of an incompatible kind",
     "SECTIONS { .text (BSS) : { *(.other) } }",
     "Linker command file output section '.text' has type 'BSS' which is incompatible with\r"
     "section '.text' in file '"},
    {"a \".\" gap in a zero-fill section",
     "SECTIONS { .text : {} .data : {} .sdata : {} .sbss : {} .bss : { . = . + 4; } }",
     "Can not align BSS section '.bss' with '.'.  Use 'ALIGN' in linker command file instead."},
    {"'.' moved backwards inside a section",
     "SECTIONS { .text : {} .data BIND(0x2000) : { *(.data)\n . = 0x2000; } .sdata : {}"
     " .sbss : {} }",
     "'.' can not move backwards in linker command file 'app.lcf' at line '2':\r"
     "it is 0x00002004 and would be set to 0x00002000."},
    {"'.' moved backwards between sections",
     "SECTIONS { GROUP BIND(0x3000) : { .text : {}\n\n . = 0x3000; .data : {} .sdata : {}"
     " .sbss : {} } }",
     "'.' can not move backwards in linker command file 'app.lcf' at line '3':\rit is 0x0000"},
    {"a division by zero at layout",
     "SECTIONS { .text BIND(0x1000\n / (4 - 4)) : {} .data : {} .sdata : {} .sbss : {} }",
     "'division by zero' not expected in command file at line '2'. | in the command file "
     "'app.lcf'"},
    {"a line the language does not read",
     "SECTIONS { .text : {} .data : {} .sdata : {} .sbss : {} }\nstray words",
     "'=' expected in command file at line '2'. | in the command file 'app.lcf'"},
    // A name nothing defines is named with the line of the definition whose
    // expression holds it, however the link came to the definition.
    {"a name nothing defines, in a definition the code reads",
     "SECTIONS { .text : {} .data : {} }\n\nlimit = 4 +\n nowhere;",
     "undefined: 'nowhere' | Referenced from '<entry point>' in <Linker Command File>\r  in the "
     "command file 'app.lcf' at line '4'",
     " .text\n .globl __start\n__start: lis r3,limit@ha\n lwz r3,limit@l(r3)\n blr\n"},
    {"a name nothing defines, in a definition another definition names",
     "SECTIONS { .text : {} .data : {} }\nlimit = base + 4;\nbase = nowhere;",
     "undefined: 'nowhere' | Referenced from '<entry point>' in <Linker Command File>\r  in the "
     "command file 'app.lcf' at line '3'",
     " .text\n .globl __start\n__start: lis r3,limit@ha\n lwz r3,limit@l(r3)\n blr\n"},
    {"a name nothing defines, in a definition a kept one names",
     "SECTIONS { .text : {} .data : {} .sdata : {} .sbss : {} }\nFORCEACTIVE { kept }\n"
     "kept = base;\nbase = nowhere;",
     "undefined: 'nowhere' | Referenced from 'kept' in <Linker Command File>\r  in the command "
     "file 'app.lcf' at line '4'"},
  };

class CommandFileFaults : public CommandFileLinks,
                          public ::testing::WithParamInterface<FaultCase> {};

TEST_P(CommandFileFaults, StopTheLinkWithTheirMessage) {
  const FaultCase& c = GetParam();
  if (c.program != nullptr)
    AddStub(Asm("code", c.program));
  else
    AddStub(Asm("small",
                " .text\n .globl __start\n__start: lwz r3,v@sda21(0)\n blr\n"
                " .section .sdata,\"aw\"\n v: .long 1\n .section .sbss,\"aw\",@nobits\n"
                " .space 4\n .data\n .long 2\n"));
  AddCommandFile(c.lcf);
  EXPECT_NE(LinkAll(), 0);
  // Warnings about sections the file does not name may come first.
  std::vector<std::string> lines = Lines();
  EXPECT_NE(std::find_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.rfind(c.message, 0) == 0; }),
            lines.end())
      << ::testing::PrintToString(lines);
  EXPECT_EQ(Alerts().back(), "Link failed.");
}
INSTANTIATE_TEST_SUITE_P(Links, CommandFileFaults, ::testing::ValuesIn(kFaults));

// Sections placed one after another into a memory of the MEMORY directive
// must end inside it, and no memory may run past 4 GB: a section that does
// not fit fails the link, named with its memory and the bytes it lacks. A
// section whose start lies at 4 GB or past it (after the one before, or
// rounded up to its alignment of 16) is one of them, never wrapped to 0.
// A "." that moves the address before the first section or after the last
// is no file content: the file stays small.
struct RegionCase {
  const char* what;
  const char* memory;
  std::vector<std::string> messages;  // none: the link succeeds
  std::vector<std::string> rows;      // readelf's "name address size" of the placed sections
  const char* sections = nullptr;     // a SECTIONS directive instead of a GROUP in the memory
};
void PrintTo(const RegionCase& c, std::ostream* os) { *os << c.what; }

const RegionCase kRegionCases[] = {
    {"sections past the end of a short memory", "ram : origin = 0x1000, length = 0x10",
     {"Section '.text' does not fit in memory 'ram' (org = 0x00001000, len = 0x00000010).\r"
      "It overflows the memory by 48 bytes.",
      "Section '.data' does not fit in memory 'ram' (org = 0x00001000, len = 0x00000010).\r"
      "It overflows the memory by 80 bytes."},
     {}},
    {"the last section one byte too long", "ram : origin = 0x1000, length = 0x5f",
     {"Section '.data' does not fit in memory 'ram' (org = 0x00001000, len = 0x0000005f).\r"
      "It overflows the memory by 1 byte."},
     {}},
    {"sections that fill their memory exactly", "ram : origin = 0x1000, length = 0x60", {},
     {".text 00001000 000040", ".data 00001040 000020"}},
    {"a memory at the top of the address space", "top : origin = 0xFFFFFFF0",
     {"Section '.text' in memory 'top' runs past the end of the 4 GB address space \r"
      "(address 0xfffffff0, size 0x00000040) by 48 bytes.",
      "Section '.data' in memory 'top' runs past the end of the 4 GB address space \r"
      "(address 0x100000030, size 0x00000020) by 80 bytes."},
     {}},
    {"a memory that ends at 4 GB", "top : origin = 0xFFFFFFA0, length = 0x60", {},
     {".text ffffffa0 000040", ".data ffffffe0 000020"}},
    {"a section that starts at 4 GB", "top : origin = 0xFFFFFFC0",
     {"Section '.data' in memory 'top' runs past the end of the 4 GB address space \r"
      "(address 0x100000000, size 0x00000020) by 32 bytes."},
     {}},
    {"a start rounded up to 4 GB", "top : origin = 0xFFFFFFF4",
     {"Section '.text' in memory 'top' runs past the end of the 4 GB address space \r"
      "(address 0x100000000, size 0x00000040) by 64 bytes.",
      "Section '.data' in memory 'top' runs past the end of the 4 GB address space \r"
      "(address 0x100000040, size 0x00000020) by 96 bytes."},
     {}},
    {"a bounded memory past 4 GB", "top : origin = 0xFFFFFFE0, length = 0x1000",
     {"Section '.text' in memory 'top' runs past the end of the 4 GB address space \r"
      "(address 0xffffffe0, size 0x00000040) by 32 bytes.",
      "Section '.data' in memory 'top' runs past the end of the 4 GB address space \r"
      "(address 0x100000020, size 0x00000020) by 64 bytes."},
     {}},
    {"a section bound to end at 4 GB and one after it", "",
     {"Section '.data' in memory '(default)' runs past the end of the 4 GB address space \r"
      "(address 0x100000000, size 0x00000020) by 32 bytes."},
     {},
     "SECTIONS { .text BIND(0xFFFFFFC0) : {} .data : {} .bss : {} }\n"},
    {"a load address set before the first section", "", {},
     {".text 80003100 000040", ".data 80003140 000020"},
     "SECTIONS {\n  . = 0x80003100;\n  .text : {}\n  .data : {}\n  .bss : {}\n}\n"},
    {"the address moved past the last section", "", {}, {".text 00000000 000040", ".data 00000040 000020"},
     "SECTIONS {\n  .text : {}\n  .data : {}\n  .bss : {}\n  . = 0x10000000;\n}\n"},
};

class RegionLinks : public CommandFileLinks, public ::testing::WithParamInterface<RegionCase> {};

TEST_P(RegionLinks, SectionsFitTheirMemoryOrTheLinkFails) {
  const RegionCase& c = GetParam();
  AddStub(Asm("main", " .text\n .balign 16\n .globl __start\n__start: lis r3,d@ha\n"
                      " addi r3,r3,d@l\n .space 0x38\n .data\n .globl d\nd: .space 0x20\n"));
  const std::string name = std::string(c.memory).substr(0, std::string(c.memory).find(' '));
  if (c.sections != nullptr)
    AddCommandFile(c.sections);
  else
    AddCommandFile("MEMORY { " + std::string(c.memory) + " }\nSECTIONS {\n  GROUP : {\n"
                   "    .text : {}\n    .data : {}\n    .bss : {}\n  } > " + name + "\n}\n");
  const int32_t result = LinkAll();
  if (c.messages.empty()) {
    ASSERT_EQ(result, 0) << ::testing::PrintToString(Lines());
    std::vector<std::string> rows = SectionRows();
    rows.resize(std::min(rows.size(), c.rows.size()));
    EXPECT_EQ(rows, c.rows);
    EXPECT_LT(std::filesystem::file_size(Out("app.elf")), 16384u);
    return;
  }
  EXPECT_NE(result, 0);
  EXPECT_EQ(Lines(), c.messages);
  EXPECT_EQ(Alerts().back(), "Link failed.");
  EXPECT_FALSE(std::filesystem::exists(Out("app.elf")));
}
INSTANTIATE_TEST_SUITE_P(Links, RegionLinks, ::testing::ValuesIn(kRegionCases));

// A "." gap between sections is file content, the fill written a buffer at
// a time: a gap of 128 MB makes a file of that size, while the linker's
// peak memory stays what a link without the gap takes.
TEST_F(CommandFileLinks, AGapBetweenSectionsIsWrittenWithoutBeingBuiltInMemory) {
  const std::string object = Asm("main", " .text\n .globl __start\n__start: blr\n .data\n .long 7\n");
  scratch_.Write("plain.lcf", "SECTIONS {\n  .text : {}\n  .data : {}\n}\n");
  scratch_.Write("gap.lcf", "SECTIONS {\n  .text : {}\n  . = 0x8000000;\n  .data : {}\n}\n");
  auto link = [&](const std::string& lcf) {
    return RunTool(scratch_, {VXLD_PROGRAM, "-o", scratch_ / (lcf + ".elf"), object, scratch_ / lcf});
  };
  const auto plain = link("plain.lcf");
  const auto gap = link("gap.lcf");
  ASSERT_EQ(plain.exitCode, 0) << plain.err;
  ASSERT_EQ(gap.exitCode, 0) << gap.err;
  EXPECT_GT(std::filesystem::file_size(scratch_ / "gap.lcf.elf"), 0x8000000u);
  EXPECT_LT(gap.peakKB - plain.peakKB, 32 * 1024) << gap.peakKB << " KB against " << plain.peakKB;
  auto sections = RunTool(scratch_, {testing::kGnuReadelf, "-S", "-W", scratch_ / "gap.lcf.elf"});
  EXPECT_TRUE(std::regex_search(sections.out, std::regex(R"(\.data\s+PROGBITS\s+08000000 )"))) << sections.out;
  std::filesystem::remove(scratch_ / "gap.lcf.elf");
}

// Members of COMDAT groups (an inline function, a vtable) are placed as any
// section of their kind: under a command file they join the output sections
// of that kind, and no output section keeps the group flag, which GNU nm
// and objdump would otherwise refuse ("no group info").
TEST_F(CommandFileLinks, GroupMembersArePlacedAsTheirKindWithoutTheGroupFlag) {
  const std::string object = Asm("comdat", R"(
 .text
 .globl __start
__start: bl f
 lis r3,_ZTV1A@ha
 addi r3,r3,_ZTV1A@l
 blr
 .section .text._Z1fv,"axG",@progbits,f,comdat
 .weak f
 .type f,@function
f: blr
 .size f,4
 .section .rodata._ZTV1A,"aG",@progbits,_ZTV1A,comdat
 .weak _ZTV1A
 .type _ZTV1A,@object
_ZTV1A: .long 0, 0, f
 .size _ZTV1A,12
)");
  const struct {
    const char* what;
    const char* lcf;  // none: the standard section list
    uint32_t low, high;  // where both members must land
  } cases[] = {
      {"standard sections", nullptr, 0x10000, 0x20000},
      {"command file", "MEMORY { rom : origin = 0x80003000, length = 0x1000 }\n"
                       "SECTIONS { GROUP : { .text : {} .rodata : {} .data : {} .bss : {} } > rom }\n",
       0x80003000, 0x80004000},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_.project().files.clear();
    panels_.linker.useCommandFile = 0;
    AddStub(object);
    if (c.lcf != nullptr) AddCommandFile(c.lcf);
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    // The groups' own sections are dropped without a word; the members are
    // warned about only as any section the command file does not name.
    for (const std::string& line : Lines())
      EXPECT_EQ(line.find(".group"), std::string::npos) << line;
    // readelf's flag column: no section of the program is a group member.
    std::string sections = Tool({testing::kGnuReadelf, "-S", "-W"});
    EXPECT_FALSE(std::regex_search(sections, std::regex(R"(\]\s+\S+\s+\S+(\s+[0-9a-f]+){4}\s+[A-Z]*G)")))
        << sections;
    // nm reads every symbol's section without a complaint (Tool checks
    // that nothing went to standard error).
    std::string symbols = Tool({testing::kGnuNm, "-n"});
    for (const char* name : {"f", "_ZTV1A"}) {
      std::smatch m;
      ASSERT_TRUE(std::regex_search(symbols, m, std::regex(std::string("([0-9a-f]{8}) [VWvw] ") + name + "\n")))
          << symbols;
      const uint32_t at = static_cast<uint32_t>(std::stoul(m[1].str(), nullptr, 16));
      EXPECT_GE(at, c.low) << name;
      EXPECT_LT(at, c.high) << name;
    }
  }
}

// What GCC makes of C++ and C: a vtable in a COMDAT group (".rodata._ZTV1A",
// "aG"), string literals in mergeable sections (".rodata.str1.4" and, from
// -Os, ".rodata.str1.1", "aMS") and a -fdata-sections table (".rodata.table",
// "a"), after a small-data constant. Flags that only describe contents do
// not make these of different kinds: all go to the read-only output section
// whatever the command file names of them, never to ".sdata2", which takes
// only its own name, and never to a new section of their own at address 0.
TEST_F(CommandFileLinks, CompilerReadOnlySectionsJoinTheReadOnlyOutput) {
  AddStub(Asm("gcc", R"(
 .text
 .globl __start
__start: lwz r3,pi@sda21(0)
 lis r3,_ZTV1A@ha
 addi r3,r3,_ZTV1A@l
 blr
 .section .sdata2,"a"
 .globl pi
pi: .long 3
 .section .rodata.str1.4,"aMS",@progbits,1
 .p2align 2
 .globl str4
str4: .string "square"
 .section .rodata._ZTV1A,"aG",@progbits,_ZTV1A,comdat
 .p2align 2
 .weak _ZTV1A
 .type _ZTV1A,@object
_ZTV1A: .long 0, 0, __start
 .size _ZTV1A,12
 .section .rodata.table,"a"
 .p2align 2
 .globl table
table: .long str4, str1
 .section .rodata.str1.1,"aMS",@progbits,1
 .globl str1
str1: .string "os"
)"));
  const struct {
    const char* what;
    const char* sections;
    const char* into;  // the output section that must hold them all
  } cases[] = {
      {"strings named", ".text : {} .rodata : { *(.rodata.str1.4) } .sdata2 : {}", ".rodata"},
      {"small data first", ".text : {} .sdata2 : {} .rodata : { *(.rodata.str1.4) }", ".rodata"},
      // An output section named ".rodata" takes the compilers' ".rodata.*"
      // that no line names, as GNU ld's default rules put them there.
      {"none named", ".text : {} .rodata : {} .sdata2 : {}", ".rodata"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_.project().files.resize(1);
    AddCommandFile(std::string("MEMORY { ram : origin = 0x10000000 }\nSECTIONS { GROUP : { ") +
                   c.sections + " .data : {} .bss : {} } > ram }\n");
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    uint32_t low = 0, high = 0;
    for (const std::string& row : SectionRows()) {
      EXPECT_NE(row.rfind(".rodata.", 0), 0u) << row;  // no section of their own
      if (row.rfind(std::string(c.into) + " ", 0) == 0) {
        std::istringstream fields(row.substr(std::strlen(c.into)));
        std::string address, size;
        fields >> address >> size;
        low = testing::Hex(address);
        high = low + testing::Hex(size);
      }
    }
    ASSERT_NE(low, 0u);
    for (const char* name : {"_ZTV1A", "str4", "table", "str1"}) {
      const uint32_t at = testing::Hex(SymbolValue(name));
      EXPECT_GE(at, low) << name;
      EXPECT_LT(at, high) << name;
    }
  }
}

// A section the linker makes for an input no line names goes, under a
// command file with MEMORY, into the memory of the first output section
// that holds its kind of contents (code with read-only data, data with
// zero-fill when the file places none of its own kind), after what is
// there; with no memory for it the link fails naming it, never placing it
// at address 0 outside every memory.
TEST_F(CommandFileLinks, SectionsTheLinkerMakesGoIntoAMemoryOfTheirKind) {
  const std::string memory =
      "MEMORY { code : origin = 0x01800000, length = 0x100000\n"
      "         ram : origin = 0x01900000, length = 0x100000 }\n";
  const struct {
    const char* sections;  // of the command file, after MEMORY
    const char* input;     // assembly no output section takes by its kind
    const char* made;      // the section made for it
    uint32_t origin;       // of the memory it must land in; 0: the link fails
  } cases[] = {
      {".text : {} > code\n .bss (BSS) : {} > ram", " .data\n .long 1\n", ".data", 0x01900000},
      {".text : {} > code\n .data : {} > ram", " .bss\n .space 8\n", ".bss", 0x01900000},
      {".text : {} > code\n .data : {} > ram", " .section .mixed,\"awx\"\n blr\n", ".mixed",
       0x01800000},
      {".text : {} > code", " .data\n .long 1\n", ".data", 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.sections) + " |" + c.input);
    host_.project().files.clear();
    AddStub(Asm("main", std::string(" .text\n .globl __start\n__start: blr\n") + c.input));
    AddCommandFile(memory + "SECTIONS { " + c.sections + " }\n");
    const std::string name = c.made;
    if (c.origin == 0) {
      EXPECT_NE(LinkAll(), 0);
      const std::string all = ::testing::PrintToString(Lines());
      // The error says what to add.
      EXPECT_NE(all.find("No linker command file input for section '" + name + "' in file 'main.o'."),
                std::string::npos)
          << all;
      EXPECT_NE(all.find("add '" + name + " : {} > NAME' to SECTIONS"), std::string::npos) << all;
      continue;
    }
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    bool found = false;
    for (const std::string& row : SectionRows()) {
      if (row.rfind(name + " ", 0) != 0) continue;
      found = true;
      std::istringstream fields(row.substr(name.size()));
      std::string address;
      fields >> address;
      EXPECT_GE(testing::Hex(address), c.origin) << row;
      EXPECT_LT(testing::Hex(address), c.origin + 0x100000) << row;
    }
    EXPECT_TRUE(found) << name;
  }
}

TEST_F(CommandFileLinks, ASmallDataBaseWithoutItsSectionIsWarnedAboutWhenUsed) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: lwz r3,flag@sda21(0)\n"
                      " lwz r4,flag2@sda21(0)\n blr\n"
                      " .section .sbss,\"aw\",@nobits\n .globl flag\nflag: .space 4\n"
                      " .section .sbss2,\"a\",@nobits\n .globl flag2\nflag2: .space 4\n"));
  const std::string bad = "' doesn't have a good value.\rPlease see map file and linker command file.";
  const struct {
    const char* what;
    const char* sections;
    std::vector<std::string> lines;
  } cases[] = {
      {"no base sections", ".sbss : {} .sbss2 : {}",
       {"Linker generated symbol '_SDA_BASE_" + bad, "Linker generated symbol '_SDA2_BASE_" + bad}},
      {"both base sections", ".sdata : {} .sbss : {} .sdata2 : {} .sbss2 : {}", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_.project().files.resize(1);
    AddCommandFile(std::string("SECTIONS { .text BIND(0x1000) : {} .data : {} ") + c.sections +
                   " .bss : {} }\n");
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    EXPECT_EQ(Lines(), c.lines);
  }
}

// "_ctors" and "_dtors" start the constructor and destructor tables: a
// command file that gives a table the program reads no section is the
// user's fault, named with the symbol, the file and the section it needs.
TEST_F(CommandFileLinks, ATableWithoutItsSectionNamesTheSymbolAndTheSection) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: lis r3,_ctors@ha\n"
                      " addi r3,r3,_ctors@l\n lis r4,_dtors@ha\n addi r4,r4,_dtors@l\n blr\n"));
  const std::string missing = "Linker generated symbol '_%s' is referenced, but linker command "
                              "file 'app.lcf' has no output \rsection '.%s' for its table.";
  auto text = [&](const char* table) {
    std::string t = missing;
    for (size_t at = t.find("%s"); at != std::string::npos; at = t.find("%s")) t.replace(at, 2, table);
    return t;
  };
  const struct {
    const char* what;
    const char* sections;
    std::vector<std::string> lines;  // none: the link succeeds
  } cases[] = {
      {"neither table", "", {text("ctors"), text("dtors")}},
      {"no destructor table", ".ctors : {}", {text("dtors")}},
      {"both tables", ".ctors : {} .dtors : {}", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_.project().files.resize(1);
    AddCommandFile(std::string("SECTIONS { .text BIND(0x1000) : {} ") + c.sections +
                   " .data : {} .bss : {} }\n");
    const int32_t result = LinkAll();
    EXPECT_EQ(Lines(), c.lines);
    EXPECT_EQ(result == 0, c.lines.empty());
  }
}

// In a section's body '.' is read when the section is laid out whole: a
// symbol set from it before the inputs (GNU ld's way of marking where a
// table starts) gets the section's end, so the link names it with the
// section's own start and end symbols. One set from '.' after the last
// input means the end and is taken quietly.
TEST_F(CommandFileLinks, ASymbolSetFromDotBeforeInputsIsNamedWithTheSectionsOwnSymbols) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: blr\n"
                      " .section .init_array,\"aw\",@init_array\n .long __start, __start\n"
                      " .data\n .long table_start, table_end, _f_init_array, _e_init_array\n"));
  AddCommandFile(
      "SECTIONS {\n"
      "  .text BIND(0x1000) : {}\n"
      "  .init_array : { table_start = .;\n"
      "    *(.init_array) table_end = .; }\n"
      "  .data : {}\n"
      "  .bss : {}\n"
      "}\n");
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  EXPECT_EQ(Lines(), std::vector<std::string>{
                         "Symbol 'table_start' is defined with '.' inside output section "
                         "'.init_array' in command file at line '3',\rwhere '.' is the end of the "
                         "section.  Use '_f_init_array' for its start or '_e_init_array' for its "
                         "end. | in the command file 'app.lcf'"});
  // .text holds 4 bytes at 0x1000, the table its 8 after them.
  EXPECT_EQ(SectionWords(".data"), (std::vector<uint32_t>{0x100c, 0x100c, 0x1004, 0x100c}));
}

// Braces that only define a symbol name no input and no kind: the section
// takes the kind of its first input, or of its name (".sbss"), and every
// zero-fill input of its name joins it, in any order, whether it holds
// bytes or only a label.
TEST_F(CommandFileLinks, ZeroFillSectionsWhoseBracesOnlyDefineASymbolTakeEveryInputOfTheirName) {
  const struct {
    const char* what;
    const char* section;  // the zero-fill section of every object
    std::vector<const char*> sizes;  // of that section in each object, in link order; 0: a label alone
    const char* size;     // of the output section, as readelf shows it
  } cases[] = {
      {".bss, bytes first", ".bss", {"8", "16", "0"}, "000018"},
      {".bss, a label alone first", ".bss", {"0", "8", "16"}, "000018"},
      {".sbss, named by its own kind", ".sbss", {"4", "8"}, "00000c"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_.project().files.clear();
    auto zeroFill = [&](size_t i) {
      const std::string sym = "z" + std::to_string(i);
      const std::string size = c.sizes[i];
      return std::string(" .section ") + c.section + ",\"aw\",@nobits\n .p2align 2\n .globl " + sym +
             "\n" + sym + ":\n" + (size == "0" ? "" : " .space " + size + "\n");
    };
    // The first object's code names every object's symbol: nothing is stripped.
    std::string code = " .text\n .globl __start\n__start: lis r3,mark@ha\n";
    for (size_t i = 0; i < c.sizes.size(); ++i) code += " lis r3,z" + std::to_string(i) + "@ha\n";
    AddStub(Asm("o0", code + " blr\n" + zeroFill(0)));
    for (size_t i = 1; i < c.sizes.size(); ++i) AddStub(Asm("o" + std::to_string(i), zeroFill(i)));
    const bool small = std::string(c.section) == ".sbss";
    AddCommandFile(std::string("SECTIONS {\n  .text BIND(0x1000) : {}\n  .data : {}\n") +
                   (small ? "  .sdata : {}\n  .sbss : { mark = .; }\n  .bss : {}\n"
                          : "  .bss : { mark = .; }\n") +
                   "}\n");
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    const std::string sections = Tool({testing::kGnuReadelf, "-S", "-W"});
    const std::regex row("\\" + std::string(c.section) + R"(\s+NOBITS\s+[0-9a-f]{8}\s+[0-9a-f]+\s+)" + c.size);
    EXPECT_TRUE(std::regex_search(sections, row)) << sections;
  }
}

// A map line has no length limit: a symbol name of any length is written
// whole, never a "Can't write link map" and a map cut short.
TEST_F(CommandFileLinks, TheMapHoldsSymbolNamesOfAnyLength) {
  const std::string name = "s" + std::string(12000, 'x');
  AddStub(Asm("main", " .text\n .globl __start\n__start: bl " + name + "\n blr\n .globl " + name +
                          "\n .type " + name + ",@function\n" + name + ": blr\n .size " + name +
                          ",4\n"));
  AddCommandFile("SECTIONS { .text BIND(0x2000) : {} .data : {} .bss : {} }\n");
  panels_.linker.generateLinkMap = 1;
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  const std::string map = vx::testing::ReadText(Out("app.MAP"));
  EXPECT_NE(map.find(" " + name + " "), std::string::npos);
  EXPECT_NE(map.find(".text section layout"), std::string::npos);
}

TEST_F(CommandFileLinks, ASectionMayBeBoundToTheVeryEndOfItsRegion) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: blr\n"));
  AddCommandFile(
      "MEMORY { code : origin = 0x80003000, length = 0x1000 }\n"
      "SECTIONS { .text : {} > code\n .data BIND(0x80004000) : {} > code\n"
      " .sdata : {} .sbss : {} .bss : {} }\n");
  EXPECT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
}

// A GROUP inside a GROUP lies in the outer one's region and fill; its own
// BIND and ALIGN still move its members.
TEST_F(CommandFileLinks, AGroupInsideAGroupIsPlacedInTheOuterOnesRegion) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: blr\n"
                      " .data\n .long 1\n .section .sdata,\"aw\"\n .long 2\n"
                      " .bss\n .space 8\n"));
  AddCommandFile(R"(
MEMORY { code : origin = 0x80003000, length = 0x10000 }
SECTIONS {
  GROUP : {
    .text : {}
    GROUP BIND(0x80004000) : {
      .data : {}
      GROUP ALIGN(0x100) : { .sdata : {} }
    }
    .sbss : {}
    .bss : {}
  } > code
}
)");
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  std::vector<std::string> rows = SectionRows();
  ASSERT_GE(rows.size(), 4u);
  rows.resize(4);  // the loaded sections come first
  EXPECT_EQ(rows, (std::vector<std::string>{".text 80003000 000004", ".data 80004000 000004",
                                            ".sdata 80004100 000004", ".bss 80004104 000008"}));
}

// Names of 1000 characters or more of defined symbols give way to their
// address under SHORTEN_NAMES_FOR_TOR_101, and the map notes each.
TEST_F(CommandFileLinks, LongNamesAreShortenedOnRequest) {
  const std::string kept = "k" + std::string(998, 'x'), cut = "c" + std::string(999, 'x');
  AddStub(Asm("main", " .text\n .globl __start\n__start: bl " + cut + "\n bl " + kept + "\n blr\n"
                      " .globl " + kept + "\n" + kept + ": blr\n"
                      " .globl " + cut + "\n" + cut + ": blr\n"));
  for (bool shorten : {false, true}) {
    host_.project().files.resize(1);
    AddCommandFile(std::string("SECTIONS { .text BIND(0x2000) : {} .data : {} .bss : {} }\n") +
                   (shorten ? "SHORTEN_NAMES_FOR_TOR_101\nSHORTEN_NAMES_FOR_TOR_101\n" : ""));
    panels_.linker.generateLinkMap = 1;
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    std::string symbols = Tool({testing::kGnuReadelf, "-s", "-W"});
    EXPECT_NE(symbols.find(" " + kept + "\n"), std::string::npos);
    EXPECT_EQ(symbols.find(" " + cut + "\n") == std::string::npos, shorten);
    EXPECT_EQ(symbols.find(" ***Symbol_name_too_large_at_offset_2010\n") != std::string::npos, shorten)
        << symbols.substr(0, 2000);
    std::string map = vx::testing::ReadText(Out("app.MAP"));
    EXPECT_EQ(map.find(">>> MODULE SYMBOL NAME TOO LARGE: " + cut + "\r\n") != std::string::npos,
              shorten);
    EXPECT_EQ(map.find("TOO LARGE: " + kept), std::string::npos);
  }
}

TEST_F(CommandFileLinks, InputsNamingFilesOutsideTheProjectAreWarnedAbout) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: blr\n"));
  AddCommandFile(
      "SECTIONS { .text : { main.o(.text) missing.o(.text) lib.a(gone.o)(.text) } .data : {}"
      " .bss : {} }\nFORCEFILES { main.o absent.o }\n");
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "linker command file 'absent.o' is missing from project.",
                         "linker command file 'missing.o' is missing from project.",
                         "linker command file 'lib.a(gone.o)' is missing from project."}));
}

TEST_F(CommandFileLinks, CommandFileAndAutomaticDefinitionsOfTheSameName) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: blr\n"
                      " .data\n .long _SDA_BASE_, _f_text\n"));
  AddCommandFile(
      "SECTIONS { .text BIND(0x2000) : {} .data : {} .sdata : {} .sbss : {} .bss : {} }\n"
      "_SDA_BASE_ = 0x1234;\n_f_text = 0x4444;\n");
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  // The command file's small-data base wins over the automatic one; the
  // automatic section start wins over the command file's.
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "Auto-generated linker definition symbol '_f_text' may not be redefined "
                         "in\rthe linker command file; redefinition will be ignored.",
                         "Auto-generated linker defined symbol '_SDA_BASE_' has also been "
                         "explicitly defined in the linker command file.\rThe linker command "
                         "file version will be used."}));
  std::string data = Tool({kGnuObjdump, "-s", "-j", ".data"});
  EXPECT_NE(data.find(" 00001234 00002000"), std::string::npos) << data;
}

TEST_F(CommandFileLinks, ExcludedSectionsKeepTheirAddressesButNoBytes) {
  AddStub(Asm("main", " .text\n .globl __start\n__start: blr\n"
                      " .data\n .globl d\nd: .long 1, 2, 3\n"));
  AddCommandFile(
      "MEMORY { ram : origin = 0x4000 }\n"
      "SECTIONS { GROUP : { .text : {} .data : {} .sdata : {} .sbss : {} .bss : {} } > ram }\n"
      "EXCLUDE { .data }\n");
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  std::string phdrs = Tool({testing::kGnuReadelf, "-l", "-W"});
  // .text is loaded; .data keeps its place after it but is not.
  EXPECT_TRUE(std::regex_search(phdrs, std::regex(R"(LOAD\s+0x[0-9a-f]+ 0x00004000 )"))) << phdrs;
  EXPECT_TRUE(std::regex_search(phdrs, std::regex(R"(NULL\s+0x[0-9a-f]+ 0x00004004 )"))) << phdrs;
  EXPECT_EQ(SymbolValue("d"), "00004004");
}

// The main job of the README: the bundled example, assembled here by GNU
// as, linked by the vxld program under the example's own command file.
TEST_F(CommandFileLinks, TheBundledExampleLinksUnderItsOwnCommandFile) {
  std::string object = Asm("hello", vx::testing::ReadText(VX_SOURCE_DIR "/examples/hello/hello.s"));
  std::string out = scratch_ / "hello.elf";
  auto r = RunTool(scratch_, {VXLD_PROGRAM, "-o", out, "--map", object,
                              VX_SOURCE_DIR "/examples/hello/hello.lcf"});
  // GNU as leaves its empty sections at alignment 1, which earns warnings.
  EXPECT_EQ(r.err.find("error"), std::string::npos) << r.err;
  auto sections = RunTool(scratch_, {testing::kGnuReadelf, "-S", "-W", out});
  EXPECT_TRUE(std::regex_search(sections.out, std::regex(R"(\.text\s+PROGBITS\s+80003100 )")))
      << sections.out;
  EXPECT_TRUE(std::regex_search(sections.out, std::regex(R"(\.data\s+PROGBITS\s+80400000 )")))
      << sections.out;
  auto code = RunTool(scratch_, {kGnuObjdump, "-d", out});
  EXPECT_NE(code.out.find("bl      80003108 <main>"), std::string::npos) << code.out;
  EXPECT_NE(code.out.find("lis     r3,-32704"), std::string::npos) << code.out;  // 0x8040
}

// vxld takes a file as the command file by its ".lcf" ending in any case;
// a name that is nothing but the ending is an input like any other.
TEST_F(CommandFileLinks, VxldKnowsTheCommandFileByItsEndingInAnyCase) {
  std::string object = Asm("hello", vx::testing::ReadText(VX_SOURCE_DIR "/examples/hello/hello.s"));
  const std::string lcf = vx::testing::ReadText(VX_SOURCE_DIR "/examples/hello/hello.lcf");
  const struct {
    const char* name;
    bool commandFile;
  } cases[] = {{"a.lcf", true}, {"B.LCF", true}, {"c.Lcf", true}, {"d.lcf.o", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    scratch_.Write(c.name, lcf);
    std::string out = scratch_ / "hello.elf";
    std::filesystem::remove(out);
    auto r = vx::testing::RunProgram({VXLD_PROGRAM, "-o", out, object, scratch_ / c.name},
                                     scratch_.path());
    if (c.commandFile) {
      ASSERT_EQ(r.exitCode, 0) << r.err;
      auto sections = RunTool(scratch_, {testing::kGnuReadelf, "-S", "-W", out});
      EXPECT_TRUE(std::regex_search(sections.out, std::regex(R"(\.text\s+PROGBITS\s+80003100 )")))
          << sections.out;
    } else {
      EXPECT_EQ(r.exitCode, 1);
      EXPECT_NE(r.err.find("'d.lcf.o' is not a valid library file."), std::string::npos) << r.err;
    }
  }
}

}  // namespace
}  // namespace vx::linker

namespace vx::linker {
namespace {

// Every statement example of docs/command-files.md (a `text` block that is
// no grammar form), made a whole command file where it is a part: MEMORY
// with the memory `ram` added to one without it, SECTIONS to one without
// them. Each links the objects it names without a word.
// GNU as gives every object a `.bss`, empty or not; an empty one that no
// line names would earn a warning of its own.
std::string WithoutEmptyBss(const vx::testing::ScratchFolder& scratch, const std::string& object) {
  RunTool(scratch, {testing::kGnuObjcopy, "-R", ".bss", object});
  return object;
}

TEST_F(CommandFileLinks, EveryStatementExampleOfThePageLinks) {
  auto bare = [&](const std::string& name, const std::string& source) {
    return WithoutEmptyBss(scratch_, Asm(name, source));
  };
  AddStub(bare("main", " .text\n .globl __start\n__start: bl __init_user\n blr\n"
                      " .globl __init_user\n__init_user: blr\n .globl debug_hook\ndebug_hook: blr\n"
                      " .data\n .globl vector_table\nvector_table: .long __start\n"));
  AddStub(bare("crt0", " .text\n .globl crt0_start\ncrt0_start: blr\n"));
  AddStub(Archive("libsys.a", {bare("isr", " .text\n .globl isr\nisr: blr\n")}));
  const std::string page = vx::testing::ReadText(VX_SOURCE_DIR "/docs/command-files.md");
  std::istringstream lines(page);
  size_t examples = 0;
  for (std::string line; std::getline(lines, line);) {
    if (line != "```text") continue;
    std::string block;
    for (std::string l; std::getline(lines, l) && l != "```";) block += l + "\n";
    // A grammar form, not a statement: its words in capitals stand for text.
    if (std::regex_search(block, std::regex(R"(\.\.\.|\bNAME\b|\bNUMBER\b|\bEXPRESSION\b)"))) continue;
    ++examples;
    std::string lcf = block;
    if (lcf.find("MEMORY") == std::string::npos)
      lcf = "MEMORY { ram : origin = 0x80000000, length = 0x01800000 }\n" + lcf;
    if (lcf.find("SECTIONS") == std::string::npos)
      lcf += "SECTIONS { GROUP : { .text : {} .data : {} .bss : {} } > ram }\n";
    SCOPED_TRACE(lcf);
    host_.project().files.resize(3);
    AddCommandFile(lcf);
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    EXPECT_EQ(Lines(), std::vector<std::string>{});
  }
  EXPECT_GE(examples, 4u);
}

// The claims of the page where a link could do what a user does not
// expect: each holds, or the link says what it does and what to write.
TEST_F(CommandFileLinks, WhatThePageSaysOfUnnamedInputsOverridesFileEntriesMemoryAndFill) {
  const struct {
    const char* what;
    const char* data;   // the object's data, after its code
    const char* lcf;
    bool links;
    std::vector<std::string> messages;  // the start of each, in order
    const char* row = "";               // readelf's "name address size" of a section, or ""
    const char* dataWords = "";         // objdump's line of .data, or ""
  } cases[] = {
      {"an unnamed input with no memory of its kind: the error says what to add",
       " .bss\n .space 8\n", "MEMORY { ram : origin = 0x80000000 }\nSECTIONS { .text : {} > ram }\n",
       false,
       {"No linker command file input for section '.data' in file 'a.o'.\rOutput section '.data' will "
        "be created.",
        "No linker command file input for section '.bss' in file 'a.o'.\rOutput section '.bss' will be "
        "created.",
        "No linker command file input for section '.bss' in file 'a.o'. | No section of SECTIONS holding "
        "zero-filled data or data is in a memory of MEMORY for it to follow: add '.bss : {} > NAME' to "
        "SECTIONS, NAME a memory of MEMORY."}},
      {"a command-file symbol beside an object's strong one in a section it links: one error saying why",
       " .data\n .globl dat\ndat: .long 1\n",
       "SECTIONS { .text BIND(0x1000) : {} .data : {} }\ndat = 0x2000;\n", false,
       {"multiply-defined: 'dat' in a.o | Previously defined in linker generated symbol\r  The command "
        "file's definition can not replace the one of a.o"}},
      {"a command-file symbol beside an object's weak one: the command file's is used",
       " .data\n .weak dat\ndat: .long 1\n .long dat\n",
       "SECTIONS { .text BIND(0x1000) : {} .data : {} }\ndat = 0x2000;\n", true,
       {"Symbol 'dat' defined in 'a.o' is also defined as a linker generated symbol.\rThe linker "
        "generated symbol will be used."},
       "", "100c 00000001 00002000"},
      {"a file entry in a code section takes the file's data, and says so",
       " .data\n .long 1\n", "SECTIONS { .text BIND(0x1000) : { a.o } }\n", true,
       {"Output section '.text' takes code and data: section '.data' of 'a.o' makes it writable and "
        "executable.\rName the sections a file's entry takes ('FILE(.text)') or give the output "
        "section its kind ('(TEXT)')."},
       ".text 00001000 000010"},
      {"a file entry in a section of a kind takes only that kind", " .data\n .long 1\n",
       "SECTIONS { .text (TEXT) BIND(0x1000) : { a.o } .data : {} }\n", true, {}, ".text 00001000 00000c"},
      {"a section left in the default memory of a file with MEMORY",
       " .data\n .long 1\n", "MEMORY { ram : origin = 0x80000000 }\nSECTIONS { .text : {} > ram .data : {} }\n",
       true,
       {"Output section '.data' is in no memory of MEMORY: it is placed in the default memory, at "
        "0x00000000.\rAdd '> NAME' with a memory of MEMORY to it or to its GROUP."},
       ".data 00000000 000004"},
      {"a fill wider than 16 bits: its low 16 bits, the low byte first", " .data\n .long 1\n",
       "SECTIONS { .text BIND(0x1000) : {}\n .data : { *(.data) . = . + 4; } = 0x60001234 }\n", true,
       {"Fill value 0x60001234 of output section '.data' in command file at line '2' has more than 16 "
        "bits:\rits low 16 bits, 0x00001234, are written, the low byte first."},
       "", "100c 00000001 34123412"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_.project().files.clear();
    std::string object = Asm("a", std::string(" .text\n .globl __start\n__start: lis 3,x@ha\n blr\nx: .long 0\n") + c.data);
    AddStub(std::string(c.data).find(".bss") == std::string::npos ? WithoutEmptyBss(scratch_, object) : object);
    AddCommandFile(c.lcf);
    EXPECT_EQ(LinkAll() == 0, c.links) << ::testing::PrintToString(Lines());
    std::vector<std::string> lines = Lines();
    EXPECT_EQ(lines.size(), c.messages.size()) << ::testing::PrintToString(lines);
    for (size_t i = 0; i < std::min(lines.size(), c.messages.size()); ++i) EXPECT_EQ(lines[i].substr(0, c.messages[i].size()), c.messages[i]);
    if (*c.row != '\0') {
      std::vector<std::string> rows = SectionRows();
      EXPECT_NE(std::find(rows.begin(), rows.end(), c.row), rows.end()) << ::testing::PrintToString(rows);
    }
    if (*c.dataWords != '\0') {
      std::string data = Tool({kGnuObjdump, "-s", "-j", ".data"});
      EXPECT_NE(data.find(c.dataWords), std::string::npos) << data;
    }
  }
}

}  // namespace
}  // namespace vx::linker
