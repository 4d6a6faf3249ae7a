// Macros, text symbols, conditional assembly and repeats. Macro and repeat
// bodies are recorded as lines and fed back to the statement loop through
// expansion frames; the conditional stack decides which statements are
// assembled.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "assembler.h"

namespace vx::assembler {

struct MacroDef {
  struct Param {
    std::string name;
    std::string def;
    // GNU mode's qualifiers: a call must give a required parameter; a
    // vararg one, the last, takes the rest of the call as written.
    bool required = false;
    bool vararg = false;
  };
  std::string name;               // lower case, no size suffix
  bool operandForm = false;       // `macro name, p1=default, ...`
  // Defined under a row of qualified parameters (`:req`, `name=value`):
  // its calls and its body are read so wherever it is called.
  bool qualifiedParameters = false;
  std::vector<Param> params;
  std::vector<std::string> locals;
  std::vector<std::string> body;
};

// One running macro expansion or repeat.
struct ExpansionFrame {
  bool isMacro = true;
  const MacroDef* macro = nullptr;
  std::shared_ptr<const std::vector<std::string>> body;  // repeats
  std::shared_ptr<const std::vector<int32_t>> bodyLines;  // the line each was read from
  size_t next = 0;
  int unique = 0;
  std::vector<std::string> args;
  std::string label;
  std::string suffix;
  bool labelPending = false;
  size_t conditionalDepth = 0;
  // Repeats: passes left, and for irp/irpc the items and their symbol.
  int64_t passes = 0;
  std::vector<std::string> items;
  size_t item = 0;
  std::string symbol;
  bool countsCalls = false;  // `\@` stands for `unique`, the macro calls before it
  // A macro called under `.altmacro` is expanded in that language; its
  // `LOCAL` names and the unique names they stand for.
  bool alternate = false;
  std::vector<std::pair<std::string, std::string>> localNames;
};

struct ConditionalLevel {
  uint16_t state;
  bool elseSeen;
  size_t includeDepth;   // include level that opened it
  size_t frameDepth;     // expansion frames when it opened
};

struct MacroState {
  std::unordered_map<std::string, std::unique_ptr<MacroDef>> macros;
  // Definitions `.purgem` removed, kept while an expansion may still read
  // them.
  std::vector<std::unique_ptr<MacroDef>> purged;
  std::vector<ExpansionFrame> frames;
  std::vector<ConditionalLevel> levels;
  int uniqueCounter = 0;
  // GNU mode's `.altmacro` in force, and the `LOCAL` names made so far.
  bool alternate = false;
  int alternateLocals = 0;

  // A body being recorded: a macro's, or a repeat's until its endr.
  enum class Recording { kNone, kMacro, kRepeat } recording = Recording::kNone;
  MacroDef* recordingMacro = nullptr;
  MacroDef discarded;                    // the body of a definition refused
  int recordDepth = 0;
  ExpansionFrame repeat;                 // the repeat being recorded
  std::vector<std::string> repeatBody;
  std::vector<int32_t> repeatLines;      // the line of each, for GNU mode's messages
  size_t recordIncludeDepth = 0;
};

struct ConditionalRow;

void InitMacros(Assembler& as);

// The next line of the innermost expansion, substituted; false when no
// expansion runs.
bool NextMacroLine(Assembler& as, std::string* line);
// Text symbols replaced in a line that comes from no expansion.
bool SubstituteTextSymbols(Assembler& as, std::string_view line, std::string* out);
// Takes the line into the body being recorded; false when none is.
bool RecordLine(Assembler& as, std::string_view line);

// False for a mnemonic that cannot name a conditional or repeat directive:
// their first two letters are if, el, en, ir, re, me or ex.
inline bool MayBeConditional(std::string_view m) {
  if (!m.empty() && m[0] == '.') m.remove_prefix(1);
  if (m.size() < 2) return false;
  char a = m[0], b = m[1];
  return (a == 'i' && (b == 'f' || b == 'r')) || (a == 'e' && (b == 'l' || b == 'n' || b == 'x')) ||
         (a == 'r' && b == 'e') || (a == 'm' && b == 'e');
}

// The conditional or repeat directive a mnemonic names, if any.
const ConditionalRow* FindConditional(const Assembler& as, std::string_view mnemonic);
void RunConditional(Assembler& as, const ConditionalRow& row, const Statement& st);
// True while the innermost conditional level skips its lines.
bool Skipping(const Assembler& as);
// A statement met while skipping: nested levels are counted and closed;
// true when it is an else-like directive to be evaluated.
bool SkippedStatement(Assembler& as, const Statement& st);

// Starts the expansion of a macro call; false when no macro has the name.
bool CallMacro(Assembler& as, const Statement& st);
bool IsMacroName(const Assembler& as, std::string_view mnemonic);

// The `macro`, `endm` and `textequ` directives.
bool MacroDirective(Assembler& as, const Statement& st);
bool EndmDirective(Assembler& as, const Statement& st);
// GNU mode's `.purgem NAME`: the macro is no longer defined.
bool PurgemDirective(Assembler& as, const Statement& st);
// GNU mode's `.altmacro` (on) and `.noaltmacro` (off).
bool AltmacroDirective(Assembler& as, const Statement& st, bool on);
bool TextequDirective(Assembler& as, const Statement& st);

// A file of the include stack ended: its open definitions and levels are
// reported and dropped.
void EndOfFile(Assembler& as, size_t includeDepth);
// The input ended: what is still open is reported.
void EndOfInput(Assembler& as);

}  // namespace vx::assembler
