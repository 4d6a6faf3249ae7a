// Exports the linker plug-in's request entry as `main`. The plug-in keeps
// one state for as long as it is loaded; every request resets what it owns.
#include "linker.h"
#include "request_shell.h"
#include "vx/plugin/export.h"

namespace {

vx::linker::Linker& PluginState() {
  static vx::linker::Linker linker;
  return linker;
}

}  // namespace

VX_PLUGIN_ENTRY(GcnElfLinkerMain);
short GcnElfLinkerMain(VXPluginPrivateContext* ctx) {
  return vx::linker::LinkerMain(PluginState(), ctx);
}
