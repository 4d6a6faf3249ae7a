// The constant tables of the instruction encoder.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vx::assembler {

struct OpcodeRow {
  std::string_view name;
  uint32_t word;     // base instruction word
  uint8_t format;    // row of kOperandFormats
  uint32_t mask;     // processors the instruction is legal for
  uint8_t special;   // special operand handling code
};

// How one operand of a simplified mnemonic's target is built from the
// operands written (x is argument `value`, or arguments 2 and 3 for the
// sums and differences, whose x and y they are).
enum class TemplateKind : uint8_t {
  kEnd = 0,            // ends the template
  kArgument = 1,       // argument `value` as written
  kBaseArgument = 2,   // argument `value`, the base register of d(rA)
  kLiteral = 3,        // `value` itself
  kNegated = 4,        // -x
  kMinusOne = 5,       // x - 1
  kFrom31 = 6,         // 31 - x
  kFrom32 = 7,         // 32 - x
  kFrom63 = 8,         // 63 - x
  kFrom64 = 9,         // 64 - x
  kSprgNumber = 10,    // x + 272, the SPRG registers' numbers
  kDifference = 11,    // x - y
  kSum = 12,           // x + y
  kSumMinusOne = 13,   // x + y - 1
  kFrom32Sum = 14,     // 32 - (x + y)
  kFrom64Sum = 15,     // 64 - (x + y)
  kBatNumber = 16,     // argument i times 2 plus `value`, the BAT registers' numbers
  kConditionBit = 17,  // condition field of argument 0 times 4 plus `value`
  kGqrNumber = 18,     // x + 912, the GQR registers' numbers
};

struct TemplateSlot {
  TemplateKind kind;  // kEnd ends the template
  int16_t value;      // argument number or literal
};

struct SimplifiedRow {
  std::string_view name;
  uint8_t special;
  uint8_t count;  // operands the programmer writes
  std::string_view target;
  std::array<TemplateSlot, 5> slots;
};

// The special handling code of the branches to LR and CTR, which in GNU
// mode take the branch-hint field BH as an optional third operand, as GNU
// as does (clang writes `bclr 4,20,0`).
inline constexpr uint8_t kBranchHintRow = 16;

// What one operand field of an instruction format holds; the field's
// width and last bit stand beside it in the format.
enum class OperandKind : uint8_t {
  kNoOperand = 0,            // ends a format's list
  kGpr = 1,                  // general-purpose register (a number is taken too)
  kBaseGpr = 2,              // rA of d(rA): a register in parentheses, or a number
  kFpr = 3,                  // floating-point register
  kEitherSignImmediate = 4,  // signed or unsigned, as the logical immediates take
  kSignedImmediate = 5,
  kUnsignedImmediate = 6,
  kSignedConstant = 7,       // signed, never relocated
  kNumber = 8,               // plain unsigned number: TO, SH, MB, ME, FM, L, CRM and the like
  kCount = 9,                // 1 to 2^width, the top value stored as 0
  kAbsoluteTarget = 10,      // branch target, absolute
  kRelativeTarget = 11,      // branch target, relative to the instruction
  kDisplacement = 12,        // d of d(rA)
  kSpr = 13,                 // special-purpose register, halves swapped
  kGqr = 14,                 // graphics quantization register
  kTimeBase = 15,            // time-base register, halves swapped
  kSegmentRegister = 16,
  kMask6 = 17,               // 64-bit mask begin or end, its sixth bit leading
  kShift6 = 18,              // 64-bit shift, its sixth bit apart
  kVr = 20,                  // vector register
  // Unsigned numbers as kNumber, that name a field of the condition
  // register (BF, BFA) or one of its bits (BT, BA, BB, BI): GNU mode reads
  // the condition names (cr0-cr7, lt, gt, eq, so, un) only here.
  kCrField = 21,
  kCrBit = 22,
};

// What GNU mode refuses of a field beyond its range, by the fields put
// before it, as GNU as does: a register the instruction both loads and
// addresses with, or bits of a branch's options that must be 0. Native
// mode takes every value its range holds.
enum class FieldCheck : uint8_t {
  kNone = 0,
  kUpdated = 1,        // rA of a store, or a floating-point load, with update: not r0
  kUpdatedLoaded = 2,  // rA of an integer load with update: not r0, not rD
  kBelowLoaded = 3,    // rA of lmw: below rD, outside the registers loaded
  kNotLoaded = 4,      // rA and rB of lswx, rA of lswi: not rD
  kStringBytes = 5,    // NB of lswi: the registers loaded leave rA out
  kBranchOptions = 6,  // BO: its 0 bits are 0, and bcctr does not count down CTR
};

struct OperandSlot {
  OperandKind kind;  // kNoOperand ends the list
  uint8_t width;
  uint8_t lastBit;  // big-endian number of the field's last bit
  FieldCheck check = FieldCheck::kNone;
};

extern const std::span<const OpcodeRow> kOpcodeRows;  // 675 rows
extern const std::span<const SimplifiedRow> kSimplifiedRows;
// The moves of the Gekko's own registers by name (`mfgqr 3,0`, `mthid2`,
// `mfwpar`...), which GNU mode takes on the Gekko as GNU as -mgekko does.
extern const std::span<const SimplifiedRow> kGekkoSimplifiedRows;
// A special register's number on the Gekko, from the register table (-1:
// no register of that name there).
int GekkoSprNumber(std::string_view name);

// Operand formats: up to five slots each.
namespace operand_formats {
using enum OperandKind;
using enum FieldCheck;
inline constexpr OperandSlot kOperandFormats[76][5] = {
    /* 0 */ {{kGpr, 5, 10}, {kDisplacement, 16, 31}, {kBaseGpr, 5, 15}},
    /* 1 */ {{kGpr, 5, 10}, {kGpr, 5, 15}, {kCount, 5, 20}},
    /* 2 */ {{kGpr, 5, 10}, {kGpr, 5, 15}, {kGpr, 5, 20}},
    /* 3 */ {{kGpr, 5, 15}, {kGpr, 5, 10}, {kGpr, 5, 20}},
    /* 4 */ {{kGpr, 5, 10}, {kGpr, 5, 15}},
    /* 5 */ {{kGpr, 5, 15}, {kGpr, 5, 10}},
    /* 6 */ {{kGpr, 5, 15}, {kGpr, 5, 20}},
    /* 7 */ {{kGpr, 5, 10}, {kGpr, 5, 20}},
    /* 8 */ {{kGpr, 5, 10}, {kGpr, 5, 15}, {kEitherSignImmediate, 16, 31}},
    /* 9 */ {{kGpr, 5, 10}, {kGpr, 5, 15}, {kUnsignedImmediate, 16, 31}},
    /* 10 */ {{kGpr, 5, 15}, {kGpr, 5, 10}, {kEitherSignImmediate, 16, 31}},
    /* 11 */ {{kGpr, 5, 15}, {kGpr, 5, 10}, {kNumber, 5, 20}},
    /* 12 */ {{kGpr, 5, 15}, {kGpr, 5, 10}, {kShift6, 6, 30}},
    /* 13 */ {{kGpr, 5, 10}, {kEitherSignImmediate, 16, 31}},
    /* 14 */ {{kRelativeTarget, 24, 29}},
    /* 15 */ {{kAbsoluteTarget, 24, 29}},
    /* 16 */ {{kNumber, 5, 10, kBranchOptions}, {kCrBit, 5, 15}, {kRelativeTarget, 14, 29}},
    /* 17 */ {{kNumber, 5, 10, kBranchOptions}, {kCrBit, 5, 15}, {kAbsoluteTarget, 14, 29}},
    /* 18 */ {{kNumber, 5, 10, kBranchOptions}, {kCrBit, 5, 15}},
    /* 19 */ {},
    /* 20 */ {{kFpr, 5, 10}, {kFpr, 5, 20}},
    /* 21 */ {{kFpr, 5, 10}, {kFpr, 5, 15}, {kFpr, 5, 20}},
    /* 22 */ {{kFpr, 5, 10}, {kFpr, 5, 15}, {kFpr, 5, 25}},
    /* 23 */ {{kFpr, 5, 10}, {kFpr, 5, 15}, {kFpr, 5, 25}, {kFpr, 5, 20}},
    /* 24 */ {{kCrField, 3, 8}, {kFpr, 5, 15}, {kFpr, 5, 20}},
    /* 25 */ {{kFpr, 5, 10}, {kDisplacement, 16, 31}, {kBaseGpr, 5, 15}},
    /* 26 */ {{kFpr, 5, 10}, {kGpr, 5, 15}, {kGpr, 5, 20}},
    /* 27 */ {{kCrField, 3, 8}, {kNumber, 1, 10}, {kGpr, 5, 15}, {kGpr, 5, 20}},
    /* 28 */ {{kCrField, 3, 8}, {kNumber, 1, 10}, {kGpr, 5, 15}, {kEitherSignImmediate, 16, 31}},
    /* 29 */ {{kCrBit, 5, 10}, {kCrBit, 5, 15}, {kCrBit, 5, 20}},
    /* 30 */ {{kCrField, 3, 8}, {kCrField, 3, 13}},
    /* 31 */ {{kCrField, 3, 8}},
    /* 32 */ {{kCrBit, 5, 10}},
    /* 33 */ {{kGpr, 5, 10}},
    /* 34 */ {{kGpr, 5, 20}},
    /* 35 */ {{kFpr, 5, 10}},
    /* 36 */ {{kGpr, 5, 10}, {kSpr, 10, 20}},
    /* 37 */ {{kGpr, 5, 10}, {kTimeBase, 10, 20}},
    /* 38 */ {{kSpr, 10, 20}, {kGpr, 5, 10}},
    /* 39 */ {{kGpr, 5, 10}, {kSegmentRegister, 4, 15}},
    /* 40 */ {{kSegmentRegister, 4, 15}, {kGpr, 5, 10}},
    /* 41 */ {{kNumber, 8, 19}, {kGpr, 5, 10}},
    /* 42 */ {{kNumber, 8, 14}, {kFpr, 5, 20}},
    /* 43 */ {{kNumber, 3, 8}, {kNumber, 4, 19}},
    /* 44 */ {{kGpr, 5, 15}, {kGpr, 5, 10}, {kGpr, 5, 20}, {kMask6, 6, 26}},
    /* 45 */ {{kGpr, 5, 15}, {kGpr, 5, 10}, {kShift6, 6, 30}, {kMask6, 6, 26}},
    /* 46 */ {{kGpr, 5, 15}, {kGpr, 5, 10}, {kGpr, 5, 20}, {kNumber, 5, 25}, {kNumber, 5, 30}},
    /* 47 */ {{kGpr, 5, 15}, {kGpr, 5, 10}, {kNumber, 5, 20}, {kNumber, 5, 25}, {kNumber, 5, 30}},
    /* 48 */ {{kNumber, 5, 10}, {kGpr, 5, 15}, {kGpr, 5, 20}},
    /* 49 */ {{kNumber, 5, 10}, {kGpr, 5, 15}, {kEitherSignImmediate, 16, 31}},
    /* 50 */ {{kNumber, 1, 16}},
    /* 51 */ {{kGpr, 5, 10}, {kGpr, 5, 15}, {kNumber, 1, 20}},
    /* 52 */ {{kVr, 5, 10}, {kVr, 5, 15}, {kVr, 5, 20}, {kVr, 5, 25}},
    /* 53 */ {{kVr, 5, 10}, {kVr, 5, 15}, {kVr, 5, 25}, {kVr, 5, 20}},
    /* 54 */ {{kVr, 5, 10}, {kVr, 5, 15}, {kVr, 5, 20}, {kNumber, 4, 25}},
    /* 55 */ {{kVr, 5, 10}, {kVr, 5, 15}, {kVr, 5, 20}},
    /* 56 */ {{kVr, 5, 10}, {kGpr, 5, 15}, {kGpr, 5, 20}},
    /* 57 */ {{kVr, 5, 10}},
    /* 58 */ {{kVr, 5, 20}},
    /* 59 */ {{kVr, 5, 10}, {kVr, 5, 20}},
    /* 60 */ {{kVr, 5, 10}, {kVr, 5, 20}, {kUnsignedImmediate, 5, 15}},
    /* 61 */ {{kVr, 5, 10}, {kSignedImmediate, 5, 15}},
    /* 62 */ {{kGpr, 5, 15}, {kGpr, 5, 20}, {kNumber, 2, 10}, {kNumber, 1, 6}},
    /* 63 */ {{kGpr, 5, 15}, {kGpr, 5, 20}, {kNumber, 2, 10}},
    /* 64 */ {{kNumber, 2, 10}, {kNumber, 1, 6}},
    /* 65 */ {{kFpr, 5, 10}, {kDisplacement, 12, 31}, {kBaseGpr, 5, 15}, {kNumber, 1, 16}, {kGqr, 3, 19}},
    /* 66 */ {{kFpr, 5, 10}, {kGpr, 5, 15}, {kGpr, 5, 20}, {kNumber, 1, 21}, {kGqr, 3, 24}},
    // The loads and stores that check their registers in GNU mode.
    /* 67 */ {{kGpr, 5, 10}, {kDisplacement, 16, 31}, {kBaseGpr, 5, 15, kUpdatedLoaded}},
    /* 68 */ {{kGpr, 5, 10}, {kDisplacement, 16, 31}, {kBaseGpr, 5, 15, kUpdated}},
    /* 69 */ {{kFpr, 5, 10}, {kDisplacement, 16, 31}, {kBaseGpr, 5, 15, kUpdated}},
    /* 70 */ {{kGpr, 5, 10}, {kGpr, 5, 15, kUpdatedLoaded}, {kGpr, 5, 20}},
    /* 71 */ {{kGpr, 5, 10}, {kGpr, 5, 15, kUpdated}, {kGpr, 5, 20}},
    /* 72 */ {{kFpr, 5, 10}, {kGpr, 5, 15, kUpdated}, {kGpr, 5, 20}},
    /* 73 */ {{kGpr, 5, 10}, {kDisplacement, 16, 31}, {kBaseGpr, 5, 15, kBelowLoaded}},
    /* 74 */ {{kGpr, 5, 10}, {kGpr, 5, 15, kNotLoaded}, {kCount, 5, 20, kStringBytes}},
    /* 75 */ {{kGpr, 5, 10}, {kGpr, 5, 15, kNotLoaded}, {kGpr, 5, 20, kNotLoaded}},
};
}  // namespace operand_formats
using operand_formats::kOperandFormats;

}  // namespace vx::assembler
