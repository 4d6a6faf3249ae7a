// The importers as the IDE loads them: the built plug-ins through the
// runner, their exported names and self-description, and a project whose
// imported object and library the linker plug-in then links from disk.
#include <filesystem>

#include "import_fixture.h"

namespace vx::importer::testing {
namespace {

namespace fs = std::filesystem;
using vx::testing::ProgramResult;
using vx::testing::ReadText;
using vx::testing::RunProgram;

// Runs the built importers through the runner program in separate processes and checks what they
// export, print and answer. Two tests take a plug-in by itself, comparing its export list and its
// self-description with fixed expectations. The other two write a script of plug-in, file, panel
// and request lines into the scratch folder, run it, and search the output for exact text. They
// share these panel settings, whose output name and entry symbol the link test relies on: it looks
// for game.elf and defines __start.
constexpr char kPanels[] =
    "panel \"PPC EABI Project\" 60\n"
    "  u16 0 7\n"
    "  pstr 4 32 game.elf\n"
    "  u8 0x2c 1\n"
    "panel \"PPC EABI Linker\" 116\n"
    "  u16 0 5\n"
    "  cstr 0x30 64 __start\n"
    "panel \"PPC EABI CodeGen\" 44\n"
    "  u16 0 12\n"
    "panel \"PPC EABI Disassembler\" 14\n"
    "  u16 0 3\n";

// The lists are compared whole, so an additional export fails the test just as a missing one does,
// and the order counts too.
TEST(ImporterPlugins, ExportTheEntryAndTheirDescriptionOnly) {
  vx::testing::ScratchFolder scratch;
  EXPECT_EQ(vx::testing::ExportedNames(GCN_IMPORTER_PATH, scratch.path()),
            (std::vector<std::string>{
                "VXPlugin_GetDefaultMappingList", "VXPlugin_GetDisplayName",
                "VXPlugin_GetDropInFlags", "VXPlugin_GetDropInName", "VXPlugin_GetPanelList",
                "VXPlugin_GetTargetList", "VXResource_MACRSRC_101", "VXResource_MACRSRC_101_Size",
                "main"}));
  EXPECT_EQ(vx::testing::ExportedNames(LIB_IMPORTER_PATH, scratch.path()),
            (std::vector<std::string>{"VXResource_MACRSRC_101", "VXResource_MACRSRC_101_Size",
                                      "main"}));
}

TEST(ImporterPlugins, SelfDescriptionsDecode) {
  vx::testing::ScratchFolder scratch;
  // Each library is paired with a golden file that its output must match exactly, so a change to a
  // self-description needs the matching golden file changed as well.
  for (auto [library, golden] : {std::pair{GCN_IMPORTER_PATH, "GcnImporter.describe"},
                                 std::pair{LIB_IMPORTER_PATH, "GcnLibImporter.describe"}}) {
    SCOPED_TRACE(golden);
    ProgramResult r = RunProgram({VXHOST_PROGRAM, "--describe", library}, scratch.path());
    // ASSERT leaves the whole test, so after a failed run neither the text comparison nor the next
    // library is tried.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    EXPECT_EQ(r.out, ReadText(std::string(VX_SOURCE_DIR) + "/importers/tests/" + golden));
  }
}

// Each importer alone in the runner finds its own message texts.
TEST_F(ImportTest, EachPluginNamesAnUnreadableFileOnItsOwn) {
  Write("notes.o", "not an object\n");
  for (const char* plugin : {"GcnImporter", "GcnLibImporter"}) {
    SCOPED_TRACE(plugin);
    // The script is rewritten in each round with only one plug-in line. Both importers take the
    // letter I, so the request line and the expected output stay the same for either.
    Write("alone.vxp", std::string("plugin I ") + plugin + ".so\nproject project.mcp\n"
                           "output-folder .\nfile notes.o kind=object\n" + kPanels +
                           "request I 0 main=0\n");
    ProgramResult r = RunProgram({VXHOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, scratch_ / "alone.vxp"},
                                 scratch_.path());
    EXPECT_EQ(r.exitCode, 1) << r.err << r.out;  // the request answers an error
    EXPECT_NE(r.out.find("  error 0: Can't read library file 'notes.o'.\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("  answer 2, done 2\n"), std::string::npos) << r.out;
  }
}

// The IDE's road: an object and a library are imported, each by one of the
// plug-ins, and the linker plug-in links the project, reading both from
// disk through their stubs. GNU readelf checks what came out.
TEST_F(ImportTest, ImportedFilesAreLinkedFromDisk) {
  Object("main", false,
         " .text\n .globl __start\n__start: bl helper\n b __start\n");
  // The member name has 30 characters, more than the 16-byte name field of an ar header holds, so
  // the import also covers long member names. Only this member defines helper, which main.o calls,
  // so the link depends on the library's contents.
  std::string helper = Object("helper_with_a_long_member_name", false,
                              " .text\n .globl helper\nhelper: li r3, 7\n blr\n"
                              " .data\n .long 1\n");
  Library("libhelp.a", {helper});
  fs::create_directories(scratch_.path() / "out");
  // The order of the file lines gives the numbers used by main=: main.o is 0 and libhelp.a is 1.
  // Both import requests come before the link request, which works from the object data they
  // store.
  Write("link.vxp", std::string("plugin I GcnImporter.so\n"
                                "plugin LI GcnLibImporter.so\n"
                                "plugin L GcnElfLinker.so\n"
                                "project project.mcp\n"
                                "output-folder out\n"
                                "file main.o kind=object\n"
                                "file libhelp.a kind=library\n") +
                        kPanels +
                        "request I 0 main=0\n"
                        "request LI 0 main=1\n"
                        "request L 0\n");
  ProgramResult r = RunProgram({VXHOST_PROGRAM, "--plugins", VX_PLUGIN_DIR, scratch_ / "link.vxp"},
                               scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.err << r.out;
  // Each entry must appear as one unbroken block. The sizes follow from the assembly above: two
  // 4-byte instructions in each source give code 8, and the single .long gives initialised data 4,
  // which the leading figure of 8 bytes leaves out.
  for (const char* line :
       {"request 1: I 0 (main file 0)\n  stored object data for file 0 (main.o)\n"
        "  answer 0, done 0\n",
        "request 2: LI 0 (main file 1)\n  stored object data for file 1 (libhelp.a)\n"
        "  answer 0, done 0\n",
        "stored object data\n"
        "  file 0 main.o: 8 bytes, code 8, uninitialised data 0, initialised data 0, lines 0\n"
        "  file 1 libhelp.a: 8 bytes, code 8, uninitialised data 0, initialised data 4, lines 0\n"})
    EXPECT_NE(r.out.find(line), std::string::npos) << line << "\n" << r.out;
  // The word may appear nowhere in the output, so a test file or symbol named with "error" in it
  // would fail here.
  EXPECT_EQ(r.out.find("error"), std::string::npos) << r.out;

  // The path joins the script's output folder to the name in the project panel. nm marks global
  // symbols in a text section with T, so these lines show that code from both the object and the
  // library member was linked.
  auto symbols = RunTool(scratch_, {"/usr/bin/powerpc-linux-gnu-nm", scratch_ / "out/game.elf"});
  EXPECT_NE(symbols.out.find(" T helper\n"), std::string::npos) << symbols.out;
  EXPECT_NE(symbols.out.find(" T __start\n"), std::string::npos) << symbols.out;
}

}  // namespace
}  // namespace vx::importer::testing
