// Pass 1 of the output. Sizes only advance the running file offset here;
// bytes are written in pass 2, which relies on every offset, size and
// address set below staying as they are.
#include "layout.h"

#include <cstdio>
#include <cstring>
#include <string>

#include "cats_sections.h"
#include "command_file_evaluation.h"
#include "compiler_data.h"
#include "ctor_tables.h"
#include "dwarf_merge.h"
#include "exception_index.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "output_symbols.h"
#include "relocation.h"
#include "startup_tables.h"
#include "symbols.h"

namespace vx::linker {

namespace {

constexpr char kGen[] = "ELF_gen";
constexpr char kEabi[] = "ELF_PPC_EABI";

constexpr uint64_t kAddressSpace = uint64_t{1} << 32;

// Rounded past 32 bits, so that a section start beyond the top of the
// address space is seen as such rather than wrapped to the bottom.
uint64_t AlignUpWide(uint64_t v, uint32_t a) {
  if (a <= 1) return v;
  return (v + a - 1) & ~uint64_t{a - 1};
}
uint32_t AlignUp(uint32_t v, uint32_t a) { return static_cast<uint32_t>(AlignUpWide(v, a)); }

bool Same(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

bool IsContentCode(uint8_t c) {
  switch (c) {
    case kCodeText:
    case kCodeExtab:
    case kCodeExtabIndex:
    case kCodeRodata:
    case kCodeCompressed:
    case kCodeData:
    case kCodeMixed:
    case kCodeSdata:
    case kCodeSdata2:
    case kCodeSdata0:
    case kCodeCtors:
    case kCodeDtors:
    case kCodeBinary:
      return true;
    default:
      return false;
  }
}
bool IsZeroFillCode(uint8_t c) {
  return c == kCodeBss || c == kCodeSbss || c == kCodeSbss2 || c == kCodeSbss0;
}

const char* FileOf(Linker& lk, int32_t scope) {
  if (scope < 0) return "linker generated symbol";
  const ObjectFileEntry& o = lk.run.objects[scope];
  return o.inputFile != nullptr && o.inputFile->name != nullptr ? o.inputFile->name : "";
}
const char* MemberOf(Linker& lk, int32_t scope) {
  if (scope < 0) return "";
  return MemberColumn(lk.run.objects[scope]);
}

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

[[noreturn]] void FailCounted(Linker& lk, int n, MessageArgs args) {
  ReportCountedError(lk, n, args);
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

MemoryRegion* NewRegion(Linker& lk, const char* name, uint32_t origin, uint32_t length) {
  auto* r = NewRecords<MemoryRegion>(lk);
  r->name = name;
  r->origin = lk.settings.partialLink ? 0 : origin;
  r->length = length;
  LcfRoot& root = CommandFileRoot(lk);
  MemoryRegion** tail = &root.memory;
  while (*tail != nullptr) tail = &(*tail)->next;
  *tail = r;
  return r;
}

// "1 byte", "2 bytes".
std::string ByteCount(uint64_t n) { return std::to_string(n) + (n == 1 ? " byte" : " bytes"); }

std::string Hex32(uint64_t v) {
  char text[24];
  std::snprintf(text, sizeof text, "0x%.8llx", static_cast<unsigned long long>(v));
  return text;
}

// A placed section must end inside its memory (when the command file gave
// the memory a length) and below 4 GB (always): past either, its addresses
// would overlap what follows or wrap to the bottom of memory. Every section
// that does not fit is named with the bytes it lacks; the link stops after
// the layout.
void CheckRegionFits(Linker& lk, const OutputSection& x, const MemoryRegion& r) {
  const uint64_t start =
      uint64_t{x.phdr.p_vaddr} + (x.startsPastAddressSpace != 0 ? kAddressSpace : 0);
  const uint64_t end = start + x.phdr.p_memsz;
  const char* region = r.name != nullptr ? r.name : "(default)";
  if (end > kAddressSpace) {
    ReportCountedError(lk, kMsgAddressSpaceWrap,
                       {x.name, region, Hex32(start).c_str(), Hex32(x.phdr.p_memsz).c_str(),
                        ByteCount(end - kAddressSpace).c_str()});
    ++lk.run.layout.regionFaults;
    return;
  }
  const uint64_t limit = uint64_t{r.origin} + r.length;
  if (r.lengthGiven == 0 || end <= limit) return;
  ReportCountedError(lk, kMsgRegionOverflow,
                     {x.name, region, Hex32(r.origin).c_str(), Hex32(r.length).c_str(),
                      ByteCount(end - limit).c_str()});
  ++lk.run.layout.regionFaults;
}

void GiveRegion(OutputSection* x, MemoryRegion* r) {
  if (x == nullptr) return;
  x->region = r;
  if (x->smallDataPartner != nullptr) x->smallDataPartner->region = r;
}

// A section whose contents add up past the 4 GB address space cannot be
// laid out: it fails the link named with its memory and the size its inputs
// add up to, never wrapped round to a small size with symbols past its end.
[[noreturn]] void FailPastAddressSpace(Linker& lk, const OutputSection& x, uint64_t size) {
  const MemoryRegion* r = x.region != nullptr   ? x.region
                          : x.parent != nullptr ? x.parent->region
                                                : nullptr;
  const uint64_t start = x.phdr.p_vaddr;
  ReportCountedError(
      lk, kMsgAddressSpaceWrap,
      {x.name, r != nullptr && r->name != nullptr ? r->name : "(default)", Hex32(start).c_str(),
       Hex32(size).c_str(), ByteCount(start + size - kAddressSpace).c_str()});
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

// The small-data span: from the start of the data section to the end of
// its zero-fill partner at most 0xFFFF bytes, the zero-fill one not below.
void CheckSmallDataSpan(Linker& lk, OutputSection& x, bool zeroFill) {
  if (x.smallDataPartner == nullptr) return;
  OutputSection& s = zeroFill ? *x.smallDataPartner : x;
  OutputSection& z = zeroFill ? x : *x.smallDataPartner;
  uint32_t span;
  if (!zeroFill) {
    if (z.phdr.p_memsz != 0 && z.phdr.p_vaddr < s.phdr.p_vaddr)
      FailCounted(lk, kMsgSmallDataNotContiguous, {s.name, z.name});
    span = z.phdr.p_memsz != 0 ? z.phdr.p_vaddr - s.phdr.p_vaddr : s.phdr.p_memsz;
  } else {
    if (s.phdr.p_memsz != 0 && z.phdr.p_vaddr < s.phdr.p_vaddr)
      FailCounted(lk, kMsgSmallDataNotContiguous, {s.name, z.name});
    span = s.phdr.p_memsz != 0 ? z.phdr.p_vaddr - s.phdr.p_vaddr : 0;
  }
  if (uint64_t{span} + z.phdr.p_memsz > 0xFFFF) FailCounted(lk, kMsgSmallData64K, {s.name, z.name});
}

void LayOutSectionContents(Linker& lk, OutputSection& x) {
  ShowStatus(lk, kMsgLayout, {lk.settings.outputSpec.name, x.name});
  CheckUserBreak(lk);
  WriteLayoutHeader(lk, x.name);
  uint32_t tvSlots = 0;
  uint32_t size = x.phdr.p_memsz;
  const uint32_t base = x.phdr.p_vaddr;
  TableWalk tables{};
  tables.size = [](void* c) { return *static_cast<uint32_t*>(c); };
  tables.grow = [](void* c, uint32_t n) { *static_cast<uint32_t*>(c) += n; };
  tables.context = &size;
  tables.section = &x;
  tables.sizing = true;
  for (InputGroup* g = x.inputs; g != nullptr; g = g->next) {
    TableGroup(lk, tables, *g);
    if (g->groupKind == kGroupDefinition) {
      size += AssignmentGap(lk, g->sectionName, g->valueExpr, x, size);
      continue;
    }
    if (Same(g->sectionName, "extabindex")) {
      SizeExceptionIndex(lk, x, size);
      continue;
    }
    if (g->groupKind != kGroupInputs) continue;
    for (InputSection* m = g->matched; m != nullptr; m = m->nextMatched) {
      // The inputs lie far apart in memory, as do their headers and blocks:
      // while this one is laid out, the next's header and first block are
      // asked for, and the input after it (both the cache lines read here);
      // the next itself was asked for one input before.
      if (const InputSection* next = m->nextMatched; next != nullptr) {
        __builtin_prefetch(next->header);
        __builtin_prefetch(next->blocks);
        if (const InputSection* after = next->nextMatched; after != nullptr) {
          __builtin_prefetch(after);
          __builtin_prefetch(&after->nextMatched);
        }
      }
      if (m->objectIndex < 0 || m->objectIndex >= lk.run.objectCount)
        InternalError(lk, kGen, __LINE__);
      ObjectFileEntry& o = lk.run.objects[m->objectIndex];
      if (o.live == 0) continue;
      if (m->outputSection != &x) InternalError(lk, kGen, __LINE__);
      if (m->live == 0) continue;
      // The section's size, this input and its alignment added, must still
      // be a size in the address space: inputs that add up past 4 GB are
      // never wrapped round.
      const uint64_t grown =
          AlignUpWide(size, m->header->sh_addralign != 0 ? m->header->sh_addralign : 1) +
          m->header->sh_size;
      if (grown >= kAddressSpace) FailPastAddressSpace(lk, x, grown);
      m->sectionOffset = size;
      size = AlignUp(size, m->header->sh_addralign);
      uint32_t inInput = 0;
      for (SymbolBlock* b = m->blocks; b != nullptr; inInput += b->size, b = b->next) {
        if (b->live == 0) continue;
        b->sectionOffset = size;
        LinkSymbol& first = *b->firstSymbol;
        size = AlignUp(size, SymbolAlignment(lk, first.scope, *first.elfSymbol));
        b->startAddress = base + size;
        uint32_t blockStart = size;
        uint32_t last = inInput;
        bool whole = b->keepTogether != 0;
        for (LinkSymbol* s = &first; s != nullptr && s->block == b; s = s->nextByAddress) {
          // The next symbol is read once this one is laid out.
          __builtin_prefetch(s->nextByAddress);
          Elf32Sym& e = *s->elfSymbol;
          const char* file = FileOf(lk, s->scope);
          const char* member = MemberOf(lk, s->scope);
          if (Superseded(e)) continue;
          bool section = SymType(e) == kSttSection;
          if (!Live(e)) {
            if (!section && lk.settings.listUnusedInMap)
              MapPrintf(lk, "  UNUSED   %06x ........ %s %s %s\r\n", e.st_size, s->name, file,
                        member);
            continue;
          }
          if (std::strncmp(s->name, "__tv$", 5) == 0) {
            s->finalAddress = base + tvSlots;
            WriteLayoutLine(lk, size, e.st_size, s->finalAddress,
                            static_cast<int32_t>(SymbolAlignment(lk, s->scope, e)), s->name, file,
                            member);
            tvSlots += 8;
            continue;
          }
          if (section || e.st_size == 0) {
            if (whole) {
              size += e.st_value - last;
              last = e.st_value;
            }
            if (section) {
              s->finalAddress = base + size;
              WriteLayoutLine(lk, size, e.st_size, s->finalAddress, 1, s->name, file, member);
            } else {
              s->finalAddress = s->baseSymbol != nullptr
                                    ? s->baseSymbol->finalAddress + s->baseOffset
                                    : base + size;
              MapPrintf(lk, "  %08x %06x %08x %s (entry of %s) \t%s %s\r\n", size, e.st_size,
                        s->finalAddress, s->name,
                        s->baseSymbol != nullptr ? s->baseSymbol->name : "", file, member);
              if (SymType(e) == kSttFunc) ++lk.run.layout.functionCount;
            }
            continue;
          }
          uint32_t a = SymbolAlignment(lk, s->scope, e);
          if (whole) {
            size += e.st_value - last;
            last = e.st_value;
          } else {
            size = AlignUp(size, a);
          }
          s->finalAddress = base + size;
          WriteLayoutLine(lk, size, e.st_size, s->finalAddress, static_cast<int32_t>(a), s->name,
                          file, member);
          if (!whole) size += e.st_size;
          if (SymType(e) == kSttFunc) ++lk.run.layout.functionCount;
        }
        if (whole) size = blockStart + b->size;
        b->endAddress = base + size;
      }
    }
  }
  TableSectionEnd(lk, tables);
  x.phdr.p_filesz = x.phdr.p_memsz = size;
}

void SizeSection(Linker& lk, OutputSection& x, bool zeroFill) {
  LayoutState& L = lk.run.layout;
  uint32_t aligned = AlignUp(L.outputOffset, x.phdr.p_align);
  uint32_t pad = aligned - L.outputOffset;
  L.outputOffset = aligned;
  x.phdr.p_offset = x.shdr.sh_offset = L.outputOffset;
  LayOutSectionContents(lk, x);
  const bool generatedData = !zeroFill && lk.settings.outputKind == kOutputApplication &&
                             !lk.settings.partialLink && &x == lk.run.eabi.entrySection;
  if (!zeroFill && x.suppressed == 0 && (x.phdr.p_filesz != 0 || generatedData) &&
      !L.pendingGaps.empty()) {
    // The gaps since the last section with file bytes become file bytes
    // now that one follows them, and this section moves past them.
    L.outputOffset -= pad;
    for (OutputSection* g : L.pendingGaps) {
      g->shdr.sh_offset = L.outputOffset;
      g->phdr.p_filesz = g->phdr.p_memsz;
      L.outputOffset += g->phdr.p_memsz;
    }
    L.pendingGaps.clear();
    aligned = AlignUp(L.outputOffset, x.phdr.p_align);
    pad = aligned - L.outputOffset;
    L.outputOffset = aligned;
    x.phdr.p_offset = x.shdr.sh_offset = L.outputOffset;
  }
  if (zeroFill) {
    x.shdr.sh_size = x.phdr.p_filesz;
    x.phdr.p_filesz = 0;
  }
  CheckSmallDataSpan(lk, x, zeroFill);
  if (generatedData) SizeGeneratedData(lk, x);
  if (x.suppressed != 0) {
    x.shdr.sh_offset = 0;
    if (zeroFill) x.shdr.sh_size = 0;
    return;
  }
  // A zero-fill section holds no file bytes: the file does not grow to
  // reach its alignment (a section aligned to 1 GB would otherwise make a
  // file of 1 GB of zeros), and its offset is the aligned one at or below
  // the file's end, which keeps the congruence with its address that the
  // format asks of a segment.
  if (zeroFill && pad != 0) {
    L.outputOffset -= pad;
    x.phdr.p_offset = x.shdr.sh_offset = aligned - x.phdr.p_align;
    pad = 0;
  }
  if (!zeroFill) L.outputOffset += x.phdr.p_filesz;
  if (x.phdr.p_memsz == 0) {
    L.outputOffset -= pad;
    x.phdr.p_offset -= pad;
    x.shdr.sh_offset = 0;
  }
}

// A "." definition between output sections: the room it opens is file
// content (the fill value) only between sections that have file bytes.
// Before the first of them (a load address set at the top of SECTIONS) or
// after the last (only empty or zero-fill sections follow, or dead-stripping
// emptied them), it only moves the address: the file neither starts with
// gigabytes of fill nor ends with them. Only sections of the gap's own
// memory count: a "." between sections placed in other memories moves that
// memory's address, and fill there would be loaded where nothing of the
// program lies (a ROM image lays every memory out in one run, so there all
// count). Whether a section with bytes follows is known only once it is
// sized, so the gap waits for it there.
void LayOutGapBetweenSections(Linker& lk, OutputSection& x) {
  LayoutState& L = lk.run.layout;
  LayOutAssignmentSection(lk, x);
  if (x.phdr.p_filesz == 0) return;
  auto memoryOf = [](const OutputSection* o) {
    while (o->region == nullptr && o->parent != nullptr) o = o->parent;
    return o->region;
  };
  bool before = false, after = false, past = false;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    const OutputSection& o = *L.layoutOrder[i];
    if (&o == &x) {
      past = true;
      continue;
    }
    if (o.kind != kOutLoadable || !IsContentCode(o.typeCode)) continue;
    if (!lk.settings.romImage && memoryOf(&o) != memoryOf(&x)) continue;
    if (!past && o.phdr.p_filesz != 0) before = true;
    if (past) after = true;
  }
  // A ROM image keeps the gap where it is: the ROM addresses of the
  // sections after it were counted past it as they were placed.
  if (before && after && lk.settings.romImage) return;
  L.outputOffset -= x.phdr.p_filesz;
  x.phdr.p_filesz = 0;
  x.shdr.sh_offset = 0;
  if (before && after) L.pendingGaps.push_back(&x);
}

void SizerFor(uint8_t kind, uint8_t code, void (*&sizer)(Linker&, OutputSection&), Linker& lk) {
  sizer = nullptr;
  if (code == kCodeSinit) InternalError(lk, kEabi, __LINE__);
  if (IsContentCode(code))
    sizer = &LayOutContentSection;
  else if (IsZeroFillCode(code))
    sizer = &LayOutZeroFillSection;
  else if (kind == kOutDefinition)
    sizer = &LayOutGapBetweenSections;
}

// The used table symbols of an application become data objects of the
// entry section, which therefore gets a section header.
void PrepareGeneratedSymbols(Linker& lk) {
  const LinkSettings& s = lk.settings;
  if (s.partialLink && !s.optimizePartialLink) return;
  GeneratedSymbols& g = lk.run.generated;
  auto prepare = [&](GeneratedSymbolDef& d, bool tableRow) {
    if (d.used == 0 || d.symbol == nullptr || d.symbol->elfSymbol == nullptr) return;
    if (d.inLinkerTable == 0) return;
    bool application = !s.partialLink;
    bool optimizedTable = s.optimizePartialLink && tableRow &&
                          (d.id == kGenCtors || d.id == kGenDtors || d.id == kGenEtiInitInfo);
    if (!application && !optimizedTable) return;
    d.symbol->elfSymbol->st_info = static_cast<uint8_t>(kStbGlobal << 4 | kSttObject);
    if (lk.run.eabi.entrySection != nullptr) lk.run.eabi.entrySection->headerIndex = 1;
  };
  for (GeneratedSymbolDef& d : g.builtins) prepare(d, true);
  for (GeneratedSymbolDef* d = g.first; d != nullptr; d = d->next) prepare(*d, false);
}

// What a section holds, for the memory a section the linker made goes to.
enum class Holds { kCode, kReadOnly, kData, kZeroFill };
Holds HoldsOf(const OutputSection& x) {
  if ((x.shdr.sh_flags & kShfExec) != 0) return Holds::kCode;
  if (x.shdr.sh_type == kShtNobits) return Holds::kZeroFill;
  if ((x.shdr.sh_flags & kShfWrite) != 0) return Holds::kData;
  return Holds::kReadOnly;
}
// The kind that shares memory with another when the command file places
// none of that kind: code with read-only data, data with zero-fill.
Holds Neighbour(Holds h) {
  switch (h) {
    case Holds::kCode: return Holds::kReadOnly;
    case Holds::kReadOnly: return Holds::kCode;
    case Holds::kData: return Holds::kZeroFill;
    case Holds::kZeroFill: return Holds::kData;
  }
  return h;
}

const char* HoldsText(Holds h) {
  switch (h) {
    case Holds::kCode: return "code";
    case Holds::kReadOnly: return "read-only data";
    case Holds::kData: return "data";
    case Holds::kZeroFill: return "zero-filled data";
  }
  return "";
}

// The command file's own memory of a section (its own or its GROUP's).
MemoryRegion* NamedRegionOf(const OutputSection& x) {
  MemoryRegion* r = x.region != nullptr ? x.region : x.parent != nullptr ? x.parent->region : nullptr;
  return r != nullptr && r->name != nullptr ? r : nullptr;
}

// A section the linker made for an input that no command-file line names
// goes into the memory of the first section the command file places that
// holds its kind of contents, after what is there; when the file's MEMORY
// has none for it, the link fails naming the section rather than placing
// it at address 0 outside every memory (the warning that made it becomes
// the error).
void GiveMadeSectionsMemory(Linker& lk) {
  LcfRoot& root = CommandFileRoot(lk);
  bool named = false;
  for (MemoryRegion* r = root.memory; r != nullptr; r = r->next) named = named || r->name != nullptr;
  if (!named) return;
  auto memoryFor = [&](Holds h) -> MemoryRegion* {
    for (OutputSection* y = root.sections; y != nullptr; y = y->next) {
      if (y->kind != kOutLoadable || y->madeForInput != 0 || y->shdr.sh_flags == 0) continue;
      MemoryRegion* r = NamedRegionOf(*y);
      if (r != nullptr && HoldsOf(*y) == h) return r;
    }
    return nullptr;
  };
  // An empty one (an assembler's empty ".data") takes no room anywhere.
  auto holdsBytes = [](const OutputSection& x) {
    for (const InputGroup* g = x.inputs; g != nullptr; g = g->next)
      for (const InputSection* s = g->matched; s != nullptr; s = s->nextMatched)
        if (s->header != nullptr && s->header->sh_size != 0) return true;
    return false;
  };
  bool missing = false;
  for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
    if (x->madeForInput == 0 || !holdsBytes(*x)) continue;
    MemoryRegion* r = memoryFor(HoldsOf(*x));
    if (r == nullptr) r = memoryFor(Neighbour(HoldsOf(*x)));
    if (r == nullptr) {
      const InputSection* first = x->inputs != nullptr ? x->inputs->matched : nullptr;
      ReportCountedError(lk, kMsgNoInputForSection,
                         {x->name, first != nullptr ? ObjectFileName(lk, first->objectIndex) : ""},
                         std::string("No section of SECTIONS holding ") + HoldsText(HoldsOf(*x)) +
                             " or " + HoldsText(Neighbour(HoldsOf(*x))) +
                             " is in a memory of MEMORY for it to follow: add '" + x->name +
                             " : {} > NAME' to SECTIONS, NAME a memory of MEMORY.");
      missing = true;
      continue;
    }
    x->region = r;
  }
  if (missing) ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

// A command file with MEMORY that leaves a section with bytes in no memory
// of its own (neither the section nor its GROUP names one or is bound to an
// address) has it placed in the default memory, after what is there, from
// address 0: said, since such a file names where its sections go.
void WarnOfDefaultMemory(Linker& lk) {
  LcfRoot& root = CommandFileRoot(lk);
  bool named = false;
  for (MemoryRegion* r = root.memory; r != nullptr; r = r->next) named = named || r->name != nullptr;
  if (!named) return;
  for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
    if (x->kind != kOutLoadable || x->phdr.p_memsz == 0) continue;
    bool bound = false;
    const MemoryRegion* r = nullptr;
    for (const OutputSection* y = x; y != nullptr && r == nullptr && !bound; y = y->parent) {
      bound = y->addressExpr != nullptr;
      r = y->region;
    }
    if (!bound && r != nullptr && r->name == nullptr)
      ReportWarning(lk, kMsgDefaultMemory, {x->name, x->phdr.p_vaddr});
  }
}

}  // namespace

void AppendToOrder(Linker& lk, OutputSection** order, int32_t& count, OutputSection& x,
                   void (*generate)(Linker&, OutputSection&)) {
  LayoutState& L = lk.run.layout;
  // One entry stays for the closing null.
  if (count + 1 >= L.capacity) {
    ReportCountedError(lk, kMsgInternalLinkerError, {kEabi, static_cast<int32_t>(__LINE__)});
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  x.generate = generate;
  order[count++] = &x;
  order[count] = nullptr;
}

void MakeDefaultRegions(Linker& lk) {
  EabiState& e = lk.run.eabi;
  if (e.commandFileInForce) return;
  const LinkSettings& s = lk.settings;
  constexpr uint32_t kUnbounded = 0xFFFFFFFF;
  if (s.romImage && s.romImageAddress != s.codeAddress) {
    MemoryRegion* init = NewRegion(lk, "init", s.romImageAddress, kUnbounded);
    LinkSymbol* entry = lk.run.entrySymbol;
    if (entry != nullptr && entry->scope >= 0 && entry->elfSymbol != nullptr) {
      ObjectFileEntry& o = lk.run.objects[entry->scope];
      const uint32_t shndx = SectionIndexOf(lk, o, *entry->elfSymbol);
      if (shndx != 0 && shndx < o.sectionCount && o.sections[shndx].outputSection != nullptr)
        o.sections[shndx].outputSection->region = init;
    }
  }
  MemoryRegion* code =
      NewRegion(lk, "code", s.useCodeAddress ? s.codeAddress : 0x10000, kUnbounded);
  LcfRoot& root = CommandFileRoot(lk);
  auto fill = [&](uint8_t typeCode, MemoryRegion* r) {
    for (OutputSection* x = root.sections; x != nullptr; x = x->next)
      if (x->region == nullptr && x->typeCode == typeCode) x->region = r;
  };
  for (uint8_t c : {kCodeCompressed, kCodeText, kCodeRodata, kCodeCtors, kCodeDtors, kCodeExtab,
                    kCodeExtabIndex, kCodeBinary})
    fill(c, code);
  MemoryRegion* data = s.useDataAddress ? NewRegion(lk, "data", s.dataAddress, kUnbounded) : code;
  fill(kCodeData, data);
  fill(kCodeMixed, data);
  MemoryRegion* sdata =
      s.useSmallDataAddress ? NewRegion(lk, "sdata", s.smallDataAddress, 0xFFFF) : data;
  GiveRegion(FirstOfCode(lk, kCodeSdata), sdata);
  MemoryRegion* sdata2 =
      s.useSmallData2Address ? NewRegion(lk, "sdata2", s.smallData2Address, 0xFFFF) : sdata;
  GiveRegion(FirstOfCode(lk, kCodeSdata2), sdata2);
  fill(kCodeBss, data);
  GiveRegion(FirstOfCode(lk, kCodeSdata0), NewRegion(lk, "sdata0", 0xFFFF8000, 0xFFFF));
  e.defaultRegion = code;
}

void PrepareLayout(Linker& lk) {
  EabiState& e = lk.run.eabi;
  LayoutState& L = lk.run.layout;
  const LinkSettings& s = lk.settings;
  CheckEabiCompliance(lk);
  for (int32_t id : {kGenCtors, kGenDtors}) {
    GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, id);
    if (d == nullptr) continue;
    if (s.optimizePartialLink) {
      d->used = 1;
      if (d->symbol != nullptr && d->symbol->elfSymbol != nullptr)
        d->symbol->elfSymbol->st_other |= kSymLive;
    }
    if (d->used == 0) continue;
    OutputSection* table = id == kGenCtors ? e.ctorsSection : e.dtorsSection;
    // Only a command file can leave a table without its section: the
    // standard list has both.
    if (table == nullptr)
      ReportCountedError(lk, kMsgTableSectionMissing,
                         {d->name, CommandFileName(lk), id == kGenCtors ? ".ctors" : ".dtors"});
    else
      table->headerIndex = 1;
  }
  MakeDefaultRegions(lk);
  if (e.commandFileInForce) GiveMadeSectionsMemory(lk);
  L.capacity = e.sectionCount + 1;
  L.layoutOrder = NewRecords<OutputSection*>(lk, static_cast<uint64_t>(L.capacity));
  L.layoutCount = 0;
  LcfRoot& root = CommandFileRoot(lk);
  for (OutputSection* x = root.sections; x != nullptr; x = x->next) x->generate = nullptr;
  e.entrySection = FindEntrySection(lk);
  if (e.ctorsSection == nullptr) {
    e.ctorsSection = e.entrySection;
    AddCtorsInputs(lk);
  }
  if (e.dtorsSection == nullptr) {
    e.dtorsSection = e.entrySection;
    AddDtorsInputs(lk);
  }
  for (OutputSection* table : {e.ctorsSection, e.dtorsSection})
    if (table != nullptr) ConvertTableRelocations(lk, *table);
  for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
    if (x->kind == kOutDebug || x->kind == kOutTable || x->kind == kOutCats) continue;
    void (*sizer)(Linker&, OutputSection&) = nullptr;
    SizerFor(x->kind, x->typeCode, sizer, lk);
    AppendToOrder(lk, L.layoutOrder, L.layoutCount, *x, sizer);
  }
  for (DebugSectionNode* n = e.debugSections; n != nullptr; n = n->next)
    AppendToOrder(lk, L.layoutOrder, L.layoutCount, *n->section, &LayOutDebugSection);
  if (e.lineSection != nullptr)
    AppendToOrder(lk, L.layoutOrder, L.layoutCount, *e.lineSection, &LayOutDebugSection);
  if (s.emitRelocations) {
    // The relocation sizers come with the relocation writer.
    for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
      bool wanted = x->kind == kOutLoadable || (x->kind == kOutDebug && s.generateSymbolics);
      if (!wanted || x->relaSection == nullptr) continue;
      x->relaSection->inputs = x->inputs;
      x->relaSection->suppressed = x->suppressed;
      AppendToOrder(lk, L.layoutOrder, L.layoutCount, *x->relaSection, nullptr);
    }
  }
  if (s.writeCatsSections) {
    for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
      if (x->kind != kOutLoadable || x->catsSection == nullptr) continue;
      x->catsSection->inputs = x->inputs;
      x->catsSection->suppressed = x->suppressed;
      AppendToOrder(lk, L.layoutOrder, L.layoutCount, *x->catsSection, &LayOutCatsSection);
      if (s.emitRelocations && x->catsSection->relaSection != nullptr) {
        OutputSection& r = *x->catsSection->relaSection;
        r.inputs = x->catsSection->inputs;
        r.suppressed = x->catsSection->suppressed;
        AppendToOrder(lk, L.layoutOrder, L.layoutCount, r, nullptr);
      }
    }
  }
  for (OutputSection* x : {e.symtabSection, e.shstrtabSection, e.strtabSection})
    if (x != nullptr) AppendToOrder(lk, L.layoutOrder, L.layoutCount, *x, nullptr);
  if (s.partialLink && e.commentSection != nullptr)
    AppendToOrder(lk, L.layoutOrder, L.layoutCount, *e.commentSection, nullptr);
  if (s.romImage && e.seginfoSection != nullptr)
    AppendToOrder(lk, L.layoutOrder, L.layoutCount, *e.seginfoSection, nullptr);
  L.prepared = true;
}

void PlaceSectionStart(Linker& lk, OutputSection& x) {
  if (x.kind != kOutLoadable && x.kind != kOutGroup) return;
  const LinkSettings& s = lk.settings;
  EabiState& e = lk.run.eabi;
  MemoryRegion* r = x.region != nullptr   ? x.region
                    : x.parent != nullptr ? x.parent->region
                                          : nullptr;
  if (r == nullptr) InternalError(lk, kEabi, __LINE__);
  if (s.partialLink && (r->origin != 0 || r->used != 0)) InternalError(lk, kEabi, __LINE__);
  x.phdr.p_vaddr = r->origin + r->used;
  x.phdr.p_memsz = 0;
  if (x.addressExpr != nullptr) x.addressExpr = EvaluateLcfExpression(lk, x.addressExpr, &x);
  if (x.phdr.p_align < x.requiredAlign) x.phdr.p_align = x.requiredAlign;
  uint32_t a = x.phdr.p_align != 0 ? x.phdr.p_align : 1;
  // A start at or past 4 GB is kept as its low 32 bits and a mark: the
  // section fails the link as one that runs past the address space once
  // its size is known (an empty one takes no room there and passes).
  uint64_t start;
  if (x.addressExpr == nullptr) {
    start = AlignUpWide(uint64_t{r->origin} + r->used, a);
  } else {
    start = AlignUpWide(x.addressExpr->number, a);
  }
  x.startsPastAddressSpace = start >= kAddressSpace ? 1 : 0;
  uint32_t address = static_cast<uint32_t>(start);
  if (x.addressExpr != nullptr) {
    if (x.addressIsFixed == 0 && x.startsPastAddressSpace == 0) {
      bool below = address < r->origin;
      bool above = r->length != 0xFFFFFFFF && uint64_t{address} > uint64_t{r->origin} + r->length;
      if (below || above) {
        char at[16], org[16], len[16];
        std::snprintf(at, sizeof at, "0x%.8x", address);
        std::snprintf(org, sizeof org, "0x%.8x", r->origin);
        std::snprintf(len, sizeof len, "0x%.8x", r->length);
        FailCounted(lk, kMsgAddressOutOfMemory,
                    {x.kind == kOutGroup ? "GROUP" : x.name, at, org, len});
      }
    } else if (x.addressIsFixed != 0) {
      r->origin = address;
    }
    if (s.partialLink) {
      address = r->origin = 0;
      x.startsPastAddressSpace = 0;
    }
  }
  x.phdr.p_vaddr = address;
  if (!s.romImage) {
    x.romAddress = x.ramBufferAddress = address;
  } else {
    x.romAddress = AlignUp(e.romCursor, a);
    x.ramBufferAddress = AlignUp(e.ramBufferCursor, a);
  }
  r->used = address - r->origin;
}

void PlaceSectionEnd(Linker& lk, OutputSection& x) {
  MemoryRegion* r = x.region != nullptr   ? x.region
                    : x.parent != nullptr ? x.parent->region
                                          : nullptr;
  if (r == nullptr) return;
  const LinkSettings& s = lk.settings;
  EabiState& e = lk.run.eabi;
  if (x.kind == kOutGroup) {
    // A GROUP has no size of its own: the address it was bound or aligned
    // to is where its members start, so it is kept, not taken back as an
    // empty section's padding would be.
    r->savedUsed = r->used;
    return;
  }
  if (x.phdr.p_memsz != 0) {
    if (!s.partialLink) {
      CheckRegionFits(lk, x, *r);
      r->used += x.phdr.p_memsz;
      r->savedUsed = r->used;
    }
    if (s.romImage) {
      e.romCursor = x.romAddress + x.phdr.p_filesz;
      e.ramBufferCursor = x.ramBufferAddress + x.phdr.p_filesz;
    }
  } else if (!s.partialLink) {
    // An empty section keeps neither the fill point's move nor its padding.
    x.phdr.p_vaddr -= r->used - r->savedUsed;
    if (!s.romImage) x.romAddress = x.ramBufferAddress = x.phdr.p_vaddr;
    r->used = r->savedUsed;
  }
}

void PrepareWriting(Linker& lk) {
  LayoutState& L = lk.run.layout;
  EabiState& e = lk.run.eabi;
  const LinkSettings& s = lk.settings;
  L.fileOrder = NewRecords<OutputSection*>(lk, static_cast<uint64_t>(L.capacity));
  L.fileCount = 0;
  LcfRoot& root = CommandFileRoot(lk);
  for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
    x->generate = nullptr;
    if (x->relaSection != nullptr) x->relaSection->generate = nullptr;
  }
  // The writers are set by the output writer; this order is what it runs.
  for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
    if (x->kind == kOutDebug || x->kind == kOutTable || x->kind == kOutCats) continue;
    if (x->typeCode == kCodeSinit) InternalError(lk, kEabi, __LINE__);
    AppendToOrder(lk, L.fileOrder, L.fileCount, *x, nullptr);
  }
  if (e.lineSection != nullptr)
    AppendToOrder(lk, L.fileOrder, L.fileCount, *e.lineSection, nullptr);
  for (DebugSectionNode* n = e.debugSections; n != nullptr; n = n->next)
    AppendToOrder(lk, L.fileOrder, L.fileCount, *n->section, nullptr);
  for (OutputSection* x : {e.shstrtabSection, e.strtabSection, e.symtabSection})
    if (x != nullptr) AppendToOrder(lk, L.fileOrder, L.fileCount, *x, nullptr);
  if (s.partialLink && e.commentSection != nullptr)
    AppendToOrder(lk, L.fileOrder, L.fileCount, *e.commentSection, nullptr);
  if (s.writeCatsSections)
    for (OutputSection* x = root.sections; x != nullptr; x = x->next)
      if (x->kind == kOutLoadable && x->catsSection != nullptr)
        AppendToOrder(lk, L.fileOrder, L.fileCount, *x->catsSection, nullptr);
  if (s.romImage && e.seginfoSection != nullptr)
    AppendToOrder(lk, L.fileOrder, L.fileCount, *e.seginfoSection, nullptr);
  if (s.emitRelocations)
    for (OutputSection* x = root.sections; x != nullptr; x = x->next) {
      bool wanted = x->kind == kOutLoadable || (x->kind == kOutDebug && s.generateSymbolics);
      if (wanted && x->relaSection != nullptr)
        AppendToOrder(lk, L.fileOrder, L.fileCount, *x->relaSection, nullptr);
    }
  if (s.writeCatsSections && s.emitRelocations)
    for (OutputSection* x = root.sections; x != nullptr; x = x->next)
      if (x->kind == kOutLoadable && x->catsSection != nullptr &&
          x->catsSection->relaSection != nullptr)
        AppendToOrder(lk, L.fileOrder, L.fileCount, *x->catsSection->relaSection, nullptr);
}

void LayOutContentSection(Linker& lk, OutputSection& x) { SizeSection(lk, x, false); }
void LayOutZeroFillSection(Linker& lk, OutputSection& x) { SizeSection(lk, x, true); }

void LayOutDebugSection(Linker& lk, OutputSection& x) {
  if (!lk.settings.generateSymbolics) return;
  // The line tables of older compilers' objects are merged once the code
  // has its addresses.
  if (&x == lk.run.eabi.lineSection) MergeLineTables(lk, x);
  LayOutDebugContents(lk, x);
}

void LayOutOutput(Linker& lk) {
  LayoutState& L = lk.run.layout;
  const LinkSettings& s = lk.settings;
  PrepareLayout(lk);
  RelocateDwarfLines(lk);
  PrepareGeneratedSymbols(lk);
  // Choosing the output's symbols decides which sections get a header, and
  // so the program header slots reserved below and the start-up tables.
  CollectOutputSymbols(lk);
  // The file starts with the ELF header and the program header slots.
  L.outputOffset = sizeof(Elf32Ehdr);
  if (!s.partialLink)
    for (int32_t i = 0; i < L.layoutCount; ++i) {
      const OutputSection& x = *L.layoutOrder[i];
      if (x.headerIndex != 0 && x.kind == kOutLoadable) L.outputOffset += s.romImage ? 64 : 32;
    }
  L.outputOffset = AlignUp(L.outputOffset, 16);
  L.functionCount = 0;
  L.pendingGaps.clear();
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection& x = *L.layoutOrder[i];
    PlaceSectionStart(lk, x);
    if (x.generate != nullptr) x.generate(lk, x);
    PlaceSectionEnd(lk, x);
  }
  if (lk.run.eabi.commandFileInForce && !s.partialLink) WarnOfDefaultMemory(lk);
}

}  // namespace vx::linker
