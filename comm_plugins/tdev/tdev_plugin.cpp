// The TDEV dev-kit plug-in library: one `KVCPTDev` over the library's
// transport, made when the library is loaded and handed to the server
// through `GetDevKitInterface`.
#include <memory>
#include <new>

#include "tdev.h"

namespace {

using namespace vx::comm;

}  // namespace

// The module state comes first (text tables, then the object, which makes
// its locks); unloading destroys the object, which closes the link and ends
// its receive thread before the library's code goes away.
VX_DEFINE_DEVKIT_LIBRARY("tdev_plugin.cpp", tdev::KVCPTDev, CcModuleTransport())
