// The output's symbol tables. The symbols are kept in one ordered list of
// the run (locals first); a symbol's place in ".symtab" is what the
// relocation sections of a partial link name.
#include "output_symbols.h"

#include <cstdio>
#include <cstring>

#include "byte_order.h"
#include "command_file_evaluation.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "symbols.h"

namespace vx::linker {

namespace {

constexpr char kGen[] = "ELF_gen";

bool Live(const Elf32Sym& s) { return (s.st_other & kSymLive) != 0; }
bool Superseded(const Elf32Sym& s) { return (s.st_other & kSymSuperseded) != 0; }

// The input section an object's symbol lies in, or null for undefined,
// absolute and common symbols.
InputSection* InputSectionOf(Linker& lk, const LinkSymbol& s) {
  if (s.scope < 0 || s.scope >= lk.run.objectCount || s.elfSymbol == nullptr) return nullptr;
  ObjectFileEntry& o = lk.run.objects[s.scope];
  const uint32_t i = SectionIndexOf(lk, o, *s.elfSymbol);
  if (i == kShnUndef || i >= o.sectionCount) return nullptr;
  return &o.sections[i];
}

// The output section a symbol of the table lies in (null: absolute or
// undefined); `skip` is set for a symbol that has no place in the output.
OutputSection* OutputSectionOf(Linker& lk, const LinkSymbol& s, bool* skip) {
  *skip = false;
  const Elf32Sym& e = *s.elfSymbol;
  if (s.scope < 0) {
    if (e.st_shndx == kShnUndef || e.st_shndx >= kShnLoReserve) return nullptr;
    return FindPlacedSection(lk, e.st_shndx);
  }
  InputSection* in = InputSectionOf(lk, s);
  if (in == nullptr) return nullptr;
  if (in->outputSection == nullptr) *skip = true;
  return in->outputSection;
}

void PutSymbol(Linker& lk, std::vector<uint8_t>& out, Elf32Sym e) {
  if (lk.SwapNeeded()) SwapSymbol(&e);
  const auto* p = reinterpret_cast<const uint8_t*>(&e);
  out.insert(out.end(), p, p + sizeof e);
}

// A program with compressed code names the start of each loadable section
// and of each of its segments, for the loader that expands the code:
// locals made by the linker, placed after the last local of the table.
void DefineSegmentSymbols(Linker& lk) {
  LayoutState& L = lk.run.layout;
  std::vector<LinkSymbol*> made;
  auto make = [&](GeneratedSymbolDef& d, OutputSection& x) {
    LinkSymbol* s = InsertSymbol(lk, d.name, d.id, NewRecords<Elf32Sym>(lk));
    s->elfSymbol->st_info = 5;
    s->elfSymbol->st_shndx = static_cast<uint16_t>(x.number);
    d.symbol = s;
    s->finalAddress = s->elfSymbol->st_value = GeneratedSymbolValue(lk, d.id);
    made.push_back(s);
  };
  uint32_t k = 0;
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection& x = *L.layoutOrder[i];
    if (x.headerIndex == 0 || x.kind != kOutLoadable) continue;
    make(*DefineStartOfSymbol(lk, x), x);
    make(*DefineProgramHeaderSymbol(lk, x, k), x);
    if (x.ramBufferAddress != x.phdr.p_vaddr) make(*DefineProgramHeaderSymbol(lk, x, ++k), x);
    ++k;
  }
  L.outputSymbols.insert(L.outputSymbols.begin() + static_cast<std::ptrdiff_t>(L.outputLocals),
                         made.begin(), made.end());
  L.outputLocals += made.size();
}

}  // namespace

void CollectOutputSymbols(Linker& lk) {
  const LinkSettings& st = lk.settings;
  LayoutState& L = lk.run.layout;
  std::vector<LinkSymbol*> locals, globals;
  // Every record in the order made (a record made meanwhile is visited too).
  const std::vector<LinkSymbol*>& records = lk.run.symbols.byIndex;
  for (std::size_t i = 0; i < records.size(); ++i) {
    LinkSymbol* s = records[i];
    if (s->elfSymbol == nullptr || s->scope < 0) continue;
    Elf32Sym& e = *s->elfSymbol;
    InputSection* in = InputSectionOf(lk, *s);
    if (SymType(e) == kSttSection) {
      bool counts = in != nullptr && in->live != 0 && in->outputSection != nullptr &&
                    (st.emitRelocations ||
                     (in->typeCode != kCodeSinit && in->outputSection->kind != kOutDebug));
      if (!counts) continue;
      e.st_other |= kSymLive;
    }
    bool objectLive = s->scope < lk.run.objectCount && lk.run.objects[s->scope].live != 0;
    bool wanted = (Live(e) && !Superseded(e)) || (SymType(e) == kSttFile && objectLive);
    if (!wanted) continue;
    // A symbol of an input section that reaches no output section (a
    // discarded or unplaced one) has no place in the table.
    if (in != nullptr && in->outputSection == nullptr) continue;
    if (in != nullptr) in->outputSection->headerIndex = 1;
    if (SymBind(e) == kStbLocal) locals.push_back(s);
  }
  for (std::size_t i = 0; i < records.size(); ++i) {
    LinkSymbol* s = records[i];
    if (s->elfSymbol == nullptr) continue;
    const Elf32Sym& e = *s->elfSymbol;
    if (!Live(e) || Superseded(e) || SymBind(e) == kStbLocal) continue;
    if (s->scope >= 0) {
      InputSection* in = InputSectionOf(lk, *s);
      if (in != nullptr && in->outputSection == nullptr) continue;
      if (in != nullptr) in->outputSection->headerIndex = 1;
    }
    globals.push_back(s);
  }
  if (!st.emitRelocations) {
    // One section symbol per loadable section, among the locals even when
    // the chain would start with a global.
    std::vector<LinkSymbol*> made;
    for (int32_t i = 0; i < L.layoutCount; ++i) {
      OutputSection& x = *L.layoutOrder[i];
      if (x.headerIndex == 0 || (x.kind != kOutLoadable && x.kind != kOutCats)) continue;
      LinkSymbol* s = InsertSymbol(lk, x.name, -1, NewRecords<Elf32Sym>(lk));
      s->elfSymbol->st_info = kSttSection;
      s->elfSymbol->st_shndx = static_cast<uint16_t>(x.number);
      x.sectionSymbolWritten = 0;
      made.push_back(s);
    }
    size_t at = locals.empty() ? 0 : 1;
    locals.insert(locals.begin() + static_cast<std::ptrdiff_t>(at), made.begin(), made.end());
  }
  L.outputLocals = locals.size();
  L.outputSymbols = std::move(locals);
  L.outputSymbols.insert(L.outputSymbols.end(), globals.begin(), globals.end());
}

void FinishGeneratedSymbols(Linker& lk) {
  const LinkSettings& st = lk.settings;
  if (st.partialLink && !st.optimizePartialLink) return;
  EabiState& e = lk.run.eabi;
  auto absolute = [&](GeneratedSymbolDef& d) {
    uint32_t v = GeneratedSymbolValue(lk, d.id);
    d.symbol->finalAddress = v;
    d.symbol->elfSymbol->st_value = v;
    d.symbol->elfSymbol->st_shndx = kShnAbs;
  };
  for (GeneratedSymbolDef& d : lk.run.generated.builtins) {
    if (d.used == 0 || d.symbol == nullptr || d.symbol->elfSymbol == nullptr) continue;
    if (d.inLinkerTable == 0) {
      if (!st.partialLink) absolute(d);
      continue;
    }
    OutputSection* x = nullptr;
    if (d.id == kGenEtiInitInfo) {
      x = e.extabindexSection;
    } else if (d.id == kGenCtors || d.id == kGenDtors) {
      bool ctors = d.id == kGenCtors;
      x = ctors ? e.ctorsSection : e.dtorsSection;
      int32_t count = ctors ? lk.run.strip.ctorCount : lk.run.strip.dtorCount;
      d.symbol->elfSymbol->st_size = static_cast<uint32_t>(count) * 4 + 4;
      d.symbol->finalAddress = ctors ? lk.run.layout.ctorTableStart : lk.run.layout.dtorTableStart;
    }
    else if (!st.partialLink)
      x = e.entrySection;
    if (x != nullptr) d.symbol->elfSymbol->st_shndx = static_cast<uint16_t>(x->number);
  }
  if (st.partialLink) return;
  for (GeneratedSymbolDef* d = lk.run.generated.first; d != nullptr; d = d->next) {
    if (d->used == 0 || d->symbol == nullptr || d->symbol->elfSymbol == nullptr) continue;
    if (d->inLinkerTable == 0)
      absolute(*d);
    else if (e.entrySection != nullptr)
      d->symbol->elfSymbol->st_shndx = static_cast<uint16_t>(e.entrySection->number);
  }
  if (st.compressedSeen) DefineSegmentSymbols(lk);
}

std::vector<uint8_t> SectionNameBytes(Linker& lk) {
  LayoutState& L = lk.run.layout;
  std::vector<uint8_t> out(1, 0);
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    OutputSection& x = *L.layoutOrder[i];
    if (x.headerIndex == 0) continue;
    x.shdr.sh_name = static_cast<uint32_t>(out.size());
    out.insert(out.end(), x.name, x.name + std::strlen(x.name) + 1);
  }
  return out;
}

std::vector<uint8_t> StringTableBytes(Linker& lk) {
  // A target debugger of old takes no symbol name of 1000 characters or
  // more: on request such a defined symbol is named by its address instead,
  // and every long name is noted in the link map.
  constexpr size_t kLongestKept = 999;
  std::vector<uint8_t> out(1, 0);
  for (LinkSymbol* s : lk.run.layout.outputSymbols) {
    if (s->elfSymbol == nullptr || SymType(*s->elfSymbol) == kSttSection) continue;
    s->stringOffset = static_cast<uint32_t>(out.size());
    const char* n = s->name != nullptr ? s->name : "";
    size_t length = std::strlen(n);
    if (lk.run.shortenLongNames && length > kLongestKept) {
      if (s->elfSymbol->st_shndx == kShnUndef) {
        MapPrintf(lk, ">>> NONMODULE SYMBOL NAME TOO LARGE: %s\r\n", n);
      } else {
        MapPrintf(lk, ">>> MODULE SYMBOL NAME TOO LARGE: %s\r\n", n);
        char replacement[64];
        int k = std::snprintf(replacement, sizeof replacement,
                              "***Symbol_name_too_large_at_offset_%lx",
                              static_cast<unsigned long>(s->finalAddress));
        out.insert(out.end(), replacement, replacement + k + 1);
        continue;
      }
    }
    out.insert(out.end(), n, n + length + 1);
  }
  return out;
}

std::vector<uint8_t> SymbolTableBytes(Linker& lk) {
  LayoutState& L = lk.run.layout;
  const bool emit = lk.settings.emitRelocations;
  std::vector<uint8_t> out(sizeof(Elf32Sym), 0);
  uint32_t written = 0, locals = 0;
  for (LinkSymbol* s : L.outputSymbols) {
    if (s->elfSymbol == nullptr) continue;
    bool skip = false;
    OutputSection* x = OutputSectionOf(lk, *s, &skip);
    if (skip) continue;
    Elf32Sym e = *s->elfSymbol;
    e.st_other = 0;
    if (SymType(e) == kSttSection) {
      if (x == nullptr) InternalError(lk, kGen, __LINE__);
      if (!emit) {
        if (x->sectionSymbolWritten != 0) continue;
        x->sectionSymbolWritten = 1;
      }
      if (s->scope == -1) {
        e.st_size = x->shdr.sh_size;
        s->finalAddress = x->phdr.p_vaddr;
      } else {
        e.st_size = 0;
      }
      e.st_name = 0;
    } else {
      e.st_name = s->stringOffset;
    }
    if (x != nullptr) {
      e.st_shndx = static_cast<uint16_t>(x->headerIndex);
      e.st_value = s->finalAddress;
    }
    if (SymBind(e) == kStbLocal) ++locals;
    PutSymbol(lk, out, e);
    s->outputIndex = ++written;
    s->inOutputSymbolTable = 1;
  }
  if (lk.run.eabi.symtabSection != nullptr) lk.run.eabi.symtabSection->shdr.sh_info = locals + 1;
  return out;
}

std::vector<uint8_t> PartialLinkCommentBytes(Linker& lk) {
  const uint8_t* header = lk.run.eabi.outputComment;
  std::vector<uint8_t> out(header, header + kCommentHeaderSize);
  out.resize(out.size() + 8, 0);
  // Entries follow the symbol indices of ".symtab", which is how a reader
  // of the object finds a symbol's entry.
  for (LinkSymbol* s : lk.run.layout.outputSymbols) {
    if (s->outputIndex == 0) continue;
    uint8_t entry[8];
    std::memcpy(entry, s->compilerData, sizeof entry);
    uint32_t alignment;
    std::memcpy(&alignment, entry, 4);
    alignment = SwapLong(lk, alignment);
    std::memcpy(entry, &alignment, 4);
    out.insert(out.end(), entry, entry + 8);
  }
  return out;
}

}  // namespace vx::linker
