// The spine of one link. The driver resets the run state, fills the output
// header template, and runs the phases in their fixed order under one abort
// point: a fatal message, an exhausted pool or a user break unwinds to it
// with a code. Either way the link leaves through the clean-up, which gives
// back every input and all memory, keeps the map, and deletes an output or
// S-record file that a failed link made.
#include "link_driver.h"

#include <cstring>

#include "files.h"
#include "generated_symbols.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "request_shell.h"
#include "srecord.h"
#include "symbols.h"
#include "vx/plugin/obrinppc.h"

namespace vx::linker {

namespace {

void FillOutputHeader(Linker& lk) {
  Elf32Ehdr& h = lk.run.outputElfHeader;
  h = {};
  std::memcpy(h.e_ident, kElfMagic, 4);
  h.e_ident[4] = kElfClass32;
  h.e_ident[5] = lk.settings.littleEndian ? kElfData2Lsb : kElfData2Msb;
  h.e_ident[6] = 1;
  h.e_type = kEtExec;
  h.e_machine = kEmPowerPC;
  h.e_version = 1;
  h.e_flags = 0x80000000;
  h.e_ehsize = sizeof(Elf32Ehdr);
  h.e_phentsize = sizeof(Elf32Phdr);
  h.e_shentsize = sizeof(Elf32Shdr);
  h.e_shstrndx = 2;
}

void ResetRunState(Linker& lk) {
  LinkRunState& r = lk.run;
  r.overlayList = nullptr;
  r.undefinedCount = 0;
  r.entrySymbol = nullptr;
  // The records of an earlier link point into pools given back since.
  ClearSymbolTable(lk);
  r.objects = nullptr;
  r.objectCount = r.objectCapacity = 0;
  r.eabi = EabiState{};
  r.strip = StripState{};
  r.layout = LayoutState{};
  ResetGeneratedSymbols(lk);
  r.mapFile = r.srecFile = r.outputFile = 0;
  r.outputCreated = r.srecCreated = false;
  r.linkerStrings.clear();
  r.cacheLinkerStrings = true;
  r.srec = SRecordLine{};
}

void Run(Linker& lk, void (*phase)(Linker&)) {
  if (phase != nullptr) phase(lk);
}

void PollBreak(Linker& lk) {
  if (UserBreakRequested(lk)) FatalAbort(lk);
}

// The map is written out and closed before a counted failure is raised, so
// that what the link found stays readable.
[[noreturn]] void FailAfterMap(Linker& lk) {
  if (lk.settings.generateLinkMap) {
    FlushLinkMap(lk);
    CloseLinkMap(lk);
  }
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void CreateAndOpen(Linker& lk, const FileSpec& spec, uint32_t creator, uint32_t type,
                   int16_t* ref, bool* created) {
  if (VXErr e = PrepareOutputFile(spec.volume, spec.parentDir, spec.name, creator, type);
      e != kNoErr) {
    ReportCountedError(lk, kMsgCantWriteApplication, {spec.name});
    ReportError(lk, kMsgLinkFailed, e);
  }
  *created = true;
  if (VXErr e = obrinppc::OpenFileSpec(&spec, obrinppc::kPermReadWrite, ref); e != kNoErr) {
    ReportCountedError(lk, kMsgCantWriteApplication, {spec.name});
    ReportError(lk, kMsgLinkFailed, e);
  }
}

}  // namespace

void OutOfMemoryAbort(Linker& lk) { ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory); }

void OpenOutputFile(Linker& lk) {
  CreateAndOpen(lk, lk.settings.outputSpec, lk.settings.outputCreator,
                lk.settings.outputFileType, &lk.run.outputFile, &lk.run.outputCreated);
}

void FlushOutputBuffer(Linker&) {
  // The output writer keeps no bytes in memory yet.
}

void CloseOutputFile(Linker& lk) {
  if (lk.run.outputFile == 0) return;
  CloseFileRef(lk.run.outputFile);
  obrinppc::FlushVolume(nullptr, lk.settings.outputSpec.volume);
  lk.run.outputFile = 0;
}

void LinkCleanup(Linker& lk, bool succeeded, int32_t code) {
  for (InputFile* f = lk.run.inputFiles; f != nullptr; f = f->next) ReleaseInputData(lk, *f);
  lk.run.inputFiles = nullptr;
  CloseOutputFile(lk);
  if (lk.settings.generateLinkMap) {
    if (code == 0) FlushLinkMap(lk);
    CloseLinkMap(lk);
  }
  if (lk.settings.generateSRecords) {
    CloseSRecordFile(lk);
    if (!succeeded && lk.run.srecCreated) obrinppc::DeleteFileSpec(&lk.settings.srecSpec);
  }
  FreeLinkPools(lk);
  // Only a file this link made is deleted: an abort before the output was
  // created leaves an earlier link's output alone.
  if (!succeeded && lk.run.outputCreated) obrinppc::DeleteFileSpec(&lk.settings.outputSpec);
  lk.run.outputCreated = lk.run.srecCreated = false;
  ResetMessageCounts(lk);
  lk.run.cacheLinkerStrings = false;
  lk.run.linkerStrings.clear();
}

int32_t LinkDriver(Linker& lk) {
  ResetRunState(lk);
  FillOutputHeader(lk);
  const LinkSettings& s = lk.settings;
  try {
    CheckPanelVersions(lk);
    if (s.entryName[0] == 0 && s.deadStrip) {
      ReportCountedError(lk, kMsgNoMainEntry);
      ReportError(lk, kMsgLinkFailed, kAbortDescribed);
    }
    if (s.generateLinkMap) OpenLinkMap(lk);
    if (s.generateSRecords) {
      OpenSRecordFile(lk);
      WriteSRecordHeader(lk);
    }
    OpenOutputFile(lk);
    MapPrintf(lk, "Link map of %s\r\n", s.entryName);

    lk.run.inputFiles = nullptr;
    lk.run.errorCount = lk.run.warningCount = 0;
    lk.run.bytesAllocated = 0;
    std::memset(lk.run.sizeCounters, 0, sizeof lk.run.sizeCounters);
    lk.run.forceActiveSymbols = nullptr;
    if (InitLinkPools(lk, &OutOfMemoryAbort) != 0)
      ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
    lk.run.outOfMemoryHandler = &OutOfMemoryAbort;
    lk.run.shortenLongNames = false;
    ShowStatus(lk, kMsgLinking, {s.outputSpec.name});

    const LinkPhases& p = lk.phases;
    Run(lk, p.createLinkerSections);
    Run(lk, p.loadInputFiles);
    Run(lk, p.readObjectFiles);
    PollBreak(lk);
    Run(lk, p.excludeFilesPass);
    Run(lk, p.checkIncludeDwarfFiles);
    if (!s.partialLink || s.optimizePartialLink) Run(lk, p.allocateCommonSymbols);
    Run(lk, p.linkDebugEntries);
    lk.run.entrySymbol =
        s.deadStrip && p.lookupEntrySymbol != nullptr ? p.lookupEntrySymbol(lk, s.entryName) : nullptr;
    Run(lk, p.deadStrip);
    PollBreak(lk);
    if (lk.run.errorCount != 0) FailAfterMap(lk);

    ShowStatus(lk, kMsgWriting, {s.outputSpec.name});
    Run(lk, p.layOutOutput);
    if (p.generateOutput == nullptr) {
      // Without an output writer the link would leave an empty file and
      // call it a success.
      ReportCountedError(lk, kMsgCantWriteApplication, {s.outputSpec.name});
      FailAfterMap(lk);
    }
    p.generateOutput(lk);
    FlushOutputBuffer(lk);
    // Unresolved references and relocation errors are counted while the
    // output is written; so is any error a late phase reports.
    if (lk.run.undefinedCount != 0 || lk.run.errorCount != 0) FailAfterMap(lk);
  } catch (const LinkAbort& abort) {
    LinkCleanup(lk, false, abort.code);
    ReportAbortCode(lk, abort.code);
    return abort.code;
  }
  LinkCleanup(lk, true, 0);
  return 0;
}

}  // namespace vx::linker
