// Special-purpose, device-control and time-base register moves, and mtcrf.
#include "decoder.h"

namespace vx::disasm::detail {
namespace {

// A condition on the effective processor mask: "set" holds when the mask
// has a bit in common with bits, "clear" when it has none.
struct When {
  // These are compared with the effective mask of the context, in which the default processor has
  // already been filled in.
  std::uint32_t bits;
  bool set;
  bool Holds(std::uint32_t mask) const { return ((mask & bits) != 0) == set; }
};
// No bits and "clear" hold for each mask, since a mask and 0 have nothing in common. The same bits
// with "set" true would never hold.
constexpr When kAlways{0, false};
constexpr When Set(std::uint32_t bits) { return {bits, true}; }
// A nearly full constant works as a short list of what is allowed: Clear(0xFFF6FFFF) holds only if
// the mask has no bit outside 0x00090000, and one further processor bit turns the simplified name
// off.
constexpr When Clear(std::uint32_t bits) { return {bits, false}; }

// One row gives the names for reading and writing a register, each with its own processor
// condition, because some registers can be read but not written under a simplified name, or the
// other way round. The tables for special-purpose and device-control registers share this layout.
struct SimplifiedMove {
  std::uint16_t number;
  const char* from;  // nullptr: no simplified form
  const char* to;
  When fromWhen;
  When toWhen;
};

// Special-purpose registers with a simplified move, by SPR number.
constexpr SimplifiedMove kSprMoves[] = {
    {1, "mfxer", "mtxer", kAlways, kAlways},
    {8, "mflr", "mtlr", kAlways, kAlways},
    {9, "mfctr", "mtctr", kAlways, kAlways},
    {18, "mfdsisr", "mtdsisr", Clear(0x60), Clear(0x60)},
    {19, "mfdar", "mtdar", Clear(0x60), Clear(0x60)},
    {22, "mfdec", "mtdec", Clear(0x60), Clear(0x60)},
    {25, "mfsdr1", "mtsdr1", Clear(0x3E0), Clear(0x3E0)},
    {26, "mfsrr0", "mtsrr0", kAlways, kAlways},
    {27, "mfsrr1", "mtsrr1", kAlways, kAlways},
    {256, "mfvrsave", "mtvrsave", Clear(0xFFF6FFFF), Clear(0xFFF6FFFF)},
    {272, "mfsprg0", "mtsprg0", Set(0x60), Set(0x60)},
    {273, "mfsprg1", "mtsprg1", Set(0x60), Set(0x60)},
    {274, "mfsprg2", "mtsprg2", Set(0x60), Set(0x60)},
    {275, "mfsprg3", "mtsprg3", Set(0x60), Set(0x60)},
    {280, "mfasr", "mtasr", Clear(0xFFFFDFFF), Clear(0xFFFFDFFF)},
    {282, "mfear", "mtear", Clear(0x380), Clear(0x380)},
    {284, nullptr, "mttbl", kAlways, Clear(0xFFF00062)},
    {285, nullptr, "mttbu", kAlways, Clear(0xFFF00062)},
    {287, "mfpvr", nullptr, kAlways, kAlways},
    {944, "mfzpr", "mtzpr", Set(0x40), Set(0x40)},
    {945, "mfpid", "mtpid", Set(0x40), Set(0x40)},
    {953, "mfsgr", "mtsgr", Set(0x60), Set(0x60)},
    {954, "mfdcwr", "mtdcwr", Set(0x60), Set(0x60)},
    {955, "mfsler", "mtsler", Set(0x20), Set(0x20)},
    {972, "mftbhu", nullptr, Set(0x60), kAlways},
    {973, "mftblu", nullptr, Set(0x60), kAlways},
    {979, "mficdbdr", "mticdbdr", Set(0x60), Set(0x60)},
    {980, "mfesr", "mtesr", Set(0x60), Set(0x60)},
    {981, "mfdear", "mtdear", Set(0x60), Set(0x60)},
    {982, "mfevpr", "mtevpr", Set(0x60), Set(0x60)},
    {983, "mfcdbcr", "mtcdbcr", Set(0x60), Set(0x60)},
    {984, "mftsr", "mttsr", Set(0x60), Set(0x60)},
    {986, "mftcr", "mttcr", Set(0x60), Set(0x60)},
    {987, "mfpit", "mtpit", Set(0x60), Set(0x60)},
    {988, "mftbhi", "mttbhi", Set(0x60), Set(0x60)},
    {989, "mftblo", "mttblo", Set(0x60), Set(0x60)},
    {990, "mfsrr2", "mtsrr2", Set(0x60), Set(0x60)},
    {991, "mfsrr3", "mtsrr3", Set(0x60), Set(0x60)},
    {1008, "mfdbsr", "mtdbsr", Set(0x60), Set(0x60)},
    {1010, "mfdbcr", "mtdbcr", Set(0x60), Set(0x60)},
    {1012, "mfiac1", "mtiac1", Set(0x60), Set(0x60)},
    {1013, "mfiac2", "mtiac2", Set(0x40), Set(0x40)},
    {1014, "mfdac1", "mtdac1", Set(0x60), Set(0x60)},
    {1015, "mfdac2", "mtdac2", Set(0x40), Set(0x40)},
    {1018, "mfdccr", "mtdccr", Set(0x60), Set(0x60)},
    {1019, "mficcr", "mticcr", Set(0x60), Set(0x60)},
    {1020, "mfpbl1", "mtpbl1", Set(0x40), Set(0x40)},
    {1021, "mfpbu1", "mtpbu1", Set(0x60), Set(0x40)},
    {1022, "mfpbl2", "mtpbl2", Set(0x40), Set(0x40)},
    {1023, "mfpbu2", "mtpbu2", Set(0x40), Set(0x40)},
};

// Device-control registers with a simplified move; the first matching row decides.
constexpr SimplifiedMove kDcrMoves[] = {
    {0x40, "mfexisr", "mtexisr", Set(0x40), Set(0x40)},
    {0x42, "mfexier", "mtexier", Set(0x40), Set(0x40)},
    {0x80, "mfbr0", "mtbr0", Set(0x40), Set(0x40)},
    {0x81, "mfbr1", "mtbr1", Set(0x40), Set(0x40)},
    {0x82, "mfbr2", "mtbr2", Set(0x40), Set(0x40)},
    {0x83, "mfbr3", "mtbr3", Set(0x40), Set(0x40)},
    {0x84, "mfbr4", "mtbr4", Set(0x40), Set(0x40)},
    {0x85, "mfbr5", "mtbr5", Set(0x40), Set(0x40)},
    {0x86, "mfbr6", "mtbr6", Set(0x40), Set(0x40)},
    {0x87, "mfbr7", "mtbr7", Set(0x40), Set(0x40)},
    {0x80, "mfbrcr0", "mtbrcr0", Set(0x20), Set(0x20)},
    {0x81, "mfbrcr1", "mtbrcr1", Set(0x20), Set(0x20)},
    {0x82, "mfbrcr2", "mtbrcr2", Set(0x20), Set(0x20)},
    {0x83, "mfbrcr3", "mtbrcr3", Set(0x20), Set(0x20)},
    {0x84, "mfbrcr4", "mtbrcr4", Set(0x20), Set(0x20)},
    {0x85, "mfbrcr5", "mtbrcr5", Set(0x20), Set(0x20)},
    {0x86, "mfbrcr6", "mtbrcr6", Set(0x20), Set(0x20)},
    {0x87, "mfbrcr7", "mtbrcr7", Set(0x20), Set(0x20)},
    {0x90, "mfbear", "mtbear", Set(0x60), Set(0x60)},
    {0x91, "mfbesr", "mtbesr", Set(0x40), Set(0x40)},
    {0x91, "mfbesr0", "mtbesr0", Set(0x20), Set(0x20)},
    {0xA0, "mfiocr", "mtiocr", Set(0x60), Set(0x60)},
    {0xA1, "mfpmcr0", "mtpmcr0", Set(0x20), Set(0x20)},
    {0xC0, "mfdmacr0", "mtdmacr0", Set(0x40), Set(0x40)},
    {0xC1, "mfdmact0", "mtdmact0", Set(0x40), Set(0x40)},
    {0xC2, "mfdmada0", "mtdmada0", Set(0x40), Set(0x40)},
    {0xC3, "mfdmasa0", "mtdmasa0", Set(0x40), Set(0x40)},
    {0xC4, "mfdmacc0", "mtdmacc0", Set(0x40), Set(0x40)},
    {0xC8, "mfdmacr1", "mtdmacr1", Set(0x40), Set(0x40)},
    {0xC9, "mfdmact1", "mtdmact1", Set(0x40), Set(0x40)},
    {0xCA, "mfdmada1", "mtdmada1", Set(0x40), Set(0x40)},
    {0xCB, "mfdmasa1", "mtdmasa1", Set(0x40), Set(0x40)},
    {0xCC, "mfdmacc1", "mtdmacc1", Set(0x40), Set(0x40)},
    {0xD0, "mfdmacr2", "mtdmacr2", Set(0x40), Set(0x40)},
    {0xD1, "mfdmact2", "mtdmact2", Set(0x40), Set(0x40)},
    {0xD2, "mfdmada2", "mtdmada2", Set(0x40), Set(0x40)},
    {0xD3, "mfdmasa2", "mtdmasa2", Set(0x40), Set(0x40)},
    {0xD4, "mfdmacc2", "mtdmacc2", Set(0x40), Set(0x40)},
    {0xD8, "mfdmacr3", "mtdmacr3", Set(0x40), Set(0x40)},
    {0xD9, "mfdmact3", "mtdmact3", Set(0x40), Set(0x40)},
    {0xDA, "mfdmada3", "mtdmada3", Set(0x40), Set(0x40)},
    {0xDB, "mfdmasa3", "mtdmasa3", Set(0x40), Set(0x40)},
    {0xDC, "mfdmacc3", "mtdmacc3", Set(0x40), Set(0x40)},
    {0xE0, "mfdmasr", "mtdmasr", Set(0x40), Set(0x40)},
};

// Finds the simplified name for one direction of a move, or nullptr if the caller must show the
// basic form. The rows are scanned in order, so the tables need no sorting and a number may occur
// in several rows.
template <std::size_t N>
const char* SimplifiedName(const SimplifiedMove (&table)[N], std::uint32_t number, bool to,
                           std::uint32_t mask) {
  for (const SimplifiedMove& m : table) {
    if (m.number != number) continue;
    const char* name = to ? m.to : m.from;
    // A row that fails doesn't end the search. Device-control register 0x80 with the mask 0x20
    // passes over mfbr0, which wants 0x40, and finds mfbrcr0 further down. A missing name is
    // skipped whatever its condition says, so kAlways beside a nullptr has no effect.
    if (name != nullptr && (to ? m.toWhen : m.fromWhen).Holds(mask)) return name;
  }
  return nullptr;
}

}  // namespace

// Nothing here rejects a word or tests the processor; the mask affects just the choice of a
// simplified name. A key that isn't tested by number below is shown as mfspr, so the dispatch
// table must send only move instructions here.
void DecodeRegisterMove(Context& c, Fields f) {
  std::uint32_t xo = f.Xo10();
  switch (xo) {
    case 144:
      c.Mnemonic("mtcrf");
      // The field mask is shown in hexadecimal with 0x whatever number style is chosen, because it
      // doesn't go through Number.
      c.OperandF("0x%x", f.Fxm());
      c.Gpr(f.D());
      return;
    case 371: {
      // 268 is the lower half of the time base and 269 the upper. The lower half and unknown
      // numbers share the name mftb, so an unknown number has to be printed to keep the two apart.
      std::uint32_t tbr = f.Spr();
      // Another time-base number is shown as a number after the register.
      c.Mnemonic(tbr == 269 ? "mftbu" : "mftb");
      c.Gpr(f.D());
      if (tbr != 268 && tbr != 269) c.Number(kLookupSmallNumber, static_cast<std::int32_t>(tbr));
      return;
    }
    default:
      break;
  }
  // The four keys form a pair of choices: 339 and 467 read and write a special-purpose register,
  // 323 and 451 a device-control register.
  bool to = xo == 467 || xo == 451;
  bool dcr = xo == 323 || xo == 451;
  std::uint32_t number = f.Spr();
  if (c.simplified) {
    // The simplified name already contains the register, so the general register is the only
    // operand: number 8 read into r3 shows as mflr r3.
    if (const char* name = dcr ? SimplifiedName(kDcrMoves, number, to, c.mask)
                               : SimplifiedName(kSprMoves, number, to, c.mask)) {
      c.Mnemonic(name);
      c.Gpr(f.D());
      return;
    }
  }
  c.Mnemonic(dcr ? (to ? "mtdcr" : "mfdcr") : (to ? "mtspr" : "mfspr"));
  // The kind tells the lookup which register space the number belongs to, and without a lookup
  // text it selects the prefix spr or dcr.
  LookupKind kind = dcr ? kLookupDeviceControlRegister : kLookupSpecialRegister;
  // The destination comes first, so the general register is written before the number on a read
  // and after it on a write: mfspr r3,spr8 but mtspr spr8,r3.
  if (!to) c.Gpr(f.D());
  c.Number(kind, static_cast<std::int32_t>(number));
  if (to) c.Gpr(f.D());
}

}  // namespace vx::disasm::detail
