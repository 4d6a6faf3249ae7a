// Lines are read from the innermost include level, continued lines joined
// and GNU-mode compound lines split; each is cut into its fields by the
// lexer and dispatched to instructions or directives.
#include "source.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstring>

#include "ascii.h"
#include "dialect.h"
#include "directives.h"
#include "dwarf.h"
#include "encoder.h"
#include "include_files.h"
#include "lexer.h"
#include "listing.h"
#include "macros.h"
#include "messages.h"
#include "preprocessor.h"
#include "symbols.h"
#include "vx/plugin/zentrel.h"
#include "vx/target/byte_order.h"

namespace vx::assembler {

namespace z3 = vx::zentrel3;

namespace {

// A source line: continued lines joined. The line is a view into the
// file's text, or into `storage` when it had to be put together.
// In GNU mode a "#" comment ends its line, backslash or not, as it ends
// GNU as's (GCC's -fverbose-asm echoes a C line continued with a
// backslash there); a #-directive goes on as the C preprocessor's does.
// `inBlockComment` tells whether the line starts inside a "/* */" comment.
bool ReadRawSourceLine(Assembler& as, std::string* storage, std::string_view* line, bool inBlockComment) {
  if (!ReadPhysicalLine(as, line)) return false;
  auto continued = [&as, inBlockComment](std::string_view text) {
    return !text.empty() && text.back() == '\\' &&
           !(HoldsLineComment(*as.dialect, text, inBlockComment) && !IsDirectiveLine(text));
  };
  if (continued(*line)) {
    storage->assign(*line);
    while (continued(*storage)) {
      storage->pop_back();
      size_t depth = as.includeStack.size();
      std::string_view next;
      if (depth == 0 || !ReadPhysicalLine(as, &next)) {
        // GNU as goes on to no line and refuses the backslash.
        if (as.dialect->lastLineNotContinued) ReportError(as, "junk at end of line: \\ continues the last line");
        break;
      }
      *storage += next;
    }
    *line = *storage;
  }
  return true;
}

// The statements of a line as the dialect reads them, one at a time: what
// is left of the line after a separator, and a statement's text after the
// label it begins with, which is a statement of its own.
struct LineReader {
  std::string storage;     // a line put together from continued ones
  std::string rest;        // the line after a separator
  bool more = false;       // whether `rest` is still to be read
  std::string statement;   // the statement handed out
  std::string afterLabel;  // to be handed out next
  bool inBlockComment = false;
};

// Hands out the statement read, its label alone when a statement follows
// the label.
void HandOut(LineReader& r, std::string_view* line) {
  if (size_t end = StatementAfterLabel(r.statement); end != 0) {
    r.afterLabel.assign(std::string_view(r.statement).substr(end));
    r.statement.resize(end);
  }
  *line = r.statement;
}

// A statement after the C-style preprocessor, which takes #-directives
// and the lines of skipped regions: in the native syntax a whole line, in
// GNU mode each statement of the line, its comments left out.
bool ReadSourceLine(Assembler& as, LineReader& r, std::string_view* line) {
  auto cuts = [&as] {
    const Dialect& d = *as.dialect;
    return d.separator != 0 || d.hashToLineEnd || d.blockComments;
  };
  if (!r.afterLabel.empty()) {
    r.statement.swap(r.afterLabel);
    r.afterLabel.clear();
    HandOut(r, line);
    return true;
  }
  std::string_view text;
  std::string left;
  if (r.more) {
    left.swap(r.rest);
    text = left;
  } else {
    bool read = false;
    while (ReadRawSourceLine(as, &r.storage, &text, r.inBlockComment)) {
      if (!MayPreprocess(as) || PreprocessLine(as, &text)) {
        read = true;
        break;
      }
      if (as.endOfInput) return false;
    }
    if (!read) return false;
  }
  // A "#pragma gnu_mode" line changes the dialect for the lines after it.
  if (!cuts()) {
    *line = text;
    return true;
  }
  std::string_view rest;
  r.more = CutStatement(*as.dialect, text, &r.inBlockComment, &r.statement, &rest);
  if (r.more) r.rest.assign(rest);
  HandOut(r, line);
  return true;
}

}  // namespace

namespace {

void StoreWord(Assembler& as, uint32_t word) {
  uint8_t b[4];
  vx::target::Write32(b, word, as.bigEndian);
  EmitBytes(as, b, 4);
}

bool DefinesSymbol(const Statement& st);

// Only the line is kept: cutting it again under the same options gives the
// same statement.
void KeepPending(Assembler& as, const Statement& st, uint32_t start, bool instruction) {
  size_t offset = as.pendingText.size();
  as.pendingText += st.text;
  StatementState state = as;
  state.location = start;
  as.pending.push_back({offset, st.text.size(), as.statementOptions, DefinesSymbol(st), state,
                        as.location - start, instruction, std::string::npos, as.forwardCounts.pending});
  as.forwardCounts.pending = -1;
}

void RunInstruction(Assembler& as, const Statement& st, InstructionRef ref) {
  if (!as.replaying) {
    // GNU mode, as GNU as, takes an instruction in any section of contents.
    const bool codeSection = as.section != nullptr &&
                             (as.section->kind == kText || as.section->kind == kUserSection ||
                              (as.dialect->instructionsInAnySection && as.section->HasContents()));
    if (!codeSection) {
      if (!as.misplacedInstructionReported) {
        MarkColumns(as, st.mnemonicColumn, static_cast<int>(st.mnemonic.size()));
        ReportError(as, "Instructions must occur within code section");
      }
      as.misplacedInstructionReported = true;
      return;
    }
    if (as.location % 4 != 0) {
      ReportError(as, "Instruction must be 4-byte aligned");
      EmitFill(as, 4 - as.location % 4, 0);
    }
    if (!st.label.empty()) DefineLabel(as, st.label);
    if (as.dwarf->autoLines || !as.dwarf->codeSeen) LineForInstruction(as, as.location);
  }
  as.misplacedInstructionReported = false;
  uint32_t start = as.location;
  size_t relocs = as.section->relocations.size();
  as.unresolved = false;
  uint32_t word = 0;
  if (!EncodeInstruction(as, st, ref, &word)) {
    as.section->relocations.resize(relocs);
    // In phase 2 the reserved word stays, zero, so that nothing moves.
    if (as.replaying) StoreWord(as, 0);
    return;
  }
  if (as.unresolved) as.section->relocations.resize(relocs);
  StoreWord(as, word);
  if (as.unresolved && !as.replaying) KeepPending(as, st, start, true);
}

}  // namespace

// What pass 1 made of one statement, for the listing.
struct StatementOutcome {
  ListKind kind = ListKind::kPlain;
  Section* section = nullptr;
  uint32_t start = 0;
  size_t pendingBefore = 0;
};

namespace {

// GCC writes unwind tables (.cfi_*) unless told not to, and line records
// (.loc) with -g; neither is taken here. The first such line of an
// assembly says what to do instead: a compiler's output (which names its C
// file with `.file` before anything else) is compiled again without them,
// a hand-written source goes without them.
std::string CompilerDirectiveHint(Assembler& as, std::string_view mnemonic) {
  auto lower = [](std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
  };
  const std::string name = lower(mnemonic);
  if (name.starts_with(".cfi_") && !as.unwindHintGiven) {
    as.unwindHintGiven = true;
    if (as.dwarf->unitName.empty())
      return " (unwind tables are not taken, and the code is the same without them: leave the .cfi_ lines "
             "out of a hand-written source, or where a macro of its own writes them (CFI_STARTPROC, "
             "CFI_OFFSET...) define that macro as empty, as in #define CFI_STARTPROC)";
    return " (unwind tables are not taken: compile C with -fno-asynchronous-unwind-tables, C++ also with "
           "-fno-exceptions, and without -g, which writes them for the debugger (vxasm -g writes line records "
           "of its own))";
  }
  if (name == ".reloc" && !as.relocHintGiven) {
    as.relocHintGiven = true;
    return " (a relocation written by hand is not taken; GCC writes them with -mlongcall for its inline "
           "calls through the PLT: compile with -mno-pltseq as well)";
  }
  if ((name == ".loc" || name == ".loc_mark_labels") && !as.debugLineHintGiven) {
    as.debugLineHintGiven = true;
    return " (the compiler's -g line records are not taken: compile without -g, or assemble with vxasm -g)";
  }
  return {};
}

// GNU mode, as GNU as, tries a macro before an instruction of the same
// name (`.macro nop`, `.macro li r,v`); a directive's name has its dot.
bool MacroComesFirst(const Assembler& as, const Statement& st) {
  return as.dialect->macrosBeforeInstructions && st.mnemonic.find('.') == std::string_view::npos && IsMacroName(as, st.mnemonic);
}

void RunStatement(Assembler& as, const Statement& st, StatementOutcome* outcome = nullptr) {
  if (st.mnemonic.empty()) {
    if (!st.operands.empty()) {
      MarkColumns(as, st.operandColumn, static_cast<int>(st.operands.size()));
      ReportError(as, "Undefined macro or opcode: %s", {st.operands});
      return;
    }
    if (!st.label.empty() && !as.replaying) DefineLabel(as, st.label);
    return;
  }
  if (!as.replaying && MacroComesFirst(as, st) && CallMacro(as, st)) {
    if (outcome != nullptr) outcome->kind = ListKind::kPlain;
    return;
  }
  if (InstructionRef ref = FindInstruction(as, st.mnemonic)) {
    if (outcome != nullptr) outcome->kind = ListKind::kBytes;
    RunInstruction(as, st, ref);
    return;
  }
  const DirectiveRow* row = FindDirective(as, st.mnemonic);
  if (row == nullptr) {
    if (!as.replaying && CallMacro(as, st)) {
      if (outcome != nullptr) outcome->kind = ListKind::kPlain;
      return;
    }
    MarkColumns(as, st.mnemonicColumn, static_cast<int>(st.mnemonic.size()));
    ReportError(as, "Undefined macro or opcode: %s%s", {st.mnemonic, CompilerDirectiveHint(as, st.mnemonic)});
    return;
  }
  if (outcome != nullptr) outcome->kind = DirectiveListKind(*row);
  uint32_t start = as.location;
  Section* section = as.section;
  size_t relocs = section ? section->relocations.size() : 0;
  as.unresolved = false;
  bool ok = RunAssemblerDirective(as, *row, st);
  if (section != nullptr && (as.unresolved || !ok)) section->relocations.resize(relocs);
  if (outcome != nullptr && outcome->kind == ListKind::kBytes) {
    outcome->section = section;
    outcome->start = start;
  }
  if (ok && as.unresolved && !as.replaying) {
    Section* now = as.section;
    as.section = section;
    KeepPending(as, st, start, false);
    as.section = now;
  }
}

bool DefinesSymbol(const Statement& st) {
  std::string_view m = st.mnemonic;
  if (!m.empty() && m[0] == '.') m.remove_prefix(1);
  return m == "equ" || m == "set" || m == "=";
}

// The directives preprocess-only mode runs rather than writes out.
bool RunWhenPreprocessing(const Assembler& as, const Statement& st) {
  std::string_view m = st.mnemonic;
  if (!m.empty() && m[0] == '.') m.remove_prefix(1);
  if (m == "macro" || m == "endm" || m == "purgem" || m == "altmacro" || m == "noaltmacro" || m == "textequ" ||
      m == "include")
    return true;
  return MacroComesFirst(as, st) || (!FindInstruction(as, st.mnemonic) &&
                                     FindDirective(as, st.mnemonic) == nullptr && IsMacroName(as, st.mnemonic));
}

void ListAfter(Assembler& as, const Statement& st, const StatementOutcome& o, uint32_t address) {
  if (!Listed(as)) return;
  ListKind kind = o.kind;
  const uint8_t* bytes = nullptr;
  size_t count = 0;
  bool known = true;
  bool pendingNow = as.pending.size() > o.pendingBefore;
  if (kind == ListKind::kBytes) {
    Section* s = o.section != nullptr ? o.section : as.section;
    uint32_t start = o.section != nullptr ? o.start : address;
    uint32_t end = s == as.section ? as.location : s->size;
    if (s == nullptr || !s->HasContents() || end <= start) {
      kind = s != nullptr && end > start ? ListKind::kBytes : ListKind::kPlain;
    } else {
      if (s->bytes.size() < end) s->bytes.resize(end, 0);
      bytes = s->bytes.data() + start;
      count = end - start;
    }
    address = start;
    known = !pendingNow;
  } else if (kind == ListKind::kEquate) {
    Symbol* sym = nullptr;
    std::string_view name = EquateOperands(st).name;
    if (!name.empty()) sym = FindSymbol(as, name);
    address = sym != nullptr && (sym->flags & kDefined) && !pendingNow ? static_cast<uint32_t>(sym->value) : 0;
  }
  size_t at = ListStatement(as, st, kind, address, bytes, count, known);
  if (pendingNow) as.pending.back().listingAt = at;
}

}  // namespace

void InitOptions(Assembler& as) {
  as.options = kOptAlignment;
  if (as.Byte(settings::kColon)) as.options |= kOptColon;
  if (as.Byte(settings::kPeriod)) as.options |= kOptPeriod;
  if (as.Byte(settings::kSpace)) as.options |= kOptSpace;
  if (as.Byte(settings::kCase)) as.options |= kOptCase;
}

namespace {

// A blank ends the operand field unless the "space" option is on: what
// follows is dropped as a comment, which silently changes a statement such
// as ".long lb - la". The one directive that reads its value from there,
// ".option keyword value", is left alone.
void WarnTextAfterOperands(Assembler& as, const Statement& st) {
  if (BeginsComment(st.comment)) return;
  if (IsOptionStatement(st)) return;
  MarkColumns(as, st.commentColumn, static_cast<int>(st.comment.size()));
  ReportWarning(as, "Text after the operand field is taken as a comment: %s", {st.comment});
}

}  // namespace

void AssemblePass1(Assembler& as) {
  as.phase = 1;
  const char* prefix = reinterpret_cast<const char*>(&as.settings[settings::kPrefixFile]);
  std::string prefixName(prefix, strnlen(prefix, 32));
  if (as.dialect->startsInText) EnterTextSection(as);
  if (!prefixName.empty()) PushInclude(as, prefixName, true);
  LineReader reader;
  std::string expanded, substituted;
  std::string_view line;
  const bool preprocessOnly = as.PreprocessOnly();
  while (true) {
    if (++as.statementCount % 32 == 0) PollUserBreak(as);
    // Lines of a running expansion come first; file lines may hold text
    // symbols.
    bool fromExpansion = !as.macros->frames.empty() && NextMacroLine(as, &expanded);
    if (fromExpansion) {
      // Expanded lines count among the lines read.
      ++as.lines;
      line = expanded;
    } else {
      if (as.endOfInput || !ReadSourceLine(as, reader, &line)) break;
      if (as.textSymbols != 0 && SubstituteTextSymbols(as, line, &substituted)) line = substituted;
    }
    if (as.macros->recording != MacroState::Recording::kNone && RecordLine(as, line)) continue;
    as.statementOptions = as.options;
    Statement& st = as.statement;
    SplitStatementInto(as, line, &st);
    if (fromExpansion) st.flags |= kExpandedLine;
    if (!as.macros->levels.empty() && Skipping(as)) {
      if (!SkippedStatement(as, st)) continue;
    }
    if (const ConditionalRow* row = MayBeConditional(st.mnemonic) ? FindConditional(as, st.mnemonic) : nullptr) {
      bool reporting = as.reporting;
      as.reporting = true;
      RunConditional(as, *row, st);
      as.reporting = reporting;
      continue;
    }
    if (preprocessOnly && !RunWhenPreprocessing(as, st)) {
      // Options decide how the lines after them are cut, here as when the
      // output is assembled again.
      if (IsOptionStatement(st)) RunStatement(as, st);
      if (!st.empty && !(st.mnemonic.empty() && st.label.empty() && st.operands.empty()))
        WritePreprocessedLine(as, st);
      continue;
    }
    if (st.empty || (st.mnemonic.empty() && st.label.empty() && st.operands.empty())) {
      if (Listed(as)) ListStatement(as, st, ListKind::kPlain, 0, nullptr, 0, true);
      continue;
    }
    WarnTextAfterOperands(as, st);
    if (as.listing == nullptr) {
      RunStatement(as, st);
    } else {
      StatementOutcome outcome;
      outcome.pendingBefore = as.pending.size();
      uint32_t address = as.location;
      RunStatement(as, st, &outcome);
      ListAfter(as, st, outcome, address);
    }
    if (as.endOfInput) break;
  }
  EndOfInput(as);
  CheckUnterminatedIf(as);
  if (as.section != nullptr) as.section->size = std::max(as.section->size, as.location);
  as.includeStack.clear();
}

void ResolvePending(Assembler& as) {
  // Declared names never defined here are external from now on: once the
  // equates still to come have had their turn, for a declared name may be
  // one of them (`.globl b` and `.set b,a` before `a`), and stays global.
  auto undefinedAreExternal = [&as] {
    for (Symbol& s : as.symbols)
      if ((s.flags & kGlobalOrExternal) && !(s.flags & kDefined)) {
        s.flags &= ~kGlobalOrExternal;
        s.flags |= kExternal;
      }
  };
  if (as.pending.empty()) {
    undefinedAreExternal();
    return;
  }
  std::vector<bool> done(as.pending.size(), false);
  const StatementState atEnd = as;
  size_t last = as.pending.size();
  Statement st;
  auto cut = [&](const PendingStatement& p, Statement* out) {
    as.options = p.splitOptions;
    std::string_view text(as.pendingText);
    SplitStatementInto(as, text.substr(p.textOffset, p.textLength), out);
    as.options = p.state.options;
  };
  auto replay = [&](size_t i) {
    const PendingStatement& p = as.pending[i];
    static_cast<StatementState&>(as) = p.state;
    as.tokenColumn = as.tokenLength = 0;
    cut(p, &st);
    // Messages quote the kept statement while it runs.
    as.replayed = &st;
    last = i;
    as.replaying = true;
    int32_t errorsBefore = as.errors + as.silentErrors;
    as.unresolved = false;
    as.forwardCounts.replayed = p.forwardCount;
    RunStatement(as, st);
    as.forwardCounts.replayed = -1;
    as.replaying = false;
    as.replayed = nullptr;
    bool ok = !as.unresolved && as.errors + as.silentErrors == errorsBefore;
    if (p.definesSymbol) {
      if (ok && p.listingAt != std::string::npos) {
        if (Symbol* sym = FindSymbol(as, EquateOperands(st).name)) FixupListingEquate(as, p.listingAt, static_cast<uint32_t>(sym->value));
      }
      return ok;
    }
    if (!as.reporting) return ok;
    // The statement keeps the size it reserved, so that nothing after it
    // moves; what failed stays zero.
    uint32_t made = as.location - p.state.location;
    // A count that waited for labels and came out otherwise: the assembly
    // runs again with it, unless this run is the last.
    if (ok && made != p.size && p.forwardCount >= 0) {
      if (!as.forwardCounts.lastRun) {
        as.forwardCounts.moved = true;
      } else {
        ReportError(as, "The count moves the labels it counts between: no layout holds it");
      }
      ok = false;
    }
    if (ok && made != p.size) {
      ReportError(as, "Object code size turned out to be %d bytes, but %d expected",
                  {static_cast<int64_t>(made), static_cast<int64_t>(p.size)});
      ok = false;
    }
    if (!ok && p.state.section != nullptr) {
      std::vector<uint8_t> zeros(p.size, 0);
      PatchBytes(*p.state.section, p.state.location, zeros.data(), zeros.size());
    }
    if (p.state.section != nullptr && p.state.section->HasContents() && p.listingAt != std::string::npos &&
        p.state.section->bytes.size() >= p.state.location + p.size)
      FixupListingBytes(as, p.listingAt, p.state.section->bytes.data() + p.state.location, p.size);
    return ok;
  };
  // Equates may depend on one another in any order: they are assembled
  // silently while any still resolves. Statements that emit define nothing,
  // so each is then assembled once, with its messages.
  bool progress = true;
  as.phase = 1;
  as.reporting = false;
  while (progress) {
    progress = false;
    PollUserBreak(as);
    for (size_t i = 0; i < as.pending.size(); ++i)
      if (!done[i] && as.pending[i].definesSymbol && replay(i)) done[i] = progress = true;
  }
  undefinedAreExternal();
  as.reporting = true;
  as.phase = 2;
  as.unknownBecomesExternal = true;
  // The equates still unknown say why, then every kept statement runs.
  for (size_t i = 0; i < as.pending.size(); ++i)
    if (!done[i] && as.pending[i].definesSymbol) replay(i);
  for (size_t i = 0; i < as.pending.size(); ++i) {
    if (i % 64 == 63) PollUserBreak(as);
    if (!done[i] && !as.pending[i].definesSymbol) replay(i);
  }
  as.unknownBecomesExternal = false;
  if (last < as.pending.size()) cut(as.pending[last], &as.statement);
  // Back to the end of the file, but for the place: a message from here on
  // names the statement that ran last.
  const SourcePlace place = as;
  static_cast<StatementState&>(as) = atEnd;
  static_cast<SourcePlace&>(as) = place;
}

}  // namespace vx::assembler
