// The state of one run of the SlickEdit build driver: the console, the
// target kind, the system configuration, the project and the tools. The
// procedures of the driver take it by reference, so that a test can run
// several in one process.
#pragma once

#include <string>
#include <vector>

#include "console.h"
#include "token_list.h"
#include "tools.h"

namespace vx::slick {

enum TargetKind { kTargetNone = 0, kTargetPs2 = 1, kTargetGameCube = 2, kTargetX86 = 3 };

struct SourceTree {
  std::string name;
  std::string path;
};

constexpr size_t kMaxSourceTrees = 20;
constexpr size_t kMaxOptionSets = 20;

struct SystemConfig {
  std::vector<SourceTree> trees;
  TokenList systemIncludes;
  TokenList libraryFolders;
  std::string executeScript;
};

struct OptionSet {
  std::string name;
  TokenList options;
};

struct SlickProject {
  std::string projectFile;
  TokenList files;
  TokenList systemLibraries;
  TokenList userIncludes;
  std::vector<OptionSet> optionSets;
  std::string configurationName;
  std::string outputFile;
  std::string prefixFile;
  std::string linkerCommandFile;
  std::string outputFolder;
};

struct Driver {
  explicit Driver(Console& c) : console(c) {}
  Console& console;
  int targetKind = kTargetNone;
  SystemConfig config;
  SlickProject project;
  ToolRegistries tools;
};

void SetTargetKind(Driver& d, const std::string& targetName);
inline int GetTargetKind(const Driver& d) { return d.targetKind; }

int ReadSystemConfig(Driver& d, const std::string& path);
inline const std::string& GetExecuteScript(const Driver& d) { return d.config.executeScript; }
std::string ExpandSourceTree(Driver& d, const std::string& text);
// 0 when read; -1 (said why) when the project is missing, a folder, empty,
// or has no sections of `configurationName` while it has other configurations'.
int ReadSlickProject(Driver& d, const std::string& configurationName);
const TokenList* FindOptionSet(const Driver& d, const std::string& toolName);
// As FindOptionSet; a tool without its Flags_ line is named, with the project.
const TokenList* RequireOptionSet(Driver& d, const std::string& toolName);

}  // namespace vx::slick
