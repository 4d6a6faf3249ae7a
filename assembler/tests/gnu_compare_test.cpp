// Every opcode row and every simplified mnemonic, assembled by us and by
// GNU as for PowerPC (-many -mgekko -mregnames) from the same lines; the
// words must agree except where a difference is listed with its reason.
#include <map>
#include <set>
#include <sstream>

#include "assembler_fixture.h"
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

std::string OpcodeLine(const OpcodeRow& row) {
  std::vector<std::string> ops;
  std::vector<bool> base;
  const OperandSlot* slots = kOperandFormats[row.format];
  size_t count = 0;
  while (count < 5 && slots[count].kind != OperandKind::kNoOperand) ++count;
  // dst, dstst and dss are written without their last operand, which the
  // special handling supplies.
  if (row.special == 14 || row.special == 15) --count;
  for (size_t i = 0; i < count; ++i) {
    ops.push_back(SlotOperand(slots[i], i, std::string(row.name)));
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
