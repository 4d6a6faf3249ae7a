// KVCPClient: the communication utility's way to the communication server.
// The library holds one `CommClientMgr`, handed out by `GetCommClientMgr`;
// it opens a TCP connection to the server, sends one server-protocol
// message per request operation, and runs one receive thread that hands
// every message the server sends, unchanged, to the utility's callback.
// It keeps no state about targets, programs or requests.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <thread>

namespace vx::comm::client {

// The utility's callback: one whole message (u32 length, u32 command, body)
// and its byte count; the buffer is the plug-in's and is freed when the
// callback returns.
using ServerMessageCallback = void (*)(const uint8_t* message, uint32_t length);

inline constexpr const char* kDefaultServerHost = "127.0.0.1";
inline constexpr uint16_t kDefaultServerPort = 6600;
inline constexpr uint32_t kLocalTextCommand = 12;
inline constexpr const char* kConnectionLostText = "Connection to host server has been lost!\r\n";
// How long the rest of a message from the server may take once its first
// byte has come (the server's own wait for a client's message): a server
// that sends part of a message and then nothing is given up with that
// cause, well within the utility's own wait for an answer.
inline constexpr std::chrono::milliseconds kPartialMessageWait{60000};

// The slot order is the interface the utility calls.
class ICommClientMgr {
 public:
  virtual ~ICommClientMgr() = default;                                             // 0
  // 0 connected, 1 start-up failed, 2 socket object not made, 3 socket not
  // opened or connection failed.
  virtual int32_t ConnectServer(const char* host, uint32_t port,
                                ServerMessageCallback callback) = 0;               // 1
  virtual void DisconnectServer() = 0;                                             // 2
  // Each request returns what the one send returned: the bytes sent, -1 on
  // a socket error, 0 without a connection.
  virtual int32_t RequestConnect(const char* path, uint8_t runAfterDownload, uint8_t ioProcessor,
                                 uint32_t mode) = 0;                               // 3
  virtual int32_t RequestDisconnect() = 0;                                         // 4
  virtual int32_t RequestStop() = 0;                                               // 5
  virtual int32_t RequestRun(const char* text) = 0;                                // 6
  virtual int32_t RequestDataFile(uint32_t processor, const char* path,
                                  uint32_t loadAddress) = 0;                       // 7
  virtual int32_t RequestReadMemory(uint32_t value, uint32_t count, uint32_t address) = 0;  // 8
  virtual void RequestWriteMemory(uint32_t value, const void* data, int32_t size,
                                  uint32_t address) = 0;                           // 9
  virtual int32_t RequestSetTarget(uint32_t kind, const void* data, uint32_t size) = 0;  // 10
  virtual int32_t RequestCoreFile(const char* path) = 0;                           // 11
  virtual void ReportText(uint32_t code, const char* text) = 0;                    // 12
  // `reply`: u32 status, u32 count, then count data bytes (at most 2048 sent).
  virtual int32_t SendReply(uint32_t type, const void* reply) = 0;                 // 13
  virtual int32_t RequestIopModules() = 0;                                         // 14
};

// The export: stores the library's one manager in *manager and returns it.
using GetCommClientMgrFunction = ICommClientMgr* (*)(ICommClientMgr** manager);
inline constexpr const char* kGetCommClientMgrName = "GetCommClientMgr";

// Makes a manager (the library makes exactly one, when it is loaded).
std::unique_ptr<ICommClientMgr> MakeCommClientMgr();

}  // namespace vx::comm::client
