// Joining and splitting paths. The system writes "/" between the parts it
// joins; the splitters also accept the Windows forms that project and
// configuration files written on the original hosts carry ("\\" between
// folders, a drive letter in front).
#pragma once

#include <string>
#include <string_view>

namespace vx::paths {

inline constexpr char kSeparator = '/';

inline bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Index just past the drive ("C:") of a Windows path, else 0.
inline size_t DriveLength(std::string_view p) {
  return p.size() >= 2 && p[1] == ':' &&
                 ((p[0] >= 'A' && p[0] <= 'Z') || (p[0] >= 'a' && p[0] <= 'z'))
             ? 2
             : 0;
}

// Drive and folder part, with its trailing separator ("a/b/" of "a/b/c.x").
inline std::string_view FolderPart(std::string_view p) {
  size_t cut = p.find_last_of("/\\");
  if (cut == std::string_view::npos) return p.substr(0, DriveLength(p));
  return p.substr(0, cut + 1);
}

// The file name part ("c.x" of "a/b/c.x").
inline std::string_view FileName(std::string_view p) {
  return p.substr(FolderPart(p).size());
}

// The extension with its dot, from the last "." of the file name part, or empty.
inline std::string_view Extension(std::string_view p) {
  std::string_view name = FileName(p);
  size_t dot = name.rfind('.');
  return dot == std::string_view::npos ? std::string_view() : name.substr(dot);
}

// The file name part without its extension.
inline std::string_view Stem(std::string_view p) {
  std::string_view name = FileName(p);
  return name.substr(0, name.size() - Extension(p).size());
}

// Folder and name, with one separator between them unless the folder
// already ends in one (or is empty).
inline std::string Join(std::string_view folder, std::string_view name) {
  std::string r(folder);
  if (!r.empty() && !IsSeparator(r.back())) r += kSeparator;
  r += name;
  return r;
}

// The form to hand to the file system: Windows separators become "/".
inline std::string Native(std::string_view p) {
  std::string r(p);
  for (char& c : r)
    if (c == '\\') c = '/';
  return r;
}

}  // namespace vx::paths
