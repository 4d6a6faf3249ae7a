// Directives: sections, data, alignment, symbol definitions and visibility,
// inclusion, byte order and options.
#pragma once

#include <string_view>

#include "assembler.h"
#include "listing.h"

namespace vx::assembler {

struct DirectiveRow;

// The directive a mnemonic names under the period rule, or none.
const DirectiveRow* FindDirective(const Assembler& as, std::string_view mnemonic);

// Runs the row's checks and handler; false after an error.
bool RunAssemblerDirective(Assembler& as, const DirectiveRow& row, const Statement& st);

// Enters ".text", where GNU mode begins as GNU as does: a source without
// a section directive holds code.
void EnterTextSection(Assembler& as);

// `.text`, `.data` or `.bss`, which every object of GNU as has, so that
// GNU mode's reference to one reaches its section symbol: made empty, and
// not entered, when the source has not opened it yet. Null for any other
// name.
Section* AlwaysPresentSection(Assembler& as, std::string_view name);

// What GNU mode's directives leave until every symbol is defined: the
// section each section of flag `o` follows, the common symbols of
// `.type NAME,@common` and the section of `.gnu_attribute`'s values. Each
// is marked by the directive that asked for it, so it runs whatever row
// the file ends in. False after an error.
bool FinishGnuDirectives(Assembler& as);

// How a statement of the directive shows in the listing.
ListKind DirectiveListKind(const DirectiveRow& row);

}  // namespace vx::assembler
