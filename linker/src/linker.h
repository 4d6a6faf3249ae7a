// The linker plug-in's state, in two parts. `LinkerPlugin` is what the
// plug-in keeps for as long as it is loaded: the preference panels the last
// request read, which stand in when the host gives none. `Linker` is the
// state of one request (the plug-in record, that request's panel copies,
// the link settings, the run state of a link, the pools and the message
// state); every routine takes it by reference, and each request builds a
// fresh one, so nothing of an earlier request can be seen.
#pragma once

#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "elf_format.h"
#include "link_records.h"
#include "map_text.h"
#include "parallel.h"
#include "vx/plugin/records.h"
#include "vx/target/panels.h"

namespace vx::linker {

struct Linker;

// Preference panels: one definition for every piece (vx/target/panels.h).
using vx::target::EppcCodeGenPrefs;
using vx::target::EppcDisassemblerPrefs;
using vx::target::EppcLinkerPrefs;
using vx::target::EppcProjectPrefs;
using vx::target::kCodeGenPanel;
using vx::target::kDisassemblerPanel;
using vx::target::kLinkerPanel;
using vx::target::kProjectPanel;
using vx::target::ReadPanel;

// ---------------------------------------------------------------------------
// Records of a request

struct PluginRecord {
  VXPluginPrivateContext* context = nullptr;
  FileSpec projectFile{};
  FileSpec outputDirectory{};
  uint32_t projectFileCount = 0;
  uint32_t mainFileNumber = 0;
  Handle dumpText = nullptr;  // set by the dump service
};

enum : uint16_t { kOutputApplication = 0, kOutputLibrary = 3, kOutputPartialLink = 6 };

struct LinkSettings {
  bool littleEndian = false;
  uint16_t outputKind = 0;
  FileSpec outputSpec{}, srecSpec{}, mapSpec{};
  // Why the Project panel's output name names no file the link may write
  // (an empty name, one that climbs out of the output folder, a folder that
  // does not exist): kNoErr when it names one.
  VXErr outputNameError = kNoErr;
  uint32_t outputFileType = 0, outputCreator = 0, mapCreator = 0, srecCreator = 0;
  uint8_t outputWriteMode = 0;
  bool generateSymbolics = false, generateLinkMap = false, suppressWarnings = false;
  bool listUnusedInMap = false, generateSRecords = false, useCommandFile = false;
  bool partialLink = false, optimizePartialLink = false, deadStrip = false;
  bool requireResolved = false, emitRelocations = false;
  bool compressedSeen = false, writeCatsSections = false;
  bool useCodeAddress = false, useDataAddress = false, useSmallDataAddress = false,
       useSmallData2Address = false;
  uint32_t codeAddress = 0, dataAddress = 0, smallDataAddress = 0, smallData2Address = 0;
  bool romImage = false;
  uint32_t romImageBufferAddress = 0, romImageAddress = 0;
  uint32_t stackAddress = 0, stackSize = 0, heapAddress = 0, heapSize = 0;
  char entryName[64] = {};
  uint16_t processorCode = 0;
  bool fpEnabled = false, fpKindOne = false;
  int16_t srecMaxDataBytes = 0;
  uint8_t srecLineEnd = 0;
  // Threads a step that shares its work out may use: 0 as many as the work
  // and the machine make worthwhile, otherwise exactly this many (1: the
  // request's own thread alone). What the link writes and says is the same
  // whatever the number.
  uint8_t workerThreads = 0;
};

// Where a program that runs the plug-in in-process takes a dump's text as
// it is made, a piece at a time in order, rather than as one text handed to
// a new document at the end: a dump of hundreds of megabytes then needs no
// more memory than a piece.
using DumpTextSink = std::function<void(std::string_view piece)>;

// What the disassemble request hands the dump service.
struct DumpSettings {
  uint16_t processorCode = 0;
  uint8_t outputWriteMode = 0;
  uint8_t showDetail = 0, showDwarf = 0, relocateDwarf = 0, showCode = 0, extendedMnemonics = 0,
          hideInstructionBytes = 0, showData = 0, showExceptions = 0, showHeaders = 0,
          showTables = 0;
  DumpTextSink textTo;  // unset: the text goes to a new document
};

// A file's data in memory: a whole file, an archive member, stored object
// data or another file read from disk.
enum : uint8_t {
  kChainArchiveMember = 1,
  kChainElfMember = 2,
  kChainLongNames = 3,
  kChainElfFile = 4,
  kChainStoredObject = 5,
  kChainOtherFile = 7,
};

struct DataChainNode {
  DataChainNode* next = nullptr;
  uint8_t kind = 0;
  Handle bytes = nullptr;
  ArHeader* memberHeader = nullptr;  // archive members only
  // The name a member carries at the start of its own bytes (the BSD form
  // "#1/length" of a long name), in the general pool; those bytes are not
  // part of `bytes`.
  const char* inlineName = nullptr;
};

// One project file that takes part in a link.
enum : uint8_t {
  kInputLive = 0x01,
  kInputStoredObject = 0x02,
  kInputArchive = 0x04,
  kInputRawData = 0x20,
  kInputSkip = 0x40,
};
enum : uint8_t {
  kInputReadFromDisk = 0x04,
  kInputExcluded = 0x08,
  kInputIncludeDwarf = 0x10,
  kInputComplianceCounted = 0x20,
};

// What reading a file ahead did to its image on a helper thread, and found
// of it, so that the link's thread does not do it again (inputs.cpp).
struct ImagePreparation {
  uint8_t steps = 0;
  uint8_t verdict = 0;
  uint32_t records = 0;  // the definitions its symbol table holds
  uint32_t names = 0;
  // The object's own tables, which the helper made in the general pool
  // one after another (null when it made none): its sections, the common
  // lists' included; an entry for each of the `entries` symbols of its
  // table; and a record for each definition (`records`), in the table's
  // order, each with its ELF entry and nothing else.
  uint32_t entries = 0;
  uint8_t* tables = nullptr;
};

struct InputFile {
  InputFile* next = nullptr;
  char* name = nullptr;
  char* displayName = nullptr;
  DataChainNode* data = nullptr;
  VXMemHandle hostObjectHandle = nullptr;
  uint8_t kindFlags = 0;
  uint8_t directiveFlags = 0;
  int32_t fileIndex = 0;
  ImagePreparation prepared;
  bool readWhileLoading = false;  // its object was read as the files were loaded
};

// ---------------------------------------------------------------------------
// Memory pools (bump allocation given back in one piece per request)

struct PoolBlock {
  PoolBlock* next;
  Handle handle;
  uint32_t size;
  uint32_t free;
};
static_assert(sizeof(PoolBlock) <= 32);

struct Pool {
  PoolBlock* first = nullptr;  // newest first
  uint32_t blockSize = 0;
  PoolBlock* current = nullptr;
  uint8_t* cursor = nullptr;
  int32_t remaining = 0;
  // No block but the current one has more room than this.
  uint32_t olderRoom = 0;
};

using OutOfMemoryHandler = void (*)(Linker&);

struct GrowBuffer {
  Handle handle = nullptr;
  int32_t used = 0;
  int32_t capacity = 0;
  int32_t increment = 0;
};

// ---------------------------------------------------------------------------
// A link

// The S-record line being built and where its bytes go (srecord.h).
struct SRecordLine {
  char text[524];
  int32_t length;
  uint8_t type;
  bool open;
  // Pass 2 is writing a loadable section: its bytes go to the S-records too.
  bool streaming;
  uint32_t nextAddress;
  int32_t count;  // address and data bytes of the open line
  uint8_t checksum;
  char lineEnd[3];
};

// A warning about a section of an archive member: most members a library
// offers are not linked, and a word about a section left out is noise.
struct HeldSectionWarning {
  int message;            // kMsgNoInputForSectionType or kMsgBadAlignment
  InputSection* section;  // the section that drew it
  uint32_t alignment;     // the alignment it had (kMsgBadAlignment)
};

struct LinkRunState {
  // Overlay descriptions: nothing adds to the list, so the overlay step of
  // dead-stripping never runs.
  OverlayDescription* overlayList = nullptr;
  int32_t undefinedCount = 0;
  // The symbol found for the entry-point name (dead-stripping), or null.
  LinkSymbol* entrySymbol = nullptr;
  Elf32Ehdr outputElfHeader{};
  int16_t mapFile = 0;
  MapText mapText;  // the map's lines not yet written (link_map.cpp)
  int16_t srecFile = 0;
  std::string srecText;  // S-record lines not yet written (srecord.cpp)
  int16_t outputFile = 0;
  std::string outputText;  // output bytes not yet written (link_driver.cpp)
  InputFile* inputFiles = nullptr;
  int32_t errorCount = 0;
  int32_t warningCount = 0;
  int32_t warningsNotShown = 0;  // past the limit
  uint32_t bytesAllocated = 0;
  uint32_t sizeCounters[3] = {};
  LiveRoot* forceActiveSymbols = nullptr;
  OutOfMemoryHandler outOfMemoryHandler = nullptr;
  bool shortenLongNames = false;
  // This link made the output / S-record file (a failed link deletes only
  // what it made).
  bool outputCreated = false;
  bool srecCreated = false;
  SRecordLine srec{};

  // The records of the link (link_records.h); the pools hold what they
  // point at, so they last no longer than the link.
  SymbolTable symbols{};
  ObjectFileEntry* objects = nullptr;
  int32_t objectCount = 0;    // objects read so far
  int32_t objectCapacity = 0; // entries of `objects`
  EabiState eabi{};
  StripState strip{};
  GeneratedSymbols generated{};
  LayoutState layout{};
  // The section indexes past 0xFEFF of symbols the link made or placed
  // (their st_shndx says kShnXindex; symbols.h: SectionIndexOf).
  std::unordered_map<const Elf32Sym*, uint32_t> madeSymbolSections;
  // Warnings about sections of archive members, held until dead-stripping
  // has decided which of them the link keeps (section_assignment.h).
  std::vector<HeldSectionWarning> heldSectionWarnings;
  // Definitions in objects that a command-file symbol of their name takes
  // the place of only when their section is not linked (it stays whole with
  // them): said once dead-stripping has decided (generated_symbols.h).
  std::vector<LinkSymbol*> heldOverrides;
  // Texts of "Linker Strings" read during this link, by number (empty:
  // not read yet); a link that warns about every input reads the same few
  // texts thousands of times.
  bool cacheLinkerStrings = false;
  std::vector<std::string> linkerStrings;
};

// An abort of the running request: unwinds to the request's abort point,
// which cleans up and shows what the abort left (messages.h).
struct LinkAbort : std::exception {
  explicit LinkAbort(int32_t c) : code(c) {}
  const char* what() const noexcept override { return "link request aborted"; }
  int32_t code;
};

// Abort codes.
enum : int32_t { kAbortUserBreak = 1, kAbortDescribed = 2, kAbortOutOfMemory = -108 };

// What lives across requests: the panels as the last request read them.
struct LinkerPlugin {
  EppcProjectPrefs project{};
  EppcLinkerPrefs linkerPanel{};
  EppcCodeGenPrefs codeGen{};
  EppcDisassemblerPrefs disassembler{};
  // Set only by a program that runs the plug-in in-process; never by the IDE.
  DumpTextSink dumpTextTo;
};

struct Linker {
  Linker() = default;
  // A request's state starts from the panels the plug-in kept.
  explicit Linker(const LinkerPlugin& plugin)
      : project(plugin.project),
        linkerPanel(plugin.linkerPanel),
        codeGen(plugin.codeGen),
        disassembler(plugin.disassembler) {
    dump.textTo = plugin.dumpTextTo;
  }

  PluginRecord record;
  // This request's panel copies.
  EppcProjectPrefs project{};
  EppcLinkerPrefs linkerPanel{};
  EppcCodeGenPrefs codeGen{};
  EppcDisassemblerPrefs disassembler{};
  uint16_t projectVersion = 0, linkerVersion = 0, codeGenVersion = 0, disassemblerVersion = 0;

  LinkSettings settings;
  DumpSettings dump;
  LinkRunState run;

  // Messages: the abort text of the last prepared failure.
  char abortText[2048] = {};

  // Pools.
  Pool general;
  Pool scratch;
  OutOfMemoryHandler arenaOutOfMemory = nullptr;

  // User-break polling: the tick at which the host is asked next.
  uint32_t nextBreakPoll = 0;

  // The threads of the request's shared-out work (parallel.h); last, so
  // that they stop before anything they may have read goes.
  WorkerPool workers;

  // The target is big-endian: records are byte-swapped on the way in and out.
  bool SwapNeeded() const { return !settings.littleEndian; }
};

}  // namespace vx::linker
