// The project the Visual Studio benchmarks build: a solution of one
// makefile project whose tools are the tool stand-in (a compiler "cc" and a
// linker "ld" in WORK/tools, their scripts and records in WORK/records),
// registered in a running-instance folder WORK/vs.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "vx/vs/instance_folder.h"
#include "vx/vs/text.h"

namespace vx::bench {

struct VsBenchProject {
  std::filesystem::path work;
  std::string solution, project, instance;
};

// Registers a project of `sources` (full paths) in WORK/vs, with the
// program's tools and settings as Globals, and points the environment at
// the stand-ins and the folder.
inline VsBenchProject RegisterVsProject(const std::filesystem::path& work, const std::filesystem::path& bin,
                                        const std::vector<std::string>& sources) {
  namespace fs = std::filesystem;
  using namespace vx::vs;
  fs::create_directories(work / "tools");
  fs::create_directories(work / "records");
  fs::create_directories(work / "game");
  for (const char* tool : {"cc", "ld"}) fs::create_symlink(bin / "vxtoolstandin", work / "tools" / tool);
  VsBenchProject made{work, (work / "game.sln").string(), (work / "game" / "game.vcproj").string(), {}};
  SolutionData s;
  s.fullName = Widen(made.solution);
  ProjectData& p = s.projects.emplace_back();
  p.fullName = Widen(made.project);
  p.uniqueName = L"game.vcproj";
  p.configurations = {L"Debug"};
  p.activeConfiguration = L"Debug";
  for (const std::string& source : sources) p.files.push_back({Widen(source), {}});
  const std::string tools = (work / "tools").string();
  for (const auto& [key, value] : {std::pair<std::string, std::string>{"Varnixcraft Project", "1.2"},
                                   {"VX:Target", "GCN"},
                                   {"VX:Configs:GCN", "Debug"},
                                   {"VX:APPS:GCN", "Compiler=" + tools + "/cc;Linker=" + tools + "/ld"},
                                   {"VX:MAPPINGS:GCN", "Compiler=.c|Linker=.a;.o"},
                                   {"VX:LDFLAGS:Debug", "-application "}})
    p.globals[Widen(key)] = {Widen(value), true};
  p.nmake[L"rebuild"] =
      L"\"$(VX_NET_INTEGRATION)\\VxclTool.exe\" -rebuild \"$(SolutionPath)\" \"$(ProjectPath)\" "
      L"$(ConfigurationName) $(PlatformName) GCN";
  made.instance = InstanceFolder(work / "vs").Register(s).string();
  ::setenv("VX_NET_INTEGRATION", bin.c_str(), 1);
  ::setenv("VXSTANDIN_DIR", (work / "records").c_str(), 1);
  ::setenv(kInstanceFolderVariable, (work / "vs").c_str(), 1);
  return made;
}

}  // namespace vx::bench
