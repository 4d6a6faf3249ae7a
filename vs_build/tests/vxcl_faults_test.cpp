// What a user of VxclTool must be able to rely on, one row per case: a
// build or clean keeps every file and setting it did not make, and every
// failure fails the run and says its cause. Each row is a project in a
// running Visual Studio of the instance folder, built by the real VxclTool
// process with the tool stand-in, from a current folder of its own (so a
// tool that ran in the wrong folder is seen).
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <ctime>

#include <functional>
#include <sstream>
#include <thread>

#include "addin_fixture.h"
#include "listsettingsdlg.h"
#include "projectprefs.h"
#include "tools.h"
#include "varnixcraftoptionsdlg.h"
#include "vx/testing/dependency_forms.h"
#include "vx/testing/job_at_terminal.h"
#include "vxcl.h"
#include "vxcl_fixture.h"

namespace vx::vsb::fault_rows {

using testing::GameProject;
using vx::testing::ProgramResult;
namespace fs = std::filesystem;

bool Says(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// Makes a folder current for the rows' runs and restores the previous one.
class CurrentFolder {
 public:
  explicit CurrentFolder(const fs::path& folder) : previous_(fs::current_path()) { fs::current_path(folder); }
  ~CurrentFolder() { fs::current_path(previous_); }
  CurrentFolder(const CurrentFolder&) = delete;
  CurrentFolder& operator=(const CurrentFolder&) = delete;

 private:
  fs::path previous_;
};

struct Row {
  const char* what;
  std::function<void(GameProject&)> setup;
  std::vector<std::string> types;  // run in turn; the last run is judged
  int exitCode;
  std::vector<std::string> says;  // each in the pane, on standard output or on standard error
  std::function<void(GameProject&, const ProgramResult&)> check;
  std::string configuration = "Debug";
};

// The folder each row's runs start in.
fs::path Elsewhere(const GameProject& g) { return g.scratch.path() / "elsewhere"; }

void RunRows(const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    GameProject g;
    fs::create_directories(Elsewhere(g));
    CurrentFolder here(Elsewhere(g));
    if (row.setup) row.setup(g);
    ProgramResult r;
    for (const std::string& type : row.types) r = g.Run(type, row.configuration);
    std::string said = g.Pane() + r.out + r.err;
    EXPECT_EQ(r.exitCode, row.exitCode) << said;
    for (const std::string& part : row.says) EXPECT_TRUE(Says(said, part)) << part << "\n---\n" << said;
    if (row.check) row.check(g, r);
  }
}

// The project's applications with verbose output on, so that what a clean
// keeps is named.
void Verbose(GameProject& g) {
  g.SetGlobal(L"VX:APPS:GCN", L"Verbose;" + g.Global(L"VX:APPS:GCN"), true);
}

void AddProjectFile(GameProject& g, const fs::path& path) {
  g.folder.Update(g.instance, [&](vs::SolutionData& s) {
    s.projects[0].files.push_back({vs::Widen(path.string()), {}});
    return true;
  });
}

std::string Contents(const fs::path& path) { return vx::testing::ReadText(path.string()); }

// A folder path of more than 300 characters under the project.
std::string LongFolder(const GameProject& g) {
  fs::path p = g.projectDir;
  for (char c : {'a', 'b', 'c', 'd', 'e'}) p /= std::string(60, c);
  return p.string();
}

// The options dialog as a user drives it: one include folder and one
// source tree of a long path added, then OK and OK to the question.
void SaveLongPathsThroughTheDialog(GameProject& g) {
  using addin::IncludeSettingsDlg;
  using addin::SourceTreeSettingsDlg;
  using addin::VarnixcraftOptionsDlg;
  std::unique_ptr<vs::Project> project = g.folder.OpenProject(g.instance, vs::Widen(g.projectPath()));
  addin::testing::ScriptedUi ui;
  ui.answers = {addin::ui::kIdOk};
  std::ostringstream complaints;
  VarnixcraftOptionsDlg dialog(project.get(), &ui, &complaints);
  dialog.OnInitDialog();
  addin::ui::Dialog& includes = *dialog.Page(VarnixcraftOptionsDlg::kIncludesPage);
  ASSERT_TRUE(includes.Type(IncludeSettingsDlg::kPath, LongFolder(g)));
  ASSERT_TRUE(includes.Click(IncludeSettingsDlg::kAdd));
  addin::ui::Dialog& trees = *dialog.Page(VarnixcraftOptionsDlg::kSourceTreesPage);
  ASSERT_TRUE(trees.Type(SourceTreeSettingsDlg::kName, "DEEP"));
  ASSERT_TRUE(trees.Type(SourceTreeSettingsDlg::kPath, LongFolder(g)));
  ASSERT_TRUE(trees.Click(SourceTreeSettingsDlg::kAdd));
  dialog.Click(addin::ui::kIdOk);
  ASSERT_TRUE(dialog.ended());
}

TEST(VxclKeepsWhatItDidNotMake, Rows) {
  std::vector<Row> rows = {
      {"a clean keeps the result file when it lies outside the output folder",
       [](GameProject& g) {
         Verbose(g);
         g.SetGlobal(L"VX:LDFLAGS:Debug", vs::Widen("-o " + (g.projectDir / "util.c").string() + " -application -map "),
                     true);
       },
       {"-clean"}, 0, {"Keeping result file: "},
       [](GameProject& g, const ProgramResult& r) {
         EXPECT_EQ(Contents(g.projectDir / "util.c"), "int u;\n");
         EXPECT_FALSE(Says(g.Pane() + r.out, "Removing result file")) << g.Pane();
       }},
      {"a clean keeps files of the output types that no build of the project writes",
       [](GameProject& g) {
         Verbose(g);
         fs::create_directories(g.Out());
         for (const char* user : {"prebuilt.a", "handwritten.d", "layout.xmap", "legacy.obj", "tools.lib"})
           GameProject::Write(g.Out(user), "mine\n");
       },
       {"-build", "-clean"}, 0,
       {"\tremoving file: main.o\n", "\tkeeping file: prebuilt.a (not written by a build of this project)\n"},
       [](GameProject& g, const ProgramResult&) {
         for (const char* user : {"prebuilt.a", "handwritten.d", "layout.xmap", "legacy.obj", "tools.lib"})
           EXPECT_EQ(Contents(g.Out(user)), "mine\n") << user;
         for (const char* made : {"main.o", "main.d", "util.o", "start.o", "main.vxl", "CompVersion.vxl",
                                  "LinkerOutput.vxl", "_VX_CommandLineOptions.crf", "_VX_LinkerOptions.crf",
                                  "game.elf", "game.vcproj.dump"})
           EXPECT_FALSE(fs::exists(g.Out(made))) << made;
       }},
      {"a clean keeps a file of the project's file list that the result names",
       [](GameProject& g) {
         fs::create_directories(g.Out());
         GameProject::Write(g.Out("boot.elf"), "the project's own\n");
         AddProjectFile(g, g.Out("boot.elf"));
         g.SetGlobal(L"VX:LDFLAGS:Debug", vs::Widen("-o " + g.Out("boot.elf").string() + " -application "), true);
       },
       {"-clean"}, 0, {"Finished clean build\n"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(Contents(g.Out("boot.elf")), "the project's own\n");
       }},
      {"a clean that cannot read the project's file list removes nothing and fails",
       [](GameProject& g) {
         fs::create_directories(g.Out());
         GameProject::Write(g.Out("main.o"), "object\n");
         g.folder.Update(g.instance, [](vs::SolutionData& s) {
           s.projects[0].faults.engine.insert(L"name");
           return true;
         });
       },
       {"-clean"}, 1,
       {"Error: the project's file list cannot be read (Error: cannot get the name of the VCFile.); nothing was "
        "removed.\n"},
       [](GameProject& g, const ProgramResult&) { EXPECT_EQ(Contents(g.Out("main.o")), "object\n"); }},
      {"the layout upgrade keeps the per-target settings a project already has",
       [](GameProject& g) {
         g.SetGlobal(L"Varnixcraft Project", L"1.1", true);
         g.SetGlobal(L"VX:MAPPINGS:GCN", L"Compiler=.c|Assembler=.s|Linker=.a;.o|Ignored=.h;.txt", true);
       },
       {"-build"}, 0, {"Linker - 0 error(s), 0 warning(s)"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(g.Global(L"Varnixcraft Project"), L"1.2");
         EXPECT_EQ(g.Global(L"VX:Configs:GCN"), L"Debug;Release");
         EXPECT_EQ(g.Global(L"VX:MAPPINGS:GCN"), L"Compiler=.c|Assembler=.s|Linker=.a;.o|Ignored=.h;.txt");
         EXPECT_TRUE(g.Global(L"VX:APPS:GCN").starts_with(vs::Widen("Compiler=" + g.Tool("cc"))));
       }},
      {"an output folder with a file in its way fails before any tool runs",
       [](GameProject& g) { GameProject::Write(g.Out(), "a file where the folder should be"); },
       {"-build"}, 1, {"Error: cannot use the output folder "},
       [](GameProject& g, const ProgramResult& r) {
         EXPECT_TRUE(Says(g.Pane(), "Error: cannot use the output folder " + g.Out().string() +
                                        ": a file of that name is in the way.\n"))
             << g.Pane();
         EXPECT_EQ(r.err, "");  // the pane shows it
         EXPECT_EQ(g.Record("cc"), "");
         EXPECT_TRUE(fs::is_empty(Elsewhere(g)));
       }},
      {"include and source-tree paths over 260 characters are stored and built with whole",
       SaveLongPathsThroughTheDialog, {"-build"}, 0, {"Compiler - 0 error(s)"},
       [](GameProject& g, const ProgramResult&) {
         const std::wstring whole = vs::Widen(LongFolder(g));
         EXPECT_EQ(g.Global(L"VX:INCLUDES:Debug"), L"Recursive;" + whole);
         EXPECT_EQ(g.Global(L"VX:TREES"), L"DEEP=" + whole);
         EXPECT_TRUE(Says(g.Record("cc"), "-ir \"" + LongFolder(g) + "\" ")) << g.Record("cc");
       }},
  };
  RunRows(rows);
}

TEST(VxclNamesEveryFailure, Rows) {
  std::vector<Row> rows = {
      {"a compiler that answers success without writing its object fails the step",
       [](GameProject& g) { g.Script("cc", "version Stand-in compiler 1.0\n"); },
       {"-build"}, 1, {"Compiler - 2 error(s), 0 warning(s)"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "main.c(0) : Compiler Error : " + g.Tool("cc") +
                                        " reported no error but did not write " + g.Out("main.o").string() + "\n"))
             << g.Pane();
         EXPECT_EQ(g.Record("ld"), "");  // nothing is linked
       }},
      {"an object left by an earlier build is not taken for the compiler's work",
       [](GameProject& g) {
         fs::create_directories(g.Out());
         GameProject::Write(g.Out("main.o"), "stale\n");
         g.Script("cc", "version Stand-in compiler 1.0\n");
       },
       {"-rebuild"}, 1, {"reported no error but did not write "},
       [](GameProject& g, const ProgramResult&) { EXPECT_FALSE(fs::exists(g.Out("main.o"))); }},
      {"a mapping value that cannot be read fails the build naming the Global",
       [](GameProject& g) { g.SetGlobal(L"VX:MAPPINGS:GCN", L"Compiler:.c;.cpp|Linker=.a;.o|Assembler=.s", true); },
       {"-build"}, 1,
       {"Error: the Global \"VX:MAPPINGS:GCN\" cannot be read: the group \"Compiler:.c;.cpp\" has no \"=\""},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(g.Record("cc"), "");
         EXPECT_FALSE(Says(g.Pane(), "Don't know how to build"));
         EXPECT_FALSE(Says(g.Pane(), "pre-release project"));
       }},
      {"a file of an extension no tool takes stays a note",
       [](GameProject& g) {
         GameProject::Write(g.projectDir / "game.rc", "resources\n");
         AddProjectFile(g, g.projectDir / "game.rc");
       },
       {"-build"}, 0, {"Don't know how to build .rc file type"}, nullptr},
      {"a compiler that is not executable is named with its path and the reason",
       [](GameProject& g) {
         fs::remove(g.Tool("cc"));
         GameProject::Write(g.Tool("cc"), "not a program\n");
         fs::permissions(g.Tool("cc"), fs::perms::owner_read | fs::perms::owner_write);
       },
       {"-build"}, 1, {"Compiler Error : "},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "Compiler Error : " + g.Tool("cc") +
                                        " cannot be started: Permission denied (the file is not "
                                        "executable)\n"))
             << g.Pane();
         EXPECT_FALSE(Says(g.Pane(), "Unknown error(s)"));
       }},
      {"a folder in the compiler's place is named as a folder, not as a file refused",
       [](GameProject& g) {
         fs::remove(g.Tool("cc"));
         fs::create_directory(g.Tool("cc"));
       },
       {"-build"}, 1, {},
       [](GameProject& g, const ProgramResult&) {
         const std::string cc = g.Tool("cc");
         EXPECT_TRUE(Says(g.Pane(),
                          "\nNeed to compile but the compiler app is undefined or does not "
                          "exist...\n\t" +
                              cc + "\n\nCause: " + cc + ": Is a directory.\n"))
             << g.Pane();
       }},
      {"a compiler script without its #! line is named as such",
       [](GameProject& g) {
         fs::remove(g.Tool("cc"));
         GameProject::Write(g.Tool("cc"), "echo hello\n");
         fs::permissions(g.Tool("cc"), fs::perms::owner_all);
       },
       {"-build"}, 1,
       {"cannot be started: Exec format error (it is no program, nor a script whose first line "
        "names its interpreter with #!)\n"},
       nullptr},
      {"a compiler script whose interpreter is missing names the interpreter",
       [](GameProject& g) {
         fs::remove(g.Tool("cc"));
         GameProject::Write(g.Tool("cc"), "#!/nonexistent/interpreter -x\necho hello\n");
         fs::permissions(g.Tool("cc"), fs::perms::owner_all);
       },
       {"-build"}, 1,
       {"cannot be started: No such file or directory (its interpreter /nonexistent/interpreter cannot be found)\n"},
       nullptr},
      {"a linker that cannot be started is named",
       [](GameProject& g) {
         fs::remove(g.Tool("ld"));
         GameProject::Write(g.Tool("ld"), "not a program\n");
         fs::permissions(g.Tool("ld"), fs::perms::owner_read);
       },
       {"-build"}, 1, {"Linker Error : "},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "Linker Error : " + g.Tool("ld") + " cannot be started: Permission denied"))
             << g.Pane();
       }},
      {"a configuration the settings do not list says so in the pane",
       nullptr, {"-build"}, 1,
       {"Warning: Project preferences are not set.",
        "Cause: the configuration \"Final\" is not one of \"VX:Configs:GCN\" (\"Debug;Release\").\n"},
       [](GameProject& g, const ProgramResult& r) {
         EXPECT_TRUE(Says(g.Pane(), "Cause: the configuration \"Final\"")) << g.Pane();
         EXPECT_EQ(r.err, "");
       },
       "Final"},
      {"no instance folder: the cause goes to standard error",
       [](GameProject&) { ::unsetenv(vs::kInstanceFolderVariable); }, {"-build"}, 1, {},
       [](GameProject&, const ProgramResult& r) {
         EXPECT_TRUE(Says(r.out, "Warning: Project preferences are not set.")) << r.out;
         EXPECT_TRUE(Says(r.err, "Cause: the environment variable VX_VS_INSTANCES is not set")) << r.err;
       }},
      {"a solution no running Visual Studio has open: the cause goes to standard error",
       [](GameProject& g) {
         g.folder.Update(g.instance, [](vs::SolutionData& s) {
           s.fullName = L"/elsewhere/other.sln";
           return true;
         });
       },
       {"-build"}, 1, {},
       [](GameProject& g, const ProgramResult& r) {
         EXPECT_TRUE(Says(r.err, "Cause: no running Visual Studio (instance folder " + g.folder.folder().string() +
                                     ") has the solution " + g.solutionPath() + " open.\n"))
             << r.err;
       }},
  };
  RunRows(rows);
}

// The add-in offers a project exactly when the driver builds it.
TEST(VxclMarker, TheAddInAndTheDriverReadTheMarkerAlike) {
  struct Case {
    std::wstring marker;
    bool project;
  } cases[] = {{L"0x2", false}, {L"inf", false}, {L"1.0", false}, {L"1.1", true}, {L"1.10", true}, {L"2", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(vs::Narrow(c.marker));
    GameProject g;
    g.SetGlobal(L"Varnixcraft Project", c.marker, true);
    std::unique_ptr<vs::Project> project = g.folder.OpenProject(g.instance, vs::Widen(g.projectPath()));
    EXPECT_EQ(addin::ProjectPrefs::IsVXProject(project.get()), c.project);
    project.reset();
    // A clean reads the settings as a build does, and runs no tool.
    ProgramResult r = g.Run("-clean");
    EXPECT_EQ(r.exitCode, c.project ? 0 : 1) << g.Pane();
    if (!c.project) {
      EXPECT_TRUE(Says(g.Pane(), "Cause: the Global \"Varnixcraft Project\" holds ")) << g.Pane();
    }
  }
}

// With no Build pane (a driver run from a shell, or a Visual Studio whose
// Output window cannot be had) the tools' messages are printed with the rest.
TEST(VxclWithoutAPane, ToolMessagesReachStandardOutput) {
  struct Case {
    const char* what;
    int application;
    std::string script;
    std::string says;
  } cases[] = {
      {"a message the parser reads", kAppCompiler,
       "version C 1\nout |cc|Error\nout (main.c|12|0|0)\nout = int x = y\nout >undefined identifier 'y'\nexit 1\n",
       "main.c(12) : Compiler Error :  (int x = y )\n\tundefined identifier 'y'\n"},
      {"a failure without a message", kAppAssembler, "version A 1\nexit 2\n",
       "/tools/as ended with status 2 and reported no error\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameProject g;
    const char* tool = c.application == kAppCompiler ? "cc" : "as";
    g.Script(tool, c.script);
    Driver d;
    fs::create_directories(g.Out());
    d.state.SetOutputFolder(g.Out().string());
    d.state.SetApplication(c.application, g.Tool(tool));
    ::testing::internal::CaptureStdout();
    bool ran;
    if (c.application == kAppCompiler) {
      d.state.AddCppSource((g.projectDir / "main.c").string());
      ran = CompilerApp(d).Run();
    } else {
      d.state.AddAsmSource((g.projectDir / "start.s").string());
      ran = AssemblerApp(d).Run();
    }
    std::string out = ::testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ran);
    EXPECT_TRUE(Says(out, c.says)) << out;
  }
}

}  // namespace vx::vsb::fault_rows

namespace vx::vsb::fault_rows {

void EraseGlobal(GameProject& g, const std::wstring& name) {
  g.folder.Update(g.instance, [&](vs::SolutionData& s) { return s.projects[0].globals.erase(name) == 1; });
}

// Runs a clean as a user without the administrator's right to write into
// folders that say they cannot be written (as a test run by root has it).
ProgramResult CleanWithoutOverride(GameProject& g) {
  std::vector<std::string> args = {VX_CL_TOOL, "-clean", g.solutionPath(), g.projectPath(), "Debug", "Win32", "GCN"};
  if (::geteuid() == 0)
    args.insert(args.begin(), {"/usr/bin/setpriv", "--bounding-set", "-dac_override,-dac_read_search,-fowner"});
  return vx::testing::RunProgram(args, g.scratch.path());
}

// Settings, cleans and folders that once let a run answer success for work
// it did not do, or lost what the user set.
TEST(VxclNeverPassesForWorkNotDone, Rows) {
  std::vector<Row> rows = {
      {"a mapping kind that names no tool fails naming the Global",
       [](GameProject& g) { g.SetGlobal(L"VX:MAPPINGS:GCN", L"Compilr=.c|Linker=.a;.o|Assembler=.s", true); },
       {"-build"}, 1,
       {"Error: the Global \"VX:MAPPINGS:GCN\" cannot be read: the group \"Compilr=.c\" names the kind \"Compilr\", "
        "which is none of Compiler, Linker, Assembler, VUAssembler, Preprocess, Disassembler, Ignored.\n"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(g.Record("cc"), "");
         EXPECT_EQ(g.Record("ld"), "");
       }},
      {"an empty mapping value builds nothing and fails",
       [](GameProject& g) { g.SetGlobal(L"VX:MAPPINGS:GCN", L"", true); },
       {"-build"}, 1,
       {"Error: no file of the project is built: the Global \"VX:MAPPINGS:GCN\" sends none of them to a compiler or "
        "assembler.\n"},
       [](GameProject& g, const ProgramResult&) { EXPECT_EQ(g.Record("ld"), ""); }},
      {"a kind without extensions builds nothing and fails",
       [](GameProject& g) { g.SetGlobal(L"VX:MAPPINGS:GCN", L"Compiler=", true); },
       {"-build"}, 1, {"Error: no file of the project is built: "},
       [](GameProject& g, const ProgramResult&) { EXPECT_EQ(g.Record("ld"), ""); }},
      {"a project without mappings is built with the default ones",
       [](GameProject& g) { EraseGlobal(g, L"VX:MAPPINGS:GCN"); },
       {"-build"}, 0,
       {"Note: the project has no Global \"VX:MAPPINGS:GCN\"; its files are taken by extension as the default "
        "mappings say (",
        "Linker - 0 error(s), 0 warning(s)"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(fs::exists(g.Out("main.o")));
         EXPECT_TRUE(fs::exists(g.Out("start.o")));
         EXPECT_EQ(Contents(g.Out("game.elf")), "linked\n");
       }},
      {"a clean that cannot remove the result names it and fails",
       [](GameProject& g) {
         fs::create_directories(g.Out("game.elf"));
         GameProject::Write(g.Out("game.elf") / "inside", "x");
       },
       {"-build", "-clean"}, 1, {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "Error: cannot remove " + g.Out("game.elf").string() + ": ")) << g.Pane();
         EXPECT_FALSE(fs::exists(g.Out("main.o")));  // the rest is removed all the same
       }},
      {"a clean of an output folder it cannot write names each file and fails",
       [](GameProject& g) { fs::create_directories(g.Out()); },
       {"-build"}, 0, {},
       [](GameProject& g, const ProgramResult&) {
         fs::permissions(g.Out(), fs::perms::owner_read | fs::perms::owner_exec);
         ProgramResult clean = CleanWithoutOverride(g);
         fs::permissions(g.Out(), fs::perms::owner_all);
         EXPECT_EQ(clean.exitCode, 1) << g.Pane();
         EXPECT_TRUE(Says(g.Pane(), "Error: cannot remove " + g.Out("main.o").string() + ": Permission denied.\n"))
             << g.Pane();
         EXPECT_TRUE(fs::exists(g.Out("main.o")));
       }},
      {"the layout upgrade of a project without a target takes the command line's",
       [](GameProject& g) {
         g.SetGlobal(L"Varnixcraft Project", L"1.1", true);
         g.SetGlobal(L"VX:Configs", g.Global(L"VX:Configs:GCN"), true);
         g.SetGlobal(L"VX:APPS", g.Global(L"VX:APPS:GCN"), true);
         for (const wchar_t* name : {L"VX:Target", L"VX:Configs:GCN", L"VX:APPS:GCN"}) EraseGlobal(g, name);
       },
       {"-build"}, 0, {"Linker - 0 error(s), 0 warning(s)"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(g.Global(L"VX:Target"), L"GCN");
         EXPECT_EQ(g.Global(L"VX:Configs:GCN"), L"Debug;Release");
         EXPECT_TRUE(g.Global(L"VX:APPS:GCN").starts_with(vs::Widen("Compiler=" + g.Tool("cc"))));
         EXPECT_EQ(g.Global(L"VX:Configs:"), L"<absent>");
       }},
      {"a mapping that leaves some sources unbuilt fails naming them, and nothing is linked",
       [](GameProject& g) { g.SetGlobal(L"VX:MAPPINGS:GCN", L"Compiler=.cpp|Linker=.a;.o|Assembler=.s|Ignored=.h;.txt", true); },
       {"-build"}, 1, {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "Error: the Global \"VX:MAPPINGS:GCN\" sends no compiler or assembler the sources " +
                                        (g.projectDir / "main.c").string() + ", " +
                                        (g.projectDir / "util.c").string() + "; "))
             << g.Pane();
         EXPECT_EQ(g.Record("ld"), "");
         EXPECT_FALSE(fs::exists(g.Out("game.elf")));
       }},
      {"a project without files fails rather than link an empty program",
       [](GameProject& g) {
         g.folder.Update(g.instance, [](vs::SolutionData& s) {
           s.projects[0].files.clear();
           return true;
         });
       },
       {"-build"}, 1, {"Error: the project game.vcproj lists no file to build for the configuration 'Debug'.\n"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(g.Record("ld"), "");
         EXPECT_FALSE(fs::exists(g.Out("game.elf")));
       }},
      {"a path holding a double quote is refused before any step, naming it",
       [](GameProject& g) { g.SetGlobal(L"VX:INCLUDES:Debug", L"C:\\say \"hi\"", true); },
       {"-build"}, 1, {"Error: the path C:\\say \"hi\" holds a double quote or a line break, which the tools' response "
                       "files cannot carry; nothing is built.\n"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(g.Record("cc"), "");
         EXPECT_EQ(g.Record("ld"), "");
       }},
      {"an output folder that is a dangling symbolic link is named as one",
       [](GameProject& g) { fs::create_symlink(g.projectDir / "nowhere", g.Out()); },
       {"-build"}, 1,
       {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "Error: cannot use the output folder " + g.Out().string() +
                                        ": it is a symbolic link to " + (g.projectDir / "nowhere").string() +
                                        ", which does not exist.\n"))
             << g.Pane();
         EXPECT_FALSE(fs::exists(g.projectDir / "nowhere"));
         EXPECT_EQ(g.Record("cc"), "");
       }},
  };
  RunRows(rows);
}

// An instance file cut in half (its file list lost) is refused: nothing is
// built, and the file is never written over with what was read of it.
TEST(VxclCutInstance, IsRefusedAndNeverWrittenOver) {
  GameProject g;
  fs::resize_file(g.instance, fs::file_size(g.instance) / 2);
  const std::string half = Contents(g.instance);
  const ProgramResult r = g.Run("-build");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(Says(r.out + r.err, g.instance.string() + ": the instance file is cut short")) << r.out << r.err;
  EXPECT_EQ(Contents(g.instance), half);
  EXPECT_EQ(g.Record("cc"), "");
  EXPECT_EQ(g.Record("ld"), "");
}

// Run by hand, as from a shell, each build starts as Visual Studio starts
// one: its pane and Task List hold that build's messages only, so the
// instance file, which every Global access reads, does not grow with the
// builds before.
TEST(VxclRunByHand, TheInstanceFileDoesNotGrowBuildAfterBuild) {
  GameProject g;
  std::string script = "version Stand-in compiler 1.0\nproduct .o\nobject\n.\n";
  for (int i = 1; i <= 40; ++i)
    script += "out |cc|Warning\nout (" + (g.projectDir / "main.c").string() + "|" + std::to_string(i) +
              "|0|0)\nout >variable is never used\n";
  g.Script("cc", script);
  std::vector<uintmax_t> sizes;
  std::vector<size_t> tasks;
  for (int build = 0; build < 3; ++build) {
    ASSERT_EQ(g.Run("-rebuild").exitCode, 0) << g.Pane();
    sizes.push_back(fs::file_size(g.instance));
    tasks.push_back(g.Now().tasks.size());
  }
  EXPECT_GE(tasks[0], 80u);  // two sources of 40 warnings each
  EXPECT_EQ(tasks[2], tasks[0]);
  // The same messages again; only the count of whole rewrites grows a digit.
  EXPECT_LE(sizes[2], sizes[0] + 16) << sizes[0] << " " << sizes[1] << " " << sizes[2];
  const std::string pane = g.Pane();
  EXPECT_EQ(pane.find("Build Started"), pane.rfind("Build Started")) << pane;
}

// A build run by hand after one that left the pane holding its lines
// empties it by adding a line, not by writing the instance file whole;
// the pane shows the new build's lines alone.
TEST(VxclRunByHand, ABuildStartWritesNoInstanceWhole) {
  GameProject g;
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  const int rewrites = g.Now().rewrites;
  for (int build = 0; build < 2; ++build) ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  EXPECT_EQ(g.Now().rewrites, rewrites);
  const std::string pane = g.Pane();
  EXPECT_NE(pane.find("Build Started"), std::string::npos) << pane;
  EXPECT_EQ(pane.find("Build Started"), pane.rfind("Build Started")) << pane;
  EXPECT_EQ(pane.find("Build Finished"), pane.rfind("Build Finished")) << pane;
}

// A build with nothing to do starts no tool, writes the instance file
// nowhere whole, and adds its start and all its pane text in one write
// with one wait for the disk (the driver run in this process, whose waits
// the stand-in counts).
TEST(VxclRunByHand, ABuildWithNothingToDoAddsItsLinesWithOneWaitForTheDisk) {
  GameProject g;
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  g.ClearRecords();
  const std::string before = Contents(g.instance);
  const int rewrites = g.Now().rewrites;
  const std::string solution = g.solutionPath(), project = g.projectPath();
  const char* const argv[] = {VX_CL_TOOL, "-build", solution.c_str(), project.c_str(), "Debug", "Win32", "GCN"};
  const uint64_t waits = vs::InstanceFolder::DiskWaits();
  ASSERT_EQ(RunVxclTool(7, argv), 0) << g.Pane();
  EXPECT_EQ(vs::InstanceFolder::DiskWaits(), waits + 1);
  EXPECT_EQ(g.Record("cc") + g.Record("as") + g.Record("ld"), "");
  EXPECT_EQ(g.Now().rewrites, rewrites);
  const std::string after = Contents(g.instance);
  ASSERT_TRUE(after.starts_with(before));
  const std::string added = after.substr(before.size());
  EXPECT_TRUE(added.starts_with("build-started\noutput\tBuild\t")) << added;
  EXPECT_EQ(std::count(added.begin(), added.end(), '\n'), 2) << added;
  const std::string pane = g.Pane();
  EXPECT_TRUE(pane.find("Build Started") < pane.find("Compiling...")) << pane;
  EXPECT_TRUE(pane.find("Compiling...") < pane.find("Build Finished")) << pane;
  EXPECT_NE(g.Log().find("No Link: file"), std::string::npos) << g.Log();
}

// What the build said before a tool runs is in the Build pane and the log
// while the tool runs: another process (here the compiler, copying both)
// sees the build's progress before anything slow.
TEST(VxclRunByHand, WhatTheBuildSaidIsShownBeforeAToolRuns) {
  GameProject g;
  const fs::path paneCopy = g.scratch.path() / "pane-copy", logCopy = g.scratch.path() / "log-copy";
  g.Script("cc", "version Stand-in compiler 1.0\nrun /bin/cp \"" + g.instance.string() + "\" \"" + paneCopy.string() +
                     "\"\nrun /bin/cp \"" + g.Out("game.vcproj.dump").string() + "\" \"" + logCopy.string() +
                     "\"\nproduct .o\nobject of $SOURCE\n.\nproduct .d\n$MAKE_SOURCE.o: $MAKE_SOURCE\n.\n");
  ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
  // The copies are those the second source's compile made.
  const std::string pane = vs::Narrow(vs::ParseInstance(Contents(paneCopy), "copy").panes.at(L"Build"));
  const std::string log = Contents(logCopy);
  for (const std::string& said :
       {std::string("Build Started"), std::string("Compiling..."), (g.projectDir / "main.c").string() + "\n",
        (g.projectDir / "util.c").string() + "\n"}) {
    EXPECT_NE(pane.find(said), std::string::npos) << said << "\n" << pane;
    EXPECT_NE(log.find(said), std::string::npos) << said << "\n" << log;
  }
  EXPECT_EQ(pane.find("Build Finished"), std::string::npos) << pane;
}

// A Build pane whose instance has gone by the time the build gives it its
// text (Visual Studio closed during the link): the text goes to standard
// output, as it would without a pane.
TEST(VxclRunByHand, TextThePaneRefusesGoesToStandardOutput) {
  GameProject g;
  g.Script("ld", "version Stand-in linker 1.0\nrun /bin/rm \"" + g.instance.string() + "\"\noutput\nlinked\n.\n");
  const ProgramResult r = g.Run("-build");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  EXPECT_FALSE(fs::exists(g.instance));
  EXPECT_TRUE(Says(r.out, "Linker - 0 error(s)")) << r.out;
  EXPECT_TRUE(Says(r.out, "------ Build Finished: Project: game.vcproj")) << r.out;
  EXPECT_FALSE(Says(r.out, "Build Started")) << r.out;
}

}  // namespace vx::vsb::fault_rows

namespace vx::vsb::fault_rows {

// A tool in place of the stand-in: a shell script.
void ScriptTool(GameProject& g, const std::string& tool, const std::string& text) {
  fs::remove(g.Tool(tool));
  GameProject::Write(g.Tool(tool), "#!/bin/sh\n" + text);
  fs::permissions(g.Tool(tool), fs::perms::owner_all);
}

// Every tool step follows one rule for its outputs: removed before the tool
// runs (a link in their place, never what it points at), missing or empty
// afterwards fails the step naming the tool and the file, removed when the
// step fails; a tool's end is named with its path; a file the step itself
// makes that cannot be made is named.
TEST(VxclStepOutputs, Rows) {
  const std::string compiler = "version Stand-in compiler 1.0\n";
  std::vector<Row> rows = {
      {"a compile that writes its object and exits 2 leaves no object",
       [=](GameProject& g) { g.Script("cc", compiler + "product .o\nbroken\n.\nexit 2\n"); },
       {"-build"}, 1, {" ended with status 2 and reported no error"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_FALSE(fs::exists(g.Out("main.o")));
         EXPECT_FALSE(fs::exists(g.Out("util.o")));
       }},
      {"a linker that exits 0 and writes nothing fails, and the earlier program goes",
       [](GameProject& g) {
         ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
         g.Script("ld", "version Stand-in linker 1.0\n");
       },
       {"-rebuild"}, 1, {"reported no error but did not write "},
       [](GameProject& g, const ProgramResult&) { EXPECT_FALSE(fs::exists(g.Out("game.elf"))); }},
      {"a symbolic link in the program's place is removed, never written through",
       [](GameProject& g) {
         fs::create_directories(g.Out());
         fs::create_symlink("../util.c", g.Out("game.elf"));
       },
       {"-build"}, 0, {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(Contents(g.projectDir / "util.c"), "int u;\n");
         EXPECT_FALSE(fs::is_symlink(g.Out("game.elf")));
         EXPECT_EQ(Contents(g.Out("game.elf")), "linked\n");
       }},
      {"an output that is one of the build's sources is refused, the source kept",
       [](GameProject& g) {
         g.SetGlobal(L"VX:LDFLAGS:Debug", vs::Widen("-o " + (g.projectDir / "util.c").string() + " -application "),
                     true);
       },
       {"-build"}, 1, {"Error: the output file " },
       [](GameProject& g, const ProgramResult&) {
         EXPECT_EQ(Contents(g.projectDir / "util.c"), "int u;\n");
         EXPECT_EQ(g.Record("ld").find("arg @"), std::string::npos) << "nothing is linked";
       }},
      {"a failed precompiled header stops the other sources",
       [=](GameProject& g) {
         GameProject::Write(g.projectDir / "pre.pch", "#include \"inc/a.h\"\n");
         AddProjectFile(g, g.projectDir / "pre.pch");
         g.Script("cc", compiler + "exit 2\n");
       },
       {"-build"}, 1, {"Error: the precompiled header "},
       [](GameProject& g, const ProgramResult&) {
         std::string record = g.Record("cc");
         EXPECT_NE(record.find("pre.pch"), std::string::npos) << record;
         EXPECT_EQ(record.find("main.c"), std::string::npos) << record;
         EXPECT_EQ(record.find("util.c"), std::string::npos) << record;
       }},
  };
  RunRows(rows);
}

// A tool that answers success with an empty output fails the step, and one
// that fails without a word is named with how it ended.
TEST(VxclStepEnds, Rows) {
  const std::string compiler = "version Stand-in compiler 1.0\n";
  std::vector<Row> rows = {
      {"a compiler that writes an empty object fails the step",
       [=](GameProject& g) { g.Script("cc", compiler + "product .o\n.\n"); },
       {"-build"}, 1, {"reported no error but wrote an empty "},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), g.Tool("cc") + " reported no error but wrote an empty " + g.Out("main.o").string()))
             << g.Pane();
         EXPECT_FALSE(fs::exists(g.Out("main.o")));
         EXPECT_EQ(g.Record("ld"), "");
       }},
      {"an assembler that writes an empty object fails the step",
       [](GameProject& g) { g.Script("as", "version A 1\nproduct .o\n.\n"); },
       {"-build"}, 1, {"reported no error but wrote an empty "},
       [](GameProject& g, const ProgramResult&) { EXPECT_FALSE(fs::exists(g.Out("start.o"))); }},
      {"a linker that writes an empty program fails the step",
       [](GameProject& g) { g.Script("ld", "version L 1\noutput\n.\n"); },
       {"-build"}, 1, {"reported no error but wrote an empty "},
       [](GameProject& g, const ProgramResult&) { EXPECT_FALSE(fs::exists(g.Out("game.elf"))); }},
      {"a compiler that exits 139 without a word is named with its status",
       [=](GameProject& g) { g.Script("cc", compiler + "exit 139\n"); },
       {"-build"}, 1, {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "Compiler Error : " + g.Tool("cc") + " ended with status 139 and reported no error"))
             << g.Pane();
         EXPECT_FALSE(Says(g.Pane(), "Unknown error(s)"));
       }},
      {"a compiler ended by a signal is named with the signal",
       [](GameProject& g) { ScriptTool(g, "cc", "ulimit -c 0\nkill -SEGV $$\n"); },
       {"-build"}, 1, {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "Compiler Error : " + g.Tool("cc") +
                                        " ended by signal 11 (SIGSEGV) and reported no error"))
             << g.Pane();
       }},
  };
  RunRows(rows);
}

// A file the step itself makes (a response file, a capture file, the build
// log) that cannot be made is named with the reason, never blamed on the
// tool; two sources that would write one object are refused.
TEST(VxclStepFiles, Rows) {
  std::vector<Row> rows = {
      {"a folder in the place of the compiler's response file is named",
       [](GameProject& g) { fs::create_directories(g.Out("_VX_CommandLineOptions.crf")); },
       {"-build"}, 1, {"Error: cannot write the response file _VX_CommandLineOptions.crf: Is a directory"},
       [](GameProject& g, const ProgramResult&) { EXPECT_FALSE(fs::exists(g.Out("main.o"))); }},
      {"a folder in the place of the linker's response file is named",
       [](GameProject& g) { fs::create_directories(g.Out("_VX_LinkerOptions.crf")); },
       {"-build"}, 1,
       {"Error: cannot write the response file ", "_VX_LinkerOptions.crf: Is a directory"},
       [](GameProject& g, const ProgramResult&) { EXPECT_FALSE(fs::exists(g.Out("game.elf"))); }},
      {"a folder in the place of a capture file is named, the compiler not blamed",
       [](GameProject& g) { fs::create_directories(g.Out("main.vxl")); },
       {"-build"}, 1, {"cannot write the capture file main.vxl: Is a directory"},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_FALSE(Says(g.Pane(), "cannot be started")) << g.Pane();
       }},
      {"a folder in the place of the build log is named",
       [](GameProject& g) { fs::create_directories(g.Out("game.vcproj.dump")); },
       {"-build"}, 1, {"Error: cannot write the build log ", "game.vcproj.dump: Is a directory"},
       [](GameProject& g, const ProgramResult&) { EXPECT_EQ(g.Record("cc"), ""); }},
      {"two sources of one name are refused, naming both",
       [](GameProject& g) {
         fs::create_directories(g.projectDir / "sub");
         GameProject::Write(g.projectDir / "sub/util.c", "int v;\n");
         AddProjectFile(g, g.projectDir / "sub/util.c");
       },
       {"-build"}, 1, {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), "Error: the sources " + (g.projectDir / "util.c").string() + " and " +
                                        (g.projectDir / "sub/util.c").string() + " would both write the object " +
                                        g.Out("util.o").string()))
             << g.Pane();
         EXPECT_EQ(g.Record("cc"), "");
         EXPECT_EQ(g.Record("ld"), "");
       }},
  };
  RunRows(rows);
}

}  // namespace vx::vsb::fault_rows

namespace vx::vsb::fault_rows {

// Ctrl-C at a terminal (SIGINT to the driver's process group), or SIGTERM
// or SIGHUP to the driver alone, while a tool has written half its output
// and waits: the tool is ended, its output removed, the driver ends by the
// signal, and the next build does the step again.
TEST(VxclStopSignals, Rows) {
  for (const vx::testing::StopCase& stop : vx::testing::kStopCases) {
    SCOPED_TRACE(stop.what);
    GameProject g;
    const std::string output = stop.tool == "cc" ? "main.o" : "game.elf";
    const std::string script = vx::testing::ReadText(g.scratch / ("records/" + stop.tool + ".script"));
    const std::string fifo = g.scratch / "ready";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // Half an output (with, for the compiler, the dependency file that
    // would make the next build take it), then the event, then a wait.
    if (stop.tool == "cc")
      g.Script("cc",
               "version Stand-in compiler 1.0\nproduct .o\nhalf\n.\nproduct .d\n$MAKE_SOURCE.o: $MAKE_SOURCE\n.\n" +
                   vx::testing::SayReadyAndWait(fifo));
    else
      g.Script("ld", "version Stand-in linker 1.0\noutput\nhalf\n.\n" + vx::testing::SayReadyAndWait(fifo));
    const int status = vx::testing::StopWhenReady(
        {VX_CL_TOOL, "-build", g.solutionPath(), g.projectPath(), "Debug", "Win32", "GCN"}, g.scratch.path(), fifo,
        stop);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop.signal) << status;
    EXPECT_FALSE(fs::exists(g.Out(output)));
    EXPECT_TRUE(Says(g.Pane(), "Error: the build was stopped by signal " + std::to_string(stop.signal))) << g.Pane();

    g.Script(stop.tool, script);
    g.ClearRecords();
    ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
    EXPECT_NE(g.Record(stop.tool), "");
    EXPECT_TRUE(Contents(g.Out(output)).starts_with(stop.tool == "cc" ? "object of " : "linked\n"))
        << Contents(g.Out(output));
  }
}

// A stop while a child process of the tool waits to write the tool's
// output: the tool's whole process tree is ended, and waited for, before
// the step is undone, so nothing writes the output after the driver ended.
TEST(VxclStopSignals, TheToolsWholeTreeEnds) {
  for (const vx::testing::ToolTreeCase& tree : vx::testing::kToolTreeCases) {
    const vx::testing::StopCase& stop = tree.stop;
    SCOPED_TRACE(stop.what);
    GameProject g;
    const std::string output = g.Out(stop.tool == "cc" ? "main.o" : "game.elf");
    const std::string ready = g.scratch / "ready", go = g.scratch / "go";
    ASSERT_EQ(::mkfifo(ready.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
    g.Script(stop.tool, std::string("version Stand-in ") + (stop.tool == "cc" ? "compiler" : "linker") + " 1.0\n" +
                            vx::testing::ChildWritesLate(ready, go, output, tree.childIgnoresStops));
    const int status = vx::testing::StopWhenReady(
        {VX_CL_TOOL, "-build", g.solutionPath(), g.projectPath(), "Debug", "Win32", "GCN"}, g.scratch.path(), ready,
        stop);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == stop.signal) << status;
    EXPECT_FALSE(vx::testing::StillHeld(go)) << "a process of the tool outlived the stop";
    EXPECT_FALSE(fs::exists(output));
  }
}

// A build at a terminal (a pseudo-terminal, as under `script`) whose
// linker writes to it under `stty tostop`, sets its modes, reads it, or is
// ended by the terminal's Ctrl-\ or Ctrl-C: nothing hangs, a stopped build
// is undone and ends by the key's signal, and a tool that a key ended
// leaves the terminal's modes as they were.
TEST(VxclStopSignals, AtATerminal) {
  for (const vx::testing::TerminalCase& row : vx::testing::kTerminalCases) {
    SCOPED_TRACE(row.what);
    GameProject g;
    const std::string fifo = g.scratch / "ready";
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // The linker, which runs once in a build, meets the terminal.
    g.Script("ld", "version Stand-in linker 1.0\n" + row.before + "write " + fifo + "\nready\n.\n" + row.after +
                       "output\nlinked\n.\n");
    vx::testing::TerminalProgram driver(
        {VX_CL_TOOL, "-build", g.solutionPath(), g.projectPath(), "Debug", "Win32", "GCN"}, row.tostop);
    ASSERT_TRUE(driver.Started());
    ASSERT_EQ(driver.ReadFifo(fifo, vx::testing::kTerminalLimitSeconds), "ready\n") << driver.Said();
    driver.Type(row.typed);
    const int status = driver.Wait(vx::testing::kTerminalLimitSeconds);
    if (row.signal == 0) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status << "\n" << driver.Said() << g.Pane();
      EXPECT_TRUE(fs::exists(g.Out("game.elf")));
    } else {
      EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == row.signal) << status << "\n" << driver.Said();
      EXPECT_FALSE(fs::exists(g.Out("game.elf")));
      EXPECT_TRUE(Says(g.Pane(), "Error: the build was stopped by signal " + std::to_string(row.signal)))
          << g.Pane();
    }
    EXPECT_EQ(driver.Echoes(), row.echoAfter);
  }
}

// A script that runs the driver at a terminal, as a shell's job, while the
// compiler of the first source waits at the terminal: Ctrl-C, Ctrl-\,
// Ctrl-Z then `fg`, and Ctrl-C caught by the compiler that then exits 1,
// end the script as they end the same script running GNU make.
TEST(VxclStopSignals, AScriptAroundTheDriverEndsAsWithMake) {
  for (const vx::testing::KeyCase& key : vx::testing::kKeyCases) {
    SCOPED_TRACE(key.what);
    GameProject g;
    const std::string ready = g.scratch / "ready";
    ASSERT_EQ(::mkfifo(ready.c_str(), 0600), 0);
    // The compiler waits in front of the stand-in, which it becomes.
    const fs::path standIn = g.scratch.path() / "standin" / "cc";
    fs::create_directories(standIn.parent_path());
    fs::rename(g.Tool("cc"), standIn);
    vx::testing::WriteScript(g.Tool("cc"),
                             vx::testing::KeyToolInFront(ready, g.scratch / "once", key.toolTraps, standIn));
    const std::string build = vx::testing::ShellQuoted(VX_CL_TOOL) + " -build " +
                              vx::testing::ShellQuoted(g.solutionPath()) + " " +
                              vx::testing::ShellQuoted(g.projectPath()) + " Debug Win32 GCN";
    const std::string said = vx::testing::RunJobAtTerminal(g.scratch.path(), build, ready, key);
    EXPECT_EQ(vx::testing::JobEnd(said), key.jobEnds) << g.Pane();
    EXPECT_EQ(fs::exists(g.Out("game.elf")), key.key == "\x1a");
  }
}

// Visual Studio's instance folder on a full disk: every call of the
// automation objects fails, and the build names the full disk, not a
// Global the project does have.
TEST(VxclFullInstanceFolder, NamesTheFullDiskNotAMissingGlobal) {
  GameProject g;
  const fs::path full = g.scratch.path() / "full";
  fs::create_directories(full);
  if (::mount("tmpfs", full.c_str(), "tmpfs", 0, "size=64k") != 0)
    GTEST_SKIP() << "a small file system cannot be mounted here (" << std::strerror(errno)
                 << "): the test needs the privilege to mount one";
  struct Unmount {
    fs::path at;
    ~Unmount() { ::umount2(at.c_str(), MNT_DETACH); }
  } unmount{full};
  for (const fs::directory_entry& entry : fs::directory_iterator(g.folder.folder()))
    fs::copy(entry.path(), full / entry.path().filename());
  {
    // The rest of the disk, filled.
    std::ofstream fill(full / "fill", std::ios::binary);
    const std::string block(4096, 'x');
    while (fill.write(block.data(), block.size())) {
    }
  }
  ::setenv(vs::kInstanceFolderVariable, full.c_str(), 1);
  const ProgramResult r = g.Run("-build");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_TRUE(Says(r.out + r.err, "No space left on device")) << r.out << r.err;
  EXPECT_FALSE(Says(r.out + r.err, "has no \"Varnixcraft Project\" Global")) << r.out << r.err;
}

// A FIFO named as the program (a pipe a user reads the program from) is no
// file of the build's: the linker writes into it, and neither the step's
// clearing nor anything else removes it.
TEST(VxclDeviceOutputs, AFifoGivenAsTheProgramIsWrittenIntoNeverRemoved) {
  GameProject g;
  const std::string program = g.scratch / "program";
  ASSERT_EQ(::mkfifo(program.c_str(), 0600), 0);
  g.SetGlobal(L"VX:LDFLAGS:Debug", vs::Widen("-o " + program + " -application "), true);
  std::string read;
  std::thread reader([&] { read = vx::testing::ReadFifo(program); });
  const ProgramResult r = g.Run("-build");
  // A writer lets the reader go whatever the build did.
  if (int release = ::open(program.c_str(), O_WRONLY | O_NONBLOCK); release >= 0) ::close(release);
  reader.join();
  EXPECT_EQ(r.exitCode, 0) << g.Pane();
  EXPECT_TRUE(fs::is_fifo(program));
  EXPECT_EQ(read, "linked\n");
}

// Sets a file's modification time to `seconds` and `nanoseconds`.
void SetTime(const fs::path& path, time_t seconds, long nanoseconds) {
  const timespec times[2] = {{seconds, nanoseconds}, {seconds, nanoseconds}};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// An edit made in the second its object (or program) was written is an
// edit: times are compared at the file system's full precision, so the
// step runs again.
TEST(VxclSameSecondEdits, Rows) {
  struct EditRow {
    const char* what;
    std::string edited;  // the file given the later time of the second
    bool compiles, links;
  };
  const time_t second = ::time(nullptr) - 100;
  const EditRow rows[] = {
      {"a source edited after its object", "main.c", true, true},
      {"a header edited after the object", "inc/a.h", true, true},
      {"an object newer than the program", "Debug/start.o", false, true},
  };
  for (const EditRow& row : rows) {
    SCOPED_TRACE(row.what);
    GameProject g;
    ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
    // Sources and headers well before; every object early in one second,
    // the program a little later, the edited file later still.
    for (const char* file : {"main.c", "util.c", "start.s", "inc/a.h"}) SetTime(g.projectDir / file, second - 10, 0);
    for (const char* object : {"main.o", "util.o", "start.o"}) SetTime(g.Out(object), second, 100'000'000);
    SetTime(g.Out("game.elf"), second, 300'000'000);
    SetTime(g.projectDir / row.edited, second, 600'000'000);
    g.ClearRecords();
    ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
    EXPECT_EQ(Says(g.Record("cc"), "main.c"), row.compiles) << g.Record("cc");
    EXPECT_EQ(g.Record("ld") != "", row.links);
  }
}

// The precompiled header's target follows the one rule for a tool's
// outputs: a failed header compile leaves no .mch for the next build to
// compile against, and one that writes no .mch fails.
TEST(VxclPrecompiledHeader, Rows) {
  auto withHeader = [](GameProject& g, const std::string& script) {
    GameProject::Write(g.projectDir / "pre.pch", "#include \"inc/a.h\"\n");
    AddProjectFile(g, g.projectDir / "pre.pch");
    g.Script("cc", "version Stand-in compiler 1.0\n" + script);
  };
  // Every compile writes an object and a dependency file whose target is
  // the header's .mch; `mch` says whether it writes the .mch too.
  auto compiler = [](const GameProject& g, bool mch) {
    const std::string target = (g.projectDir / "pre.mch").string();
    return (mch ? "write " + target + "\nheader\n.\n" : std::string()) +
           "product .o\nobject of $SOURCE\n.\nproduct .d\n" + target + ": $SOURCE\n.\n";
  };
  std::vector<Row> rows = {
      {"a header compile that writes its .mch builds the project",
       [&](GameProject& g) { withHeader(g, compiler(g, true)); },
       {"-build"}, 0, {"Linker - 0 error(s), 0 warning(s)"},
       [](GameProject& g, const ProgramResult&) { EXPECT_EQ(Contents(g.projectDir / "pre.mch"), "header\n"); }},
      {"a failed header compile leaves no .mch, and the next build compiles the header again",
       [&](GameProject& g) {
         withHeader(g, "write " + (g.projectDir / "pre.mch").string() + "\nbroken\n.\nexit 2\n");
         ASSERT_EQ(g.Run("-build").exitCode, 1) << g.Pane();
         EXPECT_FALSE(fs::exists(g.projectDir / "pre.mch"));
         g.Script("cc", "version Stand-in compiler 1.0\n" + compiler(g, true));
         g.ClearRecords();
       },
       {"-build"}, 0, {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Record("cc"), "pre.pch")) << g.Record("cc");
         EXPECT_EQ(Contents(g.projectDir / "pre.mch"), "header\n");
       }},
      {"a header compile that writes no .mch fails, and no source is compiled",
       [&](GameProject& g) { withHeader(g, compiler(g, false)); },
       {"-build"}, 1, {},
       [](GameProject& g, const ProgramResult&) {
         EXPECT_TRUE(Says(g.Pane(), g.Tool("cc") + " reported no error but did not write " +
                                        (g.projectDir / "pre.mch").string()))
             << g.Pane();
         EXPECT_FALSE(Says(g.Record("cc"), "main.c"));
         EXPECT_EQ(g.Record("ld"), "");
       }},
  };
  RunRows(rows);
}

}  // namespace vx::vsb::fault_rows

namespace vx::vsb::fault_rows {

// What a build must do after one change to a built project, for a compiler
// that writes its dependency file in each form gcc, clang and the kit's own
// tools use: compile what the change reaches, link when the program's
// inputs changed or one of them is newer, and then, at the build after it,
// nothing at all. The rows run in turn on one built project per form; the
// changes to the project's files run with the first form only, where the
// form plays no part.
struct ChangeRow {
  const char* what;
  std::function<void(GameProject&)> change;
  std::vector<std::string> compiled;    // the sources the next build compiles
  bool links;
  std::vector<std::string> linked, notLinked;  // in the link's response file, and not
  bool everyForm = false;
};

// The runs a tool's record holds.
size_t Runs(const std::string& record) {
  size_t n = 0;
  for (size_t at = record.find("run\n"); at != std::string::npos; at = record.find("run\n", at + 1)) ++n;
  return n;
}

void RemoveProjectFile(GameProject& g, const std::string& name) {
  g.folder.Update(g.instance, [&](vs::SolutionData& s) {
    std::erase_if(s.projects[0].files, [&](const vs::ProjectFile& f) {
      return f.path == vs::Widen((g.projectDir / name).string());
    });
    return true;
  });
}

TEST(VxclDecidesAsMakeWould, Rows) {
  const ChangeRow rows[] = {
      {"a header only main.c names, edited",
       [](GameProject& g) { GameProject::Write(g.projectDir / "main.c.h", "int m2;\n"); }, {"main.c"}, true,
       {"\"main.o\""}, {}, true},
      {"a header every source names, edited",
       [](GameProject& g) { GameProject::Write(g.projectDir / "inc/my h.h", "int h2;\n"); }, {"main.c", "util.c"},
       true, {"\"main.o\" \"util.o\""}},
      {"a source added to the project",
       [](GameProject& g) {
         GameProject::Write(g.projectDir / "new.c", "int n;\n");
         GameProject::Write(g.projectDir / "new.c.h", "");
         AddProjectFile(g, g.projectDir / "new.c");
       },
       {"new.c"}, true, {"\"main.o\" \"util.o\" \"start.o\" \"new.o\""}},
      {"a source removed from the project", [](GameProject& g) { RemoveProjectFile(g, "util.c"); }, {}, true,
       {"\"main.o\" \"start.o\" \"new.o\""}, {"util.o"}},
      {"a source renamed",
       [](GameProject& g) {
         fs::rename(g.projectDir / "new.c", g.projectDir / "tool.c");
         fs::rename(g.projectDir / "new.c.h", g.projectDir / "tool.c.h");
         RemoveProjectFile(g, "new.c");
         AddProjectFile(g, g.projectDir / "tool.c");
       },
       {"tool.c"}, true, {"\"main.o\" \"start.o\" \"tool.o\""}, {"new.o"}},
      {"the linker command file edited",
       [](GameProject& g) { GameProject::Write(g.projectDir / "game.lcf", "MEMORY { }\n"); }, {}, true,
       {"-lcf \"@/game.lcf\""}},
  };
  time_t before = ::time(nullptr) - 1000;
  for (const vx::testing::DependencyForm& form : vx::testing::kDependencyForms) {
    SCOPED_TRACE(form.name);
    GameProject g;
    for (const char* file : {"main.c.h", "util.c.h", "inc/my h.h"}) GameProject::Write(g.projectDir / file, "");
    GameProject::Write(g.projectDir / "game.lcf", "SECTIONS { }\n");
    AddProjectFile(g, g.projectDir / "game.lcf");
    g.Script("cc", "version Stand-in compiler 1.0\nproduct .o\nobject of $SOURCE\n.\nproduct .d\n" +
                       form.text("$MAKE_SOURCE.o",
                                 {"$MAKE_SOURCE.h", vx::testing::InMakeForm((g.projectDir / "inc/my h.h").string())}) +
                       ".\n");
    ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
    for (const ChangeRow& row : rows) {
      if (!row.everyForm && &form != &vx::testing::kDependencyForms[0]) continue;
      SCOPED_TRACE(row.what);
      // Everything made well before the change, each row a second later.
      ++before;
      for (const auto& e : fs::recursive_directory_iterator(g.projectDir))
        if (e.is_regular_file()) SetTime(e.path(), before, 0);
      row.change(g);
      g.ClearRecords();
      ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
      const std::string cc = g.Record("cc"), ld = g.Record("ld");
      // The version query comes with the first compile; none without one.
      EXPECT_EQ(Runs(cc), row.compiled.empty() ? 0 : row.compiled.size() + 1) << cc;
      for (const std::string& source : row.compiled)
        EXPECT_TRUE(Says(cc, "arg " + (g.projectDir / source).string() + "\n")) << cc;
      EXPECT_EQ(ld != "", row.links) << g.Log();
      for (std::string object : row.linked) {
        if (size_t at = object.find('@'); at != std::string::npos) object.replace(at, 1, g.projectDir.string());
        EXPECT_TRUE(Says(ld, object)) << object << "\n" << ld;
      }
      for (const std::string& object : row.notLinked) EXPECT_FALSE(Says(ld, object)) << ld;
      // The build after it finds everything up to date.
      g.ClearRecords();
      ASSERT_EQ(g.Run("-build").exitCode, 0) << g.Pane();
      EXPECT_EQ(Runs(g.Record("cc")), 0u) << g.Record("cc") << g.Log();  // not even the version query
      EXPECT_EQ(g.Record("ld"), "") << g.Log();
    }
  }
}

}  // namespace vx::vsb::fault_rows
