// Floating-point (opcodes 59 and 63) and paired-single (opcode 4) decoding.
#include "decoder.h"

namespace vx::disasm::detail {
namespace {

const char* Dot(Fields f) { return f.Rc() != 0 ? "." : ""; }

}  // namespace

void DecodeFloatArithmetic(Context& c, Fields f) {
  const InstructionRecord* r =
      c.Find(f.Opcd() == 59 ? kOpcode59Records : kOpcode63ARecords, f.Xo5());
  if (!c.Accept(r)) return;
  c.Mnemonic({r->mnemonic, Dot(f)});
  c.Fpr(f.D());
  switch (r->form) {
    case 1:
      c.Fpr(f.A());
      c.Fpr(f.B());
      return;
    case 2:
      c.Fpr(f.A());
      c.Fpr(f.C());
      c.Fpr(f.B());
      return;
    case 3:
      c.Fpr(f.A());
      c.Fpr(f.C());
      return;
    default:
      c.Fpr(f.B());
      return;
  }
}

void DispatchOpcode63(Context& c, Fields f) {
  if (f.AFormFlag() != 0) return DecodeFloatArithmetic(c, f);
  if (f.Xo10() == 711) {
    c.Mnemonic({"mtfsf", Dot(f)});
    c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.Fm()));
    c.Fpr(f.B());
    return;
  }
  DecodeRegisterForm(c, f);
}

void DecodePairedSingle(Context& c, Fields f) {
  // The tables are keyed by 10, 10, 6 and 5 bits of the word. Only the key
  // of the table that holds the instruction counts as read: the bits above
  // a shorter key are operands or ignored.
  constexpr std::uint32_t kKeyWidths[4] = {1023, 1023, 63, 31};
  std::uint32_t readBefore = *f.used;
  const InstructionRecord* r = nullptr;
  int table = 0;
  for (; table < 4 && r == nullptr; ++table)
    r = c.Find(kPairedSingleTables[table], f.Bits(1, kKeyWidths[table]));
  if (r == nullptr) return;
  *f.used = readBefore | kKeyWidths[table - 1] << 1;
  c.status = kStatusDecoded;  // a later table's success undoes the earlier misses
  if (!c.Accept(r)) return;
  c.Mnemonic({r->mnemonic, Dot(f)});
  switch (r->form) {
    case 0:
      c.Fpr(f.D());
      c.Fpr(f.B());
      return;
    case 1:
      c.Fpr(f.D());
      c.Fpr(f.A());
      c.Fpr(f.B());
      return;
    case 2:
      c.Gpr(f.A());
      c.Gpr(f.B());
      return;
    case 3:
      c.Fpr(f.D());
      c.Fpr(f.A());
      c.Fpr(f.C());
      c.Fpr(f.B());
      return;
    case 4:
      c.Fpr(f.D());
      c.Fpr(f.A());
      c.Fpr(f.C());
      return;
    case 5:
      c.Fpr(f.D());
      c.Gpr(f.A());
      c.Gpr(f.B());
      c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.PsqxW()));
      c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.PsqxI()));
      return;
    default:
      c.AppendOperand("cr", f.CrfD());
      c.Fpr(f.A());
      c.Fpr(f.B());
      return;
  }
}

}  // namespace vx::disasm::detail
