// Debug-monitor message framing: builders, decoders and the stream reader.
#include <vx/comm/monitor_message.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <stdexcept>

#include <vx/target/byte_order.h>

namespace vx::comm {

using target::kBigEndianOrder;
using target::kLittleEndianOrder;
using target::Read16;
using target::Read32;
using target::Write16;
using target::Write32;

namespace {

// Builds the host's debug-monitor messages, decodes the monitor's requests and stop notices, and
// cuts single messages out of a byte stream. The builders start from a zeroed buffer whose length
// field is already set, then write fields at the header's qdx offsets through bounds-checked
// setters. Incoming bytes go through ReadQdxMessage, which bounds the length before allocating the
// body and hands the buffer to FromBytes; the resulting message can then go to DecodeStopNotice or
// DecodeTargetRequest. Malformed input is reported as text with an empty result, while a field
// access outside a message throws. No state is kept between calls.
struct CommandRow {
  uint8_t command;
  const char* name;
};

// The array size is written out, so a new command needs both a row and a higher count. With too
// few rows the remaining entries would be zero-filled, with command 0 and a null name; with too
// many it does not compile.
constexpr std::array<CommandRow, 17> kCommands{{
    {kQdxConnect, "connect"},
    {kQdxReset, "reset"},
    {kQdxReadMemory, "read memory"},
    {kQdxWriteMemory, "write memory"},
    {kQdxReadRegisters, "read registers"},
    {kQdxWriteRegisters, "write registers"},
    {kQdxStartupOption, "start-up option"},
    {kQdxRun, "run"},
    {kQdxStop, "stop"},
    {kQdxAck, "acknowledgement"},
    {kQdxStopped, "program stopped"},
    {kQdxException, "exception"},
    {kQdxFileWrite, "file write"},
    {kQdxFileRead, "file read"},
    {kQdxFileOpen, "file open"},
    {kQdxFileClose, "file close"},
    {kQdxFileSeek, "file seek"},
}};

// Bytes 5 to 8 of a stop notice when the program has ended: a zero byte and
// the letters E, N, D.
constexpr uint8_t kProgramEnded[4] = {0x00, 0x45, 0x4E, 0x44};

// The longest result, 0xFFFFFFFF, takes 10 characters and a NUL, so 16 bytes are enough.
std::string Hex(uint32_t v) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%X", v);
  return text;
}

// A caller that does not want the reason may pass null.
void SetProblem(std::string* problem, std::string text) {
  if (problem) *problem = std::move(text);
}

}  // namespace

const char* QdxCommandName(uint8_t command) {
  for (const CommandRow& row : kCommands)
    if (row.command == command) return row.name;
  return nullptr;
}

QdxMessage QdxMessage::HeaderOnly(uint8_t command) { return WithBody(command, 0); }

QdxMessage QdxMessage::WithBody(uint8_t command, std::size_t bodySize) {
  // Zero filling matters: builders set only the fields they need, and every other header byte goes
  // out as 0.
  std::vector<uint8_t> bytes(kQdxHeaderSize + bodySize, 0);
  // The length counts the header too: a 16-byte body gives 80, sent as 00 00 00 50.
  Write32(bytes.data() + qdx::kLength, static_cast<uint32_t>(bytes.size()), kBigEndianOrder);
  bytes[qdx::kCommand] = command;
  return QdxMessage(std::move(bytes));
}

std::optional<QdxMessage> QdxMessage::FromBytes(std::vector<uint8_t> bytes,
                                                std::string* problem) {
  // This must come before the length is read, since a shorter buffer might not even hold the four
  // length bytes.
  if (bytes.size() < kQdxHeaderSize) {
    SetProblem(problem, "debug-monitor message of " + std::to_string(bytes.size()) +
                            " bytes is shorter than its 64-byte header");
    return std::nullopt;
  }
  uint32_t length = Read32(bytes.data(), kBigEndianOrder);
  if (length != bytes.size()) {
    SetProblem(problem, "debug-monitor message of " + std::to_string(bytes.size()) +
                            " bytes has the length field " + std::to_string(length));
    return std::nullopt;
  }
  return QdxMessage(std::move(bytes));
}

// Every field getter and setter calls this before touching the bytes. The offset is compared first
// so that the subtraction cannot wrap around. In a 64-byte message a 4-byte field at 60 passes (4
// bytes left), while one at 61 throws std::out_of_range (3 left).
void QdxMessage::Check(std::size_t offset, std::size_t width) const {
  if (offset > bytes_.size() || width > bytes_.size() - offset)
    throw std::out_of_range("debug-monitor message field at " + std::to_string(offset) +
                            " lies past its " + std::to_string(bytes_.size()) + " bytes");
}

uint8_t QdxMessage::U8(std::size_t offset) const {
  Check(offset, 1);
  return bytes_[offset];
}
uint16_t QdxMessage::U16(std::size_t offset) const {
  Check(offset, 2);
  return Read16(bytes_.data() + offset, kBigEndianOrder);
}
uint32_t QdxMessage::U32(std::size_t offset) const {
  Check(offset, 4);
  return Read32(bytes_.data() + offset, kBigEndianOrder);
}
uint16_t QdxMessage::U16Le(std::size_t offset) const {
  Check(offset, 2);
  return Read16(bytes_.data() + offset, kLittleEndianOrder);
}
uint32_t QdxMessage::U32Le(std::size_t offset) const {
  Check(offset, 4);
  return Read32(bytes_.data() + offset, kLittleEndianOrder);
}
void QdxMessage::SetU8(std::size_t offset, uint8_t v) {
  Check(offset, 1);
  bytes_[offset] = v;
}
void QdxMessage::SetU16(std::size_t offset, uint16_t v) {
  Check(offset, 2);
  Write16(bytes_.data() + offset, v, kBigEndianOrder);
}
void QdxMessage::SetU32(std::size_t offset, uint32_t v) {
  Check(offset, 4);
  Write32(bytes_.data() + offset, v, kBigEndianOrder);
}
void QdxMessage::SetU32Le(std::size_t offset, uint32_t v) {
  Check(offset, 4);
  Write32(bytes_.data() + offset, v, kLittleEndianOrder);
}

QdxMessage MakeConnect() { return QdxMessage::HeaderOnly(kQdxConnect); }
QdxMessage MakeReset() { return QdxMessage::HeaderOnly(kQdxReset); }
QdxMessage MakeRun() { return QdxMessage::HeaderOnly(kQdxRun); }
QdxMessage MakeStop() { return QdxMessage::HeaderOnly(kQdxStop); }

QdxMessage MakeReadMemory(uint32_t address, uint16_t count) {
  QdxMessage m = QdxMessage::HeaderOnly(kQdxReadMemory);
  m.SetU16(qdx::kMemoryCount, count);
  m.SetU32(qdx::kMemoryAddress, address);
  return m;
}

std::optional<QdxMessage> MakeWriteMemory(uint32_t address, std::span<const uint8_t> data) {
  // The upper limit also keeps the size within the 16-bit count field, so the cast below loses
  // nothing.
  if (data.empty() || data.size() > kQdxMaxBody) return std::nullopt;
  QdxMessage m = QdxMessage::WithBody(kQdxWriteMemory, data.size());
  m.SetU16(qdx::kMemoryCount, static_cast<uint16_t>(data.size()));
  m.SetU32(qdx::kMemoryAddress, address);
  std::copy(data.begin(), data.end(), m.body().begin());
  return m;
}

// The set and the register range are sent as given; keeping the set within 0 to 3 is up to the
// caller.
QdxMessage MakeReadRegisters(uint8_t set, uint16_t first, uint16_t last) {
  QdxMessage m = QdxMessage::HeaderOnly(kQdxReadRegisters);
  m.SetU8(qdx::kRegisterSet, set);
  m.SetU16(qdx::kFirstRegister, first);
  m.SetU16(qdx::kLastRegister, last);
  return m;
}

std::optional<QdxMessage> MakeWriteRegisters(uint8_t set, uint16_t first, uint16_t last,
                                             std::span<const uint8_t> values) {
  // Only the upper limit is tested. Empty values give a header-only message, and the byte count is
  // not compared with the range first to last, so the caller must make them agree.
  if (values.size() > kQdxMaxBody) return std::nullopt;
  QdxMessage m = QdxMessage::WithBody(kQdxWriteRegisters, values.size());
  m.SetU8(qdx::kRegisterSet, set);
  m.SetU16(qdx::kFirstRegister, first);
  m.SetU16(qdx::kLastRegister, last);
  std::copy(values.begin(), values.end(), m.body().begin());
  return m;
}

QdxMessage MakeStartupOption() {
  QdxMessage m = QdxMessage::HeaderOnly(kQdxStartupOption);
  // Offsets 8 and 12 each receive a single byte; their neighbours stay zero.
  m.SetU8(8, 1);
  m.SetU8(12, 1);
  return m;
}

QdxMessage MakeAck() { return QdxMessage::HeaderOnly(kQdxAck); }

QdxMessage MakeFileWriteAnswer(int32_t written) {
  QdxMessage m = MakeAck();
  // The status is little-endian but the count below is big-endian. A write of 512 bytes gives
  // status 00 00 00 00 and count 02 00; a failed one gives 01 00 00 00 and FF FF.
  m.SetU32Le(qdx::kAnswerStatus, written == -1 ? 1 : 0);
  m.SetU16(qdx::kAnswerCount, static_cast<uint16_t>(written));
  return m;
}

QdxMessage MakeFileReadAnswer(int32_t result, std::span<const uint8_t> data) {
  if (result > 0) {
    // Never send more than the host actually holds, whatever count the
    // host's own answer claimed.
    std::size_t n = std::min<std::size_t>({static_cast<std::size_t>(result), data.size(),
                                           kQdxMaxBody});
    // The body is sized by the clamped count, so the length field, the count field and the data
    // agree. A result of 100 with 60 bytes of data sends 60; a result of 4096 with 3000 bytes
    // sends 2048.
    QdxMessage m = QdxMessage::WithBody(kQdxAck, n);
    m.SetU32(qdx::kAnswerStatus, 0);
    m.SetU16(qdx::kAnswerCount, static_cast<uint16_t>(n));
    std::copy_n(data.begin(), n, m.body().begin());
    return m;
  }
  QdxMessage m = MakeAck();
  // Unlike the write and open answers, this status is big-endian: -1 gives 00 00 00 02. A result
  // of 0 also lands here, with status 1 and count 0.
  m.SetU32(qdx::kAnswerStatus, result == -1 ? 2 : 1);
  m.SetU16(qdx::kAnswerCount, static_cast<uint16_t>(result));
  return m;
}

QdxMessage MakeFileOpenAnswer(uint32_t handle) {
  QdxMessage m = MakeAck();
  m.SetU32(qdx::kAnswerHandle, handle);
  m.SetU32Le(qdx::kAnswerStatus, handle == 0 ? 1 : 0);
  return m;
}

QdxMessage MakeFileCloseAnswer() { return MakeAck(); }

QdxMessage MakeFileSeekAnswer(int32_t result) {
  QdxMessage m = MakeAck();
  m.SetU32(qdx::kAnswerStatus, result < 0 ? 1 : 0);
  // The result is stored even when it is negative, so -1 goes out as FF FF FF FF beside status 1.
  m.SetU32(qdx::kAnswerPosition, static_cast<uint32_t>(result));
  return m;
}

QdxMessage MakeNotConnectedAnswer() {
  QdxMessage m = MakeAck();
  m.SetU32Le(qdx::kAnswerStatus, 1);
  return m;
}

QdxStopNotice DecodeStopNotice(const QdxMessage& message) {
  QdxStopNotice notice;
  // Reading bytes 5 to 10 needs no length check, because a message holds at least 64 bytes.
  notice.programEnded =
      std::memcmp(message.bytes().data() + qdx::kStopAddress, kProgramEnded, 4) == 0;
  // This is filled in for an ended program too, where it reads 0x00454E44, so callers should test
  // programEnded before using it as an address.
  notice.stopAddress = message.U32(qdx::kStopAddress);
  notice.exception = message.U16Le(qdx::kException);
  return notice;
}

std::optional<QdxTargetRequest> DecodeTargetRequest(const QdxMessage& message,
                                                    std::string* problem) {
  QdxTargetRequest r;
  r.command = message.command();
  std::span<const uint8_t> body = message.body();
  switch (r.command) {
    case kQdxFileWrite:
      r.handle = message.U32(qdx::kHandle);
      r.count = message.U16(qdx::kFileCount);
      // Checked first, because the view taken below must not reach past the body. Body bytes
      // beyond the count are ignored.
      if (r.count > body.size()) {
        SetProblem(problem, "file write request names " + std::to_string(r.count) +
                                " bytes but carries " + std::to_string(body.size()));
        return std::nullopt;
      }
      if (r.count > kQdxMaxBody) {
        SetProblem(problem, "file write request of " + std::to_string(r.count) +
                                " bytes is above the 2048-byte transfer limit");
        return std::nullopt;
      }
      // This is a view into the message's own bytes, not a copy, so the message must outlive the
      // request.
      r.data = body.first(r.count);
      return r;
    case kQdxFileRead:
      r.handle = message.U32(qdx::kHandle);
      r.count = message.U16(qdx::kFileCount);
      // A read request is not compared with its body: the count says how much the host should send
      // back, not what came with the request.
      if (r.count > kQdxMaxBody) {
        SetProblem(problem, "file read request of " + std::to_string(r.count) +
                                " bytes is above the 2048-byte transfer limit");
        return std::nullopt;
      }
      return r;
    case kQdxFileOpen: {
      r.openFlags = message.U8(qdx::kOpenFlags);
      // The name ends at the first NUL and later bytes are ignored. A body starting with NUL gives
      // an empty name, which is accepted; a message with no body is refused.
      auto end = std::find(body.begin(), body.end(), uint8_t{0});
      if (end == body.end()) {
        SetProblem(problem, "file open request's name has no terminating NUL within its " +
                                std::to_string(body.size()) + "-byte body");
        return std::nullopt;
      }
      r.name.assign(body.begin(), end);
      return r;
    }
    case kQdxFileClose:
      r.handle = message.U32(qdx::kHandle);
      return r;
    case kQdxFileSeek:
      r.handle = message.U32(qdx::kHandle);
      r.offset = message.U32(qdx::kSeekOffset);
      r.origin = message.U8(qdx::kSeekOrigin);
      return r;
    default:
      SetProblem(problem, "command " + Hex(r.command) + " is not a file request");
      return std::nullopt;
  }
}

QdxReadResult ReadQdxMessage(const QdxStreamRead& read) {
  QdxReadResult result;
  std::vector<uint8_t> bytes(kQdxHeaderSize);
  result.transportResult = read(bytes.data(), kQdxHeaderSize);
  // A failure or a short count returns here with no message and an empty problem, so callers must
  // look at transportResult.
  if (result.transportResult != static_cast<int32_t>(kQdxHeaderSize)) return result;
  uint32_t length = Read32(bytes.data(), kBigEndianOrder);
  // Checked before the buffer grows, so a corrupt length can neither make the subtraction below
  // wrap nor cause a huge allocation. On refusal transportResult is still 64, and only problem
  // tells this case apart from success.
  if (length < kQdxHeaderSize || length > kQdxMaxMessage) {
    result.problem = "debug-monitor message header (command " + Hex(bytes[qdx::kCommand]) +
                     ") has the length " + std::to_string(length) + ", outside 64 to " +
                     std::to_string(kQdxMaxMessage) + "; its header is dropped";
    return result;
  }
  // A header-only message skips the second read, so the transport is not asked for 0 bytes. With
  // the largest length, 2112, the rest is 2048.
  if (length > kQdxHeaderSize) {
    uint32_t rest = length - static_cast<uint32_t>(kQdxHeaderSize);
    bytes.resize(length);
    result.transportResult = read(bytes.data() + kQdxHeaderSize, rest);
    if (result.transportResult != static_cast<int32_t>(rest)) return result;
  }
  result.message = QdxMessage::FromBytes(std::move(bytes), &result.problem);
  return result;
}

}  // namespace vx::comm
