// The output's ".symtab", ".strtab" and ".shstrtab": which symbols reach
// the symbol table and in which order (every local before every global, the
// linker's own section symbols among the locals), the final values and
// sections of the generated symbols, and the three tables' bytes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "linker.h"

namespace vx::linker {

// Before pass 1: the output's symbols are chosen and every output section
// that holds one gets a section header (and so a program header).
void CollectOutputSymbols(Linker& lk);
// After pass 1 and section numbering.
void FinishGeneratedSymbols(Linker& lk);

// Table contents, in target byte order; each call also sets the section
// header fields that depend on the contents (names, string offsets, output
// indices, ".symtab" sh_info).
// The two large tables are made at their final size and every byte of
// them written by the threads that fill them: nothing clears them ahead on
// the link's thread.
struct TableBytes {
  SlabArray<uint8_t> bytes;
  explicit TableBytes(std::size_t n) : bytes(n) {}
  operator std::span<const uint8_t>() const { return {bytes.data(), bytes.size()}; }
};
std::vector<uint8_t> SectionNameBytes(Linker& lk);
TableBytes StringTableBytes(Linker& lk);
TableBytes SymbolTableBytes(Linker& lk);
// A partial link's ".comment": the compiler header, then 8 bytes of
// compiler data per symbol index of ".symtab" (index 0 zero); after
// SymbolTableBytes.
std::vector<uint8_t> PartialLinkCommentBytes(Linker& lk);

}  // namespace vx::linker
