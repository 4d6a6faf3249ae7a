// Objects are read in place: headers, symbols and relocations are converted
// to host order inside the loaded image, once, and the records point into
// it. Because the image is trusted for nothing, every offset, size, count,
// index and name offset is checked against the bytes it points into before
// anything is read through it; a damaged input ends the link with a message
// naming it instead of a read outside its data.
//
// An object file read ahead is checked and converted on the helper that
// read it (PrepareImage), each step only while nothing is wrong, and its
// definitions counted; the link's thread, still one file after another,
// takes what was done, does the rest and says what is wrong in its turn.
#include "inputs.h"

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstring>
#include <exception>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "byte_order.h"
#include "eabi_sections.h"
#include "files.h"
#include "generated_symbols.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "object_tables.h"
#include "relocation.h"
#include "section_assignment.h"
#include "symbols.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"
#include "vx/target/byte_order.h"

namespace vx::linker {

namespace {

namespace svc = vx::obrinppc;

constexpr uint32_t kEhdrSize = sizeof(Elf32Ehdr);
constexpr uint32_t kShdrSize = sizeof(Elf32Shdr);
constexpr uint32_t kSymSize = sizeof(Elf32Sym);
constexpr uint32_t kRelaSize = sizeof(Elf32Rela);

uint32_t HandleBytes(Handle h) {
  if (h == nullptr || *h == nullptr) return 0;
  int32_t n = svc::GetHandleSize(h);
  return n > 0 ? static_cast<uint32_t>(n) : 0;
}

bool Within(uint64_t offset, uint64_t length, uint64_t size) {
  return offset <= size && length <= size - offset;
}

Elf32Ehdr& HeaderOf(uint8_t* image) { return *reinterpret_cast<Elf32Ehdr*>(image); }
const Elf32Ehdr& HeaderOf(const uint8_t* image) { return *reinterpret_cast<const Elf32Ehdr*>(image); }

// The ELF header of an image in host order; false when the image is too
// short to hold one or does not start with the ELF magic.
bool PrepareHeader(const Linker& lk, uint8_t* image, uint32_t size) {
  if (size < kEhdrSize || !IsElfMagic(image)) return false;
  if (lk.SwapNeeded()) SwapElfHeader(&HeaderOf(image));
  return true;
}

bool IsArchiveIndexOrNames(const ArHeader& h, bool longNames) {
  if (longNames) return h.name[0] == '/' && h.name[1] == '/' && (h.name[2] == ' ' || h.name[2] == '\0');
  return h.name[0] == '/' && (h.name[1] == ' ' || h.name[1] == '\0');
}

void AppendInput(Linker& lk, InputFile*& last, InputFile& f) {
  if (last == nullptr)
    lk.run.inputFiles = &f;
  else
    last->next = &f;
  last = &f;
}

// The name messages give an archive member: "archive(member)".
std::string MemberDisplay(const InputFile& f, const char* member) {
  std::string s = f.name != nullptr ? f.name : "";
  if (member != nullptr) s += std::string("(") + member + ")";
  return s;
}

// "'NAME' is not a WHAT object file." for a plain file, or for a member
// "'MEMBER' of archive 'NAME' ...", with `cause` below when one is given.
void WarnNotObjectOf(Linker& lk, const char* what, const char* fileName, const char* memberName,
                     const std::string& cause = {}) {
  if (memberName[0] != '\0')
    ReportWarning(lk, kMsgWrongMachine, {memberName, " of archive '", fileName, "'", what}, cause);
  else
    ReportWarning(lk, kMsgWrongMachine, {fileName, "", "", "", what}, cause);
}

// An ELF image of this link's target that is no relocatable object (an
// executable or a shared object) is left out, and said to be.
void WarnNotRelocatable(Linker& lk, const Elf32Ehdr& h, const char* fileName, const char* memberName) {
  const std::string kind = h.e_type == kEtExec  ? "it is an executable"
                           : h.e_type == kEtDyn ? "it is a shared object"
                                                : "its type is " + std::to_string(h.e_type);
  WarnNotObjectOf(lk, "relocatable", fileName, memberName,
                  kind + "; only relocatable objects are linked");
}

// The count of sections of an image whose section table CheckObjectImage
// took (now in host order): e_shnum, or for a count of 0 the escape's
// count in entry 0.
uint64_t SectionCountOf(const uint8_t* image, uint32_t size) {
  constexpr bool kHostBig = std::endian::native == std::endian::big;
  return vx::target::SectionHeaderCount(HeaderOf(image), image, size, kHostBig);
}

// The index of the section-name table of such an image: e_shstrndx, or
// for kShnXindex the index entry 0 keeps in its sh_link.
uint32_t NamesIndexOf(const uint8_t* image) {
  const Elf32Ehdr& h = HeaderOf(image);
  if (h.e_shstrndx != kShnXindex) return h.e_shstrndx;
  return reinterpret_cast<const Elf32Shdr*>(image + h.e_shoff)[0].sh_link;
}

// Why an object of this link's target that is not damaged still holds
// nothing to link: no sections or no symbols.
std::string NothingToLinkCause(const uint8_t* image, uint32_t size) {
  if (SectionCountOf(image, size) == 0) return "it has no sections";
  return "it has no symbol table";
}

// The archive's own tables: the symbol index of either width, the BSD index
// and the long-name table. The BSD index ("__.SYMDEF", "__.SYMDEF SORTED")
// has its name in the header, or, as llvm-ar writes it ("#1/12"), at the
// front of its bytes, which the reader took off as the member's name.
bool IsArchiveTable(const DataChainNode& member) {
  const ArHeader& h = *member.memberHeader;
  auto starts = [&](std::string_view text) {
    return std::string_view(h.name, sizeof h.name).starts_with(text);
  };
  return IsArchiveIndexOrNames(h, false) || IsArchiveIndexOrNames(h, true) || starts("/SYM64/ ") ||
         starts("__.SYMDEF") ||
         (member.inlineName != nullptr && std::string_view(member.inlineName).starts_with("__.SYMDEF"));
}

struct ObjectSource {
  uint8_t* image;
  uint32_t size;
  ArHeader* member;
  const char* memberName;
  uint8_t prepared = 0;  // the read-ahead's steps done (ImagePreparation)
  const ImagePreparation* preparation = nullptr;  // and the tables it made
};

// What the read-ahead did to an image (ImagePreparation::steps), each step
// only when those before it were done and found nothing wrong; the link's
// thread does the rest, and says what is wrong, in its turn.
enum : uint8_t {
  kPreparedHeader = 0x01,       // the ELF header is in host order
  kPreparedImage = 0x02,        // CheckObjectImage ran: its verdict is kept
  kPreparedSections = 0x04,     // SectionsProblem found none: definitions counted
  kPreparedTables = 0x08,       // symbols and relocations are in host order
  kPreparedSymbols = 0x10,      // CheckSymbols would find nothing wrong
  kPreparedRelocations = 0x20,  // nor CheckRelocations
};

// What is wrong with anything the reader follows from the section headers
// (already in host order): offsets and sizes against the image, name offsets
// against the section-name table, the symbol and relocation tables' shapes
// and the indices they hold. Nothing when all is well; an empty text when
// there is no more to say than that the object is damaged.
std::optional<std::string> SectionsProblem(const Linker& lk, const uint8_t* image, uint32_t size) {
  const Elf32Ehdr& h = HeaderOf(image);
  const std::optional<std::string> bad = std::string();
  const uint64_t count = SectionCountOf(image, size);
  const uint32_t namesIndex = NamesIndexOf(image);
  if (count == 0 || namesIndex == 0 || namesIndex >= count) return bad;
  auto* sh = reinterpret_cast<const Elf32Shdr*>(image + h.e_shoff);
  for (uint32_t i = 1; i < count; ++i) {
    const Elf32Shdr& s = sh[i];
    if (!vx::target::SectionInsideImage(s, size)) return bad;
  }
  const Elf32Shdr& names = sh[namesIndex];
  if (names.sh_type == kShtNobits || names.sh_size == 0 || image[names.sh_offset + names.sh_size - 1] != '\0')
    return bad;
  // What is converted in place (the headers, symbol and relocation tables
  // and the compiler data in ".comment") must not overlap: converting one
  // would change another after it was checked.
  struct Span {
    uint64_t begin, end;
  };
  std::vector<Span> converted{{0, kEhdrSize}, {h.e_shoff, h.e_shoff + count * kShdrSize}};
  for (uint32_t i = 1; i < count; ++i) {
    const Elf32Shdr& s = sh[i];
    if (s.sh_name >= names.sh_size) return bad;
    bool comment =
        std::strcmp(reinterpret_cast<const char*>(image + names.sh_offset + s.sh_name), ".comment") == 0;
    if ((s.sh_type == kShtSymtab || s.sh_type == kShtRela || comment) && s.sh_type != kShtNobits &&
        s.sh_size != 0)
      converted.push_back({s.sh_offset, uint64_t{s.sh_offset} + s.sh_size});
    switch (s.sh_type) {
      case kShtSymtab:
        if (s.sh_size % kSymSize != 0 || s.sh_offset % 4 != 0) return bad;
        break;
      case kShtStrtab:
        if (s.sh_size != 0 && image[s.sh_offset + s.sh_size - 1] != '\0') return bad;
        break;
      case kShtRela:
        if (s.sh_size % kRelaSize != 0 || s.sh_offset % 4 != 0 || s.sh_info >= count) return bad;
        break;
      case kShtTraceback:
        if (s.sh_link >= count) return bad;
        break;
      case kShtSymtabShndx:
        // A word for each symbol of the table it serves.
        if (s.sh_size % 4 != 0 || s.sh_link >= count || sh[s.sh_link].sh_type != kShtSymtab ||
            uint64_t{s.sh_size} / 4 != sh[s.sh_link].sh_size / kSymSize)
          return bad;
        break;
      default:
        break;
    }
  }
  std::sort(converted.begin(), converted.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
  for (size_t i = 1; i < converted.size(); ++i)
    if (converted[i].begin < converted[i - 1].end) return bad;
  if (std::string why =
          ObjectTablesProblem(image, size, static_cast<uint32_t>(count), namesIndex, !lk.settings.littleEndian);
      !why.empty())
    return why;
  return std::nullopt;
}

void CheckSections(Linker& lk, const ObjectSource& src, const char* name) {
  if (std::optional<std::string> why = SectionsProblem(lk, src.image, src.size)) ReportCorruptInput(lk, name, *why);
}

// The tables the reader takes of an image whose sections are sound, by
// their section numbers (0: none): the symbol table, the string table and
// the symbols' section indexes, the last of each kind; the section names
// count only when they are named ".strtab".
struct ImageTables {
  uint32_t symbols = 0, strings = 0, extended = 0;
};
ImageTables TablesOf(const uint8_t* image, uint32_t count, uint32_t namesIndex) {
  auto* sh = reinterpret_cast<const Elf32Shdr*>(image + HeaderOf(image).e_shoff);
  const char* nameTable = reinterpret_cast<const char*>(image + sh[namesIndex].sh_offset);
  const bool namesAsStrings = std::strcmp(nameTable + sh[namesIndex].sh_name, ".strtab") == 0;
  ImageTables t;
  for (uint32_t i = 1; i < count; ++i) {
    if (i == namesIndex && !namesAsStrings) continue;
    if (sh[i].sh_type == kShtSymtab) t.symbols = i;
    if (sh[i].sh_type == kShtStrtab) t.strings = i;
    if (sh[i].sh_type == kShtSymtabShndx) t.extended = i;
  }
  return t;
}

// The symbol and relocation tables of an object, in host order, with its
// section headers, as the checks of both read them.
struct TablesView {
  const uint8_t* image;
  const Elf32Shdr* sections;  // sectionCount headers
  uint32_t sectionCount;
  const Elf32Sym* symbols;
  uint32_t symbolCount;
  const char* strings;  // null for none
  uint32_t stringsSize;
};

TablesView ViewOf(const ObjectFileEntry& o) {
  return {o.image,
          reinterpret_cast<const Elf32Shdr*>(o.image + HeaderOf(o.image).e_shoff),
          o.sectionCount,
          reinterpret_cast<const Elf32Sym*>(o.symbolTable->contents),
          o.symbolTable->header->sh_size / kSymSize,
          o.stringTable != nullptr ? reinterpret_cast<const char*>(o.stringTable->contents) : nullptr,
          o.stringTable != nullptr ? o.stringTable->header->sh_size : 0};
}

// Symbols against the string table and the section count, each lying in
// the section `homeOf` gives it: `bad` for the first damaged one (the scan
// ends there) with its index and, when it runs past its section, that
// section's (0 otherwise), `unknown` for each whose binding the linker does
// not know.
template <class HomeOf, class Bad, class Unknown>
void ScanSymbols(const TablesView& v, HomeOf homeOf, Bad bad, Unknown unknown) {
  for (uint32_t i = 1; i < v.symbolCount; ++i) {
    const Elf32Sym& s = v.symbols[i];
    if ((s.st_name != 0 && s.st_name >= v.stringsSize) ||
        (s.st_shndx >= v.sectionCount && s.st_shndx < kShnLoReserve) ||
        (s.st_shndx == kShnXindex && homeOf(s) >= v.sectionCount))
      return bad(i, 0u);
    // A binding the linker does not know is named, never taken for a local
    // one: a definition that should stand once would stand once a file.
    if (!IsKnownBinding(SymBind(s))) unknown(v.stringsSize != 0 ? v.strings + s.st_name : "");
    // A symbol's range is what dead-stripping keeps and the writer copies,
    // so it must lie inside its section, whose bytes lie inside the file.
    // Only a zero-fill section of size 0 may take its size from a symbol.
    const uint32_t home = homeOf(s);
    if (home == kShnUndef || home >= v.sectionCount) continue;
    const Elf32Shdr& sh = v.sections[home];
    if (sh.sh_type == kShtNobits && sh.sh_size == 0) continue;
    if (uint64_t{s.st_value} + s.st_size > sh.sh_size) return bad(i, home);
  }
}

void CheckSymbols(Linker& lk, const ObjectFileEntry& o, const char* name) {
  ScanSymbols(
      ViewOf(o), [&](const Elf32Sym& s) { return SectionIndexOf(lk, o, s); },
      [&](uint32_t symbol, uint32_t home) {
        if (home == 0) ReportCorruptInput(lk, name);
        const Elf32Sym& s = reinterpret_cast<const Elf32Sym*>(o.symbolTable->contents)[symbol];
        const char* section = o.sections[home].name != nullptr ? o.sections[home].name : "";
        const char* strings = o.stringTable != nullptr
                                  ? reinterpret_cast<const char*>(o.stringTable->contents)
                                  : nullptr;
        const char* own = strings != nullptr && s.st_name != 0 ? strings + s.st_name : "";
        ReportCorruptInput(lk, name,
                           "its symbol " + std::to_string(symbol) + " '" + own +
                               "' runs past the end of its section, section " +
                               std::to_string(home) + " '" + section + "'");
      },
      [&](const char* symbol) { ReportCountedError(lk, kMsgUnexpectedSymbolType, {symbol, name}); });
}

// Relocations name symbols by index; one past the table would be read by
// relocation and dead-stripping. The field a relocation patches must lie
// inside the section it relocates (RelocationFieldReach). `bad` for the
// first one that does not (the scan ends there).
template <class Bad>
void ScanRelocations(const TablesView& v, Bad bad) {
  for (uint32_t i = 1; i < v.sectionCount; ++i) {
    const Elf32Shdr& s = v.sections[i];
    if (s.sh_type != kShtRela) continue;
    auto* r = reinterpret_cast<const Elf32Rela*>(v.image + s.sh_offset);
    const uint32_t target = s.sh_info;
    const uint32_t bytes = target != 0 && target < v.sectionCount ? v.sections[target].sh_size : 0;
    for (uint32_t k = 0; k < s.sh_size / kRelaSize; ++k) {
      if ((r[k].r_info >> 8) >= v.symbolCount) return bad();
      const uint32_t width = RelocationFieldReach(r[k].r_info & 0xFF, r[k].r_offset);
      if (uint64_t{r[k].r_offset} + width > bytes) return bad();
    }
  }
}

// The section indexes of ".symtab_shndx" (a word for each symbol, which
// CheckSections made sure of), in host order, for the symbols whose
// st_shndx says kShnXindex. An index that st_shndx can hold is put there,
// so that the rest of the link reads the symbol as any other.
void ReadExtendedIndexes(Linker& lk, ObjectFileEntry& o, const InputSection& table) {
  const uint32_t count = table.header->sh_size / 4;
  auto* indexes = NewRecords<uint32_t>(lk, count);
  auto* syms = reinterpret_cast<Elf32Sym*>(o.symbolTable->contents);
  for (uint32_t i = 0; i < count; ++i) {
    indexes[i] = vx::target::Read32(table.contents + 4u * i, !lk.settings.littleEndian);
    if (i != 0 && syms[i].st_shndx == kShnXindex && !vx::target::NeedsExtendedIndex(indexes[i]))
      syms[i].st_shndx = static_cast<uint16_t>(indexes[i]);
  }
  o.extendedIndexes = indexes;
}

// A local section symbol at the start of a section that its file gave none,
// entered and filed like one read from an object without compiler data.
LinkSymbol* MakeSectionSymbol(Linker& lk, InputSection& s, uint32_t size) {
  auto* sym = NewRecords<Elf32Sym>(lk);
  sym->st_size = size;
  sym->st_info = kSttSection;
  SetSectionIndex(lk, *sym, static_cast<uint32_t>(s.sectionIndex));
  LinkSymbol* ls = InsertSymbol(lk, s.name, s.objectIndex, sym);
  std::memset(ls->compilerData, 0xFF, 4);
  ls->compilerData[5] = 1;
  LeadBack(lk, *ls);
  FileSymbolInSection(s, *ls);
  return ls;
}

void ReadBinaryFile(Linker& lk, InputFile& f) {
  int32_t index = lk.run.objectCount;
  ObjectFileEntry& o = lk.run.objects[index];
  Handle bytes = f.data != nullptr ? f.data->bytes : nullptr;
  uint32_t size = HandleBytes(bytes);
  o.inputFile = &f;
  o.shownName = f.displayName;
  o.size = size;
  o.image = bytes != nullptr ? reinterpret_cast<uint8_t*>(*bytes) : nullptr;
  // Entry 0 unused, 1 the file's bytes, 2 the (empty) common list, 3
  // room for a second section of commons.
  o.sectionCount = 2;
  o.sections = NewRecords<InputSection>(lk, 4);
  InputSection& s = o.sections[1];
  s.name = ".BINARY";
  s.header = NewRecords<Elf32Shdr>(lk);
  s.header->sh_type = kShtProgbits;
  s.header->sh_flags = kShfAlloc;
  s.header->sh_size = size;
  s.header->sh_addralign = 4;
  s.contents = o.image;
  s.objectIndex = index;
  s.sectionIndex = 1;
  LinkSymbol* ls = MakeSectionSymbol(lk, s, size);
  auto* block = NewRecords<SymbolBlock>(lk);
  block->firstSymbol = ls;
  block->size = size;
  block->live = 1;
  block->keepTogether = 1;
  s.blocks = block;
  ls->block = block;
  s.live = 1;
  o.live = 1;
  f.kindFlags |= kInputLive;
  AssignInputSection(lk, index, s);
  ++lk.run.objectCount;
}

// Dead-stripping keeps constructor and destructor entries through the
// symbols of their sections, and the loaded contents of an object without
// compiler data once the object is reached; an object need not give such a
// section a symbol of its own (a stripped object has none, clang names only
// the sections its relocations use): one is made here, so the entries and
// contents of a live object are kept however the object names them. Zero
// fill too: a section's block is headed by its section symbol, and without
// one its first variable would head it and take the whole section's size
// in the output's symbol table (clang's .bss).
void GiveSectionSymbols(Linker& lk, int32_t index) {
  ObjectFileEntry& o = lk.run.objects[index];
  for (uint32_t k = 1; k < o.sectionCount; ++k) {
    InputSection& sec = o.sections[k];
    if (sec.header == nullptr || sec.header->sh_size == 0 || sec.name == nullptr) continue;
    const bool table = std::strcmp(sec.name, ".ctors") == 0 || std::strcmp(sec.name, ".dtors") == 0 ||
                       std::strcmp(sec.name, "sinit") == 0;
    const bool whole = o.hasCompilerData == 0 && sec.outputSection != nullptr &&
                       sec.outputSection->kind == kOutLoadable;
    if (!table && !whole) continue;
    bool named = false;
    for (LinkSymbol* y = sec.firstSymbol; y != nullptr && !named; y = y->nextByAddress)
      named = SymType(*y->elfSymbol) == kSttSection;
    if (named) continue;
    MakeSectionSymbol(lk, sec, 0);
  }
}

void ReadOneObject(Linker& lk, InputFile& f, const ObjectSource& src, bool libraryMode) {
  if (lk.run.objectCount >= lk.run.objectCapacity) InternalError(lk, "ELF_Input", __LINE__);
  int32_t index = lk.run.objectCount;
  ObjectFileEntry& o = lk.run.objects[index];
  // A member is named with its archive; a file by the name it has.
  const char* name = src.member != nullptr ? ArenaString(lk, MemberDisplay(f, src.memberName).c_str()) : f.name;
  o.image = src.image;
  o.archiveMember = src.member;
  o.memberName = src.memberName;
  o.inputFile = &f;
  o.shownName = src.member != nullptr ? src.memberName : f.displayName;
  o.size = src.size;
  bool matched = (f.directiveFlags & (kInputExcluded | kInputIncludeDwarf)) != 0;

  if ((src.prepared & kPreparedSections) == 0) CheckSections(lk, src, name);
  const Elf32Ehdr& h = HeaderOf(src.image);
  auto* sh = reinterpret_cast<Elf32Shdr*>(src.image + h.e_shoff);
  const uint32_t namesIndex = NamesIndexOf(src.image);
  o.sectionCount = static_cast<uint32_t>(SectionCountOf(src.image, src.size));
  // The common list is entry sectionCount; its commons are placed in up to
  // two sections made after it (small and other ones).
  const ImagePreparation* made = src.preparation;
  if (made != nullptr && made->tables != nullptr)
    o.sections = reinterpret_cast<InputSection*>(made->tables);
  else
    o.sections = NewRecords<InputSection>(lk, uint64_t{o.sectionCount} + 2);
  auto fill = [&](uint32_t i) {
    InputSection& s = o.sections[i];
    s.header = &sh[i];
    s.contents = sh[i].sh_type == kShtNobits ? nullptr : src.image + sh[i].sh_offset;
    s.objectIndex = index;
    s.sectionIndex = static_cast<int32_t>(i);
  };
  fill(namesIndex);
  InputSection& names = o.sections[namesIndex];
  const char* nameTable = reinterpret_cast<const char*>(names.contents);
  names.name = nameTable + sh[namesIndex].sh_name;
  o.sectionNames = &names;
  bool assign = !libraryMode && !matched;
  for (uint32_t i = 1; i < o.sectionCount; ++i) {
    if (i == namesIndex && std::strcmp(names.name, ".strtab") != 0) continue;
    fill(i);
    InputSection& s = o.sections[i];
    s.name = nameTable + sh[i].sh_name;
    if (assign) AssignInputSection(lk, index, s);
  }
  const ImageTables tables = TablesOf(src.image, o.sectionCount, namesIndex);
  if (tables.symbols == 0) ReportCorruptInput(lk, name);
  o.symbolTable = &o.sections[tables.symbols];
  if (tables.strings != 0) o.stringTable = &o.sections[tables.strings];

  if (assign) {
    ReadCommentSection(lk, index);
    const bool swap = lk.SwapNeeded() && (src.prepared & kPreparedTables) == 0;
    if (swap) SwapRelocations(lk, index);
    uint32_t count = o.symbolTable->header->sh_size / kSymSize;
    auto* syms = reinterpret_cast<Elf32Sym*>(o.symbolTable->contents);
    if (swap)
      for (uint32_t i = 1; i < count; ++i) SwapSymbol(&syms[i]);
    if (tables.extended != 0 && sh[tables.extended].sh_link == tables.symbols)
      ReadExtendedIndexes(lk, o, o.sections[tables.extended]);
    if ((src.prepared & kPreparedSymbols) == 0) CheckSymbols(lk, o, name);
    if ((src.prepared & kPreparedRelocations) == 0) ScanRelocations(ViewOf(o), [&] { ReportCorruptInput(lk, name); });
    if (o.compilerDataTable != nullptr && uint64_t{count} * 8 > o.compilerDataSize)
      ReportCorruptInput(lk, name);
    // Each entry leads to what it stands for from here on: the record it is
    // entered as, or the records of its name (BindUndefinedEntries).
    o.entries = syms;
    o.entryCount = count;
    // The helper that read the object made its entries and records, unless
    // it found something wrong, which the checks above have said by now.
    // The helper counted the sections as o.sectionCount does; its tables
    // lie one after another.
    EntrySymbol* entries = nullptr;
    LinkSymbol* definitions = nullptr;
    if (made != nullptr && made->tables != nullptr && made->entries == count &&
        (src.prepared & kPreparedSymbols) != 0) {
      entries = reinterpret_cast<EntrySymbol*>(o.sections + o.sectionCount + 2);
      definitions = reinterpret_cast<LinkSymbol*>(entries + count);
    }
    o.symbols = entries != nullptr ? entries : NewRecords<EntrySymbol>(lk, count);
    const uint32_t definitionCount = definitions != nullptr ? made->records : 0;
    uint32_t nextDefinition = 0;
    o.firstEntry = lk.run.symbols.entryCount + 1;
    lk.run.symbols.entryCount += count;
    // Each name is measured and hashed a few entries ahead of entering it,
    // and its slot in the table's index asked for then: in a link of many
    // objects nearly every slot is a read from memory, which the entries
    // between overlap.
    constexpr uint32_t kAhead = 8;
    PreparedName ahead[kAhead] = {};
    uint32_t prepared = 1;  // the entries before it are prepared
    for (uint32_t i = 1; i < count; ++i) {
      Elf32Sym& s = syms[i];
      if (s.st_shndx != kShnUndef) {
        if (o.compilerDataTable != nullptr) {
          if (lk.SwapNeeded()) SwapLongInPlace(lk, o.compilerDataTable + 8u * i);
        } else {
          s.st_other = 0;
        }
      }
      // An entry that comes with the bit the link marks live entries with
      // starts live (see LiveMarks).
      if ((s.st_other & kSymLive) != 0) lk.run.symbols.arrivedLive.push_back(o.firstEntry + i);
      if (s.st_shndx == kShnUndef) continue;
      for (; prepared < count && prepared < i + kAhead; ++prepared) {
        PreparedName& p = ahead[prepared % kAhead];
        p.index = 0;
        if (syms[prepared].st_shndx == kShnUndef) continue;
        p.name = InputSymbolName(lk, index, syms[prepared]);
        p.length = static_cast<uint32_t>(std::strlen(p.name));
        p.hash = SymbolNameHash(p.name, p.length);
        p.index = prepared;
        PrefetchSymbolName(lk, p.hash);
      }
      const PreparedName& p = ahead[i % kAhead];
      LinkSymbol* record = nullptr;
      if (nextDefinition < definitionCount && definitions[nextDefinition].elfSymbol == &s)
        record = &definitions[nextDefinition++];
      EnterObjectSymbol(lk, index, i, p.index == i ? &p : nullptr, record);
    }
    GiveSectionSymbols(lk, index);
  }
  ++lk.run.objectCount;
}

// The definitions an object about to be read will enter, counted in its
// symbol table as the file has it (the section headers are in host order
// already): all of them, each a record, and those with names of their own,
// each a name (a section symbol's name is its section's, which every
// object shares); none for anything the reading will find wrong.
struct Definitions {
  uint64_t records = 0;
  uint64_t names = 0;
};
Definitions DefinitionsIn(const Linker& lk, const uint8_t* image, uint32_t size) {
  const uint64_t count = SectionCountOf(image, size);
  const Elf32Ehdr& h = HeaderOf(const_cast<uint8_t*>(image));
  if (count == 0 || !Within(h.e_shoff, count * kShdrSize, size)) return {};
  const auto* sh = reinterpret_cast<const Elf32Shdr*>(image + h.e_shoff);
  const Elf32Shdr* table = nullptr;
  for (uint64_t i = 1; i < count; ++i)
    if (sh[i].sh_type == kShtSymtab) table = &sh[i];
  if (table == nullptr || !Within(table->sh_offset, table->sh_size, size)) return {};
  const bool big = !lk.settings.littleEndian;
  Definitions d;
  for (uint64_t at = table->sh_offset + kSymSize; at + kSymSize <= uint64_t{table->sh_offset} + table->sh_size;
       at += kSymSize) {
    const uint8_t* e = image + at;
    if (vx::target::Read16(e + offsetof(Elf32Sym, st_shndx), big) == kShnUndef) continue;
    ++d.records;
    d.names += (e[offsetof(Elf32Sym, st_info)] & 0x0F) != kSttSection;
  }
  return d;
}

// Sizes the symbol table's index of names for the definitions of every
// object about to be read, so that it is made once rather than grown
// (and every name moved) a dozen times while they are entered.
void ReserveForDefinitions(Linker& lk, bool libraryMode) {
  if (libraryMode) return;
  Definitions definitions;
  auto add = [&](const InputFile& f, Handle h) {
    if ((f.directiveFlags & (kInputExcluded | kInputIncludeDwarf)) != 0) return;
    if ((f.prepared.steps & kPreparedSections) != 0) {
      definitions.records += f.prepared.records;
      definitions.names += f.prepared.names;
    } else if (const uint32_t size = HandleBytes(h); size != 0) {
      const Definitions d = DefinitionsIn(lk, reinterpret_cast<const uint8_t*>(*h), size);
      definitions.records += d.records;
      definitions.names += d.names;
    }
  };
  for (const InputFile* f = lk.run.inputFiles; f != nullptr; f = f->next) {
    if ((f->kindFlags & kInputSkip) != 0 || f->data == nullptr ||
        (f->kindFlags & kInputRawData) != 0 || f->readWhileLoading)
      continue;
    if ((f->kindFlags & kInputArchive) == 0) {
      add(*f, f->data->bytes);
      continue;
    }
    for (const DataChainNode* node = f->data; node != nullptr; node = node->next)
      if (node->kind == kChainElfMember) add(*f, node->bytes);
  }
  ReserveSymbolNames(lk, static_cast<std::size_t>(definitions.names),
                     static_cast<std::size_t>(definitions.records));
}

// Whether a command file names files the link treats apart (EXCLUDEFILES,
// INCLUDEDWARF): their symbols are read in the files' order later on.
bool HasFileDirectives(const Linker& lk) {
  const LcfRoot* root = lk.run.eabi.lcf;
  return root != nullptr && (root->excludeFiles != nullptr || root->includeDwarf != nullptr);
}

// The tables the link's thread fills as it enters an object's symbols,
// made on the helper that read the object, which is the first to touch
// their memory: its sections and entries, zero as NewRecords makes them,
// and a record for each definition with its ELF entry. None when memory
// runs out: the link's thread makes them then.
void MakeObjectTables(SharedArena& arena, Elf32Sym* syms, uint32_t symbolCount,
                      uint32_t sectionCount, ImagePreparation& p) {
  const uint32_t slots = sectionCount + 2;
  const uint64_t sectionBytes = sizeof(InputSection) * uint64_t{slots};
  const uint64_t entryBytes = sizeof(EntrySymbol) * uint64_t{symbolCount};
  auto* at = static_cast<uint8_t*>(
      arena.Take(sectionBytes + entryBytes + sizeof(LinkSymbol) * uint64_t{p.records}));
  if (at == nullptr) return;
  std::memset(at, 0, sectionBytes + entryBytes);
  auto* records = reinterpret_cast<LinkSymbol*>(at + sectionBytes + entryBytes);
  uint32_t made = 0;
  for (uint32_t i = 1; i < symbolCount && made < p.records; ++i)
    if (syms[i].st_shndx != kShnUndef) (new (&records[made++]) LinkSymbol{})->elfSymbol = &syms[i];
  p.records = made;
  p.entries = symbolCount;
  p.tables = at;
}

// Runs on the helper that read a plain ELF file ahead: does to its image
// what the link's thread would do first, CheckObjectFromDisk's and
// ReadOneObject's work on the file alone, step by step while it finds
// nothing to say, and notes in `p` how far it got. It reports nothing and
// touches nothing of the link's but the general pool, through `arena`:
// what is left, and every message, comes on the link's thread in its
// turn. With `convert` (the objects' symbols will be entered) the symbols
// and relocations are put in host order and checked as well, and the
// object's tables made.
void PrepareImage(const Linker& lk, bool convert, uint8_t* image, uint32_t size,
                  ImagePreparation& p, SharedArena& arena) {
  if (!PrepareHeader(lk, image, size)) return;
  p.steps |= kPreparedHeader;
  if (!ObjectTargetFits(lk, HeaderOf(image)) || HeaderOf(image).e_type != kEtRel) return;
  const ObjectVerdict verdict = CheckObjectImage(lk, image, size);
  p.verdict = static_cast<uint8_t>(verdict);
  p.steps |= kPreparedImage;
  if (verdict != ObjectVerdict::kCompatible) return;
  // Memory that runs out here is left for the link's thread to find.
  try {
    if (SectionsProblem(lk, image, size)) return;
  } catch (const std::bad_alloc&) {
    return;
  }
  const Definitions d = DefinitionsIn(lk, image, size);
  p.records = static_cast<uint32_t>(d.records);
  p.names = static_cast<uint32_t>(d.names);
  p.steps |= kPreparedSections;
  const auto count = static_cast<uint32_t>(SectionCountOf(image, size));
  const ImageTables tables = TablesOf(image, count, NamesIndexOf(image));
  if (!convert || tables.symbols == 0) return;
  auto* sh = reinterpret_cast<Elf32Shdr*>(image + HeaderOf(image).e_shoff);
  auto* syms = reinterpret_cast<Elf32Sym*>(image + sh[tables.symbols].sh_offset);
  const uint32_t symbolCount = sh[tables.symbols].sh_size / kSymSize;
  if (lk.SwapNeeded()) {
    for (uint32_t i = 1; i < count; ++i) {
      if (sh[i].sh_type != kShtRela) continue;
      auto* r = reinterpret_cast<Elf32Rela*>(image + sh[i].sh_offset);
      for (uint32_t k = 0; k < sh[i].sh_size / kRelaSize; ++k) SwapRela(&r[k]);
    }
    for (uint32_t i = 1; i < symbolCount; ++i) SwapSymbol(&syms[i]);
  }
  p.steps |= kPreparedTables;
  const TablesView view{image,
                        sh,
                        count,
                        syms,
                        symbolCount,
                        tables.strings != 0 ? reinterpret_cast<const char*>(image + sh[tables.strings].sh_offset)
                                            : nullptr,
                        tables.strings != 0 ? sh[tables.strings].sh_size : 0};
  bool sound = true;
  ScanRelocations(view, [&] { sound = false; });
  if (sound) p.steps |= kPreparedRelocations;
  // The section indexes ".symtab_shndx" keeps are read on the link's
  // thread, into its pool, before the symbols are checked.
  if (tables.extended != 0) return;
  ScanSymbols(
      view, [](const Elf32Sym& s) { return s.st_shndx < kShnLoReserve ? uint32_t{s.st_shndx} : kNoInputSection; },
      [&](uint32_t, uint32_t) { sound = false; }, [&](const char*) { sound = false; });
  if (!sound) return;
  p.steps |= kPreparedSymbols;
  MakeObjectTables(arena, syms, symbolCount, count, p);
}

void MarkSkipped(Linker& lk, InputFile& f) {
  f.kindFlags = static_cast<uint8_t>((f.kindFlags & ~(kInputStoredObject | kInputArchive)) | kInputSkip);
  ReleaseInputData(lk, f);
}

}  // namespace

void ReleaseInputData(Linker& lk, InputFile& input) {
  DisposeDataChain(input.data);
  if (input.hostObjectHandle != nullptr)
    vx::zentrel3::VXFreeObjectData(lk.record.context, input.fileIndex, input.hostObjectHandle);
  input.hostObjectHandle = nullptr;
  input.data = nullptr;
}

void ReportCorruptInput(Linker& lk, const char* name, const std::string& cause) {
  ReportCountedError(lk, kMsgInvalidObjectCode);
  ReportCountedError(lk, kMsgNotElf, {name != nullptr ? name : ""}, cause);
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

ObjectVerdict CheckObjectImage(const Linker& lk, uint8_t* image, uint32_t size) {
  if (size < kEhdrSize) return ObjectVerdict::kCorrupt;
  Elf32Ehdr& h = HeaderOf(image);
  if (!ObjectTargetFits(lk, h)) return ObjectVerdict::kOtherTarget;
  // A count of 0 in the header may be the escape for a count of 0xFF00 or
  // more (or any count), kept in entry 0, still in the file's order here.
  const uint64_t count = vx::target::SectionHeaderCount(h, image, size, !lk.settings.littleEndian);
  if (count == 0) return ObjectVerdict::kNoSymbolTable;
  // The section header table must lie inside the image, aligned for its
  // words. The table must not overlap the ELF header either: converting it
  // in place would change the very counts that bound it.
  if (h.e_shentsize != kShdrSize || h.e_shoff % 4 != 0 || h.e_shoff < kEhdrSize ||
      !Within(h.e_shoff, count * kShdrSize, size))
    return ObjectVerdict::kCorrupt;
  auto* sh = reinterpret_cast<Elf32Shdr*>(image + h.e_shoff);
  bool symtab = false;
  for (uint64_t i = 1; i < count; ++i) {
    if (lk.SwapNeeded()) SwapSectionHeader(&sh[i]);
    if (sh[i].sh_type == kShtSymtab) symtab = true;
  }
  // Entry 0 is converted too, so that the whole table is in one order.
  if (lk.SwapNeeded()) SwapSectionHeader(&sh[0]);
  return symtab ? ObjectVerdict::kCompatible : ObjectVerdict::kNoSymbolTable;
}

bool ObjectTargetFits(const Linker& lk, const Elf32Ehdr& h) {
  const uint8_t wantData = lk.settings.littleEndian ? kElfData2Lsb : kElfData2Msb;
  return h.e_ident[5] == wantData && h.e_ident[4] == kElfClass32 &&
         (h.e_machine == kEmPowerPC || h.e_machine == kEmTakenAsPowerPC);
}

bool CheckObjectTarget(Linker& lk, const Elf32Ehdr& header, const char* fileName,
                       const char* memberName) {
  if (ObjectTargetFits(lk, header)) return true;
  const uint8_t data = header.e_ident[5];
  if (data != kElfData2Lsb && data != kElfData2Msb) {
    ReportWarning(lk, kMsgBadElfIdent, {"EI_DATA", fileName, memberName});
    return false;
  }
  if ((data == kElfData2Msb) != lk.SwapNeeded()) {
    ReportWarning(lk, kMsgEndianMismatch, {fileName, memberName});
    return false;
  }
  const uint8_t elfClass = header.e_ident[4];
  if (elfClass == kElfClass64) {
    ReportWarning(lk, kMsgClassMismatch, {fileName, memberName});
    return false;
  }
  if (elfClass != kElfClass32) {
    ReportWarning(lk, kMsgBadElfIdent, {"EI_CLASS", fileName, memberName});
    return false;
  }
  if (header.e_machine != kEmPowerPC && header.e_machine != kEmTakenAsPowerPC) {
    WarnNotObjectOf(lk, "PowerPC", fileName, memberName);
    return false;
  }
  return true;
}

bool IsCompatibleObject(Linker& lk, uint8_t* image, uint32_t size) {
  return CheckObjectImage(lk, image, size) == ObjectVerdict::kCompatible;
}

bool MatchFileDirectives(Linker& lk, InputFile& f) {
  LcfRoot* root = lk.run.eabi.lcf;
  if (root == nullptr) return false;
  const LinkSettings& s = lk.settings;
  if (s.partialLink && s.optimizePartialLink) {
    for (LcfFileEntry* e = root->excludeFiles; e != nullptr; e = e->next)
      if (FileNameMatches(e->fileName, f.displayName)) {
        f.directiveFlags |= kInputExcluded;
        e->matchedInput = &f;
        return true;
      }
  }
  if (!s.partialLink) {
    for (LcfFileEntry* e = root->includeDwarf; e != nullptr; e = e->next)
      if (FileNameMatches(e->fileName, f.displayName)) {
        f.directiveFlags |= kInputIncludeDwarf;
        e->matchedInput = &f;
        return true;
      }
  }
  return false;
}

namespace {

namespace z3 = vx::zentrel3;

// The name a stored object is shown by: the text after the last '.' of the
// last path component becomes "o" (main.c is shown as main.o). A dot that
// begins the component, or none at all, keeps the name.
char* ObjectName(Linker& lk, const char* name) {
  size_t n = std::strlen(name);
  size_t component = 0;
  for (size_t i = 0; i < n; ++i)
    if (name[i] == '/' || name[i] == '\\') component = i + 1;
  size_t dot = n;
  for (size_t i = n; i > component + 1; --i)
    if (name[i - 1] == '.') {
      dot = i - 1;
      break;
    }
  if (dot == n) return const_cast<char*>(name);
  std::string renamed(name, dot + 1);
  renamed += 'o';
  return ArenaString(lk, renamed.c_str());
}

// A project file the linker reads itself (an import stub stands for it):
// its chain, read once, makes it an ELF file or an archive.
DataChainNode* ReadInputFromDisk(Linker& lk, InputFile& input, VXErr* result,
                                 const FileInfo3& info, Handle* readAhead = nullptr) {
  VXErr read = kNoErr;
  std::string cause;
  DataChainNode* chain = ReadFileChain(lk, info.file, &read, readAhead, &cause);
  *result = read;
  if (read != kNoErr) {
    DisposeDataChain(chain);
    // A corrupted archive has been described already; a file the link
    // could not read (one that changed while it was read) is said to be
    // unreadable, not an invalid library.
    const bool unreadable = read == kEndOfFile || read == kIOErr;
    if (read != kAbortDescribed)
      ReportCountedError(lk, unreadable ? kMsgCantReadLibrary : kMsgNotLibrary, {info.file.name},
                         cause);
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  if (chain == nullptr) {
    // The link's own earlier output among the project files is left out.
    if (SameFileSpec(info.file, lk.settings.outputSpec)) {
      input.kindFlags = static_cast<uint8_t>((input.kindFlags & ~kInputStoredObject) | kInputSkip);
      return nullptr;
    }
    ReportCountedError(lk, kMsgNotLibrary, {info.file.name}, cause);
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  if (chain->kind == kChainElfFile) {
    input.directiveFlags |= kInputReadFromDisk;
  } else if (chain->kind == kChainArchiveMember) {
    input.kindFlags |= kInputArchive;
  } else {
    DisposeDataChain(chain);
    ReportCountedError(lk, kMsgNotLibrary, {info.file.name});
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  input.kindFlags &= static_cast<uint8_t>(~kInputStoredObject);
  input.data = chain;
  return chain;
}

}  // namespace

std::vector<FileInfo3> ProjectFileDetails(Linker& lk) {
  std::vector<FileInfo3> details(ProjectFileCount(lk));
  // A file the host cannot describe stays zeroed: no data, skipped.
  for (size_t n = 0; n < details.size(); ++n)
    z3::VXGetFileInfo(lk.record.context, static_cast<int32_t>(n), 1, &details[n]);
  return details;
}

void InitInputFile(Linker& lk, int32_t fileNumber, const FileInfo3& info, InputFile& input) {
  input.fileIndex = fileNumber;
  char name[256];
  svc::CountedToCString(info.file.name, name);
  input.name = ArenaString(lk, name);
  if (lk.linkerPanel.fullPathNames != 0) {
    char path[256];
    FullPathName(path, info.file);
    input.displayName = ArenaString(lk, path);
  } else {
    input.displayName = input.name;
  }
  uint8_t kind = info.hasObjectData != 0                             ? kInputStoredObject
                 : (info.linkAsData != 0 || info.takenDirectly != 0) ? kInputRawData
                                                                     : kInputSkip;
  input.kindFlags = static_cast<uint8_t>(
      (input.kindFlags & ~(kInputStoredObject | kInputRawData | kInputSkip)) | kind);
}

VXErr LoadInputData(Linker& lk, InputFile& input, const FileInfo3& info, InputPrefetch* prefetch) {
  VXPluginPrivateContext* ctx = lk.record.context;
  if ((input.kindFlags & kInputArchive) != 0) {
    VXErr result = kNoErr;
    ReadInputFromDisk(lk, input, &result, info);
    return result;
  }

  VXMemHandle hostData = nullptr;
  VXErr loaded = z3::VXLoadObjectData(ctx, input.fileIndex, &hostData);
  Handle stored = nullptr;
  if (loaded == kNoErr) {
    loaded = z3::VXGetNativeHandle(ctx, hostData, &stored);
    if (loaded != kNoErr) stored = nullptr;
  }
  // Kept on the input at once so that an abort from here on gives it back.
  input.hostObjectHandle = hostData;
  auto giveBack = [&] {
    if (input.hostObjectHandle != nullptr)
      z3::VXFreeObjectData(ctx, input.fileIndex, input.hostObjectHandle);
    input.hostObjectHandle = nullptr;
  };

  if ((input.kindFlags & kInputRawData) != 0) {
    giveBack();
    DataChainNode* node = NewChainNode(lk, kChainOtherFile);
    if (node == nullptr) return kMemFull;
    VXErr result = kNoErr;
    std::string cause;
    node->bytes = ReadWholeFile(lk, info.file, &result, 0, &cause);
    if (node->bytes == nullptr || result != kNoErr) {
      if (node->bytes != nullptr) svc::DisposeHandle(node->bytes);
      ReportCountedError(lk, kMsgCantReadExportFile, {info.file.name}, cause);
      // An empty file gives no data with result 0; the abort still needs a
      // code that says it happened.
      ReportError(lk, kMsgLinkFailed,
                  result != kNoErr ? int32_t{result} : int32_t{kAbortDescribed});
    }
    input.data = node;
    return kNoErr;
  }
  if ((input.kindFlags & kInputSkip) != 0) {
    giveBack();
    return kNoErr;
  }
  if (loaded != kNoErr) {
    giveBack();
    return loaded;
  }
  // An import stub stands for the file on disk.
  if (svc::GetHandleSize(stored) == 8) {
    giveBack();
    VXErr result = kNoErr;
    ReadInputFromDisk(lk, input, &result, info,
                      prefetch != nullptr ? prefetch->Slot(input.fileIndex) : nullptr);
    return result;
  }
  DataChainNode* node = NewChainNode(lk, kChainStoredObject);
  if (node == nullptr) return kMemFull;
  node->bytes = stored;
  input.data = node;
  bool shared = input.displayName == input.name;
  input.name = ObjectName(lk, input.name);
  input.displayName = shared ? input.name : ObjectName(lk, input.displayName);
  return kNoErr;
}

namespace {

// A stored object is taken whatever it is, so one made for the other byte
// order or without symbols would be read wrongly: it is refused. It is one
// object to read.
int32_t CheckStoredObject(Linker& lk, InputFile& f) {
  Handle h = f.data != nullptr ? f.data->bytes : nullptr;
  uint32_t size = HandleBytes(h);
  auto* image = size != 0 ? reinterpret_cast<uint8_t*>(*h) : nullptr;
  if (image == nullptr || !PrepareHeader(lk, image, size)) ReportCorruptInput(lk, f.name);
  switch (CheckObjectImage(lk, image, size)) {
    case ObjectVerdict::kCompatible: break;
    case ObjectVerdict::kCorrupt: ReportCorruptInput(lk, f.name);
    default: ReportObjectHeaderError(lk, 3, f.name);
  }
  return 1;
}

// An object file read from disk: one object to read, or none when it is
// left out. An input that is left out is said to be, and why: a symbol it
// held would otherwise only show up as undefined.
int32_t CheckObjectFromDisk(Linker& lk, InputFile& f, bool matched) {
  Handle h = f.data != nullptr ? f.data->bytes : nullptr;
  uint32_t size = HandleBytes(h);
  auto* image = size != 0 ? reinterpret_cast<uint8_t*>(*h) : nullptr;
  const uint8_t steps = f.prepared.steps;
  if (image == nullptr || ((steps & kPreparedHeader) == 0 && !PrepareHeader(lk, image, size))) {
    ReportWarning(lk, kMsgNotElf, {f.name},
                  "it has " + std::to_string(size) + " bytes, fewer than the " +
                      std::to_string(kEhdrSize) + " of an ELF header");
    MarkSkipped(lk, f);
    return 0;
  }
  if (!CheckObjectTarget(lk, HeaderOf(image), f.name, "")) {
    MarkSkipped(lk, f);
    return 0;
  }
  if (HeaderOf(image).e_type != kEtRel && !matched) {
    WarnNotRelocatable(lk, HeaderOf(image), f.name, "");
    MarkSkipped(lk, f);
    return 0;
  }
  ObjectVerdict v = (steps & kPreparedImage) != 0 ? static_cast<ObjectVerdict>(f.prepared.verdict)
                                                  : CheckObjectImage(lk, image, size);
  if (v == ObjectVerdict::kCorrupt) ReportCorruptInput(lk, f.name);
  if (v == ObjectVerdict::kCompatible) return 1;
  ReportWarning(lk, kMsgNotElf, {f.name}, NothingToLinkCause(image, size));
  MarkSkipped(lk, f);
  return 0;
}

// An archive: its members that are objects of this link's target are
// marked for reading and counted; an archive with none is left out.
int32_t SelectArchiveMembers(Linker& lk, InputFile& f, bool libraryMode) {
  int32_t selected = 0;
  Handle longNames = nullptr;  // for the names of members left out
  for (DataChainNode* node = f.data; node != nullptr; node = node->next) {
    if (node->kind != kChainArchiveMember) {
      ReportCountedError(lk, kMsgCorruptLibrary, {f.name});
      ReportError(lk, kMsgLinkFailed, kAbortDescribed);
    }
    if (node->memberHeader == nullptr) continue;
    if (IsArchiveIndexOrNames(*node->memberHeader, true)) longNames = node->bytes;
    if (IsArchiveTable(*node)) continue;
    uint32_t size = HandleBytes(node->bytes);
    auto* image = size != 0 ? reinterpret_cast<uint8_t*>(*node->bytes) : nullptr;
    // Named only when something is said of it.
    auto member = [&] { return ArchiveMemberDisplayName(lk, longNames, *node); };
    // A member that is no ELF file at all (a text, a name the reader
    // does not know) can be nothing the link takes; it is named once.
    if (size < 4 || !IsElfMagic(image)) {
      ReportWarning(lk, kMsgNotElf, {MemberDisplay(f, member().c_str()).c_str()},
                    "it is not an ELF object file");
      continue;
    }
    if (!PrepareHeader(lk, image, size)) {
      std::string who = MemberDisplay(f, GetArchiveMemberName(lk, nullptr, *node));
      ReportCorruptInput(lk, who.c_str());
    }
    if (!ObjectTargetFits(lk, HeaderOf(image))) {
      CheckObjectTarget(lk, HeaderOf(image), f.name, member().c_str());
      continue;
    }
    if (HeaderOf(image).e_type != kEtRel) {
      WarnNotRelocatable(lk, HeaderOf(image), f.name, member().c_str());
      continue;
    }
    ObjectVerdict v = CheckObjectImage(lk, image, size);
    if (v == ObjectVerdict::kCorrupt) {
      std::string who = MemberDisplay(f, GetArchiveMemberName(lk, nullptr, *node));
      ReportCorruptInput(lk, who.c_str());
    }
    if (v == ObjectVerdict::kCompatible) {
      node->kind = kChainElfMember;
      ++selected;
    } else if (!libraryMode) {
      // A member without symbols (as a compiler's support library holds
      // for the functions a target does not need) defines nothing, so
      // nothing pulls it into a link: it is passed over in silence. A
      // library being made would lose it, so there it is named.
    } else {
      ReportWarning(lk, kMsgNotElf, {MemberDisplay(f, member().c_str()).c_str()},
                    NothingToLinkCause(image, size));
    }
  }
  if (selected == 0) MarkSkipped(lk, f);
  return selected;
}

// The objects a loaded input gives the link to read, by its kind: a stored
// object, a binary file, an archive's members, an object read from disk;
// an input of any other kind is left out.
int32_t CountInputObjects(Linker& lk, InputFile& f, bool matched, bool libraryMode) {
  if ((f.kindFlags & kInputStoredObject) != 0) return CheckStoredObject(lk, f);
  if ((f.kindFlags & kInputRawData) != 0) return 1;
  if ((f.kindFlags & kInputArchive) != 0) return SelectArchiveMembers(lk, f, libraryMode);
  if ((f.directiveFlags & kInputReadFromDisk) != 0) return CheckObjectFromDisk(lk, f, matched);
  MarkSkipped(lk, f);
  return 0;
}

// Reading the objects while the files are still being loaded. Entering an
// object's symbols is the link's thread's alone, in the objects' order;
// while helpers read the files ahead, that thread would otherwise wait for
// each file in turn and enter nothing until the last had come. It reads
// each object as soon as it is loaded instead, up to the first file that
// is not a plain object the helpers prepared (the files from there on are
// read as ReadObjectFiles reads them, in order). The link says the same
// in the same order: what the reading would say waits (DeferReports) until
// every file is loaded, since the loading names what is wrong with any
// file first, and a failure of the reading comes back then too, unless the
// loading ends the link first, as it would have before any reading.
class ReadEarly {
 public:
  explicit ReadEarly(Linker& lk) : lk_(lk) {}

  // Starts reading objects early, in a link of `files` project files.
  void Begin(std::size_t files) {
    files_ = files;
    reading_ = true;
    // An object for each file, until a file gives another number of them
    // (End makes room for more then).
    MakeObjects(static_cast<int32_t>(std::max<std::size_t>(files, 1)));
  }

  // File `f` is loaded, giving `objects` objects to read.
  void Loaded(InputFile& f, int32_t objects) {
    if (!reading_) return;
    const bool plain = (f.kindFlags & (kInputArchive | kInputRawData | kInputSkip)) == 0 &&
                       f.data != nullptr && objects == 1 &&
                       (f.prepared.steps & kPreparedSections) != 0;
    if (!plain) {
      reading_ = false;
      return;
    }
    waiting_.push_back(&f);
    // The index of names is made for the definitions the first sixteenth
    // of the files bring, as many again for each sixteenth after it: the
    // index need not grow while the names are entered.
    if (!reserved_) {
      if (waiting_.size() < std::max<std::size_t>(16, files_ / 16)) return;
      uint64_t names = 0;
      uint64_t records = 0;
      for (const InputFile* w : waiting_) {
        names += w->prepared.names;
        records += w->prepared.records;
      }
      const uint64_t scale = files_;
      const uint64_t seen = waiting_.size();
      ReserveSymbolNames(lk_, static_cast<std::size_t>(names * scale / seen),
                         static_cast<std::size_t>(records * scale / seen));
      reserved_ = true;
    }
    for (InputFile* w : waiting_) {
      if (!reading_) break;
      Read(*w);
    }
    waiting_.clear();
  }

  // Every file is loaded, giving `counted` objects.
  void End(int32_t counted) {
    if (files_ == 0) return MakeObjects(counted);
    if (counted > lk_.run.objectCapacity) {
      ObjectFileEntry* read = lk_.run.objects;
      const int32_t readCount = lk_.run.objectCount;
      MakeObjects(counted);
      std::copy_n(read, readCount, lk_.run.objects);
      lk_.run.objectCount = readCount;
    }
    lk_.run.objectCapacity = counted;
    held_.Replay(lk_);
    if (failure_) std::rethrow_exception(failure_);
  }

 private:
  // Room for `count` objects, none read yet.
  void MakeObjects(int32_t count) {
    lk_.run.objects = NewRecords<ObjectFileEntry>(lk_, static_cast<uint64_t>(count));
    lk_.run.objectCapacity = count;
    lk_.run.objectCount = 0;
  }

  void Read(InputFile& f) {
    // Polled for each file as ReadObjectFiles polls.
    CheckUserBreak(lk_);
    try {
      DeferReports defer(held_);
      Handle h = f.data->bytes;
      const ObjectSource src{reinterpret_cast<uint8_t*>(*h),
                             HandleBytes(h),
                             nullptr,
                             nullptr,
                             f.prepared.steps,
                             &f.prepared};
      ReadOneObject(lk_, f, src, false);
      f.readWhileLoading = true;
    } catch (...) {
      failure_ = std::current_exception();
      reading_ = false;
    }
  }

  Linker& lk_;
  std::size_t files_ = 0;  // none: no object is read early
  bool reading_ = false;
  bool reserved_ = false;
  std::vector<InputFile*> waiting_;  // loaded, to be read once the index is made
  DeferredReports held_;
  std::exception_ptr failure_;
};

}  // namespace

void LoadInputFiles(Linker& lk, bool libraryMode) {
  int32_t counted = 0;
  InputFile* last = nullptr;
  lk.run.inputFiles = nullptr;
  // Each project file's details are fetched once, for the read-ahead and
  // the reading alike.
  const std::vector<FileInfo3> details = ProjectFileDetails(lk);
  // The helpers that read the files ahead prepare the images they read:
  // what they did is kept for each file taken from them.
  std::vector<ImagePreparation> prepared(details.size());
  const bool convert = !libraryMode && !HasFileDirectives(lk);
  InputPrefetch prefetch;
  SharedArena arena(lk);
  // While helpers read ahead, the link's thread reads each plain object
  // once it is loaded rather than wait for the next file (ReadEarly).
  ReadEarly early(lk);
  auto load = [&](bool helpersRead) {
    if (helpersRead && convert) early.Begin(details.size());
    for (uint32_t n = 0; n < details.size(); ++n) {
      if (!prefetch.Ready(static_cast<int32_t>(n))) return;
      CheckUserBreak(lk);
      auto* f = NewRecords<InputFile>(lk);
      lk.run.bytesAllocated += sizeof(InputFile);
      InitInputFile(lk, static_cast<int32_t>(n), details[n], *f);
      if ((f->kindFlags & kInputSkip) != 0) continue;
      if ((f->kindFlags & kInputRawData) != 0 && libraryMode) continue;
      // Appended before its data is loaded, so that an abort from here on
      // gives the data back with the clean-up.
      AppendInput(lk, last, *f);
      const Handle* slot = prefetch.Slot(static_cast<int32_t>(n));
      const Handle ahead = slot != nullptr ? *slot : nullptr;
      if (VXErr e = LoadInputData(lk, *f, details[n], &prefetch); e != kNoErr) {
        ReportCountedError(lk, kMsgErrorProcessingFile, {f->name});
        ReportError(lk, kMsgLinkFailed, kAbortDescribed);
      }
      if (ahead != nullptr && f->data != nullptr && f->data->bytes == ahead)
        f->prepared = prepared[n];
      if ((f->kindFlags & kInputSkip) != 0) {
        ReleaseInputData(lk, *f);
        continue;
      }
      const bool matched = !libraryMode && MatchFileDirectives(lk, *f);
      const int32_t objects = CountInputObjects(lk, *f, matched, libraryMode);
      counted += objects;
      early.Loaded(*f, objects);
    }
  };
  prefetch.ReadAhead(
      lk, details,
      [&](int32_t n, Handle h) {
        PrepareImage(lk, convert, reinterpret_cast<uint8_t*>(*h), HandleBytes(h),
                     prepared[static_cast<size_t>(n)], arena);
      },
      load);
  early.End(counted);
}

void ReadObjectFiles(Linker& lk, bool libraryMode) {
  ReserveForDefinitions(lk, libraryMode);
  for (InputFile* f = lk.run.inputFiles; f != nullptr; f = f->next) {
    // Read while the files were loaded (LoadInputFiles).
    if (f->readWhileLoading) continue;
    CheckUserBreak(lk);
    if ((f->kindFlags & kInputSkip) != 0 || f->data == nullptr) continue;
    int32_t first = lk.run.objectCount;
    if ((f->kindFlags & kInputArchive) != 0) {
      Handle longNames = nullptr;
      for (DataChainNode* node = f->data; node != nullptr; node = node->next) {
        if (node->memberHeader != nullptr && IsArchiveIndexOrNames(*node->memberHeader, true)) {
          TerminateArchiveLongNames(node->bytes, static_cast<int32_t>(HandleBytes(node->bytes)));
          longNames = node->bytes;
          node->kind = kChainLongNames;
          continue;
        }
        if (node->kind != kChainElfMember) continue;
        ObjectSource src{reinterpret_cast<uint8_t*>(*node->bytes), HandleBytes(node->bytes),
                         node->memberHeader, GetArchiveMemberName(lk, longNames, *node)};
        ReadOneObject(lk, *f, src, libraryMode);
      }
    } else if ((f->kindFlags & kInputRawData) != 0) {
      if (!libraryMode) ReadBinaryFile(lk, *f);
    } else {
      Handle h = f->data->bytes;
      ObjectSource src{reinterpret_cast<uint8_t*>(*h),
                       HandleBytes(h),
                       nullptr,
                       nullptr,
                       f->prepared.steps,
                       &f->prepared};
      ReadOneObject(lk, *f, src, libraryMode);
    }
    if ((f->directiveFlags & (kInputExcluded | kInputIncludeDwarf)) != 0 && lk.run.eabi.lcf != nullptr) {
      LcfRoot& root = *lk.run.eabi.lcf;
      for (LcfFileEntry* lists[] = {root.excludeFiles, root.includeDwarf}; LcfFileEntry* l : lists)
        for (LcfFileEntry* e = l; e != nullptr; e = e->next)
          if (e->matchedInput == f) e->matchedObject = first + 1;
    }
  }
  if (libraryMode) return;
  BindUndefinedEntries(lk);
  // The start and end symbols of the output sections and the other
  // generated symbols are defined by their own pass, which follows.
  if (lk.run.eabi.commandFileInForce && lk.run.eabi.lcf != nullptr) {
    for (LcfFileEntry* e = lk.run.eabi.lcf->forceFiles; e != nullptr; e = e->next) {
      if (e->found) continue;
      if (e->memberName != nullptr)
        ReportWarning(lk, kMsgLcfMemberMissing, {e->fileName, e->memberName});
      else
        ReportWarning(lk, kMsgLcfMissing, {e->fileName});
    }
    // So do the SECTIONS inputs that name a file no object came from.
    for (OutputSection* x = lk.run.eabi.lcf->sections; x != nullptr; x = x->next)
      for (InputGroup* g = x->inputs; g != nullptr; g = g->next) {
        if (g->groupKind != kGroupInputs || g->fileName == nullptr || g->used != 0) continue;
        if (g->memberName != nullptr)
          ReportWarning(lk, kMsgLcfMemberMissing, {g->fileName, g->memberName});
        else
          ReportWarning(lk, kMsgLcfMissing, {g->fileName});
      }
  }
}

void ReadCommentSection(Linker& lk, int32_t objectIndex) {
  ObjectFileEntry& o = lk.run.objects[objectIndex];
  o.alignmentMode = o.hasCompilerData = o.namesDebugEntries = 0;
  o.compilerDataTable = nullptr;
  o.compilerDataSize = 0;
  const char* name = ObjectFileName(lk, objectIndex);
  for (uint32_t i = 1; i < o.sectionCount; ++i) {
    InputSection& s = o.sections[i];
    if (s.header == nullptr || s.typeCode != kCodeComment) continue;
    uint32_t size = s.header->sh_type == kShtNobits ? 0 : s.header->sh_size;
    if (size >= 11 && std::memcmp(s.contents, kCompilerMagic, 11) == 0) {
      if (size < 12) ReportCorruptInput(lk, name);
      int version = static_cast<int8_t>(s.contents[11]);
      if (version >= 6) {
        if (size < 21) ReportCorruptInput(lk, name);
        int offset = static_cast<int8_t>(s.contents[20]);
        if (offset < 0 || static_cast<uint32_t>(offset) > size) ReportCorruptInput(lk, name);
        o.alignmentMode = 3;
        o.compilerDataTable = s.contents + offset;
        o.compilerDataSize = size - static_cast<uint32_t>(offset);
      } else if (version >= 3) {
        o.alignmentMode = 2;
      }
      o.hasCompilerData = 1;
      if (version >= 11) o.namesDebugEntries = 1;
    }
    break;
  }
  if (LcfRoot* root = lk.run.eabi.lcf) {
    for (LcfFileEntry* e = root->forceFiles; e != nullptr; e = e->next) {
      bool hit;
      if (e->memberName != nullptr) {
        if (o.archiveMember == nullptr) {
          if (FileNameMatches(e->fileName, o.inputFile->displayName)) {
            ReportCountedError(lk, kMsgArchiveMemberMissing, {e->fileName, e->memberName});
            ReportError(lk, kMsgLinkFailed, kAbortDescribed);
          }
          continue;
        }
        hit = FileNameMatches(e->fileName, o.inputFile->displayName) &&
              std::strcmp(e->memberName, o.memberName) == 0;
      } else {
        hit = FileNameMatches(e->fileName, o.inputFile->displayName) ||
              (o.archiveMember != nullptr && FileNameMatches(e->fileName, o.memberName));
      }
      if (!hit) continue;
      o.live = 1;
      o.alignmentMode = 0;
      o.hasCompilerData = 0;
      e->found = 1;
      break;
    }
    // The SECTIONS inputs that name this object's file (and member) have
    // found it.
    for (OutputSection* x = root->sections; x != nullptr; x = x->next)
      for (InputGroup* g = x->inputs; g != nullptr; g = g->next) {
        if (g->groupKind != kGroupInputs || g->fileName == nullptr || g->used != 0) continue;
        bool hit;
        if (g->memberName != nullptr)
          hit = o.archiveMember != nullptr && o.memberName != nullptr &&
                FileNameMatches(g->fileName, o.inputFile->displayName) &&
                std::strcmp(g->memberName, o.memberName) == 0;
        else
          hit = FileNameMatches(g->fileName, o.inputFile->displayName) ||
                (o.archiveMember != nullptr && o.memberName != nullptr &&
                 FileNameMatches(g->fileName, o.memberName));
        if (hit) g->used = 1;
      }
  }
  if (o.hasCompilerData == 0)
    for (uint32_t i = 1; i <= o.sectionCount; ++i) o.sections[i].noCompilerData = 1;
}

void SwapRelocations(Linker& lk, int32_t objectIndex) {
  ObjectFileEntry& o = lk.run.objects[objectIndex];
  for (uint32_t i = 1; i < o.sectionCount; ++i) {
    InputSection& s = o.sections[i];
    if (s.header == nullptr || s.header->sh_type != kShtRela) continue;
    CheckUserBreak(lk);
    auto* r = reinterpret_cast<Elf32Rela*>(s.contents);
    for (uint32_t k = 0; k < s.header->sh_size / kRelaSize; ++k) SwapRela(&r[k]);
  }
}

namespace {

// GNU ld's reading of a GCC object: a common of at most this many bytes
// (its default -G) is small data, which the compiler may reach through
// the small-data base register.
constexpr uint32_t kSmallCommonBytes = 8;

// The section the commons of an object were given heads its list with a
// section symbol of its own, as a section read from the file does: a block
// without one is headed by its first symbol, which would then take the
// whole block's size and overlap the commons after it in the output's
// symbol table.
void AddCommonsSectionSymbol(Linker& lk, int32_t objectIndex, InputSection& s, uint32_t index) {
  auto* entry = NewRecords<Elf32Sym>(lk);
  entry->st_info = kSttSection;
  LinkSymbol* head = InsertSymbol(lk, s.name, objectIndex, entry);
  SetSectionIndex(lk, *head->elfSymbol, index);
  LeadBack(lk, *head);
  std::memset(head->compilerData, 0xFF, 4);
  head->compilerData[5] = s.noCompilerData != 0 ? kCdKeepTogether : 0;
  head->nextByAddress = s.firstSymbol;
  head->prevByAddress = nullptr;
  s.firstSymbol->prevByAddress = head;
  s.firstSymbol = head;
}

// Makes entry `o.sectionCount` of the object's sections the zero-fill
// section `name` that holds `commons` (in list order), one after another
// at their alignments.
void PlaceCommons(Linker& lk, int32_t i, const char* name, const std::vector<LinkSymbol*>& commons) {
  ObjectFileEntry& o = lk.run.objects[i];
  InputSection& s = o.sections[o.sectionCount];
  s.name = name;
  s.header = NewRecords<Elf32Shdr>(lk);
  s.header->sh_type = kShtNobits;
  s.header->sh_flags = kShfWrite | kShfAlloc;
  s.header->sh_addralign = 4;
  s.objectIndex = i;
  s.sectionIndex = static_cast<int32_t>(o.sectionCount);
  s.noCompilerData = o.hasCompilerData == 0 ? 1 : 0;
  s.firstSymbol = s.insertCursor = nullptr;
  const uint32_t newIndex = o.sectionCount;
  o.sectionCount += 1;
  AssignInputSection(lk, i, s);
  uint64_t size = 0;
  LinkSymbol* last = nullptr;
  for (LinkSymbol* c : commons) {
    Elf32Sym& sym = *c->elfSymbol;
    uint32_t align = sym.st_value == 0 ? 1 : sym.st_value;
    if (align > s.header->sh_addralign) {
      s.header->sh_addralign = align;
      if (s.outputSection != nullptr && align > s.outputSection->shdr.sh_addralign)
        s.outputSection->shdr.sh_addralign = align;
    }
    size = (size + align - 1) / align * align;
    // A section larger than 32 bits can address is no object at all.
    if (size + sym.st_size > 0xFFFFFFFFu) ReportCorruptInput(lk, ObjectFileName(lk, i));
    sym.st_value = static_cast<uint32_t>(size);
    SetSectionIndex(lk, sym, newIndex);
    size += sym.st_size;
    c->prevByAddress = last;
    c->nextByAddress = nullptr;
    if (last == nullptr)
      s.firstSymbol = c;
    else
      last->nextByAddress = c;
    last = c;
  }
  s.header->sh_size = static_cast<uint32_t>(size);
  AddCommonsSectionSymbol(lk, i, s, newIndex);
}

}  // namespace

void AllocateCommonSymbols(Linker& lk) {
  // Small commons go where the link has small zero-fill data: a command
  // file without ".sbss" keeps them all in ".bss".
  const bool linkHasSbss = FirstOfCode(lk, kCodeSbss) != nullptr;
  for (int32_t i = 0; i < lk.run.objectCount; ++i) {
    ObjectFileEntry& o = lk.run.objects[i];
    if (o.inputFile == nullptr || (o.inputFile->directiveFlags & kInputExcluded) != 0) continue;
    if (o.sections == nullptr) continue;
    InputSection& list = o.sections[o.sectionCount];
    if (list.firstSymbol == nullptr) continue;
    std::vector<LinkSymbol*> small, other;
    for (LinkSymbol *c = list.firstSymbol, *next; c != nullptr; c = next) {
      next = c->nextByAddress;
      Elf32Sym& sym = *c->elfSymbol;
      // A common that gave way to a definition or a larger common elsewhere
      // has no bytes of its own: the kept one stands for it.
      if ((sym.st_other & kSymSuperseded) != 0) {
        sym.st_value = 0;
        c->prevByAddress = c->nextByAddress = nullptr;
        continue;
      }
      // GCC's commons are small data as GNU ld places them, also those a
      // partial link passed on (each keeps the mark of an object without
      // compiler data); the tool chain's own stay in ".bss".
      const bool gccCommon = o.hasCompilerData == 0 || c->NotBuiltByToolChain();
      bool isSmall = linkHasSbss && gccCommon && sym.st_size <= kSmallCommonBytes;
      (isSmall ? small : other).push_back(c);
    }
    list.firstSymbol = list.insertCursor = nullptr;
    if (!small.empty()) PlaceCommons(lk, i, ".sbss", small);
    if (!other.empty()) PlaceCommons(lk, i, ".bss", other);
  }
}

namespace {

// A file named by a directive must be an executable ELF file.
bool IsExecutableElf(Linker& lk, const InputFile& f, uint8_t** image, uint32_t* size) {
  if (f.data == nullptr || f.data->bytes == nullptr) return false;
  *size = HandleBytes(f.data->bytes);
  *image = reinterpret_cast<uint8_t*>(*f.data->bytes);
  if (*size < kEhdrSize || !IsElfMagic(*image)) return false;
  (void)lk;
  return HeaderOf(*image).e_type != kEtRel;
}

}  // namespace

void CheckIncludeDwarfFiles(Linker& lk) {
  if (lk.settings.partialLink || lk.run.eabi.lcf == nullptr) return;
  bool failed = false;
  for (LcfFileEntry* e = lk.run.eabi.lcf->includeDwarf; e != nullptr; e = e->next) {
    if (e->matchedInput == nullptr) {
      ReportWarning(lk, kMsgFileMissingFromProject, {"INCLUDEDWARF", e->fileName});
      continue;
    }
    uint8_t* image = nullptr;
    uint32_t size = 0;
    if (!IsExecutableElf(lk, *e->matchedInput, &image, &size)) {
      ReportCountedError(lk, kMsgDirectiveOnlyExecutable, {"INCLUDEDWARF", e->fileName});
      failed = true;
    }
  }
  if (failed) ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void ExcludeFilesPass(Linker& lk) {
  const LinkSettings& st = lk.settings;
  if (!(st.partialLink && st.optimizePartialLink) || lk.run.eabi.lcf == nullptr) return;
  bool failed = false;
  for (LcfFileEntry* e = lk.run.eabi.lcf->excludeFiles; e != nullptr; e = e->next) {
    if (e->matchedInput == nullptr) {
      ReportWarning(lk, kMsgFileMissingFromProject, {"EXCLUDEFILES", e->fileName});
      continue;
    }
    uint8_t* image = nullptr;
    uint32_t size = 0;
    if (!IsExecutableElf(lk, *e->matchedInput, &image, &size) || e->matchedObject == 0) {
      ReportCountedError(lk, kMsgDirectiveOnlyExecutable, {"EXCLUDEFILES", e->fileName});
      failed = true;
      continue;
    }
    int32_t index = e->matchedObject - 1;
    ObjectFileEntry& o = lk.run.objects[index];
    if (o.symbolTable == nullptr) continue;
    uint32_t count = o.symbolTable->header->sh_size / kSymSize;
    auto* syms = reinterpret_cast<Elf32Sym*>(o.symbolTable->contents);
    for (uint32_t i = 1; i < count; ++i) {
      Elf32Sym& s = syms[i];
      if (lk.SwapNeeded()) SwapSymbol(&s);
      if (s.st_shndx == kShnUndef) continue;
      s.st_other = 0;
      if (!BindsAcrossFiles(SymBind(s))) continue;
      if (o.stringTable == nullptr || s.st_name >= o.stringTable->header->sh_size) continue;
      const char* name = InputSymbolName(lk, index, s);
      LinkSymbol* r = LookupSymbol(lk, name, index);
      if (r != nullptr && r->elfSymbol != nullptr && GivesWay(SymBind(*r->elfSymbol))) {
        Supersede(lk, *r);
        if (lk.settings.generateLinkMap)
          MapPrintf(lk, ">>> EXCLUDED SYMBOL %s (%s,%s) found in %s %s\r\n", name,
                    SymbolTypeText(s.st_info), SymbolBindingText(s.st_info),
                    e->matchedInput->name != nullptr ? e->matchedInput->name : "",
                    o.memberName != nullptr ? o.memberName : "");
      }
    }
  }
  if (failed) ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void LoadInputFilesPhase(Linker& lk) { LoadInputFiles(lk, false); }
void ReadObjectFilesPhase(Linker& lk) {
  ReadObjectFiles(lk, false);
  // Every loadable output section is known now: its start and end names
  // are defined, then every generated name is entered over the objects'.
  DefineLoadableSectionSymbols(lk);
  EnterGeneratedSymbols(lk);
}

}  // namespace vx::linker
