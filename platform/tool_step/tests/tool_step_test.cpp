// The step rule's handling of the signals that stop a build, with real
// processes: a driver reduced to the rule (vxsteps) at a real
// pseudo-terminal, judged against GNU make running the same steps, and
// signals sent to the driver alone.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <filesystem>

#include "vx/testing/job_at_terminal.h"
#include "vx/testing/test_support.h"
#include "vx/tool_step.h"

namespace fs = std::filesystem;
namespace step = vx::tool_step;
using vx::testing::KeyCase;

namespace {

// The steps of a build of two outputs, "one" then "two", each made by the
// key-reading tool, run by `driver` ("make" or "vxsteps") in a script at a
// terminal where `key` is typed while the first waits. Answers what was
// said, and in `made` which outputs stand afterwards.
std::string BuildWithKey(const std::string& driver, const KeyCase& key, std::string* made, std::string* all) {
  vx::testing::ScratchFolder scratch;
  const fs::path folder = scratch.path();
  const std::string ready = folder / "ready";
  EXPECT_EQ(::mkfifo(ready.c_str(), 0600), 0);
  const std::string tool = (folder / "tool.sh").string();
  vx::testing::WriteScript(tool, vx::testing::KeyToolScript(ready, folder / "once", key.toolTraps));
  const std::string build = driver == "make" ? vx::testing::MakeBuild(folder, tool, {"one", "two"})
                                             : vx::testing::ShellQuoted(VX_STEPS) + " " + vx::testing::ShellQuoted(tool) + " one two";
  std::string said = vx::testing::RunJobAtTerminal(folder, build, ready, key, all);
  made->clear();
  for (const char* name : {"one", "two"})
    if (fs::exists(folder / name)) *made += std::string(name) + "=" + vx::testing::ReadText(folder / name);
  return said;
}

}  // namespace

// A script that runs the driver, at a terminal, as a shell's job: the
// terminal's Ctrl-C ends the whole job (no "after") and Ctrl-\ the build
// (the script's shell ignores it), the output of the step in progress is
// removed and no later step runs; Ctrl-Z stops the whole job and `fg`
// goes on with it to the end; a tool that catches Ctrl-C and exits 1
// stops the build all the same. GNU make's script ends the same way.
TEST(ToolStepAtATerminal, AScriptAroundTheDriverEndsAsWithMake) {
  for (const KeyCase& key : vx::testing::kKeyCases) {
    SCOPED_TRACE(key.what);
    std::string madeByMake;
    std::string madeBySteps;
    std::string saidToMake;
    std::string saidToSteps;
    const std::string make = BuildWithKey("make", key, &madeByMake, &saidToMake);
    const std::string steps = BuildWithKey("vxsteps", key, &madeBySteps, &saidToSteps);
    EXPECT_EQ(madeBySteps, madeByMake);
    EXPECT_EQ(madeByMake, key.key == "\x1a" ? "one=half\nwhole\ntwo=half\nwhole\n" : "");
    EXPECT_EQ(vx::testing::JobEnd(steps), key.jobEnds) << saidToSteps;
    // GNU make 4.3 itself races on Ctrl-C: when its wait for the tool that
    // the key ended returns before its handler of the key runs, the handler
    // finds no child left to wait for, says so and exits with status 2
    // instead of ending by SIGINT; its script then goes on. Otherwise its
    // script ends as the driver's must.
    if (saidToMake.find("wait: No child processes") != std::string::npos) continue;
    EXPECT_EQ(steps, make) << saidToMake;
  }
}

// SIGTERM, SIGHUP or SIGINT sent to the driver alone, while its tool and a
// child of the tool that ignores every stop signal wait: the tool's whole
// tree is ended before the driver removes the step's output and ends by
// the signal.
TEST(ToolStepStops, ASignalToTheDriverAloneEndsTheToolsTree) {
  for (int signal : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(step::SignalName(signal));
    vx::testing::ScratchFolder scratch;
    const std::string ready = scratch / "ready", go = scratch / "go", output = scratch / "one";
    ASSERT_EQ(::mkfifo(ready.c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
    const std::string tool = scratch / "tool.sh";
    vx::testing::WriteScript(tool, "#!/bin/sh\necho half > \"$1\"\n"
                                   "(trap '' INT QUIT TERM HUP; exec cat " + vx::testing::ShellQuoted(go) +
                                   " > /dev/null) &\n"
                                   "echo ready > " + vx::testing::ShellQuoted(ready) + "\nwait\n");
    vx::testing::StartedProgram driver({VX_STEPS, tool, output}, scratch.path());
    ASSERT_EQ(driver.ReadFifo(ready), "ready\n");
    driver.Signal(signal, false);
    const int status = driver.Wait();
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    EXPECT_FALSE(vx::testing::StillHeld(go)) << "a process of the tool outlived the stop";
    EXPECT_FALSE(fs::exists(output));
  }
}

// A tool that fails and leaves a child of its own running (one that
// ignores every stop signal): the driver ends the child and waits for it
// before it removes the step's output and says how the tool ended, so that
// nothing the failed tool started writes the output afterwards, where the
// next build would take it for good. The driver's own end does not wait
// for the child's: its output goes elsewhere.
TEST(ToolStepFailures, WhatAFailedToolLeftRunningIsEndedBeforeTheOutputGoes) {
  vx::testing::ScratchFolder scratch;
  const std::string up = scratch / "up", go = scratch / "go", output = scratch / "one";
  ASSERT_EQ(::mkfifo(up.c_str(), 0600), 0);
  ASSERT_EQ(::mkfifo(go.c_str(), 0600), 0);
  const std::string tool = scratch / "tool.sh";
  vx::testing::WriteScript(tool,
                           "#!/bin/sh\necho half > \"$1\"\n"
                           "(trap '' INT QUIT TERM HUP; exec 3<>" +
                               vx::testing::ShellQuoted(go) + "; echo up > " +
                               vx::testing::ShellQuoted(up) +
                               "; exec sleep 300) > /dev/null 2>&1 &\n"
                               "read x < " +
                               vx::testing::ShellQuoted(up) + "\nexit 3\n");
  const vx::testing::ProgramResult r =
      vx::testing::RunProgram({VX_STEPS, tool, output}, scratch.path());
  EXPECT_EQ(r.exitCode, 1) << r.err;
  EXPECT_EQ(r.err, "vxsteps: " + tool + " ended with status 3\n");
  EXPECT_FALSE(vx::testing::StillHeld(go)) << "a process of the failed tool outlived its step";
  EXPECT_FALSE(fs::exists(output));
}

namespace {
void Mine(int) {}
}  // namespace

// The stop signals are caught only while a build runs: the handlers the
// process had are back after it (and a signal it ignored was never
// caught), a signal noted in it stops its later tool runs without starting
// them, and a tool run after it is no stop.
TEST(ToolStepStops, TheHandlersAreCaughtForTheBuildOnly) {
  struct sigaction mine {};
  mine.sa_handler = Mine;
  sigemptyset(&mine.sa_mask);
  struct sigaction ignored {};
  ignored.sa_handler = SIG_IGN;
  struct sigaction wasTerm {};
  struct sigaction wasPipe {};
  ASSERT_EQ(::sigaction(SIGTERM, &mine, &wasTerm), 0);
  ASSERT_EQ(::sigaction(SIGPIPE, &ignored, &wasPipe), 0);
  auto handler = [](int number) {
    struct sigaction now {};
    ::sigaction(number, nullptr, &now);
    return reinterpret_cast<void*>(now.sa_handler);
  };
  {
    step::StopSignals build;
    EXPECT_NE(handler(SIGTERM), reinterpret_cast<void*>(Mine));
    EXPECT_EQ(handler(SIGPIPE), reinterpret_cast<void*>(SIG_IGN));
    EXPECT_EQ(step::StopSignals::Caught(), 0);
    ::raise(SIGUSR1);
    EXPECT_EQ(step::StopSignals::Caught(), SIGUSR1);
    const step::ToolEnd end = step::RunTool({.argv = {"/bin/true"}});
    EXPECT_EQ(end.kind, step::ToolEnd::kStopped);
    EXPECT_EQ(end.value, SIGUSR1);
  }
  EXPECT_EQ(handler(SIGTERM), reinterpret_cast<void*>(Mine));
  EXPECT_EQ(handler(SIGPIPE), reinterpret_cast<void*>(SIG_IGN));
  EXPECT_EQ(handler(SIGUSR1), reinterpret_cast<void*>(SIG_DFL));
  EXPECT_TRUE(step::RunTool({.argv = {"/bin/true"}}).Succeeded());
  EXPECT_EQ(step::RunCatchingStops([] { return step::RunTool({.argv = {"/bin/false"}}).value; }), 1);
  ::sigaction(SIGTERM, &wasTerm, nullptr);
  ::sigaction(SIGPIPE, &wasPipe, nullptr);
}
