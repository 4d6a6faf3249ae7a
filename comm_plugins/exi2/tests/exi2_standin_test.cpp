// The EXI2 transport over the stand-in vendor library, against the
// simulated kit's debug monitor: whole messages out, acknowledgements read
// as header and rest, and a reader let go when the link closes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include <vx/comm/monitor_message.h>

#include "exi2_transport.h"
#include "sim_kit.h"

namespace vx::comm::exi2 {
namespace {

class Exi2StandinTest : public ::testing::Test {
 protected:
  void SetUp() override {
    setenv("ODEMUSDKBIN", EXI2_STANDIN_DIR, 1);
    setenv("VX_EXI2_KIT_PORT", std::to_string(kit.port()).c_str(), 1);
    ASSERT_EQ(link.cc_init(kExi2ModeEnvironment), 0);
    ASSERT_EQ(link.cc_open(), 0);
  }
  void TearDown() override {
    link.cc_close();
    link.cc_term();
  }
  void Send(const QdxMessage& m) {
    ASSERT_EQ(link.cc_write(m.bytes().data(), static_cast<int32_t>(m.length())),
              static_cast<int32_t>(m.length()));
  }
  // One message as the plug-ins receive it: the header, then the rest its
  // length field names.
  std::optional<QdxMessage> Receive() {
    std::vector<uint8_t> bytes(kQdxHeaderSize);
    if (link.cc_read(bytes.data(), kQdxHeaderSize) != static_cast<int32_t>(kQdxHeaderSize)) return {};
    const uint32_t length = static_cast<uint32_t>(bytes[0]) << 24 | bytes[1] << 16 | bytes[2] << 8 | bytes[3];
    if (length < kQdxHeaderSize || length > kQdxMaxMessage) return {};
    bytes.resize(length);
    const auto rest = static_cast<int32_t>(length - kQdxHeaderSize);
    if (link.cc_read(bytes.data() + kQdxHeaderSize, rest) != rest) return {};
    return QdxMessage::FromBytes(std::move(bytes), nullptr);
  }
  simkit::SimKit kit;
  Exi2Transport link;
};

TEST_F(Exi2StandinTest, MemoryAndRegistersTravelAsWholeMessages) {
  // The largest body a message carries: more than one packet of the link
  // underneath the stand-in.
  std::vector<uint8_t> data(kQdxMaxBody);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 13 + 1);
  std::optional<QdxMessage> write = MakeWriteMemory(0x80003000, data);
  ASSERT_TRUE(write);
  Send(*write);
  std::optional<QdxMessage> ack = Receive();
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->command(), kQdxAck);
  EXPECT_EQ(kit.ReadMemory(0x80003000, data.size()), data);

  Send(MakeReadMemory(0x80003100, 1500));
  ack = Receive();
  ASSERT_TRUE(ack);
  ASSERT_EQ(ack->length(), kQdxHeaderSize + 1500);
  EXPECT_TRUE(std::equal(ack->body().begin(), ack->body().end(), data.begin() + 0x100));

  std::array<uint8_t, simkit::kRegisterBytes> regs{};
  for (std::size_t i = 0; i < regs.size(); ++i) regs[i] = static_cast<uint8_t>(i);
  kit.SetRegisters(regs);
  Send(MakeReadRegisters(0, 0, 36));
  ack = Receive();
  ASSERT_TRUE(ack);
  ASSERT_EQ(ack->length(), qdx::kRegisterAckSize);
  EXPECT_TRUE(std::equal(ack->body().begin(), ack->body().end(), regs.begin()));
  EXPECT_TRUE(kit.Problems().empty());
}

TEST_F(Exi2StandinTest, ClosingLetsAWaitingReaderGo) {
  int32_t result = 0;
  std::thread reader([&] {
    std::vector<uint8_t> header(kQdxHeaderSize);
    result = link.cc_read(header.data(), kQdxHeaderSize);
  });
  // The kit sends nothing unasked: the reader waits until the link closes.
  while (!link.Reading()) std::this_thread::yield();
  link.cc_close();
  reader.join();
  EXPECT_EQ(result, kExi2Failed);
  EXPECT_EQ(link.cc_term(), 0);
  EXPECT_FALSE(link.IsLoaded());
}

TEST(Exi2StandinNoKit, OpenFailsWithoutAKitPort) {
  setenv("ODEMUSDKBIN", EXI2_STANDIN_DIR, 1);
  unsetenv("VX_EXI2_KIT_PORT");
  Exi2Transport link;
  link.cc_init(kExi2ModeEnvironment);
  int asked = 0;
  EXPECT_EQ(link.cc_open([&](int32_t, int32_t, int32_t) { return ++asked, 0; }), kExi2NoLibrary);
  EXPECT_EQ(asked, kExi2OpenAttempts);
  EXPECT_FALSE(link.IsLoaded());
}

}  // namespace
}  // namespace vx::comm::exi2
