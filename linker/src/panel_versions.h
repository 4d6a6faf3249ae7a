// The preference panels a request reads must be of a version this linker
// reads: the link and the disassemble request both check them before they
// start, with the same messages.
#pragma once

#include "linker.h"

namespace vx::linker {

// Every panel older than this linker reads gets message 132 with its name;
// any such panel then fails the request.
void CheckPanelVersions(Linker& lk);

// The link's panel values that no link can take: a project type other
// than application (0), library (1) and partial link (2), a heap or stack
// of 4 GB or more (the sizes are kept in bytes in 32 bits) and an entry
// name that fills its field without an end. Each gets message 132 with
// its panel's name and a cause naming the setting and its value; any of
// them fails the link.
void CheckLinkPanelValues(Linker& lk);

}  // namespace vx::linker
