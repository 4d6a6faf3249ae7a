// The reader against damaged images and malformed items. Images come from
// libraries the host did not build; whatever they hold, reading them must end
// in a result or an error message, never in a stray access (the tests run
// under the address and undefined-behaviour sanitizers).
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "vx/plugin/resource_fork.h"

namespace {

using vx::FourCC;
using Bytes = std::vector<uint8_t>;

// Counted strings take a length byte each, so these occupy 6, 1 and 6 bytes. Many offsets patched
// in below rest on those sizes, and a changed string moves what follows it.
constexpr std::string_view kStrings[] = {"alpha", "", "gamma"};
constexpr vx::DropInFlags kFlags{.version = 2,
                                 .kind = FourCC("Link"),
                                 .earliestInterfaceVersion = 10,
                                 .flags = 0,
                                 .editLanguage = 0,
                                 .newestInterfaceVersion = 12};
constexpr vx::res::Item kItems[] = {
    vx::res::FlagItem("Linker", kFlags),
    vx::res::StringListItem(300, "Messages", kStrings),
};
// ImageSize fixes the array length at compile time, which lets the static_assert below hold the
// layout the tests count on.
constexpr auto kReaderImage = vx::res::BuildImage<vx::res::ImageSize(kItems)>(kItems);
// Data: Flag 4 + 18 at 0, STR# 4 + 2 + 6 + 1 + 6 = 19 at 22; 41 bytes.
// Map at 297: 28 + 2 + 2 * 8 + 2 * 12 = 70 to the names "Linker" and
// "Messages" (7 + 9 bytes); 86 in all.
static_assert(kReaderImage.size() == 297 + 86);
constexpr std::size_t kReaderMap = 297;
// This is 297 + 46 = 343. A reference takes 12 bytes, so the STR# one starts at kRefs + 12.
constexpr std::size_t kRefs = kReaderMap + 28 + 2 + 16;  // the Flag reference, then the STR# one

// Stores big-endian and drops whatever lies above 16 bits, which lets Put32 pass its whole value
// for the low half. Both write in place, so the bytes must already exist.
void Put16(Bytes& b, std::size_t at, uint32_t v) {
  b[at] = static_cast<uint8_t>(v >> 8);
  b[at + 1] = static_cast<uint8_t>(v);
}
void Put32(Bytes& b, std::size_t at, uint32_t v) {
  Put16(b, at, v >> 16);
  Put16(b, at + 2, v);
}

TEST(ImageReader, RejectsDamagedImages) {
  // The header words at 0, 4, 8 and 12 are data offset, map offset, data length and map length.
  // Two cases would slip through a 32-bit sum: 256 + 0xFFFFFFFF wraps to 255, and 0xFFFFFFF0 + 86
  // wraps to 70.
  const struct {
    const char* what;
    // The map cases just miss its 86 bytes. A type list at 85 leaves one byte for a two-byte
    // count. Counts are stored less one, so 7 means 8 types, and 28 + 2 + 64 = 94. Reference lists
    // are placed from the type list, so 60 means 28 + 60 = 88.
    std::function<void(Bytes&)> damage;
    // In the item cases, offset 38 leaves 3 bytes for a four-byte length, and a length of 20 gives
    // 22 + 4 + 20 = 46, past 41. The names fill 16 bytes, so offset 16 is just outside, and a
    // length of 9 at offset 7 would end at 17.
    const char* message;  // part of the error
  } cases[] = {
      {"empty", [](Bytes& b) { b.clear(); }, "shorter than the 16-byte header"},
      {"truncated header", [](Bytes& b) { b.resize(15); }, "shorter than the 16-byte header"},
      {"data offset past end", [](Bytes& b) { Put32(b, 0, 0x1000); }, "resource data"},
      {"data length past end", [](Bytes& b) { Put32(b, 8, 0xFFFFFFFF); }, "resource data"},
      {"map offset past end", [](Bytes& b) { Put32(b, 4, 0xFFFFFFF0); }, "resource map"},
      {"image cut inside the map", [](Bytes& b) { b.pop_back(); }, "resource map"},
      {"map too short", [](Bytes& b) { Put32(b, 12, 29); }, "too short"},
      {"type list offset outside map", [](Bytes& b) { Put16(b, kReaderMap + 24, 85); },
       "type list offset 85"},
      {"name list offset outside map", [](Bytes& b) { Put16(b, kReaderMap + 26, 87); },
       "name list offset 87"},
      {"type count too large", [](Bytes& b) { Put16(b, kReaderMap + 28, 7); },
       "type list of 8 types"},
      {"reference list outside map", [](Bytes& b) { Put16(b, kReaderMap + 30 + 6, 60); },
       "reference list of type 'Flag'"},
      {"reference count too large", [](Bytes& b) { Put16(b, kReaderMap + 30 + 8 + 4, 2); },
       "reference list of type 'STR#'"},
      {"reference offset outside data", [](Bytes& b) { b[kRefs + 12 + 7] = 38; },
       "'STR#' 300 at offset 38 lies outside the 41-byte resource data"},
      {"item length runs past data", [](Bytes& b) { Put32(b, 256 + 22, 20); },
       "'STR#' 300 (20 bytes at offset 22) runs past"},
      {"name offset outside name list", [](Bytes& b) { Put16(b, kRefs + 12 + 2, 16); },
       "name of 'STR#' 300"},
      {"name runs past the map", [](Bytes& b) { b[kReaderMap + 70 + 7] = 9; }, "name of 'STR#' 300"},
  };
  for (const auto& c : cases) {
    // A fresh copy per case keeps one case's damage out of the next.
    Bytes image(kReaderImage.begin(), kReaderImage.end());
    c.damage(image);
    std::string error;
    EXPECT_FALSE(vx::res::ResourceFork::Parse(image, &error)) << c.what;
    EXPECT_NE(error.find(c.message), std::string::npos) << c.what << ": " << error;
  }
}

// Every single-byte change and every shorter length: the reader may accept
// or refuse, but whatever it accepts lies inside the image.
TEST(ImageReader, StaysInsideAnyVariantOfAnImage) {
  std::vector<Bytes> variants;
  // Lengths 0 to 382 give 383 shortened images; the loop after it adds 3 * 383 = 1149 changed
  // ones.
  for (std::size_t n = 0; n < kReaderImage.size(); ++n)
    variants.emplace_back(kReaderImage.begin(), kReaderImage.begin() + n);
  for (std::size_t at = 0; at < kReaderImage.size(); ++at)
    for (const uint8_t value : {0x00, 0x7F, 0xFF}) {
      Bytes image(kReaderImage.begin(), kReaderImage.end());
      image[at] = value;
      variants.push_back(std::move(image));
    }
  for (const Bytes& image : variants) {
    std::string error;
    const auto fork = vx::res::ResourceFork::Parse(image, &error);
    if (!fork) {
      EXPECT_FALSE(error.empty());
      continue;
    }
    // The fork hands out views into the image, not copies, so their pointers can be held against
    // its bounds. The image must therefore outlive the fork.
    const uint8_t* begin = image.data();
    const uint8_t* end = begin + image.size();
    for (const auto& r : fork->Resources()) {
      EXPECT_TRUE(r.data.data() >= begin && r.data.data() + r.data.size() <= end);
      const auto* name = reinterpret_cast<const uint8_t*>(r.name.data());
      // Without a name there is no promise about where the view points, so only named resources
      // are checked.
      if (r.named) {
        EXPECT_TRUE(name >= begin && name + r.name.size() <= end);
      }
      // The result is ignored on purpose: the call is there for the reads it makes, also on items
      // that are not string lists.
      fork->IndexedString(r.id, 3);
    }
  }
}

TEST(ImageReader, IndexedStringsAreCountedAndOneBased) {
  const auto fork = vx::res::ResourceFork::Parse(kReaderImage);
  ASSERT_TRUE(fork);
  unsigned char counted[256];
  ASSERT_TRUE(fork->GetIndexedString(300, 3, counted));
  EXPECT_EQ(Bytes(counted, counted + 6), (Bytes{5, 'g', 'a', 'm', 'm', 'a'}));
  // An empty entry is still found: the call succeeds and stores length 0, unlike the missing
  // entries below, which fail.
  ASSERT_TRUE(fork->GetIndexedString(300, 2, counted));
  EXPECT_EQ(counted[0], 0);
  EXPECT_EQ(fork->IndexedString(300, 1), "alpha");

  const struct {
    int16_t list;
    int index;
  } missing[] = {{300, 0}, {300, -1}, {300, 4}, {301, 1}, {128, 1}};
  for (const auto& m : missing) {
    // The 99 shows that a failed lookup itself writes the zero length, so a caller that ignores
    // the result sees an empty string.
    counted[0] = 99;
    EXPECT_FALSE(fork->GetIndexedString(m.list, m.index, counted)) << m.list << "/" << m.index;
    EXPECT_EQ(counted[0], 0);
    EXPECT_FALSE(fork->IndexedString(m.list, m.index));
  }
}

TEST(ImageReader, IndexedStringOfAMalformedListFails) {
  // The list claims four entries but holds three; the last is cut short.
  Bytes image(kReaderImage.begin(), kReaderImage.end());
  // The count sits after the item's four-byte length, at 256 + 22 + 4 = 282. Parse still accepts
  // the image, because it checks where an item lies and not what it holds.
  Put16(image, 256 + 22 + 4, 4);
  const auto fork = vx::res::ResourceFork::Parse(image);
  ASSERT_TRUE(fork);
  EXPECT_EQ(fork->IndexedString(300, 3), "gamma");
  EXPECT_FALSE(fork->IndexedString(300, 4));
  // The length byte is at 9 within the 15-byte list, so 9 + 1 + 7 = 17 runs past the end.
  image[256 + 22 + 4 + 2 + 6 + 1] = 7;  // "gamma" now claims 7 characters
  const auto cut = vx::res::ResourceFork::Parse(image);
  ASSERT_TRUE(cut);
  EXPECT_FALSE(cut->IndexedString(300, 3));
  EXPECT_EQ(cut->IndexedString(300, 1), "alpha");
}

// A decoder must use up its input exactly: one byte too few or one left over is refused. Two cpu
// codes, for example, need 8 bytes where the first Targ case has 6 left.
TEST(ItemDecoders, RefuseMalformedData) {
  const struct {
    const char* what;
    std::function<bool(const Bytes&)> decodes;
    Bytes data;
  } cases[] = {
      {"Flag short", [](const Bytes& d) { return bool(vx::res::DecodeFlags(d)); }, Bytes(17, 0)},
      {"Flag long", [](const Bytes& d) { return bool(vx::res::DecodeFlags(d)); }, Bytes(19, 0)},
      {"Targ cpu count too large",
       [](const Bytes& d) { return bool(vx::res::DecodeTargets(d)); },
       {0, 1, 0, 2, 'e', 'P', 'P', 'C', 0, 0}},
      {"Targ without os count", [](const Bytes& d) { return bool(vx::res::DecodeTargets(d)); },
       {0, 1, 0, 1, 'e', 'P', 'P', 'C'}},
      {"Targ trailing bytes", [](const Bytes& d) { return bool(vx::res::DecodeTargets(d)); },
       {0, 1, 0, 0, 0, 0, 0}},
      {"EMap count too large", [](const Bytes& d) { return bool(vx::res::DecodeMappings(d)); },
       [] {
         // Room for one 40-byte entry after the two leading 16-bit words, while the count asks for
         // two.
         Bytes d(4 + 40, 0);
         d[1] = 1;
         d[3] = 2;
         return d;
       }()},
      {"EMap extension overruns its field",
       [](const Bytes& d) { return bool(vx::res::DecodeMappings(d)); },
       [] {
         // An entry is a 4-byte type, a length byte, 31 characters and 4 bytes of flags. A length
         // of 32 would reach into the flags although the data itself is long enough.
         Bytes d(4 + 40, 'x');
         for (const std::size_t at : {0, 2, 4, 5, 6, 7}) d[at] = 0;
         d[1] = 1;
         d[3] = 1;
         d[8] = 32;
         return d;
       }()},
      {"STR length past end", [](const Bytes& d) { return bool(vx::res::DecodeString(d)); },
       {3, 'a', 'b'}},
      {"STR trailing bytes", [](const Bytes& d) { return bool(vx::res::DecodeString(d)); },
       {1, 'a', 'b'}},
      {"STR empty", [](const Bytes& d) { return bool(vx::res::DecodeString(d)); }, {}},
      {"STR# count too large",
       [](const Bytes& d) { return bool(vx::res::DecodeStringList(d)); },
       {0, 2, 1, 'a'}},
      {"STR# without count", [](const Bytes& d) { return bool(vx::res::DecodeStringList(d)); },
       {0}},
  };
  for (const auto& c : cases) EXPECT_FALSE(c.decodes(c.data)) << c.what;
}

TEST(ItemDecoders, AcceptWellFormedEdgeCases) {
  // One zero byte is a valid empty string, while no bytes at all are refused above.
  EXPECT_EQ(vx::res::DecodeString(Bytes{0}), "");
  EXPECT_EQ(vx::res::DecodeStringList(Bytes{0, 0}), std::vector<std::string>{});
  const auto targets = vx::res::DecodeTargets(Bytes{0, 1, 0, 0, 0, 0});
  ASSERT_TRUE(targets);
  EXPECT_TRUE(targets->cpus.empty() && targets->oses.empty());
  // The counterpart of the refused mapping: 31 characters fill the field exactly, and the flags
  // after them are read big-endian, so byte 43 alone makes 7.
  Bytes longest(4 + 40, 'x');
  for (const std::size_t at : {0, 2, 4, 5, 6, 7, 40, 41, 42}) longest[at] = 0;
  longest[1] = 1;
  longest[3] = 1;
  longest[8] = 31;
  longest[43] = 7;
  const auto mappings = vx::res::DecodeMappings(longest);
  ASSERT_TRUE(mappings);
  EXPECT_EQ(mappings->entries.at(0).extension, std::string(31, 'x'));
  EXPECT_EQ(mappings->entries.at(0).flags, 7u);
}

}  // namespace
