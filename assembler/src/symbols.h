// The symbol table, the sections with their location counters, contents and
// relocations, and label definition.
#pragma once

#include <string>
#include <string_view>

#include "assembler.h"

namespace vx::assembler {

void InitSymbols(Assembler& as);

// The lookup name of a written name: folded unless case-sensitive; "@"
// names are bound to the current scope.
std::string LookupName(const Assembler& as, std::string_view name);

Symbol& CreateSymbol(Assembler& as, std::string_view name, uint8_t kind, uint32_t flags);
// A new value of the redefinable symbol `found` (FindSymbol's) for the
// statement being assembled. An equate that waited for a later label is
// assembled again after the values the text gives after it: GNU mode
// links the new value to all the others, and `*latest` says whether it is
// the text's last.
Symbol& NewValue(Assembler& as, std::string_view name, Symbol& found, bool* latest);
// Whether no value of the redefinable name is given after statement
// `line` (always so outside GNU mode, whose values come in order).
bool LastValue(Assembler& as, std::string_view name, int32_t line);
// The symbol a name refers to at the current statement, or none. In GNU
// mode the register and condition names are not among them: a program may
// call its own symbols so.
Symbol* FindSymbol(Assembler& as, std::string_view name);
// The register a name gives (r3, f1, lr, an SPR or DCR name), or none; of
// SPR and DCR names listed twice, the one of the CodeGen processor.
Symbol* FindRegister(Assembler& as, std::string_view name);
// The value of a condition name (cr0-cr7, crf0-crf7, lt, gt, eq, so, un),
// or none.
Symbol* FindConditionName(Assembler& as, std::string_view name);

// Whether GNU mode keeps a name out of the object's symbol table, as GNU
// as does: the compilers' local names (".L...", and the ELF ones GNU as
// knows besides, "..." and "_.L_...") and numeric labels.
bool CompilerLocalName(std::string_view name);

// Defines a label at the location counter; false after an error.
bool DefineLabel(Assembler& as, std::string_view name);

// The number a numeric local label's digits name, as GNU as reads it:
// `01:` is `1:`, and `1b` finds it.
std::string NumericLabelNumber(std::string_view digits);

Section& CreateSection(Assembler& as, std::string_view name, uint8_t kind, uint32_t alignment);
Section* FindSection(Assembler& as, std::string_view name);
void SwitchSection(Assembler& as, Section& section);
// The statement being assembled takes a size GNU as settles only once the
// file is laid out: what follows stands in the next piece of the section.
void EndPiece(Assembler& as);
// The statement being assembled is room of a count known at once: what
// follows stands in the next fragment of the piece.
void EndFragment(Assembler& as);
// The place of the section's location counter, made if it is not yet
// (`Section::place`).
uint32_t MakePlace(Assembler& as, Section& section);
inline uint32_t PlaceHere(Assembler& as, Section& section) {
  return section.place != Section::kPlaceToMake ? section.place : MakePlace(as, section);
}
// The piece and fragment of a place (`Symbol::place`, `Section::place`).
Assembler::Place PlaceOf(const Assembler& as, uint32_t place);

// Appends bytes at the location counter of the current section (no-bits
// sections only grow).
void EmitBytes(Assembler& as, const uint8_t* bytes, size_t count);
// A section without file contents holds zeros only: data that is not zero
// would be lost, so it is refused naming the section.
void RefuseNonZeroInNoBits(Assembler& as, const Section& s);
// GNU mode: a structure's layout (`.struct`, `.offset`) holds room, no
// values (a constant that is not zero, an address), as GNU as has it.
void RefuseValueInStructure(Assembler& as);
void EmitFill(Assembler& as, size_t count, uint8_t value);
// Writes bytes at an offset already reserved in a section.
void PatchBytes(Section& section, uint32_t offset, const uint8_t* bytes, size_t count);

// `bindingDecides`: the statement's row settles the reference once the
// file is read (Relocation::bindingDecides).
void AddRelocation(Section& section, uint32_t offset, uint8_t type, Symbol* symbol, int32_t addend,
                   bool bindingDecides = false);

}  // namespace vx::assembler
