// The project marker's one reader; see project_marker.h.
#include "project_marker.h"

#include <cstdlib>

#include "dte_globals.h"

namespace vx::dte {

// Turns the project marker's text into a number. The characters are copied one by one into a plain
// decimal string before strtod sees it, so "1.2beta" gives 1.2 and "0x10" stops at the x and gives
// 0.
double MarkerVersion(std::wstring_view text) {
  size_t i = 0;
  while (i < text.size() && (text[i] == L' ' || text[i] == L'\t')) ++i;
  std::string number;
  if (i < text.size() && (text[i] == L'+' || text[i] == L'-')) number += static_cast<char>(text[i++]);
  bool digits = false, dot = false;
  for (; i < text.size(); ++i) {
    if (text[i] >= L'0' && text[i] <= L'9') {
      number += static_cast<char>(text[i]);
      digits = true;
    } else if (text[i] == L'.' && !dot) {
      number += '.';
      dot = true;
    } else {
      break;
    }
  }
  // The flag decides, not the string's length: "-" and "." leave a character in number but still
  // give 0.
  return digits ? std::strtod(number.c_str(), nullptr) : 0;
}

ProjectMarker ReadProjectMarker(vs::Globals* globals) {
  ProjectMarker marker;
  marker.present = GetGlobalString(globals, kProjectMarker, marker.text);
  if (marker.present) marker.version = MarkerVersion(marker.text);
  return marker;
}

}  // namespace vx::dte
