// Reports the parseable messages of the tool chain's command-line tools,
// read back from the error file of a run by the tools' one message reader
// (vx/tool_messages.h), in the IDE's message window and the run log, and
// fills the compile statistics from a status message's lines.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "adapter.h"
#include "vx/plugin/zentrel.h"
#include "vx/tool_messages.h"

namespace vx::cl {

using namespace vx::zentrel4;

namespace {

using vx::tool_messages::Kind;

void StatisticsLine(const std::string& line, Statistics& statistics) {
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
    statistics.*p.count = vx::tool_messages::LeadingNumber(line.substr(0, at));
    return;
  }
}

// One message in the IDE (its context lines first, its text second) and
// the run log. Answers whether it was an error.
bool Report(VXPluginPrivateContext* ctx, const std::string& runLog, const vx::tool_messages::Message& m) {
  int16_t level = kLevelError;
  if (m.kind == Kind::kWarning) level = kLevelWarning;
  else if (m.kind == Kind::kNote) level = kLevelNote;
  MessageRef4 where{};
  if (!m.file.empty()) {
    // The host's path field holds 259 characters; a longer path is cut.
    std::memcpy(where.file.path, m.file.data(), std::min(m.file.size(), sizeof where.file.path - 1));
    where.line = m.lineNumber;
  }
  const std::string context = vx::tool_messages::Joined(m.context, "\n");
  std::string log;
  if (m.lineNumber > 0 && !m.file.empty()) log += Format("%s(%ld) : ", m.file.c_str(), long{m.lineNumber});
  if (level == kLevelNote) log += "Information Message : ";
  log += context;
  log += '\n';
  WriteRunLog(runLog, log);
  if (!m.text.empty()) {
    VXReportMessage(ctx, &where, context.c_str(), m.text.c_str(), level, 0);
    WriteRunLog(runLog, m.text + "\n");
  } else {
    VXReportMessage(ctx, &where, context.c_str(), nullptr, level, 0);
  }
  return m.kind == Kind::kError;
}

}  // namespace

VXErr ParseToolErrorOutput(VXPluginPrivateContext* ctx, BuildLog& log, std::string_view toolName,
                           const std::string& errorFilePath, const std::string& runLogPath,
                           Statistics* statistics) {
  bool failed = false;
  vx::tool_messages::Reader reader(
      vx::tool_messages::Form::kParseable, toolName, [&](const vx::tool_messages::Message& m) {
        if (m.kind == Kind::kStatus) {
          if (statistics != nullptr)
            for (const std::string& line : m.context) StatisticsLine(line, *statistics);
          return;
        }
        // A kind the tools do not write is said, and shown as an alert.
        if (m.kind == Kind::kUnknown)
          ReportAdapterError(ctx, log, Format("Unknown type '%s' found in error output", m.kindName.c_str()));
        if (Report(ctx, runLogPath, m)) failed = true;
      });
  // Lines are read 1023 characters at most; a longer one arrives in pieces.
  if (!vx::tool_messages::ReadFile(errorFilePath, 1023, reader)) {
    ReportAdapterError(ctx, log, Format("Unable to open error output file %s", errorFilePath.c_str()));
    return kResultFileError;
  }
  return failed ? kResultToolError : kResultOk;
}

}  // namespace vx::cl
