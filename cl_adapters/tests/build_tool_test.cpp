// The tool run: file names, the command and batch files, the tool run by
// the real batch runner (the stand-in tool, found through PATH), the user
// break, the logs, and the option-set operations.
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "adapter_fixture.h"

namespace vx::cl::testing {
namespace {

namespace fs = std::filesystem;
using vx::testing::ReadText;

constexpr char kTool[] = "kvcceppc.exe";

// The smallest tool a plug-in would make: the source and one switch, run,
// messages read, run log appended to the build log.
class SampleTool : public BuildTool {
 public:
  using BuildTool::BuildTool;
  VXErr Run() override {
    // A non-zero result ends the run at once, so the order of the steps decides which failure the
    // caller sees. Prepare comes first because the file names are made from the source it finds,
    // and the later steps use those names.
    if (VXErr r = Prepare()) return r;
    MakeFileNames(sourceFile);
    // Comes before the writes and the spawn, so whatever it removes belongs to an earlier run and
    // not to this one.
    if (VXErr r = DeleteTempFiles()) return r;
    // Both append helpers leave a space behind each word, so /src/main.c gives the text
    // "/src/main.c" -c with one space at its end.
    AppendQuoted(switches, sourceFile);
    AppendWord(switches, "-c");
    if (VXErr r = WriteCommandFile()) return r;
    if (VXErr r = WriteExecFile(kTool)) return r;
    if (VXErr r = SpawnTool()) return r;
    // Messages are read before the outcome is judged, because the tool's exit status matters only
    // when no error was among them.
    if (VXErr r = ParseErrorOutput(kTool)) return r;
    if (VXErr r = CheckToolOutcome(kTool, {})) return r;
    // Reached only after every check has passed, so a failed run adds nothing to the build log.
    // The text given here closes the run log.
    WriteRunLog(runLog, "[End]\n");
    buildLog.AppendRunLog(runLog);
    return kResultOk;
  }
  // For the file name checks.
  void SetDataDir(std::string dir) { dataDir = std::move(dir); }
};

class BuildToolTest : public ToolRunTest {
 protected:
  // Builds a new SampleTool for each request, so no switches carry over from an earlier compile.
  // The log is set up first, since Run appends to it at its end.
  VXErr Compile(int32_t file) {
    return Request(
        [](VXPluginPrivateContext* ctx, BuildLog& log) {
          log.SetUp(ctx);
          SampleTool tool(ctx, log);
          return tool.Run();
        },
        file);
  }

};

TEST_F(BuildToolTest, TemporaryFilesAreNamedAfterTheSourceInTheDataFolder) {
  struct Case {
    std::string dataDir, source, command, exec, error, log;
  };
  // Three of the names keep the source's last path part whole, and the log name drops just the
  // last extension: a.b.c gives a.b.c.txt but a.b.log, and Makefile, without a dot, gives
  // Makefile.log. A backslash separates folders as a slash does, and a data folder that already
  // ends in a slash gets no second one.
  const Case cases[] = {
      {"/t", "/src/main.c", "/t/main.c.txt", "/t/main.c.bat", "/t/main.c.err.txt", "/t/main.log"},
      {"/t/", "/x/main.c", "/t/main.c.txt", "/t/main.c.bat", "/t/main.c.err.txt", "/t/main.log"},
      {"/t", "C:\\proj\\src\\util.cpp", "/t/util.cpp.txt", "/t/util.cpp.bat",
       "/t/util.cpp.err.txt", "/t/util.log"},
      {"/t", "/s/a.b.c", "/t/a.b.c.txt", "/t/a.b.c.bat", "/t/a.b.c.err.txt", "/t/a.b.log"},
      {"/t", "/s/Makefile", "/t/Makefile.txt", "/t/Makefile.bat", "/t/Makefile.err.txt",
       "/t/Makefile.log"},
  };
  for (const Case& c : cases) {
    // A null context is enough here: Prepare is not called, and the names come from the two
    // strings alone.
    SampleTool tool(nullptr, log_);
    tool.SetDataDir(c.dataDir);
    tool.MakeFileNames(c.source);
    EXPECT_EQ(tool.CommandFile(), c.command);
    EXPECT_EQ(tool.ExecFile(), c.exec);
    EXPECT_EQ(tool.ErrorFile(), c.error);
    EXPECT_EQ(tool.RunLog(), c.log);
  }
  SampleTool tool(nullptr, log_);
  // The folder alone has 2001 characters. The name is expected to be exactly kMaxPath long, so an
  // overlong one is cut and not refused.
  tool.SetDataDir("/" + std::string(2000, 'd'));
  tool.MakeFileNames("/s/main.c");
  EXPECT_EQ(tool.CommandFile().size(), kMaxPath);
}

TEST_F(BuildToolTest, ARunWritesItsFilesRunsTheToolAndReportsItsMessages) {
  SetClData(true);
  std::string data = DataDir();
  int32_t file = AddSource("main.c");
  // Lines after "out" go to the tool's standard output, which the batch line redirects into the
  // error file. "err" goes past that file, and "write" creates a file from the lines that follow,
  // up to a lone dot.
  Script("out kvcceppc.exe|Compiler|Warning\n"
         "out (" + (scratch_ / "src/main.c") + "|1|0|0|0|0)\n"
         "out =implicit int\n"
         "out >int main(void)\n"
         "err this goes to standard error, not the error file\n"
         "write " + data + "/main.o\n"
         "ELF\n"
         ".\n"
         "out kvcceppc.exe|Compiler|Status\n"
         "out >1 lines compiled\n");
  EXPECT_EQ(Compile(file), 0);

  const std::string source = scratch_ / "src/main.c";
  EXPECT_EQ(ReadText(data + "/main.c.txt"), "\"" + source + "\" -c ");
  EXPECT_EQ(ReadText(data + "/main.c.bat"), "kvcceppc.exe @\"" + data + "/main.c.txt\" > \"" +
                                                data + "/main.c.err.txt\"\n");
  // Recorded by the tool itself: it got one argument, the command file behind an @, and found the
  // switches in it.
  EXPECT_EQ(Record(), "run\narg @" + data + "/main.c.txt\nresponse " + data +
                          "/main.c.txt\n\"" + source + "\" -c \nend response\n");
  EXPECT_EQ(ReadText(data + "/main.o"), "ELF\n");
  // The text after > becomes the first text and the text after = the second. Neither the Status
  // block nor the line on standard error turns into a message.
  EXPECT_EQ(Messages(),
            (std::vector<Message>{{1, "int main(void)", "implicit int", true, source, 1}}));
  // The run log holds the message in a rewritten form, with the line number in brackets behind the
  // path. The build log equals it because this is the only run in the test.
  const std::string runLog = "[Error Output]\n" + source + "(1) : int main(void)\nimplicit int\n" +
                             "[End Error Output]\n[End]\n";
  EXPECT_EQ(ReadText(data + "/main.log"), runLog);
  EXPECT_EQ(ReadText(data + "/Build.log"), runLog);
}

TEST_F(BuildToolTest, AToolErrorAnswers0x203AndTheRunLogStaysOutOfTheBuildLog) {
  SetClData(true);
  int32_t file = AddSource("bad.c");
  Script("out kvcceppc.exe|Compiler|Error\nout (bad.c|2)\nout =syntax error\nexit 1\n");
  EXPECT_EQ(Compile(file), 0x203);
  // Only the tool's own message is expected: once an error has been reported, exit status 1 adds
  // no adapter message.
  EXPECT_EQ(Messages(), (std::vector<Message>{{2, "", "syntax error", true, "bad.c", 2}}));
  // Logging is on, so the file is missing because Run returned before AppendRunLog and not because
  // of the switch.
  EXPECT_FALSE(fs::exists(DataDir() + "/Build.log"));
}

// The tool's status counts only when its messages held no error: an
// error already fails the run, and a non-zero status without one must too.
TEST_F(BuildToolTest, ANonZeroStatusWithoutAnErrorMessageIsAFailure) {
  SetClData(false);
  int32_t file = AddSource("ok.c");
  Script("exit 3\n");
  EXPECT_EQ(Compile(file), 0x203);
  EXPECT_EQ(Messages(), (std::vector<Message>{{1, "Command Line Adapter",
                                               Tool("kvcceppc.exe") + " ended with status 3 and reported no error",
                                               true, "", 0}}));
  // Without an exit line the tool ends with status 0, and a warning alone does not fail the run.
  Script("out kvcceppc.exe|Compiler|Warning\nout (ok.c|1)\nout =note\n");
  EXPECT_EQ(Compile(file), 0);
}

// The runner passes on how the tool ended, so that a tool's own status is
// never read as a signal or as the runner's failure to start it.
TEST_F(BuildToolTest, TheToolsOwnEndIsToldFromTheRunners) {
  SetClData(false);
  int32_t file = AddSource("end.c");
  struct Case {
    const char* what;
    std::string script;
    const char* signal;  // the tool ends itself by this signal instead
    bool removeTool;
    VXErr answer;
    // Empty when no message at all is expected.
    std::string message;
    std::string runner;  // a batch runner put first on PATH, as a shell script
  };
  // A shell reports signal 11 as 128 + 11 = 139, and uses 126 and 127 for a command it cannot run
  // or find. Here each of these must come out as the tool's own status. Answer 0x203 means that
  // the tool ran and failed, 10 that it could not be started or that its outcome is unknown.
  const Case cases[] = {
      {"its own status 139", "exit 139\n", nullptr, false, 0x203,
       Tool("kvcceppc.exe") + " ended with status 139 and reported no error"},
      {"its own status 126", "exit 126\n", nullptr, false, 0x203,
       Tool("kvcceppc.exe") + " ended with status 126 and reported no error"},
      {"its own status 127", "exit 127\n", nullptr, false, 0x203,
       Tool("kvcceppc.exe") + " ended with status 127 and reported no error"},
      {"its own status 255", "exit 255\n", nullptr, false, 0x203,
       Tool("kvcceppc.exe") + " ended with status 255 and reported no error"},
      {"ended by signal 11", "", "SEGV", false, 0x203,
       Tool("kvcceppc.exe") + " ended by signal 11 (SIGSEGV) and reported no error"},
      {"ended by signal 15", "", "TERM", false, 0x203,
       Tool("kvcceppc.exe") + " ended by signal 15 (SIGTERM) and reported no error"},
      {"cannot be started", "", nullptr, true, 10,
       CannotStart(DataDir() + "/end.c.bat", kTool)},
      {"a clean end", "", nullptr, false, 0, ""},
      // A runner that ends without its outcome line has run nothing known.
      {"a runner that does not say", "", nullptr, false, 10,
       "Error spawning process : \"" + DataDir() +
           "/end.c.bat\"\nvxbatch ended with status 0 without saying how the tool ended",
       "#!/bin/sh\nexit 0\n"},
      {"a runner that says something else", "", nullptr, false, 10,
       "Error spawning process : \"" + DataDir() +
           "/end.c.bat\"\nvxbatch ended with status 0 without saying how the tool ended",
       "#!/bin/sh\necho 'signal 0' >&3\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Script(c.script);
    if (c.signal != nullptr) UseSelfKillingTool(c.signal);
    if (c.removeTool) fs::remove(scratch_.path() / "tools" / kTool);
    const fs::path runner = scratch_.path() / "tools/vxbatch";
    if (!c.runner.empty()) {
      // Takes the place of the real runner. One script says nothing and the other writes "signal
      // 0" to descriptor 3; both end with status 0, which must not be taken for a tool that
      // succeeded.
      scratch_.Write("tools/vxbatch", c.runner);
      // Without the execute permission the search through PATH would not run this file.
      fs::permissions(runner, fs::perms::owner_all);
    }
    EXPECT_EQ(Compile(file), c.answer);
    // Done in every pass so that the next case gets the real runner again; fs::remove simply
    // returns false when no file was written.
    fs::remove(runner);
    std::vector<std::string> texts;
    for (const Message& m : Messages()) texts.push_back(m.text2);
    EXPECT_EQ(texts, c.message.empty() ? std::vector<std::string>{}
                                       : std::vector<std::string>{c.message});
    // These cases changed the tool in the folder that all cases share, so it has to be put back
    // before the next one.
    if (c.signal != nullptr || c.removeTool) RestoreStandInTool();
  }
}

TEST_F(BuildToolTest, APreviousRunsFilesAreRemovedFirst) {
  int32_t file = AddSource("again.c");
  // The leftover holds an Error message, so reading it in this run would turn the expected 0 into
  // 0x203.
  scratch_.Write("data/again.c.err.txt", "kvcceppc.exe|C|Error\n(x|1)\n=stale\n");
  scratch_.Write("data/again.log", "stale\n");
  Script("");
  EXPECT_EQ(Compile(file), 0);
  EXPECT_EQ(ReadText(DataDir() + "/again.log"), "[Error Output]\n[End Error Output]\n[End]\n");
}

TEST_F(BuildToolTest, AUserBreakEndsTheToolAndAnswersOne) {
  int32_t file = AddSource("slow.c");
  SetClData(false);
  // The error is written before the tool hangs, so there is something to read. Answer 1 instead of
  // 0x203 shows that the break comes first.
  Script("out kvcceppc.exe|Compiler|Error\nout (slow.c|1)\nout =never read\nhang\n");
  host_.faults().userBreak = {.at = 2};
  EXPECT_EQ(Compile(file), 1);
  // The second poll reports the break, and a count of exactly 2 means that the host is not asked
  // again.
  EXPECT_EQ(host_.counters().breakPolls, 2u);
  EXPECT_TRUE(Messages().empty()) << "no messages are read after a break";
}

TEST_F(BuildToolTest, AToolThatCannotBeFoundIsAFailureNotASuccess) {
  SetClData(false);
  // Only the tool goes away. The batch runner can still start, so the failure has to travel back
  // through it.
  fs::remove(scratch_.path() / "tools" / kTool);
  int32_t file = AddSource("lost.c");
  EXPECT_EQ(Compile(file), 10);
  std::vector<Message> m = Messages();
  ASSERT_EQ(m.size(), 1u);
  EXPECT_EQ(m[0].text2, CannotStart(DataDir() + "/lost.c.bat", "kvcceppc.exe"));
}

TEST_F(BuildToolTest, APathThatWouldChangeTheBatchLineIsRefused) {
  SetClData(false);
  // The double quote in the name would end the quoted path early in the batch line.
  int32_t file = AddSource("a\"b.c");
  EXPECT_EQ(Compile(file), 10);
  EXPECT_FALSE(fs::exists(DataDir() + "/a\"b.c.bat"));
  ASSERT_EQ(Messages().size(), 1u);
  // The message names the execute file, so WriteCommandFile had already passed; this check belongs
  // to writing the batch file.
  EXPECT_EQ(Messages()[0].text2, "Error opening execute file : " + DataDir() +
                                     "/a\"b.c.bat (a path holds a double quote or a line break)");
}

TEST_F(BuildToolTest, AnUnwritableDataFolderAnswersTen) {
  SetClData(false);
  host_.project().dataFolder = scratch_ / "no-such-folder";
  int32_t file = AddSource("x.c");
  EXPECT_EQ(Compile(file), 10);
  ASSERT_EQ(Messages().size(), 1u);
  // The missing folder is not created. The command file is the first one written, so it is the one
  // named.
  EXPECT_EQ(Messages()[0].text2,
            "Error opening command file : " + (scratch_ / "no-such-folder") + "/x.c.txt (No such file or directory)");
}

TEST_F(BuildToolTest, PrepareReportsTheHostCallThatFailed) {
  host_.project().dataFolder.clear();
  int32_t file = AddSource("x.c");
  // The host's own result is passed on, not the 10 used for files that cannot be written, and the
  // message shows its number.
  EXPECT_EQ(Compile(file), kDirNotFound);
  EXPECT_EQ(Messages(), (std::vector<Message>{{1, "Command Line Adapter",
                                               "VXGetTargetDataDirectory API failed.\nVXResult : -120.",
                                               true, "", 0}}));
  // With the folder back, the file number is the only thing left to fail: one source was added,
  // and 7 does not name it.
  host_.project().dataFolder = DataDir();
  EXPECT_EQ(
      Request([](VXPluginPrivateContext* ctx, BuildLog& log) { return SampleTool(ctx, log).Run(); },
              7),
      kParamErr);
  EXPECT_EQ(Messages()[0].text2, "VXGetFileInfo API failed on filenumber 7.\nVXResult : -50.");
}

TEST_F(BuildToolTest, TheBuildLogFollowsTheLastRequestThatFoundItsFolder) {
  SetClData(true);
  Request([](VXPluginPrivateContext* ctx, BuildLog& log) {
    log.SetUp(ctx);
    return VXErr{0};
  });
  EXPECT_EQ(log_.Path(), DataDir() + "/Build.log");
  EXPECT_TRUE(log_.Enabled());
  // The next request has no folder and finds the log switch off. Path and switch both stay as the
  // first request left them, so the message still lands in the old Build.log.
  host_.project().dataFolder.clear();
  SetClData(false);
  Request([](VXPluginPrivateContext* ctx, BuildLog& log) {
    log.SetUp(ctx);
    ReportAdapterError(ctx, log, "100% done");
    return VXErr{0};
  });
  EXPECT_EQ(log_.Path(), DataDir() + "/Build.log");
  EXPECT_TRUE(log_.Enabled());
  // In a printf format "% d" would be a conversion, so the text survives only if it is never used
  // as one.
  EXPECT_EQ(ReadText(DataDir() + "/Build.log"), "100% done") << "written as it stands";
}

TEST_F(BuildToolTest, WithTheLogSwitchOffNothingReachesTheBuildLog) {
  SetClData(false);
  Request([](VXPluginPrivateContext* ctx, BuildLog& log) {
    log.SetUp(ctx);
    ReportAdapterError(ctx, log, "message");
    // Tries the second way into the log: a direct write must be held back just like an adapter
    // message.
    log.Write("line\n");
    return VXErr{0};
  });
  EXPECT_FALSE(log_.Enabled());
  EXPECT_FALSE(fs::exists(DataDir() + "/Build.log"));
  // Without the panel's record, logging is off too.
  host_.project().panels.clear();
  Request([](VXPluginPrivateContext* ctx, BuildLog& log) {
    log.SetUp(ctx);
    return VXErr{0};
  });
  EXPECT_FALSE(log_.Enabled());
  EXPECT_EQ(Messages().at(0).text2, "Unable to read preferences for panel GCN CL Data");
}

TEST_F(BuildToolTest, AdapterMessagesAreCutTo1023Characters) {
  Request([](VXPluginPrivateContext* ctx, BuildLog& log) {
    ReportAdapterError(ctx, log, std::string(3000, 'm'));
    return VXErr{0};
  });
  EXPECT_EQ(Messages().at(0).text2.size(), 1023u);
}

// An option set with nothing of its own, to reach the shared operations.
class PlainSettings : public Pref_Settings {
 public:
  using Pref_Settings::Pref_Settings;
  // Both overrides answer 0 and touch nothing, so the tests see only what the base class's
  // operations do.
  VXErr BuildSwitches(std::string&) override { return 0; }
  VXErr ReadPanels() override { return 0; }
};

TEST_F(BuildToolTest, SwitchTextOperations) {
  std::string s;
  AppendWord(s, "-c");
  AppendQuoted(s, "/a b/c.c");
  PlainSettings set(nullptr, log_);
  set.AddOnOffSwitch(s, true, "-on", "-off");
  set.AddOnOffSwitch(s, false, "-on", "-off");
  // An empty text still adds its space, while the null text on the next line adds nothing. That is
  // why the expected string ends in two spaces.
  set.AddOnOffSwitch(s, false, "-x", "");
  set.AddOnOffSwitch(s, true, nullptr, "-never");
  EXPECT_EQ(s, "-c \"/a b/c.c\" -on -off  ");

  // The first byte is the length, 5. A buffer of 4 holds three characters and the closing zero, so
  // "hello" is cut to "hel".
  const uint8_t counted[] = {5, 'h', 'e', 'l', 'l', 'o'};
  char buffer[4];
  CopyCountedString(counted, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "hel");
  char big[16];
  CopyCountedString(counted, big, sizeof big);
  EXPECT_STREQ(big, "hello");
}

TEST_F(BuildToolTest, AccessPathsComeProjectFirstThenSystemAfterTheMarker) {
  std::string switches;
  Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
    return PlainSettings(ctx, log).AddAccessPaths(switches);
  });
  // The marker is written even when there are no paths at all.
  EXPECT_EQ(switches, "-I- ");

  // The flag on a path chooses between -ir for true and -i for false.
  host_.project().userPaths = {{"/p/include", true}, {"/p/src", false}};
  host_.project().systemPaths = {{"/sys/inc", false}};
  host_.project().noSystemPaths = true;
  // AddAccessPaths appends, so the marker from the first call has to be cleared.
  switches.clear();
  Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
    return PlainSettings(ctx, log).AddAccessPaths(switches);
  });
  EXPECT_EQ(switches,
            "-nosyspath -ir \"/p/include\" -i \"/p/src\" -I- -i \"/sys/inc\" ");
}

TEST_F(BuildToolTest, APanelRecordIsCopiedZeroFilledOrCut) {
  host_.SetPanel("Short", std::vector<uint8_t>{1, 2, 3});
  host_.SetPanel("Long", std::vector<uint8_t>(64, 7));
  struct EightBytes {
    uint8_t bytes[8];
  } record;
  // Filled with a value other than zero, so the zeros expected behind 1, 2, 3 can only come from
  // ReadNamedPanel.
  std::memset(&record, 0xEE, sizeof record);
  EXPECT_EQ(Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
              return PlainSettings(ctx, log).ReadNamedPanel("Short", record);
            }),
            0);
  EXPECT_EQ(std::vector<uint8_t>(record.bytes, record.bytes + 8),
            (std::vector<uint8_t>{1, 2, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
              return PlainSettings(ctx, log).ReadNamedPanel("Long", record);
            }),
            0);
  // The stored record has 64 bytes, and only as many as the caller's type holds, 8, are taken.
  EXPECT_EQ(std::vector<uint8_t>(record.bytes, record.bytes + 8), std::vector<uint8_t>(8, 7));
  EXPECT_EQ(Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
              return PlainSettings(ctx, log).ReadNamedPanel("Missing", record);
            }),
            kNotFound);
  EXPECT_EQ(Messages().at(0).text2, "Unable to read preferences for panel Missing");
}

TEST_F(BuildToolTest, TheEntryEndsEveryRequestWithItsAnswer) {
  // Replaces the plug-in's request handler: request 0 succeeds and the others go unhandled, which
  // the host sees as 2. The entry must mark the request done in either case.
  Action() = [](VXPluginPrivateContext*, BuildLog&, int32_t request) -> VXErr {
    return request == 0 ? 0 : kResultUnhandled;
  };
  for (int32_t request : {-2, 0, 1, 5}) {
    const host::RequestRecord& r = host_.Run(plugin_, request);
    EXPECT_TRUE(r.done);
    EXPECT_EQ(r.result, request == 0 ? 0 : 2);
  }
}

}  // namespace
}  // namespace vx::cl::testing
