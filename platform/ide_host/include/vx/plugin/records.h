// Records exchanged between the IDE host and its plug-ins.
//
// Two generations of the host interface are in use. The older one names files
// by a file spec (volume, parent directory id, counted name); the newer one by
// a full path in a 260-byte field. Records that are stored or have a fixed
// layout in the host are byte-exact and checked below; records that only live
// in memory between host and plug-in and carry pointers or handles keep their
// fields and order with native pointers.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the host stand-in assumes a little-endian machine");

// Opaque per-request context the host hands to a plug-in's entry.
struct VXPluginPrivateContext;

namespace vx {

// Host and service-library result codes. Plug-ins rely on 0, -43 and -108;
// the others are the host's own.
using VXErr = int16_t;
enum : VXErr {
  kNoErr = 0,
  kDiskFull = -34,
  kNoSuchVolume = -35,
  kIOErr = -36,
  kBadName = -37,
  kEndOfFile = -39,
  kTooManyFiles = -42,
  kFileNotFound = -43,
  kFileBusy = -47,
  kDuplicateName = -48,
  kParamErr = -50,
  kBadRefNum = -51,
  kWritePermission = -61,
  kMemFull = -108,
  kBadHandle = -109,
  kMemLocked = -117,
  kDirNotFound = -120,
  kNotFound = -192,  // no such panel, setting, resource or stored data
};

// Native (service-library) handle: a pointer to the master pointer of a
// relocatable block. `*h` is the block's current address.
using Handle = char**;

// Host-side handle of the IDE's support library. It refers to the same block
// as a native handle; VXGetNativeHandle / VXWrapNativeHandle convert.
struct VXMemHandleRec;
using VXMemHandle = VXMemHandleRec*;

// Counted string: a length byte followed by up to 255 characters.
using Str255 = uint8_t[256];

#pragma pack(push, 2)

// File spec of the older interface: volume, parent directory id, counted name.
struct FileSpec {
  int16_t volume;
  int32_t parentDir;
  uint8_t name[256];
};

// File spec of the newer interface: a full path, NUL-terminated.
struct PathSpec {
  char path[260];
};

// Where a message points in a source file (older interface).
struct MessageRef3 {
  FileSpec file;
  int32_t line;
  int16_t tokenColumn;
  int16_t tokenLength;
  int32_t selectionStart;
  int32_t selectionLength;
};

// Where a message points in a source file (newer interface); the adapters
// fill only the path and the line.
struct MessageRef4 {
  PathSpec file;
  int32_t line;
  int16_t tokenColumn;
  int16_t tokenLength;
  int32_t selectionStart;
  int32_t selectionLength;
};

// A project file as VXGetFileInfo describes it. Bytes 268 to 270 sit at the
// same place in both generations.
struct FileInfo3 {
  FileSpec file;
  uint32_t fileType;       // 262: four-character code of the file's kind
  uint16_t reserved;       // 266
  uint8_t hasObjectData;   // 268: the host keeps object data for the file
  uint8_t linkAsData;      // 269: linked as raw data from disk
  uint8_t takenDirectly;   // 270: object or library the linker reads itself
  uint8_t reserved2;       // 271
};

struct FileInfo4 {
  PathSpec file;
  uint32_t fileType;       // 260
  uint32_t reserved;       // 264
  uint8_t hasObjectData;   // 268
  uint8_t linkAsData;      // 269
  uint8_t takenDirectly;   // 270
  uint8_t reserved2;       // 271
};

// Target information (older interface), 2602 bytes.
struct TargetInfo3 {
  uint16_t version;         // 0
  FileSpec outputFile;      // 2
  FileSpec runFile;         // 0x108
  FileSpec symbolFile;      // 0x20e
  uint16_t linkType;        // 0x314
  uint8_t canRun;           // 0x316
  uint8_t hasSymbolics;     // 0x317
  uint32_t targetCpu;       // 0x318
  uint32_t targetOs;        // 0x31c
  uint8_t reserved320;      // 0x320
  uint8_t flag321;          // 0x321
  uint8_t reserved[0x924 - 0x322];
  FileSpec debuggerFile;    // 0x924
};

// Target information (newer interface).
struct TargetInfo4 {
  uint16_t version;         // 0
  PathSpec outputFile;      // 2
  PathSpec runFile;         // 0x106
  PathSpec symbolFile;      // 0x20a
  uint16_t linkType;        // 0x30e
  uint8_t canRun;           // 0x310
  uint8_t hasSymbolics;     // 0x311
  uint32_t targetCpu;       // 0x312
  uint32_t targetOs;        // 0x316
  uint8_t reserved[0x91e - 0x31a];
  PathSpec debuggerFile;    // 0x91e
};

// Access paths (newer interface).
struct AccessPathListInfo {
  int32_t systemPathCount;  // kind 0
  int32_t userPathCount;    // kind 1
  uint8_t noSystemPaths;
};

struct AccessPathInfo {
  PathSpec path;
  uint8_t recursive;
};

// Overlay groups of a project (newer interface).
struct OverlayGroupInfo {
  char name[256];           // 0
  uint32_t flags;           // 0x100: bit 0 shared group
  uint32_t reserved;        // 0x104
  uint32_t overlayCount;    // 0x108
};

struct OverlayInfo {
  char name[256];           // 0
  uint32_t fileCount;       // 0x100
};

struct OverlayFileInfo {
  int32_t fileNumber;       // 0
  uint8_t reserved[256];
};

// A path as the host stores it in a preference record, relative to a root
// the host knows; VXResolveRelativePath turns it into a full path.
struct RelativePath {
  uint8_t root;             // 0 absolute, 1 project folder, 2 IDE folder
  uint8_t reserved;
  char path[770];
};

#pragma pack(pop)

static_assert(sizeof(FileSpec) == 262 && offsetof(FileSpec, parentDir) == 2 &&
              offsetof(FileSpec, name) == 6);
static_assert(sizeof(PathSpec) == 260);
static_assert(sizeof(MessageRef3) == 278 && offsetof(MessageRef3, line) == 262 &&
              offsetof(MessageRef3, tokenColumn) == 266 &&
              offsetof(MessageRef3, tokenLength) == 268 &&
              offsetof(MessageRef3, selectionStart) == 270 &&
              offsetof(MessageRef3, selectionLength) == 274);
static_assert(sizeof(MessageRef4) == 276 && offsetof(MessageRef4, line) == 260 &&
              offsetof(MessageRef4, tokenColumn) == 264 &&
              offsetof(MessageRef4, selectionStart) == 268 &&
              offsetof(MessageRef4, selectionLength) == 272);
static_assert(offsetof(FileInfo3, hasObjectData) == 268 &&
              offsetof(FileInfo3, linkAsData) == 269 &&
              offsetof(FileInfo3, takenDirectly) == 270);
static_assert(offsetof(FileInfo4, hasObjectData) == 268 &&
              offsetof(FileInfo4, linkAsData) == 269 &&
              offsetof(FileInfo4, takenDirectly) == 270);
static_assert(sizeof(TargetInfo3) == 2602 && offsetof(TargetInfo3, outputFile) == 2 &&
              offsetof(TargetInfo3, runFile) == 0x108 &&
              offsetof(TargetInfo3, symbolFile) == 0x20e &&
              offsetof(TargetInfo3, linkType) == 0x314 &&
              offsetof(TargetInfo3, canRun) == 0x316 &&
              offsetof(TargetInfo3, hasSymbolics) == 0x317 &&
              offsetof(TargetInfo3, targetCpu) == 0x318 &&
              offsetof(TargetInfo3, targetOs) == 0x31c &&
              offsetof(TargetInfo3, flag321) == 0x321 &&
              offsetof(TargetInfo3, debuggerFile) == 0x924);
static_assert(offsetof(TargetInfo4, outputFile) == 2 &&
              offsetof(TargetInfo4, runFile) == 0x106 &&
              offsetof(TargetInfo4, symbolFile) == 0x20a &&
              offsetof(TargetInfo4, linkType) == 0x30e &&
              offsetof(TargetInfo4, hasSymbolics) == 0x311 &&
              offsetof(TargetInfo4, targetCpu) == 0x312 &&
              offsetof(TargetInfo4, targetOs) == 0x316 &&
              offsetof(TargetInfo4, debuggerFile) == 0x91e &&
              sizeof(TargetInfo4) == 0x91e + 260);
static_assert(sizeof(OverlayGroupInfo) == 268 && offsetof(OverlayGroupInfo, flags) == 0x100 &&
              offsetof(OverlayGroupInfo, overlayCount) == 0x108);
static_assert(sizeof(OverlayInfo) == 260 && offsetof(OverlayInfo, fileCount) == 0x100);
static_assert(sizeof(OverlayFileInfo) == 260);
static_assert(sizeof(RelativePath) == 772);

// The object data a compiling, assembling or importing plug-in stores for a
// project file. In the host's own layout the handles and the path pointer are
// 32-bit; here they are native.
struct ObjectDataRecord {
  VXMemHandle objectData;       // the host owns it once stored
  VXMemHandle browseData;
  int32_t reserved8;
  int32_t codeSize;
  int32_t uninitializedDataSize;
  int32_t initializedDataSize;
  int32_t compiledLines;
  int32_t reserved28[4];
  const PathSpec* objectFile;   // object file a command-line tool wrote
};

// A new text window: the host takes the text handle.
struct TextDocumentRecord {
  int32_t reserved;
  VXMemHandle text;
  uint8_t markDirty;
};

// File search and dependency request of VXFindAndLoadFile. The plug-in sets
// the first four fields; the host fills the rest.
struct FileLoadInfo3 {
  uint8_t fullSearch;         // search every access path, system ones too
  uint8_t recordDependency;   // make the file a dependency of the main file
  int32_t dependencyKind;     // -1 ordinary
  uint8_t suppressLoad;       // find and record only; no text is loaded
  uint8_t isSystemFile;       // out: found on a system path
  FileSpec file;              // out
  const char* text;           // out: host-owned, given back with VXReleaseFileText
  int32_t textLength;         // out
};

struct FileLoadInfo4 {
  uint8_t fullSearch;
  uint8_t recordDependency;
  int32_t dependencyKind;
  uint8_t suppressLoad;
  uint8_t isSystemFile;
  PathSpec file;
  const char* text;
  int32_t textLength;
};

// Catalog information of a file: creator and type codes.
struct CatalogInfoBlock {
  int16_t volume;
  int32_t directory;
  const uint8_t* name;  // counted
  int16_t index;        // 0: by name
  uint32_t fileType;    // in (Set) / out (Get)
  uint32_t fileCreator;
  int32_t dataLength;   // out
};

// Directory information: name and parent of a directory id.
struct DirectoryInfoBlock {
  int16_t volume;
  int32_t directory;
  int16_t index;        // -1: the directory itself
  uint8_t* name;        // out: counted, 256 bytes
  int32_t parentDir;    // out
};

// Message levels of VXReportMessage.
enum : int16_t { kLevelNote = 0, kLevelWarning = 1, kLevelError = 2 };

// Request codes the host sends to every plug-in.
enum : int32_t { kRequestInitialize = -2, kRequestTerminate = -1 };

// Root directory id of a volume.
inline constexpr int32_t kRootDirectory = 2;

}  // namespace vx
