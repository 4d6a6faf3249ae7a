// The symbol table: an open-addressed index of names leading to the records
// of each name, newest first, plus the list of every record in insertion
// order, the lookups that resolve a name for a file, the names shown for
// nameless symbols, the alignment a symbol asks for, and the binding rules
// that enter an object's definitions.
#pragma once

#include <cstddef>
#include <cstdint>

#include "linker.h"

namespace vx::linker {

void ClearSymbolTable(Linker& lk);
// The hash the table files a name of `length` bytes under.
std::size_t SymbolNameHash(const char* name, std::size_t length);
// The name of a defined entry of an object's symbol table, measured and
// hashed ahead of entering the entry.
struct PreparedName {
  const char* name;
  uint32_t index;  // the entry's
  uint32_t length;
  std::size_t hash;  // SymbolNameHash(name, length)
};
// Makes room in the index of names for `names` more, and in the list of
// records for `records` more, at once, so that neither grows step by step
// while objects are read.
void ReserveSymbolNames(Linker& lk, std::size_t names, std::size_t records);
// Asks the processor to fetch the index's slot for a name of hash `hash`
// ahead of entering it.
void PrefetchSymbolName(const Linker& lk, std::size_t hash);
// A record of `name` for object `scope` (negative: a generated symbol's
// identifier) and its ELF entry (may be null).
LinkSymbol* InsertSymbol(Linker& lk, const char* name, int32_t scope, Elf32Sym* entry);
// Marks a record superseded, or no longer so, and settles its name's choice.
void Supersede(Linker& lk, LinkSymbol& record, bool superseded = true);
LinkSymbol* LookupSymbol(Linker& lk, const char* name, int32_t scope);
// Leads every undefined entry of every object read to the records of its
// name (EntrySymbol::names), once all objects are in; an entered entry was
// led to its own record and name when it was entered.
void BindUndefinedEntries(Linker& lk);
// The record a lookup from object `scope` chooses among the records of
// `names`: the file's own definition not superseded first, then the newest
// global, weak or generated one not superseded.
inline LinkSymbol* ChooseRecord(const NameChain* names, int32_t scope) {
  if (names == nullptr) return nullptr;
  if (scope >= 0)
    for (LinkSymbol* s = names->newest; s != nullptr; s = s->nextSameName)
      if (s->scope == scope && (s->elfSymbol == nullptr || (s->elfSymbol->st_other & kSymSuperseded) == 0))
        return s;
  return names->global;
}
// The records of the name of entry `entry` of object `owner` (or of a
// made entry's record): what an undefined or superseded entry binds among.
const NameChain* NamesOfEntry(Linker& lk, int32_t owner, const Elf32Sym& entry);
// ChooseRecord for entry `index` of object `owner`'s table, from `scope`.
inline LinkSymbol* LookupEntry(const Linker& lk, int32_t owner, uint32_t index, int32_t scope) {
  const ObjectFileEntry& o = lk.run.objects[owner];
  return index < o.entryCount ? ChooseRecord(o.symbols[index].Names(), scope) : nullptr;
}
// The same for an entry of object `owner` found by its address.
LinkSymbol* LookupEntry(Linker& lk, int32_t owner, const Elf32Sym& entry);
// The index in object `owner`'s table of `entry`, or kNotInTable for an
// entry the link made (or an object whose symbols were not entered).
inline constexpr uint32_t kNotInTable = 0xFFFFFFFFu;
inline uint32_t EntryIndexOf(const Linker& lk, int32_t owner, const Elf32Sym& entry) {
  if (owner < 0 || owner >= lk.run.objectCapacity) return kNotInTable;
  const ObjectFileEntry& o = lk.run.objects[owner];
  if (o.entries == nullptr || &entry < o.entries || &entry >= o.entries + o.entryCount)
    return kNotInTable;
  return static_cast<uint32_t>(&entry - o.entries);
}
LinkSymbol* LookupGlobal(Linker& lk, const char* name);
LinkSymbol* LookupInScope(Linker& lk, const char* name, int32_t scope);
LinkSymbol* LookupAnyName(Linker& lk, const char* name);
// The record an entered ELF symbol of object `scope` (or an entry the link
// made for a record of `scope`) leads back to; null for one never entered.
LinkSymbol* SymbolOfEntry(const Linker& lk, int32_t scope, const Elf32Sym& symbol);
// Makes `record`'s entry lead back to it (its object's array, or the
// table of the entries the link made).
void LeadBack(Linker& lk, LinkSymbol& record);
// The name of a symbol in the object `scope` (after entering).
const char* SymbolName(Linker& lk, int32_t scope, const Elf32Sym& symbol);
// The name of a symbol before it is entered: its string-table name, or a
// made-up name for a nameless section symbol.
const char* InputSymbolName(Linker& lk, int32_t objectIndex, const Elf32Sym& symbol);
uint32_t SymbolAlignment(Linker& lk, int32_t objectIndex, const Elf32Sym& symbol);
// What SectionIndexOf gives for a symbol that lies in no section of its
// object (an absolute or common one, or an index nothing holds).
inline constexpr uint32_t kNoInputSection = 0xFFFFFFFFu;
// The index of the section of object `o` that symbol `s` lies in: its
// st_shndx, or for kShnXindex the index ".symtab_shndx" keeps for it (or
// the link gave it); 0 for an undefined symbol, kNoInputSection for one
// of the other reserved indexes.
uint32_t SectionIndexOf(const Linker& lk, const ObjectFileEntry& o, const Elf32Sym& s);
uint32_t SectionIndexOf(const Linker& lk, int32_t objectIndex, const Elf32Sym& s);
// Gives a symbol the link makes or places the section `index`: in its
// st_shndx when that holds it, else kShnXindex there and the index kept
// aside.
void SetSectionIndex(Linker& lk, Elf32Sym& s, uint32_t index);
// The name an object is shown by in messages (member or input name).
const char* ObjectFileName(Linker& lk, int32_t objectIndex);
// Enters symbol `index` of object `objectIndex` by the binding rules and
// files it under its section. `prepared`, when given, is that entry's name
// as prepared ahead; it is taken only when it is still the entry's name.
// `record`, when given, is the entry's record made ahead (with its entry
// and nothing else), which the entry is entered as, in place of one made
// here.
void EnterObjectSymbol(Linker& lk, int32_t objectIndex, uint32_t index,
                       const PreparedName* prepared = nullptr, LinkSymbol* record = nullptr);
// Files an entered symbol in its section's list, ascending by value; a
// value equal to symbols there goes after them.
void FileSymbolInSection(InputSection& section, LinkSymbol& symbol);
// A superseded symbol found in a block that must stay whole: the archive
// member's winning copy gives way when nothing reached it yet, otherwise the
// duplicate is reported (17 and 20).
void ResolveSupersededInBlock(Linker& lk, LinkSymbol& symbol);
// Whether entry `entry` of object `scope` (or a made entry of a record of
// `scope`) is live: while dead-stripping walks, its mark (LiveMarks); else
// its kSymLive bit, which the walk wrote from the marks when it ended.
bool EntryLive(Linker& lk, int32_t scope, const Elf32Sym& entry);
// Whether a superseded definition is a duplicate once its block is kept
// whole: a strong one of an object without compiler data that no
// EXCLUDEFILES names.
bool DuplicateIfKeptWhole(const Linker& lk, const LinkSymbol& symbol);
// The file a record's symbol comes from, as messages and the map name it.
const char* FileOfRecord(Linker& lk, const LinkSymbol& s);
// Whether another record carries the symbol's name (only then can it have
// duplicates to list): known without a lookup.
inline bool SharesItsName(const LinkSymbol& symbol) {
  return symbol.nextSameName != nullptr ||
         (symbol.names != nullptr && symbol.names->newest != &symbol);
}
// The driver's entry lookup.
LinkSymbol* LookupEntrySymbol(Linker& lk, const char* name);

}  // namespace vx::linker
