// The preference panels of the PowerPC EABI target as the IDE host stores
// them (little-endian fields, packed), shared by the linker, the assembler
// and the importers, with one typed reader: a panel shorter than its record
// (an older version) reads 0 in the fields it lacks.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace vx::target {

#pragma pack(push, 1)
struct EppcProjectPrefs {        // "PPC EABI Project"
  uint16_t version;              // 0
  uint16_t projectType;          // 2: 0 application, 1 library, 2 partial link
  uint8_t outputName[32];        // 4: counted string
  uint32_t heapSizeKB;           // 0x24
  uint32_t stackSizeKB;          // 0x28
  uint8_t byteOrder;             // 0x2c: 0 little-endian, other big-endian
  uint8_t reserved2d;
  int16_t smallDataThreshold;    // 0x2e
  int16_t smallData2Threshold;   // 0x30
  uint8_t reserved32[5];
  uint8_t disableExtensions;     // 0x37
  uint8_t partialDeadStrip;      // 0x38
  uint8_t partialOptimize;       // 0x39
  uint8_t partialRequireResolved;// 0x3a
  uint8_t reserved3b;
};
static_assert(sizeof(EppcProjectPrefs) == 60 && offsetof(EppcProjectPrefs, byteOrder) == 0x2c &&
              offsetof(EppcProjectPrefs, partialRequireResolved) == 0x3a);

struct EppcLinkerPrefs {         // "PPC EABI Linker"
  uint16_t version;              // 0
  uint8_t generateSymbolics;     // 2
  uint8_t fullPathNames;         // 3
  uint8_t generateLinkMap;       // 4
  uint8_t suppressWarnings;      // 5
  uint8_t generateSRecords;      // 6
  uint8_t listUnusedInMap;       // 7
  uint8_t useCommandFile;        // 8
  uint8_t useCodeAddress;        // 9
  uint8_t useDataAddress;        // 0xa
  uint8_t useSmallDataAddress;   // 0xb
  uint8_t useSmallData2Address;  // 0xc
  uint8_t useStackAddress;       // 0xd
  uint8_t useHeapAddress;        // 0xe
  uint8_t generateRomImage;      // 0xf
  uint32_t codeAddress;          // 0x10
  uint32_t dataAddress;          // 0x14
  uint32_t smallDataAddress;     // 0x18
  uint32_t smallData2Address;    // 0x1c
  uint32_t stackAddress;         // 0x20
  uint32_t romImageBufferAddress;// 0x24
  uint32_t romImageAddress;      // 0x28
  uint16_t srecLineLength;       // 0x2c
  uint8_t srecLineEnd;           // 0x2e: 0 CR, 1 CR LF, 2 LF
  uint8_t reserved2f;
  char entryName[64];            // 0x30
  uint32_t heapAddress;          // 0x70
};
static_assert(sizeof(EppcLinkerPrefs) == 116 && offsetof(EppcLinkerPrefs, entryName) == 0x30 &&
              offsetof(EppcLinkerPrefs, heapAddress) == 0x70);

struct EppcCodeGenPrefs {        // "PPC EABI CodeGen"
  uint16_t version;              // 0
  uint8_t reserved2[0xe - 2];
  uint8_t floatingPoint;         // 0xe: 0 none
  uint8_t reservedf;
  int16_t processorCode;         // 0x10
  uint8_t reserved12[0x1c - 0x12];
  char processorName[16];        // 0x1c
};
static_assert(sizeof(EppcCodeGenPrefs) == 44 && offsetof(EppcCodeGenPrefs, processorCode) == 0x10 &&
              offsetof(EppcCodeGenPrefs, processorName) == 0x1c);

struct EppcDisassemblerPrefs {   // "PPC EABI Disassembler"
  uint16_t version;              // 0
  uint8_t showDetail;            // 2
  uint8_t showDwarf;             // 3
  uint8_t relocateDwarf;         // 4
  uint8_t unused5;               // 5
  uint8_t showCode;              // 6
  uint8_t extendedMnemonics;     // 7
  uint8_t hideInstructionBytes;  // 8
  uint8_t showData;              // 9
  uint8_t showExceptions;        // 0xa
  uint8_t showHeaders;           // 0xb
  uint8_t showTables;            // 0xc
  uint8_t reservedd;
};
static_assert(sizeof(EppcDisassemblerPrefs) == 14);
#pragma pack(pop)

inline constexpr char kProjectPanel[] = "PPC EABI Project";
inline constexpr char kLinkerPanel[] = "PPC EABI Linker";
inline constexpr char kCodeGenPanel[] = "PPC EABI CodeGen";
inline constexpr char kDisassemblerPanel[] = "PPC EABI Disassembler";

// A panel's bytes as its record; bytes past the record are ignored.
template <typename Record>
Record ReadPanel(const void* bytes, size_t size) {
  Record record{};
  std::memcpy(&record, bytes, std::min(size, sizeof(Record)));
  return record;
}

}  // namespace vx::target
