// Exports the "GCN CL Data" panel: its request entry, its self-description
// and the settings conversions the IDE calls by name.
#include "gcn_cl_panel.h"
#include "vx/plugin/description.h"
#include "vx/plugin/export.h"

namespace {

constexpr vx::PanelFlags kFlags{.version = vx::kPanelFlagsVersion,
                                .kind = vx::kPanelKind,
                                .earliestInterfaceVersion = 6,
                                .flags = 0xE0000000,
                                .panelFamily = vx::FourCC("bend"),
                                .newestInterfaceVersion = 12,
                                .dataVersion = vx::cl::kGcnClDataVersion,
                                .panelScope = 2};

}  // namespace

VX_DEFINE_PANEL_EXPORTS(kFlags, "GCN CL Data", "GCN Command Line Options")

VX_PLUGIN_ENTRY(GcnClPanelMain);
short GcnClPanelMain(VXPluginPrivateContext* ctx) { return vx::cl::panel::PanelMain(ctx); }

extern "C" VX_EXPORT int16_t ReadSettings(VXPluginPrivateContext* ctx) {
  return vx::cl::panel::ReadSettings(ctx);
}
extern "C" VX_EXPORT int16_t WriteSettings(VXPluginPrivateContext* ctx) {
  return vx::cl::panel::WriteSettings(ctx);
}
