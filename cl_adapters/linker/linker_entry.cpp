// Exports the linker adapter's request entry and self-description.
#include "linker_tool.h"
#include "vx/plugin/description.h"
#include "vx/plugin/export.h"

namespace {

constexpr vx::DropInFlags kFlags{.version = vx::kDropInFlagsVersion,
                                 .kind = vx::FourCC("Link"),
                                 .earliestInterfaceVersion = 9,
                                 .flags = 0x12210000,
                                 .editLanguage = vx::FourCC("????"),
                                 .newestInterfaceVersion = 13};

// The number of names here must agree with the 9 in kPanels below; change both together.
constexpr const char* kPanelNames[] = {
    "PPC EABI Linker",   "PPC EABI Disassembler", "PPC EABI Project",
    "EPPC Exceptions",   "Target Connection",     "Global Connection",
    "Debugger Remote",   "Debugger EPPC Target",  "GCN CL Data"};
constexpr vx::PanelList kPanels{vx::kPanelListVersion, 9, kPanelNames};

constexpr uint32_t kCpus[] = {vx::FourCC("GEKO")};
constexpr uint32_t kOses[] = {vx::FourCC("GCBE")};
// Each 1 is the length of the array that follows it, so another CPU or system needs its count
// raised too.
constexpr vx::TargetList kTargets{vx::kTargetListVersion, 1, kCpus, 1, kOses};

// The same extension decides in the linker tool which inputs get "-lcf".
constexpr vx::FileMapping kMappings[] = {{vx::FourCC("TEXT"), ".lcf", 0}};
constexpr vx::FileMappingList kMappingList{vx::kFileMappingListVersion, 1, kMappings};

}  // namespace

VX_DEFINE_DESCRIPTION_EXPORTS(kFlags, "GCN CL Linker", "GCN CL Linker", kPanels, kTargets,
                              kMappingList)

VX_PLUGIN_ENTRY(ClLinkBridgeMain);
short ClLinkBridgeMain(VXPluginPrivateContext* ctx) {
  // What the plug-in keeps from one request to the next: its build log.
  static vx::cl::BuildLog buildLog;
  // Because the log is a function-local static, it is built on the first request and the same
  // object is passed to later ones. LinkerRequest picks the work by request number.
  return vx::cl::AdapterMain(ctx, buildLog, &vx::cl::linker::LinkerRequest);
}
