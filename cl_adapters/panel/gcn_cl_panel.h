// The "GCN CL Data" option panel: puts the record into its dialog items and
// back, tells the host when the record differs from the saved and factory
// ones, checks the record's version and converts it to and from named
// settings.
#pragma once

#include <cstdint>

#include "gcn_cl_data.h"
#include "panel_dialog.h"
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

inline constexpr DialogItemResource kDialogItems[] = {
    {kUnreachedLabel, DialogItemKind::kLabel, 7, 30, 110, 8, "Additional Compiler Switches : "},
    {kCompilerSwitchesItem, DialogItemKind::kMultiLineEdit, 5, 40, 280, 20, "", true},
    {kUnreachedLabel, DialogItemKind::kLabel, 7, 67, 110, 8, "Additional Linker Switches : "},
    {kLinkerSwitchesItem, DialogItemKind::kMultiLineEdit, 5, 77, 280, 20, ""},
    {kUnreachedLabel, DialogItemKind::kLabel, 7, 104, 110, 8, "Additional Assembler Switches :"},
    {kAssemblerSwitchesItem, DialogItemKind::kMultiLineEdit, 5, 114, 280, 20, ""},
    {kUnreachedLabel, DialogItemKind::kLabel, 7, 141, 110, 8, "Additional Disassembler Switches : "},
    {kDisassemblerSwitchesItem, DialogItemKind::kMultiLineEdit, 5, 151, 280, 20, ""},
    {kLogFileItem, DialogItemKind::kCheckBox, 9, 7, 72, 10, "Generate Log File"},
    {kRecommendationsItem, DialogItemKind::kCheckBox, 9, 18, 118, 10, "Generate CL Adapter Warnings"},
};
inline constexpr DialogResource kDialogResource = {kDialog, 292, 183, "MS Sans Serif", 8, kDialogItems};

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
