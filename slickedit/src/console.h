// The driver's console: one levelled log on standard output (SlickEdit shows
// it in its build window), its banners, and the command runner that starts
// tools, the editor and the user's scripts.
//
// Levels: 1 progress and 3 errors are always shown, 2 detail only with
// verbose, 4 the echoed command line only with echo.
#pragma once

#include <cstdarg>
#include <ostream>
#include <string>
#include <vector>

#include "vx/tool_step.h"

namespace vx::slick {

class Console {
 public:
  explicit Console(std::ostream& out) : out_(out) {}

  bool verbose = false;
  bool echo = false;
  bool time = false;

  void LogMessage(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
  // Straight to standard output, whatever the level settings.
  void Print(const char* format, ...) __attribute__((format(printf, 2, 3)));
  // Text as it stands, straight to standard output (relayed tool lines,
  // which may be longer than a formatted message).
  void PrintText(const std::string& text) {
    out_ << text;
    out_.flush();
  }
  void Flush() { out_.flush(); }

  void PrintBanner(const std::string& title);
  void PrintDashLine();
  void PrintEndLine();
  void PrintToolBanner(const std::string& title, const std::string& text, const std::string& file);
  void DumpTextFile(const std::string& path);
  void PrintTimeBanner();

 private:
  void Write(const char* format, va_list args);
  std::ostream& out_;
};

// The local time in the 24-character form "Mon Dec 14 21:31:22 2026"
// followed by a line break.
std::string DateText(long long seconds);

// A process to start: the program and its arguments, each a single argv
// entry (never pasted into shell text), and optionally a file that
// receives its standard output (the compile step captures the tool's
// messages that way). Without a folder in the program name it is looked up
// through PATH. `display` is the command line shown in the log.
struct Command {
  std::vector<std::string> argv;
  std::string stdoutFile;
  std::string display;
};

// How a command ended (see vx/tool_step.h): its exit status, the signal
// that ended it, or why it could not be started.
using CommandEnd = tool_step::ToolEnd;

// Starts the command, waits without a time limit, and answers its exit code;
// -1 when it cannot be started or did not exit normally. `end`, when given,
// receives how it ended. A stop signal that the driver caught (see
// vx/tool_step.h) ends the command and throws tool_step::StopRequested.
int RunCommand(Console& console, const Command& command, CommandEnd* end = nullptr);

// Makes the folder, with every missing folder above it, if it does not
// exist; false (with a message naming the folder) when it cannot be made,
// so that the step stops at once instead of failing on every file in it.
bool EnsureDirectory(Console& console, const std::string& folder);

// Opens a file in the editor through its command-line entry "vs".
int OpenInSlickEdit(Console& console, const std::string& file);
// Starts the built program.
int StartOutput(Console& console, const std::string& outputFile);
// Runs the user's execute script with the output file as its one argument;
// 1 with a message when the configuration sets no script.
int ExecuteScript(Console& console, const std::string& script, const std::string& outputFile);

}  // namespace vx::slick
