// The plug-in's entry and its requests: link (or build a library),
// disassemble and target information, with the panels they read and the
// link settings derived from them.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "linker.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::linker {

// The request entry the IDE calls as `main`; `plugin` is what the plug-in
// keeps while it is loaded.
short LinkerMain(LinkerPlugin& plugin, VXPluginPrivateContext* ctx);

int16_t LinkRequest(Linker& lk);
int16_t DisassembleRequest(Linker& lk);
int16_t TargetInfoRequest(Linker& lk);

// Derivations of the link request, exposed for tests.
// The plug-in record and the panels of a request; the panels read are kept
// in `plugin` too.
void StartRequest(Linker& lk, LinkerPlugin& plugin, VXPluginPrivateContext* ctx, bool disassemble);
void DeriveLinkSettings(Linker& lk);
void MakeDerivedFileSpec(Linker& lk, const char* extension, FileSpec* spec);
uint16_t ProcessorCodeFromName(const char* name);
uint16_t ProcessorCodeForVersion(uint16_t version, int16_t code);

// Copies a panel the host keeps into its fixed copy, never past either
// record; a panel the host does not give leaves the copy as it was. The
// importers read their panels with it too.
template <typename Record>
void CopyPanel(Linker& lk, const char* name, Record* copy) {
  Handle h = nullptr;
  if (zentrel3::VXGetNamedPrefsHandle(lk.record.context, name, &h) != kNoErr || h == nullptr)
    return;
  size_t size = static_cast<size_t>(std::max<int32_t>(0, obrinppc::GetHandleSize(h)));
  *copy = ReadPanel<Record>(*h, size);
}

}  // namespace vx::linker
