// The registry of linker-generated symbols. The built-in rows are copied
// from a constant table at the start of every link, so no link sees what an
// earlier one marked; list records live in the link's general pool.
#include "generated_symbols.h"

#include <cstdio>
#include <cstring>

#include "eabi_sections.h"
#include "memory.h"
#include "messages.h"
#include "symbols.h"

namespace vx::linker {

namespace {

// A template row, not a live record: the GeneratedSymbols constructor copies all three fields into
// the link's own registry, where the marks of a link are then made.
struct BuiltinRow {
  const char* name;
  int32_t id;
  uint8_t inLinkerTable;
};

// In lookup order.
constexpr BuiltinRow kBuiltins[kBuiltinGeneratedCount] = {
    {"_stack_addr", kGenStackAddr, 0},
    {"_stack_end", kGenStackEnd, 0},
    {"_heap_addr", kGenHeapAddr, 0},
    {"_heap_end", kGenHeapEnd, 0},
    {"_nbfunctions", kGenNbFunctions, 0},
    {"_rom_copy_info", kGenRomCopyInfo, 1},
    {"_bss_init_info", kGenBssInitInfo, 1},
    {"_SDA_BASE_", kGenSdaBase, 0},
    {"_SDA2_BASE_", kGenSda2Base, 0},
    {"_ctors", kGenCtors, 1},
    {"_dtors", kGenDtors, 1},
    {"_eti_init_info", kGenEtiInitInfo, 1},
};

// The object a record of the symbol table came from, in the four texts of
// a message.
struct Quad {
  const char* a;
  const char* b;
  const char* c;
  const char* d;
};
// A member gives texts that read "member of archive 'file'"; a plain file fills the first text and
// leaves three empty, so one message serves both.
Quad ObjectQuad(Linker& lk, int32_t scope) {
  // Object scopes are indexes from 0 up, while generated symbols use negative ones, so a generated
  // or out-of-range scope yields four empty texts instead of an array read out of bounds.
  if (scope < 0 || scope >= lk.run.objectCount) return {"", "", "", ""};
  const ObjectFileEntry& o = lk.run.objects[scope];
  const char* file =
      o.inputFile != nullptr && o.inputFile->name != nullptr ? o.inputFile->name : "";
  if (o.archiveMember != nullptr && o.memberName != nullptr)
    return {o.memberName, " of archive '", file, "'"};
  return {file, "", "", ""};
}

// Appends without looking for a duplicate, so callers must search by name first. The record keeps
// the pointer `name` itself, which therefore has to live as long as the link.
GeneratedSymbolDef* AppendDefinition(Linker& lk, const char* name) {
  GeneratedSymbols& g = lk.run.generated;
  auto* d = NewRecords<GeneratedSymbolDef>(lk);
  d->name = name;
  // Despite its name, nextId holds the identifier given last, with 0 for none yet. Identifiers
  // count down: the first list record gets -14, the second -15.
  d->id = g.nextId == 0 ? kGenFirstListId : g.nextId - 1;
  g.nextId = d->id;
  if (g.last == nullptr)
    g.first = d;
  else
    g.last->next = d;
  g.last = d;
  return d;
}

// An automatic section symbol: an earlier definition of the name (from the
// command file) gives way to it with warning 121.
GeneratedSymbolDef* DefineAutomatic(Linker& lk, const char* name, LcfExprNode* expr,
                                    OutputSection& section) {
  // A found record keeps its identifier and its place in the list; its expression, section and
  // name pointer are replaced. DefineGeneratedSymbol does the opposite and keeps an earlier
  // expression.
  if (GeneratedSymbolDef* d = FindGeneratedSymbolByName(lk, name)) {
    ReportWarning(lk, kMsgGeneratedNotRedefinable, {name});
    d->expression = expr;
    d->outputSection = &section;
    d->name = name;
    return d;
  }
  return DefineGeneratedSymbol(lk, name, expr, &section, false);
}

char* Concat(Linker& lk, const char* a, const char* b, const char* c = "") {
  size_t n = std::strlen(a) + std::strlen(b) + std::strlen(c) + 1;
  auto* out = static_cast<char*>(ArenaZeroed(lk, n));
  std::strcpy(out, a);
  std::strcat(out, b);
  std::strcat(out, c);
  return out;
}

// Warning 106: the object's definition gives way to the generated symbol.
void WarnOfOverride(Linker& lk, const LinkSymbol& definition) {
  Quad q = ObjectQuad(lk, definition.scope);
  ReportWarning(lk, kMsgSymbolAlsoGenerated, {definition.name, q.a, q.b, q.c, q.d});
}

}  // namespace

// The zero in nextId makes the first appended record start at kGenFirstListId.
GeneratedSymbols::GeneratedSymbols() : builtins{}, first(nullptr), last(nullptr), nextId(0) {
  for (int i = 0; i < kBuiltinGeneratedCount; ++i) {
    builtins[i].name = kBuiltins[i].name;
    builtins[i].id = kBuiltins[i].id;
    builtins[i].inLinkerTable = kBuiltins[i].inLinkerTable;
  }
}

// Drops the list by forgetting its pointers; the records stay in the pool. Run later in a link, it
// would lose every definition made so far.
void ResetGeneratedSymbols(Linker& lk) { lk.run.generated = GeneratedSymbols{}; }

// Built-in rows are searched before the list, so defining a built-in name fills its row instead of
// appending a second record.
GeneratedSymbolDef* FindGeneratedSymbolByName(Linker& lk, const char* name) {
  GeneratedSymbols& g = lk.run.generated;
  for (GeneratedSymbolDef& d : g.builtins)
    if (d.name != nullptr && std::strcmp(d.name, name) == 0) return &d;
  for (GeneratedSymbolDef* d = g.first; d != nullptr; d = d->next)
    if (std::strcmp(d->name, name) == 0) return d;
  return nullptr;
}

// Returns null for an identifier not given out, such as -13, which lies between the last built-in
// row and the first list record.
GeneratedSymbolDef* FindGeneratedSymbolById(Linker& lk, int32_t id) {
  GeneratedSymbols& g = lk.run.generated;
  for (GeneratedSymbolDef& d : g.builtins)
    if (d.id == id) return &d;
  for (GeneratedSymbolDef* d = g.first; d != nullptr; d = d->next)
    if (d->id == id) return d;
  return nullptr;
}

// The first expression wins. A name without one, such as an untouched built-in row, is filled in;
// otherwise the old record comes back after a warning, so the return value alone does not tell a
// caller that its expression was refused.
GeneratedSymbolDef* DefineGeneratedSymbol(Linker& lk, const char* name, LcfExprNode* expression,
                                          OutputSection* section, bool fromCommandFile) {
  GeneratedSymbolDef* d = FindGeneratedSymbolByName(lk, name);
  if (d == nullptr) {
    d = AppendDefinition(lk, name);
  } else if (d->expression != nullptr) {
    ReportWarning(lk, fromCommandFile ? 109 : 108, {name});
    return d;
  }
  d->expression = expression;
  d->outputSection = section;
  d->name = name;
  return d;
}

// A name without dots is returned as the same pointer; otherwise a copy is changed, leaving the
// section's own name intact.
const char* SectionNameForSymbols(Linker& lk, const char* name) {
  if (std::strchr(name, '.') == nullptr) return name;
  char* out = ArenaString(lk, name);
  for (char* p = out; *p != '\0'; ++p)
    if (*p == '.') *p = '_';
  return out;
}

// For ".text" this makes "_f_text", "_f_text_rom" and "_e_text". Names differing only in '.' and
// '_', such as ".a.b" and ".a_b", collide, and the section defined later takes the symbols with a
// warning.
void DefineOutputSectionSymbols(Linker& lk, OutputSection& x) {
  const char* n = SectionNameForSymbols(lk, x.name);
  x.startSymbol =
      DefineAutomatic(lk, Concat(lk, "_f", n), ExprOfSection(lk, kExprSectionAddress, x), x);
  if (x.shdr.sh_type != kShtNobits)
    x.romSymbol =
        DefineAutomatic(lk, Concat(lk, "_f", n, "_rom"), ExprOfSection(lk, kExprRomAddress, x), x);
  // The end is address plus size, one past the last byte. Each operand is a fresh node because
  // ExprAdd links its operands together.
  x.endSymbol = DefineAutomatic(lk, Concat(lk, "_e", n),
                                ExprAdd(lk, ExprOfSection(lk, kExprSectionAddress, x),
                                        ExprOfSection(lk, kExprSectionSize, x)),
                                x);
}

GeneratedSymbolDef* DefineProgramHeaderSymbol(Linker& lk, OutputSection& x, uint32_t n) {
  char name[48];
  std::snprintf(name, sizeof name, ".phdr_%u.sec_%d", n, x.headerIndex);
  // The record keeps the name's pointer, so the stack buffer has to be copied into the pool first.
  GeneratedSymbolDef* d =
      DefineAutomatic(lk, ArenaString(lk, name), ExprOfSection(lk, kExprSectionAddress, x), x);
  d->used = 1;
  return d;
}

GeneratedSymbolDef* DefineStartOfSymbol(Linker& lk, OutputSection& x) {
  // DefineOutputSectionSymbols must have run for this section before.
  if (x.startSymbol == nullptr) InternalError(lk, "LinkSym", __LINE__);
  char index[16];
  // Pads to three digits: ".text" with header index 7 becomes ".startof..text_007", its dots kept.
  std::snprintf(index, sizeof index, "_%.3i", x.headerIndex);
  GeneratedSymbolDef* d = DefineAutomatic(lk, Concat(lk, ".startof.", x.name, index),
                                          ExprOfSection(lk, kExprSectionAddress, x), x);
  d->used = 1;
  return d;
}

void DefineLoadableSectionSymbols(Linker& lk) {
  for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next)
    if (x->kind == kOutLoadable) DefineOutputSectionSymbols(lk, *x);
  // The small-data bases sit 0x8000 into their sections, so that a signed
  // 16-bit offset reaches the whole 64 KB.
  struct Base {
    const char* symbol;
    const char* section;
  };
  // With ".sdata" at 0x10000000 the base is 0x10008000, and offsets -0x8000 to 0x7FFF cover
  // 0x10000000 to 0x1000FFFF.
  for (Base b : {Base{"_SDA_BASE_", ".sdata"}, Base{"_SDA2_BASE_", ".sdata2"}}) {
    GeneratedSymbolDef* d = FindGeneratedSymbolByName(lk, b.symbol);
    if (d == nullptr) InternalError(lk, "ELF_PPC_EABI", __LINE__);
    // Only the command file gives a base an expression before this point.
    if (d->expression != nullptr) {
      ReportWarning(lk, kMsgGeneratedRedefined, {b.symbol});
      continue;
    }
    OutputSection* x = FindOutputSectionByName(lk, b.section);
    // Without its section the base stays without an expression, yet EnterGeneratedSymbols still
    // enters its name.
    if (x == nullptr) continue;
    DefineGeneratedSymbol(
        lk, b.symbol,
        ExprAdd(lk, ExprOfSection(lk, kExprSectionAddress, *x), ExprNumber(lk, 0x8000)), x, false);
  }
}

void ReportHeldOverrides(Linker& lk) {
  for (const LinkSymbol* old : lk.run.heldOverrides) WarnOfOverride(lk, *old);
  // Emptied so that a second call does not repeat the warnings.
  lk.run.heldOverrides.clear();
}

void EnterGeneratedSymbols(Linker& lk) {
  GeneratedSymbols& g = lk.run.generated;
  auto enter = [&](GeneratedSymbolDef& d) {
    LinkSymbol* old = LookupSymbol(lk, d.name, -1);
    // Only a definition from an object file can be overridden; a negative scope marks a generated
    // symbol.
    if (old != nullptr && old->scope >= 0 && old->elfSymbol != nullptr) {
      // A local symbol of the same name is left alone, since it is not visible to other files.
      if (BindsAcrossFiles(SymBind(*old->elfSymbol))) {
        Supersede(lk, *old);
        // A definition kept a section at a time stays with its section:
        // when the section is linked, the two are reported as duplicates,
        // so the warning waits until the link shows the section dropped.
        if (DuplicateIfKeptWhole(lk, *old))
          lk.run.heldOverrides.push_back(old);
        else
          WarnOfOverride(lk, *old);
      }
    }
    auto* sym = NewRecords<Elf32Sym>(lk);
    sym->st_info = static_cast<uint8_t>(kStbGlobal << 4 | kSttNoType);
    // Entered as undefined with value 0; the record's expression, not this entry, says where the
    // symbol lies.
    sym->st_shndx = kShnUndef;
    LinkSymbol* s = InsertSymbol(lk, d.name, d.id, sym);
    LeadBack(lk, *s);
    d.symbol = s;
  };
  for (GeneratedSymbolDef* d = g.first; d != nullptr; d = d->next) enter(*d);
  for (GeneratedSymbolDef& d : g.builtins) enter(d);
}

LcfExprNode* ExprNumber(Linker& lk, uint32_t value) {
  auto* n = NewRecords<LcfExprNode>(lk);
  n->nodeKind = kExprNumber;
  n->number = value;
  return n;
}

LcfExprNode* ExprOfSection(Linker& lk, uint8_t kind, OutputSection& section) {
  auto* n = NewRecords<LcfExprNode>(lk);
  n->nodeKind = kind;
  n->section = &section;
  return n;
}

// Appends the operator and `b` to the end of `a`, so `a` may itself be a sum. The two lists must
// not share nodes: passing one list twice would link it into a ring.
LcfExprNode* ExprAdd(Linker& lk, LcfExprNode* a, LcfExprNode* b) {
  auto* op = NewRecords<LcfExprNode>(lk);
  op->nodeKind = kExprOperator;
  op->operatorCode = kOpAdd;
  op->precedenceClass = kClassAdd;
  LcfExprNode* tail = a;
  while (tail->next != nullptr) tail = tail->next;
  tail->next = op;
  op->next = b;
  return a;
}

}  // namespace vx::linker
