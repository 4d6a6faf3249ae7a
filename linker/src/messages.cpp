// Numbered messages: fetching an entry of "Linker Strings" through the host,
// filling its placeholders, and handing the text to the host as an error, a
// warning, a status line or an alert. Errors and warnings are counted so
// that a broken input cannot flood the message window.
#include "messages.h"

#include <cstdio>
#include <cstring>

#include "dump_service.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker {

namespace {

constexpr int32_t kErrorLimit = 100;
constexpr int32_t kWarningLimit = 2000;
constexpr size_t kTextSize = 2048;  // every formatted text has a buffer this size

// Output of the formatter: keeps at most `size - 1` characters and drops
// the rest without notice.
class Output {
 public:
  Output(char* out, size_t size) : out_(out), limit_(size > 0 ? size - 1 : 0) {}
  // Characters that can still be written (the terminating NUL not counted).
  size_t Room() const { return limit_ - used_; }
  void Put(char c) {
    if (used_ < limit_) out_[used_++] = c;
  }
  void Put(const char* text, size_t n) {
    if (text == nullptr) return;
    size_t take = n < Room() ? n : Room();
    std::memcpy(out_ + used_, text, take);
    used_ += take;
  }
  void Put(const char* text) {
    if (text != nullptr) Put(text, std::strlen(text));
  }
  void Finish(size_t size) {
    if (size > 0) out_[used_] = 0;
  }

 private:
  char* out_;
  size_t limit_;
  size_t used_ = 0;
};

// The arguments in order; one that is missing or of the wrong kind reads as
// an empty text or 0 rather than as whatever lies behind it.
class ArgReader {
 public:
  explicit ArgReader(MessageArgs args) : args_(args) {}
  const char* Text() {
    const MessageArg* a = Next();
    return a != nullptr && a->kind == MessageArg::kText ? a->text : nullptr;
  }
  const uint8_t* Counted() {
    const MessageArg* a = Next();
    return a != nullptr && a->kind == MessageArg::kCounted ? a->counted : nullptr;
  }
  uint32_t Number() {
    const MessageArg* a = Next();
    return a != nullptr && a->kind == MessageArg::kNumber ? a->number : 0;
  }

 private:
  const MessageArg* Next() { return next_ < args_.size() ? args_.begin() + next_++ : nullptr; }
  MessageArgs args_;  // the caller's list outlives the reader
  size_t next_ = 0;
};

// Entry `n` filled with `args` into `out` (kTextSize bytes).
void FormatEntry(Linker& lk, char* out, int n, MessageArgs args) {
  char tmpl[256];
  GetLinkerString(lk, tmpl, n);
  FormatMessageText(out, kTextSize, tmpl, args);
}

// The abort text is built aside first: an argument may be the abort text
// itself (a context line repeated in the fatal message).
void PrepareAbortText(Linker& lk, int n, MessageArgs args) {
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  std::memcpy(lk.abortText, text, sizeof lk.abortText);
}

void Report(Linker& lk, const char* text1, const char* text2, int16_t level) {
  zentrel3::VXReportMessage(lk.record.context, nullptr, text1, text2, level, 0);
}

// The one counted error that marks the limit; later ones are dropped.
void ReportLimitReached(Linker& lk) {
  if (lk.run.errorCount != kErrorLimit) return;
  char text[kTextSize];
  FormatEntry(lk, text, kMsgTooManyErrors, {});
  Report(lk, text, nullptr, kLevelError);
  ++lk.run.errorCount;
}

// A counted error of two formatted lines.
void ReportTwoLines(Linker& lk, int first, MessageArgs firstArgs, int second,
                    MessageArgs secondArgs) {
  if (lk.run.errorCount >= kErrorLimit) return ReportLimitReached(lk);
  char line1[kTextSize];
  char line2[kTextSize];
  FormatEntry(lk, line1, first, firstArgs);
  FormatEntry(lk, line2, second, secondArgs);
  Report(lk, line1, line2, kLevelError);
  ++lk.run.errorCount;
}

}  // namespace

void FormatMessageText(char* out, size_t size, std::string_view tmpl, MessageArgs args) {
  if (out == nullptr || size == 0) return;
  Output o(out, size);
  ArgReader arg(args);
  for (size_t i = 0; i < tmpl.size() && tmpl[i] != 0; ++i) {
    char c = tmpl[i];
    if (c != '%') {
      o.Put(c);
      continue;
    }
    if (i + 1 >= tmpl.size() || tmpl[i + 1] == 0) break;  // a lone '%' ends the text
    char p = tmpl[++i];
    switch (p) {
      case 'c':
        o.Put(arg.Text());
        break;
      case 'p':
        if (const uint8_t* counted = arg.Counted())
          o.Put(reinterpret_cast<const char*>(counted + 1), counted[0]);
        break;
      case 's': {
        const char* name = arg.Text();
        char demangled[256];
        Demangle(name != nullptr ? name : "", demangled, sizeof demangled);
        demangled[sizeof demangled - 1] = 0;
        o.Put(demangled);
        break;
      }
      case 'n': {
        // Written only when its widest form ("-2147483648") fits whole.
        int32_t value = static_cast<int32_t>(arg.Number());
        if (o.Room() > 10) {
          char digits[16];
          std::snprintf(digits, sizeof digits, "%ld", static_cast<long>(value));
          o.Put(digits);
        }
        break;
      }
      case 'h': {
        uint32_t value = arg.Number();
        if (o.Room() > 11) {
          char digits[16];
          std::snprintf(digits, sizeof digits, "0x%.8X", static_cast<unsigned>(value));
          o.Put(digits);
        }
        break;
      }
      default:
        o.Put(p);  // "%%" gives '%', any other pair its second character
        break;
    }
  }
  o.Finish(size);
}

void GetLinkerString(Linker& lk, char (&out)[256], int n) {
  std::vector<std::string>& cache = lk.run.linkerStrings;
  const bool cached = lk.run.cacheLinkerStrings && n >= 0 && n < 1024;
  if (cached && static_cast<size_t>(n) < cache.size() && !cache[static_cast<size_t>(n)].empty()) {
    const std::string& s = cache[static_cast<size_t>(n)];
    std::memcpy(out, s.data(), s.size() + 1);
    return;
  }
  uint8_t counted[256] = {};
  obrinppc::LoadIndexedString(counted, kLinkerStringsList, static_cast<int16_t>(n));
  std::memcpy(out, counted + 1, counted[0]);
  out[counted[0]] = 0;
  if (cached && counted[0] != 0) {
    if (cache.size() <= static_cast<size_t>(n)) cache.resize(static_cast<size_t>(n) + 1);
    cache[static_cast<size_t>(n)].assign(out, counted[0]);
  }
}

void ReportError(Linker& lk, int n, int32_t code, MessageArgs args) {
  PrepareAbortText(lk, n, args);
  AbortRequest(lk, code);
}

void ReportCountedError(Linker& lk, int n, MessageArgs args) {
  if (lk.run.errorCount >= kErrorLimit) return ReportLimitReached(lk);
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  Report(lk, text, "", kLevelError);
  ++lk.run.errorCount;
}

void SetErrorContext(Linker& lk, int n, MessageArgs args) {
  if (lk.run.errorCount < kErrorLimit) PrepareAbortText(lk, n, args);
}

void ReportContextError(Linker& lk, int n, MessageArgs args) {
  if (lk.run.errorCount >= kErrorLimit) return ReportLimitReached(lk);
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  Report(lk, lk.abortText, text, kLevelError);
  ++lk.run.errorCount;
}

void ReportWarning(Linker& lk, int n, MessageArgs args) {
  if (lk.settings.suppressWarnings || lk.run.warningCount >= kWarningLimit) return;
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  Report(lk, text, "", kLevelWarning);
  ++lk.run.warningCount;
}

void ShowStatus(Linker& lk, int n, MessageArgs args) {
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  zentrel::VXShowStatus(lk.record.context, text, "");
}

void ReportMultiplyDefined(Linker& lk, const char* symbol, const char* file,
                           const char* earlierFile) {
  ReportTwoLines(lk, kMsgMultiplyDefined, {symbol, "", file}, kMsgPreviouslyDefined, {earlierFile});
}

void ReportUndefined(Linker& lk, const char* symbol, const char* referencingName,
                     const char* file) {
  ReportTwoLines(lk, kMsgUndefined, {symbol}, kMsgReferencedFrom, {referencingName, file});
}

void InternalError(Linker& lk, const char* module, int line) {
  ReportError(lk, kMsgInternalLinkerError, kAbortDescribed, {module, static_cast<int32_t>(line)});
}

void FatalAbort(Linker& lk) { AbortRequest(lk, kAbortUserBreak); }

void AbortRequest(Linker& /*lk*/, int32_t code) { throw LinkAbort(code); }

void ResetMessageCounts(Linker& lk) {
  lk.run.errorCount = 0;
  lk.run.warningCount = 0;
}

void ReportAbortCode(Linker& lk, int32_t code) {
  // The abort text may be anything a formatter left; make sure it ends.
  lk.abortText[sizeof lk.abortText - 1] = 0;
  if (code == kAbortUserBreak) return;
  if (code == kAbortDescribed) {
    zentrel::VXAlert(lk.record.context, lk.abortText, nullptr, nullptr, nullptr);
    return;
  }
  zentrel3::VXReportMessage(lk.record.context, nullptr, lk.abortText, "", kLevelError,
                            static_cast<int16_t>(code));
}

}  // namespace vx::linker
