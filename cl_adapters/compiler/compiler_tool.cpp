/*
 * Compiles one source file per request with a command-line tool. CompilerRequest picks the action;
 * for a compile, Run prepares names and flags, has the options object turn the IDE's panels into
 * the shared switches string, writes the command and batch files and runs them through RunStep.
 * After a run without errors the dependencies go to the IDE, and then the object is stored with
 * browse data or the preprocessed text is opened. The options object works both ways: the tool
 * sets moduleCompile and noPrefix before the switches are built, and reads isCpp and prefixFile
 * afterwards.
 */
#include "compiler_tool.h"

#include <cstring>
#include <mutex>

#include "browse_data.h"
#include "vx/paths.h"
#include "vx/plugin/zentrel.h"
#include "vx/text.h"

namespace vx::cl::compiler {

using namespace vx::zentrel4;

namespace {

// At most one browse-data generation runs at a time in this plug-in.
std::mutex gBrowseDataLock;

}  // namespace

// -- Option set ---------------------------------------------------------------

GCN_Compiler_Pref_Settings::GCN_Compiler_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log)
    : Pref_Settings(ctx, log), commandLine(std::make_unique<GcnClData>()) {
  std::memset(commandLine.get(), 0, sizeof *commandLine);
}

GCN_Compiler_Pref_Settings::~GCN_Compiler_Pref_Settings() = default;

VXErr GCN_Compiler_Pref_Settings::ReadPanels() {
  return ReadPanelList({
      Panel(vx::target::kGlobalOptimizerPanel, optimizer, "Error reading Global Options panel data"),
      Panel(vx::target::kCodeGenPanel, codeGen, "Error reading Backend Codegen panel data"),
      Panel(vx::target::kCppLanguagePanel, language, "Error reading C/C++ Language panel data"),
      Panel(vx::target::kProjectPanel, project, "Error reading GCN Project panel data"),
      Panel(vx::target::kCppWarningsPanel, warnings,
            "Error reading C/C++ Warnings Codegen panel data"),
      Panel(kGcnClDataPanel, *commandLine, "Error reading GCN Options panel data"),
  });
}

// Stays silent unless the GCN options panel asks for recommendations, so that panel must be read
// first. The message goes out as a warning and does not stop the build.
void GCN_Compiler_Pref_Settings::Recommend(bool setting, const char* text) {
  if (setting && commandLine->makeSettingsRecommendations)
    ReportAdapterError(context, buildLog, text);
}

VXErr GCN_Compiler_Pref_Settings::AddLanguageSwitches(std::string& s) {
  const vx::target::CppLanguagePrefs& l = language;
  AddOnOffSwitch(s, l.cplusplus != 0, "-lang c++", "");
  if (l.cplusplus != 0) isCpp = true;
  AddOnOffSwitch(s, l.requirePrototypes != 0, "-requireprotos", "");
  AddOnOffSwitch(s, l.armConformance != 0, "-ARM on", "-ARM off");
  AddOnOffSwitch(s, l.trigraphs != 0, "-trigraphs on", "-trigraphs off");
  AddOnOffSwitch(s, l.onlyStdKeywords != 0, "-stdkeywords on", "-stdkeywords off");
  AppendWord(s, "-enum int");
  AddOnOffSwitch(s, l.relaxedPointers != 0, "-relax_pointers", "");
  AddOnOffSwitch(s, l.ansiStrict != 0, "-strict on", "-strict off");
  AddOnOffSwitch(s, l.mapCr != 0, "-mapcr", "-nomapcr");
  AddOnOffSwitch(s, l.wcharType != 0, "-wchar_T on", "-wchar_T off");
  AddOnOffSwitch(s, l.cppExceptions != 0, "-Cpp_exceptions on", "-Cpp_exceptions off");
  // The flag is a negative, so set means noreuse. Reuse, pooling and, in AddCodeGenSwitches,
  // read-only each get a -str switch of their own: with this flag and the next both set, the
  // result is -str noreuse -str pool.
  AddOnOffSwitch(s, l.dontReuseStrings != 0, "-str noreuse", "-str reuse");
  AddOnOffSwitch(s, l.poolStrings != 0, "-str pool", "-str nopool");
  AddOnOffSwitch(s, l.rtti != 0, "-RTTI on", "-RTTI off");
  AddOnOffSwitch(s, l.multibyteAware != 0, "-multibyte", "-nomultibyte");
  AddOnOffSwitch(s, l.unsignedChars != 0, "-char unsigned", "-char signed");
  AddOnOffSwitch(s, l.boolSupport != 0, "-bool on", "-bool off");
  Recommend(l.ecppCompatibility != 0,
            "Recommendation : C/C++ Panel : Ignoring usage EC++ Compatibility mode. Unsupported "
            "option.");
  Recommend(l.objectiveC != 0,
            "Recommendation : C/C++ Panel : Ignoring usage of Enable Objective C. Unsupported "
            "option.");
  AddOnOffSwitch(s, l.isoTemplates != 0, "-iso_templates on", "-iso_templates off");
  Recommend(l.c99Extensions != 0,
            "Recommendation : C/C++ Panel : Ignoring usage of C99 extensions. Unsupported option.");

  // Turning inlining off overrides the level, auto and deferred settings. Otherwise level 0 means
  // smart, level 3 gives -inline level=3, and auto and deferred are added as further -inline
  // switches.
  if (l.dontInline != 0) {
    AppendWord(s, "-inline off");
  } else {
    const int16_t level = l.inlineLevel;
    if (level == 0)
      AppendWord(s, "-inline smart");
    else
      AppendWord(s, Format("-inline level=%d ", level));
    if (l.autoInline != 0) AppendWord(s, "-inline auto");
    if (l.deferredInline != 0) AppendWord(s, "-inline deferred");
  }

  // A counted string whose length byte is trusted no further than its field.
  const uint8_t* counted = l.prefixFile;
  if (counted[0] != 0) {
    const size_t length = std::min<size_t>(counted[0], sizeof l.prefixFile - 1);
    prefixFile.assign(reinterpret_cast<const char*>(counted + 1), length);
    // Cuts the name at a NUL inside the counted length: a count of 10 over pre.h and five zero
    // bytes leaves pre.h.
    prefixFile = prefixFile.substr(0, strnlen(prefixFile.c_str(), prefixFile.size()));
    // Only the switch is left out when precompiling; prefixFile stays set, as StoreCompiledObject
    // hands it to the browse data generator.
    if (!noPrefix) {
      AppendWord(s, "-prefix");
      return AppendQuotedPath(context, buildLog, s, prefixFile);
    }
  }
  return kNoErr;
}

void GCN_Compiler_Pref_Settings::AddOptimizerSwitches(std::string& s) {
  const uint8_t level = optimizer.level;
  // Levels 0 to 4 become -O0 to -O4. A higher one is reported and adds no switch, and the compile
  // goes on; optimizeFor below is treated alike, with 0 and 1 as its accepted values.
  if (level <= 4)
    AppendWord(s, Format("-O%d", level));
  else
    ReportAdapterError(
        context, buildLog,
        Format("Error converting Global Optimization Panel optimization level : %ld", long{level}));
  const uint8_t optFor = optimizer.optimizeFor;
  if (optFor == 0)
    AppendWord(s, "-opt speed");
  else if (optFor == 1)
    AppendWord(s, "-opt space");
  else
    ReportAdapterError(
        context, buildLog,
        Format("Error converting Global Optimization Panel 'OptFor' : %ld", long{optFor}));
}

void GCN_Compiler_Pref_Settings::AddCodeGenSwitches(std::string& s) {
  const vx::target::EppcCodeGenPrefs& c = codeGen;
  AddOnOffSwitch(s, c.readOnlyStrings != 0, "-str readonly", "-str noreadonly");
  // Pooling is forced off for a module file even when the panel has it on, so moduleCompile has to
  // be set before this runs.
  AddOnOffSwitch(s, c.poolData != 0 && !moduleCompile, "-pooldata on", "-pooldata off");
  AddOnOffSwitch(s, c.peephole != 0, "-opt peephole", "-opt nopeephole");
  AddOnOffSwitch(s, c.scheduling != 0, "-schedule on", "-schedule off");
  AddOnOffSwitch(s, c.useLoadStoreMultiple != 0, "-use_lmw_stmw on", "-use_lmw_stmw off");
  AddOnOffSwitch(s, c.fpContraction != 0, "-fp_contract on", "-fp_contract off");
  AddOnOffSwitch(s, c.useCommon != 0, "-common on", "-common off");
  Recommend(c.useCommon != 0, "Recommendation : Disable use common section.");
}

void GCN_Compiler_Pref_Settings::AddWarningSwitches(std::string& s) {
  using W = vx::target::CppWarningsPrefs;
  // Pairs a field of the warnings record with its two switches. A row always yields one of them,
  // so an unset flag is said outright; a new warning needs just a new row.
  static const struct {
    uint8_t W::*flag;
    const char* on;
    const char* off;
  } kWarnings[] = {
      {&W::illegalPragmas, "-warn illpragmas", "-warn noillpragmas"},
      {&W::emptyDeclarations, "-warn emptydecl", "-warn noemptydecl"},
      {&W::possibleErrors, "-warn unwanted", "-warn nounwanted"},
      {&W::unusedVariables, "-warn unusedvar", "-warn nounusedvar"},
      {&W::unusedArguments, "-warn unusedarg", "-warn nounusedarg"},
      {&W::extraCommas, "-warn extracomma", "-warn noextracomma"},
      {&W::extendedChecking, "-warn extended", "-warn noextended"},
      {&W::hiddenVirtual, "-warn hiddenvirtual", "-warn nohiddenvirtual"},
      {&W::implicitConversions, "-warn implicitconv", "-warn noimplicitconv"},
      {&W::notInlined, "-warn notinlined", "-warn nonotinlined"},
      {&W::structClass, "-warn structclass", "-warn nostructclass"},
      {&W::warningsAreErrors, "-warn error", "-warn noerror"},
  };
  for (const auto& w : kWarnings) AddOnOffSwitch(s, warnings.*w.flag != 0, w.on, w.off);
}

// Expects the caller to have set moduleCompile and noPrefix. An unread panel does not end the
// build, but a failed access path query or a path that cannot be quoted does.
VXErr GCN_Compiler_Pref_Settings::BuildSwitches(std::string& s) {
  // Panels that cannot be read were reported and stay zero.
  ReadPanels();
  for (const char* word : {"-c", "-nodefaults", "-MD", "-msgstyle parseable", "-nostderr",
                           "-progress"})
    AppendWord(s, word);
  Recommend(project.disableExtensions != 0,
            "Recommendation : GCN Target Panel : Ignoring usage of disable extensions. "
            "Unsupported option.");
  // A module's small data thresholds are 0 whatever the project panel says, and the macro lets the
  // source tell such a compile apart. For the main program a threshold of 8 gives -sdata 8.
  if (moduleCompile) {
    AppendWord(s, "-sdata 0 -sdata2 0");
    AppendWord(s, "-d __REL_MODULE_COMPILE__");
  } else {
    AppendWord(s, Format("-sdata %ld", long{project.smallDataThreshold}));
    AppendWord(s, Format("-sdata2 %ld", long{project.smallData2Threshold}));
  }
  if (VXErr err = AddLanguageSwitches(s); err != kNoErr) return err;
  if (VXErr err = AddAccessPaths(s); err != kNoErr) return err;
  AddOptimizerSwitches(s);
  for (const char* word : {"-align PowerPC", "-fp hard", "-proc gekko"}) AppendWord(s, word);
  AddCodeGenSwitches(s);
  AddWarningSwitches(s);
  AppendWord(s, std::string(std::string_view(commandLine->compilerSwitches,
                                             strnlen(commandLine->compilerSwitches,
                                                     sizeof commandLine->compilerSwitches - 1))));
  return kNoErr;
}

// -- Tool ---------------------------------------------------------------------

VXErr CompilerBuildTool::Prepare() {
  if (VXErr err = BuildTool::Prepare(); err != kResultOk) return err;
  MakeFileNames(sourceFile);
  // Has to come before the first log line: it deletes the earlier run log, and empties runLog if a
  // project file has that path, after which WriteRunLog does nothing. Called later, it would lose
  // the lines below.
  if (VXErr err = DeleteTempFiles(); err != kResultOk) return err;
  // The preprocessed text opened in the editor afterwards must be this run's.
  if (isPreprocessing)
    if (VXErr err = RemoveEarlierOutput(preprocessFile); err != kResultOk) return err;
  WriteRunLog(runLog, "[Begin Compile]\n");
  WriteRunLog(runLog, "Source File   : " + sourceFile + "\n");
  WriteRunLog(runLog, "Output Dir.   : " + dataDir + "\n");
  WriteRunLog(runLog, "Object File   : " + objectFile + "\n");
  WriteRunLog(runLog, "Dep. File     : " + depFile + "\n");
  WriteRunLog(runLog, "Cmd File.     : " + commandFile + "\n");
  WriteRunLog(runLog, "Exec. File.   : " + execFile + "\n");
  WriteRunLog(runLog, "Error File.   : " + errorFile + "\n");
  return kResultOk;
}

VXErr CompilerBuildTool::BuildSwitches() {
  if (VXErr err = AppendQuotedPath(context, buildLog, switches, sourceFile); err != kNoErr)
    return err;
  if (isGeneratingDebugInfo) AppendWord(switches, "-g");
  if (isPreprocessing) AppendWord(switches, "-P");
  // Group 0, overlay 0 is taken as the main program. The switch builders read this flag, so it is
  // set before options.BuildSwitches.
  options.moduleCompile = !IsMainModuleFile(sourceFile, 0, 0);
  options.noPrefix = isAutoPrecompiling || isPrecompiling;
  if (VXErr err = options.BuildSwitches(switches); err != kNoErr) return err;
  AppendWord(switches, "-o");
  if (VXErr err = AppendQuotedPath(context, buildLog, switches, dataDir); err != kNoErr) return err;
  WriteRunLog(runLog, "\n[Compiler switches]\n" + switches + "\n[End Compiler Switches]\n\n");
  return kResultOk;
}

// Looks path up in the file list of one overlay, ignoring case. A failed IDE call answers false,
// which makes BuildSwitches compile the file as a module.
bool CompilerBuildTool::IsMainModuleFile(const std::string& path, int32_t group,
                                         int32_t overlay) {
  int32_t groups = 0;
  if (VXGetOverlay1GroupsCount(context, &groups) != kNoErr) {
    ReportAdapterError(context, buildLog,
                       Format("Error parsing Module Groups from IDE for file : %s", path.c_str()));
    return false;
  }
  // A project with no overlay groups, or only one, is all main program.
  if (groups <= 1) return true;
  OverlayInfo info{};
  if (VXGetOverlay1Info(context, group, overlay, &info) != kNoErr) return false;
  for (uint32_t i = 0; i < info.fileCount; ++i) {
    OverlayFileInfo fileInfo{};
    if (VXGetOverlay1FileInfo(context, group, overlay, static_cast<int32_t>(i), &fileInfo) !=
        kNoErr)
      return false;
    FileInfo4 file{};
    if (VXGetFileInfo(context, fileInfo.fileNumber, 0, &file) != kNoErr) return false;
    std::string_view filePath(file.file.path, strnlen(file.file.path, sizeof file.file.path));
    if (vx::text::EqualsIgnoringCase(filePath, path)) return true;
  }
  return false;
}

VXErr CompilerBuildTool::ParseErrorOutput(std::string_view tool) {
  WriteRunLog(runLog, "[Error Output]\n");
  // The result is held until the closing line is written, so the log section is closed on errors
  // too. statistics is passed along because MakeObjectRecord copies its sizes and line count into
  // the stored record.
  VXErr result = ParseToolErrorOutput(context, buildLog, tool, errorFile, runLog, &statistics);
  WriteRunLog(runLog, "[End Error Output]\n");
  return result;
}

VXErr CompilerBuildTool::StoreCompiledObject() {
  const std::string_view ext = vx::paths::Extension(sourceFile);
  // A precompiled header yields no object file, so there is nothing to store or to browse.
  if (vx::text::EqualsIgnoringCase(ext, ".pch") || vx::text::EqualsIgnoringCase(ext, ".pch++")) return kResultOk;
  int32_t fileNumber = 0;
  VXGetMainFileNumber(context, &fileNumber);
  auto path = std::make_unique<PathSpec>();
  ObjectDataRecord record = MakeObjectRecord(*path);

  const bool cpp = options.isCpp || vx::text::EqualsIgnoringCase(ext, ".cpp");
  {
    std::lock_guard<std::mutex> hold(gBrowseDataLock);
    // Zero means failure here. It is reported but not fatal: the object is then stored with a null
    // browse handle.
    if (BrowserDataGenerator(context, cpp ? 1 : 0, &record.browseData, options.prefixFile.c_str(),
                             "") == 0) {
      ReportAdapterError(context, buildLog,
                         Format("Unable to generate browse data for file %s", sourceFile.c_str()));
      record.browseData = nullptr;
    }
  }
  if (VXStoreObjectData(context, fileNumber, &record) != kNoErr) {
    // The host took nothing, so the browse data is still ours to give back.
    if (record.browseData != nullptr) VXFreeMemHandle(context, record.browseData);
    ReportAdapterError(context, buildLog,
                       Format("Unable to store object data for file %s", sourceFile.c_str()));
    return kResultFileError;
  }
  return kResultOk;
}

VXErr CompilerBuildTool::Run() {
  // Prepare has already removed the temporary files, so DeleteTempFiles is not called again here:
  // it would take the run log's first lines with it.
  if (VXErr r = Prepare()) return r;
  if (VXErr r = BuildSwitches()) return r;
  if (VXErr r = WriteCommandFile()) return r;
  if (VXErr r = WriteExecFile(kCompilerTool)) return r;
  // A precompiled header goes where its source says; only the object or
  // the preprocessed text has a name known here.
  const std::string_view ext = vx::paths::Extension(sourceFile);
  const bool precompiledHeader = vx::text::EqualsIgnoringCase(ext, ".pch") || vx::text::EqualsIgnoringCase(ext, ".pch++");
  // Preprocessing wins over the extension: Prefix.pch then has to yield Prefix.i. Otherwise a
  // precompiled header gives an empty name, which CheckToolOutcome skips, and foo.c gives foo.o.
  const std::string_view expected =
      isPreprocessing ? std::string_view(preprocessFile) : precompiledHeader ? std::string_view() : objectFile;
  // The lambda runs once the tool has ended, its messages have been parsed without an error and
  // the expected file has been checked. A non-zero result from it means the outputs are not kept.
  return RunStep(kCompilerTool, {expected}, [this]() -> VXErr {
    if (VXErr r = PostProcess()) return r;
    if (isPreprocessing) {
      PathSpec spec{};
      // spec starts zeroed and its last byte is never copied over, so a long path is cut but still
      // ends in a NUL.
      std::memcpy(spec.path, preprocessFile.data(), std::min(preprocessFile.size(), sizeof spec.path - 1));
      VXOpenFileInEditor(context, &spec);
    } else if (VXErr r = StoreCompiledObject()) {
      return r;
    }
    WriteRunLog(runLog, "[End Compile]\n");
    // Comes after the closing line so that the build log gets the whole section; the run log of a
    // run that failed earlier is not copied.
    buildLog.AppendRunLog(runLog);
    return kResultOk;
  });
}

VXErr DoCompileRequest(VXPluginPrivateContext* ctx, BuildLog& log) {
  log.SetUp(ctx);
  CompilerBuildTool tool(ctx, log);
  return tool.Run();
}

VXErr CompilerRequest(VXPluginPrivateContext* ctx, BuildLog& log, int32_t request) {
  switch (request) {
    case kRequestInitialize:
    case kRequestTerminate:
      // The locks are ready from the library's load on.
      return kResultOk;
    case 0:
      return DoCompileRequest(ctx, log);
    // Answered as done with no work; numbers not listed here come back as unhandled.
    case 2:
      return kResultOk;
    default:
      return kResultUnhandled;
  }
}

}  // namespace vx::cl::compiler
