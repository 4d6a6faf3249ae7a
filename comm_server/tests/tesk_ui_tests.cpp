// The tray menu, the settings dialog, the Clients window and the settings
// file writer, driven as a user at the tray icon would, over a real
// listener and loopback clients.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "tesk_test_support.h"
#include "tesk_ui.h"

namespace vx::tesk {
namespace {

using testing::ProgramFolder;
using testing::TestClient;
using testing::WaitUntil;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Spit(const std::string& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// A four-digit port nobody listens on right now (the dialog's field holds
// four characters). The search starts at a place of its own for each test
// process, so tests running side by side do not reach for the same port
// between probing it and listening on it.
uint16_t FourDigitPort(uint16_t after = 0) {
  if (after == 0) after = static_cast<uint16_t>(2000 + getpid() % 7000);
  for (uint16_t port = static_cast<uint16_t>(after + 1); port <= 9999; ++port) {
    TeskApplication probe(".");
    if (probe.StartServer(port)) return port;
  }
  ADD_FAILURE() << "no free four-digit port";
  return 0;
}

// A port nobody listens on right now.
uint16_t UnusedServerPort() {
  TeskApplication probe(".");
  EXPECT_TRUE(probe.StartServerOnAnyPort());
  uint16_t port = probe.Server().Port();
  probe.StopServer();
  return port;
}

struct Ui {
  ProgramFolder folder;
  std::string file = folder.Path() + "/SrvrPrefs.txt";
  std::unique_ptr<TeskApplication> app;
  std::unique_ptr<TeskUi> ui;
  std::vector<std::string> notes;  // what the server noted while it started
  void Start() {
    app = std::make_unique<TeskApplication>(folder.Path());
    app->ScanPrefMgrPlugins();
    ui = std::make_unique<TeskUi>(*app, file,
                                  [this](const std::string& note) { notes.push_back(note); });
    ui->Start();
  }
  ~Ui() {
    ui.reset();
    app.reset();
  }
};

TEST(TeskSettingsFile, WritesKeepEveryOtherLine) {
  struct Case {
    const char* before;
    const char* section;
    const char* key;
    const char* value;
    const char* after;
  };
  const Case cases[] = {
      {"", "Server_Settings", "port", "7100", "[Server_Settings]\r\nport=7100"},
      {"[Other]\r\nx=1", "Server_Settings", "port", "7100",
       "[Other]\r\nx=1\r\n[Server_Settings]\r\nport=7100"},
      {"[Server_Settings]\r\nport=7000\r\naddress=0.0.0.0\r\n", "Server_Settings", "port", "7100",
       "[Server_Settings]\r\nport=7100\r\naddress=0.0.0.0\r\n"},
      {"[Server_Settings]\r\nport=7000", "Server_Settings", "port", "80",
       "[Server_Settings]\r\nport=80"},
      {"[Server_Settings]\r\nsport=1\r\n[Other]\r\nport=5\r\n", "Server_Settings", "port", "7100",
       "[Server_Settings]\r\nsport=1\r\nport=7100\r\n[Other]\r\nport=5\r\n"},
      {"[Server_Settings]\r\naddress=0.0.0.0", "Server_Settings", "port", "7100",
       "[Server_Settings]\r\naddress=0.0.0.0\r\nport=7100"},
  };
  ProgramFolder folder;
  std::string file = folder.Path() + "/SrvrPrefs.txt";
  for (const Case& c : cases) {
    Spit(file, c.before);
    ASSERT_TRUE(WriteSettingText(file, c.section, c.key, c.value)) << c.before;
    EXPECT_EQ(Slurp(file), c.after) << c.before;
    // What was written reads back.
    EXPECT_EQ(ReadSettingText(file, c.section, c.key), std::optional<std::string>(c.value));
  }
}

TEST(TeskSettingsFile, BadFilesReadAsMissingAndNeverCrash) {
  ProgramFolder folder;
  std::string file = folder.Path() + "/SrvrPrefs.txt";
  const std::string bad[] = {
      "[", "]", "[Server_Settings", "[Server_Settings]", "[Server_Settings]port=",
      "[Server_Settings]\r\nport=", "port=7000\r\n[Server_Settings]\r\n",
      std::string(2000, '['), "[Server_Settings]\r\n" + std::string(1100, 'x') + "\r\nport=7000",
      std::string("[Server_Settings]\0\r\nport=\0", 26),
  };
  for (const std::string& content : bad) {
    Spit(file, content);
    EXPECT_LE(ReadSettingNumber(file, kServerSection, "port").value_or(0), 0) << content;
    // A write over any of them leaves a file that reads back, or, when the
    // line would lie past what the reader sees, fails and loses nothing.
    if (WriteSettingNumber(file, kServerSection, "port", 6601)) {
      EXPECT_EQ(ReadSettingNumber(file, kServerSection, "port"), 6601) << content;
      EXPECT_GE(Slurp(file).size(), content.size());
    } else {
      EXPECT_EQ(Slurp(file), content);
    }
  }
  // The tail past 1024 bytes survives a write at the front.
  std::string tail = "\r\n[Later]\r\n" + std::string(1500, 'z');
  Spit(file, "[Server_Settings]\r\nport=7000\r\n" + tail);
  ASSERT_TRUE(WriteSettingNumber(file, kServerSection, "port", 7100));
  EXPECT_EQ(Slurp(file), "[Server_Settings]\r\nport=7100\r\n" + tail);
  // A file in a folder that does not exist is neither read nor written.
  std::string nowhere = folder.Path() + "/missing/SrvrPrefs.txt";
  EXPECT_EQ(ReadSettingNumber(nowhere, kServerSection, "port"), std::nullopt);
  EXPECT_FALSE(WriteSettingNumber(nowhere, kServerSection, "port", 1));
}

TEST(TeskSettingsFile, BooleansReadAsTheFirstCharacterSaysAndWriteAsOne) {
  struct Case {
    const char* line;
    bool found;
    uint8_t value;
  };
  const Case cases[] = {
      {"quiet=1\r\n", true, 1},
      {"quiet=yes\r\n", true, 1},
      {"quiet=0\r\n", true, 0},
      {"quiet=01\r\n", true, 0},
      {"quiet=\r\n", true, 0},
      {"quiet=", true, 0},
      {"", false, 7},
  };
  ProgramFolder folder;
  CServerPrefsFile prefs(folder.Path() + "/SrvrPrefs.txt");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Spit(prefs.Path(), std::string("[Server_Settings]\r\nport=7000\r\n") + c.line);
    uint8_t value = 7;
    EXPECT_EQ(prefs.GetBoolean("quiet", kServerSection, &value), c.found);
    EXPECT_EQ(value, c.value);
  }
  Spit(prefs.Path(), "[Server_Settings]\r\nquiet=yes\r\nport=7000\r\n");
  ASSERT_TRUE(prefs.SetBoolean("quiet", kServerSection, false));
  EXPECT_EQ(Slurp(prefs.Path()), "[Server_Settings]\r\nquiet=0\r\nport=7000\r\n");
  ASSERT_TRUE(prefs.SetBoolean("quiet", kServerSection, true));
  EXPECT_EQ(Slurp(prefs.Path()), "[Server_Settings]\r\nquiet=1\r\nport=7000\r\n");
  int32_t port = 0;
  EXPECT_TRUE(prefs.GetNumber("port", kServerSection, &port));
  EXPECT_EQ(port, 7000);
}

TEST(TeskTray, TheLeftButtonShowsTheClientsAtTheLowerRightAndTheRightOneTheMenu) {
  Ui ui;
  Spit(ui.file, "[Server_Settings]\r\nport=" + std::to_string(UnusedServerPort()) + "\r\n");
  ui.Start();
  int tracked = 0;
  std::vector<TrayMenuEntry> shown;
  auto choose = [&](uint32_t command) {
    return [&, command](const std::vector<TrayMenuEntry>& menu) {
      ++tracked;
      shown = menu;
      return command;
    };
  };
  // A mouse move, or the left button, opens no menu.
  EXPECT_TRUE(ui.ui->OnTrayNotification(0x200, choose(kCmdQuit)));
  EXPECT_FALSE(ui.ui->Clients().created);
  ui.ui->SetDesktop({0, 0, 1280, 1000});
  EXPECT_TRUE(ui.ui->OnTrayNotification(kLeftButtonDown, choose(kCmdQuit)));
  EXPECT_EQ(tracked, 0);
  ClientsWindow window = ui.ui->Clients();
  EXPECT_TRUE(window.visible);
  EXPECT_EQ(window.left + window.width, 1280);
  EXPECT_EQ(window.top + window.height, 1000 - 25);
  // Shown again on another desktop: moved there, its size unchanged.
  ui.ui->SetDesktop({0, 0, 800, 600});
  EXPECT_TRUE(ui.ui->OnTrayNotification(kLeftButtonDown, nullptr));
  ClientsWindow moved = ui.ui->Clients();
  EXPECT_EQ(moved.width, window.width);
  EXPECT_EQ(moved.height, window.height);
  EXPECT_EQ(moved.left + moved.width, 800);
  EXPECT_EQ(moved.top + moved.height, 575);

  // The right button: the tray menu, and the command chosen runs.
  bool dialogRan = false;
  ui.ui->SetSettingsRunner([&](ServerSettingsDialog&) {
    dialogRan = true;
    return kIdCancel;
  });
  EXPECT_TRUE(ui.ui->OnTrayNotification(kRightButtonDown, choose(0)));  // dismissed
  EXPECT_EQ(tracked, 1);
  ASSERT_FALSE(shown.empty());
  EXPECT_EQ(shown.back().caption, "Quit");
  EXPECT_FALSE(dialogRan);
  EXPECT_TRUE(ui.ui->OnTrayNotification(kRightButtonDown, choose(kCmdServerSettings)));
  EXPECT_TRUE(dialogRan);
  EXPECT_FALSE(ui.ui->OnTrayNotification(kRightButtonDown, choose(kCmdQuit)));
  EXPECT_EQ(tracked, 3);
}

TEST(TeskTray, MenuHoldsTheManagersSubmenusThenTheServerItems) {
  Ui ui;
  ui.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "b", "protocol=VorenQDX - GDEV\nmenu=VorenQDX - GDEV\n");
  ui.folder.InstallGamePrefs(VX_GAME_PREFS_PATH, "a", "protocol=VorenQDX - TDEV\nmenu=VorenQDX - TDEV\n");
  ui.Start();
  std::vector<TrayMenuEntry> menu = ui.ui->TrayMenu();
  ASSERT_EQ(menu.size(), 5u);
  EXPECT_EQ(menu[0].caption, "VorenQDX - TDEV");
  EXPECT_EQ(menu[1].caption, "VorenQDX - GDEV");
  EXPECT_TRUE(menu[2].separator);
  EXPECT_EQ(menu[3].caption, "Server Settings...");
  EXPECT_EQ(menu[3].command, kCmdServerSettings);
  EXPECT_EQ(menu[4].caption, "Quit");
  EXPECT_EQ(menu[4].command, kCmdQuit);
  for (const TrayMenuEntry& entry : menu) EXPECT_TRUE(entry.enabled);

  // While the dialog runs, every top-level item is disabled.
  std::vector<TrayMenuEntry> during;
  ui.ui->SetSettingsRunner([&](ServerSettingsDialog&) {
    during = ui.ui->TrayMenu();
    return kIdCancel;
  });
  EXPECT_TRUE(ui.ui->OnCommand(kCmdServerSettings));
  ASSERT_EQ(during.size(), 5u);
  for (const TrayMenuEntry& entry : during) EXPECT_FALSE(entry.enabled);
  for (const TrayMenuEntry& entry : ui.ui->TrayMenu()) EXPECT_TRUE(entry.enabled);

  EXPECT_TRUE(ui.ui->OnCommand(0));
  EXPECT_FALSE(ui.ui->About().has_value());
  EXPECT_TRUE(ui.ui->OnCommand(kCmdAbout));
  ASSERT_TRUE(ui.ui->About().has_value());
  EXPECT_EQ(ui.ui->About()->title, "About RIDivUrid");
  EXPECT_EQ(ui.ui->About()->text, "Tesk 1.0");
  EXPECT_FALSE(ui.ui->OnCommand(kCmdQuit));
}

// A manager that notes the commands of its items and what the tray menu
// showed while one ran.
class MenuManager final : public IPrefMgr {
 public:
  bool GetNumber(const char*, uint32_t*) override { return false; }
  bool GetBoolean(const char*, uint8_t*) override { return false; }
  bool GetText(const char*, char*, uint32_t*) override { return false; }
  void MenuCommand(uint32_t identifier) override {
    chosen.push_back(identifier);
    if (ui != nullptr) during = ui->TrayMenu();
  }
  bool AcceptsTargetKind(uint32_t) override { return false; }
  std::vector<uint32_t> chosen;
  std::vector<TrayMenuEntry> during;
  TeskUi* ui = nullptr;
};

TEST(TeskTray, AManagersItemReachesItWhileTheMenuIsDisabled) {
  Ui ui;
  MenuManager manager;
  ui.Start();
  manager.ui = ui.ui.get();
  CPrefMenuBuilder& builder = ui.app->MenuBuilder();
  ASSERT_TRUE(builder.AddSubmenu("Kit", 3, "Kit", &manager));
  ASSERT_TRUE(builder.AddItem(0, 42, "Reset", 3, "Kit"));
  uint32_t command = builder.Items().back().command;
  EXPECT_TRUE(ui.ui->OnCommand(command));
  EXPECT_EQ(manager.chosen, std::vector<uint32_t>{42});
  ASSERT_FALSE(manager.during.empty());
  for (const TrayMenuEntry& entry : manager.during) EXPECT_FALSE(entry.enabled);
  for (const TrayMenuEntry& entry : ui.ui->TrayMenu()) EXPECT_TRUE(entry.enabled);
  // A command nobody owns runs nothing.
  EXPECT_TRUE(ui.ui->OnCommand(command + 100));
  EXPECT_EQ(manager.chosen.size(), 1u);
}

TEST(TeskTray, NoSettingsFileListensOn6600AndLeavesTheFileEmpty) {
  Ui ui;
  ui.Start();
  EXPECT_EQ(ui.ui->Port(), kDefaultPort);
  EXPECT_TRUE(std::filesystem::exists(ui.file));
  EXPECT_EQ(Slurp(ui.file), "");
  // 6600 may be taken on the machine; the tip says which way it went.
  EXPECT_EQ(ui.ui->Tip(), TeskApplication::TipText(ui.ui->ServerActive() ? 6600 : 0));
}

// A settings file that cannot be read as one is named with the reason,
// and the server takes its defaults: a FIFO no one writes never holds it
// before it starts or when a setting is written, and nothing is made or
// changed in the file's place.
TEST(TeskTray, ASettingsFileThatCannotBeReadIsNamedAndTheDefaultsTaken) {
  const struct {
    const char* what;
    std::function<void(const std::string&)> make;
    const char* reason;
  } cases[] = {
      {"a folder", [](const std::string& f) { std::filesystem::create_directory(f); },
       "Is a directory"},
      {"a FIFO", [](const std::string& f) { ASSERT_EQ(::mkfifo(f.c_str(), 0600), 0); },
       "it is a FIFO, not a file"},
      {"a device", [](const std::string& f) { std::filesystem::create_symlink("/dev/null", f); },
       "it is a device, not a file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Ui ui;
    c.make(ui.file);
    ui.Start();
    EXPECT_EQ(ui.ui->Port(), kDefaultPort);
    ASSERT_FALSE(ui.notes.empty());
    EXPECT_EQ(ui.notes[0], ui.file + ": cannot be read: " + c.reason +
                               "; the server takes its default settings");
    EXPECT_FALSE(WriteSettingNumber(ui.file, kServerSection, "port", 7100));
    EXPECT_FALSE(std::filesystem::is_regular_file(ui.file));
  }
}

TEST(TeskTray, TheSettingsDialogRewritesThePortAndMovesTheListener) {
  uint16_t first = FourDigitPort();
  uint16_t second = FourDigitPort(first);
  Ui ui;
  Spit(ui.file, "[Other]\r\nport=1\r\n[Server_Settings]\r\nport=" + std::to_string(first) + "\r\n");
  ui.Start();
  ASSERT_TRUE(ui.ui->ServerActive());
  EXPECT_EQ(ui.app->Server().Port(), first);

  std::string shown;
  size_t limit = 0;
  ui.ui->SetSettingsRunner([&](ServerSettingsDialog& dialog) {
    shown = dialog.portText;
    limit = dialog.kPortLimit;
    dialog.portText.clear();
    dialog.Type(std::to_string(second) + "99");  // the field takes four characters
    return kIdOk;
  });
  ASSERT_TRUE(ui.ui->OnCommand(kCmdServerSettings));
  EXPECT_EQ(shown, std::to_string(first));
  EXPECT_EQ(limit, 4u);
  EXPECT_EQ(Slurp(ui.file),
            "[Other]\r\nport=1\r\n[Server_Settings]\r\nport=" + std::to_string(second) + "\r\n");
  EXPECT_TRUE(ui.ui->ServerActive());
  EXPECT_EQ(ui.app->Server().Port(), second);
  EXPECT_EQ(ui.ui->Tip(), TeskApplication::TipText(second));
  TestClient client(second);
  client.ExpectHello();

  // Cancel and a field that is not a number change nothing.
  for (const char* text : {"", "12a"}) {
    ui.ui->SetSettingsRunner([&](ServerSettingsDialog& dialog) {
      dialog.portText = text;
      return std::string(text).empty() ? kIdCancel : kIdOk;
    });
    ASSERT_TRUE(ui.ui->OnCommand(kCmdServerSettings));
    EXPECT_EQ(ui.app->Server().Port(), second);
  }
}

TEST(TeskTray, TheWaitsComeFromTheSettingsFile) {
  using Wait = std::chrono::milliseconds (CCommServer::*)() const;
  struct Case {
    const char* line;
    Wait wait;
    std::chrono::milliseconds expected;
  };
  const Wait reply = &CCommServer::ReplyWait;
  const Wait partial = &CCommServer::PartialMessageWait;
  const Wait keepAlive = &CCommServer::KeepAliveWait;
  const Case cases[] = {
      {"", reply, kDefaultReplyWait},
      {"reply_wait=7\r\n", reply, std::chrono::milliseconds(7000)},
      // A wait that is no wait at all keeps the default.
      {"reply_wait=0\r\n", reply, kDefaultReplyWait},
      {"reply_wait=-3\r\n", reply, kDefaultReplyWait},
      {"", partial, kDefaultPartialMessageWait},
      {"partial_message_wait=2\r\n", partial, std::chrono::milliseconds(2000)},
      {"partial_message_wait=0\r\n", partial, kDefaultPartialMessageWait},
      {"", keepAlive, kDefaultKeepAliveWait},
      {"keep_alive=3\r\n", keepAlive, std::chrono::milliseconds(3000)},
      {"keep_alive=0\r\n", keepAlive, kDefaultKeepAliveWait},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Ui ui;
    Spit(ui.file, "[Server_Settings]\r\nport=" + std::to_string(UnusedServerPort()) + "\r\n" + c.line);
    ui.Start();
    EXPECT_EQ((ui.app->Server().*c.wait)(), c.expected);
  }
}

TEST(TeskTray, APortInUseLeavesTheServerInactiveUntilAnotherIsChosen) {
  uint16_t taken = FourDigitPort();
  TeskApplication holder(".");
  ASSERT_TRUE(holder.StartServer(taken));
  Ui ui;
  Spit(ui.file, "[Server_Settings]\r\nport=" + std::to_string(taken) + "\r\n");
  ui.Start();
  EXPECT_FALSE(ui.ui->ServerActive());
  EXPECT_EQ(ui.ui->Tip(), "Communication Pref Server [Inactive]");
  uint16_t other = FourDigitPort(taken);
  ui.ui->SetSettingsRunner([&](ServerSettingsDialog& dialog) {
    dialog.portText = std::to_string(other);
    return kIdOk;
  });
  ASSERT_TRUE(ui.ui->OnCommand(kCmdServerSettings));
  EXPECT_TRUE(ui.ui->ServerActive());
  EXPECT_EQ(ui.ui->Tip(), TeskApplication::TipText(other));
}

TEST(TeskClientsWindow, RowsFollowTheSessions) {
  struct Case {
    uint32_t kind;
    bool connected;
    bool running;
    ClientRow row;
  };
  const Case cases[] = {
      {kTargetGameCube, false, false, {"h", "Unknown", "Connected to host"}},
      {kTargetGameCube, true, false, {"h", "GC", "Connected to devkit"}},
      {kTargetPlayStation2, true, false, {"h", "PS2", "Connected to devkit"}},
      {kTargetPlayStation2, true, true, {"h", "PS2", "Running program"}},
  };
  for (const Case& c : cases) {
    ClientRow row = TeskUi::RowOf("h", c.kind, c.connected, c.running);
    EXPECT_EQ(row.target, c.row.target);
    EXPECT_EQ(row.status, c.row.status);
  }

  uint16_t port = UnusedServerPort();
  Ui ui;
  Spit(ui.file, "[Server_Settings]\r\nport=" + std::to_string(port) + "\r\n");
  ui.Start();
  ASSERT_TRUE(ui.ui->ServerActive());
  TestClient first(port);
  first.ExpectHello();
  // Not made until first shown: no rows.
  EXPECT_FALSE(ui.ui->Clients().created);
  ui.ui->ShowClients();
  // The session joins the list just after its hello.
  EXPECT_TRUE(WaitUntil([&] { return ui.ui->Clients().rows.size() == 1; }));
  ClientsWindow window = ui.ui->Clients();
  EXPECT_TRUE(window.visible);
  ASSERT_EQ(window.columns.size(), 3u);
  EXPECT_EQ(window.columns[0].title, "User");
  EXPECT_EQ(window.columns[0].width, 180);
  EXPECT_EQ(window.columns[1].width, 60);
  EXPECT_EQ(window.columns[2].width, 128);
  ASSERT_EQ(window.rows.size(), 1u);
  EXPECT_EQ(window.rows[0].target, "Unknown");
  EXPECT_EQ(window.rows[0].status, "Connected to host");

  // A client that sets a GameCube target but does not connect stays so.
  first.Send(EncodeSetTarget(kTargetGameCube, testing::GameCubeBlock("x")));
  TestClient second(port);
  second.ExpectHello();
  EXPECT_TRUE(WaitUntil([&] { return ui.ui->Clients().rows.size() == 2; }));
  for (const ClientRow& row : ui.ui->Clients().rows) {
    EXPECT_EQ(row.target, "Unknown");
    EXPECT_EQ(row.status, "Connected to host");
  }
  second.Close();
  EXPECT_TRUE(WaitUntil([&] { return ui.ui->Clients().rows.size() == 1; }));
}

}  // namespace
}  // namespace vx::tesk
