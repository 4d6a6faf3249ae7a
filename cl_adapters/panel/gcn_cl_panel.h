// The "GCN CL Data" option panel: puts the record into its dialog items and
// back, tells the host when the record differs from the saved and factory
// ones, checks the record's version and converts it to and from named
// settings.
#pragma once

#include <cstdint>

#include "gcn_cl_data.h"
#include "panel_skeleton.h"
#include "vx/plugin/records.h"

namespace vx::cl::panel {

// Dialog resource and its items.
inline constexpr int16_t kDialog = 1000;
inline constexpr int32_t kCompilerSwitchesItem = 1053;
inline constexpr int32_t kLinkerSwitchesItem = 1057;
inline constexpr int32_t kAssemblerSwitchesItem = 1058;
inline constexpr int32_t kDisassemblerSwitchesItem = 1059;
inline constexpr int32_t kLogFileItem = 1054;
inline constexpr int32_t kRecommendationsItem = 1055;

// The panel's request entry.
short PanelMain(VXPluginPrivateContext* ctx);

// Named settings to the current record, and back.
VXErr ReadSettings(VXPluginPrivateContext* ctx);
VXErr WriteSettings(VXPluginPrivateContext* ctx);

// The factory record: every byte 0, version 3.
void FillFactorySettings(GcnClData* record);

// Two records are the same to the user when the four texts and both check
// boxes are; the reserved bytes play no part.
bool SameSettings(const GcnClData& a, const GcnClData& b);

}  // namespace vx::cl::panel
