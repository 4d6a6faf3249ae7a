// The two languages a source is read in, each one row of the same record:
// the native syntax, and GNU mode, which reads GNU as's language. This
// record is the one place where the two differ: every routine that reads
// or assembles a statement asks a field of the row in force by its name,
// never the mode itself. The row is chosen where the mode is set (the
// panel, `#pragma gnu_mode`) and kept with each statement's state, so
// that a statement assembled again at the end of the file is read by the
// row it stood under. Each field says, in a line, how GNU mode differs.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <utility>

namespace vx::assembler {

// How `.previous` and `.popsection` go back to a section left.
enum class SectionStackKind : uint8_t {
  // Each section remembers the one the location came from, which
  // `.previous` enters; `.popsection` enters the section `.pushsection`
  // left, which then remembers the popped one.
  kPerSection,
  // GNU as's: one section before the current one (each section directive
  // makes the current section the previous one, even when it names the
  // same), which `.previous` swaps with the current one; `.pushsection`
  // keeps both and `.popsection` restores both. A section may be cut into
  // numbered subsections, laid out in number order.
  kGnu,
};

// The binary operators of expressions, read once by the lexer; the
// dialect's table ranks them. Pairs of spellings with one meaning share
// a value ("%" and "//", "!=" and "<>").
enum class BinaryOperator : uint8_t {
  kRelocation,  // "@", a relocation operator's name after it
  kMultiply,
  kDivide,
  kRemainder,
  kAdd,
  kSubtract,
  kShiftLeft,
  kShiftRight,
  kLess,
  kLessEqual,
  kGreater,
  kGreaterEqual,
  kEqual,
  kNotEqual,
  kAnd,
  kXor,
  kOr,
  kOrNot,  // "!": a | ~b
  kLogicalAnd,
  kLogicalOr,
  kCount,
};

// The precedence of each binary operator, higher binding tighter; 0: not
// an operator of the dialect.
using OperatorPrecedence = std::array<uint8_t, static_cast<size_t>(BinaryOperator::kCount)>;

constexpr OperatorPrecedence RankOperators(std::initializer_list<std::pair<BinaryOperator, uint8_t>> ranks) {
  OperatorPrecedence table{};
  for (const auto& [op, precedence] : ranks) table[static_cast<size_t>(op)] = precedence;
  return table;
}

struct Dialect {
  // ---- Lines and statements
  // Comment forms at the start of a line besides `#` ("*", ".*", "--",
  // ";"), and ";" or ".*" ending the operand field.
  bool columnComments;
  // "#" begins a comment that runs to the end of the physical line,
  // wherever it stands outside a quoted text.
  bool hashToLineEnd;
  // "/* */" comments, over several lines too.
  bool blockComments;
  // What separates statements on a line (0: nothing does).
  char separator;
  // A label has its colon; otherwise a name in column 1 is a label too
  // (unless the colon option is on).
  bool labelsNeedColon;
  // `NAME equ VALUE` and `NAME set VALUE` define NAME; GNU mode reads a
  // directive only where the mnemonic stands ("bl set" calls set).
  bool equateWordAfterName;
  // A single quote always begins a character constant (the quote, one
  // character or escape, and a closing quote if one follows), as GNU as
  // reads it: `.byte 'a,'b` is two values, and a macro's `'\a` is no
  // parameter. Otherwise a text in single quotes is a string, and a quote
  // with no partner a character.
  bool quoteIsCharacter;
  // Escapes of quoted texts: `\x` takes every hexadecimal digit (native:
  // two), an octal escape takes 8 and 9, `\a` and other letters stand for
  // themselves (native: `\a` is the bell).
  bool looseEscapes;
  // A name may be written in double quotes (`"a-b":`, `.long "a-b"`).
  bool quotedNames;
  // Labels of digits alone (`1:`) may be defined again and again, each
  // reached as `1b` (the last before) or `1f` (the next).
  bool numericLocalLabels;

  // ---- Expressions
  OperatorPrecedence precedence;
  // Values are 64-bit words: `+ - * <<` and negation wrap modulo 2^64 and
  // a number may take all 64 bits (native: signed, passing 64 bits is an
  // overflow).
  bool wrapModulo64;
  // `>>` shifts zeros in, the 64-bit value read unsigned (native: the sign).
  bool logicalShiftRight;
  // A shift by more than 63 is refused (native: it gives 0 or -1).
  bool shiftCountTo63;
  // An operator's 32-bit value is the low half of its 64-bit result
  // (native: computed in 32-bit signed arithmetic, `0xFFFFFFFF/2` is 0).
  bool valueIsLowHalf;
  // A comparison that holds gives -1 (native: 1).
  bool trueIsMinusOne;
  // `%r3` or `%cr7` names a register (GCC's -mregnames); `%hi(x)` is still
  // a function.
  bool percentRegisters;
  // `.text`, `.data` and `.bss` name their section's start even before
  // the section is entered.
  bool standardSectionNames;
  // A name declared `.weak` waits for the end of the file as one declared
  // global does: a later label may define it (`d1 - d0` is a distance).
  bool weakWaitsForLabel;
  // An unknown relocation operator is named in its message.
  bool namesUnknownRelocation;
  // The register and condition names the assembler defines are read only
  // in an operand of their kind, and leave the names free for the
  // program's own symbols (native: symbols like any other).
  bool registersOnlyInTheirOperands;
  // Condition names (`cr7`, `lt`) are read in any case.
  bool conditionNamesAnyCase;
  // A name the program made an equate (`.set f1,5`) stands for its value
  // where a register is read.
  bool equatesBeforeRegisters;
  // An equate may wait for a later label and take its place among the
  // name's values afterwards, so the value in force is the latest given
  // up to the statement (native: values come in the text's order).
  bool equatesWaitForLabels;
  // A name defined nowhere in the file is an external reference once the
  // file is read (native: an error).
  bool undefinedAreExternal;
  // Every label but the compilers' local ones (`.L`, numeric) goes into
  // the object's symbol table.
  bool labelsInSymbolTable;

  // ---- Macros, conditionals and repeats
  // A macro is tried before an instruction of the same name (`.macro nop`).
  bool macrosBeforeInstructions;
  // A macro's parameters and arguments as GNU as reads them: separated by
  // commas or blanks, `:req`, `:vararg`, `=default` and `name=value`.
  bool gnuMacroParameters;
  // `&name` in a body (in a text too) stands for the parameter.
  bool ampersandParameters;
  // `\()` in a body joins what stands on either side of it.
  bool emptyJoiner;
  // The conditionals `.ifb`, `.ifnb`, `.ifeqs` and `.ifnes` are known.
  bool blankAndStringConditionals;
  // `.ifc` compares the text before the first comma with the rest as
  // written, the case counting, runs of blanks read as one (native: two
  // operands, the case folded).
  bool ifcComparesText;
  // `.if` and its kin test all 64 bits of the value (native: the low 32).
  bool conditions64Bits;
  // `.irp p,1,2,` ends at its last comma (two passes, not three).
  bool irpTrailingCommaEnds;
  // `.irpc` passes over the blanks of a text not quoted.
  bool irpcSkipsBlanks;
  // A repeat with no values runs its body once, the symbol empty (native:
  // not at all).
  bool emptyRepeatRunsOnce;
  // A message from a repeated body names the body's own line (native: the
  // line that ended the repeat).
  bool repeatNamesOwnLine;

  // ---- Instructions
  // The assembly starts in `.text` (native: in no section, until a
  // section directive).
  bool startsInText;
  // An instruction may stand in any section of contents (native: code
  // sections only).
  bool instructionsInAnySection;
  // The 16-bit immediate's sign follows the instruction: signed for the
  // arithmetic, compares and traps, unsigned for the logical ones (native:
  // either sign wherever the row allows both).
  bool immediateSignByInstruction;
  // A vector register may be written as its number (`stvx 20,0,3`).
  bool vectorRegistersByNumber;
  // `sync 0` is sync itself.
  bool syncZeroIsSync;
  // The operands GNU as refuses by the fields before them (an update form
  // of r0, a load into its base register) are refused.
  bool checksFieldsTogether;
  // A conditional branch takes a hint operand after its target.
  bool branchHintOperand;
  // The rotation and mask numbers of a simplified mnemonic are checked as
  // written and what is computed from them kept modulo the width
  // (`srwi 3,3,0` rotates by 0; native: a negative result is refused).
  bool rotationsModuloWidth;
  // The highest BAT register number (7: the 750's kin's eight; native: 3).
  uint8_t lastBatRegister;
  // `sp` and `rtoc` name r1 and r2.
  bool stackAndTocNames;
  // The Gekko's SPR mnemonics (`mfgqr`, `mthid2`, ...) at its processor.
  bool gekkoSprMnemonics;
  // An address at any offset takes the aligned relocation types, as the
  // link writes them byte by byte (native: R_PPC_UADDR* when unaligned).
  bool alignedRelocationsAnywhere;
  // A reference to a label names the label until the file is read, then
  // goes to it if it ended global or weak, else to its section; a branch
  // to a local label of its own section is resolved in the word and keeps
  // its relocation (native: a label's section at once).
  bool bindingDecidesReferences;

  // ---- Sections and the object file
  SectionStackKind sectionStack;
  // A merged section of data is padded to its entry size.
  bool mergedPaddedToEntrySize;
  // The FILE symbol is named as `.file` names the source (native: after
  // the source file's name).
  bool fileSymbolFromDirective;

  int Precedence(BinaryOperator op) const { return precedence[static_cast<size_t>(op)]; }
};

inline constexpr Dialect kNativeDialect{
    .columnComments = true,
    .hashToLineEnd = false,
    .blockComments = false,
    .separator = 0,
    .labelsNeedColon = false,
    .equateWordAfterName = true,
    .quoteIsCharacter = false,
    .looseEscapes = false,
    .quotedNames = false,
    .numericLocalLabels = false,
    // As C ranks them, "@" binding tightest; "!" is no binary operator.
    .precedence = RankOperators({{BinaryOperator::kRelocation, 12},
                                 {BinaryOperator::kMultiply, 10},
                                 {BinaryOperator::kDivide, 10},
                                 {BinaryOperator::kRemainder, 10},
                                 {BinaryOperator::kAdd, 9},
                                 {BinaryOperator::kSubtract, 9},
                                 {BinaryOperator::kShiftLeft, 8},
                                 {BinaryOperator::kShiftRight, 8},
                                 {BinaryOperator::kLess, 7},
                                 {BinaryOperator::kLessEqual, 7},
                                 {BinaryOperator::kGreater, 7},
                                 {BinaryOperator::kGreaterEqual, 7},
                                 {BinaryOperator::kEqual, 6},
                                 {BinaryOperator::kNotEqual, 6},
                                 {BinaryOperator::kAnd, 5},
                                 {BinaryOperator::kXor, 4},
                                 {BinaryOperator::kOr, 3},
                                 {BinaryOperator::kLogicalAnd, 2},
                                 {BinaryOperator::kLogicalOr, 1}}),
    .wrapModulo64 = false,
    .logicalShiftRight = false,
    .shiftCountTo63 = false,
    .valueIsLowHalf = false,
    .trueIsMinusOne = false,
    .percentRegisters = false,
    .standardSectionNames = false,
    .weakWaitsForLabel = false,
    .namesUnknownRelocation = false,
    .registersOnlyInTheirOperands = false,
    .conditionNamesAnyCase = false,
    .equatesBeforeRegisters = false,
    .equatesWaitForLabels = false,
    .undefinedAreExternal = false,
    .labelsInSymbolTable = false,
    .macrosBeforeInstructions = false,
    .gnuMacroParameters = false,
    .ampersandParameters = false,
    .emptyJoiner = false,
    .blankAndStringConditionals = false,
    .ifcComparesText = false,
    .conditions64Bits = false,
    .irpTrailingCommaEnds = false,
    .irpcSkipsBlanks = false,
    .emptyRepeatRunsOnce = false,
    .repeatNamesOwnLine = false,
    .startsInText = false,
    .instructionsInAnySection = false,
    .immediateSignByInstruction = false,
    .vectorRegistersByNumber = false,
    .syncZeroIsSync = false,
    .checksFieldsTogether = false,
    .branchHintOperand = false,
    .rotationsModuloWidth = false,
    .lastBatRegister = 3,
    .stackAndTocNames = false,
    .gekkoSprMnemonics = false,
    .alignedRelocationsAnywhere = false,
    .bindingDecidesReferences = false,
    .sectionStack = SectionStackKind::kPerSection,
    .mergedPaddedToEntrySize = false,
    .fileSymbolFromDirective = false,
};

inline constexpr Dialect kGnuDialect{
    .columnComments = false,
    .hashToLineEnd = true,
    .blockComments = true,
    .separator = ';',
    .labelsNeedColon = true,
    .equateWordAfterName = false,
    .quoteIsCharacter = true,
    .looseEscapes = true,
    .quotedNames = true,
    .numericLocalLabels = true,
    // As GNU as ranks them: "* / % << >>" above the bit operators, above
    // "+ -", above the comparisons, above "&&", above "||"; a relocation
    // operator applies to all of the expression before it ("sym+4@ha").
    .precedence = RankOperators({{BinaryOperator::kRelocation, 1},
                                 {BinaryOperator::kMultiply, 9},
                                 {BinaryOperator::kDivide, 9},
                                 {BinaryOperator::kRemainder, 9},
                                 {BinaryOperator::kShiftLeft, 9},
                                 {BinaryOperator::kShiftRight, 9},
                                 {BinaryOperator::kAnd, 8},
                                 {BinaryOperator::kXor, 8},
                                 {BinaryOperator::kOr, 8},
                                 {BinaryOperator::kOrNot, 8},
                                 {BinaryOperator::kAdd, 7},
                                 {BinaryOperator::kSubtract, 7},
                                 {BinaryOperator::kLess, 4},
                                 {BinaryOperator::kLessEqual, 4},
                                 {BinaryOperator::kGreater, 4},
                                 {BinaryOperator::kGreaterEqual, 4},
                                 {BinaryOperator::kEqual, 4},
                                 {BinaryOperator::kNotEqual, 4},
                                 {BinaryOperator::kLogicalAnd, 3},
                                 {BinaryOperator::kLogicalOr, 2}}),
    .wrapModulo64 = true,
    .logicalShiftRight = true,
    .shiftCountTo63 = true,
    .valueIsLowHalf = true,
    .trueIsMinusOne = true,
    .percentRegisters = true,
    .standardSectionNames = true,
    .weakWaitsForLabel = true,
    .namesUnknownRelocation = true,
    .registersOnlyInTheirOperands = true,
    .conditionNamesAnyCase = true,
    .equatesBeforeRegisters = true,
    .equatesWaitForLabels = true,
    .undefinedAreExternal = true,
    .labelsInSymbolTable = true,
    .macrosBeforeInstructions = true,
    .gnuMacroParameters = true,
    .ampersandParameters = true,
    .emptyJoiner = true,
    .blankAndStringConditionals = true,
    .ifcComparesText = true,
    .conditions64Bits = true,
    .irpTrailingCommaEnds = true,
    .irpcSkipsBlanks = true,
    .emptyRepeatRunsOnce = true,
    .repeatNamesOwnLine = true,
    .startsInText = true,
    .instructionsInAnySection = true,
    .immediateSignByInstruction = true,
    .vectorRegistersByNumber = true,
    .syncZeroIsSync = true,
    .checksFieldsTogether = true,
    .branchHintOperand = true,
    .rotationsModuloWidth = true,
    .lastBatRegister = 7,
    .stackAndTocNames = true,
    .gekkoSprMnemonics = true,
    .alignedRelocationsAnywhere = true,
    .bindingDecidesReferences = true,
    .sectionStack = SectionStackKind::kGnu,
    .mergedPaddedToEntrySize = true,
    .fileSymbolFromDirective = true,
};

// The row of a mode: GNU as's language or the native one.
constexpr const Dialect* DialectFor(bool gnuMode) { return gnuMode ? &kGnuDialect : &kNativeDialect; }

}  // namespace vx::assembler
