// PowerPC instruction encoding: the opcode and simplified-mnemonic tables,
// operand formats, register names and relocations of instruction fields
// and data.
#pragma once

#include <cstdint>
#include <string_view>

#include "assembler.h"
#include "expr.h"

namespace vx::assembler {

// Defines the register, SPR, DCR and condition-register names.
void InitRegisters(Assembler& as);

struct OpcodeRow;
struct SimplifiedRow;

// The opcode row or simplified mnemonic a mnemonic names, if any.
struct InstructionRef {
  const OpcodeRow* opcode = nullptr;
  const SimplifiedRow* simplified = nullptr;
  explicit operator bool() const { return opcode != nullptr || simplified != nullptr; }
};
// The Gekko's own register moves (`mfgqr`...) are instructions in GNU mode
// on the Gekko only.
InstructionRef FindInstruction(const Assembler& as, std::string_view mnemonic);

// Encodes the statement at the location counter of the current section,
// adding its relocations; false after an error. A value not yet known
// leaves its field 0 and sets `as.unresolved`.
bool EncodeInstruction(Assembler& as, const Statement& st, InstructionRef ref, uint32_t* word);

// The relocation of a datum of `width` bytes (2 or 4) at `offset` of the
// current section; false after an error.
bool DataRelocation(Assembler& as, const ExprValue& v, uint32_t offset, int width);

}  // namespace vx::assembler
