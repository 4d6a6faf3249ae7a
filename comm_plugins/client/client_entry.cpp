// The library's one manager, made when the library is loaded and destroyed
// (disconnected) when it is unloaded, and its export.
#include "comm_client.h"

namespace {
std::unique_ptr<vx::comm::client::ICommClientMgr> manager = vx::comm::client::MakeCommClientMgr();
}  // namespace

extern "C" __attribute__((visibility("default"))) vx::comm::client::ICommClientMgr* GetCommClientMgr(
    vx::comm::client::ICommClientMgr** out) {
  if (out != nullptr) *out = manager.get();
  return manager.get();
}
