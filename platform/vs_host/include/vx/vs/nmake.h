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

// The program of an NMake line as the command interpreter finds it: "\"
// between folders is read as "/", and a name ending in ".exe" (the form
// Visual Studio's lines are written in) names the program without it when
// only that exists. A name without a folder is looked for on PATH. Answers
// the path to start, or sets `why` and answers empty.
std::string FindNMakeProgram(const std::string& word, std::string& why);

// Runs the project's command line for `action` ("build", "rebuild",
// "clean") as Visual Studio runs a build: the "Build" pane and the Task
// List are emptied first, then the line runs and its exit status is the
// answer. -1 when there is nothing to run (no such project or line, an
// instance that cannot be read, a program that cannot be found or started,
// a program ended by a signal); then `why`, when given, says so.
int RunNMake(const InstanceFolder& folder, const std::filesystem::path& instance,
             const std::wstring& projectFullName, const std::wstring& configuration, const std::wstring& action,
             std::string* why = nullptr);

// A builder for MemoryDte that builds a project of the instance, found by
// its unique name, with its "build" line.
MemoryDte::Builder NMakeBuilder(InstanceFolder folder, std::filesystem::path instance);

}  // namespace vx::vs
