// The files a command-line program is given, checked the one way every
// program checks them before it does any work: an input that cannot be
// read, an output that cannot be written, and an output that is one of the
// inputs (under another spelling, through a link, or as a hard link) are
// each answered with the system's own words for the reason, so the message
// reads "PROGRAM: cannot read 'FILE': No such file or directory". An output
// that is an input is refused before anything is written, as GNU ld and GNU
// as refuse it, so the input is never destroyed.
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vx::files {

// Why `path` cannot be read as an input file, or empty when it can.
inline std::string InputProblem(const std::string& path) {
  if (path.empty()) return std::strerror(ENOENT);
  // A FIFO no writer holds yet would keep a plain open waiting.
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  struct stat st {};
  std::string problem;
  if (::fstat(fd, &st) != 0)
    problem = std::strerror(errno);
  else if (S_ISDIR(st.st_mode))
    problem = std::strerror(EISDIR);
  ::close(fd);
  return problem;
}

// The words for a folder in which no new file can be made: an output that
// replaces a file is a new file there, so the folder is named, not the file.
inline std::string FolderTakesNoNewFile(const std::string& folder, int error) {
  return "its folder '" + folder + "' takes no new file: " + std::strerror(error);
}

// The folder a name is in, as written ("." for a bare name).
inline std::string FolderOf(const std::string& path) {
  size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  return slash == 0 ? std::string("/") : path.substr(0, slash);
}

// The words for a file `path` that another user owns in a folder whose
// sticky bit (a shared folder such as /tmp) keeps the writer from putting
// a new file in its place; empty when nothing keeps it (root is not held
// by the bit).
inline std::string StickyFolderProblem(const std::string& path) {
  const uid_t me = ::geteuid();
  struct stat file {}, folder{};
  if (me == 0 || ::stat(path.c_str(), &file) != 0 || file.st_uid == me) return {};
  const std::string f = FolderOf(path);
  if (::stat(f.c_str(), &folder) != 0 || (folder.st_mode & S_ISVTX) == 0 || folder.st_uid == me) return {};
  return "its folder '" + f + "' is sticky and the file is another user's: " + std::strerror(EPERM);
}

// The refusal of a FIFO that no process holds open for reading: a write
// into it would wait for a reader that may never come. Empty when a
// reader is there.
inline std::string FifoWithoutReader(const std::string& path) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd >= 0) {
    ::close(fd);
    return {};
  }
  return errno == ENXIO ? "it is a FIFO that no process reads" : std::strerror(errno);
}

// Why `path` cannot be written as an output file, or empty when it can: its
// folder is missing or not a folder, the name is a folder, or the file or
// its folder refuses writing. A file is replaced by a new one made in its
// folder, so the folder must take it; a device or a FIFO is written in
// place. Nothing is made or changed.
inline std::string OutputProblem(const std::string& path) {
  if (path.empty()) return std::strerror(ENOENT);
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode)) return std::strerror(EISDIR);
    if (::access(path.c_str(), W_OK) != 0) return std::strerror(errno);
    if (S_ISFIFO(st.st_mode)) return FifoWithoutReader(path);
    if (!S_ISREG(st.st_mode)) return {};
  } else if (errno != ENOENT) {
    return std::strerror(errno);
  }
  const std::string f = FolderOf(path);
  if (::stat(f.c_str(), &st) != 0) return std::strerror(errno);
  if (!S_ISDIR(st.st_mode)) return std::strerror(ENOTDIR);
  // The new file is made in the folder: one that takes none is named, even
  // when the file itself could be written.
  if (::access(f.c_str(), W_OK | X_OK) != 0) return FolderTakesNoNewFile(f, errno);
  return StickyFolderProblem(path);
}

// True when both names reach the same file (same device and inode).
inline bool SameFile(const std::string& a, const std::string& b) {
  struct stat sa {
  }, sb{};
  return ::stat(a.c_str(), &sa) == 0 && ::stat(b.c_str(), &sb) == 0 && sa.st_dev == sb.st_dev &&
         sa.st_ino == sb.st_ino;
}

// A file's device and inode, as a program that looked its inputs up already
// keeps them for the check of its outputs; `known` is false for a file
// that could not be looked up.
struct FileIdentity {
  bool known = false;
  dev_t dev = 0;
  ino_t ino = 0;
};
inline FileIdentity IdentityOf(const struct stat& st) { return {true, st.st_dev, st.st_ino}; }

// The input that `output` would overwrite, or nullptr when it names none.
// The output is looked up once, not once for each of thousands of inputs,
// and an output nothing has yet is no input. `identities`, when given,
// holds each input's as its caller looked it up, which is not done again.
inline const std::string* InputNamedBy(const std::string& output, const std::vector<std::string>& inputs,
                                       const std::vector<FileIdentity>* identities = nullptr) {
  struct stat out {};
  if (::stat(output.c_str(), &out) != 0) return nullptr;
  for (size_t i = 0; i < inputs.size(); ++i) {
    FileIdentity in;
    if (identities != nullptr && i < identities->size()) {
      in = (*identities)[i];
    } else if (struct stat st {}; ::stat(inputs[i].c_str(), &st) == 0) {
      in = IdentityOf(st);
    }
    if (in.known && in.dev == out.st_dev && in.ino == out.st_ino) return &inputs[i];
  }
  return nullptr;
}

// The identities of a list of inputs, taken once, so that each of several
// outputs is looked up against them without asking the file system again
// about every input: a request that writes a program, its map and its
// S-records among thousands of inputs looks them up once. They are taken
// for the first output that exists: outputs nothing has yet are no inputs,
// and cost no look-up at all.
// `known`, when given, holds the identities a caller took already (of
// the inputs in order, a known one taken as it is): a program that checked
// its inputs before it started gives them, and only the others are looked
// up.
class InputIdentities {
 public:
  explicit InputIdentities(std::vector<std::string> inputs, std::vector<FileIdentity> known = {})
      : inputs_(std::move(inputs)), ids_(std::move(known)) {}
  // The input that `output` would overwrite, or nullptr.
  const std::string* NamedBy(const std::string& output) {
    struct stat out {};
    if (::stat(output.c_str(), &out) != 0) return nullptr;
    if (!complete_) {
      ids_.resize(inputs_.size());
      for (size_t i = 0; i < inputs_.size(); ++i) {
        if (ids_[i].known) continue;
        struct stat st {};
        if (::stat(inputs_[i].c_str(), &st) == 0) ids_[i] = IdentityOf(st);
      }
      complete_ = true;
    }
    return InputNamedBy(output, inputs_, &ids_);
  }
  const std::vector<std::string>& inputs() const { return inputs_; }

 private:
  std::vector<std::string> inputs_;
  std::vector<FileIdentity> ids_;  // the known ones, then every one
  bool complete_ = false;
};

// The one message for an output that is an input.
inline std::string OutputIsInputMessage(std::string_view program, const std::string& output,
                                        const std::string& input) {
  std::string text = std::string(program) + ": the output '" + output + "' is the input '" + input +
                     "'; nothing written";
  return text;
}

// The refusal of an output that is one of the inputs, naming both; empty
// when it is none of them.
inline std::string OutputIsAnInput(std::string_view program, const std::string& output,
                                   const std::vector<std::string>& inputs,
                                   const std::vector<FileIdentity>* identities = nullptr) {
  const std::string* same = InputNamedBy(output, inputs, identities);
  return same == nullptr ? std::string() : OutputIsInputMessage(program, output, *same);
}

// True when two outputs would be one file: both reach the same file now,
// or, for names nothing has yet, the same name in the same folder however
// the folder is spelt.
inline bool SameOutput(const std::string& a, const std::string& b) {
  if (a == b || SameFile(a, b)) return true;
  const std::string baseA = a.substr(a.find_last_of('/') + 1), baseB = b.substr(b.find_last_of('/') + 1);
  return !baseA.empty() && baseA == baseB && SameFile(FolderOf(a), FolderOf(b));
}

// An output with what it is, for a message that names it ("the report").
struct NamedOutput {
  std::string path;
  std::string what;
};

// The refusal of the first output that is one of the inputs, one of the
// files `written` that something else of the run wrote (`writer`: "a
// request"), or one of the outputs before it, naming both; empty when
// every output is a file of its own. A program that writes one output over
// another loses the first.
inline std::string OutputsClash(std::string_view program, const std::vector<NamedOutput>& outputs,
                                const std::vector<std::string>& inputs,
                                const std::vector<std::string>& written = {},
                                std::string_view writer = {},
                                const std::vector<FileIdentity>* identities = nullptr) {
  const std::string name(program);
  for (size_t i = 0; i < outputs.size(); ++i) {
    const NamedOutput& o = outputs[i];
    if (std::string refusal = OutputIsAnInput(program, o.path, inputs, identities); !refusal.empty())
      return refusal;
    for (const std::string& w : written)
      if (SameOutput(o.path, w))
        return name + ": " + o.what + " '" + o.path + "' is '" + w + "', which " + std::string(writer) +
               " wrote; nothing written";
    for (size_t j = 0; j < i; ++j)
      if (SameOutput(outputs[j].path, o.path))
        return name + ": " + outputs[j].what + " and " + o.what + " would both be written to '" +
               o.path + "'; nothing written";
  }
  return {};
}

// The same for outputs known by their names alone.
inline std::string OutputsClash(std::string_view program, const std::vector<std::string>& outputs,
                                const std::vector<std::string>& inputs,
                                const std::vector<FileIdentity>* identities = nullptr) {
  std::vector<NamedOutput> named;
  for (const std::string& output : outputs) named.push_back({output, "the output '" + output + "'"});
  return OutputsClash(program, named, inputs, {}, {}, identities);
}

// The refusal of the first of a program's outputs that is one of its
// inputs, another of its outputs or cannot be written, checked before any
// work; empty when every output may be written. `identities`: as for
// InputNamedBy.
inline std::string OutputsRefusal(std::string_view program, const std::vector<std::string>& outputs,
                                  const std::vector<std::string>& inputs,
                                  const std::vector<FileIdentity>* identities = nullptr) {
  if (std::string refusal = OutputsClash(program, outputs, inputs, identities); !refusal.empty())
    return refusal;
  for (const std::string& output : outputs)
    if (std::string why = OutputProblem(output); !why.empty())
      return std::string(program) + ": cannot write '" + output + "': " + why;
  return {};
}

// The words that ask a program for its usage.
inline bool AsksForHelp(std::string_view arg) { return arg == "--help" || arg == "-h"; }

}  // namespace vx::files
