// GNU as objects whose definitions meet others of their name or take no
// bytes: weak labels without a size, commons beside definitions, small
// commons reached through the small-data base, GNU unique definitions,
// empty sections after a gap. Each program runs under qemu-ppc as GNU ld's
// link of the same objects does, and GNU readelf reads what vxld wrote.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::WholeLinks;

constexpr char kQemuPpc[] = "/usr/bin/qemu-ppc";

// The program leaves with what `main_fn` returns; r13 is the small-data
// base, as an EABI start-up code sets it.
constexpr char kSdaStart[] =
    " .text\n .globl __start\n .type __start,@function\n"
    "__start: lis 13,_SDA_BASE_@ha\n addi 13,13,_SDA_BASE_@l\n bl main_fn\n li 0,1\n sc\n"
    " .size __start,.-__start\n";

// Every section on a page of its own, as a Linux loader wants.
constexpr char kPagePerSection[] =
    "MEMORY { ram : origin = 0x10000000, length = 0x4000000 }\n"
    "SECTIONS {\n"
    "  GROUP : {\n"
    "    .text ALIGN(0x1000) : {}\n"
    "    .data ALIGN(0x1000) : {}\n"
    "    .sdata ALIGN(0x1000) : {}\n"
    "    .sbss ALIGN(0x1000) : {}\n"
    "    .bss ALIGN(0x1000) : {}\n"
    "  } > ram\n"
    "}\n";

class GnuDefinitions : public WholeLinks {
 protected:
  // Assembles the sources (name, text) and adds them in order after the
  // start-up code.
  std::vector<std::string> Objects(const std::vector<std::pair<std::string, std::string>>& sources) {
    std::vector<std::string> objects{Asm("start", kSdaStart)};
    for (const auto& [name, text] : sources) objects.push_back(Asm(name, text));
    return objects;
  }
  // The status GNU ld's link of `objects` ends with under qemu-ppc.
  int GnuStatus(const std::vector<std::string>& objects) {
    std::vector<std::string> args{testing::kGnuLd, "-e", "__start", "-o", scratch_ / "gnu.elf"};
    args.insert(args.end(), objects.begin(), objects.end());
    testing::RunTool(scratch_, args);
    return vx::testing::RunProgram({kQemuPpc, scratch_ / "gnu.elf"}, scratch_.path()).exitCode;
  }
  // vxld's link of `objects` under `commandFile`, or with `partial` of the
  // output of a partial link of them; the request's answer.
  int32_t LinkObjects(const std::vector<std::string>& objects, const std::string& commandFile,
                      bool partial = false) {
    std::vector<std::string> inputs = objects;
    if (partial) {
      host_.project().files.clear();
      panels_.linker.useCommandFile = 0;
      panels_.project.projectType = 2;
      panels_.SetOutputName("part.o");
      for (const std::string& o : objects) AddStub(o);
      if (const int32_t answer = LinkAll(); answer != 0) return answer;
      inputs = {Out("part.o")};
      panels_.project.projectType = 0;
      panels_.SetOutputName("app.elf");
    }
    host_.project().files.clear();
    panels_.linker.useCommandFile = 0;
    for (const std::string& o : inputs) AddStub(o);
    AddCommandFile(commandFile);
    return LinkAll();
  }
  int VxldStatus() {
    std::filesystem::permissions(Out("app.elf"), std::filesystem::perms::owner_exec,
                                 std::filesystem::perm_options::add);
    return vx::testing::RunProgram({kQemuPpc, Out("app.elf")}, scratch_.path()).exitCode;
  }
  // "size name" of each symbol readelf lists with a value in a section.
  std::vector<std::string> SymbolSizes(const std::vector<std::string>& names) {
    std::string text = Tool({testing::kGnuReadelf, "-s", "-W"});
    std::vector<std::string> out;
    for (const std::string& n : names) {
      std::smatch m;
      std::regex row("\\d+: ([0-9a-f]{8})\\s+(\\d+) .* " + n + "\n");
      out.push_back(std::regex_search(text, m, row) ? m[1].str() + " " + m[2].str() + " " + n
                                                   : "missing " + n);
    }
    return out;
  }
};

// A weak label without a size that another file's strong definition
// replaces holds none of the code after it: the function that follows
// it keeps its relocations. Commons that a definition or another common
// supersedes take no bytes and are no duplicates, in either link order. A
// common of at most 8 bytes is small data, reached through r13 as GNU ld
// places it, also after a partial link, which leaves it common. An object
// that marks its stack executable links as one that does not.
TEST_F(GnuDefinitions, ProgramsRunAsGnuLdsLinkInEveryOrder) {
  if (!std::filesystem::exists(kQemuPpc)) GTEST_SKIP() << "qemu-ppc is not installed";
  const std::pair<std::string, std::string> weakFirst{
      "weak", " .text\n .weak g\ng: li 3,1\n blr\n"
              " .globl callg\ncallg: lis 9,v@ha\n lwz 3,v@l(9)\n blr\n"};
  const std::pair<std::string, std::string> strong{
      "strong", " .text\n .globl g\n .type g,@function\ng: li 3,2\n blr\n .size g,.-g\n"
                " .globl main_fn\n .type main_fn,@function\n"
                "main_fn: mflr 0\n stwu 1,-16(1)\n stw 0,20(1)\n bl callg\n"
                " lwz 0,20(1)\n mtlr 0\n addi 1,1,16\n blr\n .size main_fn,.-main_fn\n"
                " .data\n .globl v\nv: .long 99\n"};
  const std::pair<std::string, std::string> commons{
      "commons", " .comm c,4,4\n .comm d,4,4\n .comm e,16,4\n"
                 " .text\n .globl main_fn\nmain_fn: lis 9,d@ha\n lwz 3,d@l(9)\n"
                 " lis 9,c@ha\n lwz 4,c@l(9)\n add 3,3,4\n lis 9,e+12@ha\n lwz 4,e+12@l(9)\n"
                 " add 3,3,4\n blr\n"};
  const std::pair<std::string, std::string> defines{
      "defines", " .data\n .globl d\n .type d,@object\nd: .long 5\n .size d,4\n"
                 " .globl e\n .type e,@object\ne: .long 0,0,0,7\n .size e,16\n"};
  const std::pair<std::string, std::string> smallCommon{
      "small", " .comm s,4,4\n .comm big,16,4\n"
               " .text\n .globl main_fn\nmain_fn: li 4,33\n stw 4,s@sda21(0)\n"
               " lwz 3,s@sda21(0)\n lis 9,big+4@ha\n stw 4,big+4@l(9)\n lwz 4,big+4@l(9)\n"
               " add 3,3,4\n blr\n"};
  const std::pair<std::string, std::string> markedStack{
      "stack", " .text\n .globl main_fn\nmain_fn: li 3,17\n blr\n"
               " .section .note.GNU-stack,\"x\",@progbits\n"};
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> sources;
    bool partial = false;  // linked by a partial link first
  } cases[] = {
      {"weak label before its strong rival", {weakFirst, strong}},
      {"weak label after its strong rival", {strong, weakFirst}},
      {"commons before their definitions", {commons, defines}},
      {"commons after their definitions", {defines, commons}},
      {"small common", {smallCommon}},
      {"small common through a partial link", {smallCommon}, true},
      {"executable stack mark", {markedStack}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::vector<std::string> objects = Objects(c.sources);
    const int expected = GnuStatus(objects);
    ASSERT_EQ(LinkObjects(objects, kPagePerSection, c.partial), 0)
        << ::testing::PrintToString(Lines());
    EXPECT_EQ(Lines(), std::vector<std::string>{});
    EXPECT_EQ(VxldStatus(), expected);
  }
}

// Commons keep their own sizes in the output's symbol table, in whichever
// file each was kept, so no two of them overlap there.
TEST_F(GnuDefinitions, CommonsKeepTheirSizesInTheSymbolTable) {
  const std::vector<std::string> objects =
      Objects({{"st", " .comm s,4,4\n .comm t,4,4\n .text\n .globl main_fn\n"
                      "main_fn: lis 9,s@ha\n lwz 3,s@l(9)\n lis 9,t@ha\n lwz 4,t@l(9)\n blr\n"},
               {"ts", " .comm t,4,4\n .comm s,4,4\n .comm u,12,8\n .text\n .globl use_u\n"
                      "use_u: lis 9,u@ha\n lwz 3,u@l(9)\n blr\n"}});
  ASSERT_EQ(LinkObjects(objects, kPagePerSection), 0) << ::testing::PrintToString(Lines());
  const std::vector<std::string> rows = SymbolSizes({"s", "t"});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].substr(9), "4 s");
  EXPECT_EQ(rows[1].substr(9), "4 t");
  EXPECT_NE(rows[0].substr(0, 8), rows[1].substr(0, 8));
}

// A GNU unique definition beside a strong one of its name is a duplicate
// in either order, as GNU ld has it; beside a common or a weak one (both
// of 8 bytes here) it is the one kept.
TEST_F(GnuDefinitions, AUniqueDefinitionBesideAStrongOneIsADuplicate) {
  const std::string commonBigger =
      "Size of Common symbol 'x' in file commonx.o\ris bigger than non-Common symbol defined in "
      "file unique.o.";
  const std::string unique = Asm("unique", " .data\n .globl x\n .type x,@gnu_unique_object\n"
                                           "x: .long 1\n .size x,4\n");
  const std::string strong = Asm("strongx", " .data\n .globl x\n .type x,@object\n"
                                            "x: .long 2\n .size x,4\n");
  const std::string common = Asm("commonx", " .comm x,8,4\n");
  const std::string weak = Asm("weakx", " .data\n .weak x\n .type x,@object\n"
                                        "x: .long 3,3\n .size x,8\n");
  const std::string start = Asm("use", " .text\n .globl __start\n__start: lis 3,x@ha\n"
                                       " lwz 3,x@l(3)\n li 0,1\n sc\n");
  const struct {
    const char* name;
    std::vector<std::string> objects;
    std::string duplicate;  // the file named first, "" when the link succeeds
    // The larger common is named as beside a strong definition.
    std::vector<std::string> warnings = {};
  } cases[] = {
      {"unique first", {start, unique, strong}, "strongx.o"},
      {"strong first", {start, strong, unique}, "unique.o"},
      {"common first", {start, common, unique}, "", {commonBigger}},
      {"unique before a common", {start, unique, common}, "", {commonBigger}},
      {"weak first", {start, weak, unique}, ""},
      {"unique before a weak one", {start, unique, weak}, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    host_.project().files.clear();
    panels_.linker.useCommandFile = 0;
    for (const std::string& o : c.objects) AddStub(o);
    const int32_t result = LinkAll();
    if (c.duplicate.empty()) {
      EXPECT_EQ(result, 0) << ::testing::PrintToString(Lines());
      EXPECT_EQ(Lines(), c.warnings);
      EXPECT_EQ(SymbolSizes({"x"}).front().substr(9), "4 x");
      continue;
    }
    EXPECT_NE(result, 0);
    const std::vector<std::string> lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_NE(lines.front().find("multiply-defined: 'x'"), std::string::npos) << lines.front();
    EXPECT_NE(lines.front().find(c.duplicate), std::string::npos) << lines.front();
  }
}

// A "." gap that only empty sections follow opens no file bytes, and an
// empty section has no segment: each segment's offset agrees with its
// address, and the program runs.
TEST_F(GnuDefinitions, AGapBeforeOnlyEmptySectionsCostsNoFileBytes) {
  if (!std::filesystem::exists(kQemuPpc)) GTEST_SKIP() << "qemu-ppc is not installed";
  const std::vector<std::string> objects = Objects(
      {{"code", " .text\n .globl main_fn\nmain_fn: li 3,42\n blr\n .data\n .section .sdata,\"aw\"\n"}});
  ASSERT_EQ(LinkObjects(objects, "MEMORY { ram : origin = 0x10000000, length = 0x20000000 }\n"
                                 "SECTIONS { GROUP : {\n"
                                 "  .text ALIGN(0x1000) : {}\n"
                                 "  . = 0x11900000;\n"
                                 "  .data ALIGN(0x1000) : {}\n"
                                 "  .sdata ALIGN(0x1000) : {}\n"
                                 "  .bss ALIGN(0x1000) : {}\n"
                                 "} > ram }\n"),
            0)
      << ::testing::PrintToString(Lines());
  EXPECT_LT(std::filesystem::file_size(Out("app.elf")), 0x10000u);
  const std::string segments = Tool({testing::kGnuReadelf, "-l", "-W"});
  std::regex load(R"(LOAD\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+0x[0-9a-f]+\s+0x([0-9a-f]+)\s+0x([0-9a-f]+)\s+[RWE ]+\s+0x([0-9a-f]+))");
  int count = 0;
  for (std::sregex_iterator i(segments.begin(), segments.end(), load), end; i != end; ++i) {
    const uint32_t offset = testing::Hex((*i)[1]), address = testing::Hex((*i)[2]);
    const uint32_t memory = testing::Hex((*i)[4]), align = testing::Hex((*i)[5]);
    EXPECT_NE(memory, 0u) << i->str();
    EXPECT_EQ(offset % align, address % align) << i->str();
    ++count;
  }
  EXPECT_GE(count, 1) << segments;
  EXPECT_EQ(VxldStatus(), 42);
}

// Zero-fill data takes no file bytes however large (32 MB of .zero in
// .bss) or however far its alignment puts it; objects of position-
// independent code name the option that makes them fit the link.
TEST_F(GnuDefinitions, LargeZeroFillCostsNoBytesAndPicNamesTheCure) {
  if (!std::filesystem::exists(kQemuPpc)) GTEST_SKIP() << "qemu-ppc is not installed";
  const std::vector<std::string> objects = Objects(
      {{"zero", " .section .bss\n .type big,@object\nbig: .zero 33554432\n .size big,33554432\n"
                " .lcomm far,4,0x1000000\n"
                " .text\n .globl main_fn\nmain_fn: lis 9,big+33554428@ha\n li 3,40\n"
                " stw 3,big+33554428@l(9)\n lwz 3,big+33554428@l(9)\n"
                " lis 9,far@ha\n li 4,2\n stw 4,far@l(9)\n lwz 4,far@l(9)\n add 3,3,4\n blr\n"}});
  ASSERT_EQ(LinkObjects(objects, kPagePerSection), 0) << ::testing::PrintToString(Lines());
  EXPECT_LT(std::filesystem::file_size(Out("app.elf")), 0x10000u);
  EXPECT_EQ(VxldStatus(), 42);

  host_.project().files.clear();
  panels_.linker.useCommandFile = 0;
  AddStub(Asm("pic", " .text\n .globl __start\n__start: lis 30,_GLOBAL_OFFSET_TABLE_@ha\n"
                     " addi 30,30,_GLOBAL_OFFSET_TABLE_@l\n blr\n"));
  EXPECT_NE(LinkAll(), 0);
  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.front().find("undefined: '_GLOBAL_OFFSET_TABLE_'"), std::string::npos)
      << lines.front();
  EXPECT_NE(lines.front().find("compile with -fno-pic"), std::string::npos) << lines.front();
}

// The names g++ and clang++ leave for the C++ library to define: each is
// undefined in a program without one, and the message says what to do.
TEST_F(GnuDefinitions, TheCxxLibrarysNamesAreUndefinedWithWhatToDo) {
  const struct {
    const char* symbol;
    const char* shown;  // as the message spells it: C++ names as the source does
    const char* cure;
  } rows[] = {
      {"_ZTVN10__cxxabiv117__class_type_infoE", "vtable for __cxxabiv1::__class_type_info",
       "compile with -fno-rtti"},
      {"_ZTVN10__cxxabiv120__si_class_type_infoE", "vtable for __cxxabiv1::__si_class_type_info",
       "compile with -fno-rtti"},
      {"__cxa_atexit", "__cxa_atexit", "examples/own/cxxsupport.cpp"},
      {"__dso_handle", "__dso_handle", "examples/own/cxxsupport.cpp"},
      {"_ZdlPvj", "operator delete(void*, unsigned int)", "examples/own/cxxsupport.cpp"},
      {"__cxa_pure_virtual", "__cxa_pure_virtual", "examples/own/cxxsupport.cpp"},
      {"__cxa_guard_acquire", "__cxa_guard_acquire", "compile with -fno-threadsafe-statics"},
      {"_Znwj", "operator new(unsigned int)", "defines it itself, over memory of its own"},
      {"_Znam", "operator new[](unsigned long)", "defines it itself, over memory of its own"},
      {"_ZdaPv", "operator delete[](void*)", "defines it itself, over memory of its own"},
      {"__cxa_throw", "__cxa_throw", "compile with -fno-exceptions"},
      {"__cxa_allocate_exception", "__cxa_allocate_exception", "compile with -fno-exceptions"},
      {"__gxx_personality_v0", "__gxx_personality_v0", "compile with -fno-exceptions"},
      {"_Unwind_Resume", "_Unwind_Resume", "compile with -fno-exceptions"},
      {"_ZSt9terminatev", "std::terminate()", "compile with -fno-exceptions"},
      {"memcpy", "memcpy", "even with -ffreestanding"},
      {"memset", "memset", "even with -ffreestanding"},
  };
  std::string source = " .text\n .globl __start\n__start:\n";
  for (const auto& r : rows) source += std::string(" bl ") + r.symbol + "\n";
  AddStub(Asm("cxx", source + " blr\n"));
  EXPECT_NE(LinkAll(), 0);
  const std::vector<std::string> lines = Lines();
  for (const auto& r : rows) {
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.starts_with(std::string("undefined: '") + r.shown + "'");
    });
    ASSERT_NE(line, lines.end()) << r.symbol << ::testing::PrintToString(lines);
    EXPECT_NE(line->find(r.cure), std::string::npos) << *line;
  }
}

// The type information of a class names one of the C++ library's virtual
// tables. What it says to do depends on what needs that information, as
// g++ and clang++ lay it out: a class's virtual table refers to it (gone
// with -fno-rtti), code or an exception table refers to it for a throw or
// a catch (kept by -fno-rtti), or both; a derived class's information
// passes on what needs its own, and a local class's is reached through its
// section's symbol.
TEST_F(GnuDefinitions, TypeInformationNamesWhatNeedsIt) {
  AddStub(Asm("classes",
              " .text\n .globl __start\n__start: lis 3,_ZTV4Note@ha\n addi 3,3,_ZTV4Note@l\n"
              " lis 3,_ZTI4Oops@ha\n addi 3,3,_ZTI4Oops@l\n"       // thrown
              " lis 3,_ZTI4Both@ha\n addi 3,3,_ZTI4Both@l\n"       // thrown, and virtual
              " lis 3,_ZTI7Derived@ha\n addi 3,3,_ZTI7Derived@l\n"  // thrown; Base is its base
              " lis 3,_ZTIN12_GLOBAL__N_15LocalE@ha\n addi 3,3,_ZTIN12_GLOBAL__N_15LocalE@l\n"
              " lis 3,_ZTV4Both@ha\n addi 3,3,_ZTV4Both@l\n blr\n"
              " .section .data.rel.ro,\"aw\"\n .p2align 2\n"
              " .globl _ZTV4Note\n .type _ZTV4Note,@object\n_ZTV4Note: .long 0, _ZTI4Note, __start\n"
              " .size _ZTV4Note,12\n"
              " .globl _ZTV4Both\n .type _ZTV4Both,@object\n_ZTV4Both: .long 0, _ZTI4Both, __start\n"
              " .size _ZTV4Both,12\n"
              " .globl _ZTI4Note\n .type _ZTI4Note,@object\n"
              "_ZTI4Note: .long _ZTVN10__cxxabiv117__class_type_infoE+8, 0\n .size _ZTI4Note,8\n"
              " .globl _ZTI4Oops\n .type _ZTI4Oops,@object\n"
              "_ZTI4Oops: .long _ZTVN10__cxxabiv117__class_type_infoE+8, 0\n .size _ZTI4Oops,8\n"
              " .globl _ZTI4Both\n .type _ZTI4Both,@object\n"
              "_ZTI4Both: .long _ZTVN10__cxxabiv117__class_type_infoE+8, 0\n .size _ZTI4Both,8\n"
              " .globl _ZTI4Base\n .type _ZTI4Base,@object\n"
              "_ZTI4Base: .long _ZTVN10__cxxabiv117__class_type_infoE+8, 0\n .size _ZTI4Base,8\n"
              " .globl _ZTI7Derived\n .type _ZTI7Derived,@object\n"
              "_ZTI7Derived: .long _ZTVN10__cxxabiv120__si_class_type_infoE+8, 0, _ZTI4Base\n"
              " .size _ZTI7Derived,12\n"
              " .type _ZTIN12_GLOBAL__N_15LocalE,@object\n"
              "_ZTIN12_GLOBAL__N_15LocalE: .long _ZTVN10__cxxabiv117__class_type_infoE+8, 0\n"
              " .size _ZTIN12_GLOBAL__N_15LocalE,8\n"));
  EXPECT_NE(LinkAll(), 0);
  const std::vector<std::string> lines = Lines();
  const struct {
    const char* referrer;
    const char* cure;
  } rows[] = {
      {"typeinfo for Note", "virtual functions comes from the C++ library: compile with -fno-rtti."},
      {"typeinfo for Oops", "throws or catches comes from the C++ library's exception support: compile with "
                            "-fno-exceptions."},
      {"typeinfo for Both", "compile with -fno-rtti and -fno-exceptions."},
      {"typeinfo for Derived", "compile with -fno-exceptions."},
      {"typeinfo for Base", "compile with -fno-exceptions."},
      {"typeinfo for (anonymous namespace)::Local", "compile with -fno-exceptions."},
  };
  for (const auto& r : rows) {
    auto line = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(std::string("Referenced from '") + r.referrer + "'") != std::string::npos;
    });
    ASSERT_NE(line, lines.end()) << r.referrer << ::testing::PrintToString(lines);
    EXPECT_TRUE(line->ends_with(r.cure)) << *line;
  }
}

// A program without the entry point names it, and every name the rest of
// its code lacks, and says the link failed. A name one function lacks is
// named once for each name the function is shown by, though g++ and
// clang++ write a virtual destructor twice (its deleting and complete
// forms, both shown as the destructor).
TEST_F(GnuDefinitions, NoEntryPointNamesEveryMissingNameOnceAndFails) {
  AddStub(Asm("noentry",
              " .text\n .globl _ZN4NoteD1Ev\n .type _ZN4NoteD1Ev,@function\n"
              "_ZN4NoteD1Ev: bl write\n blr\n .size _ZN4NoteD1Ev,.-_ZN4NoteD1Ev\n"
              " .globl _ZN4NoteD0Ev\n .type _ZN4NoteD0Ev,@function\n"
              "_ZN4NoteD0Ev: bl write\n bl _ZdlPv\n blr\n .size _ZN4NoteD0Ev,.-_ZN4NoteD0Ev\n"
              " .globl main\n .type main,@function\nmain: bl write\n blr\n .size main,.-main\n"));
  EXPECT_NE(LinkAll(), 0);
  const std::vector<std::string> lines = Lines();
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(lines.front().starts_with("undefined: '__start' | The entry point")) << lines.front();
  auto count = [&](const std::string& text) {
    return std::count_if(lines.begin(), lines.end(),
                         [&](const std::string& l) { return l.find(text) != std::string::npos; });
  };
  EXPECT_EQ(count("undefined: 'write' | Referenced from 'Note::~Note()' in "), 1)
      << ::testing::PrintToString(lines);
  EXPECT_EQ(count("undefined: 'write' | Referenced from 'main' in "), 1) << ::testing::PrintToString(lines);
  EXPECT_EQ(count("undefined: 'operator delete(void*)' | Referenced from 'Note::~Note()'"), 1)
      << ::testing::PrintToString(lines);
  EXPECT_EQ(Alerts().empty() ? "" : Alerts().back(), "Link failed.");
}

}  // namespace
}  // namespace vx::linker
