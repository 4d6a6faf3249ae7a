// The ELF reader the program download uses: the 52-byte header of a 32-bit
// ELF file, read in the file's own byte order, enough to tell a program
// from an I/O-processor module.
#pragma once

#include <cstdint>
#include <string>

namespace vx::tesk {

class ElfFile {
 public:
  // Reads the header; a file that cannot be read, is shorter than a header
  // or lacks the ELF magic is not valid.
  explicit ElfFile(std::string path);
  bool IsValid() const { return valid_; }
  const std::string& Path() const { return path_; }
  uint16_t Type() const { return type_; }
  uint16_t Machine() const { return machine_; }
  uint32_t Entry() const { return entry_; }

 private:
  std::string path_;
  bool valid_ = false;
  uint16_t type_ = 0;
  uint16_t machine_ = 0;
  uint32_t entry_ = 0;
};

}  // namespace vx::tesk
