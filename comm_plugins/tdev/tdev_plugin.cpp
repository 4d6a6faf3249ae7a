// The TDEV dev-kit plug-in library: one `KVCPTDev` over the library's
// transport, made when the library is loaded and handed to the server
// through `GetDevKitInterface`.
#include <memory>
#include <new>

#include "tdev.h"

namespace {

using namespace vx::comm;

// The module state comes first (text tables, then the object, which makes
// its locks); unloading destroys the object, which closes the link and ends
// its receive thread before the library's code goes away.
struct Module {
  Module() {
    devkit::AttachModule("tdev_plugin.cpp");
    kit.reset(new (std::nothrow) tdev::KVCPTDev(CcModuleTransport()));
  }
  std::unique_ptr<tdev::KVCPTDev> kit;
};
Module module;

}  // namespace

extern "C" __attribute__((visibility("default"))) devkit::IKVCPCommIntf* GetDevKitInterface(
    devkit::IKVCPCommIntf** object) {
  devkit::IKVCPCommIntf* kit = module.kit.get();
  if (object != nullptr) *object = kit;
  return kit;
}
