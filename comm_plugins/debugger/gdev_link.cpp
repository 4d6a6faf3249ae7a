// KVComm_GDEV_Win32's link: the EXI2 transport over the hardware vendor's
// EXI2 library, to the debug monitor of GDEV and DDH hardware. The mode of
// the connection record tells where the library is found (0 the registry,
// 1 the environment variable ODEMUSDKBIN, anything else fails every open);
// the record's address and port mean nothing to this link.
#include "debugger_comm.h"
#include "exi2_transport.h"

namespace vx::comm::debugger {

namespace {

using exi2::Exi2ModuleTransport;

class Exi2Link final : public DebuggerLink {
 public:
  const char* CommunicationType() const override { return "EXI2_COMMS"; }
  void SetTarget(std::string_view, uint16_t) override {}
  int32_t Init(int32_t mode) override { return Exi2ModuleTransport().cc_init(mode); }
  // Unloads the vendor library: the next connection loads it again.
  int32_t Term() override { return Exi2ModuleTransport().cc_term(); }
  int32_t Open(Cancel cancel) override { return Exi2ModuleTransport().cc_open(std::move(cancel)); }
  int32_t Close() override { return Exi2ModuleTransport().cc_close(); }
  int32_t Read(void* buffer, uint32_t count) override {
    return Exi2ModuleTransport().cc_read(buffer, static_cast<int32_t>(count));
  }
  int32_t Write(const void* data, uint32_t count) override {
    return Exi2ModuleTransport().cc_write(data, static_cast<int32_t>(count));
  }
  // The vendor's Read waits for data and fails only when the link itself
  // has failed; asking again would only fail again at once, so the loop
  // leaves rather than spin.
  bool Gone(int32_t) const override { return true; }
  // What the EXI2 layer found missing or refused.
  std::string WhyNotOpen() const override { return Exi2ModuleTransport().LastError(); }
};

}  // namespace

DebuggerLink& ModuleLink() {
  static Exi2Link link;
  return link;
}

}  // namespace vx::comm::debugger
