// Dead-stripping: every input section is split into blocks at its section
// symbols, every relocation is hung on the symbol whose bytes hold it, and a
// walk from the roots (the entry point, FORCEACTIVE names, the compiler's
// always-live symbols, whole objects without compiler data, constructors,
// destructors and exception-index entries) marks what goes into the output.
// The walk writes the reference tree into the link map.
//
// The walk keeps its own stack of frames in the heap: a call chain as long
// as the inputs make it costs no machine stack, and the tree lists the
// symbols in the same order, at the same depths, as a walk that descended
// into each reference at once.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// Makes the blocks and reference lists of one section (once).
void SplitSection(Linker& lk, InputSection& section);
// The whole pass, from the entry symbol (may be null).
void DeadStrip(Linker& lk, LinkSymbol* entry);
// Ties the DWARF entries and line tables of the objects that name them to
// their code and data (before the walk).
void LinkDebugEntries(Linker& lk);
// Keeps a DWARF section's blocks that describe live code.
void FollowLiveDebugBlocks(Linker& lk, InputSection& section, int32_t objectIndex);
// Whether a reference may be followed: a small-data relocation to a symbol
// outside the small-data sections is reported and not followed.
bool CheckSmallDataReference(Linker& lk, const Elf32Rela& relocation, LinkSymbol& target,
                             const char* referrer, int32_t referringObject);
// The driver's phase: the walk from the entry symbol the driver looked up.
void DeadStripPhase(Linker& lk);

}  // namespace vx::linker
