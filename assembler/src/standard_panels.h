// Panel records as a current IDE writes them, for running the assembler
// outside the IDE (the vxasm command and tests): the assembler panel, the
// CodeGen panel with a processor code, the project panel with the byte
// order and the linker panel.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "vx/target/panels.h"

namespace vx::assembler {

struct StandardPanels {
  int16_t processorCode = 22;  // gekko
  bool bigEndian = true;
  bool colon = false, period = false, space = false, caseSensitive = false;
  bool gnuMode = false;           // GNU mode from the first line
  bool listing = false;          // write a listing file
  bool fullPathNames = false;    // linker panel: full path names in debug information
  uint16_t assemblerVersion = 2, codeGenVersion = 12, projectVersion = 7;
  std::string prefixFile;

  std::vector<std::pair<std::string, std::vector<uint8_t>>> Records() const {
    vx::target::EppcAssemblerPrefs assembler{};
    assembler.version = assemblerVersion;
    assembler.generateListing = listing;
    prefixFile.copy(assembler.prefixFile, sizeof assembler.prefixFile - 1);
    assembler.labelsNeedColon = colon;
    assembler.periodDirectives = period;
    assembler.blanksInOperands = space;
    assembler.caseSensitive = caseSensitive;
    assembler.gnuMode = gnuMode;
    vx::target::EppcCodeGenPrefs codeGen{};
    codeGen.version = codeGenVersion;
    codeGen.processorCode = processorCode;
    vx::target::EppcProjectPrefs project{};
    project.version = projectVersion;
    project.byteOrder = bigEndian;
    vx::target::EppcLinkerPrefs linker{};
    linker.version = 5;
    linker.fullPathNames = fullPathNames;
    // The assembler's panel as the assembler reads it: its first 3064 bytes.
    return {{vx::target::kAssemblerPanel, Bytes(assembler, 3064)},
            {vx::target::kCodeGenPanel, Bytes(codeGen)},
            {vx::target::kProjectPanel, Bytes(project)},
            {vx::target::kLinkerPanel, Bytes(linker)}};
  }

 private:
  template <typename Record>
  static std::vector<uint8_t> Bytes(const Record& record, size_t size = sizeof(Record)) {
    std::vector<uint8_t> bytes(size, 0);
    std::memcpy(bytes.data(), &record, std::min(size, sizeof record));
    return bytes;
  }
};

}  // namespace vx::assembler
