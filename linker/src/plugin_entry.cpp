// Exports the linker plug-in's request entry as `main`. What the plug-in
// keeps for as long as it is loaded is its panels; every request builds a
// state of its own.
#include "linker.h"
#include "request_shell.h"
#include "vx/plugin/export.h"

namespace {

vx::linker::LinkerPlugin& PluginState() {
  static vx::linker::LinkerPlugin plugin;
  return plugin;
}

}  // namespace

VX_PLUGIN_ENTRY(GcnElfLinkerMain);
short GcnElfLinkerMain(VXPluginPrivateContext* ctx) {
  return vx::linker::LinkerMain(PluginState(), ctx);
}
