#include "tools.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "dependencies.h"
#include "parsers.h"
#include "vx/paths.h"
#include "vx/words.h"
#include "vx/vs/text.h"

extern char** environ;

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

// The system's reason a program could not be started. A script whose
// interpreter is missing fails as if the script itself were missing, so
// the interpreter is named.
std::string StartFailure(const std::string& program, int error) {
  std::string reason = std::strerror(error);
  if (error == ENOENT) {
    std::ifstream in(program, std::ios::binary);
    std::string first;
    if (in && std::getline(in, first) && first.starts_with("#!")) {
      size_t start = first.find_first_not_of(" \t", 2);
      size_t end = start == std::string::npos ? start : first.find_first_of(" \t\r", start);
      if (start != std::string::npos)
        reason += " (its interpreter " + first.substr(start, end == std::string::npos ? end : end - start) +
                  " cannot be found)";
    }
  }
  return "cannot be started: " + reason;
}

}  // namespace

int RunCaptured(const std::vector<std::string>& args, const std::string& captureFile, std::string* failure) {
  auto fail = [&](std::string why) {
    if (failure != nullptr) *failure = std::move(why);
    return -1;
  };
  if (args.empty() || args[0].empty()) return fail("cannot be started: no program is named");
  std::vector<char*> argv;
  std::vector<std::string> copy = args;
  for (std::string& a : copy) argv.push_back(a.data());
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, paths::Native(captureFile).c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  pid_t pid = 0;
  std::string program = paths::Native(args[0]);
  int started = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (started != 0) return fail(StartFailure(program, started));
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0)
    if (errno != EINTR) return fail(std::string("could not be waited for: ") + std::strerror(errno));
  if (WIFSIGNALED(status)) return fail("ended by signal " + std::to_string(WTERMSIG(status)));
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

int ToolApp::Execute(const std::vector<std::string>& args) {
  std::fflush(stdout);
  startFailure.clear();
  return RunCaptured(args, captureFile, &startFailure);
}

bool ToolApp::CheckOutcome(const char* file, int rc, const std::string& output, int32_t& errors) {
  std::string tool = AppPath(driver_, application_);
  std::string text;
  std::error_code ec;
  if (!startFailure.empty())
    text = tool + " " + startFailure;
  else if (rc == 0 && !output.empty() && !std::filesystem::exists(paths::Native(output), ec))
    text = tool + " reported no error but did not write " + output;
  else
    return true;
  ++errors;
  driver_.output.ReportMessage(ReportIndex(), kError, file, 0, (text + "\n").c_str(), text.c_str());
  return false;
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
  Output& out = driver_.output;
  int32_t errorsBefore = errors;
  out.OutputPrintf("%s\n", path.c_str());
  bool built = BuildCommand(path);
  std::string expected = ExpectedOutput(path);
  std::error_code ec;
  if (!expected.empty()) std::filesystem::remove(paths::Native(expected), ec);
  startFailure.clear();
  int rc = 0;
  bool succeeded = false;
  if (built && !command.empty()) {
    out.VerbosePrintf(Texts(ReportIndex()).commandLine, command.c_str());
    rc = Execute(args_);
    succeeded = rc == 0;
  }
  Parse(errors, warnings);
  if (!CheckOutcome(path.c_str(), rc, succeeded ? expected : std::string(), errors)) {
    succeeded = false;
  } else if (rc != 0 && errors == errorsBefore) {
    ++errors;
    out.ReportMessage(ReportIndex(), kError, path.c_str(), 0, "Unknown error(s)...\n",
                      "Unknown error(s), see output window.");
    out.EchoFile(captureFile);
  }
  result = result && succeeded;
  AfterFile(path, rc);
}

bool ToolApp::RunOverSources(int application, const TokenList& sources, bool precompileFirst) {
  Output& out = driver_.output;
  bool result = true;
  FolderScope scope(driver_.state.GetOutputFolder());
  if (sources.Count() == 0 && !(precompileFirst && !driver_.state.GetPchFile().empty())) return result;
  if (!Entered(driver_, scope)) return false;
  if (!driver_.state.ApplicationExists(application)) {
    out.OutputPrintf(Texts(application).missing, AppPath(driver_, application).c_str());
    return false;
  }
  int32_t errors = 0, warnings = 0;
  out.OutputText(Texts(application).heading);
  QueryVersion();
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
  if (Execute({app, "-version"}) == 0) driver_.output.EchoFile(captureFile);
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
  std::FILE* file = std::fopen(responseFile.c_str(), "w");
  bool written = file != nullptr && std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (file != nullptr && std::fclose(file) != 0) written = false;
  if (!written) {
    driver_.output.OutputPrintf("Whoops....");
    // A response file left from an earlier build must not be compiled with.
    std::remove(responseFile.c_str());
  }
  return written;
}

bool CompilerApp::BeforeSources(bool& result, int32_t& errors, int32_t& warnings) {
  const std::string& pch = driver_.state.GetPchFile();
  if (!pch.empty() && NeedsPrecompile(driver_, pch)) {
    if (!WriteResponseFile(true)) {
      result = false;
      return false;
    }
    BuildOneFile(pch, result, errors, warnings);
  }
  if (driver_.state.cppSources.Count() == 0) return true;
  if (!WriteResponseFile(false)) {
    result = false;
    return false;
  }
  return true;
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

void CompilerApp::AfterFile(const std::string&, int rc) {
  const BuildState& s = driver_.state;
  if (rc != 0 || !(s.preprocessOnly || s.disassembleOnly) || !driver_.vsFolder || driver_.dte.empty()) return;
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
  if (Execute({app}) != 0) return;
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
  if (Execute({app, "--version"}) == 0) driver_.output.EchoFile(captureFile);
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

// ---- Linker ----

void LinkerApp::QueryVersion() {
  std::string app = AppPath(driver_, kAppLinker);
  captureFile = paths::Join(driver_.state.GetOutputFolder(), "LinkerVersion.vxl");
  command = app + " -version" + " > \"" + captureFile + "\"\n";
  if (Execute({app, "-version"}) == 0) driver_.output.EchoFile(captureFile);
}

bool LinkerApp::BuildCommand(const std::string&) {
  std::string app = AppPath(driver_, kAppLinker);
  const BuildState& s = driver_.state;
  std::string responsePath = paths::Join(s.GetOutputFolder(), "_VX_LinkerOptions.crf");
  std::FILE* file = std::fopen(paths::Native(responsePath).c_str(), "w");
  if (file == nullptr) {
    driver_.output.OutputPrintf("Whoops....");
    command.clear();
    return false;
  }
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
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size();
  if (std::fclose(file) != 0 || !written) {
    driver_.output.OutputPrintf("Whoops....");
    command.clear();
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
  if (!driver_.state.ApplicationExists(kAppLinker)) {
    out.OutputPrintf(Texts(kAppLinker).missing, AppPath(driver_, kAppLinker).c_str());
    return false;
  }
  int32_t errors = 0, warnings = 0;
  out.OutputText(Texts(kAppLinker).heading);
  QueryVersion();
  bool result = false, ran = false;
  int rc = 0;
  if (BuildCommand("") && !command.empty()) {
    out.VerbosePrintf(Texts(kAppLinker).commandLine, command.c_str());
    rc = Execute(args_);
    result = rc == 0;
    ran = true;
  }
  if (!captureFile.empty()) Parse(errors, warnings);
  // The output is not removed first: its name comes from the user's
  // settings and may name any file. Only its absence is caught.
  if (ran && !CheckOutcome("", rc, result ? driver_.state.GetOutputFile() : std::string(), errors)) {
    result = false;
  } else if (!result && errors == 0) {
    errors = 1;
    out.ReportMessage(kAppLinker, kError, "", 0, "Unknown error(s)...\n", "Unknown error(s), see output window.");
    if (!captureFile.empty()) out.EchoFile(captureFile);
  }
  out.OutputPrintf(Texts(kAppLinker).summary, errors, warnings);
  return result;
}

bool RunBuildTools(Driver& driver) {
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
