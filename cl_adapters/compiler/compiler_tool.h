// The compiler adapter: turns the IDE's panels into switches for the
// command-line compiler, runs it through a batch file, reports its messages,
// hands its header dependencies to the IDE, generates browse data and stores
// a record that names the object file it wrote.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "adapter.h"
#include "gcn_cl_data.h"

namespace vx::cl::compiler {

inline constexpr char kCompilerTool[] = "kvcceppc.exe";

class GCN_Compiler_Pref_Settings : public Pref_Settings {
 public:
  GCN_Compiler_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log);
  ~GCN_Compiler_Pref_Settings() override;
  VXErr BuildSwitches(std::string& switches) override;
  VXErr ReadPanels() override;

  vx::target::GlobalOptimizerPrefs optimizer{};
  vx::target::EppcCodeGenPrefs codeGen{};
  vx::target::CppLanguagePrefs language{};
  vx::target::EppcProjectPrefs project{};
  vx::target::CppWarningsPrefs warnings{};
  std::unique_ptr<GcnClData> commandLine;
  bool moduleCompile = false;
  bool isCpp = false;
  bool noPrefix = false;
  std::string prefixFile;

 private:
  void Recommend(bool setting, const char* text);
  VXErr AddLanguageSwitches(std::string& switches);
  void AddCodeGenSwitches(std::string& switches);
  void AddWarningSwitches(std::string& switches);
  void AddOptimizerSwitches(std::string& switches);
};

class CompilerBuildTool : public ObjectBuildTool {
 public:
  CompilerBuildTool(VXPluginPrivateContext* ctx, BuildLog& log)
      : ObjectBuildTool(ctx, log), options(ctx, log) {}

  VXErr Run() override;
  VXErr Prepare() override;
  VXErr BuildSwitches() override;
  VXErr ParseErrorOutput(std::string_view tool) override;

  VXErr StoreCompiledObject();
  // Whether path is built into the main program rather than a relocatable
  // module.
  bool IsMainModuleFile(const std::string& path, int32_t group, int32_t overlay);

  const std::string& PreprocessFile() const { return preprocessFile; }
  const Statistics& Stats() const { return statistics; }

 protected:
  GCN_Compiler_Pref_Settings options;
};

// The compile request: the build log set up, one tool run.
VXErr DoCompileRequest(VXPluginPrivateContext* ctx, BuildLog& log);
// The plug-in's answer to every request.
VXErr CompilerRequest(VXPluginPrivateContext* ctx, BuildLog& log, int32_t request);

}  // namespace vx::cl::compiler
