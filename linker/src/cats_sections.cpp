// The record sizes are read straight from the target-order bytes instead
// of turning the records to host order and back: the bytes written are
// the same (the fields a relocation rewrites are written in target order
// by the relocation), and a record is never left half converted.
#include "cats_sections.h"

#include "dead_strip.h"
#include "dwarf_merge.h"
#include "eabi_sections.h"
#include "inputs.h"
#include "memory.h"
#include "messages.h"
#include "relocation.h"
#include "symbols.h"
#include "vx/target/byte_order.h"

namespace vx::linker {

namespace {

// Pairs the records of cats sections with their relocations and keeps those whose target function
// survives dead-stripping. CollectCatsPieces runs first and makes a CatsPiece per record, to be
// found by block and by reference. LayOutCatsSection then marks the kept pieces as used and fixes
// the offsets and the section's size. CatsSectionBytes and CarriedCatsRelocations read those
// marks, so both need the layout done before them.
constexpr char kGen[] = "ELF_gen";

// Rounds v up to a multiple of a, which must be a power of two; 0 and 1 leave v alone. With v = 18
// and a = 4, 21 & ~3 gives 20.
uint32_t AlignUp(uint32_t v, uint32_t a) { return a <= 1 ? v : (v + a - 1) & ~(a - 1); }
bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

using vx::target::Read16;
using vx::target::Read32;

bool InUse(Linker& lk, int32_t i) {
  return i >= 0 && i < lk.run.objectCount && lk.run.objects[i].live != 0;
}

// The function a record describes is kept: a defined target by its own
// marks, an undefined one by those of the definition it stands for.
bool TargetKept(Linker& lk, const CatsPiece& p) {
  const Elf32Sym& t = *p.target;
  if (t.st_shndx != kShnUndef) return Live(t) && !Superseded(t);
  // An undefined target is looked up in the scope of the object that held the relocation. When no
  // definition is found, the record counts as not kept.
  RelocationTarget d = FindRelocationTarget(lk, *p.target, p.targetScope);
  return d.symbol != nullptr && Live(*d.symbol) && !Superseded(*d.symbol);
}

// Every kept input section of a loadable section's input groups that has
// a cats section.
template <class F>
void ForEachCatsInput(Linker& lk, OutputSection& x, F f) {
  for (InputGroup* g = x.inputs; g != nullptr; g = g->next) {
    if (g->groupKind != kGroupInputs) continue;
    for (InputSection* m = g->matched; m != nullptr; m = m->nextMatched)
      if (InUse(lk, m->objectIndex) && m->live != 0 && m->catsSection != nullptr)
        f(*m->catsSection);
  }
}

}  // namespace

// A fixed head plus counted entries, without padding: kind 1 with counts 2 and 3 takes 20 + 8 + 12
// = 40 bytes, kind 2 with a count byte of 5 takes 18, kind 3 with a count of 3 takes 24. The
// caller must first check that the bytes holding the counts are there.
uint32_t CatsRecordSize(const uint8_t* r, bool big) {
  switch (r[0]) {
    case 1:
      return 20 + 4 * Read32(r + 12, big) + 4 * Read32(r + 16, big);
    case 2:
      return 8 + 2 * uint32_t{r[1]};
    case 3:
      return 12 + 4 * Read16(r + 2, big);
    default:
      return 0;
  }
}

void CollectCatsPieces(Linker& lk) {
  StripState& st = lk.run.strip;
  const bool big = !lk.settings.littleEndian;
  for (int32_t i = 0; i < lk.run.objectCount; ++i) {
    ObjectFileEntry& o = lk.run.objects[i];
    if (o.live == 0 || o.sections == nullptr) continue;
    if (o.inputFile != nullptr && (o.inputFile->directiveFlags & kInputExcluded) != 0) continue;
    for (uint32_t k = 1; k < o.sectionCount; ++k) {
      InputSection& s = o.sections[k];
      if (s.live == 0 || s.catsSection == nullptr) continue;
      if (s.outputSection == nullptr || s.outputSection->catsSection == nullptr) continue;
      InputSection& t = *s.catsSection;
      if (t.outputSection != nullptr) continue;  // already gathered for another section
      t.outputSection = s.outputSection->catsSection;
      t.live = 1;
      if (t.firstSymbol == nullptr) InternalError(lk, kGen, __LINE__);
      if (t.split == 0) SplitSection(lk, t);
      const uint32_t size = t.header != nullptr ? t.header->sh_size : 0;
      // r is not reset per block or symbol: a reference that has a relocation takes the record at
      // r and moves r on. The walk therefore relies on the references coming in the order of the
      // records.
      uint32_t r = 0;
      for (SymbolBlock* b = t.blocks; b != nullptr; b = b->next) {
        CatsPiece** tail = &st.catsPiecesByBlock[b];
        for (LinkSymbol* y = b->firstSymbol; y != nullptr && y->block == b; y = y->nextByAddress) {
          if (Superseded(*y->elfSymbol)) continue;
          for (ReferenceNode* n = y->references; n != nullptr; n = n->next) {
            if (n->relocation == nullptr) continue;
            // A record's counts lie in its first 20 bytes at most; the
            // record itself must end inside the section.
            if (t.contents == nullptr || r >= size) ReportCorruptInput(lk, ObjectFileName(lk, i));
            const uint8_t* rec = t.contents + r;
            // The least that must be present before CatsRecordSize may read the counts, which end
            // at byte 20, 2 or 4 depending on the kind. The sum below is made in 64 bits so that a
            // large r cannot wrap past the check.
            uint32_t need = rec[0] == 1 ? 20 : rec[0] == 2 ? 2 : rec[0] == 3 ? 4 : 1;
            if (uint64_t{r} + need > size) ReportCorruptInput(lk, ObjectFileName(lk, i));
            uint32_t bytes = CatsRecordSize(rec, big);
            if (uint64_t{r} + bytes > size) ReportCorruptInput(lk, ObjectFileName(lk, i));
            auto* p = NewRecords<CatsPiece>(lk);
            p->kind = rec[0];
            p->offset = r;
            p->size = bytes;
            p->target = &RelocationSymbol(lk, i, *n->relocation);
            p->targetScope = i;
            st.catsPieceByReference[n] = p;
            *tail = p;
            tail = &p->next;
            // CatsSectionBytes skips blocks that are not live, whereas the layout counts their
            // pieces anyway; without this mark the two would disagree on the section's size.
            b->live = 1;
            // Relocation walks live symbols only.
            y->elfSymbol->st_other |= kSymLive;
            // Records start on multiples of 4: after an 18-byte record at offset 40 the next is
            // read at 60, not 58.
            r += AlignUp(bytes, 4);
          }
        }
      }
    }
  }
}

void LayOutCatsSection(Linker& lk, OutputSection& x) {
  LayoutState& L = lk.run.layout;
  StripState& st = lk.run.strip;
  ShowStatus(lk, kMsgLayout, {lk.settings.outputSpec.name, x.name});
  CheckUserBreak(lk);
  L.outputOffset = AlignUp(L.outputOffset, x.shdr.sh_addralign);
  x.shdr.sh_offset = L.outputOffset;
  uint32_t r = 0;
  ForEachCatsInput(lk, x, [&](InputSection& t) {
    if (t.header == nullptr || t.header->sh_type != kShtTraceback) InternalError(lk, kGen, __LINE__);
    bool first = true;
    for (SymbolBlock* b = t.blocks; b != nullptr; b = b->next) {
      const uint32_t start = r;
      if (lk.settings.partialLink && b->firstSymbol != nullptr) b->firstSymbol->finalAddress = r;
      uint32_t growth = 0;
      auto found = st.catsPiecesByBlock.find(b);
      for (CatsPiece* p = found != st.catsPiecesByBlock.end() ? found->second : nullptr;
           p != nullptr; p = p->next) {
        if (!TargetKept(lk, *p)) continue;
        uint32_t room = AlignUp(p->size, 4);
        L.outputOffset += room;
        growth += room;
        p->used = 1;
      }
      // The block shrinks to its kept records. With records of 18 and 40 bytes of which the first
      // is dropped, growth is 40 and the next block starts 40 bytes after this one.
      b->startAddress = start;
      b->endAddress = start + growth;
      r = start + growth;
      if (first) t.header->sh_addr = start;
      first = false;
    }
  });
  x.shdr.sh_size = r;
}

std::vector<uint8_t> CatsSectionBytes(Linker& lk, OutputSection& x) {
  std::vector<uint8_t> out;
  StripState& st = lk.run.strip;
  ShowStatus(lk, kMsgWritingKind, {lk.settings.outputSpec.name, x.name});
  if (x.shdr.sh_offset == 0 || x.suppressed != 0) return out;
  ForEachCatsInput(lk, x, [&](InputSection& t) {
    // The records are copied out of the input's contents, so these must be relocated before the
    // copy below.
    RelocateDebugSection(lk, t);
    for (SymbolBlock* b = t.blocks; b != nullptr; b = b->next) {
      if (b->live == 0) continue;
      auto found = st.catsPiecesByBlock.find(b);
      if (found == st.catsPiecesByBlock.end()) continue;
      for (CatsPiece* p = found->second; p != nullptr; p = p->next) {
        if (p->used == 0) continue;
        out.insert(out.end(), t.contents + p->offset, t.contents + p->offset + p->size);
        // Zeros fill the record up to the room the layout reserved, 20 bytes for a record of 18.
        // Without them the size check at the end fails.
        out.resize(AlignUp(static_cast<uint32_t>(out.size()), 4), 0);
      }
    }
  });
  if (out.size() != x.shdr.sh_size) InternalError(lk, kGen, __LINE__);
  return out;
}

std::vector<CarriedCatsRelocation> CarriedCatsRelocations(Linker& lk, OutputSection& rela) {
  std::vector<CarriedCatsRelocation> out;
  if (!lk.settings.partialLink) InternalError(lk, kGen, __LINE__);
  StripState& st = lk.run.strip;
  ForEachCatsInput(lk, rela, [&](InputSection& t) {
    if (t.live == 0) return;
    for (SymbolBlock* b = t.blocks; b != nullptr; b = b->next) {
      if (b->live == 0) continue;
      for (LinkSymbol* y = b->firstSymbol; y != nullptr && y->block == b; y = y->nextByAddress) {
        if (!Live(*y->elfSymbol) || Superseded(*y->elfSymbol)) continue;
        // Starts from zero for each symbol. If its records take 20, 40 and 12 bytes and the first
        // is dropped, the relocations of the other two are returned with dropped = 20.
        uint32_t dropped = 0;
        for (ReferenceNode* n = y->references; n != nullptr; n = n->next) {
          if (n->relocation == nullptr) continue;
          auto found = st.catsPieceByReference.find(n);
          if (found == st.catsPieceByReference.end()) InternalError(lk, kGen, __LINE__);
          const CatsPiece& p = *found->second;
          if (p.used == 0) {
            dropped += AlignUp(p.size, 4);
            continue;
          }
          out.push_back({y, n->relocation, p.target, p.targetScope, dropped});
        }
      }
    }
  });
  return out;
}

}  // namespace vx::linker
