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

struct ExprValue {
  int32_t value = 0;         // includes the offsets of defined symbols
  Symbol* plus = nullptr;    // relocatable term with a plus sign
  Symbol* minus = nullptr;   // second symbol of a difference
  int op = kOpNone;
  bool wideNumber = false;   // the value (a number, a computation, an equate) passed 32 bits
  int64_t exact = 0;         // the value in 64 bits (INT64_MAX past them)
  bool Relocatable() const { return plus != nullptr || minus != nullptr; }
};

EvalStatus EvaluateExpression(Assembler& as, std::string_view text, ExprValue* out,
                              UnknownMode mode, bool absoluteOnly);

// Whether a value a directive takes fits the 32 bits it is stored or
// counted in; one that passed them (written so, computed so, or an equate
// of such a value) is refused naming the directive and the text, never
// cut. Every directive's values come through here.
bool DirectiveValueFits(Assembler& as, std::string_view directive, std::string_view text,
                        const ExprValue& v);

// Reads a number written alone ("$1F", "0x1F", "017", "31"); false when the
// text is not such a number.
bool QuickNumber(std::string_view text, int32_t* value);

}  // namespace vx::assembler
