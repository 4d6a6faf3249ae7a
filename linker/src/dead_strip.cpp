// Dead-stripping. Live marks only grow; the split, walked and used marks
// make each section, block and definition be worked on at most once, and a
// symbol is marked live before its references are followed, so cycles end.
#include "dead_strip.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <memory>
#include <new>
#include <set>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "byte_order.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "parallel.h"
#include "relocation.h"
#include "symbols.h"
#include "vx/target/ppc_relocations.h"

namespace vx::linker {

namespace {

constexpr char kModule[] = "ELF_DeadStrip";

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }
bool IsSectionSymbol(const LinkSymbol& s) { return SymType(*s.elfSymbol) == kSttSection; }
uint32_t Value(const LinkSymbol& s) { return s.elfSymbol->st_value; }

bool Excluded(const ObjectFileEntry& o) {
  return o.inputFile != nullptr && (o.inputFile->directiveFlags & kInputExcluded) != 0;
}

ObjectFileEntry& ObjectAt(Linker& lk, int32_t i) {
  if (i < 0 || i >= lk.run.objectCount) InternalError(lk, kModule, __LINE__);
  return lk.run.objects[i];
}

Elf32Sym* SymbolTableOf(ObjectFileEntry& o) {
  return o.symbolTable != nullptr ? reinterpret_cast<Elf32Sym*>(o.symbolTable->contents) : nullptr;
}

// The target of a relocation: the referring object's symbol-table entry.
Elf32Sym& TargetOf(Linker& lk, int32_t scope, const Elf32Rela& r) {
  ObjectFileEntry& o = ObjectAt(lk, scope);
  Elf32Sym* table = SymbolTableOf(o);
  uint32_t count = o.symbolTable != nullptr ? o.symbolTable->header->sh_size / sizeof(Elf32Sym) : 0;
  uint32_t i = r.r_info >> 8;
  if (table == nullptr || i >= count) InternalError(lk, kModule, __LINE__);
  return table[i];
}

// The target of a reference: the entry its index named when it was attached.
Elf32Sym& TargetOf(Linker& lk, const ReferenceNode& n) {
  ObjectFileEntry& o = ObjectAt(lk, n.scope);
  if (n.inTable != 0 && o.entries != nullptr) return o.entries[n.TargetIndex()];
  return TargetOf(lk, n.scope, *n.relocation);
}

// The input section a defined symbol of `scope` lies in, or null for an
// undefined, absolute or common one.
InputSection* SectionOf(Linker& lk, int32_t scope, const Elf32Sym& s) {
  if (scope < 0) return nullptr;
  ObjectFileEntry& o = ObjectAt(lk, scope);
  const uint32_t home = SectionIndexOf(lk, o, s);
  if (home == kShnUndef || home >= o.sectionCount) return nullptr;
  return &o.sections[home];
}

bool HasSymbols(const InputSection& s) { return s.firstSymbol != nullptr; }

// The walk's live mark of entry `e` of object `scope` (see LiveMarks): an
// entry of the object's table has its number's, an entry the link made its
// record's.
struct Mark {
  std::vector<uint64_t>* bits;
  uint32_t number;
};
Mark MarkOf(Linker& lk, int32_t scope, const Elf32Sym& e) {
  LiveMarks& m = lk.run.strip.live;
  const uint32_t i = EntryIndexOf(lk, scope, e);
  if (i != kNotInTable) return {&m.entries, lk.run.objects[scope].firstEntry + i};
  const LinkSymbol* r = SymbolOfEntry(lk, scope, e);
  if (r == nullptr) InternalError(lk, kModule, __LINE__);
  return {&m.records, r->index};
}
bool MarkedLive(Linker& lk, int32_t scope, const Elf32Sym& e) {
  const Mark m = MarkOf(lk, scope, e);
  return LiveMarks::Has(*m.bits, m.number);
}
void MarkLive(Linker& lk, int32_t scope, const Elf32Sym& e) {
  const Mark m = MarkOf(lk, scope, e);
  LiveMarks::Set(*m.bits, m.number);
}

// Where splitting a section takes its records: the general pool, or a
// piece of it set aside for one object, whose sections are then split on a
// thread of their own (see SplitAhead).
class RecordSource {
 public:
  RecordSource() = default;
  RecordSource(uint8_t* at, uint8_t* end) : at_(at), end_(end) {}

  template <class T>
  T* New(Linker& lk) {
    if (at_ == nullptr) return NewRecords<T>(lk);
    static_assert(alignof(T) <= kAlign);
    constexpr std::size_t kSize = (sizeof(T) + kAlign - 1) / kAlign * kAlign;
    if (static_cast<std::size_t>(end_ - at_) < kSize) InternalError(lk, "ELF_DeadStrip", __LINE__);
    T* record = new (at_) T{};
    at_ += kSize;
    return record;
  }

  // The bytes `blocks` blocks and `references` references take.
  static std::size_t Bytes(std::size_t blocks, std::size_t references) {
    auto rounded = [](std::size_t size) { return (size + kAlign - 1) / kAlign * kAlign; };
    return blocks * rounded(sizeof(SymbolBlock)) + references * rounded(sizeof(ReferenceNode));
  }
  static constexpr std::size_t kAlign = 8;

 private:
  uint8_t* at_ = nullptr;
  uint8_t* end_ = nullptr;
};

void SplitSectionFrom(Linker& lk, InputSection& sec, RecordSource& records);

void SplitIfNeeded(Linker& lk, InputSection& s) {
  if (s.split == 0 && HasSymbols(s)) SplitSection(lk, s);
}

// ---------------------------------------------------------------------------
// The section's symbol list (ascending by address)

void Unlink(InputSection& sec, LinkSymbol& s) {
  if (s.prevByAddress != nullptr)
    s.prevByAddress->nextByAddress = s.nextByAddress;
  else
    sec.firstSymbol = s.nextByAddress;
  if (s.nextByAddress != nullptr) s.nextByAddress->prevByAddress = s.prevByAddress;
  s.nextByAddress = s.prevByAddress = nullptr;
}

void InsertBefore(InputSection& sec, LinkSymbol& at, LinkSymbol& s) {
  s.prevByAddress = at.prevByAddress;
  s.nextByAddress = &at;
  if (at.prevByAddress != nullptr)
    at.prevByAddress->nextByAddress = &s;
  else
    sec.firstSymbol = &s;
  at.prevByAddress = &s;
}

void InsertAfter(LinkSymbol& at, LinkSymbol& s) {
  s.prevByAddress = &at;
  s.nextByAddress = at.nextByAddress;
  if (at.nextByAddress != nullptr) at.nextByAddress->prevByAddress = &s;
  at.nextByAddress = &s;
}

void MoveAfter(InputSection& sec, LinkSymbol& at, LinkSymbol& s) {
  if (&at == &s || at.nextByAddress == &s) return;
  Unlink(sec, s);
  InsertAfter(at, s);
}

uint8_t BlockKeepTogether(const InputSection& sec, const LinkSymbol& first) {
  return (sec.noCompilerData != 0 || first.NotBuiltByToolChain()) ? 1 : 0;
}

void SetBase(LinkSymbol& label, LinkSymbol& base) {
  label.baseSymbol = &base;
  label.baseOffset = Value(label) - Value(base);
}

// Step 5 of splitting for one block: labels get the symbol they belong to.
void AssignLabelBases(Linker& lk, InputSection& sec, SymbolBlock& block) {
  LinkSymbol& first = *block.firstSymbol;
  if (first.CompilerFlags() == kCdKeepTogether) {
    // The list stays as it is: no copy of it is needed to walk it.
    for (LinkSymbol* s = first.nextByAddress; s != nullptr && s->block == &block;
         s = s->nextByAddress)
      if (s->elfSymbol->st_size == 0) SetBase(*s, first);
    return;
  }
  bool code = (sec.header->sh_flags & kShfExec) != 0;
  if (!code && sec.keepWhole != 0) return;
  // The symbols move in the list as their bases are given: the members are
  // taken as they were first.
  std::vector<LinkSymbol*> members;
  for (LinkSymbol* s = first.nextByAddress; s != nullptr && s->block == &block;
       s = s->nextByAddress)
    members.push_back(s);
  if (!code) {
    for (LinkSymbol* s : members) {
      if (s->elfSymbol->st_size != 0) continue;
      SetBase(*s, first);
      if (s->CompilerFlags() != kCdKeepTogether) MoveAfter(sec, first, *s);
    }
    return;
  }
  LinkSymbol* running = &first;
  for (LinkSymbol* s : members) {
    if (s->elfSymbol->st_size != 0) {
      running = s;
      continue;
    }
    uint8_t f = s->CompilerFlags();
    if (f == kCdKeepTogether || (f & kCdKeepWithFirst) == 0) {
      if (running != &first) {
        SetBase(*s, *running);
        continue;
      }
      LinkSymbol* sized = s->nextByAddress;
      while (sized != nullptr && sized->block == &block && sized->elfSymbol->st_size == 0)
        sized = sized->nextByAddress;
      if (sized == nullptr || sized->block != &block) {
        SetBase(*s, first);
        continue;
      }
      if (Value(*sized) < Value(*s)) InternalError(lk, kModule, __LINE__);
      SetBase(*s, *sized);
      running = sized;
      // The label follows the symbol it belongs to.
      Unlink(sec, *sized);
      InsertBefore(sec, *s, *sized);
    } else {
      SetBase(*s, first);
      MoveAfter(sec, first, *s);
      running = s;
    }
  }
}

bool Holds(const LinkSymbol& s, uint32_t offset) {
  uint32_t v = Value(s);
  return offset >= v && offset - v < s.elfSymbol->st_size;
}

void AddReference(Linker& lk, LinkSymbol& s, Elf32Rela& r, int32_t scope, RecordSource& records) {
  auto* node = records.New<ReferenceNode>(lk);
  node->relocation = &r;
  if (scope < 0 || scope >= ReferenceNode::kMaxReferringObjects) InternalError(lk, kModule, __LINE__);
  node->scope = scope;
  ObjectFileEntry& o = ObjectAt(lk, scope);
  const uint32_t index = r.r_info >> 8;
  if (Elf32Sym* table = SymbolTableOf(o);
      table != nullptr && index < o.symbolTable->header->sh_size / sizeof(Elf32Sym)) {
    node->inTable = 1;
    node->targetInfo = r.r_info;
    node->targetUndefined = table[index].st_shndx == kShnUndef ? 1 : 0;
    node->targetBind = SymBind(table[index]);
  }
  // At the head for now: AttachReferences turns each list round once the
  // section's relocations are in, so that no record keeps its list's tail.
  node->next = s.references;
  s.references = node;
}

// Step 6 of splitting: each relocation hangs on the symbol whose bytes hold it.
void AttachReferences(Linker& lk, InputSection& sec, RecordSource& records) {
  if (sec.relocations == nullptr || sec.relocations->header == nullptr) return;
  auto* rel = reinterpret_cast<Elf32Rela*>(sec.relocations->contents);
  uint32_t count = sec.relocations->header->sh_size / sizeof(Elf32Rela);
  SymbolBlock* block = sec.blocks;
  LinkSymbol* lastHit = nullptr;
  for (uint32_t i = 0; i < count; ++i) {
    Elf32Rela& r = rel[i];
    uint32_t off = r.r_offset;
    auto inBlock = [&](const SymbolBlock* b) {
      uint32_t start = Value(*b->firstSymbol);
      return off >= start && off - start < b->size;
    };
    // Offsets mostly ascend: the block of the last entry is tried first.
    if (block == nullptr || !inBlock(block)) {
      block = sec.blocks;
      while (block != nullptr && !inBlock(block)) block = block->next;
    }
    if (block == nullptr) InternalError(lk, kModule, __LINE__);
    LinkSymbol* from = block->firstSymbol;
    if (lastHit != nullptr && lastHit->block == block && Value(*lastHit) <= off) from = lastHit;
    LinkSymbol* sectionHolder = nullptr;
    LinkSymbol* hit = nullptr;
    for (LinkSymbol* s = from; s != nullptr && s->block == block; s = s->nextByAddress) {
      const LinkSymbol* tested = s;
      if (s->elfSymbol->st_size == 0 && !IsSectionSymbol(*s)) {
        // A label without a size that gave way to another file's
        // definition holds none of the bytes after it: they belong to the
        // symbols that follow, whose relocations must still be made.
        if (sec.keepWhole != 0 || s->baseSymbol == nullptr || Superseded(*s->elfSymbol)) continue;
        tested = s->baseSymbol;
      }
      if (!Holds(*tested, off)) continue;
      if (IsSectionSymbol(*s)) {
        if (sectionHolder == nullptr) sectionHolder = s;
        continue;
      }
      hit = s;
      break;
    }
    if (hit == nullptr && sectionHolder == nullptr && from != block->firstSymbol) {
      // The cursor may have passed a wider symbol that starts earlier.
      for (LinkSymbol* s = block->firstSymbol; s != nullptr && s != from; s = s->nextByAddress)
        if (IsSectionSymbol(*s) && Holds(*s, off)) sectionHolder = s;
    }
    if (hit == nullptr) hit = sectionHolder;
    if (hit == nullptr) continue;  // no referrer: the relocation is never followed
    AddReference(lk, *hit, r, sec.objectIndex, records);
    lastHit = hit;
  }
  // Every holder lies in one of the section's blocks: each list in the
  // section's order.
  for (SymbolBlock* b = sec.blocks; b != nullptr; b = b->next)
    for (LinkSymbol* s = b->firstSymbol; s != nullptr && s->block == b; s = s->nextByAddress) {
      ReferenceNode* reversed = nullptr;
      for (ReferenceNode* n = s->references; n != nullptr;) {
        ReferenceNode* next = n->next;
        n->next = reversed;
        reversed = n;
        n = next;
      }
      s->references = reversed;
    }
}

// ---------------------------------------------------------------------------
// The walk

void WriteIndent(Linker& lk, int32_t depth) { MapWalkIndent(lk, depth); }

const char* FileNameOf(const ObjectFileEntry& o) {
  return o.inputFile != nullptr && o.inputFile->name != nullptr ? o.inputFile->name : "";
}

// What needs the type information `typeInfo` of object `scope` (bits of
// kTypeInfoForVirtuals and kTypeInfoForExceptions), read from the
// object's relocations: a virtual table that refers to it, or code or an
// exception table (a throw, a catch); the type information of a derived
// class that refers to it passes on what needs its own. A reference to a
// local symbol names its section's symbol and the symbol's offset.
uint8_t TypeInfoNeeds(Linker& lk, int32_t scope, const Elf32Sym& typeInfo, int depth = 0) {
  ObjectFileEntry& o = ObjectAt(lk, scope);
  const Elf32Sym* table = SymbolTableOf(o);
  if (table == nullptr || depth > 8) return 0;
  const uint32_t symbols = o.symbolTable->header->sh_size / sizeof(Elf32Sym);
  const uint32_t home = SectionIndexOf(lk, o, typeInfo);
  uint8_t needs = 0;
  for (uint32_t k = 1; k < o.sectionCount; ++k) {
    const InputSection* relocations = o.sections[k].relocations;
    if (relocations == nullptr || relocations->header == nullptr || relocations->contents == nullptr) continue;
    const auto* rel = reinterpret_cast<const Elf32Rela*>(relocations->contents);
    for (uint32_t i = 0; i < relocations->header->sh_size / sizeof(Elf32Rela); ++i) {
      const Elf32Sym& target = TargetOf(lk, scope, rel[i]);
      const bool viaSection = SymType(target) == kSttSection && SectionIndexOf(lk, o, target) == home &&
                              static_cast<uint32_t>(rel[i].r_addend) == typeInfo.st_value;
      if (&target != &typeInfo && !viaSection) continue;
      const Elf32Sym* holder = nullptr;  // the symbol whose bytes hold the reference
      for (uint32_t j = 1; j < symbols && holder == nullptr; ++j) {
        const Elf32Sym& s = table[j];
        if (SymType(s) == kSttSection || SymType(s) == kSttFile || SectionIndexOf(lk, o, s) != k) continue;
        if (rel[i].r_offset >= s.st_value && rel[i].r_offset - s.st_value < s.st_size) holder = &s;
      }
      const char* name = holder != nullptr ? SymbolName(lk, scope, *holder) : "";
      if (std::strncmp(name, "_ZTV", 4) == 0)
        needs |= kTypeInfoForVirtuals;
      else if (std::strncmp(name, "_ZTI", 4) == 0)
        needs |= TypeInfoNeeds(lk, scope, *holder, depth + 1);
      else
        needs |= kTypeInfoForExceptions;
    }
  }
  return needs;
}

// Whether object `scope` reaches thread-local storage: any of its
// relocations is of that kind.
bool ReachesThreadLocals(Linker& lk, int32_t scope) {
  const ObjectFileEntry& o = ObjectAt(lk, scope);
  for (uint32_t k = 1; k < o.sectionCount; ++k) {
    const InputSection* relocations = o.sections[k].relocations;
    if (relocations == nullptr || relocations->header == nullptr ||
        relocations->contents == nullptr)
      continue;
    const auto* rel = reinterpret_cast<const Elf32Rela*>(relocations->contents);
    for (uint32_t i = 0; i < relocations->header->sh_size / sizeof(Elf32Rela); ++i) {
      const vx::target::RelocationRow* row = vx::target::FindRelocationRow(rel[i].r_info & 0xFF);
      if (row != nullptr && row->origin == vx::target::RelocationOrigin::kThreadLocal) return true;
    }
  }
  return false;
}

enum class Stage : uint8_t {
  kEnterIfNotLive,
  kEnter,
  kReferences,
  kBlock,
  kBlockFirst,
  kBase,
  kDebug,
  kDone
};

// What Enter learns of a symbol that the steps after its references ask
// again, long after: by then the record and its section are no longer in the
// processor's cache. kPlanned: its references are followed from the plan.
enum : uint8_t { kHasBase = 1, kHasDebugEntry = 2, kTableSection = 4, kPlanned = 8 };

// The walk resolved ahead, on the linker's threads (SplitAhead plans each
// object's records as it splits their sections): in a link of
// thousands of objects nearly every read of a step of the walk is a read
// from memory rather than from the processor's cache, as each step leads to
// a symbol far from the last. So what entering a record reads (its block,
// its section, its live mark) lies in one element of an array, and its
// references, in the order of its list, lie one after another, each with
// the entry it names and the definition it binds to: the walk then reads
// these and the live marks, not the records, entries, nodes and names.
//
// A reference is resolved ahead only where nothing the walk does can change
// what it binds to: the definition an entry leads to, or for an undefined
// global entry the record its name's choice gives. The choice changes only
// when a record of the name is made or superseded; with no definition
// superseded anywhere the walk supersedes none (SplitAhead), and a record
// the walk makes (an open reference's placeholder) ends the plan's use for
// the references not followed yet. A reference through a weak entry (which
// may wait for its archive member), a small-data one (which is checked), a
// superseded or unresolved one, or one to a generated symbol goes the
// general way, as does every record not planned.
struct PlannedEdge {
  uint32_t entry;   // the number of the entry the relocation names (0: none)
  uint32_t target;  // the number of the definition's entry: its live mark
  uint32_t record;  // the definition's record index; 0: the general way
};
// A planned record's section is not marked live as it is entered: nothing
// reads a section's mark while the walk runs, and every section with a
// block the walk made live is marked once it ends (MarkSectionsOfLiveBlocks).
struct PlannedRecord {
  SymbolBlock* block;  // null: not planned
  uint32_t firstEdge;  // its references: edges[firstEdge, firstEdge + edges)
  uint32_t mark;       // the number of its entry
  int32_t scope;
  uint32_t edges : 24;
  uint32_t known : 8;  // kHasBase, kHasDebugEntry, kTableSection
};
static_assert(sizeof(PlannedEdge) == 12 && sizeof(PlannedRecord) == 24);
struct WalkPlan {
  // By record index, recordCount + 1 of them (none when the walk has no plan).
  // The threads that plan the objects are the first to touch the arrays'
  // pages: each clears its share of the records, and every edge is written
  // before it is read.
  SlabArray<PlannedRecord> records;
  SlabArray<PlannedEdge> edges;
  // The records there were when it was made: once the walk makes one, the
  // names' choices may differ from those the edges were resolved by.
  std::size_t recordCount = 0;
  // Each object's table of entries, while it is made: kept apart from the
  // objects, whose array does not stay in the processor's cache.
  struct Table {
    const Elf32Sym* entries;
    uint32_t count;
    uint32_t first;  // the number of its first entry
  };
  std::vector<Table> tables;
};

// A walk through a random call graph goes about as deep as the program has
// symbols, and every page of the stack that depth reaches is touched: a
// frame keeps in one place what no stage needs at the same time as another.
struct Frame {
  int32_t scope;
  int32_t depth;
  union {
    // Until Enter: the symbol (null for one pushed by a planned reference,
    // whose record has it).
    Elf32Sym* symbol;
    // From Enter on: the record's block.
    SymbolBlock* block;
  };
  union {
    // The record, once known, of a symbol pushed the general way.
    LinkSymbol* record;
    // The record's index, for a symbol pushed by a planned reference (see
    // RecordOf): few steps need the record, which lies far from the plan.
    uint32_t plan;
  };
  union {
    // While the block is walked: the next symbol of the block to walk.
    LinkSymbol* cursor;
    // While a planned symbol's references are followed: the node of
    // reference `nodeStep`, as far as one that went the general way needed
    // it (null: none yet).
    ReferenceNode* node;
  };
  // The symbol's references are steps[first, end) of the walk's own list,
  // `next` the next one to follow; for a planned symbol (kPlanned) they are
  // the plan's edges[next, end) and the walk's list holds none of them.
  uint32_t nextStep;
  uint32_t endStep;
  union {
    uint32_t firstStep;
    uint32_t nodeStep;  // kPlanned
  };
  Stage stage;
  uint8_t known;   // kHasBase, kHasDebugEntry, kTableSection and kPlanned, set by Enter
  uint8_t byPlan;  // pushed by a planned reference: `plan` holds its record
};
static_assert(sizeof(Frame) <= 48);

// A reference of a symbol entered, as the walk follows it: its node, the
// number of the entry it names (0 for none), whose live mark says whether a
// reference through the entry was followed already, and for an undefined
// global entry that nothing but its binding decides (no weak reference,
// which may wait for an archive member, nor a small-data one, which is
// checked), the records of its name. The steps of the symbols on the walk's
// stack lie one after another, so that following the next reference reads
// these few bytes and a bit or two rather than the node and the entry,
// which the walk of the reference before has long pushed out of the
// processor's cache.
struct RefStep {
  ReferenceNode* node;
  const NameChain* names;
  uint32_t entry;
};

class Walker {
 public:
  Walker(Linker& lk, const WalkPlan& plan)
      : lk_(lk),
        marks_(lk.run.strip.live),
        plan_(plan),
        closing_(plan.recordCount != 0 && lk.settings.deadStrip && !lk.settings.generateLinkMap) {
    objectsEntered_.assign(static_cast<std::size_t>(lk.run.objectCount) / 64 + 1, 0);
  }

  void Run(int32_t scope, Elf32Sym* symbol, int32_t depth) {
    if (Close(scope, symbol)) return;
    // A walk through a random call graph goes about as deep as the program
    // has symbols: the stack is made big enough once rather than copied
    // each time it outgrows itself.
    if (stack_.capacity() == 0) {
      stack_.reserve(lk_.run.symbols.byIndex.size() + 16);
      steps_.reserve(lk_.run.symbols.byIndex.size() + 16);
    }
    Push(scope, symbol, depth);
    Drain();
  }

  // Marks a generated definition used and walks what its expression names.
  void RunGenerated(GeneratedSymbolDef& d, const char* referrer) {
    FollowGenerated(d, referrer);
    Drain();
  }

  // The weak references that wait on an archive member (see
  // FollowNextReference): those whose member something else has brought
  // in since are followed now; true when any was. With `last`, the rest
  // stay unresolved, as a weak reference that nothing defines.
  bool FollowWaitingWeakReferences(bool last) {
    bool followed = false;
    std::vector<WaitingWeak> waiting;
    waiting.swap(waiting_);
    for (WaitingWeak& w : waiting) {
      const bool brought = ObjectAt(lk_, w.found->scope).live != 0;
      if (!brought && !last) {
        waiting_.push_back(w);
        continue;
      }
      if (!brought) {
        Unresolved(w.scope, ObjectAt(lk_, w.scope), *w.target, w.name, *w.referrer);
        continue;
      }
      MarkLive(lk_, w.scope, *w.target);
      if (!MarkedLive(lk_, w.found->scope, *w.found->elfSymbol)) {
        MarkLive(lk_, w.found->scope, *w.found->elfSymbol);
        Run(w.found->scope, w.found->elfSymbol, w.depth + 1);
        followed = true;
      }
    }
    return followed;
  }

 private:
  // A walk ends in the same marks whatever order it takes its steps in, as
  // long as each step only marks: every record it reaches entered, every
  // entry it follows marked. A walk from a planned record whose steps are
  // all planned (each reference resolved ahead, each record reached
  // planned, none with a debug entry or a table's code) is taken a
  // record after another from one queue: the plan is read from memory in
  // the order it was made, ahead of where the walk is, rather than down each
  // reference and back, and nothing is pushed. What the general way does (a
  // map line, a message, a placeholder, a weak reference that waits) hangs
  // on the order, so at the first step that is not planned every mark made
  // is taken back and the walk goes the general way, as every walk after it
  // does. True when the walk from `symbol` was taken whole.
  bool Close(int32_t scope, Elf32Sym* symbol) {
    if (!closing_) return false;
    if (lk_.run.symbols.byIndex.size() != plan_.recordCount) {
      closing_ = false;
      return false;
    }
    if (scope < 0 || symbol == nullptr || Superseded(*symbol) || symbol->st_shndx == kShnUndef)
      return false;
    LinkSymbol* rec = SymbolOfEntry(lk_, scope, *symbol);
    if (rec == nullptr || rec->elfSymbol != symbol || PlanOf(*rec, scope) == nullptr) return false;
    // A record enters the queue once, an entry is marked once: room for
    // them all at the outset, where growing would hold two copies at once.
    if (queue_.capacity() == 0) {
      queue_.reserve(plan_.recordCount + 1);
      madeMarks_.reserve(std::size_t{lk_.run.symbols.entryCount} + 1);
    }
    queue_.assign(1, rec->index);
    madeMarks_.clear();
    madeLive_.clear();
    madeWalked_.clear();
    madeTogether_.clear();
    madeObjects_.clear();
    for (std::size_t at = 0; at < queue_.size(); ++at) {
      if (CloseStep(at)) continue;
      TakeBack();
      closing_ = false;
      return false;
    }
    return true;
  }

  // Enters queue_[at], as EnterPlanned, FollowPlannedReference and
  // AfterReferences do; false at a step that is not planned.
  bool CloseStep(std::size_t at) {
    // The records a few places on are asked for now, their edges and
    // blocks a little later, so that they are at hand when their turn comes.
    constexpr std::size_t kAhead = 16;
    if (at + kAhead < queue_.size()) __builtin_prefetch(&plan_.records[queue_[at + kAhead]]);
    if (at + kAhead / 2 < queue_.size()) {
      const PlannedRecord& next = plan_.records[queue_[at + kAhead / 2]];
      __builtin_prefetch(&plan_.edges[next.firstEdge]);
      __builtin_prefetch(next.block);
    }
    const PlannedRecord& p = plan_.records[queue_[at]];
    if (p.block == nullptr || (p.known & ~kHasBase) != 0) return false;
    Mark(p.mark);
    if (!LiveMarks::Has(objectsEntered_, static_cast<uint32_t>(p.scope))) {
      const ObjectFileEntry& o = lk_.run.objects[p.scope];
      madeObjects_.push_back(
          {p.scope, o.live, o.inputFile != nullptr ? o.inputFile->kindFlags : uint8_t{0}});
      EnterObject(p.scope);
    }
    SymbolBlock& block = *p.block;
    if (block.live == 0) {
      block.live = 1;
      madeLive_.push_back(&block);
    }
    for (uint32_t k = p.firstEdge; k < p.firstEdge + p.edges; ++k) {
      const PlannedEdge& e = plan_.edges[k];
      if (e.entry != 0 && LiveMarks::Has(marks_.entries, e.entry)) continue;
      if (e.record == 0) return false;
      if (e.entry != e.target) Mark(e.entry);
      if (LiveMarks::Has(marks_.entries, e.target)) continue;
      if (plan_.records[e.record].block == nullptr) return false;
      Mark(e.target);
      queue_.push_back(e.record);
    }
    // A label is entered with the symbol it belongs to; one that belongs
    // to its block's first symbol keeps the block together.
    const LinkSymbol* base = nullptr;
    if ((p.known & kHasBase) != 0) {
      base = lk_.run.symbols.byIndex[queue_[at] - 1]->baseSymbol;
      if (base == block.firstSymbol && block.keepTogether == 0) {
        block.keepTogether = 1;
        madeTogether_.push_back(&block);
      }
    }
    // A block kept together has all its symbols entered, its first again
    // last.
    if (block.keepTogether != 0 && block.walked == 0) {
      block.walked = 1;
      madeWalked_.push_back(&block);
      LinkSymbol& first = *block.firstSymbol;
      const PlannedRecord* firstPlan = PlanOf(first, first.scope);
      if (firstPlan == nullptr || Superseded(*first.elfSymbol)) return false;
      Mark(firstPlan->mark);
      for (LinkSymbol* m = first.nextByAddress; m != nullptr && m->block == &block;
           m = m->nextByAddress) {
        const PlannedRecord* plan = PlanOf(*m, m->scope);
        if (plan == nullptr) return false;
        if (LiveMarks::Has(marks_.entries, plan->mark)) continue;
        if (Superseded(*m->elfSymbol)) return false;
        Mark(plan->mark);
        queue_.push_back(m->index);
      }
      queue_.push_back(first.index);
    }
    if (base == nullptr) return true;
    const PlannedRecord* basePlan = PlanOf(*base, base->scope);
    if (basePlan == nullptr) return false;
    if (!LiveMarks::Has(marks_.entries, basePlan->mark)) {
      Mark(basePlan->mark);
      queue_.push_back(base->index);
    }
    return true;
  }

  // An object is marked live the first time one of its symbols is entered
  // from the plan: its entry and its input's lie far from the plan.
  void EnterObject(int32_t scope) {
    LiveMarks::Set(objectsEntered_, static_cast<uint32_t>(scope));
    ObjectFileEntry& o = lk_.run.objects[scope];
    o.live = 1;
    if (o.inputFile != nullptr) o.inputFile->kindFlags |= kInputLive;
  }

  // Entry mark `n`, noted when new so that it can be taken back.
  void Mark(uint32_t n) {
    if (LiveMarks::Has(marks_.entries, n)) return;
    LiveMarks::Set(marks_.entries, n);
    madeMarks_.push_back(n);
  }

  // Everything Close marked and made live, as it was before.
  void TakeBack() {
    for (uint32_t n : madeMarks_) marks_.entries[n / 64] &= ~(uint64_t{1} << (n % 64));
    for (SymbolBlock* b : madeLive_) b->live = 0;
    for (SymbolBlock* b : madeWalked_) b->walked = 0;
    for (SymbolBlock* b : madeTogether_) b->keepTogether = 0;
    // Newest first: the members of an archive share its input's flags.
    for (auto m = madeObjects_.rbegin(); m != madeObjects_.rend(); ++m) {
      objectsEntered_[static_cast<std::size_t>(m->scope) / 64] &= ~(uint64_t{1} << (m->scope % 64));
      ObjectFileEntry& o = lk_.run.objects[m->scope];
      o.live = m->live;
      if (o.inputFile != nullptr) o.inputFile->kindFlags = m->kindFlags;
    }
  }

  // `record`, when known, is the record SymbolOfEntry gives for `symbol`.
  void Push(int32_t scope, Elf32Sym* symbol, int32_t depth, LinkSymbol* record = nullptr) {
    Frame f{};
    f.scope = scope;
    f.depth = depth;
    f.symbol = symbol;
    f.record = record;
    f.firstStep = f.nextStep = f.endStep = static_cast<uint32_t>(steps_.size());
    f.stage = Stage::kEnter;
    stack_.push_back(f);
  }

  // Pushes the definition a planned reference binds to, record `index`.
  void PushPlanned(uint32_t index, int32_t depth) {
    const PlannedRecord& p = plan_.records[index];
    if (p.block == nullptr) {
      LinkSymbol* r = lk_.run.symbols.byIndex[index - 1];
      Push(r->scope, r->elfSymbol, depth, r);
      return;
    }
    Push(p.scope, nullptr, depth);
    stack_.back().plan = index;
    stack_.back().byPlan = 1;
  }

  // The plan of record `r` when it has one and was pushed from its own object.
  const PlannedRecord* PlanOf(const LinkSymbol& r, int32_t scope) const {
    if (r.index > plan_.recordCount) return nullptr;
    const PlannedRecord& p = plan_.records[r.index];
    return p.block != nullptr && p.scope == scope ? &p : nullptr;
  }

  // The frame's record.
  LinkSymbol& RecordOf(const Frame& f) const {
    return f.byPlan != 0 ? *lk_.run.symbols.byIndex[f.plan - 1] : *f.record;
  }

  void Pop() {
    // A planned symbol adds no steps to the walk's list.
    if ((stack_.back().known & kPlanned) == 0) steps_.resize(stack_.back().firstStep);
    stack_.pop_back();
    // The frames below go on with their next references once those above
    // them are done, and as the walk comes back, they are done one after
    // another: their next edges, far apart and long out of the processor's
    // cache, are asked for a few frames ahead.
    // So are, two frames ahead, the planned records those edges lead to.
    constexpr std::size_t kAhead = 4;
    if (stack_.size() > kAhead) {
      const Frame& below = stack_[stack_.size() - 1 - kAhead];
      if ((below.known & kPlanned) != 0 && below.nextStep != below.endStep)
        __builtin_prefetch(&plan_.edges[below.nextStep]);
      const Frame& nearer = stack_[stack_.size() - 1 - kAhead / 2];
      if ((nearer.known & kPlanned) != 0 && nearer.nextStep != nearer.endStep)
        __builtin_prefetch(&plan_.records[plan_.edges[nearer.nextStep].record]);
    }
  }

  void Drain() {
    while (!stack_.empty()) Step();
  }

  // One step of the top frame; a step that walks a symbol pushes its frame
  // and returns, so the child is finished before its parent goes on.
  void Step() {
    size_t top = stack_.size() - 1;
    Frame& f = stack_[top];
    switch (f.stage) {
      case Stage::kEnterIfNotLive:
        if (MarkedLive(lk_, f.scope, *f.symbol) || Superseded(*f.symbol)) {
          Pop();
          return;
        }
        f.stage = Stage::kEnter;
        Enter(top);
        return;
      case Stage::kEnter:
        Enter(top);
        return;
      case Stage::kReferences:
        FollowNextReference(top);
        return;
      case Stage::kBlock:
        WalkNextInBlock(top);
        return;
      case Stage::kBlockFirst: {
        f.stage = Stage::kBase;
        LinkSymbol* first = f.block->firstSymbol;
        Push(first->scope, first->elfSymbol, f.depth + 1, first);
        return;
      }
      case Stage::kBase: {
        f.stage = Stage::kDebug;
        LinkSymbol* base = (f.known & kHasBase) != 0 ? RecordOf(f).baseSymbol : nullptr;
        if (base != nullptr && !MarkedLive(lk_, base->scope, *base->elfSymbol))
          Push(base->scope, base->elfSymbol, f.depth + 1, base);
        return;
      }
      case Stage::kDebug: {
        f.stage = Stage::kDone;
        LinkSymbol* d = (f.known & kHasDebugEntry) != 0 ? RecordOf(f).debugEntry : nullptr;
        if (d != nullptr && d->elfSymbol != nullptr && !MarkedLive(lk_, d->scope, *d->elfSymbol))
          Push(d->scope, d->elfSymbol, f.depth + 1, d);
        return;
      }
      case Stage::kDone:
        Pop();
        return;
    }
  }

  void Enter(size_t top) {
    Frame& f = stack_[top];
    if (f.byPlan != 0) {
      EnterPlanned(f, plan_.records[f.plan]);
      FollowPlannedReference(top);
      return;
    }
    if (f.scope < 0) {
      if (f.symbol == nullptr || Superseded(*f.symbol)) InternalError(lk_, kModule, __LINE__);
      LinkSymbol* rec = SymbolOfEntry(lk_, f.scope, *f.symbol);
      GeneratedSymbolDef* d = FindGeneratedSymbolById(lk_, f.scope);
      if (rec == nullptr || d == nullptr) InternalError(lk_, kModule, __LINE__);
      MarkLive(lk_, f.scope, *f.symbol);
      f.record = rec;
      f.known = rec->debugEntry != nullptr ? kHasDebugEntry : 0;
      f.stage = Stage::kDebug;
      int32_t depth = f.depth;
      // The tree reads top-down: the symbol's line comes before what its
      // expression reaches.
      WriteIndent(lk_, depth);
      MapPrintf(lk_, "%s found as linker generated symbol\r\n", d->name);
      if (d->used == 0) FollowGenerated(*d, "<entry point>");
      return;
    }
    if (f.symbol == nullptr) InternalError(lk_, kModule, __LINE__);
    if (Superseded(*f.symbol)) {
      f.stage = Stage::kDone;
      return;
    }
    if (f.symbol->st_shndx == kShnUndef) InternalError(lk_, kModule, __LINE__);
    LinkSymbol* rec = f.record != nullptr ? f.record : SymbolOfEntry(lk_, f.scope, *f.symbol);
    if (rec == nullptr || rec->elfSymbol != f.symbol) InternalError(lk_, kModule, __LINE__);
    f.record = rec;
    if (const PlannedRecord* p = PlanOf(*rec, f.scope)) {
      EnterPlanned(f, *p);
      FollowPlannedReference(top);
      return;
    }
    MarkLive(lk_, f.scope, *f.symbol);
    ObjectFileEntry& o = ObjectAt(lk_, f.scope);
    // What the rest reads lies in places far apart in memory: they are
    // asked for all at once rather than waited for one after another.
    const uint32_t home = SectionIndexOf(lk_, o, *f.symbol);
    if (home < o.sectionCount) __builtin_prefetch(&o.sections[home]);
    __builtin_prefetch(rec->references);
    __builtin_prefetch(rec->block);
    __builtin_prefetch(o.inputFile);
    // The symbol's line is made only for a map: a link without one walks
    // every live symbol without measuring a name.
    if (lk_.settings.generateLinkMap) MapWalkLine(lk_, *rec, o, f.depth);
    o.live = 1;
    if (o.inputFile != nullptr) o.inputFile->kindFlags |= kInputLive;
    if (home == kNoInputSection) {
      f.stage = Stage::kDone;
      return;
    }
    InputSection* sec = SectionOf(lk_, f.scope, *f.symbol);
    if (sec == nullptr) InternalError(lk_, kModule, __LINE__);
    SplitIfNeeded(lk_, *sec);
    if (rec->block == nullptr) InternalError(lk_, kModule, __LINE__);
    rec->block->live = 1;
    sec->live = 1;
    f.block = rec->block;
    const uint8_t code = sec->typeCode;
    f.known = static_cast<uint8_t>(
        (rec->baseSymbol != nullptr ? kHasBase : 0) | (rec->debugEntry != nullptr ? kHasDebugEntry : 0) |
        (code == kCodeExtab || code == kCodeExtabIndex || code == kCodeCtors || code == kCodeDtors
             ? kTableSection
             : 0));
    f.stage = Stage::kReferences;
    // The references are followed one by one, each after the walk of what
    // the one before reached: what the first steps of each will read is
    // asked for here.
    const auto first = static_cast<uint32_t>(steps_.size());
    for (ReferenceNode* n = rec->references; n != nullptr; n = n->next) {
      uint32_t entry = 0;
      if (n->inTable != 0) {
        const ObjectFileEntry& from = n->scope == f.scope ? o : ObjectAt(lk_, n->scope);
        entry = from.firstEntry + n->TargetIndex();
        if (BoundByName(*n)) __builtin_prefetch(&from.symbols[n->TargetIndex()]);
      }
      steps_.push_back({n, nullptr, entry});
    }
    f.firstStep = f.nextStep = first;
    f.endStep = static_cast<uint32_t>(steps_.size());
    // The records of the names, asked for all at once.
    for (uint32_t k = first; k < f.endStep; ++k) {
      RefStep& step = steps_[k];
      const ReferenceNode& n = *step.node;
      if (n.inTable == 0 || !BoundByName(n)) continue;
      const ObjectFileEntry& from = n.scope == f.scope ? o : ObjectAt(lk_, n.scope);
      step.names = from.symbols[n.TargetIndex()].Names();
      if (step.names != nullptr) __builtin_prefetch(step.names);
    }
  }

  // Enter for a planned record: what the general way reads from the
  // record, its entry, its object and its section, read from the plan.
  void EnterPlanned(Frame& f, const PlannedRecord& p) {
    f.scope = p.scope;
    LiveMarks::Set(marks_.entries, p.mark);
    if (lk_.settings.generateLinkMap)
      MapWalkLine(lk_, RecordOf(f), lk_.run.objects[p.scope], f.depth);
    if (!LiveMarks::Has(objectsEntered_, static_cast<uint32_t>(p.scope))) EnterObject(p.scope);
    p.block->live = 1;
    f.block = p.block;
    f.known = static_cast<uint8_t>(p.known | kPlanned);
    f.stage = Stage::kReferences;
    f.nextStep = f.nodeStep = p.firstEdge;
    f.node = nullptr;
    f.endStep = p.firstEdge + p.edges;
    __builtin_prefetch(&plan_.edges[p.firstEdge]);
  }

  // A reference through an undefined entry that binds by its name alone.
  static bool BoundByName(const ReferenceNode& n) {
    return n.targetUndefined != 0 && (n.targetBind == kStbGlobal || n.targetBind == kStbGnuUnique) &&
           n.Type() != vx::target::R_PPC_EMB_SDA21;
  }

  // Step 7 for a planned symbol: its next edge that may lead somewhere new,
  // or steps 8 and 9 once none is left.
  void FollowPlannedReference(size_t top) {
    Frame& f = stack_[top];
    // The edges that lead where the walk has been already are passed over
    // in one go, as further steps would only come back here.
    while (f.nextStep != f.endStep) {
      const uint32_t k = f.nextStep++;
      if (f.nextStep == f.endStep) __builtin_prefetch(f.block);
      const PlannedEdge& e = plan_.edges[k];
      // The next edge's record, for when the walk of this one comes back,
      // when the edge lies in the line just read.
      if (f.nextStep != f.endStep &&
          (reinterpret_cast<std::uintptr_t>(&e + 1) & ~std::uintptr_t{63}) ==
              (reinterpret_cast<std::uintptr_t>(&e) & ~std::uintptr_t{63}))
        __builtin_prefetch(&plan_.records[(&e)[1].record]);
      if (e.entry != 0 && LiveMarks::Has(marks_.entries, e.entry)) continue;
      if (e.record == 0 || lk_.run.symbols.byIndex.size() != plan_.recordCount) {
        FollowReference(top, NodeOf(f, k), e.entry);
        return;
      }
      if (e.entry != e.target) LiveMarks::Set(marks_.entries, e.entry);
      if (LiveMarks::Has(marks_.entries, e.target)) continue;
      LiveMarks::Set(marks_.entries, e.target);
      PushPlanned(e.record, f.depth + 1);
      return;
    }
    AfterReferences(top);
  }

  // The node of a planned symbol's reference `step`: the references are
  // followed in order, so the frame's place in the list only moves on.
  ReferenceNode* NodeOf(Frame& f, uint32_t step) {
    if (f.node == nullptr) f.node = RecordOf(f).references;
    for (; f.nodeStep < step && f.node != nullptr; ++f.nodeStep) f.node = f.node->next;
    if (f.node == nullptr) InternalError(lk_, kModule, __LINE__);
    return f.node;
  }

  // Step 7: the symbol's next reference that may lead somewhere new, or
  // steps 8 and 9 once none is left.
  void FollowNextReference(size_t top) {
    Frame& f = stack_[top];
    if ((f.known & kPlanned) != 0) {
      FollowPlannedReference(top);
      return;
    }
    // As for a planned symbol, the references that lead where the walk has
    // been already are passed over in one go.
    while (f.nextStep != f.endStep) {
      const RefStep step = steps_[f.nextStep++];
      // What follows the last reference reads the block.
      if (f.nextStep == f.endStep) __builtin_prefetch(f.block);
      // A reference through an entry followed already ends here: the
      // definition was walked, or the undefined entry bound to one that was.
      if (step.entry != 0 && LiveMarks::Has(marks_.entries, step.entry)) continue;
      // A name with one record, the global one, binds every reference to it:
      // when that was walked already, the entry is bound and nothing more.
      if (const NameChain* c = step.names; c != nullptr && c->records == 1 &&
                                           c->global == c->newest && c->globalEntry != 0 &&
                                           LiveMarks::Has(marks_.entries, c->globalEntry)) {
        LiveMarks::Set(marks_.entries, step.entry);
        continue;
      }
      FollowReference(top, step.node, step.entry);
      return;
    }
    steps_.resize(f.firstStep);
    f.nextStep = f.endStep = f.firstStep;
    AfterReferences(top);
  }

  // The general way of a reference through the entry numbered `entry` (0
  // for none).
  void FollowReference(size_t top, ReferenceNode* node, uint32_t entry) {
    Frame& f = stack_[top];
    int32_t scope = f.scope;
    int32_t depth = f.depth;
    LinkSymbol* referrer = &RecordOf(f);
    Elf32Sym& target = TargetOf(lk_, *node);
    if (entry == 0 && MarkedLive(lk_, node->scope, target)) return;
    ObjectFileEntry& o = ObjectAt(lk_, node->scope);
    bool unresolvedEntry = target.st_shndx == kShnUndef || Superseded(target);
    LinkSymbol* found = nullptr;
    const char* name = nullptr;
    if (unresolvedEntry) {
      if (BindsAcrossFiles(SymBind(target)))
        found = node->inTable != 0
                    ? LookupEntry(lk_, node->scope, node->TargetIndex(), scope)
                    : ChooseRecord(NamesOfEntry(lk_, node->scope, target), scope);
      // Named only for what it is needed for: an unresolved or waiting
      // reference.
      if (found == nullptr || (SymBind(target) == kStbWeak && found->scope >= 0))
        name = SymbolName(lk_, node->scope, target);
    } else {
      found = SymbolOfEntry(lk_, node->scope, target);
      if (found == nullptr) InternalError(lk_, kModule, __LINE__);
    }
    if (found == nullptr) {
      Unresolved(node->scope, o, target, name, *referrer);
      return;
    }
    // A weak reference brings no archive member in: it binds to a member's
    // definition only once something else has brought the member in, and
    // is otherwise left unresolved (its value is 0).
    if (unresolvedEntry && SymBind(target) == kStbWeak && found->scope >= 0 &&
        ObjectAt(lk_, found->scope).archiveMember != nullptr &&
        ObjectAt(lk_, found->scope).live == 0) {
      waiting_.push_back({node->scope, &target, name, referrer, found, depth});
      return;
    }
    if (found->elfSymbol == nullptr) return;
    if (!CheckSmallDataReference(lk_, *node->relocation, *found, referrer->name, node->scope))
      return;
    if (&target != found->elfSymbol) MarkLive(lk_, node->scope, target);
    if (!MarkedLive(lk_, found->scope, *found->elfSymbol)) {
      MarkLive(lk_, found->scope, *found->elfSymbol);
      Push(found->scope, found->elfSymbol, depth + 1, found);
    }
  }

  // The symbols a generated definition's expression names: generated ones
  // are followed in turn, ordinary functions and objects are walked at
  // depth 1 in the order they are named.
  void FollowGenerated(GeneratedSymbolDef& first, const char* referrer) {
    std::vector<GeneratedSymbolDef*> pending{&first};
    std::vector<LinkSymbol*> walk;
    first.used = 1;
    while (!pending.empty()) {
      GeneratedSymbolDef* d = pending.back();
      pending.pop_back();
      for (LcfExprNode* n = d->expression; n != nullptr; n = n->next) {
        if (n->nodeKind != kExprSymbol) continue;
        LinkSymbol* s = LookupSymbol(lk_, n->name, -1);
        if (s == nullptr) {
          MapPrintf(lk_, ">>> SYMBOL NOT FOUND: %s\r\n", n->name);
          ++lk_.run.undefinedCount;
          // The line names the definition whose expression holds it,
          // however the walk came to that definition.
          std::string where = CommandFileCause(lk_);
          if (!where.empty()) where += " at line '" + std::to_string(n->line) + "'";
          ReportUndefinedInCommandFile(lk_, n->name, referrer, where);
          continue;
        }
        if (s->scope < 0) {
          GeneratedSymbolDef* g = FindGeneratedSymbolById(lk_, s->scope);
          if (g == nullptr || g->used != 0) continue;
          if (s->elfSymbol == nullptr) InternalError(lk_, kModule, __LINE__);
          g->used = 1;
          MarkLive(lk_, s->scope, *s->elfSymbol);
          pending.push_back(g);
          continue;
        }
        Elf32Sym& sym = *s->elfSymbol;
        if (MarkedLive(lk_, s->scope, sym) || Superseded(sym)) continue;
        uint8_t type = SymType(sym);
        if (type == kSttFunc || type == kSttObject) {
          walk.push_back(s);
        } else {
          ReportCountedError(lk_, kMsgUnexpectedSymbolType,
                             {n->name, ObjectFileName(lk_, s->scope)});
          ++lk_.run.undefinedCount;
        }
      }
    }
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
      Push((*it)->scope, (*it)->elfSymbol, 1);
      stack_.back().stage = Stage::kEnterIfNotLive;
    }
  }

  void Unresolved(int32_t scope, ObjectFileEntry& o, Elf32Sym& target, const char* name,
                  const LinkSymbol& referrer) {
    MapPrintf(lk_, ">>> SYMBOL NOT FOUND: %s\r\n", name);
    // An undefined weak reference is no fault: its value is 0 (relocation
    // gives it that); a partial link keeps it open as any other.
    if (lk_.settings.requireResolved && SymBind(target) == kStbWeak) return;
    if (lk_.settings.requireResolved) {
      // Said once for each referrer as the message names it, however many
      // of its relocations name the symbol (the @ha and @l halves of an
      // address) and however many of its names it has (a C++ destructor's
      // deleting and complete forms are two functions of one name).
      if (!undefinedSaid_.insert({name, ShownSymbolName(referrer.name), scope}).second) return;
      ++lk_.run.undefinedCount;
      uint8_t typeInfoNeeds = 0;
      if (std::strncmp(name, "_ZTVN10__cxxabiv1", 17) == 0 && referrer.name != nullptr &&
          std::strncmp(referrer.name, "_ZTI", 4) == 0 &&
          referrer.scope >= 0 && referrer.elfSymbol != nullptr)
        typeInfoNeeds = TypeInfoNeeds(lk_, referrer.scope, *referrer.elfSymbol);
      const bool threadLocal =
          std::strcmp(name, "_GLOBAL_OFFSET_TABLE_") == 0 && ReachesThreadLocals(lk_, scope);
      const ObjectFileEntry& from = ObjectAt(lk_, scope);
      if (from.archiveMember != nullptr && from.memberName != nullptr) {
        const std::string where =
            std::string(from.memberName) + " of archive '" + FileNameOf(from) + "'";
        ReportUndefined(lk_, name, referrer.name, where.c_str(), from.memberName, FileNameOf(from),
                        typeInfoNeeds, threadLocal);
      } else {
        ReportUndefined(lk_, name, referrer.name, ObjectFileName(lk_, scope), "", "", typeInfoNeeds,
                        threadLocal);
      }
      return;
    }
    // The reference stays open in the output: a placeholder record keeps
    // it for the output's symbol table.
    Elf32Sym* entry = &target;
    if (target.st_shndx != kShnUndef) {
      entry = NewRecords<Elf32Sym>(lk_);
      entry->st_info = static_cast<uint8_t>(kStbGlobal << 4 | kSttNoType);
    } else if (o.hasCompilerData == 0) {
      entry->st_other = 0;
    }
    LinkSymbol* p = InsertSymbol(lk_, name, scope, entry);
    std::memset(p->compilerData, 0xFF, 4);
    p->compilerData[5] = kCdKeepTogether;
    LeadBack(lk_, *p);
    entry->st_other |= kSymPlaceholder;
    MarkLive(lk_, scope, *entry);
  }

  // Steps 8 and 9: a block that stays whole has all its symbols walked.
  void AfterReferences(size_t top) {
    Frame& f = stack_[top];
    SymbolBlock& block = *f.block;
    if ((f.known & kHasBase) != 0 && RecordOf(f).baseSymbol == block.firstSymbol)
      block.keepTogether = 1;
    const bool tableCode = (f.known & kTableSection) != 0;
    if ((block.keepTogether != 0 || !lk_.settings.deadStrip) && !tableCode && block.walked == 0) {
      block.walked = 1;
      LinkSymbol& first = *block.firstSymbol;
      if (Superseded(*first.elfSymbol)) ResolveSupersededInBlock(lk_, first);
      MarkLive(lk_, first.scope, *first.elfSymbol);
      f.cursor = first.nextByAddress;
      f.stage = Stage::kBlock;
      return;
    }
    // With no base and no debug entry to walk, the frame is done.
    if ((f.known & (kHasBase | kHasDebugEntry)) == 0) {
      Pop();
      return;
    }
    f.stage = Stage::kBase;
  }

  void WalkNextInBlock(size_t top) {
    Frame& f = stack_[top];
    SymbolBlock* block = f.block;
    while (f.cursor != nullptr && f.cursor->block == block) {
      LinkSymbol* s = f.cursor;
      f.cursor = s->nextByAddress;
      // The next symbol is read when the walk of this one comes back.
      if (f.cursor != nullptr) {
        __builtin_prefetch(f.cursor);
        __builtin_prefetch(&f.cursor->nextByAddress);
      }
      if (MarkedLive(lk_, s->scope, *s->elfSymbol)) continue;
      if (Superseded(*s->elfSymbol)) ResolveSupersededInBlock(lk_, *s);
      Push(s->scope, s->elfSymbol, f.depth + 1, s);
      return;
    }
    f.stage = Stage::kBlockFirst;
  }

  Linker& lk_;
  LiveMarks& marks_;
  const WalkPlan& plan_;
  bool closing_;  // walks are tried as closures (see Close)
  // The closure under way: its queue of record indexes, and what it marked
  // and made live, to be taken back should it meet a step not planned.
  SlabVector<uint32_t> queue_;
  SlabVector<uint32_t> madeMarks_;
  SlabVector<SymbolBlock*> madeLive_;
  SlabVector<SymbolBlock*> madeWalked_;
  SlabVector<SymbolBlock*> madeTogether_;
  struct MadeObject {
    int32_t scope;
    uint8_t live;
    uint8_t kindFlags;
  };
  SlabVector<MadeObject> madeObjects_;
  std::vector<uint64_t> objectsEntered_;  // a bit for each object EnterPlanned marked live
  std::vector<Frame> stack_;
  std::vector<RefStep> steps_;
  // A weak reference whose only definition lies in an archive member that
  // nothing has brought in yet.
  struct WaitingWeak {
    int32_t scope;  // of the referring object
    Elf32Sym* target;
    const char* name;
    const LinkSymbol* referrer;
    LinkSymbol* found;
    int32_t depth;
  };
  std::vector<WaitingWeak> waiting_;
  std::set<std::tuple<std::string, std::string, int32_t>> undefinedSaid_;
};

// ---------------------------------------------------------------------------
// Roots

LiveRoot* NewRoot(Linker& lk, LiveRoot**& tail, Elf32Sym* symbol, int32_t scope) {
  auto* r = NewRecords<LiveRoot>(lk);
  r->symbol = symbol;
  r->scope = scope;
  *tail = r;
  tail = &r->next;
  return r;
}

bool TableOrDebugCode(uint8_t code) {
  return code == kCodeDebug || code == kCodeLine || code == kCodeExtab || code == kCodeExtabIndex ||
         code == kCodeCtors || code == kCodeDtors;
}

bool IsApplicationOrOptimized(const LinkSettings& s) {
  return s.partialLink ? s.optimizePartialLink : s.outputKind == kOutputApplication;
}

void ExceptionRoots(Linker& lk, int32_t scope, InputSection& sec, LiveRoot**& tail,
                    std::vector<ExceptionIndexGroup*>& groups) {
  StripState& st = lk.run.strip;
  for (LinkSymbol* s = sec.firstSymbol; s != nullptr; s = s->nextByAddress) {
    Elf32Sym& sym = *s->elfSymbol;
    if (IsSectionSymbol(*s) || sym.st_size == 0 || Superseded(sym)) continue;
    LiveRoot* r = NewRoot(lk, tail, &sym, scope);
    r->entry = sec.contents + sym.st_value;
    for (ReferenceNode* n = s->references; n != nullptr; n = n->next) {
      uint32_t at = n->relocation->r_offset - sym.st_value;
      Elf32Rela** slot = at == 0 ? &r->functionReference : at == 8 ? &r->tableReference : nullptr;
      if (slot == nullptr || *slot != nullptr) InternalError(lk, kModule, __LINE__);
      *slot = n->relocation;
    }
    ++st.exceptionTotal;
    if (r->functionReference == nullptr) {
      ReportCountedError(lk, kMsgMissingInFile, {"exception function", ObjectFileName(lk, scope)});
      ++lk.run.undefinedCount;
      continue;
    }
    Elf32Sym& target = TargetOf(lk, scope, *r->functionReference);
    LinkSymbol* fn = nullptr;
    if (target.st_shndx == kShnUndef || Superseded(target))
      fn = LookupEntry(lk, scope, target);
    else
      fn = SymbolOfEntry(lk, scope, target);
    if (fn == nullptr || fn->elfSymbol == nullptr) {
      r->partner = nullptr;
      continue;
    }
    r->partner = fn->elfSymbol;
    r->partnerScope = fn->scope;
    InputSection* fsec = SectionOf(lk, fn->scope, *fn->elfSymbol);
    r->outputSection = fsec != nullptr ? fsec->outputSection : nullptr;
    ExceptionIndexGroup* g = nullptr;
    for (ExceptionIndexGroup* x : groups)
      if (x->outputSection == r->outputSection) g = x;
    if (g == nullptr) {
      g = NewRecords<ExceptionIndexGroup>(lk);
      g->outputSection = r->outputSection;
      groups.push_back(g);
    }
    ++g->count;
  }
}

void BuildRoots(Linker& lk) {
  StripState& st = lk.run.strip;
  LiveRoot** ctors = &st.ctors;
  LiveRoot** dtors = &st.dtors;
  LiveRoot** candidates = &st.candidates;
  LiveRoot** exceptions = &st.exceptions;
  std::vector<ExceptionIndexGroup*> groups;
  const LinkSettings& set = lk.settings;
  for (int32_t i = 0; i < lk.run.objectCount; ++i) {
    CheckUserBreak(lk);
    ObjectFileEntry& o = lk.run.objects[i];
    if (Excluded(o) || o.sections == nullptr) continue;
    bool wholeCandidates = o.hasCompilerData == 0 || !set.deadStrip;
    for (uint32_t k = 1; k < o.sectionCount; ++k) {
      InputSection& sec = o.sections[k];
      // An object of GCC's, clang's or GNU as's given to the link with
      // entries in a start-up table is linked though nothing names it, as
      // GNU ld keeps every such table: its constructors must run.
      if (wholeCandidates && o.archiveMember == nullptr && o.live == 0 && sec.header != nullptr &&
          sec.header->sh_size != 0 && IsStartupTableInput(sec.name)) {
        o.live = 1;
        if (o.inputFile != nullptr) o.inputFile->kindFlags |= kInputLive;
      }
      if (!HasSymbols(sec)) continue;
      SplitIfNeeded(lk, sec);
      const char* name = sec.name != nullptr ? sec.name : "";
      bool isCtors = std::strcmp(name, ".ctors") == 0 || std::strcmp(name, "sinit") == 0;
      bool isDtors = std::strcmp(name, ".dtors") == 0;
      if (isCtors || isDtors) {
        for (SymbolBlock* b = sec.blocks; b != nullptr; b = b->next) {
          for (LinkSymbol* s = b->firstSymbol; s != nullptr && s->block == b;
               s = s->nextByAddress) {
            if (Superseded(*s->elfSymbol)) continue;
            LiveRoot* r = NewRoot(lk, isCtors ? ctors : dtors, s->elfSymbol, i);
            r->block = b;
            r->section = &sec;
            b->keepTogether = 1;
          }
        }
      }
      if (!TableOrDebugCode(sec.typeCode)) {
        for (SymbolBlock* b = sec.blocks; b != nullptr; b = b->next) {
          if (!wholeCandidates && b->withoutCompilerData == 0) continue;
          for (LinkSymbol* s = b->firstSymbol; s != nullptr && s->block == b;
               s = s->nextByAddress) {
            if (Superseded(*s->elfSymbol)) continue;
            NewRoot(lk, candidates, s->elfSymbol, i);
            break;
          }
        }
      }
      if (sec.typeCode == kCodeExtabIndex) ExceptionRoots(lk, i, sec, exceptions, groups);
    }
    if (wholeCandidates && set.partialLink && !set.optimizePartialLink) {
      for (LinkSymbol* s = o.sections[o.sectionCount].firstSymbol; s != nullptr;
           s = s->nextByAddress)
        if (!Superseded(*s->elfSymbol)) NewRoot(lk, candidates, s->elfSymbol, i);
    }
  }
  // Each group's array of roots, in list order.
  ExceptionIndexGroup** gtail = &st.exceptionGroups;
  for (ExceptionIndexGroup* g : groups) {
    g->entries = NewRecords<LiveRoot*>(lk, static_cast<uint64_t>(g->count));
    int32_t n = 0;
    for (LiveRoot* r = st.exceptions; r != nullptr; r = r->next)
      if (r->partner != nullptr && r->outputSection == g->outputSection && n < g->count)
        g->entries[n++] = r;
    *gtail = g;
    gtail = &g->next;
  }
}

bool ObjectLive(Linker& lk, int32_t scope) { return ObjectAt(lk, scope).live != 0; }

// One round over the root lists; true when anything became live.
bool RootRound(Linker& lk, Walker& walker) {
  StripState& st = lk.run.strip;
  const LinkSettings& set = lk.settings;
  bool changed = false;
  CheckUserBreak(lk);
  for (LiveRoot* r = lk.run.forceActiveSymbols; r != nullptr; r = r->next) {
    if (MarkedLive(lk, r->scope, *r->symbol) || Superseded(*r->symbol)) continue;
    walker.Run(r->scope, r->symbol, 1);
    changed = true;
  }
  CheckUserBreak(lk);
  for (LiveRoot* r = st.candidates; r != nullptr; r = r->next) {
    if (MarkedLive(lk, r->scope, *r->symbol)) continue;
    ObjectFileEntry& o = ObjectAt(lk, r->scope);
    if (!set.deadStrip && o.archiveMember == nullptr && o.live == 0) {
      o.live = 1;
      changed = true;
    }
    if (o.live != 0) {
      walker.Run(r->scope, r->symbol, 1);
      // A candidate that gave way to another definition stays unmarked.
      changed = changed || MarkedLive(lk, r->scope, *r->symbol);
    }
  }
  for (int pass = 0; pass < 2; ++pass) {
    CheckUserBreak(lk);
    LiveRoot* list = pass == 0 ? st.ctors : st.dtors;
    for (LiveRoot* r = list; r != nullptr; r = r->next) {
      if (!ObjectLive(lk, r->scope) || MarkedLive(lk, r->scope, *r->symbol) ||
          Superseded(*r->symbol))
        continue;
      r->block->live = 1;
      r->section->live = 1;
      ++(pass == 0 ? st.ctorCount : st.dtorCount);
      walker.Run(r->scope, r->symbol, 1);
      changed = true;
    }
  }
  CheckUserBreak(lk);
  for (LiveRoot* r = st.exceptions; r != nullptr; r = r->next) {
    if (r->partner == nullptr) continue;
    bool partnerKept = MarkedLive(lk, r->partnerScope, *r->partner) && !Superseded(*r->partner);
    const bool live = MarkedLive(lk, r->scope, *r->symbol);
    if (live && !partnerKept) InternalError(lk, kModule, __LINE__);
    if (live || Superseded(*r->symbol) || !ObjectLive(lk, r->scope) || !partnerKept) continue;
    ++st.exceptionCount;
    walker.Run(r->scope, r->symbol, 1);
    changed = true;
    if (!st.runtimeLookedUp) {
      st.runtimeLookedUp = true;
      LinkSymbol* rt = LookupGlobal(lk, "__init_cpp_exceptions");
      if (rt == nullptr) {
        if (IsApplicationOrOptimized(set)) ReportCountedError(lk, kMsgMissingExceptionRuntime);
      } else if (rt->scope >= 0) {
        ObjectAt(lk, rt->scope).live = 1;
      }
    }
  }
  return changed;
}

void ForceActiveNames(Linker& lk, Walker& walker) {
  LcfRoot& root = CommandFileRoot(lk);
  for (LcfSymbolEntry* e = root.forceActive; e != nullptr; e = e->next) {
    CheckUserBreak(lk);
    LinkSymbol* s = LookupSymbol(lk, e->symbolName, -1);
    if (s == nullptr) {
      MapPrintf(lk, ">>> SYMBOL NOT FOUND: %s\r\n", e->symbolName);
      ReportWarning(lk, kMsgForceActiveMissing, {e->symbolName});
      continue;
    }
    if (s->elfSymbol == nullptr) continue;
    Elf32Sym& sym = *s->elfSymbol;
    if (s->scope < 0) {
      GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, s->scope);
      if (d == nullptr || d->used != 0) continue;
      MarkLive(lk, s->scope, sym);
      walker.RunGenerated(*d, e->symbolName);
      continue;
    }
    uint8_t type = SymType(sym);
    if (MarkedLive(lk, s->scope, sym) || Superseded(sym)) continue;
    if (type == kSttFunc || type == kSttObject || type == kSttNoType) walker.Run(s->scope, &sym, 1);
  }
}

void KeepLiveDebug(Linker& lk) {
  for (int32_t i = 0; i < lk.run.objectCount; ++i) {
    CheckUserBreak(lk);
    ObjectFileEntry& o = lk.run.objects[i];
    if (o.live == 0 || Excluded(o) || o.sections == nullptr) continue;
    InputSection* debug = nullptr;
    InputSection* line = nullptr;
    for (uint32_t k = 1; k < o.sectionCount; ++k) {
      InputSection& sec = o.sections[k];
      if (sec.typeCode != kCodeDebug && sec.typeCode != kCodeLine) continue;
      SplitIfNeeded(lk, sec);
      const char* name = sec.name != nullptr ? sec.name : "";
      if (std::strcmp(name, ".debug") == 0) debug = &sec;
      if (std::strcmp(name, ".line") == 0) line = &sec;
    }
    for (InputSection* s : {debug, line, debug})
      if (s != nullptr && HasSymbols(*s)) FollowLiveDebugBlocks(lk, *s, i);
  }
}

// The DWARF 1 tag of the entry a symbol of a ".debug" section starts.
uint16_t DwarfTag(Linker& lk, const InputSection& sec, const Elf32Sym& s) {
  if (uint64_t{s.st_value} + 6 > sec.header->sh_size || sec.contents == nullptr) return 0;
  uint16_t tag;
  std::memcpy(&tag, sec.contents + s.st_value + 4, sizeof tag);
  return lk.SwapNeeded() ? static_cast<uint16_t>(tag << 8 | tag >> 8) : tag;
}

bool IsHex4(const char* p) {
  for (int k = 0; k < 4; ++k) {
    char c = p[k];
    if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'))) return false;
  }
  return true;
}

}  // namespace

// ---------------------------------------------------------------------------

void SplitSection(Linker& lk, InputSection& sec) {
  RecordSource pool;
  SplitSectionFrom(lk, sec, pool);
}

namespace {

void SplitSectionFrom(Linker& lk, InputSection& sec, RecordSource& records) {
  sec.split = 1;
  if (sec.firstSymbol == nullptr || sec.header == nullptr) InternalError(lk, kModule, __LINE__);
  LinkSymbol* head = sec.firstSymbol;
  if (!(IsSectionSymbol(*head) && Value(*head) == 0)) {
    for (LinkSymbol* s = head->nextByAddress; s != nullptr; s = s->nextByAddress) {
      if (IsSectionSymbol(*s) && Value(*s) == 0) {
        Unlink(sec, *s);
        InsertBefore(sec, *head, *s);
        head = s;
        break;
      }
    }
  }
  SymbolBlock* block = sec.blocks;
  if (block == nullptr) {
    block = records.New<SymbolBlock>(lk);
    sec.blocks = block;
  }
  block->firstSymbol = head;
  block->keepTogether = BlockKeepTogether(sec, *head);
  block->withoutCompilerData = head->NotBuiltByToolChain() ? 1 : 0;
  if (sec.header->sh_size == 0)
    sec.header->sh_size = head->elfSymbol->st_size;
  else
    head->elfSymbol->st_size = sec.header->sh_size;
  uint32_t align = sec.header->sh_addralign;
  if (static_cast<int32_t>(head->CompilerAlignment()) < static_cast<int32_t>(align))
    std::memcpy(head->compilerData, &align, sizeof align);
  head->block = block;

  // Blocks start at section symbols.
  for (LinkSymbol* s = head->nextByAddress; s != nullptr;) {
    LinkSymbol* next = s->nextByAddress;
    if (IsSectionSymbol(*s)) {
      LinkSymbol* prev = s->prevByAddress;
      auto* nb = records.New<SymbolBlock>(lk);
      if (sec.keepWhole == 0 && prev != nullptr && prev != block->firstSymbol &&
          !IsSectionSymbol(*prev) && Value(*prev) == Value(*s)) {
        Unlink(sec, *s);
        InsertBefore(sec, *prev, *s);
        prev->block = nb;
      }
      nb->firstSymbol = s;
      nb->keepTogether = BlockKeepTogether(sec, *s);
      nb->withoutCompilerData = s->NotBuiltByToolChain() ? 1 : 0;
      block->next = nb;
      block = nb;
    }
    s->block = block;
    s = next;
  }
  for (SymbolBlock* b = sec.blocks; b != nullptr; b = b->next) {
    uint32_t start = Value(*b->firstSymbol);
    uint32_t end = b->next != nullptr ? Value(*b->next->firstSymbol) : sec.header->sh_size;
    b->size = end >= start ? end - start : 0;
    b->firstSymbol->elfSymbol->st_size = b->size;
  }
  for (SymbolBlock* b = sec.blocks; b != nullptr; b = b->next) AssignLabelBases(lk, sec, *b);
  AttachReferences(lk, sec, records);
}

// The sections of object `o` that the roots would split (BuildRoots), not
// split yet.
template <class Fn>
void ForEachSectionToSplit(ObjectFileEntry& o, Fn&& fn) {
  if (Excluded(o) || o.sections == nullptr) return;
  for (uint32_t k = 1; k < o.sectionCount; ++k)
    if (o.sections[k].split == 0 && HasSymbols(o.sections[k])) fn(o.sections[k]);
}

// The references of object `scope`'s records resolved ahead (see WalkPlan),
// a batch at a time. Resolving one reads what its entry leads to, then the
// records of its name or the record itself: places far apart in memory,
// each known only once the one before is read. The batch takes each step
// for all its references before the next step, asking for what the next
// step reads as it goes, so that the reads of a batch overlap.
class EdgePlanner {
 public:
  EdgePlanner(const Linker& lk, WalkPlan& plan, int32_t scope)
      : lk_(lk), plan_(plan), scope_(scope), o_(lk.run.objects[scope]) {}

  // Plans reference `n` of one of the object's records into edges[at].
  void Add(const ReferenceNode& n, uint32_t at) {
    batch_[used_++] = {&n, at, nullptr, nullptr, nullptr};
    if (used_ == kBatch) Flush();
  }

  void Flush() {
    // The entry each names, and what it leads to: for an undefined global
    // one, the records of its name, for a definition its record.
    for (std::size_t k = 0; k < used_; ++k) {
      Pending& p = batch_[k];
      PlannedEdge& e = plan_.edges[p.at];
      e = {};
      const ReferenceNode& n = *p.node;
      if (n.inTable == 0) continue;
      const WalkPlan::Table& from = plan_.tables[static_cast<std::size_t>(n.scope)];
      const uint32_t index = n.TargetIndex();
      e.entry = from.first + index;
      if (from.entries == nullptr || index >= from.count || n.Type() == vx::target::R_PPC_EMB_SDA21)
        continue;
      const Elf32Sym& target = from.entries[index];
      if (Superseded(target)) continue;
      if (target.st_shndx == kShnUndef) {
        const uint8_t bind = SymBind(target);
        if (bind != kStbGlobal && bind != kStbGnuUnique) continue;
      }
      p.target = &target;
      const ObjectFileEntry& owner = n.scope == scope_ ? o_ : lk_.run.objects[n.scope];
      if (index < owner.entryCount) __builtin_prefetch(&owner.symbols[index]);
    }
    for (std::size_t k = 0; k < used_; ++k) {
      Pending& p = batch_[k];
      if (p.target == nullptr) continue;
      const ReferenceNode& n = *p.node;
      if (p.target->st_shndx != kShnUndef) {
        p.found = SymbolOfEntry(lk_, n.scope, *p.target);
        if (p.found != nullptr) __builtin_prefetch(p.found);
      } else {
        const ObjectFileEntry& owner = n.scope == scope_ ? o_ : lk_.run.objects[n.scope];
        if (n.TargetIndex() < owner.entryCount) p.names = owner.symbols[n.TargetIndex()].Names();
        if (p.names != nullptr) __builtin_prefetch(p.names);
      }
    }
    for (std::size_t k = 0; k < used_; ++k) PrefetchChoice(batch_[k].names);
    for (std::size_t k = 0; k < used_; ++k) {
      Pending& p = batch_[k];
      if (p.target == nullptr) continue;
      if (p.target->st_shndx == kShnUndef) p.found = ChooseRecord(p.names, scope_);
      // No record is superseded (SplitAhead): the definition's entry is not read.
      const LinkSymbol* found = p.found;
      if (found == nullptr || found->scope < 0 || found->scope >= lk_.run.objectCount ||
          found->elfSymbol == nullptr)
        continue;
      const WalkPlan::Table& home = plan_.tables[static_cast<std::size_t>(found->scope)];
      if (home.entries == nullptr || found->elfSymbol < home.entries ||
          found->elfSymbol >= home.entries + home.count)
        continue;  // an entry the link made
      PlannedEdge& e = plan_.edges[p.at];
      e.target = home.first + static_cast<uint32_t>(found->elfSymbol - home.entries);
      e.record = found->index;
    }
    used_ = 0;
  }

 private:
  struct Pending {
    const ReferenceNode* node;
    uint32_t at;
    const Elf32Sym* target;  // the entry, when the reference may be resolved ahead
    const NameChain* names;
    const LinkSymbol* found;
  };
  static constexpr std::size_t kBatch = 32;

  const Linker& lk_;
  WalkPlan& plan_;
  const int32_t scope_;
  const ObjectFileEntry& o_;
  Pending batch_[kBatch];
  std::size_t used_ = 0;
};

// The records of the split sections of object `i` and their references,
// planned into edges[at, end).
void PlanObject(const Linker& lk, int32_t i, WalkPlan& plan, uint32_t at, uint32_t end) {
  const ObjectFileEntry& o = lk.run.objects[i];
  if (o.sections == nullptr) return;
  EdgePlanner planner(lk, plan, i);
  for (uint32_t k = 1; k < o.sectionCount; ++k) {
    InputSection& sec = o.sections[k];
    if (sec.split == 0) continue;
    const uint8_t code = sec.typeCode;
    const uint8_t table =
        code == kCodeExtab || code == kCodeExtabIndex || code == kCodeCtors || code == kCodeDtors
            ? kTableSection
            : 0;
    for (LinkSymbol* y = sec.firstSymbol; y != nullptr; y = y->nextByAddress) {
      const Elf32Sym* s = y->elfSymbol;
      if (y->index == 0 || y->index > plan.recordCount || y->scope != i || y->block == nullptr ||
          s == nullptr || s->st_shndx == kShnUndef || Superseded(*s) ||
          SectionIndexOf(lk, o, *s) != k)
        continue;
      const uint32_t index = EntryIndexOf(lk, i, *s);
      if (index == kNotInTable) continue;
      const uint32_t first = at;
      const ReferenceNode* n = y->references;
      for (; n != nullptr && at < end; n = n->next) planner.Add(*n, at++);
      const uint32_t edges = at - first;
      if (n != nullptr || edges >= 1u << 24) continue;  // no room: the general way
      PlannedRecord& p = plan.records[y->index];
      p.block = y->block;
      p.firstEdge = first;
      p.mark = o.firstEntry + index;
      p.scope = i;
      p.edges = edges;
      p.known = static_cast<uint8_t>((y->baseSymbol != nullptr ? kHasBase : 0) |
                                     (y->debugEntry != nullptr ? kHasDebugEntry : 0) | table);
    }
  }
  planner.Flush();
}

// Splits before the walk, on several threads, every section the roots
// would split after it. A section's split reads only its own object's
// records and the superseded marks of its symbols; with no definition
// superseded anywhere, the walk supersedes none either (only a duplicate
// kept whole takes another's place), so splitting ahead gives what
// splitting on the way would. Otherwise the walk splits as it goes. Each
// object's records come from a piece of the pool set aside for it, and
// what a thread would report is reported afterwards in the objects' order.
// Each object's records are planned (see WalkPlan) on the thread that split
// them, right after: the plan when there is one.
WalkPlan SplitAhead(Linker& lk) {
  const int32_t objects = lk.run.objectCount;
  const SymbolTable& t = lk.run.symbols;
  const auto records = static_cast<int32_t>(t.byIndex.size());
  const unsigned threads = WorkersFor(lk.settings.workerThreads, static_cast<std::size_t>(records));
  if (threads <= 1 || objects <= 1) return {};
  std::atomic<bool> superseded{false};
  ForEachShareOn(lk.workers, threads, records, [&](int32_t from, int32_t to) {
    for (int32_t i = from; i < to && !superseded.load(std::memory_order_relaxed); ++i) {
      const LinkSymbol& r = *t.byIndex[static_cast<std::size_t>(i)];
      if (r.elfSymbol != nullptr && Superseded(*r.elfSymbol)) superseded = true;
    }
  });
  if (superseded) return {};
  // The bytes each object's splits take at most: a block for each section
  // symbol of a section and its first, a reference for each relocation;
  // and the edges of its plan at most, one for each relocation of a section
  // split now or before.
  std::vector<std::size_t> bytes(static_cast<std::size_t>(objects), 0);
  std::vector<uint64_t> edges(static_cast<std::size_t>(objects) + 1, 0);
  // The plan only spares the walk work: without the memory for it, the
  // walk goes the general way.
  WalkPlan plan;
  const std::size_t planned = t.byIndex.size();
  try {
    if (planned < 0xFFFFFFF0u) plan.records = SlabArray<PlannedRecord>(planned + 1);
  } catch (const std::bad_alloc&) {
  }
  ForEachShareOn(lk.workers, threads, objects, [&](int32_t from, int32_t to) {
    // This share's part of the records, cleared: a record the planning
    // passes over is not planned.
    if (plan.records.size() != 0) {
      const std::size_t all = plan.records.size();
      const std::size_t first =
          all * static_cast<std::size_t>(from) / static_cast<std::size_t>(objects);
      const std::size_t last =
          all * static_cast<std::size_t>(to) / static_cast<std::size_t>(objects);
      std::memset(static_cast<void*>(plan.records.data() + first), 0,
                  (last - first) * sizeof(PlannedRecord));
    }
    for (int32_t i = from; i < to; ++i) {
      std::size_t blocks = 0, references = 0;
      ForEachSectionToSplit(lk.run.objects[i], [&](const InputSection& sec) {
        for (const LinkSymbol* y = sec.firstSymbol; y != nullptr; y = y->nextByAddress)
          if (IsSectionSymbol(*y)) ++blocks;
        ++blocks;
        if (sec.relocations != nullptr && sec.relocations->header != nullptr)
          references += sec.relocations->header->sh_size / sizeof(Elf32Rela);
      });
      bytes[static_cast<std::size_t>(i)] = RecordSource::Bytes(blocks, references);
      const ObjectFileEntry& o = lk.run.objects[i];
      for (uint32_t k = 1; o.sections != nullptr && k < o.sectionCount; ++k) {
        const InputSection& sec = o.sections[k];
        if ((sec.split != 0 || HasSymbols(sec)) && sec.relocations != nullptr &&
            sec.relocations->header != nullptr)
          edges[static_cast<std::size_t>(i) + 1] +=
              sec.relocations->header->sh_size / sizeof(Elf32Rela);
      }
    }
  });
  for (std::size_t i = 0; i < static_cast<std::size_t>(objects); ++i) edges[i + 1] += edges[i];
  if (edges[static_cast<std::size_t>(objects)] < 0xFFFFFFF0u && plan.records.size() != 0) {
    try {
      plan.edges = SlabArray<PlannedEdge>(edges[static_cast<std::size_t>(objects)]);
      plan.recordCount = planned;
    } catch (const std::bad_alloc&) {
    }
    plan.tables.resize(static_cast<std::size_t>(objects));
    for (int32_t i = 0; i < objects; ++i) {
      const ObjectFileEntry& o = lk.run.objects[i];
      plan.tables[static_cast<std::size_t>(i)] = {o.entries, o.entries != nullptr ? o.entryCount : 0,
                                                  o.firstEntry};
    }
  }
  std::vector<RecordSource> sources(static_cast<std::size_t>(objects));
  for (int32_t i = 0; i < objects; ++i) {
    const std::size_t n = bytes[static_cast<std::size_t>(i)];
    if (n == 0) continue;
    if (n >= 0x7FFFFFF0u) return {};  // left to the walk, a record at a time
    auto* at = static_cast<uint8_t*>(ArenaAlloc(lk, static_cast<uint32_t>(n)));
    if (at == nullptr) ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
    sources[static_cast<std::size_t>(i)] = RecordSource(at, at + n);
  }
  struct Outcome {
    DeferredReports reports;
    std::exception_ptr failure;
  };
  std::vector<Outcome> outcomes(static_cast<std::size_t>(objects));
  ForEachShareOn(lk.workers, threads, objects, [&](int32_t from, int32_t to) {
    for (int32_t i = from; i < to; ++i) {
      Outcome& u = outcomes[static_cast<std::size_t>(i)];
      try {
        DeferReports defer(u.reports);
        ForEachSectionToSplit(lk.run.objects[i], [&](InputSection& sec) {
          SplitSectionFrom(lk, sec, sources[static_cast<std::size_t>(i)]);
        });
        if (plan.recordCount != 0)
          PlanObject(lk, i, plan, static_cast<uint32_t>(edges[static_cast<std::size_t>(i)]),
                     static_cast<uint32_t>(edges[static_cast<std::size_t>(i) + 1]));
      } catch (...) {
        u.failure = std::current_exception();
        return;
      }
    }
  });
  for (const Outcome& u : outcomes) {
    u.reports.Replay(lk);
    if (u.failure) std::rethrow_exception(u.failure);
  }
  if (plan.recordCount == 0) return {};
  plan.tables = {};
  return plan;
}


// Every section with a block the walk made live is live: each way to make
// a block live marks its section too, but for a planned record's, whose
// section is marked here, once the walk ends.
void MarkSectionsOfLiveBlocks(Linker& lk) {
  auto mark = [](InputSection& sec) {
    for (const SymbolBlock* b = sec.blocks; b != nullptr && sec.live == 0; b = b->next)
      if (b->live != 0) sec.live = 1;
  };
  const int32_t objects = lk.run.objectCount;
  ForEachShareOn(lk.workers, WorkersFor(lk.settings.workerThreads, lk.run.symbols.byIndex.size()),
                 objects, [&](int32_t from, int32_t to) {
                   for (int32_t i = from; i < to; ++i) {
                     ObjectFileEntry& o = lk.run.objects[i];
                     for (uint32_t k = 1; o.sections != nullptr && k < o.sectionCount; ++k)
                       mark(o.sections[k]);
                   }
                 });
}

// The walk's marks, all clear but those an input's own entry arrived with
// (its st_other carrying the bit the link uses).
void BeginLiveMarks(Linker& lk) {
  LiveMarks& m = lk.run.strip.live;
  m.entries.assign(lk.run.symbols.entryCount / 64 + 1, 0);
  m.records.assign(lk.run.symbols.byIndex.size() / 64 + 1, 0);
  for (uint32_t n : lk.run.symbols.arrivedLive) LiveMarks::Set(m.entries, n);
  for (const auto& [entry, record] : lk.run.symbols.madeEntries)
    if (Live(*entry)) LiveMarks::Set(m.records, record->index);
  m.walking = true;
}

// The marks written into the entries once the walk is done, for the phases
// after it: each object's on a thread of its own share.
void WriteLiveMarks(Linker& lk) {
  LiveMarks& m = lk.run.strip.live;
  const int32_t objects = lk.run.objectCount;
  ForEachShareOn(lk.workers, WorkersFor(lk.settings.workerThreads, lk.run.symbols.entryCount),
                 objects, [&](int32_t from, int32_t to) {
                   for (int32_t i = from; i < to; ++i) {
                     ObjectFileEntry& o = lk.run.objects[i];
                     for (uint32_t k = 0; k < o.entryCount; ++k)
                       if (LiveMarks::Has(m.entries, o.firstEntry + k))
                         o.entries[k].st_other |= kSymLive;
                   }
                 });
  for (std::size_t w = 0; w < m.records.size(); ++w)
    for (uint64_t bits = m.records[w]; bits != 0; bits &= bits - 1) {
      const std::size_t index = w * 64 + static_cast<std::size_t>(__builtin_ctzll(bits));
      if (index == 0 || index > lk.run.symbols.byIndex.size()) InternalError(lk, kModule, __LINE__);
      lk.run.symbols.byIndex[index - 1]->elfSymbol->st_other |= kSymLive;
    }
  m = LiveMarks{};
}

}  // namespace

bool EntryLive(Linker& lk, int32_t scope, const Elf32Sym& entry) {
  if (lk.run.strip.live.walking) return MarkedLive(lk, scope, entry);
  return Live(entry);
}

bool CheckSmallDataReference(Linker& lk, const Elf32Rela& r, LinkSymbol& target,
                             const char* referrer, int32_t referringObject) {
  constexpr uint8_t kSda21 = 109;
  if ((r.r_info & 0xFF) != kSda21 || target.elfSymbol == nullptr) return true;
  const Elf32Sym& d = *target.elfSymbol;
  // A common has no place until a link places it (a partial link leaves it
  // common, as GNU ld -r does): the link that places it checks the
  // reference then.
  if (d.st_shndx == kShnUndef || d.st_shndx == kShnCommon) return true;
  const char* where = "the equivalent of a large data section";
  const uint32_t home = SectionIndexOf(lk, target.scope, d);
  if (target.scope < 0 || home >= ObjectAt(lk, target.scope).sectionCount) {
    if (std::strcmp(target.name, "_SDA_BASE_") == 0 || std::strcmp(target.name, "_SDA2_BASE_") == 0)
      return true;
  } else {
    InputSection& sec = ObjectAt(lk, target.scope).sections[home];
    if (IsSmallDataCode(sec.typeCode)) return true;
    where = sec.name != nullptr ? sec.name : "";
  }
  MarkLive(lk, target.scope, *target.elfSymbol);
  ++lk.run.undefinedCount;
  auto quad = [&](int32_t i, const char*(&out)[4]) {
    out[0] = "";
    out[1] = out[2] = out[3] = "";
    if (i < 0) {
      out[0] = "linker generated symbol";
      return;
    }
    const ObjectFileEntry& o = ObjectAt(lk, i);
    const char* file = FileNameOf(o);
    if (o.archiveMember != nullptr && o.memberName != nullptr) {
      out[0] = o.memberName;
      out[1] = " of archive '";
      out[2] = file;
      out[3] = "'";
    } else {
      out[0] = file;
    }
  };
  const char* a[4];
  const char* b[4];
  quad(referringObject, a);
  quad(target.scope, b);
  SetErrorContext(lk, kMsgSmallDataRelocation,
                  {static_cast<int32_t>(r.r_info & 0xFF), referrer, a[0], a[1], a[2], a[3],
                   target.name, b[0], b[1], b[2], b[3], where});
  ReportContextError(lk, kMsgSmallDataThresholds);
  return false;
}

void DeadStrip(Linker& lk, LinkSymbol* entry) {
  const LinkSettings& set = lk.settings;
  if (entry == nullptr && set.deadStrip) {
    ReportCountedError(lk, kMsgUndefined, {set.entryName},
                       "The entry point, where the program starts, is defined by no input: define it, "
                       "or name the program's own (vxld --entry NAME, the Linker panel's entry point).");
    // The link fails; every object is walked whole, as without
    // dead-stripping, so that what the rest of the program lacks is named
    // too before the link says it failed.
    lk.settings.deadStrip = false;
  }
  ShowStatus(lk, kMsgOptimizing, {set.outputSpec.name});
  StripState& st = lk.run.strip;
  st = StripState{};
  CheckUserBreak(lk);
  WalkPlan plan = SplitAhead(lk);
  BeginLiveMarks(lk);
  Walker walker(lk, plan);
  if (entry != nullptr && entry->elfSymbol != nullptr)
    walker.Run(entry->scope, entry->elfSymbol, 1);
  CheckUserBreak(lk);
  ForceActiveNames(lk, walker);
  CheckUserBreak(lk);
  BuildRoots(lk);
  do {
    while (RootRound(lk, walker)) {
    }
  } while (walker.FollowWaitingWeakReferences(false));
  walker.FollowWaitingWeakReferences(true);
  if (plan.recordCount != 0) MarkSectionsOfLiveBlocks(lk);
  plan = WalkPlan{};
  WriteLiveMarks(lk);
  KeepLiveDebug(lk);
}

void DeadStripPhase(Linker& lk) { DeadStrip(lk, lk.run.entrySymbol); }

void FollowLiveDebugBlocks(Linker& lk, InputSection& sec, int32_t objectIndex) {
  ObjectFileEntry& o = ObjectAt(lk, objectIndex);
  auto regular = [&](const Elf32Sym& t) -> InputSection* {
    const uint32_t home = SectionIndexOf(lk, o, t);
    if (home == kShnUndef || home >= o.sectionCount) return nullptr;
    return &o.sections[home];
  };
  for (SymbolBlock* b = sec.blocks; b != nullptr; b = b->next) {
    CheckUserBreak(lk);
    if (b->live == 0) {
      for (LinkSymbol* s = b->firstSymbol; s != nullptr && s->block == b && b->live == 0;
           s = s->nextByAddress) {
        if (Superseded(*s->elfSymbol)) continue;
        for (ReferenceNode* n = s->references; n != nullptr; n = n->next) {
          InputSection* t = regular(TargetOf(lk, *n));
          if (t == nullptr || t->live == 0) continue;
          b->live = 1;
          b->firstSymbol->elfSymbol->st_other |= kSymLive;
          s->elfSymbol->st_other |= kSymLive;
          sec.live = 1;
          break;
        }
      }
    }
    if (b->live == 0) continue;
    for (LinkSymbol* s = b->firstSymbol; s != nullptr && s->block == b; s = s->nextByAddress) {
      if (!Live(*s->elfSymbol) || Superseded(*s->elfSymbol)) continue;
      for (ReferenceNode* n = s->references; n != nullptr; n = n->next) {
        Elf32Sym& target = TargetOf(lk, *n);
        InputSection* t = regular(target);
        if (t == nullptr) continue;
        SplitIfNeeded(lk, *t);
        if (t->live == 0) n->relocation->r_addend = 0;
        const char* name = t->name != nullptr ? t->name : "";
        bool keep = t->live != 0 ||
                    (t->header != nullptr && (t->header->sh_flags & kShfExec) != 0) ||
                    std::strncmp(name, ".debug", 6) == 0 || std::strcmp(name, ".line") == 0;
        if (!keep) continue;
        t->live = 1;
        if (Superseded(target)) continue;
        if (LinkSymbol* ts = SymbolOfEntry(lk, n->scope, target); ts != nullptr && ts->block != nullptr)
          ts->block->live = 1;
      }
    }
  }
}

void LinkDebugEntries(Linker& lk) {
  for (int32_t i = 0; i < lk.run.objectCount; ++i) {
    CheckUserBreak(lk);
    ObjectFileEntry& o = lk.run.objects[i];
    if (Excluded(o) || o.namesDebugEntries == 0 || o.sections == nullptr) continue;
    // ".debug" before ".line", wherever they stand: a line piece is tied
    // through the debug entry of its function.
    for (int pass = 0; pass < 2; ++pass) {
      for (uint32_t k = 1; k < o.sectionCount; ++k) {
        InputSection& sec = o.sections[k];
        const char* secName = sec.name != nullptr ? sec.name : "";
        if (pass == 0 && sec.typeCode == kCodeDebug && std::strcmp(secName, ".debug") == 0) {
          sec.keepWhole = 1;
          if (!HasSymbols(sec)) continue;
          SplitIfNeeded(lk, sec);
          for (LinkSymbol* s = sec.firstSymbol; s != nullptr; s = s->nextByAddress) {
            const char* n = s->name;
            // ".dwarf." + four hexadecimal digits + "." + name
            if (std::strncmp(n, ".dwarf.", 7) != 0 || std::strlen(n) < 13 || !IsHex4(n + 7) ||
                n[11] != '.' || n[12] == '.')
              continue;
            const char* target = n + 12;
            uint16_t tag = DwarfTag(lk, sec, *s->elfSymbol);
            if (tag == 6 || tag == 0x14) {
              LinkSymbol* code = LookupInScope(lk, target, i);
              if (code == nullptr) InternalError(lk, kModule, __LINE__);
              code->debugEntry = s;
            } else if ((tag == 7 || tag == 0xC) && !Superseded(*s->elfSymbol)) {
              if (LinkSymbol* g = LookupGlobal(lk, target)) g->debugEntry = s;
            }
          }
        } else if (pass == 1 && sec.typeCode == kCodeLine && std::strcmp(secName, ".line") == 0) {
          sec.keepWhole = 1;
          if (!HasSymbols(sec)) continue;
          SplitIfNeeded(lk, sec);
          for (LinkSymbol* s = sec.firstSymbol; s != nullptr; s = s->nextByAddress) {
            const char* n = s->name;
            if (std::strncmp(n, ".line.", 6) != 0 || n[6] == '\0' || n[6] == '.') continue;
            LinkSymbol* code = LookupInScope(lk, n + 6, i);
            if (code == nullptr) InternalError(lk, kModule, __LINE__);
            if (s->elfSymbol->st_size == 0) {
              code->debugEntry = s;
            } else {
              if (code->debugEntry == nullptr) InternalError(lk, kModule, __LINE__);
              code->debugEntry->debugEntry = s;
            }
            s->debugEntry = code;
          }
        }
      }
    }
  }
}

}  // namespace vx::linker
