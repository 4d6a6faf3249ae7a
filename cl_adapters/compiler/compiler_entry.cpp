// Exports the compiler adapter's request entry and self-description.
#include "compiler_tool.h"
#include "vx/plugin/description.h"
#include "vx/plugin/export.h"

namespace {

constexpr vx::DropInFlags kFlags{.version = vx::kDropInFlagsVersion,
                                 .kind = vx::FourCC("Comp"),
                                 .earliestInterfaceVersion = 9,
                                 .flags = 0xB0C02000,
                                 .editLanguage = vx::FourCC("????"),
                                 .newestInterfaceVersion = 13};

constexpr const char* kPanelNames[] = {"PPC EABI CodeGen", "C/C++ Compiler", "C/C++ Warnings",
                                       "EPPC Global Optimizer", "PPC EABI Project"};
// The count is given by hand and must equal the entries of kPanelNames, now five; a name added
// there needs it raised.
constexpr vx::PanelList kPanels{vx::kPanelListVersion, 5, kPanelNames};

constexpr uint32_t kCpus[] = {vx::FourCC("GEKO")};
constexpr uint32_t kOses[] = {vx::FourCC("GCBE")};
constexpr vx::TargetList kTargets{vx::kTargetListVersion, 1, kCpus, 1, kOses};

constexpr uint32_t kText = vx::FourCC("TEXT");
// The extensions .pch and .pch++ are also matched by name in StoreCompiledObject and Run, so
// another one for precompiled headers has to be added there too.
constexpr vx::FileMapping kMappings[] = {
    {kText, ".c", 0},           {kText, ".cpp", 0},         {kText, ".cc", 0},
    {kText, ".cp", 0},          {kText, ".cxx", 0},         {kText, ".c++", 0},
    {kText, ".i", 0},           {kText, ".ii", 0},          {kText, ".h", 0x10000000},
    {kText, ".hpp", 0x10000000}, {kText, ".pch", 0x80000000}, {kText, ".pch++", 0x80000000},
};
// Twelve is the number of rows in kMappings and must change with them.
constexpr vx::FileMappingList kMappingList{vx::kFileMappingListVersion, 12, kMappings};

}  // namespace

VX_DEFINE_DESCRIPTION_EXPORTS(kFlags, "GCN CL Compiler", "GCN CL Compiler", kPanels, kTargets,
                              kMappingList)

VX_PLUGIN_ENTRY(ClCompileBridgeMain);
short ClCompileBridgeMain(VXPluginPrivateContext* ctx) {
  // What the plug-in keeps from one request to the next: its build log.
  static vx::cl::BuildLog buildLog;
  // AdapterMain fetches the request number, lets CompilerRequest answer it and passes the result
  // to the host as well as returning it. If the number cannot be fetched, the handler is not
  // called.
  return vx::cl::AdapterMain(ctx, buildLog, &vx::cl::compiler::CompilerRequest);
}
