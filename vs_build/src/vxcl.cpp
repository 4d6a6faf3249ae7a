// The driver's steps in the order they run: check the command line, derive
// the project's folders, open the build log, attach to Visual Studio, print
// the banners, prepare the build state, read the settings and the one-shot
// event Globals, load the file list, build or clean, and leave the launch
// command line of a Run or Debug request in the post-build mailbox.
#include "vxcl.h"

#include <strings.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "attach.h"
#include "clean.h"
#include "driver.h"
#include "dte_globals.h"
#include "project_files.h"
#include "project_settings.h"
#include "tools.h"
#include "version_info.h"
#include "vx/make_folder.h"
#include "vx/paths.h"
#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

constexpr wchar_t kPostBuildEvent[] = L"VX PostBuild Event";

enum class BuildType { kBuild, kClean, kRebuild, kRun, kDebug };

BuildType Classify(const char* text) {
  if (::strcasecmp(text, "-clean") == 0) return BuildType::kClean;
  if (::strcasecmp(text, "-rebuild") == 0) return BuildType::kRebuild;
  if (::strcasecmp(text, "-run") == 0) return BuildType::kRun;
  if (::strcasecmp(text, "-debug") == 0) return BuildType::kDebug;
  return BuildType::kBuild;
}

bool EndsWithSeparator(const char* path) {
  size_t n = std::strlen(path);
  return n > 0 && paths::IsSeparator(path[n - 1]);
}

// The first of the solution path, the project path and the configuration
// given as an empty word (what NMake passes for an unset macro), or 0: each
// names a file or a folder, and an empty one would build beside the wrong
// project.
int EmptyNamingArgument(int argc, const char* const* argv) {
  for (int i = 2; i <= 4 && i < argc; ++i)
    if (*argv[i] == '\0') return i;
  return 0;
}

void CommandLineError(Output& out, int argc, const char* const* argv) {
  out.OutputText("Error in command line: \n");
  static const char* const kNames[] = {"", "", "solution path", "project path", "configuration"};
  if (argc < 7) {
    std::printf("    -Require 7 parameters but got %d.\n", argc);
  } else if (int empty = EmptyNamingArgument(argc, argv); empty != 0) {
    std::printf("    -The %s (arg[%d]) is empty: '' names no file.\n", kNames[empty], empty);
  } else {
    std::printf("    -No longer support seperate project directory and project name arguments.\n");
    std::printf("     Now require full project path in single argument.\n");
  }
  std::printf("   \n");
  std::printf("Usage: VxclTool, build type, solution path, project path, configuration, platform, target\n");
  std::printf("Command line given...\n");
  for (long i = 0; i < argc; ++i) std::printf("    arg[%ld] -> %s\n", i, argv[i]);
  std::printf("   \n");
  std::printf("To change the NMake command-line properties, do the following...\n");
  std::printf("    1) Open the project properties dialog.\n");
  std::printf("    2) Select the NMake properties tab.\n");
  const char* steps[] = {"    3) Change the build command line to...\n", "    4) Change the rebuild command line to...\n",
                         "    5) Change the clean command line to...\n"};
  const char* types[] = {"-build", "-rebuild", "-clean"};
  for (int i = 0; i < 3; ++i) {
    std::printf("%s", steps[i]);
    std::printf("        \"$(VX_NET_INTEGRATION)\\VxclTool.exe\" %s \"$(SolutionPath)\" \"$(ProjectPath)\" "
                "$(ConfigurationName) $(PlatformName) PS2\n",
                types[i]);
  }
  std::printf("    6) Repeat steps 3,4 and 5 for each configuration.\n");
  std::fflush(stdout);
}

// Reads an event Global and empties it when it exists; answers its text.
std::wstring TakeEvent(vs::Globals* globals, const std::wstring& name) {
  std::wstring value;
  bool exists = false;
  if (!dte::GetGlobalString(globals, name, value)) value.clear();
  if (globals->VariableExists(name, exists) && exists) dte::SetGlobalValue(globals, name, L"", false);
  return value;
}

// Returns the printable (narrow) form of a wide Global value.
std::string Shown(const std::wstring& value) { return vs::Narrow(value); }

struct Requests {
  bool clean = false, rebuild = false, run = false, debug = false;
};

void ReadEventGlobals(Driver& d, Requests& requests, std::vector<std::wstring>& fileList,
                      const std::string& configuration) {
  vs::HeldReads held(d.project.get());
  vs::Globals* globals = d.project->GetGlobals();
  if (globals == nullptr) return;
  std::wstring mailbox = TakeEvent(globals, kPostBuildEvent);
  if (mailbox == L"RUN" || mailbox == L"DEBUG") {
    (mailbox == L"RUN" ? requests.run : requests.debug) = true;
    d.output.VerbosePrintf("Recieved VX PostBuild Event global (%s).\n", Shown(mailbox).c_str());
  }
  struct ListEvent {
    const wchar_t* name;
    const char* message;
    uint8_t BuildState::*mode;
  };
  const ListEvent events[] = {
      {L"VX Compile Event", "Recieved VX Compile Event global with file list (%s).\n", nullptr},
      {L"VX Preprocess Event", "Recieved VX Preprocess Event global with file list (%s).\n", &BuildState::preprocessOnly},
      {L"VX Disassemble Event", "Recieved VX Disassemble Event global with file list (%s).\n",
       &BuildState::disassembleOnly},
  };
  for (const ListEvent& e : events) {
    std::wstring value = TakeEvent(globals, e.name);
    if (value.empty()) continue;
    d.output.VerbosePrintf(e.message, Shown(value).c_str());
    if (e.mode != nullptr) d.state.*(e.mode) = 1;
    d.state.linkAfterBuild = 0;
    for (std::wstring& file : SplitFileList(value)) fileList.push_back(std::move(file));
  }
  if (!fileList.empty()) return;
  std::wstring build = TakeEvent(globals, vs::Widen("VX:Build:" + configuration));
  if (build == L"REBUILD") {
    requests.rebuild = true;
    d.output.VerbosePrintf("Recieved VX Build Event global (%s).\n", Shown(build).c_str());
  }
}

// Leaves the command line that starts `application` on the output in the mailbox.
int HandOver(Driver& d, int application, const char* missing) {
  const char* path = d.state.GetApplication(application);
  std::string shown = path != nullptr ? path : "";
  if (ReportMissingApplication(d, application, missing)) return 1;
  std::string value = "\"" + shown + "\" \"" + d.state.GetOutputFile() + "\"";
  if (vs::Globals* globals = d.project->GetGlobals())
    dte::SetGlobalValue(globals, kPostBuildEvent, vs::Widen(value), false);
  d.output.VerbosePrintf("Resetting Build Event global (%s).\n", value.c_str());
  return 0;
}

// Answers why the log cannot be written, empty when it is open. It is made
// afresh, never written through a link in its place.
std::string OpenBuildLog(Driver& d, const std::string& outputFolder, const std::string& projectFileName) {
  std::string path = paths::Join(outputFolder, projectFileName + ".dump");
  std::string why;
  int fd = tool_step::CreateFresh(paths::Native(path), why);
  std::FILE* log = fd < 0 ? nullptr : ::fdopen(fd, "w");
  if (fd >= 0 && log == nullptr) {
    why = std::strerror(errno);
    ::close(fd);
  }
  d.output.SetLogFile(log);
  return log != nullptr ? std::string() : "cannot write the build log " + path + ": " + why;
}

void CloseBuildLog(Driver& d) {
  if (std::FILE* log = d.output.LogFile()) std::fclose(log);
  d.output.SetLogFile(nullptr);
}

void PrintVersionBanner(Output& out) {
  VersionInfo info;
  out.OutputPrintf("\n%s, version %s\n", info.OriginalFileName().c_str(), info.FileVersion().c_str());
  out.OutputPrintf("%s\n", info.FileDescription().c_str());
  out.OutputPrintf("Copyright %s\n\n", info.LegalCopyright().c_str());
}

// 16. The closing banner and the release of everything the run holds.
int Finish(Driver& d, const std::string& projectFileName, int exitCode) {
  d.output.OutputBanner("Build Finished: Project: " + projectFileName);
  ReleaseBuildPane(d);
  ReleaseVisualStudio(d);
  CloseBuildLog(d);
  return exitCode;
}

}  // namespace

int RunVxclTool(int argc, const char* const* argv) {
  Driver d;
  // 1. The command line.
  if (argc < 7 || EndsWithSeparator(argv[2]) || EndsWithSeparator(argv[3]) ||
      EmptyNamingArgument(argc, argv) != 0) {
    CommandLineError(d.output, argc, argv);
    return 1;
  }
  // 2. Requests and derived names.
  Requests requests;
  BuildType type = Classify(argv[1]);
  requests.clean = type == BuildType::kClean;
  requests.rebuild = type == BuildType::kRebuild;
  requests.run = type == BuildType::kRun;
  requests.debug = type == BuildType::kDebug;
  const std::string solutionPath = argv[2], projectPath = argv[3], configuration = argv[4], platform = argv[5],
                    target = argv[6];
  const std::string projectDirectory(paths::FolderPart(projectPath));
  const std::string projectFileName(paths::FileName(projectPath));
  const std::string projectName(paths::Stem(projectPath));
  const std::string outputFolder = projectDirectory + configuration;
  // A build must be able to enter its output folder: every tool runs there
  // and writes there. A clean of a folder that cannot be entered has
  // nothing to remove.
  const std::string folderProblem = paths::MakeFolder(paths::Native(outputFolder));

  // 4. The build log (a clean keeps none).
  const std::string logProblem =
      requests.clean || !folderProblem.empty() ? std::string() : OpenBuildLog(d, outputFolder, projectFileName);
  // 5. Visual Studio and its Build pane.
  FindVisualStudio(d, solutionPath, projectPath);
  GetBuildPane(d);
  // 6, 7. Banners.
  PrintVersionBanner(d.output);
  d.output.SetVerbose(false);
  d.output.OutputBanner("Build Started: Project: " + projectFileName);
  d.output.EchoCommandLine(argc, argv);
  if (!requests.clean && !folderProblem.empty()) {
    d.output.ReportProblem("Error: cannot use the output folder " + outputFolder + ": " + folderProblem + ".\n");
    return Finish(d, projectFileName, 1);
  }
  if (!logProblem.empty()) {
    d.output.ReportProblem("Error: " + logProblem + ".\n");
    return Finish(d, projectFileName, 1);
  }
  if (!d.paneProblem.empty()) {
    d.output.ReportProblem("Error: " + d.paneProblem + "\n");
    return Finish(d, projectFileName, 1);
  }
  // 8. The build state.
  d.state.SetOutputFolder(outputFolder);
  d.trees.Set(projectDirectory, projectName, configuration);
  d.state.AddUserInclude(projectDirectory, true);
  d.state.SetTarget(target);

  int exitCode = 0;
  std::vector<std::wstring> fileList;
  SettingsProblem problem;
  if (!d.project || !ReadProjectGlobals(d.project.get(), configuration, target, d.state, &problem)) {
    // 9. No settings to build with.
    if (problem.kind == SettingsProblem::kUnreadable) {
      d.output.ReportProblem("Error: " + problem.cause + "\n");
    } else {
      d.output.OutputText("Warning: Project preferences are not set. Must be a pre-release project.\n");
      d.output.OutputText("It is recomended that you...\n");
      d.output.OutputText("\t1. Recreate this project via the project wizard, or...\n");
      d.output.OutputText("\t2. Configure the project in the Varnixcraft project preferences dialog.\n");
      // The warning fits a project never set up; say what actually stopped this one.
      d.output.ReportProblem("Cause: " + (d.project ? problem.cause : d.attachProblem) + "\n");
    }
    exitCode = 1;
  } else {
    // 10. The default output file.
    if (d.state.GetOutputFile().empty()) {
      const char* extension = d.state.GetProjectType() == kApplicationProject ? ".elf"
                              : target == "GCN"                               ? ".a"
                                                                              : ".lib";
      d.state.SetOutputFile(paths::Join(outputFolder, projectName + extension));
    }
    if (requests.clean) {
      // 11.
      exitCode = CleanBuild(d, CleanRequest{projectFileName, configuration, platform});
    } else {
      // 12, 13. The one-shot requests, then the file list.
      ReadEventGlobals(d, requests, fileList, configuration);
      bool loaded;
      if (fileList.empty()) {
        d.checkDependencies = !requests.rebuild;
        loaded = LoadProjectFiles(d, configuration, platform);
      } else {
        d.checkDependencies = false;  // listed files are always built
        loaded = LoadListedProjectFiles(d, fileList, configuration, platform);
      }
      exitCode = loaded ? 0 : 1;
      // Files that no mapping takes are skipped one by one; when that leaves
      // nothing to compile or assemble, the build has built nothing.
      const BuildState& s = d.state;
      const bool building = loaded && !s.preprocessOnly && !s.disassembleOnly;
      const int32_t sources = s.cppSources.Count() + s.asmSources.Count() + s.vuSources.Count();
      if (building && d.unmappedFiles > 0 && sources == 0) {
        d.output.ReportProblem("Error: no file of the project is built: the Global \"VX:MAPPINGS:" + target +
                               "\" sends none of them to a compiler or assembler.\n");
        loaded = false;
        exitCode = 1;
      } else if (building && fileList.empty() && d.unmappedFiles == 0 && sources == 0 && s.libraries.Count() == 0 &&
                 s.GetPchFile().empty()) {
        // Nothing to compile, assemble or link: a program linked of nothing
        // is no build of the project.
        d.output.ReportProblem("Error: the project " + projectFileName +
                               " lists no file to build for the configuration '" + configuration + "'.\n");
        loaded = false;
        exitCode = 1;
      } else if (building) {
        // A source that the project's mappings leave out while the default
        // ones compile or assemble it would leave its part of the program
        // unbuilt: the build fails, naming every such source.
        std::string unbuilt;
        for (const std::string& path : d.unmappedPaths)
          if (DefaultsBuild(target, paths::Extension(path))) unbuilt += (unbuilt.empty() ? "" : ", ") + path;
        if (!unbuilt.empty()) {
          d.output.ReportProblem("Error: the Global \"VX:MAPPINGS:" + target +
                                 "\" sends no compiler or assembler the sources " + unbuilt +
                                 "; map their extensions, or exclude them from the build.\n");
          loaded = false;
          exitCode = 1;
        }
      }
      // The tools' response files hold each path in double quotes and have
      // no way to write one inside: such a path would reach the tool cut
      // in two, so the build refuses it before any step.
      if (loaded) {
        if (const std::string* path = s.UnquotablePath()) {
          d.output.ReportProblem("Error: " + tool_step::UnquotableReason(*path) + "; nothing is built.\n");
          loaded = false;
          exitCode = 1;
        }
      }
      // 14. Build (applications and libraries alike), then the hand-over.
      try {
        if (loaded) exitCode = BuildAll(d);
      } catch (const tool_step::StopRequested& stop) {
        d.output.ReportProblem("Error: the build was stopped by signal " + std::to_string(stop.signal) + " (" +
                               tool_step::SignalName(stop.signal) + "); the step in progress was undone.\n");
        Finish(d, projectFileName, 1);
        throw;
      }
      bool application = d.state.GetProjectType() == kApplicationProject;
      if (exitCode == 0 && application && !d.state.GetOutputFile().empty()) {
        if (requests.run &&
            HandOver(d, kAppComUtil,
                     "\nNeed to execute the run util but the run util is undefined or does not exist...\n\t%s\n\n"))
          exitCode = 1;
        if (requests.debug &&
            HandOver(d, kAppDebug,
                     "\nNeed to run the debugger but the debugger app is undefined or does not exist...\n\t%s\n\n"))
          exitCode = 1;
      }
      // 15.
      fileList.clear();
    }
  }
  return Finish(d, projectFileName, exitCode);
}

}  // namespace vx::vsb
