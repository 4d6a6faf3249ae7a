/*
 * Checks how SourceTrees replaces {name} markers in paths with project values, added table entries
 * or environment variables. Tests fill the fixture's table through Add, then look at Expand, which
 * rewrites the string in place and reports success, at the stored Table, or at ExpandPathOption,
 * which works inside a fixed char buffer.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "source_trees.h"

namespace vx::vsb {
namespace {

class SourceTreesTest : public ::testing::Test {
 protected:
  // The environment is shared by the whole process, so a variable left set would override table
  // entries in later tests.
  void TearDown() override { unsetenv("VXSB_TREE"); }
  SourceTrees trees;
};

TEST_F(SourceTreesTest, Expansion) {
  trees.Set("C:\\work\\game\\", "game", "Debug");
  trees.Add("A", "/a/");
  trees.Add("Nested", "{A}/n");
  trees.Add("Empty", "");
  // The first marker decides the result: {A}/x/{B}/y succeeds with {B} left in place, while
  // {B}/x/{A} fails with {A} untouched. Text without a closing brace counts as success, but a
  // closing brace ahead of the first opening one fails.
  struct Case {
    const char* in;
    bool ok;
    const char* out;
  } cases[] = {
      {"plain\\path", true, "plain\\path"},
      {"{ProjectFolder}\\inc", true, "C:\\work\\game\\inc"},
      {"{OutputFolder}\\x.o", true, "C:\\work\\game\\Debug\\x.o"},
      {"{ProjectName}.elf", true, "game.elf"},
      {"{A}/x/{B}/y", true, "/a/x/{B}/y"},
      {"{B}/x/{A}", false, "{B}/x/{A}"},
      {"{Nested}/z", true, "/a/n/z"},
      {"{Empty}/z", true, "/z"},
      {"{projectfolder}", false, "{projectfolder}"},
      {"only {", true, "only {"},
      {"a}b{c", false, "a}b{c"},
      {"x}{A", false, "x}{A"},
      {"{}", false, "{}"},
  };
  for (const Case& c : cases) {
    std::string path = c.in;
    EXPECT_EQ(trees.Expand(path), c.ok) << c.in;
    EXPECT_EQ(path, c.out) << c.in;
  }
}

TEST_F(SourceTreesTest, EnvironmentWinsOverTheTable) {
  trees.Add("VXSB_TREE", "/table");
  setenv("VXSB_TREE", "/env", 1);
  std::string path = "{VXSB_TREE}/f";
  EXPECT_TRUE(trees.Expand(path));
  EXPECT_EQ(path, "/env/f");
}

TEST_F(SourceTreesTest, SelfReferenceEnds) {
  trees.Add("Loop", "x{Loop}");
  trees.Add("P", "{Q}");
  trees.Add("Q", "{P}");
  // Only termination and the true result are checked; the text a cycle leaves behind is not
  // pinned.
  for (const char* in : {"{Loop}", "{P}"}) {
    std::string path = in;
    EXPECT_TRUE(trees.Expand(path));
  }
}

TEST_F(SourceTreesTest, StoredFoldersLoseOneTrailingSeparator) {
  trees.Add("Drive", "C:\\");
  trees.Add("Root", "/");
  trees.Add("Two", "a//");
  const auto& t = trees.Table();
  ASSERT_EQ(t.size(), 3u);
  EXPECT_EQ(t[0].second, "C:");
  EXPECT_EQ(t[1].second, "");
  EXPECT_EQ(t[2].second, "a/");
}

TEST_F(SourceTreesTest, TableHoldsTwentyAndStillReplaces) {
  for (int i = 0; i < 20; ++i) trees.Add("T" + std::to_string(i), "/f" + std::to_string(i));
  trees.Add("T3", "/again");  // replaced, no new entry
  ::testing::internal::CaptureStdout();
  trees.Add("Extra", "/x");
  std::string said = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(said, "ERROR: number of source trees exceeded, ignoring this one:\n  Extra = /x\n");
  // A full table still accepts a known name, and the replacement loses its trailing separator too.
  trees.Add("T19", "/last/");
  ASSERT_EQ(trees.Table().size(), 20u);
  EXPECT_EQ(trees.Table()[3].second, "/again");
  EXPECT_EQ(trees.Table()[19].second, "/last");
  std::string path = "{Extra}";
  EXPECT_FALSE(trees.Expand(path));
}

TEST_F(SourceTreesTest, PathOptionIsReplacedOnlyWhenExpandedAndFitting) {
  trees.Add("R", "/root");
  trees.Add("Long", std::string(300, 'x'));
  char text[16] = "{R}/p.h";
  EXPECT_STREQ(trees.ExpandPathOption(text, sizeof text), "/root/p.h");
  char unresolved[16] = "{U}/p.h";
  EXPECT_STREQ(trees.ExpandPathOption(unresolved, sizeof unresolved), "{U}/p.h");
  // The 300-character folder cannot fit in 16 bytes, whereas /root/p.h needs only 10 with its
  // terminator.
  char tooLong[16] = "{Long}";
  EXPECT_STREQ(trees.ExpandPathOption(tooLong, sizeof tooLong), "{Long}");
}

}  // namespace
}  // namespace vx::vsb
