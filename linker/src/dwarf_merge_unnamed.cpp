// DWARF 1 merging for objects whose debug entries carry no names: the
// entries are read themselves. A dead function's entry becomes a null entry
// that reaches to its sibling (its parameters and locals go with it), its
// line entries leave the table, and the entries, tables and relocations
// after it are repaired. Objects without compiler data are only checked.
//
// Every length, sibling and piece read here is checked against its block
// before it is followed: a sibling that points backwards or out of the
// block, an entry running past it or a table longer than its block is
// corrupt input, never a jump or a copy outside the data.
#include <cstring>
#include <vector>

#include "dump_service.h"
#include "dwarf_merge.h"
#include "memory.h"
#include "messages.h"
#include "symbols.h"

namespace vx::linker {

namespace {

using namespace dwarf;

constexpr uint32_t kLineEntry = 10;
constexpr uint32_t kLineHead = 8;

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

[[noreturn]] void Fault(Linker& lk, int line) { InternalError(lk, kModule, line); }

void DwarfErrorCallback(Linker& lk, const char* source, int position) {
  ReportCountedError(lk, kMsgInternalLinkerError,
                     {source != nullptr ? source : "", static_cast<int32_t>(position)});
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

// Whether what a relocation names stays in the output: a live symbol, or a
// section symbol whose block is kept.
bool Kept(Linker& lk, int32_t scope, const Elf32Sym& t) {
  if (Superseded(t)) return false;
  if (Live(t)) return true;
  if (SymType(t) != kSttSection) return false;
  LinkSymbol* s = SymbolOfEntry(lk, scope, t);
  return s != nullptr && s->block != nullptr && s->block->live != 0;
}

struct DebugEntryRecord {
  uint16_t tag = 0;
  bool dead = false;
  uint32_t entry = 0;  // offset in ".debug"
  uint32_t entryLength = 0;
  uint32_t sibling = 0;  // offset its sibling relocation names
  uint32_t codeBase = 0;
  Elf32Sym* addressSymbol = nullptr;  // what low_pc (or the location) named
  Elf32Rela* previousSibling = nullptr;
  Elf32Rela* siblingReloc = nullptr;
  Elf32Rela* addressReloc = nullptr;
  Elf32Rela* highPcReloc = nullptr;
  Elf32Rela* stmtListReloc = nullptr;
  Elf32Rela* lineBaseReloc = nullptr;
  uint32_t linePieceStart = 0;
  uint32_t newTableStart = 0;
  uint32_t lineBytes = 0;
  uint32_t tableEnd = 0;
  uint32_t deadBytes = 0;  // a compile unit's line bytes of dead functions
};

bool IsSubroutine(uint16_t tag) { return tag == 6 || tag == 0x14; }
bool IsVariable(uint16_t tag) { return tag == 7 || tag == 0xc; }

class LineMerger {
 public:
  LineMerger(Linker& lk, InputSection& d, InputSection& s)
      : lk_(lk), d_(d), s_(s), dBytes_(d.contents), lBytes_(s.contents),
        dSize_(d.header->sh_size), lSize_(s.header->sh_size) {}

  void Run() {
    if (dBytes_ == nullptr) Corrupt(lk_, d_);
    if (lBytes_ == nullptr) Corrupt(lk_, s_);
    uint32_t cursor = 0;
    SymbolBlock* db = d_.blocks;
    SymbolBlock* lb = s_.blocks;
    while (db != nullptr || lb != nullptr) {
      CheckUserBreak(lk_);
      if (lb == nullptr) {
        cursor += db->size;
        db = db->next;
        continue;
      }
      SymbolBlock& line = *lb;
      const uint32_t start = write_;
      if (db == nullptr || lb->keepTogether != 0) {
        if (db != nullptr && db->live != lb->live) Fault(lk_, __LINE__);
        MoveBlock(*lb);
        if (db != nullptr) {
          cursor += db->size;
          db = db->next;
        }
        lb = lb->next;
        Placed(line, start);
        continue;
      }
      if (db->live != lb->live) Fault(lk_, __LINE__);
      if (db->live == 0 || lb->size == 0) {
        // Dropped: its bytes leave the contents, so it takes no room.
        LineBytes(read_, lb->size);
        read_ += lb->size;
        lb->size = 0;
      } else {
        if (uint64_t{cursor} + db->size > dSize_) Corrupt(lk_, d_);
        MergeBlock(cursor, *db, *lb);
      }
      cursor += db->size;
      db = db->next;
      lb = lb->next;
      Placed(line, start);
    }
    s_.header->sh_size = write_;
  }

  // A line block's section symbol names where the block now starts, as
  // the offsets of its relocations do.
  static void Placed(SymbolBlock& b, uint32_t start) {
    if (b.firstSymbol != nullptr && b.firstSymbol->elfSymbol != nullptr &&
        SymType(*b.firstSymbol->elfSymbol) == kSttSection)
      b.firstSymbol->elfSymbol->st_value = start;
  }

 private:
  uint8_t* LineBytes(uint32_t at, uint32_t n) {
    if (uint64_t{at} + n > lSize_) Corrupt(lk_, s_);
    return lBytes_ + at;
  }
  uint8_t* DebugBytes(uint32_t at, uint32_t n, uint32_t end) {
    if (uint64_t{at} + n > end) Corrupt(lk_, d_);
    return dBytes_ + at;
  }

  void MoveDown(uint32_t n) {
    if (read_ != write_) std::memmove(LineBytes(write_, n), LineBytes(read_, n), n);
    read_ += n;
    write_ += n;
  }

  // A line block taken whole: its relocations move with it.
  void MoveBlock(SymbolBlock& b) {
    const uint32_t removed = read_ - write_;
    if (removed != 0)
      for (LinkSymbol* y = b.firstSymbol; y != nullptr && y->block == &b; y = y->nextByAddress)
        for (ReferenceNode* n = y->references; n != nullptr; n = n->next)
          if (n->relocation != nullptr) n->relocation->r_offset -= removed;
    MoveDown(b.size);
  }

  Elf32Rela* Reloc(const InputSection& s, uint32_t offset, uint32_t& cursor) {
    Elf32Rela* r = FindRelocation(s.relocations, offset, cursor);
    if (r == nullptr) Fault(lk_, __LINE__);
    return r;
  }

  // One entry of ".debug" at `at`, `length` bytes, inside a block ending at
  // `end`: a record for the tags that matter, and the entry's sibling
  // relocation (none for a compile unit).
  bool ReadDebugEntry(uint32_t at, uint32_t length, DebugEntryRecord& rec, Elf32Rela*& sibling) {
    const uint32_t end = at + length;
    rec = {};
    rec.tag = Get16(lk_, DebugBytes(at + 4, 2, end));
    rec.entry = at;
    rec.entryLength = length;
    const bool makes = IsSubroutine(rec.tag) || IsVariable(rec.tag) || rec.tag == 0x11;
    bool noRecord = false;
    uint32_t p = at + 6;
    auto take = [&](uint32_t n) {
      DebugBytes(p, n, end);
      p += n;
    };
    auto string = [&] {
      const uint8_t* q = DebugBytes(p, 1, end);
      const void* nul = std::memchr(q, 0, end - p);
      if (nul == nullptr) Corrupt(lk_, d_);
      p += static_cast<uint32_t>(static_cast<const uint8_t*>(nul) - q) + 1;
    };
    while (p < end) {
      const uint16_t code = Get16(lk_, DebugBytes(p, 2, end));
      p += 2;
      switch (code) {
        case 0x12:
          DebugBytes(p, 4, end);
          rec.siblingReloc = Reloc(d_, p, dCursor_);
          p += 4;
          break;
        case 0x23: {
          const uint32_t n = Get16(lk_, DebugBytes(p, 2, end));
          p += 2;
          const uint8_t* block = DebugBytes(p, n, end);
          if (makes && IsVariable(rec.tag)) {
            if (n >= 5 && block[0] == 3)
              rec.addressReloc = Reloc(d_, p + 1, dCursor_);
            else
              noRecord = true;
          }
          p += n;
          break;
        }
        case 0x38:
        case 0x2008:
          string();
          break;
        case 0x72:
          take(4);
          break;
        case 0x83: {
          const uint32_t n = Get16(lk_, DebugBytes(p, 2, end));
          take(2 + n);
          if (n <= 2) take(4);
          break;
        }
        case 0x106:
        case 0x111:
        case 0x121: {
          DebugBytes(p, 4, end);
          if (makes) {
            Elf32Rela* r = Reloc(d_, p, dCursor_);
            (code == 0x106 ? rec.stmtListReloc : code == 0x111 ? rec.addressReloc : rec.highPcReloc) = r;
          }
          p += 4;
          break;
        }
        default:
          switch (code & 0xF) {
            case 1:
            case 2:
            case 6:
              take(4);
              break;
            case 3:
              take(2 + Get16(lk_, DebugBytes(p, 2, end)));
              break;
            case 4:
              take(4 + Get32(lk_, DebugBytes(p, 4, end)));
              break;
            case 5:
              take(2);
              break;
            case 7:
              take(8);
              break;
            case 8:
              string();
              break;
            default:
              // A form no rule reads: the rest of the entry is passed.
              p = end;
              break;
          }
      }
    }
    if (rec.siblingReloc == nullptr) Fault(lk_, __LINE__);
    // Where the sibling lies, checked to lie ahead inside the block.
    Elf32Sym& t = TargetSymbol(lk_, d_.objectIndex, *rec.siblingReloc);
    if (SectionIndexOf(lk_, d_.objectIndex, t) != static_cast<uint32_t>(d_.sectionIndex))
      Corrupt(lk_, d_);
    rec.sibling = t.st_value + static_cast<uint32_t>(rec.siblingReloc->r_addend);
    sibling = rec.tag == 0x11 ? nullptr : rec.siblingReloc;
    if (!makes || noRecord) return false;
    if (rec.addressReloc == nullptr) Fault(lk_, __LINE__);
    Elf32Sym& a = TargetSymbol(lk_, d_.objectIndex, *rec.addressReloc);
    rec.addressSymbol = &a;
    if (!Kept(lk_, d_.objectIndex, a)) {
      rec.dead = true;
      // Nothing of a removed function is relocated or carried on.
      rec.addressReloc->r_info &= 0xFF;
    }
    return true;
  }

  void MergeBlock(uint32_t start, SymbolBlock& db, SymbolBlock& lb) {
    const uint32_t end = start + db.size;
    const uint32_t lineEnd = read_ + lb.size;
    if (lineEnd > lSize_ || lineEnd < read_) Corrupt(lk_, s_);
    dCursor_ = lCursor_ = 0;
    std::vector<DebugEntryRecord> records;
    Elf32Rela* before = nullptr;
    for (uint32_t at = start; at < end;) {
      const uint32_t length = Get32(lk_, DebugBytes(at, 4, end));
      if (length < 8) {
        if (length < 4 || length > end - at) Corrupt(lk_, d_);
        at += length;
        continue;
      }
      if (length > end - at) Corrupt(lk_, d_);
      if (Get16(lk_, DebugBytes(at + 4, 2, end)) == 0) {
        // Padding (tag 0) says nothing and has no sibling: passed whole.
        at += length;
        continue;
      }
      DebugEntryRecord rec;
      Elf32Rela* sibling = nullptr;
      bool made = ReadDebugEntry(at, length, rec, sibling);
      if (records.empty() && !made) Fault(lk_, __LINE__);
      if (made) {
        if (rec.dead) rec.previousSibling = before;
        records.push_back(rec);
      }
      before = sibling;
      if (sibling != nullptr) {
        // Children are passed over by the sibling link.
        if (rec.sibling <= at || rec.sibling > end) Corrupt(lk_, d_);
        at = rec.sibling;
      } else {
        at += length;
      }
    }
    AssignLines(records, lineEnd);
    WriteBlock(records, lb);
    if (read_ != lineEnd) Fault(lk_, __LINE__);
  }

  // First walk: each unit's table and each function's piece of it.
  void AssignLines(std::vector<DebugEntryRecord>& records, uint32_t lineEnd) {
    uint32_t r = read_;
    DebugEntryRecord* unit = nullptr;
    for (DebugEntryRecord& rec : records) {
      if (rec.tag == 0x11) {
        if (unit != nullptr) {
          if (r != unit->tableEnd) Fault(lk_, __LINE__);
          r += kLineEntry;
        }
        unit = &rec;
        const uint32_t length = Get32(lk_, LineBytes(r, kLineHead));
        if (length < kLineHead + kLineEntry || length > lineEnd - r) Corrupt(lk_, s_);
        rec.linePieceStart = r;
        rec.lineBytes = length;
        rec.tableEnd = r + length - kLineEntry;
        rec.lineBaseReloc = Reloc(s_, r + 4, lCursor_);
        rec.codeBase = TargetSymbol(lk_, s_.objectIndex, *rec.lineBaseReloc).st_value;
        r += kLineHead;
        continue;
      }
      if (!IsSubroutine(rec.tag) || rec.addressSymbol == nullptr) continue;
      if (unit == nullptr) Fault(lk_, __LINE__);
      const Elf32Sym& f = *rec.addressSymbol;
      if (f.st_size == 0) continue;
      rec.linePieceStart = r;
      while (r < unit->tableEnd) {
        uint32_t address = Get32(lk_, LineBytes(r, kLineEntry) + 6) + unit->codeBase;
        if (address < f.st_value || address - f.st_value >= f.st_size) break;
        r += kLineEntry;
      }
      rec.lineBytes = r - rec.linePieceStart;
    }
    if (unit != nullptr && r != unit->tableEnd) Fault(lk_, __LINE__);
  }

  void FinishTable(DebugEntryRecord& unit) {
    if (read_ != unit.tableEnd) Fault(lk_, __LINE__);
    uint32_t code = 0;
    if (unit.highPcReloc != nullptr) {
      LinkSymbol* s =
          SymbolOfEntry(lk_, d_.objectIndex, TargetSymbol(lk_, d_.objectIndex, *unit.highPcReloc));
      if (s != nullptr && s->block != nullptr) code = s->block->endAddress - s->block->startAddress;
      unit.highPcReloc->r_addend = static_cast<int32_t>(code);
    }
    Put32(lk_, LineBytes(read_, kLineEntry) + 6, code);
    MoveDown(kLineEntry);
    Put32(lk_, LineBytes(unit.newTableStart, 4), unit.lineBytes - unit.deadBytes);
  }

  // The null entry that takes a dead entry's place reaches to its sibling;
  // the entry before it skips it.
  void Nullify(DebugEntryRecord& rec) {
    Put32(lk_, dBytes_ + rec.entry, rec.sibling - rec.entry);
    Put16(lk_, dBytes_ + rec.entry + 4, 0);
    if (rec.previousSibling != nullptr) rec.previousSibling->r_addend = rec.siblingReloc->r_addend;
  }

  // Second walk: the tables written down with their dead pieces left out.
  void WriteBlock(std::vector<DebugEntryRecord>& records, SymbolBlock& lb) {
    const uint32_t removedBefore = read_ - write_;
    DebugEntryRecord* unit = nullptr;
    for (DebugEntryRecord& rec : records) {
      if (rec.tag == 0x11) {
        if (unit != nullptr) FinishTable(*unit);
        if (read_ != rec.linePieceStart) Fault(lk_, __LINE__);
        const uint32_t removed = read_ - write_;
        if (rec.stmtListReloc != nullptr) {
          if (rec.stmtListReloc->r_addend != 0)
            rec.stmtListReloc->r_addend -= static_cast<int32_t>(removed - removedBefore);
          Elf32Sym& t = TargetSymbol(lk_, d_.objectIndex, *rec.stmtListReloc);
          // A block's section symbol is moved once, with its block.
          if (t.st_value != 0 && SymType(t) != kSttSection) t.st_value -= removed;
        }
        rec.lineBaseReloc->r_offset -= removed;
        rec.newTableStart = write_;
        MoveDown(kLineHead);
        unit = &rec;
        continue;
      }
      if (IsSubroutine(rec.tag)) {
        if (rec.lineBytes != 0 && read_ != rec.linePieceStart) Fault(lk_, __LINE__);
        if (rec.dead) {
          unit->deadBytes += rec.lineBytes;
          Nullify(rec);
          if (lb.size < rec.lineBytes) Fault(lk_, __LINE__);
          lb.size -= rec.lineBytes;
          LineBytes(read_, rec.lineBytes);
          read_ += rec.lineBytes;
          continue;
        }
        LiveSubroutine(*unit, rec);
        continue;
      }
      if (IsVariable(rec.tag) && rec.dead) Nullify(rec);
    }
    if (unit != nullptr) FinishTable(*unit);
  }

  void LiveSubroutine(const DebugEntryRecord& unit, DebugEntryRecord& rec) {
    const Elf32Sym& f = *rec.addressSymbol;
    LinkSymbol* s = SymbolOfEntry(lk_, d_.objectIndex, f);
    if (s != nullptr && s->block != nullptr) {
      const uint32_t start = s->finalAddress - s->block->startAddress;
      if (rec.highPcReloc != nullptr) rec.highPcReloc->r_addend = static_cast<int32_t>(start + f.st_size);
      const uint32_t moved = f.st_value - start;
      if (moved != 0)
        for (uint32_t at = 0; at + kLineEntry <= rec.lineBytes; at += kLineEntry) {
          uint8_t* p = LineBytes(read_ + at, kLineEntry) + 6;
          Put32(lk_, p, Get32(lk_, p) + unit.codeBase - moved);
        }
    }
    MoveDown(rec.lineBytes);
  }

  Linker& lk_;
  InputSection& d_;
  InputSection& s_;
  uint8_t* dBytes_;
  uint8_t* lBytes_;
  const uint32_t dSize_, lSize_;
  uint32_t read_ = 0, write_ = 0;
  uint32_t dCursor_ = 0, lCursor_ = 0;
};

bool AllTargetsKept(Linker& lk, const InputSection& d) {
  if (d.relocations == nullptr || d.relocations->header == nullptr) return true;
  auto* r = reinterpret_cast<const Elf32Rela*>(d.relocations->contents);
  uint32_t count = d.relocations->header->sh_size / sizeof(Elf32Rela);
  for (uint32_t i = 0; i < count; ++i) {
    if ((r[i].r_info >> 8) == 0) return false;
    if (!Kept(lk, d.objectIndex, TargetSymbol(lk, d.objectIndex, r[i]))) return false;
  }
  return true;
}

// An object whose debug data goes out as it stands is still read through:
// its entries by the DWARF 1 walk, and its ".line" table by table, each
// holding at least its head and ending inside the section, as a reader of
// the program walks them.
void CheckTakenAsItStands(Linker& lk, const InputSection* d, const InputSection& s) {
  const char* name = ObjectFileName(lk, s.objectIndex);
  if (d != nullptr && d->contents != nullptr && d->header != nullptr) {
    DumpDwarf(lk, d->contents, d->header->sh_size, false, true, nullptr, &DwarfErrorCallback, false,
              name);
    DumpDwarf(lk, d->contents, d->header->sh_size, false, true, nullptr, &DwarfErrorCallback, true,
              name);
  }
  if (s.header == nullptr || s.header->sh_size == 0 || s.live == 0) return;
  if (s.contents == nullptr) Corrupt(lk, s);
  const uint32_t size = s.header->sh_size;
  for (uint32_t at = 0; at < size;) {
    if (size - at < kLineHead) Corrupt(lk, s);
    const uint32_t length = Get32(lk, s.contents + at);
    if (length < kLineHead || length > size - at) Corrupt(lk, s);
    at += length;
  }
}

}  // namespace

void MergeLineTables(Linker& lk, OutputSection& line) {
  if (!lk.settings.generateSymbolics) return;
  ShowStatus(lk, kMsgLayout, {lk.settings.outputSpec.name, line.name});
  CheckUserBreak(lk);
  for (InputGroup* g = line.inputs; g != nullptr; g = g->next) {
    if (g->groupKind != kGroupDebug) continue;
    for (InputSection* s = g->matched; s != nullptr; s = s->nextMatched) {
      if (s->objectIndex < 0 || s->objectIndex >= lk.run.objectCount) continue;
      ObjectFileEntry& o = lk.run.objects[s->objectIndex];
      if (o.live == 0) continue;
      InputSection* d = o.debugSection;
      if (o.hasCompilerData == 0) {
        // Only checked: the walks leave the bytes as they were.
        CheckTakenAsItStands(lk, d, *s);
        continue;
      }
      if (o.namesDebugEntries != 0) continue;
      if (s->header == nullptr || s->header->sh_size == 0 || s->live == 0 || d == nullptr ||
          d->header == nullptr)
        continue;
      if (AllTargetsKept(lk, *d)) {
        CheckTakenAsItStands(lk, d, *s);
        continue;
      }
      LineMerger(lk, *d, *s).Run();
    }
  }
}

}  // namespace vx::linker
