// The client manager: connection, requests and the receive thread.
//
// Each connection's socket, callback and flags live in one record that the
// receive thread shares, so a thread that outlives its connection (one
// ended from inside the callback) never touches the next connection's.
// Disconnecting closes the socket, which wakes the receive thread, and waits
// for it to end unless it is the receive thread itself that disconnects.
#include "comm_client.h"

#include <arpa/inet.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <new>
#include <span>
#include <string_view>
#include <vector>

#include <vx/target/byte_order.h>

#include "kv_socket.h"
#include "tesk_protocol.h"

namespace vx::comm::client {

namespace {

using tesk::Bytes;

struct Connection {
  std::unique_ptr<CKVSocket> socket;
  ServerMessageCallback callback = nullptr;
  std::atomic<bool> running{false};
  std::atomic<bool> connected{false};
};

// The local command-12 message: code, text (at most 254 characters) and its
// zero, and one further byte the length counts.
void Report(ServerMessageCallback callback, uint32_t code, const char* text) {
  if (callback == nullptr) return;
  std::string_view view = text != nullptr ? std::string_view(text).substr(0, 254) : std::string_view();
  uint32_t length = static_cast<uint32_t>(14 + view.size());
  std::vector<uint8_t> message(length, 0);
  using namespace vx::target;
  Write32(message.data(), length, kLittleEndianOrder);
  Write32(message.data() + 4, kLocalTextCommand, kLittleEndianOrder);
  Write32(message.data() + 8, code, kLittleEndianOrder);
  if (!view.empty()) std::memcpy(message.data() + 12, view.data(), view.size());
  callback(message.data(), length);
}

// The loss report: kConnectionLostText, and when the connection did not
// simply end between messages (the server sent what cannot be a message,
// went or fell silent in the middle of one, or the connection failed), the
// server's address and what happened: a server that breaks the protocol is
// not to be taken for one that was stopped.
std::string LostText(const CKVSocket& socket) {
  std::string text = kConnectionLostText;
  const std::string why = socket.LastReceiveError();
  if (!socket.MessageRefused() && !socket.EndedMidMessage() && !why.starts_with("receive failed"))
    return text;
  char dotted[INET_ADDRSTRLEN] = {};
  ::inet_ntop(AF_INET, &socket.Address().sin_addr, dotted, sizeof dotted);
  text.resize(text.size() - 2);  // the line end goes after the cause
  return text + " The server at " + dotted + " port " +
         std::to_string(ntohs(socket.Address().sin_port)) + ": " + why + "\r\n";
}

void ServerReceiveLoop(std::shared_ptr<Connection> connection) {
  connection->running = true;
  while (connection->running && connection->connected) {
    uint8_t* message = nullptr;
    uint32_t length = 0;
    if (connection->socket->ReceiveMessage(&message, &length, 0) == 0) {
      Report(connection->callback, 0, LostText(*connection->socket).c_str());
      break;
    }
    std::unique_ptr<uint8_t[]> owned(message);
    if (length != 0 && connection->callback != nullptr) connection->callback(message, length);
  }
  connection->running = false;
  connection->connected = false;
}

class CommClientMgr final : public ICommClientMgr {
 public:
  ~CommClientMgr() override { DisconnectServer(); }

  int32_t ConnectServer(const char* host, uint32_t port, ServerMessageCallback callback) override {
    // A manager holds one connection: a new one replaces it.
    DisconnectServer();
    auto connection = std::make_shared<Connection>();
    connection->socket.reset(new (std::nothrow) CKVSocket);
    if (connection->socket == nullptr) return 2;
    if (!connection->socket->Create(0, 0, 0)) return 3;
    uint16_t wanted = static_cast<uint16_t>(port & 0xFFFF);
    if (wanted == 0) wanted = kDefaultServerPort;
    if (!connection->socket->Connect(host != nullptr ? host : kDefaultServerHost, wanted)) {
      int error = errno;
      connection->socket->Close();
      errno = error;  // the caller names the reason
      return 3;
    }
    connection->socket->SetPartialMessageLimit(kPartialMessageWait);
    connection->callback = callback;
    connection->connected = true;
    connection_ = connection;
    receiver_ = std::thread(ServerReceiveLoop, connection);
    return 0;
  }

  void DisconnectServer() override {
    if (connection_ == nullptr) return;
    connection_->socket->Close();
    if (receiver_.joinable()) {
      // From inside the callback the receive thread ends by itself once the
      // callback returns; it holds its own share of the connection.
      if (receiver_.get_id() == std::this_thread::get_id()) {
        receiver_.detach();
      } else {
        receiver_.join();
      }
    }
    connection_.reset();
  }

  int32_t RequestConnect(const char* path, uint8_t run, uint8_t iop, uint32_t mode) override {
    return Send(tesk::EncodeConnect(path, run != 0, iop != 0, mode));
  }
  int32_t RequestDisconnect() override { return Send(tesk::EncodeBareCommand(tesk::kCmdDisconnect)); }
  int32_t RequestStop() override { return Send(tesk::EncodeBareCommand(tesk::kCmdStop)); }
  int32_t RequestRun(const char* text) override { return Send(tesk::EncodeRun(text)); }
  int32_t RequestDataFile(uint32_t processor, const char* path, uint32_t loadAddress) override {
    return Send(tesk::EncodeDataFile(processor, path != nullptr ? path : "", loadAddress));
  }
  int32_t RequestReadMemory(uint32_t value, uint32_t count, uint32_t address) override {
    return Send(tesk::EncodeReadMemory(value, count, address));
  }
  void RequestWriteMemory(uint32_t value, const void* data, int32_t size, uint32_t address) override {
    const auto* bytes = static_cast<const uint8_t*>(data);
    while (size > 0 && bytes != nullptr) {
      uint32_t n = std::min<uint32_t>(static_cast<uint32_t>(size), tesk::kMaxDataBytes);
      Send(tesk::EncodeWriteMemory(value, address, std::span(bytes, n)));
      bytes += n;
      address += n;
      size -= static_cast<int32_t>(n);
    }
  }
  int32_t RequestSetTarget(uint32_t kind, const void* data, uint32_t size) override {
    // At most 2048 data bytes, the most one message carries.
    size = data != nullptr ? std::min(size, tesk::kMaxDataBytes) : 0;
    return Send(tesk::EncodeSetTarget(kind, std::span(static_cast<const uint8_t*>(data), size)));
  }
  int32_t RequestCoreFile(const char* path) override {
    return Send(tesk::EncodeCoreFile(path != nullptr ? path : ""));
  }
  void ReportText(uint32_t code, const char* text) override {
    Report(connection_ != nullptr ? connection_->callback : nullptr, code, text);
  }
  int32_t SendReply(uint32_t type, const void* reply) override {
    uint32_t head[2] = {};
    if (reply != nullptr) std::memcpy(head, reply, sizeof head);
    uint32_t count = std::min(head[1], tesk::kMaxDataBytes);
    const auto* data = reply != nullptr ? static_cast<const uint8_t*>(reply) + 8 : nullptr;
    return Send(tesk::EncodeReply(type, head[0], std::span(data, data != nullptr ? count : 0)));
  }
  int32_t RequestIopModules() override { return Send(tesk::EncodeBareCommand(tesk::kCmdListModules)); }

 private:
  int32_t Send(const Bytes& message) {
    if (connection_ == nullptr) return 0;
    return connection_->socket->Send(message.data(), static_cast<int>(message.size()), 0);
  }

  std::shared_ptr<Connection> connection_;
  std::thread receiver_;
};

}  // namespace

std::unique_ptr<ICommClientMgr> MakeCommClientMgr() {
  return std::unique_ptr<ICommClientMgr>(new (std::nothrow) CommClientMgr);
}

}  // namespace vx::comm::client
