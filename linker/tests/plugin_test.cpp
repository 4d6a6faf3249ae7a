// The linker as the IDE loads it: the built plug-in through the runner, its
// exported names, and its description resource decoded.
#include <filesystem>

#include <gtest/gtest.h>

#include "linker_strings.h"
#include "vx/testing/test_support.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using vx::testing::ProgramResult;
using vx::testing::ReadText;
using vx::testing::RunProgram;
using vx::testing::ScratchFolder;

// One script drives the plug-in through six requests in a single runner process, and the whole
// transcript is compared as text, so a change to any message, count or request order shows up
// here.
TEST(LinkerPlugin, RequestsThroughTheRunner) {
  ScratchFolder scratch;
  fs::create_directories(scratch.path() / "out");
  // Five bytes of plain text, with no ELF header, so request 4 has an input to reject by name.
  scratch.Write("fake.elf", "text\n");
  // The panel values come back in the expected output: "game.elf" joins the output folder as
  // out/game.elf, and "__start" is the entry point that request 3 reports as undefined.
  scratch.Write("requests.vxp",
                "plugin L GcnElfLinker.so\n"
                "project project.mcp\n"
                "output-folder out\n"
                "file fake.elf\n"
                "panel \"PPC EABI Project\" 60\n"
                "  u16 0 7\n"
                "  pstr 4 32 game.elf\n"
                "  u8 0x2c 1\n"
                "panel \"PPC EABI Linker\" 116\n"
                "  u16 0 5\n"
                "  u8 2 1\n"
                "  u8 4 1\n"
                "  cstr 0x30 64 __start\n"
                "panel \"PPC EABI CodeGen\" 44\n"
                "  u16 0 12\n"
                "panel \"PPC EABI Disassembler\" 14\n"
                "  u16 0 3\n"
                "request L -2\n"
                "request L 2\n"
                "request L 0\n"
                "request L 1 main=0\n"
                "request L 9\n"
                "request L -1\n");
  // These are EXPECT checks, so a wrong exit code still lets the transcript comparison below run
  // and show which request changed.
  ProgramResult r = RunProgram({VXHOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, scratch / "requests.vxp"},
                               scratch.path());
  // Requests 3 and 4 answer errors, which fail the run.
  EXPECT_EQ(r.exitCode, 1) << r.err << r.out;
  // Requests are numbered by their place in the script, not by their code: "request 3" is code 0
  // and "request 4" is code 1. The failed link still leaves its map, while out/game.elf is listed
  // as deleted.
  EXPECT_EQ(
      r.out,
      "request 1: L -2 (main file 0)\n"
      "  answer 0, done 0\n"
      "request 2: L 2 (main file 0)\n"
      "  target info: version 1, output out/game.elf, run out/game.elf, symbols "
      "out/game.elf, debugger out/game.elf, link type 0, can run 0, symbolics 1, cpu "
      "'ePPC', os 'EABI'\n"
      "  answer 0, done 0\n"
      "request 3: L 0 (main file 0)\n"
      "  status: Linking: \"game.elf\"\n"
      "  error 0: undefined: '__start'\n"
      "    | The entry point, where the program starts, is defined by no input: define it, or "
      "name the program's own (vxld --entry NAME, the Linker panel's entry point).\n"
      "  status: Optimizing: \"game.elf\"\n"
      "  alert: Link failed.\n"
      "  answer 2, done 2\n"
      "request 4: L 1 (main file 0)\n"
      "  error 0: 'fake.elf' is not a valid ELF file or library.\n"
      "    | \n"
      "  answer 2, done 2\n"
      "request 5: L 9 (main file 0)\n"
      "  answer 0, done 0\n"
      "request 6: L -1 (main file 0)\n"
      "  answer 0, done 0\n"
      "files written\n"
      "  out/game.MAP: 21 bytes, creator 'VXIE', type 'TEXT'\n"
      "  out/game.elf: deleted\n"
      "counts: allocations 5, resizes 0, file writes 1, user-break polls 3\n");
  // The 21 bytes listed for the map above are the 19 characters of text plus the carriage return
  // and line feed.
  EXPECT_EQ(ReadText(scratch / "out/game.MAP"), "Link map of __start\r\n");
}

// The lists are compared whole and in order, so an extra export fails as surely as a missing one.
// A new name has to go where ExportedNames returns it; the present four stand in byte order,
// capitals before "main".
TEST(LinkerPlugin, ExportsTheEntryTheDescriptionAndTheDemanglerOnly) {
  ScratchFolder scratch;
  EXPECT_EQ(vx::testing::ExportedNames(LINKER_PLUGIN_PATH, scratch.path()),
            (std::vector<std::string>{"Helper_Unmangle", "VXResource_MACRSRC_101",
                                      "VXResource_MACRSRC_101_Size", "main"}));
}

TEST(LinkerPlugin, DescriptionResourceDecodes) {
  ScratchFolder scratch;
  ProgramResult r =
      RunProgram({VXHOST_PROGRAM, "--describe", LINKER_PLUGIN_PATH}, scratch.path());
  // A failed run stops the test here with the runner's error text, rather than going on to a long
  // mismatch against the stored description.
  ASSERT_EQ(r.exitCode, 0) << r.err;
  // The expected text is kept in the source tree, so a deliberate change to the description
  // resource needs that file updated with it.
  EXPECT_EQ(r.out, ReadText(std::string(VX_SOURCE_DIR) + "/linker/tests/GcnElfLinker.describe"));
}

}  // namespace
}  // namespace vx::linker
