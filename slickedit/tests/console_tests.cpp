// The console log, its banners and the command runner with real processes.
#include <gtest/gtest.h>

#include <filesystem>

#include "test_helpers.h"

namespace vx::slick {
namespace {

using testing::CapturedDriver;
using vx::testing::ReadText;
using vx::testing::ScratchFolder;

// A final line break does not add an empty line, so "a\n" gives one line and an empty text gives
// none. The line counts below rely on this.
std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string l; std::getline(in, l);) lines.push_back(l);
  return lines;
}

// Levels 1 and 3 are shown under every setting, level 2 needs verbose and level 4 needs echo.
// Print ignores the levels, so its "!" ends every row.
TEST(ConsoleTest, LevelsFollowVerboseAndEcho) {
  struct {
    bool verbose, echo;
    const char* shown;
  } cases[] = {{false, false, "13"}, {true, false, "123"}, {false, true, "134"}, {true, true, "1234"}};
  for (const auto& c : cases) {
    std::ostringstream out;
    Console con(out);
    con.verbose = c.verbose;
    con.echo = c.echo;
    // Each level prints its own digit, so the output spells out which levels got through.
    for (int level = 1; level <= 4; ++level) con.LogMessage(level, "%d", level);
    con.Print("%s", "!");
    EXPECT_EQ(out.str(), std::string(c.shown) + "!");
  }
}

// A title is cut at 70 characters, which with the five of "__/  " fills the 75 columns. The line
// above starts with 7 characters and adds at most 68 underscores, so it ends at the same column. A
// title of 10 gives it 17 characters, while the title line is still filled up to 75.
TEST(ConsoleTest, BannerShape) {
  struct {
    std::string title;
    size_t shown;
  } cases[] = {{"0123456789", 10}, {std::string(80, 'T'), 70}, {"", 0}};
  for (const auto& c : cases) {
    std::ostringstream out;
    Console con(out);
    con.verbose = true;
    con.PrintBanner(c.title);
    std::vector<std::string> lines = Lines(out.str());
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], ".");
    EXPECT_EQ(lines[1], "   ____" + std::string(std::min<size_t>(c.shown, 68), '_'));
    EXPECT_EQ(lines[2].size(), 75u);
    EXPECT_EQ(lines[2].substr(0, 5 + c.shown), "__/  " + c.title.substr(0, c.shown));
    EXPECT_EQ(lines[3], std::string(75, '='));
  }
  std::ostringstream quiet;
  // Verbose is off in a new Console, so neither call may print anything.
  Console con(quiet);
  con.PrintBanner("hidden without verbose");
  con.PrintEndLine();
  EXPECT_EQ(quiet.str(), "");
}

TEST(ConsoleTest, ToolBannerDumpsTheFileAndEndsTheLastLine) {
  ScratchFolder dir;
  // The file has no final line break on purpose: the closing rule must still start on a line of
  // its own after "-g".
  dir.Write("resp.txt", "-O4\n-g");
  std::ostringstream out;
  Console con(out);
  con.verbose = true;
  con.PrintToolBanner("Title", "the command", dir / "resp.txt");
  std::string text = out.str();
  EXPECT_NE(text.find("the command\n" + std::string(75, '-') + "\n-O4\n-g\n" + std::string(75, '=') + "\n.\n"),
            std::string::npos)
      << text;
  std::ostringstream missing;
  Console con2(missing);
  con2.verbose = true;
  con2.DumpTextFile("/nonexistent/x");
  EXPECT_EQ(missing.str(), "<<< Failed to open file '/nonexistent/x' for read. >>>\n");
}

TEST(ConsoleTest, TimeBannerOnlyWithTime) {
  std::ostringstream out;
  Console con(out);
  // The time banner hangs on the time flag alone; verbose stays off throughout.
  con.PrintTimeBanner();
  EXPECT_EQ(out.str(), "");
  con.time = true;
  con.PrintTimeBanner();
  std::vector<std::string> lines = Lines(out.str());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "\\\\\\");
  EXPECT_EQ(lines[1].substr(0, 11), " >>> BEGIN ");
  // Only the width can be checked because the time changes: 11 characters of lead and 24 of time.
  EXPECT_EQ(lines[1].size(), 11u + 24u);
  EXPECT_EQ(lines[2], "///");
}

// The exit code of the process comes back unchanged. A program that cannot be started and an empty
// argument list both give -1. The bare name "true" is looked up on the PATH.
TEST(RunCommandTest, ExitCodesOfRealProcesses) {
  ScratchFolder dir;
  std::ostringstream out;
  Console con(out);
  EXPECT_EQ(RunCommand(con, Command{.argv = {"/bin/sh", "-c", "exit 3"}}), 3);
  EXPECT_EQ(RunCommand(con, Command{.argv = {"true"}}), 0);
  EXPECT_EQ(RunCommand(con, Command{.argv = {dir / "no-such-program"}}), -1);
  EXPECT_EQ(RunCommand(con, Command{}), -1);
  // Standard output can be captured into a file, as the compile step does.
  std::string captured = dir / "out.txt";
  // The arguments reach the program without a shell, so ";" and ">" are printed as plain
  // characters.
  EXPECT_EQ(RunCommand(con, Command{.argv = {"/bin/echo", "a;b > c"}, .stdoutFile = captured}), 0);
  EXPECT_EQ(ReadText(captured), "a;b > c\n");
}

TEST(RunCommandTest, ExecuteScriptGetsTheOutputFileAsOneArgument) {
  ScratchFolder dir;
  std::string record = dir / "args.txt";
  // Writes each argument in brackets on its own line, so a name split at its blank would show as
  // two lines.
  dir.Write("show.sh", "#!/bin/sh\nfor a in \"$@\"; do echo \"[$a]\"; done > " +
                           vx::testing::ShellQuoted(record) + "\n");
  std::filesystem::permissions(dir / "show.sh", std::filesystem::perms::owner_all);
  std::string hostile = dir / "out put;$(touch pwned)'\".elf";
  // The script setting is shell text: the script's path goes in quoted.
  const std::string script = vx::testing::ShellQuoted(dir / "show.sh");
  CapturedDriver cd;
  EXPECT_EQ(ExecuteScript(cd.console, script, hostile), 0);
  EXPECT_EQ(ReadText(record), "[" + hostile + "]\n");
  // Had the shell expanded the name, its touch command would have left this file in the current
  // folder.
  EXPECT_FALSE(std::filesystem::exists("pwned"));
  // The log shows the output file as it is, without the quoting that the shell needs.
  EXPECT_NE(cd.Text().find("Command Line: " + script + " " + hostile + " \n"), std::string::npos);

  // The semicolon ends the command before the file name is added, so the shell exits with 4.
  // ExecuteScript turns that failure into 1.
  EXPECT_EQ(ExecuteScript(cd.console, "exit 4;", "x"), 1);
  EXPECT_NE(cd.Text().find("Error executing: exit 4; x\n"), std::string::npos);
}

TEST(RunCommandTest, StartOutputRunsTheBuiltProgram) {
  ScratchFolder dir;
  // The program leaves a mark beside itself. The mark is looked for right after the call, so
  // StartOutput must have waited for the program to end.
  dir.Write("game", "#!/bin/sh\ntouch \"$0.ran\"\n");
  std::filesystem::permissions(dir / "game", std::filesystem::perms::owner_all);
  CapturedDriver cd;
  EXPECT_EQ(StartOutput(cd.console, dir / "game"), 0);
  EXPECT_TRUE(std::filesystem::exists(dir / "game.ran"));
  EXPECT_EQ(StartOutput(cd.console, dir / "missing"), 1);
  EXPECT_NE(cd.Text().find("Error executing: start " + (dir / "missing") + "\n"), std::string::npos);
}

TEST(RunCommandTest, OpenInSlickEditRunsVsFromThePath) {
  ScratchFolder dir;
  std::filesystem::create_symlink(VX_TOOL_STANDIN, dir / "vs");
  // Copied into a string because a later setenv may invalidate the pointer that getenv returns.
  // The last line of the test puts this value back.
  std::string oldPath = std::getenv("PATH");
  ::setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
  ::setenv("VXSTANDIN_DIR", dir.path().c_str(), 1);
  CapturedDriver cd;
  EXPECT_EQ(OpenInSlickEdit(cd.console, "Debug/main s.s"), 0);
  // The path with a blank in it must arrive as a single argument.
  EXPECT_EQ(ReadText(dir / "vs.record"), "run\narg Debug/main s.s\n");
  EXPECT_NE(cd.Text().find("Command to open file with VSlick:  vs Debug/main s.s\n"), std::string::npos);
  // Makes the next run of vs exit with 2, which OpenInSlickEdit reports as 1.
  dir.Write("vs.script", "exit 2\n");
  EXPECT_EQ(OpenInSlickEdit(cd.console, "x.s"), 1);
  EXPECT_NE(cd.Text().find("Error Opening file: x.s  with vs.exe \n "), std::string::npos);
  ::setenv("PATH", oldPath.c_str(), 1);
}

TEST(EnsureDirectoryTest, MakesEveryMissingLevelOrFailsNamingTheFolder) {
  ScratchFolder dir;
  dir.Write("file", "x");
  struct {
    std::string folder;
    bool made;
    std::string message;
  } cases[] = {
      {dir / "Debug", true, "Create directory " + (dir / "Debug") + "\n"},
      {dir / "Debug", true, ""},  // already there: quiet
      {dir / "a/b/c", true, "Create directory " + (dir / "a/b/c") + "\n"},
      {dir / "file/sub", false, "ERROR : Unable to create directory " + (dir / "file/sub") + ": "},
      {dir / "file", false, "ERROR : Unable to create directory " + (dir / "file") + ": a file of that name exists\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.folder);
    CapturedDriver cd;
    EXPECT_EQ(EnsureDirectory(cd.console, c.folder), c.made);
    EXPECT_EQ(std::filesystem::is_directory(c.folder), c.made);
    // An empty message needs an exact comparison, since a search for an empty text would succeed
    // whatever was printed.
    if (c.message.empty()) EXPECT_EQ(cd.Text(), "");
    else EXPECT_NE(cd.Text().find(c.message), std::string::npos) << cd.Text();
  }
}

TEST(TokenListTest, AppendCopiesAndClearEmpties) {
  TokenList list;
  std::string s = "a";
  list.Append(s);
  // Changing the string after the append must not reach the list, whose first element stays "a".
  s = "b";
  list.Append(s);
  EXPECT_EQ(list.Count(), 2u);
  EXPECT_EQ(list[0], "a");
  list.Clear();
  EXPECT_EQ(list.Count(), 0u);
}

}  // namespace
}  // namespace vx::slick
