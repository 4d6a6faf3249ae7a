// The lexer: how a line of source is cut into pieces, each with its
// column, for every later stage to read. A statement line becomes its
// label, mnemonic, operand field and comment, and the operand field its
// operands, cut once when the line is; an expression becomes its tokens
// (numbers, names, texts, operators), each with its kind and column; a
// quoted text becomes its bytes. The character classes of names and
// blanks are defined here once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ascii.h"
#include "assembler.h"
#include "dialect.h"

namespace vx::assembler {

namespace lexer_detail {

// Character classes of the line scanners, one table lookup each.
enum : uint8_t {
  kBlankClass = 1,
  kIdentStartClass = 2,
  kIdentCharClass = 4,
  kFieldPlainClass = 8,  // no effect on where the operand field ends
  kListPlainClass = 16,  // no effect on where operands are split
};

inline constexpr std::array<uint8_t, 256> kCharClasses = [] {
  std::array<uint8_t, 256> t{};
  for (int i = 0; i < 256; ++i) {
    char c = static_cast<char>(i);
    uint8_t k = 0;
    bool blank = c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
    if (blank) k |= kBlankClass;
    // A byte of a UTF-8 sequence is part of a name, as GNU as reads it:
    // C99 allows `café`, which GCC writes in UTF-8.
    const bool utf8 = i >= 0x80;
    if (c == '.' || c == '?' || c == '_' || c == '@' || IsAlpha(c) || utf8) k |= kIdentStartClass;
    if (c == '.' || c == '?' || c == '_' || c == '$' || IsAlnum(c) || utf8) k |= kIdentCharClass;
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

}  // namespace lexer_detail

// A blank within a line: line ends are not blanks here.
inline bool IsLineBlank(char c) { return (lexer_detail::ClassOf(c) & lexer_detail::kBlankClass) != 0; }
// Identifiers begin with ".", "?", "_", "@", a letter or a byte of UTF-8
// and go on with ".", "?", "_", "$", letters, digits and bytes of UTF-8.
inline bool IsIdentStart(char c) { return (lexer_detail::ClassOf(c) & lexer_detail::kIdentStartClass) != 0; }
inline bool IsIdentChar(char c) { return (lexer_detail::ClassOf(c) & lexer_detail::kIdentCharClass) != 0; }

// The first statement of a line as the dialect reads it: its text without
// the comments, into `statement`. True when a separator ends it, with the
// rest of the line in `rest`. `inBlockComment` carries a "/* */" comment
// from one line to the next; `lineComment`, when given, tells whether a
// comment to the end of the line cut it.
bool CutStatement(const Dialect& dialect, std::string_view line, bool* inBlockComment, std::string* statement,
                  std::string_view* rest, bool* lineComment = nullptr);

// Whether a comment that runs to the end of the line (GNU mode's "#")
// stands in the line, outside quotes and "/* */" comments.
bool HoldsLineComment(const Dialect& dialect, std::string_view line, bool inBlockComment);

// Where a statement's text goes on after the label it begins with
// ("name:" or "1:"), when a statement follows it; else 0.
size_t StatementAfterLabel(std::string_view statement);

// Cuts one line into the statement fields under the current options.
Statement SplitStatement(const Assembler& as, std::string_view line);
void SplitStatementInto(const Assembler& as, std::string_view line, Statement* out);
// GNU as's name of a section written without quotes ends at the first
// comma or blank, whatever brackets it holds (`.(x`, `a(b`, `.x[`): the
// operands of `.section` cut again so, the ones after the name by the
// rules of any operand. False when the lexer's cut stands.
bool CutAtSectionName(const Statement& st, Statement* out);

// The keyword and value of ".option keyword value" or ".option keyword =
// value", blanks trimmed.
struct OptionParts {
  std::string key;
  std::string value;
};
OptionParts OptionKeyAndValue(const Statement& st);

// The pieces of a list written "a|b|c", blanks trimmed; a text without
// "|" is one piece.
std::vector<std::string_view> Alternatives(std::string_view text);

// "width:value" packs a bit field: true, with the two parts, when the
// operand has a colon before any quote.
bool BitFieldParts(std::string_view operand, std::string_view* width, std::string_view* value);

// "name:section" of a visibility declaration: the name and the section's
// name (empty when none is given), blanks trimmed.
struct DeclaredName {
  std::string_view name;
  std::string_view section;
};
DeclaredName DeclaredNameOf(std::string_view operand);

// The file an include statement names: bare, or in double or single quotes.
std::string_view IncludeName(const Statement& st);

// The name and value of an equate ("name equ value", or without a label
// "equ name, value", where the name ends at a comma or blank).
struct EquateParts {
  std::string_view name;
  std::string_view value;
};
EquateParts EquateOperands(const Statement& st);

// The arguments of a macro call: its operands, where one that begins with
// "<" runs to its ">" and may hold commas (the brackets are not kept).
std::vector<std::string> MacroArguments(const Statement& st);

// True when the text after an operand field begins one of the comment
// forms (";", "#", "*", ".*", "--"); other text there is taken as a
// comment too, but is worth a warning.
bool BeginsComment(std::string_view text);

// ".option keyword value" takes its value from after the blank that ends the
// operand field: the keyword and value as the directive reads them.
std::string OptionOperands(const Statement& st);
bool IsOptionStatement(const Statement& st);

// The escapes of quoted texts (\n, \x41, \101, ...) decoded. Loose
// escapes are GNU as's: `\x` takes every hexadecimal digit after it
// and keeps the low byte, an octal escape takes up to three digits, 8 and
// 9 among them, and an escape of any other letter (`\a`, `\e`) is the
// letter itself.
std::string DecodeEscapes(std::string_view body, bool looseEscapes = false);

// Where the double-quoted text that begins at `at` ends (past its closing
// quote, a backslash escaping the character after it), or npos.
size_t QuotedEnd(std::string_view text, size_t at);

// GNU mode: a name in double quotes (`"a-b"`, `"a\"b"`) is the text
// inside, a backslash keeping the quote or backslash after it and staying
// before anything else, as GNU as reads a label's name; any other text is
// the name as written.
std::string_view SymbolNameOf(const Assembler& as, std::string_view text, std::string* storage);

// Where a character constant that begins at `at` (its single quote) ends,
// as GNU as reads it: after the quote, one character or a backslash and
// the character after it, and a closing quote if one follows.
size_t CharacterConstantEnd(std::string_view text, size_t at);

// The value of a character constant as GNU as reads it, from the token
// CharacterConstantEnd cuts; -1 for an escape GNU as reads otherwise in a
// character constant than in a string: `'\101` is the digit 1 followed by
// the number 01, `'\x41` the letter x followed by 41, `'\v` the letter v.
// Such a value is not what its writer meant, so GNU mode refuses it.
int GnuCharacterValue(std::string_view token);
// A quoted string operand; false after reporting what is wrong.
bool ParseStringOperand(Assembler& as, std::string_view text, std::string* bytes);

// The operands of a statement, as the lexer cut them: texts by index.
class StatementOperands {
 public:
  explicit StatementOperands(const Statement& st) : st_(st) {}
  size_t size() const { return st_.OperandCount(); }
  bool empty() const { return st_.OperandCount() == 0; }
  std::string_view operator[](size_t i) const { return st_.Operand(i); }

  struct Iterator {
    const Statement* st;
    size_t i;
    std::string_view operator*() const { return st->Operand(i); }
    Iterator& operator++() {
      ++i;
      return *this;
    }
    bool operator!=(const Iterator& o) const { return i != o.i; }
  };
  Iterator begin() const { return {&st_, 0}; }
  Iterator end() const { return {&st_, st_.OperandCount()}; }

 private:
  const Statement& st_;
};


// Expression tokens. What a character begins depends on whether an
// operand or an operator is wanted ("*" is the location counter or a
// product, "%" a binary number, a name or the remainder), so the parser
// asks for the one it wants.
enum class TokenKind : uint8_t {
  kEnd,             // nothing but blanks is left
  kNumber,          // "$1F", "0x1F", "%101", "0b101", "31", "1Fh", ...: checked when read
  kName,            // an identifier; "@" names are local labels
  kLocalReference,  // GNU mode: "1b", "2f", a numeric local label's
  kText,            // a quoted text, its quotes included
  kUnclosedText,    // a quote with no partner: the rest of the text
  kCharacter,       // GNU mode: a single quote, one character or escape, perhaps a closing quote
  kLocation,        // "*", "$" or "." standing alone
  kPercentName,     // "%" and a name: the %hi() and %lo() forms
  kBareAt,          // "@" alone or with an operator's name, no left operand
  kOperator,        // an operator sign or a parenthesis
  kOther,           // a character no token begins with
};

struct Token {
  TokenKind kind = TokenKind::kEnd;
  std::string_view text;  // into the expression's text
  size_t column = 0;      // where the token begins in it
  // The binary operator a token of kind kOperator from PeekOperator is.
  BinaryOperator op = BinaryOperator::kCount;
  size_t End() const { return column + text.size(); }
};

// Relocation operator codes carried by a term.
enum RelocOp : int {
  kOpNone = 1, kOpL = 2, kOpH = 3, kOpHa = 4, kOpGot = 5, kOpGotL = 6, kOpGotH = 7,
  kOpGotHa = 8, kOpGp = 9,
  kOpCombined = 13,  // 13 to 16: a family reached only by combination
  kOpSdax = 17, kOpSdarx = 21,
  // GNU mode's: a branch to a function of the same shared object
  // (`@local`), and an address of data a loader may fix up (`@fixup`,
  // an address as any other to a static link).
  kOpLocal = 25, kOpFixup = 26,
};

// The code of a name that may follow the @ operator (l, h, ha, got, gp,
// sdax, sdarx, in any case), or 0.
int RelocationOperatorCode(std::string_view name);

class ExpressionLexer {
 public:
  ExpressionLexer(std::string_view text, const Dialect& dialect) : text_(text), dialect_(&dialect) {}

  // The token at the cursor, blanks skipped, where an operand stands.
  Token PeekOperand();
  // The binary operator of the dialect at the cursor ("<<", "//", "@",
  // ...), read into its value, else a token of kind kEnd or kOther.
  Token PeekOperator();
  // The run of name characters at the cursor, blanks skipped: the name
  // after "@" (which may begin with a digit).
  Token PeekWord();
  // Moves the cursor past a token.
  void Take(const Token& t) { pos_ = t.End(); }

  // Whether only blanks are left; the rest of the text after them.
  bool AtEnd();
  std::string_view Rest();
  // Two operands side by side, a blank between them: the rest begins an
  // operand right after a blank.
  bool OperandAfterBlank();
  // Whether the cursor stands before `c` once blanks are skipped.
  bool Before(char c);
  size_t Position() const { return pos_; }

 private:
  void SkipBlanks();
  Token Make(TokenKind kind, size_t end) const { return {kind, text_.substr(pos_, end - pos_), pos_}; }
  size_t NameEnd(size_t from) const;

  std::string_view text_;
  const Dialect* dialect_;
  size_t pos_ = 0;
};

}  // namespace vx::assembler
