// The pre-link script runner: a linker-kind plug-in that, asked to link,
// runs the batch or command script the user chose in "Queltor PreLinker
// Panel" and waits for it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "vx/plugin/records.h"
#include "vx/tool_step.h"

namespace vx::cl::prelinker {

inline constexpr char kPanelName[] = "Queltor PreLinker Panel";
// The part of the panel record read: the version word, then the host's
// relative-path record of the script.
inline constexpr size_t kRecordSize = 774;
inline constexpr size_t kMaxScriptPath = 259;

// Runs one script. The script is the user's own command, so it runs through
// the shell; the values substituted into the run (the argument text) are
// handed to it as single arguments, never pasted into its text.
class CQueltor {
 public:
  enum Result : int { kDone = 0, kNotAScript = 1, kNotStarted = 2 };

  // Without a working folder, the script's own folder is used.
  CQueltor(std::string_view scriptPath, const char* argumentText, const char* workingFolder);
  virtual ~CQueltor() = default;

  virtual int Run();
  // The message for a result of Run, or null.
  virtual const char* ErrorText(int result) const;
  // True when the script ran, whatever its status; how it ended is
  // LastEnd's.
  virtual bool Execute(const std::string& script, const std::string& arguments,
                       const std::string& folder);
  // How the script of the last Execute ended.
  const tool_step::ToolEnd& LastEnd() const { return lastEnd_; }
  // True when the path's extension is ".bat" or ".cmd", in any letter case.
  virtual bool IsScript(std::string_view path) const;

  const std::string& ScriptPath() const { return scriptPath_; }
  const std::string& WorkingFolder() const { return workingFolder_; }

 private:
  std::string scriptPath_;
  std::string workingFolder_;
  std::string argumentText_;
  tool_step::ToolEnd lastEnd_;
};

// The link request: reads the panel, runs the script, reports a failure;
// answers 0 unless the panel cannot be read. A script that ends with a
// status other than 0, or by a signal, changes no answer but is warned of,
// naming the script and how it ended.
VXErr RunPreLinkScript(VXPluginPrivateContext* ctx);
// The plug-in's entry: answers what the host's end of the request answers.
short PreLinkerMain(VXPluginPrivateContext* ctx);

}  // namespace vx::cl::prelinker
