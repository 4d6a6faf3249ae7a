// Exports the TDEV connection panel: its request entry, its self-description
// and the settings conversions the IDE calls by name.
#include "remote_panel.h"
#include "vx/plugin/description.h"
#include "vx/plugin/export.h"

namespace {

// dataVersion takes kRemotePrefsVersion, so the version announced here and the one the stored
// record carries change together.
constexpr vx::PanelFlags kFlags{.version = vx::kPanelFlagsVersion,
                                .kind = vx::kPanelKind,
                                .earliestInterfaceVersion = 6,
                                .flags = 0xE0000000,
                                .panelFamily = vx::FourCC("dbug"),
                                .newestInterfaceVersion = 12,
                                .dataVersion = vx::cl::panel::kRemotePrefsVersion,
                                .panelScope = 0};

}  // namespace

// The first name spells out kRemotePanel as a literal. The host keeps the record under that name,
// so the two must stay equal.
VX_DEFINE_PANEL_EXPORTS(kFlags, "GCN DEder", "GCN TDEV Settings")

VX_PLUGIN_ENTRY(GcnRemotePanelMain);
short GcnRemotePanelMain(VXPluginPrivateContext* ctx) {
  return vx::cl::panel::RemotePanelMain(ctx);
}

// C linkage keeps the exported name plain, since it is looked up by name; the VXErr is narrowed to
// int16_t.
extern "C" VX_EXPORT int16_t ReadSettings(VXPluginPrivateContext* ctx) {
  return vx::cl::panel::RemoteReadSettings(ctx);
}
extern "C" VX_EXPORT int16_t WriteSettings(VXPluginPrivateContext* ctx) {
  return vx::cl::panel::RemoteWriteSettings(ctx);
}
