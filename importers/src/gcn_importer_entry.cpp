// Exports GcnImporter's request entry as `main`. The plug-in keeps one state
// for as long as it is loaded; every request resets what it owns.
#include "import_request.h"
#include "vx/plugin/export.h"

namespace {

vx::importer::Importer& PluginState() {
  static vx::importer::Importer importer;
  return importer;
}

}  // namespace

VX_PLUGIN_ENTRY(GcnImporterMain);
short GcnImporterMain(VXPluginPrivateContext* ctx) {
  return vx::importer::ImporterMain(PluginState(), ctx);
}
