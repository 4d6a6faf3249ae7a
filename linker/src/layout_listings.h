// The listings the output writer adds to the link map once the section
// header table is written: the memory map of every output section (and,
// for a program, the values of the linker-generated symbols).
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// The file and member columns of a layout line for a symbol of object
// `scope`: the input file's name ("linker generated symbol" for a negative
// scope) and, for an archive member, the member's name, else "".
const char* MapFileColumn(Linker& lk, int32_t scope);
const char* MapMemberColumn(Linker& lk, int32_t scope);

void WriteMemoryMap(Linker& lk);
// The command file's and the linker's own definitions in list order, then
// the twelve built-in names, used or not.
void WriteGeneratedSymbolListing(Linker& lk);
// The memory map; in an application link also the generated symbols.
void WriteOutputListings(Linker& lk);

}  // namespace vx::linker
