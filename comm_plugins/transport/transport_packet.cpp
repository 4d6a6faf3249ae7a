// Datagram header, datagram check and receive ring of the console link.
#include "transport_packet.h"

#include <algorithm>

#include "transport_byte_order.h"

namespace vx::comm {

void EncodeCcHeader(const CcPacketHeader& h, uint8_t* out) {
  StoreBe32(out + 0, h.size);
  StoreBe32(out + 4, h.flags);
  StoreBe32(out + 8, h.reserved);
  StoreBe32(out + 12, h.seq);
  StoreBe32(out + 16, h.ack);
  StoreBe32(out + 20, h.err);
}

CcPacketHeader DecodeCcHeader(const uint8_t* in) {
  return CcPacketHeader{.size = LoadBe32(in + 0),
                        .flags = LoadBe32(in + 4),
                        .reserved = LoadBe32(in + 8),
                        .seq = LoadBe32(in + 12),
                        .ack = LoadBe32(in + 16),
                        .err = LoadBe32(in + 20)};
}

std::vector<uint8_t> MakeCcControlPacket(uint32_t flags, uint32_t seq, uint32_t ack) {
  std::vector<uint8_t> packet(kCcHeaderSize);
  EncodeCcHeader({.size = kCcHeaderSize, .flags = flags, .seq = seq, .ack = ack},
                 packet.data());
  return packet;
}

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
  const std::size_t carried = bytes.size() - kCcHeaderSize;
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

ReceiveRing::ReceiveRing(std::size_t capacity) : buffer_(capacity) {}

int32_t ReceiveRing::Put(const uint8_t* bytes, std::size_t n) {
  std::lock_guard guard(lock_);
  if (n > buffer_.size() - stored_) return -1;
  std::size_t tail = (head_ + stored_) % buffer_.size();
  std::size_t first = std::min(n, buffer_.size() - tail);
  std::copy_n(bytes, first, buffer_.begin() + static_cast<std::ptrdiff_t>(tail));
  std::copy_n(bytes + first, n - first, buffer_.begin());
  stored_ += n;
  return 0;
}

int32_t ReceiveRing::Take(uint8_t* out, std::size_t n) {
  std::lock_guard guard(lock_);
  if (n > stored_) return -1;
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

std::size_t ReceiveRing::Free() const {
  std::lock_guard guard(lock_);
  return buffer_.size() - stored_;
}

void ReceiveRing::Clear() {
  std::lock_guard guard(lock_);
  head_ = 0;
  stored_ = 0;
}

}  // namespace vx::comm
