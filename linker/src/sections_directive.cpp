// SECTIONS: the output sections in placement order with their kinds,
// addresses, alignment, fill and regions, their bodies of input entries,
// GROUPs of sections placed together, symbol definitions and assignments
// to the location counter. Every entry is preceded by a placeholder record,
// so that the flat `sections` list keeps the text's structure.
#include <cstring>
#include <string>
#include <vector>

#include "command_file.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "memory.h"
#include "messages.h"

namespace vx::linker {

namespace {

// A null equals nothing, not even another null, so an unnamed memory region is never matched by a
// ">" suffix.
bool Same(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}
// Unlike Same, this has no null check, so both arguments must be real strings.
bool StartsWith(const char* s, const char* prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// DATA and BSS carry the same flags, 3, so only the bss byte tells them apart; it has to travel
// with the flags wherever a kind is copied.
struct Kind {
  const char* word;
  uint32_t flags;
  uint8_t bss;
};
constexpr Kind kKinds[] = {
    {"TEXT", 6, 0}, {"CODE", 6, 0},  {"ZTEXT", 0x40000006, 0}, {"ZCODE", 0x40000006, 0},
    {"MIXED", 7, 0}, {"CONST", 2, 0}, {"DATA", 3, 0},           {"BSS", 3, 1},
};

// A ".abs." name carries its address as 1 to 8 hexadecimal digits.
bool GoodAbsoluteName(const char* name) {
  // Skips the five characters of ".abs.", so the caller must have tested that prefix first.
  // ".abs.80003100" leaves eight digits and passes; a bare ".abs." leaves none and fails.
  const char* digits = name + 5;
  size_t n = std::strlen(digits);
  if (n < 1 || n > 8) return false;
  for (const char* c = digits; *c != '\0'; ++c)
    if (std::strchr("0123456789abcdefABCDEF", *c) == nullptr) return false;
  return true;
}

// Returns a reference so that callers can claim the holder as well as read it. Any name other than
// the first two falls through to the destructor table, so call it only after IsTableName has said
// yes.
OutputSection*& TableHolder(Linker& lk, const char* name) {
  EabiState& e = lk.run.eabi;
  if (Same(name, "extabindex")) return e.extabindexSection;
  if (Same(name, ".ctors")) return e.ctorsSection;
  return e.dtorsSection;
}
bool IsTableName(const char* name) {
  return Same(name, "extabindex") || Same(name, ".ctors") || Same(name, ".dtors");
}

}  // namespace

// With an output section given this is more than a query: a table name claims its holder for that
// section, and a second claim makes the name reserved. With a null output only the fixed names and
// prefixes are tested and nothing changes.
bool IsReservedSectionName(Linker& lk, const char* name, OutputSection* output) {
  // These are mostly prefixes, so ".debug_info" is refused along with ".debug", while the names in
  // the list below must match in full.
  if (Same(name, "sinit") || StartsWith(name, ".rela") || StartsWith(name, ".rel") ||
      StartsWith(name, ".debug"))
    return true;
  for (const char* n : {".strtab", ".shstrtab", ".symtab", ".line", ".comment"})
    if (Same(name, n)) return true;
  if (output != nullptr && IsTableName(name)) {
    OutputSection*& holder = TableHolder(lk, name);
    if (holder != nullptr) return true;
    holder = output;
  }
  return false;
}

// A table's inputs must all go to one output section. The section of the table's own name may
// always list them; otherwise the first section to list the table claims its holder, and any other
// section is refused from then on, including a later output section named after the table.
bool CheckInputPlacement(Linker& lk, OutputSection& output, const char* name, bool namesFile) {
  if (IsTableName(name)) {
    if (namesFile) return false;
    if (Same(output.name, name)) return true;
    OutputSection*& holder = TableHolder(lk, name);
    if (holder == nullptr) holder = &output;
    return holder == &output;
  }
  // A small-data input may be listed only in the output section of its own name, so "*(.sdata)"
  // inside ".data" is refused.
  for (const char* small : {".sdata", ".sbss", ".sdata2", ".sbss2", ".PPC.EMB.sdata0",
                            ".PPC.EMB.sbss0"})
    if (Same(name, small)) return Same(output.name, name);
  return true;
}

// Reads entries up to the matching "}" and calls itself for the body of a GROUP. Failures are kept
// in `error`, and the returned pointer then only shows where reading stopped, so every caller must
// test `error` before going on.
const char* LcfParser::ParseSectionsBlock(const char* p, OutputSection* parent) {
  if (AtEnd(p) || *p != '{') return Fail(kMsgLcfExpected, "{"), p;
  ++p;
  for (;;) {
    p = SkipBlanks(p);
    if (error != 0) return p;
    // Tested before the placeholder is made, so no placeholder is left behind the last entry.
    if (!AtEnd(p) && *p == '}') return p + 1;
    OutputSection* placeholder = NewOutputSection(lk_, "", 0, kOutPlaceholder);
    placeholder->parent = parent;
    Append(*placeholder);
    if (CopyWord(p) == "GROUP") {
      p = SkipBlanks(SkipWord(p));
      if (error != 0) return p;
      if (AtEnd(p)) return Fail(kMsgLcfSyntaxError), p;
      OutputSection* group = NewOutputSection(lk_, "", 0, kOutGroup);
      group->parent = parent;
      Append(*group);
      p = ParseSectionAttributes(p, *group);
      if (error != 0) return p;
      p = SkipBlanks(p);
      if (error != 0) return p;
      // A GROUP inside a GROUP is placed where it stands, in the region and
      // with the fill of the outermost one: its members take that one as
      // their parent, as the inner GROUP itself does.
      ++groupDepth_;
      p = ParseSectionsBlock(p, parent != nullptr ? parent : group);
      --groupDepth_;
      if (error != 0) return p;
      // The depth is back to 0 only for the outermost GROUP, so that one alone reads a fill and a
      // region here.
      if (groupDepth_ == 0) p = ParseSuffixes(p, *group);
      continue;
    }
    const char* name = nullptr;
    p = ReadName(p, NameMode::kPlain, &name);
    if (*name == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
    p = SkipBlanks(p);
    if (error != 0) return p;
    LcfOperator op{};
    int n = 0;
    bool isOperator = MatchOperator(p, &op, &n);
    // A name with no operator after it, as in ".text ALIGN(32) : {", starts an output section, and
    // so does one followed by "(", which opens its kind. The "(" is not consumed here, because
    // ParseOutputSection looks for it.
    if (!isOperator || op.operatorCode == kOpOpen) {
      OutputSection* x = NewOutputSection(lk_, name, 0, kOutLoadable);
      // Checked before Append: the search for duplicates walks the same list and would otherwise
      // find this very section.
      CheckSectionName(*x);
      if (error != 0) return p;
      x->parent = parent;
      Append(*x);
      p = ParseOutputSection(p, *x);
    } else if (op.operatorCode == kOpAssign) {
      OutputSection* x = NewOutputSection(lk_, name, 0, kOutDefinition);
      x->parent = parent;
      Append(*x);
      p = SkipBlanks(p + n);
      bool usesDot = false;
      p = ParseExpression(p, &x->addressExpr, true, &usesDot);
      if (error != 0) return p;
      // An assignment to "." stays in the list as a definition entry only; any other name also
      // becomes a generated symbol.
      if (!Same(name, ".")) DefineGeneratedSymbol(lk_, name, x->addressExpr, x, true);
    } else {
      return Fail(kMsgLcfExpectedOperator, "=", "("), p;
    }
  }
}

// The duplicate search comes first because the reserved test claims table holders: a second
// ".ctors" is reported as a duplicate, not as a name that is not allowed. The search covers every
// kind of entry, so a symbol defined earlier in the list under the same name counts too.
void LcfParser::CheckSectionName(OutputSection& x) {
  for (OutputSection* y = root_->sections; y != nullptr; y = y->next)
    if (Same(y->name, x.name)) return Fail(kMsgLcfDuplicateOutputSection, x.name);
  if (IsReservedSectionName(lk_, x.name, &x)) return Fail(kMsgLcfSectionNameNotAllowed, x.name);
  if (StartsWith(x.name, ".abs.") && !GoodAbsoluteName(x.name))
    return Fail(kMsgLcfBadAddressPart, x.name);
}

const char* LcfParser::ParseSectionKind(const char* p, OutputSection& x) {
  p = SkipBlanks(p + 1);  // past "("
  if (error != 0) return p;
  std::string_view w = CopyWord(p);
  const Kind* kind = nullptr;
  for (const Kind& k : kKinds)
    if (w == k.word) kind = &k;
  if (kind == nullptr) return Fail(kMsgLcfUnknownSectionType), p;
  p = SkipBlanks(SkipWord(p));
  if (error != 0) return p;
  if (AtEnd(p) || *p != ')') return Fail(kMsgLcfExpectedAfter, kind->word, ")"), p;
  // Stored only once the ")" has been seen. ParseInputList copies both values into each input
  // group, where ScoreOutputSection compares them with the input's type.
  x.shdr.sh_flags = kind->flags;
  x.bss = kind->bss;
  return p + 1;
}

const char* LcfParser::ParseAlign(const char* p, OutputSection& x) {
  if (AtEnd(p) || *p != '(') return Fail(kMsgLcfExpectedAfter, "ALIGN", "("), p;
  p = SkipBlanks(p + 1);
  if (error != 0) return p;
  // The number is read in the language's bases, but only hexadecimal
  // digits may follow it up to the ")", without a blank between.
  int fault = 0;
  bool isNumber = false;
  uint32_t value = 0;
  const char* q = ParseNumber(p, &fault, &isNumber, &value);
  if (!isNumber) return Fail(kMsgLcfNumberAfter, "ALIGN"), p;
  if (fault == 87) return Fail(kMsgLcfNotExpected, numberText), q;
  if (AtEnd(q) || *q != ')') return Fail(kMsgLcfNumberAfter, "ALIGN"), q;
  // Kept apart from sh_addralign, which MergeSectionAttributes raises as inputs join the section.
  x.requiredAlign = value;
  return q + 1;
}

// Takes BIND and ALIGN in any order until the ":", which is required even when there are no
// attributes. If one is repeated, the later value replaces the earlier one.
const char* LcfParser::ParseSectionAttributes(const char* p, OutputSection& x) {
  for (;;) {
    p = SkipBlanks(p);
    if (error != 0) return p;
    if (!AtEnd(p) && *p == ':') return p + 1;
    std::string_view w = CopyWord(p);
    if (w == "BIND") {
      p = SkipBlanks(SkipWord(p));
      if (error != 0) return p;
      // The "(" is only looked at, not skipped: ParseExpression starts on it and reads the
      // parenthesized address whole.
      if (AtEnd(p) || *p != '(') return Fail(kMsgLcfExpectedAfter, "BIND", "("), p;
      bool usesDot = false;
      p = ParseExpression(p, &x.addressExpr, false, &usesDot);
      if (error != 0) return p;
    } else if (w == "ALIGN") {
      p = SkipBlanks(SkipWord(p));
      if (error != 0) return p;
      p = ParseAlign(p, x);
      if (error != 0) return p;
    } else {
      return Fail(kMsgLcfExpected, ":"), p;
    }
  }
}

const char* LcfParser::ParseOutputSection(const char* p, OutputSection& x) {
  if (!AtEnd(p) && *p == '(') {
    // The kind has to be known before the body is read, since every input group made there takes
    // its flags from the section.
    p = ParseSectionKind(p, x);
    if (error != 0) return p;
  }
  p = ParseSectionAttributes(p, x);
  if (error != 0) return p;
  p = ParseInputList(p, x);
  if (error != 0) return p;
  // Inside a GROUP the members have no suffixes of their own; the outermost GROUP reads them after
  // its closing brace.
  if (groupDepth_ == 0) p = ParseSuffixes(p, x);
  return p;
}

// Both suffixes are optional, but their order is fixed: "= fill" first, then "> region". With
// neither present, the position returned is that of the next entry.
const char* LcfParser::ParseSuffixes(const char* p, OutputSection& x) {
  p = SkipBlanks(p);
  if (error != 0) return p;
  LcfOperator op{};
  int n = 0;
  if (MatchOperator(p, &op, &n) && op.operatorCode == kOpAssign) {
    p = SkipBlanks(p + n);
    if (error != 0) return p;
    int fault = 0;
    bool isNumber = false;
    // The value is stored whole even when it is too wide: 0x60000000 draws the warning below,
    // which gives 0 as its low 16 bits.
    p = ParseNumber(p, &fault, &isNumber, &x.fillValue);
    if (fault == 87) return Fail(kMsgLcfNotExpected, numberText), p;
    if (fault != 0 || !isNumber) return Fail(kMsgLcfExpectedNumber), p;
    // A gap is filled with 16 bits, the low byte first: a wider value (GNU
    // ld's four-byte nop) would be cut short unseen.
    if (x.fillValue > 0xFFFF)
      ReportWarning(lk_, kMsgLcfFillTooWide,
                    {x.fillValue, x.name != nullptr ? x.name : "GROUP", line, x.fillValue & 0xFFFF},
                    CommandFileCause(lk_));
  }
  p = SkipBlanks(p);
  if (error != 0) return p;
  if (!MatchOperator(p, &op, &n)) return p;
  if (op.operatorCode != kOpGreater) return Fail(kMsgLcfExpected, ">"), p;
  // The region is looked up at once, so it must be declared earlier in the text than the section
  // that names it.
  if (root_->memory == nullptr) return Fail(kMsgLcfExpectedMemory), p;
  p = SkipBlanks(p + n);
  if (error != 0) return p;
  const char* name = nullptr;
  p = ReadName(p, NameMode::kPlain, &name);
  for (MemoryRegion* r = root_->memory; r != nullptr; r = r->next)
    if (Same(r->name, name)) {
      x.region = r;
      return p;
    }
  return Fail(kMsgLcfUndeclaredMemory, name), p;
}

// The null output keeps the reserved test from claiming a table; CheckInputPlacement does that
// itself. The group's fileName must already be set, because a table input tied to a file, such as
// "crt.o(.ctors)", is refused.
void LcfParser::CheckInputName(OutputSection& x, InputGroup& g) {
  const char* name = g.sectionName;
  if (IsReservedSectionName(lk_, name, nullptr) ||
      !CheckInputPlacement(lk_, x, name, g.fileName != nullptr))
    return Fail(kMsgLcfSectionNameNotAllowed, name);
  if (StartsWith(name, ".abs.") && !GoodAbsoluteName(name))
    return Fail(kMsgLcfBadAddressPart, name);
}

const char* LcfParser::ParseInputList(const char* p, OutputSection& x) {
  p = SkipBlanks(p);
  if (error != 0) return p;
  if (AtEnd(p) || *p != '{') return Fail(kMsgLcfExpected, "{"), p;
  ++p;
  // Groups are linked through the tail in text order, which is also the order in which
  // ScoreOutputSection tries them.
  InputGroup** tail = &x.inputs;
  // A symbol set from '.' in a body reads '.' when the section is laid out
  // whole, that is its end, not where the definition stands: one written
  // before inputs (GNU ld's way of marking a table's start) would be the
  // end too. Such a definition is named once an input follows it.
  struct DotDefinition {
    const char* name;
    int32_t line;
  };
  std::vector<DotDefinition> dotDefinitions;
  // Clearing the list afterwards means each definition is named at most once, at the first entry
  // that follows it. One with nothing but other definitions after it is never named.
  auto inputFollows = [&] {
    for (const DotDefinition& d : dotDefinitions) {
      std::string forSymbols = SectionNameForSymbols(lk_, x.name);
      std::string start = "_f" + forSymbols, end = "_e" + forSymbols;
      ReportWarning(lk_, kMsgLcfDotInSection, {d.name, x.name, d.line, start.c_str(), end.c_str()},
                    CommandFileCause(lk_));
    }
    dotDefinitions.clear();
  };
  // `first` tells an empty body from the end of a filled one: on later rounds "}" returns before a
  // group is made, while on the first round it reaches the branch that adds the default entry.
  for (bool first = true;; first = false) {
    p = SkipBlanks(p);
    if (error != 0) return p;
    if (!first && !AtEnd(p) && *p == '}') return p + 1;
    auto* g = NewRecords<InputGroup>(lk_);
    // An entry inherits the section's kind, so in a "(DATA)" section "*(.foo)" scores highest for
    // .foo inputs with flags 3 that are not zero fill.
    g->sectionFlags = x.shdr.sh_flags;
    g->bss = x.bss;
    *tail = g;
    tail = &g->next;
    char c = AtEnd(p) ? '\0' : *p;
    LcfOperator op{};
    int n = 0;
    // "*(name)" leaves fileName null, which ScoreOutputSection takes as a match on the section
    // name in any file.
    if (c == '*') {
      inputFollows();
      g->groupKind = kGroupInputs;
      p = SkipBlanks(p + 1);
      if (error != 0) return p;
      if (AtEnd(p) || *p != '(') return Fail(kMsgLcfExpectedAfter, "*", "("), p;
      p = SkipBlanks(p + 1);
      if (error != 0) return p;
      p = ReadName(p, NameMode::kPlain, &g->sectionName);
      if (*g->sectionName == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
      CheckInputName(x, *g);
      if (error != 0) return p;
      p = SkipBlanks(p);
      if (error != 0) return p;
      if (AtEnd(p) || *p != ')') return Fail(kMsgLcfExpectedAfter, "*", ")"), p;
      ++p;
    } else if (c == '.') {
      p = SkipBlanks(p + 1);
      if (error != 0) return p;
      if (!MatchOperator(p, &op, &n) || op.operatorCode != kOpAssign)
        return Fail(kMsgLcfExpected, "="), p;
      // Moving the location counter counts as content here, so symbols set from "." before it are
      // named as well.
      inputFollows();
      g->groupKind = kGroupDefinition;
      g->sectionName = ".";
      p = SkipBlanks(p + n);
      bool usesDot = false;
      p = ParseExpression(p, &g->valueExpr, true, &usesDot);
      if (error != 0) return p;
    } else if (c == ',') {
      // A comma uses up a round and a group record of its own, and it also ends the first round.
      ++p;
    } else if (c == '}' && first) {
      // An empty body means the section's own name: ".data : {}" gets the same group as ".data : {
      // *(.data) }".
      g->groupKind = kGroupInputs;
      g->sectionName = x.name;
      return p + 1;
    } else {
      g->groupKind = kGroupInputs;
      const char* file = nullptr;
      p = ReadName(p, NameMode::kPlain, &file);
      if (*file == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
      // The word is taken for a file until the next operator shows what it is; "=" turns it into a
      // symbol name further down.
      g->fileName = file;
      p = SkipBlanks(p);
      if (error != 0) return p;
      // sectionName stays null here, and that is how scoring recognizes an entry that takes every
      // section of the file.
      if (!MatchOperator(p, &op, &n)) {  // a whole file
        inputFollows();
        continue;
      }
      if (op.operatorCode == kOpAssign) {
        g->groupKind = kGroupDefinition;
        g->fileName = nullptr;
        g->sectionName = file;
        p = SkipBlanks(p + n);
        bool usesDot = false;
        // Saved before the expression is parsed, since reading on may move `line` past the
        // definition.
        const int32_t definitionLine = line;
        p = ParseExpression(p, &g->valueExpr, true, &usesDot);
        if (error != 0) return p;
        DefineGeneratedSymbol(lk_, file, g->valueExpr, &x, true);
        if (usesDot) dotDefinitions.push_back({file, definitionLine});
        continue;
      }
      inputFollows();
      if (op.operatorCode != kOpOpen) return Fail(kMsgLcfExpectedOperator, "=", "("), p;
      // Reads "file(section)" or "file(member)(section)". The first name is taken for a section
      // until a second "(" follows. For "libc.a(printf.o)(.text)" the first round sets sectionName
      // to "printf.o"; the second moves it to memberName and sets sectionName to ".text".
      for (int part = 0; part < 2; ++part) {
        const char* name = nullptr;
        // Both rounds start on a "(": the operator matched above, or the one seen at the end of
        // the first round.
        p = SkipBlanks(p + 1);
        if (error != 0) return p;
        p = ReadName(p, NameMode::kPlain, &name);
        if (*name == '\0') return Fail(kMsgLcfExpectedIdentifier), p;
        p = SkipBlanks(p);
        if (error != 0) return p;
        if (AtEnd(p) || *p != ')') return Fail(kMsgLcfExpected, ")"), p;
        ++p;
        if (part == 1) {
          g->memberName = g->sectionName;
          g->sectionName = name;
          break;
        }
        g->sectionName = name;
        p = SkipBlanks(p);
        if (error != 0) return p;
        if (AtEnd(p) || *p != '(') break;
      }
      // Left until after the loop, so that a member name held in sectionName for one round is not
      // checked as a section name.
      CheckInputName(x, *g);
      if (error != 0) return p;
    }
  }
}

}  // namespace vx::linker
