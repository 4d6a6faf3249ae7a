// The symbol table: bucket choice, lookups by scope, names of nameless
// symbols, alignments, and the binding rules as real objects meet them.
#include "symbols.h"

#include <cstring>
#include <map>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "fixtures/in_request.h"
#include "link_inputs_fixture.h"
#include "link_map.h"

namespace vx::linker {
namespace {

using testing::InRequest;
using testing::ReadBytes;
using testing::kGnuReadelf;
using testing::LinkInputs;
using testing::RunTool;

Elf32Sym Sym(uint8_t bind, uint8_t type = kSttObject, uint16_t shndx = 1) {
  Elf32Sym s{};
  s.st_info = static_cast<uint8_t>(bind << 4 | type);
  s.st_shndx = shndx;
  return s;
}

TEST(SymbolTable, LookupsByScope) {
  InRequest request;
  request.Run([](Linker& lk) {
    ClearSymbolTable(lk);
    Elf32Sym local = Sym(kStbLocal), global = Sym(kStbGlobal), weak = Sym(kStbWeak);
    LinkSymbol* inTwo = InsertSymbol(lk, "x", 2, &local);
    LinkSymbol* g = InsertSymbol(lk, "x", 5, &global);
    LinkSymbol* w = InsertSymbol(lk, "x", 7, &weak);
    EXPECT_EQ(LookupSymbol(lk, "x", 2), inTwo);  // the file's own first
    EXPECT_EQ(LookupSymbol(lk, "x", 3), w);      // newest global or weak
    EXPECT_EQ(LookupSymbol(lk, "x", -1), w);
    Supersede(lk, *w);
    EXPECT_EQ(LookupGlobal(lk, "x"), g);
    EXPECT_EQ(LookupSymbol(lk, "x", 7), g);      // superseded even in its own file
    EXPECT_EQ(LookupInScope(lk, "x", 7), w);     // no other test
    EXPECT_EQ(LookupAnyName(lk, "x"), w);
    EXPECT_EQ(LookupAnyName(lk, "y"), nullptr);
    ASSERT_GE(lk.run.symbols.byIndex.size(), 2u);
    EXPECT_EQ(lk.run.symbols.byIndex[0], inTwo);
    EXPECT_EQ(lk.run.symbols.byIndex[1], g);
    // A generated symbol (negative scope) counts as global without an entry.
    LinkSymbol* gen = InsertSymbol(lk, "_gen", -8, nullptr);
    EXPECT_EQ(LookupGlobal(lk, "_gen"), gen);
  });
  EXPECT_TRUE(request.Clean());
}

// The index keeps a name's first 8 bytes and part of its hash: names that
// end inside the head, at it and past it, names that share the head or are
// a prefix of one another are each found as themselves, before and after
// the index grows past its first size (every name moved).
TEST(SymbolTable, NamesSharingTheirHeadAreTold) {
  InRequest request;
  request.Run([](Linker& lk) {
    ClearSymbolTable(lk);
    const std::vector<std::string> names = {
        "f",        "f1",        "f123456",   "f1234567",  "f12345678", "f123456789",
        "__ct__Q2", "__ct__Q2a", "__ct__Q2b", "__ct__Q2ab", "__ct__Q2ba", "_"};
    static Elf32Sym global = Sym(kStbGlobal);
    std::vector<std::string> all = names;
    for (int i = 0; i < 1500; ++i) all.push_back("__ct__Q2_" + std::to_string(i));
    std::map<std::string, LinkSymbol*> made;
    auto check = [&] {
      for (const auto& [name, record] : made) EXPECT_EQ(LookupGlobal(lk, name.c_str()), record) << name;
      for (const char* absent : {"f12", "f1234567x", "__ct__Q2c", "__ct__Q2_", "__ct__Q", ""})
        EXPECT_EQ(LookupGlobal(lk, absent), nullptr) << absent;
    };
    for (size_t i = 0; i < all.size(); ++i) {
      made[all[i]] = InsertSymbol(lk, all[i].c_str(), static_cast<int32_t>(i), &global);
      if (i + 1 == names.size()) check();
    }
    check();
    EXPECT_EQ(lk.run.symbols.namesUsed, all.size());
  });
  EXPECT_TRUE(request.Clean());
}

TEST(SymbolTable, NamesOfNamelessSymbols) {
  InRequest request;
  request.Run([](Linker& lk) {
    const struct {
      uint16_t shndx;
      const char* name;
    } cases[] = {{0, "_Undefined_Symbol_"}, {0xFFF1, "_ABS_Symbol_"}, {0xFFF2, "_Common_Symbol_"}};
    for (const auto& c : cases) {
      Elf32Sym s = Sym(kStbLocal, kSttSection, c.shndx);
      EXPECT_STREQ(InputSymbolName(lk, 0, s), c.name);
    }
  });
}

class Binding : public LinkInputs {};

// The records of a name, newest first, as (file, superseded).
std::vector<std::pair<std::string, bool>> Records(Linker& lk, const char* name) {
  std::vector<std::pair<std::string, bool>> out;
  for (LinkSymbol* s = LookupAnyName(lk, name); s != nullptr; s = s->nextSameName)
    out.emplace_back(ObjectFileName(lk, s->scope), (s->elfSymbol->st_other & kSymSuperseded) != 0);
  return out;
}

TEST_F(Binding, GlobalWeakCommonAndArchiveRules) {
  const char* a = R"(
        .text
        .globl  twice, weakfirst, bigcommon
        .weak   weaklater
twice:  blr
weakfirst: blr
weaklater: blr
        .data
        .p2align 2
bigcommon: .long 0
        .size bigcommon, 4
        .comm   c, 8, 4
)";
  const char* b = R"(
        .text
        .globl  twice, weaklater
        .weak   weakfirst
twice:  blr
weakfirst: blr
weaklater: blr
        .comm   c, 16, 8
        .comm   bigcommon, 16, 4
)";
  AddStub(Asm("a", a));
  AddStub(Asm("b", b));
  AddStub(Archive("lib.a", {Asm("m", ".text\n.globl twice\ntwice: blr\n")}));
  Link([](Linker& lk) {
    using R = std::vector<std::pair<std::string, bool>>;
    EXPECT_EQ(Records(lk, "twice"), (R{{"m.o", true}, {"b.o", false}, {"a.o", false}}));
    EXPECT_EQ(Records(lk, "weakfirst"), (R{{"b.o", true}, {"a.o", false}}));
    EXPECT_EQ(Records(lk, "weaklater"), (R{{"b.o", false}, {"a.o", true}}));
    EXPECT_EQ(LookupGlobal(lk, "weaklater")->scope, 1);
    LinkSymbol* c = LookupGlobal(lk, "c");
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->scope, 0);
    // Common symbols were given their places in ".bss" by now: the record
    // kept the larger size and the larger alignment.
    EXPECT_EQ(c->elfSymbol->st_size, 16u);
    EXPECT_EQ(lk.run.objects[0].sections[lk.run.objects[0].sectionCount - 1].header->sh_addralign, 8u);
  });
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "multiply-defined: 'twice' in b.o | Previously defined in a.o",
                         "Size of Common symbol 'bigcommon' in file b.o\ris bigger than non-Common "
                         "symbol defined in file a.o."}));
  EXPECT_TRUE(Clean());
}

// How GCC declares a template's static data member.
constexpr char kUnique[] = ".globl shared\n .type shared,@gnu_unique_object";

// GCC gives a template's static member, defined in every file that uses
// it, the GNU unique binding: the definitions of several files are joined
// without a multiple-definition error, the first kept and the others giving
// way, and a weak definition gives way to it; beside a global definition of
// its name it is a duplicate in either order, as GNU ld has it.
TEST_F(Binding, UniqueDefinitionsAreJoinedAsWeakOnes) {
  const struct {
    const char* first;   // the binding directive of a.o's definition
    const char* second;  // b.o's
    std::vector<std::pair<std::string, bool>> records;  // newest first
    bool duplicate;
  } cases[] = {
      {kUnique, kUnique, {{"b.o", true}, {"a.o", false}}, false},
      {kUnique, ".globl shared", {{"b.o", false}, {"a.o", false}}, true},
      {".globl shared", kUnique, {{"b.o", false}, {"a.o", false}}, true},
      {".weak shared", kUnique, {{"b.o", false}, {"a.o", true}}, false},
      {kUnique, ".weak shared", {{"b.o", true}, {"a.o", false}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.first) + " then " + c.second);
    host_.project().files.clear();
    for (const auto& [name, binding] : {std::pair{"a", c.first}, std::pair{"b", c.second}})
      AddStub(Asm(name, std::string(" .text\n .globl use_") + name + "\nuse_" + name +
                            ": lis r3,shared@ha\n lwz r3,shared@l(r3)\n blr\n"
                            " .section .bss.shared,\"aw\",@nobits\n " + binding +
                            "\n .size shared,4\nshared: .space 4\n"));
    static std::vector<std::pair<std::string, bool>> records;
    static int32_t bound;
    Link([](Linker& lk) {
      records = Records(lk, "shared");
      LinkSymbol* s = LookupSymbol(lk, "shared", 1);
      bound = s != nullptr ? s->scope : -1;
    });
    EXPECT_EQ(records, c.records);
    if (c.duplicate) {
      EXPECT_EQ(Lines(), std::vector<std::string>{
                             "multiply-defined: 'shared' in b.o | Previously defined in a.o"});
      continue;
    }
    // b.o's own reference binds to the definition that was kept.
    EXPECT_EQ(bound, c.records[0].second ? 0 : 1);
    EXPECT_EQ(Lines(), std::vector<std::string>{});
  }
}

class WholeBinding : public testing::WholeLinks {};

// Both objects the program reaches define the same weak or GNU unique data
// (as GCC does a template's static member or an inline function's static),
// which nothing uses: each object's data is kept whole, the copy that gave
// way with it, and the link joins them without a multiple-definition
// error, as GNU ld does.
TEST_F(WholeBinding, WeakAndUniqueDefinitionsOfReachedObjectsAreJoined) {
  for (const char* binding : {".weak shared", kUnique}) {
    SCOPED_TRACE(binding);
    host_.project().files.clear();
    AddStub(Asm("start", " .text\n .globl __start\n__start: bl use_a\n bl use_b\n li 0,1\n sc\n"));
    for (const char* name : {"a", "b"})
      AddStub(Asm(name, std::string(" .text\n .globl use_") + name + "\nuse_" + name + ": blr\n"
                            " .data\n .align 2\n " + binding + "\n .size shared,4\nshared: .long 7\n"));
    EXPECT_EQ(LinkAll(), 0);
    EXPECT_EQ(Lines(), std::vector<std::string>{});
  }
}

// A partial link keeps one of the unique definitions, so that GNU ld takes
// its output without a multiple definition.
TEST_F(Binding, APartialLinkOfUniqueDefinitionsLinksAgainWithGnuLd) {
  std::vector<std::string> args{VXLD_PROGRAM, "--partial", "-o", scratch_ / "part.o"};
  for (const char* name : {"a", "b"})
    args.push_back(Asm(name, std::string(" .text\n .globl use_") + name + "\nuse_" + name +
                                 ": lis r3,shared@ha\n lwz r3,shared@l(r3)\n blr\n"
                                 " .section .bss.shared,\"aw\",@nobits\n " + kUnique +
                                 "\n .size shared,4\n"
                                 "shared: .space 4\n"));
  auto partial = vx::testing::RunProgram(args, scratch_.path());
  ASSERT_EQ(partial.exitCode, 0) << partial.err;
  auto gnu = vx::testing::RunProgram({testing::kGnuLd, "-e", "use_a", "-o", scratch_ / "app",
                                      scratch_ / "part.o"},
                                     scratch_.path());
  EXPECT_EQ(gnu.exitCode, 0) << gnu.err;
  EXPECT_EQ(gnu.err.find("multiple definition"), std::string::npos) << gnu.err;
}

// A binding the linker does not know (here 11) is named as an error; it is
// never taken for a local one, which would give each file a copy.
TEST_F(Binding, AnUnknownBindingIsNamed) {
  const std::string object =
      Asm("odd", " .data\n .globl odd\n .type odd,@object\nodd: .long 1\n .size odd,4\n");
  // The symbol's st_info: its entry in ".symtab", which readelf lists.
  const std::string sections = RunTool(scratch_, {kGnuReadelf, "-SW", object}).out;
  std::smatch m;
  ASSERT_TRUE(std::regex_search(sections, m, std::regex(R"(\.symtab\s+SYMTAB\s+\S+\s+([0-9a-f]+))")));
  const uint32_t table = static_cast<uint32_t>(std::stoul(m[1].str(), nullptr, 16));
  const std::string symbols = RunTool(scratch_, {kGnuReadelf, "-sW", object}).out;
  ASSERT_TRUE(std::regex_search(symbols, m, std::regex(R"((\d+): [0-9a-f]+\s+4 OBJECT\s+GLOBAL.* odd)")));
  std::vector<uint8_t> bytes = ReadBytes(object);
  bytes.at(table + 16 * std::stoul(m[1].str()) + 12) = 0xB1;  // binding 11, type object
  scratch_.Write("odd.o", std::string(bytes.begin(), bytes.end()));
  AddStub(object);
  Link();
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "Unexpected object type (st_info) for 'odd' in file odd.o."}));
}

TEST_F(Binding, DuplicatesFoundInBlocksThatStayWhole) {
  panels_.linker.generateLinkMap = 1;
  const char* f = ".text\n.globl f\n.type f,@function\nf: blr\n";
  AddStub(Archive("one.a", {Asm("m1", f)}));
  AddStub(Archive("two.a", {Asm("m2", f)}));
  AddStub(Asm("plain", ".text\n.globl g\ng: blr\n"));
  AddStub(Archive("three.a", {Asm("m3", ".text\n.globl g\ng: blr\n")}));
  static std::vector<std::pair<std::string, bool>> before, after;
  Link([](Linker& lk) {
    before = Records(lk, "f");
    // m2's copy lost to m1's while reading; kept whole, it takes over from
    // the member copy that nothing reached yet. The walk's line of m1's
    // copy, waiting to be made when that happens, lists the duplicate as
    // it was when the walk reached it.
    LinkSymbol* lost = LookupAnyName(lk, "f");
    LinkSymbol* kept = lost->nextSameName;
    MapWalkLine(lk, *kept, lk.run.objects[kept->scope], 1);
    ResolveSupersededInBlock(lk, *lost);
    after = Records(lk, "f");
    MapWalkLine(lk, *lost, lk.run.objects[lost->scope], 1);
    CatchUpLinkMap(lk);
    // A plain object's winner is a real duplicate.
    ResolveSupersededInBlock(lk, *LookupAnyName(lk, "g"));
  });
  using R = std::vector<std::pair<std::string, bool>>;
  EXPECT_EQ(before, (R{{"m2.o", true}, {"m1.o", false}}));
  EXPECT_EQ(after, (R{{"m2.o", false}, {"m1.o", true}}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{"multiply-defined: 'g' in m3.o | Previously defined in plain.o"}));
  std::string map = vx::testing::ReadText(Out("app.MAP"));
  EXPECT_NE(map.find("  1] f (func,global) found in one.a m1.o\r\n"
                     "  1] >>> UNREFERENCED DUPLICATE f\r\n"
                     "  1] >>> (func,global) found in two.a m2.o\r\n"
                     "  1] f (func,global) found in two.a m2.o\r\n"
                     "  1] >>> UNREFERENCED DUPLICATE f\r\n"
                     "  1] >>> (func,global) found in one.a m1.o\r\n"),
            std::string::npos)
      << map;
}

TEST_F(Binding, EqualValuesKeepTableOrderAndNamesLeadBackByIndex) {
  AddStub(Asm("eq", R"(
        .data
        .globl  p, q, r
        .long   1
r:
p:
q:      .long   2
s:      .long   3
)"));
  Link([](Linker& lk) {
    ObjectFileEntry& o = lk.run.objects[0];
    InputSection* data = nullptr;
    for (uint32_t i = 1; i < o.sectionCount; ++i)
      if (o.sections[i].name != nullptr && std::strcmp(o.sections[i].name, ".data") == 0)
        data = &o.sections[i];
    ASSERT_NE(data, nullptr);
    std::vector<std::string> order;
    uint32_t lastValue = 0, lastIndex = 0;
    auto* table = reinterpret_cast<Elf32Sym*>(o.symbolTable->contents);
    for (LinkSymbol* s = data->firstSymbol; s != nullptr; s = s->nextByAddress) {
      order.push_back(s->name);
      uint32_t index = static_cast<uint32_t>(s->elfSymbol - table);
      if (s->elfSymbol->st_value == lastValue) {
        EXPECT_GT(index, lastIndex) << s->name;
      }
      EXPECT_GE(s->elfSymbol->st_value, lastValue);
      lastValue = s->elfSymbol->st_value;
      lastIndex = index;
      EXPECT_EQ(SymbolOfEntry(lk, 0, *s->elfSymbol), s);
      EXPECT_STREQ(SymbolName(lk, 0, *s->elfSymbol), s->name);
    }
    // The section symbol, then r p q in whatever order the table has them
    // (equal values), then s.
    ASSERT_EQ(order.size(), 5u);
    EXPECT_EQ(order.front(), ".data");
    EXPECT_EQ(order.back(), "s");
  });
}

// A GCC object's commons of more than 8 bytes go into ".bss", each at its
// alignment after the one before; those of at most 8 bytes, small data
// that code may reach through the small-data base, into ".sbss" as GNU ld
// places them. Each section is headed by a section symbol of its own.
TEST_F(Binding, CommonAllocationAlignsEachSymbol) {
  AddStub(Asm("commons", ".comm three, 11, 1\n.comm small, 4, 4\n.comm eight, 12, 8\n"
                         ".comm two, 10, 2\n"));
  Link([](Linker& lk) {
    ObjectFileEntry& o = lk.run.objects[0];
    auto placed = [&](InputSection& sec, uint32_t index) {
      std::map<std::string, uint32_t> at;
      for (LinkSymbol* s = sec.firstSymbol; s != nullptr; s = s->nextByAddress) {
        at[s->name] = s->elfSymbol->st_value;
        EXPECT_EQ(s->elfSymbol->st_shndx, index);
      }
      return at;
    };
    InputSection& sbss = o.sections[o.sectionCount - 2];
    EXPECT_STREQ(sbss.name, ".sbss");
    EXPECT_EQ(placed(sbss, o.sectionCount - 2),
              (std::map<std::string, uint32_t>{{".sbss", 0}, {"small", 0}}));
    ASSERT_NE(sbss.outputSection, nullptr);
    EXPECT_STREQ(sbss.outputSection->name, ".sbss");
    InputSection& bss = o.sections[o.sectionCount - 1];
    EXPECT_STREQ(bss.name, ".bss");
    EXPECT_EQ(placed(bss, o.sectionCount - 1),
              (std::map<std::string, uint32_t>{{".bss", 0}, {"three", 0}, {"eight", 16}, {"two", 28}}));
    EXPECT_EQ(bss.header->sh_size, 38u);
    EXPECT_EQ(bss.header->sh_addralign, 8u);
    ASSERT_NE(bss.outputSection, nullptr);
    EXPECT_STREQ(bss.outputSection->name, ".bss");
    EXPECT_EQ(bss.outputSection->shdr.sh_addralign, 8u);
  });
}

TEST_F(Binding, AlignmentBySymbolKind) {
  AddStub(Asm("al", ".data\n.p2align 2\nx: .long 0\n"));
  Link([](Linker& lk) {
    ObjectFileEntry& o = lk.run.objects[0];
    const struct {
      uint8_t mode;
      uint8_t type;
      uint32_t value, size;
      uint8_t other;
      uint32_t align;
    } cases[] = {
        {0, kSttFunc, 1, 1, 0, 4},     {0, kSttObject, 0, 0, 0, 1},   {0, kSttObject, 1, 8, 0, 1},
        {0, kSttObject, 2, 8, 0, 2},   {0, kSttObject, 0, 2, 0, 2},   {0, kSttObject, 4, 8, 0, 4},
        {0, kSttObject, 0, 8, 0, 8},   {0, kSttObject, 16, 32, 0, 8}, {0, kSttObject, 0, 16, 0, 8},
        {0, kSttObject, 32, 12, 0, 4}, {2, kSttObject, 0, 1, 0x13, 8}, {2, kSttFunc, 0, 1, 0x10, 1},
        {3, kSttObject, 0, 1, 0, 1},
    };
    uint8_t savedMode = o.alignmentMode;
    for (const auto& c : cases) {
      o.alignmentMode = c.mode;
      Elf32Sym s{};
      s.st_info = c.type;
      s.st_value = c.value;
      s.st_size = c.size;
      s.st_other = c.other;
      s.st_shndx = kShnAbs;
      EXPECT_EQ(SymbolAlignment(lk, 0, s), c.align)
          << int(c.mode) << " " << int(c.type) << " " << c.value << " " << c.size;
    }
    o.alignmentMode = savedMode;
    // A section symbol takes its section's alignment; a nameless one past
    // the sections is unknown.
    Elf32Sym section{};
    section.st_info = kSttSection;
    section.st_shndx = static_cast<uint16_t>(o.sectionCount + 1);
    EXPECT_STREQ(InputSymbolName(lk, 0, section), "_Unknown_Symbol_");
  });
}

TEST_F(Binding, CompilerDataGivesAlignmentAndLiveRoots) {
  std::string obj = Asm("cd", ".data\n.globl v, w\nv: .long 0\nw: .long 0\n");
  // Symbols: 0 null, 1 .text, 2 .data, 3 .bss, 4 v, 5 w (GNU as order).
  std::vector<uint8_t> table(8 * 6, 0);
  auto put = [&](int index, uint32_t align, uint8_t flags) {
    table[8 * index + 0] = static_cast<uint8_t>(align >> 24);
    table[8 * index + 1] = static_cast<uint8_t>(align >> 16);
    table[8 * index + 2] = static_cast<uint8_t>(align >> 8);
    table[8 * index + 3] = static_cast<uint8_t>(align);
    table[8 * index + 5] = flags;
  };
  put(4, 16, 0x08);
  put(5, 0, 0);
  AddComment(obj, testing::CommentHeader(10, 0, 0, 0, table));
  AddStub(obj);
  Link([](Linker& lk) {
    LinkSymbol* v = LookupGlobal(lk, "v");
    LinkSymbol* w = LookupGlobal(lk, "w");
    ASSERT_TRUE(v != nullptr && w != nullptr);
    EXPECT_EQ(lk.run.objects[0].alignmentMode, 3);
    EXPECT_EQ(SymbolAlignment(lk, 0, *v->elfSymbol), 16u);
    EXPECT_EQ(SymbolAlignment(lk, 0, *w->elfSymbol), 1u);
    ASSERT_NE(lk.run.forceActiveSymbols, nullptr);
    EXPECT_EQ(lk.run.forceActiveSymbols->symbol, v->elfSymbol);
    EXPECT_EQ(lk.run.forceActiveSymbols->next, nullptr);
  });
}

}  // namespace
}  // namespace vx::linker
