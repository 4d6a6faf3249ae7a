// The request entry and the driver of one assembly. Host call failures end
// the request with the host's code; an abort anywhere in the assembly comes
// back here as an AbortAssembly exception with its code.
#include "request.h"

#include <algorithm>
#include <cstring>
#include <new>

#include "directives.h"
#include "dwarf.h"
#include "elf_writer.h"
#include "encoder.h"
#include "include_files.h"
#include "listing.h"
#include "macros.h"
#include "messages.h"
#include "vx/text.h"
#include "preprocessor.h"
#include "section_stack.h"
#include "source.h"
#include "symbols.h"
#include "vx/plugin/zentrel.h"
#include "vx/target/panels.h"
#include "vx/target/processors.h"

namespace vx::assembler {

namespace z3 = vx::zentrel3;

Assembler::Assembler(VXPluginPrivateContext* context) : ctx(context) {}
Assembler::~Assembler() = default;

uint32_t Assembler::CodeGenMask() const {
  uint32_t m;
  std::memcpy(&m, &settings[settings::kProcessorMask], 4);
  return m;
}

std::string Assembler::SourceName() const {
  const char* p = reinterpret_cast<const char*>(&settings[settings::kSourceName]);
  return std::string(p, strnlen(p, 128));
}

uint32_t ProcessorMaskFromCodeGen(Assembler& as, uint16_t version, int16_t code) {
  // Records before version 10 numbered their processors in shorter lists;
  // version 9 matches the current list up to 17, then 18 "8260" and 19
  // generic. Older ones are taken as generic rather than guessed at.
  int index = vx::target::kGenericProcessorCode;
  if (version >= 10 || version == 0) {
    if (code >= 0 && code <= vx::target::kLastProcessorCode) index = code;
  } else if (version == 9) {
    if (code >= 0 && code <= 17) index = code;
    else if (code == 18) index = 19;
  }
  as.processorIndex = index;
  return vx::target::ProcessorByCode(index)->assemblerMask;
}

namespace {

// Gets a panel's record copy from the host, hands its bytes to `use` and
// gives it back. A missing record is failure 2.
template <typename Use>
int16_t WithPanel(Assembler& as, const char* name, Use use) {
  VXMemHandle h = nullptr;
  if (VXErr e = z3::VXGetNamedPreferences(as.ctx, name, &h); e != kNoErr) return e;
  if (h == nullptr) return 2;
  void* p = nullptr;
  if (VXErr e = z3::VXLockMemHandle(as.ctx, h, 1, &p); e != kNoErr) return e;
  int32_t size = 0;
  if (VXErr e = z3::VXGetMemHandleSize(as.ctx, h, &size); e != kNoErr) {
    z3::VXUnlockMemHandle(as.ctx, h);
    return e;
  }
  use(static_cast<const uint8_t*>(p), static_cast<size_t>(std::max(size, 0)));
  if (VXErr e = z3::VXUnlockMemHandle(as.ctx, h); e != kNoErr) return e;
  // The copy is ours; freeing it keeps long sessions small.
  z3::VXFreeMemHandle(as.ctx, h);
  return kNoErr;
}

}  // namespace

// The working copy begins with the assembler's panel as the panel lays it out.
static_assert(settings::kWriteListing == offsetof(vx::target::EppcAssemblerPrefs, generateListing) &&
              settings::kPrefixFile == offsetof(vx::target::EppcAssemblerPrefs, prefixFile) &&
              settings::kColon == offsetof(vx::target::EppcAssemblerPrefs, labelsNeedColon) &&
              settings::kPeriod == offsetof(vx::target::EppcAssemblerPrefs, periodDirectives) &&
              settings::kSpace == offsetof(vx::target::EppcAssemblerPrefs, blanksInOperands) &&
              settings::kCase == offsetof(vx::target::EppcAssemblerPrefs, caseSensitive) &&
              settings::kGnuMode == offsetof(vx::target::EppcAssemblerPrefs, gnuMode));

int16_t ReadPreferencePanels(Assembler& as) {
  auto& s = as.settings;
  int16_t e = WithPanel(as, vx::target::kAssemblerPanel, [&](const uint8_t* p, size_t size) {
    std::memcpy(s.data(), p, std::min(size, s.size()));
  });
  if (e != kNoErr) return e;
  as.assemblerVersion = static_cast<uint16_t>(s[0] | s[1] << 8);
  e = WithPanel(as, vx::target::kCodeGenPanel, [&](const uint8_t* p, size_t size) {
    auto codeGen = vx::target::ReadPanel<vx::target::EppcCodeGenPrefs>(p, size);
    as.codeGenVersion = codeGen.version;
    int16_t code = codeGen.processorCode;
    uint32_t mask = ProcessorMaskFromCodeGen(as, as.codeGenVersion, code);
    std::memcpy(&s[settings::kProcessorMask], &mask, 4);
  });
  if (e != kNoErr) return e;
  // GNU mode stays as the panel gives it: off from the IDE, on when a
  // command line asks for GCC's dialect from the first line.
  s[settings::kGnuMode] = s[settings::kGnuMode] != 0 ? 1 : 0;
  as.dialect = DialectFor(s[settings::kGnuMode] != 0);
  if (VXErr err = z3::VXGetMainFileSpec(as.ctx, &as.mainSpec); err != kNoErr) return err;
  size_t nameLength = std::min<size_t>(as.mainSpec.name[0], 127);
  std::memcpy(&s[settings::kSourceName], as.mainSpec.name + 1, nameLength);
  s[settings::kSourceName + nameLength] = 0;
  if (s[settings::kWriteListing]) {
    std::string list = std::string(reinterpret_cast<const char*>(as.mainSpec.name + 1),
                                    std::min<size_t>(nameLength, 122)) + ".list";
    // The name is kept whole beside the record, whose 123-character field
    // holds only what fits with its terminating NUL.
    as.listingName = list;
    std::memcpy(&s[settings::kListingName], list.data(), std::min<size_t>(list.size(), 122));
  }
  s[settings::kBigEndian] = 1;
  s[settings::kPreprocessorOn] = 1;
  s[settings::kTrigraphs] = 1;
  e = WithPanel(as, vx::target::kProjectPanel, [&](const uint8_t* p, size_t size) {
    auto project = vx::target::ReadPanel<vx::target::EppcProjectPrefs>(p, size);
    as.projectVersion = project.version;
    s[settings::kBigEndian] = project.byteOrder;
  });
  if (e != kNoErr) return e;
  s[0x31] = 0;
  uint8_t flag = 0;
  if (VXErr err = z3::VXIsGeneratingDebugInfo(as.ctx, &flag); err != kNoErr) return err;
  s[settings::kDebugInfo] = flag;
  flag = 0;
  if (VXErr err = z3::VXIsPreprocessing(as.ctx, &flag); err != kNoErr) return err;
  s[settings::kPreprocessOnly] = flag;
  s[settings::kWriteObject] = 1;
  s[settings::kShowWarnings] = 1;
  as.fullPath.clear();
  bool fullPaths = false;
  e = WithPanel(as, vx::target::kLinkerPanel, [&](const uint8_t* p, size_t size) {
    fullPaths = vx::target::ReadPanel<vx::target::EppcLinkerPrefs>(p, size).fullPathNames != 0;
  });
  if (e != kNoErr) return e;
  if (fullPaths) {
    char path[256] = {};
    if (z3::COS_FileGetPathName(path, &as.mainSpec, 0) == kNoErr) as.fullPath = path;
  }
  return kNoErr;
}

namespace {

void CheckAssemblerPanels(Assembler& as) {
  bool bad = false;
  if (as.codeGenVersion < 9) {
    ReportError(as, "EPPC Processor preference panel is incompatible with this assembler.");
    bad = true;
  }
  if (as.projectVersion < 7) {
    ReportError(as, "EPPC Project preference panel is incompatible with this assembler.");
    bad = true;
  }
  if (as.assemblerVersion < 2) {
    ReportError(as, "EPPC Assembler preference panel is incompatible with this assembler.");
    bad = true;
  }
  if (bad) ReportFatal(as, "Preference panels must be compatible with assembler");
}

}  // namespace

int32_t AssembleFile(Assembler& as, std::vector<uint8_t>* object) {
  as.errors = as.warnings = as.notes = 0;
  as.bigEndian = as.Byte(settings::kBigEndian) != 0;
  as.processorMask = as.CodeGenMask();
  InitSymbols(as);
  InitMacros(as);
  InitOptions(as);
  InitDwarf(as);
  InitRegisters(as);
  CheckAssemblerPanels(as);
  InitPreprocessor(as);
  OpenMainFile(as);
  OpenListingFile(as);
  // While only preprocessing, messages are shown only for conditional and
  // #-directives.
  if (as.PreprocessOnly()) as.reporting = false;
  AssemblePass1(as);
  as.totals.lines = as.lines;
  if (as.PreprocessOnly()) {
    as.reporting = true;
    return as.errors;
  }
  as.phase = 2;
  ResolvePending(as);
  JoinSubsections(as);
  // Each reference, symbol and section is settled by the row it was made
  // under, whatever row the file ends in.
  SettleReferences(as);
  // What the section flag `o` and `.type NAME,@common` leave until every
  // symbol is defined.
  FinishGnuDirectives(as);
  FinishDwarf(as);
  CloseListingFile(as);
  if (as.Byte(settings::kWriteObject) == 0 || as.errors != 0) return as.errors;
  as.phase = 3;
  *object = WriteElfObject(as);
  return as.errors;
}

namespace {

// The object or the preprocessed text in a handle the host takes over. A
// handle the host refuses ends the assembly with the fatal text the buffer
// would have drawn; a failing hand-over call answers its own code.
int16_t HandOver(Assembler& as, VXPluginPrivateContext* ctx, const std::vector<uint8_t>& object) {
  const bool text = as.PreprocessOnly();
  // The text goes with one NUL.
  const size_t bytes = text ? as.preprocessed.size() + 1 : object.size();
  const void* from = text ? static_cast<const void*>(as.preprocessed.c_str()) : object.data();
  VXMemHandle h = nullptr;
  int32_t size = static_cast<int32_t>(bytes);
  if (z3::VXAllocMemHandle(ctx, size, 0, &h) != kNoErr)
    ReportFatal(as, text ? "Out of memory creating object code" : "Cannot allocate memory for object code");
  void* p = nullptr;
  if (z3::VXLockMemHandle(ctx, h, 0, &p) != kNoErr) {
    z3::VXFreeMemHandle(ctx, h);
    ReportFatal(as, "Cannot write object file");
  }
  if (bytes > 0) std::memcpy(p, from, bytes);
  z3::VXUnlockMemHandle(ctx, h);
  if (text) {
    TextDocumentRecord doc{};
    doc.text = h;
    if (VXErr e = z3::VXCreateNewTextDocument(ctx, &doc); e != kNoErr) return e;
    return 0;
  }
  ObjectDataRecord record{};
  record.objectData = h;
  record.codeSize = as.totals.code;
  record.uninitializedDataSize = as.totals.uninitialized;
  record.initializedDataSize = as.totals.initialized;
  record.compiledLines = as.totals.lines;
  int32_t fileNumber = 0;
  if (VXErr e = z3::VXGetMainFileNumber(ctx, &fileNumber); e != kNoErr) {
    z3::VXFreeMemHandle(ctx, h);
    return e;
  }
  if (VXErr e = z3::VXStoreObjectData(ctx, fileNumber, &record); e != kNoErr) {
    z3::VXFreeMemHandle(ctx, h);
    return e;
  }
  return 0;
}

}  // namespace

int16_t AssembleRequest(VXPluginPrivateContext* ctx) {
  // A run whose counts waited for labels that then stood elsewhere runs
  // again with the counts found, a few times at most: a count that keeps
  // moving (the labels around it) is reported by the last run.
  constexpr int kMostRuns = 4;
  std::vector<int64_t> counts;
  for (int run = 1;; ++run) {
    auto as = std::make_unique<Assembler>(ctx);
    if (int16_t e = ReadPreferencePanels(*as); e != kNoErr) {
      ReportPlain(*as, "Could not get the preferences panel information", kLevelError);
      return e;
    }
    as->forwardCounts.given = counts;
    as->forwardCounts.lastRun = run == kMostRuns;
    as->holdMessages = true;
    std::vector<uint8_t> object;
    try {
      int32_t errors = AssembleFile(*as, &object);
      if (as->forwardCounts.moved) {
        counts = as->forwardCounts.found;
        continue;
      }
      SendHeldMessages(*as);
      ReportMessagesNotSent(*as);
      if (errors != 0) return static_cast<int16_t>(std::clamp(errors, 1, 0x7FFF));
      return HandOver(*as, ctx, object);
    } catch (const AbortAssembly& abort) {
      AbandonListing(*as);
      SendHeldMessages(*as);
      ReportMessagesNotSent(*as);
      return static_cast<int16_t>(abort.code);
    } catch (const std::bad_alloc&) {
      // A refused memory request ends the assembly like the host's refusal.
      AbandonListing(*as);
      SendHeldMessages(*as);
      ReportPlain(*as, "Out of memory", kLevelError);
      return static_cast<int16_t>(0xFFFF);
    }
  }
}

short AssemblerMain(VXPluginPrivateContext* ctx) {
  int32_t request = 0;
  if (z3::VXGetPluginRequest(ctx, &request) != kNoErr) return 2;
  VXErr result = 0;
  switch (request) {
    case kRequestInitialize:
    case kRequestTerminate:
      result = 0;
      break;
    case 0:
      result = AssembleRequest(ctx);
      break;
    default:
      result = 2;
      break;
  }
  return z3::VXDonePluginRequest(ctx, result);
}

}  // namespace vx::assembler
