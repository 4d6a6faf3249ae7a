// Numbered messages: fetching an entry of "Linker Strings" through the host,
// filling its placeholders, and handing the text to the host as an error, a
// warning, a status line or an alert. Errors and warnings are counted so
// that a broken input cannot flood the message window.
#include "messages.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <string>

#include "dump_service.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace {

// The source spelling of an Itanium C++ ABI name ("_Z7missingv" is
// "missing()"), or empty for any other name or one that does not demangle.
std::string DemangleItanium(const char* name) {
  if (name == nullptr || std::strncmp(name, "_Z", 2) != 0) return {};
  int status = 0;
  char* text = abi::__cxa_demangle(name, nullptr, nullptr, &status);
  std::string source = status == 0 && text != nullptr ? text : "";
  std::free(text);
  return source;
}

}  // namespace

namespace vx::linker {

namespace {

constexpr int32_t kErrorLimit = 100;
constexpr int32_t kWarningLimit = 2000;
constexpr size_t kTextSize = 2048;  // every formatted text has a buffer this size

using ArgSpan = std::span<const MessageArg>;
ArgSpan Span(MessageArgs args) { return {args.begin(), args.size()}; }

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
  bool EndsWithBlank() const { return used_ > 0 && out_[used_ - 1] == ' '; }
  void DropLast() {
    if (used_ > 0) --used_;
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
  explicit ArgReader(ArgSpan args) : args_(args) {}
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
  const MessageArg* Next() { return next_ < args_.size() ? &args_[next_++] : nullptr; }
  ArgSpan args_;  // the caller's list outlives the reader
  size_t next_ = 0;
};

void FormatText(char* out, size_t size, std::string_view tmpl, ArgSpan args);

// Entry `n` filled with `args` into `out` (kTextSize bytes).
void FormatEntry(Linker& lk, char* out, int n, ArgSpan args) {
  char tmpl[256];
  GetLinkerString(lk, tmpl, n);
  FormatText(out, kTextSize, tmpl, args);
}

// The abort text is built aside first: an argument may be the abort text
// itself (a context line repeated in the fatal message).
void PrepareAbortText(Linker& lk, int n, ArgSpan args) {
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
// `cause`, when not empty, follows the second line on a line of its own.
void TwoLines(Linker& lk, int first, ArgSpan firstArgs, int second, ArgSpan secondArgs,
              const char* cause = "") {
  if (lk.run.errorCount >= kErrorLimit) return ReportLimitReached(lk);
  char line1[kTextSize];
  char line2[kTextSize];
  FormatEntry(lk, line1, first, firstArgs);
  FormatEntry(lk, line2, second, secondArgs);
  std::string lines = line2;
  if (cause != nullptr && *cause != '\0') lines.append("\r  ").append(cause);
  Report(lk, line1, lines.c_str(), kLevelError);
  ++lk.run.errorCount;
}

// `cause`, when not empty, is a second line in the reporter's own words
// that says what is wrong.
void CountedError(Linker& lk, int n, ArgSpan args, const char* cause) {
  if (lk.run.errorCount >= kErrorLimit) return ReportLimitReached(lk);
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  Report(lk, text, cause, kLevelError);
  ++lk.run.errorCount;
}

void SetContext(Linker& lk, int n, ArgSpan args) {
  if (lk.run.errorCount < kErrorLimit) PrepareAbortText(lk, n, args);
}

void ContextError(Linker& lk, int n, ArgSpan args) {
  if (lk.run.errorCount >= kErrorLimit) return ReportLimitReached(lk);
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  Report(lk, lk.abortText, text, kLevelError);
  ++lk.run.errorCount;
}

void Warning(Linker& lk, int n, ArgSpan args, const char* cause) {
  if (lk.settings.suppressWarnings) return;
  if (lk.run.warningCount >= kWarningLimit) {
    ++lk.run.warningsNotShown;
    return;
  }
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  Report(lk, text, cause, kLevelWarning);
  ++lk.run.warningCount;
}

void Status(Linker& lk, int n, ArgSpan args) {
  char text[kTextSize];
  FormatEntry(lk, text, n, args);
  zentrel::VXShowStatus(lk.record.context, text, "");
}

// The reports of this thread go here while it defers them.
thread_local DeferredReports* tDeferred = nullptr;

}  // namespace

struct DeferredReportsAccess {
  using Kind = DeferredReports::Kind;
  // Records a report when the thread defers them; false when it does not.
  static bool Defer(Kind kind, int n, MessageArgs args, int second = 0,
                    MessageArgs secondArgs = {}, const char* cause = "") {
    if (tDeferred == nullptr) return false;
    DeferredReports::Entry& e = tDeferred->entries_.emplace_back();
    e.kind = kind;
    e.n = n;
    e.second = second;
    e.args = Copy(args);
    e.secondArgs = Copy(secondArgs);
    e.cause = cause;
    return true;
  }
  static bool DeferCount(int32_t& counter) {
    if (tDeferred == nullptr) return false;
    tDeferred->entries_.push_back({.kind = Kind::kBump, .counter = &counter});
    return true;
  }
  static std::vector<DeferredReports::Arg> Copy(MessageArgs args) {
    std::vector<DeferredReports::Arg> out;
    out.reserve(args.size());
    for (const MessageArg& a : args) {
      DeferredReports::Arg& c = out.emplace_back();
      c.kind = a.kind;
      c.number = a.number;
      if (a.kind == MessageArg::kText) {
        c.null = a.text == nullptr;
        if (a.text != nullptr) c.bytes = a.text;
      } else if (a.kind == MessageArg::kCounted) {
        c.null = a.counted == nullptr;
        if (a.counted != nullptr)
          c.bytes.assign(reinterpret_cast<const char*>(a.counted), size_t{a.counted[0]} + 1);
      }
    }
    return out;
  }
  // The recorded arguments as the reporters take them; they point into
  // `args`, which outlives their use.
  static std::vector<MessageArg> View(const std::vector<DeferredReports::Arg>& args) {
    std::vector<MessageArg> out;
    out.reserve(args.size());
    for (const DeferredReports::Arg& a : args) {
      switch (a.kind) {
        case MessageArg::kText:
          out.emplace_back(a.null ? static_cast<const char*>(nullptr) : a.bytes.c_str());
          break;
        case MessageArg::kCounted:
          out.emplace_back(a.null ? static_cast<const uint8_t*>(nullptr)
                                  : reinterpret_cast<const uint8_t*>(a.bytes.data()));
          break;
        case MessageArg::kNumber:
          out.emplace_back(a.number);
          break;
      }
    }
    return out;
  }
};

namespace {
using Kind = DeferredReportsAccess::Kind;
bool Defer(Kind kind, int n, MessageArgs args, int second = 0, MessageArgs secondArgs = {},
           const char* cause = "") {
  return DeferredReportsAccess::Defer(kind, n, args, second, secondArgs, cause);
}

// A counted error of two formatted lines.
void ReportTwoLines(Linker& lk, int first, MessageArgs firstArgs, int second,
                    MessageArgs secondArgs, const std::string& cause = {}) {
  if (!Defer(Kind::kTwoLines, first, firstArgs, second, secondArgs, cause.c_str()))
    TwoLines(lk, first, Span(firstArgs), second, Span(secondArgs), cause.c_str());
}
}  // namespace

void DeferredReports::Replay(Linker& lk) const {
  // The one-message reporters by kind, in the order of DeferredReports::Kind.
  using Reporter = void (*)(Linker&, int, ArgSpan);
  static constexpr Reporter kReporters[] = {
      [](Linker& l, int n, ArgSpan a) { CountedError(l, n, a, ""); },
      ContextError,
      SetContext,
      PrepareAbortText,
      [](Linker& l, int n, ArgSpan a) { Warning(l, n, a, ""); },
      Status};
  static_assert(std::size(kReporters) == static_cast<std::size_t>(Kind::kTwoLines),
                "one reporter for each kind before the two-line one");
  for (const Entry& e : entries_) {
    if (e.kind == Kind::kBump) {
      ++*e.counter;
      continue;
    }
    const std::vector<MessageArg> args = DeferredReportsAccess::View(e.args);
    if (e.kind == Kind::kTwoLines)
      TwoLines(lk, e.n, args, e.second, DeferredReportsAccess::View(e.secondArgs), e.cause.c_str());
    else if (e.kind == Kind::kCounted)
      CountedError(lk, e.n, args, e.cause.c_str());
    else if (e.kind == Kind::kWarning)
      Warning(lk, e.n, args, e.cause.c_str());
    else
      kReporters[static_cast<size_t>(e.kind)](lk, e.n, args);
  }
}

DeferReports::DeferReports(DeferredReports& reports) : outer_(tDeferred) { tDeferred = &reports; }
DeferReports::~DeferReports() { tDeferred = outer_; }

void CountReported(int32_t& counter) {
  if (!DeferredReportsAccess::DeferCount(counter)) ++counter;
}

void FormatMessageText(char* out, size_t size, std::string_view tmpl, MessageArgs args) {
  FormatText(out, size, tmpl, Span(args));
}

namespace {

void FormatText(char* out, size_t size, std::string_view tmpl, ArgSpan args) {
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
      case 'c': {
        // An empty text between blanks, or after one at the end ("the file
        // %c %c do" for a file that is no archive member), takes its blank
        // with it rather than leave two.
        const char* text = arg.Text();
        const bool blankAfter = i + 1 >= tmpl.size() || tmpl[i + 1] == 0 || tmpl[i + 1] == ' ';
        if ((text == nullptr || *text == 0) && blankAfter && o.EndsWithBlank()) o.DropLast();
        o.Put(text);
        break;
      }
      case 'p':
        if (const uint8_t* counted = arg.Counted())
          o.Put(reinterpret_cast<const char*>(counted + 1), counted[0]);
        break;
      case 's':
        o.Put(ShownSymbolName(arg.Text()).c_str());
        break;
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

}  // namespace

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
  if (!Defer(Kind::kAbortText, n, args)) PrepareAbortText(lk, n, Span(args));
  AbortRequest(lk, code);
}

void ReportCountedError(Linker& lk, int n, MessageArgs args) { ReportCountedError(lk, n, args, {}); }

namespace {

// What a file-system answer means, in words a user acts on.
std::string WriteFailureCause(VXErr e) {
  switch (e) {
    case kDiskFull: return "the disk is full";
    case kWritePermission: return "writing there is not permitted";
    case kFileNotFound:
    case kDirNotFound: return "its folder does not exist";
    case kBadName: return "its name is too long";
    case kTooManyFiles: return "too many files are open";
    case kMemFull: return "memory ran out";
    case kIOErr: return "an input or output error";
    default: return "the file system answered " + std::to_string(e);
  }
}

}  // namespace

void RefuseBadOutputName(Linker& lk) {
  const FileSpec& spec = lk.settings.outputSpec;
  if (lk.settings.outputNameError == kNoErr) return;
  const std::string name(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
  std::string cause = "the Project panel's output name ";
  if (name.empty())
    cause += "is empty: name the file to write";
  else if (lk.settings.outputNameError == kDirNotFound || lk.settings.outputNameError == kFileNotFound)
    cause += "'" + name + "' is in a folder that does not exist";
  else
    cause += "'" + name + "' names no file in the output folder (an absolute name or one with '..' climbs out of it)";
  ReportCountedError(lk, kMsgCantWriteApplication, {spec.name}, cause);
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void FailOutputWrite(Linker& lk, int n, const uint8_t* name, VXErr e) {
  ReportCountedError(lk, n, {name}, WriteFailureCause(e));
  ReportError(lk, kMsgLinkFailed, e);
}

std::string ShownSymbolName(const char* name) {
  // GCC's and clang's C++ names are shown as their source spells them, as
  // GNU ld shows them; the tool chain's own scheme goes through the
  // linker's demangler.
  if (std::string source = DemangleItanium(name); !source.empty()) return source;
  char demangled[256];
  Demangle(name != nullptr ? name : "", demangled, sizeof demangled);
  demangled[sizeof demangled - 1] = 0;
  return demangled;
}

void ReportCountedError(Linker& lk, int n, MessageArgs args, const std::string& cause) {
  if (!Defer(Kind::kCounted, n, args, 0, {}, cause.c_str()))
    CountedError(lk, n, Span(args), cause.c_str());
}

void SetErrorContext(Linker& lk, int n, MessageArgs args) {
  if (!Defer(Kind::kSetContext, n, args)) SetContext(lk, n, Span(args));
}

void ReportContextError(Linker& lk, int n, MessageArgs args) {
  if (!Defer(Kind::kContext, n, args)) ContextError(lk, n, Span(args));
}

void ReportWarning(Linker& lk, int n, MessageArgs args) { ReportWarning(lk, n, args, {}); }

void ReportWarning(Linker& lk, int n, MessageArgs args, const std::string& cause) {
  if (!Defer(Kind::kWarning, n, args, 0, {}, cause.c_str()))
    Warning(lk, n, Span(args), cause.c_str());
}

void ShowStatus(Linker& lk, int n, MessageArgs args) {
  if (!Defer(Kind::kStatus, n, args)) Status(lk, n, Span(args));
}

void ReportMultiplyDefined(Linker& lk, const char* symbol, const char* file,
                           const char* earlierFile, const std::string& cause) {
  ReportTwoLines(lk, kMsgMultiplyDefined, {symbol, "", file}, kMsgPreviouslyDefined, {earlierFile},
                 cause);
}

std::string PositionIndependentCause(std::string_view what, std::string_view member,
                                     std::string_view archive) {
  const std::string head = std::string(what) +
                           " comes from position-independent code, which the linker does not build: ";
  if (member.empty()) return head + "compile with -fno-pic.";
  const std::string from =
      "'" + std::string(member) + "' of archive '" + std::string(archive) + "' was compiled so";
  const size_t slash = archive.find_last_of('/');
  const std::string_view base = slash == std::string_view::npos ? archive : archive.substr(slash + 1);
  if (base == "libgcc.a")
    return head + from +
           ": a distribution's libgcc.a is position-independent; link one built with -fno-pic.";
  return head + from + ": rebuild it with -fno-pic.";
}

namespace {

// The names a C or C++ compiler leaves for its library to define, which a
// program without one lacks, and what to do instead: each row a name (or,
// ending in '*', the start of names) and the cause shown under its error.
struct LibraryName {
  std::string_view name;
  const char* cause;
};
// A cause ending in ',' goes on with kCxxSupport, one ending in ';' with
// kOwnAllocation: examples/own/cxxsupport.cpp defines the first kind, not
// the second.
constexpr char kCxxSupport[] =
    " which a program without a C++ library defines itself (examples/own/cxxsupport.cpp does).";
constexpr char kOwnAllocation[] =
    " a program without a C++ library defines it itself, over memory of its own, or makes its "
    "objects without new (examples/own/cxxsupport.cpp defines none).";
constexpr char kExceptions[] =
    "Throwing and catching exceptions needs the C++ library's exception support: compile with "
    "-fno-exceptions.";
constexpr char kCMemory[] =
    "GCC and clang call memcpy and memset to copy and clear structures and arrays, even with "
    "-ffreestanding: a program without a C library defines them itself.";
constexpr LibraryName kCxxLibraryNames[] = {
    {"memcpy", kCMemory},
    {"memset", kCMemory},
    {"__cxa_atexit", "A static object's destructor is registered with __cxa_atexit,"},
    {"__dso_handle", "A static object's destructor is registered with __dso_handle,"},
    {"_ZdlPv*", "A virtual destructor or a delete expression calls operator delete,"},
    {"_Znw*", "A new expression calls operator new, which the C++ library defines;"},
    {"_Zna*", "A new[] expression calls operator new[], which the C++ library defines;"},
    {"_ZdaPv*", "A delete[] expression calls operator delete[], which the C++ library defines;"},
    {"__cxa_pure_virtual", "A class with a pure virtual function names __cxa_pure_virtual,"},
    {"__cxa_guard_*",
     "A static object inside a function is guarded for threads by the C++ library: compile with "
     "-fno-threadsafe-statics."},
    {"__cxa_throw", kExceptions},
    {"__cxa_rethrow", kExceptions},
    {"__cxa_allocate_exception", kExceptions},
    {"__cxa_free_exception", kExceptions},
    {"__cxa_begin_catch", kExceptions},
    {"__cxa_end_catch", kExceptions},
    {"__cxa_call_unexpected", kExceptions},
    {"__cxa_throw_bad_array_new_length", kExceptions},
    {"__gxx_personality_v0", kExceptions},
    {"_ZSt9terminatev", kExceptions},  // std::terminate, for an exception that escapes
    {"_Unwind_*", kExceptions},
};

// The type information of a class refers to one of the C++ library's
// virtual tables (_ZTVN10__cxxabiv117__class_type_infoE...). What to do
// depends on what needs it: -fno-rtti leaves out what a class's virtual
// table asks for, but a class thrown or caught keeps its type information.
std::string TypeInfoCause(uint8_t needs) {
  if (needs == kTypeInfoForExceptions)
    return "The type information of a class the program throws or catches comes from the C++ "
           "library's exception support: compile with -fno-exceptions.";
  if (needs == (kTypeInfoForVirtuals | kTypeInfoForExceptions))
    return "The type information of a class with virtual functions that the program also throws "
           "or catches comes from the C++ library: compile with -fno-rtti and -fno-exceptions.";
  return "The type information of a class with virtual functions comes from the C++ library: "
         "compile with -fno-rtti.";
}

std::string CxxLibraryCause(std::string_view symbol, uint8_t typeInfoNeeds) {
  if (symbol.starts_with("_ZTVN10__cxxabiv1")) return TypeInfoCause(typeInfoNeeds);
  for (const LibraryName& n : kCxxLibraryNames) {
    const bool prefix = n.name.ends_with('*');
    const std::string_view name = prefix ? n.name.substr(0, n.name.size() - 1) : n.name;
    if (prefix ? !symbol.starts_with(name) : symbol != name) continue;
    std::string cause = n.cause;
    if (cause.ends_with(',')) cause += kCxxSupport;
    if (cause.ends_with(';')) cause += kOwnAllocation;
    return cause;
  }
  return {};
}

}  // namespace

void ReportUndefined(Linker& lk, const char* symbol, const char* referencingName, const char* file,
                     const char* member, const char* archive, uint8_t typeInfoNeeds,
                     bool threadLocal) {
  // Only position-independent code names the table of addresses it reaches
  // its data through; a link for the console never makes one.
  constexpr char kOffsetTable[] = "_GLOBAL_OFFSET_TABLE_";
  std::string cause;
  const std::string_view name(symbol);
  if (name == kOffsetTable && threadLocal) {
    // Code compiled with -fno-pic names the table too, to reach a
    // thread-local variable of another file (the initial-exec model).
    cause = std::string(kOffsetTable) +
            " is named by code that reaches thread-local storage (__thread, thread_local) "
            "through it, which the linker does not lay out.";
  } else if (name == kOffsetTable) {
    cause = PositionIndependentCause(kOffsetTable, member, archive);
  } else if (name.starts_with("_savegpr_") || name.starts_with("_restgpr_") ||
             name.starts_with("_savefpr_") || name.starts_with("_restfpr_")) {
    // GCC's size-optimised code saves and restores registers through
    // these routines instead of in line.
    cause = std::string(symbol) +
            " is one of the register save and restore routines that GCC's size-optimised "
            "(-Os) code calls: add libgcc.a to the link.";
  } else {
    cause = CxxLibraryCause(name, typeInfoNeeds);
  }
  ReportTwoLines(lk, kMsgUndefined, {symbol}, kMsgReferencedFrom, {referencingName, file}, cause);
}

void ReportUndefinedInCommandFile(Linker& lk, const char* symbol, const char* referrer,
                                  const std::string& where) {
  ReportTwoLines(lk, kMsgUndefined, {symbol}, kMsgReferencedFrom,
                 {referrer, "<Linker Command File>"}, where);
}

void InternalError(Linker& lk, const char* module, int line) {
  ReportError(lk, kMsgInternalLinkerError, kAbortDescribed, {module, static_cast<int32_t>(line)});
}

void FatalAbort(Linker& lk) { AbortRequest(lk, kAbortUserBreak); }

void AbortRequest(Linker& /*lk*/, int32_t code) { throw LinkAbort(code); }

void ResetMessageCounts(Linker& lk) {
  lk.run.errorCount = 0;
  lk.run.warningCount = 0;
  lk.run.warningsNotShown = 0;
}

void ReportWarningsNotShown(Linker& lk) {
  if (lk.run.warningsNotShown == 0) return;
  // Past the limit itself, so it is made directly rather than counted.
  char text[kTextSize];
  const MessageArg args[] = {kWarningLimit, lk.run.warningsNotShown};
  FormatEntry(lk, text, kMsgWarningsNotShown, args);
  Report(lk, text, "", kLevelWarning);
  lk.run.warningsNotShown = 0;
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
