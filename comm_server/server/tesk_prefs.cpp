// Preference managers, the target record and the dev-kit plug-in table.
#include "tesk_prefs.h"

#include <dlfcn.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <filesystem>

#include <vx/text.h>

namespace vx::tesk {

namespace fs = std::filesystem;

namespace {

// Keeps at most `width - 1` characters, so the 64-byte menu fields hold 63; a null pointer becomes
// an empty string.
std::string Cut(const char* text, size_t width) {
  if (text == nullptr) return {};
  return std::string(text, strnlen(text, width - 1));
}

// Zeroes the whole rest of the field, so a short text leaves no older bytes behind it: "8510" in
// the 32-byte port field is 4 characters and 28 zeros. The caller sees to it that `offset + width`
// stays inside the record and that `width` is at least 1.
void PutText(TargetRecord& record, size_t offset, size_t width, std::string_view text) {
  size_t count = std::min(text.size(), width - 1);
  std::memcpy(record.data() + offset, text.data(), count);
  std::memset(record.data() + offset + count, 0, width - count);
}

template <typename T>
void Put(TargetRecord& record, size_t offset, T value) {
  // A byte array promises no alignment for `T`, hence the copy instead of a cast. Callers spell
  // `T` out because it sets how many bytes are written.
  std::memcpy(record.data() + offset, &value, sizeof value);
}

// The block's bytes from `offset`, `count` of them, zero where the client's
// block was shorter.
void CopyBlock(TargetRecord& record, size_t to, std::span<const uint8_t> block, size_t from,
               size_t count) {
  // This test has to come before the subtraction, which would wrap round for an offset past the
  // block's end. With a 600-byte block, a 255-byte field at 575 copies 25 bytes; the others keep
  // the zeros the record was created with.
  if (from < block.size()) {
    size_t have = std::min(count, block.size() - from);
    std::memcpy(record.data() + to, block.data() + from, have);
  }
}

// A text field of the block copied into a record field of `width` bytes; the
// record field always ends with a zero.
void CopyText(TargetRecord& record, size_t to, std::span<const uint8_t> block, size_t from,
              size_t width) {
  CopyBlock(record, to, block, from, width);
  // Overwrites the last byte copied, so a 64-byte field carries at most 63 characters of the
  // client's text.
  record[to + width - 1] = 0;
}

// On false `value` is left as it was and the caller takes its default. An empty text that the
// manager does return counts as an answer and replaces the default.
bool ManagerText(IPrefMgr* manager, const char* key, std::string* value) {
  if (manager == nullptr) return false;
  // One zero byte more than the size offered to the manager, so the buffer still ends with a zero
  // if all 64 bytes are filled.
  char buffer[kGcTextField + 1] = {};
  uint32_t size = kGcTextField;
  if (!manager->GetText(key, buffer, &size)) return false;
  *value = std::string(buffer, strnlen(buffer, kGcTextField - 1));
  return true;
}

uint32_t ManagerNumber(IPrefMgr* manager, const char* key) {
  uint32_t value = 0;
  // Set back to 0 because a call that fails may already have stored something.
  if (manager != nullptr && !manager->GetNumber(key, &value)) value = 0;
  return value;
}

}  // namespace

// ---- Menu builder ---------------------------------------------------------------

namespace {
// Command identifiers are unique in the process.
uint32_t NextCommandIdentifier() {
  // Atomic, so builders used on different threads never draw the same number.
  static std::atomic<uint32_t> next{1000};
  return next++;
}
}  // namespace

// The pointer goes into `items_` and is good only until the next item is added. The name is cut
// just as AddSubmenu cuts it, so a name longer than 63 characters still finds its submenu.
CPrefMenuBuilder::Item* CPrefMenuBuilder::FindSubmenu(const char* name, uint32_t owner) {
  std::string wanted = Cut(name, kGcTextField);
  for (Item& item : items_) {
    if (item.isSubmenu && item.owner == owner && item.submenu == wanted) {
      return &item;
    }
  }
  return nullptr;
}

bool CPrefMenuBuilder::AddSubmenu(const char* name, uint32_t owner, const char* caption,
                                  IPrefMgr* callback) {
  // Duplicates are not refused: a second submenu with the same name and owner is listed, but
  // FindSubmenu keeps returning the first, which is where later items go.
  Item item;
  item.caption = Cut(caption, kGcTextField);
  item.owner = owner;
  item.submenu = Cut(name, kGcTextField);
  item.callback = callback;
  item.isSubmenu = true;
  item.command = NextCommandIdentifier();
  items_.push_back(std::move(item));
  return true;
}

bool CPrefMenuBuilder::AddItem(uint32_t kind, uint32_t identifier, const char* caption,
                               uint32_t owner, const char* submenu) {
  Item* parent = FindSubmenu(submenu, owner);
  if (parent == nullptr) return false;
  // Kind 0 is an ordinary item and kind 1 a separator. A higher kind adds nothing yet reports
  // success, though only once its submenu has been found.
  if (kind > 1) return true;
  Item item;
  item.identifier = identifier;
  item.owner = owner;
  // All that is needed from `parent` is copied before the push_back below, which may move the
  // items and leave the pointer dangling.
  item.submenu = parent->submenu;
  item.callback = parent->callback;
  if (kind == 1) {
    // A separator draws no command identifier, and both SetItemState and Dispatch skip it.
    item.separator = true;
  } else {
    item.caption = Cut(caption, kGcTextField);
    item.command = NextCommandIdentifier();
  }
  items_.push_back(std::move(item));
  return true;
}

bool CPrefMenuBuilder::SetItemState(const char* submenu, uint32_t owner, uint32_t identifier,
                                    int32_t enabled, int32_t checked) {
  Item* parent = FindSubmenu(submenu, owner);
  if (parent == nullptr) return false;
  // Only the first matching item changes. The result tells whether the submenu exists, so an
  // unknown identifier in a known submenu still gives true.
  for (Item& item : items_) {
    if (!item.isSubmenu && !item.separator && item.identifier == identifier &&
        item.owner == owner && item.submenu == parent->submenu) {
      item.enabled = enabled > 0;
      item.checked = checked > 0;
      break;
    }
  }
  return true;
}

bool CPrefMenuBuilder::Dispatch(uint32_t command) {
  for (const Item& item : items_) {
    // Submenus hold a command identifier too, but choosing one runs nothing. The manager is handed
    // its own identifier, not the process-wide command number.
    if (item.command == command && !item.isSubmenu && !item.separator && item.callback != nullptr) {
      item.callback->MenuCommand(item.identifier);
      return true;
    }
  }
  return false;
}

// ---- Preference managers ----------------------------------------------------------

namespace {
// The lines of the request that asks the managers on this thread.
thread_local std::vector<std::string>* tGathered = nullptr;
}  // namespace

void PrefMgrList::Note(void* list, const char* line) {
  if (line == nullptr) return;
  // A gathering on this thread takes precedence over the list's own sink, whichever list the line
  // came with. A repeated line is dropped here, while `notes_` receives repeats.
  if (tGathered != nullptr) {
    if (std::find(tGathered->begin(), tGathered->end(), line) == tGathered->end())
      tGathered->push_back(line);
    return;
  }
  auto* self = static_cast<PrefMgrList*>(list);
  if (self != nullptr && self->notes_) self->notes_(line);
}

// Remembers the gathering already active on this thread, so that nested ones restore each other.
// The object must end on the thread that made it, and `lines` must outlive it.
PrefMgrList::Gathering::Gathering(std::vector<std::string>& lines) : outer_(tGathered) {
  tGathered = &lines;
}

PrefMgrList::Gathering::~Gathering() { tGathered = outer_; }

// Managers and the callbacks they gave the menu builder may live in these libraries, so no menu
// command may be dispatched once the list has gone.
PrefMgrList::~PrefMgrList() {
  for (const PrefMgrEntry& entry : entries_) {
    if (entry.library == nullptr) continue;
    // A library another list still holds must not keep this list's sink.
    if (auto setNotes = reinterpret_cast<SetPrefMgrNotesFunction>(::dlsym(entry.library, kSetPrefMgrNotesName)))
      setNotes(nullptr, nullptr);
    ::dlclose(entry.library);
  }
}

void ScanPrefMgrPlugins(const std::string& programFolder, CPrefMenuBuilder& builder,
                        PrefMgrList& list, const std::function<void(const std::string&)>& notes) {
  // Full paths, not a change of the current folder: the folder is the
  // process's, and other threads are running when a scan happens.
  fs::path folder = fs::path(programFolder) / kPrefMgrFolder;
  std::vector<std::string> names;
  std::error_code ec;
  // A missing folder sets `ec` at once and the scan finds nothing, without a note. An error from
  // the file check below only skips that entry, because `increment` sets `ec` anew before it is
  // tested.
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    if (name.size() > 3 && name.ends_with(".so") && it->is_regular_file(ec)) names.push_back(name);
  }
  // The order decides which manager FindPrefMgr picks when several accept a kind. Comparing as
  // unsigned bytes puts "B.so" before "a.so" and names with non-ASCII bytes after both.
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    return std::lexicographical_compare(a.begin(), a.end(), b.begin(), b.end(),
                                        [](char x, char y) {
                                          return static_cast<unsigned char>(x) <
                                                 static_cast<unsigned char>(y);
                                        });
  });
  for (const std::string& name : names) {
    std::string path = (folder / name).string();
    // RTLD_NOW makes an unresolved symbol fail here rather than in a later call; RTLD_LOCAL keeps
    // the plug-ins' symbols, which share the same export names, apart.
    void* library = ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (library == nullptr) {
      // `dlerror` may return null, and adding a null pointer to a string is undefined.
      const char* why = ::dlerror();
      notes(path + ": not loaded: " + (why != nullptr ? why : "unknown error"));
      continue;
    }
    auto get = reinterpret_cast<GetPrefMgrFunction>(::dlsym(library, kGetPrefMgrName));
    if (get == nullptr) {
      notes(path + ": passed over: it does not export GetPrefMgr");
      ::dlclose(library);
      continue;
    }
    // Set before the manager is asked for, so lines it gives while starting up are heard. The
    // library now holds the list's address, which must stay valid until the list's destructor
    // clears it.
    if (auto setNotes = reinterpret_cast<SetPrefMgrNotesFunction>(::dlsym(library, kSetPrefMgrNotesName)))
      setNotes(&PrefMgrList::Note, &list);
    IPrefMgr* manager = nullptr;
    get(&manager, &builder);
    if (manager == nullptr) {
      ::dlclose(library);
      continue;
    }
    // From here the list owns the library handle and closes it.
    list.Add({library, manager});
  }
}

// Null when no manager accepts the kind; BuildTargetRecord then uses the defaults.
IPrefMgr* FindPrefMgr(const PrefMgrList& list, uint32_t kind) {
  for (const PrefMgrEntry& entry : list.Entries()) {
    if (entry.manager != nullptr && entry.manager->AcceptsTargetKind(kind)) return entry.manager;
  }
  return nullptr;
}

// ---- Target record ---------------------------------------------------------------

uint32_t RecordKind(const TargetRecord& record) {
  uint32_t kind;
  std::memcpy(&kind, record.data(), sizeof kind);
  return kind;
}

// A field with no zero in it yields exactly `width` bytes, never more.
std::string RecordText(const TargetRecord& record, size_t offset, size_t width) {
  const char* text = reinterpret_cast<const char*>(record.data() + offset);
  return std::string(text, strnlen(text, width));
}

namespace {

struct Ps2Protocol {
  const char* name;
  uint16_t code;
  const char* port;
};
// The codes link to the switch in ChooseCommPlugin, so a new row needs a case there as well.
constexpr Ps2Protocol kPs2Protocols[] = {
    {"T10K-TCP/IP", 10, "8510"},
    {"DEBUG-USB", 12, "9000"},
    {"DEBUG-ILink", 14, ""},
};

// Offsets of the PlayStation 2 client block.
constexpr size_t kBlockQuiet = 0;
// Offsets count from the byte after the kind. Each text field runs up to the next offset: 1 + 64 =
// 65, 65 + 255 = 320, 320 + 255 = 575, 575 + 255 = 830.
constexpr size_t kBlockProtocol = 1;
constexpr size_t kBlockAlternatives = 65;
constexpr size_t kBlockEeFolder = 320;
constexpr size_t kBlockIopFolder = 575;
constexpr size_t kBlockDrive = 830;
constexpr size_t kBlockHostIoRoot = 833;

void BuildGameCube(TargetRecord& record, std::span<const uint8_t> block, IPrefMgr* manager) {
  // 680 is also `kGcProtocol`: the client's bytes stop where the manager's fields begin, so a
  // longer block cannot set the protocol or the scripts.
  CopyBlock(record, kGcBlockOffset, block, 0, 680);
  std::string text;
  PutText(record, kGcBlockOffset + kGcProtocol, kGcTextField,
          ManagerText(manager, "protocol", &text) ? text : kDefaultProtocol);
  uint8_t useScript = 1;
  // Set again to 1 after a failed call, which may have changed the value.
  if (manager == nullptr || !manager->GetBoolean("use_script", &useScript)) useScript = 1;
  Put<uint16_t>(record, kGcBlockOffset + kGcUseScript, useScript);
  PutText(record, kGcBlockOffset + kGcLoadScript, kGcTextField,
          ManagerText(manager, "load_script", &text) ? text : kDefaultLoadScript);
  PutText(record, kGcBlockOffset + kGcStopScript, kGcTextField,
          ManagerText(manager, "stop_script", &text) ? text : kDefaultStopScript);
}

void BuildPlayStation2(TargetRecord& record, std::span<const uint8_t> block, IPrefMgr* manager,
                       bool* quiet) {
  uint8_t quietByte = block.size() > kBlockQuiet ? block[kBlockQuiet] : 0;
  *quiet = quietByte != 0;
  // A scratch record, used only so that CopyText can cut and end the protocol name.
  TargetRecord name{};
  CopyText(name, 0, block, kBlockProtocol, 64);
  std::string protocol = RecordText(name, 0, 64);
  // The name must match exactly. Without a match the version, code and port stay zero, and
  // ChooseCommPlugin then names no library.
  for (const Ps2Protocol& row : kPs2Protocols) {
    if (protocol == row.name) {
      Put<uint16_t>(record, kPs2Version, 102);
      Put<uint16_t>(record, kPs2Protocol, row.code);
      PutText(record, kPs2Port, kPs2Alternatives - kPs2Port, row.port);
      break;
    }
  }
  CopyText(record, kPs2Alternatives, block, kBlockAlternatives, 255);
  record[kPs2Quiet] = quietByte;
  CopyText(record, kPs2EeFolder, block, kBlockEeFolder, 255);
  CopyText(record, kPs2IopFolder, block, kBlockIopFolder, 255);
  CopyBlock(record, kPs2Drive, block, kBlockDrive, 1);
  // The 512 bytes from 328 end at 840, right where the EE folder field begins.
  CopyText(record, kPs2HostIoRoot, block, kBlockHostIoRoot, 512);
  Put<uint32_t>(record, kPs2Timeout, ManagerNumber(manager, "timeout"));
  Put<uint32_t>(record, kPs2Priority, ManagerNumber(manager, "priority"));
  Put<uint32_t>(record, kPs2EeBoot, ManagerNumber(manager, "ee_boot"));
  Put<uint32_t>(record, kPs2IopBoot, ManagerNumber(manager, "iop_boot"));
  // Set whether or not the protocol matched a row, so it does not show that a plug-in can be
  // chosen.
  record[kPs2Complete] = 1;
}

}  // namespace

TargetRecord BuildTargetRecord(uint32_t kind, std::span<const uint8_t> block, IPrefMgr* manager,
                               bool* quiet) {
  // Starts as all zeros, which the builders rely on for short blocks. A kind other than 1 or 2
  // gets a record holding just the kind.
  TargetRecord record{};
  Put<uint32_t>(record, 0, kind);
  *quiet = false;
  if (kind == 2) {
    BuildGameCube(record, block, manager);
  } else if (kind == 1) {
    BuildPlayStation2(record, block, manager, quiet);
  }
  return record;
}

// ---- Dev-kit plug-ins ---------------------------------------------------------------

CommPluginChoice ChooseCommPlugin(const TargetRecord& record) {
  uint32_t kind = RecordKind(record);
  if (kind == 2) {
    std::string protocol = RecordText(record, kGcBlockOffset + kGcProtocol, kGcTextField);
    // Any protocol but the TDEV name, even an unknown or empty one, takes the dolphin library.
    return {protocol == comm::devkit::kProtocolTdev ? "kvcptdev.dll" : "kvcpdolphin.dll", 101};
  }
  if (kind == 1) {
    uint16_t code;
    std::memcpy(&code, record.data() + kPs2Protocol, sizeof code);
    switch (code) {
      case 10: return {"kvcpdeci2.dll", 102};
      case 12: return {"kvcpat.dll", 102};
      case 14: return {"kvcp1394.dll", 102};
      default: break;
    }
  }
  return {};
}

std::string UnknownProtocolText(const TargetRecord& record) {
  using namespace comm::devkit;
  if (RecordKind(record) != 2) return {};
  std::string protocol = RecordText(record, kGcBlockOffset + kGcProtocol, kGcTextField);
  // An empty name is the GDEV route's as well.
  for (const char* known : {kProtocolTdev, kProtocolGdev, kProtocolDdh, ""})
    if (protocol == known) return {};
  return std::string("Tesk: protocol \"") + protocol + "\" is none of \"" + kProtocolTdev + "\", \"" +
         kProtocolGdev + "\" and \"" + kProtocolDdh + "\" (letter case and blanks count): the GDEV route " +
         "(kvcpdolphin) is taken";
}

std::string FindCommPluginFile(const std::string& programFolder, const std::string& library) {
  std::string stem = library;
  // Cuts at the last dot: "kvcpat.dll" becomes "kvcpat" and then "kvcpat.so".
  if (size_t dot = stem.rfind('.'); dot != std::string::npos) stem.resize(dot);
  const std::string wanted = stem + ".so";
  fs::path folder = fs::path(programFolder) / kCommPluginFolder;
  std::vector<std::string> matches;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    std::string name = it->path().filename().string();
    // Keeps the name as the folder spells it, since the path must open on a file system where case
    // counts.
    if (text::EqualsIgnoringCase(name, wanted) && it->is_regular_file(ec)) matches.push_back(name);
  }
  if (matches.empty()) return {};
  // Names that differ only in case: the first in byte order, so the choice
  // does not depend on the order the folder lists them in.
  std::sort(matches.begin(), matches.end());
  return (folder / matches.front()).string();
}

// The caller owns the handle returned. Null does not tell a missing file from one that failed to
// load.
void* LoadCommPlugin(const std::string& programFolder, const std::string& library) {
  std::string path = FindCommPluginFile(programFolder, library);
  if (path.empty()) return nullptr;
  return ::dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
}

std::string InterfaceVersionText(uint32_t version, const std::string& library) {
  // Printed as a signed number, so 0xFFFFFFFF reads as -1.
  return "Server Error: interface version " + std::to_string(static_cast<int32_t>(version)) +
         " of " + library + " is not supported\r\n";
}

}  // namespace vx::tesk
