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

class SourceTrees {
 public:
  // Replaces the folder of a tree of exactly this name, else appends the
  // pair while the table has room; a tree beyond the limit is refused with
  // a message on standard output. One trailing "\" or "/" is dropped from
  // the folder.
  void Add(const std::string& name, const std::string& folder);
  // The built-in trees ProjectName, ProjectFolder and OutputFolder.
  void Set(const std::string& projectFolder, const std::string& projectName, const std::string& configuration);
  // Replaces every {NAME} reference, left to right. False, with `path`
  // unchanged, only when the first reference cannot be resolved.
  bool Expand(std::string& path) const;
  // Expands a fixed-size option text in place; it stays as it was when its
  // first reference cannot be resolved.
  char* ExpandPathOption(char* text, size_t capacity) const;

  const std::vector<std::pair<std::string, std::string>>& Table() const { return table_; }
  void Clear() { table_.clear(); }

 private:
  bool Expand(std::string& path, int& replacements) const;
  std::vector<std::pair<std::string, std::string>> table_;
};

}  // namespace vx::vsb
