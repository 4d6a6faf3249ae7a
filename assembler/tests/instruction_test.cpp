// Instruction encoding: operand checks, special operand handling, branch
// prediction, processors and the relocations of instruction fields.
#include <algorithm>

#include "assembler_fixture.h"

namespace vx::assembler::testing {
namespace {

// One 12-byte entry of a `.rela` section, unpacked. The defaulted equality compares all four
// fields, so a whole vector of these can be held against an expected list.
struct Reloc {
  uint32_t offset, symbol, type;
  int32_t addend;
  bool operator==(const Reloc&) const = default;
};

// Encode turns an assembly into a single string, so one table column can hold either the expected
// words or the expected error. Relocs decodes the relocation entries that such a string leaves
// out.
class InstructionTest : public AssemblerHost {
 protected:
  // Words of .text, or the first message.
  std::string Encode(const std::string& body, const StandardPanels& p = {}) {
    Assembly a = Assemble(" .text\n" + body + "\n", p);
    // Only level 2 messages replace the words. A source that draws just a level 1 warning still
    // yields its encoding, which the branch prediction test relies on.
    for (const Message& m : a.messages)
      if (m.level == 2) return m.text;
    auto f = ElfFile::Read(a.object);
    if (!f) return "no object";
    std::string out;
    for (uint32_t w : f->Words(".text")) {
      char buf[12];
      // Each word is eight upper-case hex digits, with a space before all but the first. That is
      // at most nine characters and the terminator, which fits the buffer.
      std::snprintf(buf, sizeof buf, "%s%08X", out.empty() ? "" : " ", w);
      out += buf;
    }
    return out;
  }
  // A section without relocations has no `.rela` section and gives an empty list. Entries come
  // back in file order, which need not be the order of their offsets.
  std::vector<Reloc> Relocs(const ElfFile& f, const std::string& section) {
    std::vector<Reloc> out;
    const ElfSection* r = f.Section(".rela" + section);
    if (r == nullptr) return out;
    // The bound drops a trailing piece shorter than 12 bytes instead of reading past the section.
    // The second word of an entry packs two fields: the symbol index in the upper 24 bits and the
    // type in the low 8, so 0x0000056D is symbol 5, type 109.
    for (uint32_t at = r->offset; at + 12 <= r->offset + r->size; at += 12)
      out.push_back({f.U32(at), f.U32(at + 4) >> 8, f.U32(at + 4) & 0xFF,
                     static_cast<int32_t>(f.U32(at + 8))});
    return out;
  }
};

TEST_F(InstructionTest, OperandsAreCheckedAndEncoded) {
  // `result` is what Encode returns: the words of .text, including those of a line the loop
  // appends, or the text of the first error.
  struct Case {
    const char* line;
    const char* result;
  };
  // Some expected words are easier to follow when worked out. `beq cr1,t` tests bit 4*1+2 = 6,
  // hence 4186 against 4182 for cr0. The mask 0xF000000F wraps round, so it begins at bit 28 and
  // ends at bit 3. `extrwi r3,r4,8,4` rotates by 4+8 = 12 and keeps bits 24 to 31. `srwi` encodes
  // 32 minus its count, so a count of 40 is reported as -8 and a count of 0 as 32. A blank before
  // `(r1)` ends the operands, while one after a comma does not.
  const Case cases[] = {
      {"addi r3,r4,-32768", "38648000"},
      {"addi r3,r4,65535", "3864FFFF"},
      {"addi r3,r4,65536", "Argument is out of range - 65536 won't fit into 16 bits"},
      {"lwz r3,-32769(r1)", "Argument is out of range - Got -32769, expected between -32768 and 32767"},
      {"lwz r3, 4(r1)", "80610004"},
      {"lwz r3,4 (r1)", "Not enough arguments for lwz"},
      {"beq cr1,t", "41860004 60000000"},
      {"beq t", "41820004 60000000"},
      {"beq 8,t", "Argument is out of range - Got 8, expected between 0 and 7"},
      {"rlwinm r3,r4,0,0x0000FFF0", "54830436 60000000"},
      {"rlwinm r3,r4,0,0xF000000F", "54830706 60000000"},
      {"rlwinm r3,r4,0,0x00FF00FF", "Invalid bit mask (not a contiguous sequence of 1s)"},
      {"rlwinm r3,r4,0,0", "Invalid bit mask (no bits set)"},
      {"cmpw r3,r4", "7C032000 60000000"},
      {"cmpw cr2,r3,r4", "7D032000 60000000"},
      {"cmpi cr1,r3,5", "2C830005 60000000"},
      {"cmp r3,r4", "7C032000 60000000"},
      {"lswi r3,r4,0", "7C6404AA 60000000"},
      {"mftb r3", "7C6C42E6 60000000"},
      {"mtibatu 2,r5", "7CB483A6 60000000"},
      // Four of each BAT and SPRG register: a fifth would write another.
      {"mtibatu 4,r9", "Argument is out of range - Got 4, expected between 0 and 3"},
      {"mfdbatl r3,7", "Argument is out of range - Got 7, expected between 0 and 3"},
      {"mfsprg r0,7", "Argument is out of range - Got 7, expected between 0 and 3"},
      {"mtsprg 4,r3", "Argument is out of range - Got 4, expected between 0 and 3"},
      {"mtsprg 3,r3", "7C7343A6 60000000"},
      {"mfspr r3,lr", "7C6802A6 60000000"},
      {"mtspr 1023,r3", "7C7FFBA6 60000000"},
      {"mtspr 1024,r3", "Argument is out of range - Got 1024, expected between 0 and 1023"},
      {"mftb r3,270", "Invalid time-base register specified"},
      {"psq_l f1,8(r3),1,gqr3", "Unknown identifier, gqr3"},
      {"psq_l f1,8(r3),1,3", "E023B008 60000000"},
      {"add r3,r4", "Not enough arguments for add"},
      {"add r3,r4,r5,r6", "Too many arguments for add"},
      {"add r3,f4,r5", "Invalid register specified"},
      {"fadd f1,r2,f3", "Invalid floating-point register specified"},
      {"lwz r3,8(f1)", "Invalid base register specified"},
      {"vaddubm v1,v2,3", "Invalid vector register specified"},
      {"mfspr r3,r4", "Invalid special-purpose register specified"},
      {"li r3", "Not enough arguments for simplified mnemonic li"},
      {"li r3,1,2", "Too many arguments for simplified mnemonic li"},
      {"la r3,8(r4)", "38640008 60000000"},
      {"la r3,8,r4", "Invalid argument r4"},
      {"subi r3,r4,1", "3864FFFF 60000000"},
      {"extrwi r3,r4,8,4", "5483663E 60000000"},
      {"srwi r3,r4,40", "Argument is out of range - Got -8, expected between 0 and 63"},
      {"b 6", "Invalid target - not aligned on 4-byte boundary"},
      {"bc 12,2,t+2", "Invalid target - not aligned on 4-byte boundary"},
      {"sradi r3,r4,41", "7C834E76 60000000"},
      {"rldicl r3,r4,41,37", "78834962 60000000"},
      {"fsqrt f1,f2", "Instruction not legal for current target processor(s)"},
      {"nop 1", "Too many arguments for simplified mnemonic nop"},
      // Native mode keeps its own reading where GNU mode reads as GNU as:
      // either sign for a 16-bit immediate, no branch hint, no rotation by 32.
      {"li r3,0x8000", "38608000 60000000"},
      {"cmpwi r3,0xFFFF", "2C03FFFF 60000000"},
      {"bclr 4,20,0", "Too many arguments for bclr"},
      {"srwi r3,r3,0", "Argument is out of range - Got 32, expected between 0 and 31"},
      // A half of a constant fills a signed field as the half it is: a
      // hardware register's address reached from its high half.
      {"lwz r5,0xCC00C000@l(r4)", "80A4C000 60000000"},
      {"stw r3,0x8000@l(r3)", "90638000 60000000"},
      {"li r3,0xFFFF0000@h", "3860FFFF 60000000"},
      {"subi r3,r3,0x8001@l", "38637FFF 60000000"},
      {"lwz r5,0x18000(r4)", "Argument is out of range - Got 98304, expected between -32768 and 32767"},
      // The Gekko's register moves by name are GNU mode's.
      {"mfgqr r3,0", "Undefined macro or opcode: mfgqr"},
  };
  // A case whose operand is the label `t` gets that label on a following nop, so the branch is
  // forward by 4. Otherwise a space at index 8 of the result means a second word is expected, and
  // a plain nop supplies the 60000000. Messages that begin with "Argument" also have their space
  // there; the extra nop is harmless, because Encode returns the error before looking at any
  // words.
  for (const Case& c : cases) {
    std::string body = std::string(" ") + c.line;
    if (std::string(c.line).find('t') != std::string::npos &&
        std::string(c.line).find(",t") != std::string::npos)
      body += "\nt: nop";
    else if (std::string(c.line).starts_with("beq t"))
      body += "\nt: nop";
    else if (std::string(c.result).find(' ') == 8)
      body += "\n nop";
    StandardPanels generic;
    // The table needs a processor that takes 64-bit instructions, for `sradi` and `rldicl`.
    // `fsqrt` is still refused under this code.
    generic.processorCode = 20;
    EXPECT_EQ(Encode(body, generic), c.result) << c.line;
  }
}

// GNU mode takes a vector register by its number, as GNU as does.
TEST_F(InstructionTest, GnuModeTakesVectorRegistersByNumber) {
  // Native mode refuses the bare 3 in `vaddubm v1,v2,3`, as the table above shows. Processor 21 is
  // used because vaddubm is legal there. In the first word, 7E80 carries register 20 in the five
  // bits after the opcode.
  StandardPanels gnu;
  gnu.gnuMode = gnu.caseSensitive = gnu.space = true;
  gnu.processorCode = 21;
  EXPECT_EQ(Encode(" stvx 20,0,3\n vaddubm 1,2,3", gnu), "7E8019CE 10221800");
}

// By default a backward branch is predicted taken and a forward one not taken, and the y bit
// reverses that. So the bit is set for `+` forward and `-` backward: `bne+ later` has 40A2 where
// `bne- later` has 4082. `beqlr+` has no displacement and behaves like a forward branch.
TEST_F(InstructionTest, BranchPredictionSetsTheYBitByDirection) {
  struct Case {
    const char* body;
    const char* words;
    // Null means that no warning at all may appear, not just that none is checked.
    const char* warning;
  };
  const Case cases[] = {
      {" bne+ later\nlater: nop", "40A20004 60000000", nullptr},
      {" bne- later\nlater: nop", "40820004 60000000", nullptr},
      {"earlier: nop\n bne- earlier", "60000000 40A2FFFC", nullptr},
      {"earlier: nop\n bne+ earlier", "60000000 4082FFFC", nullptr},
      {" beqlr+", "4DA20020", nullptr},
      {"earlier: nop\n b+ earlier", "60000000 4BFFFFFC", "+ or - suffix ignored for this instruction"},
      {" bc+ 20,0,x\nx: nop", "42800004 60000000",
       "Branch prediction indicator ignored (unconditional branch)"},
  };
  for (const Case& c : cases) {
    // Each body is assembled twice: here for its warnings, and inside Encode for its words.
    Assembly a = Assemble(std::string(" .text\n") + c.body + "\n");
    EXPECT_EQ(Encode(c.body), c.words) << c.body;
    std::vector<std::string> warnings = a.Texts(1);
    EXPECT_EQ(warnings, c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{})
        << c.body;
  }
}

// `.option processor` overrides the panel's code from its line on, and a list joined by `|`
// accepts what its members accept. `reset` returns to the panel's processor, so ps_add is refused
// again under code 12.
TEST_F(InstructionTest, ProcessorSelectsTheLegalInstructions) {
  struct Case {
    int16_t processor;
    const char* body;
    bool legal;
  };
  const Case cases[] = {
      {12, " ps_add f1,f2,f3", false},  {22, " ps_add f1,f2,f3", true},
      {22, " vaddubm v1,v2,v3", false}, {21, " vaddubm v1,v2,v3", true},
      {12, " .option processor 750|gekko\n ps_add f1,f2,f3\n mfspr r3,hid0", true},
      {12, " .option processor gekko\n .option processor reset\n ps_add f1,f2,f3", false},
      {22, " ld r3,0(r1)", false},      {20, " ld r3,0(r1)", true},
      {22, " fsqrt f1,f2", false},      {20, " fsqrt f1,f2", false},
      {1, " mfdcr r3,exisr", true},    {12, " mfdcr r3,exisr", false},
  };
  for (const Case& c : cases) {
    StandardPanels p;
    p.processorCode = c.processor;
    Assembly a = Assemble(std::string(" .text\n") + c.body + "\n", p);
    // Legal means no message of any level, so a body that drew a mere warning would count as
    // illegal here.
    EXPECT_EQ(a.messages.empty(), c.legal) << c.body << " on " << c.processor;
  }
  Assembly a = Assemble(" .option processor 9999\n");
  EXPECT_TRUE(a.Has("Illegal processor type - choose from 401, 403, 505, 509, 555, 601, 602, 603, "
                    "603e, 604, 604e, 620, 740, 750, 801, 821, 823, 850, 860, 8240, 8260, 7400, "
                    "gecko, gekko, generic"));
}

TEST_F(InstructionTest, Hid2IsThe750sRegisterOnThe750AndTheGekko) {
  struct Case {
    int16_t processor;
    uint32_t spr;
  };
  // 12 the 750, 22 the Gekko, 5 the 601, 19 the 8260.
  for (Case c : {Case{12, 920}, Case{22, 920}, Case{5, 1010}, Case{19, 1011}}) {
    StandardPanels p;
    p.processorCode = c.processor;
    ElfFile f = Object(" .text\n mfspr r3,hid2\n", p);
    ASSERT_EQ(f.Words(".text").size(), 1u);
    // mfspr stores the register number with its two five-bit halves swapped, and the next line
    // swaps them back. For 920, which is 28*32+24, the field holds 24*32+28 = 796; its low half 28
    // moves up to 896, and adding 24 gives 920.
    uint32_t field = (f.Words(".text")[0] >> 11) & 0x3FF;
    EXPECT_EQ((field & 31) << 5 | field >> 5, c.spr) << c.processor;
  }
}

// The addend is the whole value even for `@ha` and `@l`, since the relocation type picks the half.
// A label of this file is expressed through its section's symbol: `sym` lies at 4 in .data, so
// `sym+0x12345` becomes symbol 3 with addend 0x12349. Relocations of a 16-bit field point at the
// low half of the big-endian word, 2 past the instruction, while `@sdarx` and `bl` point at the
// instruction itself.
TEST_F(InstructionTest, RelocatableOperandsBecomeRelocationsWithTheirFullValue) {
  ElfFile f = Object(R"( .text
 .extern ext, var
 lwz r3,var@sdarx(r0)
 lis r3,var@ha
 bl ext
 bl local
 lis r3,(sym+0x12345)@ha
 addi r3,r3,(sym+0x12345)@l
 lis r4,(ext-4)@ha
 li r5,sym@h
 lwz r6,ext@got(r2)
 addis r6,r2,ext@got@ha
local: blr
 .data
 .long 0
sym: .long 0
)");
  // Symbols: 2 .text, 3 .data, 4 ext, 5 var.
  std::vector<Reloc> expected = {
      {0, 5, 109, 0},          {6, 5, 6, 0},          {8, 4, 10, 0},
      {18, 3, 6, 0x12349},     {22, 3, 4, 0x12349},   {26, 4, 6, -4},
      {30, 3, 5, 4},           {34, 4, 14, 0},        {38, 4, 17, 0},
  };
  // Statements that waited for a later label make theirs afterwards.
  std::vector<Reloc> made = Relocs(f, ".text");
  // The offsets are all different here, so sorting by them alone gives a single possible order.
  std::sort(made.begin(), made.end(), [](const Reloc& a, const Reloc& b) { return a.offset < b.offset; });
  EXPECT_EQ(made, expected);
  // bl local needs no relocation: its displacement is encoded.
  EXPECT_EQ(f.Words(".text")[3], 0x4800001Du);
}

// Both `ext` and `ext2` are external, so their difference is unknown to the assembler and cannot
// be expressed by one relocation.
TEST_F(InstructionTest, IllegalRelocatableOperandsAreReported) {
  struct Case {
    const char* line;
    const char* message;
  };
  const Case cases[] = {
      {"b ext@ha", "Illegal relocatable expression"},
      {"li r3,ext@gp", "Illegal or unsupported relocation type"},
      {"li r3,ext-ext2", "Illegal or unsupported relocatable expression"},
      {"rlwinm r3,r4,ext,0,31", "Relocatable argument ext not valid here"},
      {"li r3,ext@l@l", "Invalid relocation type"},
  };
  for (const Case& c : cases) {
    Assembly a = Assemble(std::string(" .text\n .extern ext, ext2\n ") + c.line + "\n");
    // The assertion guards the index below. It also ends the test at the first line that draws no
    // message, leaving the later cases unrun.
    ASSERT_FALSE(a.messages.empty()) << c.line;
    EXPECT_EQ(a.messages[0].text, c.message) << c.line;
  }
}

TEST_F(InstructionTest, InstructionsNeedACodeSectionAndAlignment) {
  // Three nops stand in .data but only two messages are expected: the error is given once per
  // stretch in a section without code, and again after a switch away and back.
  Assembly a = Assemble(" .data\n nop\n nop\n .text\n nop\n .data\n nop\n");
  EXPECT_EQ(a.Texts(), (std::vector<std::string>{"Instructions must occur within code section",
                                                 "Instructions must occur within code section"}));
  a = Assemble(" .text\n .byte 1\n nop\n");
  EXPECT_EQ(a.Texts(), std::vector<std::string>{"Instruction must be 4-byte aligned"});
}

TEST_F(InstructionTest, UnknownMnemonicsAreReported) {
  // Unlike the section error, this one repeats for each occurrence. The mnemonic is recognised
  // after a space or a tab, and the operand stays out of the message.
  Assembly a = Assemble(" .text\n frob r3\n\tfrob\n");
  EXPECT_EQ(a.Texts(), (std::vector<std::string>{"Undefined macro or opcode: frob",
                                                 "Undefined macro or opcode: frob"}));
}

}  // namespace
}  // namespace vx::assembler::testing
