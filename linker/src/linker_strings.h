// The "Linker Strings" message list (message_list.h) as the plug-in carries
// it in its description resource ('STR#' 11001).
#pragma once

#include <string_view>

#include "message_list.h"
#include "vx/plugin/resource_fork.h"

namespace vx::linker {

inline constexpr char kLinkerStringsName[] = "Linker Strings";

// The list as an item of a description image.
inline constexpr vx::res::Item kLinkerStringsItem =
    vx::res::StringListItem(kLinkerStringsList, kLinkerStringsName, kLinkerStringTexts);

}  // namespace vx::linker
