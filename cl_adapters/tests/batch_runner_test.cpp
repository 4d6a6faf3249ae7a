// The batch runner takes only the line the adapters write, apart, without a
// shell; anything else is refused before any program starts.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "vx/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using vx::testing::ReadText;
using vx::testing::RunProgram;

class BatchRunnerTest : public ::testing::Test {
 protected:
  BatchRunnerTest() {
    fs::create_directories(scratch_.path() / "standin");
    // The runner finds tools through PATH; an absolute tool path also works
    // and keeps this test's environment alone. Its folder's name holds a
    // blank, so the lines name it in double quotes, as a batch file does.
    fs::create_directories(scratch_.path() / "my tools");
    tool_ = Quoted(scratch_ / "my tools/kvldeppc.exe");
    fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_ / "my tools/kvldeppc.exe");
  }

  static std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

  // The line is written as given, with no line end added, because the line end is part of what the
  // runner checks. The variable set through env reaches the tool by way of the runner.
  vx::testing::ProgramResult RunBatch(const std::string& line) {
    scratch_.Write("run.bat", line);
    return RunProgram({"/usr/bin/env", "VXSTANDIN_DIR=" + (scratch_ / "standin"), VXBATCH_PROGRAM,
                       scratch_ / "run.bat"},
                      scratch_.path());
  }
  std::string Record() const { return ReadText(scratch_ / "standin/kvldeppc.exe.record"); }

  vx::testing::ScratchFolder scratch_;
  std::string tool_;  // in double quotes
};

TEST_F(BatchRunnerTest, RunsTheToolWithItsSwitchesAndCapturesItsOutput) {
  scratch_.Write("standin/kvldeppc.exe.script", "out disassembly\nexit 4\n");
  scratch_.Write("cmd file.txt", "-x ");
  // The two blanks after -S must not become an empty argument, and the quotes around the file name
  // are taken off while its blank stays: the record shows exactly two arguments.
  auto r = RunBatch(tool_ + " -S  @\"" + (scratch_ / "cmd file.txt") + "\" > \"" +
                    (scratch_ / "out file.txt") + "\"\n");
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_EQ(ReadText(scratch_ / "out file.txt"), "disassembly\n");
  EXPECT_EQ(Record(), "run\narg -S\narg @" + (scratch_ / "cmd file.txt") + "\nresponse " +
                          (scratch_ / "cmd file.txt") + "\n-x \nend response\n");
}

TEST_F(BatchRunnerTest, RefusesEveryOtherForm) {
  const std::string cmd = scratch_ / "c.txt", err = scratch_ / "e.txt";
  // tool_ + tail + "\n" is a line the runner accepts, so each case below spoils it in one place,
  // and a refusal can be put down to that place.
  const std::string tail = " @\"" + cmd + "\" > \"" + err + "\"";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"no line end", tool_ + tail},
      {"a second line", tool_ + tail + "\n" + tool_ + tail + "\n"},
      {"CR LF", tool_ + tail + "\r\n"},
      {"a command separator", tool_ + " & touch " + (scratch_ / "x") + tail + "\n"},
      {"a pipe", tool_ + " |" + tail + "\n"},
      {"a variable", tool_ + " %PATH%" + tail + "\n"},
      {"no redirection", tool_ + " @\"" + cmd + "\"\n"},
      {"text after the error file", tool_ + tail + " extra\n"},
      {"an error file with a quote", tool_ + " @\"" + cmd + "\" > \"a\"b\"\n"},
      {"no tool", tail.substr(1) + "\n"},
      {"an empty quoted tool", "\"\"" + tail + "\n"},
      {"an unclosed quoted tool", "\"" + (scratch_ / "my tools/kvldeppc.exe") + tail + "\n"},
      {"text glued to the quoted tool", tool_ + "x" + tail + "\n"},
      {"empty", ""},
  };
  // Three signs of a refusal are wanted: status 126, the runner's message, and no trace of a
  // start. The error file must be missing too, as the line is checked before the output file is
  // opened.
  for (const auto& [what, line] : cases) {
    auto r = RunBatch(line);
    EXPECT_EQ(r.exitCode, 126) << what;
    EXPECT_NE(r.err.find("not a batch line this runner accepts"), std::string::npos) << what;
    EXPECT_FALSE(fs::exists(scratch_ / "standin/kvldeppc.exe.record")) << what;
    EXPECT_FALSE(fs::exists(err)) << what;
  }
  // The file would exist if the "& touch" case had ever reached a shell.
  EXPECT_FALSE(fs::exists(scratch_ / "x"));
}

TEST_F(BatchRunnerTest, AToolThatCannotStartAnswers127) {
  auto r = RunBatch("no-such-tool.exe @\"" + (scratch_ / "c.txt") + "\" > \"" +
                    (scratch_ / "e.txt") + "\"\n");
  // 127 means that the line was accepted but the tool could not be started; 126 is for a line that
  // was refused.
  EXPECT_EQ(r.exitCode, 127);
  EXPECT_NE(r.err.find("cannot start 'no-such-tool.exe'"), std::string::npos) << r.err;
}

TEST_F(BatchRunnerTest, RunsTheModuleToolOnQuotedArgumentsWithItsErrorStreamCaptured) {
  scratch_.Write("standin/kvldeppc.exe.script", "out progress\nerr undefined: _x\nexit 3\n");
  const std::string err = scratch_ / "e.txt";
  // Here only the error stream goes to the file and the arguments are quoted. "&" and "%P%" would
  // mean something to a command interpreter, but must arrive as plain characters.
  auto r = RunBatch(tool_ + " \"/out/stage 1\" \"a&b %P%\"   2> \"" + err + "\"\n");
  EXPECT_EQ(r.exitCode, 3) << r.err;
  EXPECT_EQ(ReadText(err), "undefined: _x\n");
  EXPECT_EQ(r.out, "progress\n") << "standard output is not redirected";
  // Each quoted text is one argument, taken literally.
  EXPECT_EQ(Record(), "run\narg /out/stage 1\narg a&b %P%\n");
  // No arguments at all is the same form.
  r = RunBatch(tool_ + " 2> \"" + err + "\"\n");
  EXPECT_EQ(r.exitCode, 3) << r.err;
}

TEST_F(BatchRunnerTest, RefusesOtherFormsOfTheErrorStreamLine) {
  const std::string err = scratch_ / "e.txt";
  // As above, tool_ + tail + "\n" is itself accepted; the test before this one ends by running it.
  const std::string tail = " 2> \"" + err + "\"";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a bare argument", tool_ + " stage1" + tail + "\n"},
      {"an unclosed quote", tool_ + " \"stage1" + tail + "\n"},
      {"text glued to a quote", tool_ + " \"a\"b" + tail + "\n"},
      {"a command separator", tool_ + " & \"a\"" + tail + "\n"},
      {"text after the error file", tool_ + tail + " x\n"},
      {"an empty error file", tool_ + " 2> \"\"\n"},
      {"no tool", tail + "\n"},
      {"an empty quoted tool", "\"\"" + tail + "\n"},
      {"text glued to the quoted tool", tool_ + "x" + tail + "\n"},
      {"CR LF", tool_ + tail + "\r\n"},
  };
  for (const auto& [what, line] : cases) {
    auto r = RunBatch(line);
    EXPECT_EQ(r.exitCode, 126) << what;
    EXPECT_NE(r.err.find("not a batch line this runner accepts"), std::string::npos) << what;
    EXPECT_FALSE(fs::exists(scratch_ / "standin/kvldeppc.exe.record")) << what;
    EXPECT_FALSE(fs::exists(err)) << what;
  }
}

// Runs the runner on line with its outcome descriptor open on a file, and
// answers the runner's own wait status and the line it wrote there.
struct RunnerEnd {
  // Stays -1 when nothing could be started. The Linux wait macros read that as neither an exit nor
  // a signal, so the caller's assertion fails either way.
  int waitStatus = -1;
  std::string outcome;
};

// RunProgram offers no extra descriptor here, so the process is started by hand. Each call
// overwrites run.bat and outcome.txt in the scratch folder, so the calls must follow one another.
RunnerEnd RunWithOutcome(const vx::testing::ScratchFolder& scratch, const std::string& line) {
  scratch.Write("run.bat", line);
  const std::string outcome = scratch / "outcome.txt";
  const std::string bat = scratch / "run.bat";
  const std::string standin = "VXSTANDIN_DIR=" + (scratch / "standin");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // Opens the file as descriptor 3 in the child only, matching "--status-fd 3" below. O_TRUNC
  // drops the outcome of the call before.
  posix_spawn_file_actions_addopen(&actions, 3, outcome.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                   0644);
  for (int fd : {1, 2})
    posix_spawn_file_actions_addopen(&actions, fd, "/dev/null", O_WRONLY, 0);
  // env replaces itself with the runner, so the process waited for is the runner, and a signal
  // that ends it shows in its wait status.
  std::vector<std::string> args = {"/usr/bin/env", standin, VXBATCH_PROGRAM, "--status-fd", "3",
                                   bat};
  std::vector<char*> argv;
  // argv only points into the strings of args, so args must neither change nor go away before the
  // spawn. The null pointer ends the list.
  for (std::string& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  RunnerEnd end;
  pid_t pid = 0;
  if (posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ) == 0)
    ::waitpid(pid, &end.waitStatus, 0);
  posix_spawn_file_actions_destroy(&actions);
  end.outcome = ReadText(outcome);
  return end;
}

// A tool's own status of 126, 127 or 128 + N is passed on as it is, a
// tool ended by a signal ends the runner by the same signal, and the
// outcome line says which it was.
TEST_F(BatchRunnerTest, TheOutcomeLineTellsTheToolsEndFromTheRunners) {
  const std::string killer = scratch_ / "killer.sh";
  // The shell sends the signal to itself, and "ulimit -c 0" keeps it from leaving a core file.
  scratch_.Write("killer.sh", "#!/bin/sh\nulimit -c 0\nkill -SEGV $$\n");
  fs::permissions(killer, fs::perms::owner_all);
  // What stands in a tool's place on PATH is named, and for what it is.
  fs::create_directories(scratch_ / "standin/kvcceppc.exe");
  // Executable text without "#!" is refused by the system with ENOEXEC. Some ways of starting a
  // program then hand the file to a shell; the case below wants an error.
  scratch_.Write("standin/kvasmeppc.exe", "echo no first line\n");
  fs::permissions(scratch_ / "standin/kvasmeppc.exe", fs::perms::owner_all);
  const std::string tail = " @\"" + (scratch_ / "c.txt") + "\" > \"" + (scratch_ / "e.txt") + "\"\n";
  struct Case {
    const char* what;
    std::string script;
    std::string line;
    int exitCode;  // -1: ended by signalNumber
    int signalNumber;
    std::string outcome;
  };
  // The first three statuses can be mistaken for something else: 139 is 128 + 11, a shell's way of
  // telling signal 11, while 126 and 127 are also the runner's own answers. The outcome line
  // settles it: "exit 127" came from the tool, "not-started" from the runner.
  const Case cases[] = {
      {"its own 139", "exit 139\n", tool_ + tail, 139, 0, "exit 139\n"},
      {"its own 126", "exit 126\n", tool_ + tail, 126, 0, "exit 126\n"},
      {"its own 127", "exit 127\n", tool_ + tail, 127, 0, "exit 127\n"},
      {"a clean run", "", tool_ + tail, 0, 0, "exit 0\n"},
      {"ended by signal 11", "", Quoted(killer) + tail, -1, SIGSEGV, "signal 11\n"},
      {"no such tool", "", "no-such-tool.exe" + tail, 127, 0,
       "not-started cannot start 'no-such-tool.exe': No such file or directory\n"},
      {"a folder of the tool's name", "", "kvcceppc.exe" + tail, 127, 0,
       "not-started cannot start 'kvcceppc.exe': " + (scratch_ / "standin/kvcceppc.exe") +
           ": Is a directory\n"},
      {"a script without its #! line", "", "kvasmeppc.exe" + tail, 127, 0,
       "not-started cannot start 'kvasmeppc.exe': " + (scratch_ / "standin/kvasmeppc.exe") +
           ": Exec format error (it is no program, nor a script whose first line names its "
           "interpreter with #!)\n"},
      {"a line it does not take", "", tool_ + " | x" + tail, 126, 0,
       "refused " + (scratch_ / "run.bat") +
           ": not a batch line this runner accepts: the tool text holds '|'\n"},
  };
  const std::string path = std::getenv("PATH") != nullptr ? std::getenv("PATH") : "";
  ::setenv("PATH", (scratch_ / "standin" + ":" + path).c_str(), 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    scratch_.Write("standin/kvldeppc.exe.script", c.script);
    RunnerEnd end = RunWithOutcome(scratch_, c.line);
    // An exit code of -1 selects the other branch: there the runner itself must have died by the
    // signal, not merely returned 139.
    if (c.exitCode >= 0) {
      ASSERT_TRUE(WIFEXITED(end.waitStatus));
      EXPECT_EQ(WEXITSTATUS(end.waitStatus), c.exitCode);
    } else {
      ASSERT_TRUE(WIFSIGNALED(end.waitStatus));
      EXPECT_EQ(WTERMSIG(end.waitStatus), c.signalNumber);
    }
    EXPECT_EQ(end.outcome, c.outcome);
  }
  ::setenv("PATH", path.c_str(), 1);
}

// The tool never holds the runner's outcome descriptor.
TEST_F(BatchRunnerTest, TheToolDoesNotInheritTheOutcomeDescriptor) {
  const std::string probe = scratch_ / "probe.sh";
  // The test is built into the shell, so /proc/self is the shell the runner started, and fd/3
  // exists only if the descriptor came through.
  scratch_.Write("probe.sh", "#!/bin/sh\nif [ -e /proc/self/fd/3 ]; then echo open; else echo closed; fi\n");
  fs::permissions(probe, fs::perms::owner_all);
  RunnerEnd end = RunWithOutcome(scratch_, Quoted(probe) + " @\"" + (scratch_ / "c.txt") + "\" > \"" +
                                               (scratch_ / "e.txt") + "\"\n");
  // The outcome line also proves that descriptor 3 was open in the runner, so "closed" below is
  // not due to its never having been passed.
  EXPECT_EQ(end.outcome, "exit 0\n");
  EXPECT_EQ(ReadText(scratch_ / "e.txt"), "closed\n");
}

TEST_F(BatchRunnerTest, AMissingBatchFileAnswers126) {
  auto r = RunProgram({VXBATCH_PROGRAM, scratch_ / "none.bat"}, scratch_.path());
  // A batch file that cannot be read shares status 126 with a refused line; only the message tells
  // them apart.
  EXPECT_EQ(r.exitCode, 126);
  EXPECT_NE(r.err.find("none.bat: cannot be read"), std::string::npos) << r.err;
}

}  // namespace
