// The memory map and the generated-symbol listing of the link map. Names
// are printed at their minimum widths, never cut: a long name widens its
// line instead.
#include "layout_listings.h"

#include <cstring>

#include "command_file_evaluation.h"
#include "generated_symbols.h"
#include "link_map.h"

namespace vx::linker {

namespace {

// Prints a row without an address: the eleven blanks stand for the two-blank gap, the eight
// address digits and the blank after them, so the size starts in the same column as in the rows of
// WriteMemoryMap. Size and offset come from the section header here, not the program header.
void DebugLine(Linker& lk, const OutputSection& x) {
  MapPrintf(lk, "  %15s           %06x %08x\r\n", x.name != nullptr ? x.name : "", x.shdr.sh_size,
            x.shdr.sh_offset);
}

}  // namespace

const char* MapFileColumn(Linker& lk, int32_t scope) {
  if (scope < 0) return "linker generated symbol";
  // With three objects, scopes 0 to 2 index the table and 3 gives an empty column.
  if (scope >= lk.run.objectCount) return "";
  const ObjectFileEntry& o = lk.run.objects[scope];
  return o.inputFile != nullptr && o.inputFile->name != nullptr ? o.inputFile->name : "";
}

const char* MapMemberColumn(Linker& lk, int32_t scope) {
  // A negative scope has no object to index, so its text stands in the file column alone.
  if (scope < 0 || scope >= lk.run.objectCount) return "";
  return MemberColumn(lk.run.objects[scope]);
}

void WriteMemoryMap(Linker& lk) {
  const LayoutState& L = lk.run.layout;
  const EabiState& e = lk.run.eabi;
  const bool rom = lk.settings.romImage;
  MapPrintf(lk, "\r\n\r\nMemory map:\r\n");
  // The headings start after 19 blanks, the row's indent of 2, name width of 15 and gap of 2; a
  // change to the row formats below has to be made here too.
  if (!rom) {
    MapPrintf(lk, "                   Starting Size     File\r\n");
    MapPrintf(lk, "                   address           Offset\r\n");
  } else {
    MapPrintf(lk, "                   Starting Size     File     ROM      RAM Buffer\r\n");
    MapPrintf(lk, "                   address           Offset   Address  Address\r\n");
  }
  for (int32_t i = 0; i < L.layoutCount; ++i) {
    const OutputSection& x = *L.layoutOrder[i];
    if (x.shdr.sh_flags == 0) continue;
    const char* name = x.name != nullptr ? x.name : "";
    if (!rom)
      MapPrintf(lk, "  %15s  %08x %08x %08x\r\n", name, x.phdr.p_vaddr, x.phdr.p_memsz,
                x.phdr.p_offset);
    else
      MapPrintf(lk, "  %15s  %08x %08x %08x %08x %08x\r\n", name, x.phdr.p_vaddr, x.phdr.p_memsz,
                x.phdr.p_offset, x.romAddress, x.ramBufferAddress);
  }
  // The line section is held back from this walk, so it is printed once and last even when the
  // list holds it.
  for (const DebugSectionNode* n = e.debugSections; n != nullptr; n = n->next)
    if (n->section != nullptr && n->section != e.lineSection) DebugLine(lk, *n->section);
  if (e.lineSection != nullptr) DebugLine(lk, *e.lineSection);
}

void WriteGeneratedSymbolListing(Linker& lk) {
  MapPrintf(lk, "\r\n\r\nLinker generated symbols:\r\n");
  GeneratedSymbols& g = lk.run.generated;
  // A definition carries its id, and the value is asked for as the row is printed.
  for (GeneratedSymbolDef* d = g.first; d != nullptr; d = d->next)
    MapPrintf(lk, "%25s %08x\r\n", d->name != nullptr ? d->name : "",
              GeneratedSymbolValue(lk, d->id));
  for (GeneratedSymbolDef& d : g.builtins)
    MapPrintf(lk, "%25s %08x\r\n", d.name != nullptr ? d.name : "", GeneratedSymbolValue(lk, d.id));
}

void WriteOutputListings(Linker& lk) {
  // Nothing to compute when no map is written: the values are asked for
  // only to be printed.
  if (!lk.settings.generateLinkMap) return;
  WriteMemoryMap(lk);
  if (!lk.settings.partialLink) WriteGeneratedSymbolListing(lk);
}

}  // namespace vx::linker
