// Target preferences and the dev-kit plug-ins: the preference-manager
// plug-ins the server loads from its "Plugins/Support/Games/Common" folder,
// the target record a set-target command builds from the client's block and
// a manager's values, and the choice, loading and binding of the dev-kit
// interface plug-in from the "plugins/support/comm" folder.
//
// Plug-in libraries are only ever loaded from those two folders of the
// server program's own folder, and a dev-kit library only under one of the
// fixed names of the plug-in table: nothing a client sends can name a file
// to load.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include <vx/comm/pref_mgr_interface.h>

#include "devkit_interface.h"

namespace vx::tesk {

// ---- Preference managers -----------------------------------------------------

// The interface a manager speaks (`IPrefMgr`, `IPrefMenuBuilder`, its
// exports) is vx/comm/pref_mgr_interface.h; here is the server's side of it.

class CPrefMenuBuilder final : public IPrefMenuBuilder {
 public:
  struct Item {
    uint32_t identifier = 0;  // the manager's own; 0 for a submenu
    std::string caption;      // at most 63 characters kept
    uint32_t owner = 0;
    std::string submenu;      // at most 63 characters kept
    IPrefMgr* callback = nullptr;
    uint32_t command = 0;
    bool isSubmenu = false;
    bool separator = false;
    bool enabled = true;
    bool checked = false;
  };

  bool AddSubmenu(const char* name, uint32_t owner, const char* caption,
                  IPrefMgr* callback) override;
  bool AddItem(uint32_t kind, uint32_t identifier, const char* caption, uint32_t owner,
               const char* submenu) override;
  bool SetItemState(const char* submenu, uint32_t owner, uint32_t identifier, int32_t enabled,
                    int32_t checked) override;

  // Runs the command of the item with that command identifier; false when
  // none has it.
  bool Dispatch(uint32_t command);
  const std::vector<Item>& Items() const { return items_; }

 private:
  Item* FindSubmenu(const char* name, uint32_t owner);
  std::vector<Item> items_;
};

struct PrefMgrEntry {
  void* library = nullptr;  // null for a manager that lives in the process
  IPrefMgr* manager = nullptr;
};

// The loaded preference managers, in load order; frees their libraries.
class PrefMgrList {
 public:
  PrefMgrList() = default;
  ~PrefMgrList();
  PrefMgrList(const PrefMgrList&) = delete;
  PrefMgrList& operator=(const PrefMgrList&) = delete;

  void Add(PrefMgrEntry entry) { entries_.push_back(entry); }
  const std::vector<PrefMgrEntry>& Entries() const { return entries_; }

  // Where the managers' lines go when no request gathers them (the scan).
  void SetNotes(std::function<void(const std::string&)> notes) { notes_ = std::move(notes); }
  // The sink handed to the managers, with this list as its context.
  static void Note(void* list, const char* line);

  // While it lives, the lines the managers give on this thread are
  // gathered here, each once, for the request that asks them (a
  // set-target command tells them to its client).
  class Gathering {
   public:
    explicit Gathering(std::vector<std::string>& lines);
    ~Gathering();
    Gathering(const Gathering&) = delete;
    Gathering& operator=(const Gathering&) = delete;

   private:
    std::vector<std::string>* outer_;
  };

 private:
  std::vector<PrefMgrEntry> entries_;
  std::function<void(const std::string&)> notes_;
};

inline constexpr const char* kPrefMgrFolder = "Plugins/Support/Games/Common";
inline constexpr const char* kCommPluginFolder = "plugins/support/comm";

// Loads every "*.so" of the preference-manager folder of `programFolder`, in
// ascending byte order of the names. A library that does not load, or that
// does not export `GetPrefMgr`, is released and passed over with a note on
// `notes`; one whose `GetPrefMgr` stores no manager is released too. A
// manager that exports `SetPrefMgrNotes` is given the list's sink first.
void ScanPrefMgrPlugins(const std::string& programFolder, CPrefMenuBuilder& builder,
                        PrefMgrList& list, const std::function<void(const std::string&)>& notes);

// The first manager in load order that keeps preferences for `kind`.
IPrefMgr* FindPrefMgr(const PrefMgrList& list, uint32_t kind);

// ---- The target record -------------------------------------------------------

inline constexpr size_t kTargetRecordSize = 1356;
using TargetRecord = std::array<uint8_t, kTargetRecordSize>;

// GameCube: the preference block (record bytes 4 to 879) and its fields.
inline constexpr size_t kGcBlockOffset = 4;
inline constexpr size_t kGcBlockSize = 876;
inline constexpr size_t kGcProtocol = 680;
inline constexpr size_t kGcUseScript = 744;
inline constexpr size_t kGcLoadScript = 746;
inline constexpr size_t kGcStopScript = 810;
inline constexpr size_t kGcTextField = 64;
inline constexpr size_t kAlternativesField = 255;

// PlayStation 2: record offsets.
inline constexpr size_t kPs2Version = 4;
inline constexpr size_t kPs2Protocol = 6;
inline constexpr size_t kPs2Complete = 9;
inline constexpr size_t kPs2Timeout = 12;
inline constexpr size_t kPs2Port = 16;
inline constexpr size_t kPs2Alternatives = 48;
inline constexpr size_t kPs2Priority = 304;
inline constexpr size_t kPs2EeBoot = 308;
inline constexpr size_t kPs2IopBoot = 316;
inline constexpr size_t kPs2Quiet = 324;
inline constexpr size_t kPs2HostIoRoot = 328;
inline constexpr size_t kPs2EeFolder = 840;
inline constexpr size_t kPs2IopFolder = 1095;
inline constexpr size_t kPs2Drive = 1350;
inline constexpr size_t kPs2BlockSize = 324;      // record bytes 4 to 327
inline constexpr size_t kPs2HostIoSize = 1025;    // record bytes 328 to 1352

inline constexpr const char* kDefaultProtocol = comm::devkit::kProtocolGdev;
inline constexpr const char* kDefaultLoadScript = "odrun.bat $F $P";
inline constexpr const char* kDefaultStopScript = "odstop.bat $F $P";

uint32_t RecordKind(const TargetRecord& record);
// The zero-ended text at `offset`, at most `width` bytes.
std::string RecordText(const TargetRecord& record, size_t offset, size_t width);

// Builds the record of a set-target command from the client's block (the
// bytes after the kind; a block shorter than the kind's counts its missing
// bytes as zero) and the manager's values (none: the defaults). `quiet`
// receives the session's quiet flag.
TargetRecord BuildTargetRecord(uint32_t kind, std::span<const uint8_t> block, IPrefMgr* manager,
                               bool* quiet);

// ---- Dev-kit plug-ins ----------------------------------------------------------

struct CommPluginChoice {
  const char* library = nullptr;  // null: the record names no library
  uint32_t version = 0;           // the interface version required
};
CommPluginChoice ChooseCommPlugin(const TargetRecord& record);

// What a GameCube record's protocol names that this server does not know
// (none of the table's names: the GDEV route is taken), for the client and
// the notes; empty for a known name or another kind.
std::string UnknownProtocolText(const TargetRecord& record);

// The file a plug-in table name stands for: its stem with ".so", looked up
// in `programFolder`/plugins/support/comm without regard to letter case, as
// the names were written for a file system that ignores it. Empty when no
// such file is there.
std::string FindCommPluginFile(const std::string& programFolder, const std::string& library);

// dlopen of that file (RTLD_NOW | RTLD_LOCAL); null when it is not there or
// does not load.
void* LoadCommPlugin(const std::string& programFolder, const std::string& library);

// The binding's failures, as the client reads them.
inline constexpr const char* kTextCannotLoad = "Could not initialize communications dll\r\n";
inline constexpr const char* kTextMissingEntry = "Missing entry point in communications dll\r\n";
std::string InterfaceVersionText(uint32_t version, const std::string& library);

}  // namespace vx::tesk
