// The reader of the tools' parseable messages, fed error files line by line.
#include <string>
#include <vector>

#include "adapter_fixture.h"

namespace vx::cl::testing {
namespace {

// Each test writes a tool's error output to a file, runs ParseToolErrorOutput on it inside a host
// request, and compares the answer, the messages the host received, the statistics or the run log.
// In the format fed here, a header of tool, component and kind separated by bars opens a message;
// a location in parentheses, a text line starting with '=' and context lines starting with '>' may
// follow. The next header or the end of the file completes the message.
constexpr char kMessagesTool[] = "kvcceppc.exe";
// The reader's own complaints carry this name as their first text, where a tool's message has its
// context lines.
const std::string kAdapter = "Command Line Adapter";

struct ReaderCase {
  const char* what;
  std::string output;
  VXErr answer;
  std::vector<Message> messages;
};

class ToolMessagesTest : public AdapterTest {
 protected:
  VXErr Read(const std::string& output, Statistics* statistics = nullptr) {
    // This relative path and the DataDir() path below must name the same file, or the reader would
    // not see the output.
    scratch_.Write("data/t.err.txt", output);
    return Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
      return ParseToolErrorOutput(ctx, log, kMessagesTool, DataDir() + "/t.err.txt", RunLog(),
                                  statistics);
    });
  }
  std::string RunLog() const { return DataDir() + "/t.log"; }
};

TEST_F(ToolMessagesTest, MessagesAreReportedWithTheirLevelsLocationsAndTexts) {
  // An expected message lists level (0 note, 1 warning, 2 error), joined context lines, text,
  // whether a text line was taken, file and line number. Of "(/src/a.c|12|3|9|1|2)" only the path
  // and 12 are kept. An Error makes the answer 0x203, while an Alert has the same level 2 but
  // answers 0.
  const ReaderCase cases[] = {
      {"empty output", "", 0, {}},
      {"lines before the first header",
       "### kvcceppc.exe Compiler:\nkvcceppc.exe\n=text\n>context\n",
       0,
       {}},
      {"a warning with everything",
       "kvcceppc.exe|Compiler|Warning\n(/src/a.c|12|3|9|1|2)\n=unused variable 'x'\n"
       ">  int x;\n>      ^\n",
       0,
       {{1, "  int x;\n      ^", "unused variable 'x'", true, "/src/a.c", 12}}},
      {"an error fails the run",
       "kvcceppc.exe|Compiler|Error\n(/src/a.c|3)\n=undefined identifier\n>foo();\n", 0x203,
       {{2, "foo();", "undefined identifier", true, "/src/a.c", 3}}},
      {"an alert shows as an error without failing",
       "kvcceppc.exe|Driver|Alert\n(|0)\n=out of memory\n", 0,
       {{2, "", "out of memory", true, "", 0}}},
      {"a note has context lines only",
       "kvcceppc.exe|Linker|Note\n>first\nignored\n>second\n", 0,
       {{0, "first\nsecond", "", false, "", 0}}},
      {"two headers in a row",
       "kvcceppc.exe|C|Warning\nkvcceppc.exe|C|Warning\n(x.c|1)\n=t\n", 0,
       {{1, "", "", false, "", 0}, {1, "", "t", true, "x.c", 1}}},
      {"a header must match the tool name's letter case",
       "KVCCEPPC.EXE|C|Error\n(x.c|1)\n=t\n", 0, {}},
      {"another tool's header is no header",
       "kvasmeppc.exe|A|Error\n(x.s|1)\n=t\n", 0, {}},
      {"a component may hold bars",
       "kvcceppc.exe|Compiler|Front|Error\n(y.c|7)\n=bad\n", 0x203,
       {{2, "", "bad", true, "y.c", 7}}},
      {"a context line in place of the location",
       "kvcceppc.exe|C|Warning\n>where\n=not a text here\n>more\n", 0,
       {{1, "where\nmore", "", false, "", 0}}},
      {"a text line without '=' is dropped",
       "kvcceppc.exe|C|Warning\n(z.c|2)\nplain\n>ctx\n", 0,
       {{1, "ctx", "", false, "z.c", 2}}},
      {"a line number that is no number",
       "kvcceppc.exe|C|Warning\n(z.c|abc)\n=t\n", 0, {{1, "", "t", true, "z.c", 0}}},
      {"a location without a line",
       "kvcceppc.exe|C|Warning\n(z.c\n=t\n", 0, {{1, "", "t", true, "z.c", 0}}},
      {"an unknown kind is reported and its lines skipped",
       "kvcceppc.exe|C|Remark\n(q.c|1)\n=t\n>c\nkvcceppc.exe|C|Warning\n(r.c|2)\n=u\n", 0,
       {{1, kAdapter, "Unknown type 'Remark' found in error output", true, "", 0},
        {2, "", "", false, "", 0},
        {1, "", "u", true, "r.c", 2}}},
      {"lines ending in CR LF",
       "kvcceppc.exe|C|Error\r\n(w.c|5)\r\n=t\r\n>c\r\n", 0x203,
       {{2, "c", "t", true, "w.c", 5}}},
      {"a status message is not reported",
       "kvcceppc.exe|Compiler|Status\n> 10 lines compiled\n", 0, {}},
  };
  for (const ReaderCase& c : cases) {
    EXPECT_EQ(Read(c.output), c.answer) << c.what;
    // Compared as a whole list, so Messages() has to hold the latest request's messages only, in
    // the order they were reported.
    EXPECT_EQ(Messages(), c.messages) << c.what;
  }
}

TEST_F(ToolMessagesTest, StatusLinesFillTheStatistics) {
  Statistics s;
  EXPECT_EQ(Read("kvcceppc.exe|Compiler|Status\n"
                 "> 1234 lines compiled\n"
                 "  56 bytes code\n"
                 ">7 bytes init'd data\n"
                 ">8 bytes uninit'd data\n"
                 ">nothing to count\n"
                 ">99999999999 bytes code\n"
                 "kvcceppc.exe|Compiler|Note\n"
                 ">1 lines compiled\n",
                 &s),
            0);
  // The Note at the end also says "1 lines compiled"; the count stays 1234 because only lines
  // under a Status header are counted.
  EXPECT_EQ(s.linesCompiled, 1234);
  EXPECT_EQ(s.codeBytes, INT32_MAX) << "a later line overwrites; a huge count is held in range";
  // "uninit'd data" contains "init'd data", so a loose match on the later line would turn this 7
  // into 8.
  EXPECT_EQ(s.initializedDataBytes, 7);
  EXPECT_EQ(s.uninitializedDataBytes, 8);
}

TEST_F(ToolMessagesTest, MessagesAreCopiedIntoTheRunLog) {
  EXPECT_EQ(Read("kvcceppc.exe|C|Warning\n(/s/a.c|12)\n=unused\n>int x;\n"
                 "kvcceppc.exe|C|Note\n>linking\n"
                 "kvcceppc.exe|C|Error\n(/s/b.c|x)\n=bad\n"),
            0x203);
  // Location and context share the first line and the text follows on its own. A note has a fixed
  // prefix and no text line. The error's line number "x" is no number, so its location is left
  // out, and with no context either its first line is empty.
  EXPECT_EQ(vx::testing::ReadText(RunLog()),
            "/s/a.c(12) : int x;\nunused\n"
            "Information Message : linking\n"
            "\nbad\n");
}

TEST_F(ToolMessagesTest, LongLinesArriveInPieces) {
  std::string longContext(1500, 'x');
  std::string longPath(400, 'p');
  EXPECT_EQ(Read("kvcceppc.exe|C|Warning\n(" + longPath + "|4)\n=t\n>" + longContext + "\n"), 0);
  std::vector<Message> m = Messages();
  ASSERT_EQ(m.size(), 1u);
  // The first piece is 1023 characters: the '>' and 1022 of the x's. The other 478 come as a piece
  // without a leading '>' and are dropped.
  EXPECT_EQ(m[0].text1, std::string(1022, 'x')) << "the rest of the line starts no context line";
  EXPECT_EQ(m[0].file, std::string(259, 'p')) << "the host's path field holds 259 characters";
}

TEST_F(ToolMessagesTest, AMissingErrorFileIsReportedAndAnswersTen) {
  std::string missing = DataDir() + "/none.err.txt";
  // Calls the reader directly, because Read would create the file first.
  EXPECT_EQ(Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
              return ParseToolErrorOutput(ctx, log, kMessagesTool, missing, "", nullptr);
            }),
            10);
  EXPECT_EQ(Messages(), (std::vector<Message>{{1, kAdapter,
                                               "Unable to open error output file " + missing,
                                               true, "", 0}}));
}

}  // namespace
}  // namespace vx::cl::testing
