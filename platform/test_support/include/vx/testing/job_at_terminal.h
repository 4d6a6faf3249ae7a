// A build run as a user runs it at a terminal: a script that runs the
// build (`BUILD; echo "after $?"`) is a job of a shell with job control at
// a pseudo-terminal, the build's first tool reads the terminal, and the
// test types a key while it waits. What the shell and the script say shows
// how the key ended the job; the same script running GNU make on the same
// steps is the judge of what a build driver's script must do.
#pragma once

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>

#include "vx/testing/test_support.h"

namespace vx::testing {

// A key typed while the build's first tool waits. `toolTraps`: the tool
// catches SIGINT, says "trapped" and exits with status 1, as wrapper
// scripts do. `jobEnds`: how GNU make's script ends (JobEnd of what
// RunJobAtTerminal answers), which every driver's script must match.
struct KeyCase {
  const char* what;
  std::string key;
  bool toolTraps;
  const char* jobEnds;
};
inline const KeyCase kKeyCases[] = {
    // The key ends the whole job: the script says nothing after the build.
    {"Ctrl-C", "\x03", false, "job 130\nfg 1\n"},
    // The script's shell ignores SIGQUIT: it goes on after the build.
    {"Ctrl-\\", "\x1c", false, "after a failed build\njob 0\nfg 1\n"},
    // The whole job stops, and goes on to its end.
    {"Ctrl-Z, then fg", "\x1a", false, "job 148\nafter 0\nfg 0\n"},
    {"Ctrl-C with a tool that traps it and exits 1", "\x03", true, "trapped\njob 130\nfg 1\n"},
};

// What a job's marks say of how it ended: the steps' "made" lines left out.
inline std::string JobEnd(const std::string& marks) {
  std::string end;
  for (size_t at = 0; at < marks.size();) {
    size_t next = marks.find('\n', at);
    next = next == std::string::npos ? marks.size() : next + 1;
    if (marks.compare(at, 5, "made ") != 0) end += marks.substr(at, next - at);
    at = next;
  }
  return end;
}

// A tool that waits for the key in front of another (a tool stand-in):
// the first run of the build (the one that makes the folder `once`) says
// "ready" on the FIFO `ready` and reads a line at the terminal, then every
// run becomes `tool` with the same arguments.
inline std::string KeyToolInFront(const std::string& ready, const std::string& once, bool traps,
                                  const std::string& tool) {
  return "#!/bin/sh\n"
         "if mkdir " + ShellQuoted(once) + " 2>/dev/null; then\n" +
         (traps ? "  trap 'echo trapped >&2; exit 1' INT\n" : "") +
         "  echo ready > " + ShellQuoted(ready) + "\n"
         "  read line\n"
         "fi\n"
         "exec " + ShellQuoted(tool) + " \"$@\"\n";
}

// The shell's status of a job stopped by Ctrl-Z.
inline constexpr const char* kStoppedJob = "job 148";

// A tool for a build step as a shell script, given the output to make as
// its last argument: it writes half the output; the first tool of the
// build (the one that makes the folder `once`) then says "ready" on the
// FIFO `ready` and reads a line at the terminal; then it completes the
// output and says "made NAME".
inline std::string KeyToolScript(const std::string& ready, const std::string& once, bool traps) {
  return "#!/bin/sh\n"
         "for output; do :; done\n"
         "echo half > \"$output\"\n"
         "if mkdir " + ShellQuoted(once) + " 2>/dev/null; then\n" +
         (traps ? "  trap 'echo trapped >&2; exit 1' INT\n" : "") +
         "  echo ready > " + ShellQuoted(ready) + "\n"
         "  read line\n"
         "fi\n"
         "echo whole >> \"$output\"\n"
         "echo \"made ${output##*/}\"\n";
}

// Writes an executable script.
inline void WriteScript(const std::filesystem::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
  ::chmod(path.c_str(), 0755);
}

// Runs the line of shell `build` as the script of a job at a new terminal,
// in `folder`; once the tool says "ready" on the FIFO `ready` types the
// key; after a Ctrl-Z waits for the shell to see the job stopped and types
// the line the tool waits for, and the shell's `fg` goes on with the job.
// Answers what the shell, the script and the tools said, one line each:
// "job STATUS" as the shell saw the job end (or stop), "after STATUS" when
// the script went on after the build, "fg STATUS" for the shell's `fg`,
// "made NAME" for each step completed, "trapped" for a tool that caught
// the key; or why the run could not be watched to its end. `all` gets all
// that was said at the terminal.
inline std::string RunJobAtTerminal(const std::filesystem::path& folder, const std::string& build,
                                    const std::string& ready, const KeyCase& key, std::string* all = nullptr,
                                    int limitSeconds = 60) {
  WriteScript(folder / "job.sh", "#!/bin/bash\ncd " + ShellQuoted(folder.string()) + " || exit 99\n" + build +
                                     "\necho \"after $?\"\n");
  // An interactive shell (reading its commands from a file) gives the job
  // a process group of its own and the terminal's foreground, and takes
  // them back when the job ends or stops.
  WriteScript(folder / "session.sh", "/bin/bash " + ShellQuoted((folder / "job.sh").string()) +
                                         "\necho \"job $?\"\nfg >/dev/null 2>&1\necho \"fg $?\"\n");
  TerminalProgram session(
      {"/bin/bash", "--norc", "--noprofile", "--noediting", "-i", (folder / "session.sh").string()}, false);
  if (!session.Started()) return "the shell did not start";
  if (session.ReadFifo(ready, limitSeconds) != "ready\n") return "the tool never said it was ready:\n" + session.Said();
  session.Type(key.key);
  if (key.key == "\x1a") {
    if (!session.WaitToSay(kStoppedJob, limitSeconds)) return "the job did not stop:\n" + session.Said();
    session.Type("go\n");
  }
  if (session.Wait(limitSeconds) == -1) return "the job hangs:\n" + session.Said();
  std::string marks;
  static const std::regex mark("(job|after|fg) [0-9]+|made [a-z.]+|trapped");
  const std::string said = session.Said();
  if (all != nullptr) *all = said;
  for (std::sregex_iterator at(said.begin(), said.end(), mark), end; at != end; ++at) {
    // How a build that failed failed is the build's own affair (make exits
    // with status 2 on Ctrl-\, rather than dump a core file; a driver ends
    // by the signal): the script went on after it.
    const std::string text = at->str();
    marks += (text.starts_with("after ") && text != "after 0" ? "after a failed build" : text) + "\n";
  }
  return marks;
}

// The same steps made by GNU make (`-k`: on after a failed step, as the
// build drivers go on to the next source): a Makefile in `folder` whose
// targets `outputs` are each made by `tool OUTPUT`.
inline std::string MakeBuild(const std::filesystem::path& folder, const std::string& tool,
                             const std::vector<std::string>& outputs) {
  std::string all = "all:";
  for (const std::string& output : outputs) all += " " + output;
  std::string rules = all + "\n";
  // make hands the recipe to the shell after expanding its own `$`s.
  std::string recipeTool;
  for (const char c : ShellQuoted(tool)) recipeTool += c == '$' ? std::string("$$") : std::string(1, c);
  for (const std::string& output : outputs) rules += output + ":\n\t" + recipeTool + " $@\n";
  std::ofstream(folder / "Makefile", std::ios::binary) << rules;
  return "/usr/bin/make -s -k -f " + ShellQuoted((folder / "Makefile").string());
}

}  // namespace vx::testing
