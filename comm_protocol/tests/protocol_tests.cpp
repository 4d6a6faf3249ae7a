// The server protocol's messages byte by byte: every message the server
// sends and every command a client sends, encoded and decoded, commands
// that are too short for their layout, and replies to forwarded requests.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tesk_protocol.h"

namespace vx::tesk {
namespace {

// Checks encoders against byte strings built by hand with Wire, so that a layout mistake shared by
// an encoder and its decoder cannot cancel itself out. Round-trip tests then feed encoder output
// to the decoders, and tables of damaged messages check what is refused. The reply tests build a
// host request in a buffer, describe it with PendingFor, and apply a decoded reply to it. Decoded
// data spans point into the message they came from, so a test that reads such data keeps the
// encoded message in a local variable for as long as it does.
uint32_t U32At(const Bytes& m, size_t offset) {
  uint32_t v;
  std::memcpy(&v, m.data() + offset, 4);
  return v;
}

// Reads up to the first zero byte, so the message must have one at or after the offset. The tests
// of cut texts rely on this: the length they get back shows where the encoder put the zero.
std::string TextAt(const Bytes& m, size_t offset) { return reinterpret_cast<const char*>(m.data() + offset); }

// A byte string from its pieces: u32 values, single bytes and texts.
struct Wire {
  Bytes bytes;
  // Appends the low byte first whatever the host's byte order: 268 (0x10C) becomes 0C 01 00 00.
  // Like the other pieces it returns the object, so a message can be written as one chain.
  Wire& u32(uint32_t v) {
    for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(v >> (8 * i)));
    return *this;
  }
  Wire& u8(uint8_t v) {
    bytes.push_back(v);
    return *this;
  }
  // Appends exactly width bytes: the text followed by zeros, or the text cut at width. "Loading"
  // in a width of 256 gives 7 characters and 249 zeros. A text as long as the width gets no
  // closing zero.
  Wire& text(std::string_view t, size_t width) {
    Bytes field(width, 0);
    std::memcpy(field.data(), t.data(), std::min(t.size(), width));
    bytes.insert(bytes.end(), field.begin(), field.end());
    return *this;
  }
  Wire& fill(size_t count, uint8_t v = 0) {
    bytes.insert(bytes.end(), count, v);
    return *this;
  }
};

// ---- Server messages ----------------------------------------------------------------

TEST(ServerMessages, FixedFormsByteForByte) {
  struct Case {
    const char* name;
    Bytes encoded;
    Bytes expected;
  };
  // Whole messages are compared, so the padding must be zero too, even though receivers ignore it.
  // Two layouts are easy to misread. The download result for the 8-character path is 278 bytes: an
  // 8-byte header, the success byte, the path and 261 zeros. The read-memory result carries its
  // data directly after the success byte, at offset 9, with the three spare bytes at the end: 8 +
  // 1 + 3 + 3 = 15.
  const Case cases[] = {
      {"hello", EncodeHello(), Wire().u32(12).u32(11).u8(100).u8(0).fill(2).bytes},
      {"disconnect result", EncodeResult(kCmdDisconnectResult, true), Wire().u32(12).u32(15).u8(1).fill(3).bytes},
      {"run result", EncodeResult(kCmdRunResult, false), Wire().u32(12).u32(16).u8(0).fill(3).bytes},
      {"stop result", EncodeResult(kCmdStopResult, true), Wire().u32(12).u32(17).u8(1).fill(3).bytes},
      {"short download result", EncodeResult(kCmdDownloadResult, false), Wire().u32(12).u32(18).fill(4).bytes},
      {"data-file result", EncodeResult(kCmdDataFileResult, true), Wire().u32(12).u32(19).u8(1).fill(3).bytes},
      {"write-memory result", EncodeResult(kCmdWriteMemoryResult, true), Wire().u32(12).u32(21).u8(1).fill(3).bytes},
      {"core-file result", EncodeResult(kCmdCoreFileResult, true), Wire().u32(12).u32(23).u8(1).fill(3).bytes},
      {"failed core-file result", EncodeResult(kCmdCoreFileResult, false), Wire().u32(12).u32(23).fill(4).bytes},
      {"progress", EncodeProgress("Loading", 42), Wire().u32(268).u32(13).u32(42).text("Loading", 256).bytes},
      {"connect result", EncodeConnectResult(true, false, "10.0.0.2"),
       Wire().u32(268).u32(14).u8(1).u8(0).text("10.0.0.2", 258).bytes},
      {"failed connect result", EncodeConnectResult(false, true, "0.0.0.0"),
       Wire().u32(268).u32(14).u8(0).u8(1).text("0.0.0.0", 258).bytes},
      {"download result", EncodeDownloadResult(true, "C:\\p.elf"),
       Wire().u32(8 + 270).u32(18).u8(1).text("C:\\p.elf", 8 + 261).bytes},
      {"read-memory result", EncodeReadMemoryResult(true, Bytes{1, 2, 3}),
       Wire().u32(15).u32(20).u8(1).u8(1).u8(2).u8(3).fill(3).bytes},
  };
  for (const Case& c : cases) EXPECT_EQ(c.encoded, c.expected) << c.name;
}

TEST(ServerMessages, LongTextsAreCutToTheirFields) {
  std::string longText(400, 't');
  Bytes progress = EncodeProgress(longText, 1);
  EXPECT_EQ(progress.size(), 268u);
  // The field is 256 bytes and keeps its last one for the zero, so 255 of the 400 characters
  // remain. The connect result's 258-byte field keeps 257 in the same way.
  EXPECT_EQ(TextAt(progress, 12), std::string(255, 't'));
  Bytes result = EncodeConnectResult(true, false, longText);
  EXPECT_EQ(result.size(), 268u);
  EXPECT_EQ(TextAt(result, 10), std::string(257, 't'));
}

TEST(ServerMessages, TextPieces) {
  struct Case {
    size_t characters;
    std::vector<uint32_t> lengths;
  };
  // The cases lie around the 254-character limit. A piece's length is its character count plus 18,
  // so 253 gives 271 and 254 gives a full 272. One character more starts a second piece of 1 + 18
  // = 19. An exact multiple such as 508 must not be followed by an empty piece.
  const Case cases[] = {
      {0, {}}, {1, {19}}, {92, {110}}, {253, {271}}, {254, {272}}, {255, {272, 19}}, {508, {272, 272}},
      {600, {272, 272, 110}},
  };
  for (const Case& c : cases) {
    std::string text;
    // Cycling letters make a lost or swapped piece show up in the joined text: 254 is not a
    // multiple of 26, so the second piece starts at a different letter from the first.
    for (size_t i = 0; i < c.characters; ++i) text += static_cast<char>('a' + i % 26);
    auto pieces = EncodeTextPieces(2, 26, text);
    ASSERT_EQ(pieces.size(), c.lengths.size()) << c.characters;
    std::string joined;
    for (size_t i = 0; i < pieces.size(); ++i) {
      const Bytes& p = pieces[i];
      EXPECT_EQ(p.size(), c.lengths[i]);
      EXPECT_EQ(U32At(p, 0), c.lengths[i]);
      EXPECT_EQ(U32At(p, 4), 10u);
      EXPECT_EQ(U32At(p, 8), 2u);
      EXPECT_EQ(U32At(p, 12), 26u);
      // Stops at the zero after the characters, so this also checks that each piece is terminated,
      // the full ones included.
      std::string piece = TextAt(p, 16);
      EXPECT_EQ(piece.size(), p.size() == 272 ? 254 : p.size() - 18);
      joined += piece;
    }
    EXPECT_EQ(joined, text);
  }
}

TEST(ServerMessages, ReadMemoryResultCarriesAtMost1024Bytes) {
  Bytes bytes(4000, 0x77);
  Bytes result = EncodeReadMemoryResult(true, bytes);
  // 1024 data bytes plus the 8-byte header, the success byte and three bytes after the data. The
  // decoder must leave those last three out, which the size of 1024 below confirms.
  EXPECT_EQ(result.size(), 1036u);
  EXPECT_EQ(U32At(result, 0), 1036u);
  auto decoded = std::get<ReadMemoryResult>(DecodeServerMessage(result));
  EXPECT_TRUE(decoded.success);
  EXPECT_EQ(decoded.bytes.size(), 1024u);
}

TEST(ServerMessages, DecodedAsAClientSeesThem) {
  auto hello = std::get<HelloNotice>(DecodeServerMessage(EncodeHello()));
  EXPECT_EQ(hello.version, 100);
  // The text is shorter than 254 characters, so it makes a single piece and index 0 holds all of
  // it. Kind 7 differs from the status kind on purpose: the decoder hands the kind on as it was
  // sent.
  auto text = std::get<TextNotice>(DecodeServerMessage(EncodeTextPieces(7, 26, "program exit normally\r\n")[0]));
  EXPECT_EQ(text.kind, 7u);
  EXPECT_EQ(text.code, 26u);
  EXPECT_EQ(text.text, "program exit normally\r\n");
  auto progress = std::get<ProgressNotice>(DecodeServerMessage(EncodeProgress("#", 3)));
  EXPECT_EQ(progress.value, 3u);
  EXPECT_EQ(progress.text, "#");
  auto connect = std::get<ConnectResult>(DecodeServerMessage(EncodeConnectResult(true, true, "1.2.3.4")));
  EXPECT_TRUE(connect.success);
  EXPECT_TRUE(connect.resetOnly);
  EXPECT_EQ(connect.alternative, "1.2.3.4");
  auto download = std::get<DownloadResult>(DecodeServerMessage(EncodeDownloadResult(true, "a.elf")));
  EXPECT_TRUE(download.success);
  EXPECT_EQ(download.path, "a.elf");
  // Command 18 decodes into two different types: the 12-byte form without a path becomes a
  // CommandResult, the form with a path a DownloadResult. Code that handles downloads has to
  // expect both.
  auto shortForm = std::get<CommandResult>(DecodeServerMessage(EncodeResult(kCmdDownloadResult, false)));
  EXPECT_EQ(shortForm.command, 18u);
  EXPECT_FALSE(shortForm.success);
  for (uint32_t command : {15u, 16u, 17u, 19u, 21u}) {
    auto result = std::get<CommandResult>(DecodeServerMessage(EncodeResult(command, true)));
    EXPECT_EQ(result.command, command);
    EXPECT_TRUE(result.success);
  }
  // The span covers the whole request with its header, so the client can read further fields at
  // their offsets from the start of the request; the type is the u32 at offset 8.
  Bytes request = Wire().u32(16).u32(24).u32(1).u32(9).bytes;
  auto forwarded = std::get<ForwardedRequest>(DecodeServerMessage(request));
  EXPECT_EQ(forwarded.type, 1u);
  EXPECT_EQ(forwarded.message.size(), 16u);
  // No command has the number 12, so the message comes back as unknown with its number rather than
  // as malformed.
  EXPECT_EQ(std::get<UnknownCommand>(DecodeServerMessage(EncodeBareCommand(12))).command, 12u);
}

// ---- Client commands --------------------------------------------------------------

TEST(ClientCommands, AsTheClientSendsThem) {
  struct Case {
    const char* name;
    Bytes encoded;
    Bytes expected;
  };
  Bytes data = {0xDE, 0xAD, 0xBE, 0xEF};
  // Missing texts are sent in two ways: connect with a null path ends after its mode at 16 bytes,
  // while run with a null text still carries one zero byte, for 9 in all. Connect with a path
  // takes 16 bytes, the 11 characters and a zero, 28 together. The read count of 4000 goes out as
  // given, because the limit of 1024 applies to the answer and not to the command.
  const Case cases[] = {
      {"connect", EncodeConnect("C:\\game.elf", true, false, 2),
       Wire().u32(17 + 11).u32(0).u8(1).u8(0).fill(2).u32(2).text("C:\\game.elf", 12).bytes},
      {"connect without a path", EncodeConnect(nullptr, false, true, 1),
       Wire().u32(16).u32(0).u8(0).u8(1).fill(2).u32(1).bytes},
      {"disconnect", EncodeBareCommand(kCmdDisconnect), Wire().u32(8).u32(1).bytes},
      {"run", EncodeRun("go"), Wire().u32(12).u32(2).text("go", 4).bytes},
      {"run without a text", EncodeRun(nullptr), Wire().u32(9).u32(2).u8(0).bytes},
      {"stop", EncodeBareCommand(kCmdStop), Wire().u32(8).u32(3).bytes},
      {"data file", EncodeDataFile(6, "C:\\d.bin", 0x80001000),
       Wire().u32(276).u32(4).u32(6).text("C:\\d.bin", 260).u32(0x80001000).bytes},
      {"write memory", EncodeWriteMemory(1, 0x80000000, data),
       Wire().u32(24).u32(5).u32(1).u32(4).u32(0x80000000).u8(0xDE).u8(0xAD).u8(0xBE).u8(0xEF).bytes},
      {"read memory", EncodeReadMemory(1, 4000, 0x80003000),
       Wire().u32(20).u32(6).u32(1).u32(4000).u32(0x80003000).bytes},
      {"set target", EncodeSetTarget(2, Bytes(680, 0x31)), Wire().u32(692).u32(7).u32(2).fill(680, 0x31).bytes},
      {"core file", EncodeCoreFile("core.elf"), Wire().u32(2056).u32(8).text("core.elf", 2048).bytes},
      {"module list", EncodeBareCommand(kCmdListModules), Wire().u32(8).u32(9).bytes},
      {"reply", EncodeReply(2, 4, data), Wire().u32(24).u32(25).u32(2).u32(4).u32(4).fill(4).bytes},
  };
  for (const Case& c : cases) {
    Bytes expected = c.expected;
    // The table holds four zeros in place of the reply's data; the real bytes go in at offset 20,
    // just after the count. The copy is needed because the cases are const.
    if (std::string_view(c.name) == "reply") std::memcpy(expected.data() + 20, data.data(), 4);
    EXPECT_EQ(c.encoded, expected) << c.name;
  }
}

TEST(ClientCommands, DecodedAsTheServerReadsThem) {
  auto connect = std::get<ConnectRequest>(DecodeClientMessage(EncodeConnect("C:\\game.elf", true, true, 2)));
  EXPECT_TRUE(connect.runAfterDownload);
  EXPECT_TRUE(connect.ioProcessor);
  EXPECT_EQ(connect.mode, 2u);
  EXPECT_EQ(connect.path, "C:\\game.elf");
  EXPECT_EQ(std::get<ConnectRequest>(DecodeClientMessage(EncodeConnect(nullptr, false, false, 1))).path, "");
  EXPECT_TRUE(std::holds_alternative<DisconnectRequest>(DecodeClientMessage(EncodeBareCommand(1))));
  EXPECT_TRUE(std::holds_alternative<RunRequest>(DecodeClientMessage(EncodeRun(nullptr))));
  EXPECT_TRUE(std::holds_alternative<StopRequest>(DecodeClientMessage(EncodeBareCommand(3))));
  EXPECT_TRUE(std::holds_alternative<ListModulesRequest>(DecodeClientMessage(EncodeBareCommand(9))));
  auto dataFile = std::get<DataFileRequest>(DecodeClientMessage(EncodeDataFile(6, "C:\\d.bin", 0x1000)));
  EXPECT_EQ(dataFile.processor, 6u);
  EXPECT_EQ(dataFile.path, "C:\\d.bin");
  EXPECT_EQ(dataFile.loadAddress, 0x1000u);
  Bytes data(2048);
  // A varying pattern, so that data taken from a wrong offset would not compare equal. 2048 bytes
  // is the most a write carries, making the message 20 + 2048 = 2068 bytes.
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i * 7);
  Bytes writeMessage = EncodeWriteMemory(1, 0x80000000, data);
  EXPECT_EQ(writeMessage.size(), 2068u);
  auto write = std::get<WriteMemoryRequest>(DecodeClientMessage(writeMessage));
  EXPECT_EQ(write.address, 0x80000000u);
  EXPECT_EQ(Bytes(write.data.begin(), write.data.end()), data);
  auto read = std::get<ReadMemoryRequest>(DecodeClientMessage(EncodeReadMemory(1, 4000, 0x10)));
  // The decoder reports the count as sent, above the read limit; keeping to kMaxReadMemory is left
  // to whoever carries out the read.
  EXPECT_EQ(read.count, 4000u);
  EXPECT_EQ(read.address, 0x10u);
  // Kinds 2 and 1 come with the block sizes they require. Kind 3 has no layout here, so even an
  // empty block is accepted and passed on.
  for (auto [kind, size] : {std::pair{2u, 680u}, std::pair{1u, 1345u}, std::pair{3u, 0u}}) {
    auto target = std::get<SetTargetRequest>(DecodeClientMessage(EncodeSetTarget(kind, Bytes(size, 9))));
    EXPECT_EQ(target.kind, kind);
    EXPECT_EQ(target.block.size(), size);
  }
  EXPECT_EQ(std::get<CoreFileRequest>(DecodeClientMessage(EncodeCoreFile("c.elf"))).path, "c.elf");
  Bytes replyMessage = EncodeReply(2, 5, Bytes{1, 2, 3, 4, 5});
  auto reply = std::get<ClientReply>(DecodeClientMessage(replyMessage));
  EXPECT_EQ(reply.type, 2u);
  EXPECT_EQ(reply.status, 5u);
  EXPECT_EQ(reply.data.size(), 5u);
  // Commands that only the server sends (10, 11, 24) and numbers nobody uses are unknown to the
  // server, not malformed. The difference matters to a caller: unknown commands are ignored,
  // malformed ones are refused.
  for (uint32_t command : {10u, 11u, 24u, 26u, 0xFFFFFFFFu}) {
    EXPECT_EQ(std::get<UnknownCommand>(DecodeClientMessage(EncodeBareCommand(command))).command, command);
  }
}

TEST(ClientCommands, TextsEndAtTheirFieldOrTheMessage) {
  Bytes dataFile = EncodeDataFile(1, "", 0);
  std::memset(dataFile.data() + 12, 'p', 260);  // no zero in the field
  // With no zero in a fixed field, its last byte is given up, leaving 259 of 260 characters here
  // and 2047 of 2048 for the core file below.
  EXPECT_EQ(std::get<DataFileRequest>(DecodeClientMessage(dataFile)).path, std::string(259, 'p'));
  Bytes core = EncodeCoreFile("");
  std::memset(core.data() + 8, 'c', 2048);
  EXPECT_EQ(std::get<CoreFileRequest>(DecodeClientMessage(core)).path, std::string(2047, 'c'));
  // The connect path has no fixed field but runs to the end of the message, 20 - 16 = 4 bytes, so
  // without a zero all four characters are kept.
  Bytes connect = Wire().u32(20).u32(0).u8(0).u8(0).fill(2).u32(0).u8('a').u8('b').u8('c').u8('d').bytes;
  EXPECT_EQ(std::get<ConnectRequest>(DecodeClientMessage(connect)).path, "abcd");
}

TEST(ClientCommands, MalformedMessagesAreRefusedWithWhatIsWrong) {
  struct Case {
    const char* name;
    Bytes message;
    const char* error;
  };
  // Two kinds of shortage have separate wording: a message below its layout's size names the size
  // it needs, and one whose count field promises more data than follows names the count. The count
  // 0xFFFFFFFF guards the arithmetic: 20 + 0xFFFFFFFF wraps to 19 in 32 bits, which would pass as
  // fitting into 20 bytes. The 692-byte target message would do for kind 2 (12 + 680) but is
  // refused for kind 1, which needs 12 + 1345 = 1357.
  const Case cases[] = {
      {"no header", Bytes{1, 2, 3, 4}, "message of 4 bytes is shorter than its 8-byte header"},
      {"length field says otherwise", Wire().u32(9).u32(1).bytes,
       "message length field 9 does not match the 8 bytes received"},
      {"connect without its mode", Wire().u32(12).u32(0).u32(0).bytes,
       "message connect (0) of 12 bytes is too short: it needs 16"},
      {"run without its text", Wire().u32(8).u32(2).bytes, "message run (2) of 8 bytes is too short: it needs 9"},
      {"data file cut short", Wire().u32(100).u32(4).fill(92).bytes,
       "message download data file (4) of 100 bytes is too short: it needs 276"},
      {"write memory missing its data", Wire().u32(30).u32(5).u32(0).u32(100).u32(0).fill(10).bytes,
       "message write memory (5) of 30 bytes is too short for its byte count 100"},
      {"write memory with a huge count", Wire().u32(20).u32(5).u32(0).u32(0xFFFFFFFF).u32(0).bytes,
       "message write memory (5) of 20 bytes is too short for its byte count 4294967295"},
      {"read memory without its address", Wire().u32(16).u32(6).u32(0).u32(4).bytes,
       "message read memory (6) of 16 bytes is too short: it needs 20"},
      {"GameCube target block cut short", Wire().u32(112).u32(7).u32(2).fill(100).bytes,
       "message set target (7) of 112 bytes is too short: it needs 692"},
      {"PlayStation 2 target block cut short", Wire().u32(692).u32(7).u32(1).fill(680).bytes,
       "message set target (7) of 692 bytes is too short: it needs 1357"},
      {"set target without a kind", Wire().u32(8).u32(7).bytes,
       "message set target (7) of 8 bytes is too short: it needs 12"},
      {"core file cut short", Wire().u32(108).u32(8).fill(100, 'c').bytes,
       "message write core file (8) of 108 bytes is too short: it needs 2056"},
      {"reply missing its data", Wire().u32(22).u32(25).u32(2).u32(0).u32(3).fill(2).bytes,
       "message reply (25) of 22 bytes is too short for its byte count 3"},
      {"reply without its count", Wire().u32(16).u32(25).u32(2).u32(0).bytes,
       "message reply (25) of 16 bytes is too short: it needs 20"},
  };
  for (const Case& c : cases) {
    auto decoded = DecodeClientMessage(c.message);
    // Must be an ASSERT: on any other alternative the std::get below would throw.
    ASSERT_TRUE(std::holds_alternative<MalformedMessage>(decoded)) << c.name;
    EXPECT_EQ(std::get<MalformedMessage>(decoded).error, c.error) << c.name;
  }
}

TEST(ServerMessagesDecoding, MalformedMessagesAreRefused) {
  struct Case {
    const char* name;
    Bytes message;
  };
  // Several of these contain the field that matters but stop before the end of the layout: the
  // 9-byte run result has its success byte, and the 10-byte hello its version. They are refused
  // all the same, so a decoder has to check the full layout size and not just the last field it
  // uses.
  const Case cases[] = {
      {"text without its zero", Wire().u32(17).u32(10).u32(2).u32(26).u8('x').bytes},
      {"short hello", Wire().u32(10).u32(11).u8(100).u8(0).bytes},
      {"short progress", Wire().u32(12).u32(13).u32(1).bytes},
      {"short connect result", Wire().u32(12).u32(14).u8(1).fill(3).bytes},
      {"short run result", Wire().u32(9).u32(16).u8(1).bytes},
      {"short read-memory result", Wire().u32(11).u32(20).u8(1).fill(2).bytes},
      {"forwarded request without its type", Wire().u32(8).u32(24).bytes},
      {"empty", Bytes{}},
  };
  for (const Case& c : cases) {
    EXPECT_TRUE(std::holds_alternative<MalformedMessage>(DecodeServerMessage(c.message))) << c.name;
  }
}

// ---- Replies to forwarded requests --------------------------------------------------

struct ForwardedRead {
  alignas(4) uint8_t buffer[comm::devkit::kHostIoRequestBufferSize];
  // Lays out a request as a plug-in would: length, command 24, type, one more u32 and the count,
  // with the data area at offset 20. The 0xEE fill makes every byte written by a reply visible.
  // Only the 20 head bytes are written whatever the count, so a huge count can be claimed without
  // overrunning the buffer.
  explicit ForwardedRead(uint32_t type, uint32_t count) {
    std::memset(buffer, 0xEE, sizeof buffer);
    uint32_t head[5] = {count + 20, 24, type, 9, count};
    std::memcpy(buffer, head, sizeof head);
  }
};

TEST(Replies, ReadReplyFillsTheRequestsDataArea) {
  ForwardedRead request(comm::devkit::kHostRead, 100);
  PendingRequest pending = PendingFor(request.buffer);
  EXPECT_EQ(pending.type, 2u);
  EXPECT_EQ(pending.destination, request.buffer + 20);
  Bytes data(100);
  for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(i);
  // Kept in a named variable because the decoded reply's data points into it until
  // ApplyClientReply has copied it.
  Bytes replyMessage = EncodeReply(2, 100, data);
  auto reply = std::get<ClientReply>(DecodeClientMessage(replyMessage));
  uint32_t status = 0;
  ASSERT_TRUE(ApplyClientReply(pending, reply, &status));
  EXPECT_EQ(status, 100u);
  EXPECT_EQ(Bytes(request.buffer + 20, request.buffer + 120), data);
  // The 100 data bytes occupy offsets 20 to 119, so 120 is the first byte that must stay
  // untouched.
  EXPECT_EQ(request.buffer[120], 0xEE);
}

TEST(Replies, ReadReplyNeverWritesMoreThanTheReadAskedFor) {
  ForwardedRead request(comm::devkit::kHostRead, 10);
  Bytes replyMessage = EncodeReply(2, 50, Bytes(50, 0x11));
  auto reply = std::get<ClientReply>(DecodeClientMessage(replyMessage));
  uint32_t status = 0;
  ASSERT_TRUE(ApplyClientReply(PendingFor(request.buffer), reply, &status));
  // Ten bytes were asked for and fifty offered: offsets 20 to 29 are filled, and 30 keeps its old
  // value.
  EXPECT_EQ(request.buffer[29], 0x11);
  EXPECT_EQ(request.buffer[30], 0xEE);
  // A read that claims more than a request carries is held to the buffer.
  ForwardedRead huge(comm::devkit::kHostRead, 0xFFFFFF00);
  EXPECT_EQ(PendingFor(huge.buffer).capacity, comm::devkit::kHostIoMaxData);
}

TEST(Replies, ReplyOfAnotherTypeIsDropped) {
  ForwardedRead request(comm::devkit::kHostRead, 10);
  Bytes replyMessage = EncodeReply(3, 77, Bytes(10, 0x11));
  auto reply = std::get<ClientReply>(DecodeClientMessage(replyMessage));
  uint32_t status = 5;
  EXPECT_FALSE(ApplyClientReply(PendingFor(request.buffer), reply, &status));
  // A dropped reply leaves the caller's status as it was, so the caller can go on waiting with
  // nothing to undo.
  EXPECT_EQ(status, 5u);
  EXPECT_EQ(request.buffer[20], 0xEE);
}

TEST(Replies, OtherTypesHandBackOnlyTheStatus) {
  ForwardedRead request(comm::devkit::kHostWrite, 10);
  PendingRequest pending = PendingFor(request.buffer);
  // A null destination marks a request that takes no data back. The reply is still accepted for
  // its status, and its ten data bytes are not copied anywhere.
  EXPECT_EQ(pending.destination, nullptr);
  Bytes replyMessage = EncodeReply(3, 10, Bytes(10, 0x11));
  auto reply = std::get<ClientReply>(DecodeClientMessage(replyMessage));
  uint32_t status = 0;
  EXPECT_TRUE(ApplyClientReply(pending, reply, &status));
  EXPECT_EQ(status, 10u);
  EXPECT_EQ(request.buffer[20], 0xEE);
}

}  // namespace
}  // namespace vx::tesk
