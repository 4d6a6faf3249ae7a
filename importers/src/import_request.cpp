// The import request. The file is read into a data chain by the linker's
// reader (one node for an ELF file, one per member for a library), every
// ELF image in it is checked against the project and its section sizes are
// totalled, and the 8-byte stub is handed to the host as the file's object
// data.
//
// A header that does not suit the project is only warned about: the file
// still joins the project (the linker will say more when it links it), the
// image just adds nothing to the totals. A file that cannot be read at all,
// or an image whose header points past its own bytes, stores nothing.
#include "import_request.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "byte_order.h"
#include "files.h"
#include "inputs.h"
#include "memory.h"
#include "messages.h"
#include "request_shell.h"
#include "vx/plugin/obrinppc.h"
#include "vx/plugin/zentrel.h"

namespace vx::importer {

namespace z3 = vx::zentrel3;
namespace ob = vx::obrinppc;
using linker::DataChainNode;
using linker::Elf32Ehdr;
using linker::Elf32Shdr;
using linker::Linker;

namespace {

constexpr int kCantRead = 29;           // "Can't read library file '%p'."
constexpr int kLinkFailed = 13;         // "Link failed."
constexpr int kNotValidElf = 57;        // "'%c' is not a valid ELF file or library."
constexpr int kCorruptedLibrary = 62;   // "Corrupted library file '%c'."
constexpr int kEmptyMember = 126;       // "Archive '%c' has header but no content ..."

constexpr int16_t kImportFailed = 2;
constexpr size_t kStubSize = 8;
constexpr size_t kSectionHeaderSize = sizeof(Elf32Shdr);
static_assert(kSectionHeaderSize == 40);

int32_t HandleSize(Handle h) { return h != nullptr ? ob::GetHandleSize(h) : 0; }

// A total as the object-data record holds it: an unsigned 32-bit byte count
// in a signed field, so that 2 GB and more is not read as negative by a
// host that reads it unsigned; 4 GB and more, which no 32-bit target holds,
// stays at the largest count (0xFFFFFFFF).
int32_t StoredTotal(uint64_t total) {
  return static_cast<int32_t>(static_cast<uint32_t>(std::min<uint64_t>(total, UINT32_MAX)));
}

// The main file's number and spec. A spec the host cannot give stays empty,
// so that the read fails and says so instead of reading whatever lay there.
void QueryMainFile(Importer& im, int32_t* fileNumber, FileSpec* spec) {
  VXPluginPrivateContext* ctx = im.services.record.context;
  *fileNumber = 0;
  *spec = FileSpec{};
  if (z3::VXGetMainFileNumber(ctx, fileNumber) != kNoErr) return;
  if (z3::VXGetMainFileSpec(ctx, spec) != kNoErr) {
    *spec = FileSpec{};
    return;
  }
  // Asked as a compiler is asked; an import has no debug information of its
  // own to make.
  uint8_t debugInfo = 0;
  z3::VXIsGeneratingDebugInfo(ctx, &debugInfo);
}

// Hands the stub to the host with the sizes. A stub the host did not take
// is given back, so that a failed store leaves nothing behind.
int16_t StoreImportResult(Importer& im, int32_t fileNumber, Handle stub) {
  VXPluginPrivateContext* ctx = im.services.record.context;
  if (VXErr e = z3::VXWrapNativeHandle(ctx, stub, &im.record.objectData); e != kNoErr) {
    im.record.objectData = nullptr;
    ob::DisposeHandle(stub);
    return e;
  }
  VXErr e = z3::VXStoreObjectData(ctx, fileNumber, &im.record);
  if (e != kNoErr) z3::VXFreeMemHandle(ctx, im.record.objectData);
  im.record.objectData = nullptr;
  return e;
}

void ReadPanels(Importer& im) {
  Linker& lk = im.services;
  lk.project = linker::EppcProjectPrefs{};
  lk.linkerPanel = linker::EppcLinkerPrefs{};
  linker::CopyPanel(lk, linker::kProjectPanel, &lk.project);
  linker::CopyPanel(lk, linker::kLinkerPanel, &lk.linkerPanel);
  lk.settings = linker::LinkSettings{};
  lk.settings.littleEndian = lk.project.byteOrder == 0;
  lk.settings.suppressWarnings = lk.linkerPanel.suppressWarnings != 0;
}

}  // namespace

void ImportOutOfMemory(Linker& lk) { linker::ReportError(lk, kLinkFailed, linker::kAbortOutOfMemory); }

bool CheckImportedElfHeader(Importer& im, const Elf32Ehdr& header, const char* fileName,
                            const char* memberName) {
  // The linker says the same of the same file when it leaves it out.
  return linker::CheckObjectTarget(im.services, header, fileName, memberName);
}

bool ImportElfImage(Importer& im, DataChainNode* node, const char* fileName,
                    const char* memberName, std::string* cause) {
  Linker& lk = im.services;
  linker::CheckUserBreak(lk);
  // An image whose header points past its own bytes is refused as the
  // linker refuses it, named with what is wrong: the file, or the library
  // and its member.
  auto damaged = [&](const std::string& why) {
    if (memberName[0] != '\0') {
      *cause = "member '" + std::string(memberName) + "': " + why;
      linker::ReportCountedError(lk, kCorruptedLibrary, {fileName}, *cause);
    } else {
      *cause = why;
      linker::ReportCountedError(lk, kNotValidElf, {fileName}, why);
    }
    return false;
  };
  auto decimal = [](uint64_t n) { return std::to_string(n); };
  const int32_t size = HandleSize(node->bytes);
  if (size < static_cast<int32_t>(sizeof(Elf32Ehdr)))
    return damaged("it has " + decimal(static_cast<uint64_t>(std::max(size, 0))) +
                   " bytes, fewer than the " + decimal(sizeof(Elf32Ehdr)) + " of an ELF header");
  auto* bytes = reinterpret_cast<uint8_t*>(*node->bytes);

  // Records are converted in place to host order when the target is
  // big-endian; they go through copies because a header may lie at any
  // offset of the image.
  Elf32Ehdr header;
  std::memcpy(&header, bytes, sizeof header);
  if (lk.SwapNeeded()) {
    linker::SwapElfHeader(&header);
    std::memcpy(bytes, &header, sizeof header);
  }
  if (!CheckImportedElfHeader(im, header, fileName, memberName)) return true;

  // The section table, and every section's bytes, must lie inside the
  // image; the table must not overlap the ELF header.
  const uint64_t count =
      vx::target::SectionHeaderCount(header, bytes, static_cast<size_t>(size), !lk.settings.littleEndian);
  if (count == 0) return true;
  if (header.e_shentsize != kSectionHeaderSize)
    return damaged("its section headers are " + decimal(header.e_shentsize) + " bytes each, not " +
                   decimal(kSectionHeaderSize));
  if (header.e_shoff < sizeof(Elf32Ehdr))
    return damaged("its section table, at byte " + decimal(header.e_shoff) +
                   ", overlaps its ELF header");
  const uint64_t tableEnd = uint64_t{header.e_shoff} + count * kSectionHeaderSize;
  if (tableEnd > static_cast<uint64_t>(size))
    return damaged("its table of " + decimal(count) + " sections at byte " + decimal(header.e_shoff) +
                   " runs past its end (" + decimal(static_cast<uint64_t>(size)) + " bytes)");

  for (uint64_t i = 0; i < count; ++i) {
    uint8_t* at = bytes + header.e_shoff + i * kSectionHeaderSize;
    Elf32Shdr section;
    std::memcpy(&section, at, sizeof section);
    if (lk.SwapNeeded()) {
      linker::SwapSectionHeader(&section);
      std::memcpy(at, &section, sizeof section);
    }
    // Entry 0 holds no section (and may hold the count).
    if (i == 0) continue;
    if (!vx::target::SectionInsideImage(section, static_cast<size_t>(size)))
      return damaged("section " + decimal(i) + " runs past its end: " + decimal(section.sh_size) +
                     " bytes at byte " + decimal(section.sh_offset) + " of " +
                     decimal(static_cast<uint64_t>(size)));
    if ((section.sh_flags & linker::kShfExec) != 0) {
      im.codeTotal += section.sh_size;
    } else if ((section.sh_flags & linker::kShfAlloc) != 0) {
      if (section.sh_type == linker::kShtProgbits)
        im.initializedTotal += section.sh_size;
      else if (section.sh_type == linker::kShtNobits)
        im.uninitializedTotal += section.sh_size;
    }
  }
  return true;
}

bool ImportArchiveMembers(Importer& im, DataChainNode* chain, const char* fileName,
                          std::string* cause) {
  Linker& lk = im.services;
  // Names of the form "/offset" can only be looked up once the "//" table
  // has been passed; members before it keep the name their header gives.
  Handle longNames = nullptr;
  for (DataChainNode* node = chain; node != nullptr; node = node->next) {
    const char* name = linker::GetArchiveMemberName(lk, longNames, *node);
    const int32_t size = HandleSize(node->bytes);
    if (size <= 0) {
      linker::ReportWarning(lk, kEmptyMember, {fileName, name});
      continue;
    }
    if (std::strcmp(name, "//") == 0) {
      linker::TerminateArchiveLongNames(node->bytes, size);
      node->kind = linker::kChainLongNames;
      longNames = node->bytes;
      continue;
    }
    if (size >= 4 && linker::IsElfMagic(*node->bytes)) {
      node->kind = linker::kChainElfMember;
      if (!ImportElfImage(im, node, fileName, name, cause)) return false;
    }
  }
  return true;
}

Handle ImportBuiltFile(Importer& im, const FileSpec& spec, int32_t* codeSize,
                       int32_t* uninitializedSize, int32_t* initializedSize) {
  Linker& lk = im.services;
  linker::ResetMessageCounts(lk);
  im.codeTotal = im.initializedTotal = im.uninitializedTotal = 0;
  std::string cause;  // what is wrong with a file that is refused
  char fileName[256];
  ob::CountedToCString(spec.name, fileName);

  // The read runs under the abort point too: the pools it draws on may run
  // dry while it reads.
  DataChainNode* chain = nullptr;
  bool library = false;
  bool readable = false;
  try {
    VXErr status = kNoErr;
    chain = linker::ReadFileChain(lk, spec, &status, nullptr, &cause);
    if (chain != nullptr) {
      library = chain->kind == linker::kChainArchiveMember;
      readable = library ? ImportArchiveMembers(im, chain, fileName, &cause)
                         : ImportElfImage(im, chain, fileName, "", &cause);
    }
  } catch (const linker::LinkAbort& abort) {
    linker::ReportAbortCode(lk, abort.code);
    linker::DisposeDataChain(chain);
    return nullptr;
  }
  if (!readable) {
    linker::ReportCountedError(lk, kCantRead, {spec.name}, cause);
    linker::DisposeDataChain(chain);
    return nullptr;
  }

  Handle stub = linker::NewBufferHandle(static_cast<int32_t>(kStubSize));
  if (stub == nullptr) {
    linker::ReportCountedError(lk, kCantRead, {spec.name}, "there is no memory for its object data");
    linker::DisposeDataChain(chain);
    return nullptr;
  }
  // An ELF file's first eight bytes are its identification, which the
  // header conversion above leaves as it was in the file.
  if (library)
    std::memcpy(*stub, linker::kArchiveMagic, kStubSize);
  else
    std::memcpy(*stub, *chain->bytes, kStubSize);
  linker::DisposeDataChain(chain);
  *codeSize = StoredTotal(im.codeTotal);
  *initializedSize = StoredTotal(im.initializedTotal);
  *uninitializedSize = StoredTotal(im.uninitializedTotal);
  return stub;
}

int16_t ImportRequest(Importer& im) {
  Linker& lk = im.services;
  ReadPanels(im);
  im.record = ObjectDataRecord{};
  int32_t fileNumber = 0;
  FileSpec spec{};
  QueryMainFile(im, &fileNumber, &spec);

  if (linker::InitArena(lk, &ImportOutOfMemory) != 0) {
    linker::FreeArena(lk);
    try {
      ImportOutOfMemory(lk);
    } catch (const linker::LinkAbort& abort) {
      linker::ReportAbortCode(lk, abort.code);
    }
    return kImportFailed;
  }
  int16_t result = kImportFailed;
  if (Handle stub = ImportBuiltFile(im, spec, &im.record.codeSize,
                                    &im.record.uninitializedDataSize,
                                    &im.record.initializedDataSize))
    result = StoreImportResult(im, fileNumber, stub);
  linker::FreeArena(lk);
  return result;
}

short ImporterMain(Importer& im, VXPluginPrivateContext* ctx) {
  int32_t request = 0;
  z3::VXGetPluginRequest(ctx, &request);
  int16_t result = 0;
  if (request == 0) {
    Linker& lk = im.services;
    lk.record = linker::PluginRecord{};
    lk.record.context = ctx;
    lk.run = linker::LinkRunState{};
    result = ImportRequest(im);
  }
  return z3::VXDonePluginRequest(ctx, result);
}

}  // namespace vx::importer
