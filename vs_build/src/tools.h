// Tool runners: one small class per command-line tool of the tool chain
// (compiler, assembler, VU assembler, linker). Each asks its tool for its
// version, writes the response file the tool reads its options from (the
// compiler and the linker), runs the tool over its files with standard
// output captured in a file of the output folder, and turns the captured
// output into messages through the tool's output parser.
//
// Tools are started as a program with its arguments, never through a
// shell: the command text that the log shows is the command as it reads,
// and the argument list holds the same words.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "driver.h"
#include "vx/tool_step.h"

namespace vx::vsb {

class ToolApp {
 public:
  ToolApp(Driver& driver, int application) : driver_(driver), application_(application) {}
  virtual ~ToolApp() = default;
  virtual bool Run() = 0;

  std::string command;      // the command as shown
  std::string captureFile;  // receives the tool's standard output

 protected:
  // Runs `args` as `command` shows it, standard output in `captureFile`;
  // the version query and the tool runs.
  tool_step::ToolEnd Execute(const std::vector<std::string>& args);
  // One tool run under the step rule (see vx/tool_step.h): `outputs` are
  // cleared first, checked when the tool answers success and removed when
  // the step fails. Every failure is reported for `file`, naming the tool,
  // and counted in `errors`; true when the step succeeded. `namedByTool`,
  // when given, adds the outputs that only what the tool wrote names, once
  // it has ended.
  bool RunStep(const char* file, tool_step::StepOutputs& outputs, int32_t& errors, int32_t& warnings,
               const std::function<void(tool_step::StepOutputs&)>& namedByTool = {});
  // Reports an error of the step for `file` and counts it.
  void StepError(const char* file, const std::string& text, int32_t& errors);
  // The file the tool must write for `source`: its object in the output
  // folder, or empty when its captured output is all it makes.
  virtual std::string ExpectedOutput(const std::string& source) const;
  // The compiler, assembler and VU assembler: their files one by one.
  bool RunOverSources(int application, const TokenList& sources, bool precompileFirst);
  virtual void QueryVersion() = 0;
  // The version query of the compiler and the assemblers, at their first
  // run in a build: a build with nothing to compile starts no tool.
  void QueryVersionOnce() {
    if (!versionQueried_) QueryVersion();
    versionQueried_ = true;
  }
  // Builds `command`, `args_` and `captureFile` for one source; false when
  // the source must not be run.
  virtual bool BuildCommand(const std::string& source) = 0;
  // The application index names the tool in its messages.
  int ReportIndex() const { return application_; }
  // The captured output through the tool's parser.
  void Parse(int32_t& errors, int32_t& warnings);
  // The compiler and the VU assembler write a dependency file beside each object.
  bool ExpectsDependencyFile() const { return application_ == kAppCompiler || application_ == kAppVuAssembler; }
  virtual void AfterFile(const std::string&, bool) {}
  // Compiler only: the precompiled header, then the response file of the sources.
  virtual bool BeforeSources(bool& result, int32_t& errors, int32_t& warnings);
  void BuildOneFile(const std::string& path, bool& result, int32_t& errors, int32_t& warnings);

  Driver& driver_;
  int application_;
  std::vector<std::string> args_;
  bool versionQueried_ = false;
};

class CompilerApp : public ToolApp {
 public:
  explicit CompilerApp(Driver& driver) : ToolApp(driver, kAppCompiler) {}
  bool Run() override;
  // False, with the file named, when it cannot be written.
  bool WriteResponseFile(bool forPch);
  std::string responseFile;

 protected:
  void QueryVersion() override;
  bool BuildCommand(const std::string& source) override;
  void AfterFile(const std::string& path, bool succeeded) override;
  bool BeforeSources(bool& result, int32_t& errors, int32_t& warnings) override;
  std::string ExpectedOutput(const std::string& source) const override;
  // The precompiled header's step; true when it built the header's target.
  bool BuildPrecompiledHeader(const std::string& pch, int32_t& errors, int32_t& warnings);
};

class AssemblerApp : public ToolApp {
 public:
  explicit AssemblerApp(Driver& driver) : ToolApp(driver, kAppAssembler) {}
  bool Run() override;

 protected:
  void QueryVersion() override;
  bool BuildCommand(const std::string& source) override;
};

class VUAssemblerApp : public ToolApp {
 public:
  explicit VUAssemblerApp(Driver& driver) : ToolApp(driver, kAppVuAssembler) {}
  bool Run() override;

 protected:
  void QueryVersion() override;
  bool BuildCommand(const std::string& source) override;
};

class LinkerApp : public ToolApp {
 public:
  explicit LinkerApp(Driver& driver) : ToolApp(driver, kAppLinker) {}
  bool Run() override;

 protected:
  void QueryVersion() override;
  bool BuildCommand(const std::string& source) override;
};

// Whether `application` cannot be run; when it cannot, `missing` (a
// format of one %s, the path) is printed and then the cause on a line of
// its own.
bool ReportMissingApplication(Driver& driver, int application, const char* missing);

bool RunBuildTools(Driver& driver);
// 0 when the tools succeeded, 1 otherwise.
int BuildAll(Driver& driver);

}  // namespace vx::vsb
