// Input gathering and object reading: the project's files in link order
// become InputFiles (stored objects, import stubs read from disk, archive
// members, binary files); every object is read in place in its loaded image
// into an ObjectFileEntry with one InputSection per ELF section, its compiler
// data, and its definitions entered in the symbol table. Everything read
// from an input is checked against the data it lies in before it is used.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "files.h"
#include "linker.h"

namespace vx::linker {

enum class ObjectVerdict { kCompatible, kOtherTarget, kNoSymbolTable, kCorrupt };

// Checks a loaded image whose ELF header is already in host order: byte
// order, class and machine; when they fit, converts every section header in
// place (once) and looks for the symbol table. Offsets and counts of the
// header are checked against `size` first.
ObjectVerdict CheckObjectImage(const Linker& lk, uint8_t* image, uint32_t size);
bool IsCompatibleObject(Linker& lk, uint8_t* image, uint32_t size);
// Whether an object's ELF header (in host order) is for this link's target:
// byte order, class and machine.
bool ObjectTargetFits(const Linker& lk, const Elf32Ehdr& header);
// The same, but one that is not gets a warning naming
// the file (and the member, "" for a plain file) and why; the importers and
// the link say the same of the same file.
bool CheckObjectTarget(Linker& lk, const Elf32Ehdr& header, const char* fileName,
                       const char* memberName);

// The host's details of every project file, fetched once a link.
std::vector<FileInfo3> ProjectFileDetails(Linker& lk);
// An input's names and kind from its file's details.
void InitInputFile(Linker& lk, int32_t fileNumber, const FileInfo3& info, InputFile& input);
// The input's data: its stored object data, its raw bytes, or (for an
// import stub) the file itself read once from disk, an ELF file or an
// archive by its first bytes. A file the link cannot read ends the link.
VXErr LoadInputData(Linker& lk, InputFile& input, const FileInfo3& info,
                    InputPrefetch* prefetch = nullptr);

void LoadInputFiles(Linker& lk, bool libraryMode);
// Gives back an input's data: the chain read from disk, and the object data
// the host stored for it.
void ReleaseInputData(Linker& lk, InputFile& input);
void ReadObjectFiles(Linker& lk, bool libraryMode);
bool MatchFileDirectives(Linker& lk, InputFile& file);
void ReadCommentSection(Linker& lk, int32_t objectIndex);
void SwapRelocations(Linker& lk, int32_t objectIndex);
void AllocateCommonSymbols(Linker& lk);
void CheckIncludeDwarfFiles(Linker& lk);
void ExcludeFilesPass(Linker& lk);

// The driver's phases (link mode).
void LoadInputFilesPhase(Linker& lk);
void ReadObjectFilesPhase(Linker& lk);

// An input that does not hold what it says: error 12 and 57 with the name
// (and below it the cause, when given), then the link fails.
[[noreturn]] void ReportCorruptInput(Linker& lk, const char* name, const std::string& cause = {});

}  // namespace vx::linker
