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

// The non-empty ";"-separated entries of an event Global.
std::vector<std::wstring> SplitFileList(const std::wstring& value);

}  // namespace vx::vsb
