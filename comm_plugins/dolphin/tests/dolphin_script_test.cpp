#include "dolphin_script.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "vx/testing/test_support.h"

namespace {

using namespace vx::comm::dolphin;
namespace fs = std::filesystem;

TEST(DolphinProtocol, ModeFollowsTheHardwareName) {
  struct Case {
    const char* protocol;
    int32_t current;
    int32_t expected;
  } cases[] = {
      {"VorenQDX - GDEV", 0, 1},  {"VorenQDX - DDH", 1, 0},   {"VorenQDX - TDEV", 0, 0},
      {"VorenQDX - TDEV", 1, 1},  {"vorenqdx - gdev", 0, 0},  {"VorenQDX - GDEV ", 0, 0},
      {"", 1, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Exi2ModeForProtocol(c.protocol, c.current), c.expected) << '"' << c.protocol << '"';
}

// A path as a user writes it in a stop script's command line: in double
// quotes, which keep its blanks in one word.
std::string Quoted(const fs::path& path) { return '"' + path.string() + '"'; }

class StopScript : public ::testing::Test {
 protected:

  // A script that writes each of its arguments on a line of its own, in a
  // folder whose name holds a blank, as users' folders often do.
  fs::path ArgumentRecorder() {
    fs::create_directory(dir_ / "My Games");
    fs::path script = dir_ / "My Games" / "odstop.bat";
    std::ofstream(script) << "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > "
                          << vx::testing::ShellQuoted((dir_ / "args").string()) << "\n";
    fs::permissions(script, fs::perms::owner_all);
    return script;
  }
  std::string Recorded() {
    std::ifstream in(dir_ / "args");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  vx::testing::ScratchFolder scratch_{"dolphin-stop"};
  const fs::path& dir_ = scratch_.path();
};

TEST_F(StopScript, RunsTheCommandLineUnchanged) {
  fs::path script = ArgumentRecorder();
  int calls = 0;
  StopScriptResult r = RunStopScript(Quoted(script) + " $F $P '$(touch x)'", 50, [&] {
    ++calls;
    return 0;
  });
  EXPECT_EQ(r, StopScriptResult::kEnded);
  EXPECT_EQ(Recorded(), "$F\n$P\n'$(touch\nx)'\n");
  EXPECT_GE(calls, 1);
  EXPECT_FALSE(fs::exists(fs::current_path() / "x"));
}

TEST_F(StopScript, AProgramPathWithABlankLeftUnquotedIsNamedInTheReason) {
  // The line is still cut at the blank (nothing runs), but the reason says
  // which file was meant and how to write it.
  fs::path script = ArgumentRecorder();
  for (const std::string& line : {script.string() + " $F $P", script.string()}) {
    std::string reason;
    EXPECT_EQ(RunStopScript(line, 50, nullptr, &reason), StopScriptResult::kCreateFailed);
    EXPECT_EQ(reason, '"' + script.string() + "\" holds a blank: put it in double quotes") << line;
  }
  EXPECT_FALSE(fs::exists(dir_ / "args"));
}

TEST_F(StopScript, ExitCodeIsNotExamined) {
  EXPECT_EQ(RunStopScript("/bin/false", 50, nullptr), StopScriptResult::kEnded);
}

TEST_F(StopScript, MissingProgramCannotBeCreated) {
  EXPECT_EQ(RunStopScript(Quoted(dir_ / "missing.bat"), 50, nullptr),
            StopScriptResult::kCreateFailed);
  EXPECT_EQ(RunStopScript("   ", 50, nullptr), StopScriptResult::kCreateFailed);
}

TEST_F(StopScript, CancelKillsARunningScript) {
  // The script would outlive the test by far: the call comes back only
  // because the cancel killed and reaped it.
  int calls = 0;
  EXPECT_EQ(RunStopScript("/bin/sleep 600", 20, [&] { return ++calls == 2 ? 1 : 0; }),
            StopScriptResult::kCancelled);
  EXPECT_EQ(calls, 2);
}

}  // namespace
