// Expression evaluation by precedence climbing over the lexer's tokens. The
// arithmetic is 32-bit with wrap-around; shifts of 32 or more and division
// by zero have defined outcomes, so no source text reaches undefined
// behaviour. Beside the 32-bit value each value keeps what the text
// computes in 64 bits, as GNU as does, so that a value that passes 32 bits
// (`1<<32`, `0x10000*0x10000`, an equate of `0x100000001`) is known
// wherever it is used and never stored cut. Once a step has passed 32
// bits, the 64-bit value is the one that counts: `(1<<32)-1` is
// 0xFFFFFFFF.
#include "expr.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "ascii.h"
#include "directives.h"
#include "lexer.h"
#include "messages.h"
#include "symbols.h"
#include "vx/target/ppc_relocations.h"

namespace vx::assembler {

namespace {

constexpr int kMaxNodes = 100;
constexpr size_t kMaxTokenText = 512;
// A name is looked up, not kept in the expression's text: it counts as a
// node, whatever its length, so that a symbol of any length that can be
// defined can be referred to.
constexpr size_t kNameText = 0;

struct Term {
  Symbol* symbol;
  int sign;
  // Of its section, where the value stands (`Symbol::place`); 0 where
  // it is left out (`{symbol, 1}`).
  uint32_t place;
};

// The terms of a value: most values have none or one, kept in place; more
// move to the heap.
class TermList {
 public:
  size_t size() const { return n_; }
  bool empty() const { return n_ == 0; }
  Term* begin() { return data(); }
  Term* end() { return data() + n_; }
  const Term* begin() const { return data(); }
  const Term* end() const { return data() + n_; }
  Term& operator[](size_t i) { return data()[i]; }
  void clear() {
    n_ = 0;
    heap_.clear();
    onHeap_ = false;
  }
  void push_back(Term t) {
    if (!onHeap_ && n_ < kInPlace) {
      local_[n_++] = t;
      return;
    }
    if (!onHeap_) {
      heap_.assign(local_, local_ + n_);
      onHeap_ = true;
    }
    heap_.push_back(t);
    ++n_;
  }
  Term* erase(Term* at) {
    Term* last = end();
    for (Term* p = at; p + 1 < last; ++p) *p = p[1];
    --n_;
    if (onHeap_) heap_.pop_back();
    return at;
  }

 private:
  static constexpr size_t kInPlace = 2;
  Term* data() { return onHeap_ ? heap_.data() : local_; }
  const Term* data() const { return onHeap_ ? heap_.data() : local_; }
  Term local_[kInPlace];  // the first n_ only are written and read
  size_t n_ = 0;
  bool onHeap_ = false;
  std::vector<Term> heap_;
};

// Its fields are ordered so that no padding comes between them.
struct Val {
  uint32_t value = 0;
  int op = kOpNone;
  // The value computed in 64 bits; whether a step of it passed 32 bits,
  // and whether one passed 64 (then `exact` is of no use).
  int64_t exact = 0;
  bool passed = false;
  bool overflow = false;
  bool unknown = false;
  bool isString = false;
  bool half = false;  // the last step took a half of a constant
  // GNU as's sign of a value, which decides how a value wider than 64
  // bits (`.octa`) is extended: a number, a character and a label's
  // offset are unsigned; a negation and an equate's value are signed; `~`,
  // `+` and parentheses keep the operand's, a binary operator the left
  // operand's.
  bool signedValue = false;
  // A distance between labels GNU as measures only once the file is laid
  // out was taken (its labels stand in two pieces of their section), or
  // one between two fragments, which GNU as reads wrong before then.
  bool unsettled = false;
  bool split = false;
  ExtraBit extraBit = ExtraBit::kClear;  // GNU as's bit past the 64
  TermList terms;
  // The value is this equate, which GNU as keeps an expression, plus
  // numbers (`e`, `e+4`, `(e)-n`): GNU as reads such a value of another
  // equate at that equate's line.
  Symbol* heldEquate = nullptr;
};


// A value fits 32 bits when its upper half is all zeros or all ones, as GNU
// as reads the 64-bit values it computes: -1 and 0xFFFFFFFF alike.
constexpr int64_t kPast32 = int64_t{1} << 32;
bool Fits32(int64_t v) { return v >= -kPast32 && v < kPast32; }

// A binary operator in 64 bits, signed as the 32-bit arithmetic is; false
// when the result passes 64 bits or has none (a division by 0). The
// dialect says whether it wraps, how it shifts right and how far.
bool Exact64(BinaryOperator op, int64_t a, int64_t b, int64_t* r, const Dialect& dialect) {
  using B = BinaryOperator;
  if (dialect.wrapModulo64 &&
      (op == B::kAdd || op == B::kSubtract || op == B::kMultiply || (op == B::kShiftLeft && b >= 0 && b <= 63))) {
    const uint64_t x = static_cast<uint64_t>(a), y = static_cast<uint64_t>(b);
    *r = static_cast<int64_t>(op == B::kAdd ? x + y : op == B::kSubtract ? x - y : op == B::kMultiply ? x * y : x << y);
    return true;
  }
  switch (op) {
    case B::kAdd: return !__builtin_add_overflow(a, b, r);
    case B::kSubtract: return !__builtin_sub_overflow(a, b, r);
    case B::kMultiply: return !__builtin_mul_overflow(a, b, r);
    case B::kDivide:
    case B::kRemainder:
      if (b == 0 || (a == INT64_MIN && b == -1)) return false;
      *r = op == B::kDivide ? a / b : a % b;
      return true;
    case B::kShiftLeft:
    case B::kShiftRight:
      if (b < 0 || (dialect.shiftCountTo63 && b > 63)) return false;
      if (op == B::kShiftRight && dialect.logicalShiftRight) {
        *r = static_cast<int64_t>(static_cast<uint64_t>(a) >> b);
        return true;
      }
      if (op == B::kShiftRight) {
        *r = a >> std::min<int64_t>(b, 63);
        return true;
      }
      *r = 0;
      return a == 0 || (b < 63 && !__builtin_mul_overflow(a, int64_t{1} << b, r));
    case B::kLess: *r = a < b; return true;
    case B::kLessEqual: *r = a <= b; return true;
    case B::kGreater: *r = a > b; return true;
    case B::kGreaterEqual: *r = a >= b; return true;
    case B::kEqual: *r = a == b; return true;
    case B::kNotEqual: *r = a != b; return true;
    case B::kAnd: *r = a & b; return true;
    case B::kXor: *r = a ^ b; return true;
    case B::kOr: *r = a | b; return true;
    case B::kOrNot: *r = a | ~b; return true;
    case B::kLogicalAnd: *r = a != 0 && b != 0; return true;
    case B::kLogicalOr: *r = a != 0 || b != 0; return true;
    case B::kRelocation:
    case B::kCount: break;
  }
  *r = 0;
  return true;
}

ExtraBit Flipped(ExtraBit b) {
  return b == ExtraBit::kSign ? b : b == ExtraBit::kSet ? ExtraBit::kClear : ExtraBit::kSet;
}

// Sets the 64-bit result of a step from operands that had `passed`.
void SetExact(Val* v, bool passed, bool overflow, int64_t exact) {
  v->half = false;
  v->overflow = overflow;
  v->exact = overflow ? 0 : exact;
  v->passed = passed || overflow || !Fits32(exact);
}

// A value found without arithmetic: a label's offset, a character, the
// location. An equate's value is signed, as written.
void SetPlain(Val* v, uint32_t value, bool isSigned) {
  v->value = value;
  v->extraBit = ExtraBit::kClear;
  SetExact(v, false, false, isSigned ? int64_t{static_cast<int32_t>(value)} : int64_t{value});
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// The value in 64 bits; `overflow` is set when the digits pass 64 bits.
bool ParseDigits(std::string_view digits, unsigned base, uint64_t* out, bool* overflow) {
  if (digits.empty()) return false;
  uint64_t v = 0;
  bool passed = false;
  for (char c : digits) {
    int d = DigitValue(c);
    if (d >= static_cast<int>(base)) return false;
    passed = passed || v > (UINT64_MAX - static_cast<uint64_t>(d)) / base;
    v = v * base + static_cast<uint64_t>(d);
  }
  *out = v;
  *overflow = passed;
  return true;
}

// One rule for every number: a leading 0 means octal wherever it stands.
// Where only C's spellings are numbers (`cOnly`), GNU as's, a `$` or `%`
// before the digits and a letter after them (`$1F`, `%101`, `1Fh`, `10d`)
// make none: GNU as reads `$1F` as a name, the others not at all.
bool ParseNumberToken(std::string_view t, uint64_t* out, bool* wide, bool cOnly) {
  if (t.empty()) return false;
  if (cOnly && (t[0] == '$' || t[0] == '%')) return false;
  if (t[0] == '$') return ParseDigits(t.substr(1), 16, out, wide);
  if (t[0] == '%') return ParseDigits(t.substr(1), 2, out, wide);
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'x' || t[1] == 'X')) return ParseDigits(t.substr(2), 16, out, wide);
  if (t.size() > 2 && t[0] == '0' && (t[1] == 'b' || t[1] == 'B') &&
      ParseDigits(t.substr(2), 2, out, wide))
    return true;
  char last = t.back();
  std::string_view body = t.substr(0, t.size() - 1);
  if (cOnly && IsAlpha(last)) return false;
  if (last == 'h' || last == 'H') return ParseDigits(body, 16, out, wide);
  if (last == 'd' || last == 'D') return ParseDigits(body, 10, out, wide);
  if (last == 'b' || last == 'B') return ParseDigits(body, 2, out, wide);
  if (t.size() > 1 && t[0] == '0') return ParseDigits(t.substr(1), 8, out, wide);
  return ParseDigits(t, 10, out, wide);
}

// Whether a number's digits pass what a value holds: 64 bits of digits
// where values wrap (0xFFFFFFFFFFFFFFFF is then -1), else a positive
// 64-bit number.
bool NumberOverflows(const Assembler& as, uint64_t digits, bool past64) {
  return past64 || (!as.dialect->wrapModulo64 && digits > uint64_t{INT64_MAX});
}

// A number written alone ("$1F", "0x1F", "017", "31").
bool QuickDigits(std::string_view text, uint64_t* value, bool* overflow, bool cOnly) {
  if (text.empty()) return false;
  size_t i = 0;
  if (text[0] == '$' && !cOnly)
    i = 1;
  else if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) i = 2;
  if (i == text.size()) return false;
  for (size_t k = i; k < text.size(); ++k) {
    bool ok = i > 0 ? IsXDigit(text[k])
                    : IsDigit(text[k]);
    if (!ok) return false;
  }
  return ParseNumberToken(text, value, overflow, cOnly);
}

class Parser {
 public:
  Parser(Assembler& as, std::string_view text, UnknownMode mode, NameScope names, bool numberWanted,
         RelocationOperators relocations)
      : as_(as),
        dialect_(*as.dialect),
        text_(text),
        lex_(text, dialect_),
        mode_(mode),
        names_(names),
        numberWanted_(numberWanted),
        relocations_(relocations) {}

  bool Run(Val* out) {
    if (Shortcut(out)) return !failed_;
    if (!Expression(0, out)) return false;
    if (!lex_.AtEnd()) {
      // Two operands side by side (a blank between them, as the "space"
      // option lets through): an operator is missing between them.
      if (lex_.OperandAfterBlank())
        Error("Operator expected");
      else
        Error("Expected operator, got %s", {lex_.Rest()});
      return false;
    }
    return true;
  }

 private:
  // "name" and "name@op", the commonest operands, take the steps the full
  // grammar would take for them, without its search for operators.
  bool Shortcut(Val* out) {
    Token name = lex_.PeekOperand();
    if (name.kind != TokenKind::kName || name.column != 0) return false;
    if (dialect_.startAndSizeOf && IsStartOrSizeOf(name.text)) return false;
    Token word;
    if (name.End() < text_.size()) {
      if (text_[name.End()] != '@') return false;
      lex_.Take(name);
      lex_.Take(lex_.PeekOperator());
      word = lex_.PeekWord();
      if (word.column != name.End() + 1 || word.text.empty() || word.End() != text_.size()) {
        lex_ = ExpressionLexer(text_, dialect_);
        return false;
      }
    }
    lex_.Take(name);
    if (!Node(kNameText) || !Identifier(name.text, out)) {
      failed_ = true;
      return true;
    }
    if (!word.text.empty()) {
      lex_.Take(lex_.PeekOperator());
      if (!Node(1) || !RelocationOperator(out)) failed_ = true;
    }
    return true;
  }

  void Error(std::string_view format, MessageArgs args = {}) {
    if (!failed_) ReportError(as_, format, args);
    failed_ = true;
  }
  bool Node(size_t textLength) {
    tokenText_ += textLength;
    if (++nodes_ > kMaxNodes || tokenText_ > kMaxTokenText) {
      Error("Expression too complex");
      return false;
    }
    return true;
  }

  // The binary operator at the cursor and its precedence in the dialect's
  // table, or 0.
  int PeekBinary(Token* op) {
    *op = lex_.PeekOperator();
    if (op->kind != TokenKind::kOperator) return 0;
    return dialect_.Precedence(op->op);
  }

  bool Expression(int minPrec, Val* out) {
    if (!Unary(out)) return false;
    for (;;) {
      Token token;
      int prec = PeekBinary(&token);
      if (prec == 0 || prec < minPrec) return true;
      std::string_view op = token.text;
      lex_.Take(token);
      if (!Node(op.size())) return false;
      if (token.op == BinaryOperator::kRelocation) {
        // GNU as reads the operator after a whole operand only, never
        // inside parentheses (`(5@l)`).
        if (dialect_.relocationOperatorPlaced && parenDepth_ > 0) {
          Error("found '@', expected: ')'");
          return false;
        }
        // The operator applies to one value: a quoted text is none.
        if (out->isString) {
          Error("Invalid left operand to @ operator");
          return false;
        }
        if (!RelocationOperator(out)) return false;
        continue;
      }
      Val rhs;
      if (lex_.AtEnd() && dialect_.missingOperandIsZero) {
        // GNU as takes an operand left out at the end as 0 (`1 +`).
        ReportWarning(as_, "missing operand; zero assumed");
        SetPlain(&rhs, 0, false);
      } else if (lex_.AtEnd()) {
        Error("Missing operand(s) to %s", {op});
        return false;
      } else if (!Expression(prec + 1, &rhs)) {
        return false;
      }
      if (!Binary(token.op, op, out, rhs)) return false;
    }
  }

  bool Unary(Val* out) {
    Token t = lex_.PeekOperand();
    if (t.kind == TokenKind::kEnd) {
      Error("operand expected");
      return false;
    }
    if (t.kind == TokenKind::kOperator && t.text != "(") {
      char c = t.text[0];
      lex_.Take(t);
      if (!Node(1)) return false;
      Val v;
      if (!Expression(11, &v)) return false;
      return ApplyUnary(c, v, out);
    }
    return Primary(t, out);
  }

  bool ApplyUnary(char op, Val& v, Val* out) {
    if (v.isString) v.isString = false;
    if (op == '+') {
      *out = v;
      return true;
    }
    v.heldEquate = nullptr;
    if (op == '-') {
      v.signedValue = true;
      for (Term& t : v.terms) t.sign = -t.sign;
      // GNU as negates no symbol, even one another symbol of its section
      // would cancel (`-a + b`, `-(-a)`).
      if (!v.terms.empty() && (v.op != kOpNone || dialect_.negatedSymbolRefused)) {
        Error("Illegal relocatable argument to operator %s", {"-"});
        return false;
      }
      v.value = 0u - v.value;
      int64_t negated = 0;
      bool overflow = v.overflow;
      if (dialect_.wrapModulo64) negated = static_cast<int64_t>(0 - static_cast<uint64_t>(v.exact));
      else overflow = overflow || __builtin_sub_overflow(int64_t{0}, v.exact, &negated);
      if (negated != 0) v.extraBit = Flipped(v.extraBit);
      SetExact(&v, v.passed, overflow, negated);
      *out = v;
      return true;
    }
    if (!v.terms.empty()) {
      Error("Illegal relocatable argument to operator %s", {std::string(1, op)});
      return false;
    }
    if (op == '~') {
      v.value = ~v.value;
      v.extraBit = Flipped(v.extraBit);
      SetExact(&v, v.passed, v.overflow, ~v.exact);
    } else {
      bool zero = v.passed ? !v.overflow && v.exact == 0 : v.value == 0;
      SetPlain(&v, zero ? 1u : 0u, false);
    }
    *out = v;
    return true;
  }

  bool Primary(const Token& t, Val* out) {
    switch (t.kind) {
      case TokenKind::kOperator: {  // "("
        lex_.Take(t);
        if (!Node(1)) return false;
        ++parenDepth_;
        const bool inside = Expression(0, out);
        --parenDepth_;
        if (!inside) return false;
        if (!lex_.Before(')')) {
          Error("Right parenthesis missing");
          return false;
        }
        lex_.Take(lex_.PeekOperand());
        return true;
      }
      case TokenKind::kText:
        // A name in double quotes, as GNU as reads it.
        if (dialect_.quotedNames && t.text[0] == '"') {
          lex_.Take(t);
          if (!Node(kNameText)) return false;
          std::string unquoted;
          return Identifier(SymbolNameOf(as_, t.text, &unquoted), out);
        }
        return CharConstant(t, out);
      case TokenKind::kUnclosedText:
      case TokenKind::kCharacter:
        return CharConstant(t, out);
      case TokenKind::kBareAt:
        Error("Missing operand to @ operator");
        return false;
      case TokenKind::kLocation:
        lex_.Take(t);
        if (!Node(1)) return false;
        return Location(std::string(t.text), out);
      case TokenKind::kPercentName:
        lex_.Take(t);
        // "%cr7" and "%r3" may name registers (GCC's -mregnames);
        // "%hi(...)" and "%lo(...)" are functions.
        if (dialect_.percentRegisters && !lex_.Before('(')) return PercentName(t.text, out);
        return Function(std::string(t.text), out);
      case TokenKind::kLocalReference:
        lex_.Take(t);
        if (!Node(2)) return false;
        return NumericLabel(t.text, out);
      case TokenKind::kNumber: {
        lex_.Take(t);
        if (!Node(t.text.size())) return false;
        uint64_t v = 0;
        bool overflow = false;
        if (!ParseNumberToken(t.text, &v, &overflow, dialect_.cNumbersOnly)) {
          // GNU as reads `$1F` as a name, which no other assembler does.
          if (dialect_.cNumbersOnly && t.text[0] == '$')
            Error("GNU as reads %s as a name: a name beginning with $ is not taken", {t.text});
          else
            Error("Illegal numeric constant");
          return false;
        }
        overflow = NumberOverflows(as_, v, overflow);
        out->value = static_cast<uint32_t>(v);
        SetExact(out, false, overflow, static_cast<int64_t>(v));
        return true;
      }
      case TokenKind::kName: {
        lex_.Take(t);
        if (!Node(kNameText)) return false;
        if (lex_.Before('(')) {
          std::string lower = Lower(t.text);
          if (lower == "hi" || lower == "hi1" || lower == "ha" || lower == "lo") return Function(lower, out);
        }
        if (dialect_.startAndSizeOf && IsStartOrSizeOf(t.text)) return StartOrSizeOf(Lower(t.text), out);
        return Identifier(t.text, out);
      }
      default:
        Error("operand expected");
        return false;
    }
  }

  static bool IsStartOrSizeOf(std::string_view name) {
    const std::string lower = Lower(name);
    return lower == ".startof." || lower == ".sizeof.";
  }

  // GNU as's `.startof.(NAME)` and `.sizeof.(NAME)`: the symbol of that
  // name joined to the operator's (`.startof..text`), which a link defines
  // as the start or the size of its output section NAME.
  bool StartOrSizeOf(const std::string& prefix, Val* out) {
    if (!lex_.Before('(')) {
      Error("syntax error in .startof. or .sizeof.");
      return false;
    }
    lex_.Take(lex_.PeekOperand());
    const Token name = lex_.PeekOperand();
    if (name.kind != TokenKind::kName) {
      Error("expected symbol name");
      return false;
    }
    lex_.Take(name);
    if (!lex_.Before(')')) {
      Error("syntax error in .startof. or .sizeof.");
      return false;
    }
    lex_.Take(lex_.PeekOperand());
    return Identifier(prefix + std::string(name.text), out);
  }

  bool Function(const std::string& name, Val* out) {
    std::string lower = Lower(name);
    int op;
    // %hi gives the high half, as hi() does.
    if (lower == "hi" || lower == "%hi") op = kOpH;
    else if (lower == "hi1" || lower == "ha") op = kOpHa;
    else if (lower == "lo" || lower == "%lo") op = kOpL;
    else {
      Error("Invalid relocation type");
      return false;
    }
    if (!lex_.Before('(')) {
      Error("operand expected");
      return false;
    }
    lex_.Take(lex_.PeekOperand());
    if (!Node(name.size())) return false;
    if (lex_.Before(')')) {
      Error("Missing operand(s) to %s", {name});
      return false;
    }
    if (!Expression(0, out)) return false;
    if (lex_.Before(',')) {
      Error("Too many operands to %s", {name});
      return false;
    }
    if (!lex_.Before(')')) {
      Error("Missing ')' right parenthesis");
      return false;
    }
    lex_.Take(lex_.PeekOperand());
    // A function form takes a value, never a symbol: a relocation is
    // written with the @ operator.
    if (!out->unknown && !out->terms.empty()) {
      Error("llegal relocatable argument to function %s", {name});
      return false;
    }
    return ApplyOperator(op, out);
  }

  bool CharConstant(const Token& t, Val* out) {
    if (t.kind == TokenKind::kUnclosedText) {
      Error("Missing closing quote character");
      return false;
    }
    lex_.Take(t);
    if (t.kind == TokenKind::kCharacter) {
      const int value = GnuCharacterValue(t.text);
      if (value < 0) {
        Error("GNU as reads the escape of the character constant %s as the character after the backslash, not as in a string; write its value as a number",
              {std::string(t.text)});
        return false;
      }
      if (!Node(1)) return false;
      SetPlain(out, static_cast<uint32_t>(value), false);
      return true;
    }
    std::string_view raw = t.text.substr(1, t.text.size() - 2);
    if (!Node(raw.size())) return false;
    std::string bytes = DecodeEscapes(raw);
    if (raw.size() > 12 || bytes.empty() || bytes.size() > 4) {
      Error("Illegal length for string constant");
      return false;
    }
    uint32_t v = 0;
    for (char b : bytes) v = v << 8 | static_cast<uint8_t>(b);
    SetPlain(out, v, false);
    out->isString = true;
    return true;
  }

  bool Location(const std::string& token, Val* out) {
    if (as_.section == nullptr) {
      Error("Location counter %s cannot be used outside a section", {token});
      return false;
    }
    SetPlain(out, as_.location, false);
    if (as_.section->kind != kAbsoluteSection)
      out->terms.push_back({as_.section->symbol, 1, PlaceHere(as_, *as_.section)});
    return true;
  }

  // "Nb" is the last definition of the numeric label N up to this
  // statement, "Nf" the first one after it.
  bool NumericLabel(std::string_view name, Val* out) {
    const char direction = name.back();
    const bool back = direction == 'b' || direction == 'B';
    Symbol* found = nullptr;
    const auto it = as_.numericLabels.find(NumericLabelNumber(name.substr(0, name.size() - 1)));
    if (it != as_.numericLabels.end()) {
      for (const vx::assembler::NumericLabel& l : it->second) {
        if (back && l.statementCount <= as_.statementCount) found = l.symbol;
        if (!back && l.statementCount > as_.statementCount) {
          found = l.symbol;
          break;
        }
      }
    }
    return Resolve(found, name, out, false);
  }

  bool Identifier(std::string_view name, Val* out) {
    // A #-directive line sees only preprocessor macros, which are
    // expanded by now: any name left counts as unknown.
    if (as_.directiveLine) return Resolve(nullptr, name, out, false);
    if (names_ == NameScope::kConditions)
      if (Symbol* c = FindConditionName(as_, name)) return Resolve(c, name, out, false);
    Symbol* s = FindSymbol(as_, name);
    // A section's name that names no symbol is the section's symbol
    // (`lis 3,.data@ha`), as GNU as reads it: its start, relocated.
    if (s == nullptr) {
      Section* section = dialect_.standardSectionNames ? AlwaysPresentSection(as_, name) : nullptr;
      if (section == nullptr) section = FindSection(as_, name);
      if (section != nullptr && section->kind != kAbsoluteSection) {
        SetPlain(out, 0, false);
        out->terms.push_back({section->symbol, 1});
        return true;
      }
    }
    return Resolve(s, name, out, true);
  }

  // A register name written with "%": a condition field where one is read,
  // else no value.
  bool PercentName(std::string_view text, Val* out) {
    if (!Node(text.size())) return false;
    std::string_view name = text.substr(1);
    if (names_ == NameScope::kConditions)
      if (Symbol* c = FindConditionName(as_, name)) return Resolve(c, name, out, false);
    if (FindRegister(as_, name) != nullptr || FindConditionName(as_, name) != nullptr)
      Error("Register name '%s' is not valid in an expression", {text});
    else
      Error("Unknown register name %s", {text});
    return false;
  }

  bool Resolve(Symbol* s, std::string_view name, Val* out, bool mayBecomeExternal) {
    if (s != nullptr && s->kind == kRegister) {
      Error("Register name '%s' is not valid in an expression", {name});
      return false;
    }
    if (s != nullptr && s->kind == kTextSym) {
      Error("Identifier '%s' is not valid in an expression", {name});
      return false;
    }
    // GNU as leaves a use of a global or weak equate before its value to
    // the link: a relocation to the symbol, not its value; so is any use
    // of one whose value waited for a later line, which it keeps an
    // expression to the end. Where a number is read it is the value.
    if (s != nullptr && (s->flags & kDefined) && dialect_.globalEquatesUsedEarlyRelocate &&
        !numberWanted_ && s->kind == kAbsolute && (s->flags & (kGlobal | kWeak | kGnuUnique)) &&
        !(s->flags & kPredefined) && (s->definitionLine > as_.statementCount || s->valueWaited)) {
      SetPlain(out, 0, false);
      out->terms.push_back({s, 1});
      return true;
    }
    if (s != nullptr && (s->flags & kDefined)) {
      SetPlain(out, static_cast<uint32_t>(s->value), s->kind == kAbsolute);
      out->signedValue = s->kind == kAbsolute;
      // GNU as reads an equate's value at once, its bit past 64 clear,
      // unless it keeps the equate an expression to the end.
      if (s->valueWaited || s->measuredAtEnd || s->definitionLine > as_.statementCount)
        out->extraBit = ExtraBit::kSign;
      // An equate keeps its value as computed: 0xFFFFFFFF and -1 differ
      // once 64-bit arithmetic counts.
      // Only an equate (it has the value computed) may be a distance GNU
      // as measures at the end.
      if (s->hasExact) {
        SetExact(out, false, s->exact == INT64_MAX, s->exact);
        if (s->measuredAtEnd) {
          out->unsettled = out->split = true;
          out->heldEquate = s;
        }
      }
      if ((s->flags & kRelocatable) && s->kind == kLabel)
        out->terms.push_back({s->aliasOf != nullptr ? s->aliasOf : s, 1, s->place});
      return true;
    }
    // An equate still waiting for its value (redefinable and undefined)
    // is no reference to another file, whatever its binding; nor, until
    // the file is read, a name declared global, or `.weak` where the
    // dialect lets a later label define it (`d1 - d0` is then a distance).
    const uint32_t waits = dialect_.weakWaitsForLabel ? kGlobalOrExternal | kWeak : uint32_t{kGlobalOrExternal};
    if (s != nullptr && (s->flags & (kExternal | kWeak | kCommon)) && !(s->flags & kRedefinable) &&
        !(as_.phase == 1 && (s->flags & waits))) {
      out->value = 0;
      out->terms.push_back({s, 1});
      return true;
    }
    // An equate that waited at its line for a later one GNU as keeps an
    // expression.
    if (s != nullptr && s->valueWaited && !(s->flags & kDefined)) out->heldEquate = s;
    switch (mode_) {
      case UnknownMode::kZero:
        out->value = 0;
        return true;
      case UnknownMode::kUnknown:
        out->unknown = true;
        return true;
      case UnknownMode::kPass1Unknown:
        if (as_.phase == 1) {
          out->unknown = true;
          return true;
        }
        break;
      case UnknownMode::kError:
        break;
    }
    // In phase 2 of GNU mode a name defined nowhere is an external symbol.
    if (mayBecomeExternal && dialect_.undefinedAreExternal && as_.unknownBecomesExternal && as_.phase == 2 &&
        (s == nullptr || (s->kind == kLabel && !(s->flags & kDefined)))) {
      if (s == nullptr) s = &CreateSymbol(as_, name, kLabel, 0);
      s->flags |= kExternal | kEmit;
      out->value = 0;
      out->terms.push_back({s, 1});
      return true;
    }
    if (s != nullptr)
      Error("Unknown value for identifier %s", {name});
    else
      Error("Unknown identifier, %s", {name});
    return false;
  }

  // GCC's position-independent code reaches its data through a table the
  // link would have to build; the first line of an assembly that shows it
  // says what to compile with instead.
  std::string PicHint(bool pic) {
    if (!pic || as_.picHintGiven) return {};
    as_.picHintGiven = true;
    return " (position-independent code is not taken: compile with -fno-pic)";
  }

  // GCC's -msdata=sysv reaches its small data by `@sdarel`, which the
  // link's tables of EABI small data do not hold: likewise said once.
  std::string SdarelHint(bool sdarel) {
    if (!sdarel || as_.sdarelHintGiven) return {};
    as_.sdarelHintGiven = true;
    return " (the small data of -msdata=sysv is not taken: compile with -msdata=eabi or -msdata=none)";
  }

  bool RelocationOperator(Val* out) {
    Token word = lex_.PeekWord();
    lex_.Take(word);
    if (dialect_.relocationOperatorPlaced && relocations_ == RelocationOperators::kRefused) {
      Error(
          "Relocation operator @%s not valid here: only an instruction's operand or data takes one",
          {word.text});
      return false;
    }
    int op = RelocationOperatorCode(word.text);
    if (op == 0 && dialect_.localAndFixupOperators) op = GnuRelocationOperatorCode(word.text);
    if (op == 0) {
      // GNU as has more than are taken here: GNU mode names the one
      // refused.
      const std::string named = dialect_.namesUnknownRelocation ? " @" + std::string(word.text) : std::string();
      Error("Invalid relocation type%s%s%s", {named, PicHint(EqualsIgnoringCase(word.text, "plt")),
                                              SdarelHint(EqualsIgnoringCase(word.text, "sdarel"))});
      return false;
    }
    // GNU as adds a constant written after the operator to what the
    // operator applies to: `x@ha+1` is `(x+1)@ha`, `0x1234FFF0@ha+1` is
    // 0x1235. (`@local` and `@fixup` take it as their addend, below.)
    Token next;
    if (dialect_.relocationOperatorPlaced && op != kOpLocal && op != kOpFixup &&
        PeekBinary(&next) != 0 &&
        (next.op == BinaryOperator::kAdd || next.op == BinaryOperator::kSubtract)) {
      Val tail;
      if (!Expression(0, &tail)) return false;
      if (!tail.unknown && (!tail.terms.empty() || tail.op != kOpNone || tail.half)) {
        Error("Illegal relocatable argument to operator %s", {next.text});
        return false;
      }
      if (!Binary(BinaryOperator::kAdd, "+", out, tail)) return false;
    }
    return ApplyOperator(op, out);
  }

  // The operators GNU mode takes beside the others.
  static int GnuRelocationOperatorCode(std::string_view name) {
    if (EqualsIgnoringCase(name, "local")) return kOpLocal;
    if (EqualsIgnoringCase(name, "fixup")) return kOpFixup;
    return 0;
  }

  // A constant added to or taken from a symbol under `@local` or `@fixup`
  // is its addend, as GNU as reads `f@local+8`.
  static bool TakesAddend(const Val& lhs, const Val& rhs) {
    return (lhs.op == kOpLocal || lhs.op == kOpFixup) && rhs.terms.empty();
  }

  bool ApplyOperator(int op, Val* v) {
    if (v->unknown) return true;
    // A constant's address to fix up is the constant.
    if (op == kOpFixup && v->terms.empty()) return true;
    if (v->terms.size() > 1) {
      // GCC's -fpic reaches its table from `_GLOBAL_OFFSET_TABLE_`, its
      // -mrelocatable from `.LCTOC1`.
      bool pic = false, relocatable = false;
      for (const Term& t : v->terms) {
        pic = pic || (t.symbol != nullptr && t.symbol->name == "_GLOBAL_OFFSET_TABLE_");
        relocatable = relocatable || (t.symbol != nullptr && t.symbol->name.starts_with(".LCTOC"));
      }
      std::string hint = PicHint(pic || relocatable);
      if (relocatable && !hint.empty()) hint = " (position-independent code is not taken: compile without -mrelocatable)";
      Error("Too many identifiers to @ operator%s", {hint});
      return false;
    }
    if (v->terms.empty()) {
      // The halves of the low 32 bits, of the 64-bit value once it passed.
      uint32_t x = v->passed ? static_cast<uint32_t>(v->exact) : v->value;
      bool overflow = v->overflow;
      switch (op) {
        case kOpL: SetPlain(v, vx::target::Lo(x), false); break;
        case kOpH: SetPlain(v, vx::target::Hi(x), false); break;
        case kOpHa: SetPlain(v, vx::target::Ha(x), false); break;
        default: Error("Invalid relocation type"); return false;
      }
      v->overflow = v->passed = overflow;
      v->half = true;
      return true;
    }
    int cur = v->op;
    if (cur == kOpNone) {
      v->op = op;
      return true;
    }
    bool half = op == kOpL || op == kOpH || op == kOpHa;
    bool combinable = cur == kOpGot || cur == kOpGp || cur == kOpCombined || cur == kOpSdax || cur == kOpSdarx;
    if (half && combinable) {
      v->op = cur + (op - kOpL) + 1;
      return true;
    }
    Error("Invalid relocation type");
    return false;
  }

  // `spelling` is the operator as written, for messages.
  bool Binary(BinaryOperator op, std::string_view spelling, Val* lhs, Val& rhs) {
    using B = BinaryOperator;
    lhs->isString = false;
    lhs->unsettled |= rhs.unsettled;
    lhs->split |= rhs.split;
    // A held equate plus or minus a number stays that equate, as GNU as
    // folds a number into a symbol's value (`n + e` too, `n - e` not).
    if (lhs->heldEquate != nullptr || rhs.heldEquate != nullptr) {
      const auto number = [](const Val& v) {
        return !v.unknown && v.terms.empty() && v.heldEquate == nullptr;
      };
      if (op == B::kAdd && lhs->heldEquate == nullptr && number(*lhs))
        lhs->heldEquate = rhs.heldEquate;
      else if (!((op == B::kAdd || op == B::kSubtract) && lhs->heldEquate != nullptr && number(rhs)))
        lhs->heldEquate = nullptr;
    }
    if (lhs->unknown || rhs.unknown) {
      lhs->unknown = true;
      lhs->terms.clear();
      return true;
    }
    if (op == B::kAdd || op == B::kSubtract) {
      int sign = op == B::kAdd ? 1 : -1;
      if (((!lhs->terms.empty() && lhs->op != kOpNone) || (!rhs.terms.empty() && rhs.op != kOpNone)) &&
          !TakesAddend(*lhs, rhs)) {
        Error("Illegal relocatable argument to operator %s", {spelling});
        return false;
      }
      // Nor a symbol taken from a number (`0 - a + b`).
      if (op == B::kSubtract && dialect_.negatedSymbolRefused && lhs->terms.empty() &&
          !rhs.terms.empty()) {
        Error("Illegal relocatable argument to operator %s", {spelling});
        return false;
      }
      for (Term t : rhs.terms) {
        t.sign *= sign;
        lhs->terms.push_back(t);
      }
      lhs->value = sign > 0 ? lhs->value + rhs.value : lhs->value - rhs.value;
      // The bit past 64 takes the carry (or borrow) out of them.
      if (lhs->extraBit == ExtraBit::kSign || rhs.extraBit == ExtraBit::kSign) {
        lhs->extraBit = ExtraBit::kSign;
      } else {
        const uint64_t x = static_cast<uint64_t>(lhs->exact), y = static_cast<uint64_t>(rhs.exact);
        const bool carry = sign > 0 ? x + y < x : x < y;
        if ((rhs.extraBit == ExtraBit::kSet) != carry) lhs->extraBit = Flipped(lhs->extraBit);
      }
      int64_t sum = 0;
      bool overflow = lhs->overflow || rhs.overflow || !Exact64(op, lhs->exact, rhs.exact, &sum, dialect_);
      SetExact(lhs, lhs->passed || rhs.passed, overflow, sum);
      Cancel(as_, lhs);
      return true;
    }
    if (!lhs->terms.empty() || !rhs.terms.empty()) {
      Error("Illegal relocatable argument to operator %s", {spelling});
      return false;
    }
    // Any other operator keeps the left operand's bit past 64.
    if (rhs.extraBit == ExtraBit::kSign) lhs->extraBit = ExtraBit::kSign;
    uint32_t a = lhs->value, b = rhs.value;
    int32_t sa = static_cast<int32_t>(a), sb = static_cast<int32_t>(b);
    uint32_t r = 0;
    int64_t exact = 0;
    bool overflow = lhs->overflow || rhs.overflow || !Exact64(op, lhs->exact, rhs.exact, &exact, dialect_);
    // A right operand that passed 32 bits is judged by its 64-bit value.
    const bool rhsZero = rhs.passed ? !rhs.overflow && rhs.exact == 0 : b == 0;
    const bool rhsNegative = rhs.passed ? !rhs.overflow && rhs.exact < 0 : sb < 0;
    switch (op) {
      case B::kMultiply: r = a * b; break;
      case B::kDivide:
      case B::kRemainder: {
        if (rhsZero) {
          Error(op == B::kDivide ? "Division by zero" : "Remainder by zero");
          return false;
        }
        bool overflow = sa == INT32_MIN && sb == -1;
        if (b == 0) r = 0;  // the 64-bit value counts
        else if (op == B::kDivide) r = overflow ? a : static_cast<uint32_t>(sa / sb);
        else r = overflow ? 0 : static_cast<uint32_t>(sa % sb);
        break;
      }
      case B::kShiftLeft:
      case B::kShiftRight:
        if (rhsNegative) {
          Error("Shift value is negative");
          return false;
        }
        // GNU as shifts within its 64 bits and gives 0 past them, warning;
        // a shift that would leave nothing of the value is refused.
        if (dialect_.shiftCountTo63 && !rhs.overflow && rhs.exact > 63) {
          Error("Shift count out of range (%s is not between 0 and 63)", {std::to_string(rhs.exact)});
          return false;
        }
        if (op == B::kShiftLeft) r = b >= 32 ? 0 : a << b;
        else r = b >= 32 ? (sa < 0 ? 0xFFFFFFFFu : 0) : static_cast<uint32_t>(sa >> b);
        break;
      case B::kLess: r = sa < sb; break;
      case B::kLessEqual: r = sa <= sb; break;
      case B::kGreater: r = sa > sb; break;
      case B::kGreaterEqual: r = sa >= sb; break;
      case B::kEqual: r = a == b; break;
      case B::kNotEqual: r = a != b; break;
      case B::kAnd: r = a & b; break;
      case B::kXor: r = a ^ b; break;
      case B::kOr: r = a | b; break;
      case B::kOrNot: r = a | ~b; break;
      case B::kLogicalAnd: r = a != 0 && b != 0; break;
      case B::kLogicalOr: r = a != 0 || b != 0; break;
      case B::kAdd:
      case B::kSubtract:
      case B::kRelocation:
      case B::kCount: break;
    }
    // GNU as computes in 64 bits, where 0xFFFFFFFF is a positive number:
    // its quotient, its shift right and its comparisons differ from the
    // 32-bit signed ones native mode keeps. Its comparisons give all ones
    // for true.
    if (!overflow) {
      const bool comparison = op >= B::kLess && op <= B::kNotEqual;
      if (dialect_.trueIsMinusOne && comparison && exact != 0) exact = -1;
      if (dialect_.valueIsLowHalf) r = static_cast<uint32_t>(exact);
    }
    lhs->value = r;
    SetExact(lhs, lhs->passed || rhs.passed, overflow, exact);
    return true;
  }

  // Two symbols of one section with opposite signs leave their distance,
  // which GNU as measures at once only within one piece of the section.
  static void Cancel(const Assembler& as, Val* v) {
    auto& t = v->terms;
    for (size_t i = 0; i < t.size(); ++i)
      for (size_t j = i + 1; j < t.size(); ++j) {
        bool sameSection = t[i].symbol == t[j].symbol ||
                           (t[i].symbol->section != nullptr &&
                            t[i].symbol->section == t[j].symbol->section &&
                            (t[i].symbol->flags & kDefined) && (t[j].symbol->flags & kDefined));
        if (t[i].sign + t[j].sign == 0 && sameSection) {
          if (t[i].place != t[j].place) {
            const Assembler::Place a = PlaceOf(as, t[i].place), b = PlaceOf(as, t[j].place);
            v->unsettled = v->unsettled || a.piece != b.piece;
            v->split = v->split || a.fragment != b.fragment;
          }
          t.erase(t.begin() + static_cast<long>(j));
          t.erase(t.begin() + static_cast<long>(i));
          i = static_cast<size_t>(-1);
          break;
        }
      }
  }

  Assembler& as_;
  const Dialect& dialect_;
  std::string_view text_;
  ExpressionLexer lex_;
  UnknownMode mode_;
  NameScope names_;
  bool numberWanted_;  // where only a number is read (a count, a condition): an equate is its value
  RelocationOperators relocations_;
  int nodes_ = 0;
  int parenDepth_ = 0;  // parentheses open around the cursor
  size_t tokenText_ = 0;
  bool failed_ = false;
};

}  // namespace

bool DirectiveValueFits(Assembler& as, std::string_view directive, std::string_view text,
                        const ExprValue& v, int width) {
  if (width == 8 ? !v.overflow : !v.wideNumber) return true;
  std::string name(directive);
  if (!name.empty() && name[0] == '.') name.erase(0, 1);
  ReportError(as, "%s directive value %s does not fit in %d bits", {Upper(name), text, width == 8 ? 64 : 32});
  return false;
}

bool QuickNumber(std::string_view text, int32_t* value) {
  uint64_t v = 0;
  bool overflow = false;
  if (!QuickDigits(text, &v, &overflow, false)) return false;
  *value = static_cast<int32_t>(static_cast<uint32_t>(v));
  return true;
}

EvalStatus EvaluateExpression(Assembler& as, std::string_view text, ExprValue* out,
                              UnknownMode mode, bool absoluteOnly, NameScope names,
                              RelocationOperators relocations) {
  *out = ExprValue{};
  uint64_t digits = 0;
  bool overflow = false;
  if (QuickDigits(text, &digits, &overflow, as.dialect->cNumbersOnly)) {
    overflow = NumberOverflows(as, digits, overflow);
    out->value = static_cast<int32_t>(static_cast<uint32_t>(digits));
    out->exact = overflow ? INT64_MAX : static_cast<int64_t>(digits);
    out->wideNumber = overflow || !Fits32(out->exact);
    out->overflow = overflow;
    return EvalStatus::kFinal;
  }
  Parser parser(as, text, mode, names, absoluteOnly, relocations);
  Val v;
  if (!parser.Run(&v)) return EvalStatus::kError;
  out->heldEquate = v.heldEquate;
  if (v.unknown) return EvalStatus::kUnknown;
  // Once a step passed 32 bits the 64-bit value counts; one that does not
  // fit 32 bits at the end is refused where it is used.
  out->wideNumber = v.overflow || !Fits32(v.exact);
  out->exact = v.overflow ? INT64_MAX : v.exact;
  out->overflow = v.overflow;
  if (v.passed && !out->wideNumber) v.value = static_cast<uint32_t>(v.exact);
  out->value = static_cast<int32_t>(v.value);
  out->op = static_cast<uint8_t>(v.op);
  out->half = v.half;
  out->signedValue = v.signedValue;
  out->unsettled = v.unsettled;
  out->split = v.split;
  out->extraBit = v.unsettled ? ExtraBit::kSign : v.extraBit;
  for (const Term& t : v.terms) {
    if (t.sign > 0 && out->plus == nullptr) {
      out->plus = t.symbol;
      out->plusPlace = t.place;
    } else if (t.sign < 0 && out->minus == nullptr) {
      out->minus = t.symbol;
    } else {
      ReportError(as, "Expression contains too many relocatable terms");
      return EvalStatus::kError;
    }
  }
  if (out->minus != nullptr && out->plus == nullptr) {
    ReportError(as, "Expression contains too many relocatable terms");
    return EvalStatus::kError;
  }
  if (absoluteOnly && out->Relocatable()) {
    ReportError(as, "Illegal relocatable expression");
    return EvalStatus::kError;
  }
  return EvalStatus::kFinal;
}

}  // namespace vx::assembler
