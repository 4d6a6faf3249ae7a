// Links of projects large enough for the inputs to be read ahead on helper
// threads, each compared with the same link read one file after another
// (a fault plan that refuses allocations keeps the helpers from taking any
// block, so every file is read in turn as in a small project): the output,
// the map, the messages and what is given back must be the same, for good
// projects, for a library made of many objects and for projects with one
// bad file among many good ones.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using testing::ReadBytes;
using testing::RunTool;
using vx::testing::ReadText;

// Enough objects for several helpers.
constexpr int kReadAheadObjects = 48;

// What one link left: its answer, messages, output and map.
struct LinkResult {
  int32_t answer = 0;
  std::vector<std::string> lines;
  std::vector<uint8_t> output;
  std::string map;
  uint64_t helperAllocations = 0;
  bool clean = false;

  bool operator==(const LinkResult& o) const {
    return answer == o.answer && lines == o.lines && output == o.output && map == o.map &&
           clean == o.clean;
  }
};

class InputReadAhead : public testing::WholeLinks {
 protected:
  void SetUp() override {
    WholeLinks::SetUp();
    if (IsSkipped()) return;
    panels_.linker.generateLinkMap = 1;
    // __start calls every object's function; each calls the next one's.
    std::string start = "  .text\n  .globl __start\n__start:\n";
    for (int i = 0; i < kReadAheadObjects; ++i) start += "  bl fn_" + std::to_string(i) + "\n";
    start += "  blr\n";
    objects_.push_back(Asm("start", start));
    for (int i = 0; i < kReadAheadObjects; ++i) {
      std::string n = std::to_string(i), next = std::to_string((i + 1) % kReadAheadObjects);
      objects_.push_back(Asm("obj" + n,
                             "  .text\n  .globl fn_" + n + "\nfn_" + n + ":\n  lis 3, var_" + n +
                                 "@ha\n  lwz 3, var_" + n + "@l(3)\n  b fn_" + next +
                                 "\n  .data\n  .globl var_" + n + "\nvar_" + n + ":\n  .long " +
                                 n + ", fn_" + n + "\n"));
    }
  }

  static void Replace(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  }

  // Makes the project of every object, each read from disk.
  void AddAll() {
    host_.project().files.clear();
    for (const std::string& o : objects_) AddStub(o);
  }

  // Links the project as it stands, read ahead or, with `inTurn`, one file
  // after another; the output of an earlier link, when given, is in place.
  LinkResult LinkOnce(bool inTurn, const std::string& earlierOutput = "") {
    fs::remove(Out(output_));
    fs::remove(Out("app.MAP"));
    if (!earlierOutput.empty()) fs::copy_file(earlierOutput, Out(output_));
    uint64_t helpersBefore = host_.counters().helperAllocations;
    size_t eventsBefore = host_.events().size();
    if (inTurn) host_.faults().allocation = {.at = UINT64_MAX};
    LinkResult r;
    r.answer = LinkAll();
    host_.faults() = {};
    r.lines = Lines(true);
    if (fs::exists(Out(output_))) r.output = ReadBytes(Out(output_));
    if (fs::exists(Out("app.MAP"))) r.map = ReadText(Out("app.MAP"));
    r.helperAllocations = host_.counters().helperAllocations - helpersBefore;
    r.clean = true;
    for (size_t i = eventsBefore; i < host_.events().size(); ++i) {
      auto kind = host_.events()[i].kind;
      if (kind == vx::host::EventKind::Leak || kind == vx::host::EventKind::Problem) r.clean = false;
    }
    return r;
  }

  // Links the project of every object read ahead, then read in turn:
  // both succeed alike, and the helpers read every object the first time
  // only. The first link's result.
  LinkResult LinkAllBothWays() {
    AddAll();
    LinkResult ahead = LinkOnce(false);
    LinkResult inTurn = LinkOnce(true);
    EXPECT_EQ(ahead.answer, 0);
    EXPECT_TRUE(ahead.clean);
    EXPECT_EQ(ahead.helperAllocations, objects_.size());
    EXPECT_EQ(inTurn.helperAllocations, 0u);
    EXPECT_TRUE(ahead == inTurn);
    return ahead;
  }

  std::vector<std::string> objects_;  // start.o first
  std::string output_ = "app.elf";
};

TEST_F(InputReadAhead, AProjectOfManyObjectsLinksAsWhenReadInTurn) {
  LinkResult ahead = LinkAllBothWays();
  // The program is whole: every function made it into the output.
  ASSERT_FALSE(ahead.output.empty());
  EXPECT_NE(SymbolValue("fn_" + std::to_string(kReadAheadObjects - 1)), "missing");
}

TEST_F(InputReadAhead, ALibraryOfManyObjectsIsWrittenAsWhenReadInTurn) {
  panels_.project.projectType = 1;
  output_ = "libmany.a";
  panels_.SetOutputName(output_);
  LinkAllBothWays();
  // GNU ar finds every object in it.
  auto listed = RunTool(scratch_, {testing::kGnuAr, "t", Out(output_)});
  EXPECT_EQ(std::count(listed.out.begin(), listed.out.end(), '\n'),
            static_cast<std::ptrdiff_t>(objects_.size()));
}

TEST_F(InputReadAhead, OneBadFileAmongManyIsReportedAsWhenReadInTurn) {
  const size_t bad = kReadAheadObjects / 2;  // a project file in the middle
  const struct {
    const char* what;
    std::function<void(const std::string& path)> spoil;
    bool links;  // the link still succeeds
  } cases[] = {
      {"a file that has gone", [](const std::string& p) { fs::remove(p); }, false},
      {"a file that is empty", [this](const std::string& p) { Replace(p, ""); }, false},
      {"a folder where the file was",
       [](const std::string& p) {
         fs::remove(p);
         fs::create_directory(p);
       },
       false},
      {"a file that is text", [this](const std::string& p) { Replace(p, "not an object\n"); }, false},
      {"an ELF file cut short",
       [this](const std::string& p) { Replace(p, std::string("\x7f" "ELF\x01\x02\x01", 7) + std::string(60, '\0')); },
       false},
      {"an archive of the object",
       [this](const std::string& p) {
         std::string lib = Archive("lib.a", {objects_[bad]});
         fs::remove(p);
         fs::copy_file(lib, p);
       },
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AddAll();
    // A fresh copy of the object stands in the project, so that the case
    // can spoil it.
    std::string path = scratch_ / ("spoilt" + std::to_string(&c - cases) + ".o");
    fs::copy_file(objects_[bad], path);
    host_.project().files[bad].path = path;
    c.spoil(path);
    LinkResult ahead = LinkOnce(false);
    LinkResult inTurn = LinkOnce(true);
    EXPECT_TRUE(ahead == inTurn);
    EXPECT_GT(ahead.helperAllocations, 0u);
    EXPECT_EQ(inTurn.helperAllocations, 0u);
    EXPECT_TRUE(ahead.clean);
    EXPECT_EQ(ahead.answer == 0, c.links);
    if (!c.links) {
      EXPECT_FALSE(ahead.lines.empty());
      EXPECT_TRUE(ahead.output.empty());
    }
  }
}

TEST_F(InputReadAhead, TheLinksOwnEarlierOutputAmongTheInputsIsLeftOut) {
  AddAll();
  LinkResult first = LinkOnce(false);
  ASSERT_EQ(first.answer, 0);
  // The output stays where it is for the next link to find among its inputs.
  std::string earlier = scratch_ / "earlier.elf";
  fs::copy_file(Out("app.elf"), earlier);
  AddAll();
  int32_t own = AddStub(earlier);
  host_.project().files[static_cast<size_t>(own)].path = Out("app.elf");
  LinkResult ahead = LinkOnce(false, earlier);
  LinkResult inTurn = LinkOnce(true, earlier);
  EXPECT_EQ(ahead.answer, 0);
  EXPECT_GE(ahead.helperAllocations, objects_.size());
  EXPECT_TRUE(ahead == inTurn);
  EXPECT_EQ(ahead.output, first.output);
  EXPECT_TRUE(ahead.clean);
}

}  // namespace
}  // namespace vx::linker
