// Helpers shared by the host's interface layers.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>

#include "vx/ide_host/host.h"

namespace vx::host {

std::span<uint8_t> BlockBytes(Block* b);
// The live block a handle names; records a problem and gives null otherwise.
Block* LiveBlock(Host& host, const void* handle, const char* call);
std::string PathText(const PathSpec& spec);
// Fails (kBadName, empty path) when the path does not fit.
VXErr SetPath(PathSpec* out, const std::string& path);
// Reads a file the host lends a plug-in or reads itself, as a program
// reads its inputs (a pipe such as /dev/stdin too), up to the longest text
// a plug-in can be lent; false with the reason in `why`, when given.
// `streamEnd` as ReadInput takes it.
bool ReadFile(const std::string& path, std::string* contents, std::string* why = nullptr, int streamEnd = -1);
// The text of a source file lent to a plug-in. A NUL is no character of a
// text: a stream is read only to its first one, which the plug-in then
// meets and names, so /dev/zero (nothing but NULs, without end) ends at once.
inline bool ReadLentText(const std::string& path, std::string* contents) {
  return ReadFile(path, contents, nullptr, '\0');
}
// Finds a file by name: absolute as it stands; else in the main file's
// folder, the project's access paths and, on a full search, the system ones.
std::optional<std::string> FindInPaths(const Host& host, const std::string& name,
                                       const std::string& mainFolder, bool fullSearch,
                                       bool* isSystem);
// Entry `index` (from 1) of the 'STR#' list `list` in a description
// resource image, as a counted string; false when the image has no such entry.
bool FindListString(std::span<const uint8_t> image, int16_t list, int16_t index, uint8_t* out);
// One-line descriptions for the report.
std::string DescribeTargetInfo3(Host& host, const TargetInfo3& info);
std::string DescribeTargetInfo4(const TargetInfo4& info);
std::string FourCCText(uint32_t code);

}  // namespace vx::host
