// Sections are listed newest first (in GNU mode as GNU as lists them), each
// followed at once by its relocation section; locals precede globals in the
// symbol table, in creation order.
// Every field is written in the output byte order of the assembly. An
// object of 0xFF00 sections or more counts them in section 0 and names a
// symbol's section through ".symtab_shndx", as the format provides.
#include "elf_writer.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "dwarf.h"
#include "messages.h"
#include "vx/target/byte_order.h"
#include "vx/target/elf32.h"

namespace vx::assembler {

namespace {

using vx::target::Elf32Ehdr;
using vx::target::Elf32Rela;
using vx::target::Elf32Shdr;
using vx::target::Elf32Sym;
using namespace vx::target;  // the ELF numbers: kSht*, kShf*, kShn*, kStb*, kStt*

constexpr uint32_t kWriteAlloc = kShfWrite | kShfAlloc;

// Appends the file's records, each field in the assembly's byte order.
class Writer {
 public:
  explicit Writer(bool big) : big_(big) {}
  void U8(uint32_t v) { out.push_back(static_cast<uint8_t>(v)); }
  void U16(uint32_t v) { Field(v, 2); }
  void U32(uint32_t v) { Field(v, 4); }
  void Bytes(const void* p, size_t n) {
    const uint8_t* b = static_cast<const uint8_t*>(p);
    out.insert(out.end(), b, b + n);
  }
  void PadTo(size_t alignment) {
    while (out.size() % alignment) out.push_back(0);
  }
  void Record(const Elf32Ehdr& h) {
    Bytes(h.e_ident, sizeof h.e_ident);
    U16(h.e_type);
    U16(h.e_machine);
    U32(h.e_version);
    U32(h.e_entry);
    U32(h.e_phoff);
    U32(h.e_shoff);
    U32(h.e_flags);
    U16(h.e_ehsize);
    U16(h.e_phentsize);
    U16(h.e_phnum);
    U16(h.e_shentsize);
    U16(h.e_shnum);
    U16(h.e_shstrndx);
  }
  void Record(const Elf32Shdr& h) {
    U32(h.sh_name);
    U32(h.sh_type);
    U32(h.sh_flags);
    U32(h.sh_addr);
    U32(h.sh_offset);
    U32(h.sh_size);
    U32(h.sh_link);
    U32(h.sh_info);
    U32(h.sh_addralign);
    U32(h.sh_entsize);
  }
  void Record(const Elf32Sym& y) {
    U32(y.st_name);
    U32(y.st_value);
    U32(y.st_size);
    U8(y.st_info);
    U8(y.st_other);
    U16(y.st_shndx);
  }
  void Record(const Elf32Rela& r) {
    U32(r.r_offset);
    U32(r.r_info);
    U32(static_cast<uint32_t>(r.r_addend));
  }
  std::vector<uint8_t> out;

 private:
  void Field(uint64_t v, size_t width) {
    size_t at = out.size();
    out.resize(at + width);
    vx::target::WriteN(out.data() + at, v, width, big_);
  }
  bool big_;
};

bool Included(const Assembler& as, const Section& s) {
  if (s.kind == kAbsoluteSection) return false;
  // A subsection is written as a part of its section.
  if (s.parent != nullptr) return false;
  if ((s.kind == kDebug || s.kind == kLine) && !as.DebugInfo()) return false;
  return true;
}

bool Enters(const Assembler& as, const Symbol& s) {
  if (!(s.flags & kEmit) || s.aliasOf != nullptr) return false;
  if (s.kind == kSectionSym && !Included(as, *s.section)) return false;
  return true;
}

// A symbol defined nowhere in the file is to be found by the link, as GNU
// as binds every undefined symbol (one only declared `.hidden` too): a
// local one could reach nothing. A COMDAT group's name is no reference.
bool IsGlobalBinding(const Symbol& s) {
  if (s.kind == kLabel && !(s.flags & (kDefined | kCommon | kGroupSignature))) return true;
  return s.kind != kSectionSym && (s.flags & (kGlobal | kExternal | kWeak | kCommon | kGnuUnique));
}

void TypeAndFlags(const Section& s, uint32_t* type, uint32_t* flags) {
  switch (s.kind) {
    case kText: *type = kShtProgbits; *flags = kShfAlloc | kShfExec; break;
    case kData: case kSdata: case kSdata0: *type = kShtProgbits; *flags = kWriteAlloc; break;
    case kRodata: case kSdata2: *type = kShtProgbits; *flags = kShfAlloc; break;
    case kBss: case kSbss: case kSbss2: case kSbss0: *type = kShtNobits; *flags = kWriteAlloc; break;
    case kDebug: case kLine: *type = kShtProgbits; *flags = 0; break;
    default: *type = s.userType; *flags = s.userFlags; break;
  }
  if (s.forceActive) *flags |= kShfForceActive;
  *flags |= s.gnuExtraFlags;
}

}  // namespace

std::vector<uint8_t> WriteElfObject(Assembler& as) {
  Writer w(as.bigEndian);
  // The file's shape follows the row the assembly began in (as the panel
  // sets it), whatever rows its statements stood under.
  const Dialect& shape = *DialectFor(as.Byte(settings::kGnuMode) != 0);
  std::vector<Section*> order;
  if (shape.sectionsInTextOrder) {
    // GNU as makes `.text`, `.data` and `.bss` before it reads a line: a
    // link lays out the sections one pattern takes (`.text` and `.text.f`)
    // in this order.
    const auto madeFirst = [](uint8_t k) { return k == kText || k == kData || k == kBss; };
    for (uint8_t kind : {kText, kData, kBss})
      for (Section& s : as.sections)
        if (s.kind == kind && Included(as, s)) order.push_back(&s);
    for (Section& s : as.sections)
      if (!madeFirst(s.kind) && Included(as, s)) order.push_back(&s);
  } else {
    for (auto it = as.sections.rbegin(); it != as.sections.rend(); ++it)
      if (Included(as, *it)) order.push_back(&*it);
  }

  // The FILE symbols: the source's, or as `.file` names it; in GNU mode
  // one for each `.file`, as GNU as writes them.
  std::vector<std::string> files;
  if (as.dwarf->unitNamesFileSymbol && !as.dwarf->fileSymbols.empty()) files = as.dwarf->fileSymbols;
  else if (as.dwarf->unitNamesFileSymbol && !as.dwarf->unitName.empty()) files.push_back(as.dwarf->unitName);
  else files.push_back(as.SourceName());
  // Symbol indices: locals after the null symbol and the FILE symbols,
  // then globals, externals and weak ones.
  const size_t first = 1 + files.size();
  std::vector<Symbol*> table;
  for (Symbol& s : as.symbols)
    if (Enters(as, s) && !IsGlobalBinding(s)) table.push_back(&s);
  size_t firstGlobal = table.size() + first;
  for (Symbol& s : as.symbols)
    if (Enters(as, s) && IsGlobalBinding(s)) table.push_back(&s);
  for (size_t i = 0; i < table.size(); ++i) table[i]->tableIndex = static_cast<uint32_t>(i + first);

  w.out.resize(sizeof(Elf32Ehdr), 0);  // the header, written last
  std::vector<uint32_t> offsets(order.size(), 0);
  for (size_t i = 0; i < order.size(); ++i) {
    Section& s = *order[i];
    if (!s.HasContents()) continue;
    w.PadTo(4);
    offsets[i] = static_cast<uint32_t>(w.out.size());
    std::vector<uint8_t> bytes = s.bytes;
    bytes.resize(s.size, 0);
    w.Bytes(bytes.data(), bytes.size());
  }

  // Section names and header indices.
  w.PadTo(4);
  uint32_t shstrOffset = static_cast<uint32_t>(w.out.size());
  std::string shstr(1, '\0');
  auto addName = [&](const std::string& n) {
    uint32_t at = static_cast<uint32_t>(shstr.size());
    shstr += n;
    shstr += '\0';
    return at;
  };
  uint32_t nameShstrtab = addName(".shstrtab"), nameStrtab = addName(".strtab"),
           nameSymtab = addName(".symtab");
  // COMDAT groups, one a signature: their headers come before their
  // members' headers, right after the tables'.
  std::vector<Symbol*> groups;
  for (const Section* s : order)
    if (s->group != nullptr && std::find(groups.begin(), groups.end(), s->group) == groups.end())
      groups.push_back(s->group);
  uint32_t nameGroup = groups.empty() ? 0 : addName(".group");
  // The tables' headers come first: the null one, the two string tables,
  // the symbol table and, when some section's index needs it, the table
  // of symbols' section indices.
  uint32_t sectionHeaders = 0;
  for (const Section* s : order) sectionHeaders += s->relocations.empty() ? 1 : 2;
  uint32_t tableHeaders = 4;
  const bool extended =
      NeedsExtendedIndex(tableHeaders + static_cast<uint32_t>(groups.size()) + sectionHeaders - 1);
  uint32_t nameShndx = 0;
  if (extended) {
    nameShndx = addName(".symtab_shndx");
    ++tableHeaders;
  }
  uint32_t index = tableHeaders + static_cast<uint32_t>(groups.size());
  for (Section* s : order) {
    s->nameOffset = addName(s->name);
    s->headerIndex = index++;
    if (!s->relocations.empty()) {
      s->relaNameOffset = addName(".rela" + s->name);
      s->relaIndex = index++;
    }
  }
  w.Bytes(shstr.data(), shstr.size());

  w.PadTo(4);
  uint32_t strOffset = static_cast<uint32_t>(w.out.size());
  std::string str(1, '\0');
  // GNU mode names the file as `.file "x.c"` does, as GNU as does (a
  // compiler's output through a temporary file keeps its C file's name).
  std::vector<uint32_t> fileNames;
  for (const std::string& file : files) {
    fileNames.push_back(static_cast<uint32_t>(str.size()));
    str += file;
    str += '\0';
  }
  for (Symbol* s : table) {
    if (s->kind == kSectionSym) {
      s->nameOffset = 0;
      continue;
    }
    s->nameOffset = static_cast<uint32_t>(str.size());
    str += s->spelling;
    str += '\0';
  }
  w.Bytes(str.data(), str.size());

  w.PadTo(4);
  uint32_t symOffset = static_cast<uint32_t>(w.out.size());
  w.Record(Elf32Sym{});
  for (uint32_t fileName : fileNames)
    w.Record(Elf32Sym{.st_name = fileName, .st_info = SymbolInfo(kStbLocal, kSttFile), .st_shndx = kShnAbs});
  // Each symbol's entry of ".symtab_shndx": the index of a section past the
  // reserved ones, else 0.
  std::vector<uint32_t> shndxTable;
  if (extended) shndxTable.assign(table.size() + first, 0);
  for (Symbol* s : table) {
    uint8_t binding = IsGlobalBinding(*s) ? kStbGlobal : kStbLocal;
    uint32_t value = static_cast<uint32_t>(s->value), size = 0, info, shndx;
    if (s->flags & kCommon) {
      value = s->alignment;
      size = s->size;
    } else if (s->kind == kSectionSym) {
      value = 0;
      // GNU as sizes a section's symbol only by a `.size` of its name.
      size = (s->flags & kHasSize) ? s->size : shape.sectionSymbolsSizeless ? 0 : s->section->size;
    } else if (s->flags & kHasSize) {
      size = s->size;
    }
    // A symbol of a thread-local section is thread-local whatever `.type`
    // gave it, where its row has it so.
    const bool threadLocal = s->dialect->threadLocalBySection && (s->flags & kDefined) && !(s->flags & kCommon) &&
                             s->section != nullptr && s->section->kind == kUserSection &&
                             (s->section->userFlags & kShfTls) != 0;
    const uint8_t type = threadLocal ? uint8_t{kSttTls} : s->type;
    if (s->kind == kSectionSym) info = SymbolInfo(binding, kSttSection);
    else if ((s->flags & kGnuUnique) && (s->flags & kDefined)) info = SymbolInfo(kStbGnuUnique, type);
    else if (s->flags & kWeak) info = SymbolInfo(kStbWeak, type);
    else info = SymbolInfo(binding, type);
    if (s->flags & kCommon) {
      shndx = kShnCommon;
    } else if ((s->flags & kDefined) && s->section != nullptr && s->section->kind != kAbsoluteSection) {
      // A section's own index goes to ".symtab_shndx" past the reserved
      // ones, 0xFFF1 and 0xFFF2 included: there they are no ABS or COMMON.
      shndx = s->section->headerIndex;
      if (NeedsExtendedIndex(shndx)) {
        shndxTable[s->tableIndex] = shndx;
        shndx = kShnXindex;
      }
    } else if (s->flags & kDefined) {
      shndx = kShnAbs;
    } else if ((s->flags & kGroupSignature) && binding == kStbLocal &&
               std::find(groups.begin(), groups.end(), s) != groups.end()) {
      // A group's name that names nothing else stands for its group, as
      // GNU as defines it: in the group's section, at 0.
      shndx = tableHeaders + static_cast<uint32_t>(std::find(groups.begin(), groups.end(), s) - groups.begin());
    } else {
      shndx = kShnUndef;
    }
    if (!(s->flags & kDefined) && !(s->flags & kCommon)) value = 0;
    w.Record(Elf32Sym{.st_name = s->nameOffset,
                      .st_value = value,
                      .st_size = size,
                      .st_info = static_cast<uint8_t>(info),
                      .st_other = s->visibility,
                      .st_shndx = static_cast<uint16_t>(shndx)});
  }
  uint32_t symSize = static_cast<uint32_t>(w.out.size()) - symOffset;
  w.PadTo(4);
  uint32_t shndxOffset = static_cast<uint32_t>(w.out.size());
  for (uint32_t i : shndxTable) w.U32(i);

  std::vector<uint32_t> relaOffsets(order.size(), 0);
  for (size_t i = 0; i < order.size(); ++i) {
    Section& s = *order[i];
    if (s.relocations.empty()) continue;
    w.PadTo(4);
    relaOffsets[i] = static_cast<uint32_t>(w.out.size());
    // A reference resolved only at the end of the file (to a label further
    // on) was made last: by offset, it stands where its statement does.
    // Most tables are in order already: only one that is not is copied.
    const auto byOffset = [](const Relocation& a, const Relocation& b) {
      return a.offset < b.offset;
    };
    const std::vector<Relocation>* listed = &s.relocations;
    std::vector<Relocation> sorted;
    if (shape.relocationsByOffset && !std::is_sorted(listed->begin(), listed->end(), byOffset)) {
      sorted = s.relocations;
      std::stable_sort(sorted.begin(), sorted.end(), byOffset);
      listed = &sorted;
    }
    for (const Relocation& r : *listed) {
      uint32_t sym = r.symbol != nullptr ? r.symbol->tableIndex : 0;
      w.Record(Elf32Rela{.r_offset = r.offset, .r_info = sym << 8 | r.type, .r_addend = r.addend});
    }
  }

  // Each group: the COMDAT flag, then its members' header indices, a
  // member's relocations with it.
  std::vector<uint32_t> groupOffsets, groupSizes;
  for (const Symbol* g : groups) {
    w.PadTo(4);
    groupOffsets.push_back(static_cast<uint32_t>(w.out.size()));
    w.U32(kGrpComdat);
    uint32_t words = 1;
    for (const Section* s : order) {
      if (s->group != g) continue;
      w.U32(s->headerIndex);
      ++words;
      if (!s->relocations.empty()) {
        w.U32(s->relaIndex);
        ++words;
      }
    }
    groupSizes.push_back(4 * words);
  }

  w.PadTo(4);
  uint32_t shoff = static_cast<uint32_t>(w.out.size());
  auto header = [&](const Elf32Shdr& h) { w.Record(h); };
  const uint32_t count = tableHeaders + static_cast<uint32_t>(groups.size()) + sectionHeaders;
  const uint32_t namesIndex = 1;
  const HeaderCounts counts = HeaderCountsOf(count, namesIndex);
  header({.sh_size = counts.sh_size, .sh_link = counts.sh_link});
  header({.sh_name = nameShstrtab,
          .sh_type = kShtStrtab,
          .sh_offset = shstrOffset,
          .sh_size = static_cast<uint32_t>(shstr.size()),
          .sh_addralign = 1});
  header({.sh_name = nameStrtab,
          .sh_type = kShtStrtab,
          .sh_offset = strOffset,
          .sh_size = static_cast<uint32_t>(str.size()),
          .sh_addralign = 1});
  header({.sh_name = nameSymtab,
          .sh_type = kShtSymtab,
          .sh_offset = symOffset,
          .sh_size = symSize,
          .sh_link = 2,
          .sh_info = static_cast<uint32_t>(firstGlobal),
          .sh_addralign = 4,
          .sh_entsize = sizeof(Elf32Sym)});
  if (extended)
    header({.sh_name = nameShndx,
            .sh_type = kShtSymtabShndx,
            .sh_offset = shndxOffset,
            .sh_size = static_cast<uint32_t>(4 * shndxTable.size()),
            .sh_link = 3,
            .sh_addralign = 4,
            .sh_entsize = 4});
  for (size_t i = 0; i < groups.size(); ++i)
    header({.sh_name = nameGroup,
            .sh_type = kShtGroup,
            .sh_offset = groupOffsets[i],
            .sh_size = groupSizes[i],
            .sh_link = 3,
            // A group named as a section is signed by the section's symbol.
            .sh_info = (groups[i]->aliasOf != nullptr ? groups[i]->aliasOf : groups[i])->tableIndex,
            .sh_addralign = 4,
            .sh_entsize = 4});
  for (size_t i = 0; i < order.size(); ++i) {
    Section& s = *order[i];
    Elf32Shdr h{.sh_name = s.nameOffset,
                .sh_offset = offsets[i],
                .sh_size = s.size,
                .sh_link = s.linkedTo != nullptr && Included(as, *s.linkedTo) ? s.linkedTo->headerIndex : 0,
                .sh_info = s.info,
                .sh_addralign = s.alignment,
                .sh_entsize = s.entrySize};
    TypeAndFlags(s, &h.sh_type, &h.sh_flags);
    if (!s.HasContents()) h.sh_offset = shoff;
    header(h);
    if (!s.relocations.empty()) {
      header({.sh_name = s.relaNameOffset,
              .sh_type = kShtRela,
              .sh_flags = (s.group != nullptr ? uint32_t{kShfGroup} : 0) |
                          (shape.relocationTablesInfoLinked ? uint32_t{kShfInfoLink} : 0),
              .sh_offset = relaOffsets[i],
              .sh_size = static_cast<uint32_t>(s.relocations.size() * sizeof(Elf32Rela)),
              .sh_link = 3,
              .sh_info = s.headerIndex,
              .sh_addralign = 4,
              .sh_entsize = sizeof(Elf32Rela)});
    }
  }

  // The header, now that every offset is known.
  std::vector<uint8_t> body = std::move(w.out);
  Writer h(as.bigEndian);
  Elf32Ehdr eh{.e_type = kEtRel,
               .e_machine = kEmPowerPC,
               .e_version = kEvCurrent,
               .e_shoff = shoff,
               // The embedded ABI's flag, but in an object of GNU mode
               // (as the panel sets it), which GNU as writes without.
               .e_flags = shape.plainHeaderFlags ? 0u : uint32_t{kEfPpcEmb},
               .e_ehsize = sizeof(Elf32Ehdr),
               .e_shentsize = sizeof(Elf32Shdr),
               .e_shnum = counts.e_shnum,
               .e_shstrndx = counts.e_shstrndx};
  std::memcpy(eh.e_ident, vx::target::kElfMagic, sizeof vx::target::kElfMagic);
  eh.e_ident[4] = vx::target::kElfClass32;
  eh.e_ident[5] = as.bigEndian ? vx::target::kElfData2Msb : vx::target::kElfData2Lsb;
  eh.e_ident[6] = kEvCurrent;
  // Readers take the GNU unique binding, the indirect function type and the
  // flags that keep a section from a link's garbage collection or bind it
  // to a memory only from an object that says it uses GNU's extensions.
  constexpr uint32_t kShfGnuRetainOrMbind = 0x200000 | 0x01000000;
  constexpr uint8_t kSttGnuIfunc = 10;
  if (std::any_of(table.begin(), table.end(),
                  [](const Symbol* s) {
                    return ((s->flags & kGnuUnique) && (s->flags & kDefined)) || s->type == kSttGnuIfunc;
                  }) ||
      std::any_of(order.begin(), order.end(),
                  [](const Section* s) {
                    return s->kind == kUserSection && (s->userFlags & kShfGnuRetainOrMbind);
                  }))
    eh.e_ident[7] = vx::target::kElfOsabiGnu;
  h.Record(eh);
  std::memcpy(body.data(), h.out.data(), sizeof(Elf32Ehdr));

  for (const Section* s : order) {
    switch (s->kind) {
      case kText: as.totals.code += static_cast<int32_t>(s->size); break;
      case kBss: case kSbss: as.totals.uninitialized += static_cast<int32_t>(s->size); break;
      case kData: case kRodata: case kSdata: case kSdata2:
        as.totals.initialized += static_cast<int32_t>(s->size);
        break;
      default: break;
    }
  }
  return body;
}

}  // namespace vx::assembler
