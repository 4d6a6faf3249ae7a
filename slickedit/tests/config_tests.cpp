// System configuration and project files: snippets with what they fill and
// the errors they give.
#include <gtest/gtest.h>

#include "test_helpers.h"

namespace vx::slick {
namespace {

using testing::CapturedDriver;
using vx::testing::ScratchFolder;

// Joins the elements with "|" in list order. The separator goes in only when something has already
// been written, so an empty element in the middle shows as "||", while one at the front leaves no
// trace.
std::string Join(const TokenList& list) {
  std::string r;
  for (const std::string& s : list) r += (r.empty() ? "" : "|") + s;
  return r;
}

// Keeps list order and duplicates, so a table row can show that the same trees were added twice.
std::string Trees(const SystemConfig& c) {
  std::string r;
  for (const SourceTree& t : c.trees) r += (r.empty() ? "" : "|") + t.name + "=" + t.path;
  return r;
}

// Writes the compilers before the linkers, wherever the file declared them, and gives a linker no
// include switch. A tool without associations still ends in an empty field, as in
// "C:VUAssembler,/vu,-I,;".
std::string Tools(const Driver& d) {
  std::string r;
  for (const auto& t : d.tools.compilers)
    r += "C:" + t->Name() + "," + t->Path() + "," + t->IncludeSwitch() + "," + Join(t->Associations()) + ";";
  for (const auto& t : d.tools.linkers) r += "L:" + t->Name() + "," + t->Path() + "," + Join(t->Associations()) + ";";
  return r;
}

// One configuration text with the state it must leave in the driver. The lists are in the form
// that Join, Trees and Tools write. In these rows kind is 1 for ps2, 2 for GAMECUBE and 3 for X86,
// and 0 where no target was acted upon.
struct ConfigCase {
  const char* what;
  const char* text;
  int result;
  int kind;
  const char* trees;
  const char* includes;
  const char* libs;
  const char* script;
  const char* tools;
  // CFG stands for the path of the scratch file, which is known only when the row runs. An empty
  // text is found in whatever was printed, so such a row checks no message.
  const char* message;  // expected in the output ("" for none in particular)
};

const ConfigCase kConfigCases[] = {
    {"gamecube target with one plain line adds the trees once",
     "<TARGET Name=\"GAMECUBE\">\n\n<TREES>\nSDK = /opt/sdk\n</TREES>\n</TARGET>\n", 0, 2,
     "DOLPHINROOT=/dolphin|GAMEOPTIX=/amc|GDEV=/odemu|SDK=/opt/sdk", "", "", "", "", "End of target found"},
    {"two plain lines act on the target twice",
     "<TARGET Name=\"GAMECUBE\">\n\n\n<TREES>\n</TARGET>\n", 0, 2,
     "DOLPHINROOT=/dolphin|GAMEOPTIX=/amc|GDEV=/odemu|DOLPHINROOT=/dolphin|GAMEOPTIX=/amc|GDEV=/odemu", "", "", "",
     "", ""},
    {"a target tag followed by a tag is never acted upon", "<TARGET Name=\"GAMECUBE\">\n<TREES>\n</TARGET>\n", 0, 0, "",
     "", "", "", "", ""},
    {"unknown target name", "<TARGET Name=\"DREAMCAST\">\n\n", 1, 0, "", "", "", "", "",
     "ERROR : No matching target in the Config File\n  in CFG, line 2\n"},
    {"ps2 and x86 add no trees", "<TARGETName=ps2>\n\n</TARGET>\n", 0, 1, "", "", "", "", "", ""},
    {"lower-case closing target tag only resets the state",
     "<TARGET Name=\"X86\">\n\n</target>\nignored\n<SYSTEM_INCLUDES>\n/inc\n</TARGET>\n", 0, 3, "", "/inc", "", "",
     "", ""},
    {"tree references expand; anything before the brace is dropped",
     "<TREES>\nSDK=/opt/sdk\n</TREES>\n<SYSTEM_INCLUDES>\n{SDK}\\include\nx{sdk}/lib\n</SYSTEM_INCLUDES>\n</TARGET>\n",
     0, 0, "SDK=/opt/sdk", "/opt/sdk\\include|/opt/sdk/lib", "", "", "", ""},
    {"an include of an undefined tree is an error that fails the reading",
     "<SYSTEM_INCLUDES>\n{NOPE}/inc\n</SYSTEM_INCLUDES>\n</TARGET>\n", 1, 0, "", "", "", "", "",
     "ERROR : can't find definition of source tree {NOPE}. Check paths in config file.\n  in CFG, line 2\n"},
    {"an unclosed brace names the rest as the tree", "<SYSTEM_INCLUDES>\n{SDK/include\n</TARGET>\n", 1, 0, "", "",
     "", "", "", "ERROR : can't find definition of source tree {SDK/include}. Check paths in config file.\n"},
    {"a library folder of an undefined tree is an error that fails the reading",
     "<LIB_PATH>\n/lib\n{NOPE}\n</LIB_PATH>\n</TARGET>\n", 1, 0, "", "", "/lib", "", "",
     "ERROR : Not adding {NOPE} to the list of system libraries. \n  in CFG, line 3\n"},
    {"a tool whose path names an undefined tree is an error that fails the reading",
     "<TOOL>\nName=Compiler\nPath={NOPE}/cc\nType=compiler\n</TOOL>\n</TARGET>\n", 1, 0, "", "", "", "", "",
     "ERROR : can't find definition of source tree {NOPE}. Check paths in config file.\n  in CFG, line 5\n"},
    {"blanks outside quotes are dropped, inside kept",
     "<TREES>\n  MY TREE = \"/a b/c\"\n</TREES>\n</TARGET>\n", 0, 0, "MYTREE=/a b/c", "", "", "", "", ""},
    {"execute script inside its tag, replaced by a later line",
     "<EXECUTE_SCRIPT=\"run one.sh\">\nscript=second.sh\n</EXECUTE_SCRIPT>\n</TARGET>\n", 0, 0, "", "", "",
     "second.sh", "", "Script used to execute: run one.sh\n"},
    {"execute script line without = fails",
     "<EXECUTE_SCRIPT=a.sh>\nnoequals\n</TARGET>\n", 1, 0, "", "", "", "a.sh", "", "in CFG, line 2"},
    {"tag without > stops the reading with a failure",
     "<TREES\nA=/a\n</TARGET>\n", 1, 0, "", "", "", "", "", "Illegal tag name. <TREES\n  in CFG, line 1\n"},
    {"tree line without = is an error naming the line", "<TREES>\n\nbroken\n", 1, 0, "", "", "", "", "",
     "ERROR : source tree without '=': broken\n  in CFG, line 3\n"},
    {"comments are skipped; file ending with a line break and no end tag fails",
     "# a comment\n<TREES>\n#A=/a\nB=/b\n", 1, 0, "B=/b", "", "", "", "",
     "Error parsing config file CFG\n  in CFG, line 4: the file ends without </TARGET>\n"},
    {"file without a final line break and no end tag fails", "<TREES>\nB=/b", 1, 0, "B=/b", "", "", "", "",
     "  in CFG, line 2: the file ends without </TARGET>\n"},
    {"end tag on a last line without a line break", "<TREES>\nB=/b\n</TARGET>", 0, 0, "B=/b", "", "", "", "", ""},
    {"tools of each type, keys without regard to case, unknown key and type",
     "<TREES>\nBIN=/tools\n</TREES>\n<TOOL>\nname=Compiler\nPATH={BIN}/cc\nType=COMPILER\nAssociations=.c;.cpp;;.cc\n"
     "</tool>\n<TOOL>\nName=VUAssembler\nPath=/vu\nType=assembler\nColour=red\n Name=x\n</TOOL>\n"
     "<TOOL>\nName=Assembler\nPath=/as\nType=Assembler\nAssociations=.s\n</TOOL>\n"
     "<TOOL>\nName=LINKER\nPath=/ld\nType=linker\nAssociations=.a\n</TOOL>\n"
     "<TOOL>\nName=Odd\nPath=/odd\nType=editor\n</TOOL>\n</TARGET>\n",
     0, 0, "BIN=/tools", "", "", "",
     "C:Compiler,/tools/cc,-i,.c|.cpp|.cc;C:VUAssembler,/vu,-I,;C:Assembler,/as,-i,.s;L:LINKER,/ld,.a;",
     "Skipping 'red'.\n  in CFG, line 14\nInvalid parameter for tool. Skipping 'x'.\n"},
    {"unknown tool type makes no tool", "<TOOL>\nName=Odd\nType=editor\n</TOOL>\n</TARGET>\n", 0, 0, "", "", "", "",
     "", "ERROR : Invalid tool type\n  in CFG, line 4\n"},
    {"file ending inside a tool block makes no tool and fails", "<TOOL>\nName=Compiler\nPath=/cc\nType=compiler\n", 1,
     0, "", "", "", "", "", "ERROR : CFG ends inside the tool section that begins at line 1; no tool made\n"},
    {"tool block that runs into the next tag fails instead of merging two tools",
     "<TOOL>\nName=Compiler\nPath=/cc\n<TOOL>\nName=Other\nPath=/o\nType=compiler\n</TOOL>\n</TARGET>\n", 1, 0, "", "",
     "", "", "", "ERROR : the tool section that begins at line 1 has no </TOOL> before '<TOOL>'\n  in CFG, line 4\n"},
};

// The SDK variables are set first because the GAMECUBE rows build their trees from them. The first
// value is used whole, the other two are cut before their bin folder: "/amc\bin\x" gives /amc and
// "/odemu/bin" gives /odemu.
TEST(SystemConfigTest, SnippetsFillTheRecordOrFailWithTheirLine) {
  testing::SetSdkVariables("/dolphin", "/amc\\bin\\x", "/odemu/bin");
  for (const ConfigCase& c : kConfigCases) {
    SCOPED_TRACE(c.what);
    // Each row gets its own folder and driver. Reading adds to the lists in the driver, so a
    // shared one would carry trees, includes and tools into the next row.
    ScratchFolder dir;
    dir.Write("sys.cfg", c.text);
    CapturedDriver cd;
    std::string file = dir / "sys.cfg";
    EXPECT_EQ(ReadSystemConfig(cd.driver, file), c.result);
    // The state is compared on failing rows too, which pins down how much of the file had been
    // taken in before the error.
    EXPECT_EQ(GetTargetKind(cd.driver), c.kind);
    EXPECT_EQ(Trees(cd.driver.config), c.trees);
    EXPECT_EQ(Join(cd.driver.config.systemIncludes), c.includes);
    EXPECT_EQ(Join(cd.driver.config.libraryFolders), c.libs);
    EXPECT_EQ(GetExecuteScript(cd.driver), c.script);
    EXPECT_EQ(Tools(cd.driver), c.tools);
    std::string expected = c.message;
    // Every search starts again at the front, so the path put in must not contain "CFG" itself or
    // the loop would not end. The search respects case, so the name sys.cfg does not match.
    for (size_t at; (at = expected.find("CFG")) != std::string::npos;) expected.replace(at, 3, file);
    EXPECT_NE(cd.Text().find(expected), std::string::npos) << cd.Text();
  }
}

// One variable is enough, and only the trees of those that are set appear, while none at all fails
// the reading. The bin folder and all below it are cut with either kind of slash: "C:\amc\bin"
// gives C:\amc and "/usr/odemu/bin/x86" gives /usr/odemu.
TEST(SystemConfigTest, GameCubeTreesNeedOneSdkVariable) {
  const char* text = "<TARGET Name=\"gamecube\">\n\n</TARGET>\n";
  struct {
    // A nullptr means that the variable is not set.
    const char *dolphin, *amc, *odemu;
    int result;
    const char* trees;
  } cases[] = {
      {nullptr, nullptr, nullptr, 1, ""},
      {"/d", nullptr, nullptr, 0, "DOLPHINROOT=/d"},
      {nullptr, "C:\\amc\\bin", nullptr, 0, "GAMEOPTIX=C:\\amc"},
      {nullptr, nullptr, "/usr/odemu/bin/x86", 0, "GDEV=/usr/odemu"},
  };
  for (const auto& c : cases) {
    // Must come before the reading, which looks the folders up when it acts on the target. Setting
    // all three in every round also keeps the values of the previous row from counting.
    testing::SetSdkVariables(c.dolphin, c.amc, c.odemu);
    ScratchFolder dir;
    dir.Write("sys.cfg", text);
    CapturedDriver cd;
    EXPECT_EQ(ReadSystemConfig(cd.driver, dir / "sys.cfg"), c.result);
    EXPECT_EQ(Trees(cd.driver.config), c.trees);
    if (c.result) {
      EXPECT_NE(cd.Text().find("ERROR : The GAMECUBE target needs its SDK folder: none of the environment variables "
                               "DOLPHIN_ROOT, AMCDDKBIN and ODEMUSDKBIN is set\n"),
                std::string::npos)
          << cd.Text();
    }
  }
}

TEST(SystemConfigTest, TwentyFirstSourceTreeFailsTheRead) {
  std::string text = "<TREES>\n";
  // Runs from T0 to T20, which is one line more than the 20 trees that are kept. Paths may repeat,
  // so the name alone tells which line was refused.
  for (int i = 0; i < 21; ++i) text += "T" + std::to_string(i) + "=/t\n";
  ScratchFolder dir;
  dir.Write("sys.cfg", text);
  CapturedDriver cd;
  cd.console.verbose = false;  // the message bypasses the levels
  EXPECT_EQ(ReadSystemConfig(cd.driver, dir / "sys.cfg"), 1);
  // The trees before the limit stay in the record; only T20 is left out and named in the message.
  EXPECT_EQ(cd.driver.config.trees.size(), 20u);
  EXPECT_NE(cd.Text().find("ERROR : number of source trees exceeded, ignoring this one:\n  T20=/t\n"),
            std::string::npos);
}

TEST(SystemConfigTest, MissingFileAndOverlongLines) {
  CapturedDriver cd;
  EXPECT_EQ(ReadSystemConfig(cd.driver, "/nonexistent/sys.cfg"), 1);
  EXPECT_NE(cd.Text().find(
                "ERROR : Unable to open configuration file /nonexistent/sys.cfg: No such file or directory\n"),
            std::string::npos);

  // A line longer than the reader's 299 characters continues as the next
  // line: here its tail becomes a tree line of its own.
  ScratchFolder dir;
  // "A=" and 297 characters make exactly 299, so the first read ends just before "B=/b" and the
  // next one starts there. One character fewer would pull the "B" into the value of A.
  dir.Write("sys.cfg", "<TREES>\nA=" + std::string(297, 'x') + "B=/b\n</TARGET>\n");
  CapturedDriver cd2;
  EXPECT_EQ(ReadSystemConfig(cd2.driver, dir / "sys.cfg"), 0);
  EXPECT_EQ(Trees(cd2.driver.config), "A=" + std::string(297, 'x') + "|B=/b");
}

// Unlike a broken line, a tool too many does not fail the reading: C20 is reported and dropped,
// and the file is read on to its end tag.
TEST(SystemConfigTest, TwentyFirstToolIsRefusedAndTheFirstTwentyRemain) {
  std::string text;
  for (int i = 0; i < 21; ++i)
    text += "<TOOL>\nName=C" + std::to_string(i) + "\nPath=/c\nType=compiler\nAssociations=.c\n</TOOL>\n";
  // Needed for the result 0, because a file that ends without this tag fails even when all its
  // sections are good.
  text += "</TARGET>\n";
  ScratchFolder dir;
  dir.Write("sys.cfg", text);
  CapturedDriver cd;
  EXPECT_EQ(ReadSystemConfig(cd.driver, dir / "sys.cfg"), 0);
  // Stops the test here if the count is wrong, since the lookup below uses its result without a
  // null check. All twenty tools claim .c, and Main.C matches it in spite of its case, so the
  // answer shows that the earliest tool wins.
  ASSERT_EQ(cd.driver.tools.compilers.size(), 20u);
  EXPECT_NE(cd.Text().find("ERROR : Compiler limit exceeded\n"), std::string::npos);
  // The first declared compiler builds every .c file.
  EXPECT_EQ(FindToolForFile(cd.driver, "src/Main.C")->Name(), "C0");
}

// One project text with what it must fill when read for the configuration Debug. Lists are in the
// form of Join, and option sets in the form of OptionSets.
struct ProjectCase {
  const char* what;
  const char* text;
  const char* files;
  const char* includes;
  const char* optionSets;
  const char* libs;
  const char* output;
  const char* prefix;
  const char* lcf;
};

// Writes each set as its name and its options in braces. The name is the part of the key after
// "Flags_", and an option keeps the blanks that followed it, as in "Compiler{-O4 |-g}".
std::string OptionSets(const SlickProject& p) {
  std::string r;
  for (const OptionSet& s : p.optionSets) r += s.name + "{" + Join(s.options) + "}";
  return r;
}

// A blank line inside [FILES] counts as a file with an empty name, hence "main.c||dbg.c". Flags
// are cut at runs of minus signs and the first piece is dropped: " -O4 -g" loses only its leading
// blank and keeps both options, while "-O4 -g" keeps just -g. A Flags_ line without "=" makes no
// set, and one after the closing options tag is ignored, though includedirs still counts there.
const ProjectCase kProjectCases[] = {
    {"general and chosen configuration's sections contribute, others do not",
     "[FILES]\nmain.c\n\n[FILES.Release]\nrel.c\n[files.debug]\ndbg.c\n[COMPILER.Release]\nincludedirs=rel\n",
     "main.c||dbg.c", "", "", "", "", "", ""},
    {"include folders lose one trailing backslash",
     "[COMPILER.Debug]\nincludedirs=a\\;b;;c\\\\\n", "", "a|b|c\\", "", "", "", "", ""},
    {"options block",
     "[COMPILER]\n<VX_Options>\nFlags_Compiler= -O4 -g\nFlags_Linker=-O4 -g\nFlags_Asm\nVX_OutputFile=bin/game.elf\n"
     "VX_PrefixFile=pre.h\nVX_LCFFile=game.lcf\nVX_SystemLibs=libc.a  libm.a\n</VX_OPTIONS>\nincludedirs=inc\n"
     "Flags_Late=-x\n",
     "", "inc", "Compiler{-O4 |-g}Linker{-g}", "libc.a|libm.a", "bin/game.elf", "pre.h", "game.lcf"},
    {"runs of minus signs cut once", "[COMPILER]\n<VX_Options>\nFlags_cc=x --a ---b\n", "", "", "cc{-a |-b}", "", "",
     "", ""},
    {"lines are read without a carriage return", "[FILES]\r\na.c\r\n", "a.c", "", "", "", "", "", ""},
};

TEST(SlickProjectTest, SnippetsFillTheProject) {
  for (const ProjectCase& c : kProjectCases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    dir.Write("game.vpj", c.text);
    CapturedDriver cd;
    // The reader takes the path from the project record, so it has to be set before the call; the
    // argument only chooses the configuration.
    cd.driver.project.projectFile = dir / "game.vpj";
    EXPECT_EQ(ReadSlickProject(cd.driver, "Debug"), 0);
    const SlickProject& p = cd.driver.project;
    EXPECT_EQ(Join(p.files), c.files);
    EXPECT_EQ(Join(p.userIncludes), c.includes);
    EXPECT_EQ(OptionSets(p), c.optionSets);
    EXPECT_EQ(Join(p.systemLibraries), c.libs);
    EXPECT_EQ(p.outputFile, c.output);
    EXPECT_EQ(p.prefixFile, c.prefix);
    EXPECT_EQ(p.linkerCommandFile, c.lcf);
    EXPECT_EQ(p.configurationName, "Debug");
  }
}

TEST(SlickProjectTest, OptionSetsAreFoundWithoutRegardToCaseAndBounded) {
  std::string text = "[COMPILER]\n<VX_Options>\n";
  // T0 to T20 are 21 sets, one more than is kept. The "x" is the piece before the first minus
  // sign, so it does not become an option.
  for (int i = 0; i < 21; ++i) text += "Flags_T" + std::to_string(i) + "=x -a\n";
  ScratchFolder dir;
  dir.Write("p.vpj", text);
  CapturedDriver cd;
  cd.driver.project.projectFile = dir / "p.vpj";
  ReadSlickProject(cd.driver, "Debug");
  EXPECT_EQ(cd.driver.project.optionSets.size(), 20u);
  // The expected text stops after "in " because the scratch path that follows differs from run to
  // run.
  EXPECT_NE(cd.Text().find("ERROR : number of option sets exceeded, ignoring this one:\n  Flags_T20=x -a\n  in "),
            std::string::npos);
  ASSERT_NE(FindOptionSet(cd.driver, "t3"), nullptr);
  EXPECT_EQ(FindOptionSet(cd.driver, "missing"), nullptr);
}

// A project that cannot be opened answers -1, whereas ReadSystemConfig answers 1 for a missing
// file, so callers cannot test both for the same value.
TEST(SlickProjectTest, UnreadableProjectReportsAndAnswersMinusOne) {
  CapturedDriver cd;
  cd.driver.project.projectFile = "/nonexistent/p.vpj";
  EXPECT_EQ(ReadSlickProject(cd.driver, "Debug"), -1);
  EXPECT_NE(cd.Text().find("Could not parse SlickEdit Project : /nonexistent/p.vpj"), std::string::npos);
}

}  // namespace
}  // namespace vx::slick

namespace vx::slick {
namespace {

// Arbitrary bytes in every file the driver reads: each reader ends with a
// result (the sanitizers watch the reading), never a crash.
TEST(ReadersTest, ArbitraryBytesNeverCrash) {
  // Tags, keys and separators of all the formats read below, mixed with awkward data. The null
  // byte is built with a count because the literal "\0" would make an empty string. The run of 400
  // characters is longer than the 299 that the configuration reader takes at once.
  const std::string pieces[] = {"<",        ">",      "</",     "TARGET", "<TOOL>",  "</TOOL>", "=",   "{",
                                "}",        "\"",     "\n",     "\r\n",   " ",       "\t",      "-",   ";",
                                "Flags_",   "[FILES]", "[COMPILER]", "<VX_Options>", "includedirs=", "#",
                                "   Error : ", " Warning : ", " line ", "           ", std::string(1, '\0'),
                                std::string(400, 'x'), "<TREES>", "<EXECUTE_SCRIPT", "<LIB_PATH>", "\\"};
  // A fixed seed gives the same 200 files on every run, so a failing round can be repeated. The
  // arithmetic is unsigned and wraps round, which is well defined.
  uint32_t seed = 12345;
  auto next = [&seed] { return seed = seed * 1103515245u + 12345u; };
  ScratchFolder dir;
  for (int round = 0; round < 200; ++round) {
    std::string text;
    // Takes 0 to 59 pieces, so an empty file can occur too. The shift matters because there are 32
    // pieces: the remainder would use just the lowest five bits, and in this generator those
    // repeat every 32 calls.
    for (int i = next() % 60; i > 0; --i) text += pieces[(next() >> 8) % std::size(pieces)];
    dir.Write("f", text);
    CapturedDriver cd;
    int r = ReadSystemConfig(cd.driver, dir / "f");
    // Random text may or may not hold a valid end tag, so either result is right, but no third one
    // is.
    EXPECT_TRUE(r == 0 || r == 1);
    cd.driver.project.projectFile = dir / "f";
    // The project reader answers 0 for a file it can open, whatever the file contains.
    EXPECT_EQ(ReadSlickProject(cd.driver, "Debug"), 0);
    EXPECT_GE(RelayToolErrors(cd.driver, dir / "f"), 0);
    // The file serves as target and as list at once, so the target exists and the random bytes are
    // read as dependency rules. The answer depends on those bytes and is left unchecked; the call
    // only has to return.
    CheckDependencies(cd.driver, dir / "f", dir / "f");
  }
}

}  // namespace
}  // namespace vx::slick
