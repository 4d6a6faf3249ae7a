// A lossy, reordering UDP relay between the host's transport and the
// simulated console: datagrams from the host arrive at the relay's port and
// go on to the target, the target's answers go back to the host, and on the
// way each datagram is dropped, duplicated, held back behind the next one or
// delayed, as a seeded generator decides. The same seed gives the same fates
// to the same sequence of datagrams in each direction.
//
// At most maxConsecutiveDrops datagrams in a row are dropped in one
// direction (a negative bound: no limit), so with a bound every packet gets
// through within a bounded number of resends and a test never depends on
// luck. A test can also cut one direction off altogether for as long as it
// needs (Block), to make the host give up on a packet at a point of its
// choosing.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

#include "transport_peer.h"

namespace vx::comm::testing {

struct RelayOptions {
  uint64_t seed = 1;
  int dropPercent = 20;
  int duplicatePercent = 10;
  int holdPercent = 10;  // held back and sent after the next datagram
  int delayPercent = 0;  // sent only once `delay` has passed
  std::chrono::milliseconds delay{30};
  int maxConsecutiveDrops = 2;
};

class LossyRelay {
 public:
  LossyRelay(uint16_t targetPort, RelayOptions options);
  ~LossyRelay();
  LossyRelay(const LossyRelay&) = delete;
  LossyRelay& operator=(const LossyRelay&) = delete;

  // The port the host's transport sends to.
  uint16_t port() const { return front_.port(); }

  struct Counts {
    uint64_t forwarded = 0;
    uint64_t dropped = 0;
    uint64_t duplicated = 0;
    uint64_t held = 0;
    uint64_t delayed = 0;
    uint64_t blocked = 0;
  };
  Counts counts() const;

  // While set, every datagram towards the host (or the target) is dropped,
  // whatever the generator says; the generator's sequence is not touched.
  void BlockToHost(bool block) { blockToHost_ = block; }
  void BlockToTarget(bool block) { blockToTarget_ = block; }

 private:
  enum class Fate { Pass, Drop, Duplicate, Hold, Delay };
  struct Late {
    std::chrono::steady_clock::time_point due;
    std::vector<uint8_t> bytes;
  };
  struct Direction {
    uint64_t state = 0;
    int consecutiveDrops = 0;
    std::optional<std::vector<uint8_t>> held;
    std::deque<Late> late;  // delayed datagrams, in order of their times
  };
  Fate Decide(Direction& dir);
  void SendLate(Direction& dir, const UdpEndpoint& via, const sockaddr_in& to);
  void Forward(Direction& dir, const UdpEndpoint& via, const sockaddr_in& to,
               const std::vector<uint8_t>& bytes);
  void Run();

  RelayOptions options_;
  UdpEndpoint front_;  // faces the host
  // Faces the target; a new one for each host endpoint, so that a host that
  // connects again from a new socket looks to the target like one, as it
  // would without the relay.
  std::unique_ptr<UdpEndpoint> back_ = std::make_unique<UdpEndpoint>();
  sockaddr_in target_;
  std::optional<sockaddr_in> host_;
  Direction toTarget_;
  Direction toHost_;
  mutable std::mutex lock_;
  Counts counts_;
  std::atomic<bool> blockToHost_{false};
  std::atomic<bool> blockToTarget_{false};
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vx::comm::testing
