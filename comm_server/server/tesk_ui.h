// The server's user interface as models without windows: the tray menu
// (the preference managers' submenus, "Server Settings..." and "Quit"), the
// settings dialog for the listening port, the Clients window and the About
// box, and the writer of the settings file. The headless program and the
// tests drive the same models a tray icon would.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "tesk_app.h"
#include "tesk_settings.h"

namespace vx::tesk {

inline constexpr uint32_t kCmdQuit = 32778;
inline constexpr uint32_t kCmdServerSettings = 32779;
inline constexpr uint32_t kCmdAbout = 57664;
inline constexpr uint32_t kDlgAbout = 100;
inline constexpr uint32_t kDlgServerSettings = 142;
inline constexpr uint32_t kDlgClients = 145;
inline constexpr uint32_t kCtlPort = 1004;
inline constexpr uint32_t kCtlClientList = 1007;
inline constexpr uint32_t kTrayNotification = 0x401;
// The mouse messages a tray notification carries.
inline constexpr uint32_t kLeftButtonDown = 0x201;
inline constexpr uint32_t kRightButtonDown = 0x204;
inline constexpr uint32_t kIdOk = 1;
inline constexpr uint32_t kIdCancel = 2;
inline constexpr size_t kSettingsReadLimit = 1024;

// Writes `key`=`value` into `section` of the settings file, keeping every
// other byte; false when the file cannot be written or the line would lie
// beyond the first 1024 bytes, the only ones the reader sees.
bool WriteSettingText(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value);
bool WriteSettingNumber(const std::string& file, const std::string& section, const std::string& key,
                        int32_t value);
// A boolean is written as one character, "1" or "0".
bool WriteSettingBoolean(const std::string& file, const std::string& section, const std::string& key,
                         bool value);

// "SrvrPrefs.txt" as the server's frame holds it: the file's path and the
// reads and writes of its keys. A get answers whether the key was found
// (and sets the value only then); a set answers whether it was written.
class CServerPrefsFile {
 public:
  explicit CServerPrefsFile(std::string path) : path_(std::move(path)) {}
  const std::string& Path() const { return path_; }

  bool GetText(const std::string& key, const std::string& section, std::string* value) const;
  bool GetNumber(const std::string& key, const std::string& section, int32_t* value) const;
  bool GetBoolean(const std::string& key, const std::string& section, uint8_t* value) const;
  bool SetText(const std::string& key, const std::string& section, const std::string& value) const;
  bool SetNumber(const std::string& key, const std::string& section, int32_t value) const;
  bool SetBoolean(const std::string& key, const std::string& section, bool value) const;

 private:
  std::string path_;
};

// One top-level entry of the tray menu.
struct TrayMenuEntry {
  std::string caption;  // empty for a separator
  uint32_t command = 0;
  bool separator = false;
  bool enabled = true;
};

// The modal settings dialog: the port field holds at most four characters.
struct ServerSettingsDialog {
  static constexpr uint32_t kId = kDlgServerSettings;
  static constexpr size_t kPortLimit = 4;
  std::string label = "Listening Port:";
  std::string portText;
  // Typing into the field: characters beyond the limit are refused.
  void Type(const std::string& text);
  // The field as an unsigned number; none when it is not one.
  std::optional<uint32_t> Port() const;
};

struct ClientRow {
  std::string user;
  std::string target;
  std::string status;
};

// The desktop's work area, in pixels.
struct DesktopArea {
  int left = 0;
  int top = 0;
  int right = 1024;
  int bottom = 768;
};

struct ClientsWindow {
  static constexpr uint32_t kId = kDlgClients;
  // Where it stands, in pixels; its size never changes.
  int left = 0;
  int top = 0;
  int width = 390;
  int height = 170;
  struct Column {
    std::string title;
    int width;
  };
  std::vector<Column> columns{{"User", 180}, {"Target", 60}, {"Status", 128}};
  bool created = false;
  bool visible = false;
  std::vector<ClientRow> rows;
};

struct AboutBox {
  static constexpr uint32_t kId = kDlgAbout;
  std::string title = "About RIDivUrid";
  std::string text = "Tesk 1.0";
};

// The main frame's part that owns the tray menu and the dialogs. The
// dialog runner answers OK or Cancel after changing the dialog as a user
// would; without one, the dialog is cancelled.
class TeskUi {
 public:
  using SettingsRunner = std::function<uint32_t(ServerSettingsDialog&)>;

  TeskUi(TeskApplication& app, std::string settingsFile, TeskApplication::Notes notes = {});
  ~TeskUi();
  TeskUi(const TeskUi&) = delete;
  TeskUi& operator=(const TeskUi&) = delete;

  // The set-up after the managers are scanned: the port from the settings
  // file (6600 when it names none) and the listener. A number no TCP port
  // can have is reported and leaves the server inactive rather than
  // listening on a port nobody asked for.
  void Start();

  // The top-level entries: each manager's submenu, a separator,
  // "Server Settings..." and "Quit".
  std::vector<TrayMenuEntry> TrayMenu() const;
  // A command chosen from the tray menu; false for "Quit".
  bool OnCommand(uint32_t command);
  // What tracking the tray menu at the cursor gives: the command chosen,
  // 0 when the menu is dismissed.
  using MenuTracker = std::function<uint32_t(const std::vector<TrayMenuEntry>&)>;
  // The tray icon's notification (0x401) with its mouse message: the left
  // button shows the Clients window, the right one opens the tray menu and
  // runs the command chosen; other messages do nothing. False when "Quit"
  // was chosen.
  bool OnTrayNotification(uint32_t mouseMessage, const MenuTracker& track);
  // The desktop the Clients window is placed on.
  void SetDesktop(const DesktopArea& area);
  void SetSettingsRunner(SettingsRunner runner) { runner_ = std::move(runner); }
  // Opened by the About command.
  const std::optional<AboutBox>& About() const { return about_; }

  void ShowClients();
  // Refreshes the Clients window's rows (only once it exists).
  void RefreshClients();
  ClientsWindow Clients();

  uint16_t Port() const { return port_; }
  bool ServerActive() const { return serverActive_; }

 private:
  // A positive number of seconds under `key` in the server section; none
  // when the key is missing or (with a note naming the `fallback` kept, the
  // wait `what` is for) its value is no such number.
  std::optional<std::chrono::milliseconds> SecondsSetting(const char* key,
                                                          std::chrono::milliseconds fallback,
                                                          const char* what) const;

 public:
  // The tray tip as it stands.
  std::string Tip() const { return TeskApplication::TipText(serverActive_ ? port_ : 0); }

  static ClientRow RowOf(const std::string& user, uint32_t targetKind, bool connected, bool running);

 private:
  void RunSettingsDialog();
  void Restart(uint16_t port);
  // The text of `key` in the server section, blanks around it taken away;
  // empty when the key is missing.
  std::string SettingText(const char* key) const;
  // The file's port, 6600 when missing or empty; none when its text (put
  // into `text`, to be named as the file has it) is no TCP port.
  std::optional<uint16_t> FilePort(std::string* text) const;

  TeskApplication& app_;
  CServerPrefsFile prefs_;
  TeskApplication::Notes notes_;
  uint16_t port_ = kDefaultPort;
  bool serverActive_ = false;
  bool topLevelEnabled_ = true;
  bool settingsEnabled_ = true;
  SettingsRunner runner_;
  DesktopArea desktop_;
  std::optional<AboutBox> about_;
  std::mutex clientsLock_;
  ClientsWindow clients_;
};

}  // namespace vx::tesk
