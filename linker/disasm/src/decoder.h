// Shared state and helpers of the instruction decoders.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <span>

#include "vx/disasm/ppc_disasm.h"

namespace vx::disasm::detail {

// The instruction fields, described once; every decoder reads the word
// through these. Shifts count from the least significant bit. Each read marks
// its bits as used, so that the tests can tell which bits a decoding ignored.
struct Fields {
  std::uint32_t w;
  std::uint32_t* used;

  std::uint32_t Bits(int shift, std::uint32_t fieldMask) const {
    *used |= fieldMask << shift;
    return (w >> shift) & fieldMask;
  }
  std::uint32_t Opcd() const { return Bits(26, 63); }
  std::uint32_t D() const { return Bits(21, 31); }  // also S, TO, BO, crbD, frD, frS, vD
  std::uint32_t CrfD() const { return Bits(23, 7); }
  std::uint32_t L() const { return Bits(21, 1); }
  std::uint32_t A() const { return Bits(16, 31); }  // also BI, crbA, frA
  std::uint32_t CrfS() const { return Bits(18, 7); }
  std::uint32_t B() const { return Bits(11, 31); }  // also SH, NB, crbB, frB
  std::uint32_t C() const { return Bits(6, 31); }   // also MB, frC
  std::uint32_t Me() const { return Bits(1, 31); }
  std::uint32_t Xo10() const { return Bits(1, 1023); }
  std::uint32_t Xo9() const { return Bits(1, 511); }
  std::uint32_t Xo5() const { return Bits(1, 31); }
  std::uint32_t Oe() const { return Bits(10, 1); }
  std::uint32_t Rc() const { return Bits(0, 1); }  // also LK
  std::uint32_t Aa() const { return Bits(1, 1); }
  std::int32_t Simm() const { return static_cast<std::int16_t>(Bits(0, 0xFFFF)); }
  std::uint32_t Uimm() const { return Bits(0, 0xFFFF); }
  std::uint32_t Spr() const { return Bits(16, 31) + 32 * Bits(11, 31); }  // also TBR, DCR
  std::uint32_t AaLk() const { return Bits(0, 3); }
  std::uint32_t Xo2() const { return Bits(0, 3); }  // DS forms
  // Signed byte displacements: I form (b), B form (bc), DS form (ld, std).
  std::int32_t Li() const { return static_cast<std::int32_t>(Bits(2, 0xFFFFFF) << 8) >> 6; }
  std::int32_t Bd() const { return static_cast<std::int16_t>(Bits(2, 0x3FFF) << 2); }
  std::int32_t Ds() const { return Bd(); }
  std::uint32_t SrNumber() const { return Bits(16, 15); }
  std::uint32_t Fxm() const { return Bits(12, 0xFF); }     // mtcrf
  std::uint32_t Fm() const { return Bits(17, 0xFF); }      // mtfsf
  std::uint32_t FpscrImm() const { return Bits(12, 15); }  // mtfsfi
  std::uint32_t AFormFlag() const { return Bits(5, 1); }   // opcode 63: XO10 & 0x10
  // Data streams: T (or all streams) and STRM.
  std::uint32_t StreamT() const { return Bits(25, 1); }
  std::uint32_t Strm() const { return Bits(21, 3); }
  // Conditional select: the condition and the field.
  std::uint32_t SelectCondition() const { return Bits(6, 3); }
  std::uint32_t SelectField() const { return Bits(8, 7); }
  // Paired-single quantised loads and stores: D form (12-bit d) and X form.
  std::int32_t PsqD() const { return static_cast<std::int32_t>(Bits(0, 0xFFF) << 20) >> 20; }
  std::uint32_t PsqW() const { return Bits(15, 1); }
  std::uint32_t PsqI() const { return Bits(12, 7); }
  std::uint32_t PsqxW() const { return Bits(10, 1); }
  std::uint32_t PsqxI() const { return Bits(7, 7); }
  // 64-bit rotates: form selectors and the six-bit SH and MB (ME).
  std::uint32_t MdsKind() const { return Bits(1, 15); }
  std::uint32_t MdKind() const { return Bits(2, 7); }
  std::uint32_t Sh6() const { return Bits(1, 1) * 32 + B(); }
  std::uint32_t Mb6() const { return Bits(5, 1) * 32 + C(); }
};

// Builds a text in a fixed buffer, cut at its end; printf costs more than
// the whole decoding of a word, and the dump calls for millions of them.
class TextBuilder {
 public:
  TextBuilder(char* buffer, std::size_t size) : p_(buffer), end_(buffer + size - 1) {}
  TextBuilder& Str(const char* s) {
    while (*s != '\0' && p_ < end_) *p_++ = *s++;
    return *this;
  }
  TextBuilder& Char(char c) {
    if (p_ < end_) *p_++ = c;
    return *this;
  }
  TextBuilder& Unsigned(std::uint32_t v) {
    char digits[10];
    int n = 0;
    do digits[n++] = static_cast<char>('0' + v % 10);
    while ((v /= 10) != 0);
    while (n > 0) Char(digits[--n]);
    return *this;
  }
  TextBuilder& Signed(std::int32_t v) {
    if (v < 0) Char('-');
    return Unsigned(v < 0 ? 0u - static_cast<std::uint32_t>(v) : static_cast<std::uint32_t>(v));
  }
  // At least `digits` hexadecimal digits.
  TextBuilder& Hex(std::uint32_t v, int digits, bool upper) {
    const char* set = upper ? "0123456789ABCDEF" : "0123456789abcdef";
    int n = 8;
    while (n > digits && ((v >> (4 * (n - 1))) & 15) == 0) --n;
    for (int i = n - 1; i >= 0; --i) Char(set[(v >> (4 * i)) & 15]);
    return *this;
  }
  void End() { *p_ = '\0'; }

 private:
  char* p_;
  char* end_;
};

// Class flags of an instruction record.
inline constexpr std::uint32_t kClassSupervisor = 0x2;
inline constexpr std::uint32_t kClassOptional = 0x4;
inline constexpr std::uint32_t kClassBranch = 0x8;
inline constexpr std::uint32_t kClass64Only = 0x40000000;

// One instruction of a table; a group's records are sorted by extended opcode.
struct InstructionRecord {
  std::uint16_t xo;
  std::uint16_t form;
  const char* mnemonic;
  std::uint32_t mask;
  std::uint32_t flags;
};
inline constexpr InstructionRecord kUnknownRecord{0, 23, "?????", 0, 0};

using RecordTable = std::span<const InstructionRecord>;

// Tables (tables.cpp).
extern const RecordTable kOpcode31Records;
extern const RecordTable kXoFormRecords;
extern const RecordTable kOpcode19Records;
extern const RecordTable kOpcode59Records;
extern const RecordTable kOpcode63ARecords;
extern const RecordTable kOpcode63Records;
extern const RecordTable kPairedSingleTables[4];

struct ImmediateFormEntry {
  const char* mnemonic;  // nullptr: invalid
  std::uint8_t form;
};
extern const ImmediateFormEntry kImmediateForms[64];

// Opcode-31 dispatch: which decoder takes an XO10.
enum class Op31 : std::uint8_t { kRegisterForm, kXoForm, kRegisterMove, kShiftDoubleword };
struct Op31Key {
  std::uint16_t xo10;
  Op31 decoder;
};
extern const std::span<const Op31Key> kOpcode31Dispatch;

// Per-call state; one lives on the stack of every DisassembleWord call.
class Context {
 public:
  Context(const std::uint8_t* wordPointer, std::intptr_t bias, DisassemblerOptions options,
          char* mnemonic, char* operands, char* comment, std::intptr_t cookie,
          DisassemblerLookup lookup);

  DisassemblerOptions options;
  std::uint32_t mask;  // effective processor mask
  const char* prefix;  // "0x" or "$"
  bool simplified;
  DisassemblyStatus status = kStatusDecoded;
  std::uint32_t address;  // wordPointer + bias

  bool HasMask(std::uint32_t bits) const { return (mask & bits) != 0; }
  void Reject() { status = 0; }

  // Record search: the record, or nullptr with the status cleared.
  const InstructionRecord* Find(RecordTable table, std::uint32_t key);
  // Processor and 64-bit checks of a found record; adds its class flags.
  bool Accept(const InstructionRecord* record,
              std::uint32_t statusFlags = kClassSupervisor | kClassOptional);

  void Mnemonic(const char* text) { Mnemonic({text}); }
  void Mnemonic(std::initializer_list<const char*> parts);
  void CommentText(const char* text) { TextBuilder(comment_, kTextSize).Str(text).End(); }
  void CharacterComment(std::uint32_t value16);

  void AppendOperand(const char* text);
  void AppendOperand(const char* prefix, std::uint32_t number);  // such as "cr%u"
  void OperandF(const char* format, ...) __attribute__((format(printf, 2, 3)));
  void Gpr(std::uint32_t number);
  void Fpr(std::uint32_t number);
  void Vr(std::uint32_t number);
  void Number(LookupKind kind, std::int32_t value);
  void Displacement(std::int32_t value, std::uint32_t base);
  void Register(LookupKind kind, std::uint32_t number, const char* defaultFormat);

 private:
  const char* Lookup(LookupKind kind, std::int32_t value, std::uint16_t extra);
  const char* NameRegister(std::uint32_t number, char* buffer);

  const std::uint8_t* wordPointer_;
  std::intptr_t bias_;
  char* mnemonic_;
  char* operands_;
  char* comment_;
  std::intptr_t cookie_;
  DisassemblerLookup lookup_;
  std::size_t position_ = 0;
  char scratch_[kLookupScratchSize];
};

using Decoder = void (*)(Context& c, Fields f);

// Decoders, by group.
void DecodeImmediateForm(Context& c, Fields f);
void DispatchOpcode31(Context& c, Fields f);
void DecodeRegisterForm(Context& c, Fields f);
void DecodeRotate(Context& c, Fields f);
void DecodeBranch(Context& c, Fields f);
void DecodeBranchConditional(Context& c, Fields f);
void DecodeSystemCall(Context& c, Fields f);
void DecodeOpcode19(Context& c, Fields f);
void DecodeRegisterMove(Context& c, Fields f);
void DecodeFloatArithmetic(Context& c, Fields f);
void DispatchOpcode63(Context& c, Fields f);
void DecodePairedSingle(Context& c, Fields f);
void DecodeDoublewordLoadStore(Context& c, Fields f);
void DecodeRotate64(Context& c, Fields f);
void DecodeShiftDoublewordImmediate(Context& c, Fields f);

}  // namespace vx::disasm::detail

namespace vx::disasm::detail {
// DisassembleWord that also reports which bits of the word the decoding read
// (the rest are bits it ignores); the tests use it to tell reserved bits.
DisassemblyStatus DisassembleWordTraced(const std::uint8_t* wordPointer, std::intptr_t bias,
                                        DisassemblerOptions options, char* mnemonic, char* operands,
                                        char* comment, std::intptr_t cookie, std::uint32_t* length,
                                        DisassemblerLookup lookup, std::uint32_t* usedBits);
}  // namespace vx::disasm::detail
