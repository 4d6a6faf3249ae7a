// Test helpers: a connected pair of CKVSocket instances over loopback TCP on
// a port the system picks, and raw writes that cut or join messages on the
// wire. Every receive waits at most a few seconds, so a fault fails a test
// instead of holding up the run.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/ioctl.h>
#include <sys/socket.h>
#include <sys/time.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <thread>
#include <vector>

#include "kv_socket.h"

namespace vx::comm::testing {

inline void BoundReceives(int fd) {
  timeval limit{5, 0};
  ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
  ::setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &limit, sizeof limit);
}

// A listening socket on 127.0.0.1. A port of 0 is refused by Bind, but the
// system has bound the socket to a free port all the same.
inline uint16_t ListenOnFreePort(CKVSocket& listener) {
  EXPECT_TRUE(listener.Create(0, 0, 0));
  EXPECT_FALSE(listener.Bind(0, "127.0.0.1"));
  EXPECT_TRUE(listener.Listen(5));
  return listener.LocalPort();
}

struct LoopbackPair {
  CKVSocket listener;
  CKVSocket server;  // the accepted end
  CKVSocket client;

  LoopbackPair() {
    uint16_t port = ListenOnFreePort(listener);
    EXPECT_NE(port, 0);
    EXPECT_TRUE(client.Create(0, 0, 0));
    EXPECT_TRUE(client.Connect("127.0.0.1", port));
    EXPECT_TRUE(listener.Accept(&server));
    BoundReceives(server.Handle());
    BoundReceives(client.Handle());
  }
};

inline void RawSend(int fd, const void* bytes, size_t count) {
  ASSERT_EQ(::send(fd, bytes, count, MSG_NOSIGNAL), static_cast<ssize_t>(count));
}

// Gives the receiving end a chance to take what has arrived, so that the
// next piece arrives on its own (waits at most two seconds; coalesced pieces
// are read correctly all the same).
inline void LetReceiverDrain(int receiverFd) {
  for (int i = 0; i < 2000; ++i) {
    int pending = 0;
    if (::ioctl(receiverFd, FIONREAD, &pending) != 0 || pending == 0) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Writes `bytes` in pieces of the given sizes (the rest in one piece).
inline void SendInPieces(int fd, const std::vector<uint8_t>& bytes, const std::vector<size_t>& sizes,
                         int receiverFd) {
  size_t at = 0;
  for (size_t size : sizes) {
    RawSend(fd, bytes.data() + at, size);
    at += size;
    LetReceiverDrain(receiverFd);
  }
  if (at < bytes.size()) RawSend(fd, bytes.data() + at, bytes.size() - at);
}

// One received message, freed when it goes out of scope.
struct Received {
  uint32_t result = 0;
  uint32_t length = 0;
  std::unique_ptr<uint8_t[]> buffer;

  std::vector<uint8_t> Bytes() const {
    return buffer ? std::vector<uint8_t>(buffer.get(), buffer.get() + length) : std::vector<uint8_t>();
  }
};

inline Received Receive(CKVSocket& socket) {
  Received r;
  uint8_t* buffer = nullptr;
  r.result = socket.ReceiveMessage(&buffer, &r.length, 0);
  r.buffer.reset(buffer);
  return r;
}

inline std::vector<uint8_t> Message(uint32_t length, uint32_t command, uint8_t fill = 0xA5) {
  std::vector<uint8_t> bytes(length >= 8 ? length : 8, fill);
  std::memcpy(bytes.data(), &length, 4);
  std::memcpy(bytes.data() + 4, &command, 4);
  return bytes;
}

}  // namespace vx::comm::testing
