// The client plug-in, loaded with dlopen as the communication utility loads
// it: its requests as they arrive at a bare listening socket, and a whole
// session with the server itself over loopback TCP, through the loss of the
// connection when the server stops.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <condition_variable>
#include <cstring>
#include <deque>
#include <mutex>

#include "comm_client.h"
#include "tesk_test_support.h"

namespace vx::comm::client {
namespace {

using tesk::Bytes;
using tesk::testing::RunningServer;

// What the callback received, in order.
struct Inbox {
  std::mutex mutex;
  std::condition_variable arrived;
  std::deque<Bytes> messages;

  // The next message, or an empty one after five seconds without any.
  Bytes Next() {
    std::unique_lock lock(mutex);
    // The condition is tested before waiting, so a message that came earlier is returned at once.
    // The time limit turns a missing message into a failed check instead of a hang.
    if (!arrived.wait_for(lock, std::chrono::seconds(5), [&] { return !messages.empty(); })) return {};
    Bytes m = std::move(messages.front());
    messages.pop_front();
    return m;
  }
  bool Empty() {
    std::lock_guard lock(mutex);
    return messages.empty();
  }
};
// Global because the callback is a plain function pointer with no argument for a context. All
// tests share it, so SetUp empties it.
Inbox inbox;

// Runs on the client's receive thread while the test waits on its own, hence the lock. The bytes
// are copied because the buffer does not outlive the call.
void Collect(const uint8_t* message, uint32_t length) {
  std::lock_guard lock(inbox.mutex);
  inbox.messages.emplace_back(message, message + length);
  inbox.arrived.notify_all();
}

class ClientPlugin : public ::testing::Test {
 protected:
  void SetUp() override {
    // Loading the library also constructs its manager, and dlclose destroys it, so manager_ is
    // borrowed and must not be deleted or used after the unload.
    library_ = ::dlopen(KVCPCLIENT_PATH, RTLD_NOW | RTLD_LOCAL);
    ASSERT_NE(library_, nullptr) << ::dlerror();
    auto get = reinterpret_cast<GetCommClientMgrFunction>(::dlsym(library_, kGetCommClientMgrName));
    ASSERT_NE(get, nullptr);
    ICommClientMgr* stored = nullptr;
    manager_ = get(&stored);
    ASSERT_EQ(stored, manager_);
    std::lock_guard lock(inbox.mutex);
    inbox.messages.clear();
  }
  // Disconnecting first joins the receive thread, so none of the library's code is still running
  // when dlclose unloads it. The null checks matter because TearDown also runs after a failed
  // assertion in SetUp.
  void TearDown() override {
    if (manager_ != nullptr) manager_->DisconnectServer();
    if (library_ != nullptr) ::dlclose(library_);
  }

  void* library_ = nullptr;
  ICommClientMgr* manager_ = nullptr;
};

TEST_F(ClientPlugin, RequestsGoOutAsTheServerReadsThem) {
  CKVSocket listener, server;
  uint16_t port = testing::ListenOnFreePort(listener);
  ASSERT_EQ(manager_->RequestRun(nullptr), 0);  // not connected: nothing sent
  // The client keeps only the low 16 bits of the port, so the extra 0x10000 must make no
  // difference.
  ASSERT_EQ(manager_->ConnectServer("127.0.0.1", 0x10000u | port, Collect), 0);
  // Accepting after ConnectServer has returned works on one thread, because the system completes
  // the connection while it waits in the listener's queue.
  ASSERT_TRUE(listener.Accept(&server));
  testing::BoundReceives(server.Handle());
  auto next = [&] {
    uint8_t* buffer = nullptr;
    uint32_t length = 0;
    server.ReceiveMessage(&buffer, &length, 0);
    Bytes m(buffer, buffer + length);
    delete[] buffer;
    return m;
  };
  // A message too short for the field reads as 0, so a truncated one fails a comparison instead of
  // being read past its end.
  auto u32 = [](const Bytes& m, size_t at) {
    uint32_t v = 0;
    if (m.size() >= at + 4) std::memcpy(&v, m.data() + at, 4);
    return v;
  };
  EXPECT_EQ(manager_->RequestRun(nullptr), 9);
  // Length 9, command 2, then the single zero byte that a null text is sent as.
  EXPECT_EQ(next(), (Bytes{9, 0, 0, 0, 2, 0, 0, 0, 0}));
  EXPECT_EQ(manager_->RequestConnect(nullptr, 1, 0, 2), 16);
  Bytes connect = next();
  EXPECT_EQ(connect.size(), 16u);
  EXPECT_EQ(connect[8], 1);
  EXPECT_EQ(u32(connect, 12), 2u);
  EXPECT_EQ(manager_->RequestDataFile(1, "a.bin", 0x80000000u), 276);
  EXPECT_EQ(next().size(), 276u);
  EXPECT_EQ(manager_->RequestCoreFile("core.elf"), 2056);
  EXPECT_EQ(next().size(), 2056u);
  std::vector<uint8_t> data(5000);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
  // 5000 bytes go out as 2048, 2048 and 904, at addresses 0x1000, 0x1800 and 0x2000, each behind
  // 20 bytes of head.
  manager_->RequestWriteMemory(7, data.data(), 5000, 0x1000);
  for (uint32_t piece : {0u, 1u, 2u}) {
    Bytes m = next();
    uint32_t count = piece < 2 ? 2048 : 904;
    ASSERT_EQ(m.size(), 20u + count);
    EXPECT_EQ(u32(m, 0), 20u + count);
    EXPECT_EQ(u32(m, 12), count);
    EXPECT_EQ(u32(m, 16), 0x1000u + piece * 2048);
    EXPECT_EQ(m[20], static_cast<uint8_t>(piece * 2048));
  }
  // Status 5, count 4, then the bytes of "abcd" as a little-endian word. The last word lies beyond
  // the count and is not sent, so the message is 20 + 4 = 24 bytes.
  const uint32_t reply[4] = {5, 4, 0x64636261, 0};
  EXPECT_EQ(manager_->SendReply(2, reply), 24);
  Bytes r = next();
  EXPECT_EQ(u32(r, 4), 25u);
  EXPECT_EQ(u32(r, 8), 2u);
  EXPECT_EQ(u32(r, 12), 5u);
  EXPECT_EQ(std::string(r.begin() + 20, r.end()), "abcd");
  // A server that closes: one loss report, nothing after it.
  server.Close();
  Bytes lost = inbox.Next();
  // 14 bytes is the length of a local report with an empty text, so passing this makes the reads
  // up to offset 12 valid.
  ASSERT_GE(lost.size(), 14u);
  EXPECT_EQ(u32(lost, 0), lost.size());
  EXPECT_EQ(u32(lost, 4), kLocalTextCommand);
  EXPECT_EQ(u32(lost, 8), 0u);
  EXPECT_STREQ(reinterpret_cast<const char*>(lost.data() + 12), kConnectionLostText);
  // The receive thread has been joined once this returns, so an empty inbox now proves that no
  // second report can follow.
  manager_->DisconnectServer();
  EXPECT_TRUE(inbox.Empty());
}

TEST_F(ClientPlugin, ACommunicationSessionWithTheServer) {
  RunningServer server;
  server.folder.InstallCommPlugin(TEST_DEVKIT_PATH, "kvcpdolphin.so");
  server.Start();
  ASSERT_EQ(manager_->ConnectServer(nullptr, server.Port(), Collect), 0);
  auto decode = [](const Bytes& m) { return tesk::DecodeServerMessage(m); };
  // Takes one message from the inbox per call, so the order of the calls below is the order the
  // server must answer in. Another kind of message gives a string that fails the comparison, where
  // std::get would throw.
  auto text = [&] {
    Bytes m = inbox.Next();
    auto decoded = decode(m);
    return std::holds_alternative<tesk::TextNotice>(decoded) ? std::get<tesk::TextNotice>(decoded).text
                                                             : std::string("(not a text)");
  };
  EXPECT_TRUE(std::holds_alternative<tesk::HelloNotice>(decode(inbox.Next())));
  Bytes block = tesk::testing::GameCubeBlock("10.0.0.7");
  // 680 block bytes behind 12 bytes of head. The next message read is already the connect text, so
  // the server sends no answer to this request.
  EXPECT_EQ(manager_->RequestSetTarget(tesk::kTargetGameCube, block.data(), 680), 692);
  EXPECT_EQ(manager_->RequestConnect(nullptr, 0, 0, 0), 16);
  EXPECT_EQ(text(), "Connecting to development kit...\r\n");
  Bytes result = inbox.Next();
  ASSERT_TRUE(std::holds_alternative<tesk::ConnectResult>(decode(result)));
  EXPECT_EQ(std::get<tesk::ConnectResult>(decode(result)).alternative, "10.0.0.7");
  // With nothing to run, the server sends a text and then a failed run result, and the session
  // goes on: the disconnect below is still answered.
  manager_->RequestRun("");
  EXPECT_EQ(text(), "No program to run\r\n");
  Bytes run = inbox.Next();
  ASSERT_TRUE(std::holds_alternative<tesk::CommandResult>(decode(run)));
  EXPECT_EQ(std::get<tesk::CommandResult>(decode(run)).command, tesk::kCmdRunResult);
  EXPECT_FALSE(std::get<tesk::CommandResult>(decode(run)).success);
  manager_->RequestDisconnect();
  EXPECT_EQ(text(), "Disconnecting from development kit...\r\n");
  EXPECT_TRUE(std::holds_alternative<tesk::CommandResult>(decode(inbox.Next())));
  // The server stops: the loss is reported once.
  server.app->StopServer();
  // The client's own receive thread makes this report when the socket ends; it is not a message
  // from the server.
  Bytes lost = inbox.Next();
  ASSERT_GE(lost.size(), 14u);
  EXPECT_STREQ(reinterpret_cast<const char*>(lost.data() + 12), kConnectionLostText);
}

}  // namespace
}  // namespace vx::comm::client
