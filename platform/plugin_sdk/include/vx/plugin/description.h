// What a plug-in tells the IDE about itself.
//
// Before the IDE sends a plug-in any request it asks the library what it is:
// its drop-in flags (kind, interface versions, capability bits), its names,
// the preference panels it uses, the processors and operating systems it
// targets and the file name extensions it wants mapped to it. The answers are
// constant records that live in the plug-in library for its whole life; the
// IDE only ever reads them through the pointers the plug-in hands out.
//
// The flag records and file mapping entries are byte-exact: the IDE reads them
// field by field at fixed offsets, so they are packed and their layout is
// pinned below. They are stored in host byte order, and the host is always
// little-endian. The lists that point to further data keep their field order
// but use native pointers and alignment; nothing reads them as raw bytes.
//
// A plug-in defines its records as constants and exports them with one macro
// in one of its source files:
//
//   constexpr vx::DropInFlags kFlags{.version = vx::kDropInFlagsVersion,
//       .kind = vx::FourCC("Comp"), .earliestInterfaceVersion = 9,
//       .flags = 0xB0C02000, .editLanguage = vx::FourCC("C++ "),
//       .newestInterfaceVersion = 13};
//   constexpr uint32_t kCpus[] = {vx::FourCC("ePPC")};
//   ...
//   VX_DEFINE_DESCRIPTION_EXPORTS(kFlags, "PPC Compiler", "PowerPC C/C++",
//                                 kPanels, kTargets, kMappingList)
//
// An option panel has no targets or mappings; it uses
//   VX_DEFINE_PANEL_EXPORTS(kPanelFlags, "PPC EABI Linker", "EABI Linker")
// which also exports the records as the data symbols sFlags, sDropInName and
// sDisplayName, where the IDE's panel loader looks for them.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include "vx/plugin/export.h"

static_assert(std::endian::native == std::endian::little,
              "plug-in records are stored in the byte order of a little-endian host");

namespace vx {

// A four-character code, first character in the most significant byte:
// FourCC("Comp") == 0x436F6D70. "None" stands for "no code" and is 0.
constexpr uint32_t FourCC(const char (&s)[5]) {
  if (std::string_view(s, 4) == "None") return 0;
  return (uint32_t{static_cast<uint8_t>(s[0])} << 24) |
         (uint32_t{static_cast<uint8_t>(s[1])} << 16) |
         (uint32_t{static_cast<uint8_t>(s[2])} << 8) |
         uint32_t{static_cast<uint8_t>(s[3])};
}

inline constexpr uint32_t kNoCode = 0;

// Readable form of a code for reports: the four characters when they are all
// printable, "None" for 0, otherwise the number in hex.
inline std::string FourCCText(uint32_t code) {
  if (code == 0) return "None";
  std::string text;
  for (int shift = 24; shift >= 0; shift -= 8) {
    const char c = static_cast<char>((code >> shift) & 0xFF);
    if (c < 0x20 || c > 0x7E) {
      static constexpr char kHex[] = "0123456789ABCDEF";
      std::string hex = "0x";
      for (int s = 28; s >= 0; s -= 4) hex += kHex[(code >> s) & 0xF];
      return hex;
    }
    text += c;
  }
  return text;
}

inline constexpr uint16_t kDropInFlagsVersion = 2;
inline constexpr uint16_t kPanelFlagsVersion = 3;
inline constexpr uint16_t kTargetListVersion = 1;
inline constexpr uint16_t kPanelListVersion = 1;
inline constexpr uint16_t kFileMappingListVersion = 2;
inline constexpr uint32_t kPanelKind = FourCC("PanL");

struct __attribute__((packed)) DropInFlags {
  uint16_t version;  // kDropInFlagsVersion
  uint32_t kind;     // 'Comp', 'Link', ...
  uint16_t earliestInterfaceVersion;
  uint32_t flags;
  uint32_t editLanguage;  // four-character code, or 0
  uint16_t newestInterfaceVersion;
};

struct __attribute__((packed)) PanelFlags {
  uint16_t version;  // kPanelFlagsVersion
  uint32_t kind;     // kPanelKind
  uint16_t earliestInterfaceVersion;
  uint32_t flags;
  uint32_t panelFamily;  // four-character code
  uint16_t newestInterfaceVersion;
  uint16_t dataVersion;  // version of the settings record the panel edits
  uint16_t panelScope;   // interpreted by the host
};

// One default extension mapping. Built with the constructor so that the
// extension is always NUL-terminated and the reserved tail is zero:
//   vx::FileMapping{vx::FourCC("TEXT"), ".lcf", 0}
struct __attribute__((packed)) FileMapping {
  static constexpr std::size_t kExtensionSize = 32;

  uint32_t fileType;  // four-character code, or 0 for any type
  char extension[kExtensionSize];
  uint32_t flags;
  uint8_t reserved[32];

  constexpr FileMapping() : fileType(0), extension{}, flags(0), reserved{} {}
  constexpr FileMapping(uint32_t type, std::string_view ext, uint32_t mappingFlags)
      : fileType(type), extension{}, flags(mappingFlags), reserved{} {
    // Reaching the throw during constant evaluation makes the mistake a
    // compile error in the plug-in that wrote it.
    if (ext.size() >= kExtensionSize) throw std::length_error("file mapping extension too long");
    for (std::size_t i = 0; i < ext.size(); ++i) extension[i] = ext[i];
  }

  constexpr std::string_view Extension() const {
    std::size_t n = 0;
    while (n < kExtensionSize && extension[n] != '\0') ++n;
    return {extension, n};
  }
};

static_assert(sizeof(DropInFlags) == 18);
static_assert(offsetof(DropInFlags, version) == 0);
static_assert(offsetof(DropInFlags, kind) == 2);
static_assert(offsetof(DropInFlags, earliestInterfaceVersion) == 6);
static_assert(offsetof(DropInFlags, flags) == 8);
static_assert(offsetof(DropInFlags, editLanguage) == 12);
static_assert(offsetof(DropInFlags, newestInterfaceVersion) == 16);

static_assert(sizeof(PanelFlags) == 22);
static_assert(offsetof(PanelFlags, version) == 0);
static_assert(offsetof(PanelFlags, kind) == 2);
static_assert(offsetof(PanelFlags, earliestInterfaceVersion) == 6);
static_assert(offsetof(PanelFlags, flags) == 8);
static_assert(offsetof(PanelFlags, panelFamily) == 12);
static_assert(offsetof(PanelFlags, newestInterfaceVersion) == 16);
static_assert(offsetof(PanelFlags, dataVersion) == 18);
static_assert(offsetof(PanelFlags, panelScope) == 20);

static_assert(sizeof(FileMapping) == 72);
static_assert(offsetof(FileMapping, fileType) == 0);
static_assert(offsetof(FileMapping, extension) == 4);
static_assert(offsetof(FileMapping, flags) == 36);
static_assert(offsetof(FileMapping, reserved) == 40);

struct TargetList {
  uint16_t version;  // kTargetListVersion
  uint16_t cpuCount;
  const uint32_t* cpus;
  uint16_t osCount;
  const uint32_t* oses;
};

struct PanelList {
  uint16_t version;  // kPanelListVersion
  uint16_t count;
  const char* const* names;
};

struct FileMappingList {
  uint16_t version;  // kFileMappingListVersion
  uint16_t count;
  const FileMapping* entries;
};

// The host's view of the export functions; it looks them up with dlsym under
// the names below. Every one answers 0 and stores a pointer to a constant.
using GetDropInFlagsFn = int16_t (*)(const void** record, int32_t* size);
using GetDropInNameFn = int16_t (*)(const char** name);
using GetDisplayNameFn = int16_t (*)(const char** name);
using GetPanelListFn = int16_t (*)(const PanelList** list);
using GetTargetListFn = int16_t (*)(const TargetList** list);
using GetDefaultMappingListFn = int16_t (*)(const FileMappingList** list);

inline constexpr char kGetDropInFlagsSymbol[] = "VXPlugin_GetDropInFlags";
inline constexpr char kGetDropInNameSymbol[] = "VXPlugin_GetDropInName";
inline constexpr char kGetDisplayNameSymbol[] = "VXPlugin_GetDisplayName";
inline constexpr char kGetPanelListSymbol[] = "VXPlugin_GetPanelList";
inline constexpr char kGetTargetListSymbol[] = "VXPlugin_GetTargetList";
inline constexpr char kGetDefaultMappingListSymbol[] = "VXPlugin_GetDefaultMappingList";

// Data symbols exported by option panels (VX_DEFINE_PANEL_EXPORTS).
inline constexpr char kPanelFlagsSymbol[] = "sFlags";
inline constexpr char kPanelDropInNameSymbol[] = "sDropInName";
inline constexpr char kPanelDisplayNameSymbol[] = "sDisplayName";

namespace plugin_detail {
template <typename T>
inline constexpr bool kIsFlagsRecord = false;
template <>
inline constexpr bool kIsFlagsRecord<DropInFlags> = true;
template <>
inline constexpr bool kIsFlagsRecord<PanelFlags> = true;
}  // namespace plugin_detail

}  // namespace vx

// Declared here so that the definitions the macros produce are checked
// against the signatures the host calls through.
extern "C" {
VX_EXPORT int16_t VXPlugin_GetDropInFlags(const void** record, int32_t* size);
VX_EXPORT int16_t VXPlugin_GetDropInName(const char** name);
VX_EXPORT int16_t VXPlugin_GetDisplayName(const char** name);
VX_EXPORT int16_t VXPlugin_GetPanelList(const vx::PanelList** list);
VX_EXPORT int16_t VXPlugin_GetTargetList(const vx::TargetList** list);
VX_EXPORT int16_t VXPlugin_GetDefaultMappingList(const vx::FileMappingList** list);
}

// The three exports every plug-in has. `flagsRecord` is a DropInFlags or a
// PanelFlags object with static storage; the size reported follows its type
// (18 or 22). The names are `const char*` or char arrays with static storage.
// Use at namespace scope, in one source file of the plug-in.
#define VX_DEFINE_NAME_EXPORTS(flagsRecord, dropInName, displayName)                        \
  static_assert(::vx::plugin_detail::kIsFlagsRecord<                                        \
                    std::remove_cvref_t<decltype(flagsRecord)>>,                            \
                "the flags record must be a vx::DropInFlags or a vx::PanelFlags");          \
  extern "C" VX_EXPORT int16_t VXPlugin_GetDropInFlags(const void** record, int32_t* size) { \
    *record = &(flagsRecord);                                                               \
    *size = static_cast<int32_t>(sizeof(flagsRecord));                                      \
    return 0;                                                                               \
  }                                                                                         \
  extern "C" VX_EXPORT int16_t VXPlugin_GetDropInName(const char** name) {                  \
    *name = (dropInName);                                                                   \
    return 0;                                                                               \
  }                                                                                         \
  extern "C" VX_EXPORT int16_t VXPlugin_GetDisplayName(const char** name) {                 \
    *name = (displayName);                                                                  \
    return 0;                                                                               \
  }

// All six exports of a tool plug-in (compiler, linker, ...), from its
// constant records: the flags record, the two names, a vx::PanelList, a
// vx::TargetList and a vx::FileMappingList.
#define VX_DEFINE_DESCRIPTION_EXPORTS(flagsRecord, dropInName, displayName, panelList,   \
                                      targetList, mappingList)                         \
  VX_DEFINE_NAME_EXPORTS(flagsRecord, dropInName, displayName)                         \
  extern "C" VX_EXPORT int16_t VXPlugin_GetPanelList(const ::vx::PanelList** list) {   \
    *list = &(panelList);                                                              \
    return 0;                                                                          \
  }                                                                                    \
  extern "C" VX_EXPORT int16_t VXPlugin_GetTargetList(const ::vx::TargetList** list) { \
    *list = &(targetList);                                                             \
    return 0;                                                                          \
  }                                                                                    \
  extern "C" VX_EXPORT int16_t VXPlugin_GetDefaultMappingList(                         \
      const ::vx::FileMappingList** list) {                                            \
    *list = &(mappingList);                                                            \
    return 0;                                                                          \
  }

// An option panel: defines the exported data symbols sFlags (a copy of the
// constant vx::PanelFlags `panelFlags`), sDropInName and sDisplayName (from
// the string literals given) and the three functions that hand them out.
#define VX_DEFINE_PANEL_EXPORTS(panelFlags, dropInNameLiteral, displayNameLiteral)    \
  extern "C" VX_EXPORT constinit const ::vx::PanelFlags sFlags = (panelFlags);        \
  extern "C" VX_EXPORT constinit const char sDropInName[] = dropInNameLiteral;        \
  extern "C" VX_EXPORT constinit const char sDisplayName[] = displayNameLiteral;      \
  VX_DEFINE_NAME_EXPORTS(sFlags, sDropInName, sDisplayName)
