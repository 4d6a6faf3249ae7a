// Constructor and destructor tables. A table that the program does not
// reference ("_ctors" unused) but that has entries is an error: its
// constructors would never run.
#include "ctor_tables.h"

#include <cstring>

#include "generated_symbols.h"
#include "link_driver.h"
#include "messages.h"

namespace vx::linker {

namespace {

int TableOf(const InputGroup& g) {
  if (g.sectionName == nullptr) return 0;
  if (std::strcmp(g.sectionName, ".ctors") == 0) return 1;
  if (std::strcmp(g.sectionName, ".dtors") == 0) return 2;
  return 0;
}

bool Used(Linker& lk, int t) {
  GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, t == 1 ? kGenCtors : kGenDtors);
  return d != nullptr && d->used != 0;
}

int32_t& Count(Linker& lk, int t) {
  return t == 1 ? lk.run.strip.ctorCount : lk.run.strip.dtorCount;
}
uint32_t& Start(Linker& lk, int t) {
  return t == 1 ? lk.run.layout.ctorTableStart : lk.run.layout.dtorTableStart;
}

void Open(Linker& lk, TableWalk& w, int t) {
  if (Count(lk, t) == 0 && !Used(lk, t)) return;
  uint32_t s = w.size(w.context);
  uint32_t pad = ((s + 3) & ~3u) - s;
  w.grow(w.context, pad);
  if (w.sizing) Start(lk, t) = w.section->phdr.p_vaddr + s + pad;
  w.open = t;
}

void Close(Linker& lk, TableWalk& w, int t, bool empty) {
  const LinkSettings& s = lk.settings;
  if (s.partialLink && !s.optimizePartialLink) return;
  if (Used(lk, t)) {
    if (w.sizing) {
      if (empty) {
        uint32_t size = w.size(w.context);
        Start(lk, t) = w.section->phdr.p_vaddr + size;
        Count(lk, t) = 0;
      } else {
        Count(lk, t) = static_cast<int32_t>(
            (w.size(w.context) - (Start(lk, t) - w.section->phdr.p_vaddr)) / 4);
      }
    }
    w.grow(w.context, 4);
    return;
  }
  if (w.sizing && Count(lk, t) != 0) {
    ReportCountedError(lk, t == 1 ? kMsgCtorsBeforeMain : kMsgDtorsInExit);
    // The link fails as any other, with "Link failed."; what it found so
    // far stays readable in the map.
    FailAfterMap(lk);
  }
}

}  // namespace

void TableGroup(Linker& lk, TableWalk& w, const InputGroup& g) {
  int t = TableOf(g);
  if (w.open != 0 && t != w.open) {
    Close(lk, w, w.open, false);
    w.open = 0;
  }
  if (t != 0 && !w.seen[t]) {
    w.seen[t] = true;
    Open(lk, w, t);
  }
}

void TableSectionEnd(Linker& lk, TableWalk& w) {
  if (w.open != 0) {
    Close(lk, w, w.open, false);
    w.open = 0;
  }
  const EabiState& e = lk.run.eabi;
  if (w.section == e.ctorsSection && !w.seen[1]) Close(lk, w, 1, true);
  if (w.section == e.dtorsSection && !w.seen[2]) Close(lk, w, 2, true);
}

}  // namespace vx::linker
