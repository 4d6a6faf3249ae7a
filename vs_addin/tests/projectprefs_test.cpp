// Project settings: the value grammars (every setting written and read
// back, defaults, the documented quirks of the readers), the marker test,
// Load with its reconciliation of configurations, and Save.
#include "projectprefs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "addin_fixture.h"
#include "configsettingsalert.h"
#include "vx/vs/text.h"

namespace vx::addin {
namespace {

using testing::MarkedProject;
using testing::ProjectFixture;
using testing::ScriptedUi;

TEST(SettingsLayout, DefaultValues) {
  // Settings that are off are still spelled out, whereas debug info and the prefix file appear
  // only when set. Each option ends in a blank, the last one included.
  EXPECT_EQ(FormatCompilerFlags({}),
            L"-Cpp_exceptions off -RTTI off -bool off -enum min -wchar_t off -inline off,noauto "
            L"-W off,noerr -Os -O0 ");
  EXPECT_EQ(FormatLinkerFlags({}), L"-application ");
  EXPECT_EQ(FormatApps(false, {}), L"");
  // The semicolon belongs to the word, so the first application can follow it directly.
  EXPECT_EQ(FormatApps(true, {}), L"Verbose;");
  EXPECT_EQ(FormatIncludes({}), L"");
}

TEST(SettingsLayout, EveryCompilerSettingRoundTrips) {
  std::vector<CompilerPrefs> cases;
  // The remainders by 2 and 3 mix the two switches in all four ways: depth 0 sets both, 1 neither,
  // 2 only mAutoInline and 3 only mDeferredInlining.
  for (int depth = 0; depth <= 9; ++depth) {
    CompilerPrefs p;
    p.mInlineDepth = depth;
    p.mAutoInline = depth % 2 == 0;
    p.mDeferredInlining = depth % 3 == 0;
    cases.push_back(p);
  }
  // Goes through all five optimization levels while both targets and all three warning levels take
  // part; at level 3, for example, the warning level is 0 and errors are on.
  for (int level = 0; level <= 4; ++level) {
    CompilerPrefs p;
    p.mOptimizationLevel = level;
    p.mOptimizeFor = level % 2;
    p.mWarningLevel = level % 3;
    p.mWarningsAsErrors = level % 2 == 1;
    cases.push_back(p);
  }
  CompilerPrefs all;
  all.mCppCompiler = all.mCppExceptions = all.mRTTI = all.mBoolSupport = true;
  all.mEnumsAlwaysInt = all.mWcharSupport = all.mDebugInfo = true;
  all.mPrefixFile = L"C:\\inc\\prefix.h";
  // The blank at the end is needed for equality, because the reader puts one after every extra
  // option it collects.
  all.mExtraOptions = L"-nosyspath -ext obj ";
  cases.push_back(all);
  for (const CompilerPrefs& p : cases) {
    // A new object for each case, so a setting that the reader misses shows up as its default and
    // not as a leftover from the case before.
    CompilerPrefs back;
    ParseCompilerFlags(FormatCompilerFlags(p), back);
    EXPECT_EQ(back, p) << vs::Narrow(FormatCompilerFlags(p));
  }
}

TEST(SettingsLayout, EveryLinkerSettingRoundTrips) {
  // The last case of the loop below has a blank and a hyphen inside the output path; neither may
  // be taken for the start of a new option.
  LinkerPrefs all{true, true, kLibrary, L"out.a", L"-nodead -sym full "};
  for (const LinkerPrefs& p : {LinkerPrefs{}, all, LinkerPrefs{false, true, kApplication, L"", L""},
                               LinkerPrefs{true, false, kApplication, L"C:\\My Games\\my-game.elf", L"-x "}}) {
    LinkerPrefs back;
    ParseLinkerFlags(FormatLinkerFlags(p), back);
    EXPECT_EQ(back, p) << vs::Narrow(FormatLinkerFlags(p));
  }
  // The writer's order is fixed: output file, debug info, link map, project type, then the extra
  // options as they stand.
  EXPECT_EQ(FormatLinkerFlags(all), L"-o out.a -g -map -library -nodead -sym full ");
}

TEST(SettingsLayout, OptionReadersKeepValuesWholeAndClaimStems) {
  // In these texts level=N is stored as N+1, the index in the dialog's list, so "level= 4" gives
  // 5. The writer stops at level=8, which is index 9; level=9 would be an index beyond the list
  // and leaves the default.
  struct Case {
    std::wstring text;
    std::function<bool(const CompilerPrefs&)> check;
    const char* what;
  } cases[] = {
      {L"-prefix C:\\my-game\\x.h -Os", [](auto& p) { return p.mPrefixFile == L"C:\\my-game\\x.h" && p.mExtraOptions.empty(); },
       "a hyphen inside a value stays in it"},
      {L"-prefix C:\\My Games\\x.h -g", [](auto& p) { return p.mPrefixFile == L"C:\\My Games\\x.h" && p.mDebugInfo; },
       "a blank inside a value stays in it"},
      {L"-DA=1--x -g", [](auto& p) { return p.mExtraOptions == L"-DA=1--x " && p.mDebugInfo; },
       "hyphens after other characters open nothing"},
      {L"--strict", [](auto& p) { return p.mExtraOptions == L"-strict "; }, "a run of openers counts as one"},
      {L"-gccinc", [](auto& p) { return p.mDebugInfo && p.mExtraOptions.empty(); }, "stem -g claims -gccinc"},
      {L"-Wextra", [](auto& p) { return p.mWarningLevel == 0 && p.mExtraOptions.empty(); }, "stem -W claims -Wextra"},
      {L"-O3", [](auto& p) { return p.mOptimizationLevel == 3; }, "-O3"},
      {L"-Op", [](auto& p) { return p.mOptimizeFor == 1; }, "-Op"},
      {L"-one   -two\t-three", [](auto& p) { return p.mExtraOptions == L"-one -two -three "; },
       "extras come back with one blank each"},
      {L"-inline level=9", [](auto& p) { return p.mInlineDepth == 0; }, "a level the writer never makes is ignored"},
      {L"-inline level=", [](auto& p) { return p.mInlineDepth == 0; }, "a level without a digit is ignored"},
      {L"-inline level= 4,auto", [](auto& p) { return p.mInlineDepth == 5 && p.mAutoInline; }, "blank before the digit"},
      {L"-W on,err", [](auto& p) { return p.mWarningLevel == 1 && p.mWarningsAsErrors; }, "-W on,err"},
      {L"-W all,noerr", [](auto& p) { return p.mWarningLevel == 2 && !p.mWarningsAsErrors; }, "-W all,noerr"},
      {L"-prefix", [](auto& p) { return p.mPrefixFile.empty(); }, "a prefix with no name"},
      {L";;--;", [](auto& p) { return p.mExtraOptions == L"-;;--; "; }, "hyphens inside a piece open nothing"},
  };
  for (const Case& c : cases) {
    // Begins with the defaults, which is what the ignored values must leave in place.
    CompilerPrefs p;
    ParseCompilerFlags(c.text, p);
    EXPECT_TRUE(c.check(p)) << c.what;
  }
  LinkerPrefs l;
  // The options stand in another order than the writer's, as the reader must not depend on it.
  ParseLinkerFlags(L"-library -o out-1.a -g", l);
  EXPECT_EQ(l.mProjectType, kLibrary);
  EXPECT_EQ(l.mOutputFile, L"out-1.a");
  EXPECT_TRUE(l.mDebugInfo);
  EXPECT_EQ(l.mExtraOptions, L"");
}

TEST(SettingsLayout, ListsTreesAndApps) {
  // The flag beside each path says whether it is searched recursively. The third path is itself
  // the word Recursive, which the format cannot tell from the marker.
  IncludeList list{{L"C:\\a", true}, {L"C:\\b", false}, {L"Recursive", false}};
  EXPECT_EQ(FormatIncludes(list), L"Recursive;C:\\a;C:\\b;Recursive");
  IncludeList back;
  // The first Recursive is the marker and the second its path. The empty piece is skipped, C:\b is
  // plain, and the last Recursive marks nothing that follows and is dropped.
  ParseIncludes(L"Recursive;Recursive;;C:\\b;Recursive", back);
  EXPECT_EQ(back, (IncludeList{{L"Recursive", true}, {L"C:\\b", false}}));

  std::map<std::wstring, std::wstring> trees;
  // Blanks around the equals sign are removed, pieces without a name or an equals sign are
  // skipped, and the later SDK replaces the earlier one.
  ParseTrees(L"SDK = C:\\sdk;noequals;=nopath;B=\t C:\\b;SDK=C:\\later", trees);
  EXPECT_EQ(trees, (std::map<std::wstring, std::wstring>{{L"B", L"C:\\b"}, {L"SDK", L"C:\\later"}}));
  EXPECT_EQ(FormatTrees(trees), L"B=C:\\b;SDK=C:\\later");

  // The position in the array decides the written name: 0 is Compiler, 2 Debug, 3 ComUtil and 5
  // VUAssembler. The empty places 1 and 4 give no entry.
  std::array<std::wstring, kAppCount> apps{L"cc.exe", L"", L"dbg.exe", L"run.exe", L"", L"vu.exe"};
  EXPECT_EQ(FormatApps(true, apps), L"Verbose;Compiler=cc.exe;Debug=dbg.exe;ComUtil=run.exe;VUAssembler=vu.exe");
  bool verbose = false;
  std::array<std::wstring, kAppCount> appsBack;
  ParseApps(FormatApps(true, apps), verbose, appsBack);
  EXPECT_TRUE(verbose);
  EXPECT_EQ(appsBack, apps);
  apps[kAppVUAssembler].clear();
  // Entries end in a semicolon except VUAssembler, which comes last; without it the value
  // therefore ends in one.
  EXPECT_EQ(FormatApps(false, apps), L"Compiler=cc.exe;Debug=dbg.exe;ComUtil=run.exe;");
  // Both results are reset so that values from the first reading cannot pass for those of the
  // second.
  verbose = false;
  appsBack = {};
  ParseApps(L"compiler=x;Unknown=y;Verbose", verbose, appsBack);  // names match exactly
  EXPECT_TRUE(verbose);
  EXPECT_EQ(appsBack, (std::array<std::wstring, kAppCount>{}));
}

TEST(ProjectMarker, LeadingDecimalNumberAboveOne) {
  // The build driver reads the marker alike: 1.0 and 1 name no layout it builds.
  struct Case {
    std::optional<std::wstring> marker;
    bool vx;
  } cases[] = {{std::nullopt, false}, {L"", false},    {L"1.0", false}, {L"1", false},
               {L"0.9", false},       {L"1.1", true},  {L"2", true},    {L"  1.2x", true},
               {L"x1.2", false},      {L"inf", false}, {L"-3", false},  {L"1.10", true},
               {L"0x2", false},       {L"1e3", false}};
  // The number ends at the first character that is neither digit nor point. "0x2" thus reads as 0
  // and "1e3" as 1, while "inf" gives none; strtod would accept all three as larger numbers and so
  // cannot stand in for this reader.
  for (const Case& c : cases) {
    ProjectFixture f;
    // The fixture comes with a marker, which has to go so that the first case really has none.
    f.data().globals.erase(L"Varnixcraft Project");
    if (c.marker) f.Set(L"Varnixcraft Project", *c.marker);
    EXPECT_EQ(ProjectPrefs::IsVXProject(f.project.get()), c.vx) << (c.marker ? vs::Narrow(*c.marker) : "absent");
  }
  ProjectFixture numeric;
  // The number 2 would be high enough, but the marker counts only as text.
  numeric.data().globals[L"Varnixcraft Project"] = {int32_t{2}, true};
  EXPECT_FALSE(ProjectPrefs::IsVXProject(numeric.project.get()));
  ProjectFixture noGlobals;
  noGlobals.data().hasGlobals = false;
  EXPECT_FALSE(ProjectPrefs::IsVXProject(noGlobals.project.get()));
  EXPECT_FALSE(ProjectPrefs::IsVXProject(static_cast<vs::Project*>(nullptr)));
}

// Answers the missing-preferences alert with the stored configuration `from`.
ScriptedUi::Step CopyFrom(std::string from) {
  // The name is captured by copy because the step runs later, when CopyFrom has long returned.
  return [from](ui::Dialog& d) {
    ui::Control& choices = d.Item(ConfigSettingsAlert::kChoices);
    auto at = std::find(choices.items.begin(), choices.items.end(), from);
    // If the name is not offered, the selection stays as the alert set it, and the checks after
    // loading show the difference.
    if (at != choices.items.end()) choices.selection = static_cast<int>(at - choices.items.begin());
    d.OnCommand(ui::kIdOk);
  };
}

TEST(ProjectPrefsLoad, SaveThenLoadGivesTheSameModel) {
  ProjectFixture f;
  // Without a ui no alert can be answered, so this form suits only projects whose configurations
  // all have stored settings.
  ProjectPrefs prefs(f.project.get(), nullptr);
  prefs.mCompilerPrefs[L"Debug"].mDebugInfo = true;
  prefs.mCompilerPrefs[L"Debug"].mInlineDepth = 4;
  prefs.mCompilerPrefs[L"Release"].mOptimizationLevel = 4;
  prefs.mCompilerPrefs[L"Release"].mExtraOptions = L"-opt1 -opt2 ";
  prefs.mLinkerPrefs[L"Release"] = {true, true, kLibrary, L"game.a", L""};
  // Assembler options are stored as one text and not taken apart, so unlike the extra options
  // above they need no blank at the end.
  prefs.mAssemblerPrefs[L"Debug"] = {L"-x -y", L"-vu"};
  prefs.mUserIncludePrefs[L"Debug"] = {{L"{SDK}\\include", true}, {L"C:\\inc", false}};
  prefs.mSystemIncludePrefs[L"Release"] = {{L"C:\\sys", false}};
  prefs.mSourceTrees = {{L"SDK", L"C:\\sdk"}, {L"GAME", L"D:\\game"}};
  prefs.mVerbose = true;
  prefs.mApps[kAppDebugger] = L"C:\\dbg\\dbg.exe";
  ASSERT_TRUE(prefs.Save());

  EXPECT_EQ(f.Get(L"VX:Configs"), L"Debug;Release");
  EXPECT_EQ(f.Get(L"VX:APPS"), L"Verbose;Debug=C:\\dbg\\dbg.exe;");
  EXPECT_EQ(f.Get(L"VX:INCLUDES:Debug"), L"Recursive;{SDK}\\include;C:\\inc");
  EXPECT_EQ(f.Get(L"VX:LDFLAGS:Release"), L"-o game.a -g -map -library ");
  // The empty value differs from "<absent>": Save also writes keys for which the configuration has
  // no setting.
  EXPECT_EQ(f.Get(L"VX:VUFLAGS:Release"), L"");
  for (const wchar_t* config : {L"Debug", L"Release"}) {
    EXPECT_EQ(f.Get(std::wstring(L"VX:Build:") + config), L"REBUILD");
    EXPECT_TRUE(f.Persists(std::wstring(L"VX:CCFLAGS:") + config));
  }

  // Being marked persistent is not enough; the values last only once the project itself is saved,
  // which Save leaves to its caller.
  f.data().Reopen();  // nothing was saved to the project file yet
  EXPECT_EQ(f.Get(L"VX:Configs"), L"<absent>");
  // The first project has just lost its settings, so the same model is copied to the prefs of a
  // second one, which is then saved and reopened.
  ProjectFixture g;
  ProjectPrefs saved(g.project.get(), nullptr);
  saved.mCompilerPrefs = prefs.mCompilerPrefs;
  saved.mLinkerPrefs = prefs.mLinkerPrefs;
  saved.mAssemblerPrefs = prefs.mAssemblerPrefs;
  saved.mUserIncludePrefs = prefs.mUserIncludePrefs;
  saved.mSystemIncludePrefs = prefs.mSystemIncludePrefs;
  saved.mSourceTrees = prefs.mSourceTrees;
  saved.mVerbose = true;
  saved.mApps = prefs.mApps;
  ASSERT_TRUE(saved.Save());
  ASSERT_TRUE(g.project->Save(L"C:\\p\\game.vcproj"));
  g.data().Reopen();

  ProjectPrefs loaded(g.project.get(), nullptr);
  loaded.Load();
  // Comparing maps compares their keys as well, so a configuration that got no settings of its own
  // must be present on both sides or on neither.
  EXPECT_EQ(loaded.mCompilerPrefs, saved.mCompilerPrefs);
  EXPECT_EQ(loaded.mLinkerPrefs, saved.mLinkerPrefs);
  EXPECT_EQ(loaded.mAssemblerPrefs, saved.mAssemblerPrefs);
  EXPECT_EQ(loaded.mUserIncludePrefs, saved.mUserIncludePrefs);
  EXPECT_EQ(loaded.mSystemIncludePrefs, saved.mSystemIncludePrefs);
  EXPECT_EQ(loaded.mSourceTrees, saved.mSourceTrees);
  EXPECT_TRUE(loaded.mVerbose);
  EXPECT_EQ(loaded.mApps, saved.mApps);
}

TEST(ProjectPrefsLoad, UnmarkedOrUnusableProjectsKeepDefaults) {
  std::vector<std::function<void(ProjectFixture&)>> cases = {
      [](ProjectFixture& f) { f.data().globals.erase(L"Varnixcraft Project"); },
      [](ProjectFixture& f) { f.Set(L"Varnixcraft Project", L"0.5"); },
      [](ProjectFixture& f) { f.data().hasGlobals = false; },
  };
  for (auto& setUp : cases) {
    ProjectFixture f;
    // Settings that would show in the model if Load went ahead despite the missing marker or
    // Globals.
    f.Set(L"VX:APPS", L"Verbose;Compiler=cc");
    setUp(f);
    ScriptedUi ui;
    ProjectPrefs prefs(f.project.get(), &ui);
    prefs.Load();
    EXPECT_FALSE(prefs.mVerbose);
    EXPECT_TRUE(prefs.mApps[kAppCompiler].empty());
    EXPECT_TRUE(ui.dialogs.empty());
    // Save is called first in every case, but its answer matters only for a project that has
    // Globals and no valid marker; there it must be false.
    EXPECT_FALSE(prefs.Save() && f.data().hasGlobals && !ProjectPrefs::IsVXProject(f.project.get()));
  }
  ProjectFixture unmarked;
  unmarked.data().globals.erase(L"Varnixcraft Project");
  ProjectPrefs prefs(unmarked.project.get(), nullptr);
  EXPECT_FALSE(prefs.Save());
  EXPECT_EQ(unmarked.Get(L"VX:Configs"), L"<absent>");
}

TEST(ProjectPrefsLoad, BadValuesNeverCrash) {
  ProjectFixture f;
  // Names both of the project's configurations, so no alert is due and the prefs can do without a
  // ui.
  f.Set(L"VX:Configs", L"Debug;Release");
  f.data().globals[L"VX:APPS"] = {int32_t{5}, true};  // not text: as if absent
  // None of the pieces has both a name and an equals sign, so no tree comes out of them.
  f.Set(L"VX:TREES", L"=;;==;x");
  // Hyphens with no option name behind them must leave the defaults and add no extra option.
  f.Set(L"VX:CCFLAGS:Debug", L"----");
  f.Set(L"VX:LDFLAGS:Debug", L"-o");
  f.Set(L"VX:INCLUDES:Debug", L"Recursive");
  // A value that exists but cannot be read is treated like one that is not there.
  f.data().faults.read.insert(L"VX:ASMFLAGS:Debug");
  ProjectPrefs prefs(f.project.get(), nullptr);
  prefs.Load();
  EXPECT_TRUE(prefs.mSourceTrees.empty());
  EXPECT_EQ(prefs.mCompilerPrefs[L"Debug"], CompilerPrefs{});
  EXPECT_EQ(prefs.mLinkerPrefs[L"Debug"].mOutputFile, L"");
  EXPECT_TRUE(prefs.mUserIncludePrefs[L"Debug"].empty());
  EXPECT_EQ(prefs.mAssemblerPrefs[L"Debug"], AssemblerPrefs{});
}

TEST(ProjectPrefsLoad, MissingConfigListMeansDebugAndRelease) {
  // With no VX:Configs stored, the settings are taken to cover Debug and Release, so only Final
  // raises the alert.
  ProjectFixture f(MarkedProject({L"Debug", L"Release", L"Final"}));
  f.Set(L"VX:CCFLAGS:Release", L"-O4 -g");
  ScriptedUi ui;
  ui.steps.push_back(CopyFrom("Release"));
  ProjectPrefs prefs(f.project.get(), &ui);
  prefs.Load();
  ASSERT_EQ(ui.dialogs, std::vector<int>{ConfigSettingsAlert::kTemplate});
  // Level 4 and debug info come from Release by way of the scripted choice; left to the defaults,
  // Final would have level 0 and no debug info.
  EXPECT_EQ(prefs.mCompilerPrefs[L"Final"].mOptimizationLevel, 4);
  EXPECT_TRUE(prefs.mCompilerPrefs[L"Final"].mDebugInfo);
}

TEST(ProjectPrefsLoad, AlertOffersEveryStoredConfigAndNamesTheMissingOne) {
  ProjectFixture f(MarkedProject({L"Debug", L"Profile"}));
  // Stored list and project differ both ways: Profile has no settings yet, and Old no longer
  // exists in the project but still has some.
  f.Set(L"VX:Configs", L"Debug;Old");
  f.Set(L"VX:LDFLAGS:Old", L"-map");
  f.Set(L"VX:CCFLAGS:Old", L"-g");
  ScriptedUi ui;
  std::vector<std::string> offered;
  std::string message;
  // Captures by reference safely, because the step runs during Load, while these locals are alive.
  ui.steps.push_back([&](ui::Dialog& d) {
    offered = d.Item(ConfigSettingsAlert::kChoices).items;
    message = d.Item(ConfigSettingsAlert::kMessage).text;
    EXPECT_EQ(d.caption(), "Missing Preferences Alert");
    EXPECT_EQ(d.Item(ConfigSettingsAlert::kChoices).selection, 0);
    d.OnCommand(ui::kIdCancel);  // the alert does not close on Cancel
    EXPECT_FALSE(d.ended());
    // CopyFrom only builds a step, so it is called at once on this dialog to choose Old and press
    // OK.
    CopyFrom("Old")(d);
  });
  ProjectPrefs prefs(f.project.get(), &ui);
  prefs.Load();
  EXPECT_EQ(offered, (std::vector<std::string>{"Debug", "Old"}));
  EXPECT_EQ(message, "The project is missing preference settings for the following configuration : Profile");
  // The stale configuration gave its settings and then went away.
  EXPECT_TRUE(prefs.mLinkerPrefs[L"Profile"].mLinkMap);
  EXPECT_TRUE(prefs.mCompilerPrefs[L"Profile"].mDebugInfo);
  EXPECT_EQ(prefs.mLinkerPrefs.count(L"Old"), 0u);
  for (const wchar_t* prefix : {L"VX:INCLUDES:", L"VX:SYSTEM_INCLUDES:", L"VX:CCFLAGS:", L"VX:LDFLAGS:",
                                L"VX:ASMFLAGS:", L"VX:VUFLAGS:"}) {
    // Load already does this, without any Save. The keys are emptied rather than removed, and with
    // their persistence gone they are no longer kept in the project file.
    EXPECT_EQ(f.Get(std::wstring(prefix) + L"Old"), L"");
    EXPECT_FALSE(f.Persists(std::wstring(prefix) + L"Old"));
  }
}

TEST(ProjectPrefsLoad, EmptyConfigListAlertsForEveryConfigWithNothingToCopy) {
  ProjectFixture f;
  // An empty list is not the same as a missing one: missing means Debug and Release, empty means
  // that no configuration has settings. Both of the project's configurations therefore raise an
  // alert.
  f.Set(L"VX:Configs", L"");
  ScriptedUi ui;
  for (int i = 0; i < 2; ++i)
    ui.steps.push_back([](ui::Dialog& d) {
      EXPECT_TRUE(d.Item(ConfigSettingsAlert::kChoices).items.empty());
      d.OnCommand(ui::kIdOk);
    });
  ProjectPrefs prefs(f.project.get(), &ui);
  prefs.Load();
  EXPECT_EQ(ui.dialogs.size(), 2u);
  // With nothing to choose, OK leaves the new configuration at its defaults.
  EXPECT_EQ(prefs.mCompilerPrefs[L"Debug"], CompilerPrefs{});
}

TEST(ProjectPrefsSave, RefusedWritesArePassedOver) {
  ProjectFixture f;
  f.data().faults.write.insert(L"VX:TREES");
  f.data().faults.persist.insert(L"VX:APPS");
  ProjectPrefs prefs(f.project.get(), nullptr);
  // Save reports success although two keys were refused; it goes on to the rest, as the rebuild
  // mark checked below shows.
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(f.Get(L"VX:TREES"), L"<absent>");
  // Only the persistence was refused here, so the value itself has been written, unlike VX:TREES.
  EXPECT_EQ(f.Get(L"VX:APPS"), L"");
  EXPECT_EQ(f.Get(L"VX:Build:Release"), L"REBUILD");
  // Configurations come from the project, not from what was loaded.
  EXPECT_EQ(f.Get(L"VX:Configs"), L"Debug;Release");
}

}  // namespace
}  // namespace vx::addin

namespace vx::addin {
namespace {

// A project the build driver has moved to its per-target layout: the
// add-in reads and writes the configuration list and the applications under
// the target's keys, where the driver reads them, and leaves the emptied
// older keys alone.
TEST(ProjectPrefsLoad, AfterTheDriversLayoutUpgrade) {
  ProjectFixture f;
  f.Set(L"Varnixcraft Project", L"1.2");
  f.Set(L"VX:Configs:GCN", L"Debug;Release");
  f.Set(L"VX:APPS:GCN", L"Compiler=cc.exe");
  // The emptied older keys are still present, so finding a key is not enough to know which layout
  // applies.
  f.Set(L"VX:Configs", L"", false);
  f.Set(L"VX:APPS", L"", false);
  // The options of a configuration keep their plain key; only the configuration list and the
  // applications move under the target.
  f.Set(L"VX:CCFLAGS:Debug", L"-g");

  ScriptedUi none;
  ProjectPrefs prefs(f.project.get(), &none);
  prefs.Load();
  // Reading the emptied VX:Configs instead would mean that nothing is stored, and each
  // configuration would raise an alert.
  EXPECT_TRUE(none.dialogs.empty());  // the stored configurations are found
  EXPECT_EQ(prefs.mApps[kAppCompiler], L"cc.exe");
  EXPECT_TRUE(prefs.mCompilerPrefs[L"Debug"].mDebugInfo);
  prefs.mApps[kAppCompiler] = L"C:\\tools\\cc.exe";
  ASSERT_TRUE(prefs.Save());
  EXPECT_EQ(f.Get(L"VX:APPS:GCN"), L"Compiler=C:\\tools\\cc.exe;");
  EXPECT_EQ(f.Get(L"VX:Configs:GCN"), L"Debug;Release");
  // Still empty after Save, so the new path went to the target's key alone.
  EXPECT_EQ(f.Get(L"VX:APPS"), L"");
  EXPECT_EQ(f.Get(L"VX:Configs"), L"");

  // The older layout ("1.1") keeps the unsuffixed keys until the driver upgrades it.
  ProjectFixture old;
  old.Set(L"VX:APPS", L"Linker=ld.exe");
  ProjectPrefs older(old.project.get(), &none);
  older.Load();
  EXPECT_EQ(older.mApps[kAppLinker], L"ld.exe");
  // The marker decides the key: this project, still at 1.1, gets the plain name back, and the one
  // at 1.2 gets its target added.
  EXPECT_EQ(ProjectPrefs::LayoutKey(old.project->GetGlobals(), L"VX:APPS"), L"VX:APPS");
  EXPECT_EQ(ProjectPrefs::LayoutKey(f.project->GetGlobals(), L"VX:APPS"), L"VX:APPS:GCN");
}

}  // namespace
}  // namespace vx::addin
