// Directive table and handlers. Each row says how its statement is checked
// before the handler runs; handlers emit into the current section and add
// data relocations.
#include "directives.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <span>
#include <string>

#include "ascii.h"
#include "dwarf.h"
#include "encoder.h"
#include "expr.h"
#include "include_files.h"
#include "lexer.h"
#include "listing.h"
#include "macros.h"
#include "messages.h"
#include "name_table.h"
#include "section_stack.h"
#include "symbols.h"
#include "vx/target/byte_order.h"
#include "vx/target/elf32.h"
#include "vx/target/processors.h"

namespace vx::assembler {

enum class Handler : uint8_t {
  kSection, kNamedSection, kPrevious, kOffset, kOrg, kEqu, kSet, kData, kFloat, kString,
  kSpace, kFill, kAlign, kP2Align, kVisibility, kComm, kLcomm, kForceActive, kInclude, kEnd,
  kEndian, kError, kOption, kIgnored, kList, kSize, kType, kMacro, kEndm, kTextequ, kFile,
  kFunction, kLine, kIdent, kGnuAttribute, kSymbolVisibility, kLocal, kPushSection, kPopSection,
  kSubsection, kPurgem, kAltmacro, kMessage, kNop, kOcta, kLeb, kFunctionBounds, kUnits, kLinkonce, kIncbin,
  kFloatUnits, kMachine,
};

enum Check : uint16_t {
  kOptional = 0x1,      // no operand needed
  kNoLabel = 0x2,       // a label is an error
  kNeedsSection = 0x4,
  kInOffset = 0x8,      // valid after `offset`
  kSized = 0x10,        // the label is defined here and gets the element size
  kGnuOnly = 0x20,      // a directive of GNU mode alone
};

struct DirectiveRow {
  std::string_view name;
  Handler handler;
  uint32_t sub;        // section kind, data width, fill unit or declaration flags
  uint16_t checks;
  uint8_t align;       // automatic alignment of data rows
};

namespace {

constexpr uint16_t kSectionRow = kInOffset | kOptional | kNoLabel;
constexpr uint16_t kDataRow = kSized | kNeedsSection | kInOffset;
constexpr uint16_t kAlignRow = kNeedsSection | kInOffset | kNoLabel;

// Visibility declarations: global if defined, else external.
constexpr uint32_t kDeclareEither = kGlobalOrExternal;

constexpr DirectiveRow kDirectives[] = {
    {"macro", Handler::kMacro, 0, kOptional, 0},
    {"endm", Handler::kEndm, 0, kOptional | kNoLabel, 0},
    {"section", Handler::kSection, 0, kInOffset | kNoLabel, 0},
    {"text", Handler::kNamedSection, kText, kSectionRow, 0},
    {"data", Handler::kNamedSection, kData, kSectionRow, 0},
    {"rodata", Handler::kNamedSection, kRodata, kSectionRow, 0},
    {"bss", Handler::kNamedSection, kBss, kSectionRow, 0},
    {"sdata", Handler::kNamedSection, kSdata, kSectionRow, 0},
    {"sdata2", Handler::kNamedSection, kSdata2, kSectionRow, 0},
    {"ppc.emb.sdata0", Handler::kNamedSection, kSdata0, kSectionRow, 0},
    {"sbss", Handler::kNamedSection, kSbss, kSectionRow, 0},
    {"sbss2", Handler::kNamedSection, kSbss2, kSectionRow, 0},
    {"ppc.emb.sbss0", Handler::kNamedSection, kSbss0, kSectionRow, 0},
    {"debug", Handler::kNamedSection, kDebug, kSectionRow, 0},
    {"previous", Handler::kPrevious, 0, kSectionRow, 0},
    {"equ", Handler::kEqu, kConstant, kInOffset, 0},
    {"set", Handler::kSet, kRedefinable, kInOffset, 0},
    {"=", Handler::kSet, kRedefinable, kInOffset, 0},
    {"textequ", Handler::kTextequ, 0, kInOffset, 0},
    {"byte", Handler::kData, 1, kDataRow, 0},
    {"short", Handler::kData, 2, kDataRow, 2},
    {"long", Handler::kData, 4, kDataRow, 4},
    {"space", Handler::kSpace, 1, kDataRow, 0},
    {"fill", Handler::kFill, 1, kDataRow, 0},
    {"float", Handler::kFloat, 4, kDataRow, 4},
    {"double", Handler::kFloat, 8, kDataRow, 8},
    {"ascii", Handler::kString, 0, kSized | kNeedsSection, 0},
    {"asciz", Handler::kString, 1, kSized | kNeedsSection, 0},
    {"align", Handler::kAlign, 1, kAlignRow, 0},
    {"org", Handler::kOrg, 0, kAlignRow, 0},
    {"offset", Handler::kOffset, 0, kSectionRow, 0},
    {"global", Handler::kVisibility, kDeclareEither, kNoLabel, 0},
    {"globl", Handler::kVisibility, kDeclareEither, kNoLabel, 0},
    {"extern", Handler::kVisibility, kExternal, kNoLabel, 0},
    {"export", Handler::kVisibility, kGlobal, kNoLabel, 0},
    {"import", Handler::kVisibility, kExternal, kNoLabel, 0},
    {"public", Handler::kVisibility, kDeclareEither, kNoLabel, 0},
    {"weak", Handler::kVisibility, kWeak, kNoLabel, 0},
    {"force_active", Handler::kForceActive, 0, kOptional | kNoLabel, 0},
    {"include", Handler::kInclude, 0, kNoLabel, 0},
    {"end", Handler::kEnd, 0, kOptional | kNoLabel, 4},
    {"endian", Handler::kEndian, 0, kNoLabel, 0},
    {"error", Handler::kError, 0, kNoLabel, 0},
    {"option", Handler::kOption, 0, kNoLabel, 0},
    {"file", Handler::kFile, 0, 0, 0},
    {"function", Handler::kFunction, 0, 0, 0},
    {"line", Handler::kLine, 0, 0, 0},
    {"size", Handler::kSize, 0, 0, 0},
    {"type", Handler::kType, 0, 0, 0},
    {"word", Handler::kData, 4, kDataRow, 4},
    {"zero", Handler::kSpace, 1, kDataRow, 0},
    // What compilers write for their own assembler's sake: the instruction
    // set (the processor is the panel's) and the object's attributes, such
    // as its floating-point ABI (kept in GNU mode).
    {"machine", Handler::kMachine, 0, 0, 0},
    {"gnu_attribute", Handler::kGnuAttribute, 0, kOptional | kInOffset, 0},
    // The address-significance table, which only lets a linker fold equal
    // functions: without it none is folded.
    {"addrsig", Handler::kIgnored, 0, 0, 0},
    {"addrsig_sym", Handler::kIgnored, 0, 0, 0},
    // What GCC writes besides: how far a symbol is seen (`.hidden
    // __dso_handle` in C++), data of an exact width at any offset (a packed
    // structure's members), a symbol kept out of the link, and a section
    // entered and left again.
    {"hidden", Handler::kSymbolVisibility, vx::target::kStvHidden, kNoLabel, 0},
    {"protected", Handler::kSymbolVisibility, vx::target::kStvProtected, kNoLabel, 0},
    {"internal", Handler::kSymbolVisibility, vx::target::kStvInternal, kNoLabel, 0},
    {"2byte", Handler::kData, 2, kDataRow, 0},
    {"4byte", Handler::kData, 4, kDataRow, 0},
    {"8byte", Handler::kData, 8, kDataRow, 0},
    {"quad", Handler::kData, 8, kDataRow, 0},
    {"local", Handler::kLocal, 0, kNoLabel, 0},
    {"pushsection", Handler::kPushSection, 0, kInOffset | kNoLabel, 0},
    {"popsection", Handler::kPopSection, 0, kSectionRow, 0},
    {"subsection", Handler::kSubsection, 0, kInOffset | kNoLabel | kGnuOnly, 0},
    {"purgem", Handler::kPurgem, 0, kInOffset | kGnuOnly, 0},
    {"altmacro", Handler::kAltmacro, 1, kOptional | kInOffset | kGnuOnly, 0},
    {"noaltmacro", Handler::kAltmacro, 0, kOptional | kInOffset | kGnuOnly, 0},
    // GNU-style names.
    {"abort", Handler::kEnd, 0, kOptional | kNoLabel, 4},
    {"app-file", Handler::kFile, 0, 0, 0},
    {"balign", Handler::kAlign, 1, kAlignRow, 0},
    {"balignw", Handler::kAlign, 2, kAlignRow, 0},
    {"balignl", Handler::kAlign, 4, kAlignRow, 0},
    {"comm", Handler::kComm, 0, 0, 0},
    {"def", Handler::kIgnored, 0, 0, 0},
    {"desc", Handler::kIgnored, 0, 0, 0},
    {"dim", Handler::kIgnored, 0, 0, 0},
    {"eject", Handler::kIgnored, 0, 0, 0},
    {"endef", Handler::kIgnored, 0, 0, 0},
    {"hword", Handler::kData, 2, kDataRow, 2},
    {"ident", Handler::kIdent, 0, kOptional | kInOffset, 0},
    {"int", Handler::kData, 4, kDataRow, 4},
    {"lcomm", Handler::kLcomm, 0, 0, 0},
    {"lflags", Handler::kIgnored, 0, 0, 0},
    {"list", Handler::kList, 1, kOptional, 0},
    {"ln", Handler::kLine, 0, 0, 0},
    {"nolist", Handler::kList, 0, kOptional, 0},
    {"psize", Handler::kIgnored, 0, 0, 0},
    {"p2align", Handler::kP2Align, 1, kAlignRow, 0},
    {"p2alignw", Handler::kP2Align, 2, kAlignRow, 0},
    {"p2alignl", Handler::kP2Align, 4, kAlignRow, 0},
    {"sbttl", Handler::kIgnored, 0, 0, 0},
    {"scl", Handler::kIgnored, 0, 0, 0},
    {"single", Handler::kFloat, 4, kDataRow, 4},
    {"skip", Handler::kSpace, 1, kDataRow, 0},
    {"stabd", Handler::kIgnored, 0, 0, 0},
    {"stabn", Handler::kIgnored, 0, 0, 0},
    {"stabs", Handler::kIgnored, 0, 0, 0},
    {"string", Handler::kString, 1, kSized | kNeedsSection, 0},
    {"tag", Handler::kIgnored, 0, 0, 0},
    {"title", Handler::kIgnored, 0, 0, 0},
    {"val", Handler::kIgnored, 0, 0, 0},
};

// GNU mode's rows where GNU as for PowerPC reads a name otherwise: `.word`
// is two bytes there. Its data is never aligned for the width (the align
// column is native mode's): a packed structure's members stand at any
// offset.
// `.equ` is `.set` there, and `.equiv` an equate that may not be defined
// again.
constexpr DirectiveRow kGnuDirectives[] = {
    {"word", Handler::kData, 2, kDataRow, 0},
    {"equ", Handler::kSet, kRedefinable, kInOffset, 0},
    {"equiv", Handler::kEqu, kConstant, kInOffset, 0},
    // GNU as's names of data of a width (`.dc.a` an address).
    {"dc", Handler::kData, 2, kDataRow, 0},
    {"dc.b", Handler::kData, 1, kDataRow, 0},
    {"dc.w", Handler::kData, 2, kDataRow, 0},
    {"dc.l", Handler::kData, 4, kDataRow, 0},
    {"dc.a", Handler::kData, 4, kDataRow, 0},
    {"dc.s", Handler::kFloat, 4, kDataRow, 0},
    {"dc.d", Handler::kFloat, 8, kDataRow, 0},
    // Room of a width's units, zeros or a value (`.ds.w 2`, `.dcb.l 3,7`;
    // no letter: two bytes).
    {"ds", Handler::kUnits, 2, kDataRow, 0},
    {"ds.b", Handler::kUnits, 1, kDataRow, 0},
    {"ds.w", Handler::kUnits, 2, kDataRow, 0},
    {"ds.l", Handler::kUnits, 4, kDataRow, 0},
    {"ds.s", Handler::kUnits, 4, kDataRow, 0},
    {"ds.d", Handler::kUnits, 8, kDataRow, 0},
    {"dcb", Handler::kUnits, 2, kDataRow, 0},
    {"dcb.b", Handler::kUnits, 1, kDataRow, 0},
    {"dcb.w", Handler::kUnits, 2, kDataRow, 0},
    {"dcb.l", Handler::kUnits, 4, kDataRow, 0},
    // N floating-point numbers of one value (`.dcb.s 2,1.5`), zeros without one.
    {"dcb.s", Handler::kFloatUnits, 4, kDataRow, 0},
    {"dcb.d", Handler::kFloatUnits, 8, kDataRow, 0},
    // A file's bytes, or some of them, from the access paths.
    {"incbin", Handler::kIncbin, 0, kNeedsSection, 0},
    // A section of which a link keeps one copy: GNU as for ELF warns and
    // makes none (a COMDAT group is the way).
    {"linkonce", Handler::kLinkonce, 0, kOptional | kNoLabel, 0},
    // A function's bounds, which GNU as writes only into debugging
    // information of its own (stabs).
    {"func", Handler::kFunctionBounds, 1, 0, 0},
    {"endfunc", Handler::kFunctionBounds, 0, kOptional, 0},
    // A message of the source's own: an error, a warning or a note.
    {"err", Handler::kMessage, 2, kOptional, 0},
    {"warning", Handler::kMessage, 1, kOptional, 0},
    {"print", Handler::kMessage, 0, 0, 0},
    {"nop", Handler::kNop, 0, kOptional | kNeedsSection, 0},
    {"octa", Handler::kOcta, 16, kDataRow, 0},
    // Numbers in as few bytes as they take, 7 bits a byte: unsigned, signed.
    {"uleb128", Handler::kLeb, 0, kOptional | kNeedsSection | kInOffset, 0},
    {"sleb128", Handler::kLeb, 1, kOptional | kNeedsSection | kInOffset, 0},
    // A structure's offsets laid out as labels of no section, as `.offset`.
    {"struct", Handler::kOffset, 0, kSectionRow, 0},
};
static_assert(std::size(kDirectives) == 103);

struct SectionRule {
  std::string_view name;
  uint8_t kind;
};
constexpr SectionRule kSectionRows[] = {
    {".text", kText},    {".data", kData},   {".rodata", kRodata},
    {".bss", kBss},      {".sdata", kSdata}, {".sdata2", kSdata2},
    {".PPC.EMB.sdata0", kSdata0}, {".sbss", kSbss}, {".sbss2", kSbss2},
    {".PPC.EMB.sbss0", kSbss0},   {".debug", kDebug}};

std::string_view KindName(uint8_t kind) {
  for (const SectionRule& r : kSectionRows)
    if (r.kind == kind) return r.name;
  return "";
}

// The alignment a section opened by a directive of its name starts with.
uint32_t NamedSectionAlignment(uint8_t kind) { return kind == kDebug ? 4 : 16; }

}  // namespace

Section* AlwaysPresentSection(Assembler& as, std::string_view name) {
  for (uint8_t kind : {kText, kData, kBss})
    if (name == KindName(kind)) {
      Section* s = FindSection(as, name);
      return s != nullptr ? s : &CreateSection(as, name, kind, NamedSectionAlignment(kind));
    }
  return nullptr;
}

namespace {

// The section of a standard name, made when first asked for; null after
// reporting that a section of that name is of another kind.
Section* StandardSection(Assembler& as, std::string_view name, uint8_t kind, uint32_t alignment) {
  Section* s = FindSection(as, name);
  if (s == nullptr) return &CreateSection(as, name, kind, alignment);
  if (s->kind != kind) {
    ReportError(as, "Incompatible duplicate declaration of section");
    return nullptr;
  }
  return s;
}

// A directive enters a section of a standard name.
void EnterSection(Assembler& as, std::string_view name, uint8_t kind, uint32_t alignment) {
  if (Section* s = StandardSection(as, name, kind, alignment)) ChangeSection(as, *s);
}

// The absolute value of a directive's operand. A value that passed 32 bits
// is refused naming the directive, unless `wide` is asked for: an
// alignment names such a value its own way.
bool Evaluate(Assembler& as, std::string_view directive, std::string_view text, int32_t* value,
              bool* wide = nullptr, int64_t* exact = nullptr) {
  ExprValue v;
  EvalStatus st = EvaluateExpression(as, text, &v, UnknownMode::kError, true);
  *value = v.value;
  if (exact != nullptr) *exact = v.exact;
  if (st != EvalStatus::kFinal) return false;
  if (wide != nullptr) *wide = v.wideNumber;
  else if (!DirectiveValueFits(as, directive, text, v)) return false;
  return true;
}

// GNU mode stores a value of `width` bytes (below 8) when GNU as keeps it
// whole: of either sign up to the full width (`.byte -200` is 0x38,
// `.long -0xFFFFFFFF` is 1). A value past that, which GNU as truncates
// with or without a warning (`.long -0x100000000`, `.fill 2,2,0x12345`,
// `.p2align 2,0x1FF`), would be stored wrong: it is refused naming it.
bool GnuValueFits(Assembler& as, std::string_view directive, std::string_view text, int64_t exact, int width) {
  if (width >= 8) return true;
  const int64_t past = int64_t{1} << (8 * width);
  if (exact > -past && exact < past) return true;
  std::string name(directive);
  if (!name.empty() && name[0] == '.') name.erase(0, 1);
  ReportError(as, "%s directive value %s does not fit in %d bits", {Upper(name), Trim(text), width * 8});
  return false;
}

// The value a fill or padding repeats in units of `width` bytes: in GNU
// mode whole in them.
bool FillValue(Assembler& as, std::string_view directive, std::string_view text, int width, int32_t* value) {
  int64_t exact = 0;
  if (!Evaluate(as, directive, text, value, nullptr, &exact)) return false;
  return !as.dialect->valuesFitTheirWidth || GnuValueFits(as, directive, text, exact, width);
}

// Where `.org` moves the location: a number, or in GNU mode also a place
// in the current section (`.org .+4`, `.org start+16`), as GNU as takes it.
bool OrgTarget(Assembler& as, std::string_view text, int32_t* target) {
  if (!as.dialect->orgToPlace) return Evaluate(as, "org", text, target);
  ExprValue v;
  if (EvaluateExpression(as, text, &v, UnknownMode::kError, false) != EvalStatus::kFinal) return false;
  if (v.Relocatable() && (v.minus != nullptr || v.op != kOpNone || v.plus->section != as.section)) {
    ReportError(as, "Illegal relocatable expression");
    return false;
  }
  if (!DirectiveValueFits(as, "org", text, v)) return false;
  *target = v.value;
  return true;
}

// A count or a size (`.space`, `.zero`, `.comm`, `.lcomm`): GNU mode reads
// it as GNU as computes it, so that 0x80000000 is 2 GB and -1 is negative;
// native mode as a signed 32-bit number.
bool EvaluateCount(Assembler& as, std::string_view directive, std::string_view text, int64_t* count) {
  int32_t value = 0;
  int64_t exact = 0;
  if (!Evaluate(as, directive, text, &value, nullptr, &exact)) return false;
  *count = as.dialect->countsIn64Bits ? exact : value;
  return true;
}

// The count of `.space`, `.skip`, `.fill` and their kin, which in GNU mode
// may wait for labels further on (`.space end-start` before `end:`), as
// GNU as lays it out: taken as the last run of the assembly found it (0 at
// first), the statement is kept to run again once the labels are known,
// and the count it finds then is the next run's.
bool SpaceCount(Assembler& as, std::string_view directive, std::string_view text, int64_t* count) {
  ForwardCounts& f = as.forwardCounts;
  if (!as.dialect->countsWaitForLabels) return EvaluateCount(as, directive, text, count);
  if (as.replaying && f.replayed >= 0) {
    if (!EvaluateCount(as, directive, text, count)) return false;
    f.found[static_cast<size_t>(f.replayed)] = *count;
    return true;
  }
  ExprValue v;
  const EvalStatus status = EvaluateExpression(as, text, &v, UnknownMode::kPass1Unknown, true);
  if (status == EvalStatus::kError) return false;
  // A structure's layout takes only room it knows at once, as GNU as.
  if (status == EvalStatus::kUnknown && as.section != nullptr && as.section->kind == kAbsoluteSection &&
      as.dialect->structuresHoldNoValues) {
    ReportError(as, "space allocation too complex in absolute section");
    return false;
  }
  // A count not known yet takes its room once the file is laid out.
  if (status == EvalStatus::kUnknown || v.unsettled) EndPiece(as);
  if (status == EvalStatus::kFinal || as.replaying) return EvaluateCount(as, directive, text, count);
  const auto k = static_cast<size_t>(f.met++);
  *count = k < f.given.size() ? f.given[k] : 0;
  f.found.resize(k + 1, *count);
  f.pending = static_cast<int32_t>(k);
  as.unresolved = true;
  return true;
}

// The largest size a count may ask for.
int64_t MostCount(const Assembler& as) { return as.dialect->largestCount; }

// A subsection's number: 0 and up, as a section's own statements come
// before its numbered parts.
bool SubsectionNumber(Assembler& as, std::string_view directive, std::string_view text, int32_t* number) {
  if (!Evaluate(as, directive, text, number)) return false;
  if (*number < 0) {
    ReportError(as, "Argument is out of range - Got %d, expected between %d and %d", {*number, 0, 0x7FFFFFFF});
    return false;
  }
  return true;
}

// What one statement may add to a section: `space`, `org` and the padding
// of an alignment alike.
constexpr uint32_t kMaxStatementFill = 0x100'0000;

// `.org TARGET[,FILL]`, and GNU mode's `. = TARGET` (`.set .,TARGET`),
// which GNU as reads as one: fills from here up to TARGET.
bool OrgDirective(Assembler& as, std::string_view text, std::optional<std::string_view> fillText) {
  int32_t target = 0, fill = 0;
  if (!OrgTarget(as, text, &target)) return false;
  if (fillText && !FillValue(as, "org", *fillText, 1, &fill)) return false;
  if (static_cast<uint32_t>(target) < as.location) {
    ReportError(as, "Cannot set origin to less than the current value (0x%x)", {as.location});
    return false;
  }
  if (static_cast<uint32_t>(target) - as.location > kMaxStatementFill) {
    ReportError(as, "Argument is out of range - Got %d, expected between %d and %d",
                {target, static_cast<int64_t>(as.location),
                 static_cast<int64_t>(as.location) + kMaxStatementFill});
    return false;
  }
  EndPiece(as);
  EmitFill(as, static_cast<uint32_t>(target) - as.location, static_cast<uint8_t>(fill));
  return true;
}

// An alignment the object file can carry: a power of two (0 and 1 ask for
// none) that fits in 32 bits and, when `pads` (the padding is bytes the
// section keeps), whose padding from `location` stays within what one
// statement may add; padding in a section without contents (.bss) costs
// nothing and need only keep the location within 32 bits. Each refusal
// names the directive and the value, so that no alignment is cut or
// dropped unseen. `written` names a value that does not fit.
bool AlignmentAccepted(Assembler& as, std::string_view directive, uint64_t n, bool wide,
                       std::string_view written, bool pads, uint32_t location) {
  std::string name = Upper(directive);
  if (wide || n > 0xFFFF'FFFFu) {
    ReportError(as, "%s directive alignment %s does not fit in 32 bits", {name, written});
    return false;
  }
  if (n > 1 && !std::has_single_bit(n)) {
    ReportError(as, "%s directive alignment %d is not a power of 2",
                {name, static_cast<int32_t>(static_cast<uint32_t>(n))});
    return false;
  }
  if (n > 1) {
    uint64_t padding = (n - location % n) % n;
    // A subsection with contents starts, once the file is read, at its
    // largest alignment, wherever the one before it ends: any padding up
    // to n - 1 bytes may come before it then.
    const bool subsection = as.section != nullptr && as.section->parent != nullptr;
    if (pads && subsection && n - 1 > kMaxStatementFill) {
      ReportError(as, "%s directive alignment %d in a subsection may need %d bytes of padding, more than the %d one statement may add",
                  {name, static_cast<int64_t>(n), static_cast<int64_t>(n - 1), kMaxStatementFill});
      return false;
    }
    if (pads && padding > kMaxStatementFill) {
      ReportError(as, "%s directive alignment %d needs %d bytes of padding, more than the %d one statement may add",
                  {name, static_cast<int64_t>(n), static_cast<int64_t>(padding), kMaxStatementFill});
      return false;
    }
    if (location + padding > 0xFFFF'FFFFu) {
      ReportError(as, "%s directive alignment %d needs %d bytes of padding, past 4 GB",
                  {name, static_cast<int64_t>(n), static_cast<int64_t>(padding)});
      return false;
    }
  }
  return true;
}

// The type and flags GNU as gives a section by its name, and how a name
// matches a row: the name alone, the name or one that goes on after a ".",
// as `-ffunction-sections` names them (`.text.f`), or any name that starts
// with it.
enum class NameMatch : uint8_t { kExact, kOrDotted, kPrefix };
struct GnuSectionDefault {
  std::string_view name;
  NameMatch match;
  uint32_t type, flags;
};
constexpr uint32_t kGnuWriteAlloc = vx::target::kShfAlloc | vx::target::kShfWrite;
constexpr uint32_t kGnuCode = vx::target::kShfAlloc | vx::target::kShfExec;
constexpr uint32_t kGnuThread = kGnuWriteAlloc | vx::target::kShfTls;
// A section a link leaves out of its output (`e`), and one a link's
// garbage collection keeps though nothing refers to it (`R`).
constexpr uint32_t kGnuShfExclude = 0x80000000;
constexpr uint32_t kGnuShfRetain = 0x200000;
constexpr uint8_t kSttGnuIfunc = 10;
constexpr GnuSectionDefault kGnuSectionDefaults[] = {
    // The processor's own names first, as GNU as looks them up.
    {".sbss", NameMatch::kOrDotted, vx::target::kShtNobits, kGnuWriteAlloc},
    {".sbss2", NameMatch::kOrDotted, vx::target::kShtProgbits, vx::target::kShfAlloc},
    {".sdata", NameMatch::kOrDotted, vx::target::kShtProgbits, kGnuWriteAlloc},
    {".sdata2", NameMatch::kOrDotted, vx::target::kShtProgbits, vx::target::kShfAlloc},
    {".PPC.EMB.sbss0", NameMatch::kExact, vx::target::kShtProgbits, vx::target::kShfAlloc},
    {".PPC.EMB.sdata0", NameMatch::kExact, vx::target::kShtProgbits, vx::target::kShfAlloc},
    {".PPC.EMB.apuinfo", NameMatch::kExact, vx::target::kShtNote, 0},
    {".bss", NameMatch::kOrDotted, vx::target::kShtNobits, kGnuWriteAlloc},
    {".comment", NameMatch::kExact, vx::target::kShtProgbits, 0},
    {".data", NameMatch::kOrDotted, vx::target::kShtProgbits, kGnuWriteAlloc},
    {".data1", NameMatch::kExact, vx::target::kShtProgbits, kGnuWriteAlloc},
    {".debug", NameMatch::kOrDotted, vx::target::kShtProgbits, 0},
    {".fini", NameMatch::kExact, vx::target::kShtProgbits, kGnuCode},
    {".fini_array", NameMatch::kOrDotted, vx::target::kShtFiniArray, kGnuWriteAlloc},
    {".gnu.linkonce.b", NameMatch::kOrDotted, vx::target::kShtNobits, kGnuWriteAlloc},
    {".init", NameMatch::kExact, vx::target::kShtProgbits, kGnuCode},
    {".init_array", NameMatch::kOrDotted, vx::target::kShtInitArray, kGnuWriteAlloc},
    {".noinit", NameMatch::kOrDotted, vx::target::kShtNobits, kGnuWriteAlloc},
    {".note.GNU-stack", NameMatch::kExact, vx::target::kShtProgbits, 0},
    {".note", NameMatch::kPrefix, vx::target::kShtNote, 0},
    {".persistent.bss", NameMatch::kExact, vx::target::kShtNobits, kGnuWriteAlloc},
    {".persistent", NameMatch::kOrDotted, vx::target::kShtProgbits, kGnuWriteAlloc},
    {".preinit_array", NameMatch::kOrDotted, vx::target::kShtPreinitArray, kGnuWriteAlloc},
    {".rodata", NameMatch::kOrDotted, vx::target::kShtProgbits, vx::target::kShfAlloc},
    {".rodata1", NameMatch::kExact, vx::target::kShtProgbits, vx::target::kShfAlloc},
    {".tbss", NameMatch::kOrDotted, vx::target::kShtNobits, kGnuThread},
    {".tdata", NameMatch::kOrDotted, vx::target::kShtProgbits, kGnuThread},
    {".text", NameMatch::kOrDotted, vx::target::kShtProgbits, kGnuCode},
};

const GnuSectionDefault* FindGnuSectionDefault(std::string_view name) {
  for (const GnuSectionDefault& d : kGnuSectionDefaults) {
    if (!name.starts_with(d.name)) continue;
    if (name.size() == d.name.size() || d.match == NameMatch::kPrefix ||
        (d.match == NameMatch::kOrDotted && name[d.name.size()] == '.'))
      return &d;
  }
  return nullptr;
}

bool IsArrayType(uint32_t type) {
  return type == vx::target::kShtInitArray || type == vx::target::kShtFiniArray ||
         type == vx::target::kShtPreinitArray;
}

// A section declared again with its flags keeps what it was declared
// with: GNU as refuses other flags, another type (written, or the name's
// own when none is) or another entry size.
bool ChangesNoAttribute(Assembler& as, const Section& s, uint32_t type, bool typeWritten, uint32_t flags,
                        uint32_t entrySize) {
  const bool otherType = type != s.userType;
  if (otherType && typeWritten) ReportError(as, "Changed section type for %s", {s.name});
  if (otherType || flags != s.userFlags) ReportError(as, "Changed section attributes for %s", {s.name});
  else if (entrySize != s.entrySize) ReportError(as, "Changed section entity size for %s", {s.name});
  return !otherType && flags == s.userFlags && entrySize == s.entrySize;
}

// A section that follows another in a link's output (`o`), and one bound
// to a kind of memory (`d`, its sh_info the memory's number).
constexpr uint32_t kGnuShfLinkOrder = 0x80;
constexpr uint32_t kGnuShfMbind = 0x01000000;

// What makes a section another one than the section of its name alone, as
// GNU as tells them apart: its group, the flag R, the name of the section
// it follows, its memory and the number of `unique`.
struct GnuSectionMatch {
  Symbol* group = nullptr;
  bool retained = false;
  std::string linkedTo;
  uint32_t info = 0;
  bool unique = false;
  uint32_t id = 0;

  bool Distinct() const { return group != nullptr || retained || !linkedTo.empty() || info != 0 || unique; }
  std::string Key(const std::string& name) const {
    std::string key = name + '\x01' + (group != nullptr ? group->name : std::string()) + (retained ? "\x01R" : "");
    if (!linkedTo.empty()) key += "\x01o" + linkedTo;
    if (info != 0) key += "\x01d" + std::to_string(info);
    if (unique) key += "\x01u" + std::to_string(id);
    return key;
  }
};

// The operand of flag `o`: the symbol (or section) whose section this one
// follows, or a number, for which GNU as writes no link.
bool GnuLinkedTo(Assembler& as, const StatementOperands& ops, size_t* next, std::string* name) {
  if (ops.size() <= *next) return true;
  std::string_view operand = ops[(*next)++];
  if (operand.empty()) {
    ReportError(as, "SECTION directive: flag o needs the symbol of the section it follows");
    return false;
  }
  if (operand[0] < '0' || operand[0] > '9') *name = std::string(operand);
  return true;
}

// The operands GNU as reads last: flag `d`'s number of memory, then
// `unique,N`, which makes a section of its own.
bool GnuSectionLast(Assembler& as, const std::string& name, const StatementOperands& ops, size_t* next,
                    uint32_t flags, GnuSectionMatch* match) {
  if ((flags & kGnuShfMbind) && !(flags & vx::target::kShfAlloc)) {
    ReportError(as, "SHF_ALLOC isn't set for GNU_MBIND section: %s", {name});
    return false;
  }
  auto number = [&](std::string_view text, uint32_t* value) {
    const std::string t(text);
    char* end = nullptr;
    errno = 0;
    const unsigned long long v = std::strtoull(t.c_str(), &end, 0);
    if (t.empty() || t[0] < '0' || t[0] > '9' || *end != '\0' || errno != 0 || v > 0xFFFF'FFFFu) return false;
    *value = static_cast<uint32_t>(v);
    return true;
  };
  if ((flags & kGnuShfMbind) && ops.size() > *next && !ops[*next].empty() && ops[*next][0] >= '0' &&
      ops[*next][0] <= '9') {
    if (!number(ops[*next], &match->info) || match->info == 0xFFFF'FFFFu) {
      ReportError(as, "SECTION directive: unsupported memory binding %s", {ops[*next]});
      return false;
    }
    ++*next;
  }
  if (ops.size() > *next && ops[*next] == "unique") {
    if (ops.size() <= *next + 1 || !number(ops[*next + 1], &match->id)) {
      ReportError(as, "SECTION directive: unsupported section id: %s",
                  {ops.size() > *next + 1 ? ops[*next + 1] : std::string_view("(none)")});
      return false;
    }
    match->unique = true;
    *next += 2;
  }
  return true;
}

// The flags a standard section takes beside its own: the system's and the
// processor's bits (but `e`, which a link's output lacks) and `o` with no
// section named (`"aw0x80"`).
constexpr uint32_t kGnuExtraFlags = 0x0FF00000 | 0x70000000 | kGnuShfLinkOrder;

// A standard section's `.section` with its flags: GNU as gives the
// section the extra flags written when the others are its own (on its
// first declaration, when they ask nothing beyond its own), and else
// ignores them all, keeping the extra flags of before.
void KeepGnuExtraFlags(Section& s, uint32_t written, uint32_t own, bool existed) {
  const uint32_t base = written & ~kGnuExtraFlags;
  if (existed ? base == own : (base & ~own) == 0) s.gnuExtraFlags = written & kGnuExtraFlags;
}

// Flag `?`: the group of the section the statement leaves, if any.
Symbol* GroupOfCurrentSection(const Assembler& as) {
  const Section* s = as.section;
  if (s != nullptr && s->parent != nullptr) s = s->parent;
  return s != nullptr ? s->group : nullptr;
}

// GNU mode reads GNU as's form, which compilers write:
// `.section NAME,"FLAGS"[,@TYPE[,ENTSIZE][,GROUP,comdat]]`.
// A section of a standard name stays that section, so that its kind (small
// data, no bits) holds whatever the flags say; any other takes the flags
// and the type as GNU as gives them. A flag or a type this object format
// cannot carry is refused rather than dropped.
bool GnuSectionDirective(Assembler& as, const std::string& name, const StatementOperands& ops) {
  using namespace vx::target;  // section types and flags
  const GnuSectionDefault* byName = FindGnuSectionDefault(name);
  std::string_view letters = ops.size() > 1 ? ops[1] : "\"\"";
  if (letters.size() < 2 || letters.back() != '"') {
    ReportError(as, "Missing closing quote character");
    return false;
  }
  letters = letters.substr(1, letters.size() - 2);
  uint32_t flags = 0;
  bool groupOfCurrent = false;
  for (size_t i = 0; i < letters.size(); ++i) {
    const char c = letters[i];
    // A number among the letters gives flags by their bits, as GNU as
    // reads them (`"0x200003"`, `"a0x80"`).
    if (c >= '0' && c <= '9') {
      const std::string rest(letters.substr(i));
      char* end = nullptr;
      flags |= static_cast<uint32_t>(std::strtoul(rest.c_str(), &end, 0));
      i += static_cast<size_t>(end - rest.c_str()) - 1;
      continue;
    }
    switch (c) {
      case 'a': flags |= kShfAlloc; break;
      case 'w': flags |= kShfWrite; break;
      case 'x': flags |= kShfExec; break;
      case 'M': flags |= kShfMerge; break;
      case 'S': flags |= kShfStrings; break;
      case 'G': flags |= kShfGroup; break;
      case 'T': flags |= kShfTls; break;
      case 'e': flags |= kGnuShfExclude; break;
      case 'R': flags |= kGnuShfRetain; break;
      case 'o': flags |= kGnuShfLinkOrder; break;
      case 'd': flags |= kGnuShfMbind; break;
      case '?': groupOfCurrent = true; break;
      default:
        ReportError(as, "SECTION directive found unknown section flag '%c'", {std::string(1, c)});
        return false;
    }
  }
  // The name's own flags join the ones written when these ask nothing
  // beyond them (`.section .data.b,"a"` is writable data); a section of a
  // name's part may merge and hold strings too (`.rodata.str1.1,"aMS"`),
  // and a note may be allocated. Flags that ask more stand alone.
  const uint32_t written = flags;
  if (byName != nullptr) {
    uint32_t beyond = flags & ~byName->flags;
    if (byName->match == NameMatch::kOrDotted && name.size() > byName->name.size())
      beyond &= ~uint32_t{kShfMerge | kShfStrings};
    if (byName->type == kShtNote && (flags == kShfAlloc || flags == kShfExec)) beyond = 0;
    if (beyond == 0) flags |= byName->flags;
  }
  // The operands after the flags: the type, the entry size of a merged
  // section, the group's signature and "comdat".
  size_t next = 2;
  // A type written stands, but for an array section, whose loader needs its
  // own type (GCC has written `@progbits` for them); a name's type is the
  // one when none is written.
  uint32_t type = byName != nullptr ? byName->type : kShtProgbits;
  const bool typeWritten = ops.size() > next && !ops[next].empty() &&
                           (ops[next][0] == '@' || ops[next][0] == '%' || ops[next][0] == '"');
  if (typeWritten) {
    // A type is named (`@nobits`, `"note"`) or numbered (`%0x60000011`).
    std::string t = Lower(ops[next++].substr(1));
    if (ops[next - 1][0] == '"') {
      if (t.empty() || t.back() != '"') {
        ReportError(as, "Missing closing quote character");
        return false;
      }
      t.pop_back();
    }
    uint32_t written = kShtProgbits;
    char* end = nullptr;
    if (!t.empty() && t[0] >= '0' && t[0] <= '9') {
      written = static_cast<uint32_t>(std::strtoul(t.c_str(), &end, 0));
      if (*end != '\0') {
        ReportError(as, "SECTION directive found unknown section type %s", {ops[next - 1]});
        return false;
      }
    } else if (t == "nobits") written = kShtNobits;
    else if (t == "note") written = kShtNote;
    else if (t == "init_array") written = kShtInitArray;
    else if (t == "fini_array") written = kShtFiniArray;
    else if (t == "preinit_array") written = kShtPreinitArray;
    else if (t != "progbits") {
      ReportError(as, "SECTION directive found unknown section type %s", {ops[next - 1]});
      return false;
    }
    if (byName == nullptr || !IsArrayType(byName->type)) type = written;
  }
  uint32_t entrySize = 0;
  if ((flags & kShfMerge) && ops.size() > next) {
    int32_t v = 0;
    if (!Evaluate(as, "section", ops[next], &v)) return false;
    // GNU as pads a merged section to whole entries (see JoinSubsections):
    // an entry size it takes for none (2 GB and past, which it drops with
    // a warning), or whose padding passes what one statement may add, is
    // refused naming it.
    const uint32_t unit = static_cast<uint32_t>(v) & (~static_cast<uint32_t>(v) + 1);
    if (as.dialect->mergedPaddedToEntrySize && (v < 0 || unit > kMaxStatementFill)) {
      ReportError(as, v < 0 ? "SECTION directive: invalid merge entity size %s"
                            : "SECTION directive: merge entity size %s pads past 16 MB",
                  {ops[next]});
      return false;
    }
    ++next;
    entrySize = static_cast<uint32_t>(v);
  }
  // An array section's entries are addresses.
  if (IsArrayType(type)) entrySize = 4;
  if ((flags & kShfMerge) && entrySize == 0) {
    ReportError(as, "SECTION directive: a merged section needs its entry size");
    return false;
  }
  GnuSectionMatch match;
  if ((flags & kGnuShfLinkOrder) && !GnuLinkedTo(as, ops, &next, &match.linkedTo)) return false;
  Symbol* group = nullptr;
  if (flags & kShfGroup) {
    if (ops.size() <= next || ops[next].empty()) {
      ReportError(as, "SECTION directive: a section of a group needs the group's name");
      return false;
    }
    std::string_view signature = ops[next++];
    // Only groups of which a link keeps one copy are written.
    if (ops.size() <= next || Lower(ops[next++]) != "comdat") {
      ReportError(as, "SECTION directive: only COMDAT groups are supported");
      return false;
    }
    group = FindSymbol(as, signature);
    if (group == nullptr) group = &CreateSymbol(as, signature, kLabel, 0);
    group->flags |= kEmit | kGroupSignature;
  } else if (groupOfCurrent && (group = GroupOfCurrentSection(as)) != nullptr) {
    flags |= kShfGroup;
  }
  if (!GnuSectionLast(as, name, ops, &next, flags, &match)) return false;
  if (ops.size() > next) {
    ReportError(as, "Unexpected characters at end of line");
    return false;
  }
  // A section a link keeps whatever it collects is, as GNU as keeps it, a
  // section of its own beside the one of its name without the flag, as a
  // section of a group is beside the one outside it; a standard name too
  // (`.section .text,"axG",...`, as compilers write for inline functions).
  const bool retained = (flags & kGnuShfRetain) != 0;
  match.group = group;
  match.retained = retained;
  if (!match.Distinct())
    for (const SectionRule& r : kSectionRows)
      if (name == r.name) {
        // A standard section keeps its own flags, so one it cannot carry
        // is refused rather than dropped.
        const uint32_t foreign =
            flags & ~uint32_t{kShfAlloc | kShfWrite | kShfExec | kShfMerge | kShfStrings | kShfTls | kGnuExtraFlags};
        if (foreign != 0) {
          char bits[16];
          std::snprintf(bits, sizeof bits, "0x%x", foreign);
          ReportError(as, "SECTION directive: section %s cannot take flags %s", {name, bits});
          return false;
        }
        const bool existed = FindSection(as, r.name) != nullptr || AlwaysPresentSection(as, r.name) != nullptr;
        EnterSection(as, r.name, r.kind, NamedSectionAlignment(r.kind));
        if (byName != nullptr && as.section != nullptr && as.section->kind == r.kind)
          KeepGnuExtraFlags(*as.section, written, byName->flags, existed);
        return true;
      }
  // A name in a group and the same name outside it are two sections, as
  // GNU as keeps them: a link may drop the group's copy, never the other.
  const std::string key = match.Key(name);
  Section* s = FindSection(as, key);
  if (s == nullptr && !match.Distinct()) {
    s = FindSection(as, name);
    if (s != nullptr && (s->group != nullptr || (s->userFlags & kGnuShfRetain) || !s->linkedToName.empty() ||
                         s->info != 0))
      s = nullptr;
  }
  if (s == nullptr) {
    // As the assembler of compilers does, the section is aligned to what
    // its alignment directives ask.
    s = &CreateSection(as, name, kUserSection, 1);
    as.sectionsByName.emplace(key, s);
    // A group's or a kept section is found by its key only: the name alone
    // is the one outside the group and without the flag (a standard
    // section's too).
    if (match.Distinct() && FindSection(as, name) == s) as.sectionsByName.erase(name);
    s->userType = type;
    s->userFlags = flags;
    s->entrySize = entrySize;
    s->paddedToEntrySize = as.dialect->mergedPaddedToEntrySize;
    s->lineTableForInfo = as.dialect->lineTableForDebugInfo;
    s->group = group;
    s->linkedToName = match.linkedTo;
    s->info = match.info;
  } else if (s->kind != kUserSection) {
    ReportError(as, "Incompatible duplicate declaration of section");
    return false;
  } else if (ops.size() > 1 && !ChangesNoAttribute(as, *s, type, typeWritten, flags, entrySize)) {
    return false;
  }
  ChangeSection(as, *s);
  return true;
}

bool SectionDirective(Assembler& as, const Statement& st) {
  const StatementOperands ops(st);
  if (ops.empty() || ops[0].empty()) {
    ReportError(as, "The %s directive requires an argument", {"section"});
    return false;
  }
  std::string name(ops[0]);
  // A quoted name names the section inside the quotes.
  if (name[0] == '"' || name[0] == '\'') {
    std::string inside;
    if (!ParseStringOperand(as, name, &inside)) return false;
    if (inside.empty()) {
      ReportError(as, "The %s directive requires an argument", {"section"});
      return false;
    }
    name = std::move(inside);
  }
  if (as.dialect->sectionFlagLetters && ops.size() > 1 && !ops[1].empty() && ops[1][0] == '"')
    return GnuSectionDirective(as, name, ops);
  // GNU as names a section exactly as written: `.section "text"` is no
  // `.text`, nor `.section .TEXT`.
  std::string bare = name[0] == '.' ? name.substr(1) : name;
  auto standard = [&](const SectionRule& r) {
    return as.dialect->sectionNamesExact ? name == r.name : Lower(bare) == Lower(r.name.substr(1));
  };
  for (const SectionRule& r : kSectionRows)
    if (standard(r) && ops.size() == 1) {
      EnterSection(as, r.name, r.kind, NamedSectionAlignment(r.kind));
      return true;
    }
  // GNU as gives a section named alone the flags of its name, or none.
  if (as.dialect->sectionFlagLetters && ops.size() == 1) return GnuSectionDirective(as, name, ops);
  using namespace vx::target;  // section types and flags
  constexpr uint32_t kWriteAlloc = kShfWrite | kShfAlloc;
  uint32_t alignment = 16, type = kShtProgbits, flags = kWriteAlloc;
  int32_t v = 0;
  if (ops.size() > 1 && !ops[1].empty()) {
    bool wide = false;
    if (!Evaluate(as, "section", ops[1], &v, &wide)) return false;
    alignment = static_cast<uint32_t>(v);
    // Zero is the object file's "no alignment"; anything else that is not
    // a power of two no linker can honour.
    if (!AlignmentAccepted(as, "section", alignment, wide, ops[1], false, 0)) return false;
  }
  bool letters = false;
  if (ops.size() > 2 && !ops[2].empty()) {
    std::string_view t = ops[2];
    if (IsAlpha(t[0]) || t[0] == '"') {
      letters = true;
      // Letters combine as flags: alloc, write and exec joined, and `b`
      // makes the section no-bits. Every combination so names a section
      // of contents a linker places.
      bool nobits = false;
      uint32_t ff = 0;
      for (size_t i = 0; i < t.size(); ++i) {
        switch (t[i]) {
          case 'b': nobits = true; ff |= kWriteAlloc; break;
          case 'c': ff |= kShfAlloc | kShfExec; break;
          case 'd': ff |= kWriteAlloc; break;
          case 'm': ff |= kWriteAlloc | kShfExec; break;
          case 'r': ff |= kShfAlloc; break;
          case 'w': ff |= kWriteAlloc; break;
          case 'x': ff |= kShfAlloc | kShfExec; break;
          case '"': ++i; break;
          default:
            ReportError(as, "SECTION directive found unknown section type '%c'",
                        {std::string(1, t[i])});
            return false;
        }
      }
      type = nobits ? kShtNobits : kShtProgbits;
      flags = ff == 0 ? kWriteAlloc : ff;
    } else {
      if (!Evaluate(as, "section", t, &v)) return false;
      type = static_cast<uint32_t>(v);
    }
  }
  if (ops.size() > 3 && !ops[3].empty()) {
    if (letters) {
      ReportError(as, "SECTION directive supports expr_type or type with flags but not both");
      return false;
    }
    if (!Evaluate(as, "section", ops[3], &v)) return false;
    flags = static_cast<uint32_t>(v);
  }
  Section* s = FindSection(as, name);
  if (s == nullptr) {
    s = &CreateSection(as, name, kUserSection, alignment);
    s->userType = type;
    s->userFlags = flags;
  } else if (s->kind != kUserSection) {
    ReportError(as, "Incompatible duplicate declaration of section");
    return false;
  }
  ChangeSection(as, *s);
  return true;
}

// `.pushsection` takes the operands of `.section` and remembers the
// section it leaves.
bool PushSection(Assembler& as, const Statement& st) {
  const Assembler::PushedSection left = CurrentPlace(as);
  // GNU as's `.pushsection NAME,N[,FLAGS...]`: subsection N of the section
  // that `.section NAME[,FLAGS...]` enters.
  auto enter = [&as, &st] {
    const StatementOperands ops(st);
    if (!as.dialect->numberedSubsections || ops.size() < 2 || ops[1].empty() || ops[1][0] == '"')
      return SectionDirective(as, st);
    int32_t number = 0;
    if (!SubsectionNumber(as, "pushsection", ops[1], &number)) return false;
    Statement named = st;
    named.operandSpans.erase(named.operandSpans.begin() + 1);
    if (!SectionDirective(as, named)) return false;
    // One change of section: the previous section stays the one left.
    Section* const previous = as.previousSection;
    ChangeSection(as, Subsection(as, *as.section, number));
    as.previousSection = previous;
    return true;
  };
  const bool entered = enter();
  // A refused `.pushsection` still counts as one, so that its
  // `.popsection` goes back where the source expects rather than fail too.
  PushPlace(as, left);
  return entered;
}

// Little or big-endian bytes of a value of `width` bytes.
void StoreValue(Assembler& as, uint64_t value, int width, uint8_t* out) {
  vx::target::WriteN(out, value, static_cast<size_t>(width), as.bigEndian);
}

// GNU mode: a number written past 64 bits (`0x112233445566778899aa`,
// `-340282366920938463463374607431768211455`), as GNU as keeps it whole:
// its bytes from the lowest, as many as it takes, then those of its sign.
// False for any other text, a number of 64 bits or less too.
bool GnuBignumLiteral(std::string_view text, std::vector<uint8_t>* little, uint8_t* beyond) {
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    text.remove_prefix(1);
  }
  unsigned base = 10;
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) base = 16;
  else if (text.size() > 2 && text[0] == '0' && (text[1] == 'b' || text[1] == 'B')) base = 2;
  else if (text.size() > 1 && text[0] == '0') base = 8;
  if (base == 16 || base == 2) text.remove_prefix(2);
  if (text.empty()) return false;
  std::vector<uint8_t> v;  // the magnitude, lowest byte first
  for (char c : text) {
    const unsigned digit = c >= '0' && c <= '9'   ? static_cast<unsigned>(c - '0')
                           : c >= 'a' && c <= 'f' ? static_cast<unsigned>(c - 'a' + 10)
                           : c >= 'A' && c <= 'F' ? static_cast<unsigned>(c - 'A' + 10)
                                                  : 99;
    if (digit >= base) return false;
    unsigned carry = digit;
    for (uint8_t& b : v) {
      const unsigned x = b * base + carry;
      b = static_cast<uint8_t>(x);
      carry = x >> 8;
    }
    if (carry != 0) v.push_back(static_cast<uint8_t>(carry));
  }
  while (!v.empty() && v.back() == 0) v.pop_back();
  if (v.size() <= 8) return false;
  if (negative) {
    unsigned carry = 1;
    for (uint8_t& b : v) {
      const unsigned x = static_cast<uint8_t>(~b) + carry;
      b = static_cast<uint8_t>(x);
      carry = x >> 8;
    }
  }
  *little = std::move(v);
  *beyond = negative ? 0xFF : 0;
  return true;
}

// Writes such a number in `width` bytes, its low ones, as GNU as does
// (warning of what is cut in 4 bytes and more, as it warns).
void EmitGnuBignum(Assembler& as, const std::vector<uint8_t>& little, uint8_t beyond, int width) {
  if (width >= 4 && little.size() > static_cast<size_t>(width))
    ReportWarning(as, "bignum truncated to %d bytes", {width});
  std::vector<uint8_t> bytes(static_cast<size_t>(width), beyond);
  for (size_t i = 0; i < bytes.size() && i < little.size(); ++i) bytes[i] = little[i];
  if (as.bigEndian) std::reverse(bytes.begin(), bytes.end());
  EmitBytes(as, bytes.data(), bytes.size());
}

bool DataDirective(Assembler& as, const DirectiveRow& row, const Statement& st) {
  int width = static_cast<int>(row.sub);
  const StatementOperands items(st);
  uint64_t unit = 0;
  int usedBits = 0;
  auto flushUnit = [&] {
    if (usedBits == 0) return;
    uint8_t b[8];
    StoreValue(as, unit, width, b);
    EmitBytes(as, b, static_cast<size_t>(width));
    unit = 0;
    usedBits = 0;
  };
  for (std::string_view text : items) {
    // GNU as takes a value left out of the list (`.long 1,`, `.long ,1`) as
    // 0, and says so.
    if (as.dialect->emptyDataWritesNothing && Trim(text).empty()) {
      ReportWarning(as, "zero assumed for missing expression");
      text = "0";
    }
    const bool quoteIsText = !as.dialect->quoteIsCharacter && text.size() > 3;
    // In data wider than a byte a text in double quotes may name a symbol
    // (`.long "a-b"`), as GNU as reads it.
    const bool quotedName = as.dialect->quotedNames && width != 1;
    if (!text.empty() && ((text[0] == '"' && !quotedName) || (text[0] == '\'' && quoteIsText))) {
      flushUnit();
      if (width != 1) {
        ReportError(as, "Illegal operand");
        return false;
      }
      std::string bytes;
      if (!ParseStringOperand(as, text, &bytes)) return false;
      EmitBytes(as, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
      continue;
    }
    std::vector<uint8_t> big;
    uint8_t beyond = 0;
    if (as.dialect->wholeBignumData && GnuBignumLiteral(text, &big, &beyond)) {
      flushUnit();
      EmitGnuBignum(as, big, beyond, width);
      continue;
    }
    // width:value packs a bit field into the current unit.
    int fieldBits = 0;
    std::string_view fieldWidth, fieldValue;
    if (BitFieldParts(text, &fieldWidth, &fieldValue)) {
      int32_t w = 0;
      if (!Evaluate(as, row.name, fieldWidth, &w)) return false;
      if (w < 1 || w > width * 8) {
        ReportError(as, "Argument is out of range - Got %d, expected between %d and %d",
                    {w, 1, width * 8});
        return false;
      }
      fieldBits = w;
      text = fieldValue;
    }
    ExprValue v;
    EvalStatus status = EvaluateExpression(as, text, &v, UnknownMode::kPass1Unknown, false,
                                           NameScope::kSymbols, RelocationOperators::kRead);
    if (status == EvalStatus::kError) return false;
    // GNU as reads no relocation operator in a byte (`.byte 5@l`).
    if (width == 1 && as.dialect->relocationOperatorPlaced && (v.half || v.op != kOpNone)) {
      ReportError(as, "Relocation operator not valid in a byte: %s", {text});
      return false;
    }
    if (!DirectiveValueFits(as, row.name, text, v, width)) return false;
    // Eight bytes hold the value in 64 bits, as the text computed it.
    const uint64_t value =
        width == 8 ? static_cast<uint64_t>(v.exact) : uint64_t{static_cast<uint32_t>(v.value)};
    if (fieldBits != 0) {
      if (v.Relocatable()) {
        ReportError(as, "Relocatable value not valid for bitfield");
        return false;
      }
      if (status == EvalStatus::kUnknown) as.unresolved = true;
      if (usedBits + fieldBits > width * 8) flushUnit();
      uint64_t mask = fieldBits >= 64 ? ~uint64_t{0} : (uint64_t{1} << fieldBits) - 1;
      unit |= (value & mask) << usedBits;
      usedBits += fieldBits;
      continue;
    }
    flushUnit();
    if (status == EvalStatus::kUnknown) {
      as.unresolved = true;
      v.value = 0;
    } else if (!v.Relocatable() && as.dialect->valuesFitTheirWidth) {
      if (!GnuValueFits(as, row.name, text, v.exact, width)) return false;
    } else if (!v.Relocatable()) {
      if (width == 1 && (v.value < -128 || v.value > 255)) {
        ReportError(as, "Number out of range for single byte");
        return false;
      }
      if (width == 2 && (v.value < -32768 || v.value > 65535)) {
        ReportError(as, "Number out of range for 16-bit value");
        return false;
      }
    }
    uint8_t b[8];
    uint64_t stored = status == EvalStatus::kUnknown ? 0 : value;
    if (status == EvalStatus::kFinal && v.Relocatable()) {
      if (width == 1 || width == 8) {
        ReportError(as, "Illegal relocatable expression");
        return false;
      }
      if (as.section->NoBits()) {
        RefuseNonZeroInNoBits(as, *as.section);
        return false;
      }
      if (as.section->kind == kAbsoluteSection && as.dialect->structuresHoldNoValues) {
        RefuseValueInStructure(as);
        return false;
      }
      if (!DataRelocation(as, v, as.location, width)) return false;
      stored = 0;
    }
    StoreValue(as, stored, width, b);
    EmitBytes(as, b, static_cast<size_t>(width));
  }
  flushUnit();
  return true;
}

// `.err`, `.warning "TEXT"` and `.print "TEXT"`, as GNU as words them.
bool MessageDirective(Assembler& as, const DirectiveRow& row, const Statement& st) {
  std::string text;
  if (!st.operands.empty() && !ParseStringOperand(as, Trim(st.operands), &text)) return false;
  switch (row.sub) {
    case 2:
      ReportError(as, "%s", {text.empty() ? std::string(".err encountered") : text});
      return false;
    case 1:
      ReportWarning(as, "%s", {text.empty() ? std::string(".warning directive invoked in source file") : text});
      return true;
    default:
      ReportNote(as, "%s", {text});
      return true;
  }
}

// `.nop [SIZE]`: no-op instructions up to SIZE bytes, at least one.
bool NopDirective(Assembler& as, const Statement& st) {
  int64_t size = 0;
  if (!st.operands.empty()) {
    ExprValue v;
    if (EvaluateExpression(as, st.operands, &v, UnknownMode::kError, true) != EvalStatus::kFinal) return false;
    if (!DirectiveValueFits(as, "nop", st.operands, v)) return false;
    // As `.space`, no more than one statement may add: the size is
    // refused past it, never cut.
    const int64_t asked = v.exact;
    if (asked > kMaxStatementFill) {
      ReportError(as, "Argument is out of range - Got %d, expected between %d and %d",
                  {asked, 0, kMaxStatementFill});
      return false;
    }
    size = std::max<int64_t>(asked, 0);
  }
  if (as.location % 4 != 0) {
    ReportError(as, "Instruction must be 4-byte aligned");
    return false;
  }
  EndPiece(as);
  int64_t written = 0;
  do {
    uint8_t b[4];
    StoreValue(as, 0x60000000, 4, b);
    EmitBytes(as, b, 4);
    written += 4;
  } while (written < size);
  return true;
}

// `.octa`: each value in 16 bytes, its 64 bits extended with ones when GNU
// as holds it signed (`-1`, an equate), else with zeros (`0xFFFFFFFFFFFFFFFF`,
// `~0`, `0-1`), as GNU as writes a value that fits them; a value past them
// is refused naming it.
bool OctaDirective(Assembler& as, const Statement& st) {
  for (std::string_view item : StatementOperands(st)) {
    std::vector<uint8_t> big;
    uint8_t beyond = 0;
    if (GnuBignumLiteral(item, &big, &beyond)) {
      EmitGnuBignum(as, big, beyond, 16);
      continue;
    }
    ExprValue v;
    if (EvaluateExpression(as, item, &v, UnknownMode::kError, true) != EvalStatus::kFinal) return false;
    if (v.overflow) {
      ReportError(as, "octa: the value %s does not fit 64 bits", {item});
      return false;
    }
    const uint64_t low = static_cast<uint64_t>(v.exact), high = v.signedValue ? ~uint64_t{0} : 0;
    uint8_t b[16];
    StoreValue(as, as.bigEndian ? high : low, 8, b);
    StoreValue(as, as.bigEndian ? low : high, 8, b + 8);
    EmitBytes(as, b, 16);
  }
  return true;
}

// `.uleb128` and `.sleb128` (`sign`): each value in 64 bits, 7 bits a
// byte from the lowest, the top bit of each byte but the last set. A value
// that waits for labels after it keeps one byte, as most such distances
// take; one that needs more is refused when its labels are known, as its
// room cannot grow then.
bool LebDirective(Assembler& as, const Statement& st, bool sign) {
  if (st.operands.empty()) {
    ReportWarning(as, "zero assumed for missing expression");
    const uint8_t zero = 0;
    EmitBytes(as, &zero, 1);
    return true;
  }
  for (std::string_view item : StatementOperands(st)) {
    ExprValue v;
    const EvalStatus status = EvaluateExpression(as, item, &v, UnknownMode::kPass1Unknown, false);
    if (status == EvalStatus::kError) return false;
    // A value not known yet takes its bytes once the file is laid out.
    if (status == EvalStatus::kUnknown || v.unsettled) EndPiece(as);
    if (status == EvalStatus::kUnknown) {
      as.unresolved = true;
      const uint8_t zero = 0;
      EmitBytes(as, &zero, 1);
      continue;
    }
    if (v.Relocatable()) {
      ReportError(as, "%s: the value %s is no constant", {sign ? "sleb128" : "uleb128", item});
      return false;
    }
    if (v.overflow) {
      ReportError(as, "%s: the value %s does not fit 64 bits", {sign ? "sleb128" : "uleb128", item});
      return false;
    }
    // The number is `high` times 2^64 plus the 64 bits: unsigned, those
    // bits alone; signed, their sign, unless GNU mode's bit past them says
    // otherwise (`0xFFFFFFFFFFFFFFFF` and `1<<63` are positive, ten bytes
    // ending in 01). Where that bit is set over a positive value GNU as
    // writes the value less 2^64 if it holds it signed (`-1>>1`), else
    // plus 0xFFFF times 2^64, as its own conversion does (`~1&5`).
    uint64_t rest = static_cast<uint64_t>(v.exact);
    const bool negative = v.exact < 0;
    int64_t high = sign && negative ? -1 : 0;
    if (sign && as.dialect->extraBitSignsLeb && v.extraBit != ExtraBit::kSign)
      high = v.extraBit == ExtraBit::kClear ? 0 : negative || v.signedValue ? -1 : 0xFFFF;
    std::vector<uint8_t> bytes;
    while (true) {
      const uint8_t low = rest & 0x7F;
      rest = rest >> 7 | static_cast<uint64_t>(high) << 57;
      high >>= 7;
      // A signed value ends where the rest is all its sign.
      const bool last = sign ? (rest == 0 && high == 0 && !(low & 0x40)) ||
                                   (rest == ~uint64_t{0} && high == -1 && (low & 0x40))
                             : rest == 0 && high == 0;
      bytes.push_back(last ? low : low | 0x80);
      if (last) break;
    }
    EmitBytes(as, bytes.data(), bytes.size());
  }
  return true;
}

// A number written in decimal halfway between two floating-point numbers
// of `bits` of precision, rounded as GNU as rounds it. GNU as holds a
// whole number exactly (below 2^64 for a single, 2^96 for a double) and
// rounds up whenever the first bit dropped is set: a tie goes away from
// zero (`16777217`, `-3.7374090e7`). A number with a fraction it holds a
// little below its value, so that a tie goes toward zero (`8388609.5`),
// among the denormal numbers too (half the smallest single is 0).
// IEEE rounding takes the even neighbour of either. Else nothing: the
// two agree but where GNU as's bits of its own come near a tie.
std::optional<double> TieRoundedAsGnuAs(std::string_view text, int bits) {
  size_t at = 0;
  const bool negative = at < text.size() && text[at] == '-';
  if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
  std::string digits;
  int64_t exponent = 0;
  bool point = false, any = false;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (c == '.' && !point) {
      point = true;
    } else if (c >= '0' && c <= '9') {
      any = true;
      if (!digits.empty() || c != '0') digits += c;
      if (point) --exponent;
    } else {
      break;
    }
  }
  if (!any) return std::nullopt;
  if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
    ++at;
    const bool down = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) ++at;
    if (at == text.size()) return std::nullopt;
    int64_t written = 0;
    for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at)
      written = std::min<int64_t>(written * 10 + (text[at] - '0'), 100'000);
    exponent += down ? -written : written;
  }
  if (at != text.size() || digits.empty()) return std::nullopt;
  while (digits.size() > 1 && digits.back() == '0') {
    digits.pop_back();
    ++exponent;
  }
  // The digits as a whole number in 32-bit limbs, the lowest first, times
  // 10^exponent: a fraction is a tie only if 5^-exponent divides it, which
  // leaves the value that whole number times 2^exponent.
  // (A tie among a double's denormal numbers takes some 1,100 digits.)
  if (digits.size() + static_cast<size_t>(std::abs(exponent)) > 2400) return std::nullopt;
  std::vector<uint32_t> limbs(1, 0);
  auto times = [&limbs](uint32_t factor, uint32_t add) {
    uint64_t carry = add;
    for (uint32_t& limb : limbs) {
      const uint64_t product = uint64_t{limb} * factor + carry;
      limb = static_cast<uint32_t>(product);
      carry = product >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<uint32_t>(carry));
  };
  for (char c : digits) times(10, static_cast<uint32_t>(c - '0'));
  for (int64_t k = 0; k < exponent; ++k) times(10, 0);
  for (int64_t k = 0; k < -exponent; ++k) {
    uint64_t rest = 0;
    for (size_t n = limbs.size(); n-- > 0;) {
      const uint64_t part = rest << 32 | limbs[n];
      limbs[n] = static_cast<uint32_t>(part / 5);
      rest = part % 5;
    }
    if (rest != 0) return std::nullopt;
  }
  const bool fraction = exponent < 0;
  int width = 0;
  for (size_t k = limbs.size(); k-- > 0;)
    if (limbs[k] != 0) {
      width = static_cast<int>(k * 32) + std::bit_width(limbs[k]);
      break;
    }
  if (width == 0 || (!fraction && width > (bits == 24 ? 64 : 96))) return std::nullopt;
  auto bit = [&](int n) { return (limbs[static_cast<size_t>(n / 32)] >> (n % 32)) & 1; };
  // The value is the whole number times 2^base; a denormal one keeps the
  // bits from the smallest denormal's up.
  const int64_t base = fraction ? exponent : 0;
  const int64_t smallest = bits == 24 ? -149 : -1074;
  const bool denormal = base + width - 1 < smallest + bits - 1;
  const int shift = denormal ? static_cast<int>(smallest - base) : width - bits;
  if (shift <= 0) return std::nullopt;  // held exactly
  if (shift > width) return std::nullopt;  // below half the smallest denormal
  bool below = false;
  for (int n = 0; n < shift - 1 && !below; ++n) below = bit(n) != 0;
  if (!bit(shift - 1) || below) return std::nullopt;  // no tie
  uint64_t kept = 0;
  for (int n = width - 1; n >= shift; --n) kept = kept << 1 | bit(n);
  if (!fraction) ++kept;
  // Past the largest number it is left to IEEE rounding too.
  const int64_t scale = shift + base;
  if (scale + bits > (bits == 24 ? 128 : 1024)) return std::nullopt;
  const double magnitude = std::ldexp(static_cast<double>(kept), static_cast<int>(scale));
  return negative ? -magnitude : magnitude;
}

// The bytes of one floating-point number of the row's width (4 or 8),
// in the object's byte order; false after naming what is wrong.
bool FloatBytes(Assembler& as, const DirectiveRow& row, std::string_view item, uint8_t* b) {
  std::string text(Trim(item));
  const int width = row.sub == 4 ? 4 : 8;
  // GNU as reads a value left out of the list (`.float 1.5,`) as 0.
  if (text.empty() && as.dialect->emptyDataWritesNothing) {
    StoreValue(as, 0, width, b);
    return true;
  }
  // GNU as's `0f1.5`, `0d2.5`, `0e`, `0r`: the letter tells nothing, an
  // `x` neither (`.float 0x10` is ten). What follows is a decimal number,
  // `inf` or `nan`: never the C library's hexadecimal (`-0x1p3`) or
  // `nan(...)`, which GNU as refuses. Nothing after the letter is 0, and
  // an exponent's letter without its digits (`1.5e`, `1e+`) adds nothing.
  bool decimal = true;
  if (as.dialect->floatLetterPrefix) {
    if (text.size() >= 2 && text[0] == '0' && IsAlpha(text[1])) text.erase(0, 2);
    if (text.empty()) text = "0";
    decimal = text.find_first_of("xXpP(") == std::string::npos;
    size_t cut = text.size();
    if (cut > 0 && (text[cut - 1] == '+' || text[cut - 1] == '-')) --cut;
    if (cut > 1 && (text[cut - 1] == 'e' || text[cut - 1] == 'E') &&
        (IsDigit(text[cut - 2]) || text[cut - 2] == '.'))
      text.erase(cut - 1);
  }
  char* end = nullptr;
  errno = 0;
  double d = std::strtod(text.c_str(), &end);
  if (text.empty() || end == nullptr || *end != 0 || !decimal) {
    ReportError(as, "Invalid floating-point number");
    return false;
  }
  // GNU as writes a NaN with every bit of the fraction set.
  if (as.dialect->nanAllFractionBits && std::isnan(d)) {
    const uint64_t sign = std::signbit(d) ? 1 : 0;
    StoreValue(as, width == 4 ? sign << 31 | 0x7FFF'FFFFu : sign << 63 | 0x7FFF'FFFF'FFFF'FFFFu, width, b);
    return true;
  }
  if (as.dialect->floatRangeOfGnuAs) {
    // GNU as refuses a number whose binary exponent passes the format's
    // (at 2^128 or 2^1024) or lies below where its denormals reach
    // (2^-157, 2^-1079); between the largest number and the next power
    // of two it rounds, to infinity too, as IEEE rounding does.
    errno = 0;
    const long double exact = std::fabs(std::strtold(text.c_str(), nullptr));
    const bool single = width == 4;
    if (errno == ERANGE || (std::isfinite(exact) && exact != 0 &&
                            (exact >= std::ldexp(1.0L, single ? 128 : 1024) ||
                             exact < std::ldexp(1.0L, single ? -157 : -1079)))) {
      ReportError(as, "cannot create floating-point number: %s is out of range", {item});
      return false;
    }
    if (single && std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38) {
      // Past the largest single: half a unit past it rounds to infinity,
      // the decimal read straight to a single (see below).
      StoreValue(as, std::bit_cast<uint32_t>(std::strtof(text.c_str(), nullptr)), 4, b);
      return true;
    }
  }
  // A single is read from the decimal itself: read as a double first, a
  // number just below halfway between two singles can land on the half
  // and then round away from its nearest single.
  float nearestSingle = width == 4 ? std::strtof(text.c_str(), nullptr) : 0;
  if (as.dialect->floatTiesAwayFromZero)
    if (const std::optional<double> whole = TieRoundedAsGnuAs(text, width == 4 ? 24 : 53)) {
      d = *whole;
      nearestSingle = static_cast<float>(*whole);
    }
  if (width == 4) {
    if (std::isfinite(d) && std::fabs(d) > 3.4028234663852886e38) {
      ReportError(as, "Floating-point number out of range for single precision");
      return false;
    }
    StoreValue(as, std::bit_cast<uint32_t>(nearestSingle), 4, b);
  } else {
    StoreValue(as, std::bit_cast<uint64_t>(d), 8, b);
  }
  return true;
}

bool FloatDirective(Assembler& as, const DirectiveRow& row, const Statement& st) {
  for (std::string_view item : StatementOperands(st)) {
    uint8_t b[8];
    if (!FloatBytes(as, row, item, b)) return false;
    EmitBytes(as, b, row.sub == 4 ? 4 : 8);
  }
  return true;
}

bool StringDirective(Assembler& as, const DirectiveRow& row, const Statement& st) {
  const StatementOperands items(st);
  if (items.empty()) {
    ReportError(as, "Missing argument - expecting string here");
    return false;
  }
  std::string all;
  for (std::string_view item : items) {
    std::string bytes;
    if (item.empty()) {
      ReportError(as, "Missing argument - expecting string here");
      return false;
    }
    // GNU as joins texts written one after another into one (`.asciz "a"
    // "b"` is "ab" and one zero).
    while (as.dialect->adjacentStringsJoin && item.size() > 1 && item[0] == '"') {
      size_t end = 1;
      while (end < item.size() && item[end] != '"') end += item[end] == '\\' ? 2 : 1;
      std::string_view rest = Trim(item.substr(std::min(end + 1, item.size())));
      if (rest.empty() || rest[0] != '"') break;
      std::string piece;
      if (!ParseStringOperand(as, item.substr(0, end + 1), &piece)) return false;
      bytes += piece;
      item = rest;
    }
    std::string last;
    if (!ParseStringOperand(as, item, &last)) return false;
    bytes += last;
    all += bytes;
    if (row.sub) all += '\0';
  }
  // Native mode holds one statement's text to 1,024 bytes; GNU mode to
  // what the line holds (clang writes `char s[2048] = "a"` as one `.ascii`).
  if (all.size() > (as.dialect->longStrings ? kMaxStatementFill : 1024)) {
    ReportError(as, "Maximum object length exceeded");
    return false;
  }
  EmitBytes(as, reinterpret_cast<const uint8_t*>(all.data()), all.size());
  return true;
}

// Pads with `unit`-byte values up to a multiple of n.
void Pad(Assembler& as, uint32_t n, uint32_t unit, uint32_t value) {
  if (n < 2) return;
  uint32_t count = (n - as.location % n) % n;
  // Zero padding where nothing is kept only moves the location.
  if (as.section != nullptr && !as.section->HasContents() && value == 0) {
    if (as.section->parent != nullptr) as.section->alignments.push_back({as.location, n, count});
    EmitFill(as, count, 0);
    return;
  }
  std::vector<uint8_t> bytes(count, 0);
  for (uint32_t i = 0; i < count; ++i) {
    uint32_t k = i % unit;
    uint32_t shift = as.bigEndian ? 8 * (unit - 1 - k) : 8 * k;
    bytes[i] = static_cast<uint8_t>(value >> shift);
  }
  EmitBytes(as, bytes.data(), bytes.size());
}

// Whether the current section holds code: alignment without a fill value
// there pads with no-op instructions in GNU mode, as the compilers that
// write that dialect expect of padding they may run through.
bool InCode(const Assembler& as) {
  const Section* s = as.section;
  return s != nullptr && (s->kind == kText || (s->kind == kUserSection && (s->userFlags & vx::target::kShfExec)));
}

// Pads up to a multiple of n with no-op instructions; padding that does not
// start on a word boundary is zeros all the way, as GNU as writes it. More
// than four no-ops are branched over, as GNU as does, so that running
// through the padding costs one instruction.
void PadWithNops(Assembler& as, uint32_t n) {
  if (as.location % 4 != 0) {
    Pad(as, n, 1, 0);
    return;
  }
  const uint32_t count = n < 2 ? 0 : (n - as.location % n) % n;
  if (count > 16) {
    uint8_t branch[4];
    StoreValue(as, 0x4800'0000u | count, 4, branch);  // b .+count
    EmitBytes(as, branch, 4);
  }
  Pad(as, n, 4, 0x6000'0000);  // ori 0,0,0
}

// `.align N[,FILL[,MAX]]` and its siblings. An empty FILL before a MAX
// takes the default; MAX, when given and not empty (nor 0 in GNU mode), leaves the
// location as it is if reaching the alignment needs more bytes than that.
bool AlignDirective(Assembler& as, const DirectiveRow& row, const Statement& st, bool power) {
  const StatementOperands ops(st);
  int32_t written = 0, value = 0, most = -1;
  bool wide = false;
  if (ops.empty() || !Evaluate(as, row.name, ops[0], &written, &wide)) return false;
  // GNU as reads an empty FILL with no MAX after it (`.p2align 4,`) as 0,
  // which pads code with zeros.
  const bool fillGiven = ops.size() > 1 && (!ops[1].empty() || (as.dialect->emptyFillIsZero && ops.size() == 2));
  if (fillGiven && !ops[1].empty() && !FillValue(as, row.name, ops[1], static_cast<int>(row.sub), &value))
    return false;
  if (ops.size() > 2 && !ops[2].empty() && !Evaluate(as, row.name, ops[2], &most)) return false;
  if (ops.size() > 3) {
    ReportError(as, "Unexpected characters at end of line");
    return false;
  }
  uint32_t n = static_cast<uint32_t>(written);
  std::string shown(ops[0]);
  if (power) {
    // An exponent below 1 asks for no alignment.
    if (!wide) shown = "2^" + std::to_string(written);
    wide = wide || written > 31;
    n = written < 1 || wide ? 1 : uint32_t{1} << written;
  }
  if (!AlignmentAccepted(as, row.name, n, wide, shown, as.section->HasContents() || value != 0, as.location))
    return false;
  if (n < 2) return true;
  EndPiece(as);
  // GCC's ".align 16" (an array aligned to 64 KB) is an exponent, always a
  // power of two, which GNU as and the link keep without a word.
  if (n > 16384 && !as.dialect->largeAlignmentsSilent)
    ReportWarning(as, "Value not small power of 2: cannot guarantee this alignment in final executable");
  // GNU as reads a MAX of 0 as no limit.
  const bool limited = as.dialect->zeroLimitIsNone ? most > 0 : most >= 0;
  if (limited && (n - as.location % n) % n > static_cast<uint32_t>(most)) return true;
  // GNU as pads with whole units of a fill, or refuses.
  const uint32_t padding = (n - as.location % n) % n;
  if (as.dialect->paddingInWholeUnits && fillGiven && row.sub > 1 && padding % row.sub != 0) {
    ReportError(as, "Alignment padding (%d bytes) not a multiple of %d",
                {static_cast<int64_t>(padding), static_cast<int64_t>(row.sub)});
    return false;
  }
  if (!fillGiven && as.dialect->codePaddedWithNops && InCode(as)) PadWithNops(as, n);
  else Pad(as, n, row.sub, static_cast<uint32_t>(value));
  as.section->alignment = std::max(as.section->alignment, n);
  return true;
}

// `.machine NAME`: the processor stays the panel's, but GNU mode holds
// the name to the instruction sets GNU as knows (any case, written bare or
// in quotes) and `push` and `pop` to its stack of 100, so that what GNU as
// refuses (`.machine ppc750`, a `pop` with nothing pushed) is refused.
bool MachineDirective(Assembler& as, const Statement& st) {
  if (!as.dialect->machinesNamed || as.replaying) return true;
  static constexpr std::string_view kMachines[] = {
      "403", "405", "440", "464", "476", "601", "603", "604", "620", "7400", "7410", "7450",
      "7455", "750cl", "gekko", "broadway", "821", "850", "860", "a2", "altivec", "any", "booke",
      "booke32", "cell", "com", "e200z2", "e200z4", "e300", "e500", "e500mc", "e500mc64", "e5500",
      "e6500", "e500x2", "efs", "efs2", "lsp", "power4", "power5", "power6", "power7", "power8",
      "power9", "power10", "libresoc", "future", "ppc", "ppc32", "32", "ppc64", "64",
      "ppc64bridge", "ppcps", "pwr", "pwr2", "pwr4", "pwr5", "pwr5x", "pwr6", "pwr7", "pwr8",
      "pwr9", "pwr10", "pwrx", "raw", "spe", "spe2", "titan", "vle", "vsx"};
  const std::string_view text = st.operands;
  std::string storage;
  const std::string_view quoted = SymbolNameOf(as, text, &storage);
  // A bare name begins as a name does: `.machine 750cl` names nothing.
  const bool bare = quoted.data() == text.data();
  const bool nameLike = !bare || (!text.empty() && IsIdentStart(text[0]) &&
                                  std::all_of(text.begin(), text.end(), IsIdentChar));
  const std::string name = Lower(quoted);
  if (nameLike && name == "push") {
    if (as.machinesPushed == 100) {
      ReportError(as, ".machine stack overflow");
      return false;
    }
    ++as.machinesPushed;
  } else if (nameLike && name == "pop") {
    if (as.machinesPushed == 0) {
      ReportError(as, ".machine stack underflow");
      return false;
    }
    --as.machinesPushed;
  } else if (!nameLike || std::ranges::find(kMachines, name) == std::end(kMachines)) {
    ReportError(as, "invalid machine `%s'", {std::string(text)});
    return false;
  }
  return true;
}

// GNU as refuses operands past those a directive reads ("junk at end of
// line"): a fill or a size written one comma too far is not dropped unseen.
bool NoOperandsBeyond(Assembler& as, const StatementOperands& ops, size_t most) {
  if (!as.dialect->extraOperandsRefused || ops.size() <= most) return true;
  ReportError(as, "Unexpected characters at end of line");
  return false;
}

// `.space N[,BYTE]`, `.fill N[,WIDTH[,VALUE]]`, and the units of GNU as's
// `.ds.w N[,VALUE]` and `.dcb.w N[,VALUE]` (the row's width): N units of
// the value, zeros without one.
enum class SpaceForm : uint8_t { kBytes, kFill, kUnits };

bool SpaceDirective(Assembler& as, const DirectiveRow& row, const Statement& st, SpaceForm form) {
  const StatementOperands ops(st);
  const std::string_view name = row.name;
  const bool fill = form == SpaceForm::kFill;
  int64_t count = 0;
  int32_t width = 1, value = 0;
  if (!NoOperandsBeyond(as, ops, fill ? 3 : 2)) return false;
  if (ops.empty() || !SpaceCount(as, name, ops[0], &count)) return false;
  if (form == SpaceForm::kUnits) {
    width = static_cast<int32_t>(row.sub);
    if (ops.size() > 1 && !FillValue(as, name, ops[1], width, &value)) return false;
    // GNU as writes a unit of a value other than 0 one at a time, and
    // refuses more than 1,024 of them.
    if (width > 1 && value != 0 && count > 1024) {
      ReportError(as, "size value for space directive too large: %s", {ops[0]});
      return false;
    }
  } else if (fill) {
    if (ops.size() > 1 && !Evaluate(as, name, ops[1], &width)) return false;
    // GNU as writes nothing for units of no bytes (`.fill 3,0`).
    const bool noUnits = as.dialect->fillOfNoWidth && width == 0;
    if (!noUnits && (width < 1 || width > 8)) {
      ReportError(as, "Width paramter must be in range 1 to 8");
      return false;
    }
    // GNU as writes at most four bytes of the value in each unit.
    const int valueWidth = as.dialect->fillValueTo4Bytes ? std::clamp(width, 1, 4) : width;
    if (ops.size() > 2 && !FillValue(as, name, ops[2], valueWidth, &value)) return false;
    if (noUnits) return true;
  } else if (ops.size() > 1 && !FillValue(as, name, ops[1], 1, &value)) {
    return false;
  }
  // Zeros in a section without contents (.bss) cost no bytes, however
  // many: only what a section keeps, and any other fill (refused there,
  // but only once its bytes are made), is held to what one statement may
  // add.
  const bool kept = as.section->HasContents() || value != 0;
  const uint64_t room = kept ? kMaxStatementFill : uint64_t{0xFFFF'FFFFu} - as.location;
  if (count < 0 || static_cast<uint64_t>(count) * static_cast<uint64_t>(width) > room) {
    ReportError(as, "Argument is out of range - Got %d, expected between %d and %d",
                {count, 0, static_cast<int64_t>(room / static_cast<uint64_t>(width))});
    return false;
  }
  if (count > 0) EndFragment(as);
  if (!kept && value == 0) {
    EmitFill(as, static_cast<size_t>(count) * static_cast<size_t>(width), 0);
    return true;
  }
  // GNU as writes a fill unit wider than 4 bytes as the value's 4 bytes
  // followed by zeros, in either byte order (a unit of `.ds.d` whole).
  const int valueWidth = as.dialect->fillValueTo4Bytes && form != SpaceForm::kUnits ? std::min(width, 4) : width;
  std::vector<uint8_t> bytes(static_cast<size_t>(count) * static_cast<size_t>(width));
  for (size_t i = 0; i < bytes.size(); i += static_cast<size_t>(width)) {
    uint8_t b[8];
    StoreValue(as, static_cast<uint64_t>(static_cast<int64_t>(value)), valueWidth, b);
    std::memcpy(&bytes[i], b, static_cast<size_t>(valueWidth));
  }
  EmitBytes(as, bytes.data(), bytes.size());
  return true;
}

// GNU as's `.dcb.s N[,VALUE]` and `.dcb.d`: N floating-point numbers of
// the row's width, each VALUE, zeros without one.
bool FloatUnitsDirective(Assembler& as, const DirectiveRow& row, const Statement& st) {
  const StatementOperands ops(st);
  const size_t width = row.sub == 4 ? 4 : 8;
  int64_t count = 0;
  if (!NoOperandsBeyond(as, ops, 2)) return false;
  if (ops.empty() || !SpaceCount(as, row.name, ops[0], &count)) return false;
  uint8_t b[8] = {};
  if (ops.size() > 1 && !FloatBytes(as, row, ops[1], b)) return false;
  const bool zero = std::all_of(b, b + width, [](uint8_t x) { return x == 0; });
  const bool kept = as.section->HasContents() || !zero;
  const uint64_t room = kept ? kMaxStatementFill : uint64_t{0xFFFF'FFFFu} - as.location;
  if (count < 0 || static_cast<uint64_t>(count) * width > room) {
    ReportError(as, "Argument is out of range - Got %d, expected between %d and %d",
                {count, 0, static_cast<int64_t>(room / width)});
    return false;
  }
  if (count > 0) EndFragment(as);
  if (zero) {
    EmitFill(as, static_cast<size_t>(count) * width, 0);
    return true;
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(count) * width);
  for (size_t i = 0; i < bytes.size(); i += width) std::memcpy(&bytes[i], b, width);
  EmitBytes(as, bytes.data(), bytes.size());
  return true;
}

// `.incbin "FILE"[,SKIP[,COUNT]]`: COUNT bytes of the file found on the
// access paths, from SKIP on (all the rest without COUNT, or with 0, which
// GNU as warns of).
bool IncbinDirective(Assembler& as, const Statement& st) {
  const StatementOperands ops(st);
  if (!NoOperandsBeyond(as, ops, 3)) return false;
  std::string name;
  const std::string_view quoted = Trim(ops[0]);
  if (quoted.empty() || quoted[0] != '"' || !ParseStringOperand(as, quoted, &name)) {
    ReportError(as, "incbin: the file's name in double quotes expected, got %s", {ops[0]});
    return false;
  }
  int64_t skip = 0, count = 0;
  if (ops.size() > 1 && !EvaluateCount(as, "incbin", ops[1], &skip)) return false;
  if (ops.size() > 2) {
    if (!EvaluateCount(as, "incbin", ops[2], &count)) return false;
    if (count == 0) ReportWarning(as, ".incbin count zero, ignoring `%s'", {name});
  }
  std::string bytes;
  if (!LoadBinaryFile(as, name, &bytes)) {
    ReportError(as, "file not found: %s", {name});
    return false;
  }
  const auto size = static_cast<int64_t>(bytes.size());
  if (count == 0) count = size - skip;
  if (skip < 0 || count < 0 || skip + count > size) {
    ReportError(as, "incbin: skip (%d) or count (%d) invalid for the size of %s (%d)", {skip, count, name, size});
    return false;
  }
  EmitBytes(as, reinterpret_cast<const uint8_t*>(bytes.data()) + skip, static_cast<size_t>(count));
  return true;
}

// A new value of the equate `s` for this statement (`*latest`: no value
// of it comes later in the text).
Symbol& NextValue(Assembler& as, std::string_view name, Symbol& s, bool* latest) {
  Symbol& nv = NewValue(as, name, s, latest);
  // The symbol table holds a local symbol's last value, as GNU as's does.
  if (*latest && !(s.flags & (kGlobal | kWeak | kGnuUnique))) s.flags &= ~kEmit;
  if (as.dialect->lastValueTakesBinding && *latest) {
    // So it does a global one's: the name's binding and type go to the
    // new value (its visibility and size do not, as GNU as drops them),
    // and what reached the old one reaches its section.
    constexpr uint32_t kKept = kGlobal | kWeak | kGnuUnique | kGlobalOrExternal;
    nv.flags |= s.flags & kKept;
    s.flags &= ~(kKept | kEmit);
    nv.type = s.type;
  }
  return nv;
}

// The name an equate's value is, plus a number (`foo`, `foo+4`): empty
// when the value is another expression.
std::string_view NamePlusNumber(std::string_view expr) {
  expr = Trim(expr);
  size_t end = 0;
  while (end < expr.size() && IsIdentChar(expr[end])) ++end;
  if (end == 0 || !IsIdentStart(expr[0])) return {};
  // The constant, if any: a sign and a number.
  const std::string_view rest = Trim(expr.substr(end));
  if (!rest.empty()) {
    const std::string_view number = Trim(rest.substr(1));
    if ((rest[0] != '+' && rest[0] != '-') || number.empty() ||
        !std::all_of(number.begin(), number.end(), [](char c) { return IsAlnum(c); }) ||
        !IsDigit(number[0]))
      return {};
  }
  return expr.substr(0, end);
}

// That name, if it is known yet.
const Symbol* EquatedName(Assembler& as, std::string_view expr) {
  const std::string_view name = NamePlusNumber(expr);
  return name.empty() ? nullptr : FindSymbol(as, name);
}

// Whether a text names a numeric local label (`1f`, `2b`), which means
// another label read at another line.
bool NamesNumericLabel(std::string_view text) {
  for (size_t i = 0; i < text.size(); ++i) {
    if (!IsDigit(text[i]) || (i > 0 && IsIdentChar(text[i - 1]))) continue;
    size_t end = i;
    while (end < text.size() && IsDigit(text[end])) ++end;
    const char c = end < text.size()
                       ? static_cast<char>(std::tolower(static_cast<unsigned char>(text[end])))
                       : '\0';
    if ((c == 'b' || c == 'f') && (end + 1 == text.size() || !IsIdentChar(text[end + 1])))
      return true;
    i = end;
  }
  return false;
}

// What GNU as makes, at this line, of the equate `e` it keeps an
// expression, when another equate's value is `e` plus a number (`v = e`,
// `.set v,e+4`): it reads `e` there, once, with the labels it lacks as 0
// and each label's place counted from the start of the piece it stands
// in. So `e` gives its value only when its labels are all defined and
// stand in one fragment (`Section::fragments`).
enum class HeldReading {
  kNumber,    // the value `e` has, as here
  kWaiting,   // `e` waits still for a later label
  kMeasured,  // `e` is a distance across fragments
};
HeldReading ReadHeldEquate(Assembler& as, const Symbol& e) {
  if (e.flags & kDefined) return e.measuredAtEnd ? HeldReading::kMeasured : HeldReading::kNumber;
  if (!e.valueWaited || e.waitingExpression.empty()) return HeldReading::kNumber;
  if (e.waitedAt == as.definitions) return HeldReading::kWaiting;
  if (NamesNumericLabel(e.waitingExpression)) return HeldReading::kNumber;
  // Its expression, read again silently: no label or value was defined
  // since, or it is not known yet.
  const bool reporting = as.reporting;
  const int32_t silentErrors = as.silentErrors;
  as.reporting = false;
  ExprValue v;
  const EvalStatus status =
      EvaluateExpression(as, e.waitingExpression, &v, UnknownMode::kPass1Unknown, false);
  as.reporting = reporting;
  as.silentErrors = silentErrors;
  if (status == EvalStatus::kUnknown) return HeldReading::kWaiting;
  return v.split ? HeldReading::kMeasured : HeldReading::kNumber;
}

// GNU mode refuses an equate of a held equate plus a number where GNU as
// would make a value no program means (above), naming that equate.
bool HeldEquateRead(Assembler& as, std::string_view dir, std::string_view name,
                    const ExprValue& v) {
  const Symbol* e = v.heldEquate;
  if (!as.dialect->equatesWaitForLabels || as.replaying || e == nullptr || e->name == name)
    return true;
  switch (ReadHeldEquate(as, *e)) {
    case HeldReading::kNumber:
      return true;
    case HeldReading::kWaiting:
      ReportError(as,
                  "%s: %s waits for a later label, and GNU as would take the value it has so far; "
                  "write its expression here instead",
                  {dir, e->spelling});
      return false;
    case HeldReading::kMeasured:
      ReportError(
          as,
          "%s: %s is a distance across an alignment, room or another statement GNU as lays out "
          "apart, and GNU as would take here a value of its own making; write its expression here "
          "instead",
          {dir, e->spelling});
      return false;
  }
  return true;
}

bool EquDirective(Assembler& as, const DirectiveRow& row, const Statement& st) {
  const EquateParts parts = EquateOperands(st);
  std::string unquoted;
  std::string name(SymbolNameOf(as, parts.name, &unquoted));
  std::string_view expr = parts.value;
  std::string dir = row.name == "=" ? "=" : std::string(row.name);
  if (name.empty()) {
    ReportError(as, "%s: identifier expected", {dir});
    return false;
  }
  if (name == "." && as.dialect->orgToPlace) return OrgDirective(as, expr, std::nullopt);
  // A common symbol has its place in the link: no value may stand for it.
  if (const Symbol* common = FindSymbol(as, name);
      as.dialect->equateToCommonRefused && common != nullptr && (common->flags & kCommon)) {
    ReportError(as, "Illegal redeclaration of %s", {name});
    return false;
  }
  ExprValue v;
  EvalStatus status = EvaluateExpression(as, expr, &v, UnknownMode::kPass1Unknown, false);
  if (status == EvalStatus::kError) return false;
  // GNU as equates a name to another plus a number (`v = e`, `v = e+4`)
  // with the value the other has at this line.
  if (!HeldEquateRead(as, dir, name, v)) return false;
  bool redefinable = row.sub == kRedefinable;
  if (status == EvalStatus::kUnknown) {
    // GNU mode: a value that waits for a later label or an external symbol
    // stands in the text from here on, unknown for now, so that what
    // follows and uses the name waits for it too rather than take the
    // value before; `.equiv` too, which may not be given again.
    if (as.dialect->equatesWaitForLabels) {
      Symbol* s = FindSymbol(as, name);
      if (s == nullptr || s->definitionLine != as.statementCount) {
        // `.equiv` gives no name defined already another value, known yet
        // or not.
        if (!redefinable && s != nullptr && (s->flags & (kDefined | kRedefinable))) {
          ReportError(as, "Illegal redeclaration of %s", {name});
          return false;
        }
        if (s != nullptr && (s->flags & kRedefinable)) {
          bool latest = true;
          s = &NextValue(as, name, *s, &latest);
        } else if (s == nullptr) {
          // An `.equiv` waiting for its value is still given no other.
          s = &CreateSymbol(as, name, kAbsolute, redefinable ? uint32_t{kRedefinable} : uint32_t{kRedefinable | kConstant});
        } else if (s->kind == kLabel && !(s->flags & kDefined)) {
          // Only declared so far (`.globl e`): this is its first value.
          s->kind = kAbsolute;
          s->flags |= kRedefinable;
        }
        if (!(s->flags & kDefined)) s->definitionLine = as.statementCount;
        s->valueWaited = true;
        if (NamePlusNumber(expr).empty()) {
          s->waitingExpression = std::string(expr);
          s->waitedAt = as.definitions;
        }
        // A name equated to another plus a constant (`.set bar,foo`,
        // `.set bar,foo+4`) takes the size that one has at this line, as
        // GNU as copies it here; only a name without one then takes the
        // size it has at the end.
        const Symbol* target = EquatedName(as, expr);
        if (target != nullptr && target != s && (target->flags & kHasSize) && target->size != 0 &&
            !(s->flags & kHasSize)) {
          s->size = target->size;
          s->flags |= kHasSize;
        }
      }
    }
    as.unresolved = true;
    return true;
  }
  // A common symbol has no place yet that a name could stand for.
  if (as.dialect->equateToCommonRefused && v.plus != nullptr && (v.plus->flags & kCommon)) {
    ReportError(as, "%s cannot be equated to the common symbol %s", {name, v.plus->spelling});
    return false;
  }
  const bool alias = as.dialect->equatesAliasUndefined && v.Relocatable() && v.minus == nullptr && v.op == kOpNone &&
                     !(v.plus->flags & kDefined);
  if (v.Relocatable() && !alias && (v.minus != nullptr || v.op != kOpNone || !(v.plus->flags & kDefined))) {
    ReportError(as, "Illegal relocatable expression");
    return false;
  }
  bool latest = true;  // no value of the name comes later in the text
  Symbol* s = FindSymbol(as, name);
  // GNU mode: a value that waited (above), of this statement or another.
  const bool waited = s != nullptr && as.dialect->equatesWaitForLabels && !(s->flags & kDefined) && (s->flags & kRedefinable);
  if (waited && s->definitionLine == as.statementCount) {
    latest = LastValue(as, name, as.statementCount);
  } else if (s != nullptr && s->kind != kRegister && s->kind != kTextSym && ((s->flags & kDefined) || waited)) {
    if (redefinable && (s->flags & kRedefinable) && !(s->flags & kConstant)) {
      s = &NextValue(as, name, *s, &latest);
    } else if (!redefinable && (s->flags & kConstant) && as.dialect->harmlessRedefinitionNoted) {
      if (s->value == v.value && s->section == (v.plus ? v.plus->section : nullptr)) {
        ReportNote(as, "Harmless redefinition of %s", {name});
        return true;
      }
      ReportError(as, "Illegal redeclaration of constant %s", {name});
      return false;
    } else {
      ReportError(as, "Illegal redeclaration of %s", {name});
      return false;
    }
  } else if (s != nullptr && (s->kind == kRegister || s->kind == kTextSym)) {
    ReportError(as, "Illegal redeclaration of %s", {name});
    return false;
  } else if (s == nullptr) {
    s = &CreateSymbol(as, name, kAbsolute, 0);
  }
  // GNU as keeps the place of the last label a name was equated to
  // through the numbers it is given after (`.set s,l`, then `.set s,5`),
  // and writes the last number plus where that label's fragment of its
  // section begins into the symbol table (the uses in the text read the
  // number). Where that is the section's start, the number is what it
  // writes; elsewhere it is refused, should it stay the name's last value.
  if (as.dialect->numberAfterLabelChecked && !as.replaying && !v.Relocatable() &&
      as.dialect->namesInSymbolTable && !CompilerLocalName(name)) {
    const Symbol* label = s->previous;
    while (label != nullptr && !((label->flags & kDefined) && (label->flags & kRelocatable) &&
                                 label->section != nullptr && label->aliasOf == nullptr))
      label = label->previous;
    if (label != nullptr && label->section->kind != kAbsoluteSection &&
        (label->place != 0 || label->section->parent != nullptr))
      as.movedNumbers.push_back(
          {s, {as.lineNumber, as.statementCount, as.fileIndex}, as.statement.text,
           dir + ": GNU as would write " + name + " into the symbol table as this number plus where the part of " +
               label->section->name + " its value before stood in begins: give the number a name of its own"});
  }
  s->flags |= kDefined | row.sub;
  ++as.definitions;
  // GNU mode keeps equates in the symbol table, as GNU as does: the last
  // value of each.
  if (as.dialect->namesInSymbolTable && !CompilerLocalName(name) && latest) s->flags |= kEmit;
  if (s->flags & kGlobalOrExternal) {
    s->flags &= ~(kGlobalOrExternal | kExternal);
    s->flags |= kGlobal;
  }
  s->definitionLine = as.statementCount;
  s->value = v.value;
  s->hasExact = true;
  s->exact = v.exact;
  s->measuredAtEnd = as.dialect->equatesWaitForLabels && v.unsettled;
  s->place = v.plusPlace;
  if (alias) {
    s->kind = kLabel;
    s->section = nullptr;
    s->flags = (s->flags | kRelocatable) & ~kEmit;
    s->aliasOf = v.plus;
  } else if (v.plus != nullptr) {
    s->kind = kLabel;
    s->section = v.plus->section;
    s->flags |= kRelocatable;
    // An alias (GCC's `.set g,f` of a weak alias) is what it names: a
    // function or an object of its size, as GNU as copies them. GNU as
    // adds the other's kind to the name's own: a thread-local name stays
    // so, an indirect function (either's) is one, then a function, then
    // an object (`.type g,@gnu_indirect_function` then `.set g,resolver`).
    if (as.dialect->elfSymbolTypes) {
      using namespace vx::target;
      const uint8_t own = s->type, other = v.plus->type;
      if (own == kSttTls) s->type = kSttTls;
      else if (own == kSttGnuIfunc || other == kSttGnuIfunc) s->type = kSttGnuIfunc;
      else if (own == kSttFunc || other == kSttFunc) s->type = kSttFunc;
      else if (own == kSttObject || other == kSttObject || other == kSttTls) s->type = kSttObject;
    } else if (v.plus->type != 0) {
      s->type = v.plus->type;
    }
    // A size given the name before stays its own.
    if ((v.plus->flags & kHasSize) && !(s->flags & kHasSize)) {
      s->size = v.plus->size;
      s->flags |= kHasSize;
    }
  } else {
    s->kind = kAbsolute;
    s->section = nullptr;
  }
  return true;
}

// The name `op` of a declaration gives (`text`, without a section), if it
// is one; false after naming what is wrong.
bool DeclaredNameValid(Assembler& as, const DirectiveRow& row, std::string_view op, std::string_view text) {
  if (text.empty()) {
    ReportError(as, "%s: identifier expected", {row.name});
    return false;
  }
  // A name may hold UTF-8 (GCC's `café`), as every name may.
  for (char c : text)
    if (!(IsIdentChar(c) || c == '@')) {
      ReportError(as, "%s: bad operand syntax in %s", {row.name, op});
      return false;
    }
  if (text[0] == '@' && !as.dialect->atNamesPlain) {
    ReportError(as, "Local label %s not valid in this context", {text});
    return false;
  }
  return true;
}

// A weak common symbol is none a link can place, and GNU mode refuses it
// as GNU as does, whichever of the two comes first (`added` is the other).
bool WeakAndCommon(Assembler& as, const Symbol& s, std::string_view name, uint32_t added) {
  const uint32_t other = added == kWeak ? kCommon : kWeak;
  if (!as.dialect->weakCommonRefused || !(s.flags & other)) return true;
  ReportError(as, "Symbol %s cannot be both weak and common", {name});
  return false;
}

// The symbol a declaration names, made when new; none when the name is
// taken by something that is no symbol of the program.
Symbol* DeclaredSymbol(Assembler& as, const DirectiveRow& row, std::string_view text) {
  Symbol* s = FindSymbol(as, text);
  if (s == nullptr) return &CreateSymbol(as, text, kLabel, 0);
  if (s->kind != kLabel && s->kind != kAbsolute) {
    ReportError(as, "%s: incompatible duplicate declaration of %s", {row.name, text});
    return nullptr;
  }
  return s;
}

bool VisibilityDirective(Assembler& as, const DirectiveRow& row, const Statement& st) {
  const StatementOperands ops(st);
  if (ops.empty()) {
    ReportError(as, "%s: identifier expected", {row.name});
    return false;
  }
  // GNU as takes `.extern` and does nothing: every name left undefined is
  // external anyway, and one never used stays out of the object, so that
  // a link does not pull in what nothing needs.
  if (as.dialect->externDoesNothing && row.sub == kExternal) return true;
  for (std::string_view op : ops) {
    std::string unquoted;
    const bool quoted = SymbolNameOf(as, op, &unquoted).data() == unquoted.data();
    const DeclaredName declared = quoted ? DeclaredName{unquoted, {}} : DeclaredNameOf(op);
    std::string_view text = declared.name;
    std::string_view sectionName = declared.section;
    if (!quoted && !DeclaredNameValid(as, row, op, text)) return false;
    if (text.empty()) {
      ReportError(as, "%s: identifier expected", {row.name});
      return false;
    }
    // A section's name is its section's symbol, which GNU as keeps local.
    const Symbol* named = FindSymbol(as, text);
    if (as.dialect->sectionSymbolsStayLocal &&
        (named == nullptr || (named->aliasOf != nullptr && named->aliasOf->kind == kSectionSym)) &&
        (FindSection(as, text) != nullptr || AlwaysPresentSection(as, text) != nullptr)) {
      ReportWarning(as, "Cannot make the section symbol %s global", {text});
      continue;
    }
    uint32_t cls = 0;
    if (!sectionName.empty()) {
      std::string n = Lower(sectionName[0] == '.' ? sectionName.substr(1) : sectionName);
      if (n == "sdata" || n == "sbss") cls = kSmallData;
      else if (n == "text") cls = kInText;
      else if (n == "sdata2" || n == "sbss2") cls = kSmallConst;
      else if (n == "ppc.emb.sdata0" || n == "ppc.emb.sbss0") cls = kSmallAbsolute;
      else {
        ReportError(as, "Illegal section name %s", {sectionName});
        return false;
      }
    }
    Symbol* s = DeclaredSymbol(as, row, text);
    if (s == nullptr) return false;
    uint32_t classes = kSmallData | kInText | kSmallConst | kSmallAbsolute;
    if (cls != 0 && (s->flags & classes) && (s->flags & classes) != cls) {
      ReportError(as, "Symbol %s previously declared in a different section", {text});
      return false;
    }
    s->flags |= cls | kEmit;
    uint32_t decl = row.sub;
    bool defined = (s->flags & kDefined) != 0;
    if (decl == kGlobalOrExternal) s->flags |= defined ? kGlobal : kGlobalOrExternal;
    else if (decl == kGlobal) s->flags |= defined ? kGlobal : kGlobalOrExternal;
    else if (decl == kExternal && !defined) s->flags |= kExternal;
    else if (decl == kExternal) s->flags |= kGlobal;
    else if (decl == kWeak && !WeakAndCommon(as, *s, text, kWeak)) return false;
    else if (decl == kWeak) s->flags |= kWeak;
  }
  return true;
}

// `.hidden`, `.protected` and `.internal` NAME, ...: the ELF visibility of
// each symbol named, which enters the symbol table defined or not.
// `.local` NAME, ...: each symbol is kept out of the link.
bool SymbolDeclaration(Assembler& as, const DirectiveRow& row, const Statement& st) {
  const StatementOperands ops(st);
  for (std::string_view written : ops) {
    std::string unquoted;
    const std::string_view op = SymbolNameOf(as, written, &unquoted);
    if (op == written && !DeclaredNameValid(as, row, op, op)) return false;
    if (op.empty()) {
      ReportError(as, "%s: identifier expected", {row.name});
      return false;
    }
    Symbol* s = DeclaredSymbol(as, row, op);
    if (s == nullptr) return false;
    if (row.handler == Handler::kLocal) {
      s->flags = (s->flags & ~(kGlobal | kGlobalOrExternal | kExternal)) | kDeclaredLocal;
      // A name declared enters the table, defined or not, as a label does.
      if (as.dialect->namesInSymbolTable && !CompilerLocalName(op)) s->flags |= kEmit;
    } else {
      s->visibility = static_cast<uint8_t>(row.sub);
      s->flags |= kEmit;
    }
  }
  return true;
}

// `lcomm`: the statement is `.lcomm` rather than a `.comm` of a symbol
// declared `.local`.
bool CommDirective(Assembler& as, const Statement& st, bool local, bool lcomm) {
  const StatementOperands ops(st);
  if (ops.size() < 2 || ops[0].empty()) {
    ReportError(as, "%s: identifier expected", {local ? "lcomm" : "comm"});
    return false;
  }
  if (ops.size() > 3) {
    ReportError(as, "Unexpected characters at end of line");
    return false;
  }
  const std::string_view name = local ? "lcomm" : "comm";
  std::string unquoted;
  const std::string_view symbol = SymbolNameOf(as, ops[0], &unquoted);
  if (symbol.empty()) {
    ReportError(as, "%s: identifier expected", {name});
    return false;
  }
  int64_t size = 0;
  int32_t alignment = 0;
  bool wide = false;
  if (!EvaluateCount(as, name, ops[1], &size)) return false;
  int64_t exactAlignment = 0;
  if (ops.size() > 2 && !Evaluate(as, name, ops[2], &alignment, &wide, &exactAlignment)) return false;
  // GNU as for PowerPC aligns an `.lcomm` written without an alignment, or
  // with one of 0 or less, to 8 bytes (clang writes `.lcomm g,1` for a
  // static char); a local `.comm` keeps no default.
  if (lcomm && as.dialect->lcommAlignsTo8 && !wide && alignment <= 0) alignment = 8;
  // A negative alignment is none, which GNU as says; outside GNU mode it is
  // refused rather than kept as an alignment of 4 GB less some.
  if (!local && !wide && exactAlignment < 0) {
    if (!as.dialect->negativeAlignmentIsNone) {
      ReportError(as, "Alignment of %s is negative: %d", {symbol, static_cast<int64_t>(alignment)});
      return false;
    }
    ReportWarning(as, "Alignment negative; 0 assumed");
    alignment = 0;
  }
  if (!local && wide) {
    ReportError(as, "%s directive alignment %s does not fit in 32 bits", {"COMM", ops[2]});
    return false;
  }
  if (size < 0 || size > MostCount(as)) {
    ReportError(as, "Argument is out of range - Got %d, expected between %d and %d", {size, 0, MostCount(as)});
    return false;
  }
  // Where a local common goes: ".bss", or in GNU mode subsection 1 of it,
  // after all that the section's own statements hold, as GNU as puts it.
  Section* bss = nullptr;
  if (local) {
    bss = StandardSection(as, ".bss", kBss, 4);
    if (bss == nullptr) return false;
    if (as.dialect->localCommonsAfterBss) bss = &Subsection(as, *bss, 1);
  }
  if (local && (alignment != 0 || wide)) {
    // The padding goes where that place stands now.
    uint32_t at = bss == as.section ? as.location : bss->size;
    if (!AlignmentAccepted(as, "lcomm", static_cast<uint32_t>(alignment), wide, ops.size() > 2 ? ops[2] : "8",
                           false, at))
      return false;
  }
  Symbol* s = FindSymbol(as, symbol);
  // GNU mode also takes a name only typed or sized so far (compilers give
  // `.type NAME,@object` first).
  bool declaredOnly = s != nullptr && s->kind == kLabel && !(s->flags & kDefined) &&
                      !(s->flags & kCommon) &&
                      (as.dialect->commonOfTypedName || (s->flags & (kGlobalOrExternal | kGlobal | kDeclaredLocal)));
  // GNU mode: a common symbol declared again keeps its first size (GNU as
  // warns of another) and takes the alignment the new line gives, written
  // or its size's, as GNU as gives it.
  const bool again = !local && as.dialect->commonDeclaredAgain && s != nullptr &&
                     (s->flags & kCommon) && !(s->flags & kDefined);
  if (again && static_cast<uint32_t>(size) != s->size) {
    ReportWarning(as, "size of \"%s\" is already %d; not changing to %d",
                  {symbol, static_cast<int64_t>(s->size), size});
    size = s->size;
  }
  if (s != nullptr && !declaredOnly && !again) {
    ReportError(as, "Illegal redeclaration of %s", {symbol});
    return false;
  }
  if (s != nullptr && !local && !WeakAndCommon(as, *s, symbol, kCommon)) return false;
  if (s == nullptr) s = &CreateSymbol(as, symbol, kLabel, 0);
  if (!local) {
    // Every common symbol enters the symbol table, so that references to
    // it name it whether or not it is also declared global.
    s->flags = (s->flags & ~(kGlobalOrExternal | kExternal)) | kCommon | kEmit | kGlobal;
    // GNU as calls a common symbol data.
    if (as.dialect->commonsAreObjects) s->type = vx::target::kSttObject;
    s->size = static_cast<uint32_t>(size);
    // The alignment is a word of its own: 0x80000000 is an alignment, not
    // a request for none.
    // GNU as aligns a common symbol declared without its alignment to the
    // power of two its size rounds up to, at most 16.
    const uint32_t natural = as.dialect->commonAlignedToSize ? std::bit_ceil(static_cast<uint32_t>(std::clamp<int64_t>(size, 1, 16)))
                                          : static_cast<uint32_t>(std::max<int64_t>(size, 1));
    s->alignment = alignment != 0 ? static_cast<uint32_t>(alignment) : natural;
    if (!again) s->definitionLine = as.statementCount;
    return true;
  }
  uint32_t align = alignment > 0 ? static_cast<uint32_t>(alignment) : 1;
  Section* saved = as.section;
  uint32_t savedLocation = as.location;
  // Not a change of section a `.previous` would go back from.
  SwitchSection(as, *bss);
  Pad(as, align, 1, 0);
  if (align > as.section->alignment) as.section->alignment = align;
  uint32_t where = as.location;
  EmitFill(as, static_cast<size_t>(size), 0);
  // Back to the section the line was in; when that is ".bss" itself, its
  // location stays past the new symbol, which a later one must not overlap.
  if (saved != nullptr && saved != bss) {
    bss->size = std::max(bss->size, as.location);
    as.section = saved;
    as.location = savedLocation;
  }
  if (s->flags & (kGlobalOrExternal)) s->flags = (s->flags & ~kGlobalOrExternal) | kGlobal;
  s->flags |= kDefined | kRelocatable;
  ++as.definitions;
  if (as.dialect->namesInSymbolTable) s->flags |= kEmit | kHasSize;  // with its size, as GNU as gives it
  s->value = static_cast<int32_t>(where);
  s->section = bss;
  s->size = static_cast<uint32_t>(size);
  s->definitionLine = as.statementCount;
  return true;
}

}  // namespace

namespace {

// Mask of a processor name of the processor table, or 0 when unknown.
uint32_t ProcessorMaskByName(std::string_view name) {
  for (const vx::target::ProcessorRow& r : vx::target::kProcessorRows) {
    if (r.assemblerMask != 0 && EqualsIgnoringCase(name, r.name)) return r.assemblerMask;
  }
  return 0;
}

// The 25 processor names separated by commas.
std::string ProcessorNames() {
  std::string out;
  for (const vx::target::ProcessorRow& r : vx::target::kProcessorRows) {
    if (r.assemblerMask == 0) continue;
    if (!out.empty()) out += ", ";
    out += r.name;
  }
  return out;
}

bool OptionDirective(Assembler& as, const Statement& st) {
  const OptionParts parts = OptionKeyAndValue(st);
  std::string key = Lower(parts.key);
  const std::string& value = parts.value;
  struct Flag {
    std::string_view name;
    uint32_t bits;
  };
  static constexpr Flag kFlags[] = {{"alignment", kOptAlignment}, {"case", kOptCase},
                                    {"colon", kOptColon},         {"period", kOptPeriod},
                                    {"space", kOptSpace}};
  std::string lv = Lower(value);
  auto restore = [&](const std::string& name, uint32_t* target, uint32_t bits) {
    for (size_t i = as.optionStack.size(); i-- > 0;)
      if (as.optionStack[i].name == name) {
        *target = (*target & ~bits) | (as.optionStack[i].value & bits);
        as.optionStack.erase(as.optionStack.begin() + static_cast<long>(i));
        return;
      }
  };
  for (const Flag& f : kFlags) {
    if (key != f.name) continue;
    if (lv == "on" || lv == "off") {
      as.optionStack.push_back({key, as.options});
      if (lv == "on") as.options |= f.bits;
      else as.options &= ~f.bits;
    } else if (lv == "reset") {
      restore(key, &as.options, f.bits);
    } else {
      ReportError(as, ".option: Illegal keyword - specify one of ON, OFF or RESET");
      return false;
    }
    return true;
  }
  if (key == "processor") {
    if (lv == "reset") {
      restore(key, &as.processorMask, 0xFFFFFFFF);
      return true;
    }
    uint32_t mask = 0;
    for (std::string_view name : Alternatives(value)) {
      uint32_t m = ProcessorMaskByName(name);
      if (m == 0) {
        ReportError(as, "Illegal processor type - choose from %s", {ProcessorNames()});
        return false;
      }
      mask |= m;
    }
    as.optionStack.push_back({key, as.processorMask});
    as.processorMask = mask;
    return true;
  }
  ReportError(as, ".option: Unrecognized option %s", {key});
  return false;
}

// `.ident "TEXT"`: in GNU mode the text goes into ".comment", the
// mergeable strings that name the tools an object passed through (the
// section begins with an empty one); elsewhere the row is accepted and
// ignored.
bool IdentDirective(Assembler& as, const Statement& st) {
  if (!as.dialect->identWritesComment) return true;
  using namespace vx::target;  // section types and flags
  std::string text;
  if (!ParseStringOperand(as, st.operands, &text)) return false;
  text += '\0';
  Section* c = FindSection(as, ".comment");
  if (c == nullptr) {
    c = &CreateSection(as, ".comment", kUserSection, 1);
    c->userType = kShtProgbits;
    c->userFlags = kShfMerge | kShfStrings;
    c->entrySize = 1;
    text.insert(text.begin(), '\0');
  } else if (c->kind != kUserSection) {
    ReportError(as, "Incompatible duplicate declaration of section");
    return false;
  }
  if (as.section == c) {
    EmitBytes(as, reinterpret_cast<const uint8_t*>(text.data()), text.size());
    return true;
  }
  c->bytes.resize(c->size, 0);
  c->bytes.insert(c->bytes.end(), text.begin(), text.end());
  c->size = static_cast<uint32_t>(c->bytes.size());
  return true;
}

// `.gnu_attribute TAG, VALUE`: in GNU mode the object's ".gnu.attributes"
// holds every tag given, the last value of each: 'A', then the vendor
// subsection (its length, "gnu"), then the whole-file tag 1 with its
// length, then each tag and value as unsigned LEB128 numbers. Elsewhere the
// row is accepted and ignored.
bool GnuAttributeDirective(Assembler& as, const Statement& st) {
  if (!as.dialect->writesGnuAttributes) return true;
  const StatementOperands ops(st);
  if (ops.size() != 2) {
    ReportError(as, "The %s directive requires an argument", {"gnu_attribute"});
    return false;
  }
  int32_t tag = 0, value = 0;
  if (!Evaluate(as, "gnu_attribute", ops[0], &tag) || !Evaluate(as, "gnu_attribute", ops[1], &value))
    return false;
  if (tag < 4 || value < 0) {
    ReportError(as, "Argument is out of range - Got %d, expected between %d and %d",
                {tag < 4 ? tag : value, tag < 4 ? 4 : 0, 0x7FFFFFFF});
    return false;
  }
  if (const Section* s = FindSection(as, ".gnu.attributes");
      s != nullptr && (s->kind != kUserSection || s->userType != vx::target::kShtGnuAttributes || as.section == s)) {
    ReportError(as, "Incompatible duplicate declaration of section");
    return false;
  }
  auto& attributes = as.gnuAttributes;
  auto at = std::lower_bound(attributes.begin(), attributes.end(), std::pair{static_cast<uint32_t>(tag), 0u},
                             [](const auto& a, const auto& b) { return a.first < b.first; });
  if (at != attributes.end() && at->first == static_cast<uint32_t>(tag)) at->second = static_cast<uint32_t>(value);
  else attributes.insert(at, {static_cast<uint32_t>(tag), static_cast<uint32_t>(value)});
  return true;
}

// `.type NAME,@common` (STT_COMMON): GNU as calls a common symbol data,
// and makes a name not yet defined a global common symbol, of no size
// unless a `.comm` gives it one, or the file defines it after.
bool GnuTypeCommon(Assembler& as, Symbol& s, std::string_view name) {
  if (!(s.flags & kCommon) && (s.flags & kDefined)) {
    ReportError(as, "symbol '%s' is already defined", {name});
    return false;
  }
  if (!WeakAndCommon(as, s, name, kCommon)) return false;
  s.type = vx::target::kSttObject;
  if (!(s.flags & kCommon)) s.flags |= kTypedCommon | kGlobal | kEmit;
  return true;
}

bool SizeOrType(Assembler& as, const Statement& st, bool size) {
  const char* dir = size ? ".size" : ".type";
  const StatementOperands ops(st);
  if (ops.empty() || ops[0].empty()) {
    ReportError(as, "%s: identifier expected", {dir});
    return false;
  }
  if (ops.size() > 2) {
    if (size) ReportError(as, ".size: Excess operands, %s", {ops[2]});
    else ReportError(as, "%s: bad operand syntax in %s", {"type", st.operands});
    return false;
  }
  std::string unquoted;
  const std::string_view symbol = SymbolNameOf(as, ops[0], &unquoted);
  if (symbol.empty()) {
    ReportError(as, "%s: identifier expected", {dir});
    return false;
  }
  if (symbol[0] == '@' && !as.dialect->atNamesPlain) {
    ReportError(as, size ? ".size: Local label %s not valid in this context"
                         : ".type: Local label %s not valid in this context", {symbol});
    return false;
  }
  Symbol* s = FindSymbol(as, symbol);
  // Compilers give an object's type and size before its label; GNU mode
  // takes the name as a label still to be defined.
  if (s == nullptr && as.dialect->typeBeforeLabel) s = &CreateSymbol(as, symbol, kLabel, 0);
  // GNU as writes a name typed or sized and defined nowhere as undefined.
  if (s != nullptr && as.dialect->namesInSymbolTable && !CompilerLocalName(symbol)) s->flags |= kEmit;
  if (s == nullptr || (s->kind != kLabel && s->kind != kAbsolute)) {
    ReportError(as, size ? ".size: Unknown symbol %s" : ".type: Unknown symbol %s", {symbol});
    return false;
  }
  if (ops.size() < 2) {
    ReportError(as, "The %s directive requires an argument", {size ? "size" : "type"});
    return false;
  }
  if (size) {
    ExprValue v;
    EvalStatus status = EvaluateExpression(as, ops[1], &v, UnknownMode::kPass1Unknown, false);
    if (status == EvalStatus::kError) return false;
    if (status == EvalStatus::kUnknown) {
      as.unresolved = true;
      return true;
    }
    if (v.Relocatable()) {
      ReportError(as, "Illegal relocatable expression");
      return false;
    }
    if (!DirectiveValueFits(as, "size", ops[1], v)) return false;
    // GNU mode's name of a section stands for the section's symbol, which
    // takes the size (GNU as writes it there).
    if (s->aliasOf != nullptr && s->aliasOf->kind == kSectionSym) s = s->aliasOf;
    if (s->sizeStatement > as.statementCount) return true;
    s->sizeStatement = as.statementCount;
    s->size = static_cast<uint32_t>(v.value);
    s->flags |= kHasSize;
    return true;
  }
  std::string t = Lower(ops[1]);
  // GNU as takes the type after "@", "%" or "#", or quoted, and by its ELF
  // name too (`.type x,%object`, `.type f,STT_FUNC`).
  if (as.dialect->elfSymbolTypes) {
    if (t.size() > 2 && t.front() == '"' && t.back() == '"') t = t.substr(1, t.size() - 2);
    if (!t.empty() && (t[0] == '%' || t[0] == '#' || t[0] == '@')) t.erase(0, 1);
    if (t == "stt_func") t = "function";
    else if (t == "stt_object") t = "object";
    else if (t == "stt_notype") t = "notype";
    else if (t == "stt_tls") t = "tls_object";
    else if (t == "stt_gnu_ifunc") t = "gnu_indirect_function";
    // A common symbol is data: GNU as refuses it another kind.
    if ((s->flags & kCommon) && (t == "notype" || t == "tls_object" || t == "function" ||
                                 t == "gnu_indirect_function" || t == "gnu_unique_object")) {
      ReportError(as, "cannot change type of common symbol '%s'", {symbol});
      return false;
    }
    if (t == "notype" || t == "tls_object") {
      s->type = t == "notype" ? vx::target::kSttNoType : vx::target::kSttTls;
      return true;
    }
    if (t == "common" || t == "stt_common") return GnuTypeCommon(as, *s, symbol);
    // A function whose address the loader asks it for (GNU's indirect
    // function, chosen at load time by what the processor has).
    if (t == "gnu_indirect_function") {
      s->type = kSttGnuIfunc;
      return true;
    }
    t = "@" + t;
  }
  // GNU as keeps a symbol thread-local, or an indirect function, once it
  // was typed so.
  if (as.dialect->elfSymbolTypes && (s->type == vx::target::kSttTls || s->type == kSttGnuIfunc) &&
      (t == "@object" || t == "@function"))
    return true;
  if (t == "@function") s->type = vx::target::kSttFunc;
  else if (t == "@object") s->type = vx::target::kSttObject;
  else if (t == "@gnu_unique_object") {
    // GCC's object of which a program keeps one copy: a template's static
    // member, an inline function's static.
    s->type = vx::target::kSttObject;
    s->flags |= kGnuUnique;
  } else if (as.dialect->elfSymbolTypes) {
    ReportError(as, ".type: Invalid type %s, specify '@function', '@object', '@tls_object', '@notype' or "
                    "'@gnu_unique_object'", {ops[1]});
    return false;
  } else {
    ReportError(as, ".type: Invalid type, specify either '@function' or '@object'");
    return false;
  }
  return true;
}

}  // namespace

void EnterTextSection(Assembler& as) {
  EnterSection(as, KindName(kText), kText, NamedSectionAlignment(kText));
}

const DirectiveRow* FindDirective(const Assembler& as, std::string_view mnemonic) {
  std::string_view name = mnemonic;
  bool period = (as.options & kOptPeriod) != 0 || as.dialect->directivesHaveDot;
  if (!name.empty() && name[0] == '.' && name != ".") name.remove_prefix(1);
  else if (period && name != "=") return nullptr;
  if (as.dialect->extendedDirectiveSet)
    for (const DirectiveRow& row : kGnuDirectives)
      if (EqualsIgnoringCase(row.name, name)) return &row;
  static const NameTable<DirectiveRow> table{std::span<const DirectiveRow>(kDirectives)};
  const DirectiveRow* row = table.Find(name);
  if (row != nullptr && (row->checks & kGnuOnly) && !as.dialect->extendedDirectiveSet) return nullptr;
  return row;
}

ListKind DirectiveListKind(const DirectiveRow& row) {
  switch (row.handler) {
    case Handler::kMacro: case Handler::kEndm: case Handler::kPurgem: case Handler::kAltmacro: case Handler::kTextequ:
    case Handler::kInclude:
    case Handler::kFile: case Handler::kFunction: case Handler::kLine: case Handler::kSize:
    case Handler::kType:
      return ListKind::kNever;
    case Handler::kData: case Handler::kFloat: case Handler::kString: return ListKind::kBytes;
    case Handler::kEqu: case Handler::kSet: return ListKind::kEquate;
    default: return ListKind::kPlain;
  }
}

bool RunAssemblerDirective(Assembler& as, const DirectiveRow& row, const Statement& st) {
  // GNU as's data directives without values write nothing, as a macro's
  // `.long \list` does for an empty list.
  const bool nothingToWrite = as.dialect->emptyDataWritesNothing && (row.handler == Handler::kData || row.handler == Handler::kFloat);
  if (st.operands.empty() && !(row.checks & kOptional) && row.handler != Handler::kIgnored && !nothingToWrite) {
    ReportError(as, "The %s directive requires an argument", {row.name});
    return false;
  }
  if ((row.checks & kNeedsSection) && as.section == nullptr) {
    ReportError(as, "The %s directive is not valid here (no section defined)", {row.name});
    return false;
  }
  // What stores nothing where it stands (a declaration, a type, a size, a
  // common symbol, a macro's definition, a message) GNU as takes inside a
  // structure's layout too.
  auto storesNothing = [](Handler h) {
    using enum Handler;
    for (Handler d : {kVisibility, kSymbolVisibility, kLocal, kType, kSize, kFile, kComm, kLcomm,
                      kFunctionBounds, kLinkonce, kMacro, kMessage})
      if (h == d) return true;
    return false;
  };
  if (as.section != nullptr && as.section->kind == kAbsoluteSection && !(row.checks & kInOffset) &&
      row.handler != Handler::kIgnored && !(as.dialect->declarationsInStructures && storesNothing(row.handler))) {
    ReportError(as, "The %s directive is not valid inside an OFFSET section", {row.name});
    return false;
  }
  bool defines = row.handler == Handler::kEqu || row.handler == Handler::kSet ||
                 row.handler == Handler::kMacro || row.handler == Handler::kTextequ;
  if (!st.label.empty() && (row.checks & kNoLabel)) {
    MarkColumns(as, st.labelColumn, static_cast<int>(st.label.size()));
    ReportError(as, "A label is not allowed for the %s directive", {row.name});
    return false;
  }
  if (row.align != 0 && as.dialect->dataAlignedByOption && (as.options & kOptAlignment) && as.section != nullptr &&
      as.section->kind != kDebug && as.section->kind != kLine)
    Pad(as, row.align, 1, 0);
  if (!st.label.empty() && !defines && !as.replaying) DefineLabel(as, st.label);
  switch (row.handler) {
    case Handler::kSection: {
      Statement cut;
      return SectionDirective(as, as.dialect->sectionFlagLetters && CutAtSectionName(st, &cut) ? cut : st);
    }
    case Handler::kNamedSection: {
      const uint8_t kind = static_cast<uint8_t>(row.sub);
      Section* s = StandardSection(as, KindName(kind), kind, NamedSectionAlignment(kind));
      if (s == nullptr) return false;
      // GNU mode's `.text 1`: a subsection (outside it the operand is not
      // read).
      int32_t number = 0;
      if (as.dialect->numberedSubsections && !st.operands.empty() &&
          !SubsectionNumber(as, row.name, st.operands, &number))
        return false;
      ChangeSection(as, Subsection(as, *s, number));
      return true;
    }
    case Handler::kSubsection: {
      int32_t number = 0;
      if (!SubsectionNumber(as, row.name, st.operands, &number)) return false;
      if (as.section == nullptr) {
        ReportError(as, "The %s directive is not valid here (no section defined)", {row.name});
        return false;
      }
      ChangeSection(as, Subsection(as, *as.section, number));
      return true;
    }
    case Handler::kPrevious: return EnterPreviousSection(as);
    case Handler::kOffset: {
      int32_t start = 0;
      if (!st.operands.empty() && !Evaluate(as, "offset", st.operands, &start)) return false;
      Section* s = FindSection(as, "*offset*");
      if (s == nullptr) s = &CreateSection(as, "*offset*", kAbsoluteSection, 1);
      // GNU as's `.previous` goes back from a structure to the section left.
      if (as.dialect->offsetLeavesPrevious) ChangeSection(as, *s);
      else SwitchSection(as, *s);
      as.location = static_cast<uint32_t>(start);
      return true;
    }
    case Handler::kOrg: {
      const StatementOperands ops(st);
      if (!NoOperandsBeyond(as, ops, 2)) return false;
      if (ops.empty()) return false;
      return OrgDirective(as, ops[0],
                          ops.size() > 1 ? std::optional<std::string_view>(ops[1]) : std::nullopt);
    }
    case Handler::kEqu:
    case Handler::kSet: return EquDirective(as, row, st);
    case Handler::kData: return st.operands.empty() || DataDirective(as, row, st);
    case Handler::kFloat: return st.operands.empty() || FloatDirective(as, row, st);
    case Handler::kString: return StringDirective(as, row, st);
    case Handler::kSpace: return SpaceDirective(as, row, st, SpaceForm::kBytes);
    case Handler::kFill: return SpaceDirective(as, row, st, SpaceForm::kFill);
    case Handler::kUnits: return SpaceDirective(as, row, st, SpaceForm::kUnits);
    case Handler::kFloatUnits: return FloatUnitsDirective(as, row, st);
    // GNU mode takes `.align` as GNU as for PowerPC does: a power of two.
    case Handler::kAlign: return AlignDirective(as, row, st, as.dialect->alignIsPowerOfTwo && row.name == "align");
    case Handler::kP2Align: return AlignDirective(as, row, st, true);
    case Handler::kVisibility: return VisibilityDirective(as, row, st);
    case Handler::kComm: {
      // A common declared `.local` is allocated here, as `.lcomm` does;
      // GNU as calls it data.
      const StatementOperands ops(st);
      Symbol* s = ops.empty() ? nullptr : FindSymbol(as, ops[0]);
      const bool local = s != nullptr && (s->flags & kDeclaredLocal) && !(s->flags & kDefined);
      if (!CommDirective(as, st, local, false)) return false;
      if (local && as.dialect->commonsAreObjects) s->type = vx::target::kSttObject;
      return true;
    }
    case Handler::kLcomm: return CommDirective(as, st, true, true);
    case Handler::kForceActive: {
      std::string k = Lower(st.operands);
      if (as.section == nullptr) {
        ReportError(as, "'force_active' cannot be used when there is no current section");
        return false;
      }
      if (k == "on" || k == "off") {
        as.section->forceActive = k == "on";
        return true;
      }
      if (k.empty()) {
        ReportError(as, "force_active: Expected keyword ON or OFF");
        return false;
      }
      ReportError(as, "force_active: Illegal keyword, specify ON or OFF");
      return false;
    }
    case Handler::kInclude: {
      PushInclude(as, IncludeName(st));
      return true;
    }
    case Handler::kEnd:
      as.endOfInput = true;
      // `.abort` gives the assembly up: no object comes of it.
      if (row.name == "abort") {
        ReportError(as, ".abort detected: assembly abandoned");
        return false;
      }
      return true;
    case Handler::kEndian: {
      std::string k = Lower(st.operands);
      if (k == "big" || k == "little") {
        as.bigEndian = k == "big";
        return true;
      }
      ReportError(as, "Invalid keyword, expected 'big' or 'little'");
      return false;
    }
    case Handler::kError:
      ReportError(as, "%s", {st.operands});
      return false;
    case Handler::kOption: return OptionDirective(as, st);
    case Handler::kIgnored:
      // GNU as writes stabs debugging records into `.stab`; GNU mode does
      // not, and says so once an assembly.
      if (as.dialect->warnsStabsDropped && row.name.starts_with("stab") && !as.stabsWarningGiven) {
        as.stabsWarningGiven = true;
        ReportWarning(as, "%s: stabs debugging records are not written (compile with -gdwarf, or without -g)",
                      {st.mnemonic});
      }
      return true;
    case Handler::kIncbin: return IncbinDirective(as, st);
    case Handler::kLinkonce:
      ReportWarning(as, ".linkonce is not supported for this object file format (a COMDAT group, "
                        ".section NAME,\"axG\",@progbits,GROUP,comdat, keeps one copy)");
      return true;
    case Handler::kFunctionBounds:
      // Each `.func` is closed by one `.endfunc` before the next opens.
      if (as.dialect->funcPairsChecked && !as.replaying) {
        const bool opens = row.sub != 0;
        if (opens == as.functionOpen) {
          ReportError(as, opens ? ".endfunc missing for previous .func" : "missing .func");
          return false;
        }
        as.functionOpen = opens;
      }
      return true;
    case Handler::kMessage: return MessageDirective(as, row, st);
    case Handler::kMachine: return MachineDirective(as, st);
    case Handler::kNop: return NopDirective(as, st);
    case Handler::kLeb: return LebDirective(as, st, row.sub != 0);
    case Handler::kOcta: return st.operands.empty() || OctaDirective(as, st);
    case Handler::kList:
      if (row.sub) ++as.listCounter;
      else --as.listCounter;
      return true;
    case Handler::kSize: return SizeOrType(as, st, true);
    case Handler::kType: return SizeOrType(as, st, false);
    case Handler::kMacro: return MacroDirective(as, st);
    case Handler::kEndm: return EndmDirective(as, st);
    case Handler::kPurgem: return PurgemDirective(as, st);
    case Handler::kAltmacro: return AltmacroDirective(as, st, row.sub != 0);
    case Handler::kTextequ: return TextequDirective(as, st);
    case Handler::kFile: return FileDirective(as, st);
    case Handler::kFunction: return FunctionDirective(as, st);
    case Handler::kLine: return LineDirective(as, st);
    case Handler::kIdent: return IdentDirective(as, st);
    case Handler::kGnuAttribute: return GnuAttributeDirective(as, st);
    case Handler::kSymbolVisibility:
    case Handler::kLocal: return SymbolDeclaration(as, row, st);
    case Handler::kPushSection: {
      Statement cut;
      return PushSection(as, as.dialect->sectionFlagLetters && CutAtSectionName(st, &cut) ? cut : st);
    }
    case Handler::kPopSection: return PopPlace(as);
  }
  return false;
}

namespace {

// Flag `o`: each section that follows another learns which.
bool LinkOrderedSections(Assembler& as) {
  bool ok = true;
  // By index: naming `.data` may make it, which moves no section.
  for (size_t i = 0; i < as.sections.size(); ++i) {
    Section& s = as.sections[i];
    if (s.linkedToName.empty()) continue;
    // The section of the symbol named, or else the section of that name,
    // as a section's name is a symbol of GNU as's; an absolute symbol's
    // section is none.
    const Symbol* y = FindSymbol(as, s.linkedToName);
    const bool defined = y != nullptr && (y->flags & kDefined) && !(y->flags & kCommon) && y->aliasOf == nullptr;
    Section* to = defined ? y->section : FindSection(as, s.linkedToName);
    if (!defined && to == nullptr) to = AlwaysPresentSection(as, s.linkedToName);
    // A section linked to its own name follows itself, as GNU as links it.
    if (!defined && to == nullptr && s.name == s.linkedToName) to = &s;
    if (!defined && to == nullptr) {
      ReportError(as, "undefined linked-to symbol `%s' on section `%s'", {s.linkedToName, s.name});
      ok = false;
      continue;
    }
    while (to != nullptr && to->parent != nullptr) to = to->parent;
    s.linkedTo = to != nullptr && to->kind != kAbsoluteSection ? to : nullptr;
  }
  return ok;
}

// `.type NAME,@common` of a name the file never defined: a common symbol
// of no size, which GNU as aligns to 1.
bool MakeTypedCommons(Assembler& as) {
  bool ok = true;
  for (Symbol& s : as.symbols) {
    if (!(s.flags & kTypedCommon) || (s.flags & (kDefined | kCommon))) continue;
    if (!WeakAndCommon(as, s, s.spelling, kCommon)) {
      ok = false;
      continue;
    }
    s.flags = (s.flags & ~(kGlobalOrExternal | kExternal)) | kCommon | kEmit | kGlobal;
    s.size = 0;
    s.alignment = 1;
  }
  return ok;
}

// Gives section `s` the bytes as its whole contents; with no `s`, a new
// section `name` of ELF type `type` and no flags, which the assembly's
// end writes.
void SetWholeSection(Assembler& as, Section* s, const char* name, uint32_t type,
                     std::vector<uint8_t> bytes) {
  if (s == nullptr) {
    s = &CreateSection(as, name, kUserSection, 1);
    s->userType = type;
    s->userFlags = 0;
  }
  s->bytes = std::move(bytes);
  s->size = static_cast<uint32_t>(s->bytes.size());
}

// `.gnu_attribute`'s tags and values, once the last has its say: the
// object's attributes in ".gnu.attributes".
void WriteGnuAttributes(Assembler& as) {
  std::vector<uint8_t> tags;
  auto leb = [&](uint32_t v) {
    do {
      uint8_t b = v & 0x7F;
      v >>= 7;
      tags.push_back(static_cast<uint8_t>(b | (v != 0 ? 0x80 : 0)));
    } while (v != 0);
  };
  // An attribute of value 0 is the default, which GNU as leaves out; with
  // none left there is no section.
  for (const auto& [t, v] : as.gnuAttributes) {
    if (v == 0) continue;
    leb(t);
    leb(v);
  }
  if (tags.empty()) return;
  const uint32_t fileLength = 5 + static_cast<uint32_t>(tags.size());  // tag 1, its length, the tags
  const uint32_t vendorLength = 4 + 4 + fileLength;                  // its length, "gnu", the file part
  std::vector<uint8_t> bytes{'A'};
  auto word = [&](uint32_t v) {
    uint8_t b[4];
    StoreValue(as, v, 4, b);
    bytes.insert(bytes.end(), b, b + 4);
  };
  word(vendorLength);
  bytes.insert(bytes.end(), {'g', 'n', 'u', 0, 1});
  word(fileLength);
  bytes.insert(bytes.end(), tags.begin(), tags.end());

  SetWholeSection(as, FindSection(as, ".gnu.attributes"), ".gnu.attributes",
                  vx::target::kShtGnuAttributes, std::move(bytes));
}

// GNU as writes a line table of its own into ".debug_line" for a source
// that writes ".debug_info" (hand-written debugging information) and no
// line table: with no `.loc`, the header of a table of no files and no
// rows, as version 3 of DWARF has it.
void WriteGnuLineTable(Assembler& as) {
  // Of that name in a group too, as GNU as finds them.
  bool written = false;
  Section* line = nullptr;
  for (Section& s : as.sections) {
    if (s.parent != nullptr) continue;
    if (s.name == ".debug_info" && s.lineTableForInfo && s.size != 0 && s.HasContents()) written = true;
    if (s.name == ".debug_line" && line == nullptr) line = &s;
  }
  if (!written || (line != nullptr && line->size != 0)) return;
  std::vector<uint8_t> bytes;
  auto store = [&](uint32_t v, int width) {
    uint8_t b[4];
    StoreValue(as, v, width, b);
    bytes.insert(bytes.end(), b, b + width);
  };
  store(0x19, 4);    // the length of what follows
  store(3, 2);       // the version
  store(0x13, 4);    // the length of the header that follows
  // The smallest instruction, `default_is_stmt`, the line base (-5), the
  // line range, the first special opcode, the standard opcodes' operand
  // counts, and no folders and no files.
  bytes.insert(bytes.end(), {4, 1, 0xFB, 14, 13, 0, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0});
  SetWholeSection(as, line, ".debug_line", vx::target::kShtProgbits, std::move(bytes));
}

}  // namespace

bool FinishGnuDirectives(Assembler& as) {
  // A number after a label's place that stayed its name's last value.
  for (const Assembler::MovedNumber& m : as.movedNumbers) {
    if (!(m.value->flags & kEmit)) continue;
    as.lineNumber = m.place.lineNumber;
    as.statementCount = m.place.statementCount;
    as.fileIndex = m.place.fileIndex;
    as.statement.text = m.text;
    ReportError(as, "%s", {m.message});
  }
  WriteGnuAttributes(as);
  WriteGnuLineTable(as);
  const bool linked = LinkOrderedSections(as);
  return MakeTypedCommons(as) && linked;
}

}  // namespace vx::assembler
