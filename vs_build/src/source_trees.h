// Source trees: named root folders that settings paths refer to as {NAME}.
// A name is looked up in the process environment first, then in the
// driver's own table (three built-in trees and the project's trees).
#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace vx::vsb {

inline constexpr size_t kMaxSourceTrees = 20;

// Replaces the folder of a tree of exactly this name, else appends the pair
// while the table has room; a tree beyond the limit is refused with a
// message on standard output. One trailing "\" or "/" is dropped from the
// folder.
void AddSourceTree(const std::string& name, const std::string& folder);
// The built-in trees ProjectName, ProjectFolder and OutputFolder.
void SetSourceTrees(const std::string& projectFolder, const std::string& projectName,
                    const std::string& configuration);
// Replaces every {NAME} reference, left to right. False, with `path`
// unchanged, only when the first reference cannot be resolved.
bool ExpandSourceTrees(std::string& path);
// Expands a fixed-size option text in place; it stays as it was when its
// first reference cannot be resolved.
char* ExpandPathOption(char* text, size_t capacity);

// The table, for tests and diagnostics; and emptying it between runs.
const std::vector<std::pair<std::string, std::string>>& SourceTrees();
void ClearSourceTrees();

}  // namespace vx::vsb
