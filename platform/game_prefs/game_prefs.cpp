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
// is given a file. The file is read at each question, so a change holds
// from the next set-target command on. `kinds=1,2` names the target kinds
// it keeps preferences for (both when absent; GameCube is 2, PlayStation 2
// is 1); `menu=CAPTION`, read when the server loads the manager, adds a
// submenu of that caption with one item to the server's tray menu.
#include <dlfcn.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "tesk_prefs.h"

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

std::map<std::string, std::string> ReadPreferences() {
  std::map<std::string, std::string> values;
  const char* folder = std::getenv(kFolderVariable);
  if (folder == nullptr || *folder == 0) return values;
  std::ifstream in(std::string(folder) + "/" + OwnName() + ".txt");
  for (std::string line; std::getline(in, line);) {
    std::string text = Trimmed(line);
    size_t equals = text.find('=');
    if (text.empty() || text[0] == '#' || equals == std::string::npos) continue;
    values[Trimmed(std::string_view(text).substr(0, equals))] =
        Trimmed(std::string_view(text).substr(equals + 1));
  }
  return values;
}

std::optional<std::string> Value(const char* key) {
  if (key == nullptr) return std::nullopt;
  std::map<std::string, std::string> values = ReadPreferences();
  auto found = values.find(key);
  if (found == values.end()) return std::nullopt;
  return found->second;
}

std::optional<uint32_t> Number(std::string_view text) {
  std::string digits(text);
  if (digits.empty()) return std::nullopt;
  char* end = nullptr;
  unsigned long long value = std::strtoull(digits.c_str(), &end, 0);
  if (*end != 0 || digits[0] == '-' || value > 0xFFFF'FFFFull) return std::nullopt;
  return static_cast<uint32_t>(value);
}

class GamePrefs final : public IPrefMgr {
 public:
  bool GetNumber(const char* key, uint32_t* value) override {
    std::optional<std::string> text = Value(key);
    std::optional<uint32_t> number = text ? Number(*text) : std::nullopt;
    if (!number || value == nullptr) return false;
    *value = *number;
    return true;
  }
  bool GetBoolean(const char* key, uint8_t* value) override {
    std::optional<std::string> text = Value(key);
    if (!text || value == nullptr || (*text != "0" && *text != "1")) return false;
    *value = *text == "1" ? 1 : 0;
    return true;
  }
  // A text that does not fit the caller's buffer with its zero is not
  // given at all: cut short, a script command would be another command.
  bool GetText(const char* key, char* buffer, uint32_t* size) override {
    std::optional<std::string> text = Value(key);
    if (!text || buffer == nullptr || size == nullptr || text->size() >= *size) return false;
    std::memcpy(buffer, text->c_str(), text->size() + 1);
    return true;
  }
  // The one item's command: the preferences are the file, so there is
  // nothing to show.
  void MenuCommand(uint32_t) override {}
  bool AcceptsTargetKind(uint32_t kind) override {
    std::optional<std::string> kinds = Value("kinds");
    if (!kinds) return kind == 1 || kind == 2;
    std::string_view list = *kinds;
    while (!list.empty()) {
      size_t comma = list.find(',');
      if (Number(Trimmed(list.substr(0, comma))) == kind) return true;
      list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
    }
    return false;
  }
};
GamePrefs manager;

}  // namespace

extern "C" __attribute__((visibility("default"))) void GetPrefMgr(IPrefMgr** out, IPrefMenuBuilder* builder) {
  if (std::optional<std::string> menu = Value("menu"); menu && builder != nullptr) {
    const std::string name = OwnName();
    builder->AddSubmenu(name.c_str(), 1, menu->c_str(), &manager);
    builder->AddItem(0, 1, "Settings...", 1, name.c_str());
  }
  if (out != nullptr) *out = &manager;
}
