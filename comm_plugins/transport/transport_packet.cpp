// Datagram header, datagram check and receive ring of the console link.
#include "transport_packet.h"

#include <algorithm>

#include <vx/target/byte_order.h>

namespace vx::comm {

using target::kBigEndianOrder;
using target::Read32;
using target::Write32;

// Writes exactly kCcHeaderSize bytes, so `out` must have room for them; each field of the
// host-order struct is swapped to wire order on its own.
void EncodeCcHeader(const CcPacketHeader& h, uint8_t* out) {
  Write32(out + 0, h.size, kBigEndianOrder);
  Write32(out + 4, h.flags, kBigEndianOrder);
  Write32(out + 8, h.reserved, kBigEndianOrder);
  Write32(out + 12, h.seq, kBigEndianOrder);
  Write32(out + 16, h.ack, kBigEndianOrder);
  Write32(out + 20, h.err, kBigEndianOrder);
}

// Reads 24 bytes without a length check of its own; ParseCcDatagram calls it only once the
// datagram is known to hold a whole header.
CcPacketHeader DecodeCcHeader(const uint8_t* in) {
  return CcPacketHeader{.size = Read32(in + 0, kBigEndianOrder),
                        .flags = Read32(in + 4, kBigEndianOrder),
                        .reserved = Read32(in + 8, kBigEndianOrder),
                        .seq = Read32(in + 12, kBigEndianOrder),
                        .ack = Read32(in + 16, kBigEndianOrder),
                        .err = Read32(in + 20, kBigEndianOrder)};
}

std::vector<uint8_t> MakeCcControlPacket(uint32_t flags, uint32_t seq, uint32_t ack) {
  std::vector<uint8_t> packet(kCcHeaderSize);
  // The size names the header itself, not a payload; `reserved` and `err` keep their zero
  // defaults.
  EncodeCcHeader({.size = kCcHeaderSize, .flags = flags, .seq = seq, .ack = ack},
                 packet.data());
  return packet;
}

// `out.payload` is a view into `bytes`, not a copy, so it is valid only until the receive buffer
// is reused. A datagram refused for its length leaves `out` untouched; one refused later has its
// header filled in.
bool ParseCcDatagram(std::span<const uint8_t> bytes, CcDatagram& out, std::string& problem) {
  if (bytes.size() < kCcHeaderSize) {
    problem = "datagram of " + std::to_string(bytes.size()) +
              " bytes is shorter than the 24-byte packet header";
    return false;
  }
  if (bytes.size() > kCcMaxDatagram) {
    problem = "datagram of more than " + std::to_string(kCcMaxDatagram) +
              " bytes is longer than the largest packet";
    return false;
  }
  out.header = DecodeCcHeader(bytes.data());
  out.payload = {};
  // Cannot wrap below zero, as shorter datagrams have already returned: 124 bytes carry 100.
  const std::size_t carried = bytes.size() - kCcHeaderSize;
  // Only data packets have their size compared, because a control packet says 24 while carrying
  // nothing and would fail the test.
  if (CarriesPayload(out.header.flags)) {
    if (out.header.size > carried) {
      problem = "data packet " + std::to_string(out.header.seq) + " claims " +
                std::to_string(out.header.size) + " payload bytes but carries " +
                std::to_string(carried);
      return false;
    }
    // Bytes after the named payload are not part of the stream.
    out.payload = bytes.subspan(kCcHeaderSize, out.header.size);
  } else if ((out.header.flags & kCcSyn) != 0 && out.header.seq == UINT32_MAX) {
    // The next expected number would wrap to 0, which reads as "nothing
    // received yet".
    problem = "handshake packet carries the sequence number 4294967295";
    return false;
  }
  return true;
}

// The capacity must be above zero, since Put and Take reduce positions modulo it.
ReceiveRing::ReceiveRing(std::size_t capacity) : buffer_(capacity) {}

int32_t ReceiveRing::Put(const uint8_t* bytes, std::size_t n) {
  std::lock_guard guard(lock_);
  // Subtracting cannot wrap, because `stored_` never exceeds the capacity.
  if (n > buffer_.size() - stored_) return -1;
  std::size_t tail = (head_ + stored_) % buffer_.size();
  // With capacity 10, head 7 and 2 stored, putting 4 gives tail 9: one byte fills the end, three
  // go to the start.
  std::size_t first = std::min(n, buffer_.size() - tail);
  std::copy_n(bytes, first, buffer_.begin() + static_cast<std::ptrdiff_t>(tail));
  std::copy_n(bytes + first, n - first, buffer_.begin());
  stored_ += n;
  return 0;
}

int32_t ReceiveRing::Take(uint8_t* out, std::size_t n) {
  std::lock_guard guard(lock_);
  if (n > stored_) return -1;
  // Continuing that example, taking 5 of the 6 stored copies three bytes from position 7 and two
  // from the start, leaving head 2 and 1 stored.
  std::size_t first = std::min(n, buffer_.size() - head_);
  std::copy_n(buffer_.begin() + static_cast<std::ptrdiff_t>(head_), first, out);
  std::copy_n(buffer_.begin(), n - first, out + first);
  head_ = (head_ + n) % buffer_.size();
  stored_ -= n;
  return 0;
}

std::size_t ReceiveRing::Stored() const {
  std::lock_guard guard(lock_);
  return stored_;
}

// The answer may be outdated once the lock is released; Put checks the room again under its own.
std::size_t ReceiveRing::Free() const {
  std::lock_guard guard(lock_);
  return buffer_.size() - stored_;
}

// Old bytes stay in the buffer but can no longer be taken.
void ReceiveRing::Clear() {
  std::lock_guard guard(lock_);
  head_ = 0;
  stored_ = 0;
}

}  // namespace vx::comm
