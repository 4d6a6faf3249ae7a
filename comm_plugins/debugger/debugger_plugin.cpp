// The three exports of a debugger communication plug-in library; built into
// KVBBAWin32 and KVComm_GDEV_Win32, each with the link it carries.
#include "debugger_comm.h"

using namespace vx::comm::debugger;

#define VX_EXPORT extern "C" __attribute__((visibility("default")))

VX_EXPORT int32_t CreatePlugin5(const KvGuid* iid, void** object, IKVDebuggerHost* host,
                                uint32_t unused1, uint32_t unused2, const char* unusedPath) {
  return vx::comm::debugger::CreatePlugin5(iid, object, host, unused1, unused2, unusedPath);
}

VX_EXPORT HResult DllGetClassObject(const KvGuid* clsid, const KvGuid* iid, void** object) {
  return vx::comm::debugger::DllGetClassObject(clsid, iid, object);
}

VX_EXPORT HResult DllCanUnloadNow() { return vx::comm::debugger::DllCanUnloadNow(); }
