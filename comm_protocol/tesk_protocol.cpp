// Encoding and decoding of the server protocol's messages; see
// tesk_protocol.h.
#include "tesk_protocol.h"

#include <algorithm>
#include <cstring>

#include <vx/target/byte_order.h>

namespace vx::tesk {
namespace {

using vx::target::kLittleEndianOrder;
using vx::target::Read16;
using vx::target::Read32;
using vx::target::Write32;

// Each encoder here starts from this block. `length` is both the allocated size and the value of
// the length field, so the two cannot drift apart, and it must be at least 8 for the two header
// writes to fit. The zero fill matters: text fields and trailing bytes that an encoder does not
// write rely on it for their terminating zeros.
Bytes Block(uint32_t length, uint32_t command) {
  Bytes message(length, 0);
  Write32(message.data() + offsetof(TeskMessage, length), length, kLittleEndianOrder);
  Write32(message.data() + offsetof(TeskMessage, command), command, kLittleEndianOrder);
  return message;
}

// Lays `Layout` over the message's own bytes, so the block must have been made with at least
// sizeof(Layout) bytes. Numbers assigned through the pointer are stored in host order, which
// matches the wire because the host is little-endian.
template <typename Layout>
Layout* At(Bytes& message) {
  return reinterpret_cast<Layout*>(message.data());
}

// A message of `Layout` followed by `data`, of which no more than
// kMaxDataBytes are taken; how many were is the message's size past the
// layout.
template <typename Layout>
Bytes BlockWithData(uint32_t command, std::span<const uint8_t> data) {
  size_t count = std::min<size_t>(data.size(), kMaxDataBytes);
  Bytes message = Block(static_cast<uint32_t>(sizeof(Layout) + count), command);
  // An empty span may carry a null pointer, which memcpy must not be given even for zero bytes;
  // the same guard stands before the other copies.
  if (count != 0) std::memcpy(message.data() + sizeof(Layout), data.data(), count);
  return message;
}

// Copies at most width - 1 characters, so the field keeps a zero.
void PutText(char* field, size_t width, std::string_view text) {
  // `width` must be at least 1, or the subtraction wraps. The final zero is not written here: it
  // is the one Block left in the field, so this works on a freshly made message only.
  size_t n = std::min(text.size(), width - 1);
  if (n != 0) std::memcpy(field, text.data(), n);
}

// Does no bounds check of its own. A caller must first have shown, through CheckHeader or Needs,
// that offset + 4 bytes are there.
uint32_t U32(std::span<const uint8_t> message, size_t offset) {
  return Read32(message.data() + offset, kLittleEndianOrder);
}

// A text that starts at `offset` and ends at its first zero or after
// `width` - 1 bytes, never past the message.
std::string TextAt(std::span<const uint8_t> message, size_t offset, size_t width) {
  // An offset equal to the size is a valid case: a connect command without a path ends exactly
  // where its text would start, and gives an empty string.
  if (offset >= message.size()) return {};
  size_t limit = std::min(width - 1, message.size() - offset);
  const char* start = reinterpret_cast<const char*>(message.data() + offset);
  return std::string(start, strnlen(start, limit));
}

// Serves the error texts of TooShort. Result commands without a name of their own, such as the run
// result, share the default text.
const char* CommandName(uint32_t command) {
  switch (command) {
    case kCmdConnect: return "connect (0)";
    case kCmdDisconnect: return "disconnect (1)";
    case kCmdRun: return "run (2)";
    case kCmdStop: return "stop (3)";
    case kCmdDataFile: return "download data file (4)";
    case kCmdWriteMemory: return "write memory (5)";
    case kCmdReadMemory: return "read memory (6)";
    case kCmdSetTarget: return "set target (7)";
    case kCmdCoreFile: return "write core file (8)";
    case kCmdListModules: return "list I/O-processor modules (9)";
    case kCmdReply: return "reply (25)";
    case kCmdText: return "text (10)";
    case kCmdHello: return "hello (11)";
    case kCmdProgress: return "progress (13)";
    case kCmdConnectResult: return "connect result (14)";
    case kCmdDownloadResult: return "download result (18)";
    case kCmdReadMemoryResult: return "read-memory result (20)";
    case kCmdForwardedRequest: return "forwarded request (24)";
    default: return "result";
  }
}

MalformedMessage TooShort(uint32_t command, size_t length, size_t needed) {
  return {std::string("message ") + CommandName(command) + " of " + std::to_string(length) +
          " bytes is too short: it needs " + std::to_string(needed)};
}

// Null when the message's header is usable, else what is wrong.
std::optional<MalformedMessage> CheckHeader(std::span<const uint8_t> message) {
  // The size comes first because the length field cannot be read from fewer than 4 bytes, and the
  // command, which the callers read next, needs all 8.
  if (message.size() < sizeof(TeskMessage)) {
    return MalformedMessage{"message of " + std::to_string(message.size()) +
                            " bytes is shorter than its 8-byte header"};
  }
  uint32_t length = U32(message, 0);
  // The match must be exact, so a longer span is refused as well as a shorter one. ReceiveMessage
  // allocates one byte more than the message; a span over its buffer must use the returned length
  // and leave that byte out.
  if (length != message.size()) {
    return MalformedMessage{"message length field " + std::to_string(length) +
                            " does not match the " + std::to_string(message.size()) +
                            " bytes received"};
  }
  return std::nullopt;
}

// Null when a message whose header is usable holds `needed` bytes, else the
// error that names its command.
std::optional<MalformedMessage> Needs(std::span<const uint8_t> message, size_t needed) {
  // Reading the command at offset 4 relies on CheckHeader having passed before.
  if (message.size() < needed) return TooShort(U32(message, 4), message.size(), needed);
  return std::nullopt;
}

}  // namespace

// ---- Server messages ---------------------------------------------------------------

Bytes EncodeHello() {
  Bytes message = Block(sizeof(HelloMessage), kCmdHello);
  At<HelloMessage>(message)->version = kProtocolVersion;
  return message;
}

// Cuts a text of any length into messages that are sent in order. An empty text gives no message
// at all. The kind and code are repeated in each piece, so a piece can be decoded without the ones
// before it.
std::vector<Bytes> EncodeTextPieces(uint32_t kind, uint32_t code, std::string_view text) {
  std::vector<Bytes> pieces;
  while (!text.empty()) {
    // The comparison is strict: a text of exactly kTextPieceCharacters goes out as one full-size
    // message, and the loop then ends without an empty piece after it. A last piece of 5
    // characters makes 18 + 5 = 23 bytes, with the text at 16 to 20 and zeros at 21 and 22.
    bool last = text.size() < kTextPieceCharacters;
    size_t count = last ? text.size() : kTextPieceCharacters;
    // A last piece counts its characters, their zero and one byte more.
    Bytes message = Block(last ? static_cast<uint32_t>(18 + count) : sizeof(TextMessage), kCmdText);
    Write32(message.data() + offsetof(TextMessage, kind), kind, kLittleEndianOrder);
    Write32(message.data() + offsetof(TextMessage, code), code, kLittleEndianOrder);
    std::memcpy(message.data() + offsetof(TextMessage, text), text.data(), count);
    pieces.push_back(std::move(message));
    text.remove_prefix(count);
  }
  return pieces;
}

// A progress text is not split as EncodeTextPieces does; what does not fit the field is cut off.
Bytes EncodeProgress(std::string_view text, uint32_t value) {
  Bytes message = Block(sizeof(ProgressMessage), kCmdProgress);
  auto* progress = At<ProgressMessage>(message);
  progress->value = value;
  PutText(progress->text, sizeof progress->text, text);
  return message;
}

Bytes EncodeConnectResult(bool success, bool resetOnly, std::string_view alternative) {
  Bytes message = Block(sizeof(ConnectResultMessage), kCmdConnectResult);
  auto* result = At<ConnectResultMessage>(message);
  result->success = success;
  result->resetOnly = resetOnly;
  PutText(result->alternative, sizeof result->alternative, alternative);
  return message;
}

// The command is the caller's choice among the result commands; DecodeServerMessage turns this
// layout into a CommandResult that carries the command back.
Bytes EncodeResult(uint32_t command, bool success) {
  Bytes message = Block(sizeof(ResultMessage), command);
  At<ResultMessage>(message)->success = success;
  return message;
}

Bytes EncodeDownloadResult(bool success, std::string_view path) {
  // The block grows with the path, which is copied whole. A path of 20 characters makes 290 bytes:
  // success at 8, the path at 9 to 28, and zeros from 29 to the end.
  Bytes message = Block(static_cast<uint32_t>(path.size() + 270), kCmdDownloadResult);
  message[8] = success;
  if (!path.empty()) std::memcpy(message.data() + 9, path.data(), path.size());
  return message;
}

Bytes EncodeReadMemoryResult(bool success, std::span<const uint8_t> bytes) {
  size_t count = std::min<size_t>(bytes.size(), kMaxReadMemory);
  // The data starts at 9, right after the success byte, yet the size counts 12 bytes besides the
  // data, so three zero bytes follow it. Four data bytes make a 16-byte message with the data at 9
  // to 12; the decoder takes the same 12 off again to find the count.
  Bytes message = Block(static_cast<uint32_t>(count + 12), kCmdReadMemoryResult);
  message[8] = success;
  if (count != 0) std::memcpy(message.data() + 9, bytes.data(), count);
  return message;
}

// ---- Client commands -----------------------------------------------------------------

Bytes EncodeConnect(const char* path, bool runAfterDownload, bool ioProcessor, uint32_t mode) {
  // A null path gives a bare 16-byte command, an empty one 17 bytes with just the zero; both
  // decode to an empty path. A path of 5 characters makes 22 bytes, with the text at 16 to 20 and
  // its zero at 21. Longer paths are cut to 1023 characters.
  std::string_view text = path != nullptr ? std::string_view(path).substr(0, 1023) : std::string_view();
  uint32_t length = path != nullptr ? static_cast<uint32_t>(17 + text.size()) : 16;
  Bytes message = Block(length, kCmdConnect);
  auto* command = At<ConnectCommand>(message);
  command->runAfterDownload = runAfterDownload;
  command->ioProcessor = ioProcessor;
  command->mode = mode;
  if (!text.empty()) std::memcpy(message.data() + sizeof(ConnectCommand), text.data(), text.size());
  return message;
}

Bytes EncodeBareCommand(uint32_t command) { return Block(sizeof(TeskMessage), command); }

Bytes EncodeRun(const char* text) {
  // Nine bytes is the least that DecodeClientMessage accepts for a run command. With a text the
  // size is 10 plus its characters, at most 254, so at least two zeros follow the text: "go" makes
  // 12 bytes.
  if (text == nullptr) return Block(9, kCmdRun);
  std::string_view view = std::string_view(text).substr(0, 254);
  Bytes message = Block(static_cast<uint32_t>(10 + view.size()), kCmdRun);
  if (!view.empty()) std::memcpy(message.data() + 8, view.data(), view.size());
  return message;
}

Bytes EncodeDataFile(uint32_t processor, std::string_view path, uint32_t loadAddress) {
  Bytes message = Block(sizeof(DataFileCommand), kCmdDataFile);
  auto* command = At<DataFileCommand>(message);
  command->processor = processor;
  PutText(command->path, sizeof command->path, path);
  command->loadAddress = loadAddress;
  return message;
}

Bytes EncodeWriteMemory(uint32_t value, uint32_t address, std::span<const uint8_t> data) {
  Bytes message = BlockWithData<MemoryCommand>(kCmdWriteMemory, data);
  auto* command = At<MemoryCommand>(message);
  command->value = value;
  // Taken from the finished message, not from data.size(), because BlockWithData may have cut the
  // data. A count larger than what was sent would be refused by the decoder.
  command->count = static_cast<uint32_t>(message.size() - sizeof(MemoryCommand));
  command->address = address;
  return message;
}

// Uses the layout of a memory write with no data behind it; here `count` is sent as given, without
// a limit.
Bytes EncodeReadMemory(uint32_t value, uint32_t count, uint32_t address) {
  Bytes message = Block(sizeof(MemoryCommand), kCmdReadMemory);
  auto* command = At<MemoryCommand>(message);
  command->value = value;
  command->count = count;
  command->address = address;
  return message;
}

Bytes EncodeSetTarget(uint32_t kind, std::span<const uint8_t> block) {
  // This layout has no count field: the receiver takes everything after the head as the block, so
  // the message's length alone tells its size.
  Bytes message = BlockWithData<SetTargetCommand>(kCmdSetTarget, block);
  At<SetTargetCommand>(message)->kind = kind;
  return message;
}

Bytes EncodeCoreFile(std::string_view path) {
  Bytes message = Block(sizeof(CoreFileCommand), kCmdCoreFile);
  auto* command = At<CoreFileCommand>(message);
  PutText(command->path, sizeof command->path, path);
  return message;
}

Bytes EncodeReply(uint32_t type, uint32_t status, std::span<const uint8_t> data) {
  Bytes message = BlockWithData<ReplyCommand>(kCmdReply, data);
  auto* reply = At<ReplyCommand>(message);
  reply->type = type;
  reply->status = status;
  reply->count = static_cast<uint32_t>(message.size() - sizeof(ReplyCommand));
  return message;
}

// ---- Decoding ------------------------------------------------------------------------

ClientMessage DecodeClientMessage(std::span<const uint8_t> message) {
  // The order of checks holds for each case below: first the header, then the size the command
  // needs, then its fields. Byte data is passed on as views into `message`, not copied, so the
  // message buffer must outlive the use of those views.
  if (auto bad = CheckHeader(message)) return *bad;
  const uint32_t command = U32(message, 4);
  const size_t length = message.size();
  switch (command) {
    case kCmdConnect: {
      if (auto bad = Needs(message, sizeof(ConnectCommand))) return *bad;
      // The path runs to its zero or the message's end (16 bytes: none).
      return ConnectRequest{message[8] != 0, message[9] != 0, U32(message, 12),
                            TextAt(message, sizeof(ConnectCommand), length + 1)};
    }
    case kCmdDisconnect: return DisconnectRequest{};
    case kCmdRun:
      if (auto bad = Needs(message, 9)) return *bad;
      // The text that EncodeRun may have added is not read out.
      return RunRequest{};
    case kCmdStop: return StopRequest{};
    case kCmdDataFile:
      if (auto bad = Needs(message, sizeof(DataFileCommand))) return *bad;
      return DataFileRequest{U32(message, 8), TextAt(message, offsetof(DataFileCommand, path), 260),
                             U32(message, offsetof(DataFileCommand, loadAddress))};
    case kCmdWriteMemory: {
      if (auto bad = Needs(message, sizeof(MemoryCommand))) return *bad;
      uint32_t count = U32(message, offsetof(MemoryCommand, count));
      // Needs has shown that the head is there, so the subtraction cannot wrap. With a 20-byte
      // head, a 24-byte message may claim 4 bytes but not 5. Bytes beyond the count are accepted
      // and left out of the view.
      if (count > length - sizeof(MemoryCommand)) {
        return MalformedMessage{"message write memory (5) of " + std::to_string(length) +
                                " bytes is too short for its byte count " + std::to_string(count)};
      }
      return WriteMemoryRequest{U32(message, 8), U32(message, offsetof(MemoryCommand, address)),
                                message.subspan(sizeof(MemoryCommand), count)};
    }
    case kCmdReadMemory:
      if (auto bad = Needs(message, sizeof(MemoryCommand))) return *bad;
      return ReadMemoryRequest{U32(message, 8), U32(message, offsetof(MemoryCommand, count)),
                               U32(message, offsetof(MemoryCommand, address))};
    case kCmdSetTarget: {
      if (auto bad = Needs(message, sizeof(SetTargetCommand))) return *bad;
      uint32_t kind = U32(message, 8);
      // The size check runs in two steps because the block's size depends on the kind, which must
      // be read first. A kind that is neither of the two needs no block and still decodes; the
      // view then holds whatever followed the head.
      size_t block = kind == kTargetGameCube       ? kGameCubeBlockSize
                     : kind == kTargetPlayStation2 ? kPlayStation2BlockSize
                                                   : 0;
      if (auto bad = Needs(message, sizeof(SetTargetCommand) + block)) return *bad;
      return SetTargetRequest{kind, message.subspan(sizeof(SetTargetCommand))};
    }
    case kCmdCoreFile:
      if (auto bad = Needs(message, sizeof(CoreFileCommand))) return *bad;
      return CoreFileRequest{TextAt(message, offsetof(CoreFileCommand, path), 2048)};
    case kCmdListModules: return ListModulesRequest{};
    case kCmdReply: {
      if (auto bad = Needs(message, sizeof(ReplyCommand))) return *bad;
      uint32_t count = U32(message, offsetof(ReplyCommand, count));
      if (count > length - sizeof(ReplyCommand)) {
        return MalformedMessage{"message reply (25) of " + std::to_string(length) +
                                " bytes is too short for its byte count " + std::to_string(count)};
      }
      return ClientReply{U32(message, 8), U32(message, 12),
                         message.subspan(sizeof(ReplyCommand), count)};
    }
    // An unknown command is not malformed: its header was consistent, so the caller gets the
    // number and can decide.
    default: return UnknownCommand{command};
  }
}

ServerMessage DecodeServerMessage(std::span<const uint8_t> message) {
  if (auto bad = CheckHeader(message)) return *bad;
  const uint32_t command = U32(message, 4);
  const size_t length = message.size();
  switch (command) {
    case kCmdHello: {
      if (auto bad = Needs(message, sizeof(HelloMessage))) return *bad;
      return HelloNotice{Read16(message.data() + offsetof(HelloMessage, version), kLittleEndianOrder)};
    }
    case kCmdText:
      // 18 is the 16-byte head and the two bytes EncodeTextPieces adds to a last piece. Asking for
      // sizeof(TextMessage) would refuse those shortened pieces.
      if (auto bad = Needs(message, 18)) return *bad;
      return TextNotice{U32(message, 8), U32(message, 12), TextAt(message, 16, 256)};
    case kCmdProgress:
      if (auto bad = Needs(message, sizeof(ProgressMessage))) return *bad;
      return ProgressNotice{U32(message, 8), TextAt(message, 12, 256)};
    case kCmdConnectResult:
      if (auto bad = Needs(message, sizeof(ConnectResultMessage))) return *bad;
      return ConnectResult{message[8] != 0, message[9] != 0, TextAt(message, 10, 258)};
    case kCmdDownloadResult:
      if (auto bad = Needs(message, sizeof(ResultMessage))) return *bad;
      // This command comes in two forms. A block of just ResultMessage's size, as EncodeResult
      // builds, has no path and becomes a CommandResult; EncodeDownloadResult makes 270 bytes or
      // more.
      if (length == sizeof(ResultMessage)) return CommandResult{command, message[8] != 0};
      return DownloadResult{message[8] != 0, TextAt(message, 9, length - 9)};
    case kCmdReadMemoryResult:
      if (auto bad = Needs(message, 12)) return *bad;
      // The check for 12 bytes keeps length - 12 from wrapping. A 16-byte message gives the 4
      // bytes at 9 to 12, and one of exactly 12 bytes gives an empty view.
      return ReadMemoryResult{message[8] != 0, message.subspan(9, length - 12)};
    case kCmdDisconnectResult:
    case kCmdRunResult:
    case kCmdStopResult:
    case kCmdDataFileResult:
    case kCmdWriteMemoryResult:
    case kCmdCoreFileResult:
      if (auto bad = Needs(message, sizeof(ResultMessage))) return *bad;
      return CommandResult{command, message[8] != 0};
    case kCmdForwardedRequest:
      if (auto bad = Needs(message, sizeof(comm::devkit::HostIoHead))) return *bad;
      // The view covers the whole message, head included, and not just the data behind it.
      return ForwardedRequest{U32(message, 8), message};
    default: return UnknownCommand{command};
  }
}

// ---- Sending ---------------------------------------------------------------------------

void SendMessage(comm::IKVSocket& socket, const Bytes& message) {
  socket.Send(message.data(), static_cast<int>(message.size()), 0);
}

void SendTextToClient(comm::IKVSocket& socket, bool quiet, uint32_t kind, uint32_t code,
                      std::string_view text) {
  if (quiet || text.empty()) return;
  // Pieces go out one send after another, in text order.
  for (const Bytes& piece : EncodeTextPieces(kind, code, text)) SendMessage(socket, piece);
}

void SendProgressToClient(comm::IKVSocket& socket, std::string_view text, uint32_t value) {
  SendMessage(socket, EncodeProgress(text, value));
}

bool ForwardRequest(comm::IKVSocket& socket, const uint8_t* request) {
  if (request == nullptr) return false;
  // The request states its own size in its first four bytes, so the pointer must lead to at least
  // that many readable bytes. The range check comes before the send because this length decides
  // how much memory the send reads.
  const uint32_t length = Read32(request, kLittleEndianOrder);
  if (length < sizeof(comm::devkit::HostIoHead) || length > comm::devkit::kHostIoRequestBufferSize) {
    return false;
  }
  // The request goes out as it stands, without a new block around it, since it already starts with
  // its length. True means that it was handed to the socket, not that it arrived.
  socket.Send(request, static_cast<int>(length), 0);
  return true;
}

// ---- Replies -------------------------------------------------------------------------------

PendingRequest PendingFor(uint8_t* request) {
  PendingRequest pending;
  if (request == nullptr) return pending;
  comm::devkit::HostIoTransferRequest head;
  // Copies just the common head at first, since a request of another type may be shorter than the
  // whole transfer request. Once the type is known to be a read, the second copy fetches the rest,
  // `count` included.
  std::memcpy(&head, request, sizeof head.head);
  pending.type = head.head.type;
  if (pending.type == comm::devkit::kHostRead) {
    std::memcpy(&head, request, sizeof head);
    // Points into the request's own buffer, so that buffer must stay allocated until
    // ApplyClientReply has run.
    pending.destination = request + comm::devkit::kHostIoDataOffset;
    pending.capacity = std::min(head.count, comm::devkit::kHostIoMaxData);
  }
  return pending;
}

bool ApplyClientReply(const PendingRequest& pending, const ClientReply& reply, uint32_t* status) {
  // A reply of another type changes neither the status nor the buffer, so the same pending request
  // can still be matched against a later reply.
  if (reply.type != pending.type) return false;
  if (status != nullptr) *status = reply.status;
  if (reply.type == comm::devkit::kHostRead && pending.destination != nullptr) {
    // The capacity recorded by PendingFor bounds the copy, whatever the client sent. With a
    // capacity of 512, a reply of 600 bytes fills 512, and one of 100 bytes leaves the other 412
    // as they were. The number copied is not reported; the caller gets the status alone.
    size_t count = std::min<size_t>(reply.data.size(), pending.capacity);
    if (count != 0) std::memcpy(pending.destination, reply.data.data(), count);
  }
  return true;
}

}  // namespace vx::tesk
