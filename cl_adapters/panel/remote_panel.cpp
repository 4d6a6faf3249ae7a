/*
 * Carries an address and a port, both as text, between the host's preference record, two dialog
 * items and named settings. RemotePanelMain passes the handlers to PanelDispatch, which guards the
 * dialog ones against HostFailure; the two settings handlers guard themselves.
 */
#include "remote_panel.h"

#include <cstring>
#include <memory>
#include <string>

namespace vx::cl::panel {

namespace {

VXErr RecordToDialog(VXPluginPrivateContext* ctx) {
  LockedRecord rec(ctx, CurrentRecord(ctx));
  auto r = rec.Copy<RemotePrefs>();
  // Both items are tried even if the first fails; a nonzero value says that something failed, not
  // which call.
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
  // The version and reserved words are set afresh below, whatever the copy held, so storing also
  // stamps the current version.
  auto r = rec.Copy<RemotePrefs>();
  r->version = kRemotePrefsVersion;
  r->reserved = 0;
  VXErr joined = 0;
  joined |= VXPanelGetItemText(ctx, kIpAddressItem, r->ipAddress, sizeof r->ipAddress);
  joined |= VXPanelGetItemText(ctx, kRemotePortItem, r->remotePort, sizeof r->remotePort);
  // Returning before Store keeps the old address and port together when either item cannot be
  // read.
  if (joined != 0) return joined;
  rec.Store(*r);
  return kNoErr;
}

}  // namespace

void FillRemoteFactorySettings(RemotePrefs* record) {
  std::memset(record, 0, sizeof *record);
  record->version = kRemotePrefsVersion;
}

// The port is compared as text, not as a number, so "80" and "080" count as different settings.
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
    // The first failure ends the reading; what was not reached keeps its
    // factory value.
    SettingsReader read(ctx);
    (void)(read.Text("IPAddress", r->ipAddress) && read.Text("Remote_Port", r->remotePort));
    // A failure on Remote_Port still stores the address just read, with the port left empty, and
    // the caller gets the error.
    rec.Store(*r);
    return read.Result();
  });
}

VXErr RemoteWriteSettings(VXPluginPrivateContext* ctx) {
  return Guarded([&]() -> VXErr {
    LockedRecord rec(ctx, CurrentRecord(ctx));
    // Copy pads a short record with zeros, so an empty one is written out as two empty texts.
    auto r = rec.Copy<RemotePrefs>();
    SettingsWriter write(ctx);
    (void)(write.Text("IPAddress", FieldText(r->ipAddress)) &&
           write.Text("Remote_Port", FieldText(r->remotePort)));
    return write.Result();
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
