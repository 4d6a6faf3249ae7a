// Input section assignment: every section of every object read gets a type
// code and an output section. Output sections are scored by how precisely
// one of their input groups names the input (name, file, member, type); the
// best wins, a type-only match adds an input group for the name, and
// without any match a new output section named after the input is made. The
// chosen section's attributes are then merged with the input's, with the
// checks that keep code, data, zero-fill, compressed and small-data apart.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

void AssignInputSection(Linker& lk, int32_t objectIndex, InputSection& section);
OutputSection* MatchOutputSection(Linker& lk, int32_t objectIndex, InputSection& section);
struct ScoreState {
  OutputSection* best = nullptr;
  int score = 0;
  InputGroup* entry = nullptr;
};
void ScoreOutputSection(Linker& lk, const char* name, const char* file, const char* member,
                        OutputSection& x, ScoreState& state, uint32_t flags, uint8_t zeroFill);
bool PreferForReadOnly(uint32_t candidateFlags, const OutputSection* best, uint32_t flags);
bool FileNameMatches(const char* pattern, const char* actual);
int Log2OfAlignment(uint32_t alignment);
void MergeSectionAttributes(Linker& lk, OutputSection& x, InputSection& s);
// The warnings held about sections of archive members, made once
// dead-stripping has marked what the link keeps: each for a kept section
// only. A section whose name first drew the warning about a missing command
// file input hands it to the first kept section that followed it there.
void ReportHeldSectionWarnings(Linker& lk);
// The text of a set of section flags in messages.
const char* SectionFlagsText(uint32_t flags, bool bss);

}  // namespace vx::linker
