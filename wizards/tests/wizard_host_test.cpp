// The wizard host running both wizard libraries: dialogs, dictionary, the
// files of a new project, and what it refuses.
#include "vx/wizard/wizard_host.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "vx/testing/test_support.h"

namespace {

namespace fs = std::filesystem;
using vx::testing::ReadText;
using vx::testing::ScratchFolder;
using namespace vx::wizard;

struct WizardCase {
  // Handed to WizardLibrary as it stands, to be loaded.
  const char* library;
  const char* golden;  // folder under tests/golden
  // The names in the order Finish returns them, with the project file last. The golden test
  // depends on that position: it drops the last entry to get the files the project itself lists.
  std::vector<std::string> files;
};

// Both entries expect Foo.vxwproj, so a test that uses files must name its project Foo.
const WizardCase kWizards[] = {
    {GCN_LIBRARY_WIZARD, "library", {"prefix.pch", "libmain.c", "Foo.vxwproj"}},
    {GCN_DDH_APP_WIZARD, "ddh_app", {"main.c", "prefix.pch", "Foo.vxwproj"}},
};

// Lists the names directly in the folder, without going into subfolders. Directory iteration has
// no fixed order, so the names are sorted to make two listings comparable. A missing folder
// throws, which fails the calling test.
std::vector<std::string> FolderListing(const fs::path& folder) {
  std::vector<std::string> names;
  for (const auto& e : fs::directory_iterator(folder)) names.push_back(e.path().filename());
  std::sort(names.begin(), names.end());
  return names;
}

// With zero steps there is nowhere to go back or forward to, so the frame hides the step text,
// disables Back and Next and leaves Finish enabled from the start.
TEST(WizardHost, DialogsOfAWizardWithoutSteps) {
  for (const WizardCase& w : kWizards) {
    SCOPED_TRACE(w.library);
    ScratchFolder scratch;
    // Declared before the run that uses it, so that the run is destroyed first.
    WizardLibrary library(w.library);
    WizardRun run(library, {.name = "Foo", .folder = scratch / "Foo"});
    run.Start();
    EXPECT_EQ(run.NumberOfSteps(), 0);

    const DialogModel& np = run.NewProjectDialog();
    EXPECT_EQ(np.Item(kIdcProjectType).text, library.Name());
    EXPECT_EQ(np.Item(kIdcProjectName).text, "Foo");
    // A valid name is the opposite state of the one the name refusal test checks: no error shown
    // and OK enabled.
    EXPECT_FALSE(np.Item(kIdcNameError).visible);
    EXPECT_TRUE(np.Item(kIdOk).enabled);

    const DialogModel& frame = run.StepFrame();
    EXPECT_FALSE(frame.Item(kIdcStepText).visible);
    EXPECT_FALSE(frame.Item(kIdWizBack).enabled);
    EXPECT_FALSE(frame.Item(kIdWizNext).enabled);
    EXPECT_TRUE(frame.Item(kIdWizFinish).enabled);

    // The confirmation dialog is read only after Prepare, which looks at the target folder. Here
    // the folder does not exist yet, so there is nothing to replace, the overwrite controls stay
    // hidden and OK is enabled.
    run.Prepare();
    DialogModel& confirm = run.ConfirmDialog();
    EXPECT_EQ(confirm.Item(kIdcConfirmText).text,
              "Click finish to create your GAMECUBE project.\r\n");
    EXPECT_EQ(confirm.Item(kIdcProjectFolder).text, "Project folder: " + (scratch / "Foo"));
    EXPECT_FALSE(confirm.Item(kIdcOverwriteWarning).visible);
    EXPECT_FALSE(confirm.Item(kIdcOverwrite).visible);
    EXPECT_TRUE(confirm.Item(kIdOk).enabled);
    // Nothing is written before Finish.
    EXPECT_FALSE(fs::exists(scratch / "Foo"));
  }
}

// The maps are compared whole, so a leftover or additional entry fails as surely as a wrong value.
TEST(WizardHost, DictionaryHoldsTheNewProjectOnly) {
  struct Case {
    const char* name;
    const char* upper;
  };
  for (const WizardCase& w : kWizards) {
    WizardLibrary library(w.library);
    // Two runs on one loaded library: the second sees none of the first.
    for (Case c : {Case{"Foo", "FOO"}, Case{"my-Game_2", "MY-GAME_2"}}) {
      SCOPED_TRACE(std::string(w.library) + " " + c.name);
      WizardRun run(library, {.name = c.name, .folder = "/nowhere/x"});
      run.Start();
      // ROOT is the name in upper case with digits and punctuation kept, so my-Game_2 gives
      // MY-GAME_2. FULL_DIR_PATH gains a closing slash: /nowhere/x becomes /nowhere/x/.
      const std::map<std::string, std::string> expected = {
          {"root", c.name}, {"ROOT", c.upper}, {"FULL_DIR_PATH", "/nowhere/x/"}};
      EXPECT_EQ(run.Dictionary(), expected);
    }
  }
}

TEST(WizardHost, WritesTheGoldenProjectOfEachKind) {
  for (const WizardCase& w : kWizards) {
    SCOPED_TRACE(w.golden);
    ScratchFolder scratch;
    WizardLibrary library(w.library);
    WizardRun run(library, {.name = "Foo", .folder = scratch / "Foo"});
    // Finish is called on its own here, with neither Start nor Prepare before it, and still writes
    // the whole project.
    EXPECT_EQ(run.Finish(), w.files);
    fs::path golden = fs::path(VX_WIZARDS_DIR) / "tests/golden" / w.golden;
    // Comparing the listings both ways catches a file too many as well as one too few. The
    // assertion ends the test on a difference, so the loop below reads only files that exist on
    // both sides.
    ASSERT_EQ(FolderListing(scratch.path() / "Foo"), FolderListing(golden));
    for (const std::string& f : FolderListing(golden)) {
      SCOPED_TRACE(f);
      EXPECT_EQ(ReadText(scratch / ("Foo/" + f)), ReadText((golden / f).string()));
    }
    // Ends the test on a null project before the next line dereferences it.
    ASSERT_NE(run.Project(), nullptr);
    // The project lists its sources but not its own file: for the application that is main.c and
    // prefix.pch, without Foo.vxwproj.
    EXPECT_EQ(run.Project()->files, std::vector<std::string>(w.files.begin(), w.files.end() - 1));
  }
}

// Neither name holds "Debug" or "Release" in that letter case, so the compilers end up with the
// two defines alone, the stock switches being removed. The link settings are empty for such a
// name, and adding an empty text leaves the linkers' stock switches as they were.
TEST(WizardHost, ConfigurationNamedNeitherGetsOnlyTheDefines) {
  ScratchFolder scratch;
  WizardLibrary library(GCN_DDH_APP_WIZARD);
  WizardRun run(library, {.name = "Foo",
                          .folder = scratch / "Foo",
                          .platformConfigurations = {"Win32 Profile", "Win32 debug"}});
  run.Finish();
  for (const auto& config : run.Project()->Configs()) {
    SCOPED_TRACE(config->Name());
    for (const char* compiler : {"cl.exe", "vxcl.exe"})
      EXPECT_EQ(config->ToolSettings(compiler), "/D\"VENDOR_KV\" /D\"TARGET_GAMECUBE\"");
    for (const char* linker : {"link.exe", "vxlink.exe"})
      EXPECT_EQ(config->ToolSettings(linker), StockLinkerSwitches());
  }
}

// A switch starts at a slash or dash that follows a blank outside quotes, and it keeps the words
// after it as its arguments. So "-x y z" is one entry, and the blanks inside "A B" and "a b\c"
// split nothing.
TEST(WizardHost, SwitchListsKeepQuotedBlanksAndArguments) {
  EXPECT_EQ(SplitSwitches(" /D \"A B\" /W1  -x y z /out:\"a b\\c\" "),
            (std::vector<std::string>{"/D \"A B\"", "/W1", "-x y z", "/out:\"a b\\c\""}));
  // Text before the first switch, such as a list of libraries, stays together as one entry.
  EXPECT_EQ(SplitSwitches("a.a b.a /L:x"), (std::vector<std::string>{"a.a b.a", "/L:x"}));
  ProjectConfiguration c("X");
  // Both adds name /B, yet it ends up there once. The removal leaves no /A although the first add
  // named it twice, and /Fp, which was never added, is passed over without an error. What remains
  // is "/B /C".
  c.AddToolSettings("cl.exe", "/A /B /A", Reserved{});
  c.AddToolSettings("cl.exe", "/B /C", Reserved{});
  c.RemoveToolSettings("cl.exe", "/A /Fp", Reserved{});
  EXPECT_EQ(c.ToolSettings("cl.exe"), "/B /C");
}

// One rule decides in three places: ProjectNameProblem returns the message, the New Project dialog
// shows the same text, and Start and Finish throw.
TEST(WizardHost, RefusesNamesThatLeaveTheFolderOrBreakQuoting) {
  struct Case {
    std::string name;
    const char* problem;
  };
  const Case cases[] = {
      {"", "is empty"},
      {"..", "names a folder"},
      {".", "names a folder"},
      {"../evil", "path separator ('/')"},
      {"a/b", "path separator ('/')"},
      {"..\\evil", "path separator ('\\')"},
      {"C:evil", "path separator (':')"},
      {"Foo\"bar", "holds '\"'"},
      {"Foo*", "holds '*'"},
      {"Foo|x", "holds '|'"},
      {"Foo\nbar", "control character"},
      {"Foo.", "ends with a dot"},
      {" Foo", "begins or ends with a blank"},
      {std::string(65, 'a'), "longer than 64"},
      {"Foo]x", "holds ']', which a section name"},
      {"[Foo", "holds '[', which a section name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string problem = ProjectNameProblem(c.name);
    EXPECT_NE(problem.find(c.problem), std::string::npos) << problem;

    ScratchFolder scratch;
    WizardLibrary library(GCN_LIBRARY_WIZARD);
    // The folder itself is usable, so the name is the only reason left for a refusal.
    WizardRun run(library, {.name = c.name, .folder = scratch / "out"});
    EXPECT_THROW(run.Start(), WizardError);
    // The dialog can still be read after Start has thrown; that is how the user gets to see the
    // reason.
    EXPECT_FALSE(run.NewProjectDialog().Item(kIdOk).enabled);
    EXPECT_TRUE(run.NewProjectDialog().Item(kIdcNameError).visible);
    EXPECT_EQ(run.NewProjectDialog().Item(kIdcNameError).text, problem);
    // A failed Start does not open a way round the check: Finish refuses as well, and the listing
    // below shows that not even the folder was made.
    EXPECT_THROW(run.Finish(), WizardError);
    EXPECT_EQ(FolderListing(scratch.path()), std::vector<std::string>{});
  }
  // The limit counts characters, not bytes. These 64 letters take 128 bytes and are accepted,
  // while one letter more is refused.
  std::string letters;  // 64 letters of two bytes each
  for (int i = 0; i < 64; ++i) letters += "\u00e9";
  for (const std::string& fine : {std::string("Foo"), std::string("my game"), std::string("x.y"),
                                  std::string("A-b_c 2"), letters})
    EXPECT_EQ(ProjectNameProblem(fine), "") << fine;
  EXPECT_NE(ProjectNameProblem(letters + "\u00e9").find("longer than 64"), std::string::npos);
}

// The first run leaves overwrite off and must change nothing; the second, on the same folder,
// turns it on and may replace only the files the wizard itself writes.
TEST(WizardHost, ExistingFilesAreReplacedOnlyWhenConfirmed) {
  ScratchFolder scratch;
  scratch.Write("Foo/prefix.pch", "mine");
  scratch.Write("Foo/notes.txt", "kept");
  WizardLibrary library(GCN_LIBRARY_WIZARD);
  {
    WizardRun run(library, {.name = "Foo", .folder = scratch / "Foo"});
    run.Prepare();
    DialogModel& confirm = run.ConfirmDialog();
    EXPECT_TRUE(confirm.Item(kIdcOverwriteWarning).visible);
    // Only prefix.pch is named, since notes.txt is not a file this wizard writes.
    EXPECT_EQ(confirm.Item(kIdcOverwriteWarning).text,
              "These files in the folder will be replaced: prefix.pch");
    EXPECT_TRUE(confirm.Item(kIdcOverwrite).visible);
    EXPECT_EQ(confirm.Item(kIdcOverwrite).value, 0);
    // OK stays disabled until the overwrite box, which starts at 0, is ticked.
    EXPECT_FALSE(confirm.Item(kIdOk).enabled);
    try {
      run.Finish();
      // Records a failure without ending the test, so the folder is still checked afterwards.
      ADD_FAILURE() << "replaced without confirmation";
    } catch (const WizardError& e) {
      EXPECT_NE(std::string(e.what()).find(scratch / "Foo"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find("prefix.pch"), std::string::npos) << e.what();
    }
    // The refusal is for the project as a whole: libmain.c and Foo.vxwproj would have replaced
    // nothing, yet they are not written either.
    EXPECT_EQ(FolderListing(scratch.path() / "Foo"),
              (std::vector<std::string>{"notes.txt", "prefix.pch"}));
    EXPECT_EQ(ReadText(scratch / "Foo/prefix.pch"), "mine");
  }
  {
    // Setting overwrite in the options counts as the confirmation, so OK is enabled at once.
    WizardRun run(library, {.name = "Foo", .folder = scratch / "Foo", .overwrite = true});
    run.Prepare();
    EXPECT_TRUE(run.ConfirmDialog().Item(kIdOk).enabled);
    run.Finish();
    EXPECT_NE(ReadText(scratch / "Foo/prefix.pch"), "mine");
    EXPECT_EQ(ReadText(scratch / "Foo/notes.txt"), "kept");
    EXPECT_EQ(FolderListing(scratch.path() / "Foo"),
              (std::vector<std::string>{"Foo.vxwproj", "libmain.c", "notes.txt", "prefix.pch"}));
  }
}

// Prepare sees an empty place and asks for no confirmation, so Finish has to look at the folder
// again. Without that second look, a main.c created in between would be lost.
TEST(WizardHost, FilesThatAppearAfterTheConfirmationAreNotReplaced) {
  ScratchFolder scratch;
  WizardLibrary library(GCN_DDH_APP_WIZARD);
  WizardRun run(library, {.name = "Foo", .folder = scratch / "Foo"});
  run.Prepare();
  EXPECT_TRUE(run.ConfirmDialog().Item(kIdOk).enabled);
  scratch.Write("Foo/main.c", "mine");
  try {
    run.Finish();
    ADD_FAILURE() << "replaced a file nobody confirmed";
  } catch (const WizardError& e) {
    EXPECT_NE(std::string(e.what()).find("files appeared since the confirmation (main.c)"),
              std::string::npos)
        << e.what();
  }
  // The other files of the project are held back too, not just main.c.
  EXPECT_EQ(FolderListing(scratch.path() / "Foo"), std::vector<std::string>{"main.c"});
  EXPECT_EQ(ReadText(scratch / "Foo/main.c"), "mine");
}

// Each case is a folder that Finish must refuse with its own message, even though overwriting is
// allowed.
TEST(WizardHost, RefusesFoldersAndLinksItCannotWriteSafely) {
  ScratchFolder scratch;
  scratch.Write("afile", "x");
  scratch.Write("target.txt", "outside");
  fs::create_directories(scratch.path() / "Foo");
  // Writing through this link would change target.txt, which lies outside the project folder.
  fs::create_symlink(scratch.path() / "target.txt", scratch.path() / "Foo/libmain.c");
  // A folder stands where the wizard wants to write the file prefix.pch.
  fs::create_directories(scratch.path() / "Bar/prefix.pch");
  // The link's target is never created, so the link exists while the folder it names does not.
  fs::create_symlink(scratch.path() / "nowhere", scratch.path() / "gone");
  struct Case {
    std::string folder;
    std::string problem;
  };
  const Case cases[] = {
      {scratch / "afile", "exists and is not a folder"},
      {scratch / "Foo", "is a symbolic link"},
      {scratch / "Bar", "exists and is not a file"},
      {"", "no project folder"},
      {scratch / "afile/Foo", "afile/Foo: the project folder cannot be made: " + (scratch / "afile") +
                                  " is a file, not a folder"},
      {scratch / "gone", "gone: the project folder cannot be made: it is a symbolic link to " +
                             (scratch / "nowhere") + ", which does not exist"},
  };
  WizardLibrary library(GCN_LIBRARY_WIZARD);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    // With overwrite on, a missing confirmation cannot be the cause of the refusal.
    WizardRun run(library, {.name = "Foo", .folder = c.folder, .overwrite = true});
    try {
      run.Finish();
      ADD_FAILURE() << "written";
    } catch (const WizardError& e) {
      EXPECT_NE(std::string(e.what()).find(c.problem), std::string::npos) << e.what();
    }
  }
  EXPECT_EQ(ReadText(scratch / "target.txt"), "outside");
  // The wizard's list puts prefix.pch ahead of libmain.c, so its absence shows that the link was
  // found before the first file was written.
  EXPECT_EQ(FolderListing(scratch.path() / "Foo"), std::vector<std::string>{"libmain.c"});
}

// Each line gives a template name, a tab and a file name. A leading + puts the file into the
// project, = marks it as copied only, and both may stand together.
TEST(WizardHost, NewProjInfLines) {
  const std::string header = "$$// comment\r\n$$// another\r\n";
  auto parsed = ParseNewProjInf(header +
                                "+prefix.pch\tprefix.pch\r\n=+LOGO.BMP\tlogo.bmp\r\n"
                                "MAIN.C\tmain.c\r\n\r\nAFTER\tafter.c\r\n");
  // The blank line ends the list: three entries come before it, and AFTER is not read.
  ASSERT_EQ(parsed.size(), 3u);
  EXPECT_EQ(parsed[0].source, "prefix.pch");
  EXPECT_TRUE(parsed[0].addToProject);
  EXPECT_FALSE(parsed[0].copyOnly);
  EXPECT_EQ(parsed[1].destination, "logo.bmp");
  EXPECT_TRUE(parsed[1].addToProject && parsed[1].copyOnly);
  EXPECT_FALSE(parsed[2].addToProject);

  struct Bad {
    std::string text;
    const char* problem;
  };
  const Bad bad[] = {
      {"MAIN.C main.c\r\n", "line 1: no tab"},
      {header + "MAIN.C\t../main.c\r\n", "line 3: the file name \"../main.c\" cannot be used"},
      {"MAIN.C\tsub/main.c\r\n", "cannot be used"},
      {"+\tmain.c\r\n", "no template name"},
      {"A.C\tmain.c\r\nB.C\tMAIN.C\r\n", "line 2: the file \"MAIN.C\" is named twice"},
  };
  for (const Bad& b : bad) {
    SCOPED_TRACE(b.text);
    try {
      ParseNewProjInf(b.text);
      ADD_FAILURE() << "accepted";
    } catch (const WizardError& e) {
      EXPECT_NE(std::string(e.what()).find(b.problem), std::string::npos) << e.what();
    }
  }
}

TEST(WizardHost, TemplateMacros) {
  WizardLibrary library(GCN_LIBRARY_WIZARD);
  WizardRun run(library, {.name = "Foo", .folder = "/nowhere"});
  // The macros take their values from the dictionary, which is filled once Start has run.
  run.Start();
  // A $$// line disappears together with its line end, leaving no empty line behind.
  EXPECT_EQ(run.ProcessTemplate("T", "$$// dropped\r\nname $$root$$ $$ROOT$$\r\n"),
            "name Foo FOO\r\n");
  // An unknown name and a macro that is never closed both throw, so neither can end up as raw text
  // in a generated file.
  for (const char* bad : {"$$nothere$$", "x $$root"}) {
    SCOPED_TRACE(bad);
    EXPECT_THROW(run.ProcessTemplate("T", bad), WizardError);
  }
}

TEST(WizardHost, RefusesLibrariesThatAreNotWizards) {
  ScratchFolder scratch;
  scratch.Write("junk.so", "not a library");
  // One path exists but holds no library, the other does not exist; both must fail in the
  // constructor.
  for (std::string path : {scratch / "junk.so", scratch / "missing.so"}) {
    try {
      WizardLibrary library(path);
      ADD_FAILURE() << path;
    } catch (const WizardError& e) {
      // The message opens with the path, so the user can tell which library was meant.
      EXPECT_TRUE(std::string(e.what()).starts_with(path + ": ")) << e.what();
    }
  }
}

// Only the wizard object and the template table leave the libraries.
TEST(WizardHost, LibrariesExportOnlyTheWizardNames) {
  ScratchFolder scratch;
  for (const WizardCase& w : kWizards)
    EXPECT_EQ(vx::testing::ExportedNames(w.library, scratch.path()),
              (std::vector<std::string>{"VXWizard_GetWizard", "VXWizard_Templates"}));
}

}  // namespace
