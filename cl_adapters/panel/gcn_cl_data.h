// The "GCN CL Data" preference record: the extra command-line switches the
// command-line adapters add to each tool run, and the log and recommendation
// switches. The host stores it with the project, so its layout is fixed.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vx::cl {

inline constexpr char kGcnClDataPanel[] = "GCN CL Data";
inline constexpr uint16_t kGcnClDataVersion = 3;

struct GcnClData {
  uint16_t version;                    // 3
  uint16_t reserved;                   // 0
  char compilerSwitches[8192];         // "CompilerSwitches"
  char linkerSwitches[8192];           // "LinkerSwitches"
  char assemblerSwitches[4096];        // "AssemblerSwitches"
  char disassemblerSwitches[4096];     // "DisassemblerSwitches"
  uint8_t makeSettingsRecommendations; // "MakeSettingsRecommendations"
  uint8_t generateLogFile;             // "GenerateLogFile"
  uint8_t reservedTail[8190];          // kept as it is
};

static_assert(sizeof(GcnClData) == 32772);
static_assert(offsetof(GcnClData, compilerSwitches) == 4);
static_assert(offsetof(GcnClData, linkerSwitches) == 8196);
static_assert(offsetof(GcnClData, assemblerSwitches) == 16388);
static_assert(offsetof(GcnClData, disassemblerSwitches) == 20484);
static_assert(offsetof(GcnClData, makeSettingsRecommendations) == 24580);
static_assert(offsetof(GcnClData, generateLogFile) == 24581);
static_assert(offsetof(GcnClData, reservedTail) == 24582);

inline constexpr int32_t kGcnClDataSize = static_cast<int32_t>(sizeof(GcnClData));

}  // namespace vx::cl
