// Libraries written by the library request, read back by GNU ar and nm run
// as programs: the member names in order (short, exactly 15 characters and
// long ones), every member byte for byte, and the symbol index, for big- and
// little-endian objects of odd and even sizes.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using testing::LinkInputs;
using testing::ReadBytes;
using testing::RunTool;

constexpr char kGnuNm[] = "/usr/bin/powerpc-linux-gnu-nm";

struct MemberSource {
  const char* name;  // the object's file name
  const char* text;
  bool oddSize;  // one byte is added after the object's last table
};

// Global, weak and common definitions go into the index; locals and
// undefined references do not.
const MemberSource kMembers[] = {
    {"a.o", " .text\n .globl alpha\nalpha: bl outside\n blr\nhidden: blr\n", false},
    {"fifteen_chars.o", " .data\n .globl beta\n .weak gamma\nbeta: .long 1\ngamma: .long 2\n",
     true},
    {"sixteen_chars1.o", " .text\n .globl delta\ndelta: blr\n .comm shared,8,4\n", false},
    {"seventeen_chars.o", " .text\n .globl epsilon\nepsilon: nop\n blr\n", true},
};
const std::vector<std::string> kIndexed = {"alpha in a.o",
                                           "beta in fifteen_chars.o",
                                           "gamma in fifteen_chars.o",
                                           "delta in sixteen_chars1.o",
                                           "shared in sixteen_chars1.o",
                                           "epsilon in seventeen_chars.o"};

class Libraries : public LinkInputs, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    LinkInputs::SetUp();
    panels_.project.projectType = 1;
    panels_.SetOutputName("libparts.a");
  }
  // Assembles the members (in their own folder, so their names are the
  // names the library must show) and adds them as project files.
  std::vector<std::string> AddMembers(const std::vector<MemberSource>& sources, bool little) {
    std::vector<std::string> objects;
    for (const MemberSource& m : sources) {
      std::string stem = std::string(m.name).substr(0, std::strlen(m.name) - 2);
      std::string o = Asm(stem, m.text, little);
      if (m.oddSize) std::ofstream(o, std::ios::binary | std::ios::app) << '!';
      objects.push_back(o);
      AddStub(o);
    }
    return objects;
  }
  int32_t Build(bool little) {
    panels_.project.byteOrder = little ? 0 : 1;
    Install(panels_);
    firstEvent_ = host_.events().size();
    return Run(0).doneResult;
  }
  std::vector<std::string> ArLines(const std::vector<std::string>& args) {
    auto r = RunTool(scratch_, args);
    EXPECT_EQ(r.err, "");
    std::vector<std::string> out;
    std::istringstream in(r.out);
    for (std::string l; std::getline(in, l);) out.push_back(l);
    return out;
  }
  // The "Archive index:" lines of nm -s.
  std::vector<std::string> Index(const std::string& library) {
    std::vector<std::string> out;
    bool in = false;
    for (const std::string& l : ArLines({kGnuNm, "-s", library})) {
      if (l == "Archive index:") {
        in = true;
        continue;
      }
      if (in && l.empty()) break;
      if (in) out.push_back(l);
    }
    return out;
  }
};

TEST_P(Libraries, GnuArAndNmReadBackWhatWasPutIn) {
  const bool little = GetParam();
  std::vector<MemberSource> sources(std::begin(kMembers), std::end(kMembers));
  std::vector<std::string> objects = AddMembers(sources, little);
  // A stored object (as a compiler leaves it) is a member too, under its
  // object name.
  std::string stored = Asm("stored", " .text\n .globl zeta\nzeta: blr\n", little);
  AddStored(scratch_ / "stored.c", ReadBytes(stored));
  ASSERT_EQ(Build(little), 0) << ::testing::PrintToString(Lines());
  std::string library = Out("libparts.a");

  std::vector<std::string> names = ArLines({testing::kGnuAr, "t", library});
  EXPECT_EQ(names, (std::vector<std::string>{"a.o", "fifteen_chars.o", "sixteen_chars1.o",
                                             "seventeen_chars.o", "stored.o"}));
  // Every member may be read by whoever extracts it, as GNU ar writes it.
  for (const std::string& l : ArLines({testing::kGnuAr, "tv", library}))
    EXPECT_EQ(l.substr(0, 14), "rw-r--r-- 0/0 ") << l;
  for (size_t i = 0; i < objects.size(); ++i) {
    auto r = RunTool(scratch_, {testing::kGnuAr, "p", library, sources[i].name});
    EXPECT_EQ(testing::Bytes(r.out), ReadBytes(objects[i])) << sources[i].name;
  }
  EXPECT_EQ(testing::Bytes(RunTool(scratch_, {testing::kGnuAr, "p", library, "stored.o"}).out),
            ReadBytes(stored));

  std::vector<std::string> expected = kIndexed;
  expected.push_back("zeta in stored.o");
  EXPECT_EQ(Index(library), expected);

  // The long-name table holds the two long names, and the index's size
  // field counts its entry count too. Both bodies are of odd length here,
  // and both are padded to an even size that their size fields count (a
  // NUL after the index's names, a line end after the table), with blank
  // date, owner, group and mode in the table's header, as GNU ar writes
  // them; GNU readelf then reads every member.
  std::vector<uint8_t> bytes = ReadBytes(library);
  std::string text(bytes.begin(), bytes.end());
  EXPECT_NE(text.find("sixteen_chars1.o/\nseventeen_chars.o/\n\n"), std::string::npos);
  EXPECT_NE(text.find("fifteen_chars.o/"), std::string::npos);
  uint32_t indexSize = static_cast<uint32_t>(std::stoul(text.substr(8 + 48, 10)));
  uint32_t count =
      uint32_t{bytes[68]} << 24 | uint32_t{bytes[69]} << 16 | uint32_t{bytes[70]} << 8 | bytes[71];
  size_t namesSize = 0;
  for (const std::string& e : expected) namesSize += e.substr(0, e.find(' ')).size() + 1;
  EXPECT_EQ(count, expected.size());
  ASSERT_EQ((4 + 4 * count + namesSize) % 2, 1u);
  EXPECT_EQ(indexSize, 4 + 4 * count + namesSize + 1);
  EXPECT_EQ(bytes[68 + indexSize - 1], 0);
  const size_t table = 68 + indexSize;
  EXPECT_EQ(text.substr(table, 60), "//" + std::string(46, ' ') + "38        `\n");
  auto readelf = RunTool(scratch_, {testing::kGnuReadelf, "-h", library});
  EXPECT_EQ(readelf.err, "");
  EXPECT_NE(readelf.out.find("File: " + library + "(seventeen_chars.o)"), std::string::npos)
      << readelf.out;
  EXPECT_TRUE(Clean());
}

INSTANTIATE_TEST_SUITE_P(ByteOrders, Libraries, ::testing::Values(false, true),
                         [](const auto& info) {
                           return info.param ? "LittleEndian" : "BigEndian";
                         });

TEST_F(Libraries, WithoutGlobalDefinitionsThereIsNoIndex) {
  std::vector<std::string> objects =
      AddMembers({{"local_only.o", " .text\nquiet: blr\n .data\n .long 3\n", true},
                  {"refs.o", " .text\n bl elsewhere\n", false}},
                 false);
  ASSERT_EQ(Build(false), 0) << ::testing::PrintToString(Lines());
  std::string library = Out("libparts.a");
  std::vector<uint8_t> bytes = ReadBytes(library);
  // The first member follows the magic at once.
  EXPECT_EQ(std::string(bytes.begin() + 8, bytes.begin() + 24), "local_only.o/   ");
  EXPECT_EQ(ArLines({testing::kGnuAr, "t", library}),
            (std::vector<std::string>{"local_only.o", "refs.o"}));
  EXPECT_EQ(testing::Bytes(RunTool(scratch_, {testing::kGnuAr, "p", library, "refs.o"}).out),
            ReadBytes(objects[1]));
  EXPECT_TRUE(Clean());
}

TEST_F(Libraries, ALibraryTheLinkerWroteIsLinkedFrom) {
  AddMembers(
      {{"callee_object_file.o",
        " .text\n .globl callee\n .type callee,@function\ncallee: blr\n .size callee,4\n", true}},
      false);
  ASSERT_EQ(Build(false), 0) << ::testing::PrintToString(Lines());
  // Linked by GNU ld as an archive: the index leads it to the member.
  std::string entry = Asm("entry", " .text\n .globl __start\n__start: bl callee\n blr\n");
  RunTool(scratch_,
          {testing::kGnuLd, "-o", scratch_ / "gnu.elf", "-e", "__start", entry, Out("libparts.a")});
  EXPECT_TRUE(fs::exists(scratch_ / "gnu.elf"));
  // And by this linker, which reads the long-name table for the member.
  auto r = vx::testing::RunProgram(
      {VXLD_PROGRAM, "-o", scratch_ / "ours.elf", entry, Out("libparts.a")}, scratch_.path());
  EXPECT_EQ(r.exitCode, 0) << r.err;
}

// A write that fails, memory that runs out or a user break, at each step of
// the request: the request fails, says why (a break says nothing), gives
// everything back and leaves no library of its own behind (a refused write
// leaves an earlier library as it was).
TEST_F(Libraries, EveryFailureLeavesNoLibraryBehind) {
  AddMembers({{"one.o", " .text\n .globl one\none: blr\n", false},
              {"a_member_with_a_long_name.o", " .data\n .globl two\ntwo: .long 2\n", true}},
             false);
  {
    host_.faults().fileWrite = {.at = 1};
    EXPECT_NE(Build(false), 0);
    host_.faults() = {};
    ASSERT_FALSE(Lines().empty());
    EXPECT_EQ(Lines()[0], "Can't write application 'libparts.a'. | the disk is full");
    EXPECT_FALSE(fs::exists(Out("libparts.a")));
  }
  {
    host_.faults().userBreak = {.at = 1, .onward = true};
    EXPECT_EQ(Build(false), kAbortUserBreak);
    host_.faults() = {};
    EXPECT_EQ(Lines(), std::vector<std::string>{});
    EXPECT_FALSE(fs::exists(Out("libparts.a")));
  }
  for (int n = 1; n <= 12; ++n) {
    for (bool write : {false, true}) {
      SCOPED_TRACE((write ? "write " : "allocation ") + std::to_string(n));
      const bool existed = fs::exists(Out("libparts.a"));
      const std::string earlier = existed ? vx::testing::ReadText(Out("libparts.a")) : "";
      (write ? host_.faults().fileWrite : host_.faults().allocation) = {.at = uint64_t(n), .onward = true};
      int32_t result = Build(false);
      host_.faults() = {};
      if (result != 0) {
        if (write && existed)
          EXPECT_TRUE(vx::testing::ReadText(Out("libparts.a")) == earlier);
        else
          EXPECT_FALSE(fs::exists(Out("libparts.a")));
        EXPECT_FALSE(Lines().empty());
      }
    }
  }
  // Afterwards a request without faults succeeds.
  EXPECT_EQ(Build(false), 0);
  EXPECT_TRUE(fs::exists(Out("libparts.a")));
  EXPECT_TRUE(Clean());
}

// A member whose name refers into the long-name table at an offset past it
// is a damaged archive, refused with the archive's name.
TEST_F(LinkInputs, ALongNameReferencePastTheTableIsRefused) {
  std::string member = Asm("a_long_member_name", " .text\n .globl __start\n__start: blr\n");
  std::string archive = Archive("damaged.a", {member});
  std::vector<uint8_t> bytes = ReadBytes(archive);
  std::string text(bytes.begin(), bytes.end());
  size_t at = text.find("/0              ");
  ASSERT_NE(at, std::string::npos);
  std::memcpy(&bytes[at], "/9999           ", 16);
  std::ofstream(archive, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  AddStub(archive);
  EXPECT_EQ(Link(), kAbortDescribed);
  EXPECT_EQ(Lines(), std::vector<std::string>{
                         "Corrupted library file 'damaged.a'. | member '/9999' at byte 90 names "
                         "its long name at offset 9999, outside the long-name table"});
  EXPECT_FALSE(inspected_);
}

}  // namespace
}  // namespace vx::linker
