// The build and rebuild of a whole project, the link step and the
// disassembly of the built program.
#pragma once

#include <string>
#include <vector>

#include "driver.h"

namespace vx::slick {

// True when the project names its output file; otherwise says so.
bool RequireOutputFile(Driver& d);
int Build(Driver& d, bool checkDependencies);
// Compiles every precompiled-header source; false when one failed.
bool PrecompileHeaders(Driver& d, bool checkDependencies);
int LinkProject(Driver& d, const TokenList& objects, bool checkDependencies);
int DisassembleOutput(Driver& d);
// The inputs of a link in the order it takes them, as its input list
// (NAME.LinkDep.txt) records them: the linker command file, then every
// object.
std::vector<std::string> LinkInputs(const LinkJob& job);

}  // namespace vx::slick
