// The ELF dump: the disassemble request's text of an ELF file, of stored
// object data or of every ELF member of an archive, walked image by image
// into the dump's text (dump_output.h), which is then handed to the host
// or left in "DumpELF.dump".
#include <algorithm>
#include <cstdio>
#include <new>
#include <vector>

#include "byte_order.h"
#include "dump_internal.h"
#include "dump_service.h"
#include "files.h"
#include "memory.h"
#include "messages.h"
#include "panel_versions.h"
#include "vx/disasm/ppc_disasm.h"
#include "vx/plugin/description.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker {

namespace dump {
namespace {

// There is no closing NUL, so sizeof is the exact number of bytes step 16 compares.
constexpr uint8_t kCommentMagic[11] = {'V', 'a', 'r', 'n', 'i', 'x', 'c', 'r', 'a', 'f', 't'};

// Lists the relocation section of `s` when `show` is set; it is done either
// way.
Section* RelocationsOf(Section& s) {
  // `linked` has several roles: a symbol table points at its strings, a relocation section at its
  // symbols and a relocated section at its relocations. The type test lets only the last role
  // through.
  Section* r = s.linked;
  if (r == nullptr || (r->header.sh_type != kShtRel && r->header.sh_type != kShtRela)) return nullptr;
  return r;
}

// Marking the relocations done even when they are not shown keeps step 19 from printing them as
// raw bytes.
void ListRelocationsOf(Dump& d, Image& im, Section& s, bool show) {
  if (Section* r = RelocationsOf(s)) {
    if (show) DumpRelocations(d, im, *r);
    r->done = true;
  }
}

// Sorts a code section's relocations by offset, for the listing's cursor.
// An assembler writes them in that order already: then nothing is copied.
template <class Entry>
void SortEntries(Section& rel) {
  // The division drops a partial entry at the end; it is neither compared nor moved.
  const uint32_t n = rel.Size() / sizeof(Entry);
  auto offsetAt = [&](uint32_t i) { return Load<uint32_t>(rel.bytes + uint64_t{i} * sizeof(Entry)); };
  // Starting at 1 lets an empty table or a single entry leave at once. Offsets 0, 4, 4, 8 run i up
  // to 4 and return; 0, 8, 4 stops at i = 2 and is sorted.
  uint32_t i = 1;
  while (i < n && offsetAt(i - 1) <= offsetAt(i)) ++i;
  if (i >= n) return;
  std::vector<Entry> entries(n);
  std::memcpy(entries.data(), rel.bytes, n * sizeof(Entry));
  // A stable sort keeps entries with the same offset in their file order. The result replaces the
  // entries in the image itself, so later readers of the section see the sorted order.
  std::stable_sort(entries.begin(), entries.end(),
                   [](const Entry& a, const Entry& b) { return a.r_offset < b.r_offset; });
  std::memcpy(rel.bytes, entries.data(), n * sizeof(Entry));
}

// The two entry types differ in size, 12 bytes with an addend and 8 without, so the section type
// has to pick the template. The caller passes what RelocationsOf returned, which leaves REL as the
// one other case.
void SortRelocations(Section& rel) {
  if (!rel.HasBytes()) return;
  if (rel.header.sh_type == kShtRela) SortEntries<Elf32Rela>(rel);
  else SortEntries<Elf32Rel>(rel);
}

bool StartsWith(const char* s, const char* prefix) {
  return std::strncmp(s, prefix, std::strlen(prefix)) == 0;
}

// A prefix test, so ".debug" matches as well as longer names such as ".debug_info". Step 12 uses
// it to leave these sections to steps 14 and 15.
bool IsDebugName(const char* name) { return StartsWith(name, ".debug"); }

Section& FindLinked(Dump& d, Image& im, uint32_t index) {
  Section* s = im.At(index);
  if (s == nullptr) DumpErrorCallback(d.lk, "unable to find section", static_cast<int>(index));
  return *s;
}

// Step 4 of the walk: the node of every section, its header in host order.
void BuildSections(Dump& d, Image& im, uint64_t count) {
  const Elf32Ehdr& h = im.header;
  // The sum is taken in 64 bits so that it cannot wrap past the test below: an offset of
  // 0xFFFFFFF0 with two headers gives 0x100000040, where 32 bits would give 0x40.
  uint64_t tableEnd = uint64_t{h.e_shoff} + count * sizeof(Elf32Shdr);
  if (tableEnd > im.size) BadImage(d, "The section header table lies outside the file.");
  // Entries of another size would be read at the wrong places; the linker
  // and the importer refuse them too.
  if (h.e_shentsize != sizeof(Elf32Shdr))
    BadImage(d, "The section headers are %u bytes each, not 40.", h.e_shentsize);
  im.sectionCount = static_cast<uint32_t>(count);
  im.sections = static_cast<Section*>(ArenaAlloc(d.lk, sizeof(Section) * im.sectionCount));
  for (uint32_t i = 0; i < im.sectionCount; ++i) {
    // Placement new gives every node its initial member values, so `done`, `linked` and the
    // conversion flags do not depend on what the arena memory held.
    Section& s = *new (&im.sections[i]) Section{};
    s.index = i;
    s.headerAt = im.base + h.e_shoff + i * sizeof(Elf32Shdr);
  }
}

// Converts the header in place within the image, then works on a copy. Section 0 can come through
// here twice, in step 3 for the name table's index and again in step 4; headerConverted keeps the
// second call from swapping it back.
void ReadSectionHeader(Dump& d, Image& im, Section& s) {
  if (!s.headerConverted) {
    if (im.swap) SwapSectionHeader(reinterpret_cast<Elf32Shdr*>(s.headerAt));
    s.headerConverted = true;
  }
  s.header = Load<Elf32Shdr>(s.headerAt);
  // A section of type SHT_NOBITS keeps a null pointer and its offset goes unchecked, because its
  // size takes no room in the file.
  s.bytes = nullptr;
  if (s.header.sh_type != kShtNobits) {
    uint64_t end = uint64_t{s.header.sh_offset} + s.header.sh_size;
    if (end > im.size) BadImage(d, "Section %u lies outside the file.", s.index);
    s.bytes = im.base + s.header.sh_offset;
  }
}

}  // namespace

void SetDisassemblerOptions(Dump& d) {
  d.processorMask = vx::disasm::ProcessorMaskFromCode(static_cast<int16_t>(d.settings.processorCode));
  // Both constants carry 0x04000000; a little-endian target adds 0x80000000. The bit below works
  // in reverse: it is set when extended mnemonics are turned off.
  uint32_t options = d.processorMask | (d.lk.settings.littleEndian ? 0x84000000u : 0x04000000u);
  if (d.settings.extendedMnemonics == 0) options |= 0x08000000u;
  d.disassemblerOptions = options;
}

void DumpSectionBytes(Dump& d, const Section& s) {
  Emit(d, kLineSize, "\r\n==> %s", s.name);
  // A section without bytes in the file (SHT_NOBITS) has nothing to show.
  uint32_t size = s.HasBytes() ? s.Size() : 0;
  for (uint32_t row = 0; row < size; row += 16) {
    // A full row takes 80 characters: 12 for the line end and offset, 48 for the values, 2 for the
    // gap and 18 for the quoted text. Check this sum before widening the row.
    char line[128];
    int n = std::snprintf(line, sizeof line, "\r\n%.8lX: ", static_cast<unsigned long>(row));
    for (uint32_t col = 0; col < 16; ++col) {
      if (col == 8) n += std::snprintf(line + n, sizeof line - size_t(n), "  ");
      // A short last row is padded with blanks so that its text column lines up. With 18 bytes,
      // the second row has two values, fourteen blanks and two characters.
      if (row + col < size)
        n += std::snprintf(line + n, sizeof line - size_t(n), "%.2X ", s.bytes[row + col]);
      else
        n += std::snprintf(line + n, sizeof line - size_t(n), "   ");
    }
    line[n++] = '\'';
    for (uint32_t col = 0; col < 16 && row + col < size; ++col) {
      uint8_t b = s.bytes[row + col];
      line[n++] = b >= 0x20 && b <= 0x7E ? static_cast<char>(b) : '.';
    }
    line[n++] = '\'';
    // The length is passed explicitly; the closing quote has overwritten the NUL that snprintf
    // left.
    AppendDumpText(d, line, static_cast<size_t>(n), kLineSize);
  }
  AppendDumpText(d, "\r\n", 2, kLineSize);
}

void DumpStringTable(Dump& d, const char* title, const uint8_t* bytes, uint32_t size) {
  Emit(d, kTableLineSize, "\r\n==> %s", title);
  // Each string goes out as it stands; its heading starts the line.
  uint32_t i = 0;
  // The size test comes first because size - 2 would wrap for 0 or 1. The last byte gets no
  // heading, as no string can follow it. For the five bytes NUL, a, NUL, b, NUL the headings are 1
  // and 3, each the offset of the string after the NUL; two NULs in a row give a heading without
  // text.
  while (size >= 2 && i <= size - 2) {
    if (bytes[i] == 0) {
      // "\r\n    [% 3i]\t"
      LineText<kTableLineSize> line;
      line.Text("\r\n    [");
      line.Decimal(static_cast<int>(i + 1), 3, true);
      line.Text("]\t");
      line.AppendTo(d);
      ++i;
      continue;
    }
    uint32_t end = i;
    while (end <= size - 2 && bytes[end] != 0) ++end;
    EmitRaw(d, reinterpret_cast<const char*>(bytes + i), end - i);
    i = end;
  }
  AppendDumpText(d, "\r\n", 2, kTableLineSize);
}

// Walks one image in numbered steps that build on each other: names before headers, symbol tables
// before relocations, relocations before the contents they apply to. A step sets `done` on what it
// has dealt with, shown or not, and step 19 prints the rest. Conversions change the image itself,
// and the nodes point into it, so the block must stay in place and must not be walked as an
// unconverted file afterwards.
void DumpElfImage(Dump& d, uint8_t* bytes, uint32_t size) {
  const DumpSettings& set = d.settings;
  Image im;
  im.base = bytes;
  im.size = size;

  // 1, 2: the headers.
  DumpElfHeader(d, im);
  DumpProgramHeaders(d, im);
  // 0xFF00 sections or more are counted in section 0, which then holds the
  // section-name table's index too.
  const uint64_t count = vx::target::SectionHeaderCount(im.header, im.base, im.size, im.swap);
  // A file without section headers ends here, with its ELF and program headers as the whole
  // listing.
  if (count == 0) return;

  // 3: the section-name table.
  BuildSections(d, im, count);
  uint32_t namesIndex = im.header.e_shstrndx;
  if (namesIndex == kShnXindex) {
    ReadSectionHeader(d, im, im.sections[0]);
    namesIndex = im.sections[0].header.sh_link;
  }
  Section* names = im.At(namesIndex);
  if (names == nullptr)
    DumpErrorCallback(d.lk, "unable to find section", static_cast<int>(namesIndex));
  // The name table is read ahead of the other sections because their names, and its own, are
  // looked up in it.
  ReadSectionHeader(d, im, *names);
  im.shstrtab = names;
  names->name = StringAt(d, names, names->header.sh_name,
                         "The section-name table's own name lies outside it (offset %u).");
  if (set.showHeaders && names->HasBytes())
    DumpStringTable(d, names->name, names->bytes, names->Size());
  names->done = true;

  // 4: every section's node.
  for (uint32_t i = 0; i < im.sectionCount; ++i) {
    Section& s = im.sections[i];
    if (&s != names) ReadSectionHeader(d, im, s);
    if (&s != names)
      s.name = StringAt(d, names, s.header.sh_name, "A section name lies outside its table (offset %u).");
    if (i > 0 && set.showHeaders) DumpSectionHeader(d, s);
  }
  // Section 0 describes no real section; marking it done keeps it out of the later listings.
  im.sections[0].done = true;

  // 5: string tables.
  for (uint32_t i = 0; i < im.sectionCount; ++i) {
    Section& s = im.sections[i];
    if (s.header.sh_type != kShtStrtab || &s == names) continue;
    if (set.showTables && s.HasBytes()) DumpStringTable(d, s.name, s.bytes, s.Size());
    s.done = true;
  }

  // 6: the symbol table.
  for (uint32_t i = 0; i < im.sectionCount; ++i) {
    Section& s = im.sections[i];
    if (s.header.sh_type != kShtSymtab) continue;
    s.linked = &FindLinked(d, im, s.header.sh_link);
    if (im.symtab != nullptr)
      DumpErrorCallback(d.lk, "one too many .symtab sections", static_cast<int>(i));
    im.symtab = &s;
    s.done = true;
    // A table of extended section indices names its symbol table through sh_link, so it is found
    // by searching for a link back to section i.
    for (uint32_t k = 0; k < im.sectionCount; ++k) {
      Section& x = im.sections[k];
      if (x.header.sh_type == kShtSymtabShndx && x.header.sh_link == i) {
        im.symtabIndices = &x;
        x.done = true;
      }
    }
    im.firstGlobal = s.header.sh_info + 1;
    // A partial entry at the end is not counted: 40 bytes hold two symbols of 16 bytes.
    im.symbolCount = s.HasBytes() ? s.Size() / sizeof(Elf32Sym) : 0;
    DumpSymbolTable(d, im, s);
    BuildSymbolOrder(d, im);
  }

  // 7: segment information.
  if (Section* s = im.Named(".PPC.EMB.seginfo")) {
    // A link of 0 means no linked section here, so it is not looked up.
    if (s->header.sh_link != 0) s->linked = &FindLinked(d, im, s->header.sh_link);
    if (im.swap && !s->converted && s->HasBytes()) {
      for (uint32_t o = 0; o + sizeof(SegInfoEntry) <= s->Size(); o += sizeof(SegInfoEntry))
        SwapSegInfoEntry(reinterpret_cast<SegInfoEntry*>(s->bytes + o));
      s->converted = true;
    }
    if (set.showHeaders) DumpSegInfo(d, *s);
    s->done = true;
  }

  // 8: the dynamic symbol table.
  for (uint32_t i = 0; i < im.sectionCount; ++i) {
    Section& s = im.sections[i];
    if (s.header.sh_type != kShtDynsym) continue;
    s.linked = &FindLinked(d, im, s.header.sh_link);
    if (im.dynsym != nullptr)
      DumpErrorCallback(d.lk, "one too many .dynsym sections", static_cast<int>(i));
    im.dynsym = &s;
    s.done = true;
    DumpSymbolTable(d, im, s);
  }

  // 9: relocation sections, tied to their symbol tables and targets.
  for (uint32_t i = 0; i < im.sectionCount; ++i) {
    Section& s = im.sections[i];
    if (s.header.sh_type != kShtRel && s.header.sh_type != kShtRela) continue;
    ConvertRelocations(im, s);
    s.linked = &FindLinked(d, im, s.header.sh_link);
    // The reverse link is what RelocationsOf follows from here on, so this step must precede every
    // content listing. A later relocation section for the same target replaces the earlier link.
    // An sh_info of 0 ties the entries to section 0, which is already done.
    FindLinked(d, im, s.header.sh_info).linked = &s;
  }

  bool showExceptions = set.showData && set.showExceptions;
  // 10: exception tables.
  if (Section* s = im.Named("extab")) {
    // The conversion does not depend on the settings; only the listing does.
    ConvertExceptionTables(im, *s);
    ListRelocationsOf(d, im, *s, showExceptions);
    if (showExceptions) {
      DumpExceptionTables(d, im, *s);
      if (set.showDetail) DumpSectionBytes(d, *s);
    }
    s->done = true;
  }

  // 11: the exception index.
  if (Section* s = im.Named("extabindex")) {
    if (im.swap && !s->converted && s->HasBytes()) {
      SwapLongArray(s->bytes, s->Size());
      s->converted = true;
    }
    ListRelocationsOf(d, im, *s, showExceptions);
    if (showExceptions) DumpDataSection(d, im, *s, s->HasBytes());
    s->done = true;
  }

  // 12: code, data and traceback tables.
  for (uint32_t i = 0; i < im.sectionCount; ++i) {
    Section& s = im.sections[i];
    if (s.done || s.name[0] == 0 || std::strcmp(s.name, ".line") == 0 || IsDebugName(s.name))
      continue;
    const Elf32Shdr& h = s.header;
    if ((h.sh_flags & kShfExec) != 0 && h.sh_type != kShtNobits) {
      // The relocations are listed before they are sorted, so their listing keeps the file's order
      // while the code listing gets them by offset.
      ListRelocationsOf(d, im, s, set.showCode);
      if (Section* r = RelocationsOf(s)) SortRelocations(*r);
      if (set.showCode) DumpCodeSection(d, im, s);
      s.done = true;
    } else if ((h.sh_flags & kShfAlloc) != 0) {
      ListRelocationsOf(d, im, s, set.showData);
      // Allocated sections of other types stay undone here, so that a later step can still take
      // them.
      if (h.sh_type == kShtProgbits || h.sh_type == kShtNobits) {
        if (set.showData) DumpDataSection(d, im, s, h.sh_type == kShtProgbits && s.HasBytes());
        s.done = true;
      }
    } else if (h.sh_type == kShtTraceback) {
      ListRelocationsOf(d, im, s, set.showCode);
      if (set.showCode) DumpTracebackTables(d, im, s);
      s.done = true;
    }
  }

  // 13: line numbers.
  if (Section* s = im.Named(".line")) {
    if (set.showDwarf) {
      ListRelocationsOf(d, im, *s, true);
      // The raw bytes must come before DumpLineSection, which converts the table in place; this
      // way they show what the file holds.
      if (set.showDetail) DumpSectionBytes(d, *s);
      DumpLineSection(d, im, *s);
    }
    // Needed when DWARF is not shown, since ListRelocationsOf has not run then.
    if (Section* r = RelocationsOf(*s)) r->done = true;
    s->done = true;
  }

  // 14: debug entries.
  if (Section* s = im.Named(".debug")) {
    if (set.showDwarf) {
      ListRelocationsOf(d, im, *s, true);
      if (set.showDetail) DumpSectionBytes(d, *s);
      // Relocated values are stored back in file order because DumpDwarf converts each value as it
      // reads it. With a big-endian file on a little-endian host, 0x1234 goes in as 00 00 12 34
      // and the walker turns it round again.
      if (set.relocateDwarf) ApplyDebugRelocations(d, im, *s, im.swap);
      if (s->HasBytes())
        DumpDwarf(d.lk, s->bytes, s->Size(), true, im.swap, {&AppendToDump, &d},
                  &DumpErrorCallback, false, d.currentName);
    }
    if (Section* r = RelocationsOf(*s)) r->done = true;
    s->done = true;
  }

  // 15: the other debug sections.
  for (uint32_t i = 0; i < im.sectionCount; ++i) {
    Section& s = im.sections[i];
    if (s.done || !IsDebugName(s.name)) continue;
    if (set.showDwarf) {
      ListRelocationsOf(d, im, s, true);
      // Unlike in step 14, the relocations are applied before the bytes are printed, so the rows
      // show relocated values, still in the file's byte order.
      if (set.relocateDwarf) ApplyDebugRelocations(d, im, s, im.swap);
      DumpSectionBytes(d, s);
    }
    if (Section* r = RelocationsOf(s)) r->done = true;
    s.done = true;
  }

  // 16-18: the tool chain's comment, notes and dynamic linking.
  if (Section* s = im.Named(".comment")) {
    // The size is tested first so that the comparison stays within a short section.
    if (s->HasBytes() && s->Size() >= sizeof kCommentMagic &&
        std::memcmp(s->bytes, kCommentMagic, sizeof kCommentMagic) == 0)
      DumpCommentSection(d, im, *s);
  }
  if (Section* s = im.Named(".note")) DumpNoteSection(d, im, *s);
  if (Section* s = im.Named(".dynamic")) DumpDynamicSection(d, im, *s);

  // 19: whatever no listing took.
  if (set.showDetail)
    for (uint32_t i = 0; i < im.sectionCount; ++i)
      if (!im.sections[i].done) DumpSectionBytes(d, im.sections[i]);
}

namespace {

// Members are handled in chain order, and a name is resolved with the long-name table met so far,
// so the "//" member has to come before the members that refer to it. Members that are neither
// that table nor ELF are passed over without a line.
void DumpArchiveMembers(Dump& d, DataChainNode* chain) {
  Handle longNames = nullptr;
  for (DataChainNode* node = chain; node != nullptr; node = node->next) {
    if (node->memberHeader == nullptr) continue;
    const char* name = GetArchiveMemberName(d.lk, longNames, *node);
    int32_t size = node->bytes != nullptr ? obrinppc::GetHandleSize(node->bytes) : 0;
    if (size <= 0) {
      Emit(d, kArchiveLineSize, "\r\nEmpty ar member: %s\r\n", name);
      continue;
    }
    if (std::strcmp(name, "//") == 0) {
      TerminateArchiveLongNames(node->bytes, size);
      node->kind = kChainLongNames;
      longNames = node->bytes;
      continue;
    }
    // The size test guards the read of the four magic bytes.
    if (size >= 4 && IsElfMagic(*node->bytes)) {
      node->kind = kChainElfMember;
      Emit(d, kArchiveLineSize, "\r\nAnalyzing ar member: %s\r\n", name);
      d.currentName = name;
      DumpElfImage(d, reinterpret_cast<uint8_t*>(*node->bytes), static_cast<uint32_t>(size));
    }
  }
}

// The walk of the chain into the dump's text, up to the text's last line end.
void DumpChain(Dump& d, DataChainNode* chain) {
  Emit(d, kLineSize, "Analyzing: %s\r\n", d.currentName);
  CheckPanelVersions(d.lk);
  // An empty chain gets kind 0 and so ends in the "not ELF" report below.
  uint8_t kind = chain != nullptr ? chain->kind : 0;
  if (kind == kChainArchiveMember) {
    DumpArchiveMembers(d, chain);
  } else if ((kind == kChainElfFile || kind == kChainStoredObject) && chain->bytes != nullptr) {
    int32_t size = obrinppc::GetHandleSize(chain->bytes);
    DumpElfImage(d, reinterpret_cast<uint8_t*>(*chain->bytes),
                 static_cast<uint32_t>(std::max(size, 0)));
  } else {
    ReportCountedError(d.lk, kMsgNotElf, {d.currentName});
    ReportError(d.lk, kMsgLinkFailed, kAbortDescribed);
  }
  const GrowBuffer& b = d.buffer;
  // After a spill the buffer can be empty although text has been written; lastSpilled then
  // supplies the final character.
  char last = b.used > 0 ? (*b.handle)[b.used - 1] : d.lastSpilled;
  if (last != '\n') AppendDumpText(d, "\r\n", 2, kLineSize);
}

// The text goes to the caller when the host can take it, else to the file;
// to the settings' sink when there is one.
void HandOver(Dump& d, Handle* dumpText) {
  if (d.settings.textTo) {
    PassOn(d);
    return;
  }
  GrowBufferTrim(d.buffer);
  // A file that is already open holds the earlier part of the text, so the rest must follow it
  // there and `dumpText` is left alone.
  if (d.fileRef == 0) {
    // The host must be able to take a block of the text's size as well.
    Handle probe = obrinppc::NewHandle(d.buffer.used);
    if (probe != nullptr) {
      obrinppc::DisposeHandle(probe);
      *dumpText = d.buffer.handle;
      // The caller now owns the handle. Without this reset, the GrowBufferFree in DumpElfFile
      // would release the text just handed over.
      d.buffer = GrowBuffer{};
    } else {
      OpenSpillFile(d);
    }
  }
  if (d.fileRef != 0) WriteToFile(d);
}

}  // namespace
}  // namespace dump

// Returns 0 or the code of the abort that ended the walk. `dumpText` is set only when the text is
// handed over in memory, so the caller should initialise it and test it even on success.
int16_t DumpElfFile(Linker& lk, DataChainNode* chain, Handle* dumpText, const char* fullPath,
                    const FileSpec& dumpFile) {
  using namespace dump;
  Dump d(lk, dumpFile);
  d.currentName = fullPath != nullptr ? fullPath : "";
  if (GrowBufferInit(lk, d.buffer, kDumpBufferSize) != 0) return kAbortOutOfMemory;
  auto finish = [&] {
    GrowBufferFree(d.buffer);
    if (d.fileRef != 0) CloseFileRef(d.fileRef);
    d.fileRef = 0;
  };
  try {
    DumpChain(d, chain);
    HandOver(d, dumpText);
    finish();
    return 0;
  } catch (const LinkAbort& abort) {
    // The buffer is released before the abort is reported, and finish() releases it again, so
    // GrowBufferFree must accept a buffer it has already freed.
    GrowBufferFree(d.buffer);
    ReportAbortCode(lk, abort.code);
    finish();
    return static_cast<int16_t>(abort.code);
  }
}

}  // namespace vx::linker
