// The link driver: its checks in order, what a failed link leaves on disk,
// and the link map's lines. The links here are whole link requests of small
// GNU-assembled projects through the real driver, each failure brought
// about by an input that causes it or by the host's fault points for a
// user break, memory running out and a failed write.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <new>

#include "link_driver.h"
#include "link_inputs_fixture.h"
#include "link_map.h"
#include "messages.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using testing::RunTool;
using vx::testing::ReadText;

constexpr char kStart[] = "  .text\n  .p2align 2\n  .globl __start\n__start:\n  blr\n";

class Driver : public testing::LinkInputs {
 protected:
  void SetUp() override {
    LinkInputs::SetUp();
    if (IsSkipped()) return;
    panels_.linker.generateLinkMap = 1;
    panels_.linker.generateSRecords = 1;
    panels_.linker.srecLineLength = 36;
    panels_.linker.srecLineEnd = 1;
  }

  // Makes the project of the given sources (start.o alone by default), in
  // the byte order the project panel gives.
  void Project(const std::vector<std::pair<std::string, std::string>>& sources = {
                   {"start", kStart}}) {
    host_.project().files.clear();
    const bool little = panels_.project.byteOrder == 0;
    for (const auto& [name, text] : sources) AddStub(Asm(name, text, little));
  }

  // A link request of the project, as the host makes it.
  const vx::host::RequestRecord& Link() {
    if (host_.project().files.empty()) Project();
    Install(panels_);
    firstEvent_ = host_.events().size();
    return Run(0, 0);
  }

  std::vector<std::string> StatusLines() const {
    std::vector<std::string> out;
    for (size_t i = firstEvent_; i < host_.events().size(); ++i)
      if (host_.events()[i].kind == vx::host::EventKind::Status)
        out.push_back(host_.events()[i].text1);
    return out;
  }
};

// What dead-stripping writes to the map for the one object.
constexpr char kMapHeader[] = "Link map of __start\r\n";
constexpr char kStripLines[] =
    "  1] __start (notype,global) found in start.o \r\n"
    "   2] .text (section,local) found in start.o \r\n"
    "  1] .data (section,local) found in start.o \r\n"
    "   2] .data (section,local) found in start.o \r\n"
    "  1] .bss (section,local) found in start.o \r\n"
    "   2] .bss (section,local) found in start.o \r\n";

TEST_F(Driver, ASuccessfulLinkKeepsOutputMapAndSRecords) {
  const uint64_t writes = host_.counters().fileWrites;
  const auto& r = Link();
  EXPECT_EQ(r.doneResult, 0) << ::testing::PrintToString(Lines());
  // Each file goes out in large writes, not one for each piece or line:
  // the program's body and then its header, the S-records, the map.
  EXPECT_LE(host_.counters().fileWrites - writes, 4u);
  // A program GNU readelf reads, the map of the link and the S-records.
  auto header = RunTool(scratch_, {testing::kGnuReadelf, "-h", Out("app.elf")});
  EXPECT_NE(header.out.find("EXEC (Executable file)"), std::string::npos) << header.out;
  EXPECT_EQ(ReadText(Out("app.MAP")).rfind(std::string(kMapHeader) + kStripLines, 0), 0u);
  EXPECT_EQ(ReadText(Out("app.sxr")).rfind("S0", 0), 0u);
  // The status lines the link shows: its phases in order, then one line for
  // every section as it is laid out and as it is written.
  const std::vector<std::string> status = StatusLines();
  ASSERT_GT(status.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(status.begin(), status.begin() + 3),
            (std::vector<std::string>{"Linking: \"app.elf\"", "Optimizing: \"app.elf\"",
                                      "Writing: \"app.elf\""}));
  std::vector<std::string> laidOut, written;
  for (size_t i = 3; i < status.size(); ++i) {
    const std::string layout = "Layout: \"app.elf\" (", writing = "Writing: \"app.elf\" (";
    const bool isLayout = status[i].rfind(layout, 0) == 0;
    ASSERT_TRUE(isLayout || status[i].rfind(writing, 0) == 0) << status[i];
    const size_t from = (isLayout ? layout : writing).size();
    (isLayout ? laidOut : written).push_back(status[i].substr(from, status[i].size() - from - 1));
  }
  for (const char* name : {".text", ".data", ".bss"})
    EXPECT_NE(std::find(laidOut.begin(), laidOut.end(), name), laidOut.end()) << name;
  EXPECT_NE(std::find(written.begin(), written.end(), ".text"), written.end());
  EXPECT_TRUE(Clean());
}

TEST_F(Driver, EveryFailureDeletesOutputAndSRecordsAndKeepsTheMap) {
  const struct {
    const char* what;
    std::vector<std::pair<std::string, std::string>> sources;
    vx::host::FaultPlan faults;
    int32_t code;
    std::vector<std::string> messages;
    const char* mapHas = "";  // a line the map keeps
  } cases[] = {
      {"an error counted while reading",
       {{"start", kStart}, {"one", "  .text\n  .globl dup\ndup:\n  blr\n"},
        {"two", "  .text\n  .globl dup\ndup:\n  blr\n"}},
       {},
       kAbortDescribed,
       {"multiply-defined: 'dup' in two.o | Previously defined in one.o"}},
      {"an unresolved reference found while writing",
       {{"start", "  .text\n  .globl __start\n__start:\n  bl foo\n  blr\n"}},
       {},
       kAbortDescribed,
       {"undefined: 'foo' | Referenced from '__start' in start.o"},
       "  1] __start (notype,global) found in start.o \r\n>>> SYMBOL NOT FOUND: foo\r\n"},
      {"an error counted while writing",
       {{"start", "  .text\n  .globl __start\n__start:\n  lwz 3,far(0)\n  blr\n"
                  "  .data\n  .space 0x8000\n  .globl far\nfar:\n  .long 1\n"}},
       {},
       kAbortDescribed,
       {"Relocation (3) of symbol 'far'\rin 'start.o'\ris out of range. | R_PPC_ADDR16 at "
        "'__start'+0x2 needs 0x18008, beyond its field's reach of -0x8000 to 0x7ffc."}},
      {"a write that fails, named with its reason",
       {{"start", kStart}},
       {.fileWrite = {.at = 2}},
       kDiskFull,
       {"Can't write application 'app.elf'. | the disk is full", "Link failed."}},
      {"a user break", {{"start", kStart}}, {.userBreak = {.at = 1}}, kAbortUserBreak, {}},
      {"memory running out",
       {{"start", kStart}},
       {.allocation = {.at = 1, .onward = true}},
       kAbortOutOfMemory,
       {"Link failed."}},
  };
  size_t alerts = Alerts().size();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Project(c.sources);
    host_.faults() = c.faults;
    const auto& r = Link();
    host_.faults() = {};
    EXPECT_EQ(r.doneResult, static_cast<int16_t>(c.code));
    EXPECT_EQ(Lines(), c.messages);
    EXPECT_FALSE(fs::exists(Out("app.elf")));
    EXPECT_FALSE(fs::exists(Out("app.sxr")));
    const std::string map = ReadText(Out("app.MAP"));
    EXPECT_EQ(map.rfind("Link map of __start\r\n", 0), 0u);
    EXPECT_NE(map.find(c.mapHas), std::string::npos) << map;
    // A counted failure shows "Link failed." in an alert, and a write the
    // system refused the host's own "cannot write"; a break shows nothing.
    const size_t shown = Alerts().size() - alerts;
    alerts = Alerts().size();
    EXPECT_EQ(shown, c.code == kAbortDescribed || c.code == kDiskFull ? 1u : 0u);
    if (c.code == kDiskFull && shown == 1) {
      EXPECT_NE(Alerts().back().find("app.elf': No space left on device"), std::string::npos)
          << Alerts().back();
    }
  }
  EXPECT_TRUE(Clean());
}

TEST_F(Driver, NoEntryPointStopsBeforeAnyFileIsMade) {
  panels_.linker.entryName[0] = 0;
  Install(panels_);
  const auto& r = Run(0, 0);
  EXPECT_EQ(r.doneResult, kAbortDescribed);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"application has no main entry-point"});
  EXPECT_TRUE(fs::is_empty(scratch_.path() / "out"));
}

TEST_F(Driver, AnEarlierOutputSurvivesALinkThatFailsBeforeMakingItsOwn) {
  scratch_.Write("out/app.elf", "from the last good link");
  panels_.linker.entryName[0] = 0;
  Install(panels_);
  Run(0, 0);
  EXPECT_EQ(ReadText(Out("app.elf")), "from the last good link");
}

TEST_F(Driver, OutOfMemoryOrAFailedWriteAtEachStepEndsTheLinkCleanly) {
  // The fault plan refuses the Nth allocation or file write of the run; each
  // way out must give back everything and leave no output of its own
  // behind (a refused write leaves an earlier output as it was).
  Project();
  for (int n = 1; n <= 6; ++n) {
    for (bool write : {false, true}) {
      SCOPED_TRACE((write ? "write " : "allocation ") + std::to_string(n));
      const bool existed = fs::exists(Out("app.elf"));
      const std::string earlier = existed ? ReadText(Out("app.elf")) : "";
      (write ? host_.faults().fileWrite : host_.faults().allocation) = {.at = uint64_t(n), .onward = true};
      const auto& r = Link();
      host_.faults() = {};
      if (r.doneResult != 0) {
        if (write && existed)
          EXPECT_TRUE(ReadText(Out("app.elf")) == earlier);
        else
          EXPECT_FALSE(fs::exists(Out("app.elf")));
      }
    }
  }
  EXPECT_TRUE(Clean());
}

// A link after a failed one in the same plug-in starts from a fresh state:
// nothing of the earlier link's errors carries over.
TEST_F(Driver, ALinkAfterAFailedOneStartsFromNothing) {
  Project({{"start", kStart}, {"one", "  .text\n  .globl dup\ndup:\n  blr\n"},
           {"two", "  .text\n  .globl dup\ndup:\n  blr\n"}});
  EXPECT_EQ(Link().doneResult, kAbortDescribed);
  Project();
  const auto& r = Link();
  EXPECT_EQ(r.doneResult, 0);
  EXPECT_EQ(Lines(), std::vector<std::string>{});
}

TEST_F(Driver, TheOutputHeader) {
  panels_.project.byteOrder = 0;
  ASSERT_EQ(Link().doneResult, 0) << ::testing::PrintToString(Lines());
  std::string bytes = ReadText(Out("app.elf"));
  ASSERT_GE(bytes.size(), 52u);
  Elf32Ehdr h;
  std::memcpy(&h, bytes.data(), sizeof h);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(h.e_ident), 7), "\x7F" "ELF\x01\x01\x01");
  EXPECT_EQ(h.e_type, 2);
  EXPECT_EQ(h.e_machine, 20);
  EXPECT_EQ(h.e_flags, 0x80000000u);
  EXPECT_EQ(h.e_ehsize, 52);
  EXPECT_EQ(h.e_phentsize, 32);
  EXPECT_EQ(h.e_shentsize, 40);
  // GNU readelf agrees on the byte order and the entry.
  auto header = RunTool(scratch_, {testing::kGnuReadelf, "-h", Out("app.elf")});
  EXPECT_NE(header.out.find("little endian"), std::string::npos) << header.out;
  EXPECT_NE(header.out.find("Entry point address:               0x10000"), std::string::npos)
      << header.out;
}

TEST_F(Driver, MapLinesAndLayoutListing) {
  Project({{"start", "  .text\n  .p2align 2\n  .globl __start\n  .type __start,@function\n"
                     "__start:\n  bl main\n  .globl main\n  .type main,@function\n"
                     "  .size __start,4\nmain:\n  bl foo\n  blr\n  .size main,8\n"
                     "  .globl foo\nfoo:\n  blr\n"}});
  ASSERT_EQ(Link().doneResult, 0) << ::testing::PrintToString(Lines());
  const std::string map = ReadText(Out("app.MAP"));
  // The tree of what the entry reaches, one level deeper a call ...
  EXPECT_EQ(map.rfind(std::string(kMapHeader) +
                          "  1] __start (func,global) found in start.o \r\n"
                          "   2] main (func,global) found in start.o \r\n"
                          "    3] foo (notype,global) found in start.o \r\n"
                          "     4] .text (section,local) found in start.o \r\n"
                          "  1] .data (section,local) found in start.o \r\n",
                      0),
            0u)
      << map;
  // ... and each section's layout: offset, size, address, alignment.
  EXPECT_NE(map.find("\r\n\r\n.text section layout\r\n"
                     "  Starting        Virtual\r\n"
                     "  address  Size   address\r\n"
                     "  -----------------------\r\n"
                     "  00000000 000010 00010000  1 .text \tstart.o \r\n"
                     "  00000000 000004 00010000  4 __start \tstart.o \r\n"
                     "  00000004 000008 00010004  4 main \tstart.o \r\n"
                     "  0000000c 000000 0001000c foo (entry of .text) \tstart.o \r\n"),
            std::string::npos)
      << map;
}

// Map lines gather in memory and go out in large writes; a map many times
// larger than what waits in memory must still be whole and in order, a
// failed link must keep every line made before it failed, and a write of
// the map that fails must fail the link with the map's message. These
// tests want the map writer alone: they open the link's files and write
// their lines, under the link's abort point.
class MapWriter : public Driver {
 protected:
  const vx::host::RequestRecord& WriteMap(void (*lines)(Linker&), bool fail = false) {
    Install(panels_);
    lines_ = lines;
    fail_ = fail;
    firstEvent_ = host_.events().size();
    return RunLink([](Linker& l) {
      OpenLink(l);
      if (lines_ != nullptr) lines_(l);
      if (fail_) {
        ReportCountedError(l, kMsgInvalidObjectCode);
        FailAfterMap(l);
      }
    });
  }
  static inline void (*lines_)(Linker&) = nullptr;
  static inline bool fail_ = false;
};

// A table of the standard library that cannot grow (a vector the host's
// pools do not serve) ends the link as memory running out does.
TEST_F(MapWriter, ATableThatCannotGrowEndsTheLinkAsMemoryRunningOut) {
  Install(panels_);
  firstEvent_ = host_.events().size();
  const auto& r = RunLink([](Linker& l) {
    OpenLink(l);
    MapPrintf(l, "before\r\n");
    throw std::bad_alloc();
  });
  EXPECT_EQ(r.doneResult, static_cast<int16_t>(kAbortOutOfMemory));
  EXPECT_EQ(Lines(), std::vector<std::string>{"Link failed."});
  EXPECT_FALSE(fs::exists(Out("app.elf")));
}

void ManyMapLines(Linker& l) {
  for (int i = 0; i < 40000; ++i) MapPrintf(l, "line %05d of a long map\r\n", i);
}

std::string ManyMapLinesText() {
  std::string text;
  char line[64];
  for (int i = 0; i < 40000; ++i) {
    std::snprintf(line, sizeof line, "line %05d of a long map\r\n", i);
    text += line;
  }
  return text;
}

TEST_F(MapWriter, ALongMapIsWholeInOrderAndItsFailedWriteFailsTheLink) {
  const std::string lines = ManyMapLinesText();
  ASSERT_GT(lines.size(), 3u * 256 * 1024);
  Project();

  const auto& ok = WriteMap(&ManyMapLines);
  EXPECT_EQ(ok.doneResult, 0);
  EXPECT_EQ(ReadText(Out("app.MAP")), kMapHeader + lines);

  const auto& failed = WriteMap(&ManyMapLines, true);
  EXPECT_EQ(failed.doneResult, kAbortDescribed);
  EXPECT_EQ(ReadText(Out("app.MAP")), kMapHeader + lines);

  // Every write of the run fails from the first on (without S-records,
  // whose file would fail first): the map's first write comes in the middle
  // of the lines, or at the end of the link when the lines are few.
  panels_.linker.generateSRecords = 0;
  for (void (*lines)(Linker&) : {&ManyMapLines, static_cast<void (*)(Linker&)>(nullptr)}) {
    SCOPED_TRACE(lines != nullptr ? "long map" : "short map");
    host_.faults().fileWrite = {.at = 1, .onward = true};
    const auto& r = WriteMap(lines);
    host_.faults() = {};
    EXPECT_NE(r.doneResult, 0);
    EXPECT_FALSE(fs::exists(Out("app.elf")));
    const auto texts = MessageTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Can't write link map 'app.MAP'."),
              texts.end());
  }
  EXPECT_TRUE(Clean());
}

// The walk's lines: an indent a blank for each level and one more, the
// depth, the name, the type and binding, the file and the member. Their
// indents make most of a large map's bytes, and the map's buffers are used
// again and again: 12 MB of lines, three times what all of them hold, the
// depth rising and falling, a line split across buffers now and then, and
// lines of every other kind between, which the lines still waiting for
// what they read come before.
struct WalkRecords {
  static constexpr int kRecords = 7, kObjects = 4;
  std::string names[kRecords] = {"f", "f12_34", "a_rather_longer_name_of_a_function",
                                 std::string(700, 'n'), "", "g", "h"};
  const uint8_t infos[kRecords] = {0x12, 0x11, 0x22, 0x03, 0xD1, 0x35, 0x00};
  Elf32Sym entries[kRecords] = {};
  LinkSymbol records[kRecords] = {};
  char file[8] = "m.o", library[8] = "lib.a";
  InputFile inputs[2];
  ArHeader header{};
  ObjectFileEntry objects[kObjects] = {};

  WalkRecords() {
    for (int i = 0; i < kRecords; ++i) {
      entries[i].st_info = infos[i];
      records[i].elfSymbol = &entries[i];
      records[i].name = i == 4 ? nullptr : names[i].c_str();  // shown as "(null)"
    }
    inputs[0].name = file;
    inputs[1].name = library;
    objects[0].inputFile = &inputs[0];
    objects[1].inputFile = &inputs[1];  // a member
    objects[1].archiveMember = &header;
    objects[1].memberName = "x.o";
    objects[2].inputFile = &inputs[1];  // a member without a name
    objects[2].archiveMember = &header;
    // objects[3] has no input: no file either.
  }
  static WalkRecords& Get() {
    static WalkRecords r;
    return r;
  }
  static std::string Line(int i, int depth) {
    static constexpr const char* kKinds[kRecords] = {
        " (func,global) found in ",    " (object,global) found in ", " (func,weak) found in ",
        " (section,local) found in ",  " (object,multidef) found in ",
        " (unknown,unknown) found in ", " (notype,local) found in "};
    static constexpr const char* kFiles[kObjects] = {"m.o ", "lib.a x.o", "lib.a ", " "};
    const int r = i % kRecords;
    return std::string(static_cast<size_t>(depth) + 1, ' ') + std::to_string(depth) + "] " +
           (r == 4 ? std::string("(null)") : Get().names[r]) + kKinds[r] + kFiles[i % kObjects] +
           "\r\n";
  }
};

void DeepWalkLines(Linker& l) {
  WalkRecords& w = WalkRecords::Get();
  for (int i = 0; i < 12000; ++i) {
    const int depth = (i * 7) % 1900;
    MapWalkLine(l, w.records[i % WalkRecords::kRecords], w.objects[i % WalkRecords::kObjects],
                depth);
    if (i % 97 == 0) {
      MapBlanks(l, static_cast<size_t>(depth) + 3);
      MapPrintf(l, "%d duplicates\r\n", i);
    }
    if (i % 89 == 0) {
      MapWalkIndent(l, depth);
      MapPrintf(l, "s%d found as linker generated symbol\r\n", i);
    }
  }
}

std::string DeepWalkText(int lines = 12000) {
  std::string text;
  for (int i = 0; i < lines; ++i) {
    const int depth = (i * 7) % 1900;
    text += WalkRecords::Line(i, depth);
    if (i % 97 == 0)
      text += std::string(static_cast<size_t>(depth) + 3, ' ') + std::to_string(i) + " duplicates\r\n";
    if (i % 89 == 0)
      text += std::string(static_cast<size_t>(depth) + 1, ' ') + std::to_string(depth) + "] s" +
              std::to_string(i) + " found as linker generated symbol\r\n";
  }
  return text;
}

TEST_F(MapWriter, DeepIndentsAreWholeInOrderAcrossManyBuffers) {
  const std::string lines = DeepWalkText();
  ASSERT_GT(lines.size(), size_t{10} << 20);
  Project();
  const auto& r = WriteMap(&DeepWalkLines);
  EXPECT_EQ(r.doneResult, 0);
  const std::string map = ReadText(Out("app.MAP"));
  EXPECT_EQ(map.size(), sizeof kMapHeader - 1 + lines.size());
  EXPECT_TRUE(map == kMapHeader + lines);
}

// A link that ends while walk lines wait for what they read (here a user's
// break, which writes nothing more) still leaves them in the map, after
// every line before them; so does one that fails the usual way.
TEST_F(MapWriter, WalkLinesStillWaitingEndTheMapOfAFailedLink) {
  Project();
  for (const int lines : {3, 40, 1000}) {
    SCOPED_TRACE(lines);
    static int count = 0;
    count = lines;
    const auto& broken = WriteMap([](Linker& l) {
      WalkRecords& w = WalkRecords::Get();
      for (int i = 0; i < count; ++i)
        MapWalkLine(l, w.records[i % WalkRecords::kRecords], w.objects[i % WalkRecords::kObjects],
                    (i * 7) % 1900);
      FatalAbort(l);
    });
    EXPECT_EQ(broken.doneResult, kAbortUserBreak);
    std::string expected = kMapHeader;
    for (int i = 0; i < lines; ++i) expected += WalkRecords::Line(i, (i * 7) % 1900);
    EXPECT_TRUE(ReadText(Out("app.MAP")) == expected);

    const auto& failed = WriteMap(
        [](Linker& l) {
          WalkRecords& w = WalkRecords::Get();
          for (int i = 0; i < count; ++i)
            MapWalkLine(l, w.records[i % WalkRecords::kRecords],
                        w.objects[i % WalkRecords::kObjects], (i * 7) % 1900);
        },
        true);
    EXPECT_EQ(failed.doneResult, kAbortDescribed);
    EXPECT_TRUE(ReadText(Out("app.MAP")) == expected);
  }
  EXPECT_TRUE(Clean());
}

// A layout line is made without a format, as "  %08x %06x %08x %2i %s \t%s
// %s\r\n" makes it: sizes of six digits and more, numbers of one digit and
// more, names missing.
struct LayoutCase {
  uint32_t start, size, address;
  int32_t number;
  const char *symbol, *file, *member;
};
constexpr LayoutCase kLayoutCases[] = {
    {0, 0, 0, 1, "f", "m.o", ""},
    {0x1b0a70, 0x14, 0x1c0a70, 4, "f1764_7", "m1764.o", ""},
    {0xffffffff, 0xabcdef, 0x80000000, 10, "g", "lib.a", "x.o"},
    {0x10, 0x1000000, 0x12345678, 128, "big", "m.o", ""},
    {0x20, 0xfedcba98, 0x9abcdef0, -3, nullptr, nullptr, nullptr},
    {0x30, 0x0fffffff, 0x1, 2147483647, "s", "m.o", "member.o"},
};

std::string LayoutCasesText() {
  std::string text;
  for (const LayoutCase& c : kLayoutCases) {
    char line[200];
    std::snprintf(line, sizeof line, "  %08x %06x %08x %2i %s \t%s %s\r\n", c.start, c.size,
                  c.address, c.number, c.symbol != nullptr ? c.symbol : "(null)",
                  c.file != nullptr ? c.file : "(null)", c.member != nullptr ? c.member : "(null)");
    text += line;
  }
  return text;
}

TEST_F(MapWriter, LayoutLinesAreThoseOfTheirFormat) {
  Project();
  const auto& r = WriteMap([](Linker& l) {
    for (const LayoutCase& c : kLayoutCases)
      WriteLayoutLine(l, c.start, c.size, c.address, c.number, c.symbol, c.file, c.member);
  });
  EXPECT_EQ(r.doneResult, 0);
  EXPECT_EQ(ReadText(Out("app.MAP")), kMapHeader + LayoutCasesText());
}

TEST(MapNames, SymbolTypesAndBindings) {
  const struct {
    uint8_t info;
    const char* type;
    const char* binding;
  } cases[] = {{0x00, "notype", "local"},   {0x11, "object", "global"}, {0x22, "func", "weak"},
               {0x03, "section", "local"},  {0x04, "file", "local"},    {0xD1, "object", "multidef"},
               {0xE2, "func", "overload"},  {0x35, "unknown", "unknown"}};
  for (const auto& c : cases) {
    EXPECT_STREQ(SymbolTypeText(c.info), c.type);
    EXPECT_STREQ(SymbolBindingText(c.info), c.binding);
  }
}

// A line longer than the buffer most lines are formatted in (a long symbol
// name) is written whole all the same, between the lines around it.
TEST_F(MapWriter, AMapLineOfAnyLengthIsWrittenWhole) {
  Project();
  static size_t size = 0;
  for (size_t n : {size_t{kMapLineSize}, size_t{kMapLineSize} + 1, size_t{3} * kMapLineSize}) {
    size = n;
    const auto& r = WriteMap([](Linker& l) {
      MapPrintf(l, "<%s>", std::string(size, 'a').c_str());
      MapPrintf(l, "%d", 7);
    });
    EXPECT_EQ(r.doneResult, 0) << size;
    EXPECT_EQ(ReadText(Out("app.MAP")), std::string(kMapHeader) + "<" + std::string(size, 'a') + ">7") << size;
  }
}

}  // namespace
}  // namespace vx::linker
