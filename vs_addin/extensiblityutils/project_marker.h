// The project marker: the Global "Varnixcraft Project", whose text is the
// version of the settings layout the project keeps ("1.1" the older layout
// of one configuration list and one applications value per project, "1.2"
// and later the per-target layout). The add-in and the build driver read it
// here and nowhere else, so a project the add-in offers to edit is one the
// driver builds, and the reverse.
#pragma once

#include <string>
#include <string_view>

#include "vx/vs/automation.h"

namespace vx::dte {

inline constexpr std::wstring_view kProjectMarker = L"Varnixcraft Project";
// The one marker text that asks the build driver to convert the layout.
inline constexpr std::wstring_view kOlderLayoutMarker = L"1.1";

// The marker's leading decimal number: blanks and tabs skipped, an optional
// sign, digits with at most one "."; what follows is ignored. No
// hexadecimal, exponent, "inf" or "nan": a text that does not begin with
// decimal digits gives 0.
double MarkerVersion(std::wstring_view text);

struct ProjectMarker {
  bool present = false;  // the Global exists and holds text
  std::wstring text;
  double version = 0;

  // A tool-chain project: a marker whose version is above 1.0.
  bool IsToolChainProject() const { return present && !text.empty() && version > 1.0; }
  // Marked "1.1": the layout the build driver converts on its next build.
  bool IsOlderLayout() const { return IsToolChainProject() && text == kOlderLayoutMarker; }
};

// Reads the marker of a project's Globals; a null `globals` reads as absent.
ProjectMarker ReadProjectMarker(vs::Globals* globals);

}  // namespace vx::dte
