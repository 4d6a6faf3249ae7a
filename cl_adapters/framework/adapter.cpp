#include "adapter.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <mutex>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "gcn_cl_data.h"
#include "vx/make_deps.h"
#include "vx/paths.h"
#include "vx/read_input.h"
#include "vx/plugin/zentrel.h"
#include "vx/target/linked_program.h"
#include "vx/text.h"
#include "vx/tool_step.h"

namespace vx::cl {

using namespace vx::zentrel4;

namespace {

std::string Cut(std::string_view text, size_t max) {
  return std::string(text.substr(0, std::min(text.size(), max)));
}

// False when the text did not all reach the file, its closing included.
bool AppendToFile(const std::string& path, std::string_view text) {
  std::FILE* f = std::fopen(path.c_str(), "ab");
  if (f == nullptr) return false;
  bool written = std::fwrite(text.data(), 1, text.size(), f) == text.size();
  return std::fclose(f) == 0 && written;
}

}  // namespace

void AppendWord(std::string& switches, std::string_view text) {
  switches.append(text);
  switches.push_back(' ');
}

void AppendQuoted(std::string& switches, std::string_view text) {
  switches.push_back('"');
  switches.append(text);
  switches.append("\" ");
}

VXErr AppendQuotedPath(VXPluginPrivateContext* ctx, BuildLog& log, std::string& switches,
                       std::string_view path) {
  if (!tool_step::Quotable(path)) {
    ReportAdapterError(ctx, log,
                       "Path cannot be quoted in a command file : " + std::string(path) +
                           " (a double quote or a line break is in " +
                           std::string(tool_step::UnquotablePart(path)) + ")");
    return kResultFileError;
  }
  AppendQuoted(switches, path);
  return kResultOk;
}

void CopyCountedString(const uint8_t* counted, char* buffer, size_t size) {
  if (size == 0) return;
  size_t n = std::min<size_t>(counted[0], size - 1);
  std::memcpy(buffer, counted + 1, n);
  buffer[n] = 0;
}

std::string PathOf(const PathSpec& spec) {
  return Cut(std::string_view(spec.path, strnlen(spec.path, sizeof spec.path)), kMaxPath);
}

std::string_view FileNameOf(std::string_view path) { return vx::paths::FileName(path); }

std::string JoinPath(std::string_view folder, std::string_view name) {
  return Cut(vx::paths::Join(folder, name), kMaxPath);
}

// -- Logs -------------------------------------------------------------------

void BuildLog::SetUp(VXPluginPrivateContext* ctx) {
  PathSpec folder{};
  if (VXGetTargetDataDirectory(ctx, &folder) != kNoErr) return;
  {
    std::lock_guard<std::mutex> hold(lock_);
    path_ = JoinPath(PathOf(folder), "Build.log");
  }
  // A failure to read the panel is reported to the log as it stood.
  LogMessage_Pref_Settings settings(ctx, *this);
  settings.ReadPanels();
  std::lock_guard<std::mutex> hold(lock_);
  enabled_ = settings.GenerateLogFile();
}

std::string BuildLog::Path() const {
  std::lock_guard<std::mutex> hold(lock_);
  return path_;
}

bool BuildLog::Enabled() const {
  std::lock_guard<std::mutex> hold(lock_);
  return enabled_;
}

void WriteRunLog(const std::string& path, std::string_view text) {
  if (path.empty()) return;
  AppendToFile(path, text);
}

void BuildLog::Write(std::string_view text) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!enabled_ || path_.empty()) return;
  AppendToFile(path_, text);
}

void BuildLog::AppendRunLog(const std::string& runLogPath) {
  std::lock_guard<std::mutex> hold(lock_);
  if (!enabled_ || path_.empty()) return;
  std::FILE* in = std::fopen(runLogPath.c_str(), "rb");
  if (in == nullptr) return;
  std::FILE* out = std::fopen(path_.c_str(), "ab");
  if (out == nullptr) {
    std::fclose(in);
    return;
  }
  char chunk[4096];
  for (;;) {
    size_t n = std::fread(chunk, 1, sizeof chunk, in);
    if (n == 0 || std::fwrite(chunk, 1, n, out) != n) break;
  }
  std::fclose(in);
  std::fclose(out);
}

void ReportAdapterError(VXPluginPrivateContext* ctx, BuildLog& log, std::string_view text) {
  std::string cut = Cut(text, 1023);
  MessageRef4 where{};
  VXReportMessage(ctx, &where, "Command Line Adapter", cut.c_str(), kLevelWarning, 0);
  // Written as it stands: the text is never used as a format.
  log.Write(cut);
}

// -- Request entry ----------------------------------------------------------

short AdapterMain(VXPluginPrivateContext* ctx, BuildLog& log, RequestHandler handler) {
  int32_t request = 0;
  if (VXGetPluginRequest(ctx, &request) != kNoErr) return kResultUnhandled;
  VXErr result = handler(ctx, log, request);
  VXDonePluginRequest(ctx, result);
  return result;
}

// -- Option sets ------------------------------------------------------------

void Pref_Settings::AddOnOffSwitch(std::string& switches, bool flag, const char* onText,
                                   const char* offText) {
  if (onText == nullptr || offText == nullptr) return;
  AppendWord(switches, flag ? onText : offText);
}

VXErr Pref_Settings::AddAccessPaths(std::string& switches) {
  AccessPathListInfo list{};
  if (VXErr err = VXGetAccessPathListInfo(context, &list); err != kNoErr) return err;
  if (list.noSystemPaths) AppendWord(switches, "-nosyspath");
  auto addKind = [&](int32_t kind, int32_t count) -> VXErr {
    for (int32_t i = 0; i < count; ++i) {
      AccessPathInfo path{};
      if (VXErr err = VXGetAccessPathInfo(context, kind, i, &path); err != kNoErr) return err;
      AppendWord(switches, path.recursive ? "-ir" : "-i");
      if (VXErr err = AppendQuotedPath(context, buildLog, switches, PathOf(path.path));
          err != kNoErr)
        return err;
    }
    return kNoErr;
  };
  if (VXErr err = addKind(1, list.userPathCount); err != kNoErr) return err;
  AppendWord(switches, "-I-");
  return addKind(0, list.systemPathCount);
}

VXErr Pref_Settings::ReadPanel(const PanelRead& read) {
  VXMemHandle handle = nullptr;
  if (VXErr err = VXGetNamedPreferences(context, read.panel, &handle); err != kNoErr) {
    ReportAdapterError(context, buildLog,
                       Format("Unable to read preferences for panel %s", read.panel));
    return err;
  }
  int32_t recordSize = 0;
  if (VXErr err = VXGetMemHandleSize(context, handle, &recordSize); err != kNoErr) return err;
  void* p = nullptr;
  if (VXErr err = VXLockMemHandle(context, handle, 1, &p); err != kNoErr) return err;
  read.read(read.record, p, static_cast<size_t>(std::max(recordSize, 0)));
  VXErr unlock = VXUnlockMemHandle(context, handle);
  VXErr freed = VXFreeMemHandle(context, handle);
  return unlock != kNoErr ? unlock : freed;
}

struct LogMessage_Pref_Settings::Record {
  GcnClData data;
};

LogMessage_Pref_Settings::LogMessage_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log)
    : Pref_Settings(ctx, log), record_(new Record) {
  std::memset(&record_->data, 0, sizeof record_->data);
}

LogMessage_Pref_Settings::~LogMessage_Pref_Settings() { delete record_; }

VXErr LogMessage_Pref_Settings::BuildSwitches(std::string& /*switches*/) { return ReadPanels(); }

VXErr LogMessage_Pref_Settings::ReadPanels() {
  return ReadNamedPanel(kGcnClDataPanel, record_->data);
}

bool LogMessage_Pref_Settings::GenerateLogFile() const { return record_->data.generateLogFile != 0; }

// -- Tool runs --------------------------------------------------------------

VXErr BuildTool::Prepare() {
  struct FlagCall {
    VXErr (*call)(VXPluginPrivateContext*, uint8_t*);
    const char* name;
    bool* flag;
  };
  const FlagCall flags[] = {
      {&VXIsPrecompiling, "VXIsPrecompiling", &isPrecompiling},
      {&VXIsAutoPrecompiling, "VXIsAutoPrecompiling", &isAutoPrecompiling},
      {&VXIsPreprocessing, "VXIsPreprocessing", &isPreprocessing},
      {&VXIsGeneratingDebugInfo, "VXIsGeneratingDebugInfo", &isGeneratingDebugInfo},
  };
  for (const FlagCall& f : flags) {
    uint8_t value = 0;
    if (VXErr err = f.call(context, &value); err != kNoErr) {
      ReportAdapterError(context, buildLog,
                         Format("%s API failed.\nVXResult : %ld.", f.name, long{err}));
      return err;
    }
    *f.flag = value != 0;
  }
  PathSpec folder{};
  if (VXErr err = VXGetTargetDataDirectory(context, &folder); err != kNoErr) {
    ReportAdapterError(context, buildLog,
                       Format("VXGetTargetDataDirectory API failed.\nVXResult : %ld.", long{err}));
    return err;
  }
  dataDir = PathOf(folder);
  int32_t fileNumber = 0;
  if (VXErr err = VXGetMainFileNumber(context, &fileNumber); err != kNoErr) {
    ReportAdapterError(context, buildLog,
                       Format("VXGetMainFileNumber API failed.\nVXResult : %ld.", long{err}));
    return err;
  }
  FileInfo4 info{};
  if (VXErr err = VXGetFileInfo(context, fileNumber, 0, &info); err != kNoErr) {
    ReportAdapterError(context, buildLog,
                       Format("VXGetFileInfo API failed on filenumber %ld.\nVXResult : %ld.",
                              long{fileNumber}, long{err}));
    return err;
  }
  sourceFile = PathOf(info.file);
  return kResultOk;
}

void BuildTool::MakeFileNames(std::string_view path) {
  std::string_view name = FileNameOf(path);
  size_t dot = name.rfind('.');
  std::string_view stem = dot == std::string_view::npos ? name : name.substr(0, dot);
  commandFile = JoinPath(dataDir, std::string(name) + ".txt");
  execFile = JoinPath(dataDir, std::string(name) + ".bat");
  errorFile = JoinPath(dataDir, std::string(name) + ".err.txt");
  runLog = JoinPath(dataDir, std::string(stem) + ".log");
}

VXErr BuildTool::DeleteTempFiles() {
  // A project's own file in a temporary file's place stays; the step that
  // would write it stops there, and a run log there is not written.
  for (const std::string* path : {&errorFile, &commandFile, &execFile})
    if (!path->empty() && vx::target::ProjectInputAt(*path, ProjectFiles()) == nullptr)
      std::remove(path->c_str());
  if (!runLog.empty() && vx::target::ProjectInputAt(runLog, ProjectFiles()) != nullptr) runLog.clear();
  if (!runLog.empty()) std::remove(runLog.c_str());
  return kResultOk;
}

VXErr BuildTool::WriteCommandFile() {
  // Made afresh, never through a link in its place; one that cannot be
  // written is named with the reason.
  if (VXErr err = RefuseProjectFile(commandFile); err != kResultOk) return err;
  if (std::string why = tool_step::WriteFresh(commandFile, switches); !why.empty()) {
    ReportAdapterError(context, buildLog,
                       Format("Error opening command file : %s (%s)", commandFile.c_str(), why.c_str()));
    return kResultFileError;
  }
  return kResultOk;
}

VXErr BuildTool::WriteBatchLine(const std::string& line,
                                std::initializer_list<std::string_view> paths) {
  for (std::string_view p : paths) {
    if (tool_step::Quotable(p)) continue;
    ReportAdapterError(context, buildLog,
                       Format("Error opening execute file : %s (a path holds a double quote or a "
                              "line break)",
                              execFile.c_str()));
    return kResultFileError;
  }
  if (VXErr err = RefuseProjectFile(execFile); err != kResultOk) return err;
  if (VXErr err = RefuseProjectFile(errorFile); err != kResultOk) return err;
  if (std::string why = tool_step::WriteFresh(execFile, line); !why.empty()) {
    ReportAdapterError(context, buildLog,
                       Format("Error opening execute file : %s (%s)", execFile.c_str(), why.c_str()));
    return kResultFileError;
  }
  return kResultOk;
}

VXErr BuildTool::WriteExecFile(std::string_view tool) {
  return WriteBatchLine(std::string(tool) + " @\"" + commandFile + "\" > \"" + errorFile + "\"\n",
                        {tool, commandFile, errorFile});
}

VXErr BuildTool::ReportErrorLines(const char* title) {
  std::FILE* f = std::fopen(errorFile.c_str(), "rb");
  if (f == nullptr) {
    ReportAdapterError(context, buildLog,
                       Format("Unable to open error output file %s", errorFile.c_str()));
    return kResultFileError;
  }
  bool any = false;
  char line[1024];
  while (std::fgets(line, sizeof line, f) != nullptr) {
    any = true;
    VXReportMessage(context, nullptr, title, line, kLevelError, 0);
  }
  std::fclose(f);
  return any ? kResultFileError : kResultOk;
}

namespace {

// The runner's line on how the tool ended (see vxbatch): "exit N",
// "signal N", or a failure of its own with the reason.
struct RunnerOutcome {
  enum Kind { kNone, kExited, kSignalled, kRunnerFailed } kind = kNone;
  int value = 0;
  std::string reason;
};

RunnerOutcome ReadRunnerOutcome(int fd) {
  // The runner wrote its line before it ended, so what there is to read is
  // there now; the read never waits, whoever else might hold the other end.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
  std::string text;
  char buffer[512];
  for (;;) {
    ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0 || text.size() > 4096) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  RunnerOutcome out;
  if (text.empty() || text.back() != '\n') return out;
  text.pop_back();
  const size_t blank = text.find(' ');
  const std::string word = text.substr(0, blank);
  const std::string rest = blank == std::string::npos ? "" : text.substr(blank + 1);
  if (word == "exit" || word == "signal") {
    char* end = nullptr;
    long value = std::strtol(rest.c_str(), &end, 10);
    const long least = word == "signal" ? 1 : 0;
    if (rest.empty() || *end != 0 || value < least || value > 255) return out;
    out.kind = word == "exit" ? RunnerOutcome::kExited : RunnerOutcome::kSignalled;
    out.value = static_cast<int>(value);
  } else if (word == "refused" || word == "not-started") {
    out.kind = RunnerOutcome::kRunnerFailed;
    out.reason = rest;
  }
  return out;
}

std::string RunnerEndText(const tool_step::ToolEnd& end) {
  if (end.kind == tool_step::ToolEnd::kExited) return Format("status %d", end.value);
  if (end.kind == tool_step::ToolEnd::kSignalled) return Format("signal %d", end.value);
  return "an unknown status";
}

}  // namespace

VXErr BuildTool::SpawnTool() {
  // The runner says on a pipe of its own how the tool ended, so that a
  // tool's own status (126, 127, 128 + N) is never taken for the runner's.
  int outcomePipe[2];
  if (::pipe2(outcomePipe, O_CLOEXEC) != 0) {
    ReportAdapterError(context, buildLog,
                       Format("Error spawning process : \"%s\"\n%s", execFile.c_str(),
                              std::strerror(errno)));
    return kResultFileError;
  }
  struct CloseOnExit {
    int fd;
    ~CloseOnExit() { ::close(fd); }
  } readEnd{outcomePipe[0]};
  // The batch file runs in a process group of its own, so that a user break
  // ends the tool the runner started as well as the runner; the runner
  // inherits none of the IDE's open files but its end of the pipe. The
  // user break is polled while it runs.
  VXErr lastPoll = 0;
  tool_step::Launch launch{.argv = {kBatchRunner, "--status-fd", "3", execFile},
                           .searchPath = true,
                           .passFd = outcomePipe[1],
                           .passAs = 3,
                           .breakRequested = [&] { return (lastPoll = VXUserBreak(context)) == 1; }};
  tool_step::ToolEnd runner;
  {
    CloseOnExit writeEnd{outcomePipe[1]};
    runner = tool_step::RunTool(launch);
  }
  switch (runner.kind) {
    case tool_step::ToolEnd::kNotStarted:
    case tool_step::ToolEnd::kFileProblem:
      ReportAdapterError(context, buildLog,
                         Format("Error spawning process : \"%s\"\ncannot start %s: %s",
                                execFile.c_str(), kBatchRunner, runner.reason.c_str()));
      return kResultFileError;
    case tool_step::ToolEnd::kBroken:
    case tool_step::ToolEnd::kStopped:
      return kResultUserBreak;
    case tool_step::ToolEnd::kLost:
      return kResultUnhandled;
    case tool_step::ToolEnd::kExited:
    case tool_step::ToolEnd::kSignalled:
      break;
  }
  RunnerOutcome outcome = ReadRunnerOutcome(readEnd.fd);
  switch (outcome.kind) {
    case RunnerOutcome::kExited:
      toolStatus = outcome.value;
      toolSignal = 0;
      return lastPoll;
    case RunnerOutcome::kSignalled:
      toolStatus = 0;
      toolSignal = outcome.value;
      return lastPoll;
    case RunnerOutcome::kRunnerFailed:
      // The runner could not run the batch line or start the tool: the
      // process never ran, which is no clean run.
      ReportAdapterError(context, buildLog,
                         Format("Error spawning process : \"%s\"\n%s", execFile.c_str(),
                                outcome.reason.c_str()));
      return kResultFileError;
    case RunnerOutcome::kNone: break;
  }
  ReportAdapterError(context, buildLog,
                     Format("Error spawning process : \"%s\"\n%s ended with %s without saying how "
                            "the tool ended",
                            execFile.c_str(), kBatchRunner, RunnerEndText(runner).c_str()));
  return kResultFileError;
}

VXErr Pref_Settings::ReadPanelList(std::initializer_list<PanelRead> reads) {
  VXErr first = kNoErr;
  for (const PanelRead& r : reads) {
    VXErr err = ReadPanel(r);
    if (err == kNoErr) continue;
    if (r.failure != nullptr) ReportAdapterError(context, buildLog, r.failure);
    if (first == kNoErr) first = err;
  }
  return first;
}

VXErr BuildTool::CheckToolOutcome(std::string_view tool, std::initializer_list<std::string_view> outputs) {
  // The tool is named as the runner found it, with its path.
  const std::string name = tool_step::FindOnPath(std::string(tool.substr(0, tool.find(' '))));
  if (toolSignal != 0 || toolStatus != 0) {
    tool_step::ToolEnd end{.kind = toolSignal != 0 ? tool_step::ToolEnd::kSignalled : tool_step::ToolEnd::kExited,
                           .value = toolSignal != 0 ? toolSignal : toolStatus};
    // A tool that does not write the parseable form left its words in the
    // error file: they are shown, as far as a message holds them.
    std::string text;
    vx::files::ReadInput(errorFile, 700, &text);
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
    ReportAdapterError(context, buildLog,
                       name + " " + tool_step::DescribeEnd(end) + " and reported no error" +
                           (text.empty() ? "" : "; it wrote:\n" + text));
    return kResultToolError;
  }
  for (std::string_view output : outputs) {
    if (output.empty()) continue;
    std::string problem = tool_step::OutputProblem(std::string(output));
    if (problem.empty()) continue;
    ReportAdapterError(context, buildLog, name + " reported no error but " + problem);
    return kResultToolError;
  }
  return kResultOk;
}

const std::vector<std::string>& BuildTool::ProjectFiles() {
  if (projectFilesRead_) return projectFiles_;
  // Read once a run: the project's files do not change while it runs.
  projectFilesRead_ = true;
  PathSpec spec{};
  if (VXGetProjectFile(context, &spec) == kNoErr && !PathOf(spec).empty())
    projectFiles_.push_back(PathOf(spec));
  int32_t count = 0;
  if (VXGetProjectFileCount(context, &count) != kNoErr) count = 0;
  // A compile replaces the object stored for its own source.
  int32_t own = -1;
  if (replacesOwnObject && VXGetMainFileNumber(context, &own) != kNoErr) own = -1;
  for (int32_t i = 0; i < count; ++i) {
    FileInfo4 info{};
    if (VXGetFileInfo(context, i, 0, &info) == kNoErr && !PathOf(info.file).empty())
      projectFiles_.push_back(PathOf(info.file));
    PathSpec stored{};
    if (i != own && VXGetStoredObjectFileSpec(context, i, &stored) == kNoErr && !PathOf(stored).empty())
      projectFiles_.push_back(PathOf(stored));
  }
  return projectFiles_;
}

VXErr BuildTool::RefuseProjectFile(const std::string& path) {
  if (path.empty()) return kResultOk;
  const std::string* input = vx::target::ProjectInputAt(path, ProjectFiles());
  if (input == nullptr) return kResultOk;
  ReportAdapterError(context, buildLog,
                     Format("Unable to write %s : it is the project's file '%s'; nothing written",
                            path.c_str(), input->c_str()));
  return kResultFileError;
}

VXErr BuildTool::RemoveEarlierOutput(const std::string& path) {
  // Removed, not overwritten: what stands there after the run is then this
  // run's, or the run wrote nothing. A folder or a file that cannot be
  // removed would pass for this run's output, so it stops the step.
  if (path.empty()) return kResultOk;
  if (VXErr err = RefuseProjectFile(path); err != kResultOk) return err;
  if (std::string why = tool_step::ClearPlace(path); !why.empty()) {
    ReportAdapterError(context, buildLog,
                       Format("Unable to remove the earlier output %s : %s", path.c_str(), why.c_str()));
    return kResultFileError;
  }
  outputs.push_back(path);
  return kResultOk;
}

VXErr BuildTool::RunStep(std::string_view tool, std::initializer_list<std::string_view> expected,
                         const std::function<VXErr()>& afterwards) {
  // What a run that failed (an error, a silent failure, a break) wrote must
  // not stay where an earlier run's stored record names it, to be used
  // later as if it were good. The places were cleared when the run named
  // them; clearing them again here only makes them the step's own.
  tool_step::StepOutputs step(outputs);
  if (std::string why = step.Clear(); !why.empty()) {
    ReportAdapterError(context, buildLog, why);
    return kResultFileError;
  }
  if (VXErr r = SpawnTool()) return r;
  if (VXErr r = ParseErrorOutput(tool)) return r;
  if (VXErr r = CheckToolOutcome(tool, expected)) return r;
  if (afterwards)
    if (VXErr r = afterwards()) return r;
  step.Keep();
  return kResultOk;
}

VXErr BuildTool::ParseErrorOutput(std::string_view tool) {
  WriteRunLog(runLog, "[Error Output]\n");
  VXErr result = ParseToolErrorOutput(context, buildLog, tool, errorFile, runLog, nullptr);
  WriteRunLog(runLog, "[End Error Output]\n");
  return result;
}

// -- Object tool runs ---------------------------------------------------------

void ObjectBuildTool::MakeFileNames(std::string_view path) {
  const std::string stem(vx::paths::Stem(path));
  objectFile = JoinPath(dataDir, stem + ".o");
  depFile = JoinPath(dataDir, stem + ".d");
  preprocessFile = JoinPath(dataDir, stem + ".i");
  BuildTool::MakeFileNames(path);
}

VXErr ObjectBuildTool::DeleteTempFiles() {
  BuildTool::DeleteTempFiles();
  if (VXErr err = RemoveEarlierOutput(objectFile); err != kResultOk) return err;
  return RemoveEarlierOutput(depFile);
}

namespace {

// Whether a name of the dependency file is the source itself, which every
// compiler names first and which is no dependency of its own: the same
// text, the same file, or the source's name without a folder (the folder
// the tool was given it in).
bool NamesTheSource(const std::string& name, const std::string& source) {
  if (name == source) return true;
  if (vx::paths::FolderPart(name).empty()) return name == vx::paths::FileName(source);
  std::error_code ec;
  return std::filesystem::equivalent(vx::paths::Native(name), vx::paths::Native(source), ec) && !ec;
}

}  // namespace

VXErr ObjectBuildTool::PostProcess() {
  if (::access(depFile.c_str(), F_OK) != 0) return kResultOk;
  // A file that names nothing (empty, cut short, not in make's form) tells
  // the IDE nothing about the headers: said, so that a header edit that is
  // then missed is no surprise.
  const make_deps::DependencyFile deps = make_deps::ReadDependencyFile(depFile);
  if (!deps.problem.empty()) {
    ReportAdapterError(context, buildLog,
                       Format("Dependency file not used : %s (%s)", depFile.c_str(), deps.problem.c_str()));
    return kResultOk;
  }
  // Every file the rules name goes to the IDE, the headers on the target
  // line as much as those on the lines that continue it. A file the IDE
  // cannot find is named, all of them, and ends the compile before the
  // object is stored: the IDE would not know to compile the source again
  // when it changes.
  VXErr result = kNoErr;
  for (const std::string& name : deps.names) {
    if (NamesTheSource(name, sourceFile)) continue;
    FileLoadInfo4 dependency{};
    dependency.fullSearch = 1;
    dependency.recordDependency = 1;
    dependency.dependencyKind = -1;
    dependency.suppressLoad = 1;
    if (VXErr found = VXFindAndLoadFile(context, name.c_str(), &dependency); found != kNoErr) {
      ReportAdapterError(context, buildLog,
                         Format("Dependency not found : %s (named in the dependency file %s; answer %d)", name.c_str(),
                                depFile.c_str(), static_cast<int>(found)));
      if (result == kNoErr) result = found;
    }
  }
  return result;
}

ObjectDataRecord ObjectBuildTool::MakeObjectRecord(PathSpec& objectPath) const {
  std::memset(&objectPath, 0, sizeof objectPath);
  std::memcpy(objectPath.path, objectFile.data(),
              std::min(objectFile.size(), sizeof objectPath.path - 1));
  ObjectDataRecord record{};
  record.codeSize = statistics.codeBytes;
  record.uninitializedDataSize = statistics.uninitializedDataBytes;
  record.initializedDataSize = statistics.initializedDataBytes;
  record.compiledLines = statistics.linesCompiled;
  record.objectFile = &objectPath;
  return record;
}

}  // namespace vx::cl
