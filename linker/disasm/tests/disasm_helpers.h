// Helpers of the disassembler tests: one word in, the three texts and the
// status out.
#pragma once

#include <cstdint>
#include <string>

#include "decoder.h"
#include "vx/disasm/ppc_disasm.h"

namespace vx::disasm::testing {

struct Result {
  DisassemblyStatus status = 0;
  std::string mnemonic, operands, comment;
  std::uint32_t length = 0;
  std::uint32_t usedBits = 0;
  std::string Text() const { return operands.empty() ? mnemonic : mnemonic + " " + operands; }
};

// Disassembles `word` laid out in memory in the byte order the options name,
// at `address`.
inline Result Disassemble(std::uint32_t word, DisassemblerOptions options,
                          DisassemblerLookup lookup = nullptr, std::uint32_t address = 0,
                          std::intptr_t cookie = 0) {
  std::uint8_t bytes[4] = {std::uint8_t(word >> 24), std::uint8_t(word >> 16),
                           std::uint8_t(word >> 8), std::uint8_t(word)};
  if ((options & kOptionLittleEndian) != 0) {
    std::swap(bytes[0], bytes[3]);
    std::swap(bytes[1], bytes[2]);
  }
  char mnemonic[kTextSize], operands[kTextSize], comment[kTextSize];
  Result r;
  std::intptr_t bias = static_cast<std::intptr_t>(address) - reinterpret_cast<std::intptr_t>(bytes);
  r.status = detail::DisassembleWordTraced(bytes, bias, options, mnemonic, operands, comment,
                                           cookie, &r.length, lookup, &r.usedBits);
  r.mnemonic = mnemonic;
  r.operands = operands;
  r.comment = comment;
  return r;
}

}  // namespace vx::disasm::testing
