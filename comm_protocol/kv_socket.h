// The TCP socket class that the client plug-in and the communication server
// both build from: create, bind, connect by dotted address or host name,
// listen, accept, send, receive one length-prefixed message whole, close and
// attach.
//
// Every message on a connection is one block that starts with its own length
// (u32, little-endian, header included) and a u32 command. ReceiveMessage
// reads such a block whole, however the bytes are cut up or run together on
// the wire, and refuses a length field that cannot be a message: one shorter
// than the 8-byte header or longer than the largest message either side ever
// sends. A refused length ends the connection's reading (the stream can no
// longer be followed) and leaves a text saying why in LastReceiveError. So
// does a message whose first bytes came and whose rest does not come within
// the socket's partial-message limit, when one is set: a peer may stay
// silent between messages as long as it likes, but not in the middle of one.
#pragma once

#include <netinet/in.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>

namespace vx::comm {

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__, "the host is little-endian");

// The largest message of the server protocol: a memory write, a reply to a
// forwarded request or a forwarded request carries a 20-byte head and at most
// 2048 data bytes.
inline constexpr uint32_t kLargestMessage = 20 + 2048;
inline constexpr uint32_t kMessageHeaderSize = 8;

// Null when a received length field can start a message, else why not.
const char* CheckMessageLength(uint32_t length);

class CKVSocket;

class IKVSocket {
 public:
  virtual bool Create(int ignored, int kind, int ignored2) = 0;
  virtual bool Bind(uint16_t port, const char* host) = 0;
  virtual bool Connect(const char* host, uint16_t port) = 0;
  virtual bool Listen(int backlog) = 0;
  virtual bool Accept(CKVSocket* target) = 0;
  virtual int Send(const void* buffer, int length, int flags) = 0;
  virtual uint32_t ReceiveMessage(uint8_t** buffer, uint32_t* length, int flags) = 0;
  virtual bool Close() = 0;
  virtual bool Attach(int handle) = 0;

 protected:
  // Owners close a socket and then free it through its own class.
  ~IKVSocket() = default;
};

class CKVSocket final : public IKVSocket {
 public:
  CKVSocket() = default;
  // Closes a handle its owner left open, so that no descriptor leaks.
  ~CKVSocket();
  CKVSocket(const CKVSocket&) = delete;
  CKVSocket& operator=(const CKVSocket&) = delete;

  // Kind 0 opens a stream socket, kind 1 a datagram socket (both with the
  // TCP protocol, which the system refuses for datagrams); only when no
  // handle is open.
  bool Create(int ignored, int kind, int ignored2) override;
  // Binds to `host` (dotted form) or, when it is null or empty, to the
  // loopback address 127.0.0.1: a server listens on the machine itself
  // unless its settings name another address ("0.0.0.0" for every one).
  // True only when the bind succeeded and the port is not 0.
  bool Bind(uint16_t port, const char* host) override;
  // Connects to a dotted address, or to the first IPv4 address of a host
  // name; false when the address is invalid or the name unknown.
  bool Connect(const char* host, uint16_t port) override;
  bool Listen(int backlog) override;
  // Accepts one connection into `target` (which adopts the new handle and
  // the peer's address).
  bool Accept(CKVSocket* target) override;
  // One send; 0 without a handle, else its result (-1 on an error). A peer
  // that has gone away gives -1, never a signal that ends the process.
  int Send(const void* buffer, int length, int flags) override;
  // Receives one whole message into a new buffer of length + 1 zeroed bytes
  // (allocated with new[]; the caller frees it with delete[]). Returns the
  // byte count, equal to *length; 0 on end of connection, an error, a length
  // field that cannot be a message or a failed allocation, with *buffer null
  // and *length 0.
  uint32_t ReceiveMessage(uint8_t** buffer, uint32_t* length, int flags) override;
  // Closes the handle (also waking a thread blocked on it in a receive or an
  // accept); the handle is -1 afterwards in any case.
  bool Close() override;
  // Shuts the connection down for `how` (SHUT_RD, SHUT_WR or SHUT_RDWR)
  // while the handle is open, waking a thread that waits on it for that
  // direction; the handle stays open. False when there is none.
  bool ShutDown(int how);
  bool Attach(int handle) override;

  int Handle() const { return handle_.load(); }
  // The address last connected to, bound to or accepted from.
  const sockaddr_in& Address() const { return address_; }
  // The port the system bound the socket to; 0 without a handle.
  uint16_t LocalPort() const;
  // Why the last ReceiveMessage returned 0; empty after a whole message.
  std::string LastReceiveError() const;
  // How long ReceiveMessage waits for the rest of a message once its first
  // byte has come; zero (the default) waits as long as it takes.
  void SetPartialMessageLimit(std::chrono::milliseconds limit) { partialLimit_ = limit.count(); }
  // True when the last ReceiveMessage returned 0 because that limit ran out.
  bool PartialMessageTimedOut() const { return partialTimedOut_.load(); }
  // True when the last ReceiveMessage returned 0 because it refused what
  // came (a length field that cannot be a message, a rest that did not come
  // within the limit, a message there was no memory for): this side ends
  // the connection, not the peer, and LastReceiveError says why.
  bool MessageRefused() const { return refused_.load(); }
  // True when the last ReceiveMessage returned 0 because the connection
  // ended (or failed) after a message had begun and before it was whole:
  // the peer sent part of a message and went, and LastReceiveError says how
  // much of it came. Never when this side closed the connection or shut
  // it down for receiving.
  bool EndedMidMessage() const { return midMessage_.load(); }

 private:
  // A thread using the handle keeps Close from releasing it under its feet:
  // Close shuts the connection down, which wakes every such thread, waits
  // for them to let go, and only then gives the descriptor back.
  int Acquire();
  void Release();
  using Deadline = std::chrono::steady_clock::time_point;
  // Receives `count` bytes; with a deadline, only those that come before it.
  // `done`, when given, counts the bytes that came.
  bool ReceiveAll(int fd, uint8_t* into, uint32_t count, int flags, const Deadline* deadline,
                  uint32_t* done = nullptr);
  void SetReceiveError(std::string text);

  std::atomic<int> handle_{-1};
  sockaddr_in address_{};
  std::mutex mutex_;
  std::condition_variable idle_;
  int users_ = 0;
  std::atomic<int64_t> partialLimit_{0};  // milliseconds
  std::atomic<bool> partialTimedOut_{false};
  std::atomic<bool> refused_{false};
  std::atomic<bool> midMessage_{false};
  std::atomic<bool> endedHere_{false};  // Close or ShutDown for receiving was called
  mutable std::mutex errorMutex_;
  std::string receiveError_;
};

// True when the first three dot-separated parts of `host` (of its first 259
// characters) are decimal numbers of at most 255; the fourth is left to the
// address conversion.
bool IsDottedAddress(const char* host);

}  // namespace vx::comm
