// The plug-in's request entry, the reading of the panels into the settings
// and the top-level driver of one assembly.
#pragma once

#include <cstdint>
#include <vector>

#include "assembler.h"

namespace vx::assembler {

// The request entry the IDE calls as `main`.
short AssemblerMain(VXPluginPrivateContext* ctx);

// Assembles the request's main file; the host's code when a host call
// failed, else the error count (never 0 after an error), or the abort code.
int16_t AssembleRequest(VXPluginPrivateContext* ctx);

// Processor mask of a CodeGen record; remembers the processor index.
uint32_t ProcessorMaskFromCodeGen(Assembler& as, uint16_t version, int16_t code);

// Reads the panels into the settings; 0 or the failing host call's code.
int16_t ReadPreferencePanels(Assembler& as);

// Assembles what the host gives as the main file into the ELF object
// bytes; the error count. Runs inside the abort trap of its caller.
int32_t AssembleFile(Assembler& as, std::vector<uint8_t>* object);

}  // namespace vx::assembler
