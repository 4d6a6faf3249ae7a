// The symbol table never refuses an insertion: several records may carry one
// name, and the lookups choose among them (the referring file's own first,
// then the first global or weak one not superseded). Records are made in the
// general pool and live as long as the link.
#include "symbols.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <new>
#include <string_view>

#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "parallel.h"

namespace vx::linker {

namespace {

constexpr char kGeneratedFile[] = "linker generated symbol";

bool Superseded(const LinkSymbol& s) {
  return s.elfSymbol != nullptr && (s.elfSymbol->st_other & kSymSuperseded) != 0;
}

bool RecordBindsAcrossFiles(const LinkSymbol& s) {
  return s.elfSymbol != nullptr && BindsAcrossFiles(SymBind(*s.elfSymbol));
}

// The string-table name of a symbol; reading checked every name offset
// against its table, which ends in a NUL.
const char* StringTableName(Linker& lk, int32_t objectIndex, uint32_t offset) {
  if (objectIndex < 0 || objectIndex >= lk.run.objectCapacity) return "";
  const ObjectFileEntry& o = lk.run.objects[objectIndex];
  if (o.stringTable == nullptr || offset >= o.stringTable->header->sh_size) return "";
  return reinterpret_cast<const char*>(o.stringTable->contents) + offset;
}

constexpr std::size_t kNoSlot = ~std::size_t{0};

// What a slot keeps of a name besides its chain: the hash's high bits (its
// low bits give the slot's place) and the first bytes, padded with NULs.
uint32_t CheckOf(std::size_t hash) { return static_cast<uint32_t>(uint64_t{hash} >> 32); }
uint64_t HeadOf(const char* name, std::size_t length) {
  char head[SymbolTable::kNameHead] = {};
  std::memcpy(head, name, std::min(length, SymbolTable::kNameHead));
  uint64_t word;
  std::memcpy(&word, head, sizeof word);
  return word;
}
static_assert(sizeof(uint64_t) == SymbolTable::kNameHead);

// The slot a name of hash `hash` is looked for from: the hash's low 32
// bits scaled to the index's size (any size, not only a power of two).
std::size_t HomeSlot(const SymbolTable& t, std::size_t hash) {
  return static_cast<std::size_t>((uint64_t{static_cast<uint32_t>(hash)} * t.byName.size()) >> 32);
}
std::size_t NextSlot(const SymbolTable& t, std::size_t i) { return i + 1 == t.byName.size() ? 0 : i + 1; }

// The index is kept at most 7/10 full: with 16-byte slots a lookup seldom
// reads past the cache line of its home slot.
bool HasRoomFor(const SymbolTable& t, std::size_t names) { return names * 10 <= t.byName.size() * 7; }

std::size_t FindName(const SymbolTable& t, const char* name, std::size_t length, std::size_t hash) {
  if (t.byName.empty()) return kNoSlot;
  const uint32_t check = CheckOf(hash);
  const uint64_t head = HeadOf(name, length);
  constexpr std::size_t kHead = SymbolTable::kNameHead;
  for (std::size_t i = HomeSlot(t, hash);; i = NextSlot(t, i)) {
    const SymbolTable::NameEntry& e = t.byName[i];
    if (e.chain == 0) return kNoSlot;
    if (e.check != check || std::memcmp(e.head, &head, kHead) != 0) continue;
    // A name shorter than the head ends inside it: the head is the name.
    if (length < kHead) return i;
    // A longer one begins with kHead bytes that are no NUL, as the other's
    // do, which strncmp then reads no further than its end.
    const char* other = t.Chain(e.chain)->name;
    if (std::strncmp(other + kHead, name + kHead, length - kHead) == 0 && other[length] == '\0') return i;
  }
}

// Files chain `number`, of a name of hash `hash`, in a free slot.
void PlaceName(SymbolTable& t, uint32_t number, const char* name, std::size_t length, std::size_t hash) {
  std::size_t j = HomeSlot(t, hash);
  while (t.byName[j].chain != 0) j = NextSlot(t, j);
  SymbolTable::NameEntry& e = t.byName[j];
  e.chain = number;
  e.check = CheckOf(hash);
  const uint64_t head = HeadOf(name, length);
  std::memcpy(e.head, &head, sizeof head);
}

// Moves every name into a table of `size` slots. The slots keep only part
// of each hash, so the names are hashed again: the index is sized ahead
// for the objects' definitions, and grows only for what comes after them.
// Emptying the slots is mostly the first touch of their memory, which the
// link's threads share out.
void Rehash(Linker& lk, SymbolTable& t, std::size_t size) {
  const uint64_t bytes = uint64_t{size} * sizeof(SymbolTable::NameEntry);
  void* slots = bytes < 0x7FFFFFF0u ? ArenaAlloc(lk, static_cast<uint32_t>(bytes)) : nullptr;
  if (slots == nullptr) ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
  t.byName.Take(static_cast<SymbolTable::NameEntry*>(slots), size);
  constexpr std::size_t kSlotsAPiece = 4096;
  const auto pieces = static_cast<int32_t>((size + kSlotsAPiece - 1) / kSlotsAPiece);
  ForEachShareOn(lk.workers, WorkersFor(lk.settings.workerThreads, size), pieces,
                 [&](int32_t from, int32_t to) {
                   const std::size_t begin = static_cast<std::size_t>(from) * kSlotsAPiece;
                   const std::size_t end =
                       std::min(size, static_cast<std::size_t>(to) * kSlotsAPiece);
                   std::memset(&t.byName[begin], 0, (end - begin) * sizeof(SymbolTable::NameEntry));
                 });
  for (uint32_t n = 1; n <= t.namesUsed; ++n) {
    const char* name = t.Chain(n)->name;
    const std::size_t length = std::strlen(name);
    PlaceName(t, n, name, length, SymbolNameHash(name, length));
  }
}

// What a caller that has looked a name up passes on: FindName's answer.
constexpr std::size_t kNotLookedUp = kNoSlot - 1;

// The chain of `name` (whose length and hash the caller has), made with
// no record yet when the name is new; `found` is the name's slot when the
// caller looked it up already (kNoSlot: it is not there).
NameChain* NameSlotFor(Linker& lk, SymbolTable& t, const char* name, std::size_t length, std::size_t hash,
                       std::size_t found = kNotLookedUp) {
  std::size_t i = found != kNotLookedUp ? found : FindName(t, name, length, hash);
  if (i != kNoSlot) return t.Chain(t.byName[i].chain);
  if (!HasRoomFor(t, t.namesUsed + 1)) Rehash(lk, t, t.byName.empty() ? 1024 : t.byName.size() * 2);
  if (t.namesUsed % SymbolTable::kChainBlock == 0)
    t.chainBlocks.push_back(static_cast<NameChain*>(
        ArenaAlloc(lk, static_cast<uint32_t>(sizeof(NameChain) * SymbolTable::kChainBlock))));
  const auto number = static_cast<uint32_t>(++t.namesUsed);
  NameChain* chain = t.Chain(number);
  *chain = NameChain{nullptr, nullptr, name, 0, 0};
  PlaceName(t, number, name, length, hash);
  return chain;
}

std::size_t FindName(const SymbolTable& t, const char* name) {
  std::size_t length = std::strlen(name);
  return FindName(t, name, length, SymbolNameHash(name, length));
}

const NameChain* ChainOf(Linker& lk, const char* name) {
  const SymbolTable& t = lk.run.symbols;
  std::size_t i = FindName(t, name);
  return i == kNoSlot ? nullptr : t.Chain(t.byName[i].chain);
}

LinkSymbol* Newest(Linker& lk, const char* name) {
  const NameChain* chain = ChainOf(lk, name);
  return chain != nullptr ? chain->newest : nullptr;
}

// Whether a reference from a file without a record of its own may bind to
// the record: a generated one, or one global, weak or unique, not superseded.
bool Eligible(const LinkSymbol& s) {
  return (s.scope < 0 || RecordBindsAcrossFiles(s)) && !Superseded(s);
}

// The first record from `s` on (newest first) that such a reference binds to.
LinkSymbol* GlobalFrom(LinkSymbol* s) {
  while (s != nullptr && !Eligible(*s)) s = s->nextSameName;
  return s;
}

// Makes `global` the chain's choice, with the number of its entry.
void Choose(const Linker& lk, NameChain& chain, LinkSymbol* global) {
  chain.global = global;
  chain.globalEntry = 0;
  if (global == nullptr || global->elfSymbol == nullptr) return;
  const uint32_t index = EntryIndexOf(lk, global->scope, *global->elfSymbol);
  if (index != kNotInTable) chain.globalEntry = lk.run.objects[global->scope].firstEntry + index;
}

}  // namespace

uint32_t LinkSymbol::CompilerAlignment() const {
  uint32_t v;
  std::memcpy(&v, compilerData, sizeof v);
  return v;
}

std::size_t SymbolNameHash(const char* name, std::size_t length) {
  return std::hash<std::string_view>{}(std::string_view(name, length));
}

void ReserveSymbolNames(Linker& lk, std::size_t names, std::size_t records) {
  SymbolTable& t = lk.run.symbols;
  // The index is kept at most 7/10 full, as NameSlotFor keeps it. Beside
  // the names asked for come a few the caller does not count (the
  // sections' names, the generated symbols', names only referenced): room
  // is left for them, so that the index is not made again for a handful.
  const std::size_t wanted = t.namesUsed + names + names / 32 + 1024;
  if (!HasRoomFor(t, wanted)) Rehash(lk, t, std::max<std::size_t>(1024, wanted * 10 / 7 + 1));
  // The section symbols a file lacks and the generated ones come later.
  t.byIndex.reserve(t.byIndex.size() + records + records / 32 + 1024);
}

void PrefetchSymbolName(const Linker& lk, std::size_t hash) {
  const SymbolTable& t = lk.run.symbols;
  if (!t.byName.empty()) __builtin_prefetch(&t.byName[HomeSlot(t, hash)]);
}

void ClearSymbolTable(Linker& lk) {
  SymbolTable& t = lk.run.symbols;
  t.nextRecord = nullptr;
  t.recordsLeft = 0;
  t.byIndex.clear();
  t.byName.clear();
  t.namesUsed = 0;
  t.chainBlocks.clear();
  t.madeEntries.clear();
  t.entryCount = 0;
  t.arrivedLive.clear();
}

namespace {

// InsertSymbol for a name whose length and hash are known.
// `made`, when given, is a record made ahead for it, empty but for `entry`.
LinkSymbol* InsertHashedSymbol(Linker& lk, const char* name, std::size_t length, std::size_t hash,
                               int32_t scope, Elf32Sym* entry, std::size_t found = kNotLookedUp,
                               LinkSymbol* made = nullptr) {
  // A walk's line waiting to be made lists its name's records.
  CatchUpLinkMap(lk);
  SymbolTable& t = lk.run.symbols;
  LinkSymbol* s = made;
  if (s == nullptr) {
    // A block of records at a time: a record alone would take 8 bytes more
    // of the pool (SizeTaken), and zeroing each one in a call of its own.
    if (t.recordsLeft == 0) {
      t.nextRecord = static_cast<LinkSymbol*>(
          ArenaAlloc(lk, static_cast<uint32_t>(sizeof(LinkSymbol) * SymbolTable::kRecordBlock)));
      t.recordsLeft = SymbolTable::kRecordBlock;
    }
    s = new (t.nextRecord++) LinkSymbol{};
    --t.recordsLeft;
  }
  s->name = name;
  s->scope = scope;
  s->elfSymbol = entry;
  NameChain* chain = NameSlotFor(lk, t, name, length, hash, found);
  s->names = chain;
  s->nextSameName = chain->newest;
  chain->newest = s;
  ++chain->records;
  // The newest record, when eligible, is the one a reference binds to; the
  // older ones keep their order.
  if (Eligible(*s)) Choose(lk, *chain, s);
  t.byIndex.push_back(s);
  s->index = static_cast<uint32_t>(t.byIndex.size());
  return s;
}

}  // namespace

LinkSymbol* InsertSymbol(Linker& lk, const char* name, int32_t scope, Elf32Sym* entry) {
  std::size_t length = std::strlen(name);
  return InsertHashedSymbol(lk, name, length, SymbolNameHash(name, length), scope, entry);
}

void Supersede(Linker& lk, LinkSymbol& record, bool superseded) {
  // A walk's line waiting to be made lists its name's superseded records.
  CatchUpLinkMap(lk);
  NameChain* chain = record.names;
  if (superseded) {
    record.elfSymbol->st_other |= kSymSuperseded;
    // Only the chosen record's giving way changes the choice: the next one
    // eligible after it takes its place.
    if (chain != nullptr && chain->global == &record) Choose(lk, *chain, GlobalFrom(record.nextSameName));
    return;
  }
  record.elfSymbol->st_other &= static_cast<uint8_t>(~kSymSuperseded);
  // A record eligible again is chosen when it is newer than the choice.
  if (chain == nullptr || !Eligible(record)) return;
  for (LinkSymbol* s = chain->newest; s != nullptr && s != chain->global; s = s->nextSameName)
    if (s == &record) {
      Choose(lk, *chain, &record);
      return;
    }
}

LinkSymbol* LookupGlobal(Linker& lk, const char* name) {
  const NameChain* chain = ChainOf(lk, name);
  return chain != nullptr ? chain->global : nullptr;
}

LinkSymbol* LookupSymbol(Linker& lk, const char* name, int32_t scope) {
  return ChooseRecord(ChainOf(lk, name), scope);
}

const NameChain* NamesOfEntry(Linker& lk, int32_t owner, const Elf32Sym& entry) {
  const uint32_t index = EntryIndexOf(lk, owner, entry);
  if (index != kNotInTable) return lk.run.objects[owner].symbols[index].Names();
  const LinkSymbol* record = SymbolOfEntry(lk, owner, entry);
  return record != nullptr ? record->names : nullptr;
}

LinkSymbol* LookupEntry(Linker& lk, int32_t owner, const Elf32Sym& entry) {
  return ChooseRecord(NamesOfEntry(lk, owner, entry), owner);
}

void BindUndefinedEntries(Linker& lk) {
  // Every name is entered: each undefined entry's name is looked up here
  // once, in one pass over the objects' own tables, where the lookups are
  // independent of one another and the string tables are read in order.
  // The table does not change meanwhile, so the objects are shared out
  // among a few threads, each writing only its own objects' entries. A
  // name no object defines gets its chain afterwards, on this thread (a
  // record made later, an open reference's placeholder, joins it).
  SymbolTable& t = lk.run.symbols;
  const int32_t objects = std::max(std::min(lk.run.objectCount, lk.run.objectCapacity), 0);
  // Each lookup reads a slot of the name index, three places far apart
  // in memory (the name, the slot, the chain): a batch of lookups asks for
  // the slots of the whole batch before it compares any.
  struct Lookup {
    uint32_t index;
    const char* name;
    std::size_t length;
    std::size_t hash;
  };
  constexpr std::size_t kBatch = 16;
  std::vector<std::vector<Lookup>> missing(static_cast<std::size_t>(objects));
  auto bind = [&lk, &t, &missing](int32_t from, int32_t to) {
    Lookup batch[kBatch];
    for (int32_t o = from; o < to; ++o) {
      ObjectFileEntry& object = lk.run.objects[o];
      if (object.symbols == nullptr) continue;
      auto settle = [&](std::size_t n) {
        for (std::size_t k = 0; k < n; ++k) {
          const Lookup& l = batch[k];
          const std::size_t slot = FindName(t, l.name, l.length, l.hash);
          if (slot == kNoSlot)
            missing[static_cast<std::size_t>(o)].push_back(l);
          else
            object.symbols[l.index].SetNames(t.Chain(t.byName[slot].chain));
        }
      };
      std::size_t n = 0;
      for (uint32_t i = 1; i < object.entryCount; ++i) {
        const Elf32Sym& e = object.entries[i];
        if (e.st_shndx != kShnUndef || object.symbols[i].Record() != nullptr) continue;
        const char* name = SymbolName(lk, o, e);
        const std::size_t length = std::strlen(name);
        const std::size_t hash = SymbolNameHash(name, length);
        if (!t.byName.empty()) __builtin_prefetch(&t.byName[HomeSlot(t, hash)]);
        batch[n++] = {i, name, length, hash};
        if (n == kBatch) {
          settle(n);
          n = 0;
        }
      }
      settle(n);
    }
  };
  std::size_t entries = 0;
  for (int32_t o = 0; o < objects; ++o) entries += lk.run.objects[o].entryCount;
  ForEachShareOn(lk.workers, WorkersFor(lk.settings.workerThreads, entries), objects, bind);
  for (int32_t o = 0; o < objects; ++o)
    for (const Lookup& l : missing[static_cast<std::size_t>(o)])
      lk.run.objects[o].symbols[l.index].SetNames(NameSlotFor(lk, t, l.name, l.length, l.hash));
}

LinkSymbol* LookupInScope(Linker& lk, const char* name, int32_t scope) {
  for (LinkSymbol* s = Newest(lk, name); s != nullptr; s = s->nextSameName)
    if (s->scope == scope) return s;
  return nullptr;
}

LinkSymbol* LookupAnyName(Linker& lk, const char* name) { return Newest(lk, name); }

LinkSymbol* SymbolOfEntry(const Linker& lk, int32_t scope, const Elf32Sym& symbol) {
  const uint32_t index = EntryIndexOf(lk, scope, symbol);
  if (index != kNotInTable) return lk.run.objects[scope].symbols[index].Record();
  const auto& made = lk.run.symbols.madeEntries;
  const auto found = made.find(&symbol);
  return found != made.end() ? found->second : nullptr;
}

void LeadBack(Linker& lk, LinkSymbol& record) {
  const uint32_t index = EntryIndexOf(lk, record.scope, *record.elfSymbol);
  if (index != kNotInTable) {
    lk.run.objects[record.scope].symbols[index].SetRecord(&record);
    return;
  }
  lk.run.symbols.madeEntries[record.elfSymbol] = &record;
}

uint32_t SectionIndexOf(const Linker& lk, const ObjectFileEntry& o, const Elf32Sym& s) {
  if (s.st_shndx < kShnLoReserve) return s.st_shndx;
  if (s.st_shndx != kShnXindex) return kNoInputSection;
  const auto made = lk.run.madeSymbolSections.find(&s);
  if (made != lk.run.madeSymbolSections.end()) return made->second;
  if (o.extendedIndexes == nullptr || o.symbolTable == nullptr || o.symbolTable->header == nullptr)
    return kNoInputSection;
  const auto* table = reinterpret_cast<const Elf32Sym*>(o.symbolTable->contents);
  const size_t count = o.symbolTable->header->sh_size / sizeof(Elf32Sym);
  if (&s < table || &s >= table + count) return kNoInputSection;
  return o.extendedIndexes[&s - table];
}

uint32_t SectionIndexOf(const Linker& lk, int32_t objectIndex, const Elf32Sym& s) {
  if (objectIndex < 0 || objectIndex >= lk.run.objectCapacity) {
    if (s.st_shndx < kShnLoReserve) return s.st_shndx;
    return kNoInputSection;
  }
  return SectionIndexOf(lk, lk.run.objects[objectIndex], s);
}

void SetSectionIndex(Linker& lk, Elf32Sym& s, uint32_t index) {
  if (!vx::target::NeedsExtendedIndex(index)) {
    s.st_shndx = static_cast<uint16_t>(index);
    lk.run.madeSymbolSections.erase(&s);
    return;
  }
  s.st_shndx = kShnXindex;
  lk.run.madeSymbolSections[&s] = index;
}

const char* SymbolName(Linker& lk, int32_t scope, const Elf32Sym& symbol) {
  if (symbol.st_shndx != kShnUndef || (symbol.st_other & kSymPlaceholder) != 0 || scope < 0) {
    if (LinkSymbol* s = SymbolOfEntry(lk, scope, symbol)) return s->name;
  }
  const char* n = StringTableName(lk, scope, symbol.st_name);
  if (*n == '\0' && SymType(symbol) == kSttSection) return "_Undefined_Symbol_";
  return n;
}

const char* InputSymbolName(Linker& lk, int32_t objectIndex, const Elf32Sym& symbol) {
  const char* n = StringTableName(lk, objectIndex, symbol.st_name);
  if (*n != '\0' || SymType(symbol) != kSttSection) return n;
  if (symbol.st_shndx == kShnUndef) return "_Undefined_Symbol_";
  if (symbol.st_shndx == kShnAbs) return "_ABS_Symbol_";
  if (symbol.st_shndx == kShnCommon) return "_Common_Symbol_";
  const ObjectFileEntry& o = lk.run.objects[objectIndex];
  const uint32_t shndx = SectionIndexOf(lk, o, symbol);
  if (shndx > o.sectionCount || o.sections == nullptr) return "_Unknown_Symbol_";
  const char* sectionName = o.sections[shndx].name;
  return sectionName != nullptr ? sectionName : "_Unknown_Symbol_";
}

uint32_t SymbolAlignment(Linker& lk, int32_t objectIndex, const Elf32Sym& symbol) {
  const ObjectFileEntry& o = lk.run.objects[objectIndex];
  if (o.alignmentMode == 2) return 1u << (symbol.st_other & 0x0F);
  if (o.alignmentMode == 3) {
    if (LinkSymbol* s = SymbolOfEntry(lk, objectIndex, symbol)) {
      uint32_t word = s->CompilerAlignment();
      if (word != 0xFFFFFFFFu) return word == 0 ? 1 : word;
    }
  }
  const uint32_t home = SectionIndexOf(lk, o, symbol);
  const InputSection* section =
      home != kShnUndef && home < o.sectionCount && o.sections != nullptr ? &o.sections[home]
                                                                           : nullptr;
  if (SymType(symbol) == kSttSection && section != nullptr && section->header != nullptr)
    return section->header->sh_addralign;
  if (SymType(symbol) == kSttFunc) return 4;
  if (section != nullptr && (section->typeCode == 6 || section->typeCode == 7)) return 4;
  uint32_t v = symbol.st_value, size = symbol.st_size;
  if (size == 0) return 1;
  if ((v & 1) != 0 || size == 1) return 1;
  if ((v & 2) != 0 || size == 2) return 2;
  if ((v & 4) != 0 || size == 4) return 4;
  if ((v & 8) != 0 || size == 8) return 8;
  if ((v & 16) != 0 || size == 16) return 8;
  return 4;
}

const char* ObjectFileName(Linker& lk, int32_t objectIndex) {
  if (objectIndex < 0) return kGeneratedFile;
  if (objectIndex >= lk.run.objectCapacity) return "";
  const ObjectFileEntry& o = lk.run.objects[objectIndex];
  if (o.archiveMember != nullptr && o.memberName != nullptr) return o.memberName;
  return o.inputFile != nullptr ? o.inputFile->name : "";
}

void FileSymbolInSection(InputSection& section, LinkSymbol& symbol) {
  uint32_t value = symbol.elfSymbol->st_value;
  LinkSymbol* at = section.insertCursor;
  if (at == nullptr || value < at->elfSymbol->st_value) at = section.firstSymbol;
  LinkSymbol* before = nullptr;  // the last symbol whose value is <= value
  if (at != nullptr && at->elfSymbol->st_value <= value) {
    before = at;
    while (before->nextByAddress != nullptr && before->nextByAddress->elfSymbol->st_value <= value)
      before = before->nextByAddress;
  }
  if (before == nullptr) {
    symbol.nextByAddress = section.firstSymbol;
    symbol.prevByAddress = nullptr;
    if (section.firstSymbol != nullptr) section.firstSymbol->prevByAddress = &symbol;
    section.firstSymbol = &symbol;
  } else {
    symbol.nextByAddress = before->nextByAddress;
    symbol.prevByAddress = before;
    if (before->nextByAddress != nullptr) before->nextByAddress->prevByAddress = &symbol;
    before->nextByAddress = &symbol;
  }
  section.insertCursor = &symbol;
}

void EnterObjectSymbol(Linker& lk, int32_t objectIndex, uint32_t index,
                       const PreparedName* prepared, LinkSymbol* record) {
  ObjectFileEntry& o = lk.run.objects[objectIndex];
  auto* table = reinterpret_cast<Elf32Sym*>(o.symbolTable->contents);
  Elf32Sym& sym = table[index];
  const char* name = InputSymbolName(lk, objectIndex, sym);

  if (SymType(sym) == kSttSection && std::strcmp(name, ".comment") == 0) {
    sym.st_shndx = kShnUndef;
    return;
  }
  if (sym.st_shndx == kShnUndef) return;

  bool superseded = false;
  const char* thisFile = ObjectFileName(lk, objectIndex);
  uint8_t bind = SymBind(sym);
  // The name is hashed once for the lookup of an earlier definition and
  // the insertion alike, or before, when the object was prepared.
  const bool ready = prepared != nullptr && prepared->name == name;
  const std::size_t length = ready ? prepared->length : std::strlen(name);
  const std::size_t hash = ready ? prepared->hash : SymbolNameHash(name, length);
  // The name's slot, once looked up, is the one it is entered in: nothing
  // between enters a name.
  std::size_t slot = kNotLookedUp;
  auto earlier = [&] {
    const SymbolTable& t = lk.run.symbols;
    slot = FindName(t, name, length, hash);
    return slot == kNoSlot ? nullptr : ChooseRecord(t.Chain(t.byName[slot].chain), objectIndex);
  };
  if (bind == kStbGlobal) {
    LinkSymbol* old = earlier();
    if (old != nullptr && old->elfSymbol != nullptr) {
      Elf32Sym& oldSym = *old->elfSymbol;
      uint8_t oldBind = SymBind(oldSym);
      bool newCommon = sym.st_shndx == kShnCommon, oldCommon = oldSym.st_shndx == kShnCommon;
      // A GNU unique definition stands as a strong one does: kept over a
      // common, a duplicate beside a strong definition, as GNU ld has it.
      if (oldBind == kStbWeak) {
        Supersede(lk, *old);
      } else if (oldBind == kStbGlobal || oldBind == kStbGnuUnique) {
        if (newCommon && oldCommon) {
          // A common symbol's value is its alignment: both keep the larger.
          if (sym.st_size > oldSym.st_size) oldSym.st_size = sym.st_size;
          if (sym.st_value > oldSym.st_value) oldSym.st_value = sym.st_value;
          superseded = true;
        } else if (newCommon) {
          if (sym.st_size > oldSym.st_size)
            ReportWarning(lk, kMsgCommonBigger, {name, thisFile, FileOfRecord(lk, *old)});
          superseded = true;
        } else if (oldCommon) {
          if (sym.st_size < oldSym.st_size)
            ReportWarning(lk, kMsgCommonBigger, {name, FileOfRecord(lk, *old), thisFile});
          Supersede(lk, *old);
        } else if (o.archiveMember != nullptr) {
          superseded = true;
        } else {
          ReportMultiplyDefined(lk, name, thisFile, FileOfRecord(lk, *old));
        }
      }
    }
    // A record without an ELF entry (a generated symbol) binds neither way:
    // the object's definition is entered beside it.
  } else if (GivesWay(bind)) {
    LinkSymbol* old = earlier();
    if (old != nullptr && RecordBindsAcrossFiles(*old)) {
      const Elf32Sym& oldSym = *old->elfSymbol;
      const uint8_t oldBind = SymBind(oldSym);
      if (bind == kStbGnuUnique && (oldBind == kStbWeak || oldSym.st_shndx == kShnCommon)) {
        // A unique definition takes the place of a weak one or a common, as
        // a strong one does, and says so of a larger common as it does.
        if (oldSym.st_shndx == kShnCommon && sym.st_size < oldSym.st_size)
          ReportWarning(lk, kMsgCommonBigger, {name, FileOfRecord(lk, *old), thisFile});
        Supersede(lk, *old);
      } else if (bind == kStbGnuUnique && oldBind == kStbGlobal && o.archiveMember == nullptr) {
        ReportMultiplyDefined(lk, name, thisFile, FileOfRecord(lk, *old));
      } else {
        superseded = true;
      }
    }
  }

  // Superseded before it is made, so that making it settles its name.
  if (superseded) sym.st_other |= kSymSuperseded;
  LinkSymbol* s = InsertHashedSymbol(lk, name, length, hash, objectIndex, &sym, slot, record);
  if (o.compilerDataTable != nullptr) {
    std::memcpy(s->compilerData, o.compilerDataTable + 8u * index, 8);
  } else {
    std::memset(s->compilerData, 0xFF, 4);
    s->compilerData[5] = 1;
  }
  o.symbols[index].SetRecord(s);
  if ((s->CompilerFlags() & kCdLiveRoot) != 0) {
    auto* root = NewRecords<LiveRoot>(lk);
    root->symbol = &sym;
    root->scope = objectIndex;
    root->next = lk.run.forceActiveSymbols;
    lk.run.forceActiveSymbols = root;
  }

  // Filing by section.
  const uint32_t home = SectionIndexOf(lk, o, sym);
  if (home >= o.sectionCount) {
    if (sym.st_shndx == kShnCommon) {
      InputSection& commons = o.sections[o.sectionCount];
      if (commons.insertCursor == nullptr)
        commons.firstSymbol = s;
      else
        commons.insertCursor->nextByAddress = s;
      s->prevByAddress = commons.insertCursor;
      commons.insertCursor = s;
    } else if (SymType(sym) == kSttFile) {
      o.shownName = s->name;
    }
    return;
  }
  FileSymbolInSection(o.sections[home], *s);
}

bool DuplicateIfKeptWhole(const Linker& lk, const LinkSymbol& s) {
  if (s.scope < 0 || s.scope >= lk.run.objectCount || s.elfSymbol == nullptr) return false;
  const ObjectFileEntry& o = lk.run.objects[s.scope];
  if (o.hasCompilerData != 0) return false;
  if (o.inputFile != nullptr && (o.inputFile->directiveFlags & kInputExcluded) != 0) return false;
  // A weak or GNU unique definition that gave way is no duplicate, kept
  // whole or not: the definition kept stands for it.
  return !GivesWay(SymBind(*s.elfSymbol));
}

void ResolveSupersededInBlock(Linker& lk, LinkSymbol& s) {
  if (!DuplicateIfKeptWhole(lk, s)) return;
  LinkSymbol* winner = ChooseRecord(s.names, s.scope);
  if (winner == nullptr) return;
  if (winner->scope == s.scope) InternalError(lk, "ELF_Symbols", __LINE__);
  bool winnerIsMember = winner->scope >= 0 && winner->scope < lk.run.objectCount &&
                        lk.run.objects[winner->scope].archiveMember != nullptr;
  bool winnerLive = winner->elfSymbol != nullptr && EntryLive(lk, winner->scope, *winner->elfSymbol);
  if (winnerIsMember && !winnerLive && winner->elfSymbol != nullptr) {
    Supersede(lk, s, false);
    Supersede(lk, *winner);
    return;
  }
  const char* file = ObjectFileName(lk, s.scope);
  // A command file's symbol can not take the place of this one after all.
  std::erase(lk.run.heldOverrides, &s);
  ReportMultiplyDefined(
      lk, s.name, file, FileOfRecord(lk, *winner),
      winner->scope >= 0
          ? std::string()
          : std::string("The command file's definition can not replace the one of ") + file +
                ": a file without the tool chain's compiler data is kept a section at a time, "
                "the definition with its section. Define the symbol in one place only.");
}

const char* FileOfRecord(Linker& lk, const LinkSymbol& s) {
  return s.scope < 0 ? kGeneratedFile : ObjectFileName(lk, s.scope);
}

LinkSymbol* LookupEntrySymbol(Linker& lk, const char* name) { return LookupGlobal(lk, name); }

}  // namespace vx::linker
