// The command line, response files and whole runs of the driver program
// building a tiny project with the recording tool stand-ins.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <chrono>
#include <filesystem>
#include <functional>

#include "cmdline.h"
#include "test_helpers.h"
#include "vx/testing/job_at_terminal.h"
#include "vx/testing/dependency_forms.h"

namespace vx::slick {
namespace {

using vx::testing::ReadText;
using vx::testing::RunProgram;
using vx::testing::ScratchFolder;
using vx::testing::ShellQuoted;
namespace fs = std::filesystem;

struct ParseCase {
  std::vector<std::string> args;
  int action;
  const char* config;
  const char* sysconfig;
  const char* outpath;
  const char* project;
  const char* files;
  bool verbose, time;
};

const ParseCase kParseCases[] = {
    {{"/S"}, 4, "", "", "", "", "", false, false},
    {{"-s"}, 4, "", "", "", "", "", false, false},
    {{"/Sources"}, 4, "", "", "", "", "", false, false},
    {{"/sysconfig:gc.cfg"}, 0, "", "/opt/vx/gc.cfg", "", "", "", false, false},
    {{"/sysconfig:\"/abs/gc.cfg\""}, 0, "", "/abs/gc.cfg", "", "", "", false, false},
    {{"/sysconfig:C:\\vx\\gc.cfg"}, 0, "", "C:\\vx\\gc.cfg", "", "", "", false, false},
    {{"/Verbose", "/timer"}, 0, "", "", "", "", "", true, true},
    {{"/outpath:out/"}, 0, "", "", "out", "", "", false, false},
    {{"/outpath:out\\"}, 0, "", "", "out\\", "", "", false, false},
    {{"/slickconfig:\"Debug \""}, 0, "Debug", "", "", "", "", false, false},
    {{"a.vpj", "\"b c.VPJ\"", "x.c", "y.c"}, 0, "", "", "", "b c.VPJ", "x.c|y.c", false, false},
    {{"/compile", "-b"}, 3, "", "", "", "", "", false, false},
    {{"/Z", "/X", "/D", "/R", "/P"}, 5, "", "", "", "", "", false, false},
};

std::string JoinList(const TokenList& l) {
  std::string r;
  for (const std::string& s : l) r += (r.empty() ? "" : "|") + s;
  return r;
}

TEST(CommandLineTest, OptionsAndArguments) {
  for (const ParseCase& c : kParseCases) {
    std::vector<std::string> args = {"VX_VSlick_GCN"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    SCOPED_TRACE(args[1]);
    std::ostringstream out;
    Console con(out);
    DriverSettings s;
    ASSERT_TRUE(ParseArguments(con, args, "/opt/vx", s));
    EXPECT_EQ(s.action, c.action);
    EXPECT_EQ(s.configurationName, c.config);
    EXPECT_EQ(s.systemConfigFile, c.sysconfig);
    EXPECT_EQ(s.outputPath, c.outpath);
    EXPECT_EQ(s.projectFile, c.project);
    EXPECT_EQ(JoinList(s.fileArguments), c.files);
    EXPECT_EQ(s.verbose, c.verbose);
    EXPECT_EQ(s.time, c.time);
  }
}

// An option no keyword begins (a keyword counts only whole) is refused by
// name, before anything runs.
TEST(CommandLineTest, UnknownOptionsAreRefused) {
  for (const char* option : {"/v", "/unknown", "-", "/quiet"}) {
    SCOPED_TRACE(option);
    std::ostringstream out;
    Console con(out);
    DriverSettings s;
    EXPECT_FALSE(ParseArguments(con, {"VX_VSlick_GCN", "/b", option, "game.vpj"}, "/opt/vx", s));
    EXPECT_NE(out.str().find("ERROR : Unknown option " + std::string(option) + "\n"), std::string::npos) << out.str();
  }
}

TEST(CommandLineTest, AbsolutePathsAreNotOptions) {
  struct {
    const char* token;
    bool option;
  } cases[] = {{"/S", true},          {"-x/y.vpj", true},        {"/sysconfig:../a/b.cfg", true},
               {"/outpath:C:\\o", true}, {"/srv/game.vpj", false},  {"/game.vpj", false},
               {"C:\\g.vpj", false},  {"/", true},                 {"/a\\b", false}};
  for (const auto& c : cases) EXPECT_EQ(IsOption(c.token), c.option) << c.token;
}

TEST(CommandLineTest, ResponseFiles) {
  EXPECT_EQ(TokenizeResponseLine("/b  \"my file.vpj\"\n"), (std::vector<std::string>{"/b", "my file.vpj"}));
  EXPECT_EQ(TokenizeResponseLine("  a\"b c\"d \"\" \"x"), (std::vector<std::string>{"a\"b c\"d", "", "\"x"}));

  ScratchFolder dir;
  dir.Write("r1.txt", "/b  \"my file.vpj\"\n@inner.txt\n\n  last.c");
  dir.Write("r2.txt", "/verbose\n");
  std::ostringstream out;
  Console con(out);
  DriverSettings s;
  ASSERT_TRUE(ParseArguments(con, {"prog", "first.c", "@" + (dir / "r1.txt"), "/S", "@" + (dir / "r2.txt")}, "", s));
  EXPECT_EQ(s.action, 4);
  EXPECT_EQ(s.projectFile, "my file.vpj");
  EXPECT_EQ(JoinList(s.fileArguments), "first.c|@inner.txt|last.c");  // no nesting
  EXPECT_TRUE(s.verbose);

  // A line longer than one read is cut there, and so is the token on it.
  dir.Write("long.txt", std::string(8188, 'a') + "bc d\n");
  DriverSettings s2;
  ASSERT_TRUE(ParseArguments(con, {"prog", "@" + (dir / "long.txt")}, "", s2));
  EXPECT_EQ(JoinList(s2.fileArguments), std::string(8188, 'a') + "b|c|d");

  DriverSettings s3;
  EXPECT_FALSE(ParseArguments(con, {"prog", "@" + (dir / "missing.txt")}, "", s3));
  EXPECT_NE(out.str().find("ERROR : Unable to open response file " + (dir / "missing.txt") +
                           ": No such file or directory\n"),
            std::string::npos)
      << out.str();
  // A folder is no response file, never one that holds nothing.
  DriverSettings s4;
  EXPECT_FALSE(ParseArguments(con, {"prog", "/b", "@" + dir.path().string()}, "", s4));
  EXPECT_NE(out.str().find("ERROR : Unable to open response file " + dir.path().string() + ": Is a directory\n"),
            std::string::npos)
      << out.str();
}

// A tiny project with a compiler and a linker (the recording stand-in under
// two names), run through the driver program.
class DriverRunTest : public ::testing::Test {
 protected:
  ScratchFolder dir;
  std::string bin = dir / "bin";
  std::string proj = dir / "proj";

  void SetUp() override {
    fs::create_directories(bin);
    fs::create_directories(dir / "proj/inc");
    for (const char* tool : {"cc", "cxx", "ld", "bad", "vs"}) fs::create_symlink(VX_TOOL_STANDIN, fs::path(bin) / tool);
    ::setenv("VXSTANDIN_DIR", bin.c_str(), 1);
    ::setenv("DOLPHIN_ROOT", (dir / "dolphin").c_str(), 1);
    ::setenv("PATH", (bin + ":" + std::getenv("PATH")).c_str(), 1);
    WriteConfig("GAMECUBE");
    dir.Write("proj/game.vpj",
              "[FILES]\nmain.c\nutil.cpp\nlibextra.a\ngame.lcf\n[COMPILER.Debug]\nincludedirs=inc\n<VX_Options>\n"
              "Flags_Compiler=x -O4 -g\nFlags_CppCompiler=x -O\nFlags_LINKER=x -map\nFlags_Bad=x -q\nVX_OutputFile=bin/game.elf\n"
              "VX_LCFFile=game.lcf\nVX_SystemLibs=libgc.a\n</VX_OPTIONS>\n");
    for (const char* f : {"proj/main.c", "proj/util.cpp", "proj/libextra.a", "proj/game.lcf"}) dir.Write(f, "x\n");
    // Each compiler writes its object and dependency list; the linker
    // writes the program and the map "-map" asks for.
    dir.Write("bin/cc.script",
              "out compiled\nwrite Debug/main.o\no\n.\nwrite Debug/main.d\nDebug/main.o: main.c \\\n\tinc/h.h\n.\n");
    dir.Write("bin/cxx.script", "write Debug/util.o\no\n.\nwrite Debug/util.d\nDebug/util.o: util.cpp\n.\n");
    dir.Write("proj/inc/h.h", "");
    dir.Write("bin/ld.script", "out linked\nwrite bin/game.elf\nelf\n.\nwrite bin/game.xMAP\nmap\n.\n");
    dir.Write("bin/bad.script", "out    Error : cannot\nout b.bad line 1\nexit 1\n");
  }

  // The tools' folder stands in double quotes, as a folder whose name may
  // hold a blank must: the file's lines lose their blanks outside quotes.
  void WriteConfig(const std::string& target) {
    dir.Write("sys.cfg", "# test configuration\n<TARGET Name=\"" + target +
                             "\">\n\n<TREES>\nTOOLS = \"" + bin +
                             "\"\n</TREES>\n<TOOL>\nName=Compiler\nPath={TOOLS}/cc\nType=compiler\nAssociations=.c\n"
                             "</TOOL>\n<TOOL>\nName=CppCompiler\nPath={TOOLS}/cxx\nType=compiler\nAssociations=.cpp\n</TOOL>\n"
                             "<TOOL>\nName=Bad\nPath={TOOLS}/bad\nType=compiler\nAssociations=.bad\n</TOOL>\n"
                             "<TOOL>\nName=LINKER\nPath={TOOLS}/ld\nType=linker\nAssociations=.a\n</TOOL>\n"
                             "<LIB_PATH>\n" + (target == "GAMECUBE" ? "{DOLPHINROOT}" : "{TOOLS}") +
                             "/lib\n</LIB_PATH>\n<EXECUTE_SCRIPT = \"sh run.sh\">\n"
                             "</TARGET>\n");
  }

  std::string SysconfigOption() {
    return "/sysconfig:" + fs::relative(dir / "sys.cfg", fs::path(VX_SLICK_DRIVER).parent_path()).string();
  }

  vx::testing::ProgramResult Run(std::vector<std::string> args) {
    args.insert(args.begin(), VX_SLICK_DRIVER);
    return RunProgram(args, dir.path());
  }

  vx::testing::ProgramResult RunOn(const std::string& action, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {SysconfigOption(), "/slickconfig:Debug", proj + "/game.vpj", action};
    args.insert(args.end(), extra.begin(), extra.end());
    return Run(args);
  }

  int Runs(const std::string& tool) {
    std::string record = ReadText(bin + "/" + tool + ".record");
    int n = 0;
    for (size_t at = 0; (at = record.find("run\n", at)) != std::string::npos; at += 4) ++n;
    return n;
  }
};

TEST_F(DriverRunTest, BuildLinksThenSkipsUnchangedThenRebuildsChanges) {
  auto r = RunOn("/b");
  ASSERT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(Runs("cc"), 1);
  EXPECT_EQ(Runs("cxx"), 1);
  EXPECT_EQ(Runs("ld"), 1);
  EXPECT_EQ(ReadText(proj + "/bin/game.elf"), "elf\n");
  EXPECT_EQ(ReadText(proj + "/Debug/game_link.txt"), " -o bin/game.elf\n-map\n -lcf game.lcf\n-L\"" +
                                                          (dir / "dolphin") +
                                                          "/lib\"\n Debug/main.o\n Debug/util.o\n libextra.a\n-llibgc.a\n");
  EXPECT_EQ(ReadText(proj + "/Debug/game.LinkDep.txt"), "game.lcf\nDebug/main.o\nDebug/util.o\nlibextra.a\n");
  EXPECT_NE(r.out.find("Current Directory : " + proj + "/\n"), std::string::npos);
  EXPECT_NE(r.out.find("Compiling main.c\n"), std::string::npos);
  EXPECT_NE(r.out.find("compiled\n"), std::string::npos);  // the relay passes the tool's other lines
  EXPECT_NE(r.out.find("Linking bin/game.elf\nlinked\n"), std::string::npos);

  auto again = RunOn("/b");
  EXPECT_EQ(again.exitCode, 0) << again.out;
  EXPECT_EQ(Runs("cc"), 1);
  EXPECT_EQ(Runs("cxx"), 1);
  EXPECT_EQ(Runs("ld"), 1);
  EXPECT_NE(again.out.find("No changes : skipping link of bin/game.elf\n"), std::string::npos);

  fs::last_write_time(proj + "/inc/h.h", fs::file_time_type::clock::now() + std::chrono::seconds(5));
  auto changed = RunOn("/b");
  EXPECT_EQ(changed.exitCode, 0) << changed.out;
  EXPECT_EQ(Runs("cc"), 2);  // only main.c includes the header
  EXPECT_EQ(Runs("cxx"), 1);
  EXPECT_EQ(Runs("ld"), 2);

  auto rebuild = RunOn("-R");
  EXPECT_EQ(rebuild.exitCode, 0);
  EXPECT_EQ(Runs("cc"), 3);
  EXPECT_EQ(Runs("cxx"), 2);
  EXPECT_EQ(Runs("ld"), 3);
  EXPECT_EQ(rebuild.out.find("Checking dependencies"), std::string::npos);
}

TEST_F(DriverRunTest, FailedCompileStopsTheLinkButNotTheOtherCompiles) {
  dir.Write("proj/game.vpj", "[FILES]\na.c\nb.bad\nc.c\n[COMPILER]\n<VX_Options>\nFlags_Compiler=x -O\nFlags_Bad=x -q\n"
                             "Flags_LINKER=x -m\nVX_OutputFile=game.elf\n");
  auto r = RunOn("/b");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(Runs("cc"), 2);
  EXPECT_EQ(Runs("bad"), 1);
  EXPECT_FALSE(fs::exists(bin + "/ld.record"));
  EXPECT_NE(r.out.find(proj + "/b.bad(1) : Error : cannot\n"), std::string::npos) << r.out;
}

TEST_F(DriverRunTest, ProjectOfPrecompiledHeadersOnlyEndsWithOne) {
  dir.Write("proj/game.vpj", "[FILES]\npre.pch\n[COMPILER]\n<VX_Options>\nFlags_Compiler=x -O\n");
  WriteConfig("X86");
  std::string cfg = ReadText(dir / "sys.cfg");
  cfg.replace(cfg.find("Associations=.c"), 15, "Associations=.c;.pch");
  dir.Write("sys.cfg", cfg);
  auto r = RunOn("/b");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_EQ(Runs("cc"), 1);
  EXPECT_FALSE(fs::exists(bin + "/ld.record"));
}

// Ctrl-C at a terminal (SIGINT to the driver's process group), or SIGTERM
// or SIGHUP to the driver alone, while a tool has written half its output
// and waits: the tool is ended, its output removed, the driver ends by the
// signal, and the next build does the step again.
TEST_F(DriverRunTest, StopSignalsUndoTheStepInProgress) {
  const std::string fifo = dir / "ready";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  for (const vx::testing::StopCase& stop : vx::testing::kStopCases) {
    SCOPED_TRACE(stop.what);
    fs::remove_all(proj + "/Debug");
    fs::remove_all(proj + "/bin");
    const std::string output = stop.tool == "cc" ? "Debug/main.o" : "bin/game.elf";
    const std::string script = ReadText(bin + "/" + stop.tool + ".script");
    // Half an output (with, for the compiler, the dependency list that
    // would make the next build take it), then the event, then a wait.
    dir.Write("bin/" + stop.tool + ".script",
              (stop.tool == "cc" ? "write Debug/main.o\nhalf\n.\nwrite Debug/main.d\nDebug/main.o: main.c\n.\n"
                                 : "write bin/game.elf\nhalf\n.\n") +
                  vx::testing::SayReadyAndWait(fifo));
    const int status = vx::testing::StopWhenReady(
        {VX_SLICK_DRIVER, SysconfigOption(), "/slickconfig:Debug", proj + "/game.vpj", "/b"}, dir.path(), fifo, stop);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop.signal) << status;
    EXPECT_FALSE(fs::exists(proj + "/" + output));
    const std::string said = ReadText(dir / "stdout.txt");
    EXPECT_NE(said.find("ERROR : The build was stopped by signal " + std::to_string(stop.signal)), std::string::npos)
        << said;

    dir.Write("bin/" + stop.tool + ".script", script);
    const int runs = Runs(stop.tool);
    auto again = RunOn("/b");
    EXPECT_EQ(again.exitCode, 0) << again.out;
    EXPECT_EQ(Runs(stop.tool), runs + 1);
    EXPECT_EQ(ReadText(proj + "/" + output), stop.tool == "cc" ? "o\n" : "elf\n");
  }
}

// A stop while a child process of the tool waits to write the tool's
// output: the tool's whole process tree is ended, and waited for, before
// the step is undone, so nothing writes the output after the driver ended.
TEST_F(DriverRunTest, StopSignalsEndTheToolsWholeTree) {
  const std::string ready = dir / "ready", go = dir / "go";
  ASSERT_EQ(::mkfifo(ready.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
  for (const vx::testing::ToolTreeCase& tree : vx::testing::kToolTreeCases) {
    const vx::testing::StopCase& stop = tree.stop;
    SCOPED_TRACE(stop.what);
    const std::string output = proj + "/" + (stop.tool == "cc" ? "Debug/main.o" : "bin/game.elf");
    fs::remove(output);
    const std::string script = ReadText(bin + "/" + stop.tool + ".script");
    dir.Write("bin/" + stop.tool + ".script", vx::testing::ChildWritesLate(ready, go, output, tree.childIgnoresStops));
    const int status = vx::testing::StopWhenReady(
        {VX_SLICK_DRIVER, SysconfigOption(), "/slickconfig:Debug", proj + "/game.vpj", "/b"}, dir.path(), ready, stop);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop.signal) << status;
    EXPECT_FALSE(vx::testing::StillHeld(go)) << "a process of the tool outlived the stop";
    EXPECT_FALSE(fs::exists(output));
    dir.Write("bin/" + stop.tool + ".script", script);
  }
}

// A build at a terminal (a pseudo-terminal, as under `script`) whose
// compiler writes to it under `stty tostop`, sets its modes, reads it, or
// is ended by the terminal's Ctrl-\ or Ctrl-C: nothing hangs, a stopped
// build is undone and ends by the key's signal, and a tool that a key
// ended leaves the terminal's modes as they were.
TEST_F(DriverRunTest, StopSignalsAndToolsAtATerminal) {
  const std::string fifo = dir / "ready";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  const std::string script = ReadText(bin + "/cc.script");
  for (const vx::testing::TerminalCase& row : vx::testing::kTerminalCases) {
    SCOPED_TRACE(row.what);
    fs::remove_all(proj + "/Debug");
    fs::remove_all(proj + "/bin");
    dir.Write("bin/cc.script", row.before + "write " + fifo + "\nready\n.\n" + row.after + script);
    vx::testing::TerminalProgram driver(
        {VX_SLICK_DRIVER, SysconfigOption(), "/slickconfig:Debug", proj + "/game.vpj", "/b"}, row.tostop);
    ASSERT_TRUE(driver.Started());
    ASSERT_EQ(driver.ReadFifo(fifo, vx::testing::kTerminalLimitSeconds), "ready\n") << driver.Said();
    driver.Type(row.typed);
    const int status = driver.Wait(vx::testing::kTerminalLimitSeconds);
    if (row.signal == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << driver.Said();
      EXPECT_EQ(ReadText(proj + "/bin/game.elf"), "elf\n");
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal) << status << "\n" << driver.Said();
      EXPECT_FALSE(fs::exists(proj + "/Debug/main.o"));
      EXPECT_NE(driver.Said().find("ERROR : The build was stopped by signal " + std::to_string(row.signal)),
                std::string::npos)
          << driver.Said();
    }
    EXPECT_EQ(driver.Echoes(), row.echoAfter);
  }
}

// A script that runs the driver at a terminal, as a shell's job, while the
// compiler of the first source waits at the terminal: Ctrl-C, Ctrl-\,
// Ctrl-Z then `fg`, and Ctrl-C caught by the compiler that then exits 1,
// end the script as they end the same script running GNU make.
TEST_F(DriverRunTest, AScriptAroundTheDriverEndsAsWithMake) {
  const fs::path standIn = fs::path(bin) / "standin" / "cc";
  fs::create_directories(standIn.parent_path());
  fs::rename(bin + "/cc", standIn);
  for (const vx::testing::KeyCase& key : vx::testing::kKeyCases) {
    SCOPED_TRACE(key.what);
    fs::remove_all(proj + "/Debug");
    fs::remove_all(proj + "/bin");
    ScratchFolder job;
    const std::string ready = job / "ready";
    ASSERT_EQ(::mkfifo(ready.c_str(), 0600), 0);
    // The compiler waits in front of the stand-in, which it becomes.
    vx::testing::WriteScript(bin + "/cc", vx::testing::KeyToolInFront(ready, job / "once", key.toolTraps, standIn));
    const std::string build = vx::testing::ShellQuoted(VX_SLICK_DRIVER) + " " +
                              vx::testing::ShellQuoted(SysconfigOption()) + " /slickconfig:Debug " +
                              vx::testing::ShellQuoted(proj + "/game.vpj") + " /b";
    const std::string said = vx::testing::RunJobAtTerminal(dir.path(), build, ready, key);
    EXPECT_EQ(vx::testing::JobEnd(said), key.jobEnds);
    EXPECT_EQ(fs::exists(proj + "/bin/game.elf"), key.key == "\x1a");
  }
}

// The build report is the driver's output: a rebuild whose report cannot
// be written (standard output on the full device) fails, saying why.
TEST_F(DriverRunTest, ABuildReportThatCannotBeWrittenFailsTheBuild) {
  const std::vector<std::string> args = {VX_SLICK_DRIVER, SysconfigOption(), "/slickconfig:Debug",
                                         proj + "/game.vpj", "/R"};
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  const std::string err = dir / "stderr.txt";
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, "/dev/full", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ), 0);
  posix_spawn_file_actions_destroy(&files);
  int status = 0;
  ASSERT_EQ(::waitpid(pid, &status, 0), pid);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) != 0) << status;
  EXPECT_NE(ReadText(err).find("VX_VSlick_GCN: cannot write 'standard output': No space left on device"),
            std::string::npos)
      << ReadText(err);
}

TEST_F(DriverRunTest, Ps2LinkerCommandFileHasNoSwitch) {
  WriteConfig("PS2");
  auto r = RunOn("/b");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(ReadText(proj + "/Debug/game_link.txt").find("\n game.lcf\n"), std::string::npos);
}

TEST_F(DriverRunTest, LinkerFailureAndMissingLinkerSetTheResult) {
  dir.Write("bin/ld.script", "exit 3\n");
  EXPECT_EQ(RunOn("/b").exitCode, 3);
  std::string project = ReadText(proj + "/game.vpj");
  project.replace(project.find("Flags_LINKER"), 12, "Flags_Other");
  dir.Write("proj/game.vpj", project);
  auto r = RunOn("/R");
  EXPECT_EQ(r.exitCode, 255);
  EXPECT_NE(r.out.find("ERROR : The project " + proj + "/game.vpj has no line Flags_LINKER= for the tool 'LINKER' "
                       "(configuration 'Debug')\n"),
            std::string::npos)
      << r.out;
}

TEST_F(DriverRunTest, DisassembleOpensTheListing) {
  dir.Write("bin/ld.script", "write Out/game.s\nlisting\n.\n");
  auto r = RunOn("/Z", {"/outpath:Out/"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(ReadText(proj + "/Out/Out_link.txt"), " -o Out\n-S\nbin/game.elf\n");
  EXPECT_EQ(ReadText(bin + "/vs.record"), "run\narg Out/game.s\n");
  dir.Write("bin/ld.script", "exit 1\n");
  EXPECT_EQ(RunOn("/Z").exitCode, 1);
  EXPECT_EQ(Runs("vs"), 1);
}

TEST_F(DriverRunTest, CompileOneFileAndItsErrors) {
  auto r = RunOn("/c", {"main.c", "util.cpp"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(Runs("cc"), 1);
  EXPECT_NE(ReadText(bin + "/cc.record").find("arg main.c\narg -o\narg Debug\n"), std::string::npos);
  auto none = RunOn("/c");
  EXPECT_EQ(none.exitCode, 255);
  EXPECT_NE(none.out.find("ERROR : No files specified to compile\n"), std::string::npos);
}

TEST_F(DriverRunTest, ExecuteScriptAndStartOutput) {
  dir.Write("proj/run.sh", "echo \"script got [$1]\"\n");
  auto r = RunOn("/X");
  EXPECT_EQ(r.exitCode, 0);
  EXPECT_NE(r.out.find("Command Line: sh run.sh bin/game.elf \nscript got [bin/game.elf]\n"), std::string::npos)
      << r.out;
  dir.Write("proj/bin/game.elf", "#!/bin/sh\necho started\n");
  fs::permissions(proj + "/bin/game.elf", fs::perms::owner_all);
  auto s = RunOn("/D");
  EXPECT_EQ(s.exitCode, 0) << s.out;
  EXPECT_NE(s.out.find("started\n"), std::string::npos);
}

TEST_F(DriverRunTest, MainFlowFailures) {
  // A library folder of a tree the configuration does not define.
  std::string cfg = ReadText(dir / "sys.cfg");
  cfg.replace(cfg.find("{DOLPHINROOT}/lib"), 17, "{NOTREE}/lib");
  dir.Write("unknown-tree.cfg", cfg);
  const std::string unknownTree =
      "/sysconfig:" + fs::relative(dir / "unknown-tree.cfg", fs::path(VX_SLICK_DRIVER).parent_path()).string();
  struct {
    std::vector<std::string> args;
    int exitCode;
    std::string message;
  } cases[] = {
      {{proj + "/game.vpj", "/b"}, 1, "name it with the /sysconfig: option"},
      {{"/sysconfig:missing.cfg", proj + "/game.vpj", "/b"}, 1, "ERROR: Parsing configuration file '"},
      {{SysconfigOption(), dir / "nowhere/game.vpj", "/b"}, 255, "ERROR : Unable to change to project directory '"},
      {{SysconfigOption(), proj + "/game.vpj"}, 1, ""},
      {{SysconfigOption(), proj + "/missing.vpj", "/slickconfig:Debug", "/b"}, 1, "Could not parse SlickEdit Project"},
      {{unknownTree, "/slickconfig:Debug", proj + "/game.vpj", "/b"}, 1,
       "ERROR : Not adding {NOTREE}/lib to the list of system libraries."},
      {{SysconfigOption(), "/slickconfig:Debug", proj + "/game.vpj", "/b", "@" + proj}, 1,
       "ERROR : Unable to open response file " + proj + ": Is a directory"},
      {{SysconfigOption(), "/slickconfig:Debug", proj + "/game.vpj", "/b", "@" + proj + "/nosuch.rsp"}, 1,
       "ERROR : Unable to open response file " + proj + "/nosuch.rsp: No such file or directory"},
  };
  for (const auto& c : cases) {
    auto r = Run(c.args);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
  }
  EXPECT_FALSE(fs::exists(bin + "/cc.record"));
}

TEST_F(DriverRunTest, EchoWithoutVerboseShowsOnlyTheArguments) {
  dir.Write("resp.txt", "/echo\n");
  auto r = Run({"@" + (dir / "resp.txt"), "/time"});
  EXPECT_NE(r.out.find("[000]  " VX_SLICK_DRIVER "\n[001]  @" + (dir / "resp.txt") + "\n[002]  /time\n"),
            std::string::npos)
      << r.out;
  EXPECT_EQ(r.out.find("Command Line Echo"), std::string::npos);
  EXPECT_NE(r.out.find(" >>> BEGIN "), std::string::npos);
  auto v = Run({"@" + (dir / "resp.txt"), "/verbose"});
  // A banner's title is cut at 70 characters, a long folder's path with it.
  const std::string title = "Response file: " + (dir / "resp.txt");
  EXPECT_NE(v.out.find("__/  " + title.substr(0, 70)), std::string::npos) << v.out;
}

// Runs that once ended with success, or a wrong result, where the user
// needs a failure or the right result: each case sets up the fault, runs
// the driver and checks the status, the message and what must not happen.
TEST_F(DriverRunTest, FaultsThatOncePassedAsSuccess) {
  std::string vpj = ReadText(proj + "/game.vpj");
  std::string cfg = ReadText(dir / "sys.cfg");
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  struct Case {
    const char* what;
    std::string vpj, cfg;
    std::vector<std::string> args;
    int exitCode;
    std::string message;
    int compiles;       // runs of the C compiler the case allows
    std::string where;  // the file and line the message names, if any
  };
  const Case cases[] = {
      {"no VX_OutputFile", replaced(vpj, "VX_OutputFile=bin/game.elf\n", ""), cfg, {"/b"}, 1,
       "ERROR : The project " + proj + "/game.vpj names no output file (VX_OutputFile=) for the configuration 'Debug'\n",
       1},
      {"no VX_OutputFile, disassembly", replaced(vpj, "VX_OutputFile=bin/game.elf\n", ""), cfg, {"/Z"}, 1,
       "names no output file (VX_OutputFile=)", 0},
      {"configuration tag cut short", vpj, replaced(cfg, "<TOOL>\nName=CppCompiler", "<TOOL\nName=CppCompiler"), {"/b"}, 1,
       "Illegal tag name. <TOOL\n  in ", 0, "sys.cfg, line 13\n"},
      {"tool block without its end", vpj, replaced(cfg, "Associations=.c\n</TOOL>\n", "Associations=.c\n"), {"/b"}, 1,
       "the tool section that begins at line 7 has no </TOOL> before '<TOOL>'\n  in ", 0, "sys.cfg, line 12\n"},
      {"configuration without </TARGET>", vpj, replaced(cfg, "</TARGET>\n", ""), {"/b"}, 1,
       "the file ends without </TARGET>\n", 0, "sys.cfg, line 34: "},
      {"compiling a file no tool takes", vpj, cfg, {"/c", "notes.txt"}, 1,
       "ERROR : No tool of the system configuration builds notes.txt\n", 0},
      {"compiling a file that is not there", vpj, cfg, {"/c", "nosuch.c"}, 255,
       "ERROR : Cannot read the file to compile nosuch.c: No such file or directory\n", 0},
      {"configuration cut within its target tag", vpj, "# one target\n<TARGET Name=\"GAM", {"/b"}, 1,
       "Illegal tag name. <TARGET Name=\"GAM\n  in ", 0, "sys.cfg, line 2\n"},
      {"sources no tool takes, among others that one does",
       "[FILES]\nmain.c\nextra.cc\nstart.S\nnotes.txt\n" + vpj.substr(vpj.find("[COMPILER")), cfg, {"/b"}, 1,
       "ERROR : No tool of the system configuration builds the sources extra.cc, start.S of the project " + proj +
           "/game.vpj; add their extensions to a tool's Associations\n",
       0},
      {"a project whose files no tool takes", "[FILES]\nnotes.txt\nREADME\n[COMPILER]\n<VX_Options>\nFlags_LINKER=x\n"
       "VX_OutputFile=game.elf\n", cfg, {"/b"}, 1,
       "ERROR : No tool of the system configuration builds any file of the project " + proj + "/game.vpj\n", 0},
      {"execute without a script", vpj, replaced(cfg, "<EXECUTE_SCRIPT = \"sh run.sh\">\n", ""),
       {"/X"}, 1, "ERROR : No execute script is set", 0},
      {"output folder under a file", vpj, cfg, {"/b", "/outpath:game.lcf/out"}, 1,
       "ERROR : Unable to create directory game.lcf/out: game.lcf is a file, not a folder\n", 0},
      {"output folder a dangling symbolic link", vpj, cfg, {"/b", "/outpath:gone"}, 1,
       "ERROR : Unable to create directory gone: it is a symbolic link to " + proj + "/nowhere, which does not exist\n",
       0},
  };
  fs::create_symlink(proj + "/nowhere", proj + "/gone");
  dir.Write("proj/notes.txt", "a file no tool takes\n");
  // The built program, if it were run in place of the missing script,
  // would leave this mark.
  dir.Write("proj/bin/game.elf", "#!/bin/sh\necho ran > ran.txt\n");
  fs::permissions(proj + "/bin/game.elf", fs::perms::owner_all);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("proj/game.vpj", c.vpj);
    dir.Write("sys.cfg", c.cfg);
    fs::remove(bin + "/cc.record");
    fs::remove(bin + "/ld.record");
    auto r = RunOn(c.args[0], std::vector<std::string>(c.args.begin() + 1, c.args.end()));
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_NE(r.out.find(c.where), std::string::npos) << r.out;
    EXPECT_LE(Runs("cc"), c.compiles);
    EXPECT_EQ(Runs("ld"), 0) << "nothing may be linked";
    EXPECT_FALSE(fs::exists(proj + "/Debug/_link.txt"));
    EXPECT_FALSE(fs::exists(proj + "/Debug/.LinkDep.txt"));
    EXPECT_FALSE(fs::exists(proj + "/ran.txt"));
  }
}

// A tool that cannot start, or fails without a word, is named with its path
// and how it ended; a failed compile leaves no object to pass a later
// build's dependency check; a failed precompiled header stops the build; a
// link that writes no program fails, even where an earlier link's program
// stood.
TEST_F(DriverRunTest, FailingToolsAreNamedAndStopTheBuild) {
  const std::string vpj = ReadText(proj + "/game.vpj");
  const std::string cfg = ReadText(dir / "sys.cfg");
  const std::string ccScript = ReadText(bin + "/cc.script");
  const std::string ldScript = ReadText(bin + "/ld.script");
  auto replaced = [](std::string text, const std::string& from, const std::string& to) {
    size_t at = text.find(from);
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
  };
  dir.Write("bin/killer.sh", "#!/bin/sh\nulimit -c 0\nkill -KILL $$\n");
  fs::permissions(dir / "bin/killer.sh", fs::perms::owner_all);
  struct Case {
    const char* what;
    std::string vpj, cfg, ccScript;
    std::vector<std::string> args;
    int exitCode;
    std::string message;
    int compiles;      // runs of the C compiler
    std::string gone;  // a file that must not be there afterwards
    // What stands in the output folders before the run: nothing, a good
    // build's outputs, or a folder where the program goes.
    enum { kFresh, kGoodBuild, kFolderAtProgram, kLinkAtProgram } before = kFresh;
    std::string linkerScript;  // the linker's script; empty for a good link
    int links = 0;     // runs of the linker
    std::string kept;  // a file that must still be there afterwards
    std::string folder;  // a folder made under the project before the run
  };
  const std::string program = proj + "/bin/game.elf";
  const std::string nothingWritten =
      "ERROR : Linking bin/game.elf: tool 'LINKER' (" + bin + "/ld) reported no error but did not write bin/game.elf\n";
  const Case cases[] = {
      {"a compiler that cannot start", vpj, replaced(cfg, "Path={TOOLS}/cc", "Path={TOOLS}/no-cc"), "",
       {"/c", "main.c"}, 1,
       "Compiling main.c\nERROR : Compiling main.c: tool 'Compiler' (" + bin +
           "/no-cc) cannot be started: No such file or directory\n",
       0, ""},
      {"a compiler that exits 2 without a word", vpj, cfg, "exit 2\n", {"/c", "main.c"}, 1,
       "Compiling main.c\nERROR : Compiling main.c: tool 'Compiler' (" + bin +
           "/cc) ended with status 2 and reported no error\n",
       1, ""},
      {"a compiler killed by a signal", vpj, replaced(cfg, "Path={TOOLS}/cc", "Path={TOOLS}/killer.sh"), "",
       {"/c", "main.c"}, 1,
       "ERROR : Compiling main.c: tool 'Compiler' (" + bin +
           "/killer.sh) ended by signal 9 (SIGKILL) and reported no error\n",
       0, ""},
      {"a failed compile's object", vpj, cfg, "write Debug/main.o\no\n.\nexit 2\n", {"/b"}, 1,
       "tool 'Compiler' (" + bin + "/cc) ended with status 2", 1, proj + "/Debug/main.o"},
      {"a linker that cannot start", vpj, replaced(cfg, "Path={TOOLS}/ld", "Path={TOOLS}/no-ld"),
       "write Debug/main.o\no\n.\n", {"/b"}, 255,
       "ERROR : Linking bin/game.elf: tool 'LINKER' (" + bin +
           "/no-ld) cannot be started: No such file or directory\n",
       1, ""},
      {"a failed precompiled header", "[FILES]\npre.pch\nmain.c\n" + vpj.substr(vpj.find("[COMPILER")),
       replaced(cfg, "Associations=.bad", "Associations=.pch"), "", {"/b"}, 1,
       "ERROR : The precompiled header pre.pch was not built\n", 0, ""},
      {"a linker that writes nothing after a good link", vpj, cfg, ccScript, {"/R"}, 1, nothingWritten, 1, program,
       Case::kGoodBuild, "out linked\n", 1},
      {"a linker that writes nothing into fresh folders", vpj, cfg, ccScript, {"/b"}, 1, nothingWritten, 1, program,
       Case::kFresh, "out linked\n", 1},
      {"a program that cannot be removed", vpj, cfg, ccScript, {"/b"}, 1,
       "ERROR : Linking bin/game.elf: cannot remove the earlier bin/game.elf: Is a directory\n", 1, "",
       Case::kFolderAtProgram, "", 0},
      // The skipped link runs no linker, so the one that would write nothing
      // is never asked, and the program stays.
      {"an unchanged project", vpj, cfg, ccScript, {"/b"}, 0, "No changes : skipping link of bin/game.elf\n", 0, "",
       Case::kGoodBuild, "out linked\n", 0, program},
      {"a compiler that exits 0 and writes nothing after a good build", vpj, cfg, "", {"/R"}, 1,
       "ERROR : Compiling main.c: tool 'Compiler' (" + bin + "/cc) reported no error but did not write Debug/main.o\n",
       1, proj + "/Debug/main.o", Case::kGoodBuild, "", 0},
      {"a precompiled header compile that writes no .mch", "[FILES]\npre.pch\nmain.c\n" + vpj.substr(vpj.find("[COMPILER")),
       replaced(cfg, "Associations=.c\n", "Associations=.c;.pch\n"), "", {"/b"}, 1,
       "tool 'Compiler' (" + bin + "/cc) reported no error but did not write Debug/pre.mch\n", 1, ""},
      {"a compiler that writes an empty object", vpj, cfg, "write Debug/main.o\n.\n", {"/b"}, 1,
       "ERROR : Compiling main.c: tool 'Compiler' (" + bin + "/cc) reported no error but wrote an empty Debug/main.o\n",
       1, proj + "/Debug/main.o"},
      {"a linker that writes an empty program", vpj, cfg, ccScript, {"/b"}, 1,
       "tool 'LINKER' (" + bin + "/ld) reported no error but wrote an empty bin/game.elf\n", 1, program, Case::kFresh,
       "write bin/game.elf\n.\n", 1},
      {"a failed link leaves no program", vpj, cfg, ccScript, {"/b"}, 3,
       "tool 'LINKER' (" + bin + "/ld) ended with status 3", 1, program, Case::kFresh,
       "write bin/game.elf\nelf\n.\nexit 3\n", 1},
      {"a symbolic link in the program's place is removed, never written through", vpj, cfg, ccScript, {"/b"}, 0,
       "Linking bin/game.elf\n", 1, "", Case::kLinkAtProgram, "", 1, program},
      {"a folder in the place of the compile's response file", vpj, cfg, ccScript, {"/c", "main.c"}, 1,
       "ERROR : Compiling main.c: cannot write the response file Debug/main.c_compile.txt: Is a directory\n", 0, "",
       Case::kFresh, "", 0, "", "Debug/main.c_compile.txt"},
      {"a folder in the place of the compile's capture file", vpj, cfg, ccScript, {"/c", "main.c"}, 1,
       "ERROR : Compiling main.c: cannot write the capture file Debug/main.c_errors.txt: Is a directory\n", 0, "",
       Case::kFresh, "", 0, "", "Debug/main.c_errors.txt"},
      {"a folder in the place of the link's response file", vpj, cfg, ccScript, {"/b"}, 1,
       "ERROR : Linking bin/game.elf: cannot write the response file Debug/game_link.txt: Is a directory\n", 1, "",
       Case::kFresh, "", 0, "", "Debug/game_link.txt"},
      {"two sources of one name", "[FILES]\nmain.c\nsub/main.c\n" + vpj.substr(vpj.find("[COMPILER")), cfg, ccScript,
       {"/b"}, 1, "ERROR : The sources main.c and sub/main.c would both write the object Debug/main.o; rename one of them\n",
       0, ""},
      // The listing job names the output folder where a link names its
      // program: the folder, and the program it lists, stay.
      {"a disassembly", vpj, cfg, ccScript, {"/Z"}, 0, "Linking Debug\n", 0, "", Case::kGoodBuild,
       "write Debug/game.s\nlisting\n.\n", 1, proj + "/Debug/game.s"},
  };
  dir.Write("proj/pre.pch", "");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("proj/game.vpj", c.vpj);
    dir.Write("sys.cfg", c.cfg);
    fs::remove_all(proj + "/Debug");
    fs::remove_all(proj + "/bin");
    if (c.before == Case::kGoodBuild) {
      dir.Write("bin/cc.script", ccScript);
      dir.Write("bin/ld.script", ldScript);
      auto good = RunOn("/b");
      ASSERT_EQ(good.exitCode, 0) << good.out;
      ASSERT_EQ(ReadText(program), "elf\n");
    } else if (c.before == Case::kFolderAtProgram) {
      fs::create_directories(program);
    } else if (c.before == Case::kLinkAtProgram) {
      fs::create_directories(proj + "/bin");
      fs::create_symlink("../main.c", program);
    }
    if (!c.folder.empty()) fs::create_directories(proj + "/" + c.folder);
    dir.Write("bin/cc.script", c.ccScript);
    dir.Write("bin/ld.script", c.linkerScript.empty() ? ldScript : c.linkerScript);
    for (const char* tool : {"cc", "ld", "bad"}) fs::remove(bin + "/" + tool + ".record");
    auto r = RunOn(c.args[0], std::vector<std::string>(c.args.begin() + 1, c.args.end()));
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_EQ(Runs("cc"), c.compiles);
    EXPECT_EQ(Runs("ld"), c.links);
    if (!c.gone.empty()) {
      EXPECT_FALSE(fs::exists(c.gone));
    }
    if (!c.kept.empty()) {
      EXPECT_TRUE(fs::exists(c.kept));
    }
    if (c.before == Case::kGoodBuild && c.exitCode == 0) {
      EXPECT_EQ(ReadText(program), "elf\n") << "the good link's program stays";
    }
    if (c.before == Case::kLinkAtProgram) {
      EXPECT_EQ(ReadText(proj + "/main.c"), "x\n") << "the file the link pointed at stays";
      EXPECT_FALSE(fs::is_symlink(program));
      EXPECT_EQ(ReadText(program), "elf\n");
    }
  }
  dir.Write("bin/cc.script", ccScript);
  dir.Write("bin/ld.script", ldScript);
}

// Every run that cannot do its work says why, naming the file, option or
// variable at fault.
TEST_F(DriverRunTest, EveryFailureNamesItsCause) {
  const std::string vpj = ReadText(proj + "/game.vpj");
  auto without = [&](const std::string& line) {
    std::string text = vpj;
    return text.erase(text.find(line), line.size());
  };
  fs::create_directories(proj + "/folder.vpj");
  const std::string project = proj + "/game.vpj";
  struct Case {
    const char* what;
    std::string vpj;
    std::vector<std::string> args;  // after the /sysconfig: option
    int exitCode;
    std::string message;
    bool sdkUnset = false;
  };
  const Case cases[] = {
      {"no Flags_LINKER= line", without("Flags_LINKER=x -map\n"), {"/slickconfig:Debug", project, "/b"}, 255,
       "ERROR : The project " + project + " has no line Flags_LINKER= for the tool 'LINKER' (configuration 'Debug')\n"},
      {"no Flags_Compiler= line", without("Flags_Compiler=x -O4 -g\n"), {"/slickconfig:Debug", project, "/b"}, 1,
       "ERROR : The project " + project + " has no line Flags_Compiler= for the tool 'Compiler' (configuration "
       "'Debug')\n"},
      {"an empty project", "", {"/slickconfig:Debug", project, "/b"}, 1,
       "ERROR : The SlickEdit project " + project + " is empty\n"},
      {"a project without files", "[COMPILER]\n<VX_Options>\nFlags_LINKER=x\nVX_OutputFile=g.elf\n",
       {"/slickconfig:Debug", project, "/b"}, 1,
       "ERROR : The project " + project + " lists no file to build for the configuration 'Debug'\n"},
      {"no action", vpj, {"/slickconfig:Debug", project}, 1,
       "ERROR : No action given: name one of /c, /S, /P, /b, /R, /Z, /X and /D\n"},
      {"an unknown option", vpj, {"/slickconfig:Debug", project, "/b", "/frobnicate"}, 1,
       "ERROR : Unknown option /frobnicate\n"},
      {"a missing project file", vpj, {"/slickconfig:Debug", proj + "/missing.vpj", "/b"}, 1,
       "ERROR : Could not parse SlickEdit Project : " + proj + "/missing.vpj: No such file or directory\n"},
      {"a folder named as the project file", vpj, {"/slickconfig:Debug", proj + "/folder.vpj", "/b"}, 1,
       "ERROR : Could not parse SlickEdit Project : " + proj + "/folder.vpj: it is a folder, not a project file\n"},
      {"a folder given as the project", vpj, {"/slickconfig:Debug", proj, "/b"}, 1,
       "ERROR : No SlickEdit project (a file NAME.vpj) is named on the command line\n"},
      {"unset SDK variables", vpj, {"/slickconfig:Debug", project, "/b"}, 1,
       "ERROR : The GAMECUBE target needs its SDK folder: none of the environment variables DOLPHIN_ROOT, AMCDDKBIN "
       "and ODEMUSDKBIN is set\n  in ",
       true},
      {"an unknown configuration", vpj, {"/slickconfig:Final", project, "/b"}, 1,
       "ERROR : The SlickEdit project " + project + " has no configuration 'Final' (/slickconfig:); it has 'Debug'\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("proj/game.vpj", c.vpj);
    for (const char* tool : {"cc", "cxx", "ld"}) fs::remove(bin + "/" + tool + ".record");
    if (c.sdkUnset) testing::SetSdkVariables(nullptr, nullptr, nullptr);
    std::vector<std::string> args = c.args;
    args.insert(args.begin(), SysconfigOption());
    auto r = Run(args);
    ::setenv("DOLPHIN_ROOT", (dir / "dolphin").c_str(), 1);
    EXPECT_EQ(r.exitCode, c.exitCode) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_EQ(Runs("ld"), 0);
  }
}

// A system configuration named by an absolute path is read from there, not
// looked for under the driver's own folder.
TEST_F(DriverRunTest, AbsoluteSystemConfiguration) {
  auto r = Run({"/sysconfig:" + (dir / "sys.cfg"), "/slickconfig:Debug", proj + "/game.vpj", "/b"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(Runs("ld"), 1);
}

// A path with a blank stays one word of the link's response file: the
// program, the objects (in an output folder with a blank) and the linker
// command file; no stray file is made of the first word.
TEST_F(DriverRunTest, LinkResponseFileQuotesPathsWithBlanks) {
  dir.Write("proj/game.vpj", "[FILES]\nmain.c\nmy game.lcf\n[COMPILER]\n<VX_Options>\nFlags_Compiler=x -O\n"
                             "Flags_LINKER=x -map\nVX_OutputFile=my game.elf\nVX_LCFFile=my game.lcf\n");
  dir.Write("proj/my game.lcf", "x\n");
  dir.Write("bin/cc.script", "write out dir/main.o\no\n.\n");
  dir.Write("bin/ld.script", "output\nelf\n.\noutput .xMAP\nmap\n.\n");
  auto r = RunOn("/b", {"/outpath:out dir"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(ReadText(proj + "/out dir/my game_link.txt"),
            " -o \"my game.elf\"\n-map\n -lcf \"my game.lcf\"\n-L\"" + (dir / "dolphin") + "/lib\"\n \"out dir/main.o\"\n");
  EXPECT_EQ(ReadText(proj + "/my game.elf"), "elf\n");
  EXPECT_FALSE(fs::exists(proj + "/my"));
}

// A path that the response files cannot carry (a double quote in it) would
// reach the tool cut in two: the compile or the link stops, naming it, and
// the tool never runs.
TEST_F(DriverRunTest, APathTheResponseFileCannotCarryIsNamed) {
  const struct {
    const char* what;
    std::string vpj;
    std::string message;
    const char* tool;  // the tool that must not run
  } cases[] = {
      {"an include folder", "[FILES]\nmain.c\n[COMPILER]\nincludedirs=inc \"x\"\n<VX_Options>\nFlags_Compiler=x\n"
                            "Flags_LINKER=x\nVX_OutputFile=g.elf\n",
       "the path inc \"x\" holds a double quote or a line break, which the tools' response files cannot carry",
       "cc"},
      {"the program", "[FILES]\nmain.c\n[COMPILER]\n<VX_Options>\nFlags_Compiler=x\nFlags_LINKER=x\n"
                      "VX_OutputFile=say\"hi\".elf\n",
       "the path say\"hi\".elf holds a double quote or a line break, which the tools' response files cannot carry",
       "ld"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dir.Write("proj/game.vpj", c.vpj);
    for (const char* tool : {"cc", "cxx", "ld"}) fs::remove(bin + "/" + tool + ".record");
    auto r = RunOn("/b");
    EXPECT_NE(r.exitCode, 0) << r.out;
    EXPECT_NE(r.out.find(c.message), std::string::npos) << r.out;
    EXPECT_EQ(Runs(c.tool), 0);
  }
}

// A project named relative to the folder the driver starts in is opened
// there, not relative to the project's own folder.
TEST_F(DriverRunTest, ProjectPathRelativeToTheStartingFolder) {
  auto r = RunProgram({"/usr/bin/env", "-C", dir.path().string(), VX_SLICK_DRIVER, SysconfigOption(),
                       "/slickconfig:Debug", "proj/game.vpj", "/b"},
                      dir.path());
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_EQ(r.out.find("Could not parse SlickEdit Project"), std::string::npos) << r.out;
  EXPECT_EQ(Runs("ld"), 1);
  EXPECT_EQ(ReadText(proj + "/bin/game.elf"), "elf\n");
}

// An output folder several levels deep is made whole before the compiles.
TEST_F(DriverRunTest, OutputPathOfSeveralMissingLevels) {
  dir.Write("bin/cc.script", "write deep/er/out/main.o\no\n.\n");
  dir.Write("bin/cxx.script", "write deep/er/out/util.o\no\n.\n");
  auto r = RunOn("/b", {"/outpath:deep/er/out"});
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_EQ(r.out.find("Unable to open"), std::string::npos) << r.out;
  EXPECT_TRUE(fs::exists(proj + "/deep/er/out/game_link.txt"));
  EXPECT_EQ(Runs("ld"), 1);
}

// Dependency lists as compilers write them in make's form (continued lines,
// several names a line, an escaped blank, a trailing empty line): a second
// build finds everything up to date and compiles nothing.
TEST_F(DriverRunTest, DependencyListsInMakesFormKeepUnchangedObjects) {
  dir.Write("proj/inc/my h.h", "");
  dir.Write("proj/inc/h2.h", "");
  dir.Write("bin/cc.script", "write Debug/main.o\no\n.\nwrite Debug/main.d\n"
                             "Debug/main.o: main.c inc/h.h \\\n  inc/my\\ h.h\\\ninc/h2.h\n\ninc/h.h:\n\n.\n");
  auto first = RunOn("/b");
  ASSERT_EQ(first.exitCode, 0) << first.out;
  auto again = RunOn("/b", {"/verbose"});
  EXPECT_EQ(again.exitCode, 0) << again.out;
  EXPECT_EQ(Runs("cc"), 1) << again.out;
  EXPECT_EQ(again.out.find("_stat of"), std::string::npos) << again.out;
  EXPECT_NE(again.out.find("Dependency inc/my h.h \n"), std::string::npos) << again.out;
  fs::last_write_time(proj + "/inc/my h.h", fs::file_time_type::clock::now() + std::chrono::seconds(5));
  EXPECT_EQ(RunOn("/b").exitCode, 0);
  EXPECT_EQ(Runs("cc"), 2);
}

// What a build must do after one change to a built project, for compilers
// that write their dependency lists in each form gcc, clang and the kit's
// own tools use: compile what the change reaches, link when the program's
// inputs changed or one of them is newer, and then, at the build after it,
// nothing at all. The rows run in turn on one built project per form; the
// changes to the project's files run with the first form only, where the
// form plays no part.
TEST_F(DriverRunTest, DecidesAsMakeWould) {
  struct ChangeRow {
    const char* what;
    std::function<void()> change;
    int cc, cxx;  // compiles of C and C++ sources
    std::vector<std::string> compiled;
    bool links;
    std::vector<std::string> linked, notLinked;  // in the link's response file, and not
    bool everyForm = false;
  };
  auto project = [&](const std::string& files) {
    dir.Write("proj/game.vpj", "[FILES]\n" + files + "libextra.a\ngame.lcf\n[COMPILER.Debug]\n<VX_Options>\n"
                                 "Flags_Compiler=x -O4\nFlags_CppCompiler=x -O\nFlags_LINKER=x -map\n"
                                 "VX_OutputFile=bin/game.elf\nVX_LCFFile=game.lcf\n</VX_OPTIONS>\n");
  };
  const ChangeRow rows[] = {
      {"a header only main.c names, edited", [&] { dir.Write("proj/main.c.h", "int m2;\n"); }, 1,
       0, {"main.c"}, true, {" Debug/main.o\n"}, {}, true},
      {"a header every source names, edited", [&] { dir.Write("proj/inc/my h.h", "int h2;\n"); },
       1, 1, {"main.c", "util.cpp"}, true, {" Debug/main.o\n Debug/util.o\n"}},
      {"a source added to the project",
       [&] {
         dir.Write("proj/new.c", "int n;\n");
         dir.Write("proj/new.c.h", "");
         project("main.c\nutil.cpp\nnew.c\n");
       },
       1, 0, {"new.c"}, true, {" Debug/main.o\n Debug/util.o\n Debug/new.o\n"}},
      {"a source removed from the project", [&] { project("main.c\nnew.c\n"); }, 0, 0, {},
       true, {" Debug/main.o\n Debug/new.o\n"}, {"util.o"}},
      {"a source renamed",
       [&] {
         fs::rename(proj + "/new.c", proj + "/tool.c");
         fs::rename(proj + "/new.c.h", proj + "/tool.c.h");
         project("main.c\ntool.c\n");
       },
       1, 0, {"tool.c"}, true, {" Debug/main.o\n Debug/tool.o\n"}, {"new.o"}},
      {"the linker command file edited", [&] { dir.Write("proj/game.lcf", "MEMORY { }\n"); }, 0,
       0, {}, true, {" -lcf game.lcf\n"}},
  };
  auto clearRecords = [&] {
    for (const char* tool : {"cc", "cxx", "ld"}) fs::remove(bin + "/" + tool + ".record");
  };
  auto before = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::seconds(1000));
  for (const vx::testing::DependencyForm& form : vx::testing::kDependencyForms) {
    SCOPED_TRACE(form.name);
    fs::remove_all(proj + "/Debug");
    fs::remove_all(proj + "/bin");
    clearRecords();
    project("main.c\nutil.cpp\n");
    for (const char* file : {"proj/main.c.h", "proj/util.cpp.h", "proj/inc/my h.h", "proj/main.c", "proj/util.cpp"})
      dir.Write(file, "");
    for (const char* tool : {"cc", "cxx"})
      dir.Write(std::string("bin/") + tool + ".script",
                "product Debug/.o\no\n.\nproduct Debug/.d\n" +
                    form.text("Debug/$SOURCE.o", {"$MAKE_SOURCE.h", "inc/my\\ h.h"}) + ".\n");
    auto first = RunOn("/b");
    ASSERT_EQ(first.exitCode, 0) << first.out;
    for (const ChangeRow& row : rows) {
      if (!row.everyForm && &form != &vx::testing::kDependencyForms[0]) continue;
      SCOPED_TRACE(row.what);
      // Everything made well before the change, each row a second later.
      before += std::chrono::seconds(1);
      for (const auto& e : fs::recursive_directory_iterator(proj))
        if (e.is_regular_file()) fs::last_write_time(e.path(), before);
      row.change();
      clearRecords();
      auto changed = RunOn("/b");
      ASSERT_EQ(changed.exitCode, 0) << changed.out;
      EXPECT_EQ(Runs("cc"), row.cc) << changed.out;
      EXPECT_EQ(Runs("cxx"), row.cxx) << changed.out;
      const std::string compiles = ReadText(bin + "/cc.record") + ReadText(bin + "/cxx.record");
      for (const std::string& source : row.compiled) EXPECT_NE(compiles.find("arg " + source + "\n"), std::string::npos);
      EXPECT_EQ(Runs("ld"), row.links ? 1 : 0) << changed.out;
      const std::string response = ReadText(proj + "/Debug/game_link.txt");
      for (const std::string& part : row.linked) EXPECT_NE(response.find(part), std::string::npos) << response;
      for (const std::string& part : row.notLinked) EXPECT_EQ(response.find(part), std::string::npos) << response;
      // The build after it finds everything up to date.
      clearRecords();
      auto again = RunOn("/b");
      ASSERT_EQ(again.exitCode, 0) << again.out;
      EXPECT_EQ(Runs("cc") + Runs("cxx") + Runs("ld"), 0) << again.out;
      EXPECT_NE(again.out.find("No changes : skipping link of bin/game.elf\n"), std::string::npos) << again.out;
    }
  }
}

// The repository's own assembler, linker and dumper as the configured
// tools, behind two small wrappers that take the driver's argument and
// response-file forms: the built program is then judged by GNU readelf.
TEST_F(DriverRunTest, BuildsAndDisassemblesARealProgramWithTheRepositoryTools) {
  const std::string tools = fs::path(VX_SLICK_DRIVER).parent_path().string();
  const std::string vxasm = ShellQuoted(tools + "/vxasm"), vxdump = ShellQuoted(tools + "/vxdump"),
                    vxld = ShellQuoted(tools + "/vxld");
  dir.Write("bin/asm.sh", "#!/bin/sh\nsrc=\"$2\"; b=\"${src##*/}\"\nexec " + vxasm +
                              " \"$src\" -o \"$4/${b%.*}.o\"\n");
  dir.Write("bin/ld.sh", "#!/bin/sh\nresp=\"${1#@}\"; out=; dis=; set --\n"
                         "while read -r first rest; do\n  case \"$first\" in\n"
                         "    -o) out=\"$rest\" ;;\n    -lcf) set -- \"$@\" --lcf \"$rest\" ;;\n"
                         "    -S) dis=1 ;;\n    -*|'') ;;\n    *) set -- \"$@\" \"$first\" ;;\n  esac\n"
                         "done < \"$resp\"\n"
                         "if [ -n \"$dis\" ]; then f=\"$1\"; b=\"${f##*/}\"; exec " + vxdump +
                         " --only code \"$f\" > \"$out/${b%.*}.s\"; fi\n"
                         "exec " + vxld + " -o \"$out\" \"$@\"\n");
  for (const char* script : {"bin/asm.sh", "bin/ld.sh"}) fs::permissions(dir / script, fs::perms::owner_all);
  dir.Write("sys.cfg", "<TARGET Name=\"GAMECUBE\">\n\n<TREES>\nTOOLS=\"" + bin +
                           "\"\n</TREES>\n<TOOL>\nName=Assembler\nPath={TOOLS}/asm.sh\nType=assembler\n"
                           "Associations=.s\n</TOOL>\n<TOOL>\nName=LINKER\nPath={TOOLS}/ld.sh\nType=linker\n</TOOL>\n"
                           "</TARGET>\n");
  fs::copy_file(fs::path(VX_SOURCE_DIR) / "examples/hello/hello.s", proj + "/hello.s");
  fs::copy_file(fs::path(VX_SOURCE_DIR) / "examples/hello/hello.lcf", proj + "/hello.lcf");
  dir.Write("proj/hello.vpj", "[FILES]\nhello.s\n[COMPILER]\n<VX_Options>\nFlags_Assembler=\nFlags_LINKER=\n"
                              "VX_OutputFile=hello.elf\nVX_LCFFile=hello.lcf\n");
  auto build = Run({SysconfigOption(), "/slickconfig:Release", proj + "/hello.vpj", "/b"});
  ASSERT_EQ(build.exitCode, 0) << build.out << build.err;
  EXPECT_TRUE(fs::exists(proj + "/Release/hello.o"));

  auto header = RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-h", "-s", proj + "/hello.elf"}, dir.path());
  ASSERT_EQ(header.exitCode, 0) << header.err;
  EXPECT_NE(header.out.find("EXEC (Executable file)"), std::string::npos);
  EXPECT_NE(header.out.find("PowerPC"), std::string::npos);
  EXPECT_NE(header.out.find(" __start"), std::string::npos);
  EXPECT_NE(header.out.find(" table"), std::string::npos);

  auto again = Run({SysconfigOption(), "/slickconfig:Release", proj + "/hello.vpj", "/b"});
  // The assembler writes no dependency list, so every build assembles again.
  EXPECT_EQ(again.exitCode, 0);
  EXPECT_NE(again.out.find("Checking dependencies on Release/hello.o\nCompiling hello.s\n"), std::string::npos)
      << again.out;

  auto dis = Run({SysconfigOption(), "/slickconfig:Release", proj + "/hello.vpj", "/Z"});
  EXPECT_EQ(dis.exitCode, 0) << dis.out;
  EXPECT_EQ(ReadText(bin + "/vs.record"), "run\narg Release/hello.s\n");
  EXPECT_NE(ReadText(proj + "/Release/hello.s").find("blr"), std::string::npos);
}

}  // namespace
}  // namespace vx::slick
