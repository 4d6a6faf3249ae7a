// The ELF32 relocatable object: header, section contents, name and string
// tables, symbol table, relocation sections and the section header table.
#pragma once

#include <cstdint>
#include <vector>

#include "assembler.h"

namespace vx::assembler {

// Writes the object of the assembly and adds the section sizes into the
// totals of the object-data record.
std::vector<uint8_t> WriteElfObject(Assembler& as);

}  // namespace vx::assembler
