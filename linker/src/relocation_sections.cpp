// Relocations carried into a partial link. A relocation is carried when it
// lies in a kept symbol of a kept input section and its target is kept too;
// its offset moves with the symbol that holds it.
#include "relocation_sections.h"

#include <cstring>

#include "byte_order.h"
#include "cats_sections.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "layout.h"
#include "messages.h"
#include "relocation.h"
#include "symbols.h"

namespace vx::linker {

namespace {

constexpr char kGen[] = "ELF_gen";

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

bool Same(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

// The records of "_eti_init_info" that an optimized partial link covers
// with relocations (words 0 to 2 of each; the code size needs none).
uint32_t EtiRecordCount(Linker& lk) {
  if (!lk.settings.optimizePartialLink || lk.run.strip.exceptionCount == 0) return 0;
  GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, kGenEtiInitInfo);
  if (d == nullptr || d->used == 0 || lk.run.layout.etiSize <= 16) return 0;
  return lk.run.layout.etiSize / 16 - 1;
}

// `after(group)` runs at the end of every input group.
template <class F, class G>
void ForEachCarried(Linker& lk, OutputSection& rela, F f, G after) {
  bool find = false;
  for (InputGroup* g = rela.inputs; g != nullptr; after(*g), g = g->next) {
    if (g->groupKind == kGroupDebug) find = true;
    if (g->groupKind != kGroupInputs && g->groupKind != kGroupDebug && g->groupKind != kGroupCats)
      continue;
    for (InputSection* m = g->matched; m != nullptr; m = m->nextMatched) {
      if (m->objectIndex < 0 || m->objectIndex >= lk.run.objectCount) continue;
      if (lk.run.objects[m->objectIndex].live == 0 || m->live == 0) continue;
      for (SymbolBlock* b = m->blocks; b != nullptr; b = b->next) {
        if (b->live == 0) continue;
        for (LinkSymbol* y = b->firstSymbol; y != nullptr && y->block == b; y = y->nextByAddress) {
          if (y->elfSymbol == nullptr || !Live(*y->elfSymbol) || Superseded(*y->elfSymbol))
            continue;
          for (ReferenceNode* n = y->references; n != nullptr; n = n->next) {
            // DWARF merging takes the symbol off a removed function's address.
            if (n->relocation == nullptr || (n->relocation->r_info >> 8) == 0) continue;
            Elf32Sym& sym = RelocationSymbol(lk, m->objectIndex, *n->relocation);
            RelocationTarget t = find ? FindRelocationTarget(lk, sym, m->objectIndex)
                                      : ResolveRelocationTarget(lk, sym, m->objectIndex);
            if (t.symbol == nullptr || !Live(*t.symbol) || Superseded(*t.symbol)) continue;
            f(*y, *n->relocation, t);
          }
        }
      }
    }
  }
}

// Three address relocations per "_eti_init_info" record: its first index
// entry, the end of its last one and its first function.
void WriteEtiRelocations(Linker& lk, std::vector<uint8_t>& out) {
  const uint32_t records = EtiRecordCount(lk);
  if (records == 0) return;
  GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, kGenEtiInitInfo);
  if (d->symbol == nullptr) InternalError(lk, kGen, __LINE__);
  const uint32_t base = d->symbol->finalAddress;
  auto index = [&](Elf32Sym& e, int32_t scope) {
    RelocationTarget t = FindRelocationTarget(lk, e, scope);
    LinkSymbol* s = t.symbol != nullptr ? SymbolOfEntry(lk, t.scope, *t.symbol) : nullptr;
    if (s == nullptr || s->outputIndex == 0) InternalError(lk, kGen, __LINE__);
    return s->outputIndex;
  };
  auto put = [&](uint32_t offset, uint32_t symbol, uint32_t addend) {
    Elf32Rela o{offset, symbol << 8 | 1u, static_cast<int32_t>(addend)};
    if (lk.SwapNeeded()) SwapRela(&o);
    const auto* p = reinterpret_cast<const uint8_t*>(&o);
    out.insert(out.end(), p, p + sizeof o);
  };
  uint32_t k = 0;
  for (ExceptionIndexGroup* g = lk.run.strip.exceptionGroups; g != nullptr; g = g->next) {
    if (g->count == 0) continue;
    if (k == records) InternalError(lk, kGen, __LINE__);
    LiveRoot& first = *g->entries[0];
    LiveRoot& last = *g->entries[g->count - 1];
    const uint32_t at = base + 16 * k;
    put(at, index(*first.symbol, first.scope), 0);
    put(at + 4, index(*last.symbol, last.scope), last.symbol->st_size);
    put(at + 8, index(*first.partner, first.partnerScope), 0);
    ++k;
  }
  if (k != records) InternalError(lk, kGen, __LINE__);
}

}  // namespace

void SizeRelocationSections(Linker& lk) {
  if (!lk.settings.emitRelocations) return;
  LayoutState& L = lk.run.layout;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection& x = *L.layoutOrder[i];
    if (x.typeCode != kCodeRela || x.suppressed != 0) continue;
    // Only the companions of sections that reach the output carry anything.
    if (x.owner != nullptr && x.owner->headerIndex == 0) continue;
    uint32_t size = 0;
    if (x.owner != nullptr && x.owner->kind == kOutCats)
      size = static_cast<uint32_t>(12 * CarriedCatsRelocations(lk, x).size());
    else
      ForEachCarried(
          lk, x, [&](LinkSymbol&, const Elf32Rela&, const RelocationTarget&) { size += 12; },
          [&](const InputGroup& g) {
            if (Same(g.sectionName, "extabindex")) size += 36 * EtiRecordCount(lk);
          });
    x.shdr.sh_size = size;
    if (size != 0) x.headerIndex = 1;
  }
}

std::vector<uint8_t> RelocationSectionBytes(Linker& lk, OutputSection& rela) {
  std::vector<uint8_t> out;
  ShowStatus(lk, kMsgWritingKind, {lk.settings.outputSpec.name, rela.name});
  // `target` is an entry of object `scope`, or one the link made.
  auto put = [&](LinkSymbol& y, const Elf32Rela& r, int32_t scope, const Elf32Sym& target,
                 uint32_t dropped) {
    LinkSymbol* t = SymbolOfEntry(lk, scope, target);
    if (t == nullptr || t->outputIndex == 0) InternalError(lk, kGen, __LINE__);
    Elf32Rela o{};
    o.r_offset = r.r_offset - y.elfSymbol->st_value - dropped + y.finalAddress;
    o.r_info = t->outputIndex << 8 | (r.r_info & 0xFF);
    o.r_addend = r.r_addend;
    if (lk.SwapNeeded()) SwapRela(&o);
    const auto* p = reinterpret_cast<const uint8_t*>(&o);
    out.insert(out.end(), p, p + sizeof o);
  };
  if (rela.owner != nullptr && rela.owner->kind == kOutCats) {
    // A record's relocation names the function it describes; in a partial
    // link that is its definition's output symbol, or the undefined
    // symbol itself when the function lies elsewhere.
    for (const CarriedCatsRelocation& c : CarriedCatsRelocations(lk, rela)) {
      RelocationTarget d = FindRelocationTarget(lk, *c.target, c.targetScope);
      if (d.symbol != nullptr)
        put(*c.owner, *c.relocation, d.scope, *d.symbol, c.dropped);
      else
        put(*c.owner, *c.relocation, c.targetScope, *c.target, c.dropped);
    }
    return out;
  }
  ForEachCarried(
      lk, rela,
      [&](LinkSymbol& y, const Elf32Rela& r, const RelocationTarget& t) {
        put(y, r, t.scope, *t.symbol, 0);
      },
      [&](const InputGroup& g) {
        if (Same(g.sectionName, "extabindex")) WriteEtiRelocations(lk, out);
      });
  return out;
}

}  // namespace vx::linker
