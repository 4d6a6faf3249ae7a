// The ".kvcats" sections: the compiler's per-function records that go with
// a code section (input sections of type 0xCA2A82C2 tied to it through
// sh_link). The records of kept functions are gathered after
// dead-stripping, laid out in the ".kvcats" companion of the code's output
// section, relocated and written; a partial link also carries their
// relocations, moved up past the records it dropped.
#pragma once

#include <cstdint>
#include <vector>

#include "linker.h"

namespace vx::linker {

// The record size by kind (its first byte), read in the target's byte
// order; 0 for an unknown kind.
uint32_t CatsRecordSize(const uint8_t* record, bool swapNeeded);

// Last step of dead-stripping: one piece per relocation of the cats
// sections of live code.
void CollectCatsPieces(Linker& lk);
// Pass-1 sizer of a ".kvcats" companion.
void LayOutCatsSection(Linker& lk, OutputSection& x);
// Pass 2: the relocated records of the kept functions, each padded to 4.
std::vector<uint8_t> CatsSectionBytes(Linker& lk, OutputSection& x);

// A relocation of a ".kvcats" companion carried into a partial link: the
// relocations of the records written, with the room the dropped records
// before it in the same symbol took.
struct CarriedCatsRelocation {
  LinkSymbol* owner;
  const Elf32Rela* relocation;
  Elf32Sym* target;
  int32_t targetScope;
  uint32_t dropped;
};
std::vector<CarriedCatsRelocation> CarriedCatsRelocations(Linker& lk, OutputSection& rela);

}  // namespace vx::linker
