// Exports the host-proving plug-in's self-description.
#include "test_plugin_description.h"

using namespace test_plugin;

// Expands the export macros with the flags, panels, targets, mapping list and image defined
// elsewhere.
VX_DEFINE_DESCRIPTION_EXPORTS(kFlags, "Host Test Plugin", "Host Test Plugin", kPanels, kTargets,
                              kMappingList)
VX_EXPORT_DESCRIPTION_IMAGE(kImage)
