// Source files come from the host and are copied into texts of our own at
// once, so the host's copy is given back before assembly starts. Lines are
// read from the innermost include level; each is cut into its fields and
// dispatched to instructions or directives.
#include "source.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "ascii.h"
#include "directives.h"
#include "dwarf.h"
#include "encoder.h"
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

constexpr size_t kMaxIncludeLevels = 200;

// Character classes of the line scanners, one table lookup each.
enum : uint8_t {
  kBlankClass = 1,
  kIdentStartClass = 2,
  kIdentCharClass = 4,
  kFieldPlainClass = 8,  // no effect on where the operand field ends
  kListPlainClass = 16,  // no effect on where operands are split
};

constexpr std::array<uint8_t, 256> kCharClasses = [] {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    char c = static_cast<char>(i);
    uint8_t k = 0;
    bool blank = c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
    if (blank) k |= kBlankClass;
    if (c == '.' || c == '?' || c == '_' || c == '@' || IsAlpha(c)) k |= kIdentStartClass;
    if (c == '.' || c == '?' || c == '_' || c == '$' || IsAlnum(c)) k |= kIdentCharClass;
    if (!blank && c != ';' && c != '#' && c != '.' && c != '"' && c != '\'' && c != '(' &&
        c != '[' && c != '{' && c != '<')
      k |= kFieldPlainClass;
    if (c != '"' && c != '\'' && c != '(' && c != '[' && c != '{' && c != ')' && c != ']' &&
        c != '}' && c != ',')
      k |= kListPlainClass;
    t[static_cast<size_t>(i)] = k;
  }
  return t;
}();

inline uint8_t ClassOf(char c) { return kCharClasses[static_cast<uint8_t>(c)]; }
// A blank within a line: line ends are not blanks here.
inline bool IsLineBlank(char c) { return (ClassOf(c) & kBlankClass) != 0; }
inline bool IsIdentStart(char c) { return (ClassOf(c) & kIdentStartClass) != 0; }
inline bool IsIdentChar(char c) { return (ClassOf(c) & kIdentCharClass) != 0; }

size_t PushFile(Assembler& as, std::string name, const char* text, int32_t length,
                const FileSpec& spec) {
  auto f = std::make_unique<IncludeFile>();
  f->name = std::move(name);
  f->text.assign(text, static_cast<size_t>(std::max(length, 0)));
  f->spec = spec;
  const std::string& t = f->text;
  f->preprocessorText = t.find('#') != std::string::npos || t.find("??") != std::string::npos ||
                        t.find("__") != std::string::npos;
  as.files.push_back(std::move(f));
  as.includeStack.push_back(as.files.size() - 1);
  return as.files.size() - 1;
}

// One physical line of the innermost file, as a view into the file's text
// (which stays as it is while the assembly lasts); false at the end of the
// input.
bool ReadPhysicalLine(Assembler& as, std::string_view* line) {
  while (!as.includeStack.empty()) {
    IncludeFile& f = *as.files[as.includeStack.back()];
    if (f.position >= f.text.size() || as.endOfInput) {
      // What the file left open is reported where it ends.
      if (!as.endOfInput) EndOfFile(as, as.includeStack.size());
      as.includeStack.pop_back();
      if (as.endOfInput) as.includeStack.clear();
      continue;
    }
    f.lineOffset = static_cast<int32_t>(f.position);
    ++f.lineNumber;
    const std::string& t = f.text;
    size_t i = f.position;
    const size_t n = t.size();
    // The line ends at the first CR, LF or NUL.
    const char* from = t.data() + i;
    size_t end = n - i;
    if (const void* lf = std::memchr(from, '\n', end)) end = static_cast<size_t>(static_cast<const char*>(lf) - from);
    for (size_t k = 0; k < end; ++k) {
      unsigned char c = static_cast<unsigned char>(from[k]);
      if (c <= '\r' && (c == '\r' || c == '\0')) {
        end = k;
        break;
      }
    }
    i += end;
    // A line is taken whole, however long: a cut line would assemble into
    // something other than what was written.
    *line = std::string_view(t).substr(f.position, i - f.position);
    if (i < n) {
      if (t[i] == '\r' && i + 1 < n && t[i + 1] == '\n') ++i;
      ++i;
    }
    f.position = i;
    as.fileIndex = as.includeStack.back();
    as.lineNumber = f.lineNumber;
    as.lineOffset = f.lineOffset;
    ++as.lines;
    return true;
  }
  return false;
}

// A source line: continued lines joined. GNU-mode compound lines are split
// at ";" outside quotes. The line is a view into the file's text, or into
// `storage` when it had to be put together.
bool ReadRawSourceLine(Assembler& as, std::string* pendingRest, std::string* storage,
                       std::string_view* line) {
  if (!pendingRest->empty()) {
    *storage = std::move(*pendingRest);
    pendingRest->clear();
    *line = *storage;
  } else {
    if (!ReadPhysicalLine(as, line)) return false;
    if (!line->empty() && line->back() == '\\') {
      storage->assign(*line);
      while (!storage->empty() && storage->back() == '\\') {
        storage->pop_back();
        size_t depth = as.includeStack.size();
        std::string_view next;
        if (depth == 0 || !ReadPhysicalLine(as, &next)) break;
        *storage += next;
      }
      *line = *storage;
    }
  }
  if (as.GnuMode()) {
    std::string_view l = *line;
    char quote = 0;
    for (size_t i = 0; i < l.size(); ++i) {
      char c = l[i];
      if (quote) {
        if (c == '\\') ++i;
        else if (c == quote) quote = 0;
      } else if (c == '"' || c == '\'') {
        quote = c;
      } else if (c == ';') {
        // The rest may live in `storage`: it is copied out first.
        std::string rest(l.substr(i + 1));
        if (line->data() == storage->data()) {
          storage->resize(i);
          *line = *storage;
        } else {
          *line = l.substr(0, i);
        }
        *pendingRest = std::move(rest);
        break;
      }
    }
  }
  return true;
}

// A source line after the C-style preprocessor, which takes #-directives
// and the lines of skipped regions.
bool ReadSourceLine(Assembler& as, std::string* pendingRest, std::string* storage,
                    std::string_view* line) {
  while (ReadRawSourceLine(as, pendingRest, storage, line)) {
    if (!MayPreprocess(as) || PreprocessLine(as, line)) return true;
    if (as.endOfInput) return false;
  }
  return false;
}

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsWordAt(std::string_view line, size_t pos, std::string_view word) {
  if (pos + word.size() > line.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (FoldAscii(line[pos + i]) != word[i]) return false;
  return pos + word.size() == line.size() || !IsIdentChar(line[pos + word.size()]);
}

}  // namespace

void OpenMainFile(Assembler& as) {
  const char* text = nullptr;
  int32_t length = 0;
  if (z3::VXGetMainFileText(as.ctx, &text, &length) != kNoErr || text == nullptr)
    ReportFatalIO(as, "Cannot open input file %s", {as.SourceName()});
  PushFile(as, as.SourceName(), text, length, as.mainSpec);
  z3::VXReleaseFileText(as.ctx, text);
}

void PushInclude(Assembler& as, std::string_view name, bool prefix) {
  if (as.includeStack.size() + 1 >= kMaxIncludeLevels)
    ReportFatal(as, "include: Too many include files");
  std::string n(name);
  FileLoadInfo3 info{};
  info.fullSearch = 1;
  info.recordDependency = 1;
  info.dependencyKind = -1;
  if (z3::VXFindAndLoadFile(as.ctx, n.c_str(), &info) != kNoErr || info.text == nullptr) {
    if (prefix) {
      ReportError(as, "Cannot open prefix file %s\n", {n});
      ReportFatalIO(as, "Cannot continue");
    }
    ReportError(as, "Cannot open file %s", {n});
    ReportFatalIO(as, "include: Can't continue");
  }
  PushFile(as, n, info.text, info.textLength, info.file);
  z3::VXReleaseFileText(as.ctx, info.text);
}

std::string DecodeEscapes(std::string_view body) {
  std::string out;
  for (size_t i = 0; i < body.size(); ++i) {
    char c = body[i];
    if (c != '\\' || i + 1 == body.size()) {
      out += c;
      continue;
    }
    char e = body[++i];
    switch (e) {
      case 'n': out += '\n'; break;
      case 't': out += '\t'; break;
      case 'v': out += '\v'; break;
      case 'b': out += '\b'; break;
      case 'r': out += '\r'; break;
      case 'f': out += '\f'; break;
      case 'a': out += '\a'; break;
      case 'x':
      case 'X': {
        unsigned v = 0;
        int n = 0;
        while (n < 2 && i + 1 < body.size() && IsXDigit(body[i + 1])) {
          char d = body[++i];
          v = v * 16 + static_cast<unsigned>(IsDigit(d) ? d - '0' : (LowerLetter(d) - 'a' + 10));
          ++n;
        }
        out += static_cast<char>(v);
        break;
      }
      default:
        if (e >= '0' && e <= '7') {
          unsigned v = static_cast<unsigned>(e - '0');
          int n = 1;
          while (n < 3 && i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= '7') {
            v = v * 8 + static_cast<unsigned>(body[++i] - '0');
            ++n;
          }
          out += static_cast<char>(v & 0xFF);
        } else {
          out += e;
        }
    }
  }
  return out;
}

bool ParseStringOperand(Assembler& as, std::string_view text, std::string* bytes) {
  while (!text.empty() && IsLineBlank(text.front())) text.remove_prefix(1);
  if (text.empty() || (text[0] != '"' && text[0] != '\'')) {
    ReportError(as, "Missing opening quote character");
    return false;
  }
  char quote = text[0];
  size_t i = 1;
  while (i < text.size() && text[i] != quote) {
    if (text[i] == '\\') ++i;
    ++i;
  }
  if (i >= text.size()) {
    ReportError(as, "Missing closing quote character");
    return false;
  }
  for (size_t k = i + 1; k < text.size(); ++k)
    if (!IsLineBlank(text[k])) {
      ReportError(as, "Unexpected characters at end of string operand");
      return false;
    }
  *bytes = DecodeEscapes(text.substr(1, i - 1));
  return true;
}

size_t SplitOperandViews(std::string_view field, std::string_view* out, size_t max) {
  size_t count = 0, start = 0;
  int depth = 0;
  auto push = [&](size_t end) {
    std::string_view v = field.substr(start, end - start);
    while (!v.empty() && IsLineBlank(v.front())) v.remove_prefix(1);
    while (!v.empty() && IsLineBlank(v.back())) v.remove_suffix(1);
    if (count < max) out[count] = v;
    ++count;
  };
  for (size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (ClassOf(c) & kListPlainClass) continue;
    if (c == '"' || c == '\'') {
      // To the closing quote; a backslash keeps the next character in.
      for (++i; i < field.size() && field[i] != c; ++i)
        if (field[i] == '\\') ++i;
      continue;
    }
    if (c == '(' || c == '[' || c == '{') ++depth;
    else if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
    else if (c == ',' && depth == 0) {
      push(i);
      start = i + 1;
    }
  }
  push(field.size());
  if (count == 1 && out[0].empty()) return 0;
  return count;
}

std::vector<std::string> SplitOperands(std::string_view field) {
  std::vector<std::string> out;
  std::string cur;
  int depth = 0;
  char quote = 0;
  for (size_t i = 0; i < field.size(); ++i) {
    char c = field[i];
    if (quote) {
      cur += c;
      if (c == '\\' && i + 1 < field.size()) cur += field[++i];
      else if (c == quote) quote = 0;
      continue;
    }
    if (c == '"' || c == '\'') quote = c;
    else if (c == '(' || c == '[' || c == '{') ++depth;
    else if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
    else if (c == ',' && depth == 0) {
      out.push_back(cur);
      cur.clear();
      continue;
    }
    cur += c;
  }
  out.push_back(cur);
  for (std::string& s : out) {
    size_t b = 0, e = s.size();
    while (b < e && IsLineBlank(s[b])) ++b;
    while (e > b && IsLineBlank(s[e - 1])) --e;
    s = s.substr(b, e - b);
  }
  if (out.size() == 1 && out[0].empty()) out.clear();
  return out;
}

Statement SplitStatement(const Assembler& as, std::string_view line) {
  Statement st;
  SplitStatementInto(as, line, &st);
  return st;
}

void SplitStatementInto(const Assembler& as, std::string_view line, Statement* out) {
  // The fields are assigned into the statement of the line before, so that
  // their buffers are reused line after line.
  Statement& st = *out;
  st.label.clear();
  st.mnemonic.clear();
  st.operands.clear();
  st.comment.clear();
  st.labelColumn = st.mnemonicColumn = st.operandColumn = st.commentColumn = 0;
  st.flags = 0;
  st.empty = true;
  st.text.assign(line);
  size_t i = 0;
  while (i < line.size() && IsLineBlank(line[i])) ++i;
  if (i == line.size()) return;
  char first = line[i];
  if (first == '*' || first == '#' || line.substr(i).starts_with(".*") ||
      line.substr(i).starts_with("--") || (first == ';' && !as.GnuMode())) {
    st.comment.assign(line.substr(i));
    st.commentColumn = static_cast<int>(i);
    st.empty = false;
    return;
  }
  st.empty = false;
  bool period = (as.options & kOptPeriod) != 0;
  auto skipBlanks = [&] {
    while (i < line.size() && IsLineBlank(line[i])) ++i;
  };
  if (as.GnuMode() && i + 1 < line.size() && IsDigit(line[i]) &&
      line[i + 1] == ':') {
    st.label.assign(1, line[i]);
    st.labelColumn = static_cast<int>(i);
    i += 2;
    skipBlanks();
  } else if (IsIdentStart(line[i])) {
    size_t start = i++;
    while (i < line.size() && IsIdentChar(line[i])) ++i;
    std::string_view ident = line.substr(start, i - start);
    if (i < line.size() && line[i] == ':') {
      st.label.assign(ident);
      st.labelColumn = static_cast<int>(start);
      ++i;
      skipBlanks();
    } else {
      skipBlanks();
      bool isLabel = start == 0 && (as.options & kOptColon) == 0;
      if (!isLabel && i < line.size()) {
        bool eq = line[i] == '=' && (i + 1 >= line.size() || line[i + 1] != '=');
        size_t w = i;
        if (period && w < line.size() && line[w] == '.') ++w;
        bool word = IsWordAt(line, i, "equ") || IsWordAt(line, i, "set") ||
                    (period && (IsWordAt(line, w, "equ") || IsWordAt(line, w, "set")) && w != i);
        isLabel = eq || word;
      }
      if (isLabel) {
        st.label.assign(ident);
        st.labelColumn = static_cast<int>(start);
      } else {
        i = start;
      }
    }
  }
  // The mnemonic: "=" or an identifier, folded to lower case.
  if (i < line.size()) {
    if (line[i] == '=') {
      st.mnemonic.assign(1, '=');
      st.mnemonicColumn = static_cast<int>(i);
      ++i;
    } else if (IsIdentStart(line[i])) {
      size_t start = i++;
      while (i < line.size() && IsIdentChar(line[i])) ++i;
      st.mnemonic.assign(line.substr(start, i - start));
      for (char& c : st.mnemonic)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
      st.mnemonicColumn = static_cast<int>(start);
      // The one directive whose name holds a hyphen.
      if (i < line.size() && line[i] == '-' && (st.mnemonic == ".app" || st.mnemonic == "app") &&
          IsWordAt(line, i, "-file")) {
        st.mnemonic += "-file";
        i += 5;
      }
      if (st.mnemonic[0] == 'b' && i < line.size() && (line[i] == '+' || line[i] == '-')) {
        st.flags |= line[i] == '+' ? kPredictPlus : kPredictMinus;
        ++i;
      }
    }
  }
  skipBlanks();
  // The operand field.
  size_t start = i;
  bool space = (as.options & kOptSpace) != 0;
  bool gnu = as.GnuMode();
  char lastNonBlank = 0;
  while (i < line.size()) {
    if (ClassOf(line[i]) & kFieldPlainClass) {
      // A run of characters that need no attention.
      ++i;
      while (i < line.size() && (ClassOf(line[i]) & kFieldPlainClass)) ++i;
      lastNonBlank = line[i - 1];
      continue;
    }
    char c = line[i];
    if (IsLineBlank(c) && !space && lastNonBlank != ',') {
      // A blank ends the field unless more operands follow a comma.
      size_t k = i;
      while (k < line.size() && IsLineBlank(line[k])) ++k;
      if (k < line.size() && line[k] == ',') {
        i = k;
        continue;
      }
      break;
    }
    if ((c == ';' && !gnu) || c == '#' || (c == '.' && i + 1 < line.size() && line[i + 1] == '*'))
      break;
    if (c == '"' || c == '\'') {
      char q = c;
      ++i;
      while (i < line.size() && line[i] != q) {
        if (line[i] == '\\') ++i;
        ++i;
      }
      i = std::min(i + 1, line.size());
      lastNonBlank = q;
      continue;
    }
    if (c == '(' || c == '[' || c == '{' ||
        (c == '<' && (i == start || lastNonBlank == ','))) {
      char close = c == '(' ? ')' : c == '[' ? ']' : c == '{' ? '}' : '>';
      int depth = 0;
      while (i < line.size()) {
        if (line[i] == c) ++depth;
        else if (line[i] == close && --depth == 0) break;
        ++i;
      }
      i = std::min(i + 1, line.size());
      lastNonBlank = close;
      continue;
    }
    if (!IsLineBlank(c)) lastNonBlank = c;
    ++i;
  }
  std::string_view field = line.substr(start, i - start);
  while (!field.empty() && IsLineBlank(field.back())) field.remove_suffix(1);
  st.operands.assign(field);
  st.operandColumn = static_cast<int>(start);
  skipBlanks();
  if (i < line.size()) {
    std::string_view rest = line.substr(i);
    while (!rest.empty() && IsLineBlank(rest.back())) rest.remove_suffix(1);
    st.comment.assign(rest);
    st.commentColumn = static_cast<int>(i);
  }
}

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
  as.pending.push_back({offset, st.text.size(), as.statementOptions, DefinesSymbol(st), as.section, start,
                        as.location - start, as.lineNumber, as.statementCount, as.fileIndex,
                        as.scope, as.options, as.processorMask, as.bigEndian, instruction, std::string::npos});
}

void RunInstruction(Assembler& as, const Statement& st, InstructionRef ref) {
  if (!as.replaying) {
    if (as.section == nullptr || (as.section->kind != kText && as.section->kind != kUserSection)) {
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
  if (InstructionRef ref = FindInstruction(st.mnemonic)) {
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
    ReportError(as, "Undefined macro or opcode: %s", {st.mnemonic});
    return;
  }
  if (outcome != nullptr) outcome->kind = DirectiveListKind(*row);
  uint32_t start = as.location;
  Section* section = as.section;
  size_t relocs = section ? section->relocations.size() : 0;
  as.unresolved = false;
  bool ok = RunDirective(as, *row, st);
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
  if (m == "macro" || m == "endm" || m == "textequ" || m == "include") return true;
  return !FindInstruction(st.mnemonic) && FindDirective(as, st.mnemonic) == nullptr &&
         IsMacroName(as, st.mnemonic);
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
    std::string_view name = st.label;
    std::string first;
    if (name.empty()) {
      std::string_view ops = st.operands;
      first = std::string(ops.substr(0, ops.find_first_of(", \t")));
      name = first;
    }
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

bool BeginsComment(std::string_view text) {
  if (text.empty()) return true;
  char c = text[0];
  if (c == ';' || c == '#' || c == '*') return true;
  return text.size() > 1 && ((c == '.' && text[1] == '*') || (c == '-' && text[1] == '-'));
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
  if (!prefixName.empty()) PushInclude(as, prefixName, true);
  std::string rest, storage, expanded, substituted;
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
      if (as.endOfInput || !ReadSourceLine(as, &rest, &storage, &line)) break;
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
  // Declared names never defined here are external from now on.
  for (Symbol& s : as.symbols)
    if ((s.flags & kGlobalOrExternal) && !(s.flags & kDefined)) {
      s.flags &= ~kGlobalOrExternal;
      s.flags |= kExternal;
    }
  if (as.pending.empty()) return;
  std::vector<bool> done(as.pending.size(), false);
  Section* current = as.section;
  uint32_t location = as.location;
  int scope = as.scope;
  size_t last = as.pending.size();
  Statement st;
  auto cut = [&](const PendingStatement& p, Statement* out) {
    as.options = p.splitOptions;
    std::string_view text(as.pendingText);
    SplitStatementInto(as, text.substr(p.textOffset, p.textLength), out);
    as.options = p.options;
  };
  auto replay = [&](size_t i) {
    const PendingStatement& p = as.pending[i];
    as.section = p.section;
    as.location = p.offset;
    as.lineNumber = p.lineNumber;
    as.statementCount = p.statementCount;
    as.fileIndex = p.fileIndex;
    // An "@" name means the label of the statement's own scope, not of the
    // last one the source opened.
    as.scope = p.scope;
    as.options = p.options;
    as.processorMask = p.processorMask;
    as.bigEndian = p.bigEndian;
    as.tokenColumn = as.tokenLength = 0;
    cut(p, &st);
    // Messages quote the kept statement while it runs.
    as.replayed = &st;
    last = i;
    as.replaying = true;
    int32_t errorsBefore = as.errors + as.silentErrors;
    as.unresolved = false;
    RunStatement(as, st);
    as.replaying = false;
    as.replayed = nullptr;
    bool ok = !as.unresolved && as.errors + as.silentErrors == errorsBefore;
    if (p.definesSymbol) {
      if (ok && p.listingAt != std::string::npos) {
        std::string_view name = st.label;
        std::string first;
        if (name.empty()) {
          first = std::string(std::string_view(st.operands).substr(0, st.operands.find_first_of(", \t")));
          name = first;
        }
        if (Symbol* sym = FindSymbol(as, name)) FixupListingEquate(as, p.listingAt, static_cast<uint32_t>(sym->value));
      }
      return ok;
    }
    if (!as.reporting) return ok;
    // The statement keeps the size it reserved, so that nothing after it
    // moves; what failed stays zero.
    uint32_t made = as.location - p.offset;
    if (ok && made != p.size) {
      ReportError(as, "Object code size turned out to be %d bytes, but %d expected",
                  {static_cast<int64_t>(made), static_cast<int64_t>(p.size)});
      ok = false;
    }
    if (!ok && p.section != nullptr) {
      std::vector<uint8_t> zeros(p.size, 0);
      PatchBytes(*p.section, p.offset, zeros.data(), zeros.size());
    }
    if (p.section != nullptr && p.section->HasContents() && p.listingAt != std::string::npos &&
        p.section->bytes.size() >= p.offset + p.size)
      FixupListingBytes(as, p.listingAt, p.section->bytes.data() + p.offset, p.size);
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
  as.reporting = true;
  as.phase = 2;
  as.unknownBecomesExternal = as.GnuMode();
  // The equates still unknown say why, then every kept statement runs.
  for (size_t i = 0; i < as.pending.size(); ++i)
    if (!done[i] && as.pending[i].definesSymbol) replay(i);
  for (size_t i = 0; i < as.pending.size(); ++i) {
    if (i % 64 == 63) PollUserBreak(as);
    if (!done[i] && !as.pending[i].definesSymbol) replay(i);
  }
  as.unknownBecomesExternal = false;
  if (last < as.pending.size()) cut(as.pending[last], &as.statement);
  as.section = current;
  as.location = location;
  as.scope = scope;
}

}  // namespace vx::assembler
