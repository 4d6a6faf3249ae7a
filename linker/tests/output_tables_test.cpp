// Tables the linker makes beside the section contents: the static
// initializer lists turned into plain addresses, the relocations that
// cover "_eti_init_info" in an optimized partial link, the segment
// symbols of a program with compressed code, and the errors that end a
// link at once.
#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "command_file_evaluation.h"
#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkInputs;
using testing::ReadBytes;
using testing::RunTool;

class OutputTables : public LinkInputs {
 protected:
  int32_t LinkAll(const std::vector<std::string>& objects) {
    for (const std::string& o : objects) AddStub(o);
    Install(panels_);
    firstEvent_ = host_.events().size();
    const auto& r = Run(0, 0);
    return r.doneResult;
  }
  std::string Readelf(const std::vector<std::string>& args) {
    std::vector<std::string> all{testing::kGnuReadelf, "-W"};
    all.insert(all.end(), args.begin(), args.end());
    auto r = RunTool(scratch_, all);
    EXPECT_EQ(r.err, "");
    return r.out;
  }
};

using testing::Hex;

using testing::SymbolValue;

// A static initializer list entry written as a PC-relative word becomes
// the plain address of its function in the constructor table.
TEST_F(OutputTables, StaticInitializerListsHoldPlainAddresses) {
  std::string source =
      " .text\n .globl __start\n .type __start,@function\n__start: blr\n"
      " .size __start,.-__start\n .globl init\n .type init,@function\ninit: blr\n"
      " .size init,.-init\n"
      " .section sinit,\"a\"\n .long init-.\n"
      " .data\n .globl tables\n .type tables,@object\ntables: .long _ctors\n .size tables,4\n";
  std::string object = Asm("main", source);
  ASSERT_NE(Readelf({"-r", object}).find("R_PPC_REL32"), std::string::npos);
  ASSERT_EQ(LinkAll({object}), 0) << ::testing::PrintToString(Lines());
  std::string file = Out("app.elf");
  std::string symbols = Readelf({"-s", file});
  uint32_t init = SymbolValue(symbols, "init");
  std::string dump = Readelf({"-x", ".ctors", file});
  // The entry holds init's address, not its distance from the entry.
  char want[16];
  std::snprintf(want, sizeof want, " %08x", init);
  EXPECT_NE(dump.find(want), std::string::npos) << want << "\n" << dump;
  EXPECT_EQ(dump.find(" fffffff"), std::string::npos) << dump;
}

// Two code sections with exception index entries: the ".rela" of the
// index ends with three address relocations for each "_eti_init_info"
// record (words 0, 4 and 8; the code size needs none).
TEST_F(OutputTables, AnOptimizedPartialLinkRelocatesTheExceptionTableInfo) {
  std::string source =
      " .section .init,\"ax\"\n .globl i1\n .type i1,@function\ni1: blr\n .size i1,4\n"
      " .text\n .globl __start\n .type __start,@function\n__start: bl f\n blr\n"
      " .size __start,.-__start\n"
      " .globl f\n .type f,@function\nf: nop\n blr\n .size f,8\n"
      " .globl __init_cpp_exceptions\n .type __init_cpp_exceptions,@function\n"
      "__init_cpp_exceptions: blr\n .size __init_cpp_exceptions,4\n"
      " .section extab,\"a\"\n .globl tab\n .type tab,@object\ntab: .long 0\n .size tab,4\n"
      " .section extabindex,\"a\"\n"
      " .globl ix_f\n .type ix_f,@object\nix_f: .long f, 8, tab\n .size ix_f,12\n"
      " .globl ix_i\n .type ix_i,@object\nix_i: .long i1, 4, tab\n .size ix_i,12\n"
      " .data\n .globl info\n .type info,@object\ninfo: .long _eti_init_info\n .size info,4\n";
  panels_.project.projectType = 2;
  panels_.project.partialOptimize = 1;
  panels_.SetOutputName("part.o");
  ASSERT_EQ(LinkAll({Asm("main", source)}), 0) << ::testing::PrintToString(Lines());
  std::string all = Readelf({"-r", "-s", Out("part.o")});
  uint32_t eti = SymbolValue(all, "_eti_init_info");
  size_t at = all.find("Relocation section '.relaextabindex'");
  ASSERT_NE(at, std::string::npos) << all;
  std::istringstream in(all.substr(at));
  std::string line;
  std::regex row(R"(^([0-9a-f]{8}) +[0-9a-f]{8} (\S+) +[0-9a-f]{8} +(\S+) \+ ([0-9a-f]+))");
  std::vector<std::string> rows;
  std::getline(in, line);
  while (std::getline(in, line) && !line.empty()) {
    std::smatch m;
    if (!std::regex_search(line, m, row)) continue;
    char text[128];
    std::snprintf(text, sizeof text, "+%x %s %s+%s", Hex(m[1]) - eti, m[2].str().c_str(),
                  m[3].str().c_str(), m[4].str().c_str());
    rows.push_back(text);
  }
  ASSERT_GE(rows.size(), 6u) << all;
  std::vector<std::string> last(rows.end() - 6, rows.end());
  // One record per code section, in the order of the index's groups.
  EXPECT_EQ(last, (std::vector<std::string>{"+0 R_PPC_ADDR32 ix_f+0", "+4 R_PPC_ADDR32 ix_f+c",
                                            "+8 R_PPC_ADDR32 f+0", "+10 R_PPC_ADDR32 ix_i+0",
                                            "+14 R_PPC_ADDR32 ix_i+c", "+18 R_PPC_ADDR32 i1+0"}))
      << all;
}

// A program with compressed code gets, for each loadable section, a
// ".startof." symbol and one ".phdr_" symbol per segment, all locals at
// the section's address.
TEST_F(OutputTables, CompressedCodeNamesItsSectionsAndSegments) {
  std::string start =
      " .text\n .globl __start\n .type __start,@function\n__start: bl z\n blr\n"
      " .size __start,.-__start\n";
  std::string packed = " .text\n .globl z\n .type z,@function\nz: blr\n .size z,4\n";
  std::string object = Asm("packed", packed);
  // Mark its ".text" as compressed code (flags alloc, exec and 0x40000000).
  std::vector<uint8_t> f = ReadBytes(object);
  auto u32 = [&](size_t p) {
    return uint32_t{f[p]} << 24 | uint32_t{f[p + 1]} << 16 | uint32_t{f[p + 2]} << 8 | f[p + 3];
  };
  uint32_t shoff = u32(32);
  size_t text = shoff + 40;  // the first section after the null one
  f[text + 8] = 0x40;
  scratch_.Write("packed.o", std::string(f.begin(), f.end()));
  ASSERT_EQ(LinkAll({Asm("start", start), object}), 0) << ::testing::PrintToString(Lines());
  std::string all = Readelf({"-S", "-s", Out("app.elf")});
  std::map<std::string, std::pair<int, uint32_t>> sections;  // index, address
  std::regex header(R"(\[\s*(\d+)\] (\S+)\s+PROGBITS\s+([0-9a-f]{8}) )");
  for (std::sregex_iterator i(all.begin(), all.end(), header), end; i != end; ++i)
    sections[(*i)[2]] = {std::stoi((*i)[1]), Hex((*i)[3])};
  ASSERT_EQ(sections.count(".compress.text"), 1u) << all;
  ASSERT_EQ(sections.count(".text"), 1u) << all;
  int k = 0;
  for (const char* name : {".compress.text", ".text"}) {
    auto [index, address] = sections[name];
    char startOf[64], phdr[64];
    std::snprintf(startOf, sizeof startOf, ".startof.%s_%03d", name, index);
    std::snprintf(phdr, sizeof phdr, ".phdr_%d.sec_%d", k++, index);
    for (const char* symbol : {startOf, phdr}) {
      std::smatch m;
      std::string escaped = std::regex_replace(symbol, std::regex(R"(\.)"), R"(\.)");
      ASSERT_TRUE(std::regex_search(all, m,
                                    std::regex("([0-9a-f]{8}) +0 \\w+ +LOCAL +DEFAULT +" +
                                               std::to_string(index) + " " + escaped + "\\n")))
          << symbol << "\n"
          << all;
      EXPECT_EQ(Hex(m[1]), address) << symbol;
    }
  }
  // Every local before the first global.
  std::regex entry(R"(\n\s+\d+: [0-9a-f]{8}\s+\d+ \w+\s+(LOCAL|GLOBAL) )");
  bool global = false;
  for (std::sregex_iterator i(all.begin(), all.end(), entry), end; i != end; ++i) {
    if ((*i)[1] == "GLOBAL")
      global = true;
    else
      EXPECT_FALSE(global) << all;
  }
}


// Errors that end the link at once end it as every other failure does:
// the error, then "Link failed." with the answer of a failure already
// described, never a quiet stop that looks like a user's break. A table
// nothing runs (no reference to "_ctors" or "_dtors") is one; GCC's own
// start-up files, whose ".ctors" and ".dtors" open tables of their own,
// meet it; so does a generated symbol asked for by a number nothing
// defines.
TEST_F(OutputTables, AnErrorThatEndsTheLinkSaysTheLinkFailed) {
  constexpr char kStart[] =
      " .text\n .globl __start\n .type __start,@function\n__start: bl init\n blr\n"
      " .size __start,.-__start\n .globl init\n .type init,@function\ninit: blr\n"
      " .size init,.-init\n";
  struct Row {
    std::string what;
    std::function<int32_t()> link;
    std::string message;
  };
  std::vector<Row> rows = {
      {"constructors nothing calls",
       [&] { return LinkAll({Asm("ctors", std::string(kStart) + " .section .ctors,\"aw\"\n .long init\n")}); },
       "Static initializers must be called before 'main'.\rPlease see '_ctors' in __ppc_eabi_init "
       "for example."},
      {"destructors nothing calls",
       [&] { return LinkAll({Asm("dtors", std::string(kStart) + " .section .dtors,\"aw\"\n .long init\n")}); },
       "Destructors must be called in 'exit'.\rPlease see '_dtors' in __ppc_eabi_init for example."},
      {"a generated symbol nothing defines",
       [&] { return RunLink([](Linker& lk) { GeneratedSymbolValue(lk, -1000); }).doneResult; },
       "undefined: '?'"},
  };
  // The start-up files Debian's cross GCC links around every program,
  // without the empty ".sbss2" that the linker refuses before it comes to
  // the tables.
  const std::string gcc = "/usr/lib/gcc-cross/powerpc-linux-gnu/12/";
  if (std::filesystem::exists(gcc + "ecrti.o") && std::filesystem::exists(gcc + "ecrtn.o"))
    rows.push_back({"GCC's ecrti.o and ecrtn.o",
                    [&] {
                      std::vector<std::string> objects;
                      for (const char* name : {"ecrti.o", "ecrtn.o"}) {
                        objects.push_back(scratch_ / name);
                        RunTool(scratch_, {testing::kGnuObjcopy, "-R", ".sbss2", gcc + name, objects.back()});
                      }
                      // A GCC program's start-up code runs ecrti.o's "__init".
                      std::string start = std::regex_replace(kStart, std::regex("bl init"), "bl __init");
                      return LinkAll({objects[0], Asm("start", start), objects[1]});
                    },
                    "Static initializers must be called before 'main'.\rPlease see '_ctors' in "
                    "__ppc_eabi_init for example."});
  for (const Row& r : rows) {
    host_.project().files.clear();
    const size_t alerts = Alerts().size();
    firstEvent_ = host_.events().size();
    EXPECT_EQ(r.link(), kAbortDescribed) << r.what;
    const std::vector<std::string> lines = Lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), r.message), lines.end())
        << r.what << ": " << ::testing::PrintToString(lines);
    EXPECT_EQ(Alerts().size(), alerts + 1) << r.what;
    EXPECT_EQ(Alerts().empty() ? "" : Alerts().back(), "Link failed.") << r.what;
  }
}

}  // namespace
}  // namespace vx::linker
