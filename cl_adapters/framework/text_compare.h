// Text comparison the adapters and the pre-link runner share. Header only:
// the pre-link runner does not link the adapter framework.
#pragma once

#include <cctype>
#include <cstddef>
#include <string_view>

namespace vx::cl {

// Whether two texts are equal when the case of letters is ignored (file
// extensions and names from a Windows project come in either case).
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace vx::cl
