// The linker adapter: the IDE's linker plug-in that links, disassembles and
// reports target information by running the command-line linker. It starts
// and ends "Build.log" on the IDE's build notices and, once per IDE process,
// puts the command-line tools' folder in front of PATH so that every
// adapter finds its tool by bare name.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "adapter.h"
#include "gcn_cl_data.h"

namespace vx::cl::linker {

inline constexpr char kLinkerTool[] = "kvldeppc.exe";
// The tools lie beside the IDE's own folder.
inline constexpr char kToolsFolder[] = "../PowerPC_EABI_Tools/command_line_tools";

// The build notices the IDE sends a linker plug-in.
enum : int32_t { kRequestBuildStarted = -8, kRequestBuildEnded = -9 };

// The main program's option set.
class GCN_Linker_Pref_Settings : public Pref_Settings {
 public:
  GCN_Linker_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log);
  ~GCN_Linker_Pref_Settings() override;
  // Reads the panels, then the base, output kind, linker flag and extra
  // switches in this order.
  VXErr BuildSwitches(std::string& switches) override;
  VXErr ReadPanels() override;
  virtual void AddBaseSwitches(std::string& switches);
  virtual void AddProjectTypeSwitches(std::string& switches);
  virtual void AddLinkerFlagSwitches(std::string& switches);
  virtual void AddExtraSwitches(std::string& switches);

  std::string outputName;
  vx::target::EppcProjectPrefs project{};
  vx::target::EppcLinkerPrefs linker{};
  std::unique_ptr<GcnClData> commandLine;
};

// The option set of a relocatable module's partial link: the same base and
// extra switches, a partial link entered at "_prolog", and every linker flag
// said both ways.
class GCN_Module_Pref_Settings : public GCN_Linker_Pref_Settings {
 public:
  GCN_Module_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log)
      : GCN_Linker_Pref_Settings(ctx, log) {}
  void AddProjectTypeSwitches(std::string& switches) override;
  void AddLinkerFlagSwitches(std::string& switches) override;
};

// One run of the module tool in the target data folder, which it runs in:
// "import.lst" lists the main program's symbols the modules import,
// "BuildRels" builds the modules from the linked outputs. The switch text is
// the quoted outputs; the tool's standard error holds only errors.
inline constexpr char kModuleTool[] = "makereld.exe";

class MakerelBuildTool : public BuildTool {
 public:
  MakerelBuildTool(VXPluginPrivateContext* ctx, BuildLog& log) : BuildTool(ctx, log) {}
  ~MakerelBuildTool() override = default;
  VXErr Run() override;
  VXErr WriteExecFile(std::string_view tool) override;
  VXErr Prepare() override;
  VXErr ParseErrorOutput(std::string_view tool) override;

  void SetArgument(std::string_view name) { argument = std::string(name.substr(0, kMaxPath)); }
  void SetSwitches(std::string text) { switches = std::move(text); }
  // Appends the import list's lines, line feeds kept, to text.
  VXErr ReadImportList(std::string& text);
  const std::string& Argument() const { return argument; }
  // The run stopped because a file of the project stands where the tool
  // writes: the file is the user's, never read as the tool's.
  bool ProjectFileInTheWay() const { return projectFileInTheWay; }

 private:
  bool projectFileInTheWay = false;
  std::string argument;
  std::string savedDirectory;
};

// One run of the linker. The caller fills the switch text (options, then the
// inputs) and names the output; Prepare adds the output switch last.
class LinkerBuildTool : public BuildTool {
 public:
  LinkerBuildTool(VXPluginPrivateContext* ctx, BuildLog& log) : BuildTool(ctx, log) {}
  VXErr Run() override;
  VXErr Prepare() override;

  void SetOutputName(std::string_view name) { outputFile = std::string(name.substr(0, kMaxPath)); }
  void SetSwitches(std::string text) { switches = std::move(text); }
  const std::string& OutputFile() const { return outputFile; }

 protected:
  std::string outputFile;
};

// One program to link: the main program or a relocatable module, with its
// inputs in link order and the project file each came from.
class GCN_Module {
 public:
  GCN_Module(VXPluginPrivateContext* ctx, BuildLog& log) : context(ctx), buildLog(log) {}
  virtual ~GCN_Module() = default;

  void AddFile(std::string projectPath, std::string linkInput);
  void AddFilesFrom(const GCN_Module& other);
  // Links the module with the base switches and the inputs; the output is
  // outputName when given, else the module's name, in the output folder.
  // With an import text that is not empty, each linker command file is
  // replaced by a copy that forces the imported symbols to be kept. A link
  // that succeeds appends its output, double-quoted with a blank, to
  // outputList.
  VXErr Link(std::string& outputList, const std::string& baseSwitches,
             const std::string* outputName, const std::string* importText = nullptr);

  std::string name;
  std::vector<std::string> linkInputs;
  std::vector<std::string> projectPaths;
  VXPluginPrivateContext* context;
  BuildLog& buildLog;
  std::string forcedLcfFile;

 private:
  VXErr MakeForcedCopy(const std::string& lcf, const std::string& importText);
};

// Collects the main program (and any relocatable modules) from the project's
// overlay groups and links them: the modules, then the main program.
class GCN_Module_Parser {
 public:
  GCN_Module_Parser(VXPluginPrivateContext* ctx, BuildLog& log)
      : context(ctx), buildLog(log), sharedFiles(ctx, log) {}
  virtual ~GCN_Module_Parser() = default;

  VXErr Collect();
  VXErr LinkAll();
  const std::vector<std::unique_ptr<GCN_Module>>& Modules() const { return modules; }
  // The output paths of this request's links, each double-quoted with a
  // blank, in link order.
  const std::string& ModuleOutputList() const { return moduleOutputList; }

 private:
  VXErr AddOverlayFiles(int32_t group, int32_t overlay, GCN_Module& module);
  VXErr AddProjectFile(int32_t fileNumber, GCN_Module& module);
  // Fills importText with the module tool's import list; a missing list is
  // reported and leaves it empty. Answers an error only when the link must
  // stop: a file of the project stands where the list goes.
  VXErr RunMakerelImport(std::string& importText);
  VXErr RunMakerelBuildRels();

  VXPluginPrivateContext* context;
  BuildLog& buildLog;
  GCN_Module sharedFiles;
  std::vector<std::unique_ptr<GCN_Module>> modules;
  std::string moduleOutputList;
};

// Puts the tools' folder, found from the program's own path, in front of
// PATH; a PATH that is not set stays unset.
void PrependToolsToPath();
// The same with the program path given.
void PrependToolsToPath(std::string_view programPath);

VXErr LogBuildStarted(VXPluginPrivateContext* ctx, BuildLog& log);
VXErr LogBuildEnded(VXPluginPrivateContext* ctx, BuildLog& log);
VXErr DoTargetInfoRequest(VXPluginPrivateContext* ctx, BuildLog& log);
VXErr DoLinkRequest(VXPluginPrivateContext* ctx, BuildLog& log);
VXErr DoDisassembleRequest(VXPluginPrivateContext* ctx, BuildLog& log);

// The plug-in's answer to every request.
VXErr LinkerRequest(VXPluginPrivateContext* ctx, BuildLog& log, int32_t request);

}  // namespace vx::cl::linker
