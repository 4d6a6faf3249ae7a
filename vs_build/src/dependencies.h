// Dependency checks: whether a source must be compiled again and whether
// the output must be linked again, decided by the build steps' one
// staleness check (vx/step_check.h) from file modification times
// (at the file system's full precision; only a strictly later time counts). A compile check looks
// at the object, the source and every file named in the make-style
// dependency file the tool wrote beside the object (read by the one reader
// of such files, vx/make_deps.h). A link check also compares the inputs with
// those of the last good link, so that a source added, removed or renamed
// is linked or leaves the program.
#pragma once

#include <string>
#include <vector>

#include "driver.h"

namespace vx::vsb {

struct DependencyRecord {
  std::string source, object, dependencyFile;
};

// Object and dependency file in the output folder, named after the source.
DependencyRecord DeriveObjectNames(const Driver& driver, const std::string& source);
// The precompiled header's target (.mch beside the header) and its
// dependency file in the output folder.
DependencyRecord FindPrecompileTarget(const Driver& driver, const std::string& pchFile);

// `expectsDependencyFile`: the tool writes a dependency file for this
// source, so an object without one cannot be trusted and is rebuilt.
bool CheckCompileDependencies(Driver& driver, const DependencyRecord& record, bool expectsDependencyFile);
bool NeedsBuild(Driver& driver, const std::string& source, bool expectsDependencyFile);
bool NeedsPrecompile(Driver& driver, const std::string& pchFile);
// True when the output must be linked: it is missing, an object, library
// or the linker command file is newer, or the inputs are not those of the
// last good link (see RecordLinkInputs).
bool CheckLinkDependencies(Driver& driver, const std::string& outputFile);

// The inputs of the link, in the order it takes them: the linker command
// file, the objects, the libraries, as the file list named them.
std::vector<std::string> LinkInputs(const Driver& driver);
// The file in the output folder that records the inputs of the last good
// link, one name a line. A link removes it before it runs and writes it
// (RecordLinkInputs, which answers why it could not, or empty) when it
// succeeded, so that a failed or interrupted link leaves no record.
std::string LinkInputsRecord(const Driver& driver);
std::string RecordLinkInputs(const Driver& driver);

}  // namespace vx::vsb
