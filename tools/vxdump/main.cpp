// vxdump: dumps an ELF file or an `ar` archive with the linker plug-in's
// disassemble request, run in-process on the IDE host stand-in, and prints
// the dump (lines end in CR LF, as the IDE's document has them).
//
//   vxdump [--little-endian] [--detail] [--relocate] [--basic] [--no-bytes]
//          [--only LIST] [--processor N] FILE
//
// The byte order is the one the file's ELF header gives (for an archive,
// its first ELF member's); --little-endian serves files whose header does
// not say. LIST names the listings to give, separated by commas: headers, tables,
// code, data, exceptions, dwarf (default: all of them). Messages go to
// standard error. Exit status: 0 when the file was dumped, 1 when the dump
// failed or standard output could not be written, 2 for bad usage. The
// text is written as it is made, in pieces of half a megabyte, to an
// unnamed file of a private folder, and given on standard output once the
// dump is done: a dump of any size takes no more memory than a piece, and
// one that fails gives no text. No file of the current folder is touched.
#include <fcntl.h>
#include <sys/sendfile.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "linker_host.h"
#include "vx/numbers.h"
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"
#include "vx/read_input.h"
#include "vx/target/processors.h"

namespace fs = std::filesystem;
using namespace vx::linker;

namespace {

constexpr const char* kUsage =
    "usage: vxdump [--little-endian] [--detail] [--relocate] [--basic] [--no-bytes]\n"
    "              [--only headers,tables,code,data,exceptions,dwarf] [--processor N] FILE\n";

// A code of the CodeGen panel's processor list.
constexpr vx::numbers::Option kProcessorOption{
    "--processor", {0, vx::target::kLastProcessorCode}, "a processor code"};

int Usage() {
  std::cerr << kUsage;
  return 2;
}

int Refuse(const std::string& why) {
  std::cerr << "vxdump: " << why << "\n";
  return 2;
}

// The byte order a file's own ELF header gives (EI_DATA: 1 little, 2 big);
// for an archive, that of its first ELF member. Nothing when no header says.
std::optional<bool> LittleEndianOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  auto order = [&](std::streamoff at) -> std::optional<bool> {
    char ident[6] = {};
    in.clear();
    in.seekg(at);
    if (!in.read(ident, sizeof ident) || std::memcmp(ident, "\x7F" "ELF", 4) != 0) return {};
    if (ident[5] == 1) return true;
    if (ident[5] == 2) return false;
    return {};
  };
  char magic[8] = {};
  if (!in.read(magic, sizeof magic)) return {};
  if (std::memcmp(magic, "!<arch>\n", 8) != 0) return order(0);
  // Members follow 60-byte headers whose size field is decimal; each
  // member starts on an even offset.
  std::streamoff at = 8;
  for (int members = 0; members < 4096; ++members) {
    char header[60];
    in.clear();
    in.seekg(at);
    if (!in.read(header, sizeof header)) return {};
    std::string sizeField(header + 48, 10);
    char* end = nullptr;
    long long size = std::strtoll(sizeField.c_str(), &end, 10);
    if (end == sizeField.c_str() || size < 0) return {};
    if (auto o = order(at + 60)) return o;
    at += 60 + size + (size & 1);
  }
  return {};
}

// The dump's text, held aside as it is made until the dump is done, in an
// unnamed file of `folder`: standard output then gets the whole text, or
// none of it when the dump fails. Memory would do the same, but each new
// page of it costs a fault, tens of thousands for a large dump, where the
// file's pages come from the kernel's cache at a fraction of that.
class HeldText {
 public:
  explicit HeldText(const std::string& folder)
      : fd_(::open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600)), error_(fd_ < 0 ? errno : 0) {
    if (fd_ >= 0) return;
    // A file system without unnamed files: a named one, gone at once.
    std::string name = folder + "/text-XXXXXX";
    fd_ = ::mkostemp(name.data(), O_CLOEXEC);
    error_ = fd_ < 0 ? errno : 0;
    if (fd_ >= 0) ::unlink(name.c_str());
  }
  ~HeldText() {
    if (fd_ >= 0) ::close(fd_);
  }
  HeldText(const HeldText&) = delete;
  HeldText& operator=(const HeldText&) = delete;

  // Adds a piece; the first failure is kept, and nothing is added after it.
  void Add(std::string_view piece) {
    if (error_ == 0) error_ = WriteWhole(fd_, piece);
  }
  // Gives the text to the descriptor `to`; 0, or the reason `to` could not
  // take it. The kernel moves the bytes from the file's pages itself where
  // it can (to a pipe, a file, /dev/null); else they go through a buffer.
  int GiveTo(int to) {
    off_t at = 0;
    while (error_ == 0) {
      const ssize_t n = ::sendfile(to, fd_, &at, size_t{1} << 30);
      if (n > 0) continue;
      if (n == 0) return 0;
      if (errno == EINTR) continue;
      // A descriptor sendfile does not serve (one opened to append):
      // nothing has gone yet.
      if (at == 0 && (errno == EINVAL || errno == ENOSYS)) break;
      return errno;
    }
    std::vector<char> piece(size_t{1} << 20);
    for (at = 0; error_ == 0;) {
      const ssize_t n = ::pread(fd_, piece.data(), piece.size(), at);
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) error_ = errno;
      if (n <= 0) break;
      if (const int e = WriteWhole(to, {piece.data(), static_cast<size_t>(n)}); e != 0) return e;
      at += n;
    }
    return 0;
  }
  // Why the text could not be held or read back; empty when it could.
  std::string problem() const { return error_ == 0 ? std::string() : std::strerror(error_); }

 private:
  // Writes all of `bytes` to `fd`: 0, or the reason it could not.
  static int WriteWhole(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
      const ssize_t n = ::write(fd, bytes.data(), bytes.size());
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return n < 0 ? errno : ENOSPC;
      bytes.remove_prefix(static_cast<size_t>(n));
    }
    return 0;
  }

  int fd_;
  int error_;
};

}  // namespace

int main(int argc, char** argv) {
  vx::files::RemovePartialOutputsOnSignal();
  vx::files::CloseStandardOutputAtExit("vxdump");
  vx::linker_host::Panels panels;
  EppcDisassemblerPrefs& d = panels.disassembler;
  d.version = 3;
  d.showCode = d.showData = d.showExceptions = d.showHeaders = d.showTables = d.showDwarf = 1;
  d.extendedMnemonics = 1;
  bool little = false;
  int processor = 12;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (vx::files::AsksForHelp(a)) {
      std::cout << kUsage;
      return 0;
    }
    if (a == "--little-endian") little = true;
    else if (a == "--detail") d.showDetail = 1;
    else if (a == "--relocate") d.relocateDwarf = 1;
    else if (a == "--basic") d.extendedMnemonics = 0;
    else if (a == "--no-bytes") d.hideInstructionBytes = 1;
    else if (a == "--processor" && i + 1 < argc) {
      std::string why;
      std::optional<std::uint64_t> code = vx::numbers::ReadOption(kProcessorOption, argv[++i], &why);
      if (!code) return Refuse(why);
      processor = static_cast<int>(*code);
    } else if (a == "--only" && i + 1 < argc) {
      // An empty list would dump nothing and call it done.
      if (*argv[++i] == '\0')
        return Refuse("--only '': names no listing (headers, tables, code, data, exceptions, dwarf)");
      d.showCode = d.showData = d.showExceptions = d.showHeaders = d.showTables = d.showDwarf = 0;
      std::stringstream list(argv[i]);
      for (std::string item; std::getline(list, item, ',');) {
        if (item == "headers") d.showHeaders = 1;
        else if (item == "tables") d.showTables = 1;
        else if (item == "code") d.showCode = 1;
        else if (item == "data") d.showData = 1;
        else if (item == "exceptions") d.showData = d.showExceptions = 1;
        else if (item == "dwarf") d.showDwarf = 1;
        else
          return Refuse("--only " + std::string(argv[i]) + ": no listing \"" + item +
                        "\" (headers, tables, code, data, exceptions, dwarf)");
      }
    } else if (a.empty()) return Refuse(vx::options::EmptyWordRefusal("file"));
    else if (a[0] != '-' && file.empty()) file = a;
    else if (a[0] != '-') return Refuse("one file at a time: '" + file + "' and '" + a + "'");
    else if (a == "--processor" || a == "--only") return Refuse(a + " needs a value");
    else return Refuse("unknown option " + a + "\n" + kUsage);
  }
  if (file.empty()) return Usage();
  // A dump reads its file at places of its choosing: a FIFO or a device is
  // named as such.
  if (std::string why = vx::files::FileInputProblem(file); !why.empty())
    return Refuse("cannot read '" + file + "': " + why);
  fs::path path = fs::absolute(file);

  // The file says which byte order it has; the switch serves files that
  // do not.
  if (std::optional<bool> fileLittle = LittleEndianOf(path)) little = *fileLittle;

  panels.project.version = 7;
  panels.project.byteOrder = little ? 0 : 1;
  std::memcpy(panels.project.outputName, "\x07" "app.elf", 8);
  panels.linker.version = 5;
  panels.codeGen.version = 9;  // takes the processor code as it stands
  panels.codeGen.processorCode = static_cast<int16_t>(processor);

  // The project's folder, where the plug-in would spill a dump it could
  // not hold ("DumpELF.dump"), is a private one, so that no file of the
  // user's is ever written over.
  // TMPDIR may name a folder that is not there: say so, do not abort.
  std::error_code tempProblem;
  const fs::path temp = fs::temp_directory_path(tempProblem);
  if (tempProblem) {
    const char* named = std::getenv("TMPDIR");
    std::cerr << "vxdump: no folder for temporary files"
              << (named != nullptr ? std::string(" (TMPDIR is '") + named + "')" : std::string())
              << ": " << tempProblem.message() << "\n";
    return 1;
  }
  vx::files::PrivateFolder privateFolder((temp / "vxdump-XXXXXX").string());
  const std::string& folder = privateFolder.path();
  if (folder.empty()) {
    std::cerr << "vxdump: cannot make a folder in '" << temp.string() << "': " << privateFolder.problem()
              << "\n";
    return 1;
  }
  int result = 0;
  int outputError = 0;
  {
    vx::host::Host host;
    vx::linker_host::SetUpProject(host, fs::path(folder) / "vxdump.mcp", folder, panels);
    host.AddFile({.path = path.string(), .kind = "object"});
    HeldText text(folder);
    const vx::host::RequestRecord& r = vx::linker_host::RunLinker(
        host, vx::linker_host::kDisassemble, [&](std::string_view piece) { text.Add(piece); });
    result = r.doneResult == 0 ? 0 : 1;
    if (result == 0) {
      std::cout.flush();
      outputError = text.GiveTo(STDOUT_FILENO);
    }
    vx::linker_host::ReportMessages(host, "vxdump", std::cerr, {}, "the dump failed");
    if (std::string why = text.problem(); !why.empty()) {
      std::cerr << "vxdump: cannot hold the dump's text in '" << folder << "': " << why << "\n";
      result = 1;
    }
  }
  std::string why = vx::files::CloseStandardOutput();
  if (outputError != 0) why = std::strerror(outputError);
  if (!why.empty()) {
    std::cerr << "vxdump: cannot write 'standard output': " << why << "\n";
    return 1;
  }
  return result;
}
