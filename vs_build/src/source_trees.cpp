#include "source_trees.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace vx::vsb {
namespace {

std::string WithoutTrailingSeparator(std::string folder) {
  if (!folder.empty() && (folder.back() == '\\' || folder.back() == '/')) folder.pop_back();
  return folder;
}

// A value that refers to itself, directly or through other trees, would
// be expanded for ever; after this many replacements the rest of the path
// is left as it stands.
constexpr int kMaxReplacements = 256;

}  // namespace

bool SourceTrees::Expand(std::string& path, int& replacements) const {
  size_t open = path.find('{');
  size_t close = path.find('}');
  if (open == std::string::npos || close == std::string::npos) return true;
  // A "}" before the first "{" encloses no name: nothing this path refers
  // to can be resolved.
  if (close < open) return false;
  std::string name = path.substr(open + 1, close - open - 1);
  std::string value;
  if (const char* env = std::getenv(name.c_str()); env != nullptr && !name.empty()) {
    value = env;
  } else {
    const std::string* folder = nullptr;
    for (const auto& tree : table_)
      if (tree.first == name) {
        folder = &tree.second;
        break;
      }
    if (folder == nullptr) return false;
    value = *folder;
  }
  path.replace(open, close - open + 1, value);
  if (++replacements < kMaxReplacements) Expand(path, replacements);
  return true;
}

void SourceTrees::Add(const std::string& name, const std::string& folder) {
  auto& table = table_;
  for (auto& tree : table)
    if (tree.first == name) {
      tree.second = WithoutTrailingSeparator(folder);
      return;
    }
  if (table.size() < kMaxSourceTrees) {
    table.emplace_back(name, WithoutTrailingSeparator(folder));
    return;
  }
  std::printf("ERROR: number of source trees exceeded, ignoring this one:\n  %s = %s\n", name.c_str(),
              folder.c_str());
  std::fflush(stdout);
}

void SourceTrees::Set(const std::string& projectFolder, const std::string& projectName,
                      const std::string& configuration) {
  Add("ProjectName", projectName);
  Add("ProjectFolder", projectFolder);
  Add("OutputFolder", projectFolder + configuration);
}

bool SourceTrees::Expand(std::string& path) const {
  int replacements = 0;
  return Expand(path, replacements);
}

char* SourceTrees::ExpandPathOption(char* text, size_t capacity) const {
  if (text == nullptr || capacity == 0) return text;
  std::string copy(text, strnlen(text, capacity));
  // An expansion that no longer fits the field leaves the option as it was
  // rather than cutting a path short.
  if (Expand(copy) && copy.size() < capacity) std::memcpy(text, copy.c_str(), copy.size() + 1);
  return text;
}

}  // namespace vx::vsb
