// What the two importer plug-ins tell the IDE about themselves. Both are of
// the compiler kind and take prebuilt objects and libraries by extension or
// file type.
//
// GcnImporter answers through the six exported description functions. The
// numbered messages it shares with the linker are looked up by number in
// the "Linker Strings" list; it carries its own copy of that list, alone in
// its resource image, so that its messages read the same whether or not the
// linker plug-in is loaded beside it.
//
// GcnLibImporter carries everything, the list included, in its description
// resource.
#pragma once

#include <string_view>

#include "linker_strings.h"
#include "vx/plugin/description.h"
#include "vx/plugin/resource_fork.h"

namespace vx::importer {

inline constexpr res::Item kMessageList[] = {
    res::StringListItem(linker::kLinkerStringsList, "Linker Strings", linker::kLinkerStringTexts)};

namespace gcn_importer {

inline constexpr char kName[] = "GCN CL Importer";
inline constexpr DropInFlags kFlags{.version = kDropInFlagsVersion,
                                    .kind = FourCC("Comp"),
                                    .earliestInterfaceVersion = 9,
                                    .flags = 0x80C00000,
                                    .editLanguage = FourCC("????"),
                                    .newestInterfaceVersion = 13};
inline constexpr uint32_t kCpus[] = {FourCC("GEKO")};
inline constexpr uint32_t kOses[] = {FourCC("GCBE")};
inline constexpr TargetList kTargets{kTargetListVersion, 1, kCpus, 1, kOses};
inline constexpr const char* kPanelNames[] = {"PPC EABI Linker"};
inline constexpr PanelList kPanels{kPanelListVersion, 1, kPanelNames};
inline constexpr FileMapping kMappings[] = {{kNoCode, ".a", 0},   {kNoCode, ".lib", 0},
                                            {kNoCode, ".o", 0},   {kNoCode, ".obj", 0},
                                            {kNoCode, ".plf", 0}, {kNoCode, ".elf", 0}};
inline constexpr FileMappingList kMappingList{kFileMappingListVersion, 6, kMappings};
inline constexpr auto kMessageImage =
    res::BuildImage<res::ImageSize(kMessageList)>(kMessageList);

}  // namespace gcn_importer

namespace lib_importer {

inline constexpr DropInFlags kFlags{.version = kDropInFlagsVersion,
                                    .kind = FourCC("Comp"),
                                    .earliestInterfaceVersion = 8,
                                    .flags = 0x84400000,
                                    .editLanguage = FourCC("????"),
                                    .newestInterfaceVersion = 8};
inline constexpr uint32_t kCpus[] = {FourCC("ePPC")};
inline constexpr uint32_t kOses[] = {FourCC("EABI")};
inline constexpr FileMapping kMappings[] = {{FourCC("QPLF"), "", 0},
                                            {kNoCode, ".elf", 0},
                                            {FourCC("ELF "), "", 0},
                                            {kNoCode, ".o", 0},
                                            {kNoCode, ".a", 0}};
inline constexpr auto kItems = res::DescriptionItems({.name = "KV Lib Import PPC EABI",
                                                      .flags = kFlags,
                                                      .cpus = kCpus,
                                                      .oses = kOses,
                                                      .mappings = kMappings,
                                                      .pluginName = "KV Lib Import PPC EABI",
                                                      .cpuName = "Embedded PowerPC",
                                                      .panels = {}},
                                                     kMessageList);
inline constexpr auto kImage = res::BuildImage<res::ImageSize(kItems)>(kItems);

}  // namespace lib_importer

}  // namespace vx::importer
