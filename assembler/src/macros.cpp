// Bodies are recorded line by line as they are read; an expansion hands
// its lines back one at a time, substituted, so that nested calls and
// repeats run through the same statement loop. Nothing here recurses: a
// call pushes a frame, and the depth of frames is bounded.
#include "macros.h"

#include <algorithm>
#include <cstdio>

#include "ascii.h"
#include "expr.h"
#include "lexer.h"
#include "messages.h"
#include "name_table.h"
#include "symbols.h"

namespace vx::assembler {

namespace {

constexpr size_t kMaxFrames = 512;
constexpr size_t kMaxLevels = 64;
constexpr size_t kMaxSubstituted = 511;
constexpr size_t kMaxParamName = 63;
// The passes one `.rept` may ask for: 2^24, as many as the bytes one
// statement may add to a section.
constexpr int32_t kMaxRepeat = 0x100'0000;

enum class Cond : uint8_t {
  kMexit, kIf, kIfEq, kIfLt, kIfLe, kIfGt, kIfGe, kIfC, kIfNc, kIfB, kIfNb, kIfEqs, kIfNes, kIfDef, kIfNdef, kElseIf,
  kElseIfN, kElse, kEndIf, kRept, kEndr, kIrp, kIrpc,
};

}  // namespace

struct ConditionalRow {
  std::string_view name;
  Cond kind;
};

namespace {

constexpr ConditionalRow kConditionals[] = {
    {"mexit", Cond::kMexit},   {"if", Cond::kIf},         {"ifeq", Cond::kIfEq},
    {"ifn", Cond::kIfEq},      {"ifne", Cond::kIf},       {"iflt", Cond::kIfLt},
    {"ifle", Cond::kIfLe},     {"ifgt", Cond::kIfGt},     {"ifge", Cond::kIfGe},
    {"ifc", Cond::kIfC},       {"ifnc", Cond::kIfNc},     {"ifdef", Cond::kIfDef},
    {"ifndef", Cond::kIfNdef}, {"ifnotdef", Cond::kIfNdef}, {"elseif", Cond::kElseIf},
    {"elseifn", Cond::kElseIfN}, {"else", Cond::kElse},   {"elsec", Cond::kElse},
    {"endc", Cond::kEndIf},    {"endif", Cond::kEndIf},   {"rept", Cond::kRept},
    {"repeat", Cond::kRept},   {"endr", Cond::kEndr},     {"irp", Cond::kIrp},
    {"irepeat", Cond::kIrp},   {"irpc", Cond::kIrpc},     {"exitm", Cond::kMexit},
};
static_assert(std::size(kConditionals) == 27);

// GNU mode's besides: whether a text is blank, and whether two quoted
// texts are the same.
constexpr ConditionalRow kGnuConditionals[] = {
    {"ifb", Cond::kIfB}, {"ifnb", Cond::kIfNb}, {"ifeqs", Cond::kIfEqs}, {"ifnes", Cond::kIfNes},
};

constexpr uint16_t kTaken = 2;
constexpr uint16_t kElseTaken = 4;
constexpr uint16_t kWaiting = 0x380;
constexpr uint16_t kDone = 0x200;

bool IsIfFamily(Cond k) { return k >= Cond::kIf && k <= Cond::kIfNdef; }
bool IsRepeat(Cond k) { return k == Cond::kRept || k == Cond::kIrp || k == Cond::kIrpc; }

// The directive name of a mnemonic under the period rule, or empty.
std::string_view DirectiveName(const Assembler& as, std::string_view mnemonic) {
  if (!mnemonic.empty() && mnemonic[0] == '.') return mnemonic.substr(1);
  if ((as.options & kOptPeriod) || as.dialect->directivesHaveDot) return {};
  return mnemonic;
}

const ConditionalRow* Lookup(std::string_view name) {
  static const NameTable<ConditionalRow> table{std::span<const ConditionalRow>(kConditionals)};
  if (name.size() < 2 || name.size() > 8 || !MayBeConditional(name)) return nullptr;
  return table.Find(name);
}

// Parameter list of a definition: names separated by commas or blanks,
// each optionally with "=default". False when something else is there.
bool ParseParams(std::string_view text, MacroDef* def) {
  size_t i = 0;
  while (true) {
    while (i < text.size() && (IsBlank(text[i]) || text[i] == ',')) ++i;
    if (i >= text.size() || text[i] == ';' || text[i] == '#') return true;
    if (!IsIdentStart(text[i])) return false;
    size_t start = i++;
    while (i < text.size() && IsIdentChar(text[i])) ++i;
    MacroDef::Param p;
    p.name = std::string(text.substr(start, i - start));
    if (p.name.size() > kMaxParamName) return false;
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && text[i] == '=') {
      ++i;
      while (i < text.size() && IsBlank(text[i])) ++i;
      if (i < text.size() && text[i] == '"') {
        size_t close = text.find('"', i + 1);
        if (close == std::string_view::npos) return false;
        p.def = std::string(text.substr(i + 1, close - i - 1));
        i = close + 1;
      } else {
        size_t s = i;
        while (i < text.size() && text[i] != ',' && !IsBlank(text[i])) ++i;
        p.def = std::string(text.substr(s, i - s));
      }
    }
    def->params.push_back(std::move(p));
    if (i < text.size() && text[i] != ',' && !IsBlank(text[i])) return false;
  }
}

// A call or a parameter list as GNU as reads it once its line is cleaned:
// blanks outside quotes shrink to one, which stays only after a name's
// character and before another, a "[" or a quote (`1 2` is two
// arguments, `1 -2` and `1 , 2` are not); a character constant becomes
// its number (`',` is 44), with its closing quote if one is written.
std::string GnuCleaned(std::string_view text) {
  std::string out;
  bool afterName = false;  // the last character kept is part of a name
  for (size_t i = 0; i < text.size();) {
    const char c = text[i];
    if (IsBlank(c)) {
      while (i < text.size() && IsBlank(text[i])) ++i;
      if (afterName && i < text.size() &&
          (IsIdentChar(text[i]) || text[i] == '[' || text[i] == '"' || text[i] == '\''))
        out += ' ';
      continue;
    }
    if (c == '"') {
      // A text in quotes stays as written.
      out += text[i++];
      while (i < text.size() && text[i] != '"') {
        if (text[i] == '\\' && i + 1 < text.size()) out += text[i++];
        out += text[i++];
      }
      if (i < text.size()) out += text[i++];
      afterName = false;
      continue;
    }
    if (c == '\'') {
      unsigned char value = 0;
      ++i;
      if (i < text.size() && text[i] == '\\' && i + 1 < text.size()) {
        const char e = text[i + 1];
        value = static_cast<unsigned char>(e == 'b' ? '\b' : e == 'f' ? '\f' : e == 'n' ? '\n' : e == 'r' ? '\r'
                                           : e == 't' ? '\t' : e);
        i += 2;
      } else if (i < text.size()) {
        value = static_cast<unsigned char>(text[i++]);
      }
      if (i < text.size() && text[i] == '\'') ++i;
      out += std::to_string(value);
      afterName = false;
      continue;
    }
    out += c;
    afterName = IsIdentChar(c);
    ++i;
  }
  return out;
}

// Under `.altmacro`, texts in `<>` (nested ones kept) and in quotes, one
// after another, from `i`: "!" takes the next character as it is, a quote
// inside quotes is written twice or after a backslash. A text in quotes
// keeps them around it. The index after the last.
size_t AlternateText(std::string_view text, size_t i, std::string* out) {
  while (i < text.size() && (text[i] == '<' || text[i] == '"' || text[i] == '\'')) {
    if (text[i] == '<') {
      int nest = 0;
      for (++i; i < text.size() && (text[i] != '>' || nest != 0);) {
        if (text[i] == '!' && i + 1 < text.size()) {
          *out += text[i + 1];
          i += 2;
          continue;
        }
        if (text[i] == '<') ++nest;
        if (text[i] == '>') --nest;
        *out += text[i++];
      }
      if (i < text.size()) ++i;
      continue;
    }
    const char quote = text[i];
    *out += '"';
    bool escaped = false;
    for (++i; i < text.size(); ++i) {
      escaped = text[i - 1] == '\\' && !escaped;
      if (text[i] == '!' && i + 1 < text.size()) {
        *out += text[++i];
        continue;
      }
      if (!escaped && text[i] == quote) {
        if (i + 1 >= text.size() || text[i + 1] != quote) break;
        ++i;
      }
      *out += text[i];
    }
    if (i < text.size()) ++i;
    *out += '"';
  }
  return i;
}

// Under `.altmacro`, `%expr` from `i` (after the "%"): the value of the
// expression up to a blank or a comma outside brackets, in decimal.
size_t AlternateValue(Assembler& as, std::string_view text, size_t i, std::string* out) {
  const size_t start = i;
  int depth = 0;
  for (; i < text.size() && (depth > 0 || (!IsBlank(text[i]) && text[i] != ',')); ++i) {
    if (text[i] == '(' || text[i] == '[') ++depth;
    if ((text[i] == ')' || text[i] == ']') && depth > 0) --depth;
  }
  ExprValue v;
  if (EvaluateExpression(as, text.substr(start, i - start), &v, UnknownMode::kError, true) == EvalStatus::kFinal)
    *out = std::to_string(v.exact);
  return i;
}

// GNU as's reading of one argument of a call, or of a parameter's default,
// from `i` of the cleaned text: a text in double quotes is its inside;
// else the characters up to a blank or a comma, blanks included within
// brackets, and a quote takes what follows up to its match. Under
// `.altmacro` a `%expr` is its value, `<text>` is the text, and a plain
// argument ends at a "<". The index after it.
size_t GnuArgument(Assembler& as, std::string_view text, size_t i, std::string* out) {
  out->clear();
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i >= text.size()) return i;
  auto separator = [](char c) {
    return IsBlank(c) || c == ',' || c == '"' || c == ';' || c == '(' || c == ')' || c == '<' || c == '>';
  };
  // A number of a base written with its letter (`h'1F`) goes on to a
  // separator.
  const char base = LowerLetter(text[i]);
  if (text.size() > i + 2 && text[i + 1] == '\'' && (base == 'b' || base == 'q' || base == 'h' || base == 'd')) {
    while (i < text.size() && !separator(text[i])) *out += text[i++];
    return i;
  }
  const bool alternate = as.macros->alternate;
  if (alternate && text[i] == '%') return AlternateValue(as, text, i + 1, out);
  if (alternate && (text[i] == '<' || text[i] == '"' || text[i] == '\'')) return AlternateText(text, i, out);
  if (text[i] == '"') {
    // Two quotes stand for one; a quote after a backslash is the text's.
    bool escaped = false;
    for (++i; i < text.size(); ++i) {
      escaped = text[i - 1] == '\\' && !escaped;
      if (!escaped && text[i] == '"') {
        if (i + 1 >= text.size() || text[i + 1] != '"') return i + 1;
        ++i;
      }
      *out += text[i];
    }
    return i;
  }
  std::string brackets;  // the open ones, innermost last
  while (i < text.size() && (!brackets.empty() || !IsBlank(text[i])) && text[i] != ',' &&
         (!alternate || text[i] != '<')) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      *out += text[i++];
      while (i < text.size() && text[i] != c) *out += text[i++];
      if (i >= text.size()) return i;
    } else if (c == '(' || c == '[') {
      brackets += c;
    } else if ((c == ')' || c == ']') && !brackets.empty() && brackets.back() == (c == ')' ? '(' : '[')) {
      brackets.pop_back();
    }
    *out += text[i++];
  }
  return i;
}

// Past blanks, one comma and the blanks after it.
size_t GnuSkipComma(std::string_view text, size_t i) {
  while (i < text.size() && IsBlank(text[i])) ++i;
  if (i < text.size() && text[i] == ',') ++i;
  while (i < text.size() && IsBlank(text[i])) ++i;
  return i;
}

// GNU mode's parameter list: names separated by commas or blanks, each
// with a qualifier (`:req`, `:vararg`, the last) and a default (`=1`,
// `="a b"`). False after reporting what is wrong.
bool GnuParams(Assembler& as, std::string_view written, MacroDef* def) {
  const std::string cleaned = GnuCleaned(written);
  const std::string_view text = cleaned;
  size_t i = GnuSkipComma(text, 0);
  while (i < text.size() && text[i] != ';') {
    if (!IsIdentStart(text[i])) {
      ReportError(as, "Unexpected characters in macro parameter list");
      return false;
    }
    MacroDef::Param p;
    size_t start = i;
    while (i < text.size() && IsIdentChar(text[i])) ++i;
    p.name = std::string(text.substr(start, i - start));
    while (i < text.size() && IsBlank(text[i])) ++i;
    if (i < text.size() && text[i] == ':') {
      for (++i; i < text.size() && IsBlank(text[i]);) ++i;
      start = i;
      while (i < text.size() && IsIdentChar(text[i])) ++i;
      std::string_view qualifier = text.substr(start, i - start);
      if (qualifier == "req") {
        p.required = true;
      } else if (qualifier == "vararg") {
        p.vararg = true;
      } else {
        ReportError(as, "`%s' is not a valid parameter qualifier for `%s' in macro `%s'",
                    {qualifier, p.name, def->name});
        return false;
      }
      while (i < text.size() && IsBlank(text[i])) ++i;
    }
    if (i < text.size() && text[i] == '=') {
      i = GnuArgument(as, text, i + 1, &p.def);
      // A call always gives a required parameter: its default is never
      // read.
      if (p.required) p.def.clear();
    }
    for (const MacroDef::Param& q : def->params)
      if (q.name == p.name) {
        ReportError(as, "A parameter named `%s' already exists for macro `%s'", {p.name, def->name});
        return false;
      }
    const bool last = p.vararg;
    def->params.push_back(std::move(p));
    i = GnuSkipComma(text, i);
    if (last) break;
  }
  if (i < text.size() && text[i] != ';') {
    ReportError(as, "Unexpected characters in macro parameter list");
    return false;
  }
  return true;
}

// Whether a call's or a repeat's values leave a double quote open, which
// GNU as reads on to the end of the file: a quote of a character constant
// (`'"`) or after a backslash inside quotes ends nothing.
bool LeavesQuoteOpen(std::string_view text) {
  bool inside = false;
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inside) {
      if (c == '\\') ++i;
      else if (c == '"') inside = false;
    } else if (c == '\'') {
      i += i + 1 < text.size() && text[i + 1] == '\\' ? 2 : 1;
    } else if (c == '"') {
      inside = true;
    }
  }
  return inside;
}

// GNU mode's arguments of a call, one for each parameter (empty when not
// given): positional ones in order, then `name=value` ones (but under
// `.altmacro`); a vararg
// parameter takes the rest of the call as written. A required parameter
// left without a value is reported.
void GnuCallArguments(Assembler& as, const MacroDef& def, std::string_view written, std::vector<std::string>* args) {
  const std::string cleaned = GnuCleaned(written);
  const std::string_view text = cleaned;
  args->assign(def.params.size(), std::string());
  size_t position = 0;
  bool keywords = false;
  size_t i = 0;
  while (i < text.size() && IsBlank(text[i])) ++i;
  while (i < text.size()) {
    size_t scan = i;
    while (scan < text.size() && text[scan] != '=' && !IsBlank(text[scan]) &&
           std::string_view(",\";()<>").find(text[scan]) == std::string_view::npos)
      ++scan;
    // Under `.altmacro` an argument `name=value` is text like any other.
    if (scan < text.size() && text[scan] == '=' && !as.macros->alternate) {
      keywords = true;
      std::string_view key = text.substr(i, scan - i);
      size_t p = 0;
      while (p < def.params.size() && def.params[p].name != key) ++p;
      if (p == def.params.size()) {
        ReportError(as, "Parameter named `%s' does not exist for macro `%s'", {key, def.name});
        return;
      }
      i = GnuArgument(as, text, scan + 1, &(*args)[p]);
    } else {
      if (keywords) {
        ReportError(as, "can't mix positional and keyword arguments");
        return;
      }
      if (position >= def.params.size()) {
        ReportError(as, "too many positional arguments");
        return;
      }
      if (def.params[position].vararg) {
        (*args)[position] = std::string(text.substr(i));
        i = text.size();
      } else {
        i = GnuArgument(as, text, i, &(*args)[position]);
      }
      ++position;
    }
    i = GnuSkipComma(text, i);
  }
  for (size_t p = 0; p < def.params.size(); ++p) {
    if ((*args)[p].empty() && def.params[p].required)
      ReportError(as, "Missing value for required parameter `%s' of macro `%s'", {def.params[p].name, def.name});
    if ((*args)[p].empty()) (*args)[p] = def.params[p].def;
  }
}

// The irp/irpc frame whose symbol a name is, innermost first.
const ExpansionFrame* RepeatSymbol(const MacroState& m, std::string_view name) {
  for (size_t k = m.frames.size(); k-- > 0;) {
    const ExpansionFrame& f = m.frames[k];
    if (!f.isMacro && !f.symbol.empty() && f.item < f.items.size() && EqualsIgnoringCase(f.symbol, name))
      return &f;
  }
  return nullptr;
}

std::string_view Argument(const ExpansionFrame& f, size_t index) {
  if (index == 0) return f.suffix;
  if (index - 1 < f.args.size()) return f.args[index - 1];
  return {};
}

// A text symbol's text, or none.
const Symbol* TextSymbol(Assembler& as, std::string_view name) {
  if (as.textSymbols == 0) return nullptr;
  Symbol* s = FindSymbol(as, name);
  return s != nullptr && s->kind == kTextSym ? s : nullptr;
}

// Under `.altmacro`, a body's line `LOCAL name[,name...]`: each name
// stands, for the rest of the expansion, for a name of its own, as GNU
// as's `.LL0001` on, a local label the symbol table leaves out. False for
// any other line.
bool AlternateLocals(Assembler& as, ExpansionFrame* frame, std::string_view line) {
  std::string_view text = Trim(line);
  if (text.size() < 6 || !EqualsIgnoringCase(text.substr(0, 5), "local") || !IsBlank(text[5])) return false;
  MacroState& m = *as.macros;
  for (size_t i = 5; i < text.size();) {
    while (i < text.size() && (IsBlank(text[i]) || text[i] == ',')) ++i;
    if (i >= text.size() || text[i] == ';' || text[i] == '#') break;
    size_t e = i;
    while (e < text.size() && IsIdentChar(text[e])) ++e;
    if (e == i) {
      ReportError(as, "Unexpected characters in parameter list");
      break;
    }
    const std::string_view name = text.substr(i, e - i);
    i = e;
    bool taken = false;
    for (const MacroDef::Param& p : frame->macro->params) taken = taken || EqualsIgnoringCase(p.name, name);
    for (const auto& l : frame->localNames) taken = taken || l.first == name;
    if (taken) {
      ReportError(as, "`%s' was already used as parameter (or another local) name", {name});
      continue;
    }
    char buf[24];
    std::snprintf(buf, sizeof buf, ".LL%04x", ++m.alternateLocals);
    frame->localNames.emplace_back(std::string(name), buf);
  }
  return true;
}

// The substitutions of one line: irp symbols, the arguments, locals and
// unique number of a macro frame (when given), and text symbols.
void Substitute(Assembler& as, const ExpansionFrame* frame, std::string_view line, std::string* out) {
  MacroState& m = *as.macros;
  out->clear();
  const MacroDef* def = frame != nullptr ? frame->macro : nullptr;
  bool labelForm = def != nullptr && !def->operandForm;
  // The identifier a `textequ` line defines keeps its name.
  size_t definedEnd = 0;
  if (as.textSymbols != 0) {
    size_t k = 0;
    while (k < line.size() && IsBlank(line[k])) ++k;
    size_t s = k;
    while (k < line.size() && IsIdentChar(line[k])) ++k;
    size_t e = k;
    if (k < line.size() && line[k] == ':') ++k;
    while (k < line.size() && IsBlank(line[k])) ++k;
    if (e > s && EqualsIgnoringCase(line.substr(k, 7), "textequ")) definedEnd = e;
  }
  // The value of an irp or irpc symbol or of the macro's parameter a name
  // is, if it is one.
  auto parameter = [&](std::string_view name, std::string_view* value) {
    if (name.empty()) return false;
    if (const ExpansionFrame* r = RepeatSymbol(m, name)) {
      *value = r->items[r->item];
      return true;
    }
    if (def == nullptr || !def->operandForm) return false;
    for (size_t p = 0; p < def->params.size(); ++p)
      if (EqualsIgnoringCase(def->params[p].name, name)) {
        *value = Argument(*frame, p + 1);
        return true;
      }
    for (const auto& [local, unique] : frame->localNames)
      if (local == name) {
        *value = unique;
        return true;
      }
    return false;
  };
  // Under `.altmacro` a parameter is written by its bare name, in a text
  // too.
  const bool alternate = frame != nullptr && frame->alternate && (def == nullptr || def->operandForm);
  // A parameter's name after a backslash or GNU mode's "&" ends at a
  // "." too.
  auto nameEnd = [&line](size_t s) {
    size_t e = s;
    if (e < line.size() && IsIdentStart(line[e]))
      while (e < line.size() && IsIdentChar(line[e]) && line[e] != '.') ++e;
    return e;
  };
  const Dialect& dialect = *as.dialect;
  char quote = 0;
  bool inText = false;  // under `.altmacro`, within a text in double quotes
  for (size_t i = 0; i < line.size();) {
    char c = line[i];
    // GNU as reads a character constant before it expands a macro: in
    // `'\a` the backslash is the constant's escape, not a parameter.
    if (dialect.quoteIsCharacter && quote == 0 && c == '\'' && i + 2 < line.size() && line[i + 1] == '\\') {
      *out += line.substr(i, 3);
      i += 3;
      continue;
    }
    // GNU as's `&name`, in a text too, stands for the parameter, a "&"
    // right after the name joining what follows (`&a&b`).
    if (dialect.ampersandParameters && c == '&' && i + 1 < line.size() && IsIdentStart(line[i + 1])) {
      const size_t e = nameEnd(i + 1);
      std::string_view value;
      if (parameter(line.substr(i + 1, e - i - 1), &value)) {
        *out += value;
        i = e < line.size() && line[e] == '&' ? e + 1 : e;
        continue;
      }
    }
    if (c == '\\' && i + 1 < line.size()) {
      char n = line[i + 1];
      // GNU mode's `\()` joins what stands on either side of it, in a
      // macro's body and an `.irp` or `.irpc` one.
      if (n == '(' && (def != nullptr || (frame != nullptr && !frame->symbol.empty())) && dialect.emptyJoiner &&
          line.substr(i + 2, 1) == ")") {
        i += 3;
        continue;
      }
      // GNU as's `\@` in an `.irp` or `.irpc` body counts the macro calls
      // before the repeat began.
      if (n == '@' && (def != nullptr || (frame != nullptr && frame->countsCalls))) {
        char buf[24];
        if (labelForm) std::snprintf(buf, sizeof buf, "??%.4d", frame->unique);
        else std::snprintf(buf, sizeof buf, "%d", frame->unique);
        *out += buf;
        i += 2;
        continue;
      }
      if (IsIdentStart(n) || IsDigit(n)) {
        const size_t e = nameEnd(i + 1);
        std::string_view name = line.substr(i + 1, e - i - 1);
        std::string_view value;
        if (!name.empty() && RepeatSymbol(m, name) != nullptr && parameter(name, &value)) {
          *out += value;
          i = e;
          continue;
        }
        if (labelForm && IsAlnum(n)) {
          size_t index = IsDigit(n) ? static_cast<size_t>(n - '0')
                                    : static_cast<size_t>(LowerLetter(n) - 'a' + 10);
          *out += Argument(*frame, index);
          i += 2;
          continue;
        }
        if (parameter(name, &value)) {
          *out += value;
          i = e;
          continue;
        }
      }
      *out += c;
      *out += n;
      i += 2;
      continue;
    }
    if (alternate) {
      if (c == '"') inText = !inText;
      // Outside a quoted text GNU as reads a character constant before it
      // expands the body: `'c` is the letter c, never the parameter c.
      if (c == '\'' && !inText && dialect.quoteIsCharacter) {
        const size_t e = CharacterConstantEnd(line, i);
        *out += line.substr(i, e - i);
        i = e;
        continue;
      }
      if (!IsIdentStart(c) || c == '?' || c == '@') {
        *out += c;
        ++i;
        continue;
      }
      // A name, a "&" or a quote right after it joining what follows
      // (`a&b`, `a'b`).
      size_t e = i + 1;
      while (e < line.size() && IsIdentChar(line[e]) && line[e] != '?') ++e;
      std::string_view value;
      if (!parameter(line.substr(i, e - i), &value)) value = line.substr(i, e - i);
      *out += value;
      i = e;
      if (i < line.size() && line[i] == '&') ++i;
      if (i < line.size() && line[i] == '\'') ++i;
      continue;
    }
    if (quote != 0) {
      if (c == quote) quote = 0;
      *out += c;
      ++i;
      continue;
    }
    if (c == '"' || c == '\'') {
      quote = c;
      *out += c;
      ++i;
      continue;
    }
    if (IsDigit(c)) {
      size_t s = i;
      while (i < line.size() && IsAlnum(line[i])) ++i;
      *out += line.substr(s, i - s);
      continue;
    }
    if (!IsIdentStart(c)) {
      *out += c;
      ++i;
      continue;
    }
    // The first character may be one ("@") that cannot follow.
    size_t s = i++;
    while (i < line.size() && IsIdentChar(line[i])) ++i;
    std::string_view name = line.substr(s, i - s);
    std::string replacement;
    bool replaced = false;
    if (labelForm) {
      for (size_t p = 0; p < def->params.size() && !replaced; ++p)
        if (EqualsIgnoringCase(def->params[p].name, name)) {
          replacement = Argument(*frame, p + 1);
          replaced = true;
        }
      if (!replaced && EqualsIgnoringCase(name, "narg")) {
        replacement = std::to_string(frame->args.size());
        replaced = true;
      }
      for (size_t p = 0; p < def->locals.size() && !replaced; ++p)
        if (EqualsIgnoringCase(def->locals[p], name)) {
          char buf[100];
          std::snprintf(buf, sizeof buf, "%s_??_%.4d", def->locals[p].c_str(), frame->unique);
          replacement = buf;
          replaced = true;
        }
      if (replaced) {
        // "&&" joins a substituted name to what stands beside it.
        if (out->size() >= 2 && out->ends_with("&&")) out->resize(out->size() - 2);
        *out += replacement;
        if (line.substr(i, 2) == "&&") i += 2;
        continue;
      }
    }
    if (as.textSymbols != 0 && s + name.size() != definedEnd) {
      if (const Symbol* t = TextSymbol(as, name)) {
        *out += t->text;
        continue;
      }
    }
    *out += name;
  }
  // A line may be written at any length; substitution may not take it past
  // the longer of that length and the fixed limit.
  const size_t limit = std::max(kMaxSubstituted, line.size());
  if (out->size() > limit) {
    ReportError(as, "Line is too long after macro/.textequ expansion");
    out->resize(limit);
  }
}

// Drops the levels opened inside frames from `depth` on.
void DropLevelsAbove(Assembler& as, size_t frameDepth, bool report) {
  MacroState& m = *as.macros;
  bool any = false;
  while (!m.levels.empty() && m.levels.back().frameDepth > frameDepth) {
    m.levels.pop_back();
    any = true;
  }
  if (any && report) ReportError(as, "IF directive not balanced by ENDIF or ENDC");
}

void PopFrame(Assembler& as, bool report) {
  MacroState& m = *as.macros;
  m.frames.pop_back();
  DropLevelsAbove(as, m.frames.size(), report);
}

void PushLevel(Assembler& as, uint16_t state) {
  MacroState& m = *as.macros;
  if (m.levels.size() >= kMaxLevels) ReportFatal(as, "Maximum conditional nesting level exceeded");
  m.levels.push_back({state, false, as.includeStack.size(), m.frames.size()});
}

// An absolute condition value; unknown names count as 0 (but in GNU mode).
// GNU mode tests all 64 bits, as GNU as does (`.if -0x100000000` holds).
bool ConditionValue(Assembler& as, std::string_view directive, std::string_view text, int64_t* value) {
  ExprValue v;
  // GNU as, reading once, refuses a name not defined before the condition.
  const UnknownMode unknown = as.dialect->conditionNamesDefined ? UnknownMode::kError : UnknownMode::kZero;
  EvalStatus s = EvaluateExpression(as, text, &v, unknown, true);
  const bool wide = as.dialect->conditions64Bits;
  *value = wide ? v.exact : v.value;
  return s == EvalStatus::kFinal && DirectiveValueFits(as, directive, text, v, wide ? 8 : 4);
}

bool Condition(Assembler& as, Cond kind, const Statement& st, bool* taken) {
  std::string_view ops = st.operands;
  switch (kind) {
    case Cond::kIfC:
    case Cond::kIfNc: {
      if (as.dialect->ifcComparesText) {
        // GNU as compares the text before the first comma with all the
        // rest of the line, as written (the case counts), each with its
        // runs of blanks read as one outside quotes.
        size_t comma = ops.find(',');
        if (comma == std::string_view::npos) {
          ReportError(as, "bad format for ifc or ifnc");
          return false;
        }
        auto squeezed = [](std::string_view text) {
          std::string out;
          bool quoted = false;
          for (char c : Trim(text)) {
            if (c == '"') quoted = !quoted;
            bool blank = c == ' ' || c == '\t';
            if (blank && !quoted && !out.empty() && out.back() == ' ') continue;
            out += blank && !quoted ? ' ' : c;
          }
          return out;
        };
        bool same = squeezed(ops.substr(0, comma)) == squeezed(ops.substr(comma + 1));
        *taken = kind == Cond::kIfC ? same : !same;
        return true;
      }
      const StatementOperands t(st);
      if (t.size() != 2) {
        ReportError(as, "Missing comma operand separator");
        return false;
      }
      bool same = Lower(Trim(t[0])) == Lower(Trim(t[1]));
      *taken = kind == Cond::kIfC ? same : !same;
      return true;
    }
    case Cond::kIfB:
    case Cond::kIfNb:
      *taken = Trim(ops).empty() == (kind == Cond::kIfB);
      return true;
    case Cond::kIfEqs:
    case Cond::kIfNes: {
      const StatementOperands t(st);
      std::string a, b;
      if (t.size() != 2 || Trim(t[0]).empty() || Trim(t[0])[0] != '"' || Trim(t[1]).empty() ||
          Trim(t[1])[0] != '"') {
        ReportError(as, "%s: two quoted texts expected, parted by a comma", {st.mnemonic});
        return false;
      }
      if (!ParseStringOperand(as, Trim(t[0]), &a) || !ParseStringOperand(as, Trim(t[1]), &b)) return false;
      *taken = (a == b) == (kind == Cond::kIfEqs);
      return true;
    }
    case Cond::kIfDef:
    case Cond::kIfNdef: {
      // A name in double quotes is the name inside (`.ifdef "@etb_8000"`).
      std::string unquoted;
      std::string_view name = SymbolNameOf(as, Trim(ops), &unquoted);
      if (name.empty()) {
        ReportError(as, kind == Cond::kIfDef ? "missing operand to IFDEF directive"
                                             : "missing operand to IFNDEF directive");
        return false;
      }
      const Symbol* s = FindSymbol(as, name);
      bool exists = s != nullptr;
      // GNU as asks whether the name is defined: a label, an equate (one
      // still waiting too), a common symbol or a section made so far
      // (`.text`, `.data` and `.bss` from the start), not a name only
      // declared (`.globl`, `.weak`, `.type`) or used.
      if (as.dialect->ifdefOfDefinedNames)
        exists = s != nullptr ? (s->flags & (kDefined | kCommon | kRedefinable)) != 0
                              : FindSection(as, name) != nullptr || name == ".text" ||
                                    name == ".data" || name == ".bss";
      *taken = kind == Cond::kIfDef ? exists : !exists;
      return true;
    }
    default: break;
  }
  if (Trim(ops).empty()) {
    ReportError(as, "The %s directive requires an argument", {st.mnemonic});
    return false;
  }
  int64_t v = 0;
  if (!ConditionValue(as, st.mnemonic, ops, &v)) return false;
  switch (kind) {
    case Cond::kIf: case Cond::kElseIf: *taken = v != 0; break;
    case Cond::kIfEq: case Cond::kElseIfN: *taken = v == 0; break;
    case Cond::kIfLt: *taken = v < 0; break;
    case Cond::kIfLe: *taken = v <= 0; break;
    case Cond::kIfGt: *taken = v > 0; break;
    case Cond::kIfGe: *taken = v >= 0; break;
    default: *taken = false; break;
  }
  return true;
}

void StartRepeat(Assembler& as, Cond kind, const Statement& st) {
  MacroState& m = *as.macros;
  ExpansionFrame f;
  f.isMacro = false;
  if (kind == Cond::kRept) {
    int32_t n = 0;
    ExprValue v;
    if (EvaluateExpression(as, st.operands, &v, UnknownMode::kError, true) != EvalStatus::kFinal) {
      n = 0;
    } else if (!DirectiveValueFits(as, "rept", st.operands, v)) {
      n = 0;
    } else if (v.value < 0) {
      ReportError(as, "You cannot use a negative count value for this directive");
      n = 0;
    } else if (v.value >= kMaxRepeat) {
      // Refused at once, as a `.space` past what one statement may add
      // is: so many passes would only run until memory is gone.
      ReportError(as, "Argument is out of range - Got %d, expected between %d and %d",
                  {v.value, 0, kMaxRepeat - 1});
    } else {
      n = v.value;
    }
    f.passes = n;
  } else {
    const StatementOperands ops(st);
    std::string_view sym = ops.empty() ? std::string_view{} : Trim(ops[0]);
    bool ok = !sym.empty() && IsIdentStart(sym[0]);
    for (char c : sym) ok = ok && IsIdentChar(c);
    if (!ok) {
      ReportError(as, "Expecting symbol name");
    } else if (kind == Cond::kIrpc && ops.size() > 2 && !as.dialect->irpcSkipsBlanks) {
      ReportError(as, "Unexpected characters in directive argument");
    } else {
      f.symbol = std::string(sym);
      f.alternate = m.alternate;
      if (as.dialect->callQuotesClosed && LeavesQuoteOpen(st.operands))
        ReportError(as, "Missing closing quote character");
      if (kind == Cond::kIrp && (f.alternate || as.dialect->irpValuesAsArguments)) {
        // GNU as reads the values as a call's arguments: parted by commas
        // or by blanks between them (`.irp x,1 2`), a last comma ending the
        // list (`.irp p,1,2,` is two passes), and `.altmacro`'s forms.
        const size_t comma = st.operands.find(',');
        const std::string cleaned =
            GnuCleaned(comma == std::string::npos ? std::string_view{} : std::string_view(st.operands).substr(comma + 1));
        for (size_t i = GnuSkipComma(cleaned, 0); i < cleaned.size(); i = GnuSkipComma(cleaned, i))
          i = GnuArgument(as, cleaned, i, &f.items.emplace_back());
      } else if (kind == Cond::kIrp) {
        for (size_t k = 1; k < ops.size(); ++k) f.items.emplace_back(ops[k]);
      } else if (ops.size() >= 2) {
        // GNU as passes over every character after the first comma, the
        // commas among them (`.irpc c,0,2` is three passes).
        const size_t comma = st.operands.find(',');
        std::string_view t = as.dialect->irpcSkipsBlanks && comma != std::string::npos
                                 ? Trim(std::string_view(st.operands).substr(comma + 1))
                                 : Trim(ops[1]);
        const bool quoted = t.size() >= 2 && (t[0] == '"' || t[0] == '\'') && t.back() == t[0];
        if (quoted) t = t.substr(1, t.size() - 2);
        // GNU as passes over the blanks of a text not quoted.
        for (char c : t)
          if (quoted || !as.dialect->irpcSkipsBlanks || !IsBlank(c)) f.items.emplace_back(1, c);
      }
      // With no values GNU as runs the body once, the symbol empty.
      if (as.dialect->emptyRepeatRunsOnce && f.items.empty()) f.items.emplace_back();
      f.passes = static_cast<int64_t>(f.items.size());
    }
  }
  // The body is recorded up to the matching endr, then run.
  m.recording = MacroState::Recording::kRepeat;
  m.recordDepth = 0;
  m.repeat = std::move(f);
  m.repeatBody.clear();
  m.repeatLines.clear();
  m.recordIncludeDepth = as.includeStack.size();
}

void FinishRepeat(Assembler& as) {
  MacroState& m = *as.macros;
  m.recording = MacroState::Recording::kNone;
  if (m.repeat.passes <= 0 || m.repeatBody.empty()) return;
  if (m.frames.size() >= kMaxFrames) ReportFatal(as, "Maximum macro nesting depth exceeded");
  ExpansionFrame f = std::move(m.repeat);
  f.body = std::make_shared<const std::vector<std::string>>(std::move(m.repeatBody));
  f.bodyLines = std::make_shared<const std::vector<int32_t>>(std::move(m.repeatLines));
  f.conditionalDepth = m.levels.size();
  if (as.dialect->repeatCountsCalls && !f.symbol.empty()) {
    f.countsCalls = true;
    f.unique = m.uniqueCounter;
  }
  m.frames.push_back(std::move(f));
}

void FinishMacro(Assembler& as) {
  MacroState& m = *as.macros;
  m.recording = MacroState::Recording::kNone;
  m.recordingMacro = nullptr;
}

}  // namespace

void InitMacros(Assembler& as) { as.macros = std::make_unique<MacroState>(); }

bool NextMacroLine(Assembler& as, std::string* line) {
  MacroState& m = *as.macros;
  while (!m.frames.empty()) {
    ExpansionFrame& f = m.frames.back();
    if (f.isMacro) {
      if (f.labelPending) {
        f.labelPending = false;
        *line = f.label + ":";
        return true;
      }
      if (f.next < f.macro->body.size()) {
        const std::string& raw = f.macro->body[f.next++];
        if (f.alternate && AlternateLocals(as, &f, raw)) {
          line->clear();
          return true;
        }
        Substitute(as, &f, raw, line);
        return true;
      }
      PopFrame(as, true);
      continue;
    }
    if (f.next < f.body->size()) {
      // GNU mode names a repeated statement's own line, as GNU as does;
      // native mode the line that ended the repeat.
      if (as.dialect->repeatNamesOwnLine && f.bodyLines != nullptr) as.lineNumber = (*f.bodyLines)[f.next];
      const std::string& raw = (*f.body)[f.next++];
      Substitute(as, &f, raw, line);
      return true;
    }
    // A pass is over: the next one, with the next item.
    if (--f.passes > 0) {
      f.next = 0;
      if (!f.items.empty()) ++f.item;
      // Levels the pass opened end with it.
      DropLevelsAbove(as, m.frames.size() - 1, true);
      continue;
    }
    PopFrame(as, true);
  }
  return false;
}

bool SubstituteTextSymbols(Assembler& as, std::string_view line, std::string* out) {
  if (as.textSymbols == 0) return false;
  Substitute(as, nullptr, line, out);
  return true;
}

bool RecordLine(Assembler& as, std::string_view line) {
  MacroState& m = *as.macros;
  if (m.recording == MacroState::Recording::kNone) return false;
  Statement st;
  SplitStatementInto(as, line, &st);
  std::string_view name = DirectiveName(as, st.mnemonic);
  if (m.recording == MacroState::Recording::kMacro) {
    MacroDef& def = *m.recordingMacro;
    if (name == "macro") {
      ++m.recordDepth;
    } else if (name == "endm") {
      if (m.recordDepth == 0) {
        FinishMacro(as);
        return true;
      }
      --m.recordDepth;
    } else if (name == "local" && m.recordDepth == 0 && !def.qualifiedParameters) {
      for (std::string_view n : StatementOperands(st)) {
        bool ok = !n.empty() && IsIdentStart(n[0]) && n.size() <= kMaxParamName;
        for (char c : n) ok = ok && IsIdentChar(c);
        if (!ok) {
          ReportError(as, "Unexpected characters in parameter list");
          break;
        }
        def.locals.emplace_back(n);
      }
      return true;
    }
    def.body.emplace_back(line);
    return true;
  }
  if (const ConditionalRow* row = Lookup(name)) {
    if (IsRepeat(row->kind)) {
      ++m.recordDepth;
    } else if (row->kind == Cond::kEndr) {
      if (m.recordDepth == 0) {
        FinishRepeat(as);
        return true;
      }
      --m.recordDepth;
    }
  }
  m.repeatBody.emplace_back(line);
  m.repeatLines.push_back(as.lineNumber);
  return true;
}

const ConditionalRow* FindConditional(const Assembler& as, std::string_view mnemonic) {
  if (mnemonic.empty()) return nullptr;
  const std::string_view name = DirectiveName(as, mnemonic);
  if (as.dialect->blankAndStringConditionals)
    for (const ConditionalRow& row : kGnuConditionals)
      if (EqualsIgnoringCase(row.name, name)) return &row;
  return Lookup(name);
}

bool Skipping(const Assembler& as) {
  const MacroState& m = *as.macros;
  return !m.levels.empty() && (m.levels.back().state & 0x7F) == 0;
}

bool SkippedStatement(Assembler& as, const Statement& st) {
  MacroState& m = *as.macros;
  const ConditionalRow* row = FindConditional(as, st.mnemonic);
  if (row == nullptr) return false;
  ConditionalLevel& top = m.levels.back();
  if (IsIfFamily(row->kind)) {
    PushLevel(as, kDone);
    return false;
  }
  if (row->kind == Cond::kEndIf) {
    m.levels.pop_back();
    return false;
  }
  if (row->kind == Cond::kElse || row->kind == Cond::kElseIf || row->kind == Cond::kElseIfN) {
    if (top.state == kWaiting) return true;
    if (top.elseSeen) ReportError(as, "Unexpected %s directive", {Upper(DirectiveName(as, st.mnemonic))});
    if (row->kind == Cond::kElse) top.elseSeen = true;
  }
  return false;
}

void RunConditional(Assembler& as, const ConditionalRow& row, const Statement& st) {
  MacroState& m = *as.macros;
  Cond kind = row.kind;
  if (IsIfFamily(kind)) {
    bool taken = false;
    // A condition that cannot be evaluated counts as false, so that its
    // endif still finds its level.
    if (!Condition(as, kind, st, &taken)) taken = false;
    PushLevel(as, taken ? kTaken : kWaiting);
    return;
  }
  if (IsRepeat(kind)) {
    StartRepeat(as, kind, st);
    return;
  }
  switch (kind) {
    case Cond::kElseIf:
    case Cond::kElseIfN: {
      const char* unexpected = kind == Cond::kElseIf ? "Unexpected ELSEIF directive"
                                                     : "Unexpected ELSEIFN directive";
      if (m.levels.empty() || m.levels.back().elseSeen) {
        ReportError(as, unexpected);
        return;
      }
      ConditionalLevel& top = m.levels.back();
      if (top.state == kTaken) {
        top.state = kDone;
      } else if (top.state == kWaiting) {
        bool taken = false;
        if (Condition(as, kind, st, &taken) && taken) top.state = kTaken;
      } else {
        ReportError(as, unexpected);
      }
      return;
    }
    case Cond::kElse: {
      if (m.levels.empty() || m.levels.back().elseSeen) {
        ReportError(as, "Unexpected ELSE directive");
        return;
      }
      ConditionalLevel& top = m.levels.back();
      if (top.state == kTaken) top.state = kDone;
      else if (top.state == kWaiting) top.state = kElseTaken;
      top.elseSeen = true;
      return;
    }
    case Cond::kEndIf:
      if (m.levels.empty() || m.levels.back().includeDepth != as.includeStack.size()) {
        ReportError(as, "Unexpected %s directive", {Upper(DirectiveName(as, st.mnemonic))});
        return;
      }
      m.levels.pop_back();
      return;
    case Cond::kEndr:
      // GNU as warns and goes on.
      if (as.dialect->loneEndWarned)
        ReportWarning(as, ".endr encountered without preceding .rept, .irp, or .irpc");
      else ReportError(as, "Unexpected ENDR directive");
      return;
    case Cond::kMexit: {
      size_t k = m.frames.size();
      while (k > 0 && !m.frames[k - 1].isMacro) --k;
      if (k == 0) {
        ReportError(as, "Unexpected %s directive", {Upper(DirectiveName(as, st.mnemonic))});
        return;
      }
      while (m.frames.size() >= k) PopFrame(as, false);
      return;
    }
    default: return;
  }
}

bool IsMacroName(const Assembler& as, std::string_view mnemonic) {
  const MacroState& m = *as.macros;
  if (m.macros.empty()) return false;
  std::string_view name = mnemonic;
  if (!name.empty() && name[0] == '.') name.remove_prefix(1);
  name = name.substr(0, name.find('.'));
  return m.macros.find(std::string(name)) != m.macros.end();
}

bool CallMacro(Assembler& as, const Statement& st) {
  MacroState& m = *as.macros;
  if (m.macros.empty()) return false;
  std::string_view name = st.mnemonic;
  if (!name.empty() && name[0] == '.') name.remove_prefix(1);
  size_t dot = name.find('.');
  std::string_view suffix = dot == std::string_view::npos ? std::string_view{} : name.substr(dot + 1);
  auto it = m.macros.find(std::string(name.substr(0, dot)));
  if (it == m.macros.end()) return false;
  if (m.frames.size() >= kMaxFrames) ReportFatal(as, "Maximum macro nesting depth exceeded");
  const MacroDef& def = *it->second;
  ExpansionFrame f;
  f.macro = &def;
  f.unique = m.uniqueCounter++;
  f.label = st.label;
  f.labelPending = !st.label.empty();
  // The suffix as written, not folded.
  if (!suffix.empty() && st.mnemonicColumn >= 0 &&
      static_cast<size_t>(st.mnemonicColumn) + st.mnemonic.size() <= st.text.size())
    suffix = std::string_view(st.text).substr(
        static_cast<size_t>(st.mnemonicColumn) + st.mnemonic.size() - suffix.size(), suffix.size());
  f.suffix = std::string(suffix);
  f.alternate = m.alternate;
  if (as.dialect->callQuotesClosed && LeavesQuoteOpen(st.operands))
    ReportError(as, "Missing closing quote character");
  if (def.qualifiedParameters) {
    GnuCallArguments(as, def, st.operands, &f.args);
    f.conditionalDepth = m.levels.size();
    m.frames.push_back(std::move(f));
    return true;
  }
  std::vector<std::string> args = MacroArguments(st);
  if (!def.operandForm) {
    f.args = std::move(args);
  } else {
    f.args.assign(def.params.size(), std::string());
    std::vector<bool> given(def.params.size(), false);
    size_t position = 0;
    for (std::string& a : args) {
      size_t eq = a.find('=');
      if (eq != std::string::npos) {
        std::string_view key = Trim(std::string_view(a).substr(0, eq));
        for (size_t p = 0; p < def.params.size(); ++p)
          if (EqualsIgnoringCase(def.params[p].name, key)) {
            a = std::string(Trim(std::string_view(a).substr(eq + 1)));
            position = p;
            break;
          }
      }
      if (a.size() >= 2 && a.front() == '"' && a.back() == '"') a = a.substr(1, a.size() - 2);
      if (position < f.args.size()) {
        f.args[position] = a;
        given[position] = !a.empty();
      }
      ++position;
    }
    for (size_t p = 0; p < def.params.size(); ++p)
      if (!given[p]) f.args[p] = def.params[p].def;
  }
  f.conditionalDepth = m.levels.size();
  m.frames.push_back(std::move(f));
  return true;
}

bool MacroDirective(Assembler& as, const Statement& st) {
  MacroState& m = *as.macros;
  auto def = std::make_unique<MacroDef>();
  std::string_view rest;
  if (st.operandColumn >= 0 && static_cast<size_t>(st.operandColumn) <= st.text.size())
    rest = std::string_view(st.text).substr(static_cast<size_t>(st.operandColumn));
  if (!st.label.empty()) {
    def->name = Lower(st.label);
  } else {
    // Operand form: the name first, then the parameters.
    def->operandForm = true;
    size_t i = 0;
    while (i < rest.size() && IsBlank(rest[i])) ++i;
    size_t s = i;
    if (i < rest.size() && IsIdentStart(rest[i]))
      while (i < rest.size() && IsIdentChar(rest[i])) ++i;
    def->name = Lower(rest.substr(s, i - s));
    rest = rest.substr(i);
    if (!def->name.empty() && def->name[0] == '.') def->name.erase(0, 1);
  }
  // Whatever is recorded, the matching endm ends it.
  m.recording = MacroState::Recording::kMacro;
  m.recordDepth = 0;
  m.recordIncludeDepth = as.includeStack.size();
  m.discarded = MacroDef{};
  m.recordingMacro = &m.discarded;
  if (def->name.empty()) {
    ReportError(as, "Cannot define a macro without a name");
    return false;
  }
  if (m.macros.count(def->name) != 0) {
    ReportError(as, "Illegal redeclaration of macro: %s", {def->name});
    return false;
  }
  def->qualifiedParameters = as.dialect->qualifiedMacroParameters && def->operandForm;
  if (def->qualifiedParameters) {
    if (!GnuParams(as, rest, def.get())) return false;
  } else if (!ParseParams(rest, def.get())) {
    ReportError(as, "Unexpected characters in macro parameter list");
    return false;
  }
  m.recordingMacro = def.get();
  std::string key = def->name;
  m.macros.emplace(std::move(key), std::move(def));
  return true;
}

bool EndmDirective(Assembler& as, const Statement&) {
  // GNU as warns and goes on.
  if (as.dialect->loneEndWarned) {
    ReportWarning(as, ".endm encountered without preceding .macro");
    return true;
  }
  ReportError(as, "Unexpected ENDM statement");
  return false;
}

bool PurgemDirective(Assembler& as, const Statement& st) {
  MacroState& m = *as.macros;
  std::string name = Lower(Trim(st.operands));
  if (!name.empty() && name[0] == '.') name.erase(0, 1);
  auto it = m.macros.find(name);
  if (it == m.macros.end()) {
    // Nothing is lost: GNU as only warns.
    ReportWarning(as, "Attempt to purge non-existing macro `%s'", {name});
    return true;
  }
  m.purged.push_back(std::move(it->second));
  m.macros.erase(it);
  return true;
}

bool AltmacroDirective(Assembler& as, const Statement& st, bool on) {
  if (!Trim(st.operands).empty()) {
    ReportError(as, "Unexpected characters at end of line");
    return false;
  }
  as.macros->alternate = on;
  return true;
}

bool TextequDirective(Assembler& as, const Statement& st) {
  std::string_view name = st.label;
  std::string_view text = Trim(st.operands);
  if (name.empty()) {
    ReportError(as, "%s: identifier expected", {"textequ"});
    return false;
  }
  if (text.size() < 2 || text.front() != '"' || text.back() != '"') {
    ReportError(as, "textequ: Expected string in \"\"");
    return false;
  }
  Symbol* s = FindSymbol(as, name);
  if (s != nullptr && s->kind != kTextSym) {
    ReportError(as, "Illegal redefinition of symbol %s", {name});
    return false;
  }
  if (s == nullptr) {
    s = &CreateSymbol(as, name, kTextSym, kDefined);
    ++as.textSymbols;
  }
  s->text = std::string(text.substr(1, text.size() - 2));
  s->definitionLine = as.statementCount;
  return true;
}

void EndOfFile(Assembler& as, size_t includeDepth) {
  MacroState& m = *as.macros;
  if (m.recording != MacroState::Recording::kNone && m.recordIncludeDepth >= includeDepth) {
    if (m.recording == MacroState::Recording::kMacro) {
      ReportError(as, "End of file encountered but still in macro definition");
      FinishMacro(as);
    } else {
      ReportError(as, "REPT directive not balanced by ENDR");
      m.recording = MacroState::Recording::kNone;
    }
  }
  bool open = false;
  while (!m.levels.empty() && m.levels.back().includeDepth >= includeDepth) {
    m.levels.pop_back();
    open = true;
  }
  if (open) ReportError(as, "IF directive not balanced by ENDIF or ENDC");
}

void EndOfInput(Assembler& as) {
  EndOfFile(as, 0);
  as.macros->frames.clear();
}

}  // namespace vx::assembler
