// Every message is polled for a user break first, carries the line being
// assembled as its second text and points at the offending token; the host
// always receives error number 0.
#include "messages.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "vx/plugin/zentrel.h"

namespace vx::assembler {

namespace z3 = vx::zentrel3;

// The argument's own type decides between text and number, and the letter only picks how a number
// is written: a text given to %d is still copied whole. "%%" gives one "%", and a "%" that ends
// the format is kept.
std::string FormatMessage(std::string_view format, MessageArgs args) {
  std::string out;
  auto next = args.begin();
  for (size_t i = 0; i < format.size(); ++i) {
    char c = format[i];
    if (c != '%' || i + 1 == format.size()) {
      out += c;
      continue;
    }
    char conv = format[++i];
    if (conv != 'c' && conv != 's' && conv != 'd' && conv != 'x') {
      out += conv;
      continue;
    }
    // A conversion with no argument left writes nothing, and arguments left over are ignored.
    if (next == args.end()) continue;
    const MessageArg& a = *next++;
    if (a.isText) {
      out += a.text;
    } else {
      char buf[32];
      // Hexadecimal keeps just the low 32 bits, so -1 prints as ffffffff, while decimal prints the
      // full 64-bit value.
      if (conv == 'x')
        std::snprintf(buf, sizeof buf, "%x", static_cast<unsigned>(a.number));
      else
        std::snprintf(buf, sizeof buf, "%lld", static_cast<long long>(a.number));
      out += buf;
    }
  }
  if (out.size() > 511) out.resize(511);
  return out;
}

namespace {

// Messages past this many are counted rather than sent, so that a source
// wrong on every line costs the host no memory for each: the count is
// told once the assembly ends. One that stops the assembly is always sent.
constexpr int64_t kMostMessagesSent = 10000;

// The poll may throw, and then the message is neither counted nor sent. Held messages count
// towards the limit too, so message 10001 is dropped even if none has reached the host yet, unless
// `stops` is set.
void Send(Assembler& as, const std::string& text, int16_t level, bool stops = false) {
  PollUserBreak(as);
  if (!stops && as.messagesSent >= kMostMessagesSent) {
    ++as.messagesNotSent;
    return;
  }
  ++as.messagesSent;
  MessageRef3 ref{};
  std::string line;
  if (!as.files.empty() && as.lineNumber > 0) {
    // The list is not empty here, so size() - 1 cannot wrap, and an index past the end falls back
    // on the last file.
    const IncludeFile& f = *as.files[std::min(as.fileIndex, as.files.size() - 1)];
    ref.file = f.spec;
    ref.line = as.lineNumber;
    ref.tokenColumn = as.tokenColumn;
    ref.tokenLength = as.tokenLength;
    ref.selectionStart = as.lineOffset + as.tokenColumn;
    ref.selectionLength = as.tokenLength;
    line = as.replayed != nullptr ? as.replayed->text : as.statement.text;
  } else {
    ref.file = as.mainSpec;
  }
  if (as.holdMessages) as.heldMessages.push_back({ref, text, line, level});
  else z3::VXReportMessage(as.ctx, &ref, text.c_str(), line.c_str(), level, 0);
  // A mark serves one message: left in place, it would make the next one point at this token.
  as.tokenColumn = 0;
  as.tokenLength = 0;
}

}  // namespace

void ReportError(Assembler& as, std::string_view format, MessageArgs args) {
  if (!as.reporting) {
    ++as.silentErrors;
    return;
  }
  // Kept below the 16-bit result's sign so no count reads as success.
  if (as.errors < 0x7FFF) ++as.errors;
  Send(as, FormatMessage(format, args), kLevelError);
}

void ReportWarning(Assembler& as, std::string_view format, MessageArgs args) {
  if (!as.reporting) return;
  // Counted before the setting is looked at, so hidden warnings still show in the total.
  ++as.warnings;
  if (as.Byte(settings::kShowWarnings)) Send(as, FormatMessage(format, args), kLevelWarning);
}

void ReportNote(Assembler& as, std::string_view format, MessageArgs args) {
  if (!as.reporting) return;
  ++as.notes;
  if (as.Byte(settings::kShowWarnings)) Send(as, FormatMessage(format, args), kLevelNote);
}

void ReportInternalFailure(Assembler& as, std::string_view format, MessageArgs args) {
  Send(as, "Internal failure: " + FormatMessage(format, args), kLevelError);
}

// Gets past the message limit through `stops`, then unwinds with code 3. While messages are being
// held this one is held as well, and reaches the host only through SendHeldMessages.
void ReportFatal(Assembler& as, std::string_view format, MessageArgs args) {
  Send(as, FormatMessage(format, args), kLevelError, true);
  throw AbortAssembly{3};
}

void ReportFatalIO(Assembler& as, std::string_view format, MessageArgs args) {
  Send(as, "# Fatal I/O error: " + FormatMessage(format, args) + "\n# Assembly aborted",
       kLevelError, true);
  throw AbortAssembly{3};
}

void ReportOutOfMemory(Assembler& as, std::string_view format, MessageArgs args) {
  Send(as, "# Out of Memory: " + FormatMessage(format, args) + "\n# Assembly aborted",
       kLevelError, true);
  throw AbortAssembly{3};
}

void SendHeldMessages(Assembler& as) {
  for (const HeldMessage& m : as.heldMessages)
    z3::VXReportMessage(as.ctx, &m.where, m.text.c_str(), m.line.c_str(), m.level, 0);
  as.heldMessages.clear();
  as.holdMessages = false;
}

void ReportMessagesNotSent(Assembler& as) {
  if (as.messagesNotSent == 0) return;
  // ReportPlain goes round Send, whose limit has been reached by now and which would count this
  // line instead of sending it.
  ReportPlain(as, FormatMessage("%d more messages were not shown", {as.messagesNotSent}), kLevelError);
  as.messagesNotSent = 0;
}

void ReportPlain(Assembler& as, std::string_view text, int16_t level) {
  MessageRef3 ref{};
  // A string_view need not end in a NUL, which c_str() of the copy supplies.
  std::string t(text);
  z3::VXReportMessage(as.ctx, &ref, t.c_str(), "", level, 0);
}

void PollUserBreak(Assembler& as) {
  if (z3::VXDisplayLines(as.ctx, as.lines) == 1) throw AbortAssembly{1};
}

void MarkColumns(Assembler& as, int column, int length) {
  // Both values must fit a signed 16-bit field: -1 becomes 0 and 40000 becomes 32767.
  as.tokenColumn = static_cast<int16_t>(std::clamp(column, 0, 0x7FFF));
  as.tokenLength = static_cast<int16_t>(std::clamp(length, 0, 0x7FFF));
}

}  // namespace vx::assembler
