// The GDEV/DDH dev-kit plug-in library: one `KVCPDolphin` over the
// library's EXI2 transport, made when the library is loaded and handed to
// the server through `GetDevKitInterface`.
#include <memory>
#include <new>

#include "dolphin.h"

namespace {

using namespace vx::comm;

}  // namespace

// Unloading destroys the object, which closes the link and ends its
// receive thread before the library's code goes away.
VX_DEFINE_DEVKIT_LIBRARY("KVCPDolphin", dolphin::KVCPDolphin, exi2::Exi2ModuleTransport())
