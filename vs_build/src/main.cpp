// VxclTool: the build, rebuild and clean command of Visual Studio makefile
// projects that use the tool chain.
#include "vxcl.h"

#include "vx/output_file.h"
#include "vx/tool_step.h"

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("VxclTool");
  // Ctrl-C, SIGTERM and SIGHUP end the running tool, undo its step and end
  // the driver by the same signal.
  return vx::tool_step::RunCatchingStops([&] { return vx::vsb::RunVxclTool(argc, argv); });
}
