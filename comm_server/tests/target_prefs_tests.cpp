// Target records from the client's block and a preference manager's values,
// the dev-kit plug-in table, where plug-in libraries are looked for, the
// preference-manager scan and the tray menu they fill.
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>

#include "tesk_settings.h"
#include "tesk_test_support.h"

namespace vx::tesk {
namespace {

namespace fs = std::filesystem;
using testing::Received;

using testing::ProgramFolder;

// A manager whose answers a test fills in by hand. A key missing from its map is answered false
// with the output untouched, which is how a test makes a record fall back to its default for that
// key alone.
class MapManager final : public IPrefMgr {
 public:
  std::map<std::string, std::string> texts;
  std::map<std::string, uint32_t> numbers;
  std::map<std::string, uint8_t> booleans;
  // The one target kind accepted, GameCube unless a test changes it; the PlayStation 2 test sets
  // 1.
  uint32_t kind = 2;

  bool GetNumber(const char* key, uint32_t* value) override { return Find(numbers, key, value); }
  bool GetBoolean(const char* key, uint8_t* value) override { return Find(booleans, key, value); }
  bool GetText(const char* key, char* buffer, uint32_t* size) override {
    auto it = texts.find(key);
    if (it == texts.end()) return false;
    // *size counts the ending zero, so at most *size - 1 characters are written. A longer text is
    // cut and still answered true, and *size is left as it came.
    std::snprintf(buffer, *size, "%s", it->second.c_str());
    return true;
  }
  // Drops the identifier, so the menu test can judge a dispatch only by what Dispatch returns.
  void MenuCommand(uint32_t) override {}
  bool AcceptsTargetKind(uint32_t k) override { return k == kind; }

 private:
  // Serves both number and boolean keys. The value is written only when the key is found, so a
  // stored 0 (true, value 0) stays distinct from no answer (false).
  template <typename M, typename V>
  static bool Find(const M& map, const char* key, V* value) {
    auto it = map.find(key);
    if (it == map.end()) return false;
    *value = it->second;
    return true;
  }
};

// Copies the bytes out because a record field may lie at an offset that is not aligned for its
// type. The value is read in the machine's own byte order, and the caller must keep offset + 2
// within the record.
uint16_t U16At(const TargetRecord& r, size_t offset) {
  uint16_t v;
  std::memcpy(&v, r.data() + offset, sizeof v);
  return v;
}
uint32_t U32At(const TargetRecord& r, size_t offset) {
  uint32_t v;
  std::memcpy(&v, r.data() + offset, sizeof v);
  return v;
}

// With a null manager the defaults alone fill the protocol and script fields, and the default
// protocol leads to the dolphin library.
TEST(TargetRecord, GameCubeTakesTheClientsBlockAndTheDefaultsWithoutAManager) {
  Bytes block = testing::GameCubeBlock("10.0.0.1;10.0.0.2");
  block[679] = 0xAB;  // the plug-in's own bytes are copied as they are
  // Starts as the opposite of the expected value, so the check below fails if BuildTargetRecord
  // leaves it unwritten.
  bool quiet = true;
  TargetRecord r = BuildTargetRecord(kTargetGameCube, block, nullptr, &quiet);
  EXPECT_FALSE(quiet);
  EXPECT_EQ(RecordKind(r), 2u);
  EXPECT_EQ(RecordText(r, kGcBlockOffset, 255), "10.0.0.1;10.0.0.2");
  EXPECT_EQ(r[kGcBlockOffset + 679], 0xAB);
  EXPECT_EQ(RecordText(r, kGcBlockOffset + kGcProtocol, 64), "VorenQDX - GDEV");
  EXPECT_EQ(U16At(r, kGcBlockOffset + kGcUseScript), 1);
  EXPECT_EQ(RecordText(r, kGcBlockOffset + kGcLoadScript, 64), "odrun.bat $F $P");
  EXPECT_EQ(RecordText(r, kGcBlockOffset + kGcStopScript, 64), "odstop.bat $F $P");
  EXPECT_EQ(ChooseCommPlugin(r).library, std::string("kvcpdolphin.dll"));
}

// The fallback works key by key: load_script is the one key the manager lacks, and it alone takes
// the default. The use_script value 0 differs from the default 1, so it shows that a stored zero
// is taken as an answer.
TEST(TargetRecord, GameCubeTakesWhatTheManagerHasAndDefaultsForTheRest) {
  MapManager manager;
  manager.texts = {{"protocol", "VorenQDX - TDEV"}, {"stop_script", "halt $P"}};
  manager.booleans = {{"use_script", 0}};
  bool quiet = false;
  TargetRecord r = BuildTargetRecord(kTargetGameCube, testing::GameCubeBlock("kit"), &manager, &quiet);
  EXPECT_EQ(RecordText(r, kGcBlockOffset + kGcProtocol, 64), "VorenQDX - TDEV");
  EXPECT_EQ(U16At(r, kGcBlockOffset + kGcUseScript), 0);
  EXPECT_EQ(RecordText(r, kGcBlockOffset + kGcLoadScript, 64), "odrun.bat $F $P");
  EXPECT_EQ(RecordText(r, kGcBlockOffset + kGcStopScript, 64), "halt $P");
  EXPECT_EQ(r[kGcBlockOffset + kGcBlockSize - 1], 0);
  EXPECT_EQ(ChooseCommPlugin(r).library, std::string("kvcptdev.dll"));
  EXPECT_EQ(ChooseCommPlugin(r).version, 101u);
}

// Near misses all end at the dolphin library: another kit name, an empty text, the right name in
// lower case, and a path that contains the other library's name.
TEST(TargetRecord, OnlyTheExactTdevNameChoosesTheTdevLibrary) {
  struct Case {
    const char* protocol;
    const char* library;
  };
  // A protocol text is only ever compared; it never becomes a file name.
  const Case cases[] = {
      {"VorenQDX - TDEV", "kvcptdev.dll"},  {"VorenQDX - GDEV", "kvcpdolphin.dll"},
      {"VorenQDX - DDH", "kvcpdolphin.dll"}, {"", "kvcpdolphin.dll"},
      {"vorenqdx - tdev", "kvcpdolphin.dll"}, {"../../lib/kvcptdev.dll", "kvcpdolphin.dll"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.protocol);
    MapManager manager;
    manager.texts = {{"protocol", c.protocol}};
    bool quiet = false;
    TargetRecord r = BuildTargetRecord(kTargetGameCube, testing::GameCubeBlock(""), &manager, &quiet);
    EXPECT_EQ(ChooseCommPlugin(r).library, std::string(c.library));
  }
}

// The client's block supplies the texts and the drive, the manager supplies the numbers, and the
// protocol name alone decides version, code, port and library. A name outside the known ones still
// gives a filled record, but with zeros, an empty port and no library.
TEST(TargetRecord, PlayStation2ProtocolsChooseVersionCodePortAndLibrary) {
  struct Case {
    const char* protocol;
    uint16_t version, code;
    const char* port;
    const char* library;
  };
  // "T10K" is only the beginning of a known name, so the last row shows that the whole name has to
  // match.
  const Case cases[] = {
      {"T10K-TCP/IP", 102, 10, "8510", "kvcpdeci2.dll"},
      {"DEBUG-USB", 102, 12, "9000", "kvcpat.dll"},
      {"DEBUG-ILink", 102, 14, "", "kvcp1394.dll"},
      {"T10K", 0, 0, "", nullptr},
  };
  MapManager manager;
  manager.kind = 1;
  // priority is left out on purpose: its field must then read 0, while timeout and ee_boot carry
  // 30 and 2 into the record.
  manager.numbers = {{"timeout", 30}, {"ee_boot", 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.protocol);
    // Zero filling matters because the copies below leave out the ending zero of each text. The
    // texts start at 1, 65, 320 and 575, so the protocol has 64 bytes and the next three have 255
    // each, up to the drive letter at 830.
    Bytes block(kPlayStation2BlockSize, 0);
    block[0] = 1;
    std::memcpy(block.data() + 1, c.protocol, std::strlen(c.protocol));
    std::memcpy(block.data() + 65, "kit-a;kit-b", 11);
    std::memcpy(block.data() + 320, "ee", 2);
    std::memcpy(block.data() + 575, "iop", 3);
    block[830] = 'D';
    std::memcpy(block.data() + 833, "root", 4);
    bool quiet = false;
    TargetRecord r = BuildTargetRecord(kTargetPlayStation2, block, &manager, &quiet);
    EXPECT_TRUE(quiet);
    EXPECT_EQ(U16At(r, kPs2Version), c.version);
    EXPECT_EQ(U16At(r, kPs2Protocol), c.code);
    EXPECT_EQ(RecordText(r, kPs2Port, 32), c.port);
    EXPECT_EQ(r[kPs2Complete], 1);
    EXPECT_EQ(U32At(r, kPs2Timeout), 30u);
    EXPECT_EQ(U32At(r, kPs2Priority), 0u);  // no value: 0
    EXPECT_EQ(U32At(r, kPs2EeBoot), 2u);
    EXPECT_EQ(RecordText(r, kPs2Alternatives, 255), "kit-a;kit-b");
    EXPECT_EQ(r[kPs2Quiet], 1);
    EXPECT_EQ(RecordText(r, kPs2HostIoRoot, 512), "root");
    EXPECT_EQ(RecordText(r, kPs2EeFolder, 255), "ee");
    EXPECT_EQ(RecordText(r, kPs2IopFolder, 255), "iop");
    EXPECT_EQ(r[kPs2Drive], 'D');
    CommPluginChoice choice = ChooseCommPlugin(r);
    // A std::string may not be built from a null pointer, so the absent library is turned into an
    // empty text on both sides before comparing.
    EXPECT_EQ(choice.library == nullptr ? "" : std::string(choice.library),
              c.library == nullptr ? "" : std::string(c.library));
  }
}

// The block is filled with 0xFF so that a single byte copied from it would show. The kind takes
// the first four bytes, and everything after them has to stay zero.
TEST(TargetRecord, AnotherKindKeepsOnlyItsKindAndNamesNoLibrary) {
  bool quiet = false;
  TargetRecord r = BuildTargetRecord(3, Bytes(16, 0xFF), nullptr, &quiet);
  EXPECT_EQ(RecordKind(r), 3u);
  EXPECT_TRUE(std::all_of(r.begin() + 4, r.end(), [](uint8_t b) { return b == 0; }));
  EXPECT_EQ(ChooseCommPlugin(r).library, nullptr);
}

// The caller asks by a ".dll" name, and the search looks for a ".so" file of the same stem without
// regard to case: "kvcptdev.dll" finds "KVCPTDev.so". The other two files are decoys, one with the
// wrong ending and one in the wrong folder.
TEST(CommPluginFolder, OnlyTheFixedNamesInThePluginFolderAreFound) {
  ProgramFolder folder;
  folder.InstallCommPlugin(TEST_DEVKIT_PATH, "KVCPTDev.so");
  folder.InstallCommPlugin(TEST_DEVKIT_PATH, "kvcpdolphin.dll");  // not a library name here
  folder.Install(TEST_DEVKIT_PATH, "", "kvcpat.so");              // beside the program
  EXPECT_EQ(FindCommPluginFile(folder.Path(), "kvcptdev.dll"),
            (fs::path(folder.Path()) / kCommPluginFolder / "KVCPTDev.so").string());
  EXPECT_EQ(FindCommPluginFile(folder.Path(), "kvcpdolphin.dll"), "");
  EXPECT_EQ(FindCommPluginFile(folder.Path(), "kvcpat.dll"), "");
  // The handle belongs to the caller, who closes it; the assertion ends the test before a null
  // handle could reach dlclose.
  void* library = LoadCommPlugin(folder.Path(), "kvcptdev.dll");
  ASSERT_NE(library, nullptr);
  ::dlclose(library);
}

TEST(PrefMgrScan, LoadsByNameOrderPassesOverLibrariesWithoutTheEntry) {
  ProgramFolder folder;
  // "b" is installed before "a", so the order found below cannot come from the order of
  // installing.
  folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "b", "protocol=VorenQDX - GDEV\nmenu=VorenQDX - GDEV\n");
  folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "a", "protocol=VorenQDX - TDEV\nmenu=VorenQDX - TDEV\n");
  folder.InstallPrefMgr(NO_ENTRY_PATH, "aa.so");
  // The same library under a name that is not a library's: it is skipped without a note, so the
  // scan leaves one note, for "aa.so", and not two.
  folder.Install(NO_ENTRY_PATH, kPrefMgrFolder, "notes.txt");
  CPrefMenuBuilder builder;
  PrefMgrList list;
  std::vector<std::string> notes;
  ScanPrefMgrPlugins(folder.Path(), builder, list, [&](const std::string& n) { notes.push_back(n); });
  ASSERT_EQ(list.Entries().size(), 2u);
  ASSERT_EQ(notes.size(), 1u);
  EXPECT_NE(notes[0].find("aa.so: passed over: it does not export GetPrefMgr"), std::string::npos);
  // Both accept GameCube targets: "a.so", first by name, is the one asked.
  IPrefMgr* manager = FindPrefMgr(list, kTargetGameCube);
  ASSERT_EQ(manager, list.Entries()[0].manager);
  char text[64] = {};
  // The size handed in is that of the whole buffer, ending zero included.
  uint32_t size = 64;
  ASSERT_TRUE(manager->GetText("protocol", text, &size));
  EXPECT_STREQ(text, "VorenQDX - TDEV");
  EXPECT_EQ(FindPrefMgr(list, 5), nullptr);
  // Their submenus, in library name order, each with its item.
  std::vector<std::string> captions;
  for (const auto& item : builder.Items()) captions.push_back(item.caption);
  EXPECT_EQ(captions, (std::vector<std::string>{"VorenQDX - TDEV", "Settings...", "VorenQDX - GDEV",
                                                "Settings..."}));
}

TEST(GamePrefs, TheStandInAnswersFromTheFileOfItsNameAndOnlyWhatFits) {
  ProgramFolder folder;
  // The lines cover spaces around key and value, a hexadecimal number (0x1E is 30), a negative
  // number and a word where a number or boolean belongs; the last two are answered as if the key
  // were absent. A text of 64 characters needs 65 bytes and is refused, not cut.
  folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "kit",
                          "# a comment\n protocol = VorenQDX - TDEV \nuse_script=0\ntimeout=0x1E\n"
                          "priority=-1\nee_boot=yes\nload_script=" + std::string(64, 'x') + "\nkinds=2\n");
  CPrefMenuBuilder builder;
  PrefMgrList list;
  ScanPrefMgrPlugins(folder.Path(), builder, list, [](const std::string&) {});
  ASSERT_EQ(list.Entries().size(), 1u);
  IPrefMgr* m = list.Entries()[0].manager;
  struct Case {
    const char* key;
    char kind;  // t text, n number, b boolean
    bool has;
    std::string value;
  };
  const Case cases[] = {
      {"protocol", 't', true, "VorenQDX - TDEV"},
      {"load_script", 't', false, ""},  // 64 characters do not fit with their zero
      {"stop_script", 't', false, ""},
      {"timeout", 'n', true, "30"},
      {"priority", 'n', false, ""},
      {"use_script", 'b', true, "0"},
      {"ee_boot", 'b', false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    char text[64] = {};
    uint32_t size = sizeof text, number = 0;
    // 9 is neither boolean value, so a getter that answers true without writing the flag is
    // caught.
    uint8_t flag = 9;
    bool has = c.kind == 't' ? m->GetText(c.key, text, &size)
               : c.kind == 'n' ? m->GetNumber(c.key, &number)
                               : m->GetBoolean(c.key, &flag);
    EXPECT_EQ(has, c.has);
    if (!has) continue;
    // The conditional turns the flag into a 32-bit number first, so it is printed as digits and
    // not as a character.
    std::string got = c.kind == 't' ? std::string(text) : std::to_string(c.kind == 'n' ? number : flag);
    EXPECT_EQ(got, c.value);
  }
  EXPECT_TRUE(m->AcceptsTargetKind(kTargetGameCube));
  EXPECT_FALSE(m->AcceptsTargetKind(1));
  EXPECT_TRUE(builder.Items().empty());  // no menu asked for
  // Without the variable it keeps nothing, and the defaults stand.
  ::unsetenv("VX_GAME_PREFS");
  char text[64] = {};
  uint32_t size = sizeof text;
  // Asked before AcceptsTargetKind, so the refusal does not depend on a new target having begun.
  // Kind 1, refused above because of "kinds=2", is accepted once the variable is gone.
  EXPECT_FALSE(m->GetText("protocol", text, &size));
  EXPECT_TRUE(m->AcceptsTargetKind(1));
}

TEST(GamePrefs, TheStandInReadsItsFileOnceForEachTargetNotForEachKey) {
  ProgramFolder folder;
  folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "once", "protocol=VorenQDX - TDEV\n");
  CPrefMenuBuilder builder;
  PrefMgrList list;
  ScanPrefMgrPlugins(folder.Path(), builder, list, [](const std::string&) {});
  ASSERT_EQ(list.Entries().size(), 1u);
  IPrefMgr* m = list.Entries()[0].manager;
  // Uses a fresh buffer for each question, and "(none)" keeps a refused answer apart from an empty
  // text.
  auto protocol = [&] {
    char text[64] = {};
    uint32_t size = sizeof text;
    return m->GetText("protocol", text, &size) ? std::string(text) : std::string("(none)");
  };
  // The server's first question about a target reads the file; the keys
  // asked after it are answered from that reading, also when the file
  // changes meanwhile.
  ASSERT_TRUE(m->AcceptsTargetKind(kTargetGameCube));
  EXPECT_EQ(protocol(), "VorenQDX - TDEV");
  folder.scratch.Write("prefs/once.txt", "protocol=VorenQDX - GDEV\n");
  EXPECT_EQ(protocol(), "VorenQDX - TDEV");
  // The next target's first question reads the file again.
  ASSERT_TRUE(m->AcceptsTargetKind(kTargetGameCube));
  EXPECT_EQ(protocol(), "VorenQDX - GDEV");
  ::unsetenv("VX_GAME_PREFS");
}

TEST(PrefMenuBuilder, ItemsGoOnlyIntoSubmenusTheirOwnerAdded) {
  // Declared before the builder, which is given its address, and so destroyed after it.
  MapManager manager;
  CPrefMenuBuilder builder;
  EXPECT_FALSE(builder.AddItem(0, 1, "Orphan", 1, "Nobody"));
  EXPECT_FALSE(builder.SetItemState("Nobody", 1, 1, 1, 1));
  ASSERT_TRUE(builder.AddSubmenu("Kit", 9, "Kit settings", &manager));
  // Owner name and number must both match: "Kit" was added with 9, so 8 is refused. A refused item
  // leaves no entry, hence three below: the submenu and the two accepted items.
  EXPECT_FALSE(builder.AddItem(0, 1, "Other owner", 8, "Kit"));
  EXPECT_TRUE(builder.AddItem(0, 4, "Use script", 9, "Kit"));
  EXPECT_TRUE(builder.AddItem(1, 0, "", 9, "Kit"));
  EXPECT_TRUE(builder.SetItemState("Kit", 9, 4, 0, 1));
  ASSERT_EQ(builder.Items().size(), 3u);
  const auto& item = builder.Items()[1];
  EXPECT_FALSE(item.enabled);
  EXPECT_TRUE(item.checked);
  // Command numbers follow the order of adding, and the submenu takes one too, although
  // dispatching it is refused.
  EXPECT_EQ(item.command, builder.Items()[0].command + 1);
  EXPECT_TRUE(builder.Dispatch(item.command));
  EXPECT_FALSE(builder.Dispatch(builder.Items()[0].command));  // a submenu runs nothing
}

// A key counts only under its own section's heading and only as a whole name: "sport=7000" does
// not match "port". A key with nothing after the equals sign reads as not found, not as 0.
TEST(ServerSettings, PortIsReadOnlyFromItsSectionAtTheStartOfALine) {
  struct Case {
    const char* content;
    std::optional<int32_t> port;
  };
  const Case cases[] = {
      {"[Server_Settings]\r\nport=7000\r\n", 7000},
      {"[Other]\r\nport=7000\r\n[Server_Settings]\r\nname=x\r\n", std::nullopt},
      {"[Server_Settings]\r\nsport=7000\r\n", std::nullopt},
      {"[Server_Settings]\r\nport=\r\n", std::nullopt},
      {"", std::nullopt},
  };
  ProgramFolder folder;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.content);
    folder.scratch.Write(kSettingsFileName, c.content);
    EXPECT_EQ(ReadSettingNumber(folder.scratch / kSettingsFileName, kServerSection, "port"), c.port);
  }
  // A missing file reads as not found and is made, empty.
  std::string fresh = (folder.scratch.path() / "fresh" / kSettingsFileName).string();
  // Only the folder is made here. The read that follows has to create the file itself, so it must
  // come before the check that the file exists.
  fs::create_directories(fs::path(fresh).parent_path());
  EXPECT_EQ(ReadSettingNumber(fresh, kServerSection, "port"), std::nullopt);
  EXPECT_TRUE(fs::exists(fresh));
}

}  // namespace
}  // namespace vx::tesk
