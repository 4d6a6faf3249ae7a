// Project build: precompiled headers first, then every other file, then the
// link. The link step writes a response file for the linker and a list of
// its inputs, which the next build's dependency check reads.
#include "build.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>

#include "vx/paths.h"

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

}  // namespace

bool RequireOutputFile(Driver& d) {
  if (!d.project.outputFile.empty()) return true;
  // Without it the link would write a program with an empty name.
  d.console.LogMessage(3, "ERROR : The project %s names no output file (VX_OutputFile=) for the configuration '%s'\n",
                       d.project.projectFile.c_str(), d.project.configurationName.c_str());
  return false;
}

int LinkerTool::Build(Driver& d, const LinkJob& job) {
  Console& con = d.console;
  if (job.checkDependencies &&
      !CheckDependencies(d, job.outputFile, job.inputListFile, DependencyList::kOneNameALine)) {
    con.Print("No changes : skipping link of %s\n", job.outputFile.c_str());
    return 0;
  }
  con.LogMessage(1, "Linking %s\n", job.outputFile.c_str());
  // Removed, not left to be overwritten: a program that stands there after
  // the link is then this link's, and an earlier one cannot pass for it.
  const std::string program = paths::Native(job.outputFile);
  if (job.writesProgram && ::unlink(program.c_str()) != 0 && errno != ENOENT) {
    con.LogMessage(3, "ERROR : Linking %s: unable to remove the earlier program %s: %s\n", job.outputFile.c_str(),
                   job.outputFile.c_str(), std::strerror(errno));
    return 1;
  }
  // Both files are written together; when one cannot be opened the link
  // still runs with what was written, as the tool reports the rest.
  std::ofstream response(paths::Native(job.responseFile), std::ios::binary | std::ios::trunc);
  std::ofstream inputs(paths::Native(job.inputListFile), std::ios::binary | std::ios::trunc);
  if (!response || !inputs) {
    con.LogMessage(3, "ERROR : Unable to open file for write: %s\n",
                   (!response ? job.responseFile : job.inputListFile).c_str());
  } else {
    response << " -o " << job.outputFile << "\n";
    for (const std::string& o : job.options) response << o << "\n";
    if (!job.linkerCommandFile.empty()) {
      if (d.targetKind != kTargetPs2) response << " -lcf";
      response << " " << job.linkerCommandFile << "\n";
      inputs << job.linkerCommandFile << "\n";
    }
    for (const std::string& f : job.libraryFolders) response << "-L\"" << f << "\"\n";
    for (const std::string& o : job.objects) {
      response << " " << o << "\n";
      inputs << o << "\n";
    }
    for (const std::string& lib : job.systemLibraries) {
      response << "-l" << lib << "\n";
      con.LogMessage(2, "Adding file : %s\n", lib.c_str());
    }
  }
  response.close();
  inputs.close();
  Command c{.argv = {paths::Native(Path()), "@" + paths::Native(job.responseFile)}, .display = "\"" + Path() + "\" @" + job.responseFile};
  con.LogMessage(2, "CMDLINE : %s\n", c.display.c_str());
  CommandEnd end;
  const int result = RunCommand(con, c, &end);
  // The linker's own messages went to standard output; a linker that could
  // not start, was killed or failed is named with how it ended all the same.
  if (result != 0) {
    con.LogMessage(3, "ERROR : Linking %s: tool '%s' (%s) %s\n", job.outputFile.c_str(), Name().c_str(),
                   Path().c_str(), DescribeEnd(end).c_str());
    return result;
  }
  // A linker that answers success without writing the program has built
  // nothing the user can run.
  struct stat st {};
  if (job.writesProgram && ::stat(program.c_str(), &st) != 0) {
    con.LogMessage(3, "ERROR : Linking %s: tool '%s' (%s) %s but did not write %s\n", job.outputFile.c_str(),
                   Name().c_str(), Path().c_str(), DescribeEnd(end).c_str(), job.outputFile.c_str());
    return 1;
  }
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
  job.writesProgram = true;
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
  // Any failure of the linker ends here: there is no listing to open.
  if (linker->Build(d, job) != 0) return 1;
  return OpenInSlickEdit(con, paths::Join(out, std::string(paths::Stem(d.project.outputFile)) + ".s"));
}

}  // namespace vx::slick
