// The tray menu, the dialogs and the settings file writer.
#include "tesk_ui.h"

#include <fstream>
#include <iterator>

#include "vx/numbers.h"
#include "vx/output_file.h"

namespace vx::tesk {

namespace {

// The whole file; none when it cannot be read. A file longer than the part
// the reader sees keeps its tail. One the reader refuses (a folder, a
// FIFO that would hold the server, a device) is no settings file to
// write to either.
std::optional<std::string> ReadWhole(const std::string& file) {
  if (!SettingsFileProblem(file).empty()) return std::nullopt;
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    // Missing: created empty, as reading does; a folder that refuses it
    // leaves nothing to write to either.
    std::ofstream create(file, std::ios::binary | std::ios::app);
    if (!create) return std::nullopt;
    return std::string();
  }
  std::string content((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  if (in.bad()) return std::nullopt;
  return content;
}

// Where the key's line starts in the section body [body, end); npos when
// absent. A key counts only at a line start, as the reader takes it.
size_t FindKey(const std::string& content, size_t body, size_t end, const std::string& key) {
  std::string wanted = key + "=";
  for (size_t at = content.find(wanted, body); at != std::string::npos && at < end;
       at = content.find(wanted, at + 1)) {
    char before = content[at - 1];
    if (before == '\n' || before == '\r' || before == ']') return at;
  }
  return std::string::npos;
}

}  // namespace

bool WriteSettingText(const std::string& file, const std::string& section, const std::string& key,
                      const std::string& value) {
  std::optional<std::string> old = ReadWhole(file);
  if (!old) return false;
  const std::string& content = *old;
  std::string line = key + "=" + value;
  std::string header = "[" + section + "]";
  std::string result;
  size_t at = content.find(header);
  if (at == std::string::npos) {
    result = content + (content.empty() ? "" : "\r\n") + header + "\r\n" + line;
  } else {
    size_t body = at + header.size();
    size_t next = content.find('[', body);
    size_t end = next == std::string::npos ? content.size() : next;
    size_t keyAt = FindKey(content, body, end, key);
    if (keyAt != std::string::npos) {
      size_t lineEnd = content.find('\n', keyAt);
      bool endedByFeed = lineEnd != std::string::npos;
      size_t after = endedByFeed ? lineEnd + 1 : content.size();
      result = content.substr(0, keyAt) + line + (endedByFeed ? "\r\n" : "") + content.substr(after);
    } else if (next != std::string::npos) {
      result = content.substr(0, next) + line + "\r\n" + content.substr(next);
    } else {
      result = content + "\r\n" + line;
    }
  }
  // A line the reader would not find, past the first 1024 bytes, is not
  // written: the write would report a setting that never takes effect.
  std::string head = result.substr(0, kSettingsReadLimit);
  size_t headerAt = head.find(header);
  if (headerAt == std::string::npos) return false;
  size_t headEnd = head.find('[', headerAt + header.size());
  size_t found = FindKey(head, headerAt + header.size(),
                         headEnd == std::string::npos ? head.size() : headEnd, key);
  if (found == std::string::npos || head.compare(found, line.size(), line) != 0) return false;
  // Written whole or not at all: a full disk or a signal never leaves a
  // settings file cut short, and a power cut none emptied.
  return vx::files::WriteWholeFile(file, result, 0666, vx::files::Durability::kUserData).empty();
}

bool WriteSettingNumber(const std::string& file, const std::string& section, const std::string& key,
                        int32_t value) {
  return WriteSettingText(file, section, key, std::to_string(value));
}

bool WriteSettingBoolean(const std::string& file, const std::string& section, const std::string& key,
                         bool value) {
  return WriteSettingText(file, section, key, value ? "1" : "0");
}

bool CServerPrefsFile::GetText(const std::string& key, const std::string& section,
                               std::string* value) const {
  std::optional<std::string> text = ReadSettingText(path_, section, key);
  if (text && value != nullptr) *value = *text;
  return text.has_value();
}

bool CServerPrefsFile::GetNumber(const std::string& key, const std::string& section,
                                 int32_t* value) const {
  std::optional<int32_t> number = ReadSettingNumber(path_, section, key);
  if (number && value != nullptr) *value = *number;
  return number.has_value();
}

bool CServerPrefsFile::GetBoolean(const std::string& key, const std::string& section,
                                  uint8_t* value) const {
  std::optional<bool> flag = ReadSettingBoolean(path_, section, key);
  if (flag && value != nullptr) *value = *flag ? 1 : 0;
  return flag.has_value();
}

bool CServerPrefsFile::SetText(const std::string& key, const std::string& section,
                               const std::string& value) const {
  return WriteSettingText(path_, section, key, value);
}

bool CServerPrefsFile::SetNumber(const std::string& key, const std::string& section, int32_t value) const {
  return WriteSettingNumber(path_, section, key, value);
}

bool CServerPrefsFile::SetBoolean(const std::string& key, const std::string& section, bool value) const {
  return WriteSettingBoolean(path_, section, key, value);
}

// ---- Dialog models ----------------------------------------------------------------

void ServerSettingsDialog::Type(const std::string& text) {
  for (char c : text) {
    if (portText.size() >= kPortLimit) break;
    portText.push_back(c);
  }
}

std::optional<uint32_t> ServerSettingsDialog::Port() const {
  if (portText.empty()) return std::nullopt;
  uint32_t value = 0;
  for (char c : portText) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  return value;
}

// ---- The frame ---------------------------------------------------------------------

TeskUi::TeskUi(TeskApplication& app, std::string settingsFile, TeskApplication::Notes notes)
    : app_(app), prefs_(std::move(settingsFile)), notes_(std::move(notes)) {
  if (!notes_) notes_ = [](const std::string&) {};
  app_.Server().SetRefresh([this] { RefreshClients(); });
}

TeskUi::~TeskUi() {
  // Every session ends before the refresh that reaches this object is let go.
  app_.StopServer();
  app_.Server().SetRefresh({});
}

std::string TeskUi::SettingText(const char* key) const {
  std::string text;
  if (!prefs_.GetText(key, kServerSection, &text)) return {};
  const size_t first = text.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

std::optional<uint16_t> TeskUi::FilePort(std::string* text) const {
  std::string port = SettingText("port");
  if (port.empty()) port = std::to_string(kDefaultPort);
  if (text != nullptr) *text = port;
  std::optional<uint64_t> n = numbers::Read(port, {1, 65535});
  if (!n) return std::nullopt;
  return static_cast<uint16_t>(*n);
}

std::optional<std::chrono::milliseconds> TeskUi::SecondsSetting(const char* key,
                                                                std::chrono::milliseconds fallback,
                                                                const char* what) const {
  const std::string text = SettingText(key);
  if (text.empty()) return std::nullopt;
  if (std::optional<uint64_t> seconds = numbers::Read(text, {1, INT32_MAX}))
    return std::chrono::seconds(*seconds);
  notes_(prefs_.Path() + ": " + key + " " + text + " is not a number of seconds; the server waits " +
         std::to_string(fallback.count() / 1000) + " seconds " + what);
  return std::nullopt;
}

void TeskUi::Start() {
  // A settings file that cannot be read gives the defaults below: the user
  // is told why the settings written there are not the ones in force.
  if (std::string why = SettingsFileProblem(prefs_.Path()); !why.empty())
    notes_(prefs_.Path() + ": cannot be read: " + why + "; the server takes its default settings");
  // "reply_wait": the seconds a forwarded host-file request waits for its
  // client before the console program is told it failed.
  if (auto wait = SecondsSetting(kReplyWaitKey, kDefaultReplyWait, "for a reply"))
    app_.Server().SetReplyWait(*wait);
  // "partial_message_wait": the seconds a client may take over the rest of
  // a message it has begun before its connection is closed.
  if (auto wait = SecondsSetting(kPartialMessageWaitKey, kDefaultPartialMessageWait,
                                 "for the rest of a message"))
    app_.Server().SetPartialMessageWait(*wait);
  // "keep_alive": the seconds a client's command may go on without a word
  // to the client before the server says it is still at work.
  if (auto wait = SecondsSetting(kKeepAliveWaitKey, kDefaultKeepAliveWait,
                                 "before it says a command is at work"))
    app_.Server().SetKeepAliveWait(*wait);
  std::string portText;
  std::optional<uint16_t> port = FilePort(&portText);
  if (!port) {
    // Named as the file has it: "port=abc" is no port 0.
    notes_(prefs_.Path() + ": port " + portText + " is not a TCP port (1 to 65535)");
    notes_(TeskApplication::TipText(0));
    port_ = 0;
    serverActive_ = false;
    return;
  }
  port_ = *port;
  serverActive_ = app_.StartServer(port_);
}

void TeskUi::Restart(uint16_t port) {
  app_.StopServer();
  serverActive_ = app_.StartServer(port);
}

std::vector<TrayMenuEntry> TeskUi::TrayMenu() const {
  std::vector<TrayMenuEntry> menu;
  for (const CPrefMenuBuilder::Item& item : app_.MenuBuilder().Items()) {
    if (item.isSubmenu) menu.push_back({item.caption, item.command, false, topLevelEnabled_});
  }
  menu.push_back({"", 0, true, topLevelEnabled_});
  menu.push_back({"Server Settings...", kCmdServerSettings, false,
                  topLevelEnabled_ && settingsEnabled_});
  menu.push_back({"Quit", kCmdQuit, false, topLevelEnabled_});
  return menu;
}

bool TeskUi::OnCommand(uint32_t command) {
  if (command == 0) return true;  // the menu was dismissed
  if (command == kCmdQuit) return false;
  if (command == kCmdAbout) {
    about_ = AboutBox{};
    return true;
  }
  topLevelEnabled_ = false;
  if (command == kCmdServerSettings) {
    RunSettingsDialog();
  } else {
    app_.MenuBuilder().Dispatch(command);
  }
  topLevelEnabled_ = true;
  return true;
}

bool TeskUi::OnTrayNotification(uint32_t mouseMessage, const MenuTracker& track) {
  if (mouseMessage == kLeftButtonDown) {
    ShowClients();
    return true;
  }
  if (mouseMessage != kRightButtonDown) return true;
  uint32_t command = track ? track(TrayMenu()) : 0;
  return OnCommand(command);
}

void TeskUi::SetDesktop(const DesktopArea& area) {
  std::lock_guard lock(clientsLock_);
  desktop_ = area;
}

void TeskUi::RunSettingsDialog() {
  std::string filePortText;
  std::optional<uint16_t> filePort = FilePort(&filePortText);
  ServerSettingsDialog dialog;
  dialog.portText = filePortText;
  settingsEnabled_ = false;
  uint32_t answer = runner_ ? runner_(dialog) : kIdCancel;
  std::optional<uint32_t> port = dialog.Port();
  // A field that is not a number keeps the dialog's answer from taking
  // effect, as the number exchange refuses it.
  if (answer == kIdOk && port && *port <= 65535) {
    // The new port is used even when it cannot be kept; the note says so.
    if (!prefs_.SetNumber("port", kServerSection, static_cast<int32_t>(*port))) {
      notes_(prefs_.Path() + ": the port could not be written");
    }
    port_ = static_cast<uint16_t>(*port);
    if (*port != filePort) Restart(port_);
  }
  settingsEnabled_ = true;
}

// ---- Clients window ----------------------------------------------------------------

ClientRow TeskUi::RowOf(const std::string& user, uint32_t targetKind, bool connected, bool running) {
  ClientRow row;
  row.user = user;
  if (!connected) {
    row.target = "Unknown";
  } else {
    row.target = targetKind == kTargetPlayStation2 ? "PS2" : targetKind == kTargetGameCube ? "GC" : "Unknown";
  }
  row.status = connected ? "Connected to devkit" : "Connected to host";
  if (running) row.status = "Running program";
  return row;
}

void TeskUi::ShowClients() {
  {
    std::lock_guard lock(clientsLock_);
    clients_.created = true;
    clients_.visible = true;
    // Whenever shown it goes to the desktop's lower right corner: its right
    // edge on the desktop's, its bottom 25 pixels above the desktop's.
    clients_.left = desktop_.right - clients_.width;
    clients_.top = desktop_.bottom - 25 - clients_.height;
  }
  RefreshClients();
}

void TeskUi::RefreshClients() {
  {
    std::lock_guard lock(clientsLock_);
    if (!clients_.created) return;
  }
  // The rows are gathered before the window's lock is taken: the server
  // calls this under its session lock.
  std::vector<ClientRow> rows;
  app_.Server().ForEachSession([&rows](CClientSession& session) {
    std::string name = CCommServer::GetClientName(session);
    if (name.empty()) return;
    rows.push_back(RowOf(name, session.targetKind, session.connected, session.running));
  });
  std::lock_guard lock(clientsLock_);
  clients_.rows = std::move(rows);
}

ClientsWindow TeskUi::Clients() {
  std::lock_guard lock(clientsLock_);
  return clients_;
}

}  // namespace vx::tesk
