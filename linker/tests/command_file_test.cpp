// The linker command file: what each snippet builds (regions, output
// sections, groups, placeholders, inputs, definitions, file and symbol
// lists), each fault with its message and line, the arithmetic of the
// expression language, and how a project's command file is found.
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "command_file.h"
#include "command_file_evaluation.h"
#include "eabi_sections.h"
#include "fixtures/in_request.h"
#include "generated_symbols.h"
#include "linker_fixture.h"
#include "section_list.h"
#include "symbols.h"

namespace vx::linker {
namespace {

using testing::InRequest;

// Gives lowercase digits with no "0x" prefix and no padding, so 0x80000000 becomes "80000000" and
// zero becomes "0". A 32-bit value needs at most eight digits and the terminator, which fits the
// buffer.
std::string Hex(uint32_t v) {
  char b[16];
  std::snprintf(b, sizeof b, "%x", v);
  return b;
}

// A region as the descriptions show it: "*" is the default region, "abs:"
// a private region of a ".abs." section.
std::string RegionText(const LcfRoot& root, const MemoryRegion* r) {
  // A record without a region gives an empty text here, although Describe leaves the "r=" tag out
  // altogether in that case.
  if (r == nullptr) return "";
  if (r->name != nullptr) return r->name;
  // The default region is recognised by being the head of the region list, not by its contents.
  // Any other unnamed region is shown by its origin, so the one for .abs.DeadBeef reads
  // "abs:deadbeef".
  return r == root.memory ? "*" : "abs:" + Hex(r->origin);
}

// Renders one entry of a section's input list. A separator entry becomes a bare comma, a
// definition inside the braces becomes its name and "=", and everything else is spelled much like
// the source, as in "lib.a(m.o)(.text)/6".
std::string GroupText(const InputGroup& g) {
  std::string t;
  switch (g.groupKind) {
    case kGroupNone:
      return ",";
    case kGroupDefinition:
      return std::string(g.sectionName) + "=";
    default:
      // An input with no file name came from the "*" form. The member and section parts are added
      // only when present, so a plain file such as crt0.o shows no parentheses.
      t = g.fileName != nullptr ? g.fileName : "*";
      if (g.memberName != nullptr) t += std::string("(") + g.memberName + ")";
      if (g.sectionName != nullptr) t += std::string("(") + g.sectionName + ")";
      // Flags are hexadecimal and the bss mark follows directly, so "*(.bss)/3b" means flags 3
      // plus bss, not the number 0x3b.
      if (g.sectionFlags != 0) t += "/" + Hex(g.sectionFlags);
      if (g.bss != 0) t += "b";
      return t;
  }
}

// The records a parse built, one word each, the appended debug and table
// sections left out: "_" placeholder, "G" GROUP, "S:name" output section,
// "D:name" definition, with their attributes in brackets and the inputs of
// a section in braces.
std::string Describe(Linker& lk) {
  // The command file state must already exist, so this may only be called once a parse has built
  // it; the pointer is dereferenced without a test.
  const LcfRoot& root = *lk.run.eabi.lcf;
  std::string out;
  // The default region is part of this list, which is why every expected text starts with "mem
  // *:0/ffffffff". A length of ffffffff is how an unbounded region appears.
  for (const MemoryRegion* r = root.memory; r != nullptr; r = r->next)
    out += "mem " + RegionText(root, r) + ":" + Hex(r->origin) + "/" + Hex(r->length) + " ";
  // Sections, groups, placeholders and definitions share one list and are printed in list order,
  // so the expected texts also pin down the order in which the parser links its records.
  for (const OutputSection* x = root.sections; x != nullptr; x = x->next) {
    if (x->kind == kOutDebug || x->kind == kOutTable) continue;
    // The name is read only for output sections and definitions. Placeholders and groups are
    // written as fixed words.
    std::string t = x->kind == kOutPlaceholder ? "_"
                    : x->kind == kOutGroup     ? "G"
                    : x->kind == kOutLoadable  ? std::string("S:") + x->name
                                               : std::string("D:") + x->name;
    // The tags are collected first so that brackets appear only if there is at least one. Their
    // order is part of every expected text, so a new tag or a changed order means updating the
    // tables below.
    std::vector<std::string> tags;
    // Marks a record that sits under a GROUP. Such members show no region of their own; the region
    // stands on the "G" record.
    if (x->parent != nullptr) tags.push_back("^");
    if (x->region != nullptr) tags.push_back("r=" + RegionText(root, x->region));
    if (x->addressIsFixed != 0) tags.push_back("fixed");
    // Alignment is printed in decimal while fill and flags are hexadecimal: ALIGN(0x20) shows as
    // "align=32", but a fill of 0x4e80 shows as "fill=4e80".
    if (x->requiredAlign != 0) tags.push_back("align=" + std::to_string(x->requiredAlign));
    if (x->fillValue != 0) tags.push_back("fill=" + Hex(x->fillValue));
    if (x->shdr.sh_flags != 0) tags.push_back("flags=" + Hex(x->shdr.sh_flags));
    if (x->bss != 0) tags.push_back("bss");
    if (x->suppressed != 0) tags.push_back("excluded");
    // For a definition this field holds the expression of its value, so it would say nothing new
    // there. On other records it is the address given with BIND.
    if (x->kind != kOutDefinition && x->addressExpr != nullptr) tags.push_back("bind");
    if (!tags.empty()) {
      t += "[";
      for (size_t i = 0; i < tags.size(); ++i) t += (i ? "," : "") + tags[i];
      t += "]";
    }
    // Only output sections own inputs. An empty list still prints "{}", which keeps a section
    // without inputs distinct from a record that can't have any.
    if (x->kind == kOutLoadable) {
      t += "{";
      for (const InputGroup* g = x->inputs; g != nullptr; g = g->next)
        t += (g == x->inputs ? "" : " ") + GroupText(*g);
      t += "}";
    }
    out += t + " ";
  }
  for (const LcfSymbolEntry* e = root.forceActive; e != nullptr; e = e->next)
    out += std::string("active:") + e->symbolName + " ";
  // The three file lists use the same entry type, so one loop prints them all and the label alone
  // tells them apart.
  struct List {
    const char* label;
    const LcfFileEntry* head;
  };
  for (List l : {List{"force", root.forceFiles}, List{"excludefiles", root.excludeFiles},
                 List{"dwarf", root.includeDwarf}})
    for (const LcfFileEntry* e = l.head; e != nullptr; e = e->next)
      out += std::string(l.label) + ":" + e->fileName +
             (e->memberName != nullptr ? std::string("(") + e->memberName + ")" : "") + " ";
  // Each record ends in a blank and the last one is dropped. The test for emptiness matters
  // because pop_back on an empty string is undefined.
  if (!out.empty()) out.pop_back();
  return out;
}

// The outcome of one parse, copied into strings so that it can be examined after the request has
// ended and the linker's own records are out of reach.
struct Parsed {
  // Holds no value when the run came to its normal end, otherwise the code it was aborted with.
  std::optional<int32_t> abort;
  std::string records;
  std::vector<std::string> messages;
  std::vector<std::string> generated;  // command-file definitions, "name:id"
  bool shorten = false;
  std::string ctorsHolder, extabHolder;
};

// Runs the parser on one snippet inside a request of its own, starting from fresh state. The list
// of region and section records becomes one text, which lets a table case compare a whole parse
// with a single string.
Parsed Parse(const std::string& text, bool partial = false, bool rom = false) {
  InRequest request;
  Parsed out;
  out.abort = request.Run([&](Linker& lk) {
    // The settings are replaced as a whole before the two flags are set; in the other order the
    // flags would be lost again.
    lk.settings = LinkSettings{};
    lk.settings.partialLink = partial;
    lk.settings.romImage = rom;
    lk.run.eabi = EabiState{};
    lk.run.shortenLongNames = false;
    // The registration test expects exact ids, counting down from -14, so the generated symbols
    // have to be back in their starting state before each parse.
    ResetGeneratedSymbols(lk);
    ParseLinkerCommandFile(lk, text.data(), text.size());
    // The description has to be made inside the request, while the records it walks still belong
    // to a live linker.
    out.records = Describe(lk);
    for (GeneratedSymbolDef* d = lk.run.generated.first; d != nullptr; d = d->next)
      out.generated.push_back(std::string(d->name) + ":" + std::to_string(d->id));
    out.shorten = lk.run.shortenLongNames;
    EabiState& e = lk.run.eabi;
    if (e.ctorsSection != nullptr) out.ctorsHolder = e.ctorsSection->name;
    if (e.extabindexSection != nullptr) out.extabHolder = e.extabindexSection->name;
  });
  out.messages = request.Messages();
  // This runs for aborted parses as well, so each fault in the error table must also leave the
  // request clean.
  EXPECT_TRUE(request.Clean());
  return out;
}

TEST(CommandFileRecords, WhatEachSnippetBuilds) {
  const struct {
    // Numbers follow their prefix and stop at the first digit that doesn't fit the base. So 0100
    // is octal and gives 40 hex, 018 stops at the 8 and gives 1, "0x" alone gives 0, and 12AB is
    // decimal 12, shown as c.
    const char* text;
    // Compared as a whole, so a stray or missing record fails the case. Kind words show up as
    // flags: TEXT gives 6, BSS gives 3 together with the bss mark, and CONST gives 2. The same
    // flags appear on the section's inputs.
    const char* records;
  } cases[] = {
      // Regions: keywords in their short forms, numbers in the three bases,
      // an entry without a length unbounded; the default region heads them.
      {"MEMORY { ram : org = 0x80000000, len = 0x1000 rom : o = 0100 }\n"
       "SECTIONS { .text : {} }",
       "mem *:0/ffffffff mem ram:80000000/1000 mem rom:40/ffffffff "
       "_[r=*,fixed] S:.text[r=*,fixed]{*(.text)}"},
      {"MEMORY { a : origin = 018 b : o = 0x c : o = 12AB, length = 0X10,}\nSECTIONS { .t : {} }",
       "mem *:0/ffffffff mem a:1/ffffffff mem b:0/ffffffff mem c:c/10 "
       "_[r=*,fixed] S:.t[r=*,fixed]{*(.t)}"},
      // A top-level GROUP with a region: placeholders before every entry,
      // the members under the GROUP without regions of their own.
      {"MEMORY { ram : o = 0x1000 }\nSECTIONS { GROUP : { .a : {} .b : {} } > ram }",
       "mem *:0/ffffffff mem ram:1000/ffffffff _[r=*,fixed] G[r=ram] _[^] S:.a[^]{*(.a)} _[^] "
       "S:.b[^]{*(.b)}"},
      // Kind word, alignment, address, fill and region; every input form.
      {"MEMORY { ram : o = 0 }\nSECTIONS { .text (TEXT) ALIGN(0x20) BIND(0x100) : {\n"
       "  main.o(.text) , lib.a(m.o)(.text) *( .init ) crt0.o \"my-file.o\"(.text) }"
       " = 0x4e80 > ram }",
       "mem *:0/ffffffff mem ram:0/ffffffff _[r=*,fixed] "
       "S:.text[r=ram,align=32,fill=4e80,flags=6,bind]{main.o(.text)/6 , lib.a(m.o)(.text)/6 "
       "*(.init)/6 crt0.o/6 my-file.o(.text)/6}"},
      {"SECTIONS { .bss (BSS) ALIGN(8) : {} .z (ZCODE) : {} .k(CONST):{} }",
       "mem *:0/ffffffff _[r=*,fixed] S:.bss[r=*,fixed,align=8,flags=3,bss]{*(.bss)/3b} "
       "_[r=*,fixed] S:.z[r=*,fixed,flags=40000006]{*(.z)/40000006} _[r=*,fixed] "
       "S:.k[r=*,fixed,flags=2]{*(.k)/2}"},
      // Definitions before, inside and after SECTIONS, "." assignments.
      {"_a = 1;\nSECTIONS { .t : { . = . + 4; _in = .; } _mid = 2; . = NEXT(16); }\n_after = 3;",
       "mem *:0/ffffffff D:_a[r=*,fixed] _[r=*,fixed] S:.t[r=*,fixed]{.= _in=} _[r=*,fixed] "
       "D:_mid[r=*,fixed] _[r=*,fixed] D:.[r=*,fixed] D:_after[r=*,fixed]"},
      // The lists; names separated by blanks, commas or both, a comma with
      // no blank after it too; FORCEACTIVE's names keep other operator
      // characters.
      {"SECTIONS { .t : {} }\nFORCEACTIVE { a b, c ,d \"e f\" v3,v4,x+y }\n"
       "FORCEFILES { x.o lib.a( m.o ), y.o,z.o lib.a(n.o),w.o }\nEXCLUDEFILES { e.elf,f.elf }\n"
       "INCLUDEDWARF { d.elf }",
       "mem *:0/ffffffff _[r=*,fixed] S:.t[r=*,fixed]{*(.t)} active:a active:b active:c "
       "active:d active:e f active:v3 active:v4 active:x+y force:x.o force:lib.a(m.o) force:y.o "
       "force:z.o force:lib.a(n.o) force:w.o excludefiles:e.elf excludefiles:f.elf dwarf:d.elf"},
      {"FORCEACTIVE { }\nFORCEACTIVE { main }\nSECTIONS { .t : {} }",
       "mem *:0/ffffffff _[r=*,fixed] S:.t[r=*,fixed]{*(.t)} active:main"},
      // Comments: a "//" inside a block comment hides the rest of the line
      // behind its "*/"; the next line is read.
      {"/* a // b */ _hidden = 1;\n_seen = 2; // c /* d\n_also = 3;\n/* e\n// f */ _not = 4;\n"
       "SECTIONS { .t : {} }",
       "mem *:0/ffffffff D:_seen[r=*,fixed] D:_also[r=*,fixed] _[r=*,fixed] S:.t[r=*,fixed]{*(.t)}"},
      // EXCLUDE marks the named sections and ignores unknown names.
      {"SECTIONS { .a : {} .b : {} .c : {} }\nEXCLUDE { .b .nothing,.c }",
       "mem *:0/ffffffff _[r=*,fixed] S:.a[r=*,fixed]{*(.a)} _[r=*,fixed] "
       "S:.b[r=*,fixed,excluded]{*(.b)} _[r=*,fixed] S:.c[r=*,fixed,excluded]{*(.c)}"},
      // An address section gets its own region; eight digits in either case.
      {"SECTIONS { .abs.DeadBeef : {} }",
       "mem *:0/ffffffff _[r=*,fixed] S:.abs.DeadBeef[r=abs:deadbeef]{*(.abs.DeadBeef)}"},
      // A definition that uses "." is fine inside SECTIONS.
      {"SECTIONS { _end = . + 4; }", "mem *:0/ffffffff _[r=*,fixed] D:_end[r=*,fixed]"},
  };
  // Each case must end without an abort and without any message, so a warning would fail it even
  // when the records are right. The snippet is printed with a failure because the cases have no
  // names.
  for (const auto& c : cases) {
    Parsed p = Parse(c.text);
    EXPECT_FALSE(p.abort.has_value()) << c.text;
    EXPECT_EQ(p.messages, std::vector<std::string>{}) << c.text;
    EXPECT_EQ(p.records, c.records) << c.text;
  }
}

// In a partial link the declared numbers are dropped: ram is written with origin 0x80000000 and
// length 0x100 but recorded as 0 and ffffffff. The address section loses its address the same way,
// so .abs.1000 lands in a region shown as "abs:0".
TEST(CommandFileRecords, PartialLinkRegionsStartAtZeroAndAreUnbounded) {
  Parsed p = Parse("MEMORY { ram : o = 0x80000000, l = 0x100 }\n"
                   "SECTIONS { .abs.1000 : {} .t : {} > ram }",
                   true);
  EXPECT_EQ(p.records,
            "mem *:0/ffffffff mem ram:0/ffffffff _[r=*,fixed] S:.abs.1000[r=abs:0]{*(.abs.1000)} "
            "_[r=*,fixed] S:.t[r=ram]{*(.t)}");
}

// Definitions inside a section's braces, elsewhere in SECTIONS and at the top level all go into
// one list, numbered downwards in the order they are met. The repeated _a takes up no id, so _in
// follows directly with -15.
TEST(CommandFileRecords, DefinitionsRegisterWithTheGeneratedSymbols) {
  Parsed p = Parse("_a = 1;\n_a = 2;\nSECTIONS { .t : { _in = 3; } . = . + 4; _b = 5; }");
  // The second "_a" keeps the first with warning 109; "." is no symbol.
  EXPECT_EQ(p.generated, (std::vector<std::string>{"_a:-14", "_in:-15", "_b:-16"}));
  // The carriage return joins the two sentences of one message, so the list holds a single entry.
  EXPECT_EQ(p.messages, (std::vector<std::string>{
                            "The linker command file defines linker generated symbol '_a' more "
                            "than once.\rThe first instance will be used."}));
}

// Looks at the records that Describe leaves out, and at state that isn't part of its text. It
// walks the linker's lists itself inside the request instead of going through Parse.
TEST(CommandFileRecords, AppendedSectionsAndDirectiveState) {
  InRequest request;
  request.Run([](Linker& lk) {
    lk.settings = LinkSettings{};
    lk.settings.romImage = true;
    lk.run.eabi = EabiState{};
    ResetGeneratedSymbols(lk);
    const std::string text =
        "SHORTEN_NAMES_FOR_TOR_101\nSECTIONS { .init : { *(.ctors) *(extabindex) } }";
    ParseLinkerCommandFile(lk, text.data(), text.size());
    std::vector<std::string> names;
    // The user's own .init section and its placeholder are filtered out, leaving just the sections
    // the parser adds after them, each with its type code.
    for (OutputSection* x = lk.run.eabi.lcf->sections; x != nullptr; x = x->next)
      if (x->kind == kOutDebug || x->kind == kOutTable)
        names.push_back(std::string(x->name) + ":" + std::to_string(x->typeCode));
    EXPECT_EQ(names, (std::vector<std::string>{".debug:20", ".debug_sfnames:20",
                                               ".debug_srcinfo:20", ".line:21", ".shstrtab:24",
                                               ".strtab:23", ".symtab:22",
                                               ".PPC.EMB.seginfo:25"}));
    std::vector<std::string> debug;
    // This chain runs opposite to the section list: .debug is first among the sections but last
    // here. The .line section isn't on the chain.
    for (DebugSectionNode* n = lk.run.eabi.debugSections; n != nullptr; n = n->next)
      debug.push_back(n->section->name);
    EXPECT_EQ(debug, (std::vector<std::string>{".debug_srcinfo", ".debug_sfnames", ".debug"}));
    EXPECT_TRUE(lk.run.shortenLongNames);
    // The section that takes the table inputs holds those tables.
    ASSERT_NE(lk.run.eabi.ctorsSection, nullptr);
    // The snippet places *(.ctors) and *(extabindex) inside .init and declares no sections with
    // those names, so both pointers must lead to .init. The null checks come first because the
    // name is read through the pointer.
    EXPECT_STREQ(lk.run.eabi.ctorsSection->name, ".init");
    ASSERT_NE(lk.run.eabi.extabindexSection, nullptr);
    EXPECT_STREQ(lk.run.eabi.extabindexSection->name, ".init");
  });
  EXPECT_TRUE(request.Clean());
}

// Every case must abort the parse and produce exactly one message, so a fault may not be followed
// by further complaints about the same text.
TEST(CommandFileErrors, EachFaultWithItsMessageAndLine) {
  const struct {
    // Blanks can decide whether a snippet is valid. A number directly followed by "}" in MEMORY is
    // refused, and so is ALIGN with a blank before its closing parenthesis, because the number is
    // read together with what touches it.
    const char* text;
    const char* message;
  } cases[] = {
      // Top level.
      {"SECTIONS { .t : {} }\n/* never\nclosed", "Expected '*/' in linker command file at line '3'."},
      {"SECTIONS { .t : {} }\n/* ends on its star *", "Expected '*/' in linker command file at line '2'."},
      {"MEMORY { a : o = 1 }\nMEMORY { }", "Linker command file can have only one MEMORY directive."},
      {"SECTIONS { .a : {} }\nSECTIONS { }", "Linker command file can have only one SECTIONS directive."},
      {"SECTIONS { .a : {} }\nEXCLUDE { }\nEXCLUDE { }", "Linker command file can have only one EXCLUDE directive."},
      {"FORCEFILES { a.o }\nFORCEFILES { b.o }", "Linker command file can have only one FORCEFILES directive."},
      {"EXCLUDE { .text }\nSECTIONS { .text : {} }",
       "EXCLUDE directive must occur after SECTIONS directive in linker command file."},
      {"\n. = 5;", "'.' can only be used within the SECTIONS directive."},
      {"_x = . + 1;", "'.' can only be used within the SECTIONS directive."},
      {"_x 5;", "'=' expected in command file at line '1'."},
      {"FORCEACTIVE", "Syntax error in command file at line '1'."},
      {"FORCEACTIVE main", "'{' expected in command file at line '1'."},
      {"}", "Expected an identifier in command file at line '1'."},
      // MEMORY.
      {"MEMORY {\n ram 0 }", "':' expected in command file at line '2'."},
      {"MEMORY { ram : start = 0 }", "'MEMORY' expected 'origin' in command file at line '1'."},
      {"MEMORY { ram : o 0 }", "'=' expected in command file at line '1'."},
      {"MEMORY { ram : o = x }", "Expected a number in command file at line '1'."},
      {"MEMORY { ram : o = 0x1000}", "Expected a number in command file at line '1'."},
      {"MEMORY { ram : o = 0x100000000 }",
       "'0x100000000 (wider than 32 bits)' not expected in command file at line '1'."},
      {"MEMORY { ram : o = 0, l = 4294967296 }",
       "'4294967296 (wider than 32 bits)' not expected in command file at line '1'."},
      {"MEMORY { a : o = 0\n a : o = 4 }", "Multiple MEMORY name 'a' not allowed in linker command file."},
      {"MEMORY { a : o = 0, l = 4 , b : o = 8 }", "Expected an identifier in command file at line '1'."},
      // File and symbol lists.
      {"INCLUDEDWARF { a.elf b.elf }", "Only one file can be passed to INCLUDEDWARF."},
      {"FORCEFILES { lib.a(m.o }", "')' expected in command file at line '1'."},
      {"FORCEFILES { lib.a() }", "Expected an identifier in command file at line '1'."},
      {"FORCEFILES { my-file.o }", "Expected an identifier in command file at line '1'."},
      {"EXCLUDEFILES { a.o, ,b.o }", "Expected an identifier in command file at line '1'."},
      // SECTIONS: names.
      {"SECTIONS { .a : {} .a : {} }", "Multiple output section name '.a' not allowed in linker command file."},
      {"SECTIONS { .rela.text : {} }", "Section name '.rela.text' not allowed in linker command file."},
      {"SECTIONS { .debug_x : {} }", "Section name '.debug_x' not allowed in linker command file."},
      {"SECTIONS { sinit : {} }", "Section name 'sinit' not allowed in linker command file."},
      {"SECTIONS { .comment : {} }", "Section name '.comment' not allowed in linker command file."},
      {"SECTIONS { .init : { *(extabindex) } extabindex : {} }",
       "Section name 'extabindex' not allowed in linker command file."},
      {"SECTIONS { .data : { *(.sdata) } }", "Section name '.sdata' not allowed in linker command file."},
      {"SECTIONS { .data : { a.o(.ctors) } }", "Section name '.ctors' not allowed in linker command file."},
      {"SECTIONS { .a : { *(.line) } }", "Section name '.line' not allowed in linker command file."},
      {"SECTIONS { .abs.123456789 : {} }",
       "Address part of section name '.abs.123456789' is allowed 1 - 8 hexidecimal digits."},
      {"SECTIONS { .abs.12G4 : {} }",
       "Address part of section name '.abs.12G4' is allowed 1 - 8 hexidecimal digits."},
      {"SECTIONS { .t : { *(.abs.) } }",
       "Address part of section name '.abs.' is allowed 1 - 8 hexidecimal digits."},
      // SECTIONS: attributes and suffixes.
      {"MEMORY { ram : o = 0 }\nSECTIONS { GROUP : { .a : {} > ram } }",
       "Expected an identifier in command file at line '2'."},
      {"SECTIONS { .a : {} > ram }", "Expected a prior 'MEMORY' command in command file at line '1'."},
      {"MEMORY { ram : o = 0 }\nSECTIONS {\n .a : {} > rom }",
       "'rom' wasn't declared as a memory name in command file (see line '3')."},
      {"SECTIONS { .a (WEIRD) : {} }", "Unknown section type in command file at line '1'."},
      {"SECTIONS { .a (TEXT : {} }", "'TEXT' expected ')' in command file at line '1'."},
      {"SECTIONS { .a ALIGN(0x20 ) : {} }", "'ALIGN' expected a number in command file at line '1'."},
      {"SECTIONS { .a ALIGN() : {} }", "'ALIGN' expected a number in command file at line '1'."},
      {"SECTIONS { .a ALIGN 4 : {} }", "'ALIGN' expected '(' in command file at line '1'."},
      {"SECTIONS { .a BIND 4 : {} }", "'BIND' expected '(' in command file at line '1'."},
      {"SECTIONS { .a : {} = x }", "Expected a number in command file at line '1'."},
      {"SECTIONS { .a : {} < ram }", "'>' expected in command file at line '1'."},
      {"SECTIONS { .a { } }", "':' expected in command file at line '1'."},
      {"SECTIONS { .a : *(.a) }", "'{' expected in command file at line '1'."},
      {"SECTIONS { .a + 1; }", "Expected operator '=' or '(' in command file at line '1'."},
      {"SECTIONS { .a : { x.o + } }", "Expected operator '=' or '(' in command file at line '1'."},
      {"SECTIONS { .a : { *.a) } }", "'*' expected '(' in command file at line '1'."},
      {"SECTIONS { .a : { *(.a } }", "'*' expected ')' in command file at line '1'."},
      {"SECTIONS { .a : { . + 4; } }", "'=' expected in command file at line '1'."},
      {"SECTIONS { .a : { x.o(.a } }", "')' expected in command file at line '1'."},
      {"SECTIONS { GROUP", "Syntax error in command file at line '1'."},
      // Expressions.
      {"_x = 1 +;", "';' not expected in command file at line '1'."},
      {"_x = ();", "')' not expected in command file at line '1'."},
      {"_x = 1);", "')' not expected in command file at line '1'."},
      {"_x = (1;", "';' not expected in command file at line '1'."},
      {"_x = 1 2;", "';' expected in command file at line '1'."},
      {"_x = (1)(2);", "';' expected in command file at line '1'."},
      {"_x = 1 !2;", "'!' not expected in command file at line '1'."},
      {"_x = * 2;", "'*' not expected in command file at line '1'."},
      {"_x = 1 * / 2;", "'/' not expected in command file at line '1'."},
      {"_x = _y += 1;", "Unsupported operator '+=' in command file at line '1'."},
      {"_x = _y ++ 1;", "Unsupported operator '++' in command file at line '1'."},
      {"_x = 1, 2;", "',' not expected in command file at line '1'."},
      {"_x = 0x1G;", "'0x1G' expected a number in command file at line '1'."},
      {"_x = 99999999999;", "'99999999999 (wider than 32 bits)' not expected in command file at line '1'."},
      {"_x = ADDR(.nowhere);", "'ADDR' expected a section or memory name in command file at line '1'."},
      {"_x = SIZEOF(.t);\nSECTIONS { .t : {} }",
       "'SIZEOF' expected a section or memory name in command file at line '1'."},
      {"SECTIONS { .t : {} _x = ADDR(.t ); }", "'ADDR' expected ')' in command file at line '1'."},
      {"SECTIONS { .t : {} _x = ADDR .t; }", "'ADDR' expected '(' in command file at line '1'."},
      {"SECTIONS { .t : {} _x = ROMADDR(); }", "Expected an identifier in command file at line '1'."},
      {"SECTIONS { .t : {} _x = NEXT 4; }", "'NEXT' expected '(' in command file at line '1'."},
      {"SECTIONS { .t BIND(4 : {} }", "';' expected in command file at line '1'."},
      {"SECTIONS { .t BIND(4 +", "'(' not expected in command file at line '1'."},
      {"_x = 1\n\n", "';' expected in command file at line '3'."},
  };
  // The full message list is compared with a list of one, so both the wording and the absence of a
  // second message are checked.
  for (const auto& c : cases) {
    Parsed p = Parse(c.text);
    EXPECT_EQ(p.abort, std::optional<int32_t>(kAbortDescribed)) << c.text;
    EXPECT_EQ(p.messages, std::vector<std::string>{c.message}) << c.text;
  }
}

// Evaluates `expr` as the value of a definition inside SECTIONS, against a
// section at 0x1000 whose laid-out size is 5 (so "." is 0x1005).
struct Evaluated {
  // Stays 0 when the run ends before there is a result, so a 0 means something only together with
  // the abort code and the messages.
  uint32_t value = 0;
  std::optional<int32_t> abort;
  std::vector<std::string> messages;
};

// Parses the expression as a real definition, fills in by hand the layout values that a link would
// have computed, and then evaluates it. This lets the tests use ADDR, SIZEOF and "." without
// running a layout.
Evaluated Evaluate(const std::string& expr) {
  InRequest request;
  Evaluated out;
  out.abort = request.Run([&](Linker& lk) {
    lk.settings = LinkSettings{};
    lk.run.eabi = EabiState{};
    ResetGeneratedSymbols(lk);
    // Names in an expression may refer to symbols, so the table is emptied to keep anything
    // entered earlier from giving a name a value.
    ClearSymbolTable(lk);
    const std::string text = "MEMORY { ram : o = 0x100, l = 0x40 big : o = 0x8000 }\n"
                             "SECTIONS { .t : {} > big\n_v = " +
                             expr + "; }";
    ParseLinkerCommandFile(lk, text.data(), text.size());
    OutputSection* t = FindOutputSectionByName(lk, ".t");
    ASSERT_NE(t, nullptr);
    // Address and size together give the location counter: 0x1000 plus 5 is 0x1005. The odd size
    // makes the rounding done by NEXT visible.
    t->phdr.p_vaddr = 0x1000;
    t->phdr.p_memsz = 5;
    // Differs from the address above so that ROMADDR and ADDR can't give the same answer by
    // accident.
    t->romAddress = 0x2000;
    // The section lies in "big", which has no declared length, and SIZEOF(big) yields this used
    // amount of 0x30. SIZEOF(ram) yields the declared 0x40 instead.
    t->region->used = 0x30;
    OutputSection* v = nullptr;
    // Keeps the last definition in the list, which is _v, the only one in the text.
    for (OutputSection* x = lk.run.eabi.lcf->sections; x != nullptr; x = x->next)
      if (x->kind == kOutDefinition) v = x;
    ASSERT_NE(v, nullptr);
    // The section passed last supplies the value of ".".
    LcfExprNode* result = EvaluateLcfExpression(lk, v->addressExpr, t);
    ASSERT_NE(result, nullptr);
    EXPECT_EQ(result->next, nullptr);
    // The number is saved before the second evaluation, which works on the same rewritten nodes.
    // The null check on the next pointer above shows that the whole expression was reduced to one
    // node.
    out.value = result->number;
    // Evaluating the rewritten list again gives the same number.
    EXPECT_EQ(EvaluateLcfExpression(lk, result, t)->number, out.value);
  });
  out.messages = request.Messages();
  EXPECT_TRUE(request.Clean());
  return out;
}

// Values are unsigned 32-bit and wrap, so -1 is 0xFFFFFFFF. In "1 - 2 < 3" the subtraction is done
// first, and 0xFFFFFFFF is not below 3, hence 0.
TEST(CommandFileExpressions, TheLanguagesOwnArithmetic) {
  const struct {
    // Since "+" binds tighter than binary "-", "10 - 2 + 3" is 10 - 5 = 5. Equal levels go left to
    // right, so "1 - 1 - 1" is 0 - 1. Shifts also come before "-": "0 - 1 >> 28" is 0 - 0. In "5 =
    // 9" the right side is the result.
    const char* expr;
    // Shift counts wrap at 32, so shifting by 33 shifts by 1: 1 becomes 2 and 7 becomes 3. NEXT
    // rounds "." up to a multiple, and not just of powers of two: NEXT(. - 0x1000) is NEXT(5), and
    // 0x1005 goes up to 0x1009, which is 821 times 5. NEXT(0) gives 0.
    uint32_t value;
  } cases[] = {
      // Binary "-" binds like the comparisons, after "+".
      {"10 - 2 + 3", 5},
      {"10 + 2 - 3", 9},
      {"1 - 1 - 1", 0xFFFFFFFF},
      {"2 * 3 + 4", 10},
      {"2 + 3 * 4", 14},
      {"(2 + 3) * 4", 20},
      {"1 - 2 < 3", 0},
      {"0 - 1 >> 28", 0},
      {"0xFFFFFFFF >> 28", 15},
      {"1 << 33", 2},
      {"7 >> 33", 3},
      {"- - 5", 5},
      {"! ! 7", 1},
      {"~ 0", 0xFFFFFFFF},
      {"-1", 0xFFFFFFFF},
      {"+4", 4},
      {"2 * -3", 0xFFFFFFFA},
      {"3 - -2", 5},
      {"((((7))))", 7},
      {"(1 + (2 * (3 + 4))) - 1", 14},
      {"17 / 5", 3},
      {"17 % 5", 2},
      {"0xFFFFFFFF / 2", 0x7FFFFFFF},
      {"3 == 3", 1},
      {"3 != 3", 0},
      {"3 >= 4", 0},
      {"3 <= 4", 1},
      {"4 > 3", 1},
      {"6 & 3", 2},
      {"6 | 3", 7},
      {"2 && 0", 0},
      {"2 || 0", 1},
      {"1 | 2 && 4", 1},
      {"5 = 9", 9},
      {"0x10 + 010 + 10", 34},
      // The location counter, sections and regions.
      {".", 0x1005},
      {". + 3", 0x1008},
      {"NEXT(8)", 0x1008},
      {"NEXT(0x100)", 0x1100},
      {"NEXT(0)", 0},
      {"NEXT(. - 0x1000)", 0x1009},
      {"ADDR(.t)", 0x1000},
      {"SIZEOF(.t)", 5},
      {"ROMADDR(.t)", 0x2000},
      {"ADDR(ram)", 0x100},
      {"SIZEOF(ram)", 0x40},
      {"SIZEOF(big)", 0x30},
      {"ADDR(big) + SIZEOF(big)", 0x8030},
  };
  // The empty message list matters here too: a name that failed to resolve would count as 0 with a
  // warning, and some of the expected values are 0.
  for (const auto& c : cases) {
    Evaluated e = Evaluate(c.expr);
    EXPECT_FALSE(e.abort.has_value()) << c.expr;
    EXPECT_EQ(e.value, c.value) << c.expr;
    EXPECT_EQ(e.messages, std::vector<std::string>{}) << c.expr;
  }
}

TEST(CommandFileExpressions, UndefinedNamesAreZeroWithAWarning) {
  // The unknown name counts as 0 and the evaluation goes on, so the sum is 4 and the only trace is
  // the warning.
  Evaluated e = Evaluate("_nowhere + 4");
  EXPECT_EQ(e.value, 4u);
  EXPECT_EQ(e.messages, (std::vector<std::string>{"Undefined '_nowhere' referenced in linker "
                                                  "command file.\rSymbol will be given 0 value."}));
  // The empty expression names the symbol with the empty name.
  e = Evaluate("");
  EXPECT_EQ(e.value, 0u);
  EXPECT_EQ(e.messages, (std::vector<std::string>{"Undefined '' referenced in linker command "
                                                  "file.\rSymbol will be given 0 value."}));
}

TEST(CommandFileExpressions, DivisionByZeroIsAnErrorWithItsLine) {
  for (const char* expr : {"4 / (2 - 2)", "\n\n 4 % 0"}) {
    Evaluated e = Evaluate(expr);
    EXPECT_EQ(e.abort, std::optional<int32_t>(kAbortDescribed)) << expr;
    // Line and wording are both picked by whether the expression contains "%", so another
    // expression in the loop must fit one of these two patterns.
    std::string line = std::strchr(expr, '%') != nullptr ? "5" : "3";
    std::string what = std::strchr(expr, '%') != nullptr ? "remainder" : "division";
    EXPECT_EQ(e.messages, (std::vector<std::string>{"'" + what + " by zero' not expected in "
                                                    "command file at line '" + line + "'."}))
        << expr;
  }
}

// The two definitions refer to each other, so neither can ever get a value. The evaluation has to
// notice the circle and abort instead of recursing without end.
TEST(CommandFileExpressions, ADefinitionThatNeedsItselfIsAnError) {
  InRequest request;
  auto abort = request.Run([](Linker& lk) {
    lk.settings = LinkSettings{};
    lk.run.eabi = EabiState{};
    ResetGeneratedSymbols(lk);
    ClearSymbolTable(lk);
    // Both names stand outside SECTIONS, where "." isn't allowed, so no current section is needed
    // and the evaluation below is given a null one.
    const std::string text = "_a = _b + 1;\n_b = _a;\nSECTIONS { .t : {} }";
    ParseLinkerCommandFile(lk, text.data(), text.size());
    EnterGeneratedSymbols(lk);
    GeneratedSymbolDef* a = FindGeneratedSymbolByName(lk, "_a");
    ASSERT_NE(a, nullptr);
    EvaluateLcfExpression(lk, a->expression, nullptr);
  });
  EXPECT_EQ(abort, std::optional<int32_t>(kAbortDescribed));
  // Stops the test if there are no messages, because calling back() on an empty vector is
  // undefined. Only the last message is compared.
  ASSERT_FALSE(request.Messages().empty());
  // The name reported is _b although the evaluation was started on _a, which shows that the circle
  // is found one step into the chain.
  EXPECT_EQ(request.Messages().back(),
            "Linker generated symbol '_b' doesn't have a good value.\rPlease see map file and "
            "linker command file.");
  EXPECT_TRUE(request.Clean());
}

// How a project's command file is found.
class CommandFileSearch : public testing::LinkerHost {
 protected:
  // Writes the text to the scratch directory and adds the file to the project. The order of the
  // calls is the link order that the search goes by. The file type is the same for every file, so
  // cases differ just in name, kind and content.
  void AddFileNamed(const std::string& name, const std::string& text, const char* kind) {
    scratch_.Write(name, text);
    host_.AddFile({.path = scratch_ / name, .kind = kind, .fileType = 0x54455854});
  }
  // Runs a link with the command file option switched on, as far as the creation of the sections,
  // and returns the message texts. The panels must be installed before the link starts.
  std::vector<std::string> LinkMessages() {
    testing::Panels p;
    p.linker.useCommandFile = 1;
    Install(p);
    RunLink([](Linker& lk) {
      OpenLink(lk);
      // Only the sections step matters here: stop right after it.
      CreateLinkerSections(lk);
      // Reached only when a usable command file was found. If creating the sections aborts, this
      // line is skipped and the earlier text stays.
      seen_ = Describe(lk);
      // Ends the link on purpose, so even the successful search finishes through the abort path.
      FatalAbort(lk);
    });
    return MessageTexts();
  }
  // Static because the link step is a lambda without captures and can't reach the fixture object.
  // The value therefore outlives a single test and may be read only after a link that got as far
  // as Describe.
  static inline std::string seen_;
};

// The text file comes first and contains a SECTIONS directive, yet it is passed over. The
// upper-case extension of first.LCF counts, and the second command file is reported but doesn't
// stop the first from being used.
TEST_F(CommandFileSearch, TheFirstCommandFileInLinkOrderIsUsed) {
  AddFileNamed("notes.txt", "SECTIONS { .ignored : {} }", "other");
  AddFileNamed("first.LCF", "SECTIONS { .first : {} }", "lcf");
  AddFileNamed("second.lcf", "SECTIONS { .second : {} }", "lcf");
  EXPECT_EQ(LinkMessages(),
            (std::vector<std::string>{"Projects can support only one linker command file."}));
  // Its cause names both files, the one taken first.
  ASSERT_EQ(Messages().size(), 1u);
  // The second text of the message carries the explanation. Only the parts around the file names
  // are searched for, since the full paths depend on the scratch directory.
  const std::string cause = Messages()[0].text2;
  EXPECT_TRUE(cause.find("first.LCF' is this link's command file; '") != std::string::npos &&
              cause.find("second.lcf' is left out") != std::string::npos)
      << cause;
  // Shows that the records come from first.LCF alone, with nothing merged in from the other two
  // files.
  EXPECT_EQ(seen_, "mem *:0/ffffffff _[r=*,fixed] S:.first[r=*,fixed]{*(.first)}");
}

TEST_F(CommandFileSearch, NoCommandFileOrNoSectionsStopsTheLink) {
  AddFileNamed("lcf", "SECTIONS { .t : {} }", "other");  // too short a name to count
  EXPECT_EQ(LinkMessages(),
            (std::vector<std::string>{"Linker command file expected in project."}));
  // The failure also reaches the user as an alert, which is kept apart from the message list.
  EXPECT_EQ(Alerts(), std::vector<std::string>{"Link failed."});
}

TEST_F(CommandFileSearch, ACommandFileWithoutSectionsStopsTheLink) {
  // Regions and definitions are valid outside SECTIONS, so this file parses and the missing
  // directive is its only fault.
  AddFileNamed("app.lcf", "MEMORY { ram : o = 0 }\n_x = 4;", "lcf");
  EXPECT_EQ(LinkMessages(),
            (std::vector<std::string>{"SECTIONS directive is missing in linker command file."}));
  EXPECT_EQ(Alerts(), std::vector<std::string>{"Link failed."});
}

}  // namespace
}  // namespace vx::linker
