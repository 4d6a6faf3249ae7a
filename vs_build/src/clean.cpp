#include "clean.h"

#include <fnmatch.h>

#include <filesystem>
#include <vector>

#include "vx/paths.h"

namespace vx::vsb {
namespace {

constexpr const char* kCleanPatterns[] = {"*.obj", "*.o",   "*.d", "*.crf", "*.vxl",
                                          "*.dump", "*.lib", "*.a", "*.elf", "*.xMAP"};

}  // namespace

void RemoveFilesOfType(Driver& d, const std::string& folder, const char* pattern) {
  d.output.OutputPrintf("Removing output files of type: %s\n", pattern);
  // The search names the output folder itself rather than the current
  // folder, so a folder that is missing or cannot be entered removes
  // nothing anywhere else.
  std::error_code ec;
  std::vector<std::filesystem::path> found;
  for (std::filesystem::directory_iterator it(paths::Native(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (::fnmatch(pattern, name.c_str(), FNM_CASEFOLD) == 0 && !it->is_directory(ec)) found.push_back(it->path());
  }
  for (const auto& path : found) {
    d.output.OutputPrintf("\tremoving file: %s\n", path.filename().string().c_str());
    std::filesystem::remove(path, ec);
  }
}

int CleanBuild(Driver& d) {
  d.output.OutputText("Performing clean build\n");
  const std::string& result = d.state.GetOutputFile();
  std::error_code ec;
  if (!result.empty() && std::filesystem::exists(paths::Native(result), ec)) {
    d.output.OutputPrintf("Removing result file: %s\n", result.c_str());
    std::filesystem::remove(paths::Native(result), ec);
  }
  const std::string& folder = d.state.GetOutputFolder();
  std::filesystem::current_path(paths::Native(folder), ec);
  for (const char* pattern : kCleanPatterns) RemoveFilesOfType(d, folder, pattern);
  d.output.OutputText("Finished clean build\n\n");
  return 0;
}

}  // namespace vx::vsb
