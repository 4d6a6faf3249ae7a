// The oldest panel versions this linker reads: the project panel from 5,
// the linker panel from 5, the disassembler panel from 3.
#include "panel_versions.h"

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

}  // namespace vx::linker
