// Exports the assembler plug-in's description resource.
#include "plugin_description.h"

VX_EXPORT_DESCRIPTION_IMAGE(vx::assembler::description::kImage)
