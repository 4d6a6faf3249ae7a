/*
 * Checks how the build state turns settings into command-line text, along with the token list's
 * clean-up of single entries. The state tests fill the state of a fresh Driver through its Set and
 * Add methods and compare what the getters and Append methods give back. Append calls add to the
 * end of one string, so the order of the calls, the quotes and the blanks are all part of the
 * expected text.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "build_state.h"
#include "driver.h"
#include "source_trees.h"
#include "vx/testing/test_support.h"

namespace vx::vsb {
namespace {

// Enclosing quotes go in both modes, but a trailing separator goes only from a path, which turns
// "/" into an empty token. A lone quote and a quote inside the text stay. The count of 1 shows
// that even an empty token is kept.
TEST(TokenList, CleansQuotesAndTrailingSeparators) {
  struct Case {
    const char* in;
    bool isPath;
    const char* out;
  } cases[] = {
      {"\"C:\\inc\\\"", true, "C:\\inc"},
      {"\"C:\\inc\\\"", false, "C:\\inc\\"},
      {"\"", true, "\""},
      {"\"\"", true, ""},
      {"", true, ""},
      {"/usr/", true, "/usr"},
      {"/", true, ""},
      {"a\"b", false, "a\"b"},
  };
  for (const Case& c : cases) {
    TokenList list;
    list.Add(c.in, c.isPath);
    ASSERT_EQ(list.Count(), 1);
    EXPECT_EQ(list.Item(0), c.out) << c.in;
  }
}

// With nothing set, the Append calls must write nothing at all, not an option without its value.
TEST(BuildState, StartsEmpty) {
  Driver d;
  BuildState& s = d.state;
  EXPECT_EQ(s.target, kTargetNone);
  EXPECT_EQ(s.GetProjectType(), kApplicationProject);
  EXPECT_EQ(s.linkAfterBuild, 1);
  EXPECT_EQ(s.GetApplication(kAppLinker), nullptr);
  std::string out;
  s.AppendPrefixOption(out);
  s.AppendOutputFolderOption(out);
  s.AppendLcfOption(out);
  s.AppendLibraryPathOptions(out);
  EXPECT_EQ(out, "");
}

TEST(BuildState, Targets) {
  struct Case {
    const char* name;
    int32_t target;
  } cases[] = {{"PS2", kTargetPs2}, {"GCN", kTargetGcn}, {"GameCube", kTargetGcn}, {"Xbox", kTargetXbox},
               {"PC", kTargetPc},   {"Win32", kTargetPc}, {"gcn", kTargetXbox}, {"", kTargetXbox}};
  // Each case gets its own Driver, so no target carries over. The lower-case "gcn" keeps Xbox,
  // which shows that names match by exact case.
  for (const Case& c : cases) {
    Driver d;
  BuildState& s = d.state;
    s.SetTarget("Xbox");  // a name that matches none leaves this
    s.SetTarget(c.name);
    EXPECT_EQ(s.target, c.target) << c.name;
  }
}

TEST(BuildState, LinkerOptions) {
  vx::testing::ScratchFolder dir;
  std::filesystem::path old = std::filesystem::current_path();
  // The relative "out.a" is expected under the working directory, so the test moves into the
  // scratch folder. That directory belongs to the whole process and has to be put back at the end.
  std::filesystem::current_path(dir.path());
  Driver d;
  // Gives the {Out} placeholder used below its folder.
  d.trees.Add("Out", "/built");
  BuildState& s = d.state;
  s.AddLinkerOption("-library ");
  s.AddLinkerOption("-map ");
  s.AddLinkerOption("-o out.a ");
  EXPECT_EQ(s.GetOutputFile(), (dir.path() / "out.a").string());
  s.AddLinkerOption("-o {Out}/game.elf");
  EXPECT_EQ(s.GetOutputFile(), "/built/game.elf");
  s.AddLinkerOption("-o ");  // no file: the output stays
  EXPECT_EQ(s.GetOutputFile(), "/built/game.elf");
  EXPECT_EQ(s.GetProjectType(), kLibraryProject);
  s.AddLinkerOption("-application ");
  EXPECT_EQ(s.GetProjectType(), kApplicationProject);
  s.AddLinkerOption("-library -application");
  EXPECT_EQ(s.GetProjectType(), kApplicationProject);
  std::string out;
  s.AppendLinkerFlagOptions(out);
  // The -o options set the output file and do not appear among the flags. Each option is followed
  // by one blank, so "-library " with its own trailing blank ends in two.
  EXPECT_EQ(out, "-library  -map  -application  -library -application ");
  std::filesystem::current_path(old);
}

TEST(BuildState, CompilerOptions) {
  Driver d;
  BuildState& s = d.state;
  s.AddCompilerOption("-lcf x.lcf -O4");
  s.AddCompilerOption("-prefix  p.h ");
  s.AddCompilerOption("-O4 ");
  // Neither the -lcf nor the -prefix option is counted as a flag; the prefix file comes back
  // through its own Append call, quoted and without the extra blanks.
  EXPECT_EQ(s.ccFlags.Count(), 1);
  std::string out;
  s.AppendCompilerFlagOptions(out);
  s.AppendPrefixOption(out);
  EXPECT_EQ(out, "-O4  -prefix \"p.h\"");
}

TEST(BuildState, IncludeModes) {
  Driver d;
  BuildState& s = d.state;
  s.AddUserInclude("A\\", true);
  s.AddUserInclude("B", false);
  s.AddSystemInclude("S", true);
  std::string zero, one;
  s.AppendUserIncludeOptions(zero, 0);
  s.AppendSystemIncludeOptions(zero, 0);
  s.AppendUserIncludeOptions(one, 1);
  // Mode 0 writes -ir for a folder added with true and -i for one added with false; mode 1 writes
  // -I for both.
  EXPECT_EQ(zero, "-ir \"A\" -i \"B\" -ir \"S\" ");
  EXPECT_EQ(one, "-I \"A\" -I \"B\" ");
}

TEST(BuildState, ObjectsLibrariesDefinesAndCommandFile) {
  Driver d;
  BuildState& s = d.state;
  s.AddDefine("NDEBUG");
  s.AddObject("Debug/a.o");
  s.AddLibrary("C:\\lib\\gx.a");
  s.AddLibrary("os.a");
  s.SetOutputFolder("C:\\p\\Debug");
  s.SetLcfFile("game.lcf");
  std::string out;
  s.AppendDefineOptions(out);
  s.AppendObjectOptions(out);
  s.AppendLibraryOptions(out);
  s.AppendOutputFolderOption(out);
  s.AppendLcfOption(out);
  // A library given with a folder is written as a plain quoted path, while a bare name gets -l.
  // The command file stands alone here because no target is set; GCN puts -lcf before it.
  EXPECT_EQ(out, "-d NDEBUG \"Debug/a.o\" \"C:\\lib\\gx.a\" -l \"os.a\" -o \"C:\\p\\Debug\" \"game.lcf\"");
  s.SetTarget("GCN");
  std::string gcn;
  s.AppendLcfOption(gcn);
  EXPECT_EQ(gcn, "-lcf \"game.lcf\"");
}

TEST(BuildState, ApplicationsAndMappings) {
  vx::testing::ScratchFolder dir;
  std::string tool = (dir.path() / "cc").string();
  dir.Write("cc", "");
  Driver d;
  BuildState& s = d.state;
  s.SetApplicationByName("Compiler", tool);
  // The lower-case name matches no application, so the path set just before must survive.
  s.SetApplicationByName("compiler", "/x");
  s.SetApplicationByName("Linker", (dir.path() / "missing").string());
  EXPECT_STREQ(s.GetApplication(kAppCompiler), tool.c_str());
  EXPECT_EQ(s.ApplicationProblem(kAppCompiler), "");
  EXPECT_EQ(s.ApplicationProblem(kAppLinker), "No such file or directory");
  EXPECT_EQ(s.ApplicationProblem(kAppDebug), "no path is set for it");
  // An index outside the applications is answered like an unset one.
  EXPECT_EQ(s.ApplicationProblem(99), "no path is set for it");
  s.SetApplicationByName("Assembler", dir.path().string());
  EXPECT_EQ(s.ApplicationProblem(kAppAssembler), "Is a directory");
  s.AddFileMapping("Compiler", ".c");
  s.AddFileMapping("Compiler", ".c");
  s.AddFileMapping("Preprocess", ".c");
  s.AddFileMapping("Nothing", ".z");
  // Adding the same extension twice keeps one entry, yet one extension may belong to several
  // kinds.
  EXPECT_EQ(s.extensionSets[kKindCompiler].size(), 1u);
  EXPECT_TRUE(s.IsMapped(kKindPreprocess, ".c"));
  EXPECT_FALSE(s.IsMapped(kKindCompiler, ".C"));
  // Both ends just outside the range of kinds must answer false.
  EXPECT_FALSE(s.IsMapped(-1, ".c"));
  EXPECT_FALSE(s.IsMapped(kKindCount, ".c"));
}

}  // namespace
}  // namespace vx::vsb
