// Where everything the driver says goes: its log file (always, when open),
// then Visual Studio's "Build" pane when it was found, otherwise standard
// output. Verbose text reaches the pane or console only in verbose mode.
// Tool messages also become Task List items through the pane.
//
// The pane's text and the log are gathered and given out together (Flush)
// before a tool starts and when the build ends: the pane keeps each piece
// it is given on the disk, waiting for it, and a build with nothing to do
// would otherwise wait once a line; the log is a report, written out when
// it matters (a tool that starts, a failure, the end), not line by line.
// The console gets its text at once, as a terminal shows progress.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "vx/vs/automation.h"

namespace vx::vsb {

// Message kinds with their Task List priority and icon.
enum MessageKind : int { kNote, kWarning, kError, kAlert, kStatus, kMessageKindCount };
struct MessageKindRow {
  const char* name;
  int32_t priority;
  int32_t icon;
};
inline constexpr std::array<MessageKindRow, kMessageKindCount> kMessageKinds = {{
    {"Note", 1, 3},
    {"Warning", 2, 1},
    {"Error", 3, 1},
    {"Alert", 2, 1},
    {"Status", 1, 3},
}};

class Output {
 public:
  void SetLogFile(std::FILE* log) { log_ = log; }  // null: no log; not owned
  std::FILE* LogFile() const { return log_; }
  // Null: no pane; not owned. What was gathered for the earlier pane goes to it first.
  void SetBuildPane(vs::OutputPane* pane);
  vs::OutputPane* BuildPane() const { return pane_; }

  void OutputText(std::string_view text);
  void OutputPrintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void VerboseOutput(std::string_view text);
  void VerbosePrintf(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // As VerbosePrintf when `on`, otherwise nothing at all, not even the log.
  void VerbosePrintfIf(bool on, const char* format, ...) __attribute__((format(printf, 3, 4)));

  // Gives the pane what was gathered for it, in one piece, and writes the
  // log out: before anything slow (a tool), so that the user sees the
  // build's progress first, and at the end. Text the pane refuses (its
  // instance has gone, a full disk) goes to standard output instead.
  void Flush();

  bool IsVerbose() const { return verbose_; }
  // Gives the previous setting; a change writes the mode's notice lines.
  bool SetVerbose(bool on);

  // "------ TEXT : <local time> ------".
  void OutputBanner(std::string_view text);
  void VerboseBanner(std::string_view title);
  void VerboseSeparator();
  void VerboseClose();
  void EchoCommandLine(int count, const char* const* arguments);
  void EchoFile(const std::string& path);
  // The verbose echo of a tool's output file, boxed under `title` when one is given.
  void EchoFileBoxed(const std::string& path, std::string_view title);
  // A failure the user must see: to the log and the pane, or without a
  // pane to standard error (not also to standard output, so a terminal
  // shows it once), where a shell or a build log catches it apart from the
  // progress text.
  void ReportProblem(std::string_view text);
  // One tool message: a pane line "FILE(LINE) : HEAD" with a Task List
  // item, else the line on standard output; and a log line.
  // `file` and `text` may be null; a null `taskText` means `text`.
  void ReportMessage(int application, int kind, const char* file, int line, const char* text,
                     const char* taskText);

 private:
  void ToLog(std::string_view text);
  void ToPaneOrConsole(std::string_view text);
  void EchoLines(std::FILE* in, bool verbose);

  std::FILE* log_ = nullptr;
  vs::OutputPane* pane_ = nullptr;
  bool verbose_ = false;
  std::vector<vs::PaneEntry> held_;  // gathered for the pane
};

// Formats as vsnprintf into a buffer of the driver's fixed size; longer
// results are cut to fit.
std::string FormatBounded(const char* format, ...) __attribute__((format(printf, 1, 2)));

}  // namespace vx::vsb
