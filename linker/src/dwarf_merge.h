// DWARF 1 debug information of a link. Dead-stripping removes functions and
// data; what describes them leaves the ".debug" and ".line" inputs too, the
// rest moves down inside each input section, and lengths, sibling links,
// address ranges, line addresses and relocation offsets are repaired so
// that the output's debug information describes exactly the kept code.
//
// Objects of compilers that name their debug entries (compiler data of
// version 11 on) are compacted before pass 1, by their names; objects of
// older compilers are merged while ".line" is laid out, by reading the
// entries themselves; objects without compiler data are only checked.
// Nothing here runs unless the link writes symbolic information.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// Before pass 1: compacts ".debug", then ".line", of the objects that name
// their entries.
void RelocateDwarfLines(Linker& lk);
// Pass 1, before ".line" is laid out: the objects that do not name their
// entries.
void MergeLineTables(Linker& lk, OutputSection& line);
// Pass 1 of a debug section or ".line": offsets of its kept blocks and
// symbols; the total goes to the section's file offset field, which the
// writer reads as "has contents".
void LayOutDebugContents(Linker& lk, OutputSection& x);
// Pass 2: the section's relocated kept blocks.
void WriteDebugSection(Linker& lk, OutputSection& x);
// The word relocations of a debug input section, applied in its contents.
void RelocateDebugSection(Linker& lk, InputSection& s);

namespace dwarf {

// Shared by the merging passes.
inline constexpr char kModule[] = "DWARF_line";

uint32_t Get32(const Linker& lk, const uint8_t* p);  // target order
uint16_t Get16(const Linker& lk, const uint8_t* p);
void Put32(const Linker& lk, uint8_t* p, uint32_t v);
void Put16(const Linker& lk, uint8_t* p, uint16_t v);
// The input's bytes or symbols are not what their section says: error 12
// naming the object's file, then the link stops.
[[noreturn]] void Corrupt(Linker& lk, const InputSection& s);
// The relocation of `relocations` whose offset is `offset`, searched from
// `cursor` on (then from the start), the cursor left past it; null when
// there is none.
Elf32Rela* FindRelocation(const InputSection* relocations, uint32_t offset, uint32_t& cursor);
// The symbol-table entry a relocation names, checked against the table.
Elf32Sym& TargetSymbol(Linker& lk, int32_t objectIndex, const Elf32Rela& r);

}  // namespace dwarf

}  // namespace vx::linker
