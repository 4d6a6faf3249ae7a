// The staleness check on its own: each case a set of files with their
// times, the verdict and its reason; where make has a rule for the case,
// GNU make is asked (-q) on the same dependency file and the same times,
// and the step is due exactly when make finds the target out of date.
#include "vx/step_check.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "vx/testing/test_support.h"

namespace vx::step_check {
namespace {

namespace fs = std::filesystem;
using vx::testing::ScratchFolder;

std::string Replace(std::string text, const std::string& from, const std::string& to) {
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
  return text;
}

// Makes each file (a folder when its name ends in '/') at `seconds` from a
// base time an hour ago.
void MakeFiles(const ScratchFolder& dir, const std::vector<std::pair<std::string, int>>& files) {
  static const auto base =
      std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::hours(1));
  for (const auto& [name, seconds] : files) {
    const fs::path path = dir.path() / name;
    if (name.ends_with("/")) fs::create_directories(path);
    else dir.Write(name, name);
    fs::last_write_time(path, base + std::chrono::seconds(seconds));
  }
}

// A step's files: the output at 0 (none when `noOutput`), the others at
// their times, and its list with `text` (none when null; a folder in its
// place when "/").
void MakeStep(const ScratchFolder& dir, const std::string& output,
              const std::vector<std::pair<std::string, int>>& files, bool noOutput, const std::string& list,
              const char* text) {
  MakeFiles(dir, {{output, 0}});
  MakeFiles(dir, files);
  if (noOutput) fs::remove(dir.path() / output);
  if (text != nullptr && std::string_view(text) == "/") fs::create_directories(dir.path() / list);
  else if (text != nullptr) dir.Write(list, text);
}

// make -q on the dependency file with the compiler's own rule beside it:
// 0 up to date, 1 out of date, 2 refused.
int MakeQuestion(const ScratchFolder& dir) {
  dir.Write("judge.mk", "include main.d\nmain.o: main.c ; @:\n");
  return vx::testing::RunProgram({"/usr/bin/make", "-q", "-r", "-C", dir.path().string(), "-f", "judge.mk", "main.o"},
                                 dir.path())
      .exitCode;
}

TEST(StepCheck, ACompileStepIsDueForTheFirstReasonThatHolds) {
  struct Case {
    const char* what;
    // The dependency file main.d (null: none; "/" a folder in its place).
    const char* list;
    // The files besides main.o (at 0 unless given) and main.d.
    std::vector<std::pair<std::string, int>> files;
    Why why;
    // Explain's words, @ for the scratch folder.
    const char* reason;
    int make = -1;  // make -q's answer; -1: make has no rule for the case
    bool listRequired = true;
    // A power cut left the output empty with a fresh time, its list whole
    // (make takes it for built).
    bool emptied = false;
  } cases[] = {
      {"all older", "main.o: main.c a.h\n", {{"main.c", -50}, {"a.h", -50}}, Why::kUpToDate, "@/main.o up to date", 0},
      {"the same second", "main.o: main.c a.h\n", {{"main.c", 0}, {"a.h", 0}}, Why::kUpToDate,
       "@/main.o up to date", 0},
      {"output missing", "main.o: main.c\n", {{"main.c", -50}, {"main.o", -1000}}, Why::kOutputMissing,
       "output @/main.o missing", 1},
      {"source newer", "main.o: main.c a.h\n", {{"main.c", 50}, {"a.h", -50}}, Why::kNewer,
       "source @/main.c newer than @/main.o", 1},
      {"a header newer", "main.o: main.c \\\n a.h b.h\n", {{"main.c", -50}, {"a.h", -50}, {"b.h", 50}}, Why::kNewer,
       "input @/b.h newer than @/main.o", 1},
      {"a header missing", "main.o: main.c gone.h\n", {{"main.c", -50}}, Why::kPrerequisiteMissing,
       "input @/gone.h, named in @/main.d, missing", 2},
      {"no dependency file", nullptr, {{"main.c", -50}}, Why::kListMissing, "dependency file @/main.d missing"},
      {"no dependency file, none required", nullptr, {{"main.c", -50}}, Why::kUpToDate, "@/main.o up to date", -1,
       false},
      {"no dependency file, none required, source newer", nullptr, {{"main.c", 50}}, Why::kNewer,
       "source @/main.c newer than @/main.o", -1, false},
      // Every compiler names the source: an empty file was cut short, and
      // one make refuses tells nothing.
      {"an empty dependency file", "", {{"main.c", -50}}, Why::kListUnusable,
       "dependency file @/main.d unusable (it is empty): the source is always a prerequisite"},
      {"a dependency file not in make's form", "no rule here\n", {{"main.c", -50}}, Why::kListUnusable,
       "dependency file @/main.d unusable (it names no file (it is not in make's form)): the source is always a "
       "prerequisite",
       2},
      {"a folder for a dependency file", "/", {{"main.c", -50}}, Why::kListUnusable,
       "dependency file @/main.d unusable (cannot read it: Is a directory): the source is always a prerequisite"},
      {"the source newer than an object whose list names nothing", "", {{"main.c", 50}}, Why::kListUnusable,
       "dependency file @/main.d unusable (it is empty): the source is always a prerequisite"},
      // The names after '|' must exist; their times do not count.
      {"an order-only prerequisite newer", "main.o: main.c | gen/\n", {{"main.c", -50}, {"gen/", 50}},
       Why::kUpToDate, "@/main.o up to date", 0},
      {"an order-only prerequisite missing", "main.o: main.c | gen/\n", {{"main.c", -50}},
       Why::kPrerequisiteMissing, "input @/gen/, named in @/main.d, missing", 2},
      {"order-only and ordinary: ordinary wins", "main.o: main.c | a.h\nmain.o: a.h\n", {{"main.c", -50}, {"a.h", 50}},
       Why::kNewer, "input @/a.h newer than @/main.o", 1},
      {"an output a power cut left empty", "main.o: main.c\n", {{"main.c", -50}}, Why::kOutputEmpty,
       "output @/main.o empty", -1, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    const std::string root = dir.path().string();
    MakeStep(dir, "main.o", c.files, c.why == Why::kOutputMissing, "main.d", c.list);
    if (c.emptied) fs::resize_file(dir.path() / "main.o", 0);
    Step step{.output = dir / "main.o", .source = dir / "main.c", .list = dir / "main.d",
              .listRequired = c.listRequired,
              .locate = [&](const std::string& name) { return (dir.path() / name).string(); }};
    const Verdict verdict = Check(step);
    EXPECT_EQ(verdict.why, c.why);
    EXPECT_EQ(verdict.Due(), c.why != Why::kUpToDate);
    EXPECT_EQ(Explain(verdict), Replace(c.reason, "@", root));
    // The times a build keeps give the same verdict, the first time and
    // again from what they hold (a missing file's look-up too).
    Dates dates;
    step.dates = &dates;
    for (int again = 0; again < 2; ++again) EXPECT_EQ(Explain(Check(step)), Explain(verdict)) << again;
    if (c.make >= 0) {
      EXPECT_EQ(MakeQuestion(dir), c.make) << "GNU make";
    }
  }
}

// What the check dated, in the order it compared: a driver shows these
// times in its verbose mode and warns of one in the future.
TEST(StepCheck, TheObserverSeesEveryFileCompared) {
  ScratchFolder dir;
  MakeFiles(dir, {{"main.o", 0}, {"main.c", -50}, {"a.h", -50}, {"gen/", 50}});
  dir.Write("main.d", "main.o: main.c a.h | gen/\n");
  std::vector<std::pair<Role, std::string>> seen;
  const Verdict verdict = Check({.output = dir / "main.o", .source = dir / "main.c", .list = dir / "main.d",
                                 .locate = [&](const std::string& name) { return dir / name; }},
                                [&](const Seen& s) { seen.emplace_back(s.role, s.path); });
  EXPECT_FALSE(verdict.Due());
  // The order-only name is not dated: its time does not count.
  const std::vector<std::pair<Role, std::string>> expected = {
      {Role::kOutput, dir / "main.o"}, {Role::kSource, dir / "main.c"}, {Role::kListed, dir / "main.c"},
      {Role::kListed, dir / "a.h"}};
  EXPECT_EQ(seen, expected);
}

// A build looks each file up once, as make does: a header newer since its
// first look changes nothing until the build forgets the times (when a
// tool ran, which may have made it), and a file a thousand steps name is
// dated once.
TEST(StepCheck, ABuildsDatesHoldUntilItForgetsThem) {
  ScratchFolder dir;
  MakeFiles(dir, {{"a.o", 0}, {"b.o", 0}, {"a.c", -50}, {"b.c", -50}, {"common.h", -50}});
  dir.Write("a.d", "a.o: a.c common.h\n");
  dir.Write("b.d", "b.o: b.c common.h\n");
  Dates dates;
  auto check = [&](const char* name) {
    const std::string stem = name;
    return Check({.output = dir / (stem + ".o"), .source = dir / (stem + ".c"), .list = dir / (stem + ".d"),
                  .locate = [&](const std::string& n) { return dir / n; }, .dates = &dates});
  };
  EXPECT_FALSE(check("a").Due());
  MakeFiles(dir, {{"common.h", 50}});
  EXPECT_FALSE(check("b").Due()) << "the header's time was looked up anew";
  dates.Forget();
  const Verdict after = check("b");
  EXPECT_EQ(after.why, Why::kNewer);
  EXPECT_EQ(after.path, dir / "common.h");
  // A link's inputs are dated as the compiles dated them.
  MakeFiles(dir, {{"common.h", -50}, {"game.elf", 10}});
  dir.Write("inputs", "a.o\nb.o\n");
  dates.Forget();
  EXPECT_FALSE(check("a").Due());
  MakeFiles(dir, {{"a.o", 20}});
  const LinkStep link{.output = dir / "game.elf", .record = dir / "inputs", .names = {"a.o", "b.o"},
                      .inputs = {{dir / "a.o"}, {dir / "b.o"}}, .dates = &dates};
  EXPECT_FALSE(CheckLink(link).Due());
  dates.Forget();
  EXPECT_EQ(CheckLink(link).why, Why::kNewer);
}

// A link is due for a missing program, no usable record of the last good
// link, other inputs than it recorded, or an input missing or newer.
TEST(StepCheck, ALinkStepIsDueForTheFirstReasonThatHolds) {
  // A map the link was asked for, as the last link (or a power cut) left it.
  enum Map { kNotAsked, kWritten, kMissing, kEmpty };
  struct Case {
    const char* what;
    const char* record;  // null: none; "/" a folder in its place
    std::vector<std::pair<std::string, int>> files;
    Why why;
    const char* reason;
    int group = 0;
    bool emptied = false;  // a power cut left the program empty
    Map map = kNotAsked;
  } cases[] = {
      {"all older", "game.lcf\na.o\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kUpToDate, "@/game.elf up to date"},
      {"a record written on Windows", "game.lcf\r\na.o\r\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kUpToDate,
       "@/game.elf up to date"},
      {"program missing", "game.lcf\na.o\n", {{"a.o", -5}, {"game.lcf", -5}, {"game.elf", -1000}},
       Why::kOutputMissing, "output @/game.elf missing"},
      {"no record", nullptr, {{"a.o", -5}, {"game.lcf", -5}}, Why::kListMissing,
       "record of the last link's inputs @/game.rec missing"},
      {"an empty record", "", {{"a.o", -5}, {"game.lcf", -5}}, Why::kListUnusable,
       "record of the last link's inputs @/game.rec unusable (it is empty)"},
      {"a folder for a record", "/", {{"a.o", -5}, {"game.lcf", -5}}, Why::kListUnusable,
       "record of the last link's inputs @/game.rec unusable (cannot read it: Is a directory)"},
      {"an object added since", "game.lcf\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kInputsChanged,
       "link inputs changed (a.o added)"},
      {"an object removed since", "game.lcf\na.o\nb.o\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kInputsChanged,
       "link inputs changed (b.o removed)"},
      {"the order changed", "a.o\ngame.lcf\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kInputsChanged,
       "link inputs changed (the order changed)"},
      {"an object newer", "game.lcf\na.o\n", {{"a.o", 5}, {"game.lcf", -5}}, Why::kNewer,
       "input @/a.o newer than @/game.elf", 1},
      {"the command file newer", "game.lcf\na.o\n", {{"a.o", -5}, {"game.lcf", 5}}, Why::kNewer,
       "input @/game.lcf newer than @/game.elf", 2},
      {"an object missing", "game.lcf\na.o\n", {{"game.lcf", -5}}, Why::kPrerequisiteMissing,
       "input @/a.o missing", 1},
      {"the program left empty", "game.lcf\na.o\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kOutputEmpty,
       "output @/game.elf empty", 0, true},
      {"the map asked for written", "game.lcf\na.o\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kUpToDate,
       "@/game.elf up to date", 0, false, kWritten},
      {"the map asked for missing", "game.lcf\na.o\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kOutputMissing,
       "output @/game.xMAP missing", 0, false, kMissing},
      {"the map asked for left empty", "game.lcf\na.o\n", {{"a.o", -5}, {"game.lcf", -5}}, Why::kOutputEmpty,
       "output @/game.xMAP empty", 0, false, kEmpty},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScratchFolder dir;
    const std::string root = dir.path().string();
    MakeStep(dir, "game.elf", c.files, c.why == Why::kOutputMissing && c.map == kNotAsked, "game.rec", c.record);
    if (c.emptied) fs::resize_file(dir.path() / "game.elf", 0);
    if (c.map == kWritten || c.map == kEmpty) dir.Write("game.xMAP", c.map == kWritten ? "map" : "");
    // The record keeps the names as the driver gave them; the times are
    // compared where the files are, objects before the command file.
    LinkStep step{.output = dir / "game.elf", .record = dir / "game.rec", .names = {"game.lcf", "a.o"},
                  .inputs = {{dir / "a.o", 1}, {dir / "game.lcf", 2}}};
    if (c.map != kNotAsked) step.alsoWritten.push_back(dir / "game.xMAP");
    const Verdict verdict = CheckLink(step);
    EXPECT_EQ(verdict.why, c.why);
    EXPECT_EQ(verdict.group, c.group);
    EXPECT_EQ(Explain(verdict), Replace(c.reason, "@", root));
  }
}

// The record a good link writes is the one the next check reads; a link
// clears it first, and a place that cannot hold it is named with the
// system's reason.
TEST(StepCheck, TheLinkRecordIsWrittenAndClearedInOnePlace) {
  ScratchFolder dir;
  MakeFiles(dir, {{"game.elf", 0}, {"a b.o", -5}});
  const LinkRecord record(dir / "game.rec");
  const LinkStep step{.output = dir / "game.elf", .record = record.Path(), .names = {"a b.o"},
                      .inputs = {{dir / "a b.o", 1}}};
  EXPECT_EQ(record.Write({"a b.o"}, "input list"), "");
  EXPECT_EQ(vx::testing::ReadText(record.Path()), "a b.o\n");
  EXPECT_FALSE(CheckLink(step).Due());
  EXPECT_EQ(record.Clear(), "");
  EXPECT_FALSE(fs::exists(record.Path()));
  EXPECT_EQ(CheckLink(step).why, Why::kListMissing);
  EXPECT_EQ(record.Clear(), "") << "nothing to clear";
  fs::create_directories(record.Path());
  EXPECT_EQ(record.Clear(), "cannot remove the earlier " + record.Path() + ": Is a directory");
  EXPECT_EQ(record.Write({"a b.o"}, "input list").find("cannot write the input list " + record.Path() + ": "), 0u);
}

// Sources that would write one object are paired with the first that
// writes it, in the order the build names them.
TEST(StepCheck, SourcesThatWouldWriteOneObjectArePaired) {
  const std::vector<ObjectStep> steps = {
      {"a/main.c", "out/main.o"}, {"util.c", "out/util.o"}, {"b/main.c", "out/main.o"},
      {"a/main.c", "out/main.o"},  // named twice: one source
      {"main.s", "out/main.o"},    {"util.cpp", "out/util.o"},
  };
  const std::vector<SharedObject> shared = SharedObjects(steps);
  ASSERT_EQ(shared.size(), 3u);
  const std::pair<std::string, std::string> pairs[] = {{"a/main.c", "b/main.c"}, {"a/main.c", "main.s"},
                                                       {"util.c", "util.cpp"}};
  for (size_t i = 0; i < shared.size(); ++i) {
    EXPECT_EQ(shared[i].first, pairs[i].first) << i;
    EXPECT_EQ(shared[i].second, pairs[i].second) << i;
  }
  EXPECT_EQ(shared[2].object, "out/util.o");
  EXPECT_TRUE(SharedObjects({{"x.c", "x.o"}, {"y.c", "y.o"}}).empty());
}

}  // namespace
}  // namespace vx::step_check
