// The add-in object; see connect.h.
#include "connect.h"

#include <cerrno>
#include <spawn.h>
#include <sys/wait.h>

#include "dte_globals.h"
#include "projectprefs.h"
#include "varnixcraftoptionsdlg.h"
#include "vx/vs/text.h"
#include "vx/words.h"

// Drives the add-in from Visual Studio's callbacks. Connecting stores the application, advises the
// build event sink and, in UI setup mode, rebuilds the commands and their menu entries. Exec looks
// at the selection afresh, then opens the options dialog or writes a request into the project's
// mailbox and asks for a build. The sink holds that request until the build ends; on success it
// calls LaunchPostBuildCommand, which starts the command line the mailbox holds by then. Launched
// processes are not waited for, so later calls collect those that have ended.
extern char** environ;

namespace vx::addin {

// The order must match CommandIndex, which indexes this table, and the three toolbar entries must
// stay together because SetUpCommands reaches them as kRunTool + i. QueryStatus and Exec search
// for the base name, so the _Context and _Tool names have to keep it as a part.
const std::array<AddinCommand, 9> kAddinCommands = {{
    {L"Varnixcraft_Run", L"Varnixcraft Run", L"Executes the Run command for Varnixcraft Projects", 1},
    {L"Varnixcraft_Debugger", L"Varnixcraft Debug", L"Executes the Debug command for Varnixcraft Projects", 2},
    {L"Varnixcraft_Preferences", L"Varnixcraft Preferences", L"Executes the Preferences command for Varnixcraft Projects", 3},
    {L"Varnixcraft_Run_Context", L"Varnixcraft Run", L"Executes the Run command for Varnixcraft Projects", 1},
    {L"Varnixcraft_Debugger_Context", L"Varnixcraft Debug", L"Executes the Debug command for Varnixcraft Projects", 2},
    {L"Varnixcraft_Preferences_Context", L"Varnixcraft Preferences", L"Executes the Preferences command for Varnixcraft Projects", 3},
    {L"Varnixcraft_Run_Tool", L"VX Run", L"Executes the Run command for Varnixcraft Projects", 1},
    {L"Varnixcraft_Debugger_Tool", L"VX Debug", L"Executes the Debug command for Varnixcraft Projects", 2},
    {L"Varnixcraft_Preferences_Tool", L"VX Prefs", L"Executes the Preferences command for Varnixcraft Projects", 3},
}};

namespace {
enum CommandIndex { kRun, kDebug, kPrefs, kRunContext, kDebugContext, kPrefsContext, kRunTool, kDebugTool, kPrefsTool };
constexpr int kNoRequest = -1;
constexpr int kCommandBarToolbar = 23;
constexpr int kDisableFlagsSupportedEnabled = 3;
}  // namespace

// A request lives through one build: BuildForRun sets it, and the done event uses it up whether
// the build succeeded or not. Without that, a failed Run would be launched by the next ordinary
// build.
class CConnect::BuildEventSink : public vs::BuildEventSink {
 public:
  explicit BuildEventSink(CConnect& owner) : owner_(owner) {}
  void Invoke(int dispid, bool success) override {
    switch (dispid) {
      case vs::kOnBuildBegin:
        // Starting from false means that a build which reports no project configuration launches
        // nothing.
        success_ = false;
        break;
      case vs::kOnBuildDone:
        if (success_ && pending != kNoRequest) owner_.LaunchPostBuildCommand();
        pending = kNoRequest;
        break;
      case vs::kOnBuildProjConfigDone:
        // Results of false then true launch the command; true then false do not.
        success_ = success;  // the last project configuration built decides
        break;
      default:
        break;
    }
  }
  // Only its difference from kNoRequest is tested; which program starts depends on the mailbox
  // text.
  int pending = kNoRequest;

 private:
  CConnect& owner_;
  bool success_ = false;
};

CConnect::CConnect(ui::ModalUi* ui, std::ostream* out) : mUi(ui), mOut(out), mSink(std::make_unique<BuildEventSink>(*this)) {}

CConnect::~CConnect() {
  ReapLaunched();
  // The application holds a raw pointer to the sink, so it has to let go before mSink is
  // destroyed. After OnDisconnection the flag is false and this is skipped.
  if (m_BuildEvents && m_pDTE != nullptr) m_pDTE->Unadvise(mSink.get());
}

HResult CConnect::OnConnection(vs::Dte* application, int connectMode, AddIn* addIn) {
  ConnectCommon(application, addIn);
  if (connectMode != kConnectModeUISetup) return kS_OK;
  return SetUpCommands();
}

void CConnect::ConnectCommon(vs::Dte* application, AddIn* addIn) {
  m_pDTE = application;
  m_pAddInInstance = addIn;
  if (m_pDTE == nullptr) return;
  // The pane is made on every connection and not written to afterwards.
  if (!m_pDTE->AddOutputPane(L"DTE Event Information")) return;
  // The flag keeps a repeated connection from advising the sink twice, and tells OnDisconnection
  // and the destructor whether there is anything to undo.
  if (!m_BuildEvents) m_BuildEvents = m_pDTE->Advise(mSink.get());
}

HResult CConnect::OnDisconnection(int) {
  ReapLaunched();
  // Needs m_pDTE, so it comes before the pointers are cleared.
  if (m_BuildEvents && m_pDTE != nullptr) m_pDTE->Unadvise(mSink.get());
  m_BuildEvents = false;
  m_pProject = nullptr;
  mBuiltProject = nullptr;
  m_pAddInInstance = nullptr;
  m_pDTE = nullptr;
  return kS_OK;
}

// Makes one command under the add-in's prefix and puts its control on the bar. Positions count
// from 1, so a bar with n controls takes a new last one at n + 1.
HResult CConnect::AddNamedCommandControl(vs::Commands* commands, const AddinCommand& c, vs::CommandBar* bar,
                                         int position) {
  if (m_pAddInInstance == nullptr) return kE_FAIL;
  vs::Command* command = commands->AddNamedCommand(
      m_pAddInInstance->commandPrefix,
      {c.name, c.caption, c.tooltip, false, c.bitmap, kDisableFlagsSupportedEnabled});
  if (command == nullptr) return kE_FAIL;
  return command->AddControl(bar, position) ? kS_OK : kE_FAIL;
}

// Stops at the first failure and returns it, leaving the commands added so far in place. A later
// run starts with RemoveOldCommands, which clears such a partial set.
HResult CConnect::SetUpCommands() {
  if (m_pDTE == nullptr) return kE_FAIL;
  vs::Commands* commands = m_pDTE->GetCommands();
  if (commands == nullptr) return kE_FAIL;
  RemoveOldCommands(commands);

  vs::CommandBar* menuBar = m_pDTE->GetCommandBar(L"MenuBar");
  vs::CommandBar* debugMenu = menuBar != nullptr ? menuBar->Popup(L"Debug") : nullptr;
  int n = 0;
  if (debugMenu == nullptr || !debugMenu->ControlCount(n)) return kE_FAIL;
  // Run and Debug go at the end of the Debug menu.
  if (HResult hr = AddNamedCommandControl(commands, kAddinCommands[kRun], debugMenu, n + 1); hr != kS_OK) return hr;
  // n is not read again, so Run is counted in by hand: with 8 entries before, Run lands at 9 and
  // Debug at 10.
  if (HResult hr = AddNamedCommandControl(commands, kAddinCommands[kDebug], debugMenu, n + 2); hr != kS_OK) return hr;

  // Preferences just before the Project menu's last entry.
  vs::CommandBar* projectMenu = menuBar->Popup(L"Project");
  if (projectMenu == nullptr || !projectMenu->ControlCount(n)) return kE_FAIL;
  // Inserting at n rather than n + 1 pushes the last entry down: of 10 entries, the tenth becomes
  // the eleventh and Preferences takes its place.
  if (HResult hr = AddNamedCommandControl(commands, kAddinCommands[kPrefs], projectMenu, n); hr != kS_OK) return hr;

  // The context menu, a different bar from the menu bar's Project popup used above, though the
  // name is the same.
  vs::CommandBar* context = m_pDTE->GetCommandBar(L"Project");
  if (context == nullptr) return kE_FAIL;
  if (HResult hr = AddNamedCommandControl(commands, kAddinCommands[kRunContext], context, 5); hr != kS_OK) return hr;
  if (HResult hr = AddNamedCommandControl(commands, kAddinCommands[kDebugContext], context, 6); hr != kS_OK) return hr;
  // Counted only now, so that Run and Debug just inserted are included and n + 1 is the end.
  if (!context->ControlCount(n)) return kE_FAIL;
  if (HResult hr = AddNamedCommandControl(commands, kAddinCommands[kPrefsContext], context, n + 1); hr != kS_OK)
    return hr;

  vs::CommandBar* toolbar = commands->AddCommandBar(kToolBarName, kCommandBarToolbar, nullptr, 1);
  if (toolbar == nullptr) return kE_FAIL;
  for (int i = 0; i < 3; ++i)
    if (HResult hr = AddNamedCommandControl(commands, kAddinCommands[kRunTool + i], toolbar, i + 1); hr != kS_OK)
      return hr;
  return kS_OK;
}

void CConnect::RemoveOldCommands(vs::Commands* commands) {
  // With no add-in instance, a default AddIn supplies the prefix, so the names looked up are still
  // complete.
  std::wstring prefix = m_pAddInInstance != nullptr ? m_pAddInInstance->commandPrefix : AddIn{}.commandPrefix;
  for (const AddinCommand& c : kAddinCommands) {
    std::wstring full = prefix + c.name;
    if (commands->Item(full, -1) != nullptr) commands->Delete(full);
  }
  if (vs::CommandBar* old = m_pDTE->GetCommandBar(kToolBarName)) commands->RemoveCommandBar(old);
}

// Leaves m_pProject null unless exactly one tool-chain project is selected. It runs again with
// later status queries, so m_pProject can change while a build is under way.
bool CConnect::GetActiveVxProject() {
  m_pProject = nullptr;
  std::vector<vs::Project*> selected;
  if (m_pDTE == nullptr || !m_pDTE->ActiveSolutionProjects(selected)) return false;
  if (selected.size() == 1 && ProjectPrefs::IsVXProject(selected[0])) m_pProject = selected[0];
  return m_pProject != nullptr;
}

HResult CConnect::QueryStatus(std::wstring_view commandName, int neededText, int& statusOption) {
  ReapLaunched();
  // The text test comes first, so queries for other text leave m_pProject alone. If any test
  // fails, statusOption keeps what the caller put there.
  if (neededText == kNeededTextNone && GetActiveVxProject() &&
      (commandName.find(L"Varnixcraft_Preferences") != std::wstring_view::npos ||
       commandName.find(L"Varnixcraft_Run") != std::wstring_view::npos ||
       commandName.find(L"Varnixcraft_Debugger") != std::wstring_view::npos))
    statusOption = kStatusSupportedEnabled;
  return kS_OK;
}

HResult CConnect::Exec(std::wstring_view commandName, int executeOption, bool& handled) {
  handled = false;
  ReapLaunched();
  if (executeOption != kExecDefault || !GetActiveVxProject()) return kS_OK;
  if (commandName.find(L"Varnixcraft_Preferences") != std::wstring_view::npos) {
    VarnixcraftOptionsDlg dialog(m_pProject, mUi, mOut);
    if (mUi != nullptr) mUi->RunModal(dialog);
    handled = true;
  } else if (commandName.find(L"Varnixcraft_Run") != std::wstring_view::npos) {
    // The request has to be in the mailbox before the build starts, because the build driver
    // replaces it with the command line to run.
    SetPostBuildEvent(m_pProject, "RUN");
    BuildForRun(kAppComUtil);
    handled = true;
  } else if (commandName.find(L"Varnixcraft_Debugger") != std::wstring_view::npos) {
    SetPostBuildEvent(m_pProject, "DEBUG");
    BuildForRun(kAppDebugger);
    handled = true;
  }
  return kS_OK;
}

void CConnect::SetPostBuildEvent(vs::Project* project, const char* text) {
  vs::Globals* globals = project->GetGlobals();
  if (!ProjectPrefs::IsVXProject(globals)) return;
  dte::SetGlobalValue(globals, std::string_view("VX PostBuild Event"), std::string_view(text), false);
}

void CConnect::BuildForRun(int doRun) {
  vs::SolutionBuild* build = m_pDTE->GetSolutionBuild();
  std::wstring configName, projectName;
  // Returning before pending is set leaves no launch waiting for some later build.
  if (build == nullptr || !build->ActiveConfigurationName(configName) || !m_pProject->UniqueName(projectName))
    return;
  // Set before the build is asked for, so the request is in place whenever the build's events
  // arrive.
  mSink->pending = doRun;
  mBuiltProject = m_pProject;
  // If building the one project is refused, the whole solution is built instead, and the same
  // pending request serves that build.
  if (!build->BuildProject(configName, projectName, false)) build->Build(false);
}

void CConnect::LaunchPostBuildCommand() {
  ReapLaunched();
  vs::Project* project = mBuiltProject != nullptr ? mBuiltProject : m_pProject;
  if (project == nullptr) return;
  vs::Globals* globals = project->GetGlobals();
  if (!ProjectPrefs::IsVXProject(globals)) return;
  std::wstring command;
  if (!dte::GetGlobalString(globals, keys::kPostBuildEvent, command)) return;
  RunCommandLine(vs::Narrow(command));
  // Emptied after the launch, so that a later build which leaves no new command does not start
  // this one again.
  dte::SetGlobalValue(globals, keys::kPostBuildEvent, L"", false);
}

pid_t CConnect::RunCommandLine(const std::string& commandLine) {
  // The request words are what the mailbox holds when the build never
  // reached the build driver: there is nothing to start.
  if (commandLine == "RUN" || commandLine == "DEBUG") return 0;
  std::vector<std::string> args = vx::words::SplitCommandLine(commandLine);
  if (args.empty()) return 0;
  // The pointers lead into the strings of args, so args must stay unchanged until the spawn
  // returns. The null at the end closes the list, as posix_spawnp requires.
  std::vector<char*> argv;
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  // A program name without a slash is looked up in PATH.
  pid_t pid = 0;
  // Started in the add-in's own environment and folder, and not waited for.
  if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) return 0;
  mLastLaunched = pid;
  mLaunched.push_back(pid);
  return pid;
}

void CConnect::ReapLaunched() {
  std::erase_if(mLaunched, [](pid_t pid) {
    int status = 0;
    // WNOHANG makes waitpid answer 0 at once for a process still running, and that one stays in
    // the list. ECHILD means it was already waited for elsewhere, as a user of lastLaunched may
    // do, so it is dropped as well.
    pid_t done = ::waitpid(pid, &status, WNOHANG);
    return done == pid || (done < 0 && errno == ECHILD);
  });
}

}  // namespace vx::addin
