// Datagram headers, the check of received datagrams and the receive ring.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "transport_packet.h"
#include "transport_peer.h"

namespace vx::comm {
namespace {

using Bytes = std::vector<uint8_t>;
using testing::Wire;

TEST(TransportPacket, HeaderIsSixBigEndianWords) {
  uint8_t out[24];
  // Each byte of the size differs, so a swapped byte order cannot pass unnoticed: 0x01020304 must
  // appear as 1, 2, 3, 4.
  EncodeCcHeader({.size = 0x0102'0304, .flags = kCcSyn | kCcSeq, .reserved = 0, .seq = 10,
                  .ack = 0x00AB'CDEF, .err = 0},
                 out);
  const Bytes expected = {1, 2, 3, 4, 0, 0, 0, 5,    0, 0, 0,    0,
                          0, 0, 0, 10, 0, 0xAB, 0xCD, 0xEF, 0, 0, 0, 0};
  EXPECT_EQ(Bytes(out, out + 24), expected);
  CcPacketHeader back = DecodeCcHeader(out);
  EXPECT_EQ(back.size, 0x0102'0304u);
  EXPECT_EQ(back.flags, kCcSyn | kCcSeq);
  EXPECT_EQ(back.seq, 10u);
  EXPECT_EQ(back.ack, 0x00AB'CDEFu);
  EXPECT_EQ(MakeCcControlPacket(kCcAck, 11, 101), Wire(kCcAck, 11, 101));
}

TEST(TransportPacket, DatagramCheck) {
  Bytes five = {'h', 'e', 'l', 'l', 'o'};
  // Carries five bytes but names three, so the payload must end after the third.
  Bytes padded = Wire(kCcSeq, 7, 0, five, 3);
  struct Case {
    const char* what;
    Bytes datagram;
    bool accepted;
    std::size_t payload;
    const char* problem;
  };
  // The cases sit on both sides of each limit: 23 bytes is too short for the header, 2048 payload
  // bytes pass and 2049 do not. A claimed size of 0xFFFFFFFF guards the sum: added to 24 in 32
  // bits it would wrap to 23 and look small enough. A handshake with the highest sequence number
  // is refused because the next number would be 0.
  const Case cases[] = {
      {"data", Wire(kCcSeq, 7, 0, five), true, 5, ""},
      {"empty data", Wire(kCcSeq, 7, 0, {}, 0), true, 0, ""},
      {"largest data", Wire(kCcSeq, 7, 0, Bytes(2048)), true, 2048, ""},
      {"bytes past the named size are not payload", padded, true, 3, ""},
      {"acknowledgement", Wire(kCcAck, 11, 101), true, 0, ""},
      {"close packet carries no payload", Wire(kCcSeq | kCcFin, 7, 0), true, 0, ""},
      {"handshake", Wire(kCcSyn | kCcAck, 100, 11), true, 0, ""},
      {"short", Bytes(23), false, 0, "shorter than the 24-byte packet header"},
      {"empty", Bytes(), false, 0, "shorter than the 24-byte packet header"},
      {"oversized", Wire(kCcSeq, 7, 0, Bytes(2049)), false, 0, "longer than the largest packet"},
      {"size beyond what it carries", Wire(kCcSeq, 7, 0, five, 6), false, 0,
       "claims 6 payload bytes but carries 5"},
      {"size far beyond", Wire(kCcSeq, 7, 0, five, 0xFFFF'FFFF), false, 0,
       "claims 4294967295 payload bytes"},
      {"handshake that would wrap", Wire(kCcSyn | kCcSeq, 0xFFFF'FFFF, 0), false, 0,
       "sequence number 4294967295"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CcDatagram d;
    std::string problem;
    EXPECT_EQ(ParseCcDatagram(c.datagram, d, problem), c.accepted);
    // Only a part of the text is compared, so the wording around it may change.
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;
    if (c.accepted) {
      EXPECT_EQ(d.payload.size(), c.payload);
    }
  }
}

TEST(TransportPacket, RingWrapsAndRefusesWhatDoesNotFit) {
  ReceiveRing ring(8);
  Bytes out(8);
  ASSERT_EQ(ring.Put(Bytes{1, 2, 3, 4, 5, 6}.data(), 6), 0);
  ASSERT_EQ(ring.Take(out.data(), 4), 0);
  EXPECT_EQ(Bytes(out.begin(), out.begin() + 4), (Bytes{1, 2, 3, 4}));
  // Six free bytes, two of them at the front: the put wraps.
  EXPECT_EQ(ring.Put(Bytes(7, 9).data(), 7), -1);
  // Bytes 5 and 6 are still stored, so these six fill the ring exactly. It also shows that the
  // refused put of seven left nothing behind.
  ASSERT_EQ(ring.Put(Bytes{7, 8, 9, 10, 11, 12}.data(), 6), 0);
  EXPECT_EQ(ring.Stored(), 8u);
  EXPECT_EQ(ring.Free(), 0u);
  EXPECT_EQ(ring.Put(Bytes{1}.data(), 1), -1);
  // Asking for more than is stored takes nothing: the next take still gets all eight, in the order
  // they were put, across the wrap.
  EXPECT_EQ(ring.Take(out.data(), 9), -1);
  ASSERT_EQ(ring.Take(out.data(), 8), 0);
  EXPECT_EQ(out, (Bytes{5, 6, 7, 8, 9, 10, 11, 12}));
  ASSERT_EQ(ring.Put(Bytes{1, 2}.data(), 2), 0);
  // Clearing drops bytes that were never taken, so even a take of one byte fails afterwards.
  ring.Clear();
  EXPECT_EQ(ring.Stored(), 0u);
  EXPECT_EQ(ring.Take(out.data(), 1), -1);
}

}  // namespace
}  // namespace vx::comm
