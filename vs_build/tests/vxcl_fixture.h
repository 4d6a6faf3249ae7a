// A game project in a running Visual Studio of the instance folder, with
// the tool chain's tools played by the tool stand-in (each a link to it
// under the tool's name, recording its runs and following a script), and
// VxclTool run on it as Visual Studio's NMake lines run it.
#pragma once

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "vx/testing/dependency_forms.h"
#include "vx/testing/test_support.h"
#include "vx/vs/instance_folder.h"
#include "vx/vs/text.h"

namespace vx::vsb::testing {

namespace fs = std::filesystem;

// Lays out a small game project in a scratch folder and registers it as an open solution, so that
// a test can run VxclTool on it as a real process. The GameProject constructor writes sources,
// tool links, scripts and project settings, and Run starts the tool with the arguments of the
// NMake lines. Beyond arguments and exit code, test and tool meet through files and environment
// variables: Script and SetGlobal shape the next run, while Record, Pane, Log and Global show what
// it left. The mapping string picks tools by extension, and one extension may stand under several
// tools.
inline constexpr char kGcnMappings[] =
    "Compiler=.c;.cp;.cpp;.cc;.cxx;.i;.ii;.pch;.pch++|Linker=.lib;.a;.obj;.o|Assembler=.s|"
    "Preprocess=.c;.cp;.cpp;.cc;.cxx;.i;.ii;.pch;.pch++;.h;.hpp|"
    "Disassembler=.c;.cp;.cpp;.cc;.cxx;.i;.ii;.lib;.a;.obj;.o;.elf;.plf|Ignored=.h;.hpp;.txt";

struct GameProject {
  // The environment variables belong to the whole test process. A fixture made while another lives
  // takes them over, and destroying either one unsets them for both, so run the tool only for the
  // fixture made last.
  GameProject() : folder(scratch.path() / "instances") {
    ::setenv(vs::kInstanceFolderVariable, folder.folder().c_str(), 1);
    ::setenv("VXSTANDIN_DIR", (scratch.path() / "records").c_str(), 1);
    // Neither Write nor create_symlink makes parent folders, so these must stand before the links,
    // sources and scripts are written.
    fs::create_directories(scratch.path() / "records");
    fs::create_directories(scratch.path() / "tools");
    fs::create_directories(projectDir / "inc");
    for (const char* tool : {"cc", "as", "ld", "vu", "debugger", "runutil"})
      fs::create_symlink(VX_TOOL_STANDIN, Tool(tool));
    Write(projectDir / "main.c", "#include \"inc/a.h\"\n");
    Write(projectDir / "util.c", "int u;\n");
    Write(projectDir / "start.s", "nop\n");
    Write(projectDir / "inc/a.h", "int a;\n");
    Write(projectDir / "notes.txt", "notes\n");
    // A compiler that writes an object and a dependency file naming the header.
    Script("cc",
           "version Stand-in compiler 1.0\n"
           "product .o\nobject of $SOURCE\n.\n"
           "product .d\n$MAKE_SOURCE.o: $MAKE_SOURCE \\\n\t" +
               vx::testing::InMakeForm((projectDir / "inc/a.h").string()) + "\n.\n");
    Script("as", "version Stand-in assembler 1.0\nproduct .o\nobject of $SOURCE\n.\n");
    // A linker that writes the program and the map "-map" asks for.
    Script("ld", "version Stand-in linker 1.0\noutput\nlinked\n.\noutput .xMAP\nmap\n.\n");

    vs::ProjectData p;
    p.name = L"game";
    p.fullName = vs::Widen(projectPath());
    p.uniqueName = L"game.vcproj";
    p.configurations = {L"Debug", L"Release"};
    p.activeConfiguration = L"Debug";
    // util.c must stay second: a test excludes it from the build as files[1].
    for (const char* file : {"main.c", "util.c", "start.s", "inc/a.h", "notes.txt"})
      p.files.push_back({vs::Widen((projectDir / file).string()), {}});
    std::string apps = "Compiler=" + Tool("cc") + ";Linker=" + Tool("ld") + ";Debug=" + Tool("debugger") +
                       ";ComUtil=" + Tool("runutil") + ";Assembler=" + Tool("as");
    for (auto& [k, v] : std::map<std::string, std::string>{{"Varnixcraft Project", "1.2"},
                                                           {"VX:Target", "GCN"},
                                                           {"VX:Configs:GCN", "Debug;Release"},
                                                           {"VX:APPS:GCN", apps},
                                                           {"VX:MAPPINGS:GCN", kGcnMappings},
                                                           {"VX:CCFLAGS:Debug", "-g -O0 "},
                                                           {"VX:LDFLAGS:Debug", "-application -map "},
                                                           {"VX:ASMFLAGS:Debug", "-big "}})
      p.globals[vs::Widen(k)] = {vs::Widen(v), true};
    // The $(...) macros stay unexpanded in the project, and only %s gives way to the action, so
    // "-%s" becomes "-rebuild". The text must hold a %s, since replace throws when find returns
    // npos.
    const std::string line = "\"$(VX_NET_INTEGRATION)/VxclTool\" -%s \"$(SolutionPath)\" \"$(ProjectPath)\" "
                             "$(ConfigurationName) $(PlatformName) GCN";
    for (const char* action : {"build", "rebuild", "clean"}) {
      std::string text = line;
      text.replace(text.find("%s"), 2, action);
      p.nmake[vs::Widen(action)] = vs::Widen(text);
    }
    vs::SolutionData s;
    s.fullName = vs::Widen(solutionPath());
    s.projects.push_back(std::move(p));
    instance = folder.Register(s);
    ::setenv("VX_NET_INTEGRATION", fs::path(VX_CL_TOOL).parent_path().c_str(), 1);
  }
  ~GameProject() {
    ::unsetenv(vs::kInstanceFolderVariable);
    ::unsetenv("VXSTANDIN_DIR");
    ::unsetenv("VX_NET_INTEGRATION");
  }

  std::string solutionPath() const { return (scratch.path() / "game.sln").string(); }
  std::string projectPath() const { return (projectDir / "game.vcproj").string(); }
  // An empty name gives the output folder itself, without a trailing slash, and "main.o" gives
  // Debug/main.o. The folder is Debug whatever configuration Run is given.
  fs::path Out(const std::string& name = "") const { return projectDir / ("Debug" + (name.empty() ? "" : "/" + name)); }
  std::string Tool(const std::string& name) const { return (scratch.path() / "tools" / name).string(); }
  void Script(const std::string& tool, const std::string& text) const {
    Write(scratch.path() / "records" / (tool + ".script"), text);
  }
  std::string Record(const std::string& tool) const {
    return vx::testing::ReadText((scratch.path() / "records" / (tool + ".record")).string());
  }
  void ClearRecords() const {
    // The scripts stay, so the tools behave as before and the next records hold later runs only.
    // Removing a record that does not exist is no error.
    for (const char* tool : {"cc", "as", "ld", "vu", "debugger", "runutil"})
      fs::remove(scratch.path() / "records" / (std::string(tool) + ".record"));
  }
  static void Write(const fs::path& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }

  vx::testing::ProgramResult Run(const std::string& type, const std::string& configuration = "Debug") {
    return vx::testing::RunProgram(
        {VX_CL_TOOL, type, solutionPath(), projectPath(), configuration, "Win32", "GCN"}, scratch.path());
  }
  // Reads the instance anew on each call, because the tool changes it from another process. A copy
  // taken before Run does not show what the run did.
  vs::SolutionData Now() const { return folder.Read(instance); }
  // A missing Global reads as "<absent>", so a test can tell one that the tool emptied from one
  // that is not there.
  std::wstring Global(const std::wstring& name) const {
    vs::SolutionData s = Now();
    const std::wstring* t = s.projects[0].Text(name);
    return t ? *t : L"<absent>";
  }
  void SetGlobal(const std::wstring& name, const std::wstring& value, bool persists = false) {
    folder.Update(instance, [&](vs::SolutionData& s) {
      s.projects[0].globals[name] = {value, persists};
      return true;
    });
  }
  std::string Pane() const {
    vs::SolutionData s = Now();
    auto it = s.panes.find(L"Build");
    return it == s.panes.end() ? "" : vs::Narrow(it->second);
  }
  std::string Log() const { return vx::testing::ReadText(Out("game.vcproj.dump").string()); }

  // Declared first because projectDir and folder are initialised from its path. Members are built
  // in declaration order and destroyed in reverse, so the scratch folder also outlasts them.
  vx::testing::ScratchFolder scratch;
  fs::path projectDir = scratch.path() / "proj";
  vs::InstanceFolder folder;
  fs::path instance;
};

}  // namespace vx::vsb::testing
