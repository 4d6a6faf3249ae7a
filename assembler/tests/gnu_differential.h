// GNU mode held against GNU as on generated input. A generator makes, from
// a seeded random source, one small source text GNU as takes; each text is
// assembled by powerpc-linux-gnu-as and by the assembler in GNU mode (as
// `vxasm --gnu` runs it), and the two objects are read back into the same
// summary: the header's flags and ABI, the order of the sections (a link
// lays them out so) and the bytes of each, the relocation tables' headers,
// the relocations in their tables' order by what they reach (a local label
// and its section's symbol with the label's offset reach the same byte)
// and the symbols. A text both take must give the same
// summary; one GNU as takes and GNU mode refuses fails too, unless its
// generator says refusals are still to mend.
//
// To add generators: write functions `std::string F(std::mt19937& rng)`
// and a TEST_F of GnuDifferential that calls Check with their rows.
//
// Each test runs its fixed texts unless told otherwise, so that a run is
// the same everywhere. Two environment variables widen a hunt by hand:
// VX_GNU_SEED=N draws other texts (mixed into every generator's seed, the
// mutants' and csmith's), VX_GNU_SCALE=K draws K times as many.
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <optional>
#include <random>
#include <span>
#include <string>
#include <vector>

#include "language_helpers.h"

namespace vx::assembler::testing {

// A generator's draws: a number below n, a chance in a hundred, one of a
// list of texts.
inline int Draw(std::mt19937& rng, int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); }
inline bool Chance(std::mt19937& rng, int percent) { return Draw(rng, 100) < percent; }
template <size_t N>
std::string Pick(std::mt19937& rng, const char* const (&items)[N]) {
  return items[Draw(rng, static_cast<int>(N))];
}

// VX_GNU_SEED, when set: a number mixed into the seeds; VX_GNU_SCALE:
// how many times the fixed count of texts to draw (1 when not set).
inline std::optional<uint32_t> HuntSeed() {
  const char* n = std::getenv("VX_GNU_SEED");
  if (n == nullptr) return std::nullopt;
  return static_cast<uint32_t>(std::strtoul(n, nullptr, 10));
}
inline int HuntScale() {
  const char* k = std::getenv("VX_GNU_SCALE");
  return k != nullptr && std::atoi(k) > 0 ? std::atoi(k) : 1;
}

// The seed of a fixed generator's case: its own numbers, and VX_GNU_SEED
// after them when set.
inline std::seed_seq CaseSeed(std::vector<uint32_t> numbers) {
  if (const std::optional<uint32_t> extra = HuntSeed()) numbers.push_back(*extra);
  return std::seed_seq(numbers.begin(), numbers.end());
}

// One generator: each of `cases` texts comes from a source seeded by the
// generator's name and the case's number, so that a row keeps its texts
// whatever rows are added beside it.
struct GeneratorRow {
  const char* name;
  std::string (*make)(std::mt19937& rng);
  int cases = 20;
  bool refusalsAllowed = false;  // GNU mode may still refuse some texts
};

// What the object holds, one line a fact, in an order both assemblers
// share: the header's flags, sections by name, relocations as listed,
// symbols by name.
inline std::string ObjectSummary(const ElfFile& f) {
  using namespace vx::target;
  auto sectionName = [&](uint32_t index) -> std::string {
    if (index == 0) return "UND";
    if (index == 0xFFF1) return "ABS";
    if (index == 0xFFF2) return "COM";
    return index < f.sections.size() ? f.sections[index].name : "?" + std::to_string(index);
  };
  auto hex = [](uint64_t v) {
    char b[20];
    std::snprintf(b, sizeof b, "%llx", static_cast<unsigned long long>(v));
    return std::string(b);
  };
  struct Sym {
    std::string name;
    uint32_t value, size, shndx;
    uint8_t info, other;
  };
  std::vector<Sym> symbols;
  for (const ElfSection& s : f.sections) {
    if (s.type != kShtSymtab) continue;
    const std::vector<uint8_t>& names = f.sections[s.link].bytes;
    for (size_t at = s.offset + 16; at + 16 <= s.offset + s.size; at += 16) {
      uint32_t n = f.U32(at);
      symbols.push_back({n < names.size() ? std::string(reinterpret_cast<const char*>(names.data()) + n) : "?",
                         f.U32(at + 4), f.U32(at + 8), f.U16(at + 14), f.raw[at + 12], f.raw[at + 13]});
    }
  }
  // Each member of a COMDAT group, by its header's index: the group's name.
  std::map<uint32_t, std::string> groupOf;
  for (const ElfSection& s : f.sections) {
    if (s.type != kShtGroup) continue;
    const std::string signature = s.info >= 1 && s.info - 1 < symbols.size() ? symbols[s.info - 1].name : "?";
    for (size_t at = s.offset + 4; at + 4 <= s.offset + s.size; at += 4) groupOf[f.U32(at)] = signature;
  }
  std::map<std::string, std::string> lines;  // sorted by what they say
  lines["0"] = "header flags " + hex(f.U32(36)) + " ABI " + hex(f.raw[7]);
  // A relocation reaches a named global or undefined symbol plus the
  // addend, or else a place in a section: the lines of one table, in its
  // order, naming its section `target`.
  auto relocations = [&](const ElfSection& s, const std::string& target) {
    std::vector<std::string> out;
    for (size_t at = s.offset; at + 12 <= s.offset + s.size; at += 12) {
      uint32_t offset = f.U32(at), info = f.U32(at + 4);
      int32_t addend = static_cast<int32_t>(f.U32(at + 8));
      uint32_t index = info >> 8;
      std::string reach = "?";
      if (index > 0 && index - 1 < symbols.size()) {
        const Sym& y = symbols[index - 1];
        // A local label of a group's section or of a `.gnu.linkonce.` one
        // is no place: GNU as names it.
        const bool dropped =
            groupOf.count(y.shndx) || sectionName(y.shndx).starts_with(".gnu.linkonce");
        bool named = (y.info >> 4) != kStbLocal || y.shndx == 0 || y.shndx >= 0xFF00 ||
                     (dropped && (y.info & 0xF) != kSttSection);
        reach = named ? y.name + "+" + hex(static_cast<uint32_t>(addend))
                      : sectionName(y.shndx) + "+" + hex(static_cast<uint32_t>(y.value + addend));
      } else if (index == 0) {
        reach = "+" + hex(static_cast<uint32_t>(addend));
      }
      out.push_back("reloc " + target + "+" + hex(offset) + " type " + std::to_string(info & 0xFF) +
                    " reaches " + reach);
    }
    return out;
  };
  std::map<uint32_t, uint32_t> relocationsOf;  // a section's index: its table's
  for (uint32_t index = 0; index < f.sections.size(); ++index)
    if (f.sections[index].type == kShtRela) relocationsOf[f.sections[index].info] = index;
  // A section's name with what makes it one of its own beside others of
  // that name, for the relocations that target it.
  std::map<uint32_t, std::string> identity;
  struct Alike {
    std::string contents, line;
    uint32_t index;
    bool linked;
  };
  std::map<std::string, std::vector<Alike>> alike;
  // Sections of contents or room, but the tables that only describe the
  // rest; alignment is left out (it is listed as a difference).
  for (uint32_t index = 0; index < f.sections.size(); ++index) {
    const ElfSection& s = f.sections[index];
    if (s.type == kShtNull || s.type == kShtSymtab || s.type == kShtStrtab || s.type == kShtRela ||
        s.type == kShtGroup || s.size == 0)
      continue;
    // A name in a group and outside it, or in two groups, is two sections;
    // so is a name with and without the flag that keeps it from a link's
    // garbage collection.
    const std::string group = groupOf.count(index) ? " group " + groupOf[index] : "";
    // A section that follows another names it; one bound to a memory
    // names the memory's number: each is a section of its own.
    std::string linked;
    if (s.flags & 0x80)
      linked += " linked to " + (s.link == 0 ? std::string("none")
                                             : sectionName(s.link) + (groupOf.count(s.link) ? " of " + groupOf[s.link] : ""));
    if (s.flags & 0x01000000) linked += " memory " + hex(s.info);
    std::string line = "section " + s.name + group + " type " + hex(s.type) + " flags " + hex(s.flags) +
                       linked + " size " + hex(s.size);
    if (s.type != kShtNobits) line += " bytes " + Hex(s.bytes);
    std::string contents = line;
    if (relocationsOf.count(index))
      for (const std::string& r : relocations(f.sections[relocationsOf[index]], "")) contents += "\n" + r;
    alike[s.name + group + " " + hex(s.flags) + linked].push_back({contents, line, index, !linked.empty()});
  }
  // Sections alike in all that (`unique` makes them) are told apart by
  // what they hold, whatever their order in the file; `listed` keeps
  // that order.
  std::map<uint32_t, std::string> listed;
  for (auto& [key, sections] : alike) {
    std::sort(sections.begin(), sections.end(),
              [](const Alike& a, const Alike& b) { return a.contents < b.contents; });
    for (size_t n = 0; n < sections.size(); ++n) {
      const std::string numbered = n == 0 ? key : key + " #" + std::to_string(n + 1);
      lines["1 " + numbered] = sections[n].line;
      if (sections[n].linked || sections.size() > 1) identity[sections[n].index] = numbered;
      listed[sections[n].index] = numbered;
    }
  }
  std::string order = "sections in order:";
  for (const auto& [index, name] : listed) order += " " + name;
  lines["0 order"] = order;
  for (const ElfSection& s : f.sections) {
    if (s.type != kShtRela) continue;
    const std::string target = identity.count(s.info) ? identity[s.info] : sectionName(s.info);
    // A reader takes sh_info for a section's index by the flag.
    lines["2 " + target] = "relocations of " + target + " flags " + hex(s.flags) + " entry size " +
                           hex(s.entsize) + " linked to " + sectionName(s.link);
    size_t k = 0;
    for (const std::string& line : relocations(s, target)) lines["2 " + target + " " + std::to_string(k++)] = line;
  }
  std::multimap<std::string, std::string> named;
  for (const Sym& y : symbols) {
    uint8_t type = y.info & 0xF;
    if (type == kSttSection && (y.value != 0 || y.size != 0))
      named.emplace(y.name, "section symbol of " + sectionName(y.shndx) + " value " + hex(y.value) +
                                " size " + hex(y.size));
    if (type == kSttSection || type == kSttFile) continue;
    named.emplace(y.name, "symbol " + y.name + " in " + sectionName(y.shndx) + " value " + hex(y.value) + " size " +
                              hex(y.size) + " type " + std::to_string(type) + " bind " +
                              std::to_string(y.info >> 4) + " visibility " + std::to_string(y.other & 3));
  }
  size_t k = 0;
  for (const auto& [name, line] : named) lines["3 " + name + " " + std::to_string(k++)] = line;
  std::string out;
  for (const auto& [key, line] : lines) out += line + "\n";
  return out;
}

class GnuDifferential : public AssemblerHost {
 protected:
  static constexpr const char* kGnuAs = "/usr/bin/powerpc-linux-gnu-as";

  void SetUp() override {
    if (!std::filesystem::exists(kGnuAs)) GTEST_SKIP() << kGnuAs << " is not installed";
  }

  // The panels `vxasm --gnu` assembles with.
  static StandardPanels GnuModePanels() {
    StandardPanels p;
    p.gnuMode = p.space = p.caseSensitive = true;
    return p;
  }

  // Each row's texts through both assemblers; every difference is a
  // failure that quotes the text.
  void Check(std::span<const GeneratorRow> rows) {
    for (const GeneratorRow& row : rows) {
      int taken = 0;
      const int cases = row.cases * HuntScale();
      for (int i = 0; i < cases; ++i) {
        std::seed_seq seed = CaseSeed(
            {static_cast<uint32_t>(std::hash<std::string>{}(row.name)), static_cast<uint32_t>(i)});
        std::mt19937 rng(seed);
        const std::string source = row.make(rng);
        SCOPED_TRACE(std::string(row.name) + " case " + std::to_string(i) + ":\n" + source);
        if (CompareOne(source, row.refusalsAllowed)) ++taken;
        if (::testing::Test::HasFailure()) return;
      }
      // A generator whose texts GNU as refuses tests nothing.
      EXPECT_GT(taken, cases / 2) << row.name << ": GNU as took " << taken << " of " << cases;
    }
  }

  // True when GNU as took the text; `flags` are GNU as's besides.
  bool CompareOne(const std::string& source, bool refusalAllowed, const std::vector<std::string>& flags = {}) {
    scratch_.Write("gnu.s", source);
    std::vector<std::string> command = {kGnuAs};
    command.insert(command.end(), flags.begin(), flags.end());
    command.insert(command.end(), {"-o", scratch_ / "gnu.o", scratch_ / "gnu.s"});
    auto g = vx::testing::RunProgram(command, scratch_.path());
    if (g.exitCode != 0) return false;
    Assembly a = Assemble(source, GnuModePanels());
    if (a.object.empty()) {
      std::string said;
      for (const Message& m : a.messages) said += std::to_string(m.line) + ": " + m.text + "\n";
      EXPECT_TRUE(refusalAllowed) << "GNU as takes it, GNU mode refuses it:\n" << said;
      return true;
    }
    std::string gnuBytes = vx::testing::ReadText(scratch_ / "gnu.o");
    auto gf = ElfFile::Read(std::vector<uint8_t>(gnuBytes.begin(), gnuBytes.end()));
    auto of = ElfFile::Read(a.object);
    EXPECT_TRUE(gf && of);
    if (gf && of) {
      EXPECT_EQ(ObjectSummary(*of), ObjectSummary(*gf));
    }
    return true;
  }
};

}  // namespace vx::assembler::testing
