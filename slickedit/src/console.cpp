// The console log, banners and command runner.
#include "console.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>
#include <filesystem>
#include <fstream>

#include "vx/make_folder.h"
#include "vx/paths.h"
#include "vx/text.h"

namespace vx::slick {

namespace {
constexpr size_t kMessageBuffer = 4096;
constexpr int kBannerWidth = 75;
constexpr size_t kMaxTitle = 70;
}  // namespace

void Console::Write(const char* format, va_list args) {
  char buffer[kMessageBuffer];
  // Longer messages are cut at the buffer, never written past it.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  out_ << buffer;
  out_.flush();
}

void Console::LogMessage(int level, const char* format, ...) {
  if ((level == 2 && !verbose) || (level == 4 && !echo)) return;
  va_list args;
  va_start(args, format);
  Write(format, args);
  va_end(args);
}

void Console::Print(const char* format, ...) {
  va_list args;
  va_start(args, format);
  Write(format, args);
  va_end(args);
}

void Console::PrintBanner(const std::string& title) {
  std::string t = title.substr(0, kMaxTitle);
  size_t n = t.size();
  std::string tail = "  \\" + std::string(67, '_');
  LogMessage(2, ".\n");
  LogMessage(2, "%s%s\n", "   ____", std::string(std::min<size_t>(n, 68), '_').c_str());
  LogMessage(2, "%s%s%s\n", "__/  ", t.c_str(), tail.substr(0, kMaxTitle - n).c_str());
  LogMessage(2, "%s\n", std::string(kBannerWidth, '=').c_str());
}

void Console::PrintDashLine() { LogMessage(2, "%s\n", std::string(kBannerWidth, '-').c_str()); }

void Console::PrintEndLine() {
  LogMessage(2, "%s\n", std::string(kBannerWidth, '=').c_str());
  LogMessage(2, ".\n");
}

void Console::PrintToolBanner(const std::string& title, const std::string& text,
                              const std::string& file) {
  PrintBanner(title);
  LogMessage(2, "%s\n", text.c_str());
  PrintDashLine();
  DumpTextFile(file);
  PrintEndLine();
}

void Console::DumpTextFile(const std::string& path) {
  if (!verbose) return;  // everything it shows is detail
  std::ifstream in(paths::Native(path), std::ios::binary);
  if (!in) {
    LogMessage(2, "<<< Failed to open file '%s' for read. >>>\n", path.c_str());
    return;
  }
  // Read in bounded pieces; a longer line simply continues in the next one.
  constexpr size_t kPiece = 8191;
  std::string piece;
  char last = '\n';
  for (;;) {
    piece.clear();
    while (piece.size() < kPiece) {
      int c = in.get();
      if (c == EOF) break;
      piece += static_cast<char>(c);
      if (c == '\n') break;
    }
    if (piece.empty()) break;
    last = piece.back();
    PrintText(piece);
  }
  if (last != '\n') PrintText("\n");
}

std::string DateText(long long seconds) {
  return vx::text::LocalTimeText(static_cast<std::time_t>(seconds), "%a %b %e %H:%M:%S %Y\n");
}

void Console::PrintTimeBanner() {
  if (!time) return;
  Print("\\\\\\\n >>> BEGIN %s///\n", DateText(std::time(nullptr)).c_str());
}

int RunCommand(Console& console, const Command& command, CommandEnd* end) {
  CommandEnd ended;
  if (end == nullptr) end = &ended;
  console.Flush();
  *end = tool_step::RunTool({.argv = command.argv, .captureFile = paths::Native(command.stdoutFile), .searchPath = true});
  // A stop signal ends the build: the step in progress is left by the
  // exception, which removes its outputs on the way out.
  if (end->kind == CommandEnd::kStopped) throw tool_step::StopRequested{end->value};
  return end->Succeeded() ? 0 : end->kind == CommandEnd::kExited ? end->value : -1;
}

bool EnsureDirectory(Console& console, const std::string& folder) {
  std::string native = paths::Native(folder);
  struct stat st {};
  if (::stat(native.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return true;
    console.LogMessage(3, "ERROR : Unable to create directory %s: a file of that name exists\n", folder.c_str());
    return false;
  }
  console.LogMessage(2, "Create directory %s\n", folder.c_str());
  if (std::string why = paths::MakeFolder(native); !why.empty()) {
    console.LogMessage(3, "ERROR : Unable to create directory %s: %s\n", folder.c_str(), why.c_str());
    return false;
  }
  return true;
}

int OpenInSlickEdit(Console& console, const std::string& file) {
  Command c{.argv = {"vs", paths::Native(file)}, .display = "vs " + file};
  console.LogMessage(2, "Command to open file with VSlick:  %s\n", c.display.c_str());
  if (RunCommand(console, c) != 0) {
    console.LogMessage(3, "Error Opening file: %s  with vs.exe \n ", file.c_str());
    return 1;
  }
  return 0;
}

namespace {
int RunAndReport(Console& console, const Command& c) {
  console.LogMessage(1, "Command Line: %s \n", c.display.c_str());
  if (RunCommand(console, c) != 0) {
    console.LogMessage(3, "Error executing: %s\n", c.display.c_str());
    return 1;
  }
  return 0;
}
}  // namespace

int StartOutput(Console& console, const std::string& outputFile) {
  // Linux has no "open with the program for this type"; the built program
  // is started directly. A name without a folder means the project folder.
  std::string program = paths::Native(outputFile);
  if (program.find('/') == std::string::npos) program = "./" + program;
  return RunAndReport(console, Command{.argv = {program}, .display = "start " + outputFile});
}

int ExecuteScript(Console& console, const std::string& script, const std::string& outputFile) {
  // Without a script there is nothing to run; running the output file
  // through the shell in its place would be a guess.
  if (script.empty()) {
    console.LogMessage(3, "ERROR : No execute script is set: the system configuration file has no "
                          "<EXECUTE_SCRIPT=...> entry\n");
    return 1;
  }
  // The script is the user's own command and runs through the shell; the
  // output file reaches it as one argument, never as shell text.
  return RunAndReport(console, Command{.argv = {"/bin/sh", "-c", script + " \"$1\"", "sh", paths::Native(outputFile)},
                                       .display = script + " " + outputFile});
}

}  // namespace vx::slick
