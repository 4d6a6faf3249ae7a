// Evaluation of the command file's expressions and the values of the
// linker-generated symbols. The parser keeps an expression as a token list
// (LcfExprNode); layout evaluates it when the addresses and sizes it reads
// exist, and every definition of a generated symbol, from the command file
// or made by the linker, is evaluated the same way.
#pragma once

#include <cstdint>
#include <vector>

#include "linker.h"

namespace vx::linker {

// Evaluates an expression list against `section` (the section being laid
// out, which "." and NEXT read). The list is rewritten in place into its
// result node, which is returned (null for an empty list).
LcfExprNode* EvaluateLcfExpression(Linker& lk, LcfExprNode* list, OutputSection* section);

// The value of the generated symbol `id`: its expression's; without one,
// the stack and heap rows take the link's settings and the table rows the
// address of their data.
uint32_t GeneratedSymbolValue(Linker& lk, int32_t id);

// The room a "." definition (name ".") opens in `section`, whose laid-out
// size so far is `size`: the evaluated address minus the section's current
// end. Other names give 0. The value expression is replaced by its result.
uint32_t AssignmentGap(Linker& lk, const char* name, LcfExprNode*& value, OutputSection& section,
                       uint32_t size);
// Pass 1 sizer of a definition that stands between output sections.
void LayOutAssignmentSection(Linker& lk, OutputSection& x);
// What fills a "." gap which pass 1 opened, for a section whose bytes so
// far end at address `end`: `count` bytes of the section's 16-bit fill
// value repeated, low byte first; an odd gap starts with the high byte, so
// that the pattern ends on a whole word. No bytes for other names or a
// suppressed section.
struct GapFill {
  uint32_t count = 0;
  uint8_t low = 0, high = 0;
};
GapFill AssignmentGapFill(Linker& lk, const char* name, const LcfExprNode* value,
                          const OutputSection& section, uint32_t end);

}  // namespace vx::linker
