// Stand-in browse-data generator: makes a handle whose text names the
// language and the prefix file it was given. Setting VXBROWSE_FAIL in the
// environment makes it fail, so that tests can reach the adapter's handling
// of a failure.
#include "browse_data.h"

#include <cstdlib>
#include <cstring>
#include <string>

#include "vx/plugin/export.h"
#include "vx/plugin/zentrel.h"

extern "C" VX_EXPORT uint8_t BrowserDataGenerator(VXPluginPrivateContext* ctx, uint8_t isCpp,
                                                  vx::VXMemHandle* browseData,
                                                  const char* prefixFile, const char* options) {
  if (browseData == nullptr) return 0;
  *browseData = nullptr;
  if (std::getenv("VXBROWSE_FAIL") != nullptr) return 0;
  std::string text = std::string(isCpp ? "C++" : "C") + " browse data; prefix '" +
                     (prefixFile != nullptr ? prefixFile : "") + "'; options '" +
                     (options != nullptr ? options : "") + "'";
  vx::VXMemHandle h = nullptr;
  if (vx::zentrel::VXAllocMemHandle(ctx, static_cast<int32_t>(text.size()), 0, &h) != vx::kNoErr)
    return 0;
  void* p = nullptr;
  if (vx::zentrel::VXLockMemHandle(ctx, h, 0, &p) != vx::kNoErr) {
    vx::zentrel::VXFreeMemHandle(ctx, h);
    return 0;
  }
  std::memcpy(p, text.data(), text.size());
  vx::zentrel::VXUnlockMemHandle(ctx, h);
  *browseData = h;
  return 1;
}
