#include "output.h"

#include <algorithm>
#include <cstdarg>
#include <string>

#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

struct OutputState {
  std::FILE* log = nullptr;
  vs::OutputPane* pane = nullptr;
  bool verbose = false;
};

OutputState& State() {
  static OutputState state;
  return state;
}

// Formatted texts longer than this are cut to fit.
constexpr size_t kFormatBufferSize = 16384;

std::string Format(const char* format, va_list args) {
  char buffer[kFormatBufferSize];
  int n = std::vsnprintf(buffer, sizeof buffer, format, args);
  if (n < 0) return {};
  return std::string(buffer, std::min(static_cast<size_t>(n), sizeof buffer - 1));
}

void ToLog(std::string_view text) {
  if (State().log) {
    std::fwrite(text.data(), 1, text.size(), State().log);
    std::fflush(State().log);
  }
}

void ToPaneOrConsole(std::string_view text) {
  if (State().pane) {
    State().pane->OutputString(vs::Widen(text));
  } else {
    std::fwrite(text.data(), 1, text.size(), stdout);
    std::fflush(stdout);
  }
}

const std::string kAsterisks(75, '*');

}  // namespace

void SetLogFile(std::FILE* log) { State().log = log; }
void SetBuildPane(vs::OutputPane* pane) { State().pane = pane; }

void OutputText(std::string_view text) {
  ToLog(text);
  ToPaneOrConsole(text);
}

void OutputPrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format(format, args);
  va_end(args);
  OutputText(text);
}

void VerboseOutput(std::string_view text) {
  ToLog(text);
  if (State().verbose) ToPaneOrConsole(text);
}

void VerbosePrintf(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::string text = Format(format, args);
  va_end(args);
  VerboseOutput(text);
}

bool IsVerbose() { return State().verbose; }

bool SetVerbose(bool on) {
  bool previous = State().verbose;
  if (previous == on) return previous;
  State().verbose = on;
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

}  // namespace vx::vsb
