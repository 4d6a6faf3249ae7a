/*
 * Links a project by running the command-line linker once for each program, and answers the IDE's
 * other linker requests. A link request first sorts the files of the overlay groups into modules,
 * then links them with the main program last, because its command file may depend on what the
 * others import. Each link joins an option set's switches and the module's inputs into one text,
 * which a new LinkerBuildTool completes with the output path and runs. Collect must therefore
 * precede LinkAll, and an option set must read its panels before its outputName is used.
 */
#include "linker_tool.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>

#include "vx/paths.h"
#include "vx/text.h"
#include "vx/plugin/description.h"
#include "vx/plugin/zentrel.h"

namespace vx::cl::linker {

using namespace vx::zentrel4;

namespace {

bool IsLinkerCommandFile(std::string_view path) {
  return vx::text::EqualsIgnoringCase(vx::paths::Extension(path), ".lcf");
}

// The whole field is cleared first, so a shorter path leaves no tail of the previous one. A path
// too long is cut to leave room for the terminating zero.
void SetPathSpec(PathSpec& spec, std::string_view path) {
  std::memset(spec.path, 0, sizeof spec.path);
  std::memcpy(spec.path, path.data(), std::min(path.size(), sizeof spec.path - 1));
}

std::string TimeText() { return vx::text::LocalTimeText(std::time(nullptr), "%m-%d-%Y %H:%M:%S"); }

}  // namespace

// -- Option set ---------------------------------------------------------------

GCN_Linker_Pref_Settings::GCN_Linker_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log)
    : Pref_Settings(ctx, log), commandLine(std::make_unique<GcnClData>()) {
  // Zeroed so that an unread panel means no extra switches.
  std::memset(commandLine.get(), 0, sizeof *commandLine);
}

GCN_Linker_Pref_Settings::~GCN_Linker_Pref_Settings() = default;

VXErr GCN_Linker_Pref_Settings::ReadPanels() {
  VXErr result = ReadPanelList({
      Panel(vx::target::kProjectPanel, project),
      Panel(vx::target::kLinkerPanel, linker),
      Panel(kGcnClDataPanel, *commandLine),
  });
  // A project panel that could not be read is zero: no output name. The
  // name's length byte is trusted no further than its field.
  const uint8_t* counted = project.outputName;
  // The first byte is a count and the text follows it: a count of 8 before "main.dol" gives that
  // name. A count larger than the field is cut to the field's size less one.
  const size_t length = std::min<size_t>(counted[0], sizeof project.outputName - 1);
  outputName.assign(reinterpret_cast<const char*>(counted + 1), length);
  // A zero byte inside the counted text ends the name early.
  outputName.resize(strnlen(outputName.c_str(), outputName.size()));
  return result;
}

VXErr GCN_Linker_Pref_Settings::BuildSwitches(std::string& switches) {
  // Panels that cannot be read were reported and stay zero.
  ReadPanels();
  // These calls are virtual, so GCN_Module_Pref_Settings runs through this same sequence with its
  // own output kind and linker flags.
  AddBaseSwitches(switches);
  AddProjectTypeSwitches(switches);
  AddLinkerFlagSwitches(switches);
  AddExtraSwitches(switches);
  return kNoErr;
}

void GCN_Linker_Pref_Settings::AddBaseSwitches(std::string& switches) {
  for (const char* word : {"-nodefaults", "-msgstyle parseable", "-fp hard"})
    AppendWord(switches, word);
}

void GCN_Linker_Pref_Settings::AddProjectTypeSwitches(std::string& switches) {
  static const char* const kKinds[] = {"-application",   "-library",          "-partial",
                                       "-strip_partial", "-resolved_partial", "-strip_partial"};
  const uint16_t type = project.projectType;
  // Type 2 gives "-partial", while 3 and 5 share "-strip_partial". A type of 6 or more lies
  // outside the table and adds no switch.
  if (type < std::size(kKinds)) AppendWord(switches, kKinds[type]);
}

void GCN_Linker_Pref_Settings::AddLinkerFlagSwitches(std::string& switches) {
  // The first four flags are written only when set, leaving the linker's default otherwise; the
  // unused-symbol flag is written both ways. With both symbol settings on, "-sym on" and "-sym
  // full" both appear.
  if (linker.generateSymbolics != 0) AppendWord(switches, "-sym on");
  if (linker.fullPathNames != 0) AppendWord(switches, "-sym full");
  if (linker.generateLinkMap != 0) AppendWord(switches, "-map");
  if (linker.suppressWarnings != 0) AppendWord(switches, "-warn off");
  AppendWord(switches, linker.listUnusedInMap != 0 ? "-mapunused" : "-nomapunused");
  const char* entry = linker.entryName;
  // The entry name may fill its field with no terminator, so its length is measured within the
  // field and passed along with it.
  const size_t length = strnlen(entry, sizeof linker.entryName);
  if (length != 0) {
    AppendWord(switches, "-main");
    AppendWord(switches, std::string_view(entry, length));
  }
}

void GCN_Linker_Pref_Settings::AddExtraSwitches(std::string& switches) {
  // The same bounded reading as for the entry name, but leaving out the field's last byte.
  AppendWord(switches, std::string_view(commandLine->linkerSwitches,
                                        strnlen(commandLine->linkerSwitches,
                                                sizeof commandLine->linkerSwitches - 1)));
}

// -- Tool ---------------------------------------------------------------------

VXErr LinkerBuildTool::Prepare() {
  if (VXErr err = BuildTool::Prepare(); err != kResultOk) return err;
  PathSpec folder{};
  if (VXErr err = VXGetOutputFileDirectory(context, &folder); err != kNoErr) return err;
  // Without a name the path below would point at the output folder rather than a file, so this
  // stops before anything is deleted.
  if (outputFile.empty()) return kResultFileError;
  // Until here outputFile holds only the name given to SetOutputName; from here on it is the full
  // path, which Link later puts in the output list.
  outputFile = JoinPath(PathOf(folder), outputFile);
  // The names derive from the full output path, so this waits until the folder is joined.
  MakeFileNames(outputFile);
  // No earlier run's log is carried along, and no earlier link's program
  // passes for this one's when the linker writes nothing.
  DeleteTempFiles();
  if (VXErr err = RemoveEarlierOutput(outputFile); err != kResultOk) return err;
  AppendWord(switches, "-o");
  if (VXErr err = AppendQuotedPath(context, buildLog, switches, outputFile); err != kNoErr)
    return err;
  // Written only after the earlier log is deleted; written sooner, these lines would be lost with
  // it.
  WriteRunLog(runLog, "Output File   : " + outputFile + "\n");
  WriteRunLog(runLog, "Cmd File.     : " + commandFile + "\n");
  WriteRunLog(runLog, "Exec. File.   : " + execFile + "\n");
  WriteRunLog(runLog, "Error File.   : " + errorFile + "\n");
  return kResultOk;
}

VXErr LinkerBuildTool::Run() {
  // Unlike the disassembler's Run, this one prepares itself: the caller only sets the name and the
  // switches first.
  if (VXErr r = Prepare()) return r;
  WriteRunLog(runLog, "[Begin Link]\n");
  if (VXErr r = WriteCommandFile()) return r;
  WriteRunLog(runLog, "\n[Linker switches]\n" + switches + "\n[End Linker Switches]\n\n");
  if (VXErr r = WriteExecFile(kLinkerTool)) return r;
  // The end mark goes into the run log before that log is appended to the build log, so the copy
  // is complete.
  return RunStep(kLinkerTool, {outputFile}, [this] {
    WriteRunLog(runLog, "[End Link]\n");
    buildLog.AppendRunLog(runLog);
    return kResultOk;
  });
}

// -- Modules ------------------------------------------------------------------

void GCN_Module::AddFile(std::string projectPath, std::string linkInput) {
  // The two lists run in parallel: index i in both means the same file. Add to them together,
  // since AddFilesFrom relies on equal lengths.
  projectPaths.push_back(std::move(projectPath));
  linkInputs.push_back(std::move(linkInput));
}

void GCN_Module::AddFilesFrom(const GCN_Module& other) {
  for (size_t i = 0; i < other.linkInputs.size(); ++i)
    AddFile(other.projectPaths[i], other.linkInputs[i]);
}

VXErr GCN_Module::Link(std::string& outputList, const std::string& baseSwitches,
                       const std::string* outputName, const std::string* importText) {
  // Options come first, then the inputs in list order. A command file gets "-lcf" directly before
  // its path, as in: -lcf "game.lcf" "a.o".
  std::string text = baseSwitches;
  for (const std::string& input : linkInputs) {
    const std::string* path = &input;
    if (IsLinkerCommandFile(input)) {
      AppendWord(text, "-lcf");
      if (importText != nullptr && !importText->empty()) {
        if (VXErr err = MakeForcedCopy(input, *importText); err != kNoErr) return err;
        // The forced copy replaces the original only if one was named; otherwise the project's own
        // command file is linked.
        if (!forcedLcfFile.empty()) path = &forcedLcfFile;
      }
    }
    if (VXErr err = AppendQuotedPath(context, buildLog, text, *path); err != kNoErr) return err;
  }
  LinkerBuildTool tool(context, buildLog);
  // A given outputName is used even when empty, and Prepare then answers kResultFileError. Only a
  // null pointer falls back to the module's name.
  tool.SetOutputName(outputName != nullptr ? *outputName : name);
  tool.SetSwitches(text + " ");
  VXErr result = tool.Run();
  // A failed link adds nothing, so the list names only outputs of links that succeeded.
  if (result == kResultOk) AppendQuoted(outputList, tool.OutputFile());
  return result;
}

VXErr GCN_Module_Parser::AddProjectFile(int32_t fileNumber, GCN_Module& module) {
  FileInfo4 info{};
  if (VXErr err = VXGetFileInfo(context, fileNumber, 0, &info); err != kNoErr) return err;
  PathSpec stored{};
  // kResultToolError is let through here and handled as a file that may have no object; other
  // errors end the collecting.
  if (VXErr err = VXGetStoredObjectFileSpec(context, fileNumber, &stored);
      err != kNoErr && err != kResultToolError)
    return err;
  const std::string path = PathOf(info.file);
  const std::string object = PathOf(stored);
  // The object comes first: main.c with a stored main.o links main.o. A file the linker takes
  // directly, or an .lcf, is linked as itself when it has no object.
  if (!object.empty())
    module.AddFile(path, object);  // the compiled or assembled object
  else if (info.takenDirectly != 0 || IsLinkerCommandFile(path))
    module.AddFile(path, path);
  // Anything else (a source with no object) is not linked.
  return kNoErr;
}

VXErr GCN_Module_Parser::AddOverlayFiles(int32_t group, int32_t overlay, GCN_Module& module) {
  OverlayInfo info{};
  if (VXErr err = VXGetOverlay1Info(context, group, overlay, &info); err != kNoErr) return err;
  // The name field may be full with no terminator, hence the bounded length.
  module.name = std::string(info.name, strnlen(info.name, sizeof info.name));
  for (uint32_t i = 0; i < info.fileCount; ++i) {
    OverlayFileInfo file{};
    if (VXErr err = VXGetOverlay1FileInfo(context, group, overlay, static_cast<int32_t>(i), &file);
        err != kNoErr)
      return err;
    // Files are added in the overlay's order, which becomes the link order.
    if (VXErr err = AddProjectFile(file.fileNumber, module); err != kNoErr) return err;
  }
  return kNoErr;
}

VXErr GCN_Module_Parser::Collect() {
  moduleOutputList.clear();
  int32_t groups = 0;
  if (VXErr err = VXGetOverlay1GroupsCount(context, &groups); err != kNoErr) return err;
  // A negative count gives an empty list, and the loops below then do nothing. The group records
  // are kept for the second pass.
  std::vector<OverlayGroupInfo> infos(static_cast<size_t>(std::max(groups, 0)));
  for (int32_t g = 0; g < groups; ++g) {
    OverlayGroupInfo& group = infos[static_cast<size_t>(g)];
    if (VXErr err = VXGetOverlay1GroupInfo(context, g, &group); err != kNoErr) return err;
    // Bit 1 of the flags marks a shared group. The first pass gathers all of these, so sharedFiles
    // is complete before any module copies it, even if the shared group comes last.
    if ((group.flags & 1) == 0) continue;
    for (uint32_t o = 0; o < group.overlayCount; ++o) {
      // The shared files keep no overlay's name.
      GCN_Module files(context, buildLog);
      if (VXErr err = AddOverlayFiles(g, static_cast<int32_t>(o), files); err != kNoErr)
        return err;
      sharedFiles.AddFilesFrom(files);
    }
  }
  VXErr result = kNoErr;
  for (int32_t g = 0; g < groups; ++g) {
    const OverlayGroupInfo& group = infos[static_cast<size_t>(g)];
    if ((group.flags & 1) != 0) continue;
    GCN_Module common(context, buildLog);
    int32_t commonOverlay = -1;
    // The search stops at the first overlay named "common", in either case of letters. A later one
    // of that name becomes a module of its own.
    for (uint32_t o = 0; o < group.overlayCount && commonOverlay < 0; ++o) {
      OverlayInfo info{};
      if (VXErr err = VXGetOverlay1Info(context, g, static_cast<int32_t>(o), &info); err != kNoErr)
        return err;
      if (vx::text::EqualsIgnoringCase(std::string_view(info.name, strnlen(info.name, sizeof info.name)),
                             "common")) {
        commonOverlay = static_cast<int32_t>(o);
        result = AddOverlayFiles(g, commonOverlay, common);
      }
    }
    for (uint32_t o = 0; o < group.overlayCount; ++o) {
      if (static_cast<int32_t>(o) == commonOverlay) continue;
      auto module = std::make_unique<GCN_Module>(context, buildLog);
      if (VXErr err = AddOverlayFiles(g, static_cast<int32_t>(o), *module); err != kNoErr)
        return err;
      // Modules of group 0 keep just their own files. In a later group with overlays "common", "a"
      // and "b", two modules result, each with its own files, then the common ones, then the
      // shared ones.
      if (g != 0) {
        module->AddFilesFrom(common);
        module->AddFilesFrom(sharedFiles);
      }
      // The order matters: the first module pushed is the one LinkAll takes as the main program.
      modules.push_back(std::move(module));
      result = kNoErr;
    }
  }
  return result;
}

VXErr GCN_Module_Parser::LinkAll() {
  // Without an unshared overlay other than "common" there is nothing to
  // link the program from.
  if (modules.empty()) {
    ReportAdapterError(context, buildLog,
                       "No main program to link : the project's overlay groups hold no "
                       "overlay besides \"common\"");
    return kResultFileError;
  }
  // The modules first: the module tool reads their outputs to learn what
  // the main program must keep for them.
  if (modules.size() > 1) {
    GCN_Module_Pref_Settings moduleOptions(context, buildLog);
    std::string moduleSwitches;
    moduleOptions.BuildSwitches(moduleSwitches);
    // Index 0 is the main program and is left for last. The others pass no output name, so each is
    // named after its overlay.
    for (size_t i = 1; i < modules.size(); ++i)
      if (VXErr err = modules[i]->Link(moduleOutputList, moduleSwitches, nullptr); err != kResultOk)
        return err;
  }
  std::string importText;
  // With a single module the import text stays empty, and Link then uses the command files
  // unchanged.
  if (modules.size() > 1)
    if (VXErr err = RunMakerelImport(importText); err != kResultOk) return err;
  GCN_Linker_Pref_Settings options(context, buildLog);
  std::string mainSwitches;
  // This also reads the panels, which fills options.outputName; the link below needs it.
  options.BuildSwitches(mainSwitches);
  if (VXErr err =
          modules.front()->Link(moduleOutputList, mainSwitches, &options.outputName, &importText);
      err != kResultOk)
    return err;
  // The modules are built only after the main program has linked, when the output list holds its
  // path as the last entry.
  return modules.size() > 1 ? RunMakerelBuildRels() : VXErr{kResultOk};
}

// -- Requests -----------------------------------------------------------------

void PrependToolsToPath(std::string_view programPath) {
  const char* old = std::getenv("PATH");
  if (old == nullptr) return;
  std::string tools = JoinPath(vx::paths::FolderPart(programPath), kToolsFolder);
  // The platform's PATH list separator.
  std::string value = tools + ":" + old;
  // The new value is joined before this call because old points into the environment being
  // changed. The 1 replaces the existing PATH, and setenv keeps its own copy of the text.
  setenv("PATH", value.c_str(), 1);
}

void PrependToolsToPath() {
  char program[1025];
  ssize_t n = ::readlink("/proc/self/exe", program, 1024);
  // On failure or an empty answer PATH is left alone. readlink writes no terminator, so the text
  // is taken by its length n.
  if (n <= 0) return;
  PrependToolsToPath(std::string_view(program, static_cast<size_t>(n)));
}

VXErr LogBuildStarted(VXPluginPrivateContext* ctx, BuildLog& log) {
  PathSpec folder{};
  if (VXErr err = VXGetTargetDataDirectory(ctx, &folder); err != kNoErr) return err;
  // The old log goes before the first line is written, so each build starts a new one. A file that
  // does not exist is no error here.
  std::remove(JoinPath(PathOf(folder), "Build.log").c_str());
  log.Write("[Build started] - " + TimeText() + "\n");
  return kNoErr;
}

VXErr LogBuildEnded(VXPluginPrivateContext* ctx, BuildLog& log) {
  PathSpec folder{};
  if (VXErr err = VXGetTargetDataDirectory(ctx, &folder); err != kNoErr) return err;
  log.Write("[Build ended] - " + TimeText() + "\n");
  return kNoErr;
}

VXErr DoTargetInfoRequest(VXPluginPrivateContext* ctx, BuildLog& log) {
  log.SetUp(ctx);
  auto record = std::make_unique<TargetInfo4>();
  // The host fills the record first, so fields not set below keep its values.
  if (VXErr err = VXGetTargetInfo(ctx, record.get()); err != kNoErr) return err;
  record->version = 1;
  GCN_Linker_Pref_Settings options(ctx, log);
  // Only the output name is needed, so the panels are read without building switches.
  options.ReadPanels();
  PathSpec folder{};
  if (VXErr err = VXGetOutputFileDirectory(ctx, &folder); err != kNoErr) return err;
  const std::string output = JoinPath(PathOf(folder), options.outputName);
  // Output, run, symbol and debugger file are all the one linked program.
  for (PathSpec* field : {&record->outputFile, &record->runFile, &record->symbolFile,
                          &record->debuggerFile})
    SetPathSpec(*field, output);
  record->linkType = 3;
  record->hasSymbolics = 1;
  record->targetCpu = vx::FourCC("ePPC");
  record->targetOs = vx::FourCC("EABI");
  return VXSetTargetInfo(ctx, record.get());
}

VXErr DoLinkRequest(VXPluginPrivateContext* ctx, BuildLog& log) {
  log.SetUp(ctx);
  // The parser lives for one request, so no modules or output paths carry over to the next link.
  GCN_Module_Parser parser(ctx, log);
  if (VXErr err = parser.Collect(); err != kNoErr) return err;
  return parser.LinkAll();
}

VXErr LinkerRequest(VXPluginPrivateContext* ctx, BuildLog& log, int32_t request) {
  switch (request) {
    case kRequestBuildEnded:
      return LogBuildEnded(ctx, log);
    case kRequestBuildStarted:
      return LogBuildStarted(ctx, log);
    case kRequestInitialize:
      // The build log lock is ready from the library's load on.
      PrependToolsToPath();
      return kResultOk;
    case kRequestTerminate:
      return kResultOk;
    case 0:
      return DoLinkRequest(ctx, log);
    case 1:
      return DoDisassembleRequest(ctx, log);
    case 2:
      return DoTargetInfoRequest(ctx, log);
    default:
      // A request with no case above does no work and is answered as unhandled.
      return kResultUnhandled;
  }
}

}  // namespace vx::cl::linker
