// The importers' request: a prebuilt ELF object or `ar` library joins the
// project without being translated. The file is checked, the sizes of its
// code and data are added up for the project window, and its first eight
// bytes are stored as the file's object data; the linker, finding stored
// data of exactly eight bytes, reads the file itself from disk.
//
// Both importer plug-ins run this code; they differ only in how they
// describe themselves. The byte-order, memory, file-reading and message
// routines are the linker's, run on the linker's state record.
#pragma once

#include <cstdint>
#include <string>

#include "linker.h"
#include "vx/plugin/records.h"

namespace vx::importer {

// What an importer keeps while it is loaded. Everything but the user-break
// poll's next tick is reset by each request.
struct Importer {
  // The shared routines' state: request context, target byte order,
  // suppress-warnings flag, message counts, abort text, pools and the tick
  // of the next user-break poll.
  linker::Linker services;
  ObjectDataRecord record{};
  // Totals over every accepted ELF image of the file, wide enough for any
  // number of images.
  uint64_t codeTotal = 0;
  uint64_t initializedTotal = 0;
  uint64_t uninitializedTotal = 0;
};

// The request entry the IDE calls as `main`: request 0 imports the main
// file; initialise, terminate and every other request answer 0.
short ImporterMain(Importer& im, VXPluginPrivateContext* ctx);

int16_t ImportRequest(Importer& im);

// Reads, checks and totals the file; the 8-byte stub on success, else null
// (with the failure reported).
Handle ImportBuiltFile(Importer& im, const FileSpec& spec, int32_t* codeSize,
                       int32_t* uninitializedSize, int32_t* initializedSize);

// The members of a library in order; false when one of them cannot be read
// (`*cause` then says why).
bool ImportArchiveMembers(Importer& im, linker::DataChainNode* chain, const char* fileName,
                          std::string* cause);

// One ELF image (a whole file or a library member): totals its sections
// when its header suits the project. False, with the damage reported and
// said in `*cause`, when the image is too short for what its header says it
// holds: its header, its section table or a section's bytes.
bool ImportElfImage(Importer& im, linker::DataChainNode* node, const char* fileName,
                    const char* memberName, std::string* cause);

// The header suits the project (byte order, class, machine); a refusal is
// a warning. The header is in host order here.
bool CheckImportedElfHeader(Importer& im, const linker::Elf32Ehdr& header, const char* fileName,
                            const char* memberName);

// The pools ran dry: "Link failed." as an error numbered -108.
void ImportOutOfMemory(linker::Linker& lk);

}  // namespace vx::importer
