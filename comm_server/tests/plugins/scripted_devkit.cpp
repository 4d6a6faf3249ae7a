// A dev-kit plug-in whose kit is chosen by the connection alternative the
// server hands it, for the server's tests. It reports the interface version
// it was built with (SCRIPTED_VERSION). Alternatives:
//   "dead..."   the kit does not answer: Initialise fails with error 4;
//   "hostio"    the connect step opens "probe.bin" on the client's host and
//               reads 100 bytes from it through the server, then raises
//               them as console text; it succeeds when 100 bytes came back;
//   "freezes"   once the program runs, the kit's worker finds it saying
//               "the program runs" on the console, and the kit freezes: the
//               answer the worker sends is never taken, and the exchange
//               goes on, one wait at a time, until the host's answer to the
//               progress question "#" gives it up;
//   "slow"      the connect step waits for a kit that never answers, one
//               wait at a time, until the host gives it up (error 15);
//   anything else connects.
// The kit keeps the memory written to it and answers reads from it (zero
// where nothing was written); a download puts the loadable segments of a
// big-endian 32-bit ELF program into that memory.
// A test that loaded the library as the server did (dlopen with
// RTLD_NOLOAD) may set, through ScriptedKitBeforeWrite, a function that is
// called before each memory write is taken, with the write's address and
// byte count: the write waits for it, so the test acts at a known point of
// a download (changes the file being downloaded, say).
// It keeps registers too, as the register groups deliver them: group 17
// packed 0-68 (16, 8 and 4 bytes), group 19 80-142 (4 bytes). Register r's
// bytes are r, r+1, ... except gp (28), which a download sets to the entry
// address plus 12, and sp (29), 0x7FFFFF0; register 80+n of group 19 holds
// 0x1000 + 80 + n. All values lie in the buffers in little-endian order.
#include <atomic>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <vector>
#include <memory>
#include <string>
#include <thread>

#include "devkit_common.h"

namespace {

using namespace vx::comm::devkit;

using BeforeWrite = void (*)(void* context, uint32_t address, int32_t count);
std::atomic<BeforeWrite> beforeWrite{nullptr};
std::atomic<void*> beforeWriteContext{nullptr};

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
    if (Alternative() != "freezes" || !running_.exchange(false)) return 0;
    SendConsoleText(GetEventCallback(), "the program runs");
    WaitUntilGivenUp();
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
    if (Alternative() == "slow") {
      WaitUntilGivenUp();
      SetError(kErrorCancelled);
      return false;
    }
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
  bool LoadWithScript(Context ctx, uint32_t, const char* path, uint32_t*, uint32_t*, uint32_t*,
                      uint32_t*) override {
    Ok(ctx);
    std::ifstream file(path, std::ios::binary);
    std::vector<uint8_t> elf((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    auto word = [&](size_t at) -> uint32_t {
      if (at + 4 > elf.size()) return 0;
      return uint32_t(elf[at]) << 24 | uint32_t(elf[at + 1]) << 16 | uint32_t(elf[at + 2]) << 8 | elf[at + 3];
    };
    auto half = [&](size_t at) -> uint32_t { return word(at) >> 16; };
    if (elf.size() < 52 || elf[5] != 2) return false;
    SetGeneral(28, word(24) + 12);
    uint32_t phoff = word(28), phentsize = half(42), phnum = half(44);
    for (uint32_t i = 0; i < phnum; ++i) {
      size_t ph = phoff + size_t(i) * phentsize;
      if (word(ph) != 1) continue;  // PT_LOAD
      uint32_t offset = word(ph + 4), address = word(ph + 8), size = word(ph + 16);
      if (size_t(offset) + size > elf.size()) return false;
      for (uint32_t k = 0; k < size; ++k) memory_[address + k] = elf[offset + k];
    }
    return true;
  }
  bool Stop(Context ctx, uint32_t) override { return Ok(ctx); }
  bool Run(Context ctx, uint32_t) override {
    running_ = true;
    return Ok(ctx);
  }
  bool WriteMemory(Context ctx, uint32_t, uint32_t address, const void* data, int32_t count) override {
    if (BeforeWrite hook = beforeWrite.load()) hook(beforeWriteContext.load(), address, count);
    const auto* bytes = static_cast<const uint8_t*>(data);
    for (int32_t k = 0; k < count; ++k) memory_[address + uint32_t(k)] = bytes[k];
    return Ok(ctx);
  }
  bool ReadMemory(Context ctx, uint32_t, uint32_t address, void** destination, int32_t count) override {
    auto* bytes = static_cast<uint8_t*>(*destination);
    for (int32_t k = 0; k < count; ++k) {
      auto it = memory_.find(address + uint32_t(k));
      bytes[k] = it == memory_.end() ? 0 : it->second;
    }
    return Ok(ctx);
  }
  bool ReadRegisters(Context ctx, uint32_t, void* buffer, uint32_t, uint32_t, uint32_t group) override {
    if (group == 17) std::memcpy(buffer, general_.data(), general_.size());
    else if (group == 19) std::memcpy(buffer, control_.data(), control_.size());
    else return false;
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
  // One wait of the link for an answer that never comes, then the question
  // whether what waits is still wanted, until the host says it is not.
  void WaitUntilGivenUp() {
    ProgressCallback progress = GetProgressCallback();
    while (progress == nullptr || progress(nullptr, "#", 0, 0) != 1)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  static size_t GeneralOffset(uint32_t r) { return r < 32 ? 16 * r : r < 37 ? 512 + 8 * (r - 32) : 552 + 4 * (r - 37); }
  void SetGeneral(uint32_t r, uint32_t value) { std::memcpy(&general_[GeneralOffset(r)], &value, 4); }
  static std::vector<uint8_t> InitialGeneral() {
    std::vector<uint8_t> bytes(552 + 4 * 32);
    for (uint32_t r = 0; r <= 68; ++r) {
      size_t size = r < 32 ? 16 : r < 37 ? 8 : 4;
      for (size_t k = 0; k < size; ++k) bytes[GeneralOffset(r) + k] = uint8_t(r + k);
    }
    uint32_t sp = 0x7FFFFF0;
    std::memcpy(&bytes[GeneralOffset(29)], &sp, 4);
    return bytes;
  }
  static std::vector<uint8_t> InitialControl() {
    std::vector<uint8_t> bytes(4 * 63);
    for (uint32_t r = 80; r <= 142; ++r) {
      uint32_t value = 0x1000 + r;
      std::memcpy(&bytes[4 * (r - 80)], &value, 4);
    }
    return bytes;
  }
  std::atomic<bool> running_{false};
  std::map<uint32_t, uint8_t> memory_;
  std::vector<uint8_t> general_ = InitialGeneral();
  std::vector<uint8_t> control_ = InitialControl();
};

}  // namespace

VX_DEFINE_DEVKIT_LIBRARY("ScriptedKit", ScriptedKit)

extern "C" __attribute__((visibility("default"))) void ScriptedKitBeforeWrite(BeforeWrite hook,
                                                                              void* context) {
  beforeWriteContext = context;
  beforeWrite = hook;
}
