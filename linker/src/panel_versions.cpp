// The oldest panel versions this linker reads: the project panel from 5,
// the linker panel from 5, the disassembler panel from 3; and the values of
// the project and linker panels that a link cannot take.
#include "panel_versions.h"

#include <cstring>
#include <string>

#include "messages.h"

namespace vx::linker {

void CheckPanelVersions(Linker& lk) {
  bool old = false;
  if (lk.projectVersion < 5) {
    ReportCountedError(lk, kMsgPanelIncompatible, {"EPPC Project"});
    old = true;
  }
  if (lk.linkerVersion < 5) {
    ReportCountedError(lk, kMsgPanelIncompatible, {"EPPC Linker"});
    old = true;
  }
  if (lk.disassemblerVersion < 3) {
    ReportCountedError(lk, kMsgPanelIncompatible, {"EPPC Disassembler"});
    old = true;
  }
  if (old) ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void CheckLinkPanelValues(Linker& lk) {
  bool refused = false;
  auto refuse = [&](const char* panel, const std::string& cause) {
    ReportCountedError(lk, kMsgPanelIncompatible, {panel}, cause);
    refused = true;
  };
  const EppcProjectPrefs& p = lk.project;
  if (p.projectType > 2)
    refuse("EPPC Project", "its project type is " + std::to_string(p.projectType) +
                               "; a project makes an application (0), a library (1) or a "
                               "partial link (2)");
  // The sizes are given in KB and kept in bytes in 32 bits.
  constexpr uint32_t kLargestKB = 0xFFFFFFFFu / 1024;
  for (const auto& [what, kb] : {std::pair{"heap size", p.heapSizeKB}, std::pair{"stack size", p.stackSizeKB}})
    if (kb > kLargestKB)
      refuse("EPPC Project", std::string("its ") + what + " is " + std::to_string(kb) +
                                 " KB; a size must be below 4 GB (4194304 KB)");
  const EppcLinkerPrefs& l = lk.linkerPanel;
  if (strnlen(l.entryName, sizeof l.entryName) == sizeof l.entryName)
    refuse("EPPC Linker", "its entry point name '" + std::string(l.entryName, sizeof l.entryName) +
                              "' is longer than " + std::to_string(sizeof l.entryName - 1) +
                              " characters");
  if (refused) ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

}  // namespace vx::linker
