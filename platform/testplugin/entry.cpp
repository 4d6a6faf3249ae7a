// Exports the host-proving plug-in's request entry as `main`.
#include "test_plugin.h"
#include "vx/plugin/export.h"

VX_PLUGIN_ENTRY(TestPluginMain);
short TestPluginMain(VXPluginPrivateContext* ctx) { return TestPluginEntry(ctx); }
