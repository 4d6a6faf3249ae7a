// Output sections of the PowerPC EABI. Every record is numbered as it is
// made, companions included, because placement sizes its arrays from the
// count. The standard list is what a link without a command file places, in
// that order.
#include "eabi_sections.h"

#include <cstring>
#include <string>

#include "compiler_data.h"
#include "memory.h"
#include "messages.h"
#include "symbols.h"

namespace vx::linker {

namespace {

// Builds the list of output sections hung on the LcfRoot, gives each record its ELF header values
// and input groups, and answers lookups by name, type code or number. BuildDefaultSections makes
// the list, or only checks small-data order when a command file is in force. FinishSectionList
// then walks the completed list, settles type codes, copies attributes out of kAttributes and
// supplies default inputs. The functions share lk.run.eabi, which holds the list root, the running
// section count and pointers to special sections such as .symtab and .ctors. The name classifiers
// use fixed tables alone and touch no link state.
constexpr char kModule[] = "ELF_PPC_EABI";
constexpr uint32_t kKeep = 0xFFFFFFFFu;  // the field is left as it is

struct CodeAttributes {
  uint32_t type, flags, align, entsize, phdrFlags;
  // Has no kKeep form: SetSectionAttributes copies it for codes 1 to 30, so a 0 here clears
  // whatever the section held.
  uint8_t predefined;
};

// Row n holds the attributes of type code n; codes 0, 4 and 5 set nothing.
constexpr CodeAttributes kAttributes[31] = {
    {kKeep, kKeep, kKeep, kKeep, kKeep, 0},     // 0 unknown
    {0, kKeep, kKeep, kKeep, kKeep, 1},         // 1 null section
    {1, 6, 4, kKeep, 5, 0},                     // 2 code
    {1, 2, 4, 1, 4, 0},                         // 3 sinit
    {kKeep, kKeep, kKeep, kKeep, kKeep, 0},     // 4
    {kKeep, kKeep, kKeep, kKeep, kKeep, 0},     // 5
    {1, 2, 4, kKeep, 4, 0},                     // 6 extab
    {1, 2, 4, kKeep, 4, 0},                     // 7 extabindex
    {1, 2, 4, kKeep, 4, 0},                     // 8 .rodata
    {1, 0x40000006, 4, kKeep, 5, 0},            // 9 compressed code
    {1, 3, 4, kKeep, 6, 0},                     // 10 .data
    {1, 7, 4, kKeep, 7, 0},                     // 11 mixed
    {8, 3, 4, kKeep, 6, 0},                     // 12 .bss
    {1, 3, 4, kKeep, 6, 1},                     // 13 .sdata
    {8, 3, 4, kKeep, 6, 1},                     // 14 .sbss
    {1, 2, 4, kKeep, 4, 1},                     // 15 .sdata2
    {8, 3, 4, kKeep, 6, 1},                     // 16 .sbss2
    {1, 3, 4, kKeep, 6, 1},                     // 17 .PPC.EMB.sdata0
    {8, 3, 4, kKeep, 6, 1},                     // 18 .PPC.EMB.sbss0
    {kShtTraceback, 0, 4, 1, kKeep, 1},              // 19 .kvcats
    {1, 0, 4, 1, kKeep, 1},                     // 20 debug
    {1, 0, 4, 1, kKeep, 1},                     // 21 .line
    {2, 0, 4, 16, kKeep, 1},                    // 22 .symtab
    {3, 0, 1, 1, kKeep, 1},                     // 23 .strtab
    {3, 0, 1, 1, kKeep, 1},                     // 24 .shstrtab
    {1, 0, 0, 12, kKeep, 1},                    // 25 .PPC.EMB.seginfo
    {4, 0, 4, 12, kKeep, 1},                    // 26 .rela
    {1, 0, 4, 1, kKeep, 1},                     // 27 .comment
    {1, 2, 4, 1, 4, 0},                         // 28 .ctors
    {1, 2, 4, 1, 4, 0},                         // 29 .dtors
    {1, 2, 4, kKeep, 4, 0},                     // 30 .BINARY
};

// The first match wins, so the order of the rows is part of the lookup; see the prefix test in
// SectionTypeOfName.
struct NamedCode {
  const char* name;
  uint8_t code;
};

// Names that map to a code, in the order they are tried; a name of at least
// six characters beginning ".debug" is code 20 after the first five rows.
constexpr NamedCode kNamedCodes[] = {
    {".symtab", kCodeSymtab},   {".strtab", kCodeStrtab},         {".shstrtab", kCodeShstrtab},
    {".debug", kCodeDebug},     {".line", kCodeLine},             {".comment", kCodeComment},
    {".BINARY", kCodeBinary},   {"sinit", kCodeSinit},            {"extab", kCodeExtab},
    {"extabindex", kCodeExtabIndex}, {".sdata", kCodeSdata},      {".sbss", kCodeSbss},
    {".sdata2", kCodeSdata2},   {".sbss2", kCodeSbss2},           {".PPC.EMB.sdata0", kCodeSdata0},
    {".PPC.EMB.sbss0", kCodeSbss0}, {".ctors", kCodeCtors},       {".dtors", kCodeDtors},
};

// The sections whose inputs the compilers name "OUT.anything" (one
// function or variable a section, a COMDAT member, a class of literals).
constexpr const char* kConventionalSections[] = {".text",  ".rodata", ".data",   ".bss",
                                                 ".sdata", ".sbss",   ".sdata2", ".sbss2"};

// The tables whose entries may carry a priority in their section's name;
// a lower number runs (is listed) first.
constexpr const char* kPrioritizedTables[] = {".init_array", ".fini_array"};

// Sections whose contents the start-up code or the run-time reads as what
// they are, beside the small-data ones (which carry it in their attributes).
constexpr const char* kFixedMeaningSections[] = {
    ".init",       ".fini",           ".ctors",         ".dtors",      "extab", "extabindex",
    ".init_array", ".fini_array",     ".preinit_array", ".compress.init", ".compress.fini"};

// The tables of function addresses the start-up code calls in turn.
constexpr const char* kStartupTables[] = {".init_array", ".fini_array", ".preinit_array"};

// Sections of GCC and clang that say something of their object and hold
// nothing a program loads.
constexpr const char* kObjectMarks[] = {".note.GNU-stack", ".note.GNU-split-stack",
                                        ".gnu.attributes", ".llvm_addrsig"};

// Run-time support objects whose table entries open and close the tables.
constexpr char kInitCpp[] = "__init_cpp_exceptions.o";
constexpr char kDtorChain[] = "global_destructor_chain.o";

struct DefaultSection {
  const char* name;
  uint8_t code;
  // Decides which companions NewOutputSection makes: loadable and debug sections get a relocation
  // section, and only loadable ones can get a .kvcats section.
  uint8_t kind;
};

// Ends with .sdata and then .sbss, so the two stay neighbours when the .sdata2 chain is put in
// after them.
constexpr DefaultSection kDefaultsBeforeSmallData[] = {
    {".compress.init", kCodeCompressed, kOutLoadable}, {".init", kCodeText, kOutLoadable},
    {".compress.text", kCodeCompressed, kOutLoadable}, {".text", kCodeText, kOutLoadable},
    {".compress.fini", kCodeCompressed, kOutLoadable}, {".fini", kCodeText, kOutLoadable},
    {".rodata", kCodeRodata, kOutLoadable},            {".ctors", kCodeCtors, kOutLoadable},
    {".dtors", kCodeDtors, kOutLoadable},              {"extab", kCodeExtab, kOutLoadable},
    {"extabindex", kCodeExtabIndex, kOutLoadable},     {".BINARY", kCodeBinary, kOutLoadable},
    {".data", kCodeData, kOutLoadable},                {".sdata", kCodeSdata, kOutLoadable},
    {".sbss", kCodeSbss, kOutLoadable},
};

constexpr DefaultSection kDefaultsAfterSmallData[] = {
    {".bss", kCodeBss, kOutLoadable},          {".line", kCodeLine, kOutDebug},
    {".debug", kCodeDebug, kOutDebug},         {".debug_sfnames", kCodeDebug, kOutDebug},
    {".debug_srcinfo", kCodeDebug, kOutDebug}, {".shstrtab", kCodeShstrtab, kOutTable},
    {".strtab", kCodeStrtab, kOutTable},       {".symtab", kCodeSymtab, kOutTable},
};

// The uncompressed section whose inputs each compressed section collects.
struct CompressedInput {
  const char* section;
  // Needed because the default input group would look for the output section's own name, here
  // .compress.text rather than .text.
  const char* input;
};
constexpr CompressedInput kCompressedInputs[] = {
    {".compress.init", ".init"}, {".compress.text", ".text"}, {".compress.fini", ".fini"}};

// AddSmallDataSections pairs these by index, 0 with 1 and 2 with 3, so a change of order or length
// here must be matched there.
constexpr DefaultSection kSmallDataChain[] = {
    {".sdata2", kCodeSdata2, kOutLoadable},
    {".sbss2", kCodeSbss2, kOutLoadable},
    {".PPC.EMB.sdata0", kCodeSdata0, kOutLoadable},
    {".PPC.EMB.sbss0", kCodeSbss0, kOutLoadable},
};

struct SmallDataPair {
  const char* data;
  const char* bss;
};
constexpr SmallDataPair kSmallDataPairs[] = {
    {".sdata", ".sbss"}, {".sdata2", ".sbss2"}, {".PPC.EMB.sdata0", ".PPC.EMB.sbss0"}};

// The joined text lives in a local string that dies on return, so the pointer handed out has to be
// the one ArenaString gives back, not s.c_str().
const char* Concat(Linker& lk, const char* a, const char* b) {
  std::string s = std::string(a) + b;
  return ArenaString(lk, s.c_str());
}

// Takes the old count as the number and then raises the count, so every number is below the count.
// The record is on no list yet; the caller links it or hangs it on its owner.
OutputSection* NewRecord(Linker& lk, const char* name, uint8_t code, uint8_t kind) {
  auto* x = NewRecords<OutputSection>(lk);
  EabiState& e = lk.run.eabi;
  x->number = e.sectionCount++;
  x->name = name;
  x->typeCode = code;
  x->kind = kind;
  return x;
}

// Claims a slot that only one section may fill. A second claim is an internal error, even by the
// same section, so SetSectionAttributes must run just once on a section with such a slot.
void SetHolder(Linker& lk, OutputSection*& holder, OutputSection& x, int line) {
  if (holder != nullptr) InternalError(lk, kModule, line);
  holder = &x;
}

InputGroup* NewGroup(Linker& lk, uint8_t kind, const char* section, const char* file) {
  auto* g = NewRecords<InputGroup>(lk);
  g->groupKind = kind;
  g->sectionName = section;
  g->fileName = file;
  return g;
}

// Run-time support inputs around the program's constructor or destructor
// entries.
void AddTableInputs(Linker& lk, OutputSection* x, const char* name, bool destructors) {
  if (x == nullptr) return;
  auto support = [&](const char* file) {
    InputGroup* g = NewGroup(lk, kGroupInputs, name, file);
    // Only groups bound to a support object are marked here; the groups without a file name are
    // left as NewGroup made them.
    g->used = 1;
    return g;
  };
  if (x->inputs == nullptr) {
    InputGroup* a = support(kInitCpp);
    InputGroup* b = destructors ? support(kDtorChain) : NewGroup(lk, kGroupInputs, name, nullptr);
    InputGroup* c = destructors ? NewGroup(lk, kGroupInputs, name, nullptr)
                                : NewGroup(lk, kGroupInputs, "sinit", nullptr);
    a->next = b;
    b->next = c;
    x->inputs = a;
    return;
  }
  InputGroup* m = nullptr;
  InputGroup* prev = nullptr;
  // p trails g by one node, so prev ends as the node before the match, or null when the match is
  // the head of the list.
  for (InputGroup *g = x->inputs, *p = nullptr; g != nullptr; p = g, g = g->next)
    if (g->sectionName != nullptr && std::strcmp(g->sectionName, name) == 0) {
      m = g;
      prev = p;
      break;
    }
  // With no group of the table's own name, the first group stands in for it. prev is still null
  // then, so the new group becomes the head.
  if (m == nullptr) m = x->inputs;
  InputGroup* before = support(kInitCpp);
  before->next = m;
  if (prev == nullptr)
    x->inputs = before;
  else
    prev->next = before;
  // Goes directly behind m, so groups that already followed m keep their order after it.
  InputGroup* after = destructors ? support(kDtorChain) : NewGroup(lk, kGroupInputs, "sinit", nullptr);
  after->next = m->next;
  m->next = after;
}

// Callers count on this not returning: they use their section pointer afterwards without another
// null test. The second report must therefore end the link.
[[noreturn]] void NoEntrySection(Linker& lk) {
  ReportCountedError(
      lk, lk.settings.romImage ? kMsgEntrySectionUncompressedRom : kMsgEntrySectionUncompressed);
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

// Differs from FindOutputSectionByName in passing over compressed sections, so a later
// uncompressed section of the same name is still found.
OutputSection* FirstUncompressedNamed(Linker& lk, const char* name) {
  for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next)
    if (x->kind != kOutGroup && x->kind != kOutDefinition && x->name != nullptr &&
        std::strcmp(x->name, name) == 0 && x->typeCode != kCodeCompressed)
      return x;
  return nullptr;
}

}  // namespace

uint8_t SectionTypeOfName(const char* name) {
  if (name == nullptr || *name == '\0') return kCodeUnknown;
  for (size_t i = 0; i < std::size(kNamedCodes); ++i) {
    if (std::strcmp(name, kNamedCodes[i].name) == 0) return kNamedCodes[i].code;
    // Tested once the fifth row has failed, so .debug_line becomes kCodeDebug without a row of its
    // own. The exact rows before it, .line among them, are tried first.
    if (i == 4 && std::strncmp(name, ".debug", 6) == 0) return kCodeDebug;
  }
  return kCodeUnknown;
}

// Returns the base only when a dot follows it. ".sdata2.x" fails against ".sdata", since the next
// character is '2', and goes on to match ".sdata2". A bare ".text" gives null, because it is
// already the base name.
const char* ConventionalSectionName(const char* name) {
  if (name == nullptr) return nullptr;
  for (const char* base : kConventionalSections) {
    const size_t n = std::strlen(base);
    if (std::strncmp(name, base, n) == 0 && name[n] == '.') return base;
  }
  return nullptr;
}

// ".init_array.00101" returns ".init_array" with priority 101. A bare table name, a trailing dot
// with nothing behind it, or any character that is not a digit gives null and leaves *priority
// untouched. The priority pointer may be null when only the table is wanted.
const char* PrioritizedTableName(const char* name, uint32_t* priority) {
  if (name == nullptr) return nullptr;
  for (const char* base : kPrioritizedTables) {
    const size_t n = std::strlen(base);
    if (std::strncmp(name, base, n) != 0 || name[n] != '.' || name[n + 1] == '\0') continue;
    uint64_t value = 0;
    for (const char* c = name + n + 1; *c != '\0'; ++c) {
      if (*c < '0' || *c > '9') return nullptr;
      value = value * 10 + static_cast<uint64_t>(*c - '0');
      // Checking after each digit keeps value within 32 bits before the next multiplication, so
      // the 64-bit sum cannot wrap however long the name is. 4294967295 is accepted and 4294967296
      // is refused.
      if (value > 0xFFFFFFFFu) return nullptr;
    }
    if (priority != nullptr) *priority = static_cast<uint32_t>(value);
    return base;
  }
  return nullptr;
}

// ".sdata.x" has no row of its own, so its base ".sdata" is looked up and gives kCodeSdata.
// ".text.f" still comes back unknown, because ".text" has no row in kNamedCodes either.
uint8_t InputSectionTypeOfName(const char* name) {
  uint8_t code = SectionTypeOfName(name);
  if (code != kCodeUnknown) return code;
  const char* base = ConventionalSectionName(name);
  return base != nullptr ? SectionTypeOfName(base) : code;
}

// Compares whole names, so a longer name that merely begins with one of the marks does not count.
bool OnlyMarksObject(const char* name) {
  if (name == nullptr) return false;
  for (const char* mark : kObjectMarks)
    if (std::strcmp(name, mark) == 0) return true;
  return false;
}

bool HasFixedMeaning(const OutputSection& x) {
  // This flag is filled in by SetSectionAttributes; before that has run, only the names below can
  // decide.
  if (x.predefinedSemantics != 0) return true;
  if (x.name == nullptr) return false;
  for (const char* name : kFixedMeaningSections)
    if (std::strcmp(x.name, name) == 0) return true;
  return false;
}

bool IsStartupTableInput(const char* name) {
  if (name == nullptr) return false;
  for (const char* table : kStartupTables) {
    const size_t n = std::strlen(table);
    // Accepts ".init_array" and ".init_array.5" but not ".init_array5": the table name must end
    // there or be followed by a dot.
    if (std::strncmp(name, table, n) == 0 && (name[n] == '\0' || name[n] == '.')) return true;
  }
  return false;
}

// Goes by the stored code, so sections still marked unknown are missed until FinishSectionList has
// derived their codes from their names.
OutputSection* FirstOfCode(Linker& lk, uint8_t code) {
  for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next)
    if (x->typeCode == code) return x;
  return nullptr;
}

// Makes the root on first use, so the list functions also work in a link without a command file.
LcfRoot& CommandFileRoot(Linker& lk) {
  EabiState& e = lk.run.eabi;
  if (e.lcf == nullptr) e.lcf = NewRecords<LcfRoot>(lk);
  return *e.lcf;
}

const char* CommandFileName(const Linker& lk) {
  // Reads the pointer directly because CommandFileRoot may create a root and this Linker is const.
  // The result is an empty string, never null, when there is no root or no file name.
  const LcfRoot* root = lk.run.eabi.lcf;
  return root != nullptr && root->fileName != nullptr ? root->fileName : "";
}

std::string CommandFileCause(const Linker& lk) {
  const char* name = CommandFileName(lk);
  return *name != '\0' ? std::string("in the command file '") + name + "'" : std::string();
}

// Pushes at the head, so the list runs in reverse: after the default sections are made,
// .debug_srcinfo comes first and .debug last.
void PushDebugSection(Linker& lk, OutputSection& x) {
  auto* node = NewRecords<DebugSectionNode>(lk);
  node->section = &x;
  node->next = lk.run.eabi.debugSections;
  lk.run.eabi.debugSections = node;
}

// Leaves section.next as it is. It should be null on entry, or whatever it points to joins the
// list as well.
void AppendOutputSection(Linker& lk, OutputSection& section) {
  LcfRoot& root = CommandFileRoot(lk);
  OutputSection** at = &root.sections;
  while (*at != nullptr) at = &(*at)->next;
  *at = &section;
}

InputGroup* NewDefaultInputGroup(Linker& lk, const OutputSection& section) {
  return NewGroup(lk, section.kind, section.name, nullptr);
}

// Numbers are handed out in the order made: the section, its .rela, its .kvcats and, in a partial
// link, the .rela of that. With both settings on, .data as number n gives .rela.data n+1,
// .kvcats.data n+2 and .rela.kvcats.data n+3. Companions are reached through their owner's
// pointers and are not put on the section list.
OutputSection* NewOutputSection(Linker& lk, const char* name, uint8_t code, uint8_t kind) {
  OutputSection* x = NewRecord(lk, name, code, kind);
  if (kind == kOutLoadable || kind == kOutDebug) {
    OutputSection* rela = NewRecord(lk, Concat(lk, ".rela", name), kCodeRela, kOutTable);
    rela->owner = x;
    x->relaSection = rela;
  }
  if (kind == kOutLoadable && lk.settings.writeCatsSections) {
    OutputSection* cats = NewRecord(lk, Concat(lk, ".kvcats", name), kCodeCats, kOutCats);
    cats->owner = x;
    x->catsSection = cats;
    if (lk.settings.partialLink) {
      OutputSection* rela = NewRecord(lk, Concat(lk, ".rela", cats->name), kCodeRela, kOutTable);
      rela->owner = cats;
      cats->relaSection = rela;
    }
  }
  return x;
}

void SetSectionAttributes(Linker& lk, OutputSection& x) {
  // The table has 31 rows, so this keeps the index inside it. A section with any other code keeps
  // its headers, but its companions below are still handled.
  if (x.typeCode >= 1 && x.typeCode <= 30) {
    const CodeAttributes& a = kAttributes[x.typeCode];
    if (a.type != kKeep) x.shdr.sh_type = a.type;
    if (a.flags != kKeep) x.shdr.sh_flags = a.flags;
    if (a.align != kKeep) x.shdr.sh_addralign = a.align;
    if (a.entsize != kKeep) x.shdr.sh_entsize = a.entsize;
    if (a.phdrFlags != kKeep) {
      x.phdr.p_type = 1;
      x.phdr.p_flags = a.phdrFlags;
      // Copied without a kKeep test, so a row that gives phdrFlags must also give an alignment.
      // All the present rows do.
      x.phdr.p_align = a.align;
    }
    x.predefinedSemantics = a.predefined;
    EabiState& e = lk.run.eabi;
    switch (x.typeCode) {
      case kCodeNull: SetHolder(lk, e.nullSection, x, __LINE__); break;
      case kCodeLine: SetHolder(lk, e.lineSection, x, __LINE__); break;
      case kCodeSymtab: SetHolder(lk, e.symtabSection, x, __LINE__); break;
      case kCodeStrtab: SetHolder(lk, e.strtabSection, x, __LINE__); break;
      case kCodeShstrtab: SetHolder(lk, e.shstrtabSection, x, __LINE__); break;
      case kCodeSeginfo:
        SetHolder(lk, e.seginfoSection, x, __LINE__);
        x.shdr.sh_addr = 0;
        x.shdr.sh_info = 0;
        break;
      // Has no check for a second claim: with several comment sections the last one handled is
      // kept.
      case kCodeComment: e.commentSection = &x; break;
      default: break;
    }
  }
  // The companions are not on the section list, so this recursion is how they get their
  // attributes. A .kvcats section passes them on to its own .rela in the same way.
  if (x.relaSection != nullptr) SetSectionAttributes(lk, *x.relaSection);
  if (lk.settings.writeCatsSections && x.catsSection != nullptr) {
    SetSectionAttributes(lk, *x.catsSection);
  }
}

void BuildDefaultSections(Linker& lk) {
  EabiState& e = lk.run.eabi;
  // Done before the command-file test because both paths need the header.
  e.outputComment = static_cast<uint8_t*>(ArenaZeroed(lk, kCommentHeaderSize));
  BuildCommentHeader(lk, e.outputComment);
  // The command file has then supplied the sections, so nothing is made here and only the order of
  // the two pairs is checked.
  if (e.commandFileInForce) {
    CheckSmallDataOrder(lk, ".sdata", ".sbss");
    CheckSmallDataOrder(lk, ".sdata2", ".sbss2");
    return;
  }
  LcfRoot& root = CommandFileRoot(lk);
  OutputSection* last = nullptr;
  auto add = [&](const DefaultSection& d) {
    OutputSection* x = NewOutputSection(lk, d.name, d.code, d.kind);
    // The first section replaces the head of the list, so anything linked to the root earlier
    // would be dropped. This path expects an empty list.
    if (last == nullptr)
      root.sections = x;
    else
      last->next = x;
    last = x;
    return x;
  };
  for (const DefaultSection& d : kDefaultsBeforeSmallData) {
    OutputSection* x = add(d);
    if (d.code == kCodeCtors) e.ctorsSection = x;
    if (d.code == kCodeDtors) e.dtorsSection = x;
    if (d.code == kCodeExtabIndex) e.extabindexSection = x;
    for (const CompressedInput& c : kCompressedInputs)
      if (std::strcmp(d.name, c.section) == 0) {
        // Set here so that FinishSectionList, which fills in only empty input lists, leaves these
        // groups alone. The flags are those that row 9 of kAttributes gives compressed code.
        x->inputs = NewGroup(lk, kGroupInputs, c.input, nullptr);
        x->inputs->sectionFlags = 0x40000006;
      }
  }
  // Takes the new tail back, so .bss and the sections after it follow .PPC.EMB.sbss0.
  last = AddSmallDataSections(lk, last);
  for (const DefaultSection& d : kDefaultsAfterSmallData) {
    OutputSection* x = add(d);
    if (d.code == kCodeDebug) PushDebugSection(lk, *x);
  }
  if (lk.settings.romImage) add({".PPC.EMB.seginfo", kCodeSeginfo, kOutTable});
}

// Splices the four sections in behind the given one, ahead of whatever followed it, and returns
// the last. With null the first goes to the end of the list and the others follow it. Numbers
// still show the order of making, so sections spliced into the middle may have higher numbers than
// those after them.
OutputSection* AddSmallDataSections(Linker& lk, OutputSection* after) {
  OutputSection* made[std::size(kSmallDataChain)] = {};
  OutputSection* last = after;
  for (size_t i = 0; i < std::size(kSmallDataChain); ++i) {
    const DefaultSection& d = kSmallDataChain[i];
    made[i] = NewOutputSection(lk, d.name, d.code, d.kind);
    if (last != nullptr) {
      made[i]->next = last->next;
      last->next = made[i];
    } else {
      AppendOutputSection(lk, *made[i]);
    }
    last = made[i];
  }
  made[0]->smallDataPartner = made[1];
  made[1]->smallDataPartner = made[0];
  made[2]->smallDataPartner = made[3];
  made[3]->smallDataPartner = made[2];
  return made[3];
}

// Must run once, on the finished list: a second pass would claim the single-section slots again
// and end in an internal error. Two listed sections with a code such as .symtab's fail the same
// way.
void FinishSectionList(Linker& lk) {
  for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next) {
    // Only a code still unknown is derived from the name; a code set when the section was made
    // stands.
    if (x->typeCode == kCodeUnknown) x->typeCode = SectionTypeOfName(x->name);
    SetSectionAttributes(lk, *x);
    // The .comment code is named separately so that such a section gets inputs whatever its kind.
    if ((x->kind == kOutLoadable || x->kind == kOutDebug || x->typeCode == kCodeComment) &&
        x->inputs == nullptr)
      x->inputs = NewDefaultInputGroup(lk, *x);
  }
  // Pairs by name, so sections from a command file are linked too. For the default list this is
  // where .sdata and .sbss become partners. When one of a pair is absent, the other is left
  // unchanged.
  for (const SmallDataPair& p : kSmallDataPairs) {
    OutputSection* a = FindOutputSectionByName(lk, p.data);
    OutputSection* b = FindOutputSectionByName(lk, p.bss);
    if (a != nullptr && b != nullptr) {
      a->smallDataPartner = b;
      b->smallDataPartner = a;
    }
  }
}

void CheckSmallDataOrder(Linker& lk, const char* first, const char* second) {
  OutputSection* a = FindOutputSectionByName(lk, first);
  OutputSection* b = FindOutputSectionByName(lk, second);
  if (a == nullptr || b == nullptr) return;
  OutputSection* following = a->next;
  while (following != nullptr && following->kind != kOutLoadable) following = following->next;
  if (following == b) return;
  ReportCountedError(lk, kMsgSmallDataOrder, {first, second});
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void AddCtorsInputs(Linker& lk) { AddTableInputs(lk, lk.run.eabi.ctorsSection, ".ctors", false); }

void AddDtorsInputs(Linker& lk) { AddTableInputs(lk, lk.run.eabi.dtorsSection, ".dtors", true); }

OutputSection* FindOutputSectionByName(Linker& lk, const char* name) {
  // Groups and definitions share this list with real sections, so they are passed over even when
  // the name matches. The first match wins.
  for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next)
    if (x->kind != kOutGroup && x->kind != kOutDefinition && x->name != nullptr &&
        std::strcmp(x->name, name) == 0)
      return x;
  return nullptr;
}

// Searches the layout order rather than the section list, so a section that has not been placed
// gives null even if its number is in use.
OutputSection* FindPlacedSection(Linker& lk, int32_t number) {
  LayoutState& L = lk.run.layout;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection* x = L.layoutOrder[i];
    if (x->kind == kOutGroup || x->kind == kOutDefinition) continue;
    if (x->number == number) return x;
  }
  return nullptr;
}

// "__start" is preferred over the configured entry name. The result is also stored in
// entrySection.
OutputSection* FindEntrySection(Linker& lk) {
  LinkSymbol* s = LookupGlobal(lk, "__start");
  if (s == nullptr) s = LookupGlobal(lk, lk.settings.entryName);
  OutputSection* x = nullptr;
  // Only a symbol defined in one of the linked objects leads to an input section; otherwise the
  // uncompressed .init is used, and its absence ends the link.
  if (s != nullptr && s->scope >= 0 && s->scope < lk.run.objectCount && s->elfSymbol != nullptr) {
    const ObjectFileEntry& o = lk.run.objects[s->scope];
    const uint32_t shndx = SectionIndexOf(lk, o, *s->elfSymbol);
    // When the index is 0, out of range or has no header, x stays null and no error is raised, so
    // the result can be null.
    if (shndx != 0 && shndx < o.sectionCount && o.sections[shndx].header != nullptr) {
      const InputSection& in = o.sections[shndx];
      if ((in.header->sh_flags & kShfCompressed) == 0) {
        x = in.outputSection;
      } else {
        // The entry may not lie in compressed code, so the output section bearing the input's own
        // name is tried first, then .init.
        x = FirstUncompressedNamed(lk, in.name);
        if (x == nullptr) x = FirstUncompressedNamed(lk, ".init");
        if (x == nullptr) NoEntrySection(lk);
      }
    }
  } else {
    x = FirstUncompressedNamed(lk, ".init");
    if (x == nullptr) NoEntrySection(lk);
  }
  lk.run.eabi.entrySection = x;
  return x;
}

}  // namespace vx::linker
