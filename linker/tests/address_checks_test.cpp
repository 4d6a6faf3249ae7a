// The address checks after an application link: small links whose
// sections, stack, heap, ROM image or RAM buffer collide, each warned
// about once it is written (the link itself succeeds).
#include <string>
#include <vector>

#include "link_inputs_fixture.h"

namespace vx::linker {
namespace {

using testing::LinkInputs;
using testing::Panels;

// 16 bytes of code and, unless left out, 16 bytes of data.
constexpr char kCode[] =
    " .text\n .globl __start\n .type __start,@function\n"
    "__start: nop\n nop\n nop\n blr\n .size __start,.-__start\n";
// Four words of 4 bytes make the 16 bytes of .data, the same size as the four instructions in
// kCode. The cases below rely on both sizes.
constexpr char kData[] =
    " .data\n .globl table\n .type table,@object\ntable: .long 1,2,3,4\n .size table,16\n";

// One link: settings changes the panels before they are installed, and warning is text that must
// occur in the messages. Cases that omit withData link code and data.
struct AddressCase {
  const char* what;
  void (*settings)(Panels&);
  const char* warning;  // null: no overlap or wrap is reported
  bool withData = true;
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// AddressCase. Without it a failing case would be printed as raw bytes.
void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.what; }

class AddressChecks : public LinkInputs, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(AddressChecks, WarnAndStillLink) {
  const AddressCase& c = GetParam();
  std::string source = std::string(kCode) + (c.withData ? kData : "");
  AddStub(Asm("main", source));
  // The case edits the panels before Install hands them over, so this order has to stay.
  c.settings(panels_);
  Install(panels_);
  // Taken just before Run, this count marks where the events of this link begin.
  firstEvent_ = host_.events().size();
  const auto& r = Run(0, 0);
  std::string all = ::testing::PrintToString(Lines());
  ASSERT_EQ(r.doneResult, 0) << all;
  EXPECT_TRUE(std::filesystem::exists(Out("app.elf")));
  // A null warning is checked by the absence of both kinds of text, so other messages may still
  // appear in such a case.
  if (c.warning == nullptr) {
    EXPECT_EQ(all.find("Overlap"), std::string::npos) << all;
    EXPECT_EQ(all.find("wrap around"), std::string::npos) << all;
  } else {
    EXPECT_NE(all.find(c.warning), std::string::npos) << all;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Links, AddressChecks,
    ::testing::Values(
        AddressCase{"stack and heap side by side below the default stack address",
                    [](Panels& p) {
                      p.project.stackSizeKB = 64;
                      p.project.heapSizeKB = 32;
                    },
                    nullptr},
        AddressCase{"data placed inside the code",
                    [](Panels& p) {
                      // The code takes 0x10000 to 0x1000F, so data at 0x10004 begins at the second
                      // instruction.
                      p.linker.useDataAddress = 1;
                      p.linker.dataAddress = 0x10004;
                    },
                    "Overlap of the .data section and .text section."},
        AddressCase{"code ending exactly where the stack ends",
                    [](Panels& p) {
                      // The stack runs down from its address: 0x10410 less 1 KB (0x400) is
                      // 0x10010, the first byte after the code. Touching there is no overlap. Data
                      // is left out so that the code alone is measured against the stack.
                      p.linker.useStackAddress = 1;
                      p.linker.stackAddress = 0x10410;
                      p.project.stackSizeKB = 1;
                    },
                    nullptr, false},
        AddressCase{"code starting at the stack's end",
                    [](Panels& p) {
                      // Here 0x10400 less 0x400 is 0x10000, the code's first byte, so the code
                      // lies inside the stack's range.
                      p.linker.useStackAddress = 1;
                      p.linker.stackAddress = 0x10400;
                      p.project.stackSizeKB = 1;
                    },
                    "Overlap of the .text section and stack section.", false},
        AddressCase{"a heap over the code",
                    [](Panels& p) {
                      // The heap runs up from its address, so 1 KB from 0x10000 covers all 16
                      // bytes of the code.
                      p.linker.useHeapAddress = 1;
                      p.linker.heapAddress = 0x10000;
                      p.project.heapSizeKB = 1;
                    },
                    "Overlap of the .text section and heap section."},
        AddressCase{"a heap reaching into the stack",
                    [](Panels& p) {
                      p.project.stackSizeKB = 4;
                      p.project.heapSizeKB = 4;
                      p.linker.useHeapAddress = 1;
                      // The heap starts 0x800 below 0x3DFFF0, halfway into a 4 KB (0x1000) stack
                      // whose top is that address.
                      p.linker.heapAddress = 0x3DFFF0 - 0x800;
                    },
                    "Overlap of the stack section and heap section."},
        AddressCase{"a stack that wraps around",
                    [](Panels& p) {
                      // 0x80000100 less 0x400 is 0x7FFFFD00, so the stack crosses 0x80000000 on
                      // its way down.
                      p.linker.useStackAddress = 1;
                      p.linker.stackAddress = 0x80000100;
                      p.project.stackSizeKB = 1;
                    },
                    "'_stack_addr' and '_stack_end' wrap around themselves."},
        AddressCase{"a heap that wraps around",
                    [](Panels& p) {
                      // 0x7FFFFF00 plus 0x400 is 0x80000300, so the heap crosses 0x80000000 on its
                      // way up.
                      p.linker.useHeapAddress = 1;
                      p.linker.heapAddress = 0x7FFFFF00;
                      p.project.heapSizeKB = 1;
                    },
                    "'heap_addr' and 'heap_end' wrap around themselves."},
        AddressCase{"a RAM buffer starting inside the ROM image of the code",
                    [](Panels& p) {
                      // The data follows the 16 bytes of code in the image, so its place in the
                      // buffer is 0xFFFF0 + 0x10 = 0x100000, which is where the code's ROM copy
                      // begins.
                      p.linker.generateRomImage = 1;
                      p.linker.romImageAddress = 0x100000;
                      p.linker.romImageBufferAddress = 0xFFFF0;
                    },
                    "Overlap of the RAM buffer address of .data section and the ROM address of "
                    ".text section."},
        AddressCase{"data executing inside its own ROM image copy",
                    [](Panels& p) {
                      // The data's ROM copy lies after the code at 0x100010 to 0x10001F. Executing
                      // at 0x100014 it reaches 0x100023, so the two share 12 bytes. The buffer has
                      // the image's own address, which adds no third range.
                      p.linker.generateRomImage = 1;
                      p.linker.romImageAddress = 0x100000;
                      p.linker.romImageBufferAddress = 0x100000;
                      p.linker.useDataAddress = 1;
                      p.linker.dataAddress = 0x100014;
                    },
                    "Overlap of the ROM image address of .data section with executable address "
                    "of .data section."}));

}  // namespace
}  // namespace vx::linker
