// The machinery the command-line adapter plug-ins share: the request entry,
// the tool object that names, writes and runs the files of one tool run, the
// option-set base that turns panel records into switches, the per-run log and
// the shared "Build.log", and the adapter's own error message.
//
// The library keeps no state of its own: a plug-in's entry owns its build
// log and hands it to every request, which passes it to what writes there.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "vx/plugin/records.h"
#include "vx/target/panels.h"
#include "vx/text.h"
#include "vx/tool_step.h"

namespace vx::cl {

// Answers of adapter requests besides the host's own codes.
enum : VXErr {
  kResultOk = 0,
  kResultUserBreak = 1,
  kResultUnhandled = 2,     // request not handled, or waiting for the tool failed
  kResultFileError = 10,    // a file or process could not be made or opened
  kResultToolError = 0x203, // the tool reported an error
};

// Temporary file names and every path the adapters keep are cut here.
inline constexpr size_t kMaxPath = 1023;

// printf-style text of any length, for the messages and switches built here.
using vx::text::Format;

// Operations on switch text: a word and one blank; a quoted text and one blank.
void AppendWord(std::string& switches, std::string_view text);
void AppendQuoted(std::string& switches, std::string_view text);
class BuildLog;

// A path in double quotes, for the command file: a path holding a double
// quote or a line break cannot stand there without changing the switches
// around it, so it is reported ("Path cannot be quoted in a command file :
// PATH (a double quote or a line break is in PART)", PART the path up to the
// name that holds it) and answers kResultFileError instead.
VXErr AppendQuotedPath(VXPluginPrivateContext* ctx, BuildLog& log, std::string& switches,
                       std::string_view path);
// A counted string (length byte first) into a NUL-terminated buffer, at most
// size - 1 characters.
void CopyCountedString(const uint8_t* counted, char* buffer, size_t size);

// Paths: file name and folder parts accept both separators, since paths may
// come from a Windows project; joining uses the platform's.
std::string_view FileNameOf(std::string_view path);
// The path a host record holds, up to its NUL or the field's end, cut to
// kMaxPath characters.
std::string PathOf(const PathSpec& spec);
std::string JoinPath(std::string_view folder, std::string_view name);

// -- Logs -------------------------------------------------------------------

// The "Build.log" of one plug-in: where it is and whether the "GCN CL Data"
// log switch is on. Each working request sets it up from its own target; it
// lasts from request to request because the linker's build notices write to
// the log the last working request found. The lock serialises the writes of
// requests running on several threads.
class BuildLog {
 public:
  // Reads the target data folder and the log switch; a host failure to name
  // the folder leaves the previous state in force.
  void SetUp(VXPluginPrivateContext* ctx);
  // Appends text when logging is on.
  void Write(std::string_view text);
  // Copies a run log whole onto the end when logging is on.
  void AppendRunLog(const std::string& runLogPath);

  std::string Path() const;
  bool Enabled() const;

 private:
  mutable std::mutex lock_;
  std::string path_;
  bool enabled_ = false;
};

// Appends text to a per-run log; nothing when the path is empty or the file
// cannot be opened.
void WriteRunLog(const std::string& path, std::string_view text);
// Shows an adapter message in the IDE (level 1, first line "Command Line
// Adapter") and writes it to the build log. The text is cut to 1023 characters.
void ReportAdapterError(VXPluginPrivateContext* ctx, BuildLog& log, std::string_view text);

// -- Tool messages ----------------------------------------------------------

// Compile statistics that "Status" messages fill.
struct Statistics {
  int32_t linesCompiled = 0;
  int32_t codeBytes = 0;
  int32_t initializedDataBytes = 0;
  int32_t uninitializedDataBytes = 0;
};

// Reads the parseable messages a tool wrote to its error file, reports each
// in the IDE and the run log, and fills statistics when given. Answers 0,
// kResultToolError when an "Error" message was read, kResultFileError when
// the file cannot be opened.
VXErr ParseToolErrorOutput(VXPluginPrivateContext* ctx, BuildLog& log, std::string_view toolName,
                           const std::string& errorFilePath, const std::string& runLogPath,
                           Statistics* statistics);

// -- Request entry ----------------------------------------------------------

// Answers one request of an adapter plug-in: gets the request code (a
// failure answers 2 without ending the request), calls the plug-in's handler
// with the plug-in's build log and ends the request with its answer.
using RequestHandler = VXErr (*)(VXPluginPrivateContext* ctx, BuildLog& log, int32_t request);
short AdapterMain(VXPluginPrivateContext* ctx, BuildLog& log, RequestHandler handler);

// -- Option sets ------------------------------------------------------------

class Pref_Settings {
 public:
  Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log) : context(ctx), buildLog(log) {}
  virtual ~Pref_Settings() = default;
  Pref_Settings(const Pref_Settings&) = delete;
  Pref_Settings& operator=(const Pref_Settings&) = delete;

  virtual VXErr BuildSwitches(std::string& switches) = 0;
  virtual VXErr ReadPanels() = 0;
  // Appends onText or offText as a word; nothing when either is absent.
  virtual void AddOnOffSwitch(std::string& switches, bool flag, const char* onText,
                              const char* offText);
  // The project's access paths before "-I-", the system's after it.
  virtual VXErr AddAccessPaths(std::string& switches);

  // Reads a panel into its record through the one typed reader: a shorter
  // record (an older version) reads 0 in what it lacks, a longer one is cut.
  template <typename Record>
  VXErr ReadNamedPanel(const char* panelName, Record& record) {
    return ReadPanel(Panel(panelName, record));
  }

  struct PanelRead {
    const char* panel;
    void* record;
    void (*read)(void* record, const void* bytes, size_t size);
    const char* failure;  // reported besides the read's own message, or null
  };
  template <typename Record>
  static PanelRead Panel(const char* panel, Record& record, const char* failure = nullptr) {
    return {panel, &record,
            [](void* to, const void* bytes, size_t size) {
              *static_cast<Record*>(to) = vx::target::ReadPanel<Record>(bytes, size);
            },
            failure};
  }
  // Reads every panel of the list: one that cannot be read is reported and
  // stays zero, and the others are read all the same, so that the user's
  // own switches of one panel never drop out for want of another. Answers
  // the first failure.
  VXErr ReadPanelList(std::initializer_list<PanelRead> reads);

 private:
  VXErr ReadPanel(const PanelRead& read);

 protected:
  VXPluginPrivateContext* context;
  BuildLog& buildLog;
};

// Reads only "GCN CL Data", for the build log switch.
class LogMessage_Pref_Settings : public Pref_Settings {
 public:
  LogMessage_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log);
  ~LogMessage_Pref_Settings() override;
  VXErr BuildSwitches(std::string& switches) override;
  VXErr ReadPanels() override;
  bool GenerateLogFile() const;

 private:
  struct Record;
  Record* record_;
};

// -- Tool runs --------------------------------------------------------------

class BuildTool {
 public:
  BuildTool(VXPluginPrivateContext* ctx, BuildLog& log) : context(ctx), buildLog(log) {}
  virtual ~BuildTool() = default;
  BuildTool(const BuildTool&) = delete;
  BuildTool& operator=(const BuildTool&) = delete;

  virtual VXErr Run() = 0;
  // Writes the one-line batch file that runs tool on the command file with
  // its output captured in the error file.
  virtual VXErr WriteExecFile(std::string_view tool);
  // The request's flags, the target data folder and the main file.
  virtual VXErr Prepare();
  virtual VXErr BuildSwitches() { return kResultOk; }
  virtual VXErr WriteCommandFile();
  virtual VXErr PostProcess() { return kResultOk; }
  // Runs the batch file and waits, polling the user break. The runner says
  // how the tool ended; a runner that could not run the line or start the
  // tool is a failure to start the process (kResultFileError).
  virtual VXErr SpawnTool();
  virtual VXErr ParseErrorOutput(std::string_view tool);
  virtual void MakeFileNames(std::string_view path);
  virtual VXErr DeleteTempFiles();
  // Writes line as the batch file; a path holding a quote or a line break
  // would make the runner read another line than the one meant, so such a
  // path is refused before anything is written.
  VXErr WriteBatchLine(const std::string& line, std::initializer_list<std::string_view> paths);
  // Reports every line of the error file as an error titled title; answers
  // a file error when there was any.
  VXErr ReportErrorLines(const char* title);
  // After a run whose messages held no error: a tool that ended with a
  // non-zero status (or was killed), or that left one of the files it was
  // to write missing, did not succeed, and its silence must not pass for
  // success. Reports it naming the tool with the path it was found at
  // through PATH, and answers kResultToolError.
  VXErr CheckToolOutcome(std::string_view tool, std::initializer_list<std::string_view> outputs);
  // Removes a file the tool is about to write (a symbolic link there is
  // removed itself, never what it points at), so that one found there after
  // the run is this run's, even when the run stops before the tool; one that
  // cannot be removed is reported and answers kResultFileError. The file is
  // then one of the run's outputs, which RunStep removes when the run fails.
  // A file of the project (see RefuseProjectFile) is never removed: the step
  // stops before the tool runs.
  VXErr RemoveEarlierOutput(const std::string& path);
  // Runs the tool under the build drivers' one step rule, once its files are
  // written: its outputs (see RemoveEarlierOutput) are the step's, which go
  // again when anything from the tool's start on fails (its messages, its
  // outcome, `expected` left unwritten, or `afterwards`, what the request
  // does with the outputs) and stay when all of it succeeded.
  VXErr RunStep(std::string_view tool, std::initializer_list<std::string_view> expected,
                const std::function<VXErr()>& afterwards = {});
  // Every file this run removes, makes or has its tool write goes through
  // here first: one that is a file of the project (a source, an object
  // stored for one, a linker command file, the project file), under any
  // spelling or link, is the host's to keep, as the host keeps it from
  // every plug-in that writes through it. Such a path is reported ("Unable
  // to write PATH : it is the project's file 'INPUT'; nothing written") and
  // answers kResultFileError; any other answers kResultOk.
  VXErr RefuseProjectFile(const std::string& path);

  const std::string& DataDir() const { return dataDir; }
  const std::string& CommandFile() const { return commandFile; }
  const std::string& ExecFile() const { return execFile; }
  const std::string& ErrorFile() const { return errorFile; }
  const std::string& SourceFile() const { return sourceFile; }
  const std::string& RunLog() const { return runLog; }
  const std::string& Switches() const { return switches; }

 protected:
  std::string dataDir;
  std::string commandFile;
  std::string execFile;
  std::string errorFile;
  std::string sourceFile;
  VXPluginPrivateContext* context;
  BuildLog& buildLog;
  std::string switches;
  bool isGeneratingDebugInfo = false;
  bool isPreprocessing = false;
  bool isAutoPrecompiling = false;
  bool isPrecompiling = false;
  std::string runLog;
  // How the tool of the last SpawnTool ended: its own exit status, or the
  // signal that ended it (0 when none did).
  int toolStatus = 0;
  int toolSignal = 0;
  // The run makes the object of its main file anew: the object stored for
  // that file is its own earlier output, not a file of the project's.
  bool replacesOwnObject = false;
  // The files this run's tool writes (see RemoveEarlierOutput).
  std::vector<std::string> outputs;

 private:
  const std::vector<std::string>& ProjectFiles();
  // The project's files, read from the host once a run needs them.
  std::vector<std::string> projectFiles_;
  bool projectFilesRead_ = false;
};

// A tool run that writes an object file and a make-style dependency file
// beside it in the target data folder: the compiler's and the assembler's.
class ObjectBuildTool : public BuildTool {
 public:
  ObjectBuildTool(VXPluginPrivateContext* ctx, BuildLog& log) : BuildTool(ctx, log) {
    replacesOwnObject = true;
  }

  // Hands every file the dependency file names (read as make reads it,
  // vx/make_deps.h), but the source itself, to the IDE as a dependency of
  // the main file; no dependency file is no dependency. A file the IDE
  // cannot find is reported by name and answers the IDE's answer.
  VXErr PostProcess() override;
  // Removes the object and dependency files of an earlier run too.
  VXErr DeleteTempFiles() override;
  // The object, dependency and preprocess files are named after the
  // source's stem too, in the data folder.
  void MakeFileNames(std::string_view path) override;

  const std::string& ObjectFile() const { return objectFile; }
  const std::string& DepFile() const { return depFile; }

 protected:
  // The record to store for the object file: objectPath is filled with the
  // object file's path (cut to the field) and must outlive the record.
  ObjectDataRecord MakeObjectRecord(PathSpec& objectPath) const;

  std::string objectFile;
  std::string depFile;
  std::string preprocessFile;
  Statistics statistics;
};

// The program that runs the batch files the adapters write.
inline constexpr char kBatchRunner[] = "vxbatch";

}  // namespace vx::cl
