// Relocatable modules: the option set of their partial links, the module
// tool's two runs and the forced copy of the linker command file that keeps
// the main program's symbols the modules import.
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "linker_tool.h"
#include "vx/output_file.h"
#include "vx/plugin/zentrel.h"

namespace vx::cl::linker {

using namespace vx::zentrel4;

namespace {

// Copies from over to (replacing it whole, or leaving it as it was) and
// appends tail; false when either file cannot be opened or written.
bool CopyAndAppend(const std::string& from, const std::string& to, const std::string& tail) {
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (in == nullptr) return false;
  vx::files::OutputFile out;
  bool ok = out.Open(to);
  char buffer[8192];
  for (size_t n; ok && (n = std::fread(buffer, 1, sizeof buffer, in)) != 0;) ok = out.Write(buffer, n);
  ok = ok && !std::ferror(in);
  std::fclose(in);
  return ok && out.Write(tail) && out.Commit();
}

}  // namespace

// -- Option set ---------------------------------------------------------------

void GCN_Module_Pref_Settings::AddProjectTypeSwitches(std::string& switches) {
  // A module is always a partial link, whatever the project builds.
  for (const char* word : {"-opt_partial", "-strip_partial", "-main _prolog"})
    AppendWord(switches, word);
}

void GCN_Module_Pref_Settings::AddLinkerFlagSwitches(std::string& switches) {
  AddOnOffSwitch(switches, linker.generateSymbolics != 0, "-sym on", "-sym off");
  if (linker.fullPathNames != 0) AppendWord(switches, "-sym full");
  if (linker.generateLinkMap != 0) AppendWord(switches, "-map");
  AddOnOffSwitch(switches, linker.suppressWarnings != 0, "-warn off", "-warn on");
  AddOnOffSwitch(switches, linker.listUnusedInMap != 0, "-mapunused", "-nomapunused");
}

// -- Module tool --------------------------------------------------------------

VXErr MakerelBuildTool::Prepare() {
  if (VXErr err = BuildTool::Prepare(); err != kResultOk) return err;
  if (argument.empty()) return kResultFileError;
  argument = JoinPath(dataDir, argument);
  char here[4096];
  if (::getcwd(here, sizeof here) == nullptr) {
    ReportAdapterError(context, buildLog,
                       Format("Unable to read the current folder : %s", std::strerror(errno)));
    return kResultFileError;
  }
  // The tool writes its import list into the folder it runs in.
  if (::chdir(dataDir.c_str()) != 0) {
    ReportAdapterError(
        context, buildLog,
        Format("Unable to make the target data folder current : %s", dataDir.c_str()));
    return kResultFileError;
  }
  savedDirectory = here;
  MakeFileNames(argument);
  return kResultOk;
}

VXErr MakerelBuildTool::Run() {
  if (VXErr r = Prepare()) return r;
  // An earlier build's import list must not stand in for this one's; a
  // project's own file of that name is kept, and the tool does not run.
  VXErr result = RefuseProjectFile(argument);
  projectFileInTheWay = result != kResultOk;
  if (result == kResultOk) std::remove(argument.c_str());
  if (result == kResultOk) result = WriteExecFile(kModuleTool);
  if (result == kResultOk) result = SpawnTool();
  if (result == kResultOk) result = ParseErrorOutput(kModuleTool);
  if (result == kResultOk) result = CheckToolOutcome(kModuleTool, {});
  if (::chdir(savedDirectory.c_str()) != 0)
    ReportAdapterError(
        context, buildLog,
        Format("Unable to make the folder current again : %s", savedDirectory.c_str()));
  return result;
}

VXErr MakerelBuildTool::WriteExecFile(std::string_view tool) {
  return WriteBatchLine(std::string(tool) + " " + switches + " 2> \"" + errorFile + "\"\n",
                        {tool, errorFile});
}

VXErr MakerelBuildTool::ParseErrorOutput(std::string_view /*tool*/) {
  return ReportErrorLines("Makerel error generating relocatable modules.");
}

VXErr MakerelBuildTool::ReadImportList(std::string& text) {
  // A run that never reached the data folder has no list to read, and a
  // bare name must not be read from wherever the process stands.
  std::FILE* f = dataDir.empty() ? nullptr : std::fopen(argument.c_str(), "rb");
  if (f == nullptr) {
    ReportAdapterError(context, buildLog,
                       Format("Unable to open import file :  %s", argument.c_str()));
    return kResultFileError;
  }
  char buffer[4096];
  for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) != 0;) text.append(buffer, n);
  std::fclose(f);
  return kResultOk;
}

// -- Module links -------------------------------------------------------------

VXErr GCN_Module::MakeForcedCopy(const std::string& lcf, const std::string& importText) {
  forcedLcfFile.clear();
  PathSpec folder{};
  if (VXErr err = VXGetTargetDataDirectory(context, &folder); err != kNoErr) {
    // The link goes on with the file as it is, as after a failed import step.
    ReportAdapterError(context, buildLog,
                       Format("VXGetTargetDataDirectory API failed.\nVXResult : %ld.", long{err}));
    return kNoErr;
  }
  const std::string forced = JoinPath(PathOf(folder), "ForcedLCFFile.lcf");
  if (!CopyAndAppend(lcf, forced, "FORCEACTIVE\n{\n" + importText + "}")) {
    ReportAdapterError(context, buildLog,
                       Format("Unable to write the forced linker command file %s from %s",
                              forced.c_str(), lcf.c_str()));
    return kResultFileError;
  }
  forcedLcfFile = forced;
  return kNoErr;
}

VXErr GCN_Module_Parser::RunMakerelImport(std::string& importText) {
  MakerelBuildTool tool(context, buildLog);
  tool.SetArgument("import.lst");
  std::string switches;
  AppendWord(switches, moduleOutputList);
  tool.SetSwitches(switches);
  // Without the list the main link goes on, keeping no symbols for the
  // modules; the failure has been reported. A project's file in the list's
  // place stops the link: it is no list of this run's.
  VXErr result = tool.Run();
  if (tool.ProjectFileInTheWay()) return result;
  tool.ReadImportList(importText);
  return kResultOk;
}

VXErr GCN_Module_Parser::RunMakerelBuildRels() {
  MakerelBuildTool tool(context, buildLog);
  tool.SetArgument("BuildRels");
  std::string switches;
  AppendWord(switches, moduleOutputList);
  tool.SetSwitches(switches);
  return tool.Run();
}

}  // namespace vx::cl::linker
