// The state of one assembly: settings taken from the panels, the line state
// every message points into, symbols, sections and the counts of messages.
// One object per request, passed by reference to every routine; nothing is
// kept between requests.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "ascii.h"
#include "dialect.h"
#include "vx/plugin/records.h"
#include "vx/target/elf32.h"

namespace vx::assembler {

// Stops the assembly at once; caught by the request driver, which returns
// the code (1 user break, 3 fatal error, 0xFFFF refused memory).
struct AbortAssembly {
  int code;
};

// Byte offsets of the working copy of the assembler's panel record.
namespace settings {
inline constexpr size_t kSize = 3064;
inline constexpr size_t kVersion = 0;
inline constexpr size_t kWriteListing = 2;
inline constexpr size_t kPrefixFile = 4;  // 32 characters
inline constexpr size_t kColon = 0x24;
inline constexpr size_t kPeriod = 0x25;
inline constexpr size_t kSpace = 0x26;
inline constexpr size_t kCase = 0x27;
inline constexpr size_t kProcessorMask = 0x28;  // 32-bit
inline constexpr size_t kBigEndian = 0x30;
inline constexpr size_t kPreprocessorOn = 0x32;
inline constexpr size_t kTrigraphs = 0x33;
inline constexpr size_t kGnuMode = 0x35;
inline constexpr size_t kDebugInfo = 0x70;
inline constexpr size_t kPreprocessOnly = 0x71;
inline constexpr size_t kSourceName = 0x72;   // 128 characters
inline constexpr size_t kListingName = 0x172; // 123 characters
inline constexpr size_t kShowWarnings = 0xbf3;
inline constexpr size_t kWriteObject = 0xbf4;
}  // namespace settings

// Processor mask bits of instruction rows and `.option processor`.
inline constexpr uint32_t kGenericMask = 0x3FFFF;

// Symbol kinds and flags.
enum SymbolKind : uint8_t {
  kLabel = 1,       // label or relocatable equate
  kAbsolute = 2,    // equates, constants, condition-register names
  kRegister = 3,
  kSectionSym = 4,
  kTextSym = 5,
};
enum RegisterClass : uint8_t { kGpr = 1, kFpr = 3, kSpr = 5, kVr = 10 };
enum SymbolFlags : uint32_t {
  kGlobal = 0x1,
  kExternal = 0x2,
  kRedefinable = 0x4,
  kConstant = 0x8,
  kRelocatable = 0x20,
  kDefined = 0x40,
  kEmit = 0x200,
  kWeak = 0x400,
  kInText = 0x800,
  kGlobalOrExternal = 0x1000,
  kHasSize = 0x2000,
  kSmallData = 0x8000,
  kCommon = 0x20000,
  kSmallConst = 0x2000000,
  kSmallAbsolute = 0x4000000,
  kGnuUnique = 0x8000000,  // one definition kept for a program however many files give it
  // A register or condition name the assembler defines. Outside GNU mode
  // it is a symbol like any other and cannot be redefined; GNU mode reads
  // it only in an operand of its kind, as GNU as does, and leaves the name
  // free for the program's own symbols.
  kPredefined = 0x10000000,
  kDeclaredLocal = 0x20000000,  // `.local`: kept out of the link, a `.comm` of it allocated here
  kGroupSignature = 0x40000000,  // names a COMDAT group: a local symbol of its own, not a reference
  // GNU mode's `.type NAME,@common` of a name not yet defined: a common
  // symbol of no size, unless the file defines it after.
  kTypedCommon = 0x80000000,
};

struct Section;

struct Symbol {
  std::string name;      // as stored for lookup
  std::string spelling;  // as first written, for the object file
  uint8_t kind = kLabel;
  uint8_t regClass = 0;
  uint32_t flags = 0;
  int32_t value = 0;
  Section* section = nullptr;
  int32_t definitionLine = -1;
  uint32_t size = 0;
  // The statement (its count) whose `.size` gave `size`: a `.size` kept
  // until its value is known and assembled at the end gives way to one
  // after it in the text, as the text's last `.size` counts.
  int32_t sizeStatement = -1;
  uint32_t alignment = 0;
  // An equate's value in 64 bits, as the text computed it (INT64_MAX past
  // them): one that does not fit 32 bits is refused where it is stored.
  bool hasExact = false;
  int64_t exact = 0;
  // GNU mode: an equate whose value waited, at its line, for a later one
  // (`a = b` before `b = 4`): GNU as keeps it an expression to the end.
  bool valueWaited = false;
  // Of such an equate of an expression other than a name plus a number
  // (`e = b - a` before `b:`): the expression, and `definitions` at its
  // line.
  std::string waitingExpression;
  uint32_t waitedAt = 0;
  // A label's place in its section, its piece and fragment (below,
  // `Assembler::places`); an equate's, of the label it names. GNU as
  // measures a distance between labels of two pieces only once the file
  // is laid out.
  uint32_t place = 0;
  // GNU mode: an equate whose value, at its line, was such a distance
  // (`e = b - a` across `.p2align 3`): GNU as keeps it an expression.
  bool measuredAtEnd = false;
  uint8_t type = 0;          // ELF symbol type from `.type`
  uint8_t visibility = 0;    // ELF visibility from `.hidden`, `.protected`, `.internal`
  uint32_t processorMask = kGenericMask;  // SPR and DCR names
  std::string text;          // text symbols
  Symbol* previous = nullptr;  // earlier version of a redefinable symbol
  // The latest line any earlier version was defined at (-1 for none), so
  // that a lookup stops at the version in force rather than walk a name's
  // thousands of values (a counter `.set` in a `.rept`) at every use.
  int32_t previousLatestLine = -1;
  // GNU mode's equate of a symbol defined nowhere in the file, plus
  // `value` (`a = ext + 4`): it stands for that symbol wherever it is
  // used and enters no table, as GNU as has it.
  Symbol* aliasOf = nullptr;
  Symbol* sameName = nullptr;  // the symbol made before this one under its lookup name
  // The row it was made or defined under, which the passes at the end of
  // the file read for it (whether it enters the symbol table unreached,
  // its type by its section), whatever row the file ends in.
  const Dialect* dialect = &kNativeDialect;
  uint32_t nameOffset = 0;   // filled by the object writer
  uint32_t tableIndex = 0;
};

enum SectionKind : uint8_t {
  kAbsoluteSection = 0,
  kUserSection = 1,
  kText = 2,
  kData = 3,
  kRodata = 4,
  kBss = 5,
  kSdata = 6,
  kSdata2 = 7,
  kSdata0 = 8,
  kSbss = 9,
  kSbss2 = 10,
  kSbss0 = 11,
  kDebug = 12,
  kLine = 13,
};

struct Relocation {
  uint32_t offset;
  uint8_t type;
  Symbol* symbol;  // none: index 0
  int32_t addend;
  // A conditional branch written with "+" or "-": its y bit follows the
  // sign of the displacement, should the assembly resolve it later.
  uint16_t prediction = 0;  // kPredictPlus or kPredictMinus, with kPredictAlways
  // GNU mode's branch to a label of its own section, resolved in the word
  // already: it goes unless the label ends up global or weak.
  bool settled = false;
  // Made under a row whose references reach a label's symbol or section by
  // the binding the file leaves it (bindingDecidesReferences), which
  // SettleReferences reads once the file is read; a reference made under
  // the other row stays as it was written, whatever row the file ends in.
  bool bindingDecides = false;
};

struct Section {
  std::string name;
  uint8_t kind = kUserSection;
  uint32_t alignment = 16;
  uint32_t size = 0;              // location counter reached
  // The statements whose size GNU as settles only once the file is laid
  // out (an alignment, `.org`, `.nop`, room of a count not yet known) part
  // the section into pieces, counted here: the distance between labels of
  // two pieces is no number until then. Room of a count known at once
  // (`.space 4`) parts a piece into fragments, each of which GNU as counts
  // its labels' places from (and its memory's every few kilobytes, which
  // no text shows).
  uint32_t pieces = 0;
  uint32_t fragments = 0;
  // Of the location counter (`Assembler::places`), made only once a
  // label or `.` asks for it (`PlaceHere`).
  static constexpr uint32_t kPlaceToMake = UINT32_MAX;
  uint32_t place = 0;
  std::vector<uint8_t> bytes;     // contents (empty for the no-bits kinds)
  std::vector<Relocation> relocations;
  bool forceActive = false;
  bool paddedToEntrySize = false; // made under a row that pads it to whole entries
  bool lineTableForInfo = false;  // made under a row that writes GNU as's line table for ".debug_info"
  uint32_t userType = 1;
  uint32_t userFlags = 3;
  uint32_t entrySize = 0;         // of a merged section
  Symbol* group = nullptr;        // the signature of its COMDAT group, if any
  // GNU mode's section that follows another in a link's output (flag `o`):
  // the symbol or section named, found once the file is read (none: its
  // sh_link is 0); and its sh_info, the memory that flag `d` binds it to.
  std::string linkedToName;
  Section* linkedTo = nullptr;
  uint32_t info = 0;
  // GNU mode's flags of the system's and the processor's own bits, and of
  // `o` with no section named, that a standard section's last `.section`
  // gave it beside its own.
  uint32_t gnuExtraFlags = 0;
  Symbol* symbol = nullptr;
  int32_t firstLine = 0;
  Section* previous = nullptr;
  // A numbered subsection (GNU mode's `.text 1`, `.subsection 2`) is a
  // part of its own until the assembly ends, then joins its section after
  // the parts of lower numbers.
  Section* parent = nullptr;
  int32_t subsection = 0;
  std::vector<Section*> subsections;  // of a section: its parts numbered 1 and up
  // The alignments of a part without contents (`.lcomm` goes to part 1 of
  // ".bss"): where each padding began, the alignment and the bytes it
  // took, so that the part's own place in its section aligns its pieces
  // once more, as GNU as lays them out, rather than its start.
  struct Alignment {
    uint32_t at, alignment, added;
  };
  std::vector<Alignment> alignments;
  uint32_t headerIndex = 0;       // filled by the object writer
  uint32_t nameOffset = 0;
  uint32_t relaIndex = 0;
  uint32_t relaNameOffset = 0;

  // Zero-filled at load time, with no bytes in the object file: the
  // uninitialized kinds and a section declared of the no-bits type.
  bool NoBits() const {
    return kind == kBss || kind == kSbss || kind == kSbss2 || kind == kSbss0 ||
           (kind == kUserSection && userType == vx::target::kShtNobits);
  }
  bool HasContents() const { return !NoBits() && kind != kAbsoluteSection; }
  // Its entries may be merged with equal ones by the link, which moves
  // what lies around them.
  bool Merged() const { return kind == kUserSection && (userFlags & vx::target::kShfMerge) != 0; }
};

// One statement cut into its fields.
struct Statement {
  std::string text;
  std::string label;
  std::string mnemonic;   // lower case
  std::string operands;
  std::string comment;
  int labelColumn = 0, mnemonicColumn = 0, operandColumn = 0, commentColumn = 0;
  uint16_t flags = 0;     // 8: "+" after a branch mnemonic; 16: "-"
  bool empty = true;
  // The operand field cut at its commas once, by the lexer: where each
  // operand stands in `operands`, blanks trimmed.
  struct OperandSpan {
    uint32_t offset;
    uint32_t length;
  };
  std::vector<OperandSpan> operandSpans;

  size_t OperandCount() const { return operandSpans.size(); }
  std::string_view Operand(size_t i) const {
    return std::string_view(operands).substr(operandSpans[i].offset, operandSpans[i].length);
  }
  int OperandColumn(size_t i) const { return operandColumn + static_cast<int>(operandSpans[i].offset); }
};

inline constexpr uint16_t kExpandedLine = 4;  // produced by a macro or repeat expansion
inline constexpr uint16_t kPredictPlus = 8;
inline constexpr uint16_t kPredictMinus = 16;
// With kPredictPlus: the y bit is set whatever the direction (GNU as's `bc+`
// with its BO written, whose "+" goes into BO itself).
inline constexpr uint16_t kPredictAlways = 32;

// Whether a branch written with "+" or "-" (`prediction`) sets its y bit,
// by the direction of its displacement: "+" predicts taken, which is the
// static prediction of a branch backwards.
inline bool PredictionSetsY(uint16_t prediction, bool backward) {
  return (prediction & kPredictAlways) != 0 || backward == ((prediction & kPredictMinus) != 0);
}

// An open source file.
struct IncludeFile {
  std::string name;
  std::string text;       // own copy of the whole file
  size_t position = 0;
  int32_t lineNumber = 0;
  int32_t lineOffset = 0;
  FileSpec spec{};
  // Whether any line of the file may concern the C-style preprocessor (a
  // "#", a trigraph or a "__" name); looked for once per file.
  bool preprocessorText = true;
};

// Bits of the `.option` word.
enum OptionBits : uint32_t {
  kOptAlignment = 0x1,
  kOptColon = 0x2,
  kOptSpace = 0x4,
  kOptPeriod = 0x8,
  kOptCase = 0x180,
};

// Where a statement stands in the source: its line, its count among the
// statements read and its file.
struct SourcePlace {
  int32_t lineNumber = 0;
  int32_t statementCount = 0;
  size_t fileIndex = 0;  // into Assembler::files
};

// Everything a statement is assembled under besides its text: its place,
// where its bytes go, the options and the dialect in force. A statement kept
// until a value is known keeps a copy of the whole, so that it means, when
// it runs again at the end of the file, what it meant where it stood.
struct StatementState : SourcePlace {
  Section* section = nullptr;
  uint32_t location = 0;
  int scope = 0;  // the label scope its "@" names belong to
  uint32_t options = kOptAlignment;
  uint32_t processorMask = kGenericMask;
  bool bigEndian = true;
  // The language it is read in (from the panel or `#pragma gnu_mode`).
  const Dialect* dialect = &kNativeDialect;
};

// A statement whose value was not known when it was first met, kept to be
// assembled again once every label of the source is defined.
struct PendingStatement {
  size_t textOffset;      // the statement's line in Assembler::pendingText,
  size_t textLength;      // cut again when it runs
  uint32_t splitOptions;  // the options it was cut under
  bool definesSymbol;     // an equate or set
  StatementState state;   // where it starts (its location) and under what
  uint32_t size;
  bool instruction;       // else a data directive
  size_t listingAt;       // where its bytes stand in the listing, or npos
  int32_t forwardCount = -1;  // the number of its count that waited for labels further on, or -1
};

// A message kept until the assembly knows it will not run again.
struct HeldMessage {
  MessageRef3 where;
  std::string text, line;
  int16_t level;
};

// Counts that wait for labels further on (`.space end-start` before
// `end:`), which GNU mode lays out as GNU as does: each is taken as the
// last run found it (0 at first), and when the labels then stand
// elsewhere the assembly runs again with the counts found, its messages
// held till the layout holds.
struct ForwardCounts {
  std::vector<int64_t> given;  // by number, in the order met: the last run's
  std::vector<int64_t> found;  // what this run found once the labels were known
  int32_t met = 0;
  int32_t pending = -1;   // the number of the statement being kept
  int32_t replayed = -1;  // the number of the kept statement running again
  bool moved = false;     // a count came out other than it was taken: run again
  bool lastRun = false;   // no run follows: a count that moved is an error
};

// What the request produced, for the object-data record.
struct Totals {
  int32_t code = 0;
  int32_t initialized = 0;
  int32_t uninitialized = 0;
  int32_t lines = 0;
};

struct MacroState;
struct Preprocessor;
struct DwarfState;
struct Listing;

// A numeric local label of GNU mode ("1:", "10:"), in definition order per
// number.
struct NumericLabel {
  int32_t statementCount;
  Symbol* symbol;
};

struct Assembler : StatementState {
  explicit Assembler(VXPluginPrivateContext* context);
  ~Assembler();

  VXPluginPrivateContext* ctx;
  std::array<uint8_t, settings::kSize> settings{};
  std::string fullPath;
  std::string listingName;  // empty: no listing
  uint16_t codeGenVersion = 0, projectVersion = 0, assemblerVersion = 0;
  int processorIndex = 20;
  FileSpec mainSpec{};

  // Counts and the reporting switch.
  int32_t errors = 0, warnings = 0, notes = 0;
  int32_t silentErrors = 0;   // errors met while reporting was off
  int64_t messagesSent = 0, messagesNotSent = 0;  // past the most sent, counted only
  bool reporting = true;
  int phase = 1;

  // Line state (with StatementState's).
  int32_t lines = 0;
  int32_t lineOffset = 0;
  int16_t tokenColumn = 0, tokenLength = 0;
  Statement statement;
  const Statement* replayed = nullptr;  // a kept statement being assembled again
  uint32_t statementOptions = 0;        // the options the statement was cut under
  bool endOfInput = false;
  bool misplacedInstructionReported = false;
  bool unresolved = false;    // the statement used a value not yet known
  // Labels and values defined so far, which tells whether a value that
  // waited for later ones may be known since.
  uint32_t definitions = 0;
  bool replaying = false;     // a kept statement is being assembled again
  // Whether the hint for GCC's unwind-table and -g line directives was
  // given: once an assembly is enough, every such line is still named.
  bool unwindHintGiven = false;
  bool debugLineHintGiven = false;
  // Likewise for position-independent code (GCC's -fpic: @plt calls and
  // the distance to _GLOBAL_OFFSET_TABLE_).
  bool picHintGiven = false;
  // And for `@sdarel` (GCC's -msdata=sysv) and `.reloc` (the calls of
  // GCC's -mlongcall).
  bool sdarelHintGiven = false;
  bool relocHintGiven = false;
  // GNU mode's equates of a number after a label's place that GNU as would
  // write moved: refused once the file is read, where the value stayed the
  // name's last.
  struct MovedNumber {
    const Symbol* value;
    SourcePlace place;
    std::string text;
    std::string message;
  };
  std::vector<MovedNumber> movedNumbers;
  bool stabsWarningGiven = false;  // GNU mode's `.stabs` records are dropped
  bool functionOpen = false;  // a `.func` waits for its `.endfunc`
  int machinesPushed = 0;     // GNU mode's `.machine push` not yet popped
  bool holdMessages = false;  // messages wait in `heldMessages` to be sent
  ForwardCounts forwardCounts;
  std::vector<HeldMessage> heldMessages;

  // Source files: every file opened stays here so messages can name it; the
  // include stack holds indices.
  std::vector<std::unique_ptr<IncludeFile>> files;
  std::vector<size_t> includeStack;

  // Symbols in creation order, and by lookup name: open addressing over
  // the newest symbol of each name, which links to the older ones.
  struct SymbolSlot {
    size_t hash = 0;
    Symbol* newest = nullptr;
  };
  std::deque<Symbol> symbols;
  std::vector<SymbolSlot> symbolIndex;
  size_t symbolNames = 0;
  // Of each first letter, the lengths (31 for longer) register names have:
  // a name outside them is no register, without a lookup.
  std::array<uint32_t, 26> registerShapes{};

  // Sections in creation order (the object lists them newest first), and
  // by name: a compiler's output may hold tens of thousands.
  std::deque<Section> sections;
  std::unordered_map<std::string, Section*> sectionsByName;
  // The places of the sections' pieces and fragments after the first
  // (place 0, where every section starts: piece 0, fragment 0): place
  // p > 0 is `(*places)[p - 1]`. A label, a term of an expression and a
  // section keep a place, a small index, made anew only where a label or
  // `.` stands after a section crossed an alignment or room; most files
  // make none.
  struct Place {
    uint32_t piece = 0;
    uint32_t fragment = 0;
  };
  std::unique_ptr<std::vector<Place>> places;

  // Option save stack of `.option ... on/off/reset`.
  struct SavedOption {
    std::string name;
    uint32_t value;
  };
  std::vector<SavedOption> optionStack;

  // The sections `.pushsection` left, innermost last, each with the
  // section that was the previous one then; the previous section of GNU
  // as's section stack.
  struct PushedSection {
    Section* section;
    Section* previous;
  };
  std::vector<PushedSection> sectionStack;
  Section* previousSection = nullptr;

  // Macros, conditionals and repeats; the C-style preprocessor; DWARF
  // output; the listing file and the preprocessed text.
  std::unique_ptr<MacroState> macros;
  std::unique_ptr<Preprocessor> pp;
  std::unique_ptr<DwarfState> dwarf;
  std::unique_ptr<Listing> listing;
  std::string preprocessed;
  int32_t textSymbols = 0;      // `textequ` symbols defined so far
  bool directiveLine = false;   // a #-directive line is being processed
  // Phase 2: a name defined nowhere may be taken as external, in a statement
  // whose row takes it so (undefinedAreExternal).
  bool unknownBecomesExternal = false;
  std::unordered_map<std::string, std::vector<NumericLabel>> numericLabels;  // by number as written
  int32_t listCounter = 1;      // `list` / `nolist`

  // GNU mode's `.gnu_attribute` tags and values, in tag order.
  std::vector<std::pair<uint32_t, uint32_t>> gnuAttributes;

  std::string pendingText;  // the lines of the kept statements, one after another
  std::deque<PendingStatement> pending;  // grows without moving what it holds
  Totals totals;

  uint8_t Byte(size_t offset) const { return settings[offset]; }
  bool CaseSensitive() const { return (options & kOptCase) != 0; }
  bool PreprocessOnly() const { return settings[settings::kPreprocessOnly] != 0; }
  bool DebugInfo() const { return settings[settings::kDebugInfo] != 0; }
  uint32_t CodeGenMask() const;
  std::string SourceName() const;
};

}  // namespace vx::assembler
