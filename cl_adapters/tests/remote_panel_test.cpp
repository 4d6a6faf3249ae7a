// The TDEV connection panel: its record in the dialog and back, the Revert
// and Factory Settings flags, versions, named settings and the module.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "remote_panel.h"
#include "vx/ide_host/host.h"
#include "vx/plugin/description.h"
#include "vx/testing/test_support.h"

namespace vx::cl::panel {
namespace {

using host::EventKind;

// Starts from the factory settings, so fields not set here keep their defaults. strncpy zero-fills
// and stops one byte short of the field's end, so a text that is too long is cut. Without
// arguments the result has version 1 and empty texts, which the tests use as the expected factory
// record.
RemotePrefs Prefs(const std::string& ip = "", const std::string& port = "", uint16_t version = 1) {
  RemotePrefs r;
  FillRemoteFactorySettings(&r);
  r.version = version;
  std::strncpy(r.ipAddress, ip.c_str(), sizeof r.ipAddress - 1);
  std::strncpy(r.remotePort, port.c_str(), sizeof r.remotePort - 1);
  return r;
}

// A size below sizeof(RemotePrefs) gives only the front of the record, which is how tests store a
// record that is too short; a larger size is padded with zeros.
std::vector<uint8_t> Bytes(const RemotePrefs& r, size_t size = sizeof(RemotePrefs)) {
  std::vector<uint8_t> out(size);
  std::memcpy(out.data(), &r, std::min(size, sizeof r));
  return out;
}

// A test puts record bytes or dialog texts into host_, sends one request with Run and reads the
// outcome back from host_. host_ must stay declared before plugin_: members are initialized in
// declaration order, and plugin_ refers to what host_.AddPlugin returns.
class RemotePanelTest : public ::testing::Test {
 protected:
  RemotePanelTest() : plugin_(host_.AddPlugin(kRemotePanel, &RemotePanelMain)) {}

  void SetRecord(const RemotePrefs& r, size_t size = sizeof(RemotePrefs)) {
    host_.SetPanel(kRemotePanel, Bytes(r, size));
  }
  std::vector<uint8_t> Current() {
    auto span = host_.PanelBytes(kRemotePanel);
    return {span.begin(), span.end()};
  }
  // Cleared before the copy, so that fields beyond the end of a short stored record read as zero.
  RemotePrefs CurrentRecord() {
    RemotePrefs r;
    std::memset(&r, 0, sizeof r);
    std::vector<uint8_t> bytes = Current();
    std::memcpy(&r, bytes.data(), std::min(bytes.size(), sizeof r));
    return r;
  }
  short Run(int32_t request) {
    const host::RequestRecord& r = host_.Run(plugin_, request);
    EXPECT_TRUE(r.exception.empty()) << r.exception;
    EXPECT_FALSE(r.done) << "a panel never ends its requests";
    for (EventKind kind : {EventKind::Leak, EventKind::Problem})
      for (const host::Event& e : host_.EventsOf(kind)) ADD_FAILURE() << e.text1;
    return r.result;
  }
  host::DialogItem& Item(int32_t id) { return host_.project().items[id]; }

  host::Host host_;
  host::Plugin& plugin_;
};

TEST_F(RemotePanelTest, RequestsWithNothingToDoAndTheDialog) {
  for (int32_t request : {-2, -1, 1, 8}) EXPECT_EQ(Run(request), 0) << request;
  for (int32_t request : {4, 6, 7, 11, 27, 30}) EXPECT_EQ(Run(request), 2) << request;
  EXPECT_EQ(Run(kPanelSetUp), 0);
  EXPECT_EQ(host_.project().dialogs, std::vector<int16_t>{1000});
}

TEST_F(RemotePanelTest, TheRecordGoesIntoTheDialogAndBack) {
  RemotePrefs r = Prefs("192.168.0.7", "2000");
  // Marks in bytes the dialog does not show. They are checked after the write-back, which has to
  // edit the stored record rather than replace it with a fresh one.
  r.reservedTail[0] = 0x5A;
  r.reservedTail[1779] = 0xA5;
  r.reserved = 9;
  // With the whole field filled, only the field's size can end the read: seven nines must reach
  // the dialog, and nothing from the bytes behind the field.
  std::memset(r.remotePort, '9', sizeof r.remotePort);  // no terminator
  SetRecord(r);
  EXPECT_EQ(Run(kPanelRecordToDialog), 0);
  EXPECT_EQ(Item(kIpAddressItem).text, "192.168.0.7");
  EXPECT_EQ(Item(kRemotePortItem).text, "9999999");
  // What it filled are the dialog's two edits, not the port's label.
  std::vector<int32_t> edits;
  for (const DialogItemResource& i : kRemoteDialogResource.items)
    if (i.kind == DialogItemKind::kSingleLineEdit) edits.push_back(i.id);
  std::vector<int32_t> filled;
  for (const auto& [id, item] : host_.project().items) filled.push_back(id);
  EXPECT_EQ(filled, edits);

  Item(kIpAddressItem).text = "kit.local";
  Item(kRemotePortItem).text = "123456789";  // stored cut to 7
  EXPECT_EQ(Run(kPanelDialogToRecord), 0);
  RemotePrefs after = CurrentRecord();
  EXPECT_EQ(after.version, 1);
  // The reserved field went in as 9, so the write-back clears it, although it keeps the reserved
  // tail.
  EXPECT_EQ(after.reserved, 0);
  EXPECT_STREQ(after.ipAddress, "kit.local");
  EXPECT_STREQ(after.remotePort, "1234567");
  EXPECT_EQ(after.reservedTail[0], 0x5A);
  EXPECT_EQ(after.reservedTail[1779], 0xA5);

  // An empty record becomes a whole one.
  host_.SetPanel(kRemotePanel, {});
  EXPECT_EQ(Run(kPanelDialogToRecord), 0);
  EXPECT_EQ(Current().size(), 2048u);
  EXPECT_STREQ(CurrentRecord().ipAddress, "kit.local");
}

TEST_F(RemotePanelTest, ItemHitComparesBothTexts) {
  SetRecord(Prefs("10.0.0.1", "2000"));
  host_.SetPanelRecord(kRemotePanel, &host::Panel::factory, Bytes(Prefs()));
  ASSERT_EQ(Run(kPanelRecordToDialog), 0);
  struct Case {
    const char* what;
    std::string ip, port;
    bool revert, factory;
  };
  // Each flag is on when either dialog text differs from that flag's record. Port 2001 matches
  // neither the saved nor the factory record, so both are on; two empty texts equal the factory
  // record, so only Revert is on.
  const Case cases[] = {
      {"as saved", "10.0.0.1", "2000", false, true},
      {"port changed", "10.0.0.1", "2001", true, true},
      {"address changed", "10.0.0.2", "2000", true, true},
      {"factory", "", "", true, false},
  };
  for (const Case& c : cases) {
    Item(kIpAddressItem).text = c.ip;
    Item(kRemotePortItem).text = c.port;
    EXPECT_EQ(Run(kPanelItemHit), 0) << c.what;
    EXPECT_EQ(host_.project().revertEnabled, c.revert) << c.what;
    EXPECT_EQ(host_.project().factoryEnabled, c.factory) << c.what;
  }
  EXPECT_FALSE(SameRemoteSettings(Prefs("KIT"), Prefs("kit")));
}

TEST_F(RemotePanelTest, FactoryUpdateAndValidate) {
  SetRecord(Prefs("x"));
  // Only the factory block is written, and it must equal Prefs() byte for byte, reserved bytes
  // included.
  EXPECT_EQ(Run(kPanelFactorySettings), 0);
  const host::Block* factory = host_.project().FindPanel(kRemotePanel)->factory;
  ASSERT_EQ(factory->size, 2048);
  EXPECT_EQ(std::vector<uint8_t>(factory->data, factory->data + factory->size), Bytes(Prefs()));
  EXPECT_STREQ(CurrentRecord().ipAddress, "x") << "the current record stays";

  // The first 100 bytes still hold the short address, so the update has to grow the record to 2048
  // bytes without losing it.
  SetRecord(Prefs("keep"), 100);
  EXPECT_EQ(Run(kPanelUpdateRecord), 0);
  ASSERT_EQ(Current().size(), 2048u);
  EXPECT_STREQ(CurrentRecord().ipAddress, "keep");
  // With version 2 the same short record is refused with 1000 and must not be resized.
  SetRecord(Prefs("", "", 2), 100);
  EXPECT_EQ(Run(kPanelUpdateRecord), 1000);
  EXPECT_EQ(Current().size(), 100u);

  struct Case {
    uint16_t stored;
    short answer;
    uint16_t after;
  };
  // 0x0100 is version 1 with its two bytes swapped: it is accepted and stored back as 1. 0x0200 is
  // 2 swapped, and it is refused with 1000 and left unchanged, just like a plain 2.
  const Case cases[] = {{1, 0, 1}, {0x0100, 0, 1}, {2, 1000, 2}, {0x0200, 1000, 2}};
  for (const Case& c : cases) {
    SetRecord(Prefs("", "", c.stored));
    EXPECT_EQ(Run(kPanelValidate), c.answer) << std::hex << c.stored;
    EXPECT_EQ(CurrentRecord().version, c.after) << std::hex << c.stored;
  }
}

TEST_F(RemotePanelTest, NamedSettings) {
  auto& settings = host_.project().settings;
  // Both texts are too long for their fields: 300 characters are cut to 255, and 65535000 to its
  // first seven digits.
  settings["IPAddress"] = {.text = std::string(300, '1')};
  settings["Remote_Port"] = {.text = "65535000"};
  RemotePrefs old = Prefs("old");
  old.reservedTail[0] = 7;
  SetRecord(old, 64);
  EXPECT_EQ(Run(kPanelReadSettings), 0);
  ASSERT_EQ(Current().size(), 2048u);
  RemotePrefs r = CurrentRecord();
  EXPECT_EQ(r.version, 1);
  EXPECT_EQ(std::string(r.ipAddress), std::string(255, '1'));
  EXPECT_STREQ(r.remotePort, "6553500");
  EXPECT_EQ(r.reservedTail[0], 0) << "reset to factory settings first";

  // A missing setting ends the reading; the port keeps its factory value.
  settings.clear();
  // The address is read before the port, so with the address missing the reading stops before this
  // 9 is used.
  settings["Remote_Port"] = {.text = "9"};
  SetRecord(Prefs("a", "1"));
  EXPECT_EQ(Run(kPanelReadSettings), kNotFound);
  EXPECT_STREQ(CurrentRecord().ipAddress, "");
  EXPECT_STREQ(CurrentRecord().remotePort, "");

  SetRecord(Prefs("10.1.1.1", "4000"));
  settings.clear();
  EXPECT_EQ(Run(kPanelWriteSettings), 0);
  EXPECT_EQ(settings["IPAddress"].text, "10.1.1.1");
  EXPECT_FALSE(settings["IPAddress"].isBoolean);
  EXPECT_EQ(settings["Remote_Port"].text, "4000");
}

TEST_F(RemotePanelTest, AFailingHostCallEndsTheRequestWithNothingLocked) {
  SetRecord(Prefs());
  host_.faults().resize = {.at = 1};
  EXPECT_EQ(Run(kPanelFactorySettings), kMemFull);
  host_.faults().resize = {.at = 1};  // counts afresh from here
  EXPECT_EQ(Run(kPanelReadSettings), kMemFull);
  host::Panel* p = host_.project().FindPanel(kRemotePanel);
  // Checked once for both failed requests: a lock that either of them left behind would still be
  // counted here.
  for (host::Block* b : {p->current, p->original, p->factory}) EXPECT_EQ(b->lockCount, 0);
}

TEST(RemotePanelModuleTest, DescribesItselfAndEditsItsOwnRecord) {
  vx::testing::ScratchFolder scratch;
  // The whole list is compared, in order, so an extra exported symbol fails the test just as a
  // missing one does.
  EXPECT_EQ(vx::testing::ExportedNames(GCNREMOTEPANEL_PLUGIN, scratch.path()),
            (std::vector<std::string>{"ReadSettings", "VXPlugin_GetDisplayName",
                                      "VXPlugin_GetDropInFlags", "VXPlugin_GetDropInName",
                                      "WriteSettings", "main", "sDisplayName", "sDropInName",
                                      "sFlags"}));
  vx::testing::ProgramResult d =
      vx::testing::RunProgram({VXHOST_PROGRAM, "--describe", GCNREMOTEPANEL_PLUGIN}, scratch.path());
  ASSERT_EQ(d.exitCode, 0) << d.err;
  EXPECT_EQ(d.out, vx::testing::ReadText(std::string(VX_SOURCE_DIR) +
                                         "/cl_adapters/tests/GcnRemotePanel.describe"));
  host::Host host;
  host::Plugin& plugin = host.LoadPlugin("panel", GCNREMOTEPANEL_PLUGIN);
  EXPECT_EQ(plugin.panelName, "GCN DEder");
  host.project().settings["IPAddress"] = {.text = "10.0.0.9"};
  host.project().settings["Remote_Port"] = {.text = "2000"};
  // The steps build on one another in one host: reading the settings fills the record that is then
  // validated and shown in the dialog.
  EXPECT_EQ(host.Run(plugin, kPanelFactorySettings).result, 0);
  EXPECT_EQ(host.Run(plugin, kPanelReadSettings).result, 0);
  EXPECT_EQ(host.PanelBytes("GCN DEder").size(), 2048u);
  EXPECT_EQ(host.Run(plugin, kPanelValidate).result, 0);
  EXPECT_EQ(host.Run(plugin, kPanelRecordToDialog).result, 0);
  EXPECT_EQ(host.project().items[kIpAddressItem].text, "10.0.0.9");
  EXPECT_EQ(host.project().items[kRemotePortItem].text, "2000");
}

}  // namespace
}  // namespace vx::cl::panel
