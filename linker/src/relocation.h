// PowerPC EABI relocation: the targets of input relocations resolved to
// their definitions and final addresses, and the relocations of a kept
// input section applied in place, in its contents, right before its bytes
// are written. Every field is patched at its own offset; an offset or a
// symbol index that does not lie inside its section or table is reported
// as corrupt input and never written through.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "linker.h"
#include "vx/target/ppc_relocations.h"

namespace vx::linker {

struct RelocationTarget {
  Elf32Sym* symbol = nullptr;  // null: not found (partial links only)
  int32_t scope = 0;
  LinkSymbol* record = nullptr;  // the target's record, when known (else found from it)
};

// Asks the processor for the records that choosing among `names` reads
// (ChooseRecord), ahead of the choice.
inline void PrefetchChoice(const NameChain* names) {
  if (names == nullptr) return;
  __builtin_prefetch(names->newest);
  if (names->global != names->newest) __builtin_prefetch(names->global);
}

// The definition a relocation's symbol stands for: itself when defined and
// not superseded, else the symbol its name resolves to in its object's
// scope. Not found outside a partial link: message 58 and abort.
RelocationTarget ResolveRelocationTarget(Linker& lk, Elf32Sym& symbol, int32_t scope);
// The same, never reporting.
RelocationTarget FindRelocationTarget(Linker& lk, Elf32Sym& symbol, int32_t scope);
uint32_t RelocationTargetAddress(Linker& lk, Elf32Sym& symbol, int32_t scope);
// The final address of a target already resolved.
uint32_t ResolvedTargetAddress(Linker& lk, const RelocationTarget& t);
// The input symbol a relocation names, checked against the object's table.
Elf32Sym& RelocationSymbol(Linker& lk, int32_t scope, const Elf32Rela& r);

// How many bytes from `offset` the field of a relocation of `type` takes,
// all inside its section: a halfword for the 16-bit address types, the
// rest of the aligned word for the branch and small-data types, a word
// for the 32-bit ones; 1 (the offset itself) for a type the link does not
// apply, which is refused by its name where a kept section holds one.
namespace detail {
// Each type's field: its bytes, or 0xFF for the rest of the aligned word.
inline constexpr auto kFieldReach = [] {
  using enum vx::target::RelocationType;
  std::array<uint8_t, 256> reach{};
  reach.fill(1);
  reach[R_PPC_NONE] = 0;
  for (auto t : {R_PPC_ADDR16, R_PPC_ADDR16_LO, R_PPC_ADDR16_HI, R_PPC_ADDR16_HA}) reach[t] = 2;
  for (auto t : {R_PPC_ADDR32, R_PPC_UADDR32, R_PPC_REL32}) reach[t] = 4;
  for (auto t : {R_PPC_ADDR24, R_PPC_ADDR14, R_PPC_REL24, R_PPC_REL14, R_PPC_EMB_SDA21})
    reach[t] = 0xFF;
  return reach;
}();
}  // namespace detail
inline uint32_t RelocationFieldReach(uint32_t type, uint32_t offset) {
  const uint8_t reach = detail::kFieldReach[type & 0xFF];
  return reach == 0xFF ? 4 - (offset & 3) : reach;
}

// The second line of message 60 for a type the linker does not apply: the
// type's name and where such relocations come from (position-independent
// code is compiled again with -fno-pic).
std::string UnsupportedRelocationCause(uint32_t type, std::string_view member = {},
                                       std::string_view archive = {});

// Settles the values relocation reads that nothing settled yet (the
// small-data bases), on the request's thread, once the generated symbols
// have their values and before any section is relocated.
void SettleRelocationValues(Linker& lk);
void RelocateSection(Linker& lk, InputSection& section);
// Before layout, for the constructor and destructor table sections: every
// relocation of a static-initializer list becomes a 32-bit address of its
// symbol (addend kept) and the word it patches is cleared, so that the
// list holds plain addresses whatever the compiler emitted.
void ConvertTableRelocations(Linker& lk, OutputSection& x);
// Every kept input section of a loadable output section.
void ApplySectionRelocations(Linker& lk, OutputSection& x);

}  // namespace vx::linker
