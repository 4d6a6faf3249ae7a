// Objects of the assembler linked by our linker: branches within an
// object, across objects and to data must land where GNU objdump says the
// symbols are.
#include <map>
#include <regex>
#include <sstream>

#include "assembler_fixture.h"

namespace vx::assembler::testing {
namespace {

class LinkTest : public AssemblerHost {};

// Symbol addresses of a linked file, from GNU nm.
std::map<std::string, uint32_t> Symbols(const std::string& file, const std::string& folder) {
  auto r = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-nm", file}, folder);
  std::map<std::string, uint32_t> out;
  std::istringstream in(r.out);
  std::string value, type, name;
  while (in >> value >> type >> name) out[name] = static_cast<uint32_t>(std::stoul(value, nullptr, 16));
  return out;
}

TEST_F(LinkTest, BranchesOfLinkedObjectsReachTheirTargets) {
  scratch_.Write("start.s",
                 " .text\n .globl __start\n .extern main\n__start:\n bl main\nloop: b loop\n");
  scratch_.Write("main.s",
                 "#define COUNT 2\n"
                 "sum macro reg\n lwz reg,0(r3)\n endm\n"
                 " .text\n .globl main\nmain:\n lis r3,table@ha\n addi r3,r3,table@l\n"
                 " sum r4\n bl helper\n cmpwi r4,COUNT\n bne done\n nop\ndone: blr\n"
                 " .globl helper\nhelper: blr\n"
                 " .data\n .globl table\ntable: .long 40, 2\n");
  for (const char* name : {"start", "main"}) {
    auto r = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / (std::string(name) + ".s"), "-o",
                                      scratch_ / (std::string(name) + ".o")},
                                     scratch_.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
  }
  auto link = vx::testing::RunProgram(
      {VXLD_PROGRAM, "-o", scratch_ / "prog.elf", scratch_ / "start.o", scratch_ / "main.o"},
      scratch_.path());
  ASSERT_EQ(link.exitCode, 0) << link.err;
  std::map<std::string, uint32_t> sym = Symbols(scratch_ / "prog.elf", scratch_.path());
  ASSERT_TRUE(sym.count("main") && sym.count("helper") && sym.count("__start") && sym.count("table"));

  auto dump = vx::testing::RunProgram(
      {"/usr/bin/powerpc-linux-gnu-objdump", "-d", scratch_ / "prog.elf"}, scratch_.path());
  ASSERT_EQ(dump.exitCode, 0) << dump.err;
  // Each branch as objdump decodes it: its address, mnemonic and target.
  std::map<uint32_t, std::pair<std::string, uint32_t>> branches;
  std::map<uint32_t, std::string> words;
  std::regex line(R"(^\s*([0-9a-f]+):\s+((?:[0-9a-f]{2} ){4})\s*(\S+)\s*(\S*))");
  std::istringstream in(dump.out);
  for (std::string l; std::getline(in, l);) {
    std::smatch m;
    if (!std::regex_search(l, m, line)) continue;
    uint32_t at = static_cast<uint32_t>(std::stoul(m[1], nullptr, 16));
    words[at] = m[3].str() + " " + m[4].str();
    std::string mn = m[3];
    if (mn == "b" || mn == "bl" || mn == "bne")
      branches[at] = {mn, static_cast<uint32_t>(std::stoul(m[4], nullptr, 16))};
  }
  uint32_t start = sym["__start"], main = sym["main"], helper = sym["helper"];
  struct Case {
    uint32_t at;
    std::string mnemonic;
    uint32_t target;
  };
  const Case cases[] = {
      {start, "bl", main},               // into the other object
      {start + 4, "b", start + 4},       // to itself
      {main + 12, "bl", helper},         // after the macro's load
      {main + 20, "bne", main + 28},     // forward, resolved in phase 2
  };
  for (const Case& c : cases) {
    ASSERT_TRUE(branches.count(c.at)) << std::hex << c.at << "\n" << dump.out;
    EXPECT_EQ(branches[c.at].first, c.mnemonic) << std::hex << c.at;
    EXPECT_EQ(branches[c.at].second, c.target) << std::hex << c.at;
  }
  // The address of the table, split over lis and addi.
  uint32_t table = sym["table"];
  uint32_t ha = (table + 0x8000) >> 16;
  EXPECT_EQ(words[main], "lis r3," + std::to_string(ha)) << dump.out;
  int16_t lo = static_cast<int16_t>(table & 0xFFFF);
  EXPECT_EQ(words[main + 4], "addi r3,r3," + std::to_string(lo)) << dump.out;
}

// However type letters are combined, the section is one our linker places:
// the data it holds gets an address of its own, in the class the letters
// say, and is not left at 0 for the code to read.
TEST_F(LinkTest, SectionsOfCombinedTypeLettersArePlaced) {
  const struct {
    const char* letters;
    char symbolClass;  // as GNU nm prints it
  } cases[] = {{"rw", 'D'}, {"dw", 'D'}, {"bw", 'B'}, {"rx", 'T'}, {"bx", 'T'}, {"wx", 'T'}, {"rr", 'R'}};
  // One section of each combination, each holding a word the code loads.
  std::string source = " .text\n .globl __start\n__start:\n";
  for (const auto& c : cases)
    source += std::string(" lis r3,v_") + c.letters + "@ha\n lwz r3,v_" + c.letters + "@l(r3)\n";
  source += " blr\n";
  // A no-bits section (b) holds zeros only.
  for (const auto& c : cases)
    source += std::string(" .section s_") + c.letters + ",4," + c.letters + "\n .globl v_" + c.letters + "\nv_" +
              c.letters + (c.letters[0] == 'b' ? ": .long 0\n" : ": .long 7\n");
  scratch_.Write("letters.s", source);
  auto as = vx::testing::RunProgram({VXASM_PROGRAM, scratch_ / "letters.s", "-o", scratch_ / "letters.o"},
                                    scratch_.path());
  ASSERT_EQ(as.exitCode, 0) << as.err;
  auto link = vx::testing::RunProgram({VXLD_PROGRAM, "-o", scratch_ / "letters.elf", scratch_ / "letters.o"},
                                      scratch_.path());
  ASSERT_EQ(link.exitCode, 0) << link.err;
  auto nm = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-nm", scratch_ / "letters.elf"}, scratch_.path());
  std::map<std::string, std::pair<char, uint32_t>> sym;
  std::istringstream in(nm.out);
  std::string value, type, name;
  while (in >> value >> type >> name) sym[name] = {type[0], static_cast<uint32_t>(std::stoul(value, nullptr, 16))};
  ASSERT_TRUE(sym.count("__start")) << nm.out;
  std::map<uint32_t, std::string> taken = {{sym["__start"].second, "__start"}};
  for (const auto& c : cases) {
    std::string v = std::string("v_") + c.letters;
    ASSERT_TRUE(sym.count(v)) << v << "\n" << nm.out;
    EXPECT_EQ(sym[v].first, c.symbolClass) << v;
    EXPECT_NE(sym[v].second, 0u) << v;
    EXPECT_TRUE(taken.emplace(sym[v].second, v).second) << v << " shares its address with " << taken[sym[v].second];
  }
}

}  // namespace
}  // namespace vx::assembler::testing
