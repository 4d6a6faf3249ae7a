// GNU mode's values held against GNU as on generated input: constant
// expressions over every pair of binary operators (shifts of negative
// values too), whose precedence and 64-bit arithmetic must be GNU as's, and
// data directives of every width at odd offsets, which GNU as never pads.
#include "gnu_differential.h"

namespace vx::assembler::testing {
namespace {
namespace gnu_values {

// GNU as's binary operators, each level of its precedence.
constexpr const char* kOperators[] = {"*", "/", "%", "<<", ">>", "|", "&", "^", "!", "+", "-",
                                      "==", "!=", "<>", "<", ">", "<=", ">=", "&&", "||"};

// An operand: small or large, negative or not, now and then in
// parentheses or under a unary operator.
std::string Operand(std::mt19937& rng) {
  const char* const kValues[] = {"0", "1", "2", "3", "7", "31", "-1", "-16", "-0x100", "0x7FFFFFFF",
                                 "0x80000000", "0xFFFFFFFF", "0x12345678", "-5"};
  std::string v = kValues[Draw(rng, static_cast<int>(std::size(kValues)))];
  switch (Draw(rng, 8)) {
    case 0: return "(" + v + ")";
    case 1: return "~" + v;
    case 2: return "!" + v;
    default: return v;
  }
}

// A divisor or shift count GNU as takes without a warning: not zero, and
// a shift between 0 and 63. GNU as reads a unary "!" right after the binary
// "!" as "~" (`0 ! !-0x100` is 0xFFFFFFFFFFFFFF00), which is no reading to
// copy: that operand is parenthesized.
std::string RightOperand(std::mt19937& rng, std::string_view op) {
  if (op == "<<" || op == ">>") return std::to_string(Draw(rng, 64));
  if (op == "/" || op == "%") {
    const char* const kDivisors[] = {"1", "3", "-2", "7", "0x10", "-0x100"};
    return kDivisors[Draw(rng, static_cast<int>(std::size(kDivisors)))];
  }
  std::string v = Operand(rng);
  return op == "!" && v[0] == '!' ? "(" + v + ")" : v;
}

// `a OP1 b OP2 c` for every pair of operators, stored in eight bytes so
// that all of GNU as's 64 bits are compared.
std::string OperatorPairs(std::mt19937& rng) {
  std::string out = " .data\n";
  for (int line = 0; line < 24; ++line) {
    const std::string_view first = kOperators[Draw(rng, static_cast<int>(std::size(kOperators)))];
    const std::string_view second = kOperators[Draw(rng, static_cast<int>(std::size(kOperators)))];
    out += " .8byte " + Operand(rng) + " " + std::string(first) + " " + RightOperand(rng, first) + " " +
           std::string(second) + " " + RightOperand(rng, second) + "\n";
  }
  return out;
}

// Shifts of negative and large values, alone and beside another operator.
std::string ShiftsOfNegativeValues(std::mt19937& rng) {
  std::string out = " .data\n";
  const char* const kValues[] = {"-1", "-16", "-0x100", "-0x80000000", "0x80000000", "0xFFFFFFFF", "-7"};
  for (int line = 0; line < 16; ++line) {
    const std::string v = kValues[Draw(rng, static_cast<int>(std::size(kValues)))];
    const std::string n = std::to_string(Draw(rng, 64));
    const std::string op = Draw(rng, 2) == 0 ? ">>" : "<<";
    switch (Draw(rng, 3)) {
      case 0: out += " .8byte " + v + " " + op + " " + n + "\n"; break;
      case 1: out += " .8byte (" + v + op + n + ") + " + std::to_string(Draw(rng, 9)) + "\n"; break;
      default: out += " .8byte " + std::to_string(Draw(rng, 9)) + " + " + v + " " + op + " " + n + "\n"; break;
    }
  }
  return out;
}

// Data of each width after a byte, a short or a string, so that most land
// at odd offsets, and labels between them reached from the text.
std::string DataAtOddOffsets(std::mt19937& rng) {
  std::string out = " .data\n";
  int labels = 0;
  for (int line = 0; line < 14; ++line) {
    if (Draw(rng, 4) == 0) out += "d" + std::to_string(labels++) + ":\n";
    const std::string n = std::to_string(Draw(rng, 30000));
    switch (Draw(rng, 13)) {
      case 0: out += " .byte " + std::to_string(Draw(rng, 256)) + "\n"; break;
      case 1: out += " .short " + n + "\n"; break;
      case 2: out += " .hword " + n + "\n"; break;
      case 3: out += " .word " + n + "\n"; break;
      case 4: out += " .long " + n + ", -" + n + "\n"; break;
      case 5: out += " .int " + n + "\n"; break;
      case 6: out += " .2byte " + n + "\n"; break;
      case 7: out += " .4byte " + n + "\n"; break;
      case 8: out += " .8byte " + n + "\n"; break;
      case 9: out += " .float " + n + ".25\n"; break;
      case 10: out += " .double -" + n + ".5\n"; break;
      case 11: out += " .ascii \"x" + n + "\"\n"; break;
      default: {
        // A fill value whole in its unit (at most four bytes of it are
        // written): GNU mode refuses one GNU as would truncate.
        const int unit = 1 + Draw(rng, 8);
        const size_t digits = 2 * static_cast<size_t>(std::min(unit, 4));
        out += " .fill 2, " + std::to_string(unit) + ", 0x" + n.substr(n.size() > digits ? n.size() - digits : 0) + "\n";
        break;
      }
    }
  }
  if (labels > 0) {
    out += " .text\n";
    for (int i = 0; i < labels; ++i) out += " lis 9,d" + std::to_string(i) + "@ha\n la 9,d" + std::to_string(i) + "@l(9)\n";
    out += " .data\n .long d0\n";
  }
  return out;
}

// Values whose top bit of 64 is set, or that carry past 64 bits, in the
// directives that read more than GNU as's 64 bits: `.sleb128` takes the
// sign from a bit past them GNU as keeps (`1<<63` is positive, `0-1`
// not), `.octa` extends by GNU as's own sign of the value. Equates of
// such values and label distances are among the operands, and an equate
// used before its line, which GNU as reads as the value's sign says.
std::string WideValuesPastTheirSign(std::mt19937& rng) {
  const char* const kValues[] = {"0", "1", "5", "-1", "-2", "0xFFFFFFFFFFFFFFFF",
                                 "0x8000000000000000", "0x7FFFFFFFFFFFFFFF", "(1<<63)", "~0",
                                 "(0-1)", "e1", "e2", "e3", "-e1", "(a-b)", "(b-a)"};
  auto value = [&] {
    std::string v = kValues[Draw(rng, static_cast<int>(std::size(kValues)))];
    switch (Draw(rng, 6)) {
      case 0: return "-" + v;
      case 1: return "~" + v;
      default: return v;
    }
  };
  const char* const kDirectives[] = {".sleb128", ".sleb128", ".uleb128", ".octa", ".8byte"};
  std::string out = " .data\na: .long 0\nb:\n e1 = -1\n e2 = 1<<63\n e3 = a - b\n";
  for (int line = 0; line < 16; ++line) {
    out += " " + Pick(rng, kDirectives) + " " + value();
    if (Chance(rng, 70)) {
      const std::string_view op = kOperators[Draw(rng, static_cast<int>(std::size(kOperators)))];
      const bool counted = op == "/" || op == "%" || op == "<<" || op == ">>";
      std::string right = counted ? RightOperand(rng, op) : value();
      if (op == "!" && right[0] == '!') right = "(" + right + ")";
      out += " " + std::string(op) + " " + right;
    }
    out += "\n";
  }
  return out + " .sleb128 late, -late, ~late\n late = -1\n";
}

constexpr GeneratorRow kValueRows[] = {
    {"operator pairs", OperatorPairs},
    {"shifts of negative values", ShiftsOfNegativeValues},
    {"data at odd offsets", DataAtOddOffsets},
    {"wide values past their sign", WideValuesPastTheirSign},
};

TEST_F(GnuDifferential, ValuesAndDataAreGnuAsS) { Check(kValueRows); }

}  // namespace gnu_values
}  // namespace
}  // namespace vx::assembler::testing
