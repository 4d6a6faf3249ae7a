// The linker plug-in's requests: dispatch, panels, the link settings and
// output names derived from them, target information and the disassemble
// request's paths.
#include <cstring>
#include <filesystem>
#include <functional>

#include "linker_fixture.h"
#include "vx/plugin/obrinppc.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using testing::LinkerHost;
using testing::Panels;

// Each test installs panel records in a test host, runs a request by its number, and compares what
// the host recorded: results, messages, alerts, documents or the target information. Link settings
// are seen from inside a link, through a callback that copies them out before any of the link's
// phases is called. Most tests end with the host's Clean() check, and those that refuse panels
// also check that the output folder stays empty. SpecName serves the name checks: a FileSpec's
// name holds its length in byte 0 and its characters from byte 1, with no terminator needed.
std::string SpecName(const FileSpec& spec) {
  return std::string(reinterpret_cast<const char*>(spec.name + 1), spec.name[0]);
}

class Requests : public LinkerHost {
 protected:
  // The settings a link request derives from the installed panels.
  LinkSettings DerivedSettings() {
    // Static, so that the lambda below can write to it without capturing anything.
    static LinkSettings seen;
    // Reset on each call: should a link end before its callback runs, the caller gets default
    // settings and not those of the preceding case.
    seen = LinkSettings{};
    // The callback only copies the settings. It calls neither OpenLink nor any later phase, so the
    // cases need no input files.
    RunLink([](Linker& lk) { seen = lk.settings; });
    return seen;
  }
};

TEST_F(Requests, EachCodeIsAnsweredAndTheServiceModeIsRestored) {
  Install(Panels{});
  // Numbers below zero and above the range are mixed with a real request (2): each must answer 0
  // and be marked done.
  for (int32_t code : {-2, -1, 2, 7, -9}) {
    const auto& r = Run(code);
    EXPECT_EQ(r.result, 0) << code;
    EXPECT_TRUE(r.done) << code;
  }
  // Read once after all the codes, so a mode left changed by any of them and not put back later
  // shows here. The inner parentheses keep the macro from splitting its argument at the comma.
  EXPECT_EQ((host_.serviceModes[{1, 75}]), 0);
  EXPECT_TRUE(Clean());
}

TEST_F(Requests, TargetInformationIsTheExactRecord) {
  Panels p;
  p.linker.generateSymbolics = 1;
  Install(p);
  Run(2);
  const auto& bytes = host_.project().targetInfo3;
  // Asserted, not expected, because the memcmp below reads the record's bytes directly.
  ASSERT_EQ(bytes.size(), 2602u);
  TargetInfo3 expected;
  // The comparison covers every byte, so padding, the rest of the name field and the fields not
  // set below must be zero here, as they must be in the host's record.
  std::memset(&expected, 0, sizeof expected);
  expected.version = 1;
  FileSpec out = host_.files().FolderSpec(scratch_ / "out");
  expected.outputFile.volume = out.volume;
  expected.outputFile.parentDir = out.parentDir;
  // Eight bytes: the length 7, then "app.elf". The literal is in two pieces because a hex escape
  // takes every hex digit that follows, and the 'a' of "app" would become part of it.
  std::memcpy(expected.outputFile.name, "\x07" "app.elf", 8);
  // The four specs are equal, so this copy has to come after the output file's volume, folder and
  // name are filled in.
  expected.runFile = expected.symbolFile = expected.debuggerFile = expected.outputFile;
  expected.hasSymbolics = 1;
  expected.targetCpu = 0x65505043;
  expected.targetOs = 0x45414249;
  EXPECT_EQ(std::memcmp(bytes.data(), &expected, sizeof expected), 0);

  // A library has no symbolics to debug.
  p.project.projectType = 1;
  // The panels still ask for symbolics; only the project type has changed, so the cleared byte
  // follows from that alone.
  Install(p);
  Run(2);
  EXPECT_EQ(host_.project().targetInfo3[0x317], 0);
}

TEST_F(Requests, OldPanelsStopTheLinkBeforeAnyFileIsMade) {
  Panels p;
  p.project.version = 4;
  p.disassembler.version = 2;
  // Asks for a map as well, so that the empty folder checked at the end speaks for the map too.
  p.linker.generateLinkMap = 1;
  Install(p);
  const auto& r = Run(0);
  EXPECT_EQ(r.doneResult, kAbortDescribed);
  // Both panels are named, in this order: the first bad one does not end the checking. A single
  // alert then closes the request.
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                "EPPC Project preference panel is incompatible with this linker.",
                                "EPPC Disassembler preference panel is incompatible with this linker."}));
  EXPECT_EQ(Alerts(), std::vector<std::string>{"Link failed."});
  EXPECT_TRUE(fs::is_empty(scratch_.path() / "out"));
  EXPECT_TRUE(Clean());
}

// Panel values no link can take stop it before any file is made, each named
// with its setting and value, as vxld refuses what it cannot pass on.
TEST_F(Requests, PanelValuesNoLinkTakesStopTheLinkNamingSettingAndValue) {
  struct Case {
    const char* what;
    std::function<void(Panels&)> panels;
    std::string message;
  };
  // The sizes sit at the edge of 32 bits: 4u << 20 is 4194304 KB, or 2^32 bytes, which would wrap
  // to 0, and 16 KB more would wrap to a believable 16 KB. The entry name fills its whole field
  // with 'e', leaving no room for a terminator, so the message must stop at the field's end by
  // itself.
  const Case cases[] = {
      {"project type 3", [](Panels& p) { p.project.projectType = 3; },
       "EPPC Project preference panel is incompatible with this linker. | its project type is 3; "
       "a project makes an application (0), a library (1) or a partial link (2)"},
      {"a heap of 4 GB", [](Panels& p) { p.project.heapSizeKB = 4u << 20; },
       "EPPC Project preference panel is incompatible with this linker. | its heap size is "
       "4194304 KB; a size must be below 4 GB (4194304 KB)"},
      {"a stack of 4 GB and 16 KB", [](Panels& p) { p.project.stackSizeKB = (4u << 20) + 16; },
       "EPPC Project preference panel is incompatible with this linker. | its stack size is "
       "4194320 KB; a size must be below 4 GB (4194304 KB)"},
      {"an entry name of 64 characters",
       [](Panels& p) { std::memset(p.linker.entryName, 'e', sizeof p.linker.entryName); },
       "EPPC Linker preference panel is incompatible with this linker. | its entry point name '" +
           std::string(64, 'e') + "' is longer than 63 characters"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Panels p;
    c.panels(p);
    Install(p);
    // One host serves all the cases and its events pile up, so only those from this index on
    // belong to the current one.
    const size_t first = host_.events().size();
    const auto& r = Run(0);
    EXPECT_EQ(r.doneResult, kAbortDescribed);
    std::vector<std::string> said, alerts;
    for (size_t i = first; i < host_.events().size(); ++i) {
      const vx::host::Event& e = host_.events()[i];
      if (e.kind == vx::host::EventKind::Message) said.push_back(e.text1 + " | " + e.text2);
      if (e.kind == vx::host::EventKind::Alert) alerts.push_back(e.text1);
    }
    // Exactly one message: the good panels beside the bad value must add nothing.
    EXPECT_EQ(said, std::vector<std::string>{c.message});
    EXPECT_EQ(alerts, std::vector<std::string>{"Link failed."});
    EXPECT_TRUE(fs::is_empty(scratch_.path() / "out"));
  }
  EXPECT_TRUE(Clean());
}

TEST_F(Requests, PanelsAreReadWithinTheirRecordsAndMissingOnesKeepTheLastCopy) {
  Panels p;
  p.SetOutputName("first.elf");
  Install(p);
  Run(2);
  EXPECT_EQ(SpecName(DerivedSettings().outputSpec), "first.elf");
  // A record longer than the linker's copy is cut; a length byte beyond the
  // name's field does not reach past it.
  std::vector<uint8_t> project(200, 'x');
  // The first two bytes hold the version, 7, low byte first.
  project[0] = 7;
  project[1] = 0;
  project[2] = project[3] = 0;
  // The name's length byte claims 250 characters, though only 195 bytes follow it in the 200-byte
  // record. The name must come out as 31 characters.
  project[4] = 250;
  // Only the project panel is replaced; the others stay as installed above.
  host_.SetPanel(kProjectPanel, project);
  EXPECT_EQ(SpecName(DerivedSettings().outputSpec), std::string(31, 'x'));
  EXPECT_TRUE(Clean());
}

// One case of the derivation: panel values in, settings out.
struct SettingsCase {
  const char* what;
  // Applied to a fresh set of default panels, so a case states only what differs from them.
  std::function<void(Panels&)> panels;
  std::function<void(const LinkSettings&)> check;
};

TEST_F(Requests, LinkSettingsDerivedFromThePanels) {
  const SettingsCase cases[] = {
      {"application",
       [](Panels&) {},
       [](const LinkSettings& s) {
         EXPECT_EQ(s.outputKind, kOutputApplication);
         EXPECT_EQ(s.outputFileType, 0x454C4620u);
         EXPECT_TRUE(s.deadStrip && s.requireResolved && !s.emitRelocations && !s.partialLink);
         EXPECT_EQ(s.codeAddress, 0x10000u);
         EXPECT_FALSE(s.littleEndian);
         EXPECT_EQ(s.outputCreator, 0x56584945u);
         EXPECT_STREQ(s.entryName, "__start");
         EXPECT_TRUE(s.writeCatsSections);
       }},
      {"little-endian project",
       [](Panels& p) { p.project.byteOrder = 0; },
       [](const LinkSettings& s) { EXPECT_TRUE(s.littleEndian); }},
      {"partial link of an old project: no dead-strip, no command file",
       [](Panels& p) {
         // The version decides this case: the next one sets the same partial-link options under
         // the default version and has them honoured.
         p.project.version = 6;
         p.project.projectType = 2;
         p.project.partialOptimize = 1;
         p.project.partialDeadStrip = 1;
         p.linker.useCommandFile = 1;
         p.linker.generateSRecords = 1;
       },
       [](const LinkSettings& s) {
         EXPECT_EQ(s.outputKind, kOutputPartialLink);
         EXPECT_EQ(s.outputFileType, 0x51504C46u);
         EXPECT_TRUE(s.partialLink);
         EXPECT_FALSE(s.optimizePartialLink || s.deadStrip || s.emitRelocations);
         EXPECT_FALSE(s.useCommandFile);
         EXPECT_FALSE(s.generateSRecords);
       }},
      {"optimized partial link",
       [](Panels& p) {
         p.project.projectType = 2;
         p.project.partialOptimize = 1;
         p.project.partialDeadStrip = 1;
         // Switched off to show that the panel's choice reaches requireResolved, which is on for
         // the plain application above.
         p.project.partialRequireResolved = 0;
         p.linker.useCommandFile = 1;
       },
       [](const LinkSettings& s) {
         EXPECT_TRUE(s.optimizePartialLink && s.deadStrip && s.emitRelocations && s.useCommandFile);
         EXPECT_FALSE(s.requireResolved);
         EXPECT_EQ(s.codeAddress, 0u);  // a command file places the code
       }},
      {"addresses without a command file",
       [](Panels& p) {
         p.linker.useCodeAddress = 1;
         p.linker.codeAddress = 0x80003100;
         p.linker.dataAddress = 0x81000000;  // not used: its flag is off
         p.linker.useSmallData2Address = 1;
         p.linker.smallData2Address = 0x80400000;
       },
       [](const LinkSettings& s) {
         EXPECT_EQ(s.codeAddress, 0x80003100u);
         EXPECT_FALSE(s.useDataAddress);
         // Zero, not the panel's 0x81000000: an address whose flag is off is not carried into the
         // settings.
         EXPECT_EQ(s.dataAddress, 0u);
         EXPECT_TRUE(s.useSmallData2Address);
         EXPECT_EQ(s.smallData2Address, 0x80400000u);
       }},
      {"ROM image only for an application",
       [](Panels& p) {
         p.linker.generateRomImage = 1;
         // The two addresses differ, so a swap of the fields would be noticed.
         p.linker.romImageBufferAddress = 0x81000000;
         p.linker.romImageAddress = 0x80000000;
       },
       [](const LinkSettings& s) {
         EXPECT_TRUE(s.romImage);
         EXPECT_EQ(s.romImageBufferAddress, 0x81000000u);
         EXPECT_EQ(s.romImageAddress, 0x80000000u);
       }},
      {"stack and heap below the default stack top",
       [](Panels& p) {
         p.project.stackSizeKB = 64;
         p.project.heapSizeKB = 0;
       },
       [](const LinkSettings& s) {
         EXPECT_EQ(s.stackAddress, 0x3DFFF0u);
         EXPECT_EQ(s.stackSize, 65536u);
         // The heap is placed from the stack's lower end: 0x3DFFF0 less 64 KB (0x10000) is
         // 0x3CFFF0.
         EXPECT_EQ(s.heapAddress, 0x3DFFF0u - 65536u);
       }},
      {"given stack and heap addresses are rounded up to 8",
       [](Panels& p) {
         p.linker.useStackAddress = 1;
         p.linker.stackAddress = 0x80400001;
         p.linker.useHeapAddress = 1;
         p.linker.heapAddress = 0x80300009;
       },
       [](const LinkSettings& s) {
         // Rounding only goes up: 0x80400001 becomes 0x80400008, and 0x80300009 passes its own
         // multiple of 8 to reach 0x80300010.
         EXPECT_EQ(s.stackAddress, 0x80400008u);
         EXPECT_EQ(s.heapAddress, 0x80300010u);
       }},
      {"S-records",
       [](Panels& p) {
         p.linker.generateSRecords = 1;
         p.linker.srecLineLength = 32;
         p.linker.srecLineEnd = 2;
       },
       [](const LinkSettings& s) {
         EXPECT_TRUE(s.generateSRecords);
         // Neither setting is the panel's number as given: a line length of 32 leaves 30 data
         // bytes, and line end 2 is kept as 3.
         EXPECT_EQ(s.srecMaxDataBytes, 30);
         EXPECT_EQ(s.srecLineEnd, 3);
       }},
      {"processor by name from CodeGen version 12",
       [](Panels& p) { std::strcpy(p.codeGen.processorName, "7450"); },
       [](const LinkSettings& s) { EXPECT_EQ(s.processorCode, 24); }},
      {"a processor name not in the table",
       [](Panels& p) { std::strcpy(p.codeGen.processorName, "gekko"); },
       [](const LinkSettings& s) { EXPECT_EQ(s.processorCode, 20); }},
      {"CodeGen version 9, code 4",
       [](Panels& p) {
         p.codeGen.version = 9;
         p.codeGen.processorCode = 4;
       },
       [](const LinkSettings& s) { EXPECT_EQ(s.processorCode, 4); }},
      {"CodeGen version 1, code 4",
       [](Panels& p) {
         // The same code 4 as in the case before, but numbered by an older panel's list, where it
         // means the processor now coded 5.
         p.codeGen.version = 1;
         p.codeGen.processorCode = 4;
       },
       [](const LinkSettings& s) { EXPECT_EQ(s.processorCode, 5); }},
      {"CodeGen version 4, a code beyond its list",
       [](Panels& p) {
         p.codeGen.version = 4;
         p.codeGen.processorCode = 40;
       },
       [](const LinkSettings& s) { EXPECT_EQ(s.processorCode, 16); }},
      {"floating point of kind 1",
       [](Panels& p) { p.codeGen.floatingPoint = 1; },
       [](const LinkSettings& s) { EXPECT_TRUE(s.fpEnabled && s.fpKindOne); }},
  };
  for (const SettingsCase& c : cases) {
    SCOPED_TRACE(c.what);
    // New panels for every case, so no value leaks from one into the next.
    Panels p;
    c.panels(p);
    Install(p);
    c.check(DerivedSettings());
  }
  EXPECT_TRUE(Clean());
}

// A final ".elf" in either case gives way to the new suffix; any other ending is kept and the
// suffix added, so "app.out" gives "app.out.MAP". Only the last extension goes ("a.b.elf" gives
// "a.b.MAP"), and a bare ".elf" stays whole, since nothing would be left before the suffix.
TEST_F(Requests, MapAndSRecordNamesFollowTheOutputName) {
  const struct {
    const char* output;
    const char* map;
    const char* srec;
  } cases[] = {
      {"app.elf", "app.MAP", "app.sxr"},
      {"app.ELF", "app.MAP", "app.sxr"},
      {"app.out", "app.out.MAP", "app.out.sxr"},
      {".elf", ".elf.MAP", ".elf.sxr"},
      {"a.b.elf", "a.b.MAP", "a.b.sxr"},
      {"game", "game.MAP", "game.sxr"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    Panels p;
    p.SetOutputName(c.output);
    Install(p);
    const LinkSettings s = DerivedSettings();
    EXPECT_EQ(SpecName(s.outputSpec), c.output);
    EXPECT_EQ(SpecName(s.mapSpec), c.map);
    EXPECT_EQ(SpecName(s.srecSpec), c.srec);
  }
}

TEST(Processors, NamesAndOlderNumberings) {
  const struct {
    const char* name;
    uint16_t code;
  } names[] = {{"401", 0},
               {"603e", 8},
               {"860", 17},
               {"8240", 18},
               {"8260", 19},
               {"7400", 21},
               {"7450", 24},
               {"750CL", 20},
               {"", 20},
               // Names of the assembler's alone, and the exact comparison.
               {"gekko", 20},
               {"gecko", 20},
               {"620", 20},
               {"generic", 20},
               {"603E", 20}};
  // An empty name, an unknown one and one in the wrong case all fall back to 20, the code "750CL"
  // also gets.
  for (const auto& n : names) EXPECT_EQ(ProcessorCodeFromName(n.name), n.code) << n.name;
  const struct {
    uint16_t version;
    int16_t code;
    uint16_t expected;
  } numbers[] = {{2, 13, 20}, {2, 14, 0}, {3, 12, 15}, {3, 15, 20}, {4, 16, 16}, {5, 4, 5},
                 {5, 17, 20}, {6, 18, 19}, {9, 19, 20}, {9, 20, 20}, {10, 22, 22}, {9, -1, 20}};
  // The pairs probe where the older lists shift or end: code 18 of version 6 becomes 19, 22 of
  // version 10 stays 22, and -1 gives 20 like a code past the end of version 9's list.
  for (const auto& n : numbers)
    EXPECT_EQ(ProcessorCodeForVersion(n.version, n.code), n.expected)
        << "version " << n.version << " code " << n.code;
}

TEST_F(Requests, DisassemblingRefusesWhatIsNoElfFile) {
  scratch_.Write("fake.elf", "not an ELF file at all\n");
  scratch_.Write("main.c", "int main;\n");
  // The length 7 is given because the bytes are a header's start, not text: the magic, then 32-bit
  // class, big-endian data and version 1. Sixty zeros bring the file to 67 bytes, more than the 52
  // of an ELF32 header, with its section offset and count zero.
  scratch_.Write("real.o", std::string("\x7F" "ELF\x01\x02\x01", 7) + std::string(60, '\0'));
  // The order of these calls matters: the second argument of Run below picks a file by its
  // position, from 0.
  host_.AddFile({.path = scratch_ / "fake.elf"});
  host_.AddFile({.path = scratch_ / "main.c", .kind = "source"});
  host_.AddFile({.path = scratch_ / "real.o", .kind = "object"});
  Install(Panels{});
  const auto& named = Run(1, 0);
  EXPECT_NE(named.doneResult, 0);
  const auto& source = Run(1, 1);
  EXPECT_NE(source.doneResult, 0);
  // A file that is ELF (here without sections) is dumped into a document.
  const auto& real = Run(1, 2);
  EXPECT_EQ(real.doneResult, 0);
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>{
                                "'fake.elf' is not a valid ELF file or library.",
                                "'main.c' is not a valid ELF file or library."}));
  // One document for three requests: the two refused files open none.
  ASSERT_EQ(host_.documents().size(), 1u);
  // With no sections to dump, the heading with the file's full path is the whole text, and its
  // line ends in CR LF.
  EXPECT_EQ(host_.documents()[0].text(), "Analyzing: " + (scratch_ / "real.o") + "\r\n");
  EXPECT_TRUE(Clean());
}

}  // namespace
}  // namespace vx::linker
