// The lexer: how a line of source is cut into pieces, each with its
// column, for every later stage to read. A statement line becomes its
// label, mnemonic, operand field and comment, and the operand field its
// operands, cut once when the line is; a quoted text becomes its bytes.
// The character classes of names and blanks are defined here once.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "ascii.h"
#include "assembler.h"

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

}  // namespace lexer_detail

// A blank within a line: line ends are not blanks here.
inline bool IsLineBlank(char c) { return (lexer_detail::ClassOf(c) & lexer_detail::kBlankClass) != 0; }
// Identifiers begin with ".", "?", "_", "@" or a letter and go on with
// ".", "?", "_", "$", letters and digits.
inline bool IsIdentStart(char c) { return (lexer_detail::ClassOf(c) & lexer_detail::kIdentStartClass) != 0; }
inline bool IsIdentChar(char c) { return (lexer_detail::ClassOf(c) & lexer_detail::kIdentCharClass) != 0; }

// Cuts one line into the statement fields under the current options.
Statement SplitStatement(const Assembler& as, std::string_view line);
void SplitStatementInto(const Assembler& as, std::string_view line, Statement* out);

// True when the text after an operand field begins one of the comment
// forms (";", "#", "*", ".*", "--"); other text there is taken as a
// comment too, but is worth a warning.
bool BeginsComment(std::string_view text);

// The escapes of quoted texts (\n, \x41, \101, ...) decoded.
std::string DecodeEscapes(std::string_view body);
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


}  // namespace vx::assembler
