// VxclTool's run: the build, rebuild or clean command of a makefile
// project, started by Visual Studio with
//   VxclTool BUILD-TYPE SOLUTION PROJECT CONFIGURATION PLATFORM TARGET
// Answers the exit code: 0 success (and every clean), 1 any failure.
#pragma once

namespace vx::vsb {

int RunVxclTool(int argc, const char* const* argv);

}  // namespace vx::vsb
