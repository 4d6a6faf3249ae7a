// The demangler as other programs reach it: exported by name from the
// plug-in, one argument, the request record.
#include "dump_service.h"
#include "vx/plugin/export.h"

extern "C" VX_EXPORT int32_t Helper_Unmangle(vx::linker::UnmangleRequest* request) {
  return vx::linker::UnmangleForRequest(request);
}
