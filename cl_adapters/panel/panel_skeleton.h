// What the option panels of the command-line adapters share: the request
// table, the record locking and the error convention (a failing host call
// ends the request with its result, after unlocking what was locked), the
// version checks and the Revert and Factory Settings flags. Each panel
// gives its record type and the handlers that know its fields.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

#include "vx/plugin/records.h"
#include "vx/plugin/zentrel.h"

namespace vx::cl::panel {

// The panels speak the newer interface.
using namespace vx::zentrel4;

// Requests the host sends to an option panel.
enum : int32_t {
  kPanelSetUp = 0,
  kPanelRecordToDialog = 2,
  kPanelDialogToRecord = 3,
  kPanelItemHit = 5,
  kPanelFactorySettings = 9,
  kPanelUpdateRecord = 10,
  kPanelValidate = 26,
  kPanelReadSettings = 28,
  kPanelWriteSettings = 29,
};

// Answer to a record of another version.
inline constexpr VXErr kWrongVersion = 1000;
// Answer to a request the panel does not handle.
inline constexpr VXErr kNotHandled = 2;

// A failing host call ends the request with its result; thrown from deep in
// a handler and caught by the handler itself, after the guards below have
// unlocked what was locked.
struct HostFailure {
  VXErr code;
};

inline void Check(VXErr err) {
  if (err != kNoErr) throw HostFailure{err};
}

template <typename Handler>
VXErr Guarded(Handler handler) {
  try {
    return handler();
  } catch (const HostFailure& f) {
    return f.code;
  }
}

// A record handle locked for the life of the object.
class LockedRecord {
 public:
  LockedRecord(VXPluginPrivateContext* ctx, VXMemHandle handle) : ctx_(ctx), handle_(handle) {
    int32_t size = 0;
    Check(VXGetMemHandleSize(ctx_, handle_, &size));
    void* p = nullptr;
    Check(VXLockMemHandle(ctx_, handle_, 0, &p));
    data_ = static_cast<uint8_t*>(p);
    size_ = size > 0 ? static_cast<size_t>(size) : 0;
  }
  ~LockedRecord() {
    if (data_ != nullptr) VXUnlockMemHandle(ctx_, handle_);
  }
  LockedRecord(const LockedRecord&) = delete;
  LockedRecord& operator=(const LockedRecord&) = delete;

  // Unlocks now, answering the host's result.
  VXErr Unlock() {
    data_ = nullptr;
    return VXUnlockMemHandle(ctx_, handle_);
  }

  // A copy of the record; a record shorter than the full size (one the host
  // made empty, or one from an older panel) reads as zero past its end.
  template <typename Record>
  std::unique_ptr<Record> Copy() const {
    auto copy = std::make_unique<Record>();
    std::memset(copy.get(), 0, sizeof *copy);
    std::memcpy(copy.get(), data_, std::min(size_, sizeof *copy));
    return copy;
  }
  // Writes a whole record back; the caller has made the handle big enough.
  template <typename Record>
  void Store(const Record& record) {
    std::memcpy(data_, &record, std::min(size_, sizeof record));
  }
  uint8_t* data() const { return data_; }
  size_t size() const { return size_; }

 private:
  VXPluginPrivateContext* ctx_;
  VXMemHandle handle_;
  uint8_t* data_ = nullptr;
  size_t size_ = 0;
};

inline VXMemHandle CurrentRecord(VXPluginPrivateContext* ctx) {
  VXMemHandle h = nullptr;
  Check(VXPanelGetCurrentPrefs(ctx, &h));
  return h;
}

// Makes the handle hold at least size bytes, keeping its content; done
// while the handle is unlocked.
inline void GrowToSize(VXPluginPrivateContext* ctx, VXMemHandle h, int32_t size) {
  int32_t now = 0;
  Check(VXGetMemHandleSize(ctx, h, &now));
  if (now < size) Check(VXResizeMemHandle(ctx, h, size));
}

// A text field read as the C string it holds, never past the field.
template <size_t N>
std::string_view FieldText(const char (&field)[N]) {
  return {field, strnlen(field, N - 1)};
}

template <size_t N>
void SetFieldText(char (&field)[N], std::string_view text) {
  std::memset(field, 0, N);
  std::memcpy(field, text.data(), std::min(text.size(), N - 1));
}

// Reads the named settings of a record one after another. Each read answers
// whether to go on: the first failure ends the reading (chained with &&),
// so the fields not reached keep what they held. A missing text leaves its
// field as it is.
class SettingsReader {
 public:
  explicit SettingsReader(VXPluginPrivateContext* ctx) : ctx_(ctx) {}

  template <size_t N>
  bool Text(const char* key, char (&field)[N]) {
    const char* text = nullptr;
    result_ = VXReadStringSetting(ctx_, key, &text);
    if (result_ == kNoErr && text != nullptr) SetFieldText(field, text);
    return result_ == kNoErr;
  }
  bool Flag(const char* key, uint8_t* byte) {
    result_ = VXReadBooleanSetting(ctx_, key, byte);
    return result_ == kNoErr;
  }
  VXErr Result() const { return result_; }

 private:
  VXPluginPrivateContext* ctx_;
  VXErr result_ = kNoErr;
};

// Writes named settings one after another, the first failure ending the
// writing in the same way.
class SettingsWriter {
 public:
  explicit SettingsWriter(VXPluginPrivateContext* ctx) : ctx_(ctx) {}

  bool Text(const char* key, std::string_view value) {
    result_ = VXWriteStringSetting(ctx_, key, std::string(value).c_str());
    return result_ == kNoErr;
  }
  bool Flag(const char* key, uint8_t value) {
    result_ = VXWriteBooleanSetting(ctx_, key, value);
    return result_ == kNoErr;
  }
  VXErr Result() const { return result_; }

 private:
  VXPluginPrivateContext* ctx_;
  VXErr result_ = kNoErr;
};

// The version word of a record, or none when the record is too short to
// hold one.
inline bool ReadVersion(const LockedRecord& rec, int16_t* version) {
  if (rec.size() < sizeof(uint16_t)) return false;
  std::memcpy(version, rec.data(), sizeof *version);
  return true;
}

// What a panel gives the skeleton: its record type (a version word first),
// version, dialog and field handlers.
template <typename Record>
struct PanelTraits {
  uint16_t version;
  int16_t dialog;
  void (*fillFactorySettings)(Record*);
  bool (*sameSettings)(const Record&, const Record&);
  VXErr (*recordToDialog)(VXPluginPrivateContext*);
  VXErr (*dialogToRecord)(VXPluginPrivateContext*);
  VXErr (*readSettings)(VXPluginPrivateContext*);
  VXErr (*writeSettings)(VXPluginPrivateContext*);
};

template <typename Record>
VXErr ItemHit(VXPluginPrivateContext* ctx, const PanelTraits<Record>& t) {
  try {
    t.dialogToRecord(ctx);
  } catch (const HostFailure&) {
    // The flags below still follow whatever the record now holds.
  }
  VXMemHandle current = CurrentRecord(ctx), original = nullptr, factory = nullptr;
  Check(VXPanelGetOriginalPrefs(ctx, &original));
  Check(VXPanelGetFactoryPrefs(ctx, &factory));
  LockedRecord c(ctx, current), o(ctx, original), f(ctx, factory);
  auto cr = c.Copy<Record>(), orr = o.Copy<Record>(), fr = f.Copy<Record>();
  Check(VXPanelSetRevertFlag(ctx, t.sameSettings(*cr, *orr) ? 0 : 1));
  Check(VXPanelSetFactoryFlag(ctx, t.sameSettings(*cr, *fr) ? 0 : 1));
  return kNoErr;
}

template <typename Record>
VXErr FactorySettings(VXPluginPrivateContext* ctx, const PanelTraits<Record>& t) {
  VXMemHandle h = nullptr;
  Check(VXPanelGetFactoryPrefs(ctx, &h));
  Check(VXResizeMemHandle(ctx, h, static_cast<int32_t>(sizeof(Record))));
  LockedRecord rec(ctx, h);
  auto r = std::make_unique<Record>();
  t.fillFactorySettings(r.get());
  rec.Store(*r);
  return rec.Unlock();
}

template <typename Record>
VXErr UpdateRecord(VXPluginPrivateContext* ctx, const PanelTraits<Record>& t) {
  VXMemHandle h = CurrentRecord(ctx);
  int16_t version = 0;
  bool known;
  {
    LockedRecord rec(ctx, h);
    known = ReadVersion(rec, &version);
    Check(rec.Unlock());
  }
  if (!known || version != static_cast<int16_t>(t.version)) return kWrongVersion;
  Check(VXResizeMemHandle(ctx, h, static_cast<int32_t>(sizeof(Record))));
  return kNoErr;
}

inline VXErr Validate(VXPluginPrivateContext* ctx, uint16_t expected) {
  LockedRecord rec(ctx, CurrentRecord(ctx));
  int16_t version = 0;
  if (!ReadVersion(rec, &version)) return kWrongVersion;
  // A record written on a big-endian host arrives with its version swapped.
  if (version >= 256) {
    const uint16_t u = static_cast<uint16_t>(version);
    version = static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
    std::memcpy(rec.data(), &version, sizeof version);
  }
  return version == static_cast<int16_t>(expected) ? VXErr{kNoErr} : kWrongVersion;
}

// The panel entry: answers one request (the panel never ends the request
// itself).
template <typename Record>
short PanelDispatch(VXPluginPrivateContext* ctx, const PanelTraits<Record>& t) {
  int32_t request = 0;
  if (VXErr err = VXGetPluginRequest(ctx, &request); err != kNoErr) return err;
  switch (request) {
    case kRequestInitialize:
    case kRequestTerminate:
    case 1:
    case 8:
      return kNoErr;
    case kPanelSetUp:
      return VXPanelAppendItems(ctx, t.dialog);
    case kPanelRecordToDialog:
      return Guarded([&] { return t.recordToDialog(ctx); });
    case kPanelDialogToRecord:
      return Guarded([&] { return t.dialogToRecord(ctx); });
    case kPanelItemHit:
      return Guarded([&] { return ItemHit(ctx, t); });
    case kPanelFactorySettings:
      return Guarded([&] { return FactorySettings(ctx, t); });
    case kPanelUpdateRecord:
      return Guarded([&] { return UpdateRecord(ctx, t); });
    case kPanelValidate:
      return Guarded([&] { return Validate(ctx, t.version); });
    case kPanelReadSettings:
      return t.readSettings(ctx);
    case kPanelWriteSettings:
      return t.writeSettings(ctx);
    default:
      return kNotHandled;
  }
}

}  // namespace vx::cl::panel
