// Relocation of kept input sections. Values are 32-bit with wrap-around;
// every 16-bit and 14-bit field is range-checked up to 0x7FFC (branches
// and data alike) and a value out of range leaves the field as it was,
// with a counted error that fails the link after the output is written.
//
// Every value a relocation reads is settled before the first section is
// relocated: the addresses by the layout, the generated symbols' values by
// the output writer and the small-data bases by SettleRelocationValues. The
// walk itself only reads them, so it may run on several threads. The units
// are an output section's input sections; all of one object's units go to
// one thread. A thread
// makes no report of its own: each unit's reports are kept and made
// afterwards on the request's thread in the order of one thread's walk, up
// to the first unit that aborted, whose abort is then raised again.
#include "relocation.h"

#include <atomic>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <vector>

#include "command_file_evaluation.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "inputs.h"
#include "messages.h"
#include "parallel.h"
#include "symbols.h"
#include "vx/target/byte_order.h"
#include "vx/target/ppc_relocations.h"

namespace vx::linker {

namespace {

constexpr char kModule[] = "ELF_PPC_EABI";

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

struct Quad {
  const char* a = "";
  const char* b = "";
  const char* c = "";
  const char* d = "";
};

Quad FileQuad(Linker& lk, int32_t scope) {
  if (scope < 0 || scope >= lk.run.objectCount) return {"linker generated symbol"};
  const ObjectFileEntry& o = lk.run.objects[scope];
  const char* file = o.inputFile != nullptr && o.inputFile->name != nullptr ? o.inputFile->name : "";
  if (o.archiveMember != nullptr) return {MemberColumn(o), " of archive '", file, "'"};
  return {file};
}

[[noreturn]] void Corrupt(Linker& lk, int32_t scope) {
  ReportCorruptInput(lk, scope >= 0 && scope < lk.run.objectCount ? ObjectFileName(lk, scope) : "");
}

// Fields in the target's order (the host keeps little-endian data).
uint32_t Read32(const Linker& lk, const uint8_t* p) {
  return vx::target::Read32(p, lk.SwapNeeded());
}
void Write32(const Linker& lk, uint8_t* p, uint32_t v) {
  vx::target::Write32(p, v, lk.SwapNeeded());
}
void Write16(const Linker& lk, uint8_t* p, uint16_t v) {
  vx::target::Write16(p, v, lk.SwapNeeded());
}

bool InRange(uint32_t v, int32_t low, int32_t high) {
  auto s = static_cast<int32_t>(v);
  return s >= low && s <= high;
}

// The type code of the input section a resolved target lies in; generated
// definitions count as ".PPC.EMB.sdata0", absolute and common ones as none.
uint8_t TargetSectionCode(Linker& lk, const RelocationTarget& t) {
  if (t.symbol == nullptr) return 0;
  if (t.scope < 0) return kCodeSdata0;
  if (t.scope >= lk.run.objectCount) return 0;
  const ObjectFileEntry& o = lk.run.objects[t.scope];
  const uint32_t i = SectionIndexOf(lk, o, *t.symbol);
  if (i == 0 || i >= o.sectionCount) return 0;
  return o.sections[i].typeCode;
}

// A small-data base, as settled before relocating.
uint32_t SmallDataBase(Linker& lk, int32_t id) {
  const GeneratedSymbols& g = lk.run.generated;
  if (!g.basesSettled) InternalError(lk, kModule, __LINE__);
  return id == kGenSdaBase ? g.sdaBase : g.sda2Base;
}

[[noreturn]] void MissingTarget(Linker& lk, Elf32Sym& symbol, int32_t scope);

// A signed number as the messages write it: "-0x2000000", "0x7ffeffc".
std::string SignedHex(int32_t v) {
  const int64_t wide = v;
  const uint64_t magnitude = static_cast<uint64_t>(wide < 0 ? -wide : wide);
  char text[24];
  std::snprintf(text, sizeof text, "%s0x%llx", wide < 0 ? "-" : "",
                static_cast<unsigned long long>(magnitude));
  return text;
}

// What a relocation out of range asked for, and where: the function or
// data it lies in (`holder`, at `offset` into it), as GNU ld names them.
std::string OutOfRangeCause(uint32_t type, const char* holder, uint32_t offset, uint32_t value,
                            int32_t low, int32_t high) {
  const std::string_view name = vx::target::RelocationName(type);
  char at[16];
  std::snprintf(at, sizeof at, "0x%x", static_cast<unsigned>(offset));
  return std::string(name) + " at '" + ShownSymbolName(holder) + "'+" + at + " needs " +
         SignedHex(static_cast<int32_t>(value)) + ", beyond its field's reach of " +
         SignedHex(low) + " to " + SignedHex(high) + ".";
}

// Relocation `r` held by `y`, naming entry `sym`, whose target `t` was
// found ahead (null: found none).
void Relocate(Linker& lk, int32_t scope, InputSection& s, LinkSymbol& y, const Elf32Rela& r,
              Elf32Sym& sym, RelocationTarget t) {
  if (t.symbol == nullptr && !lk.settings.partialLink && SymBind(sym) != kStbWeak)
    MissingTarget(lk, sym, scope);
  // A weak reference that nothing linked defines has the value 0, as the
  // object format has it; a branch to it branches to itself (code tests
  // the address before it calls). A partial link keeps it open instead.
  const bool weakZero = !lk.settings.partialLink && sym.st_shndx == kShnUndef &&
                        SymBind(sym) == kStbWeak && (t.symbol == nullptr || !Live(*t.symbol));
  if (!weakZero && (t.symbol == nullptr || !Live(*t.symbol))) return;
  const uint32_t type = r.r_info & 0xFF;
  if (type == 0) return;
  // The target's name and the file texts are only wanted for a message.
  auto report = [&](int n, const char* what, const std::string& cause = {}) {
    const char* name = SymbolName(lk, scope, sym);
    Quad q = FileQuad(lk, scope);
    if (what != nullptr)
      ReportCountedError(lk, n, {what, static_cast<int32_t>(type), name, q.a, q.b, q.c, q.d});
    else if (n == kMsgUnsupportedRelocation)
      ReportCountedError(lk, n, {static_cast<int32_t>(type), name, q.a, q.b, q.c, q.d},
                         UnsupportedRelocationCause(type, *q.b != 0 ? q.a : "",
                                                    *q.b != 0 ? q.c : ""));
    else
      ReportCountedError(lk, n, {static_cast<int32_t>(type), name, q.a, q.b, q.c, q.d}, cause);
    CountReported(lk.run.undefinedCount);
  };
  const uint32_t size = s.header != nullptr ? s.header->sh_size : 0;
  using enum vx::target::RelocationType;
  if (s.contents == nullptr || uint64_t{r.r_offset} + RelocationFieldReach(type, r.r_offset) > size)
    Corrupt(lk, scope);
  // A 32-bit address is the word at the offset itself, aligned or not.
  const bool unalignedWord =
      (type == R_PPC_ADDR32 || type == R_PPC_UADDR32) && (r.r_offset & 3) != 0;
  const uint32_t at = unalignedWord ? r.r_offset : (r.r_offset & ~3u);
  const uint32_t A = static_cast<uint32_t>(r.r_addend);
  const uint32_t P = y.finalAddress + (r.r_offset - y.elfSymbol->st_value);
  const bool branchToSelf = weakZero && (type == R_PPC_REL24 || type == R_PPC_REL14);
  const uint32_t S = branchToSelf ? P - A : weakZero ? 0 : ResolvedTargetAddress(lk, t);
  uint8_t* word = s.contents + at;
  auto outOfRange = [&](uint32_t v, int32_t low, int32_t high) {
    report(kMsgRelocationOutOfRange, nullptr,
           OutOfRangeCause(type, y.name, r.r_offset - y.elfSymbol->st_value, v, low, high));
  };
  auto branch = [&](uint32_t v, uint32_t keep, uint32_t field, int32_t low, int32_t high) {
    if (!InRange(v, low, high)) return outOfRange(v, low, high);
    Write32(lk, word, (Read32(lk, word) & keep) | (v & field));
  };
  // A 16-bit field is the halfword at the relocation's own offset.
  auto half = [&](uint32_t v) { Write16(lk, s.contents + r.r_offset, static_cast<uint16_t>(v)); };
  switch (type) {
    case R_PPC_ADDR32:
    case R_PPC_UADDR32:
      Write32(lk, s.contents + at, S + A);
      break;
    case R_PPC_ADDR24:
      branch(S + A, 0xFC000003, 0x03FFFFFC, -0x2000000, 0x1FFFFFC);
      break;
    case R_PPC_ADDR16:
      if (!InRange(S + A, -0x8000, 0x7FFC)) return outOfRange(S + A, -0x8000, 0x7FFC);
      half(S + A);
      break;
    case R_PPC_ADDR16_LO:
      half(S + A);
      break;
    case R_PPC_ADDR16_HI:
      half(vx::target::Hi(S + A));
      break;
    case R_PPC_ADDR16_HA:
      half(vx::target::Ha(S + A));
      break;
    case R_PPC_ADDR14:
      branch(S + A, 0xFFFF0003, 0xFFFC, -0x8000, 0x7FFC);
      break;
    case R_PPC_REL24:
      branch(S + A - P, 0xFC000003, 0x03FFFFFC, -0x2000000, 0x1FFFFFC);
      break;
    case R_PPC_REL14:
      branch(S + A - P, 0xFFFF0003, 0xFFFC, -0x8000, 0x7FFC);
      break;
    case R_PPC_REL32:
      // Its own four bytes, aligned or not.
      Write32(lk, s.contents + r.r_offset, S + A - P);
      break;
    case R_PPC_EMB_SDA21: {
      uint32_t v = S + A;
      uint32_t w = Read32(lk, word);
      uint8_t code = weakZero ? static_cast<uint8_t>(kCodeSdata0) : TargetSectionCode(lk, t);
      if (code == kCodeSdata || code == kCodeSbss) {
        if ((w & 0x1F0000) == 0) w |= 0xD0000;
        v -= SmallDataBase(lk, kGenSdaBase);
      } else if (code == kCodeSdata2 || code == kCodeSbss2) {
        if ((w & 0x1F0000) == 0) w |= 0x20000;
        v -= SmallDataBase(lk, kGenSda2Base);
      } else if (code != kCodeSdata0 && code != kCodeSbss0) {
        report(kMsgSmallDataRelocationFault, "Wrong section");
      }
      if (!InRange(v, -0x8000, 0x7FFC)) {
        report(kMsgSmallDataRelocationFault, "Range Error");
        return;
      }
      Write32(lk, word, (w & 0xFFFF0000) | (v & 0xFFFF));
      break;
    }
    default:
      report(kMsgUnsupportedRelocation, nullptr);
      break;
  }
}

RelocationTarget Resolve(Linker& lk, Elf32Sym& symbol, int32_t scope, bool report) {
  if (symbol.st_shndx != kShnUndef && !Superseded(symbol)) return {&symbol, scope};
  LinkSymbol* found = LookupEntry(lk, scope, symbol);
  if (found != nullptr && found->elfSymbol != nullptr)
    return {found->elfSymbol, found->scope, found};
  if (!report || lk.settings.partialLink || SymBind(symbol) == kStbWeak) return {};
  MissingTarget(lk, symbol, scope);
}

// Message 58 for a relocation's symbol that nothing defines, and the abort.
void MissingTarget(Linker& lk, Elf32Sym& symbol, int32_t scope) {
  const char* name = SymbolName(lk, scope, symbol);
  const char* file = scope < 0 ? "linker generated symbol" : ObjectFileName(lk, scope);
  ReportCountedError(lk, kMsgMissingSymbolEntry, {name, file});
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

// The relocations of one section, a batch at a time. Finding a target
// reads what the entry leads to, the records of its name, the record
// chosen and its entry: four places far apart in memory, each known only
// once the one before is read. The batch takes each step for all its
// relocations before the next step, asking for what the next step reads
// as it goes, so that the reads of a batch overlap rather than follow one
// another. Finding reports nothing: the relocations are then made, and
// their faults reported, one after another in the section's order.
class SectionRelocator {
 public:
  SectionRelocator(Linker& lk, InputSection& s)
      : lk_(lk), s_(s), o_(lk.run.objects[s.objectIndex]) {
    if (o_.symbolTable != nullptr && o_.symbolTable->header != nullptr) {
      table_ = reinterpret_cast<Elf32Sym*>(o_.symbolTable->contents);
      count_ = o_.symbolTable->header->sh_size / sizeof(Elf32Sym);
    }
  }

  void Add(LinkSymbol& y, const Elf32Rela& r) {
    Pending& p = batch_[used_++];
    p.holder = &y;
    p.r = &r;
    if (used_ == kBatch) Flush();
  }

  void Flush() {
    const int32_t scope = s_.objectIndex;
    // The entries named and their slots.
    for (std::size_t k = 0; k < used_; ++k) {
      Pending& p = batch_[k];
      const uint32_t i = p.r->r_info >> 8;
      p.symbol = table_ != nullptr && i != 0 && i < count_ ? &table_[i] : nullptr;
      p.slot = p.symbol != nullptr && i < o_.entryCount ? &o_.symbols[i] : nullptr;
      if (p.slot != nullptr) __builtin_prefetch(p.slot);
    }
    // A definition of the object's own is its target; any other entry
    // binds among the records of its name.
    for (std::size_t k = 0; k < used_; ++k) {
      Pending& p = batch_[k];
      p.target = {};
      p.names = nullptr;
      if (p.symbol == nullptr) continue;
      if (p.symbol->st_shndx != kShnUndef && !Superseded(*p.symbol)) {
        // Its record, when its slot is the one SymbolOfEntry reads.
        LinkSymbol* record = p.slot != nullptr && o_.entries == table_ ? p.slot->Record() : nullptr;
        p.target = {p.symbol, scope, record};
        if (record != nullptr) __builtin_prefetch(record);
      } else if (p.slot != nullptr) {
        p.names = p.slot->Names();
        if (p.names != nullptr) __builtin_prefetch(p.names);
      }
    }
    for (std::size_t k = 0; k < used_; ++k) PrefetchChoice(batch_[k].names);
    for (std::size_t k = 0; k < used_; ++k) {
      Pending& p = batch_[k];
      if (p.names == nullptr) continue;
      LinkSymbol* found = ChooseRecord(p.names, scope);
      if (found == nullptr || found->elfSymbol == nullptr) continue;
      p.target = {found->elfSymbol, found->scope, found};
      __builtin_prefetch(found->elfSymbol);
    }
    for (std::size_t k = 0; k < used_; ++k) {
      Pending& p = batch_[k];
      if (p.symbol == nullptr) Corrupt(lk_, scope);
      Relocate(lk_, scope, s_, *p.holder, *p.r, *p.symbol, p.target);
    }
    used_ = 0;
  }

 private:
  struct Pending {
    LinkSymbol* holder;
    const Elf32Rela* r;
    Elf32Sym* symbol;  // null: the index lies outside the table
    const EntrySymbol* slot;
    const NameChain* names;
    RelocationTarget target;
  };
  static constexpr std::size_t kBatch = 32;

  Linker& lk_;
  InputSection& s_;
  const ObjectFileEntry& o_;
  Elf32Sym* table_ = nullptr;
  uint32_t count_ = 0;
  Pending batch_[kBatch];
  std::size_t used_ = 0;
};

}  // namespace

std::string UnsupportedRelocationCause(uint32_t type, std::string_view member,
                                       std::string_view archive) {
  using vx::target::RelocationOrigin;
  const vx::target::RelocationRow* row = vx::target::FindRelocationRow(type);
  if (row == nullptr) return "No PowerPC relocation has type " + std::to_string(type) + ".";
  const std::string name(row->name);
  switch (row->origin) {
    case RelocationOrigin::kPositionIndependent:
      return PositionIndependentCause(name, member, archive);
    case RelocationOrigin::kThreadLocal:
      return name + " addresses thread-local storage, which the linker does not lay out.";
    case RelocationOrigin::kDynamic:
      return name + " is for a dynamic loader, never in an object to link.";
    case RelocationOrigin::kAnyCode: break;
  }
  // GCC's small data of the System V ABI, reached through r13 alone.
  if (type == vx::target::RelocationType::R_PPC_SDAREL16)
    return "The linker does not apply " + name +
           ", which GCC writes for -msdata=sysv: compile with -msdata=eabi or -msdata=none.";
  return "The linker does not apply " + name + ".";
}

Elf32Sym& RelocationSymbol(Linker& lk, int32_t scope, const Elf32Rela& r) {
  if (scope < 0 || scope >= lk.run.objectCount) InternalError(lk, kModule, __LINE__);
  ObjectFileEntry& o = lk.run.objects[scope];
  if (o.symbolTable == nullptr || o.symbolTable->header == nullptr) Corrupt(lk, scope);
  uint32_t count = o.symbolTable->header->sh_size / sizeof(Elf32Sym);
  uint32_t i = r.r_info >> 8;
  if (i == 0 || i >= count) Corrupt(lk, scope);
  return reinterpret_cast<Elf32Sym*>(o.symbolTable->contents)[i];
}

RelocationTarget ResolveRelocationTarget(Linker& lk, Elf32Sym& symbol, int32_t scope) {
  return Resolve(lk, symbol, scope, true);
}
RelocationTarget FindRelocationTarget(Linker& lk, Elf32Sym& symbol, int32_t scope) {
  return Resolve(lk, symbol, scope, false);
}

uint32_t RelocationTargetAddress(Linker& lk, Elf32Sym& symbol, int32_t scope) {
  return ResolvedTargetAddress(lk, ResolveRelocationTarget(lk, symbol, scope));
}

uint32_t ResolvedTargetAddress(Linker& lk, const RelocationTarget& t) {
  if (t.symbol == nullptr) return 0;
  if (t.symbol->st_shndx == kShnAbs) return t.symbol->st_value;
  // The record the entry leads back to: the one found with it, when it was
  // (an entry leads back to the record it was entered or made as).
  LinkSymbol* s = t.record != nullptr ? t.record : SymbolOfEntry(lk, t.scope, *t.symbol);
  // A generated symbol's record holds the value the output writer settled;
  // its entry holds the same once written.
  if (t.scope < 0) return s != nullptr ? s->finalAddress : t.symbol->st_value;
  if (s == nullptr) return t.symbol->st_value;
  if (SymType(*t.symbol) == kSttSection && s->block != nullptr) return s->block->startAddress;
  return s->finalAddress;
}

void RelocateSection(Linker& lk, InputSection& s) {
  if (s.relocations == nullptr) return;
  if (s.objectIndex < 0 || s.objectIndex >= lk.run.objectCount)
    InternalError(lk, kModule, __LINE__);
  SectionRelocator relocator(lk, s);
  for (LinkSymbol* y = s.firstSymbol; y != nullptr; y = y->nextByAddress)
    if (y->elfSymbol != nullptr && Live(*y->elfSymbol) && !Superseded(*y->elfSymbol))
      for (ReferenceNode* n = y->references; n != nullptr; n = n->next)
        if (n->relocation != nullptr) relocator.Add(*y, *n->relocation);
  relocator.Flush();
}

namespace {

// The small-data base a kept small-data relocation is made against, by the
// section its target lies in; 0 for none.
int32_t BaseOfRelocation(Linker& lk, int32_t scope, const Elf32Rela& r) {
  if ((r.r_info & 0xFF) != vx::target::RelocationType::R_PPC_EMB_SDA21) return 0;
  RelocationTarget t = FindRelocationTarget(lk, RelocationSymbol(lk, scope, r), scope);
  if (t.symbol == nullptr || !Live(*t.symbol)) return 0;
  const uint8_t code = TargetSectionCode(lk, t);
  if (code == kCodeSdata || code == kCodeSbss) return kGenSdaBase;
  if (code == kCodeSdata2 || code == kCodeSbss2) return kGenSda2Base;
  return 0;
}

// Whether any relocation the link will make is against the base `id`, in
// the sections and symbols the relocation walk visits.
bool RelocatesAgainstBase(Linker& lk, int32_t id) {
  for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next) {
    if (x->kind != kOutLoadable) continue;
    for (InputGroup* g = x->inputs; g != nullptr; g = g->next) {
      if (g->groupKind != kGroupInputs) continue;
      for (InputSection* m = g->matched; m != nullptr; m = m->nextMatched) {
        if (m->objectIndex < 0 || m->objectIndex >= lk.run.objectCount) continue;
        if (lk.run.objects[m->objectIndex].live == 0 || m->relocations == nullptr) continue;
        for (LinkSymbol* y = m->firstSymbol; y != nullptr; y = y->nextByAddress) {
          if (y->elfSymbol == nullptr || !Live(*y->elfSymbol) || Superseded(*y->elfSymbol))
            continue;
          for (ReferenceNode* n = y->references; n != nullptr; n = n->next)
            if (n->relocation != nullptr &&
                BaseOfRelocation(lk, m->objectIndex, *n->relocation) == id)
              return true;
        }
      }
    }
  }
  return false;
}

}  // namespace

void SettleRelocationValues(Linker& lk) {
  GeneratedSymbols& g = lk.run.generated;
  // A base the program names was given its value with the other generated
  // symbols; one it does not name is worked out here, once. A base that
  // has no section to stand by is worth warning 99 when the program uses
  // it, by name (given with its value) or through a relocation (here): its
  // value is then 0 and every such reference wrong.
  auto settle = [&](int32_t id) {
    const GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, id);
    if (d != nullptr && d->used != 0 && d->symbol != nullptr && d->symbol->elfSymbol != nullptr)
      return d->symbol->finalAddress;
    const uint32_t value = GeneratedSymbolValue(lk, id);
    if (d != nullptr && d->used == 0 && d->expression == nullptr && RelocatesAgainstBase(lk, id))
      ReportWarning(lk, kMsgGeneratedSymbolBad, {d->name});
    return value;
  };
  g.sdaBase = settle(kGenSdaBase);
  g.sda2Base = settle(kGenSda2Base);
  g.basesSettled = true;
}

void ConvertTableRelocations(Linker& lk, OutputSection& x) {
  for (InputGroup* g = x.inputs; g != nullptr; g = g->next) {
    if (g->groupKind != kGroupInputs) continue;
    const char* n = g->sectionName != nullptr ? g->sectionName : "";
    if (std::strcmp(n, ".ctors") != 0 && std::strcmp(n, ".dtors") != 0 &&
        std::strcmp(n, "sinit") != 0)
      continue;
    for (InputSection* m = g->matched; m != nullptr; m = m->nextMatched) {
      if (m->objectIndex < 0 || m->objectIndex >= lk.run.objectCount)
        InternalError(lk, kModule, __LINE__);
      if (lk.run.objects[m->objectIndex].live == 0) continue;
      if (m->outputSection != &x) InternalError(lk, kModule, __LINE__);
      if (m->typeCode != kCodeSinit || m->relocations == nullptr) continue;
      const InputSection& rs = *m->relocations;
      if (rs.header == nullptr || rs.contents == nullptr) continue;
      const uint32_t size = m->header != nullptr ? m->header->sh_size : 0;
      auto* r = reinterpret_cast<Elf32Rela*>(rs.contents);
      for (uint32_t i = 0, count = rs.header->sh_size / sizeof(Elf32Rela); i < count; ++i) {
        const uint32_t at = r[i].r_offset & ~3u;
        if (m->contents == nullptr || uint64_t{at} + 4 > size) Corrupt(lk, m->objectIndex);
        r[i].r_info = (r[i].r_info & ~0xFFu) | 1u;
        std::memset(m->contents + at, 0, 4);
      }
    }
  }
}

namespace {

// What a worker left of one unit.
struct UnitOutcome {
  enum State : uint8_t { kNotRun, kDone, kFailed } state = kNotRun;
  DeferredReports reports;
  std::exception_ptr failure;
};

// The units in one thread's order, and the number of relocations among them.
std::vector<InputSection*> UnitsOf(Linker& lk, OutputSection& x, std::size_t& relocations) {
  std::vector<InputSection*> units;
  relocations = 0;
  for (InputGroup* g = x.inputs; g != nullptr; g = g->next) {
    if (g->groupKind != kGroupInputs) continue;
    for (InputSection* m = g->matched; m != nullptr; m = m->nextMatched) {
      if (m->objectIndex < 0 || m->objectIndex >= lk.run.objectCount) continue;
      if (lk.run.objects[m->objectIndex].live == 0 || m->relocations == nullptr) continue;
      units.push_back(m);
      if (m->relocations->header != nullptr)
        relocations += m->relocations->header->sh_size / sizeof(Elf32Rela);
    }
  }
  return units;
}

}  // namespace

void ApplySectionRelocations(Linker& lk, OutputSection& x) {
  std::size_t relocations = 0;
  const std::vector<InputSection*> units = UnitsOf(lk, x, relocations);
  const unsigned threads = WorkersFor(lk.settings.workerThreads, relocations);
  if (threads <= 1 || units.size() <= 1 || lk.run.objectCount <= 1) {
    for (InputSection* m : units) RelocateSection(lk, *m);
    return;
  }
  std::vector<UnitOutcome> outcomes(units.size());
  // The first unit in order that aborted: later ones need not run.
  std::atomic<std::size_t> firstFailed{units.size()};
  auto run = [&](int32_t fromObject, int32_t toObject) {
    for (std::size_t i = 0; i < units.size(); ++i) {
      InputSection& m = *units[i];
      if (m.objectIndex < fromObject || m.objectIndex >= toObject) continue;
      if (i > firstFailed.load(std::memory_order_relaxed)) return;
      UnitOutcome& u = outcomes[i];
      try {
        DeferReports defer(u.reports);
        RelocateSection(lk, m);
        u.state = UnitOutcome::kDone;
      } catch (...) {
        u.failure = std::current_exception();
        u.state = UnitOutcome::kFailed;
        std::size_t seen = firstFailed.load();
        while (i < seen && !firstFailed.compare_exchange_weak(seen, i)) {
        }
        return;
      }
    }
  };
  ForEachShareOn(lk.workers, threads, lk.run.objectCount, run);
  // What one thread would have done, in its order.
  for (std::size_t i = 0; i < units.size(); ++i) {
    UnitOutcome& u = outcomes[i];
    if (u.state == UnitOutcome::kNotRun) InternalError(lk, kModule, __LINE__);
    u.reports.Replay(lk);
    if (u.state == UnitOutcome::kFailed) std::rethrow_exception(u.failure);
  }
}

}  // namespace vx::linker
