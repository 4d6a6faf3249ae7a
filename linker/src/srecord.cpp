// The S-record writer. A line is built in a fixed text buffer: "S", the type
// digit, a count placeholder, the address, two hex digits per data byte and
// the checksum. The settings are checked before the file is even made, so
// that no line can outgrow the buffer and every line gets its ending.
#include "srecord.h"

#include <cstdio>
#include <cstring>

#include "files.h"
#include "messages.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker {

namespace {

constexpr uint32_t kTypeText = 0x54455854;  // 'TEXT'
constexpr char kModule[] = "SRecord";
// A type 3 line holds 4 address bytes; its count field (one byte) also
// counts the checksum, so at most 250 data bytes fit, and a line length
// below 7 would never fill a line at all.
constexpr int kMinLineLength = 7;
constexpr int kMaxLineLength = 256;

[[noreturn]] void Refuse(Linker& lk, const char* why) {
  char first[300];
  FormatMessageText(first, sizeof first, LinkerStrings()[kMsgCantWriteApplication - 1],
                    {lk.settings.srecSpec.name});
  zentrel3::VXReportMessage(lk.record.context, nullptr, first, why, kLevelError, 0);
  ++lk.run.errorCount;
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

}  // namespace

void CheckSRecordSettings(Linker& lk) {
  const LinkSettings& s = lk.settings;
  // Shown as the panel holds them (the settings keep length - 2 and end + 1).
  int length = static_cast<uint16_t>(s.srecMaxDataBytes + 2);
  char why[200];
  if (length < kMinLineLength || length > kMaxLineLength) {
    std::snprintf(why, sizeof why, "The S-record line length is %d; it must be from %d to %d.",
                  length, kMinLineLength, kMaxLineLength);
    Refuse(lk, why);
  }
  if (s.srecLineEnd < 1 || s.srecLineEnd > 3) {
    std::snprintf(why, sizeof why,
                  "The S-record end of line setting is %d; it must be 0 (CR), 1 (CR LF) or 2 (LF).",
                  static_cast<uint8_t>(s.srecLineEnd - 1));
    Refuse(lk, why);
  }
}

namespace {

// srecLineEnd is the panel's setting plus one: 1 CR, 2 CR LF, 3 LF.
void ChooseLineEnd(Linker& lk) {
  static const char* const kEnds[] = {"\r", "\r\n", "\n"};
  CheckSRecordSettings(lk);
  std::strcpy(lk.run.srec.lineEnd, kEnds[lk.settings.srecLineEnd - 1]);
}

int AddressBytes(Linker& lk, uint8_t type) {
  switch (type) {
    case 0:
    case 1:
    case 9:
      return 2;
    case 2:
    case 8:
      return 3;
    case 3:
    case 7:
      return 4;
    default:
      InternalError(lk, kModule, __LINE__);
  }
}

void Append(Linker& lk, const char* text, size_t n) {
  SRecordLine& l = lk.run.srec;
  if (l.length < 0 || static_cast<size_t>(l.length) + n >= sizeof l.text)
    InternalError(lk, kModule, __LINE__);
  std::memcpy(l.text + l.length, text, n);
  l.length += static_cast<int32_t>(n);
}

void AppendHex(Linker& lk, uint32_t value, int digits) {
  static const char kHex[] = "0123456789ABCDEF";
  char out[8];
  for (int i = 0; i < digits; ++i) out[i] = kHex[(value >> (4 * (digits - 1 - i))) & 0xF];
  Append(lk, out, static_cast<size_t>(digits));
}

void PutByte(Linker& lk, uint8_t b) {
  SRecordLine& l = lk.run.srec;
  if (!l.open) SRecordStartLine(lk, l.nextAddress, l.type);
  AppendHex(lk, b, 2);
  l.checksum = static_cast<uint8_t>(l.checksum + b);
  ++l.count;
  ++l.nextAddress;
  if (l.count >= lk.settings.srecMaxDataBytes) SRecordFlushLine(lk);
}

}  // namespace

// S-record lines are written once this much has gathered.
constexpr size_t kSRecordWriteSize = size_t{1} << 20;

void OpenSRecordFile(Linker& lk) {
  CheckSRecordSettings(lk);
  lk.run.srec = SRecordLine{};
  ChooseLineEnd(lk);
  const FileSpec& spec = lk.settings.srecSpec;
  if (VXErr e = PrepareOutputFile(spec.volume, spec.parentDir, spec.name, lk.settings.srecCreator,
                                  kTypeText);
      e != kNoErr)
    FailOutputWrite(lk, kMsgCantWriteApplication, spec.name, e);
  lk.run.srecCreated = true;
  if (VXErr e = obrinppc::OpenFileSpec(&spec, obrinppc::kPermReadWrite, &lk.run.srecFile);
      e != kNoErr)
    FailOutputWrite(lk, kMsgCantWriteApplication, spec.name, e);
}

void WriteSRecordHeader(Linker& lk) {
  ChooseLineEnd(lk);
  SRecordStartLine(lk, 0, 0);
  SRecordFlushLine(lk);
}

void SRecordStartLine(Linker& lk, uint32_t address, uint8_t type) {
  SRecordLine& l = lk.run.srec;
  if (lk.run.srecFile == 0) return;
  // An open line (padding that ran on from the last range) is written
  // rather than overwritten.
  if (l.open) SRecordFlushLine(lk);
  int bytes = AddressBytes(lk, type);
  l.length = 0;
  Append(lk, "S", 1);
  AppendHex(lk, type, 1);
  Append(lk, "00", 2);
  AppendHex(lk, bytes == 4 ? address : address & ((1u << (8 * bytes)) - 1), 2 * bytes);
  l.type = type;
  l.count = bytes;
  l.checksum = 0;
  for (int i = 0; i < bytes; ++i)
    l.checksum = static_cast<uint8_t>(l.checksum + (address >> (8 * i)));
  l.nextAddress = address;
  l.open = true;
}

void SRecordPutBytes(Linker& lk, const void* bytes, uint32_t count) {
  if (lk.run.srecFile == 0) return;
  const auto* p = static_cast<const uint8_t*>(bytes);
  for (uint32_t i = 0; i < count; ++i) PutByte(lk, p[i]);
}

void SRecordPutWord(Linker& lk, uint32_t word) { SRecordPutBytes(lk, &word, 4); }

void SRecordFlushLine(Linker& lk) {
  SRecordLine& l = lk.run.srec;
  if (!l.open || lk.run.srecFile == 0) return;
  const uint32_t count = static_cast<uint32_t>(l.count) + 1;
  static const char kHex[] = "0123456789ABCDEF";
  l.text[2] = kHex[(count >> 4) & 0xF];
  l.text[3] = kHex[count & 0xF];
  l.checksum = static_cast<uint8_t>(~(l.checksum + count));
  AppendHex(lk, l.checksum, 2);
  Append(lk, l.lineEnd, std::strlen(l.lineEnd));
  l.count = 0;
  l.open = false;
  lk.run.srecText.append(l.text, static_cast<size_t>(l.length));
  if (lk.run.srecText.size() >= kSRecordWriteSize) FlushSRecordFile(lk);
}

void FlushSRecordFile(Linker& lk) {
  std::string& text = lk.run.srecText;
  if (text.empty() || lk.run.srecFile == 0) return;
  // Written or not, the lines are done with: a link that fails here does
  // not try them again on its way out.
  const VXErr e = WriteBytes(lk.run.srecFile, text.data(), static_cast<int32_t>(text.size()));
  text.clear();
  if (e != kNoErr) FailOutputWrite(lk, kMsgCantWriteApplication, lk.settings.srecSpec.name, e);
}

void CloseSRecordFile(Linker& lk) {
  lk.run.srecText.clear();
  lk.run.srecText.shrink_to_fit();
  lk.run.srec.open = lk.run.srec.streaming = false;
  if (lk.run.srecFile == 0) return;
  CloseFileRef(lk.run.srecFile);
  lk.run.srecFile = 0;
}

void SRecordBeginSection(Linker& lk, const OutputSection& section) {
  SRecordLine& l = lk.run.srec;
  if (lk.run.srecFile == 0) return;
  SRecordFlushLine(lk);
  // Padding before the section's first range belongs at its start, not
  // where the previous section ended.
  l.type = 3;
  l.nextAddress = section.ramBufferAddress;
  l.streaming = true;
}

void SRecordStartRange(Linker& lk, uint32_t address) {
  SRecordLine& l = lk.run.srec;
  if (!l.streaming) return;
  // The line opens with the range's first byte, so that an empty range
  // leaves no empty record.
  SRecordFlushLine(lk);
  l.type = 3;
  l.nextAddress = address;
}

void SRecordEndSection(Linker& lk, OutputSection& section) {
  SRecordLine& l = lk.run.srec;
  if (!l.streaming) return;
  SRecordFlushLine(lk);
  section.srecEnd = l.nextAddress;
  l.streaming = false;
}

void WriteSRecordEnd(Linker& lk, uint32_t entry) {
  if (lk.run.srecFile == 0) return;
  lk.run.srec.streaming = false;
  SRecordStartLine(lk, entry, 7);
  SRecordFlushLine(lk);
}

}  // namespace vx::linker
