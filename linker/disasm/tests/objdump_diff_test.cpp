// The disassembler against GNU objdump for PowerPC: every primary and
// extended opcode with the fields the decoder ignores left zero, and a large
// sample of random words, under several processor selections. A normaliser
// maps objdump's spellings to ours; every difference that remains must be
// one of the known differences listed below, each with its reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "disasm_helpers.h"
#include "vx/testing/test_support.h"

namespace vx::disasm {
namespace {

using testing::Disassemble;
using testing::Result;

// Compare looks for the program at this fixed path and skips the test when it is absent, so a
// machine without it reports a skip instead of a failure.
constexpr const char* kObjdump = "/usr/bin/powerpc-linux-gnu-objdump";

// One processor selection stated twice, once as objdump's -M text and once as our option bits.
// Both must describe the same machine, or the comparison reports differences that belong to the
// table and not to a decoder. The name is more than a label: Power4Hints and the
// prefixed-instruction rule test it for "64".
struct Mode {
  const char* name;
  const char* objdumpOptions;  // -M
  DisassemblerOptions ours;
};

// Added to the mode's own options both in Compare and in DiffCase::OursWith. A second decode made
// without these bits could differ from objdump in spelling alone, and the rules that rely on it
// would stop matching.
constexpr DisassemblerOptions kCompared = kOptionCStyleNumbers | kOptionPlainRegisters;
// The little-endian entry passes objdump the same -M text as the first one. RunObjdump derives the
// byte order of the file and the -EL switch from kOptionLittleEndian in our options.
const Mode kModes[] = {
    {"gekko", "gekko", processor::kGekko},
    {"750cl", "750cl", processor::kGekko | processor::k750},
    {"7400", "7400", processor::k7400},
    {"64", "64", processor::k64Bit | kOption64Bit},
    {"gekko-basic", "gekko,raw", processor::kGekko | kOptionBasicMnemonics},
    {"gekko-little-endian", "gekko", processor::kGekko | kOptionLittleEndian},
};
bool Power4Hints(const Mode& m) { return std::string(m.name) == "64"; }

// Relative branch targets as absolute addresses, the way objdump shows them.
const char* AbsoluteTargets(std::intptr_t, const std::uint8_t*, std::intptr_t, std::uint8_t kind,
                            std::int32_t value, std::uint16_t, char* scratch) {
  // The text gets a 0x prefix so that ParseInt reads it in base 16 and the target then compares by
  // value. Lookups of other kinds get no text from here.
  if (kind != kLookupBranchTarget) return nullptr;
  std::snprintf(scratch, kLookupScratchSize, "0x%x", static_cast<unsigned>(value));
  return scratch;
}

// ---------------------------------------------------------------- normaliser

std::string Lower(std::string s) {
  // The detour through unsigned char is needed because std::tolower is undefined for negative
  // values other than EOF, which a plain char may hold.
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Cuts at each separator without trimming. An empty string gives no parts, so an instruction
// without operands has an empty list, while "a," gives "a" and an empty second part.
std::vector<std::string> Split(const std::string& s, char sep) {
  std::vector<std::string> parts;
  if (s.empty()) return parts;
  std::string cur;
  for (char c : s) {
    if (c == sep) {
      parts.push_back(cur);
      cur.clear();
    } else {
      cur += c;
    }
  }
  parts.push_back(cur);
  return parts;
}

// Accepts a token only when the whole of it is a number: an optional minus sign, then decimal
// digits or 0x and hex digits. On failure v is left as it was. Letters without 0x are refused, so
// a word made of hex digits, such as "add", stays text.
bool ParseInt(const std::string& s, long long& v) {
  if (s.empty()) return false;
  std::size_t i = s[0] == '-' ? 1 : 0;
  if (i >= s.size()) return false;
  int base = 10;
  if (s.size() > i + 2 && s[i] == '0' && s[i + 1] == 'x') {
    base = 16;
    i += 2;
  }
  for (std::size_t j = i; j < s.size(); ++j)
    if (!std::isxdigit(static_cast<unsigned char>(s[j])) ||
        (base == 10 && !std::isdigit(static_cast<unsigned char>(s[j]))))
      return false;
  // The digits are converted without their sign, which is applied afterwards: "-0x8" is read as 8
  // in base 16 and then becomes -8. std::stoll throws if the digits do not fit a long long.
  v = std::stoll(s.substr(i), nullptr, base);
  if (s[0] == '-') v = -v;
  return true;
}

// Numbers compare by value; a 16-bit field may be shown signed by one side
// and as its bit pattern by the other.
std::string CanonicalNumber(long long v) {
  // The value is first reduced to 32 bits, then values that could be a 16-bit field are folded to
  // their low half. Thus -8 becomes 0xFFFFFFF8 and then 65528, the same as 0xFFF8, while 0x12340
  // stays 74560. The price is that -1 and 65535 count as equal.
  auto v32 = static_cast<std::uint32_t>(v);
  if (v32 <= 0xFFFF || v32 >= 0xFFFF8000u) return std::to_string(v32 & 0xFFFF);
  return std::to_string(v32);
}

int BitIndex(const std::string& name) {
  // The position in this list is the bit number within a condition field. "un" is a second name
  // for the "so" bit, so index 4 is returned as 3.
  static const char* const kNames[] = {"lt", "gt", "eq", "so", "un"};
  for (int i = 0; i < 5; ++i)
    if (name == kNames[i]) return i == 4 ? 3 : i;
  return -1;
}

// A condition-register bit: objdump's "eq" or "4*cr1+eq", ours "EQ" or "cr1_EQ".
bool CrBit(const std::string& t, int& bit) {
  // Turns either spelling into the bit number 0 to 31 used in the BI field: "4*cr1+eq" and
  // "cr1_eq" both give 4 * 1 + 2 = 6. The names are matched in lower case, so the text must have
  // gone through Lower first. When nothing matches, bit is not written.
  int index = BitIndex(t);
  // The comma operator stores the bit and then returns true. A name without a field belongs to
  // field 0, so the index is already the bit number.
  if (index >= 0) return bit = index, true;
  unsigned field = 0;
  char name[8] = {};
  if (std::sscanf(t.c_str(), "4*cr%u+%2s", &field, name) == 2 && BitIndex(name) >= 0)
    return bit = static_cast<int>(4 * field) + BitIndex(name), true;
  if (std::sscanf(t.c_str(), "cr%u_%2s", &field, name) == 2 && BitIndex(name) >= 0)
    return bit = static_cast<int>(4 * field) + BitIndex(name), true;
  return false;
}

std::string CanonicalToken(const std::string& t) {
  // The tests run from the most to the least specific form, and a token that fits none of them is
  // returned unchanged. Both sides pass through here, so a spelling folded in this function can no
  // longer show up as a difference.
  long long v;
  if (ParseInt(t, v)) return CanonicalNumber(v);
  int bit;
  if (CrBit(t, bit)) return std::to_string(bit);
  if (t == "r0") return "0";  // objdump writes "0" for a base register 0
  unsigned n;
  // The trailing %c in the formats below detects leftover text. "sr3" converts one item and
  // becomes "3", while "sr3x" converts two and is passed on to the later tests.
  char rest;
  // Ours names segment, special and device-control registers and condition
  // fields by prefix; objdump writes bare numbers for most of them.
  for (const char* prefix : {"sr%u%c", "spr%u%c", "dcr%u%c", "cr%u%c"})
    if (std::sscanf(t.c_str(), prefix, &n, &rest) == 1) return std::to_string(n);
  // Floating-point and vector registers keep a prefix, unlike the groups above, so f1 cannot
  // compare equal to the number 1 or to vector register 1. A token already spelled "fp1" fails
  // this scan at the "p" and passes through as it is.
  if (std::sscanf(t.c_str(), "f%u%c", &n, &rest) == 1) return "fp" + std::to_string(n);
  if (std::sscanf(t.c_str(), "v%u%c", &n, &rest) == 1) return "vr" + std::to_string(n);
  auto open = t.find('(');
  if (open != std::string::npos && t.back() == ')') {
    // Displacement and base are separated so that the displacement compares by value: "-8(r1)"
    // becomes "65528(r1)", and "8(0)" becomes just "8".
    std::string base = t.substr(open + 1, t.size() - open - 2);
    std::string disp = CanonicalToken(t.substr(0, open));
    // A displacement off register 0 is an absolute address.
    if (base == "0" || base == "r0") return disp;
    return disp + "(" + base + ")";
  }
  return t;
}

// Expects the mnemonic without a trailing "+" or "-"; callers strip the sign first, since "bc+" is
// not in the set.
bool IsBasicConditional(const std::string& m) {
  static const std::set<std::string> kNames = {"bc",   "bcl",   "bca",   "bcla",
                                               "bclr", "bclrl", "bcctr", "bcctrl"};
  return kNames.count(m) != 0;
}

bool IsConditionalBranch(std::uint32_t word) {
  // Primary opcode 16 is bc. Under primary opcode 19, extended opcode 16 is bclr and 528 is bcctr.
  std::uint32_t op = word >> 26, xo = (word >> 1) & 1023;
  return op == 16 || (op == 19 && (xo == 16 || xo == 528));
}

// Ours spells a basic branch condition as a text; objdump as BO,BI. Both
// become the BO group (the prediction bit is not part of our text) and BI.
std::vector<std::string> OurCondition(std::vector<std::string> ops) {
  if (ops.empty()) return ops;
  static const std::map<std::string, std::pair<int, int>> kGroups = {
      // text -> (group with the true bit name, group with the complement name)
      {"dctr_nzero_and", {8, 0}}, {"dctr_zero_and", {10, 2}}, {"if_not", {4, 4}},  {"if", {12, 12}},
      {"dctr_nzero", {16, 16}},   {"dctr_zero", {18, 18}},    {"always", {20, 20}}};
  // The order follows BitIndex: "ge" negates "lt" (0), "le" negates "gt" (1), "ne" negates "eq"
  // (2) and "ns" negates "so" (3). The position can therefore serve directly as the bit index.
  static const char* const kComplement[] = {"ge", "le", "ne", "ns"};
  auto g = kGroups.find(ops[0]);
  // The condition takes two operands. With fewer there is nothing to translate, and the access to
  // ops[1] below relies on this check.
  if (ops.size() < 2) return ops;
  long long bo;
  int group = -1, bi = -1;
  if (g != kGroups.end()) {
    unsigned field;
    char name[8] = {};
    // The bit name decides which group of the pair applies. "dctr_nzero_and" with "cr1_eq" gives
    // group 8 and BI 6; with "cr1_ne" it gives group 0 and the same BI 6, because the complement
    // name carries the inverted test.
    if (std::sscanf(ops[1].c_str(), "cr%u_%2s", &field, name) == 2) {
      bool complement = false;
      int index = BitIndex(name);
      for (int i = 0; i < 4; ++i)
        if (std::string(name) == kComplement[i]) index = i, complement = true;
      group = complement ? g->second.second : g->second.first;
      bi = static_cast<int>(field * 4) + index;
    } else {
      // A BI shown as a number names no bit state, so there is no complement to detect and the
      // first group of the pair is used.
      group = g->second.first;
      bi = std::stoi(ops[1]);
    }
  } else if (ParseInt(ops[0], bo)) {
    // A BO printed as a number loses its lowest bit here, as it does in TheirCondition, so 12 and
    // 13 both become group 12.
    group = static_cast<int>(bo) & 0x1E;
    bi = std::stoi(ops[1]);
  } else {
    return ops;
  }
  // The "bo" prefix keeps CanonicalToken from reading the group as a plain number, and both sides
  // use it.
  ops[0] = "bo" + std::to_string(group);
  ops[1] = std::to_string(bi);
  return ops;
}

std::vector<std::string> TheirCondition(std::vector<std::string> ops, const std::string& mnemonic) {
  // The counterpart of OurCondition for numeric BO. The BI operand is left alone because
  // CanonicalToken later turns "4*cr1+eq" into 6. A first operand that is not a number leaves the
  // list untouched.
  long long bo;
  if (ops.size() < 2 || !ParseInt(ops[0], bo)) return ops;
  ops[0] = "bo" + std::to_string(bo & 0x1E);
  // The branch-hint field of bclr/bcctr, when zero.
  if (mnemonic.starts_with("bclr") || mnemonic.starts_with("bcctr"))
    if (ops.size() == 3 && ops[2] == "0") ops.pop_back();
  return ops;
}

// Both sides map an undecoded word to this marker, so a word that both reject compares equal. It
// holds no space, which lets Mnemonic return it whole.
constexpr const char* kInvalid = "<invalid>";

// One side's text ("mnemonic operands") in the compared form.
std::string Canonical(const std::string& text, std::uint32_t word, bool ours, bool power4) {
  // The steps depend on their order: lower case first, because the later matches expect it; then
  // the split at the first blank or tab; then the hint; then the branch condition; and last the
  // single operands. The result is "mnemonic a,b,c" with one space, the form that Mnemonic and
  // Operands take apart again.
  std::string t = Lower(text);
  auto space = t.find_first_of(" \t");
  std::string mnemonic = t.substr(0, space);
  std::string operands =
      space == std::string::npos ? "" : t.substr(t.find_first_not_of(" \t", space));
  if (mnemonic == "dc.l" || mnemonic == ".long" || mnemonic == "(bad)") return kInvalid;
  if (auto lt = operands.find(" <"); lt != std::string::npos) operands.resize(lt);
  // objdump spells a predicted direction for every conditional branch; ours
  // only when the prediction bit reverses it. Under the 64-bit (POWER4) rules
  // the hint bits mean something else, and neither side is compared on them.
  bool hint = !mnemonic.empty() && (mnemonic.back() == '+' || mnemonic.back() == '-') &&
              IsConditionalBranch(word);
  // Bit 21 of the word is the lowest bit of BO, the prediction bit. With it clear, objdump's "bc-"
  // becomes "bc"; with it set, the sign stays and must match ours. In the POWER4 case both sides
  // lose the sign.
  if (hint && (power4 || (!ours && ((word >> 21) & 1) == 0))) mnemonic.pop_back();
  std::vector<std::string> ops = Split(operands, ',');
  // The sign is removed only for the lookup of the basic names. The output is built from mnemonic,
  // so a sign that survived the step above still takes part in the comparison.
  std::string base = mnemonic;
  if (!base.empty() && (base.back() == '+' || base.back() == '-')) base.pop_back();
  if (IsBasicConditional(base)) ops = ours ? OurCondition(ops) : TheirCondition(ops, base);
  std::string out = mnemonic;
  for (std::size_t i = 0; i < ops.size(); ++i) out += (i == 0 ? " " : ",") + CanonicalToken(ops[i]);
  return out;
}

// ------------------------------------------------------------------ objdump

std::vector<std::string> RunObjdump(const std::vector<std::uint32_t>& words, const Mode& mode) {
  // Entry i of the result belongs to words[i], matched by the offset objdump prints and not by
  // counting lines. A word without a usable line of its own leaves an empty string, which is not
  // the same as kInvalid.
  vx::testing::ScratchFolder scratch;
  bool little = (mode.ours & kOptionLittleEndian) != 0;
  std::string bytes;
  // Bytes are written by shifting, independent of the host's byte order. 0x12345678 is stored as
  // 12 34 56 78 for big-endian modes and as 78 56 34 12 for the little-endian one.
  for (std::uint32_t w : words)
    for (int i = 0; i < 4; ++i)
      bytes += static_cast<char>((w >> (little ? 8 * i : 24 - 8 * i)) & 0xFF);
  scratch.Write("words.bin", bytes);
  // A raw binary has no section marked as code, so -D is needed to disassemble it. Without -z
  // objdump would shorten runs of zero words to "...", and the lists of cut words, which are zero
  // wherever both sides agreed, would lose lines.
  auto r = vx::testing::RunProgram(
      {kObjdump, "-D", "-z", "-b", "binary", "-m", "powerpc:common", little ? "-EL" : "-EB", "-M",
       mode.objdumpOptions, scratch / "words.bin"},
      scratch.path());
  std::vector<std::string> texts(words.size());
  std::istringstream lines(r.out);
  for (std::string line; std::getline(lines, line);) {
    unsigned long offset;
    char colon;
    // Heading lines can also begin with hex digits: "Disassembly" scans as 0xD. The character
    // right after the number must be a colon, which such a heading does not have.
    if (line.size() < 2 || std::sscanf(line.c_str(), " %lx%c", &offset, &colon) != 2 ||
        colon != ':')
      continue;
    // A listing line is the offset, a tab, the bytes, a tab and the text, so the instruction
    // starts after the second tab.
    auto tab2 = line.find('\t', line.find('\t') + 1);
    // The bounds test protects the index below, and offsets that are not a multiple of 4 do not
    // belong to the start of a word.
    if (tab2 == std::string::npos || offset % 4 != 0 || offset / 4 >= texts.size()) continue;
    texts[offset / 4] = line.substr(tab2 + 1);
  }
  return texts;
}

// ------------------------------------------------------------- the words

// Every primary opcode with every value of its extended-opcode field and
// either Rc, the other fields filled at random and then cut to the bits our
// decoder reads, so that the fields it ignores are zero.
std::vector<std::uint32_t> OpcodeWords() {
  // A fresh generator with a fixed seed gives the same list on every call. OurMnemonics depends on
  // this, since it calls the function again and must see the instructions that the test compares.
  std::mt19937 random(4121);
  std::vector<std::uint32_t> words;
  // Appends three words for one opcode pattern: the pattern with its other bits zero, and two with
  // random bits. fixedMask covers the opcode bits, which the random filling must not touch.
  auto add = [&](std::uint32_t fixed, std::uint32_t fixedMask) {
    for (int fill = 0; fill < 3; ++fill) {
      // ORing the pattern back in after each cut keeps the opcode intact even where the decoder
      // did not report those bits as used.
      std::uint32_t w = fixed | (fill == 0 ? 0 : (random() & ~fixedMask));
      // Twice: the cut word may read fewer fields than the random one did.
      if (fill != 0)
        for (int i = 0; i < 2; ++i)
          w = (w & Disassemble(w, processor::kDefault | kOption64Bit).usedBits) | fixed;
      words.push_back(w);
    }
  };
  for (std::uint32_t op = 0; op < 64; ++op) {
    std::uint32_t primary = op << 26;
    switch (op) {
      case 4:
      case 19:
      case 31:
      case 59:
      case 63:
        // The full ten bits are swept even for instructions with a five-bit extended opcode; for
        // those the upper half of xo runs through an operand field. The mask 0xFC0007FF keeps the
        // primary opcode, these ten bits and bit 0.
        for (std::uint32_t xo = 0; xo < 1024; ++xo)
          for (std::uint32_t rc = 0; rc < 2; ++rc) add(primary | xo << 1 | rc, 0xFC0007FF);
        break;
      case 30:
        // The field here is four bits above bit 0, which together with the primary opcode gives
        // the mask 0xFC00001F.
        for (std::uint32_t xo = 0; xo < 16; ++xo)
          for (std::uint32_t rc = 0; rc < 2; ++rc) add(primary | xo << 1 | rc, 0xFC00001F);
        break;
      case 58:
      case 62:
      case 16:
      case 18:
        // For 58 and 62 the low two bits select the instruction; for the branches 16 and 18 they
        // are AA and LK.
        for (std::uint32_t xo = 0; xo < 4; ++xo) add(primary | xo, 0xFC000003);
        break;
      default:
        // There is no extended opcode to sweep, so the pattern is repeated instead: 8 rounds of 3
        // words give 24 for each such opcode.
        for (int i = 0; i < 8; ++i) add(primary, 0xFC000000);
    }
  }
  // The list holds 32160 words: 5 * 1024 * 2 * 3 = 30720 from the ten-bit sweeps, 96 from opcode
  // 30, 48 from the four opcodes with two low bits and 54 * 24 = 1296 from the rest.
  return words;
}

// Every BO of bc, bclr and bcctr, with either link bit, on the condition
// bits of the first, second and last fields: BO values of no group are rare
// among random words.
std::vector<std::uint32_t> BranchConditionWords() {
  // Yields 32 * 6 * 2 * 4 = 1536 words. Bit 5 is "gt" of field 1 (4 * 1 + 1) and bit 30 is "eq" of
  // field 7 (4 * 7 + 2).
  std::vector<std::uint32_t> words;
  for (std::uint32_t bo = 0; bo < 32; ++bo)
    for (std::uint32_t bi : {0u, 1u, 2u, 3u, 5u, 30u})
      for (std::uint32_t lk = 0; lk < 2; ++lk) {
        std::uint32_t fields = bo << 21 | bi << 16 | lk;
        for (std::uint32_t xo : {16u, 528u}) words.push_back(19u << 26 | fields | xo << 1);
        // One forward and one backward branch, because the direction a branch is predicted to take
        // by default depends on the sign of its displacement. The backward branch is the fourth
        // word of its group, so the first one lies at address 12 and targets 12 - 8 = 4, never
        // below zero.
        for (std::uint32_t displacement : {0x0008u, 0xFFF8u})
          words.push_back(16u << 26 | fields | displacement);
      }
  return words;
}

std::vector<std::uint32_t> RandomWords(std::size_t count) {
  // The seed is fixed so that a word reported in one run appears again in the next.
  std::mt19937 random(20261214);
  std::vector<std::uint32_t> words(count);
  for (std::uint32_t& w : words) w = random();
  return words;
}

// ---------------------------------------------------------- the comparison

std::string Mnemonic(const std::string& canonical) {
  // Works on text from Canonical. Without a space find returns npos, and substr then gives the
  // whole string.
  return canonical.substr(0, canonical.find(' '));
}
std::vector<std::string> Operands(const std::string& canonical) {
  auto space = canonical.find(' ');
  return space == std::string::npos ? std::vector<std::string>{}
                                    : Split(canonical.substr(space + 1), ',');
}
std::string WithoutDot(const std::string& canonical) {
  // Removes the dot from the mnemonic alone and keeps the operands: "add. r3,r4,r5" becomes "add
  // r3,r4,r5". A bare mnemonic works as well, and the rules use it both ways.
  std::string m = Mnemonic(canonical);
  if (m.empty() || m.back() != '.') return canonical;
  return m.substr(0, m.size() - 1) + canonical.substr(m.size());
}

// One word on which the two sides differ under one mode. Compare fills it in two stages: first
// both readings, then the two cut readings, which need further objdump runs. The rules may be
// asked only after the second stage.
struct DiffCase {
  std::uint32_t word;
  const Mode* mode;
  Result ours;
  std::string oursText, theirsText;  // as printed
  std::string oursCanonical, theirsCanonical;
  // objdump's reading of the word cut to the bits ours reads, and of that
  // with Rc (LK) clear as well.
  std::string cutCanonical, cutNoRcCanonical;

  std::uint32_t Op() const { return word >> 26; }
  std::uint32_t Xo10() const { return (word >> 1) & 1023; }
  bool OursValid() const { return oursCanonical != kInvalid; }
  // A word for which objdump printed no line has an empty canonical text and counts as valid here.
  // A rule that must tell the two apart looks at theirsText.
  bool TheirsValid() const { return theirsCanonical != kInvalid; }
  std::string OursMnemonic() const { return Mnemonic(oursCanonical); }
  std::string TheirsMnemonic() const { return Mnemonic(theirsCanonical); }
  std::vector<std::string> OursOperands() const { return Operands(oursCanonical); }
  std::vector<std::string> TheirsOperands() const { return Operands(theirsCanonical); }
  // Ours under other options, in the compared form.
  std::string OursWith(DisassemblerOptions options) const {
    // The options given replace those of the mode, so callers add c.mode->ours where they want to
    // keep them. The original address is passed again, so relative targets come out as in the
    // first decode.
    Result r = Disassemble(word, options | kCompared, AbsoluteTargets, address);
    return Canonical(r.status == 0 ? "dc.l" : r.Text(), word, true, Power4Hints(*mode));
  }
  // Left out of the initialiser in Compare and assigned right after it. It must equal the word's
  // offset in the file objdump reads.
  std::uint32_t address;
};

// The name is the key under which Compare counts and prints matches, so two rules with the same
// name would share one count. Explain calls applies only when the canonical texts differ, so a
// predicate need not test for that.
struct KnownDifference {
  const char* name;
  const char* reason;
  std::function<bool(const DiffCase&)> applies;
};

// Every mnemonic ours can print, without a trailing ".".
const std::set<std::string>& OurMnemonics() {
  // Built once, on first use, by decoding the opcode words with simplified and with basic
  // mnemonics. The set reaches only as far as OpcodeWords does: an instruction missing from that
  // list would be taken by the last rule as one our tables do not hold.
  static const std::set<std::string> names = [] {
    std::set<std::string> n;
    for (std::uint32_t w : OpcodeWords())
      for (DisassemblerOptions o :
           {0xFFFFFu | kOption64Bit, 0xFFFFFu | kOption64Bit | kOptionBasicMnemonics}) {
        Result r = Disassemble(w, o);
        std::string m = r.mnemonic;
        if (!m.empty() && m.back() == '.') m.pop_back();
        if (r.status != 0) n.insert(m);
      }
    return n;
  }();
  return names;
}

bool In(const std::string& s, std::initializer_list<const char*> names) {
  for (const char* n : names)
    if (s == n) return true;
  return false;
}

// Declared ahead because the calls form a circle: Explain walks the table, some predicates in it
// call Agrees, and Agrees calls Explain.
const std::vector<KnownDifference>& KnownDifferences();

// The first known difference that explains the case, or nullptr.
const KnownDifference* Explain(const DiffCase& c) {
  // The first match wins. The order of the table therefore decides which rule a word is counted
  // under, not whether it is explained.
  if (c.oursCanonical == c.theirsCanonical) return nullptr;
  for (const KnownDifference& k : KnownDifferences())
    if (k.applies(c)) return &k;
  return nullptr;
}

// The same word read by objdump after a change: equal, or a known difference.
bool Agrees(const DiffCase& c, std::string ours, std::uint32_t word, const std::string& theirs) {
  if (ours == theirs) return true;
  // Works on a copy in which the word and both canonical texts are replaced, so that a second
  // known difference can be found beneath the first. Setting both cut readings to kInvalid ends
  // the recursion: the rules on reserved fields and Rc need them before calling Agrees, and the
  // processor rule needs our side to be invalid, while its own call passes a valid text.
  DiffCase d = c;
  d.word = word;
  d.oursCanonical = std::move(ours);
  d.theirsCanonical = theirs;
  d.cutCanonical = d.cutNoRcCanonical = kInvalid;  // no further cutting
  return Explain(d) != nullptr;
}

const std::vector<KnownDifference>& KnownDifferences() {
  static const std::vector<KnownDifference> known = {
      {"reserved fields",
       "The decoders read only the fields they print and the opcode fields; objdump rejects words "
       "whose "
       "reserved fields are not zero, and reads the same word with those fields cleared as ours "
       "does.",
       [](const DiffCase& c) {
         // If ours ignored, say, just bit 0x0800 of 0x7C6008A6, the cut word would be 0x7C6000A6.
         // The rule needs the cut to have changed something and objdump to accept the result; that
         // reading must then agree with ours, directly or through another rule.
         std::uint32_t cut = c.word & c.ours.usedBits;
         return c.OursValid() && cut != c.word && c.cutCanonical != kInvalid &&
                Agrees(c, c.oursCanonical, cut, c.cutCanonical);
       }},
      {"Rc on every record",
       "Every register-form record reads Rc and takes \".\" when it is 1 (some simplified forms "
       "then drop "
       "it), also those without a record form; objdump rejects the bit or reads it as a hint "
       "operand.",
       [](const DiffCase& c) {
         // Opcodes 16, 18 and 19 are left out because bit 0 is the link bit there, not Rc.
         if (!c.OursValid() || (c.word & 1) == 0 || c.Op() == 16 || c.Op() == 18 || c.Op() == 19)
           return false;
         std::string plain = WithoutDot(c.oursCanonical);
         // Must be the same word that Compare built for cutNoRc, since cutNoRcCanonical is
         // objdump's reading of exactly that word.
         std::uint32_t cut = c.word & c.ours.usedBits & ~1u;
         if (c.cutNoRcCanonical != kInvalid && Agrees(c, plain, cut, c.cutNoRcCanonical))
           return true;
         // objdump shows the bit as a last operand (the reservation hint of lwarx and its kin).
         std::string theirs = c.theirsCanonical;
         // The last two characters are the ",1" just tested for. "lwarx r3,r4,r5,1" is cut to
         // "lwarx r3,r4,r5" and must then equal our text without its dot.
         return theirs.ends_with(",1") && theirs.substr(0, theirs.size() - 2) == plain;
       }},
      {"branch forms",
       "Conditional branches take their simplified form from BO & 0x1E and BI alone (the z bits "
       "and a BI "
       "that the condition does not test are ignored); objdump keeps the basic form for such "
       "words.",
       [](const DiffCase& c) {
         if (!IsConditionalBranch(c.word) || !c.OursValid() || !c.TheirsValid()) return false;
         std::string theirs = c.theirsCanonical, m = c.TheirsMnemonic();
         if (m.back() == '+' || m.back() == '-')
           theirs.erase(m.size() - 1, 1);  // the hint is not compared here
         // Decoding again with basic mnemonics must reproduce objdump's text, so the rule covers a
         // different choice of form but not a different BO group, BI or target.
         return c.OursWith(c.mode->ours | kOptionBasicMnemonics) == theirs;
       }},
      {"branch groups",
       "BO values outside the groups that have simplified forms (a z bit set) keep the basic form, "
       "where objdump reads the z bit as a prediction bit; the target is the same.",
       [](const DiffCase& c) {
         auto ours = c.OursOperands(), theirs = c.TheirsOperands();
         std::string m = c.OursMnemonic();
         if (!m.empty() && m.back() == '+') m.pop_back();
         // The last operand is compared for opcode 16 alone, where it is the target. bclr and
         // bcctr branch to a register, so they have no target in their text.
         return IsConditionalBranch(c.word) && c.OursValid() && c.TheirsValid() &&
                IsBasicConditional(m) &&
                (c.Op() != 16 ||
                 (!ours.empty() && !theirs.empty() && ours.back() == theirs.back()));
       }},
      {"branch BO not checked",
       "bc, bclr and bcctr decode every BO; objdump rejects BO values with reserved bits set and "
       "bcctr "
       "with a decrementing BO.",
       [](const DiffCase& c) {
         return IsConditionalBranch(c.word) && c.OursValid() && !c.TheirsValid();
       }},
      {"sc whatever the other bits",
       "sc is printed without operands for every word of primary opcode 17, where objdump needs "
       "bit 1 set, "
       "shows the LEV field, or shows the POWER svc.",
       [](const DiffCase& c) {
         return c.Op() == 17 && c.OursMnemonic() == "sc" &&
                (!c.TheirsValid() || c.TheirsMnemonic().starts_with("svc") ||
                 c.TheirsMnemonic() == "sc");
       }},
      {"hwsync", "sync keeps its name; objdump's 64-bit selection calls it hwsync.",
       [](const DiffCase& c) { return c.OursMnemonic() == "sync" && c.TheirsMnemonic() == "hwsync"; }},
      {"64-bit simplified mnemonics",
       "The simplified mnemonics here are the 32-bit ones: the 64-bit compares (cmpd, cmpdi, "
       "cmpld, cmpldi), "
       "the 64-bit rotates (rotldi, clrldi, sldi, srdi, ...) and the doubleword traps (tdeq, "
       "tdlti, ...) "
       "keep their basic form.",
       [](const DiffCase& c) {
         // Names are compared without operands, because the basic compares show the L field as an
         // operand of its own and the lists differ in length. Extended opcode 68 of opcode 31 is
         // td, and primary opcode 2 is tdi.
         std::string m = WithoutDot(c.TheirsMnemonic()), ours = WithoutDot(c.OursMnemonic());
         bool compare = In(m, {"cmpd", "cmpdi", "cmpld", "cmpldi"}) &&
                        In(ours, {"cmp", "cmpi", "cmpl", "cmpli"});
         bool rotate = c.Op() == 30 && ours.starts_with("rld") && c.TheirsValid();
         bool trap = (c.Op() == 2 || (c.Op() == 31 && c.Xo10() == 68)) && m.starts_with("td") &&
                     In(ours, {"td", "tdi"});
         return compare || rotate || trap;
       }},
      {"cache touch with a hint",
       "dcbt and dcbtst have no hint operand; objdump's 64-bit selection spells the zero hint "
       "dcbtct and "
       "dcbtstct.",
       [](const DiffCase& c) {
         return In(c.TheirsMnemonic(), {"dcbtct", "dcbtstct"}) &&
                In(c.OursMnemonic(), {"dcbt", "dcbtst"}) && c.TheirsOperands().size() == 2 &&
                c.OursOperands().size() == 2 && c.TheirsOperands()[1] == c.OursOperands()[1];
       }},
      {"register moves for every processor",
       "mfdcr, mtdcr and mftb are accepted for every processor mask and every register number (a "
       "time-base "
       "number other than 268 and 269 shows as a number).",
       [](const DiffCase& c) {
         // The extended opcodes are 323 for mfdcr, 451 for mtdcr and 371 for mftb. The opcode is
         // tested instead of the name because objdump has no name to offer for a word it rejects.
         return c.Op() == 31 && In(std::to_string(c.Xo10()), {"323", "451", "371"}) &&
                c.OursValid() && !c.TheirsValid();
       }},
      {"time base through mfspr",
       "mfspr of the time-base registers 268 and 269 is shown as mfspr; objdump's 64-bit selection "
       "calls it "
       "mftb.",
       [](const DiffCase& c) {
         // The register is compared as a bare number because CanonicalToken has already removed an
         // "spr" prefix. The cut reading is consulted too, for words that objdump rejects until
         // the ignored bits are cleared.
         auto ops = c.OursOperands();
         return c.OursMnemonic() == "mfspr" && ops.size() == 2 && In(ops[1], {"268", "269"}) &&
                (c.TheirsMnemonic().starts_with("mftb") ||
                 Mnemonic(c.cutCanonical).starts_with("mftb"));
       }},
      {"conditional select",
       "The conditional select of opcode 31 is decoded only under the 7400 mask bit 0x80000, named "
       "iselgt, "
       "iseleq and isellt by (w >> 6) & 3, with the field cr%d of (w >> 8) & 7.",
       [](const DiffCase& c) {
         bool isel = c.OursMnemonic().starts_with("isel") || c.TheirsMnemonic().starts_with("isel");
         // The select has a five-bit extended opcode, 15, and the five bits above it name the
         // condition bit. An Xo10 of 79 is 2 * 32 + 15, a select on bit 2.
         return isel && c.Op() == 31 && (c.Xo10() & 31) == 15;
       }},
      {"optional operands",
       "objdump's basic forms show operands that the instruction forms here do not have (the L "
       "field of "
       "dcbf, sync and tlbie, the EH hint of lwarx, the FXM of mfcr, the L field of mtmsr, the "
       "unused "
       "frA of fres and frsqrte, the touch hint of dcbt).",
       [](const DiffCase& c) {
         // Our operands must be a true prefix of objdump's. The size test comes before std::equal,
         // which walks the length of our list and would otherwise run past the end of theirs.
         auto ours = c.OursOperands(), theirs = c.TheirsOperands();
         return In(WithoutDot(c.OursMnemonic()), {"dcbf", "sync", "tlbie", "lwarx", "ldarx", "mfcr",
                                                  "mtmsr", "fres", "frsqrte", "dcbt", "dcbtst"}) &&
                c.OursMnemonic() == c.TheirsMnemonic() && theirs.size() > ours.size() &&
                std::equal(ours.begin(), ours.end(), theirs.begin());
       }},
      {"rotate simplified forms",
       "32-bit rotates take the simplified mnemonics chosen here (clrlslwi, extlwi, extrwi, "
       "inslwi, insrwi, "
       "rotrwi, clrrwi), which objdump leaves in the basic form.",
       [](const DiffCase& c) {
         if (c.Op() < 20 || c.Op() > 23 || !c.TheirsValid()) return false;
         std::string theirs = c.theirsCanonical;
         // objdump's rotlwi for every rotate count is rlwinm with the full mask.
         if (WithoutDot(c.TheirsMnemonic()) == "rotlwi") {
           // Rebuilds the basic form from the simplified one: "rotlwi r3,r4,8" becomes "rlwinm
           // r3,r4,8,0,31", with the dot carried over, so that the comparison below can treat it
           // like the other rotates.
           bool dot = c.TheirsMnemonic().back() == '.';
           auto ops = c.TheirsOperands();
           if (ops.size() != 3) return false;
           theirs = std::string(dot ? "rlwinm. " : "rlwinm ") + ops[0] + "," + ops[1] + "," +
                    ops[2] + ",0,31";
         }
         return c.OursWith(c.mode->ours | kOptionBasicMnemonics) == theirs;
       }},
      {"trap simplified forms",
       "Traps take simplified mnemonics only for the ten listed conditions; objdump also names the "
       "unconditional one (twui, tdui, trap).",
       [](const DiffCase& c) {
         // Operands are left out of the test because objdump's name already implies the TO value
         // that ours prints as an operand.
         return In(c.OursMnemonic(), {"twi", "tw", "tdi", "td"}) && c.TheirsValid() &&
                In(c.TheirsMnemonic(), {"twui", "tdui", "trap", "twu", "tdu"});
       }},
      {"prefixed instructions",
       "objdump's 64-bit selection reads a word of primary opcode 1 and the word after it as one "
       "prefixed "
       "instruction, so the second word has no line of its own.",
       [](const DiffCase& c) { return c.theirsText.empty() && std::string(c.mode->name) == "64"; }},
      {"403 encodings",
       "dcread and icbt are held at the 403's extended opcodes (486, 262); objdump also knows the "
       "later "
       "encodings.",
       [](const DiffCase& c) {
         return !c.OursValid() && In(c.TheirsMnemonic(), {"dcread", "icbt"});
       }},
      {"403 TLB word select",
       "With simplified mnemonics the 403's tlbre and tlbwe accept only word selects 0 and 1.",
       [](const DiffCase& c) {
         return !c.OursValid() && In(c.TheirsMnemonic(), {"tlbre", "tlbwe"}) &&
                ((c.word >> 11) & 31) > 1;
       }},
      {"LK on every opcode-19 record",
       "With basic mnemonics every opcode-19 record takes \"l\" when LK is 1; objdump rejects LK "
       "on the "
       "condition-register and synchronisation instructions.",
       [](const DiffCase& c) {
         if (c.Op() != 19 || (c.word & 1) == 0 || !c.OursValid() || c.TheirsValid()) return false;
         // If objdump reads the word without LK as "crand", ours must be "crandl" with the same
         // operands. In the copies made by Agrees this reading is kInvalid, so the rule cannot
         // match there.
         std::string plain = Mnemonic(c.cutNoRcCanonical) + "l";
         return c.OursMnemonic() == plain &&
                Operands(c.oursCanonical) == Operands(c.cutNoRcCanonical);
       }},
      {"64-bit rotates and sradi without the 64-bit option",
       "The 64-bit rotates (opcode 30) and sradi are decoded whatever the processor and the 64-bit "
       "option say.",
       [](const DiffCase& c) {
         // The extended opcode of sradi is nine bits wide, because the bit below it belongs to the
         // shift count. Seen through Xo10 it would be 826 or 827, hence the separate shift.
         bool rotate64 = c.Op() == 30 || (c.Op() == 31 && ((c.word >> 2) & 511) == 413);
         return rotate64 && c.OursValid() && !c.TheirsValid() && (c.mode->ours & kOption64Bit) == 0;
       }},
      {"tdi for every processor", "The immediate-form table holds tdi without a processor check.",
       [](const DiffCase& c) { return c.Op() == 2 && c.OursMnemonic() == "tdi" && !c.TheirsValid(); }},
      {"dbcz_l", "The paired-single table spells data-cache-block-zero-locked \"dbcz_l\".",
       [](const DiffCase& c) {
         return c.OursMnemonic().starts_with("dbcz_l") &&
                c.TheirsMnemonic().starts_with("dcbz_l") && c.OursOperands() == c.TheirsOperands();
       }},
      {"subtract immediate",
       "addi, addis, addic and addic. with a negative immediate show as subi, subis, subic and "
       "subic. with "
       "the negated value.",
       [](const DiffCase& c) {
         std::string m = c.OursMnemonic();
         // Swapping the first four letters covers all four names: "subis" gives "addis" and
         // "subic." gives "addic.". The immediates are not compared, since one is the negative of
         // the other.
         return m.starts_with("subi") && c.TheirsMnemonic() == "addi" + m.substr(4);
       }},
      {"compare simplified for cr0 only",
       "cmp and cmpl become cmpw and cmplw only for field cr0 with L = 0; other fields keep the "
       "basic form.",
       [](const DiffCase& c) {
         // Our list carries the L field in second place, so the later operands are compared one
         // position apart: "cmp 1,0,r3,r4" matches "cmpw 1,r3,r4".
         auto ours = c.OursOperands(), theirs = c.TheirsOperands();
         return In(c.OursMnemonic(), {"cmp", "cmpl"}) &&
                c.TheirsMnemonic() == c.OursMnemonic() + "w" && ours.size() == 4 &&
                ours[1] == "0" && theirs.size() == 3 && ours[0] == theirs[0] &&
                ours[2] == theirs[1] && ours[3] == theirs[2];
       }},
      {"condition-register logical basic forms",
       "Condition-register logical instructions keep their basic form; crset, crclr, crmove and "
       "crnot are "
       "not printed.",
       [](const DiffCase& c) {
         return In(c.TheirsMnemonic(), {"crset", "crclr", "crmove", "crnot"}) &&
                In(c.OursMnemonic(), {"creqv", "crxor", "cror", "crnor"});
       }},
      {"xnop", "xori 0,0,0 has no simplified form of its own.",
       [](const DiffCase& c) { return c.TheirsMnemonic() == "xnop" && c.OursMnemonic() == "xori"; }},
      {"string byte count 0",
       "lswi and stswi show the NB field as it stands; objdump shows a count of 0 as 32.",
       [](const DiffCase& c) {
         auto ours = c.OursOperands(), theirs = c.TheirsOperands();
         return In(c.OursMnemonic(), {"lswi", "stswi"}) && ours.size() == 3 && ours[2] == "0" &&
                theirs.size() == 3 && theirs[2] == "32";
       }},
      {"invalid register combinations",
       "Update, multiple and string forms are decoded from their opcode fields alone; objdump "
       "rejects the "
       "forms the architecture calls invalid (base register 0 or the target, ranges that cover the "
       "base).",
       [](const DiffCase& c) {
         std::string m = WithoutDot(c.OursMnemonic());
         // The limit to opcodes from 32 up keeps out names that end in "u" for unsigned, such as
         // mulhwu and divwu of opcode 31. Indexed update forms are also under 31 and are caught by
         // their "ux" ending.
         bool update = (m.size() > 2 && m.back() == 'u' && c.Op() >= 32) || m.ends_with("ux") ||
                       In(m, {"lmw", "lswi", "lswx", "psq_lu", "psq_stu", "ldu", "stdu"});
         // objdump's 64-bit selection shows them by their POWER names.
         bool power = In(c.TheirsMnemonic(),
                         {"lu",    "lm",     "stu",    "lsx",   "lux",   "stux",  "lsi",   "stsi",
                          "stsx",  "lbzu",   "lhzu",   "lhau",  "stbu",  "sthu",  "lfsu",  "lfdu",
                          "stfsu", "stfdu",  "lbzux",  "lhzux", "lhaux", "stbux", "sthux", "lfsux",
                          "lfdux", "stfsux", "stfdux", "lwzux", "stwux"}) &&
                      c.TheirsOperands() == c.OursOperands();
         // objdump must reject the cut word as well. If it accepted that one, the ignored bits
         // would be the cause and not the choice of registers.
         return update && c.OursValid() &&
                ((!c.TheirsValid() && c.cutCanonical == kInvalid) || power);
       }},
      {"processor masks",
       "The instruction tables give each instruction the processors that have it; objdump's "
       "selection "
       "accepts it for the chosen processor too.",
       [](const DiffCase& c) {
         if (c.OursValid() || !c.TheirsValid()) return false;
         // Opens the processor mask fully but keeps the mode's other options, such as basic
         // mnemonics. If ours now decodes the word to objdump's mnemonic, or to a text that
         // another rule explains, the mask was what rejected it.
         std::string all =
             c.OursWith(0xFFFFF | kOption64Bit | (c.mode->ours & ~kProcessorMaskBits));
         return all != kInvalid && (WithoutDot(Mnemonic(all)) == WithoutDot(c.TheirsMnemonic()) ||
                                    Agrees(c, all, c.word, c.theirsCanonical));
       }},
      {"not in the instruction tables",
       "The instruction is not one the tables hold (later architecture levels, the AltiVec "
       "arithmetic, "
       "processor-specific extensions).",
       [](const DiffCase& c) {
         std::string m = c.TheirsMnemonic();
         // Sign and dot are removed because the set holds names without them. Otherwise the dotted
         // form of an instruction that ours does hold would be missing from the set and pass as
         // unknown.
         if (!m.empty() && (m.back() == '+' || m.back() == '-')) m.pop_back();
         if (!m.empty() && m.back() == '.') m.pop_back();
         return !c.OursValid() && c.TheirsValid() && OurMnemonics().count(m) == 0;
       }},
  };
  return known;
}

void Compare(const std::vector<std::uint32_t>& words, const char* what) {
  // The macro returns from this function and not from the test that called it. Each test consists
  // of this single call, so nothing runs after a skip.
  if (!std::filesystem::exists(kObjdump)) GTEST_SKIP() << kObjdump << " is not installed";
  std::map<std::string, int> used;
  std::map<std::string, std::vector<std::string>> unexplained;
  std::size_t unexplainedCount = 0;
  for (const Mode& mode : kModes) {
    std::vector<std::string> theirs = RunObjdump(words, mode);
    std::vector<DiffCase> differing;
    // Holds the index in words of each entry of differing. The two vectors must grow together,
    // because equal words are dropped and k alone no longer gives the position.
    std::vector<std::size_t> at;
    for (std::size_t i = 0; i < words.size(); ++i) {
      // objdump sees word i at file offset 4 * i. Ours must decode at the same address, or
      // relative branch targets would never agree.
      auto address = static_cast<std::uint32_t>(4 * i);
      DiffCase c{words[i], &mode,
             Disassemble(words[i], mode.ours | kCompared, AbsoluteTargets, address)};
      c.address = address;
      c.oursText = c.ours.status == 0 ? "dc.l" : c.ours.Text();
      c.theirsText = theirs[i];
      c.oursCanonical = Canonical(c.oursText, c.word, true, Power4Hints(mode));
      c.theirsCanonical = Canonical(c.theirsText, c.word, false, Power4Hints(mode));
      if (c.oursCanonical == c.theirsCanonical) continue;
      differing.push_back(std::move(c));
      at.push_back(i);
    }
    // objdump's reading of the differing words with the bits ours ignores
    // cleared (and then Rc too), each at its own address so that branch
    // targets compare.
    if (!differing.empty()) {
      // Both lists have full length, with zeros where the sides agreed. Word 5 therefore stays at
      // offset 20, and a branch of +8 in it targets 28 in every run.
      std::vector<std::uint32_t> cut(words.size()), cutNoRc(words.size());
      for (std::size_t k = 0; k < differing.size(); ++k) {
        cut[at[k]] = differing[k].word & differing[k].ours.usedBits;
        cutNoRc[at[k]] = cut[at[k]] & ~1u;
      }
      std::vector<std::string> cutTexts = RunObjdump(cut, mode);
      std::vector<std::string> cutNoRcTexts = RunObjdump(cutNoRc, mode);
      for (std::size_t k = 0; k < differing.size(); ++k) {
        differing[k].cutCanonical =
            Canonical(cutTexts[at[k]], cut[at[k]], false, Power4Hints(mode));
        differing[k].cutNoRcCanonical =
            Canonical(cutNoRcTexts[at[k]], cutNoRc[at[k]], false, Power4Hints(mode));
      }
    }
    // Runs after the cut readings are stored. An empty cut reading would pass the rules' test
    // against kInvalid as if objdump had accepted the word.
    for (DiffCase& c : differing) {
      if (const KnownDifference* rule = Explain(c)) {
        ++used[rule->name];
        continue;
      }
      ++unexplainedCount;
      // Failures are grouped by mode and by the two mnemonics, with at most three examples for
      // each group, so a fault that hits thousands of words stays readable. The total still counts
      // each word.
      std::string key = std::string(mode.name) + ": " + Mnemonic(c.theirsCanonical) + " / " +
                        Mnemonic(c.oursCanonical);
      auto& examples = unexplained[key];
      if (examples.size() < 3) {
        char line[600];
        std::snprintf(line, sizeof line, "%08X objdump \"%s\" ours \"%s\" [%s | %s | cut %s | %s]",
                      c.word, c.theirsText.c_str(), c.oursText.c_str(), c.theirsCanonical.c_str(),
                      c.oursCanonical.c_str(), c.cutCanonical.c_str(), c.cutNoRcCanonical.c_str());
        examples.push_back(line);
      }
    }
  }
  // Printed on success as well, so that a sudden rise in the words a rule absorbs can be noticed.
  // Rules that matched nothing are not listed.
  for (const auto& [rule, count] : used)
    std::printf("[%s] known difference \"%s\": %d words\n", what, rule.c_str(), count);
  std::ostringstream report;
  for (const auto& [key, examples] : unexplained) {
    report << key << "\n";
    for (const std::string& e : examples) report << "    " << e << "\n";
  }
  // A single check after the loop, so a failure in one mode does not keep the others from being
  // compared and reported.
  EXPECT_EQ(unexplainedCount, 0u) << unexplained.size() << " kinds of unexplained difference:\n"
                                  << report.str();
}

TEST(ObjdumpDifferential, EveryOpcodeWithZeroReservedFields) { Compare(OpcodeWords(), "opcodes"); }

TEST(ObjdumpDifferential, EveryBranchCondition) { Compare(BranchConditionWords(), "branches"); }

// Random words also carry values in the fields our decoder ignores, which OpcodeWords cuts to
// zero. With six modes this makes 480000 comparisons.
TEST(ObjdumpDifferential, RandomWords) { Compare(RandomWords(80000), "random"); }

}  // namespace
}  // namespace vx::disasm
