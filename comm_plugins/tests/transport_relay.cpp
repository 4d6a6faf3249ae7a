// The lossy relay of the transport tests.
#include "transport_relay.h"

#include <poll.h>

namespace vx::comm::testing {

namespace {

// splitmix64: a small generator whose sequence is the same on every
// platform and standard library.
uint64_t Next(uint64_t& state) {
  // The state moves on by the constant alone, and the mixing below works on the copy in z. The
  // constant is odd, so any seed, zero included, runs through all 64-bit states before one
  // repeats.
  uint64_t z = (state += 0x9E37'79B9'7F4A'7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58'476D'1CE4'E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D0'49BB'1331'11EBull;
  return z ^ (z >> 31);
}

}  // namespace

LossyRelay::LossyRelay(uint16_t targetPort, RelayOptions options)
    : options_(options), target_(Loopback(targetPort)) {
  // Each direction draws from its own sequence, so how many datagrams go one way does not change
  // the fates of those going the other.
  toTarget_.state = options.seed;
  toHost_.state = options.seed ^ 0x5555'5555'5555'5555ull;
  // Started last, because Run uses the seeds and the sockets at once.
  thread_ = std::thread([this] { Run(); });
}

LossyRelay::~LossyRelay() {
  stop_ = true;
  thread_.join();
}

LossyRelay::Counts LossyRelay::counts() const {
  std::lock_guard guard(lock_);
  return counts_;
}

// One draw per datagram is matched against adjoining bands, each subtraction moving the next band
// to zero. With the default options 0-19 drops, 20-29 duplicates, 30-39 holds and the rest pass.
// The caller holds lock_.
LossyRelay::Fate LossyRelay::Decide(Direction& dir) {
  int roll = static_cast<int>(Next(dir.state) % 100);
  if (roll < options_.dropPercent) {
    if (options_.maxConsecutiveDrops < 0 || dir.consecutiveDrops < options_.maxConsecutiveDrops) {
      ++dir.consecutiveDrops;
      return Fate::Drop;
    }
    // 100 lies beyond every band as long as the percentages add up to no more than 100.
    roll = 100;  // passes instead
  }
  dir.consecutiveDrops = 0;
  roll -= options_.dropPercent;
  if (roll >= 0 && roll < options_.duplicatePercent) return Fate::Duplicate;
  roll -= options_.duplicatePercent;
  // Only one datagram per direction is held. If the slot is taken, a roll of 35 goes 15, 5, -5
  // under the defaults, and the test for roll >= 0 below keeps it from counting as a delay, so it
  // passes.
  if (roll >= 0 && roll < options_.holdPercent && !dir.held) return Fate::Hold;
  roll -= options_.holdPercent;
  if (roll >= 0 && roll < options_.delayPercent) return Fate::Delay;
  return Fate::Pass;
}

void LossyRelay::Forward(Direction& dir, const UdpEndpoint& via, const sockaddr_in& to,
                         const std::vector<uint8_t>& bytes) {
  std::lock_guard guard(lock_);
  if (&dir == &toHost_ ? blockToHost_.load() : blockToTarget_.load()) {
    ++counts_.blocked;
    return;
  }
  switch (Decide(dir)) {
    case Fate::Delay:
      ++counts_.delayed;
      // The delay is the same for all, so appending keeps the queue in order of due times and
      // SendLate may stop at the first one not yet due.
      dir.late.push_back({std::chrono::steady_clock::now() + options_.delay, bytes});
      return;
    case Fate::Drop:
      ++counts_.dropped;
      return;
    case Fate::Hold:
      ++counts_.held;
      dir.held = bytes;
      return;
    case Fate::Duplicate:
      ++counts_.duplicated;
      via.SendTo(to, bytes);
      [[fallthrough]];
    case Fate::Pass:
      // A duplicated datagram is counted here too, though it is sent twice.
      ++counts_.forwarded;
      via.SendTo(to, bytes);
      break;
  }
  // A held datagram goes out after the one that overtook it.
  if (dir.held) {
    // Dropped, delayed and blocked datagrams return earlier, so the held one waits for one that is
    // really sent.
    via.SendTo(to, *dir.held);
    dir.held.reset();
  }
}

void LossyRelay::SendLate(Direction& dir, const UdpEndpoint& via, const sockaddr_in& to) {
  auto now = std::chrono::steady_clock::now();
  while (!dir.late.empty() && dir.late.front().due <= now) {
    via.SendTo(to, dir.late.front().bytes);
    dir.late.pop_front();
  }
}

void LossyRelay::Run() {
  pollfd fds[2] = {{.fd = front_.fd(), .events = POLLIN, .revents = 0},
                   {.fd = back_->fd(), .events = POLLIN, .revents = 0}};
  while (!stop_) {
    // The 3 ms limit lets a quiet relay still send late datagrams on time, release held ones and
    // notice stop_.
    int ready = ::poll(fds, 2, 3);
    {
      std::lock_guard guard(lock_);
      SendLate(toTarget_, *back_, target_);
      if (host_) SendLate(toHost_, front_, *host_);
    }
    if (ready <= 0) {
      // Nothing overtook a held datagram for a while: let it go.
      std::lock_guard guard(lock_);
      if (toTarget_.held) back_->SendTo(target_, *toTarget_.held);
      if (toHost_.held && host_) front_.SendTo(*host_, *toHost_.held);
      toTarget_.held.reset();
      toHost_.held.reset();
      continue;
    }
    if (fds[0].revents & POLLIN) {
      if (std::optional<Datagram> d = front_.Receive(milliseconds(0))) {
        // The host that spoke last is the host: one that connects again
        // does so from a new socket.
        if (host_ && !SameEndpoint(*host_, d->from)) {
          std::lock_guard guard(lock_);
          back_ = std::make_unique<UdpEndpoint>();
          // The old socket is gone with its endpoint, so poll must watch the new one. What was
          // queued for the earlier connection is discarded, lest it reach the new one.
          fds[1].fd = back_->fd();
          toTarget_.held.reset();
          toTarget_.late.clear();
          toHost_.held.reset();
          toHost_.late.clear();
        }
        host_ = d->from;
        Forward(toTarget_, *back_, target_, d->bytes);
      }
    }
    if (fds[1].revents & POLLIN) {
      if (std::optional<Datagram> d = back_->Receive(milliseconds(0))) {
        if (host_ && SameEndpoint(target_, d->from)) Forward(toHost_, front_, *host_, d->bytes);
      }
    }
  }
}

}  // namespace vx::comm::testing
