// The object's tables are checked against one another in one pass over the
// section headers, then over each group's list and the symbols; the first
// contradiction found is the cause given. GNU ld's reader refuses the same
// objects ("file format not recognized"), which a test holds this to.
#include "object_tables.h"

#include <vector>

#include "elf_format.h"
#include "vx/target/byte_order.h"

namespace vx::linker {

namespace {

using vx::target::kShfElfCompressed;
using vx::target::kShfInfoLink;
using vx::target::kShtRelr;
using vx::target::kShtShlib;

struct Tables {
  const uint8_t* image;
  uint32_t size;
  uint32_t count;
  const char* names;
  bool big;
  const Elf32Shdr* sh;

  std::string Section(uint32_t i) const {
    std::string s = "section " + std::to_string(i);
    if (i != 0 && i < count) s += std::string(" '") + (names + sh[i].sh_name) + "'";
    return s;
  }
  // "section 7 '.rela.text'" with what kind of section it is first.
  std::string Kind(const char* kind, uint32_t i) const { return std::string(kind) + ", " + Section(i) + ","; }
  bool Holds(uint32_t i) const { return i != 0 && i < count; }
  uint32_t Type(uint32_t i) const { return sh[i].sh_type; }
};

// Whether a section of this type holds code or data of the program, which
// relocations may patch.
bool HoldsProgram(uint32_t type) {
  switch (type) {
    case kShtNull:
    case kShtShlib:
    case kShtSymtab:
    case kShtStrtab:
    case kShtRela:
    case kShtRel:
    case kShtGroup:
    case kShtSymtabShndx:
      return false;
    default:
      return true;
  }
}

// Whether a section of this type holds nothing at all: none (0), or 10,
// which the ELF reserves and gives no meaning. Nothing is defined in such a
// section, and no group holds one.
bool HoldsNothing(uint32_t type) { return type == kShtNull || type == kShtShlib; }

std::string Number(uint64_t n) { return std::to_string(n); }

// An index field of every section: sh_link, and sh_info where the section
// says it is an index.
std::string IndexFieldsProblem(const Tables& t, uint32_t i) {
  const Elf32Shdr& s = t.sh[i];
  if (s.sh_link >= t.count)
    return "its " + t.Section(i) + " links to section " + Number(s.sh_link) + ", past its last section (" +
           Number(t.count - 1) + ")";
  if ((s.sh_flags & kShfInfoLink) != 0 && s.sh_info >= t.count)
    return "its " + t.Section(i) + " names section " + Number(s.sh_info) + " in its info, past its last section (" +
           Number(t.count - 1) + ")";
  return {};
}

// The shape of a symbol table, the dynamic kind too: its entries and the
// strings of their names.
std::string SymbolsShapeProblem(const Tables& t, uint32_t i) {
  const Elf32Shdr& s = t.sh[i];
  const std::string table = t.Kind(s.sh_type == kShtDynsym ? "its dynamic symbol table" : "its symbol table", i);
  if (s.sh_entsize != sizeof(Elf32Sym))
    return table + " gives its entries as " + Number(s.sh_entsize) + " bytes, not " + Number(sizeof(Elf32Sym));
  if (!t.Holds(s.sh_link) || t.Type(s.sh_link) != kShtStrtab)
    return table + " takes its names from " + t.Section(s.sh_link) + ", which is no string table";
  return {};
}

std::string SymbolTableProblem(const Tables& t, uint32_t i) {
  const Elf32Shdr& s = t.sh[i];
  const std::string table = t.Kind("its symbol table", i);
  if (std::string why = SymbolsShapeProblem(t, i); !why.empty()) return why;
  // Local symbols come first; sh_info is the index of the first other one.
  const uint32_t symbols = s.sh_size / sizeof(Elf32Sym);
  if (s.sh_info > symbols)
    return table + " says its local symbols end at " + Number(s.sh_info) + ", past its " + Number(symbols) +
           " symbols";
  if (s.sh_info == 0 && symbols != 0) return table + " says it has no local symbols, but its symbol 0 is one";
  const uint8_t* entries = t.image + s.sh_offset;
  // A global or weak symbol among the local ones would be defined for this
  // object alone, as GNU ld reads it, or for every object, as its binding
  // says: neither is what its writer meant.
  for (uint32_t k = 1; k < s.sh_info; ++k)
    if ((entries[sizeof(Elf32Sym) * k + offsetof(Elf32Sym, st_info)] >> 4) != kStbLocal)
      return table + " says its local symbols end at " + Number(s.sh_info) + ", but its symbol " +
             Number(k) + " is not local";
  for (uint32_t k = s.sh_info; k < symbols; ++k)
    if ((entries[sizeof(Elf32Sym) * k + offsetof(Elf32Sym, st_info)] >> 4) == kStbLocal)
      return table + " has the local symbol " + Number(k) + " after its first global one (" + Number(s.sh_info) +
             ")";
  return {};
}

std::string RelocationSectionProblem(const Tables& t, uint32_t i, uint32_t symbolTable) {
  const Elf32Shdr& s = t.sh[i];
  const bool rela = s.sh_type == kShtRela;
  const std::string section = t.Kind("its relocation section", i);
  const uint32_t entry = rela ? sizeof(Elf32Rela) : sizeof(Elf32Rel);
  if (s.sh_entsize != entry)
    return section + " gives its entries as " + Number(s.sh_entsize) + " bytes, not " + Number(entry);
  if (s.sh_link != symbolTable)
    return section + " takes its symbols from " + t.Section(s.sh_link) + ", which is not the symbol table";
  if (s.sh_info >= t.count || (s.sh_info != 0 && !HoldsProgram(t.Type(s.sh_info))))
    return section + " relocates " + t.Section(s.sh_info) + ", which holds no code or data";
  return {};
}

// A group's section: its signature symbol and its list, a flag word then
// the indexes of its members, each a section that says it is a member
// and that no other group lists.
std::string GroupProblem(const Tables& t, uint32_t i, uint32_t symbolTable, std::vector<uint32_t>& groupOf) {
  const Elf32Shdr& s = t.sh[i];
  const std::string group = t.Kind("its group section", i);
  if (s.sh_entsize != 4) return group + " gives its entries as " + Number(s.sh_entsize) + " bytes, not 4";
  if (s.sh_size < 4 || s.sh_size % 4 != 0)
    return group + " holds " + Number(s.sh_size) + " bytes, not a flag word and whole member indexes";
  if ((s.sh_flags & kShfElfCompressed) != 0) return group + " is marked compressed";
  if ((s.sh_flags & kShfGroup) != 0) return group + " is marked as a member of a group itself";
  if (s.sh_link != symbolTable)
    return group + " takes its signature from " + t.Section(s.sh_link) + ", which is not the symbol table";
  const uint32_t symbols = t.sh[symbolTable].sh_size / sizeof(Elf32Sym);
  if (s.sh_info == 0 || s.sh_info >= symbols)
    return group + " names symbol " + Number(s.sh_info) + " as its signature, and the symbols are 1 to " +
           Number(symbols - 1);
  const uint8_t* list = t.image + s.sh_offset;
  for (uint32_t k = 1; k < s.sh_size / 4; ++k) {
    const uint32_t m = vx::target::Read32(list + 4 * k, t.big);
    if (!t.Holds(m)) return group + " lists " + t.Section(m) + " as a member, and its sections are 1 to " + Number(t.count - 1);
    if (t.Type(m) == kShtGroup) return group + " lists " + t.Section(m) + ", another group, as a member";
    if (HoldsNothing(t.Type(m)))
      return group + " lists " + t.Section(m) + ", whose type (" + Number(t.Type(m)) + ") holds nothing";
    if ((t.sh[m].sh_flags & kShfGroup) == 0)
      return group + " lists " + t.Section(m) + ", which is not marked as a group's member";
    if (groupOf[m] != 0)
      return group + " lists " + t.Section(m) + ", which " + t.Section(groupOf[m]) + " lists too";
    groupOf[m] = i;
  }
  return {};
}

// The symbols' own sections: a symbol defined in a section is defined in
// one of code or data (or in a group's, which GNU as gives a section
// symbol), never in one of the object's tables or one that holds nothing.
std::string SymbolHomesProblem(const Tables& t, uint32_t symbolTable) {
  const Elf32Shdr& s = t.sh[symbolTable];
  const uint8_t* entries = t.image + s.sh_offset;
  const Elf32Shdr& strings = t.sh[s.sh_link];
  for (uint32_t k = 1; k < s.sh_size / sizeof(Elf32Sym); ++k) {
    const uint8_t* e = entries + sizeof(Elf32Sym) * k;
    const uint16_t home = vx::target::Read16(e + offsetof(Elf32Sym, st_shndx), t.big);
    // The reserved indexes (absolute, common, or kept in ".symtab_shndx")
    // name no section here.
    if (home == kShnUndef || home >= kShnLoReserve || home >= t.count || HoldsProgram(t.Type(home)) ||
        t.Type(home) == kShtGroup)
      continue;
    const uint32_t name = vx::target::Read32(e + offsetof(Elf32Sym, st_name), t.big);
    std::string symbol = "symbol " + Number(k);
    if (name != 0 && name < strings.sh_size)
      symbol += std::string(" '") + reinterpret_cast<const char*>(t.image + strings.sh_offset + name) + "'";
    return "its " + symbol + " is defined in " + t.Section(home) + ", whose type (" + Number(t.Type(home)) +
           ") holds no code or data";
  }
  return {};
}

}  // namespace

std::string ObjectTablesProblem(const uint8_t* image, uint32_t size, uint32_t count, uint32_t namesIndex, bool big) {
  const auto& h = *reinterpret_cast<const Elf32Ehdr*>(image);
  const auto* sh = reinterpret_cast<const Elf32Shdr*>(image + h.e_shoff);
  Tables t{image, size, count, reinterpret_cast<const char*>(image + sh[namesIndex].sh_offset), big, sh};
  if (t.Type(namesIndex) != kShtStrtab) return "its section-name table, " + t.Section(namesIndex) + ", is no string table";
  // An object has no program headers, but a table it says it has must be
  // there.
  if (h.e_phnum != 0 && (h.e_phentsize != sizeof(Elf32Phdr) || h.e_phoff > size ||
                         uint64_t{h.e_phnum} * h.e_phentsize > size - h.e_phoff))
    return "its program header table (" + Number(h.e_phnum) + " entries of " + Number(h.e_phentsize) +
           " bytes at offset " + Number(h.e_phoff) + ") does not lie inside its " + Number(size) + " bytes";
  uint32_t symbolTable = 0;
  for (uint32_t i = 1; i < count; ++i) {
    if (std::string why = IndexFieldsProblem(t, i); !why.empty()) return why;
    if (t.Type(i) == kShtRelr)
      return "its " + t.Section(i) + " holds packed relocations (RELR), which only a program or a shared object has";
    if (t.Type(i) == kShtDynsym)
      if (std::string why = SymbolsShapeProblem(t, i); !why.empty()) return why;
    if (t.Type(i) != kShtSymtab) continue;
    if (symbolTable != 0) return "its " + t.Section(i) + " is a second symbol table, after " + t.Section(symbolTable);
    symbolTable = i;
    if (std::string why = SymbolTableProblem(t, i); !why.empty()) return why;
  }
  // Without a symbol table the object is refused as holding nothing to link.
  if (symbolTable == 0) return {};
  std::vector<uint32_t> groupOf(count, 0);
  for (uint32_t i = 1; i < count; ++i) {
    std::string why;
    if (t.Type(i) == kShtRela || t.Type(i) == kShtRel) why = RelocationSectionProblem(t, i, symbolTable);
    if (t.Type(i) == kShtGroup) why = GroupProblem(t, i, symbolTable, groupOf);
    if (!why.empty()) return why;
  }
  for (uint32_t i = 1; i < count; ++i)
    if ((t.sh[i].sh_flags & kShfGroup) != 0 && t.Type(i) != kShtGroup && groupOf[i] == 0)
      return "its " + t.Section(i) + " is marked as a group's member, but no group lists it";
  return SymbolHomesProblem(t, symbolTable);
}

}  // namespace vx::linker
