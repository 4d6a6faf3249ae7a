// Whole links of objects as users bring them (stripped ones, ones with only
// some sections, ones GNU as writes with its own defaults), read back with
// GNU readelf and objdump: each case is a fault once met in use.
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

}  // namespace
}  // namespace vx::linker
