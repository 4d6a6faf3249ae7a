// What a core file saves of a kit: its registers and memory, read through
// the dev-kit interface before anything is written. Two register maps are
// known: the server's own (the PlayStation 2 main processor's, from the
// register groups 17 and 19) and that of this system's PowerPC kits, which
// give their registers by kinds 1 to 5 instead. The map decides the memory
// ranges too: from the program's entry up to gp and from sp up to the top
// for the first; for the second the memory the program was loaded into and
// the stack, from r1 up to the end of the console's main memory.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "tesk_core.h"

namespace vx::tesk {

namespace {

using comm::devkit::IKVCPCommIntf;

// ---- The server's own map ----------------------------------------------------------

constexpr uint32_t kGeneralGroup = 17;
constexpr uint32_t kControlGroup = 19;
constexpr size_t kGeneralBufferSize = 552 + 4 * 32;  // registers 0-68, packed
constexpr size_t kControlBufferSize = 4 * 63;        // registers 80-142
// No range the kit can hold is longer than the main processor's memory.
constexpr uint32_t kMainMemoryTop = 0x8000000;
constexpr uint32_t kIopMemoryTop = 0x7FFEF0;

size_t GeneralOffset(uint32_t r) {
  if (r < 32) return 16 * r;
  if (r < 37) return 512 + 8 * (r - 32);
  return 552 + 4 * (r - 37);
}
uint32_t GeneralSize(uint32_t r, uint32_t processor) {
  if (processor != 1) return 4;
  return r < 32 ? 16 : r < 37 ? 8 : 4;
}

// ---- The PowerPC kits' map ---------------------------------------------------------

// One register kind as the kit gives it, and where its values go among the
// records.
struct PowerPcKind {
  uint32_t kind;
  uint32_t first, last;  // the registers asked for
  uint32_t number;       // the record number of value 0
  uint32_t values;       // the values the kind's buffer holds
};
constexpr PowerPcKind kPowerPcKinds[] = {
    {1, 0, 36, kCoreGeneralFirst, 37},
    {5, 0, 32, kCoreFloatFirst, 33},
    {2, 0, 69, kCoreSpecialFirst, 70},
    {3, 0, 31, kCorePairedFirst, 64},
};
constexpr uint32_t kStackPointer = 1;  // r1, among kind 1's values

struct ValuePlace {
  size_t offset;
  size_t size;
};
// Kind 5 gives 64-bit floating-point registers and the 32-bit FPSCR at byte
// 256; every other kind 32-bit values one after the other.
ValuePlace PlaceOf(uint32_t kind, uint32_t k) {
  if (kind == 5) return k < 32 ? ValuePlace{8 * size_t{k}, 8} : ValuePlace{256, 4};
  return {4 * size_t{k}, 4};
}

// The console's main memory, as its programs address it.
constexpr uint32_t kGameCubeMemoryStart = 0x80000000;
constexpr uint32_t kGameCubeMemoryEnd = 0x81800000;
constexpr uint32_t kGameCubeMemorySize = kGameCubeMemoryEnd - kGameCubeMemoryStart;

// ---- Reading --------------------------------------------------------------------

std::string Hex(uint32_t value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08x", value);
  return text;
}

// The kit's own account of the calling thread's last failure on it, in
// parentheses; empty when it reports none. Asked with the source's context,
// which the question makes the plug-in's callback context.
std::string KitError(const CoreSource& source) {
  uint32_t number = 0;
  char text[257] = {};  // the plug-in writes at most 256 bytes
  source.kit->GetLastErrorText(source.context, &number, text);
  text[255] = 0;
  if (number == 0) return "";
  std::string said = text;
  while (!said.empty() && (said.back() == '\n' || said.back() == '\r')) said.pop_back();
  return " (" + said + ")";
}

struct Reader {
  const CoreSource& source;
  KitState state;
  std::string problem;
  bool gaveUp = false;
  uint64_t bytesRead = 0;

  // Reads [start, end) into a range, piece by piece; false, with the
  // problem said, when the kit does not give it or the read is given up.
  bool Range(uint32_t start, uint32_t end) {
    std::vector<uint8_t> block(end - start);
    auto givenUp = [&] {
      if (!source.givenUp || !source.givenUp()) return false;
      gaveUp = true;
      problem = "at " + std::to_string(bytesRead) + " bytes of memory";
      return true;
    };
    for (uint32_t at = start; at < end;) {
      if (givenUp()) return false;
      uint32_t count = std::min(end - at, kCoreReadPiece);
      void* destination = block.data() + (at - start);
      if (!source.kit->ReadMemory(source.context, source.processor, at, &destination,
                                  static_cast<int32_t>(count))) {
        // The plug-in ends a piece nobody waits for between its reads of
        // the kit: that is the core given up, not the kit failing.
        if (givenUp()) return false;
        problem = "the development kit did not give its memory at " + Hex(start) + "-" + Hex(end) +
                  KitError(source);
        return false;
      }
      at += count;
      bytesRead += count;
    }
    state.memory.push_back({start, std::move(block)});
    return true;
  }

  // The server's map. False when the kit gives neither of its groups.
  bool ServerMap() {
    IKVCPCommIntf& kit = *source.kit;
    uint32_t processor = source.processor;
    std::array<uint8_t, kGeneralBufferSize> general{};
    bool haveGeneral = kit.ReadRegisters(source.context, processor, general.data(), 0, 68, kGeneralGroup);
    std::array<uint8_t, kControlBufferSize> control{};
    bool haveControl = kit.ReadRegisters(source.context, 1, control.data(), 80, 142, kControlGroup);
    if (!haveGeneral && !haveControl) return false;
    state.machine = kCoreMachineMips;
    auto record = [&](uint32_t number, const uint8_t* value, uint32_t size) {
      state.registers.push_back({number, std::vector<uint8_t>(value, value + size)});
    };
    if (haveGeneral)
      for (uint32_t r = 0; r <= 68; ++r) record(r, &general[GeneralOffset(r)], GeneralSize(r, processor));
    if (haveControl)
      for (uint32_t r = 80; r <= 142; ++r) record(r, &control[4 * (r - 80)], 4);
    // Without gp and sp the ranges have no bounds, so no memory is saved; a
    // range that ends below its start, or is longer than the memory, is
    // left out.
    if (!haveGeneral) return true;
    uint32_t gp = 0, sp = 0;
    std::memcpy(&gp, &general[GeneralOffset(28)], 4);
    std::memcpy(&sp, &general[GeneralOffset(29)], 4);
    uint32_t start = processor == 1 ? (source.program != nullptr ? source.program->Entry() : 0)
                                    : source.loadResults[0];
    uint32_t top = processor == 1 ? kMainMemoryTop : kIopMemoryTop;
    for (auto [from, to] : {std::pair{start, gp}, std::pair{sp, top}}) {
      if (to <= from || to - from > kMainMemoryTop) continue;
      if (!Range(from, to)) return true;
    }
    return true;
  }

  // The PowerPC kits' map. False when the kit gives none of its kinds.
  bool PowerPcMap() {
    IKVCPCommIntf& kit = *source.kit;
    bool any = false;
    std::optional<uint32_t> stack;
    for (const PowerPcKind& row : kPowerPcKinds) {
      std::array<uint8_t, 512> buffer{};
      if (!kit.ReadRegisters(source.context, source.processor, buffer.data(), row.first, row.last, row.kind))
        continue;
      any = true;
      for (uint32_t k = 0; k < row.values; ++k) {
        ValuePlace place = PlaceOf(row.kind, k);
        const uint8_t* value = buffer.data() + place.offset;
        state.registers.push_back({row.number + k, std::vector<uint8_t>(value, value + place.size)});
      }
      if (row.kind == 1) {
        uint32_t r1 = 0;
        std::memcpy(&r1, buffer.data() + 4 * kStackPointer, 4);
        stack = r1;
      }
    }
    if (!any) return false;
    state.machine = kCoreMachinePowerPC;
    // The memory the program was loaded into, from its lowest segment to
    // the end of its highest.
    if (source.program != nullptr) {
      uint64_t low = UINT64_MAX, high = 0;
      for (const Elf32Phdr& segment : source.program->Programs()) {
        if (segment.p_type != vx::target::kPtLoad || segment.p_memsz == 0) continue;
        low = std::min<uint64_t>(low, segment.p_vaddr);
        high = std::max<uint64_t>(high, uint64_t{segment.p_vaddr} + segment.p_memsz);
      }
      if (low < high && high - low <= kGameCubeMemorySize && high <= UINT32_MAX &&
          !Range(static_cast<uint32_t>(low), static_cast<uint32_t>(high)))
        return true;
    }
    // The stack, from r1 up to the end of the memory; a stack pointer
    // outside the memory (a program that has not set one up) saves none.
    if (stack && *stack >= kGameCubeMemoryStart && *stack < kGameCubeMemoryEnd)
      Range(*stack, kGameCubeMemoryEnd);
    return true;
  }
};

}  // namespace

std::optional<KitState> ReadKitState(const CoreSource& source, std::string* problem, bool* gaveUp) {
  if (source.kit == nullptr) {
    *problem = "no development kit is connected";
    return std::nullopt;
  }
  Reader reader{source, {}, {}};
  if (!reader.ServerMap() && !reader.PowerPcMap()) {
    *problem = "the development kit gives none of the registers a core file holds (register groups 17 "
               "and 19, or register kinds 1 to 5)" +
               KitError(source);
    return std::nullopt;
  }
  if (gaveUp != nullptr) *gaveUp = reader.gaveUp;
  if (!reader.problem.empty()) {
    *problem = reader.problem;
    return std::nullopt;
  }
  return std::move(reader.state);
}

}  // namespace vx::tesk
