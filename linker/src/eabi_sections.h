// What the linker knows of the PowerPC EABI: the section type codes every
// input and output section carries, the attributes each code gives an output
// section, output section records with their ".rela" and ".kvcats"
// companions, the standard section list of a link without a command file,
// the small-data pairs and the section that holds the entry point.
#pragma once

#include <cstdint>
#include <string>

#include "linker.h"

namespace vx::linker {

// Section type codes.
enum : uint8_t {
  kCodeUnknown = 0,
  kCodeNull = 1,
  kCodeText = 2,
  kCodeSinit = 3,
  kCodeExtab = 6,
  kCodeExtabIndex = 7,
  kCodeRodata = 8,
  kCodeCompressed = 9,
  kCodeData = 10,
  kCodeMixed = 11,
  kCodeBss = 12,
  kCodeSdata = 13,
  kCodeSbss = 14,
  kCodeSdata2 = 15,
  kCodeSbss2 = 16,
  kCodeSdata0 = 17,
  kCodeSbss0 = 18,
  kCodeCats = 19,
  kCodeDebug = 20,
  kCodeLine = 21,
  kCodeSymtab = 22,
  kCodeStrtab = 23,
  kCodeShstrtab = 24,
  kCodeSeginfo = 25,
  kCodeRela = 26,
  kCodeComment = 27,
  kCodeCtors = 28,
  kCodeDtors = 29,
  kCodeBinary = 30,
};

inline bool IsSmallDataCode(uint8_t code) { return code >= kCodeSdata && code <= kCodeSbss0; }

uint8_t SectionTypeOfName(const char* name);
// The section an input named by the compilers' convention "OUT.anything"
// (".text.main", ".sbss._ZN3BoxIiE4madeE") belongs to: ".text", ".rodata",
// ".data", ".bss" and the small-data ones; null for any other name.
const char* ConventionalSectionName(const char* name);
// The table a constructor or destructor of a priority belongs to: the
// compilers name it ".init_array.NNNNN" (".fini_array.NNNNN"), NNNNN the
// priority in decimal. Gives ".init_array" or ".fini_array" and sets
// priority (when not null); null for any other name.
const char* PrioritizedTableName(const char* name, uint32_t* priority);
// The type code of an input section's name: its own, else that of the
// section its conventional name gives (".sdata.x" is small data).
uint8_t InputSectionTypeOfName(const char* name);
// A section that only marks its object for other tools (a stack that need
// not be executable, the ABI it was built for, the functions whose address
// is taken): it has nothing to place, and is passed over without a word.
bool OnlyMarksObject(const char* name);
// A section with a fixed meaning (the start-up code, the constructor and
// exception tables, the small-data ones) takes inputs of its own name only:
// it is never the type match for an input of another name.
bool HasFixedMeaning(const OutputSection& section);

// Whether an input is one of the start-up tables (".init_array",
// ".fini_array", ".preinit_array", or one of their prioritized parts): the
// start-up code walks such a table entry by entry, so it goes only where a
// section of the table's own name is, never into another section of its
// kind, and gets a section of its own when none is.
bool IsStartupTableInput(const char* name);
OutputSection* NewOutputSection(Linker& lk, const char* name, uint8_t code, uint8_t kind);
void SetSectionAttributes(Linker& lk, OutputSection& section);
// Puts `section` at the head of the link's list of debug sections.
void PushDebugSection(Linker& lk, OutputSection& section);
// Appends at the end of the command file's `sections` list.
void AppendOutputSection(Linker& lk, OutputSection& section);
// A default input group: the section's kind and name, any file.
InputGroup* NewDefaultInputGroup(Linker& lk, const OutputSection& section);
void BuildDefaultSections(Linker& lk);
OutputSection* AddSmallDataSections(Linker& lk, OutputSection* after);
void FinishSectionList(Linker& lk);
void CheckSmallDataOrder(Linker& lk, const char* first, const char* second);
void AddCtorsInputs(Linker& lk);
void AddDtorsInputs(Linker& lk);
OutputSection* FindOutputSectionByName(Linker& lk, const char* name);
OutputSection* FindEntrySection(Linker& lk);
// The section of a number (OutputSection::number) in the layout order.
OutputSection* FindPlacedSection(Linker& lk, int32_t number);
// The command-file root, made empty when no command file was read.
LcfRoot& CommandFileRoot(Linker& lk);
// The first output section of the link with section type code `code`, or null.
OutputSection* FirstOfCode(Linker& lk, uint8_t code);
// The command file's name as messages give it; empty when the link has none.
const char* CommandFileName(const Linker& lk);
// The second line of a message about a line of the command file, which
// the list's texts give without the file: the file it is in. A build may
// hold several command files, of which the link reads the first.
std::string CommandFileCause(const Linker& lk);

}  // namespace vx::linker
