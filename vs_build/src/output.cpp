/*
 * Sends the driver's text to an optional log and to either a build pane or the console. Text meant
 * for a pane is not sent at once: it gathers in held_ as entries, plain text and task messages in
 * their order of arrival, until Flush hands the whole batch over. Without a pane, text is written
 * and flushed straight away, so it appears while the build runs. The printf-style methods format
 * into a bounded buffer first and then take the same path as ready-made text.
 */
#include "output.h"

#include <algorithm>
#include <cstdarg>
#include <cstring>
#include <ctime>
#include <string>

#include "build_state.h"
#include "vx/text.h"
#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

// The driver's format and message buffers; formatted texts longer than
// this are cut to fit.
constexpr size_t kFormatBufferSize = 16384;
// Lines of echoed files are read in pieces of this size.
constexpr int kEchoLineSize = 8192;
constexpr size_t kBoxWidth = 75;

// vsnprintf returns the length the whole text would have had, not what it stored, so the length is
// capped at the buffer size less the terminator: a 20000-character text yields 16383 characters. A
// formatting error yields an empty string.
std::string Format(const char* format, va_list args) {
  char buffer[kFormatBufferSize];
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (n < 0) return {};
  return std::string(buffer, std::min(static_cast<size_t>(n), sizeof buffer - 1));
}

const std::string kAsterisks(kBoxWidth, '*');
const std::string kEquals(kBoxWidth, '=');
const std::string kHyphens(kBoxWidth, '-');

const char* ApplicationName(int application) {
  return application >= 0 && application < kAppCount ? kApplicationNames[static_cast<size_t>(application)] : "";
}

// A kind outside the table is treated as a note, so the index stays within the array.
const MessageKindRow& Kind(int kind) {
  return kMessageKinds[static_cast<size_t>(kind >= 0 && kind < kMessageKindCount ? kind : kNote)];
}

}  // namespace

std::string FormatBounded(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format(format, args);
  va_end(args);
  return text;
}

void Output::ToLog(std::string_view text) {
  if (log_) std::fwrite(text.data(), 1, text.size(), log_);
}

// Entries already held belong to the old pane, so they are flushed before the pointer changes.
// Setting the same pane again keeps them held.
void Output::SetBuildPane(vs::OutputPane* pane) {
  if (pane != pane_) Flush();
  pane_ = pane;
}

void Output::Flush() {
  if (!held_.empty()) {
    std::vector<vs::PaneEntry> entries;
    // The swap empties held_ before the entries are handed over, so a later Flush cannot send them
    // twice. If there is no pane or it does not accept them, their text goes to standard output
    // instead.
    entries.swap(held_);
    if (pane_ == nullptr || !pane_->OutputEntries(entries)) {
      for (const vs::PaneEntry& e : entries) std::fputs(vs::Narrow(e.text).c_str(), stdout);
    }
  }
  if (log_) std::fflush(log_);
  std::fflush(stdout);
}

void Output::ToPaneOrConsole(std::string_view text) {
  if (pane_) {
    // Pieces of text in a row are one entry.
    if (held_.empty() || held_.back().task) held_.emplace_back();
    held_.back().text += vs::Widen(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

void Output::OutputText(std::string_view text) {
  ToLog(text);
  ToPaneOrConsole(text);
}

// Without a pane a problem goes to standard error alone: on a terminal,
// where standard output is shown too, it would otherwise appear twice.
void Output::ReportProblem(std::string_view text) {
  ToLog(text);
  if (log_) std::fflush(log_);
  if (pane_ != nullptr) {
    ToPaneOrConsole(text);
  } else {
    std::fwrite(text.data(), 1, text.size(), stderr);
    std::fflush(stderr);
  }
}

void Output::OutputPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format(format, args);
  va_end(args);
  OutputText(text);
}

// The log receives verbose text even when verbose mode is off; the mode decides only what the pane
// or console shows.
void Output::VerboseOutput(std::string_view text) {
  ToLog(text);
  if (verbose_) ToPaneOrConsole(text);
}

void Output::VerbosePrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format(format, args);
  va_end(args);
  VerboseOutput(text);
}

// Unlike VerbosePrintf, a false `on` keeps the text out of the log too.
void Output::VerbosePrintfIf(bool on, const char* format, ...) {
  if (!on) return;
  va_list args;
  va_start(args, format);
  std::string text = Format(format, args);
  va_end(args);
  VerboseOutput(text);
}

// Returns the previous setting so that a caller can restore it. The notice goes through
// OutputText, which ignores the mode, and appears only when the setting really changes.
bool Output::SetVerbose(bool on) {
  bool previous = verbose_;
  if (previous == on) return previous;
  verbose_ = on;
  if (on) {
    OutputText(kAsterisks + "\n");
    OutputText("VxclTool -- Verbose Mode Activated\n");
    OutputText(kAsterisks + "\n");
    OutputText("\n.\n");
  } else {
    OutputText("\n.\n");
    OutputText(kAsterisks + "\n");
    OutputText("VxclTool -- Verbose Mode Deactivated\n");
    OutputText(kAsterisks + "\n");
    OutputText("\n.\n");
  }
  return previous;
}

void Output::OutputBanner(std::string_view text) {
  // The fixed 24-character form of asctime, the day padded with a blank.
  std::string when = vx::text::LocalTimeText(std::time(nullptr), "%a %b %e %H:%M:%S %Y");
  // "%s" needs a terminated string, which a string_view does not promise.
  std::string copy(text);
  OutputPrintf("------ %s : %s ------\n", copy.c_str(), when.c_str());
}

void Output::VerboseBanner(std::string_view title) {
  // The tail fills the title line to the box width: a 10-character title gets 3 + 57 = 60
  // characters of tail, and 5 + 10 + 60 = 75. A title over 70 characters counts as 68 here but is
  // printed whole, so its line runs past the box.
  size_t n = title.size() > 70 ? 68 : title.size();
  VerboseOutput(".\n");
  VerboseOutput("   " + std::string(n + 8, '_') + "\n");
  std::string tail = "  \\" + std::string(n < 67 ? 67 - n : 0, '_');
  tail.resize(std::min(tail.size(), n <= 70 ? 70 - n : 0));
  VerboseOutput("__/  " + std::string(title) + tail + "\n");
  VerboseOutput(kEquals + "\n");
  std::fflush(stdout);
}

void Output::VerboseSeparator() {
  VerboseOutput(kHyphens + "\n");
  std::fflush(stdout);
}

void Output::VerboseClose() {
  VerboseOutput(kEquals + "\n");
  VerboseOutput(".\n");
  std::fflush(stdout);
}

void Output::EchoCommandLine(int count, const char* const* arguments) {
  if (!verbose_) return;
  VerboseBanner("Command Line Echo");
  for (int i = 0; i < count; ++i) VerbosePrintf("[%03d]\t%s\n", i, arguments[i]);
  VerboseClose();
}

namespace {

std::FILE* OpenToEcho(const std::string& path) {
  std::FILE* in = std::fopen(path.c_str(), "r");
  if (in == nullptr) {
    std::printf("<<<\tFailed to open file\t'%s' for read. >>>\n", path.c_str());
    std::fflush(stdout);
  }
  return in;
}

}  // namespace

// Copies the file's lines out through `write`; a last line without its
// line break gets one.
void Output::EchoLines(std::FILE* in, bool verbose) {
  char line[kEchoLineSize];
  // Starts true so that an empty file gets no line break. A line longer than the buffer arrives in
  // several pieces, and only the last piece read decides.
  bool endedLine = true;
  while (std::fgets(line, sizeof line, in) != nullptr) {
    // The line is passed as an argument, never as the format, so a percent sign in the file is
    // printed as it stands.
    if (verbose) VerbosePrintf("%s", line);
    else OutputPrintf("%s", line);
    size_t length = std::strlen(line);
    endedLine = length > 0 && line[length - 1] == '\n';
  }
  if (!endedLine) {
    if (verbose) VerboseOutput("\n");
    else OutputText("\n");
  }
  // The stream is closed here, so callers must not use it afterwards.
  std::fclose(in);
}

void Output::EchoFile(const std::string& path) {
  if (std::FILE* in = OpenToEcho(path)) EchoLines(in, false);
}

void Output::EchoFileBoxed(const std::string& path, std::string_view title) {
  std::FILE* in = OpenToEcho(path);
  // Returning before the banner keeps a file that cannot be opened from leaving an empty box.
  if (in == nullptr) return;
  if (!title.empty()) VerboseBanner(title);
  EchoLines(in, true);
  if (!title.empty()) VerboseClose();
}

void Output::ReportMessage(int application, int kind, const char* file, int line, const char* text,
                           const char* taskText) {
  const char* app = ApplicationName(application);
  const MessageKindRow& row = Kind(kind);
  std::string head = text != nullptr ? FormatBounded("%s %s : %s", app, row.name, text)
                                     : FormatBounded("%s %s", app, row.name);
  std::string shown = file != nullptr && *file != '\0' ? FormatBounded("%s(%d) : %s\n", file, line, head.c_str())
                                                       : head;
  // The task text replaces the message only in the entry's description; the shown line and the log
  // keep `text`.
  const char* described = taskText != nullptr ? taskText : text;
  std::string description = described != nullptr ? FormatBounded("%s %s : %s\n", app, row.name, described)
                                                 : FormatBounded("%s %s\n", app, row.name);
  // Without a pane the message would be only in the log; a build run from
  // a shell shows it on standard output, as the rest of its text.
  if (pane_)
    held_.push_back({{vs::Widen(shown), row.priority, vs::Widen(app), row.icon, vs::Widen(file != nullptr ? file : ""),
                      line, vs::Widen(description)},
                     true});
  else
    ToPaneOrConsole(shown);
  ToLog(shown);
}

}  // namespace vx::vsb
