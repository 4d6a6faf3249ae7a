// Links of projects large enough for the inputs to be read ahead on helper
// threads, each compared with the same link read one file after another
// (a fault plan that refuses allocations keeps the helpers from taking any
// block, so every file is read in turn as in a small project): the output,
// the map, the messages and what is given back must be the same, for good
// projects, for a library made of many objects and for projects with bad
// files among many good ones, whether the damage stops the file from being
// read ahead or is found only once the helper checks the object it read.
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
using testing::Image;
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

  // What rewrites an object with `damage` done to it.
  static std::function<void(const std::string&)> Damaging(void (*damage)(Image&)) {
    return [damage](const std::string& path) {
      Image m{ReadBytes(path)};
      damage(m);
      Replace(path, std::string(m.b.begin(), m.b.end()));
    };
  }

  // Damage that the reading finds in a whole object file: named as the
  // link comes to it, the first three as it loads the files, the rest as
  // it reads their symbols.
  static void OtherMachine(Image& m) { m.Put16(18, 3); }
  static void Executable(Image& m) { m.Put16(16, 2); }
  static void SectionHeadersOfTheWrongSize(Image& m) { m.Put16(46, 20); }
  static void ContentsPastTheEnd(Image& m) { m.Put32(m.Section(1) + 20, 0xFFFFFF00); }
  static void RelocationOfASymbolPastTheTable(Image& m) {
    m.Put32(m.Get32(m.Section(m.FirstOfType(4)) + 16) + 4, 0x00FFFF0A);
  }
  static void SymbolRunningPastItsSection(Image& m) { m.Put32(m.SymbolOf(m.Progbits(false), false) + 8, 0x41); }
  // An error that lets the reading go on.
  static void BindingTheLinkerDoesNotKnow(Image& m) {
    uint8_t& info = m.b[m.SymbolOf(m.Progbits(false), false) + 12];
    info = static_cast<uint8_t>(0xC0 | (info & 0x0F));
  }

  // Puts a copy of project file `file`, damaged, in its place, named
  // `name`.
  void Spoil(size_t file, const std::string& name, const std::function<void(const std::string&)>& spoil) {
    std::string path = scratch_ / name;
    fs::copy_file(objects_[file], path, fs::copy_options::overwrite_existing);
    host_.project().files[file].path = path;
    spoil(path);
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
    // A block for each object's bytes, and a few for the tables the
    // helpers make of them, from blocks of their own.
    EXPECT_GE(ahead.helperAllocations, objects_.size());
    EXPECT_LE(ahead.helperAllocations, objects_.size() + 4);
    EXPECT_EQ(inTurn.helperAllocations, 0u);
    EXPECT_TRUE(ahead == inTurn);
    return ahead;
  }

  // Links the project as it stands read ahead, then read in turn: both
  // end alike, the helpers read files the first time only. The first
  // link's result.
  LinkResult LinkSpoiltBothWays() {
    LinkResult ahead = LinkOnce(false);
    LinkResult inTurn = LinkOnce(true);
    EXPECT_TRUE(ahead == inTurn);
    EXPECT_GT(ahead.helperAllocations, 0u);
    EXPECT_EQ(inTurn.helperAllocations, 0u);
    EXPECT_TRUE(ahead.clean);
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
      {"an object of another machine", Damaging(OtherMachine), false},
      {"an executable", Damaging(Executable), false},
      {"section headers of the wrong size", Damaging(SectionHeadersOfTheWrongSize), false},
      {"contents past the end", Damaging(ContentsPastTheEnd), false},
      {"a relocation of a symbol past the table", Damaging(RelocationOfASymbolPastTheTable), false},
      {"a symbol running past its section", Damaging(SymbolRunningPastItsSection), false},
      {"a binding the linker does not know", Damaging(BindingTheLinkerDoesNotKnow), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    AddAll();
    // A fresh copy of the object stands in the project, so that the case
    // can spoil it.
    Spoil(bad, "spoilt" + std::to_string(&c - cases) + ".o", c.spoil);
    LinkResult ahead = LinkSpoiltBothWays();
    EXPECT_EQ(ahead.answer == 0, c.links);
    if (!c.links) {
      EXPECT_FALSE(ahead.lines.empty());
      EXPECT_TRUE(ahead.output.empty());
    }
  }
}

// Several damaged objects among many: what is said of each comes in its
// turn, however far the helpers got with the files ahead of the link. The
// loading's warning comes first, then the error the reading goes on after,
// then the damage that ends the link, and nothing of a damaged file after
// that one.
TEST_F(InputReadAhead, SeveralBadFilesAreNamedInTheirTurns) {
  AddAll();
  const struct {
    size_t file;
    void (*damage)(Image&);
  } spoilt[] = {{10, BindingTheLinkerDoesNotKnow},
                {20, RelocationOfASymbolPastTheTable},
                {30, OtherMachine},
                {40, SymbolRunningPastItsSection}};
  for (const auto& s : spoilt) Spoil(s.file, "bad" + std::to_string(s.file) + ".o", Damaging(s.damage));
  LinkResult ahead = LinkSpoiltBothWays();
  EXPECT_NE(ahead.answer, 0);
  auto first = [&](const std::string& name) {
    auto it = std::find_if(ahead.lines.begin(), ahead.lines.end(),
                           [&](const std::string& l) { return l.find(name) != std::string::npos; });
    return it - ahead.lines.begin();
  };
  const auto end = static_cast<std::ptrdiff_t>(ahead.lines.size());
  EXPECT_LT(first("bad30.o"), first("bad10.o")) << ::testing::PrintToString(ahead.lines);
  EXPECT_LT(first("bad10.o"), first("bad20.o")) << ::testing::PrintToString(ahead.lines);
  EXPECT_LT(first("bad20.o"), end) << ::testing::PrintToString(ahead.lines);
  EXPECT_EQ(first("bad40.o"), end) << ::testing::PrintToString(ahead.lines);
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
