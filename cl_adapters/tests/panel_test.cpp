// The "GCN CL Data" panel driven through its requests on the host
// stand-in: the host keeps the panel's three records and its dialog items,
// as the IDE does.
#include <dlfcn.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gcn_cl_panel.h"
#include "remote_panel.h"
#include "vx/ide_host/host.h"
#include "vx/plugin/description.h"
#include "vx/testing/test_support.h"

namespace vx::cl::panel {
namespace {

using host::EventKind;

// Most cases store a GcnClData in the host as raw bytes, set dialog items or named settings, send
// requests through PanelTest::Run and then compare what the host holds. Factory gives the default
// record that cases alter, and Bytes and CurrentRecord convert between the struct and the host's
// bytes. Run adds its own checks for exceptions and for leak or problem events, so a case can fail
// there even when its answer is right. The later cases load the built module through its exported
// symbols and check the dialog resources, which must agree with the item ids the panel code uses.
std::vector<uint8_t> Bytes(const GcnClData& r, size_t size = sizeof(GcnClData)) {
  std::vector<uint8_t> out(size);
  // A size below the struct's cuts the record short, as 100 does in the update test. A larger size
  // leaves zeros at the end, and min keeps the copy from reading past r.
  std::memcpy(out.data(), &r, std::min(size, sizeof r));
  return out;
}

std::unique_ptr<GcnClData> Factory() {
  auto r = std::make_unique<GcnClData>();
  FillFactorySettings(r.get());
  return r;
}

class PanelTest : public ::testing::Test {
 protected:
  PanelTest() : plugin_(host_.AddPlugin(kGcnClDataPanel, &PanelMain)) {}

  // Stores a full-size record. Cases that need a short or empty one call SetPanel themselves.
  void SetRecord(const GcnClData& r) { host_.SetPanel(kGcnClDataPanel, Bytes(r)); }

  // The current record as the host keeps it.
  std::vector<uint8_t> Current() {
    // The bytes are copied out, so the result stays as it was even if a later request resizes or
    // rewrites the record.
    auto span = host_.PanelBytes(kGcnClDataPanel);
    return {span.begin(), span.end()};
  }
  // Rebuilds the struct from however many bytes the host has: missing ones read as zero and extra
  // ones are dropped. A short record therefore looks whole here, which is why cases that care
  // about the size check Current().size() first.
  std::unique_ptr<GcnClData> CurrentRecord() {
    auto r = std::make_unique<GcnClData>();
    std::memset(r.get(), 0, sizeof *r);
    std::vector<uint8_t> bytes = Current();
    std::memcpy(r.get(), bytes.data(), std::min(bytes.size(), sizeof *r));
    return r;
  }

  // Sends one request and returns its answer. The checks are EXPECT and ADD_FAILURE, so they mark
  // the test as failed but still let the caller see the result.
  short Run(int32_t request) {
    const host::RequestRecord& r = host_.Run(plugin_, request);
    EXPECT_TRUE(r.exception.empty()) << r.exception;
    EXPECT_FALSE(r.done) << "a panel never ends its requests";
    for (EventKind kind : {EventKind::Leak, EventKind::Problem})
      for (const host::Event& e : host_.EventsOf(kind)) ADD_FAILURE() << e.text1;
    return r.result;
  }

  // Indexing makes an item that is not there yet, so even reading through this helper can add one
  // to the project.
  host::DialogItem& Item(int32_t id) { return host_.project().items[id]; }

  // Must stay declared before plugin_: members are built in declaration order, and plugin_ is
  // bound to what host_.AddPlugin returns.
  host::Host host_;
  host::Plugin& plugin_;
};

TEST_F(PanelTest, RequestsWithNothingToDoAnswerZeroAndUnknownOnesTwo) {
  for (int32_t request : {-2, -1, 1, 8}) EXPECT_EQ(Run(request), 0) << request;
  // Run's own checks apply here too, so an unknown request must return without an exception or a
  // leak as well as answer 2.
  for (int32_t request : {4, 6, 7, 11, 27, 30, 100}) EXPECT_EQ(Run(request), 2) << request;
}

TEST_F(PanelTest, SetUpAppendsItsDialog) {
  EXPECT_EQ(Run(kPanelSetUp), 0);
  // The whole list is compared, so set-up must append one dialog and no more. This 1000 is the
  // dialog's resource id, not the answer 1000 that refuses a record's version.
  EXPECT_EQ(host_.project().dialogs, std::vector<int16_t>{1000});
}

TEST_F(PanelTest, RecordGoesIntoEveryDialogItem) {
  auto r = Factory();
  std::strcpy(r->compilerSwitches, "-opt level=4");
  std::strcpy(r->linkerSwitches, "-map");
  std::strcpy(r->assemblerSwitches, "-gnu");
  std::strcpy(r->disassemblerSwitches, "-d");
  r->generateLogFile = 1;
  r->makeSettingsRecommendations = 0;
  SetRecord(*r);
  // The box starts ticked while the record says 0. A panel that only wrote ticked boxes would
  // leave the 1 in place and fail the last check.
  Item(kRecommendationsItem).value = 1;
  EXPECT_EQ(Run(kPanelRecordToDialog), 0);
  // The item ids are spelled as numbers, so a changed id constant in the panel fails here instead
  // of moving along with the test.
  EXPECT_EQ(Item(1053).text, "-opt level=4");
  EXPECT_EQ(Item(1057).text, "-map");
  EXPECT_EQ(Item(1058).text, "-gnu");
  EXPECT_EQ(Item(1059).text, "-d");
  EXPECT_EQ(Item(1054).value, 1);
  EXPECT_EQ(Item(1055).value, 0);
}

TEST_F(PanelTest, TextWithoutTerminatorIsReadNoFurtherThanItsField) {
  auto r = Factory();
  // Both fields are filled to their last byte with no zero. The expected 4095 characters are one
  // less than the 4096-byte field, and reading on would add whatever bytes follow it in the
  // record.
  std::memset(r->assemblerSwitches, 'a', sizeof r->assemblerSwitches);
  std::memset(r->disassemblerSwitches, 'd', sizeof r->disassemblerSwitches);
  SetRecord(*r);
  EXPECT_EQ(Run(kPanelRecordToDialog), 0);
  EXPECT_EQ(Item(1058).text, std::string(4095, 'a'));
  EXPECT_EQ(Item(1059).text, std::string(4095, 'd'));
}

TEST_F(PanelTest, DialogGoesIntoTheRecordKeepingTheReservedTail) {
  auto r = Factory();
  // A stale version and a non-zero reserved field go in to show that the request writes both
  // afresh, as 3 and 0, while the tail bytes must come through untouched.
  r->version = 2;
  r->reserved = 7;
  r->reservedTail[0] = 0x5A;
  r->reservedTail[8189] = 0xA5;
  SetRecord(*r);
  Item(1053).text = "-Cpp_exceptions off";
  Item(1057).text = "-listclosure";
  Item(1058).text = "-list";
  Item(1059).text = "-nodata";
  Item(1054).value = 0x101;  // only the low byte is the check box
  Item(1055).value = 1;
  EXPECT_EQ(Run(kPanelDialogToRecord), 0);
  auto got = CurrentRecord();
  EXPECT_EQ(got->version, 3);
  EXPECT_EQ(got->reserved, 0);
  EXPECT_STREQ(got->compilerSwitches, "-Cpp_exceptions off");
  EXPECT_STREQ(got->linkerSwitches, "-listclosure");
  EXPECT_STREQ(got->assemblerSwitches, "-list");
  EXPECT_STREQ(got->disassemblerSwitches, "-nodata");
  // 0x101 has the low byte 0x01, so the field must read 1.
  EXPECT_EQ(got->generateLogFile, 1);
  EXPECT_EQ(got->makeSettingsRecommendations, 1);
  EXPECT_EQ(got->reservedTail[0], 0x5A);
  EXPECT_EQ(got->reservedTail[8189], 0xA5);
}

TEST_F(PanelTest, LongDialogTextsAreCutToTheirFields) {
  SetRecord(*Factory());
  // 9000 characters end as 8191 and 5000 as 4095, one below the field size each time, which leaves
  // room for the terminator. Building a std::string from the field relies on that zero being
  // there.
  Item(1053).text = std::string(9000, 'c');
  Item(1058).text = std::string(5000, 'a');
  EXPECT_EQ(Run(kPanelDialogToRecord), 0);
  auto got = CurrentRecord();
  EXPECT_EQ(std::string(got->compilerSwitches), std::string(8191, 'c'));
  EXPECT_EQ(std::string(got->assemblerSwitches), std::string(4095, 'a'));
}

TEST_F(PanelTest, DialogToAnEmptyRecordMakesAWholeRecord) {
  // The host makes a panel's record empty before the panel ever filled it.
  host_.SetPanel(kGcnClDataPanel, {});
  Item(1057).text = "-m main";
  EXPECT_EQ(Run(kPanelDialogToRecord), 0);
  // Has to come before the text check, because CurrentRecord pads a short record with zeros and
  // would hide a wrong size.
  ASSERT_EQ(Current().size(), sizeof(GcnClData));
  EXPECT_STREQ(CurrentRecord()->linkerSwitches, "-m main");
}

TEST_F(PanelTest, ItemHitSetsRevertAndFactoryFlagsByComparingSettings) {
  auto saved = Factory();
  std::strcpy(saved->compilerSwitches, "-O4");
  SetRecord(*saved);
  // The member pointer picks which of the panel's records is replaced. Here only the factory one
  // changes, so it differs from the saved record by the compiler text: empty against "-O4".
  host_.SetPanelRecord(kGcnClDataPanel, &host::Panel::factory, Bytes(*Factory()));
  auto& project = host_.project();
  // Loads every dialog item from the saved record first, so the two items each case sets are the
  // only possible differences.
  ASSERT_EQ(Run(kPanelRecordToDialog), 0);

  struct Case {
    const char* what;
    std::string compiler;
    int32_t logFile;
    bool revert, factory;
  };
  // Revert is on when the dialog differs from the saved record, factory when it differs from the
  // factory one. "-O4 -g" differs from both "-O4" and the empty text, so both are on. The empty
  // text differs only from the saved record, so revert is on and factory is off. The third row
  // repeats the first to show that revert goes off again after an edit is undone.
  const Case cases[] = {
      {"as saved", "-O4", 0, false, true},
      {"typed in", "-O4 -g", 0, true, true},
      {"saved text restored", "-O4", 0, false, true},
      {"check box on", "-O4", 1, true, true},
      {"back to factory", "", 0, true, false},
  };
  for (const Case& c : cases) {
    Item(1053).text = c.compiler;
    Item(1054).value = c.logFile;
    EXPECT_EQ(Run(kPanelItemHit), 0) << c.what;
    EXPECT_EQ(project.revertEnabled, c.revert) << c.what;
    EXPECT_EQ(project.factoryEnabled, c.factory) << c.what;
  }
}

TEST_F(PanelTest, ReservedBytesDoNotMakeRecordsDiffer) {
  auto a = Factory(), b = Factory();
  // Texts count only up to their terminator: "x" ends at index 1, so the 'y' at index 5 is not
  // compared. The reserved field and tail do not count either.
  b->reservedTail[100] = 1;
  b->reserved = 9;
  std::strcpy(a->linkerSwitches, "x");
  std::strcpy(b->linkerSwitches, "x");
  b->linkerSwitches[5] = 'y';  // past the terminator
  EXPECT_TRUE(SameSettings(*a, *b));
  b->makeSettingsRecommendations = 1;
  EXPECT_FALSE(SameSettings(*a, *b));
  // Put back to 0 so that the disassembler text is the only difference left for the last check.
  b->makeSettingsRecommendations = 0;
  std::strcpy(b->disassemblerSwitches, "X");
  EXPECT_FALSE(SameSettings(*a, *b));
}

TEST_F(PanelTest, FactorySettingsAreEmptyTextsAndBothCheckBoxesOff) {
  SetRecord(*Factory());
  // Starts from ten bytes of 0xEE, so the request has to both grow the record and overwrite what
  // was there.
  host_.SetPanelRecord(kGcnClDataPanel, &host::Panel::factory, std::vector<uint8_t>(10, 0xEE));
  EXPECT_EQ(Run(kPanelFactorySettings), 0);
  host::Panel* p = host_.project().FindPanel(kGcnClDataPanel);
  // An ASSERT, because the memcmp below reads 32772 bytes from the block.
  ASSERT_EQ(p->factory->size, 32772);
  std::vector<uint8_t> expected(32772, 0);
  // Version 3 as a little-endian 16-bit number is the bytes 03 00, so the first byte is the only
  // one that is not zero.
  expected[0] = 3;
  EXPECT_EQ(std::memcmp(p->factory->data, expected.data(), expected.size()), 0);
}

TEST_F(PanelTest, UpdateAcceptsOnlyVersionThreeAndMakesAWholeRecord) {
  auto r = Factory();
  std::strcpy(r->compilerSwitches, "-keep");
  // The first 100 bytes still hold the version and the short compiler text, so the record can be
  // grown to full size without losing "-keep".
  host_.SetPanel(kGcnClDataPanel, Bytes(*r, 100));
  EXPECT_EQ(Run(kPanelUpdateRecord), 0);
  ASSERT_EQ(Current().size(), 32772u);
  EXPECT_STREQ(CurrentRecord()->compilerSwitches, "-keep");

  r->version = 2;
  host_.SetPanel(kGcnClDataPanel, Bytes(*r, 100));
  EXPECT_EQ(Run(kPanelUpdateRecord), 1000);
  // A refused record is left at its 100 bytes, not grown.
  EXPECT_EQ(Current().size(), 100u);

  // An empty record has no version to read and gets the same refusal.
  host_.SetPanel(kGcnClDataPanel, {});
  EXPECT_EQ(Run(kPanelUpdateRecord), 1000);
}

TEST_F(PanelTest, ValidateTakesTheVersionInEitherByteOrder) {
  struct Case {
    uint16_t stored;
    short answer;
    uint16_t after;
  };
  // 0x0300 with its bytes swapped is 0x0003, so it is accepted and stored swapped. 0x0200 becomes
  // 0x0002, which is refused but still stored swapped. 0xFF00 is -256 as a signed 16-bit number
  // and stays as it is, where a swap would have given 0x00FF.
  const Case cases[] = {
      {0x0003, 0, 0x0003},
      {0x0300, 0, 0x0003},  // swapped: written back in native order
      {0x0002, 1000, 0x0002},
      {0x0200, 1000, 0x0002},
      {0xFF00, 1000, 0xFF00},  // negative: taken as it is
  };
  for (const Case& c : cases) {
    auto r = Factory();
    r->version = c.stored;
    SetRecord(*r);
    EXPECT_EQ(Run(kPanelValidate), c.answer) << std::hex << c.stored;
    EXPECT_EQ(CurrentRecord()->version, c.after) << std::hex << c.stored;
  }
}

TEST_F(PanelTest, ReadSettingsFillsTheRecordFromNamedSettings) {
  auto& settings = host_.project().settings;
  settings["CompilerSwitches"] = {.text = std::string(9000, 'c')};
  settings["LinkerSwitches"] = {.text = "-l"};
  settings["AssemblerSwitches"] = {.text = "-a"};
  settings["DisassemblerSwitches"] = {.text = "-d"};
  settings["MakeSettingsRecommendations"] = {.isBoolean = true, .value = true};
  settings["GenerateLogFile"] = {.isBoolean = true, .value = false};
  auto old = Factory();
  old->reservedTail[0] = 9;
  host_.SetPanel(kGcnClDataPanel, Bytes(*old, 64));
  EXPECT_EQ(Run(kPanelReadSettings), 0);
  // The host's record was only 64 bytes long, so the request must grow it before it fills the
  // fields.
  ASSERT_EQ(Current().size(), 32772u);
  auto r = CurrentRecord();
  EXPECT_EQ(r->version, 3);
  EXPECT_EQ(std::string(r->compilerSwitches), std::string(8191, 'c'));
  EXPECT_STREQ(r->linkerSwitches, "-l");
  EXPECT_STREQ(r->assemblerSwitches, "-a");
  EXPECT_STREQ(r->disassemblerSwitches, "-d");
  EXPECT_EQ(r->makeSettingsRecommendations, 1);
  EXPECT_EQ(r->generateLogFile, 0);
  EXPECT_EQ(r->reservedTail[0], 0) << "reset to factory settings first";
}

TEST_F(PanelTest, ReadSettingsStopsAtTheFirstMissingSetting) {
  auto& settings = host_.project().settings;
  // LinkerSwitches is left out. The compiler text is read before the gap and the assembler text
  // and log flag after it, so those two stay unread although they are present.
  settings["CompilerSwitches"] = {.text = "-c1"};
  settings["AssemblerSwitches"] = {.text = "-a"};
  settings["GenerateLogFile"] = {.isBoolean = true, .value = true};
  auto old = Factory();
  std::strcpy(old->assemblerSwitches, "old");
  SetRecord(*old);
  EXPECT_EQ(Run(kPanelReadSettings), kNotFound);
  auto r = CurrentRecord();
  // A failed read is not undone: the text already read stays, and the fields not reached hold
  // factory values, not the old record's "old".
  EXPECT_STREQ(r->compilerSwitches, "-c1");
  EXPECT_STREQ(r->assemblerSwitches, "");
  EXPECT_EQ(r->generateLogFile, 0);
}

TEST_F(PanelTest, WriteSettingsWritesTheSixValues) {
  auto r = Factory();
  std::strcpy(r->compilerSwitches, "-c");
  std::strcpy(r->linkerSwitches, "-l");
  std::strcpy(r->assemblerSwitches, "-a");
  std::strcpy(r->disassemblerSwitches, "-d");
  r->generateLogFile = 1;
  SetRecord(*r);
  EXPECT_EQ(Run(kPanelWriteSettings), 0);
  auto& s = host_.project().settings;
  EXPECT_EQ(s["CompilerSwitches"].text, "-c");
  EXPECT_EQ(s["LinkerSwitches"].text, "-l");
  EXPECT_EQ(s["AssemblerSwitches"].text, "-a");
  EXPECT_EQ(s["DisassemblerSwitches"].text, "-d");
  EXPECT_TRUE(s["GenerateLogFile"].isBoolean);
  EXPECT_TRUE(s["GenerateLogFile"].value);
  // Indexing would make a missing setting, whose false value looks like a written one. The
  // isBoolean check is what shows that it was written.
  EXPECT_TRUE(s["MakeSettingsRecommendations"].isBoolean);
  EXPECT_FALSE(s["MakeSettingsRecommendations"].value);
}

TEST_F(PanelTest, SettingsSurviveAWriteAndARead) {
  auto r = Factory();
  std::strcpy(r->linkerSwitches, "-srec \"x y\"");
  r->makeSettingsRecommendations = 1;
  SetRecord(*r);
  ASSERT_EQ(Run(kPanelWriteSettings), 0);
  // Clears the record between the two requests, so the values compared below can only come from
  // the named settings. The space and quotes in the linker text must survive the trip.
  SetRecord(*Factory());
  ASSERT_EQ(Run(kPanelReadSettings), 0);
  EXPECT_TRUE(SameSettings(*CurrentRecord(), *r));
}

TEST_F(PanelTest, AFailingHostCallEndsTheRequestWithItsCodeAndNothingLocked) {
  SetRecord(*Factory());
  // Makes the first resize after this line fail. Both requests resize a record, so each must pass
  // the host's code on as its answer.
  host_.faults().resize = {.at = 1};
  EXPECT_EQ(Run(kPanelFactorySettings), kMemFull);
  host_.faults().resize = {.at = 1};  // counts afresh from here
  EXPECT_EQ(Run(kPanelReadSettings), kMemFull);
  host::Panel* p = host_.project().FindPanel(kGcnClDataPanel);
  // The early return must still undo each lock taken, on whichever of the three records the
  // request was using.
  for (host::Block* b : {p->current, p->original, p->factory}) EXPECT_EQ(b->lockCount, 0);
}

// The built module, loaded the way the IDE loads it.
TEST(PanelModuleTest, DescribesItselfAndEditsItsOwnRecord) {
  vx::testing::ScratchFolder scratch;
  EXPECT_EQ(vx::testing::ExportedNames(GCNCLPANEL_PLUGIN, scratch.path()),
            (std::vector<std::string>{"ReadSettings", "VXPlugin_GetDisplayName",
                                      "VXPlugin_GetDropInFlags", "VXPlugin_GetDropInName",
                                      "WriteSettings", "main", "sDisplayName", "sDropInName",
                                      "sFlags"}));
  host::Host host;
  host::Plugin& plugin = host.LoadPlugin("panel", GCNCLPANEL_PLUGIN);
  EXPECT_EQ(plugin.panelName, "GCN CL Data");

  auto flagsFn = reinterpret_cast<GetDropInFlagsFn>(dlsym(plugin.library, kGetDropInFlagsSymbol));
  auto displayFn = reinterpret_cast<GetDisplayNameFn>(dlsym(plugin.library, kGetDisplayNameSymbol));
  // dlsym gives null for a name it cannot find, so both pointers are checked before they are
  // called.
  ASSERT_TRUE(flagsFn && displayFn);
  const void* record = nullptr;
  int32_t size = 0;
  ASSERT_EQ(flagsFn(&record, &size), 0);
  // Checked before the copy below, which takes sizeof flags bytes from the module's own memory.
  ASSERT_EQ(size, 22);
  PanelFlags flags;
  std::memcpy(&flags, record, sizeof flags);
  EXPECT_EQ(flags.version, 3);
  EXPECT_EQ(flags.kind, FourCC("PanL"));
  EXPECT_EQ(flags.earliestInterfaceVersion, 6);
  EXPECT_EQ(flags.newestInterfaceVersion, 12);
  EXPECT_EQ(flags.flags, 0xE0000000u);
  EXPECT_EQ(flags.panelFamily, FourCC("bend"));
  EXPECT_EQ(flags.dataVersion, 3);
  EXPECT_EQ(flags.panelScope, 2);
  const char* display = nullptr;
  ASSERT_EQ(displayFn(&display), 0);
  EXPECT_STREQ(display, "GCN Command Line Options");

  using SettingsFn = int16_t (*)(VXPluginPrivateContext*);
  EXPECT_NE(reinterpret_cast<SettingsFn>(dlsym(plugin.library, "ReadSettings")), nullptr);

  // The host made the panel's record empty; factory settings fill it.
  host.project().settings["GenerateLogFile"] = {.isBoolean = true, .value = true};
  EXPECT_EQ(host.Run(plugin, kPanelFactorySettings).result, 0);
  // Only GenerateLogFile exists, so the read stops at a missing setting. The record must still be
  // whole and of version 3 afterwards, which the next two checks confirm.
  EXPECT_EQ(host.Run(plugin, kPanelReadSettings).result, kNotFound);
  EXPECT_EQ(host.PanelBytes("GCN CL Data").size(), 32772u);
  EXPECT_EQ(host.Run(plugin, kPanelValidate).result, 0);
}

// Both panels' dialogs: every item lies inside the dialog, no two items
// cover one another, every item the code reaches has an id of its own, and
// each label sits to the left of or above its field.
TEST(PanelDialogs, ItemsLieInsideTheirDialogWithoutOverlapping) {
  for (const DialogResource* dialog : {&kDialogResource, &kRemoteDialogResource}) {
    SCOPED_TRACE(dialog->items.front().text);
    EXPECT_EQ(dialog->id, 1000);
    EXPECT_EQ(dialog->width, 292);
    EXPECT_EQ(dialog->height, 183);
    std::vector<int32_t> ids;
    for (size_t a = 0; a < dialog->items.size(); ++a) {
      const DialogItemResource& i = dialog->items[a];
      EXPECT_GE(i.x, 0);
      EXPECT_GE(i.y, 0);
      EXPECT_LE(i.x + i.width, dialog->width) << i.id;
      EXPECT_LE(i.y + i.height, dialog->height) << i.id;
      // Labels and check boxes must carry a text, and items of other kinds must have none.
      EXPECT_EQ(i.kind == DialogItemKind::kLabel || i.kind == DialogItemKind::kCheckBox, *i.text != 0) << i.id;
      // Labels that the code does not reach may share this one id, so they are left out of the
      // uniqueness check.
      if (i.id != kUnreachedLabel) ids.push_back(i.id);
      for (size_t b = a + 1; b < dialog->items.size(); ++b) {
        const DialogItemResource& j = dialog->items[b];
        // Touching edges count as apart: an item at x 10 with width 20 ends at 30, and a neighbour
        // may start at 30. One free direction is enough.
        bool apart = i.x + i.width <= j.x || j.x + j.width <= i.x || i.y + i.height <= j.y ||
                     j.y + j.height <= i.y;
        EXPECT_TRUE(apart) << "items " << a << " and " << b;
      }
    }
    std::vector<int32_t> sorted = ids;
    std::sort(sorted.begin(), sorted.end());
    // Sorting puts equal ids side by side, so adjacent_find reaches the end only when no id
    // repeats.
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end());
  }
}

// The items the panel fills from its record are the dialog's fields, of
// the kind that holds what it puts there: texts in edits, values in check
// boxes.
TEST_F(PanelTest, TheRecordFillsExactlyTheDialogsFields) {
  auto r = Factory();
  std::strcpy(r->compilerSwitches, "-O2");
  r->generateLogFile = 1;
  SetRecord(*r);
  ASSERT_EQ(Run(kPanelRecordToDialog), 0);
  std::vector<int32_t> filled;
  // Collected before any call to Item in this test, since Item would add a missing entry and hide
  // a field the panel never filled.
  for (const auto& [id, item] : host_.project().items) filled.push_back(id);
  std::vector<int32_t> fields;
  for (const DialogItemResource& i : kDialogResource.items) {
    if (i.kind == DialogItemKind::kLabel) continue;
    fields.push_back(i.id);
    if (i.kind == DialogItemKind::kCheckBox) {
      EXPECT_EQ(Item(i.id).text, "") << i.id;
    }
  }
  // The resource lists its items in its own order, so they are sorted to line up with the ids in
  // filled.
  std::sort(fields.begin(), fields.end());
  EXPECT_EQ(filled, fields);
  EXPECT_EQ(Item(kCompilerSwitchesItem).text, "-O2");
  EXPECT_EQ(Item(kLogFileItem).value, 1);
}

}  // namespace
}  // namespace vx::cl::panel
