// Input section assignment: codes from names and flags, the scores of
// output sections, the merging checks, and where real objects' sections go.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "compiler_data.h"
#include "eabi_sections.h"
#include "fixtures/in_request.h"
#include "link_inputs_fixture.h"
#include "memory.h"
#include "section_assignment.h"
#include "section_list.h"

namespace vx::linker {
namespace {

using testing::InRequest;
using testing::LinkInputs;

// A pattern matches the tail of a path only where a component starts: "rt0.o" fails against
// "C:\proj\crt0.o" because it would begin inside "crt0.o". Both slash kinds separate components, a
// leading separator in the pattern is allowed, and a bare drive prefix ("C:crt0.o") does not stop
// a match with a name that has none.
TEST(Assignment, FileNamesMatchAtPathComponents) {
  const struct {
    const char* pattern;
    const char* name;
    bool match;
  } cases[] = {
      {"crt0.o", "C:\\proj\\crt0.o", true}, {"\\crt0.o", "C:\\proj\\crt0.o", true},
      {"rt0.o", "C:\\proj\\crt0.o", false}, {"crt0.o", "crt0.o", true},
      {"crt0.o", "crt1.o", false},          {"C:crt0.o", "crt0.o", true},
      {"crt0.o", "/tmp/x/crt0.o", true},    {"main.o", "domain.o", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileNameMatches(c.pattern, c.name), c.match) << c.pattern << " " << c.name;
}

// Two negative results keep bad input apart: 0 gives -1 (no alignment stated), while a value that
// is no power of two, such as 12 = 8 + 4, gives -2. The row 0x80000000 gives 31, so the value has
// to be handled as unsigned up to its top bit.
TEST(Assignment, Log2OfAlignment) {
  const struct {
    uint32_t a;
    int log;
  } cases[] = {{0, -1}, {1, 0}, {2, 1}, {3, -2}, {8, 3}, {0x40000000, 30}, {0x80000000, 31}, {12, -2}};
  for (const auto& c : cases) EXPECT_EQ(Log2OfAlignment(c.a), c.log) << c.a;
}

TEST(Assignment, ReadOnlyDataPrefersCodeThenMixedThenData) {
  OutputSection code{}, mixed{}, data{}, zcode{};
  // The low bits are ELF's: 1 writable, 2 allocated, 4 executable. So 6 is code, 7 is code that is
  // also writable, and 3 is data. The rows use input flags 2 for read-only data, allocated and
  // nothing more.
  code.shdr.sh_flags = 6;
  mixed.shdr.sh_flags = 7;
  data.shdr.sh_flags = 3;
  zcode.shdr.sh_flags = 0x40000006;
  const struct {
    uint32_t candidate;
    const OutputSection* best;
    uint32_t input;
    bool prefer;
  } cases[] = {
      {3, nullptr, 2, true}, {6, &data, 2, true},   {6, &mixed, 2, true},  {7, &data, 2, true},
      {3, &code, 2, false},  {3, &mixed, 2, false}, {0x40000006, &data, 2, false},
      {6, &code, 2, false},  {6, &data, 3, false},  {7, &zcode, 2, false},
  };
  // The rows pin the edges as well as the order. Anything beats no candidate, and an equal kind (6
  // against code) loses, so the earlier section stays. A writable input (3) gets no preference,
  // and a section with the 0x40000000 bit neither displaces data nor gives way to mixed.
  for (const auto& c : cases)
    EXPECT_EQ(PreferForReadOnly(c.candidate, c.best, c.input), c.prefer)
        << c.candidate << " " << (c.best ? c.best->shdr.sh_flags : 0) << " " << c.input;
}

// Output sections and objects made by hand inside a request.
struct Bench {
  Linker& lk;
  // Starts each request from default settings and the linker's own sections. MergingChecks and the
  // small data test look up .text, .data, .bss and .sdata straight after this without making them,
  // so CreateLinkerSections has to come first.
  explicit Bench(Linker& l) : lk(l) {
    lk.settings = LinkSettings{};
    CreateLinkerSections(lk);
    lk.run.objects = NewRecords<ObjectFileEntry>(lk, 1);
    lk.run.objectCapacity = lk.run.objectCount = 1;
    auto* f = NewRecords<InputFile>(lk);
    // Both names end in the component "main.o", so a group's file pattern "main.o" matches either
    // the short name or the full path.
    f->name = ArenaString(lk, "main.o");
    f->displayName = ArenaString(lk, "C:\\obj\\main.o");
    lk.run.objects[0].inputFile = f;
    lk.run.objects[0].sectionCount = 1;
    lk.run.objects[0].sections = NewRecords<InputSection>(lk, 2);
  }
  // The new section is tied to object 0 by its index alone and is not entered in that object's
  // section array, so a test has to hand it to the function it checks. The name pointer is stored
  // as it is, so the string must outlive the request. The size is left for the caller to set.
  InputSection& Section(const char* name, uint32_t type, uint32_t flags, uint32_t align = 4) {
    auto* s = NewRecords<InputSection>(lk);
    s->name = name;
    s->header = NewRecords<Elf32Shdr>(lk);
    s->header->sh_type = type;
    s->header->sh_flags = flags;
    s->header->sh_addralign = align;
    s->objectIndex = 0;
    return *s;
  }
  OutputSection& Output(const char* name, uint32_t flags) {
    OutputSection* x = NewOutputSection(lk, name, 0, kOutLoadable);
    // The flags are set after creation because scoring by kind reads them; two sections made with
    // the same call differ only in name and in this value.
    x->shdr.sh_flags = flags;
    return *x;
  }
  // Appends a group to the section's input list and returns it, so that a test can add more, such
  // as a member name. A null section or file name leaves that part open: null for the file takes
  // every file, null for the section takes every section of the file.
  InputGroup& Group(OutputSection& x, const char* section, const char* file, uint32_t flags = 0) {
    auto* g = NewRecords<InputGroup>(lk);
    g->groupKind = kGroupInputs;
    g->sectionName = section;
    g->fileName = file;
    g->sectionFlags = flags;
    // Walking the address of the link rather than the node makes an empty list the same case as a
    // full one, and keeps groups in call order. The walk stops at a null link, so it relies on
    // NewRecords handing out cleared records.
    InputGroup** at = &x.inputs;
    while (*at != nullptr) at = &(*at)->next;
    *at = g;
    return *g;
  }
};

// The scores asserted here rank how closely a group names the input: 22 for archive and member, 18
// for a member given as the file name, 14 for section and file, 12 for the file alone, 10 for the
// section alone, and 1 for a match by kind only. A change to one weight must keep this order.
TEST(Assignment, ScoresOfInputGroups) {
  InRequest request;
  request.Run([](Linker& lk) {
    Bench b(lk);
    const char* file = "C:\\obj\\main.o";
    // A file-specific group beats one for every file (14 against 8).
    OutputSection& any = b.Output("A", 6);
    b.Group(any, ".text", nullptr);
    OutputSection& mine = b.Output("B", 6);
    InputGroup& g = b.Group(mine, ".text", "main.o");
    // One state goes through both calls and carries the best score so far, its output section and
    // its group. The second call therefore replaces "A" only because 14 is above the 10 already
    // held.
    ScoreState st;
    ScoreOutputSection(lk, ".text", file, nullptr, any, st, 6, 0);
    EXPECT_EQ(st.score, 10);  // named, and the flags are the section's
    ScoreOutputSection(lk, ".text", file, nullptr, mine, st, 6, 0);
    EXPECT_EQ(st.score, 14);
    EXPECT_EQ(st.best, &mine);
    // The winning group is recorded along with the section, so the input can go to the exact place
    // in the section that named it.
    EXPECT_EQ(st.entry, &g);

    // Type-only matches of read-only data: code over mixed over data.
    const struct {
      const char* name;
      uint32_t flags;
    } outputs[] = {{"C", 6}, {"M", 7}, {"D", 3}};
    // A fresh state is needed, since the 14 left in the first one would hide a score of 1. No
    // group names "ro", so only the flags count. Code is offered first, and the mixed and data
    // sections after it, with the same kind of match, must not displace it.
    ScoreState t;
    for (const auto& o : outputs) ScoreOutputSection(lk, "ro", file, nullptr, b.Output(o.name, o.flags), t, 2, 0);
    ASSERT_NE(t.best, nullptr);
    EXPECT_STREQ(t.best->name, "C");
    EXPECT_EQ(t.score, 1);

    // Member entries of an archive.
    OutputSection& lib = b.Output("L", 6);
    b.Group(lib, ".text", "libc.a").memberName = "printf.o";
    ScoreState m;
    ScoreOutputSection(lk, ".text", "C:\\lib\\libc.a", "printf.o", lib, m, 6, 0);
    EXPECT_EQ(m.score, 22);
    OutputSection& byMember = b.Output("P", 6);
    // The member is named in the file position, with no archive. The input's path ends in
    // "libc.a", so the match has to come from the member name "printf.o".
    b.Group(byMember, ".text", "printf.o");
    ScoreState p;
    ScoreOutputSection(lk, ".text", "C:\\lib\\libc.a", "printf.o", byMember, p, 6, 0);
    EXPECT_EQ(p.score, 18);
    OutputSection& whole = b.Output("W", 6);
    b.Group(whole, nullptr, "libc.a");
    ScoreState w;
    ScoreOutputSection(lk, ".text", "C:\\lib\\libc.a", "printf.o", whole, w, 6, 0);
    EXPECT_EQ(w.score, 12);
  });
  EXPECT_TRUE(request.Clean());
}

TEST(Assignment, MergingChecks) {
  const struct {
    // This text also drives the setup: a row whose text contains "alignment" gets an input aligned
    // to 1, and one containing "empty" gets size 0. Rewording a row can change what it tests.
    const char* what;
    const char* output;
    uint8_t outCode;
    const char* input;
    // ELF section type and flags: type 1 has contents in the file, and type 8 is zero-fill that
    // takes no file space.
    uint32_t inType, inFlags;
    uint8_t inCode;
    std::vector<std::string> messages;
    // True when the merge ends the request with an abort code; false when it runs to the end, with
    // or without a warning.
    bool fails;
  } cases[] = {
      {"code into zero-fill", ".bss", 12, ".text", 1, 6, 2,
       {"Can not mix BSS section '.bss' with non-BSS section '.text' in linker command file."}, true},
      {"zero-fill into code", ".text", 2, ".bss", 8, 3, 12,
       {"Can not mix BSS section '.bss' with non-BSS section '.text' in linker command file."}, true},
      {"compressed into code", ".text", 2, ".z", 1, 0x40000006, 9,
       {"Can not mix compressed and uncompressed sections in linker command file ('.z' and "
        "'.text')."},
       false},
      {"small data into data", ".data", 10, ".sdata", 1, 3, 13,
       {"Can not mix dissimiliar sections in linker command file \rif one has predefined semantics "
        "('.data' and '.sdata')."},
       true},
      {"data into code makes it mixed", ".text", 2, ".d", 1, 3, 10,
       {"Output section '.text' takes code and data: section '.d' of 'main.o' makes it writable and "
        "executable.\rName the sections a file's entry takes ('FILE(.text)') or give the output "
        "section its kind ('(TEXT)')."},
       false},
      {"alignment 1 becomes 4", ".data", 10, ".d", 1, 3, 10,
       {"Section '.d' in 'main.o' has an invalid alignment (1).\rAn alignment of 4 will be used."},
       false},
      {"alignment 1 of an empty section becomes 4 quietly", ".data", 10, ".d", 1, 3, 10, {}, false},
      {"alignment 1 of a section not loaded becomes 4 quietly", ".data", 10, ".d", 1, 0, 10, {}, false},
  };
  for (const auto& c : cases) {
    InRequest request;
    // These outlive the request so that results can be read after it. They also keep the previous
    // row's values when a merge aborts before the assignments, so they are checked below only for
    // rows that are not expected to fail.
    static uint32_t flagsAfter, alignAfter;
    static uint8_t codeAfter;
    auto code = request.Run([&c](Linker& lk) {
      Bench b(lk);
      OutputSection* x = FindOutputSectionByName(lk, c.output);
      InputSection& s = b.Section(c.input, c.inType, c.inFlags, std::strstr(c.what, "alignment") ? 1 : 4);
      // Size decides whether a repaired alignment is reported: with 4 bytes of loaded data the
      // warning appears, with 0 bytes it does not. The row with flags 0 has 4 bytes and is quiet
      // because it is not allocated.
      s.header->sh_size = std::strstr(c.what, "empty") ? 0 : 4;
      s.typeCode = c.inCode;
      MergeSectionAttributes(lk, *x, s);
      flagsAfter = x->shdr.sh_flags;
      codeAfter = x->typeCode;
      alignAfter = s.header->sh_addralign;
    });
    EXPECT_EQ(request.Messages(), c.messages) << c.what;
    EXPECT_EQ(code.has_value(), c.fails) << c.what;
    // Zero fill and contents that cannot mix name the input's file (in a
    // link of a library, a member nothing else names).
    if (!c.messages.empty() && c.messages[0].starts_with("Can not mix BSS")) {
      // Both zero-fill rows give the same main message, whichever side is the input. The second
      // text tells them apart: it starts with '.text' in the first row and '.bss' in the second.
      const auto said = request.Events(vx::host::EventKind::Message);
      ASSERT_FALSE(said.empty());
      EXPECT_TRUE(said[0].text2.starts_with("'" + std::string(c.input) + "' comes from '"))
          << said[0].text2;
    }
    // The output's flags are the union of both sides: code 6 combined with data 3 gives 7,
    // writable, allocated and executable. The type code has to follow, or later choices would
    // still treat the section as plain code.
    if (std::string(c.what) == "data into code makes it mixed") {
      EXPECT_EQ(codeAfter, kCodeMixed);
      EXPECT_EQ(flagsAfter, 7u);
    }
    // The repair is written back into the input's own header, so whatever reads the alignment
    // later sees 4 and not 1. This holds for the quiet rows too.
    if (std::strstr(c.what, "alignment")) {
      EXPECT_EQ(alignAfter, 4u);
    }
  }
}

TEST(Assignment, SmallDataNeedsItsOwnOutputSection) {
  InRequest request;
  auto code = request.Run([](Linker& lk) {
    Bench b(lk);
    OutputSection* sdata = FindOutputSectionByName(lk, ".sdata");
    // Unlinks .sdata from the singly linked list by pointing its predecessor past it. The head is
    // not compared, so this works only while .sdata is not first, and the lookup above must have
    // found it, since its next link is read.
    for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next)
      if (x->next == sdata) x->next = sdata->next;
    InputSection& s = b.Section(".sdata", 1, 3);
    AssignInputSection(lk, 0, s);
  });
  // Ordinary data would fall back to another section of its kind. Small data must not: with .sdata
  // gone the link stops, although a writable section such as .data could hold the bytes.
  EXPECT_EQ(code, kAbortDescribed);
  EXPECT_EQ(request.Messages(),
            (std::vector<std::string>{"Small data sections must have their own output sections "
                                      "specified in the linker command file.\rNo linker command "
                                      "file output section '.sdata'."}));
}

// Adds nothing to the fixture; it gives the tests below their suite name.
class Placement : public testing::WholeLinks {};

// Each section holds one word, so none is empty, and the flags give its kind. The names cover
// three cases: known names, an unknown name placed by kind (.zconst, into .rodata), and .abs.1000,
// whose name carries an address. The .ident line makes the assembler emit a .comment section that
// is not a compiler's.
TEST_F(Placement, SectionsOfARealObjectGoWhereTheirCodesSay) {
  AddStub(Asm("kinds", R"(
        .text
        .p2align 2
        blr
        .data
        .p2align 2
        .long 1
        .section .rodata,"a"
        .p2align 2
        .long 2
        .section .sdata,"aw"
        .p2align 2
        .long 3
        .section .sdata2,"a"
        .p2align 2
        .long 4
        .section .mixed,"awx"
        .p2align 2
        .long 5
        .section .zconst,"a"
        .p2align 2
        .long 6
        .section .abs.1000,"aw"
        .p2align 2
        .long 7
        .section .debug_info,"",@progbits
        .p2align 2
        .long 8
        .section .note.x,"",@progbits
        .long 9
        .ident "not the compiler"
)"));
  // Static, so that the lambda can fill it without a capture, and it still holds the lines after
  // the link is over.
  static std::vector<std::string> placed;
  placed.clear();
  Link([](Linker& lk) {
    ObjectFileEntry& o = lk.run.objects[0];
    // Index 0 of an ELF section table is the reserved null entry, so the walk starts at 1.
    for (uint32_t i = 1; i < o.sectionCount; ++i) {
      InputSection& s = o.sections[i];
      if (s.name == nullptr) continue;
      std::string line = std::string(s.name) + " " + std::to_string(s.typeCode) + " " +
                         (s.outputSection ? s.outputSection->name : "-");
      // The origin is printed in decimal and only for a section tied to a region. In the expected
      // list that is .abs.1000 alone: its digits are read as hexadecimal, and 0x1000 is 4096.
      if (s.outputSection != nullptr && s.outputSection->region != nullptr)
        line += " @" + std::to_string(s.outputSection->region->origin);
      placed.push_back(line);
    }
  });
  // The whole list is compared in section table order, so an extra, lost or moved section fails
  // the test. A "-" marks an input with no output section.
  EXPECT_EQ(placed, (std::vector<std::string>{
                        ".text 2 .text", ".data 10 .data", ".bss 12 .bss", ".rodata 8 .rodata",
                        ".sdata 13 .sdata", ".sdata2 15 .sdata2", ".mixed 11 .mixed",
                        ".zconst 8 .rodata", ".abs.1000 10 .abs.1000 @4096",
                        ".debug_info 20 .debug_info", ".note.x 0 -", ".comment 27 -",
                        ".debug_line 20 .debug_line", ".symtab 22 .symtab", ".strtab 23 .strtab",
                        ".shstrtab 0 -"}));
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "No linker command file input for section '.zconst' of type 'CONST' in "
                         "file 'kinds.o'.\r'.zconst' will be input for output section '.rodata'.",
                         "Section '.note.x' is unknown. Section ignored."}));
  EXPECT_TRUE(Clean());
}

// Where GCC's and clang's sections go. A section the compilers name
// "OUT.anything" goes into OUT when no line of the command file names it
// (where the inputs named OUT go, or else into the output section OUT),
// without a word, as GNU ld's default rules put it; small data so named is
// small data. The start-up code, constructor and exception tables never
// take an input of another name by its kind. Sections that only mark their
// object are passed over without a word; other unknown ones still get one.
// Constructors and destructors of a priority (".init_array.00101") go where
// their table's plain entries go, sorted by priority ahead of them, as GNU
// ld's default script sorts them: the start-up code runs them first.
TEST_F(Placement, CompilerSectionsGoWhereTheirNamesSay) {
  const struct {
    const char* what;
    const char* sections;     // assembly after a ".text" with __start
    const char* commandFile;  // SECTIONS and MEMORY, or null for none
    std::vector<std::string> placed;  // "input output" for the sections named
    // An exact count, so a placement by name must stay silent while one by kind adds a warning. In
    // the start-up table row the 4 matches the inputs its command file does not mention: mytab,
    // .got2, .fini_array and .preinit_array.
    size_t warnings;
    // An output section's words in the linked program, as objdump shows them.
    std::vector<std::pair<const char*, std::vector<uint32_t>>> words = {};
  } cases[] = {
      {"code of its own section joins .text, not .init",
       " .section .text.main,\"ax\"\n blr\n .section .text.startup.f,\"ax\"\n blr\n", nullptr,
       {".text.main .text", ".text.startup.f .text"}, 0},
      {"code of another name takes the code section by its kind, never .init",
       " .section .hot,\"ax\"\n blr\n", nullptr, {".hot .text"}, 1},
      {"read-only data, literals and tables",
       " .section .rodata.str1.4,\"aMS\",@progbits,1\n .string \"x\"\n"
       " .section .rodata._ZTV1A,\"aG\",@progbits,_ZTV1A,comdat\n .long 0\n",
       nullptr, {".rodata.str1.4 .rodata", ".rodata._ZTV1A .rodata"}, 0},
      {"data and zero-fill",
       " .section .data.rel.ro.local,\"aw\"\n .long 1\n"
       " .section .bss.zero,\"aw\",@nobits\n .space 4\n",
       nullptr, {".data.rel.ro.local .data", ".bss.zero .bss"}, 0},
      {"small data of every kind is small data",
       " .section .sdata.a,\"aw\"\n .long 1\n .section .sbss.b,\"aw\",@nobits\n .space 4\n"
       " .section .sdata2.c,\"a\"\n .long 2\n .section .sbss2.d,\"aw\",@nobits\n .space 4\n",
       nullptr, {".sdata.a 13 .sdata", ".sbss.b 14 .sbss", ".sdata2.c 15 .sdata2", ".sbss2.d 16 .sbss2"},
       0},
      {"a template's zero static member in a GROUP that names no input",
       " .section .sbss._ZN3BoxIiE4madeE,\"awG\",@nobits,_ZN3BoxIiE4madeE,comdat\n .space 4\n",
       "MEMORY { code : origin = 0x01800000, length = 0x100000\n"
       "         ram : origin = 0x01900000, length = 0x100000 }\n"
       "SECTIONS { .text : {} > code\n"
       "  GROUP : { .data : {} .sdata : {} .sbss : {} .bss : {} } > ram }\n",
       {".sbss._ZN3BoxIiE4madeE .sbss"}, 0},
      {"where the inputs named OUT go",
       " .section .text.f,\"ax\"\n blr\n", "SECTIONS { code : { *(.text) } .data : {} .bss : {} }\n",
       {".text.f code"}, 0},
      {"the output section OUT when no line names the inputs OUT",
       " .section .rodata.t,\"a\"\n .long 1\n",
       "SECTIONS { .text : {} .rodata : { *(.rodata.str1.4) } .data : {} .bss : {} }\n",
       {".rodata.t .rodata"}, 0},
      {"a line that names the input itself comes first",
       " .section .text.f,\"ax\"\n blr\n", "SECTIONS { .text : {} hot : { *(.text.f) } .data : {} .bss : {} }\n",
       {".text.f hot"}, 0},
      {"no constructor or destructor table takes writable or read-only data",
       " .section .ctors,\"aw\"\n .long 0\n .section .rodata,\"a\"\n .long 1\n"
       " .data\n .long 2\n .section .got2,\"aw\"\n .long 3\n"
       " .section .eh_frame,\"a\"\n .long 4\n",
       "SECTIONS { .text : {} .ctors : {} .dtors : {} .rodata : {} .data : {} .bss : {} }\n",
       {".ctors .ctors", ".got2 .data", ".eh_frame .rodata"}, 2},
      {"no start-up table takes data, nor goes into a section of another name",
       " .section mytab,\"aw\"\n .long 40\n .section .got2,\"aw\"\n .long 3\n"
       " .section .init_array,\"aw\"\n .long 0\n .section .fini_array,\"aw\"\n .long 1\n"
       " .section .preinit_array,\"aw\"\n .long 2\n",
       "SECTIONS { .text : {} .init_array : {} .data : {} .bss : {} }\n",
       {"mytab .data", ".got2 .data", ".init_array .init_array", ".fini_array .fini_array",
        ".preinit_array .preinit_array"},
       4, {{".init_array", {0}}, {".fini_array", {1}}, {".preinit_array", {2}}}},
      {"marks of the object pass quietly, another unknown section does not",
       " .section .note.GNU-stack,\"\",@progbits\n .section .llvm_addrsig,\"\",@progbits\n"
       " .gnu_attribute 4,1\n .section .note.x,\"\",@progbits\n .long 9\n",
       nullptr, {".note.GNU-stack -", ".llvm_addrsig -", ".gnu.attributes -", ".note.x -"}, 1},
      {"constructors of a priority go ahead of their table's plain ones, lowest first",
       " .section .init_array.00300,\"aw\"\n .long 0x300\n .section .init_array,\"aw\"\n .long 0\n"
       " .section .init_array.00101,\"aw\"\n .long 0x101\n"
       " .section .init_array.65000,\"aw\"\n .long 0x65000\n",
       nullptr,
       {".init_array.00300 .init_array", ".init_array .init_array", ".init_array.00101 .init_array"},
       0, {{".init_array", {0x101, 0x300, 0x65000, 0}}}},
      {"and so do destructors, into the sections a command file names for the tables",
       " .section .init_array.65000,\"aw\"\n .long 0x65000\n .section .init_array,\"aw\"\n .long 0\n"
       " .section .init_array.00101,\"aw\"\n .long 0x101\n"
       " .section .fini_array.00200,\"aw\"\n .long 0x200\n .section .fini_array,\"aw\"\n .long 1\n"
       " .section .fini_array.00100,\"aw\"\n .long 0x100\n .data\n .long 2\n",
       "SECTIONS { .text : {} .init_array : { *(.init_array) } .fini_array : {} .data : {}"
       " .bss : {} }\n",
       {".init_array.65000 .init_array", ".fini_array.00100 .fini_array"}, 0,
       {{".init_array", {0x101, 0x65000, 0}}, {".fini_array", {0x100, 0x200, 1}}, {".data", {2}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The fixture is shared by all rows. Without this the object of an earlier row would stay in
    // the project, and objects[0] below would be that one.
    host_.project().files.clear();
    // Reset in each row, because a row with a command file turns it on and the next may have none.
    panels_.linker.useCommandFile = 0;
    // The row's sections follow a .text that defines __start, so each object has code and a global
    // start symbol whatever the row adds.
    AddStub(Asm("compiled", std::string(" .text\n .globl __start\n__start: blr\n") + c.sections));
    if (c.commandFile != nullptr) {
      scratch_.Write("app.lcf", c.commandFile);
      host_.AddFile({.path = scratch_ / "app.lcf", .kind = "lcf", .fileType = 0x54455854});
      panels_.linker.useCommandFile = 1;
    }
    static std::vector<std::string> placed;
    // The static list survives from row to row; uncleared, a line from an earlier row could
    // satisfy this one.
    placed.clear();
    Link([](Linker& lk) {
      ObjectFileEntry& o = lk.run.objects[0];
      for (uint32_t i = 1; i < o.sectionCount; ++i) {
        InputSection& s = o.sections[i];
        if (s.name == nullptr) continue;
        placed.push_back(std::string(s.name) + " " + std::to_string(s.typeCode) + " " +
                         (s.outputSection ? s.outputSection->name : "-"));
      }
    });
    for (const std::string& want : c.placed) {
      // "input output", or "input code output" when the row gives the code.
      const bool withCode = std::count(want.begin(), want.end(), ' ') == 2;
      // Rows list only the sections they care about, so each is searched for anywhere in the list.
      // Sections the assembler adds by itself do not matter.
      bool found = false;
      for (const std::string& line : placed) {
        std::string got = line;
        // Drops the middle word by joining the text before the first space to the text from the
        // last one: ".sdata.a 13 .sdata" becomes ".sdata.a .sdata". This relies on section names
        // without spaces.
        if (!withCode) got = line.substr(0, line.find(' ')) + line.substr(line.rfind(' '));
        found = found || got == want;
      }
      EXPECT_TRUE(found) << want << " in " << ::testing::PrintToString(placed);
    }
    // Counted before LinkAll below, so that only the messages of the link that placed the sections
    // are compared.
    EXPECT_EQ(Lines().size(), c.warnings) << ::testing::PrintToString(Lines());
    if (c.words.empty()) continue;
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    // Word order shows the sorting, since the values repeat the digits of the priorities. Inputs
    // in the order 300, plain, 101, 65000 must come out as 0x101, 0x300, 0x65000, 0, with the
    // plain entry last.
    for (const auto& [section, words] : c.words) EXPECT_EQ(SectionWords(section), words) << section;
  }
}

// A link shows at most 2000 warnings; those past the limit are counted and
// the link ends by saying how many were not shown.
TEST_F(Placement, WarningsPastTheLimitAreCountedAtTheEnd) {
  std::string source = " .text\n .p2align 2\n blr\n";
  // Each name is different and unknown, so each section costs one warning. That makes 2003, three
  // past the limit.
  for (int i = 0; i < 2003; ++i) source += " .section .note." + std::to_string(i) + ",\"\",@progbits\n";
  AddStub(Asm("notes", source));
  Link();
  const std::vector<std::string> lines = Lines();
  // 2000 warnings plus the closing line. This has to stop the test on failure, because the next
  // check indexes the list.
  ASSERT_EQ(lines.size(), 2001u);
  // Numbering starts at 0, so the 2000th and last warning shown is for .note.1999.
  EXPECT_EQ(lines[1999], "Section '.note.1999' is unknown. Section ignored.");
  EXPECT_EQ(lines.back(), "Warnings past the limit of 2000 not shown: 3.");
}

TEST_F(Placement, CommentHeadersAreCheckedAgainstTheProject) {
  // Floating point is off in the project (model 0).
  const struct {
    const char* name;
    std::vector<uint8_t> header;
  } objects[] = {
      {"old", testing::CommentHeader(2, 0, 1)},        // too old for any check
      {"fp", testing::CommentHeader(3, 0, 1)},         // model 1 in a link without floating point
      {"opt", testing::CommentHeader(8, 3, 0, 0)},     // an optimized partial link
      {"c4", testing::CommentHeader(8, 1, 0, 4)},
      {"c1", testing::CommentHeader(8, 1, 0, 1)},
  };
  // The objects join the project in table order, which is what ties objects[0], [1] and [2] below
  // to "old", "fp" and "opt". Each header is added to the file before the project takes it in.
  for (const auto& o : objects) {
    std::string path = Asm(o.name, ".data\n.p2align 2\n.long 0\n");
    AddComment(path, o.header);
    AddStub(path);
  }
  static int worst;
  Link([](Linker& lk) {
    EXPECT_EQ(lk.run.objects[0].alignmentMode, 0);
    // The old header still counts as compiler data, even though it is too old to be checked; its
    // alignment mode stays 0.
    EXPECT_EQ(lk.run.objects[0].hasCompilerData, 1);
    EXPECT_EQ(lk.run.objects[1].alignmentMode, 2);
    EXPECT_EQ(lk.run.objects[2].alignmentMode, 3);
    CheckEabiCompliance(lk);
    // Byte 21 of the output's header keeps the highest value met: c4 brings 4, and c1 after it
    // brings 1 without lowering it.
    worst = lk.run.eabi.outputComment[21];
  });
  EXPECT_EQ(worst, 4);
  // The order is part of the check. After the mismatch with old.o, c4.o becomes the file that
  // later ones are compared with, so c1.o is reported against c4.o and not against old.o. The
  // objects fp.o and opt.o draw no compatibility message.
  EXPECT_EQ(Lines(),
            (std::vector<std::string>{
                "Floating point settings of project file 'fp.o' does not match project settings.",
                "Optimized Partial Link 'opt.o' shouldn't be used as linker input.\rUse an "
                "unoptimized version instead.",
                "'old.o' is not compatible with 'c4.o'.\rFirst file is PPC EABI compliant\rand "
                "second file is Non-PPC EABI compliant (#pragma unsafe_global_reg_vars).",
                "'c4.o' is not compatible with 'c1.o'.\rFirst file is Non-PPC EABI compliant "
                "(#pragma unsafe_global_reg_vars)\rand second file is Non-PPC EABI compliant "
                "(#pragma incompatible_return_small_structs)."}));
}

}  // namespace
}  // namespace vx::linker
