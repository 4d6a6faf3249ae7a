// Tool choice, compile step, dependency check and the relay of tool messages.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "test_helpers.h"
#include "vx/testing/dependency_forms.h"

namespace vx::slick {
namespace {

using testing::CapturedDriver;
using vx::testing::InMakeForm;
using vx::testing::ReadText;
using vx::testing::ScratchFolder;

// Gives the empty string when getcwd fails, for instance when the path does not fit the buffer.
// The result is copied into the string before the local buffer goes away.
std::string CurrentFolder() {
  char buffer[4096];
  return ::getcwd(buffer, sizeof buffer) ? buffer : "";
}

// The source's own folder is dropped and only its extension changes: .obj for x86, .o for the
// other targets here and for a name with no extension. A .pch in either case becomes .mch and
// keeps what follows it, so pre.pch++ gives pre.mch++. A folder that already ends in a slash of
// either form gets no second one.
TEST(ObjectNameTest, ByExtensionAndTarget) {
  struct {
    int kind;
    const char *folder, *source, *object;
  } cases[] = {
      {kTargetGameCube, "Debug", "src\\main.c", "Debug/main.o"},
      {kTargetX86, "Debug", "src/main.c", "Debug/main.obj"},
      {kTargetPs2, "Debug/", "pre.PCH", "Debug/pre.mch"},
      {kTargetGameCube, "out\\", "pre.pch++", "out\\pre.mch++"},
      {kTargetNone, "Debug", "noext", "Debug/noext.o"},
  };
  for (const auto& c : cases) {
    CapturedDriver cd;
    cd.driver.targetKind = c.kind;
    EXPECT_EQ(MakeObjectName(cd.driver, c.folder, c.source), c.object) << c.source;
  }
}

// One captured tool output and what the relay must make of it. The result is the number of errors
// found; warnings are relayed but do not count.
struct RelayCase {
  const char* what;
  const char* captured;
  const char* relayed;  // "CWD" stands for the current folder
  int result;
};

// In the first case the indented x joins the error above it, main.c and 12 come from the location
// line, and the source text after the number is dropped. A location with no folder gets the
// current one, while src/a.c and src\a.c stay as they are. Where no location follows, the lines
// held back are printed unchanged.
const RelayCase kRelayCases[] = {
    {"error with continuation and location",
     "   Error : undefined identifier\n           x\n\nmain.c line 12   int y = x;\n",
     "CWD/main.c(12) : Error : undefined identifier  x\n", 1},
    {"warning with a folder in its location; other lines pass",
     "compiling...\n Warning : unused\nsrc/a.c line 3\ndone\n", "compiling...\nsrc/a.c(3) : Warning : unused\ndone\n", 0},
    {"warning without a location is printed as read", " Warning : odd\nno location here\nafter\n",
     " Warning : odd\nno location here\nafter\n", 0},
    {"error block cut by the end of the file still counts", "   Error : broken\n           more",
     "   Error : broken\n           more", 1},
    {"a location in the Windows form has a folder", "   Error : e\nsrc\\a.c line 3 x\n", "src\\a.c(3) : Error : e\n",
     1},
    {"two errors", "   Error : a\nx.c line 1\n   Error : b\nx.c line 2\n",
     "CWD/x.c(1) : Error : a\nCWD/x.c(2) : Error : b\n", 2},
};

TEST(RelayToolErrorsTest, CapturedOutputBecomesOneLineMessages) {
  for (const RelayCase& c : kRelayCases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    dir.Write("errors.txt", c.captured);
    CapturedDriver cd;
    // The whole output is compared below, so the verbose printing that CapturedDriver turns on is
    // turned off again.
    cd.console.verbose = false;
    EXPECT_EQ(RelayToolErrors(cd.driver, dir / "errors.txt"), c.result);
    std::string expected = c.relayed;
    // A loop, because the case with two errors names the folder twice.
    for (size_t at; (at = expected.find("CWD")) != std::string::npos;) expected.replace(at, 3, CurrentFolder());
    EXPECT_EQ(cd.Text(), expected);
  }
  // A file that cannot be opened gives -1, which a caller can tell from 0, a file with no errors
  // in it.
  CapturedDriver cd;
  EXPECT_EQ(RelayToolErrors(cd.driver, "/nonexistent/e.txt"), -1);
  EXPECT_EQ(cd.Text(), "ERROR: Unable to open file for read: /nonexistent/e.txt\n");
}

// Sets a file's time relative to one fixed moment, so that equal offsets
// give equal times.
void Touch(const std::string& path, int secondsFromNow) {
  static const auto base = std::filesystem::file_time_type::clock::now();
  // A file made here has something in it, as every built file has.
  if (!std::filesystem::exists(path)) std::ofstream(path) << "x";
  // This comes after the write above, which would otherwise move the file's time to the present.
  auto t = base + std::chrono::seconds(secondsFromNow);
  std::filesystem::last_write_time(path, t);
}

// The target is due only when a listed file is strictly newer, or when the target is missing or
// empty. Each case sets the ages of the object and one header; the source stays at -100, so it is
// never the cause.
TEST(CheckDependenciesTest, ComparesTheTargetWithEveryListedFile) {
  ScratchFolder dir;
  std::string obj = dir / "main.o", dep = dir / "main.d", src = dir / "main.c", h = dir / "main.h";
  Touch(src, -100);
  Touch(h, -100);
  // The backslash, line end and tab split the rule over two lines, so the header is seen only if
  // the continued line is read as part of the rule.
  dir.Write("main.d", InMakeForm(obj) + ": " + InMakeForm(src) + " \\\n\t" + InMakeForm(h) + "\n");
  struct {
    const char* what;
    int objectAge;  // seconds from now; 0 = missing
    int headerAge;
    bool rebuild;
    bool emptied = false;  // a power cut left the object empty, its time fresh
  } cases[] = {
      {"missing object", 0, -100, true},
      {"object newer", -50, -100, false},
      {"equal times do not rebuild", -100, -100, false},
      {"an object a power cut left empty", -50, -100, true, true},
      {"header newer", -50, -10, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Touch puts text only into a file that does not exist. Without this removal the object
    // emptied in one case would still be empty in the next, and "header newer" would pass for the
    // wrong reason.
    std::filesystem::remove(obj);
    if (c.objectAge) Touch(obj, c.objectAge);
    // Cutting the file also makes its time the present, so the object is newer than all it depends
    // on and only its emptiness can ask for the rebuild.
    if (c.emptied) std::filesystem::resize_file(obj, 0);
    Touch(h, c.headerAge);
    CapturedDriver cd;
    EXPECT_EQ(CheckDependencies(cd.driver, obj, dep), c.rebuild) << cd.Text();
  }
  CapturedDriver cd;
  EXPECT_TRUE(CheckDependencies(cd.driver, obj, dir / "missing.d"));
  EXPECT_NE(cd.Text().find("\t Rebuild : " + (dir / "missing.d") + " missing\n"), std::string::npos);
  // A list a power cut left empty is as good as missing, in either form.
  dir.Write("empty.d", "");
  // The object exists and has text in it from the last case above, so the empty list alone is the
  // reason to rebuild, whichever form it is read in.
  for (DependencyList form : {DependencyList::kMakeRules, DependencyList::kOneNameALine}) {
    CapturedDriver empty;
    EXPECT_TRUE(CheckDependencies(empty.driver, obj, dir / "empty.d", form));
    EXPECT_NE(empty.Text().find("\t Rebuild : " + (dir / "empty.d") + " cannot be used: it is empty\n"),
              std::string::npos)
        << empty.Text();
  }
  // The list names only the file that is not there. The newer main.h is not in it and so cannot be
  // what causes the rebuild.
  dir.Write("bad.d", InMakeForm(obj) + ": " + InMakeForm(dir / "gone.h") + "\n");
  CapturedDriver cd2;
  EXPECT_TRUE(CheckDependencies(cd2.driver, obj, dir / "bad.d"));
  EXPECT_NE(cd2.Text().find("Warning : " + (dir / "gone.h") + ", named in " + (dir / "bad.d") +
                            ", cannot be found; " + obj + " is built again\n"),
            std::string::npos)
      << cd2.Text();
}

// A link whose options asked for a map links again while the map is missing
// or empty (a power cut right after the link), as it does for the program.
TEST(CheckDependenciesTest, ALinkAskedForAMapIsDueWhileTheMapIsMissingOrEmpty) {
  ScratchFolder dir;
  const std::string elf = dir / "game.elf", map = dir / "game.xMAP", obj = dir / "main.o";
  Touch(obj, -100);
  // The program is newer than its one object, so its inputs never call for a link and the state of
  // the map alone decides each case.
  Touch(elf, -50);
  dir.Write("game.LinkDep.txt", obj + "\n");
  struct {
    const char* what;
    bool asked;
    const char* map;  // the map's text; null: no map
    bool link;
  } cases[] = {
      {"no map asked for and none written", false, nullptr, false},
      {"the map asked for written", true, "map", false},
      {"the map asked for missing", true, nullptr, true},
      {"the map asked for left empty", true, "", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Takes away the map the case before may have written; otherwise "the map asked for missing"
    // would find one.
    std::filesystem::remove(map);
    if (c.map) dir.Write("game.xMAP", c.map);
    CapturedDriver cd;
    // An empty map name tells the check that no map was asked for.
    EXPECT_EQ(CheckLinkInputs(cd.driver, elf, dir / "game.LinkDep.txt", {obj}, c.asked ? map : ""), c.link)
        << cd.Text();
  }
}

// A compile set up in a scratch folder with the recording stand-in as the
// compiler.
struct CompileFixture {
  ScratchFolder dir;
  CapturedDriver cd;
  // Refers into cd, so it has to be declared after it.
  Driver& d = cd.driver;
  CompileFixture(const std::string& toolName, const std::string& associations) {
    std::filesystem::create_symlink(VX_TOOL_STANDIN, dir / "tool");
    ::setenv("VXSTANDIN_DIR", dir.path().c_str(), 1);
    CreateCompilerTool(d, toolName, dir / "tool", EqualsIgnoringCase(toolName, "VUAssembler") ? "-I" : "-i")
        ->SetAssociations(associations);
    // Only named here, not created. A test that needs files in it before the compile makes the
    // folder itself.
    d.project.outputFolder = dir / "Debug";
    // The options are looked up by the tool's name; with no set of that name CompileFile refuses
    // the file, as SkipsAndRefusals shows.
    d.project.optionSets.push_back({.name = toolName});
    d.project.optionSets.back().options.Append("-O4 ");
    d.project.userIncludes.Append("inc");
    d.config.systemIncludes.Append("/sdk/include");
    d.targetKind = kTargetGameCube;
  }
  // Runs add up in the record, so a test that wants one run by itself removes the file before it.
  std::string Record() { return ReadText(dir / "tool.record"); }
};

TEST(CompileFileTest, ResponseFileCommandAndObjectList) {
  CompileFixture f("Compiler", ".c");
  f.d.project.prefixFile = "prefix.h";
  // The tool prints an error yet exits with 0, so the failure below can come only from the relayed
  // message.
  f.dir.Write("tool.script", "out    Error : bad thing\nout main.c line 7\nexit 0\n");
  TokenList objects;
  std::string src = f.dir / "main.c";
  EXPECT_EQ(CompileFile(f.d, src, objects, false, kActionCompile), 1);  // the relayed error fails it
  std::string out = f.dir / "Debug";
  // The record holds the arguments and then the text of the response file. The order there counts:
  // options, prefix, user folders, -i- and then the system folders.
  EXPECT_EQ(f.Record(), "run\narg @" + out + "/main.c_compile.txt\narg " + src + "\narg -o\narg " + out +
                            "\nresponse " + out + "/main.c_compile.txt\n"
                            "-O4 \n -prefix \"prefix.h\"\n -i \"inc\" \n -i-\n -i .\n -i  \"/sdk/include\" \n"
                            "\nend response\n");
  EXPECT_NE(f.cd.Text().find("Compiling " + src + "\nCMDLINE : \"" + (f.dir / "tool") + "\" @" + out +
                             "/main.c_compile.txt " + src + " -o " + out + ">" + out + "/main.c_errors.txt\n"),
            std::string::npos);
  EXPECT_NE(f.cd.Text().find(CurrentFolder() + "/main.c(7) : Error : bad thing\n"), std::string::npos);
  // A failed compile adds nothing to the list the link would use.
  EXPECT_EQ(objects.Count(), 0u);

  // The write order makes a file of the lines that follow it, up to the single dot.
  f.dir.Write("tool.script", "write " + out + "/main.o\no\n.\nexit 0\n");
  EXPECT_EQ(CompileFile(f.d, src, objects, false, kActionCompile), 0);
  ASSERT_EQ(objects.Count(), 1u);
  EXPECT_EQ(objects[0], out + "/main.o");

  // The result is 1 and not the tool's own 2: a failure of the tool counts as one error.
  f.dir.Write("tool.script", "exit 2\n");
  EXPECT_EQ(CompileFile(f.d, src, objects, false, kActionCompile), 1);
}

TEST(CompileFileTest, WindowsFormPathsReachTheToolInThisHostsForm) {
  CompileFixture f("Compiler", ".c");
  f.d.project.outputFolder = f.dir / "Debug\\";
  f.dir.Write("tool.script", "write " + (f.dir / "Debug/w.o") + "\no\n.\n");
  TokenList objects;
  EXPECT_EQ(CompileFile(f.d, "src\\w.c", objects, false, kActionCompile), 0);
  std::string out = f.dir / "Debug";
  std::string record = f.Record();
  // The folder's closing backslash becomes a slash and the response file's name adds another,
  // hence the double slash. The object list below keeps the name in the form the project gave it.
  EXPECT_EQ(record.substr(0, record.find("response")),
            "run\narg @" + out + "//w.c_compile.txt\narg src/w.c\narg -o\narg " + out + "/\n");
  ASSERT_EQ(objects.Count(), 1u);
  EXPECT_EQ(objects[0], out + "\\w.o");
  EXPECT_TRUE(std::filesystem::exists(f.dir / "Debug/w.c_compile.txt"));
}

// Nothing can be written where the output folder should be: the response
// file, the captured output and so the relay all fail, each said aloud.
TEST(CompileFileTest, UnwritableOutputFolderFailsTheCompile) {
  CompileFixture f("Compiler", ".c");
  f.dir.Write("Debug", "a file where the output folder should be");
  TokenList objects;
  EXPECT_EQ(CompileFile(f.d, "a.c", objects, false, kActionCompile), 1);
  // The compile stops at once, naming the folder, before the tool runs.
  EXPECT_NE(f.cd.Text().find("ERROR : Unable to create directory " + (f.dir / "Debug") +
                             ": a file of that name exists\n"),
            std::string::npos)
      << f.cd.Text();
  EXPECT_EQ(f.cd.Text().find("Compiling"), std::string::npos);
  EXPECT_EQ(objects.Count(), 0u);
}

// A file no tool handles is passed over with a warning and counts as success, whereas a tool with
// no options in the project is an error. The tool runs in neither case.
TEST(CompileFileTest, SkipsAndRefusals) {
  CompileFixture f("Compiler", ".c");
  TokenList objects;
  EXPECT_EQ(CompileFile(f.d, "notes.txt", objects, false, kActionCompile), 0);
  EXPECT_NE(f.cd.Text().find("Warning : Could not find tool to build notes.txt....skipping.\n"), std::string::npos);
  f.d.project.optionSets.clear();
  EXPECT_EQ(CompileFile(f.d, "a.c", objects, false, kActionCompile), 1);
  EXPECT_NE(f.cd.Text().find("has no line Flags_Compiler= for the tool 'Compiler'"), std::string::npos) << f.cd.Text();
  EXPECT_FALSE(std::filesystem::exists(f.dir / "tool.record"));
}

TEST(CompileFileTest, UnchangedObjectIsSkipped) {
  CompileFixture f("Compiler", ".c");
  std::string src = f.dir / "main.c";
  Touch(src, -100);
  std::filesystem::create_directory(f.dir / "Debug");
  // Newer than the source at -100, and listed in main.d beside it, so the check asked for by the
  // true argument finds nothing to do.
  Touch(f.dir / "Debug/main.o", -10);
  f.dir.Write("Debug/main.d", InMakeForm(f.dir / "Debug/main.o") + ": " + InMakeForm(src) + "\n");
  TokenList objects;
  EXPECT_EQ(CompileFile(f.d, src, objects, true, kActionCompile), 0);
  EXPECT_NE(f.cd.Text().find("File unchanged. Skip rebuild of " + src + " \n\n"), std::string::npos);
  EXPECT_FALSE(std::filesystem::exists(f.dir / "tool.record"));
  // The skipped file's object is still listed, since the link needs it all the same.
  EXPECT_EQ(objects.Count(), 1u);
}

TEST(CompileFileTest, PrecompiledHeadersAndPrefixRules) {
  CompileFixture f("Compiler", ".pch;.c");
  f.d.project.prefixFile = "Debug/pre.mch";
  // Every run writes both files, so one script serves the header's compile and the source's.
  f.dir.Write("tool.script", "write " + (f.dir / "Debug/pre.mch") + "\nm\n.\nwrite " + (f.dir / "Debug/a.o") + "\no\n.\n");
  TokenList objects;
  // This compile makes the very file the project uses as its prefix. It must not include its own
  // result, and a precompiled header is nothing to link, so it stays out of the object list. The
  // prefix is relative and the object's path full, yet the two are matched.
  EXPECT_EQ(CompileFile(f.d, "pre.pch", objects, false, kActionPrecompile), 0);
  EXPECT_NE(f.cd.Text().find("Skipping the include of the file Debug/pre.mch in the pre.pch file. \n\n"),
            std::string::npos);
  EXPECT_NE(f.cd.Text().find("Skipping include of " + (f.dir / "Debug/pre.mch") + " in object list"),
            std::string::npos);
  EXPECT_EQ(objects.Count(), 0u);
  EXPECT_EQ(f.Record().find("-prefix"), std::string::npos);
  std::filesystem::remove(f.dir / "tool.record");
  EXPECT_EQ(CompileFile(f.d, "a.c", objects, false, kActionCompile), 0);
  EXPECT_NE(f.Record().find(" -prefix \"Debug/pre.mch\"\n"), std::string::npos);
}

TEST(CompileFileTest, ListingAndPreprocessAskTheToolAndOpenTheResult) {
  CompileFixture f("Compiler", ".c");
  std::filesystem::create_symlink(VX_TOOL_STANDIN, f.dir / "vs");
  // Copied into a string, because the pointer getenv gives may not outlive the setenv that
  // follows.
  std::string oldPath = std::getenv("PATH");
  ::setenv("PATH", (f.dir.path().string() + ":" + oldPath).c_str(), 1);
  TokenList objects;
  EXPECT_EQ(CompileFile(f.d, "a.c", objects, false, kActionListing), 0);
  EXPECT_EQ(CompileFile(f.d, "a.c", objects, false, kActionPreprocess), 0);
  ::setenv("PATH", oldPath.c_str(), 1);
  // The switch for the action goes ahead of the project's own options: -S gives a.s and -P gives
  // a.i.
  EXPECT_NE(f.Record().find("response " + (f.dir / "Debug") + "/a.c_compile.txt\n-S\n-O4"), std::string::npos);
  EXPECT_NE(f.Record().find("/a.c_compile.txt\n-P\n-O4"), std::string::npos);
  EXPECT_EQ(ReadText(f.dir / "vs.record"),
            "run\narg " + (f.dir / "Debug/a.s") + "\nrun\narg " + (f.dir / "Debug/a.i") + "\n");
}

// Assembler takes everything on the command line, with no response file. VUAssembler does use one,
// with -I in place of -i and without the prefix header. Both are given the object's full name
// after -o, where the compiler gets only the folder.
TEST(CompileFileTest, Ps2AssemblersHaveTheirOwnCommandLines) {
  {
    CompileFixture f("Assembler", ".s");
    f.d.targetKind = kTargetPs2;
    f.dir.Write("tool.script", "write " + (f.dir / "Debug/x.o") + "\no\n.\n");
    TokenList objects;
    EXPECT_EQ(CompileFile(f.d, "x.s", objects, false, kActionCompile), 0);
    EXPECT_EQ(f.Record(), "run\narg -gnu\narg -o\narg " + (f.dir / "Debug/x.o") + "\narg x.s\n");
  }
  {
    CompileFixture f("VUAssembler", ".vsm");
    f.d.targetKind = kTargetPs2;
    f.d.project.prefixFile = "p.h";
    f.dir.Write("tool.script", "write " + (f.dir / "Debug/v.o") + "\no\n.\n");
    TokenList objects;
    EXPECT_EQ(CompileFile(f.d, "v.vsm", objects, false, kActionCompile), 0);
    std::string record = f.Record();
    EXPECT_EQ(record.substr(0, record.find("response")),
              "run\narg @" + (f.dir / "Debug") + "/v.vsm_compile.txt\narg v.vsm\narg -o\narg " +
                  (f.dir / "Debug/v.o") + "\n");
    EXPECT_NE(record.find(" -I \"inc\" \n -I-\n -I .\n"), std::string::npos);
    EXPECT_EQ(record.find("-prefix"), std::string::npos);
  }
}

// The linker called "linker" is preferred over the one created first. Extensions match in any
// case, and where two linkers claim one, as with .lib, the earlier wins.
TEST(ToolRegistryTest, LinkersByNameAndByAssociation) {
  CapturedDriver cd;
  CreateLinkerTool(cd.driver, "Other", "/o")->SetAssociations(".lib");
  CreateLinkerTool(cd.driver, "linker", "/l")->SetAssociations(".a;.LIB");
  EXPECT_EQ(FindLinker(cd.driver, "game.elf")->Path(), "/l");
  EXPECT_EQ(FindLinkerForFile(cd.driver, "x.A")->Path(), "/l");
  EXPECT_EQ(FindLinkerForFile(cd.driver, "x.lib")->Path(), "/o");
  EXPECT_EQ(FindLinkerForFile(cd.driver, "x.c"), nullptr);
  // With the two above these make 20, the limit; the next one is refused with null and a message.
  // Repeated names are accepted.
  for (int i = 0; i < 18; ++i) EXPECT_NE(CreateLinkerTool(cd.driver, "L", "/l"), nullptr);
  EXPECT_EQ(CreateLinkerTool(cd.driver, "L", "/l"), nullptr);
  EXPECT_NE(cd.Text().find("ERROR : Linker limit exceeded\n"), std::string::npos);
}

}  // namespace
}  // namespace vx::slick
