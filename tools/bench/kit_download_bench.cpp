// vxkitdownload_bench: a data-file download into the simulated kit through
// a lossy relay, as the server makes one: the TDEV engine writes the file in
// pieces of 1024 bytes, each a write-memory command that waits for the
// kit's acknowledgement, over the reliable-datagram transport with the
// protocol's own timing; the relay between them drops, duplicates and
// reorders datagrams as its seed decides. Afterwards every byte of the
// kit's memory is compared with the file.
//
//   vxkitdownload_bench [--megabytes N] [--seed N] [--loss P] [--duplicate P]
//                       [--reorder P] [--resend-ms N] [--tries N]
//
// Defaults: 10 MB, seed 1, 20% loss, 5% duplication, 10% reordering, the
// protocol's 400 ms resend interval and 10 sends of a packet. It prints the
// time taken, the rate, what the relay did and how often the transport
// resent, and exits 1 when the download failed or a byte differs.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "bench_process.h"

#include "devkit_common.h"
#include "sim_kit.h"
#include "tdev.h"
#include "transport.h"
#include "transport_relay.h"

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;
namespace dk = vx::comm::devkit;

// The console program's file requests have nobody to answer them here.
int32_t NoFiles(dk::Context, uint8_t*) { return -1; }

int Usage(std::FILE* to = stderr) {
  std::fprintf(to,
               "usage: vxkitdownload_bench [--megabytes N] [--seed N] [--loss P] [--duplicate P]\n"
               "                           [--reorder P] [--resend-ms N] [--tries N]\n");
  return to == stdout ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxkitdownload_bench");
  double megabytes = 10;
  uint64_t seed = 1;
  int loss = 20, duplicate = 5, reorder = 10, tries = 10;
  long resendMs = 400;
  if (vx::bench::AsksForHelp(argc, argv)) return Usage(stdout);
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (i + 1 >= argc) return Usage();
    const char* v = argv[++i];
    if (a == "--megabytes") {
      std::string why;
      std::optional<double> given = vx::numbers::ReadFraction({a, 0.001, 4096}, v, &why);
      if (!given) {
        std::fprintf(stderr, "vxkitdownload_bench: %s\n", why.c_str());
        return Usage();
      }
      megabytes = *given;
    }
    else if (a == "--seed") {
      std::string why;
      std::optional<uint64_t> n =
          vx::numbers::ReadOption({a, {0, UINT64_MAX, vx::numbers::Notation::kDecimalOrHex}}, v, &why);
      if (!n) {
        std::fprintf(stderr, "vxkitdownload_bench: %s\n", why.c_str());
        return Usage();
      }
      seed = *n;
    }
    else if (a == "--loss") loss = vx::bench::Count(a, v);
    else if (a == "--duplicate") duplicate = vx::bench::Count(a, v);
    else if (a == "--reorder") reorder = vx::bench::Count(a, v);
    else if (a == "--resend-ms") resendMs = vx::bench::Count(a, v);
    else if (a == "--tries") tries = vx::bench::Count(a, v);
    else return Usage();
  }
  if (megabytes <= 0 || resendMs <= 0 || tries <= 0 || loss < 0 || duplicate < 0 || reorder < 0 ||
      loss + duplicate + reorder > 100)
    return Usage();

  dk::AttachModule("vxkitdownload_bench");
  vx::simkit::SimKit kit;
  vx::comm::testing::LossyRelay relay(kit.port(), {.seed = seed,
                                                   .dropPercent = loss,
                                                   .duplicatePercent = duplicate,
                                                   .holdPercent = reorder,
                                                   .maxConsecutiveDrops = -1});
  vx::comm::CcSettings link;
  link.resendInterval = std::chrono::milliseconds(resendMs);
  link.packetWait = std::chrono::milliseconds(resendMs);
  link.dataTries = tries;
  vx::comm::CcTransport transport(link);
  vx::comm::tdev::KVCPTDev engine(transport);
  engine.SetRequestCallback(&NoFiles);
  dk::DevKitPrefs prefs{};
  std::memcpy(prefs.data() + dk::kPrefsIpAddress, "127.0.0.1", 9);
  const uint16_t port = relay.port();
  std::memcpy(prefs.data() + dk::kPrefsPort, &port, sizeof port);
  engine.SetPreferences(prefs.data(), static_cast<uint32_t>(prefs.size()));
  dk::Context ctx = reinterpret_cast<dk::Context>(1);
  if (!engine.Initialise(ctx) || !engine.ConnectTarget(0)) {
    std::printf("the kit did not answer the connect\n");
    return 1;
  }

  const std::size_t bytes = static_cast<std::size_t>(megabytes * 1024 * 1024);
  std::vector<uint8_t> file(bytes);
  uint64_t x = seed * 0x9E37'79B9'7F4A'7C15ull + 1;
  for (uint8_t& b : file) {
    x = x * 6364136223846793005ull + 1442695040888963407ull;
    b = static_cast<uint8_t>(x >> 56);
  }
  const uint32_t base = 0x8010'0000;
  constexpr std::size_t kPiece = 1024;  // the server's data-file piece
  Clock::time_point start = Clock::now();
  std::size_t written = 0;
  bool ok = true;
  while (written < bytes) {
    std::size_t n = std::min(kPiece, bytes - written);
    if (!engine.WriteMemory(ctx, 1, base + static_cast<uint32_t>(written), file.data() + written,
                            static_cast<int32_t>(n))) {
      ok = false;
      break;
    }
    written += n;
  }
  double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  vx::comm::CcStats stats = transport.Stats();
  vx::comm::testing::LossyRelay::Counts c = relay.counts();
  engine.Disconnect(ctx);

  std::size_t differing = 0;
  if (ok) {
    std::vector<uint8_t> kept = kit.ReadMemory(base, bytes);
    for (std::size_t i = 0; i < bytes; ++i) differing += kept[i] != file[i];
  }
  if (ok)
    std::printf("%zu bytes in %.1f s, %.1f KB/s; %zu bytes differ\n", bytes, seconds,
                static_cast<double>(bytes) / 1024.0 / seconds, differing);
  else
    std::printf("failed after %zu of %zu bytes in %.1f s\n", written, bytes, seconds);
  std::printf("relay (seed %llu): %llu forwarded, %llu dropped, %llu duplicated, %llu reordered\n",
              static_cast<unsigned long long>(seed), static_cast<unsigned long long>(c.forwarded),
              static_cast<unsigned long long>(c.dropped), static_cast<unsigned long long>(c.duplicated),
              static_cast<unsigned long long>(c.held));
  std::printf("transport: %llu resends (at most %d sends of one packet), %llu repeats acknowledged, "
              "%llu links lost\n",
              static_cast<unsigned long long>(stats.resends), stats.mostSends,
              static_cast<unsigned long long>(stats.repeatsAcknowledged),
              static_cast<unsigned long long>(stats.linksLost));
  return ok && differing == 0 ? 0 : 1;
}
