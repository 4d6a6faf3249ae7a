// The console's side of the reliable-datagram link, on which the simulated
// kit runs and against which the transport is tested: loopback UDP
// endpoints, packets written and read independently of the transport's own
// code, and `TransportPeer`, the console's end of the link as a simulated
// kit speaks it: it answers the host's SYN with its own, acknowledges and
// collects the host's data, sends its own stream one acknowledged packet at
// a time and takes part in the two-sided close.
//
// Every wait here takes a limit; the limits are far above what a sound run
// needs and only keep a fault from holding up the test run.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

namespace vx::comm::testing {

using std::chrono::milliseconds;

sockaddr_in Loopback(uint16_t port);
bool SameEndpoint(const sockaddr_in& a, const sockaddr_in& b);

struct Datagram {
  std::vector<uint8_t> bytes;
  sockaddr_in from{};
};

// A UDP socket bound to 127.0.0.1 on a port the system picks.
class UdpEndpoint {
 public:
  // Port 0 lets the system pick one.
  explicit UdpEndpoint(uint16_t port = 0);
  ~UdpEndpoint();
  UdpEndpoint(const UdpEndpoint&) = delete;
  UdpEndpoint& operator=(const UdpEndpoint&) = delete;

  uint16_t port() const { return port_; }
  int fd() const { return fd_; }
  bool SendTo(const sockaddr_in& to, std::span<const uint8_t> bytes) const;
  std::optional<Datagram> Receive(milliseconds wait) const;

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

// A datagram's header as the test reads it: six big-endian words.
struct WirePacket {
  uint32_t size = 0;
  uint32_t flags = 0;
  uint32_t seq = 0;
  uint32_t ack = 0;
  std::vector<uint8_t> payload;  // every byte after the header
};
// Null when the datagram is shorter than a header.
std::optional<WirePacket> ReadWire(std::span<const uint8_t> bytes);
// A datagram: header, then the payload; the size field is the payload's
// length unless given.
std::vector<uint8_t> Wire(uint32_t flags, uint32_t seq, uint32_t ack,
                          std::span<const uint8_t> payload = {},
                          std::optional<uint32_t> size = std::nullopt);

struct PeerOptions {
  uint32_t firstSequence = 100;  // the sequence number of the peer's SYN
  milliseconds resendInterval{10};
  int maxTries = 2000;
  std::size_t maxPayload = 2048;
  uint16_t port = 0;  // 0: a port the system picks
  // A SYN from another endpoint, or from the same one after it closed its
  // side, starts a new session (a simulated kit that hosts connect to again
  // and again); otherwise the first host is the only one.
  bool newSessions = false;
};

class TransportPeer {
 public:
  explicit TransportPeer(PeerOptions options = {});
  ~TransportPeer();
  TransportPeer(const TransportPeer&) = delete;
  TransportPeer& operator=(const TransportPeer&) = delete;

  uint16_t port() const { return endpoint_.port(); }

  // Queues bytes of the peer's stream: cut into packets of at most
  // maxPayload bytes, sent in order once the host has connected.
  void Send(std::span<const uint8_t> bytes);
  // Sends FIN once everything queued has been acknowledged.
  void Close();

  bool WaitForStream(std::size_t bytes, milliseconds limit) const;
  bool WaitUntilSent(milliseconds limit) const;
  bool WaitUntilClosed(milliseconds limit) const;  // both FINs acknowledged

  std::vector<uint8_t> Stream() const;  // the host's data, in order
  // Removes and returns the first n bytes of the host's data once they have
  // come, or null when the limit passes first or the session is no longer
  // `session`.
  std::optional<std::vector<uint8_t>> Take(std::size_t n, milliseconds limit, uint64_t session);
  // Counts the sessions begun (0 until the first host connects).
  uint64_t Session() const;
  // Waits until a session other than `known` has begun; the session, or
  // `known` when the limit passed or Interrupt was called first.
  uint64_t WaitForSession(uint64_t known, milliseconds limit) const;
  // Ends every wait of Take and WaitForSession from now on, so that a
  // thread that waits for the host without a bound can be stopped.
  void Interrupt();
  // What the host sent that breaks the protocol; empty in a sound run.
  std::vector<std::string> ProtocolErrors() const;
  uint64_t repeatsReceived() const;

 private:
  void Run();
  void Handle(const Datagram& d);
  void Pump();
  void SendAck();
  // How long the receive loop may wait for a datagram: until the packet in
  // flight is due to be sent again, none while something waits to go out,
  // for ever (-1) while nothing does.
  int Rest() const;
  // Wakes the receive loop from its wait (a send queued, a close, the end).
  void Wake() const;

  PeerOptions options_;
  UdpEndpoint endpoint_;
  mutable std::mutex lock_;
  mutable std::condition_variable changed_;
  std::optional<sockaddr_in> host_;
  bool connected_ = false;
  uint32_t expected_ = 0;  // next sequence number from the host
  uint32_t nextSeq_ = 0;   // sequence number of the peer's next packet
  uint32_t sessionFirst_ = 0;  // sequence number of this session's SYN
  uint64_t session_ = 0;
  std::deque<std::vector<uint8_t>> outgoing_;
  std::optional<std::vector<uint8_t>> outstanding_;  // sent, not yet acknowledged
  uint32_t outstandingSeq_ = 0;
  bool outstandingIsFin_ = false;
  int outstandingTries_ = 0;
  std::chrono::steady_clock::time_point lastSend_{};
  bool closeRequested_ = false;
  bool finSent_ = false;
  bool finReceived_ = false;
  bool finAcknowledged_ = false;
  uint64_t repeats_ = 0;
  std::vector<uint8_t> stream_;
  std::vector<std::string> errors_;
  bool interrupted_ = false;
  std::atomic<bool> stop_{false};
  int wake_[2] = {-1, -1};  // a pipe whose read end the receive loop also waits on
  std::thread thread_;
};

}  // namespace vx::comm::testing
