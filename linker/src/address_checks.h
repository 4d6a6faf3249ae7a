// The address checks of an application link, run after its file is
// written: sections that overlap one another, the stack or the heap, ROM
// image copies that overlap execution addresses, and a stack or heap that
// wraps around. Each finding is a warning; the link still succeeds.
#pragma once

#include "linker.h"

namespace vx::linker {

void CheckOutputAddresses(Linker& lk);

}  // namespace vx::linker
