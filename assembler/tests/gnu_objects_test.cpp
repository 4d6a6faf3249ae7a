// What GCC's output becomes through vxasm --gnu, held against GNU as's
// object of the same files: the relocations and symbols GNU readelf shows,
// and the programs GNU ld and vxld link from them, run under qemu-ppc.
#include <algorithm>
#include <map>
#include <regex>
#include <sstream>

#include "assembler_fixture.h"

namespace vx::assembler::testing {
namespace {
namespace gnu_objects {

constexpr const char* kGnuAs = "/usr/bin/powerpc-linux-gnu-as";
constexpr const char* kGnuLd = "/usr/bin/powerpc-linux-gnu-ld";
constexpr const char* kReadelf = "/usr/bin/powerpc-linux-gnu-readelf";
constexpr const char* kQemu = "/usr/bin/qemu-ppc";

class GnuObjects : public AssemblerHost {
 protected:
  void SetUp() override {
    for (const char* tool : {kGnuAs, kGnuLd, kReadelf, kQemu})
      if (!std::filesystem::exists(tool)) GTEST_SKIP() << tool << " is not installed";
  }
  std::string Run(const std::vector<std::string>& command, int* exitCode = nullptr) {
    auto r = vx::testing::RunProgram(command, scratch_.path());
    if (exitCode != nullptr) *exitCode = r.exitCode;
    else EXPECT_EQ(r.exitCode, 0) << command[0] << ": " << r.err << r.out;
    return r.out;
  }
  // The relocations GNU readelf lists, each as "OFFSET TYPE SYMBOL ADDEND", and
  // the symbols as "NAME VALUE SIZE TYPE BIND".
  std::vector<std::string> Relocations(const std::string& object) {
    std::vector<std::string> out;
    std::istringstream in(Run({kReadelf, "-rW", object}));
    std::regex row(R"(^([0-9a-f]{8})\s+[0-9a-f]{8}\s+(R_PPC_\w+)\s+[0-9a-f]{8}\s+(.*)$)");
    for (std::string l; std::getline(in, l);) {
      std::smatch m;
      if (std::regex_search(l, m, row)) out.push_back(m[1].str() + " " + m[2].str() + " " + m[3].str());
    }
    // A statement resolved once the file is read adds its relocation then:
    // the order is no matter to a link.
    std::sort(out.begin(), out.end());
    return out;
  }
  std::map<std::string, std::string> Symbols(const std::string& object) {
    std::map<std::string, std::string> out;
    std::istringstream in(Run({kReadelf, "-sW", object}));
    std::regex row(R"(^\s*\d+:\s+([0-9a-f]{8})\s+(\d+)\s+(\w+)\s+(\w+)\s+\w+\s+\w+\s+(\S+)$)");
    for (std::string l; std::getline(in, l);) {
      std::smatch m;
      if (std::regex_search(l, m, row) && m[3] != "SECTION" && m[3] != "FILE")
        out[m[5]] = m[1].str() + " " + m[2].str() + " " + m[3].str() + " " + m[4].str();
    }
    return out;
  }
  // Runs a linked program; its exit status.
  int Exit(const std::string& program) {
    int code = -1;
    Run({kQemu, program}, &code);
    return code;
  }
};

// The start of every program: `_start` for GNU ld, `__start` for vxld;
// the status that `main` returns leaves through the exit system call.
const char* const kStart =
    " .section \".text\"\n .align 2\n .globl _start\n .globl __start\n"
    "_start:\n__start:\n bl main\n li 0,1\n sc\n";

// vxld lays its segments out for a Linux loader under this command file.
const char* const kCommandFile =
    "MEMORY { ram : origin = 0x10000000, length = 0x100000 }\n"
    "SECTIONS {\n"
    "  .text ALIGN(0x1000) : {} > ram\n"
    "  .rodata ALIGN(0x1000) : {} > ram\n"
    "  .data ALIGN(0x1000) : {} > ram\n"
    "  .bss ALIGN(0x1000) : {} > ram\n"
    "}\n";

// GCC's weak alias (`extern int g(void) __attribute__((weak, alias("f")))`)
// as it writes it; the file that overrides it defines a strong `g`.
const char* const kWeakAlias =
    " .section \".text\"\n .align 2\n .globl f\n .type f, @function\n"
    "f:\n li 3,7\n blr\n .size f,.-f\n .weak g\n .set g,f\n"
    " .align 2\n .globl callg\n .type callg, @function\n"
    "callg:\n b g\n .size callg,.-callg\n";

// Strings of a merged section, one reached as GCC writes `"..." - 1`; the
// other file's strings come first in the link, so that merging moves the
// first string away from the second.
const char* const kStrings =
    " .section .rodata.str1.4,\"aMS\",@progbits,1\n .align 2\n"
    ".LC0:\n .string \"zzzz\"\n.LC1:\n .string \"hello world\"\n"
    " .section \".text\"\n .align 2\n .globl main\n .type main,@function\n"
    "main:\n lis 9,.LC1-1@ha\n la 9,.LC1-1@l(9)\n lbz 3,7(9)\n blr\n .size main,.-main\n";
const char* const kOtherStrings =
    " .section .rodata.str1.4,\"aMS\",@progbits,1\n .align 2\n"
    " .string \"zzzz\"\n .string \"other string\"\n";

// Each program's files, assembled by GNU as and by vxasm --gnu; linked by
// GNU ld (both assemblers' objects) and by vxld (vxasm's), every program
// exits as GNU's build does, and vxasm's objects carry GNU as's
// relocations and symbols.
TEST_F(GnuObjects, AliasesMergedStringsAndSectionNamesRunAsGnuAssembled) {
  const struct {
    const char* name;
    std::vector<std::string> files;  // in link order
    int exit;                        // GNU's build
  } cases[] = {
      {"weak alias overridden",
       {kStart, " .section \".text\"\n .globl main\nmain:\n b callg\n",
        " .section \".text\"\n .globl g\n .type g,@function\ng:\n li 3,42\n blr\n .size g,.-g\n",
        kWeakAlias},
       42},
      {"weak alias kept", {kStart, " .section \".text\"\n .globl main\nmain:\n b callg\n", kWeakAlias}, 7},
      {"merged string plus an offset", {kStart, kOtherStrings, kStrings}, 119},
      // GCC's `int b __attribute__((alias("a")))` after a use of `b`: the
      // alias is known only once `a` is, after the file is read.
      {"global alias of a later definition",
       {kStart,
        " .section \".text\"\n .globl main\nmain:\n lis 3,b@ha\n lwz 3,b@l(3)\n blr\n"
        " .globl b\n .set b,a\n .data\n .type a,@object\na:\n .long 23\n .size a,4\n"},
       23},
      {"section names as operands",
       {kStart,
        " .section \".text\"\n .globl main\nmain:\n lis 3,.data@ha\n lwz 3,.data+4@l(3)\n"
        " lis 4,.text@ha\n lwz 4,.text@l(4)\n add 3,3,4\n lis 4,main@ha\n lwz 4,main@l(4)\n"
        " subf 3,4,3\n blr\n .data\n .long 1, 57\n"},
       57},
      // GNU as's objects always have `.text`, `.data` and `.bss`, so such a
      // name is a section symbol even in a file that puts nothing there.
      {"names of sections the file leaves empty",
       {kStart,
        " .section \".text\"\n .globl main\nmain:\n lis 3,.bss@ha\n la 3,.bss+9@l(3)\n"
        " lis 4,.data@ha\n la 4,.data@l(4)\n lis 5,.bss@ha\n la 5,.bss@l(5)\n subf 3,5,3\n blr\n"},
       9},
  };
  scratch_.Write("run.lcf", kCommandFile);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> gnu = {kGnuLd, "-o", scratch_ / "gnu.elf"},
                             ours = {kGnuLd, "-o", scratch_ / "ours.elf"},
                             vxld = {VXLD_PROGRAM, "-o", scratch_ / "vxld.elf"};
    for (size_t i = 0; i < c.files.size(); ++i) {
      const std::string n = "f" + std::to_string(i);
      scratch_.Write(n + ".s", c.files[i]);
      Run({kGnuAs, "-mppc", "-o", scratch_ / (n + ".gnu.o"), scratch_ / (n + ".s")});
      Run({VXASM_PROGRAM, "--gnu", scratch_ / (n + ".s"), "-o", scratch_ / (n + ".o")});
      EXPECT_EQ(Relocations(scratch_ / (n + ".o")), Relocations(scratch_ / (n + ".gnu.o"))) << n;
      std::map<std::string, std::string> expected = Symbols(scratch_ / (n + ".gnu.o"));
      std::map<std::string, std::string> got = Symbols(scratch_ / (n + ".o"));
      for (const auto& [name, row] : expected)
        EXPECT_EQ(got[name], row) << n << " " << name;
      gnu.push_back(scratch_ / (n + ".gnu.o"));
      ours.push_back(scratch_ / (n + ".o"));
      vxld.push_back(scratch_ / (n + ".o"));
    }
    vxld.push_back(scratch_ / "run.lcf");
    Run(gnu);
    Run(ours);
    Run(vxld);
    std::filesystem::permissions(scratch_ / "vxld.elf", std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    EXPECT_EQ(Exit(scratch_ / "gnu.elf"), c.exit);
    EXPECT_EQ(Exit(scratch_ / "ours.elf"), c.exit) << "vxasm's objects linked by GNU ld";
    EXPECT_EQ(Exit(scratch_ / "vxld.elf"), c.exit) << "vxasm's objects linked by vxld";
  }
}

}  // namespace gnu_objects
}  // namespace
}  // namespace vx::assembler::testing

namespace vx::assembler::testing {
namespace {
namespace gnu_objects {

class WideValues : public AssemblerHost {};

// A value that passes 32 bits, however it got there (written so, computed
// so, or an equate of such a value), is refused by the directive or the
// instruction that would store or count with it, in either mode; GNU as
// warns of each of these as truncated or cuts it unseen.
TEST_F(WideValues, AreRefusedWhereverTheyAreUsed) {
  const struct {
    const char* source;
    const char* message;
  } refused[] = {
      {"n = 0x100000001\n .long n\n", "LONG directive value n does not fit in 32 bits"},
      {" .set n, 0x100000001\n .long n+0\n", "LONG directive value n+0 does not fit in 32 bits"},
      {" .equ n, 0x10000*0x10000\n .short n|1\n", "SHORT directive value n|1 does not fit in 32 bits"},
      {" .long 1<<32\n", "LONG directive value 1<<32 does not fit in 32 bits"},
      {" .byte -(0x80000000*2)-1\n", "BYTE directive value -(0x80000000*2)-1 does not fit in 32 bits"},
      {" .space 0x10000*0x10000+4\n", "SPACE directive value 0x10000*0x10000+4 does not fit in 32 bits"},
      {" .lcomm b, 0x10000*0x10000+4\n", "LCOMM directive value 0x10000*0x10000+4 does not fit in 32 bits"},
      {" .rept 0x10000*0x10000+1\n nop\n .endr\n", "REPT directive value 0x10000*0x10000+1 does not fit in 32 bits"},
      {" .fill 2, 4, 0xFFFFFFFF+1\n", "FILL directive value 0xFFFFFFFF+1 does not fit in 32 bits"},
      {" .org 0x10000*0x10000+4\n", "ORG directive value 0x10000*0x10000+4 does not fit in 32 bits"},
      {"f: nop\n .size f, 4<<31\n", "SIZE directive value 4<<31 does not fit in 32 bits"},
      {" li r3,1<<32\n", "Argument 1<<32 does not fit in 32 bits"},
      {" li r3,4294967296\n", "Argument 4294967296 does not fit in 32 bits"},
  };
  for (const char* mode : {"", "#pragma gnu_mode on\n"}) {
    for (const auto& c : refused) {
      SCOPED_TRACE(std::string(mode) + c.source);
      Assembly a = Assemble(std::string(mode) + " .text\n" + c.source);
      EXPECT_TRUE(a.object.empty());
      EXPECT_TRUE(a.Has(c.message)) << ::testing::PrintToString(a.Texts());
    }
    // A condition is tested in all 64 bits in GNU mode, as GNU as tests it.
    Assembly condition = Assemble(std::string(mode) + " .data\n .if 1<<32\n .long 5\n .endif\n");
    if (*mode == '\0') EXPECT_TRUE(condition.Has("IF directive value 1<<32 does not fit in 32 bits"));
    else EXPECT_FALSE(condition.object.empty());
    // Values that fit, signed or not, are stored as before; one that
    // passed 32 bits on the way and came back is GNU as's 64-bit value.
    SCOPED_TRACE(mode);
    ElfFile f = Object(std::string(mode) +
                       " .data\nm = 0xFFFFFFFF\nk = 1<<32\n"
                       " .long -1, 0xFFFFFFFF, ~0, -0x80000000, m, -m, m+1-1, (1<<32)-1, k>>1, k/k, k-m\n");
    EXPECT_EQ(f.Words(".data"), (std::vector<uint32_t>{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0x80000000, 0xFFFFFFFF,
                                                       1, 0xFFFFFFFF, 0xFFFFFFFF, 0x80000000, 1, 1}));
  }
}

}  // namespace gnu_objects
}  // namespace
}  // namespace vx::assembler::testing

namespace vx::assembler::testing {
namespace {
namespace gnu_objects {

// Of GNU readelf's listing of section headers, each index's name.
std::map<uint32_t, std::string> SectionNames(const std::string& listing) {
  std::map<uint32_t, std::string> out;
  std::istringstream in(listing);
  for (std::string l; std::getline(in, l);) {
    size_t open = l.find('['), close = l.find(']');
    if (open == std::string::npos || close == std::string::npos || close < open) continue;
    std::string number = l.substr(open + 1, close - open - 1);
    if (number.empty() || number.find_first_not_of(" 0123456789") != std::string::npos) continue;
    std::istringstream rest(l.substr(close + 1));
    std::string name;
    rest >> name;
    out[static_cast<uint32_t>(std::stoul(number))] = name;
  }
  return out;
}

// An object of more sections than the header's 16-bit fields hold counts
// them in section 0 and names its symbols' sections through
// ".symtab_shndx", as GNU as writes it: GNU readelf finds every section
// and each label in its own, GNU ld links it with the entry it names, and
// vxdump reads it.
TEST_F(GnuObjects, AnObjectOfMoreThan65279SectionsNamesEachSymbolsSection) {
  constexpr int kSections = 65530;
  std::string source;
  source.reserve(kSections * 32);
  source += " .text\n";
  // Sections are listed newest first: the first ones made get the indices
  // past the reserved ones, the oldest (each with a label) those up to
  // 0xFFFF, which take in 0xFFF1 and 0xFFF2, the numbers of ABS and COMMON.
  int labelled = 0;
  for (int i = 0; i < kSections; ++i) {
    source += " .section s" + std::to_string(i) + ",\"a\"\n";
    if (i % 10000 == 0 || i < 24) {
      source += " .globl l" + std::to_string(i) + "\nl" + std::to_string(i) + ": .long " + std::to_string(i) + "\n";
      ++labelled;
    }
  }
  source += " .data\n .long l0\n";
  scratch_.Write("many.s", source);
  const std::string object = scratch_ / "many.o";
  Run({VXASM_PROGRAM, "--gnu", scratch_ / "many.s", "-o", object});

  // The header's count is 0, the count in section 0 that of the headers.
  std::map<uint32_t, std::string> names = SectionNames(Run({kReadelf, "-SW", object}));
  EXPECT_GT(names.size(), size_t{kSections});
  std::string header = Run({kReadelf, "-hW", object});
  EXPECT_NE(header.find("Number of section headers:         0 (" + std::to_string(names.size()) + ")"),
            std::string::npos)
      << header;
  int labels = 0;
  std::istringstream symbols(Run({kReadelf, "-sW", object}));
  for (std::string l; std::getline(symbols, l);) {
    std::istringstream row(l);
    std::string number, value, size, type, bind, visibility, index, name;
    if (!(row >> number >> value >> size >> type >> bind >> visibility >> index >> name) || name[0] != 'l') continue;
    ++labels;
    EXPECT_EQ(names[static_cast<uint32_t>(std::stoul(index))], "s" + name.substr(1)) << l;
  }
  EXPECT_EQ(labels, labelled);

  // The label of the oldest section, past index 0xFF00, is the entry and
  // the word of ".data".
  Run({kGnuLd, "-e", "l0", "-o", scratch_ / "many.elf", object});
  std::string nm = Run({"/usr/bin/powerpc-linux-gnu-nm", scratch_ / "many.elf"});
  size_t at = nm.find(" T l0\n") != std::string::npos ? nm.find(" T l0\n") : nm.find(" R l0\n");
  ASSERT_NE(at, std::string::npos) << nm.substr(0, 2000);
  const std::string address = nm.substr(at - 8, 8);
  EXPECT_NE(address, "00000000");
  EXPECT_NE(Run({kReadelf, "-hW", scratch_ / "many.elf"}).find("Entry point address:               0x" +
                                                              address.substr(address.find_first_not_of('0'))),
            std::string::npos);

  std::string dump = Run({VXDUMP_PROGRAM, "--only", "tables", object});
  EXPECT_NE(dump.find("l20000"), std::string::npos);
}

}  // namespace gnu_objects
}  // namespace
}  // namespace vx::assembler::testing
