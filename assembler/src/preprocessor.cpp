// Preprocessor macros live apart from the assembler's symbols: only
// #-directive lines and the substitution see them. Expansion rescans its
// result with the names being expanded hidden, as C does, and stops at a
// fixed depth and at the line's length, so a macro that names itself or a
// chain of them cannot run away.
#include "preprocessor.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>

#include "ascii.h"
#include "directives.h"
#include "expr.h"
#include "include_files.h"
#include "messages.h"
#include "vx/target/processors.h"

namespace vx::assembler {

namespace {

// A floor for the expansion limit and not a cap on source lines: Expand raises it for a line that
// is already longer.
constexpr size_t kMaxLine = 512;
// 64 conditionals may be open at once; opening the 65th is fatal.
constexpr size_t kMaxLevels = 64;
constexpr int kMaxExpansionDepth = 64;

// States of one conditional level. Active tests the low seven bits, so kTaken and kElseTaken let
// lines through, while 0x180 and 0x200 have none of those bits set and skip them. kWaiting may
// still take a later branch; kDone takes no more.
constexpr uint16_t kTaken = 2;
constexpr uint16_t kElseTaken = 4;
constexpr uint16_t kWaiting = 0x180;
constexpr uint16_t kDone = 0x200;

enum class PpDirective { kDefine, kUndef, kInclude, kLine, kError, kPragma, kIfdef, kIfndef, kIf, kElif, kElse, kEndif };

struct PpRow {
  std::string_view name;
  PpDirective kind;
  // Set for the conditionals, which must be followed even in skipped text so that each #endif
  // closes the right level.
  bool whileSkipping;
};

constexpr PpRow kRows[] = {
    {"define", PpDirective::kDefine, false}, {"undef", PpDirective::kUndef, false},
    {"include", PpDirective::kInclude, false}, {"line", PpDirective::kLine, false},
    {"error", PpDirective::kError, false},   {"pragma", PpDirective::kPragma, false},
    {"ifdef", PpDirective::kIfdef, true},    {"ifndef", PpDirective::kIfndef, true},
    {"if", PpDirective::kIf, true},          {"elif", PpDirective::kElif, true},
    {"else", PpDirective::kElse, true},      {"endif", PpDirective::kEndif, true},
};

// One past the end of the quoted literal that opens at `open`: a backslash
// escapes the next character, and a literal left open runs to the end.
size_t QuotedEnd(std::string_view text, size_t open) {
  const char quote = text[open];
  size_t i = open + 1;
  while (i < text.size() && text[i] != quote) {
    if (text[i] == '\\') ++i;
    ++i;
  }
  // A backslash as the last character moves i past the end, hence the min. For "a\"b" followed by
  // more text, the escaped quote is stepped over and the result is 6, just after the closing
  // quote.
  return std::min(i + 1, text.size());
}

// A dot is no part of a C name, so in ".text" the dot is copied and "text" alone is looked up as a
// macro.
bool CIdentStart(char c) { return c == '_' || IsAlpha(c); }
bool CIdentChar(char c) { return c == '_' || IsAlnum(c); }

// Blanks collapsed, so that two spellings of one replacement compare equal.
std::string Normalized(std::string_view s) {
  std::string out;
  bool blank = false;
  for (char c : Trim(s)) {
    if (IsBlank(c)) {
      blank = true;
      continue;
    }
    if (blank && !out.empty()) out += ' ';
    blank = false;
    out += c;
  }
  return out;
}

// C comments are no part of a directive.
std::string StripComments(std::string_view s) {
  std::string out;
  char quote = 0;
  for (size_t i = 0; i < s.size(); ++i) {
    char c = s[i];
    if (quote) {
      out += c;
      if (c == '\\' && i + 1 < s.size()) out += s[++i];
      else if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '/') break;
    if (c == '/' && i + 1 < s.size() && s[i + 1] == '*') {
      size_t end = s.find("*/", i + 2);
      if (end == std::string_view::npos) break;
      out += ' ';
      // Stops on the closing slash; the loop's own step moves past it.
      i = end + 1;
      continue;
    }
    out += c;
  }
  return out;
}

class Expander {
 public:
  // Binds to the state that InitPreprocessor creates, which must therefore exist already.
  explicit Expander(Assembler& as) : as_(as), pp_(*as.pp) {}

  // Expands `text` into `out`; false after an error was reported.
  bool Expand(std::string_view text, std::string* out) {
    out->clear();
    // A line may be written at any length; expansion may not take it past
    // the longer of that length and the fixed limit.
    limit_ = std::max(kMaxLine, text.size());
    std::vector<std::string> hidden;
    return Run(text, out, hidden, 0);
  }

 private:
  bool Append(std::string* out, std::string_view s) {
    // The limit holds for each output string by itself, including the expansion of a single
    // argument. What fits is still copied: with a limit of 512 and 500 characters in place, a
    // piece of 20 adds its first 12. The error is reported once for each Expander.
    if (out->size() + s.size() > limit_) {
      if (!tooLong_) ReportError(as_, "Line is too long after macro expansion");
      tooLong_ = true;
      out->append(s.substr(0, limit_ - std::min(out->size(), limit_)));
      return false;
    }
    out->append(s);
    return true;
  }

  // Copies text to `out`, replacing macros and rescanning each replacement by calling itself.
  // `hidden` is one stack shared by the nested calls and holds the names being rescanned; depth
  // grows by one for each replacement and each level of arguments.
  bool Run(std::string_view text, std::string* out, std::vector<std::string>& hidden, int depth) {
    if (depth > kMaxExpansionDepth) {
      ReportInternalFailure(as_, "expand_macro: can't expand this macro");
      Append(out, text);
      return false;
    }
    size_t i = 0;
    while (i < text.size()) {
      char c = text[i];
      // Literals are copied whole, so names inside them are not expanded.
      if (c == '"' || c == '\'') {
        size_t s = i;
        i = QuotedEnd(text, s);
        if (!Append(out, text.substr(s, i - s))) return false;
        continue;
      }
      // A number takes the letters after it along; otherwise the "x1F" of 0x1F would be looked up
      // as a name.
      if (IsDigit(c)) {
        size_t s = i;
        while (i < text.size() && (CIdentChar(text[i]) || text[i] == '.')) ++i;
        if (!Append(out, text.substr(s, i - s))) return false;
        continue;
      }
      if (!CIdentStart(c)) {
        if (!Append(out, text.substr(i, 1))) return false;
        ++i;
        continue;
      }
      size_t s = i;
      while (i < text.size() && CIdentChar(text[i])) ++i;
      std::string name(text.substr(s, i - s));
      auto it = pp_.macros.find(name);
      // A hidden name stays as text. With A defined as A+1, the replacement is scanned while A is
      // hidden, so the result is A+1 and the recursion ends.
      if (it == pp_.macros.end() || std::find(hidden.begin(), hidden.end(), name) != hidden.end()) {
        if (!Append(out, name)) return false;
        continue;
      }
      const PpMacro& m = it->second;
      std::string replacement;
      if (m.builtin) {
        replacement = Builtin(name);
      } else if (!m.function) {
        replacement = m.body;
      } else {
        // Without a "(" the name of a function-like macro is ordinary text. `i` has not moved past
        // the blanks, so they are copied by the next rounds.
        size_t k = i;
        while (k < text.size() && IsBlank(text[k])) ++k;
        if (k >= text.size() || text[k] != '(') {
          if (!Append(out, name)) return false;
          continue;
        }
        std::vector<std::string> args;
        size_t end = 0;
        // Only the current text is searched, so a call must close on the line it opens on.
        if (!Arguments(text, k, &args, &end)) {
          ReportError(as_, "Cannot find closing ')' for macro expression");
          return false;
        }
        // Empty parentheses parse as one empty argument. That means no arguments for a macro
        // without parameters, but stays one empty argument for a macro with a single parameter.
        if (args.size() == 1 && Trim(args[0]).empty() && m.params.empty()) args.clear();
        if (args.size() != m.params.size()) {
          ReportError(as_, "Incorrect number of arguments for macro");
          return false;
        }
        // Arguments are expanded before they are put in, except beside
        // # and ##, which take them as written.
        std::vector<std::string> expandedArgs(args.size());
        // The macro's own name is not hidden yet, so the inner call in F(F(1)) is expanded here.
        for (size_t a = 0; a < args.size(); ++a)
          if (!Run(args[a], &expandedArgs[a], hidden, depth + 1)) return false;
        if (!Replace(m, args, expandedArgs, &replacement)) return false;
        i = end;
      }
      // Hidden only while its own replacement is scanned; a second use later in the line expands
      // again.
      hidden.push_back(name);
      bool ok = Run(replacement, out, hidden, depth + 1);
      hidden.pop_back();
      if (!ok) return false;
    }
    return true;
  }

  // The arguments of a call whose "(" stands at `open`.
  static bool Arguments(std::string_view text, size_t open, std::vector<std::string>* args, size_t* end) {
    int depth = 0;
    std::string cur;
    for (size_t i = open; i < text.size(); ++i) {
      char c = text[i];
      if (c == '"' || c == '\'') {
        size_t e = QuotedEnd(text, i);
        if (depth > 0) cur += text.substr(i, e - i);
        i = e - 1;  // the loop steps past the literal
        continue;
      }
      if (c == '(') {
        // The opening parenthesis itself is dropped; nested ones fall through and are kept in the
        // argument.
        if (depth++ == 0) continue;
      } else if (c == ')') {
        if (--depth == 0) {
          args->push_back(std::string(Trim(cur)));
          *end = i + 1;
          return true;
        }
      } else if (c == ',' && depth == 1) {
        args->push_back(std::string(Trim(cur)));
        cur.clear();
        continue;
      }
      cur += c;
    }
    return false;
  }

  // The body with its parameters replaced; # makes a string of an
  // argument and ## joins the tokens beside it.
  bool Replace(const PpMacro& m, const std::vector<std::string>& args,
               const std::vector<std::string>& expanded, std::string* out) {
    // Called for function-like macros only; other bodies go to the rescan as written. The check on
    // a final # is made here, at each use, and not when the macro is defined.
    std::string_view body = m.body;
    std::string_view tail = Trim(body);
    if (tail.ends_with("#")) {
      ReportError(as_, "Cannot end a macro with # or ##");
      return false;
    }
    auto param = [&](std::string_view name) -> int {
      for (size_t p = 0; p < m.params.size(); ++p)
        if (m.params[p] == name) return static_cast<int>(p);
      return -1;
    };
    size_t i = 0;
    // Remembers that ## came just before, so that the parameter after it is put in as written. Any
    // other token clears it.
    bool joinedLast = false;
    while (i < body.size()) {
      char c = body[i];
      if (!IsBlank(c) && !(c == '#' && i + 1 < body.size() && body[i + 1] == '#') && !CIdentStart(c))
        joinedLast = false;
      if (c == '#' && i + 1 < body.size() && body[i + 1] == '#') {
        while (!out->empty() && IsBlank(out->back())) out->pop_back();
        i += 2;
        while (i < body.size() && IsBlank(body[i])) ++i;
        joinedLast = true;
        continue;
      }
      if (c == '#') {
        size_t k = i + 1;
        while (k < body.size() && IsBlank(body[k])) ++k;
        size_t s = k;
        while (k < body.size() && CIdentChar(body[k])) ++k;
        int p = param(body.substr(s, k - s));
        // Only a # before a parameter makes a string, from the argument as written. Any other # is
        // copied.
        if (p >= 0) {
          *out += '"';
          *out += args[static_cast<size_t>(p)];
          *out += '"';
          i = k;
          continue;
        }
        *out += c;
        ++i;
        continue;
      }
      // Parameter names inside a literal of the body are left alone.
      if (c == '"' || c == '\'') {
        size_t s = i;
        i = QuotedEnd(body, s);
        *out += body.substr(s, i - s);
        continue;
      }
      if (CIdentStart(c)) {
        size_t s = i;
        while (i < body.size() && CIdentChar(body[i])) ++i;
        std::string_view name = body.substr(s, i - s);
        int p = param(name);
        if (p < 0) {
          *out += name;
          joinedLast = false;
          continue;
        }
        size_t after = i;
        while (after < body.size() && IsBlank(body[after])) ++after;
        // Looks ahead for a ## on the right and uses the flag for one on the left; either way the
        // unexpanded argument is used.
        bool joined = body.substr(after, 2) == "##" || joinedLast;
        *out += joined ? args[static_cast<size_t>(p)] : expanded[static_cast<size_t>(p)];
        joinedLast = false;
        continue;
      }
      *out += c;
      ++i;
    }
    return true;
  }

  // Works out a value at the moment of use, as line and file keep changing. Every name but
  // __LINE__ gives the quoted file name, so another builtin needs a branch of its own.
  std::string Builtin(const std::string& name) {
    if (name == "__LINE__") return std::to_string(as_.lineNumber);
    std::string file = as_.files.empty() ? as_.SourceName()
                                         : as_.files[std::min(as_.fileIndex, as_.files.size() - 1)]->name;
    return "\"" + file + "\"";
  }

  Assembler& as_;
  Preprocessor& pp_;
  bool tooLong_ = false;
  size_t limit_ = kMaxLine;
};

// The top level alone decides. That is enough because a conditional opened in skipped text starts
// as kDone, which no #elif or #else can turn into an active state.
bool Active(const Preprocessor& pp) {
  return pp.levels.empty() || (pp.levels.back().state & 0x7F) != 0;
}

void PushLevel(Assembler& as, uint16_t state) {
  Preprocessor& pp = *as.pp;
  if (pp.levels.size() >= kMaxLevels) ReportFatal(as, "Maximum conditional nesting level exceeded");
  // File and line are kept for CheckUnterminatedIf, which names the place where the level was
  // opened.
  pp.levels.push_back({state, false, as.fileIndex, as.lineNumber});
}

// `defined NAME` and `defined(NAME)` replaced by 1 or 0.
bool ReplaceDefined(Assembler& as, std::string_view text, std::string* out) {
  Preprocessor& pp = *as.pp;
  size_t i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (!CIdentStart(c)) {
      *out += c;
      ++i;
      continue;
    }
    size_t s = i;
    while (i < text.size() && CIdentChar(text[i])) ++i;
    std::string_view word = text.substr(s, i - s);
    if (word != "defined") {
      *out += word;
      continue;
    }
    while (i < text.size() && IsBlank(text[i])) ++i;
    bool paren = i < text.size() && text[i] == '(';
    if (paren) {
      ++i;
      while (i < text.size() && IsBlank(text[i])) ++i;
    }
    size_t n = i;
    while (i < text.size() && CIdentChar(text[i])) ++i;
    std::string name(text.substr(n, i - n));
    // Also catches a missing name, as in "defined" at the end of the line or "defined()".
    if (name.empty() || !CIdentStart(name[0])) {
      ReportError(as, "Illegally formatted defined statement");
      return false;
    }
    if (paren) {
      while (i < text.size() && IsBlank(text[i])) ++i;
      if (i >= text.size() || text[i] != ')') {
        ReportError(as, "Cannot find closing ')' for 'defined' statement");
        return false;
      }
      ++i;
    }
    *out += pp.macros.count(name) != 0 ? '1' : '0';
  }
  return true;
}

// Resolves `defined`, then macros, then evaluates. A failure in any step counts as false, so after
// a bad #if the level waits and its #else branch can still be taken.
bool Condition(Assembler& as, std::string_view text) {
  std::string replaced, expanded;
  if (!ReplaceDefined(as, text, &replaced)) return false;
  Expander e(as);
  if (!e.Expand(replaced, &expanded)) return false;
  // Checked after expansion, so a condition made of nothing but an empty macro is reported like a
  // missing one.
  if (Trim(expanded).empty()) {
    ReportError(as, "operand expected");
    return false;
  }
  // Names left after expansion are no macros: they count as 0.
  ExprValue v;
  bool ok = EvaluateExpression(as, Trim(expanded), &v, UnknownMode::kZero, true) == EvalStatus::kFinal;
  return ok && DirectiveValueFits(as, "#if", Trim(expanded), v) && v.value != 0;
}

// The returned word and `rest` are views into the caller's text and last no longer than it does.
// The word is empty when the text starts with anything but a letter, digit or underscore.
std::string_view FirstWord(std::string_view text, std::string_view* rest) {
  text = Trim(text);
  size_t i = 0;
  while (i < text.size() && CIdentChar(text[i])) ++i;
  *rest = Trim(text.substr(i));
  return text.substr(0, i);
}

// Accepts any letter case; `on` is left untouched when the word is neither.
bool OnOff(std::string_view word, bool* on) {
  std::string w(word);
  for (char& c : w) c = LowerLetter(c);
  if (w == "on") *on = true;
  else if (w == "off") *on = false;
  else return false;
  return true;
}

void Define(Assembler& as, std::string_view text) {
  Preprocessor& pp = *as.pp;
  std::string clean = StripComments(text);
  std::string_view t = Trim(clean);
  size_t i = 0;
  while (i < t.size() && CIdentChar(t[i])) ++i;
  if (i == 0 || !CIdentStart(t[0])) {
    ReportError(as, "Illegally formatted #define statement");
    return;
  }
  std::string name(t.substr(0, i));
  PpMacro m;
  // The parenthesis must touch the name: "F(x) x" takes a parameter, while "F (x)" is a plain
  // macro whose body is "(x)".
  if (i < t.size() && t[i] == '(') {
    m.function = true;
    size_t close = t.find(')', i);
    if (close == std::string_view::npos) {
      ReportError(as, "Illegal preprocessor macro definition");
      return;
    }
    std::string_view list = Trim(t.substr(i + 1, close - i - 1));
    if (!list.empty()) {
      size_t p = 0;
      // The test is <= so that a comma at the end is caught: for "a," the second round starts at
      // 2, the list's length, finds an empty name and reports it.
      while (p <= list.size()) {
        size_t comma = list.find(',', p);
        std::string_view param = Trim(list.substr(p, comma == std::string_view::npos ? std::string_view::npos : comma - p));
        bool ok = !param.empty() && CIdentStart(param[0]);
        for (char c : param) ok = ok && CIdentChar(c);
        if (!ok) {
          ReportError(as, "Illegal preprocessor macro definition");
          return;
        }
        m.params.emplace_back(param);
        if (comma == std::string_view::npos) break;
        p = comma + 1;
      }
    }
    i = close + 1;
  } else if (i < t.size() && !IsBlank(t[i])) {
    ReportError(as, "Illegally formatted #define statement");
    return;
  }
  m.body = std::string(Trim(t.substr(i)));
  auto it = pp.macros.find(name);
  // Repeating the same definition is accepted silently. A different one is reported, and in both
  // cases the first stays in force.
  if (it != pp.macros.end()) {
    const PpMacro& old = it->second;
    if (old.builtin || old.function != m.function || old.params != m.params ||
        Normalized(old.body) != Normalized(m.body)) {
      ReportError(as, "Macro '%s' redefined", {name});
    }
    return;
  }
  pp.macros.emplace(std::move(name), std::move(m));
  // Goes up only for a new name. PreprocessLine reads this count to decide whether a line needs
  // expanding.
  ++pp.userMacros;
}

void Include(Assembler& as, std::string_view text) {
  std::string expanded;
  Expander e(as);
  // Expansion lets a macro supply the file name. A quoted name passes through it unchanged as a
  // literal, but words between < and > can be replaced.
  if (!e.Expand(StripComments(text), &expanded)) {
    ReportError(as, "Cannot expand #include directive");
    return;
  }
  std::string_view t = Trim(expanded);
  if (t.empty() || (t[0] != '"' && t[0] != '<')) {
    ReportError(as, "Filename must begin with < or \"");
    return;
  }
  char close = t[0] == '"' ? '"' : '>';
  size_t end = t.find(close, 1);
  if (end == std::string_view::npos) {
    ReportError(as, close == '"' ? "Filename does not end with a \"" : "Filename does not end with a >");
    return;
  }
  // Only the bare name is passed on, not which form of quoting was used. Text after the closing
  // mark is ignored.
  PushInclude(as, t.substr(1, end - 1));
}

void Pragma(Assembler& as, std::string_view text) {
  std::string_view rest;
  std::string_view word = FirstWord(text, &rest);
  std::string_view value;
  std::string_view keyword = FirstWord(rest, &value);
  bool on = false;
  if (word == "force_active") {
    if (as.section == nullptr) {
      ReportError(as, "'#pragma force_active' cannot be used when there is no current section");
    } else if (!OnOff(keyword, &on)) {
      ReportError(as, "'#pragma force_active' - Illegal keyword, specify ON or OFF");
    } else {
      as.section->forceActive = on;
    }
  } else if (word == "gnu_mode") {
    if (!OnOff(keyword, &on)) ReportError(as, "'#pragma gnu_mode' - Illegal keyword, specify ON or OFF");
    else {
      as.dialect = DialectFor(on);
      // GNU mode holds code from its first line, as from an assembly's.
      if (as.dialect->startsInText && as.section == nullptr) EnterTextSection(as);
    }
  }
}

// PreprocessLine has already dropped the rows not marked whileSkipping when the text is skipped,
// so only the conditionals need to look at `active`.
void RunPreprocessorDirective(Assembler& as, const PpRow& row, std::string_view text) {
  Preprocessor& pp = *as.pp;
  bool active = Active(pp);
  switch (row.kind) {
    case PpDirective::kDefine: Define(as, text); return;
    case PpDirective::kUndef: {
      std::string_view rest;
      std::string name(FirstWord(text, &rest));
      auto it = pp.macros.find(name);
      if (it != pp.macros.end() && !it->second.builtin) {
        pp.macros.erase(it);
        if (pp.userMacros > 0) --pp.userMacros;
      }
      return;
    }
    case PpDirective::kInclude: Include(as, text); return;
    case PpDirective::kLine: ReportError(as, "#line directive is currently unsupported"); return;
    // The text goes in as an argument and not as the format, so a % in it is printed as it stands.
    case PpDirective::kError: ReportError(as, "%s", {Trim(text)}); return;
    case PpDirective::kPragma: Pragma(as, text); return;
    case PpDirective::kIfdef:
    case PpDirective::kIfndef: {
      // Pushed so that the matching #endif has something to close. The operand is not looked at,
      // so skipped text causes no messages here.
      if (!active) {
        PushLevel(as, kDone);
        return;
      }
      std::string_view rest;
      // The stripped text is a temporary: the word is copied into `name` before it goes away, and
      // `rest` must not be read afterwards.
      std::string name(FirstWord(StripComments(text), &rest));
      if (name.empty()) {
        ReportError(as, row.kind == PpDirective::kIfdef ? "Missing operand to #ifdef directive"
                                                        : "Missing operand to #ifndef directive");
        // A level is opened even after the error; otherwise the #endif would be reported too or
        // close an outer level.
        PushLevel(as, kWaiting);
        return;
      }
      bool exists = pp.macros.count(name) != 0;
      // Taken when both sides agree: #ifdef with the name defined, or #ifndef with it undefined.
      PushLevel(as, exists == (row.kind == PpDirective::kIfdef) ? kTaken : kWaiting);
      return;
    }
    case PpDirective::kIf:
      if (!active) {
        PushLevel(as, kDone);
        return;
      }
      PushLevel(as, Condition(as, StripComments(text)) ? kTaken : kWaiting);
      return;
    case PpDirective::kElif: {
      if (pp.levels.empty() || pp.levels.back().elseSeen) {
        ReportError(as, "Unexpected #elif directive");
        return;
      }
      PpLevel& top = pp.levels.back();
      // The condition is evaluated only while no branch has been taken. For #if 0, #elif 1, #else
      // the state goes kWaiting, kTaken, kDone.
      if (top.state == kTaken) top.state = kDone;
      else if (top.state == kWaiting && Condition(as, StripComments(text))) top.state = kTaken;
      return;
    }
    case PpDirective::kElse: {
      if (pp.levels.empty() || pp.levels.back().elseSeen) {
        ReportError(as, "Unexpected #else directive");
        return;
      }
      PpLevel& top = pp.levels.back();
      // Only a waiting level takes the #else branch. One opened in skipped text is kDone already
      // and stays so.
      top.state = top.state == kWaiting ? kElseTaken : kDone;
      top.elseSeen = true;
      return;
    }
    case PpDirective::kEndif:
      if (pp.levels.empty()) {
        ReportError(as, "Unexpected #endif directive");
        return;
      }
      pp.levels.pop_back();
      return;
  }
}

// The comparison is exact, so "#IF" is no directive.
const PpRow* FindRow(std::string_view name) {
  for (const PpRow& r : kRows)
    if (r.name == name) return &r;
  return nullptr;
}

void ReplaceTrigraphs(std::string_view line, std::string* out) {
  out->clear();
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '?' && i + 2 < line.size() && line[i + 1] == '?') {
      // The two strings run in parallel: a character at some position of the first is replaced by
      // the one at the same position of the second.
      const char* from = "=/'()!<>-";
      const char* to = "#\\^[]|{}~";
      // strchr also finds the ending NUL, so the second test keeps a NUL byte in the line from
      // counting as a match.
      if (const char* p = std::strchr(from, line[i + 2]); p != nullptr && *p != 0) {
        *out += to[p - from];
        i += 2;
        continue;
      }
    }
    *out += line[i];
  }
}

}  // namespace

// Replaces the whole state, so macros and open conditionals from before are gone. The names set
// here are not added to userMacros.
void InitPreprocessor(Assembler& as) {
  as.pp = std::make_unique<Preprocessor>();
  Preprocessor& pp = *as.pp;
  static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                        "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  // Read once, so date and time stay the same throughout the assembly and belong to the same
  // moment.
  std::time_t now = std::time(nullptr);
  std::tm tm{};
  localtime_r(&now, &tm);
  char date[32], time[32];
  std::snprintf(date, sizeof date, "\"%s %2d %4d\"", kMonths[tm.tm_mon % 12], tm.tm_mday, tm.tm_year + 1900);
  std::snprintf(time, sizeof time, "\"%2d:%2d:%2d\"", tm.tm_hour, tm.tm_min, tm.tm_sec);
  pp.macros["__DATE__"] = {false, {}, date, false};
  pp.macros["__TIME__"] = {false, {}, time, false};
  // The true in last place marks a builtin: the body stays empty, Builtin supplies the value, and
  // #undef leaves the name in place.
  pp.macros["__LINE__"] = {false, {}, "", true};
  pp.macros["__FILE__"] = {false, {}, "", true};
  pp.macros["__BIG_ENDIAN__"] = {false, {}, as.bigEndian ? "1" : "0", false};
  if (auto row = vx::target::ProcessorByCode(as.processorIndex); row && !row->predefinedSymbol.empty())
    pp.macros[std::string(row->predefinedSymbol)] = {false, {}, "1", false};
}

namespace {

// True when the character appears twice in a row; most lines hold
// neither "??" nor "__", and memchr finds that fastest.
bool HasPair(std::string_view s, char c) {
  const char* p = s.data();
  const char* end = p + s.size();
  while (p < end) {
    const void* hit = std::memchr(p, c, static_cast<size_t>(end - p));
    if (hit == nullptr) return false;
    // Goes on just past the hit, so in "_a__" the first underscore fails and the search finds the
    // pair after it.
    p = static_cast<const char*>(hit) + 1;
    if (p < end && *p == c) return true;
  }
  return false;
}

// The directive a line holds ("#define", "# if"...), with where the text
// after its word starts; null for any other line.
const PpRow* LineDirective(std::string_view l, size_t* afterWord) {
  size_t i = 0;
  while (i < l.size() && IsBlank(l[i])) ++i;
  if (i >= l.size() || l[i] != '#') return nullptr;
  size_t k = i + 1;
  while (k < l.size() && IsBlank(l[k])) ++k;
  size_t s = k;
  while (k < l.size() && CIdentChar(l[k])) ++k;
  *afterWord = k;
  // An unknown word gives null, so a line such as "# some remark" is treated as ordinary text and
  // not as a bad directive.
  return FindRow(l.substr(s, k - s));
}

}  // namespace

bool IsDirectiveLine(std::string_view line) {
  size_t afterWord = 0;
  return LineDirective(line, &afterWord) != nullptr;
}

// True means the line is to be assembled; directives and skipped lines give false. On return
// `line` may point into pp.buffer, which holds only until a later call rewrites it.
bool PreprocessLine(Assembler& as, std::string_view* line) {
  Preprocessor& pp = *as.pp;
  if (as.Byte(settings::kTrigraphs) && HasPair(*line, '?')) {
    ReplaceTrigraphs(*line, &pp.scratch);
    pp.buffer = pp.scratch;
    *line = pp.buffer;
  }
  std::string_view l = *line;
  size_t k = 0;
  if (const PpRow* row = LineDirective(l, &k)) {
    if (!Active(pp) && !row->whileSkipping) return false;
    // Messages of the directive quote its line; they are shown even
    // while only preprocessing.
    std::string text(l.substr(k));
    as.statement.text.assign(l);
    as.directiveLine = true;
    bool reporting = as.reporting;
    as.reporting = true;
    // A directive can throw, for instance on a fatal error or a user break, and both flags must be
    // put back on that path too.
    try {
      RunPreprocessorDirective(as, *row, text);
    } catch (...) {
      as.directiveLine = false;
      as.reporting = reporting;
      throw;
    }
    as.directiveLine = false;
    as.reporting = reporting;
    return false;
  }
  if (!Active(pp)) return false;
  // While userMacros is 0, only a line holding "__" is expanded, as the names spelled out in
  // InitPreprocessor all begin that way. A new predefined name without such a pair would be missed
  // here.
  if (pp.userMacros == 0 && !HasPair(l, '_')) return true;
  Expander e(as);
  // Expands into the second string because `l` may be a view of pp.buffer after trigraphs were
  // replaced; writing there would destroy the text being read. The swap then makes the result the
  // current buffer.
  e.Expand(l, &pp.scratch);
  pp.buffer.swap(pp.scratch);
  *line = pp.buffer;
  return true;
}

void CheckUnterminatedIf(Assembler& as) {
  Preprocessor& pp = *as.pp;
  if (pp.levels.empty()) return;
  const PpLevel& top = pp.levels.back();
  std::string file = top.fileIndex < as.files.size() ? as.files[top.fileIndex]->name : as.SourceName();
  // Names only the innermost open level; the levels are then cleared, so a second call reports
  // nothing.
  ReportError(as, "Unterminated #if for file %s line %d", {file, top.line});
  pp.levels.clear();
}

}  // namespace vx::assembler
