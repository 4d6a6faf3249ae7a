// The link driver: its checks in order, what a failed link leaves on disk,
// and the link map's line formats. The links here run the driver's own
// steps on one small object, with small stand-ins for the failures inputs
// and the output writer can report, and the host's fault points for a
// user break and memory running out.
#include <algorithm>
#include <cstdio>
#include <filesystem>

#include "files.h"
#include "link_driver.h"
#include "link_inputs_fixture.h"
#include "link_map.h"
#include "memory.h"
#include "messages.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using testing::LinkerHost;
using testing::Panels;
using vx::testing::ReadText;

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

  // A link of one small object through the driver's own steps. `middle`
  // stands in for what inputs would make happen after they are read,
  // `output` for the output writer (a few bytes unless the case gives its
  // own).
  const vx::host::RequestRecord& Link(void (*middle)(Linker&) = nullptr,
                                      void (*output)(Linker&) = nullptr) {
    if (!started_) {
      const bool little = panels_.project.byteOrder == 0;
      AddStub(Asm("start", "  .text\n  .p2align 2\n  .globl __start\n__start:\n  blr\n", little));
      started_ = true;
    }
    Install(panels_);
    middle_ = middle;
    output_ = output;
    return RunLink([](Linker& l) {
      OpenLink(l);
      ReadInputs(l);
      if (middle_ != nullptr) middle_(l);
      StripDeadCode(l);
      if (output_ != nullptr)
        output_(l);
      else
        WriteBytes(l.run.outputFile, "ELF!", 4);
      // The output step's own checkpoint.
      if (l.run.undefinedCount != 0 || l.run.errorCount != 0) FailAfterMap(l);
    });
  }

  bool started_ = false;
  static inline void (*middle_)(Linker&) = nullptr;
  static inline void (*output_)(Linker&) = nullptr;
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
  const auto& r = Link();
  EXPECT_EQ(r.doneResult, 0);
  EXPECT_EQ(ReadText(Out("app.elf")), "ELF!");
  EXPECT_EQ(ReadText(Out("app.MAP")), std::string(kMapHeader) + kStripLines);
  EXPECT_TRUE(fs::exists(Out("app.sxr")));
  EXPECT_TRUE(Clean());
}

TEST_F(Driver, EveryFailureDeletesOutputAndSRecordsAndKeepsTheMap) {
  const struct {
    const char* what;
    void (*middle)(Linker&);
    void (*output)(Linker&);
    vx::host::FaultPlan faults;
    int32_t code;
    std::vector<std::string> messages;
  } cases[] = {
      {"an error counted while reading",
       [](Linker& l) { ReportCountedError(l, kMsgInvalidObjectCode); },
       nullptr,
       {},
       kAbortDescribed,
       {"Invalid object code."}},
      {"an unresolved reference found while writing",
       nullptr,
       [](Linker& l) {
         WriteBytes(l.run.outputFile, "ELF!", 4);
         ReportUndefined(l, "foo", "main", "main.o");
         ++l.run.undefinedCount;
       },
       {},
       kAbortDescribed,
       {"undefined: 'foo'"}},
      {"an error counted while writing",
       nullptr,
       [](Linker& l) {
         ReportCountedError(l, kMsgRelocationOutOfRange, {0, "foo", "main.o", "", "", ""});
       },
       {},
       kAbortDescribed,
       {"Relocation (0) of symbol 'foo'\rin 'main.o'\ris out of range."}},
      {"a user break", nullptr, nullptr, {.userBreak = {.at = 1}}, kAbortUserBreak, {}},
      {"memory running out",
       [](Linker& l) { ArenaAlloc(l, 0x10000); },
       nullptr,
       {.allocation = {.at = 1, .onward = true}},
       kAbortOutOfMemory,
       {"Link failed."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    size_t before = Messages().size();
    host_.faults() = c.faults;
    const auto& r = Link(c.middle, c.output);
    host_.faults() = {};
    EXPECT_EQ(r.doneResult, static_cast<int16_t>(c.code));
    std::vector<std::string> shown;
    for (size_t i = before; i < Messages().size(); ++i) shown.push_back(Messages()[i].text1);
    EXPECT_EQ(shown, c.messages);
    EXPECT_FALSE(fs::exists(Out("app.elf")));
    EXPECT_FALSE(fs::exists(Out("app.sxr")));
    EXPECT_EQ(ReadText(Out("app.MAP")).rfind("Link map of __start\r\n", 0), 0u);
  }
  // A counted failure shows "Link failed." in an alert; a break shows nothing.
  EXPECT_EQ(Alerts().size(), 3u);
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
  // way out must give back everything and leave no output behind.
  for (int n = 1; n <= 6; ++n) {
    for (bool write : {false, true}) {
      SCOPED_TRACE((write ? "write " : "allocation ") + std::to_string(n));
      (write ? host_.faults().fileWrite : host_.faults().allocation) = {.at = uint64_t(n), .onward = true};
      const auto& r = Link([](Linker& l) {
        for (int i = 0; i < 4; ++i) ArenaAlloc(l, 0x10000);
        MapPrintf(l, "reading\r\n");
      });
      host_.faults() = {};
      if (r.doneResult != 0) {
        EXPECT_FALSE(fs::exists(Out("app.elf")));
      }
    }
  }
  EXPECT_TRUE(Clean());
}

TEST_F(Driver, ALinkAfterAFailedOneStartsFromNothing) {
  Link([](Linker& l) { ReportCountedError(l, kMsgInvalidObjectCode); });
  static int32_t errors, undefined;
  errors = undefined = -1;
  const auto& r = Link([](Linker& l) {
    errors = l.run.errorCount;
    undefined = l.run.undefinedCount;
  });
  EXPECT_EQ(r.doneResult, 0);
  EXPECT_EQ(errors, 0);
  EXPECT_EQ(undefined, 0);
}

TEST_F(Driver, TheOutputHeaderTemplate) {
  panels_.project.byteOrder = 0;
  Link(nullptr,
       [](Linker& l) { WriteBytes(l.run.outputFile, &l.run.outputElfHeader, sizeof(Elf32Ehdr)); });
  std::string bytes = ReadText(Out("app.elf"));
  ASSERT_EQ(bytes.size(), 52u);
  Elf32Ehdr h;
  std::memcpy(&h, bytes.data(), sizeof h);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(h.e_ident), 7), "\x7F" "ELF\x01\x01\x01");
  EXPECT_EQ(h.e_type, 2);
  EXPECT_EQ(h.e_machine, 20);
  EXPECT_EQ(h.e_flags, 0x80000000u);
  EXPECT_EQ(h.e_ehsize, 52);
  EXPECT_EQ(h.e_phentsize, 32);
  EXPECT_EQ(h.e_shentsize, 40);
  EXPECT_EQ(h.e_shstrndx, 2);
}

TEST_F(Driver, MapLinesAndLayoutListing) {
  Link(
      [](Linker& l) {
        MapPrintf(l, " ");
        MapPrintf(l, "%i] ", 0);
        MapPrintf(l, "%s (%s,%s) found in %s %s\r\n", "main", SymbolTypeText(0x12),
                  SymbolBindingText(0x12), "main.o", "");
        MapPrintf(l, ">>> SYMBOL NOT FOUND: %s\r\n", "foo");
      },
      [](Linker& l) {
        WriteBytes(l.run.outputFile, "ELF!", 4);
        WriteLayoutHeader(l, ".text");
        WriteLayoutLine(l, 0x80003100, 0x24, 0x80003100, 4, "main", "main.o", "");
      });
  EXPECT_EQ(ReadText(Out("app.MAP")), std::string(kMapHeader) +
                                          " 0] main (func,global) found in main.o \r\n"
                                          ">>> SYMBOL NOT FOUND: foo\r\n" +
                                          kStripLines +
                                          "\r\n\r\n.text section layout\r\n"
                                          "  Starting        Virtual\r\n"
                                          "  address  Size   address\r\n"
                                          "  -----------------------\r\n"
                                          "  80003100 000024 80003100  4 main \tmain.o \r\n");
}

// Map lines gather in memory and go out in large writes; a map many times
// larger than what waits in memory must still be whole and in order, a
// failed link must keep every line made before it failed, and a write of
// the map that fails must fail the link with the map's message.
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

TEST_F(Driver, ALongMapIsWholeInOrderAndItsFailedWriteFailsTheLink) {
  const std::string lines = ManyMapLinesText();
  ASSERT_GT(lines.size(), 3u * 256 * 1024);

  const auto& ok = Link(&ManyMapLines);
  EXPECT_EQ(ok.doneResult, 0);
  EXPECT_EQ(ReadText(Out("app.MAP")), kMapHeader + lines + kStripLines);

  const auto& failed = Link([](Linker& l) {
    ManyMapLines(l);
    ReportCountedError(l, kMsgInvalidObjectCode);
  });
  EXPECT_EQ(failed.doneResult, kAbortDescribed);
  EXPECT_EQ(ReadText(Out("app.MAP")).substr(0, sizeof kMapHeader - 1 + lines.size()),
            kMapHeader + lines);

  // Every write of the run fails from the first on (without S-records,
  // whose file would fail first): the map's first write comes in the middle
  // of the lines, or at the end of the link when the lines are few.
  panels_.linker.generateSRecords = 0;
  for (void (*middle)(Linker&) : {&ManyMapLines, static_cast<void (*)(Linker&)>(nullptr)}) {
    SCOPED_TRACE(middle != nullptr ? "long map" : "short map");
    host_.faults().fileWrite = {.at = 1, .onward = true};
    const auto& r = Link(middle);
    host_.faults() = {};
    EXPECT_NE(r.doneResult, 0);
    EXPECT_FALSE(fs::exists(Out("app.elf")));
    const auto texts = MessageTexts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Can't write link map 'app.MAP'."),
              texts.end());

  }
  EXPECT_TRUE(Clean());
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

TEST_F(Driver, AMapLineOfExactly5120CharactersFitsAndOneMoreFails) {
  Link([](Linker& l) { MapPrintf(l, "%s", std::string(kMapLineSize, 'a').c_str()); });
  EXPECT_EQ(ReadText(Out("app.MAP")), kMapHeader + std::string(kMapLineSize, 'a') + kStripLines);
  const auto& r =
      Link([](Linker& l) { MapPrintf(l, "%s", std::string(kMapLineSize + 1, 'a').c_str()); });
  EXPECT_EQ(r.doneResult, kAbortOutOfMemory);
  EXPECT_EQ(MessageTexts().back(), "Link failed.");
  EXPECT_EQ(MessageTexts()[MessageTexts().size() - 2], "Can't write link map 'app.MAP'.");
}

}  // namespace
}  // namespace vx::linker
