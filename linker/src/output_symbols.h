// The output's ".symtab", ".strtab" and ".shstrtab": which symbols reach
// the symbol table and in which order (every local before every global, the
// linker's own section symbols among the locals), the final values and
// sections of the generated symbols, and the three tables' bytes.
#pragma once

#include <cstdint>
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
std::vector<uint8_t> SectionNameBytes(Linker& lk);
std::vector<uint8_t> StringTableBytes(Linker& lk);
std::vector<uint8_t> SymbolTableBytes(Linker& lk);
// A partial link's ".comment": the compiler header, then 8 bytes of
// compiler data per symbol index of ".symtab" (index 0 zero); after
// SymbolTableBytes.
std::vector<uint8_t> PartialLinkCommentBytes(Linker& lk);

}  // namespace vx::linker
