// Exports the assembler adapter's request entry and self-description.
#include "assembler_tool.h"
#include "vx/plugin/description.h"
#include "vx/plugin/export.h"

namespace {

// Describes the adapter to its host through constant tables and passes its requests on. The tables
// name one panel, one processor and system, and two source extensions; the export macro publishes
// them, and the entry point hands each request to the shared AdapterMain together with
// AssemblerRequest.
constexpr vx::DropInFlags kFlags{.version = vx::kDropInFlagsVersion,
                                 .kind = vx::FourCC("Comp"),
                                 .earliestInterfaceVersion = 9,
                                 .flags = 0x90C02000,
                                 .editLanguage = vx::FourCC("????"),
                                 .newestInterfaceVersion = 13};

constexpr const char* kPanelNames[] = {"PPC EABI Assembler"};
constexpr vx::PanelList kPanels{vx::kPanelListVersion, 1, kPanelNames};

constexpr uint32_t kCpus[] = {vx::FourCC("GEKO")};
constexpr uint32_t kOses[] = {vx::FourCC("GCBE")};
// Each count stands before its array and must change with it.
constexpr vx::TargetList kTargets{vx::kTargetListVersion, 1, kCpus, 1, kOses};

constexpr uint32_t kText = vx::FourCC("TEXT");
constexpr vx::FileMapping kMappings[] = {{kText, ".s", 0}, {kText, ".asm", 0}};
// The 2 must match the entries of kMappings.
constexpr vx::FileMappingList kMappingList{vx::kFileMappingListVersion, 2, kMappings};

}  // namespace

VX_DEFINE_DESCRIPTION_EXPORTS(kFlags, "GCN CL Assembler", "GCN CL Assembler", kPanels, kTargets,
                              kMappingList)

VX_PLUGIN_ENTRY(ClAsmBridgeMain);
// The log is static because a local one would be lost when the request returns.
short ClAsmBridgeMain(VXPluginPrivateContext* ctx) {
  // What the plug-in keeps from one request to the next: its build log.
  static vx::cl::BuildLog buildLog;
  return vx::cl::AdapterMain(ctx, buildLog, &vx::cl::assembler::AssemblerRequest);
}
