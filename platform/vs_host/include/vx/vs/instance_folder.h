// The running-instance folder: how the build driver, started as a separate
// process by a build, finds the Visual Studio that started it. Each running
// instance is one file in the folder named by VX_VS_INSTANCES, holding its
// solution, projects, configurations, files, Globals and Output panes. A
// lock file in the folder serialises every read-modify-write, so the
// instance's own process and the driver see each other's Global writes.
//
// Instance file: UTF-8 text lines of tab-separated fields, "\\", "\t",
// "\n" and "\r" escaped. The first line is "vs-instance 1", the last line
// of what is written whole "end". A change is made by reading the whole
// file and writing it anew (beside it, then renamed over it), except the
// Output pane's text and the Task List items a build adds, and the start
// of a build that empties them: those are appended after the end line
// ("output", "task", "build-started"), so a build's thousands of
// messages cost short writes, however long the file has grown. A
// last line without its line end after the end line is an append that a
// killed process left unfinished, and is not read; a file without its end
// line was cut short and is refused (InstanceError), never written over.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "vx/vs/model.h"

namespace vx::vs {

inline constexpr const char* kInstanceFolderVariable = "VX_VS_INSTANCES";
// Set, in the environment of the command line a build runs, to the instance
// file of the Visual Studio that started the build (and emptied its pane).
inline constexpr const char* kBuildingInstanceVariable = "VX_VS_BUILDING";

// Raised for an instance file that cannot be read or is malformed; names
// the file and what is wrong.
class InstanceError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

std::string FormatInstance(const SolutionData& solution);
// Why `instance` is not an instance file (its first line is not an
// instance file's), or empty when it begins as one. Reads the first line
// alone and takes no lock, so nothing is made beside the file.
std::string NotAnInstanceFile(const std::filesystem::path& instance);
// Throws InstanceError naming `fileName` and the line at fault.
SolutionData ParseInstance(const std::string& text, const std::string& fileName);

class InstanceFolder {
 public:
  explicit InstanceFolder(std::filesystem::path folder) : folder_(std::move(folder)) {}
  // The folder named by VX_VS_INSTANCES, when it is set and not empty.
  static std::optional<InstanceFolder> FromEnvironment();

  const std::filesystem::path& folder() const { return folder_; }
  // Registers a running instance; answers its file.
  std::filesystem::path Register(const SolutionData& solution) const;
  void Unregister(const std::filesystem::path& instance) const;
  // The Visual Studio that is active (the one in front), for a caller whose
  // solution no instance holds; none until one is made active.
  void SetActive(const std::filesystem::path& instance) const;
  std::optional<std::filesystem::path> Active() const;
  // Every instance file, in name order.
  std::vector<std::filesystem::path> Instances() const;
  SolutionData Read(const std::filesystem::path& instance) const;
  // Reads, lets `change` act, writes back when it answered true; all under the lock.
  bool Update(const std::filesystem::path& instance,
              const std::function<bool(SolutionData&)>& change) const;
  // The automation project for a project of a registered instance.
  std::unique_ptr<Project> OpenProject(const std::filesystem::path& instance,
                                       const std::wstring& projectFullName) const;
  // A pane of the instance's Output window; null when it has none of that
  // name and `add` is false, or when the instance cannot be read.
  std::unique_ptr<OutputPane> OpenPane(const std::filesystem::path& instance, const std::wstring& name,
                                       bool add) const;
  // A build starts: as Visual Studio does, empties the "Build" pane and
  // takes away the Task List items earlier builds left. Nothing is written
  // when both are empty already, and the file is not written whole for it
  // while the lines earlier builds added are few: a line added after them
  // ("build-started") empties both from there on.
  void StartBuild(const std::filesystem::path& instance) const;
  // The pane `name` of a build, added where the instance has none and made
  // the active one, after the start of a build as above when `startBuild`:
  // all under one lock with one read of the file. A start that adds its
  // line adds it with the pane's first lines, in one write and one wait for
  // the disk. Throws InstanceError when the file cannot be read or written.
  std::unique_ptr<OutputPane> OpenBuildPane(const std::filesystem::path& instance, const std::wstring& name,
                                            bool startBuild) const;
  // Whether this process runs inside a build that `instance` started.
  static bool InBuildOf(const std::filesystem::path& instance);
  // How often this process waited for lines added to an instance file, or
  // a file written whole, to reach the disk.
  static uint64_t DiskWaits();
  // Opens a file in an editor window of the instance.
  bool OpenDocument(const std::filesystem::path& instance, const std::wstring& path,
                    const std::wstring& viewKind) const;

 private:
  // Answers whether the start of the build is left for the pane's first
  // lines to add.
  bool OpenBuild(const std::filesystem::path& instance, const std::wstring* pane, bool startBuild) const;
  std::filesystem::path folder_;
};

}  // namespace vx::vs
