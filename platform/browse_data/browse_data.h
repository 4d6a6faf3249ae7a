// The browse-data generator the compiler adapter calls after each compile.
// The library that provides it is not part of the tool chain; this folder
// holds a stand-in for tests.
#pragma once

#include <cstdint>

#include "vx/plugin/records.h"

extern "C" {
// Fills *browseData with a new handle of browse data for the compiled file;
// answers non-zero on success.
uint8_t BrowserDataGenerator(VXPluginPrivateContext* ctx, uint8_t isCpp,
                             vx::VXMemHandle* browseData, const char* prefixFile,
                             const char* options);
}
