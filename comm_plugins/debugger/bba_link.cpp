// KVBBAWin32's link: the reliable-datagram transport to the console's
// broadband adapter, at the address and port of the connection record.
#include "debugger_comm.h"
#include "transport.h"

namespace vx::comm::debugger {

namespace {

class DatagramLink final : public DebuggerLink {
 public:
  const char* CommunicationType() const override { return "TDEV_COMMS"; }
  void SetTarget(std::string_view address, uint16_t port) override {
    CcModuleTransport().SetTarget(address, port);
    noAnswer_ = NoKitAnswersAt(address, port);
  }
  int32_t Init(int32_t mode) override { return CcModuleTransport().cc_init(mode); }
  int32_t Term() override { return CcModuleTransport().cc_term(); }
  int32_t Open(Cancel cancel) override { return CcModuleTransport().cc_open(std::move(cancel)); }
  int32_t Close() override { return CcModuleTransport().cc_close(); }
  int32_t Read(void* buffer, uint32_t count) override {
    return CcModuleTransport().cc_read(buffer, count);
  }
  int32_t Write(const void* data, uint32_t count) override {
    return CcModuleTransport().cc_write(data, count);
  }
  // A read times out now and then while the console is quiet; only a link
  // that the console (or a close) has ended gives nothing more.
  bool Gone(int32_t) const override { return !CcModuleTransport().IsOpen(); }
  std::string WhyNotOpen() const override { return noAnswer_; }

 private:
  std::string noAnswer_;
};

}  // namespace

DebuggerLink& ModuleLink() {
  static DatagramLink link;
  return link;
}

}  // namespace vx::comm::debugger
