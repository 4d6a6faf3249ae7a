// A dev-kit plug-in whose kit is chosen by the connection alternative the
// server hands it, for the server's tests. It reports the interface version
// it was built with (SCRIPTED_VERSION). Alternatives:
//   "dead..."   the kit does not answer: Initialise fails with error 4;
//   "hostio"    the connect step opens "probe.bin" on the client's host and
//               reads 100 bytes from it through the server, then raises
//               them as console text; it succeeds when 100 bytes came back;
//   anything else connects.
#include <cstring>
#include <memory>
#include <string>

#include "devkit_common.h"

namespace {

using namespace vx::comm::devkit;

class ScriptedKit final : public DevKitCommon {
 public:
  bool GetInterfaceVersion(uint32_t* version, uint32_t) override {
    if (version != nullptr) *version = SCRIPTED_VERSION;
    return true;
  }
  bool SetPreferences(const void* block, uint32_t size) override {
    StorePreferences(block, size);
    ClearError();
    return true;
  }
  uint32_t Poll(Context ctx) override {
    SetCallbackContext(ctx);
    return 0;
  }
  bool Initialise(Context ctx) override {
    SetCallbackContext(ctx);
    ClearError();
    if (Channel() != nullptr) Channel()->SetContext(ctx);
    if (Alternative().starts_with("dead")) {
      SetError(kErrorConnect);
      return false;
    }
    return true;
  }
  bool ConnectStep(Context ctx) override {
    SetCallbackContext(ctx);
    ClearError();
    if (Alternative() != "hostio") return true;
    HostIoChannel* channel = Channel();
    if (channel == nullptr) return false;
    int32_t handle = channel->HostOpen("probe.bin", 0x01 | 0x08);
    if (handle < 0) {
      SetError(kErrorConnect);
      return false;
    }
    char bytes[101] = {};
    int32_t got = channel->HostRead(static_cast<uint32_t>(handle), 100, bytes);
    channel->HostClose(static_cast<uint32_t>(handle));
    SendConsoleText(GetEventCallback(), got == 100 ? std::string(bytes, 100) : "short read");
    if (got != 100) SetError(kErrorReceive);
    return got == 100;
  }
  bool Disconnect(Context ctx) override {
    SetCallbackContext(ctx);
    ClearError();
    ReleaseChannel();
    return true;
  }
  bool Reset(Context ctx) override { return Ok(ctx); }
  bool LoadWithScript(Context ctx, uint32_t, const char*, uint32_t*, uint32_t*, uint32_t*,
                      uint32_t*) override {
    return Ok(ctx);
  }
  bool Stop(Context ctx, uint32_t) override { return Ok(ctx); }
  bool Run(Context ctx, uint32_t) override { return Ok(ctx); }
  bool WriteMemory(Context ctx, uint32_t, uint32_t, const void*, int32_t) override { return Ok(ctx); }
  bool ReadMemory(Context ctx, uint32_t, uint32_t, void**, int32_t) override { return Ok(ctx); }
  bool ReadRegisters(Context ctx, uint32_t, void*, uint32_t, uint32_t, uint32_t) override {
    return Ok(ctx);
  }
  bool WriteRegisters(Context ctx, uint32_t, void*, uint32_t, uint32_t, uint32_t) override {
    return Ok(ctx);
  }
  bool RunScript(Context ctx, uint32_t) override { return Ok(ctx); }
  bool GetState(Context ctx, uint32_t) override { return Ok(ctx); }

 private:
  bool Ok(Context ctx) {
    SetCallbackContext(ctx);
    ClearError();
    return true;
  }
  std::string Alternative() const { return PrefsText(Prefs(), 0); }
};

struct Module {
  Module() {
    AttachModule("ScriptedKit");
    kit.reset(new (std::nothrow) ScriptedKit);
  }
  std::unique_ptr<ScriptedKit> kit;
};
Module module;

}  // namespace

extern "C" __attribute__((visibility("default"))) IKVCPCommIntf* GetDevKitInterface(IKVCPCommIntf** object) {
  IKVCPCommIntf* kit = module.kit.get();
  if (object != nullptr) *object = kit;
  return kit;
}
