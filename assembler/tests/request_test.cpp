// The request: its codes, the panels it reads, the record it stores and
// the messages it reports.
#include "assembler_fixture.h"
#include "plugin_description.h"

namespace vx::assembler::testing {
namespace {

// Drives the assembler as a plugin and checks how it answers its host: the result code, the
// messages and the stored object with its sizes. Simple cases go through the fixture's Assemble,
// which returns all of these in an Assembly. Cases that need a missing panel, an unusual request
// code or a fault build a host by hand, in the order project, panels, file, plugin, run. Two tests
// start the separate runner program with a written description, so that the loaded plugin and the
// runner's report are covered too.
class RequestTest : public AssemblerHost {};

TEST_F(RequestTest, RequestCodesOtherThanTheThreeKnownFinishWithTwo) {
  struct Case {
    int32_t code;
    short done;
  };
  // The codes -2 and -1 succeed without a file or panels. Code 0 is left out of the table because
  // it is the request that assembles, and the tests below use it with a real file.
  for (Case c : {Case{-2, 0}, Case{-1, 0}, Case{1, 2}, Case{7, 2}, Case{-3, 2}}) {
    vx::host::Host host;
    vx::host::Plugin& p = host.AddPlugin("EppcAssembler", &AssemblerMain);
    const vx::host::RequestRecord& r = host.Run(p, c.code, 0);
    EXPECT_TRUE(r.done) << c.code;
    EXPECT_EQ(r.doneResult, c.done) << c.code;
  }
}

TEST_F(RequestTest, StoresTheObjectAndItsSizes) {
  // Two instructions make 8 bytes of code. The .data, .sdata and .rodata sections give 4 + 1 + 2 =
  // 7 initialized bytes, without padding between them, and .bss with .sbss gives 12 + 3 = 15. The
  // source has 9 + 4 = 13 lines.
  Assembly a = Assemble(
      " .text\n nop\n nop\n .data\n .long 1\n .sdata\n .byte 1\n .rodata\n .short 2\n"
      " .bss\n .space 12\n .sbss\n .space 3\n");
  // The streamed text is evaluated only when the check fails, so messages[0] is not touched while
  // the list is empty.
  ASSERT_TRUE(a.messages.empty()) << a.messages[0].text;
  EXPECT_EQ(a.done, 0);
  EXPECT_TRUE(a.clean);
  ASSERT_FALSE(a.object.empty());
  EXPECT_EQ(a.codeSize, 8);
  EXPECT_EQ(a.initializedSize, 4 + 1 + 2);
  EXPECT_EQ(a.uninitializedSize, 15);
  EXPECT_EQ(a.lines, 13);
}

TEST_F(RequestTest, IncompatiblePanelsStopTheAssemblyWithTheirMessages) {
  struct Case {
    uint16_t assembler, codeGen, project;
    std::vector<std::string> messages;
  };
  const std::string fatal = "Preference panels must be compatible with assembler";
  // Each row changes one version and keeps the other two at the accepted values 2, 12 and 7. The
  // panel's own message must come first and the common one second, with nothing after them.
  const std::vector<Case> cases = {
      {1, 12, 7, {"EPPC Assembler preference panel is incompatible with this assembler.", fatal}},
      {2, 8, 7, {"EPPC Processor preference panel is incompatible with this assembler.", fatal}},
      {2, 12, 6, {"EPPC Project preference panel is incompatible with this assembler.", fatal}},
  };
  for (const Case& c : cases) {
    StandardPanels p;
    p.assemblerVersion = c.assembler;
    p.codeGenVersion = c.codeGen;
    p.projectVersion = c.project;
    Assembly a = Assemble(" .text\n nop\n", p);
    EXPECT_EQ(a.Texts(), c.messages);
    EXPECT_TRUE(a.object.empty());
    EXPECT_EQ(a.done, 3);
  }
}

TEST_F(RequestTest, ErrorsStoreNothingAndNeverAnswerSuccess) {
  std::string source = " .text\n";
  // The result code is the number of errors. 300 is more than a byte can hold, so a code cut to
  // eight bits would come out as 44 and fail the check.
  for (int i = 0; i < 300; ++i) source += " bogus r1\n";
  Assembly a = Assemble(source);
  EXPECT_TRUE(a.object.empty());
  EXPECT_EQ(a.done, 300);
  EXPECT_EQ(a.Texts(2).size(), 300u);
  EXPECT_EQ(a.messages[0].text, "Undefined macro or opcode: bogus");
  EXPECT_EQ(a.messages[0].line, 2);
}

TEST_F(RequestTest, WarningsAloneStillStoreTheObject) {
  Assembly a = Assemble(" .text\nx: nop\n b+ x\n .align 32768\n");
  // The whole list is compared, in order, so an extra warning fails the test as well. 32768 is a
  // power of 2, but too large for the alignment to be promised, so it draws a warning and not an
  // error.
  EXPECT_EQ(a.Texts(1), (std::vector<std::string>{
                            "+ or - suffix ignored for this instruction",
                            "Value not small power of 2: cannot guarantee this alignment in final executable"}));
  EXPECT_EQ(a.done, 0);
  EXPECT_FALSE(a.object.empty());
}

TEST_F(RequestTest, AMissingPanelIsReportedAndEndsTheRequest) {
  // No SetPanel call is made on this host, which is the one thing it lacks compared with the
  // complete hosts built in the tests below.
  vx::host::Host host;
  host.project().projectFile = scratch_ / "project.mcp";
  host.project().outputFolder = scratch_.path().string();
  scratch_.Write("a.s", " nop\n");
  int32_t file = host.AddFile({.path = scratch_ / "a.s", .kind = "source"});
  vx::host::Plugin& p = host.AddPlugin("EppcAssembler", &AssemblerMain);
  const vx::host::RequestRecord& r = host.Run(p, 0, file);
  EXPECT_NE(r.doneResult, 0);
  auto msgs = host.EventsOf(vx::host::EventKind::Message);
  // The size is checked first because the next line reads msgs[0]. It also shows that no second
  // message follows the first.
  ASSERT_EQ(msgs.size(), 1u);
  EXPECT_EQ(msgs[0].text1, "Could not get the preferences panel information");
}

TEST_F(RequestTest, UserBreakEndsWithoutAnObject) {
  vx::host::Host host;
  host.project().projectFile = scratch_ / "project.mcp";
  host.project().outputFolder = scratch_.path().string();
  for (const auto& [panel, bytes] : StandardPanels{}.Records()) host.SetPanel(panel, bytes);
  std::string source = " .text\n";
  for (int i = 0; i < 200; ++i) source += " nop\n";
  scratch_.Write("a.s", source);
  int32_t file = host.AddFile({.path = scratch_ / "a.s", .kind = "source"});
  // The break starts at its second occurrence and stays on, so the assembly has begun when it is
  // stopped.
  host.faults().userBreak = {2, true};
  vx::host::Plugin& p = host.AddPlugin("EppcAssembler", &AssemblerMain);
  const vx::host::RequestRecord& r = host.Run(p, 0, file);
  // A user break has its own code, 1, apart from the 3 expected for incompatible panels.
  EXPECT_EQ(r.doneResult, 1);
  // A stored record may exist without object data, so both parts are tested: only a record that
  // has data counts as an object.
  EXPECT_FALSE(host.project().File(file)->stored.has_value() &&
               host.project().File(file)->stored->hasData);
}

TEST_F(RequestTest, ProcessorCodesOfTheCodeGenPanelSelectTheInstructionSet) {
  struct Case {
    int16_t code;
    bool pairedSingleLegal;
  };
  // ps_add is a paired single instruction, so code 12, the 750, must refuse it and 22, Gekko, must
  // accept it. Generic code 20 accepts it as well, and so do 99 and -1, which name no processor in
  // the list.
  for (Case c : {Case{22, true}, Case{12, false}, Case{20, true}, Case{99, true}, Case{-1, true}}) {
    StandardPanels p;
    p.processorCode = c.code;
    Assembly a = Assemble(" .text\n ps_add f1,f2,f3\n", p);
    EXPECT_EQ(a.messages.empty(), c.pairedSingleLegal) << c.code;
    if (!c.pairedSingleLegal) {
      EXPECT_TRUE(a.Has("Instruction not legal for current target processor(s)"));
    }
  }
}

TEST_F(RequestTest, DescriptionResourceNamesThePluginAndItsPanel) {
  vx::host::Plugin plugin;
  plugin.name = "EppcAssembler";
  // The description is placed in a plugin that has no code, since describing it needs just the
  // resource and not a run.
  plugin.resources.push_back({"MACRSRC", 101, description::kImage});
  std::string text = vx::host::DescribePlugin(plugin);
  for (const char* expected : {"kind 'Comp', interfaces 8 to 8, flags 0xA0000000",
                               "\"PPC EABI Assembler\"", "'TEXT' \".s\"", "'TEXT' \".asm\"",
                               "\"KV Assembler PPC EABI\"", "\"Embedded PowerPC\"",
                               "processors 'ePPC', systems 'EABI'"})
    EXPECT_NE(text.find(expected), std::string::npos) << expected << "\n" << text;
}

// A description for vxhost that assembles a.s with the panels given.
std::string AssembleADescription(const StandardPanels& panels) {
  // The file line comes before the request that refers to it by main=0, and the byte lines of a
  // panel directly follow the panel's own line.
  std::string d = "plugin asm EppcAssembler.so\nproject p.mcp\noutput-folder .\nfile a.s kind=source\n";
  for (const auto& [panel, bytes] : panels.Records()) {
    d += "panel \"" + panel + "\" " + std::to_string(bytes.size()) + "\n";
    // Zero bytes get no line, so the text relies on a panel being zero wherever nothing is set. A
    // byte of 3 at offset 5 would be written as "u8 5 3".
    for (size_t i = 0; i < bytes.size(); ++i)
      if (bytes[i]) d += "u8 " + std::to_string(i) + " " + std::to_string(bytes[i]) + "\n";
  }
  return d + "request asm 0 main=0\n";
}

TEST_F(RequestTest, RunsThroughTheRunnerFromADescription) {
  scratch_.Write("a.s", " .text\n .globl f\nf: blr\n");
  scratch_.Write("p.vxp", AssembleADescription(StandardPanels{}));
  // The output folder in the description is relative, so the working directory given last decides
  // where the results go. With --save the object can be read back from "saved" after the program
  // has ended.
  auto r = vx::testing::RunProgram({VXHOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "--save",
                                    scratch_ / "saved", scratch_ / "p.vxp"},
                                   scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.out << r.err;
  std::optional<ElfFile> f = ElfFile::Read(
      [&] {
        // The text is kept in a variable because both iterators must come from the same string.
        // Two separate calls to ReadText would give iterators into different strings.
        std::string t = vx::testing::ReadText(scratch_ / "saved/a.o");
        return std::vector<uint8_t>(t.begin(), t.end());
      }());
  ASSERT_TRUE(f.has_value()) << r.out;
  // The single word is the encoding of blr, which shows that the object came through the runner
  // whole.
  EXPECT_EQ(f->Words(".text"), std::vector<uint32_t>{0x4E800020});
}

// A listing that cannot be written ends the assembly, and the report names
// the file with the system's reason beside the assembler's own message: a
// folder in its place, which root meets too.
TEST_F(RequestTest, AnUnwritableListingIsNamedWithTheReason) {
  scratch_.Write("a.s", " .text\n .globl f\nf: blr\n");
  std::filesystem::create_directories(scratch_.path() / "a.s.list");
  StandardPanels panels;
  panels.listing = true;
  scratch_.Write("p.vxp", AssembleADescription(panels));
  auto r = vx::testing::RunProgram({VXHOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, scratch_ / "p.vxp"}, scratch_.path());
  EXPECT_EQ(r.exitCode, 1) << r.out << r.err;
  EXPECT_NE(r.out.find("Cannot open listing file a.s.list"), std::string::npos) << r.out;
  // The reason after the file name is the system's own text for opening a folder for writing. Both
  // lines are looked for in the runner's output stream.
  EXPECT_NE(r.out.find("alert: cannot write 'a.s.list': Is a directory"), std::string::npos) << r.out;
  // A stopped assembly deletes its listing, but what stands under that name here is a folder that
  // it did not make, and it must remain.
  EXPECT_TRUE(std::filesystem::is_directory(scratch_.path() / "a.s.list"));
}

}  // namespace
}  // namespace vx::assembler::testing

namespace vx::assembler::testing {
namespace {

class FaultTest : public AssemblerHost {};

// Every allocation the request makes through the host may be refused; the
// request then ends with a code, leaks nothing and stores nothing.
TEST_F(FaultTest, ARefusedHostAllocationAnywhereEndsTheRequestCleanly) {
  scratch_.Write("a.s", " .text\n .globl f\nf: blr\n .data\n .long f\n");
  // A new host for each n starts the allocation count afresh. If a request made 9 allocations, n
  // from 1 to 9 would each refuse one, and 10 to 12 would refuse none.
  for (uint64_t n = 1; n <= 12; ++n) {
    vx::host::Host host;
    host.project().projectFile = scratch_ / "project.mcp";
    host.project().outputFolder = scratch_.path().string();
    for (const auto& [panel, bytes] : StandardPanels{}.Records()) host.SetPanel(panel, bytes);
    int32_t file = host.AddFile({.path = scratch_ / "a.s", .kind = "source"});
    // The false limits the fault to the allocation numbered n, so later ones succeed again. The
    // cleanup therefore runs with some blocks present and one absent.
    host.faults().allocation = {n, false};
    vx::host::Plugin& p = host.AddPlugin("EppcAssembler", &AssemblerMain);
    const vx::host::RequestRecord& r = host.Run(p, 0, file);
    bool stored = host.project().File(file)->stored.has_value() &&
                  host.project().File(file)->stored->hasData;
    EXPECT_TRUE(host.EventsOf(vx::host::EventKind::Leak).empty()) << n;
    EXPECT_TRUE(host.EventsOf(vx::host::EventKind::Problem).empty()) << n;
    EXPECT_TRUE(r.exception.empty()) << n;
    // The count is read after the run. An n above it means that the fault never struck, so the
    // request must have succeeded and stored its object. This keeps the loop's upper bound from
    // having to match the exact number of allocations.
    if (n > host.counters().allocations) {
      EXPECT_EQ(r.doneResult, 0) << n;
      EXPECT_TRUE(stored) << n;
    } else {
      EXPECT_NE(r.doneResult, 0) << n;
      EXPECT_FALSE(stored) << n;
    }
  }
}

// The handle that takes the object or the preprocessed text is the last
// allocation of a request; refused, it ends the assembly with its own text.
TEST_F(FaultTest, ARefusedOutputHandleIsReportedWithItsText) {
  scratch_.Write("a.s", " .text\n .globl f\nf: blr\n");
  for (bool preprocess : {false, true}) {
    // One function serves for a measuring run and a failing run, so both hosts are set up alike
    // and the count from the first is valid for the second. The leak check applies to both.
    auto run = [&](uint64_t failing, std::vector<std::string>* messages) {
      vx::host::Host host;
      host.project().projectFile = scratch_ / "project.mcp";
      host.project().outputFolder = scratch_.path().string();
      host.project().preprocessing = preprocess;
      for (const auto& [panel, bytes] : StandardPanels{}.Records()) host.SetPanel(panel, bytes);
      int32_t file = host.AddFile({.path = scratch_ / "a.s", .kind = "source"});
      host.faults().allocation = {failing, false};
      vx::host::Plugin& p = host.AddPlugin("EppcAssembler", &AssemblerMain);
      int32_t done = host.Run(p, 0, file).doneResult;
      for (const auto& e : host.EventsOf(vx::host::EventKind::Message)) messages->push_back(e.text1);
      EXPECT_TRUE(host.EventsOf(vx::host::EventKind::Leak).empty());
      return std::make_pair(done, host.counters().allocations);
    };
    std::vector<std::string> none;
    // Allocation number 0 does not occur, so this run has no fault and tells how many allocations
    // a complete request makes.
    auto [clean, allocations] = run(0, &none);
    ASSERT_EQ(clean, 0);
    // A count of 0 would make the second run fault-free as well, and it would then test nothing.
    ASSERT_GT(allocations, 0u);
    std::vector<std::string> messages;
    // Passing the total refuses exactly the last allocation. Were it 7, the first six would
    // succeed and the seventh would fail.
    auto [done, unused] = run(allocations, &messages);
    (void)unused;
    EXPECT_EQ(done, 3) << preprocess;
    // Which handle is being allocated depends on the mode, and so does the text. Comparing the
    // whole list shows that it is the one message reported.
    EXPECT_EQ(messages, (std::vector<std::string>{preprocess ? "Out of memory creating object code"
                                                             : "Cannot allocate memory for object code"}));
  }
}

}  // namespace
}  // namespace vx::assembler::testing
