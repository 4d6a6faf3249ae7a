// The two languages a source is read in, each one row of the same record:
// the native syntax, and GNU mode, which reads GNU as's language. This
// record is the one place where the two differ: every routine that reads
// or assembles a statement asks a field of the row in force by its name,
// never the mode itself. The row is chosen where the mode is set (the
// panel, `#pragma gnu_mode`) and kept with each statement's state, so
// that a statement assembled again at the end of the file is read by the
// row it stood under; what the end of the file settles carries the row it
// was made under, or a mark from it (a relocation's, a symbol's, a
// section's, a macro's), so that a trailing `#pragma gnu_mode off`
// changes nothing before it. Each field says, in a line, how GNU mode
// differs.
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

// One line a field: what it turns on, and in brackets what the other row
// does where that is not plain. GNU mode's row sets every field but four
// the native syntax's sets (columnComments, equateWordAfterName,
// dataAlignedByOption, harmlessRedefinitionNoted); the rest hold values.
struct Dialect {
  // ---- Lines and statements
  bool columnComments;      // "*", ".*", "--", ";" begin a comment line; ";" or ".*" end operands
  bool hashToLineEnd;       // "#" comments to the end of the physical line, wherever it stands
  bool blockComments;       // "/* */" comments, over several lines too
  char separator;           // what separates statements on a line (0: nothing does)
  bool labelsNeedColon;     // a label has its colon (native: a name in column 1 is one too)
  bool equateWordAfterName; // `NAME equ V` and `NAME set V` define NAME (GNU: "bl set" calls set)
  bool quoteIsCharacter;    // "'" always begins a character constant: `.byte 'a,'b`, a macro's `'\a`
  bool looseEscapes;        // `\x` takes all hex digits, octal 8 and 9, `\a` is "a" (native: bell)
  bool quotedNames;         // a name may be written in double quotes (`"a-b":`, `.long "a-b"`)
  bool atNamesPlain;        // a name that begins with "@" (`"@etb_8000":`) is a name as any other, the
                            // same wherever it is written (native: a label local to the labels around it)
  bool numericLocalLabels;  // `1:` may be defined again and again, reached as `1b` and `1f`

  // ---- Expressions
  OperatorPrecedence precedence;  // each binary operator's rank; 0: none of the dialect's
  bool wrapModulo64;        // `+ - * <<`, negation and numbers wrap at 2^64 (native: overflow)
  bool cNumbersOnly;        // numbers as C writes them: `$1F`, `%101`, `1Fh`, `10d` are none
  bool negatedSymbolRefused;  // a symbol negated or taken from a number is refused (`0 - a + b`)
  bool logicalShiftRight;   // `>>` shifts zeros into the 64-bit value (native: the sign)
  bool shiftCountTo63;      // a shift by more than 63 is refused (native: gives 0 or -1)
  bool valueIsLowHalf;      // a 32-bit result is the low half of the 64-bit one (native: 32-bit signed)
  bool trueIsMinusOne;      // a comparison that holds gives -1 (native: 1)
  bool missingOperandIsZero;  // an operand left out after a binary operator (`1 +`) is 0, with a warning
  bool percentRegisters;    // `%r3`, `%cr7` name registers (GCC's -mregnames); `%hi(x)` stays a function
  bool startAndSizeOf;      // `.startof.(NAME)`, `.sizeof.(NAME)`: the link's start and size of NAME
  bool standardSectionNames;  // `.text`, `.data`, `.bss` are their section's start before it is entered
  bool weakWaitsForLabel;   // a `.weak` name, as a global one, may be defined by a later label
  bool localAndFixupOperators;  // `@local` and `@fixup` are relocation operators
  bool namesUnknownRelocation;  // a refused relocation operator (`@tprel`) is named in its message
  bool registersOnlyInTheirOperands;  // predefined register names leave the names free for symbols
  bool conditionNamesAnyCase;   // condition names (`cr7`, `lt`) are read in any case
  bool equatesBeforeRegisters;  // a name made an equate (`.set f1,5`) is its value where a register goes
  bool equatesWaitForLabels;    // an equate may wait for a later label; the latest value up to a line counts
  bool globalEquatesUsedEarlyRelocate;  // a use before a global equate's value is a relocation to it
  bool undefinedAreExternal;    // a name defined nowhere is an external reference (native: an error)
  bool namesInSymbolTable;  // every name defined, typed or sized but `.L` and numeric ones is in the table

  // ---- Macros, conditionals and repeats
  bool macrosBeforeInstructions;  // a macro is tried before an instruction of its name (`.macro nop`)
  bool qualifiedMacroParameters;  // a macro defined so takes parameters by commas or blanks, `:req`,
                                  // `:vararg`, `=default`, and calls by `name=value`; no `LOCAL` line
  bool ampersandParameters; // `&name` in a body, in a text too, stands for the parameter
  bool emptyJoiner;         // `\()` in a body joins what stands on either side of it
  bool blankAndStringConditionals;  // `.ifb`, `.ifnb`, `.ifeqs`, `.ifnes` are known
  bool ifdefOfDefinedNames;  // `.ifdef` holds for a name defined (a section's too), not one only declared
  bool ifcComparesText;     // `.ifc` compares the texts around the first comma as written (native: folded)
  bool conditions64Bits;    // `.if` tests all 64 bits of its value (native: the low 32)
  bool irpValuesAsArguments;  // `.irp` values parted as a call's (`.irp p,1 2,`: two passes)
  bool irpcSkipsBlanks;     // `.irpc` passes over the blanks of a text not quoted
  bool emptyRepeatRunsOnce; // a repeat with no values runs once, the symbol empty (native: never)
  bool repeatCountsCalls;   // `\@` in an `.irp` or `.irpc` body is the count of macro calls before it
  bool repeatNamesOwnLine;  // a repeated body's message names its own line (native: the `.endr`)

  // ---- Instructions
  bool startsInText;        // the assembly starts in `.text` (native: in no section)
  bool instructionsInAnySection;  // an instruction may stand in any section of contents (native: code)
  bool immediateSignByInstruction;  // 16-bit immediate's sign by instruction (native: either, by row)
  bool vectorRegistersByNumber;  // a vector register may be written as its number (`stvx 20,0,3`)
  bool syncZeroIsSync;      // `sync 0` is sync itself
  bool checksFieldsTogether;  // GNU as's refusals of a field by the ones before it (an update of r0)
  bool branchHintOperand;   // a conditional branch takes a hint operand after its target
  bool branchAddendsUnaligned;  // a branch left to the link, without a hint, may reach a symbol plus
                                // an addend that is no multiple of 4 (`bl c+3`)
  bool hintsAsGnuAs;  // "+" where BO is written (`bc+`) sets the y bit whatever the direction, and
                      // "-" there, or either sign on a branch that takes no hint, is refused
  bool rotationsModuloWidth;  // rotation and mask numbers checked as written, results modulo the width
  uint8_t lastBatRegister;  // the highest BAT register number (7: the 750's kin's eight)
  bool stackAndTocNames;    // `sp` and `rtoc` name r1 and r2
  bool gekkoSprMnemonics;   // the Gekko's SPR mnemonics (`mfgqr`, `mthid2`, ...) at its processor
  bool alignedRelocationsAnywhere;  // an address at any offset takes R_PPC_ADDR* (native: UADDR)
  bool bindingDecidesReferences;  // a label reference goes, once the file is read, to a global or weak
                                  // label, else to its section (native: to the section at once)

  // ---- Directives
  bool extendedDirectiveSet;  // GNU as's directive names are known (`.subsection`, `.struct`, `.nop`,
                              // `.altmacro`...), `.word` two bytes, `.equ` a `.set`, `.equiv` a constant
  bool extraOperandsRefused;  // operands past those a directive reads are refused (native: dropped)
  bool valuesFitTheirWidth; // data, fill, padding fit their width by the 64-bit value, either sign
  bool wholeBignumData;     // a number past 64 bits written alone as data keeps all its bytes
  bool extraBitSignsLeb;    // `.sleb128` signs a value by GNU as's bit past 64 (`1<<63` is > 0)
  bool emptyDataWritesNothing;  // data with no values writes nothing, a value left out is 0
  bool dataAlignedByOption; // data directives are aligned to their width under the alignment option
  bool floatLetterPrefix;   // `.float 0f1.5`: a digit 0 and a letter may come before the number
  bool nanAllFractionBits;  // a NaN has every bit of its fraction set (native: the C library's)
  bool adjacentStringsJoin; // texts written one after another are one (`.asciz "a" "b"`)
  bool longStrings;         // a string directive's text may be a statement's fill long (native: 1 KB)
  bool countsIn64Bits;      // a count or size is read in 64 bits: -1 negative (native: signed 32-bit)
  bool countsWaitForLabels; // `.space end-start` may come before `end:` (native: refused)
  uint32_t largestCount;    // the largest count or size a directive may ask for
  bool fillOfNoWidth;       // `.fill N,0` writes nothing (native: the width is refused)
  bool fillValueTo4Bytes;   // a fill unit wider than 4 bytes holds the value's 4 bytes, then zeros
  bool orgToPlace;          // `.org` takes a place in the current section (`.org .+4`) too
  bool alignIsPowerOfTwo;   // `.align N` asks for 2^N bytes (native: N bytes)
  bool emptyFillIsZero;     // an empty fill with no limit after it (`.p2align 4,`) is 0
  bool zeroLimitIsNone;     // a padding limit of 0 is none (native: pads nothing)
  bool paddingInWholeUnits; // padding with a fill wider than a byte takes whole units, or is refused
  bool codePaddedWithNops;  // code is padded with nops, a branch over more than four (native: zeros)
  bool largeAlignmentsSilent;  // an alignment past 16 KB is kept without a warning
  bool lastValueTakesBinding;  // an equate's last value takes the name's binding and type
  bool equatesAliasUndefined;  // `a = ext + 4` of a name defined nowhere stands for it wherever used
  bool equateToCommonRefused;  // an equate to or of a common symbol is refused
  bool numberAfterLabelChecked;  // a name's last value, a number after a label's place (`.set s,l`
                                 // then `.set s,5`), is refused where GNU as writes it moved
  bool harmlessRedefinitionNoted;  // a constant given again its value is noted (GNU: refused)
  bool weakCommonRefused;   // a symbol may not be both weak and common
  bool externDoesNothing;   // `.extern` does nothing: an unused name stays out of the object
  bool sectionSymbolsStayLocal;  // `.globl` of a section's name leaves it local, with a warning
  bool typeBeforeLabel;     // `.type` or `.size` before the label makes the name, to be defined
  bool elfSymbolTypes;      // `.type` takes every ELF type (`@tls_object`, `@common`, `STT_FUNC`, `%object`
                            // ...) and a TLS or ifunc type stays (native: `@function`, `@object`)
  bool threadLocalBySection;  // a symbol defined in a thread-local section (flag `T`) is of the TLS type
  bool lcommAlignsTo8;      // `.lcomm` without a positive alignment aligns to 8
  bool negativeAlignmentIsNone;  // a negative `.comm` alignment is none, with a warning (native: refused)
  bool localCommonsAfterBss;  // a local common goes to subsection 1 of `.bss`, after its statements
  bool commonOfTypedName;   // `.comm` takes a name only typed or sized so far (native: declared only)
  bool commonsAreObjects;   // a common symbol is of the object type
  bool commonAlignedToSize; // a common's default alignment: its size's power of two, at most 16
  bool commonDeclaredAgain;   // `.comm` again keeps the size, takes the alignment (native: refused)
  bool offsetLeavesPrevious;  // `.offset` and `.struct` are a change of section `.previous` goes back from
  bool structuresHoldNoValues;  // a structure's layout (`.offset`, `.struct`) holds room, no values
  bool declarationsInStructures;  // what stores nothing (`.globl`, `.type`, `.comm`) may stand in one
  bool numberedSubsections; // `.text N`, `.data N`, `.pushsection NAME,N` enter numbered subsections
  bool sectionFlagLetters;  // `.section NAME,"FLAGS",@TYPE,...`: flag letters, types, groups, `o` links;
                            // a name alone takes its name's flags (native: alignment, type, flags by number)
  bool sectionNamesExact;   // a standard section is named exactly as written (native: any case, dot or not)
  bool identWritesComment;  // `.ident` writes its text into ".comment" (native: ignored)
  bool writesGnuAttributes; // `.gnu_attribute` writes ".gnu.attributes" (native: ignored)
  bool lineTableForDebugInfo;  // ".debug_info" written without a line table gets GNU as's empty one
  bool warnsStabsDropped;   // the dropped `.stabs` records are named once, with what to do instead

  // ---- What GNU as refuses besides
  bool relocationOperatorPlaced;  // "@" out of parentheses, in operands and data (native: anywhere)
  bool conditionNamesDefined;  // a condition's names are defined before it (native: unknown ones are 0)
  bool floatRangeOfGnuAs;   // a float is refused past the format's range, GNU as's (native: FLT_MAX)
  bool floatTiesAwayFromZero;  // a whole number halfway between two floats (below 2^64 for a single, 2^96
                               // for a double) takes the larger magnitude (native: the even one)
  bool funcPairsChecked;    // `.endfunc` closes a `.func`, which closes before another opens
  bool machinesNamed;       // `.machine` names an instruction set GNU as knows, `push` or `pop`
                            // (native: anything)
  bool callQuotesClosed;    // a macro call's or a repeat's values close their double quotes
  bool lastLineNotContinued;  // the last line does not end in a backslash, which continues it
  bool directivesHaveDot;   // a directive is named with its dot (`long 5` is no `.long`)
  bool labelAgainInPlace;   // a label given again where it stands is taken (native: refused)
  bool loneEndWarned;       // an `.endr` or `.endm` closing nothing is warned of (native: refused)

  // ---- Sections and the object file
  SectionStackKind sectionStack;  // how `.previous` and `.popsection` go back
  bool mergedPaddedToEntrySize;   // a merged data section is padded as GNU as pads it
  bool fileSymbolFromDirective;  // the FILE symbol is named by `.file` (native: by the source file)
  bool lineWithoutFile;     // `.line N` without `.file` writes nothing (GNU as numbers its messages so)
  bool plainHeaderFlags;    // the object's header flags are none, as GNU as's (native: EF_PPC_EMB)
  // The four below, as plainHeaderFlags, follow the row the assembly began in: they shape the file.
  bool sectionsInTextOrder;  // `.text`, `.data`, `.bss` head the headers, the rest follow as the
                             // text made them, as a link places them (native: newest first)
  bool relocationsByOffset;  // a section's relocations are listed by offset (native: as made)
  bool relocationTablesInfoLinked;  // a relocation table's header has SHF_INFO_LINK
  bool sectionSymbolsSizeless;      // a section's symbol has size 0 (native: the section's size)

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
    .atNamesPlain = false,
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
    .cNumbersOnly = false,
    .negatedSymbolRefused = false,
    .logicalShiftRight = false,
    .shiftCountTo63 = false,
    .valueIsLowHalf = false,
    .trueIsMinusOne = false,
    .missingOperandIsZero = false,
    .percentRegisters = false,
    .startAndSizeOf = false,
    .standardSectionNames = false,
    .weakWaitsForLabel = false,
    .localAndFixupOperators = false,
    .namesUnknownRelocation = false,
    .registersOnlyInTheirOperands = false,
    .conditionNamesAnyCase = false,
    .equatesBeforeRegisters = false,
    .equatesWaitForLabels = false,
    .globalEquatesUsedEarlyRelocate = false,
    .undefinedAreExternal = false,
    .namesInSymbolTable = false,
    .macrosBeforeInstructions = false,
    .qualifiedMacroParameters = false,
    .ampersandParameters = false,
    .emptyJoiner = false,
    .blankAndStringConditionals = false,
    .ifdefOfDefinedNames = false,
    .ifcComparesText = false,
    .conditions64Bits = false,
    .irpValuesAsArguments = false,
    .irpcSkipsBlanks = false,
    .emptyRepeatRunsOnce = false,
    .repeatCountsCalls = false,
    .repeatNamesOwnLine = false,
    .startsInText = false,
    .instructionsInAnySection = false,
    .immediateSignByInstruction = false,
    .vectorRegistersByNumber = false,
    .syncZeroIsSync = false,
    .checksFieldsTogether = false,
    .branchHintOperand = false,
    .branchAddendsUnaligned = false,
    .hintsAsGnuAs = false,
    .rotationsModuloWidth = false,
    .lastBatRegister = 3,
    .stackAndTocNames = false,
    .gekkoSprMnemonics = false,
    .alignedRelocationsAnywhere = false,
    .bindingDecidesReferences = false,
    .extendedDirectiveSet = false,
    .extraOperandsRefused = false,
    .valuesFitTheirWidth = false,
    .wholeBignumData = false,
    .extraBitSignsLeb = false,
    .emptyDataWritesNothing = false,
    .dataAlignedByOption = true,
    .floatLetterPrefix = false,
    .nanAllFractionBits = false,
    .adjacentStringsJoin = false,
    .longStrings = false,
    .countsIn64Bits = false,
    .countsWaitForLabels = false,
    .largestCount = 0x7FFF'FFFF,
    .fillOfNoWidth = false,
    .fillValueTo4Bytes = false,
    .orgToPlace = false,
    .alignIsPowerOfTwo = false,
    .emptyFillIsZero = false,
    .zeroLimitIsNone = false,
    .paddingInWholeUnits = false,
    .codePaddedWithNops = false,
    .largeAlignmentsSilent = false,
    .lastValueTakesBinding = false,
    .equatesAliasUndefined = false,
    .equateToCommonRefused = false,
    .numberAfterLabelChecked = false,
    .harmlessRedefinitionNoted = true,
    .weakCommonRefused = false,
    .externDoesNothing = false,
    .sectionSymbolsStayLocal = false,
    .typeBeforeLabel = false,
    .elfSymbolTypes = false,
    .threadLocalBySection = false,
    .lcommAlignsTo8 = false,
    .negativeAlignmentIsNone = false,
    .localCommonsAfterBss = false,
    .commonOfTypedName = false,
    .commonsAreObjects = false,
    .commonAlignedToSize = false,
    .commonDeclaredAgain = false,
    .offsetLeavesPrevious = false,
    .structuresHoldNoValues = false,
    .declarationsInStructures = false,
    .numberedSubsections = false,
    .sectionFlagLetters = false,
    .sectionNamesExact = false,
    .identWritesComment = false,
    .writesGnuAttributes = false,
    .lineTableForDebugInfo = false,
    .warnsStabsDropped = false,
    .relocationOperatorPlaced = false,
    .conditionNamesDefined = false,
    .floatRangeOfGnuAs = false,
    .floatTiesAwayFromZero = false,
    .funcPairsChecked = false,
    .machinesNamed = false,
    .callQuotesClosed = false,
    .lastLineNotContinued = false,
    .directivesHaveDot = false,
    .labelAgainInPlace = false,
    .loneEndWarned = false,
    .sectionStack = SectionStackKind::kPerSection,
    .mergedPaddedToEntrySize = false,
    .fileSymbolFromDirective = false,
    .lineWithoutFile = false,
    .plainHeaderFlags = false,
    .sectionsInTextOrder = false,
    .relocationsByOffset = false,
    .relocationTablesInfoLinked = false,
    .sectionSymbolsSizeless = false,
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
    .atNamesPlain = true,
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
    .cNumbersOnly = true,
    .negatedSymbolRefused = true,
    .logicalShiftRight = true,
    .shiftCountTo63 = true,
    .valueIsLowHalf = true,
    .trueIsMinusOne = true,
    .missingOperandIsZero = true,
    .percentRegisters = true,
    .startAndSizeOf = true,
    .standardSectionNames = true,
    .weakWaitsForLabel = true,
    .localAndFixupOperators = true,
    .namesUnknownRelocation = true,
    .registersOnlyInTheirOperands = true,
    .conditionNamesAnyCase = true,
    .equatesBeforeRegisters = true,
    .equatesWaitForLabels = true,
    .globalEquatesUsedEarlyRelocate = true,
    .undefinedAreExternal = true,
    .namesInSymbolTable = true,
    .macrosBeforeInstructions = true,
    .qualifiedMacroParameters = true,
    .ampersandParameters = true,
    .emptyJoiner = true,
    .blankAndStringConditionals = true,
    .ifdefOfDefinedNames = true,
    .ifcComparesText = true,
    .conditions64Bits = true,
    .irpValuesAsArguments = true,
    .irpcSkipsBlanks = true,
    .emptyRepeatRunsOnce = true,
    .repeatCountsCalls = true,
    .repeatNamesOwnLine = true,
    .startsInText = true,
    .instructionsInAnySection = true,
    .immediateSignByInstruction = true,
    .vectorRegistersByNumber = true,
    .syncZeroIsSync = true,
    .checksFieldsTogether = true,
    .branchHintOperand = true,
    .branchAddendsUnaligned = true,
    .hintsAsGnuAs = true,
    .rotationsModuloWidth = true,
    .lastBatRegister = 7,
    .stackAndTocNames = true,
    .gekkoSprMnemonics = true,
    .alignedRelocationsAnywhere = true,
    .bindingDecidesReferences = true,
    .extendedDirectiveSet = true,
    .extraOperandsRefused = true,
    .valuesFitTheirWidth = true,
    .wholeBignumData = true,
    .extraBitSignsLeb = true,
    .emptyDataWritesNothing = true,
    .dataAlignedByOption = false,
    .floatLetterPrefix = true,
    .nanAllFractionBits = true,
    .adjacentStringsJoin = true,
    .longStrings = true,
    .countsIn64Bits = true,
    .countsWaitForLabels = true,
    .largestCount = 0xFFFF'FFFF,
    .fillOfNoWidth = true,
    .fillValueTo4Bytes = true,
    .orgToPlace = true,
    .alignIsPowerOfTwo = true,
    .emptyFillIsZero = true,
    .zeroLimitIsNone = true,
    .paddingInWholeUnits = true,
    .codePaddedWithNops = true,
    .largeAlignmentsSilent = true,
    .lastValueTakesBinding = true,
    .equatesAliasUndefined = true,
    .equateToCommonRefused = true,
    .numberAfterLabelChecked = true,
    .harmlessRedefinitionNoted = false,
    .weakCommonRefused = true,
    .externDoesNothing = true,
    .sectionSymbolsStayLocal = true,
    .typeBeforeLabel = true,
    .elfSymbolTypes = true,
    .threadLocalBySection = true,
    .lcommAlignsTo8 = true,
    .negativeAlignmentIsNone = true,
    .localCommonsAfterBss = true,
    .commonOfTypedName = true,
    .commonsAreObjects = true,
    .commonAlignedToSize = true,
    .commonDeclaredAgain = true,
    .offsetLeavesPrevious = true,
    .structuresHoldNoValues = true,
    .declarationsInStructures = true,
    .numberedSubsections = true,
    .sectionFlagLetters = true,
    .sectionNamesExact = true,
    .identWritesComment = true,
    .writesGnuAttributes = true,
    .lineTableForDebugInfo = true,
    .warnsStabsDropped = true,
    .relocationOperatorPlaced = true,
    .conditionNamesDefined = true,
    .floatRangeOfGnuAs = true,
    .floatTiesAwayFromZero = true,
    .funcPairsChecked = true,
    .machinesNamed = true,
    .callQuotesClosed = true,
    .lastLineNotContinued = true,
    .directivesHaveDot = true,
    .labelAgainInPlace = true,
    .loneEndWarned = true,
    .sectionStack = SectionStackKind::kGnu,
    .mergedPaddedToEntrySize = true,
    .fileSymbolFromDirective = true,
    .lineWithoutFile = true,
    .plainHeaderFlags = true,
    .sectionsInTextOrder = true,
    .relocationsByOffset = true,
    .relocationTablesInfoLinked = true,
    .sectionSymbolsSizeless = true,
};

// The row of a mode: GNU as's language or the native one.
constexpr const Dialect* DialectFor(bool gnuMode) { return gnuMode ? &kGnuDialect : &kNativeDialect; }

}  // namespace vx::assembler
