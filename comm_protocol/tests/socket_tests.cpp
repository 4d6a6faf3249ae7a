// The socket class over real loopback TCP connections: connecting by address
// and by name, and whole messages received however the bytes are cut up or
// run together on the wire.
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <cstring>
#include <string>
#include <thread>

#include "loopback_sockets.h"

namespace vx::comm {
namespace {

using testing::LoopbackPair;
using testing::Message;
using testing::RawSend;
using testing::Receive;
using testing::SendInPieces;

TEST(DottedAddress, FirstThreePartsDecide) {
  struct Case {
    const char* host;
    bool dotted;
  };
  const Case cases[] = {
      {"127.0.0.1", true},
      {"1.300.0.1", false},       // a part above 255 is not dotted: looked up by name
      {"1.2.3.host", true},       // the fourth part is not examined
      {"..", false},              // only two parts end with a '.'
      {"...", true},              // empty parts count as 0
      {"1.2.3", false},
      {"localhost", false},
      {"", false},
      {"255.255.255.x", true},
      {"256.0.0.1", false},
      {"0255.1.1.1", true},
      {"99999999999999999999.1.1.1", false},
      {"1a.2.3.4", false},
  };
  for (const Case& c : cases) EXPECT_EQ(IsDottedAddress(c.host), c.dotted) << c.host;
  EXPECT_FALSE(IsDottedAddress(nullptr));
}

TEST(Socket, OperationsNeedAnOpenHandle) {
  CKVSocket socket;
  CKVSocket other;
  uint8_t* buffer = reinterpret_cast<uint8_t*>(1);
  uint32_t length = 99;
  EXPECT_EQ(socket.Handle(), -1);
  EXPECT_FALSE(socket.Bind(6600, "127.0.0.1"));
  EXPECT_FALSE(socket.Connect("127.0.0.1", 6600));
  EXPECT_FALSE(socket.Listen(5));
  EXPECT_FALSE(socket.Accept(&other));
  EXPECT_EQ(socket.Send("x", 1, 0), 0);
  EXPECT_EQ(socket.ReceiveMessage(&buffer, &length, 0), 0u);
  EXPECT_EQ(buffer, nullptr);
  EXPECT_EQ(length, 0u);
  EXPECT_FALSE(socket.Close());
}

TEST(Socket, CreateOpensOnlyStreamSocketsOnce) {
  CKVSocket stream;
  EXPECT_TRUE(stream.Create(0, 0, 0));
  EXPECT_FALSE(stream.Create(0, 0, 0));  // already open
  EXPECT_TRUE(stream.Close());
  EXPECT_EQ(stream.Handle(), -1);
  CKVSocket other;
  EXPECT_FALSE(other.Create(0, 2, 0));
  EXPECT_FALSE(other.Create(0, 1, 0));  // a datagram socket cannot use TCP
}

TEST(Socket, BindWithoutAHostListensOnLoopbackOnly) {
  CKVSocket socket;
  ASSERT_TRUE(socket.Create(0, 0, 0));
  EXPECT_FALSE(socket.Bind(0, nullptr));  // port 0 is refused, though bound
  EXPECT_EQ(socket.Address().sin_addr.s_addr, htonl(INADDR_LOOPBACK));
  CKVSocket empty;
  ASSERT_TRUE(empty.Create(0, 0, 0));
  EXPECT_FALSE(empty.Bind(0, ""));
  EXPECT_EQ(empty.Address().sin_addr.s_addr, htonl(INADDR_LOOPBACK));
  CKVSocket invalid;
  ASSERT_TRUE(invalid.Create(0, 0, 0));
  EXPECT_FALSE(invalid.Bind(6600, "255.255.255.255"));
  EXPECT_FALSE(invalid.Bind(6600, "not an address"));
}

TEST(Socket, BindToAFreeNamedPortSucceeds) {
  CKVSocket probe;
  uint16_t port = testing::ListenOnFreePort(probe);
  ASSERT_TRUE(probe.Close());
  CKVSocket socket;
  ASSERT_TRUE(socket.Create(0, 0, 0));
  EXPECT_TRUE(socket.Bind(port, "127.0.0.1"));
  EXPECT_EQ(socket.LocalPort(), port);
}

TEST(Socket, ConnectsByAddressAndByNameAndAcceptKeepsThePeer) {
  CKVSocket listener;
  uint16_t port = testing::ListenOnFreePort(listener);
  for (const char* host : {"127.0.0.1", "localhost"}) {
    CKVSocket client;
    ASSERT_TRUE(client.Create(0, 0, 0));
    ASSERT_TRUE(client.Connect(host, port)) << host;
    EXPECT_EQ(ntohs(client.Address().sin_port), port);
    CKVSocket accepted;
    ASSERT_TRUE(listener.Accept(&accepted));
    EXPECT_EQ(accepted.Address().sin_addr.s_addr, htonl(INADDR_LOOPBACK));
    EXPECT_EQ(ntohs(accepted.Address().sin_port), client.LocalPort());
  }
}

TEST(Socket, ConnectRefusesHostsThatNameNoAddress) {
  CKVSocket listener;
  uint16_t port = testing::ListenOnFreePort(listener);
  for (const char* host : {"1.2.3.host", "1.300.0.1", "no-such-host.invalid", "255.255.255.255"}) {
    CKVSocket client;
    ASSERT_TRUE(client.Create(0, 0, 0));
    EXPECT_FALSE(client.Connect(host, port)) << host;
  }
  CKVSocket client;
  ASSERT_TRUE(client.Create(0, 0, 0));
  EXPECT_FALSE(client.Connect(nullptr, port));
}

TEST(Socket, SendsAndReceivesWholeMessagesBothWays) {
  LoopbackPair pair;
  auto request = Message(20, 6);
  ASSERT_EQ(pair.client.Send(request.data(), 20, 0), 20);
  auto got = Receive(pair.server);
  ASSERT_EQ(got.result, 20u);
  EXPECT_EQ(got.Bytes(), request);
  auto answer = Message(2068, 24, 0x5A);
  ASSERT_EQ(pair.server.Send(answer.data(), 2068, 0), 2068);
  got = Receive(pair.client);
  ASSERT_EQ(got.result, 2068u);
  EXPECT_EQ(got.Bytes(), answer);
}

TEST(Socket, MessageCutIntoPiecesArrivesWhole) {
  LoopbackPair pair;
  auto message = Message(20, 5, 0x11);
  std::thread writer([&] { SendInPieces(pair.client.Handle(), message, {8, 5, 7}, pair.server.Handle()); });
  auto got = Receive(pair.server);
  writer.join();
  ASSERT_EQ(got.result, 20u);
  EXPECT_EQ(got.length, 20u);
  EXPECT_EQ(got.Bytes(), message);
  EXPECT_EQ(got.buffer[20], 0);  // one zeroed byte past the message
}

TEST(Socket, MessageSentByteByByteArrivesWhole) {
  LoopbackPair pair;
  auto message = Message(40, 25, 0x22);
  std::vector<size_t> ones(message.size(), 1);
  std::thread writer([&] { SendInPieces(pair.client.Handle(), message, ones, pair.server.Handle()); });
  auto got = Receive(pair.server);
  writer.join();
  ASSERT_EQ(got.result, 40u);
  EXPECT_EQ(got.Bytes(), message);
}

TEST(Socket, MessagesRunTogetherAreTakenApart) {
  LoopbackPair pair;
  auto first = Message(12, 11, 0x01);
  auto second = Message(272, 10, 0x02);
  auto third = Message(8, 1);
  std::vector<uint8_t> wire = first;
  wire.insert(wire.end(), second.begin(), second.end());
  wire.insert(wire.end(), third.begin(), third.end());
  // The second message is cut where the first write ends.
  RawSend(pair.client.Handle(), wire.data(), 100);
  RawSend(pair.client.Handle(), wire.data() + 100, wire.size() - 100);
  for (const auto& expected : {first, second, third}) {
    auto got = Receive(pair.server);
    ASSERT_EQ(got.result, expected.size());
    EXPECT_EQ(got.Bytes(), expected);
  }
}

// A connection that ends inside a message gives nothing, and says how much
// of the message came: a peer that went in the middle of a message is told
// from one that closed between messages. A connection this side closes
// cuts nothing short.
TEST(Socket, ConnectionEndingInsideAMessageGivesNothing) {
  struct Case {
    const char* name;
    size_t bytesSent;
    const char* why;
  };
  const Case cases[] = {
      {"no bytes", 0, "the connection ended"},
      {"part of the header", 5,
       "the connection ended in the middle of a message: 5 of the 8 bytes of its header came"},
      {"the header only", 8,
       "the connection ended in the middle of a message: 8 of its 20 bytes came"},
      {"all but the last byte", 19,
       "the connection ended in the middle of a message: 19 of its 20 bytes came"}};
  for (const Case& c : cases) {
    LoopbackPair pair;
    auto message = Message(20, 5);
    if (c.bytesSent != 0) RawSend(pair.client.Handle(), message.data(), c.bytesSent);
    ASSERT_TRUE(pair.client.Close());
    auto got = Receive(pair.server);
    EXPECT_EQ(got.result, 0u) << c.name;
    EXPECT_EQ(got.length, 0u) << c.name;
    EXPECT_EQ(got.buffer, nullptr) << c.name;
    EXPECT_EQ(pair.server.LastReceiveError(), c.why) << c.name;
    EXPECT_EQ(pair.server.EndedMidMessage(), c.bytesSent != 0) << c.name;
    EXPECT_FALSE(pair.server.MessageRefused()) << c.name;
  }
  // Part of a message waits while this side shuts the connection down: no
  // message of the peer's was cut short.
  LoopbackPair pair;
  auto message = Message(20, 5);
  RawSend(pair.client.Handle(), message.data(), 5);
  ASSERT_TRUE(pair.server.ShutDown(SHUT_RDWR));
  EXPECT_EQ(Receive(pair.server).result, 0u);
  EXPECT_FALSE(pair.server.EndedMidMessage()) << pair.server.LastReceiveError();
}

TEST(Socket, LengthFieldsThatCannotBeAMessageAreRefused) {
  struct Case {
    uint32_t length;
    const char* why;
  };
  const Case cases[] = {{0, "shorter"}, {7, "shorter"}, {2069, "longer"}, {0x7FFFFFFF, "longer"},
                        {0xFFFFFFFF, "longer"}};
  for (const Case& c : cases) {
    LoopbackPair pair;
    auto header = Message(8, 5);
    std::memcpy(header.data(), &c.length, 4);
    RawSend(pair.client.Handle(), header.data(), header.size());
    auto got = Receive(pair.server);
    EXPECT_EQ(got.result, 0u) << c.length;
    EXPECT_EQ(got.buffer, nullptr) << c.length;
    std::string error = pair.server.LastReceiveError();
    EXPECT_NE(error.find("message refused: its length field " + std::to_string(c.length)), std::string::npos)
        << error;
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(Socket, SmallestAndLargestMessagesAreTaken) {
  LoopbackPair pair;
  for (uint32_t length : {8u, kLargestMessage}) {
    auto message = Message(length, 3);
    RawSend(pair.client.Handle(), message.data(), message.size());
    auto got = Receive(pair.server);
    EXPECT_EQ(got.result, length);
    EXPECT_EQ(got.Bytes(), message);
    EXPECT_EQ(pair.server.LastReceiveError(), "");
  }
}

TEST(Socket, CloseWakesAReceiverBlockedInAnotherThread) {
  LoopbackPair pair;
  testing::Received got;
  std::thread receiver([&] { got = Receive(pair.server); });
  // Whether the receiver is already waiting or not yet started, it must
  // come back with nothing, not wait for its receive limit.
  ASSERT_TRUE(pair.server.Close());
  receiver.join();
  EXPECT_EQ(got.result, 0u);
  EXPECT_EQ(pair.server.LastReceiveError().find("temporarily"), std::string::npos);
}

TEST(Socket, CloseWakesAnAcceptBlockedInAnotherThread) {
  CKVSocket listener;
  testing::ListenOnFreePort(listener);
  CKVSocket target;
  bool accepted = true;
  std::thread acceptor([&] { accepted = listener.Accept(&target); });
  ASSERT_TRUE(listener.Close());
  acceptor.join();
  EXPECT_FALSE(accepted);
  EXPECT_EQ(target.Handle(), -1);
}

TEST(Socket, SendingToAPeerThatHasGoneAwayFailsWithoutEndingTheProcess) {
  LoopbackPair pair;
  ASSERT_TRUE(pair.server.Close());
  auto message = Message(2068, 24);
  int result = 0;
  // The first sends may still be taken by the system; one soon fails.
  for (int i = 0; i < 1000 && result >= 0; ++i) result = pair.client.Send(message.data(), 2068, 0);
  EXPECT_EQ(result, -1);
}

}  // namespace
}  // namespace vx::comm
