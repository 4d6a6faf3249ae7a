// Reads the parseable messages of the tool chain's command-line tools back
// from the error file of a run.
//
// A message starts at a header line "TOOL|COMPONENT|KIND". Warnings, errors
// and alerts go on with a location line "(FILE|LINE|...", a text line
// "=TEXT" and context lines ">TEXT"; notes have context lines only; a status
// message is followed by statistics lines such as "> 1234 lines compiled".
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "adapter.h"
#include "vx/plugin/zentrel.h"

namespace vx::cl {

using namespace vx::zentrel4;

namespace {

enum class State { Start, Skip, Statistics, ExpectLocation, ExpectText, Context, NoteContext };

struct Message {
  std::string kind;
  std::string component;
  std::string filePath;
  int32_t line = 0;
  std::string context;
  std::string text;
  int contextLines = 0;
};

// Leading decimal digits of text (after blanks), as strtol reads them,
// held to the 32-bit range; 0 when there are none.
int32_t DecimalPrefix(const std::string& text) {
  errno = 0;
  long long v = std::strtoll(text.c_str(), nullptr, 10);
  if (v > INT32_MAX) return INT32_MAX;
  if (v < INT32_MIN) return INT32_MIN;
  return static_cast<int32_t>(v);
}

class Reader {
 public:
  Reader(VXPluginPrivateContext* ctx, BuildLog& log, std::string_view tool,
         const std::string& runLog, Statistics* statistics)
      : ctx_(ctx), log_(log), tool_(tool), runLog_(runLog), statistics_(statistics) {}

  void Line(std::string line) {
    if (IsHeader(line)) {
      Flush();
      StartMessage(line);
      return;
    }
    switch (state_) {
      case State::Start:
      case State::Skip:
        return;
      case State::Statistics:
        StatisticsLine(line);
        return;
      case State::ExpectLocation:
        if (line.starts_with('>')) {
          AddContext(line);
        } else {
          LocationLine(line);
          state_ = State::ExpectText;
        }
        return;
      case State::ExpectText:
        if (line.starts_with('=')) message_->text = line.substr(1);
        state_ = State::Context;
        return;
      case State::Context:
      case State::NoteContext:
        if (line.starts_with('>')) AddContext(line);
        return;
    }
  }

  // Reports the message read so far, if any.
  void Flush() {
    if (!message_) return;
    Report(*message_);
    message_.reset();
  }

  bool failed() const { return failed_; }

 private:
  bool IsHeader(const std::string& line) const {
    size_t bar = line.find('|');
    return bar != std::string::npos && std::string_view(line).substr(0, bar) == tool_;
  }

  void StartMessage(const std::string& line) {
    size_t first = line.find('|');
    size_t last = line.rfind('|');
    message_ = std::make_unique<Message>();
    message_->kind = line.substr(last + 1);
    message_->component = first < last ? line.substr(first + 1, last - first - 1) : "";
    const std::string& kind = message_->kind;
    if (kind == "Status") {
      state_ = State::Statistics;
    } else if (kind == "Warning" || kind == "Error" || kind == "Alert") {
      state_ = State::ExpectLocation;
    } else if (kind == "Note") {
      state_ = State::NoteContext;
    } else {
      ReportAdapterError(ctx_, log_,
                         Format("Unknown type '%s' found in error output", kind.c_str()));
      state_ = State::Skip;
    }
  }

  void AddContext(const std::string& line) {
    if (message_->contextLines++ > 0) message_->context.push_back('\n');
    message_->context.append(line, 1);
    state_ = state_ == State::NoteContext ? State::NoteContext : State::Context;
  }

  void LocationLine(const std::string& line) {
    // The opening parenthesis goes; the rest is fields separated by '|'.
    std::vector<std::string> fields;
    std::string rest = line.empty() ? std::string() : line.substr(1);
    size_t start = 0;
    while (fields.size() < 6) {
      size_t bar = rest.find('|', start);
      if (bar == std::string::npos || fields.size() == 5) {
        fields.push_back(rest.substr(start));
        break;
      }
      fields.push_back(rest.substr(start, bar - start));
      start = bar + 1;
    }
    message_->filePath = fields.size() > 0 ? fields[0] : "";
    message_->line = fields.size() > 1 ? DecimalPrefix(fields[1]) : 0;
  }

  void StatisticsLine(std::string line) {
    if (statistics_ == nullptr) return;
    if (line.starts_with('>')) line.erase(0, 1);
    static const struct {
      const char* phrase;
      int32_t Statistics::*count;
    } kPhrases[] = {
        {"lines compiled", &Statistics::linesCompiled},
        {"bytes code", &Statistics::codeBytes},
        {"bytes init'd data", &Statistics::initializedDataBytes},
        {"bytes uninit'd data", &Statistics::uninitializedDataBytes},
    };
    for (const auto& p : kPhrases) {
      size_t at = line.find(p.phrase);
      if (at == std::string::npos) continue;
      statistics_->*p.count = DecimalPrefix(line.substr(0, at));
      return;
    }
  }

  void Report(const Message& m) {
    if (m.kind == "Status") return;
    int16_t level = kLevelError;
    if (m.kind == "Warning") {
      level = kLevelWarning;
    } else if (m.kind == "Note") {
      level = kLevelNote;
    } else if (m.kind == "Error") {
      failed_ = true;
    }
    MessageRef4 where{};
    if (!m.filePath.empty()) {
      // The host's path field holds 259 characters; a longer path is cut.
      std::memcpy(where.file.path, m.filePath.data(),
                  std::min(m.filePath.size(), sizeof where.file.path - 1));
      where.line = m.line;
    }
    std::string log;
    if (m.line > 0 && !m.filePath.empty())
      log += Format("%s(%ld) : ", m.filePath.c_str(), long{m.line});
    if (level == kLevelNote) log += "Information Message : ";
    log += m.context;
    log += '\n';
    WriteRunLog(runLog_, log);
    if (!m.text.empty()) {
      VXReportMessage(ctx_, &where, m.context.c_str(), m.text.c_str(), level, 0);
      WriteRunLog(runLog_, m.text + "\n");
    } else {
      VXReportMessage(ctx_, &where, m.context.c_str(), nullptr, level, 0);
    }
  }

  VXPluginPrivateContext* ctx_;
  BuildLog& log_;
  std::string_view tool_;
  const std::string& runLog_;
  Statistics* statistics_;
  State state_ = State::Start;
  std::unique_ptr<Message> message_;
  bool failed_ = false;
};

}  // namespace

VXErr ParseToolErrorOutput(VXPluginPrivateContext* ctx, BuildLog& log, std::string_view toolName,
                           const std::string& errorFilePath, const std::string& runLogPath,
                           Statistics* statistics) {
  std::FILE* f = std::fopen(errorFilePath.c_str(), "rb");
  if (f == nullptr) {
    ReportAdapterError(ctx, log,
                       Format("Unable to open error output file %s", errorFilePath.c_str()));
    return kResultFileError;
  }
  Reader reader(ctx, log, toolName, runLogPath, statistics);
  // Lines are read 1023 characters at most; a longer one arrives in pieces.
  char buffer[1024];
  while (std::fgets(buffer, sizeof buffer, f) != nullptr) {
    size_t n = strnlen(buffer, sizeof buffer);
    if (n > 0 && buffer[n - 1] == '\n') --n;
    // Output captured on the build machine ends its lines with CR LF.
    if (n > 0 && buffer[n - 1] == '\r') --n;
    reader.Line(std::string(buffer, n));
  }
  std::fclose(f);
  reader.Flush();
  return reader.failed() ? kResultToolError : kResultOk;
}

}  // namespace vx::cl
