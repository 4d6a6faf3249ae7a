// Linker-generated symbols: names whose values the linker computes. Twelve
// built-in rows (stack, heap, small-data bases, start-up tables) and a list
// of further definitions (command-file assignments, the start, ROM and end
// of every output section) share one registry with negative identifiers;
// each definition is entered into the symbol table as a global symbol whose
// scope is its identifier and which overrides object-file definitions.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// Identifiers of the built-in rows.
enum : int32_t {
  kGenStackAddr = -1,
  kGenStackEnd = -2,
  kGenHeapAddr = -3,
  kGenHeapEnd = -4,
  kGenNbFunctions = -5,
  kGenRomCopyInfo = -6,
  kGenBssInitInfo = -7,
  kGenSdaBase = -8,
  kGenSda2Base = -9,
  kGenCtors = -10,
  kGenDtors = -11,
  kGenEtiInitInfo = -12,
  kGenFirstListId = -14,
};

// Every row unused, the list empty (at the start of every link).
void ResetGeneratedSymbols(Linker& lk);
GeneratedSymbolDef* FindGeneratedSymbolByName(Linker& lk, const char* name);
GeneratedSymbolDef* FindGeneratedSymbolById(Linker& lk, int32_t id);
GeneratedSymbolDef* DefineGeneratedSymbol(Linker& lk, const char* name, LcfExprNode* expression,
                                          OutputSection* section, bool fromCommandFile);
// "_f" + N, "_f" + N + "_rom" (not for NOBITS) and "_e" + N, N being the
// section's name with '.' turned into '_'.
void DefineOutputSectionSymbols(Linker& lk, OutputSection& section);
// The segment symbols of a program with compressed code, both with the
// expression of the section's "_f" symbol and marked used:
// ".phdr_" + n + ".sec_" + header index, and ".startof." + name + "_" +
// header index (at least three digits).
GeneratedSymbolDef* DefineProgramHeaderSymbol(Linker& lk, OutputSection& section, uint32_t n);
GeneratedSymbolDef* DefineStartOfSymbol(Linker& lk, OutputSection& section);
// The same for every loadable output section of the link.
void DefineLoadableSectionSymbols(Linker& lk);
// Enters every definition (list records first, then the built-in rows).
void EnterGeneratedSymbols(Linker& lk);
// Warns of the object definitions whose place a generated symbol took once
// dead-stripping has left them out; those it kept were reported as
// duplicates (and taken off the list) instead.
void ReportHeldOverrides(Linker& lk);
const char* SectionNameForSymbols(Linker& lk, const char* name);

// Expression nodes generated symbols are made of.
LcfExprNode* ExprNumber(Linker& lk, uint32_t value);
LcfExprNode* ExprOfSection(Linker& lk, uint8_t kind, OutputSection& section);
// `a` + `b` as one token list (both lists are taken over).
LcfExprNode* ExprAdd(Linker& lk, LcfExprNode* a, LcfExprNode* b);

}  // namespace vx::linker
