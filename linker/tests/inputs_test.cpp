// Input gathering and object reading with real objects: stored objects,
// import stubs, archives of both byte orders, binary files, and a table of
// damaged inputs each refused with a message that names it.
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "eabi_sections.h"
#include "inputs.h"
#include "memory.h"
#include "link_inputs_fixture.h"
#include "section_list.h"
#include "symbols.h"

namespace vx::linker {
namespace {

using testing::Image;
using testing::LinkInputs;
using testing::ReadBytes;
using testing::RunTool;

class Inputs : public LinkInputs {};

struct ObjectSummary {
  std::string file;
  std::string member;
  int sections;
  bool operator==(const ObjectSummary&) const = default;
};
std::ostream& operator<<(std::ostream& os, const ObjectSummary& s) {
  return os << s.file << "(" << s.member << ")/" << s.sections;
}

std::vector<ObjectSummary> Summary(Linker& lk) {
  std::vector<ObjectSummary> out;
  for (int32_t i = 0; i < lk.run.objectCount; ++i) {
    const ObjectFileEntry& o = lk.run.objects[i];
    out.push_back({o.inputFile->name, o.memberName ? o.memberName : "", static_cast<int>(o.sectionCount)});
  }
  return out;
}

constexpr char kDefines[] = ".text\n.globl %s\n%s: blr\n";
std::string Defining(const std::string& name) {
  char text[256];
  std::snprintf(text, sizeof text, kDefines, name.c_str(), name.c_str());
  return text;
}

TEST_F(Inputs, EveryKindOfInputInLinkOrder) {
  scratch_.Write("blob.bin", std::string("\x01\x02\x03\x04\x05", 5));
  AddBinary(scratch_ / "blob.bin");
  AddStored(Asm("stored", Defining("from_stored")));
  AddStub(Asm("disk", Defining("from_disk")));
  std::string big = Asm("a_member_with_a_long_name", Defining("from_member"));
  std::string little = Asm("little", Defining("from_little"), true);
  AddStub(Archive("mixed.a", {big, little}));
  AddStub(Archive("alllittle.a", {little}));
  static std::vector<ObjectSummary> seen;
  static std::vector<std::string> found;
  seen.clear();
  found.clear();
  Link([](Linker& lk) {
    seen = Summary(lk);
    for (const char* n : {"from_stored", "from_disk", "from_member", "from_little", ".BINARY"}) {
      LinkSymbol* s = LookupAnyName(lk, n);
      found.push_back(s == nullptr ? std::string("-") : std::string(n) + "@" + std::to_string(s->scope));
    }
    // The binary file: one live section of its bytes, in ".BINARY".
    const ObjectFileEntry& bin = lk.run.objects[0];
    EXPECT_EQ(bin.size, 5u);
    EXPECT_EQ(bin.sections[1].header->sh_size, 5u);
    EXPECT_EQ(bin.sections[1].live, 1);
    EXPECT_STREQ(bin.sections[1].outputSection->name, ".BINARY");
    EXPECT_EQ(bin.sections[1].outputSection->headerIndex, 1);
    EXPECT_EQ((bin.inputFile->kindFlags & kInputLive), kInputLive);
    // The archive that holds only members of the other byte order was left
    // out; its InputFile is marked skipped.
    int skipped = 0;
    for (InputFile* f = lk.run.inputFiles; f != nullptr; f = f->next)
      if ((f->kindFlags & kInputSkip) != 0) ++skipped;
    EXPECT_EQ(skipped, 1);
  });
  // GNU as writes 7 sections (null, .text, .data, .bss and the three tables).
  EXPECT_EQ(seen, (std::vector<ObjectSummary>{{"blob.bin", "", 2},
                                             {"stored.o", "", 7},
                                             {"disk.o", "", 7},
                                             {"mixed.a", "a_member_with_a_long_name.o", 7}}));
  EXPECT_EQ(found, (std::vector<std::string>{"from_stored@1", "from_disk@2", "from_member@3", "-",
                                             ".BINARY@0"}));
  // Each member left out for its byte order is named.
  const std::string endianness =
      " do not have the same endianness.\rCannot mix little and big endian.";
  EXPECT_EQ(Lines(), (std::vector<std::string>{
                         "The project and the file mixed.a little.o" + endianness,
                         "The project and the file alllittle.a little.o" + endianness}));
  EXPECT_TRUE(Clean());
}

TEST_F(Inputs, LibraryModeOnlyLoadsAndReads) {
  scratch_.Write("blob.bin", "raw bytes");
  AddBinary(scratch_ / "blob.bin");
  AddStub(Asm("one", Defining("one")));
  Install(panels_);
  static int objects, symbols, assigned;
  objects = symbols = assigned = -1;
  RunLink([](Linker& l) {
    OpenLink(l);
    CreateLinkerSections(l);
    LoadInputFiles(l, true);
    ReadObjectFiles(l, true);
    objects = l.run.objectCount;
    symbols = static_cast<int>(l.run.symbols.byIndex.size());
    assigned = 0;
    const ObjectFileEntry& o = l.run.objects[0];
    for (uint32_t i = 1; i < o.sectionCount; ++i)
      if (o.sections[i].outputSection != nullptr) ++assigned;
    FatalAbort(l);
  });
  EXPECT_EQ(objects, 1);  // the binary file is no part of a library
  EXPECT_EQ(symbols, 0);
  EXPECT_EQ(assigned, 0);
  EXPECT_TRUE(Clean());
}

// File directives of a command file, entered by hand until the command
// file is read: INCLUDEDWARF, EXCLUDEFILES and FORCEFILES entries.
struct DirectiveCase {
  const char* what;
  int list;  // 0 INCLUDEDWARF, 1 EXCLUDEFILES (optimized partial link), 2 FORCEFILES
  const char* file;
  const char* member;
  std::vector<std::string> lines;
};

TEST_F(Inputs, FileDirectivesCheckTheFilesTheyName) {
  static const DirectiveCase* current = nullptr;
  const DirectiveCase cases[] = {
      {"INCLUDEDWARF of a missing file", 0, "gone.o", nullptr,
       {"INCLUDEDWARF file 'gone.o' is missing from project."}},
      {"INCLUDEDWARF of an object", 0, "one.o", nullptr,
       {"INCLUDEDWARF linker command file directive is only for executable files.\r'one.o' is "
        "not an executable file."}},
      {"EXCLUDEFILES of an object", 1, "one.o", nullptr,
       {"EXCLUDEFILES linker command file directive is only for executable files.\r'one.o' is "
        "not an executable file."}},
      {"FORCEFILES with a member of a plain object", 2, "one.o", "x.o",
       {"Input archive 'one.o' was listed with member 'x.o' in linker command file \rbut there "
        "doesn't appear to be such a member."}},
      {"FORCEFILES of the object", 2, "one.o", nullptr, {}},
  };
  AddStub(Asm("one", Defining("one")));
  for (const DirectiveCase& c : cases) {
    current = &c;
    panels_.project.projectType = c.list == 1 ? 2 : 0;
    panels_.project.partialOptimize = c.list == 1 ? 1 : 0;
    Install(panels_);
    static bool forced;
    forced = false;
    firstEvent_ = host_.events().size();
    RunLink([](Linker& l) {
      OpenLink(l);
      CreateLinkerSections(l);
      auto* e = NewRecords<LcfFileEntry>(l);
      e->fileName = current->file;
      e->memberName = current->member;
      LcfRoot& root = CommandFileRoot(l);
      (current->list == 0   ? root.includeDwarf
       : current->list == 1 ? root.excludeFiles
                            : root.forceFiles) = e;
      LoadInputFilesPhase(l);
      ReadObjectFilesPhase(l);
      ExcludeFilesPass(l);
      CheckIncludeDwarfFiles(l);
      AllocateCommonSymbols(l);
      forced = l.run.objects[0].live != 0;
      FatalAbort(l);
    });
    EXPECT_EQ(Lines(), c.lines) << c.what;
    if (std::string(c.what) == "FORCEFILES of the object") {
      EXPECT_TRUE(forced);
    }
    EXPECT_TRUE(Clean()) << c.what;
  }
}

TEST_F(Inputs, LittleEndianProjectsReadLittleEndianObjects) {
  panels_.project.byteOrder = 0;
  AddStub(Archive("mixed.a", {Asm("big", Defining("big_one")), Asm("little", Defining("little_one"), true)}));
  static std::vector<std::string> names;
  names.clear();
  Link([](Linker& lk) {
    for (LinkSymbol* s : lk.run.symbols.byIndex)
      // Generated symbols (negative scopes) are the linker's own.
      if (s->scope >= 0 && s->elfSymbol != nullptr && SymBind(*s->elfSymbol) == kStbGlobal)
        names.push_back(s->name);
  });
  EXPECT_EQ(names, std::vector<std::string>{"little_one"});
}

TEST_F(Inputs, StoredObjectsOfTheOtherOrderOrWithoutSymbolsAreRefused) {
  std::string little = Asm("little", Defining("x"), true);
  std::string bare = Asm("bare", ".text\nblr\n");
  RunTool(scratch_, {testing::kGnuObjcopy, "--strip-all", bare});
  for (const std::string& path : {little, bare}) {
    host_.project().files.clear();
    AddStored(path);
    EXPECT_EQ(Link(), kAbortDescribed) << path;
    std::string name = path.substr(path.rfind('/') + 1);
    EXPECT_EQ(Lines(), (std::vector<std::string>{"Incompatible target encoding: file '" + name +
                                                 "' is little endian."}))
        << path;
    EXPECT_TRUE(Clean());
  }
}

// Objects for another target are left out as before, but each with a
// warning that names it and says why, in the words the importers use for
// the same file; a symbol only they define is then not the only clue. So
// are the ELF files of this target the link cannot take: executables,
// shared objects, files cut inside their header, objects without symbols
// or sections, or with more sections than a link takes. An archive member
// without symbols or sections defines nothing and is passed over quietly,
// as a compiler's support library holds many; a member that is no ELF file
// at all is named.
TEST_F(Inputs, ObjectsForAnotherTargetAreLeftOutWithAWarning) {
  const std::string big = Asm("big", Defining("needed"));
  const std::string little = Asm("little", Defining("needed"), true);
  auto patched = [&](const std::string& name, const std::string& from, size_t at,
                     std::vector<uint8_t> bytes) {
    std::vector<uint8_t> image = ReadBytes(from);
    std::copy(bytes.begin(), bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(at));
    scratch_.Write(name, std::string(image.begin(), image.end()));
    return scratch_ / name;
  };
  auto cut = [&](const std::string& name, size_t size) {
    std::vector<uint8_t> image = ReadBytes(big);
    scratch_.Write(name, std::string(image.begin(), image.begin() + static_cast<std::ptrdiff_t>(size)));
    return scratch_ / name;
  };
  const std::string stripped = Asm("bare", Defining("needed"));
  RunTool(scratch_, {testing::kGnuObjcopy, "--strip-all", stripped});
  scratch_.Write("notes.txt", "not an object\n");
  const std::string notes = scratch_ / "notes.txt";
  // A BSD archive whose one member, named "#1/0" (a name of no bytes), is
  // a text.
  scratch_.Write("bsd.a", "!<arch>\n#1/0            0           0     0     644     14        `\nnot an object\n");
  const std::string bsd = scratch_ / "bsd.a";
  const std::string notRelocatable = " is not a relocatable object file. | it is ";
  const std::string linked = "; only relocatable objects are linked";
  const std::string notElf = " is not a valid ELF file or library. | ";
  const std::string endianness =
      " do not have the same endianness.\rCannot mix little and big endian.";
  const struct {
    const char* what;
    std::string path;
    bool littleProject;
    bool inArchive;
    std::string warning;
  } cases[] = {
      {"an executable", patched("exe.o", big, 16, {0, 2}), false, false,
       "'exe.o'" + notRelocatable + "an executable" + linked},
      {"a shared object", patched("lib.so", big, 16, {0, 3}), false, false,
       "'lib.so'" + notRelocatable + "a shared object" + linked},
      {"an executable in an archive", patched("exe.o", big, 16, {0, 2}), false, true,
       "'exe.o' of archive 'lib.a'" + notRelocatable + "an executable" + linked},
      {"an ELF file cut inside its header", cut("short.o", 40), false, false,
       "'short.o'" + notElf + "it has 40 bytes, fewer than the 52 of an ELF header"},
      {"an object without symbols", stripped, false, false, "'bare.o'" + notElf + "it has no symbol table"},
      {"an object without sections", patched("none.o", patched("none0.o", big, 32, {0, 0, 0, 0}), 48, {0, 0}),
       false, false, "'none.o'" + notElf + "it has no sections"},
      {"little-endian object in a big-endian link", little, false, false,
       "The project and the file little.o" + endianness},
      {"big-endian object in a little-endian link", big, true, false,
       "The project and the file big.o" + endianness},
      // i386 (machine 3) and x86-64 (62) objects are little-endian.
      {"x86 object in a big-endian link", patched("x86.o", little, 18, {3, 0}), false, false,
       "The project and the file x86.o" + endianness},
      {"x86 object in a little-endian link", patched("x86.o", little, 18, {3, 0}), true, false,
       "'x86.o' is not a PowerPC object file."},
      {"64-bit object", patched("wide.o", big, 4, {2}), false, false,
       "The project and the file wide.o do not have the same Class Identifier.\r"
       "Cannot mix 32 bit and 64 bit code."},
      {"another machine", patched("ppc64.o", big, 18, {0, 21}), false, false,
       "'ppc64.o' is not a PowerPC object file."},
      {"no byte order at all", patched("odd.o", big, 5, {0}), false, false,
       "Incorrect ELF header - e_ident[EI_DATA] in file odd.o"},
      {"archive member of the other byte order", little, false, true,
       "The project and the file lib.a little.o" + endianness},
      {"archive member of another machine", patched("ppc64.o", big, 18, {0, 21}), false, true,
       "'ppc64.o' of archive 'lib.a' is not a PowerPC object file."},
      {"archive member without symbols", stripped, false, true, ""},
      {"archive member without sections",
       patched("none.o", patched("none0.o", big, 32, {0, 0, 0, 0}), 48, {0, 0}), false, true, ""},
      {"BSD archive member named #1/0 that is a text", bsd, false, false,
       "'bsd.a(#1/0)'" + notElf + "it is not an ELF object file"},
      {"archive member that is a text", notes, false, true, "'lib.a(notes.txt)'" + notElf + "it is not an ELF object file"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    host_.project().files.clear();
    panels_.project.byteOrder = c.littleProject ? 0 : 1;
    std::filesystem::remove(scratch_ / "lib.a");
    AddStub(c.inArchive ? Archive("lib.a", {c.path}) : c.path);
    static int32_t objects;
    static bool skipped;
    objects = -1;
    skipped = false;
    Link([](Linker& lk) {
      objects = lk.run.objectCount;
      skipped = lk.run.inputFiles != nullptr && (lk.run.inputFiles->kindFlags & kInputSkip) != 0;
    });
    EXPECT_EQ(objects, 0);
    EXPECT_TRUE(skipped);
    EXPECT_EQ(Lines(), c.warning.empty() ? std::vector<std::string>{}
                                         : std::vector<std::string>{c.warning});
    EXPECT_TRUE(Clean());
  }
}

// vxld hands every existing input to the linker, however short, and the
// link fails (exit 1, as for any bad input) naming the file and what is
// wrong with it.
TEST_F(Inputs, VxldSaysWhatIsWrongWithAnInputTooShortToBeOne) {
  scratch_.Write("tiny.o", "abc");
  scratch_.Write("empty.o", "");
  const std::string object = Asm("main", Defining("__start"));
  const std::string output = scratch_ / "app.elf";
  const struct {
    const char* name;
    const char* cause;
  } cases[] = {
      {"tiny.o", "it has 3 bytes, fewer than the 8 that begin an ELF file or a library"},
      {"empty.o", "the file is empty"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto r = vx::testing::RunProgram({VXLD_PROGRAM, "-o", output, object, scratch_ / c.name},
                                     scratch_.path());
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_NE(r.err.find(std::string("vxld: error: '") + c.name + "' is not a valid library file.\n  " +
                         c.cause + "\n"),
              std::string::npos)
        << r.err;
    EXPECT_FALSE(std::filesystem::exists(output));
  }
}

// The members of a BSD-format archive (llvm-ar's) are linked as any others,
// under the names their own bytes give, and its index is taken for one
// without a word.
TEST_F(Inputs, BsdArchiveMembersAreLinked) {
  const std::string first = Asm("a_member_name_longer_than_16", Defining("from_long"));
  const std::string second = Asm("m", Defining("from_short"));
  const std::string library = scratch_ / "bsd.a";
  RunTool(scratch_, {"/usr/bin/llvm-ar", "rc", "--format=bsd", library, first, second});
  AddStub(library);
  static std::vector<ObjectSummary> seen;
  static std::vector<std::string> found;
  seen.clear();
  found.clear();
  Link([](Linker& lk) {
    seen = Summary(lk);
    for (const char* n : {"from_long", "from_short"})
      found.push_back(LookupAnyName(lk, n) != nullptr ? n : "-");
  });
  EXPECT_EQ(seen, (std::vector<ObjectSummary>{{"bsd.a", "a_member_name_longer_than_16.o", 7},
                                             {"bsd.a", "m.o", 7}}));
  EXPECT_EQ(found, (std::vector<std::string>{"from_long", "from_short"}));
  // The index, named "__.SYMDEF" in its own bytes ("#1/12"), is no member.
  EXPECT_EQ(Lines(), std::vector<std::string>{});
  EXPECT_TRUE(Clean());
}

// An object of more sections than the header's 16-bit fields hold, as GNU
// as writes it (the count in section 0, each symbol's section through
// ".symtab_shndx"), is linked as any other: the labels of the sections
// past index 0xFF00 (among them those numbered as ABS and COMMON) keep
// their own places, and GNU nm reads the program's symbol table.
TEST_F(Inputs, AnObjectOfMoreThan65279SectionsIsLinked) {
  constexpr int kSections = 65530;
  std::string source = " .text\n .globl __start\n__start: blr\n";
  source.reserve(kSections * 32);
  // GNU as numbers the sections made first last: the first 24 take the
  // indexes from 0xFFE8 up, past the reserved ones. Their names say where
  // they go, so that the link places them without a word.
  for (int i = 0; i < kSections; ++i) {
    source += " .section .rodata." + std::to_string(i) + ",\"a\"\n";
    if (i % 10000 == 0 || i < 24)
      source += " .globl l" + std::to_string(i) + "\nl" + std::to_string(i) + ": .long " +
                std::to_string(1000 + i) + "\n";
  }
  source += " .data\n .globl table\ntable: .long l0, l17, l20000\n";
  scratch_.Write("many.s", source);
  const std::string object = scratch_ / "many.o";
  RunTool(scratch_, {testing::kGnuAs, "-o", object, scratch_ / "many.s"});
  const std::string program = scratch_ / "many.elf";
  auto link = RunTool(scratch_, {VXLD_PROGRAM, "-o", program, object});
  ASSERT_EQ(link.exitCode, 0) << link.err;
  // Of the sections, only the byte alignment GNU as gives is worth a word.
  EXPECT_EQ(link.err.find("unknown"), std::string::npos) << link.err.substr(0, 2000);
  // Each label's word is its own number, and the table holds the labels.
  std::map<std::string, uint32_t> address;
  std::istringstream nm(RunTool(scratch_, {testing::kGnuNm, "--defined-only", program}).out);
  for (std::string value, kind, name; nm >> value >> kind >> name;)
    address[name] = static_cast<uint32_t>(std::stoul(value, nullptr, 16));
  std::map<uint32_t, uint32_t> words;
  std::istringstream dump(RunTool(scratch_, {testing::kGnuObjdump, "-s", program}).out);
  for (std::string l; std::getline(dump, l);) {
    std::istringstream row(l);
    std::string at;
    if (!(row >> at) || at.find_first_not_of("0123456789abcdef") != std::string::npos) continue;
    uint32_t a = static_cast<uint32_t>(std::stoul(at, nullptr, 16));
    std::string w;
    for (int k = 0; k < 4 && row >> w && w.size() == 8 &&
                    w.find_first_not_of("0123456789abcdef") == std::string::npos;
         ++k, a += 4)
      words[a] = static_cast<uint32_t>(std::stoul(w, nullptr, 16));
  }
  for (int i : {0, 17, 20000, 23})
    EXPECT_EQ(words[address["l" + std::to_string(i)]], 1000u + i) << "l" << i;
  const uint32_t table = address["table"];
  EXPECT_EQ(words[table], address["l0"]);
  EXPECT_EQ(words[table + 4], address["l17"]);
  EXPECT_EQ(words[table + 8], address["l20000"]);
}

// A damaged object is refused naming it; where one of its tables names
// what it should not (a section, a symbol, a member of a group), the cause
// names the section at fault. GNU ld's reader refuses each of these too.
TEST_F(Inputs, DamagedObjectsAreRefusedByName) {
  const std::string source = R"(
        .text
        .globl f
f:      bl g
        .data
        .long f
        .section .rodata,"a"
        .section .text.g,"axG",@progbits,g,comdat
        .weak g
g:      blr
        .section .rodata.h,"aG",@progbits,h,comdat
        .weak h
h:      .long g
)";
  constexpr uint32_t kGroupFlag = 0x200;
  const struct {
    const char* what;
    void (*damage)(Image&);
    const char* cause = nullptr;  // in the message's second line, when there is one
  } cases[] = {
      {"cut inside the header", [](Image& m) { m.b.resize(40); }},
      {"cut inside the section table", [](Image& m) { m.b.resize(m.Get32(32) + 50); }},
      {"section table past the end", [](Image& m) { m.Put32(32, 0x7FFFFFF0); }},
      {"section table misaligned", [](Image& m) { m.Put32(32, m.Get32(32) + 2); }},
      {"too many sections", [](Image& m) { m.Put16(48, 0xFFF0); }},
      {"a count of 66,008 sections in entry 0, past the file", [](Image& m) {
         m.Put32(m.Section(0) + 20, 66008);
         m.Put16(48, 0);
       }},
      {"wrong header entry size", [](Image& m) { m.Put16(46, 20); }},
      {"section-name table index", [](Image& m) { m.Put16(50, m.Get16(48)); }},
      {"contents past the end", [](Image& m) { m.Put32(m.Section(1) + 20, 0xFFFFFF00); }},
      {"offset wraps", [](Image& m) {
         m.Put32(m.Section(1) + 16, 0xFFFFFFF0);
         m.Put32(m.Section(1) + 20, 0x20);
       }},
      {"section name past its table", [](Image& m) { m.Put32(m.Section(1), 0x100000); }},
      {"symbol table of odd size", [](Image& m) {
         size_t s = m.Section(m.FirstOfType(2));
         m.Put32(s + 20, m.Get32(s + 20) - 3);
       }},
      {"symbol name past the strings", [](Image& m) {
         size_t s = m.Section(m.FirstOfType(2));
         m.Put32(m.Get32(s + 16) + 16 * 1, 0x7FFFFF);
       }},
      {"symbol section index past the sections", [](Image& m) {
         size_t s = m.Section(m.FirstOfType(2));
         uint32_t count = m.Get32(s + 20) / 16;
         m.Put16(m.Get32(s + 16) + 16 * (count - 1) + 14, 0x7000);
       }},
      {"relocation of a symbol past the table", [](Image& m) {
         size_t r = m.Section(m.FirstOfType(4));
         m.Put32(m.Get32(r + 16) + 4, 0x00FFFF0A);
       }},
      {"relocations for a section past the sections", [](Image& m) {
         size_t r = m.Section(m.FirstOfType(4));
         m.Put32(r + 28, 0x1000);
       }},
      {"section table over the ELF header", [](Image& m) { m.Put32(32, 0); }},
      {"symbol table over the section headers", [](Image& m) {
         size_t s = m.Section(m.FirstOfType(2));
         m.Put32(s + 16, m.Get32(32));
         m.Put32(s + 20, 16);
       }},
      // A symbol's range is copied from its section: one byte of its size
      // must not turn other memory into output bytes.
      {"section symbol larger than its section", [](Image& m) {
         m.Put32(m.SymbolOf(m.Progbits(false), true) + 8, 0x1000);
       }, "runs past the end of its section, section "},
      {"empty section whose symbol claims bytes", [](Image& m) {
         m.Put32(m.SymbolOf(m.Progbits(true), true) + 8, 0x200);
       }, "runs past the end of its section, section "},
      {"symbol running past its section", [](Image& m) {
         m.Put32(m.SymbolOf(m.Progbits(false), false) + 8, 0x41);
       }, "runs past the end of its section, section "},
      {"string table without its end", [](Image& m) {
         size_t s = m.Section(m.FirstOfType(3));
         m.b[m.Get32(s + 16) + m.Get32(s + 20) - 1] = 'x';
       }},
      // The tables against one another.
      {"a group that lists another group, leaving its member in none",
       [](Image& m) { m.Put32(m.GroupWord(1, 1), static_cast<uint32_t>(m.FirstOfType(17))); },
       "another group, as a member"},
      {"a group member past the sections", [](Image& m) { m.Put32(m.GroupWord(0, 1), m.Get16(48)); },
       "as a member, and its sections are 1 to"},
      {"a group member of no type",
       [](Image& m) { m.Put32(m.Field(static_cast<int>(m.Get32(m.GroupWord(0, 1))), 4), 0); }, "holds nothing"},
      {"a group member not marked as one",
       [](Image& m) {
         size_t flags = m.Field(static_cast<int>(m.Get32(m.GroupWord(0, 1))), 8);
         m.Put32(flags, m.Get32(flags) & ~kGroupFlag);
       },
       "which is not marked as a group's member"},
      {"a section of two groups", [](Image& m) { m.Put32(m.GroupWord(1, 1), m.Get32(m.GroupWord(0, 1))); },
       "lists too"},
      {"a section marked as a group's member that no group lists",
       [](Image& m) {
         size_t flags = m.Field(m.Progbits(false), 8);
         m.Put32(flags, m.Get32(flags) | kGroupFlag);
       },
       "no group lists it"},
      {"a group's signature past the symbols", [](Image& m) { m.Put32(m.Field(m.FirstOfType(17), 28), 0x7FFF); },
       "as its signature"},
      {"a group of entries other than words", [](Image& m) { m.Put32(m.Field(m.FirstOfType(17), 36), 1); },
       "gives its entries as 1 bytes, not 4"},
      {"a group marked compressed", [](Image& m) { m.Put32(m.Field(m.FirstOfType(17), 8), 0x800); },
       "is marked compressed"},
      {"a section linked past the sections", [](Image& m) { m.Put32(m.Field(m.Progbits(false), 24), m.Get16(48)); },
       "past its last section"},
      {"relocations that take their symbols from a string table",
       [](Image& m) { m.Put32(m.Field(m.FirstOfType(4), 24), static_cast<uint32_t>(m.FirstOfType(3))); },
       "which is not the symbol table"},
      {"relocations for the section names", [](Image& m) { m.Put32(m.Field(m.FirstOfType(4), 28), m.Get16(50)); },
       "which holds no code or data"},
      {"relocation entries of another size", [](Image& m) { m.Put32(m.Field(m.FirstOfType(4), 36), 8); },
       "gives its entries as 8 bytes, not 12"},
      {"symbol names in no string table",
       [](Image& m) { m.Put32(m.Field(m.FirstOfType(2), 24), static_cast<uint32_t>(m.Progbits(false))); },
       "which is no string table"},
      {"a local symbol after the global ones",
       [](Image& m) {
         size_t s = m.Section(m.FirstOfType(2));
         m.b[m.Get32(s + 16) + m.Get32(s + 20) - 16 + 12] = 0x00;
       },
       "after its first global one"},
      // GNU ld takes such a symbol as the object's own and leaves the name
      // undefined for the others, blaming the objects that use it.
      {"a global symbol among the local ones",
       [](Image& m) {
         size_t s = m.Section(m.FirstOfType(2));
         m.Put32(s + 28, m.Get32(s + 20) / 16);
       },
       "is not local"},
      {"a second symbol table",
       [](Image& m) {
         int empty = m.Progbits(true);
         m.Put32(m.Field(empty, 4), 2);
         m.Put32(m.Field(empty, 24), static_cast<uint32_t>(m.FirstOfType(3)));
         m.Put32(m.Field(empty, 36), 16);
       },
       "is a second symbol table"},
      {"a symbol defined in a section of no type", [](Image& m) { m.Put32(m.Field(m.Progbits(true), 4), 0); },
       "holds no code or data"},
      {"a symbol defined in the string table",
       [](Image& m) { m.Put16(m.SymbolOf(m.Progbits(true), true) + 14, static_cast<uint16_t>(m.FirstOfType(3))); },
       "holds no code or data"},
      {"section names in no string table", [](Image& m) { m.Put32(m.Field(m.Get16(50), 4), 1); },
       "its section-name table"},
      {"packed relocations", [](Image& m) { m.Put32(m.Field(m.Progbits(true), 4), 19); }, "RELR"},
      {"a program header table past the end", [](Image& m) { m.Put16(44, 0xFFFF); },
       "its program header table"},
  };
  std::string object = Asm("good", source);
  for (const auto& c : cases) {
    Image image{ReadBytes(object)};
    c.damage(image);
    for (bool stored : {true, false}) {
      host_.project().files.clear();
      std::string path = scratch_ / (stored ? "bad.o" : "disk.o");
      scratch_.Write(stored ? "bad.o" : "disk.o", std::string(image.b.begin(), image.b.end()));
      if (stored)
        AddStored(path, image.b);
      else
        AddStub(path);
      int32_t answer = Link();
      std::vector<std::string> lines = Lines();
      if (!stored && std::string(c.what) == "cut inside the header") {
        // A file from disk too short to be an object is left out with a
        // warning; only a damaged object is an error.
        EXPECT_EQ(lines, (std::vector<std::string>{"'disk.o' is not a valid ELF file or library. | "
                                                   "it has 40 bytes, fewer than the 52 of an ELF header"}));
        continue;
      }
      EXPECT_EQ(answer, kAbortDescribed) << c.what;
      std::string name = stored ? "bad.o" : "disk.o";
      const std::string refusal = "'" + name + "' is not a valid ELF file or library.";
      if (c.cause != nullptr) {
        if (lines.size() != 2) {
          ADD_FAILURE() << c.what << ": " << ::testing::PrintToString(lines);
          continue;
        }
        EXPECT_EQ(lines[0], "Invalid object code.") << c.what;
        EXPECT_TRUE(lines[1].starts_with(refusal + " | its ")) << c.what << ": " << lines[1];
        EXPECT_NE(lines[1].find(c.cause), std::string::npos) << c.what << ": " << lines[1];
      } else {
        EXPECT_EQ(lines, (std::vector<std::string>{"Invalid object code.", refusal}))
            << c.what << (stored ? " (stored)" : " (from disk)");
      }
      EXPECT_TRUE(Clean()) << c.what;
    }
  }
}

// GNU ld's reader as the judge of this one: GCC's C++ output (COMDAT
// groups, relocations, weak and local symbols), assembled by GNU as, is
// damaged one field of its tables at a time, a sample of a fixed seed and
// count; what GNU ld refuses as not recognized, corrupt or a bad value the
// reader must refuse or warn about naming the file. (Relocation types are
// left alone: which a link takes is the relocation code's to say, for the
// sections it keeps.)
TEST_F(Inputs, WhatGnuLdsReaderRefusesIsNeverLinkedWithoutAWord) {
  const std::string object = Asm("gcc", vx::testing::ReadText(VX_SOURCE_DIR "/linker/tests/gcc/O2/registry.s"));
  const Image original{ReadBytes(object)};
  struct Mutant {
    std::string what;
    size_t at;
    int width;
    uint32_t value;
  };
  std::vector<Mutant> mutants;
  std::mt19937 random(75);
  const uint32_t count = original.Get16(48);
  auto field = [&](const std::string& what, size_t at, int width) {
    const uint32_t old = width == 1 ? original.b[at] : width == 2 ? original.Get16(at) : original.Get32(at);
    const uint32_t all = width == 4 ? 0xFFFFFFFFu : (1u << (8 * width)) - 1;
    for (uint32_t v : {0u, 1u, count - 1, count, count + 1, old + 1, old - 1, old ^ 0x800, all, all & 0xFF00,
                       static_cast<uint32_t>(random()) & all})
      if ((v & all) != old) mutants.push_back({what + " " + std::to_string(old) + " -> " + std::to_string(v & all), at, width, v & all});
  };
  field("e_phnum", 44, 2);
  for (int i = 1; i < static_cast<int>(count); ++i) {
    const std::string section = "section " + std::to_string(i) + " ";
    for (auto [name, at] : {std::pair{"sh_type", 4}, {"sh_flags", 8}, {"sh_offset", 16}, {"sh_size", 20},
                            {"sh_link", 24}, {"sh_info", 28}, {"sh_entsize", 36}})
      field(section + name, original.Section(i) + at, 4);
    const size_t offset = original.Get32(original.Section(i) + 16), size = original.Get32(original.Section(i) + 20);
    if (original.Get32(original.Section(i) + 4) == 17)
      for (size_t k = 0; k < size / 4; ++k) field(section + "word " + std::to_string(k), offset + 4 * k, 4);
    if (original.Get32(original.Section(i) + 4) == 2)
      for (size_t k = 1; k < size / 16; ++k) {
        field("symbol " + std::to_string(k) + " st_info", offset + 16 * k + 12, 1);
        field("symbol " + std::to_string(k) + " st_shndx", offset + 16 * k + 14, 2);
      }
  }
  std::shuffle(mutants.begin(), mutants.end(), random);
  mutants.resize(std::min<size_t>(mutants.size(), 160));
  const std::string path = scratch_ / "m.o";
  size_t judged = 0;
  for (const Mutant& m : mutants) {
    Image image = original;
    if (m.width == 1) image.b[m.at] = static_cast<uint8_t>(m.value);
    if (m.width == 2) image.Put16(m.at, static_cast<uint16_t>(m.value));
    if (m.width == 4) image.Put32(m.at, m.value);
    scratch_.Write("m.o", std::string(image.b.begin(), image.b.end()));
    auto gnu = vx::testing::RunProgram({testing::kGnuLd, "-r", "-o", scratch_ / "gnu.o", path}, scratch_.path() / ".tool");
    const std::string said = gnu.out + gnu.err;
    if (said.find("file format not recognized") == std::string::npos && said.find("corrupt") == std::string::npos &&
        said.find("bad value") == std::string::npos)
      continue;
    ++judged;
    host_.project().files.clear();
    AddStored(path, image.b);
    Link();
    std::vector<std::string> lines = Lines();
    const bool named = std::any_of(lines.begin(), lines.end(),
                                   [](const std::string& l) { return l.find("'m.o'") != std::string::npos; });
    EXPECT_TRUE(named) << m.what << ": GNU ld says " << said << "and the reader says nothing of m.o:\n"
                       << ::testing::PrintToString(lines);
  }
  // The sample holds damage of both kinds.
  EXPECT_GT(judged, 20u);
  EXPECT_LT(judged, mutants.size());
}

TEST_F(Inputs, ADamagedArchiveMemberIsNamedWithItsArchive) {
  Image image{ReadBytes(Asm("m", Defining("m")))};
  image.Put32(32, 0x7FFFFFF0);
  scratch_.Write("m.o", std::string(image.b.begin(), image.b.end()));
  AddStub(Archive("lib.a", {scratch_ / "m.o"}));
  EXPECT_EQ(Link(), kAbortDescribed);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Invalid object code.",
                                               "'lib.a(m.o)' is not a valid ELF file or library."}));
  EXPECT_TRUE(Clean());
}

TEST_F(Inputs, ACompilerDataTableShorterThanTheSymbolsIsRefused) {
  std::string object = Asm("short", Defining("f"));
  AddComment(object, testing::CommentHeader(10, 0, 0, 0, std::vector<uint8_t>(8, 0)));
  AddStub(object);
  EXPECT_EQ(Link(), kAbortDescribed);
  EXPECT_EQ(Lines(), (std::vector<std::string>{"Invalid object code.",
                                               "'short.o' is not a valid ELF file or library."}));
}

}  // namespace
}  // namespace vx::linker
