// The plug-in's entry and its three requests. Each request gets a fresh
// state; a link or disassemble request fills its plug-in record from the
// host and copies the four preference panels; the link request then
// derives the link settings and output names and hands over to the link
// driver.
#include "request_shell.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <span>

#include "archive_writer.h"
#include "dump_service.h"
#include "files.h"
#include "link_driver.h"
#include "memory.h"
#include "messages.h"
#include "vx/plugin/description.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"
#include "vx/target/processors.h"

namespace vx::linker {

namespace z3 = vx::zentrel3;
namespace ob = vx::obrinppc;

namespace {

constexpr uint32_t kCreatorVXIE = vx::FourCC("VXIE");
constexpr uint32_t kTypeElf = vx::FourCC("ELF ");
// A library gets this type too: LinkRequest sets it there itself, because DeriveLinkSettings does
// not run for one.
constexpr uint32_t kTypePartial = vx::FourCC("QPLF");
constexpr uint8_t kArchiveMagic8[8] = {'!', '<', 'a', 'r', 'c', 'h', '>', '\n'};

// The output name of the Project panel as a counted string, bounded by its
// 32-byte field whatever its length byte says.
void OutputName(const EppcProjectPrefs& project, uint8_t* out) {
  // One byte of the field holds the length, so at most 31 characters are taken: a length byte of
  // 200 copies 31. `out` therefore needs no more than 32 bytes.
  size_t n = std::min<size_t>(project.outputName[0], sizeof project.outputName - 1);
  out[0] = static_cast<uint8_t>(n);
  std::memcpy(out + 1, project.outputName + 1, n);
}

// An address already on an 8-byte boundary stays put (0x3DFFF0), any other moves up (0x3DFFF1
// becomes 0x3DFFF8).
uint32_t RoundUp8(uint32_t v) { return (v + 7) & ~uint32_t{7}; }

// The output's file spec from the Project panel's name. A name
// that names no file the link may write keeps the name in the spec, for
// the message, and the reason in the settings; the link refuses it before
// it writes anything.
void MakeOutputSpec(Linker& lk) {
  LinkSettings& s = lk.settings;
  uint8_t name[256];
  OutputName(lk.project, name);
  // An empty name is refused here, without asking the file service about it.
  VXErr e = name[0] == 0 ? VXErr{kBadName}
                         : ob::MakeFileSpec(lk.record.outputDirectory.volume, lk.record.outputDirectory.parentDir,
                                            name, &s.outputSpec);
  // A file that is not found is no error for an output: it need not exist before the link creates
  // it.
  s.outputNameError = e == kFileNotFound ? VXErr{kNoErr} : e;
  if (s.outputNameError == kNoErr) return;
  // The spec is cleared first, so that nothing the failed call may have left in it stays beside
  // the name. The copy takes the length byte along, hence the one byte more.
  s.outputSpec = {};
  std::memcpy(s.outputSpec.name, name, static_cast<size_t>(name[0]) + 1);
}

}  // namespace

uint16_t ProcessorCodeFromName(const char* name) {
  return static_cast<uint16_t>(vx::target::LinkerProcessorCode(name));
}

// Turns the position in a panel's processor list into the linker's own code. The same position
// means different processors by version: 12 gives 17 for versions 1 and 2, 15 for version 3 and 13
// for version 4. The lists are indexed by position, so their order must not be tidied, not even
// the 17 before 16 that ends version 4's.
uint16_t ProcessorCodeForVersion(uint16_t version, int16_t code) {
  // Older CodeGen panels numbered their processors in shorter lists.
  static constexpr uint16_t v1[] = {0, 1, 2, 3, 5, 6, 7, 9, 11, 12, 13, 14, 17, 20};
  static constexpr uint16_t v3[] = {0, 1, 2, 3, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17, 20};
  static constexpr uint16_t v4[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 17, 16};
  static constexpr uint16_t v5[] = {0, 1, 2, 3, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 20};
  static constexpr uint16_t v6[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 19, 20};
  // A code outside the list gives the fallback. That is the list's last entry for versions 3 to 9,
  // but 0 for versions 1 and 2.
  auto pick = [code](std::span<const uint16_t> list, uint16_t fallback) -> uint16_t {
    if (code < 0 || static_cast<size_t>(code) >= list.size()) return fallback;
    return list[static_cast<size_t>(code)];
  };
  switch (version) {
    case 1:
    case 2: return pick(v1, 0);
    case 3: return pick(v3, 20);
    case 4: return pick(v4, 16);
    case 5: return pick(v5, 20);
    case 6:
    case 7:
    case 8:
    case 9: return pick(v6, 20);
    // Version 0 and versions from 10 on pass through untranslated. DeriveLinkSettings relies on
    // this from version 12 on, where it has already put the code found by name in place of the
    // panel's.
    default: return static_cast<uint16_t>(code);
  }
}

void StartRequest(Linker& lk, LinkerPlugin& plugin, VXPluginPrivateContext* ctx, bool disassemble) {
  PluginRecord& r = lk.record;
  // Must be set before the panels are copied, since CopyPanel asks the host through this context.
  r.context = ctx;
  int32_t count = 0;
  z3::VXGetProjectFileCount(ctx, &count);
  // The record's count is unsigned, so a negative answer is held at 0 rather than turning into a
  // huge number.
  r.projectFileCount = static_cast<uint32_t>(std::max(count, 0));
  z3::VXGetProjectFile(ctx, &r.projectFile);
  z3::VXGetOutputFileDirectory(ctx, &r.outputDirectory);
  int32_t main = 0;
  z3::VXGetMainFileNumber(ctx, &main);
  r.mainFileNumber = static_cast<uint32_t>(main);
  // The plug-in keeps the panels it reads, so that a panel the host does
  // not give reads as the last request saw it.
  if (disassemble) {
    // Both branches read the same four panels; only the order in which the host is asked differs.
    CopyPanel(lk, kDisassemblerPanel, &plugin.disassembler);
    CopyPanel(lk, kProjectPanel, &plugin.project);
    CopyPanel(lk, kCodeGenPanel, &plugin.codeGen);
    CopyPanel(lk, kLinkerPanel, &plugin.linkerPanel);
  } else {
    CopyPanel(lk, kProjectPanel, &plugin.project);
    CopyPanel(lk, kLinkerPanel, &plugin.linkerPanel);
    CopyPanel(lk, kCodeGenPanel, &plugin.codeGen);
    CopyPanel(lk, kDisassemblerPanel, &plugin.disassembler);
  }
  // The request works on copies, so a later change such as the processor code set in
  // DeriveLinkSettings does not reach the panels kept for the next request.
  lk.project = plugin.project;
  lk.linkerPanel = plugin.linkerPanel;
  lk.codeGen = plugin.codeGen;
  lk.disassembler = plugin.disassembler;
  lk.settings.littleEndian = lk.project.byteOrder == 0;
  if (!disassemble) lk.settings.generateSymbolics = lk.linkerPanel.generateSymbolics != 0;
}

// Builds the spec of a file that goes beside the output: "game.elf" with ".MAP" gives "game.MAP",
// while "game.v2" keeps its ending and gives "game.v2.MAP". The scan stops at the second
// character, so a name that is just ".elf" is not emptied.
void MakeDerivedFileSpec(Linker& lk, const char* extension, FileSpec* spec) {
  uint8_t name[256];
  OutputName(lk.project, name);
  // Drop an ".elf" ending, found as the last '.' from the second character on.
  for (int i = name[0]; i >= 2; --i) {
    if (name[i] != '.') continue;
    uint8_t tail[256];
    // Length of the ending with its dot: in "game.elf" the dot is character 5 of 8, so 8 - 5 + 1 =
    // 4.
    tail[0] = static_cast<uint8_t>(name[0] - i + 1);
    std::memcpy(tail + 1, name + i, tail[0]);
    static constexpr uint8_t kLower[] = {4, '.', 'e', 'l', 'f'};
    static constexpr uint8_t kUpper[] = {4, '.', 'E', 'L', 'F'};
    if (ob::EqualCountedStrings(tail, kLower, false, true) ||
        ob::EqualCountedStrings(tail, kUpper, false, true))
      name[0] = static_cast<uint8_t>(name[0] - 4);
    break;
  }
  // Leaves room for a four-character extension within the 255 characters a counted string can
  // hold.
  if (name[0] > 251) name[0] = 251;
  uint8_t ext[256];
  CountedFromText(ext, extension);
  AppendCountedString(name, ext);
  ob::MakeFileSpec(lk.record.outputDirectory.volume, lk.record.outputDirectory.parentDir, name,
                   spec);
}

// Turns the panels that StartRequest copied into link settings. The project type comes first,
// because the command file, ROM image and S-record choices below depend on the output kind and on
// whether the link is partial.
void DeriveLinkSettings(Linker& lk) {
  LinkSettings& s = lk.settings;
  const EppcProjectPrefs& p = lk.project;
  const EppcLinkerPrefs& l = lk.linkerPanel;
  lk.projectVersion = p.version;
  lk.linkerVersion = l.version;
  lk.codeGenVersion = lk.codeGen.version;
  lk.disassemblerVersion = lk.disassembler.version;

  if (p.projectType == 2) {
    s.outputKind = kOutputPartialLink;
    s.outputFileType = kTypePartial;
    s.partialLink = true;
    // Project panels before version 7 leave the optimizing and relocation settings of a partial
    // link at their defaults. Dead stripping and the demand for resolved symbols are read only
    // when optimizing is on.
    if (p.version >= 7) {
      s.optimizePartialLink = p.partialOptimize != 0;
      s.emitRelocations = true;
      if (s.optimizePartialLink) {
        s.deadStrip = p.partialDeadStrip != 0;
        s.requireResolved = p.partialRequireResolved != 0;
      }
    }
  } else if (p.projectType == 0) {
    s.outputKind = kOutputApplication;
    s.outputFileType = kTypeElf;
    s.deadStrip = true;
    s.requireResolved = true;
    s.emitRelocations = false;
  }
  s.outputWriteMode = 2;
  // A partial link that is not optimized ignores the command file and so takes the addresses of
  // the panel below.
  s.useCommandFile = l.useCommandFile != 0 && !(s.partialLink && !s.optimizePartialLink);

  if (!s.useCommandFile) {
    // Stands unless the panel gives a code address of its own. The other three addresses have no
    // such default here and are set only when their switch is on.
    s.codeAddress = 0x10000;
    s.useCodeAddress = l.useCodeAddress != 0;
    s.useDataAddress = l.useDataAddress != 0;
    s.useSmallDataAddress = l.useSmallDataAddress != 0;
    s.useSmallData2Address = l.useSmallData2Address != 0;
    if (s.useCodeAddress) s.codeAddress = l.codeAddress;
    if (s.useDataAddress) s.dataAddress = l.dataAddress;
    if (s.useSmallDataAddress) s.smallDataAddress = l.smallDataAddress;
    if (s.useSmallData2Address) s.smallData2Address = l.smallData2Address;
  }

  s.romImage = s.outputKind == kOutputApplication && l.generateRomImage != 0;
  s.romImageBufferAddress = s.romImage ? l.romImageBufferAddress : 0;
  s.romImageAddress = s.romImage ? l.romImageAddress : 0;

  s.generateSRecords = !s.partialLink && l.generateSRecords != 0;
  s.srecMaxDataBytes = static_cast<int16_t>(l.srecLineLength - 2);
  // The panel counts its choices from 0, the setting from 1.
  s.srecLineEnd = static_cast<uint8_t>(l.srecLineEnd + 1);
  s.listUnusedInMap = l.listUnusedInMap != 0;

  s.stackSize = p.stackSizeKB * 1024;
  // The stack address must be settled before the heap's, which is measured down from it.
  s.stackAddress = RoundUp8(l.useStackAddress ? l.stackAddress : 0x3DFFF0);
  s.heapSize = p.heapSizeKB * 1024;
  // Without an address of its own the heap lies directly below the stack. With the default stack
  // address, a 64 KB stack and a 1024 KB heap: 0x3DFFF0 - 0x10000 - 0x100000 = 0x2CFFF0.
  s.heapAddress =
      RoundUp8(l.useHeapAddress ? l.heapAddress : s.stackAddress - s.stackSize - s.heapSize);

  MakeOutputSpec(lk);
  MakeDerivedFileSpec(lk, ".sxr", &s.srecSpec);
  MakeDerivedFileSpec(lk, ".MAP", &s.mapSpec);

  s.mapCreator = s.srecCreator = s.outputCreator = kCreatorVXIE;
  s.generateLinkMap = l.generateLinkMap != 0;
  s.suppressWarnings = l.suppressWarnings != 0;
  // The panel's field may be full with no terminator, so the length is bounded by the field and
  // the zero is written explicitly.
  size_t entryLength = strnlen(l.entryName, sizeof l.entryName - 1);
  std::memcpy(s.entryName, l.entryName, entryLength);
  s.entryName[entryLength] = 0;

  if (lk.codeGen.version >= 12) {
    // One byte longer than the field and zeroed, so that a name filling the whole field still ends
    // in a zero.
    char processor[sizeof lk.codeGen.processorName + 1] = {};
    std::memcpy(processor, lk.codeGen.processorName, sizeof lk.codeGen.processorName);
    // An empty name leaves the panel's numeric code in force. This has to precede the translation
    // below, which reads the code stored here.
    if (processor[0] != 0) lk.codeGen.processorCode = static_cast<int16_t>(ProcessorCodeFromName(processor));
  }
  s.processorCode = ProcessorCodeForVersion(lk.codeGen.version, lk.codeGen.processorCode);
  s.fpEnabled = lk.codeGen.floatingPoint != 0;
  s.fpKindOne = lk.codeGen.floatingPoint == 1;
  s.writeCatsSections = true;
}

// Project type 1 builds a library and needs only the output's name, kind and type. The addresses
// and other link settings keep the values of a fresh state.
int16_t LinkRequest(Linker& lk) {
  if (lk.project.projectType == 1) {
    LinkSettings& s = lk.settings;
    s.outputKind = kOutputLibrary;
    s.outputWriteMode = 2;
    MakeOutputSpec(lk);
    s.outputCreator = kCreatorVXIE;
    s.outputFileType = kTypePartial;
    return LibraryRequest(lk);
  }
  DeriveLinkSettings(lk);
  return static_cast<int16_t>(LinkDriver(lk));
}

namespace {

// Only the two spellings in one case count; "a.Elf" does not. A name shorter than the ending is
// turned away before the pointer is formed.
bool EndsInElf(const FileSpec& spec) {
  size_t n = spec.name[0];
  if (n < 4) return false;
  const char* tail = reinterpret_cast<const char*>(spec.name + 1 + n - 4);
  return std::memcmp(tail, ".elf", 4) == 0 || std::memcmp(tail, ".ELF", 4) == 0;
}

void DisassembleOutOfMemory(Linker& lk) { ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory); }

// Dumps a chain read from disk; the chain's handles are given back after.
int16_t DumpFromDisk(Linker& lk, const FileSpec& file, const char* fullPath,
                     const FileSpec& dumpFile) {
  VXErr result = kNoErr;
  DataChainNode* chain = ReadFileChain(lk, file, &result);
  if (chain == nullptr) {
    char name[256];
    ob::CountedToCString(file.name, name);
    // No chain has two causes: a failed read, which left its error in `result`, or a file that was
    // read but is not a kind that can be dumped.
    ReportCountedError(lk, result != kNoErr ? kMsgErrorProcessingFile : kMsgNotElf, {name});
    return kAbortDescribed;
  }
  int16_t r = DumpElfFile(lk, chain, &lk.record.dumpText, fullPath, dumpFile);
  DisposeDataChain(chain);
  return r;
}

}  // namespace

// Chooses the source of the dump by content first, then by name, then by what the host stores for
// the file. The text gathers in the record's `dumpText` and is handed to the host as a new
// document at the end.
int16_t DisassembleRequest(Linker& lk) {
  lk.projectVersion = lk.project.version;
  lk.linkerVersion = lk.linkerPanel.version;
  lk.codeGenVersion = lk.codeGen.version;
  lk.disassemblerVersion = lk.disassembler.version;
  VXPluginPrivateContext* ctx = lk.record.context;
  FileSpec dumpFile{};
  uint8_t dumpName[256];
  CountedFromText(dumpName, "DumpELF.dump");
  // The dump file's spec lies beside the project file, not in the output directory.
  ob::MakeFileSpec(lk.record.projectFile.volume, lk.record.projectFile.parentDir, dumpName,
                   &dumpFile);
  FileInfo3 info{};
  if (VXErr e = z3::VXGetFileInfo(ctx, static_cast<int32_t>(lk.record.mainFileNumber), 1, &info);
      e != kNoErr)
    return e;
  char fullPath[256];
  FullPathName(fullPath, info.file);

  DumpSettings& d = lk.dump;
  d.processorCode = static_cast<uint16_t>(lk.codeGen.processorCode);
  d.outputWriteMode = 2;
  const EppcDisassemblerPrefs& p = lk.disassembler;
  d.showDetail = p.showDetail;
  d.showDwarf = p.showDwarf;
  d.relocateDwarf = p.relocateDwarf;
  d.showCode = p.showCode;
  d.extendedMnemonics = p.extendedMnemonics;
  d.hideInstructionBytes = p.hideInstructionBytes;
  d.showData = p.showData;
  d.showExceptions = p.showExceptions;
  d.showHeaders = p.showHeaders;
  d.showTables = p.showTables;

  int16_t result = 0;
  try {
    RunOutOfMemoryAware(lk, [&] {
      // The arena has to exist before the chain node below is allocated from it. Starting it
      // inside the `try` lets an abort raised here reach the handler that frees it.
      if (InitArena(lk, &DisassembleOutOfMemory) != 0)
        ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
      int kind = SniffFileKind(info.file);
      if (kind == 4 || kind == 1) {
        result = DumpFromDisk(lk, info.file, fullPath, dumpFile);
      } else if (EndsInElf(info.file)) {
        // Named like an ELF file but not one: say so rather than dump nothing.
        char name[256];
        ob::CountedToCString(info.file.name, name);
        ReportCountedError(lk, kMsgNotElf, {name});
        result = kAbortDescribed;
      } else if (info.hasObjectData) {
        VXMemHandle data = nullptr;
        VXErr e = z3::VXLoadObjectData(ctx, static_cast<int32_t>(lk.record.mainFileNumber), &data);
        if (e != kNoErr) {
          result = e;
        } else {
          Handle native = nullptr;
          z3::VXGetNativeHandle(ctx, data, &native);
          int32_t size = ob::GetHandleSize(native);
          // Stored data of exactly eight bytes that is only a file's magic stands for the file on
          // disk, so that file is dumped instead.
          bool stub =
              size == 8 && (IsElfMagic(*native) || std::memcmp(*native, kArchiveMagic8, 8) == 0);
          if (stub) {
            z3::VXFreeObjectData(ctx, static_cast<int32_t>(lk.record.mainFileNumber), data);
            result = DumpFromDisk(lk, info.file, fullPath, dumpFile);
          } else {
            // The node comes from the arena and only borrows the host's data. The data goes back
            // through the host after the dump, so this chain is not given to DisposeDataChain.
            auto* node = static_cast<DataChainNode*>(ArenaAlloc(lk, sizeof(DataChainNode)));
            *node = DataChainNode{};
            node->kind = kChainStoredObject;
            node->bytes = native;
            result = DumpElfFile(lk, node, &lk.record.dumpText, fullPath, dumpFile);
            z3::VXFreeObjectData(ctx, static_cast<int32_t>(lk.record.mainFileNumber), data);
          }
        }
      } else {
        char name[256];
        ob::CountedToCString(info.file.name, name);
        ReportCountedError(lk, kMsgNotElf, {name});
        result = kAbortDescribed;
      }
    });
  } catch (const LinkAbort& abort) {
    FreeArena(lk);
    ReportAbortCode(lk, abort.code);
    return static_cast<int16_t>(abort.code);
  }
  FreeArena(lk);
  // Once there is text, the answer is that of creating the document, and the dump's own result is
  // not returned.
  if (lk.record.dumpText != nullptr) {
    VXMemHandle text = nullptr;
    z3::VXWrapNativeHandle(ctx, lk.record.dumpText, &text);
    TextDocumentRecord doc{0, text, 0};
    lk.record.dumpText = nullptr;
    return z3::VXCreateNewTextDocument(ctx, &doc);
  }
  return result;
}

// Runs without StartRequest and needs only the record's context. It reads the panels into zeroed
// locals, so one the host does not give counts as zeros here, not as its last known values.
int16_t TargetInfoRequest(Linker& lk) {
  VXPluginPrivateContext* ctx = lk.record.context;
  EppcProjectPrefs project{};
  EppcLinkerPrefs linker{};
  CopyPanel(lk, kProjectPanel, &project);
  CopyPanel(lk, kLinkerPanel, &linker);
  Handle codeGen = nullptr;
  z3::VXGetNamedPrefsHandle(ctx, kCodeGenPanel, &codeGen);

  TargetInfo3 info;
  std::memset(&info, 0, sizeof info);
  info.version = 1;
  FileSpec out{};
  z3::VXGetOutputFileDirectory(ctx, &out);
  info.outputFile.volume = out.volume;
  info.outputFile.parentDir = out.parentDir;
  OutputName(project, info.outputFile.name);
  // The output file must be complete, name included, before it is copied to the other three.
  info.runFile = info.outputFile;
  info.symbolFile = info.outputFile;
  info.debuggerFile = info.outputFile;
  // The conditional binds last: symbolics are reported as 1 only when they are switched on and the
  // project is not a library.
  info.hasSymbolics = linker.generateSymbolics != 0 && project.projectType != 1 ? 1 : 0;
  info.targetCpu = vx::FourCC("ePPC");
  info.targetOs = vx::FourCC("EABI");
  z3::VXSetTargetInfo(ctx, &info);
  return 0;
}

// A request other than 0, 1 or 2 builds no state and is answered with 0. There is no early return,
// so the host gets its answer and the service mode is put back for unknown requests too.
short LinkerMain(LinkerPlugin& plugin, VXPluginPrivateContext* ctx) {
  int32_t previousMode = ob::SetServiceMode(1, 75, 1);
  int32_t request = 0;
  z3::VXGetPluginRequest(ctx, &request);
  int16_t result = 0;
  if (request == 0 || request == 1 || request == 2) {
    // Each request works on a state of its own; only the plug-in's panels
    // carry over to the next.
    auto lk = std::make_unique<Linker>(plugin);
    switch (request) {
      case 0:
        StartRequest(*lk, plugin, ctx, false);
        result = LinkRequest(*lk);
        break;
      case 1:
        StartRequest(*lk, plugin, ctx, true);
        result = DisassembleRequest(*lk);
        break;
      default:
        // The one part of the record this request uses; CopyPanel reads it.
        lk->record.context = ctx;
        result = TargetInfoRequest(*lk);
        break;
    }
  }
  // The request's state is already destroyed here, as its scope has ended. The result goes to the
  // host through this call, and what the entry returns is the host's reply to it.
  VXErr answer = z3::VXDonePluginRequest(ctx, result);
  ob::SetServiceMode(1, 75, previousMode);
  return answer;
}

}  // namespace vx::linker
