// The exported self-description of a plug-in, checked the way the IDE sees
// it: sample plug-ins are loaded with dlopen, their exports looked up by name
// and the records they hand out compared byte for byte.
#include "vx/plugin/description.h"

#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "vx/plugin/resource_fork.h"

namespace {

using Bytes = std::vector<uint8_t>;

// Copies raw memory, padding included, so comparing the result with a literal also checks the
// layout of a struct. The object must hold at least n bytes.
Bytes BytesAt(const void* p, std::size_t n) {
  const auto* b = static_cast<const uint8_t*>(p);
  return Bytes(b, b + n);
}

// The first character lands in the top byte: 'C' is 0x43 and 'p' is 0x70.
static_assert(vx::FourCC("Comp") == 0x436F6D70);
static_assert(vx::FourCC("STR#") == 0x53545223);
static_assert(vx::FourCC("ePPC") == 0x65505043);
// The word None is a special case that means code zero, not the four letters' own values.
static_assert(vx::FourCC("None") == 0);
// If char were sign-extended, 0x80 would widen to 0xFFFFFF80 and overwrite the bytes above it.
static_assert(vx::FourCC("\xFF\x80\x01 ") == 0xFF800120, "bytes are unsigned");

// One unprintable byte is enough to switch the whole code to hex: 0x41424380 starts with ABC but
// ends in 0x80. Trailing spaces are kept, as in 'STR '.
TEST(FourCCText, ShowsCharactersNoneOrHex) {
  const struct {
    uint32_t code;
    const char* text;
  } cases[] = {
      {0x436F6D70, "Comp"},
      {0x53545220, "STR "},
      {0, "None"},
      {0x01020304, "0x01020304"},
      {0x41424380, "0x41424380"},
  };
  for (const auto& c : cases) EXPECT_EQ(vx::FourCCText(c.code), c.text) << std::hex << c.code;
}

TEST(FileMapping, EntryLayoutIsLittleEndianWithZeroTail) {
  const vx::FileMapping entry{vx::FourCC("TEXT"), ".lcf", 0x20000001};
  // TEXT is 0x54455854, so its little-endian bytes read T, X, E, T.
  Bytes expected = {0x54, 0x58, 0x45, 0x54, '.', 'l', 'c', 'f'};
  // The first resize pads the extension to the end of its field at 36. The flags take bytes 36 to
  // 39, and the second resize adds the 32-byte zero tail.
  expected.resize(4 + 32, 0);
  for (const uint8_t b : {0x01, 0x00, 0x00, 0x20}) expected.push_back(b);
  expected.resize(72, 0);
  EXPECT_EQ(BytesAt(&entry, sizeof entry), expected);
  EXPECT_EQ(entry.Extension(), ".lcf");
}

// The field has 32 bytes, so 31 characters plus the terminator just fit, and a 32nd must throw
// instead of being cut off.
TEST(FileMapping, ExtensionMustLeaveRoomForItsTerminator) {
  const std::string longest(31, 'x');
  const vx::FileMapping fits{0, longest, 0};
  EXPECT_EQ(fits.Extension(), longest);
  EXPECT_EQ(fits.extension[31], '\0');
  EXPECT_THROW(vx::FileMapping(0, std::string(32, 'x'), 0), std::length_error);
}

// A loaded plug-in library.
class Library {
 public:
  // RTLD_NOW resolves functions at load time, so a missing one fails here and not in the middle of
  // a test. RTLD_LOCAL keeps the exports out of global lookup, which matters because both samples
  // export functions under the same names.
  explicit Library(const char* path) : handle_(dlopen(path, RTLD_NOW | RTLD_LOCAL)) {
    // The text is copied at once because a later dl call may overwrite or clear the message.
    if (!handle_) error_ = dlerror();
  }
  // Unloading invalidates every address obtained through Symbol, so records and functions must not
  // be used after this.
  ~Library() {
    if (handle_) dlclose(handle_);
  }
  // A copy would hold the same handle and close it a second time.
  Library(const Library&) = delete;
  Library& operator=(const Library&) = delete;

  bool loaded() const { return handle_ != nullptr; }
  const std::string& error() const { return error_; }
  // Check loaded() first: with glibc a null handle makes dlsym search the global scope instead of
  // failing.
  void* Symbol(const std::string& name) const { return dlsym(handle_, name.c_str()); }
  template <typename Fn>
  Fn Function(const char* name) const {
    // Nothing checks Fn against the real signature, so it must match the export. A missing symbol
    // becomes a null function pointer, which callers have to test.
    return reinterpret_cast<Fn>(Symbol(name));
  }

 private:
  void* handle_;
  std::string error_;
};

// The library is loaded once for the whole suite, so records stay valid across its tests, and it
// is unloaded after the last one.
class ToolPluginExports : public testing::Test {
 protected:
  static void SetUpTestSuite() { lib_ = new Library(VX_SAMPLE_TOOL_PLUGIN); }
  static void TearDownTestSuite() {
    delete lib_;
    lib_ = nullptr;
  }
  // A fatal failure in SetUp makes googletest skip the test body, so the tests can look up symbols
  // without checking the load again.
  void SetUp() override { ASSERT_TRUE(lib_->loaded()) << lib_->error(); }

  static Library* lib_;
};
Library* ToolPluginExports::lib_ = nullptr;

TEST_F(ToolPluginExports, FlagsRecordIsByteExact) {
  auto get = lib_->Function<vx::GetDropInFlagsFn>(vx::kGetDropInFlagsSymbol);
  ASSERT_NE(get, nullptr);
  const void* record = nullptr;
  // Starting at -1 exposes a getter that returns success without writing the size.
  int32_t size = -1;
  ASSERT_EQ(get(&record, &size), 0);
  // The fields add up to 2 + 4 + 2 + 4 + 4 + 2 = 18 with no padding; natural alignment would move
  // the second field from offset 2 to 4.
  ASSERT_EQ(size, 18);
  // Every field is little-endian, so 'Comp' (0x436F6D70) appears as 70 6D 6F 43, and the flags
  // bytes 00 20 C0 B0 mean 0xB0C02000.
  const Bytes expected = {0x02, 0x00,                // version
                          0x70, 0x6D, 0x6F, 0x43,    // 'Comp'
                          0x09, 0x00,                // earliest interface
                          0x00, 0x20, 0xC0, 0xB0,    // flags
                          0x20, 0x2B, 0x2B, 0x43,    // 'C++ '
                          0x0D, 0x00};               // newest interface
  EXPECT_EQ(BytesAt(record, 18), expected);
}

TEST_F(ToolPluginExports, NamesAndLists) {
  auto dropInName = lib_->Function<vx::GetDropInNameFn>(vx::kGetDropInNameSymbol);
  auto displayName = lib_->Function<vx::GetDisplayNameFn>(vx::kGetDisplayNameSymbol);
  auto panels = lib_->Function<vx::GetPanelListFn>(vx::kGetPanelListSymbol);
  auto targets = lib_->Function<vx::GetTargetListFn>(vx::kGetTargetListSymbol);
  auto mappings = lib_->Function<vx::GetDefaultMappingListFn>(vx::kGetDefaultMappingListSymbol);
  ASSERT_TRUE(dropInName && displayName && panels && targets && mappings);

  const char* name = nullptr;
  ASSERT_EQ(dropInName(&name), 0);
  EXPECT_STREQ(name, "PPC Compiler");
  ASSERT_EQ(displayName(&name), 0);
  EXPECT_STREQ(name, "PowerPC EABI C/C++");

  const vx::PanelList* panelList = nullptr;
  ASSERT_EQ(panels(&panelList), 0);
  ASSERT_EQ(panelList->version, 1);
  // The count checks are fatal because the lines after them index the array.
  ASSERT_EQ(panelList->count, 2);
  EXPECT_STREQ(panelList->names[0], "C/C++ Language");
  EXPECT_STREQ(panelList->names[1], "PPC EABI Processor");

  const vx::TargetList* targetList = nullptr;
  ASSERT_EQ(targets(&targetList), 0);
  EXPECT_EQ(targetList->version, 1);
  ASSERT_EQ(targetList->cpuCount, 1);
  EXPECT_EQ(targetList->cpus[0], vx::FourCC("ePPC"));
  ASSERT_EQ(targetList->osCount, 2);
  EXPECT_EQ(targetList->oses[0], vx::FourCC("EABI"));
  // Zero is what FourCC gives for None.
  EXPECT_EQ(targetList->oses[1], 0u);

  const vx::FileMappingList* mappingList = nullptr;
  ASSERT_EQ(mappings(&mappingList), 0);
  EXPECT_EQ(mappingList->version, 2);
  ASSERT_EQ(mappingList->count, 3);
  // Only the extension and the flags are non-zero: the type fills bytes 0 to 3, the extension
  // starts at 4, and the flags' highest byte is at 36 + 3 = 39.
  Bytes third(72, 0);
  third[4] = '.';
  third[5] = 'h';
  third[39] = 0x80;  // flags 0x80000000, little-endian
  EXPECT_EQ(BytesAt(&mappingList->entries[2], 72), third);
  EXPECT_EQ(mappingList->entries[1].Extension(), ".cpp");
}

// The image is exported under two pairs of names. Equal addresses show that they refer to one
// object, not to two copies that could drift apart.
TEST_F(ToolPluginExports, DescriptionImageAgreesWithExportedRecords) {
  const void* bytes = lib_->Symbol(vx::res::ResourceSymbol("MACRSRC", 101));
  const void* size = lib_->Symbol(vx::res::ResourceSizeSymbol("MACRSRC", 101));
  ASSERT_NE(bytes, nullptr);
  ASSERT_NE(size, nullptr);
  EXPECT_EQ(bytes, lib_->Symbol(vx::res::kDescriptionImageSymbol));
  EXPECT_EQ(size, lib_->Symbol(vx::res::kDescriptionImageSizeSymbol));

  // The size symbol is the address of a 32-bit variable, so it has to be read through, unlike the
  // image symbol, which is the address of the bytes themselves.
  const std::span image(static_cast<const uint8_t*>(bytes), *static_cast<const uint32_t*>(size));
  std::string error;
  const auto fork = vx::res::ResourceFork::Parse(image, &error);
  ASSERT_TRUE(fork) << error;

  const vx::res::Resource* flag = fork->Find(vx::res::kFlagType, 128);
  ASSERT_NE(flag, nullptr);
  const auto decoded = vx::res::DecodeFlags(flag->data);
  ASSERT_TRUE(decoded);
  const void* record = nullptr;
  int32_t recordSize = 0;
  lib_->Function<vx::GetDropInFlagsFn>(vx::kGetDropInFlagsSymbol)(&record, &recordSize);
  // DecodeFlags turns the big-endian image fields into host values, so on a little-endian host the
  // decoded struct must match the exported record byte for byte. Using sizeof on one side also
  // checks that the struct is 18 bytes.
  EXPECT_EQ(BytesAt(&*decoded, sizeof *decoded), BytesAt(record, 18));

  const auto* emap = fork->Find(vx::res::kMappingType, 128);
  ASSERT_NE(emap, nullptr);
  const auto entries = vx::res::DecodeMappings(emap->data);
  ASSERT_TRUE(entries);
  ASSERT_EQ(entries->entries.size(), 3u);
  EXPECT_EQ(entries->entries[2].extension, ".h");
  EXPECT_EQ(entries->entries[2].flags, 0x80000000u);
  EXPECT_EQ(fork->IndexedString(128, 2), "PPC EABI Processor");
  EXPECT_EQ(fork->Find(vx::res::kStringType, 128)->name, "PPC Compiler Name");
}

// Compares addresses as well as contents: the getters must hand out the exported objects
// themselves, not equal copies.
TEST(PanelPluginExports, DataSymbolsAreTheRecordsHandedOut) {
  Library lib(VX_SAMPLE_PANEL_PLUGIN);
  ASSERT_TRUE(lib.loaded()) << lib.error();
  const void* sFlags = lib.Symbol(vx::kPanelFlagsSymbol);
  const auto* sDropInName = static_cast<const char*>(lib.Symbol(vx::kPanelDropInNameSymbol));
  const auto* sDisplayName = static_cast<const char*>(lib.Symbol(vx::kPanelDisplayNameSymbol));
  ASSERT_TRUE(sFlags && sDropInName && sDisplayName);
  EXPECT_STREQ(sDropInName, "PPC EABI Linker");
  EXPECT_STREQ(sDisplayName, "EABI Linker");

  const void* record = nullptr;
  int32_t size = -1;
  ASSERT_EQ(lib.Function<vx::GetDropInFlagsFn>(vx::kGetDropInFlagsSymbol)(&record, &size), 0);
  EXPECT_EQ(record, sFlags);
  // The 18 bytes of the tool record's layout come first, followed by two more 16-bit fields, which
  // makes 22.
  ASSERT_EQ(size, 22);
  const Bytes expected = {0x03, 0x00,              // version
                          0x4C, 0x6E, 0x61, 0x50,  // 'PanL'
                          0x0A, 0x00,              // earliest interface
                          0x03, 0x00, 0x00, 0x00,  // flags
                          0x6B, 0x6E, 0x69, 0x4C,  // family 'Link'
                          0x0D, 0x00,              // newest interface
                          0x04, 0x00,              // data version
                          0x02, 0x00};             // scope
  EXPECT_EQ(BytesAt(record, 22), expected);

  const char* name = nullptr;
  ASSERT_EQ(lib.Function<vx::GetDropInNameFn>(vx::kGetDropInNameSymbol)(&name), 0);
  // Both sides are character pointers, so EXPECT_EQ compares addresses here, where EXPECT_STREQ
  // would compare text.
  EXPECT_EQ(name, sDropInName);
  ASSERT_EQ(lib.Function<vx::GetDisplayNameFn>(vx::kGetDisplayNameSymbol)(&name), 0);
  EXPECT_EQ(name, sDisplayName);

  // A panel has no tool lists to offer.
  for (const char* absent :
       {vx::kGetPanelListSymbol, vx::kGetTargetListSymbol, vx::kGetDefaultMappingListSymbol})
    EXPECT_EQ(lib.Symbol(absent), nullptr) << absent;
}

}  // namespace
