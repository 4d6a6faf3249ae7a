// An option panel plug-in reduced to its self-description.
#include "vx/plugin/description.h"

namespace {

// Being constexpr, the block is complete at compile time and needs no start-up code before the
// host asks for it.
constexpr vx::PanelFlags kFlags{.version = vx::kPanelFlagsVersion,
                                .kind = vx::kPanelKind,
                                .earliestInterfaceVersion = 10,
                                .flags = 0x00000003,
                                .panelFamily = vx::FourCC("Link"),
                                .newestInterfaceVersion = 13,
                                .dataVersion = 4,
                                .panelScope = 2};

}  // namespace

// Stands outside the unnamed namespace, whose contents have internal linkage.
VX_DEFINE_PANEL_EXPORTS(kFlags, "PPC EABI Linker", "EABI Linker")
