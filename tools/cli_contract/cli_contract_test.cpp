// The command-line contract every program keeps, as a table of the
// mistakes users make, run against the real programs: each row gives a
// command, the exit it must end with and the words its message must hold
// (the file or option and the reason). Around every row the work folder is
// compared before and after: a refused command leaves every input byte for
// byte as it was and no partial output behind; only the files a row names
// as its own may appear or change. A FIFO or a device given as an output
// stays what it is.
#include <arpa/inet.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "vx/testing/power_cut.h"
#include "vx/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using vx::testing::ProgramResult;
using vx::testing::ReadText;
using vx::testing::RunProgram;
using vx::testing::ScratchFolder;

struct Row {
  const char* name;
  // Program then arguments. "$W" stands for the work folder (also the
  // folder the program runs in), "$TCP" for a loopback TCP port nobody
  // listens on, "$UDP" for a loopback UDP port that is taken.
  std::vector<std::string> command;
  int exit;
  std::vector<std::string> says;       // each appears in standard error or output
  std::vector<std::string> env = {};   // NAME=VALUE to set, or -NAME to unset
  std::vector<std::string> made = {};  // files the run must leave (may also change)
  const char* stream = nullptr;        // "out": the words must be on standard output
  bool once = false;                   // each of the words is said once, on either stream
  // Made in the work folder before the run: "fifo:NAME" (a FIFO whose
  // reader keeps what is written to it), "lonefifo:NAME" (a FIFO no
  // process reads), "full:NAME" and "null:NAME"
  // (character devices of the kinds of /dev/full and /dev/null, private to
  // the row), "earlier:NAME" (a file an earlier run left), "small:NAME" (a
  // folder on a file system of its own with 12 KB of room, which a big
  // output fills), "cut:NAME" (a folder on an ext4 file system of its own
  // whose power is cut once the program has ended: every file the row
  // makes there must then be the earlier one or the whole new one),
  // "copy:FROM>TO" (a copy of a file of the work folder), "sticky:NAME"
  // (root's file that anyone may write, in a folder of its own whose
  // sticky bit keeps every other user from replacing it), "short:NAME" (a
  // link to a file of the system whose length, 4096, promises more than a
  // read gives: a file cut short while it is read, at any moment).
  std::vector<std::string> special = {};
  const char* standardOutput = nullptr;  // a file of the work folder as standard output
  const char* fifoGets = nullptr;        // bytes the FIFO's reader must get
  bool terminate = false;                // SIGTERM once the FIFO's reader has a first byte
  const char* piped = nullptr;           // bytes the program's standard input gets through a pipe
};

// A failing row is shown by its name.
void PrintTo(const Row& row, std::ostream* os) { *os << row.name; }

// A port of each kind for the whole run: a TCP socket bound but not
// listening refuses connections; a bound UDP socket makes the port taken.
class Ports {
 public:
  Ports() {
    tcp_ = Bind(SOCK_STREAM, &tcpPort_);
    udp_ = Bind(SOCK_DGRAM, &udpPort_);
  }
  ~Ports() {
    ::close(tcp_);
    ::close(udp_);
  }
  int tcp() const { return tcpPort_; }
  int udp() const { return udpPort_; }

 private:
  static int Bind(int type, int* port) {
    int fd = ::socket(AF_INET, type | SOCK_CLOEXEC, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof a;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0 ||
        ::getsockname(fd, reinterpret_cast<sockaddr*>(&a), &size) != 0)
      *port = 0;
    else
      *port = ntohs(a.sin_port);
    return fd;
  }
  int tcp_ = -1, udp_ = -1, tcpPort_ = 0, udpPort_ = 0;
};

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

const std::string kSource = "        .text\n        .globl f\nf:      li 3,1\n        blr\n";

// A program whose every function is kept: its map and listing are many
// times a pipe's page.
std::string BigSource() {
  std::string text = "        .text\n        .globl __start\n__start:\n";
  for (int i = 0; i < 300; ++i) text += "        bl fn" + std::to_string(i) + "\n";
  text += "        blr\n";
  for (int i = 0; i < 300; ++i) {
    const std::string n = std::to_string(i);
    text += "        .globl fn" + n + "\nfn" + n + ":   li 3," + n + "\n        blr\n";
  }
  return text;
}

// A description whose one request answers an error: the linker asked to
// link a project with no files.
const std::string kFailingRequest = "plugin L GcnElfLinker.so\nrequest L 0\n";

// A description whose request links big.o with hello.lcf through the
// linker plug-in into the Project panel's output name `output`, with a map
// and S-records; `files` adds files to the project.
std::string LinkRequest(const std::string& output, const std::string& files = "") {
  return "plugin L GcnElfLinker.so\nproject p.mcp\noutput-folder .\nfile big.o kind=object\n"
         "file hello.lcf kind=lcf\n" + files +
         "panel \"PPC EABI Project\" 60\n  u16 0 7\n  pstr 4 32 \"" + output + "\"\n  u8 0x2c 1\n"
         "panel \"PPC EABI Linker\" 116\n  u16 0 5\n  u8 4 1\n  u8 6 1\n  u8 8 1\n  u16 0x2c 38\n  u8 0x2e 2\n"
         "  cstr 0x30 64 __start\n"
         "panel \"PPC EABI CodeGen\" 44\n  u16 0 12\npanel \"PPC EABI Disassembler\" 14\n  u16 0 3\n"
         "request L 0\n";
}

// The files every row starts from, made once.
class Template {
 public:
  Template() {
    const fs::path w = folder_.path();
    folder_.Write("s.s", kSource);
    fs::create_hard_link(w / "s.s", w / "hardlink.s");
    fs::copy_file(fs::path(VX_SOURCE_DIR) / "examples/hello/hello.lcf", w / "hello.lcf");
    ProgramResult r = RunProgram(
        {VX_BIN_DIR "/vxasm", (w / "s.s").string(), "-o", (w / "h.o").string()}, io_.path());
    folder_.Write("big.s", BigSource());
    ProgramResult big = RunProgram(
        {VX_BIN_DIR "/vxasm", (w / "big.s").string(), "-o", (w / "big.o").string()}, io_.path());
    ok_ = r.exitCode == 0 && big.exitCode == 0;
    why_ = r.err + big.err;
    // Files named as a link's map and S-records would be, and as a
    // listing: inputs all.
    fs::copy_file(w / "h.o", w / "p.o.MAP");
    fs::copy_file(w / "h.o", w / "prog.sxr");
    fs::copy_file(w / "hello.lcf", w / "prog.MAP");
    folder_.Write("s.s.list", "# a prefix file\n");
    folder_.Write("bad.s", "        bogus 1\n");
    folder_.Write("fileh.vxp", "file h.o\n" + kFailingRequest);
    // An instance of the running Visual Studio with one Global set.
    fs::create_directories(w / "instances");
    ProgramResult made = RunProgram({VX_BIN_DIR "/vsinstance", "new", (w / "instances").string(),
                                     "game.sln", "game.vcproj", "Debug"},
                                    io_.path());
    std::string instance = made.out.substr(0, made.out.find('\n'));
    ProgramResult set = RunProgram(
        {VX_BIN_DIR "/vsinstance", "global", instance, "game.vcproj", "VX:X", "1"}, io_.path());
    ok_ = ok_ && made.exitCode == 0 && set.exitCode == 0;
    why_ += made.err + set.err;
    if (ok_) fs::rename(instance, w / "i.vsinstance");
    fs::remove_all(w / "instances");
    folder_.Write("nul.s", std::string(" .data\n .long 1 # a \0 b\n .long 2\n", 33));
    folder_.Write("e.o", "");
    folder_.Write("e.lcf", "");
    folder_.Write("empty", "");
    folder_.Write("w.bin", std::string("\x38\x60\x00\x01\x4e\x80\x00\x20", 8));
    fs::create_directories(w / "dir");
    folder_.Write("notes.txt", "a file, not a folder\n");
    // An ELF header whose tables lie past the file's end.
    folder_.Write("damaged.o", std::string("\x7F" "ELF\x01\x02\x01\0", 8) + std::string(100, '\xFF'));
    fs::create_symlink("nowhere", w / "gone");  // a link to a folder that does not exist
    folder_.Write("d.vxp", kFailingRequest);
    folder_.Write("nothing.vxp", "# no statements\n");
    folder_.Write("filedir.vxp", "file dir\n" + kFailingRequest);
    folder_.Write("filemissing.vxp", "file nosuch.c\n" + kFailingRequest);
    // The tool stand-in, under one name per script mistake.
    fs::create_directories(w / "standin");
    for (const char* tool : {"tool", "unknowncmd", "badexit", "badwrite"})
      fs::create_symlink(VX_BIN_DIR "/vxtoolstandin", w / tool);
    folder_.Write("standin/unknowncmd.script", "out fine\nbogus word\n");
    folder_.Write("standin/badexit.script", "exit abc\n");
    folder_.Write("standin/badwrite.script", "write nosuch/out.txt\nline\n.\n");
    folder_.Write("bad-errors.bat", "true @\"c.txt\" > \"nosuch/e.txt\"\n");
    // The host tour writes a document; where it would be saved, a folder.
    fs::copy(fs::path(VX_SOURCE_DIR) / "examples/host-tour", w / "tour", fs::copy_options::recursive);
    fs::create_directories(w / "sv/document-1.txt");
    // A system configuration cut short inside its first tag.
    // Descriptions naming files in each way a description can, and one
    // whose request writes a file.
    folder_.Write("p.mcp", "a project file\n");
    folder_.Write("st.o", "a stored object's file\n");
    folder_.Write("ob.o", "an object's file\n");
    fs::create_directories(w / "a");
    fs::create_directories(w / "b");
    fs::copy_file(w / "h.o", w / "a/x.o");
    fs::copy_file(w / "h.o", w / "b/x.o");
    folder_.Write("project.vxp", "project p.mcp\n" + kFailingRequest);
    folder_.Write("storedfile.vxp", "file st.c kind=object stored-file=st.o\n" + kFailingRequest);
    folder_.Write("objectfile.vxp", "file ob.c kind=object object=ob.o\n" + kFailingRequest);
    folder_.Write("stub.vxp", "file h.o kind=object object=stub\n" + kFailingRequest);
    folder_.Write("twins.vxp",
                  "file a/x.o kind=object object=stub\nfile b/x.o kind=object object=stub\n" +
                      kFailingRequest);
    fs::create_directories(w / "outdir");
    const std::string writes = "plugin T TestPlugin.so\noutput-folder outdir\nrequest T 3\n";
    folder_.Write("writes.vxp", writes);
    folder_.Write("writefails.vxp", "fail write 5\n" + writes);
    folder_.Write("cut.cfg", "# one target\n<TARGET Name=\"GAM");
    // Links through the host whose outputs are inputs, or have names that
    // name no file.
    folder_.Write("out-is-object.vxp", LinkRequest("big.o"));
    folder_.Write("out-is-command-file.vxp", LinkRequest("hello.lcf"));
    folder_.Write("s-records-over-data.vxp", LinkRequest("prog.elf", "file prog.sxr kind=data\n"));
    folder_.Write("out-in-a-missing-folder.vxp", LinkRequest("sub/d.elf"));
    folder_.Write("out-climbs-out.vxp", LinkRequest("../vx.elf"));
    folder_.Write("out-empty.vxp", LinkRequest(""));
    folder_.Write("out-is-a-folder.vxp", LinkRequest("dir"));
    std::string noLineLength = LinkRequest("prog.elf");
    noLineLength.replace(noLineLength.find("u16 0x2c 38"), 11, "u16 0x2c 0");
    folder_.Write("s-record-line-length-0.vxp", noLineLength);
    folder_.Write("out-is-a-device.vxp", LinkRequest("dev.elf"));
    folder_.Write("out-is-a-lone-fifo.vxp", LinkRequest("lone.elf"));
    folder_.Write("object-missing.vxp", "file h.o kind=object object=nosuch.o\n" + kFailingRequest);

    folder_.Write("p.vpj", "[FILES]\n");
  }
  bool ok() const { return ok_; }
  const std::string& why() const { return why_; }
  const fs::path& path() const { return folder_.path(); }

 private:
  ScratchFolder folder_;
  ScratchFolder io_;
  bool ok_ = false;
  std::string why_;
};

// Every file under `root` (symbolic links as their targets' names, folders
// as markers) with its bytes.
std::map<std::string, std::string> Snapshot(const fs::path& root) {
  std::map<std::string, std::string> files;
  for (auto it = fs::recursive_directory_iterator(root); it != fs::recursive_directory_iterator();
       ++it) {
    const std::string name = fs::relative(it->path(), root).string();
    if (it->is_symlink())
      files[name] = "-> " + fs::read_symlink(it->path()).string();
    else if (it->is_directory())
      files[name] = "(folder)";
    else if (it->is_fifo())
      files[name] = "(fifo)";
    else if (it->is_character_file())
      files[name] = "(device)";
    else
      files[name] = ReadText(it->path().string());
  }
  return files;
}

// The rows, in groups that run side by side.
const std::vector<Row> kToolRows = {
    // vxasm
    {"vxasm_help", {"vxasm", "--help"}, 0, {"usage: vxasm"}, {}, {}, "out"},
    {"vxasm_no_arguments", {"vxasm"}, 2, {"usage: vxasm"}},
    {"vxasm_unknown_option", {"vxasm", "s.s", "--bogus"}, 2, {"--bogus"}},
    {"vxasm_processor_not_a_number",
     {"vxasm", "s.s", "--processor", "abc"},
     2,
     {"--processor abc"}},
    {"vxasm_processor_out_of_range",
     {"vxasm", "s.s", "--processor", "9999"},
     2,
     {"--processor 9999"}},
    {"vxasm_processor_with_a_sign", {"vxasm", "s.s", "--processor", "+5"}, 2, {"--processor +5"}},
    {"vxasm_empty_output_name", {"vxasm", "s.s", "-o", ""}, 2, {"-o '': an empty name names no file"}},
    {"vxasm_missing_source", {"vxasm", "nosuch.s"}, 2, {"nosuch.s", "No such file or directory"}},
    {"vxasm_folder_as_source", {"vxasm", "dir"}, 2, {"'dir'", "Is a directory"}},
    {.name = "vxasm_source_through_a_pipe",
     .command = {"vxasm", "/dev/stdin", "-o", "x.o"},
     .exit = 0,
     .says = {},
     .made = {"x.o"},
     .piped = "        .text\n        .globl f\nf:      li 3,1\n        blr\n"},
    {"vxasm_output_is_the_source", {"vxasm", "s.s", "-o", "s.s"}, 2, {"s.s", "is the input"}},
    {"vxasm_output_is_the_source_spelt_otherwise",
     {"vxasm", "s.s", "-o", "$W/./dir/../s.s"},
     2,
     {"is the input"}},
    {"vxasm_output_is_a_hard_link_to_the_source",
     {"vxasm", "s.s", "-o", "hardlink.s"},
     2,
     {"hardlink.s", "is the input"}},
    {"vxasm_preprocess_output_is_the_source",
     {"vxasm", "--preprocess", "s.s", "-o", "s.s"},
     2,
     {"is the input"}},
    {"vxasm_output_in_a_missing_folder",
     {"vxasm", "s.s", "-o", "nosuch/s.o"},
     2,
     {"nosuch/s.o", "No such file or directory"}},
    {"vxasm_preprocess_output_in_a_missing_folder",
     {"vxasm", "--preprocess", "s.s", "-o", "nosuch/s.i"},
     2,
     {"nosuch/s.i", "No such file or directory"}},
    {"vxasm_output_is_a_folder", {"vxasm", "s.s", "-o", "dir"}, 2, {"'dir'", "Is a directory"}},
    // A line with a NUL byte is refused whether assembling or only
    // preprocessing, and leaves no output.
    {"vxasm_nul_byte", {"vxasm", "nul.s", "-o", "nul.o"}, 1, {"nul.s:2:", "NUL byte"}},
    {"vxasm_preprocess_nul_byte", {"vxasm", "--preprocess", "nul.s", "-o", "nul.i"}, 1, {"nul.s:2:", "NUL byte"}},
    // A device without an end is read to its first NUL, which settles the
    // line: the assembly fails at once rather than reading on.
    {"vxasm_device_without_end", {"vxasm", "/dev/zero", "-o", "zero.o"}, 1, {"zero:1:", "A NUL byte at column 1"}},
    {"vxasm_preprocess_device_without_end", {"vxasm", "--preprocess", "/dev/zero"}, 1, {"zero:1:", "NUL byte"}},
    {"vxasm_output_under_a_file",
     {"vxasm", "s.s", "-o", "notes.txt/s.o"},
     2,
     {"notes.txt/s.o", "Not a directory"}},
    {.name = "vxasm_a_failed_assembly_leaves_a_fifo_output_alone",
     .command = {"vxasm", "bad.s", "-o", "out.o"},
     .exit = 1,
     .says = {"bad.s:1"},
     .special = {"fifo:out.o"}},
    {.name = "vxasm_writes_its_listing_into_a_fifo",
     .command = {"vxasm", "hardlink.s", "--listing"},
     .exit = 0,
     .says = {},
     .made = {"hardlink.o"},
     .special = {"fifo:hardlink.s.list"},
     .fifoGets = "blr"},
    {.name = "vxasm_listing_is_the_prefix_file",
     .command = {"vxasm", "s.s", "--listing", "--prefix", "s.s.list"},
     .exit = 2,
     .says = {"s.s.list", "is the input 's.s.list'"}},
    {.name = "vxasm_output_is_the_listing",
     .command = {"vxasm", "hardlink.s", "--listing", "-o", "hardlink.s.list"},
     .exit = 2,
     .says = {"the output 'hardlink.s.list' is the listing"}},
    {.name = "vxasm_output_on_a_full_device",
     .command = {"vxasm", "s.s", "-o", "full"},
     .exit = 1,
     .says = {"cannot write 'full': No space left on device"},
     .special = {"full:full"}},
    {.name = "vxasm_preprocessed_text_to_a_full_standard_output",
     .command = {"vxasm", "--preprocess", "s.s"},
     .exit = 1,
     .says = {"cannot write 'standard output': No space left on device"},
     .special = {"full:full"},
     .standardOutput = "full"},
    {.name = "vxasm_terminated_while_its_listing_is_read_leaves_the_earlier_object",
     .command = {"vxasm", "big.s", "--listing", "-o", "b.o"},
     .exit = 128 + SIGTERM,
     .says = {},
     .special = {"earlier:b.o", "fifo:big.s.list"},
     .terminate = true},
    // vxld
    {"vxld_help", {"vxld", "--help"}, 0, {"usage: vxld"}, {}, {}, "out"},
    {"vxld_no_arguments", {"vxld"}, 2, {"usage: vxld"}},
    {"vxld_unknown_option", {"vxld", "--bogus", "h.o"}, 2, {"--bogus"}},
    {"vxld_bad_srec_line_end", {"vxld", "--srec-eol", "xx", "h.o"}, 2, {"--srec-eol xx"}},
    {"vxld_bad_srec_line_length",
     {"vxld", "--srec-line-length", "long", "h.o"},
     2,
     {"--srec-line-length long"}},
    {"vxld_srec_line_length_below_7",
     {"vxld", "--srec", "--srec-line-length", "5", "-o", "p.elf", "h.o", "hello.lcf"},
     2,
     {"--srec-line-length 5", "7 to 256"}},
    {"vxld_srec_line_length_past_256",
     {"vxld", "--srec", "--srec-line-length", "300", "-o", "p.elf", "h.o", "hello.lcf"},
     2,
     {"--srec-line-length 300", "7 to 256"}},
    {"vxld_empty_command_file_name",
     {"vxld", "-o", "p.elf", "h.o", "hello.lcf", "--lcf", ""},
     2,
     {"--lcf '': an empty name names no file"}},
    {"vxld_output_is_an_input",
     {"vxld", "-o", "h.o", "h.o", "hello.lcf"},
     2,
     {"h.o", "is the input"}},
    {"vxld_partial_output_is_an_input",
     {"vxld", "--partial", "-o", "h.o", "h.o"},
     2,
     {"is the input"}},
    {"vxld_library_output_is_an_input",
     {"vxld", "--library", "-o", "h.o", "h.o"},
     2,
     {"is the input"}},
    {"vxld_output_is_the_command_file",
     {"vxld", "-o", "$W/hello.lcf", "h.o", "hello.lcf"},
     2,
     {"is the input"}},
    {"vxld_missing_object",
     {"vxld", "nosuch.o", "hello.lcf"},
     2,
     {"nosuch.o", "No such file or directory"}},
    {"vxld_folder_as_object", {"vxld", "dir", "hello.lcf"}, 2, {"'dir'", "Is a directory"}},
    {"vxld_device_as_object", {"vxld", "/dev/zero", "hello.lcf"}, 2, {"'/dev/zero'", "it is a device, not a file"}},
    {.name = "vxld_fifo_as_object",
     .command = {"vxld", "p.o", "hello.lcf"},
     .exit = 2,
     .says = {"'p.o'", "it is a FIFO, not a file"},
     .special = {"fifo:p.o"}},
    {"vxld_missing_command_file",
     {"vxld", "h.o", "nosuch.lcf"},
     2,
     {"nosuch.lcf", "No such file or directory"}},
    {"vxld_missing_lcf_option_file",
     {"vxld", "h.o", "--lcf", "nosuch.cmd"},
     2,
     {"nosuch.cmd", "No such file or directory"}},
    {"vxld_output_is_a_folder",
     {"vxld", "-o", "dir", "h.o", "hello.lcf"},
     2,
     {"'dir'", "Is a directory"}},
    {"vxld_output_in_a_missing_folder",
     {"vxld", "-o", "nosuch/p.elf", "h.o", "hello.lcf"},
     2,
     {"nosuch/p.elf", "No such file or directory"}},
    {"vxld_empty_object", {"vxld", "-o", "p.elf", "e.o", "hello.lcf"}, 1, {"e.o"}},
    {.name = "vxld_object_cut_short_while_it_is_read",
     .command = {"vxld", "-o", "p.elf", "h.o", "short.o", "hello.lcf"},
     .exit = 1,
     .says = {"Can't read library file 'short.o'.",
              "where its length was 4096 when the link opened it: it changed while the link read it"},
     .special = {"short:short.o"}},
    {.name = "vxld_command_file_cut_short_while_it_is_read",
     .command = {"vxld", "-o", "p.elf", "h.o", "short.lcf"},
     .exit = 1,
     .says = {"Can't read export file 'short.lcf'.",
              "where its length was 4096 when the link opened it: it changed while the link read it"},
     .special = {"short:short.lcf"}},
    {"vxld_empty_command_file",
     {"vxld", "-o", "p.elf", "h.o", "e.lcf"},
     1,
     {"'e.lcf'", "the file is empty"}},
    {"vxld_partial_and_library",
     {"vxld", "--partial", "--library", "h.o"},
     2,
     {"--partial", "--library"}},
    {.name = "vxld_writes_its_program_into_a_fifo",
     .command = {"vxld", "-o", "p.elf", "big.o", "hello.lcf"},
     .exit = 0,
     .says = {},
     .special = {"fifo:p.elf"},
     .fifoGets = "\x7f" "ELF"},
    {.name = "vxld_partial_writes_into_a_fifo",
     .command = {"vxld", "--partial", "-o", "p.o", "h.o"},
     .exit = 0,
     .says = {},
     .special = {"fifo:p.o"},
     .fifoGets = "\x7f" "ELF"},
    {.name = "vxld_library_writes_into_a_fifo",
     .command = {"vxld", "--library", "-o", "lib.a", "h.o"},
     .exit = 0,
     .says = {},
     .special = {"fifo:lib.a"},
     .fifoGets = "!<arch>\n"},
    {.name = "vxld_writes_its_map_and_s_records_into_fifos",
     .command = {"vxld", "--map", "--srec", "-o", "p.elf", "big.o", "hello.lcf"},
     .exit = 0,
     .says = {},
     .made = {"p.elf", "p.MAP"},
     .special = {"fifo:p.sxr"},
     .fifoGets = "S0"},
    {.name = "vxld_writes_into_a_null_device",
     .command = {"vxld", "-o", "null", "big.o", "hello.lcf"},
     .exit = 0,
     .says = {},
     .special = {"null:null"}},
    {.name = "vxld_output_on_a_full_device",
     .command = {"vxld", "-o", "full", "big.o", "hello.lcf"},
     .exit = 1,
     .says = {"cannot write '$W/full': No space left on device", "Can't write application '$W/full'"},
     .special = {"full:full"}},
    {.name = "vxld_library_on_a_full_device",
     .command = {"vxld", "--library", "-o", "full", "h.o"},
     .exit = 1,
     .says = {"cannot write '$W/full': No space left on device"},
     .special = {"full:full"}},
    {.name = "vxld_map_is_an_input_object",
     .command = {"vxld", "--partial", "-o", "p.o", "--map", "h.o", "p.o.MAP"},
     .exit = 2,
     .says = {"p.o.MAP", "is the input 'p.o.MAP'"}},
    {.name = "vxld_s_records_are_an_input_object",
     .command = {"vxld", "-o", "prog.elf", "--srec", "prog.sxr", "hello.lcf"},
     .exit = 2,
     .says = {"prog.sxr", "is the input 'prog.sxr'"}},
    {.name = "vxld_map_is_the_command_file",
     .command = {"vxld", "-o", "prog.elf", "--map", "h.o", "--lcf", "prog.MAP"},
     .exit = 2,
     .says = {"prog.MAP", "is the input 'prog.MAP'"}},
    {.name = "vxld_terminated_while_its_map_is_read_leaves_the_earlier_program",
     .command = {"vxld", "--map", "-o", "p.elf", "big.o", "hello.lcf"},
     .exit = 128 + SIGTERM,
     .says = {},
     .special = {"earlier:p.elf", "fifo:p.MAP"},
     .terminate = true},
    // vxdump
    {"vxdump_help", {"vxdump", "--help"}, 0, {"usage: vxdump"}, {}, {}, "out"},
    {"vxdump_no_arguments", {"vxdump"}, 2, {"usage: vxdump"}},
    {"vxdump_unknown_option", {"vxdump", "--bogus", "h.o"}, 2, {"--bogus"}},
    {"vxdump_unknown_listing", {"vxdump", "--only", "codee", "h.o"}, 2, {"codee"}},
    {"vxdump_temporary_folder_missing", {"vxdump", "h.o"}, 1,
     {"no folder for temporary files (TMPDIR is '/nonexistent-vx-tmp')"}, {"TMPDIR=/nonexistent-vx-tmp"}},
    {"vxdump_empty_listing", {"vxdump", "--only", "", "h.o"}, 2, {"--only ''"}},
    {"vxdump_processor_out_of_range",
     {"vxdump", "--processor", "99", "h.o"},
     2,
     {"--processor 99"}},
    {"vxdump_missing_file", {"vxdump", "nosuch.o"}, 2, {"nosuch.o", "No such file or directory"}},
    {"vxdump_folder", {"vxdump", "dir"}, 2, {"'dir'", "Is a directory"}},
    {"vxdump_device", {"vxdump", "/dev/zero"}, 2, {"'/dev/zero'", "it is a device, not a file"}},
    // A damaged object fails the dump, which is said as such: the plug-in's
    // alert for any request it stops names a link.
    {"vxdump_damaged_object",
     {"vxdump", "damaged.o"},
     1,
     {"damaged.o' is not a valid ELF file", "program header table lies outside the file",
      "vxdump: the dump failed (the linker plug-in's alert: \"Link failed.\")"}},
    {.name = "vxdump_to_a_full_standard_output",
     .command = {"vxdump", "h.o"},
     .exit = 1,
     .says = {"cannot write 'standard output': No space left on device"},
     .special = {"full:full"},
     .standardOutput = "full"},
    // vxdisasm
    {"vxdisasm_help", {"vxdisasm", "--help"}, 0, {"usage: vxdisasm"}, {}, {}, "out"},
    {"vxdisasm_no_arguments", {"vxdisasm"}, 2, {"usage: vxdisasm"}},
    {"vxdisasm_unknown_option", {"vxdisasm", "--bogus"}, 2, {"--bogus"}},
    {"vxdisasm_unknown_processor", {"vxdisasm", "--cpu", "z80", "0x60000000"}, 2, {"z80"}},
    {"vxdisasm_empty_processor",
     {"vxdisasm", "--cpu", "", "0x60000000"},
     2,
     {"--cpu '': an empty name names no processor"}},
    {"vxdisasm_a_device_without_a_count",
     {"vxdisasm", "--file", "/dev/zero"},
     1,
     {"'/dev/zero'", "it is a device, which may have no end: give --count"}},
    {"vxdisasm_a_device_read_as_far_as_the_count",
     {"vxdisasm", "--file", "/dev/zero", "--count", "2"},
     0,
     {"00000004: 00000000"},
     {},
     {},
     "out"},
    {"vxdisasm_mask_past_bit_19",
     {"vxdisasm", "--mask", "0x100000", "0x60000000"},
     2,
     {"--mask 0x100000"}},
    {"vxdisasm_folder", {"vxdisasm", "--file", "dir"}, 1, {"'dir'", "Is a directory"}},
    {"vxdisasm_missing_file",
     {"vxdisasm", "--file", "nosuch.bin"},
     1,
     {"nosuch.bin", "No such file or directory"}},
    {"vxdisasm_empty_file", {"vxdisasm", "--file", "empty"}, 1, {"'empty'", "is empty"}},
    {"vxdisasm_offset_past_the_end",
     {"vxdisasm", "--file", "w.bin", "--offset", "100"},
     1,
     {"--offset 100", "w.bin"}},
    {"vxdisasm_address_with_a_sign",
     {"vxdisasm", "--address", "-1", "--file", "w.bin"},
     2,
     {"--address -1", "0 to 0xFFFFFFFF"}},
    {"vxdisasm_address_past_32_bits",
     {"vxdisasm", "--address", "0x100000000", "--file", "w.bin"},
     2,
     {"--address 0x100000000", "0 to 0xFFFFFFFF"}},
    {"vxdisasm_count_with_a_sign",
     {"vxdisasm", "--count", "-1", "--file", "w.bin"},
     2,
     {"--count -1"}},
    {"vxdisasm_count_past_every_number",
     {"vxdisasm", "--count", "99999999999999999999", "--file", "w.bin"},
     2,
     {"--count 99999999999999999999"}},
    {"vxdisasm_offset_with_a_sign",
     {"vxdisasm", "--offset", "-1", "--file", "w.bin"},
     2,
     {"--offset -1"}},
    {"vxdisasm_offset_past_the_end_as_typed",
     {"vxdisasm", "--file", "w.bin", "--offset", "0x10"},
     1,
     {"--offset 0x10 lies past the end", "w.bin"}},
    {.name = "vxdisasm_to_a_full_standard_output",
     .command = {"vxdisasm", "--file", "w.bin"},
     .exit = 1,
     .says = {"cannot write 'standard output': No space left on device"},
     .special = {"full:full"},
     .standardOutput = "full"},
};

// Outputs whole or absent below the programs, and the values that name
// no file.
const std::vector<Row> kOutputRows = {
    // A full disk fails the output the linker writes through the host:
    // the earlier map stays, no part of the new one is left (the failed
    // link removes its program, as any failed link does).
    {.name = "vxld_map_on_a_full_file_system_leaves_the_earlier_map",
     .command = {"vxld", "-o", "small/p.elf", "--map", "big.o", "hello.lcf"},
     .exit = 1,
     .says = {"No space left on device"},
     .special = {"small:small", "earlier:small/p.MAP"}},
    {.name = "vxld_partial_on_a_full_file_system_leaves_the_earlier_object",
     .command = {"vxld", "--partial", "-o", "small/p.o", "--map", "big.o"},
     .exit = 1,
     .says = {"No space left on device"},
     .special = {"small:small", "earlier:small/p.o.MAP"}},
    // A full device for the S-records or a full disk leave every earlier
    // output as it was: the outputs present after any run belong to one
    // link.
    {.name = "vxld_s_records_on_a_full_device_keep_the_earlier_map",
     .command = {"vxld", "-o", "x.elf", "--map", "--srec", "big.o", "hello.lcf"},
     .exit = 1,
     .says = {"x.sxr", "No space left on device"},
     .special = {"full:x.sxr", "earlier:x.MAP"}},
    {.name = "vxld_on_a_full_file_system_keeps_every_earlier_output",
     .command = {"vxld", "-o", "small/p.elf", "--map", "--srec", "big.o", "hello.lcf"},
     .exit = 1,
     .says = {"No space left on device"},
     .special = {"small:small", "earlier:small/p.elf", "earlier:small/p.MAP", "earlier:small/p.sxr"}},
    // The same for the outputs a program writes beside those of the host:
    // vxasm's object with the listing the assembler writes, the files of a
    // wizard's project. A full disk puts none of them in place and leaves
    // the earlier ones, never half a project or one run's listing beside
    // another's object; a project folder the run made goes again.
    {.name = "vxasm_on_a_full_file_system_keeps_the_earlier_object_and_listing",
     .command = {"vxasm", "big.s", "--listing", "-o", "small/b.o"},
     .exit = 1,
     .says = {"small/big.s.list': No space left on device"},
     .special = {"small:small", "earlier:small/b.o", "earlier:small/big.s.list"}},
    {.name = "vxwizard_on_a_full_file_system_keeps_the_earlier_project",
     .command = {"vxwizard", "GcnLibraryWizard", "p", "small", "--overwrite"},
     .exit = 1,
     .says = {"small/p.vxwproj: cannot be written (No space left on device)"},
     .special = {"small:small", "earlier:small/p.vxwproj"}},
    {.name = "vxwizard_on_a_full_file_system_leaves_no_part_of_a_new_project",
     .command = {"vxwizard", "GcnLibraryWizard", "p", "small/p"},
     .exit = 1,
     .says = {"No space left on device"},
     .special = {"small:small", "earlier:small/other"}},
    // A power cut right after a program wrote a file leaves the earlier
    // file or the whole new one: the user's own files (a project's
    // Globals, a wizard's project written over the earlier one, documents
    // saved through the host) and a build output.
    {.name = "vsinstance_global_survives_a_power_cut",
     .command = {"vsinstance", "global", "cut/i.vsinstance", "game.vcproj", "VX:X", "2"},
     .exit = 0,
     .says = {},
     .made = {"cut/i.vsinstance", "cut/.lock"},
     .special = {"cut:cut", "copy:i.vsinstance>cut/i.vsinstance"}},
    {.name = "vxwizard_overwrite_survives_a_power_cut",
     .command = {"vxwizard", "GcnLibraryWizard", "p", "cut", "--overwrite"},
     .exit = 0,
     .says = {},
     .made = {"cut/p.vxwproj", "cut/libmain.c", "cut/prefix.pch"},
     .special = {"cut:cut", "earlier:cut/p.vxwproj"}},
    {.name = "vxhost_saved_document_survives_a_power_cut",
     .command = {"vxhost", "--save", "cut", "tour/tour.vxp"},
     .exit = 0,
     .says = {},
     .made = {"cut/document-1.txt", "cut/libm.o", "cut/main.o", "cut/startup.o"},
     .special = {"cut:cut", "earlier:cut/document-1.txt"}},
    {.name = "vxld_program_survives_a_power_cut",
     .command = {"vxld", "-o", "cut/p.elf", "big.o", "hello.lcf"},
     .exit = 0,
     .says = {},
     .made = {"cut/p.elf"},
     .special = {"cut:cut", "earlier:cut/p.elf"}},
    // Another user's file in a shared folder whose sticky bit keeps this
    // user from replacing it: named with the reason before the link.
    {.name = "vxld_output_another_users_file_in_a_sticky_folder",
     .command = {"/usr/bin/setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", VX_BIN_DIR "/vxld",
                 "-o", "sticky/p.elf", "big.o", "hello.lcf"},
     .exit = 2,
     .says = {"cannot write 'sticky/p.elf': its folder 'sticky' is sticky and the file is another user's: "
              "Operation not permitted"},
     .special = {"sticky:sticky/p.elf"}},
    // A side output named after a device or a FIFO would land beside it.
    {.name = "vxld_map_named_after_a_device",
     .command = {"vxld", "-o", "null", "--map", "h.o", "hello.lcf"},
     .exit = 2,
     .says = {"--map: its file would be named after 'null', which is no regular file"},
     .special = {"null:null"}},
    {.name = "vxld_s_records_named_after_a_fifo",
     .command = {"vxld", "-o", "p.elf", "--srec", "h.o", "hello.lcf"},
     .exit = 2,
     .says = {"--srec: its file would be named after 'p.elf', which is no regular file"},
     .special = {"fifo:p.elf"}},
    {.name = "vxasm_listing_beside_a_device",
     .command = {"vxasm", "hardlink.s", "-o", "null", "--listing"},
     .exit = 2,
     .says = {"--listing: its file would be named after 'null'"},
     .special = {"null:null"}},
    {.name = "vxasm_object_named_after_a_device_source",
     .command = {"vxasm", "null"},
     .exit = 2,
     .says = {"the object: its file would be named after 'null'", "with -o"},
     .special = {"null:null"}},
    // vxhost's outputs are held against every file its description names,
    // the files its requests wrote and each other.
    {"vxhost_report_is_the_project_file",
     {"vxhost", "--report", "p.mcp", "project.vxp"},
     2,
     {"the output 'p.mcp' is the input"}},
    {"vxhost_save_over_a_stored_file",
     {"vxhost", "--save", ".", "storedfile.vxp"},
     2,
     {"st.o' is the input"}},
    {"vxhost_save_over_an_object_attribute_file",
     {"vxhost", "--save", ".", "objectfile.vxp"},
     2,
     {"ob.o' is the input"}},
    {.name = "vxhost_report_over_a_file_a_request_wrote",
     .command = {"vxhost", "--report", "outdir/pieces.bin", "writes.vxp"},
     .exit = 2,
     .says = {"the report 'outdir/pieces.bin' is", "which a request wrote"},
     .made = {"outdir/pieces.bin"}},
    {.name = "vxhost_report_where_an_object_is_saved",
     .command = {"vxhost", "--save", "sv", "--report", "sv/h.o", "stub.vxp"},
     .exit = 2,
     .says = {"the report and the stored object of", "would both be written to 'sv/h.o'"}},
    {.name = "vxhost_two_objects_saved_as_one",
     .command = {"vxhost", "--save", "sv", "twins.vxp"},
     .exit = 2,
     .says = {"a/x.o' and the stored object of", "b/x.o' would both be written to 'sv/x.o'"}},
    // An output of a plug-in that is one of the project's files is refused
    // through the host as vxld refuses it, and the input stays; an output
    // name that names no file is named with the setting and the reason.
    {.name = "vxhost_link_output_is_an_object",
     .command = {"vxhost", "out-is-object.vxp"},
     .exit = 1,
     .says = {"cannot write 'big.o': it is the input 'big.o'; nothing written"}},
    {.name = "vxhost_link_output_is_the_command_file",
     .command = {"vxhost", "out-is-command-file.vxp"},
     .exit = 1,
     .says = {"cannot write 'hello.lcf': it is the input 'hello.lcf'; nothing written"}},
    {.name = "vxhost_s_records_over_a_data_file",
     .command = {"vxhost", "s-records-over-data.vxp"},
     .exit = 1,
     .says = {"cannot write 'prog.sxr': it is the input 'prog.sxr'; nothing written"}},
    {.name = "vxhost_link_output_in_a_missing_folder",
     .command = {"vxhost", "out-in-a-missing-folder.vxp"},
     .exit = 1,
     .says = {"Can't write application 'sub/d.elf'",
              "the Project panel's output name 'sub/d.elf' is in a folder that does not exist"}},
    {.name = "vxhost_link_output_climbing_out_of_the_output_folder",
     .command = {"vxhost", "out-climbs-out.vxp"},
     .exit = 1,
     .says = {"Can't write application '../vx.elf'", "the Project panel's output name '../vx.elf' names no file"}},
    {.name = "vxhost_link_output_with_an_empty_name",
     .command = {"vxhost", "out-empty.vxp"},
     .exit = 1,
     .says = {"the Project panel's output name is empty"}},
    // A link that cannot write its outputs is refused before any work:
    // the earlier program, map and S-records all stay, and the cause is
    // named.
    {.name = "vxhost_link_program_named_as_a_folder_keeps_the_earlier_map_and_s_records",
     .command = {"vxhost", "out-is-a-folder.vxp"},
     .exit = 1,
     .says = {"Can't write application 'dir'", "it is a folder, not a file"},
     .special = {"earlier:dir.MAP", "earlier:dir.sxr"}},
    {.name = "vxhost_s_record_line_length_0_keeps_every_earlier_output",
     .command = {"vxhost", "s-record-line-length-0.vxp"},
     .exit = 1,
     .says = {"The S-record line length is 0; it must be from 7 to 256."},
     .special = {"earlier:prog.elf", "earlier:prog.MAP", "earlier:prog.sxr"}},
    {.name = "vxhost_link_program_named_as_a_device_makes_no_map_beside_it",
     .command = {"vxhost", "out-is-a-device.vxp"},
     .exit = 1,
     .says = {"Can't write application 'dev.elf'", "it is a device, and the link map would be named after it"},
     .special = {"null:dev.elf"}},
    {.name = "vxhost_link_program_named_as_a_fifo_nobody_reads",
     .command = {"vxhost", "out-is-a-lone-fifo.vxp"},
     .exit = 1,
     .says = {"Can't write application 'lone.elf'", "it is a FIFO"},
     .special = {"lonefifo:lone.elf"}},
    {.name = "vxld_program_named_as_a_fifo_nobody_reads",
     .command = {"vxld", "-o", "lone.elf", "h.o", "hello.lcf"},
     .exit = 2,
     .says = {"cannot write 'lone.elf': it is a FIFO that no process reads"},
     .special = {"lonefifo:lone.elf"}},
    {"vxhost_missing_object_attribute_file",
     {"vxhost", "object-missing.vxp"},
     2,
     {"cannot read 'nosuch.o': No such file or directory"}},
    // A write the system refused fails the file a plug-in wrote through
    // the host: the earlier one stays.
    {.name = "vxhost_a_refused_write_keeps_the_earlier_file",
     .command = {"vxhost", "writefails.vxp"},
     .exit = 1,
     .says = {"outdir/pieces.bin", "No space left on device"},
     .special = {"earlier:outdir/pieces.bin"}},
    // An empty word where a file is named is bad usage naming the option
    // or the word.
    {"vxld_empty_output_name", {"vxld", "-o", "", "h.o", "hello.lcf"}, 2, {"-o '': an empty name names no file"}},
    {"vxld_partial_empty_output_name",
     {"vxld", "--partial", "-o", "", "h.o"},
     2,
     {"-o '': an empty name names no file"}},
    {"vxld_empty_input_word", {"vxld", "-o", "p.elf", "", "hello.lcf"}, 2, {"'': an empty name names no file"}},
    {"vxasm_empty_source_word", {"vxasm", ""}, 2, {"'': an empty name names no source"}},
    {"vxdump_empty_file_word", {"vxdump", ""}, 2, {"'': an empty name names no file"}},
    {"vxdisasm_empty_file", {"vxdisasm", "--file", ""}, 2, {"--file '': an empty name names no file"}},
    {"vxdisasm_file_option_last", {"vxdisasm", "--file"}, 2, {"--file needs a value"}},
    {"vxdisasm_cpu_option_last", {"vxdisasm", "--cpu"}, 2, {"--cpu needs a value"}},
    {"vxwizard_empty_library_word", {"vxwizard", "", "p", "out"}, 2, {"'': an empty name names no wizard library"}},
    {"vxwizard_empty_folder_word",
     {"vxwizard", "GcnLibraryWizard", "p", ""},
     2,
     {"'': an empty name names no folder"}},
    {"vsinstance_new_in_an_empty_folder_name",
     {"vsinstance", "new", "", "g.sln", "g.vcproj"},
     2,
     {"'': an empty name names no folder"}},
    {"vsinstance_empty_instance_name", {"vsinstance", "tasks", ""}, 2, {"'': an empty name names no instance"}},
    {"vsinstance_new_with_an_empty_solution_name",
     {"vsinstance", "new", "$W/instances", "", "p.vcproj"},
     2,
     {"'': an empty name names no solution"}},
    {"vsinstance_new_with_an_empty_project_name",
     {"vsinstance", "new", "$W/instances", "s.sln", ""},
     2,
     {"'': an empty name names no project file"}},
    {"vsinstance_global_with_an_empty_name",
     {"vsinstance", "global", "i.vsinstance", "game.vcproj", "", "v"},
     2,
     {"'': an empty name names no Global"}},
    {"vsinstance_empty_project_file_name",
     {"vsinstance", "file", "i.vsinstance", "game.vcproj", ""},
     2,
     {"'': an empty name names no file"}},
    {"vxcomm_empty_base_folder",
     {"vxcomm", "--port", "$TCP", "--base-folder", "", "h.o"},
     2,
     {"--base-folder '': an empty name names no folder"}},
    {"vxbatch_status_fd_last", {"vxbatch", "--status-fd"}, 126, {"--status-fd needs a value"}},
    {"vxsimkit_empty_word", {"vxsimkit", ""}, 2, {"unknown argument ''"}},
    {"VX_VSlick_GCN_empty_configuration_file",
     {"VX_VSlick_GCN", "/sysconfig:", "/b", "p.vpj"},
     1,
     {"/sysconfig: '': an empty name names no file"},
     {},
     {},
     "out"},
    {"VxclTool_empty_project_path",
     {"VxclTool", "-build", "$W/game.sln", "", "Debug", "Win32", "GCN"},
     1,
     {"The project path (arg[3]) is empty"},
     {},
     {},
     "out"},
    {"vxhost_empty_description_word", {"vxhost", ""}, 2, {"'': an empty name names no description"}},
    {"vxhost_empty_plugins_folder",
     {"vxhost", "--plugins", "", "d.vxp"},
     2,
     {"--plugins '': an empty name names no folder"}},
};

const std::vector<Row> kHostRows = {
    // vxhost
    {"vxhost_help", {"vxhost", "--help"}, 0, {"usage: vxhost"}, {}, {}, "out"},
    {"vxhost_no_arguments", {"vxhost"}, 2, {"usage: vxhost"}},
    {"vxhost_unknown_option", {"vxhost", "--bogus", "d.vxp"}, 2, {"--bogus"}},
    {"vxhost_missing_description",
     {"vxhost", "nosuch.vxp"},
     2,
     {"nosuch.vxp", "No such file or directory"}},
    {"vxhost_folder_as_description", {"vxhost", "dir"}, 2, {"'dir'", "Is a directory"}},
    {"vxhost_description_without_requests",
     {"vxhost", "nothing.vxp"},
     2,
     {"nothing.vxp", "no request"}},
    {"vxhost_file_statement_naming_a_folder",
     {"vxhost", "filedir.vxp"},
     2,
     {"filedir.vxp:1", "'dir'", "Is a directory"}},
    {"vxhost_file_statement_naming_a_missing_file",
     {"vxhost", "filemissing.vxp"},
     1,
     {"filemissing.vxp:1", "nosuch.c", "No such file or directory"}},
    {"vxhost_a_request_that_fails",
     {"vxhost", "d.vxp"},
     1,
     {"d.vxp:2: warning: the request runs in a project with no files", "d.vxp:2",
      "request 0 of L failed"}},
    {"vxhost_missing_plugins_folder",
     {"vxhost", "--plugins", "/nonexistent", "d.vxp"},
     2,
     {"/nonexistent", "No such file or directory"}},
    {"vxhost_save_into_a_file",
     {"vxhost", "--save", "notes.txt", "d.vxp"},
     2,
     {"notes.txt", "a file of that name is in the way"}},
    {"vxhost_save_into_a_dangling_link",
     {"vxhost", "--save", "gone", "d.vxp"},
     2,
     {"gone", "a symbolic link to nowhere, which does not exist"}},
    {"vxhost_report_in_a_missing_folder",
     {"vxhost", "--report", "nosuch/r.txt", "d.vxp"},
     2,
     {"nosuch/r.txt", "No such file or directory"}},
    {"vxhost_report_is_the_description",
     {"vxhost", "--report", "d.vxp", "d.vxp"},
     2,
     {"is the input"}},
    {.name = "vxhost_report_is_a_file_of_the_description",
     .command = {"vxhost", "--report", "h.o", "fileh.vxp"},
     .exit = 2,
     .says = {"the output 'h.o' is the input"}},
    {.name = "vxhost_save_over_a_file_of_the_description",
     .command = {"vxhost", "--save", ".", "fileh.vxp"},
     .exit = 2,
     .says = {"h.o' is the input"}},
    {.name = "vxhost_report_to_a_full_standard_output",
     .command = {"vxhost", "d.vxp"},
     .exit = 2,
     .says = {"cannot write the report to 'standard output': No space left on device"},
     .special = {"full:full"},
     .standardOutput = "full"},
    {.name = "vxhost_report_on_a_full_device",
     .command = {"vxhost", "--report", "full", "d.vxp"},
     .exit = 2,
     .says = {"cannot write the report to 'full': No space left on device"},
     .special = {"full:full"}},
    {"vxhost_describe_a_bare_name_from_the_plugins_folder",
     {"vxhost", "--describe", "GcnImporter.so", "--plugins", VX_PLUGIN_DIR},
     0,
     {"GcnImporter"},
     {},
     {},
     "out"},
    {"vxhost_describe_a_bare_name_without_its_ending",
     {"vxhost", "--describe", "GcnElfLinker", "--plugins", VX_PLUGIN_DIR},
     0,
     {"plugin GcnElfLinker"},
     {},
     {},
     "out"},
    {"vxhost_describe_a_missing_library",
     {"vxhost", "--describe", "nosuch.so"},
     2,
     {"nosuch.so", "No such file or directory"}},
    {"vxhost_describe_an_empty_name", {"vxhost", "--describe", ""}, 2, {"--describe ''"}},
    {"vxhost_empty_report_name", {"vxhost", "--report", "", "d.vxp"}, 2, {"--report ''"}},
    {"vxhost_save_where_a_folder_holds_the_document_s_place",
     {"vxhost", "--save", "sv", "tour/tour.vxp"},
     1,
     {"sv/document-1.txt", "Is a directory"},
     {},
     {"sv/libm.o", "sv/main.o", "sv/startup.o"}},
    // vxwizard
    {"vxwizard_help", {"vxwizard", "--help"}, 0, {"usage: vxwizard"}, {}, {}, "out"},
    {"vxwizard_no_arguments", {"vxwizard"}, 2, {"usage: vxwizard"}},
    {"vxwizard_unknown_option",
     {"vxwizard", "GcnLibraryWizard", "p", "p", "--bogus"},
     2,
     {"--bogus"}},
    {"vxwizard_unknown_short_option",
     {"vxwizard", "GcnLibraryWizard", "p", "p", "-x"},
     2,
     {"unknown option -x"}},
    {.name = "vxwizard_to_a_full_standard_output",
     .command = {"vxwizard", "GcnLibraryWizard", "p", "pd"},
     .exit = 1,
     .says = {"cannot write 'standard output': No space left on device"},
     .made = {"pd", "pd/prefix.pch", "pd/libmain.c", "pd/p.vxwproj"},
     .special = {"full:full"},
     .standardOutput = "full"},
    {"vxwizard_folder_under_a_file",
     {"vxwizard", "GcnLibraryWizard", "p", "notes.txt/p"},
     1,
     {"notes.txt/p"}},
};

const std::vector<Row> kDriverRows = {
    // VxclTool: its usage and exits are the ones its users' NMake lines know.
    {"VxclTool_no_arguments", {"VxclTool"}, 1, {"Usage: VxclTool"}, {}, {}, "out"},
    {"VxclTool_help", {"VxclTool", "--help"}, 1, {"Usage: VxclTool", "--help"}, {}, {}, "out"},
    {"VxclTool_a_misspelt_build_type_builds_and_names_its_cause_once",
     {"VxclTool", "-cleen", "$W/game.sln", "$W/game.vcproj", "Debug", "Win32", "GCN"},
     1,
     {"Build Started", "Cause: the environment variable VX_VS_INSTANCES is not set"},
     {"-VX_VS_INSTANCES"},
     {"Debug", "Debug/game.vcproj.dump"},
     nullptr,
     true},
    // vsinstance
    {"vsinstance_help", {"vsinstance", "--help"}, 0, {"usage: vsinstance"}, {}, {}, "out"},
    {"vsinstance_no_arguments", {"vsinstance"}, 2, {"usage: vsinstance"}},
    {"vsinstance_nmake_unknown_action",
     {"vsinstance", "nmake", "notes.txt", "$W/p.vcproj", "bogusaction", "x"},
     2,
     {"bogusaction"}},
    {"vsinstance_build_unknown_action",
     {"vsinstance", "build", "notes.txt", "$W/p.vcproj", "Debug", "deploy"},
     2,
     {"deploy"}},
    {"vsinstance_device_as_instance",
     {"vsinstance", "tasks", "/dev/zero"},
     1,
     {"/dev/zero: it is a device, not an instance file"}},
    {"vsinstance_fifo_as_instance",
     {"vsinstance", "tasks", "p.vsinstance"},
     1,
     {"p.vsinstance: it is a FIFO, not an instance file"},
     {},
     {},
     nullptr,
     false,
     {"fifo:p.vsinstance"}},
    {"vsinstance_folder_as_instance",
     {"vsinstance", "tasks", "dir"},
     1,
     {"'dir'", "Is a directory"}},
    {"vsinstance_missing_instance",
     {"vsinstance", "pane", "nosuch.vsi", "Build"},
     1,
     {"nosuch.vsi", "No such file or directory"}},
    {"vsinstance_unknown_command",
     {"vsinstance", "bogus", "notes.txt", "b"},
     2,
     {"unknown command \"bogus\""}},
    {"vsinstance_command_without_its_words",
     {"vsinstance", "pane", "notes.txt"},
     2,
     {"pane takes INSTANCE NAME"}},
    {.name = "vsinstance_to_a_full_standard_output",
     .command = {"vsinstance", "global-get", "i.vsinstance", "game.vcproj", "VX:X"},
     .exit = 1,
     .says = {"cannot write 'standard output': No space left on device"},
     .made = {".lock"},
     .special = {"full:full"},
     .standardOutput = "full"},
    {"vsinstance_a_file_that_is_no_instance",
     {"vsinstance", "tasks", "e.o"},
     1,
     {"e.o:1: not an instance file"}},
    // VX_VSlick_GCN: its messages are its own; a mistake must fail and say so.
    {"VX_VSlick_GCN_help", {"VX_VSlick_GCN", "--help"}, 0, {"usage: VX_VSlick_GCN"}, {}, {}, "out"},
    {"VX_VSlick_GCN_no_arguments", {"VX_VSlick_GCN"}, 1, {"ERROR"}, {}, {}, "out"},
    {"VX_VSlick_GCN_missing_project",
     {"VX_VSlick_GCN", "/sysconfig:nosuch.ini", "/b", "nosuch.vpj"},
     1,
     {"nosuch"},
     {},
     {},
     "out"},
    {"VX_VSlick_GCN_missing_configuration",
     {"VX_VSlick_GCN", "/sysconfig:$W/nosuch.cfg", "/b", "p.vpj"},
     1,
     {"nosuch.cfg: No such file or directory"},
     {},
     {},
     "out"},
    {"VX_VSlick_GCN_folder_as_configuration",
     {"VX_VSlick_GCN", "/sysconfig:$W/dir", "/b", "p.vpj"},
     1,
     {"dir: Is a directory"},
     {},
     {},
     "out"},
    {"VX_VSlick_GCN_configuration_cut_short",
     {"VX_VSlick_GCN", "/sysconfig:$W/cut.cfg", "/b", "p.vpj"},
     1,
     {"Illegal tag name. <TARGET Name=\"GAM"},
     {},
     {},
     "out"},
};

const std::vector<Row> kCommRows = {
    // Tesk: nothing but QUIT starts or stops a server.
    {"Tesk_help",
     {"Tesk", "--help"},
     0,
     {"usage: Tesk [QUIT]"},
     {"TESK_INSTANCE_DIR=$W"},
     {},
     "out"},
    {"Tesk_unknown_argument", {"Tesk", "quit"}, 2, {"'quit'"}, {"TESK_INSTANCE_DIR=$W"}},
    {"Tesk_a_second_argument", {"Tesk", "QUIT", "now"}, 2, {"'now'"}, {"TESK_INSTANCE_DIR=$W"}},
    // vxcomm
    {"vxcomm_help", {"vxcomm", "--help"}, 0, {"usage: vxcomm"}, {}, {}, "out"},
    {"vxcomm_no_arguments", {"vxcomm"}, 2, {"usage: vxcomm"}},
    {"vxcomm_unknown_option", {"vxcomm", "--bogus", "h.o"}, 2, {"--bogus"}},
    {"vxcomm_misspelt_option", {"vxcomm", "--kit-adress", "1.2.3.4", "h.o"}, 2, {"--kit-adress"}},
    {"vxcomm_bad_port", {"vxcomm", "--port", "http", "h.o"}, 2, {"--port http"}},
    {"vxcomm_port_with_a_sign", {"vxcomm", "--port", "+$TCP", "h.o"}, 2, {"--port +$TCP"}},
    {"vxcomm_empty_program", {"vxcomm", "--port", "$TCP", ""}, 2, {"'' names no program"}},
    {"vxcomm_empty_read_address",
     {"vxcomm", "--port", "$TCP", "h.o", "", "4"},
     2,
     {"the read address ''"}},
    {"vxcomm_missing_program",
     {"vxcomm", "--port", "$TCP", "nosuch.elf"},
     2,
     {"nosuch.elf", "No such file or directory"}},
    {"vxcomm_no_server",
     {"vxcomm", "--port", "$TCP", "h.o"},
     1,
     {"port $TCP", "Connection refused"}},
    // vxsimkit
    {"vxsimkit_help", {"vxsimkit", "--help"}, 0, {"usage: vxsimkit"}, {}, {}, "out"},
    {"vxsimkit_unknown_option", {"vxsimkit", "--bogus"}, 2, {"--bogus"}},
    {"vxsimkit_bad_port", {"vxsimkit", "--port", "abc"}, 2, {"abc"}},
    {"vxsimkit_port_in_use",
     {"vxsimkit", "--port", "$UDP"},
     1,
     {"port $UDP", "Address already in use"}},
};

const std::vector<Row> kStandInRows = {
    // vxbatch
    {"vxbatch_help", {"vxbatch", "--help"}, 0, {"usage: vxbatch"}, {}, {}, "out"},
    {"vxbatch_no_arguments", {"vxbatch"}, 126, {"usage: vxbatch"}},
    {"vxbatch_missing_batch_file",
     {"vxbatch", "nosuch.bat"},
     126,
     {"nosuch.bat", "No such file or directory"}},
    {"vxbatch_folder_as_batch_file", {"vxbatch", "dir"}, 126, {"dir", "Is a directory"}},
    {"vxbatch_device_as_batch_file",
     {"vxbatch", "/dev/zero"},
     126,
     {"/dev/zero: cannot be read: it holds more than 65536 bytes, more than any batch file"}},
    {"vxbatch_error_file_in_a_missing_folder",
     {"vxbatch", "bad-errors.bat"},
     126,
     {"nosuch/e.txt", "No such file or directory"}},
    // vxtoolstandin: a mistaken test script fails loudly.
    {"vxtoolstandin_without_its_folder", {"$W/tool"}, 125, {"VXSTANDIN_DIR"}, {"-VXSTANDIN_DIR"}},
    {"vxtoolstandin_unknown_command",
     {"$W/unknowncmd"},
     125,
     {"unknowncmd.script:2", "bogus"},
     {"VXSTANDIN_DIR=$W/standin"},
     {"standin/unknowncmd.record"}},
    {"vxtoolstandin_exit_without_a_number",
     {"$W/badexit"},
     125,
     {"badexit.script:1", "abc"},
     {"VXSTANDIN_DIR=$W/standin"},
     {"standin/badexit.record"}},
    {"vxtoolstandin_write_into_a_missing_folder",
     {"$W/badwrite"},
     125,
     {"badwrite.script:1", "nosuch/out.txt", "No such file or directory"},
     {"VXSTANDIN_DIR=$W/standin"},
     {"standin/badwrite.record"}},
};

// Values and inputs a program must look at before it works: a folder where
// a file belongs, a value given twice, words that the other input would
// leave out.
const std::vector<Row> kCheckedInputRows = {
    {"vxsimkit_a_folder_as_its_load_file",
     {"vxsimkit", "--load-file", "dir", "--port", "$UDP"},
     2,
     {"--load-file dir: Is a directory"}},
    {"vxwizard_one_configuration_given_twice",
     {"vxwizard", "GcnLibraryWizard", "p", "pd", "--config", "Dbg", "--config", "Dbg"},
     2,
     {"--config Dbg names the configuration Dbg again"}},
    {"vxwizard_one_configuration_given_twice_in_other_letters",
     {"vxwizard", "GcnLibraryWizard", "p", "pd", "--config", "Dbg", "--config", "DBG"},
     2,
     {"--config DBG names the configuration Dbg again"}},
    {"vxdisasm_words_beside_a_file",
     {"vxdisasm", "--file", "w.bin", "0x38600001"},
     2,
     {"the words given beside --file w.bin are not listed"}},
    {"VX_VSlick_GCN_a_folder_as_a_response_file",
     {"VX_VSlick_GCN", "/sysconfig:$W/cut.cfg", "@dir"},
     1,
     {"ERROR : Unable to open response file dir: Is a directory"},
     {},
     {},
     "out"},
    {"VX_VSlick_GCN_an_empty_response_file_name",
     {"VX_VSlick_GCN", "/sysconfig:$W/cut.cfg", "/b", "p.vpj", "@"},
     1,
     {"ERROR : @ '': an empty name names no response file"},
     {},
     {},
     "out"},
    {"VX_VSlick_GCN_an_empty_file_to_compile",
     {"VX_VSlick_GCN", "/sysconfig:$W/cut.cfg", "/c", "p.vpj", ""},
     1,
     {"ERROR : '': an empty name names no file"},
     {},
     {},
     "out"},
    {"VX_VSlick_GCN_a_missing_response_file",
     {"VX_VSlick_GCN", "/sysconfig:$W/cut.cfg", "@nosuch.rsp"},
     1,
     {"ERROR : Unable to open response file nosuch.rsp: No such file or directory"},
     {},
     {},
     "out"},
    // What a benchmark printed with printf and could not write is named
    // with the reason the write met, not with what errno held at the end.
    {.name = "vxteskcrowd_bench_to_a_full_standard_output",
     .command = {"vxteskcrowd_bench", "--clients", "1", "--crowds", "1"},
     .exit = 1,
     .says = {"vxteskcrowd_bench: cannot write 'standard output': No space left on device"},
     .special = {"full:full"},
     .standardOutput = "full"},
    {"vxtransport_bench_scale_nan", {"vxtransport_bench", "nan"}, 2, {"SCALE nan: not a number"}},
    {"vxtransport_bench_scale_with_a_tail", {"vxtransport_bench", "2x"}, 2, {"SCALE 2x: not a number"}},
    {"vxkitdownload_bench_megabytes_nan",
     {"vxkitdownload_bench", "--megabytes", "nan"},
     2,
     {"--megabytes nan: not a number"}},
    {"vxkitdownload_bench_megabytes_with_a_tail",
     {"vxkitdownload_bench", "--megabytes", "2x"},
     2,
     {"--megabytes 2x: not a number"}},
};

// Reads a FIFO while a program runs. It holds a write end of its own, so
// the FIFO never reads as ended when a writer closes: the reader stops when
// told, after the program has ended, and keeps every byte written. The pipe
// holds one page, so a program writing more waits for the reader; a reader
// that terminates the program does so on the first byte and reads no more.
class FifoReader {
 public:
  FifoReader(const fs::path& path, bool terminate, const std::atomic<pid_t>* pid)
      : terminate_(terminate), pid_(pid) {
    read_ = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    hold_ = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    ::fcntl(read_, F_SETPIPE_SZ, 4096);
    if (::pipe2(stop_, O_CLOEXEC) != 0) stop_[0] = stop_[1] = -1;
    thread_ = std::thread([this] { Run(); });
  }
  ~FifoReader() { Finish(); }
  bool ok() const { return read_ >= 0 && hold_ >= 0 && stop_[0] >= 0; }

  // What the FIFO was given, once the program has ended.
  const std::string& Finish() {
    if (thread_.joinable()) {
      if (::write(stop_[1], "x", 1) != 1) ADD_FAILURE() << "cannot stop the FIFO's reader";
      thread_.join();
      for (int fd : {read_, hold_, stop_[0], stop_[1]})
        if (fd >= 0) ::close(fd);
    }
    return got_;
  }

 private:
  void Run() {
    bool reading = true;
    for (;;) {
      pollfd fds[2] = {{reading ? read_ : -1, POLLIN, 0}, {stop_[0], POLLIN, 0}};
      if (::poll(fds, 2, -1) < 0) continue;
      if (fds[1].revents != 0) break;
      char buffer[4096];
      ssize_t n = ::read(read_, buffer, terminate_ ? 1 : sizeof buffer);
      if (n <= 0) continue;
      got_.append(buffer, static_cast<size_t>(n));
      if (terminate_) {
        pid_->wait(0);
        ::kill(pid_->load(), SIGTERM);
        reading = false;
      }
    }
    // The program has ended: what it left in the pipe is read too.
    if (reading) {
      char buffer[4096];
      for (ssize_t n; (n = ::read(read_, buffer, sizeof buffer)) > 0;)
        got_.append(buffer, static_cast<size_t>(n));
    }
  }

  bool terminate_;
  const std::atomic<pid_t>* pid_;
  int read_ = -1, hold_ = -1, stop_[2] = {-1, -1};
  std::string got_;
  std::thread thread_;
};

// Runs a row's command as RunProgram does, with standard output going to
// `standardOutput` when one is given (a device of the row), and tells
// `started` the process id, for a row that signals the program.
ProgramResult RunRow(const std::vector<std::string>& args, const fs::path& scratch,
                     const std::string& standardOutput, const std::function<void(pid_t)>& started,
                     const char* piped = nullptr) {
  const std::string out = standardOutput.empty() ? (scratch / "stdout.txt").string() : standardOutput;
  const std::string err = (scratch / "stderr.txt").string();
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&files, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  int pipe[2] = {-1, -1};
  if (piped != nullptr && ::pipe2(pipe, O_CLOEXEC) == 0) posix_spawn_file_actions_adddup2(&files, pipe[0], 0);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  ProgramResult r;
  pid_t pid = 0;
  const bool spawned = posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ) == 0;
  if (pipe[0] >= 0) {
    ::close(pipe[0]);
    // A few lines: the pipe holds them whole, so the write never waits.
    if (spawned) {
      [[maybe_unused]] ssize_t n = ::write(pipe[1], piped, std::strlen(piped));
    }
    ::close(pipe[1]);
  }
  if (spawned) {
    started(pid);
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&files);
  if (standardOutput.empty()) r.out = ReadText(out);
  r.err = ReadText(err);
  return r;
}

// Whatever a program prints, its usage included, is an output: standard
// output on a full device fails it, naming the reason.
std::vector<Row> UsageRows() {
  static const char* const kPrograms[] = {"vxasm",    "vxld",     "vxdump",     "vxdisasm",
                                          "vxhost",   "vxwizard", "vsinstance", "vxcomm"};
  static std::vector<std::string> names;
  std::vector<Row> rows;
  names.reserve(std::size(kPrograms));
  for (const char* program : kPrograms) {
    names.push_back(std::string(program) + "_usage_to_a_full_standard_output");
    rows.push_back({.name = names.back().c_str(),
                    .command = {program, "--help"},
                    .exit = 1,
                    .says = {std::string(program) +
                             ": cannot write 'standard output': No space left on device"},
                    .special = {"full:full"},
                    .standardOutput = "full"});
  }
  return rows;
}

class CommandLineContract : public ::testing::TestWithParam<Row> {
 protected:
  static void SetUpTestSuite() {
    template_ = new Template;
    ports_ = new Ports;
  }
  static void TearDownTestSuite() {
    delete template_;
    delete ports_;
  }
  static Template* template_;
  static Ports* ports_;
};
Template* CommandLineContract::template_ = nullptr;
Ports* CommandLineContract::ports_ = nullptr;

TEST_P(CommandLineContract, RefusesTheMistakeNamingItAndLeavesTheFilesAlone) {
  ASSERT_TRUE(template_->ok()) << template_->why();
  ASSERT_NE(ports_->tcp(), 0);
  ASSERT_NE(ports_->udp(), 0);
  const Row& row = GetParam();
  ScratchFolder work, io;
  fs::copy(template_->path(), work.path(),
           fs::copy_options::recursive | fs::copy_options::copy_symlinks);
  // The hard link is made afresh: a copy would be a file of its own.
  fs::remove(work.path() / "hardlink.s");
  fs::create_hard_link(work.path() / "s.s", work.path() / "hardlink.s");
  auto fill = [&](const std::string& text) {
    std::string t = Replace(text, "$W", work.path().string());
    t = Replace(t, "$TCP", std::to_string(ports_->tcp()));
    return Replace(t, "$UDP", std::to_string(ports_->udp()));
  };

  std::vector<std::string> command = {"/usr/bin/env", "-C", work.path().string()};
  for (const std::string& e : row.env) {
    if (e.starts_with("-")) {
      command.push_back("-u");
      command.push_back(e.substr(1));
    } else {
      command.push_back(fill(e));
    }
  }
  for (size_t i = 0; i < row.command.size(); ++i) {
    std::string word = fill(row.command[i]);
    if (i == 0 && !word.starts_with("/")) word = std::string(VX_BIN_DIR) + "/" + word;
    command.push_back(word);
  }

  // Small file systems of the row, let go before the work folder goes.
  struct Mounts {
    std::vector<fs::path> paths;
    ~Mounts() {
      for (const fs::path& p : paths) ::umount2(p.c_str(), MNT_DETACH);
    }
  } mounts;
  std::atomic<pid_t> pid{0};
  std::unique_ptr<FifoReader> reader;
  std::unique_ptr<vx::testing::PowerCutDisk> disk;
  std::string cutFolder;
  for (const std::string& s : row.special) {
    const std::string kind = s.substr(0, s.find(':'));
    const fs::path file = work.path() / s.substr(s.find(':') + 1);
    if (kind == "lonefifo") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << file;
    } else if (kind == "fifo") {
      ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0) << file;
      reader = std::make_unique<FifoReader>(file, row.terminate, &pid);
      ASSERT_TRUE(reader->ok());
    } else if (kind == "full" || kind == "null") {
      if (::mknod(file.c_str(), S_IFCHR | 0666, ::makedev(1, kind == "full" ? 7 : 3)) != 0)
        GTEST_SKIP() << "making a device needs a privilege this run lacks";
    } else if (kind == "small") {
      fs::create_directories(file);
      if (::mount("vxsmall", file.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "size=12k,mode=0755") != 0)
        GTEST_SKIP() << "mounting a small file system needs a privilege this run lacks";
      mounts.paths.push_back(file);
    } else if (kind == "cut") {
      disk = std::make_unique<vx::testing::PowerCutDisk>(file);
      if (!disk->mounted()) GTEST_SKIP() << disk->why();
      cutFolder = s.substr(s.find(':') + 1) + "/";
    } else if (kind == "copy") {
      const std::string names = s.substr(s.find(':') + 1);
      fs::copy_file(work.path() / names.substr(0, names.find('>')), work.path() / names.substr(names.find('>') + 1));
    } else if (kind == "sticky") {
      if (::geteuid() != 0) GTEST_SKIP() << "another user's file needs root";
      fs::create_directories(file.parent_path());
      ASSERT_EQ(::chmod(file.parent_path().c_str(), 01777), 0);
      std::ofstream(file, std::ios::binary) << "an earlier output\n";
      ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    } else if (kind == "short") {
      // The kernel's count of its events: a regular file of length 4096
      // that holds a few digits.
      const char* system = "/sys/kernel/uevent_seqnum";
      struct stat st {};
      std::string text;
      if (::stat(system, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size != 4096 ||
          (text = ReadText(system)).empty() || text.size() >= 4096)
        GTEST_SKIP() << system << " is not a file of length 4096 that holds less";
      fs::create_symlink(system, file);
    } else {
      ASSERT_EQ(kind, "earlier");
      std::ofstream(file, std::ios::binary) << "an earlier output\n";
    }
  }
  // What the row finds on a disk whose power is cut is on it before the
  // row runs.
  if (disk) ::sync();

  const auto before = Snapshot(work.path());
  ProgramResult r = RunRow(
      command, io.path(), row.standardOutput ? (work.path() / row.standardOutput).string() : "",
      [&](pid_t p) {
        pid = p;
        pid.notify_all();
      },
      row.piped);
  if (reader) {
    const std::string& got = reader->Finish();
    if (row.fifoGets != nullptr) {
      EXPECT_NE(got.find(row.fifoGets), std::string::npos) << "the FIFO's reader got:\n" << got;
    }
  }
  const std::string said = row.stream != nullptr ? r.out : r.err + r.out;
  EXPECT_EQ(r.exitCode, row.exit) << r.err << r.out;
  for (const std::string& words : row.says)
    EXPECT_NE(said.find(fill(words)), std::string::npos)
        << "missing \"" << fill(words) << "\" in:\n"
        << said;
  EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
  EXPECT_EQ(r.err.find("terminate called"), std::string::npos) << r.err;

  if (disk) {
    // The power goes right after the program ended: what it made there is
    // the earlier file or the whole new one.
    const auto written = Snapshot(work.path());
    ASSERT_TRUE(disk->Cut()) << disk->why();
    const auto found = Snapshot(work.path());
    for (const std::string& name : row.made) {
      if (!name.starts_with(cutFolder)) continue;
      auto now = found.find(name), earlier = before.find(name), whole = written.find(name);
      ASSERT_NE(now, found.end()) << name << " is gone after the power cut";
      const bool isEarlier = earlier != before.end() && now->second == earlier->second;
      EXPECT_TRUE(isEarlier || (whole != written.end() && now->second == whole->second))
          << name << " holds " << now->second.size() << " bytes after the power cut, neither the earlier "
          << (earlier == before.end() ? 0 : earlier->second.size()) << " nor the new "
          << (whole == written.end() ? 0 : whole->second.size());
    }
  }
  auto after = Snapshot(work.path());
  for (const std::string& name : row.made) {
    EXPECT_TRUE(after.contains(name)) << name << " was not made";
    after.erase(name);
  }
  for (const auto& [name, bytes] : before) {
    if (std::find(row.made.begin(), row.made.end(), name) != row.made.end()) continue;
    auto it = after.find(name);
    if (it == after.end()) {
      ADD_FAILURE() << name << " is gone";
      continue;
    }
    EXPECT_TRUE(it->second == bytes) << name << " changed";
    after.erase(it);
  }
  for (const auto& [name, bytes] : after) ADD_FAILURE() << name << " was left behind";
  if (row.once) {
    const std::string both = r.out + r.err;
    for (const std::string& words : row.says) {
      size_t first = both.find(fill(words));
      if (first == std::string::npos) continue;
      EXPECT_EQ(both.find(fill(words), first + 1), std::string::npos)
          << "said twice: " << words << "\n"
          << both;
    }
  }
}

// Every program the build puts in bin keeps the contract's first rule:
// `--help` alone prints its usage on standard output and exits 0. Fuzz
// targets, in-process benchmarks and the tests' own tools live elsewhere;
// the test programs answer --help as GoogleTest does.
TEST(EveryProgramInBin, AnswersHelpWithItsUsageAndZero) {
  ScratchFolder io;
  size_t programs = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(VX_BIN_DIR)) {
    const std::string name = entry.path().filename().string();
    if (!entry.is_regular_file() || ::access(entry.path().c_str(), X_OK) != 0 ||
        name.ends_with("_tests"))
      continue;
    ++programs;
    ProgramResult r = RunProgram({entry.path().string(), "--help"}, io.path());
    // VxclTool's users' NMake lines know its own usage, which exits 1.
    EXPECT_EQ(r.exitCode, name == "VxclTool" ? 1 : 0) << name << "\n" << r.out << r.err;
    EXPECT_NE(r.out.find("sage:"), std::string::npos) << name << " printed no usage:\n" << r.out;
  }
  EXPECT_GT(programs, 10u);
}

// Whatever a program prints is an output, its usage included: every
// program the build makes, the benchmarks among them, fails when its
// standard output is the full device and says why.
TEST(EveryProgramInBin, FailsWhenItsUsageCannotBeWritten) {
  ScratchFolder io;
  size_t programs = 0;
  for (const char* folder : {VX_BIN_DIR, VX_BENCH_DIR}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (!entry.is_regular_file() || ::access(entry.path().c_str(), X_OK) != 0 || name.ends_with("_tests"))
        continue;
      ++programs;
      ProgramResult r = RunRow({entry.path().string(), "--help"}, io.path(), "/dev/full", [](pid_t) {});
      EXPECT_NE(r.exitCode, 0) << name << "\n" << r.err;
      EXPECT_NE(r.err.find(name + ": cannot write 'standard output': No space left on device"), std::string::npos)
          << name << "\n" << r.err;
    }
  }
  EXPECT_GT(programs, 15u);
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(Tools, CommandLineContract, ::testing::ValuesIn(kToolRows), RowName);
INSTANTIATE_TEST_SUITE_P(Outputs, CommandLineContract, ::testing::ValuesIn(kOutputRows), RowName);
INSTANTIATE_TEST_SUITE_P(Host, CommandLineContract, ::testing::ValuesIn(kHostRows), RowName);
INSTANTIATE_TEST_SUITE_P(Drivers, CommandLineContract, ::testing::ValuesIn(kDriverRows), RowName);
INSTANTIATE_TEST_SUITE_P(Communication, CommandLineContract, ::testing::ValuesIn(kCommRows),
                         RowName);
INSTANTIATE_TEST_SUITE_P(StandIns, CommandLineContract, ::testing::ValuesIn(kStandInRows), RowName);
INSTANTIATE_TEST_SUITE_P(Usage, CommandLineContract, ::testing::ValuesIn(UsageRows()), RowName);
INSTANTIATE_TEST_SUITE_P(CheckedInputs, CommandLineContract, ::testing::ValuesIn(kCheckedInputRows), RowName);

}  // namespace
