// A dev-kit plug-in over a simulated kit, for the tests: loaded with dlopen
// and reached only through GetDevKitInterface, as the server reaches the
// real ones. The kit keeps 64 KB of memory; "loading" a program runs a
// scripted console program that saves a file on the host through the host
// I/O channel (open "save.bin" for binary writing, write the program's path,
// read it back, close), so the request callback sees every request kind.
#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "devkit_common.h"

namespace {

using namespace vx::comm::devkit;

class TestKit final : public DevKitCommon {
 public:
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
    if (Channel() != nullptr) Channel()->SetContext(ctx);
    connected_ = true;
    return true;
  }
  bool Disconnect(Context ctx) override {
    SetCallbackContext(ctx);
    ClearError();
    connected_ = false;
    ReleaseChannel();
    return true;
  }
  bool Reset(Context ctx) override {
    SetCallbackContext(ctx);
    ClearError();
    if (!connected_) ReportError(kErrorReset, GetEventCallback());
    return connected_;
  }
  bool LoadWithScript(Context ctx, uint32_t, const char* path, uint32_t*, uint32_t*, uint32_t*,
                      uint32_t*) override {
    SetCallbackContext(ctx);
    ClearError();
    HostIoChannel* channel = Channel();
    if (channel == nullptr || path == nullptr) return false;
    int32_t handle = channel->HostOpen("save.bin", 0x10 | 0x02 | 0x08);
    if (handle < 0) return false;
    uint32_t count = static_cast<uint32_t>(std::strlen(path));
    bool ok = channel->HostWrite(static_cast<uint32_t>(handle), count, path) == static_cast<int32_t>(count);
    ok = ok && channel->HostSeek(static_cast<uint32_t>(handle), 0, 0) == 0;
    std::vector<char> back(count);
    ok = ok && channel->HostRead(static_cast<uint32_t>(handle), count, back.data()) ==
                   static_cast<int32_t>(count);
    ok = ok && std::memcmp(back.data(), path, count) == 0;
    channel->HostClose(static_cast<uint32_t>(handle));
    SendConsoleText(GetEventCallback(), ok ? "saved" : "not saved");
    return ok;
  }
  bool Stop(Context ctx, uint32_t) override { return Step(ctx); }
  bool Run(Context ctx, uint32_t) override { return Step(ctx); }
  bool WriteMemory(Context ctx, uint32_t, uint32_t address, const void* data, int32_t length) override {
    SetCallbackContext(ctx);
    ClearError();
    if (!InRange(address, length) || data == nullptr) {
      ReportError(kErrorReset, GetEventCallback());
      return false;
    }
    std::memcpy(memory_.data() + address, data, static_cast<size_t>(length));
    return true;
  }
  bool ReadMemory(Context ctx, uint32_t, uint32_t address, void** destination, int32_t length) override {
    SetCallbackContext(ctx);
    ClearError();
    if (!InRange(address, length) || destination == nullptr || *destination == nullptr) {
      ReportError(kErrorReset, GetEventCallback());
      return false;
    }
    std::memcpy(*destination, memory_.data() + address, static_cast<size_t>(length));
    return true;
  }
  bool ReadRegisters(Context ctx, uint32_t, void*, uint32_t, uint32_t, uint32_t) override {
    SetCallbackContext(ctx);
    ReportError(kErrorReset, GetEventCallback());
    return false;
  }
  bool WriteRegisters(Context ctx, uint32_t, void*, uint32_t, uint32_t, uint32_t) override {
    SetCallbackContext(ctx);
    ReportError(kErrorReset, GetEventCallback());
    return false;
  }
  bool RunScript(Context ctx, uint32_t) override {
    SetCallbackContext(ctx);
    return true;
  }
  bool GetState(Context ctx, uint32_t query) override {
    SetCallbackContext(ctx);
    ClearError();
    if (query == 0 || query == 2) return connected_;
    return UnknownStateQuery();
  }

 private:
  bool Step(Context ctx) {
    SetCallbackContext(ctx);
    ClearError();
    if (!connected_) ReportError(kErrorSend, GetEventCallback());
    return connected_;
  }
  bool InRange(uint32_t address, int32_t length) const {
    return length >= 0 && address <= memory_.size() &&
           static_cast<uint32_t>(length) <= memory_.size() - address;
  }

  bool connected_ = false;
  std::vector<uint8_t> memory_ = std::vector<uint8_t>(0x10000);
};

}  // namespace

// The library's one object: made when the library is loaded, after the
// module state, and destroyed when it is unloaded.
VX_DEFINE_DEVKIT_LIBRARY("TestDevKit", TestKit)
