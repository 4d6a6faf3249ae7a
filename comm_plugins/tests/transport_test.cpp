// The transport's protocol, packet by packet: a scripted target on a
// loopback UDP socket receives what the host sends and answers with exactly
// the datagrams each case needs.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "transport.h"
#include "transport_peer.h"
#include "vx/testing/busy_loops.h"

namespace vx::comm {
namespace {

using namespace std::chrono_literals;
using Bytes = std::vector<uint8_t>;
using testing::Datagram;
using testing::ReadWire;
using testing::UdpEndpoint;
using testing::Wire;
using testing::WirePacket;

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }
Bytes Pattern(std::size_t n, uint8_t seed) {
  Bytes b(n);
  for (std::size_t i = 0; i < n; ++i) b[i] = static_cast<uint8_t>(seed + i * 7);
  return b;
}

bool IsData(const WirePacket& p) { return p.flags == kCcSeq; }
bool IsAck(const WirePacket& p) { return p.flags == kCcAck; }
bool IsFin(const WirePacket& p) { return p.flags == (kCcSeq | kCcFin); }
bool IsSyn(const WirePacket& p) { return (p.flags & kCcSyn) != 0; }

class ScriptedTarget : public ::testing::Test {
 protected:
  static constexpr uint32_t kTargetFirst = 500;  // the target's SYN; its data starts at 501

  CcSettings Settings() {
    CcSettings s;
    s.resendInterval = 30ms;
    s.packetWait = 30ms;
    // Enough tries that a loaded machine never runs out while a case
    // exchanges its datagrams; the case that counts tries sets its own.
    s.dataTries = 200;
    s.handshakeTries = 200;
    s.closeAttempts = 200;
    s.diagnostic = [this](std::string_view line) {
      std::lock_guard guard(diagnosticsLock_);
      diagnostics_.emplace_back(line);
    };
    return s;
  }
  void SetUp() override { MakeHost(Settings()); }
  void MakeHost(CcSettings s) {
    host_ = std::make_unique<CcTransport>(std::move(s));
    host_->SetTarget("127.0.0.1", target_.port());
    host_->cc_init(0);
  }

  // The next datagram from the host that `match` accepts, skipping the
  // others (resends); a failure when none comes.
  std::optional<WirePacket> Next(const std::function<bool(const WirePacket&)>& match,
                                 const char* what) {
    // Generous: only a fault ever waits this long.
    auto end = std::chrono::steady_clock::now() + 30s;
    while (std::chrono::steady_clock::now() < end) {
      std::optional<Datagram> d = target_.Receive(50ms);
      if (!d) continue;
      hostAddress_ = d->from;
      std::optional<WirePacket> p = ReadWire(d->bytes);
      if (p && match(*p)) return p;
    }
    ADD_FAILURE() << "the host sent no " << what;
    return std::nullopt;
  }
  // The data packet that carries `payload`: a late resend of an earlier
  // packet may still be queued, however quickly its acknowledgement went.
  std::optional<WirePacket> NextData(const Bytes& payload, const char* what) {
    return Next([&](const WirePacket& p) { return IsData(p) && p.payload == payload; }, what);
  }
  std::optional<WirePacket> NextAck(uint32_t ack) {
    return Next([ack](const WirePacket& p) { return IsAck(p) && p.ack == ack; },
                ("acknowledgement " + std::to_string(ack)).c_str());
  }
  void ToHost(const Bytes& datagram) { ASSERT_TRUE(target_.SendTo(hostAddress_, datagram)); }

  void Connect(uint32_t targetFirst = kTargetFirst) {
    auto open = std::async(std::launch::async, [this] { return host_->cc_open(); });
    std::optional<WirePacket> syn = Next(IsSyn, "SYN");
    ASSERT_TRUE(syn);
    ToHost(Wire(kCcSyn | kCcAck, targetFirst, syn->seq + 1));
    ASSERT_EQ(open.get(), kCcSuccess);
    ASSERT_TRUE(NextAck(targetFirst + 1));
  }

  // A new host whose data packets are sent `tries` times, `interval`
  // apart, connected to the target.
  void ConnectWithTries(int tries, std::chrono::milliseconds interval) {
    CcSettings s = Settings();
    s.dataTries = tries;
    s.resendInterval = interval;
    MakeHost(s);
    Connect();
  }

  // cc_read on another thread. A read that never completes is a fault; the
  // transport's own close then ends it (with -10001) so the run goes on.
  int32_t ReadBounded(Bytes& out, uint32_t n) {
    out.assign(n, 0);
    auto read = std::async(std::launch::async, [&] { return host_->cc_read(out.data(), n); });
    if (read.wait_for(10s) != std::future_status::ready) {
      ADD_FAILURE() << "cc_read of " << n << " bytes did not complete";
      host_->cc_close();
    }
    return read.get();
  }
  std::future<int32_t> WriteAsync(Bytes data) {
    return std::async(std::launch::async, [this, data = std::move(data)] {
      return host_->cc_write(data.data(), static_cast<uint32_t>(data.size()));
    });
  }
  // Counts the host's sends of data packet `seq` until `write` has ended
  // and the host has fallen silent, answering each with `answer` if given.
  int SendsOf(uint32_t seq, std::future<int32_t>& write, const std::optional<Bytes>& answer = std::nullopt) {
    int sends = 0;
    for (;;) {
      const bool ended = write.wait_for(0s) == std::future_status::ready;
      std::optional<Datagram> d = target_.Receive(ended ? 100ms : 20ms);
      if (!d) {
        if (ended) return sends;
        continue;
      }
      std::optional<WirePacket> p = ReadWire(d->bytes);
      if (!p || !IsData(*p) || p->seq != seq) continue;
      ++sends;
      if (answer) ToHost(*answer);
    }
  }
  std::vector<std::string> Diagnostics() {
    std::lock_guard guard(diagnosticsLock_);
    return diagnostics_;
  }

  UdpEndpoint target_;
  sockaddr_in hostAddress_{};
  std::unique_ptr<CcTransport> host_;
  std::mutex diagnosticsLock_;
  std::vector<std::string> diagnostics_;
};

TEST_F(ScriptedTarget, HandshakeAndFirstDataPacket) {
  auto open = std::async(std::launch::async, [this] { return host_->cc_open(); });
  std::optional<WirePacket> syn = Next(IsSyn, "SYN");
  ASSERT_TRUE(syn);
  EXPECT_EQ(syn->flags, kCcSyn | kCcSeq);
  EXPECT_EQ(syn->seq, 10u);
  EXPECT_EQ(syn->size, 24u);
  EXPECT_TRUE(syn->payload.empty());
  ToHost(Wire(kCcSyn | kCcAck, kTargetFirst, 11));
  ASSERT_EQ(open.get(), kCcSuccess);
  std::optional<WirePacket> ack = Next(IsAck, "handshake acknowledgement");
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->seq, 11u);
  EXPECT_EQ(ack->ack, kTargetFirst + 1);

  auto write = WriteAsync(Text("hello"));
  std::optional<WirePacket> data = Next(IsData, "data packet");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->seq, 11u);
  EXPECT_EQ(data->size, 5u);
  EXPECT_EQ(data->payload, Text("hello"));
  ToHost(Wire(kCcAck, kTargetFirst + 1, 12));
  EXPECT_EQ(write.get(), 5);

  write = WriteAsync(Text("x"));
  data = NextData(Text("x"), "second data packet");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->seq, 12u);
  ToHost(Wire(kCcAck, kTargetFirst + 1, 13));
  EXPECT_EQ(write.get(), 1);
}

TEST_F(ScriptedTarget, TargetDataIsAcknowledgedAndRepeatsAreNotStoredTwice) {
  Connect();
  ToHost(Wire(kCcSeq, 501, 0, Text("abc")));
  Bytes got;
  ASSERT_EQ(ReadBounded(got, 3), 3);
  EXPECT_EQ(got, Text("abc"));
  ASSERT_TRUE(NextAck(502));

  ToHost(Wire(kCcSeq, 501, 0, Text("abc")));
  ToHost(Wire(kCcSeq, 502, 0, Text("def")));
  ASSERT_EQ(ReadBounded(got, 3), 3);
  EXPECT_EQ(got, Text("def"));
  // The repeat is acknowledged again with the unchanged number.
  std::optional<WirePacket> again = Next(IsAck, "acknowledgement of the repeat");
  ASSERT_TRUE(again);
  EXPECT_EQ(again->ack, 502u);
  ASSERT_TRUE(NextAck(503));
  EXPECT_EQ(host_->Stats().repeatsAcknowledged, 1u);
}

TEST_F(ScriptedTarget, ReadWaitsForTheRestOfItsLength) {
  Connect();
  Bytes stream = Pattern(64, 3);
  auto read = std::async(std::launch::async, [this] {
    Bytes out(64);
    int32_t r = host_->cc_read(out.data(), 64);
    return std::make_pair(r, out);
  });
  ToHost(Wire(kCcSeq, 501, 0, Bytes(stream.begin(), stream.begin() + 40)));
  ASSERT_TRUE(NextAck(502));
  ToHost(Wire(kCcSeq, 502, 0, Bytes(stream.begin() + 40, stream.end())));
  ASSERT_EQ(read.wait_for(10s), std::future_status::ready);
  auto [result, bytes] = read.get();
  EXPECT_EQ(result, 64);
  EXPECT_EQ(bytes, stream);
}

TEST_F(ScriptedTarget, PacketAheadOfTheSequenceIsDroppedUnacknowledged) {
  Connect();
  ToHost(Wire(kCcSeq, 503, 0, Text("zz")));
  ToHost(Wire(kCcSeq, 501, 0, Text("ab")));
  Bytes got;
  ASSERT_EQ(ReadBounded(got, 2), 2);
  EXPECT_EQ(got, Text("ab"));
  std::optional<WirePacket> first = Next(IsAck, "acknowledgement");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->ack, 502u);
  EXPECT_EQ(host_->Stats().aheadDropped, 1u);
}

TEST_F(ScriptedTarget, TheTargetsNumbersCountOnPastTheirLargest) {
  // A target that starts its count near the top: its packets go on from
  // 4294967295 to 0. An old copy from before the turn, come late (its
  // acknowledgement was lost, or the network held it), is a repeat to
  // acknowledge again, not a packet ahead to drop unanswered, which would
  // leave the target resending it until it gave the link up.
  Connect(0xFFFF'FFFE);
  // The reader takes in what comes; it asks for all of it at once, so that
  // it reads on while the target repeats itself.
  Bytes got(6);
  auto read = std::async(std::launch::async, [&] { return host_->cc_read(got.data(), 6); });
  ToHost(Wire(kCcSeq, 0xFFFF'FFFF, 0, Text("ab")));
  ASSERT_TRUE(NextAck(0));
  ToHost(Wire(kCcSeq, 0, 0, Text("cd")));
  ASSERT_TRUE(NextAck(1));
  ToHost(Wire(kCcSeq, 0xFFFF'FFFF, 0, Text("ab")));
  EXPECT_TRUE(NextAck(1));
  ToHost(Wire(kCcSeq, 2, 0, Text("zz")));
  ToHost(Wire(kCcSeq, 1, 0, Text("ef")));
  EXPECT_TRUE(NextAck(2));
  if (read.wait_for(10s) != std::future_status::ready) {
    ADD_FAILURE() << "cc_read of 6 bytes did not complete";
    host_->cc_close();
  }
  EXPECT_EQ(read.get(), 6);
  EXPECT_EQ(got, Text("abcdef"));
  EXPECT_EQ(host_->Stats().repeatsAcknowledged, 1u);
  EXPECT_EQ(host_->Stats().aheadDropped, 1u);
}

TEST_F(ScriptedTarget, OlderAcknowledgementDuringAWriteIsIgnored) {
  Connect();
  auto write = WriteAsync(Text("data"));
  ASSERT_TRUE(Next(IsData, "data packet"));
  ToHost(Wire(kCcAck, 501, 11));  // acknowledges the handshake packet again
  ToHost(Wire(kCcSeq, 501, 0, Text("zz")));
  // The writer read the target's data after the old acknowledgement, so it
  // was still waiting for its own.
  ASSERT_TRUE(NextAck(502));
  ToHost(Wire(kCcAck, 501, 12));
  EXPECT_EQ(write.get(), 4);
  Bytes got;
  ASSERT_EQ(ReadBounded(got, 2), 2);
  EXPECT_EQ(got, Text("zz"));
}

TEST_F(ScriptedTarget, RepeatedHandshakeAnswerIsNotAnAcknowledgement) {
  Connect();
  // A duplicate of the target's SYN, as the network may deliver it.
  ToHost(Wire(kCcSyn | kCcAck, kTargetFirst, 11));
  auto write = WriteAsync(Text("one"));
  ASSERT_TRUE(Next(IsData, "data packet"));
  ToHost(Wire(kCcSeq, 501, 0, Text("z")));
  ASSERT_TRUE(NextAck(502));  // still waiting after the duplicate
  ToHost(Wire(kCcAck, 501, 12));
  EXPECT_EQ(write.get(), 3);
  write = WriteAsync(Text("two"));
  std::optional<WirePacket> second = NextData(Text("two"), "second data packet");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->seq, 12u);
  EXPECT_EQ(second->payload, Text("two"));
  ToHost(Wire(kCcAck, 501, 13));
  EXPECT_EQ(write.get(), 3);
}

TEST_F(ScriptedTarget, UnacknowledgedWriteFailsAfterItsTries) {
  ConnectWithTries(4, Settings().resendInterval);
  // The handshake's own resends (a slow answer on a loaded machine) are not
  // this write's.
  const uint64_t before = host_->Stats().resends;
  auto write = WriteAsync(Text("lost"));
  const int sends = SendsOf(11, write);
  EXPECT_EQ(write.get(), kCcSocketFailed);
  // Whether the target has the packet is unknown, so the link is closed:
  // a next packet with the same number would be taken for a repeat.
  EXPECT_FALSE(host_->IsOpen());
  EXPECT_EQ(host_->cc_write("next", 4), kCcNotOpen);
  Bytes unused(4);
  EXPECT_EQ(host_->cc_read(unused.data(), 4), kCcNotOpen);
  EXPECT_FALSE(target_.Receive(100ms).has_value());
  EXPECT_EQ(sends, 4);
  EXPECT_EQ(host_->Stats().resends - before, 3u);
  EXPECT_EQ(host_->Stats().linksLost, 1u);
}

TEST_F(ScriptedTarget, DatagramsThatAreNotTheAnswerNeitherEndTheWaitNorUseUpASend) {
  // One send only, and a wait far longer than the answer takes: whatever
  // comes before the acknowledgement (a duplicate, a datagram overtaken
  // on the way, the target's own data) must leave the write waiting for
  // it, not give the packet up.
  ConnectWithTries(1, 20s);
  struct Case {
    const char* name;
    Bytes stray;
  };
  const Case cases[] = {
      {"the target's SYN again", Wire(kCcSyn | kCcAck, kTargetFirst, 11)},
      {"an older acknowledgement", Wire(kCcAck, kTargetFirst + 1, 11)},
      {"the target's own data", Wire(kCcSeq, kTargetFirst + 1, 0, Text("a"))},
      {"a repeat of that data", Wire(kCcSeq, kTargetFirst + 1, 0, Text("a"))},
      {"data ahead of the sequence", Wire(kCcSeq, kTargetFirst + 9, 0, Text("b"))},
  };
  uint32_t seq = 11;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Bytes payload = Text(c.name);
    auto write = WriteAsync(payload);
    ASSERT_TRUE(NextData(payload, "data packet"));
    ToHost(c.stray);
    ToHost(Wire(kCcAck, kTargetFirst + 2, seq + 1));
    EXPECT_EQ(write.get(), static_cast<int32_t>(payload.size()));
    ++seq;
  }
  EXPECT_EQ(host_->Stats().linksLost, 0u);
  EXPECT_EQ(host_->Stats().resends, 0u);
}

TEST_F(ScriptedTarget, ATargetThatTalksButNeverAcknowledgesIsGivenUpAtLast) {
  // The target answers every send with an older acknowledgement, never
  // with this packet's: it lives, so the sends it answers do not use up
  // the packet's tries, but the packet is given up after a bounded number
  // of them.
  const int tries = 2;
  ConnectWithTries(tries, 300ms);
  auto write = WriteAsync(Text("never"));
  const int sends = SendsOf(11, write, Wire(kCcAck, kTargetFirst + 1, 11));
  EXPECT_EQ(write.get(), kCcSocketFailed);
  // A silent target would have had two sends; an answer that came late
  // on a loaded machine only makes it fewer than the bound.
  EXPECT_GT(sends, tries);
  EXPECT_LE(sends, tries * CcTransport::kTalkingTargetFactor);
  EXPECT_FALSE(host_->IsOpen());
}

TEST_F(ScriptedTarget, WriteOfMoreThanOnePayloadIsRefused) {
  Connect();
  Bytes big = Pattern(2049, 1);
  EXPECT_EQ(host_->cc_write(big.data(), 2049), kCcNoRoom);
  auto write = WriteAsync(Pattern(2048, 1));
  // The first data packet the target sees is the 2048-byte one.
  std::optional<WirePacket> data = Next(IsData, "data packet");
  ASSERT_TRUE(data);
  EXPECT_EQ(data->size, 2048u);
  EXPECT_EQ(data->payload.size() + 24, 2072u);
  EXPECT_EQ(data->payload, Pattern(2048, 1));
  ToHost(Wire(kCcAck, 501, 12));
  EXPECT_EQ(write.get(), 2048);
  // So is a read that could never fit beside the packet completing it.
  Bytes out(2049);
  EXPECT_EQ(host_->cc_read(out.data(), 2049), kCcNoRoom);
}

TEST_F(ScriptedTarget, OpenAndCloseStates) {
  Bytes buffer(4);
  EXPECT_EQ(host_->cc_write("x", 1), kCcNotOpen);
  EXPECT_EQ(host_->cc_read(buffer.data(), 4), kCcNotOpen);
  EXPECT_EQ(host_->cc_close(), kCcOpenState);
  Connect();
  EXPECT_EQ(host_->cc_open(), kCcOpenState);
  EXPECT_TRUE(host_->IsOpen());
}

TEST_F(ScriptedTarget, OpenFailures) {
  CcTransport uninitialised(Settings());
  uninitialised.SetTarget("127.0.0.1", target_.port());
  EXPECT_EQ(uninitialised.cc_open(), kCcConnectFailed);

  for (const char* address : {"localhost", "1.2.3", "256.1.1.1", ""}) {
    SCOPED_TRACE(address);
    host_->SetTarget(address, target_.port());
    EXPECT_EQ(host_->cc_open(), kCcConnectFailed);
    EXPECT_FALSE(host_->IsOpen());
  }
  std::vector<std::string> lines = Diagnostics();
  ASSERT_FALSE(lines.empty());
  EXPECT_NE(lines.back().find("\"\" is not a dotted IPv4 address"), std::string::npos);
}

TEST_F(ScriptedTarget, SilentTargetFailsTheHandshakeAfterItsTries) {
  CcSettings s = Settings();
  s.handshakeTries = 3;
  MakeHost(s);
  EXPECT_EQ(host_->cc_open(), kCcConnectFailed);
  EXPECT_FALSE(host_->IsOpen());
  int syns = 0;
  while (std::optional<Datagram> d = target_.Receive(100ms)) {
    std::optional<WirePacket> p = ReadWire(d->bytes);
    if (p && IsSyn(*p)) ++syns;
  }
  EXPECT_EQ(syns, 3);
}

TEST_F(ScriptedTarget, CancelStopsTheHandshake) {
  int asked = 0;
  EXPECT_EQ(host_->cc_open([&](int32_t a, int32_t b, int32_t c) {
    EXPECT_EQ(a | b | c, 0);
    return ++asked == 2 ? -10009 : 0;
  }),
            kCcConnectFailed);
  EXPECT_FALSE(host_->IsOpen());
  EXPECT_EQ(asked, 2);
  int syns = 0;
  while (std::optional<Datagram> d = target_.Receive(100ms)) ++syns;
  EXPECT_EQ(syns, 1);
}

// Once nobody wants what a write or a close waits for, the wait ends after
// the packet's first send and one packet wait, with as many tries left as
// a target that never answers leaves: a write closes the link, a close
// leaves it closed.
TEST_F(ScriptedTarget, AWaitNobodyWantsEndsAfterTheFirstSend) {
  for (bool closing : {false, true}) {
    SCOPED_TRACE(closing ? "close" : "write");
    CcSettings s = Settings();
    s.dataTries = 300;
    s.closeAttempts = 300;
    MakeHost(s);
    ASSERT_NO_FATAL_FAILURE(Connect());
    int asked = 0;
    host_->SetCancel([&](int32_t a, int32_t b, int32_t c) {
      EXPECT_EQ(a | b | c, 0);
      ++asked;
      return -10009;
    });
    const Bytes payload = Text("nobody waits");
    EXPECT_EQ(closing ? host_->cc_close() : host_->cc_write(payload.data(), payload.size()),
              kCcCancelled);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(host_->IsOpen());
    if (closing) {
      EXPECT_TRUE(Next(IsFin, "FIN"));
    } else {
      EXPECT_TRUE(NextData(payload, "data packet"));
    }
    // The one send and nothing after it: the target hears no resend.
    int more = 0;
    while (target_.Receive(100ms)) ++more;
    EXPECT_EQ(more, 0);
  }
}

TEST_F(ScriptedTarget, HostCloseExchangesFins) {
  Connect();
  auto close = std::async(std::launch::async, [this] { return host_->cc_close(); });
  std::optional<WirePacket> fin = Next(IsFin, "FIN");
  ASSERT_TRUE(fin);
  EXPECT_EQ(fin->seq, 11u);
  EXPECT_EQ(fin->size, 24u);
  ToHost(Wire(kCcAck, 501, 12));
  ToHost(Wire(kCcSeq | kCcFin, 501, 0));
  EXPECT_EQ(close.get(), kCcLinkClosed);
  ASSERT_TRUE(NextAck(502));
  EXPECT_FALSE(host_->IsOpen());
}

TEST_F(ScriptedTarget, TargetFinDuringAReadClosesTheLink) {
  Connect();
  auto read = std::async(std::launch::async, [this] {
    Bytes out(4);
    return host_->cc_read(out.data(), 4);
  });
  ToHost(Wire(kCcSeq | kCcFin, 501, 0));
  ASSERT_TRUE(NextAck(502));
  std::optional<WirePacket> fin = Next(IsFin, "FIN in answer");
  ASSERT_TRUE(fin);
  EXPECT_EQ(fin->seq, 11u);
  ToHost(Wire(kCcAck, 502, 12));
  ASSERT_EQ(read.wait_for(10s), std::future_status::ready);
  EXPECT_EQ(read.get(), kCcLinkClosed);
  EXPECT_FALSE(host_->IsOpen());
  EXPECT_EQ(host_->cc_write("x", 1), kCcNotOpen);
  EXPECT_EQ(host_->cc_close(), kCcOpenState);
}

TEST_F(ScriptedTarget, CloseWhileAReaderWaits) {
  Connect();
  auto read = std::async(std::launch::async, [this] {
    Bytes out(10);
    return host_->cc_read(out.data(), 10);
  });
  auto close = std::async(std::launch::async, [this] { return host_->cc_close(); });
  ASSERT_TRUE(Next(IsFin, "FIN"));
  ToHost(Wire(kCcAck, 501, 12));
  ToHost(Wire(kCcSeq | kCcFin, 501, 0));
  ASSERT_EQ(read.wait_for(10s), std::future_status::ready);
  EXPECT_LT(read.get(), 0);
  EXPECT_LT(close.get(), 0);
  EXPECT_FALSE(host_->IsOpen());
}

// The reader takes the receive lock again the moment each of its packet
// waits ends; a close waiting for that lock is let in at the next one, as a
// write is. The target answers nothing, so the reader would go on for ever;
// the close, which nobody waits for, ends after its FIN's one wait. The
// reader and the close share one processor, the busy loops keeping to the
// others, and the close never takes it from the reader: only the reader's
// stepping aside lets the close in, never a lucky moment between the
// reader's letting go of the lock and its taking it again.
TEST_F(ScriptedTarget, ACloseIsLetInAtTheReadersNextPacketWait) {
  const int cpu = ::sched_getcpu();
  ASSERT_GE(cpu, 0);
  vx::testing::BusyLoops busy(cpu);
  CcSettings s = Settings();
  s.packetWait = kCcResendInterval;
  MakeHost(s);
  Connect();
  host_->SetCancel([](int32_t, int32_t, int32_t) { return -10009; });
  auto read = std::async(std::launch::async, [this, cpu] {
    EXPECT_TRUE(vx::testing::KeepThisThreadOn(cpu));
    Bytes out(10);
    return host_->cc_read(out.data(), 10);
  });
  // The reader is in its loop: it acknowledges a repeat of the target's
  // handshake packet.
  ToHost(Wire(kCcSeq, kTargetFirst, 0, Text("x")));
  ASSERT_TRUE(NextAck(kTargetFirst + 1));
  auto close = std::async(std::launch::async, [this, cpu] {
    EXPECT_TRUE(vx::testing::KeepThisThreadOn(cpu));
    EXPECT_TRUE(vx::testing::YieldToEveryone());
    return host_->cc_close();
  });
  const bool closed = close.wait_for(60s) == std::future_status::ready;
  EXPECT_TRUE(closed) << "the close never got in";
  if (!closed) {
    // The target closes the link, which ends the reader and lets the close
    // in at last.
    ToHost(Wire(kCcSeq | kCcFin, 501, 0));
    ASSERT_TRUE(Next(IsFin, "FIN in answer"));
    ToHost(Wire(kCcAck, 502, 12));
  }
  EXPECT_EQ(read.wait_for(60s), std::future_status::ready);
  if (closed) {
    EXPECT_EQ(close.get(), kCcCancelled);
  }
  EXPECT_FALSE(host_->IsOpen());
}

TEST_F(ScriptedTarget, DatagramsFromElsewhereAreIgnored) {
  Connect();
  UdpEndpoint stranger;
  ASSERT_TRUE(stranger.SendTo(testing::Loopback(host_->LocalPort()),
                              Wire(kCcSeq, 501, 0, Text("evil"))));
  ToHost(Wire(kCcSeq, 501, 0, Text("good")));
  Bytes got;
  ASSERT_EQ(ReadBounded(got, 4), 4);
  EXPECT_EQ(got, Text("good"));
}

TEST_F(ScriptedTarget, MalformedDatagramsAreDroppedWithADiagnostic) {
  Connect();
  ToHost(Bytes(10, 0xEE));
  ToHost(Wire(kCcSeq, 501, 0, Text("abc"), 100));
  ToHost(Wire(kCcSeq, 501, 0, Bytes(2100)));
  ToHost(Wire(kCcSeq, 501, 0, Text("good")));
  Bytes got;
  ASSERT_EQ(ReadBounded(got, 4), 4);
  EXPECT_EQ(got, Text("good"));
  EXPECT_EQ(host_->Stats().malformedDropped, 3u);
  std::vector<std::string> lines = Diagnostics();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], "datagram of 10 bytes is shorter than the 24-byte packet header; dropped");
  EXPECT_EQ(lines[1], "data packet 501 claims 100 payload bytes but carries 3; dropped");
  EXPECT_EQ(lines[2],
            "datagram of more than 2072 bytes is longer than the largest packet; dropped");

  // Nor does one end a write that waits for its acknowledgement.
  auto write = WriteAsync(Text("w"));
  ASSERT_TRUE(Next(IsData, "data packet"));
  ToHost(Bytes(5));
  ToHost(Wire(kCcAck, 502, 12));
  EXPECT_EQ(write.get(), 1);
}

TEST_F(ScriptedTarget, PayloadWithoutRoomIsDroppedUnacknowledgedAndTakenOnItsResend) {
  Connect();
  // The writer reads the target's packets while it waits and fills the
  // ring; nobody takes from it until the write is done.
  auto write = WriteAsync(Text("w"));
  ASSERT_TRUE(Next(IsData, "data packet"));
  Bytes a = Pattern(1500, 1), b = Pattern(1500, 2), c = Pattern(1500, 3);
  ToHost(Wire(kCcSeq, 501, 0, a));
  ToHost(Wire(kCcSeq, 502, 0, b));
  ToHost(Wire(kCcSeq, 503, 0, c));
  ASSERT_TRUE(NextAck(502));
  ASSERT_TRUE(NextAck(503));
  ToHost(Wire(kCcAck, 503, 12));
  EXPECT_EQ(write.get(), 1);
  EXPECT_EQ(host_->Stats().noRoomDropped, 1u);

  Bytes got;
  ASSERT_EQ(ReadBounded(got, 1500), 1500);
  EXPECT_EQ(got, a);
  ASSERT_EQ(ReadBounded(got, 1500), 1500);
  EXPECT_EQ(got, b);
  ToHost(Wire(kCcSeq, 503, 0, c));  // the target's resend
  ASSERT_EQ(ReadBounded(got, 1500), 1500);
  EXPECT_EQ(got, c);
  ASSERT_TRUE(NextAck(504));
}

TEST_F(ScriptedTarget, ReadOfPartOfAPacketDoesNotStall) {
  Connect();
  // 1000 bytes stay in the ring; the next read needs 500 of a 1500-byte
  // packet, which must find room beside them.
  Bytes a = Pattern(1200, 1), b = Pattern(1500, 2);
  ToHost(Wire(kCcSeq, 501, 0, a));
  Bytes got;
  ASSERT_EQ(ReadBounded(got, 200), 200);
  ToHost(Wire(kCcSeq, 502, 0, b));
  ASSERT_EQ(ReadBounded(got, 1500), 1500);
  Bytes expected(a.begin() + 200, a.end());
  expected.insert(expected.end(), b.begin(), b.begin() + 500);
  EXPECT_EQ(got, expected);
  ASSERT_EQ(ReadBounded(got, 1000), 1000);
  EXPECT_EQ(got, Bytes(b.begin() + 500, b.end()));
}

TEST(ModuleTransport, OneTransportPerLibrary) {
  EXPECT_EQ(&CcModuleTransport(), &CcModuleTransport());
  EXPECT_EQ(cc_close(), kCcOpenState);
  EXPECT_EQ(cc_write("x", 1), kCcNotOpen);
  EXPECT_EQ(cc_init(0), kCcSuccess);
  EXPECT_EQ(cc_term(), kCcSuccess);
}

}  // namespace
}  // namespace vx::comm
