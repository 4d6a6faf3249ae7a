#include "queltor.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <vector>

#include "vx/paths.h"
#include "vx/text.h"
#include "vx/plugin/zentrel.h"

namespace vx::cl::prelinker {

using namespace vx::zentrel4;

namespace {

// Batch and command scripts run through the shell, the one program that
// reads a script's own text.
constexpr char kShell[] = "/bin/sh";

}  // namespace

CQueltor::CQueltor(std::string_view scriptPath, const char* argumentText,
                   const char* workingFolder)
    : scriptPath_(scriptPath.substr(0, kMaxScriptPath)),
      argumentText_(argumentText != nullptr ? argumentText : "") {
  if (workingFolder != nullptr)
    workingFolder_ = std::string(workingFolder).substr(0, kMaxScriptPath);
  else
    workingFolder_ = std::string(vx::paths::FolderPart(scriptPath_));
}

bool CQueltor::IsScript(std::string_view path) const {
  const size_t dot = path.rfind('.');
  if (dot == std::string_view::npos) return false;
  const std::string_view extension = path.substr(dot);
  return vx::text::EqualsIgnoringCase(extension, ".bat") || vx::text::EqualsIgnoringCase(extension, ".cmd");
}

int CQueltor::Run() {
  if (!IsScript(scriptPath_)) return kNotAScript;
  // A script that is not there cannot be started (the system's own path
  // service refused such a path before the script was ever run).
  struct stat info {};
  if (::stat(vx::paths::Native(scriptPath_).c_str(), &info) != 0 || !S_ISREG(info.st_mode))
    return kNotStarted;
  return Execute(vx::paths::Native(scriptPath_), argumentText_,
                 vx::paths::Native(workingFolder_))
             ? kDone
             : kNotStarted;
}

const char* CQueltor::ErrorText(int result) const {
  switch (result) {
    case kNotAScript:
      return "Script (Batch or Command) file is not specified.";
    case kNotStarted:
      return "An error occurred trying to execute batch file.";
    default:
      return nullptr;
  }
}

bool CQueltor::Execute(const std::string& script, const std::string& arguments,
                       const std::string& folder) {
  // The script, then the argument text as one argument (an empty one when
  // there is none), exactly as the script is given them on the build
  // machine's command line.
  lastEnd_ = {};
  const tool_step::ToolEnd end = tool_step::RunTool({.argv = {kShell, script, arguments}, .folder = folder});
  if (end.kind != tool_step::ToolEnd::kExited && end.kind != tool_step::ToolEnd::kSignalled) return false;
  // The shell reports a folder it could not enter, or a script it could not
  // read, as 127 after the start, like any status of the script's own.
  lastEnd_ = end;
  return true;
}

VXErr RunPreLinkScript(VXPluginPrivateContext* ctx) {
  VXMemHandle handle = nullptr;
  if (VXErr err = VXGetNamedPreferences(ctx, kPanelName, &handle); err != kNoErr) return err;
  uint8_t record[kRecordSize] = {};
  int32_t size = 0;
  VXGetMemHandleSize(ctx, handle, &size);
  void* p = nullptr;
  VXErr err = VXLockMemHandle(ctx, handle, 0, &p);
  if (err == kNoErr) {
    // A record shorter than the part read leaves the rest zero.
    std::memcpy(record, p, std::min(kRecordSize, static_cast<size_t>(std::max(size, 0))));
    err = VXUnlockMemHandle(ctx, handle);
  }
  // The copy the host handed over is the plug-in's to give back.
  VXFreeMemHandle(ctx, handle);
  if (err != kNoErr) return err;

  RelativePath relative{};
  std::memcpy(&relative, record + 2, sizeof relative);
  PathSpec full{};
  // A choice that cannot be resolved leaves the path empty, which is
  // reported as no script chosen.
  VXResolveRelativePath(ctx, &relative, &full, 0);
  CQueltor runner(std::string_view(full.path, strnlen(full.path, sizeof full.path)), nullptr,
                  nullptr);
  const int result = runner.Run();
  if (const char* text = runner.ErrorText(result); text != nullptr)
    VXReportMessage(ctx, nullptr, text, nullptr, kLevelError, 0);
  else if (result == CQueltor::kDone && !runner.LastEnd().Succeeded())
    VXReportMessage(ctx, nullptr,
                    ("The pre-link script " + runner.ScriptPath() + " " + tool_step::DescribeEnd(runner.LastEnd()))
                        .c_str(),
                    nullptr, kLevelWarning, 0);
  return kNoErr;
}

short PreLinkerMain(VXPluginPrivateContext* ctx) {
  int32_t request = 0;
  if (VXGetPluginRequest(ctx, &request) != kNoErr) return 2;
  VXErr result;
  switch (request) {
    case 0:
      result = RunPreLinkScript(ctx);
      break;
    case 2:
    case kRequestInitialize:
    case kRequestTerminate:
      result = kNoErr;
      break;
    default:
      result = 2;
      break;
  }
  return VXDonePluginRequest(ctx, result);
}

}  // namespace vx::cl::prelinker
