#include <gtest/gtest.h>

#include <memory>

#include "driver.h"
#include "output.h"
#include "project_settings.h"
#include "projectprefs.h"
#include "source_trees.h"
#include "vx/vs/model.h"
#include "vx/vs/text.h"

namespace vx::vsb {
namespace {

vs::ProjectData Project11(const std::wstring& target = L"GCN") {
  vs::ProjectData d;
  d.name = L"game";
  d.fullName = L"C:\\p\\game.vcproj";
  d.uniqueName = L"game.vcproj";
  d.configurations = {L"Debug", L"Release"};
  d.activeConfiguration = L"Debug";
  d.globals[L"Varnixcraft Project"] = {std::wstring(L"1.1"), true};
  d.globals[L"VX:Target"] = {target, true};
  return d;
}

vs::ProjectData Project12(std::map<std::wstring, std::wstring> globals) {
  vs::ProjectData d = Project11();
  d.globals.clear();
  d.globals[L"Varnixcraft Project"] = {std::wstring(L"1.2"), true};
  d.globals[L"VX:Configs:GCN"] = {std::wstring(L"Debug;Release"), true};
  for (auto& [k, v] : globals) d.globals[k] = {v, true};
  return d;
}

class SettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    driver.trees.Set("C:\\p\\", "game", "Debug");
  }
  void TearDown() override {
    ::testing::internal::CaptureStdout();
    driver.output.SetVerbose(false);
    ::testing::internal::GetCapturedStdout();
  }
  void Use(vs::ProjectData data) {
    store = std::make_shared<vs::MemoryProjectStore>(std::move(data));
    project = vs::MakeProject(store);
  }
  bool Read(const std::string& config = "Debug", const std::string& target = "GCN") {
    ::testing::internal::CaptureStdout();
    bool ok = ReadProjectGlobals(project.get(), config, target, state);
    said = ::testing::internal::GetCapturedStdout();
    return ok;
  }
  std::wstring Get(const std::wstring& name) {
    const std::wstring* t = store->data().Text(name);
    return t ? *t : L"<absent>";
  }
  std::shared_ptr<vs::MemoryProjectStore> store;
  std::unique_ptr<vs::Project> project;
  Driver driver;
  BuildState& state = driver.state;
  std::string said;
};

TEST(NameCase, ComparesAndCapitalisesAsciiLettersOnly) {
  struct Case {
    const char* text;
    const char* other;
    bool equal;
    bool startsWith;
  } cases[] = {
      {"Build.LOG", "build.log", true, true},
      {"<TARGETName=PS2", "<target", false, true},
      {"abc", "abd", false, false},
      {"ab", "abc", false, false},
      {"", "", true, true},
      // Bytes beyond ASCII stay as they are, whatever their sign as char.
      {"\xC9t\xE9", "\xE9T\xC9", false, false},
      {"\xC9T", "\xC9t", true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(vx::text::EqualsIgnoringCase(c.text, c.other), c.equal);
    EXPECT_EQ(vx::text::StartsWithIgnoringCase(c.text, c.other), c.startsWith);
  }
  EXPECT_EQ(vx::text::Upper("game_1.Elf\xE9"), "GAME_1.ELF\xE9");
}

TEST(Splitting, PiecesEntriesAndOptions) {
  EXPECT_EQ(SplitAt(";;a; b ;;c;", ';'), (std::vector<std::string>{"a", " b ", "c"}));
  EXPECT_TRUE(SplitAt("", '|').empty());
  EXPECT_EQ(SplitAt(L";x;;y z;", L';'), (std::vector<std::wstring>{L"x", L"y z"}));
  struct Case {
    const char* in;
    const char* name;
    const char* value;
  } cases[] = {{"SDK=C:\\sdk", "SDK", "C:\\sdk"}, {"SDK = \t C:\\a b ", "SDK", "C:\\a b "},
               {"Verbose", "", "Verbose"},     {"A B", "A", ""},
               {"=x", "", "x"},                 {"", "", ""}};
  for (const Case& c : cases) {
    Entry e = SplitEntry(c.in);
    EXPECT_EQ(e.name, c.name) << c.in;
    EXPECT_EQ(e.value, c.value) << c.in;
  }
  EXPECT_EQ(SplitOptions("-O4 -inline auto"), (std::vector<std::string>{"-O4 ", "-inline auto"}));
  EXPECT_EQ(SplitOptions("O4"), (std::vector<std::string>{"-O4"}));
  EXPECT_EQ(SplitOptions("-o a-b.elf -g"), (std::vector<std::string>{"-o a-b.elf ", "-g"}));
  EXPECT_EQ(SplitOptions("-o C:\\My Games\\o.elf"), (std::vector<std::string>{"-o C:\\My Games\\o.elf"}));
}

TEST_F(SettingsTest, ReadsWhatTheAddinWrote) {
  Use(Project11());
  {
    addin::ProjectPrefs prefs(project.get(), nullptr);
    prefs.Load();
    prefs.mSourceTrees[L"SDK"] = L"C:\\sdk\\";
    prefs.mApps[addin::kAppCompiler] = L"{SDK}\\bin\\cc.exe";
    prefs.mApps[addin::kAppLinker] = L"{NoSuchTree}\\ld.exe";
    prefs.mCurrentConfig = L"Debug";
    prefs.CurrentCompiler().mOptimizationLevel = 4;
    prefs.CurrentCompiler().mPrefixFile = L"{ProjectFolder}\\prefix.h";
    prefs.CurrentLinker().mProjectType = addin::kLibrary;
    prefs.CurrentLinker().mOutputFile = L"C:\\out\\game.a";
    prefs.CurrentUserIncludes() = {{L"{ProjectFolder}\\src", true}, {L"C:\\inc", false}};
    prefs.CurrentSystemIncludes() = {{L"{SDK}\\include", false}};
    prefs.CurrentAssembler().mAsmOptions = L"-g";
    ASSERT_TRUE(prefs.Save());
  }
  ASSERT_TRUE(Read());
  EXPECT_STREQ(state.GetApplication(kAppCompiler), "C:\\sdk\\bin\\cc.exe");
  EXPECT_EQ(state.GetApplication(kAppLinker), nullptr);
  EXPECT_EQ(state.GetProjectType(), kLibraryProject);
  EXPECT_EQ(state.GetOutputFile(), "C:\\out\\game.a");
  EXPECT_EQ(state.prefixFile, "C:\\p\\prefix.h");
  std::string cc;
  state.AppendCompilerFlagOptions(cc);
  EXPECT_NE(cc.find("-O4 "), std::string::npos) << cc;
  std::string inc;
  state.AppendUserIncludeOptions(inc, 0);
  state.AppendSystemIncludeOptions(inc, 0);
  EXPECT_EQ(inc, "-ir \"C:\\p\\src\" -i \"C:\\inc\" -i \"C:\\sdk\\include\" ");
  ASSERT_EQ(state.asmFlags.Count(), 1);
  EXPECT_EQ(state.asmFlags.Item(0), "-g");
  EXPECT_TRUE(state.IsMapped(kKindDisassembler, ".elf"));
  EXPECT_FALSE(state.IsMapped(kKindVuAssembler, ".vsm"));
}

TEST_F(SettingsTest, PathsWithHyphensAndBlanksArriveWhole) {
  Use(Project12({}));
  {
    addin::ProjectPrefs prefs(project.get(), nullptr);
    prefs.Load();
    prefs.mCurrentConfig = L"Debug";
    prefs.CurrentCompiler().mPrefixFile = L"C:\\my-game\\x.h";
    prefs.CurrentLinker().mOutputFile = L"C:\\My Games\\out.elf";
    ASSERT_TRUE(prefs.Save());
  }
  ASSERT_TRUE(Read());
  EXPECT_EQ(state.prefixFile, "C:\\my-game\\x.h");
  EXPECT_EQ(state.GetOutputFile(), "C:\\My Games\\out.elf");
  std::string cc;
  state.AppendCompilerFlagOptions(cc);
  EXPECT_EQ(cc.find("game"), std::string::npos) << cc;  // no leftover became an option
  std::string ld;
  state.AppendLinkerFlagOptions(ld);
  EXPECT_EQ(ld, "-application  ");
}

TEST_F(SettingsTest, DialogEditsAfterTheUpgradeReachTheNextBuild) {
  Use(Project11());
  store->data().globals[L"VX:APPS"] = {std::wstring(L"Compiler=C:\\old\\cc.exe"), true};
  store->data().globals[L"VX:Configs"] = {std::wstring(L"Debug;Release"), true};
  ASSERT_TRUE(Read());  // the driver upgrades the layout
  {
    addin::ProjectPrefs prefs(project.get(), nullptr);
    prefs.Load();
    EXPECT_EQ(prefs.mApps[addin::kAppCompiler], L"C:\\old\\cc.exe");
    prefs.mApps[addin::kAppCompiler] = L"C:\\new\\cc.exe";
    ASSERT_TRUE(prefs.Save());
  }
  Driver next;  // the next build
  ::testing::internal::CaptureStdout();
  ASSERT_TRUE(ReadProjectGlobals(project.get(), "Debug", "GCN", next.state));
  ::testing::internal::GetCapturedStdout();
  EXPECT_STREQ(next.state.GetApplication(kAppCompiler), "C:\\new\\cc.exe");
}

TEST_F(SettingsTest, UpgradeMovesKeysUnderTheProjectsTarget) {
  vs::ProjectData d = Project11(L"PS2");
  d.globals[L"VX:Configs"] = {std::wstring(L"Debug"), true};
  d.globals[L"VX:APPS"] = {std::wstring(L"Compiler=/cc"), true};
  Use(d);
  EXPECT_FALSE(Read("Debug", "GCN"));  // the upgrade happens, the command line's target has no list
  EXPECT_EQ(Get(L"Varnixcraft Project"), L"1.2");
  EXPECT_EQ(Get(L"VX:Configs:PS2"), L"Debug");
  EXPECT_EQ(Get(L"VX:APPS:PS2"), L"Compiler=/cc");
  EXPECT_EQ(Get(L"VX:MAPPINGS:PS2"), vs::Widen(kOtherDefaultMappings));
  EXPECT_EQ(Get(L"VX:Configs"), L"");
  EXPECT_FALSE(store->data().globals.at(L"VX:APPS").persists);
  EXPECT_EQ(store->data().savedAs, L"C:\\p\\game.vcproj");
  store->data().Reopen();
  EXPECT_EQ(Get(L"VX:Configs"), L"<absent>");
  EXPECT_EQ(Get(L"VX:Configs:PS2"), L"Debug");
  EXPECT_TRUE(Read("Debug", "PS2"));
  EXPECT_STREQ(state.GetApplication(kAppCompiler), "/cc");
  EXPECT_TRUE(state.IsMapped(kKindVuAssembler, ".vsm"));
}

TEST_F(SettingsTest, UpgradeWithoutOldKeysWritesEmptyValuesAndGcnMappings) {
  Use(Project11(L"GCN"));
  EXPECT_FALSE(Read());
  EXPECT_EQ(Get(L"VX:Configs:GCN"), L"");
  EXPECT_EQ(Get(L"VX:APPS:GCN"), L"");
  EXPECT_EQ(Get(L"VX:MAPPINGS:GCN"), vs::Widen(kGcnDefaultMappings));
}

// A project of the older layout that names no target is converted for the
// command line's; with none there either it is left as it was, never with
// the user's lists moved under keys of an empty target.
TEST_F(SettingsTest, UpgradeWithoutATarget) {
  struct Case {
    const char* commandLineTarget;
    bool read;
    const wchar_t* target;
    const wchar_t* marker;
    const wchar_t* configs;
  } cases[] = {
      {"GCN", true, L"GCN", L"1.2", L"<absent>"},
      {"", false, L"<absent>", L"1.1", L"Debug;Release"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.commandLineTarget);
    vs::ProjectData d = Project11();
    d.globals.erase(L"VX:Target");
    d.globals[L"VX:Configs"] = {std::wstring(L"Debug;Release"), true};
    d.globals[L"VX:APPS"] = {std::wstring(L"Compiler=/cc"), true};
    Use(d);
    state = BuildState(driver.output, driver.trees);
    SettingsProblem problem;
    ::testing::internal::CaptureStdout();
    EXPECT_EQ(ReadProjectGlobals(project.get(), "Debug", c.commandLineTarget, state, &problem), c.read);
    ::testing::internal::GetCapturedStdout();
    EXPECT_EQ(Get(L"VX:Target"), c.target);
    EXPECT_EQ(Get(L"Varnixcraft Project"), c.marker);
    EXPECT_EQ(Get(L"VX:Configs:"), L"<absent>");
    if (c.read) {
      EXPECT_EQ(Get(L"VX:Configs:GCN"), L"Debug;Release");
      EXPECT_STREQ(state.GetApplication(kAppCompiler), "/cc");
    } else {
      EXPECT_EQ(Get(L"VX:Configs"), c.configs);
      EXPECT_EQ(Get(L"VX:APPS"), L"Compiler=/cc");
      EXPECT_EQ(problem.kind, SettingsProblem::kUnreadable);
      EXPECT_NE(problem.cause.find("has no Global \"VX:Target\""), std::string::npos) << problem.cause;
    }
  }
}

TEST_F(SettingsTest, RefusedProjectsLeaveTheStateAlone) {
  struct Case {
    const char* what;
    std::map<std::wstring, std::wstring> globals;
    std::string config;
  } cases[] = {
      {"marker 1.0", {{L"Varnixcraft Project", L"1.0"}}, "Debug"},
      {"marker empty", {{L"Varnixcraft Project", L""}}, "Debug"},
      {"marker text", {{L"Varnixcraft Project", L"new"}}, "Debug"},
      {"configuration case", {}, "debug"},
      {"no list", {{L"VX:Configs:GCN", L""}}, "Debug"},
  };
  for (const Case& c : cases) {
    vs::ProjectData d = Project12(c.globals);
    d.globals[L"VX:DEFINES:Debug"] = {std::wstring(L"X"), true};
    Use(d);
    state = BuildState(driver.output, driver.trees);
    EXPECT_FALSE(Read(c.config)) << c.what;
    EXPECT_EQ(state.defines.Count(), 0) << c.what;
  }
  vs::ProjectData none = Project12({});
  none.globals.erase(L"Varnixcraft Project");
  Use(none);
  EXPECT_FALSE(Read());
  vs::ProjectData noGlobals = Project12({});
  noGlobals.hasGlobals = false;
  Use(noGlobals);
  EXPECT_FALSE(Read());
  EXPECT_FALSE(ReadProjectGlobals(nullptr, "Debug", "GCN", state));
}

TEST_F(SettingsTest, LaterMarkersAreReadWithoutUpgrade) {
  for (const wchar_t* marker : {L"1.10", L"2", L" 1.2"}) {
    Use(Project12({{L"Varnixcraft Project", marker}}));
    EXPECT_TRUE(Read()) << vs::Narrow(marker);
    EXPECT_EQ(Get(L"VX:MAPPINGS:GCN"), L"<absent>");
  }
}

TEST_F(SettingsTest, ValuesOfEachKey) {
  Use(Project12({
      {L"VX:TREES", L"Lib=/lib/;Bad"},
      {L"VX:APPS:GCN", L"Verbose;Compiler=C:\\tools\\cc.exe;Nobody=/x;Debug={Undefined}\\db"},
      {L"VX:MAPPINGS:GCN", L"Compiler=.c;.cpp|Ignored=.q||Linker=.a"},
      {L"VX:DEFINES:Debug", L"A=1;;B"},
      {L"VX:INCLUDES:Debug", L"Recursive;{ProjectFolder}\\src;C:\\inc;Recursive"},
      {L"VX:SYSTEM_INCLUDES:Debug", L"{Lib}/inc;{Nope}/x"},
      {L"VX:LDFLAGS:Debug", L"-library -o {Lib}/out.a"},
      {L"VX:VUFLAGS:Debug", L"fast"},
  }));
  ASSERT_TRUE(Read());
  EXPECT_TRUE(driver.output.IsVerbose());
  EXPECT_NE(said.find("VxclTool -- Verbose Mode Activated\n"), std::string::npos);
  EXPECT_NE(said.find("Set Application 0 <Compiler> to 'C:\\tools\\cc.exe'\n"), std::string::npos);
  EXPECT_EQ(state.GetApplication(kAppDebug), nullptr);
  EXPECT_TRUE(state.IsMapped(kKindCompiler, ".cpp"));
  EXPECT_TRUE(state.IsMapped(kKindLinker, ".a"));
  ASSERT_EQ(state.defines.Count(), 2);
  EXPECT_EQ(state.defines.Item(0), "A=1");
  std::string inc;
  state.AppendUserIncludeOptions(inc, 0);
  state.AppendSystemIncludeOptions(inc, 1);
  EXPECT_EQ(inc, "-ir \"C:\\p\\src\" -i \"C:\\inc\" -I \"/lib/inc\" ");
  EXPECT_EQ(state.GetProjectType(), kLibraryProject);
  EXPECT_EQ(state.GetOutputFile(), "/lib/out.a");
  ASSERT_EQ(state.ldFlags.Count(), 1);
  EXPECT_EQ(state.ldFlags.Item(0), "-library ");
  ASSERT_EQ(state.vuFlags.Count(), 1);
  EXPECT_EQ(state.vuFlags.Item(0), "-fast");
}

TEST_F(SettingsTest, BadValuesNeverCrash) {
  vs::ProjectData d = Project12({
      {L"VX:TREES", L"==;=;;{=};}{"},
      {L"VX:APPS:GCN", L"=;Compiler=;Linker={;Debug=}{x}{"},
      {L"VX:MAPPINGS:GCN", L"|||=|Compiler|Compiler=;;;"},
      {L"VX:INCLUDES:Debug", L"Recursive;Recursive;}{;{"},
      {L"VX:CCFLAGS:Debug", L"------prefix-lcf-o"},
      {L"VX:LDFLAGS:Debug", L"-o-o -o\t"},
      {L"VX:ASMFLAGS:Debug", std::wstring(5000, L'-')},
  });
  d.globals[L"VX:DEFINES:Debug"] = {int32_t{7}, true};  // left by another tool
  Use(d);
  // Every value is still read; the mappings, which cannot be, fail the read.
  SettingsProblem problem;
  ::testing::internal::CaptureStdout();
  EXPECT_FALSE(ReadProjectGlobals(project.get(), "Debug", "GCN", state, &problem));
  ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(problem.kind, SettingsProblem::kUnreadable);
  EXPECT_EQ(state.defines.Count(), 0);
  EXPECT_EQ(state.asmFlags.Count(), 0);
}

}  // namespace
}  // namespace vx::vsb
