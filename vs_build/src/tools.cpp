#include "tools.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>

#include "dependencies.h"
#include "parsers.h"
#include "vx/paths.h"
#include "vx/step_check.h"
#include "vx/words.h"
#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

// What each runner prints, by application index.
struct RunnerTexts {
  const char* heading;
  const char* missing;
  const char* summary;
  const char* commandLine;
};
const RunnerTexts& Texts(int application) {
  static const RunnerTexts compiler{"\nCompiling...",
                                    "\nNeed to compile but the compiler app is undefined or does not exist...\n\t%s\n\n",
                                    "Compiler - %d error(s), %d warning(s)\n\n",
                                    "\n\nC/Cpp Compiler -- Command Line: %s\n\n"};
  static const RunnerTexts assembler{
      "\nAssembling...\n", "\nNeed to assemble but the assembler app is undefined or does not exist...\n\t%s\n\n",
      "Assembler - %d error(s), %d warning(s)\n\n", "\n\nAssembler -- Command Line: %s\n\n"};
  static const RunnerTexts vu{
      "\nAssembling (VUAssembler)...\n",
      "\nNeed to assemble (VUAssembler) but the vuassembler app is undefined or does not exist...\n\t%s\n\n",
      "VUAssembler - %d error(s), %d warning(s)\n\n", "\n\nVUAssembler -- Command Line: %s\n\n"};
  static const RunnerTexts linker{"\nLinking...",
                                  "\nNeed to link but the linker app is undefined or does not exist...\n\t%s\n\n",
                                  "Linker - %d error(s), %d warning(s)\n\n", "\n\nLinker -- Command Line: %s\n\n"};
  switch (application) {
    case kAppAssembler: return assembler;
    case kAppVuAssembler: return vu;
    case kAppLinker: return linker;
    default: return compiler;
  }
}

constexpr char kCompilerResponseFile[] = "_VX_CommandLineOptions.crf";
constexpr char kCodeViewKind[] = "{7651A701-06E5-11D1-8EBD-00A0C90F26EA}";
constexpr int kVersionLineSize = 16384;

std::string Quoted(std::string_view text) { return "\"" + std::string(text) + "\""; }

std::string AppPath(const Driver& d, int application) {
  const char* path = d.state.GetApplication(application);
  return path != nullptr ? path : "";
}

// Remembers the current folder and makes another current for one runner.
class FolderScope {
 public:
  explicit FolderScope(const std::string& folder) {
    std::error_code ec;
    previous_ = std::filesystem::current_path(ec);
    std::filesystem::current_path(paths::Native(folder), ec);
    if (ec) failure_ = ec.message();
  }
  // Why the folder could not be entered; empty when it was. A tool must
  // never run in whatever folder happened to be current instead.
  const std::string& failure() const { return failure_; }
  ~FolderScope() {
    std::error_code ec;
    if (!previous_.empty()) std::filesystem::current_path(previous_, ec);
  }
  FolderScope(const FolderScope&) = delete;
  FolderScope& operator=(const FolderScope&) = delete;

 private:
  std::filesystem::path previous_;
  std::string failure_;
};

bool Entered(Driver& d, const FolderScope& scope) {
  if (scope.failure().empty()) return true;
  d.output.ReportProblem("Error: cannot enter the output folder " + d.state.GetOutputFolder() + ": " +
                         scope.failure() + ".\n");
  return false;
}

void AppendWords(std::vector<std::string>& args, std::string_view text) {
  for (std::string& word : words::SplitCommandLine(text)) args.push_back(std::move(word));
}

}  // namespace

tool_step::ToolEnd ToolApp::Execute(const std::vector<std::string>& args) {
  // What the build said so far is shown before the tool runs.
  driver_.output.Flush();
  tool_step::Launch launch{.argv = args, .captureFile = captureFile};
  if (!launch.argv.empty()) launch.argv[0] = paths::Native(launch.argv[0]);
  tool_step::ToolEnd end = tool_step::RunTool(launch);
  // The tool may have made or changed any file the checks dated.
  driver_.dates.Forget();
  // A stop signal ends the build: the step in progress is left by the
  // exception, which removes its outputs on the way out.
  if (end.kind == tool_step::ToolEnd::kStopped) throw tool_step::StopRequested{end.value};
  return end;
}

void ToolApp::StepError(const char* file, const std::string& text, int32_t& errors) {
  ++errors;
  driver_.output.ReportMessage(ReportIndex(), kError, file, 0, (text + "\n").c_str(), text.c_str());
}

bool ToolApp::RunStep(const char* file, tool_step::StepOutputs& outputs, int32_t& errors, int32_t& warnings,
                      const std::function<void(tool_step::StepOutputs&)>& namedByTool) {
  Output& out = driver_.output;
  const std::string tool = AppPath(driver_, application_);
  if (std::string why = outputs.Clear(); !why.empty()) {
    StepError(file, why, errors);
    return false;
  }
  out.VerbosePrintf(Texts(ReportIndex()).commandLine, command.c_str());
  tool_step::ToolEnd end;
  try {
    end = Execute(args_);
  } catch (const tool_step::StopRequested&) {
    if (namedByTool) namedByTool(outputs);
    throw;
  }
  if (namedByTool) namedByTool(outputs);
  if (end.kind != tool_step::ToolEnd::kExited && end.kind != tool_step::ToolEnd::kSignalled) {
    // Nothing ran to completion, so there is no output of the tool's to read.
    StepError(file, tool_step::DescribeFailure(tool, end), errors);
    return false;
  }
  const int32_t errorsBefore = errors;
  Parse(errors, warnings);
  if (!end.Succeeded()) {
    // A tool that fails without a message of its own is named with how it
    // ended, so that a crash reads differently from a refusal.
    if (errors == errorsBefore) {
      StepError(file, tool + " " + tool_step::DescribeEnd(end) + " and reported no error", errors);
      out.EchoFile(captureFile);
    }
    return false;
  }
  if (errors != errorsBefore) return false;
  if (std::string problem = outputs.Check(tool); !problem.empty()) {
    StepError(file, problem, errors);
    return false;
  }
  outputs.Keep();
  return true;
}

bool ToolApp::BeforeSources(bool&, int32_t&, int32_t&) { return true; }

std::string ToolApp::ExpectedOutput(const std::string& source) const {
  return paths::Join(driver_.state.GetOutputFolder(), std::string(paths::Stem(source)) + ".o");
}

void ToolApp::Parse(int32_t& errors, int32_t& warnings) {
  switch (application_) {
    case kAppAssembler: AsmMessageParser(driver_, application_, captureFile).ProcessListFile(errors, warnings); break;
    case kAppVuAssembler: VuMessageParser(driver_, application_, captureFile).ProcessListFile(errors, warnings); break;
    default: ParseableMessageParser(driver_, application_, captureFile).ProcessListFile(errors, warnings); break;
  }
}

void ToolApp::BuildOneFile(const std::string& path, bool& result, int32_t& errors, int32_t& warnings) {
  QueryVersionOnce();
  driver_.output.OutputPrintf("%s\n", path.c_str());
  bool succeeded = false;
  if (BuildCommand(path) && !command.empty()) {
    tool_step::StepOutputs outputs;
    outputs.Add(ExpectedOutput(path));
    succeeded = RunStep(path.c_str(), outputs, errors, warnings);
  }
  result = result && succeeded;
  AfterFile(path, succeeded);
}

bool ToolApp::RunOverSources(int application, const TokenList& sources, bool precompileFirst) {
  Output& out = driver_.output;
  bool result = true;
  FolderScope scope(driver_.state.GetOutputFolder());
  if (sources.Count() == 0 && !(precompileFirst && !driver_.state.GetPchFile().empty())) return result;
  if (!Entered(driver_, scope)) return false;
  if (ReportMissingApplication(driver_, application, Texts(application).missing)) return false;
  int32_t errors = 0, warnings = 0;
  out.OutputText(Texts(application).heading);
  if (BeforeSources(result, errors, warnings)) {
    for (int32_t i = 0; i < sources.Count(); ++i) {
      std::string path = sources.Item(i);
      if (!NeedsBuild(driver_, path, ExpectsDependencyFile())) continue;
      BuildOneFile(path, result, errors, warnings);
    }
  }
  out.OutputPrintf(Texts(application).summary, errors, warnings);
  return result;
}

// ---- Compiler ----

bool CompilerApp::Run() { return RunOverSources(kAppCompiler, driver_.state.cppSources, true); }

void CompilerApp::QueryVersion() {
  std::string app = AppPath(driver_, kAppCompiler);
  captureFile = "CompVersion.vxl";
  command = app + " -version" + " > \"" + captureFile + "\"\n";
  if (Execute({app, "-version"}).Succeeded()) driver_.output.EchoFile(captureFile);
}

bool CompilerApp::WriteResponseFile(bool forPch) {
  responseFile = kCompilerResponseFile;
  const BuildState& s = driver_.state;
  std::string text;
  s.AppendDefineOptions(text);
  s.AppendCompilerFlagOptions(text);
  text += " -MD -msgstyle parseable ";
  if (driver_.output.IsVerbose()) text += " -verbose ";
  if (s.preprocessOnly) text += " -preprocess ";
  if (s.disassembleOnly) text += " -disassemble ";
  if (!forPch) {
    s.AppendPrefixOption(text);
    text += ' ';
  }
  s.AppendUserIncludeOptions(text, 0);
  text += " -I- ";
  s.AppendSystemIncludeOptions(text, 0);
  text += ' ';
  if (!forPch) s.AppendOutputFolderOption(text);
  text += ' ';
  // A response file left from an earlier build must not be compiled with:
  // the file is made afresh, and one that cannot be made is named.
  const std::string why = tool_step::WriteStepFile(responseFile, text);
  if (!why.empty()) driver_.output.ReportProblem("Error: " + why + ".\n");
  const bool written = why.empty();
  return written;
}

bool CompilerApp::BeforeSources(bool& result, int32_t& errors, int32_t& warnings) {
  const std::string& pch = driver_.state.GetPchFile();
  if (!pch.empty() && NeedsPrecompile(driver_, pch)) {
    QueryVersionOnce();
    if (!WriteResponseFile(true)) {
      result = false;
      return false;
    }
    result = BuildPrecompiledHeader(pch, errors, warnings) && result;
    // The sources would be compiled against a stale or missing header.
    if (!result) {
      driver_.output.ReportProblem("Error: the precompiled header " + pch + " was not built; no source is compiled.\n");
      return false;
    }
  }
  if (driver_.state.cppSources.Count() == 0) return true;
  if (!WriteResponseFile(false)) {
    result = false;
    return false;
  }
  return true;
}

bool CompilerApp::BuildPrecompiledHeader(const std::string& pch, int32_t& errors, int32_t& warnings) {
  driver_.output.OutputPrintf("%s\n", pch.c_str());
  if (!BuildCommand(pch) || command.empty()) return false;
  // The header's target is the one the tool names: the .mch beside the
  // header, or the target of the dependency file the compile writes. The
  // target as known now and that dependency file are removed first; after
  // the run the target is found again from what the tool wrote, and a
  // compile that fails, or writes no target, leaves none for the sources or
  // the next build to take for good.
  const DependencyRecord known = FindPrecompileTarget(driver_, pch);
  for (const std::string& earlier : {known.object, known.dependencyFile})
    if (std::string why = tool_step::ClearPlace(paths::Native(earlier)); !why.empty()) {
      StepError(pch.c_str(), "cannot remove the earlier " + earlier + ": " + why, errors);
      return false;
    }
  tool_step::StepOutputs outputs;
  return RunStep(pch.c_str(), outputs, errors, warnings, [&](tool_step::StepOutputs& made) {
    made.Add(paths::Native(FindPrecompileTarget(driver_, pch).object));
  });
}

bool CompilerApp::BuildCommand(const std::string& source) {
  std::string app = AppPath(driver_, kAppCompiler);
  std::string name(paths::Stem(source)), extension(paths::Extension(source));
  const BuildState& s = driver_.state;
  captureFile = s.preprocessOnly ? "#" + name + extension : s.disassembleOnly ? name + extension + ".dump" : name + ".vxl";
  command = app + " @\"" + responseFile + "\" " + "\"" + source + "\"" + " > \"" + captureFile + "\"\n";
  args_ = {app, "@" + responseFile, source};
  return true;
}

std::string CompilerApp::ExpectedOutput(const std::string& source) const {
  const BuildState& s = driver_.state;
  // Preprocessing and disassembly make only their captured output; the
  // precompiled header's target lies beside the header, named by the tool.
  if (s.preprocessOnly || s.disassembleOnly || source == s.GetPchFile()) return {};
  return DeriveObjectNames(driver_, source).object;
}

void CompilerApp::AfterFile(const std::string&, bool succeeded) {
  const BuildState& s = driver_.state;
  if (!succeeded || !(s.preprocessOnly || s.disassembleOnly) || !driver_.vsFolder || driver_.dte.empty()) return;
  std::string path = paths::Join(s.GetOutputFolder(), captureFile);
  if (std::FILE* f = std::fopen(paths::Native(path).c_str(), "r")) {
    std::fclose(f);
    driver_.vsFolder->OpenDocument(driver_.dte, vs::Widen(path), vs::Widen(kCodeViewKind));
  }
}

// ---- Assembler ----

bool AssemblerApp::Run() { return RunOverSources(kAppAssembler, driver_.state.asmSources, false); }

void AssemblerApp::QueryVersion() {
  std::string app = AppPath(driver_, kAppAssembler);
  captureFile = paths::Join(driver_.state.GetOutputFolder(), "AsmVersion.vxl");
  command = app + " > \"" + captureFile + "\"\n";
  if (!Execute({app}).Succeeded()) return;
  // The assembler's banner: its first two lines.
  if (std::FILE* in = std::fopen(captureFile.c_str(), "r")) {
    char line[kVersionLineSize];
    for (int i = 0; i < 2 && std::fgets(line, sizeof line, in) != nullptr; ++i) driver_.output.OutputText(line);
    std::fclose(in);
  }
  driver_.output.OutputText("\n");
}

bool AssemblerApp::BuildCommand(const std::string& source) {
  std::string app = AppPath(driver_, kAppAssembler);
  const std::string& folder = driver_.state.GetOutputFolder();
  std::string name(paths::Stem(source));
  std::string flags;
  driver_.state.AppendAsmFlagOptions(flags);
  std::string object = paths::Join(folder, name + ".o");
  captureFile = paths::Join(folder, name + ".vxl");
  command = app + " " + flags + " -o " + Quoted(object) + " " + Quoted(source) + " > \"" + captureFile + "\"\n";
  args_ = {app};
  AppendWords(args_, flags);
  args_.insert(args_.end(), {"-o", object, source});
  return true;
}

// ---- VU assembler ----

bool VUAssemblerApp::Run() { return RunOverSources(kAppVuAssembler, driver_.state.vuSources, false); }

void VUAssemblerApp::QueryVersion() {
  std::string app = AppPath(driver_, kAppVuAssembler);
  captureFile = paths::Join(driver_.state.GetOutputFolder(), "VUVersion.vxl");
  command = app + " --version" + " > \"" + captureFile + "\"\n";
  if (Execute({app, "--version"}).Succeeded()) driver_.output.EchoFile(captureFile);
}

bool VUAssemblerApp::BuildCommand(const std::string& source) {
  std::string app = AppPath(driver_, kAppVuAssembler);
  const BuildState& s = driver_.state;
  const std::string& folder = s.GetOutputFolder();
  std::string name(paths::Stem(source));
  std::string flags, userIncludes, systemIncludes;
  s.AppendVuFlagOptions(flags);
  s.AppendUserIncludeOptions(userIncludes, 1);
  s.AppendSystemIncludeOptions(systemIncludes, 1);
  std::string dependencyFile = paths::Join(folder, name + ".d");
  std::string object = paths::Join(folder, name + ".o");
  captureFile = paths::Join(folder, name + ".vxl");
  command = app + " " + flags + " --MD " + Quoted(dependencyFile) + " " + userIncludes + " " + systemIncludes +
            " -o " + Quoted(object) + " " + Quoted(source) + " > \"" + captureFile + "\"\n";
  args_ = {app};
  AppendWords(args_, flags);
  args_.insert(args_.end(), {"--MD", dependencyFile});
  AppendWords(args_, userIncludes);
  AppendWords(args_, systemIncludes);
  args_.insert(args_.end(), {"-o", object, source});
  return true;
}

namespace {

// Every source builds its object under its own name in the output folder,
// so two sources of one name (in two folders, or with two extensions)
// would write one object, the second over the first, and link it twice.
// Such a build is refused, naming both sources.
bool ObjectsAreDistinct(Driver& d) {
  const BuildState& s = d.state;
  std::vector<step_check::ObjectStep> steps;
  for (const TokenList* list : {&s.cppSources, &s.asmSources, &s.vuSources}) {
    for (int32_t i = 0; i < list->Count(); ++i) {
      const std::string& source = list->Item(i);
      if (source == s.GetPchFile()) continue;
      steps.push_back({source, paths::Join(s.GetOutputFolder(), std::string(paths::Stem(source)) + ".o")});
    }
  }
  const std::vector<step_check::SharedObject> shared = step_check::SharedObjects(steps);
  for (const step_check::SharedObject& pair : shared)
    d.output.ReportProblem("Error: the sources " + pair.first + " and " + pair.second + " would both write the object " +
                           pair.object + "; rename one of them.\n");
  return shared.empty();
}

// The link's output must not be one of its inputs or the project's
// sources: removing it before the link would lose that file. A symbolic
// link in the output's place is no such file: the link itself is removed.
bool OutputIsNoInput(Driver& d) {
  const BuildState& s = d.state;
  struct stat output {};
  if (::lstat(paths::Native(s.GetOutputFile()).c_str(), &output) != 0 || S_ISLNK(output.st_mode)) return true;
  for (const TokenList* list : {&s.cppSources, &s.asmSources, &s.vuSources, &s.objects, &s.libraries}) {
    for (int32_t i = 0; i < list->Count(); ++i) {
      struct stat input {};
      const std::string& path = list->Item(i);
      if (::stat(paths::Native(path).c_str(), &input) != 0 || input.st_dev != output.st_dev ||
          input.st_ino != output.st_ino)
        continue;
      d.output.ReportProblem("Error: the output file " + s.GetOutputFile() + " is the build's input " + path +
                             "; nothing is linked.\n");
      return false;
    }
  }
  return true;
}

}  // namespace

// ---- Linker ----

void LinkerApp::QueryVersion() {
  std::string app = AppPath(driver_, kAppLinker);
  captureFile = paths::Join(driver_.state.GetOutputFolder(), "LinkerVersion.vxl");
  command = app + " -version" + " > \"" + captureFile + "\"\n";
  if (Execute({app, "-version"}).Succeeded()) driver_.output.EchoFile(captureFile);
}

bool LinkerApp::BuildCommand(const std::string&) {
  std::string app = AppPath(driver_, kAppLinker);
  const BuildState& s = driver_.state;
  std::string responsePath = paths::Join(s.GetOutputFolder(), "_VX_LinkerOptions.crf");
  captureFile = paths::Join(s.GetOutputFolder(), "LinkerOutput.vxl");
  std::string text;
  s.AppendLinkerFlagOptions(text);
  text += " -msgstyle parseable ";
  if (driver_.output.IsVerbose()) text += " -verbose ";
  text += "-o \"" + s.GetOutputFile() + "\" ";
  s.AppendLcfOption(text);
  text += ' ';
  s.AppendLibraryPathOptions(text);
  text += ' ';
  s.AppendObjectOptions(text);
  text += ' ';
  s.AppendLibraryOptions(text);
  text += '\n';
  command.clear();
  if (std::string why = tool_step::WriteStepFile(paths::Native(responsePath), text); !why.empty()) {
    driver_.output.ReportProblem("Error: " + why + ".\n");
    return false;
  }
  command = app + " @\"" + responsePath + "\" " + " > \"" + captureFile + "\"\n";
  args_ = {app, "@" + responsePath};
  return true;
}

bool LinkerApp::Run() {
  Output& out = driver_.output;
  FolderScope scope(driver_.state.GetOutputFolder());
  if (!Entered(driver_, scope)) return false;
  if (!CheckLinkDependencies(driver_, driver_.state.GetOutputFile())) return true;
  if (ReportMissingApplication(driver_, kAppLinker, Texts(kAppLinker).missing)) return false;
  int32_t errors = 0, warnings = 0;
  out.OutputText(Texts(kAppLinker).heading);
  QueryVersion();
  bool result = false;
  if (!OutputIsNoInput(driver_)) {
    ++errors;
  } else if (BuildCommand("")) {
    // The program is removed before the link (a link in its place, never
    // what the link points at), so that the linker writes a file of its own
    // and an earlier program never passes for this link's.
    tool_step::StepOutputs outputs;
    outputs.Add(paths::Native(driver_.state.GetOutputFile()));
    // The record of the last good link's inputs goes first: a link that
    // fails or is stopped leaves none, and the next build links again.
    if (std::string why = step_check::LinkRecord(LinkInputsRecord(driver_)).Clear(); !why.empty()) {
      StepError("", why, errors);
    } else {
      result = RunStep("", outputs, errors, warnings);
      if (std::string why = result ? RecordLinkInputs(driver_) : std::string(); !why.empty()) {
        StepError("", why, errors);
        result = false;
      }
    }
  } else {
    ++errors;
  }
  out.OutputPrintf(Texts(kAppLinker).summary, errors, warnings);
  return result;
}

bool ReportMissingApplication(Driver& driver, int application, const char* missing) {
  const std::string problem = driver.state.ApplicationProblem(application);
  if (problem.empty()) return false;
  const std::string path = AppPath(driver, application);
  driver.output.OutputPrintf(missing, path.c_str());
  // The fixed text says "undefined or does not exist" whichever it is.
  driver.output.OutputText("Cause: " + (path.empty() ? problem : path + ": " + problem) + ".\n");
  return true;
}

bool RunBuildTools(Driver& driver) {
  const BuildState& state = driver.state;
  if (!state.preprocessOnly && !state.disassembleOnly && !ObjectsAreDistinct(driver)) return false;
  bool result = CompilerApp(driver).Run();
  const BuildState& s = driver.state;
  if (!s.preprocessOnly && !s.disassembleOnly) {
    result = AssemblerApp(driver).Run() && result;
    result = VUAssemblerApp(driver).Run() && result;
  }
  if (result && s.linkAfterBuild) result = LinkerApp(driver).Run();
  return result;
}

int BuildAll(Driver& driver) {
  BuildState& s = driver.state;
  if (!s.GetPchFile().empty()) {
    s.AddUserInclude(paths::FolderPart(s.GetPchFile()), false);
    s.AddCompilerOption("-wchar_t on");
  }
  return RunBuildTools(driver) ? 0 : 1;
}

}  // namespace vx::vsb
