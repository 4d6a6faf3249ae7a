#include "remote_panel.h"

#include <cstring>
#include <memory>
#include <string>

namespace vx::cl::panel {

namespace {

VXErr RecordToDialog(VXPluginPrivateContext* ctx) {
  LockedRecord rec(ctx, CurrentRecord(ctx));
  auto r = rec.Copy<RemotePrefs>();
  VXErr joined = 0;
  joined |= VXPanelSetItemText(ctx, kIpAddressItem, std::string(FieldText(r->ipAddress)).c_str());
  joined |=
      VXPanelSetItemText(ctx, kRemotePortItem, std::string(FieldText(r->remotePort)).c_str());
  return joined;
}

VXErr DialogToRecord(VXPluginPrivateContext* ctx) {
  VXMemHandle h = CurrentRecord(ctx);
  // Writing the whole record back needs a whole record's room.
  GrowToSize(ctx, h, kRemotePrefsSize);
  LockedRecord rec(ctx, h);
  auto r = rec.Copy<RemotePrefs>();
  r->version = kRemotePrefsVersion;
  r->reserved = 0;
  VXErr joined = 0;
  joined |= VXPanelGetItemText(ctx, kIpAddressItem, r->ipAddress, sizeof r->ipAddress);
  joined |= VXPanelGetItemText(ctx, kRemotePortItem, r->remotePort, sizeof r->remotePort);
  if (joined != 0) return joined;
  rec.Store(*r);
  return kNoErr;
}

}  // namespace

void FillRemoteFactorySettings(RemotePrefs* record) {
  std::memset(record, 0, sizeof *record);
  record->version = kRemotePrefsVersion;
}

bool SameRemoteSettings(const RemotePrefs& a, const RemotePrefs& b) {
  return FieldText(a.ipAddress) == FieldText(b.ipAddress) &&
         FieldText(a.remotePort) == FieldText(b.remotePort);
}

VXErr RemoteReadSettings(VXPluginPrivateContext* ctx) {
  return Guarded([&]() -> VXErr {
    VXMemHandle h = CurrentRecord(ctx);
    Check(VXResizeMemHandle(ctx, h, kRemotePrefsSize));
    LockedRecord rec(ctx, h);
    auto r = std::make_unique<RemotePrefs>();
    FillRemoteFactorySettings(r.get());
    VXErr result = kNoErr;
    // The first failure ends the reading; what was not reached keeps its
    // factory value.
    auto readText = [&](const char* key, auto& field) {
      const char* text = nullptr;
      result = VXReadStringSetting(ctx, key, &text);
      if (result == kNoErr && text != nullptr) SetFieldText(field, text);
      return result == kNoErr;
    };
    (void)(readText("IPAddress", r->ipAddress) && readText("Remote_Port", r->remotePort));
    rec.Store(*r);
    return result;
  });
}

VXErr RemoteWriteSettings(VXPluginPrivateContext* ctx) {
  return Guarded([&]() -> VXErr {
    LockedRecord rec(ctx, CurrentRecord(ctx));
    auto r = rec.Copy<RemotePrefs>();
    VXErr result = VXWriteStringSetting(ctx, "IPAddress", std::string(FieldText(r->ipAddress)).c_str());
    if (result == kNoErr)
      result = VXWriteStringSetting(ctx, "Remote_Port", std::string(FieldText(r->remotePort)).c_str());
    return result;
  });
}

short RemotePanelMain(VXPluginPrivateContext* ctx) {
  static const PanelTraits<RemotePrefs> kTraits{
      .version = kRemotePrefsVersion,
      .dialog = kRemoteDialog,
      .fillFactorySettings = &FillRemoteFactorySettings,
      .sameSettings = &SameRemoteSettings,
      .recordToDialog = &RecordToDialog,
      .dialogToRecord = &DialogToRecord,
      .readSettings = &RemoteReadSettings,
      .writeSettings = &RemoteWriteSettings,
  };
  return PanelDispatch(ctx, kTraits);
}

}  // namespace vx::cl::panel
