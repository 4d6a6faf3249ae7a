// Indexed strings from the description resources plug-ins export.
#include <cstring>

#include "internal.h"
#include "vx/plugin/resource_fork.h"

namespace vx::host {

bool FindListString(std::span<const uint8_t> image, int16_t list, int16_t index, uint8_t* out) {
  auto fork = vx::res::ResourceFork::Parse(image);
  if (!fork) return false;
  unsigned char counted[256];
  if (!fork->GetIndexedString(list, index, counted)) return false;
  std::memcpy(out, counted, static_cast<size_t>(counted[0]) + 1);
  return true;
}

}  // namespace vx::host
