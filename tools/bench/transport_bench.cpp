// vxtransport_bench: throughput of the reliable-datagram transport, with the
// protocol's own timing (400 ms resend interval, 10 tries), over a seeded
// relay that drops datagrams at 0%, 5% and 20%, to a simulated console end
// on loopback. Each line gives the bytes moved each way, the time taken and
// the rate; a transfer that fails is reported as such (under loss the
// transport may give up on a packet, and then closes the link).
//
//   vxtransport_bench [SCALE]
//
// SCALE (default 1) multiplies the bytes moved at each loss rate.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "bench_process.h"
#include "transport.h"
#include "transport_peer.h"
#include "transport_relay.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
using vx::comm::CcTransport;
using vx::comm::kCcMaxPayload;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct Result {
  bool ok = false;
  std::size_t bytes = 0;
  double seconds = 0;
};

void Print(const char* way, int loss, const Result& r) {
  if (!r.ok) {
    std::printf("%3d%% loss  %-7s failed after %zu bytes in %.1f s\n", loss, way, r.bytes, r.seconds);
    return;
  }
  std::printf("%3d%% loss  %-7s %8zu bytes in %6.2f s  %9.1f KB/s\n", loss, way, r.bytes, r.seconds,
              static_cast<double>(r.bytes) / 1024.0 / r.seconds);
}

void Run(int loss, std::size_t bytes) {
  vx::comm::testing::TransportPeer peer({.newSessions = true});
  vx::comm::testing::LossyRelay relay(peer.port(), {.seed = 1234,
                                                    .dropPercent = loss,
                                                    .duplicatePercent = 0,
                                                    .holdPercent = 0,
                                                    .maxConsecutiveDrops = -1});
  CcTransport host;
  host.SetTarget("127.0.0.1", relay.port());
  host.cc_init(0);
  if (host.cc_open() != 0) {
    std::printf("%3d%% loss  the handshake failed\n", loss);
    return;
  }
  std::vector<uint8_t> data(bytes);
  for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 31 + (i >> 11));

  // Host to console: one message of at most a payload per write.
  Result out;
  Clock::time_point start = Clock::now();
  out.ok = true;
  for (std::size_t at = 0; at < data.size(); at += kCcMaxPayload) {
    uint32_t n = static_cast<uint32_t>(std::min<std::size_t>(kCcMaxPayload, data.size() - at));
    if (host.cc_write(data.data() + at, n) != static_cast<int32_t>(n)) {
      out.ok = false;
      break;
    }
    out.bytes += n;
  }
  if (out.ok) out.ok = peer.WaitForStream(data.size(), 60s) && peer.Stream() == data;
  out.seconds = Seconds(Clock::now() - start);
  Print("write", loss, out);

  // Console to host: read back in payload-sized pieces.
  Result in;
  if (host.IsOpen()) {
    start = Clock::now();
    peer.Send(data);
    std::vector<uint8_t> back(data.size());
    in.ok = true;
    for (std::size_t at = 0; at < back.size(); at += kCcMaxPayload) {
      uint32_t n = static_cast<uint32_t>(std::min<std::size_t>(kCcMaxPayload, back.size() - at));
      if (host.cc_read(back.data() + at, n) != static_cast<int32_t>(n)) {
        in.ok = false;
        break;
      }
      in.bytes += n;
    }
    in.ok = in.ok && back == data;
    in.seconds = Seconds(Clock::now() - start);
    Print("read", loss, in);
  }
  if (host.IsOpen()) host.cc_close();
  vx::comm::testing::LossyRelay::Counts c = relay.counts();
  std::printf("           relay: %llu forwarded, %llu dropped; host resends %llu\n",
              static_cast<unsigned long long>(c.forwarded), static_cast<unsigned long long>(c.dropped),
              static_cast<unsigned long long>(host.Stats().resends));
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxtransport_bench");
  constexpr const char* kUsage = "usage: vxtransport_bench [SCALE]\n";
  if (vx::bench::AsksForHelp(argc, argv)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  double scale = 1.0;
  if (argc > 2) {
    std::fputs(kUsage, stderr);
    return 2;
  }
  if (argc == 2) {
    std::string why;
    std::optional<double> given = vx::numbers::ReadFraction({"SCALE", 0.001, 1000}, argv[1], &why);
    if (!given) {
      std::fprintf(stderr, "vxtransport_bench: %s\n%s", why.c_str(), kUsage);
      return 2;
    }
    scale = *given;
  }
  struct Step {
    int loss;
    std::size_t bytes;
  };
  // Fewer bytes where each lost datagram costs a 400 ms resend.
  for (Step s : {Step{0, 1u << 20}, Step{5, 128u << 10}, Step{20, 32u << 10}})
    Run(s.loss, static_cast<std::size_t>(static_cast<double>(s.bytes) * scale));
  return 0;
}
