// A stand-in for the tool chain's command-line tools, for tests.
//
// Installed (as a link or copy) under a tool's name, such as kvcceppc.exe,
// in a folder on PATH. Every run:
//   - appends to $VXSTANDIN_DIR/NAME.record a line "run", one line "arg TEXT"
//     per argument, and for an argument "@FILE" the file's bytes between
//     "response FILE" and "end response" lines;
//   - then follows $VXSTANDIN_DIR/NAME.script line by line:
//       out TEXT        prints TEXT and a line feed on standard output
//       err TEXT        the same on standard error
//       write PATH      writes the lines that follow, up to a line ".", to PATH
//       hang            waits until it is killed
//       exit N          ends with status N
//       version TEXT    a version query (no argument, or only "-version" or
//                       "--version"): prints TEXT and ends with status 0
//       product EXT     writes, in the current folder (in FOLDER for
//                       "product FOLDER/EXT"), the file named after
//                       the source's name without its extension, with EXT
//                       appended: the lines up to "." with $SOURCE
//                       replaced by the source ($MAKE_SOURCE by the
//                       source in make's form: blanks, ':' and '#'
//                       escaped with a backslash, '$' doubled). The
//                       source is the last argument that is no option,
//                       no "@FILE" and not the name after "-o" (else the
//                       last argument)
//       output          writes the lines up to "." to the file named after
//                       "-o" in the arguments or a response file
//       output EXT      the same beside it, with EXT in place of its
//                       extension (a linker's map: "output .xMAP")
//       fork            the lines after it are followed by a child process
//                       (as a compiler driver's assembler); the tool waits
//                       for it and ends as it ended
//       hold FIFO       opens FIFO for reading (and writing, so that the
//                       open waits for no one) and keeps it open: from then
//                       on a writer's open of FIFO finds this process there
//       await           waits for a line on the held FIFO
//       ignore-stops    ignores SIGINT, SIGQUIT, SIGTERM and SIGHUP from
//                       then on
//       run PROGRAM ARG...  runs PROGRAM (a path) with the arguments, as a
//                       tool runs a helper, and waits for it; one that
//                       fails ends the tool with its status. The words are
//                       cut as a command line: blanks separate them, double
//                       quotes group a path with blanks into one
// NAME is the file name it was started under. A mistake in the test that
// drives it (no VXSTANDIN_DIR, a record it cannot write, an unknown
// command, an exit status that is no number, a file it cannot write) is
// said on standard error, naming the script and its line, and ends it with
// status 125, so that a wrong test fails loudly rather than passing. A tool
// with no script only records its run.
#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "vx/numbers.h"
#include "vx/output_file.h"
#include "vx/testing/dependency_forms.h"
#include "vx/words.h"

namespace {

// The name after "-o" in `text`, its double quotes removed.
std::string OutputNamed(const std::string& text) {
  std::istringstream words(text);
  for (std::string word; words >> word;) {
    if (word != "-o") continue;
    std::string name;
    words >> std::ws;
    if (words.peek() == '"') {
      words.get();
      std::getline(words, name, '"');
    } else {
      words >> name;
    }
    return name;
  }
  return {};
}

// The status of the stand-in's own failures: no tool it stands for uses it.
constexpr int kStandInFault = 125;

int Fault(const std::string& what) {
  std::cerr << "vxtoolstandin: " << what << "\n";
  return kStandInFault;
}

// Writes the lines up to "." into `path` ($MAKE_SOURCE replaced by `source`
// in make's form and $SOURCE by `source` as it is, when given); answers why
// it cannot, or empty.
std::string WriteBody(std::istream& script, const std::string& path, const std::string* source) {
  std::ofstream out(path, std::ios::binary);
  int error = out ? 0 : errno;
  for (std::string body; std::getline(script, body) && body != ".";) {
    if (source != nullptr) {
      // One pass, so that a name holding either word is written as it is.
      std::string line;
      for (size_t at = 0; at < body.size();) {
        if (body.compare(at, 12, "$MAKE_SOURCE") == 0) {
          line += vx::testing::InMakeForm(*source);
          at += 12;
        } else if (body.compare(at, 7, "$SOURCE") == 0) {
          line += *source;
          at += 7;
        } else {
          line += body[at++];
        }
      }
      body = line;
    }
    out << body << "\n";
  }
  out.close();
  if (!out) return "cannot write '" + path + "': " + std::strerror(error != 0 ? error : errno);
  return {};
}

std::string ReadAll(const std::string& path, bool* ok) {
  std::ifstream in(path, std::ios::binary);
  *ok = static_cast<bool>(in);
  std::ostringstream ss;
  if (*ok) ss << in.rdbuf();
  return ss.str();
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxtoolstandin");
  // Under its own name it is a program like any other: it answers --help.
  // Under a tool's name every argument is the tool's, --help included.
  std::string_view self = argc > 0 ? argv[0] : "";
  self.remove_prefix(self.rfind('/') + 1);  // npos + 1 is 0: the whole name
  if (argc == 2 && self == "vxtoolstandin" &&
      (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h")) {
    std::cout << "usage: NAME [ARGUMENT...]   (vxtoolstandin linked or copied as the tool NAME)\n"
                 "Appends its arguments to $VXSTANDIN_DIR/NAME.record and follows\n"
                 "$VXSTANDIN_DIR/NAME.script (out, err, write, hang, exit, version, product, output,\n"
                 "fork, hold, await, ignore-stops, run).\n";
    return 0;
  }
  const char* dir = std::getenv("VXSTANDIN_DIR");
  if (dir == nullptr || *dir == 0) return Fault("VXSTANDIN_DIR is not set: no folder for the record and the script");
  if (argc < 1) return Fault("started without a name");
  std::string name = argv[0];
  if (size_t slash = name.rfind('/'); slash != std::string::npos) name.erase(0, slash + 1);
  const std::string base = std::string(dir) + "/" + name;

  {
    std::ofstream record(base + ".record", std::ios::binary | std::ios::app);
    if (!record) return Fault("cannot write '" + base + ".record': " + std::strerror(errno));
    record << "run\n";
    for (int i = 1; i < argc; ++i) record << "arg " << argv[i] << "\n";
    for (int i = 1; i < argc; ++i) {
      std::string arg = argv[i];
      if (!arg.starts_with('@')) continue;
      bool ok = false;
      std::string bytes = ReadAll(arg.substr(1), &ok);
      record << "response " << arg.substr(1) << "\n"
             << (ok ? bytes : std::string("(cannot be read)")) << "\nend response\n";
    }
  }

  std::string arguments;  // every argument and response file, for "output"
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    bool ok = false;
    arguments += " " + (arg.starts_with('@') ? ReadAll(arg.substr(1), &ok) : arg);
    if (arg == "-o" && i + 1 < argc) arguments += " \"" + std::string(argv[++i]) + "\"";
  }
  const std::string last = argc > 1 ? argv[argc - 1] : "";
  const bool versionQuery = argc == 1 || (argc == 2 && (last == "-version" || last == "--version"));
  // The source of "product": the last argument that is no option, no
  // response file and not the name after "-o" (a driver that ends its
  // command with "-o FOLDER"); the last argument when there is none.
  std::string source = last;
  for (int i = argc - 1; i >= 1; --i) {
    std::string_view arg = argv[i];
    if (arg.starts_with('-') || arg.starts_with('@') || std::string_view(argv[i - 1]) == "-o") continue;
    source = argv[i];
    break;
  }

  const std::string scriptName = base + ".script";
  std::ifstream script(scriptName);
  int lineNumber = 0;
  int held = -1;  // the FIFO of "hold"
  auto where = [&] { return scriptName + ":" + std::to_string(lineNumber) + ": "; };
  for (std::string line; std::getline(script, line);) {
    ++lineNumber;
    if (line.empty()) continue;
    std::string word = line.substr(0, line.find(' '));
    std::string rest = line.size() > word.size() ? line.substr(word.size() + 1) : "";
    std::string problem;
    if (word == "out") {
      std::cout << rest << "\n" << std::flush;
    } else if (word == "err") {
      std::cerr << rest << "\n";
    } else if (word == "write") {
      problem = WriteBody(script, rest, nullptr);
    } else if (word == "hang") {
      // Waits to be ended; the alarm ends it anyway if the caller never
      // does, so a fault in a test can never leave it running for ever.
      ::alarm(300);
      for (;;) ::pause();
    } else if (word == "version") {
      if (versionQuery) {
        std::cout << rest << "\n" << std::flush;
        return 0;
      }
    } else if (word == "product") {
      std::string stem = source.substr(source.find_last_of("/\\") + 1);
      if (size_t dot = stem.rfind('.'); dot != std::string::npos) stem.erase(dot);
      // "product FOLDER/EXT" writes into FOLDER.
      size_t slash = rest.rfind('/');
      std::string folder = slash == std::string::npos ? "" : rest.substr(0, slash + 1);
      problem = WriteBody(script, folder + stem + rest.substr(folder.size()), &source);
    } else if (word == "output") {
      std::string named = OutputNamed(arguments);
      if (named.empty()) problem = "output: no -o among the arguments";
      else if (rest.empty()) problem = WriteBody(script, named, &last);
      else {
        const size_t slash = named.find_last_of("/\\"), dot = named.rfind('.');
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) named.erase(dot);
        problem = WriteBody(script, named + rest, &last);
      }
    } else if (word == "fork") {
      std::cout.flush();
      pid_t child = ::fork();
      if (child < 0) return Fault(where() + "fork: " + std::strerror(errno));
      if (child == 0) continue;
      int status = 0;
      while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return Fault(where() + "fork: cannot wait for the child: " + std::strerror(errno));
      if (WIFSIGNALED(status)) {
        ::signal(WTERMSIG(status), SIG_DFL);
        ::raise(WTERMSIG(status));
      }
      return WIFEXITED(status) ? WEXITSTATUS(status) : kStandInFault;
    } else if (word == "hold") {
      held = ::open(rest.c_str(), O_RDWR | O_CLOEXEC);
      if (held < 0) return Fault(where() + "hold '" + rest + "': " + std::strerror(errno));
    } else if (word == "await") {
      if (held < 0) return Fault(where() + "await: no FIFO is held");
      // The alarm ends it if the test never writes, as for "hang".
      ::alarm(300);
      for (char c = 0; c != '\n';) {
        ssize_t n = ::read(held, &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Fault(where() + "await: the FIFO ended");
      }
      ::alarm(0);
    } else if (word == "ignore-stops") {
      for (int number : {SIGINT, SIGQUIT, SIGTERM, SIGHUP}) ::signal(number, SIG_IGN);
    } else if (word == "run") {
      std::vector<std::string> args = vx::words::SplitCommandLine(rest);
      if (args.empty()) return Fault(where() + "run: no program");
      std::cout.flush();
      pid_t child = ::fork();
      if (child < 0) return Fault(where() + "run: " + std::strerror(errno));
      if (child == 0) {
        std::vector<char*> argv;
        for (std::string& arg : args) argv.push_back(arg.data());
        argv.push_back(nullptr);
        ::execv(argv[0], argv.data());
        std::cerr << where() << "run: cannot start " << args[0] << ": " << std::strerror(errno) << "\n";
        ::_exit(kStandInFault);
      }
      int status = 0;
      while (::waitpid(child, &status, 0) < 0)
        if (errno != EINTR) return Fault(where() + "run: cannot wait for " + args[0] + ": " + std::strerror(errno));
      if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return WIFEXITED(status) ? WEXITSTATUS(status) : kStandInFault;
    } else if (word == "exit") {
      std::optional<std::uint64_t> status = vx::numbers::Read(rest, {0, 255});
      if (!status) return Fault(where() + "exit '" + rest + "': no status (0 to 255)");
      return static_cast<int>(*status);
    } else {
      return Fault(where() + "unknown command '" + word +
                   "' (out, err, write, hang, exit, version, product, output, fork, hold, await, ignore-stops, run)");
    }
    if (!problem.empty()) return Fault(where() + problem);
  }
  return 0;
}
