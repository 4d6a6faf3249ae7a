// The linker's numbered messages: the "Linker Strings" list, its small
// formatter, the counted reporters and the abort that ends a request.
//
// Placeholders: %c a NUL-terminated text, %p a counted string, %s a symbol
// name (demangled), %n a signed 32-bit number, %h a 32-bit value as
// "0x%.8X"; '%' and any other character give that character. Arguments are
// passed as MessageArg values so that a wrong kind cannot read garbage.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <new>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "linker.h"
#include "message_list.h"

namespace vx::linker {

// The message list, entry n at index n - 1; entry 49 is reserved (empty).
std::span<const std::string_view> LinkerStrings();

// One argument of a message.
struct MessageArg {
  enum Kind : uint8_t { kText, kCounted, kNumber } kind;
  const char* text = nullptr;        // %c and %s
  const uint8_t* counted = nullptr;  // %p
  uint32_t number = 0;               // %n (as signed) and %h
  MessageArg(const char* t) : kind(kText), text(t) {}
  MessageArg(const uint8_t* c) : kind(kCounted), counted(c) {}
  MessageArg(int32_t n) : kind(kNumber), number(static_cast<uint32_t>(n)) {}
  MessageArg(uint32_t n) : kind(kNumber), number(n) {}
};
using MessageArgs = std::initializer_list<MessageArg>;

// Fills `tmpl` with `args` into `out` (at most size - 1 characters and a
// NUL). A %n or %h without room for its widest form is skipped but still
// takes its argument; a '%' that ends the template ends the text.
void FormatMessageText(char* out, size_t size, std::string_view tmpl, MessageArgs args);

// Entry `n` of the list as the host's indexed-string lookup gives it,
// NUL-terminated, at most 255 characters.
void GetLinkerString(Linker& lk, char (&out)[256], int n);

// Prepares the abort text from entry `n` and aborts the request with `code`.
[[noreturn]] void ReportError(Linker& lk, int n, int32_t code, MessageArgs args = {});
// A counted error: shown while fewer than 100 were; the 101st shows entry 25.
void ReportCountedError(Linker& lk, int n, MessageArgs args = {});
// The same with a second line, `cause`, that says in the reporter's own
// words what is wrong (the list's texts name the file; this says why).
void ReportCountedError(Linker& lk, int n, MessageArgs args, const std::string& cause);
// An output file that could not be made or written: entry `n` ("Can't
// write application 'NAME'.", or the map's) with what the file system
// answered, then the link fails with that answer.
[[noreturn]] void FailOutputWrite(Linker& lk, int n, const uint8_t* name, VXErr e);
// Fails the link, naming the Project panel's output name and why, when it
// names no file the link may write; before anything is written.
void RefuseBadOutputName(Linker& lk);
// Prepares the abort text as the first line of the next context error.
void SetErrorContext(Linker& lk, int n, MessageArgs args = {});
// A counted error whose first line is the abort text and second line entry n.
void ReportContextError(Linker& lk, int n, MessageArgs args = {});
// A counted warning: not when suppressed or after 2000.
void ReportWarning(Linker& lk, int n, MessageArgs args = {});
void ReportWarning(Linker& lk, int n, MessageArgs args, const std::string& cause);
// A status line.
void ShowStatus(Linker& lk, int n, MessageArgs args = {});
// Two-line counted errors: entries 17 and 20, entries 15 and 16.
void ReportMultiplyDefined(Linker& lk, const char* symbol, const char* file,
                           const char* earlierFile, const std::string& cause = {});
// What needs a C++ class's type information (a set of these bits): its
// class's virtual table, which -fno-rtti leaves out, or a throw or catch,
// which only -fno-exceptions does.
enum : uint8_t { kTypeInfoForVirtuals = 1, kTypeInfoForExceptions = 2 };
// `file` as messages show it ("m.o of archive 'lib.a'"); `member` and
// `archive` apart when the referrer is an archive member. `typeInfoNeeds`
// says, for a referrer that is type information, what needs it;
// `threadLocal`, that the referrer's object reaches thread-local storage.
void ReportUndefined(Linker& lk, const char* symbol, const char* referencingName, const char* file,
                     const char* member = "", const char* archive = "", uint8_t typeInfoNeeds = 0,
                     bool threadLocal = false);
// A name nothing defines that an expression of the command file names,
// reached from `referrer`; `where` says which file and line.
void ReportUndefinedInCommandFile(Linker& lk, const char* symbol, const char* referrer,
                                  const std::string& where);
// A symbol's name as messages show it: C++ names as their source spells them.
std::string ShownSymbolName(const char* name);
// Why `what` (a relocation or symbol name) has no place in a link: the one
// text that names the compiler option to use instead.
// For code of an archive member, names the member and its archive, and
// for a libgcc.a says that a distribution builds it so.
std::string PositionIndependentCause(std::string_view what, std::string_view member = {},
                                     std::string_view archive = {});
// An internal consistency failure: entry 51 with the module and line, abort 2.
[[noreturn]] void InternalError(Linker& lk, const char* module, int line);
// Aborts with code 1 (user break, nothing shown).
[[noreturn]] void FatalAbort(Linker& lk);
// Unwinds to the request's abort point with `code`.
[[noreturn]] void AbortRequest(Linker& lk, int32_t code);
// Runs a request's steps: a table of the standard library that cannot grow
// ends the request as the pools running out does, never the program.
template <class Steps>
void RunOutOfMemoryAware(Linker& lk, Steps&& steps) {
  try {
    steps();
  } catch (const std::bad_alloc&) {
    ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
  }
}
void ResetMessageCounts(Linker& lk);
// When warnings past the limit were dropped, one more warning that says how
// many; made once, at the end of a request.
void ReportWarningsNotShown(Linker& lk);
// Reports made on a worker thread, kept to be made on the request's thread
// afterwards, in order, exactly as if made there then: while a thread has
// a DeferReports in scope, the reporters above record what they would do
// (the texts copied) instead of reaching the host, the counts or the abort
// text, and an abort still unwinds the worker as a LinkAbort.
class DeferredReports {
 public:
  // Makes the recorded reports on the calling thread, in order.
  void Replay(Linker& lk) const;
  bool empty() const { return entries_.empty(); }

 private:
  friend struct DeferredReportsAccess;
  struct Arg {
    MessageArg::Kind kind = MessageArg::kText;
    bool null = false;
    std::string bytes;  // a text, or a counted string whole
    uint32_t number = 0;
  };
  enum class Kind : uint8_t {
    kCounted, kContext, kSetContext, kAbortText, kWarning, kStatus, kTwoLines, kBump
  };
  struct Entry {
    Kind kind;
    int n = 0;
    int second = 0;
    std::vector<Arg> args, secondArgs;
    std::string cause;  // the second line of a counted error or warning
    int32_t* counter = nullptr;
  };
  std::vector<Entry> entries_;
};

// Defers the calling thread's reports to `reports` while in scope.
class DeferReports {
 public:
  explicit DeferReports(DeferredReports& reports);
  ~DeferReports();
  DeferReports(const DeferReports&) = delete;
  DeferReports& operator=(const DeferReports&) = delete;

 private:
  DeferredReports* outer_;
};

// Counts one more of what a report stands for in `counter` (a counter of
// the link's run state): at once, or when deferred reports are replayed.
void CountReported(int32_t& counter);

// After an abort: 1 shows nothing, 2 the abort text in an alert, any other
// code the abort text as an error carrying the code.
void ReportAbortCode(Linker& lk, int32_t code);

}  // namespace vx::linker
