// Dependency checks: whether a source must be compiled again and whether
// the output must be linked again, decided from file modification times
// (at the file system's full precision; only a strictly later time counts). A compile check looks
// at the object, the source and every file named in the make-style
// dependency file the tool wrote beside the object.
#pragma once

#include <string>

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
bool CheckLinkDependencies(Driver& driver, const std::string& outputFile);

// The files a dependency file names after its first (target) line, read as
// make reads the rest of the rule.
std::vector<std::string> DependencyFileNames(std::string_view text);

}  // namespace vx::vsb
