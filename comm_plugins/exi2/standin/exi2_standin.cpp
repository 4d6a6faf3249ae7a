// Stand-in for the hardware vendor's EXI2 communication library: the same
// four entry points, reaching the simulated kit's debug monitor over the
// reliable-datagram link on loopback instead of the EXI2 cable. The kit's
// UDP port is read from VX_EXI2_KIT_PORT when the link opens; how many times
// the link sends a packet the kit does not answer (the handshake, or a
// message) from VX_EXI2_TRIES when the library loads, 20 (about two
// seconds) unless it names a count.
//
//   Open ()                        0 when the link to the kit is up
//   Close ()                       ends the link; 0
//   Read (buffer, count, 0, got)   waits for at least one byte, stores up to
//                                  count bytes and their number; 0, or
//                                  negative when the link is gone
//   Write (buffer, count)          0 when the kit took all the bytes
//
// A read hands over whatever has arrived (at least one byte), so a caller
// sees its request met in parts, as the cable's library may do.
//
//   ErrorText ()                   why the last Open failed (the variable
//                                  missing or wrong, no kit at the port)
//   SetCancel (ask, context)       the question each wait of the link asks
//                                  once its packet has gone out unanswered
//                                  (Open's handshake, Write's resends, the
//                                  close): ask (context) below zero ends
//                                  the wait, and the call fails; a null ask
//                                  asks nothing
//
// The last two are optional: the transport looks them up and does without.
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <string>

#include "transport.h"
#include "vx/numbers.h"

#define VX_EXI2_EXPORT extern "C" __attribute__((visibility("default")))

namespace {

using vx::comm::CcTransport;

// The caller's question (see SetCancel), asked on the thread that waits.
using CancelAsk = int32_t (*)(void* context);
std::mutex cancelLock;
CancelAsk cancelAsk = nullptr;
void* cancelContext = nullptr;

int32_t AskCancel(int32_t, int32_t, int32_t) {
  CancelAsk ask;
  void* context;
  {
    std::lock_guard hold(cancelLock);
    ask = cancelAsk;
    context = cancelContext;
  }
  return ask != nullptr ? ask(context) : 0;
}

// The transport lives as long as the library: a reader may still be inside
// Read when another thread closes the link.
CcTransport& Link() {
  // Short waits on loopback: an Open with no kit listening gives up after
  // about two seconds, and a Close lets a waiting reader go within a tenth.
  static CcTransport& link = []() -> CcTransport& {
    vx::comm::CcSettings settings;
    settings.resendInterval = std::chrono::milliseconds(100);
    settings.packetWait = std::chrono::milliseconds(100);
    settings.handshakeTries = 20;
    if (const char* tries = std::getenv("VX_EXI2_TRIES")) {
      if (std::optional<uint64_t> count = vx::numbers::Read(tries, {1, 1'000'000})) {
        settings.handshakeTries = static_cast<int>(*count);
        settings.dataTries = static_cast<int>(*count);
      }
    }
    static CcTransport made(settings);
    // Every wait of the link, the handshake's too (Open gives it no
    // question of its own), asks the caller's question.
    made.SetCancel(AskCancel);
    return made;
  }();
  return link;
}
std::mutex openLock;
// Why the last Open failed (under the open lock).
std::string openError;

}  // namespace

VX_EXI2_EXPORT int32_t Open() {
  std::lock_guard hold(openLock);
  openError.clear();
  const char* port = std::getenv("VX_EXI2_KIT_PORT");
  if (port == nullptr) {
    openError = "VX_EXI2_KIT_PORT is not set: it names the UDP port of the simulated kit";
    return -1;
  }
  std::optional<uint64_t> value = vx::numbers::Read(port, {1, 65535});
  if (!value) {
    openError = "VX_EXI2_KIT_PORT=" + std::string(port) + " is not a UDP port (1 to 65535)";
    return -1;
  }
  CcTransport& link = Link();
  if (link.IsOpen()) link.cc_close();
  link.cc_init(0);
  link.SetTarget("127.0.0.1", static_cast<uint16_t>(*value));
  if (link.cc_open() < 0) {
    openError = vx::comm::NoKitAnswersAt("127.0.0.1", static_cast<uint16_t>(*value)) + " (VX_EXI2_KIT_PORT)";
    return -1;
  }
  return 0;
}

VX_EXI2_EXPORT void SetCancel(CancelAsk ask, void* context) {
  std::lock_guard hold(cancelLock);
  cancelAsk = ask;
  cancelContext = context;
}

VX_EXI2_EXPORT const char* ErrorText() {
  std::lock_guard hold(openLock);
  return openError.c_str();
}

VX_EXI2_EXPORT int32_t Close() {
  std::lock_guard hold(openLock);
  CcTransport& link = Link();
  if (link.IsOpen()) link.cc_close();
  link.cc_term();
  return 0;
}

VX_EXI2_EXPORT int32_t Read(void* buffer, int32_t count, int32_t /*reserved*/, int32_t* got) {
  if (got != nullptr) *got = 0;
  if (buffer == nullptr || got == nullptr || count < 0) return -1;
  if (count == 0) return 0;
  CcTransport& link = Link();
  const std::size_t waiting = link.BufferedBytes();
  const auto take = static_cast<uint32_t>(std::min<std::size_t>(
      static_cast<std::size_t>(count), std::min<std::size_t>(std::max<std::size_t>(waiting, 1), 2048)));
  int32_t r = link.cc_read(buffer, take);
  if (r < 0) return -1;
  *got = r;
  return 0;
}

VX_EXI2_EXPORT int32_t Write(const void* buffer, int32_t count) {
  if (buffer == nullptr || count < 0) return -1;
  // The link carries at most 2048 bytes a packet; a whole message (header
  // and body) can be longer.
  const auto* bytes = static_cast<const uint8_t*>(buffer);
  for (int32_t done = 0; done < count;) {
    const int32_t part = std::min<int32_t>(count - done, 2048);
    if (Link().cc_write(bytes + done, static_cast<uint32_t>(part)) != part) return -1;
    done += part;
  }
  return 0;
}
