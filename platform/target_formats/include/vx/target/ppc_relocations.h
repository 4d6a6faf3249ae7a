// The PowerPC ELF relocation types, listed once: the enumeration, the
// names and the lookups derive from the one list below. Beside them the
// halves a 16-bit field takes of an address (@l, @h and @ha, the high half
// adjusted for the sign of the low one that an addi adds).
#pragma once

#include <cstdint>
#include <string_view>

namespace vx::target {

#define VX_PPC_RELOCATION_LIST(X)              \
  X(R_PPC_NONE, 0, kAnyCode)                   \
  X(R_PPC_ADDR32, 1, kAnyCode)                 \
  X(R_PPC_ADDR24, 2, kAnyCode)                 \
  X(R_PPC_ADDR16, 3, kAnyCode)                 \
  X(R_PPC_ADDR16_LO, 4, kAnyCode)              \
  X(R_PPC_ADDR16_HI, 5, kAnyCode)              \
  X(R_PPC_ADDR16_HA, 6, kAnyCode)              \
  X(R_PPC_ADDR14, 7, kAnyCode)                 \
  X(R_PPC_ADDR14_BRTAKEN, 8, kAnyCode)         \
  X(R_PPC_ADDR14_BRNTAKEN, 9, kAnyCode)        \
  X(R_PPC_REL24, 10, kAnyCode)                 \
  X(R_PPC_REL14, 11, kAnyCode)                 \
  X(R_PPC_REL14_BRTAKEN, 12, kAnyCode)         \
  X(R_PPC_REL14_BRNTAKEN, 13, kAnyCode)        \
  X(R_PPC_GOT16, 14, kPositionIndependent)     \
  X(R_PPC_GOT16_LO, 15, kPositionIndependent)  \
  X(R_PPC_GOT16_HI, 16, kPositionIndependent)  \
  X(R_PPC_GOT16_HA, 17, kPositionIndependent)  \
  X(R_PPC_PLTREL24, 18, kPositionIndependent)  \
  X(R_PPC_COPY, 19, kDynamic)                  \
  X(R_PPC_GLOB_DAT, 20, kDynamic)              \
  X(R_PPC_JMP_SLOT, 21, kDynamic)              \
  X(R_PPC_RELATIVE, 22, kDynamic)              \
  X(R_PPC_LOCAL24PC, 23, kPositionIndependent) \
  X(R_PPC_UADDR32, 24, kAnyCode)               \
  X(R_PPC_UADDR16, 25, kAnyCode)               \
  X(R_PPC_REL32, 26, kAnyCode)                 \
  X(R_PPC_PLT32, 27, kPositionIndependent)     \
  X(R_PPC_PLTREL32, 28, kPositionIndependent)  \
  X(R_PPC_PLT16_LO, 29, kPositionIndependent)  \
  X(R_PPC_PLT16_HI, 30, kPositionIndependent)  \
  X(R_PPC_PLT16_HA, 31, kPositionIndependent)  \
  X(R_PPC_SDAREL16, 32, kAnyCode)              \
  X(R_PPC_SECTOFF, 33, kAnyCode)               \
  X(R_PPC_SECTOFF_LO, 34, kAnyCode)            \
  X(R_PPC_SECTOFF_HI, 35, kAnyCode)            \
  X(R_PPC_SECTOFF_HA, 36, kAnyCode)            \
  X(R_PPC_ADDR30, 37, kAnyCode)                \
  X(R_PPC_TLS, 67, kThreadLocal)               \
  X(R_PPC_DTPMOD32, 68, kThreadLocal)          \
  X(R_PPC_TPREL16, 69, kThreadLocal)           \
  X(R_PPC_TPREL16_LO, 70, kThreadLocal)        \
  X(R_PPC_TPREL16_HI, 71, kThreadLocal)        \
  X(R_PPC_TPREL16_HA, 72, kThreadLocal)        \
  X(R_PPC_TPREL32, 73, kThreadLocal)           \
  X(R_PPC_DTPREL16, 74, kThreadLocal)          \
  X(R_PPC_DTPREL16_LO, 75, kThreadLocal)       \
  X(R_PPC_DTPREL16_HI, 76, kThreadLocal)       \
  X(R_PPC_DTPREL16_HA, 77, kThreadLocal)       \
  X(R_PPC_DTPREL32, 78, kThreadLocal)          \
  X(R_PPC_GOT_TLSGD16, 79, kThreadLocal)       \
  X(R_PPC_GOT_TLSGD16_LO, 80, kThreadLocal)    \
  X(R_PPC_GOT_TLSGD16_HI, 81, kThreadLocal)    \
  X(R_PPC_GOT_TLSGD16_HA, 82, kThreadLocal)    \
  X(R_PPC_GOT_TLSLD16, 83, kThreadLocal)       \
  X(R_PPC_GOT_TLSLD16_LO, 84, kThreadLocal)    \
  X(R_PPC_GOT_TLSLD16_HI, 85, kThreadLocal)    \
  X(R_PPC_GOT_TLSLD16_HA, 86, kThreadLocal)    \
  X(R_PPC_GOT_TPREL16, 87, kThreadLocal)       \
  X(R_PPC_GOT_TPREL16_LO, 88, kThreadLocal)    \
  X(R_PPC_GOT_TPREL16_HI, 89, kThreadLocal)    \
  X(R_PPC_GOT_TPREL16_HA, 90, kThreadLocal)    \
  X(R_PPC_GOT_DTPREL16, 91, kThreadLocal)      \
  X(R_PPC_GOT_DTPREL16_LO, 92, kThreadLocal)   \
  X(R_PPC_GOT_DTPREL16_HI, 93, kThreadLocal)   \
  X(R_PPC_GOT_DTPREL16_HA, 94, kThreadLocal)   \
  X(R_PPC_TLSGD, 95, kThreadLocal)             \
  X(R_PPC_TLSLD, 96, kThreadLocal)             \
  X(R_PPC_EMB_NADDR32, 101, kAnyCode)          \
  X(R_PPC_EMB_NADDR16, 102, kAnyCode)          \
  X(R_PPC_EMB_NADDR16_LO, 103, kAnyCode)       \
  X(R_PPC_EMB_NADDR16_HI, 104, kAnyCode)       \
  X(R_PPC_EMB_NADDR16_HA, 105, kAnyCode)       \
  X(R_PPC_EMB_SDAI16, 106, kAnyCode)           \
  X(R_PPC_EMB_SDA2I16, 107, kAnyCode)          \
  X(R_PPC_EMB_SDA2REL, 108, kAnyCode)          \
  X(R_PPC_EMB_SDA21, 109, kAnyCode)            \
  X(R_PPC_EMB_MRKREF, 110, kAnyCode)           \
  X(R_PPC_EMB_RELSEC16, 111, kAnyCode)         \
  X(R_PPC_EMB_RELST_LO, 112, kAnyCode)         \
  X(R_PPC_EMB_RELST_HI, 113, kAnyCode)         \
  X(R_PPC_EMB_RELST_HA, 114, kAnyCode)         \
  X(R_PPC_EMB_BIT_FLD, 115, kAnyCode)          \
  X(R_PPC_EMB_RELSDA, 116, kAnyCode)           \
  X(R_PPC_IRELATIVE, 248, kDynamic)            \
  X(R_PPC_REL16, 249, kPositionIndependent)    \
  X(R_PPC_REL16_LO, 250, kPositionIndependent) \
  X(R_PPC_REL16_HI, 251, kPositionIndependent) \
  X(R_PPC_REL16_HA, 252, kPositionIndependent)

// Where a type comes from, for a linker that applies only some: code for
// any place in memory, position-independent code (a GOT, a PLT, its own
// address taken at run time), a dynamic loader's input, thread-local
// storage.
enum class RelocationOrigin : uint8_t { kAnyCode, kPositionIndependent, kDynamic, kThreadLocal };

enum RelocationType : uint8_t {
#define VX_PPC_RELOCATION_ENUM(name, number, origin) name = number,
  VX_PPC_RELOCATION_LIST(VX_PPC_RELOCATION_ENUM)
#undef VX_PPC_RELOCATION_ENUM
};

struct RelocationRow {
  uint8_t type;
  std::string_view name;
  RelocationOrigin origin;
};

inline constexpr RelocationRow kRelocationRows[] = {
#define VX_PPC_RELOCATION_ROW(name, number, origin) {number, #name, RelocationOrigin::origin},
    VX_PPC_RELOCATION_LIST(VX_PPC_RELOCATION_ROW)
#undef VX_PPC_RELOCATION_ROW
};

// The row of a type, or null for a number no row has.
constexpr const RelocationRow* FindRelocationRow(uint32_t type) {
  for (const RelocationRow& row : kRelocationRows)
    if (row.type == type) return &row;
  return nullptr;
}

// Whether a type only marks an instruction (for the linker to find a TLS
// call sequence or a reference) and changes no field of it: such a
// relocation shares its word with the one that fills the field.
constexpr bool MarksOnly(uint32_t type) {
  return type == R_PPC_NONE || type == R_PPC_TLS || type == R_PPC_TLSGD || type == R_PPC_TLSLD ||
         type == R_PPC_EMB_MRKREF;
}

// The name of a type ("R_PPC_REL24"), or empty for a number no row has.
constexpr std::string_view RelocationName(uint32_t type) {
  const RelocationRow* row = FindRelocationRow(type);
  return row != nullptr ? row->name : std::string_view{};
}

// The halves of an address a 16-bit field holds.
constexpr uint16_t Lo(uint32_t v) { return static_cast<uint16_t>(v); }
constexpr uint16_t Hi(uint32_t v) { return static_cast<uint16_t>(v >> 16); }
constexpr uint16_t Ha(uint32_t v) { return static_cast<uint16_t>((v + 0x8000) >> 16); }

static_assert(Ha(0x8000'8000) == 0x8001 && Ha(0x8000'7FFF) == 0x8000 && Lo(0x1234'5678) == 0x5678);

}  // namespace vx::target
