// Whole links of objects as users bring them (stripped ones, ones with only
// some sections, ones GNU as writes with its own defaults), read back with
// GNU readelf and objdump: each case is a fault once met in use.
#include <cstdio>
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::RunTool;
using ObjectsInUse = testing::WholeLinks;

constexpr char kStartRunsTables[] =
    " .text\n .globl __start\n__start: lis r3,_ctors@ha\n addi r3,r3,_ctors@l\n"
    " lis r4,_dtors@ha\n addi r4,r4,_dtors@l\n bl helper\n blr\n";
// The entries name local functions; a stripped object keeps no symbol for
// them nor for the sections that hold the entries.
constexpr char kHelperWithTables[] =
    " .text\n .globl helper\nhelper: blr\nctor: li r3,1\n blr\ndtor: li r3,2\n blr\n"
    " .section .ctors,\"aw\"\n .long ctor\n .section .dtors,\"aw\"\n .long dtor\n";

TEST_F(ObjectsInUse, ConstructorEntriesOfALiveObjectAreKeptHoweverItNamesThem) {
  for (bool stripped : {false, true}) {
    host_.project().files.clear();
    AddStub(Asm("main", kStartRunsTables));
    std::string helper = Asm("helper", kHelperWithTables);
    if (stripped) RunTool(scratch_, {testing::kGnuObjcopy, "--strip-unneeded", helper});
    AddStub(helper);
    ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
    uint32_t at = static_cast<uint32_t>(std::stoul(SymbolValue("helper"), nullptr, 16));
    EXPECT_EQ(SectionWords(".ctors"), (std::vector<uint32_t>{at + 4, 0})) << stripped;
    EXPECT_EQ(SectionWords(".dtors"), (std::vector<uint32_t>{at + 12, 0})) << stripped;
  }
}

// A file entry in a code section takes every section of the object: its
// data turns the section mixed, and its zero-fill data lands there as zeros.
TEST_F(ObjectsInUse, AFileEntryInACodeSectionWritesTheObjectsZeroFillAsZeros) {
  AddStub(Asm("t1", " .text\n .globl __start\n__start: bl callee\n lis r3,val@ha\n lwz r3,val@l(r3)\n blr\n"));
  AddStub(Asm("t2", " .text\n .globl callee\ncallee: blr\n .data\n .globl val\nval: .long 5\n"
                    " .bss\n .globl z\nz: .space 8\n"));
  AddCommandFile(R"(
MEMORY { code : origin = 0x80003000, length = 0x10000 }
SECTIONS {
  GROUP : {
    .text : { t1.o t2.o }
    .data : {}
    .bss : {}
  } > code
}
)");
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  EXPECT_EQ(SymbolValue("callee"), "80003010");
  EXPECT_EQ(SymbolValue("val"), "80003014");
  EXPECT_EQ(SymbolValue("z"), "80003018");
  std::vector<uint32_t> text = SectionWords(".text");
  ASSERT_EQ(text.size(), 8u);
  EXPECT_EQ(std::vector<uint32_t>(text.begin() + 4, text.end()),
            (std::vector<uint32_t>{0x4E80'0020, 5, 0, 0}));
}

// Assemblers leave byte alignment on empty and debug sections; only a
// loaded section with contents earns the alignment warning.
TEST_F(ObjectsInUse, OnlyLoadedSectionsWithContentsDrawTheAlignmentWarning) {
  const struct {
    const char* what;
    bool ours;  // assembled by vxasm -g, else by GNU as
    const char* source;
    std::vector<std::string> warnings;
  } cases[] = {
      {"GNU as: empty data and zero-fill, a section that is not loaded", false,
       " .text\n .p2align 2\n .globl __start\n__start: blr\n .section .debug,\"\"\n .long 0\n",
       {}},
      {"GNU as: loaded bytes at alignment 1", false,
       " .text\n .p2align 2\n .globl __start\n__start: blr\n .section .rodata,\"a\"\n .byte 1\n",
       {"Section '.rodata' in 'v.o' has an invalid alignment (1).\rAn alignment of 4 will be used."}},
      {"vxasm -g: debug sections", true, " .text\n .globl __start\n__start: blr\n", {}},
  };
  for (const auto& c : cases) {
    host_.project().files.clear();
    std::string object = scratch_ / "v.o";
    if (c.ours) {
      scratch_.Write("v.s", c.source);
      RunTool(scratch_, {VXASM_PROGRAM, "-g", scratch_ / "v.s", "-o", object});
    } else {
      object = Asm("v", c.source);
    }
    AddStub(object);
    ASSERT_EQ(LinkAll(), 0) << c.what << ::testing::PrintToString(Lines());
    EXPECT_EQ(Lines(true), c.warnings) << c.what;
  }
}

// A library offers many members and the link keeps few: the warnings about
// a member's sections are made only for the sections the link keeps. An
// object named in the link is warned about as it is read, kept or not.
TEST_F(ObjectsInUse, SectionWarningsNameOnlyTheArchiveMembersTheLinkKeeps) {
  // .text at GNU as's alignment 1; an .eh_frame no command file input names.
  auto member = [&](const std::string& name) {
    std::string text = " .text\n .globl " + name + "\n" + name + ": blr\n";
    return Asm(name, text + " .section .eh_frame,\"a\"\n .p2align 2\n .long 0\n");
  };
  auto align = [](const std::string& where) {
    return "Section '.text' in " + where + " has an invalid alignment (1).\r" +
           "An alignment of 4 will be used.";
  };
  const std::string noInput =
      "No linker command file input for section '.eh_frame' of type 'CONST' in file 'used.o'.\r"
      "'.eh_frame' will be input for output section '.rodata'.";
  const std::string usedMember = "'used.o' of archive 'lib.a'";
  const struct {
    const char* what;
    std::vector<std::string> archive;  // members in order; empty: objects in the link
    std::vector<std::string> warnings;
  } cases[] = {
      {"the used member first", {"used", "spare"}, {align(usedMember), noInput}},
      // The spare member's .eh_frame came first to the output section.
      {"the unused member first", {"spare", "used"}, {align(usedMember), noInput}},
      {"objects in the link", {}, {align("'used.o'"), noInput, align("'spare.o'")}},
  };
  for (const auto& c : cases) {
    host_.project().files.clear();
    AddStub(Asm("main", " .text\n .p2align 2\n .globl __start\n__start: bl used\n blr\n"));
    if (c.archive.empty()) {
      AddStub(member("used"));
      AddStub(member("spare"));
    } else {
      std::vector<std::string> objects;
      for (const std::string& m : c.archive) objects.push_back(member(m));
      std::remove((scratch_ / "lib.a").c_str());
      AddStub(Archive("lib.a", objects));
    }
    ASSERT_EQ(LinkAll(), 0) << c.what << ::testing::PrintToString(Lines(true));
    EXPECT_EQ(Lines(true), c.warnings) << c.what;
  }
}

}  // namespace
}  // namespace vx::linker
