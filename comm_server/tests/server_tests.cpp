// The server over real loopback TCP clients: the hello, several sessions at
// once, commands that find nothing to act on, messages the server ignores
// or refuses, and sessions ending with their connections or the server.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "tesk_test_support.h"

namespace vx::tesk {
namespace {

using testing::Received;
using testing::RunningServer;
using testing::TestClient;
using testing::WaitUntil;

TEST(TeskSessions, EveryClientIsGreetedAndServedOnItsOwn) {
  RunningServer server;
  server.Start();
  auto first = server.Client();
  auto second = server.Client();
  auto third = server.Client();
  EXPECT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 3; }));
  // Each answer goes to the client that asked, in the order asked.
  second->Send(EncodeBareCommand(kCmdDisconnect));
  first->Send(EncodeRun(""));
  EXPECT_EQ(second->NextRefusal(), "DevKit is currently not connected\r\n");
  EXPECT_EQ(first->NextRefusal(), "No program to run\r\n");
  third->Close();
  EXPECT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 2; }));
  first->Send(EncodeBareCommand(kCmdStop));
  EXPECT_EQ(first->NextRefusal(), "No running program to be stopped\r\n");
}

TEST(TeskSessions, CommandsThatFindNothingToActOnAnswerWithTextAndAFailedResult) {
  struct Case {
    Bytes command;
    std::string text;
    uint32_t code;
    // The result that follows the text, always failed; 0 for the module
    // list, which has no result message.
    uint32_t result;
  };
  const uint8_t data[4] = {1, 2, 3, 4};
  const Case cases[] = {
      {EncodeBareCommand(kCmdDisconnect), "DevKit is currently not connected\r\n", 26, kCmdDisconnectResult},
      {EncodeRun("args"), "No program to run\r\n", 26, kCmdRunResult},
      {EncodeBareCommand(kCmdStop), "No running program to be stopped\r\n", 26, kCmdStopResult},
      {EncodeReadMemory(1, 16, 0x80003000), "Program has not been loaded yet\r\n", 26, kCmdReadMemoryResult},
      {EncodeWriteMemory(1, 0x80003000, data), "Program has not been loaded yet\r\n", 26,
       kCmdWriteMemoryResult},
      {EncodeConnect("", false, false, 0), "No target has been set for this connect\r\n", 26,
       kCmdConnectResult},
      {EncodeBareCommand(kCmdListModules), "Connection required for IOP module list", 27, 0},
  };
  RunningServer server;
  server.Start();
  auto client = server.Client();
  for (const Case& c : cases) {
    client->Send(c.command);
    TextNotice text = client->Next().As<TextNotice>();
    EXPECT_EQ(text.text, c.text);
    EXPECT_EQ(text.kind, 2u);
    EXPECT_EQ(text.code, c.code);
    if (c.result == 0) continue;
    Received result = client->Next();
    ASSERT_GE(result.bytes.size(), 12u);
    EXPECT_EQ(result.bytes[4], c.result);
    EXPECT_EQ(result.bytes[8], 0) << "a failed command answered success";
    if (c.result == kCmdReadMemoryResult) {
      EXPECT_EQ(result.As<ReadMemoryResult>().bytes.size(), 16u);  // the layout asked for
    }
    if (c.result == kCmdConnectResult) {
      CommandResult download = client->Next().As<CommandResult>();
      EXPECT_EQ(download.command, kCmdDownloadResult);
      EXPECT_FALSE(download.success);
    }
  }
}

TEST(TeskSessions, UnknownAndShortCommandsAreIgnoredAndTheSessionStays) {
  RunningServer server;
  server.Start();
  auto client = server.Client();
  client->Send(EncodeBareCommand(42));
  client->Send(EncodeBareCommand(kCmdHello));  // a server message sent back
  // A read-memory command cut after its count: too short for its layout.
  Bytes shortRead = EncodeReadMemory(1, 4, 0);
  shortRead.resize(16);
  shortRead[0] = 16;
  client->Send(shortRead);
  client->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(client->NextRefusal(), "DevKit is currently not connected\r\n");
  EXPECT_EQ(server.app->Server().SessionCount(), 1u);
}

TEST(TeskSessions, ALengthThatCannotBeAMessageEndsOnlyThatSessionNamingWhy) {
  std::mutex notesLock;
  std::string notes;
  RunningServer server;
  server.app = std::make_unique<TeskApplication>(server.folder.Path(), [&](const std::string& note) {
    std::lock_guard hold(notesLock);
    notes += note + "\n";
  });
  // The GameCube defaults choose this plug-in, whose kit always connects.
  server.folder.InstallCommPlugin(TEST_DEVKIT_PATH, "kvcpdolphin.so");
  ASSERT_TRUE(server.app->StartServerOnAnyPort());
  auto good = server.Client();
  // Shorter than a header, longer than any message, and lengths that would
  // wrap or exhaust memory if taken; from a client without a kit, and from
  // one whose kit the session's end disconnects.
  const std::pair<uint32_t, bool> cases[] = {{3u, false},          {5000u, false},
                                             {0xFFFFFFF0u, false}, {0x7FFFFFFFu, false},
                                             {3u, true},           {5000u, true}};
  for (const auto& [length, connected] : cases) {
    SCOPED_TRACE(std::to_string(length) + (connected ? ", its kit connected" : ""));
    auto bad = server.Client();
    if (connected) {
      bad->Send(EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("10.0.0.1")));
      bad->Send(EncodeConnect("", false, false, 0));
      std::string texts;
      ASSERT_TRUE(bad->NextAfterTexts(&texts).As<ConnectResult>().success) << texts;
    }
    const uint32_t header[2] = {length, kCmdSetTarget};
    comm::testing::RawSend(bad->Socket().Handle(), header, sizeof header);
    // The client hears why, and nothing after it: the session ends as a
    // closed connection, whose end answers nobody.
    const std::string why = "message refused: its length field " + std::to_string(length) + " ";
    const std::string told = bad->NextText();
    EXPECT_TRUE(told.starts_with("Tesk closed this connection: " + why)) << told;
    Received after = bad->Next();
    EXPECT_TRUE(after.bytes.empty())
        << (std::holds_alternative<TextNotice>(after.Decode())
                ? after.As<TextNotice>().text
                : "a message of command " + std::to_string(after.bytes[4]));
    const std::string noted = "Tesk: closed the connection of 127.0.0.1 port " +
                              std::to_string(bad->Socket().LocalPort()) + ": " + why;
    EXPECT_TRUE(WaitUntil([&] {
      std::lock_guard hold(notesLock);
      return notes.find(noted) != std::string::npos;
    })) << notes;
  }
  EXPECT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
  good->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(good->NextRefusal(), "DevKit is currently not connected\r\n");
}

// A client that goes in the middle of a message (within its header, or
// within its body) is noted, naming it and how much of the message came:
// the command it was sending is not carried out, which a note of a client
// that closed between its commands would hide. Other clients go on.
TEST(TeskSessions, AClientThatGoesInTheMiddleOfAMessageIsNotedWithWhatCame) {
  std::mutex notesLock;
  std::string notes;
  RunningServer server;
  server.app =
      std::make_unique<TeskApplication>(server.folder.Path(), [&](const std::string& note) {
        std::lock_guard hold(notesLock);
        notes += note + "\n";
      });
  ASSERT_TRUE(server.app->StartServerOnAnyPort());
  auto good = server.Client();
  {
    std::lock_guard hold(notesLock);
    notes.clear();  // the server's own start
  }
  const Bytes setTarget = EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("10.0.0.1"));
  const struct {
    size_t sent;
    std::string came;
  } cases[] = {
      {3, "3 of the 8 bytes of its header came"},
      {100, "100 of its " + std::to_string(setTarget.size()) + " bytes came"},
      {0, ""},  // between messages: no note
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.sent);
    auto leaving = server.Client();
    ASSERT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 2; }));
    const uint16_t port = leaving->Socket().LocalPort();
    if (c.sent > 0) comm::testing::RawSend(leaving->Socket().Handle(), setTarget.data(), c.sent);
    leaving->Close();
    EXPECT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
    std::lock_guard hold(notesLock);
    if (c.sent == 0) {
      EXPECT_EQ(notes, "");
    } else {
      EXPECT_EQ(notes, "Tesk: lost the connection of 127.0.0.1 port " + std::to_string(port) +
                           ": the connection ended in the middle of a message: " + c.came +
                           "; that message was not carried out\n");
    }
    notes.clear();
  }
  good->Send(EncodeBareCommand(kCmdDisconnect));
  EXPECT_EQ(good->NextRefusal(), "DevKit is currently not connected\r\n");
}

TEST(TeskSessions, StoppingTheServerClosesEveryClientAndItCanListenAgain) {
  RunningServer server;
  server.Start();
  auto first = server.Client();
  auto second = server.Client();
  server.app->StopServer();
  EXPECT_EQ(server.app->Server().SessionCount(), 0u);
  EXPECT_TRUE(first->Next().bytes.empty());
  EXPECT_TRUE(second->Next().bytes.empty());
  ASSERT_TRUE(server.app->StartServerOnAnyPort());
  auto again = server.Client();
  EXPECT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
}

TEST(TeskSessions, ListensOnLoopbackByDefaultAndNamesItsClients) {
  RunningServer server;
  server.Start();
  auto client = server.Client();
  ASSERT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 1; }));
  std::string name;
  server.app->Server().ForEachSession(
      [&](CClientSession& session) { name = CCommServer::GetClientName(session); });
  // The reverse look-up of 127.0.0.1, or the dotted form when there is none.
  EXPECT_FALSE(name.empty());
  // Nobody reaches the server through another address of the machine.
  comm::CKVSocket other;
  ASSERT_TRUE(other.Create(0, 0, 0));
  EXPECT_FALSE(other.Connect("127.0.0.2", server.Port()));
}

TEST(TeskSessions, ManyClientsConnectingAtOnceAreAllGreeted) {
  // Each client connects from its own thread at the same moment and waits
  // for the hello; none may be turned away by a full listen queue.
  constexpr int kClients = 64;
  RunningServer server;
  server.Start();
  std::vector<std::unique_ptr<comm::CKVSocket>> sockets(kClients);
  std::vector<char> greeted(kClients, 0);
  std::atomic<int> ready{0};
  std::atomic<bool> go{false};
  std::vector<std::thread> threads;
  for (int k = 0; k < kClients; ++k) {
    threads.emplace_back([&, k] {
      auto socket = std::make_unique<comm::CKVSocket>();
      socket->Create(0, 0, 0);
      ++ready;
      while (!go) std::this_thread::yield();
      if (!socket->Connect("127.0.0.1", server.Port())) return;
      timeval limit{60, 0};
      ::setsockopt(socket->Handle(), SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
      uint8_t* buffer = nullptr;
      uint32_t length = 0;
      if (socket->ReceiveMessage(&buffer, &length, 0) != 0) {
        greeted[k] = std::holds_alternative<HelloNotice>(
            DecodeServerMessage(std::span<const uint8_t>(buffer, length)));
      }
      delete[] buffer;
      sockets[k] = std::move(socket);
    });
  }
  while (ready < kClients) std::this_thread::yield();
  go = true;
  for (std::thread& t : threads) t.join();
  EXPECT_EQ(std::count(greeted.begin(), greeted.end(), 1), kClients);
}

TEST(TeskSessions, APortInUseLeavesTheServerInactive) {
  RunningServer server;
  server.Start();
  TeskApplication second(server.folder.Path());
  EXPECT_FALSE(second.StartServer(server.Port()));
  second.StopServer();
  EXPECT_FALSE(second.StartServer(0));
  second.StopServer();
  EXPECT_EQ(TeskApplication::TipText(0), "Communication Pref Server [Inactive]");
  EXPECT_EQ(TeskApplication::TipText(6600), "Communication Pref Server [Active - Port:6600]");
}

TEST(TeskSessions, AClientThatStopsReadingIsDroppedAndHoldsUpNobody) {
  RunningServer server;
  server.Start();
  std::mutex notesLock;
  std::vector<std::string> notes;
  server.app->Server().SetNotes([&](const std::string& line) {
    std::lock_guard hold(notesLock);
    notes.push_back(line);
  });
  server.app->Server().SetOutboxLimit(64 * 1024);
  auto reader = server.Client();

  // A client that never reads: every command it sends brings a text back,
  // which fills its receive buffer, then the server's send buffer, then its
  // outbox. The client keeps the system's own buffer sizes: a receive
  // buffer too small for one loopback segment makes the client's system
  // drop the server's segments whole, the acknowledgements of the client's
  // own data with them, and both ends then only resend, ever more slowly,
  // so the commands would stop arriving long before the bound is reached.
  comm::CKVSocket silent;
  ASSERT_TRUE(silent.Create(0, 0, 0));
  // A stall ends the flood in a failed check, not a hung test.
  timeval bound{30, 0};
  ::setsockopt(silent.Handle(), SOL_SOCKET, SO_SNDTIMEO, &bound, sizeof bound);
  ASSERT_TRUE(silent.Connect("127.0.0.1", server.Port()));
  ASSERT_TRUE(WaitUntil([&] { return server.app->Server().SessionCount() == 2; }));
  std::atomic<bool> stop{false};
  std::thread flood([&] {
    Bytes command = EncodeBareCommand(kCmdDisconnect);
    for (int k = 0; k < 4'000'000 && !stop; ++k)
      if (silent.Send(command.data(), static_cast<int>(command.size()), 0) <= 0) break;
  });

  // Meanwhile the reader is answered, command by command.
  int answered = 0;
  while (answered < 50) {
    reader->Send(EncodeRun(""));
    if (reader->NextRefusal() != "No program to run\r\n") break;
    ++answered;
  }
  EXPECT_EQ(answered, 50);
  // Past its bound the silent client is dropped, with a note.
  bool dropped = WaitUntil([&] { return server.app->Server().SessionCount() == 1; });
  stop = true;
  flood.join();
  ASSERT_TRUE(dropped);
  {
    std::lock_guard hold(notesLock);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_TRUE(notes[0].starts_with("Tesk: the client at 127.0.0.1 port " +
                                     std::to_string(silent.LocalPort()) + " was dropped: "))
        << notes[0];
    EXPECT_TRUE(notes[0].ends_with(" bytes for it were waiting unread")) << notes[0];
  }
  reader->Send(EncodeBareCommand(kCmdStop));
  EXPECT_EQ(reader->NextRefusal(), "No running program to be stopped\r\n");
}

}  // namespace
}  // namespace vx::tesk
