/*
 * Disassembles one project file with the command-line linker and opens the listing in the editor.
 * The request function builds a tool, prepares it and runs it. Preparing turns the option panels
 * into switch text, adds the output folder and the input, and settles the listing's name. Running
 * relies on that state, so it must come second and only after a successful Prepare.
 */
#include "disasm_tool.h"

#include <cstdio>
#include <cstring>

#include "linker_tool.h"
#include "vx/paths.h"
#include "vx/plugin/zentrel.h"

namespace vx::cl::linker {

using namespace vx::zentrel4;

GCN_Disasm_Pref_Settings::GCN_Disasm_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log)
    : Pref_Settings(ctx, log), commandLine(std::make_unique<GcnClData>()) {
  // With the block zeroed, a panel that cannot be read yields an empty extra switch text.
  std::memset(commandLine.get(), 0, sizeof *commandLine);
}

GCN_Disasm_Pref_Settings::~GCN_Disasm_Pref_Settings() = default;

VXErr GCN_Disasm_Pref_Settings::ReadPanels() {
  return ReadPanelList({
      Panel(vx::target::kDisassemblerPanel, disassembler),
      Panel(kGcnClDataPanel, *commandLine),
  });
}

VXErr GCN_Disasm_Pref_Settings::BuildSwitches(std::string& switches) {
  // Panels that cannot be read were reported and stay zero.
  ReadPanels();
  // The order fixes the command line: the user's own switches come after those made from the
  // panel.
  AddProjectTypeSwitches(switches);
  AddDisassemblerFlagSwitches(switches);
  AddExtraSwitches(switches);
  return kNoErr;
}

// Disassembly adds nothing for the project type; a derived option set can override this step.
void GCN_Disasm_Pref_Settings::AddProjectTypeSwitches(std::string& /*switches*/) {}

void GCN_Disasm_Pref_Settings::AddDisassemblerFlagSwitches(std::string& s) {
  const vx::target::EppcDisassemblerPrefs& d = disassembler;
  AddOnOffSwitch(s, d.showDetail != 0, "-show detail", "-show nodetail");
  AddOnOffSwitch(s, d.showDwarf != 0, "-show dwarf", "-show nodwarf");
  // Relocation has no off form, so the off word is empty. It also needs the DWARF switch on.
  AddOnOffSwitch(s, d.showDwarf != 0 && d.relocateDwarf != 0, "-relocate", "");
  AddOnOffSwitch(s, d.showCode != 0, "-show code", "-show nocode");
  // Detail settings count only while their parent is on. With showCode 0 and hideInstructionBytes
  // 0 the result is "-show nocode", "-show noextended" and "-show nobinary", whatever
  // extendedMnemonics holds.
  AddOnOffSwitch(s, d.showCode != 0 && d.extendedMnemonics != 0, "-show extended",
                 "-show noextended");
  AddOnOffSwitch(s, d.showCode != 0 && d.hideInstructionBytes == 0, "-show binary",
                 "-show nobinary");
  AddOnOffSwitch(s, d.showData != 0, "-show data", "-show nodata");
  AddOnOffSwitch(s, d.showData != 0 && d.showExceptions != 0, "-show exceptions",
                 "-show noexceptions");
  AddOnOffSwitch(s, d.showHeaders != 0, "-show headers", "-show noheaders");
  AddOnOffSwitch(s, d.showTables != 0, "-show tables", "-show notables");
}

void GCN_Disasm_Pref_Settings::AddExtraSwitches(std::string& switches) {
  // The length stops at the first zero byte or one short of the field's size, so a field without a
  // terminator is not read past its end.
  AppendWord(switches, std::string_view(commandLine->disassemblerSwitches,
                                        strnlen(commandLine->disassemblerSwitches,
                                                sizeof commandLine->disassemblerSwitches - 1)));
}

VXErr DisasmBuildTool::Prepare() {
  if (VXErr err = BuildTool::Prepare(); err != kResultOk) return err;
  // The switches use the inherited dataDir, and a failure in the base step ends the request before
  // they are built.
  if (VXErr err = BuildSwitches(); err != kResultOk) return err;
  MakeFileNames(sourceFile);
  return kResultOk;
}

VXErr DisasmBuildTool::BuildSwitches() {
  if (VXErr err = options.BuildSwitches(switches); err != kNoErr) return err;
  AppendWord(switches, "-o");
  if (VXErr err = AppendQuotedPath(context, buildLog, switches, dataDir); err != kNoErr) return err;
  int32_t fileNumber = 0;
  if (VXErr err = VXGetMainFileNumber(context, &fileNumber); err != kNoErr) return err;
  PathSpec stored{};
  // A stored object wins over the file itself. A failure of this call is not returned; the file is
  // then tried instead.
  if (VXGetStoredObjectFileSpec(context, fileNumber, &stored) == kNoErr &&
      !PathOf(stored).empty())
    return AppendQuotedPath(context, buildLog, switches, PathOf(stored));
  FileInfo4 info{};
  VXErr result = VXGetFileInfo(context, fileNumber, 0, &info);
  if (result == kNoErr && info.takenDirectly != 0)
    return AppendQuotedPath(context, buildLog, switches, PathOf(info.file));
  // With neither an object nor a file the linker reads, the tool runs with
  // no input and its complaint is what the user sees.
  return result;
}

void DisasmBuildTool::MakeFileNames(std::string_view path) {
  listingFile = JoinPath(dataDir, std::string(vx::paths::Stem(path)) + ".s");
  BuildTool::MakeFileNames(path);
}

VXErr DisasmBuildTool::ParseErrorOutput(std::string_view /*tool*/) {
  return ReportErrorLines("Disassembly error.");
}

VXErr DisasmBuildTool::Run() {
  // The listing opened afterwards must be this run's, not an earlier one.
  if (VXErr r = RemoveEarlierOutput(listingFile)) return r;
  // The listing must be gone before the tool is set up, and each failed step stops the run before
  // the tool starts.
  if (VXErr r = WriteCommandFile()) return r;
  if (VXErr r = WriteExecFile(kDisassemblerTool)) return r;
  // The step is named by the bare tool, while the exec file above carries the name with "-S ". The
  // callback cuts a long path one short of the field, which leaves the zeroed last byte as
  // terminator.
  return RunStep(kLinkerTool, {listingFile}, [this] {
    PathSpec listing{};
    std::memcpy(listing.path, listingFile.data(), std::min(listingFile.size(), sizeof listing.path - 1));
    VXOpenFileInEditor(context, &listing);
    return kResultOk;
  });
}

VXErr DoDisassembleRequest(VXPluginPrivateContext* ctx, BuildLog& log) {
  log.SetUp(ctx);
  DisasmBuildTool tool(ctx, log);
  if (VXErr err = tool.Prepare(); err != kResultOk) return err;
  return tool.Run();
}

}  // namespace vx::cl::linker
