// Resource-fork images: the second way a plug-in describes itself.
//
// Besides the exported records of description.h, a plug-in carries the same
// facts as a resource of type "MACRSRC", number 101, language 1033, whose
// content is the image of a classic Mac OS resource fork. All numbers in the
// image are big-endian. Its items:
//   'Flag' 128   drop-in flags, the 18 bytes of DropInFlags
//   'Targ' 128   u16 version 1, u16 cpu count, cpu codes, u16 os count, os codes
//   'EMap' 128   u16 version 1, u16 count, 40-byte entries: u32 file type,
//                extension as a counted string in a 32-byte field, u32 flags
//   'STR#' 128   the preference panel names
//   'STR ' 128   the plug-in's name;   'STR ' 129  the processor's display name
// and whatever message lists the plug-in keeps ('STR#' 11001, ...).
//
// Image layout:
//   0     header: u32 data offset (256), u32 map offset, u32 data length,
//         u32 map length; zero up to 256
//   256   resource data: per item a u32 length and the bytes, in item order
//   map   copy of the header, u32 0, u16 0, u16 0 (attributes),
//         u16 type list offset (28), u16 name list offset (both from the map),
//         type list: u16 types-1, per type {code, u16 count-1, u16 offset of
//         its reference list from the type list}, then the reference lists:
//         per item {i16 id, u16 name offset or 0xFFFF, u8 attributes,
//         u24 offset of its length word in the data, u32 0}, then the names
//         as counted strings
// Types are listed in order of first appearance, items of one type in the
// order given.
//
// The image is computed during compilation from a table of items whose
// contents live in the plug-in's constant data:
//
//   inline constexpr vx::res::Item kItems[] = {
//       vx::res::FlagItem("Embedded PPC Linker", kFlags), ...};
//   constexpr auto kImage = vx::res::BuildImage<vx::res::ImageSize(kItems)>(kItems);
//   VX_EXPORT_DESCRIPTION_IMAGE(kImage)
//
// A mistake in the table (a string longer than 255 characters, an offset that
// does not fit its field) stops the compilation.
//
// Exported resources. A plug-in exports resource TYPE number ID as two
// symbols with C linkage and default visibility:
//   VXResource_<TYPE>_<ID>        the image bytes (read-only, no padding)
//   VXResource_<TYPE>_<ID>_Size   const uint32_t, the number of bytes
// e.g. VXResource_MACRSRC_101 and VXResource_MACRSRC_101_Size, which the host
// finds with dlsym. VX_EXPORT_RESOURCE(TYPE, ID, image) defines both.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "vx/plugin/description.h"
#include "vx/plugin/export.h"

namespace vx::res {

inline constexpr uint32_t kFlagType = FourCC("Flag");
inline constexpr uint32_t kTargetType = FourCC("Targ");
inline constexpr uint32_t kMappingType = FourCC("EMap");
inline constexpr uint32_t kStringType = FourCC("STR ");
inline constexpr uint32_t kStringListType = FourCC("STR#");

inline constexpr int16_t kDescriptionId = 128;  // 'Flag', 'Targ', 'EMap', 'STR#' panels, 'STR ' name
inline constexpr int16_t kCpuNameId = 129;      // 'STR ' processor display name

inline constexpr char kDescriptionResourceType[] = "MACRSRC";
inline constexpr int kDescriptionResourceId = 101;
inline constexpr int kDescriptionResourceLanguage = 1033;
inline constexpr char kDescriptionImageSymbol[] = "VXResource_MACRSRC_101";
inline constexpr char kDescriptionImageSizeSymbol[] = "VXResource_MACRSRC_101_Size";

// "VXResource_<type>_<id>"; the size symbol appends "_Size".
inline std::string ResourceSymbol(std::string_view type, int id) {
  return "VXResource_" + std::string(type) + "_" + std::to_string(id);
}
inline std::string ResourceSizeSymbol(std::string_view type, int id) {
  return ResourceSymbol(type, id) + "_Size";
}

inline constexpr uint32_t kDataOffset = 256;
inline constexpr std::size_t kHeaderSize = 16;
inline constexpr std::size_t kMapHeaderSize = 28;
inline constexpr std::size_t kTypeEntrySize = 8;
inline constexpr std::size_t kReferenceSize = 12;
inline constexpr std::size_t kFlagSize = 18;
inline constexpr std::size_t kMappingEntrySize = 40;
inline constexpr std::size_t kMaxCountedLength = 255;
inline constexpr uint16_t kNoName = 0xFFFF;

// How an item's bytes are produced.
enum class Content : uint8_t { kBytes, kFlags, kTargets, kMappings, kString, kStringList };

// One resource of an image. Everything it refers to must have static storage
// (string literals, constexpr arrays). The resource name is `name` followed
// by `nameSuffix`; an empty name leaves the resource unnamed.
struct Item {
  uint32_t type = 0;
  int16_t id = 0;
  std::string_view name = {};
  std::string_view nameSuffix = {};
  Content content = Content::kBytes;
  std::span<const uint8_t> bytes = {};
  DropInFlags flags = {};
  std::span<const uint32_t> cpus = {};
  std::span<const uint32_t> oses = {};
  std::span<const FileMapping> mappings = {};
  std::string_view text = {};
  std::span<const std::string_view> strings = {};
};

// Bytes taken as they are.
constexpr Item RawItem(uint32_t type, int16_t id, std::string_view name,
                       std::span<const uint8_t> bytes) {
  return Item{.type = type, .id = id, .name = name, .bytes = bytes};
}

constexpr Item FlagItem(std::string_view name, const DropInFlags& flags,
                        int16_t id = kDescriptionId) {
  return Item{.type = kFlagType, .id = id, .name = name, .content = Content::kFlags, .flags = flags};
}

constexpr Item TargetItem(std::string_view name, std::span<const uint32_t> cpus,
                          std::span<const uint32_t> oses, int16_t id = kDescriptionId) {
  return Item{.type = kTargetType, .id = id, .name = name, .content = Content::kTargets,
              .cpus = cpus, .oses = oses};
}

constexpr Item MappingItem(std::string_view name, std::span<const FileMapping> entries,
                           int16_t id = kDescriptionId) {
  return Item{.type = kMappingType, .id = id, .name = name, .content = Content::kMappings,
              .mappings = entries};
}

// 'STR ': one counted string.
constexpr Item StringItem(int16_t id, std::string_view name, std::string_view text) {
  return Item{.type = kStringType, .id = id, .name = name, .content = Content::kString,
              .text = text};
}

// 'STR#': u16 count, then counted strings.
constexpr Item StringListItem(int16_t id, std::string_view name,
                              std::span<const std::string_view> strings) {
  return Item{.type = kStringListType, .id = id, .name = name, .content = Content::kStringList,
              .strings = strings};
}

// The facts every plug-in's description image carries.
struct Description {
  std::string_view name;                          // e.g. "Embedded PPC Linker"
  DropInFlags flags = {};                         // 'Flag' 128
  std::span<const uint32_t> cpus = {};            // 'Targ' 128, with oses
  std::span<const uint32_t> oses = {};
  std::span<const FileMapping> mappings = {};     // 'EMap' 128
  std::string_view pluginName = {};               // 'STR ' 128
  std::string_view cpuName = {};                  // 'STR ' 129
  std::span<const std::string_view> panels = {};  // 'STR#' 128
};

inline constexpr std::size_t kDescriptionItemCount = 6;

namespace detail {

template <std::size_t N>
constexpr std::array<Item, kDescriptionItemCount + N> DescriptionItems(
    const Description& d, std::span<const Item, N> extra) {
  std::array<Item, kDescriptionItemCount + N> items{};
  items[0] = FlagItem(d.name, d.flags);
  items[1] = TargetItem(d.name, d.cpus, d.oses);
  items[2] = MappingItem(d.name, d.mappings);
  items[3] = StringListItem(kDescriptionId, d.name, d.panels);
  items[3].nameSuffix = " Panels";
  items[4] = StringItem(kDescriptionId, d.name, d.pluginName);
  items[4].nameSuffix = " Name";
  items[5] = StringItem(kCpuNameId, d.name, d.cpuName);
  items[5].nameSuffix = " CPU";
  for (std::size_t i = 0; i < N; ++i) items[kDescriptionItemCount + i] = extra[i];
  return items;
}

}  // namespace detail

// The standard items in the order 'Flag', 'Targ', 'EMap', 'STR#' 128 (named
// "<name> Panels"), 'STR ' 128 ("<name> Name"), 'STR ' 129 ("<name> CPU"),
// followed by `extra` (message lists and the like, named as given).
constexpr std::array<Item, kDescriptionItemCount> DescriptionItems(const Description& d) {
  return detail::DescriptionItems<0>(d, std::span<const Item, 0>{});
}

template <std::size_t N>
constexpr std::array<Item, kDescriptionItemCount + N> DescriptionItems(const Description& d,
                                                                      const Item (&extra)[N]) {
  return detail::DescriptionItems<N>(d, std::span<const Item, N>(extra));
}

template <std::size_t N>
constexpr std::array<Item, kDescriptionItemCount + N> DescriptionItems(
    const Description& d, const std::array<Item, N>& extra) {
  return detail::DescriptionItems<N>(d, std::span<const Item, N>(extra));
}

namespace detail {

// Reached only by a faulty item table; during constant evaluation the throw
// turns into a compile error that names the problem.
constexpr void Require(bool ok, const char* what) {
  if (!ok) throw std::length_error(what);
}

constexpr std::size_t CountedSize(std::string_view s) {
  Require(s.size() <= kMaxCountedLength, "counted string longer than 255 characters");
  return 1 + s.size();
}

constexpr std::size_t CountSize(std::size_t count) {
  Require(count <= 0xFFFF, "more than 65535 entries in a list");
  return 2;
}

constexpr std::size_t DataSize(const Item& item) {
  switch (item.content) {
    case Content::kBytes:
      return item.bytes.size();
    case Content::kFlags:
      return kFlagSize;
    case Content::kTargets:
      return 2 + CountSize(item.cpus.size()) + 4 * item.cpus.size() +
             CountSize(item.oses.size()) + 4 * item.oses.size();
    case Content::kMappings:
      return 2 + CountSize(item.mappings.size()) + kMappingEntrySize * item.mappings.size();
    case Content::kString:
      return CountedSize(item.text);
    case Content::kStringList: {
      std::size_t size = CountSize(item.strings.size());
      for (const std::string_view s : item.strings) size += CountedSize(s);
      return size;
    }
  }
  Require(false, "unknown item content");
  return 0;
}

constexpr bool Named(const Item& item) { return !item.name.empty() || !item.nameSuffix.empty(); }

constexpr std::size_t NameSize(const Item& item) {
  if (!Named(item)) return 0;
  Require(item.name.size() + item.nameSuffix.size() <= kMaxCountedLength,
          "resource name longer than 255 characters");
  return 1 + item.name.size() + item.nameSuffix.size();
}

constexpr bool FirstOfType(std::span<const Item> items, std::size_t i) {
  for (std::size_t j = 0; j < i; ++j)
    if (items[j].type == items[i].type) return false;
  return true;
}

struct Layout {
  std::size_t dataLength = 0;
  std::size_t typeCount = 0;
  std::size_t nameListOffset = 0;  // from the start of the map
  std::size_t mapLength = 0;
  constexpr std::size_t MapOffset() const { return kDataOffset + dataLength; }
  constexpr std::size_t ImageSize() const { return MapOffset() + mapLength; }
};

constexpr Layout ComputeLayout(std::span<const Item> items) {
  Layout layout;
  std::size_t names = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    layout.dataLength += 4 + DataSize(items[i]);
    names += NameSize(items[i]);
    if (FirstOfType(items, i)) ++layout.typeCount;
  }
  layout.nameListOffset =
      kMapHeaderSize + 2 + kTypeEntrySize * layout.typeCount + kReferenceSize * items.size();
  layout.mapLength = layout.nameListOffset + names;
  Require(layout.typeCount <= 0x10000, "too many resource types");
  Require(layout.nameListOffset <= 0xFFFF, "too many resources for the map's 16-bit offsets");
  Require(layout.ImageSize() <= 0xFFFFFFFF, "image larger than 4 GB");
  return layout;
}

// Big-endian writer into a fixed buffer; running off its end is a fault of
// the layout arithmetic and is refused.
struct Writer {
  uint8_t* out;
  std::size_t size;
  std::size_t pos = 0;

  constexpr void U8(uint32_t v) {
    Require(pos < size, "image layout overflow");
    out[pos++] = static_cast<uint8_t>(v & 0xFF);
  }
  constexpr void U16(uint32_t v) {
    U8(v >> 8);
    U8(v);
  }
  constexpr void U24(uint32_t v) {
    U8(v >> 16);
    U16(v);
  }
  constexpr void U32(uint32_t v) {
    U16(v >> 16);
    U16(v);
  }
  constexpr void Chars(std::string_view s) {
    for (const char c : s) U8(static_cast<uint8_t>(c));
  }
  constexpr void Counted(std::string_view s, std::string_view suffix = {}) {
    Require(s.size() + suffix.size() <= kMaxCountedLength,
            "counted string longer than 255 characters");
    U8(static_cast<uint32_t>(s.size() + suffix.size()));
    Chars(s);
    Chars(suffix);
  }
};

constexpr void WriteData(Writer& w, const Item& item) {
  switch (item.content) {
    case Content::kBytes:
      for (const uint8_t b : item.bytes) w.U8(b);
      break;
    case Content::kFlags:
      w.U16(item.flags.version);
      w.U32(item.flags.kind);
      w.U16(item.flags.earliestInterfaceVersion);
      w.U32(item.flags.flags);
      w.U32(item.flags.editLanguage);
      w.U16(item.flags.newestInterfaceVersion);
      break;
    case Content::kTargets:
      w.U16(1);
      w.U16(static_cast<uint32_t>(item.cpus.size()));
      for (const uint32_t code : item.cpus) w.U32(code);
      w.U16(static_cast<uint32_t>(item.oses.size()));
      for (const uint32_t code : item.oses) w.U32(code);
      break;
    case Content::kMappings:
      w.U16(1);
      w.U16(static_cast<uint32_t>(item.mappings.size()));
      for (const FileMapping& m : item.mappings) {
        const std::string_view ext = m.Extension();
        w.U32(m.fileType);
        w.Counted(ext);
        for (std::size_t i = 1 + ext.size(); i < FileMapping::kExtensionSize; ++i) w.U8(0);
        w.U32(m.flags);
      }
      break;
    case Content::kString:
      w.Counted(item.text);
      break;
    case Content::kStringList:
      w.U16(static_cast<uint32_t>(item.strings.size()));
      for (const std::string_view s : item.strings) w.Counted(s);
      break;
  }
}

constexpr void WriteHeader(Writer& w, const Layout& layout) {
  w.U32(kDataOffset);
  w.U32(static_cast<uint32_t>(layout.MapOffset()));
  w.U32(static_cast<uint32_t>(layout.dataLength));
  w.U32(static_cast<uint32_t>(layout.mapLength));
}

constexpr std::size_t DataOffsetOf(std::span<const Item> items, std::size_t i) {
  std::size_t offset = 0;
  for (std::size_t j = 0; j < i; ++j) offset += 4 + DataSize(items[j]);
  return offset;
}

}  // namespace detail

// Number of bytes of the image BuildImage makes from `items`.
constexpr std::size_t ImageSize(std::span<const Item> items) {
  return detail::ComputeLayout(items).ImageSize();
}

template <std::size_t N>
constexpr std::array<uint8_t, N> BuildImage(std::span<const Item> items) {
  using detail::Require;
  const detail::Layout layout = detail::ComputeLayout(items);
  Require(layout.ImageSize() == N, "BuildImage<N>: N must be ImageSize(items)");

  std::array<uint8_t, N> image{};
  detail::Writer w{image.data(), N};
  WriteHeader(w, layout);

  w.pos = kDataOffset;
  for (const Item& item : items) {
    const std::size_t size = detail::DataSize(item);
    w.U32(static_cast<uint32_t>(size));
    const std::size_t start = w.pos;
    detail::WriteData(w, item);
    Require(w.pos - start == size, "item data size mismatch");
  }

  const std::size_t map = layout.MapOffset();
  Require(w.pos == map, "resource data size mismatch");
  WriteHeader(w, layout);
  w.U32(0);  // next map
  w.U16(0);  // file reference
  w.U16(0);  // attributes
  w.U16(static_cast<uint32_t>(kMapHeaderSize));  // type list offset
  w.U16(static_cast<uint32_t>(layout.nameListOffset));

  // Type list, then the reference lists in the same order of types.
  w.U16(static_cast<uint32_t>(layout.typeCount - 1));
  std::size_t refOffset = 2 + kTypeEntrySize * layout.typeCount;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!detail::FirstOfType(items, i)) continue;
    std::size_t count = 0;
    for (const Item& other : items) count += other.type == items[i].type;
    Require(count <= 0x10000, "more than 65536 resources of one type");
    Require(refOffset <= 0xFFFF, "reference list offset does not fit 16 bits");
    w.U32(items[i].type);
    w.U16(static_cast<uint32_t>(count - 1));
    w.U16(static_cast<uint32_t>(refOffset));
    refOffset += kReferenceSize * count;
  }

  std::size_t nameOffset = 0;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!detail::FirstOfType(items, i)) continue;
    for (std::size_t j = i; j < items.size(); ++j) {
      if (items[j].type != items[i].type) continue;
      const std::size_t dataOffset = detail::DataOffsetOf(items, j);
      Require(dataOffset <= 0xFFFFFF, "resource data offset does not fit 24 bits");
      w.U16(static_cast<uint16_t>(items[j].id));
      if (detail::Named(items[j])) {
        Require(nameOffset < kNoName, "name list offset does not fit 16 bits");
        w.U16(static_cast<uint32_t>(nameOffset));
        nameOffset += detail::NameSize(items[j]);
      } else {
        w.U16(kNoName);
      }
      w.U8(0);  // attributes
      w.U24(static_cast<uint32_t>(dataOffset));
      w.U32(0);  // handle
    }
  }
  Require(w.pos == map + layout.nameListOffset, "reference lists size mismatch");

  for (std::size_t i = 0; i < items.size(); ++i) {
    if (!detail::FirstOfType(items, i)) continue;
    for (std::size_t j = i; j < items.size(); ++j)
      if (items[j].type == items[i].type && detail::Named(items[j]))
        w.Counted(items[j].name, items[j].nameSuffix);
  }
  Require(w.pos == N, "image size mismatch");
  return image;
}

// ---------------------------------------------------------------------------
// Reading images.

struct Resource {
  uint32_t type = 0;
  int16_t id = 0;
  uint8_t attributes = 0;
  bool named = false;
  std::string_view name;          // into the image
  std::span<const uint8_t> data;  // into the image, without the length word
};

class ResourceFork {
 public:
  // Parses `image`, checking every offset and length against it. On failure
  // returns nothing and, when `error` is given, says what is wrong. The
  // result refers into `image`, which must outlive it.
  static std::optional<ResourceFork> Parse(std::span<const uint8_t> image,
                                           std::string* error = nullptr);

  // In map order: types by first appearance, items of a type in order.
  const std::vector<Resource>& Resources() const { return resources_; }

  const Resource* Find(uint32_t type, int16_t id) const;

  // Entry `index` (1-based) of 'STR#' `listId` as a counted string: length in
  // counted[0], characters after it. False, with counted[0] == 0, when the
  // list does not exist, the index is out of range or the list is malformed.
  bool GetIndexedString(int16_t listId, int index, unsigned char (&counted)[256]) const;

  // The same entry as text.
  std::optional<std::string> IndexedString(int16_t listId, int index) const;

 private:
  std::vector<Resource> resources_;
};

// Decoding the description items. Each answers nothing unless the data is
// exactly one well-formed item of its kind.
std::optional<DropInFlags> DecodeFlags(std::span<const uint8_t> data);

struct Targets {
  uint16_t version = 0;
  std::vector<uint32_t> cpus;
  std::vector<uint32_t> oses;
};
std::optional<Targets> DecodeTargets(std::span<const uint8_t> data);

struct Mapping {
  uint32_t fileType = 0;
  std::string extension;
  uint32_t flags = 0;
};
struct Mappings {
  uint16_t version = 0;
  std::vector<Mapping> entries;
};
std::optional<Mappings> DecodeMappings(std::span<const uint8_t> data);

std::optional<std::string> DecodeString(std::span<const uint8_t> data);
std::optional<std::vector<std::string>> DecodeStringList(std::span<const uint8_t> data);

}  // namespace vx::res

// Exports resource TYPE number ID of the plug-in: `image` is a constexpr
// std::array<uint8_t, N> (BuildImage's result). Use at namespace scope in one
// source file. The symbol's storage is exactly the N image bytes.
#define VX_EXPORT_RESOURCE(TYPE, ID, image)                                               \
  static_assert(sizeof(image) == std::size(image), "a resource image is a byte array");   \
  extern "C" VX_EXPORT constinit const std::remove_cvref_t<decltype(image)>               \
      VXResource_##TYPE##_##ID = (image);                                                 \
  extern "C" VX_EXPORT constinit const uint32_t VXResource_##TYPE##_##ID##_Size =         \
      static_cast<uint32_t>(sizeof(image));

// The plug-in description image, resource MACRSRC 101.
#define VX_EXPORT_DESCRIPTION_IMAGE(image) VX_EXPORT_RESOURCE(MACRSRC, 101, image)
