// Output sections of the PowerPC EABI: codes of names, the attributes of
// codes, the standard list with its companions and numbers, the small-data
// pairs, the run-time inputs of the constructor and destructor tables and
// the section of the entry point.
#include <cstring>
#include <string>
#include <vector>

#include "compiler_data.h"
#include "eabi_sections.h"
#include "fixtures/in_request.h"
#include "link_inputs_fixture.h"
#include "memory.h"
#include "section_list.h"
#include "symbols.h"

namespace vx::linker {
namespace {

using testing::InRequest;

// Names map to a code exactly and by case: ".CTORS" gives 0 where ".ctors" gives 28, and null,
// empty and ordinary names such as ".text" also give 0. The exception is the debug family, matched
// by its beginning: ".debugx" still gives 20, but ".debu" is too short and gives 0. "extab" (6)
// and "extabindex" (7) show that a shared beginning does not merge other names.
TEST(SectionTypes, CodesOfNames) {
  const struct {
    const char* name;
    uint8_t code;
  } cases[] = {
      {nullptr, 0},         {"", 0},           {".text", 0},        {".bss", 0},
      {".data", 0},         {".rodata", 0},    {".symtab", 22},     {".strtab", 23},
      {".shstrtab", 24},    {".debug", 20},    {".debug_info", 20}, {".debugx", 20},
      {".debu", 0},         {".line", 21},     {".comment", 27},    {".BINARY", 30},
      {"sinit", 3},         {"extab", 6},      {"extabindex", 7},   {".sdata", 13},
      {".sbss", 14},        {".sdata2", 15},   {".sbss2", 16},      {".PPC.EMB.sdata0", 17},
      {".PPC.EMB.sbss0", 18}, {".ctors", 28},  {".dtors", 29},      {".CTORS", 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(SectionTypeOfName(c.name), c.code) << (c.name ? c.name : "(null)");
}

// A copy of an output section's fields; the name is held as std::string so that lists compare by
// text and not by pointer.
struct Listed {
  std::string name;
  int number;
  int code;
  int kind;
};

// Walks the command file's section list in link order. The null section and the ".rela" companions
// are not on this list; they are reached through EabiState and relaSection.
std::vector<Listed> List(Linker& lk) {
  std::vector<Listed> out;
  for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next)
    out.push_back({x->name, x->number, x->typeCode, x->kind});
  return out;
}

TEST(DefaultSections, OrderNumbersAndCompanions) {
  InRequest request;
  request.Run([](Linker& lk) {
    // Settings must be in place before CreateLinkerSections, since they decide which companions
    // and extra sections it makes.
    lk.settings = LinkSettings{};
    CreateLinkerSections(lk);
    std::vector<std::string> names;
    for (const Listed& l : List(lk)) names.push_back(l.name);
    EXPECT_EQ(names, (std::vector<std::string>{
                         ".compress.init", ".init", ".compress.text", ".text", ".compress.fini",
                         ".fini", ".rodata", ".ctors", ".dtors", "extab", "extabindex", ".BINARY",
                         ".data", ".sdata", ".sbss", ".sdata2", ".sbss2", ".PPC.EMB.sdata0",
                         ".PPC.EMB.sbss0", ".bss", ".line", ".debug", ".debug_sfnames",
                         ".debug_srcinfo", ".shstrtab", ".strtab", ".symtab", ".comment"}));
    // The null section is 0, each loadable or debug section takes two numbers
    // (itself and its ".rela" companion).
    OutputSection* text = FindOutputSectionByName(lk, ".text");
    // A failed ASSERT returns from the lambda only, which keeps the dereferences below from
    // touching null; the code after Run still executes.
    ASSERT_NE(text, nullptr);
    // Counting from the null section at 0: ".compress.init" takes 1 and 2, ".init" 3 and 4,
    // ".compress.text" 5 and 6, so ".text" gets 7 and its companion 8.
    EXPECT_EQ(text->number, 7);
    ASSERT_NE(text->relaSection, nullptr);
    EXPECT_STREQ(text->relaSection->name, ".rela.text");
    EXPECT_EQ(text->relaSection->number, 8);
    EXPECT_EQ(text->relaSection->owner, text);
    // Cats companions depend on writeCatsSections, which is left at its default here.
    EXPECT_EQ(text->catsSection, nullptr);
    EabiState& e = lk.run.eabi;
    EXPECT_EQ(e.nullSection->number, 0);
    EXPECT_STREQ(e.commentSection->name, ".comment");
    // sectionCount includes the null section, so the last number in use is one less than the
    // count.
    EXPECT_EQ(e.commentSection->number, e.sectionCount - 1);
    // The pointers kept in EabiState must be the very objects on the list, not equal copies,
    // because later steps such as AddCtorsInputs reach the section through them.
    EXPECT_EQ(e.ctorsSection, FindOutputSectionByName(lk, ".ctors"));
    EXPECT_EQ(e.dtorsSection, FindOutputSectionByName(lk, ".dtors"));
    EXPECT_EQ(e.extabindexSection, FindOutputSectionByName(lk, "extabindex"));
    EXPECT_EQ(e.lineSection, FindOutputSectionByName(lk, ".line"));
    EXPECT_EQ(e.symtabSection, FindOutputSectionByName(lk, ".symtab"));
    EXPECT_EQ(e.seginfoSection, nullptr);
    int debug = 0;
    // The three are the names beginning with ".debug"; ".line" is kept apart in lineSection.
    for (DebugSectionNode* d = e.debugSections; d != nullptr; d = d->next) ++debug;
    EXPECT_EQ(debug, 3);
    EXPECT_STREQ(e.debugSections->section->name, ".debug_srcinfo");  // newest first
    // The output's comment header.
    ASSERT_NE(e.outputComment, nullptr);
    // Compared as 11 raw bytes, because the text has no terminator: the byte after it is 10.
    EXPECT_EQ(std::memcmp(e.outputComment, "Varnixcraft", 11), 0);
    EXPECT_EQ(e.outputComment[11], 10);
    EXPECT_EQ(e.outputComment[15], 1);
    EXPECT_EQ(e.outputComment[20], 0x2C);
  });
  EXPECT_TRUE(request.Clean());
}

TEST(DefaultSections, CatsCompanionsAndRomImage) {
  InRequest request;
  request.Run([](Linker& lk) {
    lk.settings = LinkSettings{};
    lk.settings.writeCatsSections = true;
    lk.settings.partialLink = true;
    lk.settings.optimizePartialLink = true;
    lk.settings.romImage = true;
    CreateLinkerSections(lk);
    OutputSection* text = FindOutputSectionByName(lk, ".text");
    ASSERT_NE(text->catsSection, nullptr);
    EXPECT_STREQ(text->catsSection->name, ".kvcats.text");
    // Numbered right after the section's own ".rela" companion, and followed
    // by its own; the traceback section is of the type inputs give theirs.
    ASSERT_NE(text->relaSection, nullptr);
    // The resulting order is ".text", ".rela.text", ".kvcats.text", ".rela.kvcats.text", with
    // consecutive numbers from the second on.
    EXPECT_EQ(text->catsSection->number, text->relaSection->number + 1);
    ASSERT_NE(text->catsSection->relaSection, nullptr);
    EXPECT_STREQ(text->catsSection->relaSection->name, ".rela.kvcats.text");
    EXPECT_EQ(text->catsSection->relaSection->number, text->catsSection->number + 1);
    // The owner is the cats section and not ".text", so each ".rela" companion leads back to the
    // section it directly belongs to.
    EXPECT_EQ(text->catsSection->relaSection->owner, text->catsSection);
    EXPECT_EQ(text->catsSection->shdr.sh_type, kShtTraceback);
    EXPECT_EQ(text->catsSection->relaSection->shdr.sh_type, kShtRela);
    EXPECT_NE(lk.run.eabi.seginfoSection, nullptr);
    // The output's comment header names its producer: an optimized partial
    // link (1 is a program, 2 a plain partial link).
    EXPECT_EQ(lk.run.eabi.outputComment[kCommentProducer], 3);
    // ".debug" is no loadable section: no cats companion.
    EXPECT_EQ(FindOutputSectionByName(lk, ".debug")->catsSection, nullptr);
  });
}

TEST(DefaultSections, AttributesByCode) {
  InRequest request;
  request.Run([](Linker& lk) {
    lk.settings = LinkSettings{};
    CreateLinkerSections(lk);
    // Section flags and segment flags use different bits: for ".text", sh_flags 6 is allocate (2)
    // plus execute (4), while p_flags 5 is read (4) plus execute (1). Sections that are not loaded
    // have p_flags 0. Partners need not agree: ".sdata2" is read-only, but ".sbss2" is writable.
    const struct {
      const char* name;
      uint32_t type, flags, align, entsize, phdrFlags;
      uint8_t predefined;
    } cases[] = {
        {".text", 1, 6, 4, 0, 5, 0},           {".compress.text", 1, 0x40000006, 4, 0, 5, 0},
        {".rodata", 1, 2, 4, 0, 4, 0},         {".ctors", 1, 2, 4, 1, 4, 0},
        {".data", 1, 3, 4, 0, 6, 0},           {".bss", 8, 3, 4, 0, 6, 0},
        {".sdata2", 1, 2, 4, 0, 4, 1},         {".sbss2", 8, 3, 4, 0, 6, 1},
        {".line", 1, 0, 4, 1, 0, 1},           {".strtab", 3, 0, 1, 1, 0, 1},
        {".symtab", 2, 0, 4, 16, 0, 1},        {".comment", 1, 0, 4, 1, 0, 1},
    };
    for (const auto& c : cases) {
      OutputSection* x = FindOutputSectionByName(lk, c.name);
      ASSERT_NE(x, nullptr) << c.name;
      EXPECT_EQ(x->shdr.sh_type, c.type) << c.name;
      EXPECT_EQ(x->shdr.sh_flags, c.flags) << c.name;
      EXPECT_EQ(x->shdr.sh_addralign, c.align) << c.name;
      EXPECT_EQ(x->shdr.sh_entsize, c.entsize) << c.name;
      EXPECT_EQ(x->phdr.p_flags, c.phdrFlags) << c.name;
      EXPECT_EQ(x->predefinedSemantics, c.predefined) << c.name;
    }
  });
}

TEST(DefaultSections, SmallDataPairsAndTableInputs) {
  InRequest request;
  request.Run([](Linker& lk) {
    lk.settings = LinkSettings{};
    CreateLinkerSections(lk);
    const char* pairs[][2] = {{".sdata", ".sbss"}, {".sdata2", ".sbss2"}, {".PPC.EMB.sdata0", ".PPC.EMB.sbss0"}};
    // The partner link must hold in both directions, so either section of a pair leads to the
    // other.
    for (auto& p : pairs) {
      OutputSection* a = FindOutputSectionByName(lk, p[0]);
      OutputSection* b = FindOutputSectionByName(lk, p[1]);
      EXPECT_EQ(a->smallDataPartner, b) << p[0];
      EXPECT_EQ(b->smallDataPartner, a) << p[1];
    }
    // Writes each input group as section@file, in list order, with "*" when no file is named and
    // "!" when the group is marked used.
    auto groups = [](OutputSection* x) {
      std::vector<std::string> out;
      for (InputGroup* g = x->inputs; g != nullptr; g = g->next)
        out.push_back(std::string(g->sectionName) + "@" + (g->fileName ? g->fileName : "*") +
                      (g->used ? "!" : ""));
      return out;
    };
    // The group naming one file stands ahead of the one for all files, and only the former is
    // marked used. Inputs called "sinit" are gathered into the constructor table as well.
    EXPECT_EQ(groups(lk.run.eabi.ctorsSection),
              (std::vector<std::string>{".ctors@__init_cpp_exceptions.o!", ".ctors@*", "sinit@*"}));
    EXPECT_EQ(groups(lk.run.eabi.dtorsSection),
              (std::vector<std::string>{".dtors@__init_cpp_exceptions.o!",
                                        ".dtors@global_destructor_chain.o!", ".dtors@*"}));
    EXPECT_EQ(groups(FindOutputSectionByName(lk, ".compress.text")), (std::vector<std::string>{".text@*"}));
    // The group asks for inputs named ".text", so its name does not tell it from plain code; its
    // flags carry the same 0x40000006 as the section's own header.
    EXPECT_EQ(FindOutputSectionByName(lk, ".compress.text")->inputs->sectionFlags, 0x40000006u);
    EXPECT_EQ(groups(FindOutputSectionByName(lk, ".data")), (std::vector<std::string>{".data@*"}));
  });
}

// AddCtorsInputs and AddDtorsInputs take only the linker and find their section through EabiState.
// The test therefore swaps in its own sections after CreateLinkerSections, which sets those
// pointers itself.
TEST(DefaultSections, TableInputsAroundTheProgramsOwn) {
  InRequest request;
  request.Run([](Linker& lk) {
    lk.settings = LinkSettings{};
    CreateLinkerSections(lk);
    // Leaves fileName and next unset, so it relies on NewRecords returning cleared records: the
    // walk below reads both.
    auto group = [&](const char* section) {
      auto* g = NewRecords<InputGroup>(lk);
      g->groupKind = kGroupInputs;
      g->sectionName = section;
      return g;
    };
    auto names = [](OutputSection* x) {
      std::vector<std::string> out;
      for (InputGroup* g = x->inputs; g != nullptr; g = g->next)
        out.push_back(std::string(g->sectionName) + "@" + (g->fileName ? g->fileName : "*"));
      return out;
    };
    OutputSection* ctors = NewOutputSection(lk, "CT", 0, kOutLoadable);
    ctors->inputs = group(".ctors");
    lk.run.eabi.ctorsSection = ctors;
    AddCtorsInputs(lk);
    // The existing ".ctors" group is kept and not doubled; the additions go on either side of it.
    EXPECT_EQ(names(ctors), (std::vector<std::string>{".ctors@__init_cpp_exceptions.o", ".ctors@*", "sinit@*"}));
    OutputSection* dtors = NewOutputSection(lk, "DT", 0, kOutLoadable);
    dtors->inputs = group("other");
    dtors->inputs->next = group(".dtors");
    lk.run.eabi.dtorsSection = dtors;
    AddDtorsInputs(lk);
    // The exceptions file goes directly before the ".dtors" group, not at the head of the list, so
    // "other" stays first. The destructor chain file comes after the group here, whereas in the
    // default list it comes before.
    EXPECT_EQ(names(dtors), (std::vector<std::string>{"other@*", ".dtors@__init_cpp_exceptions.o", ".dtors@*",
                                                      ".dtors@global_destructor_chain.o"}));
  });
}

TEST(DefaultSections, SmallDataOrderUnderACommandFile) {
  InRequest request;
  auto code = request.Run([](Linker& lk) {
    lk.settings = LinkSettings{};
    CreateLinkerSections(lk);
    // Put ".bss" between ".sdata" and ".sbss".
    LcfRoot& root = CommandFileRoot(lk);
    OutputSection* sdata = FindOutputSectionByName(lk, ".sdata");
    OutputSection* bss = FindOutputSectionByName(lk, ".bss");
    // Unlinks ".bss" before it is put back. Changing bss->next first would lose the sections after
    // it and close the list into a loop. This works because ".bss" is not the head of the list.
    for (OutputSection* x = root.sections; x != nullptr; x = x->next)
      if (x->next == bss) x->next = bss->next;
    // Must come before the next line; the other way round, ".bss" would point to itself.
    bss->next = sdata->next;
    sdata->next = bss;
    // This pair is still adjacent and must pass silently, which the single expected message
    // confirms. It is checked first because the broken pair ends the request.
    CheckSmallDataOrder(lk, ".sdata2", ".sbss2");
    CheckSmallDataOrder(lk, ".sdata", ".sbss");
  });
  EXPECT_EQ(code, kAbortDescribed);
  EXPECT_EQ(request.Messages(),
            (std::vector<std::string>{"Related small data sections must be contiguous and in the "
                                      "proper order in the\rlinker command file.  Should have "
                                      "'.sdata' and then '.sbss'."}));
}

class EntrySection : public testing::LinkInputs {};

// Each row links one small program and asks which output section holds its entry point. The last
// row defines main but no __start, and expects ".init" although its code is in ".text".
TEST_F(EntrySection, TheSectionOfTheEntryPoint) {
  const struct {
    const char* source;
    const char* section;
  } cases[] = {
      {".section .init,\"ax\"\n.globl __start\n__start: blr\n", ".init"},
      {".text\n.globl __start\n__start: blr\n", ".text"},
      // Code of a name no section lists goes with the first code section
      // that takes other names by their kind: ".init" has a fixed meaning.
      {".section .zz,\"ax\"\n.globl __start\n__start: blr\n", ".text"},
      {".text\n.globl main\nmain: blr\n", ".init"},
  };
  for (const auto& c : cases) {
    // The host outlives a row, so the previous row's file, with its own __start, has to be
    // removed.
    host_.project().files.clear();
    // The pointer difference is the row's index, giving "entry0" to "entry3"; it needs c to be a
    // reference into the array, not a copy.
    AddStub(Asm("entry" + std::to_string(&c - cases), c.source));
    // Static so that the lambda, which captures nothing, can write to it. It then keeps its value
    // between rows and must be cleared: the second and third rows both expect ".text", so a
    // leftover answer could pass for a new one.
    static std::string found;
    found.clear();
    Link([](Linker& lk) {
      OutputSection* x = FindEntrySection(lk);
      found = x != nullptr ? x->name : "(none)";
    });
    EXPECT_EQ(found, c.section) << c.source;
  }
}

}  // namespace
}  // namespace vx::linker
