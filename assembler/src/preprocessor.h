// The C-style preprocessor: #-directives (#define, #undef, #include, #if
// and its family, #error, #pragma, #line), trigraphs, and the substitution
// of #define macros into every assembled line, so that headers shared with
// C code can be included.
#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "assembler.h"

namespace vx::assembler {

struct PpMacro {
  bool function = false;
  std::vector<std::string> params;
  std::string body;
  bool builtin = false;  // __LINE__ and __FILE__ are computed when used
};

struct PpLevel {
  uint16_t state;
  bool elseSeen;
  size_t fileIndex;
  int32_t line;
};

struct Preprocessor {
  std::unordered_map<std::string, PpMacro> macros;
  size_t userMacros = 0;        // macros beside the predefined ones
  std::vector<PpLevel> levels;
  std::string buffer;           // the rewritten line
  std::string scratch;
};

// Sets up the predefined macros of an assembly.
void InitPreprocessor(Assembler& as);
// False when the line can pass the preprocessor unchanged without a look:
// its file holds nothing for it and no macro of the source's own exists.
inline bool MayPreprocess(const Assembler& as) {
  const Preprocessor& pp = *as.pp;
  return pp.userMacros != 0 || !pp.levels.empty() || as.fileIndex >= as.files.size() ||
         as.files[as.fileIndex]->preprocessorText;
}

// Runs one source line through the preprocessor: false when the line was
// a directive or is skipped; else *line is the line to assemble (possibly
// rewritten into the preprocessor's buffer).
bool PreprocessLine(Assembler& as, std::string_view* line);
// Whether the line is a #-directive ("#define", "# if"...).
bool IsDirectiveLine(std::string_view line);
// Reports the innermost #if left open at the end of pass 1.
void CheckUnterminatedIf(Assembler& as);

}  // namespace vx::assembler
