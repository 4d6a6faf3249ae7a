// The options dialog and its six pages, driven as a user would: the
// controls each page shows, what OK, Cancel and a change of configuration
// store, the list pages' buttons and the tool choosers.
#include "varnixcraftoptionsdlg.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <sstream>

#include "addin_fixture.h"
#include "configsettingsalert.h"
#include "listsettingsdlg.h"

namespace vx::addin {
namespace {

using testing::MarkedProject;
using testing::ProjectFixture;
using testing::ScriptedUi;

// Records what the pages ask of the choosers and gives back a preset answer. An answer that a test
// leaves unset stands for a cancelled chooser.
class ChoosingUi : public ScriptedUi {
 public:
  std::string ChooseFolder(const std::string& title, const std::string& start) override {
    folderRequests.push_back({title, start});
    return folderAnswer;
  }
  std::string ChooseFile(const FileRequest& request) override {
    fileRequests.push_back(request);
    return fileAnswer;
  }
  std::vector<std::pair<std::string, std::string>> folderRequests;
  std::vector<FileRequest> fileRequests;
  std::string folderAnswer, fileAnswer;
};

// The dialog is declared last because it holds pointers to the project, the ui and the stream;
// members are destroyed in reverse order, so it goes before the things it points to.
struct DialogFixture {
  explicit DialogFixture(vs::ProjectData data = MarkedProject()) : project(std::move(data)) {}
  // Loading happens in OnInitDialog, which can already raise the missing-preferences alert.
  // Project data, faults and scripted steps for that alert must therefore be in place before Open
  // is called.
  VarnixcraftOptionsDlg& Open() {
    dialog = std::make_unique<VarnixcraftOptionsDlg>(project.project.get(), &ui, &out);
    dialog->OnInitDialog();
    return *dialog;
  }
  // Usable only after Open, since the dialog pointer is null until then.
  ui::Dialog& Page(int index) { return *dialog->Page(index); }
  ProjectFixture project;
  ChoosingUi ui;
  std::ostringstream out;
  std::unique_ptr<VarnixcraftOptionsDlg> dialog;
};

TEST(OptionsDialog, OpensOnTheActiveConfigurationWithTheCompilerPage) {
  vs::ProjectData data = MarkedProject({L"Debug", L"Release", L"Final"});
  data.activeConfiguration = L"Release";
  DialogFixture f(data);
  // No VX:Configs is stored, which counts as Debug and Release, so Final is the one configuration
  // without settings. The alert comes up inside Open, so its answer has to be queued first.
  f.ui.steps.push_back([](ui::Dialog& d) { d.OnCommand(ui::kIdOk); });  // the alert for Final
  VarnixcraftOptionsDlg& d = f.Open();
  EXPECT_EQ(d.caption(), "Varnixcraft Options - game");
  EXPECT_EQ(d.Item(VarnixcraftOptionsDlg::kConfigList).items, (std::vector<std::string>{"Debug", "Release", "Final"}));
  // Release is the second of the three names, hence index 1; the list follows the project's order
  // and the active configuration only moves the selection.
  EXPECT_EQ(d.Item(VarnixcraftOptionsDlg::kConfigList).selection, 1);
  EXPECT_EQ(d.prefs().mCurrentConfig, L"Release");
  EXPECT_EQ(d.Item(VarnixcraftOptionsDlg::kTabs).items,
            (std::vector<std::string>{"Compiler", "Linker", "Assembler", "Includes", "Source Trees", "Applications"}));
  EXPECT_EQ(f.ui.dialogs, std::vector<int>{ConfigSettingsAlert::kTemplate});
  // Checks all pages, not just the expected one, so a page left showing behind the new one is
  // caught as well.
  for (int i = 0; i < VarnixcraftOptionsDlg::kPageCount; ++i) EXPECT_EQ(d.Page(i)->shown(), i == 0) << i;
  d.SelectTab(VarnixcraftOptionsDlg::kAppsPage);
  for (int i = 0; i < VarnixcraftOptionsDlg::kPageCount; ++i) EXPECT_EQ(d.Page(i)->shown(), i == 5) << i;
}

TEST(OptionsDialog, NoConfigurationManagerShowsDebug) {
  vs::ProjectData data = MarkedProject();
  data.hasConfigurationManager = false;
  DialogFixture f(data);
  VarnixcraftOptionsDlg& d = f.Open();
  EXPECT_TRUE(d.Item(VarnixcraftOptionsDlg::kConfigList).items.empty());
  // The list is empty, so there is no selected text to take a name from; the dialog still needs a
  // key for the settings maps and falls back to Debug.
  EXPECT_EQ(d.prefs().mCurrentConfig, L"Debug");
  f.Page(VarnixcraftOptionsDlg::kLinkerPage).Click(220);
  d.SelectTab(1);
  EXPECT_TRUE(d.prefs().mLinkerPrefs[L"Debug"].mLinkMap);
  // Uses count because operator[] would insert the very entry whose absence is tested. An entry
  // under an empty name would mean that the page was stored by the blank list selection.
  EXPECT_EQ(d.prefs().mLinkerPrefs.count(L""), 0u);
}

TEST(OptionsDialog, OkAsksEveryTimeAndCancelToTheQuestionKeepsItOpen) {
  DialogFixture f;
  VarnixcraftOptionsDlg& d = f.Open();
  f.Page(0).Click(219);  // Generate Debug Info
  // The answers are used in order: the first OK meets Cancel, the second meets OK.
  f.ui.answers = {ui::kIdCancel, ui::kIdOk};
  d.Click(ui::kIdOk);
  EXPECT_FALSE(d.ended());
  // "<absent>" is the fixture's answer for a Global that does not exist, which tells a value never
  // written from one written empty.
  EXPECT_EQ(f.project.Get(L"VX:CCFLAGS:Debug"), L"<absent>");
  EXPECT_TRUE(f.Page(0).Item(219).checked);

  d.Click(ui::kIdOk);
  ASSERT_TRUE(d.ended());
  EXPECT_EQ(d.result(), ui::kIdOk);
  ASSERT_EQ(f.ui.boxes.size(), 2u);
  EXPECT_EQ(f.ui.boxes[0].text, kRecompileQuestion);
  EXPECT_EQ(f.ui.boxes[0].caption, "Varnixcraft Options Alert");
  EXPECT_EQ(f.ui.boxes[0].style,
            ui::kMbOkCancel | ui::kMbIconWarning | ui::kMbTaskModal | ui::kMbSetForeground);
  EXPECT_NE(f.project.Get(L"VX:CCFLAGS:Debug").find(L"-g "), std::wstring::npos);
  EXPECT_EQ(f.project.Get(L"VX:Build:Debug"), L"REBUILD");
  // Only Debug was edited, yet Release is marked too: saving asks for a rebuild of every
  // configuration, changed or not.
  EXPECT_EQ(f.project.Get(L"VX:Build:Release"), L"REBUILD");
  EXPECT_EQ(f.project.data().savedAs, L"C:\\p\\game.vcproj");
  // Saved into the project file: it is all there after reopening.
  f.project.data().Reopen();
  // Reopening drops whatever did not reach the project file, so this value survives only if it was
  // made persistent and the project was saved after the Globals were written.
  EXPECT_EQ(f.project.Get(L"VX:Configs"), L"Debug;Release");
}

TEST(OptionsDialog, UnchangedOkStillWritesEverythingAndAnUnsavableProjectIsMarked) {
  DialogFixture f;
  // With both real ways of saving refused, SaveProject is left with marking the project unsaved.
  // The Globals are written before that, so their values are there all the same.
  f.project.data().faults.saveByName = true;
  f.project.data().faults.vcSave = true;
  VarnixcraftOptionsDlg& d = f.Open();
  f.ui.answers = {ui::kIdOk};
  d.Click(ui::kIdOk);
  // The trailing blank belongs to the format: the writer ends every option with one.
  EXPECT_EQ(f.project.Get(L"VX:LDFLAGS:Release"), L"-application ");
  EXPECT_EQ(f.project.Get(L"VX:Build:Release"), L"REBUILD");
  EXPECT_FALSE(f.project.data().saved);
}

TEST(OptionsDialog, CancelWritesNothing) {
  DialogFixture f;
  VarnixcraftOptionsDlg& d = f.Open();
  f.Page(0).Click(213);
  d.Click(ui::kIdCancel);
  EXPECT_EQ(d.result(), ui::kIdCancel);
  EXPECT_TRUE(f.ui.boxes.empty());
  // Counting the Globals catches a stray write under any name, which checks of single keys would
  // miss.
  EXPECT_EQ(f.project.data().globals.size(), 2u);  // the marker and the target only
}

TEST(OptionsDialog, ChangingConfigurationKeepsTheEditsOfTheOther) {
  DialogFixture f;
  VarnixcraftOptionsDlg& d = f.Open();
  // Both pages are edited without being shown, the Compiler page being in front. A change of
  // configuration must therefore store and reload all the pages, not just the visible one.
  f.Page(VarnixcraftOptionsDlg::kLinkerPage).Type(216, "debug.elf");
  f.Page(VarnixcraftOptionsDlg::kAssemblerPage).Type(229, "-dbg");
  d.Select(VarnixcraftOptionsDlg::kConfigList, 1);
  // Release has no output file of its own yet. If the page were not reloaded, debug.elf would
  // still stand here and would be stored for Release at the next change.
  EXPECT_EQ(f.Page(VarnixcraftOptionsDlg::kLinkerPage).Item(216).text, "");
  f.Page(VarnixcraftOptionsDlg::kLinkerPage).Type(216, "release.elf");
  d.Select(VarnixcraftOptionsDlg::kConfigList, 0);
  EXPECT_EQ(f.Page(VarnixcraftOptionsDlg::kLinkerPage).Item(216).text, "debug.elf");
  EXPECT_EQ(f.Page(VarnixcraftOptionsDlg::kAssemblerPage).Item(229).text, "-dbg");
  f.ui.answers = {ui::kIdOk};
  d.Click(ui::kIdOk);
  // OK is pressed while Debug is on show, so its values come from the controls, whereas those of
  // Release come from what the second change of configuration stored.
  EXPECT_EQ(f.project.Get(L"VX:LDFLAGS:Debug"), L"-o debug.elf -application ");
  EXPECT_EQ(f.project.Get(L"VX:LDFLAGS:Release"), L"-o release.elf -application ");
  EXPECT_EQ(f.project.Get(L"VX:ASMFLAGS:Debug"), L"-dbg");
}

// Makes one page fail through the factory method. The override takes effect only because the pages
// are made in OnInitDialog; a call from the base constructor would reach the base version.
class FailingPageDialog : public VarnixcraftOptionsDlg {
 public:
  using VarnixcraftOptionsDlg::VarnixcraftOptionsDlg;
  std::unique_ptr<SettingsPage> CreatePage(int index) override {
    if (index == kIncludesPage) throw std::bad_alloc();
    return VarnixcraftOptionsDlg::CreatePage(index);
  }
};

TEST(OptionsDialog, APageThatCannotBeMadeClosesTheDialog) {
  ProjectFixture project;
  ScriptedUi ui;
  std::ostringstream out;
  FailingPageDialog d(project.project.get(), &ui, &out);
  d.OnInitDialog();
  // Compares the whole output, so the message must appear once and alone. The exception must also
  // stop inside OnInitDialog, or the test would end here.
  EXPECT_EQ(out.str(), "Whoops: Error: Out of memory trying to create include settings dialog.");
  EXPECT_TRUE(d.ended());
  EXPECT_EQ(d.result(), ui::kIdCancel);
}

TEST(ToolPages, NewConfigurationShowsDefaults) {
  DialogFixture f;
  f.Open();
  ui::Dialog& c = f.Page(VarnixcraftOptionsDlg::kCompilerPage);
  // These are the check boxes of the page; the control number is printed on failure because the
  // loop gives no other hint which one was set.
  for (int id : {213, 214, 215, 216, 217, 218, 219, 230, 231, 235}) EXPECT_FALSE(c.Item(id).checked) << id;
  // The lists show the same defaults that the writer puts into words: Don't Inline goes with
  // "-inline off" and Size with "-Os".
  EXPECT_EQ(c.Item(229).SelectedText(), "Don't Inline");
  EXPECT_EQ(c.Item(234).SelectedText(), "Off");
  EXPECT_EQ(c.Item(239).SelectedText(), "Size");
  EXPECT_EQ(c.Item(240).SelectedText(), "Off");
  EXPECT_EQ(c.Item(225).text, "");
  EXPECT_EQ(f.Page(VarnixcraftOptionsDlg::kLinkerPage).Item(217).SelectedText(), "Application");
}

TEST(ToolPages, InlineDepthListGivesTheWrittenOption) {
  // The list index is stored unchanged as mInlineDepth, but from index 2 on the written level is
  // one less: index 2 gives level=1 and index 9 gives level=8. The comma in each expected text
  // makes the match cover the whole value.
  struct Case {
    int index;
    const wchar_t* option;
  } cases[] = {{0, L"-inline off,"}, {1, L"-inline on,"}, {2, L"-inline level=1,"}, {9, L"-inline level=8,"}};
  for (const Case& c : cases) {
    // Every case needs its own dialog, because an accepted OK ends it.
    DialogFixture f;
    VarnixcraftOptionsDlg& d = f.Open();
    f.Page(0).Select(229, c.index);
    f.ui.answers = {ui::kIdOk};
    d.Click(ui::kIdOk);
    EXPECT_NE(f.project.Get(L"VX:CCFLAGS:Debug").find(c.option), std::wstring::npos) << c.index;
    EXPECT_EQ(d.prefs().mCompilerPrefs[L"Debug"].mInlineDepth, c.index);
  }
}

TEST(ToolPages, LoadThenSaveLeavesEntriesUnchanged) {
  DialogFixture f;
  VarnixcraftOptionsDlg& d = f.Open();
  // A reference into the dialog's own model: LoadPage reads this object and SavePage writes back
  // to it.
  CompilerPrefs& p = d.prefs().mCompilerPrefs[L"Debug"];
  // Neighbouring flags alternate so that two exchanged controls show up as a difference, and the
  // four numbers all differ for the same reason. The accented letter has to survive the way to the
  // narrow text of the edit and back.
  p = {true, false, true, false, true, false, true, false, true, false, L"pre\u00e9.h", L"-x ", 7, 2, 1, 3};
  // A separate copy is needed, since comparing p with itself after SavePage would prove nothing.
  CompilerPrefs before = p;
  auto* page = d.Page(0);
  page->LoadPage();
  page->SavePage();
  EXPECT_EQ(p, before);
}

// Every option text of the three tool pages reaches its Global whole, however
// long: a text cut short would be stored and built with as other options.
TEST(ToolPages, LongOptionTextsReachTheirGlobalsWhole) {
  struct Case {
    int page;
    int edit;
    const wchar_t* global;
  } cases[] = {
      {VarnixcraftOptionsDlg::kCompilerPage, 227, L"VX:CCFLAGS:Debug"},
      {VarnixcraftOptionsDlg::kCompilerPage, 225, L"VX:CCFLAGS:Debug"},
      {VarnixcraftOptionsDlg::kLinkerPage, 227, L"VX:LDFLAGS:Debug"},
      {VarnixcraftOptionsDlg::kLinkerPage, 216, L"VX:LDFLAGS:Debug"},
      {VarnixcraftOptionsDlg::kAssemblerPage, 229, L"VX:ASMFLAGS:Debug"},
      {VarnixcraftOptionsDlg::kAssemblerPage, 231, L"VX:VUFLAGS:Debug"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edit);
    DialogFixture f;
    VarnixcraftOptionsDlg& d = f.Open();
    // A path-like text with its end marked, longer than any fixed buffer.
    const std::string text = "/" + std::string(5000, 'x') + "/end.h";
    f.Page(c.page).Item(c.edit).text = text;
    f.ui.answers = {ui::kIdOk};
    d.Click(ui::kIdOk);
    // Looks for the text as a whole, including its marked end, so a lost tail fails. Only the size
    // of the stored value is printed, not its thousands of characters.
    EXPECT_NE(f.project.Get(c.global).find(vs::Widen(text)), std::wstring::npos)
        << vs::Narrow(f.project.Get(c.global)).size();
  }
}

TEST(ToolPages, AssemblerPageHidesTheVuRowForGameCubeOnly) {
  struct Case {
    std::optional<std::wstring> target;
    bool vuVisible;
  } cases[] = {{L"GCN", false}, {L"PS2", true}, {std::nullopt, true}, {L"gcn", true}};
  // Just the exact text "GCN" hides the row. The comparison respects case, so "gcn" leaves it
  // visible, and so does a project without a target.
  for (const Case& c : cases) {
    vs::ProjectData data = MarkedProject();
    // The marked project already has a target, which must go for the case without one.
    data.globals.erase(L"VX:Target");
    if (c.target) data.globals[L"VX:Target"] = {*c.target, true};
    // Stored beforehand so that the hidden row has something to lose: a page that skipped hidden
    // controls when saving would write it back empty.
    data.globals[L"VX:VUFLAGS:Debug"] = {std::wstring(L"-vu"), true};
    data.globals[L"VX:Configs"] = {std::wstring(L"Debug;Release"), true};
    DialogFixture f(data);
    VarnixcraftOptionsDlg& d = f.Open();
    ui::Dialog& page = f.Page(VarnixcraftOptionsDlg::kAssemblerPage);
    EXPECT_EQ(page.Item(230).visible, c.vuVisible);
    EXPECT_EQ(page.Item(231).visible, c.vuVisible);
    f.ui.answers = {ui::kIdOk};
    d.Click(ui::kIdOk);
    EXPECT_EQ(f.project.Get(L"VX:VUFLAGS:Debug"), L"-vu");  // kept, hidden or not
  }
}

TEST(IncludePage, AddToggleMoveChangeRemove) {
  DialogFixture f;
  f.Open();
  ui::Dialog& p = f.Page(VarnixcraftOptionsDlg::kIncludesPage);
  using P = IncludeSettingsDlg;
  // A reference, so every later check sees the current rows without fetching the control again.
  auto& rows = p.Item(P::kList).rows;
  EXPECT_FALSE(p.Item(P::kAdd).enabled);
  p.Type(P::kPath, "C:\\a");
  EXPECT_TRUE(p.Item(P::kAdd).enabled);
  p.Click(P::kAdd);
  EXPECT_FALSE(p.Item(P::kAdd).enabled);  // already in the list
  // Click answers false for a disabled control and does nothing, as the two rows compared below
  // confirm.
  EXPECT_FALSE(p.Click(P::kAdd));
  p.Type(P::kPath, "C:\\b");
  p.Click(P::kAdd);
  // A new path starts as recursive. Column 0 holds that state and column 1 the path.
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"Recurse", "C:\\a"}, {"Recurse", "C:\\b"}}));

  // No selection: moves do nothing, Change and Remove are off.
  p.Click(P::kMoveUp);
  p.Click(P::kMoveDown);
  EXPECT_EQ(rows[0][1], "C:\\a");
  EXPECT_FALSE(p.Item(P::kRemove).enabled);
  EXPECT_FALSE(p.Item(P::kChange).enabled);

  // A user's click does two things, so the test does both: it sets the selection, which the page
  // reads, and sends the notification, which makes the page act on it.
  p.Item(P::kList).selection = 0;
  p.OnNotify(P::kList, ui::Notify::kListClick, 0);
  EXPECT_EQ(p.Item(P::kPath).text, "C:\\a");
  // A double click flips the recursion of the selected row and leaves its path alone.
  p.OnNotify(P::kList, ui::Notify::kListDoubleClick, 0);
  EXPECT_EQ(rows[0][0], "Don't Recurse");
  p.Click(P::kMoveUp);  // first item: nothing
  EXPECT_EQ(rows[0][1], "C:\\a");
  p.Click(P::kMoveDown);
  EXPECT_EQ(rows[1], (std::vector<std::string>{"Don't Recurse", "C:\\a"}));
  // The selection travels with the moved row, so pressing the button again moves the same path.
  EXPECT_EQ(p.Item(P::kList).selection, 1);
  p.Click(P::kMoveDown);  // last item: nothing
  EXPECT_EQ(p.Item(P::kList).selection, 1);

  // The list now holds b then a, with a selected at index 1. The notification comes without a new
  // selection, so the page itself must step up to index 0 and bring b into the edit.
  p.OnNotify(P::kList, ui::Notify::kListKeyDown, ui::kKeyUp);
  EXPECT_EQ(p.Item(P::kPath).text, "C:\\b");
  EXPECT_EQ(p.Item(P::kList).selection, 0);
  p.Type(P::kPath, "C:\\c");
  EXPECT_TRUE(p.Item(P::kChange).enabled);
  p.Click(P::kChange);
  // Row 0 was added as C:\b; Change puts the new path in its place and the row still reads
  // Recurse.
  EXPECT_EQ(rows[0], (std::vector<std::string>{"Recurse", "C:\\c"}));
  p.Click(P::kRemove);
  EXPECT_EQ(rows.size(), 1u);

  // Page hands out a plain ui::Dialog, hence the cast. The remaining row is C:\a, which the double
  // click had set to not recursive, so false is stored with it.
  static_cast<SettingsPage&>(p).SavePage();
  EXPECT_EQ(f.dialog->prefs().mUserIncludePrefs[L"Debug"], (IncludeList{{L"C:\\a", false}}));
}

TEST(IncludePage, SwitchingListsKeepsBoth) {
  DialogFixture f;
  f.Open();
  ui::Dialog& p = f.Page(VarnixcraftOptionsDlg::kIncludesPage);
  using P = IncludeSettingsDlg;
  p.Type(P::kPath, "C:\\user");
  p.Click(P::kAdd);
  // One list control serves both kinds of path. The switch must store the user rows before it
  // shows the system ones, otherwise they are lost or end up in the other list.
  p.Click(P::kSystemPaths);
  EXPECT_EQ(p.Item(P::kList).columns[1], "System Paths");
  EXPECT_TRUE(p.Item(P::kList).rows.empty());
  EXPECT_EQ(p.Item(P::kPath).text, "");
  p.Type(P::kPath, "C:\\sys");
  p.Click(P::kAdd);
  p.Click(P::kUserPaths);
  EXPECT_EQ(p.Item(P::kList).columns[1], "User Paths");
  ASSERT_EQ(p.Item(P::kList).rows.size(), 1u);
  EXPECT_EQ(p.Item(P::kList).rows[0][1], "C:\\user");
  f.ui.answers = {ui::kIdOk};
  // Only the user list is on show now; the system path has to come from what the switch back
  // stored.
  f.dialog->Click(ui::kIdOk);
  EXPECT_EQ(f.project.Get(L"VX:INCLUDES:Debug"), L"Recursive;C:\\user");
  EXPECT_EQ(f.project.Get(L"VX:SYSTEM_INCLUDES:Debug"), L"Recursive;C:\\sys");
}

TEST(IncludePage, LoadSkipsEmptyAndDuplicatePaths) {
  vs::ProjectData data = MarkedProject();
  // The first C:\a wins, so the path stays non-recursive although its repetition is marked
  // Recursive. The marker goes with the dropped repetition and does not pass on to C:\b.
  data.globals[L"VX:INCLUDES:Debug"] = {std::wstring(L"C:\\a;Recursive;C:\\a;C:\\b"), true};
  DialogFixture f(data);
  f.Open();
  auto& rows = f.Page(VarnixcraftOptionsDlg::kIncludesPage).Item(IncludeSettingsDlg::kList).rows;
  EXPECT_EQ(rows, (std::vector<std::vector<std::string>>{{"Don't Recurse", "C:\\a"}, {"Don't Recurse", "C:\\b"}}));
}

TEST(FolderChooser, CancelKeepsTheEditAndAChoiceIsTheNextStart) {
  DialogFixture f;
  f.Open();
  ui::Dialog& p = f.Page(VarnixcraftOptionsDlg::kIncludesPage);
  p.Type(IncludeSettingsDlg::kPath, "typed");
  // No answer is set yet, so this first choice counts as cancelled and the typed text stays.
  p.Click(IncludeSettingsDlg::kChoose);
  EXPECT_EQ(p.Item(IncludeSettingsDlg::kPath).text, "typed");
  f.ui.folderAnswer = "/chosen";
  p.Click(IncludeSettingsDlg::kChoose);
  EXPECT_EQ(p.Item(IncludeSettingsDlg::kPath).text, "/chosen");
  EXPECT_TRUE(p.Item(IncludeSettingsDlg::kAdd).enabled);
  ui::Dialog& t = f.Page(VarnixcraftOptionsDlg::kSourceTreesPage);
  t.Click(SourceTreeSettingsDlg::kChoose);
  // The first request starts empty although the edit already reads "typed"; only the second starts
  // there. The Source Trees page then starts empty again, so the start folder is not shared
  // between the two pages.
  EXPECT_EQ(f.ui.folderRequests, (std::vector<std::pair<std::string, std::string>>{
                                     {"Please Choose an Include Path", ""},
                                     {"Please Choose an Include Path", "typed"},
                                     {"Please Choose a SourceTree Path", ""}}));
}

TEST(SourceTreesPage, ButtonsAndSortedReload) {
  DialogFixture f;
  f.Open();
  ui::Dialog& p = f.Page(VarnixcraftOptionsDlg::kSourceTreesPage);
  using P = SourceTreeSettingsDlg;
  // Returns what Click answers, so the result tells whether Add was enabled for this name and
  // path.
  auto add = [&](const char* name, const char* path) {
    p.Type(P::kName, name);
    p.Type(P::kPath, path);
    return p.Click(P::kAdd);
  };
  EXPECT_TRUE(add("ZLIB", "C:\\z"));
  EXPECT_TRUE(add("ALIB", "C:\\a"));
  EXPECT_FALSE(add("ALIB", "C:\\other"));  // name taken: Add off
  p.Type(P::kPath, "");
  EXPECT_FALSE(p.Item(P::kAdd).enabled);

  // Row 0 is ZLIB because the list keeps the order of adding until the settings are loaded again.
  p.Item(P::kList).selection = 0;
  p.OnNotify(P::kList, ui::Notify::kListClick, 0);
  EXPECT_EQ(p.Item(P::kName).text, "ZLIB");
  EXPECT_FALSE(p.Item(P::kChange).enabled);  // nothing differs
  p.Type(P::kName, "ALIB");
  EXPECT_FALSE(p.Item(P::kChange).enabled);  // a name already in the list
  // The selected row's own name does not count as taken, so changing only its path is allowed.
  p.Type(P::kName, "ZLIB");
  p.Type(P::kPath, "C:\\z2");
  EXPECT_TRUE(p.Item(P::kChange).enabled);
  p.Click(P::kChange);
  EXPECT_EQ(p.Item(P::kList).rows[0], (std::vector<std::string>{"ZLIB", "C:\\z2"}));
  p.Type(P::kName, "YLIB");
  EXPECT_TRUE(p.Item(P::kChange).enabled);

  f.ui.answers = {ui::kIdOk};
  f.dialog->Click(ui::kIdOk);
  // The trees are kept in a map by name, so ALIB is written first although it was added second.
  EXPECT_EQ(f.project.Get(L"VX:TREES"), L"ALIB=C:\\a;ZLIB=C:\\z2");

  // The data is taken by value, so the second dialog works on a copy holding what the first one
  // wrote.
  DialogFixture again(f.project.data());
  again.Open();
  EXPECT_EQ(again.Page(VarnixcraftOptionsDlg::kSourceTreesPage).Item(P::kList).rows,
            (std::vector<std::vector<std::string>>{{"ALIB", "C:\\a"}, {"ZLIB", "C:\\z2"}}));
  ui::Dialog& q = again.Page(VarnixcraftOptionsDlg::kSourceTreesPage);
  // After the sorted reload ZLIB is row 1. The page goes by the list's selection; the last
  // argument of the notification stays 0 for a click.
  q.Item(P::kList).selection = 1;
  q.OnNotify(P::kList, ui::Notify::kListClick, 0);
  q.Click(P::kRemove);
  EXPECT_EQ(q.Item(P::kName).text, "");
  EXPECT_EQ(q.Item(P::kPath).text, "");
  EXPECT_EQ(q.Item(P::kList).rows.size(), 1u);
}

TEST(AppsPage, RowsStartFolderAndChooser) {
  // The start folder comes from the environment variable VXFolder_ followed by the target, so
  // "GCN" leads to "/gcn". Without a target, or with one such as XBOX for which the test sets no
  // variable, it is empty.
  struct Case {
    std::optional<std::wstring> target;
    bool vuVisible;
    std::string startFolder;
  } cases[] = {{L"GCN", false, "/gcn"}, {L"PS2", true, "/ps2"}, {std::nullopt, true, ""}, {L"XBOX", true, ""}};
  ::setenv("VXFolder_GCN", "/gcn", 1);
  ::setenv("VXFolder_PS2", "/ps2", 1);
  for (const Case& c : cases) {
    vs::ProjectData data = MarkedProject();
    data.globals.erase(L"VX:Target");
    if (c.target) data.globals[L"VX:Target"] = {*c.target, true};
    data.globals[L"VX:APPS"] = {std::wstring(L"Compiler=cc.exe;VUAssembler=vu.exe"), true};
    DialogFixture f(data);
    f.Open();
    auto& page = static_cast<AppsSettingsDlg&>(*f.dialog->Page(VarnixcraftOptionsDlg::kAppsPage));
    // The three controls form one row and must appear or vanish together.
    for (int id : {206, 256, 262}) EXPECT_EQ(page.Item(id).visible, c.vuVisible) << id;
    EXPECT_EQ(page.startFolder(), c.startFolder);
    EXPECT_EQ(page.Item(252).text, "cc.exe");
    f.ui.fileAnswer = "/tools/dbg.exe";
    // Button 260 belongs to the debugger and fills edit 254; button 201 below belongs to the
    // compiler and its edit 252.
    page.Click(260);
    EXPECT_EQ(page.Item(254).text, "/tools/dbg.exe");
    f.ui.fileAnswer = "";
    page.Click(201);  // cancelled: unchanged
    EXPECT_EQ(page.Item(252).text, "cc.exe");
    // The cancelled request is recorded too, so the debugger's request is at index 0.
    ASSERT_EQ(f.ui.fileRequests.size(), 2u);
    EXPECT_EQ(f.ui.fileRequests[0].title, "Please Select the Debugger Application");
    EXPECT_EQ(f.ui.fileRequests[0].filterName, "Executable Files (*.exe)");
    EXPECT_EQ(f.ui.fileRequests[0].pattern, "*.exe");
    EXPECT_EQ(f.ui.fileRequests[0].initialFolder, c.startFolder);
    EXPECT_EQ(f.ui.fileRequests[0].flags, 0x1804u);
  }
  ::unsetenv("VXFolder_GCN");
  ::unsetenv("VXFolder_PS2");
}

TEST(AppsPage, ClearedPathsDropOutAndVerboseLeads) {
  vs::ProjectData data = MarkedProject();
  data.globals[L"VX:APPS"] = {std::wstring(L"Compiler=cc.exe;Linker=ld.exe;VUAssembler=vu.exe"), true};
  DialogFixture f(data);
  f.Open();
  ui::Dialog& page = f.Page(VarnixcraftOptionsDlg::kAppsPage);
  page.Type(252, "");
  page.Click(AppsSettingsDlg::kVerbose);
  f.ui.answers = {ui::kIdOk};
  f.dialog->Click(ui::kIdOk);
  // The emptied compiler drops out with its name instead of leaving "Compiler=" behind, while the
  // entries that were not touched are written back.
  EXPECT_EQ(f.project.Get(L"VX:APPS"), L"Verbose;Linker=ld.exe;VUAssembler=vu.exe");
}

}  // namespace
}  // namespace vx::addin
