// The dependency-file reader against GNU make: for each file in the table,
// the names the reader gives are the ones make sees. Make is asked (-q) on
// the same file with real file times: with every listed file older than the
// target it must find the target up to date (so it sees no name the reader
// missed), and with any one listed file newer it must find it out of date
// (so every name the reader gives is one make sees). The driver's
// dependency check is held to the same judge: on every state of the files
// it rebuilds exactly when make finds the target out of date.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <random>

#include "test_helpers.h"
#include "vx/make_deps.h"
#include "vx/testing/test_support.h"

namespace vx::make_deps {
namespace {

using vx::testing::ReadText;
using vx::testing::RunProgram;
using vx::testing::ScratchFolder;

constexpr const char* kMake = "/usr/bin/make";

void SetAge(const std::string& path, int secondsFromNow) {
  static const auto base = std::filesystem::file_time_type::clock::now();
  if (!std::filesystem::exists(path)) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    // Something in it, as in every file a build makes: an empty object is
    // one a power cut left, and is built again.
    std::ofstream(path, std::ios::binary) << "x";
  }
  std::filesystem::last_write_time(path, base + std::chrono::seconds(secondsFromNow));
}

// make -q: 0 when the target is up to date, 1 when it is not, 2 on error.
int MakeQuestion(const ScratchFolder& dir, const std::string& target) {
  return RunProgram({kMake, "-q", "-C", dir.path().string(), "-f", "judge.mk", target}, dir.path()).exitCode;
}

// The driver's dependency check of main.o against deps.d, run in the
// folder the names are relative to, as the driver runs in the project's.
// `source`, when given, is the source the object is compiled from; `said`
// gets what the driver printed.
bool DriverRebuilds(const ScratchFolder& dir, const std::string& source = {}, std::string* said = nullptr) {
  std::string previous = std::filesystem::current_path().string();
  std::filesystem::current_path(dir.path());
  vx::slick::testing::CapturedDriver cd;
  bool rebuild = vx::slick::CheckDependencies(cd.driver, "main.o", "deps.d", vx::slick::DependencyList::kMakeRules,
                                              source);
  std::filesystem::current_path(previous);
  if (said != nullptr) *said = cd.out.str();
  return rebuild;
}

struct ReadCase {
  const char* what;
  const char* text;
  std::vector<MakeRule> rules;
};

const ReadCase kReadCases[] = {
    {"one name a line, continued", "main.o: main.c \\\n  inc/a.h \\\n  inc/b.h\n",
     {{{"main.o"}, {"main.c", "inc/a.h", "inc/b.h"}}}},
    {"several names on one line", "main.o: main.c inc/a.h inc/b.h\n", {{{"main.o"}, {"main.c", "inc/a.h", "inc/b.h"}}}},
    {"escaped blank inside a name", "main.o: main.c my\\ dir/a.h\n", {{{"main.o"}, {"main.c", "my dir/a.h"}}}},
    {"trailing empty lines", "main.o: main.c\n\n\n", {{{"main.o"}, {"main.c"}}}},
    {"no line end at the end", "main.o: main.c inc/a.h", {{{"main.o"}, {"main.c", "inc/a.h"}}}},
    {"continuation without a blank before it", "main.o: main.c\\\ninc/a.h\n", {{{"main.o"}, {"main.c", "inc/a.h"}}}},
    {"empty continued lines", "main.o: \\\n \\\n\tmain.c\n", {{{"main.o"}, {"main.c"}}}},
    {"comments and a doubled dollar", "# written by the compiler\nmain.o: main.c cost$$.h # the end\n",
     {{{"main.o"}, {"main.c", "cost$.h"}}}},
    {"comment continued by a backslash", "# note \\\nmain.o: gone.h\nmain.o: main.c\n", {{{"main.o"}, {"main.c"}}}},
    {"escaped hash", "main.o: main.c a\\#b.h\n", {{{"main.o"}, {"main.c", "a#b.h"}}}},
    {"backslash inside a name", "main.o: main.c dir\\file.h\n", {{{"main.o"}, {"main.c", "dir\\file.h"}}}},
    {"several rules, empty header rules", "main.o: main.c \\\n inc/a.h\n\ninc/a.h:\n",
     {{{"main.o"}, {"main.c", "inc/a.h"}}, {{"inc/a.h"}, {}}}},
    {"two targets, recipe after a semicolon", "main.o main.x: main.c ; echo hi\n",
     {{{"main.o", "main.x"}, {"main.c"}}}},
    {"carriage returns before line ends", "main.o: main.c \\\r\n inc/a.h\r\n", {{{"main.o"}, {"main.c", "inc/a.h"}}}},
    {"a '=' in a header's path", "main.o: main.c sdk=1/include/os.h\n",
     {{{"main.o"}, {"main.c", "sdk=1/include/os.h"}}}},
    {"target-specific assignments", "main.o: CFLAGS = -O2\nmain.o: export X := 1\nmain.o: main.c\n",
     {{{"main.o"}, {}}, {{"main.o"}, {}}, {{"main.o"}, {"main.c"}}}},
    {"two backslashes before a hash", "main.o: main.c a\\\\#b.h\n", {{{"main.o"}, {"main.c", "a\\"}}}},
    {"three backslashes before a hash", "main.o: main.c a\\\\\\#b.h\n", {{{"main.o"}, {"main.c", "a\\#b.h"}}}},
    {"a backslash before a semicolon", "main.o: main.c a\\;b.h\n", {{{"main.o"}, {"main.c", "a"}}}},
    {"two backslashes before a semicolon", "main.o: main.c a\\\\;b.h\n", {{{"main.o"}, {"main.c", "a\\"}}}},
    {"a dollar that ends the line", "main.o: main.c cost$\n", {{{"main.o"}, {"main.c", "cost$"}}}},
    // Names after the first '|' are order-only: they must exist, but a
    // newer one leaves the target up to date.
    {"order-only names after a '|'", "main.o: main.c | gen out\n", {{{"main.o"}, {"main.c"}, {"gen", "out"}}}},
    {"a '|' between two names", "main.o: main.c|gen\n", {{{"main.o"}, {"main.c"}, {"gen"}}}},
    {"a second '|' is a name", "main.o: main.c | gen | out\n", {{{"main.o"}, {"main.c"}, {"gen", "|", "out"}}}},
    {"an escaped '|' is part of a name", "main.o: main.c a\\|b.h\n", {{{"main.o"}, {"main.c", "a|b.h"}, {}}}},
    {"order-only names continued", "main.o: main.c | \\\n gen\n", {{{"main.o"}, {"main.c"}, {"gen"}}}},
    {"a name both ordinary and order-only", "main.o: main.c | a.h\nmain.o: a.h\n",
     {{{"main.o"}, {"main.c"}, {"a.h"}}, {{"main.o"}, {"a.h"}, {}}}},
};

TEST(ParseMakeRulesTest, ReadsAsGnuMakeDoes) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.what);
    std::vector<MakeRule> rules = ParseMakeRules(c.text);
    ASSERT_EQ(rules.size(), c.rules.size());
    for (size_t i = 0; i < rules.size(); ++i) {
      EXPECT_EQ(rules[i].targets, c.rules[i].targets);
      EXPECT_EQ(rules[i].prerequisites, c.rules[i].prerequisites);
      EXPECT_EQ(rules[i].orderOnly, c.rules[i].orderOnly);
    }
    // Make on Linux keeps a carriage return in the name; the reader drops
    // it for files written on Windows hosts, so make judges only the rest.
    if (std::string_view(c.text).find('\r') != std::string_view::npos) continue;
    ScratchFolder dir;
    dir.Write("deps.d", c.text);
    dir.Write("judge.mk", "include deps.d\nmain.o: ; @:\n");
    std::vector<std::string> names, orderOnly;
    for (const MakeRule& rule : rules)
      for (const std::string& name : rule.prerequisites) {
        SetAge(dir / name, -100);
        names.push_back(name);
      }
    for (const std::string& name : OrderOnlyNames(c.text)) {
      SetAge(dir / name, -100);
      orderOnly.push_back(name);
    }
    SetAge(dir / "main.o", -50);
    // The driver reads "\\" in a name as the folder separator of the hosts
    // the tools were written for; make on this host keeps it as a letter.
    bool judgeDriver = true;
    for (const auto* list : {&names, &orderOnly})
      for (const std::string& name : *list) judgeDriver = judgeDriver && name.find('\\') == std::string::npos;
    EXPECT_EQ(MakeQuestion(dir, "main.o"), 0) << "make sees a name the reader missed";
    if (judgeDriver) {
      EXPECT_FALSE(DriverRebuilds(dir)) << "the driver rebuilds an up-to-date object";
    }
    for (const std::string& name : names) {
      SetAge(dir / name, -10);
      EXPECT_EQ(MakeQuestion(dir, "main.o"), 1) << "make does not see " << name;
      if (judgeDriver) {
      EXPECT_TRUE(DriverRebuilds(dir)) << "the driver does not see " << name;
    }
      SetAge(dir / name, -100);
    }
    // An order-only name newer than the target leaves it up to date.
    for (const std::string& name : orderOnly) {
      SetAge(dir / name, -10);
      EXPECT_EQ(MakeQuestion(dir, "main.o"), 0) << "make takes the time of " << name;
      if (judgeDriver) {
        EXPECT_FALSE(DriverRebuilds(dir)) << "the driver takes the time of " << name;
      }
      SetAge(dir / name, -100);
    }
    for (const auto* list : {&names, &orderOnly})
      for (const std::string& name : *list) {
        std::filesystem::remove(dir / name);
        EXPECT_NE(MakeQuestion(dir, "main.o"), 0) << "make does not miss " << name;
        if (judgeDriver) {
          EXPECT_TRUE(DriverRebuilds(dir)) << "the driver does not miss " << name;
        }
        SetAge(dir / name, -100);
      }
  }
}

TEST(ParseMakeRulesTest, OddInputGivesNoRuleAndNoFault) {
  const char* texts[] = {"",          "\\",       "\n\n",     ":",        ": a.c\n", "X = a:b\n",
                         "X := y\n",  "a: X = y\n", "$(\n",   "a: $(\n",  "\tb c\n", "a: b\\",
                         "a\\:b: c\n"};
  for (const char* text : texts) {
    SCOPED_TRACE(text);
    for (const MakeRule& rule : ParseMakeRules(text)) {
      EXPECT_FALSE(rule.targets.empty());
      for (const std::string& name : rule.prerequisites) EXPECT_FALSE(name.empty());
    }
  }
  // Texts made of the characters that mean something to the reader, from a
  // fixed seed: no fault, and every rule has a target and no empty name.
  std::mt19937 random(19);
  const std::string alphabet = "ab: \t\\\n\r#$(){};|=%";
  for (int n = 0; n < 3000; ++n) {
    std::string text(random() % 40, ' ');
    for (char& c : text) c = alphabet[random() % alphabet.size()];
    for (const MakeRule& rule : ParseMakeRules(text)) {
      EXPECT_FALSE(rule.targets.empty()) << text;
      for (const auto* names : {&rule.targets, &rule.prerequisites})
        for (const std::string& name : *names) EXPECT_FALSE(name.empty()) << text;
    }
  }
  EXPECT_TRUE(ParseMakeRules("a: X = y\n").at(0).prerequisites.empty());
  EXPECT_EQ(ParseMakeRules("a\\:b: c\n").at(0).targets, std::vector<std::string>{"a:b"});
  // make halves a run of backslashes before the rule's colon.
  EXPECT_EQ(ParseMakeRules("a\\\\\\\\: c\n").at(0).targets, std::vector<std::string>{"a\\\\"});
}

// A dependency file that names no file (empty, cut short, garbage, names
// without a target) tells nothing of what the object was made from: the
// driver takes it as missing and builds again, where make refuses the
// garbage ("missing separator") and would still compare the object with
// its source. A name that cannot be found is warned of, as make stops on
// it, and so is an object dated in the future, as make warns of it.
TEST(DependencyFileTest, AFileThatNamesNothingIsTakenAsMissing) {
  struct Case {
    const char* what;
    std::string text;
    bool makeRefuses;
  } cases[] = {
      {"empty", "", false},
      {"NUL bytes of a power cut", std::string(100, '\0'), false},
      {"garbage", "this is no rule\n", true},
      {"names without a target", "main.c inc/a.h\n", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    dir.Write("deps.d", c.text);
    dir.Write("judge.mk", "include deps.d\nmain.o: main.c ; @:\n");
    SetAge(dir / "main.c", -100);
    SetAge(dir / "main.o", -50);
    if (c.makeRefuses) {
      EXPECT_EQ(MakeQuestion(dir, "main.o"), 2);
    }
    EXPECT_FALSE(ReadDependencyFile((dir / "deps.d")).problem.empty());
    EXPECT_TRUE(DriverRebuilds(dir));
  }
  // The source is one of the object's prerequisites whatever the list says.
  ScratchFolder dir;
  dir.Write("deps.d", "main.o: inc/a.h\n");
  dir.Write("judge.mk", "include deps.d\nmain.o: main.c ; @:\n");
  SetAge(dir / "inc/a.h", -100);
  SetAge(dir / "main.o", -50);
  SetAge(dir / "main.c", -10);
  EXPECT_EQ(MakeQuestion(dir, "main.o"), 1);
  EXPECT_TRUE(DriverRebuilds(dir, "main.c"));
  SetAge(dir / "main.c", -100);
  EXPECT_FALSE(DriverRebuilds(dir, "main.c"));
  // A name that cannot be found: make stops naming it; the driver builds
  // again and says why.
  dir.Write("deps.d", "main.o: main.c inc/a;b.h\n");
  EXPECT_EQ(MakeQuestion(dir, "main.o"), 2);
  std::string said;
  EXPECT_TRUE(DriverRebuilds(dir, "main.c", &said));
  EXPECT_NE(said.find("Warning : inc/a, named in deps.d, cannot be found"), std::string::npos) << said;
  // An object dated in the future.
  dir.Write("deps.d", "main.o: main.c\n");
  SetAge(dir / "main.o", 3600);
  vx::testing::ProgramResult make = RunProgram({kMake, "-C", dir.path().string(), "-f", "judge.mk", "main.o"}, dir.path());
  EXPECT_NE(make.err.find("has modification time"), std::string::npos) << make.err;
  EXPECT_FALSE(DriverRebuilds(dir, "main.c", &said));
  EXPECT_NE(said.find("Warning : File 'main.o' has modification time "), std::string::npos) << said;
  EXPECT_NE(said.find("s in the future; Clock skew detected."), std::string::npos) << said;
}

// A compiler's dependency file is read as make reads it, and also in the
// kit's own forms, where make would read a tab line as a recipe.
TEST(DependencyNamesTest, TheFormsCompilersWrite) {
  struct NamesCase {
    const char* what;
    const char* text;
    std::vector<std::string> names;
  } cases[] = {
      {"every name on the target line", "main.o: main.c inc/a.h inc/b.h\n", {"main.c", "inc/a.h", "inc/b.h"}},
      {"empty rules of -MP", "main.o: main.c inc/a.h\n\ninc/a.h:\n", {"main.c", "inc/a.h"}},
      {"tab lines not continued", "main.o: main.c\n\tinc/a.h\n\tinc/b.h\n", {"main.c", "inc/a.h", "inc/b.h"}},
      {"blank-indented lines not continued", "main.o: main.c\n  inc/a.h\n", {"main.c", "inc/a.h"}},
      {"the target alone on its line", "main.o: \\\n\tmain.c \\\n\tinc/a.h\n", {"main.c", "inc/a.h"}},
      {"tab lines with CR LF", "main.o: main.c\r\n\tinc/a.h\r\n", {"main.c", "inc/a.h"}},
      {"drives and an escaped blank", "C:\\obj\\main.o: C:\\src\\main.c \\\n\tC:\\inc\\my\\ file.h\n",
       {"C:\\src\\main.c", "C:\\inc\\my file.h"}},
      {"a name twice", "main.o: main.c inc/a.h\nmain.o: inc/a.h inc/b.h\n", {"main.c", "inc/a.h", "inc/b.h"}},
      {"a line that is no rule ends it", "main.o: main.c\nstray\n\tinc/a.h\n", {"main.c"}},
  };
  for (const NamesCase& c : cases) EXPECT_EQ(DependencyNames(c.text), c.names) << c.what;
}

// The shapes real compilers write: powerpc-linux-gnu-gcc -MD and clang -MD
// -MP on a source whose headers have a blank, a '$' and a long folder in
// their names (so that gcc continues its line).
TEST(DependencyNamesTest, WhatGccAndClangWrite) {
  ScratchFolder dir;
  const std::string deep = "inc/" + std::string(70, 'd');
  const std::vector<std::string> headers = {"inc/a.h", "inc/my h.h", "inc/c$.h", deep + "/d.h"};
  std::string source;
  for (const std::string& h : headers) {
    dir.Write(h, "");
    source += "#include \"" + h + "\"\n";
  }
  dir.Write("main.c", source + "int x;\n");
  std::vector<std::string> expected = headers;
  expected.insert(expected.begin(), "main.c");
  for (const std::vector<std::string>& compiler : {std::vector<std::string>{"/usr/bin/powerpc-linux-gnu-gcc", "-MD"},
                                                   std::vector<std::string>{"/usr/bin/clang", "-MD", "-MP"}}) {
    SCOPED_TRACE(compiler[0]);
    // In the folder of the source, as a build runs it, so that the names
    // are relative.
    std::vector<std::string> args = {"/usr/bin/env", "-C", dir.path().string()};
    args.insert(args.end(), compiler.begin(), compiler.end());
    for (const char* more : {"-c", "main.c", "-o", "main.o"}) args.push_back(more);
    vx::testing::ProgramResult r = RunProgram(args, dir.path());
    ASSERT_EQ(r.exitCode, 0) << r.err;
    std::vector<std::string> names;
    for (const std::string& name : DependencyNames(ReadText(dir / "main.d")))
      if (!name.starts_with("/")) names.push_back(name);  // the system's own headers
    EXPECT_EQ(names, expected) << ReadText(dir / "main.d");
  }
}

// The record of a link's inputs and how two of them differ.
TEST(InputListTest, ChangesBetweenLinks) {
  EXPECT_EQ(ReadInputList("game.lcf\r\nmain.o\n\nutil.o"), (std::vector<std::string>{"game.lcf", "main.o", "util.o"}));
  EXPECT_EQ(ReadInputList(InputListText({"a b.o", "c.o"})), (std::vector<std::string>{"a b.o", "c.o"}));
  struct ChangeCase {
    std::vector<std::string> before, now;
    const char* change;
  } cases[] = {
      {{"a.o", "b.o"}, {"a.o", "b.o"}, ""},
      {{"a.o"}, {"a.o", "b.o"}, "b.o added"},
      {{"a.o", "b.o"}, {"a.o"}, "b.o removed"},
      {{"a.o", "b.o"}, {"a.o", "c.o"}, "c.o added"},
      {{"a.o", "b.o"}, {"b.o", "a.o"}, "the order changed"},
      {{"a.o"}, {"a.o", "a.o"}, "a.o added"},
  };
  for (const ChangeCase& c : cases) EXPECT_EQ(InputsChange(c.before, c.now), c.change);
}

}  // namespace
}  // namespace vx::make_deps
