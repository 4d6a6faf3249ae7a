// The linker plug-in's description resource: drop-in flags, target, file
// mappings, names, the panels it reads and its message list.
#pragma once

#include <string_view>

#include "linker_strings.h"
#include "vx/plugin/description.h"
#include "vx/plugin/resource_fork.h"

namespace vx::linker::description {

// Both interface versions are 10, so the range spans a single version. Designated initializers
// must stay in the order in which DropInFlags declares its members, or the code does not compile.
inline constexpr DropInFlags kFlags{.version = kDropInFlagsVersion,
                                    .kind = FourCC("Link"),
                                    .earliestInterfaceVersion = 10,
                                    .flags = 0x00010000,
                                    .editLanguage = 0,
                                    .newestInterfaceVersion = 10};
// A list of one, its length deduced, so another code can be added without a count to change.
inline constexpr uint32_t kCpus[] = {FourCC("ePPC")};
inline constexpr uint32_t kOses[] = {FourCC("EABI")};
inline constexpr FileMapping kMappings[] = {
    {0, ".doc", 0x50000000}, {FourCC("TEXT"), ".lcf", 0}, {0, ".bin", 0x20000000}};
inline constexpr std::string_view kPanels[] = {
    "PPC EABI Linker",   "PPC EABI Disassembler", "PPC EABI Project", "EPPC Exceptions",
    "Target Connection", "Global Connection",     "Debugger Remote",  "Debugger EPPC Target"};
// The texts come from kLinkerStringTexts, so an edit to that table changes this resource and can
// change the image's size.
inline constexpr res::Item kMessages[] = {
    res::StringListItem(11001, "Linker Strings", kLinkerStringTexts)};
// Gathers the constants above with the message list. It has to be a constant expression, because
// kImage uses it inside a template argument.
inline constexpr auto kItems = res::DescriptionItems({.name = "Embedded PPC Linker",
                                                      .flags = kFlags,
                                                      .cpus = kCpus,
                                                      .oses = kOses,
                                                      .mappings = kMappings,
                                                      .pluginName = "PowerPC EABI",
                                                      .cpuName = "Embedded PowerPC",
                                                      .panels = kPanels},
                                                     kMessages);
// The items are used twice, first to work out the size and then to fill the image. The size
// therefore follows a longer panel name or an added message by itself.
inline constexpr auto kImage = res::BuildImage<res::ImageSize(kItems)>(kItems);

}  // namespace vx::linker::description
