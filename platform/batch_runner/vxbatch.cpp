// vxbatch [--status-fd N] FILE.bat
//
// Runs a batch file that the command-line adapters wrote. On the build
// machine the command interpreter ran these files; here only the one line
// form the adapters write is accepted, and it is taken apart, never handed
// to a shell:
//
//   TOOL [SWITCH...] @"COMMAND-FILE" > "ERROR-FILE"\n
//   TOOL ["ARGUMENT"...] 2> "ERROR-FILE"\n
//
// TOOL is a name found through PATH or a program's path, in double quotes
// when it holds a blank, as a batch file names one. In the first form it is
// started with its own switches and "@COMMAND-FILE" as arguments, its
// standard output going to ERROR-FILE; in the second (the module tool's)
// with each double-quoted text as one argument, its standard error going to
// ERROR-FILE.
//
// The runner ends as the tool did: with the tool's own status, or by the
// same signal that ended the tool (core dumps off). Its own failures are
// 126 when the file is not in that form or cannot be read and 127 when the
// tool cannot be started; since a tool may well exit 126, 127 or 128 + N
// itself, a caller that must tell them apart names an open descriptor with
// --status-fd, on which the runner writes one line before it ends:
//
//   exit N              the tool ended with status N
//   signal N            the tool was ended by signal N
//   refused REASON      the batch file was not run (126)
//   not-started REASON  the tool could not be started (127)
//
// The descriptor is closed before the tool starts, so the tool never holds it.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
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
#include "vx/option_values.h"
#include "vx/output_file.h"
#include "vx/program_files.h"
#include "vx/read_input.h"
#include "vx/tool_step.h"

extern char** environ;

namespace {

constexpr std::string_view kUsage = "usage: vxbatch [--status-fd N] FILE.bat\n";
// The descriptor of --status-fd: one of the first 65536.
constexpr vx::numbers::Option kStatusFdOption{"--status-fd", {0, 65535}, "a descriptor"};
constexpr int kBadFile = 126;
constexpr int kCannotStart = 127;

struct BatchLine {
  std::vector<std::string> tool;  // the program, then its own switches
  std::string commandFile;        // empty in the second form
  std::string errorFile;
  bool errorStream = false;       // the tool's standard error is redirected
};

// Characters a tool word may not hold: they would mean something to the
// command interpreter (redirection, pipes, variables, escapes, grouping).
bool PlainWord(const std::string& word) {
  if (word.empty()) return false;
  for (unsigned char c : word)
    if (c < 0x21 || c == 0x7F || std::strchr("\"<>|&^%!()", c) != nullptr) return false;
  return true;
}

// The tool, the first word of `words` from `at` on: a plain word, or a
// program's path in double quotes (as a batch file names a program in a
// folder whose name holds a blank), taken as it is, as the quoted arguments
// are. Answers where the text after it starts, or npos with the reason.
size_t ReadTool(const std::string& words, size_t at, BatchLine* out, std::string* why) {
  if (at < words.size() && words[at] == '"') {
    const size_t close = words.find('"', at + 1);
    if (close == std::string::npos || close == at + 1) {
      *why = close == std::string::npos ? "the tool's name is not closed by a double quote"
                                         : "no tool named";
      return std::string::npos;
    }
    if (close + 1 < words.size() && words[close + 1] != ' ' && words[close + 1] != '\t') {
      *why = "text follows the tool's quoted name";
      return std::string::npos;
    }
    out->tool.push_back(words.substr(at + 1, close - at - 1));
    return close + 1;
  }
  const size_t end = std::min(words.find_first_of(" \t", at), words.size());
  const std::string tool = words.substr(at, end - at);
  if (!PlainWord(tool)) {
    *why = tool.empty() ? "no tool named" : "the tool text holds '" + tool + "'";
    return std::string::npos;
  }
  out->tool.push_back(tool);
  return end;
}

// TOOL ["ARGUMENT"...] 2> "ERROR-FILE": blanks between the words, every
// argument in double quotes with none inside.
bool ParseErrorStreamForm(const std::string& line, BatchLine* out, std::string* why) {
  const std::string redirect = " 2> \"";
  size_t at = line.rfind(redirect);
  if (at == std::string::npos || line.back() != '"' || line.size() <= at + redirect.size() + 1) {
    *why = "no redirection into an error file";
    return false;
  }
  out->errorFile = line.substr(at + redirect.size(), line.size() - 1 - at - redirect.size());
  if (out->errorFile.find('"') != std::string::npos) {
    *why = "a file name is empty or holds a double quote";
    return false;
  }
  const std::string words = line.substr(0, at);
  size_t i = ReadTool(words, 0, out, why);
  if (i == std::string::npos) return false;
  while (i < words.size()) {
    if (words[i] == ' ') {
      ++i;
      continue;
    }
    size_t close = words[i] == '"' ? words.find('"', i + 1) : std::string::npos;
    if (close == std::string::npos ||
        (close + 1 < words.size() && words[close + 1] != ' ')) {
      *why = "an argument is not a double-quoted text";
      return false;
    }
    out->tool.push_back(words.substr(i + 1, close - i - 1));
    i = close + 1;
  }
  out->errorStream = true;
  return true;
}

bool Parse(const std::string& text, BatchLine* out, std::string* why) {
  if (text.empty() || text.back() != '\n') {
    *why = "not one line ending in a line feed";
    return false;
  }
  std::string line = text.substr(0, text.size() - 1);
  if (line.find('\n') != std::string::npos || line.find('\r') != std::string::npos ||
      line.find('\0') != std::string::npos) {
    *why = "more than one line";
    return false;
  }
  const std::string open = " @\"";
  const std::string middle = "\" > \"";
  size_t at = line.find(open);
  if (at == std::string::npos) {
    if (line.find(" 2> \"") != std::string::npos) return ParseErrorStreamForm(line, out, why);
    *why = "no command file after an at sign";
    return false;
  }
  size_t cmdStart = at + open.size();
  size_t mid = line.find(middle, cmdStart);
  if (mid == std::string::npos) {
    *why = "no redirection into an error file";
    return false;
  }
  out->commandFile = line.substr(cmdStart, mid - cmdStart);
  size_t errStart = mid + middle.size();
  if (line.size() <= errStart || line.back() != '"') {
    *why = "the error file is not closed by a double quote";
    return false;
  }
  out->errorFile = line.substr(errStart, line.size() - 1 - errStart);
  if (out->commandFile.empty() || out->errorFile.empty() ||
      out->commandFile.find('"') != std::string::npos ||
      out->errorFile.find('"') != std::string::npos) {
    *why = "a file name is empty or holds a double quote";
    return false;
  }
  const std::string toolText = line.substr(0, at);
  const size_t toolAt = toolText.find_first_not_of(" \t");
  if (toolAt == std::string::npos) {
    *why = "no tool named";
    return false;
  }
  const size_t rest = ReadTool(toolText, toolAt, out, why);
  if (rest == std::string::npos) return false;
  std::istringstream words(toolText.substr(rest));
  for (std::string w; words >> w;) {
    if (!PlainWord(w)) {
      *why = "the tool text holds '" + w + "'";
      return false;
    }
    out->tool.push_back(w);
  }
  return true;
}

// The outcome line, written once to the --status-fd descriptor if one was
// named.
class OutcomeRecord {
 public:
  explicit OutcomeRecord(int fd) : fd_(fd) {}
  // Writes line and answers code.
  int Say(const std::string& line, int code) {
    if (fd_ >= 0) {
      const std::string text = line + "\n";
      for (size_t at = 0; at < text.size();) {
        ssize_t n = ::write(fd_, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        at += static_cast<size_t>(n);
      }
      ::close(fd_);
      fd_ = -1;
    }
    return code;
  }
  int Refuse(const std::string& reason) {
    std::cerr << "vxbatch: " << reason << "\n";
    return Say("refused " + reason, kBadFile);
  }

 private:
  int fd_;
};

// Ends this process by the signal that ended the tool, so that whoever
// waits for the runner sees what happened to the tool; a core dump of the
// runner would be of no use to anyone.
[[noreturn]] void EndBySignal(int number) {
  rlimit none{0, 0};
  ::setrlimit(RLIMIT_CORE, &none);
  vx::tool_step::EndBySignal(number);
}

}  // namespace

int main(int argc, char** argv) {
  vx::files::CloseStandardOutputAtExit("vxbatch");
  std::vector<std::string> args(argv + 1, argv + argc);
  int statusFd = -1;
  // The option given last, without its descriptor, is no batch file.
  if (!args.empty() && args[0] == "--status-fd" && args.size() < 3) {
    std::cerr << "vxbatch: "
              << (args.size() == 1 ? vx::options::MissingValueRefusal(args[0])
                                   : "--status-fd " + args[1] + ": no batch file follows")
              << "\n"
              << kUsage;
    return kBadFile;
  }
  if (args.size() == 3 && args[0] == "--status-fd") {
    std::string why;
    std::optional<std::uint64_t> fd = vx::numbers::ReadOption(kStatusFdOption, args[1], &why);
    if (!fd) {
      std::cerr << "vxbatch: " << why << "\n";
      return kBadFile;
    }
    if (::fcntl(static_cast<int>(*fd), F_SETFD, FD_CLOEXEC) != 0) {
      std::cerr << "vxbatch: --status-fd " << args[1] << ": not an open descriptor\n";
      return kBadFile;
    }
    statusFd = static_cast<int>(*fd);
    args.erase(args.begin(), args.begin() + 2);
  }
  OutcomeRecord outcome(statusFd);
  if (statusFd < 0 && args.size() == 1 && vx::files::AsksForHelp(args[0])) {
    std::cout << kUsage;
    return 0;
  }
  if (args.size() != 1) {
    std::cerr << kUsage;
    return outcome.Say(std::string("refused ").append(kUsage.substr(0, kUsage.size() - 1)), kBadFile);
  }
  const std::string path = args[0];
  if (path.empty()) return outcome.Refuse(vx::options::EmptyWordRefusal("batch file"));
  // A batch file is one line of three paths: more than that is no batch
  // file (a device such as /dev/zero has no end).
  constexpr size_t kLongestBatchFile = 1 << 16;
  std::string text;
  bool more = false;
  if (std::string why = vx::files::ReadInput(path, kLongestBatchFile, &text, &more); !why.empty())
    return outcome.Refuse(path + ": cannot be read: " + why);
  if (more)
    return outcome.Refuse(path + ": cannot be read: " + vx::files::TooLongReason(kLongestBatchFile, "batch file"));
  BatchLine line;
  std::string why;
  if (!Parse(text, &line, &why))
    return outcome.Refuse(path + ": not a batch line this runner accepts: " + why);

  // The error file is opened here, not by the spawn, so that a file that
  // cannot be made is named as such rather than taken for a tool that
  // cannot start.
  const int errorFd = ::open(line.errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (errorFd < 0)
    return outcome.Refuse(path + ": cannot write the error file '" + line.errorFile + "': " + std::strerror(errno));
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, errorFd, line.errorStream ? STDERR_FILENO : STDOUT_FILENO);
  std::vector<std::string> toolArgs = line.tool;
  if (!line.errorStream) toolArgs.push_back("@" + line.commandFile);
  std::vector<char*> cargs;
  for (std::string& a : toolArgs) cargs.push_back(a.data());
  cargs.push_back(nullptr);
  pid_t pid = 0;
  int rc = posix_spawnp(&pid, cargs[0], &actions, nullptr, cargs.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(errorFd);
  if (rc != 0) {
    const std::string reason = "cannot start '" + line.tool[0] +
                               "': " + vx::tool_step::StartFailureReason(line.tool[0], rc);
    std::cerr << "vxbatch: " << path << ": " << reason << "\n";
    return outcome.Say("not-started " + reason, kCannotStart);
  }
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0) {
    if (errno != EINTR) {
      const std::string reason = std::string("cannot wait for the tool: ") + std::strerror(errno);
      std::cerr << "vxbatch: " << path << ": " << reason << "\n";
      return outcome.Say("not-started " + reason, kCannotStart);
    }
  }
  if (WIFEXITED(status)) {
    return outcome.Say("exit " + std::to_string(WEXITSTATUS(status)), WEXITSTATUS(status));
  }
  const int number = WTERMSIG(status);
  outcome.Say("signal " + std::to_string(number), 0);
  EndBySignal(number);
}
