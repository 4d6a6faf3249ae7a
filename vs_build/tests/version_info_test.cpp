/*
 * Checks how version details are picked out of a module's resource and laid out as a banner. The
 * fixture stands in for the host: VersionInfo asks its lookup for a path, ChooseTranslation
 * selects a language entry, and the strings come from the block named after that entry. Tests must
 * fill the resources map before constructing or rereading a VersionInfo.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "version_info.h"

namespace vx::vsb {
namespace {

class VersionInfoTest : public ::testing::Test {
 protected:
  // The host's services, reading this test's resources for a user of the
  // given language.
  VersionServices Services(uint16_t userLanguage = 0x0409) {
    // The lambda returns a pointer into the fixture's map, which stays valid while other entries
    // are added; null stands for a module without a resource.
    return {[this](const std::string& path) -> const VersionResource* {
              auto it = resources.find(path);
              return it == resources.end() ? nullptr : &it->second;
            },
            userLanguage};
  }
  std::map<std::string, VersionResource> resources;
};

TEST(ChooseTranslation, PrefersUserLanguageThenItsFamilyThenNeutralThenEnglishThenFirst) {
  // The language is the low half of each entry, and its low byte is the family: 0x04B00809 serves
  // user 0x0409 because both end in 09. The expected value is an index into the table, or -1 when
  // it is empty.
  struct Case {
    std::vector<uint32_t> table;
    uint16_t user;
    int expected;
  } cases[] = {
      {{}, 0x0409, -1},
      {{0x04B00407, 0x04B00409}, 0x0409, 1},           // exact
      {{0x04B00407, 0x04B00809}, 0x0409, 1},           // same low byte
      {{0x04B00407, 0x04B00000, 0x04B00409}, 0x040C, 1},  // neutral before English
      {{0x04B00407, 0x04B00400}, 0x040C, 1},           // neutral by low byte
      {{0x04B00407, 0x04B00809}, 0x040C, 1},           // English by low byte
      {{0x04B00407, 0x04B00410}, 0x040C, 0},           // first
  };
  for (const Case& c : cases) EXPECT_EQ(ChooseTranslation(c.table, c.user), c.expected) << c.user;
}

TEST_F(VersionInfoTest, ModuleWithoutResourceGivesEmptyBanner) {
  VersionInfo info("/nowhere/tool", Services());
  EXPECT_EQ(FormatBanner(info), "\n, version \n\nCopyright \n\n");
  VsFixedFileInfo zero{};
  EXPECT_EQ(std::memcmp(&info.fixedInfo(), &zero, sizeof zero), 0);
}

TEST_F(VersionInfoTest, EnglishResourceIsReadForAnyUser) {
  VersionResource r;
  r.translations = {0x04E40409};
  r.strings["\\StringFileInfo\\040904E4\\FileVersion"] = "3.1";
  r.strings["\\StringFileInfo\\040904E4\\Comments"] = "";
  r.strings["\\StringFileInfo\\040704E4\\FileVersion"] = "wrong block";
  resources["m"] = r;
  // Entry 0x04E40409 names block 040904E4, language first. User 0x0407 still gets it as the
  // English fallback, because the 040704E4 block is not listed in translations.
  for (uint16_t user : {0x0409, 0x0809, 0x0407}) {
    VersionInfo info("m", Services(user));
    EXPECT_EQ(info.FileVersion(), "3.1") << user;
    EXPECT_EQ(info.Comments(), "");
    EXPECT_EQ(info.ProductName(), "");
  }
}

TEST_F(VersionInfoTest, FixedRecordIsTakenOnlyAtItsExactSize) {
  VersionResource r;
  VsFixedFileInfo fixed{};
  fixed.dwSignature = 0xFEEF04BD;
  r.root.resize(52);
  std::memcpy(r.root.data(), &fixed, 52);
  resources["good"] = r;
  // The map holds copies, so shrinking r here leaves "good" at 52 bytes. A 40-byte record is
  // ignored as a whole, not read in part.
  r.root.resize(40);
  resources["short"] = r;
  EXPECT_EQ(VersionInfo("good", Services()).fixedInfo().dwSignature, 0xFEEF04BDu);
  EXPECT_EQ(VersionInfo("short", Services()).fixedInfo().dwSignature, 0u);
}

TEST_F(VersionInfoTest, ReadingAgainClearsEarlierValues) {
  VersionResource r;
  r.translations = {0x04B00409};
  r.strings["\\StringFileInfo\\040904B0\\LegalCopyright"] = "me";
  resources["a"] = r;
  VersionInfo info("a", Services());
  EXPECT_EQ(info.LegalCopyright(), "me");
  info.Read("b");
  EXPECT_EQ(info.LegalCopyright(), "");
}

TEST(DriverVersion, OwnExecutableCarriesTheDriversResource) {
  VersionInfo info;
  // The expected text is built from the object's own getters, so a new version number does not
  // break this test; only the layout and tool name are fixed.
  EXPECT_EQ(FormatBanner(info), "\nVxclTool.exe, version " + info.FileVersion() + "\n" + info.FileDescription() +
                                    "\nCopyright " + info.LegalCopyright() + "\n\n");
  EXPECT_FALSE(info.FileVersion().empty());
  EXPECT_EQ(info.fixedInfo().dwSignature, 0xFEEF04BDu);
}

}  // namespace
}  // namespace vx::vsb
