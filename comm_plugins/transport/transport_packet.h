// Datagrams of the reliable-datagram link to the console: the 24-byte
// packet header, the check of one received datagram, and the ring that
// holds received payload bytes until the reader asks for them.
//
// A datagram is the header (six big-endian words) and, for a data packet,
// its payload. Handshake, acknowledgement and close packets carry the size
// 24 and no payload. The check refuses what cannot be used safely: a
// datagram shorter than the header, one longer than the largest packet
// (24 + 2048 bytes), a data packet whose size names more bytes than it
// carries, a handshake whose sequence number leaves no room to count on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <mutex>
#include <span>
#include <string>
#include <vector>

namespace vx::comm {

inline constexpr std::size_t kCcHeaderSize = 24;
inline constexpr std::size_t kCcMaxPayload = 2048;
inline constexpr std::size_t kCcMaxDatagram = kCcHeaderSize + kCcMaxPayload;

// Header flags.
inline constexpr uint32_t kCcSeq = 0x1;  // the packet carries a sequence number
inline constexpr uint32_t kCcAck = 0x2;
inline constexpr uint32_t kCcSyn = 0x4;
inline constexpr uint32_t kCcFin = 0x8;

// The head of every datagram, in host order once decoded.
struct CcPacketHeader {
  uint32_t size = 0;  // payload length of a data packet; 24 for the others
  uint32_t flags = 0;
  uint32_t reserved = 0;
  uint32_t seq = 0;  // the sender's sequence number
  uint32_t ack = 0;  // the next sequence number the sender expects
  uint32_t err = 0;
};
static_assert(sizeof(CcPacketHeader) == kCcHeaderSize);
static_assert(offsetof(CcPacketHeader, size) == 0);
static_assert(offsetof(CcPacketHeader, flags) == 4);
static_assert(offsetof(CcPacketHeader, reserved) == 8);
static_assert(offsetof(CcPacketHeader, seq) == 12);
static_assert(offsetof(CcPacketHeader, ack) == 16);
static_assert(offsetof(CcPacketHeader, err) == 20);

void EncodeCcHeader(const CcPacketHeader& header, uint8_t* out);
CcPacketHeader DecodeCcHeader(const uint8_t* in);

// Whether sequence number `a` comes after `b`. The numbers count on from
// 4294967295 to 0 in a long session (a target may start its count anywhere),
// so the later of two numbers is the one less than half the number space
// ahead of the other, not the larger.
inline bool SequenceAfter(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b) > 0; }

// A control packet (no payload): size 24 and the given fields.
std::vector<uint8_t> MakeCcControlPacket(uint32_t flags, uint32_t seq, uint32_t ack);

// Whether a packet of these flags carries payload bytes: a sequenced packet
// that is neither a handshake nor a close.
inline bool CarriesPayload(uint32_t flags) {
  return (flags & kCcSeq) != 0 && (flags & (kCcSyn | kCcFin)) == 0;
}

// One received datagram after its check.
struct CcDatagram {
  CcPacketHeader header;
  std::span<const uint8_t> payload;  // empty unless CarriesPayload
};

// Checks one received datagram of `bytes.size()` bytes (a receive buffer
// one byte larger than the largest packet shows an oversized one). False,
// with the reason in `problem`, when it must be dropped.
bool ParseCcDatagram(std::span<const uint8_t> bytes, CcDatagram& out, std::string& problem);

// `ReceiveRing`: a circular buffer of received payload bytes. Each put and
// take holds its own lock, so the reader may take while another thread
// puts.
class ReceiveRing {
 public:
  explicit ReceiveRing(std::size_t capacity);
  // 0, or -1 (nothing stored) when n exceeds the free room.
  int32_t Put(const uint8_t* bytes, std::size_t n);
  // 0, or -1 (nothing taken) when n exceeds the stored count.
  int32_t Take(uint8_t* out, std::size_t n);
  std::size_t Stored() const;
  std::size_t Free() const;
  std::size_t capacity() const { return buffer_.size(); }
  void Clear();

 private:
  mutable std::mutex lock_;
  std::vector<uint8_t> buffer_;
  std::size_t head_ = 0;  // next byte to take
  std::size_t stored_ = 0;
};

}  // namespace vx::comm
