// DWARF version 1 debug information: the ".debug" section with the
// compilation unit and subroutine entries, and the ".line" table of the
// ".text" section, made automatically for every instruction or by `.line`.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "assembler.h"

namespace vx::assembler {

// A `.function` statement, completed once every label is known.
struct DwarfFunction {
  std::string name;
  std::string label;
  std::string size;       // expression, or empty
  int32_t lineNumber;
  size_t fileIndex;
  int32_t statementCount;
  int scope;
  std::string text;       // the statement, for messages
};

struct DwarfState {
  bool unitMade = false;
  bool autoLines = false;       // a line entry for every instruction of ".text"
  bool codeSeen = false;        // an instruction or `.function` came already
  int32_t lastLine = -1;
  std::string unitName;         // from `.file`
  bool unitNamesFileSymbol = false;  // `.file` stood under a row that names the FILE symbol by it
  // GNU mode: each `.file`'s name, a FILE symbol of its own, as GNU as
  // writes one for each.
  std::vector<std::string> fileSymbols;
  Section* debug = nullptr;
  Section* line = nullptr;
  std::vector<DwarfFunction> functions;
};

void InitDwarf(Assembler& as);
// Called for every instruction of pass 1 at its address.
void LineForInstruction(Assembler& as, uint32_t address);
// The `file`/`app-file`, `function` and `line`/`ln` directives; false
// after an error.
bool FileDirective(Assembler& as, const Statement& st);
bool FunctionDirective(Assembler& as, const Statement& st);
bool LineDirective(Assembler& as, const Statement& st);
// Completes the entries once phase 2 has defined every label: the
// subroutine entries, the closing and padding entries, the final line
// entry and the relocations of both sections.
void FinishDwarf(Assembler& as);

}  // namespace vx::assembler
