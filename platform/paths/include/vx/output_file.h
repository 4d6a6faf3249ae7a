// The one way every program writes a file, so that each output is complete
// or absent and never destroys a file the user did not mean as that output.
//
// A regular output (or a name nothing has yet) is written to a new file in
// the output's own folder and renamed over the output only when it is whole:
// a failure, a full disk or a signal leaves the earlier file or none, never
// half of one. Where the file system has unnamed files (O_TMPFILE) the new
// file has no name until it is whole, so that even a writer killed outright
// leaves nothing; elsewhere it is ".NAME.new-XXXXXX", locked while its
// writer lives, and a later run of the same output removes such files that
// no live writer holds. A file replaced keeps its permissions, its access
// control list and extended attributes, and its owner and group where the
// writer may give them; what cannot be kept never grants more than the
// earlier file did. An output that already is something else (a character
// device such as /dev/null, a FIFO, a socket) or names a stream the process
// holds (/dev/stdout, /dev/stderr, /dev/fd/N) is written in place and never
// removed or replaced. Every write and the closing are checked; a problem is
// given in the system's own words ("No space left on device").
//
// After a power cut a replaced file is the earlier one or the whole new
// one. User data (what nobody can make again) is synced whole (fsync, a
// journal commit), and after the rename its folder, before Commit returns.
// A build output, which can be made again, has its bytes on the disk
// before it is renamed over the earlier file: it only waits until they are
// written (sync_file_range; fdatasync where the file system lacks it),
// with no commit or cache flush of its own, and the rename reaches the disk
// with the file system's next journal commit. A report (a map, a listing),
// which people read and the next build makes again, waits for nothing and
// is exchanged with the earlier file rather than renamed over it, which is
// then removed: after a power cut it may be damaged, as GNU ld's maps may.
#pragma once

#include <sys/types.h>

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vx::files {

// True when `path` is written in place rather than through a new file: it
// exists and is no regular file, or it names a stream the process holds.
bool WrittenInPlace(const std::string& path);

// The refusal of a file whose name or folder `option` would derive from
// `from` when `from` is written in place: a device or a FIFO
// (/dev/stdout) names no file to derive one from, and a name made from it
// would land among the devices. Empty when `from` is a file's name.
std::string DerivedNameRefusal(std::string_view option, const std::string& from);

// What a file is to its user, which says how it survives a power cut.
enum class Durability {
  kBuildOutput,  // made again by the next build: its bytes written before the rename
  kUserData,     // nobody can make it again: synced, file and folder, before it counts
  kReport,       // a map, a listing, a report: made again by the next build, never waited for
};

// The names in an output's folder that look like some output's new file
// (".NAME.new-XXXXXX"), each folder read once: the outputs of one run (a
// program, its map, its S-records) mostly share a folder, and reading a
// folder of thousands of objects takes milliseconds. A file a writer killed
// since the folder was read is left for a later run.
class NewFileNames {
 public:
  // Those of `folder`, read the first time it is asked for.
  const std::vector<std::string>& In(const std::string& folder);

 private:
  std::map<std::string, std::vector<std::string>> folders_;
};

class OutputFile {
 public:
  OutputFile() = default;
  // A file never committed is abandoned: its new file is removed, and the
  // earlier output stays as it was.
  ~OutputFile();
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  OutputFile(OutputFile&& other) noexcept;
  OutputFile& operator=(OutputFile&& other) noexcept;

  // Starts writing `path`; false with problem() saying why. `mode` is a new
  // file's permission before the process's umask; a file replaced keeps its
  // own. New files that a killed writer of `path` left are removed first,
  // found through `seen` when given, else by reading the folder.
  bool Open(const std::string& path, mode_t mode = 0666,
            Durability durability = Durability::kBuildOutput, NewFileNames* seen = nullptr);
  // Appends bytes; false (and problem()) at the first failure, after which
  // every further write fails too.
  bool Write(const void* data, size_t size);
  bool Write(std::string_view text) { return Write(text.data(), text.size()); }
  // Makes the output whole: closes it, checking the close, and renames the
  // new file over the output. False with problem() when any write, the
  // close or the rename failed; the output is then left as it was.
  bool Commit();
  // Waits until the bytes are where the durability wants them before the
  // rename (Commit does it when it was not done): outputs committed
  // together all wait for their bytes before the first takes its place.
  // False with problem() when any write or the wait failed.
  bool Finish();
  // Gives up: the new file is removed, an in-place output only closed.
  void Abandon();

  bool isOpen() const { return fd_ >= 0; }
  int fd() const { return fd_; }
  bool inPlace() const { return inPlace_; }
  // The file the bytes go to now (the new file, or the output in place).
  const std::string& writing() const { return writing_; }
  const std::string& path() const { return path_; }
  Durability durability() const { return durability_; }
  const std::string& problem() const { return problem_; }
  // The error number behind problem(), 0 while there is none.
  int error() const { return error_; }
  // Records a failure found by a caller writing through fd() itself.
  void Fail(int error);

 private:
  void Reset();
  std::string path_, target_, writing_, problem_;
  int fd_ = -1;
  int slot_ = -1;
  int error_ = 0;
  bool inPlace_ = false;
  bool unnamed_ = false;  // an unnamed file (O_TMPFILE), named only when whole
  bool finished_ = false;  // its bytes waited for (Finish)
  Durability durability_ = Durability::kBuildOutput;
};

// Starts writing `count` bytes from `from` of the file open as `fd` to the
// disk, without waiting for them (0: to the file's end): a build output
// written in large pieces has most of its bytes on the disk by the time
// Commit waits for them, so that the wait costs the link little more than
// writing them. Commit still waits for every byte; this only starts early.
void StartWriteOut(int fd, off_t from, off_t count);

// Puts the outputs of one run in place together: each must be whole and
// have its bytes written first, and only then is any renamed over its
// earlier file, so that a full disk or a refused write in one leaves every
// earlier output as it was, never this run's files beside an earlier run's.
// Every output is committed or abandoned; returns the first that failed
// (its problem() says why), or nullptr when all are in place.
OutputFile* CommitTogether(const std::vector<OutputFile*>& outputs);

// The whole files of one run, put in place together by Commit
// (CommitTogether); those not put in place go with the set, abandoned.
class OutputSet {
 public:
  // Writes `bytes` as the whole of `path`, not yet in place: the output,
  // whose problem() says why when it cannot be written.
  const OutputFile& Write(const std::string& path, std::string_view bytes, mode_t mode = 0666,
                          Durability durability = Durability::kBuildOutput);
  // Puts every output in place, or none when one cannot be: the first that
  // failed (a write, or now), or nullptr.
  const OutputFile* Commit();

 private:
  std::vector<std::unique_ptr<OutputFile>> files_;
};

// Writes `bytes` as the whole of `path` through an OutputFile: empty when
// it is written, else the system's words for why not.
std::string WriteWholeFile(const std::string& path, std::string_view bytes, mode_t mode = 0666,
                           Durability durability = Durability::kBuildOutput);

// Removes a program's earlier output before or after a failed run: only a
// regular file or a symbolic link is removed; a device, a FIFO or a folder
// of that name, a link that reaches one, and a name of a stream the process
// holds (/dev/stdout) are left alone. True when something was removed.
bool RemoveOutput(const std::string& path);

// A program that ends by SIGINT, SIGTERM, SIGHUP, SIGQUIT or SIGPIPE (its
// reader gone) removes the new files of its outputs not yet complete and
// then ends by the same signal.
// Installed only for signals the process does not ignore or handle itself.
void RemovePartialOutputsOnSignal();
// The same removal for a program that handles those signals itself; safe
// to call from a signal handler.
void RemovePartialOutputs() noexcept;

// A private folder of the program's own (made with mkdtemp): removed with
// everything in it when the object goes, and, when a signal ends the
// program, with the partial outputs once the files in it have gone. It is
// locked while the program lives: one a program killed outright (SIGKILL)
// left is removed by the next program that makes a folder of the pattern.
class PrivateFolder {
 public:
  // Makes a new folder from `pattern` (ending in XXXXXX); path() is empty
  // and problem() says why when it cannot be made.
  explicit PrivateFolder(std::string pattern);
  // Removes the folder and everything in it.
  ~PrivateFolder();
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  const std::string& path() const { return path_; }
  const std::string& problem() const { return problem_; }

 private:
  std::string path_, problem_;
  int slot_ = -1;
  int lock_ = -1;  // the folder, held locked while the program lives
};

// Flushes and closes standard output, as the last thing a program does:
// empty when all it was given was written, else the system's words for why
// not ("No space left on device").
std::string CloseStandardOutput();

// Makes the program's end close standard output too, however main returns
// (its usage included) unless CloseStandardOutput was called: output that
// could not be written is named on standard error as "PROGRAM: cannot write
// 'standard output': REASON" and the program exits 1.
void CloseStandardOutputAtExit(std::string_view program);

}  // namespace vx::files
