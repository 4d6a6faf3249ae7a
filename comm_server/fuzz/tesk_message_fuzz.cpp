// Fuzz target (libFuzzer with clang and VX_FUZZ, else a program that
// replays the input files it is given): bytes as they arrive on a connection, cut into messages
// by CKVSocket::ReceiveMessage and decoded one by one. The first input byte
// chooses the side: even, the server reading a client's commands (a reply
// is applied to a forwarded read whose count is the second input byte times
// 16); odd, a client reading the server's messages. The rest is the stream.
//
//   build-fuzz/fuzz/tesk_message_fuzz -max_len=4200 /tmp/tesk-corpus comm_server/fuzz/corpus
#include <sys/socket.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

#include "tesk_protocol.h"

namespace {

void Decode(bool serverSide, uint32_t readCount, std::span<const uint8_t> message) {
  using namespace vx::tesk;
  if (!serverSide) {
    DecodeServerMessage(message);
    return;
  }
  ClientMessage decoded = DecodeClientMessage(message);
  if (auto* reply = std::get_if<ClientReply>(&decoded)) {
    alignas(4) uint8_t request[vx::comm::devkit::kHostIoRequestBufferSize] = {};
    uint32_t head[5] = {readCount + 20, 24, vx::comm::devkit::kHostRead, 9, readCount};
    std::memcpy(request, head, sizeof head);
    uint32_t status = 0;
    ApplyClientReply(PendingFor(request), *reply, &status);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2 || size > 8192) return 0;
  bool serverSide = (data[0] & 1) == 0;
  uint32_t readCount = static_cast<uint32_t>(data[1]) * 16;
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return 0;
  // The whole stream goes in before reading starts; the buffer of a local
  // socket pair holds far more than the longest input.
  ssize_t written = ::send(ends[1], data + 2, size - 2, MSG_NOSIGNAL);
  ::close(ends[1]);
  if (written != static_cast<ssize_t>(size - 2)) {
    ::close(ends[0]);
    return 0;
  }
  vx::comm::CKVSocket socket;
  socket.Attach(ends[0]);
  for (;;) {
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    if (socket.ReceiveMessage(&buffer, &length, 0) == 0) break;
    std::unique_ptr<uint8_t[]> message(buffer);
    Decode(serverSide, readCount, std::span<const uint8_t>(message.get(), length));
  }
  socket.Close();
  return 0;
}

#include "fuzz_seeds.h"
