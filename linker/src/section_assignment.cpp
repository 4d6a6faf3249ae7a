// Assignment runs while objects are read, section by section in link order;
// what it decides (codes, output sections, groups, the holders of the EABI
// back end) stays for the rest of the link. A type-only match adds an input
// group for the name, so the next section of that name matches it by name.
#include "section_assignment.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "compiler_data.h"
#include "eabi_sections.h"
#include "memory.h"
#include "messages.h"
#include "symbols.h"

namespace vx::linker {

namespace {

constexpr char kModule[] = "ELF_PPC_EABI";

struct FlagsText {
  uint32_t flags;
  const char* text;
};
constexpr FlagsText kFlagsTexts[] = {
    {0, "NO PERMISSION"}, {2, "CONST"}, {3, "DATA"}, {6, "CODE"}, {7, "MIXED"}, {0x40000006, "ZCODE"},
};

bool Fits(uint32_t g, uint32_t c) { return (g & c) == g; }
bool Compressed(const InputSection& s) { return (s.header->sh_flags & kShfCompressed) != 0; }

bool StartsWith(const char* s, const char* prefix) {
  return s != nullptr && std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

bool Same(const char* a, const char* b) { return a != nullptr && b != nullptr && std::strcmp(a, b) == 0; }

const ObjectFileEntry& Object(Linker& lk, int32_t i) { return lk.run.objects[i]; }

const char* MemberOrFile(Linker& lk, int32_t i) { return ObjectFileName(lk, i); }

// The four texts that name an input in relocation-style messages.
struct FileQuad {
  const char* a;
  const char* b;
  const char* c;
  const char* d;
};
FileQuad QuadOf(Linker& lk, int32_t i) {
  const ObjectFileEntry& o = Object(lk, i);
  const char* file = o.inputFile != nullptr ? o.inputFile->name : "";
  if (o.archiveMember != nullptr && o.memberName != nullptr)
    return {o.memberName, " of archive '", file, "'"};
  return {file, "", "", ""};
}

[[noreturn]] void Fail(Linker& lk, int n, MessageArgs args) {
  ReportCountedError(lk, n, args);
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

// The same for an input that cannot join its output section, with a cause
// naming the file (or the archive member) it comes from: in a link of a
// library the member may be one nothing else names.
[[noreturn]] void FailInput(Linker& lk, int n, MessageArgs args, const InputSection& s) {
  const ObjectFileEntry& o = Object(lk, s.objectIndex);
  const char* file = o.inputFile != nullptr && o.inputFile->displayName != nullptr
                         ? o.inputFile->displayName
                         : "";
  std::string from = o.archiveMember != nullptr && o.memberName != nullptr
                         ? std::string("'") + o.memberName + "' of archive '" + file + "'"
                         : std::string("'") + file + "'";
  ReportCountedError(lk, n, args,
                     "'" + std::string(s.name != nullptr ? s.name : "") + "' comes from " + from);
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void AppendGroup(OutputSection& x, InputGroup& g) {
  InputGroup** at = &x.inputs;
  while (*at != nullptr) at = &(*at)->next;
  *at = &g;
}

// The start-up code runs a table from its start, so the entries of a
// priority come ahead of the table's plain ones, a lower number first; those
// of one priority stay in link order.
void InsertPrioritized(OutputSection& x, InputGroup& g, const char* table, uint32_t priority) {
  InputGroup** at = &x.inputs;
  for (; *at != nullptr; at = &(*at)->next) {
    const InputGroup& e = **at;
    if (e.groupKind != kGroupInputs) continue;
    uint32_t p = 0;
    if (Same(e.sectionName, table) || (Same(PrioritizedTableName(e.sectionName, &p), table) && p > priority))
      break;
  }
  g.next = *at;
  *at = &g;
}

void AppendMatched(InputGroup& g, InputSection& s) {
  s.nextMatched = nullptr;
  if (g.matchedTail == nullptr)
    g.matched = &s;
  else
    g.matchedTail->nextMatched = &s;
  g.matchedTail = &s;
  g.used = 1;
}

// Holders set when an input names them: setting one twice is counted, not
// fatal, so the link reports everything it finds.
void TakeHolder(Linker& lk, OutputSection*& holder, OutputSection& x, int line) {
  if (holder != nullptr && holder != &x) {
    ReportCountedError(lk, kMsgInternalLinkerError, {kModule, static_cast<int32_t>(line)});
    return;
  }
  holder = &x;
}

// Puts a section ahead of the first zero-fill one in the list of output
// sections.
void InsertBeforeZeroFill(Linker& lk, OutputSection& section) {
  OutputSection** at = &CommandFileRoot(lk).sections;
  while (*at != nullptr && (*at)->typeCode != kCodeSbss && (*at)->typeCode != kCodeBss)
    at = &(*at)->next;
  section.next = *at;
  *at = &section;
}

// The output section `name` (by default the input's own) made for input
// `s`, which no section takes.
OutputSection* MakeNamedSection(Linker& lk, InputSection& s, int32_t objectIndex,
                                const char* name = nullptr) {
  EabiState& e = lk.run.eabi;
  if (name == nullptr) name = s.name;
  OutputSection* x = NewOutputSection(lk, name, s.typeCode, kOutLoadable);
  // A loader maps the zero fill after the file's bytes of its segment: a
  // section with contents made for an input (a start-up table no section
  // takes) goes before the zero fill, not after it, where its file offset
  // would follow the bytes the zero fill does not have.
  if (s.header->sh_type != kShtNobits)
    InsertBeforeZeroFill(lk, *x);
  else
    AppendOutputSection(lk, *x);
  SetSectionAttributes(lk, *x);
  x->inputs = NewDefaultInputGroup(lk, *x);
  s.inputEntry = x->inputs;
  if (StartsWith(s.name, ".abs.")) {
    unsigned int origin = 0;
    if (std::sscanf(s.name + 5, "%x", &origin) != 1) origin = 0;
    auto* region = NewRecords<MemoryRegion>(lk);
    region->name = s.name;
    region->origin = lk.settings.partialLink ? 0 : origin;
    region->length = 0xFFFFFFFFu;
    MemoryRegion** at = &CommandFileRoot(lk).memory;
    while (*at != nullptr) at = &(*at)->next;
    *at = region;
    x->region = region;
    return x;
  }
  if (e.commandFileInForce) {
    MemoryRegion* first = CommandFileRoot(lk).memory;
    if (first == nullptr || first->name != nullptr) InternalError(lk, kModule, __LINE__);
    x->region = first;
    x->madeForInput = 1;
    ReportWarning(lk, kMsgOutputSectionCreated, {s.name, MemberOrFile(lk, objectIndex), name});
    if (Same(s.name, ".ctors")) {
      TakeHolder(lk, e.ctorsSection, *x, __LINE__);
      AddCtorsInputs(lk);
    } else if (Same(s.name, ".dtors")) {
      TakeHolder(lk, e.dtorsSection, *x, __LINE__);
      AddDtorsInputs(lk);
    }
  }
  return x;
}

// A section with the BSS kind word holds zero fill; one with no kind word
// takes the kind of what joined it first, or of its name (".sbss"), so that
// braces holding only a symbol definition take every zero-fill input of
// their name as GNU ld does.
bool HoldsZeroFill(const OutputSection& x) { return x.bss != 0 || x.shdr.sh_type == kShtNobits; }

}  // namespace

const char* SectionFlagsText(uint32_t flags, bool bss) {
  if (flags == 3 && bss) return "BSS";
  for (const FlagsText& t : kFlagsTexts)
    if (t.flags == flags) return t.text;
  return "UNKNOWN";
}

bool FileNameMatches(const char* a, const char* b) {
  if (a == nullptr || b == nullptr) return false;
  size_t la = std::strlen(a), lb = std::strlen(b);
  const char* longer = la >= lb ? a : b;
  const char* shorter = la >= lb ? b : a;
  size_t ll = la >= lb ? la : lb, ls = la >= lb ? lb : la;
  size_t start = ll - ls;
  if (std::memcmp(longer + start, shorter, ls) != 0) return false;
  if (ll == ls) return true;
  auto separator = [](char c) { return c == '\\' || c == ':' || c == '/'; };
  return separator(longer[start]) || separator(longer[start - 1]);
}

int Log2OfAlignment(uint32_t a) {
  if (a == 0) return -1;
  if ((a & (a - 1)) != 0) return -2;
  int k = 0;
  while ((a >> k) != 1) ++k;
  return k;
}

bool PreferForReadOnly(uint32_t c, const OutputSection* best, uint32_t g) {
  if (best == nullptr) return true;
  uint32_t b = best->shdr.sh_flags;
  if (b == c || g != 2) return false;
  if (b == 6) return false;
  if (c == 6) return true;
  if (b == 0x40000006) return false;
  if (c == 0x40000006) return false;
  if (b == 7) return false;
  if (c == 7) return true;
  if (b == 3) return false;
  return c == 3;
}

void ScoreOutputSection(Linker& lk, const char* n, const char* f, const char* m, OutputSection& x,
                        ScoreState& st, uint32_t g, uint8_t b) {
  auto scores = [&](int value, InputGroup* e) {
    if (value > st.score) {
      st.score = value;
      st.best = &x;
      st.entry = e;
    }
  };
  auto force = [&](int value, InputGroup* e) {
    st.score = value;
    st.best = &x;
    st.entry = e;
  };
  for (InputGroup* e = x.inputs; e != nullptr; e = e->next) {
    if (e->groupKind != kGroupInputs) continue;
    if (e->sectionName == nullptr && e->fileName == nullptr) Fail(lk, kMsgLcfInputEmpty, {x.name});
    bool fileMatch = FileNameMatches(e->fileName, f);
    bool fileIsMember = !fileMatch && m != nullptr && FileNameMatches(e->fileName, m);
    if (e->memberName != nullptr && m == nullptr && fileMatch)
      Fail(lk, kMsgArchiveMemberMissing, {e->fileName, e->memberName});
    bool memberMatch = e->memberName != nullptr && m != nullptr && FileNameMatches(e->memberName, m);
    bool flagsSet = e->sectionFlags != 0;
    bool exact = e->bss == b && e->sectionFlags == g;
    if (e->sectionName == nullptr) {
      if (fileMatch && e->memberName == nullptr) {
        if (!flagsSet) scores(12, e);
        else if (exact) scores(13, e);
      } else if (fileMatch && memberMatch) {
        if (!flagsSet) scores(20, e);
        else if (exact) scores(21, e);
      } else if (fileIsMember && e->memberName == nullptr) {
        if (flagsSet && !exact) continue;
        if (flagsSet) force(17, e);
        scores(16, e);
      }
      continue;
    }
    if (n == nullptr || std::strcmp(e->sectionName, n) != 0) continue;
    if (e->fileName == nullptr) {
      if (!flagsSet) {
        scores(8, e);
        if (x.shdr.sh_flags == g)
          scores(10, e);
        else if (Fits(g, x.shdr.sh_flags) && PreferForReadOnly(x.shdr.sh_flags, st.best, g))
          scores(9, e);
      } else if (e->bss == b) {
        if (e->sectionFlags == g)
          scores(11, e);
        else if (Fits(g, e->sectionFlags) && PreferForReadOnly(e->sectionFlags, st.best, g))
          scores(7, e);
        else if (!Fits(g, e->sectionFlags))
          scores(6, e);
      }
    } else if (fileMatch && e->memberName == nullptr) {
      if (!flagsSet) scores(14, e);
      else if (exact) scores(15, e);
    } else if (fileMatch && memberMatch) {
      if (!flagsSet) {
        scores(22, e);
      } else if (exact) {
        force(23, e);
        return;
      }
    } else if (fileIsMember && e->memberName == nullptr) {
      if (flagsSet && !exact) continue;
      if (flagsSet) force(19, e);
      scores(18, e);
    }
  }
  if (st.score >= 8) return;
  uint32_t xf = x.shdr.sh_flags;
  if (xf != 0 && HoldsZeroFill(x) != (b != 0)) return;
  bool same = Same(x.name, n);
  if ((HasFixedMeaning(x) || IsStartupTableInput(n)) && !same) return;
  bool differ = xf != g;
  bool prefer = Fits(g, xf) && PreferForReadOnly(xf, st.best, g);
  int t = same && !differ             ? 5
          : same && differ && prefer  ? 4
          : same && differ            ? 3
          : !same && !differ          ? 2
          : !same && differ && prefer ? 1
                                      : 0;
  if (t > st.score) {
    st.score = t;
    st.best = &x;
  }
}

OutputSection* MatchOutputSection(Linker& lk, int32_t objectIndex, InputSection& s) {
  const ObjectFileEntry& o = Object(lk, objectIndex);
  const char* f = o.inputFile != nullptr ? o.inputFile->displayName : "";
  const char* m = o.archiveMember != nullptr ? o.memberName : nullptr;
  uint32_t g = s.header->sh_flags;
  uint8_t zeroFill = s.header->sh_type == kShtNobits ? 1 : 0;
  auto score = [&](const char* name) {
    ScoreState st;
    for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next)
      if (x->kind == kOutLoadable) ScoreOutputSection(lk, name, f, m, *x, st, g, zeroFill);
    return st;
  };
  ScoreState st = score(s.name);
  // An input no line names that the compilers named "OUT.anything" goes
  // where the inputs named OUT go, or else into the output section OUT. A
  // constructor or destructor of a priority no line names goes where its
  // table goes too, but in a group of its own (below).
  uint32_t priority = 0;
  const char* table = st.score < 8 ? PrioritizedTableName(s.name, &priority) : nullptr;
  bool byConvention = false;
  if (const char* base = table != nullptr ? table : ConventionalSectionName(s.name);
      base != nullptr && st.score < 8) {
    ScoreState named = score(base);
    if (named.score >= 8 || (named.best != nullptr && Same(named.best->name, base))) {
      st = named;
      byConvention = true;
    }
  }
  // A prioritized part of a start-up table that no section takes gets the
  // table's own section, which the table's other parts then join.
  bool made = false;
  if (table != nullptr && st.best == nullptr) {
    st.best = MakeNamedSection(lk, s, objectIndex, table);
    made = true;
  }
  if (st.best != nullptr && IsSmallDataCode(s.typeCode) && s.typeCode != st.best->typeCode) {
    if (st.score > 7)
      Fail(lk, kMsgSmallDataOwnOutput, {s.name, MemberOrFile(lk, objectIndex), st.best->name});
    return nullptr;
  }
  if (st.best != nullptr && (st.score < 8 || table != nullptr)) {
    if (st.score < 3 && StartsWith(s.name, ".abs.")) return nullptr;
    auto* group = NewRecords<InputGroup>(lk);
    group->groupKind = kGroupInputs;
    group->sectionName = s.name;
    group->sectionFlags = g;
    if (table != nullptr)
      InsertPrioritized(*st.best, *group, table, priority);
    else
      AppendGroup(*st.best, *group);
    st.entry = group;
    bool quiet = byConvention || made;
    if (st.score < 3 && !quiet) {
      EabiState& e = lk.run.eabi;
      if (Same(s.name, "extabindex")) {
        TakeHolder(lk, e.extabindexSection, *st.best, __LINE__);
      } else if (Same(s.name, ".ctors")) {
        TakeHolder(lk, e.ctorsSection, *st.best, __LINE__);
        AddCtorsInputs(lk);
      } else if (Same(s.name, ".dtors")) {
        TakeHolder(lk, e.dtorsSection, *st.best, __LINE__);
        AddDtorsInputs(lk);
      } else {
        size_t len = std::strlen(s.name);
        quiet = len >= 6 && std::strcmp(s.name + len - 6, "BINARY") == 0;
      }
    }
    if (!quiet && o.archiveMember != nullptr)
      lk.run.heldSectionWarnings.push_back({kMsgNoInputForSectionType, &s, 0});
    else if (!quiet)
      ReportWarning(lk, kMsgNoInputForSectionType,
                    {s.name, SectionFlagsText(g, zeroFill != 0), MemberOrFile(lk, objectIndex),
                     s.name, st.best->name});
  }
  s.inputEntry = st.entry;
  return st.best;
}

void MergeSectionAttributes(Linker& lk, OutputSection& x, InputSection& s) {
  if (x.typeCode == kCodeUnknown) {
    x.typeCode = s.typeCode;
    SetSectionAttributes(lk, x);
  }
  uint32_t a = s.header->sh_addralign;
  int log = Log2OfAlignment(a);
  if (log < 1 || log > 30) {
    // Assemblers give byte alignment (or none) to sections they leave empty
    // and to debug sections; only a loaded section with contents is worth a
    // word about it.
    bool loadedBytes = (s.header->sh_flags & kShfAlloc) != 0 && s.header->sh_size != 0;
    FileQuad q = QuadOf(lk, s.objectIndex);
    if (loadedBytes && Object(lk, s.objectIndex).archiveMember != nullptr)
      lk.run.heldSectionWarnings.push_back({kMsgBadAlignment, &s, a});
    else if (loadedBytes)
      ReportWarning(lk, kMsgBadAlignment, {s.name, q.a, q.b, q.c, q.d, static_cast<int32_t>(a)});
    a = 4;
    s.header->sh_addralign = 4;
  }
  if (x.shdr.sh_addralign < a) {
    x.shdr.sh_addralign = a;
    x.phdr.p_align = a;
  }
  if (x.shdr.sh_type == 0) x.shdr.sh_type = s.header->sh_type;
  uint32_t sf = s.header->sh_flags;
  bool sCompressed = Compressed(s);
  bool sWritable = (sf & kShfWrite) != 0;
  bool sExec = (sf & kShfExec) != 0;
  // An entry that names a file alone takes every section of it: code and
  // data meeting in one output section make it writable and executable,
  // which is said once, when it happens.
  auto warnMixed = [&] {
    FileQuad f = QuadOf(lk, s.objectIndex);
    ReportWarning(lk, kMsgCodeTakesData, {x.name, s.name, f.a, f.b, f.c, f.d});
  };
  if (x.predefinedSemantics == 0) {
    if (IsSmallDataCode(s.typeCode) && s.typeCode != x.typeCode)
      Fail(lk, kMsgLcfMixedPredefined, {x.name, s.name});
    switch (x.typeCode) {
      case kCodeUnknown:
        InternalError(lk, kModule, __LINE__);
      case kCodeText:
        if (sCompressed) ReportCountedError(lk, kMsgLcfMixedCompression, {s.name, x.name});
        if (sWritable) {
          if (s.typeCode != kCodeBss) warnMixed();  // zero-fill data fails below
          x.typeCode = kCodeMixed;
        }
        if (s.typeCode == kCodeBss) FailInput(lk, kMsgLcfMixedBss, {s.name, x.name}, s);
        break;
      case kCodeRodata:
        if (s.typeCode == kCodeMixed || s.typeCode == kCodeText || s.typeCode == kCodeData)
          x.typeCode = s.typeCode;
        if (s.typeCode == kCodeBss) FailInput(lk, kMsgLcfMixedBss, {s.name, x.name}, s);
        if (s.typeCode == kCodeCompressed)
          ReportCountedError(lk, kMsgLcfMixedCompression, {s.name, x.name});
        break;
      case kCodeCompressed:
        if (!sCompressed || sWritable)
          ReportCountedError(lk, kMsgLcfMixedCompression, {s.name, x.name});
        if (s.typeCode == kCodeBss) FailInput(lk, kMsgLcfMixedBss, {s.name, x.name}, s);
        break;
      case kCodeData:
        if (sCompressed) ReportCountedError(lk, kMsgLcfMixedCompression, {s.name, x.name});
        if (sExec) {
          warnMixed();
          x.typeCode = kCodeMixed;
        }
        if (s.typeCode == kCodeBss) FailInput(lk, kMsgLcfMixedBss, {s.name, x.name}, s);
        break;
      case kCodeBss:
        if (s.typeCode != kCodeBss) FailInput(lk, kMsgLcfMixedBss, {x.name, s.name}, s);
        break;
      default:
        break;
    }
  } else {
    if (sCompressed && x.typeCode != kCodeCompressed)
      ReportCountedError(lk, kMsgLcfMixedCompression, {s.name, x.name});
    if (x.shdr.sh_type == kShtProgbits && s.header->sh_type == kShtNobits)
      FailInput(lk, kMsgLcfMixedBss, {s.name, x.name}, s);
    if (x.shdr.sh_type == kShtNobits && s.header->sh_type == kShtProgbits)
      FailInput(lk, kMsgLcfMixedBss, {x.name, s.name}, s);
    if (!Same(x.name, s.name) && !Same(x.name, ConventionalSectionName(s.name)))
      Fail(lk, kMsgLcfMixedPredefined, {x.name, s.name});
  }
  if (x.shdr.sh_flags != sf) {
    x.shdr.sh_flags |= sf;
    uint32_t merged = x.shdr.sh_flags;
    x.phdr.p_flags = ((merged & kShfAlloc) != 0 ? 4u : 0u) | ((merged & kShfWrite) != 0 ? 2u : 0u) |
                     ((merged & kShfExec) != 0 ? 1u : 0u);
  }
  x.phdr.p_type = 1;
}

void ReportHeldSectionWarnings(Linker& lk) {
  auto kept = [&](const InputSection& s) {
    return Object(lk, s.objectIndex).live != 0 && s.live != 0;
  };
  // The sections to name, in the order the link read them; of the two
  // warnings about one section the missing input comes first, as it would
  // have at once.
  std::vector<HeldSectionWarning> shown;
  for (const HeldSectionWarning& w : lk.run.heldSectionWarnings) {
    InputSection* s = w.section;
    if (w.message == kMsgNoInputForSectionType) {
      s = s->inputEntry != nullptr ? s->inputEntry->matched : nullptr;
      while (s != nullptr && !kept(*s)) s = s->nextMatched;
      if (s != nullptr && s->outputSection != nullptr) shown.push_back({w.message, s, 0});
    } else if (kept(*s)) {
      shown.push_back(w);
    }
  }
  lk.run.heldSectionWarnings.clear();
  std::stable_sort(
      shown.begin(), shown.end(), [](const HeldSectionWarning& a, const HeldSectionWarning& b) {
        const InputSection& x = *a.section;
        const InputSection& y = *b.section;
        if (x.objectIndex != y.objectIndex) return x.objectIndex < y.objectIndex;
        if (x.sectionIndex != y.sectionIndex) return x.sectionIndex < y.sectionIndex;
        return a.message == kMsgNoInputForSectionType && b.message != kMsgNoInputForSectionType;
      });
  for (const HeldSectionWarning& w : shown) {
    const InputSection& s = *w.section;
    if (w.message == kMsgBadAlignment) {
      FileQuad q = QuadOf(lk, s.objectIndex);
      ReportWarning(lk, kMsgBadAlignment,
                    {s.name, q.a, q.b, q.c, q.d, static_cast<int32_t>(w.alignment)});
      continue;
    }
    const Elf32Shdr& h = *s.header;
    ReportWarning(lk, kMsgNoInputForSectionType,
                  {s.name, SectionFlagsText(h.sh_flags, h.sh_type == kShtNobits),
                   MemberOrFile(lk, s.objectIndex), s.name, s.outputSection->name});
  }
}

void AssignInputSection(Linker& lk, int32_t objectIndex, InputSection& s) {
  ObjectFileEntry& o = lk.run.objects[objectIndex];
  Elf32Shdr& h = *s.header;
  if (h.sh_addralign == 0) h.sh_addralign = 1;
  // Flags that describe only the contents do not make a kind of section:
  // a member of a section group (a COMDAT function or vtable) and a section
  // of mergeable strings are placed, matched and merged by their other
  // flags, as any section of their kind. The output has no groups and
  // merges nothing, so no output section carries these flags either.
  h.sh_flags &= ~uint32_t{kShfGroup | kShfMerge | kShfStrings};
  s.outputSection = nullptr;
  // The group's own list of members goes nowhere either: it is known, not
  // an unknown section to warn about.
  if (h.sh_type == kShtGroup) return;
  EabiState& e = lk.run.eabi;
  // Indices in sh_info and sh_link were checked against the section count
  // when the object was read.
  if (h.sh_type == kShtRela) {
    if (h.sh_info != 0 && h.sh_info < o.sectionCount) o.sections[h.sh_info].relocations = &s;
    if (lk.settings.partialLink) s.typeCode = kCodeRela;
    return;
  }
  if (h.sh_type == kShtTraceback) {
    if (h.sh_link != 0 && h.sh_link < o.sectionCount) o.sections[h.sh_link].catsSection = &s;
    s.typeCode = kCodeCats;
    lk.settings.emitRelocations = true;
    return;
  }
  // The section indexes of the symbols (".symtab_shndx") the reader of
  // the symbols took: nothing to place.
  if (h.sh_type == kShtSymtabShndx) {
    s.typeCode = kCodeUnknown;
    return;
  }
  uint8_t code = InputSectionTypeOfName(s.name);
  // A mark says something of its object whatever flags it carries (GCC
  // marks an object whose nested functions need an executable stack with
  // ".note.GNU-stack" flagged executable): it is passed over as a mark.
  if (code == kCodeUnknown && OnlyMarksObject(s.name)) {
    s.typeCode = code;
    return;
  }
  if (code == kCodeUnknown) {
    uint32_t f = h.sh_flags;
    if ((f & kShfCompressed) != 0) {
      code = kCodeCompressed;
      lk.settings.emitRelocations = true;
      lk.settings.compressedSeen = true;
    } else if (f == 7) {
      code = kCodeMixed;
    } else if ((f & kShfExec) != 0) {
      code = kCodeText;
    } else if ((f & kShfWrite) != 0) {
      code = h.sh_type == kShtNobits ? kCodeBss : kCodeData;
    } else if ((f & kShfAlloc) != 0 && h.sh_type == kShtProgbits) {
      code = kCodeRodata;
    }
  }
  s.typeCode = code;
  OutputSection* x = nullptr;
  switch (code) {
    case kCodeUnknown:
      if (!OnlyMarksObject(s.name)) ReportWarning(lk, kMsgUnknownSectionIgnored, {s.name});
      return;
    case kCodeDebug: {
      if (Same(s.name, ".debug")) o.debugSection = &s;
      for (DebugSectionNode* d = e.debugSections; d != nullptr && x == nullptr; d = d->next)
        if (Same(d->section->name, s.name)) x = d->section;
      if (x == nullptr) {
        x = NewOutputSection(lk, s.name, kCodeDebug, kOutDebug);
        AppendOutputSection(lk, *x);
        auto* node = NewRecords<DebugSectionNode>(lk);
        node->section = x;
        node->next = e.debugSections;
        e.debugSections = node;
        SetSectionAttributes(lk, *x);
        x->inputs = NewDefaultInputGroup(lk, *x);
      }
      if (lk.settings.generateSymbolics) x->headerIndex = 1;
      s.inputEntry = x->inputs;
      break;
    }
    case kCodeLine:
      x = e.lineSection;
      if (x == nullptr) InternalError(lk, kModule, __LINE__);
      if (lk.settings.generateSymbolics) x->headerIndex = 1;
      s.inputEntry = x->inputs;
      break;
    case kCodeSymtab:
    case kCodeStrtab:
    case kCodeShstrtab:
      s.outputSection = code == kCodeSymtab   ? e.symtabSection
                        : code == kCodeStrtab ? e.strtabSection
                                              : e.shstrtabSection;
      return;
    case kCodeComment:
      if (h.sh_type == kShtNobits || h.sh_size < 11 ||
          std::memcmp(s.contents, kCompilerMagic, 11) != 0)
        return;
      x = e.commentSection;
      if (x == nullptr) InternalError(lk, kModule, __LINE__);
      if (lk.settings.partialLink) x->headerIndex = 1;
      s.inputEntry = x->inputs;
      CheckObjectComment(lk, s);
      break;
    default:
      x = MatchOutputSection(lk, objectIndex, s);
      if (x == nullptr) {
        for (OutputSection* y = CommandFileRoot(lk).sections; y != nullptr; y = y->next)
          if (Same(y->name, s.name))
            Fail(lk, kMsgIncompatibleOutputType,
                 {s.name, SectionFlagsText(y->shdr.sh_flags, HoldsZeroFill(*y)), s.name,
                  MemberOrFile(lk, objectIndex)});
        if (!StartsWith(s.name, ".abs.") && IsSmallDataCode(code)) {
          const char* base = ConventionalSectionName(s.name);
          Fail(lk, kMsgSmallDataNoOutput, {base != nullptr ? base : s.name});
        }
        x = MakeNamedSection(lk, s, objectIndex);
      }
      break;
  }
  MergeSectionAttributes(lk, *x, s);
  s.outputSection = x;
  if (code == kCodeBinary) x->headerIndex = 1;
  if (s.inputEntry != nullptr) AppendMatched(*s.inputEntry, s);
}

}  // namespace vx::linker
