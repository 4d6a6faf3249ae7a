// KVComm_GDEV_Win32 as a debugger uses it: loaded with dlopen, reached only
// through its three exports, and talking to the simulated kit through the
// EXI2 stand-in library, which it finds through ODEMUSDKBIN (mode 1). The
// debugger's host and progress interfaces are played by the test.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <vx/comm/monitor_message.h>

#include "debugger_comm.h"
#include "debugger_test_support.h"
#include "sim_kit.h"
#include "transport_peer.h"
#include "vx/testing/test_support.h"

namespace vx::comm::debugger {
namespace {

using namespace testing;

constexpr int32_t kNoLibrary = -10009;
constexpr int32_t kCancelled = -10017;
constexpr const char* kVendorLibrary = "odemu_exi2_comm.dll";

Library& GdevLib() {
  static Library library(GDEV_PLUGIN_PATH);
  return library;
}

// The host given to the process's single object, which keeps it for good.
TestHost& GdevProcessHost() {
  static TestHost host;
  return host;
}

// The single object of the process, with the process's host.
IKVCommunication* Single() {
  void* out = nullptr;
  if (GdevLib().create == nullptr || GdevLib().create(&kIidCommunication, &out, &GdevProcessHost(), 0, 0, nullptr) != 0)
    return nullptr;
  auto* comm = static_cast<IKVCommunication*>(out);
  if (comm != nullptr) comm->Release();  // the module keeps its own reference
  return comm;
}

ConnRecord GdevRecord(uint32_t mode) {
  ConnRecord r{};
  r.mode = mode;
  return r;
}

// Whether a vendor library from `folder` is mapped into the process now.
bool VendorLibraryLoaded(const std::string& folder) {
  std::ifstream maps("/proc/self/maps");
  std::string line;
  std::string wanted = (std::filesystem::path(folder) / kVendorLibrary).string();
  while (std::getline(maps, line))
    if (line.ends_with(wanted)) return true;
  return false;
}

// The kit's memory written and read back through the monitor's commands.
void ExpectMemoryRoundTrip(IKVCommunication* comm, simkit::SimKit& kit, uint32_t address,
                           const std::vector<uint8_t>& data) {
  std::optional<QdxMessage> write = MakeWriteMemory(address, data);
  ASSERT_TRUE(write);
  ASSERT_EQ(Send(comm, *write), 0);
  std::optional<QdxMessage> ack = NextMessage(comm);
  ASSERT_TRUE(ack);
  EXPECT_EQ(ack->command(), kQdxAck);
  EXPECT_EQ(kit.ReadMemory(address, data.size()), data);
  ASSERT_EQ(Send(comm, MakeReadMemory(address, static_cast<uint32_t>(data.size()))), 0);
  ack = NextMessage(comm);
  ASSERT_TRUE(ack);
  EXPECT_EQ(std::vector<uint8_t>(ack->body().begin(), ack->body().end()), data);
}

TEST(GdevPlugin, ExportsOnlyTheThreeEntriesAndNamesItsLink) {
  vx::testing::ScratchFolder scratch;
  EXPECT_EQ(vx::testing::ExportedNames(GDEV_PLUGIN_PATH, scratch.path()),
            (std::vector<std::string>{"CreatePlugin5", "DllCanUnloadNow", "DllGetClassObject"}));
  Library& lib = GdevLib();
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  ASSERT_TRUE(lib.create && lib.getClass && lib.canUnload);

  // The framework's class, factory and refusals, as KVBBAWin32 has them.
  void* out = reinterpret_cast<void*>(1);
  KvGuid other = kClsidKVEXI2Comm;
  other.data4[7] ^= 1;
  EXPECT_EQ(lib.getClass(&other, &kIidClassFactory, &out), kClassNotAvailable);
  ASSERT_EQ(lib.getClass(&kClsidKVEXI2Comm, &kIidClassFactory, &out), kSOk);
  auto* factory = static_cast<IKVClassFactory*>(out);
  void* made = nullptr;
  EXPECT_EQ(factory->CreateInstance(factory, kIidCommunication, &made), kNoAggregation);
  ASSERT_EQ(factory->CreateInstance(nullptr, kIidCommunication, &made), kSOk);
  auto* object = static_cast<IKVCommunication*>(made);
  EXPECT_EQ(lib.canUnload(), kSFalse);
  // The type text with no connection open; no host, so nothing registers.
  EXPECT_STREQ(object->GetCommunicationType(0), "EXI2_COMMS");
  EXPECT_EQ(object->RegisterPlugin(1), -1);
  EXPECT_EQ(object->Release(), 0u);
  EXPECT_EQ(factory->Release(), 0u);
  EXPECT_EQ(lib.canUnload(), kSOk);

  // Registered with the debugger under its own type.
  IKVCommunication* comm = Single();
  ASSERT_NE(comm, nullptr);
  GdevProcessHost().entries.clear();
  EXPECT_EQ(comm->RegisterPlugin(42), 0);
  EXPECT_EQ(GdevProcessHost().entries,
            (std::vector<std::string>{"Plugin=Communication/0", "CommunicationType=EXI2_COMMS/42"}));
}

TEST(GdevPlugin, ADebuggerSessionWithTheKitThroughTheExi2Library) {
  Library& lib = GdevLib();
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  simkit::SimKit kit;
  setenv("ODEMUSDKBIN", EXI2_STANDIN_DIR, 1);
  setenv("VX_EXI2_KIT_PORT", std::to_string(kit.port()).c_str(), 1);
  IKVCommunication* comm = Single();
  ASSERT_NE(comm, nullptr);

  for (int connection = 1; connection <= 2; ++connection) {
    SCOPED_TRACE(connection);
    // Each connection loads the vendor library; the close before unloaded it.
    EXPECT_FALSE(VendorLibraryLoaded(EXI2_STANDIN_DIR));
    TestProgress progress;
    ConnRecord record = GdevRecord(1);
    int32_t status = -5;
    ASSERT_EQ(comm->OpenConnection(&status, &record, &progress), 0);
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(VendorLibraryLoaded(EXI2_STANDIN_DIR));
    EXPECT_EQ(progress.texts, std::vector<std::string>{"Waiting for response from debug monitor."});
    EXPECT_EQ(comm->OpenConnection(&status, &record, &progress), -1) << "already open";
    EXPECT_EQ(comm->IsConnected(0), 1);
    EXPECT_STREQ(comm->GetCommunicationType(0), "EXI2_COMMS");
    ASSERT_EQ(comm->StartReceiveThread(0, 7), 0);

    // The largest body a message carries: more than one packet of the link
    // under the stand-in.
    std::vector<uint8_t> data(kQdxMaxBody);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 5 + connection);
    ExpectMemoryRoundTrip(comm, kit, 0x80002000, data);

    // The program's console text arrives as the console's own request.
    std::string problem;
    ASSERT_TRUE(kit.LoadProgram("print gdev\nend\n", &problem)) << problem;
    ASSERT_EQ(Send(comm, MakeRun()), 0);
    std::optional<QdxMessage> ack = NextMessage(comm);
    ASSERT_TRUE(ack);
    EXPECT_EQ(ack->command(), kQdxAck);
    std::optional<QdxMessage> text = NextMessage(comm);
    ASSERT_TRUE(text);
    ASSERT_EQ(text->command(), kQdxFileWrite);
    std::optional<QdxTargetRequest> request = DecodeTargetRequest(*text, &problem);
    ASSERT_TRUE(request) << problem;
    EXPECT_EQ(std::string(request->data.begin(), request->data.end()), std::string("gdev\n", 5) + '\0');
    ASSERT_EQ(Send(comm, MakeFileWriteAnswer(static_cast<int32_t>(request->data.size()))), 0);
    // The program's end comes as a stop notice, which the debugger answers.
    std::optional<QdxMessage> ended = NextMessage(comm);
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->command(), kQdxStopped);
    ASSERT_EQ(Send(comm, MakeAck()), 0);
    EXPECT_TRUE(kit.WaitForLog("done end", std::chrono::seconds(10)));

    // Closing waits for the receive loop, then unloads the library.
    EXPECT_EQ(comm->CloseConnection(0), 0);
    EXPECT_EQ(comm->IsConnected(0), 0);
    EXPECT_EQ(comm->StopReceiveThread(0), 0);
    GdevProcessHost().JoinAll();
    uint32_t length = 0;
    EXPECT_EQ(comm->ReadMessage(0, 0, nullptr, &length), kCommFailed);
    EXPECT_EQ(Send(comm, MakeStop()), kCommFailed);
  }
  EXPECT_FALSE(VendorLibraryLoaded(EXI2_STANDIN_DIR));
  EXPECT_TRUE(kit.Problems().empty());
}

// A UDP port on loopback where nothing listens.
uint16_t ClosedPort() {
  comm::testing::UdpEndpoint probe;
  uint16_t port = probe.port();
  return port;
}

TEST(GdevPlugin, OpensThatCannotSucceedFailWithTheLinksCodeAndReason) {
  Library& lib = GdevLib();
  ASSERT_NE(lib.handle, nullptr) << dlerror();
  simkit::SimKit kit;
  vx::testing::ScratchFolder empty;
  const std::string kitPort = std::to_string(kit.port());
  const uint16_t nobody = ClosedPort();
  struct Case {
    const char* name;
    uint32_t mode;
    std::string folder;  // ODEMUSDKBIN
    std::string port;    // VX_EXI2_KIT_PORT
    bool cancel;
    int32_t result;
    int asked;  // how often the progress interface is asked
    std::string why;  // what the failure says after its first words
  };
  const Case cases[] = {
      // No such mode: no attempt to load, and nobody is asked.
      {"mode 2", 2, EXI2_STANDIN_DIR, kitPort, false, kNoLibrary, 0,
       "no way to find the EXI2 library was chosen"},
      // No library where the variable points: ten attempts, each asked.
      {"no library", 1, empty.path().string(), kitPort, false, kNoLibrary, 10,
       "the EXI2 library cannot be loaded: " + (empty.path() / kVendorLibrary).string()},
      // The user cancels after the first failed attempt.
      {"cancelled", 1, empty.path().string(), kitPort, true, kCancelled, 1, "the connect was cancelled"},
      // The vendor library opens no link: no kit where it looks.
      {"no kit", 1, EXI2_STANDIN_DIR, std::to_string(nobody), false, kNoLibrary, 10,
       std::string(EXI2_STANDIN_DIR) + "/" + kVendorLibrary +
           " could not open the link to the kit: no development kit answers at 127.0.0.1 port " +
           std::to_string(nobody) + " (VX_EXI2_KIT_PORT)"},
  };
  IKVCommunication* comm = Single();
  ASSERT_NE(comm, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    setenv("ODEMUSDKBIN", c.folder.c_str(), 1);
    setenv("VX_EXI2_KIT_PORT", c.port.c_str(), 1);
    TestProgress progress;
    progress.cancel = c.cancel;
    ConnRecord record = GdevRecord(c.mode);
    int32_t status = -5;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(comm->OpenConnection(&status, &record, &progress), c.result);
    // The reason reaches the debugger's console and its progress window.
    const std::string line = "Failed to open cc communications: " + c.why;
    std::string printed = ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed.rfind(line, 0), 0u) << printed;
    ASSERT_EQ(progress.texts.size(), 1u);
    EXPECT_EQ(progress.texts[0] + "\n", printed);
    EXPECT_EQ(status, -5);
    EXPECT_EQ(progress.asked.load(), c.asked);
    EXPECT_EQ(comm->IsConnected(0), 0);
    EXPECT_FALSE(VendorLibraryLoaded(EXI2_STANDIN_DIR));
    EXPECT_EQ(comm->CloseConnection(0), 0);
  }
  // Only the case without a kit reached the stand-in, and it looked
  // elsewhere: the kit never saw a link.
  EXPECT_EQ(kit.Sessions(), 0u);
}

}  // namespace
}  // namespace vx::comm::debugger
