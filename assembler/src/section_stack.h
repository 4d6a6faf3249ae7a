// Where the section directives leave the location and how they go back:
// the section stack of the dialect (`.previous`, `.pushsection`,
// `.popsection`), and GNU mode's numbered subsections, joined into their
// sections in number order once the assembly is read.
#pragma once

#include "assembler.h"

namespace vx::assembler {

// A section directive enters `to`.
void ChangeSection(Assembler& as, Section& to);
// `.previous`: false after reporting that there is none.
bool EnterPreviousSection(Assembler& as);
// `.pushsection` remembers where the location stands before its own
// change of section; `.popsection` goes back there.
Assembler::PushedSection CurrentPlace(const Assembler& as);
void PushPlace(Assembler& as, const Assembler::PushedSection& place);
bool PopPlace(Assembler& as);
// Subsection `number` of the section `of` belongs to (0: the section
// itself), made when first asked for.
Section& Subsection(Assembler& as, Section& of, int32_t number);
// Every subsection joins its section, after the parts of lower numbers:
// its bytes, relocations and labels move along, and a branch between two
// parts is resolved as one within a section is. A merged section made
// under GNU mode's row is then padded to a whole number of entries.
void JoinSubsections(Assembler& as);
// Once the file is read, of each reference and each symbol made under GNU
// mode's row (whatever row the file ends in): a reference to a label goes
// to the label when it ended up global or weak, else to its section (a local
// label of a merged section with an offset stays the label's), and a
// branch resolved at once stays resolved unless its label ended up global
// or weak, as GNU as decides them at the end. A weak symbol defined
// nowhere and a compiler's local name not global, each reached by
// nothing, leave the symbol table.
void SettleReferences(Assembler& as);

}  // namespace vx::assembler
