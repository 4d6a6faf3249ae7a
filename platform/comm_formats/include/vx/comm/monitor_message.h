// Debug-monitor messages: everything the host exchanges with the console's
// debug monitor is a 64-byte header (total length, command, command fields)
// followed by an optional body. The same bytes travel over every transport;
// a transport carries whole messages and never looks inside them.
//
// This file builds the host's commands and its answers to the monitor's
// requests, decodes what the monitor sends, and cuts whole messages out of a
// transport's byte stream. Multi-byte fields are big-endian, except the
// status words of the file-write and file-open answers and the exception
// number of a stop notice, which the monitor keeps in little-endian order.
//
// Everything read from the wire is checked before use: a length field below
// the header or above the largest message, a byte count beyond the body or
// the 2048-byte transfer limit, a file name without its terminating NUL are
// refused with a text saying what is wrong.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace vx::comm {

inline constexpr std::size_t kQdxHeaderSize = 64;
// The largest body a message carries: a memory chunk or a host file read.
inline constexpr std::size_t kQdxMaxBody = 2048;
inline constexpr std::size_t kQdxMaxMessage = kQdxHeaderSize + kQdxMaxBody;

// The first 64 bytes of every message, as they stand on the wire.
struct QDXMessageHeader {
  uint8_t length[4];  // total length, header included, big-endian
  uint8_t command;
  uint8_t fields[59];  // command-specific; offsets 5 to 63 of the message
};
static_assert(sizeof(QDXMessageHeader) == 64);
static_assert(offsetof(QDXMessageHeader, length) == 0);
static_assert(offsetof(QDXMessageHeader, command) == 4);
static_assert(offsetof(QDXMessageHeader, fields) == 5);

enum QdxCommand : uint8_t {
  kQdxConnect = 0x01,
  kQdxReset = 0x07,
  kQdxReadMemory = 0x10,
  kQdxWriteMemory = 0x11,
  kQdxReadRegisters = 0x12,
  kQdxWriteRegisters = 0x13,
  kQdxStartupOption = 0x17,
  kQdxRun = 0x18,
  kQdxStop = 0x1A,
  kQdxAck = 0x80,
  kQdxStopped = 0x90,
  kQdxException = 0x91,
  kQdxFileWrite = 0xD0,
  kQdxFileRead = 0xD1,
  kQdxFileOpen = 0xD2,
  kQdxFileClose = 0xD3,
  kQdxFileSeek = 0xD4,
};

// The name of a command for diagnostics ("read memory"), or null when the
// command is none of the above.
const char* QdxCommandName(uint8_t command);

// Field offsets within a message.
namespace qdx {
inline constexpr std::size_t kLength = 0;
inline constexpr std::size_t kCommand = 4;
// Memory commands.
inline constexpr std::size_t kMemoryCount = 12;    // u16
inline constexpr std::size_t kMemoryAddress = 16;  // u32
// Register commands.
inline constexpr std::size_t kRegisterSet = 8;     // byte, 0 to 3
inline constexpr std::size_t kFirstRegister = 12;  // u16
inline constexpr std::size_t kLastRegister = 16;   // u16
// Stop notice.
inline constexpr std::size_t kStopAddress = 5;  // u32, or 00 'E' 'N' 'D'
inline constexpr std::size_t kException = 9;    // u16, little-endian
// Target file requests.
inline constexpr std::size_t kHandle = 8;      // u32
inline constexpr std::size_t kFileCount = 12;  // u16 (write, read)
inline constexpr std::size_t kSeekOffset = 12;  // u32
inline constexpr std::size_t kSeekOrigin = 16;  // byte
inline constexpr std::size_t kOpenFlags = 8;    // byte
// The host's answers.
inline constexpr std::size_t kAnswerHandle = 8;     // u32 (open)
inline constexpr std::size_t kAnswerStatus = 16;    // u32
inline constexpr std::size_t kAnswerCount = 20;     // u16 (write, read)
inline constexpr std::size_t kAnswerPosition = 24;  // u32 (seek)
// The acknowledgement of a register read carries all four sets.
inline constexpr std::size_t kRegisterSet0 = 64;   // 37 words
inline constexpr std::size_t kRegisterSet1 = 212;  // 32 doublewords, then 8 bytes
inline constexpr std::size_t kRegisterSet2 = 484;  // 97 words
inline constexpr std::size_t kRegisterSet3 = 872;  // 32 pairs of words
inline constexpr std::size_t kRegisterAckSize = 1128;
}  // namespace qdx

// One whole message. Its byte count always equals its length field and is
// at least the header's 64 bytes.
class QdxMessage {
 public:
  // 64 zero bytes with the length and the command.
  static QdxMessage HeaderOnly(uint8_t command);
  // 64 + bodySize zero bytes with the length and the command; the caller
  // fills the fields and the body.
  static QdxMessage WithBody(uint8_t command, std::size_t bodySize);
  // A received message: refused (with the reason in `problem`) unless it
  // holds a whole header and its length field equals its byte count.
  static std::optional<QdxMessage> FromBytes(std::vector<uint8_t> bytes, std::string* problem);

  uint32_t length() const { return static_cast<uint32_t>(bytes_.size()); }
  uint8_t command() const { return bytes_[qdx::kCommand]; }
  std::span<const uint8_t> bytes() const { return bytes_; }
  std::span<const uint8_t> body() const {
    return std::span<const uint8_t>(bytes_).subspan(kQdxHeaderSize);
  }
  std::span<uint8_t> body() { return std::span<uint8_t>(bytes_).subspan(kQdxHeaderSize); }

  // Field access; the offset and width must lie within the message.
  uint8_t U8(std::size_t offset) const;
  uint16_t U16(std::size_t offset) const;  // big-endian
  uint32_t U32(std::size_t offset) const;  // big-endian
  uint16_t U16Le(std::size_t offset) const;
  uint32_t U32Le(std::size_t offset) const;
  void SetU8(std::size_t offset, uint8_t v);
  void SetU16(std::size_t offset, uint16_t v);
  void SetU32(std::size_t offset, uint32_t v);
  void SetU32Le(std::size_t offset, uint32_t v);

 private:
  explicit QdxMessage(std::vector<uint8_t> bytes) : bytes_(std::move(bytes)) {}
  void Check(std::size_t offset, std::size_t width) const;
  std::vector<uint8_t> bytes_;
};

// Host-to-target commands.
QdxMessage MakeConnect();
QdxMessage MakeReset();
QdxMessage MakeRun();
QdxMessage MakeStop();
QdxMessage MakeReadMemory(uint32_t address, uint16_t count);
// Null unless the data holds 1 to 2048 bytes.
std::optional<QdxMessage> MakeWriteMemory(uint32_t address, std::span<const uint8_t> data);
QdxMessage MakeReadRegisters(uint8_t set, uint16_t first, uint16_t last);
// `values` are the registers first to last of the set, already big-endian.
// Null when they would not fit a message's body.
std::optional<QdxMessage> MakeWriteRegisters(uint8_t set, uint16_t first, uint16_t last,
                                             std::span<const uint8_t> values);
// Command 0x17 that a connect sends when the target's preferences ask.
QdxMessage MakeStartupOption();

// The host's answers to the monitor (command 0x80).
QdxMessage MakeAck();
// 0xD0: `written` is the host's result; -1 is a failed write (status 1,
// count FF FF), anything else the count written.
QdxMessage MakeFileWriteAnswer(int32_t written);
// 0xD1: `result` > 0 sends that many bytes of `data` (never more than it
// holds) with status 0; -1 means nothing was read (status 2); any other
// result is an error (status 1).
QdxMessage MakeFileReadAnswer(int32_t result, std::span<const uint8_t> data);
// 0xD2: handle 0 is a failed open (status 1).
QdxMessage MakeFileOpenAnswer(uint32_t handle);
QdxMessage MakeFileCloseAnswer();
// 0xD4: a negative result is a refused position (status 1).
QdxMessage MakeFileSeekAnswer(int32_t result);
// Any of 0xD0 to 0xD4 while the host is not connected.
QdxMessage MakeNotConnectedAnswer();

// A stop notice (0x90).
struct QdxStopNotice {
  bool programEnded = false;  // bytes 5 to 8 are 00 45 4E 44
  uint32_t stopAddress = 0;
  uint16_t exception = 0;
};
QdxStopNotice DecodeStopNotice(const QdxMessage& message);

// A file or console request of the program on the console (0xD0 to 0xD4),
// its fields checked against the message's body.
struct QdxTargetRequest {
  uint8_t command = 0;
  uint32_t handle = 0;
  uint16_t count = 0;     // write, read
  uint32_t offset = 0;    // seek
  uint8_t origin = 0;     // seek
  uint8_t openFlags = 0;  // open
  std::string name;       // open
  std::span<const uint8_t> data;  // write: exactly `count` bytes of the body
};
std::optional<QdxTargetRequest> DecodeTargetRequest(const QdxMessage& message,
                                                    std::string* problem);

// The bytes of a read-memory acknowledgement's body.
inline std::span<const uint8_t> ReadMemoryAckData(const QdxMessage& ack) { return ack.body(); }
// Whether a register-read acknowledgement is long enough for all four sets.
inline bool HasRegisterSets(const QdxMessage& ack) {
  return ack.length() >= qdx::kRegisterAckSize;
}

// Reads exactly `length` bytes of a transport's stream into `buffer` and
// returns `length`, or a negative transport result.
using QdxStreamRead = std::function<int32_t(uint8_t* buffer, uint32_t length)>;

struct QdxReadResult {
  // The message, when one was read whole and is sound.
  std::optional<QdxMessage> message;
  // The last transport result: the count read, or its negative failure.
  int32_t transportResult = 0;
  // Set when a header was read but refused; its 64 bytes are dropped and
  // the stream goes on after them.
  std::string problem;
};

// Reads one message: the 64-byte header, then the rest its length names.
// A transport failure ends the read with no message (a message whose body
// could not be read whole is dropped).
QdxReadResult ReadQdxMessage(const QdxStreamRead& read);

}  // namespace vx::comm
