// Feeds one text to the command-file parser as a link's command file, then
// evaluates every expression the parse kept (against a section of its own
// at a fixed address), as layout would. Faults must end in a reported
// error, never in a crash, a hang or a read outside the text.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "command_file.h"
#include "command_file_evaluation.h"
#include "eabi_sections.h"
#include "generated_symbols.h"
#include "linker.h"
#include "memory.h"
#include "plugin_description.h"
#include "symbols.h"
#include "vx/ide_host/host.h"

namespace {

using namespace vx::linker;

Linker* gLinker = nullptr;
const std::vector<char>* gText = nullptr;

void EvaluateAll(Linker& lk) {
  EnterGeneratedSymbols(lk);
  OutputSection probe{};
  probe.phdr.p_vaddr = 0x1000;
  probe.phdr.p_memsz = 0x10;
  for (OutputSection* x = lk.run.eabi.lcf->sections; x != nullptr; x = x->next) {
    x->addressExpr = EvaluateLcfExpression(lk, x->addressExpr, &probe);
    for (InputGroup* g = x->inputs; g != nullptr; g = g->next)
      g->valueExpr = EvaluateLcfExpression(lk, g->valueExpr, &probe);
  }
}

short Entry(VXPluginPrivateContext* ctx) {
  Linker& lk = *gLinker;
  lk.record.context = ctx;
  lk.run.errorCount = lk.run.warningCount = 0;
  if (InitArena(lk, nullptr) == 0) {
    try {
      lk.settings = LinkSettings{};
      lk.run.eabi = EabiState{};
      ResetGeneratedSymbols(lk);
      ClearSymbolTable(lk);
      ParseLinkerCommandFile(lk, gText->data(), gText->size());
      EvaluateAll(lk);
    } catch (const LinkAbort&) {
    }
  }
  FreeLinkPools(lk);
  lk.record.context = nullptr;
  return 0;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Linker linker;
  gLinker = &linker;
  std::vector<char> text(data, data + size);
  gText = &text;
  vx::host::Host host;
  vx::host::Plugin& plugin =
      host.AddPlugin("GcnElfLinker", &Entry, {{"MACRSRC", 101, description::kImage}});
  host.Run(plugin, 0);
  return 0;
}
