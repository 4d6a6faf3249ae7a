// The members of Visual Studio's automation objects that the add-in and the
// build driver use, and nothing more. Every call answers whether Visual
// Studio carried it out: a false answer is what Visual Studio reports as a
// failed call, and the callers decide what it means.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace vx::vs {

// A Global's value. The system writes and reads only text; another tool can
// leave a number there, which the readers must survive.
using Variant = std::variant<std::monostate, std::wstring, int32_t>;

inline bool IsText(const Variant& v) { return std::holds_alternative<std::wstring>(v); }

// A project's named values (Project.Globals).
class Globals {
 public:
  virtual ~Globals() = default;
  virtual bool VariableExists(std::wstring_view name, bool& exists) = 0;
  virtual bool GetVariableValue(std::wstring_view name, Variant& value) = 0;
  // Creates the Global when it does not exist yet.
  virtual bool SetVariableValue(std::wstring_view name, const Variant& value) = 0;
  virtual bool SetVariablePersists(std::wstring_view name, bool persists) = 0;
};

// One file of a C++ project, with the configurations ("Debug|Win32") that
// leave it out of the build.
class VcFile {
 public:
  virtual ~VcFile() = default;
  virtual bool FullPath(std::wstring& path) = 0;
  // False when the file's configuration collection cannot be had.
  virtual bool FileConfigurations() = 0;
  // False when the file has no configuration of this name.
  virtual bool FileConfiguration(std::wstring_view fileConfiguration) = 0;
  // False when the project has no such file configuration.
  virtual bool ExcludedFromBuild(std::wstring_view fileConfiguration, bool& excluded) = 0;
};

// The C++ project engine's view of a project (Project.Object).
class VcProject {
 public:
  virtual ~VcProject() = default;
  virtual bool Save() = 0;
  // False when the project's Files collection cannot be had.
  virtual bool Files() = 0;
  virtual bool FileCount(int32_t& count) = 0;
  // Files by 1-based index, or by name (the path as the project lists it).
  virtual VcFile* FileAt(int32_t index) = 0;
  virtual VcFile* FileNamed(std::wstring_view name) = 0;
};

// A Task List item as a build adds it through the Build pane.
struct TaskItem {
  std::wstring text;  // the line shown in the pane
  int32_t priority = 0;
  std::wstring subcategory;
  int32_t icon = 0;
  std::wstring file;
  int32_t line = 0;
  std::wstring description;
  bool operator==(const TaskItem&) const = default;
};

// One piece of a pane's text (`text`), with the Task List item it adds
// when `task`.
struct PaneEntry : TaskItem {
  bool task = false;
};

// A pane of the Output window.
class OutputPane {
 public:
  virtual ~OutputPane() = default;
  virtual bool OutputString(std::wstring_view text) = 0;
  // Writes `text` into the pane and adds a Task List item.
  virtual bool OutputTaskItemString(std::wstring_view text, int32_t priority, std::wstring_view subcategory,
                                    int32_t icon, std::wstring_view file, int32_t line,
                                    std::wstring_view description, bool force) = 0;
  // The entries in order, as the calls above would add them one by one;
  // a pane that keeps its text on a disk keeps them all with one wait for
  // it. False when any was not added.
  virtual bool OutputEntries(const std::vector<PaneEntry>& entries) {
    bool all = true;
    for (const PaneEntry& e : entries)
      all = (e.task ? OutputTaskItemString(e.text, e.priority, e.subcategory, e.icon, e.file, e.line, e.description,
                                           true)
                    : OutputString(e.text)) &&
            all;
    return all;
  }
  virtual bool Activate() = 0;
  virtual bool ForceItemsToTaskList() = 0;
};

class Project {
 public:
  virtual ~Project() = default;
  virtual bool Name(std::wstring& name) = 0;
  virtual bool FullName(std::wstring& name) = 0;
  virtual bool UniqueName(std::wstring& name) = 0;
  // Null when the project gives no Globals object.
  virtual Globals* GetGlobals() = 0;
  // The configuration manager: false when the project has none.
  virtual bool ActiveConfigurationName(std::wstring& name) = 0;
  virtual bool ConfigurationRowNames(std::vector<std::wstring>& names) = 0;
  virtual bool Save(std::wstring_view fileName) = 0;
  // Null when the project has no C++ project object.
  virtual VcProject* Object() = 0;
  virtual bool SetSaved(bool saved) = 0;
  // Why the last call failed when the cause was Visual Studio's rather than
  // the project's (the error information a failed automation call leaves),
  // empty otherwise.
  virtual std::string LastError() { return {}; }
  // While held (calls nest), reads answer from the project as the first
  // of them found it: a build that asks for a thousand files' names and
  // configurations in a row sees one state of the project, and the
  // stand-in, whose project is a file other processes change, looks
  // whether it changed once rather than at every call. A write of the
  // caller's own is seen by the reads after it; after the hold the next
  // read looks again.
  virtual void HoldReads(bool) {}
};

// Holds a project's reads for a scope (Project::HoldReads).
class HeldReads {
 public:
  explicit HeldReads(Project* project) : project_(project) {
    if (project_ != nullptr) project_->HoldReads(true);
  }
  ~HeldReads() {
    if (project_ != nullptr) project_->HoldReads(false);
  }
  HeldReads(const HeldReads&) = delete;
  HeldReads& operator=(const HeldReads&) = delete;

 private:
  Project* project_;
};

}  // namespace vx::vs
