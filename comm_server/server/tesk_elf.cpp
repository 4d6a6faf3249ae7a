#include "tesk_elf.h"

#include <fstream>

namespace vx::tesk {

ElfFile::ElfFile(std::string path) : path_(std::move(path)) {
  std::ifstream file(path_, std::ios::binary);
  unsigned char header[52] = {};
  if (!file.read(reinterpret_cast<char*>(header), sizeof header)) return;
  if (header[0] != 0x7F || header[1] != 'E' || header[2] != 'L' || header[3] != 'F') return;
  // Identification byte 5 is 2 for a big-endian file, as the console's are.
  bool big = header[5] == 2;
  auto half = [&](int at) {
    return static_cast<uint16_t>(big ? (header[at] << 8) | header[at + 1]
                                     : header[at] | (header[at + 1] << 8));
  };
  auto word = [&](int at) {
    return big ? (static_cast<uint32_t>(half(at)) << 16) | half(at + 2)
               : (static_cast<uint32_t>(half(at + 2)) << 16) | half(at);
  };
  type_ = half(16);
  machine_ = half(18);
  entry_ = word(24);
  valid_ = true;
}

}  // namespace vx::tesk
