// The console's end of the reliable-datagram link, for the simulated kit and tests.
#include "transport_peer.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <string>

namespace vx::comm::testing {

namespace {

// The flags are bits and combine: the answer to a SYN carries 4 | 2 = 6, and a FIN sent by Pump
// carries 1 | 8 = 9.
constexpr uint32_t kSeq = 1, kAck = 2, kSyn = 4, kFin = 8;

// The first three bytes are widened to unsigned before shifting, since a byte of 0x80 or more
// shifted by 24 as a plain int would reach the sign bit. The bytes 00 00 01 2C give 300. The
// caller must supply four readable bytes.
uint32_t Be32(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}
void PutBe32(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v >> 24));
  out.push_back(static_cast<uint8_t>(v >> 16));
  out.push_back(static_cast<uint8_t>(v >> 8));
  out.push_back(static_cast<uint8_t>(v));
}

}  // namespace

sockaddr_in Loopback(uint16_t port) {
  sockaddr_in a{};
  a.sin_family = AF_INET;
  a.sin_port = htons(port);
  a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  return a;
}

// Both sides are in network byte order, so the fields compare without conversion.
bool SameEndpoint(const sockaddr_in& a, const sockaddr_in& b) {
  return a.sin_addr.s_addr == b.sin_addr.s_addr && a.sin_port == b.sin_port;
}

UdpEndpoint::UdpEndpoint(uint16_t port) {
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd_ < 0) throw std::runtime_error("cannot make a UDP socket");
  sockaddr_in a = Loopback(port);
  if (::bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
    // errno is kept first because close may overwrite it before the message is built. The socket
    // has to be closed here by hand: a constructor that throws gets no destructor call.
    const int error = errno;
    ::close(fd_);
    fd_ = -1;
    throw std::runtime_error("cannot bind a UDP socket to 127.0.0.1 port " + std::to_string(port) + ": " +
                             std::strerror(error));
  }
  // After the bind, the socket is asked for its own address, which is how port 0 turns into the
  // number the system picked.
  socklen_t size = sizeof a;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &size);
  port_ = ntohs(a.sin_port);
}

UdpEndpoint::~UdpEndpoint() {
  if (fd_ >= 0) ::close(fd_);
}

// True means that the system took the whole datagram, not that it arrived; delivery rests on the
// resends in Pump.
bool UdpEndpoint::SendTo(const sockaddr_in& to, std::span<const uint8_t> bytes) const {
  return ::sendto(fd_, bytes.data(), bytes.size(), 0, reinterpret_cast<const sockaddr*>(&to),
                  sizeof to) == static_cast<ssize_t>(bytes.size());
}

// Null covers the time running out as well as a failed poll or read. A wait of 0 looks once and
// returns, and a negative one makes poll wait without limit.
std::optional<Datagram> UdpEndpoint::Receive(milliseconds wait) const {
  pollfd p{.fd = fd_, .events = POLLIN, .revents = 0};
  if (::poll(&p, 1, static_cast<int>(wait.count())) <= 0) return std::nullopt;
  Datagram d;
  // No UDP datagram over IPv4 reaches 65536 bytes, so nothing is cut off; the buffer then shrinks
  // to what came.
  d.bytes.resize(65536);
  socklen_t size = sizeof d.from;
  ssize_t n = ::recvfrom(fd_, d.bytes.data(), d.bytes.size(), 0,
                         reinterpret_cast<sockaddr*>(&d.from), &size);
  if (n < 0) return std::nullopt;
  d.bytes.resize(static_cast<std::size_t>(n));
  return d;
}

// The words at offsets 8 and 20 are skipped. The size field is passed on unchecked, for Handle to
// compare with the payload that really came.
std::optional<WirePacket> ReadWire(std::span<const uint8_t> bytes) {
  if (bytes.size() < 24) return std::nullopt;
  WirePacket p;
  p.size = Be32(&bytes[0]);
  p.flags = Be32(&bytes[4]);
  p.seq = Be32(&bytes[12]);
  p.ack = Be32(&bytes[16]);
  p.payload.assign(bytes.begin() + 24, bytes.end());
  return p;
}

std::vector<uint8_t> Wire(uint32_t flags, uint32_t seq, uint32_t ack,
                          std::span<const uint8_t> payload, std::optional<uint32_t> size) {
  std::vector<uint8_t> out;
  // Packets with SYN or FIN, or without the sequence flag, count as control packets. With no
  // payload they name the header's 24 bytes as their size, while a data packet of 5 bytes names 5.
  bool control = (flags & (kSyn | kFin)) != 0 || (flags & kSeq) == 0;
  PutBe32(out, size.value_or(control && payload.empty() ? 24u
                                                        : static_cast<uint32_t>(payload.size())));
  PutBe32(out, flags);
  PutBe32(out, 0);
  PutBe32(out, seq);
  PutBe32(out, ack);
  PutBe32(out, 0);
  out.insert(out.end(), payload.begin(), payload.end());
  return out;
}

// The SYN uses up firstSequence itself, so data starts one above it: 101 for the default of 100.
TransportPeer::TransportPeer(PeerOptions options)
    : options_(options),
      endpoint_(options.port),
      nextSeq_(options.firstSequence + 1),
      sessionFirst_(options.firstSequence) {
  // Non-blocking on both ends: the drain loop in Run ends when the pipe is empty, and Wake cannot
  // hang on a full one while its caller holds the lock.
  if (::pipe2(wake_, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
  // Started last, because Run uses the socket, the pipe and the lock at once.
  thread_ = std::thread([this] { Run(); });
}

TransportPeer::~TransportPeer() {
  // Set before the wake-up, so that the loop finds it when poll returns. The pipe is closed after
  // the join, as the thread polls it until then.
  stop_ = true;
  Wake();
  thread_.join();
  ::close(wake_[0]);
  ::close(wake_[1]);
}

void TransportPeer::Wake() const {
  const char byte = 1;
  // A full pipe already holds a wake-up.
  [[maybe_unused]] ssize_t n = ::write(wake_[1], &byte, 1);
}

// Queues and returns without waiting for the host. With the default limit, 5000 bytes become
// packets of 2048, 2048 and 904; the bytes of separate calls are never merged into one packet, and
// an empty span queues nothing.
void TransportPeer::Send(std::span<const uint8_t> bytes) {
  std::lock_guard guard(lock_);
  for (std::size_t at = 0; at < bytes.size(); at += options_.maxPayload) {
    std::size_t n = std::min(options_.maxPayload, bytes.size() - at);
    outgoing_.emplace_back(bytes.begin() + static_cast<std::ptrdiff_t>(at),
                           bytes.begin() + static_cast<std::ptrdiff_t>(at + n));
  }
  Wake();
}

void TransportPeer::Close() {
  std::lock_guard guard(lock_);
  closeRequested_ = true;
  Wake();
}

bool TransportPeer::WaitForStream(std::size_t bytes, milliseconds limit) const {
  std::unique_lock guard(lock_);
  return changed_.wait_for(guard, limit, [&] { return stream_.size() >= bytes; });
}

// Both conditions are needed, since Pump moves a packet out of the queue before it is
// acknowledged. With nothing queued this is true at once.
bool TransportPeer::WaitUntilSent(milliseconds limit) const {
  std::unique_lock guard(lock_);
  return changed_.wait_for(guard, limit, [&] { return outgoing_.empty() && !outstanding_; });
}

bool TransportPeer::WaitUntilClosed(milliseconds limit) const {
  std::unique_lock guard(lock_);
  return changed_.wait_for(guard, limit, [&] { return finReceived_ && finAcknowledged_; });
}

std::vector<uint8_t> TransportPeer::Stream() const {
  std::lock_guard guard(lock_);
  return stream_;
}

std::optional<std::vector<uint8_t>> TransportPeer::Take(std::size_t n, milliseconds limit,
                                                        uint64_t session) {
  std::unique_lock guard(lock_);
  bool ready = changed_.wait_for(
      guard, limit, [&] { return interrupted_ || session_ != session || stream_.size() >= n; });
  // All or nothing: on null, no byte has been removed. The session is checked again because a new
  // one clears the stream, and bytes of the new host must not be handed to a reader of the old.
  // After Interrupt, bytes already here in full are still given out.
  if (!ready || session_ != session || stream_.size() < n) return std::nullopt;
  std::vector<uint8_t> out(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(n));
  stream_.erase(stream_.begin(), stream_.begin() + static_cast<std::ptrdiff_t>(n));
  return out;
}

uint64_t TransportPeer::Session() const {
  std::lock_guard guard(lock_);
  return session_;
}

uint64_t TransportPeer::WaitForSession(uint64_t known, milliseconds limit) const {
  std::unique_lock guard(lock_);
  changed_.wait_for(guard, limit, [&] { return interrupted_ || session_ != known; });
  return session_;
}

void TransportPeer::Interrupt() {
  std::lock_guard guard(lock_);
  // Never reset, so later waits return at once too.
  interrupted_ = true;
  changed_.notify_all();
}

std::vector<std::string> TransportPeer::ProtocolErrors() const {
  std::lock_guard guard(lock_);
  return errors_;
}

uint64_t TransportPeer::repeatsReceived() const {
  std::lock_guard guard(lock_);
  return repeats_;
}

void TransportPeer::Run() {
  // The loop waits for a datagram, a wake-up or the packet in flight to be
  // due again: a link with nothing to do costs nothing.
  int rest = 0;
  // Poll runs without the lock, so callers can queue meanwhile. A caller changes the state before
  // it writes to the pipe, and the pipe is drained before the lock is taken here, so a change made
  // at any moment is either seen in this pass or ends the next poll.
  while (!stop_) {
    pollfd waits[2] = {{.fd = endpoint_.fd(), .events = POLLIN, .revents = 0},
                       {.fd = wake_[0], .events = POLLIN, .revents = 0}};
    ::poll(waits, 2, rest);
    if (waits[1].revents != 0) {
      char drained[64];
      while (::read(wake_[0], drained, sizeof drained) > 0) {
      }
    }
    std::optional<Datagram> d;
    if (waits[0].revents != 0) d = endpoint_.Receive(milliseconds(0));
    std::lock_guard guard(lock_);
    if (d) Handle(*d);
    Pump();
    changed_.notify_all();
    rest = Rest();
  }
}

// Called under the lock, after Pump. Its conditions mirror those by which Pump picks a packet; if
// the two drift apart, the loop either spins or sleeps on something due to go out.
int TransportPeer::Rest() const {
  if (!connected_ || !host_) return -1;
  if (outstanding_) {
    if (outstandingTries_ == 0) return 0;
    auto due = lastSend_ + options_.resendInterval - std::chrono::steady_clock::now();
    // Rounded up: with 0.4 ms left, rounding down would give 0 and keep the loop spinning until
    // the packet is due. An overdue packet gives 0, as a negative value would make poll wait for
    // ever.
    auto ms = std::chrono::ceil<milliseconds>(due).count();
    return ms < 0 ? 0 : static_cast<int>(ms);
  }
  if (!outgoing_.empty() || ((closeRequested_ || finReceived_) && !finSent_)) return 0;
  return -1;
}

void TransportPeer::SendAck() {
  // The acknowledgement names the next number wanted, so expected_ must be advanced before this is
  // called. It uses up no sequence number of its own.
  endpoint_.SendTo(*host_, Wire(kAck, nextSeq_, expected_));
}

// Runs under the lock taken in Run. SYN packets are dealt with first and apart; for the rest, the
// data part and the acknowledgement part are looked at in turn, as one packet may carry both.
void TransportPeer::Handle(const Datagram& d) {
  std::optional<WirePacket> p = ReadWire(d.bytes);
  if (!p) {
    errors_.push_back("datagram of " + std::to_string(d.bytes.size()) + " bytes");
    return;
  }
  if (p->flags & kSyn) {
    if (options_.newSessions && (!host_ || !SameEndpoint(*host_, d.from) || finReceived_)) {
      // Each session numbers its packets apart from the last one's, so a
      // late acknowledgement of the old session cannot pass for a new one.
      ++session_;
      host_ = d.from;
      connected_ = false;
      // With the default first number, session 1 starts at 100100 and session 2 at 200100. The
      // remainder keeps the offset to at most 99900000, and the numbers come round again after
      // 1000 sessions.
      sessionFirst_ = options_.firstSequence + static_cast<uint32_t>(session_ % 1000) * 100000u;
      nextSeq_ = sessionFirst_ + 1;
      // Whatever was queued or in flight belonged to the old session and is dropped, including
      // bytes queued before the first host came when newSessions is set.
      outgoing_.clear();
      outstanding_.reset();
      closeRequested_ = finSent_ = finReceived_ = finAcknowledged_ = false;
      stream_.clear();
    }
    if (!host_) {
      host_ = d.from;
      session_ = 1;
    }
    if (!SameEndpoint(*host_, d.from)) return;
    // Set by the first SYN alone: a resent SYN arriving after data would otherwise set the count
    // back, and bytes already taken would be accepted twice.
    if (!connected_) expected_ = p->seq + 1;
    connected_ = true;
    // Answered every time: the host resends its SYN until an answer gets
    // through.
    endpoint_.SendTo(*host_, Wire(kSyn | kAck, sessionFirst_, p->seq + 1));
    return;
  }
  if (!host_ || !SameEndpoint(*host_, d.from)) return;
  if (p->flags & kSeq) {
    bool fin = (p->flags & kFin) != 0;
    // A FIN is exempt, as its size field may name the 24 bytes of the header while its payload is
    // empty.
    if (!fin && p->size != p->payload.size()) {
      errors_.push_back("data packet " + std::to_string(p->seq) + " names " +
                        std::to_string(p->size) + " bytes and carries " +
                        std::to_string(p->payload.size()));
      // One cut short on the way is dropped unacknowledged, so that the
      // host sends it again whole; taken and acknowledged, the host would
      // count it delivered while its bytes were missing from the stream.
      // Bytes past the named payload are not part of the stream.
      if (p->size > p->payload.size()) return;
      p->payload.resize(p->size);
    }
    if (p->seq == expected_) {
      if (fin)
        finReceived_ = true;
      else
        stream_.insert(stream_.end(), p->payload.begin(), p->payload.end());
      ++expected_;
      SendAck();
    } else if (static_cast<int32_t>(p->seq - expected_) < 0) {
      // Earlier, counting on past 4294967295 to 0 as a long session may:
      // a repeat whose acknowledgement was lost.
      ++repeats_;
      // Acknowledged again though its bytes are dropped; without this the host would go on
      // resending it.
      SendAck();
    } else {
      // Neither kept nor acknowledged, so the stream never has a gap.
      errors_.push_back("packet " + std::to_string(p->seq) + " ahead of " +
                        std::to_string(expected_));
    }
  }
  // With one packet in flight, just one acknowledgement fits: packet 101 is settled by 102. Late
  // or repeated ones fall through. The number moves on here, so a resend carries the same one as
  // the first sending.
  if ((p->flags & kAck) && outstanding_ && p->ack == outstandingSeq_ + 1) {
    if (outstandingIsFin_) finAcknowledged_ = true;
    outstanding_.reset();
    ++nextSeq_;
  }
}

// Keeps at most one packet in flight: it loads the next if there is none, then sends it if it is
// new or due again. Queued data goes before the FIN.
void TransportPeer::Pump() {
  if (!connected_ || !host_) return;
  auto now = std::chrono::steady_clock::now();
  if (!outstanding_) {
    if (!outgoing_.empty()) {
      std::vector<uint8_t> payload = std::move(outgoing_.front());
      outgoing_.pop_front();
      outstanding_ = Wire(kSeq, nextSeq_, 0, payload);
      outstandingIsFin_ = false;
    } else if ((closeRequested_ || finReceived_) && !finSent_) {
      // Sent for our own close and equally in reply to the host's FIN; finSent_ limits it to one
      // per session. It takes a sequence number like data does, and so is resent and acknowledged
      // the same way.
      outstanding_ = Wire(kSeq | kFin, nextSeq_, 0);
      outstandingIsFin_ = true;
      finSent_ = true;
    } else {
      return;
    }
    outstandingSeq_ = nextSeq_;
    outstandingTries_ = 0;
    lastSend_ = {};
  }
  // A packet just loaded has 0 tries and goes out at once.
  if (outstandingTries_ > 0 && now - lastSend_ < options_.resendInterval) return;
  // By default 2000 sendings at least 10 ms apart, so some 20 seconds pass before a packet is
  // given up.
  if (outstandingTries_ >= options_.maxTries) {
    errors_.push_back("packet " + std::to_string(outstandingSeq_) + " never acknowledged");
    outstanding_.reset();
    return;
  }
  ++outstandingTries_;
  lastSend_ = now;
  endpoint_.SendTo(*host_, *outstanding_);
}

}  // namespace vx::comm::testing
