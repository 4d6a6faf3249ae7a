// The stand-in for a running Visual Studio: a solution with its projects,
// their configurations, files and Globals, as plain data, and the
// automation objects over it. The data lives either in memory (unit tests)
// or in an instance file of the running-instance folder, which another
// process (the build driver) opens while Visual Studio "waits" for it.
//
// Globals follow Visual Studio's persistence rule: Save copies the Globals
// marked persistent into the project file (storedGlobals), and Reopen
// starts again from the project file, so tests can see what survives.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "vx/vs/automation.h"

namespace vx::vs {

struct GlobalValue {
  Variant value;
  bool persists = false;
  bool operator==(const GlobalValue&) const = default;
};

struct ProjectFile {
  std::wstring path;
  std::vector<std::wstring> excludedIn;  // file configurations, "Debug|Win32"
  bool operator==(const ProjectFile&) const = default;
};

// Calls a test makes fail, by Global name or by operation.
struct ProjectFaults {
  std::set<std::wstring> exists, read, write, persist;
  bool saveByName = false;
  bool vcSave = false;
  // Calls of the C++ project engine's file walk that fail: "files" (the
  // Files collection), "count", "item", "configurations" (a file's
  // configuration collection), "excluded", "name".
  std::set<std::wstring> engine;
  bool operator==(const ProjectFaults&) const = default;
};

struct ProjectData {
  std::wstring name, fullName, uniqueName;
  bool hasGlobals = true;
  bool hasConfigurationManager = true;
  bool hasVcProject = true;
  std::vector<std::wstring> configurations;  // configuration manager's row names
  std::wstring activeConfiguration;
  std::map<std::wstring, GlobalValue> globals;
  std::map<std::wstring, GlobalValue> storedGlobals;  // what the project file holds
  std::vector<ProjectFile> files;
  // The NMake command lines by action ("build", "rebuild", "clean"), with
  // Visual Studio's macros unexpanded.
  std::map<std::wstring, std::wstring> nmake;
  bool saved = true;
  std::wstring savedAs;  // last save: the file name, or "VCProject"
  ProjectFaults faults;
  // VariableValue reads per name, so a test can tell a read from an existence test.
  std::map<std::wstring, int32_t> valueReads;

  // Close and open again: only what the project file holds remains.
  void Reopen();
  // Text of a Global, or nullptr when absent or not text.
  const std::wstring* Text(const std::wstring& global) const;
  bool operator==(const ProjectData&) const = default;
};

struct SolutionData {
  std::wstring fullName;
  std::vector<ProjectData> projects;
  std::map<std::wstring, std::wstring> panes;  // Output window panes and their text
  std::wstring activePane;
  std::vector<TaskItem> tasks;
  // Files opened in an editor window: the path, then the view kind.
  std::vector<std::pair<std::wstring, std::wstring>> documents;
  // How often the instance file was written whole since it was registered,
  // so a test can tell that pane lines and Task List items are added to it
  // without rewriting it.
  int32_t rewrites = 0;
  // What a reader found damaged and did not read (never written): the end
  // of the file that is no whole line. Empty when the file is whole.
  std::string damage;
  // The bytes of the lines added after the end line (never written).
  size_t appended = 0;
  ProjectData* Find(std::wstring_view projectFullName);
  bool operator==(const SolutionData&) const = default;
};

// Where a project's data is kept. Access runs `use` on the current data and
// keeps what it changed; the answer is `use`'s. Read runs `use` on the
// current data to look at it only: a read is no change, and the store may
// answer it from what it read before when nothing has changed since.
class ProjectStore {
 public:
  virtual ~ProjectStore() = default;
  virtual bool Access(const std::function<bool(ProjectData&)>& use) = 0;
  virtual bool Read(const std::function<bool(const ProjectData&)>& use) {
    return Access([&](ProjectData& d) { return use(d); });
  }
  // Counts a read of a Global's value (ProjectData::valueReads) where the
  // store keeps such counts: in memory, for the tests; an instance file is
  // never written for a read.
  virtual void CountValueRead(const std::wstring&) {}
  // Why the last Access failed when the store, not `use`, failed it (an
  // instance file that cannot be read or written), empty otherwise.
  virtual std::string LastError() const { return {}; }
  // Project::HoldReads: a store whose data can change under it may answer
  // the reads of a hold from what the first of them found.
  virtual void HoldReads(bool) {}
};

// The automation objects over a store: one implementation for memory and
// for the running-instance folder, so both behave alike.
std::unique_ptr<Project> MakeProject(std::shared_ptr<ProjectStore> store);

// A project held in memory.
class MemoryProjectStore : public ProjectStore {
 public:
  explicit MemoryProjectStore(ProjectData data) : data_(std::move(data)) {}
  bool Access(const std::function<bool(ProjectData&)>& use) override { return use(data_); }
  void CountValueRead(const std::wstring& name) override { ++data_.valueReads[name]; }
  ProjectData& data() { return data_; }

 private:
  ProjectData data_;
};

}  // namespace vx::vs
