// One rule for a build step that runs a tool, written once for every build
// driver (the Visual Studio driver, the SlickEdit driver and the IDE's
// command-line adapters):
//   - before the tool runs, the outputs it is about to make are removed; a
//     symbolic link in an output's place is removed itself, never the file
//     it points at, so no tool writes through it; a device or a FIFO given
//     as an output is no file of the build's and is never removed: the tool
//     writes into it;
//   - afterwards an output that is missing or empty fails the step, naming
//     the tool and the file;
//   - a failed step (the tool's error, a non-zero status, a signal, a user
//     break, or any later failure of the step) removes what it wrote, as
//     make's .DELETE_ON_ERROR does, so that no later build takes it for good;
//     a tool that ends with a status other than 0 or by a signal has what is
//     left of its process tree (a child it did not wait for) ended and
//     waited for first, as on a stop, so that nothing it started writes an
//     output after the step removed it;
//   - a tool that cannot start, ends with a status or is ended by a signal
//     is named with its path and how it ended ("ended with status 139",
//     "ended by signal 11 (SIGSEGV)");
//   - a tool runs in the driver's own process group, as make runs its
//     recipes: the terminal's keys reach the whole job (the script that
//     started the build, the driver and the tool), so Ctrl-Z stops all of
//     it and `fg` goes on with all of it, and a tool that writes to the
//     terminal, reads it or sets its modes meets it as the driver would;
//   - a driver that catches the signals that stop a build (StopSignals:
//     every signal that would end it, the terminal's Ctrl-C and Ctrl-\,
//     SIGTERM, SIGHUP, SIGPIPE, ...) notes one when it arrives, even when
//     the tool catches it too and exits with a status; the tool's process
//     tree is ended (a signal that did not reach the tool from the
//     terminal is passed on to it, and what is left after a grace is
//     killed) and waited for before the step's outputs are removed as for
//     any failed step; then the driver ends by that signal itself, so that
//     whoever started it stops too and the next build does the step again.
// The files a step writes for the tool itself (a response file, the file
// that captures the tool's standard output) are made fresh in the same way,
// and one that cannot be made is named, never blamed on the tool.
//
// Tools start with posix_spawn and an argument list, never through a shell.
// Nothing here prints: problems come back as texts for the driver's sink.
#pragma once

#include <signal.h>
#include <sys/stat.h>
#include <time.h>

#include <functional>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

namespace vx::tool_step {

// How a tool run ended.
struct ToolEnd {
  enum Kind {
    kNotStarted,   // the program could not be started (`reason`)
    kFileProblem,  // a file of the step could not be made (`reason` names it)
    kExited,       // it exited with status `value`
    kSignalled,    // signal `value` ended it
    kBroken,       // the user broke the run; the tool was ended
    kStopped,      // stop signal `value` reached the driver; the tool was ended
    kLost,         // it could not be waited for (`reason`)
  } kind = kNotStarted;
  int value = 0;
  std::string reason;

  bool Succeeded() const { return kind == kExited && value == 0; }
};

// "SIGSEGV" for 11.
std::string SignalName(int number);

// How the tool ended, to follow its name: "ended with status 2", "ended by
// signal 11 (SIGSEGV)", "cannot be started: No such file or directory".
std::string DescribeEnd(const ToolEnd& end);

// The sentence for a tool run that did not succeed: the tool's path and how
// it ended, or, when a file of the step could not be made, that file.
std::string DescribeFailure(std::string_view tool, const ToolEnd& end);

// The program a start through PATH takes for `name`, as posix_spawnp and
// a shell find it: the first executable file of that name in a folder of
// PATH (an empty entry is the current folder; without PATH, /bin and
// /usr/bin). A name with a slash is taken as it is, and so is one found
// nowhere. It names a tool with its path in a message.
std::string FindOnPath(const std::string& name);

// The system's reason a program cannot be started. A script whose
// interpreter is missing fails as if the script itself were missing, so the
// interpreter is named.
std::string StartFailureReason(const std::string& program, int error);

// Whether a path can stand between the double quotes of a response file, a
// command file or a batch line without changing what the line says: none
// of them has a way to write a double quote, a line end or a NUL inside.
inline constexpr std::string_view kUnquotable("\"\r\n\0", 4);
inline bool Quotable(std::string_view path) { return path.find_first_of(kUnquotable) == std::string_view::npos; }

// The leading part of a path that is not Quotable, up to the end of the
// folder or file name that holds its first double quote or line break (the
// whole path when that is its last name; empty for a Quotable path). A
// report that shows paths below its own folder relative to it still shows
// where the fault is.
std::string_view UnquotablePart(std::string_view path);

// The refusal of a path that is not Quotable, naming it.
std::string UnquotableReason(std::string_view path);

// What a step may remove in an output's place: a regular file or a
// symbolic link. A device or a FIFO named as an output (/dev/null, a pipe
// a user reads from) is written into and never removed.
inline bool Removable(const struct stat& st) { return S_ISREG(st.st_mode) || S_ISLNK(st.st_mode); }

// Clears the place of a file the step is about to make: a file or a
// symbolic link there is removed (the link, never what it points at); a
// device or a FIFO stays for the tool to write into. Answers why the place
// cannot be cleared ("Is a directory"), empty when it is clear.
std::string ClearPlace(const std::string& path);

// Makes a file of the step afresh (never through a link, never into what
// stands there): answers its descriptor, or -1 with the reason in `why`.
int CreateFresh(const std::string& path, std::string& why);

// Writes a file the step makes for the tool (a response or command file)
// afresh: answers "" or the system's reason it cannot be written.
std::string WriteFresh(const std::string& path, std::string_view text);

// The same, answering what is wrong naming the file: "cannot write the
// response file PATH: Is a directory".
std::string WriteStepFile(const std::string& path, std::string_view text, std::string_view what = "response file");

// What is wrong with an output after its tool answered success: "" when a
// file with content stands there.
std::string OutputProblem(const std::string& path);

// Removes what a failed step's tool wrote at `path` (a link it made
// included), never a folder, a device or a FIFO.
void RemoveOutput(const std::string& path);

// The outputs of one tool run under the rule. Cleared before the tool
// runs; checked when it answered success; removed unless the step keeps
// them, so that a step that fails anywhere, or is left by an exception,
// leaves nothing a later build could take for its result.
class StepOutputs {
 public:
  StepOutputs() = default;
  explicit StepOutputs(std::vector<std::string> paths) : paths_(std::move(paths)) {}
  ~StepOutputs() {
    if (!kept_) Discard();
  }
  StepOutputs(const StepOutputs&) = delete;
  StepOutputs& operator=(const StepOutputs&) = delete;

  void Add(std::string path) {
    if (!path.empty()) paths_.push_back(std::move(path));
  }
  const std::vector<std::string>& Paths() const { return paths_; }

  // Removes what stands in the outputs' places: "" when all are clear, else
  // "cannot remove the earlier PATH: REASON" for the first that is not.
  std::string Clear();
  // After the tool answered success: "" when every output was written,
  // else "TOOL reported no error but did not write PATH" (or "... wrote an
  // empty PATH").
  std::string Check(std::string_view tool) const;
  // The step succeeded: its outputs stay.
  void Keep() { kept_ = true; }
  // The step failed: what the tool wrote goes (links it made included;
  // never a folder).
  void Discard();

 private:
  std::vector<std::string> paths_;
  bool kept_ = true;  // nothing to remove until the outputs were cleared
  bool cleared_ = false;
};

// The signals that stop a build: every signal another process or the
// terminal sends that would end the driver (the faults of the driver's own
// code aside, and the timers of a profiler). Ctrl-Z is none of them: it
// stops the driver, its tool and its caller alike, and `fg` goes on with
// all of them.
inline constexpr int kStopSignals[] = {SIGINT,  SIGQUIT, SIGTERM, SIGHUP,  SIGPIPE, SIGALRM,
                                       SIGUSR1, SIGUSR2, SIGXCPU, SIGXFSZ, SIGPWR};

// Thrown by a driver's runner when a tool run answers kStopped, so that the
// step's outputs go as for any failed step on the way out.
struct StopRequested {
  int signal;
};

// A driver's build with the stop signals caught, as ninja's SubprocessSet
// holds them for a build: from its start to its end a stop signal is
// noted instead of ending the driver, a tool run it reaches ends its tool
// and answers kStopped, and one asked for after it answers kStopped
// without starting. A write to a closed pipe then fails instead of ending
// the driver at once. A signal ignored when the scope began (nohup, a
// shell's background job) stays ignored, as a shell leaves it. At its end
// the handlers the process had before are back.
class StopSignals {
 public:
  StopSignals();
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

  // The stop signal that arrived in the scope, 0 while none has.
  static int Caught();

 private:
  struct sigaction earlier_[std::size(kStopSignals)];
};

// Ends this process by signal `number` with its default action (as it
// would have ended had the signal not been caught, or as the tool it ran
// ended); what it printed is written first. A signal whose default action
// does not end a process ends it with status 128 + `number`. A stop is no
// fault of the driver's: Ctrl-\ leaves no core file.
[[noreturn]] void EndBySignal(int number);

// Runs a driver's build (`build` answers its exit status) with the stop
// signals caught; when one came (or `build` threw StopRequested), the
// process ends by it once the handlers are put back, else the status is
// answered.
int RunCatchingStops(const std::function<int()>& build);

// A tool run: the program and its arguments (each one argv entry), and the
// file that captures its standard output, if any.
struct Launch {
  std::vector<std::string> argv;
  std::string captureFile;
  // A program named without a folder is looked up through PATH.
  bool searchPath = false;
  // A descriptor the program gets as `passAs` (every other descriptor of
  // ours above it is closed), or -1.
  int passFd = -1;
  int passAs = -1;
  // The folder the program starts in; empty: the driver's own.
  std::string folder;
  // Settings "NAME=VALUE" the program's environment has besides the
  // driver's own (one given here replaces the driver's of that name).
  std::vector<std::string> environment;
  // Asked about every 100 ms while the tool runs; true ends the tool's
  // process tree and the run answers kBroken.
  std::function<bool()> breakRequested;
};

// How long a stopped tool's process tree has to end of itself (a compiler
// removing its temporary files) before SIGKILL ends what is left of it.
inline constexpr timespec kStopGrace{2, 0};

// Starts the tool, waits for it and answers how it ended. A run that
// watches for a stop or a break (inside StopSignals, or with
// breakRequested) ends the tool's whole process tree on one, and waits
// until none of it is left, before it answers; so it does with what the
// tool left running when the tool failed (a status other than 0, a
// signal).
ToolEnd RunTool(const Launch& launch);

}  // namespace vx::tool_step
