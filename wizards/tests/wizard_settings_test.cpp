// The wizard class's settings texts and the calls CustomizeProject makes.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <sstream>

#include "gcn_app_wiz.h"

namespace {

using vx::gcnwiz::BuildConfigurationTexts;
using vx::gcnwiz::WizardKind;

// The trailing blank belongs to the text. The comparisons are exact, so dropping it on either side
// fails the tests.
constexpr const char* kDebugAdditions =
    "/D\"VC_DEBUG\" /FD /MLd /ZI /Od /W1 /Fp\"Debug/prefix.mch\" /Yu\"prefix.mch\" "
    "/D\"VENDOR_KV\" /D\"TARGET_GAMECUBE\" ";
// Differs from the debug text in the define, the debug information and optimisation switches, and
// the folder of the precompiled header; the rest must stay in step.
constexpr const char* kReleaseAdditions =
    "/D\"VC_NDEBUG\" /FD /MLd /Zi /O2 /Ob2 /W1 /Fp\"Release/prefix.mch\" /Yu\"prefix.mch\" "
    "/D\"VENDOR_KV\" /D\"TARGET_GAMECUBE\" ";
// Given to every configuration: the debug and release texts end with this same piece.
constexpr const char* kDefinesOnly = "/D\"VENDOR_KV\" /D\"TARGET_GAMECUBE\" ";

struct TextsCase {
  const char* what;
  WizardKind kind;
  const char* configuration;
  const char* compilerAdditions;
  std::string linkSettings;  // "<debug libs>" / "<release libs>" stand for the DDH lists
};

// Puts the real library list in place of a mark, so the table need not repeat thirty names. A text
// without a mark comes back unchanged, and the blank after the list comes from the table, not from
// the list.
std::string Expand(std::string s) {
  for (auto [mark, debug] : {std::pair{"<debug libs>", true}, std::pair{"<release libs>", false}})
    if (size_t at = s.find(mark); at != std::string::npos)
      s.replace(at, std::string(mark).size(), vx::gcnwiz::DdhLibraryList(debug));
  return s;
}

// The configuration's name picks the switches, while the output name comes from the project name
// passed separately: "Release Debug" with project Foo still gives FooD.a. Debug outputs carry a D
// after the name. The library's output folders are in lower case and the application's are
// capitalised, and the exact comparison holds them to that.
TEST(WizardSettings, TextsFollowTheConfigurationName) {
  const TextsCase cases[] = {
      {"library debug", WizardKind::Library, "Foo - Win32 Debug", kDebugAdditions,
       "/L:\"-library\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"debug\\FooD.a\""},
      {"library release", WizardKind::Library, "Foo - Win32 Release", kReleaseAdditions,
       "/L:\"-library\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"release\\Foo.a\""},
      {"application debug", WizardKind::DdhApplication, "Foo - Win32 Debug", kDebugAdditions,
       "<debug libs> /L:\"-application\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"Debug\\FooD.elf\""},
      {"application release", WizardKind::DdhApplication, "Foo - Win32 Release", kReleaseAdditions,
       "<release libs> /L:\"-application\" /D:TARGET_GAMECUBE /D:VENDOR_KV "
       "/out:\"Release\\Foo.elf\""},
      {"neither", WizardKind::Library, "Foo - Win32 Profile", kDefinesOnly, ""},
      {"neither (application)", WizardKind::DdhApplication, "Foo - Win32 Profile", kDefinesOnly,
       ""},
      {"lower-case debug counts as neither", WizardKind::Library, "Foo - Win32 debug", kDefinesOnly,
       ""},
      {"lower-case release counts as neither", WizardKind::DdhApplication, "Foo - Win32 release",
       kDefinesOnly, ""},
      {"Debug is looked for first", WizardKind::Library, "Release Debug", kDebugAdditions,
       "/L:\"-library\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"debug\\FooD.a\""},
  };
  for (const TextsCase& c : cases) {
    SCOPED_TRACE(c.what);
    vx::gcnwiz::ConfigurationTexts t = BuildConfigurationTexts(c.kind, c.configuration, "Foo");
    EXPECT_EQ(t.compilerAdditions, c.compilerAdditions);
    EXPECT_EQ(t.linkSettings, Expand(c.linkSettings));
  }
}

// A list with its repeats removed would fail here: 30 names with three of them listed twice make
// 27 different ones.
TEST(WizardSettings, ApplicationLibraryListsKeepTheirRepeats) {
  for (bool debug : {true, false}) {
    SCOPED_TRACE(debug ? "debug" : "release");
    std::istringstream in(vx::gcnwiz::DdhLibraryList(debug));
    std::map<std::string, int> seen;
    std::vector<std::string> names;
    // Reading with >> splits at any run of blanks, so only the names and their order count, not
    // the spacing.
    for (std::string n; in >> n;) {
      names.push_back(n);
      ++seen[n];
    }
    EXPECT_EQ(names.size(), 30u);
    std::vector<std::string> repeated;
    // The map iterates in name order, so the repeats come out sorted whatever their places in the
    // list.
    for (auto& [n, count] : seen)
      if (count > 1) repeated.push_back(n + " x" + std::to_string(count));
    const std::vector<std::string> expected =
        debug ? std::vector<std::string>{"axd.a x2", "mtxd.a x2", "padd.a x2"}
              : std::vector<std::string>{"ax.a x2", "mtx.a x2", "pad.a x2"};
    EXPECT_EQ(repeated, expected);
    EXPECT_EQ(names.front(), "OdEmuEXI2.a");
    EXPECT_EQ(names.back(), "QDX_Razeru_Dolphin.a");
  }
}

// A project that records every call made on its configurations.
class RecordingConfiguration : public vx::wizard::Configuration {
 public:
  // The log is held by reference and shared by all configurations of a test, so the order of calls
  // across them can be seen. It must outlive them.
  RecordingConfiguration(std::string name, std::vector<std::string>& log)
      : name_(std::move(name)), log_(log) {}
  std::string Name() const override { return name_; }
  void AddToolSettings(const std::string& tool, const std::string& settings,
                       const vx::wizard::Reserved&) override {
    // The brackets make a trailing blank or an empty settings text visible in the log.
    log_.push_back(name_ + ": add " + tool + " [" + settings + "]");
  }
  void RemoveToolSettings(const std::string& tool, const std::string& settings,
                          const vx::wizard::Reserved&) override {
    log_.push_back(name_ + ": remove " + tool + " [" + settings + "]");
  }

 private:
  std::string name_;
  std::vector<std::string>& log_;
};

class RecordingProject : public vx::wizard::BuildProject {
 public:
  std::string Name() const override { return "Foo"; }
  std::vector<vx::wizard::Configuration*> Configurations() override { return elements; }
  // Plain pointers that the project does not own; the test keeps the configurations alive on its
  // stack.
  std::vector<vx::wizard::Configuration*> elements;
};

// Per configuration, the expected order is each compiler's additions followed by the removal of
// the stock switches, first for cl.exe and then for vxcl.exe, and after that the two linkers,
// which have nothing removed.
TEST(WizardSettings, CustomizeProjectSetsEachConfigurationInOrder) {
  std::vector<std::string> log;
  RecordingConfiguration debug("Foo - Win32 Debug", log), other("Foo - Win32 Profile", log);
  RecordingProject project;
  // The null element stands for an element that is not a configuration.
  project.elements = {&debug, nullptr, &other};
  vx::gcnwiz::GcnAppWiz wizard(WizardKind::Library);
  // Called without InitCustomAppWiz before it: the wizard's kind and the project are all it needs
  // here.
  wizard.CustomizeProject(project);

  const std::string stock = vx::gcnwiz::kStockSwitches;
  const std::string link = "/L:\"-library\" /D:TARGET_GAMECUBE /D:VENDOR_KV /out:\"debug\\FooD.a\"";
  // The null element leaves no entry and does not stop the loop, since Profile, which comes after
  // it, is still handled. Its empty link text is still passed on, as the "[]" entries show.
  const std::vector<std::string> expected = {
      "Foo - Win32 Debug: add cl.exe [" + std::string(kDebugAdditions) + "]",
      "Foo - Win32 Debug: remove cl.exe [" + stock + "]",
      "Foo - Win32 Debug: add vxcl.exe [" + std::string(kDebugAdditions) + "]",
      "Foo - Win32 Debug: remove vxcl.exe [" + stock + "]",
      "Foo - Win32 Debug: add link.exe [" + link + "]",
      "Foo - Win32 Debug: add vxlink.exe [" + link + "]",
      "Foo - Win32 Profile: add cl.exe [" + std::string(kDefinesOnly) + "]",
      "Foo - Win32 Profile: remove cl.exe [" + stock + "]",
      "Foo - Win32 Profile: add vxcl.exe [" + std::string(kDefinesOnly) + "]",
      "Foo - Win32 Profile: remove vxcl.exe [" + stock + "]",
      "Foo - Win32 Profile: add link.exe []",
      "Foo - Win32 Profile: add vxlink.exe []",
  };
  EXPECT_EQ(log, expected);
  // The log check takes the stock switches from the same constant the wizard uses, so it would not
  // notice a change to them. This comparison fixes the text itself.
  EXPECT_EQ(stock,
            "/nologo /MDd /Gm /GX /D \"WIN32\" /DNDEBUG /D \"_DEBUG\" /D \"_WINDOWS\" /D "
            "\"_AFXDLL\" /D \"_MBCS\" /Fp /YX /GZ /c");
}

}  // namespace
