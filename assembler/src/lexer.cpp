// Statement fields, operand lists and quoted texts, cut from a line by the
// column rules of the source language; see lexer.h.
#include "lexer.h"

#include <algorithm>
#include <utility>

#include "messages.h"

namespace vx::assembler {

using lexer_detail::ClassOf;
using lexer_detail::kListPlainClass;
using lexer_detail::kFieldPlainClass;

namespace {

char FoldAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; }

bool IsWordAt(std::string_view line, size_t pos, std::string_view word) {
  if (pos + word.size() > line.size()) return false;
  for (size_t i = 0; i < word.size(); ++i)
    if (FoldAscii(line[pos + i]) != word[i]) return false;
  return pos + word.size() == line.size() || !IsIdentChar(line[pos + word.size()]);
}

}  // namespace

namespace {

unsigned HexDigitValue(char d) { return static_cast<unsigned>(IsDigit(d) ? d - '0' : LowerLetter(d) - 'a' + 10); }

}  // namespace

std::string DecodeEscapes(std::string_view body, bool looseEscapes) {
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
      case 'a': out += looseEscapes ? 'a' : '\a'; break;
      case 'x':
      case 'X': {
        // Native mode takes two digits at most; GNU as all there are, the
        // low byte kept.
        unsigned v = 0;
        int n = 0;
        while ((looseEscapes || n < 2) && i + 1 < body.size() && IsXDigit(body[i + 1])) {
          v = v * 16 + HexDigitValue(body[++i]);
          ++n;
        }
        out += static_cast<char>(v & 0xFF);
        break;
      }
      default: {
        // GNU as counts 8 and 9 among the digits of an octal escape.
        const char top = looseEscapes ? '9' : '7';
        if (e >= '0' && e <= top) {
          unsigned v = static_cast<unsigned>(e - '0');
          int n = 1;
          while (n < 3 && i + 1 < body.size() && body[i + 1] >= '0' && body[i + 1] <= top) {
            v = v * 8 + static_cast<unsigned>(body[++i] - '0');
            ++n;
          }
          out += static_cast<char>(v & 0xFF);
        } else {
          out += e;
        }
      }
    }
  }
  return out;
}

size_t QuotedEnd(std::string_view text, size_t at) {
  for (size_t i = at + 1; i < text.size(); ++i) {
    if (text[i] == '\\') ++i;
    else if (text[i] == '"') return i + 1;
  }
  return std::string_view::npos;
}

std::string_view SymbolNameOf(const Assembler& as, std::string_view text, std::string* storage) {
  if (!as.dialect->quotedNames || text.size() < 2 || text[0] != '"' || QuotedEnd(text, 0) != text.size()) return text;
  // A backslash keeps a quote or a backslash in the name; before anything
  // else it stays, as GNU as keeps `\x41` in a label's name as written.
  storage->clear();
  for (size_t i = 1; i + 1 < text.size(); ++i) {
    if (text[i] == '\\' && i + 2 < text.size() && (text[i + 1] == '"' || text[i + 1] == '\\')) ++i;
    *storage += text[i];
  }
  return *storage;
}

size_t CharacterConstantEnd(std::string_view text, size_t at) {
  size_t end = std::min(at + (at + 1 < text.size() && text[at + 1] == '\\' ? 3 : 2), text.size());
  if (end < text.size() && text[end] == '\'') ++end;
  return end;
}

int GnuCharacterValue(std::string_view token) {
  if (token.size() < 2) return 0;
  if (token[1] != '\\') return static_cast<uint8_t>(token[1]);
  if (token.size() < 3) return '\\';
  // GNU as decodes these escapes as C does, and takes any other character
  // after the backslash as itself; but not `v`, the digits and `x`, whose
  // readings in a string (`"\v"` is a vertical tab, `"\101"` an A) it does
  // not give them here.
  switch (const char e = token[2]) {
    case 'b': return '\b';
    case 'f': return '\f';
    case 'n': return '\n';
    case 'r': return '\r';
    case 't': return '\t';
    case 'v':
    case 'x':
    case 'X': return -1;
    default: return IsDigit(e) ? -1 : static_cast<uint8_t>(e);
  }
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
  *bytes = DecodeEscapes(text.substr(1, i - 1), as.dialect->looseEscapes);
  return true;
}

namespace {

// Calls `take` with each operand of a field, cut at the commas outside
// quotes and brackets and trimmed of blanks; a field of blanks alone has
// none. With `angleGroups` (the arguments of a macro call), an operand
// that begins with "<" runs to its ">" and may hold commas: `take` gets
// what is inside, and what follows up to the next comma is dropped.
//
// With `quoteIsCharacter` a single quote begins a character constant, which
// holds a comma or a blank (`' ,'a`) as any other character.
template <typename Take>
void ForEachOperand(std::string_view field, bool angleGroups, bool quoteIsCharacter, Take take) {
  if (std::all_of(field.begin(), field.end(), IsLineBlank)) return;
  const size_t n = field.size();
  size_t start = 0;
  while (true) {
    size_t i = start;
    while (i < n && IsLineBlank(field[i])) ++i;
    if (angleGroups && i < n && field[i] == '<') {
      size_t close = std::min(field.find('>', i + 1), n);
      take(field.substr(i + 1, close - i - 1));
      i = std::min(close + 1, n);
      while (i < n && field[i] != ',') ++i;
      if (i >= n) return;
      start = i + 1;
      continue;
    }
    int depth = 0;
    size_t quoted = start;  // where the last character constant ends
    for (; i < n; ++i) {
      char c = field[i];
      if (ClassOf(c) & kListPlainClass) continue;
      if (c == '\'' && quoteIsCharacter) {
        quoted = CharacterConstantEnd(field, i);
        i = quoted - 1;
        continue;
      }
      if (c == '"' || c == '\'') {
        // To the closing quote; a backslash keeps the next character in.
        for (++i; i < n && field[i] != c; ++i)
          if (field[i] == '\\') ++i;
        if (i >= n) break;
        continue;
      }
      if (c == '(' || c == '[' || c == '{') ++depth;
      else if ((c == ')' || c == ']' || c == '}') && depth > 0) --depth;
      else if (c == ',' && depth == 0) break;
    }
    std::string_view v = field.substr(start, std::min(i, n) - start);
    while (!v.empty() && IsLineBlank(v.back()) && v.size() > quoted - start) v.remove_suffix(1);
    while (!v.empty() && IsLineBlank(v.front())) v.remove_prefix(1);
    take(v);
    if (i >= n) return;
    start = i + 1;
  }
}

}  // namespace

bool CutAtSectionName(const Statement& st, Statement* out) {
  const std::string_view field = st.operands;
  size_t at = 0;
  while (at < field.size() && IsLineBlank(field[at])) ++at;
  if (at == field.size() || field[at] == '"' || st.OperandCount() == 0) return false;
  size_t end = at;
  while (end < field.size() && field[end] != ',' && !IsLineBlank(field[end])) ++end;
  if (st.operandSpans[0].offset + st.operandSpans[0].length == end) return false;
  *out = st;
  out->operandSpans.assign(1, {static_cast<uint32_t>(at), static_cast<uint32_t>(end - at)});
  size_t rest = end;
  while (rest < field.size() && IsLineBlank(field[rest])) ++rest;
  if (rest == field.size()) return true;
  // Past the name, a comma and the flags, or what is left to be refused.
  if (field[rest] == ',') ++rest;
  const std::string_view tail = field.substr(rest);
  ForEachOperand(tail, false, true, [&](std::string_view v) {
    out->operandSpans.push_back({static_cast<uint32_t>(v.data() - field.data()), static_cast<uint32_t>(v.size())});
  });
  return true;
}

bool CutStatement(const Dialect& dialect, std::string_view line, bool* inBlockComment, std::string* statement,
                  std::string_view* rest, bool* lineComment) {
  statement->clear();
  if (lineComment != nullptr) *lineComment = false;
  const size_t n = line.size();
  size_t i = 0;
  while (i < n) {
    if (*inBlockComment) {
      size_t close = line.find("*/", i);
      if (close == std::string_view::npos) return false;
      // The comment stands for a blank, as between two words.
      *statement += ' ';
      *inBlockComment = false;
      i = close + 2;
      continue;
    }
    const char c = line[i];
    if (c == '"') {
      // To the closing quote; a backslash keeps the next character in.
      size_t end = i + 1;
      while (end < n && line[end] != '"') end += line[end] == '\\' ? 2 : 1;
      end = std::min(end + 1, n);
      statement->append(line.substr(i, end - i));
      i = end;
      continue;
    }
    if (c == '\'') {
      // A character constant: the quote and the one character (or escape)
      // after it, whatever it is, and in GNU as's reading its closing quote.
      size_t end = dialect.quoteIsCharacter ? CharacterConstantEnd(line, i)
                                            : std::min(i + (i + 1 < n && line[i + 1] == '\\' ? 3 : 2), n);
      statement->append(line.substr(i, end - i));
      i = end;
      continue;
    }
    if (dialect.hashToLineEnd && c == '#') {
      if (lineComment != nullptr) *lineComment = true;
      return false;
    }
    if (dialect.blockComments && c == '/' && i + 1 < n && line[i + 1] == '*') {
      *inBlockComment = true;
      i += 2;
      continue;
    }
    if (dialect.separator != 0 && c == dialect.separator) {
      *rest = line.substr(i + 1);
      return true;
    }
    *statement += c;
    ++i;
  }
  return false;
}

bool HoldsLineComment(const Dialect& dialect, std::string_view line, bool inBlockComment) {
  if (!dialect.hashToLineEnd) return false;
  std::string statement;
  bool comment = false;
  while (CutStatement(dialect, line, &inBlockComment, &statement, &line, &comment)) {
  }
  return comment;
}

size_t StatementAfterLabel(std::string_view statement) {
  size_t i = 0;
  while (i < statement.size() && IsLineBlank(statement[i])) ++i;
  size_t start = i;
  if (i < statement.size() && IsDigit(statement[i])) {
    while (i < statement.size() && IsDigit(statement[i])) ++i;
  } else if (i < statement.size() && statement[i] == '"') {
    i = std::min(QuotedEnd(statement, i), statement.size());
  } else if (i < statement.size() && IsIdentStart(statement[i])) {
    while (i < statement.size() && IsIdentChar(statement[i])) ++i;
  }
  if (i == start || i >= statement.size() || statement[i] != ':') return 0;
  ++i;
  for (size_t k = i; k < statement.size(); ++k)
    if (!IsLineBlank(statement[k])) return i;
  return 0;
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
  st.operandSpans.clear();
  st.labelColumn = st.mnemonicColumn = st.operandColumn = st.commentColumn = 0;
  st.flags = 0;
  st.empty = true;
  st.text.assign(line);
  size_t i = 0;
  while (i < line.size() && IsLineBlank(line[i])) ++i;
  if (i == line.size()) return;
  const Dialect& dialect = *as.dialect;
  char first = line[i];
  if (first == '#' ||
      (dialect.columnComments && (first == '*' || first == ';' || line.substr(i).starts_with(".*") ||
                                  line.substr(i).starts_with("--")))) {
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
  size_t digits = i;
  while (dialect.numericLocalLabels && digits < line.size() && IsDigit(line[digits])) ++digits;
  // GNU mode: a name in quotes may hold any character (`"a-b":`).
  const size_t quoted = dialect.quotedNames && line[i] == '"' ? QuotedEnd(line, i) : std::string_view::npos;
  if (digits > i && digits < line.size() && line[digits] == ':') {
    st.label.assign(line.substr(i, digits - i));
    st.labelColumn = static_cast<int>(i);
    i = digits + 1;
    skipBlanks();
  } else if (quoted < line.size() && line[quoted] == ':') {
    std::string name;
    st.label.assign(SymbolNameOf(as, line.substr(i, quoted - i), &name));
    st.labelColumn = static_cast<int>(i);
    i = quoted + 1;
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
      bool isLabel = start == 0 && !dialect.labelsNeedColon && (as.options & kOptColon) == 0;
      if (!isLabel && i < line.size()) {
        bool eq = line[i] == '=' && (i + 1 >= line.size() || line[i + 1] != '=');
        size_t w = i;
        if (period && w < line.size() && line[w] == '.') ++w;
        // GNU mode reads a directive only where the mnemonic stands, as GNU
        // as does: "bl set" and ".type set,@function" name a function
        // called set. Its equates are "NAME = VALUE" and ".set NAME,VALUE".
        bool word = dialect.equateWordAfterName &&
                    (IsWordAt(line, i, "equ") || IsWordAt(line, i, "set") ||
                     (period && (IsWordAt(line, w, "equ") || IsWordAt(line, w, "set")) && w != i));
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
  size_t keep = start;  // a blank a character constant holds is kept
  bool space = (as.options & kOptSpace) != 0;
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
    if (c == '#' || (dialect.columnComments && (c == ';' || (c == '.' && i + 1 < line.size() && line[i + 1] == '*'))))
      break;
    if (c == '\'' && dialect.quoteIsCharacter) {
      i = CharacterConstantEnd(line, i);
      lastNonBlank = line[i - 1];
      keep = i;
      continue;
    }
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
  while (!field.empty() && IsLineBlank(field.back()) && field.size() > keep - start) field.remove_suffix(1);
  st.operands.assign(field);
  st.operandColumn = static_cast<int>(start);
  const char* base = st.operands.data();
  ForEachOperand(st.operands, false, dialect.quoteIsCharacter, [&](std::string_view v) {
    st.operandSpans.push_back({static_cast<uint32_t>(v.data() - base), static_cast<uint32_t>(v.size())});
  });
  skipBlanks();
  if (i < line.size()) {
    std::string_view rest = line.substr(i);
    while (!rest.empty() && IsLineBlank(rest.back())) rest.remove_suffix(1);
    st.comment.assign(rest);
    st.commentColumn = static_cast<int>(i);
  }
}

OptionParts OptionKeyAndValue(const Statement& st) {
  std::string text = OptionOperands(st);
  size_t split = text.find_first_of(" \t=");
  OptionParts parts{std::string(Trim(std::string_view(text).substr(0, split))),
                    split == std::string::npos ? "" : std::string(Trim(std::string_view(text).substr(split)))};
  if (!parts.value.empty() && parts.value[0] == '=') parts.value = std::string(Trim(std::string_view(parts.value).substr(1)));
  return parts;
}

std::vector<std::string_view> Alternatives(std::string_view text) {
  std::vector<std::string_view> out;
  size_t pos = 0;
  while (pos <= text.size()) {
    size_t bar = text.find('|', pos);
    out.push_back(Trim(text.substr(pos, bar == std::string_view::npos ? std::string_view::npos : bar - pos)));
    if (bar == std::string_view::npos) break;
    pos = bar + 1;
  }
  return out;
}

bool BitFieldParts(std::string_view operand, std::string_view* width, std::string_view* value) {
  size_t colon = operand.find(':');
  if (colon == std::string_view::npos || operand.find_first_of("'\"") < colon) return false;
  *width = operand.substr(0, colon);
  *value = operand.substr(colon + 1);
  return true;
}

DeclaredName DeclaredNameOf(std::string_view operand) {
  size_t colon = operand.find(':');
  if (colon == std::string_view::npos) return {operand, {}};
  return {Trim(operand.substr(0, colon)), Trim(operand.substr(colon + 1))};
}

std::string_view IncludeName(const Statement& st) {
  std::string_view n = Trim(st.operands);
  if (n.size() >= 2 && (n[0] == '"' || n[0] == '\'') && n.back() == n[0]) n = n.substr(1, n.size() - 2);
  return n;
}

EquateParts EquateOperands(const Statement& st) {
  std::string_view operands = st.operands;
  if (!st.label.empty()) return {st.label, operands};
  // A name in quotes may hold a blank or a comma.
  const size_t quoted = !operands.empty() && operands[0] == '"' ? QuotedEnd(operands, 0) : 0;
  size_t end = operands.find_first_of(", \t", quoted == std::string_view::npos ? 0 : quoted);
  EquateParts parts{Trim(operands.substr(0, end)),
                    end == std::string_view::npos ? std::string_view{} : Trim(operands.substr(end + 1))};
  if (!parts.value.empty() && parts.value[0] == ',') parts.value = Trim(parts.value.substr(1));
  return parts;
}

std::vector<std::string> MacroArguments(const Statement& st) {
  std::vector<std::string> out;
  ForEachOperand(st.operands, true, false, [&](std::string_view v) { out.emplace_back(v); });
  return out;
}

bool BeginsComment(std::string_view text) {
  if (text.empty()) return true;
  char c = text[0];
  if (c == ';' || c == '#' || c == '*') return true;
  return text.size() > 1 && ((c == '.' && text[1] == '*') || (c == '-' && text[1] == '-'));
}

std::string OptionOperands(const Statement& st) {
  std::string text(Trim(st.operands));
  // "keyword value": the blank ends the operand field, so the value is the
  // first word of what follows.
  if (text.find('=') == std::string::npos && text.find_first_of(" \t") == std::string::npos &&
      !BeginsComment(st.comment)) {
    std::string_view rest = st.comment;
    if (rest[0] == '=') rest = Trim(rest.substr(1));  // "keyword = value"
    text += ' ';
    text += rest.substr(0, rest.find_first_of(" \t;#"));
  }
  return text;
}

bool IsOptionStatement(const Statement& st) {
  std::string_view m = st.mnemonic;
  if (!m.empty() && m[0] == '.') m.remove_prefix(1);
  return m == "option";
}

void ExpressionLexer::SkipBlanks() {
  while (pos_ < text_.size() && IsBlank(text_[pos_])) ++pos_;
}

size_t ExpressionLexer::NameEnd(size_t from) const {
  while (from < text_.size() && IsIdentChar(text_[from])) ++from;
  return from;
}

bool ExpressionLexer::AtEnd() {
  SkipBlanks();
  return pos_ >= text_.size();
}

std::string_view ExpressionLexer::Rest() {
  SkipBlanks();
  return text_.substr(pos_);
}

bool ExpressionLexer::Before(char c) {
  SkipBlanks();
  return pos_ < text_.size() && text_[pos_] == c;
}

bool ExpressionLexer::OperandAfterBlank() {
  SkipBlanks();
  if (pos_ == 0 || pos_ >= text_.size() || !IsBlank(text_[pos_ - 1])) return false;
  char c = text_[pos_];
  return IsIdentStart(c) || IsDigit(c) || c == '$' || c == '\'' || c == '"' || c == '(';
}

Token ExpressionLexer::PeekWord() {
  SkipBlanks();
  return Make(TokenKind::kName, NameEnd(pos_));
}

Token ExpressionLexer::PeekOperand() {
  SkipBlanks();
  const size_t n = text_.size();
  if (pos_ >= n) return Make(TokenKind::kEnd, pos_);
  const char c = text_[pos_];
  const char next = pos_ + 1 < n ? text_[pos_ + 1] : '\0';
  if (c == '-' || c == '+' || c == '~' || c == '!' || c == '(') return Make(TokenKind::kOperator, pos_ + 1);
  if (c == '\'' || c == '"') {
    // GNU mode: a single quote always begins a character constant.
    if (dialect_->quoteIsCharacter && c == '\'' && pos_ + 1 < n) return Make(TokenKind::kCharacter, CharacterConstantEnd(text_, pos_));
    size_t i = pos_ + 1;
    while (i < n && text_[i] != c) {
      if (text_[i] == '\\' && i + 1 < n) ++i;
      ++i;
    }
    if (i >= n) return Make(TokenKind::kUnclosedText, n);
    return Make(TokenKind::kText, i + 1);
  }
  if (c == '@') {
    // "@ha" is the @ operator without its left operand, not the name of a
    // local label.
    size_t end = NameEnd(pos_ + 1);
    if (end == pos_ + 1 || RelocationOperatorCode(text_.substr(pos_ + 1, end - pos_ - 1)) != 0)
      return Make(TokenKind::kBareAt, end);
    return Make(TokenKind::kName, end);
  }
  // The location counter: "*", "$" or "." standing alone.
  if (c == '*' || ((c == '$' || c == '.') && !IsIdentChar(next))) return Make(TokenKind::kLocation, pos_ + 1);
  if (c == '%' && IsAlpha(next)) return Make(TokenKind::kPercentName, NameEnd(pos_ + 1));
  if (dialect_->numericLocalLabels && IsDigit(c)) {
    size_t end = pos_ + 1;
    while (end < n && IsDigit(text_[end])) ++end;
    const char after = end < n ? text_[end] : '\0';
    if ((after == 'b' || after == 'B' || after == 'f' || after == 'F') && (end + 1 >= n || !IsIdentChar(text_[end + 1])))
      return Make(TokenKind::kLocalReference, end + 1);
  }
  if (IsDigit(c) || c == '$' || c == '%') {
    size_t end = pos_ + 1;
    while (end < n && IsAlnum(text_[end])) ++end;
    return Make(TokenKind::kNumber, end);
  }
  if (IsIdentStart(c)) return Make(TokenKind::kName, NameEnd(pos_ + 1));
  return Make(TokenKind::kOther, pos_ + 1);
}

Token ExpressionLexer::PeekOperator() {
  SkipBlanks();
  if (pos_ >= text_.size()) return Make(TokenKind::kEnd, pos_);
  const char c = text_[pos_];
  const char d = pos_ + 1 < text_.size() ? text_[pos_ + 1] : '\0';
  using B = BinaryOperator;
  // The operator and its length: the two-character spellings first.
  auto [op, length] = [c, d]() -> std::pair<B, size_t> {
    switch (c) {
      case '/': return d == '/' ? std::pair{B::kRemainder, 2} : std::pair{B::kDivide, 1};
      case '<':
        if (d == '<') return {B::kShiftLeft, 2};
        if (d == '=') return {B::kLessEqual, 2};
        if (d == '>') return {B::kNotEqual, 2};
        return {B::kLess, 1};
      case '>':
        if (d == '>') return {B::kShiftRight, 2};
        if (d == '=') return {B::kGreaterEqual, 2};
        return {B::kGreater, 1};
      case '=': return d == '=' ? std::pair{B::kEqual, 2} : std::pair{B::kCount, 0};
      case '!': return d == '=' ? std::pair{B::kNotEqual, 2} : std::pair{B::kOrNot, 1};
      case '&': return d == '&' ? std::pair{B::kLogicalAnd, 2} : std::pair{B::kAnd, 1};
      case '|': return d == '|' ? std::pair{B::kLogicalOr, 2} : std::pair{B::kOr, 1};
      case '@': return {B::kRelocation, 1};
      case '*': return {B::kMultiply, 1};
      case '%': return {B::kRemainder, 1};
      case '+': return {B::kAdd, 1};
      case '-': return {B::kSubtract, 1};
      case '^': return {B::kXor, 1};
      default: return {B::kCount, 0};
    }
  }();
  // An operator the dialect does not rank is none of its own ("!" alone
  // outside GNU mode).
  if (length == 0 || dialect_->Precedence(op) == 0) return Make(TokenKind::kOther, pos_ + 1);
  Token t = Make(TokenKind::kOperator, pos_ + length);
  t.op = op;
  return t;
}

int RelocationOperatorCode(std::string_view name) {
  static constexpr struct {
    std::string_view name;
    int code;
  } kOperators[] = {{"l", kOpL},     {"h", kOpH},       {"ha", kOpHa},      {"got", kOpGot},
                    {"gp", kOpGp},   {"sdax", kOpSdax}, {"sdarx", kOpSdarx},
                    // GNU as's name of the 21-bit small-data reference.
                    {"sda21", kOpSdarx}};
  for (const auto& o : kOperators)
    if (EqualsIgnoringCase(name, o.name)) return o.code;
  return 0;
}

}  // namespace vx::assembler
