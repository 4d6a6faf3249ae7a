// Visual Studio in memory: commands, command bars, panes and builds.
#include "vx/vs/dte.h"

#include <algorithm>

namespace vx::vs {

// Keeps a pretend Visual Studio in the public containers of MemoryDte and hands out automation
// objects that are thin handles over them. A handle for a command or a bar holds a name and looks
// it up again at each call, so it sees later changes and fails once its entry is gone. Build
// requests are only queued; RunPendingBuilds later runs them and tells the advised sinks.
class MemoryDte::Impl {
 public:
  class BarObject : public CommandBar {
   public:
    BarObject(MemoryDte& dte, std::wstring name) : dte_(dte), name_(std::move(name)) {}
    bool ControlCount(int& count) override {
      auto it = dte_.bars.find(name_);
      if (it == dte_.bars.end()) return false;
      count = static_cast<int>(it->second.controls.size());
      return true;
    }
    // Takes two lookups: the caption gives a bar name, then GetCommandBar gives that bar's handle.
    // On "MenuBar", "Debug" leads to "MenuBar.Debug". A caption without a pop-up, or one whose bar
    // has been removed, answers null.
    CommandBar* Popup(std::wstring_view control) override {
      auto it = dte_.bars.find(name_);
      if (it == dte_.bars.end()) return nullptr;
      auto popup = it->second.popups.find(std::wstring(control));
      return popup == it->second.popups.end() ? nullptr : dte_.GetCommandBar(popup->second);
    }
    const std::wstring& name() const { return name_; }

   private:
    MemoryDte& dte_;
    std::wstring name_;
  };

  class CommandObject : public Command {
   public:
    CommandObject(MemoryDte& dte, std::wstring name) : dte_(dte), name_(std::move(name)) {}
    bool AddControl(CommandBar* bar, int position) override {
      auto* object = dynamic_cast<BarObject*>(bar);
      // A handle outlives its command, so a deleted command is refused here rather than put back
      // on a bar.
      if (object == nullptr || !dte_.commands.count(name_)) return false;
      auto it = dte_.bars.find(object->name());
      if (it == dte_.bars.end() || position < 1) return false;
      auto& controls = it->second.controls;
      // Position 1 gives index 0; position 99 on a bar of six controls is cut to 6, the end.
      // Positions below 1 are refused above because the cast would turn 0 into a huge index and
      // append.
      size_t at = std::min(static_cast<size_t>(position - 1), controls.size());
      controls.insert(controls.begin() + static_cast<std::ptrdiff_t>(at), name_);
      return true;
    }

   private:
    MemoryDte& dte_;
    std::wstring name_;
  };

  class CommandsObject : public Commands {
   public:
    explicit CommandsObject(MemoryDte& dte) : dte_(dte) {}
    Command* Item(std::wstring_view fullName, int) override {
      std::wstring name(fullName);
      if (!dte_.commands.count(name)) return nullptr;
      return dte_.impl_->CommandFor(name);
    }
    bool Delete(std::wstring_view fullName) override {
      std::wstring name(fullName);
      if (!dte_.commands.erase(name)) return false;
      // Controls are stored as plain names, so the deleted command must be taken off each bar here
      // or its name would stay behind.
      for (auto& [barName, bar] : dte_.bars)
        bar.controls.erase(std::remove(bar.controls.begin(), bar.controls.end(), name), bar.controls.end());
      return true;
    }
    Command* AddNamedCommand(std::wstring_view addInPrefix, const NamedCommand& command) override {
      std::wstring full = std::wstring(addInPrefix) + command.name;
      if (dte_.commands.count(full)) return nullptr;  // Visual Studio refuses a second one
      dte_.commands[full] = command;
      return dte_.impl_->CommandFor(full);
    }
    // The parent and position are ignored: no pop-up entry is made, so the new bar is reached by
    // its name alone.
    CommandBar* AddCommandBar(std::wstring_view name, int kind, CommandBar*, int) override {
      std::wstring key(name);
      if (dte_.bars.count(key)) return nullptr;
      dte_.bars[key].toolbar = kind == 23;
      return dte_.GetCommandBar(key);
    }
    bool RemoveCommandBar(CommandBar* bar) override {
      auto* object = dynamic_cast<BarObject*>(bar);
      return object != nullptr && dte_.bars.erase(object->name()) != 0;
    }

   private:
    MemoryDte& dte_;
  };

  class BuildObject : public SolutionBuild {
   public:
    explicit BuildObject(MemoryDte& dte) : dte_(dte) {}
    bool ActiveConfigurationName(std::wstring& name) override {
      name = dte_.solutionConfiguration;
      return !name.empty();
    }
    // `wait` has no effect: the call returns with the build still queued, and a refused request
    // leaves no trace in buildRequests.
    bool BuildProject(std::wstring_view configuration, std::wstring_view uniqueName, bool) override {
      if (dte_.failBuildProject) return false;
      dte_.buildRequests.push_back(L"project " + std::wstring(configuration) + L" " + std::wstring(uniqueName));
      dte_.pending_.push_back(std::wstring(uniqueName));
      return true;
    }
    bool Build(bool) override {
      dte_.buildRequests.push_back(L"solution");
      // One entry stands for the whole solution, so it gets a single round of build events.
      dte_.pending_.push_back(L"");
      return true;
    }

   private:
    MemoryDte& dte_;
  };

  explicit Impl(MemoryDte& dte) : commands(dte), build(dte), dte_(dte) {}

  // Makes the handle on first use and answers the same pointer for that name afterwards. Nothing
  // erases a slot, so pointers given out last as long as this Impl, even past Delete.
  Command* CommandFor(const std::wstring& name) {
    auto& slot = commandObjects[name];
    if (!slot) slot = std::make_unique<CommandObject>(dte_, name);
    return slot.get();
  }
  CommandBar* BarFor(const std::wstring& name) {
    auto& slot = barObjects[name];
    if (!slot) slot = std::make_unique<BarObject>(dte_, name);
    return slot.get();
  }

  CommandsObject commands;
  BuildObject build;
  std::map<std::wstring, std::unique_ptr<CommandObject>> commandObjects;
  std::map<std::wstring, std::unique_ptr<BarObject>> barObjects;

 private:
  MemoryDte& dte_;
};

// Impl keeps a reference to this object, so the object must stay in place while its handles are
// used.
MemoryDte::MemoryDte() : impl_(std::make_shared<Impl>(*this)) {
  // The menus and the project context menu the add-in extends.
  bars[L"MenuBar"].controls = {L"File", L"Edit", L"Debug", L"Project"};
  // The "MenuBar." prefix keeps the menu's Project pop-up apart from the "Project" context menu
  // below.
  bars[L"MenuBar"].popups = {{L"Debug", L"MenuBar.Debug"}, {L"Project", L"MenuBar.Project"}};
  bars[L"MenuBar.Debug"].controls = {L"Start", L"Step Into", L"Step Over"};
  bars[L"MenuBar.Project"].controls = {L"Add Class", L"Add New Item", L"Properties"};
  bars[L"Project"].controls = {L"Build", L"Rebuild", L"Clean", L"Project Only", L"Add", L"Properties"};
}

bool MemoryDte::SolutionFullName(std::wstring& name) {
  name = solutionFullName;
  return true;
}

SolutionBuild* MemoryDte::GetSolutionBuild() { return &impl_->build; }

bool MemoryDte::ActiveSolutionProjects(std::vector<Project*>& out) {
  out = selected;
  return true;
}

// Sinks are not owned. One advised twice is called twice per event, and each Unadvise takes away
// one registration.
bool MemoryDte::Advise(BuildEventSink* sink) {
  sinks.push_back(sink);
  return true;
}

bool MemoryDte::Unadvise(BuildEventSink* sink) {
  auto it = std::find(sinks.begin(), sinks.end(), sink);
  if (it == sinks.end()) return false;
  sinks.erase(it);
  return true;
}

bool MemoryDte::AddOutputPane(std::wstring_view name) {
  if (std::find(panes.begin(), panes.end(), name) == panes.end()) panes.emplace_back(name);
  return true;
}

Commands* MemoryDte::GetCommands() { return &impl_->commands; }

CommandBar* MemoryDte::GetCommandBar(std::wstring_view name) {
  std::wstring key(name);
  return bars.count(key) ? impl_->BarFor(key) : nullptr;
}

void MemoryDte::RunPendingBuilds() {
  std::vector<std::wstring> builds;
  // Emptying the queue first lets a sink or the builder request another build during the loop; it
  // waits for the next call.
  builds.swap(pending_);
  for (const std::wstring& project : builds) {
    // The copy lets a sink unadvise itself inside Invoke without upsetting the loops. It still
    // receives this build's remaining events, so it must live until they are done.
    std::vector<BuildEventSink*> listeners = sinks;
    for (BuildEventSink* s : listeners) s->Invoke(kOnBuildBegin, false);
    for (BuildEventSink* s : listeners) s->Invoke(kOnBuildProjConfigBegin, false);
    // Without a builder, every build counts as succeeded.
    bool success = builder ? builder(solutionConfiguration, project) : true;
    for (BuildEventSink* s : listeners) s->Invoke(kOnBuildProjConfigDone, success);
    for (BuildEventSink* s : listeners) s->Invoke(kOnBuildDone, false);
  }
}

}  // namespace vx::vs
