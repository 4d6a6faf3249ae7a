// Integer, load/store, trap, compare and rotate decoding: the immediate
// forms, the register forms of opcode 31 (and 63), XO-form arithmetic, the
// conditional select and the 32-bit rotates.
#include <algorithm>
#include <cstring>

#include "decoder.h"

namespace vx::disasm::detail {
namespace {

// Trap conditions with a simplified mnemonic, by TO.
struct TrapName {
  std::uint8_t to;
  const char* name;
};
// TO is a set of bits: 16 less, 8 greater, 4 equal, 2 unsigned less, 1 unsigned greater. So 20 is
// 16 + 4, "le", and 24 is 16 + 8, "ne".
constexpr TrapName kTrapNames[] = {
    {1, "lgt"}, {2, "llt"}, {4, "eq"},  {5, "lge"}, {6, "lle"},
    {8, "gt"},  {12, "ge"}, {16, "lt"}, {20, "le"}, {24, "ne"},
};

// A combination without a name, such as 31, returns nullptr, and the caller then shows the basic
// form with TO as an operand.
const char* TrapCondition(std::uint32_t to) {
  for (const TrapName& t : kTrapNames)
    if (t.to == to) return t.name;
  return nullptr;
}

// Indexed by the primary opcode minus 20, so the order must stay that of opcodes 20 to 23.
constexpr const char* kRotateNames[] = {"rlwimi", "rlwinm", "rlmi", "rlwnm"};
constexpr const char* kSelectNames[] = {"iselgt", "iseleq", "isellt", "isel<illegal>"};

// A load or store address: absolute off register 0, else a displacement.
void Address(Context& c, std::int32_t displacement, std::uint32_t base) {
  // In these forms the processor takes a base field of 0 as the value zero, not as the contents of
  // r0.
  if (base == 0)
    c.Number(kLookupAbsoluteAddress, displacement);
  else
    c.Displacement(displacement, base);
}

void CompareField(Context& c, Fields f) { c.OperandF("cr%u,%u", f.CrfD(), f.L()); }

const char* Dot(Fields f) { return f.Rc() != 0 ? "." : ""; }

}  // namespace

// Decodes the opcodes whose operands include an immediate. The simplified traps and compares
// return early; the rest goes by the form number in kImmediateForms, where several opcodes can
// share one operand layout.
void DecodeImmediateForm(Context& c, Fields f) {
  std::uint32_t op = f.Opcd();
  const ImmediateFormEntry& entry = kImmediateForms[op];
  if (op > 61 || entry.mnemonic == nullptr) return c.Reject();
  // Opcodes from 48 up need a processor in the first mask, and those from 56 up must also pass the
  // Gekko test.
  if ((op >= 48 && !c.HasMask(0xFFC1F)) || (op >= 56 && !c.HasMask(processor::kGekko)))
    return c.Reject();

  if (c.simplified) {
    if (op == 3) {
      // An unnamed condition falls through to the basic form below.
      if (const char* cond = TrapCondition(f.D())) {
        c.Mnemonic({"tw", cond, "i"});
        c.Gpr(f.A());
        c.Number(kLookupSmallNumber, f.Simm());
        c.CharacterComment(f.Uimm());
        return;
      }
    }
    if ((op == 10 || op == 11) && f.L() == 0) {
      c.Mnemonic(op == 11 ? "cmpwi" : "cmplwi");
      // Compare field 0 is the default and is left out of the simplified form.
      if (f.CrfD() != 0) c.AppendOperand("cr", f.CrfD());
      c.Gpr(f.A());
      c.Number(kLookupUnsigned16, static_cast<std::int32_t>(f.Uimm()));
      return;
    }
  }

  // Written before the form is known; the cases below overwrite it where a simplified name fits.
  c.Mnemonic(entry.mnemonic);
  switch (entry.form) {
    case 1:
    case 3:
      c.Gpr(f.D());
      return Address(c, f.Simm(), f.A());
    case 2: {
      std::int32_t value = f.Simm();
      // This must come before the subi test: with register field 0, a value of -1 has to read as
      // li with -1, not as a subtraction from r0.
      if (c.simplified && f.A() == 0 && (op == 14 || op == 15)) {
        c.Mnemonic(op == 14 ? "li" : "lis");
        c.Gpr(f.D());
        c.Number(kLookupSmallNumber, value);
        return;
      }
      // Dropping the first four letters keeps the suffix of the add, so "addis" becomes "subis".
      // The sign moves into the name: an immediate of -8 shows as subi with 8.
      if (c.simplified && value < 0 && op >= 12 && op <= 15) {
        c.Mnemonic({"subi", entry.mnemonic + 4});
        value = -value;
      }
      c.Gpr(f.D());
      c.Gpr(f.A());
      c.Number(kLookupSmallNumber, value);
      // The characters come from the value as shown, so after the change to subi they are those of
      // the negated number.
      c.CharacterComment(static_cast<std::uint32_t>(value) & 0xFFFF);
      return;
    }
    case 4:
      // The nop has no operands, and its immediate of 0 is not printable, so the call below adds
      // no comment.
      if (c.simplified && op == 24 && f.D() == 0 && f.A() == 0 && f.Uimm() == 0) {
        c.Mnemonic("nop");
      } else {
        c.Gpr(f.A());
        c.Gpr(f.D());
        c.Number(kLookupUnsigned16, static_cast<std::int32_t>(f.Uimm()));
      }
      c.CharacterComment(f.Uimm());
      return;
    case 5:
      CompareField(c, f);
      c.Gpr(f.A());
      c.Number(kLookupSmallNumber, f.Simm());
      return;
    case 6:
      CompareField(c, f);
      c.Gpr(f.A());
      c.Number(kLookupUnsigned16, static_cast<std::int32_t>(f.Uimm()));
      return;
    case 7:
      c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.D()));
      c.Gpr(f.A());
      c.Number(kLookupSmallNumber, f.Simm());
      c.CharacterComment(f.Uimm());
      return;
    case 8:
      c.Fpr(f.D());
      return Address(c, f.Simm(), f.A());
    case 9:
      // The update forms keep the base register even when it is r0.
      c.Fpr(f.D());
      c.Displacement(f.Simm(), f.A());
      c.CommentText("; POWER instruction");
      return;
    case 10: {
      c.Fpr(f.D());
      std::int32_t d = f.PsqD();
      Address(c, d, f.A());
      c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.PsqW()));
      c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.PsqI()));
      return;
    }
    default:
      return c.Reject();
  }
}

// The conditional selects are recognised by the low bits of the key and handled first, because
// their upper bits hold operands and couldn't be matched against a table of whole keys. Other keys
// go through the sorted dispatch table to one of four decoders, and a key missing there rejects
// the word.
void DispatchOpcode31(Context& c, Fields f) {
  std::uint32_t xo = f.Xo10();
  if ((xo & 31) == 15 && (xo & 127) != 0x6F) {
    // Conditional select: the 7400 family's.
    if (!c.HasMask(0x80000)) return c.Reject();
    c.Mnemonic({kSelectNames[f.SelectCondition()], Dot(f)});
    c.Gpr(f.D());
    c.Gpr(f.A());
    c.Gpr(f.B());
    // The condition bit number is split in two: the bit within the field has chosen the mnemonic,
    // and the field itself is shown here.
    c.AppendOperand("cr", f.SelectField());
    return;
  }
  auto it = std::lower_bound(kOpcode31Dispatch.begin(), kOpcode31Dispatch.end(), xo,
                             [](const Op31Key& k, std::uint32_t x) { return k.xo10 < x; });
  if (it == kOpcode31Dispatch.end() || it->xo10 != xo) return c.Reject();
  switch (it->decoder) {
    case Op31::kRegisterForm:
      return DecodeRegisterForm(c, f);
    case Op31::kRegisterMove:
      return DecodeRegisterMove(c, f);
    case Op31::kShiftDoubleword:
      return DecodeShiftDoublewordImmediate(c, f);
    case Op31::kXoForm: {
      // The 9-bit key leaves out the overflow bit, which is the top bit of the 10-bit key. So add
      // (266) and addo (778 = 512 + 266) find the same record, and the "o" is added from the bit
      // itself. The dispatch table needs both 10-bit keys.
      const InstructionRecord* r = c.Find(kXoFormRecords, f.Xo9());
      if (!c.Accept(r)) return;
      c.Mnemonic({r->mnemonic, f.Oe() != 0 ? "o" : "", Dot(f)});
      c.Gpr(f.D());
      c.Gpr(f.A());
      // Form 3 has a single source register.
      if (r->form != 3) c.Gpr(f.B());
      return;
    }
  }
}

// Serves opcode 31 and, through DispatchOpcode63, the non-arithmetic part of opcode 63. Record
// lookup and processor test come first, so a simplified name is never shown for a word that the
// processor mask rules out.
void DecodeRegisterForm(Context& c, Fields f) {
  std::uint32_t xo = f.Xo10();
  const InstructionRecord* r = c.Find(f.Opcd() == 63 ? kOpcode63Records : kOpcode31Records, xo);
  if (!c.Accept(r)) return;

  // The opcode test matters because both opcodes reach this code and the same extended key means
  // different instructions in each.
  if (c.simplified && f.Opcd() == 31) {
    if (xo == 4) {
      if (const char* cond = TrapCondition(f.D())) {
        c.Mnemonic({"tw", cond});
        c.Gpr(f.A());
        c.Gpr(f.B());
        return;
      }
    }
    // Key 124 is nor and 444 is or. With both sources the same register they amount to a
    // complement and a copy, so one source is enough.
    if ((xo == 124 || xo == 444) && f.D() == f.B()) {
      c.Mnemonic({xo == 124 ? "not" : "mr", Dot(f)});
      c.Gpr(f.A());
      c.Gpr(f.D());
      return;
    }
  }

  c.Mnemonic({r->mnemonic, Dot(f)});
  switch (r->form) {
    case 1:
    case 2:
    case 10:
      c.Gpr(f.D());
      c.Gpr(f.A());
      c.Gpr(f.B());
      return;
    case 9:
      // This form exists only with the record bit set; without it the word is invalid, although
      // the mnemonic is already written.
      if (f.Rc() == 0) return c.Reject();
      c.Gpr(f.D());
      c.Gpr(f.A());
      c.Gpr(f.B());
      return;
    case 3:
    case 12:
      c.Gpr(f.D());
      c.Gpr(f.B());
      return;
    case 4:
      c.Fpr(f.D());
      c.Fpr(f.B());
      return;
    case 5:
    case 13:
      c.Gpr(f.D());
      return;
    case 6:
      c.Fpr(f.D());
      return;
    case 7:
      c.Gpr(f.D());
      c.AppendOperand("sr", f.SrNumber());
      return;
    case 8:
    case 11:
      c.Gpr(f.A());
      c.Gpr(f.D());
      if (r->form == 8) c.Gpr(f.B());
      return;
    case 14:
      c.AppendOperand("sr", f.SrNumber());
      c.Gpr(f.D());
      return;
    case 15:
      c.Gpr(f.A());
      c.Gpr(f.D());
      c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.B()));
      return;
    case 16:
      // Just field 0 with L = 0 can lose its first operand; any other pair is shown in full under
      // the basic name.
      if (c.simplified && f.CrfD() == 0 && f.L() == 0) {
        c.Mnemonic(xo == 0 ? "cmpw" : "cmplw");
      } else {
        c.OperandF("cr%u,%u", f.CrfD(), f.L());
      }
      c.Gpr(f.A());
      c.Gpr(f.B());
      return;
    case 17:
      c.AppendOperand("cr", f.CrfD());
      c.Fpr(f.A());
      c.Fpr(f.B());
      return;
    case 18:
      c.OperandF("cr%u,cr%u", f.CrfD(), f.CrfS());
      return;
    case 19:
      c.AppendOperand("cr", f.CrfD());
      return;
    case 20:
      c.OperandF("cr%u,0x%x", f.CrfD(), f.FpscrImm());
      return;
    case 21:
      c.AppendOperand("", f.D());
      c.Gpr(f.A());
      c.Gpr(f.B());
      return;
    case 22:
      c.Gpr(f.A());
      c.Gpr(f.B());
      return;
    case 23:
    case 32:
      return;
    case 24:
      c.AppendOperand("", f.D());
      return;
    case 25:
      // The test is for equality, so a mask that names further processors beside the 403 keeps the
      // ordinary reading of the key.
      if (xo == 978 && c.mask == processor::k403) {
        // The 403's TLB write shares tlbld's key.
        if (c.simplified) {
          if (f.B() > 1) return c.Reject();
          c.Mnemonic(f.B() == 0 ? "tlbwehi" : "tlbwelo");
          c.Gpr(f.D());
          c.Gpr(f.A());
        } else {
          c.Mnemonic("tlbwe");
          c.Gpr(f.D());
          c.Gpr(f.A());
          c.AppendOperand("", f.B());
        }
        return;
      }
      c.Gpr(f.B());
      return;
    case 26:
      c.Fpr(f.D());
      c.Gpr(f.A());
      c.Gpr(f.B());
      return;
    case 27:
      if (xo == 946) {
        if (c.simplified) {
          if (f.B() > 1) return c.Reject();
          c.Mnemonic(f.B() == 0 ? "tlbrehi" : "tlbrelo");
          c.Gpr(f.D());
          c.Gpr(f.A());
        } else {
          c.Gpr(f.D());
          c.Gpr(f.A());
          c.AppendOperand("", f.B());
        }
        return;
      }
      c.Gpr(f.D());
      c.Gpr(f.A());
      c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.B()));
      return;
    case 28:
    case 29:
      // In simplified mode the T bit is carried by the mnemonic; in basic mode it is shown as a
      // last operand instead.
      if (c.simplified && f.StreamT() != 0) c.Mnemonic(r->form == 28 ? "dstt" : "dststt");
      c.Gpr(f.A());
      c.Gpr(f.B());
      c.Number(kLookupUnsigned16, static_cast<std::int32_t>(f.Strm()));
      if (!c.simplified) c.Number(kLookupUnsigned16, static_cast<std::int32_t>(f.StreamT()));
      return;
    case 30:
      if (c.simplified && f.StreamT() != 0) c.Mnemonic("dssall");
      c.Number(kLookupUnsigned16, static_cast<std::int32_t>(f.Strm()));
      if (!c.simplified) c.Number(kLookupUnsigned16, static_cast<std::int32_t>(f.StreamT()));
      return;
    case 31:
      c.Vr(f.D());
      c.Gpr(f.A());
      c.Gpr(f.B());
      return;
    default:
      return c.Reject();
  }
}

// Tries the simplified names from the special to the general, then falls back to the basic form.
// The tests overlap, so their order decides the name. For opcodes 22 and 23 the field read as sh
// is a register number, not a shift amount.
void DecodeRotate(Context& c, Fields f) {
  std::uint32_t op = f.Opcd();
  std::uint32_t s = f.D(), a = f.A(), sh = f.B(), mb = f.C(), me = f.Me();
  const char* dot = Dot(f);
  auto simple = [&](const char* name, std::int32_t n1, std::int32_t n2, bool two) {
    c.Mnemonic({name, dot});
    c.Gpr(a);
    c.Gpr(s);
    c.Number(kLookupSmallNumber, n1);
    if (two) c.Number(kLookupSmallNumber, n2);
  };
  auto i = [](std::uint32_t v) { return static_cast<std::int32_t>(v); };

  if (c.simplified) {
    if (op == 20) {
      // A mask that wraps (MB above ME) has no field width to show: such
      // words keep the basic form, which assembles back to the same word.
      std::int32_t n = i(me) + 1 - i(mb);
      // With MB 8 and ME 15 the width n is 8. A shift of 16 = 32 - (8 + 8) gives insrwi 8,8, while
      // a shift of 24 = 32 - 8 gives inslwi 8,8.
      if (n > 0 && i(sh) == 32 - (n + i(mb))) return simple("insrwi", n, i(mb), true);
      if (n > 0 && i(sh) == 32 - i(mb)) return simple("inslwi", n, i(mb), true);
    } else if (op == 21) {
      // Coming first, this also takes the word with no shift and a full mask, which shows as
      // clrrwi 0.
      if (sh == 0 && mb == 0) return simple("clrrwi", 31 - i(me), 0, false);
      if (sh == 0 && me == 31) return simple("clrlwi", i(mb), 0, false);
      if (mb == 0 && me == 31) {
        // The same rotation can be named in either direction; a shift of 24 shows as rotrwi 8.
        if (sh <= 17) return simple("rotlwi", i(sh), 0, false);
        return simple("rotrwi", 32 - i(sh), 0, false);
      }
      // A left shift by 4 has SH 4, MB 0, ME 27. A right shift by 4, tested next, has SH 28, MB 4,
      // ME 31.
      if (mb == 0 && i(sh) == 31 - i(me)) return simple("slwi", i(sh), 0, false);
      if (me == 31 && i(mb) == 32 - i(sh)) return simple("srwi", i(mb), 0, false);
      if (mb == 0) return simple("extlwi", i(me) + 1, i(sh), true);
      if (me == 31 && sh + mb >= 32) {
        // Words with SH + MB below 32 have no bit number to show and keep the basic form.
        std::int32_t n = 32 - i(mb);
        // SH 16 and MB 24 give a width of 8 starting at bit 8. The sum test above keeps the start
        // from going negative.
        return simple("extrwi", n, i(sh) - n, true);
      }
      // SH 2, MB 22, ME 29 clears the left 24 bits and then shifts by 2, so the operands are 24
      // and 2.
      if (i(sh) == 31 - i(me) && sh + mb <= 31) return simple("clrlslwi", i(sh + mb), i(sh), true);
    } else if (op == 23 && mb == 0 && me == 31) {
      c.Mnemonic({"rotlw", dot});
      c.Gpr(a);
      c.Gpr(s);
      c.Gpr(sh);
      return;
    }
  }

  // Opcode 22 is decoded for the 601 only; elsewhere the word is invalid.
  if (op == 22 && !c.HasMask(processor::k601)) return c.Reject();
  c.Mnemonic({kRotateNames[op - 20], dot});
  c.Gpr(a);
  c.Gpr(s);
  if (op == 20 || op == 21)
    c.Number(kLookupSmallNumber, i(sh));
  else
    c.Gpr(sh);
  c.Number(kLookupSmallNumber, i(mb));
  c.Number(kLookupSmallNumber, i(me));
}

}  // namespace vx::disasm::detail
