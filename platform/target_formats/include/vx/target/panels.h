// The preference panels of the PowerPC EABI target as the IDE host stores
// them (little-endian fields, packed), shared by the linker, the assembler,
// the importers and the command-line adapters, with one typed reader: a
// panel shorter than its record (an older version) reads 0 in the fields it
// lacks.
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
  uint8_t reserved2;
  uint8_t readOnlyStrings;       // 3: string constants in read-only data
  uint8_t poolData;              // 4
  uint8_t reserved5[3];
  uint8_t peephole;              // 8
  uint8_t reserved9[2];
  uint8_t scheduling;            // 0xb
  uint8_t reservedc;
  uint8_t useCommon;             // 0xd: common section
  uint8_t floatingPoint;         // 0xe: 0 none
  uint8_t useLoadStoreMultiple;  // 0xf
  int16_t processorCode;         // 0x10
  uint8_t reserved12;
  uint8_t fpContraction;         // 0x13
  uint8_t reserved14[0x1c - 0x14];
  char processorName[16];        // 0x1c
};
static_assert(sizeof(EppcCodeGenPrefs) == 44 && offsetof(EppcCodeGenPrefs, scheduling) == 0xb &&
              offsetof(EppcCodeGenPrefs, floatingPoint) == 0xe &&
              offsetof(EppcCodeGenPrefs, processorCode) == 0x10 &&
              offsetof(EppcCodeGenPrefs, fpContraction) == 0x13 &&
              offsetof(EppcCodeGenPrefs, processorName) == 0x1c);

struct EppcAssemblerPrefs {      // "PPC EABI Assembler"
  uint16_t version;              // 0
  uint8_t generateListing;       // 2
  uint8_t option3;               // 3: carried, steers nothing
  char prefixFile[32];           // 4: NUL-terminated; empty for none
  uint8_t labelsNeedColon;       // 0x24: "colon"
  uint8_t periodDirectives;      // 0x25: "period"
  uint8_t blanksInOperands;      // 0x26: "space"
  uint8_t caseSensitive;         // 0x27: "case"
  uint8_t reserved28[0x35 - 0x28];
  // 0x35: GNU mode from the first line; the IDE leaves it 0, and a source
  // turns it on with `#pragma gnu_mode on`.
  uint8_t gnuMode;
  uint8_t reserved36[3068 - 0x36];
};
static_assert(sizeof(EppcAssemblerPrefs) == 3068 &&
              offsetof(EppcAssemblerPrefs, prefixFile) == 4 &&
              offsetof(EppcAssemblerPrefs, caseSensitive) == 0x27 &&
              offsetof(EppcAssemblerPrefs, gnuMode) == 0x35);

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
// The IDE's own compiler panels, as the command-line compiler adapter reads
// them: flags are non-zero for on.
struct GlobalOptimizerPrefs {    // "EPPC Global Optimizer"
  uint16_t version;              // 0
  uint8_t level;                 // 2: 0 to 4
  uint8_t optimizeFor;           // 3: 0 speed, 1 space
  uint8_t reserved4[8];
};
static_assert(sizeof(GlobalOptimizerPrefs) == 12);

struct CppLanguagePrefs {        // "C/C++ Compiler"
  uint16_t version;              // 0
  uint8_t cplusplus;             // 2
  uint8_t requirePrototypes;     // 3
  uint8_t armConformance;        // 4
  uint8_t trigraphs;             // 5
  uint8_t onlyStdKeywords;       // 6
  uint8_t reserved7;             // 7: enums are always int
  uint8_t relaxedPointers;       // 8
  uint8_t prefixFile[32];        // 9: counted string
  uint8_t ansiStrict;            // 41
  uint8_t mapCr;                 // 42
  uint8_t wcharType;             // 43
  uint8_t cppExceptions;         // 44
  uint8_t dontReuseStrings;      // 45
  uint8_t poolStrings;           // 46
  uint8_t dontInline;            // 47
  uint8_t rtti;                  // 48
  uint8_t multibyteAware;        // 49
  uint8_t unsignedChars;         // 50
  uint8_t autoInline;            // 51
  uint8_t boolSupport;           // 52
  uint8_t c99Extensions;         // 53: a byte the other settings leave free
  uint8_t reserved54[2];
  int16_t inlineLevel;           // 56: 0 smart
  uint8_t ecppCompatibility;     // 58
  uint8_t objectiveC;            // 59
  uint8_t deferredInline;        // 60
  uint8_t isoTemplates;          // 61
};
static_assert(sizeof(CppLanguagePrefs) == 62 && offsetof(CppLanguagePrefs, prefixFile) == 9 &&
              offsetof(CppLanguagePrefs, ansiStrict) == 41 &&
              offsetof(CppLanguagePrefs, c99Extensions) == 53 &&
              offsetof(CppLanguagePrefs, inlineLevel) == 56 &&
              offsetof(CppLanguagePrefs, isoTemplates) == 61);

struct CppWarningsPrefs {        // "C/C++ Warnings"
  uint16_t version;              // 0
  uint8_t illegalPragmas;        // 2
  uint8_t emptyDeclarations;     // 3
  uint8_t possibleErrors;        // 4
  uint8_t unusedVariables;       // 5
  uint8_t unusedArguments;       // 6
  uint8_t extraCommas;           // 7
  uint8_t extendedChecking;      // 8
  uint8_t warningsAreErrors;     // 9
  uint8_t hiddenVirtual;         // 10
  uint8_t implicitConversions;   // 11
  uint8_t notInlined;            // 12
  uint8_t structClass;           // 13
};
static_assert(sizeof(CppWarningsPrefs) == 14 && offsetof(CppWarningsPrefs, structClass) == 13);
#pragma pack(pop)

inline constexpr char kProjectPanel[] = "PPC EABI Project";
inline constexpr char kLinkerPanel[] = "PPC EABI Linker";
inline constexpr char kCodeGenPanel[] = "PPC EABI CodeGen";
inline constexpr char kDisassemblerPanel[] = "PPC EABI Disassembler";
inline constexpr char kAssemblerPanel[] = "PPC EABI Assembler";
inline constexpr char kGlobalOptimizerPanel[] = "EPPC Global Optimizer";
inline constexpr char kCppLanguagePanel[] = "C/C++ Compiler";
inline constexpr char kCppWarningsPanel[] = "C/C++ Warnings";

// A panel's bytes as its record; bytes past the record are ignored.
template <typename Record>
Record ReadPanel(const void* bytes, size_t size) {
  Record record{};
  std::memcpy(&record, bytes, std::min(size, sizeof(Record)));
  return record;
}

}  // namespace vx::target
