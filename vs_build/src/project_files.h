// The project's file list: the files of the C++ project that take part in
// the chosen configuration's build, sorted into the build state by
// extension (compiler, assembler and VU assembler sources with their
// objects, libraries, the linker command file, the precompiled header).
#pragma once

#include <string>
#include <vector>

#include "driver.h"

namespace vx::vsb {

bool LoadProjectFiles(Driver& driver, const std::string& configuration, const std::string& platform);
// Only the listed files, in list order; a name the project does not hold
// fails the load.
bool LoadListedProjectFiles(Driver& driver, const std::vector<std::wstring>& files, const std::string& configuration,
                            const std::string& platform);
// Throws the failure message as a std::runtime_error.
void AddProjectFile(Driver& driver, vs::VcFile* file, const std::wstring& fileConfiguration);

// How a build takes a file of the project, by its extension (outside the
// preprocess and disassemble modes).
enum class FileRole { kLcf, kPch, kCompiler, kAssembler, kVuAssembler, kLibrary, kIgnored, kUnknown };
FileRole ClassifyFile(const BuildState& state, std::string_view extension);

// One file of the project: its full path and whether the configuration
// leaves it out of the build.
struct ProjectFile {
  std::string path;
  bool excluded = false;
};
// Every file of the project, saying nothing; false, with the reason in
// `failure`, when the list cannot be read whole.
bool ListProjectFiles(Driver& driver, const std::string& configuration, const std::string& platform,
                      std::vector<ProjectFile>& files, std::string& failure);

// The non-empty ";"-separated entries of an event Global.
std::vector<std::wstring> SplitFileList(const std::wstring& value);

}  // namespace vx::vsb
