// The two languages a source is read in, each one row of the same table:
// the native syntax, and GNU mode, which reads GNU as's language. A row
// says where a comment begins, what separates statements on a line, when
// a name is a label and how the section directives go back to a section
// left. The line reader, the lexer and the section directives ask the row
// of the assembly, never the mode itself.
#pragma once

#include "assembler.h"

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

struct Dialect {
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
  SectionStackKind sectionStack;
  // A single quote always begins a character constant (the quote, one
  // character or escape, and a closing quote if one follows), as GNU as
  // reads it: `.byte 'a,'b` is two values. Otherwise a text in single
  // quotes is a string, and a quote with no partner a character.
  bool quoteIsCharacter;
};

inline constexpr Dialect kNativeDialect{
    .columnComments = true,
    .hashToLineEnd = false,
    .blockComments = false,
    .separator = 0,
    .labelsNeedColon = false,
    .sectionStack = SectionStackKind::kPerSection,
    .quoteIsCharacter = false,
};

inline constexpr Dialect kGnuDialect{
    .columnComments = false,
    .hashToLineEnd = true,
    .blockComments = true,
    .separator = ';',
    .labelsNeedColon = true,
    .sectionStack = SectionStackKind::kGnu,
    .quoteIsCharacter = true,
};

inline const Dialect& DialectOf(const Assembler& as) { return as.GnuMode() ? kGnuDialect : kNativeDialect; }

}  // namespace vx::assembler
