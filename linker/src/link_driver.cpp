// The spine of one link. The driver runs the phases in their fixed order on
// the request's fresh state under one abort point: a fatal message, an
// exhausted pool or a user break unwinds to it with a code. Either way the
// link leaves through the clean-up, which gives back every input and all
// memory, keeps the map, and deletes an output or S-record file that a
// failed link made.
#include "link_driver.h"

#include <sys/stat.h>

#include <cstring>
#include <functional>
#include <string>

#include "cats_sections.h"
#include "dead_strip.h"
#include "elf_writer.h"
#include "files.h"
#include "generated_symbols.h"
#include "inputs.h"
#include "layout.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"
#include "panel_versions.h"
#include "section_assignment.h"
#include "section_list.h"
#include "srecord.h"
#include "symbols.h"
#include "vx/plugin/obrinppc.h"
#include "vx/read_input.h"

namespace vx::linker {

namespace {

void FillOutputHeader(Linker& lk) {
  Elf32Ehdr& h = lk.run.outputElfHeader;
  h = {};
  std::memcpy(h.e_ident, kElfMagic, 4);
  h.e_ident[4] = kElfClass32;
  h.e_ident[5] = lk.settings.littleEndian ? kElfData2Lsb : kElfData2Msb;
  h.e_ident[6] = kEvCurrent;
  h.e_type = kEtExec;
  h.e_machine = kEmPowerPC;
  h.e_version = kEvCurrent;
  h.e_flags = kEfPpcEmb;
  h.e_ehsize = sizeof(Elf32Ehdr);
  h.e_phentsize = sizeof(Elf32Phdr);
  h.e_shentsize = sizeof(Elf32Shdr);
  h.e_shstrndx = 2;
}

void PollBreak(Linker& lk) {
  if (UserBreakRequested(lk)) FatalAbort(lk);
}

void CreateAndOpen(Linker& lk, const FileSpec& spec, uint32_t creator, uint32_t type,
                   int16_t* ref, bool* created) {
  if (VXErr e = PrepareOutputFile(spec.volume, spec.parentDir, spec.name, creator, type);
      e != kNoErr)
    FailOutputWrite(lk, kMsgCantWriteApplication, spec.name, e);
  *created = true;
  if (VXErr e = obrinppc::OpenFileSpec(&spec, obrinppc::kPermReadWrite, ref); e != kNoErr)
    FailOutputWrite(lk, kMsgCantWriteApplication, spec.name, e);
}

// Refuses, before any file is touched, what would leave the earlier
// program, map and S-records half replaced: S-record settings no line can
// be written with, a folder in an output's place, and a map or S-record
// file named after a program that is a device or a FIFO (it would be made
// beside the device).
void RefuseOutputPlaces(Linker& lk) {
  const LinkSettings& s = lk.settings;
  if (s.generateSRecords) CheckSRecordSettings(lk);
  struct Place {
    bool wanted;
    const FileSpec* spec;
    int message;
  };
  const Place places[] = {{true, &s.outputSpec, kMsgCantWriteApplication},
                          {s.generateLinkMap, &s.mapSpec, kMsgCantWriteLinkMap},
                          {s.generateSRecords, &s.srecSpec, kMsgCantWriteApplication}};
  for (const Place& p : places) {
    if (!p.wanted) continue;
    char path[256];
    FullPathName(path, *p.spec);
    struct stat st {};
    if (::stat(path, &st) != 0) continue;
    std::string cause;
    if (S_ISDIR(st.st_mode)) {
      cause = "it is a folder, not a file";
    } else if (p.spec == &s.outputSpec && !S_ISREG(st.st_mode) && (s.generateLinkMap || s.generateSRecords)) {
      cause = "it is " + std::string(vx::files::NotAFileKind(st)) + ", and the " +
              (s.generateLinkMap ? "link map" : "S-record file") +
              " would be named after it beside it; name a file as the output";
    }
    if (cause.empty()) continue;
    ReportCountedError(lk, p.message, {p.spec->name}, cause);
    ReportError(lk, kMsgLinkFailed, kAbortDescribed);
  }
}

}  // namespace

void FailAfterMap(Linker& lk) {
  if (lk.settings.generateLinkMap) {
    FlushLinkMap(lk);
    CloseLinkMap(lk);
  }
  ReportError(lk, kMsgLinkFailed, kAbortDescribed);
}

void OutOfMemoryAbort(Linker& lk) { ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory); }

void OpenOutputFile(Linker& lk) {
  CreateAndOpen(lk, lk.settings.outputSpec, lk.settings.outputCreator,
                lk.settings.outputFileType, &lk.run.outputFile, &lk.run.outputCreated);
}

namespace {

// Output bytes are written once this much has gathered.
constexpr size_t kOutputWriteSize = size_t{1} << 20;

void WriteOutputText(Linker& lk, const void* bytes, size_t count) {
  if (VXErr e = WriteBytes(lk.run.outputFile, bytes, static_cast<int32_t>(count)); e != kNoErr)
    FailOutputWrite(lk, kMsgCantWriteApplication, lk.settings.outputSpec.name, e);
}

}  // namespace

void PutOutputBytes(Linker& lk, const void* bytes, uint32_t count) {
  std::string& text = lk.run.outputText;
  if (text.size() + count > kOutputWriteSize) FlushOutputBuffer(lk);
  // A piece as large as the buffer (a gap's fill, a large section) goes out
  // as it stands.
  if (count >= kOutputWriteSize) {
    WriteOutputText(lk, bytes, count);
    return;
  }
  if (text.capacity() < kOutputWriteSize) text.reserve(kOutputWriteSize);
  text.append(static_cast<const char*>(bytes), count);
}

void SetOutputPosition(Linker& lk, uint32_t position) {
  FlushOutputBuffer(lk);
  if (VXErr e = SetFilePosition(lk.run.outputFile, static_cast<int32_t>(position)); e != kNoErr)
    FailOutputWrite(lk, kMsgCantWriteApplication, lk.settings.outputSpec.name, e);
}

void FlushOutputBuffer(Linker& lk) {
  std::string& text = lk.run.outputText;
  if (text.empty()) return;
  // Written or not, the bytes are done with: a link that fails here does
  // not try them again on its way out.
  try {
    WriteOutputText(lk, text.data(), text.size());
  } catch (...) {
    text.clear();
    throw;
  }
  text.clear();
}

void CloseOutputFile(Linker& lk) {
  // Bytes still gathered belong to a link that failed: its output is not kept.
  lk.run.outputText.clear();
  lk.run.outputText.shrink_to_fit();
  if (lk.run.outputFile == 0) return;
  CloseFileRef(lk.run.outputFile);
  obrinppc::FlushVolume(nullptr, lk.settings.outputSpec.volume);
  lk.run.outputFile = 0;
}

void LinkCleanup(Linker& lk, bool succeeded, int32_t code) {
  // The map's waiting lines read names in the inputs' data.
  if (lk.settings.generateLinkMap) CatchUpLinkMap(lk, true);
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
}

void OpenLink(Linker& lk) {
  const LinkSettings& s = lk.settings;
  FillOutputHeader(lk);
  lk.run.cacheLinkerStrings = true;
  CheckPanelVersions(lk);
  CheckLinkPanelValues(lk);
  RefuseBadOutputName(lk);
  RefuseOutputPlaces(lk);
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
  if (InitLinkPools(lk, &OutOfMemoryAbort) != 0) ReportError(lk, kMsgLinkFailed, kAbortOutOfMemory);
  lk.run.outOfMemoryHandler = &OutOfMemoryAbort;
  ShowStatus(lk, kMsgLinking, {s.outputSpec.name});
}

void ReadInputs(Linker& lk) {
  CreateLinkerSections(lk);
  LoadInputFilesPhase(lk);
  ReadObjectFilesPhase(lk);
  PollBreak(lk);
  ExcludeFilesPass(lk);
  CheckIncludeDwarfFiles(lk);
  if (!lk.settings.partialLink || lk.settings.optimizePartialLink) AllocateCommonSymbols(lk);
  LinkDebugEntries(lk);
}

void StripDeadCode(Linker& lk) {
  const LinkSettings& s = lk.settings;
  lk.run.entrySymbol = s.deadStrip ? LookupEntrySymbol(lk, s.entryName) : nullptr;
  DeadStripPhase(lk);
  if (s.generateLinkMap) CatchUpLinkMap(lk);  // the walk's lines, before anything changes
  ReportHeldSectionWarnings(lk);
  ReportHeldOverrides(lk);
  // The ".kvcats" pieces of what dead-stripping kept.
  CollectCatsPieces(lk);
  PollBreak(lk);
  if (lk.run.errorCount != 0) FailAfterMap(lk);
}

void LayOut(Linker& lk) {
  ShowStatus(lk, kMsgWriting, {lk.settings.outputSpec.name});
  LayOutOutput(lk);
  // A section that does not fit its memory is named as it is placed; the
  // map shows where every section landed.
  if (lk.run.layout.regionFaults != 0) FailAfterMap(lk);
}

void WriteOutput(Linker& lk) {
  GenerateOutput(lk);
  FlushOutputBuffer(lk);
  // Unresolved references and relocation errors are counted while the
  // output is written; so is any error a late phase reports.
  if (lk.run.undefinedCount != 0 || lk.run.errorCount != 0) FailAfterMap(lk);
}

int32_t RunLink(Linker& lk, const std::function<void(Linker&)>& steps) {
  try {
    RunOutOfMemoryAware(lk, [&] {
      steps(lk);
      // The output's, the S-records' and the map's last bytes go out here,
      // where a failed write still fails the link the ordinary way.
      FlushOutputBuffer(lk);
      if (lk.settings.generateSRecords) FlushSRecordFile(lk);
      if (lk.settings.generateLinkMap) FlushLinkMap(lk);
    });
  } catch (const LinkAbort& abort) {
    ReportWarningsNotShown(lk);
    LinkCleanup(lk, false, abort.code);
    ReportAbortCode(lk, abort.code);
    return abort.code;
  }
  ReportWarningsNotShown(lk);
  LinkCleanup(lk, true, 0);
  return 0;
}

int32_t LinkDriver(Linker& lk) {
  return RunLink(lk, [](Linker& lk) {
    OpenLink(lk);       // the output, map and S-record files, the pools
    ReadInputs(lk);     // the linker's sections, every input, the common symbols
    StripDeadCode(lk);  // from the entry point; stops after its errors
    LayOut(lk);         // pass 1: order, size and place the output sections
    WriteOutput(lk);    // pass 2: relocate and write; stops after its errors
  });
}

}  // namespace vx::linker
