// The PowerPC processors a project can name, once: the name, the code the
// CodeGen panel stores (from its version 10 on; -1 for a name only the
// assembler's "processor" directive takes), and the instruction-set masks
// of the assembler's and the disassembler's tables, and the symbol the
// assembler's preprocessor predefines for it. The two tables group
// processors differently (the disassembler folds the 5xx parts into one
// bit, the assembler keeps 555 apart), so each keeps its own mask column.
// The linker numbers processors in a list of its own (its link settings
// and the dump's comment header use it): "gekko" is no name of it, and
// "7450" (24) is a name of it alone. Rows are in the order the assembler
// lists the names it accepts; the rows of no assembler name follow.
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
  // The symbol the assembler's preprocessor defines as "1" for the
  // project's processor; empty for generic and the directive-only names.
  std::string_view predefinedSymbol;
  // The number in the linker's list; -1 for a name the linker does not
  // know. A CodeGen processor name none of its rows matches is 20 to it.
  int16_t linkerCode = -1;
};

inline constexpr ProcessorRow kProcessorRows[] = {
    {"401", 0, 0x20, 0x20, "__PPC401__", 0},
    {"403", 1, 0x40, 0x40, "__PPC403__", 1},
    {"505", 2, 0x400, 0xC00, "__PPC505__", 2},
    {"509", 3, 0x400, 0xC00, "__PPC509__", 3},
    {"555", 4, 0x800, 0xC00, "__PPC555__", 4},
    {"601", 5, 0x2, 0x2, "__PPC601__", 5},
    {"602", 6, 0x4, 0x4, "__PPC602__", 6},
    {"603", 7, 0x8, 0x8, "__PPC603__", 7},
    {"603e", 8, 0x8, 0x8, "__PPC603e__", 8},
    {"604", 9, 0x10, 0x10, "__PPC604__", 9},
    {"604e", 10, 0x10, 0x10, "__PPC604e__", 10},
    {"620", -1, 0x20000, 0, "", -1},
    {"740", 11, 0x1000, 0x1000, "__PPC740__", 11},
    {"750", 12, 0x1000, 0x1000, "__PPC750__", 12},
    {"801", 13, 0x80, 0x80, "__PPC801__", 13},
    {"821", 14, 0x80, 0x80, "__PPC821__", 14},
    {"823", 15, 0x100, 0x100, "__PPC823__", 15},
    {"850", 16, 0x200, 0x200, "__PPC850__", 16},
    {"860", 17, 0x80, 0x80, "__PPC860__", 17},
    {"8240", 18, 0x8000, 0x4000, "__PPC8240__", 18},
    {"8260", 19, 0x10000, 0x8000, "__PPC8260__", 19},
    {"7400", 21, 0x2000, 0x90000, "__PPC7400__", 21},
    {"gecko", -1, 0x4000, 0, "", -1},
    {"gekko", 22, 0x4000, 0x20000, "__PPCGEKKO__", -1},
    {"generic", 20, 0x3FFFF, 0, "", 20},
    {"7450", -1, 0, 0, "", 24},
};

// Names are compared exactly and no two rows share one, so a lookup by
// name gives the same row whichever order it compares them in.
static_assert(
    [] {
      for (const ProcessorRow& a : kProcessorRows)
        for (const ProcessorRow& b : kProcessorRows)
          if (&a != &b && a.name == b.name) return false;
      return true;
    }(),
    "processor names are unique");

// The linker's number of a CodeGen processor name: its row's, or 20 (any
// other processor) when no row of the linker's list has the name.
inline constexpr int16_t kLinkerOtherProcessor = 20;
constexpr int16_t LinkerProcessorCode(std::string_view name) {
  for (const ProcessorRow& row : kProcessorRows)
    if (row.linkerCode >= 0 && row.name == name) return row.linkerCode;
  return kLinkerOtherProcessor;
}

// The row of a number of the linker's list, if the list has one.
constexpr std::optional<ProcessorRow> ProcessorByLinkerCode(int code) {
  for (const ProcessorRow& row : kProcessorRows)
    if (row.linkerCode >= 0 && row.linkerCode == code) return row;
  return std::nullopt;
}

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
