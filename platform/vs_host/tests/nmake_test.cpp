// A project's NMake lines run as Visual Studio runs them, through the
// shell program vsinstance, against a project whose path holds a blank.
#include <gtest/gtest.h>

#include "vx/testing/test_support.h"
#include "vx/vs/instance_folder.h"
#include "vx/vs/nmake.h"
#include "vx/vs/text.h"

namespace vx::vs {
namespace {

TEST(NMake, MacrosExpandWordByWordAndTheStatusIsTheBuildsResult) {
  vx::testing::ScratchFolder scratch;
  std::string folder = (scratch.path() / "vs").string();
  std::string project = "/my games/game.vcproj";
  auto run = [&](std::vector<std::string> args) {
    args.insert(args.begin(), VS_INSTANCE_TOOL);
    return vx::testing::RunProgram(args, scratch.path());
  };
  vx::testing::ProgramResult made = run({"new", folder, "/my games/game.sln", project, "Debug", "Release"});
  ASSERT_EQ(made.exitCode, 0) << made.err;
  std::string instance = made.out.substr(0, made.out.find('\n'));
  // The writer stores Globals named after the configuration into the
  // project named by $(ProjectPath): one word, blank and all.
  ASSERT_EQ(run({"nmake", instance, project, "build",
                 std::string("\"") + VS_INSTANCE_WRITER + "\" \"" + instance +
                     "\" \"$(ProjectPath)\" $(ConfigurationName)-$(PlatformName)- 2"})
                .exitCode,
            0);
  ASSERT_EQ(run({"nmake", instance, project, "clean", "/bin/false"}).exitCode, 0);
  EXPECT_EQ(run({"global", instance, "/no/such.vcproj", "a", "b"}).exitCode, 1);
  EXPECT_EQ(run({"build", instance, project, "Release", "build"}).exitCode, 0);
  InstanceFolder vs(folder);
  SolutionData s = vs.Read(instance);
  EXPECT_NE(s.projects[0].Text(L"Release-Win32-0"), nullptr);
  EXPECT_NE(s.projects[0].Text(L"Release-Win32-1"), nullptr);
  EXPECT_EQ(RunNMake(vs, instance, Widen(project), L"Debug", L"clean"), 1);
  EXPECT_EQ(RunNMake(vs, instance, Widen(project), L"Debug", L"rebuild"), -1);  // no such line
  EXPECT_EQ(ExpandNMakeLine(L"$(Unknown) \"$(SolutionPath)\"", {L"/a b.sln", L"", L""}),
            (std::vector<std::string>{"$(Unknown)", "/a b.sln"}));
  // The words are cut before the macros are replaced, so a value is never
  // cut nor read again: blanks, quotes, a macro's form and a backslash
  // before the closing quote reach the program as they are, one argument.
  EXPECT_EQ(ExpandNMakeLine(L"tool \"$(ProjectPath)\" $(ConfigurationName)",
                            {L"", L"C:\\My Games\\it's \"$(x)`y\\", L"Debug"}),
            (std::vector<std::string>{"tool", "C:\\My Games\\it's \"$(x)`y\\", "Debug"}));
}

}  // namespace
}  // namespace vx::vs
