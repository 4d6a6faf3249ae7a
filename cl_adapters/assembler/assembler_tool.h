// The assembler adapter: turns the assembler panel and the extra assembler
// switches into switches for the command-line assembler, runs it through a
// batch file, reports its messages, hands its include dependencies to the
// IDE and stores a record that names the object file it wrote.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "adapter.h"
#include "gcn_cl_data.h"

namespace vx::cl::assembler {

inline constexpr char kAssemblerTool[] = "kvasmeppc.exe";

class GCN_Assembler_Pref_Settings : public Pref_Settings {
 public:
  GCN_Assembler_Pref_Settings(VXPluginPrivateContext* ctx, BuildLog& log);
  ~GCN_Assembler_Pref_Settings() override;
  VXErr BuildSwitches(std::string& switches) override;
  VXErr ReadPanels() override;

  std::unique_ptr<vx::target::EppcAssemblerPrefs> assembler;
  std::unique_ptr<GcnClData> commandLine;
};

// Names a preprocess file as the compiler does, but never uses it.
class AssemblerBuildTool : public ObjectBuildTool {
 public:
  AssemblerBuildTool(VXPluginPrivateContext* ctx, BuildLog& log)
      : ObjectBuildTool(ctx, log) {}

  VXErr Run() override;
  VXErr Prepare() override;
  VXErr BuildSwitches() override;
  VXErr ParseErrorOutput(std::string_view tool) override;

  VXErr StoreObject();
};

VXErr DoAssembleRequest(VXPluginPrivateContext* ctx, BuildLog& log);
// The plug-in's answer to every request.
VXErr AssemblerRequest(VXPluginPrivateContext* ctx, BuildLog& log, int32_t request);

}  // namespace vx::cl::assembler
