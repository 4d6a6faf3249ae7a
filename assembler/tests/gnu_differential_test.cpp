// GNU mode's reading of a line held against GNU as on generated input:
// comments that hold ";" and "#", "/* */" comments, statements after ";"
// with or without a blank, statements in column 1 and after labels, the
// section stack of .pushsection, .popsection and .previous, and
// subsections.
#include <set>

#include "gnu_differential.h"

namespace vx::assembler::testing {
namespace {
namespace gnu_differential {

// A statement of code that leaves the location a multiple of 4, with a
// number that tells the bytes apart.
std::string CodeStatement(std::mt19937& rng) {
  const std::string n = std::to_string(Draw(rng, 2000));
  switch (Draw(rng, 10)) {
    case 0: return "nop";
    case 1: return "sync";
    case 2: return "isync";
    case 3: return "li 3," + n;
    case 4: return "addi 4,4," + n;
    case 5: return "mr 5,6";
    case 6: return ".long " + n;
    case 7: return ".4byte " + n;
    case 8: return ".byte 1,2,3," + std::to_string(Draw(rng, 256));
    default: return ".ascii \"a;b#\"";
  }
}

// Text a comment may hold: separators, comment signs and statements that
// must not run.
std::string CommentText(std::mt19937& rng) {
  const char* const kTexts[] = {" x; nop", " a ; .long 5", "; li 3,1", " b = 2; c = 3;", " it's # nested",
                                " v.c:3:   a = 1; b = 2;", "", " /* not a block", " \"; nop\"",
                                " v.c:4:   f(a, \\"};
  return Pick(rng, kTexts);
}

// The indentation of a statement: column 1 or after blanks.
std::string Indent(std::mt19937& rng) {
  const char* const kIndents[] = {"", " ", "\t", "        "};
  return Pick(rng, kIndents);
}

// Lines of statements joined by ";" (with or without blanks around it),
// ended by "#" comments, with "/* */" comments between statements and over
// lines.
std::string CommentsAndSeparators(std::mt19937& rng) {
  std::string out = " .text\n";
  int lines = 4 + Draw(rng, 6);
  for (int l = 0; l < lines; ++l) {
    std::string line = Indent(rng);
    int statements = 1 + Draw(rng, 3);
    for (int s = 0; s < statements; ++s) {
      if (s > 0) {
        const char* const kSeparators[] = {";", "; ", " ;", " ; ", ";\t"};
        line += Pick(rng, kSeparators);
      }
      if (Chance(rng, 15)) line += "/*" + CommentText(rng) + " */ ";
      line += CodeStatement(rng);
      if (Chance(rng, 10)) line += " /* after;" + CommentText(rng) + " */";
    }
    if (Chance(rng, 40)) line += std::string(Chance(rng, 50) ? " " : "") + "#" + CommentText(rng);
    else if (Chance(rng, 10)) line += " /* over\n lines; nop # */ ";
    out += line + "\n";
    if (Chance(rng, 15)) out += Indent(rng) + "#" + CommentText(rng) + "\n";
  }
  return out;
}

// Labels with their colon, alone or before a statement (with or without a
// blank), several on a line, and statements written from column 1:
// instructions, data, declarations and equates.
std::string ColumnOneAndLabels(std::mt19937& rng) {
  std::string out = ".text\n";
  int labels = 0;
  auto label = [&] { return "l" + std::to_string(labels++); };
  int lines = 5 + Draw(rng, 8);
  for (int l = 0; l < lines; ++l) {
    switch (Draw(rng, 8)) {
      case 0: out += label() + ":\n"; break;
      case 1: out += label() + ":" + CodeStatement(rng) + "\n"; break;
      case 2: out += label() + ": " + CodeStatement(rng) + "\n"; break;
      case 3: out += label() + ": " + label() + ":\t" + CodeStatement(rng) + "\n"; break;
      case 4: {
        const char* const kColumnOne[] = {"nop", "blr", "sync;isync", "nop;nop", ".long 7", "li 3,1 # x; nop"};
        out += std::string(Pick(rng, kColumnOne)) + "\n";
        break;
      }
      case 5:
        if (labels > 0) {
          const std::string target = "l" + std::to_string(Draw(rng, labels));
          const std::string alias = "a" + std::to_string(l);
          switch (Draw(rng, 4)) {
            case 0: out += ".globl " + target + "\n"; break;
            case 1: out += ".set " + alias + ", " + target + "\n.long " + alias + "\n"; break;
            case 2: out += ".type " + target + ",@function\n"; break;
            default: out += alias + " = " + target + "\n"; break;
          }
        }
        break;
      case 6: out += label() + ": .globl l" + std::to_string(labels - 1) + "\n"; break;
      default: out += Indent(rng) + CodeStatement(rng) + "\n"; break;
    }
  }
  // Each label reached, so that a label read as a statement or the other
  // way round shows.
  for (int i = 0; i < labels; ++i) out += " .long l" + std::to_string(i) + "\n";
  return out;
}

// A section entered by one of the ways GNU as has, with the flags each
// name keeps throughout.
struct SectionWay {
  const char* enter;  // after ".section" or ".pushsection"; or a directive of its own
  bool code;
};
constexpr SectionWay kSectionWays[] = {
    {".text", true},
    {".data", false},
    {".rodata", false},
    {".foo,\"aw\",@progbits", false},
    {".bar,\"ax\",@progbits", true},
    {".init.text,\"ax\"", true},
    {"__ex_table,\"a\"", false},
};

// Which statement fits the section the generator believes current.
std::string ItemFor(std::mt19937& rng, bool code) {
  const std::string n = std::to_string(Draw(rng, 30000));
  return code ? " li 3," + n : " .long " + n;
}

// The sections a generator pushed, so that it writes a `.popsection` only
// where there is one to return to.
struct PushedSections {
  int depth = 0;
  void Push(std::string& out, const std::string& operands) {
    out += " .pushsection " + operands + "\n";
    ++depth;
  }
  bool Pop(std::string& out) {
    if (depth == 0) return false;
    out += " .popsection\n";
    --depth;
    return true;
  }
};

// .section, .text, .data, .pushsection, .popsection and .previous in any
// order, each followed by a statement that shows where the location went,
// and labels reached from another section.
std::string SectionStacks(std::mt19937& rng) {
  std::string out = " .text\n";
  PushedSections pushed;
  int labels = 0;
  int steps = 6 + Draw(rng, 12);
  for (int s = 0; s < steps; ++s) {
    const SectionWay& way = kSectionWays[Draw(rng, static_cast<int>(std::size(kSectionWays)))];
    const std::string name = std::string(way.enter).substr(0, std::string(way.enter).find(','));
    switch (Draw(rng, 6)) {
      case 0:
      case 1:
        if (name == ".text" || name == ".data") out += " " + name + "\n";
        else out += " .section " + std::string(way.enter) + "\n";
        break;
      case 2: pushed.Push(out, way.enter); break;
      case 3:
        if (!pushed.Pop(out)) continue;
        break;
      default: out += " .previous\n"; break;
    }
    // The statement after a switch is data: it fits any section. A label
    // before it is reached from the end of the text.
    if (Chance(rng, 30)) out += "m" + std::to_string(labels++) + ":\n";
    out += " .long " + std::to_string(s) + "\n";
  }
  out += " .data\n";
  for (int i = 0; i < labels; ++i) out += " .long m" + std::to_string(i) + "\n";
  return out;
}

// The usual inline-assembly shape: a function in its own section, an entry
// of an exception table pushed and popped, then ".previous".
std::string InlineAsmShape(std::mt19937& rng) {
  std::string out = " .section .init.text,\"ax\"\n";
  int functions = 1 + Draw(rng, 3);
  for (int f = 0; f < functions; ++f) {
    out += "f" + std::to_string(f) + ":\n 1: lwz 3,0(4)\n";
    out += " .pushsection __ex_table,\"a\"\n .long 1b," + std::to_string(f) + "\n .popsection\n";
    if (Chance(rng, 50)) out += " .previous\n";
    out += ItemFor(rng, true) + "\n blr\n";
    if (Chance(rng, 50)) out += " .text\n" + ItemFor(rng, true) + "\n .previous\n" + ItemFor(rng, true) + "\n";
  }
  return out;
}

// Subsections: ".text N", ".data N" and ".subsection N" put statements in
// numbered parts of a section, which GNU as lays out in number order;
// ".previous" goes back to the section and the subsection left.
std::string Subsections(std::mt19937& rng) {
  std::string out = " .text\n";
  int labels = 0;
  int steps = 6 + Draw(rng, 10);
  for (int s = 0; s < steps; ++s) {
    const std::string n = std::to_string(Draw(rng, 4));
    switch (Draw(rng, 6)) {
      case 0: out += " .text " + n + "\n"; break;
      case 1: out += " .data " + n + "\n"; break;
      case 2: out += " .subsection " + n + "\n"; break;
      case 3: out += " .previous\n"; break;
      case 4: out += " .section .bar,\"ax\",@progbits\n"; break;
      default: out += " .text\n"; break;
    }
    if (Chance(rng, 40)) out += "s" + std::to_string(labels++) + ":\n";
    out += " .long " + std::to_string(s) + "\n";
    if (labels > 0 && Chance(rng, 20)) out += " .long s" + std::to_string(Draw(rng, labels)) + "\n";
  }
  return out;
}

// Branches between subsections of code, as an out-of-line slow path is
// written, with and without "+" and "-": resolved as GNU as resolves
// them, the y bit by the sign of the displacement.
std::string BranchesBetweenSubsections(std::mt19937& rng) {
  std::string out = " .text\n";
  int parts = 2 + Draw(rng, 4);
  for (int p = 0; p < parts; ++p) {
    out += "p" + std::to_string(p) + ":\n" + ItemFor(rng, true) + "\n";
    const char* const kBranches[] = {" bne", " bne-", " bne+", " beq"};
    out += std::string(Pick(rng, kBranches)) + " 0,q" + std::to_string(p) + "\n";
    out += " .subsection " + std::to_string(1 + Draw(rng, 2)) + "\n";
    out += "q" + std::to_string(p) + ":" + ItemFor(rng, true) + "\n" + Pick(rng, kBranches) + " 0,p" +
           std::to_string(p) + "\n b p" + std::to_string(p) + "\n";
    out += Chance(rng, 50) ? " .previous\n" : " .text 0\n";
    // The distance to a label of a later part.
    if (Chance(rng, 30)) out += " .long q" + std::to_string(p) + "-p" + std::to_string(p) + "\n";
  }
  return out;
}

// Names in double quotes, with characters no bare name holds, defined by
// labels and equates, declared, typed and sized, and reached from data.
std::string QuotedNames(std::mt19937& rng) {
  const char* const kNames[] = {"a-b", "x y", "c.d", "q+1", "q\\\"t", "f:g", "_k"};
  const int count = 2 + Draw(rng, 4);
  std::string out = " .data\n";
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i) {
    const std::string name = "\"" + std::string(Pick(rng, kNames)) + std::to_string(i) + "\"";
    names.push_back(name);
    if (Chance(rng, 30)) out += Pick(rng, (const char* const[]){" .globl ", " .weak ", " .hidden "}) + name + "\n";
    switch (Draw(rng, 4)) {
      case 0: out += name + ":\n .long " + std::to_string(i) + "\n"; break;
      case 1: out += " .set " + name + "," + std::to_string(Draw(rng, 1000)) + "\n"; break;
      case 2: out += " .equ " + name + ",. + " + std::to_string(Draw(rng, 8)) + "\n"; break;
      default: out += " .equiv " + name + "," + std::to_string(Draw(rng, 1000)) + "\n"; break;
    }
    if (Chance(rng, 30)) out += " .type " + name + ",@object\n .size " + name + "," + std::to_string(i + 1) + "\n";
  }
  for (int i = 0; i < 3; ++i) {
    out += " .long " + names[static_cast<size_t>(Draw(rng, count))];
    if (Chance(rng, 40)) out += "+" + std::to_string(Draw(rng, 16));
    out += "\n";
  }
  return out;
}

// COMDAT groups and section stacks together: one name in a group and
// outside it, `.pushsection NAME,N,FLAGS` into a subsection, sections
// declared again with their flags, a group's name that a label defines or
// that names nothing else.
std::string GroupsAndStacks(std::mt19937& rng) {
  const char* const kSections[] = {
      ".foo,\"ax\",@progbits",
      ".foo,\"axG\",@progbits,g1,comdat",
      ".foo,\"axG\",@progbits,g2,comdat",
      ".bar,\"aG\",@progbits,g1,comdat",
      ".bar,\"a\"",
      ".rodata.str1.4,\"aMS\",@progbits,1",
      ".rodata.cst8,\"aM\",@progbits,8",
  };
  std::string out = " .text\n";
  PushedSections pushed;
  const int steps = 6 + Draw(rng, 10);
  for (int s = 0; s < steps; ++s) {
    const std::string section = Pick(rng, kSections);
    switch (Draw(rng, 6)) {
      case 0:
      case 1: out += " .section " + section + "\n"; break;
      case 2: {
        // `.pushsection NAME,N,FLAGS...`: the subsection between the name
        // and its flags.
        const size_t comma = section.find(',');
        pushed.Push(out, section.substr(0, comma) + "," + std::to_string(Draw(rng, 3)) + section.substr(comma));
        break;
      }
      case 3:
        if (!pushed.Pop(out)) continue;
        break;
      case 4: out += " .previous\n"; break;
      default: out += " .subsection " + std::to_string(Draw(rng, 3)) + "\n"; break;
    }
    out += " .byte " + std::to_string(s) + "\n";
    if (Chance(rng, 20)) out += " .long " + std::to_string(s) + "\n";
  }
  // A group's name is a label of its own, or names nothing else.
  if (Chance(rng, 50)) out += " .section .foo,\"axG\",@progbits,g1,comdat\n .globl g1\ng1:\n blr\n";
  return out;
}

constexpr GeneratorRow kReadingRows[] = {
    {"names in quotes", QuotedNames},
    {"groups and section stacks", GroupsAndStacks},
    {"comments and separators", CommentsAndSeparators},
    {"column one and labels", ColumnOneAndLabels},
    {"section stacks", SectionStacks},
    {"the inline-assembly section shape", InlineAsmShape, 8},
    {"subsections", Subsections},
    {"branches between subsections", BranchesBetweenSubsections, 8},
};

TEST_F(GnuDifferential, ReadingOfLinesAndSectionsIsGnuAsS) { Check(kReadingRows); }

}  // namespace gnu_differential
}  // namespace
}  // namespace vx::assembler::testing

namespace vx::assembler::testing {
namespace {
namespace gnu_differential {

// The start-up code the tests of GCC's output link with, written by hand
// in GNU as's language (comments holding ";" and quotes among them).
TEST_F(GnuDifferential, TheStartUpCodeOfCompiledProgramsIsGnuAsS) {
  for (const char* file : {"start.s", "end.s"}) {
    SCOPED_TRACE(file);
    const std::string source = vx::testing::ReadText(std::string(VX_SOURCE_DIR) + "/linker/tests/gcc/" + file);
    ASSERT_FALSE(source.empty());
    EXPECT_TRUE(CompareOne(source, false));
  }
}

}  // namespace gnu_differential
}  // namespace
}  // namespace vx::assembler::testing

// GNU mode's macros and sections by name held against GNU as: the
// parameters of a definition and the arguments of a call; the type and
// flags a name gives a section, joined to the flags written when these ask
// nothing beyond the name's own, and the type written standing.
namespace vx::assembler::testing {
namespace {
namespace gnu_differential {

// The names a section takes its kind from, by how GNU as matches them:
// `dotted` ones also name their parts (".text.f"). A standard name of
// this assembler keeps its kind whatever the flags say, so alone it is
// only given flags of its own; ".sbss2" (no bits) and ".debug" (written
// with debugging information only) keep kinds GNU as does not give them,
// so only their parts are written.
struct NameStem {
  const char* name;
  bool dotted;
  bool partsOnly;
  const char* ownLetters;  // the flags the name gives
  bool standard;           // a standard name alone is written only with its own flags
};
constexpr NameStem kNameStems[] = {
    {".text", true, false, "ax", true},      {".data", true, false, "aw", true},      {".bss", true, false, "aw", true},
    {".rodata", true, false, "a", true},     {".sdata", true, false, "aw", true},     {".sdata2", true, false, "a", true},
    {".sbss", true, false, "aw", true},      {".sbss2", true, true, "a", false},     {".tbss", true, false, "awT", false},
    {".tdata", true, false, "awT", false},   {".init", false, false, "ax", false},    {".fini", false, false, "ax", false},
    {".data1", false, false, "aw", false},   {".rodata1", false, false, "a", false},  {".comment", false, false, "", false},
    {".note", true, false, "", false},       {".notes", false, false, "", false},     {".note.GNU-stack", false, false, "", false},
    {".debug", true, true, "", true},       {".debug_str", false, false, "", false}, {".debug_abbrev", false, false, "", false},
    {".init_array", true, false, "aw", false}, {".fini_array", true, false, "aw", false}, {".noinit", true, false, "aw", false},
    {".texts", false, false, "", false},     {"foo", false, false, "", false},        {".bar", true, false, "", false},
    {".persistent", true, false, "aw", false}, {".persistent.bss", false, false, "aw", false},
    {".gnu.linkonce.b", true, false, "aw", false},
};

std::string SectionFlagsByName(std::mt19937& rng) {
  std::string out;
  std::set<std::string> used;
  int sections = 4 + Draw(rng, 8);
  for (int k = 0; k < sections; ++k) {
    const NameStem& stem = kNameStems[Draw(rng, static_cast<int>(std::size(kNameStems)))];
    std::string name = stem.name;
    if (stem.dotted && (stem.partsOnly || Chance(rng, 70))) name += "." + std::string(Chance(rng, 50) ? "f" : "x.y") + std::to_string(k);
    if (!used.insert(name).second) continue;
    const bool alone = name == stem.name;
    std::string letters;
    if (alone && stem.standard) {
      for (const char* c = stem.ownLetters; *c != 0; ++c)
        if (Chance(rng, 50)) letters += *c;
    } else {
      for (char c : {'a', 'w', 'x', 'T'})
        if (Chance(rng, c == 'T' ? 10 : 40)) letters += c;
    }
    std::string line = " .section " + name;
    if (!(alone && stem.standard) && Chance(rng, 15)) {
      // The name alone.
    } else if (!(alone && stem.standard) && Chance(rng, 15)) {
      line += ",\"" + letters + "MS\",@progbits,1";
    } else {
      line += ",\"" + letters + "\"";
      if (!(alone && stem.standard) && Chance(rng, 50)) {
        const char* const kTypes[] = {"@progbits", "@nobits", "@note", "@init_array", "%progbits"};
        line += std::string(",") + Pick(rng, kTypes);
      }
    }
    out += line + "\n .byte 0\n";
  }
  return out;
}

// A macro's parameters as GNU as reads them: separated by commas or
// blanks, with defaults, `:req` and a last `:vararg`; calls with
// positional and named arguments, blanks that do or do not part them,
// quoted texts and character constants (`',` is a number, not a quote);
// `\()`, `.exitm`,
// a macro that defines and purges another, and data directives a call
// leaves without values. Each body writes what each parameter holds.
std::string MacroParameters(std::mt19937& rng) {
  struct Macro {
    std::string name;
    std::vector<std::string> params;
    std::vector<bool> required;
    bool vararg = false;  // the last parameter
  };
  std::string out = " .text\n";
  std::vector<Macro> macros;
  int count = 1 + Draw(rng, 3);
  for (int k = 0; k < count; ++k) {
    Macro m;
    m.name = "m" + std::to_string(k);
    std::string line = " .macro " + m.name;
    int params = 1 + Draw(rng, 4);
    for (int p = 0; p < params; ++p) {
      const std::string name = "p" + std::to_string(p);
      const char* const kSeparators[] = {",", " ", ", ", " , ", "\t"};
      line += p == 0 ? (Chance(rng, 50) ? " " : ", ") : Pick(rng, kSeparators);
      line += name;
      bool required = Chance(rng, 20);
      if (p == params - 1 && Chance(rng, 30)) {
        line += ":vararg";
        m.vararg = true;
        required = false;
      } else if (required) {
        line += Chance(rng, 50) ? ":req" : " : req";
      } else if (Chance(rng, 50)) {
        const char* const kDefaults[] = {"=1", "=x", "=\"d e\"", "=(1 2)", " = 7"};
        line += Pick(rng, kDefaults);
      }
      m.params.push_back(name);
      m.required.push_back(required);
    }
    out += line + "\n";
    std::string shown;
    for (const std::string& p : m.params) shown += "[\\" + p + "]";
    out += " .ascii \"" + m.name + shown + "\"\n";
    if (Chance(rng, 30)) out += " .ascii \"\\p0\\()z\"\n";
    if (Chance(rng, 30)) out += " .ifc \\p0,stop\n .exitm\n .endif\n .ascii \"on\"\n";
    if (m.vararg) out += " .byte \\" + m.params.back() + "\n .long \\" + m.params.back() + "\n";
    if (Chance(rng, 20)) {
      out += " .macro inner q=9\n .ascii \"inner[\\q][\\p0]\"\n .endm\n inner\n inner \\p0\n .purgem inner\n";
    }
    out += " .endm\n";
    macros.push_back(std::move(m));
  }
  int calls = 2 + Draw(rng, 6);
  for (int c = 0; c < calls; ++c) {
    const Macro& m = macros[Draw(rng, static_cast<int>(macros.size()))];
    std::string line = " " + m.name;
    const size_t fixed = m.params.size() - (m.vararg ? 1 : 0);
    // Positional arguments for the first ones, named ones for some after.
    size_t positional = static_cast<size_t>(Draw(rng, static_cast<int>(fixed) + 1));
    bool words = true;  // every argument so far a word or a number
    for (size_t p = 0; p < positional; ++p) {
      const char* const kArguments[] = {"1",     "stop", "abc",  "(1 2)", "\"q r\"", "\"\"",   "x[1 2]",
                                        "-3",    "a.b",  "1 -2", "4 + 5", "'a",     "'b'",    "',",
                                        "'\\n", "(3 + 4)"};
      std::string a = Pick(rng, kArguments);
      // A character constant and a comma: two arguments where two are left.
      if (p + 2 == positional && Chance(rng, 20)) {
        a = "',, 2";
        ++p;
      }
      const bool word = IsAlnum(a[0]) && a.find_first_of("[ ") == std::string::npos;
      std::string separator = p == 0 ? " " : ",";
      if (p > 0 && Chance(rng, 40)) separator = Chance(rng, 50) ? ", " : " , ";
      else if (p > 0 && words && word && Chance(rng, 40)) separator = " ";
      line += separator + a;
      words = word;
    }
    for (size_t p = positional; p < fixed; ++p)
      if (m.required[p] || Chance(rng, 40)) {
        const char* const kValues[] = {"5", "stop", "\"s t\"", "(4 5)", "'c"};
        line += std::string(p == 0 && positional == 0 ? " " : ", ") + m.params[p] + "=" + Pick(rng, kValues);
      }
    if (m.vararg && positional == fixed && Chance(rng, 70)) {
      const char* const kRests[] = {"1", "1, 2", "3,4 , 5", "6 ,'a", "7 + 1"};
      line += std::string(fixed == 0 ? " " : ", ") + Pick(rng, kRests);
    }
    out += line + "\n";
  }
  return out;
}

// `.ifc` and `.ifnc` on texts of words, blanks, commas, quoted texts and
// case: the text before the first comma against all the rest. (A lone
// quote runs GNU as's line reading to the end of the line, which GNU mode
// does not imitate.)
std::string StringComparisons(std::mt19937& rng) {
  const char* const kPieces[] = {"a", "A", "b", "ab", " ", "  ", "\t", ",", "\"a b\"", "\"a  b\"", "1", "-", "x,y"};
  auto text = [&] {
    std::string t;
    for (int n = Draw(rng, 4); n > 0; --n) t += Pick(rng, kPieces);
    return t;
  };
  std::string out = " .data\n";
  for (int i = 0, lines = 4 + Draw(rng, 8); i < lines; ++i) {
    std::string first = text();
    // Half the time the same text twice, so that equal ones are met.
    std::string rest = Chance(rng, 50) ? first : text();
    out += std::string(Chance(rng, 70) ? " .ifc " : " .ifnc ") + first + "," + rest + "\n .byte " +
           std::to_string(i + 1) + "\n .else\n .byte 0\n .endif\n";
  }
  return out;
}

constexpr GeneratorRow kMacroRows[] = {
    {"macro parameters", MacroParameters},
    {"string comparisons", StringComparisons},
};

TEST_F(GnuDifferential, MacroParametersAreGnuAsS) { Check(kMacroRows); }

// Definitions and calls GNU as refuses, refused in GNU mode with GNU as's
// words: what the generator cannot hold, as it compares only what both
// take.
TEST_F(GnuDifferential, MacrosGnuAsRefusesAreRefusedInItsWords) {
  const char* const kSources[] = {
      " .macro m a:req\n .long \\a\n .endm\n m\n",
      " .macro m b, a:req\n .long \\a\n .endm\n m b=1\n",
      " .macro m a, b\n .endm\n m a=1, 2\n",
      " .macro m a, b\n .endm\n m 1,2,3\n",
      " .macro m a\n .endm\n m c=1\n",
      " .macro m a:foo\n .endm\n",
      " .macro m a, a\n .endm\n",
  };
  for (const char* source : kSources) {
    SCOPED_TRACE(source);
    scratch_.Write("gnu.s", source);
    auto g = vx::testing::RunProgram({kGnuAs, "-o", scratch_ / "gnu.o", scratch_ / "gnu.s"}, scratch_.path());
    ASSERT_NE(g.exitCode, 0);
    const size_t said = g.err.find("Error: ");
    ASSERT_NE(said, std::string::npos) << g.err;
    const std::string words = g.err.substr(said + 7, g.err.find('\n', said) - said - 7);
    Assembly a = Assemble(source, GnuModePanels());
    EXPECT_TRUE(a.object.empty());
    std::string ours;
    for (const Message& m : a.messages) ours += m.text + "\n";
    EXPECT_NE(ours.find(words), std::string::npos) << "GNU as: " << words << "\nGNU mode:\n" << ours;
  }
}

// Hand-written sources GNU as takes, each assembled alike: a comment that
// ends in a backslash, macros named like instructions, a macro's `&name`
// and the character constants of its body, `.irp` and `.irpc` lists with
// no values, a last comma and blanks (values parted by blanks), GNU as's conditionals on texts,
// names of data, messages, `.nop`, TLS symbols and UTF-8 names.
TEST_F(GnuDifferential, HandWrittenSourcesAreGnuAsS) {
  const char* const kSources[] = {
      " .text\n nop # a C line continued \\\n li 3,1\n nop;li 4,2 # b \\\n li 5,3\n /* c */ # d \\\n li 6,4\n",
      " .text\n .macro nop\n .long 5\n .endm\n nop\n .macro li r,v\n lis \\r,\\v@ha\n addi \\r,\\r,\\v@l\n"
      " .endm\n li 3,0x12345678\n",
      " .data\n .macro m s,t\n .ascii \"&s-\\s\"\n .byte &t&&7, &t\n .byte '\\s, '\\t\n .ascii \"&u\"\n .endm\n m q,3\n",
      " .data\n .irp w,1,2\n .byte &w,'\\w\n .endr\n .irpc c,ab\n .byte '\\c\n .ascii \"\\c\"\n .endr\n",
      " .data\n .irpc c,a b\n .ascii \"\\c\"\n .endr\n .irpc c,\"a b\"\n .ascii \"\\c\"\n .endr\n"
      " .irp p,1,2,\n .ascii \"<\\p>\"\n .endr\n .irp p,1,,2\n .ascii \"<\\p>\"\n .endr\n"
      " .irp x\n .ascii \"[\\x]\"\n .endr\n .irp x,\n .ascii \"/\\x/\"\n .endr\n .irpc c\n .ascii \"{\\c}\"\n .endr\n",
      // `.irpc` passes over every character after the first comma.
      " .data\n .irpc r,0,2\n .ascii \"<\\r>\"\n .endr\n .irpc r,a b,c\n .ascii \"<\\r>\"\n .endr\n",
      " .data\n .irp x, 1 2 3\n .byte \\x\n .endr\n .irp x,1 -2\n .byte \\x\n .endr\n"
      " .irp x,1 + 2,a b\n .ascii \"<\\x>\"\n .endr\n .irp x,1, 2 ,3\n .byte \\x\n .endr\n",
      // `\@` of an `.irp` or `.irpc` is the count of macro calls before
      // it, and `\()` joins there too.
      " .data\n .macro m\n .byte \\@\n .endm\n m\n m\n .irp x,1,2\n .byte \\@, \\x\\()0\n .endr\n m\n"
      " .irpc c,ab\n .byte \\@\n .endr\n .irpc c,12\n .byte \\c\\()5\n .endr\n .macro n\n .irp y,5\n .byte \\@\n"
      " .endr\n .byte \\@\n .endm\n n\n n\n .irp z,3\n m\n .byte \\@\n .endr\n",
      " .data\n .ifb\n .byte 1\n .else\n .byte 2\n .endif\n .ifnb x\n .byte 3\n .endif\n .ifb x\n .byte 4\n .endif\n"
      " .ifeqs \"a\",\"a\"\n .byte 5\n .endif\n .ifnes \"a\",\"b\"\n .byte 6\n .endif\n .ifeqs \"a\",\"b\"\n .byte 7\n .endif\n"
      " .if 0\n .ifb x\n .byte 8\n .else\n .byte 9\n .endif\n .endif\n",
      " .data\n .dc.b 1,2\n .dc.w 3\n .dc.l 4\n .dc.a x\n .dc 6\n .float 0f1.5, 0e2.5, 0r1\n .double 0d1.5\n"
      " .warning \"w\"\n .print \"p\"\n",
      " .data\n .octa -1, 0x123456789abcdef0, 5\n .asciz \"a\" \"b\", \"c\"\n .ascii \"c\"  \"d\\\"\"\n .string \"e\" \"f\"\n",
      " .struct 0\nfield_a: .space 4\nfield_b: .long 0\n .struct 2\nfield_c: .short 0\nsize:\n .data\n"
      " .long field_b, field_c, size\n lwz 3,field_b(4)\n",
      " .text\n .func f\nf: .nop\n .nop 8\n .nop 3\n blr\n .endfunc\n",
      " .section .tbss,\"awT\",@nobits\n .type t,%tls_object\n .globl t\nt: .space 4\n .type u,@tls_object\nu: .space 4\n",
      " .text\n .globl café\n .type café,@function\ncafé:\n blr\n .size café,.-café\n .weak naïve\n .long naïve\n",
  };
  for (const char* source : kSources) {
    SCOPED_TRACE(source);
    EXPECT_TRUE(CompareOne(source, false)) << "GNU as refuses it";
  }
}

constexpr GeneratorRow kSectionFlagRows[] = {
    {"section flags by name", SectionFlagsByName},
};

TEST_F(GnuDifferential, SectionFlagsByNameAreGnuAsS) { Check(kSectionFlagRows); }

}  // namespace gnu_differential
}  // namespace
}  // namespace vx::assembler::testing
