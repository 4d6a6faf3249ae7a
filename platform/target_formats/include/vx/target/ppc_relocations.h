// The PowerPC ELF relocation types, listed once: the enumeration, the
// names and the lookups derive from the one list below. Beside them the
// halves a 16-bit field takes of an address (@l, @h and @ha, the high half
// adjusted for the sign of the low one that an addi adds).
#pragma once

#include <cstdint>
#include <string_view>

namespace vx::target {

#define VX_PPC_RELOCATION_LIST(X) \
  X(R_PPC_NONE, 0)                \
  X(R_PPC_ADDR32, 1)              \
  X(R_PPC_ADDR24, 2)              \
  X(R_PPC_ADDR16, 3)              \
  X(R_PPC_ADDR16_LO, 4)           \
  X(R_PPC_ADDR16_HI, 5)           \
  X(R_PPC_ADDR16_HA, 6)           \
  X(R_PPC_ADDR14, 7)              \
  X(R_PPC_ADDR14_BRTAKEN, 8)      \
  X(R_PPC_ADDR14_BRNTAKEN, 9)     \
  X(R_PPC_REL24, 10)              \
  X(R_PPC_REL14, 11)              \
  X(R_PPC_REL14_BRTAKEN, 12)      \
  X(R_PPC_REL14_BRNTAKEN, 13)     \
  X(R_PPC_GOT16, 14)              \
  X(R_PPC_GOT16_LO, 15)           \
  X(R_PPC_GOT16_HI, 16)           \
  X(R_PPC_GOT16_HA, 17)           \
  X(R_PPC_PLTREL24, 18)           \
  X(R_PPC_COPY, 19)               \
  X(R_PPC_GLOB_DAT, 20)           \
  X(R_PPC_JMP_SLOT, 21)           \
  X(R_PPC_RELATIVE, 22)           \
  X(R_PPC_LOCAL24PC, 23)          \
  X(R_PPC_UADDR32, 24)            \
  X(R_PPC_UADDR16, 25)            \
  X(R_PPC_REL32, 26)              \
  X(R_PPC_PLT32, 27)              \
  X(R_PPC_PLTREL32, 28)           \
  X(R_PPC_PLT16_LO, 29)           \
  X(R_PPC_PLT16_HI, 30)           \
  X(R_PPC_PLT16_HA, 31)           \
  X(R_PPC_SDAREL16, 32)           \
  X(R_PPC_SECTOFF, 33)            \
  X(R_PPC_SECTOFF_LO, 34)         \
  X(R_PPC_SECTOFF_HI, 35)         \
  X(R_PPC_SECTOFF_HA, 36)         \
  X(R_PPC_ADDR30, 37)             \
  X(R_PPC_EMB_NADDR32, 101)       \
  X(R_PPC_EMB_NADDR16, 102)       \
  X(R_PPC_EMB_NADDR16_LO, 103)    \
  X(R_PPC_EMB_NADDR16_HI, 104)    \
  X(R_PPC_EMB_NADDR16_HA, 105)    \
  X(R_PPC_EMB_SDAI16, 106)        \
  X(R_PPC_EMB_SDA2I16, 107)       \
  X(R_PPC_EMB_SDA2REL, 108)       \
  X(R_PPC_EMB_SDA21, 109)         \
  X(R_PPC_EMB_MRKREF, 110)        \
  X(R_PPC_EMB_RELSEC16, 111)      \
  X(R_PPC_EMB_RELST_LO, 112)      \
  X(R_PPC_EMB_RELST_HI, 113)      \
  X(R_PPC_EMB_RELST_HA, 114)      \
  X(R_PPC_EMB_BIT_FLD, 115)       \
  X(R_PPC_EMB_RELSDA, 116)

enum RelocationType : uint8_t {
#define VX_PPC_RELOCATION_ENUM(name, number) name = number,
  VX_PPC_RELOCATION_LIST(VX_PPC_RELOCATION_ENUM)
#undef VX_PPC_RELOCATION_ENUM
};

struct RelocationRow {
  uint8_t type;
  std::string_view name;
};

inline constexpr RelocationRow kRelocationRows[] = {
#define VX_PPC_RELOCATION_ROW(name, number) {number, #name},
    VX_PPC_RELOCATION_LIST(VX_PPC_RELOCATION_ROW)
#undef VX_PPC_RELOCATION_ROW
};

// The name of a type ("R_PPC_REL24"), or empty for a number no row has.
constexpr std::string_view RelocationName(uint32_t type) {
  for (const RelocationRow& row : kRelocationRows)
    if (row.type == type) return row.name;
  return {};
}

// The halves of an address a 16-bit field holds.
constexpr uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v); }
constexpr uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
constexpr uint16_t Ha(uint32_t v) { return static_cast<uint16_t>((v + 0x8000) >> 16); }

static_assert(Ha(0x8000'8000) == 0x8001 && Ha(0x8000'7FFF) == 0x8000 && Lo(0x1234'5678) == 0x5678);

}  // namespace vx::target
