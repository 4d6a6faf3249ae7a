// 64-bit decoding with encodings of its own: doubleword loads and stores,
// the 64-bit rotates and sradi.
#include "decoder.h"

namespace vx::disasm::detail {
namespace {

const char* Dot(Fields f) { return f.Rc() != 0 ? "." : ""; }

constexpr const char* kMdNames[] = {"rldicl", "rldicr", "rldic", "rldimi"};
constexpr const char* kMdsNames[] = {"rldcl", "rldcr"};

}  // namespace

void DecodeDoublewordLoadStore(Context& c, Fields f) {
  // Both the 64-bit option and a 64-bit processor are required; either one alone rejects the word.
  if ((c.options & kOption64Bit) == 0 || !c.HasMask(processor::k64Bit)) return c.Reject();
  std::uint32_t xo2 = f.Xo2();
  bool store = f.Opcd() == 62;
  // This check also guards the name table, which has three columns and no name for a store with
  // the value 2.
  if (xo2 == 3 || (store && xo2 == 2)) return c.Reject();
  static constexpr const char* kNames[2][3] = {{"ld", "ldu", "lwa"}, {"std", "stdu", nullptr}};
  c.Mnemonic(kNames[store ? 1 : 0][xo2]);
  c.Gpr(f.D());
  std::int32_t displacement = f.Ds();
  // The value 1 marks the update forms ldu and stdu, which keep their base register even when it
  // is r0. For the others a base of 0 means no register.
  if (xo2 != 1 && f.A() == 0)
    c.Number(kLookupAbsoluteAddress, displacement);
  else
    c.Displacement(displacement, f.A());
}

// Decoded whatever the 64-bit option and the processor mask say.
void DecodeRotate64(Context& c, Fields f) {
  std::uint32_t kind = f.MdsKind();
  // Below 8 the lowest bit of this kind belongs to the shift amount, so two kinds share a name: 4
  // and 5 both give rldic.
  if (kind < 8) {
    c.Mnemonic({kMdNames[f.MdKind()], Dot(f)});
    c.Gpr(f.A());
    c.Gpr(f.D());
    c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.Sh6()));
    c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.Mb6()));
    return;
  }
  if (kind > 9) return c.Reject();
  c.Mnemonic({kMdsNames[kind - 8], Dot(f)});
  c.Gpr(f.A());
  c.Gpr(f.D());
  c.Gpr(f.B());
  c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.Mb6()));
}

void DecodeShiftDoublewordImmediate(Context& c, Fields f) {
  c.Mnemonic({"sradi", Dot(f)});
  c.Gpr(f.A());
  c.Gpr(f.D());
  c.Number(kLookupSmallNumber, static_cast<std::int32_t>(f.Sh6()));
}

}  // namespace vx::disasm::detail
