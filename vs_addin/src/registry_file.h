// The registry as the add-in's registration sees it: keys under the classes
// root, each with named values ("" is the key's default value), kept in
// the file "registry.txt" of the folder named by VX_REGISTRY:
//
//   [KEY]
//   @=DEFAULT VALUE
//   NAME=VALUE
//
// A key without values is still a key. Backslashes in key names separate
// the levels, as in the registry's own paths.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace vx::addin {

inline constexpr const char* kRegistryVariable = "VX_REGISTRY";

struct RegistryFile {
  std::map<std::string, std::map<std::string, std::string>> keys;

  // The file of the folder VX_REGISTRY names; nothing when it is not set.
  static std::optional<std::filesystem::path> Location();
  // An absent file is an empty registry. False when the file cannot be read or is malformed.
  bool Load(const std::filesystem::path& file, std::string& error);
  bool Store(const std::filesystem::path& file) const;
  // Removes the key and every key below it.
  void RemoveTree(const std::string& key);
};

}  // namespace vx::addin
