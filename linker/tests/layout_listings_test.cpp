// The link map of whole links: a small fixed link of GNU-assembled objects
// (one of them an archive member) against a golden map that shows the
// section layouts, the memory map and the linker-generated symbols; the
// ROM-image columns of the memory map; and a partial link's map, which has
// a memory map but no generated symbols.
#include <regex>
#include <string>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkInputs;
using vx::testing::ReadText;

// A label of size 0 inside a function ("entry of"), data reaching a
// generated symbol, small data, zero-fill data, and a call into an archive
// member; the archive's second member is never loaded.
constexpr char kListingMain[] =
    " .text\n .globl __start\n .type __start,@function\n"
    "__start: bl helper\n lis r3,table@ha\n addi r3,r3,table@l\n"
    " .globl resume\nresume: lwz r4,counter@sda21(0)\n blr\n .size __start,.-__start\n"
    " .data\n .globl table\n .type table,@object\n"
    "table: .long helper, counter, _stack_addr\n .size table,12\n"
    " .section .sdata,\"aw\"\n .globl counter\n .type counter,@object\n"
    "counter: .long 7\n .size counter,4\n"
    " .bss\n .globl area\n .type area,@object\narea: .space 32\n .size area,32\n";
constexpr char kListingHelper[] =
    " .text\n .globl helper\n .type helper,@function\nhelper: nop\n blr\n .size helper,8\n";
constexpr char kSpare[] =
    " .text\n .globl spare\n .type spare,@function\nspare: blr\n .size spare,4\n";

class LinkMaps : public LinkInputs {
 protected:
  void SetUp() override {
    LinkInputs::SetUp();
    panels_.linker.generateLinkMap = 1;
  }
  int32_t LinkAll(bool partial = false) {
    AddStub(Asm("main", kListingMain));
    AddStub(Archive("lib.a", {Asm("helper", kListingHelper), Asm("spare", kSpare)}));
    if (partial) {
      panels_.project.projectType = 2;
      panels_.SetOutputName("part.o");
    }
    Install(panels_);
    firstEvent_ = host_.events().size();
    return Run(0, 0).doneResult;
  }
};

TEST_F(LinkMaps, ASmallLinkGivesTheGoldenMap) {
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  const std::string golden = std::string(VX_SOURCE_DIR) + "/linker/tests/golden/small_link.MAP";
  const std::string map = ReadText(Out("app.MAP"));
  EXPECT_EQ(map, ReadText(golden));
}

TEST_F(LinkMaps, ARomImageMapShowsRomAndRamBufferAddresses) {
  panels_.linker.generateRomImage = 1;
  panels_.linker.romImageAddress = 0x100000;
  panels_.linker.romImageBufferAddress = 0x200000;
  ASSERT_EQ(LinkAll(), 0) << ::testing::PrintToString(Lines());
  const std::string map = ReadText(Out("app.MAP"));
  EXPECT_NE(map.find("\r\n\r\nMemory map:\r\n"
                     "                   Starting Size     File     ROM      RAM Buffer\r\n"
                     "                   address           Offset   Address  Address\r\n"),
            std::string::npos)
      << map;
  // .text, which holds the entry point, executes from the ROM image's
  // region; it is the first section with bytes, so its ROM copy and RAM
  // buffer start at the two addresses of the panel.
  EXPECT_TRUE(std::regex_search(
      map,
      std::regex("\r\n            \\.text  00100000 0000001c [0-9a-f]{8} 00100000 00200000\r\n")))
      << map;
  EXPECT_NE(map.find("\r\n\r\nLinker generated symbols:\r\n"), std::string::npos);
}

TEST_F(LinkMaps, APartialLinkMapHasTheMemoryMapButNoGeneratedSymbols) {
  ASSERT_EQ(LinkAll(true), 0) << ::testing::PrintToString(Lines());
  const std::string map = ReadText(Out("part.o.MAP"));
  EXPECT_NE(map.find("\r\n\r\nMemory map:\r\n"
                     "                   Starting Size     File\r\n"
                     "                   address           Offset\r\n"),
            std::string::npos)
      << map;
  EXPECT_EQ(map.find("Linker generated symbols:"), std::string::npos) << map;
  EXPECT_EQ(map.substr(map.size() - 2), "\r\n");
}

// The exception index is placed at the start of pass 2, after its section
// was laid out: its entries get a listing of their own, sorted.
TEST_F(LinkMaps, TheExceptionIndexIsListedWhenItIsPlaced) {
  AddStub(Asm("main",
              " .text\n .globl __start\n .type __start,@function\n__start: bl g\n bl f\n blr\n"
              " .size __start,.-__start\n"
              " .globl f\n .type f,@function\nf: blr\n .size f,4\n"
              " .globl g\n .type g,@function\ng: nop\n blr\n .size g,8\n"
              " .globl __init_cpp_exceptions\n .type __init_cpp_exceptions,@function\n"
              "__init_cpp_exceptions: blr\n .size __init_cpp_exceptions,4\n"
              " .section extab,\"a\"\n .globl tab\n .type tab,@object\ntab: .long 0\n .size tab,4\n"
              " .section extabindex,\"a\"\n"
              " .globl ix_g\n .type ix_g,@object\nix_g: .long g, 8, tab\n .size ix_g,12\n"
              " .globl ix_f\n .type ix_f,@object\nix_f: .long f, 4, tab\n .size ix_f,12\n"));
  Install(panels_);
  ASSERT_EQ(Run(0, 0).doneResult, 0) << ::testing::PrintToString(Lines());
  const std::string map = ReadText(Out("app.MAP"));
  std::smatch m;
  ASSERT_TRUE(std::regex_search(map, m,
                                std::regex("\r\n\r\nextabindex section layout\r\n"
                                           "  Starting        Virtual\r\n"
                                           "  address  Size   address\r\n"
                                           "  -----------------------\r\n"
                                           "  00000000 00000c ([0-9a-f]{8})  4 ix_f \tmain\\.o \r\n"
                                           "  0000000c 00000c ([0-9a-f]{8})  4 ix_g \tmain\\.o \r\n"
                                           "\r\n\r\nMemory map:\r\n")))
      << map;
  EXPECT_EQ(std::stoul(m[2], nullptr, 16), std::stoul(m[1], nullptr, 16) + 12);
}

}  // namespace
}  // namespace vx::linker
