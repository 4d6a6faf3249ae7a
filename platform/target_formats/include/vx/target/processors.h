// The PowerPC processors a project can name, once: the name, the code the
// CodeGen panel stores (from its version 10 on; -1 for a name only the
// assembler's "processor" directive takes), and the instruction-set masks
// of the assembler's and the disassembler's tables. The two tables group
// processors differently (the disassembler folds the 5xx parts into one
// bit, the assembler keeps 555 apart), so each keeps its own mask column.
// Rows are in the order the assembler lists the names it accepts.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vx::target {

struct ProcessorRow {
  std::string_view name;
  int16_t code;
  uint32_t assemblerMask;     // 0: not an assembler name
  uint32_t disassemblerMask;  // 0: the disassembler's default set
};

inline constexpr ProcessorRow kProcessorRows[] = {
    {"401", 0, 0x20, 0x20},        {"403", 1, 0x40, 0x40},       {"505", 2, 0x400, 0xC00},
    {"509", 3, 0x400, 0xC00},      {"555", 4, 0x800, 0xC00},     {"601", 5, 0x2, 0x2},
    {"602", 6, 0x4, 0x4},          {"603", 7, 0x8, 0x8},         {"603e", 8, 0x8, 0x8},
    {"604", 9, 0x10, 0x10},        {"604e", 10, 0x10, 0x10},     {"620", -1, 0x20000, 0},
    {"740", 11, 0x1000, 0x1000},   {"750", 12, 0x1000, 0x1000},  {"801", 13, 0x80, 0x80},
    {"821", 14, 0x80, 0x80},       {"823", 15, 0x100, 0x100},    {"850", 16, 0x200, 0x200},
    {"860", 17, 0x80, 0x80},       {"8240", 18, 0x8000, 0x4000}, {"8260", 19, 0x10000, 0x8000},
    {"7400", 21, 0x2000, 0x90000}, {"gecko", -1, 0x4000, 0},     {"gekko", 22, 0x4000, 0x20000},
    {"generic", 20, 0x3FFFF, 0},
};

// The highest code of the CodeGen panel's list.
inline constexpr int16_t kLastProcessorCode = 22;
inline constexpr int16_t kGenericProcessorCode = 20;

// The row of a CodeGen code, if the list has one.
constexpr std::optional<ProcessorRow> ProcessorByCode(int code) {
  for (const ProcessorRow& row : kProcessorRows)
    if (row.code >= 0 && row.code == code) return row;
  return std::nullopt;
}

static_assert(
    [] {
      for (int code = 0; code <= kLastProcessorCode; ++code)
        if (!ProcessorByCode(code)) return false;
      return true;
    }(),
    "every CodeGen code has a row");

}  // namespace vx::target
