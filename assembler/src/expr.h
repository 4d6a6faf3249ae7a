// Expressions: numbers, symbols, operators and relocation operators. A
// value is a 32-bit constant plus at most one symbol with a plus sign, or
// the difference of two symbols, with an optional relocation operator.
#pragma once

#include <cstdint>
#include <string_view>

#include "assembler.h"
#include "lexer.h"

namespace vx::assembler {

enum class EvalStatus { kError, kUnknown, kFinal };

// What an unknown or undefined identifier means.
enum class UnknownMode {
  kError,        // always an error
  kPass1Unknown, // not yet known in pass 1, an error afterwards
  kUnknown,      // always not yet known
  kZero,         // the value 0
};

// GNU as keeps a constant in 64 bits and a bit past them, which is the
// sign unless the arithmetic carried into it: `0xFFFFFFFFFFFFFFFF` (a
// number) and `1<<63` leave it clear though their top bit is set, `0-1`
// and `-1` set it, and an equate's value or a label's comes with it
// clear. `.sleb128` writes the number the 65 bits make.
enum class ExtraBit : uint8_t {
  kClear,
  kSet,
  // GNU as keeps the value an expression it reads only once the file is
  // laid out (an equate whose value waited for a later line, one used
  // before its line, a distance it measures then): the sign counts there.
  kSign,
};

// Its fields are ordered so that no padding comes between them: every
// operand of an instruction holds one.
struct ExprValue {
  int32_t value = 0;         // includes the offsets of defined symbols
  // The place of its section `plus` stands for (`Symbol::place`).
  uint32_t plusPlace = 0;
  Symbol* plus = nullptr;    // relocatable term with a plus sign
  Symbol* minus = nullptr;   // second symbol of a difference
  // The value is an equate GNU as keeps an expression (it waited at its
  // line, or is such a distance) plus numbers (`e`, `e+4`, `4+(e)`): GNU
  // as would read that equate's value at the line that uses it.
  Symbol* heldEquate = nullptr;
  int64_t exact = 0;         // the value in 64 bits
  uint8_t op = kOpNone;      // a RelocOp
  bool wideNumber = false;   // the value (a number, a computation, an equate) passed 32 bits
  bool overflow = false;     // it passed 64 bits too
  // The value is the @l, @h or @ha half of a constant (0 to 65535), which
  // a signed 16-bit field holds sign-extended, as the relocation's half
  // would be: `lwz 5,0xCC00C000@l(4)` reaches -16384 from r4.
  bool half = false;
  // Signed as GNU as keeps it (a negation, an equate's value; not a number
  // or a computation led by one): a value wider than 64 bits (`.octa`)
  // extends it with ones, else with zeros, whatever its sign bit.
  bool signedValue = false;
  // A distance between labels GNU as measures only once the file is laid
  // out was taken: they stand apart across an alignment or another
  // statement whose size waits for the layout.
  bool unsettled = false;
  // Or one between two fragments of a piece, which GNU as measures at once
  // but reads wrong where it waited for a label.
  bool split = false;
  ExtraBit extraBit = ExtraBit::kClear;
  bool Relocatable() const { return plus != nullptr || minus != nullptr; }
};

// Which names of the assembler's own an expression reads besides symbols.
// GNU mode reads the condition names (cr0-cr7, crf0-crf7, lt, gt, eq, so,
// un, also written "%cr7") only in a condition-register operand, where
// they come before any symbol of the same name; elsewhere they are the
// program's symbols.
enum class NameScope { kSymbols, kConditions };

// Whether an expression may hold a relocation operator (`x@ha`). GNU
// mode, as GNU as, reads one only in an instruction's operand and in data
// (`.long`, `.short`...); elsewhere (`.set v,5@l`, `.space 4@l`, `.if
// 1@h`) it is refused. Native mode reads one anywhere.
enum class RelocationOperators { kRefused, kRead };

EvalStatus EvaluateExpression(Assembler& as, std::string_view text, ExprValue* out,
                              UnknownMode mode, bool absoluteOnly,
                              NameScope names = NameScope::kSymbols,
                              RelocationOperators relocations = RelocationOperators::kRefused);

// Whether a value a directive takes fits the bytes it is stored or
// counted in (4, or 8 for `.8byte`); one that passed them (written so,
// computed so, or an equate of such a value) is refused naming the
// directive and the text, never cut. Every directive's values come
// through here.
bool DirectiveValueFits(Assembler& as, std::string_view directive, std::string_view text,
                        const ExprValue& v, int width = 4);

// Reads a number written alone ("$1F", "0x1F", "017", "31"); false when the
// text is not such a number.
bool QuickNumber(std::string_view text, int32_t* value);

}  // namespace vx::assembler
