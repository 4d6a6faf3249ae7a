// The add-in object: its commands, menus and toolbar, when the commands are
// enabled, and the Run/Debug hand-over through the post-build mailbox, end
// to end with the build driver's side running as a process of its own
// that finds the project through the running-instance folder.
#include "connect.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/wait.h>

#include "addin_fixture.h"
#include "vx/testing/test_support.h"
#include "vx/vs/instance_folder.h"
#include "vx/vs/nmake.h"
#include "vxcl_fixture.h"
#include "vx/vs/text.h"

namespace vx::addin {
namespace {

using testing::MarkedProject;
using testing::ScriptedUi;

std::wstring Full(const wchar_t* name) { return std::wstring(L"VX_Addin.Connect.") + name; }

// The members are destroyed in reverse order, so connect goes before the ui and the dte it was
// given.
struct ConnectFixture {
  ConnectFixture() {
    auto store = std::make_shared<vs::MemoryProjectStore>(MarkedProject());
    // A bare pointer into the store, kept so a test can change the project's Globals; it is good
    // as long as the store lives.
    data = &store->data();
    dte.projects.push_back(vs::MakeProject(store));
    dte.selected = {dte.projects[0].get()};
  }
  vs::MemoryDte dte;
  vs::ProjectData* data;
  AddIn addIn;
  ScriptedUi ui;
  CConnect connect{&ui};
};

TEST(AddinCommands, UiSetUpPlacesNineCommandsOnce) {
  ConnectFixture f;
  ASSERT_EQ(f.connect.OnConnection(&f.dte, kConnectModeUISetup, &f.addIn), kS_OK);
  // A second set-up (after re-registration) deletes what the first made.
  CConnect again(&f.ui);
  ASSERT_EQ(again.OnConnection(&f.dte, kConnectModeUISetup, &f.addIn), kS_OK);
  // Nine, not eighteen: the second set-up replaced the commands instead of adding to them.
  EXPECT_EQ(f.dte.commands.size(), 9u);
  const auto& cmd = f.dte.commands.at(Full(L"Varnixcraft_Preferences_Tool"));
  EXPECT_EQ(cmd.caption, L"VX Prefs");
  EXPECT_EQ(cmd.tooltip, L"Executes the Preferences command for Varnixcraft Projects");
  EXPECT_EQ(cmd.bitmap, 3);
  EXPECT_FALSE(cmd.msoButton);
  EXPECT_EQ(cmd.disableFlags, 3);
  // The full list is compared, so the place of the new entries among the existing ones is checked
  // along with their presence.
  EXPECT_EQ(f.dte.bars.at(L"MenuBar.Debug").controls,
            (std::vector<std::wstring>{L"Start", L"Step Into", L"Step Over", Full(L"Varnixcraft_Run"),
                                       Full(L"Varnixcraft_Debugger")}));
  EXPECT_EQ(f.dte.bars.at(L"MenuBar.Project").controls,
            (std::vector<std::wstring>{L"Add Class", L"Add New Item", Full(L"Varnixcraft_Preferences"), L"Properties"}));
  EXPECT_EQ(f.dte.bars.at(L"Project").controls,
            (std::vector<std::wstring>{L"Build", L"Rebuild", L"Clean", L"Project Only", Full(L"Varnixcraft_Run_Context"),
                                       Full(L"Varnixcraft_Debugger_Context"), L"Add", L"Properties",
                                       Full(L"Varnixcraft_Preferences_Context")}));
  EXPECT_TRUE(f.dte.bars.at(kToolBarName).toolbar);
  EXPECT_EQ(f.dte.bars.at(kToolBarName).controls,
            (std::vector<std::wstring>{Full(L"Varnixcraft_Run_Tool"), Full(L"Varnixcraft_Debugger_Tool"),
                                       Full(L"Varnixcraft_Preferences_Tool")}));
  EXPECT_EQ(f.dte.panes, std::vector<std::wstring>{L"DTE Event Information"});
  again.OnDisconnection(0);
}

TEST(AddinCommands, OtherConnectModesOnlyConnect) {
  ConnectFixture f;
  // Mode 1 stands for a connection other than the set-up one: an event sink is attached but no
  // command is created.
  EXPECT_EQ(f.connect.OnConnection(&f.dte, 1, &f.addIn), kS_OK);
  EXPECT_TRUE(f.dte.commands.empty());
  EXPECT_EQ(f.dte.sinks.size(), 1u);
  f.connect.OnDisconnection(0);
  EXPECT_TRUE(f.dte.sinks.empty());
  // A failing set-up step is returned.
  vs::MemoryDte broken;
  // Set-up needs this bar for the context menu entries, so removing it makes one step fail.
  broken.bars.erase(L"Project");
  CConnect c(&f.ui);
  EXPECT_EQ(c.OnConnection(&broken, kConnectModeUISetup, &f.addIn), kE_FAIL);
}

// Each case starts from a fresh fixture, changes the selection or the marker, and then checks all
// commands. Two selected entries disable them even though both are the same project.
TEST(AddinCommands, EnabledOnlyForOneMarkedProject) {
  struct Case {
    const char* what;
    std::function<void(ConnectFixture&)> setUp;
    bool enabled;
  } cases[] = {
      {"one marked project", [](ConnectFixture&) {}, true},
      {"two selected", [](ConnectFixture& f) { f.dte.selected.push_back(f.dte.selected[0]); }, false},
      {"none selected", [](ConnectFixture& f) { f.dte.selected.clear(); }, false},
      {"not marked", [](ConnectFixture& f) { f.data->globals.erase(L"Varnixcraft Project"); }, false},
  };
  for (const Case& c : cases) {
    ConnectFixture f;
    c.setUp(f);
    f.connect.OnConnection(&f.dte, 1, &f.addIn);
    for (const AddinCommand& command : kAddinCommands) {
      // 99 is a marker: finding it afterwards shows that QueryStatus succeeded without touching
      // the status.
      int status = 99;
      EXPECT_EQ(f.connect.QueryStatus(Full(command.name), kNeededTextNone, status), kS_OK);
      EXPECT_EQ(status, c.enabled ? kStatusSupportedEnabled : 99) << c.what;
    }
    int status = 99;
    f.connect.QueryStatus(Full(L"Varnixcraft_Run"), 1, status);  // text wanted: left alone
    EXPECT_EQ(status, 99);
    // Starts as true so that the disabled cases prove Exec writes false.
    bool handled = true;
    f.connect.Exec(Full(L"Varnixcraft_Run"), kExecDefault, handled);
    EXPECT_EQ(handled, c.enabled) << c.what;
    EXPECT_EQ(f.dte.buildRequests.size(), c.enabled ? 1u : 0u) << c.what;
  }
}

TEST(AddinCommands, PreferencesOpensTheOptionsDialog) {
  ConnectFixture f;
  f.connect.OnConnection(&f.dte, 1, &f.addIn);
  // Queued before Exec because the dialog is modal: ScriptedUi takes the step while Exec is still
  // running, and throws if no step is there or the dialog is left open.
  f.ui.steps.push_back([](ui::Dialog& d) { d.Click(ui::kIdCancel); });
  bool handled = false;
  f.connect.Exec(Full(L"Varnixcraft_Preferences_Context"), kExecDefault, handled);
  EXPECT_TRUE(handled);
  // The caption ends in the project's name, which the dialog adds during its initialisation.
  EXPECT_EQ(f.ui.captions, std::vector<std::string>{"Varnixcraft Options - game"});
}

// Visual Studio with the game project kept in the running-instance folder;
// its builds run the project's NMake line, so VxclTool builds the project
// as a process of its own with the tool stand-in.
struct RoundTrip {
  // The connection comes last, when the project, the selection and the builder are already in
  // place.
  RoundTrip() {
    dte.solutionFullName = vs::Widen(game.solutionPath());
    dte.projects.push_back(game.folder.OpenProject(game.instance, vs::Widen(game.projectPath())));
    dte.selected = {dte.projects[0].get()};
    dte.builder = vs::NMakeBuilder(game.folder, game.instance);
    connect.OnConnection(&dte, 1, &addIn);
  }
  std::wstring Mailbox() { return game.Global(L"VX PostBuild Event"); }
  // Waits for the launched process to end, then reads what it recorded.
  std::string Launched(const std::string& tool) {
    // Waiting first makes sure the tool has finished writing its record. A pid of 0 means nothing
    // was launched, and a second wait for a pid already collected simply fails, so the function
    // can be called again.
    if (pid_t pid = connect.lastLaunched(); pid > 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
    }
    return game.Record(tool);
  }
  std::string Elf() const { return game.Out("game.elf").string(); }

  vx::vsb::testing::GameProject game;
  vs::MemoryDte dte;
  AddIn addIn;
  ScriptedUi ui;
  CConnect connect{&ui};
};

// Follows one request through its stages: the mailbox holds the plain request after Exec, and
// after the build the tool has run with the built file as its argument and the mailbox is empty.
// The second build at the end shows that the request was used up.
TEST(RunDebugHandOver, SuccessfulBuildStartsTheMailboxCommandOnce) {
  struct Case {
    const wchar_t* command;
    std::wstring request;
    std::string tool;
  } cases[] = {{L"Varnixcraft_Run", L"RUN", "runutil"}, {L"Varnixcraft_Debugger_Tool", L"DEBUG", "debugger"}};
  for (const Case& c : cases) {
    RoundTrip t;
    bool handled = false;
    t.connect.Exec(Full(c.command), kExecDefault, handled);
    ASSERT_TRUE(handled);
    EXPECT_EQ(t.Mailbox(), c.request);
    // One build of the active configuration of the selected project, not of the whole solution.
    EXPECT_EQ(t.dte.buildRequests, std::vector<std::wstring>{L"project Debug game.vcproj"});
    t.dte.RunPendingBuilds();
    EXPECT_EQ(t.Launched(c.tool), "run\narg " + t.Elf() + "\n") << t.game.Pane();
    EXPECT_EQ(t.Mailbox(), L"");
    EXPECT_TRUE(std::filesystem::exists(t.game.Out("main.o")));
    // A build nobody asked to run launches nothing more.
    pid_t first = t.connect.lastLaunched();
    t.dte.GetSolutionBuild()->Build(false);
    t.dte.RunPendingBuilds();
    // The same pid as before means that no new process was started.
    EXPECT_EQ(t.connect.lastLaunched(), first);
    EXPECT_EQ(t.Launched(c.tool), "run\narg " + t.Elf() + "\n");
  }
}

TEST(RunDebugHandOver, RebuildAndCleanRunTheProjectsNMakeLines) {
  RoundTrip t;
  std::wstring project = vs::Widen(t.game.projectPath());
  // Builds first so that the later clean has files to remove; the records are then cleared, so a
  // compiler call found afterwards can only come from the rebuild.
  ASSERT_EQ(vs::RunNMake(t.game.folder, t.game.instance, project, L"Debug", L"build"), 0) << t.game.Pane();
  t.game.ClearRecords();
  EXPECT_EQ(vs::RunNMake(t.game.folder, t.game.instance, project, L"Debug", L"rebuild"), 0);
  // Nothing changed since the build, so the compiler seeing main.c again shows that rebuild
  // doesn't skip files that are up to date.
  EXPECT_NE(t.game.Record("cc").find("arg " + (t.game.projectDir / "main.c").string()), std::string::npos);
  EXPECT_EQ(vs::RunNMake(t.game.folder, t.game.instance, project, L"Debug", L"clean"), 0);
  EXPECT_FALSE(std::filesystem::exists(t.Elf()));
  EXPECT_FALSE(std::filesystem::exists(t.game.Out("main.o")));
  // A target other than build, rebuild and clean is answered with -1.
  EXPECT_EQ(vs::RunNMake(t.game.folder, t.game.instance, project, L"Debug", L"deploy"), -1);
}

// Checks that an ended child is collected by the add-in itself, on its next status query. The test
// therefore watches /proc instead of calling waitpid, which would collect the child and spoil the
// check.
TEST(RunDebugHandOver, LaunchedProcessesAreReaped) {
  RoundTrip t;
  bool handled = false;
  t.connect.Exec(Full(L"Varnixcraft_Run"), kExecDefault, handled);
  t.dte.RunPendingBuilds();
  pid_t pid = t.connect.lastLaunched();
  ASSERT_GT(pid, 0);
  // Wait (bounded) until the run utility has ended and waits to be reaped.
  std::string stat = "/proc/" + std::to_string(pid) + "/stat";
  bool zombie = false;
  // At most 6000 rounds of 10 ms, so about a minute before the test gives up.
  for (int i = 0; i < 6000 && !zombie; ++i) {
    std::string text = vx::testing::ReadText(stat);
    // The process name stands in parentheses and may itself contain spaces or brackets, so the
    // search is for the last ')'. The state letter is two places further: in "123 (sh) Z 1" the
    // bracket is at 7 and the Z at 9.
    size_t close = text.rfind(')');
    zombie = close != std::string::npos && close + 2 < text.size() && text[close + 2] == 'Z';
    if (!zombie) ::usleep(10000);
  }
  ASSERT_TRUE(zombie);
  int status = 0;
  // This query is what collects the child; afterwards its /proc entry is gone and waitpid finds no
  // such child.
  t.connect.QueryStatus(Full(L"Varnixcraft_Run"), kNeededTextNone, status);
  EXPECT_FALSE(std::filesystem::exists(stat));
  EXPECT_EQ(::waitpid(pid, &status, WNOHANG), -1);  // already collected
}

TEST(RunDebugHandOver, ASelectionChangeDuringTheBuildKeepsTheLaunch) {
  RoundTrip t;
  bool handled = false;
  t.connect.Exec(Full(L"Varnixcraft_Run"), kExecDefault, handled);
  // Cleared after Exec but before the build runs, so the launch has to rely on what was noted when
  // the command was given.
  t.dte.selected.clear();
  int status = 0;
  t.connect.QueryStatus(Full(L"Varnixcraft_Run"), kNeededTextNone, status);
  // With nothing selected the query leaves the initial 0 in place, so the command shows as
  // disabled while its launch is still pending.
  EXPECT_EQ(status, 0);
  t.dte.RunPendingBuilds();
  EXPECT_EQ(t.Launched("runutil"), "run\narg " + t.Elf() + "\n");
  EXPECT_EQ(t.Mailbox(), L"");
}

TEST(RunDebugHandOver, FailedBuildStartsNothing) {
  RoundTrip t;
  t.game.Script("cc", "version C 1\nexit 1\n");
  bool handled = false;
  t.connect.Exec(Full(L"Varnixcraft_Debugger"), kExecDefault, handled);
  t.dte.RunPendingBuilds();
  // 0 is the value before any launch.
  EXPECT_EQ(t.connect.lastLaunched(), 0);
  EXPECT_EQ(t.Mailbox(), L"");  // the driver emptied it; nothing was started
  EXPECT_EQ(t.game.Record("debugger"), "");
}

TEST(RunDebugHandOver, ALibraryBuildLeavesNoCommandLineAndNothingStarts) {
  RoundTrip t;
  // The linker flag turns the output into game.a; the build succeeds, yet there is no program to
  // start, so success alone must not cause a launch.
  t.game.SetGlobal(L"VX:LDFLAGS:Debug", L"-library ", true);
  bool handled = false;
  t.connect.Exec(Full(L"Varnixcraft_Run"), kExecDefault, handled);
  t.dte.RunPendingBuilds();
  EXPECT_TRUE(std::filesystem::exists(t.game.Out("game.a"))) << t.game.Pane();
  EXPECT_EQ(t.connect.lastLaunched(), 0);
  EXPECT_EQ(t.Mailbox(), L"");
  EXPECT_EQ(t.game.Record("runutil"), "");
}

TEST(RunDebugHandOver, BuildWithoutTheDriverLeavesTheRequestUnstarted) {
  RoundTrip t;
  t.dte.builder = nullptr;  // "succeeds" without running the driver
  // Makes the project build request fail, which is why the recorded request below is for the whole
  // solution: the add-in falls back to that.
  t.dte.failBuildProject = true;
  bool handled = false;
  t.connect.Exec(Full(L"Varnixcraft_Run_Context"), kExecDefault, handled);
  EXPECT_EQ(t.dte.buildRequests, std::vector<std::wstring>{L"solution"});
  t.dte.RunPendingBuilds();
  EXPECT_EQ(t.connect.lastLaunched(), 0);
  // No driver ran in this test, so the empty mailbox isn't the driver's doing; a request that was
  // never answered must not stay behind for a later build.
  EXPECT_EQ(t.Mailbox(), L"");
}

}  // namespace
}  // namespace vx::addin
