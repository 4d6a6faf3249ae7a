// VxGamePrefs: a preference manager for the communication server, standing
// in for the ones a console maker's software installs. The server asks a
// manager for a target's communication protocol, its load and stop
// scripts and (for PlayStation 2 targets) a few numbers; this one keeps
// them in a text file:
//
//   $VX_GAME_PREFS/NAME.txt      NAME: this library's file name without ".so"
//
// one `KEY=VALUE` a line ('#' begins a comment line, blanks around the key
// and the value are not part of them):
//
//   protocol=VorenQDX - TDEV
//   load_script=cp $F /tmp/kit.load
//   use_script=1
//   timeout=30
//
// Texts are given as they stand, numbers in decimal or with 0x, booleans as
// 1 or 0. A key the file does not hold has no value, and the server then
// takes its default; without the variable or the file every key is without
// a value, so a manager laid out beside the server changes nothing until it
// is given a file. The file is read once for each set-target command (at
// the server's first question, which kinds it serves), so a change holds
// from the next set-target command on. `kinds=1,2` names the target kinds
// it keeps preferences for (both when absent; GameCube is 2, PlayStation 2
// is 1); `menu=CAPTION`, read when the server loads the manager, adds a
// submenu of that caption with one item to the server's tray menu.
//
// A UTF-8 byte order mark before the first line is the text's encoding,
// not part of a key. What cannot be used (a file that is a folder or cannot
// be read, a line that is not KEY=VALUE, a key it does not know, a value
// that is not what its key takes, a text too long for the server) is not
// given, and each is named on the sink the server hands over through
// `SetPrefMgrNotes`, with the file, the line and its limit; so are a key
// given twice (the last counts), `kinds=` with no kind, a symbolic link
// whose file does not exist, a file that cannot be reached (a folder that
// cannot be searched, a link to itself), with the system's reason, a value
// that holds a NUL byte, and a file longer than 1 MiB (a device).
// Lines end in LF, CR LF or CR.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <atomic>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <vx/comm/pref_mgr_interface.h>

#include "vx/numbers.h"
#include "vx/read_input.h"

namespace {

using vx::tesk::IPrefMenuBuilder;
using vx::tesk::IPrefMgr;

constexpr const char* kFolderVariable = "VX_GAME_PREFS";

std::string Trimmed(std::string_view text) {
  size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  size_t last = text.find_last_not_of(" \t\r");
  return std::string(text.substr(first, last - first + 1));
}

// This library's file name without its extension: the name of its file of
// preferences, so that two copies under two names keep two sets.
std::string OwnName() {
  Dl_info info{};
  if (::dladdr(reinterpret_cast<void*>(&OwnName), &info) == 0 || info.dli_fname == nullptr) return {};
  std::string_view path = info.dli_fname;
  path = path.substr(path.find_last_of('/') + 1);
  return std::string(path.substr(0, path.rfind('.')));
}

// The server's sink for what cannot be used; none until it hands one over.
std::atomic<vx::tesk::PrefMgrNoteSink> noteSink{nullptr};
std::atomic<void*> noteContext{nullptr};

void Refuse(const std::string& line) {
  if (vx::tesk::PrefMgrNoteSink sink = noteSink.load()) sink(noteContext.load(), line.c_str());
}

// The keys this manager keeps.
constexpr std::string_view kKeys[] = {"protocol", "load_script", "stop_script", "timeout", "priority",
                                      "ee_boot",  "iop_boot",    "use_script",  "kinds",   "menu"};

// A line as a user can read it: bytes that are not printable ASCII shown
// as \xHH, at most 40 of them.
std::string Shown(std::string_view text) {
  std::string out;
  for (unsigned char c : text.substr(0, 40)) {
    if (c >= 0x20 && c < 0x7F) {
      out += static_cast<char>(c);
    } else {
      char hex[8];
      std::snprintf(hex, sizeof hex, "\\x%02X", c);
      out += hex;
    }
  }
  if (text.size() > 40) out += "...";
  return out;
}

struct Setting {
  std::string value;
  std::string where;  // "FILE:LINE", for what is said about the value
};

// The file of preferences, or empty without the variable.
std::string PreferencesFile() {
  const char* folder = std::getenv(kFolderVariable);
  if (folder == nullptr || *folder == 0) return {};
  return std::string(folder) + "/" + OwnName() + ".txt";
}

// The lines of `text`, each ended by LF, CR LF or CR alone (a file saved
// with the old Macintosh line ends is lines too, not one line of CRs).
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    size_t end = text.find_first_of("\r\n");
    lines.push_back(text.substr(0, end));
    if (end == std::string_view::npos) break;
    end += text.compare(end, 2, "\r\n") == 0 ? 2 : 1;
    text.remove_prefix(end);
  }
  return lines;
}

std::map<std::string, Setting> ReadPreferences(const std::string& file) {
  std::map<std::string, Setting> values;
  if (file.empty()) return values;
  const std::string prefix = "VxGamePrefs: " + file;
  struct stat status{};
  if (::stat(file.c_str(), &status) != 0) {
    const int error = errno;
    // No file: no values, as documented; but a link whose file is gone is
    // a file the user meant to give.
    char target[4096];
    ssize_t n = ::readlink(file.c_str(), target, sizeof target - 1);
    if (error == ENOENT && n >= 0)
      Refuse(prefix + " is a symbolic link to " + std::string(target, static_cast<size_t>(n)) +
             ", which does not exist: none of its preferences is given");
    // A file that may well be there but cannot be reached (a folder that
    // cannot be searched, a link to itself) is never taken for no file:
    // its preferences would be silently replaced by the defaults.
    else if (error != ENOENT)
      Refuse(prefix + " cannot be read: " + std::strerror(error) + ": none of its preferences is given");
    return values;
  }
  if (S_ISDIR(status.st_mode)) {
    Refuse(prefix + " is a folder, not a file of KEY=VALUE lines: none of its preferences is given");
    return values;
  }
  // Ten keys take little room: a file longer than this is none of
  // preferences (a device such as /dev/zero has no end).
  constexpr size_t kLongestFile = 1 << 20;
  std::string text;
  bool more = false;
  std::string why = vx::files::ReadInput(file, kLongestFile, &text, &more);
  if (why.empty() && more) why = vx::files::TooLongReason(kLongestFile, "file of preferences");
  if (!why.empty()) {
    Refuse(prefix + " cannot be read: " + why + ": none of its preferences is given");
    return values;
  }
  if (text.starts_with("\xEF\xBB\xBF")) text.erase(0, 3);
  std::map<std::string, int> lineOf;
  int number = 0;
  for (std::string_view line : Lines(text)) {
    ++number;
    const std::string where = file + ":" + std::to_string(number);
    std::string trimmed = Trimmed(line);
    if (trimmed.empty() || trimmed[0] == '#') continue;
    size_t equals = trimmed.find('=');
    if (equals == std::string::npos) {
      Refuse("VxGamePrefs: " + where + ": \"" + Shown(trimmed) + "\" is not KEY=VALUE: passed over");
      continue;
    }
    std::string key = Trimmed(std::string_view(trimmed).substr(0, equals));
    if (std::find(std::begin(kKeys), std::end(kKeys), key) == std::end(kKeys)) {
      Refuse("VxGamePrefs: " + where + ": \"" + Shown(key) + "\" is no key of these preferences: passed over");
      continue;
    }
    // The last of two lines of one key counts; the first is not dropped
    // without a word.
    if (auto first = lineOf.find(key); first != lineOf.end())
      Refuse("VxGamePrefs: " + where + ": " + key + " is given again (first at line " +
             std::to_string(first->second) + "): this one is used");
    std::string value = Trimmed(std::string_view(trimmed).substr(equals + 1));
    // The server takes a value as a C string: a NUL byte would end it there
    // and give the rest of the line as nothing (a load script cut short).
    if (value.find('\0') != std::string::npos) {
      Refuse("VxGamePrefs: " + where + ": " + key + "=\"" + Shown(value) + "\" holds a NUL byte: not given");
      continue;
    }
    lineOf[key] = number;
    values[key] = {std::move(value), where};
  }
  return values;
}

// The preferences as last read. The file is read once for each target the
// server asks about (its first question, whether the manager takes the
// target's kind) and every later question of that set-target is answered
// from what was read: a large file costs one read a connect, not one a key.
struct Preferences {
  std::string file;
  std::map<std::string, Setting> values;
};
std::mutex preferencesLock;
std::shared_ptr<const Preferences> preferences;

// The preferences, read afresh when `fresh` or when the file's name changed.
std::shared_ptr<const Preferences> Current(bool fresh) {
  const std::string file = PreferencesFile();
  std::lock_guard hold(preferencesLock);
  if (fresh || preferences == nullptr || preferences->file != file)
    preferences = std::make_shared<const Preferences>(Preferences{file, ReadPreferences(file)});
  return preferences;
}

std::optional<Setting> Value(const char* key, bool fresh = false) {
  if (key == nullptr) return std::nullopt;
  std::shared_ptr<const Preferences> current = Current(fresh);
  auto found = current->values.find(key);
  if (found == current->values.end()) return std::nullopt;
  return found->second;
}

// What a value of `key` cannot be: said with its place, and not given.
void RefuseValue(const char* key, const Setting& setting, const std::string& why,
                 const char* outcome = "not given") {
  Refuse("VxGamePrefs: " + setting.where + ": " + key + "=" + Shown(setting.value) + " " + why + ": " +
         outcome);
}

std::optional<uint32_t> Number(std::string_view text) {
  std::optional<uint64_t> value =
      vx::numbers::Read(text, {0, 0xFFFF'FFFF, vx::numbers::Notation::kDecimalOrHex});
  if (!value) return std::nullopt;
  return static_cast<uint32_t>(*value);
}

class GamePrefs final : public IPrefMgr {
 public:
  bool GetNumber(const char* key, uint32_t* value) override {
    std::optional<Setting> setting = Value(key);
    if (!setting || value == nullptr) return false;
    std::optional<uint32_t> number = Number(setting->value);
    if (!number) {
      RefuseValue(key, *setting, "is not a number from 0 to 4294967295");
      return false;
    }
    *value = *number;
    return true;
  }
  bool GetBoolean(const char* key, uint8_t* value) override {
    std::optional<Setting> setting = Value(key);
    if (!setting || value == nullptr) return false;
    if (setting->value != "0" && setting->value != "1") {
      RefuseValue(key, *setting, "is not 1 or 0");
      return false;
    }
    *value = setting->value == "1" ? 1 : 0;
    return true;
  }
  // A text that does not fit the caller's buffer with its zero is not
  // given at all: cut short, a script command would be another command.
  bool GetText(const char* key, char* buffer, uint32_t* size) override {
    std::optional<Setting> setting = Value(key);
    if (!setting || buffer == nullptr || size == nullptr) return false;
    const std::string& text = setting->value;
    if (text.size() >= *size) {
      Refuse("VxGamePrefs: " + setting->where + ": " + key + " is " + std::to_string(text.size()) +
             " characters long, more than the " + std::to_string(*size - 1) +
             " the server takes: not given");
      return false;
    }
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return true;
  }
  // The one item's command: the preferences are the file, so there is
  // nothing to show.
  void MenuCommand(uint32_t) override {}
  bool AcceptsTargetKind(uint32_t kind) override {
    // The server's first question about a target: the file is read here.
    std::optional<Setting> kinds = Value("kinds", true);
    if (!kinds) return kind == 1 || kind == 2;
    if (kinds->value.empty()) {
      RefuseValue("kinds", *kinds, "names no target kind (2 GameCube, 1 PlayStation 2)",
                  "these preferences serve no kind");
      return false;
    }
    bool accepted = false;
    std::string_view list = kinds->value;
    while (!list.empty()) {
      size_t comma = list.find(',');
      std::string item = Trimmed(list.substr(0, comma));
      std::optional<uint32_t> number = Number(item);
      if (number != 1u && number != 2u)
        RefuseValue("kinds", *kinds, "names \"" + Shown(item) + "\", no target kind (2 GameCube, 1 PlayStation 2)",
                    "these preferences serve no such kind");
      else if (number == kind)
        accepted = true;
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return accepted;
  }
};
GamePrefs manager;

}  // namespace

extern "C" __attribute__((visibility("default"))) void SetPrefMgrNotes(vx::tesk::PrefMgrNoteSink sink,
                                                                      void* context) {
  noteContext = context;
  noteSink = sink;
}

extern "C" __attribute__((visibility("default"))) void GetPrefMgr(IPrefMgr** out, IPrefMenuBuilder* builder) {
  if (std::optional<Setting> menu = Value("menu", true); menu && builder != nullptr) {
    const std::string name = OwnName();
    builder->AddSubmenu(name.c_str(), 1, menu->value.c_str(), &manager);
    builder->AddItem(0, 1, "Settings...", 1, name.c_str());
  }
  if (out != nullptr) *out = &manager;
}
