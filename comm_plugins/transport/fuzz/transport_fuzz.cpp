// Fuzz target: what arrives from the console. The first byte of an input
// picks what the rest is:
//   0  one received datagram, checked as the transport checks it;
//   1  a byte stream cut into debug-monitor messages, each decoded as the
//      dev-kit plug-ins decode notices, file requests and acknowledgements;
//   2  a sequence of puts and takes on the receive ring, checked against a
//      plain queue;
//   3  datagrams sent, from the connected target's own address, to a
//      transport just connected over loopback UDP: each is a two-byte
//      big-endian length and that many bytes, processed by a write that
//      waits one pass for its acknowledgement; what they leave in the ring
//      is read out. Sequence numbers, acknowledgements and the close are
//      then driven by the input.
// Any input must end in a result or a refusal, never in a crash, an
// out-of-bounds access or a ring that loses or invents bytes.
//
// Built with clang and VX_FUZZ it is a libFuzzer target; otherwise it gets
// a main that runs the files named on its command line, so that found
// inputs (and the seed corpus, in the tests) can be replayed anywhere.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include <vx/comm/monitor_message.h>

#include "transport.h"
#include "transport_packet.h"

namespace {

using namespace vx::comm;

void Datagram(const uint8_t* data, size_t size) {
  CcDatagram d;
  std::string problem;
  if (!ParseCcDatagram({data, size}, d, problem)) {
    if (problem.empty()) std::abort();
    return;
  }
  // The payload lies within the datagram and is exactly what the header
  // names.
  if (!d.payload.empty() &&
      (d.payload.data() < data + kCcHeaderSize || d.payload.data() + d.payload.size() > data + size ||
       d.payload.size() != d.header.size))
    std::abort();
}

void Stream(const uint8_t* data, size_t size) {
  size_t at = 0;
  QdxStreamRead read = [&](uint8_t* out, uint32_t length) -> int32_t {
    if (size - at < length) return -10001;
    std::copy_n(data + at, length, out);
    at += length;
    return static_cast<int32_t>(length);
  };
  for (;;) {
    QdxReadResult r = ReadQdxMessage(read);
    if (!r.message) {
      if (r.problem.empty()) return;  // the stream ran dry
      continue;
    }
    const QdxMessage& m = *r.message;
    if (m.length() < kQdxHeaderSize || m.length() > kQdxMaxMessage) std::abort();
    (void)QdxCommandName(m.command());
    QdxStopNotice notice = DecodeStopNotice(m);
    (void)notice;
    std::string problem;
    if (std::optional<QdxTargetRequest> req = DecodeTargetRequest(m, &problem)) {
      if (req->data.size() != (req->command == kQdxFileWrite ? req->count : 0)) std::abort();
      if (req->count > kQdxMaxBody) std::abort();
      // What the host would send back.
      (void)MakeFileWriteAnswer(static_cast<int32_t>(req->data.size()));
      (void)MakeFileReadAnswer(req->count, m.body());
    }
    if (HasRegisterSets(m)) (void)m.U32(qdx::kRegisterSet3 + 31 * 8 + 4);
  }
}

void Ring(const uint8_t* data, size_t size) {
  ReceiveRing ring(64);
  std::deque<uint8_t> model;
  uint8_t buffer[256];
  uint8_t next = 0;
  for (size_t i = 0; i + 1 < size; i += 2) {
    size_t n = data[i + 1];
    if (data[i] & 1) {
      for (size_t k = 0; k < n; ++k) buffer[k] = static_cast<uint8_t>(next + k);
      int32_t r = ring.Put(buffer, n);
      if ((r == 0) != (n <= 64 - model.size())) std::abort();
      if (r == 0)
        for (size_t k = 0; k < n; ++k) model.push_back(next++);
    } else {
      int32_t r = ring.Take(buffer, n);
      if ((r == 0) != (n <= model.size())) std::abort();
      if (r == 0)
        for (size_t k = 0; k < n; ++k) {
          if (buffer[k] != model.front()) std::abort();
          model.pop_front();
        }
    }
    if (ring.Stored() != model.size() || ring.Free() != 64 - model.size()) std::abort();
  }
}

// The console's end for mode 3: a UDP socket on 127.0.0.1.
class FakeTarget {
 public:
  FakeTarget() {
    fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) std::abort();
    socklen_t size = sizeof a;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size);
    port_ = ntohs(a.sin_port);
  }
  uint16_t port() const { return port_; }
  // Empties what earlier inputs' transports left behind.
  void Drain() {
    uint8_t scrap[kCcMaxDatagram + 1];
    while (::recv(fd_, scrap, sizeof scrap, MSG_DONTWAIT) >= 0) {
    }
  }
  // Waits for the host's SYN and answers it; the host's address is kept.
  bool AnswerHandshake() {
    pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
    for (int i = 0; i < 200; ++i) {
      if (::poll(&p, 1, 10) <= 0) continue;
      uint8_t bytes[kCcMaxDatagram + 1];
      socklen_t size = sizeof host_;
      ssize_t n = ::recvfrom(fd_, bytes, sizeof bytes, 0, reinterpret_cast<sockaddr*>(&host_), &size);
      if (n < 24 || !(DecodeCcHeader(bytes).flags & kCcSyn)) continue;
      std::vector<uint8_t> answer = MakeCcControlPacket(kCcSyn | kCcAck, 500, DecodeCcHeader(bytes).seq + 1);
      Send(answer.data(), answer.size());
      return true;
    }
    return false;
  }
  void Send(const uint8_t* bytes, size_t n) {
    ::sendto(fd_, bytes, n, 0, reinterpret_cast<const sockaddr*>(&host_), sizeof host_);
  }

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
  sockaddr_in host_{};
};

void Link(const uint8_t* data, size_t size) {
  static FakeTarget target;
  target.Drain();
  CcSettings settings;
  settings.resendInterval = std::chrono::milliseconds(1);
  settings.packetWait = std::chrono::milliseconds(1);
  settings.dataTries = 1;
  settings.handshakeTries = 1000;
  settings.closeAttempts = 1;
  CcTransport host(settings);
  host.SetTarget("127.0.0.1", target.port());
  host.cc_init(0);
  int32_t opened = 1;
  std::thread open([&] { opened = host.cc_open(); });
  bool answered = target.AnswerHandshake();
  open.join();
  if (!answered || opened != 0) std::abort();
  std::vector<uint8_t> out(kCcMaxPayload);
  size_t at = 0;
  while (size - at >= 2 && host.IsOpen()) {
    size_t n = std::min<size_t>(size - at - 2, size_t{data[at]} << 8 | data[at + 1]);
    target.Send(data + at + 2, n);
    at += 2 + n;
    // A write waits one pass for its acknowledgement and processes one
    // datagram on the way.
    uint8_t probe = 0;
    int32_t w = host.cc_write(&probe, 1);
    if (w != 1 && w >= 0) std::abort();
    size_t buffered = std::min(host.BufferedBytes(), kCcMaxPayload);
    if (buffered > 0 && host.IsOpen() &&
        host.cc_read(out.data(), static_cast<uint32_t>(buffered)) != static_cast<int32_t>(buffered))
      std::abort();
  }
  if (host.IsOpen()) host.cc_close();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  switch (data[0] % 4) {
    case 0: Datagram(data + 1, size - 1); break;
    case 1: Stream(data + 1, size - 1); break;
    case 2: Ring(data + 1, size - 1); break;
    case 3: Link(data + 1, size - 1); break;
  }
  return 0;
}

#include "fuzz_seeds.h"
