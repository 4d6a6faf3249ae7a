// The clean command: removes what builds of this project write into the
// configuration's output folder, and nothing else. A build writes its
// objects (one per compiler, assembler and VU assembler source), their
// dependency and capture files, the tools' version files, its two response
// files, the linked result with its map, the disassembled captures and its
// log. Only files of the clean's output types are looked at. Files of the
// known output types that no build of this project writes (a user's
// prebuilt library, a hand-written dependency file), files of the project's
// own file list and anything outside the output folder are kept, and named
// at the verbose level.
#pragma once

#include <set>
#include <string>

#include "driver.h"

namespace vx::vsb {

struct CleanRequest {
  std::string projectFileName;  // names the build log
  std::string configuration;
  std::string platform;
};

// Answers 0, or 1 when the project's file list cannot be read (nothing is
// removed then: without it the driver cannot tell its products from the
// project's own files) or a file it should remove stays (named with the
// reason).
int CleanBuild(Driver& driver, const CleanRequest& request);
// Deletes the files of `folder` whose names match `pattern` (a "*" pattern,
// letter case ignored as the original file system does) and are among
// `removable`; names the others it passes over at the verbose level. A
// folder that is missing or cannot be read matches nothing. False when a
// file stays that should have been removed.
bool RemoveFilesOfType(Driver& driver, const std::string& folder, const char* pattern,
                       const std::set<std::string>& removable, const std::set<std::string>& projectFiles);

}  // namespace vx::vsb
