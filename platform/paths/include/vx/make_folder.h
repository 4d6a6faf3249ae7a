// Making a folder with every missing folder above it, and saying why it
// cannot be made in words that name what is in the way. The file system's
// own answer names neither the part of the path at fault nor a dangling
// symbolic link ("File exists" for a link to a missing folder, "Not a
// directory" for a folder under a file), so the path is walked to find it.
#pragma once

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

namespace vx::paths {

// Why `folder` (a native path) is not a folder, from the first part of
// the path that is in the way; empty when no part is.
inline std::string WhatIsInTheWay(const std::filesystem::path& folder) {
  namespace fs = std::filesystem;
  fs::path part;
  for (const fs::path& piece : folder) {
    part /= piece;
    std::error_code ec;
    fs::file_status link = fs::symlink_status(part, ec);
    if (ec || !fs::exists(link)) return {};
    const bool last = part == folder;
    if (fs::is_symlink(link) && !fs::exists(fs::status(part, ec))) {
      fs::path target = fs::read_symlink(part, ec);
      std::string what = "a symbolic link to " + target.string() + ", which does not exist";
      return last ? "it is " + what : part.string() + " is " + what;
    }
    if (!fs::is_directory(fs::status(part, ec)))
      return last ? "a file of that name is in the way" : part.string() + " is a file, not a folder";
  }
  return {};
}

// Makes `folder` (a native path) and every missing folder above it;
// answers why it cannot be used as a folder to write in, empty when it can.
inline std::string MakeFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code made;
  fs::create_directories(folder, made);
  std::error_code ec;
  if (fs::is_directory(folder, ec)) {
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return std::strerror(errno);
    return {};
  }
  if (std::string inTheWay = WhatIsInTheWay(folder); !inTheWay.empty()) return inTheWay;
  return made ? made.message() : "it cannot be made";
}

}  // namespace vx::paths
