// The GDEV/DDH dev-kit plug-in library: one `KVCPDolphin` over the
// library's EXI2 transport, made when the library is loaded and handed to
// the server through `GetDevKitInterface`.
#include <memory>
#include <new>

#include "dolphin.h"

namespace {

using namespace vx::comm;

// Unloading destroys the object, which closes the link and ends its
// receive thread before the library's code goes away.
struct Module {
  Module() {
    devkit::AttachModule("KVCPDolphin");
    kit.reset(new (std::nothrow) dolphin::KVCPDolphin(exi2::Exi2ModuleTransport()));
  }
  std::unique_ptr<dolphin::KVCPDolphin> kit;
};
Module module;

}  // namespace

extern "C" __attribute__((visibility("default"))) devkit::IKVCPCommIntf* GetDevKitInterface(
    devkit::IKVCPCommIntf** object) {
  devkit::IKVCPCommIntf* kit = module.kit.get();
  if (object != nullptr) *object = kit;
  return kit;
}
