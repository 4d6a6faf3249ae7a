// The output writer. Pass 2 follows the pass-1 order and arithmetic step by
// step, so that every section's bytes land at the offset pass 1 gave it;
// a mismatch is an internal error rather than a silently shifted file.
#include "elf_writer.h"

#include <cstring>
#include <span>
#include <vector>

#include "address_checks.h"
#include "byte_order.h"
#include "cats_sections.h"
#include "command_file_evaluation.h"
#include "ctor_tables.h"
#include "dwarf_merge.h"
#include "eabi_sections.h"
#include "exception_index.h"
#include "files.h"
#include "layout.h"
#include "layout_listings.h"
#include "link_driver.h"
#include "memory.h"
#include "messages.h"
#include "output_symbols.h"
#include "relocation.h"
#include "relocation_sections.h"
#include "srecord.h"
#include "startup_tables.h"
#include "symbols.h"

namespace vx::linker {

// Every byte of the output file goes through here, so the file offset and
// the S-record stream (on only inside a loadable section) stay in step.
void WriteOutputBytes(Linker& lk, const void* bytes, uint32_t count) {
  if (count == 0) return;
  PutOutputBytes(lk, bytes, count);
  lk.run.layout.outputOffset += count;
  if (lk.run.srec.streaming) SRecordPutBytes(lk, bytes, count);
}

namespace {

constexpr char kGen[] = "ELF_gen";

uint32_t AlignUp(uint32_t v, uint32_t a) { return a <= 1 ? v : (v + a - 1) & ~(a - 1); }
bool Same(const char* a, const char* b) {
  return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}
bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

void Out(Linker& lk, const void* bytes, uint32_t count) { WriteOutputBytes(lk, bytes, count); }

void Pad(Linker& lk, uint32_t count) {
  static const uint8_t zeros[256] = {};
  while (count > 0) {
    uint32_t n = count < sizeof zeros ? count : static_cast<uint32_t>(sizeof zeros);
    Out(lk, zeros, n);
    count -= n;
  }
}

// A gap's fill, written a buffer at a time: a gap may span gigabytes.
void WriteGap(Linker& lk, const GapFill& gap) {
  uint8_t pattern[4096];
  for (size_t i = 0; i < sizeof pattern; i += 2) {
    pattern[i] = gap.low;
    pattern[i + 1] = gap.high;
  }
  uint32_t left = gap.count;
  if ((left & 1) != 0) {
    Out(lk, &gap.high, 1);
    --left;
  }
  while (left > 0) {
    uint32_t n = left < sizeof pattern ? left : static_cast<uint32_t>(sizeof pattern);
    Out(lk, pattern, n);
    left -= n;
  }
}

uint32_t PadTo(Linker& lk, uint32_t alignment) {
  uint32_t o = lk.run.layout.outputOffset;
  uint32_t n = AlignUp(o, alignment) - o;
  Pad(lk, n);
  return n;
}

// Brings the file to `offset`, which pass 1 gave the next section.
void SeekForward(Linker& lk, uint32_t offset) {
  uint32_t o = lk.run.layout.outputOffset;
  if (offset < o) InternalError(lk, kGen, __LINE__);
  Pad(lk, offset - o);
}

template <class T>
void OutRecord(Linker& lk, T record, void (*swap)(T*)) {
  if (lk.SwapNeeded()) swap(&record);
  Out(lk, &record, sizeof record);
}

// The bytes `count` at `offset` of an input section, checked to lie inside
// it: an input symbol whose range runs past its section is corrupt input.
const uint8_t* InputBytes(Linker& lk, const InputSection& m, uint32_t offset, uint32_t count) {
  uint32_t size = m.header != nullptr ? m.header->sh_size : 0;
  if (m.contents == nullptr || uint64_t{offset} + count > size) {
    ReportCountedError(lk, kMsgInvalidObjectCode);
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
  return m.contents + offset;
}

// Writes `count` bytes at `offset` of an input section. Zero-fill input that
// a file entry put into a section with contents (an object's ".bss" beside
// its code) is written as the zero bytes it stands for.
void OutInput(Linker& lk, const InputSection& m, uint32_t offset, uint32_t count) {
  if (m.header != nullptr && m.header->sh_type == kShtNobits &&
      uint64_t{offset} + count <= m.header->sh_size) {
    std::vector<uint8_t> zeros(count, 0);
    if (count != 0) Out(lk, zeros.data(), count);
    return;
  }
  Out(lk, InputBytes(lk, m, offset, count), count);
}

// The kept index entries in their sorted order, then "_eti_init_info".
template <class PadTo>
void WriteExceptionIndex(Linker& lk, PadTo padTo) {
  padTo(4);
  CheckUserBreak(lk);
  for (ExceptionIndexGroup* g = lk.run.strip.exceptionGroups; g != nullptr; g = g->next)
    for (int32_t i = 0; i < g->count; ++i) {
      LiveRoot& r = *g->entries[i];
      padTo(SymbolAlignment(lk, r.scope, *r.symbol));
      if (r.scope < 0 || r.scope >= lk.run.objectCount) InternalError(lk, kGen, __LINE__);
      ObjectFileEntry& o = lk.run.objects[r.scope];
      const uint32_t shndx = SectionIndexOf(lk, o, *r.symbol);
      if (shndx == 0 || shndx >= o.sectionCount) InternalError(lk, kGen, __LINE__);
      Out(lk, InputBytes(lk, o.sections[shndx], r.symbol->st_value, r.symbol->st_size),
          r.symbol->st_size);
    }
  std::vector<uint8_t> table = EtiInitInfoBytes(lk);
  if (table.empty()) return;
  padTo(4);
  Out(lk, table.data(), static_cast<uint32_t>(table.size()));
}

// Pass 2 of a section with contents: the same walk as its pass-1 layout,
// writing padding and bytes where pass 1 only counted them.
void WriteContentSection(Linker& lk, OutputSection& x) {
  LayoutState& L = lk.run.layout;
  if (x.shdr.sh_offset == 0 || x.suppressed != 0) return;
  ShowStatus(lk, kMsgWritingKind, {lk.settings.outputSpec.name, x.name});
  SeekForward(lk, x.shdr.sh_offset);
  if (!lk.settings.partialLink) ApplySectionRelocations(lk, x);
  SRecordBeginSection(lk, x);
  const uint32_t start = L.outputOffset;
  auto size = [&] { return L.outputOffset - start; };
  auto padTo = [&](uint32_t a) { Pad(lk, AlignUp(size(), a) - size()); };
  struct Writer {
    Linker* lk;
    uint32_t start;
  } writer{&lk, start};
  TableWalk tables{};
  tables.size = [](void* c) {
    auto* w = static_cast<Writer*>(c);
    return w->lk->run.layout.outputOffset - w->start;
  };
  tables.grow = [](void* c, uint32_t n) { Pad(*static_cast<Writer*>(c)->lk, n); };
  tables.context = &writer;
  tables.section = &x;
  for (InputGroup* g = x.inputs; g != nullptr; g = g->next) {
    TableGroup(lk, tables, *g);
    if (g->groupKind == kGroupDefinition) {
      WriteGap(lk, AssignmentGapFill(lk, g->sectionName, g->valueExpr, x, x.phdr.p_vaddr + size()));
      continue;
    }
    if (Same(g->sectionName, "extabindex")) {
      if (ExceptionIndexPresent(lk)) WriteExceptionIndex(lk, padTo);
      continue;
    }
    if (g->groupKind != kGroupInputs) continue;
    for (InputSection* m = g->matched; m != nullptr; m = m->nextMatched) {
      if (m->objectIndex < 0 || m->objectIndex >= lk.run.objectCount)
        InternalError(lk, kGen, __LINE__);
      if (lk.run.objects[m->objectIndex].live == 0) continue;
      if (m->outputSection != &x) InternalError(lk, kGen, __LINE__);
      if (m->live == 0) continue;
      padTo(m->header->sh_addralign);
      uint32_t inInput = 0;
      for (SymbolBlock* b = m->blocks; b != nullptr; inInput += b->size, b = b->next) {
        if (b->live == 0) continue;
        LinkSymbol& first = *b->firstSymbol;
        padTo(SymbolAlignment(lk, first.scope, *first.elfSymbol));
        if (b->keepTogether != 0) {
          SRecordStartRange(lk, x.ramBufferAddress + size());
          OutInput(lk, *m, inInput, b->size);
          SRecordFlushLine(lk);
          continue;
        }
        for (LinkSymbol* s = &first; s != nullptr && s->block == b; s = s->nextByAddress) {
          const Elf32Sym& e = *s->elfSymbol;
          if (Superseded(e) || !Live(e) || SymType(e) == kSttSection || e.st_size == 0) continue;
          if (std::strncmp(s->name, "__tv$", 5) == 0) continue;
          padTo(SymbolAlignment(lk, s->scope, e));
          SRecordStartRange(lk, x.ramBufferAddress + size());
          OutInput(lk, *m, e.st_value, e.st_size);
          SRecordFlushLine(lk);
        }
      }
    }
  }
  TableSectionEnd(lk, tables);
  if (!lk.settings.partialLink && &x == lk.run.eabi.entrySection) {
    // The layout gave the entry section the pad to a word before its
    // generated data whether data follows or not (read-only data of an odd
    // size may end the section), so the pad is written either way.
    PadTo(lk, 4);
    std::vector<uint8_t> data = GeneratedDataBytes(lk, x);
    if (!data.empty()) Out(lk, data.data(), static_cast<uint32_t>(data.size()));
  }
  SRecordEndSection(lk, x);
  if (size() != x.phdr.p_filesz) InternalError(lk, kGen, __LINE__);
  x.shdr.sh_size = size();
}

// A table made in memory, written at the next offset its alignment allows.
void WriteTable(Linker& lk, OutputSection* x, std::span<const uint8_t> bytes) {
  if (x == nullptr || x->headerIndex == 0) return;
  PadTo(lk, x->shdr.sh_addralign);
  x->shdr.sh_offset = lk.run.layout.outputOffset;
  x->shdr.sh_size = static_cast<uint32_t>(bytes.size());
  Out(lk, bytes.data(), static_cast<uint32_t>(bytes.size()));
}

bool HasProgramHeader(const LinkSettings& s, const OutputSection& x) {
  return !s.partialLink && x.headerIndex != 0 && x.kind == kOutLoadable;
}

// An empty section loads nothing: it has a header slot reserved but no
// segment, whose file offset could not agree with its address (a loader
// refuses such a segment).
bool HasSegment(const LinkSettings& s, const OutputSection& x) {
  return HasProgramHeader(s, x) && x.phdr.p_memsz != 0;
}

void WriteProgramHeader(Linker& lk, const OutputSection& x, uint32_t type, uint32_t vaddr) {
  Elf32Phdr p = x.phdr;
  p.p_type = type;
  p.p_vaddr = vaddr;
  if (p.p_paddr == 0) p.p_paddr = vaddr;
  if (type == 0) p.p_filesz = 0;
  OutRecord(lk, p, &SwapProgramHeader);
}

// ".PPC.EMB.seginfo": for each program header, whether it is the RAM
// buffer copy of the segment that follows it.
std::vector<uint8_t> SegmentInfoBytes(Linker& lk) {
  LayoutState& L = lk.run.layout;
  std::vector<uint8_t> out;
  auto put = [&](uint32_t segment, uint32_t copy, uint32_t name, uint32_t execution) {
    SegInfoEntry entry{static_cast<uint16_t>(segment), static_cast<uint16_t>(copy), name, execution};
    if (lk.SwapNeeded()) SwapSegInfoEntry(&entry);
    const auto* p = reinterpret_cast<const uint8_t*>(&entry);
    out.insert(out.end(), p, p + sizeof entry);
  };
  uint32_t k = 0;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    const OutputSection& x = *L.layoutOrder[i];
    if (!HasSegment(lk.settings, x)) continue;
    if (x.ramBufferAddress != x.phdr.p_vaddr) {
      put(k, 1, x.shdr.sh_name, k + 1);
      put(k + 1, 0, x.shdr.sh_name, 0);
      k += 2;
    } else {
      put(k, 0, x.shdr.sh_name, 0);
      k += 1;
    }
  }
  return out;
}

}  // namespace

void NumberSections(Linker& lk) {
  EabiState& e = lk.run.eabi;
  LayoutState& L = lk.run.layout;
  Elf32Ehdr& h = lk.run.outputElfHeader;
  for (OutputSection* x : {e.symtabSection, e.strtabSection, e.shstrtabSection})
    if (x != nullptr) x->headerIndex = 1;
  if (lk.settings.romImage && e.seginfoSection != nullptr) e.seginfoSection->headerIndex = 1;
  int32_t next = 1;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection& x = *L.layoutOrder[i];
    if (x.headerIndex == 0) continue;
    x.headerIndex = next++;
    if (x.typeCode == kCodeShstrtab) h.e_shstrndx = static_cast<uint16_t>(x.headerIndex);
  }
  if (e.symtabSection != nullptr && e.strtabSection != nullptr)
    e.symtabSection->shdr.sh_link = static_cast<uint32_t>(e.strtabSection->headerIndex);
  if (e.seginfoSection != nullptr && e.shstrtabSection != nullptr)
    e.seginfoSection->shdr.sh_link = static_cast<uint32_t>(e.shstrtabSection->headerIndex);
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection& x = *L.layoutOrder[i];
    if (x.headerIndex == 0) continue;
    if (x.relaSection != nullptr && x.relaSection->headerIndex != 0) {
      x.relaSection->shdr.sh_link =
          e.symtabSection != nullptr ? static_cast<uint32_t>(e.symtabSection->headerIndex) : 0;
      x.relaSection->shdr.sh_info = static_cast<uint32_t>(x.headerIndex);
    }
    if (x.catsSection != nullptr && x.catsSection->headerIndex != 0)
      x.catsSection->shdr.sh_link = static_cast<uint32_t>(x.headerIndex);
  }
}

void GenerateOutput(Linker& lk) {
  const LinkSettings& s = lk.settings;
  LayoutState& L = lk.run.layout;
  EabiState& e = lk.run.eabi;
  Elf32Ehdr& h = lk.run.outputElfHeader;
  if (!L.prepared) InternalError(lk, kGen, __LINE__);

  SizeRelocationSections(lk);
  // A partial link carries the compiler data of its symbols, so that a
  // further link reads it as it reads a compiled object.
  if (s.partialLink && e.commentSection != nullptr && e.outputComment != nullptr)
    e.commentSection->headerIndex = 1;
  NumberSections(lk);
  FinishGeneratedSymbols(lk);
  if (!s.partialLink) SettleRelocationValues(lk);
  const LinkSymbol* entry = lk.run.entrySymbol;
  if (!s.partialLink && entry != nullptr) h.e_entry = entry->finalAddress;
  PrepareWriting(lk);
  PlaceExceptionIndex(lk);

  // The header and the program header slots are written again at the end.
  SetOutputPosition(lk, 0);
  L.outputOffset = 0;
  Pad(lk, sizeof(Elf32Ehdr));
  uint32_t slots = 0;
  for (int32_t i = 0; i < L.layoutCount; ++i)
    if (HasProgramHeader(s, *L.layoutOrder[i])) slots += s.romImage ? 2 : 1;
  Pad(lk, slots * sizeof(Elf32Phdr));
  PadTo(lk, 16);

  for (int32_t i = 0; i < L.fileCount; ++i) {
    OutputSection& x = *L.fileOrder[i];
    if (x.kind == kOutDebug)
      WriteDebugSection(lk, x);
    else if (x.kind == kOutLoadable && x.shdr.sh_type != kShtNobits)
      WriteContentSection(lk, x);
    else if (x.kind == kOutDefinition && x.shdr.sh_offset != 0) {
      SeekForward(lk, x.shdr.sh_offset);
      SRecordBeginSection(lk, x);
      WriteGap(lk, AssignmentGapFill(lk, x.name, x.addressExpr, x, x.phdr.p_vaddr));
      SRecordEndSection(lk, x);
    }
    if (x.kind == kOutLoadable && x.headerIndex != 0) x.shdr.sh_addr = x.phdr.p_vaddr;
    if (x.kind == kOutLoadable && x.shdr.sh_type == kShtNobits && x.shdr.sh_offset == 0)
      x.shdr.sh_offset = L.outputOffset;
  }
  if (s.generateSRecords) WriteSRecordEnd(lk, h.e_entry);
  WriteTable(lk, e.shstrtabSection, SectionNameBytes(lk));
  WriteTable(lk, e.strtabSection, StringTableBytes(lk));
  WriteTable(lk, e.symtabSection, SymbolTableBytes(lk));
  if (s.partialLink && e.commentSection != nullptr && e.outputComment != nullptr)
    WriteTable(lk, e.commentSection, PartialLinkCommentBytes(lk));
  for (int32_t i = 0; i < L.fileCount; ++i) {
    OutputSection& x = *L.fileOrder[i];
    if (x.kind == kOutCats && x.headerIndex != 0) WriteTable(lk, &x, CatsSectionBytes(lk, x));
  }
  if (s.romImage && e.seginfoSection != nullptr) WriteTable(lk, e.seginfoSection, SegmentInfoBytes(lk));
  for (int32_t i = 0; i < L.fileCount; ++i) {
    OutputSection& x = *L.fileOrder[i];
    if (x.typeCode == kCodeRela && x.headerIndex != 0)
      WriteTable(lk, &x, RelocationSectionBytes(lk, x));
  }

  PadTo(lk, 16);
  h.e_shoff = L.outputOffset;
  Pad(lk, sizeof(Elf32Shdr));
  uint32_t shnum = 1;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection& x = *L.layoutOrder[i];
    if (x.headerIndex == 0) continue;
    OutRecord(lk, x.shdr, &SwapSectionHeader);
    ++shnum;
  }
  h.e_shnum = static_cast<uint16_t>(shnum);
  if (!s.partialLink) CheckOutputAddresses(lk);
  WriteOutputListings(lk);

  uint32_t phnum = 0;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    const OutputSection& x = *L.layoutOrder[i];
    if (HasSegment(s, x)) phnum += x.ramBufferAddress != x.phdr.p_vaddr ? 2 : 1;
  }
  if (phnum > slots) InternalError(lk, kGen, __LINE__);
  h.e_phoff = phnum != 0 ? sizeof(Elf32Ehdr) : 0;
  h.e_phnum = static_cast<uint16_t>(phnum);
  if (s.partialLink) {
    h.e_type = kEtRel;
    h.e_entry = h.e_phoff = 0;
    h.e_phentsize = 0;
    h.e_phnum = 0;
  }

  const uint32_t end = L.outputOffset;
  SetOutputPosition(lk, 0);
  OutRecord(lk, h, &SwapElfHeader);
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    const OutputSection& x = *L.layoutOrder[i];
    if (!HasSegment(s, x)) continue;
    uint32_t type = x.suppressed != 0 ? 0 : x.phdr.p_type;
    if (x.ramBufferAddress != x.phdr.p_vaddr) {
      WriteProgramHeader(lk, x, type, x.ramBufferAddress);
      WriteProgramHeader(lk, x, 0, x.phdr.p_vaddr);
    } else {
      WriteProgramHeader(lk, x, type, x.phdr.p_vaddr);
    }
  }
  SetOutputPosition(lk, end);
  L.outputOffset = end;
}

}  // namespace vx::linker
