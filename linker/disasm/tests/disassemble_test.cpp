// Words in, texts and status out, under each option bit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disasm_helpers.h"

namespace vx::disasm {
namespace {

using testing::Disassemble;
using testing::Result;

// Encoders for the instruction forms the cases use.
constexpr std::uint32_t D(std::uint32_t op, std::uint32_t d, std::uint32_t a, std::uint32_t imm) {
  // Only the immediate is masked, so that a wider value cannot spill into the register fields; the
  // others must already fit. D(14, 3, 0, 0xFFFF) gives 0x3860FFFF. For compares, d carries the
  // condition field times four plus the L bit.
  return op << 26 | d << 21 | a << 16 | (imm & 0xFFFF);
}
constexpr std::uint32_t X(std::uint32_t op, std::uint32_t d, std::uint32_t a, std::uint32_t b,
                          std::uint32_t xo, std::uint32_t rc = 0) {
  // The parameters follow the bit positions, not the printed order. Logical instructions have
  // their source in d and their target in a, so X(31, 4, 3, 5, 28, 1) prints as and. r3,r4,r5.
  return op << 26 | d << 21 | a << 16 | b << 11 | xo << 1 | rc;
}
constexpr std::uint32_t Xo(std::uint32_t d, std::uint32_t a, std::uint32_t b, std::uint32_t oe,
                           std::uint32_t xo9, std::uint32_t rc = 0) {
  // Same layout as X, with the top bit of the ten-bit opcode split off as oe. Passing oe = 1 and
  // xo9 = 266 equals passing 778 to X.
  return 31u << 26 | d << 21 | a << 16 | b << 11 | oe << 10 | xo9 << 1 | rc;
}
constexpr std::uint32_t M(std::uint32_t op, std::uint32_t s, std::uint32_t a, std::uint32_t sh,
                          std::uint32_t mb, std::uint32_t me, std::uint32_t rc = 0) {
  // Takes the raw shift and mask bounds. For the register-shift opcodes 22 and 23, sh is the
  // number of the register that holds the shift.
  return op << 26 | s << 21 | a << 16 | sh << 11 | mb << 6 | me << 1 | rc;
}
constexpr std::uint32_t A(std::uint32_t op, std::uint32_t d, std::uint32_t a, std::uint32_t b,
                          std::uint32_t c, std::uint32_t xo5, std::uint32_t rc = 0) {
  // Here b comes before c, as in the word, while the multiply-add texts print c first: b = 4 and c
  // = 3 appear as fp3,fp4.
  return op << 26 | d << 21 | a << 16 | b << 11 | c << 6 | xo5 << 1 | rc;
}
constexpr std::uint32_t Bc(std::uint32_t bo, std::uint32_t bi, std::int32_t disp,
                           std::uint32_t aaLk = 0) {
  // The displacement is made unsigned before masking, so -8 becomes 0xFFF8 with no sign bits above
  // the field. The mask also clears the two low bits, which leaves room for aaLk: 1 sets the link
  // bit and 2 makes the target absolute.
  return 16u << 26 | bo << 21 | bi << 16 | (static_cast<std::uint32_t>(disp) & 0xFFFC) | aaLk;
}
constexpr std::uint32_t Spr(std::uint32_t xo, std::uint32_t reg, std::uint32_t spr) {
  // The register number is stored with its five-bit halves swapped. For 272 the low half 16 goes
  // to bit 16 and the high half 8 to bit 11.
  return 31u << 26 | reg << 21 | (spr & 31) << 16 | (spr >> 5) << 11 | xo << 1;
}

constexpr DisassemblerOptions kC = kOptionCStyleNumbers;
constexpr DisassemblerOptions kBasic = kOptionBasicMnemonics;
constexpr DisassemblerOptions kPlain = kOptionPlainRegisters;
constexpr DisassemblerOptions k64 = kOption64Bit;
constexpr DisassemblerOptions kLe = kOptionLittleEndian;
// Processor bits share one word with the option bits, so a case can combine them, as in k7400 |
// kBasic. A case without processor bits runs with the default set.
constexpr DisassemblerOptions kGekko = processor::kGekko;

struct Case {
  std::uint32_t word;
  DisassemblerOptions options;
  // Null makes Check expect a data line, and the comment and status of the case are then ignored.
  const char* text;  // mnemonic, a blank, operands; nullptr: invalid
  const char* comment = "";
  // Compared for equality, not bit by bit, so a case that also sets the branch, supervisor or
  // optional bit has to spell out the full value.
  DisassemblyStatus status = kStatusDecoded;
};

// The default address of 0x100 is what the branch cases build on: a displacement of 8 shows
// $00000108 in the comment, and -8 shows $000000F8.
void Check(const std::vector<Case>& cases, std::uint32_t address = 0x100) {
  for (const Case& c : cases) {
    // The expectations do not stop the loop, so this trace is what tells which word and options a
    // failure belongs to.
    SCOPED_TRACE(::testing::Message()
                 << std::hex << "word 0x" << c.word << " options 0x" << c.options);
    Result r = Disassemble(c.word, c.options, nullptr, address);
    // Checked before the split, because an undecodable word also consumes four bytes. A caller can
    // then step on to the next word.
    EXPECT_EQ(r.length, 4u);
    if (c.text == nullptr) {
      EXPECT_EQ(r.status, 0) << r.Text();
      EXPECT_EQ(r.mnemonic, "dc.l");
      // Leaves before the text comparison, which cannot be made with a null expected text.
      continue;
    }
    EXPECT_EQ(r.Text(), c.text);
    EXPECT_EQ(r.comment, c.comment);
    EXPECT_EQ(r.status, c.status);
  }
}

// Simplified names depend on operand values. addi with base 0 becomes li, and a negative immediate
// turns addi into subi with the sign removed, so addis with 0x8000 prints 32768. An L bit of 1
// keeps cmpi and cmpli in the basic form, and a trap condition without a short name, such as 31,
// stays twi.
TEST(Disassemble, ImmediateForms) {
  // Immediates made of two printable bytes get a character comment, in memory order, hence 'BA'
  // for little endian. A load with base 0 prints its sign-extended displacement as an address. In
  // psq_l the 16 bits are split: 0x9008 holds 1, 1 and displacement 8, and 0x0FF8 holds 0, 0 and
  // the twelve-bit displacement -8.
  Check({
      {D(14, 3, 0, 0xFFFF), 0, "li r3,-1"},
      {D(14, 3, 0, 0xFFFF), kBasic, "addi r3,r0,-1"},
      {D(15, 3, 0, 0x1234), 0, "lis r3,4660"},
      {D(14, 3, 4, 0xFFF0), 0, "subi r3,r4,16"},
      {D(14, 3, 4, 0xFFF0), kBasic, "addi r3,r4,-16"},
      {D(13, 3, 4, 0xFFF0), 0, "subic. r3,r4,16"},
      {D(15, 3, 4, 0x8000), 0, "subis r3,r4,32768"},
      {D(14, 3, 4, 0x4142), 0, "addi r3,r4,16706", "; 'AB'"},
      {D(14, 3, 4, 0x4142), kLe, "addi r3,r4,16706", "; 'BA'"},
      {D(24, 0, 0, 0), 0, "nop"},
      {D(24, 0, 0, 0), kBasic, "ori r0,r0,$0000"},
      {D(24, 4, 3, 0x4142), 0, "ori r3,r4,$4142", "; 'AB'"},
      {D(24, 4, 3, 0x4142), kC, "ori r3,r4,0x4142", "; 'AB'"},
      {D(11, 0, 3, 0xFFFF), 0, "cmpwi r3,$ffff"},
      {D(11, 0, 3, 0xFFFF), kC, "cmpwi r3,0xffff"},
      {D(11, 2 << 2, 3, 0xFFFF), kC, "cmpwi cr2,r3,0xffff"},
      {D(11, 0, 3, 0xFFFF), kBasic, "cmpi cr0,0,r3,-1"},
      {D(11, 1, 3, 0xFFFF), 0, "cmpi cr0,1,r3,-1"},
      {D(10, 1, 3, 0x10), kC, "cmpli cr0,1,r3,0x0010"},
      {D(10, 0, 3, 0x10), kC, "cmplwi r3,0x0010"},
      {D(3, 4, 3, 0x10), 0, "tweqi r3,16"},
      {D(3, 31, 3, 0x10), 0, "twi 31,r3,16"},
      {D(7, 3, 4, 10), 0, "mulli r3,r4,10"},
      {D(32, 3, 0, 0xFFFC), 0, "lwz r3,0xFFFFFFFC"},
      {D(32, 3, 1, 8), 0, "lwz r3,8(rsp)"},
      {D(32, 3, 1, 8), kPlain, "lwz r3,8(r1)"},
      {D(36, 3, 2, 0xFFF8), 0, "stw r3,-8(rtoc)"},
      {D(36, 3, 2, 0xFFF8), kC, "stw r3,-8(r2)"},
      {D(50, 1, 4, 16), 0, "lfd fp1,16(r4)"},
      {D(51, 3, 0, 8), 0, "lfdu fp3,8(r0)", "; POWER instruction"},
      {D(48, 1, 4, 16), processor::k403, nullptr},
      {D(56, 1, 3, 0x9008), kGekko, "psq_l fp1,8(r3),1,1"},
      {D(56, 1, 0, 0x0FF8), kGekko, "psq_l fp1,0xFFFFFFF8,0,0"},
      {D(56, 1, 3, 8), processor::k750, nullptr},
      {D(9, 3, 4, 1), processor::k601, nullptr},
      {D(1, 0, 0, 0), 0, nullptr},
  });
}

// The short names mr and not need equal source registers. stwcx is valid only with the record bit
// set, and mulhw only with OE clear, while mul on the 601 needs OE set. The privileged and
// optional instructions are marked in the status and not in the text.
TEST(Disassemble, RegisterForms) {
  // The mcrxr case builds opcode 0 first and then ORs in 512. For tlbwe the third register field
  // selects the name: 0 gives tlbwehi, 1 gives tlbwelo, and 2 has no short name, so it is refused
  // unless basic mnemonics are on.
  Check({
      {X(31, 4, 3, 4, 444), 0, "mr r3,r4"},
      {X(31, 4, 3, 4, 444, 1), 0, "mr. r3,r4"},
      {X(31, 4, 3, 4, 124), 0, "not r3,r4"},
      {X(31, 4, 3, 4, 444), kBasic, "or r3,r4,r4"},
      {X(31, 4, 3, 5, 28, 1), 0, "and. r3,r4,r5"},
      {X(31, 3, 4, 5, 150), 0, nullptr},
      {X(31, 3, 4, 5, 150, 1), 0, "stwcx. r3,r4,r5"},
      {X(31, 3, 4, 5, 23), 0, "lwzx r3,r4,r5"},
      {X(31, 0, 3, 4, 0), 0, "cmpw r3,r4"},
      {X(31, 1 << 2, 3, 4, 32), 0, "cmpl cr1,0,r3,r4"},
      {X(31, 0, 3, 4, 0), kBasic, "cmp cr0,0,r3,r4"},
      {X(31, 4, 3, 4, 4), 0, "tweq r3,r4"},
      {X(31, 31, 0, 0, 4), 0, "tw 31,r0,r0"},
      {X(31, 4, 3, 7, 824), 0, "srawi r3,r4,7"},
      {X(31, 3, 4, 0, 597), 0, "lswi r3,r4,0"},
      {X(31, 3, 0, 0, 83), 0, "mfmsr r3", "", kStatusDecoded | kStatusSupervisor},
      {X(31, 3, 4, 5, 310), 0, "eciwx r3,r4,r5", "", kStatusDecoded | kStatusOptional},
      {X(31, 3, 5, 0, 595), 0, "mfsr r3,sr5", "", kStatusDecoded | kStatusSupervisor},
      {X(31, 1 << 2, 2 << 2, 0, 0, 0) | (31u << 26) | (512u << 1), 0, "mcrxr cr1"},
      {X(31, 0, 0, 0, 598), 0, "sync"},
      {X(31, 0, 3, 4, 1014), 0, "dcbz r3,r4"},
      {X(31, 2, 3, 4, 342), processor::k7400, "dst r3,r4,$0002"},
      {X(31, 2 | 16, 3, 4, 342), processor::k7400, "dstt r3,r4,$0002"},
      {X(31, 2 | 16, 3, 4, 342), processor::k7400 | kBasic, "dst r3,r4,$0002,$0001"},
      {X(31, 16, 0, 0, 822), processor::k7400, "dssall $0000"},
      {X(31, 5, 3, 4, 103), processor::k7400, "lvx vr5,r3,r4"},
      {X(31, 5, 3, 4, 103), 0, nullptr},
      {X(31, 3, 4, 5, 21), 0, nullptr},
      {X(31, 3, 4, 5, 21), k64, "ldx r3,r4,r5"},
      {X(31, 3, 4, 0, 978), processor::k403, "tlbwehi r3,r4"},
      {X(31, 3, 4, 1, 978), processor::k403, "tlbwelo r3,r4"},
      {X(31, 3, 4, 2, 978), processor::k403, nullptr},
      {X(31, 3, 4, 2, 978), processor::k403 | kBasic, "tlbwe r3,r4,2"},
      {X(31, 3, 4, 1, 946), processor::k403, "tlbrelo r3,r4"},
      {X(31, 3, 4, 5, 15), processor::k7400, "iselgt r3,r4,r5,cr0"},
      {X(31, 3, 4, 5, 15), kGekko, nullptr},
      {Xo(3, 4, 5, 1, 266, 1), 0, "addo. r3,r4,r5"},
      {Xo(3, 4, 5, 0, 40), 0, "subf r3,r4,r5"},
      {Xo(3, 4, 0, 1, 104), 0, "nego r3,r4"},
      {Xo(3, 4, 5, 0, 75), 0, "mulhw r3,r4,r5"},
      {Xo(3, 4, 5, 1, 75), 0, nullptr},
      {Xo(3, 4, 5, 0, 233), 0, nullptr},
      {Xo(3, 4, 5, 0, 233), k64, "mulld r3,r4,r5"},
      {Xo(3, 4, 5, 1, 107), processor::k601, "mulo r3,r4,r5"},
      {Xo(3, 4, 5, 0, 107), processor::k601, nullptr},
  });
}

// Each short name is recovered by arithmetic on shift and mask. slwi 8 is shift 8 with mask 0 to
// 31 - 8 = 23. srwi 8 is shift 32 - 8 = 24 with mask 8 to 31. extrwi 8,20 has shift 20 + 8 = 28
// and mask start 32 - 8 = 24. clrlslwi 26,4 has mask start 26 - 4 = 22 and end 31 - 4 = 27.
TEST(Disassemble, Rotates) {
  // The two wrapping cases would satisfy the insert formulas if the width were not checked. Shift
  // 19 is 32 - 13, as for inslwi, but the width is 6 - 13 + 1 = -6. Shift 28 is 32 - (20 - 16), as
  // for insrwi, with a width of 3 - 20 + 1 = -16.
  Check({
      {M(21, 3, 3, 8, 0, 23), 0, "slwi r3,r3,8"},
      {M(21, 3, 3, 24, 8, 31), 0, "srwi r3,r3,8"},
      {M(21, 3, 3, 0, 16, 31), 0, "clrlwi r3,r3,16"},
      {M(21, 3, 3, 0, 0, 27), 0, "clrrwi r3,r3,4"},
      {M(21, 3, 3, 30, 0, 31), 0, "rotrwi r3,r3,2"},
      {M(21, 3, 3, 4, 0, 31), 0, "rotlwi r3,r3,4"},
      {M(21, 3, 3, 4, 0, 15, 1), 0, "extlwi. r3,r3,16,4"},
      {M(21, 3, 4, 28, 24, 31), 0, "extrwi r4,r3,8,20"},
      {M(21, 3, 4, 4, 22, 27), 0, "clrlslwi r4,r3,26,4"},
      {M(21, 3, 4, 2, 8, 31), 0, "rlwinm r4,r3,2,8,31"},
      {M(21, 3, 3, 8, 0, 23), kBasic, "rlwinm r3,r3,8,0,23"},
      {M(20, 3, 4, 8, 16, 23), 0, "insrwi r4,r3,8,16"},
      {M(20, 3, 4, 16, 16, 23), 0, "inslwi r4,r3,8,16"},
      // A wrapping mask has no positive field width: the basic form.
      {M(20, 5, 7, 19, 13, 6), 0, "rlwimi r7,r5,19,13,6"},
      {M(20, 3, 4, 28, 20, 3), 0, "rlwimi r4,r3,28,20,3"},
      {M(23, 3, 4, 5, 0, 31), 0, "rotlw r4,r3,r5"},
      {M(23, 3, 4, 5, 4, 31), 0, "rlwnm r4,r3,r5,4,31"},
      {M(22, 3, 4, 5, 4, 31), 0, nullptr},
      {M(22, 3, 4, 5, 4, 31), processor::k601, "rlmi r4,r3,r5,4,31"},
  });
}

// Branches carry this bit next to the decoded one, including returns and jumps through the count
// register. sc and the condition-register operations in the same test do not.
constexpr DisassemblyStatus kBranch = kStatusDecoded | kStatusBranch;

// The condition bit is four times the field plus the bit within it, so 6 is EQ of cr1, and cr0 is
// left out of simplified text. The lowest BO bit reverses the usual prediction, so a backward bge
// gets a minus and a forward bgt a plus. Absolute targets ignore the instruction's address.
TEST(Disassemble, Branches) {
  // Some legal encodings have no short name. bcctr with BO 16 keeps its basic form although bclr
  // with the same BO becomes bdnzlr, and BO values of no known group are printed as numbers. The
  // link bit on crxor shows only with basic mnemonics.
  Check({
      {Bc(12, 2, 8), 0, "beq $+8", "; $00000108", kBranch},
      {Bc(12, 2, 8), kC, "beq $+8", "; 0x00000108", kBranch},
      {Bc(12, 6, 8), 0, "beq cr1,$+8", "; $00000108", kBranch},
      {Bc(12, 2, 8), kBasic, "bc IF,cr0_EQ,$+8", "; $00000108", kBranch},
      {Bc(5, 0, -8), 0, "bge- $-8", "; $000000F8", kBranch},
      {Bc(5, 0, -8, 1), 0, "bgel- $-8", "; $000000F8", kBranch},
      {Bc(13, 1, 8, 2), 0, "bgta+ 0x00000008", "; $00000008", kBranch},
      {Bc(4, 0, 8), 0, "bge $+8", "; $00000108", kBranch},
      {Bc(16, 0, 8), 0, "bdnz $+8", "; $00000108", kBranch},
      {Bc(18, 0, 8), 0, "bdz $+8", "; $00000108", kBranch},
      {Bc(20, 0, 8), 0, "bc ALWAYS,0,$+8", "; $00000108", kBranch},
      {Bc(0, 2, 8), 0, "bdnzf EQ,$+8", "; $00000108", kBranch},
      {Bc(10, 7, 8), 0, "bdzt cr1_SO,$+8", "; $00000108", kBranch},
      {Bc(0, 2, 8), kBasic, "bc dCTR_NZERO_AND,cr0_NE,$+8", "; $00000108", kBranch},
      {Bc(6, 2, 8), kBasic, "bc 6,2,$+8", "; $00000108", kBranch},
      {0x48000008, 0, "b $+8", "; $00000108", kBranch},
      {0x4BFFFFF9, 0, "bl $-8", "; $000000F8", kBranch},
      {0x4800000A, 0, "ba 0x00000008", "; $00000008", kBranch},
      {0x4BFFFFFE, 0, "ba 0xFFFFFFFC", "; $FFFFFFFC", kBranch},
      {0x44000002, 0, "sc"},
      {0x4400FFFF, 0, "sc"},
      {0x4E800020, 0, "blr", "", kBranch},
      {0x4E800021, 0, "blrl", "", kBranch},
      {0x4E800020, kBasic, "bclr ALWAYS,0", "", kBranch},
      {X(19, 13, 2, 0, 16), 0, "beqlr+", "", kBranch},
      {X(19, 13, 2, 0, 16, 1), 0, "beqlrl+", "", kBranch},
      {X(19, 4, 4, 0, 16), 0, "bgelr cr1", "", kBranch},
      {X(19, 16, 0, 0, 16), 0, "bdnzlr", "", kBranch},
      {X(19, 8, 1, 0, 16), 0, "bdnztlr GT", "", kBranch},
      {X(19, 20, 0, 0, 528, 1), 0, "bctrl", "", kBranch},
      {X(19, 12, 5, 0, 528), 0, "bgtctr cr1", "", kBranch},
      // A BO of no group tests something no simplified name says: the basic form.
      {X(19, 6, 0, 0, 16), 0, "bclr 6,0", "", kBranch},
      {X(19, 14, 2, 0, 16, 1), 0, "bclrl 14,2", "", kBranch},
      {X(19, 24, 0, 0, 16), 0, "bclr 24,0", "", kBranch},
      {X(19, 6, 0, 0, 528), 0, "bcctr 6,0", "", kBranch},
      {X(19, 16, 0, 0, 528), 0, "bcctr dCTR_NZERO,0", "", kBranch},
      {X(19, 12, 2, 0, 528), 0, "beqctr", "", kBranch},
      {X(19, 6, 6, 6, 193), 0, "crxor 6,6,6"},
      {X(19, 6, 6, 6, 193, 1), 0, "crxor 6,6,6"},
      {X(19, 6, 6, 6, 193, 1), kBasic, "crxorl 6,6,6"},
      {X(19, 1 << 2, 0, 0, 0), 0, "mcrf cr1,cr0"},
      {X(19, 0, 0, 0, 150), 0, "isync"},
      {X(19, 0, 0, 0, 51), 0, "rfci"},
      {X(19, 0, 0, 0, 51), processor::k603, nullptr},
      {X(19, 0, 0, 0, 1), 0, nullptr},
  });
}

// Whether a move gets a short name depends on register, direction and processor together. On the
// 603, 284 is named when written but not when read, and on the 401, 1021 is named when read but
// not when written.
TEST(Disassemble, RegisterMoves) {
  // These names are separate from those SprName returns: on the Gekko 1008 prints as spr1008
  // although SprName knows it as HID0. The same DCR 128 becomes br0 on the 403, brcr0 on the 401
  // and a plain number on the 603.
  Check({
      {Spr(339, 3, 8), 0, "mflr r3"},
      {Spr(339, 3, 8), kBasic, "mfspr r3,spr8"},
      {Spr(467, 0, 9), 0, "mtctr r0"},
      {Spr(467, 0, 1), 0, "mtxer r0"},
      {Spr(339, 3, 272), 0, "mfsprg0 r3"},
      {Spr(339, 3, 272), processor::k603, "mfspr r3,spr272"},
      {Spr(339, 3, 18), 0, "mfspr r3,spr18"},
      {Spr(339, 3, 18), processor::k603, "mfdsisr r3"},
      {Spr(467, 3, 284), processor::k603, "mttbl r3"},
      {Spr(467, 3, 284), processor::k403, "mtspr spr284,r3"},
      {Spr(339, 3, 284), processor::k603, "mfspr r3,spr284"},
      {Spr(339, 3, 256), processor::k7400, "mfvrsave r3"},
      {Spr(339, 3, 256), 0, "mfspr r3,spr256"},
      {Spr(339, 3, 1021), processor::k401, "mfpbu1 r3"},
      {Spr(467, 3, 1021), processor::k401, "mtspr spr1021,r3"},
      {Spr(339, 3, 1008), 0, "mfdbsr r3"},
      {Spr(339, 3, 1008), kGekko, "mfspr r3,spr1008"},
      {Spr(323, 3, 0x80), processor::k403, "mfbr0 r3"},
      {Spr(323, 3, 0x80), processor::k401, "mfbrcr0 r3"},
      {Spr(323, 3, 0x80), processor::k603, "mfdcr r3,dcr128"},
      {Spr(451, 3, 0xE0), 0, "mtdmasr r3"},
      {Spr(323, 3, 0xE0), 0, "mfdmasr r3"},
      {Spr(371, 3, 268), 0, "mftb r3"},
      {Spr(371, 3, 269), 0, "mftbu r3"},
      {31u << 26 | 3 << 21 | 0xFF << 12 | 144 << 1, 0, "mtcrf 0xff,r3"},
  });
}

// Operands that the instruction does not use are dropped, so fmr and fres print two registers
// although the word has room for more. fsel is refused on the 601, and the 403 has no floating
// point at all, so even fdiv turns into data there.
TEST(Disassemble, FloatingPointAndPairedSingle) {
  // Paired singles need the Gekko bit and are refused on a plain 750. psq_lx takes its last two
  // operands from bit 10 and from the three bits at 7, which is why 1 << 10 and 5 << 7 print as
  // 1,5.
  Check({
      {A(63, 1, 2, 4, 3, 29, 1), 0, "fmadd. fp1,fp2,fp3,fp4"},
      {A(63, 1, 2, 4, 3, 23), processor::k601, nullptr},
      {A(63, 1, 2, 3, 0, 18), processor::k403, nullptr},
      {A(63, 1, 2, 3, 0, 18), 0, "fdiv fp1,fp2,fp3"},
      {A(59, 1, 2, 0, 3, 25), 0, "fmuls fp1,fp2,fp3"},
      {A(59, 1, 0, 3, 0, 24), 0, "fres fp1,fp3", "", kStatusDecoded | kStatusOptional},
      {X(63, 1, 0, 3, 72), 0, "fmr fp1,fp3"},
      {X(63, 1 << 2, 2, 3, 32), 0, "fcmpo cr1,fp2,fp3"},
      {X(63, 1 << 2, 2 << 2, 0, 64), 0, "mcrfs cr1,cr2"},
      {X(63, 1 << 2, 0, 0, 134) | 5 << 12, 0, "mtfsfi cr1,0x5"},
      {X(63, 3, 0, 0, 583, 1), 0, "mffs. fp3"},
      {X(63, 30, 0, 0, 38), 0, "mtfsb1 30"},
      {63u << 26 | 0xFF << 17 | 1 << 11 | 711 << 1, 0, "mtfsf 255,fp1"},
      {X(63, 1, 0, 3, 846), 0, nullptr},
      {X(63, 1, 0, 3, 846), k64, "fcfid fp1,fp3"},
      {A(4, 1, 2, 3, 0, 21), processor::k750, nullptr},
      {A(4, 1, 2, 3, 0, 21), kGekko, "ps_add fp1,fp2,fp3"},
      {A(4, 1, 2, 3, 4, 29, 1), kGekko, "ps_madd. fp1,fp2,fp4,fp3"},
      {A(4, 1, 2, 0, 3, 12), kGekko, "ps_muls0 fp1,fp2,fp3"},
      {X(4, 1, 0, 3, 40), kGekko, "ps_neg fp1,fp3"},
      {X(4, 1, 2, 3, 560), kGekko, "ps_merge01 fp1,fp2,fp3"},
      {X(4, 0, 3, 4, 1014), kGekko, "dbcz_l r3,r4"},
      {X(4, 1 << 2, 2, 3, 96), kGekko, "ps_cmpo1 cr1,fp2,fp3"},
      {4u << 26 | 1 << 21 | 5 << 16 | 3 << 11 | 1 << 10 | 5 << 7 | 6 << 1, kGekko,
       "psq_lx fp1,r5,r3,1,5"},
      {4u << 26 | 1 << 21 | 5 << 16 | 3 << 11 | 38 << 1, kGekko, "psq_lux fp1,r5,r3,0,0"},
      {X(4, 1, 2, 3, 0), processor::k7400, nullptr},  // vaddubm: AltiVec arithmetic is not decoded
      {X(4, 1, 2, 3, 1), kGekko, nullptr},
  });
}

// For opcodes 58 and 62 the two low displacement bits select the instruction: 8 | 1 is ldu with
// displacement 8, and 8 | 3 is invalid. The loads need both the 64-bit option and a processor that
// has them, so adding the 603 refuses ld. The opcode 30 rotates and sradi decode without the
// option.
TEST(Disassemble, SixtyFourBit) {
  // Six-bit counts are split, with the top bit stored apart from the other five. rldicl has 31
  // plus the extra 32, giving 63, and sradi has 8 + 32 = 40. In rldimi the bit at position 5 alone
  // makes the mask start 32.
  Check({
      {D(58, 3, 4, 8), k64, "ld r3,8(r4)"},
      {D(58, 3, 4, 8), 0, nullptr},
      {D(58, 3, 4, 8), k64 | processor::k603, nullptr},
      {D(58, 3, 0, 8 | 1), k64, "ldu r3,8(r0)"},
      {D(58, 3, 0, 8), k64, "ld r3,0x00000008"},
      {D(58, 3, 4, 8 | 2), k64, "lwa r3,8(r4)"},
      {D(58, 3, 4, 8 | 3), k64, nullptr},
      {D(62, 3, 4, 8), k64, "std r3,8(r4)"},
      {D(62, 3, 4, 8 | 1), k64, "stdu r3,8(r4)"},
      {D(62, 3, 4, 8 | 2), k64, nullptr},
      {30u << 26 | 4 << 21 | 3 << 16 | 31 << 11 | 1 << 1, 0, "rldicl r3,r4,63,0"},
      {30u << 26 | 4 << 21 | 3 << 16 | 31 << 11 | 1 << 1, kGekko, "rldicl r3,r4,63,0"},
      {30u << 26 | 4 << 21 | 3 << 16 | 5 << 11 | 1 << 5 | 3 << 2 | 1, 0, "rldimi. r3,r4,5,32"},
      {30u << 26 | 4 << 21 | 3 << 16 | 5 << 11 | 7 << 6 | 8 << 1, 0, "rldcl r3,r4,r5,7"},
      {30u << 26 | 4 << 21 | 3 << 16 | 5 << 11 | 10 << 1, 0, nullptr},
      {31u << 26 | 4 << 21 | 3 << 16 | 8 << 11 | 413 << 2 | 1 << 1, 0, "sradi r3,r4,40"},
      {X(31, 4, 3, 5, 27), k64, "sld r3,r4,r5"},
      {X(31, 4, 3, 5, 27), 0, nullptr},
  });
}

TEST(Disassemble, InvalidWordsShowAsData) {
  // Runs the zero word through the shared check first; the exact operand and comment texts, which
  // Check does not compare for invalid words, follow below.
  Check({{0, 0, nullptr}});
  Result zero = Disassemble(0, 0);
  EXPECT_EQ(zero.status, 0);
  // The data line uses the 0x style although the C-style option is off.
  EXPECT_EQ(zero.operands, "0x00000000");
  // Bytes without a printable character appear as dots, so the quoted text has four characters
  // here too.
  EXPECT_EQ(zero.comment, "; Invalid opcode '....'");
  EXPECT_EQ(zero.length, 4u);

  // Bytes "$ABC" in memory: primary opcode 9, which is not an instruction.
  Result big = Disassemble(0x24414243, kC);
  EXPECT_EQ(big.operands, "0x24414243");
  EXPECT_EQ(big.comment, "; Invalid opcode '$ABC'");
  // The helper stores this word with its low byte first, so memory reads 41 42 43 24.
  Result little = Disassemble(0x24434241, kLe);  // bytes "ABC$"
  EXPECT_EQ(little.status, 0);
  // The operand shows the value of the word, while the comment below shows its bytes in memory
  // order. This is why the two run in opposite directions.
  EXPECT_EQ(little.operands, "0x24434241");
  EXPECT_EQ(little.comment, "; Invalid opcode 'ABC$'");
}

// Options without processor bits mean a default set, not an empty one. It takes in the Gekko but
// leaves out the 601 and the 7400, so their own instructions need the processor named.
TEST(Disassemble, ProcessorMaskZeroIsTheDefault) {
  EXPECT_NE(Disassemble(D(7, 3, 4, 10), 0).status, 0);         // mulli
  EXPECT_EQ(Disassemble(M(22, 3, 4, 5, 4, 31), 0).status, 0);  // rlmi, 601 only
  EXPECT_EQ(Disassemble(X(31, 5, 3, 4, 103), 0).status, 0);    // lvx, AltiVec
  EXPECT_EQ(Disassemble(X(31, 3, 4, 5, 15), 0).status, 0);     // isel, 7400
  EXPECT_EQ(Disassemble(A(4, 1, 2, 3, 0, 21), 0).Text(),
            "ps_add fp1,fp2,fp3");  // Gekko is in the default
}

TEST(Disassemble, LittleEndianWordsDecodeAlike) {
  // One word each from the immediate, branch, register-move and floating-point forms, so that the
  // byte order is tested across different decoders.
  for (std::uint32_t w :
       {D(14, 3, 4, 0xFFF0), Bc(12, 2, 8), Spr(339, 3, 8), A(63, 1, 2, 4, 3, 29, 1)}) {
    // Both calls get the same word and address; the helper alone changes the layout in memory.
    // Comments are not compared, because character comments follow memory order and may differ.
    Result big = Disassemble(w, 0, nullptr, 0x100), little = Disassemble(w, kLe, nullptr, 0x100);
    EXPECT_EQ(big.Text(), little.Text());
    EXPECT_EQ(big.status, little.status);
  }
}

// ----------------------------------------------------------------- lookup

struct Asked {
  std::uint8_t kind;
  // Signed, because displacements arrive sign-extended. For a relative branch it holds the
  // computed target and not the displacement.
  std::int32_t value;
  // For a displacement question this is the number of the base register.
  std::uint16_t extra;
};
// The lookup is a plain function that captures nothing, so it leaves its questions in this global.
// Recording only appends, and KindsAsked clears it before each run.
std::vector<Asked> gAsked;
// Null means that the lookup declines and the default text is used. A test that sets it has to put
// null back, because it outlives the test.
const char* gAnswer = nullptr;

const char* Recording(std::intptr_t cookie, const std::uint8_t*, std::intptr_t, std::uint8_t kind,
                      std::int32_t value, std::uint16_t extra, char* scratch) {
  // Shows that the caller's cookie arrives unchanged. Any call that uses this lookup must
  // therefore pass 77.
  EXPECT_EQ(cookie, 77);
  // Recorded before the decision to answer, so declined questions are listed too.
  gAsked.push_back({kind, value, extra});
  if (gAnswer == nullptr) return nullptr;
  // Writes into the buffer the disassembler supplies, limited to its size, and returns that buffer
  // as the answer.
  std::snprintf(scratch, kLookupScratchSize, "%s", gAnswer);
  return scratch;
}

std::vector<std::uint8_t> KindsAsked(std::uint32_t word, DisassemblerOptions options,
                                     std::uint32_t address = 0x100) {
  gAsked.clear();
  // The texts are thrown away; the call is made for the questions it leaves in gAsked.
  Disassemble(word, options, Recording, address, 77);
  std::vector<std::uint8_t> kinds;
  for (const Asked& a : gAsked) kinds.push_back(a.kind);
  return kinds;
}

TEST(Lookup, KindsFollowTheOperands) {
  // Declining is part of the test: the default text for 8(r4) has to be built, and that raises a
  // further question about the base register.
  gAnswer = nullptr;
  using K = std::vector<std::uint8_t>;
  EXPECT_EQ(KindsAsked(D(14, 3, 4, 5), 0), (K{0, 0, 3}));
  EXPECT_EQ(KindsAsked(D(24, 4, 3, 5), 0), (K{0, 0, 2}));
  // A displacement's default text names its base register through the lookup.
  EXPECT_EQ(KindsAsked(D(32, 3, 4, 8), 0), (K{0, 6, 0}));
  // Base 0 means an absolute address, so the kind is 4, the same as for the absolute branch below,
  // and no base register is asked for.
  EXPECT_EQ(KindsAsked(D(32, 3, 0, 8), 0), (K{0, 4}));
  EXPECT_EQ(KindsAsked(D(50, 1, 4, 8), 0), (K{1, 6, 0}));
  EXPECT_EQ(KindsAsked(Bc(12, 2, 8), 0), (K{8}));
  EXPECT_EQ(KindsAsked(0x4800000A, 0), (K{4}));
  EXPECT_EQ(KindsAsked(X(31, 5, 3, 4, 103), processor::k7400), (K{15, 0, 0}));
  // Register names are asked for only with simplified mnemonics on.
  EXPECT_EQ(KindsAsked(Spr(339, 3, 1008), kGekko), (K{0, 7}));
  // With basic mnemonics the register is printed by number, leaving the general register as the
  // only question.
  EXPECT_EQ(KindsAsked(Spr(339, 3, 1008), kGekko | kBasic), (K{0}));
  EXPECT_EQ(KindsAsked(Spr(323, 3, 5), 0), (K{0, 12}));
  EXPECT_EQ(KindsAsked(Spr(323, 3, 5), kBasic), (K{0}));

  KindsAsked(D(32, 3, 4, 0xFFF8), 0);
  // A fatal check, because the lines below index into the list.
  ASSERT_EQ(gAsked.size(), 3u);
  EXPECT_EQ(gAsked[1].value, -8);
  EXPECT_EQ(gAsked[1].extra, 4);
  KindsAsked(Bc(12, 2, -8), 0, 0x200);
  ASSERT_EQ(gAsked.size(), 1u);
  // 0x200 - 8 = 0x1F8.
  EXPECT_EQ(gAsked[0].value, 0x1F8);  // the target address
}

TEST(Lookup, AnswersReplaceTheDefaults) {
  gAnswer = "NAME";
  EXPECT_EQ(Disassemble(Bc(12, 2, 8), 0, Recording, 0x100, 77).Text(), "beq NAME");
  // One answer replaces the whole 8(r4), including the parentheses, and not just the register in
  // it.
  EXPECT_EQ(Disassemble(D(32, 3, 4, 8), 0, Recording, 0, 77).Text(), "lwz NAME,NAME");
  EXPECT_EQ(Disassemble(Spr(339, 3, 1008), kGekko, Recording, 0, 77).Text(), "mfspr NAME,NAME");
  // Restores the declining state for later tests that share the global.
  gAnswer = nullptr;
}

const char* LongName(std::intptr_t, const std::uint8_t*, std::intptr_t, std::uint8_t kind,
                     std::int32_t, std::uint16_t, char* scratch) {
  // Answers for general registers alone, so the displacement falls back to its default text and
  // the long name ends up inside it.
  if (kind != kLookupGeneralRegister) return nullptr;
  std::string name(300, 'x');
  std::snprintf(scratch, kLookupScratchSize, "%s", name.c_str());
  return scratch;
}

TEST(Lookup, LongOperandTextsAreCut) {
  // Three names of 300 characters and two commas would need 902 characters, well over the limit.
  Result r = Disassemble(X(31, 3, 4, 5, 23), 0, LongName);
  ASSERT_EQ(r.operands.size(), 511u);
  // The marker takes the last three of the 511 characters, so it counts towards the limit and is
  // not added after it.
  EXPECT_EQ(r.operands.substr(508), "...");
  // The first operand and its comma survive whole, which shows that the cut is made at the end of
  // the joined text and not in each name.
  EXPECT_EQ(r.operands.substr(0, 301), std::string(300, 'x') + ",");
  // A displacement embeds the register text, cut to fit its buffer.
  Result d = Disassemble(D(32, 3, 4, 8), 0, LongName);
  EXPECT_LE(d.operands.size(), 511u);
  EXPECT_TRUE(d.operands.find(",8(x") != std::string::npos) << d.operands;
}

// -------------------------------------------------- register names, processors

TEST(RegisterNames, GekkoTakesThe750Registers) {
  const std::uint32_t gekko = ProcessorMaskFromCode(22);
  EXPECT_EQ(gekko, processor::kGekko);
  struct Row {
    std::uint32_t spr;
    const char* gekko;
    const char* p403;
  } rows[] = {
      {1008, "HID0", "DBSR"}, {1009, "HID1", "HID1"},  {1010, "IABR", "DBCR"},
      {1013, "DABR", "IAC2"}, {952, "MMCR0", "MMCR0"}, {953, "PMC1", "SGR"},
      {954, "PMC2", "DCWR"},  {955, "SIA", "SLER"},    {1017, "L2CR", "L2CR"},
      {1019, "ICTC", "ICCR"}, {8, "LR", "LR"},         {272, "SPRG0", "SPRG0"},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.spr);
    EXPECT_STREQ(SprName(r.spr, gekko), r.gekko);
    // For the 403 some expected names come from the fallback: L2CR has a single row without its
    // bit, and that row is still returned.
    EXPECT_STREQ(SprName(r.spr, processor::k403), r.p403);
  }
  EXPECT_STREQ(SprName(1008, ProcessorMaskFromCode(12)), "HID0");  // 750
  // No row has the number 2, so there is nothing to fall back on.
  EXPECT_EQ(SprName(2, gekko), nullptr);
  EXPECT_STREQ(DcrName(0x80, processor::k401), "BRCR0");
  EXPECT_STREQ(DcrName(0x80, processor::k403), "BR0");
  EXPECT_STREQ(DcrName(0x80, gekko), "BRCR0");  // no row for the processor: the number's last row
  // 0x81 + 0x100 is 385, above the last device-control row at 224, so the search runs off the end
  // of the table.
  EXPECT_EQ(DcrName(0x81 + 0x100, gekko), nullptr);
}

TEST(Processors, CodesAndNames) {
  // Code 0 is a real processor, so callers must not treat it as unset.
  EXPECT_EQ(ProcessorMaskFromCode(0), 0x20u);
  EXPECT_EQ(ProcessorMaskFromCode(20), 0u);
  EXPECT_EQ(ProcessorMaskFromCode(21), processor::k7400);
  EXPECT_EQ(ProcessorMaskFromCode(23), 0u);
  // -1 is what ProcessorCodeFromName returns for an unknown name, so the two calls can be chained
  // and give 0.
  EXPECT_EQ(ProcessorMaskFromCode(-1), 0u);
  EXPECT_EQ(ProcessorCodeFromName("gekko"), 22);
  EXPECT_EQ(ProcessorCodeFromName("603e"), 8);
  EXPECT_EQ(ProcessorCodeFromName("z80"), -1);
}

}  // namespace
}  // namespace vx::disasm
