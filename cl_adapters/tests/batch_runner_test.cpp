// The batch runner takes only the line the adapters write, apart, without a
// shell; anything else is refused before any program starts.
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
    // and keeps this test's environment alone.
    tool_ = scratch_ / "kvldeppc.exe";
    fs::create_symlink(VXTOOLSTANDIN_PROGRAM, tool_);
  }

  vx::testing::ProgramResult RunBatch(const std::string& line) {
    scratch_.Write("run.bat", line);
    return RunProgram({"/usr/bin/env", "VXSTANDIN_DIR=" + (scratch_ / "standin"), VXBATCH_PROGRAM,
                       scratch_ / "run.bat"},
                      scratch_.path());
  }
  std::string Record() const { return ReadText(scratch_ / "standin/kvldeppc.exe.record"); }

  vx::testing::ScratchFolder scratch_;
  std::string tool_;
};

TEST_F(BatchRunnerTest, RunsTheToolWithItsSwitchesAndCapturesItsOutput) {
  scratch_.Write("standin/kvldeppc.exe.script", "out disassembly\nexit 4\n");
  scratch_.Write("cmd file.txt", "-x ");
  auto r = RunBatch(tool_ + " -S  @\"" + (scratch_ / "cmd file.txt") + "\" > \"" +
                    (scratch_ / "out file.txt") + "\"\n");
  EXPECT_EQ(r.exitCode, 4) << r.err;
  EXPECT_EQ(ReadText(scratch_ / "out file.txt"), "disassembly\n");
  EXPECT_EQ(Record(), "run\narg -S\narg @" + (scratch_ / "cmd file.txt") + "\nresponse " +
                          (scratch_ / "cmd file.txt") + "\n-x \nend response\n");
}

TEST_F(BatchRunnerTest, RefusesEveryOtherForm) {
  const std::string cmd = scratch_ / "c.txt", err = scratch_ / "e.txt";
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
      {"empty", ""},
  };
  for (const auto& [what, line] : cases) {
    auto r = RunBatch(line);
    EXPECT_EQ(r.exitCode, 126) << what;
    EXPECT_NE(r.err.find("not a batch line this runner accepts"), std::string::npos) << what;
    EXPECT_FALSE(fs::exists(scratch_ / "standin/kvldeppc.exe.record")) << what;
    EXPECT_FALSE(fs::exists(err)) << what;
  }
  EXPECT_FALSE(fs::exists(scratch_ / "x"));
}

TEST_F(BatchRunnerTest, AToolThatCannotStartAnswers127) {
  auto r = RunBatch("no-such-tool.exe @\"" + (scratch_ / "c.txt") + "\" > \"" +
                    (scratch_ / "e.txt") + "\"\n");
  EXPECT_EQ(r.exitCode, 127);
  EXPECT_NE(r.err.find("cannot start 'no-such-tool.exe'"), std::string::npos) << r.err;
}

TEST_F(BatchRunnerTest, RunsTheModuleToolOnQuotedArgumentsWithItsErrorStreamCaptured) {
  scratch_.Write("standin/kvldeppc.exe.script", "out progress\nerr undefined: _x\nexit 3\n");
  const std::string err = scratch_ / "e.txt";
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
  const std::string tail = " 2> \"" + err + "\"";
  const std::vector<std::pair<const char*, std::string>> cases = {
      {"a bare argument", tool_ + " stage1" + tail + "\n"},
      {"an unclosed quote", tool_ + " \"stage1" + tail + "\n"},
      {"text glued to a quote", tool_ + " \"a\"b" + tail + "\n"},
      {"a command separator", tool_ + " & \"a\"" + tail + "\n"},
      {"text after the error file", tool_ + tail + " x\n"},
      {"an empty error file", tool_ + " 2> \"\"\n"},
      {"no tool", tail + "\n"},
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

TEST_F(BatchRunnerTest, AMissingBatchFileAnswers126) {
  auto r = RunProgram({VXBATCH_PROGRAM, scratch_ / "none.bat"}, scratch_.path());
  EXPECT_EQ(r.exitCode, 126);
  EXPECT_NE(r.err.find("none.bat: cannot be read"), std::string::npos) << r.err;
}

}  // namespace
