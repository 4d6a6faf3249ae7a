// The automation root (DTE) as the add-in uses it: the solution and its
// build, the projects the user has selected, build events, Output window
// panes, named commands and command bars. MemoryDte keeps all of it in
// memory; its projects may live in memory or in the running-instance
// folder, and its builds run whatever the test gives it (for the Run and
// Debug round trip, the build driver as a separate process).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "vx/vs/automation.h"

namespace vx::vs {

// Dispatch identifiers of the build events.
enum BuildEventId : int { kOnBuildBegin = 3, kOnBuildDone = 4, kOnBuildProjConfigBegin = 5, kOnBuildProjConfigDone = 6 };

class BuildEventSink {
 public:
  virtual ~BuildEventSink() = default;
  // `success` is the Success argument of OnBuildProjConfigDone.
  virtual void Invoke(int dispid, bool success) = 0;
};

class CommandBar {
 public:
  virtual ~CommandBar() = default;
  virtual bool ControlCount(int& count) = 0;
  // The pop-up bar of a control of this bar, by the control's caption.
  virtual CommandBar* Popup(std::wstring_view control) = 0;
};

class Command {
 public:
  virtual ~Command() = default;
  // Positions are 1-based; the control lands before the one at `position`.
  virtual bool AddControl(CommandBar* bar, int position) = 0;
};

struct NamedCommand {
  std::wstring name, caption, tooltip;
  bool msoButton = false;
  int bitmap = 0;
  int disableFlags = 0;
};

class Commands {
 public:
  virtual ~Commands() = default;
  // Null when there is no such command.
  virtual Command* Item(std::wstring_view fullName, int index) = 0;
  virtual bool Delete(std::wstring_view fullName) = 0;
  // The command is registered as the add-in's prefix + name.
  virtual Command* AddNamedCommand(std::wstring_view addInPrefix, const NamedCommand& command) = 0;
  virtual CommandBar* AddCommandBar(std::wstring_view name, int kind, CommandBar* parent, int position) = 0;
  virtual bool RemoveCommandBar(CommandBar* bar) = 0;
};

class SolutionBuild {
 public:
  virtual ~SolutionBuild() = default;
  virtual bool ActiveConfigurationName(std::wstring& name) = 0;
  // Both start a build and return at once when `wait` is false.
  virtual bool BuildProject(std::wstring_view configuration, std::wstring_view projectUniqueName, bool wait) = 0;
  virtual bool Build(bool wait) = 0;
};

class Dte {
 public:
  virtual ~Dte() = default;
  virtual bool SolutionFullName(std::wstring& name) = 0;
  virtual SolutionBuild* GetSolutionBuild() = 0;
  // The projects selected in the Solution Explorer.
  virtual bool ActiveSolutionProjects(std::vector<Project*>& projects) = 0;
  virtual bool Advise(BuildEventSink* sink) = 0;
  virtual bool Unadvise(BuildEventSink* sink) = 0;
  // A pane of the Output window, added when it does not exist.
  virtual bool AddOutputPane(std::wstring_view name) = 0;
  virtual Commands* GetCommands() = 0;
  // Command bars by name ("MenuBar", "Project", a toolbar); null when none.
  virtual CommandBar* GetCommandBar(std::wstring_view name) = 0;
};

// Visual Studio in memory.
class MemoryDte : public Dte {
 public:
  struct Bar {
    std::vector<std::wstring> controls;             // command names or captions, in order
    std::map<std::wstring, std::wstring> popups;    // control caption -> pop-up bar name
    bool toolbar = false;
  };
  // Runs one project's build; answers its success.
  using Builder = std::function<bool(const std::wstring& configuration, const std::wstring& uniqueName)>;

  MemoryDte();

  bool SolutionFullName(std::wstring& name) override;
  SolutionBuild* GetSolutionBuild() override;
  bool ActiveSolutionProjects(std::vector<Project*>& projects) override;
  bool Advise(BuildEventSink* sink) override;
  bool Unadvise(BuildEventSink* sink) override;
  bool AddOutputPane(std::wstring_view name) override;
  Commands* GetCommands() override;
  CommandBar* GetCommandBar(std::wstring_view name) override;

  // Runs the builds requested so far, firing the build events as Visual
  // Studio does once it gets round to them.
  void RunPendingBuilds();

  std::wstring solutionFullName;
  std::wstring solutionConfiguration = L"Debug";
  std::vector<std::unique_ptr<Project>> projects;
  std::vector<Project*> selected;
  std::vector<std::wstring> panes;
  std::map<std::wstring, NamedCommand> commands;  // by full name
  std::map<std::wstring, Bar> bars;
  std::vector<BuildEventSink*> sinks;
  // What was asked of the solution build: "project CONFIG NAME" or "solution".
  std::vector<std::wstring> buildRequests;
  Builder builder;
  bool failBuildProject = false;

 private:
  class Impl;
  std::shared_ptr<Impl> impl_;
  std::vector<std::wstring> pending_;
};

}  // namespace vx::vs
