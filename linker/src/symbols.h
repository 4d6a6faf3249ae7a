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
// Makes room in the index of names for `names` more at once, so that it
// does not grow step by step while objects are read.
void ReserveSymbolNames(Linker& lk, std::size_t names);
// Asks the processor to fetch the index's slot for a name of hash `hash`
// ahead of entering it.
void PrefetchSymbolName(const Linker& lk, std::size_t hash);
LinkSymbol* InsertSymbol(Linker& lk, const char* name);
LinkSymbol* LookupSymbol(Linker& lk, const char* name, int32_t scope);
// LookupSymbol for the name SymbolName(lk, owner, entry) returned; the
// lookup is memoized per entry while that name stays the same string.
LinkSymbol* LookupEntryName(Linker& lk, int32_t owner, const Elf32Sym& entry, const char* name,
                            int32_t scope);
// LookupEntryName(lk, owner, entry, SymbolName(lk, owner, entry), owner) for
// entry `index` of object `owner`'s table: while the entry's memo holds, the
// name is neither made nor hashed.
LinkSymbol* LookupEntry(Linker& lk, int32_t owner, const Elf32Sym& entry, uint32_t index);
// Fills the memo LookupEntryName keeps for every undefined global or weak
// entry of every object read, once all objects are in, and the choices the
// dead-stripping walk follows (PrimedChoices).
void PrimeEntryLookups(Linker& lk);
// The choices priming made for object `owner`'s entries (indexed by the
// entry's index, `*count` of them: the chosen record's 1-based index or 0),
// while nothing since can have changed them; otherwise null. A choice is
// made for a definition not superseded (its own record), and for an
// undefined global or GNU unique entry not yet live where the chosen
// record's ELF entry leads back to it: following a reference to such an
// entry binds it to that record, and nothing else does.
inline const uint32_t* PrimedChoices(const Linker& lk, int32_t owner, uint32_t* count) {
  const SymbolTable& t = lk.run.symbols;
  if (t.changes != t.primedAt || owner < 0 ||
      static_cast<std::size_t>(owner) + 1 >= t.memoStart.size())
    return nullptr;
  const std::size_t at = t.memoStart[static_cast<std::size_t>(owner)];
  *count = static_cast<uint32_t>(t.memoStart[static_cast<std::size_t>(owner) + 1] - at);
  return t.choices.data() + at;
}
// Whether the choices PrimedChoices gave still hold.
inline bool PrimedChoicesHold(const Linker& lk) {
  return lk.run.symbols.changes == lk.run.symbols.primedAt;
}
// Asks the processor to fetch the memo of entry `index` of object `owner`
// ahead of LookupEntry: a walk that knows the lookups it makes next
// overlaps their memory reads.
void PrefetchLookup(Linker& lk, int32_t owner, uint32_t index);
// Asks for the record that memo names, once the memo itself is at hand.
void PrefetchLookupRecord(Linker& lk, int32_t owner, uint32_t index);
LinkSymbol* LookupGlobal(Linker& lk, const char* name);
LinkSymbol* LookupInScope(Linker& lk, const char* name, int32_t scope);
LinkSymbol* LookupAnyName(Linker& lk, const char* name);
LinkSymbol* FirstInsertedSymbol(Linker& lk);
// The record an entered ELF symbol leads back to (its name field holds the
// record's 1-based index); null for a symbol never entered.
LinkSymbol* SymbolOfEntry(Linker& lk, const Elf32Sym& symbol);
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
void EnterObjectSymbol(Linker& lk, int32_t objectIndex, uint32_t index,
                       const PreparedName* prepared = nullptr);
// Files an entered symbol in its section's list, ascending by value; a
// value equal to symbols there goes after them.
void FileSymbolInSection(InputSection& section, LinkSymbol& symbol);
// A superseded symbol found in a block that must stay whole: the archive
// member's winning copy gives way when nothing reached it yet, otherwise the
// duplicate is reported (17 and 20).
void ResolveSupersededInBlock(Linker& lk, LinkSymbol& symbol);
// Whether a superseded definition is a duplicate once its block is kept
// whole: a strong one of an object without compiler data that no
// EXCLUDEFILES names.
bool DuplicateIfKeptWhole(const Linker& lk, const LinkSymbol& symbol);
// Lists in the map every superseded record of `symbol`'s name, each line
// opened by `prefix` (the walk's indentation and level).
void ListUnreferencedDuplicates(Linker& lk, const LinkSymbol& symbol, const char* prefix);
// Whether another record carries the symbol's name (only then can it have
// duplicates to list): known without a lookup.
inline bool SharesItsName(const LinkSymbol& symbol) {
  return symbol.nextSameName != nullptr || symbol.hasNewer != 0;
}
// The driver's entry lookup.
LinkSymbol* LookupEntrySymbol(Linker& lk, const char* name);

}  // namespace vx::linker
