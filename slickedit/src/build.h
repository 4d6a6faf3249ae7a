// The build and rebuild of a whole project, the link step and the
// disassembly of the built program.
#pragma once

#include "driver.h"

namespace vx::slick {

// True when the project names its output file; otherwise says so.
bool RequireOutputFile(Driver& d);
int Build(Driver& d, bool checkDependencies);
// Compiles every precompiled-header source; false when one failed.
bool PrecompileHeaders(Driver& d, bool checkDependencies);
int LinkProject(Driver& d, const TokenList& objects, bool checkDependencies);
int DisassembleOutput(Driver& d);

}  // namespace vx::slick
