// The runner program as a user runs it: the bundled tour against its
// reference report, exit codes, refused descriptions, and the plug-in's
// exported names as GNU nm sees them.
#include <algorithm>
#include <filesystem>
#include <sstream>

#include <gtest/gtest.h>

#include "vx/testing/test_support.h"

namespace vx::host {
namespace {

namespace fs = std::filesystem;
using vx::testing::ProgramResult;
using vx::testing::ReadText;
using vx::testing::RunProgram;
using vx::testing::ScratchFolder;

// Runs the runner on one description, with the plug-in folder named so that a description can say
// just "TestPlugin.so". Tests that need other options, such as --save or --describe, build their
// own command line.
ProgramResult RunHost(const ScratchFolder& scratch, const std::string& description) {
  return RunProgram({VXHOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, description}, scratch.path());
}

// The tour is copied first, so the run works on the scratch copy and not on the source tree. The
// whole output must equal tour.report, so a change in the report's wording or order needs that
// file updated too.
TEST(Runner, TourMatchesItsReferenceReport) {
  ScratchFolder scratch;
  fs::copy(fs::path(VX_SOURCE_DIR) / "examples/host-tour", scratch.path() / "tour",
           fs::copy_options::recursive);
  ProgramResult r = RunHost(scratch, scratch / "tour/tour.vxp");
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, ReadText(std::string(VX_SOURCE_DIR) + "/examples/host-tour/tour.report"));
}

// Whatever a description makes the host refuse, the tour plug-in only
// reports it: no run may end in a crash or a sanitizer report.
TEST(Runner, TheTourStaysSoundWhateverTheHostRefuses) {
  // One edit of the tour: the first occurrence of `from` becomes `to`, and the rest of the text
  // stays.
  struct Case {
    const char* name;
    const char* from;  // a line of tour.vxp
    const char* to;    // what it becomes
  };
  // The two `fail` cases repeat "plugin TestPlugin" at the end of `to`, because the replacement
  // swallows it and the remainder of that line must still follow. "1+" counts from the first call
  // onwards.
  const Case cases[] = {
      {"panel name that matches no panel", "panel=\"Test Panel\"", "panel=\"Other Panel\""},
      {"every allocation refused", "plugin TestPlugin", "fail alloc 1+\nplugin TestPlugin"},
      {"every resize refused", "plugin TestPlugin", "fail resize 1+\nplugin TestPlugin"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchFolder scratch;
    fs::copy(fs::path(VX_SOURCE_DIR) / "examples/host-tour", scratch.path() / "tour",
             fs::copy_options::recursive);
    std::string text = ReadText(scratch / "tour/tour.vxp");
    size_t at = text.find(c.from);
    // If the tour no longer holds the line, the test stops here; otherwise `replace` would throw
    // on npos.
    ASSERT_NE(at, std::string::npos);
    text.replace(at, std::string(c.from).size(), c.to);
    scratch.Write("tour/tour.vxp", text);
    ProgramResult r = RunHost(scratch, scratch / "tour/tour.vxp");
    // A refusal may make the run fail with 1, but 2 is the code for a description that could not
    // be used, which would mean the edit broke the file.
    EXPECT_TRUE(r.exitCode == 0 || r.exitCode == 1) << r.exitCode << "\n" << r.err;
    EXPECT_EQ(r.err.find("Sanitizer"), std::string::npos) << r.err;
    // UndefinedBehaviorSanitizer words its findings as "runtime error" and by default lets the
    // program go on, so the exit code alone would not show them.
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << r.err;
    // The report must name this call, so a run that gives up before reaching it does not pass as
    // sound.
    EXPECT_NE(r.out.find("VXPanelGetCurrentPrefs"), std::string::npos) << r.out;
  }
}

TEST(Runner, LeaksAndProblemsMakeTheRunFail) {
  ScratchFolder scratch;
  scratch.Write("main.s", "nop\n");
  scratch.Write("leaks.vxp",
                "plugin T TestPlugin.so\n"
                "file main.s\n"
                "request T 1 main=0\n");
  ProgramResult r = RunHost(scratch, scratch / "leaks.vxp");
  EXPECT_EQ(r.exitCode, 1);
  EXPECT_NE(r.out.find("leak: block #1 of 24 bytes from VXAllocMemHandle not freed"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("problem: file left open: main.s"), std::string::npos) << r.out;
}

TEST(Runner, FaultInjectionFromTheDescription) {
  ScratchFolder scratch;
  fs::create_directories(scratch.path() / "out");
  // Each fault has its own counter: the fourth allocation, the second write, and user breaks from
  // the sixth poll on.
  scratch.Write("faults.vxp",
                "plugin T TestPlugin.so\n"
                "output-folder out\n"
                "fail alloc 4\n"
                "fail write 2\n"
                "break 6+\n"
                "request T 2\n"
                "request T 3\n"
                "request T 4\n");
  ProgramResult r = RunHost(scratch, scratch / "faults.vxp");
  // The refused write is a full disk to the plug-in and to the run: the
  // file it was writing is not put in place, and the run fails naming it.
  EXPECT_EQ(r.exitCode, 1) << r.err;
  // The refused allocation is itself counted: the fourth is refused and the total is still 4.
  for (const char* line : {"note 0: refused at allocation 4", "note -34: write 2 refused",
                           "note 0: user break at poll 6", "counts: allocations 4, resizes 0",
                           "pieces.bin': No space left on device"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  // The first write was not refused, yet no partial file may appear under the final name.
  EXPECT_FALSE(fs::exists(scratch.path() / "out/pieces.bin"));
}

TEST(Runner, AMalformedDescriptionIsRefusedWithItsFileAndLine) {
  ScratchFolder scratch;
  // The record is 4 bytes long. The u16 at 0 takes bytes 0 and 1 and fits; the u32 at 2 would take
  // bytes 2 to 5. It stands on the fourth line, hence "bad.vxp:4".
  scratch.Write("bad.vxp",
                "plugin T TestPlugin.so\n"
                "panel \"PPC EABI Project\" 4\n"
                "  u16 0 5\n"
                "  u32 2 1\n");
  ProgramResult r = RunHost(scratch, scratch / "bad.vxp");
  EXPECT_EQ(r.exitCode, 2);
  // Nothing of a report may be printed before the description is refused.
  EXPECT_EQ(r.out, "");
  EXPECT_NE(r.err.find("bad.vxp:4: u32 at 2 runs past the end of the 4-byte record"),
            std::string::npos)
      << r.err;

  ProgramResult none = RunHost(scratch, scratch / "missing.vxp");
  EXPECT_EQ(none.exitCode, 2);
  EXPECT_NE(none.err.find("missing.vxp"), std::string::npos);
}

TEST(Runner, SaveWritesDocumentsAndObjects) {
  ScratchFolder scratch;
  fs::copy(fs::path(VX_SOURCE_DIR) / "examples/host-tour", scratch.path() / "tour",
           fs::copy_options::recursive);
  ProgramResult r = RunProgram({VXHOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, "--save",
                                scratch / "saved", scratch / "tour/tour.vxp"},
                               scratch.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(ReadText(scratch / "saved/document-1.txt"), "first line\r\nsecond line\r\n");
  // The object is saved as startup.o although the tour's own file ends in .obj; the contents must
  // be equal.
  EXPECT_EQ(ReadText(scratch / "saved/startup.o"), ReadText(scratch / "tour/objects/startup.obj"));
}

TEST(Exports, NmSeesExactlyTheEntryAndTheDescription) {
  ScratchFolder scratch;
  // The comparison is of whole vectors, so an extra, absent or differently placed name fails. The
  // names stand in byte order, capitals before "main".
  EXPECT_EQ(vx::testing::ExportedNames(TEST_PLUGIN_PATH, scratch.path()),
            (std::vector<std::string>{
                "VXPlugin_GetDefaultMappingList", "VXPlugin_GetDisplayName",
                "VXPlugin_GetDropInFlags", "VXPlugin_GetDropInName", "VXPlugin_GetPanelList",
                "VXPlugin_GetTargetList", "VXResource_MACRSRC_101", "VXResource_MACRSRC_101_Size",
                "main"}));
}

}  // namespace
}  // namespace vx::host

namespace vx::host {
namespace {

TEST(Runner, DescribeDecodesExportsAndTheDescriptionImage) {
  vx::testing::ScratchFolder scratch;
  vx::testing::ProgramResult r =
      vx::testing::RunProgram({VXHOST_PROGRAM, "--describe", TEST_PLUGIN_PATH}, scratch.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
  EXPECT_EQ(r.out, vx::testing::ReadText(std::string(VX_SOURCE_DIR) +
                                     "/platform/testplugin/TestPlugin.describe"));
  // A file that exists but is no loadable library gives 2, the same code as an unusable
  // description.
  r = vx::testing::RunProgram({VXHOST_PROGRAM, "--describe", VX_SOURCE_DIR "/README.md"},
                          scratch.path());
  EXPECT_EQ(r.exitCode, 2);
  EXPECT_NE(r.err.find("cannot load plug-in"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace vx::host
