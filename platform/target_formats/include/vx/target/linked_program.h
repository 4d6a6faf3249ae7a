// The one rule by which an IDE request keeps its project's files: an
// output that names one of the project's files (a source, an object stored
// for it, a linker command file, the project file itself) is refused
// before anything is written or removed, as every program refuses an
// output that is one of its inputs. A linked program the project lists is
// the exception: a link leaves it out of its inputs and replaces it. The
// host's file system and the command-line adapters both keep to it.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "vx/program_files.h"
#include "vx/target/elf32.h"

namespace vx::target {

// True when `path` is a linked program (an ELF executable).
inline bool IsLinkedProgram(const std::string& path) {
  unsigned char head[18] = {};
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) return false;
  const ssize_t n = ::read(fd, head, sizeof head);
  ::close(fd);
  if (n != static_cast<ssize_t>(sizeof head) || std::memcmp(head, kElfMagic, 4) != 0) return false;
  const unsigned type = head[5] == kElfData2Lsb ? head[16] | head[17] << 8 : head[16] << 8 | head[17];
  return type == kEtExec;
}

// The project file that an output at `path` would destroy, or nullptr.
inline const std::string* ProjectInputAt(const std::string& path, const std::vector<std::string>& inputs) {
  const std::string* input = vx::files::InputNamedBy(path, inputs);
  return input == nullptr || IsLinkedProgram(path) ? nullptr : input;
}

// The same against identities taken once for several outputs.
inline const std::string* ProjectInputAt(const std::string& path,
                                         vx::files::InputIdentities& inputs) {
  const std::string* input = inputs.NamedBy(path);
  return input == nullptr || IsLinkedProgram(path) ? nullptr : input;
}

}  // namespace vx::target
