// Exports GcnLibImporter's description resource.
#include "importer_descriptions.h"

VX_EXPORT_DESCRIPTION_IMAGE(vx::importer::lib_importer::kImage)
