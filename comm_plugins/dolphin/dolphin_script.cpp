#include "dolphin_script.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <chrono>
#include <csignal>
#include <cstring>
#include <thread>

#include <vx/words.h>

extern char** environ;

namespace vx::comm::dolphin {

int32_t Exi2ModeForProtocol(std::string_view protocol, int32_t current) {
  if (protocol == kProtocolGdev) return 1;
  if (protocol == kProtocolDdh) return 0;
  return current;
}

namespace {

// The file that an unquoted command line names when its program's path
// holds a blank: the line up to a later blank, or the whole line, that is
// an existing file; empty when there is none. The line is still cut at
// every blank, as a program cuts its own; the reason then says what the
// user meant and how to write it.
std::string UnquotedPathWithABlank(std::string_view line) {
  size_t start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos || line[start] == '"') return "";
  line = line.substr(start, line.find_last_not_of(" \t\r\n") + 1 - start);
  for (size_t at = line.find(' ');; at = line.find(' ', at + 1)) {
    std::string candidate(line.substr(0, at));
    struct stat status{};
    if (::stat(candidate.c_str(), &status) == 0 && S_ISREG(status.st_mode)) return candidate;
    if (at == std::string_view::npos) return "";
  }
}

}  // namespace

StopScriptResult RunStopScript(std::string_view commandLine, uint32_t stepMs,
                               const std::function<int32_t()>& progress, std::string* reason) {
  std::vector<std::string> words = vx::words::SplitCommandLine(commandLine);
  if (words.empty()) {
    if (reason != nullptr) *reason = "the command line is empty";
    return StopScriptResult::kCreateFailed;
  }
  std::vector<char*> argv;
  for (std::string& w : words) argv.push_back(w.data());
  argv.push_back(nullptr);
  pid_t pid = -1;
  if (int error = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ); error != 0) {
    if (reason != nullptr) {
      *reason = words[0] + (error == ENOENT && words[0].find('/') == std::string::npos
                                ? std::string(" is not on PATH")
                                : ": " + std::string(std::strerror(error)));
      // Said in place of the cut word's absence, which would not say what
      // to write instead.
      if (std::string meant = error == ENOENT ? UnquotedPathWithABlank(commandLine) : ""; !meant.empty())
        *reason = "\"" + meant + "\" holds a blank: put it in double quotes";
    }
    return StopScriptResult::kCreateFailed;
  }

  StopScriptResult result = StopScriptResult::kEnded;
  bool done = false;
  while (!done) {
    auto stepEnd = std::chrono::steady_clock::now() + std::chrono::milliseconds(stepMs);
    for (;;) {
      int status = 0;
      pid_t r = waitpid(pid, &status, WNOHANG);
      if (r == pid) {
        done = true;
        break;
      }
      if (r < 0 && errno != EINTR) {
        // The child cannot be waited for any more; nothing is left to reap.
        result = StopScriptResult::kWaitFailed;
        done = true;
        pid = -1;
        break;
      }
      if (std::chrono::steady_clock::now() >= stepEnd) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    if (progress && progress() == 1) {
      if (!done) {
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
      }
      // Even a script that ended in the same step counts as cancelled, as
      // the callback's answer is what the user asked for.
      return StopScriptResult::kCancelled;
    }
  }
  return result;
}

std::string StopScriptErrorText(uint32_t number, std::string_view commandLine, std::string_view reason) {
  char head[8];
  std::snprintf(head, sizeof head, "[%03u] ", static_cast<unsigned>(number));
  std::string text = head;
  text += number == 6 ? "Stop script wait process has failed" : "Stop script create process has failed";
  text += ": \"";
  text += commandLine;
  text += "\"";
  if (!reason.empty()) {
    text += " (";
    text += reason;
    text += ")";
  }
  return text;
}

}  // namespace vx::comm::dolphin
