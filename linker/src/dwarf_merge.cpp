// Compaction of the DWARF 1 inputs of objects that name their entries:
// every debug entry carries a symbol ".dwarf." + its tag in four hex
// digits, every piece of a line table a symbol ".line.", so what is kept
// follows from the symbols' live marks alone.
//
// A compile unit's entry is kept while its children are read; when none of
// them is live, the entry, its two null entries and (through the target of
// its fourth relocation) its whole line table go. The second null entry
// carries the padding that aligns the next compile unit; it is cut down or
// grown as the new position needs. Growing could overtake bytes not yet
// read, so ".debug" is rebuilt in a buffer of its own rather than in place,
// and the section's new size counts the inserted bytes.
#include "dwarf_merge.h"

#include <cstring>
#include <string>
#include <vector>

#include "eabi_sections.h"
#include "inputs.h"
#include "memory.h"
#include "messages.h"
#include "relocation.h"
#include "symbols.h"
#include "vx/target/byte_order.h"

namespace vx::linker {

namespace dwarf {

uint32_t Get32(const Linker& lk, const uint8_t* p) {
  return vx::target::Read32(p, lk.SwapNeeded());
}
uint16_t Get16(const Linker& lk, const uint8_t* p) {
  return vx::target::Read16(p, lk.SwapNeeded());
}
void Put32(const Linker& lk, uint8_t* p, uint32_t v) { vx::target::Write32(p, v, lk.SwapNeeded()); }
void Put16(const Linker& lk, uint8_t* p, uint16_t v) { vx::target::Write16(p, v, lk.SwapNeeded()); }

// The file is named on the first line, the section on the second, so that
// an object with several debug and line sections says which one to look at.
void Corrupt(Linker& lk, const InputSection& s) {
  ReportCorruptInput(lk,
                     s.objectIndex >= 0 && s.objectIndex < lk.run.objectCount
                         ? ObjectFileName(lk, s.objectIndex)
                         : "",
                     "its debugging information, section " + std::to_string(s.sectionIndex) + " '" +
                         (s.name != nullptr ? s.name : "") +
                         "', is damaged: an entry, a line table or a reference in it runs "
                         "outside it or back to an earlier entry");
}

Elf32Rela* FindRelocation(const InputSection* relocations, uint32_t offset, uint32_t& cursor) {
  if (relocations == nullptr || relocations->header == nullptr || relocations->contents == nullptr)
    return nullptr;
  auto* r = reinterpret_cast<Elf32Rela*>(relocations->contents);
  uint32_t count = relocations->header->sh_size / sizeof(Elf32Rela);
  if (cursor > count) cursor = count;
  // Relocations mostly ascend by offset: forward from the cursor first.
  for (uint32_t k = 0; k < count; ++k) {
    uint32_t i = cursor + k < count ? cursor + k : cursor + k - count;
    if (r[i].r_offset == offset) {
      cursor = i + 1;
      return &r[i];
    }
  }
  return nullptr;
}

Elf32Sym& TargetSymbol(Linker& lk, int32_t objectIndex, const Elf32Rela& r) {
  return RelocationSymbol(lk, objectIndex, r);
}

}  // namespace dwarf

namespace {

using namespace dwarf;

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }
bool IsSectionSymbol(const LinkSymbol& s) { return SymType(*s.elfSymbol) == kSttSection; }

[[noreturn]] void Fault(Linker& lk, int line) { InternalError(lk, kModule, line); }

OutputSection* OutputSectionNamed(Linker& lk, const char* name) {
  for (OutputSection* x = CommandFileRoot(lk).sections; x != nullptr; x = x->next)
    if (x->name != nullptr && std::strcmp(x->name, name) == 0) return x;
  return nullptr;
}

// The inputs the named passes take.
bool Named(Linker& lk, const InputSection& s) {
  if (s.objectIndex < 0 || s.objectIndex >= lk.run.objectCount) return false;
  const ObjectFileEntry& o = lk.run.objects[s.objectIndex];
  return o.live != 0 && o.namesDebugEntries != 0 && s.header != nullptr &&
         s.header->sh_size != 0 && s.live != 0 && s.noCompilerData == 0;
}

template <class F>
void ForEachNamedInput(Linker& lk, OutputSection* x, F f) {
  if (x == nullptr) return;
  if (UserBreakRequested(lk)) AbortRequest(lk, kAbortUserBreak);
  for (InputGroup* g = x->inputs; g != nullptr; g = g->next) {
    if (g->groupKind != kGroupDebug) continue;
    for (InputSection* s = g->matched; s != nullptr; s = s->nextMatched)
      if (Named(lk, *s)) f(*s);
  }
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// A block's symbols in address order.
template <class F>
void ForEachOfBlock(SymbolBlock& b, F f) {
  for (LinkSymbol* y = b.firstSymbol; y != nullptr && y->block == &b;) {
    LinkSymbol* next = y->nextByAddress;
    f(*y);
    y = next;
  }
}

// One slot of the compile unit being read: its entry and the two null
// entries after its children in ".debug", the head and end of its table in
// ".line".
struct Slot {
  LinkSymbol* symbol;
  uint32_t offset;
  uint32_t removed;
  bool live;
};

class DebugCompactor {
 public:
  DebugCompactor(Linker& lk, InputSection& s)
      : lk_(lk), s_(s), size_(s.header->sh_size), source_(s.contents) {}

  void Run() {
    if (source_ == nullptr) Corrupt(lk_, s_);
    out_.reserve(size_ + 16);
    for (SymbolBlock* b = s_.blocks; b != nullptr; b = b->next) Block(*b);
    // The rebuilt contents replace the input's; relocation offsets and
    // symbol values were moved with them.
    auto* bytes = static_cast<uint8_t*>(ArenaZeroed(lk_, out_.size() + 4));
    if (!out_.empty()) std::memcpy(bytes, out_.data(), out_.size());
    s_.contents = bytes;
    s_.header->sh_size = static_cast<uint32_t>(out_.size());
  }

 private:
  uint32_t Written() const { return static_cast<uint32_t>(out_.size()); }

  // The next `n` input bytes, which must lie inside the section.
  const uint8_t* Source(uint32_t n) {
    uint64_t at = uint64_t{kept_} + removed_;
    if (at + n > size_) Corrupt(lk_, s_);
    return source_ + at;
  }

  void Copy(const uint8_t* p, uint32_t n) { out_.insert(out_.end(), p, p + n); }

  // Copies an entry, moves its relocations with it.
  void Keep(LinkSymbol& y, bool move) {
    Elf32Sym& e = *y.elfSymbol;
    const uint32_t from = kept_ + removed_;
    const uint32_t to = Written();
    Copy(Source(e.st_size), e.st_size);
    e.st_value = to;
    kept_ += e.st_size;
    blockBytes_ += e.st_size;
    if (move && from != to)
      for (ReferenceNode* n = y.references; n != nullptr; n = n->next)
        if (n->relocation != nullptr) n->relocation->r_offset += to - from;
  }

  // An entry's symbol must describe bytes of its own section.
  void CheckSymbol(const Elf32Sym& e) {
    if (uint64_t{e.st_value} + e.st_size > size_) Corrupt(lk_, s_);
  }

  void Block(SymbolBlock& b) {
    blockBytes_ = 0;
    block_ = &b;
    const uint32_t start = Written();
    LinkSymbol* section = nullptr;
    ForEachOfBlock(b, [&](LinkSymbol& y) {
      if (std::strncmp(y.name, ".dwarf.", 7) != 0) {
        if (!IsSectionSymbol(y) || section != nullptr) Fault(lk_, __LINE__);
        section = &y;
        return;
      }
      CheckSymbol(*y.elfSymbol);
      int tag = 0;
      for (int k = 0; k < 4; ++k) {
        int d = HexDigit(y.name[7 + k]);
        if (d < 0) Fault(lk_, __LINE__);
        tag = tag << 4 | d;
      }
      Entry(y, tag);
    });
    if (section == nullptr) Fault(lk_, __LINE__);
    b.size = blockBytes_;
    section->elfSymbol->st_size = blockBytes_;
    section->elfSymbol->st_value = start;
  }

  void Entry(LinkSymbol& y, int tag) {
    Elf32Sym& e = *y.elfSymbol;
    if (tag == 0x11) {
      for (Slot& s : slots_) s = {};
      slots_[0] = {&y, Written(), 0, false};
      cuBlock_ = block_;
      cu_ = e.st_size;
      Keep(y, true);
      slot_ = 1;
      return;
    }
    if (tag != 0) {
      if (Live(e) && !Superseded(e)) {
        if (slots_[0].symbol == nullptr) Fault(lk_, __LINE__);
        block_->live = 1;
        // The unit's entry may have closed an earlier block; its bytes go
        // out with the child's.
        if (cuBlock_ != nullptr) cuBlock_->live = 1;
        slots_[0].symbol->elfSymbol->st_other |= kSymLive;
        for (Slot& s : slots_) s.live = true;
        cu_ += e.st_size;
        Keep(y, true);
      } else {
        Source(e.st_size);
        removed_ += e.st_size;
      }
      return;
    }
    switch (slot_) {
      case 0:
        Fault(lk_, __LINE__);
      case 1:
        FirstNull(y);
        slot_ = 2;
        return;
      case 2:
        SecondNull(y);
        slot_ = 3;
        return;
      default:
        // A further null entry of the same unit says nothing; it leaves
        // like a dropped entry, so the read position stays in step.
        Source(e.st_size);
        Supersede(lk_, y);
        removed_ += e.st_size;
        return;
    }
  }

  void FirstNull(LinkSymbol& y) {
    Elf32Sym& e = *y.elfSymbol;
    if (slots_[1].live) {
      e.st_other |= kSymLive;
      block_->live = 1;
      slots_[1].symbol = &y;
      cu_ += e.st_size;
      Keep(y, false);
      return;
    }
    Source(e.st_size);
    Supersede(lk_, y);
    removed_ += e.st_size;
    if (cu_ == 0) return;
    // No child was kept: the unit's entry goes back out.
    LinkSymbol& unit = *slots_[0].symbol;
    const uint32_t n = unit.elfSymbol->st_size;
    if (cu_ != n || Written() < n || Written() - n != slots_[0].offset) Fault(lk_, __LINE__);
    kept_ -= n;
    removed_ += n;
    out_.resize(out_.size() - n);
    if (cuBlock_ == block_) {
      if (blockBytes_ < n) Fault(lk_, __LINE__);
      blockBytes_ -= n;
    } else {
      // The unit's entry closed an earlier block.
      if (cuBlock_ == nullptr || cuBlock_->size < n) Fault(lk_, __LINE__);
      cuBlock_->size -= n;
      if (cuBlock_->firstSymbol != nullptr) cuBlock_->firstSymbol->elfSymbol->st_size -= n;
    }
    cu_ -= n;
    DropCompileUnit(unit);
  }

  void SecondNull(LinkSymbol& y) {
    Elf32Sym& e = *y.elfSymbol;
    const uint32_t L = e.st_size;
    if (!slots_[2].live) {
      Source(L);
      Supersede(lk_, y);
      removed_ += L;
      return;
    }
    // A word, then a padding entry of L - 4 bytes.
    if (L < 4) Corrupt(lk_, s_);
    const uint8_t* p = Source(L);
    e.st_other |= kSymLive;
    block_->live = 1;
    slots_[2].symbol = &y;
    const uint32_t to = Written();
    // What follows must start on a 4-byte boundary of the rebuilt section.
    const uint32_t m = to % 4;
    if (m == 0) {
      if (kept_ + removed_ != to && y.references != nullptr) Fault(lk_, __LINE__);
      Copy(p, 4);
      removed_ += L - 4;
      e.st_size = 4;
      e.st_value = to;
      kept_ += 4;
      blockBytes_ += 4;
      cu_ += 4;
    } else {
      const uint32_t pad = 4 - m;
      if (pad + 4 == L - 4) {
        Keep(y, true);
        cu_ += L;
      } else {
        Copy(p, 4);
        e.st_value = to;
        WritePaddingEntry(pad);
        if (pad + 4 > L - 4) {
          kept_ += L;
          added_ += (pad + 4) - (L - 4);
        } else {
          kept_ += pad + 8;
          removed_ += (L - 4) - (pad + 4);
        }
        e.st_size = pad + 8;
        cu_ += pad + 8;
        blockBytes_ += pad + 8;
      }
    }
    FixCompileUnitReferences();
  }

  void WritePaddingEntry(uint32_t pad) {
    uint8_t word[4];
    Put32(lk_, word, pad + 4);
    Copy(word, 4);
    out_.insert(out_.end(), pad, uint8_t{0});
  }

  // Drops an entry of the section's object: through its record when it
  // has one, so that its name's choice is settled.
  void SupersedeEntry(Elf32Sym& entry) {
    if (LinkSymbol* r = SymbolOfEntry(lk_, s_.objectIndex, entry))
      Supersede(lk_, *r);
    else
      entry.st_other |= kSymSuperseded;
  }

  void DropCompileUnit(LinkSymbol& unit) {
    Supersede(lk_, unit);
    int k = 0;
    for (ReferenceNode* n = unit.references; n != nullptr; n = n->next, ++k) {
      if (k >= 4) Fault(lk_, __LINE__);
      // The fourth names the head of the unit's line table, which the
      // ".line" pass then drops with the whole table.
      if (k == 3 && n->relocation != nullptr)
        SupersedeEntry(TargetSymbol(lk_, s_.objectIndex, *n->relocation));
    }
  }

  void FixCompileUnitReferences() {
    LinkSymbol& unit = *slots_[0].symbol;
    int k = 0;
    for (ReferenceNode* n = unit.references; n != nullptr; n = n->next, ++k) {
      if (k >= 4) Fault(lk_, __LINE__);
      if (n->relocation == nullptr) continue;
      Elf32Rela& r = *n->relocation;
      Elf32Sym& t = TargetSymbol(lk_, s_.objectIndex, r);
      if (k == 0) {
        // The unit's sibling: past the kept unit.
        if (&t != unit.elfSymbol) Fault(lk_, __LINE__);
        r.r_addend = static_cast<int32_t>(cu_);
      } else if (k == 2) {
        // The unit's high address: its kept code.
        if (SymType(t) != kSttSection) Fault(lk_, __LINE__);
        r.r_addend = static_cast<int32_t>(KeptCode(t));
      }
    }
  }

  // The bytes of live symbols in the blocks of a section symbol's section
  // from the section symbol's block on.
  uint32_t KeptCode(const Elf32Sym& section) {
    LinkSymbol* s = SymbolOfEntry(lk_, s_.objectIndex, section);
    if (s == nullptr || s->block == nullptr) return 0;
    uint32_t total = 0;
    for (SymbolBlock* b = s->block; b != nullptr; b = b->next)
      ForEachOfBlock(*b, [&](LinkSymbol& y) {
        const Elf32Sym& e = *y.elfSymbol;
        if (Live(e) && !Superseded(e) && SymType(e) != kSttSection) total += e.st_size;
      });
    return total;
  }

  Linker& lk_;
  InputSection& s_;
  const uint32_t size_;
  const uint8_t* source_;
  std::vector<uint8_t> out_;
  uint32_t kept_ = 0, removed_ = 0, added_ = 0, cu_ = 0, blockBytes_ = 0;
  int slot_ = 0;
  Slot slots_[3] = {};
  SymbolBlock* block_ = nullptr;
  SymbolBlock* cuBlock_ = nullptr;
};

// ".line": pieces of dead functions leave their table, the addresses of
// the pieces after them move down by the dead code, and each table's
// length and end address follow. Nothing grows here, so the table is
// compacted in place.
class LineCompactor {
 public:
  LineCompactor(Linker& lk, InputSection& s)
      : lk_(lk), s_(s), size_(s.header->sh_size), bytes_(s.contents) {}

  void Run() {
    if (bytes_ == nullptr) Corrupt(lk_, s_);
    cursor_ = 0;
    for (SymbolBlock* b = s_.blocks; b != nullptr; b = b->next) Block(*b);
    s_.header->sh_size = kept_;
  }

 private:
  uint8_t* Source(uint32_t n) {
    uint64_t at = uint64_t{kept_} + removed_;
    if (at + n > size_) Corrupt(lk_, s_);
    return bytes_ + at;
  }

  // Moves a symbol's bytes down to the write position.
  void Copy(LinkSymbol& y) {
    Elf32Sym& e = *y.elfSymbol;
    tableKept_ += e.st_size;
    std::memmove(bytes_ + kept_, Source(e.st_size), e.st_size);
    e.st_value = kept_;
    kept_ += e.st_size;
    blockBytes_ += e.st_size;
  }

  void Block(SymbolBlock& b) {
    blockBytes_ = 0;
    block_ = &b;
    const uint32_t start = kept_;
    LinkSymbol* section = nullptr;
    ForEachOfBlock(b, [&](LinkSymbol& y) {
      if (std::strncmp(y.name, ".line.", 6) != 0) {
        if (!IsSectionSymbol(y) || section != nullptr) Fault(lk_, __LINE__);
        section = &y;
        return;
      }
      if (uint64_t{y.elfSymbol->st_value} + y.elfSymbol->st_size > size_) Corrupt(lk_, s_);
      if (y.debugEntry != nullptr)
        Piece(b, y, *y.debugEntry);
      else
        Frame(y);
    });
    if (section == nullptr) Fault(lk_, __LINE__);
    b.size = blockBytes_;
    section->elfSymbol->st_size = blockBytes_;
    section->elfSymbol->st_value = start;
  }

  void Piece(SymbolBlock& b, LinkSymbol& y, LinkSymbol& code) {
    Elf32Sym& e = *y.elfSymbol;
    const uint32_t codeSize = code.elfSymbol != nullptr ? code.elfSymbol->st_size : 0;
    if (!Live(e) || Superseded(e)) {
      Source(e.st_size);
      deadCode_ += codeSize;
      removed_ += e.st_size;
      return;
    }
    if (dropping_ && e.st_size != 0) Fault(lk_, __LINE__);
    liveCode_ += codeSize;
    b.live = 1;
    uint8_t* p = Source(e.st_size);
    if (deadCode_ != 0)
      for (uint32_t at = 0; at + kLineEntry <= e.st_size; at += kLineEntry)
        Put32(lk_, p + at + 6, Get32(lk_, p + at + 6) - deadCode_);
    Copy(y);
  }

  // The head (length, base address) or the end entry of a table.
  void Frame(LinkSymbol& y) {
    Elf32Sym& e = *y.elfSymbol;
    if (slot_ == 0) {
      head_ = {};
      liveCode_ = deadCode_ = tableKept_ = 0;
      dropping_ = false;
      if (Superseded(e)) {
        Source(e.st_size);
        dropping_ = true;
        removed_ += e.st_size;
      } else {
        if (e.st_size < 8) Corrupt(lk_, s_);
        e.st_other |= kSymLive;
        block_->live = 1;
        head_ = {&y, kept_, removed_, true};
        Copy(y);
      }
      slot_ = 1;
      return;
    }
    slot_ = 0;
    if (Superseded(e) || dropping_) {
      Source(e.st_size);
      Supersede(lk_, y);
      removed_ += e.st_size;
      return;
    }
    if (e.st_size < kLineEntry || head_.symbol == nullptr) Corrupt(lk_, s_);
    e.st_other |= kSymLive;
    block_->live = 1;
    uint8_t* p = Source(e.st_size);
    Put32(lk_, p + 6, liveCode_);
    Put32(lk_, bytes_ + head_.offset, tableKept_ + e.st_size);
    if (head_.removed != 0) {
      // The base address word moved with the head.
      Elf32Rela* r = FindRelocation(s_.relocations, head_.offset + head_.removed + 4, cursor_);
      if (r == nullptr) Fault(lk_, __LINE__);
      r->r_offset = head_.offset + 4;
    }
    Copy(y);
  }

  static constexpr uint32_t kLineEntry = 10;

  Linker& lk_;
  InputSection& s_;
  const uint32_t size_;
  uint8_t* bytes_;
  uint32_t kept_ = 0, removed_ = 0, blockBytes_ = 0, cursor_ = 0;
  uint32_t liveCode_ = 0, deadCode_ = 0, tableKept_ = 0;
  bool dropping_ = false;
  int slot_ = 0;
  Slot head_ = {};
  SymbolBlock* block_ = nullptr;
};

}  // namespace

void RelocateDwarfLines(Linker& lk) {
  if (!lk.settings.generateSymbolics) return;
  ForEachNamedInput(lk, OutputSectionNamed(lk, ".debug"),
                    [&](InputSection& s) { DebugCompactor(lk, s).Run(); });
  ForEachNamedInput(lk, OutputSectionNamed(lk, ".line"),
                    [&](InputSection& s) { LineCompactor(lk, s).Run(); });
}

}  // namespace vx::linker
