/*
 * Assembles one source file per request. AssemblerRequest picks the action, and an assemble
 * request refreshes the log and runs a fresh tool. Its Run names the files, gathers the switches
 * in one shared string, writes them to a command file and launches the assembler through RunStep.
 * The first step with a non-zero result ends the run. Prepare has to come first, since the later
 * steps use the paths and flags it sets.
 */
#include "assembler_tool.h"

#include <cstring>

#include "vx/plugin/zentrel.h"

namespace vx::cl::assembler {

using namespace vx::zentrel4;

// -- Option set ---------------------------------------------------------------

GCN_Assembler_Pref_Settings::GCN_Assembler_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log)
    : Pref_Settings(ctx, log),
      assembler(std::make_unique<vx::target::EppcAssemblerPrefs>()),
      commandLine(std::make_unique<GcnClData>()) {
  std::memset(commandLine.get(), 0, sizeof *commandLine);
}

GCN_Assembler_Pref_Settings::~GCN_Assembler_Pref_Settings() = default;

VXErr GCN_Assembler_Pref_Settings::ReadPanels() {
  return ReadPanelList({
      Panel(vx::target::kAssemblerPanel, *assembler),
      Panel(kGcnClDataPanel, *commandLine, "Error reading GCN Options panel data"),
  });
}

VXErr GCN_Assembler_Pref_Settings::BuildSwitches(std::string& s) {
  // Panels that cannot be read were reported and stay zero.
  ReadPanels();
  for (const char* word : {"-c", "-nodefaults", "-MD", "-msgstyle parseable", "-progress"})
    AppendWord(s, word);
  const vx::target::EppcAssemblerPrefs& a = *assembler;
  // The off text is empty here, so an unset listing flag adds nothing but AppendWord's blank; the
  // four pairs below add a word either way.
  AddOnOffSwitch(s, a.generateListing != 0, "-list", "");
  AddOnOffSwitch(s, a.labelsNeedColon != 0, "-colons", "-nocolons");
  AddOnOffSwitch(s, a.blanksInOperands != 0, "-space", "-nospace");
  AddOnOffSwitch(s, a.caseSensitive != 0, "-case", "-nocase");
  AddOnOffSwitch(s, a.periodDirectives != 0, "-period", "-noperiod");
  AppendWord(s, "-proc gekko");
  AppendWord(s, "-big");
  // NUL-terminated, read no further than its field.
  const char* prefix = a.prefixFile;
  const size_t length = strnlen(prefix, sizeof a.prefixFile);
  if (length != 0) {
    AppendWord(s, "-prefix");
    if (VXErr err = AppendQuotedPath(context, buildLog, s, std::string_view(prefix, length));
        err != kNoErr)
      return err;
  }
  // Free-form text goes in unquoted, so one field can carry several switches. The field's last
  // byte is never read, which bounds a field without a NUL to its size less one.
  AppendWord(s, std::string_view(commandLine->assemblerSwitches,
                                 strnlen(commandLine->assemblerSwitches,
                                         sizeof commandLine->assemblerSwitches - 1)));
  return kNoErr;
}

// -- Tool ---------------------------------------------------------------------

VXErr AssemblerBuildTool::Prepare() {
  // Sets dataDir and sourceFile, from which the names are built: main.s gives main.s.txt,
  // main.s.bat and main.s.err.txt in that folder, but main.log for the run log.
  VXErr result = BuildTool::Prepare();
  // A failed Prepare has no source to name the files after.
  if (result == kResultOk) MakeFileNames(sourceFile);
  return result;
}

VXErr AssemblerBuildTool::BuildSwitches() {
  if (VXErr err = AppendQuotedPath(context, buildLog, switches, sourceFile); err != kNoErr)
    return err;
  if (isGeneratingDebugInfo) AppendWord(switches, "-g");
  GCN_Assembler_Pref_Settings options(context, buildLog);
  if (VXErr err = options.BuildSwitches(switches); err != kNoErr) return err;
  // The tool is given a folder, not a file; the object it writes there must have the name in
  // objectFile, which RunStep checks.
  AppendWord(switches, "-o");
  return AppendQuotedPath(context, buildLog, switches, dataDir);
}

VXErr AssemblerBuildTool::ParseErrorOutput(std::string_view tool) {
  return ParseToolErrorOutput(context, buildLog, tool, errorFile, runLog, &statistics);
}

VXErr AssemblerBuildTool::StoreObject() {
  int32_t fileNumber = 0;
  VXGetMainFileNumber(context, &fileNumber);
  auto path = std::make_unique<PathSpec>();
  // The record only points at path, so path must outlive the store call.
  ObjectDataRecord record = MakeObjectRecord(*path);
  return VXStoreObjectData(context, fileNumber, &record);
}

VXErr AssemblerBuildTool::Run() {
  if (VXErr r = Prepare()) return r;
  if (VXErr r = BuildSwitches()) return r;
  // Has to precede the two writes, as it removes the command and batch files. It also enters the
  // object and dependency files in outputs, which RunStep keeps only on success.
  if (VXErr r = DeleteTempFiles()) return r;
  if (VXErr r = WriteCommandFile()) return r;
  if (VXErr r = WriteExecFile(kAssemblerTool)) return r;
  return RunStep(kAssemblerTool, {objectFile}, [this]() -> VXErr {
    if (VXErr r = PostProcess()) return r;
    return StoreObject();
  });
}

VXErr DoAssembleRequest(VXPluginPrivateContext* ctx, BuildLog& log) {
  log.SetUp(ctx);
  AssemblerBuildTool tool(ctx, log);
  return tool.Run();
}

VXErr AssemblerRequest(VXPluginPrivateContext* ctx, BuildLog& log, int32_t request) {
  switch (request) {
    case kRequestInitialize:
    case kRequestTerminate:
      // The build log lock is ready from the library's load on.
      return kResultOk;
    case 0:
      return DoAssembleRequest(ctx, log);
    default:
      return kResultUnhandled;
  }
}

}  // namespace vx::cl::assembler
