// The link driver: its checks in order, what a failed link leaves on disk,
// and the link map's line formats. Phases that later parts of the linker
// supply are replaced here by small stand-ins that fail in each way a phase
// can.
#include <filesystem>

#include "files.h"
#include "link_driver.h"
#include "link_map.h"
#include "linker_fixture.h"
#include "memory.h"
#include "messages.h"

namespace vx::linker {
namespace {

namespace fs = std::filesystem;
using testing::LinkerHost;
using testing::Panels;
using vx::testing::ReadText;

class Driver : public LinkerHost {
 protected:
  void SetUp() override {
    LinkerHost::SetUp();
    panels_.linker.generateLinkMap = 1;
    panels_.linker.generateSRecords = 1;
    panels_.linker.srecLineLength = 36;
    panels_.linker.srecLineEnd = 1;
  }

  // Links with the given phases; the output generator writes a few bytes
  // unless the case replaces it.
  const vx::host::RequestRecord& Link(std::function<void(LinkPhases&)> phases) {
    Install(panels_);
    return Run(0, 0, [phases](Linker& lk) {
      lk.phases = LinkPhases{};
      // No inputs are read here, so the walk from the entry point and the
      // layout are left out with them.
      lk.phases.linkDebugEntries = nullptr;
      lk.phases.deadStrip = nullptr;
      lk.phases.layOutOutput = nullptr;
      lk.phases.generateOutput = [](Linker& l) { WriteBytes(l.run.outputFile, "ELF!", 4); };
      if (phases) phases(lk.phases);
    });
  }

  Panels panels_;
};

TEST_F(Driver, ASuccessfulLinkKeepsOutputMapAndSRecords) {
  const auto& r = Link({});
  EXPECT_EQ(r.doneResult, 0);
  EXPECT_EQ(ReadText(Out("app.elf")), "ELF!");
  EXPECT_EQ(ReadText(Out("app.MAP")), "Link map of __start\r\n");
  EXPECT_TRUE(fs::exists(Out("app.sxr")));
  EXPECT_EQ(host_.EventsOf(vx::host::EventKind::Status).size(), 2u);
  EXPECT_TRUE(Clean());
}

TEST_F(Driver, EveryFailureDeletesOutputAndSRecordsAndKeepsTheMap) {
  const struct {
    const char* what;
    void (*phases)(LinkPhases&);
    int32_t code;
    std::vector<std::string> messages;
  } cases[] = {
      {"an error counted while reading",
       [](LinkPhases& p) {
         p.readObjectFiles = [](Linker& l) { ReportCountedError(l, kMsgInvalidObjectCode); };
       },
       kAbortDescribed,
       {"Invalid object code."}},
      {"an unresolved reference found while writing",
       [](LinkPhases& p) {
         p.generateOutput = [](Linker& l) {
           WriteBytes(l.run.outputFile, "ELF!", 4);
           ReportUndefined(l, "foo", "main", "main.o");
           ++l.run.undefinedCount;
         };
       },
       kAbortDescribed,
       {"undefined: 'foo'"}},
      {"an error counted after the last check",
       [](LinkPhases& p) {
         p.generateOutput = [](Linker& l) {
           ReportCountedError(l, kMsgRelocationOutOfRange, {0, "foo", "main.o", "", "", ""});
         };
       },
       kAbortDescribed,
       {"Relocation (0) of symbol 'foo'\rin 'main.o'\ris out of range."}},
      {"a user break",
       [](LinkPhases& p) { p.deadStrip = [](Linker& l) { FatalAbort(l); }; },
       kAbortUserBreak,
       {}},
      {"memory running out",
       [](LinkPhases& p) { p.loadInputFiles = [](Linker& l) { OutOfMemoryAbort(l); }; },
       kAbortOutOfMemory,
       {"Link failed."}},
      {"no output writer in this build",
       [](LinkPhases& p) { p.generateOutput = nullptr; },
       kAbortDescribed,
       {"Can't write application 'app.elf'."}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    size_t before = Messages().size();
    const auto& r = Link(c.phases);
    EXPECT_EQ(r.doneResult, static_cast<int16_t>(c.code));
    std::vector<std::string> shown;
    for (size_t i = before; i < Messages().size(); ++i) shown.push_back(Messages()[i].text1);
    EXPECT_EQ(shown, c.messages);
    EXPECT_FALSE(fs::exists(Out("app.elf")));
    EXPECT_FALSE(fs::exists(Out("app.sxr")));
    EXPECT_EQ(ReadText(Out("app.MAP")).rfind("Link map of __start\r\n", 0), 0u);
  }
  // A counted failure shows "Link failed." in an alert; a break shows nothing.
  EXPECT_EQ(Alerts().size(), 4u);
  EXPECT_TRUE(Clean());
}

TEST_F(Driver, NoEntryPointStopsBeforeAnyFileIsMade) {
  panels_.linker.entryName[0] = 0;
  const auto& r = Link({});
  EXPECT_EQ(r.doneResult, kAbortDescribed);
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"application has no main entry-point"});
  EXPECT_TRUE(fs::is_empty(scratch_.path() / "out"));
}

TEST_F(Driver, AnEarlierOutputSurvivesALinkThatFailsBeforeMakingItsOwn) {
  scratch_.Write("out/app.elf", "from the last good link");
  panels_.linker.entryName[0] = 0;
  Link({});
  EXPECT_EQ(ReadText(Out("app.elf")), "from the last good link");
}

TEST_F(Driver, OutOfMemoryOrAFailedWriteAtEachStepEndsTheLinkCleanly) {
  // The fault plan refuses the Nth allocation or file write of the run; each
  // way out must give back everything and leave no output behind.
  for (int n = 1; n <= 6; ++n) {
    for (bool write : {false, true}) {
      SCOPED_TRACE((write ? "write " : "allocation ") + std::to_string(n));
      (write ? host_.faults().fileWrite : host_.faults().allocation) = {.at = uint64_t(n), .onward = true};
      const auto& r = Link([](LinkPhases& p) {
        p.readObjectFiles = [](Linker& l) {
          for (int i = 0; i < 4; ++i) ArenaAlloc(l, 0x10000);
          MapPrintf(l, "reading\r\n");
        };
      });
      host_.faults() = {};
      if (r.doneResult != 0) {
        EXPECT_FALSE(fs::exists(Out("app.elf")));
      }
    }
  }
  EXPECT_TRUE(Clean());
}

TEST_F(Driver, TwoLinksInARowStartFromNothing) {
  Link([](LinkPhases& p) {
    p.readObjectFiles = [](Linker& l) { ReportCountedError(l, kMsgInvalidObjectCode); };
  });
  const auto& r = Link({});
  EXPECT_EQ(r.doneResult, 0);
  EXPECT_EQ(linker_.run.errorCount, 0);
  EXPECT_EQ(linker_.run.undefinedCount, 0);
}

TEST_F(Driver, TheOutputHeaderTemplate) {
  panels_.project.byteOrder = 0;
  Link([](LinkPhases& p) {
    p.generateOutput = [](Linker& l) {
      WriteBytes(l.run.outputFile, &l.run.outputElfHeader, sizeof(Elf32Ehdr));
    };
  });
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
  Link([](LinkPhases& p) {
    p.deadStrip = [](Linker& l) {
      MapPrintf(l, " ");
      MapPrintf(l, "%i] ", 0);
      MapPrintf(l, "%s (%s,%s) found in %s %s\r\n", "main", SymbolTypeText(0x12),
                SymbolBindingText(0x12), "main.o", "");
      MapPrintf(l, ">>> SYMBOL NOT FOUND: %s\r\n", "foo");
    };
    p.generateOutput = [](Linker& l) {
      WriteBytes(l.run.outputFile, "ELF!", 4);
      WriteLayoutHeader(l, ".text");
      WriteLayoutLine(l, 0x80003100, 0x24, 0x80003100, 4, "main", "main.o", "");
    };
  });
  EXPECT_EQ(ReadText(Out("app.MAP")),
            "Link map of __start\r\n"
            " 0] main (func,global) found in main.o \r\n"
            ">>> SYMBOL NOT FOUND: foo\r\n"
            "\r\n\r\n.text section layout\r\n"
            "  Starting        Virtual\r\n"
            "  address  Size   address\r\n"
            "  -----------------------\r\n"
            "  80003100 000024 80003100  4 main \tmain.o \r\n");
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
  Link([](LinkPhases& p) {
    p.deadStrip = [](Linker& l) { MapPrintf(l, "%s", std::string(kMapLineSize, 'a').c_str()); };
  });
  EXPECT_EQ(ReadText(Out("app.MAP")).size(), std::string("Link map of __start\r\n").size() + 5120);
  const auto& r = Link([](LinkPhases& p) {
    p.deadStrip = [](Linker& l) { MapPrintf(l, "%s", std::string(kMapLineSize + 1, 'a').c_str()); };
  });
  EXPECT_EQ(r.doneResult, kAbortOutOfMemory);
  EXPECT_EQ(MessageTexts().back(), "Link failed.");
  EXPECT_EQ(MessageTexts()[MessageTexts().size() - 2], "Can't write link map 'app.MAP'.");
}

}  // namespace
}  // namespace vx::linker
