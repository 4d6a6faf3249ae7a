// The tool output parsers and the tool message form, over small captured
// outputs, with the Build pane of an in-memory Visual Studio instance file.
#include <gtest/gtest.h>

#include <fstream>

#include "parsers.h"
#include "vx/testing/test_support.h"
#include "vx/vs/instance_folder.h"
#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

struct Pane {
  Pane() : folder(scratch.path() / "vs") {
    vs::SolutionData s;
    s.fullName = L"game.sln";
    instance = folder.Register(s);
    pane = folder.OpenPane(instance, L"Build", true);
    driver.output.SetBuildPane(pane.get());
  }
  // What the driver gathered for the pane is given to it first.
  std::vector<vs::TaskItem> Tasks() {
    driver.output.Flush();
    return folder.Read(instance).tasks;
  }

  vx::testing::ScratchFolder scratch;
  vs::InstanceFolder folder;
  std::filesystem::path instance;
  std::unique_ptr<vs::OutputPane> pane;
  Driver driver;
};

enum Dialect { kAsm, kParseable, kVu };

struct Expected {
  std::wstring text, description, file;
  int line;
  int priority;
};

struct ParserCase {
  const char* what;
  Dialect dialect;
  std::string output;
  std::vector<Expected> messages;
  int errors, warnings;
};

TEST(ToolOutputParsers, EachDialectGivesItsMessages) {
  const ParserCase cases[] = {
      {"parseable with location, source and two lines", kParseable,
       "|cc|Error\n(a.c|12|3|4)\n= x = y;\n>bad\n>worse\n",
       {{L"a.c(12) : Compiler Error :  (x = y; )\n\tbad\n\tworse\n\n", L"Compiler Error : bad\nworse \n", L"a.c", 12, 3}},
       1, 0},
      {"a Note record counts nothing", kParseable, "|cc|Note\n(a.c|1|0|0)\n>just saying\n", {}, 0, 0},
      {"no location: no file prefix", kParseable, "|ld|Warning\n>undefined: main\n",
       {{L"Compiler Warning : undefined: main\n", L"Compiler Warning : undefined: main\n\n", L"", 0, 2}}, 0, 1},
      {"a header right after a header drops the first", kParseable, "|cc|Error\n|cc|Error\n>second\n",
       {{L"Compiler Error : second\n", L"Compiler Error : second\n\n", L"", 0, 3}}, 1, 0},
      {"assembler message with its source line", kAsm,
       "File \"a.s\" Line 7 # Error: bad operand\n   addi r3,r3\n\n",
       {{L"a.s(7) : Compiler Error : bad operand (   addi r3,r3)\n", L"Compiler Error : bad operand\n", L"a.s", 7, 3}},
       1, 0},
      {"assembler message with an empty source line", kAsm, "File \"b.s\" Line 9 # Warning: odd\n\n\n",
       {{L"b.s(9) : Compiler Warning : odd\n", L"Compiler Warning : odd\n", L"b.s", 9, 2}}, 0, 1},
      {"VU lines keep a drive in the file name", kVu, "first line\nC:\\src\\a.vsm:14: Error: no such register\n",
       {{L"C:\\src\\a.vsm(14) : Compiler Error : no such register\n", L"Compiler Error : no such register\n",
         L"C:\\src\\a.vsm", 14, 3}},
       1, 0},
      {"lines that fit no dialect are skipped", kVu, "x\nno colons here\n", {}, 0, 0},
  };
  for (const ParserCase& c : cases) {
    Pane p;
    std::string list = (p.scratch.path() / "out.vxl").string();
    std::ofstream(list, std::ios::binary) << c.output;
    std::unique_ptr<MessageParser> parser;
    // The quotes a runner may leave around the path are taken off.
    std::string quoted = "\"" + list + "\"";
    if (c.dialect == kAsm) parser = std::make_unique<AsmMessageParser>(p.driver, kAppCompiler, quoted);
    if (c.dialect == kParseable) parser = std::make_unique<ParseableMessageParser>(p.driver, kAppCompiler, quoted);
    if (c.dialect == kVu) parser = std::make_unique<VuMessageParser>(p.driver, kAppCompiler, quoted);
    int32_t errors = 10, warnings = 20;
    bool found = parser->ProcessListFile(errors, warnings);
    EXPECT_EQ(found, c.errors + c.warnings > 0) << c.what;
    EXPECT_EQ(errors, 10 + c.errors) << c.what;
    EXPECT_EQ(warnings, 20 + c.warnings) << c.what;
    std::vector<vs::TaskItem> tasks = p.Tasks();
    ASSERT_EQ(tasks.size(), c.messages.size()) << c.what;
    for (size_t i = 0; i < tasks.size(); ++i) {
      EXPECT_EQ(tasks[i].text, c.messages[i].text) << c.what;
      EXPECT_EQ(tasks[i].description, c.messages[i].description) << c.what;
      EXPECT_EQ(tasks[i].file, c.messages[i].file) << c.what;
      EXPECT_EQ(tasks[i].line, c.messages[i].line) << c.what;
      EXPECT_EQ(tasks[i].priority, c.messages[i].priority) << c.what;
      EXPECT_EQ(tasks[i].subcategory, L"Compiler") << c.what;
    }
  }
}

TEST(OutputForms, BannersBoxesAndMessagesWithoutAPane) {
  vx::testing::ScratchFolder scratch;
  Driver d;
  std::string logPath = (scratch.path() / "log").string();
  std::FILE* log = std::fopen(logPath.c_str(), "w");
  d.output.SetLogFile(log);
  ::testing::internal::CaptureStdout();
  d.output.OutputText("100% done\n");
  d.output.VerbosePrintf("only in the log\n");
  d.output.SetVerbose(true);
  d.output.SetVerbose(true);  // once on, a second switch writes nothing
  d.output.VerboseBanner("Command Line Echo");
  d.output.VerboseBanner(std::string(72, 'T'));
  d.output.ReportMessage(kAppCompiler, kError, "a.c", 12, "bad", nullptr);
  d.output.ReportMessage(kAppLinker, kWarning, nullptr, 0, "no line end", nullptr);
  std::string console = ::testing::internal::GetCapturedStdout();
  std::fclose(log);
  std::string logText = vx::testing::ReadText(logPath);

  const std::string stars(75, '*');
  EXPECT_EQ(console.substr(0, 10), "100% done\n");
  EXPECT_EQ(console.find("only in the log"), std::string::npos);
  EXPECT_NE(logText.find("only in the log\n"), std::string::npos);
  EXPECT_EQ(console.find(stars + "\nVxclTool -- Verbose Mode Activated\n" + stars + "\n\n.\n"), 10u);
  EXPECT_EQ(console.rfind("Verbose Mode Activated"), console.find("Verbose Mode Activated"));
  EXPECT_NE(console.find(".\n   " + std::string(25, '_') + "\n__/  Command Line Echo  \\" + std::string(50, '_') +
                         "\n" + std::string(75, '=') + "\n"),
            std::string::npos);
  EXPECT_NE(console.find("   " + std::string(76, '_') + "\n__/  " + std::string(72, 'T') + "  \n"), std::string::npos);
  // Without a pane, tool messages reach standard output as well as the log.
  EXPECT_NE(console.find("a.c(12) : Compiler Error : bad\nLinker Warning : no line end"), std::string::npos) << console;
  EXPECT_NE(logText.find("a.c(12) : Compiler Error : bad\nLinker Warning : no line end"), std::string::npos) << logText;
}

}  // namespace
}  // namespace vx::vsb
