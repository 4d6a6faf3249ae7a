// Debug-monitor messages over the transport, end to end: the host's
// transport against the simulated console end of the link, directly and
// through a relay that drops, duplicates and reorders datagrams. Whatever
// the network does, each side must receive the other's messages whole, in
// order and once.
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <vx/comm/monitor_message.h>

#include "transport.h"
#include "transport_peer.h"
#include "transport_relay.h"

namespace vx::comm {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using testing::LossyRelay;
using testing::PeerOptions;
using testing::RelayOptions;
using testing::TransportPeer;

// Messages of many sizes, the same for the same seed. `largest` bounds a
// message's length: the host sends each message in one transport write, so
// its messages stay within one payload; the console's may run to 2112 bytes
// and span packets.
std::vector<Bytes> Messages(uint32_t seed, int count, std::size_t largest) {
  std::vector<Bytes> out;
  uint32_t x = seed * 2654435761u + 1;
  auto next = [&x] { return x = x * 1103515245u + 12345u; };
  for (int i = 0; i < count; ++i) {
    std::size_t body = (next() >> 8) % (largest - kQdxHeaderSize + 1);
    Bytes data(body);
    for (uint8_t& b : data) b = static_cast<uint8_t>(next() >> 16);
    QdxMessage m = QdxMessage::HeaderOnly(kQdxStop);
    switch (i % 4) {
      case 0: m = MakeStop(); break;
      case 1: if (!data.empty()) m = *MakeWriteMemory(0x8000'0000u + i, data); break;
      case 2: m = MakeFileReadAnswer(static_cast<int32_t>(body), data); break;
      case 3: m = MakeReadMemory(0x40, static_cast<uint16_t>(body)); break;
    }
    out.emplace_back(m.bytes().begin(), m.bytes().end());
  }
  return out;
}

Bytes Joined(const std::vector<Bytes>& messages) {
  Bytes all;
  for (const Bytes& m : messages) all.insert(all.end(), m.begin(), m.end());
  return all;
}

class MessageLink : public ::testing::Test {
 protected:
  CcSettings Settings() {
    CcSettings s;
    s.resendInterval = 10ms;
    s.packetWait = 10ms;
    // A packet is given up only after 15 s: never on a sound link, however
    // loaded the machine.
    s.dataTries = 1500;
    s.handshakeTries = 300;
    s.closeAttempts = 300;
    return s;
  }
  void Open(uint16_t port, int closeAttempts = 300) {
    CcSettings s = Settings();
    s.closeAttempts = closeAttempts;
    host_ = std::make_unique<CcTransport>(s);
    host_->SetTarget("127.0.0.1", port);
    ASSERT_EQ(host_->cc_init(0), kCcSuccess);
    ASSERT_EQ(host_->cc_open(), kCcSuccess);
  }

  // Reads messages on a receive thread until `count` have come or the
  // transport fails; what came is returned.
  std::future<std::vector<Bytes>> StartReader(std::size_t count) {
    return std::async(std::launch::async, [this, count] {
      std::vector<Bytes> got;
      QdxStreamRead read = [this](uint8_t* buffer, uint32_t length) {
        return host_->cc_read(buffer, length);
      };
      while (got.size() < count) {
        QdxReadResult r = ReadQdxMessage(read);
        if (r.message)
          got.emplace_back(r.message->bytes().begin(), r.message->bytes().end());
        else if (r.problem.empty())
          break;  // the transport failed
        else
          ADD_FAILURE() << r.problem;
      }
      return got;
    });
  }
  // The reader's messages; a reader stuck in a fault is ended by closing
  // the transport under it.
  std::vector<Bytes> Finish(std::future<std::vector<Bytes>>& reader) {
    if (reader.wait_for(30s) != std::future_status::ready) {
      ADD_FAILURE() << "the host did not receive every message";
      host_->cc_close();
    }
    return reader.get();
  }

  void Exchange(TransportPeer& peer, uint32_t seed) {
    std::vector<Bytes> fromTarget = Messages(seed, 40, kQdxMaxMessage);
    std::vector<Bytes> fromHost = Messages(seed + 100, 40, kCcMaxPayload);
    auto reader = StartReader(fromTarget.size());
    for (const Bytes& m : fromTarget) peer.Send(m);
    for (const Bytes& m : fromHost)
      ASSERT_EQ(host_->cc_write(m.data(), static_cast<uint32_t>(m.size())),
                static_cast<int32_t>(m.size()));
    std::vector<Bytes> got = Finish(reader);
    ASSERT_EQ(got.size(), fromTarget.size());
    for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], fromTarget[i]) << "message " << i;
    ASSERT_TRUE(peer.WaitForStream(Joined(fromHost).size(), 30s));
    EXPECT_EQ(peer.Stream(), Joined(fromHost));
    EXPECT_EQ(peer.ProtocolErrors(), std::vector<std::string>{});
  }

  std::unique_ptr<CcTransport> host_;
};

TEST_F(MessageLink, MessagesTravelBothWaysAndTheLinkCloses) {
  TransportPeer peer(PeerOptions{.maxPayload = 700});
  Open(peer.port());
  Exchange(peer, 7);
  EXPECT_EQ(host_->cc_close(), kCcLinkClosed);
  EXPECT_TRUE(peer.WaitUntilClosed(10s));
  EXPECT_FALSE(host_->IsOpen());
}

TEST_F(MessageLink, TargetCloseEndsTheReaderAfterItsMessages) {
  TransportPeer peer;
  Open(peer.port());
  std::vector<Bytes> fromTarget = Messages(3, 5, kQdxMaxMessage);
  for (const Bytes& m : fromTarget) peer.Send(m);
  peer.Close();
  auto reader = StartReader(fromTarget.size() + 1);
  std::vector<Bytes> got = Finish(reader);
  EXPECT_EQ(got, fromTarget);
  EXPECT_TRUE(peer.WaitUntilClosed(10s));
  EXPECT_FALSE(host_->IsOpen());
}

TEST(KitEnd, AHostsNumbersCountOnPastTheirLargest) {
  // A host that starts its count near the top: its packets go on from
  // 4294967295 to 0, and a late repeat from before the turn is
  // acknowledged again, not taken for a packet ahead.
  TransportPeer peer;
  testing::UdpEndpoint host;
  const sockaddr_in kit = testing::Loopback(peer.port());
  auto answer = [&host](uint32_t ack) {
    for (int i = 0; i < 100; ++i) {
      std::optional<testing::Datagram> d = host.Receive(100ms);
      if (!d) continue;
      std::optional<testing::WirePacket> p = testing::ReadWire(d->bytes);
      if (p && p->flags == kCcAck && p->ack == ack) return true;
    }
    return false;
  };
  auto send = [&](uint32_t flags, uint32_t seq, std::string_view text = {}) {
    ASSERT_TRUE(host.SendTo(kit, testing::Wire(flags, seq, 0, Bytes(text.begin(), text.end()))));
  };
  send(kCcSyn | kCcSeq, 0xFFFF'FFFE);
  send(kCcSeq, 0xFFFF'FFFF, "ab");
  EXPECT_TRUE(answer(0));
  send(kCcSeq, 0, "cd");
  EXPECT_TRUE(answer(1));
  send(kCcSeq, 0xFFFF'FFFF, "ab");
  EXPECT_TRUE(answer(1));
  send(kCcSeq, 1, "ef");
  EXPECT_TRUE(answer(2));
  EXPECT_EQ(peer.Stream(), Bytes({'a', 'b', 'c', 'd', 'e', 'f'}));
  EXPECT_EQ(peer.repeatsReceived(), 1u);
  EXPECT_EQ(peer.ProtocolErrors(), std::vector<std::string>{});
}

TEST(KitEnd, ADataPacketCutShortOnTheWayIsNotTakenForTheWholeOne) {
  // The network delivers a damaged copy of the host's packet first and the
  // whole packet after it: the kit acknowledges only the whole one, and its
  // stream holds exactly the packet's bytes.
  const Bytes whole = testing::Wire(kCcSeq, 11, 0, Bytes{'h', 'e', 'l', 'l', 'o'});
  struct Case {
    const char* name;
    std::size_t keep;  // bytes of the whole packet that arrive
  } cases[] = {
      {"cut to its header", kCcHeaderSize},
      {"cut within its payload", kCcHeaderSize + 2},
      {"cut within its header", 10},
      {"empty", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TransportPeer peer;
    testing::UdpEndpoint host;
    const sockaddr_in kit = testing::Loopback(peer.port());
    ASSERT_TRUE(host.SendTo(kit, testing::Wire(kCcSyn | kCcSeq, 10, 0)));
    ASSERT_TRUE(host.SendTo(kit, std::span(whole).first(c.keep)));
    ASSERT_TRUE(host.SendTo(kit, whole));
    // The first acknowledgement of data is the whole packet's.
    std::optional<testing::WirePacket> ack;
    for (int i = 0; i < 100 && !ack; ++i) {
      std::optional<testing::Datagram> d = host.Receive(100ms);
      if (d) ack = testing::ReadWire(d->bytes);
      if (ack && ack->flags != kCcAck) ack.reset();
    }
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->ack, 12u);
    EXPECT_EQ(peer.Stream(), Bytes({'h', 'e', 'l', 'l', 'o'}));
    EXPECT_EQ(peer.repeatsReceived(), 0u);
  }
}

class LossyLink : public MessageLink, public ::testing::WithParamInterface<uint64_t> {};

TEST_P(LossyLink, MessagesArriveWholeInOrderAndOnce) {
  PeerOptions options{.maxPayload = 777};
  TransportPeer peer(options);
  LossyRelay relay(peer.port(), RelayOptions{.seed = GetParam()});
  // Over a lossy link the close may not complete both ways; the protocol's
  // three attempts bound it.
  Open(relay.port(), 3);
  Exchange(peer, static_cast<uint32_t>(GetParam()));
  // The relay did disturb the traffic.
  LossyRelay::Counts counts = relay.counts();
  EXPECT_GT(counts.dropped, 0u);
  EXPECT_GT(counts.duplicated, 0u);
  EXPECT_GT(counts.held, 0u);
  host_->cc_close();
  EXPECT_FALSE(host_->IsOpen());
}

INSTANTIATE_TEST_SUITE_P(Seeds, LossyLink, ::testing::Values(1u, 2u, 3u, 4u));

TEST_F(MessageLink, AtOneDatagramInFiveLostEachWayThePacketsGetThroughWhileTheTargetTalks) {
  // 20% loss, 5% duplication and 10% reordering each way, with no bound
  // on losses in a row, while the target streams its own messages. A
  // packet whose sends and answers are lost three times in a row is no
  // rarity here (one in twenty), and so few tries make the point in a
  // hundred packets: a send the target answers with anything at all has
  // not gone unanswered, and must not bring the packet nearer to being
  // given up. The interval is long beside a loaded machine's stalls.
  TransportPeer peer(PeerOptions{.maxPayload = 777});
  LossyRelay relay(peer.port(), RelayOptions{.seed = 20,
                                             .dropPercent = 20,
                                             .duplicatePercent = 5,
                                             .holdPercent = 10,
                                             .maxConsecutiveDrops = -1});
  CcSettings s = Settings();
  s.resendInterval = 150ms;
  s.packetWait = 150ms;
  s.dataTries = 3;
  s.closeAttempts = 3;
  host_ = std::make_unique<CcTransport>(s);
  host_->SetTarget("127.0.0.1", relay.port());
  ASSERT_EQ(host_->cc_init(0), kCcSuccess);
  ASSERT_EQ(host_->cc_open(), kCcSuccess);
  // More than the target can send while the host writes: it talks all
  // along. The reader takes what comes until the transport is closed.
  std::vector<Bytes> fromTarget = Messages(20, 2000, kQdxMaxMessage);
  for (const Bytes& m : fromTarget) peer.Send(m);
  auto reader = StartReader(fromTarget.size());
  std::vector<Bytes> fromHost = Messages(120, 100, kCcMaxPayload);
  std::size_t written = 0;
  for (const Bytes& m : fromHost) {
    if (host_->cc_write(m.data(), static_cast<uint32_t>(m.size())) != static_cast<int32_t>(m.size())) break;
    ++written;
  }
  EXPECT_EQ(written, fromHost.size()) << "a packet was given up; the transport resent "
                                      << host_->Stats().resends << " times";
  if (written == fromHost.size()) {
    ASSERT_TRUE(peer.WaitForStream(Joined(fromHost).size(), 30s));
    EXPECT_EQ(peer.Stream(), Joined(fromHost));
  }
  host_->cc_close();
  // What the target sent came in order, as far as it came.
  std::vector<Bytes> got = reader.get();
  ASSERT_LE(got.size(), fromTarget.size());
  for (std::size_t i = 0; i < got.size(); ++i) EXPECT_EQ(got[i], fromTarget[i]) << "message " << i;
  EXPECT_GT(host_->Stats().resends, 0u);
}

}  // namespace
}  // namespace vx::comm
