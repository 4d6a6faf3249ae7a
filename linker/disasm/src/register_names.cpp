// Register names for the code listing's lookup, and the processor mask of
// each "PPC EABI CodeGen" processor code.
#include <algorithm>
#include <cstring>
#include <iterator>

#include "decoder.h"
#include "vx/target/processors.h"

namespace vx::disasm {
namespace {

// One row ties a register number to the name it has on some processors. Where processors name one
// number differently, as with 128 (BR0 for mask 0x40, BRCR0 for mask 0x20), each name gets its own
// row, and FindName chooses among them by mask first and row order second.
struct RegisterName {
  std::uint16_t number;
  const char* name;
  // A set of processor bits, tested against the caller's mask. One shared bit is enough for a
  // match, so one row with a wide mask can serve many processors.
  std::uint32_t mask;  // processors that have it
};

// Device-control registers, sorted by number; a number may have several rows.
constexpr RegisterName kDcrNames[] = {
    {64, "EXISR", 0x40},   {66, "EXIER", 0x40},   {112, "BRH0", 0x40},   {113, "BRH1", 0x40},
    {114, "BRH2", 0x40},   {115, "BRH3", 0x40},   {116, "BRH4", 0x40},   {117, "BRH5", 0x40},
    {118, "BRH6", 0x40},   {119, "BRH7", 0x40},   {128, "BR0", 0x40},    {128, "BRCR0", 0x20},
    {129, "BR1", 0x40},    {129, "BRCR1", 0x20},  {130, "BR2", 0x40},    {130, "BRCR2", 0x20},
    {131, "BR3", 0x40},    {131, "BRCR3", 0x20},  {132, "BR4", 0x40},    {132, "BRCR4", 0x20},
    {133, "BR5", 0x40},    {133, "BRCR5", 0x20},  {134, "BR6", 0x40},    {134, "BRCR6", 0x20},
    {135, "BR7", 0x40},    {135, "BRCR7", 0x20},  {144, "BEAR", 0x60},   {145, "BESR", 0x40},
    {145, "BESR0", 0x20},  {160, "IOCR", 0x60},   {161, "PMCR0", 0x20},  {192, "DMACR0", 0x40},
    {193, "DMACT0", 0x40}, {194, "DMADA0", 0x40}, {195, "DMASA0", 0x40}, {196, "DMACC0", 0x40},
    {200, "DMACR1", 0x40}, {201, "DMACT1", 0x40}, {202, "DMADA1", 0x40}, {203, "DMASA1", 0x40},
    {204, "DMACC1", 0x40}, {208, "DMACR2", 0x40}, {209, "DMACT2", 0x40}, {210, "DMADA2", 0x40},
    {211, "DMASA2", 0x40}, {212, "DMACC2", 0x40}, {216, "DMACR3", 0x40}, {217, "DMACT3", 0x40},
    {218, "DMADA3", 0x40}, {219, "DMASA3", 0x40}, {220, "DMACC3", 0x40}, {224, "DMASR", 0x40},
};

// Special-purpose registers, sorted by number; a number may have several rows.
constexpr RegisterName kSprNames[] = {
    {0, "MQ", 0x2},
    {1, "XER", 0xFFFFE},
    {4, "RTCU", 0x2},
    {5, "RTCL", 0x2},
    {8, "LR", 0xFFFFE},
    {9, "CTR", 0xFFFFE},
    {18, "DSISR", 0xFFF9E},
    {19, "DAR", 0xFFF9E},
    {22, "DEC", 0xFFF9E},
    {25, "SDR1", 0xFF01E},
    {26, "SRR0", 0xFFFFE},
    {27, "SRR1", 0xFFFFE},
    {80, "EIE", 0xF80},
    {81, "EID", 0xF80},
    {82, "NRI", 0xF80},
    {144, "CMPA", 0xF80},
    {145, "CMPB", 0xF80},
    {146, "CMPC", 0xF80},
    {147, "CMPD", 0xF80},
    {148, "ICR", 0x380},
    {148, "ECR", 0xC00},
    {149, "DER", 0xF80},
    {150, "COUNTA", 0xF80},
    {151, "COUNTB", 0xF80},
    {152, "CMPE", 0xF80},
    {153, "CMPF", 0xF80},
    {154, "CMPG", 0xF80},
    {155, "CMPH", 0xF80},
    {156, "LCTRL1", 0xF80},
    {157, "LCTRL2", 0xF80},
    {158, "ICTRL", 0xF80},
    {159, "BAR", 0xF80},
    {268, "TBL", 0xFFF9E},
    {269, "TBU", 0xFFF9E},
    {272, "SPRG0", 0xFFFFE},
    {273, "SPRG1", 0xFFFFE},
    {274, "SPRG2", 0xFFFFE},
    {275, "SPRG3", 0xFFFFE},
    {282, "EAR", 0xFF07E},
    {284, "TBL_WRITE", 0xFFF9E},
    {285, "TBU_WRITE", 0xFFF9E},
    {287, "PVR", 0xFFFFE},
    {528, "IBAT0U", 0xFF07E},
    {528, "MI_GRA", 0x800},
    {529, "IBAT0L", 0xFF07E},
    {530, "IBAT1U", 0xFF07E},
    {531, "IBAT1L", 0xFF07E},
    {532, "IBAT2U", 0xFF07E},
    {533, "IBAT2L", 0xFF07E},
    {534, "IBAT3U", 0xFF07E},
    {535, "IBAT3L", 0xFF07E},
    {536, "DBAT0U", 0xFF07C},
    {536, "L2U_GRA", 0x800},
    {537, "DBAT0L", 0xFF07C},
    {538, "DBAT1U", 0xFF07C},
    {539, "DBAT1L", 0xFF07C},
    {540, "DBAT2U", 0xFF07C},
    {541, "DBAT2L", 0xFF07C},
    {542, "DBAT3U", 0xFF07C},
    {543, "DBAT3L", 0xFF07C},
    {560, "IC_CST", 0x380},
    {560, "ICCST", 0x400},
    {560, "BBCMCR", 0x800},
    {561, "IC_ADR", 0x380},
    {561, "ICADR", 0x400},
    {562, "IC_DAT", 0x380},
    {562, "ICDAT", 0x400},
    {568, "DC_CST", 0x380},
    {568, "L2U_MCR", 0x800},
    {569, "DC_ADR", 0x380},
    {570, "DC_DAT", 0x380},
    {630, "DPDR", 0xF80},
    {631, "DPIR", 0x380},
    {638, "IMMR", 0x380},
    {784, "MI_CTR", 0x380},
    {784, "MI_RBA0", 0x800},
    {785, "MI_RBA1", 0x800},
    {786, "MI_RBA2", 0x800},
    {786, "MI_AP", 0x380},
    {787, "MI_EPN", 0x380},
    {787, "MI_RBA3", 0x800},
    {789, "MI_TWC", 0x380},
    {789, "MI_L1DL2P", 0x380},
    {790, "MI_RPN", 0x380},
    {792, "MD_CTR", 0x380},
    {792, "L2U_RBA0", 0x800},
    {793, "L2U_RBA1", 0x800},
    {793, "M_CASID", 0x380},
    {794, "MD_AP", 0x380},
    {794, "L2U_RBA2", 0x800},
    {795, "L2U_RBA3", 0x800},
    {795, "MD_EPN", 0x380},
    {796, "M_TWB", 0x380},
    {796, "MD_L1P", 0x380},
    {797, "MD_TWC", 0x380},
    {797, "MD_L1DL2P", 0x380},
    {798, "MD_RPN", 0x380},
    {799, "M_TW", 0x380},
    {799, "M_SAVE", 0x380},
    {816, "MI_DBCAM", 0x80},
    {816, "MI_CAM", 0x300},
    {816, "MI_RA0", 0x800},
    {817, "MI_RA1", 0x800},
    {817, "MI_DBRAM0", 0x80},
    {817, "MI_RAM0", 0x300},
    {818, "MI_DBRAM1", 0x80},
    {818, "MI_RAM1", 0x300},
    {818, "MI_RA2", 0x800},
    {819, "MI_RA3", 0x800},
    {824, "MD_DBCAM", 0x80},
    {824, "MD_CAM", 0x300},
    {824, "L2U_RA0", 0x800},
    {825, "L2U_RA1", 0x800},
    {825, "MD_DBRAM0", 0x80},
    {825, "MD_RAM0", 0x300},
    {826, "MD_DBRAM1", 0x80},
    {826, "MD_RAM1", 0x300},
    {826, "L2U_RA2", 0x800},
    {827, "L2U_RA3", 0x800},
    {928, "UMMCR2", 0x10000},
    {935, "UBMAR", 0x10000},
    {936, "UMMCR0", 0x11000},
    {937, "UPMC1", 0x11000},
    {938, "UPMC2", 0x11000},
    {939, "USIA", 0x1000},
    {939, "USIAR", 0x10000},
    {940, "UMMCR1", 0x11000},
    {941, "UPMC3", 0x11000},
    {942, "UPMC4", 0x11000},
    {944, "ZPR", 0x40},
    {944, "MMCR2", 0x10000},
    {945, "PID", 0x40},
    {951, "BAMR", 0x10000},
    {952, "MMCR0", 0x11010},
    {953, "PMC1", 0x11010},
    {953, "SGR", 0x60},
    {954, "PMC2", 0x11010},
    {954, "DCWR", 0x60},
    {955, "SIA", 0x1010},
    {955, "SIAR", 0x10000},
    {955, "SLER", 0x20},
    {956, "MMCR1", 0x11000},
    {957, "PMC3", 0x11000},
    {958, "PMC4", 0x11000},
    {959, "SDA", 0x10},
    {972, "TBHU", 0x60},
    {973, "TBLU", 0x60},
    {976, "DMISS", 0xC00C},
    {977, "DCMP", 0xC00C},
    {978, "HASH1", 0xC00C},
    {979, "HASH2", 0xC00C},
    {979, "ICDBDR", 0x60},
    {980, "IMISS", 0xC00C},
    {980, "ESR", 0x60},
    {981, "ICMP", 0xC00C},
    {981, "DEAR", 0x60},
    {982, "RPA", 0xC00C},
    {982, "EVPR", 0x60},
    {983, "CDBCR", 0x60},
    {984, "TSR", 0x60},
    {984, "TCR", 0x4},
    {986, "TCR", 0x60},
    {986, "IBR", 0x4},
    {987, "PIT", 0x60},
    {987, "ESASRR", 0x4},
    {988, "TBHI", 0x60},
    {989, "TBLO", 0x60},
    {990, "SRR2", 0x60},
    {990, "SEBR", 0x4},
    {991, "SRR3", 0x60},
    {991, "SER", 0x4},
    {1008, "HID0", 0x1D01E},
    {1008, "DBSR", 0x40},
    {1009, "HID1", 0x1D00E},
    {1010, "HID2", 0x2},
    {1010, "IABR", 0x1D01E},
    {1010, "DBCR", 0x60},
    {1011, "HID2", 0xC000},
    {1012, "IAC1", 0x40},
    {1012, "IAC", 0x20},
    {1013, "DABR", 0x11012},
    {1013, "IAC2", 0x40},
    {1013, "HID5", 0x2},
    {1014, "DAC1", 0x40},
    {1014, "DAC", 0x20},
    {1014, "MSSCR0", 0x10000},
    {1015, "DAC2", 0x40},
    {1017, "L2CR", 0x11000},
    {1018, "DCCR", 0x60},
    {1019, "ICCR", 0x60},
    {1019, "ICTC", 0x11000},
    {1020, "PBL1", 0x40},
    {1020, "THRM1", 0x11000},
    {1021, "PBU1", 0x40},
    {1021, "THRM2", 0x11000},
    {1022, "FPECR", 0xC00},
    {1022, "PBL2", 0x40},
    {1022, "THRM3", 0x11000},
    {1023, "PIR", 0x10010},
    {1023, "THRM3", 0x1000},
    {1023, "HID15", 0x2},
    {1023, "PBU2", 0x40},
};

// FindName's binary search needs ascending numbers. A row put in the wrong place stops the build
// here instead of making lookups miss it.
static_assert(std::is_sorted(std::begin(kDcrNames), std::end(kDcrNames),
                             [](const RegisterName& a, const RegisterName& b) {
                               // Equal neighbours pass, because only the numbers are compared. The
                               // order of rows that share a number is therefore not checked,
                               // although FindName depends on it for both its first match and its
                               // fallback.
                               return a.number < b.number;
                             }));
// The special-purpose table needs the same order. When adding a row to a shared number, mind
// overlapping masks: at 1013 both DABR (0x11012) and HID5 (0x2) carry bit 0x2, and DABR is
// returned because it comes first.
static_assert(std::is_sorted(std::begin(kSprNames), std::end(kSprNames),
                             [](const RegisterName& a, const RegisterName& b) {
                               return a.number < b.number;
                             }));

// Taking the array by reference keeps its length N, so std::begin and std::end work on it and one
// body serves both tables. The result is a string literal held by the table, which the caller must
// not free, or null when the number has no row.
template <std::size_t N>
const char* FindName(const RegisterName (&table)[N], std::uint32_t number,
                     std::uint32_t processorMask) {
  // The Gekko is built on the 750 and has its registers (HID0, IABR, DABR,
  // the performance counters), so the 750 rows name them.
  if ((processorMask & processor::kGekko) != 0) processorMask |= processor::k750;
  // Finds the start of the run of rows with this number: 1008 lands on HID0, with DBSR next to it.
  // A number without rows lands on a larger one or on the end, and the loop below then does not
  // run.
  auto first =
      std::lower_bound(std::begin(table), std::end(table), number,
                       [](const RegisterName& r, std::uint32_t n) { return r.number < n; });
  // Stays null unless the loop meets a row of this number, which is how an unknown number is
  // reported.
  const char* last = nullptr;
  // The end test has to come first, since a number above the last row leaves the iterator at the
  // end, where no row can be read.
  for (auto it = first; it != std::end(table) && it->number == number; ++it) {
    // The first row sharing a bit wins. For 1008 with mask 0x40, HID0 (0x1D01E) has no common bit
    // and is passed over, then DBSR (0x40) matches.
    if ((it->mask & processorMask) != 0) return it->name;
    last = it->name;
  }
  // With no match for the processor, the number's last row still gives a name: DCR 128 on the
  // Gekko yields BRCR0. A non-null result therefore does not prove that the processor has the
  // register. A mask of 0 also ends here.
  return last;
}

}  // namespace

// Expects the plain register number, such as 1008, and not the instruction field, where the two
// five-bit halves are swapped.
const char* SprName(std::uint32_t number, std::uint32_t processorMask) {
  return FindName(kSprNames, number, processorMask);
}

// Uses the same matching and fallback as SprName, but on the device-control numbers, which are a
// separate space: 144 is BEAR here and CMPA there.
const char* DcrName(std::uint32_t number, std::uint32_t processorMask) {
  return FindName(kDcrNames, number, processorMask);
}

// Gives 0 for a code that has no row, and also for a row whose mask is 0, so the two cases look
// the same to the caller. The disassembler takes a mask of 0 as its default set of processors, not
// as none.
std::uint32_t ProcessorMaskFromCode(int code) {
  std::optional<vx::target::ProcessorRow> row = vx::target::ProcessorByCode(code);
  return row ? row->disassemblerMask : 0;
}

// Searches the rows in order and returns the code of the first one whose name is equal. The code
// can be handed to ProcessorMaskFromCode.
int ProcessorCodeFromName(const char* name) {
  // Rows with a negative code are passed over even when the name fits, which keeps -1 free to mean
  // not found.
  for (const vx::target::ProcessorRow& row : vx::target::kProcessorRows)
    if (row.code >= 0 && row.name == name) return row.code;
  return -1;
}

}  // namespace vx::disasm
