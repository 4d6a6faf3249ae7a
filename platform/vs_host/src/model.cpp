// The automation objects over a project's data, shared by the in-memory
// model and the running-instance folder.
#include "vx/vs/model.h"

#include <deque>

namespace vx::vs {

// Goes back to what the last save stored. A global set since then, or saved without its persist
// flag, is gone afterwards, and the record of value reads starts afresh.
void ProjectData::Reopen() {
  globals = storedGlobals;
  saved = true;
  valueReads.clear();
}

// Null covers two cases: no such global, or one whose value holds something other than a wide
// string. The pointer refers into the globals map, so it must not be kept across a Reopen, which
// replaces the map's contents.
const std::wstring* ProjectData::Text(const std::wstring& global) const {
  auto it = globals.find(global);
  if (it == globals.end()) return nullptr;
  return std::get_if<std::wstring>(&it->second.value);
}

// The comparison is exact, including case, and the first match wins.
ProjectData* SolutionData::Find(std::wstring_view projectFullName) {
  for (ProjectData& p : projects)
    if (p.fullName == projectFullName) return &p;
  return nullptr;
}

namespace {

// What a save puts into the project file: the Globals marked persistent.
void SaveToProjectFile(ProjectData& d, std::wstring savedAs) {
  // Starting from empty drops globals that were stored earlier but have since lost their persist
  // flag; the loop alone would only add or overwrite.
  d.storedGlobals.clear();
  for (const auto& [name, value] : d.globals)
    if (value.persists) d.storedGlobals[name] = value;
  d.saved = true;
  d.savedAs = std::move(savedAs);
}

class ModelGlobals : public Globals {
 public:
  explicit ModelGlobals(ProjectStore& store) : store_(store) {}

  bool VariableExists(std::wstring_view name, bool& exists) override {
    std::wstring key(name);
    return store_.Read([&](const ProjectData& d) {
      // Failing here leaves exists untouched, so a caller can tell a failed query from a
      // successful one that found no such name.
      if (d.faults.exists.count(key)) return false;
      exists = d.globals.count(key) != 0;
      return true;
    });
  }
  bool GetVariableValue(std::wstring_view name, Variant& value) override {
    std::wstring key(name);
    // Counted ahead of the lookup, so reads that fail or name a missing global are counted too.
    store_.CountValueRead(key);
    return store_.Read([&](const ProjectData& d) {
      auto it = d.globals.find(key);
      if (d.faults.read.count(key) || it == d.globals.end()) return false;
      value = it->second.value;
      return true;
    });
  }
  bool SetVariableValue(std::wstring_view name, const Variant& value) override {
    std::wstring key(name);
    return store_.Access([&](ProjectData& d) {
      if (d.faults.write.count(key)) return false;
      // Creates the global if it is missing. For an existing one only the value changes and its
      // persist flag stays as it was.
      d.globals[key].value = value;
      d.saved = false;
      return true;
    });
  }
  bool SetVariablePersists(std::wstring_view name, bool persists) override {
    std::wstring key(name);
    return store_.Access([&](ProjectData& d) {
      // Uses find rather than the index operator so that flagging an unknown name fails instead of
      // creating an empty global. A value therefore has to be set before it can be marked
      // persistent.
      auto it = d.globals.find(key);
      if (d.faults.persist.count(key) || it == d.globals.end()) return false;
      it->second.persists = persists;
      return true;
    });
  }

 private:
  ProjectStore& store_;
};

class ModelFile : public VcFile {
 public:
  // Keeps a position, not a pointer to the file's data, so each call looks the file up again and
  // fails if the list has become shorter than that.
  ModelFile(ProjectStore& store, size_t index) : store_(store), index_(index) {}
  bool FullPath(std::wstring& path) override {
    return store_.Read([&](const ProjectData& d) {
      if (index_ >= d.files.size() || d.faults.engine.count(L"name")) return false;
      path = d.files[index_].path;
      return true;
    });
  }
  bool FileConfigurations() override {
    return store_.Read(
        [&](const ProjectData& d) { return index_ < d.files.size() && !d.faults.engine.count(L"configurations"); });
  }
  bool FileConfiguration(std::wstring_view fileConfiguration) override {
    return store_.Read([&](const ProjectData& d) {
      if (index_ >= d.files.size()) return false;
      // With a configuration "Debug", the name "Debug|Win32" matches, while "Debug" alone or
      // "Debug|x64" does not.
      for (const std::wstring& c : d.configurations)
        if (c + L"|Win32" == fileConfiguration) return true;
      return false;
    });
  }
  bool ExcludedFromBuild(std::wstring_view fileConfiguration, bool& excluded) override {
    return store_.Read([&](const ProjectData& d) {
      if (index_ >= d.files.size() || d.faults.engine.count(L"excluded")) return false;
      // A file configuration exists for each configuration of the project
      // on the one platform the stand-in knows.
      bool known = false;
      for (const std::wstring& c : d.configurations)
        if (c + L"|Win32" == fileConfiguration) known = true;
      // An unknown configuration is a failure, not an answer of "not excluded", and excluded is
      // left unwritten.
      if (!known) return false;
      excluded = false;
      for (const std::wstring& e : d.files[index_].excludedIn)
        if (e == fileConfiguration) excluded = true;
      return true;
    });
  }

 private:
  ProjectStore& store_;
  size_t index_;
};

class ModelVcProject : public VcProject {
 public:
  explicit ModelVcProject(ProjectStore& store) : store_(store) {}
  bool Save() override {
    return store_.Access([&](ProjectData& d) {
      if (d.faults.vcSave) return false;
      // The fixed label sets this save apart from ModelProject::Save, which records the file name
      // it was given.
      SaveToProjectFile(d, L"VCProject");
      return true;
    });
  }
  bool Files() override {
    return store_.Read([&](const ProjectData& d) { return !d.faults.engine.count(L"files"); });
  }
  bool FileCount(int32_t& count) override {
    return store_.Read([&](const ProjectData& d) {
      if (d.faults.engine.count(L"count")) return false;
      count = static_cast<int32_t>(d.files.size());
      return true;
    });
  }
  VcFile* FileAt(int32_t index) override {
    int32_t count = 0;
    // Indexes start at 1: with three files, 1 to 3 are valid and 3 maps to position 2. Going
    // through FileCount means a "count" fault makes this call fail as well.
    if (!FileCount(count) || index < 1 || index > count) return nullptr;
    if (store_.Read([](const ProjectData& d) { return d.faults.engine.count(L"item") != 0; })) return nullptr;
    return File(static_cast<size_t>(index - 1));
  }
  VcFile* FileNamed(std::wstring_view name) override {
    // SIZE_MAX stands for "not found" and also ends the loop at the first match.
    size_t found = SIZE_MAX;
    store_.Read([&](const ProjectData& d) {
      for (size_t i = 0; i < d.files.size() && found == SIZE_MAX; ++i)
        if (d.files[i].path == name) found = i;
      return true;
    });
    return found == SIZE_MAX ? nullptr : File(found);
  }

 private:
  // Creates handles up to the requested position and reuses them later: asking for index 2 first
  // builds 0, 1 and 2. Callers get pointers into this container, which owns the handles. A deque
  // keeps those pointers valid as it grows at the end, where a vector could move its elements.
  VcFile* File(size_t index) {
    while (files_.size() <= index) files_.emplace_back(store_, files_.size());
    return &files_[index];
  }
  ProjectStore& store_;
  std::deque<ModelFile> files_;
};

class ModelProject : public Project {
 public:
  explicit ModelProject(std::shared_ptr<ProjectStore> store)
      : store_(std::move(store)), globals_(*store_), vcProject_(*store_) {}

  bool Name(std::wstring& name) override { return Field(&ProjectData::name, name); }
  bool FullName(std::wstring& name) override { return Field(&ProjectData::fullName, name); }
  bool UniqueName(std::wstring& name) override { return Field(&ProjectData::uniqueName, name); }
  // The flag is read on each call, so the result can change between null and the same member
  // object, which lives as long as the project.
  Globals* GetGlobals() override {
    bool has = store_->Read([](const ProjectData& d) { return d.hasGlobals; });
    return has ? &globals_ : nullptr;
  }
  bool ActiveConfigurationName(std::wstring& name) override {
    return store_->Read([&](const ProjectData& d) {
      if (!d.hasConfigurationManager || d.activeConfiguration.empty()) return false;
      name = d.activeConfiguration;
      return true;
    });
  }
  bool ConfigurationRowNames(std::vector<std::wstring>& names) override {
    return store_->Read([&](const ProjectData& d) {
      if (!d.hasConfigurationManager) return false;
      names = d.configurations;
      return true;
    });
  }
  bool Save(std::wstring_view fileName) override {
    return store_->Access([&](ProjectData& d) {
      // Only the project's own full name is accepted; a save under another name fails and changes
      // nothing.
      if (d.faults.saveByName || fileName != d.fullName) return false;
      SaveToProjectFile(d, std::wstring(fileName));
      return true;
    });
  }
  VcProject* Object() override {
    bool has = store_->Read([](const ProjectData& d) { return d.hasVcProject; });
    return has ? &vcProject_ : nullptr;
  }
  bool SetSaved(bool saved) override {
    return store_->Access([&](ProjectData& d) {
      // Changes the flag alone. Globals are not stored by this, so Reopen still discards those
      // that were not saved.
      d.saved = saved;
      return true;
    });
  }
  std::string LastError() override { return store_->LastError(); }
  void HoldReads(bool hold) override { store_->HoldReads(hold); }

 private:
  // Takes a pointer to member so that the three name getters share one locked-in path through the
  // store.
  bool Field(std::wstring ProjectData::*field, std::wstring& out) {
    return store_->Read([&](const ProjectData& d) {
      out = d.*field;
      return true;
    });
  }
  // Must stay declared before the two members below: they are built from a reference to the store,
  // and members are initialised in declaration order and destroyed in reverse.
  std::shared_ptr<ProjectStore> store_;
  ModelGlobals globals_;
  ModelVcProject vcProject_;
};

}  // namespace

// The store must not be null, as the constructor dereferences it. Ownership is shared, so a caller
// that keeps its own pointer sees the changes made through the project.
std::unique_ptr<Project> MakeProject(std::shared_ptr<ProjectStore> store) {
  return std::make_unique<ModelProject>(std::move(store));
}

}  // namespace vx::vs
