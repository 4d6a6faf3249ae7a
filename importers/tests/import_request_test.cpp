// The import request on real and crafted inputs: what it stores (the stub
// and the totals), what it says, and that bad input is refused by name.
#include <filesystem>

#include "import_fixture.h"

namespace vx::importer::testing {
namespace {

// Tests build an object or library in the scratch folder, often by changing bytes of a freshly
// assembled one, pass it to Import, and compare the done code, messages, stored stub and totals
// with what they expect. Import makes a new host and importer state on every call, so rounds of a
// loop share nothing but the files in the scratch folder. An import that goes through answers 0
// and stores a stub, even when an image was refused with a warning. One that fails or is broken
// off answers 2 and stores nothing. Crafted fields sit at their offsets in the 32-bit ELF header
// and its 40-byte section headers.
constexpr char kCantRead[] = "Can't read library file '%s'.";

// Fills the first %s with the bare file name, without its folder. The text must contain a %s,
// since the position found is used unchecked.
std::string CantRead(const std::string& name) {
  std::string text = kCantRead;
  return text.replace(text.find("%s"), 2, name);
}

// Runs once per byte order, with object and project agreeing, so that a header field read without
// the right swap shows up in one of the two rounds.
TEST_F(ImportTest, ObjectsOfTheProjectsByteOrderAreStoredAsStubsWithTheirTotals) {
  for (bool big : {true, false}) {
    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    std::string path = Object(big ? "be" : "le", !big);
    Imported r = Import(path, {.bigEndian = big});
    EXPECT_EQ(r.done, 0);
    EXPECT_TRUE(r.clean);
    EXPECT_TRUE(r.messages.empty());
    ASSERT_TRUE(r.stub.has_value());
    EXPECT_EQ(*r.stub, FirstEight(path));
    // From kSmallSource: two 4-byte instructions give code 8; .data 8, .sdata 4 and .rodata 4 give
    // initialized 16; .bss gives 24. Checking readelf as well catches an assembler that lays the
    // source out differently from these constants.
    EXPECT_EQ(r.totals, kSmallTotals);
    EXPECT_EQ(r.totals, ReadelfTotals(path));
  }
}

// The big-endian round asks ar for a symbol index and the little-endian round does not, so
// libraries with and without the "/" member are both covered. The index must add nothing to the
// totals.
TEST_F(ImportTest, LibrariesTotalEveryMemberAndStoreTheArchiveMagic) {
  for (bool big : {true, false}) {
    SCOPED_TRACE(big ? "big-endian" : "little-endian");
    std::string tag = big ? "be" : "le";
    std::string a = Object(tag + "_a", !big);
    // A name longer than a member header holds goes to the long-name table.
    std::string b = Object(tag + "_member_with_a_long_name", !big,
                           " .text\n .rept 5\n nop\n .endr\n .data\n .byte 1\n .bss\n .space 3\n");
    // The first object is listed twice on purpose: members count by occurrence, not by name.
    std::string lib = Library(tag + ".a", {a, b, a}, /*index=*/big);
    Imported r = Import(lib, {.bigEndian = big});
    EXPECT_EQ(r.done, 0);
    EXPECT_TRUE(r.clean);
    // The streamed front() is evaluated only when the expectation fails, which means there is at
    // least one message; on an empty list it is never reached.
    EXPECT_TRUE(r.messages.empty()) << r.messages.front().text;
    ASSERT_TRUE(r.stub.has_value());
    EXPECT_EQ(*r.stub, kArchiveStub);
    EXPECT_EQ(r.totals, ReadelfTotals(lib));
    // Twice the small object plus the long-named one: five nops are 20 bytes of code, and it adds
    // 1 byte of data and 3 of zero fill, giving 36, 33 and 51.
    EXPECT_EQ(r.totals, (Totals{2 * 8 + 20, 2 * 16 + 1, 2 * 24 + 3}));
  }
}

// Headers that do not suit the project: a warning (unless suppressed), the
// stub still stored, the image left out of the totals.
TEST_F(ImportTest, RefusedHeadersWarnAndLeaveTheImageOutOfTheTotals) {
  struct Case {
    const char* what;
    bool littleObject;
    bool bigProject;
    // Changes the object's bytes before the import; `big` is the byte order of the object, not of
    // the project, so that 16-bit fields are written as the object's header expects. Left empty,
    // the object goes in unchanged.
    std::function<void(std::vector<uint8_t>&, bool big)> craft;
    std::string warning;  // empty: accepted
    Totals totals;
  };
  const std::string endian =
      "The project and the file x.o do not have the same endianness.\rCannot mix little and big "
      "endian.";
  // Byte 4 is the class, byte 5 the data encoding, offset 18 the machine and offset 48 the section
  // count. The last two rows are accepted: machine 17 with full totals, and a count of 0 with zero
  // totals, because section 0's size field is 0 here too. With a number in that field the same
  // header would mean something else, as the "section count in section 0" case further down shows.
  const Case cases[] = {
      {"little-endian object, big-endian project", true, true, {}, endian, {}},
      {"big-endian object, little-endian project", false, false, {}, endian, {}},
      {"unknown data encoding", false, true, [](auto& b, bool) { b[5] = 3; },
       "Incorrect ELF header - e_ident[EI_DATA] in file x.o", {}},
      {"64-bit class", false, true, [](auto& b, bool) { b[4] = 2; },
       "The project and the file x.o do not have the same Class Identifier.\rCannot mix 32 bit "
       "and 64 bit code.",
       {}},
      {"no class", false, true, [](auto& b, bool) { b[4] = 0; },
       "Incorrect ELF header - e_ident[EI_CLASS] in file x.o", {}},
      {"another machine", false, true, [](auto& b, bool big) { Put16(b, 18, 3, big); },
       "'x.o' is not a PowerPC object file.", {}},
      {"machine 17", true, false, [](auto& b, bool big) { Put16(b, 18, 17, big); }, "",
       kSmallTotals},
      {"no sections", false, true, [](auto& b, bool big) { Put16(b, 48, 0, big); }, "", {}},
  };
  for (const Case& c : cases) {
    for (bool suppress : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (suppress ? ", warnings suppressed" : ""));
      // The object is assembled and read again in each round, so one case's change cannot leak
      // into the next.
      std::vector<uint8_t> bytes = ReadBytes(Object("x", c.littleObject));
      if (c.craft) c.craft(bytes, !c.littleObject);
      std::string path = Write("x.o", bytes);
      Imported r = Import(path, {.bigEndian = c.bigProject, .suppressWarnings = suppress});
      EXPECT_EQ(r.done, 0);
      EXPECT_TRUE(r.clean);
      std::vector<std::string> expected;
      // Suppressing warnings changes only what is said: the refused image still stores its stub
      // and still counts for nothing.
      if (!c.warning.empty() && !suppress) expected.push_back(c.warning);
      EXPECT_EQ(r.Texts(vx::kLevelWarning), expected);
      EXPECT_TRUE(r.Texts(vx::kLevelError).empty());
      ASSERT_TRUE(r.stub.has_value());
      // The stub is compared with the crafted bytes, so a changed class or encoding byte must come
      // through as it stands in the file.
      EXPECT_EQ(*r.stub, std::vector<uint8_t>(bytes.begin(), bytes.begin() + 8));
      EXPECT_EQ(r.totals, c.totals);
    }
  }
}

// A refused member does not end the walk through the library: both are named, in archive order,
// and the archive's stub is stored although nothing was counted.
TEST_F(ImportTest, LibraryMembersOfAnotherMachineAreNamedOneByOne) {
  std::vector<std::string> members;
  for (std::string name : {"m1", "m2"}) {
    std::vector<uint8_t> bytes = ReadBytes(Object(name));
    // Machine 3 is written big-endian, matching the default project, so the byte-order check
    // passes and the machine check is the one that refuses.
    Put16(bytes, 18, 3, true);
    members.push_back(Write(name + ".o", bytes));
  }
  Imported r = Import(Library("lib.a", members));
  EXPECT_EQ(r.done, 0);
  EXPECT_EQ(r.Texts(vx::kLevelWarning),
            (std::vector<std::string>{"'m1.o' of archive 'lib.a' is not a PowerPC object file.",
                                      "'m2.o' of archive 'lib.a' is not a PowerPC object file."}));
  ASSERT_TRUE(r.stub.has_value());
  EXPECT_EQ(*r.stub, kArchiveStub);
  EXPECT_EQ(r.totals, Totals{});
}

// Archives laid out by hand: an empty member, and a long-name table that
// comes after a member that refers into it.
TEST_F(ImportTest, HandMadeArchivesNameTheirMembersAsTheyStand) {
  std::vector<uint8_t> object = ReadBytes(Object("m"));
  std::vector<uint8_t> foreign = object;
  Put16(foreign, 18, 3, true);
  const std::string good(object.begin(), object.end());
  const std::string other(foreign.begin(), foreign.end());
  const std::string table = "a_very_long_member_name.o/\n";

  // "/0" means the name at offset 0 of the "//" table. The same foreign object stands once before
  // the table and once after it, so the two warnings differ only by whether the table had been
  // met.
  std::string path = Write("hand.a", "!<arch>\n" + ArMember("empty.o/", "") +
                                         ArMember("/0", other) + ArMember("//", table) +
                                         ArMember("/0", other) + ArMember("good.o/", good));
  Imported r = Import(path);
  EXPECT_EQ(r.done, 0);
  EXPECT_TRUE(r.clean);
  std::vector<std::string> warnings = r.Texts(vx::kLevelWarning);
  // An assertion, not an expectation, because the lines below index the three warnings.
  ASSERT_EQ(warnings.size(), 3u);
  EXPECT_EQ(warnings[0], "Archive 'hand.a' has header but no content for member 'empty.o'.");
  // Before the table the reference cannot be looked up.
  EXPECT_EQ(warnings[1].find("a_very_long_member_name.o"), std::string::npos) << warnings[1];
  EXPECT_EQ(warnings[2],
            "'a_very_long_member_name.o' of archive 'hand.a' is not a PowerPC object file.");
  ASSERT_TRUE(r.stub.has_value());
  EXPECT_EQ(*r.stub, kArchiveStub);
  // Only good.o counts; the empty member and the two foreign ones add nothing.
  EXPECT_EQ(r.totals, kSmallTotals);
}

// Input that cannot be read as a whole: the file is named in an error that
// says what is wrong with it, nothing is stored, and the host is left as it
// was. An image whose header or section table points past its bytes is
// refused as the linker refuses it, naming the file (or the library and
// its member) and the fault.
TEST_F(ImportTest, UnreadableInputIsRefusedByName) {
  std::vector<uint8_t> object = ReadBytes(Object("good"));
  const uint32_t shoff = Get32(object, 32, true);
  // The 32-bit read at 46 takes in two 16-bit fields, the section entry size and then the count at
  // 48; in big-endian order the mask keeps the count.
  const uint32_t count = Get32(object, 46, true) & 0xFFFF;  // e_shnum
  // Skips the 40-byte null header of section 0; offset 16 in section 1's header is where its
  // contents start in the file.
  const uint32_t textOffset = Get32(object, shoff + 40 + 16, true);
  auto cut = [&](size_t n) { return std::vector<uint8_t>(object.begin(), object.begin() + n); };
  auto crafted = [&](auto change) {
    std::vector<uint8_t> b = object;
    change(b);
    return b;
  };
  auto n = [](uint64_t v) { return std::to_string(v); };
  const std::string good(object.begin(), object.end());
  struct Case {
    const char* what;
    std::string name;
    std::vector<uint8_t> bytes;
    std::string cause;             // what is wrong
    // When set, a first error with this text precedes the general "Can't read" one, and both carry
    // the same cause. Files refused before any image or member is looked at have only the general
    // error.
    const char* damage = nullptr;  // the error that names the damage first, if any
    enum { kFile, kMissing, kFolder, kHuge } kind = kFile;
  };
  auto text = [](const std::string& s) { return std::vector<uint8_t>(s.begin(), s.end()); };
  const char* notElf = "'%s' is not a valid ELF file or library.";
  const char* corrupted = "Corrupted library file '%s'.";
  const std::string tooShort = " fewer than the 8 that begin an ELF file or a library";
  const std::string table = "its table of " + n(count) + " sections at byte " + n(shoff);
  // Some numbers come from the layout. In badlongname.a the second member is at 74: 8 of magic, a
  // 60-byte header, 5 bytes of table and 1 of padding. In long.a, 200 bytes less the header leave
  // 140. In size.a, column 48 is where the size field begins. In far.o and text.o the offset or
  // size is so near 4 GB that adding the two in 32 bits would wrap to a small number and seem to
  // fit.
  const Case cases[] = {
      {"empty file", "empty.o", {}, "the file is empty"},
      {"one byte", "one.o", text("x"), "it has 1 byte," + tooShort},
      {"only the magic", "magic.o", cut(4), "it has 4 bytes," + tooShort},
      {"text", "notes.o", text("just some text\n"), "it is neither an ELF file nor an ar library"},
      {"thin archive", "thin.a", text("!<thin>\n"),
       "it is a thin archive, whose members are files of their own"},
      {"folder", "folder.o", {}, "it is a folder, not a file", nullptr, Case::kFolder},
      {"file over 2 GB", "huge.o", {}, "it is 2 GB or larger, more than an input may be", nullptr,
       Case::kHuge},
      {"header cut short", "short.o", cut(40), "it has 40 bytes, fewer than the 52 of an ELF header",
       notElf},
      {"section table cut short", "cut.o", cut(shoff + 50),
       table + " runs past its end (" + n(shoff + 50) + " bytes)", notElf},
      {"section table past the end", "far.o",
       crafted([](auto& b) { Put32(b, 32, 0xFFFFFFF0u, true); }),
       "its table of " + n(count) + " sections at byte 4294967280 runs past its end (" +
           n(object.size()) + " bytes)",
       notElf},
      {"too many sections", "many.o", crafted([](auto& b) { Put16(b, 48, 0xFFFF, true); }),
       "its table of 65535 sections at byte " + n(shoff) + " runs past its end (" + n(object.size()) +
           " bytes)",
       notElf},
      {"section table over the ELF header", "zero.o", crafted([](auto& b) { Put32(b, 32, 0, true); }),
       "its section table, at byte 0, overlaps its ELF header", notElf},
      {"section contents past the end", "text.o",
       crafted([&](auto& b) { Put32(b, shoff + 40 + 20, 0xFFFFFFFFu, true); }),
       "section 1 runs past its end: 4294967295 bytes at byte " + n(textOffset) + " of " +
           n(object.size()),
       notElf},
      {"library without members", "none.a", text("!<arch>\n"), "the library has no members"},
      {"member size not a number", "size.a",
       text("!<arch>\n" + ArMember("m.o/", "x").replace(48, 3, "1x ")),
       "the size of member 'm.o' at byte 8 is not a number", corrupted},
      {"member runs past the end", "long.a", text("!<arch>\n" + ArMember("m.o/", good).substr(0, 200)),
       "member 'm.o' at byte 8 runs past the end of the file: it claims " + n(good.size()) +
           " bytes, 140 remain",
       corrupted},
      {"long-name reference past the table", "badlongname.a",
       text("!<arch>\n" + ArMember("//", "m.o/\n") + ArMember("/99999", good)),
       "member '/99999' at byte 74 names its long name at offset 99999, outside the long-name "
       "table",
       corrupted},
      {"member header cut short", "head.a", text("!<arch>\n" + ArMember("m.o/", good).substr(0, 30)),
       "the member header at byte 8 is cut short", corrupted},
      {"member too short for its header", "tiny.a",
       text("!<arch>\n" + ArMember("m.o/", good.substr(0, 20))),
       "member 'm.o': it has 20 bytes, fewer than the 52 of an ELF header", corrupted},
      {"member's section table past its end", "table.a",
       text("!<arch>\n" + ArMember("m.o/", good.substr(0, shoff + 10))),
       "member 'm.o': " + table + " runs past its end (" + n(shoff + 10) + " bytes)", corrupted},
      {"missing file", "gone.o", {}, "there is no such file", nullptr, Case::kMissing},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // For the missing-file case nothing is created, so this path names no file.
    std::string path = scratch_ / c.name;
    if (c.kind == Case::kFile) Write(c.name, c.bytes);
    if (c.kind == Case::kFolder) std::filesystem::create_directories(path);
    if (c.kind == Case::kHuge) {
      // Sparse: it costs no disk.
      Write(c.name, std::vector<uint8_t>(object.begin(), object.begin() + 8));
      // The file is 2 GB plus 8 bytes and begins like a valid object, so its size is the only
      // thing to refuse it for.
      std::filesystem::resize_file(path, 0x80000000ull + 8);
    }
    Imported r = Import(path);
    if (c.kind == Case::kHuge) std::filesystem::remove(path);
    EXPECT_EQ(r.done, 2);
    EXPECT_TRUE(r.clean);
    EXPECT_FALSE(r.stub.has_value());
    std::vector<std::string> expected;
    if (c.damage != nullptr) {
      std::string damage = c.damage;
      expected.push_back(damage.replace(damage.find("%s"), 2, c.name) + " | " + c.cause);
    }
    expected.push_back(CantRead(c.name) + " | " + c.cause);
    // The whole list is compared, so an extra error, a missing one or a changed order fails too.
    EXPECT_EQ(r.Lines(vx::kLevelError), expected);
  }
}

// Images counted whatever their layout: the members of a BSD-format
// archive (llvm-ar's, names in the members' own bytes), totals of 2 GB and
// more (a byte count the record holds unsigned; 4 GB and more, which no
// 32-bit target holds, stays at 0xFFFFFFFF), and an object whose section
// count stands in section 0 with e_shnum 0, as the format gives 65,280
// sections and more.
TEST_F(ImportTest, EveryImageIsCountedWhateverItsLayout) {
  const std::vector<uint8_t> object = ReadBytes(Object("small"));
  const uint32_t shoff = Get32(object, 32, true);
  const uint32_t count = Get32(object, 46, true) & 0xFFFF;
  // Makes a copy of the small object that claims `size` bytes of zero fill. Such a section has no
  // contents in the file, so the claim may far exceed the file's length without running past its
  // end.
  auto withBss = [&](const std::string& name, uint32_t size) {
    std::vector<uint8_t> b = object;
    // Type 8 is the zero-fill type (NOBITS). The loop starts at 1 because section 0 is the null
    // section.
    for (uint32_t i = 1; i < count; ++i)
      if (Get32(b, shoff + 40 * i + 4, true) == 8) Put32(b, shoff + 40 * i + 20, size, true);
    return Write(name, b);
  };
  std::vector<uint8_t> counted = object;
  Put32(counted, shoff + 20, count, true);  // section 0's size
  Put16(counted, 48, 0, true);
  const std::string bsd = scratch_ / "bsd.a";
  RunTool(scratch_, {"/usr/bin/llvm-ar", "rc", "--format=bsd", bsd,
                     Object("a_member_name_longer_than_16"), Object("m")});
  std::vector<std::string> big;
  // Each claims 0x60000000 bytes. Two make 0xC0000000, which fits 32 bits only when unsigned;
  // three make 0x120000000, which does not fit and must stay at 0xFFFFFFFF rather than wrap to
  // 0x20000000.
  for (const char* name : {"big1.o", "big2.o", "big3.o"}) big.push_back(withBss(name, 0x60000000));
  const struct {
    const char* what;
    std::string path;
    uint32_t code, initialized, uninitialized;
  } cases[] = {
      {"BSD-format archive", bsd, 2 * 8, 2 * 16, 2 * 24},
      {"two members of 1.5 GB of zero fill", Library("two.a", {big[0], big[1]}), 2 * 8, 2 * 16,
       0xC0000000u},
      {"three members of 1.5 GB of zero fill", Library("three.a", big), 3 * 8, 3 * 16,
       0xFFFFFFFFu},
      {"section count in section 0", Write("counted.o", counted), 8, 16, 24},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Imported r = Import(c.path);
    EXPECT_EQ(r.done, 0);
    EXPECT_TRUE(r.clean);
    EXPECT_TRUE(r.messages.empty()) << r.messages.front().text;
    ASSERT_TRUE(r.stub.has_value());
    // The record's fields are signed, so 0xC0000000 would read as negative; the casts compare the
    // bit patterns as unsigned counts.
    EXPECT_EQ(static_cast<uint32_t>(r.totals.code), c.code);
    EXPECT_EQ(static_cast<uint32_t>(r.totals.initialized), c.initialized);
    EXPECT_EQ(static_cast<uint32_t>(r.totals.uninitialized), c.uninitialized);
  }
}

TEST_F(ImportTest, AMainFileTheHostCannotNameIsRefused) {
  // Import adds a single file to the project, then passes this number to the request in place of
  // that file's own.
  mainFileOverride_ = 4;
  Imported r = Import(Object("x"));
  EXPECT_EQ(r.done, 2);
  EXPECT_TRUE(r.clean);
  EXPECT_EQ(r.Lines(vx::kLevelError), std::vector<std::string>{CantRead("") + " | no file is named"});
}

// A big-endian default would refuse this object with a warning and leave the totals at zero, so
// the empty message list and full totals show that the default is little-endian.
TEST_F(ImportTest, MissingPanelsMakeALittleEndianProject) {
  std::string le = Object("le", true);
  Imported r = Import(le, {.withPanels = false});
  EXPECT_EQ(r.done, 0);
  EXPECT_TRUE(r.messages.empty());
  EXPECT_EQ(r.totals, kSmallTotals);
}

// The path names a good object, so an import started by mistake would leave a stub behind.
TEST_F(ImportTest, OnlyRequestZeroImports) {
  std::string path = Object("x");
  for (int32_t request : {-2, -1, 1, 2, 9}) {
    SCOPED_TRACE(request);
    Imported r = Import(path, {}, {}, request);
    EXPECT_EQ(r.done, 0);
    EXPECT_TRUE(r.clean);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.stub.has_value());
  }
}

TEST_F(ImportTest, UserBreakStopsSilently) {
  std::string lib = Library("lib.a", {Object("a"), Object("b")});
  // The break comes at the first or the second poll. In the second round an earlier poll has
  // already passed, and still nothing may be stored.
  for (uint64_t poll : {1, 2}) {
    SCOPED_TRACE(poll);
    Imported r = Import(lib, {}, [&](vx::host::Host& h) {
      h.faults().userBreak = {poll, false};
      h.faults().tickStep = 100;  // every image polls
    });
    EXPECT_EQ(r.done, 2);
    EXPECT_TRUE(r.clean);
    EXPECT_TRUE(r.messages.empty());
    EXPECT_FALSE(r.stub.has_value());
  }
}

// Every allocation of an import failing in turn: the pools give "Link
// failed." numbered -108, the stub the file's read error; never a leak or
// a crash. The loop ends at the first run with nothing left to fail.
TEST_F(ImportTest, EveryAllocationFailureIsReportedAndLeavesNothing) {
  std::string lib = Library("lib.a", {Object("a"), Object("b")});
  std::string object = Object("c");
  for (const std::string& path : {object, lib}) {
    SCOPED_TRACE(path);
    bool sawPools = false, sawStub = false;
    for (uint64_t n = 1;; ++n) {
      SCOPED_TRACE(n);
      // Stops the test if imports keep failing however late the fault is set; the loop has no
      // other bound.
      ASSERT_LT(n, 100u);
      Imported r = Import(path, {}, [&](vx::host::Host& h) { h.faults().allocation = {n, true}; });
      EXPECT_TRUE(r.clean);
      // The import got through although a fault was planned, so n is past its last allocation and
      // each earlier one has had its turn.
      if (r.done == 0) {
        EXPECT_TRUE(r.stub.has_value());
        break;
      }
      EXPECT_EQ(r.done, 2);
      EXPECT_FALSE(r.stub.has_value());
      ASSERT_FALSE(r.messages.empty());
      // Only the last message is checked, since others may come before it.
      const Message& m = r.messages.back();
      EXPECT_EQ(m.level, vx::kLevelError);
      if (m.text == "Link failed.") {
        EXPECT_EQ(m.number, -108);
        sawPools = true;
      } else {
        EXPECT_EQ(m.text, CantRead(path.substr(path.rfind('/') + 1)));
        sawStub = true;
      }
    }
    // Both kinds of failure must turn up for the object and for the library, so the test also
    // fails if one of the two allocation routes is no longer reached.
    EXPECT_TRUE(sawPools);
    EXPECT_TRUE(sawStub);
  }
}

}  // namespace
}  // namespace vx::importer::testing
