// A preference-manager plug-in for the server's tests: it keeps GameCube
// (kind 2) and PlayStation 2 (kind 1) preferences; its protocol is
// PREFMGR_PROTOCOL, it has no "load_script", and it adds a submenu with one
// item to the tray menu.
#include <cstdint>
#include <cstring>
#include <string>

#include "tesk_prefs.h"

namespace {

using vx::tesk::IPrefMenuBuilder;
using vx::tesk::IPrefMgr;

class Manager final : public IPrefMgr {
 public:
  bool GetNumber(const char* key, uint32_t* value) override {
    if (std::strcmp(key, "timeout") == 0) *value = 30;
    else if (std::strcmp(key, "priority") == 0) *value = 5;
    else return false;
    return true;
  }
  bool GetBoolean(const char* key, uint8_t* value) override {
    if (std::strcmp(key, "use_script") != 0) return false;
    *value = 0;
    return true;
  }
  bool GetText(const char* key, char* buffer, uint32_t* size) override {
    std::string value;
    if (std::strcmp(key, "protocol") == 0) value = PREFMGR_PROTOCOL;
    else if (std::strcmp(key, "stop_script") == 0) value = "halt.sh $P";
    else return false;
    if (*size == 0) return false;
    size_t n = value.size() < *size - 1 ? value.size() : *size - 1;
    std::memcpy(buffer, value.data(), n);
    buffer[n] = 0;
    return true;
  }
  void MenuCommand(uint32_t identifier) override { lastCommand = identifier; }
  bool AcceptsTargetKind(uint32_t kind) override { return kind == 1 || kind == 2; }

  uint32_t lastCommand = 0;
};
Manager manager;

}  // namespace

extern "C" __attribute__((visibility("default"))) void GetPrefMgr(IPrefMgr** out, IPrefMenuBuilder* builder) {
  if (builder != nullptr) {
    builder->AddSubmenu(PREFMGR_PROTOCOL, 1, PREFMGR_PROTOCOL, &manager);
    builder->AddItem(0, 7, "Settings...", 1, PREFMGR_PROTOCOL);
  }
  if (out != nullptr) *out = &manager;
}
