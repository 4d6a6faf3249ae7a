// A compiler plug-in reduced to its self-description: the six exports and
// the description image, as a real tool plug-in defines them.
#include <cstdint>
#include <string_view>

#include "vx/plugin/description.h"
#include "vx/plugin/resource_fork.h"

namespace {

constexpr vx::DropInFlags kFlags{.version = vx::kDropInFlagsVersion,
                                 .kind = vx::FourCC("Comp"),
                                 .earliestInterfaceVersion = 9,
                                 .flags = 0xB0C02000,
                                 .editLanguage = vx::FourCC("C++ "),
                                 .newestInterfaceVersion = 13};

// The image takes these arrays whole, while the list structures below pair them with counts
// written by hand. Adding an entry means raising the matching count too.
constexpr uint32_t kCpus[] = {vx::FourCC("ePPC")};
constexpr uint32_t kOses[] = {vx::FourCC("EABI"), vx::FourCC("None")};
constexpr vx::FileMapping kMappings[] = {
    {vx::FourCC("TEXT"), ".c", 0},
    {vx::FourCC("TEXT"), ".cpp", 0x00000001},
    {vx::kNoCode, ".h", 0x80000000},
};
// The same two panel names appear twice, as C strings for the exported list and as views for the
// image. Both must change together and keep their order.
constexpr const char* kPanelNames[] = {"C/C++ Language", "PPC EABI Processor"};
constexpr std::string_view kPanelViews[] = {"C/C++ Language", "PPC EABI Processor"};

// Holds a pointer to kPanelNames, so the array needs static storage, as it has here.
constexpr vx::PanelList kPanels{vx::kPanelListVersion, 2, kPanelNames};
constexpr vx::TargetList kTargets{vx::kTargetListVersion, 1, kCpus, 2, kOses};
constexpr vx::FileMappingList kMappingList{vx::kFileMappingListVersion, 3, kMappings};

// Uses the same flags, cpu, os and mapping data as the exports, so those parts agree in both
// descriptions.
constexpr auto kItems = vx::res::DescriptionItems({.name = "PPC Compiler",
                                                   .flags = kFlags,
                                                   .cpus = kCpus,
                                                   .oses = kOses,
                                                   .mappings = kMappings,
                                                   .pluginName = "PowerPC C/C++",
                                                   .cpuName = "Embedded PowerPC",
                                                   .panels = kPanelViews});
// The size is computed from kItems first, because the array type needs it at compile time.
constexpr auto kImage = vx::res::BuildImage<vx::res::ImageSize(kItems)>(kItems);

}  // namespace

VX_DEFINE_DESCRIPTION_EXPORTS(kFlags, "PPC Compiler", "PowerPC EABI C/C++", kPanels, kTargets,
                              kMappingList)
VX_EXPORT_DESCRIPTION_IMAGE(kImage)
