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
#include "vx/vs/text.h"

namespace vx::addin {
namespace {

using testing::MarkedProject;
using testing::ScriptedUi;

std::wstring Full(const wchar_t* name) { return std::wstring(L"VX_Addin.Connect.") + name; }

struct ConnectFixture {
  ConnectFixture() {
    auto store = std::make_shared<vs::MemoryProjectStore>(MarkedProject());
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
  EXPECT_EQ(f.dte.commands.size(), 9u);
  const auto& cmd = f.dte.commands.at(Full(L"Varnixcraft_Preferences_Tool"));
  EXPECT_EQ(cmd.caption, L"VX Prefs");
  EXPECT_EQ(cmd.tooltip, L"Executes the Preferences command for Varnixcraft Projects");
  EXPECT_EQ(cmd.bitmap, 3);
  EXPECT_FALSE(cmd.msoButton);
  EXPECT_EQ(cmd.disableFlags, 3);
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
  EXPECT_EQ(f.connect.OnConnection(&f.dte, 1, &f.addIn), kS_OK);
  EXPECT_TRUE(f.dte.commands.empty());
  EXPECT_EQ(f.dte.sinks.size(), 1u);
  f.connect.OnDisconnection(0);
  EXPECT_TRUE(f.dte.sinks.empty());
  // A failing set-up step is returned.
  vs::MemoryDte broken;
  broken.bars.erase(L"Project");
  CConnect c(&f.ui);
  EXPECT_EQ(c.OnConnection(&broken, kConnectModeUISetup, &f.addIn), kE_FAIL);
}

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
      int status = 99;
      EXPECT_EQ(f.connect.QueryStatus(Full(command.name), kNeededTextNone, status), kS_OK);
      EXPECT_EQ(status, c.enabled ? kStatusSupportedEnabled : 99) << c.what;
    }
    int status = 99;
    f.connect.QueryStatus(Full(L"Varnixcraft_Run"), 1, status);  // text wanted: left alone
    EXPECT_EQ(status, 99);
    bool handled = true;
    f.connect.Exec(Full(L"Varnixcraft_Run"), kExecDefault, handled);
    EXPECT_EQ(handled, c.enabled) << c.what;
    EXPECT_EQ(f.dte.buildRequests.size(), c.enabled ? 1u : 0u) << c.what;
  }
}

TEST(AddinCommands, PreferencesOpensTheOptionsDialog) {
  ConnectFixture f;
  f.connect.OnConnection(&f.dte, 1, &f.addIn);
  f.ui.steps.push_back([](ui::Dialog& d) { d.Click(ui::kIdCancel); });
  bool handled = false;
  f.connect.Exec(Full(L"Varnixcraft_Preferences_Context"), kExecDefault, handled);
  EXPECT_TRUE(handled);
  EXPECT_EQ(f.ui.captions, std::vector<std::string>{"Varnixcraft Options - game"});
}

TEST(AddinCommands, CommandLinesSplitLikeWindows) {
  struct Case {
    std::string line;
    std::vector<std::string> args;
  } cases[] = {
      {"\"C:\\Program Files\\dbg.exe\" \"C:\\p\\Debug\\game.elf\"", {"C:\\Program Files\\dbg.exe", "C:\\p\\Debug\\game.elf"}},
      {"  a   b\t", {"a", "b"}},
      {"a\\\\\"b c\" d", {"a\\b c", "d"}},
      {"a\\\"b", {"a\"b"}},
      {"\"\"", {""}},
      {"", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitCommandLine(c.line), c.args) << c.line;
}

// Visual Studio with one project kept in the running-instance folder; its
// build runs the driver's side of the hand-over as a separate process.
struct RoundTrip {
  RoundTrip() : folder(scratch.path() / "instances") {
    ::setenv(vs::kInstanceFolderVariable, folder.folder().c_str(), 1);
    vs::SolutionData solution;
    solution.fullName = L"C:\\p\\game.sln";
    solution.projects.push_back(MarkedProject());
    instance = folder.Register(solution);
    dte.solutionFullName = solution.fullName;
    dte.projects.push_back(folder.OpenProject(instance, L"C:\\p\\game.vcproj"));
    dte.selected = {dte.projects[0].get()};
    dte.builder = [this](const std::wstring&, const std::wstring&) {
      std::vector<std::string> args = {VS_MAILBOX_DRIVER, "C:\\p\\game.sln", "C:\\p\\game.vcproj", VS_MAILBOX_DRIVER,
                                       scratch / "launched.txt"};
      if (failBuild) args.push_back("fail");
      return vx::testing::RunProgram(args, scratch.path()).exitCode == 0;
    };
    connect.OnConnection(&dte, 1, &addIn);
  }
  ~RoundTrip() { ::unsetenv(vs::kInstanceFolderVariable); }
  std::wstring Mailbox() {
    vs::SolutionData now = folder.Read(instance);
    const std::wstring* text = now.projects[0].Text(L"VX PostBuild Event");
    return text ? *text : L"<absent>";
  }
  // Waits for the launched process to end, then reads what it recorded.
  std::string Launched() {
    if (pid_t pid = connect.lastLaunched(); pid > 0) {
      int status = 0;
      ::waitpid(pid, &status, 0);
    }
    return vx::testing::ReadText(scratch / "launched.txt");
  }

  vx::testing::ScratchFolder scratch;
  vs::InstanceFolder folder;
  std::filesystem::path instance;
  vs::MemoryDte dte;
  AddIn addIn;
  ScriptedUi ui;
  CConnect connect{&ui};
  bool failBuild = false;
};

TEST(RunDebugHandOver, SuccessfulBuildStartsTheMailboxCommandOnce) {
  for (const char* command : {"Varnixcraft_Run", "Varnixcraft_Debugger_Tool"}) {
    RoundTrip t;
    bool handled = false;
    t.connect.Exec(Full(vs::Widen(command).c_str()), kExecDefault, handled);
    ASSERT_TRUE(handled);
    std::wstring request = std::string(command).find("Run") != std::string::npos ? L"RUN" : L"DEBUG";
    EXPECT_EQ(t.Mailbox(), request);
    EXPECT_EQ(t.dte.buildRequests, std::vector<std::wstring>{L"project Debug game.vcproj"});
    t.dte.RunPendingBuilds();
    EXPECT_EQ(t.Launched(), "launched\n");
    EXPECT_EQ(t.Mailbox(), L"");
    // A build nobody asked to run launches nothing more.
    pid_t first = t.connect.lastLaunched();
    t.dte.GetSolutionBuild()->Build(false);
    t.dte.RunPendingBuilds();
    EXPECT_EQ(t.connect.lastLaunched(), first);
    EXPECT_EQ(t.Launched(), "launched\n");
  }
}

TEST(RunDebugHandOver, ASelectionChangeDuringTheBuildKeepsTheLaunch) {
  RoundTrip t;
  bool handled = false;
  t.connect.Exec(Full(L"Varnixcraft_Run"), kExecDefault, handled);
  t.dte.selected.clear();
  int status = 0;
  t.connect.QueryStatus(Full(L"Varnixcraft_Run"), kNeededTextNone, status);
  EXPECT_EQ(status, 0);
  t.dte.RunPendingBuilds();
  EXPECT_EQ(t.Launched(), "launched\n");
  EXPECT_EQ(t.Mailbox(), L"");
}

TEST(RunDebugHandOver, FailedBuildStartsNothing) {
  RoundTrip t;
  t.failBuild = true;
  bool handled = false;
  t.connect.Exec(Full(L"Varnixcraft_Debugger"), kExecDefault, handled);
  t.dte.RunPendingBuilds();
  EXPECT_EQ(t.connect.lastLaunched(), 0);
  EXPECT_EQ(t.Mailbox(), L"");  // the driver emptied it; nothing was started
}

TEST(RunDebugHandOver, BuildWithoutTheDriverLeavesTheRequestUnstarted) {
  RoundTrip t;
  t.dte.builder = nullptr;  // "succeeds" without running the driver
  t.dte.failBuildProject = true;
  bool handled = false;
  t.connect.Exec(Full(L"Varnixcraft_Run_Context"), kExecDefault, handled);
  EXPECT_EQ(t.dte.buildRequests, std::vector<std::wstring>{L"solution"});
  t.dte.RunPendingBuilds();
  EXPECT_EQ(t.connect.lastLaunched(), 0);
  EXPECT_EQ(t.Mailbox(), L"");
}

}  // namespace
}  // namespace vx::addin
