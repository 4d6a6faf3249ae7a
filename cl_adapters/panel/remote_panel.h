// The TDEV connection panel ("GCN DEder"): the network address and port of
// a TDEV development kit, edited in two text items. It is built on the
// option panels' shared skeleton.
#pragma once

#include <cstddef>
#include <cstdint>

#include "panel_dialog.h"
#include "panel_skeleton.h"
#include "vx/plugin/records.h"

namespace vx::cl::panel {

inline constexpr char kRemotePanel[] = "GCN DEder";
inline constexpr uint16_t kRemotePrefsVersion = 1;

// The record the host keeps under the panel's name; stored with the
// project, so its layout is fixed.
struct RemotePrefs {
  uint16_t version;      // 1
  uint16_t reserved;     // 0
  char ipAddress[256];   // "IPAddress", as typed
  char remotePort[8];    // "Remote_Port", as typed
  uint8_t reservedTail[1780];  // kept as it is
};
static_assert(sizeof(RemotePrefs) == 2048);
static_assert(offsetof(RemotePrefs, ipAddress) == 4);
static_assert(offsetof(RemotePrefs, remotePort) == 260);
static_assert(offsetof(RemotePrefs, reservedTail) == 268);

inline constexpr int32_t kRemotePrefsSize = static_cast<int32_t>(sizeof(RemotePrefs));

// Dialog resource and its items.
inline constexpr int16_t kRemoteDialog = 1000;
inline constexpr int32_t kIpAddressItem = 1053;
inline constexpr int32_t kRemotePortItem = 2015;
inline constexpr int32_t kRemotePortLabel = 1052;

inline constexpr DialogItemResource kRemoteDialogItems[] = {
    {kUnreachedLabel, DialogItemKind::kLabel, 5, 8, 43, 8, "IP Address : "},
    {kIpAddressItem, DialogItemKind::kSingleLineEdit, 55, 5, 100, 12, ""},
    {kRemotePortLabel, DialogItemKind::kLabel, 5, 28, 43, 8, "Remote Port : "},
    {kRemotePortItem, DialogItemKind::kSingleLineEdit, 55, 25, 100, 12, ""},
};
inline constexpr DialogResource kRemoteDialogResource = {kRemoteDialog, 292, 183, "MS Sans Serif", 8,
                                                         kRemoteDialogItems};

short RemotePanelMain(VXPluginPrivateContext* ctx);
VXErr RemoteReadSettings(VXPluginPrivateContext* ctx);
VXErr RemoteWriteSettings(VXPluginPrivateContext* ctx);

// Factory settings: every byte 0, version 1.
void FillRemoteFactorySettings(RemotePrefs* record);
// Two records are the same to the user when both texts are.
bool SameRemoteSettings(const RemotePrefs& a, const RemotePrefs& b);

}  // namespace vx::cl::panel
