// Reliable-datagram transport over UDP: connection handshake, acknowledged
// data packets with resending, the receive ring, and the two-sided close.
#include "transport.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <thread>

#include <vx/target/byte_order.h>

namespace vx::comm {

using target::kBigEndianOrder;
using target::Read32;

namespace {

using Clock = std::chrono::steady_clock;

// The ring holds twice the largest payload: a reader waiting for n bytes
// (never more than one payload) while fewer are stored always has room for
// the next packet, whatever its size. With room for only one payload, a
// packet larger than the free room would be refused again and again while
// the reader waits for part of it, and the link would stall.
constexpr std::size_t kRingCapacity = 2 * kCcMaxPayload;

std::string AddressText(const sockaddr_in& a) {
  char text[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &a.sin_addr, text, sizeof text);
  return std::string(text) + ":" + std::to_string(ntohs(a.sin_port));
}

}  // namespace

CcTransport::CcTransport(CcSettings settings)
    : settings_(std::move(settings)), ring_(kRingCapacity) {}

CcTransport::~CcTransport() {
  if (IsOpen()) CloseSocket();
}

void CcTransport::SetTarget(std::string_view address, uint16_t port) {
  targetAddress_ = std::string(address.substr(0, 255));
  targetPort_ = port;
}

int32_t CcTransport::cc_init(int32_t /*mode*/) {
  ++initCount_;
  return kCcSuccess;
}

int32_t CcTransport::cc_term() {
  if (initCount_ > 0) --initCount_;
  return kCcSuccess;
}

uint16_t CcTransport::LocalPort() const {
  std::shared_lock shared(socketLock_);
  int fd = socket_.load();
  if (fd < 0) return 0;
  sockaddr_in local{};
  socklen_t size = sizeof local;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
  return ntohs(local.sin_port);
}

CcStats CcTransport::Stats() const {
  std::lock_guard guard(statsLock_);
  return stats_;
}

void CcTransport::Diagnose(const std::string& text) {
  if (settings_.diagnostic) settings_.diagnostic(text);
}

int32_t CcTransport::cc_open(CcCancelCallback cancel) {
  return Open(std::move(cancel), settings_.handshakeTries);
}

int32_t CcTransport::cc_reopen(CcCancelCallback cancel) {
  return Open(std::move(cancel), settings_.dataTries);
}

int32_t CcTransport::Open(CcCancelCallback cancel, int tries) {
  {
    std::lock_guard hold(receiveMutex_);
    finSequence_ = 0;
    finReceived_ = false;
    finAcknowledged_ = false;
  }
  if (IsOpen()) return kCcOpenState;
  ring_.Clear();
  openCancel_ = std::move(cancel);
  int32_t result = Connect(tries);
  openCancel_ = nullptr;
  return result;
}

std::string CcTransport::SocketProblem() const {
  std::lock_guard guard(statsLock_);
  return socketProblem_;
}

void CcTransport::SocketFailed(const char* what, int error) {
  Diagnose(std::string(what) + ": " + std::strerror(error));
  std::lock_guard guard(statsLock_);
  socketProblem_ = std::strerror(error);
}

int32_t CcTransport::Connect(int tries) {
  {
    std::lock_guard guard(statsLock_);
    socketProblem_.clear();
  }
  sendSequence_ = kFirstSendSequence;
  receiveSequence_ = 0;
  connected_ = false;
  if (initCount_ <= 0) {
    Diagnose("cannot connect: the socket layer has not been started");
    return kCcConnectFailed;
  }
  sockaddr_in target{};
  target.sin_family = AF_INET;
  target.sin_port = htons(targetPort_);
  if (::inet_pton(AF_INET, targetAddress_.c_str(), &target.sin_addr) != 1) {
    Diagnose("cannot connect: target address \"" + targetAddress_ +
             "\" is not a dotted IPv4 address");
    return kCcConnectFailed;
  }
  int fd = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (fd < 0) {
    Diagnose(std::string("cannot make a UDP socket: ") + std::strerror(errno));
    return kCcConnectFailed;
  }
  if (::connect(fd, reinterpret_cast<const sockaddr*>(&target), sizeof target) != 0) {
    Diagnose("cannot connect to " + AddressText(target) + ": " + std::strerror(errno));
    ::close(fd);
    return kCcConnectFailed;
  }
  {
    std::lock_guard hold(receiveMutex_);
    std::unique_lock exclusive(socketLock_);
    targetIp_ = target.sin_addr.s_addr;
    targetPortNet_ = target.sin_port;
    socket_ = fd;
  }

  uint8_t syn[kCcHeaderSize];
  EncodeCcHeader({.size = kCcHeaderSize, .flags = kCcSyn | kCcSeq, .seq = sendSequence_}, syn);
  int32_t r = WritePacket(syn, sizeof syn, settings_.resendInterval, tries, /*handshake=*/true);
  if (r != static_cast<int32_t>(sizeof syn)) {
    CloseSocket();
    return kCcConnectFailed;
  }
  sendSequence_ += 1;
  int32_t sent = SendControl(kCcAck, sendSequence_, receiveSequence_);
  connected_ = true;
  if (sent != static_cast<int32_t>(kCcHeaderSize)) {
    CloseSocket();
    return kCcConnectFailed;
  }
  return kCcSuccess;
}

int32_t CcTransport::WritePacket(const uint8_t* packet, std::size_t total,
                                 std::chrono::milliseconds interval, int tries,
                                 bool handshake) {
  const uint32_t noted = Read32(packet + offsetof(CcPacketHeader, seq), kBigEndianOrder);
  // A send counts against the packet only when it went truly unanswered:
  // its whole interval passed with nothing at all from the target. What
  // arrives meanwhile (a duplicate, a datagram that overtook another, the
  // target's own data) neither ends that wait early nor uses up a send;
  // it shows that the link lives and that the answer was lost on the way.
  // A target that goes on talking but never takes the packet is given up
  // after kTalkingTargetFactor times the sends. The handshake has no such
  // allowance: nothing but the target's SYN means anything before it.
  const int ceiling = handshake ? tries : tries * kTalkingTargetFactor;
  int sends = 0;
  int unanswered = 0;
  uint64_t heardAtSend = 0;
  bool first = true;
  Clock::time_point lastSend{};
  int32_t last = kCcTimedOut;
  for (;;) {
    // Each pass of the loop waits at most one packet wait.
    if (GivenUp(handshake, !first)) return kCcCancelled;
    Clock::time_point now = Clock::now();
    if (first || now - lastSend >= interval) {
      if (!first) {
        if (targetDatagrams_.load() == heardAtSend) ++unanswered;
        if (unanswered >= tries || sends >= ceiling) break;
        std::lock_guard guard(statsLock_);
        ++stats_.resends;
      }
      heardAtSend = targetDatagrams_.load();
      if (SendBytes(packet, total) <= 0) return kCcSocketFailed;
      first = false;
      ++sends;
      lastSend = now;
    }
    std::unique_lock hold = TakeReceiveMutexBeforeTheReader();
    // The reader may have taken our acknowledgement already.
    if (SequenceAfter(sendSequence_, noted)) return Delivered(total, sends, handshake);
    last = ReadDataPacket();
    switch (last) {
      case kCcNoAck:
      case kCcOlderAck:
      case kCcTimedOut:
      case kCcAhead:
        break;
      default:
        if (last < 0) return last;
        // Only an acknowledgement of this very packet ends the wait: for
        // the handshake, the target's SYN with its sequence number; for
        // data, the send sequence moving past the packet. Anything else
        // that processed cleanly (a repeated handshake answer, say) is not
        // an acknowledgement, and taking it for one would report a packet
        // as delivered that the target never saw.
        if (handshake || SequenceAfter(sendSequence_, noted))
          return Delivered(total, sends, handshake);
        last = kCcNoAck;
        break;
    }
  }
  // The reader may have taken the acknowledgement while the last wait ran
  // out.
  if (!handshake && SequenceAfter(sendSequence_, noted)) return Delivered(total, sends, handshake);
  return last;
}

bool CcTransport::GivenUp(bool handshake, bool sent) const {
  if (handshake && openCancel_) return openCancel_(0, 0, 0) < 0;
  return sent && cancel_ && cancel_(0, 0, 0) < 0;
}

int32_t CcTransport::Delivered(std::size_t total, int sends, bool handshake) {
  if (!handshake) {
    std::lock_guard guard(statsLock_);
    stats_.mostSends = std::max(stats_.mostSends, sends);
  }
  return static_cast<int32_t>(total);
}

int32_t CcTransport::ReadDataPacket() {
  std::lock_guard hold(receiveMutex_);
  if (WaitForPacket(settings_.packetWait) != 0 || closing_) return kCcTimedOut;
  int fd = socket_.load();
  sockaddr_in from{};
  socklen_t fromSize = sizeof from;
  ssize_t n = ::recvfrom(fd, receiveBuffer_, sizeof receiveBuffer_, 0,
                         reinterpret_cast<sockaddr*>(&from), &fromSize);
  if (n < 0) {
    SocketFailed("receive failed", errno);
    return kCcSocketFailed;
  }
  {
    std::lock_guard guard(statsLock_);
    ++stats_.datagramsReceived;
  }
  if (from.sin_family != AF_INET || from.sin_addr.s_addr != targetIp_ ||
      from.sin_port != targetPortNet_) {
    {
      std::lock_guard guard(statsLock_);
      ++stats_.foreignDropped;
    }
    Diagnose("datagram from " + AddressText(from) + " ignored: it is not the connected target");
    return kCcNoAck;
  }
  CcDatagram d;
  std::string problem;
  if (!ParseCcDatagram({receiveBuffer_, static_cast<std::size_t>(n)}, d, problem)) {
    {
      std::lock_guard guard(statsLock_);
      ++stats_.malformedDropped;
    }
    Diagnose(problem + "; dropped");
    return kCcNoAck;
  }
  ++targetDatagrams_;
  if (d.header.flags & kCcSyn) return CheckIncomingPacketForSYN(d);
  // Before the handshake is done nothing but the target's SYN means
  // anything: an acknowledgement now would move the send sequence that the
  // handshake itself is about to count on.
  if (!connected_) return kCcNoAck;
  int32_t r = CheckIncomingPacketForSequence(d);
  if (r < 0 && r != kCcNoRoom && r != kCcPeerFin) return r;
  r = CheckIncomingPacketForACK(d);
  return r < 0 ? r : kCcSuccess;
}

int32_t CcTransport::CheckIncomingPacketForSYN(const CcDatagram& d) {
  const CcPacketHeader& h = d.header;
  if (!connected_ && (h.flags & (kCcSeq | kCcAck)) != 0 && h.seq > receiveSequence_) {
    receiveSequence_ = h.seq + 1;
    return kCcSuccess;
  }
  // A repeat of the target's handshake answer, or one without a usable
  // sequence number: it acknowledges nothing anyone waits for.
  return kCcNoAck;
}

int32_t CcTransport::CheckIncomingPacketForSequence(const CcDatagram& d) {
  const CcPacketHeader& h = d.header;
  if ((h.flags & kCcSeq) == 0) return kCcSuccess;
  int32_t result = kCcSuccess;
  const uint32_t expected = receiveSequence_;
  if (h.seq == expected) {
    if (finReceived_ && (h.flags & kCcFin) == 0) return kCcPeerFin;
    if (ring_.Free() < d.payload.size()) {
      // Dropped unacknowledged: the target sends it again later, when the
      // reader has made room.
      std::lock_guard guard(statsLock_);
      ++stats_.noRoomDropped;
      return kCcNoRoom;
    }
    ring_.Put(d.payload.data(), d.payload.size());
    receiveSequence_ = expected + 1;
    result = DoAckMessage();
  } else if (SequenceAfter(expected, h.seq)) {
    {
      std::lock_guard guard(statsLock_);
      ++stats_.repeatsAcknowledged;
    }
    result = DoAckMessage();
  } else {
    std::lock_guard guard(statsLock_);
    ++stats_.aheadDropped;
    return kCcAhead;
  }
  if (h.flags & kCcFin) {
    finReceived_ = true;
    if (!finAcknowledged_) {
      SendFin();
      result = kCcPeerFin;
    }
  }
  if (finReceived_ && finAcknowledged_) result = kCcLinkClosed;
  return result;
}

int32_t CcTransport::CheckIncomingPacketForACK(const CcDatagram& d) {
  const CcPacketHeader& h = d.header;
  if ((h.flags & kCcAck) == 0) return kCcNoAck;
  const uint32_t next = sendSequence_ + 1;
  if (h.ack == next) {
    sendSequence_ = next;
    if (h.ack == finSequence_) finAcknowledged_ = true;
    return finReceived_ && finAcknowledged_ ? kCcLinkClosed : kCcSuccess;
  }
  return SequenceAfter(next, h.ack) ? kCcOlderAck : kCcAhead;
}

int32_t CcTransport::DoAckMessage() {
  int32_t sent = SendControl(kCcAck, sendSequence_, receiveSequence_);
  return sent == static_cast<int32_t>(kCcHeaderSize) ? kCcSuccess : kCcShortSend;
}

int32_t CcTransport::SendFin() {
  std::lock_guard hold(receiveMutex_);
  if (finSequence_ == 0) finSequence_ = sendSequence_ + 1;
  int32_t sent = SendControl(kCcSeq | kCcFin, finSequence_ - 1, 0);
  return sent == static_cast<int32_t>(kCcHeaderSize) ? kCcSuccess : kCcShortSend;
}

int32_t CcTransport::SendControl(uint32_t flags, uint32_t seq, uint32_t ack) {
  uint8_t packet[kCcHeaderSize];
  EncodeCcHeader({.size = kCcHeaderSize, .flags = flags, .seq = seq, .ack = ack}, packet);
  return SendBytes(packet, sizeof packet);
}

int32_t CcTransport::SendBytes(const uint8_t* bytes, std::size_t n) {
  std::shared_lock shared(socketLock_);
  int fd = socket_.load();
  if (fd < 0) return kCcSocketFailed;
  ssize_t sent = ::send(fd, bytes, n, MSG_NOSIGNAL);
  if (sent < 0) {
    SocketFailed("send failed", errno);
    return kCcSocketFailed;
  }
  return static_cast<int32_t>(sent);
}

int32_t CcTransport::WaitForPacket(std::chrono::milliseconds wait) {
  int fd = socket_.load();
  if (fd < 0) return kCcSocketFailed;
  pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
  int r = ::poll(&p, 1, static_cast<int>(wait.count()));
  if (r > 0) return kCcSuccess;
  return r == 0 ? kCcTimedOut : kCcSocketFailed;
}

void CcTransport::CloseSocket() {
  // A reader holds receiveMutex_ for a whole packet wait; shutting the
  // socket down ends that wait at once, so the close need not sit it out.
  closing_ = true;
  {
    std::shared_lock shared(socketLock_);
    if (int fd = socket_.load(); fd >= 0) ::shutdown(fd, SHUT_RDWR);
  }
  std::lock_guard hold(receiveMutex_);
  std::unique_lock exclusive(socketLock_);
  int fd = socket_.exchange(-1);
  if (fd >= 0) ::close(fd);
  ring_.Clear();
  connected_ = false;
  closing_ = false;
}

std::unique_lock<std::recursive_mutex> CcTransport::TakeReceiveMutexBeforeTheReader() {
  waitingForReceiveMutex_.fetch_add(1);
  std::unique_lock hold(receiveMutex_);
  waitingForReceiveMutex_.fetch_sub(1);
  return hold;
}

int32_t CcTransport::cc_close() {
  if (!IsOpen()) return kCcOpenState;
  // Said before the wait, as a writer says it: a reader kept busy by what
  // arrives would otherwise take the lock again after every packet wait.
  std::unique_lock hold = TakeReceiveMutexBeforeTheReader();
  if (!IsOpen()) return kCcOpenState;
  int32_t r = SendFin();
  int attempts = 0;
  while (attempts < settings_.closeAttempts) {
    r = ReadDataPacket();
    if (r == kCcTimedOut) {
      ++attempts;
    } else if (r < 0) {
      break;
    } else {
      // Something else arrived before the target's answer: say FIN again.
      SendFin();
      attempts += 2;
    }
    // The FIN has gone out; nobody need wait for the target's answer.
    if (attempts < settings_.closeAttempts && GivenUp(false, true)) {
      r = kCcCancelled;
      break;
    }
  }
  CloseSocket();
  return r;
}

int32_t CcTransport::cc_write(const void* data, uint32_t length) {
  if (!IsOpen()) return kCcNotOpen;
  if (length > kCcMaxPayload) return kCcNoRoom;
  std::lock_guard writer(writeMutex_);
  EncodeCcHeader({.size = length, .flags = kCcSeq, .seq = sendSequence_}, staging_);
  if (length > 0) std::memcpy(staging_ + kCcHeaderSize, data, length);
  const int32_t total = static_cast<int32_t>(kCcHeaderSize + length);
  const uint32_t sequence = sendSequence_;
  int32_t r = WritePacket(staging_, static_cast<std::size_t>(total), settings_.resendInterval,
                          settings_.dataTries, /*handshake=*/false);
  if (r == total) return static_cast<int32_t>(length);
  // Whether the target took the packet is now unknown: its acknowledgement
  // may be what was lost. The next packet would carry the same sequence
  // number, and a target that had the packet would take it for a repeat,
  // acknowledge it and drop it, while its answer to this one would be
  // taken for the next one's. A link in that state cannot be trusted with
  // another byte, so it is closed; the owner connects again. A packet
  // given up is in the same state.
  if (r == kCcCancelled) {
    Diagnose("packet " + std::to_string(sequence) +
             " was given up before it was acknowledged; the link is closed");
    CloseSocket();
    return kCcCancelled;
  }
  Diagnose("packet " + std::to_string(sequence) +
           " was not acknowledged; the link is closed");
  {
    std::lock_guard guard(statsLock_);
    ++stats_.linksLost;
  }
  CloseSocket();
  return kCcSocketFailed;
}

int32_t CcTransport::cc_read(void* buffer, uint32_t length) {
  if (!IsOpen()) return kCcNotOpen;
  // The bytes asked for must fit the ring beside the packet that completes
  // them; a larger read could never be served and would wait for ever.
  if (length > kCcMaxPayload) return kCcNoRoom;
  auto* out = static_cast<uint8_t*>(buffer);
  while (connected_) {
    if (ring_.Take(out, length) == 0) return static_cast<int32_t>(length);
    int32_t r;
    {
      // A writer or a close waiting for the mutex goes first: the reader
      // takes it again the moment it lets go, and would otherwise keep a
      // writer from seeing its acknowledgement, or a close from starting,
      // for a whole packet wait at a time, again and again.
      while ((waitingForReceiveMutex_.load() > 0 || closing_) && connected_)
        std::this_thread::sleep_for(std::chrono::microseconds(100));
      std::lock_guard hold(receiveMutex_);
      if (!connected_) break;
      r = ReadDataPacket();
    }
    switch (r) {
      case kCcNoAck:
      case kCcOlderAck:
      case kCcPeerFin:
      case kCcAhead:
      case kCcTimedOut:
        continue;
      case kCcLinkClosed:
        CloseSocket();
        return r;
      default:
        if (r >= 0) continue;
        return r;
    }
  }
  return kCcNotOpen;
}

CcTransport& CcModuleTransport() {
  static CcTransport transport;
  return transport;
}

int32_t cc_init(int32_t mode) { return CcModuleTransport().cc_init(mode); }
int32_t cc_term() { return CcModuleTransport().cc_term(); }
int32_t cc_open(CcCancelCallback cancel) { return CcModuleTransport().cc_open(std::move(cancel)); }
int32_t cc_close() { return CcModuleTransport().cc_close(); }
int32_t cc_write(const void* data, uint32_t length) {
  return CcModuleTransport().cc_write(data, length);
}
int32_t cc_read(void* buffer, uint32_t length) {
  return CcModuleTransport().cc_read(buffer, length);
}

}  // namespace vx::comm
