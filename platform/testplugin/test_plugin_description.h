// Self-description of the host-proving plug-in: its records and the
// description image, whose message list gives the host's indexed-string
// lookup something to find. Shared by the plug-in's exports and the tests.
#pragma once

#include <string_view>

#include "vx/plugin/description.h"
#include "vx/plugin/resource_fork.h"

namespace test_plugin {


// Builds one plug-in's self-description in two forms: the records kFlags, kPanels, kTargets and
// kMappingList, and the image kImage. The arrays come first because both forms are made from them;
// kItems then gathers flags, names and arrays with the string list in kExtra, and kImage is built
// from kItems. All of it is constexpr, so an edited constant reaches its users at compile time.
inline constexpr vx::DropInFlags kFlags{.version = vx::kDropInFlagsVersion,
                                 .kind = vx::FourCC("Comp"),
                                 .earliestInterfaceVersion = 8,
                                 .flags = 0,
                                 .editLanguage = vx::FourCC("????"),
                                 .newestInterfaceVersion = 13};
inline constexpr uint32_t kCpus[] = {vx::FourCC("ePPC")};
inline constexpr uint32_t kOses[] = {vx::FourCC("EABI")};
inline constexpr vx::FileMapping kMappings[] = {{vx::FourCC("TEXT"), ".tour", 0}};
// The panel name is spelled here for kPanels and again in kPanelViews for the image, so a renamed
// panel has to change in both.
inline constexpr const char* kPanelNames[] = {"Test Panel"};
inline constexpr std::string_view kPanelViews[] = {"Test Panel"};
inline constexpr std::string_view kMessages[] = {"first message", "second message",
                                          "third message with %c"};

// The count is written by hand and must equal the length of kPanelNames; the same goes for the
// counts in the two lists below.
inline constexpr vx::PanelList kPanels{vx::kPanelListVersion, 1, kPanelNames};
inline constexpr vx::TargetList kTargets{vx::kTargetListVersion, 1, kCpus, 1, kOses};
inline constexpr vx::FileMappingList kMappingList{vx::kFileMappingListVersion, 1, kMappings};

inline constexpr vx::res::Item kExtra[] = {vx::res::StringListItem(11001, "Linker Strings", kMessages)};
inline constexpr auto kItems = vx::res::DescriptionItems({.name = "Host Test Plugin",
                                                   .flags = kFlags,
                                                   .cpus = kCpus,
                                                   .oses = kOses,
                                                   .mappings = kMappings,
                                                   .pluginName = "Host Test Plugin",
                                                   .cpuName = "Embedded PowerPC",
                                                   .panels = kPanelViews},
                                                  kExtra);
// The image's size is a template argument, which works only while kItems stays a constant
// expression.
inline constexpr auto kImage = vx::res::BuildImage<vx::res::ImageSize(kItems)>(kItems);

}  // namespace test_plugin
