// Relocations carried into a partial link. A relocation is carried when it
// lies in a kept symbol of a kept input section and its target is kept too;
// its offset moves with the symbol that holds it.
#include "relocation_sections.h"

#include "byte_order.h"
#include "eabi_sections.h"
#include "layout.h"
#include "messages.h"
#include "relocation.h"
#include "symbols.h"

namespace vx::linker {

namespace {

constexpr char kGen[] = "ELF_gen";

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

template <class F>
void ForEachCarried(Linker& lk, OutputSection& rela, F f) {
  bool find = false;
  for (InputGroup* g = rela.inputs; g != nullptr; g = g->next) {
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
            if (n->relocation == nullptr) continue;
            Elf32Sym& sym = RelocationSymbol(lk, m->objectIndex, *n->relocation);
            RelocationTarget t = find ? FindRelocationTarget(lk, sym, m->objectIndex)
                                      : ResolveRelocationTarget(lk, sym, m->objectIndex);
            if (t.symbol == nullptr || !Live(*t.symbol) || Superseded(*t.symbol)) continue;
            f(*y, *n->relocation, *t.symbol);
          }
        }
      }
    }
  }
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
    ForEachCarried(lk, x, [&](LinkSymbol&, const Elf32Rela&, Elf32Sym&) { size += 12; });
    x.shdr.sh_size = size;
    if (size != 0) x.headerIndex = 1;
  }
}

std::vector<uint8_t> RelocationSectionBytes(Linker& lk, OutputSection& rela) {
  std::vector<uint8_t> out;
  ShowStatus(lk, 35, {lk.settings.outputSpec.name, rela.name});
  ForEachCarried(lk, rela, [&](LinkSymbol& y, const Elf32Rela& r, Elf32Sym& target) {
    LinkSymbol* t = SymbolOfEntry(lk, target);
    if (t == nullptr || t->outputIndex == 0) InternalError(lk, kGen, __LINE__);
    Elf32Rela o{};
    o.r_offset = r.r_offset - y.elfSymbol->st_value + y.finalAddress;
    o.r_info = t->outputIndex << 8 | (r.r_info & 0xFF);
    o.r_addend = r.r_addend;
    if (lk.SwapNeeded()) SwapRela(&o);
    const auto* p = reinterpret_cast<const uint8_t*>(&o);
    out.insert(out.end(), p, p + sizeof o);
  });
  return out;
}

}  // namespace vx::linker
