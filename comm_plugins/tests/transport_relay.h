// A lossy, reordering UDP relay between the host's transport and the
// simulated console: datagrams from the host arrive at the relay's port and
// go on to the target, the target's answers go back to the host, and on the
// way each datagram is dropped, duplicated or held back behind the next one,
// as a seeded generator decides. The same seed gives the same fates to the
// same sequence of datagrams in each direction.
//
// At most maxConsecutiveDrops datagrams in a row are dropped in one
// direction, so every packet gets through within a bounded number of
// resends and a test never depends on luck.
#pragma once

#include <atomic>
#include <cstdint>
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
  };
  Counts counts() const;

 private:
  enum class Fate { Pass, Drop, Duplicate, Hold };
  struct Direction {
    uint64_t state = 0;
    int consecutiveDrops = 0;
    std::optional<std::vector<uint8_t>> held;
  };
  Fate Decide(Direction& dir);
  void Forward(Direction& dir, const UdpEndpoint& via, const sockaddr_in& to,
               const std::vector<uint8_t>& bytes);
  void Run();

  RelayOptions options_;
  UdpEndpoint front_;  // faces the host
  UdpEndpoint back_;   // faces the target
  sockaddr_in target_;
  std::optional<sockaddr_in> host_;
  Direction toTarget_;
  Direction toHost_;
  mutable std::mutex lock_;
  Counts counts_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

}  // namespace vx::comm::testing
