// The linker's side of the ELF dump. The dump itself is not part of this
// build yet: a disassemble request says so through the dump's own failure
// message, and names are shown as they are.
#include "dump_service.h"

#include <cstring>

#include "messages.h"
#include "request_shell.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker {

int16_t DumpElfFile(Linker& lk, DataChainNode*, Handle* dumpText, const char*, const FileSpec&) {
  *dumpText = nullptr;
  CheckPanelVersions(lk);
  char text[256];
  GetLinkerString(lk, text, 69);
  zentrel3::VXReportMessage(lk.record.context, nullptr, text,
                            "This build has no ELF dump yet.", kLevelError, 0);
  return kAbortDescribed;
}

void Demangle(const char* name, char* out, size_t size) {
  if (size == 0) return;
  size_t n = name != nullptr ? strnlen(name, size - 1) : 0;
  std::memcpy(out, name, n);
  out[n] = 0;
}

}  // namespace vx::linker
