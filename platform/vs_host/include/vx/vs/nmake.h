// A makefile (NMake) project's build as Visual Studio runs it: the
// project's build, rebuild or clean command line with Visual Studio's macros
// expanded, started as a process of its own, waited for, its exit status
// the build's result.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "vx/vs/dte.h"
#include "vx/vs/instance_folder.h"

namespace vx::vs {

struct NMakeMacros {
  std::wstring solutionPath, projectPath, configuration, platform = L"Win32";
};

// The command line cut into its words (blanks separate them, double quotes
// group them and are dropped), then each word's $(NAME) macros replaced:
// VX_NET_INTEGRATION from the environment, SolutionPath, ProjectPath,
// ConfigurationName and PlatformName from `macros`. An unknown macro is
// left as it stands. A value never splits into more words.
std::vector<std::string> ExpandNMakeLine(const std::wstring& line, const NMakeMacros& macros);

// Runs the project's command line for `action` ("build", "rebuild",
// "clean") and answers its exit status; -1 when the project has no such
// line or the program cannot be started.
int RunNMake(const InstanceFolder& folder, const std::filesystem::path& instance,
             const std::wstring& projectFullName, const std::wstring& configuration, const std::wstring& action);

// A builder for MemoryDte that builds a project of the instance, found by
// its unique name, with its "build" line.
MemoryDte::Builder NMakeBuilder(InstanceFolder folder, std::filesystem::path instance);

}  // namespace vx::vs
