// The link's list of output sections, made before any input is read: the
// null section first, then the command file's list when the link reads one,
// else the standard list of the EABI; the constructor and destructor
// tables' inputs; the comment section last.
#pragma once

#include "linker.h"

namespace vx::linker {

// Starts the link's section state afresh and makes the list (finding and
// parsing the project's command file when the settings ask for one).
void CreateLinkerSections(Linker& lk);

}  // namespace vx::linker
