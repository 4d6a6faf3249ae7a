// The server protocol over real loopback TCP connections between two
// CKVSocket instances: the hello, texts in pieces, client commands cut up
// and run together on the wire, and a dev-kit plug-in's host file requests
// forwarded to the client and answered by it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "devkit_common.h"
#include "loopback_sockets.h"
#include "tesk_protocol.h"

namespace vx::tesk {
namespace {

using comm::testing::LoopbackPair;
using comm::testing::Receive;

// Sends encoded messages through one end of a fresh LoopbackPair in each test and takes them off
// the other end with Receive, so that both the encoding and the cutting of the TCP stream into
// messages are checked. A received block's length is compared first, then its bytes go to the
// decoder for that direction. Decoded replies and forwarded requests hold spans into those bytes,
// so the bytes must outlive them. The last test puts a dev-kit channel on top: its calls go
// through ServerSide to a client thread and return with the client's status.
Bytes Join(const std::vector<Bytes>& messages) {
  Bytes all;
  for (const Bytes& m : messages) all.insert(all.end(), m.begin(), m.end());
  return all;
}

TEST(ProtocolOverTcp, AClientThatSendsNothingStillGetsTheHello) {
  LoopbackPair pair;
  SendMessage(pair.server, EncodeHello());
  auto got = Receive(pair.client);
  ASSERT_EQ(got.result, 12u);
  EXPECT_EQ(std::get<HelloNotice>(DecodeServerMessage(got.Bytes())).version, 100);
}

TEST(ProtocolOverTcp, TextArrivesInPiecesOfItsKindAndCode) {
  LoopbackPair pair;
  std::string text;
  for (int i = 0; i < 600; ++i) text += static_cast<char>('A' + i % 26);
  SendTextToClient(pair.server, false, 2, 26, text);
  std::string joined;
  // 600 characters are cut as 254 + 254 + 92, and each piece adds 18 bytes to its count: 272, 272
  // and 110.
  for (uint32_t length : {272u, 272u, 110u}) {
    auto got = Receive(pair.client);
    ASSERT_EQ(got.result, length);
    auto notice = std::get<TextNotice>(DecodeServerMessage(got.Bytes()));
    EXPECT_EQ(notice.kind, 2u);
    EXPECT_EQ(notice.code, 26u);
    joined += notice.text;
  }
  EXPECT_EQ(joined, text);
}

TEST(ProtocolOverTcp, QuietSessionsAndEmptyTextsSendNoText) {
  LoopbackPair pair;
  SendTextToClient(pair.server, true, 2, 26, "not for a quiet session\r\n");
  SendTextToClient(pair.server, false, 2, 26, "");
  // A message that was wrongly sent would arrive before this one, as TCP keeps the order, so
  // receiving the progress message first proves the silence without waiting for a timeout.
  SendProgressToClient(pair.server, "progress is not a text", 1);
  auto got = Receive(pair.client);
  ASSERT_EQ(got.result, 268u);  // the progress message comes first
  EXPECT_EQ(std::get<ProgressNotice>(DecodeServerMessage(got.Bytes())).text, "progress is not a text");
}

// One of each command a client can send. The target block has the 680 bytes that kind 2 needs,
// since a shorter one would decode as malformed. The run command is 9 bytes long, so the commands
// after it start at odd offsets in the joined stream.
std::vector<Bytes> EveryClientCommand() {
  return {EncodeSetTarget(2, Bytes(680, 1)), EncodeConnect("C:\\game.elf", true, false, 0),
          EncodeRun(nullptr),                EncodeBareCommand(kCmdStop),
          EncodeDataFile(1, "d.bin", 0x100),  EncodeWriteMemory(1, 0x10, Bytes(2048, 3)),
          EncodeReadMemory(1, 4, 0x10),      EncodeCoreFile("core"),
          EncodeBareCommand(kCmdListModules), EncodeReply(1, 0, {}),
          EncodeBareCommand(kCmdDisconnect)};
}

TEST(ProtocolOverTcp, CommandsRunTogetherInOneWriteAreTakenApart) {
  LoopbackPair pair;
  auto commands = EveryClientCommand();
  Bytes wire = Join(commands);
  comm::testing::RawSend(pair.client.Handle(), wire.data(), wire.size());
  // Only the length fields separate the commands here: reading one byte too many or too few would
  // spoil the next comparison as well.
  for (const Bytes& expected : commands) {
    auto got = Receive(pair.server);
    ASSERT_EQ(got.result, expected.size());
    EXPECT_EQ(got.Bytes(), expected);
    EXPECT_FALSE(std::holds_alternative<MalformedMessage>(DecodeClientMessage(got.Bytes())));
  }
}

TEST(ProtocolOverTcp, CommandsSentByteByByteArriveWhole) {
  LoopbackPair pair;
  Bytes wire = Join({EncodeConnect("C:\\game.elf", false, false, 2), EncodeReadMemory(1, 8, 0x20)});
  std::thread writer([&] {
    comm::testing::SendInPieces(pair.client.Handle(), wire, std::vector<size_t>(wire.size(), 1),
                                pair.server.Handle());
  });
  auto first = Receive(pair.server);
  auto second = Receive(pair.server);
  // Joined ahead of the ASSERT lines, because a failed ASSERT returns from the test and destroying
  // a thread that is still joinable terminates the process.
  writer.join();
  ASSERT_EQ(first.result, 28u);
  EXPECT_EQ(std::get<ConnectRequest>(DecodeClientMessage(first.Bytes())).path, "C:\\game.elf");
  ASSERT_EQ(second.result, 20u);
  EXPECT_EQ(std::get<ReadMemoryRequest>(DecodeClientMessage(second.Bytes())).count, 8u);
}

TEST(ProtocolOverTcp, ForwardingRefusesWhatIsNotARequest) {
  LoopbackPair pair;
  uint8_t request[comm::devkit::kHostIoRequestBufferSize] = {};
  // The values sit just outside both limits: 11 is one less than the 12-byte head, and the third
  // is one more than the request buffer holds.
  for (uint32_t length : {0u, 11u, comm::devkit::kHostIoRequestBufferSize + 1, 0xFFFFFFFFu}) {
    std::memcpy(request, &length, 4);
    EXPECT_FALSE(ForwardRequest(pair.server, request)) << length;
  }
  EXPECT_FALSE(ForwardRequest(pair.server, nullptr));
  uint32_t head[4] = {16, 24, 1, 9};
  std::memcpy(request, head, sizeof head);
  ASSERT_TRUE(ForwardRequest(pair.server, request));
  auto got = Receive(pair.client);
  ASSERT_EQ(got.result, 16u);  // the refused ones sent nothing
  EXPECT_EQ(std::get<ForwardedRequest>(DecodeServerMessage(got.Bytes())).type, 1u);
}

// The server's side of a forwarded request: sends it to the client, then
// takes the client's reply off the connection and applies it.
struct ServerSide {
  comm::CKVSocket* socket;
  // Runs as the channel's callback, with the context set to this object. The pending request
  // points into the plug-in's own buffer, so that buffer must stay valid until the reply has been
  // applied.
  static int32_t Forward(comm::devkit::Context context, uint8_t* request) {
    auto* self = static_cast<ServerSide*>(context);
    PendingRequest pending = PendingFor(request);
    if (!ForwardRequest(*self->socket, request)) return -1;
    for (;;) {
      auto got = Receive(*self->socket);
      if (got.result == 0) return -1;
      Bytes bytes = got.Bytes();  // the decoded reply points into it
      auto decoded = DecodeClientMessage(bytes);
      auto* reply = std::get_if<ClientReply>(&decoded);
      uint32_t status = 0;
      // Anything but a reply of the awaited type is passed over and the loop receives again; the
      // accepted reply's status becomes the result of the host call.
      if (reply != nullptr && ApplyClientReply(pending, *reply, &status)) return static_cast<int32_t>(status);
    }
  }
};

TEST(ProtocolOverTcp, HostFileRequestsAreAnsweredByTheClient) {
  LoopbackPair pair;
  // The client keeps one file in memory and answers each forwarded request;
  // before the read's answer it sends a reply of the wrong type, which the
  // server must drop.
  std::thread client([&] {
    std::string file;
    uint32_t position = 0;
    // Counts answered requests, one for each of the five host calls below; the stray reply sent
    // before the read's answer is not counted.
    for (int answered = 0; answered < 5;) {
      auto got = Receive(pair.client);
      if (got.result == 0) return;
      Bytes bytes = got.Bytes();  // the decoded request points into it
      auto decoded = DecodeServerMessage(bytes);
      auto* request = std::get_if<ForwardedRequest>(&decoded);
      if (request == nullptr) continue;
      const uint8_t* m = request->message.data();
      uint32_t count = 0;  // the read and write count, or the seek offset
      // Requests shorter than 20 bytes have no such field, so the count stays 0 for them.
      if (request->message.size() >= 20) std::memcpy(&count, m + 16, 4);
      Bytes reply;
      switch (request->type) {
        case 0: reply = EncodeReply(0, 42, {}); break;
        case 3:
          file.assign(reinterpret_cast<const char*>(m + 20), count);
          reply = EncodeReply(3, count, {});
          break;
        case 4: position = count; reply = EncodeReply(4, position, {}); break;
        case 2: {
          // If the server accepted this reply, HostRead would return 999 instead of 500.
          SendMessage(pair.client, EncodeReply(3, 999, Bytes(count, 'X')));
          // After the seek to 1000, the 1500-byte file has exactly the 500 bytes left that the
          // read asks for.
          Bytes data(file.begin() + position, file.end());
          reply = EncodeReply(2, static_cast<uint32_t>(data.size()), data);
          break;
        }
        default: reply = EncodeReply(request->type, 0, {}); break;
      }
      SendMessage(pair.client, reply);
      ++answered;
    }
  });
  ServerSide server{&pair.server};
  comm::devkit::HostIoChannel channel(ServerSide::Forward);
  channel.SetContext(&server);
  channel.SetBaseFolder("C:\\host");
  int32_t handle = channel.HostOpen("save.bin", 0x1A);
  EXPECT_EQ(handle, 42);
  const std::string content(1500, 'z');
  EXPECT_EQ(channel.HostWrite(42, static_cast<uint32_t>(content.size()), content.data()), 1500);
  EXPECT_EQ(channel.HostSeek(42, 1000, 0), 1000);
  std::vector<char> back(500);
  EXPECT_EQ(channel.HostRead(42, 500, back.data()), 500);
  EXPECT_EQ(std::string(back.begin(), back.end()), content.substr(1000));
  EXPECT_EQ(channel.HostClose(42), 0);
  client.join();
}

}  // namespace
}  // namespace vx::tesk
