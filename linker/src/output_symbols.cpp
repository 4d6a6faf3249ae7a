// The output's symbol tables. The symbols are kept in one ordered list of
// the run (locals first); a symbol's place in ".symtab" is what the
// relocation sections of a partial link name.
#include "output_symbols.h"

#include <cstdio>
#include <cstring>
#include <memory>

#include "byte_order.h"
#include "command_file_evaluation.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "parallel.h"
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

void PutSymbol(const Linker& lk, uint8_t* at, Elf32Sym e) {
  if (lk.SwapNeeded()) SwapSymbol(&e);
  std::memcpy(at, &e, sizeof e);
}

// One contiguous share of a table's symbols, worked on one thread: what it
// found, in order, for the joining step that follows on the link's thread.
struct TableShare {
  // How many locals and globals it listed, in order, in its own part of
  // two arrays: from `start` on (CollectOutputSymbols).
  std::size_t locals = 0, globals = 0;
  // The output sections its symbols lie in, each once in a row.
  std::vector<OutputSection*> reached;
  std::vector<std::size_t> sectionSymbols;
  // Where its part begins: of the table's bytes or entries, or of the
  // arrays its lists are in.
  std::size_t bytes = 0, start = 0;
  uint32_t entries = 0, localEntries = 0;
  // A section symbol that lies in no output section: the link's own fault,
  // reported on the link's thread.
  bool unplaced = false;

  void Reach(OutputSection* x) {
    if (reached.empty() || reached.back() != x) reached.push_back(x);
  }
};

std::size_t ShareCountFor(const Linker& lk, std::size_t symbols) {
  return WorkersFor(lk.settings.workerThreads, symbols);
}

// fn(share, from, to) for each share's contiguous part of [0, count).
template <class Fn>
void ForEachTableShare(WorkerPool& pool, std::vector<TableShare>& shares, std::size_t count,
                       Fn&& fn) {
  const std::size_t n = shares.size();
  ForEachShareOn(pool, static_cast<unsigned>(n), static_cast<int32_t>(n),
                 [&](int32_t a, int32_t b) {
                   for (auto k = static_cast<std::size_t>(a); k < static_cast<std::size_t>(b); ++k)
                     fn(shares[k], count * k / n, count * (k + 1) / n);
                 });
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
  // The records are read in the order they were made, in shares on the
  // threads; each share lists its locals and globals in its own part of
  // two arrays made here (no thread asks for memory) and keeps the output
  // sections its symbols reach, joined in order afterwards, so the table
  // is the same however the shares ran.
  const SlabVector<LinkSymbol*>& all = lk.run.symbols.byIndex;
  std::vector<TableShare> shares(ShareCountFor(lk, all.size()));
  const SlabArray<LinkSymbol*> locals(all.size()), globals(all.size());
  // One pass: a record's local and global parts read the same record,
  // entry and section. A section symbol of a kept section that reaches the
  // output is made live first.
  auto local = [&](TableShare& sh, LinkSymbol* s, InputSection* in) {
    Elf32Sym& e = *s->elfSymbol;
    if (SymType(e) == kSttSection) {
      bool counts = in != nullptr && in->live != 0 && in->outputSection != nullptr &&
                    (st.emitRelocations ||
                     (in->typeCode != kCodeSinit && in->outputSection->kind != kOutDebug));
      if (!counts) return;
      e.st_other |= kSymLive;
    }
    bool objectLive = s->scope < lk.run.objectCount && lk.run.objects[s->scope].live != 0;
    bool wanted = (Live(e) && !Superseded(e)) || (SymType(e) == kSttFile && objectLive);
    if (!wanted) return;
    // A symbol of an input section that reaches no output section (a
    // discarded or unplaced one) has no place in the table.
    if (in != nullptr && in->outputSection == nullptr) return;
    if (in != nullptr) sh.Reach(in->outputSection);
    if (SymBind(e) == kStbLocal) locals[sh.start + sh.locals++] = s;
  };
  ForEachTableShare(lk.workers, shares, all.size(),
                    [&](TableShare& sh, std::size_t from, std::size_t to) {
                      sh.start = from;
                      for (std::size_t i = from; i < to; ++i) {
                        LinkSymbol* s = all[i];
                        if (s->elfSymbol == nullptr) continue;
                        InputSection* in = s->scope >= 0 ? InputSectionOf(lk, *s) : nullptr;
                        if (s->scope >= 0) local(sh, s, in);
                        const Elf32Sym& e = *s->elfSymbol;
                        if (!Live(e) || Superseded(e) || SymBind(e) == kStbLocal) continue;
                        if (in != nullptr && in->outputSection == nullptr) continue;
                        if (in != nullptr) sh.Reach(in->outputSection);
                        globals[sh.start + sh.globals++] = s;
                      }
                    });
  std::size_t localCount = 0, globalCount = 0;
  for (const TableShare& sh : shares) {
    localCount += sh.locals;
    globalCount += sh.globals;
    for (OutputSection* x : sh.reached) x->headerIndex = 1;
  }
  // One section symbol per loadable section, among the locals even when
  // the chain would start with a global: after the first local, if any.
  std::vector<LinkSymbol*> made;
  if (!st.emitRelocations) {
    for (int32_t i = 0; i < L.layoutCount; ++i) {
      OutputSection& x = *L.layoutOrder[i];
      if (x.headerIndex == 0 || (x.kind != kOutLoadable && x.kind != kOutCats)) continue;
      LinkSymbol* s = InsertSymbol(lk, x.name, -1, NewRecords<Elf32Sym>(lk));
      s->elfSymbol->st_info = kSttSection;
      s->elfSymbol->st_shndx = static_cast<uint16_t>(x.number);
      x.sectionSymbolWritten = 0;
      made.push_back(s);
    }
  }
  // The table is put together once, at its final size.
  SlabVector<LinkSymbol*>& out = L.outputSymbols;
  out.clear();
  out.reserve(localCount + made.size() + globalCount);
  bool madePlaced = false;
  for (const TableShare& sh : shares) {
    LinkSymbol* const* from = locals.data() + sh.start;
    LinkSymbol* const* end = from + sh.locals;
    if (!madePlaced && from != end) {
      out.push_back(*from++);
      out.insert(out.end(), made.begin(), made.end());
      madePlaced = true;
    }
    out.insert(out.end(), from, end);
  }
  if (!madePlaced) out.insert(out.end(), made.begin(), made.end());
  L.outputLocals = out.size();
  for (const TableShare& sh : shares)
    out.insert(out.end(), globals.data() + sh.start, globals.data() + sh.start + sh.globals);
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

TableBytes StringTableBytes(Linker& lk) {
  // A target debugger of old takes no symbol name of 1000 characters or
  // more: on request such a defined symbol is named by its address instead,
  // and every long name is noted in the link map.
  constexpr size_t kLongestKept = 999;
  const SlabVector<LinkSymbol*>& symbols = lk.run.layout.outputSymbols;
  auto named = [](const LinkSymbol& s) {
    return s.elfSymbol != nullptr && SymType(*s.elfSymbol) != kSttSection;
  };
  auto nameOf = [](const LinkSymbol& s) { return s.name != nullptr ? s.name : ""; };
  std::vector<uint8_t> out(1, 0);
  if (lk.run.shortenLongNames) {
    // The map's notes come in the table's order: one pass, in order.
    for (LinkSymbol* s : symbols) {
      if (!named(*s)) continue;
      s->stringOffset = static_cast<uint32_t>(out.size());
      const char* n = nameOf(*s);
      size_t length = std::strlen(n);
      if (length > kLongestKept) {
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
    TableBytes table(out.size());
    std::memcpy(table.bytes.data(), out.data(), out.size());
    return table;
  }
  // Each share measures its names, then copies them to its place: the
  // table is made once, at its final size.
  std::vector<TableShare> shares(ShareCountFor(lk, symbols.size()));
  ForEachTableShare(lk.workers, shares, symbols.size(),
                    [&](TableShare& sh, std::size_t from, std::size_t to) {
                      for (std::size_t i = from; i < to; ++i)
                        if (named(*symbols[i])) sh.bytes += std::strlen(nameOf(*symbols[i])) + 1;
                    });
  std::size_t total = out.size();
  for (TableShare& sh : shares) {
    sh.start = total;
    total += sh.bytes;
  }
  TableBytes table(total);
  table.bytes[0] = 0;
  ForEachTableShare(lk.workers, shares, symbols.size(),
                    [&](TableShare& sh, std::size_t from, std::size_t to) {
                      std::size_t at = sh.start;
                      for (std::size_t i = from; i < to; ++i) {
                        LinkSymbol& s = *symbols[i];
                        if (!named(s)) continue;
                        s.stringOffset = static_cast<uint32_t>(at);
                        const char* n = nameOf(s);
                        const std::size_t size = std::strlen(n) + 1;
                        std::memcpy(table.bytes.data() + at, n, size);
                        at += size;
                      }
                    });
  return table;
}

TableBytes SymbolTableBytes(Linker& lk) {
  LayoutState& L = lk.run.layout;
  const bool emit = lk.settings.emitRelocations;
  const SlabVector<LinkSymbol*>& symbols = L.outputSymbols;
  // Which symbols are written: every one that has a place in the output,
  // but without relocations to carry, only the first section symbol of
  // each output section. The shares find the candidates; the section
  // symbols, few, are settled in order; then each share writes its
  // entries at their final indices.
  // Each share fills its own part of the picks: none is cleared ahead on
  // the link's thread.
  struct Pick {
    OutputSection* section;
    bool written;
  };
  const SlabArray<Pick> picks(symbols.size());
  std::vector<TableShare> shares(ShareCountFor(lk, symbols.size()));
  ForEachTableShare(lk.workers, shares, symbols.size(),
                    [&](TableShare& sh, std::size_t from, std::size_t to) {
                      for (std::size_t i = from; i < to; ++i) {
                        LinkSymbol& s = *symbols[i];
                        picks[i] = {nullptr, false};
                        if (s.elfSymbol == nullptr) continue;
                        bool skip = false;
                        OutputSection* x = OutputSectionOf(lk, s, &skip);
                        if (skip) continue;
                        picks[i].section = x;
                        if (SymType(*s.elfSymbol) == kSttSection) {
                          if (x == nullptr) {
                            sh.unplaced = true;
                            continue;
                          }
                          if (!emit) {
                            sh.sectionSymbols.push_back(i);
                            continue;
                          }
                        }
                        picks[i].written = true;
                        ++sh.entries;
                        if (SymBind(*s.elfSymbol) == kStbLocal) ++sh.localEntries;
                      }
                    });
  for (TableShare& sh : shares) {
    if (sh.unplaced) InternalError(lk, kGen, __LINE__);
    for (std::size_t i : sh.sectionSymbols) {
      OutputSection* x = picks[i].section;
      if (x->sectionSymbolWritten != 0) continue;
      x->sectionSymbolWritten = 1;
      picks[i].written = true;
      ++sh.entries;
      if (SymBind(*symbols[i]->elfSymbol) == kStbLocal) ++sh.localEntries;
    }
  }
  uint32_t written = 0;
  uint32_t locals = 0;
  for (TableShare& sh : shares) {
    sh.start = written;
    written += sh.entries;
    locals += sh.localEntries;
  }
  TableBytes out((std::size_t{written} + 1) * sizeof(Elf32Sym));
  std::memset(out.bytes.data(), 0, sizeof(Elf32Sym));  // entry 0
  ForEachTableShare(lk.workers, shares, symbols.size(),
                    [&](TableShare& sh, std::size_t from, std::size_t to) {
                      std::size_t index = sh.start;
                      for (std::size_t i = from; i < to; ++i) {
                        if (!picks[i].written) continue;
                        LinkSymbol& s = *symbols[i];
                        OutputSection* x = picks[i].section;
                        Elf32Sym e = *s.elfSymbol;
                        e.st_other = 0;
                        if (SymType(e) == kSttSection) {
                          if (s.scope == -1) {
                            e.st_size = x->shdr.sh_size;
                            s.finalAddress = x->phdr.p_vaddr;
                          } else {
                            e.st_size = 0;
                          }
                          e.st_name = 0;
                        } else {
                          e.st_name = s.stringOffset;
                        }
                        if (x != nullptr) {
                          e.st_shndx = static_cast<uint16_t>(x->headerIndex);
                          e.st_value = s.finalAddress;
                        }
                        ++index;
                        PutSymbol(lk, out.bytes.data() + index * sizeof(Elf32Sym), e);
                        s.outputIndex = static_cast<uint32_t>(index);
                      }
                    });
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
