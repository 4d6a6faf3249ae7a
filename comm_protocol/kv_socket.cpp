// The TCP socket class over BSD sockets. See kv_socket.h for the message
// framing that ReceiveMessage follows.
#include "kv_socket.h"

#include <arpa/inet.h>
#include <netdb.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <new>

#include <vx/target/byte_order.h>

namespace vx::comm {

const char* CheckMessageLength(uint32_t length) {
  if (length < kMessageHeaderSize) return "is shorter than the 8-byte message header";
  if (length > kLargestMessage) return "is longer than the largest message (2068 bytes)";
  return nullptr;
}

namespace {

// The IPv4 socket address of `address` (in network order) and `port`.
sockaddr_in SocketAddress(in_addr_t address, uint16_t port) {
  sockaddr_in result{};
  result.sin_family = AF_INET;
  result.sin_port = htons(port);
  result.sin_addr.s_addr = address;
  return result;
}

}  // namespace

bool IsDottedAddress(const char* host) {
  if (host == nullptr) return false;
  char copy[260] = {};
  std::strncpy(copy, host, sizeof copy - 1);
  const char* p = copy;
  for (int part = 0; part < 3; ++part) {
    unsigned value = 0;
    for (; *p != '.'; ++p) {
      if (*p < '0' || *p > '9') return false;  // also the end of the text
      // Saturates, so that a long run of digits is too large, not wrapped.
      if (value <= 255) value = value * 10 + static_cast<unsigned>(*p - '0');
    }
    if (value > 255) return false;
    ++p;  // past the '.'
  }
  return true;
}

CKVSocket::~CKVSocket() {
  if (handle_.load() != -1) Close();
}

int CKVSocket::Acquire() {
  std::lock_guard lock(mutex_);
  int fd = handle_.load();
  if (fd != -1) ++users_;
  return fd;
}

void CKVSocket::Release() {
  std::lock_guard lock(mutex_);
  if (--users_ == 0) idle_.notify_all();
}

bool CKVSocket::Create(int, int kind, int) {
  if (handle_.load() != -1) return false;
  int type = kind == 0 ? SOCK_STREAM : kind == 1 ? SOCK_DGRAM : -1;
  if (type == -1) return false;
  int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, IPPROTO_TCP);
  if (fd < 0) return false;
  endedHere_ = false;
  handle_.store(fd);
  return true;
}

bool CKVSocket::Bind(uint16_t port, const char* host) {
  int fd = Acquire();
  if (fd == -1) return false;
  in_addr_t address = host != nullptr && host[0] != '\0' ? ::inet_addr(host) : htonl(INADDR_LOOPBACK);
  bool ok = false;
  if (address != INADDR_NONE) {
    address_ = SocketAddress(address, port);
    // A server restarted on its port must not wait for the old connections'
    // time-wait to pass; this does not let two listeners share a port.
    int on = 1;
    ::setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
    ok = ::bind(fd, reinterpret_cast<const sockaddr*>(&address_), sizeof address_) == 0 && port != 0;
  }
  int error = errno;
  Release();
  errno = error;  // the caller names why the bind failed
  return ok;
}

bool CKVSocket::Connect(const char* host, uint16_t port) {
  if (host == nullptr) return false;
  int fd = Acquire();
  if (fd == -1) return false;
  in_addr_t address = INADDR_NONE;
  if (IsDottedAddress(host)) {
    address = ::inet_addr(host);
  } else {
    addrinfo hints{};
    hints.ai_family = AF_INET;
    hints.ai_socktype = SOCK_STREAM;
    addrinfo* found = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &found) == 0 && found != nullptr) {
      address = reinterpret_cast<const sockaddr_in*>(found->ai_addr)->sin_addr.s_addr;
    }
    // An unknown name must not become address 0, which this system takes
    // for the machine itself.
    if (found != nullptr) ::freeaddrinfo(found);
  }
  bool ok = false;
  if (address != INADDR_NONE) {
    address_ = SocketAddress(address, port);
    int result;
    do {
      result = ::connect(fd, reinterpret_cast<const sockaddr*>(&address_), sizeof address_);
    } while (result != 0 && errno == EINTR);
    ok = result == 0;
    if (ok) {
      // Each message goes out in one send; sending it at once keeps a
      // request and its answer from waiting on each other.
      int on = 1;
      ::setsockopt(fd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    }
  }
  Release();
  return ok;
}

bool CKVSocket::Listen(int backlog) {
  int fd = Acquire();
  if (fd == -1) return false;
  bool ok = ::listen(fd, backlog) == 0;
  int error = errno;
  Release();
  errno = error;  // the caller names why the listen failed
  return ok;
}

bool CKVSocket::Accept(CKVSocket* target) {
  if (target == nullptr) return false;
  int fd = Acquire();
  if (fd == -1) return false;
  sockaddr_in peer{};
  socklen_t size = sizeof peer;
  int accepted;
  do {
    size = sizeof peer;
    accepted = ::accept4(fd, reinterpret_cast<sockaddr*>(&peer), &size, SOCK_CLOEXEC);
  } while (accepted < 0 && (errno == EINTR || errno == ECONNABORTED));
  int error = errno;
  Release();
  if (accepted < 0) {
    errno = error;  // the caller tells running out of descriptors from the rest
    return false;
  }
  int on = 1;
  ::setsockopt(accepted, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  target->Attach(accepted);
  target->address_ = peer;
  return true;
}

int CKVSocket::Send(const void* buffer, int length, int flags) {
  int fd = Acquire();
  if (fd == -1) return 0;
  int result = -1;
  if (buffer != nullptr && length >= 0) {
    ssize_t sent;
    do {
      sent = ::send(fd, buffer, static_cast<size_t>(length), flags | MSG_NOSIGNAL);
    } while (sent < 0 && errno == EINTR);
    result = static_cast<int>(sent);
  }
  Release();
  return result;
}

bool CKVSocket::ReceiveAll(int fd, uint8_t* into, uint32_t count, int flags,
                           const Deadline* deadline, uint32_t* came) {
  uint32_t done = 0;
  if (came != nullptr) *came = 0;
  while (done < count) {
    if (deadline != nullptr) {
      // Waits for the next bytes no longer than the deadline; a peer that
      // stops in the middle of a message holds the connection no longer.
      auto left = std::chrono::ceil<std::chrono::milliseconds>(*deadline - std::chrono::steady_clock::now());
      pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
      int ready = left.count() > 0 ? ::poll(&p, 1, static_cast<int>(std::min<int64_t>(left.count(), 1 << 30))) : 0;
      if (ready < 0 && errno == EINTR) continue;
      if (ready == 0) {
        partialTimedOut_ = true;
        refused_ = true;
        SetReceiveError("message refused: its rest did not come within " +
                        std::to_string(partialLimit_.load()) + " ms of its first byte");
        return false;
      }
    }
    ssize_t got = ::recv(fd, into + done, count - done, flags);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      SetReceiveError(std::string("receive failed: ") + std::strerror(errno));
      return false;
    }
    if (got == 0) {
      SetReceiveError("the connection ended");
      return false;
    }
    done += static_cast<uint32_t>(got);
    if (came != nullptr) *came = done;
  }
  return true;
}

void CKVSocket::SetReceiveError(std::string text) {
  std::lock_guard lock(errorMutex_);
  receiveError_ = std::move(text);
}

std::string CKVSocket::LastReceiveError() const {
  std::lock_guard lock(errorMutex_);
  return receiveError_;
}

uint32_t CKVSocket::ReceiveMessage(uint8_t** buffer, uint32_t* length, int flags) {
  if (buffer == nullptr || length == nullptr) return 0;
  *buffer = nullptr;
  *length = 0;
  int fd = Acquire();
  if (fd == -1) {
    SetReceiveError("the socket is not open");
    return 0;
  }
  uint32_t result = 0;
  partialTimedOut_ = false;
  refused_ = false;
  midMessage_ = false;
  uint8_t header[kMessageHeaderSize];
  // Between messages the peer may be silent as long as it likes; once a
  // message has begun, its rest must come within the limit (when set).
  Deadline deadline{};
  const Deadline* limit = nullptr;
  bool started = ReceiveAll(fd, header, 1, flags, nullptr);
  if (started && partialLimit_.load() > 0) {
    deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(partialLimit_.load());
    limit = &deadline;
  }
  // A connection that ends (or fails) once a message has begun leaves that
  // message cut short: said with how much of it came, so that neither side
  // takes a peer that went in the middle of a message for one that closed
  // between messages.
  auto cutShort = [&](uint32_t came, const std::string& whole) {
    // This side ending the connection (a close, a shut-down) cuts no
    // message of the peer's short.
    if (refused_ || endedHere_) return;
    midMessage_ = true;
    SetReceiveError(LastReceiveError() + " in the middle of a message: " + std::to_string(came) +
                    " of " + whole + " came");
  };
  uint32_t came = 0;
  if (!started) {
    // Nothing of a message came: the connection ended between messages.
  } else if (!ReceiveAll(fd, header + 1, sizeof header - 1, flags, limit, &came)) {
    cutShort(1 + came, "the " + std::to_string(kMessageHeaderSize) + " bytes of its header");
  } else {
    const uint32_t size = vx::target::Read32(header, vx::target::kLittleEndianOrder);
    if (const char* why = CheckMessageLength(size)) {
      refused_ = true;
      SetReceiveError("message refused: its length field " + std::to_string(size) + " " + why);
    } else if (auto* message = new (std::nothrow) uint8_t[size + 1]()) {
      std::memcpy(message, header, sizeof header);
      if (ReceiveAll(fd, message + sizeof header, size - kMessageHeaderSize, flags, limit, &came)) {
        *buffer = message;
        *length = size;
        result = size;
        SetReceiveError({});
      } else {
        delete[] message;
        cutShort(kMessageHeaderSize + came, "its " + std::to_string(size) + " bytes");
      }
    } else {
      refused_ = true;
      SetReceiveError("no memory for a message of " + std::to_string(size) + " bytes");
    }
  }
  Release();
  return result;
}

bool CKVSocket::Close() {
  std::unique_lock lock(mutex_);
  endedHere_ = true;
  int fd = handle_.exchange(-1);
  if (fd == -1) return false;
  // Wakes a receive, send or accept blocked on this handle in another thread;
  // closing alone does not do that here.
  ::shutdown(fd, SHUT_RDWR);
  idle_.wait(lock, [this] { return users_ == 0; });
  return ::close(fd) == 0;
}

bool CKVSocket::ShutDown(int how) {
  // Under the lock Close takes: the descriptor is never one that Close has
  // given back and another connection has since been given.
  std::lock_guard lock(mutex_);
  if (how != SHUT_WR) endedHere_ = true;
  int fd = handle_.load();
  return fd != -1 && ::shutdown(fd, how) == 0;
}

bool CKVSocket::Attach(int handle) {
  endedHere_ = false;
  int old = handle_.exchange(handle);
  if (old != -1 && old != handle) ::close(old);
  return true;
}

uint16_t CKVSocket::LocalPort() const {
  int fd = handle_.load();
  if (fd == -1) return 0;
  sockaddr_in local{};
  socklen_t size = sizeof local;
  if (::getsockname(fd, reinterpret_cast<sockaddr*>(&local), &size) != 0) return 0;
  return ntohs(local.sin_port);
}

}  // namespace vx::comm
