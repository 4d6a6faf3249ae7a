// Exports the pre-link script runner's request entry and self-description.
#include "queltor.h"
#include "vx/plugin/description.h"
#include "vx/plugin/export.h"

namespace {

constexpr vx::DropInFlags kFlags{.version = vx::kDropInFlagsVersion,
                                 .kind = vx::FourCC("Link"),
                                 .earliestInterfaceVersion = 7,
                                 .flags = 0x08000000,
                                 .editLanguage = 0,
                                 .newestInterfaceVersion = 13};

// RunPreLinkScript reads its record under the same constant, so the panel announced here and the
// one read cannot differ.
constexpr const char* kPanelNames[] = {vx::cl::prelinker::kPanelName};
// The 1 is the length of kPanelNames and must follow it when a panel is added.
constexpr vx::PanelList kPanels{vx::kPanelListVersion, 1, kPanelNames};

constexpr uint32_t kCpus[] = {vx::FourCC("****")};
constexpr uint32_t kOses[] = {vx::FourCC("****")};
// Each count stands before its array: one entry in kCpus, one in kOses.
constexpr vx::TargetList kTargets{vx::kTargetListVersion, 1, kCpus, 1, kOses};

constexpr vx::FileMapping kMappings[] = {{0, ".bat", 0x10000000}};
constexpr vx::FileMappingList kMappingList{vx::kFileMappingListVersion, 1, kMappings};

}  // namespace

VX_DEFINE_DESCRIPTION_EXPORTS(kFlags, "Queltor PreLinker", "Queltor PreLinker", kPanels, kTargets,
                              kMappingList)

VX_PLUGIN_ENTRY(QueltorPreLinkerMain);
// Only request 0 runs the script; PreLinkerMain answers the others without reading the panel.
short QueltorPreLinkerMain(VXPluginPrivateContext* ctx) {
  return vx::cl::prelinker::PreLinkerMain(ctx);
}
