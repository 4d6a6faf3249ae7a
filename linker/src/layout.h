// Pass 1 of the output: the output sections are put in the two orders of
// the passes, the default memory regions are made when no command file
// gives any, and every section of the pass-1 order is placed in its region,
// sized, and its kept inputs, blocks and symbols given offsets and final
// addresses, with the section layout lines of the link map.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

void PrepareLayout(Linker& lk);
void MakeDefaultRegions(Linker& lk);
void PlaceSectionStart(Linker& lk, OutputSection& x);
void PlaceSectionEnd(Linker& lk, OutputSection& x);
// Builds the pass-2 order (its writers are set by the output writer).
void PrepareWriting(Linker& lk);

// Sizers.
void LayOutContentSection(Linker& lk, OutputSection& x);
void LayOutZeroFillSection(Linker& lk, OutputSection& x);
void LayOutDebugSection(Linker& lk, OutputSection& x);

// Appends to a pass order; an order that would grow past its room is a
// counted internal error that stops the link.
void AppendToOrder(Linker& lk, OutputSection** order, int32_t& count, OutputSection& x,
                   void (*generate)(Linker&, OutputSection&));

// PrepareLayout, then pass 1 over the layout order.
void LayOutOutput(Linker& lk);

}  // namespace vx::linker
