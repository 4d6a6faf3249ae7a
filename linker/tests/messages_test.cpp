// The message list, the formatter and the reporters. Reporters run inside
// host requests of a plug-in that carries the list in its description
// image, so every text is fetched the way the plug-in fetches it and every
// report is read back from the host.
#include <cstring>
#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "fixtures/in_request.h"
#include "linker.h"
#include "linker_strings.h"
#include "messages.h"
#include "vx/ide_host/host.h"

namespace vx::linker {
namespace {

using host::Event;
using host::EventKind;
using testing::InRequest;

// Reporters run in requests of a plug-in carrying the message list; no
// pool is started for them.
class MessagesHost : public ::testing::Test {
 protected:
  // Has to be declared before `lk_`, which is bound to this object's linker as the members are
  // initialized in order. The linker stays the same over several runs, so its counts and abort
  // text can be read after a run ends.
  InRequest request_{InRequest::Start::kNothing};
  Linker& lk_ = request_.linker();
};

// The entries are numbered from 1 and stored from 0. `n` must lie between 1 and the number of
// entries, since 0 would turn into a huge index.
std::string ListEntry(int n) { return std::string(LinkerStrings()[static_cast<size_t>(n - 1)]); }

// ---------------------------------------------------------------------------
// The list

TEST(LinkerStrings, TheListHoldsTheLinkersTextsByNumber) {
  ASSERT_EQ(LinkerStrings().size(), 152u);
  struct Case {
    int n;
    const char* text;
  };
  const Case cases[] = {
      {1, "Can't write application '%p'."},
      {13, "Link failed."},
      {15, "undefined: '%s'"},
      {25, "too many link errors"},
      {26, "Linking: \"%p\""},
      {49, ""},
      {51, "internal linker error: File: '%c' Line: %n."},
      {93,
       "Can not mix dissimiliar sections in linker command file \rif one has predefined "
       "semantics ('%c' and '%c')."},
      {119, "Address part of section name '%c' is allowed 1 - 8 hexidecimal digits."},
      {136,
       "Ptr %h of '%s'\rdoesn't fit within the start of DWARF info (%h) and its end (%h).  Line "
       "%n of %s."},
      {142,
       "referencing file may have been compiled with different small data thresholds than the "
       "symbol definition file\ror the extern declaration for symbol is inconsistent with the "
       "symbol's definition."},
  };
  // These samples tie numbers to texts. An entry added or dropped in the middle would shift those
  // behind it and show here, even if the total still came out at 152.
  for (const Case& c : cases) EXPECT_EQ(ListEntry(c.n), c.text) << "entry " << c.n;
}

TEST(LinkerStrings, LineBreaksAreCarriageReturnsAndOnlyEntry49IsEmpty) {
  for (int n : {47, 48, 50}) {
    std::string t = ListEntry(n);
    EXPECT_NE(t.find('\r'), std::string::npos) << n;
    EXPECT_EQ(t.find('\n'), std::string::npos) << n;
    // Looks for a backslash followed by the letter r, which would mean that a line break was
    // stored as it is spelled and not as the character.
    EXPECT_EQ(t.find("\\r"), std::string::npos) << n;
  }
  for (int n = 1; n <= kLinkerStringCount; ++n) {
    EXPECT_EQ(ListEntry(n).empty(), n == 49) << n;
    // An entry of up to 255 characters fits with its terminator into the 256-byte buffers used for
    // lookups.
    EXPECT_LE(ListEntry(n).size(), 255u) << n;
  }
}

TEST(LinkerStrings, EntryForTheRejectedAlignmentTakesItsArguments) {
  char out[256];
  // Arguments are taken by position, so the three empty texts still use up their placeholders and
  // the alignment is the sixth argument. The result must show neither gaps nor double blanks where
  // they stood.
  FormatMessageText(out, sizeof out, ListEntry(143), {".text", "a.o", "", "", "", int32_t{3}});
  EXPECT_EQ(std::string(out),
            "Section '.text' in 'a.o' has an invalid alignment (3).\rAn alignment of 4 will be "
            "used.");
}

TEST_F(MessagesHost, TheHostLookupGivesEveryEntryAsTheListHasIt) {
  std::vector<std::string> got;
  request_.Run([&](Linker& lk) {
    char text[256];
    for (int n = 0; n <= kLinkerStringCount + 1; ++n) {
      // The buffer is filled with another character before each lookup, so an empty answer must
      // really have been written and cannot be left over from the entry before.
      std::memset(text, 'X', sizeof text);
      GetLinkerString(lk, text, n);
      got.emplace_back(text);
    }
  });
  // The loop asked for one number below the list and one above it, 154 in all. Because it began
  // with 0, the answer for entry n lies at index n.
  ASSERT_EQ(got.size(), static_cast<size_t>(kLinkerStringCount + 2));
  EXPECT_EQ(got.front(), "");  // numbers outside the list give what the lookup gives
  EXPECT_EQ(got.back(), "");
  for (int n = 1; n <= kLinkerStringCount; ++n) EXPECT_EQ(got[static_cast<size_t>(n)], ListEntry(n));
}

// ---------------------------------------------------------------------------
// The formatter

const uint8_t kCountedName[] = {7, 'a', 'p', 'p', '.', 'e', 'l', 'f'};

// The formatter is called with braced lists, whose length is fixed when the code is compiled, so a
// vector has to be spread out by its size. The last branch passes four arguments, which is the
// most a table row may hold.
void Format(char* out, size_t size, std::string_view tmpl, const std::vector<MessageArg>& a) {
  switch (a.size()) {
    case 0: return FormatMessageText(out, size, tmpl, {});
    case 1: return FormatMessageText(out, size, tmpl, {a[0]});
    case 2: return FormatMessageText(out, size, tmpl, {a[0], a[1]});
    case 3: return FormatMessageText(out, size, tmpl, {a[0], a[1], a[2]});
    default: return FormatMessageText(out, size, tmpl, {a[0], a[1], a[2], a[3]});
  }
}

TEST(MessagesFormat, PlaceholdersAreFilledAndCutToTheSize) {
  struct Case {
    const char* name;
    // A std::string and not a plain pointer, because one template has a NUL in the middle and must
    // be passed with its full length of six.
    std::string tmpl;
    size_t size;
    std::vector<MessageArg> args;
    std::string expected;
  };
  const std::string longName(300, 'n');
  // The size includes the terminator. "abc" in 15 bytes leaves 15 - 1 - 3 = 11 characters, as many
  // as the widest number, -2147483648, needs. In 14 bytes 10 are left and even 42 is skipped
  // whole, never cut. A hex value needs 12 characters of room although it prints ten.
  const Case cases[] = {
      {"plain", "Link failed.", 64, {}, "Link failed."},
      {"text", "Missing %c in file %c.", 64, {"_ctors", "a.o"}, "Missing _ctors in file a.o."},
      {"counted", "Linking: \"%p\"", 64, {kCountedName}, "Linking: \"app.elf\""},
      {"symbol", "undefined: '%s'", 64, {"main"}, "undefined: 'main'"},
      {"number", "(%n)", 64, {int32_t{-2147483647 - 1}}, "(-2147483648)"},
      {"unsigned number", "%n", 64, {uint32_t{0xFFFFFFFF}}, "-1"},
      {"hex", "%h|%h", 64, {uint32_t{0xBEEF}, uint32_t{0xFFFFFFFF}}, "0x0000BEEF|0xFFFFFFFF"},
      {"percent", "100%%", 64, {"unused"}, "100%"},
      {"other character", "%x%c", 64, {"a"}, "xa"},
      {"trailing percent", "end%", 64, {}, "end"},
      {"percent then NUL", std::string("ab%\0cd", 6), 64, {}, "ab"},
      {"carriage return kept", "one\rtwo", 64, {}, "one\rtwo"},
      {"missing argument", "%c and %c", 64, {"a"}, "a and"},
      // A text that is empty (a file that is no archive member) leaves one
      // blank where it stood between two, none after one at the end.
      {"empty text between blanks", "file %c %c do", 64, {"x.o", ""}, "file x.o do"},
      {"empty text at the end", "in file %c %c", 64, {"x.o", ""}, "in file x.o"},
      {"empty text beside no blank", "'%c'%c %c", 64, {"x.o", "", "y"}, "'x.o' y"},
      {"null text", "[%c]", 64, {static_cast<const char*>(nullptr)}, "[]"},
      {"null counted", "[%p]", 64, {static_cast<const uint8_t*>(nullptr)}, "[]"},
      {"number for a text", "[%c][%c]", 64, {int32_t{5}, "b"}, "[][b]"},
      {"text for a number", "[%n][%c]", 64, {"five", "b"}, "[0][b]"},
      {"cut", "abcdefgh", 5, {}, "abcd"},
      {"cut inside a text", "<%c>", 4, {"abcdef"}, "<ab"},
      {"size one", "abc", 1, {}, ""},
      // "abc" leaves 10 characters of room in 14 bytes: the number is
      // skipped but still takes its argument.
      {"number, 10 left", "abc%n%c", 14, {int32_t{42}, "Z"}, "abcZ"},
      {"number, 11 left", "abc%n%c", 15, {int32_t{42}, "Z"}, "abc42Z"},
      {"widest number, 11 left", "abc%n%c", 15, {int32_t{-2147483647 - 1}, "Z"}, "abc-2147483648"},
      {"hex, 11 left", "abc%h%c", 15, {uint32_t{0xBEEF}, "Z"}, "abcZ"},
      {"hex, 12 left", "abc%h%c", 16, {uint32_t{0xBEEF}, "Z"}, "abc0x0000BEEFZ"},
      {"long symbol", "%s", 1024, {longName.c_str()}, std::string(255, 'n')},
  };
  for (const Case& c : cases) {
    // Thirty-two marker characters follow the stated size, so a write past the end lands in memory
    // the test owns and is found by the loop below.
    std::vector<char> out(c.size + 32, '#');
    Format(out.data(), c.size, c.tmpl, c.args);
    EXPECT_EQ(std::string(out.data()), c.expected) << c.name;
    // Nothing is written past the size given.
    for (size_t i = c.size; i < out.size(); ++i) ASSERT_EQ(out[i], '#') << c.name << " at " << i;
  }
}

TEST(MessagesFormat, AZeroSizeWritesNothing) {
  char out[4] = {'#', '#', '#', '#'};
  // With a size of 0 there is no room even for the terminator, so the first byte must stay as it
  // was.
  FormatMessageText(out, 0, "abc", {});
  EXPECT_EQ(out[0], '#');
}

// ---------------------------------------------------------------------------
// Counted errors and warnings

TEST_F(MessagesHost, TheHundredthErrorIsShownTheNextSaysSoAndLaterOnesNothing) {
  request_.Run([](Linker& lk) {
    ResetMessageCounts(lk);
    // Of 102 reports, the first 100 are shown, number 101 is replaced by the closing text and
    // number 102 gives nothing, which makes 101 messages. The count stops at 101 too, so it tells
    // that the limit was passed but not by how much.
    for (int i = 0; i < 102; ++i) ReportCountedError(lk, kMsgLinkFailed);
  });
  auto m = request_.Events(EventKind::Message);
  ASSERT_EQ(m.size(), 101u);
  EXPECT_EQ(m[99].text1, "Link failed.");
  EXPECT_EQ(m[99].level, 2);
  EXPECT_EQ(m[99].number, 0);
  // An ordinary error hands over a second line that is empty, while the closing message hands over
  // none at all. The host records the two differently.
  EXPECT_TRUE(m[99].hasText2);
  EXPECT_EQ(m[99].text2, "");
  EXPECT_EQ(m[100].text1, "too many link errors");
  EXPECT_EQ(m[100].level, 2);
  EXPECT_FALSE(m[100].hasText2);
  EXPECT_EQ(lk_.run.errorCount, 101);

  // A new link starts counting again.
  request_.Run([](Linker& lk) {
    ResetMessageCounts(lk);
    ReportCountedError(lk, kMsgLinkFailed);
  });
  EXPECT_EQ(request_.Events(EventKind::Message).size(), 1u);
  EXPECT_EQ(lk_.run.errorCount, 1);
}

// Starting at 99, the first report is the hundredth and is shown, the second brings the closing
// message, and the other two are silent. All the reporters must therefore draw on one count, or a
// mixture of them could exceed the limit.
TEST_F(MessagesHost, EveryCountedErrorSharesTheLimit) {
  struct Case {
    const char* name;
    std::function<void(Linker&)> report;
    std::string text1;
  };
  const Case cases[] = {
      {"counted", [](Linker& lk) { ReportCountedError(lk, kMsgErrorProcessingFile, {"a.o"}); },
       "Error processing file 'a.o'."},
      {"context", [](Linker& lk) { ReportContextError(lk, kMsgLinkFailed); }, "context line"},
      {"multiply defined", [](Linker& lk) { ReportMultiplyDefined(lk, "f", "a.o", "b.o"); },
       "multiply-defined: 'f' in a.o"},
      {"undefined", [](Linker& lk) { ReportUndefined(lk, "g", "main", "m.o"); }, "undefined: 'g'"},
  };
  for (const Case& c : cases) {
    request_.Run([&](Linker& lk) {
      // The context reporter takes its first line from the abort text, so that has to be set
      // beforehand. The other reporters bring their own first line.
      std::strcpy(lk.abortText, "context line");
      lk.run.errorCount = 99;
      for (int i = 0; i < 4; ++i) c.report(lk);
    });
    auto m = request_.Events(EventKind::Message);
    ASSERT_EQ(m.size(), 2u) << c.name;
    EXPECT_EQ(m[0].text1, c.text1) << c.name;
    EXPECT_EQ(m[1].text1, "too many link errors") << c.name;
    EXPECT_EQ(lk_.run.errorCount, 101) << c.name;
  }
}

// Warnings past the limit are not shown, but counted: the request ends
// with one more warning that says how many there were.
TEST_F(MessagesHost, WarningsAreCountedUpTo2000AndCanBeSuppressed) {
  struct Case {
    bool suppressed;
    int32_t countBefore;
    size_t shown;
    int32_t countAfter;
    const char* last;  // the closing warning, if any
  };
  // From 1998, two of the three warnings are shown and one is left for the closing line. From 2000
  // all three are left over. That the last row says 3 and not 4 shows that the one from the row
  // before was not carried along. Suppressed warnings count neither as shown nor as left out.
  const Case cases[] = {
      {false, 0, 3, 3, nullptr},
      {true, 0, 0, 0, nullptr},
      {false, 1998, 2, 2000, "Warnings past the limit of 2000 not shown: 1."},
      {false, 2000, 0, 2000, "Warnings past the limit of 2000 not shown: 3."}};
  for (const Case& c : cases) {
    request_.Run([&](Linker& lk) {
      lk.settings.suppressWarnings = c.suppressed;
      lk.run.warningCount = c.countBefore;
      for (int i = 0; i < 3; ++i) ReportWarning(lk, kMsgUnknownSectionIgnored, {".bss2"});
      ReportWarningsNotShown(lk);
    });
    auto m = request_.Events(EventKind::Message);
    ASSERT_EQ(m.size(), c.shown + (c.last != nullptr ? 1 : 0)) << c.countBefore;
    // The closing warning has the same level and the same empty second line as the others, but it
    // does not raise the warning count.
    for (size_t i = 0; i < m.size(); ++i) {
      EXPECT_EQ(m[i].text1, i < c.shown ? "Section '.bss2' is unknown. Section ignored." : c.last);
      EXPECT_EQ(m[i].level, 1);
      EXPECT_EQ(m[i].text2, "");
    }
    EXPECT_EQ(lk_.run.warningCount, c.countAfter);
    EXPECT_EQ(lk_.run.errorCount, 0);
  }
}

// ---------------------------------------------------------------------------
// Two-line reports, status lines and the error context

TEST_F(MessagesHost, TwoLineErrorsNameTheSymbolAndBothFiles) {
  request_.Run([](Linker& lk) {
    // The file of the new definition comes before the file of the earlier one. Swapping the two
    // would blame the wrong file without any other sign.
    ReportMultiplyDefined(lk, "init", "b.o", "a.o");
    ReportUndefined(lk, "foo", "main", "main.o");
  });
  auto m = request_.Events(EventKind::Message);
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].text1, "multiply-defined: 'init' in b.o");
  EXPECT_EQ(m[0].text2, "Previously defined in a.o");
  EXPECT_EQ(m[1].text1, "undefined: 'foo'");
  EXPECT_EQ(m[1].text2, "Referenced from 'main' in main.o");
  for (const Event& e : m) {
    EXPECT_EQ(e.level, 2);
    EXPECT_EQ(e.number, 0);
  }
  // Each report has two lines but counts as one error.
  EXPECT_EQ(lk_.run.errorCount, 2);
}

TEST_F(MessagesHost, AContextLineIsShownOnlyWithTheErrorThatFollows) {
  request_.Run([](Linker& lk) {
    // Shows nothing by itself: the text is kept in the linker's abort text until the next context
    // error uses it as its first line.
    SetErrorContext(lk, kMsgErrorProcessingFile, {"lib.a"});
    ReportContextError(lk, kMsgCorruptLibrary, {"lib.a"});
    // At the limit the context is left as it was.
    lk.run.errorCount = 100;
    SetErrorContext(lk, kMsgLinkFailed);
  });
  auto m = request_.Events(EventKind::Message);
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text1, "Error processing file 'lib.a'.");
  EXPECT_EQ(m[0].text2, "Corrupted library file 'lib.a'.");
  // Still the first context, because the second call came with the error count at 100, when a
  // further context error would no longer be shown in full.
  EXPECT_EQ(std::string(lk_.abortText), "Error processing file 'lib.a'.");
}

TEST_F(MessagesHost, StatusLinesGoToTheStatusBar) {
  request_.Run([](Linker& lk) { ShowStatus(lk, kMsgLinking, {kCountedName}); });
  auto s = request_.Events(EventKind::Status);
  ASSERT_EQ(s.size(), 1u);
  EXPECT_EQ(s[0].text1, "Linking: \"app.elf\"");
  EXPECT_EQ(s[0].text2, "");
  // Status lines must not turn up in the message window, where they would be mixed with errors and
  // warnings.
  EXPECT_TRUE(request_.Events(EventKind::Message).empty());
}

// ---------------------------------------------------------------------------
// Aborts

TEST_F(MessagesHost, AbortsCarryTheirCodeAndTheTextTheyPrepared) {
  struct Case {
    const char* name;
    std::function<void(Linker&)> abort;
    int32_t code;
    std::string text;
  };
  const Case cases[] = {
      {"fatal message",
       [](Linker& lk) { ReportError(lk, kMsgCantWriteLibrary, -108, {kCountedName}); }, -108,
       "Can't write library file 'app.elf'."},
      {"described failure", [](Linker& lk) { ReportError(lk, kMsgLinkFailed, kAbortDescribed); },
       kAbortDescribed, "Link failed."},
      {"internal error", [](Linker& lk) { InternalError(lk, "memory.cpp", 321); }, kAbortDescribed,
       "internal linker error: File: 'memory.cpp' Line: 321."},
      {"user break", [](Linker& lk) { FatalAbort(lk); }, kAbortUserBreak, "untouched"},
      {"file system code", [](Linker& lk) { AbortRequest(lk, -43); }, -43, "untouched"},
      {"text that quotes the abort text",
       [](Linker& lk) {
         // The argument is the very buffer the result is written to. The old text has to be read
         // before it is overwritten, or the message would quote itself in part.
         ReportError(lk, kMsgErrorProcessingFile, kAbortDescribed, {lk.abortText});
       },
       kAbortDescribed, "Error processing file 'untouched'."},
  };
  for (const Case& c : cases) {
    // The same host serves every case, so the events are counted from here. An abort only prepares
    // its text, and showing it is left to a separate report.
    size_t events = request_.host().events().size();
    auto code = request_.Run([&](Linker& lk) {
      std::strcpy(lk.abortText, "untouched");
      c.abort(lk);
      // Reached only if the call comes back. None of these calls may return, since their callers
      // go on as if the code behind them could not run.
      ADD_FAILURE() << c.name << " returned";
    });
    ASSERT_TRUE(code) << c.name;
    EXPECT_EQ(*code, c.code) << c.name;
    EXPECT_EQ(std::string(lk_.abortText), c.text) << c.name;
    EXPECT_EQ(request_.host().events().size(), events)
        << c.name << ": nothing is shown before the report";
  }
}

TEST_F(MessagesHost, TheAbortReportDependsOnTheCode) {
  struct Case {
    int32_t code;
    size_t alerts, messages;
  };
  // The code alone selects the channel: a user break is silent, a described failure raises an
  // alert with the prepared text, and any other code becomes an error message that carries the
  // code as its number.
  const Case cases[] = {{kAbortUserBreak, 0, 0}, {kAbortDescribed, 1, 0},
                        {kAbortOutOfMemory, 0, 1}, {-43, 0, 1}};
  for (const Case& c : cases) {
    request_.Run([&](Linker& lk) {
      std::strcpy(lk.abortText, "Link failed.");
      ReportAbortCode(lk, c.code);
    });
    auto a = request_.Events(EventKind::Alert);
    auto m = request_.Events(EventKind::Message);
    ASSERT_EQ(a.size(), c.alerts) << c.code;
    ASSERT_EQ(m.size(), c.messages) << c.code;
    if (c.alerts > 0) {
      EXPECT_EQ(a.back().text1, "Link failed.");
      EXPECT_FALSE(a.back().hasText2);
    }
    if (c.messages > 0) {
      EXPECT_EQ(m.back().text1, "Link failed.");
      EXPECT_EQ(m.back().level, 2);
      EXPECT_EQ(m.back().number, c.code);
    }
  }
}

// ---------------------------------------------------------------------------
// Reports deferred on another thread

// Every kind of report, near the error limit, ending in an abort; a text
// argument is overwritten after it was passed, as a worker's buffers are.
void EveryKindOfReport(Linker& lk) {
  char file[16] = "a.o";
  ReportWarning(lk, kMsgUnknownSectionIgnored, {".bss2"});
  SetErrorContext(lk, kMsgErrorProcessingFile, {file});
  // The context must have been formatted or copied by now. If only the pointer had been kept, a
  // later replay would show this text in place of the file name.
  std::strcpy(file, "overwritten");
  ReportContextError(lk, kMsgCorruptLibrary, {"lib.a"});
  ShowStatus(lk, kMsgLinking, {kCountedName});
  ReportMultiplyDefined(lk, "f", "b.o", nullptr);
  CountReported(lk.run.undefinedCount);
  ReportUndefined(lk, "g", "main", "m.o");
  ReportCountedError(lk, kMsgLinkFailed);
  ReportCountedError(lk, kMsgLinkFailed);
  // Has to come last, because it leaves the function by an exception and nothing after it would
  // run.
  ReportError(lk, kMsgErrorProcessingFile, kAbortDescribed, {"last.o"});
}

TEST_F(MessagesHost, ReportsDeferredOnAnotherThreadAreMadeLaterAsIfMadeThen) {
  struct Outcome {
    std::optional<int32_t> code;
    std::vector<std::string> events;
    std::string abortText;
    int32_t errors, warnings, undefined;
  };
  auto outcome = [&](const std::function<void(Linker&)>& body) {
    Outcome o;
    o.code = request_.Run([&](Linker& lk) {
      ResetMessageCounts(lk);
      // Close enough to the limit for the reports to cross it. A replay that did not apply the
      // limit at the time of showing would then produce other messages than the direct run.
      lk.run.errorCount = 97;
      lk.run.undefinedCount = 0;
      body(lk);
    });
    // The events are gathered one kind after another. The comparison therefore covers the order
    // within each kind, but not how messages and status lines followed each other.
    for (EventKind k : {EventKind::Message, EventKind::Status, EventKind::Alert})
      for (const Event& e : request_.Events(k))
        o.events.push_back(std::to_string(e.level) + " " + e.text1 + " | " + e.text2 +
                           (e.hasText2 ? "" : " (one line)"));
    o.abortText = lk_.abortText;
    o.errors = lk_.run.errorCount;
    o.warnings = lk_.run.warningCount;
    o.undefined = lk_.run.undefinedCount;
    return o;
  };
  // The direct run is the reference. The two checks after it make sure that it ended in the abort
  // and passed the error limit, so that two equally empty outcomes cannot count as a match.
  const Outcome direct = outcome(EveryKindOfReport);
  ASSERT_EQ(direct.code, kAbortDescribed);
  ASSERT_EQ(direct.errors, 101);

  const Outcome deferred = outcome([&](Linker& lk) {
    // Declared outside the worker because the collected reports must outlive it: they are gathered
    // there and replayed on the request's thread after the join.
    DeferredReports reports;
    std::exception_ptr failure;
    const size_t before = request_.host().events().size();
    std::thread worker([&] {
      // Reports made on this thread are collected for as long as this object lives, so it has to
      // stand before the first report and stay in scope through the abort.
      DeferReports defer(reports);
      try {
        EveryKindOfReport(lk);
      } catch (...) {
        // The abort is an exception, and one that escaped from a thread's function would end the
        // process. It is carried over to the request's thread instead.
        failure = std::current_exception();
      }
    });
    worker.join();
    // Nothing reached the host or the counts on the worker.
    EXPECT_EQ(request_.host().events().size(), before);
    // The counts must still be as the request set them. A worker that raised them itself would
    // have each report counted a second time by the replay.
    EXPECT_EQ(lk.run.errorCount, 97);
    EXPECT_EQ(lk.run.warningCount, 0);
    EXPECT_EQ(lk.run.undefinedCount, 0);
    ASSERT_TRUE(failure);
    // The replay has to come before the rethrow, which leaves the body at once. In the other order
    // the reports made ahead of the abort would be lost.
    reports.Replay(lk);
    std::rethrow_exception(failure);
  });
  EXPECT_EQ(deferred.code, direct.code);
  EXPECT_EQ(deferred.events, direct.events);
  EXPECT_EQ(deferred.abortText, direct.abortText);
  EXPECT_EQ(deferred.errors, direct.errors);
  EXPECT_EQ(deferred.warnings, direct.warnings);
  // The undefined count is raised by a separate call and not by the report, so the value 1 shows
  // that such plain counts are deferred and replayed as well.
  EXPECT_EQ(deferred.undefined, 1);
  EXPECT_EQ(deferred.undefined, direct.undefined);
}

}  // namespace
}  // namespace vx::linker
