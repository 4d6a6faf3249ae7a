// The preference-manager interface: what the communication server and any
// preference manager it loads both speak. A manager is a library in the
// server's "Plugins/Support/Games/Common" folder that exports `GetPrefMgr`
// (and may export `SetPrefMgrNotes`); through it the server asks for a
// target's preferences and the manager may add items to the tray menu.
// The server's side (loading, the menu model, the target record) is the
// server's own; a manager needs only this header.
#pragma once

#include <cstdint>

namespace vx::tesk {

// The object a preference manager hands out through `GetPrefMgr`. The slot
// order is the interface; slot 3 is the command of a menu item the manager
// added through the menu builder.
class IPrefMgr {
 public:
  virtual bool GetNumber(const char* key, uint32_t* value) = 0;                  // 0
  virtual bool GetBoolean(const char* key, uint8_t* value) = 0;                  // 1
  // `size` holds the buffer's size (the server passes 64); the value is
  // stored zero-ended.
  virtual bool GetText(const char* key, char* buffer, uint32_t* size) = 0;       // 2
  virtual void MenuCommand(uint32_t identifier) = 0;                             // 3
  virtual bool AcceptsTargetKind(uint32_t kind) = 0;                             // 4

 protected:
  ~IPrefMgr() = default;
};

// What a preference manager may put into the tray menu: submenus of its own
// with items, their enabled and checked states. The server keeps them as a
// model of the menu, so the headless server and the tests see what a tray
// menu would show.
class IPrefMenuBuilder {
 public:
  virtual bool AddSubmenu(const char* name, uint32_t owner, const char* caption,
                          IPrefMgr* callback) = 0;                               // 0
  virtual bool AddItem(uint32_t kind, uint32_t identifier, const char* caption, uint32_t owner,
                       const char* submenu) = 0;                                 // 1
  virtual bool SetItemState(const char* submenu, uint32_t owner, uint32_t identifier,
                            int32_t enabled, int32_t checked) = 0;               // 2
  virtual ~IPrefMenuBuilder() = default;                                         // 3
};

// The export of a preference-manager library.
using GetPrefMgrFunction = void (*)(IPrefMgr** manager, IPrefMenuBuilder* builder);
inline constexpr const char* kGetPrefMgrName = "GetPrefMgr";

// A further export a manager may have (this system's own stand-in has it):
// the server hands it a sink for one line on each preference the manager
// cannot use (a file it cannot read, a line or a value it refuses), so that
// a preference that changes nothing is named instead of passed over.
// Managers without it are asked as before.
using PrefMgrNoteSink = void (*)(void* context, const char* line);
using SetPrefMgrNotesFunction = void (*)(PrefMgrNoteSink sink, void* context);
inline constexpr const char* kSetPrefMgrNotesName = "SetPrefMgrNotes";

}  // namespace vx::tesk
