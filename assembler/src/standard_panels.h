// Panel records as a current IDE writes them, for running the assembler
// outside the IDE (the vxasm command and tests): the assembler panel, the
// CodeGen panel with a processor code, the project panel with the byte
// order and the linker panel.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vx::assembler {

struct StandardPanels {
  int16_t processorCode = 22;  // gekko
  bool bigEndian = true;
  bool colon = false, period = false, space = false, caseSensitive = false;
  bool listing = false;          // write a listing file
  bool fullPathNames = false;    // linker panel: full path names in debug information
  uint16_t assemblerVersion = 2, codeGenVersion = 12, projectVersion = 7;
  std::string prefixFile;

  std::vector<std::pair<std::string, std::vector<uint8_t>>> Records() const {
    std::vector<uint8_t> assembler(3064, 0), codeGen(44, 0), project(60, 0), linker(116, 0);
    auto put16 = [](std::vector<uint8_t>& r, size_t at, uint32_t v) {
      r[at] = static_cast<uint8_t>(v);
      r[at + 1] = static_cast<uint8_t>(v >> 8);
    };
    put16(assembler, 0, assemblerVersion);
    assembler[2] = listing;
    for (size_t i = 0; i < prefixFile.size() && i < 31; ++i)
      assembler[4 + i] = static_cast<uint8_t>(prefixFile[i]);
    assembler[0x24] = colon;
    assembler[0x25] = period;
    assembler[0x26] = space;
    assembler[0x27] = caseSensitive;
    put16(codeGen, 0, codeGenVersion);
    put16(codeGen, 0x10, static_cast<uint16_t>(processorCode));
    put16(project, 0, projectVersion);
    project[0x2c] = bigEndian;
    put16(linker, 0, 5);
    linker[3] = fullPathNames;
    return {{"PPC EABI Assembler", assembler},
            {"PPC EABI CodeGen", codeGen},
            {"PPC EABI Project", project},
            {"PPC EABI Linker", linker}};
  }
};

}  // namespace vx::assembler
