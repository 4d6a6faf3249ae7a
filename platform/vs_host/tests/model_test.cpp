// The in-memory Visual Studio model: Globals, persistence across a save and
// a reopen, the three ways a project is saved, files and injected faults.
#include <gtest/gtest.h>

#include "vx/vs/model.h"
#include "vx/vs/text.h"

namespace vx::vs {
namespace {

// The tests below lean on these values: two configurations, no Globals, and two files of which
// only the first is excluded, in Release|Win32 alone.
ProjectData Sample() {
  ProjectData d;
  d.name = L"game";
  d.fullName = L"C:\\p\\game.vcproj";
  d.uniqueName = L"game.vcproj";
  d.configurations = {L"Debug", L"Release"};
  d.activeConfiguration = L"Debug";
  d.files = {{L"C:\\p\\a.c", {L"Release|Win32"}}, {L"C:\\p\\b.s", {}}};
  return d;
}

// The project and the test share one store, so a fault or flag set through data() acts on the
// project already made. `store` must stay declared before `project`, whose initializer uses it.
struct Fixture {
  std::shared_ptr<MemoryProjectStore> store = std::make_shared<MemoryProjectStore>(Sample());
  std::unique_ptr<Project> project = MakeProject(store);
  ProjectData& data() { return store->data(); }
};

TEST(VsModel, GlobalsPersistOnlyWhenMarkedAndSaved) {
  Fixture f;
  Globals* g = f.project->GetGlobals();
  ASSERT_NE(g, nullptr);
  // Starts as true so that the check below passes only if the call really writes false.
  bool exists = true;
  ASSERT_TRUE(g->VariableExists(L"kept", exists));
  EXPECT_FALSE(exists);
  ASSERT_TRUE(g->SetVariableValue(L"kept", std::wstring(L"1")));
  ASSERT_TRUE(g->SetVariablePersists(L"kept", true));
  ASSERT_TRUE(g->SetVariableValue(L"dropped", std::wstring(L"2")));
  ASSERT_TRUE(g->SetVariablePersists(L"dropped", false));
  EXPECT_FALSE(f.data().saved);
  // Persistence of a Global that does not exist cannot be set.
  EXPECT_FALSE(g->SetVariablePersists(L"nothing", true));

  f.data().Reopen();  // never saved: nothing survives
  EXPECT_TRUE(f.data().globals.empty());

  // The reopen dropped both Globals, so they are set again, this time with a save before the next
  // reopen. `g` is still usable after it.
  g->SetVariableValue(L"kept", std::wstring(L"1"));
  g->SetVariablePersists(L"kept", true);
  g->SetVariableValue(L"dropped", std::wstring(L"2"));
  ASSERT_TRUE(f.project->Save(L"C:\\p\\game.vcproj"));
  EXPECT_TRUE(f.data().saved);
  f.data().Reopen();
  ASSERT_NE(f.data().Text(L"kept"), nullptr);
  EXPECT_EQ(*f.data().Text(L"kept"), L"1");
  EXPECT_EQ(f.data().Text(L"dropped"), nullptr);
}

// A save by name is accepted only for the project's own full name. The fault for that route leaves
// the VC project's Save working, and each route has its own fault switch.
TEST(VsModel, SaveRoutesAndFaults) {
  Fixture f;
  EXPECT_FALSE(f.project->Save(L"C:\\p\\other.vcproj"));
  f.data().faults.saveByName = true;
  EXPECT_FALSE(f.project->Save(L"C:\\p\\game.vcproj"));
  ASSERT_NE(f.project->Object(), nullptr);
  ASSERT_TRUE(f.project->Object()->Save());
  EXPECT_EQ(f.data().savedAs, L"VCProject");
  f.data().faults.vcSave = true;
  EXPECT_FALSE(f.project->Object()->Save());
  // Without a VC project, Object() gives null, yet the saved flag can still be changed through the
  // project itself.
  f.data().hasVcProject = false;
  EXPECT_EQ(f.project->Object(), nullptr);
  ASSERT_TRUE(f.project->SetSaved(false));
  EXPECT_FALSE(f.data().saved);
}

TEST(VsModel, GlobalFaultsAndMissingObjects) {
  Fixture f;
  Globals* g = f.project->GetGlobals();
  // Written before the faults are set, so the failures below come from the faults and not from a
  // missing Global.
  g->SetVariableValue(L"x", std::wstring(L"v"));
  f.data().faults.exists.insert(L"x");
  f.data().faults.read.insert(L"x");
  f.data().faults.write.insert(L"y");
  bool exists = false;
  Variant v;
  EXPECT_FALSE(g->VariableExists(L"x", exists));
  EXPECT_FALSE(g->GetVariableValue(L"x", v));
  // A read that fails is counted as well.
  EXPECT_EQ(f.data().valueReads[L"x"], 1);
  EXPECT_FALSE(g->SetVariableValue(L"y", std::wstring(L"v")));
  // A refused write must not leave an empty entry behind.
  EXPECT_EQ(f.data().globals.count(L"y"), 0u);

  f.data().hasGlobals = false;
  EXPECT_EQ(f.project->GetGlobals(), nullptr);
  f.data().hasConfigurationManager = false;
  std::wstring name;
  std::vector<std::wstring> names;
  EXPECT_FALSE(f.project->ActiveConfigurationName(name));
  EXPECT_FALSE(f.project->ConfigurationRowNames(names));
}

// Files are numbered from 1, so with two files both 0 and 3 are out of range and give null.
TEST(VsModel, FilesByIndexAndNameWithExclusions) {
  Fixture f;
  VcProject* vc = f.project->Object();
  int32_t count = 0;
  ASSERT_TRUE(vc->FileCount(count));
  EXPECT_EQ(count, 2);
  EXPECT_EQ(vc->FileAt(0), nullptr);
  EXPECT_EQ(vc->FileAt(3), nullptr);
  VcFile* a = vc->FileAt(1);
  ASSERT_NE(a, nullptr);
  std::wstring path;
  ASSERT_TRUE(a->FullPath(path));
  EXPECT_EQ(path, L"C:\\p\\a.c");
  bool excluded = true;
  ASSERT_TRUE(a->ExcludedFromBuild(L"Debug|Win32", excluded));
  EXPECT_FALSE(excluded);
  ASSERT_TRUE(a->ExcludedFromBuild(L"Release|Win32", excluded));
  EXPECT_TRUE(excluded);
  // "Final" is not among the sample's configurations: the call fails rather than answering "not
  // excluded".
  EXPECT_FALSE(a->ExcludedFromBuild(L"Final|Win32", excluded));
  // Compares pointers: looking a file up by name or by index must give the same object.
  EXPECT_EQ(vc->FileNamed(L"C:\\p\\b.s"), vc->FileAt(2));
  EXPECT_EQ(vc->FileNamed(L"C:\\p\\c.c"), nullptr);
}

TEST(VsText, WideAndMultibyteRoundTrip) {
  for (std::wstring w : {std::wstring(L""), std::wstring(L"plain"), std::wstring(L"caf\u00e9 \u20ac"),
                         std::wstring(L"\U0001F600")}) {
    EXPECT_EQ(Widen(Narrow(w)), w);
  }
  // Bytes that are not UTF-8 (a Latin-1 name, a sequence cut short, an
  // overlong form, an encoded surrogate) come back as they were given, so
  // a path names the same file after the round trip.
  for (std::string bytes : {std::string("caf\xe9"), std::string("a\xe9z"), std::string("\xc3"),
                            std::string("\xc0\x80"), std::string("\xed\xb2\x80"), std::string("\xf5\x80\x80\x80"),
                            std::string("\xff\xfe caf\xc3\xa9")}) {
    SCOPED_TRACE(bytes);
    // The bytes ED B2 80 would decode to 0xDC80, the code Widen uses for a lone byte 80, and
    // Narrow would then return one byte instead of three. Widen has to refuse the sequence and
    // keep each byte by itself, as DCED, DCB2 and DC80.
    EXPECT_EQ(Narrow(Widen(bytes)), bytes);
  }
  // The lone byte E9 becomes 0xDCE9 while C3 A9 becomes 0xE9, so two files whose names differ only
  // in encoding stay distinct.
  EXPECT_NE(Widen("caf\xe9"), Widen("caf\xc3\xa9"));
}

}  // namespace
}  // namespace vx::vs
