// Branch and condition-register decoding: b, bc, sc and opcode 19.
#include "decoder.h"

namespace vx::disasm::detail {
namespace {

// Turns branch and condition-register words into a mnemonic, operands and a comment written
// through the Context. Conditional branches take one of two routes: a simplified name with
// ConditionOperand, or the basic name with ConditionText when simplification is off or no
// simplified name fits. The lowest BO bit is only a prediction hint, so it is masked off before a
// condition is chosen. b and bc finish in TargetOperand, which also sets the branch status, while
// the opcode 19 forms get their status flags through Accept.
constexpr const char* kTrueNames[] = {"LT", "GT", "EQ", "SO"};
// Same index as kTrueNames, naming the opposite outcome: bit 0 is LT when set and GE when clear.
constexpr const char* kFalseNames[] = {"GE", "LE", "NE", "NS"};

// Indexed by AaLk, where LK counts 1 and AA counts 2, so 3 selects "bla".
constexpr const char* kBranchNames[] = {"b", "bl", "ba", "bla"};
constexpr const char* kBranchConditionalNames[] = {"bc", "bcl", "bca", "bcla"};

// Simplified conditional names by BI & 3: [true/false group][bc, bclr, bcctr].
constexpr const char* kConditionalNames[2][3][4] = {
    {{"blt", "bgt", "beq", "bso"},
     {"bltlr", "bgtlr", "beqlr", "bsolr"},
     {"bltctr", "bgtctr", "beqctr", "bsoctr"}},
    {{"bge", "ble", "bne", "bns"},
     {"bgelr", "blelr", "bnelr", "bnslr"},
     {"bgectr", "blectr", "bnectr", "bnsctr"}},
};
// The values are the middle index of kConditionalNames, so they must follow the order of its rows.
enum Target { kBc = 0, kBclr = 1, kBcctr = 2 };

// Simplified names of the decrement-and-test conditions, by BO & 0x1E.
const char* DecrementName(std::uint32_t bo) {
  // Callers must clear the hint bit first, as an odd value matches no case and gives nullptr.
  switch (bo) {
    case 0:
      return "bdnzf";
    case 2:
      return "bdzf";
    case 8:
      return "bdnzt";
    case 10:
      return "bdzt";
    case 16:
      return "bdnz";
    case 18:
      return "bdz";
    default:
      return nullptr;
  }
}

// The condition text of a basic conditional branch.
void ConditionText(Context& c, std::uint32_t bo, std::uint32_t bi) {
  // BI holds the condition field in its upper three bits and the bit within it in the lower two: 6
  // is cr1, EQ.
  unsigned cr = bi >> 2;
  switch (bo & 0x1E) {
    case 0:
      return c.OperandF("dCTR_NZERO_AND,cr%u_%s", cr, kFalseNames[bi & 3]);
    case 2:
      return c.OperandF("dCTR_ZERO_AND,cr%u_%s", cr, kFalseNames[bi & 3]);
    case 4:
      return c.OperandF("IF_NOT,cr%u_%s", cr, kTrueNames[bi & 3]);
    case 8:
      return c.OperandF("dCTR_NZERO_AND,cr%u_%s", cr, kTrueNames[bi & 3]);
    case 10:
      return c.OperandF("dCTR_ZERO_AND,cr%u_%s", cr, kTrueNames[bi & 3]);
    case 12:
      return c.OperandF("IF,cr%u_%s", cr, kTrueNames[bi & 3]);
    case 16:
      // These conditions test no condition bit, so BI is printed as a bare number.
      return c.OperandF("dCTR_NZERO,%u", bi);
    case 18:
      return c.OperandF("dCTR_ZERO,%u", bi);
    case 20:
      return c.OperandF("ALWAYS,%u", bi);
    default:
      // BO is printed unmasked here, so the hint bit stays visible.
      return c.OperandF("%u,%u", bo, bi);
  }
}

// The operand that names the tested bit or field of a simplified form.
void ConditionOperand(Context& c, std::uint32_t bo, std::uint32_t bi) {
  switch (bo & 0x1E) {
    case 0:
    case 2:
    case 8:
    case 10:
      // cr0 is left implicit: BI 2 prints EQ, BI 6 prints cr1_EQ. The true name also serves the
      // false forms, because the mnemonic already carries the sense.
      if (bi < 4) return c.AppendOperand(kTrueNames[bi & 3]);
      return c.OperandF("cr%u_%s", bi >> 2, kTrueNames[bi & 3]);
    case 4:
    case 12:
      // The mnemonic already names the bit, so only a field other than cr0 is added: beq with BI 6
      // gets cr1.
      if (bi > 3) c.AppendOperand("cr", bi >> 2);
      return;
    default:
      return;
  }
}

void TargetOperand(Context& c, Fields f, std::int32_t displacement) {
  std::uint32_t target;
  if (f.Aa() != 0) {
    c.Number(kLookupAbsoluteAddress, displacement);
    target = static_cast<std::uint32_t>(displacement);
  } else {
    // Unsigned addition wraps modulo 2^32, so a negative displacement works: address 0x1000 with
    // -8 gives 0xFF8.
    target = c.address + static_cast<std::uint32_t>(displacement);
    c.Number(kLookupBranchTarget, static_cast<std::int32_t>(target));
  }
  char comment[32];
  TextBuilder(comment, sizeof comment).Str("; ").Str(c.prefix).Hex(target, 8, true).End();
  c.CommentText(comment);
  c.status |= kStatusBranch;
}

}  // namespace

void DecodeBranch(Context& c, Fields f) {
  std::int32_t displacement = f.Li();
  c.Mnemonic(kBranchNames[f.AaLk()]);
  TargetOperand(c, f, displacement);
}

void DecodeBranchConditional(Context& c, Fields f) {
  std::uint32_t bo = f.D(), bi = f.A();
  std::int32_t displacement = f.Bd();
  std::uint32_t how = f.AaLk();
  const char* name = nullptr;
  if (c.simplified) {
    // DecrementName returns nullptr for 12 and 4, so the two lines below never replace a name it
    // found.
    name = DecrementName(bo & 0x1E);
    if ((bo & 0x1E) == 12) name = kConditionalNames[0][kBc][bi & 3];
    if ((bo & 0x1E) == 4) name = kConditionalNames[1][kBc][bi & 3];
  }
  if (name == nullptr) {
    c.Mnemonic(kBranchConditionalNames[how]);
    ConditionText(c, bo, bi);
  } else {
    constexpr const char* kSuffix[] = {"", "l", "a", "la"};
    // A set hint bit reverses the default prediction, which takes backward branches and not
    // forward ones. BO 13, BI 2 with displacement -8 therefore prints "beq-", and with +8 "beq+".
    const char* hint = (bo & 1) == 0 ? "" : displacement < 0 ? "-" : "+";
    c.Mnemonic({name, kSuffix[how], hint});
    ConditionOperand(c, bo, bi);
  }
  TargetOperand(c, f, displacement);
}

void DecodeSystemCall(Context& c, Fields) { c.Mnemonic("sc"); }

void DecodeOpcode19(Context& c, Fields f) {
  std::uint32_t xo = f.Xo10();
  const InstructionRecord* r = c.Find(kOpcode19Records, xo);
  // The record may be nullptr when Find fails, so its form must not be read before Accept has
  // succeeded. The branch class is passed explicitly because Accept's default flags omit it.
  if (!c.Accept(r, kClassSupervisor | kClassOptional | kClassBranch)) return;
  bool toRegister = r->form == 1;  // bclr, bcctr

  if (!toRegister) {
    // Only the basic forms spell out the link bit of the other records.
    c.Mnemonic({r->mnemonic, !c.simplified && f.Rc() != 0 ? "l" : ""});
    if (r->form == 2) c.OperandF("%u,%u,%u", f.D(), f.A(), f.B());
    if (r->form == 3) c.OperandF("cr%u,cr%u", f.CrfD(), f.CrfS());
    return;
  }

  std::uint32_t bo = f.D(), bi = f.A();
  const char* link = f.Rc() != 0 ? "l" : "";
  if (!c.simplified) {
    c.Mnemonic({r->mnemonic, link});
    return ConditionText(c, bo, bi);
  }
  // A register target has no displacement whose sign could matter, so a set hint bit is shown as
  // "+" in every case.
  const char* hint = (bo & 1) != 0 ? "+" : "";
  std::uint32_t group = bo & 0x1E;
  Target target = xo == 16 ? kBclr : kBcctr;
  const char* name = group == 12   ? kConditionalNames[0][target][bi & 3]
                     : group == 4  ? kConditionalNames[1][target][bi & 3]
                     : group == 20 ? (target == kBclr ? "blr" : "bctr")
                                   : nullptr;
  // The decrementing conditions have simplified forms through the link
  // register only; a BO of no group (a z bit set) keeps the basic form, as
  // bc's does, for no simplified name tells what it tests.
  const char* decrement = target == kBclr ? DecrementName(group) : nullptr;
  if (name == nullptr && decrement == nullptr) {
    c.Mnemonic({r->mnemonic, link});
    return ConditionText(c, bo, bi);
  }
  // The name cannot be null here: decrement is always null for bcctr, so a missing name has
  // already taken the basic form above.
  if (target == kBcctr) {
    c.Mnemonic({name, link, hint});
    if (bi > 3) c.AppendOperand("cr", bi >> 2);
    return;
  }
  if (decrement != nullptr) {
    // "lr" goes before the link letter and the hint, so bdnz with both becomes "bdnzlrl+".
    c.Mnemonic({decrement, "lr", link, hint});
  } else {
    c.Mnemonic({name, link, hint});
  }
  ConditionOperand(c, bo, bi);
}

}  // namespace vx::disasm::detail
