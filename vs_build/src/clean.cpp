#include "clean.h"

#include <fnmatch.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "project_files.h"
#include "vx/paths.h"
#include "vx/step_check.h"

namespace vx::vsb {
namespace {

namespace fs = std::filesystem;

constexpr const char* kCleanPatterns[] = {"*.obj", "*.o",   "*.d", "*.crf", "*.vxl",
                                          "*.dump", "*.lib", "*.a", "*.elf", "*.xMAP"};

// Files every build may write into the output folder, whatever its sources.
constexpr const char* kFixedProducts[] = {"_VX_CommandLineOptions.crf", "_VX_LinkerOptions.crf", "CompVersion.vxl",
                                          "AsmVersion.vxl",           "VUVersion.vxl",         "LinkerVersion.vxl",
                                          "LinkerOutput.vxl",         "LinkerInputs.vxl"};

// A path as the file system resolves it, so that two spellings of one file
// (a "..", a link in a folder) compare equal.
fs::path Resolved(const std::string& path) {
  std::error_code ec;
  fs::path native(paths::Native(path));
  fs::path resolved = fs::weakly_canonical(native, ec);
  return ec ? native.lexically_normal() : resolved;
}

// What a build of this project writes into the output folder, by file name.
std::set<std::string> BuildProducts(const Driver& d, const CleanRequest& request,
                                    const std::vector<ProjectFile>& files, const fs::path& folder) {
  const BuildState& s = d.state;
  std::set<std::string> names(std::begin(kFixedProducts), std::end(kFixedProducts));
  names.insert(request.projectFileName + ".dump");
  for (const ProjectFile& file : files) {
    if (file.excluded) continue;
    std::string name(paths::Stem(file.path)), extension(paths::Extension(file.path));
    switch (ClassifyFile(s, extension)) {
      case FileRole::kCompiler:
      case FileRole::kAssembler:
      case FileRole::kVuAssembler:
        names.insert(name + ".o");
        [[fallthrough]];
      case FileRole::kPch:  // its target lies beside the header, outside the folder
        names.insert(name + ".d");
        names.insert(name + ".vxl");
        break;
      default:
        break;
    }
    if (s.IsMapped(kKindDisassembler, extension)) names.insert(name + extension + ".dump");
  }
  const std::string& result = s.GetOutputFile();
  if (!result.empty() && Resolved(result).parent_path() == folder) {
    fs::path resultName = Resolved(result).filename();
    names.insert(resultName.string());
    names.insert(step_check::LinkMap(resultName.string()));  // the link map beside it
  }
  return names;
}

// Removes one file; a file that stays is named with the reason, and a
// later build could take it for its own work, so the clean fails.
bool RemoveNamed(Driver& d, const fs::path& path) {
  std::error_code ec;
  if (fs::remove(path, ec) || !ec) return true;
  d.output.ReportProblem("Error: cannot remove " + path.string() + ": " + ec.message() + ".\n");
  return false;
}

}  // namespace

bool RemoveFilesOfType(Driver& d, const std::string& folder, const char* pattern,
                       const std::set<std::string>& removable, const std::set<std::string>& projectFiles) {
  d.output.OutputPrintf("Removing output files of type: %s\n", pattern);
  // The search names the output folder itself rather than the current
  // folder, so a folder that is missing or cannot be entered removes
  // nothing anywhere else.
  std::error_code ec;
  std::vector<std::string> found;
  for (fs::directory_iterator it(paths::Native(folder), ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (::fnmatch(pattern, name.c_str(), FNM_CASEFOLD) == 0 && !it->is_directory(ec)) found.push_back(name);
  }
  std::sort(found.begin(), found.end());
  bool removed = true;
  for (const std::string& name : found) {
    if (projectFiles.count(name) != 0) {
      d.output.VerbosePrintf("\tkeeping file: %s (a file of the project)\n", name.c_str());
    } else if (removable.count(name) == 0) {
      d.output.VerbosePrintf("\tkeeping file: %s (not written by a build of this project)\n", name.c_str());
    } else {
      d.output.OutputPrintf("\tremoving file: %s\n", name.c_str());
      removed = RemoveNamed(d, fs::path(paths::Native(folder)) / name) && removed;
    }
  }
  return removed;
}

int CleanBuild(Driver& d, const CleanRequest& request) {
  Output& out = d.output;
  out.OutputText("Performing clean build\n");
  std::vector<ProjectFile> files;
  std::string failure;
  if (!ListProjectFiles(d, request.configuration, request.platform, files, failure)) {
    out.ReportProblem("Error: the project's file list cannot be read (" + failure + "); nothing was removed.\n");
    out.OutputText("Finished clean build\n\n");
    return 1;
  }
  const std::string& folderText = d.state.GetOutputFolder();
  const fs::path folder = Resolved(folderText);
  // Files of the project that lie in the output folder are never removed.
  std::set<std::string> projectFiles;
  for (const ProjectFile& file : files)
    if (fs::path p = Resolved(file.path); p.parent_path() == folder) projectFiles.insert(p.filename().string());
  const std::set<std::string> removable = BuildProducts(d, request, files, folder);

  const std::string& result = d.state.GetOutputFile();
  std::error_code ec;
  bool removed = true;
  if (!result.empty() && fs::exists(paths::Native(result), ec)) {
    fs::path resolved = Resolved(result);
    if (resolved.parent_path() != folder) {
      out.VerbosePrintf("Keeping result file: %s (outside the output folder %s)\n", result.c_str(),
                        folderText.c_str());
    } else if (projectFiles.count(resolved.filename().string()) != 0) {
      out.VerbosePrintf("Keeping result file: %s (a file of the project)\n", result.c_str());
    } else {
      out.OutputPrintf("Removing result file: %s\n", result.c_str());
      removed = RemoveNamed(d, paths::Native(result));
    }
  }
  fs::current_path(paths::Native(folderText), ec);
  for (const char* pattern : kCleanPatterns)
    removed = RemoveFilesOfType(d, folderText, pattern, removable, projectFiles) && removed;
  out.OutputText("Finished clean build\n\n");
  return removed ? 0 : 1;
}

}  // namespace vx::vsb
