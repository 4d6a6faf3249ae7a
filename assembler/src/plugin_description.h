// The assembler plug-in's description resource: drop-in flags, target, the
// ".s" and ".asm" mappings, its names and the one panel it reads.
#pragma once

#include <string_view>

#include "vx/plugin/description.h"
#include "vx/plugin/resource_fork.h"

namespace vx::assembler::description {

// Earliest and newest interface version are both 8, so the range given is that single version.
// Designated initializers must keep the order in which the struct declares its fields.
inline constexpr DropInFlags kFlags{.version = kDropInFlagsVersion,
                                    .kind = FourCC("Comp"),
                                    .earliestInterfaceVersion = 8,
                                    .flags = 0xA0000000,
                                    .editLanguage = FourCC("????"),
                                    .newestInterfaceVersion = 8};
inline constexpr uint32_t kCpus[] = {FourCC("ePPC")};
inline constexpr uint32_t kOses[] = {FourCC("EABI")};
inline constexpr FileMapping kMappings[] = {{FourCC("TEXT"), ".s", 0},
                                            {FourCC("TEXT"), ".asm", 0}};
inline constexpr std::string_view kPanels[] = {"PPC EABI Assembler"};
// This has to stay a constant expression, since kImage uses it inside a template argument;
// whatever feeds it must therefore be constexpr too.
inline constexpr auto kItems = res::DescriptionItems({.name = "KV Assembler PPC EABI",
                                                      .flags = kFlags,
                                                      .cpus = kCpus,
                                                      .oses = kOses,
                                                      .mappings = kMappings,
                                                      .pluginName = "KV Assembler PPC EABI",
                                                      .cpuName = "Embedded PowerPC",
                                                      .panels = kPanels});
// The items are passed twice: first to compute the array size at compile time, then to fill it. A
// longer name or another mapping thus resizes the image with no number to adjust by hand.
inline constexpr auto kImage = res::BuildImage<res::ImageSize(kItems)>(kItems);

}  // namespace vx::assembler::description
