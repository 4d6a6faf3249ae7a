// Tools, registries, the compile step for one file, the dependency check
// and the relay of a tool's captured messages.
#include "tools.h"

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <vector>

#include "driver.h"
#include "vx/make_deps.h"
#include "vx/paths.h"
#include "vx/step_check.h"
#include "vx/tool_messages.h"

namespace vx::slick {

namespace {

bool IsPrecompiledHeaderSource(std::string_view file) {
  std::string_view ext = paths::Extension(file);
  return EqualsIgnoringCase(ext, ".pch") || EqualsIgnoringCase(ext, ".pch++");
}

bool IsPrecompiledHeader(std::string_view file) {
  std::string_view ext = paths::Extension(file);
  return EqualsIgnoringCase(ext, ".mch") || EqualsIgnoringCase(ext, ".mch++");
}

}  // namespace

void BuildTool::SetAssociations(const std::string& text) {
  for (const std::string& ext : vx::text::SplitAt(text, ';')) associations_.Append(ext);
}

bool BuildTool::HasAssociation(const std::string& extension) const {
  for (const std::string& a : associations_)
    if (EqualsIgnoringCase(a, extension)) return true;
  return false;
}

CompilerTool* CreateCompilerTool(Driver& d, const std::string& name, const std::string& path,
                                 const std::string& includeSwitch) {
  if (d.tools.compilers.size() >= kMaxToolsPerRegistry) {
    d.console.LogMessage(3, "ERROR : Compiler limit exceeded\n");
    return nullptr;
  }
  d.tools.compilers.push_back(std::make_unique<CompilerTool>(name, path, includeSwitch));
  return d.tools.compilers.back().get();
}

LinkerTool* CreateLinkerTool(Driver& d, const std::string& name, const std::string& path) {
  if (d.tools.linkers.size() >= kMaxToolsPerRegistry) {
    d.console.LogMessage(3, "ERROR : Linker limit exceeded\n");
    return nullptr;
  }
  d.tools.linkers.push_back(std::make_unique<LinkerTool>(name, path));
  return d.tools.linkers.back().get();
}

CompilerTool* FindToolForFile(Driver& d, const std::string& file) {
  std::string ext(paths::Extension(file));
  for (auto& tool : d.tools.compilers)
    if (tool->HasAssociation(ext)) return tool.get();
  return nullptr;
}

LinkerTool* FindLinker(Driver& d, const std::string& file) {
  d.console.LogMessage(2, "Finding linker for file : %s\n", file.c_str());
  for (auto& tool : d.tools.linkers)
    if (EqualsIgnoringCase(tool->Name(), "LINKER")) return tool.get();
  return nullptr;
}

LinkerTool* FindLinkerForFile(Driver& d, const std::string& file) {
  std::string ext(paths::Extension(file));
  for (auto& tool : d.tools.linkers)
    if (tool->HasAssociation(ext)) return tool.get();
  return nullptr;
}

std::string MakeObjectName(const Driver& d, const std::string& outputFolder, const std::string& source) {
  std::string_view ext = paths::Extension(source);
  std::string objectExt = d.targetKind == kTargetX86 ? ".obj" : ".o";
  if (EqualsIgnoringCase(ext, ".pch")) objectExt = ".mch";
  else if (EqualsIgnoringCase(ext, ".pch++")) objectExt = ".mch++";
  return paths::Join(outputFolder, std::string(paths::Stem(source)) + objectExt);
}

namespace {

// The compile response file: options, prefix file, then the user include
// folders, the separator switch, the current folder and the system folders.
std::string CompileResponseText(const CompilerTool& tool, const CompileJob& job) {
  std::ostringstream out;
  const std::string& sw = tool.IncludeSwitch();
  if (job.action == kActionListing) out << "-S\n";
  if (job.action == kActionPreprocess) out << "-P\n";
  if (job.options)
    for (const std::string& o : *job.options) out << o << "\n";
  if (!job.prefixFile.empty()) out << " -prefix \"" << job.prefixFile << "\"\n";
  if (job.userIncludes)
    for (const std::string& f : *job.userIncludes) out << " " << sw << " \"" << f << "\" \n";
  out << " " << sw << "-\n";
  out << " " << sw << " .\n";
  if (job.systemIncludes)
    for (const std::string& f : *job.systemIncludes) out << " " << sw << "  \"" << f << "\" \n";
  return out.str();
}

}  // namespace

int CompilerTool::Build(Driver& d, const CompileJob& job) {
  Console& con = d.console;
  if (job.checkDependencies &&
      !CheckDependencies(d, job.objectFile, job.dependencyFile, DependencyList::kMakeRules, job.sourceFile)) {
    con.LogMessage(2, "File unchanged. Skip rebuild of %s \n\n", job.sourceFile.c_str());
    return 0;
  }
  auto fail = [&](const std::string& why) {
    con.LogMessage(3, "ERROR : Compiling %s: %s\n", job.sourceFile.c_str(), why.c_str());
    return 1;
  };
  // A path that the response file cannot carry would reach the tool cut in
  // two: the compile stops, naming it.
  std::vector<const std::string*> quoted = {&job.prefixFile};
  for (const auto* list : {job.userIncludes, job.systemIncludes})
    if (list != nullptr)
      for (const std::string& f : *list) quoted.push_back(&f);
  for (const std::string* path : quoted)
    if (!tool_step::Quotable(*path)) return fail(tool_step::UnquotableReason(*path));
  // A response file that cannot be written would leave the tool an earlier
  // one, or none: the compile stops, naming it.
  if (std::string why = tool_step::WriteStepFile(paths::Native(job.responseFile), CompileResponseText(*this, job));
      !why.empty())
    return fail(why);
  // Every value is one argument of the tool; the ">" of the shown command
  // line is carried out by capturing the tool's standard output.
  // Paths reach the tool in this host's form; the shown line keeps them as
  // the project wrote them.
  using paths::Native;
  Command c{.stdoutFile = job.errorsFile};
  if (EqualsIgnoringCase(Name(), "Assembler") && d.targetKind == kTargetPs2) {
    c.argv = {Native(Path()), "-gnu", "-o", Native(job.objectFile), Native(job.sourceFile)};
    c.display = Path() + " -gnu  -o " + job.objectFile + ">" + job.errorsFile + " " + job.sourceFile;
  } else {
    const std::string& out =
        EqualsIgnoringCase(Name(), "VUAssembler") && d.targetKind == kTargetPs2 ? job.objectFile : job.outputFolder;
    c.argv = {Native(Path()), "@" + Native(job.responseFile), Native(job.sourceFile), "-o", Native(out)};
    c.display = "\"" + Path() + "\" @" + job.responseFile + " " + job.sourceFile + " -o " + out + ">" + job.errorsFile;
  }
  con.PrintToolBanner("Varnixcraft Compile", c.display, job.responseFile);
  con.LogMessage(1, "Compiling %s\n", job.sourceFile.c_str());
  con.LogMessage(2, "CMDLINE : %s\n", c.display.c_str());
  // The object (or precompiled header) is the step's output under the one
  // rule: removed first, so that a tool that writes nothing leaves nothing
  // to pass the next build's dependency check, and removed again when the
  // compile fails.
  tool_step::StepOutputs outputs;
  if (job.action == kActionCompile || job.action == kActionPrecompile) outputs.Add(Native(job.objectFile));
  if (std::string why = outputs.Clear(); !why.empty()) return fail(why);
  const std::string tool = "tool '" + Name() + "' (" + Path() + ")";
  CommandEnd end;
  RunCommand(con, c, &end);
  if (end.kind != CommandEnd::kExited && end.kind != CommandEnd::kSignalled)
    // Nothing ran, so there are no messages to relay: say what could not run.
    return fail(tool_step::DescribeFailure(tool, end));
  const int errors = RelayToolErrors(d, job.errorsFile);
  if (!end.Succeeded()) {
    // A tool that fails without an error message of its own is named, with
    // how it ended, or the user sees nothing but "Compiling".
    if (errors == 0) fail(tool + " " + tool_step::DescribeEnd(end) + " and reported no error");
    return 1;
  }
  if (errors != 0) return 1;
  if (std::string problem = outputs.Check(tool); !problem.empty()) return fail(problem);
  outputs.Keep();
  return 0;
}

int CompileFile(Driver& d, const std::string& file, TokenList& objects, bool checkDependencies, int action) {
  Console& con = d.console;
  CompilerTool* tool = FindToolForFile(d, file);
  if (!tool) {
    con.LogMessage(2, "Warning : Could not find tool to build %s....skipping.\n", file.c_str());
    return 0;
  }
  const std::string& outFolder = d.project.outputFolder;
  if (!EnsureDirectory(con, outFolder)) return 1;
  std::string name(paths::FileName(file));
  std::string stem(paths::Stem(file));
  CompileJob job{
      .checkDependencies = checkDependencies,
      .objectFile = MakeObjectName(d, outFolder, file),
      .dependencyFile = paths::Join(outFolder, stem + ".d"),
      .errorsFile = outFolder + paths::kSeparator + name + "_errors.txt",
      .outputFolder = outFolder,
      .sourceFile = file,
      .responseFile = outFolder + paths::kSeparator + name + "_compile.txt",
      .listingFile = paths::Join(outFolder, stem + ".s"),
      .preprocessedFile = paths::Join(outFolder, stem + ".i"),
  };
  const std::string& prefix = d.project.prefixFile;
  if (EqualsIgnoringCase(tool->Name(), "VUAssembler")) {
    // The vector-unit assembler takes no prefix file.
  } else if (IsPrecompiledHeaderSource(file) && (action == kActionPrecompile || action == kActionCompile) &&
             IsPrecompiledHeader(prefix)) {
    con.LogMessage(2, "Skipping the include of the file %s in the %s file. \n\n", prefix.c_str(), file.c_str());
  } else {
    job.prefixFile = prefix;
  }
  job.systemIncludes = &d.config.systemIncludes;
  job.userIncludes = &d.project.userIncludes;
  job.action = action;
  job.options = RequireOptionSet(d, tool->Name());
  if (!job.options) return 1;
  if (tool->Build(d, job) != 0) return 1;
  if (IsPrecompiledHeader(job.objectFile)) {
    con.LogMessage(2, "Skipping include of %s in object list, .mch files are not included in the object list. \n",
                   job.objectFile.c_str());
  } else {
    con.LogMessage(2, "Adding %s to the object list. \n", job.objectFile.c_str());
    objects.Append(job.objectFile);
  }
  if (action == kActionListing) return OpenInSlickEdit(con, job.listingFile);
  if (action == kActionPreprocess) return OpenInSlickEdit(con, job.preprocessedFile);
  return 0;
}

namespace {

// The driver's words for the dates the check compared: every file's own
// and the target's, a file dated in the future warned of.
class DateLog {
 public:
  explicit DateLog(Console& con) : con_(con) {}
  void operator()(const step_check::Seen& seen) {
    if (std::string warning = make_deps::FutureTimeWarning(seen.path, seen.when); !warning.empty())
      con_.LogMessage(3, "Warning : %s; Clock skew detected. Your build may be incomplete.\n", warning.c_str());
    if (seen.role == step_check::Role::kOutput) {
      targetText_ = DateText(seen.when.tv_sec);
      return;
    }
    lastText_ = DateText(seen.when.tv_sec);
    con_.LogMessage(2, "Dependency %s \n", seen.path.c_str());
    Times();
  }
  void Times() const {
    con_.LogMessage(2, "Dependency modified : %s", lastText_.c_str());
    con_.LogMessage(2, "Object modified     : %s", targetText_.c_str());
  }

 private:
  Console& con_;
  std::string targetText_, lastText_;
};

bool ReportVerdict(Driver& d, const step_check::Verdict& v, const std::string& listFile, const DateLog& dates) {
  Console& con = d.console;
  // The check's own reason, as ninja's explain gives it, in verbose mode.
  con.LogMessage(2, "Explain : %s\n", step_check::Explain(v).c_str());
  using step_check::Why;
  switch (v.why) {
    case Why::kUpToDate: return false;
    case Why::kOutputMissing:
    case Why::kListMissing: con.LogMessage(2, "\t Rebuild : %s missing\n", v.path.c_str()); break;
    case Why::kOutputUndated: con.LogMessage(2, "Stat failure on object file %s\n", v.path.c_str()); break;
    // A power cut right after a step can leave its output empty with a
    // fresh time: as good as missing.
    case Why::kOutputEmpty: con.LogMessage(2, "\t Rebuild : %s is empty\n", v.path.c_str()); break;
    // A list that cannot tell what the target was made from (cut short by
    // a power cut, empty, not in make's form) is as good as missing.
    case Why::kListUnusable:
      con.LogMessage(2, "\t Rebuild : %s cannot be used: %s\n", v.path.c_str(), v.detail.c_str());
      break;
    case Why::kInputsChanged:
      con.LogMessage(2, "Link inputs changed since the last link of %s : %s\n", v.output.c_str(), v.detail.c_str());
      break;
    // make stops on a prerequisite it cannot find; the target is built
    // again, but never without a word.
    case Why::kPrerequisiteMissing:
      con.LogMessage(3, "Warning : %s, named in %s, cannot be found; %s is built again\n", v.path.c_str(),
                     listFile.c_str(), v.output.c_str());
      break;
    case Why::kNewer:
      con.LogMessage(2, "Dependency on %s causing rebuild\n", v.path.c_str());
      dates.Times();
      break;
  }
  return true;
}

}  // namespace

bool CheckDependencies(Driver& d, const std::string& target, const std::string& listFile, DependencyList form,
                       const std::string& source) {
  d.console.LogMessage(1, "Checking dependencies on %s\n", target.c_str());
  DateLog dates(d.console);
  const step_check::Step step{.output = target, .source = source, .list = listFile,
                              .oneNameALine = form == DependencyList::kOneNameALine};
  return ReportVerdict(d, step_check::Check(step, std::ref(dates)), listFile, dates);
}

bool CheckLinkInputs(Driver& d, const std::string& output, const std::string& inputList,
                     const std::vector<std::string>& inputs, const std::string& map) {
  d.console.LogMessage(1, "Checking dependencies on %s\n", output.c_str());
  DateLog dates(d.console);
  step_check::LinkStep step{.output = output, .record = inputList, .names = inputs, .inputs = {}};
  for (const std::string& name : inputs) step.inputs.push_back({name});
  if (!map.empty()) step.alsoWritten.push_back(map);
  return ReportVerdict(d, step_check::CheckLink(step, std::ref(dates)), inputList, dates);
}

int RelayToolErrors(Driver& d, const std::string& errorsFile) {
  Console& con = d.console;
  std::ifstream in(paths::Native(errorsFile), std::ios::binary);
  if (!in) {
    con.LogMessage(3, "ERROR: Unable to open file for read: %s\n", errorsFile.c_str());
    return -1;
  }
  std::string cwd;
  {
    std::vector<char> buffer(8192);
    if (::getcwd(buffer.data(), buffer.size())) cwd = buffer.data();
    else con.LogMessage(3, "WARNING: Unable to read current directory.\n");
  }
  // A placed message becomes the one line SlickEdit finds in its build
  // window, a file named without a folder taken from the current one; the
  // rest stands as the tool wrote it.
  int errors = 0;
  tool_messages::Reader reader(tool_messages::Form::kPlain, "", [&](const tool_messages::Message& m) {
    if (m.kind == tool_messages::Kind::kError) ++errors;
    if (!m.placed) {
      con.PrintText(m.raw);
      return;
    }
    const std::string where = paths::FolderPart(m.file).empty() && !cwd.empty() ? cwd + paths::kSeparator : "";
    con.PrintText(where + m.file + "(" + m.line + ") : " + m.kindName + " : " + m.text + "\n");
  });
  tool_messages::Read(in, 8191, reader);
  return errors;
}

}  // namespace vx::slick
