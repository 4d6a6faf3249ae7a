// Description images built at compile time, read back with the reader and
// compared with offsets and bytes worked out by hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "vx/plugin/resource_fork.h"

namespace {

using vx::FourCC;
using Bytes = std::vector<uint8_t>;

// Each byte is widened to uint32_t before shifting, because a promoted int could overflow when
// 0x80 or more is shifted by 24. It is constexpr so that the static_asserts below can read the
// header.
constexpr uint32_t Be32(std::span<const uint8_t> b, std::size_t at) {
  return (uint32_t{b[at]} << 24) | (uint32_t{b[at + 1]} << 16) | (uint32_t{b[at + 2]} << 8) |
         b[at + 3];
}

// The embedded linker's description.
constexpr vx::DropInFlags kLinkerFlags{.version = 2,
                                       .kind = FourCC("Link"),
                                       .earliestInterfaceVersion = 10,
                                       .flags = 0x00010000,
                                       .editLanguage = 0,
                                       .newestInterfaceVersion = 10};
constexpr uint32_t kCpus[] = {FourCC("ePPC")};
constexpr uint32_t kOses[] = {FourCC("EABI")};
// None becomes a type code of zero, so the first and third entries start with four zero bytes in
// the image.
constexpr vx::FileMapping kMappings[] = {
    {FourCC("None"), ".doc", 0x50000000},
    {FourCC("TEXT"), ".lcf", 0},
    {FourCC("None"), ".bin", 0x20000000},
};
// The eight names have 136 characters; with a length byte each and the 2-byte count they make the
// 146 bytes of STR# 128.
constexpr std::string_view kPanels[] = {
    "PPC EABI Linker",   "PPC EABI Disassembler", "PPC EABI Project", "EPPC Exceptions",
    "Target Connection", "Global Connection",     "Debugger Remote",  "Debugger EPPC Target"};
// 10 + 11 + 4 characters, three length bytes and the count make 30 bytes.
constexpr std::string_view kLinkerStrings[] = {"Link error", "Warning: %s", "Done"};
// A second STR# item, placed after the standard ones, gives that type two references whose data is
// not adjacent.
constexpr vx::res::Item kExtra[] = {
    vx::res::StringListItem(11001, "Linker Strings", kLinkerStrings)};

// The description yields six items and kExtra adds the seventh. Item names are built from .name:
// the panel list adds Panels, and the two STR items add Name and CPU.
constexpr auto kLinkerItems = vx::res::DescriptionItems({.name = "Embedded PPC Linker",
                                                         .flags = kLinkerFlags,
                                                         .cpus = kCpus,
                                                         .oses = kOses,
                                                         .mappings = kMappings,
                                                         .pluginName = "PowerPC EABI",
                                                         .cpuName = "Embedded PowerPC",
                                                         .panels = kPanels},
                                                        kExtra);
// The size is a template argument, so it has to be computed from the same items that are then
// written.
constexpr auto kImage = vx::res::BuildImage<vx::res::ImageSize(kLinkerItems)>(kLinkerItems);

// Data: Flag 4+18, Targ 4+14, EMap 4+124, STR# 128 4+146, STR 128 4+13,
// STR 129 4+17, STR# 11001 4+30 = 390 bytes from 256, so the map is at 646.
// Map: 28 + 2 + 5 types * 8 + 7 refs * 12 = 154 to the names, which take
// 20 * 3 + 27 + 15 + 25 + 24 = 151 bytes: 305 in all.
static_assert(kLinkerItems.size() == 7);
// The map starts at 256 + 390 = 646 and is 305 bytes long, and 646 + 305 = 951.
static_assert(kImage.size() == 951);
static_assert(Be32(kImage, 0) == 256);
static_assert(Be32(kImage, 4) == 646);
static_assert(Be32(kImage, 8) == 390);
static_assert(Be32(kImage, 12) == 305);

constexpr std::size_t kMap = 646;

// There is no range check: at + n must not exceed the 951 bytes of the image.
Bytes Slice(std::size_t at, std::size_t n) {
  return Bytes(kImage.begin() + at, kImage.begin() + at + n);
}

// Builds the stored form of a name, a length byte and then the characters, so s may have at most
// 255 of them.
Bytes Counted(std::string_view s) {
  Bytes b(1 + s.size());
  b[0] = static_cast<uint8_t>(s.size());
  std::copy(s.begin(), s.end(), b.begin() + 1);
  return b;
}

// Each data item is a 4-byte length and its bytes, so the items start at 256, 278, 296, 424, 574,
// 591 and 612. In the map, the first reference list is at 2 + 5 * 8 = 42 from the type list, and
// each reference adds 12, so the type after the two STR# references starts at 78 + 24 = 102.
TEST(LinkerImage, BytesMatchHandComputedLayout) {
  const struct {
    const char* what;
    // Counted from the start of the image; map positions are written as kMap plus their offset in
    // the map.
    std::size_t at;
    Bytes bytes;
  } cases[] = {
      {"header padding", 16, Bytes(240, 0)},
      {"Flag length and record", 256,
       {0, 0, 0, 18, 0x00, 0x02, 'L', 'i', 'n', 'k', 0x00, 0x0A, 0x00, 0x01, 0x00, 0x00, 0, 0, 0,
        0, 0x00, 0x0A}},
      {"Targ", 278, {0, 0, 0, 14, 0, 1, 0, 1, 'e', 'P', 'P', 'C', 0, 1, 'E', 'A', 'B', 'I'}},
      {"EMap head and first type", 296, {0, 0, 0, 124, 0, 1, 0, 3, 0, 0, 0, 0, 4, '.', 'd', 'o', 'c', 0}},
      {"EMap first flags, second type", 296 + 8 + 36, {0x50, 0, 0, 0, 'T', 'E', 'X', 'T', 4, '.', 'l'}},
      {"STR# 128 head", 424, {0, 0, 0, 146, 0, 8, 15, 'P', 'P', 'C'}},
      {"STR 128", 574, {0, 0, 0, 13, 12, 'P', 'o', 'w', 'e', 'r', 'P', 'C', ' ', 'E', 'A', 'B', 'I'}},
      {"STR# 11001 head", 612, {0, 0, 0, 30, 0, 3, 10, 'L', 'i', 'n', 'k'}},
      {"map header copy and fields", kMap,
       {0, 0, 1, 0, 0, 0, 2, 0x86, 0, 0, 1, 0x86, 0, 0, 1, 0x31,  // copy of the header
        0, 0, 0, 0, 0, 0, 0, 0, 0, 28, 0, 154}},
      {"type list", kMap + 28,
       {0, 4,  //
        'F', 'l', 'a', 'g', 0, 0, 0, 42,  //
        'T', 'a', 'r', 'g', 0, 0, 0, 54,  //
        'E', 'M', 'a', 'p', 0, 0, 0, 66,  //
        'S', 'T', 'R', '#', 0, 1, 0, 78,  //
        'S', 'T', 'R', ' ', 0, 1, 0, 102}},
      {"reference lists", kMap + 70,
       {0x00, 0x80, 0, 0,    0, 0, 0,    0,    0, 0, 0, 0,    // Flag at data 0
        0x00, 0x80, 0, 20,   0, 0, 0,    22,   0, 0, 0, 0,    // Targ
        0x00, 0x80, 0, 40,   0, 0, 0,    40,   0, 0, 0, 0,    // EMap
        0x00, 0x80, 0, 60,   0, 0, 0,    168,  0, 0, 0, 0,    // STR# 128
        0x2A, 0xF9, 0, 87,   0, 0, 1,    0x64, 0, 0, 0, 0,    // STR# 11001 at 356
        0x00, 0x80, 0, 102,  0, 0, 1,    0x3E, 0, 0, 0, 0,    // STR 128 at 318
        0x00, 0x81, 0, 127,  0, 0, 1,    0x4F, 0, 0, 0, 0}},  // STR 129 at 335
      {"first name", kMap + 154, Counted("Embedded PPC Linker")},
      {"panel list name", kMap + 154 + 60, Counted("Embedded PPC Linker Panels")},
      {"last name ends the image", kMap + 154 + 127, Counted("Embedded PPC Linker CPU")},
  };
  // Only as many bytes as a case lists are compared, so a case may cover just the head of an item.
  for (const auto& c : cases) EXPECT_EQ(Slice(c.at, c.bytes.size()), c.bytes) << c.what;
}

// STR# 11001 comes before STR 128 here although its data lies later, at 616 against 578, because
// the reader follows the grouping by type in the map.
TEST(LinkerImage, ReaderListsItemsInMapOrder) {
  std::string error;
  const auto fork = vx::res::ResourceFork::Parse(kImage, &error);
  ASSERT_TRUE(fork) << error;
  const struct {
    uint32_t type;
    int16_t id;
    std::string_view name;
    std::size_t dataOffset;  // of the bytes after the length word
    std::size_t size;
  } expected[] = {
      {FourCC("Flag"), 128, "Embedded PPC Linker", 260, 18},
      {FourCC("Targ"), 128, "Embedded PPC Linker", 282, 14},
      {FourCC("EMap"), 128, "Embedded PPC Linker", 300, 124},
      {FourCC("STR#"), 128, "Embedded PPC Linker Panels", 428, 146},
      {FourCC("STR#"), 11001, "Linker Strings", 616, 30},
      {FourCC("STR "), 128, "Embedded PPC Linker Name", 578, 13},
      {FourCC("STR "), 129, "Embedded PPC Linker CPU", 595, 17},
  };
  const auto& all = fork->Resources();
  // Fatal, because the loop indexes expected by the size of all.
  ASSERT_EQ(all.size(), std::size(expected));
  for (std::size_t i = 0; i < all.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(all[i].type, expected[i].type);
    EXPECT_EQ(all[i].id, expected[i].id);
    EXPECT_TRUE(all[i].named);
    EXPECT_EQ(all[i].name, expected[i].name);
    EXPECT_EQ(all[i].attributes, 0);
    // Comparing pointers shows that the data is a view into kImage at the right place, not a copy.
    EXPECT_EQ(all[i].data.data(), kImage.data() + expected[i].dataOffset);
    EXPECT_EQ(all[i].data.size(), expected[i].size);
    // Each pair of type and id occurs once in this image, so Find must return the very element
    // being checked.
    EXPECT_EQ(fork->Find(expected[i].type, expected[i].id), &all[i]);
  }
  // STR exists with ids 128 and 129 only, and id 129 exists for STR but not for Targ, so both the
  // type and the id have to match.
  EXPECT_EQ(fork->Find(FourCC("STR "), 130), nullptr);
  EXPECT_EQ(fork->Find(FourCC("Targ"), 129), nullptr);
}

TEST(LinkerImage, ItemsDecodeToTheirSources) {
  const auto fork = vx::res::ResourceFork::Parse(kImage);
  ASSERT_TRUE(fork);
  // The parameter accepts a literal of exactly four characters plus its terminator. A missing item
  // gives an empty span, which every decoder rejects, so it shows up as a failed decode and not as
  // a null dereference.
  auto data = [&](const char (&type)[5], int16_t id) {
    const auto* r = fork->Find(FourCC(type), id);
    return r ? r->data : std::span<const uint8_t>{};
  };

  const auto flags = vx::res::DecodeFlags(data("Flag", 128));
  ASSERT_TRUE(flags);
  EXPECT_EQ(flags->version, 2);
  EXPECT_EQ(flags->kind, FourCC("Link"));
  EXPECT_EQ(flags->earliestInterfaceVersion, 10);
  EXPECT_EQ(flags->flags, 0x00010000u);
  EXPECT_EQ(flags->editLanguage, 0u);
  EXPECT_EQ(flags->newestInterfaceVersion, 10);

  const auto targets = vx::res::DecodeTargets(data("Targ", 128));
  ASSERT_TRUE(targets);
  EXPECT_EQ(targets->version, 1);
  EXPECT_EQ(targets->cpus, std::vector<uint32_t>{FourCC("ePPC")});
  EXPECT_EQ(targets->oses, std::vector<uint32_t>{FourCC("EABI")});

  const auto mappings = vx::res::DecodeMappings(data("EMap", 128));
  ASSERT_TRUE(mappings);
  EXPECT_EQ(mappings->version, 1);
  // Fatal, since the loop below reads three entries.
  ASSERT_EQ(mappings->entries.size(), 3u);
  const struct {
    uint32_t type;
    const char* ext;
    uint32_t flags;
  } entries[] = {{0, ".doc", 0x50000000}, {FourCC("TEXT"), ".lcf", 0}, {0, ".bin", 0x20000000}};
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(mappings->entries[i].fileType, entries[i].type) << i;
    EXPECT_EQ(mappings->entries[i].extension, entries[i].ext) << i;
    EXPECT_EQ(mappings->entries[i].flags, entries[i].flags) << i;
  }

  const auto panels = vx::res::DecodeStringList(data("STR#", 128));
  ASSERT_TRUE(panels);
  EXPECT_EQ(*panels, std::vector<std::string>(std::begin(kPanels), std::end(kPanels)));
  // Comparing an optional with a value is false when it is empty, so a failed decode fails the
  // expectation without a separate check.
  EXPECT_EQ(vx::res::DecodeString(data("STR ", 128)), "PowerPC EABI");
  EXPECT_EQ(vx::res::DecodeString(data("STR ", 129)), "Embedded PowerPC");
  // The parentheses around the expected vector keep the commas inside its braces from splitting
  // the macro's arguments.
  EXPECT_EQ(vx::res::DecodeStringList(data("STR#", 11001)),
            (std::vector<std::string>{"Link error", "Warning: %s", "Done"}));
}

// Types are grouped in the map by first appearance while the data keeps the
// order the items were given in; unnamed items carry no name.
constexpr uint8_t kRawA1[] = {1, 2, 3};
constexpr uint8_t kRawB[] = {4};
// The two AAAA items are separated by BBBB, so map order and data order must differ.
constexpr vx::res::Item kMixed[] = {
    vx::res::RawItem(FourCC("AAAA"), 1, "first", kRawA1),
    vx::res::RawItem(FourCC("BBBB"), -5, "", kRawB),
    vx::res::RawItem(FourCC("AAAA"), 2, "", {}),
};
constexpr auto kMixedImage = vx::res::BuildImage<vx::res::ImageSize(kMixed)>(kMixed);
// data 7 + 5 + 4; map 28 + 2 + 2 * 8 + 3 * 12 + 6
static_assert(kMixedImage.size() == 256 + 16 + 88);

// The map order is AAAA 1, AAAA 2, BBBB -5, while the data runs AAAA 1, BBBB -5, AAAA 2, taking 7,
// 5 and 4 bytes with the length words.
TEST(MixedImage, GroupsTypesAndKeepsDataOrder) {
  std::string error;
  const auto fork = vx::res::ResourceFork::Parse(kMixedImage, &error);
  ASSERT_TRUE(fork) << error;
  const auto& all = fork->Resources();
  ASSERT_EQ(all.size(), 3u);
  EXPECT_EQ(all[0].type, FourCC("AAAA"));
  EXPECT_EQ(all[0].id, 1);
  EXPECT_EQ(all[0].name, "first");
  EXPECT_EQ(Bytes(all[0].data.begin(), all[0].data.end()), (Bytes{1, 2, 3}));
  EXPECT_EQ(all[1].type, FourCC("AAAA"));
  EXPECT_EQ(all[1].id, 2);
  EXPECT_FALSE(all[1].named);
  EXPECT_TRUE(all[1].data.empty());
  // An empty item still has its length word. Its data pointer is 256 + 16, the end of the data
  // area, which is also where the map starts.
  EXPECT_EQ(all[1].data.data(), kMixedImage.data() + 256 + 7 + 5 + 4);
  EXPECT_EQ(all[2].type, FourCC("BBBB"));
  EXPECT_EQ(all[2].id, -5);
  EXPECT_FALSE(all[2].named);
  EXPECT_EQ(all[2].data.data(), kMixedImage.data() + 256 + 7 + 4);
  // Unnamed references hold 0xFFFF where the name offset would be.
  const std::size_t map = 256 + 16;
  // Past the 28-byte map header, the type count and two 8-byte type entries, the references begin.
  // Another 12 bytes skip the first one, and the name offset sits 2 bytes into the second, which
  // is AAAA 2.
  EXPECT_EQ(kMixedImage[map + 28 + 2 + 16 + 12 + 2], 0xFF);
  EXPECT_EQ(kMixedImage[map + 28 + 2 + 16 + 12 + 3], 0xFF);
}

// With no data the map directly follows the 256-byte header area, and it consists of its 28-byte
// header and the type count.
TEST(EmptyImage, HasNoTypes) {
  constexpr auto image = vx::res::BuildImage<vx::res::ImageSize({})>({});
  static_assert(image.size() == 256 + 30);
  // Zero types minus one wraps to 0xFFFF in 16 bits; Parse adds one and masks, which brings it
  // back to 0.
  EXPECT_EQ(image[256 + 28], 0xFF);  // type count - 1
  EXPECT_EQ(image[256 + 29], 0xFF);
  const auto fork = vx::res::ResourceFork::Parse(image);
  ASSERT_TRUE(fork);
  EXPECT_TRUE(fork->Resources().empty());
}

// A message list as long as the largest ones plug-ins carry, with strings of
// up to the 255 characters a counted string holds, built during compilation.
constexpr auto kLetters = [] {
  std::array<char, 255> letters{};
  // The letters repeat every 26 characters, so index 26 is 'a' again.
  for (std::size_t i = 0; i < letters.size(); ++i) letters[i] = static_cast<char>('a' + i % 26);
  return letters;
}();
constexpr std::size_t kManyCount = 150;
// Lengths fall from 255 at i = 0 to 206 at i = 49, then start again at 255 for i = 50.
constexpr std::size_t ManyLength(std::size_t i) { return 255 - i % 50; }
// Each string is a prefix of kLetters, so entries differ only in length. The views point into that
// array, whose static storage lets them be part of a constant.
constexpr auto kManyStrings = [] {
  std::array<std::string_view, kManyCount> strings{};
  for (std::size_t i = 0; i < strings.size(); ++i)
    strings[i] = std::string_view(kLetters.data(), ManyLength(i));
  return strings;
}();
constexpr vx::res::Item kManyItems[] = {
    vx::res::StringListItem(11001, "Linker Strings", kManyStrings)};
// The item holds 2 + 150 + 34575 = 34727 bytes, too many for a signed 16-bit length or offset, so
// a narrowed field would show up here.
constexpr auto kManyImage = vx::res::BuildImage<vx::res::ImageSize(kManyItems)>(kManyItems);
// Three runs of lengths 255 down to 206: 3 * 11525 characters, 150 length
// bytes and the count, behind the length word; then a one-type map.
static_assert(kManyImage.size() == 256 + 4 + 2 + 150 + 3 * 11525 + 28 + 2 + 8 + 12 + 15);

TEST(LongStringList, EveryEntryReadsBack) {
  std::string error;
  const auto fork = vx::res::ResourceFork::Parse(kManyImage, &error);
  ASSERT_TRUE(fork) << error;
  // These are the first two and last two entries and the seam between runs: entry 50 has 206
  // characters and entry 51 has 255 again. A wrong step over any earlier string would spoil the
  // later ones.
  for (const std::size_t index : {1u, 2u, 50u, 51u, 149u, 150u}) {
    // A 255-character entry fills the 256-byte buffer inside IndexedString completely, length byte
    // included.
    const auto s = fork->IndexedString(11001, static_cast<int>(index));
    ASSERT_TRUE(s) << index;
    EXPECT_EQ(*s, std::string(kLetters.data(), ManyLength(index - 1))) << index;
  }
  // The list has 150 entries, so 151 is the first index past the end and must give no string.
  EXPECT_FALSE(fork->IndexedString(11001, 151));
}

}  // namespace
