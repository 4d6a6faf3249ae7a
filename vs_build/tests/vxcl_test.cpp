// VxclTool as Visual Studio runs it: a real process over a project of the
// running-instance folder, building with the tool stand-in.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include "vxcl_fixture.h"

namespace vx::vsb {
namespace {

using testing::GameProject;
namespace fs = std::filesystem;

// Runs VxclTool as a child process and checks what it leaves behind: the exit code, the Build
// pane, the log, the task list, the project Globals, the output files and the tools' recorded
// command lines. A test sets up a GameProject, changes scripts, files or Globals, calls Run, and
// then searches the resulting texts with Has and Count. The order matters where a test runs the
// tool more than once: ClearRecords comes before a run whose tool calls are counted, and AgeAll
// before one whose result depends on file times. Expected texts are matched exactly, spacing
// included.
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }
// The search moves on by one character, so overlapping matches count: "aa" is found twice in
// "aaa". An empty part would match at each position and once at the end.
size_t Count(const std::string& text, const std::string& part) {
  size_t n = 0;
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

// Gives every file of the folder one time, `seconds` before now, so that
// they are all equally old and later writes are newer.
void AgeAll(const fs::path& folder, int seconds) {
  // The time is taken once, before the loop, so that the files end up with the same stamp however
  // long the walk takes. It is cut to whole seconds, which leaves no fraction for a coarser file
  // system to round.
  auto when = std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::seconds(seconds));
  for (const auto& e : fs::recursive_directory_iterator(folder))
    if (e.is_regular_file()) fs::last_write_time(e.path(), when);
}

TEST(VxclCommandLine, ErrorsPrintUsageAndTheNMakeHelp) {
  vx::testing::ScratchFolder scratch;
  // Each case breaks one rule. The first leaves out the target, and since the program name counts
  // too, five arguments are reported as 6. The second gives a project path that ends in a slash,
  // and the third a solution path that ends in a backslash.
  struct Case {
    std::vector<std::string> args;
    std::string says;
  } cases[] = {
      {{"-build", "s.sln", "p.vcproj", "Debug", "Win32"}, "    -Require 7 parameters but got 6.\n"},
      {{"-build", "s.sln", "/p/", "Debug", "Win32", "GCN"},
       "    -No longer support seperate project directory and project name arguments.\n"},
      {{"-build", "C:\\s\\", "p.vcproj", "Debug", "Win32", "GCN"}, "     Now require full project path"},
  };
  // No GameProject exists yet, so these errors have to come from the command line alone and appear
  // in the program's own output, not in a Build pane.
  for (const Case& c : cases) {
    std::vector<std::string> args = {VX_CL_TOOL};
    args.insert(args.end(), c.args.begin(), c.args.end());
    vx::testing::ProgramResult r = vx::testing::RunProgram(args, scratch.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_TRUE(r.out.starts_with("Error in command line: \n")) << r.out;
    EXPECT_TRUE(Has(r.out, c.says)) << r.out;
    EXPECT_TRUE(Has(r.out, "    arg[1] -> " + c.args[0] + "\n")) << r.out;
    EXPECT_TRUE(Has(r.out, "        \"$(VX_NET_INTEGRATION)\\VxclTool.exe\" -rebuild \"$(SolutionPath)\" "
                           "\"$(ProjectPath)\" $(ConfigurationName) $(PlatformName) PS2\n"))
        << r.out;
    EXPECT_TRUE(r.out.ends_with("    6) Repeat steps 3,4 and 5 for each configuration.\n"));
  }
  // Seven arguments after the program name: the seventh is ignored.
  GameProject g;
  vx::testing::ProgramResult r = vx::testing::RunProgram(
      {VX_CL_TOOL, "-build", g.solutionPath(), g.projectPath(), "Debug", "Win32", "GCN", "extra"}, g.scratch.path());
  EXPECT_EQ(r.exitCode, 0) << g.Pane();
}

TEST(VxclBuild, BuildsCompilesAssemblesAndLinksWithResponseFilesByteForByte) {
  GameProject g;
  vx::testing::ProgramResult r = g.Run("-build");
  ASSERT_EQ(r.exitCode, 0) << r.out << g.Pane();
  std::string pane = g.Pane();
  EXPECT_TRUE(pane.starts_with("\n, version ") || Has(pane, "------ Build Started: Project: game.vcproj : ")) << pane;
  // The two headings break their lines differently: the compiler's version follows "Compiling..."
  // on the same line, while the assembler's stands on a line of its own with a blank line after
  // it.
  EXPECT_TRUE(Has(pane, "\nCompiling...Stand-in compiler 1.0\n")) << pane;
  EXPECT_TRUE(Has(pane, "\nAssembling...\nStand-in assembler 1.0\n\n")) << pane;
  EXPECT_TRUE(Has(pane, "Compiler - 0 error(s), 0 warning(s)\n\n")) << pane;
  EXPECT_TRUE(Has(pane, "Linker - 0 error(s), 0 warning(s)\n\n")) << pane;
  EXPECT_TRUE(Has(pane, "------ Build Finished: Project: game.vcproj : ")) << pane;
  EXPECT_FALSE(Has(pane, "Don't know how to build")) << pane;  // .h and .txt are ignored
  EXPECT_TRUE(fs::exists(g.Out("main.o")));
  EXPECT_TRUE(fs::exists(g.Out("util.o")));
  EXPECT_TRUE(fs::exists(g.Out("start.o")));
  EXPECT_EQ(vx::testing::ReadText(g.Out("game.elf").string()), "linked\n");
  EXPECT_EQ(g.Now().activePane, L"Build");

  const std::string out = g.Out().string(), dir = g.projectDir.string();
  // The flags come from VX:CCFLAGS:Debug, "-g -O0 ", and are written with wider gaps than the
  // Global has; those spaces are part of the expected bytes. The -o option names the output
  // folder, not an object file.
  const std::string compilerResponse = "-g  -O0   -MD -msgstyle parseable  -ir \"" + dir +
                                       "\"  -I-  -o \"" + out + "\"  ";
  std::string cc = g.Record("cc");
  EXPECT_EQ(Count(cc, "run\n"), 3u) << cc;  // the version query and two sources
  EXPECT_TRUE(Has(cc, "run\narg -version\n")) << cc;
  // The compiler's response file is named without its folder, though it lies in the output folder,
  // so the compiler has to run with that folder as its current one. The linker's response file
  // below is named by its full path.
  EXPECT_TRUE(Has(cc, "run\narg @_VX_CommandLineOptions.crf\narg " + dir + "/main.c\nresponse _VX_CommandLineOptions.crf\n" +
                          compilerResponse + "\nend response\n"))
      << cc;
  std::string as = g.Record("as");
  // The assembler gets its options as plain arguments, with no response file, and -o names the
  // object itself.
  EXPECT_TRUE(Has(as, "run\narg -big\narg -o\narg " + out + "/start.o\narg " + dir + "/start.s\n")) << as;
  std::string ld = g.Record("ld");
  // Objects are listed by bare name, in the order in which the project lists their sources. The
  // -map flag comes from VX:LDFLAGS:Debug.
  EXPECT_TRUE(Has(ld, "response " + out + "/_VX_LinkerOptions.crf\n-application  -map   -msgstyle parseable -o \"" + out +
                          "/game.elf\"   \"main.o\" \"util.o\" \"start.o\"  \n\nend response\n"))
      << ld;
  // The log holds what the pane showed.
  EXPECT_TRUE(Has(g.Log(), "Compiler - 0 error(s), 0 warning(s)\n\n"));
}

TEST(VxclBuild, SecondBuildRebuildsOnlyWhatAChangedHeaderOrSourceReaches) {
  GameProject g;
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  // Sources, objects, dependency files and the linked program now share one time. The next build
  // must take equal times as up to date, so only a strictly newer file may cause work.
  AgeAll(g.projectDir, 100);
  g.ClearRecords();
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  EXPECT_EQ(g.Record("cc"), "");  // nothing to compile: not even its version is asked
  EXPECT_EQ(g.Record("ld"), "");  // nothing to link: the heading is not even shown
  std::string log = g.Log();
  EXPECT_TRUE(Has(log, "No Rebuild: Source file " + (g.projectDir / "main.c").string() + "\n")) << log;
  EXPECT_TRUE(Has(log, "No Link: file " + g.Out("game.elf").string() + "\n")) << log;

  // A newer header: the source whose dependency file names it is compiled again, and the output relinked.
  GameProject::Write(g.projectDir / "inc/a.h", "int a, b;\n");
  g.ClearRecords();
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  std::string cc = g.Record("cc");
  // The scripted compiler names the same header in the dependency file of util.c too, so this line
  // checks one of the sources that the header reaches.
  EXPECT_TRUE(Has(cc, "arg " + (g.projectDir / "main.c").string())) << cc;
  EXPECT_TRUE(Has(g.Log(), "Rebuild: Dependency on file " + (g.projectDir / "inc/a.h").string() + "\n"));
  EXPECT_TRUE(Has(g.Record("ld"), "run\n"));

  // An object whose dependency file is gone cannot be trusted: rebuilt.
  AgeAll(g.projectDir, 100);
  fs::remove(g.Out("util.d"));
  g.ClearRecords();
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  cc = g.Record("cc");
  EXPECT_TRUE(Has(cc, "arg " + (g.projectDir / "util.c").string())) << cc;
  // main.c still has its dependency file and is no newer than its object, so compiling only util.c
  // shows that the check is made for each source by itself.
  EXPECT_FALSE(Has(cc, "arg " + (g.projectDir / "main.c").string())) << cc;

  // A rebuild compiles everything without a look at the times.
  g.ClearRecords();
  ASSERT_EQ(g.Run("-rebuild").exitCode, 0) << g.Pane();
  // One version query and two sources, as in a first build, though nothing has changed since the
  // run before.
  EXPECT_EQ(Count(g.Record("cc"), "run\n"), 3u);
  EXPECT_FALSE(Has(g.Log(), "Checking dependencies"));
}

TEST(VxclBuild, ToolMessagesReachThePaneTheTaskListAndTheExitCode) {
  GameProject g;
  // A message starts with a line that gives its kind, then a line with file and line number, an
  // optional "=" line with the source text, and ">" lines with the message. The script names
  // main.c whichever source is compiled, so the two compiles report the same error. The note must
  // not become a task.
  g.Script("cc",
           "version Stand-in compiler 1.0\n"
           "out |cc|Error\n"
           "out (main.c|12|0|0)\n"
           "out = int x = y\n"
           "out >undefined identifier 'y'\n"
           "out >second line\n"
           "out |cc|Note\n"
           "out (main.c|1|0|0)\n"
           "out >only a note\n"
           "exit 1\n");
  // Fails without a message, so the tool has to make up an error of its own; otherwise the failure
  // would show neither in the task list nor in the error count.
  g.Script("as", "version A 1\nexit 2\n");
  vx::testing::ProgramResult r = g.Run("-build");
  // The run ends with 1 even though the assembler ended with 2: a tool's own status is not passed
  // on.
  EXPECT_EQ(r.exitCode, 1);
  vs::SolutionData s = g.Now();
  std::vector<std::wstring> shown;
  for (const vs::TaskItem& t : s.tasks) shown.push_back(t.text);
  // Two compiles with one recognised error each; the assembler failed silently.
  ASSERT_EQ(s.tasks.size(), 3u) << g.Pane();
  // Text and description lay out the same message differently. The text opens with place and
  // source line, main.c(12) and "int x = y", and indents the message lines with tabs; the
  // description leaves out place and source and ends with a space before its line break.
  EXPECT_EQ(s.tasks[0].text, L"main.c(12) : Compiler Error :  (int x = y )\n\tundefined identifier 'y'\n\tsecond line\n\n");
  EXPECT_EQ(s.tasks[0].description, L"Compiler Error : undefined identifier 'y'\nsecond line \n");
  EXPECT_EQ(s.tasks[0].priority, 3);
  EXPECT_EQ(s.tasks[0].subcategory, L"Compiler");
  EXPECT_EQ(s.tasks[0].file, L"main.c");
  EXPECT_EQ(s.tasks[0].line, 12);
  EXPECT_EQ(s.tasks[2].text, vs::Widen((g.projectDir / "start.s").string() + "(0) : Assembler Error : " + g.Tool("as") +
                                        " ended with status 2 and reported no error\n\n"));
  std::string pane = g.Pane();
  EXPECT_TRUE(Has(pane, "Compiler - 2 error(s), 0 warning(s)\n\n")) << pane;
  EXPECT_TRUE(Has(pane, "Assembler - 1 error(s), 0 warning(s)\n\n")) << pane;
  EXPECT_FALSE(Has(pane, "\nLinking...")) << pane;  // no link after a failed compile
}

TEST(VxclBuild, AResponseFileThatCannotBeWrittenStopsTheCompile) {
  GameProject g;
  // A folder of that name makes opening the file fail for any user, whereas a write-protected
  // folder would not stop a test that runs as root.
  fs::create_directories(g.Out("_VX_CommandLineOptions.crf"));  // a folder where the file must go
  vx::testing::ProgramResult r = g.Run("-build");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(Has(g.Pane(), "Error: cannot write the response file _VX_CommandLineOptions.crf: Is a directory.\n"))
      << g.Pane();
  EXPECT_EQ(g.Record("cc"), "");  // stopped before its first run, its version query included
  EXPECT_FALSE(fs::exists(g.Out("main.o")));
}

TEST(VxclBuild, ALibraryProjectBuildsItsLibrary) {
  GameProject g;
  // Replaces "-application -map " as a whole, so no map is asked for and the output's name changes
  // from game.elf to game.a.
  g.SetGlobal(L"VX:LDFLAGS:Debug", L"-library ", true);
  vx::testing::ProgramResult r = g.Run("-build");
  ASSERT_EQ(r.exitCode, 0) << g.Pane();
  EXPECT_TRUE(fs::exists(g.Out("main.o")));
  EXPECT_EQ(vx::testing::ReadText(g.Out("game.a").string()), "linked\n");
  EXPECT_TRUE(Has(g.Record("ld"), "-library   -msgstyle parseable -o \"" + g.Out("game.a").string() + "\""));
  // A failing library build fails the run.
  g.Script("ld", "version L 1\nexit 1\n");
  // Without this the library from the first build could count as up to date, the linker would not
  // run, and its scripted failure would go unseen.
  fs::remove(g.Out("game.a"));
  EXPECT_EQ(g.Run("-build").exitCode, 1);
}

TEST(VxclBuild, VuSourcesVerboseModeAndAMissingLinker) {
  GameProject g;
  GameProject::Write(g.projectDir / "v.vsm", "vu\n");
  // One update makes the whole change. The new mapping sends .vsm to the VU assembler, the word
  // Verbose stands in the application list without a "=", and "nold" is a name for which the
  // fixture makes no link, so that linker does not exist.
  g.folder.Update(g.instance, [&](vs::SolutionData& s) {
    vs::ProjectData& p = s.projects[0];
    p.files.push_back({vs::Widen((g.projectDir / "v.vsm").string()), {}});
    p.globals[L"VX:MAPPINGS:GCN"].value = std::wstring(L"Compiler=.c|Assembler=.s|VUAssembler=.vsm|Ignored=.h;.txt");
    p.globals[L"VX:APPS:GCN"].value = vs::Widen("Verbose;Compiler=" + g.Tool("cc") + ";Linker=" + g.Tool("nold") +
                                                ";VUAssembler=" + g.Tool("vu") + ";Assembler=" + g.Tool("as"));
    p.globals[L"VX:VUFLAGS:Debug"].value = std::wstring(L"-quiet ");
    p.globals[L"VX:SYSTEM_INCLUDES:Debug"] = {std::wstring(L"/sdk/include"), true};
    return true;
  });
  g.Script("vu", "version V 2\nproduct .o\nvu object\n.\n");
  vx::testing::ProgramResult r = g.Run("-build");
  EXPECT_EQ(r.exitCode, 1);  // the linker is missing
  const std::string out = g.Out().string(), dir = g.projectDir.string();
  std::string vu = g.Record("vu");
  EXPECT_TRUE(Has(vu, "run\narg --version\n")) << vu;
  // The dependency file is asked for with --MD and its full path, and the project folder comes
  // before the system include folder. The version query above has two dashes, while the compiler's
  // has one.
  EXPECT_TRUE(Has(vu, "run\narg -quiet\narg --MD\narg " + out + "/v.d\narg -I\narg " + dir + "\narg -I\narg /sdk/include\narg -o\narg " +
                          out + "/v.o\narg " + dir + "/v.vsm\n"))
      << vu;
  EXPECT_TRUE(Has(g.Record("cc"), " -MD -msgstyle parseable  -verbose  -ir "));
  std::string pane = g.Pane();
  EXPECT_TRUE(Has(pane, "VxclTool -- Verbose Mode Activated\n")) << pane;
  EXPECT_TRUE(Has(pane, "\nAssembling (VUAssembler)...\n")) << pane;
  EXPECT_TRUE(Has(pane, "VUAssembler - 0 error(s), 0 warning(s)\n\n")) << pane;
  EXPECT_TRUE(Has(pane, "\n\nC/Cpp Compiler -- Command Line: " + g.Tool("cc") + " @\"_VX_CommandLineOptions.crf\" \"" + dir +
                            "/main.c\" > \"main.vxl\"\n\n\n"))
      << pane;
  // The missing linker is reported only when the build reaches the link. The sources have been
  // compiled and assembled by then, as the checks above show.
  EXPECT_TRUE(Has(pane, "\nNeed to link but the linker app is undefined or does not exist...\n\t" + g.Tool("nold") + "\n\n"))
      << pane;
}

TEST(VxclMailbox, RunAndDebugRequestsLeaveTheLaunchCommandLine) {
  // The Global works in both directions: a request goes in before the run, and the command line to
  // launch, or an empty text, is left there after it. The match is exact, so "run" in small
  // letters leaves nothing to launch.
  struct Case {
    std::string type;
    std::wstring mailbox;
    std::string tool;  // empty: no command line is left
  } cases[] = {
      {"-build", L"RUN", "runutil"},
      {"-build", L"DEBUG", "debugger"},
      {"-run", L"", "runutil"},
      {"-debug", L"", "debugger"},
      {"-run", L"DEBUG", "debugger"},  // the debugger's line is written last and stays
      {"-build", L"run", ""},          // not a request, but still emptied
  };
  for (const Case& c : cases) {
    GameProject g;
    g.SetGlobal(L"VX PostBuild Event", c.mailbox);
    ASSERT_EQ(g.Run(c.type).exitCode, 0) << g.Pane();
    // An empty text is expected where no request was made, not "<absent>": the Global stays in the
    // project and only loses its value.
    std::wstring expected =
        c.tool.empty() ? L"" : vs::Widen("\"" + g.Tool(c.tool) + "\" \"" + g.Out("game.elf").string() + "\"");
    EXPECT_EQ(g.Global(L"VX PostBuild Event"), expected) << c.type;
  }
  // A request whose application is missing fails the run.
  GameProject g;
  fs::remove(g.Tool("runutil"));
  EXPECT_EQ(g.Run("-run").exitCode, 1);
  EXPECT_TRUE(Has(g.Pane(), "\nNeed to execute the run util but the run util is undefined or does not exist...\n\t" +
                                g.Tool("runutil") + "\n\n"));
}

TEST(VxclEvents, ListedFilesAreBuiltWithoutChecksOrLinkAndTheGlobalsEmptied) {
  GameProject g;
  ASSERT_EQ(g.Run("-build").exitCode, 0);
  g.ClearRecords();
  std::wstring main = vs::Widen((g.projectDir / "main.c").string());
  // The empty entries between and after the semicolons must be skipped, leaving main.c twice. The
  // build before has made main.o up to date, so both compiles show that listed files are built
  // without a look at the times.
  g.SetGlobal(L"VX Compile Event", main + L";;" + main + L";");
  g.SetGlobal(L"VX:Build:Debug", L"REBUILD");
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  // The trailing space matters. A compile records "response _VX_CommandLineOptions.crf" and later
  // "end response" with a line break straight after it, so only the first is counted, and the
  // version query, which has no response file, adds nothing.
  EXPECT_EQ(Count(g.Record("cc"), "response "), 2u);  // listed twice, built twice, no check
  EXPECT_EQ(g.Record("ld"), "");
  EXPECT_EQ(g.Global(L"VX Compile Event"), L"");
  EXPECT_EQ(g.Global(L"VX:Build:Debug"), L"REBUILD");  // not read with a file list
  // The next whole build takes the rebuild request and empties it.
  g.ClearRecords();
  ASSERT_EQ(g.Run("-build").exitCode, 0);
  EXPECT_EQ(g.Global(L"VX:Build:Debug"), L"");
  // Nothing is out of date here, so the two compiles, main.c and util.c, come from the REBUILD
  // request alone.
  EXPECT_EQ(Count(g.Record("cc"), "response "), 2u);
}

TEST(VxclEvents, PreprocessingOpensItsOutputInVisualStudio) {
  GameProject g;
  g.Script("cc", "version C 1\nout #line 1 \"main.c\"\n");
  std::wstring main = vs::Widen((g.projectDir / "main.c").string());
  std::wstring startS = vs::Widen((g.projectDir / "start.s").string());
  g.SetGlobal(L"VX Preprocess Event", main + L";" + startS);
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  std::string cc = g.Record("cc");
  EXPECT_TRUE(Has(cc, " -MD -msgstyle parseable  -preprocess ")) << cc;
  EXPECT_EQ(Count(cc, "response "), 1u);  // start.s is not mapped for preprocessing
  EXPECT_EQ(g.Record("as"), "");
  EXPECT_EQ(g.Record("ld"), "");
  // What the compiler prints becomes the preprocessed file, whose name is the source's with "#" in
  // front, in the output folder.
  EXPECT_EQ(vx::testing::ReadText(g.Out("#main.c").string()), "#line 1 \"main.c\"\n");
  vs::SolutionData s = g.Now();
  ASSERT_EQ(s.documents.size(), 1u);
  EXPECT_EQ(s.documents[0].first, vs::Widen(g.Out("#main.c").string()));
  EXPECT_EQ(s.documents[0].second, L"{7651A701-06E5-11D1-8EBD-00A0C90F26EA}");
  EXPECT_EQ(g.Global(L"VX Preprocess Event"), L"");
}

TEST(VxclClean, RemovesOutputsAndNothingElsewhere) {
  GameProject g;
  ASSERT_EQ(g.Run("-build").exitCode, 0);
  GameProject::Write(g.Out("keep.c"), "x");
  g.SetGlobal(L"VX PostBuild Event", L"RUN");
  // The capital C is deliberate input: this spelling must clean just as "-clean" does below.
  vx::testing::ProgramResult r = g.Run("-Clean");
  EXPECT_EQ(r.exitCode, 0);
  std::string pane = g.Pane();
  EXPECT_TRUE(Has(pane, "Performing clean build\nRemoving result file: " + g.Out("game.elf").string() + "\n")) << pane;
  EXPECT_TRUE(Has(pane, "Removing output files of type: *.o\n")) << pane;
  EXPECT_TRUE(Has(pane, "\tremoving file: main.o\n")) << pane;
  EXPECT_EQ(Count(pane, "Removing output files of type: "), 10u);
  // Besides objects and the linked program, a clean takes dependency files, response files and the
  // .vxl files that hold a tool's output. keep.c lies in the same folder but has none of the
  // removed types.
  for (const char* gone : {"main.o", "main.d", "_VX_CommandLineOptions.crf", "main.vxl", "game.elf"})
    EXPECT_FALSE(fs::exists(g.Out(gone))) << gone;
  EXPECT_TRUE(fs::exists(g.Out("keep.c")));
  EXPECT_EQ(g.Global(L"VX PostBuild Event"), L"RUN");  // a clean reads no event Global

  // The output folder cannot be entered: nothing in the current folder goes.
  GameProject h;
  GameProject::Write(h.scratch.path() / "victim.o", "x");
  GameProject::Write(h.Out("x"), "");
  fs::remove_all(h.Out());
  // With a plain file named Debug the tool cannot change into its output folder. Were it to go on,
  // its *.o pattern would apply to the folder it was started in, the scratch folder, and delete
  // victim.o.
  GameProject::Write(h.Out(), "a file where the folder should be");
  EXPECT_EQ(h.Run("-clean").exitCode, 0);
  EXPECT_TRUE(fs::exists(h.scratch.path() / "victim.o"));
}

TEST(VxclAttach, FindsTheInstanceHoldingTheSolutionElseTheActiveOne) {
  GameProject g;
  // Another Visual Studio with another solution, registered before and after.
  vs::SolutionData other;
  other.fullName = L"/elsewhere/other.sln";
  // This instance is written by hand under a chosen name, so that the test knows its path for
  // SetActive and Read below.
  fs::path before = g.folder.folder() / "0-first.vsinstance";
  GameProject::Write(before, vs::FormatInstance(other));
  g.folder.Register(other);
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  EXPECT_TRUE(Has(g.Pane(), "Build Finished"));
  EXPECT_TRUE(Has(g.Log(), "Found the build solution and dte objects.\nFound build project object.\n"));

  // The solution path in other letter case: no match; the active Visual
  // Studio shows the settings warning.
  g.folder.SetActive(before);
  // With the X appended, the path matches neither solution, so the tool falls back to the active
  // instance. That one holds no project, which is why the settings are reported as not set and the
  // run fails.
  vx::testing::ProgramResult r = vx::testing::RunProgram(
      {VX_CL_TOOL, "-build", g.solutionPath() + "X", g.projectPath(), "Debug", "Win32", "GCN"}, g.scratch.path());
  EXPECT_EQ(r.exitCode, 1);
  vs::SolutionData active = g.folder.Read(before);
  std::string pane = vs::Narrow(active.panes[L"Build"]);
  EXPECT_TRUE(Has(pane, "Warning: Project preferences are not set. Must be a pre-release project.\n")) << pane;
  // The log is found under g's project although the pane belongs to the other instance: its place
  // follows from the project path on the command line.
  EXPECT_TRUE(Has(g.Log(), "Did not find the build solution referenceing unknown dte object (Must be debugging).\n"));
}

TEST(VxclFileList, EngineFailuresEndTheLoadWithTheirMessage) {
  struct Case {
    std::wstring fault;
    std::string message;
  } cases[] = {
      {L"files", "Error: cannot get file collection from  VCProject."},
      {L"count", "Error: cannot get count of IVCCollection."},
      {L"item", "Error: cannot get file item at index of IVCCollection."},
      {L"configurations", "Error:  cannot get the FileConfiguration collection of the VCFile."},
      {L"excluded", "Error: cannot query ExcludedFromBuild of the VCFileConfiguration."},
      {L"name", "Error: cannot get the name of the VCFile."},
  };
  for (const Case& c : cases) {
    GameProject g;
    // Each fault makes one step of reading the project's file list fail. The load must stop at
    // that step with its own message, before the compiler is run even for its version.
    g.folder.Update(g.instance, [&](vs::SolutionData& s) {
      s.projects[0].faults.engine.insert(c.fault);
      return true;
    });
    EXPECT_EQ(g.Run("-build").exitCode, 1);
    EXPECT_TRUE(Has(g.Pane(), "\n****** " + c.message + " ******\n")) << g.Pane();
    EXPECT_EQ(g.Record("cc"), "");
  }
  GameProject g;
  g.folder.Update(g.instance, [&](vs::SolutionData& s) {
    s.projects[0].hasVcProject = false;
    s.projects[0].files.push_back({L"/p/x.rc", {}});
    return true;
  });
  EXPECT_EQ(g.Run("-build").exitCode, 1);
  EXPECT_TRUE(Has(g.Pane(), "\n****** Error: cannot get VCProject objet form Project. ******\n"));
  // An extension the map does not hold is named, and the build goes on without it.
  GameProject h;
  h.folder.Update(h.instance, [&](vs::SolutionData& s) {
    s.projects[0].files.push_back({L"/p/x.rc", {}});
    // The key joins configuration and platform as Run passes them, "Debug" and "Win32".
    s.projects[0].files[1].excludedIn = {L"Debug|Win32"};  // util.c: left out of Debug only
    return true;
  });
  ASSERT_EQ(h.Run("-build").exitCode, 0);
  EXPECT_TRUE(Has(h.Pane(), "Don't know how to build .rc file type (/p/x.rc excluded from the build).\n"));
  EXPECT_FALSE(Has(h.Record("cc"), "util.c"));
}

}  // namespace
}  // namespace vx::vsb
