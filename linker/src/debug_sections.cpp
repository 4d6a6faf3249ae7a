// Layout, relocation and writing of the DWARF output sections. A debug
// section's addresses are offsets inside the section itself: a block
// starts where the kept blocks before it end, and a relocation to a debug
// symbol resolves to that offset.
#include <cstring>

#include "dwarf_merge.h"
#include "eabi_sections.h"
#include "elf_writer.h"
#include "files.h"
#include "layout_listings.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "relocation.h"
#include "symbols.h"

namespace vx::linker {

namespace {

using namespace dwarf;

constexpr char kGen[] = "ELF_gen";

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

const char* FileOf(Linker& lk, int32_t scope) {
  if (scope < 0 || scope >= lk.run.objectCount) return "";
  const ObjectFileEntry& o = lk.run.objects[scope];
  return o.inputFile != nullptr && o.inputFile->name != nullptr ? o.inputFile->name : "";
}

// The section of the same name in the executable INCLUDEDWARF names (only
// the first entry that matched a file counts), outside a partial link.
const InputSection* IncludedSection(Linker& lk, const char* name) {
  if (lk.settings.partialLink || lk.run.eabi.lcf == nullptr || name == nullptr) return nullptr;
  for (LcfFileEntry* e = lk.run.eabi.lcf->includeDwarf; e != nullptr; e = e->next) {
    if (e->matchedObject == 0) continue;
    int32_t i = e->matchedObject - 1;
    if (i < 0 || i >= lk.run.objectCount) return nullptr;
    const ObjectFileEntry& o = lk.run.objects[i];
    for (uint32_t k = 1; k < o.sectionCount && o.sections != nullptr; ++k)
      if (o.sections[k].name != nullptr && std::strcmp(o.sections[k].name, name) == 0 &&
          o.sections[k].header != nullptr)
        return &o.sections[k];
    return nullptr;
  }
  return nullptr;
}

template <class F>
void ForEachDebugInput(Linker& lk, OutputSection& x, F f) {
  for (InputGroup* g = x.inputs; g != nullptr; g = g->next) {
    if (g->groupKind != kGroupDebug) continue;
    for (InputSection* s = g->matched; s != nullptr; s = s->nextMatched) {
      if (s->objectIndex < 0 || s->objectIndex >= lk.run.objectCount)
        InternalError(lk, kGen, __LINE__);
      if (lk.run.objects[s->objectIndex].live == 0 || s->live == 0) continue;
      f(*s);
    }
  }
}

void Out(Linker& lk, const void* bytes, uint32_t count) { WriteOutputBytes(lk, bytes, count); }

// A relocation's target counts as kept when it is live; a section symbol
// also when the block it starts is kept (dead-stripping keeps the blocks a
// debug entry names, not their section symbols).
bool TargetKept(Linker& lk, const RelocationTarget& t) {
  if (t.symbol == nullptr) return false;
  if (Live(*t.symbol)) return true;
  if (SymType(*t.symbol) != kSttSection || Superseded(*t.symbol)) return false;
  LinkSymbol* s = SymbolOfEntry(lk, t.scope, *t.symbol);
  return s != nullptr && s->block != nullptr && s->block->live != 0;
}

}  // namespace

void LayOutDebugContents(Linker& lk, OutputSection& x) {
  ShowStatus(lk, kMsgLayout, {lk.settings.outputSpec.name, x.name});
  CheckUserBreak(lk);
  WriteLayoutHeader(lk, x.name);
  uint32_t running = 0;
  if (const InputSection* inc = IncludedSection(lk, x.name)) running = inc->header->sh_size;
  ForEachDebugInput(lk, x, [&](InputSection& s) {
    const bool named = lk.run.objects[s.objectIndex].namesDebugEntries != 0;
    bool first = true;
    for (SymbolBlock* b = s.blocks; b != nullptr; b = b->next) {
      // Only kept blocks are written, so only they take room.
      if (b->live == 0) continue;
      if (first) s.header->sh_addr = running;
      first = false;
      b->startAddress = running;
      b->endAddress = running + b->size;
      b->sectionOffset = running;
      if (lk.settings.emitRelocations && b->firstSymbol != nullptr)
        b->firstSymbol->finalAddress = running;
      if (named) {
        uint32_t at = running;
        for (LinkSymbol* y = b->firstSymbol; y != nullptr && y->block == b; y = y->nextByAddress) {
          Elf32Sym& e = *y->elfSymbol;
          const char* file = FileOf(lk, y->scope);
          const char* member = MapMemberColumn(lk, y->scope);
          if (Superseded(e)) continue;
          const bool section = SymType(e) == kSttSection;
          if (!Live(e) && !section) {
            if (lk.settings.listUnusedInMap)
              MapPrintf(lk, "  UNUSED   %06x ........ %s %s %s\r\n", e.st_size, y->name, file,
                        member);
            continue;
          }
          y->finalAddress = at;
          WriteLayoutLine(lk, at, e.st_size, at,
                          section ? 1 : static_cast<int32_t>(SymbolAlignment(lk, y->scope, e)),
                          y->name, file, member);
          if (!section) at += e.st_size;
        }
      }
      running += b->size;
    }
  });
  x.shdr.sh_offset = running;
}

void RelocateDebugSection(Linker& lk, InputSection& s) {
  if (s.relocations == nullptr) return;
  const uint32_t size = s.header != nullptr ? s.header->sh_size : 0;
  for (LinkSymbol* y = s.firstSymbol; y != nullptr; y = y->nextByAddress) {
    if (y->elfSymbol == nullptr || Superseded(*y->elfSymbol)) continue;
    if (y->block != nullptr && y->block->live == 0) continue;
    // A kept block's section symbol holds the relocations no named symbol
    // holds; dead-stripping keeps the block without marking the symbol.
    if (!Live(*y->elfSymbol) && (SymType(*y->elfSymbol) != kSttSection || y->block == nullptr))
      continue;
    for (ReferenceNode* n = y->references; n != nullptr; n = n->next) {
      if (n->relocation == nullptr) continue;
      const Elf32Rela& r = *n->relocation;
      const uint32_t type = r.r_info & 0xFF;
      // A reference whose entry was cut out names no symbol any more.
      if (type == 0 || (r.r_info >> 8) == 0) continue;
      Elf32Sym& sym = TargetSymbol(lk, s.objectIndex, r);
      RelocationTarget t = ResolveRelocationTarget(lk, sym, s.objectIndex);
      if (!TargetKept(lk, t)) continue;
      if (type != 1 && type != 24) {
        ReportCountedError(lk, kMsgUnsupportedRelocation,
                           {static_cast<int32_t>(type), SymbolName(lk, s.objectIndex, sym),
                            FileOf(lk, s.objectIndex), "", "", ""},
                           UnsupportedRelocationCause(type));
        ++lk.run.undefinedCount;
        continue;
      }
      if (s.contents == nullptr || uint64_t{r.r_offset} + 4 > size) Corrupt(lk, s);
      const uint32_t A = static_cast<uint32_t>(r.r_addend);
      uint32_t S = ResolvedTargetAddress(lk, t);
      if (t.scope >= 0 && SymType(*t.symbol) == kSttSection) {
        LinkSymbol* d = SymbolOfEntry(lk, t.scope, *t.symbol);
        if (d != nullptr && d->block != nullptr) {
          S = d->block->startAddress;
          if (uint64_t{S} + A > d->block->endAddress) S = d->block->endAddress;
        }
      }
      Put32(lk, s.contents + r.r_offset, S + A);
    }
  }
}

void WriteDebugSection(Linker& lk, OutputSection& x) {
  if (!lk.settings.generateSymbolics) return;
  LayoutState& L = lk.run.layout;
  ShowStatus(lk, kMsgWritingKind, {lk.settings.outputSpec.name, x.name});
  const uint32_t laidOut = x.shdr.sh_offset;
  x.shdr.sh_size = 0;
  if (laidOut == 0) return;
  uint32_t a = x.shdr.sh_addralign;
  if (a > 1) {
    static const uint8_t zeros[16] = {};
    uint32_t n = ((L.outputOffset + a - 1) & ~(a - 1)) - L.outputOffset;
    while (n > 0) {
      uint32_t k = n < sizeof zeros ? n : static_cast<uint32_t>(sizeof zeros);
      Out(lk, zeros, k);
      n -= k;
    }
  }
  x.shdr.sh_offset = L.outputOffset;
  const uint32_t start = L.outputOffset;
  if (const InputSection* inc = IncludedSection(lk, x.name)) {
    if (inc->contents == nullptr && inc->header->sh_size != 0) Corrupt(lk, *inc);
    Out(lk, inc->contents, inc->header->sh_size);
  }
  ForEachDebugInput(lk, x, [&](InputSection& s) {
    RelocateDebugSection(lk, s);
    const uint32_t size = s.header->sh_size;
    uint32_t at = 0;
    for (SymbolBlock* b = s.blocks; b != nullptr; at += b->size, b = b->next) {
      if (b->live == 0) continue;
      if (s.contents == nullptr || uint64_t{at} + b->size > size) Corrupt(lk, s);
      Out(lk, s.contents + at, b->size);
    }
  });
  x.shdr.sh_size = L.outputOffset - start;
  // Pass 1 said how much there is; a different count would shift nothing
  // visible but the section header, so it is an internal error.
  if (x.shdr.sh_size != laidOut) InternalError(lk, kGen, __LINE__);
}

}  // namespace vx::linker
