// Attaching to the running Visual Studio that builds: the instance whose
// solution is the command line's solution, its project of the command
// line's path, and its Output window pane "Build", where everything the
// driver says appears.
#pragma once

#include <string>

#include "driver.h"

namespace vx::vsb {

void FindVisualStudio(Driver& driver, const std::string& solutionPath, const std::string& projectPath);
void GetBuildPane(Driver& driver);
void ReleaseBuildPane(Driver& driver);
void ReleaseVisualStudio(Driver& driver);

}  // namespace vx::vsb
