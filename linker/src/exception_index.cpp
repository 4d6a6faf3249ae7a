// The exception-table index. Entries whose function was dead-stripped are
// dropped here, so the index, its counts and "_eti_init_info" only ever
// describe code that is in the output.
#include "exception_index.h"

#include "generated_symbols.h"
#include "layout_listings.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "relocation.h"
#include "symbols.h"

namespace vx::linker {

namespace {

// Lays out and fills the exception index in two steps tied together by fields in the link state.
// Sizing compacts each group's entry array to its live entries and records the count, the table
// size and the index's start and end offsets. Placing then sorts those arrays, walks the same
// offsets again to assign addresses, and must finish exactly at the recorded end. The table bytes
// are built last, because they take their values from the sorted order and the assigned addresses.
constexpr char kGen[] = "ELF_gen";

uint32_t AlignUp(uint32_t v, uint32_t a) { return a <= 1 ? v : (v + a - 1) & ~(a - 1); }
bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }

// Sizing, placing and building the bytes all ask this one question, so they agree on whether the
// table takes up space.
bool TableWanted(const Linker& lk) {
  return !lk.settings.partialLink || lk.settings.optimizePartialLink;
}

LinkSymbol* Eti(Linker& lk) {
  GeneratedSymbolDef* d = FindGeneratedSymbolById(lk, kGenEtiInitInfo);
  return d != nullptr && d->symbol != nullptr && d->symbol->elfSymbol != nullptr ? d->symbol
                                                                                 : nullptr;
}

uint32_t FunctionAddress(Linker& lk, const LiveRoot& r) {
  return RelocationTargetAddress(lk, *r.partner, r.partnerScope);
}

}  // namespace

// Works on a local offset and changes the caller's running size only when an entry survives, so an
// empty index adds not even alignment padding. Running it is what makes the group counts safe to
// use later, since they then cover live entries only.
void SizeExceptionIndex(Linker& lk, OutputSection& x, uint32_t& size) {
  LayoutState& L = lk.run.layout;
  StripState& st = lk.run.strip;
  (void)x;
  uint32_t s = AlignUp(size, 4);
  CheckUserBreak(lk);
  int32_t total = 0, groups = 0;
  for (ExceptionIndexGroup* g = st.exceptionGroups; g != nullptr; g = g->next) {
    int32_t kept = 0;
    for (int32_t i = 0; i < g->count; ++i) {
      LiveRoot* r = g->entries[i];
      if (!Live(*r->symbol)) continue;
      // A live entry must have a live function: its address is the sort key later and its size
      // ends the code range.
      if (r->partner == nullptr || !Live(*r->partner)) InternalError(lk, kGen, __LINE__);
      s = AlignUp(s, SymbolAlignment(lk, r->scope, *r->symbol));
      s += r->symbol->st_size;
      // Compacts in place; kept never exceeds i, so no unread entry is overwritten.
      g->entries[kept++] = r;
    }
    g->count = kept;
    if (kept != 0) ++groups;
    total += kept;
  }
  st.exceptionCount = total;
  L.etiSize = 0;
  if (total != 0) {
    LinkSymbol* eti = Eti(lk);
    if (TableWanted(lk)) {
      // One 16-byte record per group that kept entries, plus the closing zero record: two such
      // groups give 48 bytes.
      L.etiSize = static_cast<uint32_t>(groups + 1) * 16;
      if (eti != nullptr) eti->elfSymbol->st_size = L.etiSize;
      s = AlignUp(s, 4) + L.etiSize;
    } else if (eti != nullptr) {
      eti->elfSymbol->st_size = 0;
      // Global binding with no type, in the ELF encoding of st_info.
      eti->elfSymbol->st_info = 0x10;
    }
  }
  L.indexStart = size;
  if (total != 0) size = s;
  L.indexEnd = size;
}

bool ExceptionIndexPresent(const Linker& lk) { return lk.run.strip.exceptionCount != 0; }

void PlaceExceptionIndex(Linker& lk) {
  StripState& st = lk.run.strip;
  LayoutState& L = lk.run.layout;
  OutputSection* x = lk.run.eabi.extabindexSection;
  if (st.exceptionCount == 0 || x == nullptr) return;
  CheckUserBreak(lk);
  // Shell sort by function address, gaps 1, 4, 13, 40, ...
  for (ExceptionIndexGroup* g = st.exceptionGroups; g != nullptr; g = g->next) {
    // Addresses are looked up once, and each key then moves in step with its entry.
    std::vector<uint32_t> key(static_cast<size_t>(g->count));
    for (int32_t i = 0; i < g->count; ++i) key[static_cast<size_t>(i)] = FunctionAddress(lk, *g->entries[i]);
    int32_t h = 1;
    while (3 * h + 1 < g->count) h = 3 * h + 1;
    // Steps back through the same gaps: 14 entries start at 13, then 4, then 1. The last pass, at
    // gap 1, leaves the group fully ordered.
    for (; h >= 1; h = (h - 1) / 3) {
      for (int32_t i = h; i < g->count; ++i) {
        LiveRoot* r = g->entries[i];
        uint32_t k = key[static_cast<size_t>(i)];
        int32_t j = i;
        for (; j >= h && key[static_cast<size_t>(j - h)] > k; j -= h) {
          g->entries[j] = g->entries[j - h];
          key[static_cast<size_t>(j)] = key[static_cast<size_t>(j - h)];
        }
        g->entries[j] = r;
        key[static_cast<size_t>(j)] = k;
      }
      if (h == 1) break;
    }
  }
  ShowStatus(lk, kMsgLayout, {lk.settings.outputSpec.name, x->name});
  // The entries are placed only now, so they get a listing of their own.
  WriteLayoutHeader(lk, x->name);
  const uint32_t base = x->phdr.p_vaddr;
  // Offsets count from the section's start and repeat the sizing arithmetic, now in sorted order.
  uint32_t o = AlignUp(L.indexStart, 4);
  for (ExceptionIndexGroup* g = st.exceptionGroups; g != nullptr; g = g->next)
    for (int32_t i = 0; i < g->count; ++i) {
      LiveRoot& r = *g->entries[i];
      uint32_t a = SymbolAlignment(lk, r.scope, *r.symbol);
      o = AlignUp(o, a);
      LinkSymbol* s = SymbolOfEntry(lk, r.scope, *r.symbol);
      if (s == nullptr) InternalError(lk, kGen, __LINE__);
      s->finalAddress = base + o;
      WriteLayoutLine(lk, o, r.symbol->st_size, s->finalAddress, static_cast<int32_t>(a), s->name,
                      MapFileColumn(lk, r.scope), MapMemberColumn(lk, r.scope));
      o += r.symbol->st_size;
    }
  if (TableWanted(lk)) {
    o = AlignUp(o, 4);
    if (LinkSymbol* eti = Eti(lk)) {
      eti->finalAddress = base + o;
      eti->elfSymbol->st_shndx = static_cast<uint16_t>(x->number);
    }
    o += L.etiSize;
  }
  // Dead entries have already left the groups, so they are found through the full list of
  // exception roots.
  if (lk.settings.listUnusedInMap)
    for (LiveRoot* r = st.exceptions; r != nullptr; r = r->next) {
      if (r->symbol == nullptr || Live(*r->symbol)) continue;
      if (r->scope < 0 || r->scope >= lk.run.objectCount || lk.run.objects[r->scope].live == 0)
        continue;
      LinkSymbol* s = SymbolOfEntry(lk, r->scope, *r->symbol);
      MapPrintf(lk, "  UNUSED   %06x ........ %s %s %s\r\n", r->symbol->st_size,
                s != nullptr ? s->name : "", MapFileColumn(lk, r->scope),
                MapMemberColumn(lk, r->scope));
    }
  // The sorted walk must need the same padding as the unsorted one, or the space reserved would
  // not match.
  if (o != L.indexEnd) InternalError(lk, kGen, __LINE__);
}

// Needs at least one kept entry when the table is wanted: with none the size is zero and the
// closing check fails.
std::vector<uint8_t> EtiInitInfoBytes(Linker& lk) {
  std::vector<uint8_t> out;
  if (!TableWanted(lk)) return out;
  LayoutState& L = lk.run.layout;
  out.assign(L.etiSize, 0);
  size_t k = 0;
  auto put = [&](size_t at, uint32_t v) {
    for (int i = 0; i < 4; ++i)
      out[at + static_cast<size_t>(i)] =
          static_cast<uint8_t>(v >> (lk.SwapNeeded() ? 24 - 8 * i : 8 * i));
  };
  for (ExceptionIndexGroup* g = lk.run.strip.exceptionGroups; g != nullptr; g = g->next) {
    if (g->count == 0) continue;
    // Leaves room for this record and the zero record after it.
    if ((k + 2) * 16 > out.size()) InternalError(lk, kGen, __LINE__);
    LiveRoot& first = *g->entries[0];
    LiveRoot& last = *g->entries[g->count - 1];
    LinkSymbol* fs = SymbolOfEntry(lk, first.scope, *first.symbol);
    LinkSymbol* ls = SymbolOfEntry(lk, last.scope, *last.symbol);
    if (fs == nullptr || ls == nullptr) InternalError(lk, kGen, __LINE__);
    uint32_t f0 = FunctionAddress(lk, first), f1 = FunctionAddress(lk, last);
    size_t at = k * 16;
    // A partial link leaves the three address words zero and fills in only the code size.
    if (!lk.settings.partialLink) {
      put(at, fs->finalAddress);
      put(at + 4, ls->finalAddress + last.symbol->st_size);
      put(at + 8, f0);
    }
    // Spans from the first function's start to the last one's end, gaps included: 0x1000 and
    // 0x1200 with a last size of 0x40 give 0x240.
    put(at + 12, f1 - f0 + last.partner->st_size);
    ++k;
  }
  if ((k + 1) * 16 != out.size()) InternalError(lk, kGen, __LINE__);
  return out;
}

}  // namespace vx::linker
