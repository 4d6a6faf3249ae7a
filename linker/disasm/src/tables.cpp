// The instruction tables: one array of rows per table, sorted by extended
// opcode where a table is searched.
#include <algorithm>
#include <array>

#include "decoder.h"

namespace vx::disasm::detail {
namespace {

using R = InstructionRecord;
// Goes in the last column of a row. The tests show such rows, ldx for one, being refused until the
// 64-bit option is set.
constexpr std::uint32_t k64 = kClass64Only;

// Compares the extended opcode alone, the same field the tables are searched by, so operand form
// and name have no influence on the order.
constexpr bool ByKey(const R& a, const R& b) { return a.xo < b.xo; }

// Lets the rows be written in groups by operand form while the finished table is ordered by key.
// It works on its own copy during compilation, so the sorting costs nothing at run time.
template <std::size_t N>
constexpr std::array<R, N> Sorted(std::array<R, N> rows) {
  // std::sort may reorder rows with equal keys, but that cannot matter here, because the
  // UniqueKeys assertion rejects a table that has them.
  std::sort(rows.begin(), rows.end(), ByKey);
  return rows;
}

// Register forms of opcode 31, keyed by XO10.
constexpr auto kOpcode31 = Sorted(std::to_array<R>({
    {20, 1, "lwarx", 0xFFFFF, 0},
    {23, 1, "lwzx", 0xFFFFF, 0},
    {55, 1, "lwzux", 0xFFFFF, 0},
    {87, 1, "lbzx", 0xFFFFF, 0},
    {119, 1, "lbzux", 0xFFFFF, 0},
    {279, 1, "lhzx", 0xFFFFF, 0},
    {311, 1, "lhzux", 0xFFFFF, 0},
    {343, 1, "lhax", 0xFFFFF, 0},
    {375, 1, "lhaux", 0xFFFFF, 0},
    {533, 1, "lswx", 0xFFFFF, 0},
    {534, 1, "lwbrx", 0xFFFFF, 0},
    {790, 1, "lhbrx", 0xFFFFF, 0},
    {310, 1, "eciwx", 0xFF19B, 0x4},
    {21, 1, "ldx", 0x2000, k64},
    {53, 1, "ldux", 0x2000, k64},
    {84, 1, "ldarx", 0x2000, k64},
    {341, 1, "lwax", 0x2000, k64},
    {373, 1, "lwaux", 0x2000, k64},
    {914, 1, "tlbsx", 0x40, 0},
    {486, 1, "dcread", 0x40, 0x2},
    {659, 3, "mfsrin", 0xFF01F, 0x2},
    {19, 5, "mfcr", 0xFFFFF, 0},
    {83, 5, "mfmsr", 0xFFFFF, 0x2},
    {595, 7, "mfsr", 0xFF01F, 0x2},
    {24, 8, "slw", 0xFFFFF, 0},
    {28, 8, "and", 0xFFFFF, 0},
    {60, 8, "andc", 0xFFFFF, 0},
    {124, 8, "nor", 0xFFFFF, 0},
    {284, 8, "eqv", 0xFFFFF, 0},
    {316, 8, "xor", 0xFFFFF, 0},
    {412, 8, "orc", 0xFFFFF, 0},
    {444, 8, "or", 0xFFFFF, 0},
    {476, 8, "nand", 0xFFFFF, 0},
    {536, 8, "srw", 0xFFFFF, 0},
    {792, 8, "sraw", 0xFFFFF, 0},
    {794, 8, "srad", 0xFFFFF, k64},
    {27, 8, "sld", 0x2000, k64},
    {539, 8, "srd", 0x2000, k64},
    {150, 9, "stwcx", 0xFFFFF, 0},
    {214, 9, "stdcx", 0x2000, k64},
    {151, 10, "stwx", 0xFFFFF, 0},
    {183, 10, "stwux", 0xFFFFF, 0},
    {215, 10, "stbx", 0xFFFFF, 0},
    {247, 10, "stbux", 0xFFFFF, 0},
    {407, 10, "sthx", 0xFFFFF, 0},
    {439, 10, "sthux", 0xFFFFF, 0},
    {661, 10, "stswx", 0xFFFFF, 0},
    {662, 10, "stwbrx", 0xFFFFF, 0},
    {918, 10, "sthbrx", 0xFFFFF, 0},
    {181, 10, "stdux", 0xFFFFF, k64},
    {438, 10, "ecowx", 0xFF19B, 0x4},
    {149, 10, "stdx", 0x2000, k64},
    {26, 11, "cntlzw", 0xFFFFF, 0},
    {922, 11, "extsh", 0xFFFFF, 0},
    {954, 11, "extsb", 0xFFFFF, 0},
    {58, 11, "cntlzd", 0x2000, k64},
    {986, 11, "extsw", 0x2000, k64},
    {242, 12, "mtsrin", 0xFF01F, 0x2},
    {146, 13, "mtmsr", 0xFFFFF, 0x2},
    {131, 13, "wrtee", 0x40, 0},
    {210, 14, "mtsr", 0xFF01F, 0x2},
    {824, 15, "srawi", 0xFFFFF, 0},
    {0, 16, "cmp", 0xFFFFF, 0},
    {32, 16, "cmpl", 0xFFFFF, 0},
    {512, 19, "mcrxr", 0xFFFFF, 0},
    {4, 21, "tw", 0xFFFFF, 0},
    {68, 21, "td", 0x2000, k64},
    {982, 22, "icbi", 0xFFFFF, 0},
    {54, 22, "dcbst", 0xFF3FF, 0},
    {86, 22, "dcbf", 0xFF3FF, 0},
    {246, 22, "dcbtst", 0xFF3FF, 0},
    {278, 22, "dcbt", 0xFF3FF, 0},
    {1014, 22, "dcbz", 0xFF3FF, 0},
    {470, 22, "dcbi", 0xFF3FF, 0x2},
    {262, 22, "icbt", 0x40, 0x2},
    {454, 22, "dccci", 0x40, 0x2},
    {966, 22, "iccci", 0x40, 0x2},
    {998, 22, "icread", 0x40, 0x2},
    {598, 23, "sync", 0xFFFFF, 0},
    {854, 23, "eieio", 0xFFFFF, 0},
    {566, 23, "tlbsync", 0xFF3DD, 0x2},
    {498, 23, "slbia", 0x2000, k64 | 0x6},
    {370, 23, "tlbia", 0x3C0, 0x6},
    {306, 25, "tlbie", 0xFF3DF, 0x6},
    {434, 25, "slbie", 0x2000, k64 | 0x6},
    {978, 25, "tlbld", 0x4C, 0},
    {1010, 25, "tlbli", 0xC, 0},
    {535, 26, "lfsx", 0xFFC1F, 0},
    {567, 26, "lfsux", 0xFFC1F, 0},
    {663, 26, "stfsx", 0xFFC1F, 0},
    {695, 26, "stfsux", 0xFFC1F, 0},
    {599, 26, "lfdx", 0xFFC1B, 0},
    {631, 26, "lfdux", 0xFFC1B, 0},
    {727, 26, "stfdx", 0xFFC1B, 0},
    {759, 26, "stfdux", 0xFFC1B, 0},
    {983, 26, "stfiwx", 0xFFC19, 0x4},
    {597, 27, "lswi", 0xFFFFF, 0},
    {725, 27, "stswi", 0xFFFFF, 0},
    {946, 27, "tlbre", 0x40, 0},
    {342, 28, "dst", 0x90000, 0},
    {163, 28, "wrteei", 0x40, 0},
    {374, 29, "dstst", 0x90000, 0},
    {822, 30, "dss", 0x90000, 0},
    {6, 31, "lvsl", 0x90000, 0},
    {7, 31, "lvebx", 0x90000, 0},
    {38, 31, "lvsr", 0x90000, 0},
    {39, 31, "lvehx", 0x90000, 0},
    {71, 31, "lvewx", 0x90000, 0},
    {103, 31, "lvx", 0x90000, 0},
    {135, 31, "stvebx", 0x90000, 0},
    {167, 31, "stvehx", 0x90000, 0},
    {199, 31, "stvewx", 0x90000, 0},
    {231, 31, "stvx", 0x90000, 0},
    {359, 31, "lvxl", 0x90000, 0},
    {487, 31, "stvxl", 0x90000, 0},
}));

// XO-form arithmetic of opcode 31, keyed by XO9.
constexpr auto kXoForm = Sorted(std::to_array<R>({
    {8, 1, "subfc", 0xFFFFF, 0},    {10, 1, "addc", 0xFFFFF, 0},    {40, 1, "subf", 0xFFFFF, 0},
    {136, 1, "subfe", 0xFFFFF, 0},  {138, 1, "adde", 0xFFFFF, 0},   {235, 1, "mullw", 0xFFFFF, 0},
    {266, 1, "add", 0xFFFFF, 0},    {459, 1, "divwu", 0xFFFFF, 0},  {491, 1, "divw", 0xFFFFF, 0},
    {233, 1, "mulld", 0x2000, k64}, {457, 1, "divdu", 0x2000, k64}, {489, 1, "divd", 0x2000, k64},
    {107, 1, "mul", 0x2, 0},        {264, 1, "doz", 0x2, 0},        {331, 1, "div", 0x2, 0},
    {363, 1, "divs", 0x2, 0},       {11, 2, "mulhwu", 0xFFFFF, 0},  {75, 2, "mulhw", 0xFFFFF, 0},
    {9, 2, "mulhdu", 0x2000, k64},  {73, 2, "mulhd", 0x2000, k64},  {104, 3, "neg", 0xFFFFF, 0},
    {200, 3, "subfze", 0xFFFFF, 0}, {202, 3, "addze", 0xFFFFF, 0},  {232, 3, "subfme", 0xFFFFF, 0},
    {234, 3, "addme", 0xFFFFF, 0},  {360, 3, "abs", 0x2, 0},        {488, 3, "nabs", 0x2, 0},
}));

// Which XO-form records the dispatch reaches with OE = 0 and with OE = 1:
// the multiply-high ones have no OE form, and the 601's are reached only with OE.
constexpr bool HasPlainForm(const R& r) {
  // These are mul, doz, div, divs and nabs. Leaving out the plain key makes the word with OE = 0
  // invalid: mul is reached at 107 + 512 = 619 and not at 107.
  return r.xo != 107 && r.xo != 264 && r.xo != 331 && r.xo != 363 && r.xo != 488;
}
// Form 2 holds mulhwu, mulhw, mulhdu and mulhd. They get one key each, so mulhw decodes at 75,
// while 75 + 512 = 587 stays unclaimed and the word is shown as data.
constexpr bool HasOeForm(const R& r) { return r.form != 2; }

// Moves to and from special registers, among them mtcrf (144), mfspr (339) and mtspr (467). They
// have no rows in kOpcode31, and the dispatch sends them to a decoder of their own. A row added
// there under one of these keys would fail the duplicate check.
constexpr std::uint16_t kRegisterMoveKeys[] = {144, 323, 339, 371, 451, 467};
// Both keys are sradi. Its own opcode is the nine-bit 413, and the tenth bit is the top bit of the
// shift count, so it appears as 413 * 2 = 826 for shifts below 32 and as 827 from 32 up.
constexpr std::uint16_t kShiftDoublewordKeys[] = {826, 827};

// The dispatch array needs its length as a constant before it can be filled, so the keys are
// counted first. The conditions must stay the same as those in kDispatch.
constexpr std::size_t CountDispatchKeys() {
  std::size_t n = kOpcode31.size() + std::size(kRegisterMoveKeys) + std::size(kShiftDoublewordKeys);
  // A row adds one key per OE value it accepts: add counts twice, mulhw and mul once each. The 27
  // rows give 22 plain keys and 23 OE keys, 45 together.
  for (const R& r : kXoForm) n += (HasPlainForm(r) ? 1 : 0) + (HasOeForm(r) ? 1 : 0);
  return n;
}

// Merges the four sources of opcode-31 keys into one list that says which decoder owns each
// ten-bit key. The lambda runs during compilation, where a write past the end of the array is an
// error, so a count that is too small cannot go unnoticed.
constexpr auto kDispatch = [] {
  std::array<Op31Key, CountDispatchKeys()> keys{};
  std::size_t n = 0;
  // These rows are already keyed by all ten bits, so the key is taken over unchanged.
  for (const R& r : kOpcode31) keys[n++] = {r.xo, Op31::kRegisterForm};
  for (const R& r : kXoForm) {
    if (HasPlainForm(r)) keys[n++] = {r.xo, Op31::kXoForm};
    // OE sits directly above the nine opcode bits, so setting it adds 512 to the ten-bit key: add
    // is 266 and addo is 778. The sum is an int, and the cast is needed because braces do not
    // allow narrowing it back.
    if (HasOeForm(r)) keys[n++] = {static_cast<std::uint16_t>(r.xo + 512), Op31::kXoForm};
  }
  for (std::uint16_t k : kRegisterMoveKeys) keys[n++] = {k, Op31::kRegisterMove};
  for (std::uint16_t k : kShiftDoublewordKeys) keys[n++] = {k, Op31::kShiftDoubleword};
  // Sorting has to wait until the sources are merged, since their keys interleave. It also brings
  // equal keys side by side, which the assertion below relies on.
  std::sort(keys.begin(), keys.end(),
            [](const Op31Key& a, const Op31Key& b) { return a.xo10 < b.xo10; });
  return keys;
}();
// Catches clashes between sources, which UniqueKeys cannot see because it looks at one table at a
// time. A register form given key 778, for example, would collide with add at OE = 1.
static_assert(std::adjacent_find(kDispatch.begin(), kDispatch.end(),
                                 [](const Op31Key& a, const Op31Key& b) {
                                   return a.xo10 == b.xo10;
                                 }) == kDispatch.end(),
              "two decoders claim one opcode-31 key");

// Condition-register and branch-to-register group of opcode 19, keyed by XO10.
constexpr auto kOpcode19 = Sorted(std::to_array<R>({
    {0, 3, "mcrf", 0xFFFFF, 0},
    {16, 1, "bclr", 0xFFFFF, 0x8},
    {33, 2, "crnor", 0xFFFFF, 0},
    {50, 4, "rfi", 0xFFFFF, 0},
    {51, 4, "rfci", 0x40, 0},
    {129, 2, "crandc", 0xFFFFF, 0},
    {150, 4, "isync", 0xFFFFF, 0},
    {193, 2, "crxor", 0xFFFFF, 0},
    {225, 2, "crnand", 0xFFFFF, 0},
    {257, 2, "crand", 0xFFFFF, 0},
    {289, 2, "creqv", 0xFFFFF, 0},
    {417, 2, "crorc", 0xFFFFF, 0},
    {449, 2, "cror", 0xFFFFF, 0},
    {528, 1, "bcctr", 0xFFFFF, 0x8},
}));

// Single-precision A-forms of opcode 59, keyed by XO5.
constexpr auto kOpcode59 = Sorted(std::to_array<R>({
    {18, 1, "fdivs", 0xFFC1F, 0},
    {20, 1, "fsubs", 0xFFC1F, 0},
    {21, 1, "fadds", 0xFFC1F, 0},
    {28, 2, "fmsubs", 0xFFC1F, 0},
    {29, 2, "fmadds", 0xFFC1F, 0},
    {30, 2, "fnmsubs", 0xFFC1F, 0},
    {31, 2, "fnmadds", 0xFFC1F, 0},
    {25, 3, "fmuls", 0xFFC1F, 0},
    {24, 4, "fres", 0xFFC1D, 0x4},
    {22, 4, "fsqrts", 0xFFC19, 0x4},
}));

// Double-precision A-forms of opcode 63, keyed by XO5.
constexpr auto kOpcode63A = Sorted(std::to_array<R>({
    {18, 1, "fdiv", 0xFFC1F, 0},
    {20, 1, "fsub", 0xFFC1F, 0},
    {21, 1, "fadd", 0xFFC1F, 0},
    {28, 2, "fmsub", 0xFFC1F, 0},
    {29, 2, "fmadd", 0xFFC1F, 0},
    {30, 2, "fnmsub", 0xFFC1F, 0},
    {31, 2, "fnmadd", 0xFFC1F, 0},
    {23, 2, "fsel", 0xFFC1D, 0x4},
    {25, 3, "fmul", 0xFFC1F, 0},
    {22, 4, "fsqrt", 0xFFC19, 0x4},
    {26, 4, "frsqrte", 0xFFC19, 0x4},
}));

// Register forms of opcode 63, keyed by XO10; printed by the opcode-31 operand forms.
constexpr auto kOpcode63 = Sorted(std::to_array<R>({
    {12, 4, "frsp", 0xFFC1F, 0},
    {14, 4, "fctiw", 0xFFC1F, 0},
    {15, 4, "fctiwz", 0xFFC1F, 0},
    {40, 4, "fneg", 0xFFC1F, 0},
    {72, 4, "fmr", 0xFFC1F, 0},
    {136, 4, "fnabs", 0xFFC1F, 0},
    {264, 4, "fabs", 0xFFC1F, 0},
    {814, 4, "fctid", 0x2000, k64},
    {815, 4, "fctidz", 0x2000, k64},
    {846, 4, "fcfid", 0x2000, k64},
    {583, 6, "mffs", 0xFFC1F, 0},
    {0, 17, "fcmpu", 0xFFC1F, 0},
    {32, 17, "fcmpo", 0xFFC1F, 0},
    {64, 18, "mcrfs", 0xFFC1F, 0},
    {134, 20, "mtfsfi", 0xFFC1F, 0},
    {38, 24, "mtfsb1", 0xFFC1F, 0},
    {70, 24, "mtfsb0", 0xFFC1F, 0},
}));

// Paired-single tables of opcode 4, searched in this order.
constexpr std::uint32_t kPs = 0x20000;
// This table compares the whole ten-bit field, so the bits above the low five or six must match as
// well. The merges differ only there: 528, 560, 592 and 624 all end in the same five bits.
constexpr auto kPairedSingle1 = Sorted(std::to_array<R>({
    // by XO10
    {40, 0, "ps_neg", kPs, 0},
    {72, 0, "ps_mr", kPs, 0},
    {136, 0, "ps_nabs", kPs, 0},
    {264, 0, "ps_abs", kPs, 0},
    {528, 1, "ps_merge00", kPs, 0},
    {560, 1, "ps_merge01", kPs, 0},
    {592, 1, "ps_merge10", kPs, 0},
    {624, 1, "ps_merge11", kPs, 0},
    {1014, 2, "dbcz_l", kPs, 0},
}));
// The four compares are also keyed by ten bits but use an operand form of their own, whose first
// operand is a condition field, as in ps_cmpo1 cr1,fp2,fp3.
constexpr auto kPairedSingle2 = Sorted(std::to_array<R>({
    // by XO10
    {0, 6, "ps_cmpu0", kPs, 0},
    {32, 6, "ps_cmpo0", kPs, 0},
    {64, 6, "ps_cmpu1", kPs, 0},
    {96, 6, "ps_cmpo1", kPs, 0},
}));
// The indexed quantized loads and stores keep two operands in the upper opcode bits, so only the
// low six can be the key. With operands 1 and 5 the ten-bit field of psq_lx is 512 + 320 + 6 =
// 838, and 838 & 63 is 6 again.
constexpr auto kPairedSingle3 = Sorted(std::to_array<R>({
    // by (w >> 1) & 63
    {6, 5, "psq_lx", kPs, 0},
    {7, 5, "psq_stx", kPs, 0},
    {38, 5, "psq_lux", kPs, 0},
    {39, 5, "psq_stux", kPs, 0},
}));
// The five bits above this key hold a third source register. For ps_madd with register 4 there,
// the ten-bit field is 4 * 32 + 29 = 157, and its low five bits give 29. Keying by more bits would
// tie the row to one register.
constexpr auto kPairedSingle4 = Sorted(std::to_array<R>({
    // by XO5
    {24, 0, "ps_res", kPs, 0},
    {26, 0, "ps_rsqrte", kPs, 0},
    {18, 1, "ps_div", kPs, 0},
    {20, 1, "ps_sub", kPs, 0},
    {21, 1, "ps_add", kPs, 0},
    {10, 3, "ps_sum0", kPs, 0},
    {11, 3, "ps_sum1", kPs, 0},
    {14, 3, "ps_madds0", kPs, 0},
    {15, 3, "ps_madds1", kPs, 0},
    {23, 3, "ps_sel", kPs, 0},
    {28, 3, "ps_msub", kPs, 0},
    {29, 3, "ps_madd", kPs, 0},
    {30, 3, "ps_nmsub", kPs, 0},
    {31, 3, "ps_nmadd", kPs, 0},
    {12, 4, "ps_muls0", kPs, 0},
    {13, 4, "ps_muls1", kPs, 0},
    {25, 4, "ps_mul", kPs, 0},
}));

// Expects sorted rows, because adjacent_find compares neighbours only. Calling it on a table that
// did not go through Sorted could miss a duplicate.
template <std::size_t N>
constexpr bool UniqueKeys(const std::array<R, N>& rows) {
  return std::adjacent_find(rows.begin(), rows.end(),
                            [](const R& a, const R& b) { return a.xo == b.xo; }) == rows.end();
}
// A search by key yields one row, so of two rows with the same key one could never be decoded. A
// new table should be added to this list as well.
static_assert(UniqueKeys(kOpcode31) && UniqueKeys(kXoForm) && UniqueKeys(kOpcode19) &&
              UniqueKeys(kOpcode59) && UniqueKeys(kOpcode63A) && UniqueKeys(kOpcode63) &&
              UniqueKeys(kPairedSingle1) && UniqueKeys(kPairedSingle2) &&
              UniqueKeys(kPairedSingle3) && UniqueKeys(kPairedSingle4));

}  // namespace

// Holds only the keys that the dispatch marks as kRegisterForm. The rows themselves stay in the
// constant arrays above, which exist for the whole run of the program.
const RecordTable kOpcode31Records{kOpcode31};
// Keyed by nine bits, so the OE bit has to be taken off a dispatch key before searching: 778
// becomes 266, the row of add.
const RecordTable kXoFormRecords{kXoForm};
const RecordTable kOpcode19Records{kOpcode19};
const RecordTable kOpcode59Records{kOpcode59};
// Opcode 63 is split over two tables because its arithmetic forms keep a register above a five-bit
// key, while the remaining ones, such as fmr and fcmpu, need all ten bits.
const RecordTable kOpcode63ARecords{kOpcode63A};
const RecordTable kOpcode63Records{kOpcode63};
// The position in this array is the search order, and each table has its own key width, so
// reordering or inserting a table also affects the code that computes the key for each position.
const RecordTable kPairedSingleTables[4] = {kPairedSingle1, kPairedSingle2, kPairedSingle3,
                                            kPairedSingle4};
// A view of kDispatch, not a copy. Its entries are in ascending order and unique by xo10. They
// name the responsible decoder only, so the row still has to be looked up in that decoder's table.
const std::span<const Op31Key> kOpcode31Dispatch{kDispatch};

// Immediate forms, indexed by primary opcode. Opcode 9 ("dozi", 601) is held
// here too; the entry point never routes opcode 9 to it.
const ImmediateFormEntry kImmediateForms[64] = {
    {},
    {},
    {"tdi", 7},
    {"twi", 7},
    {},
    {},
    {},
    {"mulli", 2},
    {"subfic", 2},
    {"dozi", 2},
    {"cmpli", 6},
    {"cmpi", 5},
    {"addic", 2},
    {"addic.", 2},
    {"addi", 2},
    {"addis", 2},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {},
    {"ori", 4},
    {"oris", 4},
    {"xori", 4},
    {"xoris", 4},
    {"andi.", 4},
    {"andis.", 4},
    {},
    {},
    {"lwz", 1},
    {"lwzu", 1},
    {"lbz", 1},
    {"lbzu", 1},
    {"stw", 3},
    {"stwu", 3},
    {"stb", 3},
    {"stbu", 3},
    {"lhz", 1},
    {"lhzu", 1},
    {"lha", 1},
    {"lhau", 1},
    {"sth", 3},
    {"sthu", 3},
    {"lmw", 1},
    {"stmw", 3},
    {"lfs", 8},
    {"lfsu", 9},
    {"lfd", 8},
    {"lfdu", 9},
    {"stfs", 8},
    {"stfsu", 9},
    {"stfd", 8},
    {"stfdu", 9},
    {"psq_l", 10},
    {"psq_lu", 10},
    {},
    {},
    {"psq_st", 10},
    {"psq_stu", 10},
    {},
    {},
};

}  // namespace vx::disasm::detail
