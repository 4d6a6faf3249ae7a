// Source reading: lines of the source files joined, split and preprocessed,
// cut into statements by the lexer and dispatched; the statement loop of
// pass 1 and the second run of the statements it had to keep.
#pragma once

#include "assembler.h"

namespace vx::assembler {

// The option word from the panel's settings.
void InitOptions(Assembler& as);
void AssemblePass1(Assembler& as);
// Assembles again the statements whose values were not known in pass 1.
void ResolvePending(Assembler& as);

}  // namespace vx::assembler
