// KVBBAWin32 as a debugger uses it: loaded with dlopen, reached only through
// its three exports, driven against the simulated kit over loopback UDP.
// The debugger's host and progress interfaces are played by the test.
#include <dlfcn.h>
#include <netinet/in.h>
#include <sys/socket.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <atomic>
#include <chrono>
#include <cstring>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <vx/comm/monitor_message.h>

#include "debugger_comm.h"
#include "debugger_test_support.h"
#include "sim_kit.h"
#include "transport.h"
#include "transport_peer.h"

namespace vx::comm::debugger {
namespace {

using namespace std::chrono_literals;

using namespace testing;

Library& Lib() {
  static Library library(BBA_PLUGIN_PATH);
  return library;
}

// The host given to the process's single object, which keeps it for good.
TestHost& ProcessHost() {
  static TestHost host;
  return host;
}

ConnRecord Record(uint16_t port) {
  ConnRecord r{};
  std::memcpy(r.address, "127.0.0.1", 10);
  r.port = port;
  return r;
}

// The plug-in's datagram socket, found among the process's descriptors by
// the one loopback UDP port that is neither the kit's nor one of `others`.
uint16_t PluginPort(const std::vector<uint16_t>& others) {
  for (int fd = 3; fd < 1024; ++fd) {
    int type = 0;
    socklen_t len = sizeof type;
    if (getsockopt(fd, SOL_SOCKET, SO_TYPE, &type, &len) != 0 || type != SOCK_DGRAM) continue;
    sockaddr_in local{};
    socklen_t n = sizeof local;
    if (getsockname(fd, reinterpret_cast<sockaddr*>(&local), &n) != 0 || local.sin_family != AF_INET)
      continue;
    uint16_t port = ntohs(local.sin_port);
    if (port != 0 && std::find(others.begin(), others.end(), port) == others.end()) return port;
  }
  return 0;
}

TEST(BbaPlugin, ExportsAndClassFactory) {
  Library& lib = Lib();
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  ASSERT_TRUE(lib.create && lib.getClass && lib.canUnload);

  void* out = reinterpret_cast<void*>(1);
  KvGuid other = kClsidKVEXI2Comm;
  other.data1 ^= 1;
  EXPECT_EQ(lib.getClass(&other, &kIidClassFactory, &out), kClassNotAvailable);
  EXPECT_EQ(out, nullptr);

  ASSERT_EQ(lib.getClass(&kClsidKVEXI2Comm, &kIidClassFactory, &out), kSOk);
  auto* factory = static_cast<IKVClassFactory*>(out);
  void* comm = reinterpret_cast<void*>(1);
  EXPECT_EQ(factory->CreateInstance(factory, kIidCommunication, &comm), kNoAggregation);
  EXPECT_EQ(comm, nullptr);
  EXPECT_EQ(factory->CreateInstance(nullptr, kIidClassFactory, &comm), kENoInterface);
  EXPECT_EQ(lib.canUnload(), kSOk) << "a factory alone does not keep the library";

  // An object made by the factory: count 1 after the factory's own release;
  // the user's release destroys it.
  factory->LockServer(1);
  ASSERT_EQ(factory->CreateInstance(nullptr, kIidCommunication, &comm), kSOk);
  auto* object = static_cast<IKVCommunication*>(comm);
  EXPECT_EQ(lib.canUnload(), kSFalse);
  void* same = nullptr;
  for (const KvGuid& iid : {kIidUnknown, kIidDebuggerPlugin, kIidCommunication}) {
    ASSERT_EQ(object->QueryInterface(iid, &same), kSOk);
    EXPECT_EQ(same, comm);
    EXPECT_EQ(object->Release(), 1u);
  }
  EXPECT_EQ(object->QueryInterface(kIidClassFactory, &same), kENoInterface);
  EXPECT_EQ(same, nullptr);
  // Without a host it can neither register nor start its receive loop.
  EXPECT_EQ(object->RegisterPlugin(5), -1);
  EXPECT_EQ(object->StartReceiveThread(0, 0), -1);
  EXPECT_STREQ(object->GetCommunicationType(0), "TDEV_COMMS");
  EXPECT_EQ(object->ReservedOperation(1, 2), 0);
  uint32_t length = 7;
  EXPECT_EQ(object->ReadMessage(0, 0, nullptr, &length), kCommFailed) << "not open";
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(object->IsConnected(0), 0);
  EXPECT_EQ(object->CloseConnection(0), 0);
  EXPECT_EQ(object->Release(), 0u);
  factory->LockServer(0);
  EXPECT_EQ(lib.canUnload(), kSOk);
  EXPECT_EQ(factory->Release(), 0u);
}

TEST(BbaPlugin, DebuggerSessionAgainstTheKit) {
  Library& lib = Lib();
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  simkit::SimKit kit;
  TestHost& host = ProcessHost();
  TestHost otherHost;

  void* out = nullptr;
  EXPECT_EQ(lib.create(&kIidCommunication, &out, &host, 0, 0, nullptr), 0);
  ASSERT_NE(out, nullptr);
  auto* comm = static_cast<IKVCommunication*>(out);
  void* again = nullptr;
  EXPECT_EQ(lib.create(&kIidCommunication, &again, &otherHost, 0, 0, nullptr), 0);
  EXPECT_EQ(again, out) << "one object per process";
  comm->Release();

  // Registration goes to the first host only.
  EXPECT_EQ(comm->RegisterPlugin(42), 0);
  EXPECT_EQ(host.entries, (std::vector<std::string>{"Plugin=Communication/0",
                                                    "CommunicationType=TDEV_COMMS/42"}));
  ASSERT_EQ(host.links.size(), 1u);
  EXPECT_EQ(host.links[0], std::make_pair(reinterpret_cast<void*>(uintptr_t{1}), reinterpret_cast<void*>(uintptr_t{2})));
  EXPECT_TRUE(otherHost.entries.empty());

  // An empty queue on a closed link, then the link opened.
  TestProgress progress;
  ConnRecord record = Record(kit.port());
  int32_t status = -5;
  ASSERT_EQ(comm->OpenConnection(&status, &record, &progress), 0);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(progress.texts, std::vector<std::string>{"Waiting for response from debug monitor."});
  EXPECT_EQ(comm->OpenConnection(&status, &record, &progress), -1) << "already open";
  EXPECT_EQ(comm->IsConnected(0), 1);
  uint32_t length = 9;
  EXPECT_EQ(comm->ReadMessage(0, 0, nullptr, &length), 0);
  EXPECT_EQ(length, 0u);
  EXPECT_EQ(comm->StartReceiveThread(1, 0), -1);
  ASSERT_EQ(comm->StartReceiveThread(0, 77), 0);

  // Memory written and read back through the monitor's commands.
  std::vector<uint8_t> data = {1, 2, 3, 4, 5, 6, 7, 8};
  std::optional<QdxMessage> write = MakeWriteMemory(0x80001000, data);
  ASSERT_TRUE(write);
  ASSERT_EQ(Send(comm, *write), 0);
  std::optional<QdxMessage> ack = NextMessage(comm);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->command(), kQdxAck);
  EXPECT_EQ(kit.ReadMemory(0x80001000, 8), data);
  ASSERT_EQ(Send(comm, MakeReadMemory(0x80001002, 4)), 0);
  ack = NextMessage(comm);
  ASSERT_TRUE(ack);
  EXPECT_EQ(std::vector<uint8_t>(ack->body().begin(), ack->body().end()),
            (std::vector<uint8_t>{3, 4, 5, 6}));

  // Registers: set 0 word 3 written, all sets read back.
  std::array<uint8_t, 4> r3 = {0xDE, 0xAD, 0xBE, 0xEF};
  std::optional<QdxMessage> setRegs = MakeWriteRegisters(0, 3, 3, r3);
  ASSERT_TRUE(setRegs);
  ASSERT_EQ(Send(comm, *setRegs), 0);
  ASSERT_TRUE(NextMessage(comm));
  ASSERT_EQ(Send(comm, MakeReadRegisters(0, 0, 36)), 0);
  ack = NextMessage(comm);
  ASSERT_TRUE(ack);
  ASSERT_TRUE(HasRegisterSets(*ack));
  EXPECT_EQ(ack->U32(qdx::kRegisterSet0 + 3 * 4), 0xDEADBEEFu);
  EXPECT_EQ(kit.Registers()[12], 0xDE);

  // Datagrams from a stranger at the plug-in's port never reach the queue,
  // whatever sequence number they carry.
  comm::testing::UdpEndpoint stranger;
  uint16_t pluginPort = PluginPort({kit.port(), stranger.port()});
  ASSERT_NE(pluginPort, 0);
  sockaddr_in to = comm::testing::Loopback(pluginPort);
  QdxMessage fake = MakeStop();
  for (uint32_t seq = 95; seq < 140; ++seq)
    stranger.SendTo(to, comm::testing::Wire(kCcSeq, seq, 0, fake.bytes()));

  // Run: the program's console text is answered, its stop notice
  // acknowledged; then stop.
  std::string problem;
  ASSERT_TRUE(kit.LoadProgram("print hello\nexception 0x80003100 7\n", &problem)) << problem;
  ASSERT_EQ(Send(comm, MakeRun()), 0);
  ack = NextMessage(comm);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->command(), kQdxAck);
  std::optional<QdxMessage> text = NextMessage(comm);
  ASSERT_TRUE(text);
  ASSERT_EQ(text->command(), kQdxFileWrite);
  std::string problem2;
  std::optional<QdxTargetRequest> request = DecodeTargetRequest(*text, &problem2);
  ASSERT_TRUE(request) << problem2;
  EXPECT_EQ(std::string(request->data.begin(), request->data.end()), std::string("hello\n", 6) + '\0');
  ASSERT_EQ(Send(comm, MakeFileWriteAnswer(static_cast<int32_t>(request->data.size()))), 0);
  std::optional<QdxMessage> stopped = NextMessage(comm);
  ASSERT_TRUE(stopped);
  ASSERT_EQ(stopped->command(), kQdxStopped);
  QdxStopNotice notice = DecodeStopNotice(*stopped);
  EXPECT_EQ(notice.stopAddress, 0x80003100u);
  EXPECT_EQ(notice.exception, 7);
  ASSERT_EQ(Send(comm, MakeAck()), 0);
  // Stop: acknowledged, then the stop notice with the program counter
  // (register set 0's last word).
  std::array<uint8_t, 4> pc = {0x80, 0x00, 0x42, 0x10};
  std::optional<QdxMessage> setPc = MakeWriteRegisters(0, 36, 36, pc);
  ASSERT_TRUE(setPc);
  ASSERT_EQ(Send(comm, *setPc), 0);
  ASSERT_TRUE(NextMessage(comm));
  ASSERT_EQ(Send(comm, MakeStop()), 0);
  ack = NextMessage(comm);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->command(), kQdxAck);
  stopped = NextMessage(comm);
  ASSERT_TRUE(stopped);
  ASSERT_EQ(stopped->command(), kQdxStopped);
  EXPECT_EQ(DecodeStopNotice(*stopped).stopAddress, 0x80004210u);
  ASSERT_EQ(Send(comm, MakeAck()), 0);
  EXPECT_EQ(comm->ReadMessage(0, 0, nullptr, &length), 0);
  if (length != 0) {
    std::optional<QdxMessage> extra = NextMessage(comm);
    ADD_FAILURE() << "queued from elsewhere: command " << (extra ? int(extra->command()) : -1);
  }
  EXPECT_TRUE(kit.Problems().empty());

  // Headers whose length field is below a header or above the largest
  // message are dropped before anything is allocated; the stream goes on.
  for (uint32_t bad : {0u, 63u, static_cast<uint32_t>(kQdxMaxMessage + 1), 0xFFFFFFFFu}) {
    std::array<uint8_t, 64> header{};
    for (int i = 0; i < 4; ++i) header[i] = static_cast<uint8_t>(bad >> (24 - 8 * i));
    header[4] = kQdxStopped;
    kit.SendRaw(header);
  }
  QdxMessage good = MakeFileCloseAnswer();
  kit.SendRaw(good.bytes());
  std::optional<QdxMessage> after = NextMessage(comm);
  ASSERT_TRUE(after);
  EXPECT_EQ(std::vector<uint8_t>(after->bytes().begin(), after->bytes().end()),
            std::vector<uint8_t>(good.bytes().begin(), good.bytes().end()));

  // A message the console never acknowledges is not larger than a packet.
  std::vector<uint8_t> tooLong(3000, 0);
  EXPECT_EQ(comm->WriteMessage(0, tooLong.data(), 3000), kCommFailed);

  // Closing waits for the receive loop to leave the transport; then the
  // loop ends and lets the object go.
  EXPECT_EQ(comm->CloseConnection(0), 0);
  EXPECT_EQ(comm->IsConnected(0), 0);
  EXPECT_EQ(comm->StopReceiveThread(0), 0);
  host.JoinAll();
  EXPECT_EQ(comm->ReadMessage(0, 0, nullptr, &length), kCommFailed);
  EXPECT_EQ(Send(comm, MakeStop()), kCommFailed);
}

TEST(BbaPlugin, RefusedConnectionsAndThreads) {
  Library& lib = Lib();
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  void* out = nullptr;
  ASSERT_EQ(lib.create(&kIidCommunication, &out, &ProcessHost(), 0, 0, nullptr), 0);
  auto* comm = static_cast<IKVCommunication*>(out);
  ASSERT_NE(comm, nullptr);

  // The user cancels while the handshake waits for a kit that never
  // answers; the failure comes back as the transport's cancelled result.
  comm::testing::UdpEndpoint nobody;
  TestProgress progress;
  progress.cancel = true;
  ConnRecord record = Record(nobody.port());
  int32_t status = -5;
  EXPECT_LT(comm->OpenConnection(&status, &record, &progress), 0);
  EXPECT_GE(progress.asked.load(), 1);
  EXPECT_EQ(comm->IsConnected(0), 0);
  ASSERT_FALSE(progress.texts.empty());
  EXPECT_EQ(progress.texts.back(), "Failed to open cc communications: the connect was cancelled");

  // Nothing listens where the record points: the failure names it, in the
  // words the dev-kit plug-in over the same link uses.
  uint16_t closed = 0;
  {
    comm::testing::UdpEndpoint gone;
    closed = gone.port();
  }
  TestProgress unanswered;
  ConnRecord none = Record(closed);
  EXPECT_LT(comm->OpenConnection(&status, &none, &unanswered), 0);
  EXPECT_EQ(unanswered.texts, std::vector<std::string>{"Failed to open cc communications: no development kit "
                                                       "answers at 127.0.0.1 port " + std::to_string(closed)});
  EXPECT_EQ(comm->IsConnected(0), 0);

  // An address that is no address.
  ConnRecord bad = Record(nobody.port());
  std::memset(bad.address, 'x', sizeof bad.address);  // not even terminated
  EXPECT_LT(comm->OpenConnection(&status, &bad, nullptr), 0);
  EXPECT_EQ(comm->IsConnected(0), 0);

  // A host that cannot start the receive loop.
  ProcessHost().refuseThreads = true;
  EXPECT_EQ(comm->StartReceiveThread(0, 0), -1);
  ProcessHost().refuseThreads = false;
  comm->Release();
}

}  // namespace
}  // namespace vx::comm::debugger
