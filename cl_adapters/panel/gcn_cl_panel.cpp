#include "gcn_cl_panel.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <string_view>

#include "vx/plugin/zentrel.h"

namespace vx::cl::panel {

using namespace vx::zentrel4;

namespace {

// A failing host call ends the request with its result; thrown from deep in
// a handler and caught by the handler itself, after the guards below have
// unlocked what was locked.
struct HostFailure {
  VXErr code;
};

void Check(VXErr err) {
  if (err != kNoErr) throw HostFailure{err};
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
  std::unique_ptr<GcnClData> Copy() const {
    auto copy = std::make_unique<GcnClData>();
    std::memset(copy.get(), 0, sizeof *copy);
    std::memcpy(copy.get(), data_, std::min(size_, sizeof *copy));
    return copy;
  }
  // Writes a whole record back; the caller has made the handle big enough.
  void Store(const GcnClData& record) {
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

VXMemHandle CurrentRecord(VXPluginPrivateContext* ctx) {
  VXMemHandle h = nullptr;
  Check(VXPanelGetCurrentPrefs(ctx, &h));
  return h;
}

// Makes the handle hold at least a whole record, keeping its content; done
// while the handle is unlocked.
void GrowToFullSize(VXPluginPrivateContext* ctx, VXMemHandle h) {
  int32_t size = 0;
  Check(VXGetMemHandleSize(ctx, h, &size));
  if (size < kGcnClDataSize) Check(VXResizeMemHandle(ctx, h, kGcnClDataSize));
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

struct TextItem {
  int32_t item;
  char* (*field)(GcnClData&);
  int32_t size;
};

const TextItem kTextItems[] = {
    {kCompilerSwitchesItem, [](GcnClData& r) { return r.compilerSwitches; },
     sizeof GcnClData::compilerSwitches},
    {kLinkerSwitchesItem, [](GcnClData& r) { return r.linkerSwitches; },
     sizeof GcnClData::linkerSwitches},
    {kAssemblerSwitchesItem, [](GcnClData& r) { return r.assemblerSwitches; },
     sizeof GcnClData::assemblerSwitches},
    {kDisassemblerSwitchesItem, [](GcnClData& r) { return r.disassemblerSwitches; },
     sizeof GcnClData::disassemblerSwitches},
};

VXErr RecordToDialog(VXPluginPrivateContext* ctx) {
  LockedRecord rec(ctx, CurrentRecord(ctx));
  std::unique_ptr<GcnClData> r = rec.Copy();
  VXErr joined = 0;
  joined |= VXPanelSetItemText(ctx, kCompilerSwitchesItem,
                               std::string(FieldText(r->compilerSwitches)).c_str());
  joined |= VXPanelSetItemText(ctx, kLinkerSwitchesItem,
                               std::string(FieldText(r->linkerSwitches)).c_str());
  joined |= VXPanelSetItemText(ctx, kAssemblerSwitchesItem,
                               std::string(FieldText(r->assemblerSwitches)).c_str());
  joined |= VXPanelSetItemText(ctx, kDisassemblerSwitchesItem,
                               std::string(FieldText(r->disassemblerSwitches)).c_str());
  joined |= VXPanelSetItemValue(ctx, kLogFileItem, r->generateLogFile);
  joined |= VXPanelSetItemValue(ctx, kRecommendationsItem, r->makeSettingsRecommendations);
  return joined;
}

VXErr DialogToRecord(VXPluginPrivateContext* ctx) {
  VXMemHandle h = CurrentRecord(ctx);
  // Writing the whole record back needs a whole record's room.
  GrowToFullSize(ctx, h);
  LockedRecord rec(ctx, h);
  std::unique_ptr<GcnClData> r = rec.Copy();
  r->version = kGcnClDataVersion;
  r->reserved = 0;
  VXErr joined = 0;
  for (const TextItem& t : kTextItems) joined |= VXPanelGetItemText(ctx, t.item, t.field(*r), t.size);
  int32_t value = 0;
  joined |= VXPanelGetItemValue(ctx, kLogFileItem, &value);
  r->generateLogFile = static_cast<uint8_t>(value & 0xFF);
  value = 0;
  joined |= VXPanelGetItemValue(ctx, kRecommendationsItem, &value);
  r->makeSettingsRecommendations = static_cast<uint8_t>(value & 0xFF);
  if (joined != 0) return joined;
  rec.Store(*r);
  return kNoErr;
}

VXErr ItemHit(VXPluginPrivateContext* ctx) {
  try {
    DialogToRecord(ctx);
  } catch (const HostFailure&) {
    // The flags below still follow whatever the record now holds.
  }
  VXMemHandle current = CurrentRecord(ctx), original = nullptr, factory = nullptr;
  Check(VXPanelGetOriginalPrefs(ctx, &original));
  Check(VXPanelGetFactoryPrefs(ctx, &factory));
  LockedRecord c(ctx, current), o(ctx, original), f(ctx, factory);
  std::unique_ptr<GcnClData> cr = c.Copy(), orr = o.Copy(), fr = f.Copy();
  Check(VXPanelSetRevertFlag(ctx, SameSettings(*cr, *orr) ? 0 : 1));
  Check(VXPanelSetFactoryFlag(ctx, SameSettings(*cr, *fr) ? 0 : 1));
  return kNoErr;
}

VXErr FactorySettings(VXPluginPrivateContext* ctx) {
  VXMemHandle h = nullptr;
  Check(VXPanelGetFactoryPrefs(ctx, &h));
  Check(VXResizeMemHandle(ctx, h, kGcnClDataSize));
  LockedRecord rec(ctx, h);
  auto r = std::make_unique<GcnClData>();
  FillFactorySettings(r.get());
  rec.Store(*r);
  return rec.Unlock();
}

// The version word of a record, or none when the record is too short to
// hold one.
bool ReadVersion(const LockedRecord& rec, int16_t* version) {
  if (rec.size() < sizeof(uint16_t)) return false;
  std::memcpy(version, rec.data(), sizeof *version);
  return true;
}

VXErr UpdateRecord(VXPluginPrivateContext* ctx) {
  VXMemHandle h = CurrentRecord(ctx);
  int16_t version = 0;
  bool known;
  {
    LockedRecord rec(ctx, h);
    known = ReadVersion(rec, &version);
    Check(rec.Unlock());
  }
  if (!known || version != static_cast<int16_t>(kGcnClDataVersion)) return kWrongVersion;
  Check(VXResizeMemHandle(ctx, h, kGcnClDataSize));
  return kNoErr;
}

VXErr Validate(VXPluginPrivateContext* ctx) {
  LockedRecord rec(ctx, CurrentRecord(ctx));
  int16_t version = 0;
  if (!ReadVersion(rec, &version)) return kWrongVersion;
  // A record written on a big-endian host arrives with its version swapped.
  if (version >= 256) {
    const uint16_t u = static_cast<uint16_t>(version);
    version = static_cast<int16_t>(static_cast<uint16_t>((u >> 8) | (u << 8)));
    std::memcpy(rec.data(), &version, sizeof version);
  }
  return version == static_cast<int16_t>(kGcnClDataVersion) ? VXErr{kNoErr} : kWrongVersion;
}

template <typename Handler>
VXErr Guarded(Handler handler) {
  try {
    return handler();
  } catch (const HostFailure& f) {
    return f.code;
  }
}

}  // namespace

void FillFactorySettings(GcnClData* record) {
  std::memset(record, 0, sizeof *record);
  record->version = kGcnClDataVersion;
}

bool SameSettings(const GcnClData& a, const GcnClData& b) {
  return FieldText(a.compilerSwitches) == FieldText(b.compilerSwitches) &&
         FieldText(a.linkerSwitches) == FieldText(b.linkerSwitches) &&
         FieldText(a.assemblerSwitches) == FieldText(b.assemblerSwitches) &&
         FieldText(a.disassemblerSwitches) == FieldText(b.disassemblerSwitches) &&
         a.makeSettingsRecommendations == b.makeSettingsRecommendations &&
         a.generateLogFile == b.generateLogFile;
}

VXErr ReadSettings(VXPluginPrivateContext* ctx) {
  return Guarded([&]() -> VXErr {
    VXMemHandle h = CurrentRecord(ctx);
    Check(VXResizeMemHandle(ctx, h, kGcnClDataSize));
    LockedRecord rec(ctx, h);
    auto r = std::make_unique<GcnClData>();
    FillFactorySettings(r.get());
    VXErr result = kNoErr;
    // Fields are read in this order and the first failure ends the reading,
    // so those not reached keep their factory values.
    auto readText = [&](const char* key, auto& field) {
      const char* text = nullptr;
      result = VXReadStringSetting(ctx, key, &text);
      if (result == kNoErr && text != nullptr) SetFieldText(field, text);
      return result == kNoErr;
    };
    auto readFlag = [&](const char* key, uint8_t* byte) {
      result = VXReadBooleanSetting(ctx, key, byte);
      return result == kNoErr;
    };
    (void)(readText("CompilerSwitches", r->compilerSwitches) &&
           readText("LinkerSwitches", r->linkerSwitches) &&
           readText("AssemblerSwitches", r->assemblerSwitches) &&
           readText("DisassemblerSwitches", r->disassemblerSwitches) &&
           readFlag("MakeSettingsRecommendations", &r->makeSettingsRecommendations) &&
           readFlag("GenerateLogFile", &r->generateLogFile));
    rec.Store(*r);
    return result;
  });
}

VXErr WriteSettings(VXPluginPrivateContext* ctx) {
  return Guarded([&]() -> VXErr {
    LockedRecord rec(ctx, CurrentRecord(ctx));
    std::unique_ptr<GcnClData> r = rec.Copy();
    VXErr result = kNoErr;
    auto text = [&](const char* key, std::string_view value) {
      result = VXWriteStringSetting(ctx, key, std::string(value).c_str());
      return result == kNoErr;
    };
    auto flag = [&](const char* key, uint8_t value) {
      result = VXWriteBooleanSetting(ctx, key, value);
      return result == kNoErr;
    };
    (void)(text("CompilerSwitches", FieldText(r->compilerSwitches)) &&
           text("LinkerSwitches", FieldText(r->linkerSwitches)) &&
           text("AssemblerSwitches", FieldText(r->assemblerSwitches)) &&
           text("DisassemblerSwitches", FieldText(r->disassemblerSwitches)) &&
           flag("MakeSettingsRecommendations", r->makeSettingsRecommendations) &&
           flag("GenerateLogFile", r->generateLogFile));
    return result;
  });
}

short PanelMain(VXPluginPrivateContext* ctx) {
  int32_t request = 0;
  if (VXErr err = VXGetPluginRequest(ctx, &request); err != kNoErr) return err;
  switch (request) {
    case kRequestInitialize:
    case kRequestTerminate:
    case 1:
    case 8:
      return kNoErr;
    case kPanelSetUp:
      return VXPanelAppendItems(ctx, kDialog);
    case kPanelRecordToDialog:
      return Guarded([&] { return RecordToDialog(ctx); });
    case kPanelDialogToRecord:
      return Guarded([&] { return DialogToRecord(ctx); });
    case kPanelItemHit:
      return Guarded([&] { return ItemHit(ctx); });
    case kPanelFactorySettings:
      return Guarded([&] { return FactorySettings(ctx); });
    case kPanelUpdateRecord:
      return Guarded([&] { return UpdateRecord(ctx); });
    case kPanelValidate:
      return Guarded([&] { return Validate(ctx); });
    case kPanelReadSettings:
      return ReadSettings(ctx);
    case kPanelWriteSettings:
      return WriteSettings(ctx);
    default:
      return kNotHandled;
  }
}

}  // namespace vx::cl::panel
