// VX_VSlick_GCN: the SlickEdit build driver program.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cmdline.h"
#include "vx/output_file.h"
#include "vx/tool_step.h"
#include "vx/program_files.h"

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("VX_VSlick_GCN");
  std::vector<std::string> args(argv, argv + argc);
  // Its own options begin with "/"; "--help" alone asks for the usage.
  if (argc == 2 && vx::files::AsksForHelp(args[1])) {
    std::cout << "usage: VX_VSlick_GCN /sysconfig:FILE [/slickconfig:NAME] [/outpath:FOLDER]\n"
                 "                     [/verbose] [/time] [/echo] ACTION PROJECT.vpj [FILE] [@RESPONSE-FILE]...\n"
                 "actions: /c compile FILE, /S listing, /P preprocess, /b build, /R rebuild,\n"
                 "         /Z disassemble the output, /X run the execute script, /D start the output\n";
    return 0;
  }
  // The system configuration file is named relative to the driver's own
  // folder.
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string folder = ec ? std::string() : self.parent_path().string();
  // Ctrl-C, SIGTERM and SIGHUP end the running tool, undo its step and end
  // the driver by the same signal.
  return vx::tool_step::RunCatchingStops([&] { return vx::slick::RunDriver(args, folder, std::cout); });
}
