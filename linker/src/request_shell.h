// The plug-in's entry and its requests: link (or build a library),
// disassemble and target information, with the panels they read and the
// link settings derived from them.
#pragma once

#include <cstdint>

#include "linker.h"

namespace vx::linker {

// The request entry the IDE calls as `main`.
short LinkerMain(Linker& lk, VXPluginPrivateContext* ctx);

int16_t LinkRequest(Linker& lk);
int16_t DisassembleRequest(Linker& lk);
int16_t TargetInfoRequest(Linker& lk);

// Derivations of the link request, exposed for tests.
void StartRequest(Linker& lk, VXPluginPrivateContext* ctx, bool disassemble);
void DeriveLinkSettings(Linker& lk);
void MakeDerivedFileSpec(Linker& lk, const char* extension, FileSpec* spec);
uint16_t ProcessorCodeFromName(const char* name);
uint16_t ProcessorCodeForVersion(uint16_t version, int16_t code);
void CheckPanelVersions(Linker& lk);

}  // namespace vx::linker
