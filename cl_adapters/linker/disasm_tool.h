// The disassemble request of the linker adapter: the command-line linker in
// its disassembly mode on the object stored for a project file (or on the
// file itself when the linker takes it directly), its listing opened in an
// editor window.
#pragma once

#include <memory>
#include <string>

#include "adapter.h"
#include "gcn_cl_data.h"

namespace vx::cl::linker {

// The linker in disassembly mode: its own switch after the name.
inline constexpr char kDisassemblerTool[] = "kvldeppc.exe -S ";

class GCN_Disasm_Pref_Settings : public Pref_Settings {
 public:
  GCN_Disasm_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log);
  ~GCN_Disasm_Pref_Settings() override;
  VXErr BuildSwitches(std::string& switches) override;
  VXErr ReadPanels() override;
  virtual void AddProjectTypeSwitches(std::string& switches);
  virtual void AddDisassemblerFlagSwitches(std::string& switches);
  virtual void AddExtraSwitches(std::string& switches);

  vx::target::EppcDisassemblerPrefs disassembler{};
  std::unique_ptr<GcnClData> commandLine;
};

class DisasmBuildTool : public BuildTool {
 public:
  DisasmBuildTool(VXPluginPrivateContext* ctx, BuildLog& log)
      : BuildTool(ctx, log), options(ctx, log) {}
  // Runs a prepared tool: Prepare comes first, from the request.
  VXErr Run() override;
  VXErr Prepare() override;
  VXErr BuildSwitches() override;
  // Every line the tool writes is an error.
  VXErr ParseErrorOutput(std::string_view tool) override;
  void MakeFileNames(std::string_view path) override;

  const std::string& ListingFile() const { return listingFile; }

 protected:
  std::string listingFile;
  GCN_Disasm_Pref_Settings options;
};

}  // namespace vx::cl::linker
