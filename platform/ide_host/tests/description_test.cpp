// Project descriptions: what a description sets up in a fresh host, and the
// file, line and reason it names when it is wrong.
#include <unistd.h>

#include <gtest/gtest.h>

#include "vx/testing/test_support.h"

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "vx/ide_host/description.h"
#include "vx/ide_host/host.h"
#include "vx/plugin/description.h"

namespace fs = std::filesystem;
using vx::host::Description;
using vx::host::DescriptionError;
using vx::host::Host;

namespace {

using vx::FourCC;

// Stands in for a real plug-in where a description needs one declared. It returns 0 without doing
// anything, so a test can name a plug-in in its request lines without building or loading a
// library.
short IdleEntry(VXPluginPrivateContext*) { return 0; }

// Copies a block out so that whole records compare with ==, and gtest prints both sides when they
// differ. A null block gives an empty vector, so a record that was never made fails the comparison
// instead of crashing the test.
std::vector<uint8_t> Bytes(const vx::host::Block* b) {
  if (b == nullptr) return {};
  return {reinterpret_cast<const uint8_t*>(b->data),
          reinterpret_cast<const uint8_t*>(b->data) + b->size};
}

// gtest builds a new fixture for each test, so files one test writes are not seen by the next.
// Tests lay out files with Write, hand text to Parse with a Host of their own, then read the
// results back from that Host.
class DescriptionParser : public ::testing::Test {
 protected:
  vx::testing::ScratchFolder scratch_;
  void SetUp() override { dir_ = scratch_.path(); }

  // Parent folders are made first because an ofstream creates the file but not the folders above
  // it. The stream is a temporary, closed at the end of the statement, so the bytes are on hand
  // for a Parse that follows directly.
  void Write(const std::string& name, const std::string& contents) const {
    fs::create_directories((dir_ / name).parent_path());
    std::ofstream(dir_ / name, std::ios::binary) << contents;
  }
  // The form in which the host is expected to keep a relative path: joined to the folder, with "."
  // and ".." taken out. lexically_normal works on the text alone, so the name need not exist on
  // disk.
  std::string Abs(const std::string& name) const { return (dir_ / name).lexically_normal().string(); }

  // Parses from memory: "test.vxp" is just the name that errors carry, and no such file is
  // written. Relative paths start at dir_, and the last argument lists dir_/plugins as a folder to
  // look for plug-in libraries in. Results land in the caller's host; the returned Description
  // carries the folder and the requests.
  Description Parse(const std::string& text, Host& host) const {
    return vx::host::ParseDescription(text, "test.vxp", dir_.string(), host,
                                      {(dir_ / "plugins").string()});
  }

  fs::path dir_;
};

// ---------------------------------------------------------------------------
// Descriptions that are wrong

TEST_F(DescriptionParser, EachFaultNamesItsLineAndWhatIsWrong) {
  // Three bytes, fewer than the 8 of a stub, for the row with object=stub.
  Write("short.obj", "abc");
  // A file that exists but is no library, so that its row gets past "not found" and fails in the
  // loading itself. It lies beside the description, not in plugins, which stays empty.
  Write("notalib.so", "this is text, not a shared library\n");
  fs::create_directories(dir_ / "plugins");
  struct Case {
    std::string text;
    // Counted from 1, with blank and comment lines included.
    int line;
    // A fragment looked for anywhere in the error text, so a row spells out just the part that
    // matters to it.
    std::string message;
  };
  // Rows sit at the edges of the rules. A u32 at 2 needs bytes 2 to 5 of a 4-byte record. Offset 9
  // fails the range 0 to 4, while offset 4 passes that range and is caught as running past the
  // end, as the last row shows. A cstr needs a terminator and a pstr a length byte, so "abcd"
  // takes 5 bytes in either. Any other statement closes a panel record, which is why a u8 after a
  // flag line is refused. Text in a row is what the parser reads after C++ has resolved its own
  // escapes.
  const Case cases[] = {
      {"frobnicate 1\n", 1, "unknown statement 'frobnicate'"},
      {"# set-up\nu8 0 1\n", 2, "field 'u8' outside a panel record"},
      {"panel P 4\nu8 0 1\nflag debug-info on\nu8 1 1\n", 4, "outside a panel record"},
      {"panel P 4\nu32 2 1\n", 2, "u32 at 2 runs past the end of the 4-byte record"},
      {"panel P 4\nbytes 3 0102\n", 2, "runs past the end"},
      {"panel P 4\nu8 9 1\n", 2, "offset 9 is out of range 0 to 4"},
      {"panel P 4\nu8 0 256\n", 2, "value 256 is out of range 0 to 255"},
      {"panel P 4\nu8 0 -1\n", 2, "value -1 is out of range 0 to 255"},
      {"panel P 4\nu16 0 0x10000\n", 2, "value 0x10000 is out of range 0 to 65535"},
      {"panel P 4\ni16 0 -32769\n", 2, "value -32769 is out of range -32768 to 32767"},
      {"panel P 4\ni16 0 32768\n", 2, "out of range -32768 to 32767"},
      {"panel P 4\nu8 0 1 2\n", 2, "usage: u8 OFFSET VALUE"},
      {"panel P 8\ncstr 0 4 abcd\n", 2, "text of 4 characters does not fit 4 bytes"},
      {"panel P 8\npstr 2 4 abcd\n", 2, "text of 4 characters does not fit 4 bytes"},
      {"panel P 8\nbytes 0 12 3\n", 2, "even number of hexadecimal digits"},
      {"panel P 8\nbytes 0 12 zz\n", 2, "'zz' is not a hexadecimal byte"},
      {"panel P 8\nfourcc 0 TXT\n", 2, "exactly four characters, not 'TXT'"},
      {"setting k string \"open\n", 1, "a quoted word is not closed"},
      {"setting k string \"a\\qb\"\n", 1, "unknown escape \\q"},
      {"setting k string \"a\\x4g\"\n", 1, "\\x needs two hexadecimal digits"},
      {"setting k string \"a\\\n", 1, "a backslash ends the line"},
      {"file a.c kind=header\n", 1, "unknown file kind 'header'"},
      {"file a.c colour=red\n", 1, "unknown file attribute 'colour=red'"},
      {"file a.c type=TXT\n", 1, "exactly four characters, not 'TXT'"},
      {"file short.obj kind=object object=stub\n", 1, "shorter than the 8 bytes of a stub"},
      {"file a.c object=missing.obj\n", 1, "cannot read 'missing.obj'"},
      {"output-folder missing\n", 1, "folder 'missing' does not exist"},
      {"data-folder missing/deeper\n", 1, "folder 'missing/deeper' does not exist"},
      {"access-path both .\n", 1, "access paths are 'user' or 'system', not 'both'"},
      {"access-path user missing\n", 1, "folder 'missing' does not exist"},
      {"overlay o1 0\n", 1, "an overlay needs an overlay-group before it"},
      {"file a.c\noverlay-group g\noverlay o1 0 1\n", 3, "file number 1 is out of range 0 to 0"},
      {"overlay-group g private\n", 1, "expected 'shared', found 'private'"},
      {"request ghost 1\n", 1, "request names plug-in 'ghost', which no plugin line declares"},
      {"request tool 1 main=0\n", 1, "main= names a file, but the project has none"},
      {"file a.c\nrequest tool 1 main=1\n", 2, "main file 1 is out of range 0 to 0"},
      {"request tool 1 first=0\n", 1, "expected main=N, found 'first=0'"},
      {"fail disk 3\n", 1, "alloc, resize or write, not 'disk'"},
      {"fail alloc 0\n", 1, "count 0 is out of range"},
      {"fail write 0+\n", 1, "count 0 is out of range"},
      {"break +\n", 1, "count '' is not a number"},
      {"saved-panel P 4\n", 1, "saved-panel 'P' needs a panel line for it first"},
      {"factory-panel P 4\n", 1, "factory-panel 'P' needs a panel line for it first"},
      {"plugin lib nosuch.so\n", 1, "plug-in library 'nosuch.so' not found"},
      {"plugin lib ./notalib.so\n", 1, "cannot load plug-in"},
      {"plugin tool notalib.so\n", 1, "plug-in 'tool' is declared twice"},
      {"panel P many\n", 1, "panel size 'many' is not a number"},
      {"tick-step 12abc\n", 1, "tick step '12abc' is not a number"},
      {"item 0x1G text x\n", 1, "item id '0x1G' is not a number"},
      {"flag debug-info maybe\n", 1, "expected on or off, found 'maybe'"},
      {"flag optimizing on\n", 1, "unknown flag 'optimizing'"},
      {"volume -1 Disk .\n", 1, "volume number -1 is out of range -32768 to -2"},
      {"project\n", 1, "usage: project PATH"},
      // Blank lines, comments and CRLF line ends still count as lines.
      {"panel P 4\r\n\r\n   # note\r\nu8 0 1\r\nu8 4 1\r\n", 5, "u8 at 4 runs past the end of the 4-byte record"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    Host host;
    // Declares "tool" in code. The request rows then get past the check for an undeclared plug-in
    // and reach the fault in their main= word, and the row that declares "tool" again fails as a
    // duplicate even though its file could not be loaded either.
    host.AddPlugin("tool", IdleEntry);
    try {
      Parse(c.text, host);
      // Reached when Parse returns normally. ADD_FAILURE does not end the test, so the remaining
      // rows still run.
      ADD_FAILURE() << "no error";
    } catch (const DescriptionError& e) {
      EXPECT_EQ(e.file(), "test.vxp");
      EXPECT_EQ(e.line(), c.line);
      const std::string what = e.what();
      // rfind with position 0 can match only at the start, so this asks whether the text begins
      // with, say, "test.vxp:2: ".
      EXPECT_EQ(what.rfind("test.vxp:" + std::to_string(c.line) + ": ", 0), 0u) << what;
      EXPECT_NE(what.find(c.message), std::string::npos) << what;
    }
  }
}

// A saved or factory record stands in for the panel's own record, so a
// plug-in reading one as long as the other must not run past its end.
TEST_F(DescriptionParser, ASavedOrFactoryRecordOfAnotherSizeThanItsPanelIsAnError) {
  for (const char* statement : {"saved-panel", "factory-panel"}) {
    SCOPED_TRACE(statement);
    Host host;
    try {
      Parse(std::string("panel P 4\n") + statement + " P 8\nu8 7 1\n", host);
      ADD_FAILURE() << "no error";
    } catch (const DescriptionError& e) {
      EXPECT_EQ(e.line(), 2);
    }
  }
}

// ---------------------------------------------------------------------------
// Descriptions that are right

TEST_F(DescriptionParser, PanelFieldsLandByteExactAtTheirOffsets) {
  // Each field starts where the one before it ends, so a wrong width or byte order shows up in the
  // bytes around it: the u8 takes byte 0, the u16 bytes 1 and 2, the u32 bytes 3 to 6. The last
  // two lines overlap on purpose: bytes 41 to 45 become FF, then a cstr of width 4 rewrites 41 to
  // 44 and leaves 45 alone.
  Host host;
  Parse(
      "panel \"Target Settings\" 48\n"
      "u8 0 0xAB\n"
      "u16 1 0x1234\n"
      "u32 3 0xDEADBEEF\n"
      "i16 7 -2\n"
      "be16 9 0x1234\n"
      "be32 11 0x01020304\n"
      "fourcc 15 TEXT\n"
      "cstr 19 8 \"a b\"\n"
      "pstr 27 6 hello\n"
      "bytes 33 00ff 7F\n"
      "i8 36 -128\n"
      "i32 37 -1\n"
      "bytes 41 FFFFFFFFFF\n"
      "cstr 41 4 ab\n",  // a string clears its whole width
      host);
  // Written out by hand rather than computed, so that it does not repeat the parser's arithmetic.
  // For example, -2 as an i16 is 0xFFFE, stored low byte first as FE FF, while be16 0x1234 keeps
  // its reading order, 12 34.
  const std::vector<uint8_t> expected = {
      0xAB,                                             // u8
      0x34, 0x12,                                       // u16, little-endian
      0xEF, 0xBE, 0xAD, 0xDE,                           // u32
      0xFE, 0xFF,                                       // i16 -2
      0x12, 0x34,                                       // be16
      0x01, 0x02, 0x03, 0x04,                           // be32
      'T', 'X', 'E', 'T',                               // fourcc as a little-endian word
      'a', ' ', 'b', 0, 0, 0, 0, 0,                     // cstr width 8
      5, 'h', 'e', 'l', 'l', 'o',                       // pstr width 6
      0x00, 0xFF, 0x7F,                                 // bytes
      0x80,                                             // i8 -128
      0xFF, 0xFF, 0xFF, 0xFF,                           // i32 -1
      'a', 'b', 0, 0,                                   // cstr over FF bytes
      0xFF,                                             // beyond that cstr's width
      0, 0,                                             // never written
  };
  // Checks the table itself: a byte dropped while editing it would otherwise look like a parser
  // fault.
  ASSERT_EQ(expected.size(), 48u);
  auto bytes = host.PanelBytes("Target Settings");
  ASSERT_EQ(bytes.size(), expected.size());
  EXPECT_EQ(std::vector<uint8_t>(bytes.begin(), bytes.end()), expected);

  uint32_t fourcc = 0;
  // Offset 15 is not aligned for a uint32_t, so the word is copied out rather than read through a
  // cast pointer.
  std::memcpy(&fourcc, bytes.data() + 15, 4);
  EXPECT_EQ(fourcc, FourCC("TEXT"));

  // With no saved or factory record, the saved one is the same and the
  // factory one all zero.
  const vx::host::Panel* panel = host.project().FindPanel("Target Settings");
  ASSERT_NE(panel, nullptr);
  EXPECT_EQ(Bytes(panel->original), expected);
  EXPECT_EQ(Bytes(panel->factory), std::vector<uint8_t>(48, 0));
}

TEST_F(DescriptionParser, SavedAndFactoryRecordsReplaceThoseOfTheirPanel) {
  Host host;
  // The saved and factory statements find their panel by name, not by position: "Other" is
  // declared between P and its saved record. In the factory record "fourcc 0 none" writes four
  // zero bytes, and the u8 at 3 then sets the last one.
  Parse(
      "panel P 4\n"
      "u8 0 1\n"
      "panel Other 2\n"
      "saved-panel P 4\n"
      "u8 1 2\n"
      "factory-panel P 4\n"
      "fourcc 0 none\n"
      "u8 3 3\n",
      host);
  const vx::host::Panel* p = host.project().FindPanel("P");
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(Bytes(p->current), (std::vector<uint8_t>{1, 0, 0, 0}));
  // The saved record starts from zeros, not from a copy of the current one: byte 0 is 0 here
  // although the panel line set it to 1.
  EXPECT_EQ(Bytes(p->original), (std::vector<uint8_t>{0, 2, 0, 0}));
  EXPECT_EQ(Bytes(p->factory), (std::vector<uint8_t>{0, 0, 0, 3}));
  ASSERT_NE(host.project().FindPanel("Other"), nullptr);
  EXPECT_EQ(host.PanelBytes("Other").size(), 2u);
}

TEST_F(DescriptionParser, FilesTakeTheFlagsAndTypeOfTheirKind) {
  Host host;
  // The first six lines show what each kind sets by itself, with a file that names no kind
  // becoming "other". The last three override it: raw turns on linkAsData, direct turns on
  // takenDirectly, and type= replaces the file type, with none giving 0. The files are not on
  // disk, so listing one must not require it to exist.
  Parse(
      "file src/main.c kind=source\n"
      "file obj/start.o kind=object\n"
      "file lib/libc.a kind=library\n"
      "file link.lcf kind=lcf\n"
      "file table.bin kind=data\n"
      "file notes.txt\n"
      "file src/fast.c kind=source raw direct type=none\n"
      "file src/boot.s kind=source type=ASMT\n"
      "file lib/libm.a kind=library type=LIBR raw\n",
      host);
  struct Expect {
    std::string path, kind;
    uint32_t fileType;
    bool linkAsData, takenDirectly;
  };
  const Expect expected[] = {
      {"src/main.c", "source", FourCC("TEXT"), false, false},
      {"obj/start.o", "object", 0, false, true},
      {"lib/libc.a", "library", 0, false, true},
      {"link.lcf", "lcf", FourCC("TEXT"), false, false},
      {"table.bin", "data", 0, true, false},
      {"notes.txt", "other", 0, false, false},
      {"src/fast.c", "source", 0, true, true},
      {"src/boot.s", "source", FourCC("ASMT"), false, false},
      {"lib/libm.a", "library", FourCC("LIBR"), true, true},
  };
  const auto& files = host.project().files;
  // Must stop the test on a mismatch, because the loop indexes the expected table by the number of
  // files found.
  ASSERT_EQ(files.size(), std::size(expected));
  for (size_t i = 0; i < files.size(); ++i) {
    SCOPED_TRACE(expected[i].path);
    EXPECT_EQ(files[i].path, Abs(expected[i].path));
    EXPECT_EQ(files[i].kind, expected[i].kind);
    EXPECT_EQ(files[i].fileType, expected[i].fileType);
    EXPECT_EQ(files[i].linkAsData, expected[i].linkAsData);
    EXPECT_EQ(files[i].takenDirectly, expected[i].takenDirectly);
    // Stored data comes from object= or stored-file=, and these lines have neither.
    EXPECT_FALSE(files[i].stored.has_value());
  }
}

TEST_F(DescriptionParser, StoredObjectDataComesFromAnObjectFileOrTheFilesOwnStub) {
  // The length is given because the text holds zero bytes, at which a plain C string would end.
  // The literal is split after \x7f because the E that follows is a hexadecimal digit and would be
  // read as part of the escape.
  const std::string object("\x7f" "ELF\x01\x02\x00\x00 object body", 20);
  Write("out/main.obj", object);
  Write("bin/startup.o", std::string("STUB\0\0\0\x08" "and the rest", 20));
  Host host;
  // Three ways to give a file stored data. A path after object= takes that file whole, object=stub
  // takes the first 8 bytes of the listed file itself, and stored-file= records just a path, which
  // is why out/x.o can be absent.
  Parse(
      "file src/main.c kind=source object=out/main.obj\n"
      "file bin/startup.o kind=object object=stub\n"
      "file src/x.c kind=source stored-file=out/x.o\n",
      host);
  const auto& files = host.project().files;
  ASSERT_EQ(files.size(), 3u);
  ASSERT_TRUE(files[0].stored.has_value());
  EXPECT_TRUE(files[0].stored->hasData);
  EXPECT_EQ(files[0].stored->data, std::vector<uint8_t>(object.begin(), object.end()));

  ASSERT_TRUE(files[1].stored.has_value());
  EXPECT_TRUE(files[1].stored->hasData);
  // The 8 leading bytes of the 20 written to bin/startup.o; the text after them must not be taken.
  const std::string stub("STUB\0\0\0\x08", 8);
  EXPECT_EQ(files[1].stored->data, std::vector<uint8_t>(stub.begin(), stub.end()));

  ASSERT_TRUE(files[2].stored.has_value());
  EXPECT_FALSE(files[2].stored->hasData);
  EXPECT_TRUE(files[2].stored->data.empty());
  EXPECT_EQ(files[2].stored->objectFile, Abs("out/x.o"));
}

TEST_F(DescriptionParser, ProjectSettingsItemsFlagsPathsAndOverlays) {
  // The folders named below have to exist, since a missing one is an error. The project file and
  // the two object files are named without being created.
  fs::create_directories(dir_ / "src" / "include");
  fs::create_directories(dir_ / "sys dir");
  fs::create_directories(dir_ / "out");
  fs::create_directories(dir_ / "data");
  fs::create_directories(dir_ / "work");
  Host host;
  // Order matters in two places: an overlay joins the latest overlay-group above it, and its
  // numbers refer to files already listed. The switches use different spellings, on, off, true,
  // false and 1, to show that each is understood.
  Parse(
      "project proj.mcp\n"
      "output-folder out\n"
      "data-folder ./data\n"
      "access-path user src recursive\n"
      "access-path user src/include\n"
      "access-path system \"sys dir\"\n"
      "no-system-paths on\n"
      "file a.o kind=object\n"
      "file b.o kind=object\n"
      "overlay-group boot shared\n"
      "overlay first 0 1\n"
      "overlay empty\n"
      "overlay-group later\n"
      "overlay third 1\n"
      "setting Name string \"two words\"\n"
      "setting Verbose bool on\n"
      "setting Quiet bool false\n"
      "item 12 text \"Hello\\tthere\"\n"
      "item 13 value -5\n"
      "item 0x20 value 0x7fffffff\n"
      "flag debug-info on\n"
      "flag preprocessing true\n"
      "flag precompiling 1\n"
      "flag auto-precompiling off\n"
      "volume -2 Work work\n",
      host);
  const vx::host::Project& p = host.project();
  EXPECT_EQ(p.projectFile, Abs("proj.mcp"));
  EXPECT_EQ(p.outputFolder, Abs("out"));
  EXPECT_EQ(p.dataFolder, Abs("data"));

  ASSERT_EQ(p.userPaths.size(), 2u);
  EXPECT_EQ(p.userPaths[0].path, Abs("src"));
  EXPECT_TRUE(p.userPaths[0].recursive);
  EXPECT_EQ(p.userPaths[1].path, Abs("src/include"));
  EXPECT_FALSE(p.userPaths[1].recursive);
  ASSERT_EQ(p.systemPaths.size(), 1u);
  EXPECT_EQ(p.systemPaths[0].path, Abs("sys dir"));
  EXPECT_TRUE(p.noSystemPaths);

  ASSERT_EQ(p.overlayGroups.size(), 2u);
  EXPECT_EQ(p.overlayGroups[0].name, "boot");
  EXPECT_TRUE(p.overlayGroups[0].shared);
  ASSERT_EQ(p.overlayGroups[0].overlays.size(), 2u);
  EXPECT_EQ(p.overlayGroups[0].overlays[0].name, "first");
  // File numbers count from 0 in the order of the file lines, so 0 and 1 are a.o and b.o.
  EXPECT_EQ(p.overlayGroups[0].overlays[0].files, (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(p.overlayGroups[0].overlays[1].name, "empty");
  // An overlay without file numbers is kept as an empty one, not dropped.
  EXPECT_TRUE(p.overlayGroups[0].overlays[1].files.empty());
  EXPECT_EQ(p.overlayGroups[1].name, "later");
  EXPECT_FALSE(p.overlayGroups[1].shared);
  ASSERT_EQ(p.overlayGroups[1].overlays.size(), 1u);
  EXPECT_EQ(p.overlayGroups[1].overlays[0].files, (std::vector<int32_t>{1}));

  ASSERT_EQ(p.settings.size(), 3u);
  // isBoolean tells which member holds the setting: text for a string, value for a bool.
  EXPECT_FALSE(p.settings.at("Name").isBoolean);
  EXPECT_EQ(p.settings.at("Name").text, "two words");
  EXPECT_TRUE(p.settings.at("Verbose").isBoolean);
  EXPECT_TRUE(p.settings.at("Verbose").value);
  EXPECT_TRUE(p.settings.at("Quiet").isBoolean);
  EXPECT_FALSE(p.settings.at("Quiet").value);

  EXPECT_EQ(p.items.at(12).text, "Hello\tthere");
  EXPECT_EQ(p.items.at(13).value, -5);
  // The id was written 0x20, which is 32, and the value is the largest an int32_t holds.
  EXPECT_EQ(p.items.at(32).value, 0x7fffffff);

  EXPECT_TRUE(p.generatingDebugInfo);
  EXPECT_TRUE(p.preprocessing);
  EXPECT_TRUE(p.precompiling);
  EXPECT_FALSE(p.autoPrecompiling);

  // Volume numbers run from -32768 to -2, so this one is the upper end of the range.
  const auto* volume = host.files().FindVolume(-2);
  ASSERT_NE(volume, nullptr);
  EXPECT_EQ(volume->name, "Work");
  EXPECT_EQ(volume->root, Abs("work"));
}

TEST_F(DescriptionParser, FaultKnobsSetTheHostsFaultPlan) {
  Host host;
  // A plus after the count sets onward; without it the knob stands for that one count. Counts may
  // be hexadecimal: "0x10+" gives at = 16 with onward set.
  Parse(
      "fail alloc 3+\n"
      "fail resize 2\n"
      "fail write 0x10+\n"
      "break 4\n"
      "move-on-resize on\n"
      "tick-step 7\n",
      host);
  const vx::host::FaultPlan& f = host.faults();
  EXPECT_EQ(f.allocation.at, 3u);
  EXPECT_TRUE(f.allocation.onward);
  EXPECT_EQ(f.resize.at, 2u);
  EXPECT_FALSE(f.resize.onward);
  EXPECT_EQ(f.fileWrite.at, 16u);
  EXPECT_TRUE(f.fileWrite.onward);
  EXPECT_EQ(f.userBreak.at, 4u);
  EXPECT_FALSE(f.userBreak.onward);
  EXPECT_TRUE(f.moveOnResize);
  EXPECT_EQ(f.tickStep, 7u);
}

TEST_F(DescriptionParser, RequestsAreListedInOrderWithTheirLines) {
  Host host;
  host.AddPlugin("tool", IdleEntry);
  Description d = Parse(
      "file a.c kind=source\n"
      "file b.c kind=source\n"
      "\n"
      "request tool -2\n"
      "request tool 0x10 main=1\n"
      "request tool 3 main=0\n",
      host);
  EXPECT_EQ(d.folder, dir_.string());
  ASSERT_EQ(d.requests.size(), 3u);
  const int32_t codes[] = {-2, 16, 3};
  const int32_t mains[] = {0, 1, 0};
  const int lines[] = {4, 5, 6};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(d.requests[i].plugin, "tool");
    EXPECT_EQ(d.requests[i].code, codes[i]);
    EXPECT_EQ(d.requests[i].mainFile, mains[i]);
    EXPECT_EQ(d.requests[i].line, lines[i]);
  }
  // Parse just lists requests in the Description; running them is left to the caller, so the host
  // has no record of one yet.
  EXPECT_TRUE(host.requests().empty()) << "parsing runs nothing";
}

TEST_F(DescriptionParser, CommentsQuotesAndEscapesMakeTheWords) {
  Host host;
  Parse(
      "# a whole-line comment\n"
      "   \t# an indented one\n"
      "setting \"key with blanks\" string \"say \\\"hi\\\"\\\\ \\x41\\0end\"   # trailing\n"
      "setting hash string a#b\n"
      "setting empty string \"\"\n"
      "setting joined string pre\"fix and\"post\n"
      "setting controls string \"\\n\\r\\t\"\n",
      host);
  const auto& s = host.project().settings;
  ASSERT_EQ(s.size(), 5u);
  // The length 15 is needed because the value has a zero byte after the A; without it the expected
  // string would end there.
  EXPECT_EQ(s.at("key with blanks").text, std::string("say \"hi\"\\ A\0end", 15));
  // Inside a word, # is an ordinary character.
  EXPECT_EQ(s.at("hash").text, "a#b");
  EXPECT_EQ(s.at("empty").text, "");
  // Quotes may open and close within a word, and the pieces join: pre, then "fix and", then post.
  EXPECT_EQ(s.at("joined").text, "prefix andpost");
  EXPECT_EQ(s.at("controls").text, "\n\r\t");
}

TEST_F(DescriptionParser, CrlfLineEndsReadLikePlainOnes) {
  // The lines are picked so that a leftover carriage return would show. "x\r" would be two
  // characters, which do not fit a cstr of width 2 with its terminator, and "source\r" is no known
  // file kind.
  const std::string lf =
      "panel P 3\n"
      "u8 0 7\n"
      "cstr 1 2 x\n"
      "setting k string v\n"
      "file a.c kind=source\n"
      "flag debug-info on\n";
  std::string crlf;
  for (char c : lf) crlf += c == '\n' ? std::string("\r\n") : std::string(1, c);
  // Two hosts, so the plain reading serves as the expected result for the other.
  Host plain, dos;
  Parse(lf, plain);
  Parse(crlf, dos);
  auto a = plain.PanelBytes("P"), b = dos.PanelBytes("P");
  EXPECT_EQ(std::vector<uint8_t>(b.begin(), b.end()), std::vector<uint8_t>(a.begin(), a.end()));
  EXPECT_EQ(dos.project().settings.at("k").text, "v");
  ASSERT_EQ(dos.project().files.size(), 1u);
  EXPECT_EQ(dos.project().files[0].path, plain.project().files[0].path);
  EXPECT_TRUE(dos.project().generatingDebugInfo);
}

TEST_F(DescriptionParser, PathsAreTakenFromTheFolderUnlessAbsolute) {
  Host host;
  // None of these files or folders exist, so "sub/.." has to be resolved from the text alone.
  Parse(
      "file sub/../a.c\n"
      "file ./deep/./b.c\n"
      "file /opt/elsewhere/c.c\n",
      host);
  const auto& files = host.project().files;
  ASSERT_EQ(files.size(), 3u);
  // Built from dir_ directly instead of through Abs, so the expected path does not depend on the
  // same normalising step that is being tested.
  EXPECT_EQ(files[0].path, (dir_ / "a.c").string());
  EXPECT_EQ(files[1].path, (dir_ / "deep" / "b.c").string());
  EXPECT_EQ(files[2].path, "/opt/elsewhere/c.c");
}

// ---------------------------------------------------------------------------
// Loading from a file

TEST_F(DescriptionParser, LoadingTakesPathsFromTheDescriptionsOwnFolder) {
  // The description lies one folder below dir_, so paths taken from dir_ or from the working
  // folder would lack the "project" part and fail the checks below.
  Write("project/tour.vxp", "file src/main.c kind=source\noutput-folder out\n");
  fs::create_directories(dir_ / "project" / "out");
  Host host;
  // The empty list gives no folders to search for plug-ins; this description declares none.
  Description d = vx::host::LoadDescription((dir_ / "project" / "tour.vxp").string(), host, {});
  EXPECT_EQ(fs::path(d.folder), dir_ / "project");
  ASSERT_EQ(host.project().files.size(), 1u);
  EXPECT_EQ(host.project().files[0].path, Abs("project/src/main.c"));
  EXPECT_EQ(host.project().outputFolder, Abs("project/out"));

  // The valid first line and the blank second one make sure the line reported is that of the
  // fault, 3, and not the first or the count of statements.
  Write("project/bad.vxp", "file a.c\n\nnonsense here\n");
  const std::string bad = (dir_ / "project" / "bad.vxp").string();
  try {
    vx::host::LoadDescription(bad, host, {});
    ADD_FAILURE() << "no error";
  } catch (const DescriptionError& e) {
    // The error carries the path just as the caller gave it, folder included, not the bare file
    // name.
    EXPECT_EQ(e.file(), bad);
    EXPECT_EQ(e.line(), 3);
  }
}

TEST_F(DescriptionParser, LoadingAMissingDescriptionIsAnError) {
  Host host;
  const std::string missing = (dir_ / "absent.vxp").string();
  try {
    vx::host::LoadDescription(missing, host, {});
    ADD_FAILURE() << "no error";
  } catch (const DescriptionError& e) {
    EXPECT_EQ(e.file(), missing);
    // The path has to be in the text too, since what() may be the one part a user gets to see. No
    // line is checked, as there is no line to point at.
    EXPECT_NE(std::string(e.what()).find(missing), std::string::npos);
  }
}

// A folder opens for reading on Linux but holds no text: taking it for an
// empty description would run nothing and report success.
TEST_F(DescriptionParser, LoadingAFolderIsAnError) {
  Host host;
  // The same exception type as for a missing file, so a caller handles both in one place.
  EXPECT_THROW(vx::host::LoadDescription(dir_.string(), host, {}), DescriptionError);
}

}  // namespace
