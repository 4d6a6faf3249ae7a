// VxclTool: the build, rebuild and clean command of Visual Studio makefile
// projects that use the tool chain.
#include "vxcl.h"

int main(int argc, char** argv) { return vx::vsb::RunVxclTool(argc, argv); }
