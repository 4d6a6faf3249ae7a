// The linker adapter: the main program's link through the (stand-in) linker
// and the batch runner, its switches, the collection of its inputs from the
// overlay groups, target information, the build notices and the PATH prefix.
#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "adapter_fixture.h"
#include "linker_tool.h"
#include "vx/plugin/description.h"
#include "vx/plugin/zentrel.h"

namespace vx::cl::testing {
namespace {

namespace fs = std::filesystem;
using vx::testing::ReadText;

// Raw images of the two panels the linker adapter reads, zero-filled so that a test sets only the
// bytes it cares about. In the project image the link type is the 16-bit value at offset 2 and the
// output name is a counted string at offset 4. The sizes 60 and 116 are repeated in the runner
// scripts further down and have to stay in step with them.
struct LinkPanels {
  std::vector<uint8_t> project = std::vector<uint8_t>(60);
  std::vector<uint8_t> linker = std::vector<uint8_t>(116);
  explicit LinkPanels(const std::string& output = "game.elf", uint16_t type = 0) {
    SetType(type);
    // The length goes into byte 4 and the characters follow: "game.elf" gives an 8 at offset 4 and
    // text in offsets 5 to 12. The copy stops at 31 characters while the length byte does not, so
    // names passed here should be 31 characters or shorter.
    project[4] = static_cast<uint8_t>(output.size());
    std::memcpy(&project[5], output.data(), std::min<size_t>(output.size(), 31));
  }
  // Copies the two bytes in the machine's own order; on a little-endian machine type 1 is stored
  // as 01 00.
  void SetType(uint16_t type) { std::memcpy(&project[2], &type, 2); }
  void SetEntry(const std::string& name) {
    // The field takes 64 bytes from 0x30 to 0x6F. A shorter name is ended by the zeros already in
    // the image, while a name of exactly 64 characters fills the field and has no terminator.
    std::memcpy(&linker[0x30], name.data(), std::min<size_t>(name.size(), 64));
  }
};

// Fixture for linker requests: the base class gets the linker's tool name, and the project gets an
// existing output folder. The helpers fall into three kinds: those that set panels, those that run
// code inside a plug-in request, and those that add project files and return the host's number for
// them, which the overlay groups then refer to.
class LinkerTest : public ToolRunTest {
 protected:
  LinkerTest() : ToolRunTest("kvldeppc.exe") {
    fs::create_directories(scratch_.path() / "out");
    host_.project().outputFolder = scratch_ / "out";
  }

  // Puts all three panels in place, replacing what an earlier call stored, so a test can call it
  // again between requests to change its settings.
  void Install(const LinkPanels& p, bool log = false, const std::string& extra = "") {
    host_.SetPanel("PPC EABI Project", p.project);
    host_.SetPanel("PPC EABI Linker", p.linker);
    SetClData(log);
    // SetClData has to come first, because the extra switches are written straight into the bytes
    // of the panel it sets up.
    auto* data = reinterpret_cast<GcnClData*>(host_.PanelBytes(kGcnClDataPanel).data());
    // strncpy pads the rest of the range with zeros, so an empty extra string also wipes the
    // switches of an earlier Install. The last byte of the field is not written here.
    std::strncpy(data->linkerSwitches, extra.c_str(), sizeof data->linkerSwitches - 1);
  }

  // Calls LinkerRequest directly, without loading the plug-in, and returns its code. The tests use
  // request 0 for a link, 2 for target information, and -8 and -9 for the notices at the start and
  // end of a build.
  VXErr Send(int32_t request, int32_t mainFile = 0) {
    return Request([request](VXPluginPrivateContext* ctx,
                             BuildLog& log) { return linker::LinkerRequest(ctx, log, request); },
                   mainFile);
  }

  // The switches the main program's option set builds.
  std::string OptionSwitches() {
    std::string out;
    // The settings object needs a live request context, so it is built inside the callback and the
    // text is carried out by reference. The request's result is dropped; tests that expect a
    // failure look at the reported texts instead.
    Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
      linker::GCN_Linker_Pref_Settings options(ctx, log);
      return options.BuildSwitches(out);
    });
    return out;
  }

  // A source with an object a compile stored for it.
  int32_t AddCompiled(const std::string& name, const std::string& object) {
    int32_t n = AddSource(name);
    host::StoredObject stored;
    stored.objectFile = object;
    host_.project().File(n)->stored = stored;
    return n;
  }
  // A file marked as taken directly goes to the linker under its own path, with no stored object
  // needed: "libgx.a" shows up in the switches as the path Src gives for it.
  int32_t AddDirect(const std::string& name, const std::string& kind) {
    scratch_.Write("src/" + name, "x");
    return host_.AddFile({.path = scratch_ / ("src/" + name), .kind = kind, .takenDirectly = true});
  }
  // The kind, not the letter case of the extension, makes this a linker command file: "game.LCF"
  // is still passed behind "-lcf".
  int32_t AddLcf(const std::string& name) {
    scratch_.Write("src/" + name, "SECTIONS {}\n");
    return host_.AddFile({.path = scratch_ / ("src/" + name), .kind = "lcf"});
  }

  std::string Src(const std::string& name) const { return scratch_ / ("src/" + name); }
  std::string Out(const std::string& name) const { return scratch_ / ("out/" + name); }
};

// Both the main program's and the modules' switches begin with this text. The trailing blank
// matters, since the tests append the next switch directly and compare whole strings.
constexpr char kBaseSwitches[] = "-nodefaults -msgstyle parseable -fp hard ";

TEST_F(LinkerTest, ALinkRunsTheLinkerOnTheMainProgramsInputs) {
  Install(LinkPanels("game.elf"), true, "-extra on");
  const std::string data = DataDir();
  int32_t mainC = AddCompiled("main.c", data + "/main.o");
  int32_t lib = AddDirect("libgx.a", "library");
  int32_t lcf = AddLcf("game.LCF");
  int32_t loose = AddSource("notes.c");  // no object: not linked
  // One unshared group with one overlay, which makes "program" the main program. Its files reach
  // the linker in the order listed here.
  host_.project().overlayGroups = {{"main", false, {{"program", {mainC, lib, lcf, loose}}}}};
  Script("out kvldeppc.exe|Linker|Warning\n"
         "out (" + Src("main.c") + "|7)\n"
         "out =unused symbol\n"
         "out >in main.c\n"
         "write " + Out("game.elf") + "\nELF\n.\n");
  EXPECT_EQ(Send(0), 0);

  // The full command line in its fixed order: options, the user's extra switches, inputs, output.
  // Each input brings its own trailing blank and the input list is followed by another, which is
  // why two blanks stand before "-o".
  const std::string switches = std::string(kBaseSwitches) +
                               "-application -nomapunused -extra on "
                               "\"" + data + "/main.o\" \"" + Src("libgx.a") + "\" "
                               "-lcf \"" + Src("game.LCF") + "\"  "
                               "-o \"" + Out("game.elf") + "\" ";
  EXPECT_EQ(ReadText(data + "/game.elf.txt"), switches);
  // The switches travel in a response file named behind "@", which keeps the batch line short
  // however many inputs there are. The linker's standard output is redirected to the error file,
  // from which the messages are read.
  EXPECT_EQ(ReadText(data + "/game.elf.bat"),
            "kvldeppc.exe @\"" + data + "/game.elf.txt\" > \"" + data + "/game.elf.err.txt\"\n");
  EXPECT_EQ(Record(), "run\narg @" + data + "/game.elf.txt\nresponse " + data +
                          "/game.elf.txt\n" + switches + "\nend response\n");
  // The ">" line becomes the first text and the "=" line the second; level 1 is the warning named
  // in the header. The file and the 7 come from the "(file|line)" part.
  EXPECT_EQ(Messages(), (std::vector<Message>{
                            {1, "in main.c", "unused symbol", true, Src("main.c"), 7}}));
  EXPECT_TRUE(fs::exists(Out("game.elf")));

  // The run log drops the output's extension, giving "game.log", while the command, batch and
  // error files append to the full name, as in "game.elf.txt".
  const std::string runLog = ReadText(data + "/game.log");
  EXPECT_EQ(runLog, "Output File   : " + Out("game.elf") + "\n"
                    "Cmd File.     : " + data + "/game.elf.txt\n"
                    "Exec. File.   : " + data + "/game.elf.bat\n"
                    "Error File.   : " + data + "/game.elf.err.txt\n"
                    "[Begin Link]\n"
                    "\n[Linker switches]\n" + switches + "\n[End Linker Switches]\n\n"
                    "[Error Output]\n" +
                    Src("main.c") + "(7) : in main.c\nunused symbol\n"
                    "[End Error Output]\n"
                    "[End Link]\n");
  // No build notice was sent in this test, so the build log holds this one run and nothing else.
  EXPECT_EQ(ReadText(data + "/Build.log"), runLog);
  // The same link once more, to read what the request listed as its outputs.
  std::string outputs;
  EXPECT_EQ(Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
              linker::GCN_Module_Parser parser(ctx, log);
              // Collect gathers the inputs from the overlay groups and has to succeed before
              // LinkAll may run. The output list is read while the parser still exists. With no
              // modules in the project it holds just the main program, quoted and followed by a
              // blank.
              VXErr err = parser.Collect();
              if (err == kNoErr) err = parser.LinkAll();
              outputs = parser.ModuleOutputList();
              return err;
            }),
            0);
  EXPECT_EQ(outputs, "\"" + Out("game.elf") + "\" ");
}

TEST_F(LinkerTest, PanelSettingsBecomeSwitches) {
  struct Case {
    const char* what;
    uint16_t type;
    // Offsets in the linker panel that are set to 1; those not listed stay zero.
    std::vector<size_t> linkerBytes;
    std::string entry;
    std::string expected;  // after the base switches
  };
  // The expected texts end in two blanks: one closes the last option and the other follows the
  // extra switches, which are empty here. A type outside the known range, such as 6, adds no type
  // switch at all and is not an error.
  const Case cases[] = {
      {"application", 0, {}, "", "-application -nomapunused  "},
      {"library", 1, {}, "", "-library -nomapunused  "},
      {"partial", 2, {}, "", "-partial -nomapunused  "},
      {"strip partial", 3, {}, "", "-strip_partial -nomapunused  "},
      {"resolved partial", 4, {}, "", "-resolved_partial -nomapunused  "},
      {"type 5 as type 3", 5, {}, "", "-strip_partial -nomapunused  "},
      {"unknown type", 6, {}, "", "-nomapunused  "},
      {"every flag", 0, {2, 3, 4, 5, 7}, "",
       "-application -sym on -sym full -map -warn off -mapunused  "},
      {"entry name, bare", 0, {}, "__start", "-application -nomapunused -main __start  "},
      {"byte 6 means nothing", 0, {6}, "", "-application -nomapunused  "},
  };
  for (const Case& c : cases) {
    // A new image for each case keeps flags and entry names from carrying over into the next one.
    LinkPanels p("a.elf", c.type);
    for (size_t b : c.linkerBytes) p.linker[b] = 1;
    p.SetEntry(c.entry);
    Install(p);
    EXPECT_EQ(OptionSwitches(), kBaseSwitches + c.expected) << c.what;
  }
  // A full-width entry name is read no further than its field.
  LinkPanels wide;
  // The 64 letters fill 0x30 to 0x6F, so nothing inside the field ends the name. Reading on into
  // the last four bytes of the panel would be the mistake this guards against, and "-x" shows that
  // the switches continue correctly after the name.
  wide.SetEntry(std::string(64, 'e'));
  Install(wide, false, "-x");
  EXPECT_EQ(OptionSwitches(), std::string(kBaseSwitches) + "-application -nomapunused -main " +
                                  std::string(64, 'e') + " -x ");
}

// A missing project or linker panel is reported, and the user's own
// switches of "GCN CL Data" still reach the linker.
TEST_F(LinkerTest, AMissingPanelLeavesTheOthersRead) {
  for (const char* panel : {"PPC EABI Project", "PPC EABI Linker"}) {
    SCOPED_TRACE(panel);
    Install(LinkPanels("p.elf"), false, "-user");
    // Install puts both panels back on every pass, so the removal has to come after it and takes
    // away exactly one.
    std::erase_if(host_.project().panels, [&](const host::Panel& e) { return e.name == panel; });
    const std::string s = OptionSwitches();
    EXPECT_TRUE(s.ends_with(" -user ")) << s;
    EXPECT_EQ(AdapterTexts(),
              std::vector<std::string>{std::string("Unable to read preferences for panel ") + panel});
  }
}

TEST_F(LinkerTest, OverlayGroupsGiveTheMainProgramsInputs) {
  Install(LinkPanels("p.elf"));
  int32_t a = AddCompiled("a.c", "/objs/a.o");
  int32_t common = AddCompiled("common.c", "/objs/common.o");
  int32_t shared = AddCompiled("shared.c", "/objs/shared.o");
  Script("write " + Out("p.elf") + "\nELF\n.\n");
  // The "Common" overlay is no program of its own; the first group's
  // programs get neither its files nor the shared ones.
  host_.project().overlayGroups = {{"main", false, {{"Common", {common}}, {"prog", {a}}}},
                                   {"s", true, {{"all", {shared}}}}};
  EXPECT_EQ(Send(0), 0);
  // The search text runs from the last option to "-o", so it fixes the complete input list: a
  // stray common or shared object between the two would make the search fail.
  EXPECT_NE(ReadText(DataDir() + "/p.elf.txt").find("-nomapunused  \"/objs/a.o\"  -o "),
            std::string::npos)
      << ReadText(DataDir() + "/p.elf.txt");
  // Behind a shared group the main program's group is not the first one,
  // so its program gets the common files, then the shared ones.
  host_.project().overlayGroups = {{"s", true, {{"all", {shared}}}},
                                   {"main", false, {{"Common", {common}}, {"prog", {a}}}}};
  EXPECT_EQ(Send(0), 0);
  EXPECT_NE(ReadText(DataDir() + "/p.elf.txt")
                .find("-nomapunused  \"/objs/a.o\" \"/objs/common.o\" \"/objs/shared.o\"  -o "),
            std::string::npos)
      << ReadText(DataDir() + "/p.elf.txt");
}

// Covers the ways a project can lack a main program: no groups, nothing but a common overlay, and
// nothing but shared groups. Each is answered with 10 and the same message.
TEST_F(LinkerTest, ProjectsWithoutAMainProgramAreRefused) {
  Install(LinkPanels("p.elf"));
  int32_t a = AddCompiled("a.c", "/objs/a.o");
  int32_t b = AddCompiled("b.c", "/objs/b.o");
  Script("");
  struct Case {
    const char* what;
    std::vector<host::OverlayGroup> groups;
    VXErr answer;
    std::string message;
  };
  // "COMMON" in capitals counts as the common overlay just like "Common" elsewhere, so the name is
  // compared without regard to case. Files inside it, or inside a shared group, do not turn it
  // into a program.
  const std::vector<Case> cases = {
      {"no groups", {}, 10,
       "No main program to link : the project's overlay groups hold no overlay besides "
       "\"common\""},
      {"only common", {{"g", false, {{"COMMON", {a}}}}}, 10,
       "No main program to link : the project's overlay groups hold no overlay besides "
       "\"common\""},
      {"only shared groups", {{"g", true, {{"main", {a}}, {"stage1", {b}}}}}, 10,
       "No main program to link : the project's overlay groups hold no overlay besides "
       "\"common\""},
  };
  for (const Case& c : cases) {
    host_.project().overlayGroups = c.groups;
    EXPECT_EQ(Send(0), c.answer) << c.what;
    EXPECT_EQ(AdapterTexts(), std::vector<std::string>{c.message}) << c.what;
  }
  EXPECT_EQ(Record(), "") << "the linker never ran";
}

// Separates the answers of a failed link: 0x203 when the linker reports an error, 1 when the user
// breaks off, and 10 when the tool cannot be started or the output has no name. A linker error
// appears as a message of the tool, so no adapter text is expected for it.
TEST_F(LinkerTest, FailuresOfTheRun) {
  int32_t a = AddCompiled("a.c", DataDir() + "/a.o");
  host_.project().overlayGroups = {{"g", false, {{"main", {a}}}}};
  struct Case {
    const char* what;
    std::string output;
    std::string script;
    bool removeTool;
    bool userBreak;
    VXErr answer;
    std::vector<std::string> adapterTexts;
  };
  const std::string bat = DataDir() + "/x.elf.bat";
  const Case cases[] = {
      {"tool error", "x.elf",
       "out kvldeppc.exe|Linker|Error\nout (" + Src("a.c") + "|1)\nout =undefined: foo\n", false,
       false, 0x203, {}},
      {"tool missing", "x.elf", "", true, false, 10, {CannotStart(bat, "kvldeppc.exe")}},
      {"user break", "x.elf", "hang\n", false, true, 1, {}},
      {"empty output name", "", "", false, false, 10, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Install(LinkPanels(c.output), true);
    // Removed before each case so that the check below sees only what this case wrote.
    fs::remove(DataDir() + "/Build.log");
    Script(c.script);
    // Has to follow Script and precede Send; the link is put back at the end of the pass so that
    // later cases find the tool again.
    if (c.removeTool) fs::remove(scratch_.path() / "tools" / tool_);
    // Assigned on every pass, because the fault setting lives in the host and would otherwise last
    // into the next case. The "hang" script keeps the tool running so that the break has something
    // to interrupt.
    host_.faults().userBreak = {.at = c.userBreak ? 1u : 0u};
    EXPECT_EQ(Send(0), c.answer);
    EXPECT_EQ(AdapterTexts(), c.adapterTexts);
    // A link that failed leaves its run log out of "Build.log".
    if (fs::exists(DataDir() + "/Build.log")) {
      EXPECT_EQ(ReadText(DataDir() + "/Build.log").find("[Begin Link]"), std::string::npos);
    }
    if (c.removeTool) fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_.path() / "tools" / tool_);
  }
  // Without an output folder the host's code is the answer.
  Install(LinkPanels("x.elf"));
  // The host's own error is handed through unchanged here, instead of the general 10 that the
  // cases above get.
  host_.project().outputFolder.clear();
  EXPECT_EQ(Send(0), kDirNotFound);
}

// Paths are placed between double quotes in the command file, so a quote inside a path would end
// it early. The test checks an input path and then the output path; both are refused with 10.
TEST_F(LinkerTest, PathsThatWouldChangeTheSwitchesAreRefusedBeforeTheLinkerRuns) {
  Script("");
  scratch_.Write("src/a\"b.o", "x");
  int32_t quoted = host_.AddFile({.path = Src("a\"b.o"), .kind = "object", .takenDirectly = true});
  int32_t plain = AddDirect("c.o", "object");
  host_.project().overlayGroups = {{"g", false, {{"main", {quoted}}}}};
  Install(LinkPanels("x.elf"));
  EXPECT_EQ(Send(0), 10);
  EXPECT_EQ(AdapterTexts(),
            std::vector<std::string>{"Path cannot be quoted in a command file : " + Src("a\"b.o") +
                                     " (a double quote or a line break is in " + Src("a\"b.o") + ")"});
  host_.project().overlayGroups = {{"g", false, {{"main", {plain}}}}};
  // Placed between quotes unchecked, this name would read as an output "x" followed by a second
  // "-o" switch for "y.elf". The first part of the test is undone by switching to the plain input,
  // so only the output name can cause this refusal.
  Install(LinkPanels("x\" -o \"y.elf"));
  EXPECT_EQ(Send(0), 10);
  EXPECT_EQ(AdapterTexts(), std::vector<std::string>{"Path cannot be quoted in a command file : " +
                                                     Out("x\" -o \"y.elf") +
                                                     " (a double quote or a line break is in " +
                                                     Out("x\" -o \"y.elf") + ")"});
  EXPECT_EQ(Record(), "") << "the linker never ran";
}

TEST_F(LinkerTest, ALinkLeavesOnlyItsOwnRunLog) {
  Install(LinkPanels("twice.elf"));
  int32_t a = AddCompiled("a.c", DataDir() + "/a.o");
  host_.project().overlayGroups = {{"g", false, {{"main", {a}}}}};
  Script("write " + Out("twice.elf") + "\nELF\n.\n");
  EXPECT_EQ(Send(0), 0);
  EXPECT_EQ(Send(0), 0);
  const std::string runLog = ReadText(DataDir() + "/twice.log");
  EXPECT_TRUE(runLog.starts_with("Output File   : ")) << runLog;
  // The search starts at position 1 to pass over the heading at the very start. Finding no second
  // one shows that the second link replaced the run log instead of adding to it. Logging is off in
  // this test, so the run log is written regardless of that setting.
  EXPECT_EQ(runLog.find("Output File", 1), std::string::npos) << runLog;
}

TEST_F(LinkerTest, TargetInformationNamesTheOutput) {
  Install(LinkPanels("game.elf"));
  // What the host had in the record stays, but for the fields written.
  std::vector<uint8_t> before(sizeof(vx::TargetInfo4), 0);
  // Two marker values in the old record: 0x400 lies outside the fields the request writes, and
  // 0x310 sits directly between two that it does write.
  before[0x400] = 0x5A;
  before[0x310] = 7;
  host_.project().targetInfo4 = before;
  EXPECT_EQ(Send(2), 0);
  const std::vector<uint8_t>& r = host_.project().targetInfo4;
  ASSERT_EQ(r.size(), sizeof(vx::TargetInfo4));
  // Reads a path field up to its first zero byte, so it also checks that the path is terminated.
  auto text = [&](size_t at) { return std::string(reinterpret_cast<const char*>(&r[at])); };
  const std::string output = Out("game.elf");
  // Multi-byte fields are checked low byte first; this is the version, 1.
  EXPECT_EQ(r[0] | r[1] << 8, 1);
  // The same output path is stored four times. The first three fields are 0x104 bytes apart, and
  // the runner's report lists the four as output, run, symbols and debugger.
  for (size_t at : {size_t{2}, size_t{0x106}, size_t{0x20A}, size_t{0x91E}})
    EXPECT_EQ(text(at), output) << at;
  // The link type, 3, follows directly after the third path: 0x20A + 0x104 = 0x30E. The byte at
  // 0x310 is the "can run" value, which the request leaves alone, so the 7 survives.
  EXPECT_EQ(r[0x30E] | r[0x30F] << 8, 3);
  EXPECT_EQ(r[0x310], 7);
  EXPECT_EQ(r[0x311], 1);
  // The four-character codes 'ePPC' and 'EABI' are stored as 32-bit numbers with the low byte
  // first, so their letters appear in reverse.
  EXPECT_EQ(std::vector<uint8_t>(r.begin() + 0x312, r.begin() + 0x31A),
            (std::vector<uint8_t>{'C', 'P', 'P', 'e', 'I', 'B', 'A', 'E'}));
  EXPECT_EQ(r[0x400], 0x5A);

  host_.project().outputFolder.clear();
  EXPECT_EQ(Send(2), kDirNotFound);
}

TEST_F(LinkerTest, BuildNoticesStartAndEndTheBuildLog) {
  const std::string log = DataDir() + "/Build.log";
  // Both patterns are matched against the entire text, so an additional line or a missing line
  // feed fails the test. Only the shape of the time stamp is checked, as its value changes with
  // each run.
  const std::regex started(R"(\[Build started\] - \d\d-\d\d-\d{4} \d\d:\d\d:\d\d\n)");
  const std::regex ended(R"(\[Build ended\] - \d\d-\d\d-\d{4} \d\d:\d\d:\d\d\n)");
  scratch_.Write("data/Build.log", "old build\n");
  // No working request of the plug-in has set the log up yet: the old log
  // goes, and nothing is written.
  EXPECT_EQ(Send(-8), 0);
  EXPECT_FALSE(fs::exists(log));

  Install(LinkPanels("game.elf"), true);
  EXPECT_EQ(Send(2), 0);  // sets the log up
  // Old content is planted again so that the full match below proves the start notice begins a new
  // log instead of appending.
  scratch_.Write("data/Build.log", "old build\n");
  EXPECT_EQ(Send(-8), 0);
  EXPECT_TRUE(std::regex_match(ReadText(log), started)) << ReadText(log);
  EXPECT_EQ(Send(-9), 0);
  const std::string both = ReadText(log);
  // Skips the start line already checked; what remains has to be exactly the end line.
  const size_t cut = both.find('\n') + 1;
  EXPECT_TRUE(std::regex_match(both.substr(cut), ended)) << both;

  // With logging off the start line is left out.
  Install(LinkPanels("game.elf"), false);
  // A working request is needed again after Install, so that the changed logging setting is in
  // effect when the notice arrives.
  EXPECT_EQ(Send(2), 0);
  EXPECT_EQ(Send(-8), 0);
  // The log of the previous steps is deleted even though nothing is written in its place.
  EXPECT_FALSE(fs::exists(log));

  host_.project().dataFolder.clear();
  EXPECT_EQ(Send(-8), kDirNotFound);
  EXPECT_EQ(Send(-9), kDirNotFound);
}

TEST_F(LinkerTest, TheToolsFolderGoesInFrontOfPath) {
  // The expected value keeps the "bin/.." part: the tools folder is formed from the program's
  // folder as plain text and is not normalised. The earlier entries follow behind the colon in
  // their old order.
  setenv("PATH", "/a:/b", 1);
  linker::PrependToolsToPath("/ide/bin/ide.exe");
  EXPECT_STREQ(std::getenv("PATH"), "/ide/bin/../PowerPC_EABI_Tools/command_line_tools:/a:/b");
  unsetenv("PATH");
  // With no PATH in the environment the call leaves it unset and does not create one holding only
  // the tools folder.
  linker::PrependToolsToPath("/ide/bin/ide.exe");
  EXPECT_EQ(std::getenv("PATH"), nullptr);
}

// Runs the built plug-in through the host, where the other tests call the adapter's functions
// directly. The exported names are compared as a complete list, so adding or dropping an entry
// point has to be reflected here.
TEST_F(LinkerTest, TheModuleDescribesItselfAndAnswersItsRequests) {
  vx::testing::ScratchFolder nmScratch;
  EXPECT_EQ(vx::testing::ExportedNames(CLLINKBRIDGE_PLUGIN, nmScratch.path()),
            (std::vector<std::string>{"VXPlugin_GetDefaultMappingList", "VXPlugin_GetDisplayName",
                                      "VXPlugin_GetDropInFlags", "VXPlugin_GetDropInName",
                                      "VXPlugin_GetPanelList", "VXPlugin_GetTargetList", "main"}));
  vx::testing::ProgramResult d =
      vx::testing::RunProgram({VXHOST_PROGRAM, "--describe", CLLINKBRIDGE_PLUGIN}, scratch_.path());
  ASSERT_EQ(d.exitCode, 0) << d.err;
  // The description is compared word for word with a stored text, which has to be updated along
  // with any change to what the plug-in reports about itself.
  EXPECT_EQ(d.out, ReadText(std::string(VX_SOURCE_DIR) + "/cl_adapters/tests/ClLinkBridge.describe"));

  host::Plugin& plugin = host_.LoadPlugin("ClLinkBridge", CLLINKBRIDGE_PLUGIN);
  Install(LinkPanels("m.elf"));
  // Has to be read before the loop, as one of the requests in it changes PATH for this whole
  // process.
  const std::string savedPath = std::getenv("PATH");
  // Requests the linker does not handle (3, -3 and -7) are answered with 2. Even those must report
  // that they are done, which the loop checks for each one.
  for (auto [request, answer] : std::vector<std::pair<int32_t, short>>{
           {-2, 0}, {-8, 0}, {-9, 0}, {2, 0}, {3, 2}, {-3, 2}, {-7, 2}, {-1, 0}}) {
    const host::RequestRecord& r = host_.Run(plugin, request);
    EXPECT_EQ(r.result, answer) << request;
    EXPECT_TRUE(r.done) << request;
  }
  // The initialise request put the tools' folder, beside the program's own,
  // in front of PATH.
  const std::string path = std::getenv("PATH");
  EXPECT_TRUE(path.ends_with("/PowerPC_EABI_Tools/command_line_tools:" + savedPath)) << path;
  // The environment belongs to the test process, so the change is taken back before the link below
  // and before any later test.
  setenv("PATH", savedPath.c_str(), 1);

  int32_t a = AddCompiled("a.c", DataDir() + "/a.o");
  host_.project().overlayGroups = {{"g", false, {{"main", {a}}}}};
  Script("write " + Out("m.elf") + "\nELF\n.\n");
  EXPECT_EQ(host_.Run(plugin, 0, a).doneResult, 0);
  EXPECT_TRUE(fs::exists(Out("m.elf")));
  EXPECT_TRUE(host_.EventsOf(host::EventKind::Leak).empty());
  EXPECT_TRUE(host_.EventsOf(host::EventKind::Problem).empty());
}

// The whole road from a shell: the runner loads the plug-in, the build
// notices frame a link through the batch runner and the stand-in linker,
// and the report shows the linker's message and the target information.
TEST_F(LinkerTest, LinksUnderTheRunner) {
  scratch_.Write("p.mcp", "");
  scratch_.Write("src/a.o", "object");
  Script("write " + Out("game.elf") + "\nELF\n.\n"
         "out kvldeppc.exe|Linker|Warning\nout (" + Src("a.o") + "|1)\nout =look here\n");
  // The script sets up the same panels as LinkPanels: "pstr 4 32" is the counted output name at
  // offset 4. Request 2 comes before the start notice on purpose, because a notice writes nothing
  // until a working request has set the log up.
  vx::testing::ProgramResult r = RunHostScript(
      "plugin ld ClLinkBridge.so\n"
      "project p.mcp\n"
      "data-folder data\n"
      "output-folder out\n"
      "file src/a.o kind=object\n"
      "overlay-group main\n"
      "overlay program 0\n"
      "panel \"PPC EABI Project\" 60\n"
      "pstr 4 32 game.elf\n"
      "panel \"PPC EABI Linker\" 116\n"
      "panel \"GCN CL Data\" 32772\n"
      "u16 0 3\n"
      "u8 24581 1\n"
      "request ld 2\n"
      "request ld -8\n"
      "request ld 0 main=0\n"
      "request ld -9\n");
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  // The first line ends blank because the tool printed no ">" line, so the message has no first
  // text.
  EXPECT_NE(r.out.find("  warning 0: \n    | look here\n    @ src/a.o:1\n"), std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("  target info: version 1, output out/game.elf, run out/game.elf, symbols "
                       "out/game.elf, debugger out/game.elf, link type 3, can run 0, symbolics 1, "
                       "cpu 'ePPC', os 'EABI'\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(ReadText(DataDir() + "/game.elf.txt").find(" \"" + Src("a.o") + "\"  -o "),
            std::string::npos);
  EXPECT_TRUE(fs::exists(Out("game.elf")));
  const std::string log = ReadText(DataDir() + "/Build.log");
  EXPECT_TRUE(log.starts_with("[Build started] - ")) << log;
  // Finding the two lines next to each other shows that the link's run log was added to the build
  // log before the end notice.
  EXPECT_NE(log.find("[End Link]\n[Build ended] - "), std::string::npos) << log;
}

// -- Relocatable modules --------------------------------------------------------

class ModuleTest : public LinkerTest {
 protected:
  ModuleTest() {
    fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_.path() / "tools/makereld.exe");
    Install(LinkPanels("game.elf"));
    mainO_ = AddCompiled("main.c", "/objs/main.o");
    lcf_ = AddLcf("game.lcf");
    s1_ = AddCompiled("s1.c", "/objs/s1.o");
    s2_ = AddCompiled("s2.c", "/objs/s2.o");
    common_ = AddCompiled("c.c", "/objs/c.o");
    shared_ = AddCompiled("sh.c", "/objs/sh.o");
    // The first group gives the main program. "stage1" and "stage2" in the later group are
    // modules, "COMMON" between them supplies files to both, and the shared group adds its file to
    // both as well. "COMMON" stands in the middle so that its position is shown not to matter.
    host_.project().overlayGroups = {
        {"main", false, {{"program", {mainO_, lcf_}}}},
        {"rels", false, {{"stage1", {s1_}}, {"COMMON", {common_}}, {"stage2", {s2_}}}},
        {"everywhere", true, {{"x", {shared_}}}}};
  }

  void MakerelScript(const std::string& text) {
    scratch_.Write("standin/makereld.exe.script", text);
  }
  std::string MakerelRecord() const { return ReadText(scratch_ / "standin/makereld.exe.record"); }
  // Picks the module tool's errors out of all messages by their first text and returns the second,
  // which still carries the line feed the tool printed. Each one has to be of level 2, an error.
  std::vector<std::string> MakerelErrors() const {
    std::vector<std::string> out;
    for (const Message& m : Messages())
      if (m.text1 == "Makerel error generating relocatable modules.") {
        EXPECT_EQ(m.level, 2);
        out.push_back(m.text2);
      }
    return out;
  }
  // The counterpart of OptionSwitches for modules, using the settings class that builds their
  // options.
  std::string ModuleSwitches() {
    std::string out;
    Request([&](VXPluginPrivateContext* ctx, BuildLog& log) {
      linker::GCN_Module_Pref_Settings options(ctx, log);
      return options.BuildSwitches(out);
    });
    return out;
  }
  // A linker script that writes every program and module these tests link,
  // whichever of them the run is asked for.
  std::string LinkOutputs() const {
    std::string script;
    for (const char* name : {"stage1", "stage2", "game.elf"}) script += "write " + Out(name) + "\nELF\n.\n";
    return script;
  }
  // The quoted output of a link in the output folder, with its blank.
  std::string Q(const std::string& name) const { return "\"" + Out(name) + "\" "; }

  int32_t mainO_, lcf_, s1_, s2_, common_, shared_;
};

TEST_F(ModuleTest, ModuleLinksArePartialLinksEnteredAtProlog) {
  struct Case {
    const char* what;
    uint16_t type;
    std::vector<size_t> linkerBytes;
    std::string expected;
  };
  // The project's link type is 0 in one case and 1 in the other, yet both give the same
  // partial-link switches, so modules ignore it. Cleared flags are spelled out as "-sym off -warn
  // on", where the main program's switches leave them out.
  const Case cases[] = {
      {"no flags", 0, {}, "-sym off -warn on -nomapunused  "},
      {"every flag", 1, {2, 3, 4, 5, 7}, "-sym on -sym full -map -warn off -mapunused  "},
  };
  for (const Case& c : cases) {
    LinkPanels p("a.elf", c.type);
    for (size_t b : c.linkerBytes) p.linker[b] = 1;
    p.SetEntry("__start");  // the panel's entry is the main program's only
    Install(p);
    EXPECT_EQ(ModuleSwitches(), std::string(kBaseSwitches) +
                                    "-opt_partial -strip_partial -main _prolog " + c.expected)
        << c.what;
  }
}

TEST_F(ModuleTest, ModulesAreLinkedAndBuiltAroundTheMainProgram) {
  Script(LinkOutputs());
  // The name is relative while the adapter looks for the list in the data folder, so the tool has
  // to run with that folder as the current one. This is why the current folder is compared before
  // and after the request.
  MakerelScript("write import.lst\n_main_table\n_helper\n.\n");
  const std::string data = DataDir();
  char before[4096];
  ASSERT_NE(getcwd(before, sizeof before), nullptr);
  EXPECT_EQ(Send(0), 0);
  char after[4096];
  ASSERT_NE(getcwd(after, sizeof after), nullptr);
  EXPECT_STREQ(after, before) << "the request leaves the current folder as it found it";

  // Each module of a later group gets the group's common files, then the
  // shared ones, and is written under its overlay's name.
  const std::string moduleSwitches =
      std::string(kBaseSwitches) + "-opt_partial -strip_partial -main _prolog -sym off -warn on "
      "-nomapunused  ";
  EXPECT_EQ(ReadText(data + "/stage1.txt"),
            moduleSwitches + "\"/objs/s1.o\" \"/objs/c.o\" \"/objs/sh.o\"  -o " + Q("stage1"));
  EXPECT_EQ(ReadText(data + "/stage2.txt"),
            moduleSwitches + "\"/objs/s2.o\" \"/objs/c.o\" \"/objs/sh.o\"  -o " + Q("stage2"));
  // The main link takes the forced copy of its command file.
  EXPECT_EQ(ReadText(data + "/game.elf.txt"),
            std::string(kBaseSwitches) + "-application -nomapunused  \"/objs/main.o\" -lcf \"" +
                data + "/ForcedLCFFile.lcf\"  -o " + Q("game.elf"));
  // The copy is the project's command file followed by a FORCEACTIVE block with one line per name
  // from the import list. Those symbols are used by the modules alone, and the block makes the
  // main link keep them.
  EXPECT_EQ(ReadText(data + "/ForcedLCFFile.lcf"),
            "SECTIONS {}\nFORCEACTIVE\n{\n_main_table\n_helper\n}");
  EXPECT_EQ(ReadText(Src("game.lcf")), "SECTIONS {}\n") << "the project's own file is kept";

  // The first run gets the modules only, since the main program is not linked yet; the second run
  // adds it at the end. The tool's error stream goes to a file of its own, unlike the linker's,
  // whose standard output is captured.
  EXPECT_EQ(ReadText(data + "/import.lst.bat"), "makereld.exe " + Q("stage1") + Q("stage2") +
                                                    "  2> \"" + data + "/import.lst.err.txt\"\n");
  EXPECT_EQ(ReadText(data + "/BuildRels.bat"), "makereld.exe " + Q("stage1") + Q("stage2") +
                                                   Q("game.elf") + "  2> \"" + data +
                                                   "/BuildRels.err.txt\"\n");
  EXPECT_EQ(MakerelRecord(), "run\narg " + Out("stage1") + "\narg " + Out("stage2") +
                                 "\nrun\narg " + Out("stage1") + "\narg " + Out("stage2") +
                                 "\narg " + Out("game.elf") + "\n");
  // The modules are linked before the main program.
  const std::string linked = Record();
  // The order is needed, not incidental: the import list is made from the linked modules, and the
  // main link takes the command file extended by that list.
  EXPECT_LT(linked.find("stage1.txt"), linked.find("stage2.txt"));
  EXPECT_LT(linked.find("stage2.txt"), linked.find("game.elf.txt"));
  EXPECT_EQ(MakerelErrors(), std::vector<std::string>{});
  EXPECT_EQ(AdapterTexts(), std::vector<std::string>{});
}

TEST_F(ModuleTest, OneProgramWithoutModulesNeverRunsTheModuleTool) {
  Script(LinkOutputs());
  MakerelScript("");
  // Neither a common overlay nor a shared group counts as a module, so this project has one
  // program and nothing for the module tool to do. The main link then uses the project's own
  // command file.
  host_.project().overlayGroups = {{"main", false, {{"Common", {s1_}}, {"program", {mainO_, lcf_}}}},
                                   {"everywhere", true, {{"x", {shared_}}}}};
  EXPECT_EQ(Send(0), 0);
  EXPECT_EQ(MakerelRecord(), "");
  EXPECT_NE(ReadText(DataDir() + "/game.elf.txt").find("-lcf \"" + Src("game.lcf") + "\""),
            std::string::npos);
  EXPECT_FALSE(fs::exists(DataDir() + "/ForcedLCFFile.lcf"));
}

TEST_F(ModuleTest, ModulesAreBuiltUnderTheRunner) {
  scratch_.Write("p.mcp", "");
  scratch_.Write("src/a.o", "object");
  scratch_.Write("src/m.o", "object");
  scratch_.Write("src/p.lcf", "SECTIONS {}\n");
  Script(LinkOutputs());
  MakerelScript("write import.lst\n_shared_table\n.\nerr rel failed\n");
  // Files are numbered in the order of the "file" lines: the main program takes a.o and p.lcf as 0
  // and 1, and "stage1" takes m.o as 2.
  vx::testing::ProgramResult r = RunHostScript(
      "plugin ld ClLinkBridge.so\n"
      "project p.mcp\n"
      "data-folder data\n"
      "output-folder out\n"
      "file src/a.o kind=object\n"
      "file src/p.lcf kind=lcf\n"
      "file src/m.o kind=object\n"
      "overlay-group main\n"
      "overlay program 0 1\n"
      "overlay-group rels\n"
      "overlay stage1 2\n"
      "panel \"PPC EABI Project\" 60\n"
      "pstr 4 32 game.elf\n"
      "panel \"PPC EABI Linker\" 116\n"
      "panel \"GCN CL Data\" 32772\n"
      "u16 0 3\n"
      "request ld 0 main=0\n");
  // Every line on the module tool's error stream is an error of the request.
  EXPECT_NE(r.out.find("  answer 10, done 10\n"), std::string::npos) << r.out;
  // The tool's line keeps its line feed.
  EXPECT_NE(r.out.find("  error 0: Makerel error generating relocatable modules.\n"
                       "    | rel failed\\n\n"),
            std::string::npos)
      << r.out << r.err;
  EXPECT_EQ(ReadText(DataDir() + "/ForcedLCFFile.lcf"),
            "SECTIONS {}\nFORCEACTIVE\n{\n_shared_table\n}");
  // The error printed by the first run does not stop the sequence: the main program is linked and
  // the second run takes place, and the request fails only in its final answer.
  EXPECT_EQ(MakerelRecord(), "run\narg " + Out("stage1") + "\nrun\narg " + Out("stage1") +
                                 "\narg " + Out("game.elf") + "\n");
}

TEST_F(ModuleTest, FailuresOfTheModuleSteps) {
  const std::string data = DataDir();
  const std::string linkerError = "out kvldeppc.exe|Linker|Error\nout (" + Src("s1.c") +
                                  "|1)\nout =undefined: foo\n";
  const std::string importList = "write import.lst\n_main_table\n.\n";
  struct Case {
    const char* what;
    std::string linkerScript;
    std::string makerelScript;
    bool removeMakerel;
    std::string outputName;
    VXErr answer;
    bool mainLinked;
    bool forced;  // the main link took the forced copy
    // The exact record expected from the module tool, which tells how far the sequence got: empty,
    // the import run alone, or both runs.
    std::string makerelRuns;
    std::vector<std::string> makerelErrors;
    std::vector<std::string> adapterTexts;
  };
  const std::string runImport = "run\narg " + Out("stage1") + "\narg " + Out("stage2") + "\n";
  // The second run repeats the arguments of the first and adds the main program.
  const std::string runBuild = runImport + "arg " + Out("game.elf") + "\n";
  // A failed module link ends everything with 0x203, and a failed main link skips the second
  // module run. Errors printed by the module tool stop nothing but turn the answer into 10; both
  // runs play the same script, so its two lines are expected twice, four errors in all. A missing
  // import list is only reported: the main link falls back to the project's command file and the
  // answer stays 0.
  const Case cases[] = {
      {"a module link fails", linkerError, importList, false, "game.elf", 0x203, false, false, "",
       {}, {}},
      {"the main link fails", LinkOutputs(), importList, false, "x\" y.elf", 10, false, false, runImport, {},
       {"Path cannot be quoted in a command file : " + Out("x\" y.elf") +
        " (a double quote or a line break is in " + Out("x\" y.elf") + ")"}},
      {"the module tool reports errors", LinkOutputs(), importList + "err undefined: _gone\nerr second\n",
       false, "game.elf", 10, true, true, runImport + runBuild,
       {"undefined: _gone\n", "second\n", "undefined: _gone\n", "second\n"}, {}},
      {"no import list", LinkOutputs(), "", false, "game.elf", 0, true, false, runImport + runBuild, {},
       {"Unable to open import file :  " + data + "/import.lst"}},
      {"no module tool", LinkOutputs(), "", true, "game.elf", 10, true, false, "", {},
       {CannotStart(data + "/import.lst.bat", "makereld.exe"),
        "Unable to open import file :  " + data + "/import.lst",
        CannotStart(data + "/BuildRels.bat", "makereld.exe")}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The records grow with each run, so they are cleared to hold the runs of this case only.
    for (const char* f : {"standin/kvldeppc.exe.record", "standin/makereld.exe.record"})
      fs::remove(scratch_.path() / f);
    // Whether the main program was linked is judged by this command file, so one left by the
    // previous case would give a wrong result. The same holds for the forced copy.
    fs::remove(data + "/game.elf.txt");
    fs::remove(data + "/ForcedLCFFile.lcf");
    // An earlier build's list is never taken for this one's.
    scratch_.Write("data/import.lst", "_stale\n");
    Install(LinkPanels(c.outputName));
    Script(c.linkerScript);
    MakerelScript(c.makerelScript);
    if (c.removeMakerel) fs::remove(scratch_.path() / "tools/makereld.exe");
    EXPECT_EQ(Send(0), c.answer);
    EXPECT_EQ(MakerelRecord(), c.makerelRuns);
    EXPECT_EQ(MakerelErrors(), c.makerelErrors);
    EXPECT_EQ(AdapterTexts(), c.adapterTexts);
    const std::string mainSwitches = ReadText(data + "/game.elf.txt");
    EXPECT_EQ(!mainSwitches.empty(), c.mainLinked);
    if (c.mainLinked) {
      EXPECT_EQ(mainSwitches.find("ForcedLCFFile.lcf") != std::string::npos, c.forced);
      // Exactly one of the two command files may be passed to the main link: the project's own or
      // the forced copy, never both.
      EXPECT_EQ(mainSwitches.find("-lcf \"" + Src("game.lcf") + "\"") != std::string::npos,
                !c.forced);
    }
    if (c.forced) {
      EXPECT_EQ(ReadText(data + "/ForcedLCFFile.lcf"),
                "SECTIONS {}\nFORCEACTIVE\n{\n_main_table\n}");
    }
    if (c.removeMakerel) {
      fs::create_symlink(VXTOOLSTANDIN_PROGRAM, scratch_.path() / "tools/makereld.exe");
    }
  }
}


}  // namespace
}  // namespace vx::cl::testing
