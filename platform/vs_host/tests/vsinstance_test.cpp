// The shell program vsinstance as a user drives it: every command that
// cannot do what it is asked says why; a build runs the NMake line in the
// form Visual Studio's projects hold it, empties the Build pane and the
// Task List first, and adds a build's messages to the instance file without
// writing the file anew for each.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>

#include "vx/testing/test_support.h"
#include "vx/vs/instance_folder.h"
#include "vx/vs/text.h"

namespace vx::vs {
namespace {

namespace fs = std::filesystem;

struct Step {
  std::vector<std::string> args;  // after "vsinstance"; $I the instance, $P the project, $S the scratch folder
  int exitCode = 0;
  std::string out;        // standard output, exactly, unless empty
  std::string err;        // a text standard error holds, unless empty
  int maxRewrites = -1;   // the most whole rewrites of the instance file the step may make
};

struct Case {
  const char* what;
  std::string buildLine;          // the project's NMake build line; $S the scratch folder
  bool integrationFolder = true;  // VX_NET_INTEGRATION names the writer's folder
  std::vector<Step> steps;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) text.replace(at, from.size(), to);
  return text;
}

// The writer under the name and separator the driver's own help uses.
const std::string kHelpForm = "\"$(VX_NET_INTEGRATION)\\vs_instance_writer.exe\" \"$I\" \"$(ProjectPath)\" ";

TEST(VsInstanceCommands, EachCommandDoesItsWorkOrSaysWhy) {
  const Case cases[] = {
      {"the help's form of the line: a backslash before the program and .exe after it",
       kHelpForm + "$(ConfigurationName)- 2",
       true,
       {{{"build", "$I", "$P", "Release", "build"}},
        {{"global-get", "$I", "$P", "Release-1"}, 0, "v\n"}}},
      {"an action Visual Studio does not have", kHelpForm + "x 0", true,
       {{{"build", "$I", "$P", "Debug", "deploy"}, 2, "", "unknown action \"deploy\""}}},
      {"an action the project has no line for", kHelpForm + "x 0", true,
       {{{"build", "$I", "$P", "Debug", "rebuild"}, 1, "", "has no NMake rebuild line (it has: build)"}}},
      {"a project the solution does not hold", kHelpForm + "x 0", true,
       {{{"build", "$I", "/no/such.vcproj", "Debug", "build"}, 1, "",
         "holds no project \"/no/such.vcproj\" (it holds: $P)"},
        {{"global", "$I", "/no/such.vcproj", "a", "b"}, 1, "", "holds no project \"/no/such.vcproj\""},
        {{"global-get", "$I", "/no/such.vcproj", "a"}, 1, "", "holds no project \"/no/such.vcproj\""}}},
      {"the folder variable is not set", kHelpForm + "x 0", false,
       {{{"build", "$I", "$P", "Debug", "build"}, 1, "",
         "cannot find the program \"$(VX_NET_INTEGRATION)\\vs_instance_writer.exe\": $(VX_NET_INTEGRATION) was not "
         "expanded"}}},
      {"a program that is not there", "\"$S\\none\\tool.exe\" a", true,
       {{{"build", "$I", "$P", "Debug", "build"}, 1, "", "cannot find the program \"$S\\none\\tool.exe\""}}},
      {"a program that cannot be started", "\"$S/notes.txt\"", true,
       {{{"build", "$I", "$P", "Debug", "build"}, 1, "", "cannot start $S/notes.txt: Permission denied"}}},
      {"a program ended by a signal", "/bin/sh -c \"kill -SEGV $$\"", true,
       {{{"build", "$I", "$P", "Debug", "build"}, 1, "", "/bin/sh ended by signal 11 (SIGSEGV)"}}},
      {"one Global read back; a missing one named", kHelpForm + "x 0", true,
       {{{"global", "$I", "$P", "VX PostBuild Event", "\"a b\" \"c\""}},
        {{"global-get", "$I", "$P", "VX PostBuild Event"}, 0, "\"a b\" \"c\"\n"},
        {{"global-get", "$I", "$P", "VX:Nothing"}, 1, "", "the project has no Global \"VX:Nothing\""}}},
      {"a Global's name and value keep bytes that are not UTF-8 as given", kHelpForm + "x 0", true,
       {{{"global", "$I", "$P", "VX:caf\xe9", "$S/caf\xe9.c \xc0\x80"}},
        {{"global-get", "$I", "$P", "VX:caf\xe9"}, 0, "$S/caf\xe9.c \xc0\x80\n"},
        {{"global-get", "$I", "$P", "VX:caf\xc3\xa9"}, 1, "", "the project has no Global \"VX:caf\xc3\xa9\""}}},
      {"a build empties the Build pane and the Task List first", kHelpForm + "$(ConfigurationName) 0 2", true,
       {{{"build", "$I", "$P", "Debug", "build"}},
        {{"build", "$I", "$P", "Release", "build"}},
        {{"pane", "$I", "Build"}, 0, "Release message 0\nRelease message 1\n"},
        {{"tasks", "$I"},
         0,
         "Compiler\t2\ta.c\t0\tRelease message 0\nCompiler\t2\ta.c\t1\tRelease message 1\n"}}},
      {"a build's messages are added without writing the instance anew for each",
       kHelpForm + "$(ConfigurationName) 0 300", true,
       {{{"build", "$I", "$P", "Debug", "build"}, 0, "", "", 5},
        {{"build", "$I", "$P", "Release", "build"}, 0, "", "", 5}}},
  };
  const std::string writerFolder = fs::path(VS_INSTANCE_WRITER).parent_path().string();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vx::testing::ScratchFolder scratch;
    const std::string s = scratch.path().string();
    const std::string project = s + "/my game/game.vcproj";
    scratch.Write("notes.txt", "not a program\n");
    auto run = [&](std::vector<std::string> args) {
      args.insert(args.begin(), VS_INSTANCE_TOOL);
      return vx::testing::RunProgram(args, scratch.path());
    };
    // The instance is made in-process, as `vsinstance new` makes it.
    InstanceFolder folder(s + "/vs");
    SolutionData solution;
    solution.fullName = Widen(s + "/game.sln");
    ProjectData& p = solution.projects.emplace_back();
    p.fullName = Widen(project);
    p.uniqueName = L"game.vcproj";
    p.configurations = {L"Debug", L"Release"};
    const std::string instance = folder.Register(solution).string();
    auto fill = [&](const std::string& text) {
      return Replace(Replace(Replace(text, "$I", instance), "$P", project), "$S", s);
    };
    folder.Update(instance, [&](SolutionData& data) {
      data.projects[0].nmake[L"build"] = Widen(fill(c.buildLine));
      return true;
    });
    if (c.integrationFolder)
      ::setenv("VX_NET_INTEGRATION", writerFolder.c_str(), 1);
    else
      ::unsetenv("VX_NET_INTEGRATION");
    for (const Step& step : c.steps) {
      std::vector<std::string> args;
      for (const std::string& a : step.args) args.push_back(fill(a));
      SCOPED_TRACE(args[0]);
      int before = folder.Read(instance).rewrites;
      vx::testing::ProgramResult r = run(args);
      EXPECT_EQ(r.exitCode, step.exitCode) << r.err;
      if (!step.out.empty()) {
        EXPECT_EQ(r.out, fill(step.out));
      }
      if (!step.err.empty()) {
        EXPECT_NE(r.err.find(fill(step.err)), std::string::npos) << r.err;
      }
      if (step.exitCode != 0) {
        EXPECT_NE(r.err, "");  // a failure always says why
      }
      if (step.maxRewrites >= 0) {
        EXPECT_LE(folder.Read(instance).rewrites - before, step.maxRewrites);
      }
    }
    ::unsetenv("VX_NET_INTEGRATION");
  }
}

}  // namespace
}  // namespace vx::vs
