// Globals access: existence before reading, empty values, non-text values,
// failing calls, both write forms and the three ways a project is saved.
#include "dte_globals.h"

#include <gtest/gtest.h>

#include "addin_fixture.h"

namespace vx::dte {
namespace {

using addin::testing::ProjectFixture;

TEST(DteGlobals, ReadsOnlyWhatExists) {
  ProjectFixture f;
  f.Set(L"empty", L"");
  // Assigned directly as an int32 so that the name exists but its value holds no text.
  f.data().globals[L"number"] = {int32_t{3}, true};
  vs::Globals* g = f.project->GetGlobals();

  // Starts with old text so that the monostate check proves a failed read clears the caller's
  // variant instead of leaving it alone.
  vs::Variant v = std::wstring(L"stale");
  EXPECT_FALSE(GetGlobalValue(g, L"missing", v));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(v));
  EXPECT_EQ(f.data().valueReads.count(L"missing"), 0u);  // never read, only tested

  ASSERT_TRUE(GetGlobalValue(g, L"empty", v));
  EXPECT_EQ(std::get<std::wstring>(v), L"");

  // GetGlobalString behaves the other way round from GetGlobalValue: when it answers false the
  // caller's string keeps its value.
  std::wstring text = L"kept";
  EXPECT_FALSE(GetGlobalString(g, L"missing", text));
  EXPECT_FALSE(GetGlobalString(g, L"number", text));  // not text: treated as absent
  EXPECT_EQ(text, L"kept");
  ASSERT_TRUE(GetGlobalString(g, L"Varnixcraft Project", text));
  EXPECT_EQ(text, L"1.1");

  EXPECT_FALSE(GetGlobalValue(nullptr, L"x", v));
  EXPECT_FALSE(SetGlobalValue(nullptr, L"x", L"v", true));
}

TEST(DteGlobals, FailingCallsAnswerFalse) {
  ProjectFixture f;
  f.Set(L"a", L"1");
  f.Set(L"b", L"2");
  // Each fault hits one stage for one name: the existence test for a, the read for b, the write
  // for c and the persistence flag for d.
  f.data().faults.exists.insert(L"a");
  f.data().faults.read.insert(L"b");
  f.data().faults.write.insert(L"c");
  f.data().faults.persist.insert(L"d");
  vs::Globals* g = f.project->GetGlobals();
  vs::Variant v;
  EXPECT_FALSE(GetGlobalValue(g, L"a", v));
  EXPECT_EQ(f.data().valueReads.count(L"a"), 0u);
  EXPECT_FALSE(GetGlobalValue(g, L"b", v));
  EXPECT_TRUE(std::holds_alternative<std::monostate>(v));
  EXPECT_FALSE(SetGlobalValue(g, L"c", L"x", true));
  EXPECT_EQ(f.data().globals.count(L"c"), 0u);  // no persistence set without a value
  // The value is written before its persistence is set, so a false answer here does not mean that
  // nothing changed: d already holds "x".
  EXPECT_FALSE(SetGlobalValue(g, L"d", L"x", true));
  EXPECT_EQ(f.Get(L"d"), L"x");
}

TEST(DteGlobals, WritesCreateAndSetPersistence) {
  ProjectFixture f;
  vs::Globals* g = f.project->GetGlobals();
  ASSERT_TRUE(SetGlobalValue(g, L"wide", L"caf\u00e9", true));
  // The bytes C3 A9 are the UTF-8 form of U+00E9, so the narrow form must decode UTF-8 to store
  // the same text as the wide one.
  ASSERT_TRUE(SetGlobalValue(g, std::string_view("narrow"), std::string_view("caf\xc3\xa9"), false));
  EXPECT_EQ(f.Get(L"wide"), L"caf\u00e9");
  EXPECT_EQ(f.Get(L"narrow"), L"caf\u00e9");
  EXPECT_TRUE(f.Persists(L"wide"));
  EXPECT_FALSE(f.Persists(L"narrow"));
  // Writing again with false also withdraws the persistence set above; the flag follows the latest
  // write, not the one that created the value.
  ASSERT_TRUE(SetGlobalValue(g, L"wide", L"", false));  // empty is an ordinary write
  EXPECT_EQ(f.Get(L"wide"), L"");
  EXPECT_FALSE(f.Persists(L"wide"));
}

TEST(DteGlobals, SaveProjectFallsBackInTurn) {
  struct Case {
    bool failByName, failVc, noVc;
    SaveRoute route;
    bool savedAfter;
  } cases[] = {
      {false, false, false, SaveRoute::kFullName, true},
      {true, false, false, SaveRoute::kProjectEngine, true},
      {true, true, false, SaveRoute::kMarkedUnsaved, false},
      {true, false, true, SaveRoute::kMarkedUnsaved, false},
  };
  for (const Case& c : cases) {
    ProjectFixture f;
    f.data().faults.saveByName = c.failByName;
    f.data().faults.vcSave = c.failVc;
    f.data().hasVcProject = !c.noVc;
    // Starts as saved, so the last two rows pass only if SaveProject itself clears the flag.
    f.data().saved = true;
    EXPECT_EQ(SaveProject(f.project.get()), c.route);
    EXPECT_EQ(f.data().saved, c.savedAfter);
  }
  EXPECT_EQ(SaveProject(nullptr), SaveRoute::kFailed);
}

}  // namespace
}  // namespace vx::dte
