// The constructor and destructor tables: arrays of 32-bit addresses, each
// closed by a zero word, marked by "_ctors" and "_dtors". Both passes walk
// the input groups of a section through one `TableWalk`, so that pass 2
// pads and closes the tables exactly where pass 1 sized them.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

struct TableWalk {
  // The section's running size (pass 1) or the bytes written (pass 2).
  uint32_t (*size)(void* context);
  // Pass 1 adds the bytes to the size; pass 2 writes them (zero words or
  // padding).
  void (*grow)(void* context, uint32_t bytes);
  void* context;
  OutputSection* section;
  int open;             // 0, or 1 constructors, 2 destructors
  bool seen[3];         // a group of the table was met in this section
  bool sizing;          // pass 1: the counts and table starts are set
};

// Before each input group; closes an open table at a group of another name
// and opens one at the first group of its name.
void TableGroup(Linker& lk, TableWalk& w, const InputGroup& g);
// After the last group of the section.
void TableSectionEnd(Linker& lk, TableWalk& w);

}  // namespace vx::linker
