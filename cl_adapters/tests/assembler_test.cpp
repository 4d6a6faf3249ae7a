// The assembler adapter: its switches, its run of the (stand-in) assembler
// through the batch runner, dependencies, the stored object record and its
// self-description.
#include <filesystem>
#include <string>
#include <vector>

#include "adapter_fixture.h"
#include "assembler_tool.h"
#include "vx/testing/dependency_forms.h"

namespace vx::cl::testing {
namespace {

namespace fs = std::filesystem;
using vx::testing::InMakeForm;
using vx::testing::ReadText;

class AssemblerTest : public ToolRunTest {
 protected:
  AssemblerTest() : ToolRunTest("kvasmeppc.exe") {}

  // The order matters: SetClData replaces the whole GCN CL Data record with a zeroed one, so the
  // extra switches can only be patched into the host's bytes after it. Copying at most size - 1
  // characters leaves the field's last byte zero, which ends the text.
  void Install(const std::vector<uint8_t>& panel, bool log = false,
               const std::string& extra = "") {
    host_.SetPanel("PPC EABI Assembler", panel);
    SetClData(log);
    auto* data = reinterpret_cast<GcnClData*>(host_.PanelBytes(kGcnClDataPanel).data());
    std::strncpy(data->assemblerSwitches, extra.c_str(), sizeof data->assemblerSwitches - 1);
  }
  // With all 3068 bytes zero every option is off and the prefix file is empty, which gives the
  // "-no..." switches.
  static std::vector<uint8_t> Panel() { return std::vector<uint8_t>(3068); }

  // Calls AssemblerRequest directly, not through the built plug-in; Request also fails the test on
  // a leak or a problem the host noted.
  VXErr Assemble(int32_t file) {
    return Request([](VXPluginPrivateContext* ctx,
                      BuildLog& log) { return assembler::AssemblerRequest(ctx, log, 0); },
                   file);
  }
  int32_t AddAsm(const std::string& name) {
    scratch_.Write("src/" + name, " nop\n");
    return host_.AddFile({.path = scratch_ / ("src/" + name), .kind = "source"});
  }
  std::string Src(const std::string& name) const { return scratch_ / ("src/" + name); }
  // The switches file keeps the source's extension: "start.s" gives "start.s.txt" in the data
  // folder.
  std::string CommandFile(const std::string& source) const {
    return ReadText(DataDir() + "/" + source + ".txt");
  }
};

TEST_F(AssemblerTest, AnAssemblyRunsTheAssemblerAndStoresTheObjectRecord) {
  Install(Panel(), true, "-extra");
  scratch_.Write("src/macros.inc", "");
  // This setting is what puts "-g" into the expected switches.
  host_.project().generatingDebugInfo = true;
  int32_t file = AddAsm("start.s");
  const std::string data = DataDir();
  Script("out kvasmeppc.exe|Assembler|Warning\n"
         "out (" + Src("start.s") + "|2)\n"
         "out =odd alignment\n"
         "write " + data + "/start.o\nELF\n.\n"
         "write " + data + "/start.d\nstart.o: start.s\n\t" + InMakeForm(Src("macros.inc")) + "\n.\n"
         "out kvasmeppc.exe|Assembler|Status\n"
         "out > 3 lines compiled\nout > 16 bytes code\n");
  EXPECT_EQ(Assemble(file), 0);

  // The two blanks after "-progress" mark the empty place where "-list" would stand. The extra
  // switches follow "-big", behind the panel's own.
  const std::string switches = "\"" + Src("start.s") + "\" -g "
                               "-c -nodefaults -MD -msgstyle parseable -progress "
                               " -nocolons -nospace -nocase -noperiod -proc gekko -big -extra "
                               "-o \"" + data + "\" ";
  EXPECT_EQ(CommandFile("start.s"), switches);
  EXPECT_EQ(ReadText(data + "/start.s.bat"),
            "kvasmeppc.exe @\"" + data + "/start.s.txt\" > \"" + data + "/start.s.err.txt\"\n");
  EXPECT_EQ(Record(), "run\narg @" + data + "/start.s.txt\nresponse " + data + "/start.s.txt\n" +
                          switches + "\nend response\n");
  EXPECT_EQ(Messages(), (std::vector<Message>{{1, "", "odd alignment", true, Src("start.s"), 2}}));
  std::vector<std::string> deps;
  for (const host::Event& e : host_.EventsOf(host::EventKind::Dependency)) deps.push_back(e.text1);
  // The .d file names start.s too, but the source being assembled is not reported as a dependency
  // of itself.
  EXPECT_EQ(deps, std::vector<std::string>{Src("macros.inc")});
  const host::ProjectFile* f = host_.project().File(file);
  ASSERT_TRUE(f->stored.has_value());
  EXPECT_EQ(f->stored->objectFile, data + "/start.o");
  EXPECT_EQ(f->stored->compiledLines, 3);
  EXPECT_EQ(f->stored->codeSize, 16);
  EXPECT_TRUE(f->stored->browseData.empty());
  // The run log holds only the tool's messages, and none of it reaches
  // "Build.log".
  EXPECT_EQ(ReadText(data + "/start.log"), Src("start.s") + "(2) : \nodd alignment\n");
  EXPECT_FALSE(fs::exists(data + "/Build.log"));
}

TEST_F(AssemblerTest, PanelSettingsBecomeSwitches) {
  struct Case {
    const char* what;
    // Offset into the panel record of the one byte set to 1; the other options stay off, so a
    // switch that reacts to the wrong byte shows up.
    size_t byte;
    std::string expected;  // between "-progress " and "-proc gekko"
  };
  const Case cases[] = {
      {"listing", 2, "-list -nocolons -nospace -nocase -noperiod "},
      {"colons", 36, " -colons -nospace -nocase -noperiod "},
      {"period", 37, " -nocolons -nospace -nocase -period "},
      {"space", 38, " -nocolons -space -nocase -noperiod "},
      {"case", 39, " -nocolons -nospace -case -noperiod "},
  };
  int32_t file = AddAsm("a.s");
  // The object must be written, since a silent run without one is answered with 0x203. The script
  // stays in place for all the runs below.
  Script("write " + DataDir() + "/a.o\nELF\n.\n");
  for (const Case& c : cases) {
    std::vector<uint8_t> p = Panel();
    p[c.byte] = 1;
    Install(p);
    EXPECT_EQ(Assemble(file), 0) << c.what;
    const std::string s = CommandFile("a.s");
    // The two blanks before "-o" are the empty extra switches, as Install gets none here.
    EXPECT_NE(s.find("-progress " + c.expected + "-proc gekko -big  -o "), std::string::npos)
        << c.what << ": " << s;
  }
  // The prefix file, read no further than its field.
  std::vector<uint8_t> p = Panel();
  // The 11 characters are copied without a terminator; the zero bytes of the fresh panel end the
  // name. Its blank shows that the name is quoted.
  std::memcpy(&p[4], "pre fix.inc", 11);
  Install(p);
  EXPECT_EQ(Assemble(file), 0);
  EXPECT_NE(CommandFile("a.s").find("-big -prefix \"pre fix.inc\"  -o "), std::string::npos);
  // Fills bytes 4 to 35, the whole field, leaving no terminator. Byte 36, the colons option, is
  // set to 1 so that reading on would add a character before the closing quote.
  std::memset(&p[4], 'x', 32);
  p[36] = 1;
  Install(p);
  EXPECT_EQ(Assemble(file), 0);
  EXPECT_NE(CommandFile("a.s").find("-prefix \"" + std::string(32, 'x') + "\" "),
            std::string::npos)
      << CommandFile("a.s");
}

TEST_F(AssemblerTest, FailuresOfTheRun) {
  int32_t file = AddAsm("f.s");
  struct Case {
    const char* what;
    std::string script;
    bool removeTool;
    bool userBreak;
    bool noGcnData;
    VXErr answer;
    // Compared in full and in order, so an empty list also demands that the adapter adds no
    // message of its own, as after an error the tool reported itself.
    std::vector<std::string> adapterTexts;
    bool killed = false;  // the tool ends itself by a signal
  };
  const std::string bat = DataDir() + "/f.s.bat";
  const std::string object = "write " + DataDir() + "/f.o\nELF\n.\n";
  const Case cases[] = {
      {"tool error", "write " + DataDir() + "/f.d\nf.o: f.s\n\t" + InMakeForm(Src("f.s")) + "\n.\n" +
                         "out kvasmeppc.exe|Assembler|Error\nout (" + Src("f.s") +
                         "|1)\nout =bad opcode\n",
       false, false, false, 0x203, {}},
      {"tool missing", "", true, false, false, 10, {CannotStart(bat, "kvasmeppc.exe")}},
      {"user break", "hang\n", false, true, false, 1, {}},
      {"unreadable options", object, false, false, true, 0,
       // The build log's set-up reads the record first.
       {"Unable to read preferences for panel GCN CL Data",
        "Unable to read preferences for panel GCN CL Data", "Error reading GCN Options panel data"}},
      // A tool's silence is no success when it failed otherwise.
      {"non-zero status without a message", object + "exit 3\n", false, false, false, 0x203,
       {Tool("kvasmeppc.exe") + " ended with status 3 and reported no error"}},
      {"killed", "", false, false, false, 0x203,
       {Tool("kvasmeppc.exe") + " ended by signal 9 (SIGKILL) and reported no error"}, true},
      {"no object written", "", false, false, false, 0x203,
       {Tool("kvasmeppc.exe") + " reported no error but did not write " + DataDir() + "/f.o"}},
      {"clean run", object, false, false, false, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes the GCN CL Data record of the case before; otherwise "unreadable options" would find
    // one and read it.
    host_.project().panels.clear();
    if (!c.noGcnData) Install(Panel());
    else host_.SetPanel("PPC EABI Assembler", Panel());
    Script(c.script);
    if (c.removeTool) fs::remove(scratch_.path() / "tools" / tool_);
    if (c.killed) UseSelfKillingTool();
    // Assigned for each case, with 0 too, so that a break set for one case does not reach the
    // next.
    host_.faults().userBreak = {.at = c.userBreak ? 1u : 0u};
    EXPECT_EQ(Assemble(file), c.answer);
    std::vector<std::string> texts;
    for (const Message& m : Messages())
      if (m.text1 == "Command Line Adapter") texts.push_back(m.text2);
    EXPECT_EQ(texts, c.adapterTexts);
    // "unreadable options" answers 0 in spite of its messages, so it is not held to this check.
    if (c.answer != 0) {
      EXPECT_FALSE(host_.project().File(file)->stored.has_value());
      EXPECT_TRUE(host_.EventsOf(host::EventKind::Dependency).empty());
    }
    // An f.o left behind would make "no object written" look like a success, and a stored record
    // left behind would fail the next failing case.
    fs::remove(DataDir() + "/f.o");
    host_.project().File(file)->stored.reset();
    if (c.removeTool || c.killed) RestoreStandInTool();
  }
}

TEST_F(AssemblerTest, TheModuleDescribesItselfAndAssembles) {
  // The description is read by the host program in a process of its own and compared as text with
  // the file kept beside the tests.
  vx::testing::ProgramResult d =
      vx::testing::RunProgram({VXHOST_PROGRAM, "--describe", CLASMBRIDGE_PLUGIN}, scratch_.path());
  ASSERT_EQ(d.exitCode, 0) << d.err;
  EXPECT_EQ(d.out, ReadText(std::string(VX_SOURCE_DIR) + "/cl_adapters/tests/ClAsmBridge.describe"));

  host::Plugin& plugin = host_.LoadPlugin("ClAsmBridge", CLASMBRIDGE_PLUGIN);
  // Requests -2 and -1 are answered with 0 and the others with 2; each must still be ended
  // properly, which r.done shows.
  for (auto [request, answer] : std::vector<std::pair<int32_t, short>>{
           {-2, 0}, {1, 2}, {2, 2}, {-8, 2}, {-9, 2}, {3, 2}, {-1, 0}}) {
    const host::RequestRecord& r = host_.Run(plugin, request);
    EXPECT_EQ(r.result, answer) << request;
    EXPECT_TRUE(r.done) << request;
  }
  Install(Panel());
  int32_t file = AddAsm("m.asm");
  Script("write " + DataDir() + "/m.o\nELF\n.\n");
  // Goes through the module's own entry, so this covers the path that Assemble leaves out.
  EXPECT_EQ(host_.Run(plugin, 0, file).doneResult, 0);
  ASSERT_TRUE(host_.project().File(file)->stored.has_value());
  EXPECT_EQ(host_.project().File(file)->stored->objectFile, DataDir() + "/m.o");
  // Request makes these checks for the other tests; host_.Run was called directly here, so they
  // are made by hand.
  EXPECT_TRUE(host_.EventsOf(host::EventKind::Leak).empty());
  EXPECT_TRUE(host_.EventsOf(host::EventKind::Problem).empty());
}

}  // namespace
}  // namespace vx::cl::testing
