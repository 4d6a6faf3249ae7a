// Kits that misbehave, on loopback UDP: each takes the host's datagrams on
// a thread of its own and answers them as its kind says, so that a test
// can show what the host does when a kit answers nonsense.
//   kGarbage  answers the handshake as a kit does, then every datagram with
//             random bytes;
//   kEcho     sends every datagram back as it came, the handshake's too;
//   kMute     answers the handshake, then nothing (a kit that froze once
//             the link was up).
// The first data packet after the handshake (the host's first message) is
// an event a test can wait for or act on. `ChattyKit` keeps the link as a
// kit does but talks on without ever answering a command.
#pragma once

#include <vx/comm/monitor_message.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <random>
#include <thread>
#include <vector>

#include "transport_packet.h"
#include "transport_peer.h"

namespace vx::comm::testing {

class MisbehavingKit {
 public:
  enum Kind { kGarbage, kEcho, kMute };

  // `onData` runs once, on the kit's thread, when the first data packet
  // arrives.
  explicit MisbehavingKit(Kind kind, std::function<void()> onData = nullptr)
      : kind_(kind), onData_(std::move(onData)), thread_([this] { Run(); }) {}
  ~MisbehavingKit() {
    stop_ = true;
    thread_.join();
  }
  MisbehavingKit(const MisbehavingKit&) = delete;
  MisbehavingKit& operator=(const MisbehavingKit&) = delete;

  uint16_t port() const { return endpoint_.port(); }
  // Waits (at most `limit`) until the host's first data packet has come.
  bool WaitForData(std::chrono::milliseconds limit) {
    std::unique_lock hold(lock_);
    return changed_.wait_for(hold, limit, [this] { return data_; });
  }

 private:
  void Run() {
    std::mt19937 random(45);
    while (!stop_) {
      std::optional<Datagram> d = endpoint_.Receive(std::chrono::milliseconds(20));
      if (!d) continue;
      std::optional<WirePacket> p = ReadWire(d->bytes);
      const bool syn = p && (p->flags & kCcSyn) != 0;
      if (p && CarriesPayload(p->flags) && !p->payload.empty()) Data();
      if (kind_ == kEcho) {
        endpoint_.SendTo(d->from, d->bytes);
      } else if (syn) {
        endpoint_.SendTo(d->from, Wire(kCcSyn | kCcSeq | kCcAck, 100, p->seq + 1));
      } else if (kind_ == kGarbage) {
        std::vector<uint8_t> junk(8 + random() % 120);
        for (uint8_t& b : junk) b = static_cast<uint8_t>(random());
        endpoint_.SendTo(d->from, junk);
      }
    }
  }
  void Data() {
    {
      std::lock_guard hold(lock_);
      if (data_) return;
      data_ = true;
    }
    if (onData_) onData_();
    changed_.notify_all();
  }

  const Kind kind_;
  const std::function<void()> onData_;
  UdpEndpoint endpoint_;
  std::mutex lock_;
  std::condition_variable changed_;
  bool data_ = false;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

// Once a host has connected, a message of the kit's own that answers
// nothing goes out whenever the last one has been taken.
class ChattyKit {
 public:
  ChattyKit() : thread_([this] { Run(); }) {}
  ~ChattyKit() {
    stop_ = true;
    thread_.join();
  }
  ChattyKit(const ChattyKit&) = delete;
  ChattyKit& operator=(const ChattyKit&) = delete;

  uint16_t port() const { return peer_.port(); }
  // Waits (at most `limit`) until the host's first message has come.
  bool WaitForData(std::chrono::milliseconds limit) const { return peer_.WaitForStream(1, limit); }

 private:
  void Run() {
    const QdxMessage chat = QdxMessage::HeaderOnly(kQdxRun);
    while (!stop_) {
      if (peer_.Session() > 0 && peer_.WaitUntilSent(std::chrono::milliseconds(0)))
        peer_.Send(chat.bytes());
      // The kit's pace, not a wait for anything.
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  TransportPeer peer_{PeerOptions{.newSessions = true}};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vx::comm::testing
