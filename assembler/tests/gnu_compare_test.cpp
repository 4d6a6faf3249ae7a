// Every opcode row and every simplified mnemonic, assembled by us and by
// GNU as for PowerPC (-many -mgekko -mregnames) from the same lines; the
// words must agree except where a difference is listed with its reason.
#include <functional>
#include <map>
#include <random>
#include <set>
#include <span>
#include <sstream>

#include "assembler_fixture.h"
#include "gnu_differential.h"
#include "instruction_tables.h"

namespace vx::assembler::testing {
namespace {

constexpr const char* kGnuAs = "/usr/bin/powerpc-linux-gnu-as";

// Rows whose words differ from GNU's, or that GNU does not take, and why.
const std::map<std::string, std::string>& ListedDifferences();

std::string SlotOperand(const OperandSlot& s, size_t i, const std::string& mnemonic) {
  uint32_t mask = s.width >= 32 ? 0xFFFFFFFFu : (1u << s.width) - 1;
  switch (s.kind) {
    case OperandKind::kGpr: return "r" + std::to_string(3 + i);
    case OperandKind::kBaseGpr: return "(r1)";
    case OperandKind::kFpr: return "f" + std::to_string(1 + i);
    case OperandKind::kVr: return "v" + std::to_string(1 + i);
    case OperandKind::kEitherSignImmediate: return "0x1234";
    case OperandKind::kSignedImmediate: return s.width == 16 ? "-8" : "-3";
    case OperandKind::kUnsignedImmediate: return "3";
    case OperandKind::kNumber: case OperandKind::kCrField: case OperandKind::kCrBit: {
      uint32_t v = (static_cast<uint32_t>(i) * 7 + 3) % (mask + 1);
      if (mask == 1) v = 1;
      if (mnemonic.starts_with("bc") && i == 0) v = 12;
      return std::to_string(v);
    }
    case OperandKind::kCount: return "4";  // one register, so rA stays outside the range loaded
    case OperandKind::kAbsoluteTarget: return "0x100";
    case OperandKind::kRelativeTarget: return "t0";
    case OperandKind::kDisplacement: return "8";
    case OperandKind::kSpr: return "272";
    case OperandKind::kGqr: return "3";
    case OperandKind::kTimeBase: return "268";
    case OperandKind::kSegmentRegister: return "5";
    case OperandKind::kMask6: return "37";
    case OperandKind::kShift6: return "41";
    default: return "?";
  }
}

// Operand texts joined, with a displacement and its base written d(rA).
std::string Join(const std::vector<std::string>& ops, const std::vector<bool>& base) {
  std::string out;
  for (size_t i = 0; i < ops.size(); ++i) {
    if (base[i] && i > 0) {
      out += ops[i];
      continue;
    }
    if (!out.empty()) out += ",";
    out += ops[i];
  }
  return out;
}

// The row's mnemonic with an operand for each slot written, by `operand`
// (the fixed ones unless told).
std::string OpcodeLine(const OpcodeRow& row,
                       const std::function<std::string(const OperandSlot&, size_t)>& operand = {}) {
  std::vector<std::string> ops;
  std::vector<bool> base;
  const OperandSlot* slots = kOperandFormats[row.format];
  size_t count = 0;
  while (count < 5 && slots[count].kind != OperandKind::kNoOperand) ++count;
  // dst, dstst and dss are written without their last operand, which the
  // special handling supplies.
  if (row.special == 14 || row.special == 15) --count;
  for (size_t i = 0; i < count; ++i) {
    ops.push_back(operand ? operand(slots[i], i) : SlotOperand(slots[i], i, std::string(row.name)));
    base.push_back(slots[i].kind == OperandKind::kBaseGpr);
  }
  return std::string(row.name) + " " + Join(ops, base);
}

const OpcodeRow* Opcode(std::string_view name) {
  for (const OpcodeRow& r : kOpcodeRows)
    if (r.name == name) return &r;
  return nullptr;
}

std::string SimplifiedLine(const SimplifiedRow& row) {
  const OpcodeRow* target = Opcode(row.target);
  if (target == nullptr) return std::string(row.name) + " ?";
  const OperandSlot* slots = kOperandFormats[target->format];
  bool pairs = false;
  for (const TemplateSlot& t : row.slots)
    if (t.kind >= TemplateKind::kDifference && t.kind <= TemplateKind::kFrom64Sum) pairs = true;
  std::vector<std::string> ops(row.count, "?");
  std::vector<bool> base(row.count, false);
  for (size_t a = 0; a < row.count; ++a) {
    if (pairs && (a == 2 || a == 3)) {
      ops[a] = a == 2 ? "8" : "4";
      continue;
    }
    for (size_t j = 0; j < row.slots.size() && row.slots[j].kind != TemplateKind::kEnd; ++j) {
      const TemplateSlot& t = row.slots[j];
      size_t arg = t.kind == TemplateKind::kBatNumber      ? j
                   : t.kind == TemplateKind::kConditionBit ? 0
                                                           : static_cast<size_t>(t.value);
      if (t.kind == TemplateKind::kLiteral || arg != a) continue;
      if (t.kind == TemplateKind::kArgument) ops[a] = SlotOperand(slots[j], j, std::string(row.target));
      else if (t.kind == TemplateKind::kBaseArgument) {
        ops[a] = "(r" + std::to_string(6 + j) + ")";
        base[a] = true;
      } else if (t.kind == TemplateKind::kConditionBit) ops[a] = "cr1";
      else ops[a] = t.kind == TemplateKind::kBatNumber || t.kind == TemplateKind::kSprgNumber ? "2" : "5";
      break;
    }
  }
  return std::string(row.name) + (ops.empty() ? "" : " " + Join(ops, base));
}

struct Line {
  std::string name;
  std::string text;
};

class GnuCompareTest : public AssemblerHost {
 protected:
  // Words of each line, assembled by GNU as, with the lines it rejects.
  std::map<size_t, uint32_t> Gnu(const std::vector<Line>& lines, std::set<size_t>* rejected) {
    for (int attempt = 0; attempt < 3; ++attempt) {
      std::string src = " .text\nt0: nop\n";
      std::vector<size_t> kept;
      for (size_t i = 0; i < lines.size(); ++i)
        if (!rejected->count(i)) {
          src += " " + lines[i].text + "\n";
          kept.push_back(i);
        }
      scratch_.Write("gnu.s", src);
      auto r = vx::testing::RunProgram({kGnuAs, "-many", "-mgekko", "-mregnames", "-o",
                                        scratch_ / "gnu.o", scratch_ / "gnu.s"},
                                       scratch_.path());
      if (r.exitCode == 0) {
        std::string bytes = vx::testing::ReadText(scratch_ / "gnu.o");
        auto f = ElfFile::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
        std::map<size_t, uint32_t> out;
        if (!f) return out;
        auto words = f->Words(".text");
        for (size_t k = 0; k < kept.size() && k + 1 < words.size(); ++k) out[kept[k]] = words[k + 1];
        return out;
      }
      std::istringstream err(r.err);
      for (std::string l; std::getline(err, l);) {
        size_t c1 = l.find(".s:");
        if (c1 == std::string::npos || l.find("Error") == std::string::npos) continue;
        size_t n = std::stoul(l.substr(c1 + 3));
        if (n >= 3 && n - 3 < kept.size()) rejected->insert(kept[n - 3]);
      }
    }
    return {};
  }

  std::map<size_t, uint32_t> Ours(const std::vector<Line>& lines, std::set<size_t>* rejected) {
    StandardPanels generic;
    generic.processorCode = 20;
    for (int attempt = 0; attempt < 3; ++attempt) {
      std::string src = " .text\nt0: nop\n";
      std::vector<size_t> kept;
      for (size_t i = 0; i < lines.size(); ++i)
        if (!rejected->count(i)) {
          src += " " + lines[i].text + "\n";
          kept.push_back(i);
        }
      Assembly a = Assemble(src, generic);
      std::set<int> bad;
      for (const Message& m : a.messages)
        if (m.level == 2) bad.insert(m.line);
      if (bad.empty()) {
        auto f = ElfFile::Read(a.object);
        std::map<size_t, uint32_t> out;
        if (!f) return out;
        auto words = f->Words(".text");
        for (size_t k = 0; k < kept.size() && k + 1 < words.size(); ++k) out[kept[k]] = words[k + 1];
        return out;
      }
      for (int n : bad)
        if (n >= 3 && static_cast<size_t>(n - 3) < kept.size()) rejected->insert(kept[static_cast<size_t>(n - 3)]);
    }
    return {};
  }

  void SetUp() override {
    if (!std::filesystem::exists(kGnuAs)) GTEST_SKIP() << kGnuAs << " is not installed";
  }

  void Compare(const std::vector<Line>& lines) {
    // Both assemble the same lines, so branch displacements agree: a line
    // either side rejects is left out of both runs.
    std::set<size_t> gnuRejected, ourRejected;
    std::map<size_t, uint32_t> gnu, ours;
    for (int round = 0; round < 4; ++round) {
      std::set<size_t> all = gnuRejected;
      all.insert(ourRejected.begin(), ourRejected.end());
      std::set<size_t> g = all, o = all;
      gnu = Gnu(lines, &g);
      ours = Ours(lines, &o);
      size_t before = gnuRejected.size() + ourRejected.size();
      for (size_t i : g)
        if (!all.count(i)) gnuRejected.insert(i);
      for (size_t i : o)
        if (!all.count(i)) ourRejected.insert(i);
      if (gnuRejected.size() + ourRejected.size() == before) break;
    }
    ASSERT_FALSE(gnu.empty());
    ASSERT_FALSE(ours.empty());
    const auto& listed = ListedDifferences();
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      EXPECT_FALSE(ourRejected.count(i)) << l.text << " is rejected by us";
      bool differs = gnuRejected.count(i) || ourRejected.count(i) || gnu[i] != ours[i];
      bool isListed = listed.count(l.name) != 0;
      if (differs && !isListed) {
        char buf[80];
        std::snprintf(buf, sizeof buf, "ours %08X gnu %08X", ours[i], gnu[i]);
        ADD_FAILURE() << l.text << ": " << (gnuRejected.count(i) ? "GNU rejects it" : buf);
      }
      if (!differs && isListed) ADD_FAILURE() << l.text << " is listed as different but agrees";
    }
  }
};

TEST_F(GnuCompareTest, EveryOpcodeRowEncodesAsGnuAsDoes) {
  std::vector<Line> lines;
  for (const OpcodeRow& r : kOpcodeRows)
    if (r.mask != 0) lines.push_back({std::string(r.name), OpcodeLine(r)});
  EXPECT_EQ(lines.size(), 675u - 4u);
  Compare(lines);
}

TEST_F(GnuCompareTest, EverySimplifiedMnemonicEncodesAsGnuAsDoes) {
  std::vector<Line> lines;
  for (const SimplifiedRow& r : kSimplifiedRows) lines.push_back({std::string(r.name), SimplifiedLine(r)});
  EXPECT_EQ(lines.size(), 446u);
  Compare(lines);
}

// ---------------------------------------------------------------------------
// Random operands: each opcode row and each simplified mnemonic written
// with numbers drawn from a source seeded by its name and the case's
// number, within what its fields hold and at or just past their edges.
// GNU mode (on the Gekko, as `vxasm --gnu` runs) must refuse what GNU as
// -mgekko refuses and take what it takes, and both must store the same
// word; a row that differs must be listed with its reason.

namespace random_operands {

// Rows GNU mode and GNU as -mgekko take or encode otherwise, and why.
const std::map<std::string, std::string>& ListedOperandDifferences();

int64_t Draw(std::mt19937& rng, int64_t low, int64_t high) {
  return std::uniform_int_distribution<int64_t>(low, high)(rng);
}

// A number for a field `width` bits wide, which may be read signed or
// unsigned: mostly one it holds either way, else one at or past an edge.
int64_t FieldNumber(std::mt19937& rng, int width) {
  const int64_t top = int64_t{1} << width, half = top / 2;
  const int64_t edges[] = {-half - 1, -half, -1, 0, 1, half - 1, half, top - 1, top};
  switch (Draw(rng, 0, 3)) {
    case 0: return Draw(rng, -half, -1);
    case 1: return edges[Draw(rng, 0, 8)];
    default: return Draw(rng, 0, top - 1);
  }
}

// A register number: often a low one, so that a base and a target or a
// base and r0 meet; now and then one past the 32 (or 16) there are.
int64_t RegisterNumber(std::mt19937& rng, int64_t count = 32) {
  switch (Draw(rng, 0, 9)) {
    case 0: return Draw(rng, 0, 1) ? -1 : count;
    case 1: case 2: case 3: return Draw(rng, 0, 3);
    default: return Draw(rng, 0, count - 1);
  }
}

// A number written for GNU as and for us: in decimal or hexadecimal.
std::string Number(std::mt19937& rng, int64_t v) {
  if (v < 0 || Draw(rng, 0, 3) != 0) return std::to_string(v);
  char b[24];
  std::snprintf(b, sizeof b, "0x%llx", static_cast<unsigned long long>(v));
  return b;
}

// A register written as its number or its name (r5, %f5).
std::string Register(std::mt19937& rng, int64_t v, const char* letter) {
  if (v < 0 || v > 31 || Draw(rng, 0, 2) == 0) return std::to_string(v);
  return (Draw(rng, 0, 1) ? "%" : "") + std::string(letter) + std::to_string(v);
}

// With `crowded`, registers come from a few at both ends, so that those
// an instruction loads, updates and addresses with meet, and a range of
// registers loaded runs past r31 round to r0.
std::string RandomOperand(const OperandSlot& s, std::mt19937& rng, bool crowded = false) {
  static constexpr int64_t kCrowd[] = {0, 1, 2, 3, 4, 28, 29, 30, 31};
  auto r = [&] { return crowded ? kCrowd[Draw(rng, 0, 8)] : RegisterNumber(rng); };
  switch (s.kind) {
    case OperandKind::kGpr: return Register(rng, r(), "r");
    case OperandKind::kBaseGpr: return "(" + Register(rng, r(), "r") + ")";
    case OperandKind::kFpr: return Register(rng, r(), "f");
    case OperandKind::kVr: return Register(rng, r(), "v");
    case OperandKind::kSegmentRegister: return std::to_string(RegisterNumber(rng, 16));
    case OperandKind::kCount:
      return std::to_string(Draw(rng, 0, 7) == 0 ? Draw(rng, -1, 1) * 17 + 16 : Draw(rng, 1, 32));
    case OperandKind::kRelativeTarget: {
      int64_t d = FieldNumber(rng, s.width) * 4 + (Draw(rng, 0, 9) == 0 ? 2 : 0);
      return d < 0 ? ".-" + std::to_string(-d) : ".+" + std::to_string(d);
    }
    case OperandKind::kAbsoluteTarget:
      return std::to_string(FieldNumber(rng, s.width) * 4 + (Draw(rng, 0, 9) == 0 ? 2 : 0));
    case OperandKind::kTimeBase:
      return std::to_string(Draw(rng, 0, 3) == 0 ? FieldNumber(rng, s.width) : Draw(rng, 268, 269));
    case OperandKind::kMask6: case OperandKind::kShift6: return Number(rng, FieldNumber(rng, 6));
    default: return Number(rng, FieldNumber(rng, s.width));
  }
}

// Argument `a` of a simplified mnemonic: the target's slot it is copied
// to, a condition field, or a number the template computes with.
std::string RandomArgument(const SimplifiedRow& row, const OperandSlot* slots, size_t a, std::mt19937& rng) {
  for (size_t j = 0; j < row.slots.size() && row.slots[j].kind != TemplateKind::kEnd; ++j) {
    const TemplateSlot& t = row.slots[j];
    if (t.kind == TemplateKind::kConditionBit) {
      if (a == 0) return std::to_string(Draw(rng, 0, 9) == 0 ? Draw(rng, 0, 1) * 9 - 1 : Draw(rng, 0, 7));
      continue;
    }
    if ((t.kind == TemplateKind::kBatNumber && j == a) ||
        ((t.kind == TemplateKind::kSprgNumber || t.kind == TemplateKind::kGqrNumber) &&
         static_cast<size_t>(t.value) == a))
      return std::to_string(Draw(rng, -1, 8));
    if (t.kind == TemplateKind::kLiteral || t.kind == TemplateKind::kBatNumber ||
        static_cast<size_t>(t.value) != a)
      continue;
    if (t.kind == TemplateKind::kArgument && j < 5) return RandomOperand(slots[j], rng);
    if (t.kind == TemplateKind::kBaseArgument) return "(" + Register(rng, RegisterNumber(rng), "r") + ")";
    break;
  }
  // A number computed with: a bit or shift count, or an SPRG or BAT
  // number; the rotations of 64 bits reach twice as far.
  const int64_t most = row.target.starts_with("rld") ? 64 : 32;
  return std::to_string(Draw(rng, 0, 4) == 0 ? Draw(rng, -2, 3) : Draw(rng, 0, most + 3));
}

std::string RandomSimplifiedLine(const SimplifiedRow& row, std::mt19937& rng) {
  const OpcodeRow* target = Opcode(row.target);
  const OperandSlot* slots = target != nullptr ? kOperandFormats[target->format] : kOperandFormats[19];
  std::vector<std::string> ops(row.count);
  std::vector<bool> base(row.count, false);
  for (size_t a = 0; a < row.count; ++a) {
    ops[a] = RandomArgument(row, slots, a, rng);
    base[a] = ops[a].front() == '(';
  }
  return std::string(row.name) + (ops.empty() ? "" : " " + Join(ops, base));
}

class GnuOperandTest : public GnuDifferential {
 protected:
  // The lines but those left out, one a line from line 2 on, with the
  // index of each kept.
  static std::string Source(const std::vector<Line>& lines, const std::set<size_t>& left, std::vector<size_t>* kept) {
    std::string src = " .text\n";
    for (size_t i = 0; i < lines.size(); ++i)
      if (!left.count(i)) {
        src += " " + lines[i].text + "\n";
        kept->push_back(i);
      }
    return src;
  }

  // The lines GNU as -mgekko refuses, by index, and the words of the rest.
  void RunGnu(const std::vector<Line>& lines, const std::set<size_t>& left, std::set<size_t>* refused,
              std::map<size_t, uint32_t>* words, std::map<size_t, std::string>* said) {
    std::vector<size_t> kept;
    scratch_.Write("gnu.s", Source(lines, left, &kept));
    auto r = vx::testing::RunProgram(
        {kGnuAs, "-mgekko", "-mregnames", "-o", scratch_ / "gnu.o", scratch_ / "gnu.s"}, scratch_.path());
    std::istringstream err(r.err);
    for (std::string l; std::getline(err, l);) {
      size_t c1 = l.find(".s:");
      if (c1 == std::string::npos || l.find("Error") == std::string::npos) continue;
      size_t n = std::stoul(l.substr(c1 + 3));
      if (n >= 2 && n - 2 < kept.size()) {
        refused->insert(kept[n - 2]);
        (*said)[kept[n - 2]] = l.substr(l.find("Error"));
      }
    }
    if (r.exitCode != 0) return;
    std::string bytes = vx::testing::ReadText(scratch_ / "gnu.o");
    auto f = ElfFile::Read(std::vector<uint8_t>(bytes.begin(), bytes.end()));
    if (!f) return;
    auto w = f->Words(".text");
    for (size_t k = 0; k < kept.size() && k < w.size(); ++k) (*words)[kept[k]] = w[k];
  }

  void RunOurs(const std::vector<Line>& lines, const std::set<size_t>& left, std::set<size_t>* refused,
               std::map<size_t, uint32_t>* words, std::map<size_t, std::string>* said) {
    std::vector<size_t> kept;
    Assembly a = Assemble(Source(lines, left, &kept), GnuModePanels());
    for (const Message& m : a.messages)
      if (m.level == 2 && m.line >= 2 && static_cast<size_t>(m.line - 2) < kept.size()) {
        refused->insert(kept[static_cast<size_t>(m.line - 2)]);
        (*said)[kept[static_cast<size_t>(m.line - 2)]] = m.text;
      }
    auto f = ElfFile::Read(a.object);
    if (!f) return;
    auto w = f->Words(".text");
    for (size_t k = 0; k < kept.size() && k < w.size(); ++k) (*words)[kept[k]] = w[k];
  }

  // Every line by both: first what each refuses, then the words of the
  // lines both take (a branch target is written from `.`, so a line's
  // word does not hang on the lines before it).
  void Compare(const std::vector<Line>& lines) {
    std::set<size_t> gnuRefused, ourRefused;
    std::map<size_t, uint32_t> gnu, ours;
    std::map<size_t, std::string> gnuSaid, said;
    RunGnu(lines, {}, &gnuRefused, &gnu, &gnuSaid);
    RunOurs(lines, {}, &ourRefused, &ours, &said);
    std::set<size_t> either = gnuRefused;
    either.insert(ourRefused.begin(), ourRefused.end());
    gnu.clear();
    ours.clear();
    std::set<size_t> again;
    std::map<size_t, std::string> none;
    RunGnu(lines, either, &again, &gnu, &none);
    ASSERT_TRUE(again.empty()) << lines[*again.begin()].text << " is refused by GNU as only among others";
    RunOurs(lines, either, &again, &ours, &none);
    ASSERT_TRUE(again.empty()) << lines[*again.begin()].text << " is refused by us only among others";
    const auto& listed = ListedOperandDifferences();
    std::map<std::string, std::string> firstDifference;  // by row
    std::set<std::string> agreeing;
    for (size_t i = 0; i < lines.size(); ++i) {
      const Line& l = lines[i];
      std::string what;
      if (gnuRefused.count(i) && !ourRefused.count(i)) what = "GNU as refuses it (" + gnuSaid[i] + "), GNU mode takes it";
      else if (!gnuRefused.count(i) && ourRefused.count(i)) what = "GNU as takes it, GNU mode refuses it: " + said[i];
      else if (!gnuRefused.count(i) && gnu[i] != ours[i]) {
        char buf[64];
        std::snprintf(buf, sizeof buf, "ours %08X, GNU as %08X", ours[i], gnu[i]);
        what = buf;
      }
      // A row agrees where it is taken alike; refused by both, it shows
      // nothing of a listed difference.
      if (what.empty()) {
        if (!gnuRefused.count(i)) agreeing.insert(l.name);
      } else if (!firstDifference.count(l.name)) firstDifference[l.name] = l.text + ": " + what;
    }
    for (const auto& [name, difference] : firstDifference)
      if (!listed.count(name)) ADD_FAILURE() << difference;
    for (const auto& [name, reason] : listed)
      if (agreeing.count(name) && !firstDifference.count(name)) ADD_FAILURE() << name << " is listed as different but agrees";
  }

  static constexpr int kCases = 4;  // lines a row gets
};

std::mt19937 CaseSource(std::string_view name, int k) {
  std::seed_seq seed{static_cast<uint32_t>(std::hash<std::string_view>{}(name)), static_cast<uint32_t>(k)};
  return std::mt19937(seed);
}

TEST_F(GnuOperandTest, EveryOpcodeRowTakesAndRefusesRandomOperandsAsGnuAsDoes) {
  std::vector<Line> lines;
  for (const OpcodeRow& r : kOpcodeRows)
    for (int k = 0; r.mask != 0 && k < kCases; ++k) {
      std::mt19937 rng = CaseSource(r.name, k);
      lines.push_back({std::string(r.name), OpcodeLine(r, [&](const OperandSlot& slot, size_t) { return RandomOperand(slot, rng); })});
    }
  Compare(lines);
}

// Every load and store with its registers crowded together: update
// forms that would update r0 or the register loaded, lmw and the string
// loads whose registers loaded take in the address.
TEST_F(GnuOperandTest, LoadsAndStoresRefuseTheRegistersGnuAsRefuses) {
  std::vector<Line> lines;
  for (const OpcodeRow& r : kOpcodeRows)
    for (int k = 0; r.mask != 0 && (r.name.starts_with("l") || r.name.starts_with("st") || r.name.starts_with("psq_")) &&
                    k < kCases * 8;
         ++k) {
      std::mt19937 rng = CaseSource(std::string(r.name) + " crowded", k);
      lines.push_back({std::string(r.name),
                       OpcodeLine(r, [&](const OperandSlot& slot, size_t) { return RandomOperand(slot, rng, true); })});
    }
  Compare(lines);
}

TEST_F(GnuOperandTest, EverySimplifiedMnemonicTakesAndRefusesRandomNumbersAsGnuAsDoes) {
  std::vector<Line> lines;
  for (std::span<const SimplifiedRow> rows : {kSimplifiedRows, kGekkoSimplifiedRows})
    for (const SimplifiedRow& r : rows)
      for (int k = 0; k < kCases; ++k) {
        std::mt19937 rng = CaseSource(r.name, k);
        lines.push_back({std::string(r.name), RandomSimplifiedLine(r, rng)});
      }
  Compare(lines);
}

// Lines of hand-written start-up and hardware code: a hardware register's
// address reached from its high half (`lis 4,0xCC00` then `lwz
// 5,0xCC00C000@l(4)`), whose low half reads signed wherever the field is
// signed, and the Gekko's own registers by name (every line of GNU as's
// Gekko and Broadway test, with GQR numbers past the eight).
TEST_F(GnuOperandTest, HalvesOfConstantsAndTheGekkosRegistersAreGnuAsS) {
  const char* const kLines[] = {
      "lwz 5,0xCC00C000@l(4)", "addi 3,3,0x8000F000@l", "li 3,0xFFFF0000@h", "addic 3,3,0x8000@l",
      "mulli 3,3,0x8000@l", "subfic 3,3,0x8000@l", "twi 3,3,0x8000@l", "la 3,0x8000@l(3)",
      "stw 3,0x8000@l(3)", "subi 3,3,0x8001@l", "subi 3,3,0x8000@l", "subic 3,3,0x8001@l",
      "subis 3,3,0x8000@l", "ori 3,3,0x8000@l", "ori 3,3,-1@l", "andi. 3,3,0xffff@h", "lis 3,0x8000@l",
      "lis 3,0xC000F000@ha", "cmplwi 3,0x8000@l", "cmpwi 3,0x8000@l", "cmpi 0,3,0x8000@l",
      "addis 3,3,0x8000@h", "li 3,(0x8000)@l", "li 3,-1@l", "li 3,0x12345678@ha", "addic. 3,3,0xfff0@l",
      "psq_l 1,0xff8@l(3),0,0", "li 3,0x8000", "lwz 5,0xC000(4)",
      "mfiabr 0", "mtiabr 1", "mfdabr 2", "mtdabr 3", "mfgqr 4,0", "mfgqr 11,7", "mtgqr 0,4",
      "mtgqr 7,11", "mfgqr 3,8", "mtgqr -1,3", "mfwpar 12", "mtwpar 13", "mfdmal 14", "mtdmal 15",
      "mfdmau 16", "mtdmau 17", "mfhid0 18", "mthid0 19", "mfhid1 20", "mthid1 21", "mfhid2 22",
      "mthid2 23", "mfhid4 24", "mthid4 25", "mthid0 32", "mfibatu 0,0", "mtdbatl 7,31",
      "sync 0", "sync 2",
  };
  std::vector<Line> lines;
  for (const char* l : kLines) lines.push_back({l, l});
  Compare(lines);
}

// The rotate-and-mask mnemonics over every pair of numbers from -2 to 35:
// each number within what GNU as takes of it, at its edges and past them,
// and every computed field that wraps past 31.
TEST_F(GnuOperandTest, RotateAndMaskMnemonicsTakeTheNumbersGnuAsTakes) {
  const char* const kPairs[] = {"extlwi", "extrwi", "inslwi", "insrwi", "clrlslwi", "extlwi.", "insrwi."};
  const char* const kSingles[] = {"rotlwi", "rotrwi", "slwi", "srwi", "clrlwi", "clrrwi", "srwi."};
  std::vector<Line> lines;
  for (const char* m : kPairs)
    for (int n = -2; n <= 35; ++n)
      for (int b = -2; b <= 35; ++b)
        lines.push_back({m, std::string(m) + " 3,4," + std::to_string(n) + "," + std::to_string(b)});
  for (const char* m : kSingles)
    for (int n = -2; n <= 35; ++n) lines.push_back({m, std::string(m) + " 3,4," + std::to_string(n)});
  Compare(lines);
}

const std::map<std::string, std::string>& ListedOperandDifferences() {
  static const std::string kTimeBase = "GNU as -mgekko does not know it (-many does); the Gekko reads its time base so";
  static const std::string kTlb = "GNU as -mgekko takes the 603's TLB instructions; the Gekko has none of them";
  static const std::string kDoubleword =
      "GNU as -mgekko refuses a 64-bit compare; GNU mode takes every simplified mnemonic whatever the processor";
  static const std::string kOtherRegister =
      "a register of the 40x or 601, which GNU as -mgekko does not name; GNU mode takes every simplified mnemonic "
      "whatever the processor";
  static const std::map<std::string, std::string> listed = {
      {"mftb", kTimeBase}, {"mftbu", kTimeBase},
      {"tlbia", kTlb}, {"tlbld", kTlb}, {"tlbli", kTlb},
      {"cmpd", kDoubleword}, {"cmpdi", kDoubleword}, {"cmpld", kDoubleword}, {"cmpldi", kDoubleword},
      {"mfasr", kOtherRegister}, {"mfcdbcr", kOtherRegister}, {"mfdac1", kOtherRegister},
      {"mfdac2", kOtherRegister}, {"mfdbsr", kOtherRegister}, {"mfdccr", kOtherRegister},
      {"mfdear", kOtherRegister}, {"mfesr", kOtherRegister}, {"mfevpr", kOtherRegister},
      {"mfiac1", kOtherRegister}, {"mfiac2", kOtherRegister}, {"mficcr", kOtherRegister},
      {"mficdbdr", kOtherRegister}, {"mfpbl1", kOtherRegister}, {"mfpbl2", kOtherRegister},
      {"mfpbu1", kOtherRegister}, {"mfpbu2", kOtherRegister}, {"mfsrr2", kOtherRegister},
      {"mfsrr3", kOtherRegister}, {"mftbhi", kOtherRegister}, {"mftblo", kOtherRegister},
      {"mftcr", kOtherRegister}, {"mftsr", kOtherRegister}, {"mtasr", kOtherRegister},
      {"mtcdbcr", kOtherRegister}, {"mtdac1", kOtherRegister}, {"mtdac2", kOtherRegister},
      {"mtdbsr", kOtherRegister}, {"mtdccr", kOtherRegister}, {"mtdear", kOtherRegister},
      {"mtesr", kOtherRegister}, {"mtevpr", kOtherRegister}, {"mtiac1", kOtherRegister},
      {"mtiac2", kOtherRegister}, {"mticcr", kOtherRegister}, {"mticdbdr", kOtherRegister},
      {"mtpbl1", kOtherRegister}, {"mtpbl2", kOtherRegister}, {"mtpbu1", kOtherRegister},
      {"mtpbu2", kOtherRegister}, {"mtsrr2", kOtherRegister}, {"mtsrr3", kOtherRegister},
      {"mttbhi", kOtherRegister}, {"mttblo", kOtherRegister}, {"mttcr", kOtherRegister},
      {"mttsr", kOtherRegister},
  };
  return listed;
}

}  // namespace random_operands

const std::map<std::string, std::string>& ListedDifferences() {
  static const std::string kBookE =
      "GNU gives the name the Book E number; the 401/403 register is numbered as in our table";
  static const std::string k602 = "a 602 instruction that GNU as does not know";
  static const std::map<std::string, std::string> listed = {
      {"dcread", "GNU -many takes the later embedded cores' extended opcode 326; the 401/403 use 486"},
      {"icbt", "GNU -many takes the Book E form (extended opcode 22); the 401/403 use 262"},
      {"dsa", k602}, {"esa", k602}, {"mfrom", k602},
      {"mftb", "GNU -many writes mftb as mfspr; the 60x and 750 need mftb's own extended opcode 371"},
      {"mftbu", "GNU -many writes mftbu as mfspr; the 60x and 750 need mftb's extended opcode 371"},
      {"mfdac1", kBookE}, {"mfdac2", kBookE}, {"mfdbsr", kBookE}, {"mfdear", kBookE},
      {"mfesr", kBookE}, {"mfiac1", kBookE}, {"mfiac2", kBookE}, {"mftcr", kBookE},
      {"mftsr", kBookE}, {"mtdac1", kBookE}, {"mtdac2", kBookE}, {"mtdbsr", kBookE},
      {"mtdear", kBookE}, {"mtesr", kBookE}, {"mtiac1", kBookE}, {"mtiac2", kBookE},
      {"mttcr", kBookE}, {"mttsr", kBookE},
  };
  return listed;
}

}  // namespace
}  // namespace vx::assembler::testing
