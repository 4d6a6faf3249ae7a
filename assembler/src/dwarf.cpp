// The ".debug" entries are put together at the end, when the size of
// ".text" and every function's label are known; the ".line" entries are
// appended as the statements are met. Addresses are left 0 in the section
// and carried by R_PPC_UADDR32 relocations against section symbols.
#include "dwarf.h"

#include <cctype>

#include "ascii.h"
#include "expr.h"
#include "lexer.h"
#include "messages.h"
#include "symbols.h"
#include "vx/target/byte_order.h"
#include "vx/target/ppc_relocations.h"

namespace vx::assembler {

namespace {

constexpr uint16_t kTagCompileUnit = 0x0011;
constexpr uint16_t kTagGlobalSubroutine = 0x0006;
constexpr uint16_t kTagSubroutine = 0x0014;
constexpr uint16_t kAtName = 0x0038;
constexpr uint16_t kAtLowPc = 0x0111;
constexpr uint16_t kAtHighPc = 0x0121;
constexpr uint16_t kAtStmtList = 0x0106;

// Appends to a section that need not be the current one.
class SectionWriter {
 public:
  SectionWriter(Section& s, bool big) : s_(s), big_(big) {}
  uint32_t Offset() const { return static_cast<uint32_t>(s_.bytes.size()); }
  void U16(uint32_t v) {
    uint8_t b[2];
    vx::target::Write16(b, static_cast<uint16_t>(v), big_);
    Append(b, 2);
  }
  void U32(uint32_t v) {
    uint8_t b[4];
    vx::target::Write32(b, v, big_);
    Append(b, 4);
  }
  void Text(const std::string& t) {
    Append(reinterpret_cast<const uint8_t*>(t.data()), t.size());
    uint8_t zero = 0;
    Append(&zero, 1);
  }
  void Put32(uint32_t at, uint32_t v) { vx::target::Write32(s_.bytes.data() + at, v, big_); }
  // A 32-bit address field: 0 in the section, the address in a relocation.
  void Address(Symbol* symbol, int32_t addend) {
    if (symbol != nullptr) AddRelocation(s_, Offset(), vx::target::R_PPC_UADDR32, symbol, addend);
    U32(0);
  }
  void Append(const uint8_t* b, size_t n) {
    s_.bytes.insert(s_.bytes.end(), b, b + n);
    s_.size = static_cast<uint32_t>(s_.bytes.size());
  }

 private:
  Section& s_;
  bool big_;
};

Section& DwarfSection(Assembler& as, const char* name, uint8_t kind) {
  Section* s = FindSection(as, name);
  if (s == nullptr) s = &CreateSection(as, name, kind, 0);
  return *s;
}

// The ".line" header (length and base address) is reserved with the unit.
void MakeUnit(Assembler& as) {
  DwarfState& d = *as.dwarf;
  if (d.unitMade) return;
  d.unitMade = true;
  d.debug = &DwarfSection(as, ".debug", kDebug);
  d.line = &DwarfSection(as, ".line", kLine);
  if (d.line->bytes.empty()) {
    SectionWriter w(*d.line, as.bigEndian);
    w.U32(0);
    w.U32(0);
  }
}

void AddLineEntry(Assembler& as, int32_t line, uint32_t address) {
  SectionWriter w(*as.dwarf->line, as.bigEndian);
  w.U32(static_cast<uint32_t>(line));
  w.U16(0xFFFF);
  w.U32(address);
  as.dwarf->lastLine = line;
}

// A quoted name with nothing after it; false when badly formed.
bool QuotedName(std::string_view text, std::string* name) {
  text = Trim(text);
  if (text.size() < 2 || (text[0] != '"' && text[0] != '\'') || text.back() != text[0]) return false;
  std::string_view body = text.substr(1, text.size() - 2);
  if (body.empty() || body.find(text[0]) != std::string_view::npos) return false;
  *name = DecodeEscapes(body);
  return true;
}

}  // namespace

void InitDwarf(Assembler& as) {
  as.dwarf = std::make_unique<DwarfState>();
  as.dwarf->autoLines = as.DebugInfo();
}

void LineForInstruction(Assembler& as, uint32_t address) {
  DwarfState& d = *as.dwarf;
  d.codeSeen = true;
  if (!d.autoLines) return;
  MakeUnit(as);
  if (as.section == nullptr || as.section->name != ".text") return;
  if (as.lineNumber != d.lastLine) AddLineEntry(as, as.lineNumber, address);
}

bool FileDirective(Assembler& as, const Statement& st) {
  DwarfState& d = *as.dwarf;
  // GNU mode names FILE symbols only, as GNU as does, anywhere in the
  // text, the empty name too; with -g `.file` names the debugging unit.
  const bool namesOnly = as.dialect->fileSymbolFromDirective && !as.DebugInfo();
  if (d.codeSeen && !namesOnly) {
    ReportError(as, ".file: Directive must come before any instruction/.function directive");
    return false;
  }
  std::string name;
  // `.file 1 "t.c"` is a compiler's -g file table, which goes with its
  // .loc line records.
  if (!st.operands.empty() && std::isdigit(static_cast<unsigned char>(st.operands.front())) != 0) {
    ReportError(as, ".file: a numbered file (the compiler's -g file table) is not taken: compile without -g, "
                    "or assemble with vxasm -g");
    as.debugLineHintGiven = true;
    return false;
  }
  if (namesOnly && Trim(st.operands) == "\"\"") {
    d.fileSymbols.emplace_back();
    d.unitNamesFileSymbol = true;
    return true;
  }
  if (!QuotedName(st.operands, &name)) {
    ReportError(as, ".file: Badly formed file name");
    return false;
  }
  if (namesOnly) d.fileSymbols.push_back(name);
  d.autoLines = false;
  d.unitName = name;
  d.unitNamesFileSymbol = as.dialect->fileSymbolFromDirective;
  MakeUnit(as);
  return true;
}

bool LineDirective(Assembler& as, const Statement& st) {
  DwarfState& d = *as.dwarf;
  if (as.section == nullptr) {
    ReportError(as, ".line: Directive cannot be used outside a section");
    return false;
  }
  // GNU as takes `.line` for the line number of its messages alone; it
  // writes a line record only with a `.file` before it.
  if (!d.unitMade && as.dialect->lineWithoutFile) {
    ExprValue v;
    return EvaluateExpression(as, st.operands, &v, UnknownMode::kError, true) == EvalStatus::kFinal;
  }
  if (!d.unitMade) {
    ReportError(as, ".line not valid here because .file has not been set");
    return false;
  }
  ExprValue v;
  if (EvaluateExpression(as, st.operands, &v, UnknownMode::kError, true) != EvalStatus::kFinal ||
      !DirectiveValueFits(as, "line", st.operands, v))
    return false;
  AddLineEntry(as, v.value, as.location);
  return true;
}

bool FunctionDirective(Assembler& as, const Statement& st) {
  DwarfState& d = *as.dwarf;
  const StatementOperands ops(st);
  std::string name;
  if (ops.empty() || !QuotedName(ops[0], &name)) {
    ReportError(as, ".function: Badly formed function name");
    return false;
  }
  if (ops.size() < 2 || ops[1].empty()) {
    ReportError(as, ".function: Unknown function entry point, %s", {""});
    return false;
  }
  if (ops.size() > 3) {
    ReportError(as, ".function: Excess operands, %s", {ops[3]});
    return false;
  }
  std::string_view label = Trim(ops[1]);
  if (label[0] == '@') {
    ReportError(as, ".function: Local label %s not valid in this context", {label});
    return false;
  }
  for (char c : label)
    if (!(IsAlnum(c) || c == '_' || c == '.' || c == '?' || c == '$')) {
      ReportError(as, ".function: Illegal function entry point, %s", {label});
      return false;
    }
  d.codeSeen = true;
  MakeUnit(as);
  d.functions.push_back({name, std::string(label), ops.size() > 2 ? std::string(ops[2]) : std::string(),
                         as.lineNumber, as.fileIndex, as.statementCount, as.scope, st.text});
  return true;
}

void FinishDwarf(Assembler& as) {
  DwarfState& d = *as.dwarf;
  if (!d.unitMade) return;
  Section* text = FindSection(as, ".text");
  uint32_t textSize = text != nullptr ? text->size : 0;
  Symbol* textSymbol = text != nullptr ? text->symbol : nullptr;
  SectionWriter w(*d.debug, as.bigEndian);

  uint32_t start = w.Offset();
  w.U32(0);
  w.U16(kTagCompileUnit);
  w.U16(kAtName);
  if (!as.fullPath.empty()) w.Text(as.fullPath);
  else if (!d.unitName.empty()) w.Text(d.unitName);
  else w.Text(as.SourceName());
  w.U16(kAtLowPc);
  w.Address(textSymbol, 0);
  w.U16(kAtHighPc);
  w.Address(textSymbol, static_cast<int32_t>(textSize));
  w.U16(kAtStmtList);
  w.Address(d.line->symbol, 0);
  w.Put32(start, w.Offset() - start);

  // Subroutines, each checked where its statement stood.
  bool children = false;
  for (const DwarfFunction& f : d.functions) {
    as.lineNumber = f.lineNumber;
    as.fileIndex = f.fileIndex;
    as.statementCount = f.statementCount;
    as.statement.text = f.text;
    int savedScope = as.scope;
    as.scope = f.scope;
    Symbol* s = FindSymbol(as, f.label);
    as.scope = savedScope;
    if (s == nullptr || (!(s->flags & kDefined) && s->kind == kLabel)) {
      ReportError(as, ".function: Unknown function entry point, %s", {f.label});
      continue;
    }
    if (s->kind != kLabel || s->section == nullptr || s->section->kind == kAbsoluteSection) {
      ReportError(as, ".function: Illegal function entry point, %s", {f.label});
      continue;
    }
    int32_t size = 0;
    if (!f.size.empty()) {
      ExprValue v;
      if (EvaluateExpression(as, f.size, &v, UnknownMode::kError, true) != EvalStatus::kFinal)
        continue;
      size = v.value;
    }
    uint32_t at = w.Offset();
    w.U32(0);
    w.U16((s->flags & kGlobal) ? kTagGlobalSubroutine : kTagSubroutine);
    w.U16(kAtName);
    w.Text(f.name);
    w.U16(kAtLowPc);
    w.Address(s->section->symbol, s->value);
    w.U16(kAtHighPc);
    w.Address(s->section->symbol, static_cast<int32_t>(static_cast<uint32_t>(s->value) + static_cast<uint32_t>(size)));
    w.Put32(at, w.Offset() - at);
    children = true;
  }
  // A null entry closes the unit's children; a last entry of 5 to 7
  // bytes pads the section to a multiple of 4.
  if (children) w.U32(4);
  if (uint32_t rest = w.Offset() % 4; rest != 0) {
    uint32_t length = 4 + (4 - rest);
    w.U32(length);
    for (uint32_t i = 4; i < length; ++i) {
      uint8_t zero = 0;
      w.Append(&zero, 1);
    }
  }

  // The final line entry closes the table at the end of ".text".
  AddLineEntry(as, 0, textSize);
  SectionWriter lw(*d.line, as.bigEndian);
  lw.Put32(0, lw.Offset());
  if (textSymbol != nullptr) AddRelocation(*d.line, 4, vx::target::R_PPC_UADDR32, textSymbol, 0);
}

}  // namespace vx::assembler
