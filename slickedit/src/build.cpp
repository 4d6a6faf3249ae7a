// Project build: precompiled headers first, then every other file, then the
// link. The link step writes a response file for the linker and, when the
// link succeeded, a list of its inputs, which the next build's dependency
// check reads: a link is due when an input is newer than the program or the
// inputs are not those of the last good link.
#include "build.h"

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "vx/paths.h"
#include "vx/step_check.h"

namespace vx::slick {

namespace {

bool IsPrecompiledHeaderSource(std::string_view file) {
  std::string_view ext = paths::Extension(file);
  return EqualsIgnoringCase(ext, ".pch") || EqualsIgnoringCase(ext, ".pch++");
}

LinkJob MakeLinkJob(Driver& d, const std::string& outputFile, bool checkDependencies) {
  const std::string& out = d.project.outputFolder;
  std::string stem(paths::Stem(outputFile));
  LinkJob job;
  job.checkDependencies = checkDependencies;
  job.outputFolder = out;
  job.outputFile = outputFile;
  job.inputListFile = paths::Join(out, stem + ".LinkDep.txt");
  job.responseFile = out + paths::kSeparator + stem + "_link.txt";
  return job;
}

// Every source builds its object under its own name in the output folder,
// so two sources of one name (in two folders) would write one object, the
// second over the first, and the link would take it twice. Such a build is
// refused, naming both sources.
bool ObjectsAreDistinct(Driver& d) {
  std::vector<step_check::ObjectStep> steps;
  for (const std::string& file : d.project.files.Items())
    if (FindToolForFile(d, file)) steps.push_back({file, MakeObjectName(d, d.project.outputFolder, file)});
  const std::vector<step_check::SharedObject> shared = step_check::SharedObjects(steps);
  for (const step_check::SharedObject& pair : shared)
    d.console.LogMessage(3, "ERROR : The sources %s and %s would both write the object %s; rename one of them\n",
                         pair.first.c_str(), pair.second.c_str(), pair.object.c_str());
  return shared.empty();
}

// Extensions of C, C++ and assembly sources and precompiled headers.
constexpr std::string_view kSourceExtensions[] = {".c", ".cc", ".cp", ".cpp", ".cxx", ".c++", ".i",
                                                  ".ii", ".s", ".asm", ".pch", ".pch++"};

// A source that no tool of the system configuration takes would leave its
// part of the program unbuilt while the rest links: the build is refused,
// naming every such source. Headers, notes and other files stay skipped.
bool SourcesHaveTools(Driver& d) {
  std::string unbuilt;
  for (const std::string& file : d.project.files.Items()) {
    std::string_view extension = paths::Extension(file);
    bool source = false;
    for (std::string_view known : kSourceExtensions) source = source || EqualsIgnoringCase(extension, known);
    if (!source || FindToolForFile(d, file) || FindLinkerForFile(d, file)) continue;
    unbuilt += (unbuilt.empty() ? "" : ", ") + file;
  }
  if (unbuilt.empty()) return true;
  d.console.LogMessage(3, "ERROR : No tool of the system configuration builds the sources %s of the project %s; "
                          "add their extensions to a tool's Associations\n",
                       unbuilt.c_str(), d.project.projectFile.c_str());
  return false;
}

}  // namespace

bool RequireOutputFile(Driver& d) {
  if (!d.project.outputFile.empty()) return true;
  // Without it the link would write a program with an empty name.
  d.console.LogMessage(3, "ERROR : The project %s names no output file (VX_OutputFile=) for the configuration '%s'\n",
                       d.project.projectFile.c_str(), d.project.configurationName.c_str());
  return false;
}

// A path as the linker's response file takes it: in double quotes when it
// holds a blank, which would split it into several words; as it stands
// otherwise. One that cannot stand there at all is kept in `unquotable`.
void AppendResponsePath(std::string& text, const std::string& path, std::string& unquotable) {
  if (!tool_step::Quotable(path)) {
    if (unquotable.empty()) unquotable = path;
    return;
  }
  if (path.find_first_of(" \t") == std::string::npos) text += path;
  else text += "\"" + path + "\"";
}

// The inputs of a link in the order it takes them, as its input list
// records them: the linker command file, then every object.
std::vector<std::string> LinkInputs(const LinkJob& job) {
  std::vector<std::string> names;
  if (!job.linkerCommandFile.empty()) names.push_back(job.linkerCommandFile);
  for (const std::string& o : job.objects) names.push_back(o);
  return names;
}

namespace {

// The map the linker's options ask for ("-map"), or "" when they ask for
// none: the linker writes it beside the program.
std::string RequestedMap(const LinkJob& job) {
  for (const std::string& o : job.options)
    if (step_check::AsksForMap(o)) return step_check::LinkMap(job.outputFile);
  return {};
}

}  // namespace

int LinkerTool::Build(Driver& d, const LinkJob& job) {
  Console& con = d.console;
  // A source added, removed or renamed changes the inputs without making
  // any file newer than the program: the list of the last good link's
  // inputs tells.
  if (job.checkDependencies &&
      !CheckLinkInputs(d, job.outputFile, job.inputListFile, LinkInputs(job), RequestedMap(job))) {
    con.Print("No changes : skipping link of %s\n", job.outputFile.c_str());
    return 0;
  }
  con.LogMessage(1, "Linking %s\n", job.outputFile.c_str());
  auto fail = [&](const std::string& why) {
    con.LogMessage(3, "ERROR : Linking %s: %s\n", job.outputFile.c_str(), why.c_str());
    return 1;
  };
  std::string response;
  std::string unquotable;
  response += " -o ";
  AppendResponsePath(response, job.outputFile, unquotable);
  response += "\n";
  for (const std::string& o : job.options) response += o + "\n";
  if (!job.linkerCommandFile.empty()) {
    response += d.targetKind != kTargetPs2 ? " -lcf " : " ";
    AppendResponsePath(response, job.linkerCommandFile, unquotable);
    response += "\n";
  }
  for (const std::string& f : job.libraryFolders) {
    if (!tool_step::Quotable(f) && unquotable.empty()) unquotable = f;
    response += "-L\"" + f + "\"\n";
  }
  for (const std::string& o : job.objects) {
    response += " ";
    AppendResponsePath(response, o, unquotable);
    response += "\n";
  }
  for (const std::string& lib : job.systemLibraries) {
    response += "-l" + lib + "\n";
    con.LogMessage(2, "Adding file : %s\n", lib.c_str());
  }
  if (!unquotable.empty()) return fail(tool_step::UnquotableReason(unquotable));
  // The response file is made afresh; one that cannot be written stops the
  // link, named, rather than leave the linker an earlier one.
  if (std::string why = tool_step::WriteStepFile(paths::Native(job.responseFile), response); !why.empty())
    return fail(why);
  // The input list records the inputs of the last good link: the earlier
  // one goes first, and this link's is written only when it succeeded, so
  // that a failed or stopped link leaves none and the next build links.
  const step_check::LinkRecord inputList(job.inputListFile);
  if (std::string why = inputList.Clear(); !why.empty()) return fail(why);
  // The program (or listing) is the step's output under the one rule:
  // removed first, the link in its place and never what it points at, so
  // that an earlier one cannot pass for this link's; checked afterwards;
  // removed when the link fails.
  tool_step::StepOutputs outputs;
  outputs.Add(paths::Native(job.product));
  if (std::string why = outputs.Clear(); !why.empty()) return fail(why);
  Command c{.argv = {paths::Native(Path()), "@" + paths::Native(job.responseFile)}, .display = "\"" + Path() + "\" @" + job.responseFile};
  con.LogMessage(2, "CMDLINE : %s\n", c.display.c_str());
  CommandEnd end;
  const int result = RunCommand(con, c, &end);
  // The linker's own messages went to standard output; a linker that could
  // not start, was killed or failed is named with how it ended all the same.
  const std::string tool = "tool '" + Name() + "' (" + Path() + ")";
  if (result != 0) {
    fail(tool_step::DescribeFailure(tool, end));
    return result;
  }
  // A linker that answers success without writing the program has built
  // nothing the user can run.
  if (std::string problem = outputs.Check(tool); !problem.empty()) return fail(problem);
  outputs.Keep();
  if (std::string why = inputList.Write(LinkInputs(job), "input list"); !why.empty()) return fail(why);
  return 0;
}

bool PrecompileHeaders(Driver& d, bool checkDependencies) {
  TokenList headers;  // precompiled headers are never linked
  bool built = true;
  for (const std::string& file : d.project.files.Items()) {
    if (IsPrecompiledHeaderSource(file) &&
        CompileFile(d, file, headers, checkDependencies, kActionPrecompile) != 0) {
      d.console.LogMessage(3, "ERROR : The precompiled header %s was not built\n", file.c_str());
      built = false;
    }
  }
  return built;
}

int LinkProject(Driver& d, const TokenList& objects, bool checkDependencies) {
  Console& con = d.console;
  if (!RequireOutputFile(d) || !EnsureDirectory(con, d.project.outputFolder)) return 1;
  LinkJob job = MakeLinkJob(d, d.project.outputFile, checkDependencies);
  job.product = d.project.outputFile;
  job.linkerCommandFile = d.project.linkerCommandFile;
  job.libraryFolders = d.config.libraryFolders;
  job.systemLibraries = d.project.systemLibraries;
  job.objects = objects;
  LinkerTool* linker = FindLinker(d, d.project.outputFile);
  if (!linker) {
    con.LogMessage(3, "ERROR : Could not find tool to build %s\n", d.project.outputFile.c_str());
    return -1;
  }
  const TokenList* options = RequireOptionSet(d, linker->Name());
  if (!options) return -1;
  job.options = *options;
  for (const std::string& file : d.project.files.Items()) {
    if (FindLinkerForFile(d, file) == linker) {
      con.LogMessage(2, "Adding file : %s\n", file.c_str());
      job.objects.Append(file);
    }
  }
  return linker->Build(d, job);
}

int Build(Driver& d, bool checkDependencies) {
  Console& con = d.console;
  if (!EnsureDirectory(con, d.project.outputFolder)) return 1;
  std::string outputFolders(paths::FolderPart(d.project.outputFile));
  if (!outputFolders.empty() && !EnsureDirectory(con, outputFolders)) return 1;
  if (!ObjectsAreDistinct(d) || !SourcesHaveTools(d)) return 1;
  // The sources would be compiled against a stale or missing header.
  if (!PrecompileHeaders(d, checkDependencies)) return 1;
  TokenList objects;
  bool anySource = false;
  bool anyTaken = false;
  bool failed = false;
  for (const std::string& file : d.project.files.Items()) {
    if (IsPrecompiledHeaderSource(file)) continue;
    anySource = true;
    // Headers and notes in a project are skipped one by one; files that the
    // linker takes (libraries, prebuilt objects) count as work too.
    if (FindToolForFile(d, file) || FindLinkerForFile(d, file)) anyTaken = true;
    if (CompileFile(d, file, objects, checkDependencies, kActionCompile) != 0) failed = true;
  }
  if (!anySource) {
    con.LogMessage(3, "ERROR : The project %s lists no file to build for the configuration '%s'\n",
                   d.project.projectFile.c_str(), d.project.configurationName.c_str());
    return 1;
  }
  if (failed) return 1;
  if (!anyTaken) {
    con.LogMessage(3, "ERROR : No tool of the system configuration builds any file of the project %s\n",
                   d.project.projectFile.c_str());
    return 1;
  }
  return LinkProject(d, objects, checkDependencies);
}

int DisassembleOutput(Driver& d) {
  Console& con = d.console;
  const std::string& out = d.project.outputFolder;
  if (!RequireOutputFile(d) || !EnsureDirectory(con, out)) return 1;
  LinkJob job = MakeLinkJob(d, out, false);
  LinkerTool* linker = FindLinker(d, d.project.outputFile);
  if (!linker) {
    con.LogMessage(3, "ERROR : Could not find tool to build %s\n", d.project.outputFile.c_str());
    return -1;
  }
  job.options.Append("-S");
  job.options.Append(d.project.outputFile);
  job.product = paths::Join(out, std::string(paths::Stem(d.project.outputFile)) + ".s");
  // Any failure of the linker ends here: there is no listing to open.
  if (linker->Build(d, job) != 0) return 1;
  return OpenInSlickEdit(con, job.product);
}

}  // namespace vx::slick
