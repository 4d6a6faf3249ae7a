// The NMake command lines VxclTool's own help tells the user to enter, run
// as Visual Studio runs a makefile project's build, rebuild and clean: the
// lines are taken from the help as printed and stored in the project.
#include <gtest/gtest.h>

#include <sstream>

#include "vx/vs/nmake.h"
#include "vxcl_fixture.h"

namespace vx::vsb {
namespace {

using testing::GameProject;
namespace fs = std::filesystem;

// The help's command lines, by their build type, with their indent taken off.
std::map<std::string, std::string> HelpLines(const fs::path& scratch) {
  vx::testing::ProgramResult help = vx::testing::RunProgram({VX_CL_TOOL}, scratch);
  std::map<std::string, std::string> lines;
  std::istringstream in(help.out);
  for (std::string line; std::getline(in, line);) {
    if (line.find("$(VX_NET_INTEGRATION)") == std::string::npos) continue;
    line.erase(0, line.find_first_not_of(' '));
    std::istringstream words(line);
    std::string program, type;
    words >> program >> type;
    lines[type.substr(1)] = line;
  }
  return lines;
}

TEST(VxclHelpLines, TheLinesTheHelpPrintsBuildRebuildAndClean) {
  GameProject g;
  std::map<std::string, std::string> lines = HelpLines(g.scratch.path());
  ASSERT_EQ(lines.size(), 3u);
  // The help's lines name the PS2 target: the project's settings are given
  // for it too.
  g.folder.Update(g.instance, [&](vs::SolutionData& s) {
    vs::ProjectData& p = s.projects[0];
    for (const char* key : {"VX:Configs:", "VX:APPS:", "VX:MAPPINGS:"})
      p.globals[vs::Widen(key) + L"PS2"] = p.globals[vs::Widen(key) + L"GCN"];
    for (const auto& [action, line] : lines) p.nmake[vs::Widen(action)] = vs::Widen(line);
    return true;
  });
  struct Case {
    const char* action;
    bool objectAfter;
  } cases[] = {{"build", true}, {"rebuild", true}, {"clean", false}};
  for (const Case& c : cases) {
    std::string why;
    int status = vs::RunNMake(g.folder, g.instance, vs::Widen(g.projectPath()), L"Debug", vs::Widen(c.action), &why);
    EXPECT_EQ(status, 0) << c.action << ": " << why << "\n" << g.Pane();
    EXPECT_EQ(fs::exists(g.Out("main.o")), c.objectAfter) << c.action;
    EXPECT_NE(g.Pane().find("Build Finished: Project: game.vcproj"), std::string::npos) << c.action;
  }
}

}  // namespace
}  // namespace vx::vsb
