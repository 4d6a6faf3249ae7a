// Test helpers for the server: a scratch program folder with plug-ins put
// where the server looks for them, an application started on a free
// loopback port, and a client over real TCP whose every receive waits at
// most a few seconds.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <variant>

#include "loopback_sockets.h"
#include "tesk_app.h"
#include "tesk_protocol.h"
#include "vx/testing/test_support.h"

namespace vx::tesk::testing {

namespace fs = std::filesystem;

// Waits (at most five seconds) until `done` holds.
inline bool WaitUntil(const std::function<bool()>& done) {
  for (int i = 0; i < 5000; ++i) {
    if (done()) return true;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return done();
}

struct ProgramFolder {
  vx::testing::ScratchFolder scratch;

  std::string Path() const { return scratch.path().string(); }
  void Install(const std::string& library, const std::string& folder, const std::string& name) const {
    fs::path to = scratch.path() / folder;
    fs::create_directories(to);
    fs::copy_file(library, to / name, fs::copy_options::overwrite_existing);
  }
  void InstallCommPlugin(const std::string& library, const std::string& name) const {
    Install(library, kCommPluginFolder, name);
  }
  void InstallPrefMgr(const std::string& library, const std::string& name) const {
    Install(library, kPrefMgrFolder, name);
  }
};

// One message as the client received it.
struct Received {
  Bytes bytes;
  ServerMessage Decode() const { return DecodeServerMessage(bytes); }
  template <typename T>
  T As() const {
    ServerMessage decoded = Decode();
    if (!std::holds_alternative<T>(decoded)) {
      ADD_FAILURE() << "unexpected message of " << bytes.size() << " bytes, command "
                    << (bytes.size() >= 8 ? bytes[4] : -1);
      return T{};
    }
    return std::get<T>(decoded);
  }
};

class TestClient {
 public:
  explicit TestClient(uint16_t port) {
    EXPECT_TRUE(socket_.Create(0, 0, 0));
    connected_ = socket_.Connect("127.0.0.1", port);
    EXPECT_TRUE(connected_);
    comm::testing::BoundReceives(socket_.Handle());
  }
  bool Connected() const { return connected_; }

  void Send(const Bytes& message) { SendMessage(socket_, message); }
  // The next message; an empty one when none came (the connection ended or
  // the bounded wait ran out).
  Received Next() {
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    Received got;
    if (socket_.ReceiveMessage(&buffer, &length, 0) != 0) got.bytes.assign(buffer, buffer + length);
    delete[] buffer;
    return got;
  }
  std::string NextText() { return Next().As<TextNotice>().text; }
  void ExpectHello() { EXPECT_EQ(Next().As<HelloNotice>().version, kProtocolVersion); }
  void Close() { socket_.Close(); }
  comm::CKVSocket& Socket() { return socket_; }

 private:
  comm::CKVSocket socket_;
  bool connected_ = false;
};

// An application over a scratch program folder, listening on a free port.
struct RunningServer {
  ProgramFolder folder;
  std::unique_ptr<TeskApplication> app;

  void Start() {
    app = std::make_unique<TeskApplication>(folder.Path());
    app->ScanPrefMgrPlugins();
    ASSERT_TRUE(app->StartServerOnAnyPort(nullptr));
  }
  uint16_t Port() const { return app->Server().Port(); }
  std::unique_ptr<TestClient> Client() {
    auto client = std::make_unique<TestClient>(Port());
    client->ExpectHello();
    return client;
  }
};

// A GameCube client block whose first text is the connection alternatives.
inline Bytes GameCubeBlock(const std::string& alternatives) {
  Bytes block(kGameCubeBlockSize, 0);
  std::copy(alternatives.begin(), alternatives.end(), block.begin());
  return block;
}

}  // namespace vx::tesk::testing
