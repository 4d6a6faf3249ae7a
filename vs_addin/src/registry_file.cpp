// The registry file; see registry_file.h.
#include "registry_file.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "vx/output_file.h"

namespace vx::addin {

// Reads and writes a registry kept as plain text: Load turns bracketed key lines and NAME=VALUE
// lines into the keys map, Store turns the map back into the same text, and RemoveTree drops a
// branch in memory. Nothing reaches the disk until Store is called, so a change is a Load, an edit
// of keys and a Store. The default value has the empty name in the map and "@" in the text.
std::optional<std::filesystem::path> RegistryFile::Location() {
  const char* folder = std::getenv(kRegistryVariable);
  if (folder == nullptr || *folder == '\0') return std::nullopt;
  return std::filesystem::path(folder) / "registry.txt";
}

bool RegistryFile::Load(const std::filesystem::path& file, std::string& error) {
  // Cleared up front, so entries from an earlier Load don't mix with this file's and an absent
  // file leaves an empty map.
  keys.clear();
  std::error_code ec;
  if (!std::filesystem::exists(file, ec)) return true;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    error = file.string() + ": cannot read the registry file";
    return false;
  }
  std::string line;
  int number = 0;
  std::map<std::string, std::string>* values = nullptr;
  while (std::getline(in, line)) {
    ++number;
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    if (line.front() == '[' && line.back() == ']' && line.size() > 2) {
      // A std::map keeps its elements in place when others are added, so this pointer stays good.
      // A key listed twice adds to the same values.
      values = &keys[line.substr(1, line.size() - 2)];
      continue;
    }
    size_t equals = line.find('=');
    if (values == nullptr || equals == std::string::npos) {
      error = file.string() + ":" + std::to_string(number) + ": expected [KEY] or NAME=VALUE, found \"" + line + "\"";
      keys.clear();
      return false;
    }
    // The split is at the first '=', so "Path=a=b" gives the name "Path" and the value "a=b".
    std::string name = line.substr(0, equals);
    (*values)[name == "@" ? "" : name] = line.substr(equals + 1);
  }
  return true;
}

bool RegistryFile::Store(const std::filesystem::path& file) const {
  std::ostringstream text;
  for (const auto& [key, values] : keys) {
    text << "[" << key << "]\n";
    for (const auto& [name, value] : values) text << (name.empty() ? "@" : name) << "=" << value << "\n";
  }
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  // The user's settings: on the disk before they count.
  return vx::files::WriteWholeFile(file.string(), text.str(), 0666, vx::files::Durability::kUserData).empty();
}

void RegistryFile::RemoveTree(const std::string& key) {
  // The trailing backslash keeps siblings: removing "A\B" takes "A\B\C" but leaves "A\BC".
  std::string below = key + "\\";
  for (auto it = keys.begin(); it != keys.end();) {
    if (it->first == key || it->first.starts_with(below))
      it = keys.erase(it);
    else
      ++it;
  }
}

}  // namespace vx::addin
