// VX_VSlick_GCN: the SlickEdit build driver program.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "cmdline.h"

int main(int argc, char** argv) {
  std::vector<std::string> args(argv, argv + argc);
  // The system configuration file is named relative to the driver's own
  // folder.
  std::error_code ec;
  std::filesystem::path self = std::filesystem::read_symlink("/proc/self/exe", ec);
  std::string folder = ec ? std::string() : self.parent_path().string();
  return vx::slick::RunDriver(args, folder, std::cout);
}
