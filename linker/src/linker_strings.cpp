// The message list as a span, for code that looks entries up without the
// host (tests, the description image).
#include "linker_strings.h"
#include "messages.h"

namespace vx::linker {

std::span<const std::string_view> LinkerStrings() { return kLinkerStringTexts; }

}  // namespace vx::linker
