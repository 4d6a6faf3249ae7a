// The add-in object Visual Studio connects: it puts the Run, Debug and
// Preferences commands on the Debug and Project menus, the project context
// menu and a toolbar of its own, enables them while exactly one tool-chain
// project is selected, opens the options dialog for Preferences, and for
// Run and Debug leaves the request in the project's post-build mailbox,
// asks for a build and, when the build succeeded, starts the command line
// the build driver left in the mailbox.
#pragma once

#include <sys/types.h>

#include <array>
#include <cstdint>
#include <iosfwd>
#include <string>
#include <vector>

#include "dialog_model.h"
#include "vx/vs/dte.h"

namespace vx::addin {

using HResult = int32_t;
inline constexpr HResult kS_OK = 0;
inline constexpr HResult kE_FAIL = static_cast<HResult>(0x80004005u);

inline constexpr int kConnectModeUISetup = 5;
inline constexpr int kStatusSupportedEnabled = 3;
inline constexpr int kExecDefault = 0;
inline constexpr int kNeededTextNone = 0;

// Visual Studio's object for this add-in: the prefix of its command names.
struct AddIn {
  std::wstring commandPrefix = L"VX_Addin.Connect.";
};

struct AddinCommand {
  const wchar_t* name;
  const wchar_t* caption;
  const wchar_t* tooltip;
  int bitmap;
};
extern const std::array<AddinCommand, 9> kAddinCommands;
inline constexpr const wchar_t* kToolBarName = L"Varnixcraft_ToolBar";

class CConnect {
 public:
  CConnect(ui::ModalUi* ui, std::ostream* out = nullptr);
  ~CConnect();
  CConnect(const CConnect&) = delete;
  CConnect& operator=(const CConnect&) = delete;

  // IDTExtensibility2
  HResult OnConnection(vs::Dte* application, int connectMode, AddIn* addIn);
  HResult OnDisconnection(int removeMode);
  HResult OnAddInsUpdate() { return kS_OK; }
  HResult OnStartupComplete() { return kS_OK; }
  HResult OnBeginShutdown() { return kS_OK; }
  // IDTCommandTarget
  HResult QueryStatus(std::wstring_view commandName, int neededText, int& statusOption);
  HResult Exec(std::wstring_view commandName, int executeOption, bool& handled);

  // The last process the launch started (0: none), so a caller can wait for it.
  pid_t lastLaunched() const { return mLastLaunched; }

 private:
  class BuildEventSink;

  void ConnectCommon(vs::Dte* application, AddIn* addIn);
  HResult SetUpCommands();
  void RemoveOldCommands(vs::Commands* commands);
  HResult AddNamedCommandControl(vs::Commands* commands, const AddinCommand& command, vs::CommandBar* bar,
                                 int position);
  bool GetActiveVxProject();
  void SetPostBuildEvent(vs::Project* project, const char* text);
  void BuildForRun(int doRun);
  void LaunchPostBuildCommand();
  pid_t RunCommandLine(const std::string& commandLine);
  // Collects the exit status of launched processes that have ended, so
  // none is left behind as a zombie; those still running are kept.
  void ReapLaunched();

  ui::ModalUi* mUi;
  std::ostream* mOut;
  vs::Dte* m_pDTE = nullptr;
  AddIn* m_pAddInInstance = nullptr;
  vs::Project* m_pProject = nullptr;
  bool m_BuildEvents = false;
  std::unique_ptr<BuildEventSink> mSink;
  // The project a pending Run or Debug built, so that a change of selection
  // during the build does not lose the launch.
  vs::Project* mBuiltProject = nullptr;
  pid_t mLastLaunched = 0;
  std::vector<pid_t> mLaunched;
};

}  // namespace vx::addin
