// The preference panels a request reads must be of a version this linker
// reads: the link and the disassemble request both check them before they
// start, with the same messages.
#pragma once

#include "linker.h"

namespace vx::linker {

// Every panel older than this linker reads gets message 132 with its name;
// any such panel then fails the request.
void CheckPanelVersions(Linker& lk);

}  // namespace vx::linker
