// Complete links of GNU-assembled objects, checked with GNU binutils run as
// programs: readelf reads every output without a complaint, objdump shows
// the relocated instructions, the loadable bytes equal those GNU ld makes
// from the same objects at the same addresses, and a partial link is
// accepted by a further link, ours and GNU ld's.
#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkInputs;
using testing::ReadBytes;
using testing::RunTool;

constexpr char kObjdump[] = "/usr/bin/powerpc-linux-gnu-objdump";

// Code, data, small data (base registers 13 and 2), branches forward and
// backward, calls between objects, 16-bit halves of addresses (one of them
// a `.short` at the start of a word), word addresses at unaligned offsets,
// a PC-relative word and the two small-data bases (so that they reach the
// symbol table, where the comparison with GNU ld takes them from).
constexpr char kOutputMain[] =
    " .text\n .globl __start\n .type __start,@function\n"
    "__start: bl helper\n"
    " lis r3,table@ha\n addi r3,r3,table@l\n"
    " lwz r4,counter@sda21(0)\n lwz r5,limit@sda21(0)\n"
    " b 1f\n nop\n1: bne __start\n blr\n .size __start,.-__start\n"
    " .data\n .globl table\n .type table,@object\n"
    "table: .long helper, counter\n .short table@l, table@h\n .byte 1\n"
    " .4byte helper\n .byte 0,0\n .4byte helper-.\n .long _SDA_BASE_, _SDA2_BASE_\n .size table,.-table\n"
    " .section .sdata,\"aw\"\n .globl counter\n .type counter,@object\n"
    "counter: .long 7\n .size counter,4\n"
    " .section .sdata2,\"a\"\n .globl limit\n .type limit,@object\n"
    "limit: .long 9\n .size limit,4\n"
    " .section .sbss,\"aw\",@nobits\n .globl flag\n .type flag,@object\n"
    "flag: .space 4\n .size flag,4\n"
    " .bss\n .globl area\n .type area,@object\narea: .space 32\n .size area,32\n";

constexpr char kOutputHelper[] =
    " .text\n .globl helper\n .type helper,@function\n"
    "helper: lis r6,area@ha\n addi r6,r6,area@l\n stw r3,flag@sda21(0)\n"
    " bl local\n blr\n .size helper,.-helper\n"
    " .type local,@function\nlocal: blr\n .size local,.-local\n";

struct ElfSection {
  std::string name;
  uint32_t type = 0, flags = 0, addr = 0, offset = 0, size = 0;
};

// The section headers of an ELF file, read by the test itself.
std::vector<ElfSection> Sections(const std::vector<uint8_t>& f) {
  std::vector<ElfSection> out;
  if (f.size() < 52) return out;
  bool big = f[5] == 2;
  auto u32 = [&](size_t at) -> uint32_t {
    if (at + 4 > f.size()) return 0;
    return big ? uint32_t{f[at]} << 24 | uint32_t{f[at + 1]} << 16 | uint32_t{f[at + 2]} << 8 |
                     f[at + 3]
               : uint32_t{f[at + 3]} << 24 | uint32_t{f[at + 2]} << 16 |
                     uint32_t{f[at + 1]} << 8 | f[at];
  };
  auto u16 = [&](size_t at) -> uint32_t {
    if (at + 2 > f.size()) return 0;
    return big ? uint32_t{f[at]} << 8 | f[at + 1] : uint32_t{f[at + 1]} << 8 | f[at];
  };
  uint32_t shoff = u32(32), shnum = u16(48), shstrndx = u16(50);
  uint32_t names = u32(shoff + shstrndx * 40 + 16);
  for (uint32_t i = 0; i < shnum; ++i) {
    size_t h = shoff + i * 40;
    ElfSection s;
    for (size_t p = names + u32(h); p < f.size() && f[p] != 0; ++p) s.name += char(f[p]);
    s.type = u32(h + 4);
    s.flags = u32(h + 8);
    s.addr = u32(h + 12);
    s.offset = u32(h + 16);
    s.size = u32(h + 20);
    out.push_back(s);
  }
  return out;
}

struct OutputCase {
  const char* what;
  bool little = false;
  bool partial = false;
  bool romImage = false;  // ROM image at 0x100000, RAM buffer at 0x200000
};
void PrintTo(const OutputCase& c, std::ostream* os) { *os << c.what; }

class OutputLinks : public LinkInputs {
 protected:
  // Links the objects with every phase of the linker; the request's answer.
  int32_t LinkAll(const std::vector<std::string>& objects, bool little, bool partial) {
    for (const std::string& o : objects) AddStub(o);
    if (little) panels_.project.byteOrder = 0;
    if (partial) {
      panels_.project.projectType = 2;
      panels_.SetOutputName("part.o");
    }
    Install(panels_);
    firstEvent_ = host_.events().size();
    const auto& r = Run(0, 0);
    return r.doneResult;
  }
  std::vector<std::string> Objects(bool little) {
    return {Asm("main", kOutputMain, little), Asm("helper", kOutputHelper, little)};
  }
  std::string Readelf(const std::string& file) {
    auto r = RunTool(scratch_, {testing::kGnuReadelf, "-a", "-W", file});
    EXPECT_EQ(r.err, "") << file;
    return r.out;
  }
};

class OutputFiles : public OutputLinks, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(OutputFiles, AreReadByGnuReadelfWithoutWarnings) {
  const OutputCase& c = GetParam();
  if (c.romImage) {
    panels_.linker.generateRomImage = 1;
    panels_.linker.romImageAddress = 0x100000;
    panels_.linker.romImageBufferAddress = 0x200000;
  }
  ASSERT_EQ(LinkAll(Objects(c.little), c.little, c.partial), 0)
      << ::testing::PrintToString(Lines());
  std::string file = Out(c.partial ? "part.o" : "app.elf");
  std::string text = Readelf(file);
  EXPECT_NE(text.find(c.partial ? "REL (Relocatable file)" : "EXEC (Executable file)"),
            std::string::npos);
  EXPECT_NE(text.find(c.little ? "little endian" : "big endian"), std::string::npos);
  // Every local before the first global.
  std::regex entry(R"(^\s+\d+: [0-9a-f]{8}\s+\d+ \w+\s+(LOCAL|GLOBAL|WEAK) )");
  bool globalSeen = false, localAfterGlobal = false;
  size_t start = 0;
  while (start < text.size()) {
    size_t end = text.find('\n', start);
    std::string line = text.substr(start, end - start);
    std::smatch m;
    if (std::regex_search(line, m, entry)) {
      if (m[1] != "LOCAL") globalSeen = true;
      else if (globalSeen) localAfterGlobal = true;
    }
    start = end == std::string::npos ? text.size() : end + 1;
  }
  EXPECT_FALSE(localAfterGlobal) << text;
  // sh_info of ".symtab" is the index of its first non-local symbol.
  std::smatch info, first;
  ASSERT_TRUE(std::regex_search(text, info, std::regex(R"(\.symtab\s+SYMTAB\s+\S+ \S+ \S+ \S+\s+\d+\s+(\d+))")));
  ASSERT_TRUE(std::regex_search(text, first, std::regex(R"(\n\s+(\d+): [0-9a-f]{8}\s+\d+ \w+\s+(GLOBAL|WEAK) )")));
  EXPECT_EQ(info[1], first[1]) << text;
  if (c.romImage) {
    EXPECT_NE(text.find(".PPC.EMB.seginfo"), std::string::npos) << text;
  }
  if (c.partial) {
    EXPECT_NE(text.find("Relocation section '.rela.text'"), std::string::npos) << text;
    // ".comment": the compiler header, then 8 bytes per symbol index.
    std::smatch size, count;
    ASSERT_TRUE(std::regex_search(text, size, std::regex(R"(\.comment\s+PROGBITS\s+\S+ \S+ (\S+))")));
    ASSERT_TRUE(std::regex_search(text, count, std::regex(R"(Symbol table '\.symtab' contains (\d+) entries)")));
    EXPECT_EQ(std::stoul(size[1], nullptr, 16), 44 + 8 * std::stoul(count[1]));
  }
}

INSTANTIATE_TEST_SUITE_P(Links, OutputFiles,
                         ::testing::Values(OutputCase{"a big-endian program"},
                                           OutputCase{"a little-endian program", true},
                                           OutputCase{"a big-endian partial link", false, true},
                                           OutputCase{"a little-endian partial link", true, true},
                                           OutputCase{"a program with a ROM image", false, false, true}));

// The value of a symbol in a file's table, as readelf shows it.
using testing::SymbolValue;

class SameBytes : public OutputLinks, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(SameBytes, LoadableBytesEqualGnuLdAtTheSameAddresses) {
  const OutputCase& c = GetParam();
  std::vector<std::string> objects = Objects(c.little);
  ASSERT_EQ(LinkAll(objects, c.little, false), 0) << ::testing::PrintToString(Lines());
  std::string ours = Out("app.elf");
  std::string symbols = Readelf(ours);
  std::vector<std::string> ld{testing::kGnuLd, "-o", scratch_ / "gnu.elf", "-e", "__start",
                              "--no-warn-rwx-segments"};
  if (c.little) ld.push_back("-EL");
  std::vector<ElfSection> sections = Sections(ReadBytes(ours));
  for (const ElfSection& s : sections)
    if ((s.flags & 2) != 0 && s.size != 0) {
      char at[64];
      std::snprintf(at, sizeof at, "--section-start=%s=0x%x", s.name.c_str(), s.addr);
      ld.push_back(at);
    }
  for (const char* base : {"_SDA_BASE_", "_SDA2_BASE_"}) {
    char def[64];
    std::snprintf(def, sizeof def, "--defsym=%s=0x%x", base, SymbolValue(symbols, base));
    ld.push_back(def);
  }
  ld.insert(ld.end(), objects.begin(), objects.end());
  RunTool(scratch_, ld);
  std::map<std::string, ElfSection> gnu;
  for (const ElfSection& s : Sections(ReadBytes(scratch_ / "gnu.elf"))) gnu[s.name] = s;
  int compared = 0;
  for (const ElfSection& s : sections) {
    if ((s.flags & 2) == 0 || s.type != 1 || s.size == 0) continue;
    ASSERT_EQ(gnu.count(s.name), 1u) << s.name << symbols;
    EXPECT_EQ(gnu[s.name].addr, s.addr) << s.name;
    auto dump = [&](const std::string& file, const std::string& out) {
      RunTool(scratch_, {testing::kGnuObjcopy, "-O", "binary", "--only-section=" + s.name, file,
                         scratch_ / out});
      return ReadBytes(scratch_ / out);
    };
    std::vector<uint8_t> a = dump(ours, "ours.bin"), b = dump(scratch_ / "gnu.elf", "gnu.bin");
    // Differences the linker is meant to make, and why:
    // - the entry section may end with the start-up tables and their
    //   padding to 4, which GNU ld does not make;
    // - every kept block is aligned to its first symbol's alignment, at
    //   least 4, so an empty input section of alignment 1 (GNU as makes one
    //   for ".data" of every object) still pads the section to 4 where GNU
    //   ld adds nothing: up to 3 zero bytes at the end.
    if (a.size() > b.size()) {
      std::vector<uint8_t> tail(a.begin() + static_cast<std::ptrdiff_t>(b.size()), a.end());
      if (s.name != ".text") {
        EXPECT_LE(tail.size(), 3u) << s.name;
        EXPECT_EQ(tail, std::vector<uint8_t>(tail.size(), 0)) << s.name;
      }
      a.resize(b.size());
    }
    EXPECT_EQ(::testing::PrintToString(a), ::testing::PrintToString(b)) << s.name;
    ++compared;
  }
  EXPECT_GE(compared, 4);
}

INSTANTIATE_TEST_SUITE_P(Links, SameBytes,
                         ::testing::Values(OutputCase{"big-endian"},
                                           OutputCase{"little-endian", true}));

TEST_F(OutputLinks, ObjdumpShowsRelocatedBranchesAndSmallData) {
  ASSERT_EQ(LinkAll(Objects(false), false, false), 0) << ::testing::PrintToString(Lines());
  auto r = RunTool(scratch_, {kObjdump, "-d", Out("app.elf")});
  EXPECT_EQ(r.err, "");
  for (const char* want : {"bl      100", "<helper>", "(r13)", "(r2)", "<local>"})
    EXPECT_NE(r.out.find(want), std::string::npos) << want << "\n" << r.out;
}

TEST_F(OutputLinks, APartialLinkIsLinkedAgainByOurs) {
  ASSERT_EQ(LinkAll(Objects(false), false, true), 0) << ::testing::PrintToString(Lines());
  std::string part = scratch_ / "part.o";
  std::filesystem::copy_file(Out("part.o"), part);
  host_.project().files.clear();
  panels_ = testing::Panels{};
  ASSERT_EQ(LinkAll({part}, false, false), 0) << ::testing::PrintToString(Lines());
  Readelf(Out("app.elf"));
}

TEST_F(OutputLinks, APartialLinkIsLinkedAgainByGnuLd) {
  ASSERT_EQ(LinkAll(Objects(false), false, true), 0) << ::testing::PrintToString(Lines());
  auto r = RunTool(scratch_, {testing::kGnuLd, "-o", scratch_ / "again.elf", "-e", "__start",
                              "--no-warn-rwx-segments", Out("part.o")});
  EXPECT_EQ(r.err, "");
}

// The constructor table: its entries, then a zero word; "_ctors" marks it.
TEST_F(OutputLinks, ConstructorTableEndsWithZeroAndIsMarked) {
  std::string source =
      " .text\n .globl __start\n .type __start,@function\n__start: bl init\n blr\n"
      " .size __start,.-__start\n .globl init\n .type init,@function\ninit: blr\n"
      " .size init,.-init\n"
      " .section .ctors,\"aw\"\n .globl ctor_init\n .type ctor_init,@object\n"
      "ctor_init: .long init\n .size ctor_init,4\n"
      " .data\n .globl tables\n .type tables,@object\ntables: .long _ctors\n .size tables,4\n";
  ASSERT_EQ(LinkAll({Asm("main", source)}, false, false), 0) << ::testing::PrintToString(Lines());
  std::string ours = Out("app.elf");
  std::string text = Readelf(ours);
  uint32_t init = SymbolValue(text, "init"), ctors = SymbolValue(text, "_ctors");
  ElfSection table;
  for (const ElfSection& s : Sections(ReadBytes(ours)))
    if (s.name == ".ctors") table = s;
  EXPECT_EQ(ctors, table.addr);
  std::vector<uint8_t> f = ReadBytes(ours);
  ASSERT_EQ(table.size, 8u) << text;
  std::vector<uint8_t> bytes(f.begin() + table.offset, f.begin() + table.offset + 8);
  EXPECT_EQ(bytes, (std::vector<uint8_t>{uint8_t(init >> 24), uint8_t(init >> 16),
                                         uint8_t(init >> 8), uint8_t(init), 0, 0, 0, 0}));
  EXPECT_NE(text.find(" 8 OBJECT  GLOBAL DEFAULT    2 _ctors"), std::string::npos) << text;
}

// The exception index: the entries sorted by function address (they come
// in the order g, h, f), then "_eti_init_info" with one record for the
// code section and a zero record. h lies in an object of its own, which
// its entry names undefined. (Objects without compiler data are kept
// whole, so every function here stays.)
TEST_F(OutputLinks, ExceptionIndexIsSortedAndDescribed) {
  std::string source =
      " .text\n .globl __start\n .type __start,@function\n__start: bl g\n bl f\n bl h\n blr\n"
      " .size __start,.-__start\n"
      " .globl f\n .type f,@function\nf: blr\n .size f,4\n"
      " .globl g\n .type g,@function\ng: nop\n blr\n .size g,8\n"
      " .globl __init_cpp_exceptions\n .type __init_cpp_exceptions,@function\n"
      "__init_cpp_exceptions: blr\n .size __init_cpp_exceptions,4\n"
      " .section extab,\"a\"\n .globl tab\n .type tab,@object\ntab: .long 0\n .size tab,4\n"
      " .section extabindex,\"a\"\n"
      " .globl ix_g\n .type ix_g,@object\nix_g: .long g, 8, tab\n .size ix_g,12\n"
      " .globl ix_h\n .type ix_h,@object\nix_h: .long h, 4, tab\n .size ix_h,12\n"
      " .globl ix_f\n .type ix_f,@object\nix_f: .long f, 4, tab\n .size ix_f,12\n"
      " .data\n .globl info\n .type info,@object\ninfo: .long _eti_init_info\n .size info,4\n";
  const std::string other = " .text\n .globl h\n .type h,@function\nh: blr\n .size h,4\n";
  ASSERT_EQ(LinkAll({Asm("main", source), Asm("other", other)}, false, false), 0)
      << ::testing::PrintToString(Lines());
  std::string ours = Out("app.elf");
  std::string text = Readelf(ours);
  std::vector<uint8_t> file = ReadBytes(ours);
  ElfSection index;
  for (const ElfSection& s : Sections(file))
    if (s.name == "extabindex") index = s;
  auto word = [&](uint32_t address) {
    const uint8_t* p = file.data() + index.offset + (address - index.addr);
    return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  };
  uint32_t f = SymbolValue(text, "f"), g = SymbolValue(text, "g"), h = SymbolValue(text, "h");
  uint32_t ixf = SymbolValue(text, "ix_f"), ixg = SymbolValue(text, "ix_g"),
           ixh = SymbolValue(text, "ix_h");
  uint32_t eti = SymbolValue(text, "_eti_init_info");
  ASSERT_LT(f, g);
  ASSERT_LT(g, h);
  EXPECT_EQ(ixf, index.addr);
  EXPECT_EQ(ixg, index.addr + 12);
  EXPECT_EQ(ixh, index.addr + 24);
  EXPECT_EQ(word(ixf), f);
  EXPECT_EQ(word(ixg), g);
  EXPECT_EQ(word(ixh), h);
  ASSERT_EQ(eti, index.addr + 36) << text;
  std::vector<uint32_t> records;
  for (uint32_t a = eti; a < eti + 32; a += 4) records.push_back(word(a));
  EXPECT_EQ(records, (std::vector<uint32_t>{ixf, ixh + 12, f, h - f + 4, 0, 0, 0, 0}));
  EXPECT_EQ(index.size, 68u);
}

// Instruction words after relocation against absolute symbols, at the
// edges of the range checks; __start lies at 0x10000.
struct WordCase {
  const char* what;
  const char* instruction;  // the first instruction of __start
  uint32_t value;           // of the absolute symbol "v"
  uint32_t word;            // expected first word
};
void PrintTo(const WordCase& c, std::ostream* os) { *os << c.what; }

class RelocatedWords : public OutputLinks, public ::testing::WithParamInterface<WordCase> {};

TEST_P(RelocatedWords, FieldsAndRangeEdges) {
  const WordCase& c = GetParam();
  char source[512];
  std::snprintf(source, sizeof source,
                " .text\n .globl __start\n .type __start,@function\n__start: %s\n blr\n"
                " .size __start,.-__start\n .globl v\n .set v,0x%x\n",
                c.instruction, c.value);
  ASSERT_EQ(LinkAll({Asm("main", source)}, false, false), 0) << ::testing::PrintToString(Lines());
  std::vector<uint8_t> f = ReadBytes(Out("app.elf"));
  ElfSection text;
  for (const ElfSection& s : Sections(f))
    if (s.name == ".text") text = s;
  ASSERT_EQ(text.addr, 0x10000u);
  const uint8_t* p = f.data() + text.offset;
  uint32_t w = uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
  EXPECT_EQ(w, c.word) << std::hex << w;
}

INSTANTIATE_TEST_SUITE_P(
    Links, RelocatedWords,
    ::testing::Values(
        WordCase{"a call 0x1FFFFFC ahead, the farthest forward", "bl v", 0x0200FFFC, 0x49FFFFFD},
        WordCase{"a branch 0x2000000 back, the farthest backward", "b v", 0xFE010000, 0x4A000000},
        WordCase{"a 16-bit address of 0x7FFC, the largest allowed", "li r3,v", 0x7FFC, 0x38607FFC},
        WordCase{"the high half adjusted for a low half with bit 15 set", "lis r3,v@ha",
                 0x12348000, 0x3C601235},
        WordCase{"the high half unadjusted when bit 15 is clear", "lis r3,v@ha", 0x12347FFF,
                 0x3C601234},
        WordCase{"the low half of any value is never checked", "li r3,v@l", 0x12348000,
                 0x38608000},
        WordCase{"a conditional branch keeps its prediction bit", "bne+ v", 0x10100, 0x40A20100}));

// The command-line front: an executable and a partial link from the same
// objects, a map beside the output, and usage errors.
TEST_F(OutputLinks, VxldLinksFromTheCommandLine) {
  std::vector<std::string> objects = Objects(false);
  std::string exe = scratch_ / "prog.elf", part = scratch_ / "part.o";
  std::vector<std::string> args{VXLD_PROGRAM, "-o", exe, "--map"};
  args.insert(args.end(), objects.begin(), objects.end());
  auto r = vx::testing::RunProgram(args, scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_TRUE(std::filesystem::exists(scratch_ / "prog.MAP"));
  EXPECT_NE(Readelf(exe).find("EXEC (Executable file)"), std::string::npos);
  args = {VXLD_PROGRAM, "--partial", "-o", part};
  args.insert(args.end(), objects.begin(), objects.end());
  r = vx::testing::RunProgram(args, scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_NE(Readelf(part).find("REL (Relocatable file)"), std::string::npos);
  r = vx::testing::RunProgram({VXLD_PROGRAM, "-o", exe, part, "--entry", "nowhere"},
                              scratch_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_FALSE(std::filesystem::exists(exe));
  r = vx::testing::RunProgram({VXLD_PROGRAM, "--bogus"}, scratch_.path());
  EXPECT_EQ(r.exitCode, 2);
}

// A zero-fill section holds no file bytes, however far its alignment puts
// it: the file does not grow to reach it (GNU ld's link of the same object
// is 576 bytes), and the segment's offset keeps to its address.
TEST_F(OutputLinks, ZeroFillAlignedFarAddsNoBytesToTheFile) {
  const std::string object = Asm("far", " .text\n .globl __start\n__start: blr\n .lcomm b,4,0x40000000\n");
  const std::string exe = scratch_ / "far.elf";
  auto r = vx::testing::RunProgram({VXLD_PROGRAM, "-o", exe, object}, scratch_.path());
  ASSERT_EQ(r.exitCode, 0) << r.err;
  EXPECT_LT(std::filesystem::file_size(exe), 4096u);
  const std::string text = Readelf(exe);
  std::smatch m;
  ASSERT_TRUE(std::regex_search(text, m, std::regex(R"(LOAD +0x([0-9a-f]+) 0x40000000 0x40000000 0x00000 0x00004 RW +0x40000000)")))
      << text;
  EXPECT_EQ(std::stoul(m[1], nullptr, 16) % 0x40000000, 0u);
}

// Zero-fill inputs that add up past 4 GB make no section of a wrapped size
// with symbols past its end: the link fails naming the section and the
// size its inputs add up to.
TEST_F(OutputLinks, ZeroFillInputsAddingUpPastFourGigabytesFailTheLink) {
  const std::string first = Asm("first", " .text\n .globl __start\n__start: lis 3,c@ha\n lis 4,a@ha\n blr\n"
                                         " .bss\n .p2align 2\n .globl a\na: .space 0x90000000\n");
  const std::string second = Asm("second", " .bss\n .p2align 2\n .globl c\nc: .space 0x90000000\n");
  const std::string exe = scratch_ / "huge.elf";
  auto r = vx::testing::RunProgram({VXLD_PROGRAM, "-o", exe, first, second}, scratch_.path());
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.err.find("Section '.bss' in memory"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("runs past the end of the 4 GB address space"), std::string::npos) << r.err;
  EXPECT_NE(r.err.find("size 0x120000000)"), std::string::npos) << r.err;
  EXPECT_FALSE(std::filesystem::exists(exe));
}

// Links that must fail, with the message that says why; the output file is
// deleted.
struct FailingCase {
  const char* what;
  std::string source;
  const char* message;
  bool corruptOffset = false;  // the first relocation's offset moved past its section
};
void PrintTo(const FailingCase& c, std::ostream* os) { *os << c.what; }

class FailingLinks : public OutputLinks, public ::testing::WithParamInterface<FailingCase> {};

TEST_P(FailingLinks, ReportAndWriteNothing) {
  const FailingCase& c = GetParam();
  std::string object = Asm("main", c.source);
  if (c.corruptOffset) {
    std::vector<uint8_t> f = ReadBytes(object);
    for (const ElfSection& s : Sections(f))
      if (s.name == ".rela.text") {
        f[s.offset] = 0x7F;  // r_offset 0x7Fxxxxxx, big-endian
        break;
      }
    scratch_.Write("main.o", std::string(f.begin(), f.end()));
  }
  EXPECT_NE(LinkAll({object}, false, false), 0);
  std::string all = ::testing::PrintToString(Lines());
  EXPECT_NE(all.find(c.message), std::string::npos) << all;
  EXPECT_FALSE(std::filesystem::exists(Out("app.elf")));
}

constexpr char kStart[] = " .text\n .globl __start\n .type __start,@function\n__start:";

INSTANTIATE_TEST_SUITE_P(
    Links, FailingLinks,
    ::testing::Values(
        FailingCase{"a call 0x2000000 ahead, just beyond the range", std::string(kStart) +
                                                 " bl far\n blr\n .size __start,.-__start\n"
                                                 " .globl far\n .set far,0x2010000\n",
                    "is out of range. | R_PPC_REL24 at '__start'+0x0 needs 0x2000000, beyond its "
                    "field's reach of -0x2000000 to 0x1fffffc."},
        FailingCase{"a conditional branch 0x8000 ahead, just beyond the range",
                    std::string(kStart) + " nop\n beq far\n blr\n .size __start,.-__start\n"
                                          " .globl far\n .set far,0x18004\n",
                    "is out of range. | R_PPC_REL14 at '__start'+0x4 needs 0x8000, beyond its "
                    "field's reach of -0x8000 to 0x7ffc."},
        FailingCase{"a 16-bit address above 0x7FFC", std::string(kStart) +
                                                          " li r3,high\n blr\n .size __start,.-__start\n"
                                                          " .globl high\n .set high,0x7FFD\n",
                    "is out of range. | R_PPC_ADDR16 at '__start'+0x2 needs 0x7ffd, beyond its "
                    "field's reach of -0x8000 to 0x7ffc."},
        FailingCase{"a relocation type the linker does not know", std::string(kStart) +
                                                                      " lwz r3,x@got(r30)\n blr\n"
                                                                      " .size __start,.-__start\n"
                                                                      " .globl x\n .set x,4\n",
                    "Unsupported ELF relocation"},
        FailingCase{"a small-data reference to a large-data symbol", std::string(kStart) +
                                                                         " lwz r3,big@sda21(0)\n blr\n"
                                                                         " .size __start,.-__start\n"
                                                                         " .data\n .globl big\nbig: .long 1\n",
                    "small data"},
        FailingCase{"a relocation offset outside its section", std::string(kStart) +
                                                                   " bl __start\n blr\n"
                                                                   " .size __start,.-__start\n",
                    "Invalid object code", true}));

// A relocation the linker does not apply is named, with where such
// relocations come from: position-independent code is compiled again with
// -fno-pic (what a Linux cross compiler makes by default), but the offset
// table that -fno-pic code names to reach thread-local storage is said to
// be for that. The object is never called damaged for it, wherever its
// field lies.
TEST_F(OutputLinks, AnUnsupportedRelocationIsNamedWithWhereItComesFrom) {
  const struct {
    const char* code;  // after __start:
    const char* cause;
    bool relocation = true;  // named as a relocation, not as an undefined name
  } cases[] = {
      {"1: addis r3,r3,x-1b@ha\n",
       "R_PPC_REL16_HA comes from position-independent code, which the linker does not build: "
       "compile with -fno-pic."},
      {" lwz r3,x@got(r30)\n",
       "R_PPC_GOT16 comes from position-independent code, which the linker does not build: "
       "compile with -fno-pic."},
      {" addis r3,r2,t@tprel@ha\n .section .tbss,\"awT\",@nobits\nt: .space 4\n .text\n",
       "R_PPC_TPREL16_HA addresses thread-local storage, which the linker does not lay out."},
      // GCC's -fno-pic access to another file's thread-local variable, which
      // GNU ld links: the table it names is no sign of position-independent code.
      {" lis r30,_GLOBAL_OFFSET_TABLE_@ha\n la r30,_GLOBAL_OFFSET_TABLE_@l(r30)\n"
       " lwz r3,t@got@tprel(r30)\n add r3,r3,t@tls\n",
       "_GLOBAL_OFFSET_TABLE_ is named by code that reaches thread-local storage (__thread, "
       "thread_local) through it, which the linker does not lay out.",
       false},
      {" li r3,x@sectoff\n", "The linker does not apply R_PPC_SECTOFF."},
      // Also where its halfword ends the section: a field of two bytes.
      {" .section .text.end,\"ax\"\n lwz r3,x@sdarel(r13)\n .text\n",
       "The linker does not apply R_PPC_SDAREL16, which GCC writes for -msdata=sysv: compile with "
       "-msdata=eabi or -msdata=none."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    host_.project().files.clear();
    const std::string object = Asm("main", std::string(kStart) + c.code +
                                               " blr\n .size __start,.-__start\n"
                                               " .data\n .globl x\nx: .long 1\n");
    EXPECT_NE(LinkAll({object}, false, false), 0);
    const std::string all = ::testing::PrintToString(Lines());
    const bool named = all.find("Unsupported ELF relocation") != std::string::npos;
    EXPECT_EQ(named, c.relocation) << all;
    EXPECT_NE(all.find(c.cause), std::string::npos) << all;
    EXPECT_EQ(all.find("not a valid ELF file"), std::string::npos) << all;
  }
}

// Small data in sections of its own (-fdata-sections, or a template's
// static member, under -msdata=eabi) is small data: it is reached from its
// base register, as the same data in ".sdata" is.
class SmallDataLinks : public testing::WholeLinks {};

TEST_F(SmallDataLinks, CompilerNamedSmallDataIsReachedFromItsBase) {
  const struct {
    const char* section;
    const char* base;
    uint32_t reg;
  } cases[] = {
      {".section .sdata.a,\"aw\"", "_SDA_BASE_", 13},
      {".section .sbss.b,\"aw\",@nobits", "_SDA_BASE_", 13},
      {".section .sbss._ZN3BoxIiE4madeE,\"awG\",@nobits,_ZN3BoxIiE4madeE,comdat", "_SDA_BASE_", 13},
      {".section .sdata2.c,\"a\"", "_SDA2_BASE_", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.section);
    host_.project().files.clear();
    // The base is referenced, so that the output lists its value.
    AddStub(Asm("main", std::string(kStart) + " lwz r3,v@sda21(0)\n blr\n .size __start,.-__start\n " +
                            c.section + "\n .p2align 2\n .globl v\nv: .long 0\n"
                            " .data\n .long " + c.base + "\n"));
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    const uint32_t offset = static_cast<uint32_t>(testing::Hex(SymbolValue("v")) -
                                                  testing::Hex(SymbolValue(c.base)));
    ASSERT_FALSE(SectionWords(".text").empty());
    EXPECT_EQ(SectionWords(".text")[0], 0x8060'0000u | c.reg << 16 | (offset & 0xFFFF));
  }
}

}  // namespace
}  // namespace vx::linker
