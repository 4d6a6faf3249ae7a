// Exports GcnImporter's six description functions and its copy of the
// message list.
#include "importer_descriptions.h"

namespace gi = vx::importer::gcn_importer;

VX_DEFINE_DESCRIPTION_EXPORTS(gi::kFlags, gi::kName, gi::kName, gi::kPanels, gi::kTargets,
                              gi::kMappingList)
VX_EXPORT_DESCRIPTION_IMAGE(gi::kMessageImage)
