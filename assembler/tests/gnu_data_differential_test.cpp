// GNU mode's data held against GNU as on generated input: the escapes of
// strings and character constants, alignment and fill with their patterns
// and limits, and values at the edges of their widths. The generators make
// only texts whose values GNU as keeps whole; the values it would cut,
// which GNU mode refuses, are a table of their own, each held against the
// bytes GNU as writes for it.
#include "gnu_differential.h"

namespace vx::assembler::testing {
namespace {
namespace gnu_data {

std::string HexDigits(std::mt19937& rng, int count) {
  static constexpr char kDigits[] = "0123456789abcdefABCDEF";
  std::string out;
  for (int i = 0; i < count; ++i) out += kDigits[Draw(rng, 22)];
  return out;
}

// One piece of a string's body: a hexadecimal escape of any number of
// digits, an octal one whose digits may be 8 or 9, an escape of a letter
// or sign, or a plain character (a hexadecimal or octal digit after an
// escape goes on with it).
std::string StringPiece(std::mt19937& rng) {
  switch (Draw(rng, 5)) {
    case 0: return std::string("\\") + (Draw(rng, 2) ? "x" : "X") + HexDigits(rng, Draw(rng, 6));
    case 1: {
      std::string out = "\\";
      for (int i = 0, n = 1 + Draw(rng, 3); i < n; ++i) out += static_cast<char>('0' + Draw(rng, 10));
      return out;
    }
    case 2: return "\\" + Pick(rng, {"a", "e", "q", "v", "b", "f", "n", "r", "t", "\\", "\"", "'", "?", "z"});
    default: return Pick(rng, {"a", "Z", "0", "7", "9", "f", " ", ",", ";", "#", "'", "/"});
  }
}

// A character constant GNU as and GNU mode both take: `'c` or `'c'`, of a
// plain character (a comma, a blank, a quote among them) or of an escape
// GNU as reads as in a string.
std::string CharacterConstant(std::mt19937& rng) {
  std::string c = Pick(rng, {"a", "Z", "0", "9", " ", ",", ";", "#", "\"", "'", "(", "+", "\\n", "\\t", "\\b", "\\f",
                             "\\r", "\\a", "\\e", "\\q", "\\\\", "\\'", "\\\"", "\\ "});
  // A blank at the end of a line is no part of it, and a backslash there
  // joins the next line to it (a difference of its own).
  const bool closed = c == " " || c == "\\ " || c == "\\\\" || Draw(rng, 2) == 0;
  return "'" + c + (closed ? "'" : "");
}

// A value made of character constants that fits a byte, or a wider unit.
std::string CharacterValue(std::mt19937& rng, bool wide) {
  switch (Draw(rng, wide ? 6 : 5)) {
    case 0: return CharacterConstant(rng) + " + 1";
    case 1: return CharacterConstant(rng) + "-" + CharacterConstant(rng);
    case 2: return "(" + CharacterConstant(rng) + ")";
    case 3: return "-" + CharacterConstant(rng);
    case 5: return CharacterConstant(rng) + "*256+" + CharacterConstant(rng);
    default: return CharacterConstant(rng);
  }
}

std::string EscapesAndCharacterConstants(std::mt19937& rng) {
  std::string out = " .data\n";
  for (int line = 0; line < 10; ++line) {
    if (Draw(rng, 2) == 0) {
      out += " " + Pick(rng, {".ascii", ".asciz", ".string"}) + " ";
      for (int s = 0, n = 1 + Draw(rng, 3); s < n; ++s) {
        if (s > 0) out += ", ";
        out += '"';
        for (int k = 0, m = Draw(rng, 6); k < m; ++k) out += StringPiece(rng);
        out += '"';
      }
      out += "\n";
    } else {
      const std::string directive = Pick(rng, {".byte", ".byte", ".short", ".long"});
      out += " " + directive + " ";
      for (int k = 0, n = 1 + Draw(rng, 4); k < n; ++k) {
        if (k > 0) out += Draw(rng, 2) ? "," : " , ";
        out += Draw(rng, 4) == 0 ? std::to_string(Draw(rng, 256)) : CharacterValue(rng, directive != ".byte");
      }
      out += "\n";
    }
  }
  return out;
}

// A fill value whole in a unit of `bytes` (GNU as writes at most four of
// them), of either sign, in decimal or hexadecimal.
std::string FillPattern(std::mt19937& rng, int bytes) {
  const int64_t past = int64_t{1} << (8 * std::min(bytes, 4));
  const int64_t magnitude = Draw(rng, 3) == 0 ? past - 1 : static_cast<int64_t>(Draw(rng, 1 << 30)) % past;
  const bool negative = Draw(rng, 3) == 0;
  char text[32];
  if (Draw(rng, 2)) std::snprintf(text, sizeof text, "%s0x%llx", negative ? "-" : "", static_cast<unsigned long long>(magnitude));
  else std::snprintf(text, sizeof text, "%s%lld", negative ? "-" : "", static_cast<long long>(magnitude));
  return text;
}

// Bytes that leave the location off any boundary, then padding: `.align`
// and its siblings with and without a fill and a limit (0 among them, no
// limit to GNU as), in data and in code, where padding that starts off a
// word is zeros and the rest no-ops; fills of every unit, `.space` and
// its kin with a pattern, `.org` with one.
std::string AlignmentFillAndLimits(std::mt19937& rng) {
  std::string out;
  for (int line = 0; line < 14; ++line) {
    if (line % 5 == 0) out += Draw(rng, 2) ? " .text\n" : " .data\n";
    switch (Draw(rng, 10)) {
      case 0: out += " .byte " + std::to_string(Draw(rng, 256)) + "\n"; break;
      case 8:
        // Padding of its own kind that starts off a word.
        out += " .byte " + std::to_string(Draw(rng, 256)) + "\n .p2align " + std::to_string(2 + Draw(rng, 3)) + "\n";
        break;
      case 1: out += " .short 7\n .byte 1, 2, 3\n"; break;
      case 2:
      case 3: {
        const int power = Draw(rng, 5);
        const std::string directive = Pick(rng, {".align", ".p2align", ".balign"});
        out += " " + directive + " " + (directive == ".balign" ? std::to_string(1 << power) : std::to_string(power));
        const int form = Draw(rng, 4);
        if (form >= 1) out += "," + (form == 1 ? std::string() : FillPattern(rng, 1));
        if (form >= 2) out += "," + std::to_string(Draw(rng, 3) == 0 ? 0 : Draw(rng, 10));
        out += "\n";
        break;
      }
      case 4: {
        // Padding in units of 2 or 4 from a boundary of that unit, the
        // only place GNU as takes it.
        const int unit = Draw(rng, 2) ? 2 : 4;
        const int power = (unit == 2 ? 1 : 2) + Draw(rng, 3);
        out += " .balign " + std::to_string(unit) + "\n";
        if (Draw(rng, 2)) out += std::string(" .balign") + (unit == 2 ? "w " : "l ") + std::to_string(1 << power);
        else out += std::string(" .p2align") + (unit == 2 ? "w " : "l ") + std::to_string(power);
        out += "," + FillPattern(rng, unit);
        if (Draw(rng, 2)) out += "," + std::to_string(Draw(rng, 3) == 0 ? 0 : Draw(rng, 16));
        out += "\n";
        break;
      }
      case 5: {
        const int unit = Draw(rng, 9);
        out += " .fill " + std::to_string(Draw(rng, 4)) + "," + std::to_string(unit);
        if (Draw(rng, 4) != 0) out += "," + FillPattern(rng, std::max(unit, 1));
        out += "\n";
        break;
      }
      case 6:
        out += " " + Pick(rng, {".space", ".skip"}) + " " + std::to_string(Draw(rng, 5));
        if (Draw(rng, 2)) out += "," + FillPattern(rng, 1);
        out += "\n";
        break;
      case 7: out += " .zero " + std::to_string(Draw(rng, 5)) + "\n"; break;
      default:
        out += " .org .+" + std::to_string(Draw(rng, 6));
        if (Draw(rng, 2)) out += "," + FillPattern(rng, 1);
        out += "\n";
        break;
    }
  }
  return out;
}

// Each width's directives with the values at its edges: the largest of
// either sign GNU as keeps whole (`.byte -255`, `.long -0xFFFFFFFF`), the
// signed limits, written in decimal, in hexadecimal or computed.
std::string ValuesAtWidthEdges(std::mt19937& rng) {
  struct Width {
    const char* directive;
    int bits;
  };
  static constexpr Width kWidths[] = {{".byte", 8},   {".short", 16}, {".hword", 16}, {".2byte", 16},
                                      {".word", 16},  {".int", 32},   {".long", 32},  {".4byte", 32},
                                      {".quad", 64},  {".8byte", 64}};
  std::string out = " .data\n";
  for (int line = 0; line < 12; ++line) {
    const Width& w = kWidths[Draw(rng, static_cast<int>(std::size(kWidths)))];
    out += std::string(" ") + w.directive + " ";
    for (int k = 0, n = 1 + Draw(rng, 3); k < n; ++k) {
      if (k > 0) out += ", ";
      // A magnitude below 2^bits, and its sign.
      const uint64_t full = w.bits == 64 ? ~uint64_t{0} : (uint64_t{1} << w.bits) - 1;
      const uint64_t half = uint64_t{1} << (w.bits - 1);
      const uint64_t kMagnitudes[] = {0, 1, full, full - 1, half, half - 1, half + 1, 0x7F, 0x80};
      const uint64_t m = kMagnitudes[Draw(rng, static_cast<int>(std::size(kMagnitudes)))];
      const bool negative = Draw(rng, 2) == 0;
      char text[64];
      switch (Draw(rng, 4)) {
        case 0: std::snprintf(text, sizeof text, "%s%llu", negative ? "-" : "", static_cast<unsigned long long>(m)); break;
        case 1: std::snprintf(text, sizeof text, "%s0x%llX", negative ? "-" : "", static_cast<unsigned long long>(m)); break;
        case 2:
          // The full width computed: ~0 is -1 in 64 bits.
          if (m == full && w.bits < 64) std::snprintf(text, sizeof text, "%s((1<<%d)-1)", negative ? "-" : "", w.bits);
          else if (m == full) std::snprintf(text, sizeof text, "%s~0", negative ? "-" : "");
          else std::snprintf(text, sizeof text, "%s(1<<%d)", negative ? "-" : "", w.bits - 1);
          break;
        default: std::snprintf(text, sizeof text, "~%llu", static_cast<unsigned long long>(m >> 1)); break;
      }
      out += text;
    }
    out += "\n";
  }
  return out;
}

constexpr GeneratorRow kDataRows[] = {
    {"escapes and character constants", EscapesAndCharacterConstants},
    {"alignment, fill and limits", AlignmentFillAndLimits},
    {"values at their widths' edges", ValuesAtWidthEdges},
};

TEST_F(GnuDifferential, DataEscapesAndPaddingAreGnuAsS) { Check(kDataRows); }

// Values GNU as stores cut, with or without a warning: GNU mode refuses
// each naming its line and value rather than store what was not written.
// Each row holds the bytes GNU as writes for the line, so that the loss
// is GNU as's own.
struct CutValue {
  const char* line;
  const char* gnuBytes;  // the .data GNU as writes, in hexadecimal
  const char* named;     // what GNU mode's message quotes
};

constexpr CutValue kCutValues[] = {
    {".long -4294967296", "00000000", "-4294967296"},
    {".byte 256", "00", "256"},
    {".byte -256", "00", "-256"},
    {".short 0x10000", "0000", "0x10000"},
    {".2byte -65536", "0000", "-65536"},
    {".fill 2,2,0x12345", "23452345", "0x12345"},
    {".space 3,0x101", "010101", "0x101"},
    {".byte 1; .p2align 2,0x1FF", "01ffffff", "0x1FF"},
    {".short 1; .balignw 4,0x10000", "00010000", "0x10000"},
    {".byte 1; .org 3,0x1AA", "01aaaa", "0x1AA"},
    {".byte '\\101", "25", "'\\1"},
    {".byte '\\x41", "09", "'\\x"},
    {".byte '\\v", "76", "'\\v"},
};

TEST_F(GnuDifferential, ValuesGnuAsWouldCutAreRefused) {
  for (const CutValue& c : kCutValues) {
    const std::string source = std::string(" .data\n ") + c.line + "\n";
    SCOPED_TRACE(source);
    scratch_.Write("cut.s", source);
    auto g = vx::testing::RunProgram({kGnuAs, "-o", scratch_ / "cut.o", scratch_ / "cut.s"}, scratch_.path());
    ASSERT_EQ(g.exitCode, 0) << g.err;
    const std::string gnuBytes = vx::testing::ReadText(scratch_ / "cut.o");
    auto gf = ElfFile::Read(std::vector<uint8_t>(gnuBytes.begin(), gnuBytes.end()));
    ASSERT_TRUE(gf);
    EXPECT_NE(ObjectSummary(*gf).find("section .data type 1 flags 3 size " +
                                      std::to_string(std::string_view(c.gnuBytes).size() / 2) + " bytes " +
                                      c.gnuBytes),
              std::string::npos)
        << ObjectSummary(*gf);
    Assembly a = Assemble(source, GnuModePanels());
    EXPECT_TRUE(a.object.empty());
    ASSERT_FALSE(a.messages.empty());
    EXPECT_EQ(a.messages[0].line, 2);
    EXPECT_NE(a.messages[0].text.find(c.named), std::string::npos) << a.messages[0].text;
  }
}

// An operand past those a directive reads is refused by GNU as ("junk at
// end of line") and by GNU mode, never dropped unseen.
TEST_F(GnuDifferential, OperandsPastThoseADirectiveReadsAreRefused) {
  const char* const kLines[] = {".space 2,3,4", ".skip 1,2,3", ".zero 1,2,3", ".fill 1,1,1,1", ".org 1,2,3"};
  for (const char* line : kLines) {
    const std::string source = std::string(" .data\n ") + line + "\n";
    SCOPED_TRACE(source);
    scratch_.Write("junk.s", source);
    auto g = vx::testing::RunProgram({kGnuAs, "-o", scratch_ / "junk.o", scratch_ / "junk.s"}, scratch_.path());
    EXPECT_NE(g.err.find("junk at end of line"), std::string::npos) << g.err;
    Assembly a = Assemble(source, GnuModePanels());
    EXPECT_TRUE(a.object.empty());
    ASSERT_FALSE(a.messages.empty());
    EXPECT_EQ(a.messages[0].line, 2);
    EXPECT_EQ(a.messages[0].text, "Unexpected characters at end of line");
  }
}

}  // namespace gnu_data
}  // namespace
}  // namespace vx::assembler::testing
