// The start-up tables. They are sized in pass 1
// for every candidate section (empty ones included) plus one zero entry, so
// that pass 2, which lists only the sections that have bytes, writes exactly
// as many bytes as pass 1 reserved.
#include "startup_tables.h"

#include <cstring>

#include "command_file_evaluation.h"
#include "generated_symbols.h"
#include "messages.h"

namespace vx::linker {

namespace {

// `a` must be a power of two for the mask to work; 0 and 1 leave `v` as it is. With `a` 4, 0x1235
// gives 0x1238.
uint32_t AlignUp(uint32_t v, uint32_t a) { return a <= 1 ? v : (v + a - 1) & ~(a - 1); }

// Both passes pick sections through this one filter, so a section that gets an entry in pass 2 was
// counted in pass 1.
template <class F>
void ForEachCandidate(Linker& lk, F f) {
  const LayoutState& L = lk.run.layout;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection& x = *L.layoutOrder[i];
    if (x.kind == kOutLoadable && x.headerIndex != 0) f(x);
  }
}

// Pass 1 and pass 2 must skip the same ids, or the bytes written would no longer lie at the
// addresses given out.
bool IsTableOfOtherModule(int32_t id) {
  return id == kGenCtors || id == kGenDtors || id == kGenEtiInitInfo;
}

// Callers read `d.symbol->elfSymbol` without a check of their own once this holds.
bool WantsData(const GeneratedSymbolDef& d) {
  return d.used != 0 && d.inLinkerTable != 0 && d.symbol != nullptr &&
         d.symbol->elfSymbol != nullptr && SymType(*d.symbol->elfSymbol) == kSttObject;
}

// Writes in place, so the caller must have grown `out` to at least `at + 4`. 0x12345678 goes out
// as 12 34 56 78 when swapping is needed, else as 78 56 34 12.
void Put32(Linker& lk, std::vector<uint8_t>& out, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) {
    int shift = lk.SwapNeeded() ? 24 - 8 * i : 8 * i;
    out[at + static_cast<size_t>(i)] = static_cast<uint8_t>(v >> shift);
  }
}

}  // namespace

void SizeGeneratedData(Linker& lk, OutputSection& x) {
  LayoutState& L = lk.run.layout;
  // The padding that aligns the file offset to 4 belongs to the section.
  uint32_t end = L.outputOffset + x.phdr.p_memsz;
  // An end at 0x1236 adds 2 bytes; one already on a multiple of 4 adds none.
  x.phdr.p_memsz += AlignUp(end, 4) - end;
  int32_t zeroFill = 0, romCopy = 0;
  ForEachCandidate(lk, [&](OutputSection& c) {
    if (c.shdr.sh_type == kShtNobits) {
      if ((c.shdr.sh_flags & kShfWrite) == 0)
        ReportCountedError(lk, kMsgInternalLinkerError,
                           {"ELF_PPC_EABI", static_cast<int32_t>(__LINE__)});
      ++zeroFill;
    } else if (c.shdr.sh_type == kShtProgbits) {
      ++romCopy;
    }
  });
  // An entry is three words here and two in the table below, and the extra one stays zero: two
  // sections to copy take 36 bytes.
  L.romTableSize = static_cast<uint32_t>(romCopy + 1) * 12;
  L.bssTableSize = static_cast<uint32_t>(zeroFill + 1) * 8;
  for (GeneratedSymbolDef& d : lk.run.generated.builtins) {
    if (!WantsData(d) || IsTableOfOtherModule(d.id)) continue;
    Elf32Sym& e = *d.symbol->elfSymbol;
    // The size has to be set before the section grows by it below; pass 2 also sizes its buffer
    // from this field.
    if (d.id == kGenBssInitInfo) e.st_size = L.bssTableSize;
    if (d.id == kGenRomCopyInfo) e.st_size = L.romTableSize;
    // The symbol lands at the section's present end, before its own size is added.
    d.symbol->finalAddress = x.phdr.p_vaddr + x.phdr.p_memsz;
    x.phdr.p_memsz += e.st_size;
    L.generatedDataSize += e.st_size;
  }
  for (GeneratedSymbolDef* d = lk.run.generated.first; d != nullptr; d = d->next) {
    if (d->used == 0 || d->inLinkerTable == 0 || d->symbol == nullptr) continue;
    d->symbol->finalAddress = x.phdr.p_vaddr + x.phdr.p_memsz;
    x.phdr.p_memsz += d->symbol->elfSymbol->st_size;
    L.generatedDataSize += d->symbol->elfSymbol->st_size;
  }
  x.phdr.p_filesz = x.phdr.p_memsz;
}

std::vector<uint8_t> GeneratedDataBytes(Linker& lk, OutputSection& x) {
  std::vector<uint8_t> out;
  LayoutState& L = lk.run.layout;
  if (L.generatedDataSize == 0 || x.suppressed != 0) return out;
  for (GeneratedSymbolDef& d : lk.run.generated.builtins) {
    if (!WantsData(d) || IsTableOfOtherModule(d.id)) continue;
    size_t at = out.size();
    // The zero fill supplies the closing entry. With three sections to copy, one of them empty, 48
    // bytes are made, 24 are filled and the last 24 stay zero.
    out.resize(at + d.symbol->elfSymbol->st_size, 0);
    size_t entry = at;
    if (d.id == kGenBssInitInfo) {
      ForEachCandidate(lk, [&](OutputSection& c) {
        if (c.shdr.sh_type != kShtNobits || (c.shdr.sh_flags & kShfWrite) == 0) return;
        uint32_t start = c.startSymbol != nullptr ? GeneratedSymbolValue(lk, c.startSymbol->id) : 0;
        uint32_t size =
            (c.endSymbol != nullptr ? GeneratedSymbolValue(lk, c.endSymbol->id) : 0) - start;
        // Skipping without moving `entry` keeps the filled entries together, so no zero size
        // stands in the middle of the table.
        if (size == 0) return;
        Put32(lk, out, entry, start);
        Put32(lk, out, entry + 4, size);
        entry += 8;
      });
    } else if (d.id == kGenRomCopyInfo) {
      ForEachCandidate(lk, [&](OutputSection& c) {
        if (c.shdr.sh_type != kShtProgbits) return;
        uint32_t start = c.startSymbol != nullptr ? GeneratedSymbolValue(lk, c.startSymbol->id) : 0;
        uint32_t size =
            (c.endSymbol != nullptr ? GeneratedSymbolValue(lk, c.endSymbol->id) : 0) - start;
        if (size == 0) return;
        // Without a ROM symbol, source and destination are the same address.
        uint32_t rom = c.romSymbol != nullptr ? GeneratedSymbolValue(lk, c.romSymbol->id) : start;
        Put32(lk, out, entry, rom);
        Put32(lk, out, entry + 4, start);
        Put32(lk, out, entry + 8, size);
        entry += 12;
      });
    } else if (d.symbol->elfSymbol->st_size >= 4) {
      // Any other item holds its symbol's value in its first word; one under 4 bytes stays zero,
      // as the word would not fit.
      Put32(lk, out, at, GeneratedSymbolValue(lk, d.id));
    }
  }
  for (GeneratedSymbolDef* d = lk.run.generated.first; d != nullptr; d = d->next) {
    if (d->used == 0 || d->inLinkerTable == 0 || d->symbol == nullptr) continue;
    size_t at = out.size();
    out.resize(at + 4, 0);
    Put32(lk, out, at, GeneratedSymbolValue(lk, d->id));
  }
  return out;
}

}  // namespace vx::linker
