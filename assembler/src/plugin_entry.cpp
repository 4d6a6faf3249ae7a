// Exports the assembler's request entry as `main`. Every request builds its
// own state, so nothing is kept between requests.
#include "request.h"
#include "vx/plugin/export.h"

VX_PLUGIN_ENTRY(EppcAssemblerMain);
short EppcAssemblerMain(VXPluginPrivateContext* ctx) { return vx::assembler::AssemblerMain(ctx); }
