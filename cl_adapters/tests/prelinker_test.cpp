// The pre-link script runner: which scripts it takes, where and how it runs
// them (a real shell on a real script), what it reports and answers.
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "queltor.h"
#include "vx/ide_host/host.h"
#include "vx/testing/test_support.h"

namespace vx::cl::testing {
namespace {

namespace fs = std::filesystem;
using prelinker::CQueltor;
using vx::testing::ReadText;

// The fixture sets up a scratch project, and each case picks a script by writing the raw bytes of
// the panel record with Choose. Link then sends request 0 and sorts the resulting messages into
// errors and warnings. The test scripts write to ran.txt in the scratch folder, which is how a
// case learns whether, where and with what argument a script ran. Other cases use CQueltor
// directly for its path rules and argument passing, and the last one runs the built module.
class PreLinkerTest : public ::testing::Test {
 protected:
  PreLinkerTest() : plugin_(host_.AddPlugin("PreLinker", &prelinker::PreLinkerMain)) {
    scratch_.Write("proj/p.mcp", "");
    host_.project().projectFile = scratch_ / "proj/p.mcp";
  }

  // The panel record choosing a script: root 0 is an absolute path, 1 one
  // relative to the project's folder.
  void Choose(const std::string& path, uint8_t root = 0, size_t recordSize = 776) {
    // The buffer is at least 776 bytes while it is filled, so the fixed offsets are in range even
    // for a 2-byte record. It is cut to the asked size afterwards.
    std::vector<uint8_t> record(std::max<size_t>(recordSize, 776));
    record[0] = 1;
    record[2] = root;
    // The path starts at byte 4, leaving 772 bytes. Copying at most 771 keeps a zero at the end.
    std::memcpy(&record[4], path.data(), std::min<size_t>(path.size(), 771));
    record.resize(recordSize);
    host_.SetPanel(prelinker::kPanelName, record);
  }

  // A script that records its folder and its arguments.
  std::string WriteScript(const std::string& relative, int exitCode = 0) {
    // The shell parses this path inside the script, so it is quoted in case the scratch folder's
    // name holds special characters.
    const std::string record = vx::testing::ShellQuoted(scratch_ / "ran.txt");
    // The first line written is the working folder. The second is the argument count and the first
    // argument, so one empty argument gives "1:".
    scratch_.Write(relative, "pwd > " + record + "\necho \"$#:$1\" >> " + record + "\nexit " +
                                 std::to_string(exitCode) + "\n");
    return scratch_ / relative;
  }

  struct Outcome {
    int32_t answer;
    short doneResult;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
  };
  Outcome Link() {
    const host::RequestRecord& r = host_.Run(plugin_, 0);
    Outcome out{r.result, r.doneResult, {}, {}};
    // Asking by the request's index keeps messages from earlier Link calls in the same test out of
    // this outcome.
    for (const host::Event& e : host_.EventsOf(host::EventKind::Message, r.index)) {
      // Level 2 is an error and 1 a warning. Any other level fails the test here, though its text
      // still lands among the warnings.
      EXPECT_TRUE(e.level == 2 || e.level == 1) << e.level;
      EXPECT_FALSE(e.hasText2);
      (e.level == 2 ? out.errors : out.warnings).push_back(e.text1);
    }
    for (host::EventKind kind : {host::EventKind::Leak, host::EventKind::Problem})
      for (const host::Event& e : host_.EventsOf(kind, r.index)) ADD_FAILURE() << e.text1;
    return out;
  }

  // Built first and destroyed last, so the folder exists for as long as the host does. host_ must
  // likewise come before plugin_, which refers to a plugin added to it.
  vx::testing::ScratchFolder scratch_;
  host::Host host_;
  host::Plugin& plugin_;
};

constexpr char kNotSpecified[] = "Script (Batch or Command) file is not specified.";
constexpr char kNotStarted[] = "An error occurred trying to execute batch file.";

TEST_F(PreLinkerTest, TheChosenScriptRunsInItsOwnFolder) {
  // The space in the folder name and the upper-case extension are both part of the test.
  const std::string script = WriteScript("Build Tools/prelink.CMD");
  Choose(script);
  Outcome o = Link();
  EXPECT_EQ(o.answer, 0);
  EXPECT_EQ(o.doneResult, 0);
  EXPECT_TRUE(o.errors.empty());
  // Its folder is the current one, and it gets one empty argument.
  EXPECT_EQ(ReadText(scratch_ / "ran.txt"), (scratch_ / "Build Tools") + "\n1:\n");
}

TEST_F(PreLinkerTest, WhatIsReportedAndAnswered) {
  WriteScript("proj/fails.bat", 3);
  // This file does exist, so its refusal below comes from its name and not from a missing file.
  WriteScript("proj/prelink.bat.txt");
  // It writes ran.txt before killing its own shell, whose process id is $$. The case therefore
  // sees both that it ran and that signal 9 ended it.
  scratch_.Write("proj/killed.cmd", "echo ran > " + vx::testing::ShellQuoted(scratch_ / "ran.txt") +
                                        "\nkill -KILL $$\n");
  struct Case {
    const char* what;
    std::string path;
    uint8_t root;
    std::vector<std::string> errors;
    bool ran;
    // The script's failure keeps the answer but is warned of.
    std::vector<std::string> warnings = {};
  };
  // A name without a script extension is refused as not specified before anything starts. A name
  // that passes but cannot be run gives the other error. With root 1, "fails.bat" resolves to
  // proj/fails.bat, as its warning shows.
  const Case cases[] = {
      {"failing script, relative to the project", "fails.bat", 1, {}, true,
       {"The pre-link script " + (scratch_ / "proj/fails.bat") + " ended with status 3"}},
      {"script killed by a signal", scratch_ / "proj/killed.cmd", 0, {}, true,
       {"The pre-link script " + (scratch_ / "proj/killed.cmd") + " ended by signal 9 (SIGKILL)"}},
      {"not a script", scratch_ / "proj/prelink.bat.txt", 0, {kNotSpecified}, false},
      {"no extension", scratch_ / "proj/prelink", 0, {kNotSpecified}, false},
      {"nothing chosen", "", 0, {kNotSpecified}, false},
      {"missing script", scratch_ / "proj/gone.bat", 0, {kNotStarted}, false},
      {"a folder named like a script", scratch_ / "proj", 0, {kNotSpecified}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the trace of the case before, which would otherwise make a script that never ran
    // look as if it had.
    fs::remove(scratch_ / "ran.txt");
    Choose(c.path, c.root);
    Outcome o = Link();
    // The answer is 0 in each row, so the messages are the only sign of trouble.
    EXPECT_EQ(o.answer, 0);
    EXPECT_EQ(o.errors, c.errors);
    EXPECT_EQ(o.warnings, c.warnings);
    EXPECT_EQ(fs::exists(scratch_ / "ran.txt"), c.ran);
  }
  // A folder with a script's extension passes the name check and fails only when it is started.
  fs::create_directories(scratch_ / "proj/dir.bat");
  Choose(scratch_ / "proj/dir.bat");
  EXPECT_EQ(Link().errors, std::vector<std::string>{kNotStarted});
}

TEST_F(PreLinkerTest, AShortRecordReadsAsNoChoice) {
  // Two bytes end before the root at byte 2 and the path at byte 4, so neither can be read from
  // the record.
  Choose("", 0, 2);
  Outcome o = Link();
  EXPECT_EQ(o.answer, 0);
  EXPECT_EQ(o.errors, std::vector<std::string>{kNotSpecified});
}

TEST_F(PreLinkerTest, AnUnreadablePanelIsTheAnswer) {
  // Choose was not called, so the panel has no record to read. The host's code becomes the answer,
  // with no message.
  Outcome o = Link();
  EXPECT_EQ(o.answer, kNotFound);
  EXPECT_EQ(o.doneResult, kNotFound);
  EXPECT_TRUE(o.errors.empty());
}

TEST_F(PreLinkerTest, TheArgumentTextIsOneArgumentNeverShellText) {
  const std::string script = WriteScript("s/run.bat");
  // Split or evaluated by a shell, this text would create "pwned" in the scratch folder or "x" in
  // the working folder. It must instead arrive whole as $1, with a count of 1.
  const std::string hostile = "a b\" ; touch \"" + (scratch_ / "pwned") + "\" $(touch x) `id`";
  // The third argument replaces the script's own folder as the working one: the script is in s,
  // but it runs in proj.
  CQueltor runner(script, hostile.c_str(), (scratch_ / "proj").c_str());
  EXPECT_EQ(runner.Run(), CQueltor::kDone);
  EXPECT_EQ(ReadText(scratch_ / "ran.txt"), (scratch_ / "proj") + "\n1:" + hostile + "\n");
  EXPECT_FALSE(fs::exists(scratch_ / "pwned"));
  EXPECT_FALSE(fs::exists(scratch_ / "proj/x"));
}

TEST(PreLinkerScripts, WhichPathsAreScripts) {
  const CQueltor runner("", nullptr, nullptr);
  struct Case {
    const char* path;
    bool script;
  };
  // Only the end of the last path part counts, in either letter case. The ".bat" in
  // "/x.bat/prelink" belongs to a folder, and ".cmd" passes with nothing before its dot.
  const Case cases[] = {
      {"C:\\Build Tools\\prelink.CMD", true}, {"/x/prelink.bat", true}, {"a.Bat", true},
      {"prelink.bat.txt", false},            {"prelink", false},       {".cmd", true},
      {"/x.bat/prelink", false},             {"prelink.bats", false},
  };
  for (const Case& c : cases) EXPECT_EQ(runner.IsScript(c.path), c.script) << c.path;
  EXPECT_STREQ(runner.ErrorText(1), kNotSpecified);
  EXPECT_STREQ(runner.ErrorText(2), kNotStarted);
  EXPECT_EQ(runner.ErrorText(0), nullptr);
  // The working folder is the script's own, with its separator.
  EXPECT_EQ(CQueltor("C:\\Build Tools\\prelink.CMD", nullptr, nullptr).WorkingFolder(),
            "C:\\Build Tools\\");
  // Without a separator in the path there is no folder to name, so the text is empty.
  EXPECT_EQ(CQueltor("prelink.bat", nullptr, nullptr).WorkingFolder(), "");
}

TEST_F(PreLinkerTest, TheModuleDescribesItselfAndAnswersItsRequests) {
  vx::testing::ProgramResult d = vx::testing::RunProgram(
      {VXHOST_PROGRAM, "--describe", QUELTORPRELINKER_PLUGIN}, scratch_.path());
  ASSERT_EQ(d.exitCode, 0) << d.err;
  // The module's description is compared as a whole with the stored text, so a change to it needs
  // that file updated too.
  EXPECT_EQ(d.out,
            ReadText(std::string(VX_SOURCE_DIR) + "/cl_adapters/tests/QueltorPreLinker.describe"));
  host::Plugin& plugin = host_.LoadPlugin("QueltorPreLinker", QUELTORPRELINKER_PLUGIN);
  // Unlike the panel, this plugin must mark each of these requests as done, including the ones it
  // answers with 2.
  for (auto [request, answer] : std::vector<std::pair<int32_t, short>>{
           {-2, 0}, {2, 0}, {1, 2}, {3, 2}, {-8, 2}, {-1, 0}}) {
    const host::RequestRecord& r = host_.Run(plugin, request);
    EXPECT_EQ(r.result, answer) << request;
    EXPECT_TRUE(r.done) << request;
  }
  Choose(WriteScript("m/go.bat"));
  const host::RequestRecord& r = host_.Run(plugin, 0);
  EXPECT_EQ(r.doneResult, 0);
  EXPECT_EQ(ReadText(scratch_ / "ran.txt"), (scratch_ / "m") + "\n1:\n");
}

}  // namespace
}  // namespace vx::cl::testing
