// The server protocol between Tesk and its clients: every message is one
// `TeskMessage` block (u32 length of the whole block, u32 command, body),
// little-endian, sent with one send and received whole by
// CKVSocket::ReceiveMessage.
//
// This file lays out every message, encodes the server's messages and the
// clients' commands, and decodes both, never reading a field past the end of
// the message it was given. A client command shorter than its layout needs
// is refused (decoded as an error that names the command and the lengths),
// like a command the server does not know; texts in fixed fields end at
// their first zero or at the field's last byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "devkit_interface.h"
#include "kv_socket.h"

namespace vx::tesk {

using Bytes = std::vector<uint8_t>;

enum TeskCommand : uint32_t {
  // From the client.
  kCmdConnect = 0,
  kCmdDisconnect = 1,
  kCmdRun = 2,
  kCmdStop = 3,
  kCmdDataFile = 4,
  kCmdWriteMemory = 5,
  kCmdReadMemory = 6,
  kCmdSetTarget = 7,
  kCmdCoreFile = 8,
  kCmdListModules = 9,
  kCmdReply = 25,
  // From the server.
  kCmdText = 10,
  kCmdHello = 11,
  kCmdProgress = 13,
  kCmdConnectResult = 14,
  kCmdDisconnectResult = 15,
  kCmdRunResult = 16,
  kCmdStopResult = 17,
  kCmdDownloadResult = 18,
  kCmdDataFileResult = 19,
  kCmdReadMemoryResult = 20,
  kCmdWriteMemoryResult = 21,
  kCmdCoreFileResult = 23,
  kCmdForwardedRequest = 24,
};

// Message layouts. Padding bytes are not significant; the host is
// little-endian (kv_socket.h), so a block copied into one of these is the
// message as it stands on the wire.
struct TeskMessage {
  uint32_t length;
  uint32_t command;
};
static_assert(sizeof(TeskMessage) == 8);

struct HelloMessage {
  TeskMessage header;
  uint16_t version;
  uint8_t padding[2];
};
static_assert(sizeof(HelloMessage) == 12 && offsetof(HelloMessage, version) == 8);

// Commands 15, 16, 17, 19, 21, 23 and the short form of 18.
struct ResultMessage {
  TeskMessage header;
  uint8_t success;
  uint8_t padding[3];
};
static_assert(sizeof(ResultMessage) == 12 && offsetof(ResultMessage, success) == 8);

struct TextMessage {
  TeskMessage header;
  uint32_t kind;
  uint32_t code;
  char text[256];
};
static_assert(sizeof(TextMessage) == 272 && offsetof(TextMessage, text) == 16);

struct ProgressMessage {
  TeskMessage header;
  uint32_t value;
  char text[256];
};
static_assert(sizeof(ProgressMessage) == 268 && offsetof(ProgressMessage, text) == 12);

struct ConnectResultMessage {
  TeskMessage header;
  uint8_t success;
  uint8_t resetOnly;
  char alternative[258];
};
static_assert(sizeof(ConnectResultMessage) == 268 &&
              offsetof(ConnectResultMessage, alternative) == 10);

struct ConnectCommand {
  TeskMessage header;
  uint8_t runAfterDownload;
  uint8_t ioProcessor;
  uint8_t padding[2];
  uint32_t mode;
  // The program path text follows (absent: download nothing).
};
static_assert(sizeof(ConnectCommand) == 16 && offsetof(ConnectCommand, mode) == 12);

struct DataFileCommand {
  TeskMessage header;
  uint32_t processor;
  char path[260];
  uint32_t loadAddress;
};
static_assert(sizeof(DataFileCommand) == 276 && offsetof(DataFileCommand, path) == 12 &&
              offsetof(DataFileCommand, loadAddress) == 272);

// Commands 5 (data bytes follow) and 6.
struct MemoryCommand {
  TeskMessage header;
  uint32_t value;
  uint32_t count;
  uint32_t address;
};
static_assert(sizeof(MemoryCommand) == 20 && offsetof(MemoryCommand, address) == 16);

struct SetTargetCommand {
  TeskMessage header;
  uint32_t kind;
  // The kind's preference block follows.
};
static_assert(sizeof(SetTargetCommand) == 12);

struct CoreFileCommand {
  TeskMessage header;
  char path[2048];
};
static_assert(sizeof(CoreFileCommand) == 2056);

struct ReplyCommand {
  TeskMessage header;
  uint32_t type;
  uint32_t status;
  uint32_t count;
  // count data bytes follow.
};
static_assert(sizeof(ReplyCommand) == 20 && offsetof(ReplyCommand, count) == 16);

inline constexpr uint16_t kProtocolVersion = 100;
inline constexpr uint32_t kTextPieceCharacters = 254;
inline constexpr uint32_t kMaxReadMemory = 1024;
inline constexpr uint32_t kMaxDataBytes = 2048;  // of a command 5 or a reply
inline constexpr uint32_t kGameCubeBlockSize = 680;
inline constexpr uint32_t kPlayStation2BlockSize = 1345;
inline constexpr uint32_t kTargetPlayStation2 = 1;
inline constexpr uint32_t kTargetGameCube = 2;
// Kinds and codes of command-10 texts.
inline constexpr uint32_t kTextKindStatus = 2;
inline constexpr uint32_t kTextCodeStatus = 26;
inline constexpr uint32_t kTextCodeModules = 27;

static_assert(sizeof(CoreFileCommand) <= comm::kLargestMessage &&
              sizeof(ReplyCommand) + kMaxDataBytes <= comm::kLargestMessage &&
              comm::devkit::kHostIoRequestBufferSize <= comm::kLargestMessage &&
              sizeof(SetTargetCommand) + kPlayStation2BlockSize <= comm::kLargestMessage);

// ---- Server messages --------------------------------------------------------

Bytes EncodeHello();
// The command-10 pieces of a text: full pieces of 254 characters (length
// 272) and a last piece of the rest (length 18 + its count); none for an
// empty text.
std::vector<Bytes> EncodeTextPieces(uint32_t kind, uint32_t code, std::string_view text);
// The text is cut to fit its 256-byte field.
Bytes EncodeProgress(std::string_view text, uint32_t value);
Bytes EncodeConnectResult(bool success, bool resetOnly, std::string_view alternative);
// Commands 15, 16, 17, 19, 21 and 23, and the short form of 18.
Bytes EncodeResult(uint32_t command, bool success);
Bytes EncodeDownloadResult(bool success, std::string_view path);
// At most kMaxReadMemory bytes are carried.
Bytes EncodeReadMemoryResult(bool success, std::span<const uint8_t> bytes);

// ---- Client commands (as the client plug-in sends them) ---------------------

Bytes EncodeConnect(const char* path, bool runAfterDownload, bool ioProcessor, uint32_t mode);
Bytes EncodeBareCommand(uint32_t command);  // 1, 3, 9
Bytes EncodeRun(const char* text);
Bytes EncodeDataFile(uint32_t processor, std::string_view path, uint32_t loadAddress);
// At most kMaxDataBytes data bytes.
Bytes EncodeWriteMemory(uint32_t value, uint32_t address, std::span<const uint8_t> data);
Bytes EncodeReadMemory(uint32_t value, uint32_t count, uint32_t address);
Bytes EncodeSetTarget(uint32_t kind, std::span<const uint8_t> block);
Bytes EncodeCoreFile(std::string_view path);
Bytes EncodeReply(uint32_t type, uint32_t status, std::span<const uint8_t> data);

// ---- Decoding ---------------------------------------------------------------

struct ConnectRequest {
  bool runAfterDownload;
  bool ioProcessor;
  uint32_t mode;
  std::string path;
};
struct DisconnectRequest {};
struct RunRequest {};
struct StopRequest {};
struct DataFileRequest {
  uint32_t processor;
  std::string path;
  uint32_t loadAddress;
};
struct WriteMemoryRequest {
  uint32_t value;
  uint32_t address;
  std::span<const uint8_t> data;  // into the decoded message
};
struct ReadMemoryRequest {
  uint32_t value;
  uint32_t count;  // as sent; the server reads at most kMaxReadMemory
  uint32_t address;
};
struct SetTargetRequest {
  uint32_t kind;
  std::span<const uint8_t> block;  // the whole block after the kind
};
struct CoreFileRequest {
  std::string path;
};
struct ListModulesRequest {};
struct ClientReply {
  uint32_t type;
  uint32_t status;
  std::span<const uint8_t> data;  // the count's data bytes
};
// A command the server does not know: ignored.
struct UnknownCommand {
  uint32_t command;
};
// A message that cannot be used: refused, with what is wrong.
struct MalformedMessage {
  std::string error;
};

using ClientMessage =
    std::variant<ConnectRequest, DisconnectRequest, RunRequest, StopRequest, DataFileRequest,
                 WriteMemoryRequest, ReadMemoryRequest, SetTargetRequest, CoreFileRequest,
                 ListModulesRequest, ClientReply, UnknownCommand, MalformedMessage>;

// One received message from a client, as ReceiveMessage delivered it.
ClientMessage DecodeClientMessage(std::span<const uint8_t> message);

struct HelloNotice {
  uint16_t version;
};
struct TextNotice {
  uint32_t kind;
  uint32_t code;
  std::string text;
};
struct ProgressNotice {
  uint32_t value;
  std::string text;
};
struct ConnectResult {
  bool success;
  bool resetOnly;
  std::string alternative;
};
struct CommandResult {
  uint32_t command;  // 15, 16, 17, 19, 21, 23, or 18 in its short form
  bool success;
};
struct DownloadResult {
  bool success;
  std::string path;
};
struct ReadMemoryResult {
  bool success;
  std::span<const uint8_t> bytes;
};
struct ForwardedRequest {
  uint32_t type;
  std::span<const uint8_t> message;  // the whole request
};

using ServerMessage =
    std::variant<HelloNotice, TextNotice, ProgressNotice, ConnectResult, CommandResult,
                 DownloadResult, ReadMemoryResult, ForwardedRequest, UnknownCommand,
                 MalformedMessage>;

// One received message from the server, as a client sees it.
ServerMessage DecodeServerMessage(std::span<const uint8_t> message);

// ---- Sending ----------------------------------------------------------------

// Each message goes out in one send; a failed or partial send is not
// reported (only the receiving side ends a session).
void SendMessage(comm::IKVSocket& socket, const Bytes& message);
// Nothing when the session is quiet or the text is empty.
void SendTextToClient(comm::IKVSocket& socket, bool quiet, uint32_t kind, uint32_t code,
                      std::string_view text);
void SendProgressToClient(comm::IKVSocket& socket, std::string_view text, uint32_t value);
// Sends a dev-kit plug-in's request unchanged, its first u32 giving its
// length. A length that is not that of a request (shorter than its 12-byte
// head or longer than the plug-in's request buffer) sends nothing: false.
bool ForwardRequest(comm::IKVSocket& socket, const uint8_t* request);

// ---- Replies to forwarded requests -------------------------------------------

// The request a session has forwarded and is waiting on.
struct PendingRequest {
  uint32_t type = 0;
  // The request's data area (offset 20) for a read, else null, and how many
  // bytes the read asked for (what the area may take).
  uint8_t* destination = nullptr;
  uint32_t capacity = 0;
};
PendingRequest PendingFor(uint8_t* request);

// Applies a client's reply to the pending request: false (the reply is
// dropped) when its type is another; otherwise stores the status and, for a
// read, copies the reply's data into the request's data area, never more
// than the read asked for.
bool ApplyClientReply(const PendingRequest& pending, const ClientReply& reply, uint32_t* status);

}  // namespace vx::tesk
