// The clean command: removes the build's result file and every file of the
// known output types from the configuration's output folder.
#pragma once

#include <string>

#include "driver.h"

namespace vx::vsb {

// Answers 0 always.
int CleanBuild(Driver& driver);
// Deletes the files of `folder` whose names match `pattern` (a "*" pattern,
// letter case ignored as the original file system does). A folder that is
// missing or cannot be read matches nothing.
void RemoveFilesOfType(Driver& driver, const std::string& folder, const char* pattern);

}  // namespace vx::vsb
