// Files of the linker: names, full path names, whole files and archives read
// into data chains (each file opened once, its kind read from its first
// bytes), the read-ahead of project files, and the creation of outputs. The
// inputs (inputs.h) stand on these; nothing here knows of an input.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "linker.h"

namespace vx::linker {

// A new chain node in the general pool; null when the pool gives nothing.
DataChainNode* NewChainNode(Linker& lk, uint8_t kind);
bool SameFileSpec(const FileSpec& a, const FileSpec& b);
// The path of a spec as a NUL-terminated string in `out` (256 bytes).
void FullPathName(char* out, const FileSpec& spec);
// 4 ELF, 1 archive, 0 other or unreadable.
int SniffFileKind(const FileSpec& spec);
// The same, of a file's first 8 bytes.
int FileKindOf(const uint8_t* head);
bool IsElfMagic(const void* bytes);
// The file's bytes plus `extra` bytes (a NUL after them when extra > 0), or
// null: *result 0 for an empty file, the file error or -108 otherwise, and
// `*cause` why, in words that follow a message naming the file ("the file
// is empty": the list's "Can't read ..." alone would leave the user to
// guess).
Handle ReadWholeFile(Linker& lk, const FileSpec& spec, VXErr* result, int32_t extra,
                     std::string* cause = nullptr);
// One node of kind 4 for an ELF file, one of kind 1 per member for an
// archive (with a copy of its header in the general pool), else null. A
// non-null `*readAhead` holds the whole ELF file already (InputPrefetch); the
// node takes it and the slot is cleared. The file is opened once and its
// kind read from its first bytes. When no chain comes back, `*cause` says
// why in words that follow a message naming the file ("the file is empty");
// a damaged archive member has been reported already (error 62, naming the
// member and what is wrong), and *result is then 2.
DataChainNode* ReadFileChain(Linker& lk, const FileSpec& spec, VXErr* result,
                             Handle* readAhead = nullptr, std::string* cause = nullptr);
// Gives back the handles of a chain read from disk; stored object data
// (kind 5) is the host's and goes back through ReleaseInputData (inputs.h).
void DisposeDataChain(DataChainNode* chain);
// Turns each "/\n" ending of an archive's long-name table (its first `size`
// bytes) into a NUL and "\n", so that names can be read in place.
void TerminateArchiveLongNames(Handle longNames, int32_t size);
// A member's name, in the general pool: "/" and "//" for the index and the
// long-name table (when no table is known yet), a "/offset" reference looked
// up in `longNames` (terminated as above; may be null), else the name field
// up to its last '/' or NUL.
const char* GetArchiveMemberName(Linker& lk, Handle longNames, const ArHeader& header);
// A member's name: the one its own bytes gave (the BSD form), else as above.
const char* GetArchiveMemberName(Linker& lk, Handle longNames, const DataChainNode& member);
// A member's name for a message made before the long-name table is
// terminated: a long name there still ends in its '/'.
std::string ArchiveMemberDisplayName(Linker& lk, Handle longNames, const DataChainNode& member);
// False when the header's name field refers into the long-name table
// ("/" and a decimal offset) and there is no table, the offset lies past it
// or the name there runs to its end without an ending.
bool ArchiveLongNameFits(Handle longNames, const ArHeader& header);
// The project's linker command file (".lcf"), NUL-terminated, or null when
// the file's name does not end in ".lcf". With `name`, a file that is read
// also gives its name (in the general pool), which faults found long after
// the parse name.
Handle ReadCommandFileText(Linker& lk, int32_t fileNumber, const char** name = nullptr);
// The project files that the link may read from disk, read ahead on a few
// threads so that the sequential loading finds their bytes ready. Only a
// plain ELF file that reads whole without trouble is kept; anything else (a
// missing, unreadable, empty or short file, an archive, a block the host
// refuses) is left to the sequential read, which deals with it as it always
// has. A helper that fails outright (its memory running out) ends the link
// on the request's thread. Blocks that are not taken go back when the
// object goes, however the loading ends.
class InputPrefetch {
 public:
  InputPrefetch() = default;
  ~InputPrefetch();
  InputPrefetch(const InputPrefetch&) = delete;
  InputPrefetch& operator=(const InputPrefetch&) = delete;

  // Reads the files with stored object data (any of them may be an import
  // stub standing for the file on disk), by the details the link fetched
  // of its project files (in project order), on as many helpers as the link
  // settings fix, or as the files and cores make worthwhile: none when there
  // are few, or when the settings fix one thread. Each file read is handed
  // to `prepare` (when given) on the helper that read it, with its project
  // file number and its bytes, for work on that file alone, which the
  // link's thread then finds done. Meanwhile the link's thread runs `load`
  // (when given), told whether helpers read ahead, which takes the files in
  // their order as Ready says they are; without it the thread waits.
  void ReadAhead(Linker& lk, const std::vector<FileInfo3>& details,
                 const std::function<void(int32_t, Handle)>& prepare = {},
                 const std::function<void(bool)>& load = {});
  // Waits until project file `fileNumber` has been read ahead, or left to
  // the sequential read; at once when nothing is read ahead. False when the
  // helpers stopped on a failure, which ReadAhead throws once `load` ends.
  bool Ready(int32_t fileNumber);
  // The slot of project file `fileNumber`: its bytes, or null when none
  // were read ahead. Null when nothing was read ahead at all.
  Handle* Slot(int32_t fileNumber);

 private:
  struct Finish;
  std::vector<Handle> handles_;  // by project file number
  // By project file number: 1 once its read ahead is over. The helpers
  // count each file they are done with in `progress_`, which the link's
  // thread waits on, and say in `stopped_` that one failed.
  std::unique_ptr<std::atomic<uint8_t>[]> ready_;
  std::atomic<uint32_t> progress_{0};
  std::atomic<bool> stopped_{false};
};

VXErr PrepareOutputFile(int16_t volume, int32_t directory, const uint8_t* name, uint32_t creator,
                        uint32_t fileType);
VXErr CreateAndOpenFile(const FileSpec& spec, int16_t* ref, uint32_t creator, uint32_t fileType);
VXErr WriteBytes(int16_t ref, const void* bytes, int32_t count);
VXErr GetFilePosition(int16_t ref, int32_t* position);
VXErr SetFilePosition(int16_t ref, int32_t position);  // from the start
void CloseFileRef(int16_t ref);

}  // namespace vx::linker
