// Symbols are kept in creation order (the order of the object's symbol
// table) and found by their lookup name; a redefinable symbol keeps its
// versions so that each line sees the one in force where it stands.
#include "symbols.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <vector>

#include "messages.h"

namespace vx::assembler {

void InitSymbols(Assembler& as) {
  as.symbols.clear();
  as.symbolIndex.assign(8192, {});
  as.symbolNames = 0;
  as.registerShapes = {};
  as.sections.clear();
  as.sectionsByName.clear();
  as.sectionStack.clear();
  as.previousSection = nullptr;
  as.section = nullptr;
  as.location = 0;
  as.scope = 0;
}

std::string LookupName(const Assembler& as, std::string_view name) {
  std::string key(name);
  if (!as.CaseSensitive())
    for (char& c : key)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
  if (!key.empty() && key[0] == '@' && !as.dialect->atNamesPlain) {
    key += '#';
    key += std::to_string(as.scope);
  }
  return key;
}

namespace {

// The slot of a lookup name: its own, or the empty one where it would go.
Assembler::SymbolSlot& SlotOf(Assembler& as, std::string_view key, size_t hash) {
  size_t mask = as.symbolIndex.size() - 1;
  for (size_t i = hash & mask;; i = (i + 1) & mask) {
    Assembler::SymbolSlot& slot = as.symbolIndex[i];
    if (slot.newest == nullptr || (slot.hash == hash && SameName(slot.newest->name, key))) return slot;
  }
}

void IndexSymbol(Assembler& as, Symbol& s) {
  if (as.symbolIndex.empty()) as.symbolIndex.assign(8192, {});
  if ((as.symbolNames + 1) * 2 > as.symbolIndex.size()) {
    std::vector<Assembler::SymbolSlot> old(as.symbolIndex.size() * 2);
    old.swap(as.symbolIndex);
    size_t mask = as.symbolIndex.size() - 1;
    for (const Assembler::SymbolSlot& slot : old) {
      if (slot.newest == nullptr) continue;
      size_t i = slot.hash & mask;
      while (as.symbolIndex[i].newest != nullptr) i = (i + 1) & mask;
      as.symbolIndex[i] = slot;
    }
  }
  size_t hash = NameHash{}(s.name);
  Assembler::SymbolSlot& slot = SlotOf(as, s.name, hash);
  if (slot.newest == nullptr) {
    slot.hash = hash;
    ++as.symbolNames;
  }
  s.sameName = slot.newest;
  slot.newest = &s;
}

Symbol* NewestNamed(Assembler& as, std::string_view key) {
  if (as.symbolIndex.empty()) return nullptr;
  return SlotOf(as, key, NameHash{}(key)).newest;
}

}  // namespace

Symbol& CreateSymbol(Assembler& as, std::string_view name, uint8_t kind, uint32_t flags) {
  Symbol& s = as.symbols.emplace_back();
  s.name = LookupName(as, name);
  s.spelling = std::string(name);
  s.kind = kind;
  s.flags = flags;
  s.dialect = as.dialect;
  IndexSymbol(as, s);
  if (kind == kRegister && !name.empty() && IsAlpha(name[0]))
    as.registerShapes[static_cast<size_t>(LowerLetter(name[0]) - 'a')] |= 1u << std::min<size_t>(name.size(), 31);
  return s;
}

namespace {

// The newest symbol made under the lookup name of a written name.
Symbol* NewestOf(Assembler& as, std::string_view name) {
  // Most names are written as they are stored; only the others are folded.
  bool asStored = !name.empty() && name[0] != '@';
  if (asStored && !as.CaseSensitive())
    for (char c : name)
      if (c >= 'A' && c <= 'Z') {
        asStored = false;
        break;
      }
  Symbol* s = nullptr;
  if (asStored) {
    s = NewestNamed(as, name);
  } else if (!name.empty() && name[0] != '@' && name.size() <= 64) {
    // Folded on the stack: the same key LookupName makes.
    char folded[64];
    for (size_t i = 0; i < name.size(); ++i) folded[i] = LowerLetter(name[i]);
    s = NewestNamed(as, std::string_view(folded, name.size()));
  } else {
    s = NewestNamed(as, LookupName(as, name));
  }
  return s;
}

// Of the registers under one name, the one of the CodeGen processor wins
// where an SPR or DCR name is listed twice: the first made that fits, else
// the first made.
Symbol* RegisterIn(Assembler& as, Symbol* newest) {
  uint32_t mask = as.CodeGenMask();
  Symbol* fits = nullptr;
  Symbol* first = nullptr;
  for (Symbol* v = newest; v != nullptr; v = v->sameName) {
    if (v->kind != kRegister) continue;
    if (v->processorMask & mask) fits = v;
    first = v;
  }
  return fits != nullptr ? fits : first;
}

}  // namespace

Symbol* FindRegister(Assembler& as, std::string_view name) {
  return RegisterIn(as, NewestOf(as, name));
}

Symbol* FindConditionName(Assembler& as, std::string_view name) {
  // GNU mode reads them in any case ("Cr7"), as GNU as does; they are
  // made in lower case.
  std::string folded;
  if (as.dialect->conditionNamesAnyCase) {
    folded = Lower(name);
    name = folded;
  }
  for (Symbol* v = NewestOf(as, name); v != nullptr; v = v->sameName)
    if ((v->flags & kPredefined) && v->kind == kAbsolute) return v;
  return nullptr;
}

Symbol* FindSymbol(Assembler& as, std::string_view name) {
  Symbol* s = NewestOf(as, name);
  if (s == nullptr) return nullptr;
  if (as.dialect->registersOnlyInTheirOperands) {
    // The program's own symbols only: a predefined name the program has not
    // defined is no symbol of it.
    while (s != nullptr && (s->flags & kPredefined)) s = s->sameName;
    if (s == nullptr) return nullptr;
  } else if (s->kind == kRegister && s->sameName != nullptr) {
    return RegisterIn(as, s);
  }
  // A redefinable symbol: the latest version not after this statement;
  // in GNU mode the versions are not always made in the text's order. A
  // statement before them all reads the first one after it, as GNU as
  // gives a name used before its `.set` the value that `.set` gives, and
  // a later `.set` another symbol.
  if ((s->flags & kRedefinable) && as.dialect->equatesWaitForLabels) {
    Symbol* best = nullptr;
    Symbol* firstAfter = nullptr;
    for (Symbol* v = s; v != nullptr; v = v->previous) {
      if (v->definitionLine <= as.statementCount) {
        if (best == nullptr || v->definitionLine > best->definitionLine) best = v;
      } else if (firstAfter == nullptr || v->definitionLine < firstAfter->definitionLine) {
        firstAfter = v;
      }
      // No earlier version comes later in the text than the one found:
      // none can take its place.
      if (best != nullptr && v->previousLatestLine <= best->definitionLine) break;
    }
    return best != nullptr ? best : firstAfter != nullptr ? firstAfter : s;
  }
  if (s->flags & kRedefinable) {
    for (Symbol* v = s; v != nullptr; v = v->previous)
      if (v->definitionLine <= as.statementCount) return v;
    return s;
  }
  return s;
}

namespace {

// The newest of the program's symbols of a name, whose `previous` links
// lead to all its values.
Symbol* NewestOfProgram(Assembler& as, std::string_view name) {
  Symbol* s = NewestOf(as, name);
  while (s != nullptr && (s->flags & kPredefined)) s = s->sameName;
  return s;
}

}  // namespace

bool LastValue(Assembler& as, std::string_view name, int32_t line) {
  if (!as.dialect->equatesWaitForLabels) return true;
  const Symbol* v = NewestOfProgram(as, name);
  return v == nullptr || std::max(v->definitionLine, v->previousLatestLine) <= line;
}

Symbol& NewValue(Assembler& as, std::string_view name, Symbol& found, bool* latest) {
  Symbol* older = as.dialect->equatesWaitForLabels ? NewestOfProgram(as, name) : &found;
  *latest = LastValue(as, name, as.statementCount);
  Symbol& nv = CreateSymbol(as, name, kAbsolute, kRedefinable);
  nv.previous = older;
  if (older != nullptr)
    nv.previousLatestLine = std::max(older->definitionLine, older->previousLatestLine);
  return nv;
}

namespace {

struct ClassRule {
  uint32_t flag;
  const char* message;
};

uint32_t ClassOf(uint8_t kind) {
  switch (kind) {
    case kSdata:
    case kSbss: return kSmallData;
    case kText: return kInText;
    case kSdata2:
    case kSbss2: return kSmallConst;
    case kSdata0:
    case kSbss0: return kSmallAbsolute;
    default: return 0;
  }
}

}  // namespace

bool CompilerLocalName(std::string_view name) {
  return name.starts_with(".L") || name.starts_with("..") || name.starts_with("_.L_") || AllDigits(name);
}

std::string NumericLabelNumber(std::string_view digits) {
  const size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? std::string(digits.empty() ? "" : "0")
                                         : std::string(digits.substr(first));
}

bool DefineLabel(Assembler& as, std::string_view name) {
  if (name.empty()) return false;
  if (name[0] != '@' || as.dialect->atNamesPlain) ++as.scope;
  Symbol* s;
  if (as.dialect->numericLocalLabels && AllDigits(name)) {
    // GNU as numbers its local labels with an int: a larger one is refused.
    const std::string_view digits = name.substr(std::min(name.find_first_not_of('0'), name.size()));
    if (digits.size() > 10 || (digits.size() == 10 && digits > "2147483647")) {
      ReportError(as, "Local label too large: %s", {name});
      return false;
    }
    // Each definition of a numeric label is a symbol of its own, found
    // through its number's list rather than by name.
    auto& list = as.numericLabels[NumericLabelNumber(name)];
    Symbol& sym = as.symbols.emplace_back();
    sym.name = sym.spelling = std::string(name);
    sym.kind = kLabel;
    list.push_back({as.statementCount, &sym});
    s = &sym;
  } else {
    s = FindSymbol(as, name);
  }
  if (s != nullptr && s->kind == kLabel && s->section == nullptr && (s->flags & kDefined) == 0 &&
      (s->flags & kCommon) == 0) {
    // A declared, not yet defined label.
  } else if (s != nullptr && as.dialect->labelAgainInPlace && s->kind == kLabel &&
             (s->flags & kDefined) && !(s->flags & (kCommon | kRedefinable)) &&
             s->aliasOf == nullptr && s->section != nullptr && as.section != nullptr &&
             s->value == static_cast<int32_t>(as.location) &&
             (s->section == as.section ||
              (s->section->kind == kAbsoluteSection && as.section->kind == kAbsoluteSection))) {
    return true;  // given again where it stands, as GNU as takes it
  } else if (s != nullptr) {
    ReportError(as, "Incompatible duplicate declaration of %s", {name});
    return false;
  } else {
    s = &CreateSymbol(as, name, kLabel, 0);
  }
  if (s->flags & kGlobalOrExternal) {
    s->flags &= ~(kGlobalOrExternal | kExternal);
    s->flags |= kGlobal;
  }
  s->flags |= kDefined;
  ++as.definitions;
  s->dialect = as.dialect;
  // GNU mode keeps every label in the object's symbol table but the
  // compilers' local ones (".L" names) and numeric ones, as GNU as does.
  if (as.dialect->namesInSymbolTable && !CompilerLocalName(name)) s->flags |= kEmit;
  s->definitionLine = as.statementCount;
  s->value = static_cast<int32_t>(as.location);
  s->section = as.section;
  if (as.section != nullptr && as.section->kind != kAbsoluteSection) s->flags |= kRelocatable;
  if (as.section == nullptr) return true;
  s->place = PlaceHere(as, *as.section);
  static constexpr ClassRule kRules[] = {
      {kSmallData, "Symbol %s previously declared to be in small data section"},
      {kInText, "Symbol %s previously declared to be in .text section"},
      {kSmallConst, "Symbol %s previously declared to be in small const data section"},
      {kSmallAbsolute, "Symbol %s previously declared to be in small absolute data section"}};
  uint32_t here = ClassOf(as.section->kind);
  for (const ClassRule& r : kRules)
    if ((s->flags & r.flag) && here != r.flag) {
      ReportError(as, r.message, {name});
      return false;
    }
  s->flags |= here;
  return true;
}

Section& CreateSection(Assembler& as, std::string_view name, uint8_t kind, uint32_t alignment) {
  Section& sec = as.sections.emplace_back();
  sec.name = std::string(name);
  sec.kind = kind;
  sec.alignment = alignment;
  sec.firstLine = as.lineNumber;
  as.sectionsByName.emplace(sec.name, &sec);
  // Section symbols are not looked up by name; they are kept apart from
  // the name index so that a label may share a section's name.
  Symbol& sym = as.symbols.emplace_back();
  sym.name = sym.spelling = sec.name;
  sym.kind = kSectionSym;
  sym.flags = kRelocatable | kDefined | (kind == kAbsoluteSection ? 0u : uint32_t{kEmit});
  sym.section = &sec;
  sec.symbol = &sym;
  // GNU mode: the section's name is the section's symbol, as GNU as keeps
  // it, a name of the table the program's own share: it stands for the
  // section's start and enters the table only as the section's symbol. A
  // name only declared so far (`.globl AAA`, `.hidden AAA`, a COMDAT
  // group's name) becomes it; a later declaration (`.type`, `.size`,
  // `.hidden`) changes nothing written, and a later definition (a label,
  // an equate, `.comm`) is refused as a name defined again. A name
  // defined before is refused here, as GNU as refuses it (an equate's too,
  // which GNU as drops for the section's symbol, its earlier uses too).
  if (!as.dialect->sectionSymbolsStayLocal || kind == kAbsoluteSection) return sec;
  Symbol* named = FindSymbol(as, name);
  if (named != nullptr && named->aliasOf != nullptr && named->aliasOf->kind == kSectionSym)
    return sec;  // another section of the name (a group's, a subsection)
  if (named != nullptr && (named->flags & kPredefined)) return sec;
  constexpr uint32_t kDefinedAlready = kDefined | kCommon | kRedefinable | kTypedCommon;
  if (named != nullptr && (named->kind != kLabel || (named->flags & kDefinedAlready))) {
    ReportError(as, "section name '%s' already defined as another symbol", {name});
    return sec;
  }
  if (named == nullptr) named = &CreateSymbol(as, name, kLabel, 0);
  named->flags &= ~(kGlobal | kExternal | kWeak | kGlobalOrExternal | kGnuUnique | kEmit);
  named->flags |= kDefined | kRelocatable;
  ++as.definitions;
  named->section = &sec;
  named->value = 0;
  named->aliasOf = &sym;
  return sec;
}

Section* FindSection(Assembler& as, std::string_view name) {
  auto it = as.sectionsByName.find(std::string(name));
  return it == as.sectionsByName.end() ? nullptr : it->second;
}

void EndPiece(Assembler& as) {
  if (as.section == nullptr) return;
  ++as.section->pieces;
  ++as.section->fragments;
  as.section->place = Section::kPlaceToMake;
}

void EndFragment(Assembler& as) {
  if (as.section == nullptr) return;
  ++as.section->fragments;
  as.section->place = Section::kPlaceToMake;
}

uint32_t MakePlace(Assembler& as, Section& section) {
  if (as.places == nullptr) as.places = std::make_unique<std::vector<Assembler::Place>>();
  as.places->push_back({section.pieces, section.fragments});
  section.place = static_cast<uint32_t>(as.places->size());
  return section.place;
}

Assembler::Place PlaceOf(const Assembler& as, uint32_t place) {
  return place == 0 ? Assembler::Place{} : (*as.places)[place - 1];
}

void SwitchSection(Assembler& as, Section& section) {
  if (as.section == &section) return;
  if (as.section != nullptr) as.section->size = std::max(as.section->size, as.location);
  if (section.kind != kAbsoluteSection) section.previous = as.section;
  as.section = &section;
  as.location = section.size;
}

void RefuseNonZeroInNoBits(Assembler& as, const Section& s) {
  ReportError(as, "Attempt to store non-zero data in section %s, which has no contents", {s.name});
}

void RefuseValueInStructure(Assembler& as) { ReportError(as, "attempt to store value in absolute section"); }

void EmitBytes(Assembler& as, const uint8_t* bytes, size_t count) {
  Section& s = *as.section;
  if (s.kind == kAbsoluteSection && as.dialect->structuresHoldNoValues &&
      std::any_of(bytes, bytes + count, [](uint8_t b) { return b != 0; }))
    RefuseValueInStructure(as);
  if (s.HasContents()) {
    if (s.bytes.size() < as.location) s.bytes.resize(as.location, 0);
    s.bytes.resize(std::max<size_t>(s.bytes.size(), as.location + count), 0);
    std::copy(bytes, bytes + count, s.bytes.begin() + as.location);
  } else if (s.NoBits() && std::any_of(bytes, bytes + count, [](uint8_t b) { return b != 0; })) {
    RefuseNonZeroInNoBits(as, s);
  }
  as.location += static_cast<uint32_t>(count);
  s.size = std::max(s.size, as.location);
}

void EmitFill(Assembler& as, size_t count, uint8_t value) {
  Section& s = *as.section;
  // Zeros where nothing is kept only move the location: a huge `.lcomm`
  // costs no memory.
  if (!s.HasContents()) {
    if (value != 0 && s.NoBits()) RefuseNonZeroInNoBits(as, s);
    if (value != 0 && s.kind == kAbsoluteSection && as.dialect->structuresHoldNoValues) RefuseValueInStructure(as);
    // Room is counted, never built, but a section's size is 32 bits: one
    // past them would leave later symbols beyond its end.
    if (uint64_t{as.location} + count > 0xFFFF'FFFFu) {
      ReportError(as, "Section %s would pass 4 GB: %d bytes at offset 0x%x", {s.name, static_cast<int64_t>(count),
                                                                          as.location});
      return;
    }
    as.location += static_cast<uint32_t>(count);
    s.size = std::max(s.size, as.location);
    return;
  }
  std::vector<uint8_t> fill(count, value);
  EmitBytes(as, fill.data(), fill.size());
}

void PatchBytes(Section& section, uint32_t offset, const uint8_t* bytes, size_t count) {
  if (!section.HasContents()) return;
  if (section.bytes.size() < offset + count) section.bytes.resize(offset + count, 0);
  std::copy(bytes, bytes + count, section.bytes.begin() + offset);
}

void AddRelocation(Section& section, uint32_t offset, uint8_t type, Symbol* symbol, int32_t addend,
                   bool bindingDecides) {
  section.relocations.push_back(
      {.offset = offset, .type = type, .symbol = symbol, .addend = addend, .bindingDecides = bindingDecides});
}

}  // namespace vx::assembler
