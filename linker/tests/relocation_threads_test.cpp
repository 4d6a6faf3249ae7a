// Relocation shared out among threads: a project of many GNU-assembled
// objects is linked on the request's thread alone and on several, and
// everything the link leaves (the program, the map, every message, alert
// and status line, the request's answer) must be the same. The projects
// carry calls, address halves, data words and small-data references, then
// relocations out of range in several objects (past the error limit), then
// damaged relocations in two objects, where the first in link order decides
// the abort.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"
#include "link_map.h"

namespace vx::linker::testing {
namespace {

constexpr int kThreadObjects = 12;
constexpr int kThreadFunctions = 6;

// Object `o`: functions that load an address of its data in halves, read
// its small-data word and call a function of another object; object 0 holds
// the entry, which calls every object's first function. With `farBranches`
// each function first branches conditionally, twice, to an object 40 KB
// away, which a 14-bit displacement cannot reach.
std::string ThreadedSource(int o, bool farBranches) {
  auto fn = [](int object, int k) {
    return "f" + std::to_string(object) + "_" + std::to_string(k);
  };
  std::string s = " .text\n";
  if (o == 0) {
    s += " .globl __start\n .type __start,@function\n__start:\n";
    for (int k = 0; k < kThreadObjects; ++k) s += " bl " + fn(k, 0) + "\n";
    s += " blr\n";
  }
  const std::string tag = std::to_string(o);
  for (int k = 0; k < kThreadFunctions; ++k) {
    s += " .globl " + fn(o, k) + "\n .type " + fn(o, k) + ",@function\n" + fn(o, k) + ":\n";
    if (farBranches) {
      const std::string far = fn((o + kThreadObjects / 2) % kThreadObjects, 0);
      s += " beq " + far + "\n bne " + far + "\n";
    }
    s += " lis 3,d" + tag + "@ha\n addi 3,3,d" + tag + "@l\n lwz 4,s" + tag + "@sda21(0)\n";
    s += " bl " + fn((o * 7 + k * 3 + 1) % kThreadObjects, (k + 1) % kThreadFunctions) + "\n";
    s += " blr\n";
  }
  if (farBranches) s += " .space 40000\n";
  s += " .data\n .globl d" + tag + "\nd" + tag + ": .long " + fn(o, 1) + ", " +
       fn((o + 1) % kThreadObjects, 2) + "\n";
  s += " .section .sdata,\"aw\"\n .globl s" + tag + "\ns" + tag + ": .long " + tag + "\n";
  return s;
}

// What one link left.
struct ThreadedLink {
  int32_t answer = 0;
  std::string program, map;
  std::vector<std::string> events;  // every host event of the link, as text
};

class RelocationThreads : public WholeLinks {
 protected:
  void AddProject(bool farBranches) {
    for (int o = 0; o < kThreadObjects; ++o)
      AddStub(Asm("t" + std::to_string(o), ThreadedSource(o, farBranches)));
    panels_.linker.generateLinkMap = 1;
  }

  // Links through the driver with every step on `threads` threads. With
  // `tamper`, the link runs the driver's phases itself and calls it after
  // the layout: only so can a relocation be damaged that no reader of
  // inputs would have let through.
  ThreadedLink LinkOn(int threads, const std::function<void(Linker&)>& tamper = {}) {
    std::filesystem::remove(Out("app.elf"));
    std::filesystem::remove(Out("app.MAP"));
    Install(panels_);
    const size_t first = host_.events().size();
    threads_ = threads;
    tamper_ = tamper;
    auto threaded = [](Linker& lk) { lk.settings.workerThreads = static_cast<uint8_t>(threads_); };
    ThreadedLink r;
    if (!tamper)
      r.answer = RunDriver(threaded).doneResult;
    else
      r.answer = RunLink([&](Linker& lk) {
                   threaded(lk);
                   OpenLink(lk);
                   ReadInputs(lk);
                   StripDeadCode(lk);
                   LayOut(lk);
                   tamper_(lk);
                   WriteOutput(lk);
                 }).doneResult;
    for (size_t i = first; i < host_.events().size(); ++i) {
      const vx::host::Event& e = host_.events()[i];
      r.events.push_back(std::to_string(static_cast<int>(e.kind)) + " " + std::to_string(e.level) +
                         " " + std::to_string(e.number) + " " + e.text1 + " | " + e.text2);
    }
    if (std::filesystem::exists(Out("app.elf"))) r.program = vx::testing::ReadText(Out("app.elf"));
    if (std::filesystem::exists(Out("app.MAP"))) r.map = vx::testing::ReadText(Out("app.MAP"));
    return r;
  }

  void ExpectSame(const ThreadedLink& one, const ThreadedLink& many, int threads) {
    SCOPED_TRACE("threads " + std::to_string(threads));
    EXPECT_EQ(many.answer, one.answer);
    EXPECT_TRUE(many.program == one.program) << "the programs differ";
    EXPECT_TRUE(many.map == one.map) << "the maps differ";
    EXPECT_EQ(many.events, one.events);
  }

  static std::vector<std::string> Containing(const std::vector<std::string>& lines,
                                             const std::string& text) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.find(text) != std::string::npos) out.push_back(l);
    return out;
  }

  static inline int threads_ = 0;
  static inline std::function<void(Linker&)> tamper_;
};

TEST_F(RelocationThreads, ProgramMapAndMessagesAreThoseOfOneThread) {
  AddProject(false);
  const ThreadedLink one = LinkOn(1);
  ASSERT_EQ(one.answer, 0) << ::testing::PrintToString(one.events);
  ASSERT_FALSE(one.program.empty());
  ASSERT_FALSE(one.map.empty());
  for (int threads : {2, 3, 8}) ExpectSame(one, LinkOn(threads), threads);

  // GNU objdump finds every call at the function the source named.
  const std::string text = Tool({kGnuObjdump, "-d"});
  for (int o = 0; o < kThreadObjects; ++o)
    for (int k = 0; k < kThreadFunctions; ++k) {
      const std::string callee = "f" + std::to_string((o * 7 + k * 3 + 1) % kThreadObjects) + "_" +
                                 std::to_string((k + 1) % kThreadFunctions);
      EXPECT_NE(text.find("<" + callee + ">\n"), std::string::npos) << callee;
    }
}

TEST_F(RelocationThreads, ErrorsOutOfRangeComeInOneThreadsOrderUpToTheLimit) {
  AddProject(true);
  const ThreadedLink one = LinkOn(1);
  ASSERT_NE(one.answer, 0);
  // 144 branches out of range, 12 an object: the first 100 in link order are
  // shown (the last of them in the ninth object), then the limit's message.
  const std::vector<std::string> ranges = Containing(one.events, "is out of range.");
  ASSERT_EQ(ranges.size(), 100u) << ::testing::PrintToString(one.events);
  EXPECT_NE(ranges.front().find("'t0.o'"), std::string::npos) << ranges.front();
  EXPECT_NE(ranges.back().find("'t8.o'"), std::string::npos) << ranges.back();
  for (int threads : {2, 4, 7}) ExpectSame(one, LinkOn(threads), threads);
}

// A small-data base the command file defines through another symbol is
// settled before any section is relocated, whatever the number of threads.
TEST_F(RelocationThreads, ABaseDefinedThroughAnotherSymbolIsSettledBeforeRelocating) {
  AddProject(true);
  AddCommandFile(
      "SECTIONS { .text : {} .data : {} .sdata : {} .sbss : {} .bss : {} }\n"
      "_SDA_BASE_ = _f_sdata + 0x8000;\n");
  const ThreadedLink one = LinkOn(1);
  ASSERT_NE(one.answer, 0);
  EXPECT_FALSE(Containing(one.events, "_SDA_BASE_").empty())
      << ::testing::PrintToString(one.events);
  for (int threads : {2, 5}) ExpectSame(one, LinkOn(threads), threads);
}

TEST_F(RelocationThreads, TheFirstDamagedSectionInLinkOrderDecidesTheAbort) {
  AddProject(true);
  // A relocation whose symbol index lies past its object's table, in the
  // code of objects 9 and 3: object 3's comes first.
  auto damage = [](Linker& lk) {
    for (int o : {9, 3}) {
      ObjectFileEntry& obj = lk.run.objects[o];
      for (uint16_t i = 1; i < obj.sectionCount; ++i) {
        InputSection& s = obj.sections[i];
        if (s.header == nullptr || s.header->sh_type != kShtRela || s.contents == nullptr) continue;
        auto* r = reinterpret_cast<Elf32Rela*>(s.contents);
        const uint32_t last = s.header->sh_size / sizeof(Elf32Rela) - 1;
        r[last].r_info = (0xFFFFu << 8) | (r[last].r_info & 0xFF);
        break;
      }
    }
  };
  const ThreadedLink one = LinkOn(1, damage);
  ASSERT_NE(one.answer, 0);
  // Objects 0 to 3 report their ranges first, then object 3 its damage.
  EXPECT_EQ(Containing(one.events, "is out of range.").size(), 48u);
  EXPECT_EQ(Containing(one.events, "is not a valid ELF file").size(), 1u);
  EXPECT_EQ(Containing(one.events, "'t3.o' is not a valid ELF file").size(), 1u)
      << ::testing::PrintToString(one.events);
  for (int threads : {2, 4, 8}) ExpectSame(one, LinkOn(threads, damage), threads);
}

// Dead-stripping on several threads follows most references resolved ahead;
// on one it resolves each as it reaches it. Weak references to archive
// members (one brought in later by another reference, one never), a local
// call, a small-data reference, a definition the archive's member leaves
// open and a reference nothing defines (in a partial link, an open
// reference whose record the walk makes halfway) must come out the same.
TEST_F(RelocationThreads, WeakArchiveAndOpenReferencesWalkAsOnOneThread) {
  auto fn = [](const std::string& name) {
    return " .globl " + name + "\n .type " + name + ",@function\n" + name + ":\n";
  };
  std::string start = " .text\n .weak w_later\n .weak w_never\n" + fn("__start") +
                      " bl w_later\n bl w_never\n bl open_fn\n bl g1\n bl local\n blr\n" +
                      "local:\n lwz 4,s0@sda21(0)\n bl g2\n blr\n" +
                      " .section .sdata,\"aw\"\n .globl s0\ns0: .long 0\n";
  std::string objects[] = {
      " .text\n" + fn("g1") + " bl g2\n bl open_fn\n bl g3\n blr\n",
      " .text\n" + fn("g2") + " bl g1\n bl g3\n blr\n",
      " .text\n" + fn("g3") + " bl a_fn\n bl g1\n bl w_later\n blr\n"};
  const std::string member_a =
      " .text\n" + fn("a_fn") + " bl g2\n blr\n" + fn("w_later") + " bl g3\n blr\n";
  const std::string member_b = " .text\n" + fn("w_never") + " bl b_open\n blr\n";
  AddStub(Asm("w0", start));
  for (int o = 0; o < 3; ++o) AddStub(Asm("w" + std::to_string(o + 1), objects[o]));
  AddStub(Archive("lib.a", {Asm("ma", member_a), Asm("mb", member_b)}));
  struct Case {
    const char* what;
    int projectType;  // 0: an application; 2: a partial link, dead-stripped
  };
  for (const Case c : {Case{"application", 0}, Case{"partial link", 2}}) {
    SCOPED_TRACE(c.what);
    panels_.project.projectType = static_cast<uint16_t>(c.projectType);
    panels_.project.partialOptimize = 1;
    panels_.project.partialDeadStrip = 1;
    panels_.linker.generateLinkMap = 1;
    const ThreadedLink one = LinkOn(1);
    ASSERT_FALSE(one.map.empty()) << ::testing::PrintToString(one.events);
    EXPECT_NE(one.map.find("w_later"), std::string::npos) << one.map;
    EXPECT_NE(one.map.find("SYMBOL NOT FOUND: open_fn"), std::string::npos) << one.map;
    for (int threads : {2, 8}) ExpectSame(one, LinkOn(threads), threads);
    // Without a map the walk on several threads starts as a closure and
    // meets the weak references on its way.
    panels_.linker.generateLinkMap = 0;
    const ThreadedLink plain = LinkOn(1);
    for (int threads : {2, 8}) ExpectSame(plain, LinkOn(threads), threads);
  }
}

// Without a map, dead-stripping on several threads takes a walk whose
// every step was resolved ahead as a closure, a record at a time from a
// queue; at the first step that was not (a small-data reference, which is
// checked on the way, or a weak one to an archive member) it takes back
// what it marked and walks the general way. Either way the program and
// every message are those of one thread, whose walk takes no step ahead.
class WalkClosures : public RelocationThreads {
 protected:
  static std::string Fn(int o, int k) { return "c" + std::to_string(o) + "_" + std::to_string(k); }
  // Calls and address halves; object `smallData` also reads a small-data
  // word. Object 11 is reached by nothing and stays out.
  static std::string Source(int o, int smallData) {
    const std::string tag = std::to_string(o);
    std::string s = " .text\n";
    if (o == 0)
      s += " .globl __start\n .type __start,@function\n__start:\n bl " + Fn(1, 0) + "\n blr\n";
    for (int k = 0; k < kThreadFunctions; ++k) {
      s += " .globl " + Fn(o, k) + "\n .type " + Fn(o, k) + ",@function\n" + Fn(o, k) + ":\n";
      s += " lis 3,e" + tag + "@ha\n addi 3,3,e" + tag + "@l\n";
      if (o == smallData) s += " lwz 4,s" + tag + "@sda21(0)\n";
      s += " bl " + Fn((o * 5 + k + 1) % (kThreadObjects - 1), (k + 2) % kThreadFunctions) +
           "\n blr\n";
    }
    s += " .data\n .globl e" + tag + "\ne" + tag + ": .long " +
         Fn((o + 3) % (kThreadObjects - 1), 1) + "\n";
    if (o == smallData)
      s += " .section .sdata,\"aw\"\n .globl s" + tag + "\ns" + tag + ": .long 1\n";
    return s;
  }

  void ExpectAsOnOneThread(int smallData) {
    for (int o = 0; o < kThreadObjects; ++o)
      AddStub(Asm("p" + std::to_string(o), Source(o, smallData)));
    panels_.linker.generateLinkMap = 0;
    const ThreadedLink one = LinkOn(1);
    ASSERT_EQ(one.answer, 0) << ::testing::PrintToString(one.events);
    ASSERT_FALSE(one.program.empty());
    for (int threads : {2, 8}) ExpectSame(one, LinkOn(threads), threads);
    const std::string symbols = Tool({kGnuNm});
    EXPECT_NE(symbols.find(" c10_0\n"), std::string::npos) << symbols;
    EXPECT_EQ(symbols.find(" c11_0\n"), std::string::npos) << symbols;
  }
};

TEST_F(WalkClosures, EveryStepPlanned) { ExpectAsOnOneThread(-1); }
TEST_F(WalkClosures, ASmallDataReferenceHalfway) { ExpectAsOnOneThread(7); }

// Memory refused from any allocation of the link's thread on: wherever that
// falls (the pools, the walk's plan and lists, the output's symbol tables)
// the link ends with -108, or as described when it is an input that cannot
// be read, gives every block back and lets no exception out. Armed, the
// host refuses the helpers' allocations at once, so the link's thread takes
// over their work.
TEST_F(WalkClosures, MemoryRefusedFromAnyAllocationOnEndsTheLinkCleanly) {
  for (int o = 0; o < kThreadObjects; ++o) AddStub(Asm("p" + std::to_string(o), Source(o, -1)));
  panels_.linker.generateLinkMap = 0;
  Install(panels_);
  auto twoThreads = [](Linker& lk) { lk.settings.workerThreads = 2; };
  auto linkThreadAllocations = [&] {
    return host_.counters().allocations - host_.counters().helperAllocations;
  };
  const uint64_t before = linkThreadAllocations();
  ASSERT_EQ(RunDriver(twoThreads).doneResult, 0);
  const uint64_t count = linkThreadAllocations() - before;
  int outOfMemory = 0;
  for (uint64_t n = 1; n <= count; ++n) {
    host_.faults().allocation = {.at = n, .onward = true};
    const vx::host::RequestRecord& r = RunDriver(twoThreads);
    host_.faults() = {};
    SCOPED_TRACE("refused from allocation " + std::to_string(n) + " of " + std::to_string(count));
    EXPECT_TRUE(r.doneResult == kAbortOutOfMemory || r.doneResult == kAbortDescribed)
        << r.doneResult;
    EXPECT_EQ(r.exception, "");
    outOfMemory += r.doneResult == kAbortOutOfMemory;
  }
  EXPECT_GT(outOfMemory, 0);
  EXPECT_TRUE(Clean());
}

// While helpers read the files ahead, the request's thread reads each
// object once it is loaded, and what the reading says waits until every
// file is loaded, as one thread says it: first what the loading finds
// wrong with any file, then what the reading finds. Forty objects, enough
// for objects to be read before the last is loaded; from the thirteenth on
// each defines the same names again, and a file near the end is no object
// the link takes.
class ReadWhileLoading : public RelocationThreads {
 protected:
  static constexpr int kObjects = 40;
  // Object `o`'s source: a function the entry calls, the same names from
  // object 12 on (each one an error), and a common that object 30 defines
  // smaller (a warning).
  static std::string Source(int o, int repeated) {
    const std::string f = "fn_" + std::to_string(o);
    std::string s = " .text\n";
    if (o == 0) {
      s += " .globl __start\n .type __start,@function\n__start:\n";
      for (int k = 1; k < kObjects; ++k) s += " bl fn_" + std::to_string(k) + "\n";
      s += " blr\n";
    }
    s += " .globl " + f + "\n .type " + f + ",@function\n" + f + ":\n blr\n";
    if (o >= 12)
      for (int k = 0; k < repeated; ++k)
        s += " .globl d" + std::to_string(k) + "\nd" + std::to_string(k) + ":\n blr\n";
    if (o == 20) s += " .comm cbuf,32,4\n";
    if (o == 30) s += " .data\n .globl cbuf\ncbuf: .long 1\n .size cbuf,4\n";
    return s;
  }

  // The project with file `odd` (when not -1) replaced by `bytes`.
  void AddProject(int repeated, int odd, const std::string& bytes) {
    for (int o = 0; o < kObjects; ++o) {
      const std::string name = "l" + std::to_string(o);
      if (o != odd) {
        AddStub(Asm(name, Source(o, repeated)));
        continue;
      }
      scratch_.Write(name + ".o", bytes);
      AddStub(scratch_ / (name + ".o"));
    }
  }

  // Object `o` made an executable: the loading passes it over with a warning.
  std::string Executable(int o, int repeated) {
    std::string bytes = vx::testing::ReadText(Asm("x", Source(o, repeated)));
    bytes[16] = 0;
    bytes[17] = 2;
    return bytes;
  }

  void ExpectAsOnOneThread() {
    const ThreadedLink one = LinkOn(1);
    ASSERT_NE(one.answer, 0);
    for (int threads : {2, 8}) ExpectSame(one, LinkOn(threads), threads);
  }

  // Where the first line holding `text` comes among `lines`; past them all
  // for none.
  static size_t First(const std::vector<std::string>& lines, const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].find(text) != std::string::npos) return i;
    return lines.size();
  }
};

TEST_F(ReadWhileLoading, AFileThatIsNoObjectIsNamedBeforeWhatTheReadingSays) {
  AddProject(2, 35, Executable(35, 2));
  ExpectAsOnOneThread();
  const std::vector<std::string> lines = LinkOn(1).events;
  // The loading's warning, then the names defined again, then the common's warning.
  EXPECT_LT(First(lines, "an executable"), First(lines, "'d1'")) << ::testing::PrintToString(lines);
  EXPECT_LT(First(lines, "'d1'"), First(lines, "cbuf")) << ::testing::PrintToString(lines);
  EXPECT_LT(First(lines, "cbuf"), lines.size()) << ::testing::PrintToString(lines);
}

TEST_F(ReadWhileLoading, AFileTheLoadingRefusesEndsTheLinkBeforeAnyReading) {
  AddProject(2, 37, "this is a text, not an object\n");
  ExpectAsOnOneThread();
  const ThreadedLink one = LinkOn(1);
  EXPECT_TRUE(Containing(one.events, "d1").empty()) << ::testing::PrintToString(one.events);
}

TEST_F(ReadWhileLoading, AnObjectTheReadingFindsDamagedEndsTheLinkAfterTheLoadingSpoke) {
  AddProject(2, 35, Executable(35, 2));
  // Object 20's compiler data ends after its name: the reading, not the
  // helpers, finds it damaged, and that ends the link.
  AddComment(scratch_ / "l20.o", {'V', 'a', 'r', 'n', 'i', 'x', 'c', 'r', 'a', 'f', 't'});
  ExpectAsOnOneThread();
  const std::vector<std::string> lines = LinkOn(1).events;
  const size_t damaged = First(lines, "'l20.o' is not a valid ELF file");
  EXPECT_LT(First(lines, "an executable"), damaged) << ::testing::PrintToString(lines);
  EXPECT_LT(damaged, lines.size()) << ::testing::PrintToString(lines);
  EXPECT_EQ(First(lines, "'l21.o'"), lines.size()) << ::testing::PrintToString(lines);
}

// The last objects come in an archive: more objects than files, read after
// the loading, behind the ones read while it went on.
TEST_F(ReadWhileLoading, AnArchiveAfterTheObjectsGivesMoreObjectsThanFiles) {
  for (int o = 0; o < kObjects - 3; ++o) AddStub(Asm("l" + std::to_string(o), Source(o, 0)));
  std::vector<std::string> members;
  for (int o = kObjects - 3; o < kObjects; ++o)
    members.push_back(Asm("l" + std::to_string(o), Source(o, 0)));
  AddStub(Archive("last.a", members));
  const ThreadedLink one = LinkOn(1);
  ASSERT_EQ(one.answer, 0) << ::testing::PrintToString(one.events);
  for (int threads : {2, 8}) ExpectSame(one, LinkOn(threads), threads);
  const std::string symbols = Tool({kGnuNm});
  EXPECT_NE(symbols.find(" fn_39\n"), std::string::npos) << symbols;
}

TEST_F(ReadWhileLoading, TheErrorLimitFallsWhereOneThreadPutsIt) {
  // Objects 13 to 38 define 5 names again each: 130 errors, past the limit of 100.
  AddProject(5, 39, Executable(39, 5));
  ExpectAsOnOneThread();
}

}  // namespace
}  // namespace vx::linker::testing
