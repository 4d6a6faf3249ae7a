// Statement fields, symbols and the section, data and visibility
// directives.
#include <tuple>

#include "assembler_fixture.h"
#include "assembler.h"
#include "lexer.h"

namespace vx::assembler::testing {
namespace {

// Runs small sources through the assembler and compares what comes out: the fields and tokens of
// one line, the bytes of a section, relocation and symbol entries, or the messages sent. The first
// tests call SplitStatement, ExpressionLexer and DecodeEscapes directly. The later ones go through
// Assemble and read the object back with ElfFile. Data folds such a run into one string, hex bytes
// or the first error text, so that a table can hold either outcome in the same column. Include and
// prefix tests first write their files into the fixture's scratch folder.
class SourceTest : public AssemblerHost {
 protected:
  // Words of .data after a source, or the first message.
  std::string Data(const std::string& source, const StandardPanels& p = {}) {
    Assembly a = Assemble(source, p);
    // An error (level 2) outranks the object. Lower levels are passed over, so a source that
    // merely draws a warning still gives its bytes.
    for (const Message& m : a.messages)
      if (m.level == 2) return m.text;
    auto f = ElfFile::Read(a.object);
    // The fixed texts keep a missing object or section apart from an empty .data, which gives an
    // empty string.
    if (!f) return "no object";
    const ElfSection* d = f->Section(".data");
    if (d == nullptr) return "no .data";
    std::string out;
    // Two uppercase digits a byte, in section order: a big-endian word of 6 reads 00000006.
    for (uint8_t b : d->bytes) {
      char buf[4];
      std::snprintf(buf, sizeof buf, "%02X", b);
      out += buf;
    }
    return out;
  }
};

TEST(SplitStatementTest, FieldsFollowTheColumnAndOptionRules) {
  struct Case {
    const char* line;
    uint32_t options;
    const char* label;
    const char* mnemonic;
    const char* operands;
    const char* comment;
    uint16_t flags;
  };
  // A word in column 1 is a label with or without a colon, but under kOptColon it needs the colon.
  // An indented word is a label if it has a colon or if "=" or "equ" follows, so "count nop" makes
  // count the mnemonic. A sign joined to a branch becomes a prediction flag, while "bne +4" keeps
  // it in the operand. Mnemonics are lowered, operands keep their case.
  const Case cases[] = {
      {"loop addi r3,r3,1", 0, "loop", "addi", "r3,r3,1", "", 0},
      {"loop: addi r3,r3,1", 0, "loop", "addi", "r3,r3,1", "", 0},
      {"loop addi r3,r3,1", kOptColon, "", "loop", "addi", "r3,r3,1", 0},
      {"  count = 5", 0, "count", "=", "5", "", 0},
      {"  count equ 5", 0, "count", "equ", "5", "", 0},
      {"  count nop", 0, "", "count", "nop", "", 0},
      {"  bne+ target", 0, "", "bne", "target", "", kPredictPlus},
      {"  bne- target", 0, "", "bne", "target", "", kPredictMinus},
      {"  bne +4", 0, "", "bne", "+4", "", 0},
      {"  lwz r3, 4(r1) ; load", 0, "", "lwz", "r3, 4(r1)", "; load", 0},
      {"  lwz r3,4 (r1)", 0, "", "lwz", "r3,4", "(r1)", 0},
      {"  lwz r3,4 (r1)", kOptSpace, "", "lwz", "r3,4 (r1)", "", 0},
      {"  .ascii \"a b;c\" # x", 0, "", ".ascii", "\"a b;c\"", "# x", 0},
      {"  ADDI R3,R3,1", 0, "", "addi", "R3,R3,1", "", 0},
      {"x: .long 1 .* tail", 0, "x", ".long", "1", ".* tail", 0},
  };
  for (const Case& c : cases) {
    // A new Assembler for each line keeps the options of one case out of the next.
    Assembler as(nullptr);
    as.options = c.options;
    Statement st = SplitStatement(as, c.line);
    EXPECT_EQ(st.label, c.label) << c.line;
    EXPECT_EQ(st.mnemonic, c.mnemonic) << c.line;
    EXPECT_EQ(st.operands, c.operands) << c.line;
    EXPECT_EQ(st.comment, c.comment) << c.line;
    EXPECT_EQ(st.flags, c.flags) << c.line;
  }
  // Each comment form fills a whole line here, from column 1 or, for ";", after blanks too. No
  // field that would be assembled may be set.
  for (const char* comment : {"* all", "# all", ".* all", "-- all", "; all", "   ; all"}) {
    Assembler as(nullptr);
    Statement st = SplitStatement(as, comment);
    EXPECT_TRUE(st.mnemonic.empty() && st.label.empty() && st.operands.empty()) << comment;
  }
}

TEST(SplitStatementTest, OperandsAreCutOnceWithTheirColumns) {
  struct Case {
    const char* line;
    std::vector<std::pair<std::string, int>> operands;  // text and column
  };
  // Columns count from 0 at the start of the line, not of the operand field: in the first case r3
  // stands at 6 and 4(r1) at 10. Commas inside quotes, parentheses, brackets or braces do not cut,
  // nor does one after an escaped quote. Two commas in a row leave an empty operand with a column
  // of its own, here 9, so later operands keep their index.
  const Case cases[] = {
      {"  lwz r3, 4(r1)", {{"r3", 6}, {"4(r1)", 10}}},
      {" .ascii \"a,b\", 'c'", {{"\"a,b\"", 8}, {"'c'", 15}}},
      {" .long f(1,2),[3,4],{5,6}", {{"f(1,2)", 7}, {"[3,4]", 14}, {"{5,6}", 20}}},
      {" .byte 1,,2", {{"1", 7}, {"", 9}, {"2", 10}}},
      {" .byte \"a\\\",b\"", {{"\"a\\\",b\"", 7}}},
      {" nop", {}},
      {"x: ; comment", {}},
  };
  for (const Case& c : cases) {
    Assembler as(nullptr);
    Statement st = SplitStatement(as, c.line);
    std::vector<std::pair<std::string, int>> got;
    for (size_t i = 0; i < st.OperandCount(); ++i) got.emplace_back(st.Operand(i), st.OperandColumn(i));
    EXPECT_EQ(got, c.operands) << c.line;
  }
}

// The tokens of expressions, read as the parser reads them: operands and
// binary operators in turn.
TEST(ExpressionLexerTest, TokensHaveTheirKindsAndColumns) {
  using K = TokenKind;
  struct Case {
    const char* text;
    bool gnu;
    std::vector<std::tuple<K, std::string, size_t>> tokens;
  };
  // The same character reads differently by its turn: "*" is the location as an operand and a
  // multiplication as an operator, and "%" opens a number or a name as an operand. Columns count
  // the blanks skipped, so "$1F" after one blank is at 1. The dialect matters too: "1b" is a local
  // reference in GNU mode and a number in the native syntax.
  const Case cases[] = {
      {"x@ha", false, {{K::kName, "x", 0}, {K::kOperator, "@", 1}, {K::kName, "ha", 2}}},
      {" $1F << 2", false, {{K::kNumber, "$1F", 1}, {K::kOperator, "<<", 5}, {K::kNumber, "2", 8}}},
      {"* * .", false, {{K::kLocation, "*", 0}, {K::kOperator, "*", 2}, {K::kLocation, ".", 4}}},
      {"%101 % %hi", false, {{K::kNumber, "%101", 0}, {K::kOperator, "%", 5}, {K::kPercentName, "%hi", 7}}},
      {"'A\\'B' // \"x", false,
       {{K::kText, "'A\\'B'", 0}, {K::kOperator, "//", 7}, {K::kUnclosedText, "\"x", 10}}},
      {"@ha", false, {{K::kBareAt, "@ha", 0}}},
      {"@loop", false, {{K::kName, "@loop", 0}}},
      {"1b <> 'c", true, {{K::kLocalReference, "1b", 0}, {K::kOperator, "<>", 3}, {K::kCharacter, "'c", 6}}},
      {"1b", false, {{K::kNumber, "1b", 0}}},
      {"a = b", false, {{K::kName, "a", 0}, {K::kOther, "=", 2}}},
      // "!" alone is GNU as's "or not"; the native table ranks no such operator.
      {"a ! b", true, {{K::kName, "a", 0}, {K::kOperator, "!", 2}, {K::kName, "b", 4}}},
      {"a ! b", false, {{K::kName, "a", 0}, {K::kOther, "!", 2}}},
  };
  for (const Case& c : cases) {
    ExpressionLexer lex(c.text, *DialectFor(c.gnu));
    std::vector<std::tuple<K, std::string, size_t>> got;
    // Peeking does not consume, so Take must follow before the other kind is asked for. The limit
    // of eight tokens ends the loop even if the lexer stops advancing; the longest case has three.
    for (bool operand = true; got.size() < 8; operand = !operand) {
      Token t = operand ? lex.PeekOperand() : lex.PeekOperator();
      if (t.kind == K::kEnd) break;
      got.emplace_back(t.kind, std::string(t.text), t.column);
      // A kOther token is no operator the parser could go on from, so it is recorded and the
      // reading stops there.
      if (t.kind == K::kOther) break;
      lex.Take(t);
    }
    EXPECT_EQ(got, c.tokens) << c.text;
  }
}

// Each spelling of a binary operator is read once into its value, the
// two spellings of a remainder and of "not equal" into one.
TEST(ExpressionLexerTest, OperatorsAreReadIntoTheirValues) {
  using B = BinaryOperator;
  const std::pair<const char*, B> cases[] = {
      {"@", B::kRelocation}, {"*", B::kMultiply},    {"/", B::kDivide},       {"%", B::kRemainder},
      {"//", B::kRemainder}, {"+", B::kAdd},          {"-", B::kSubtract},     {"<<", B::kShiftLeft},
      {">>", B::kShiftRight}, {"<", B::kLess},        {"<=", B::kLessEqual},   {">", B::kGreater},
      {">=", B::kGreaterEqual}, {"==", B::kEqual},    {"!=", B::kNotEqual},    {"<>", B::kNotEqual},
      {"&", B::kAnd},        {"^", B::kXor},          {"|", B::kOr},           {"!", B::kOrNot},
      {"&&", B::kLogicalAnd}, {"||", B::kLogicalOr},
  };
  for (const auto& [spelling, op] : cases) {
    // The GNU table is used because it also ranks a lone "!".
    ExpressionLexer lex(spelling, kGnuDialect);
    const Token t = lex.PeekOperator();
    EXPECT_EQ(t.kind, TokenKind::kOperator) << spelling;
    // Comparing the whole spelling proves that the longest match wins: "<<" or "<=" must not come
    // back as "<" with a character left over.
    EXPECT_EQ(t.text, spelling);
    EXPECT_EQ(t.op, op) << spelling;
  }
}

TEST(StringOperandTest, EscapesDecode) {
  // Hex 41 and octal 101 both give "A". An escape with no meaning of its own, such as \q, loses
  // its backslash and keeps the letter.
  EXPECT_EQ(DecodeEscapes("a\\n\\t\\x41\\101\\\\\\\"\\q"), std::string("a\n\tAA\\\"q"));
  // The expected string is built by length, since a literal "\0" would convert to an empty string.
  EXPECT_EQ(DecodeEscapes("\\0"), std::string(1, '\0'));
}

TEST_F(SourceTest, LabelsEquatesAndSetVersions) {
  // A name defined by set may change, and each use takes the value in force at its own line: 1,
  // then 2.
  EXPECT_EQ(Data("x set 1\n .data\n .long x\nx set 2\n .long x\n"), "0000000100000002");
  // Equates may be used before they are defined and may lean on later ones: y waits for z, giving
  // 3*2 = 6.
  EXPECT_EQ(Data(" .data\n .long y\ny equ z*2\nz equ 3\n"), "00000006");
  // Names ignore case by default, so loop finds Loop, which lies at offset 0.
  EXPECT_EQ(Data(" .data\nLoop: .long 0\n .long loop\n"), "00000000" "00000000");
  StandardPanels cased;
  cased.caseSensitive = true;
  EXPECT_EQ(Data(" .data\nLoop: .long 0\n .long loop\n", cased), "Unknown identifier, loop");
  // An ordinary label opens a new scope for "@" names, so the second @x is no duplicate. The last
  // word takes the @x after b, at offset 12, which gives 0C.
  EXPECT_EQ(Data(" .data\na: .long 1\n@x: .long 2\nb: .long 3\n@x: .long 4\n .long @x-a\n"),
            "00000001000000020000000300000004" "0000000C");
  EXPECT_EQ(Data(" .data\nv: .long 1\nv: .long 2\n"), "Incompatible duplicate declaration of v");
  EXPECT_EQ(Data(" .globl v:sdata\n .data\nv: .long 1\n"),
            "Symbol v previously declared to be in small data section");
  // An equate, unlike a set, is fixed: another value is an error, while the same value again draws
  // a level 0 message and assembly goes on.
  EXPECT_EQ(Data("x equ 1\nx equ 2\n"), "Illegal redeclaration of constant x");
  Assembly a = Assemble("x equ 1\nx equ 1\n .data\n .long x\n");
  EXPECT_EQ(a.Texts(0), std::vector<std::string>{"Harmless redefinition of x"});
  EXPECT_EQ(Data("r3 equ 1\n"), "Illegal redeclaration of r3");
}

// A forward "@" name is resolved when every label is known: in the scope
// of the statement that names it, not of the last ordinary label.
TEST_F(SourceTest, ForwardLocalLabelsStayInTheirOwnScope) {
  // The first word is 4-0 and the third 16-8. Had the last scope been used for both, the first
  // would be 16.
  EXPECT_EQ(Data(" .data\na: .long @x-a\n@x: .long 5\nb: .long @x-b\n .long 0\n@x: .long 6\n"),
            "00000004" "00000005" "00000008" "00000000" "00000006");
  Assembly a = Assemble(" .text\nf: b @done\n nop\n@done: blr\ng: b @done\n@done: blr\n");
  // The text is streamed only when the check fails, so messages[0] is not touched while the list
  // is empty.
  ASSERT_TRUE(a.messages.empty()) << a.messages[0].text;
  auto f = ElfFile::Read(a.object);
  ASSERT_TRUE(f);
  const ElfSection* text = f->Section(".text");
  ASSERT_NE(text, nullptr);
  // b +8, nop, blr, b +4, blr
  EXPECT_EQ(text->bytes, (std::vector<uint8_t>{0x48, 0, 0, 8, 0x60, 0, 0, 0, 0x4E, 0x80, 0, 0x20,
                                               0x48, 0, 0, 4, 0x4E, 0x80, 0, 0x20}));
}

// Text after an operand field that a blank ended is dropped as a comment;
// unless it begins one of the comment forms, that draws a warning.
TEST_F(SourceTest, TextAfterTheOperandFieldThatIsNoCommentIsWarnedAbout) {
  const struct {
    const char* line;
    std::vector<std::string> warnings;
  } cases[] = {
      {" .long 1 + 2", {"Text after the operand field is taken as a comment: + 2"}},
      {" .long 1 ; sum", {}},
      {" .long 1 # sum", {}},
      {" .long 1 * sum", {}},
      {" .long 1 .* sum", {}},
      {" .long 1 -- sum", {}},
      {" .long 1, 2", {}},
      {" .option space on\n .long 1 + 2", {}},
      {" .option alignment off", {}},
  };
  // The level 1 texts must match exactly, so an extra warning fails as well as a missing one. The
  // empty level 2 list shows that the dropped text raises no error.
  for (const auto& c : cases) {
    Assembly a = Assemble(std::string(" .data\n") + c.line + "\n");
    EXPECT_EQ(a.Texts(1), c.warnings) << c.line;
    EXPECT_EQ(a.Texts(2), std::vector<std::string>{}) << c.line;
  }
}

TEST_F(SourceTest, DataDirectivesCheckTheirValues) {
  struct Case {
    const char* source;
    const char* result;
  };
  // A byte takes signed and unsigned values alike, from -128 to 255. The .align operand is a byte
  // count, so 4 after one byte adds three, while .p2alignw takes a power of two, so 2 also means
  // 4. A wide fill pattern starts at the first padding byte and is cut at the end: three bytes of
  // 0x1234 are 12 34 12.
  const Case cases[] = {
      {".byte 256", "Number out of range for single byte"},
      {".byte -129", "Number out of range for single byte"},
      {".byte -128, 255", "80FF"},
      {".short 65535", "FFFF"},
      {".short 65536", "Number out of range for 16-bit value"},
      {".long \"ab\"", "Illegal operand"},
      {".byte \"ab\", 0", "616200"},
      {".fill 2, 9", "Width paramter must be in range 1 to 8"},
      {".fill 2, 2, 0x102", "01020102"},
      {".space 3, 7", "070707"},
      {".ascii \"a\", \"b\"", "6162"},
      {".asciz \"a\", \"b\"", "61006200"},
      {".ascii 'x'", "78"},
      {".ascii x", "Missing opening quote character"},
      {".ascii \"x", "Missing closing quote character"},
      {".float 1e39", "Floating-point number out of range for single precision"},
      {".float abc", "Invalid floating-point number"},
      {".float 1.5", "3FC00000"},
      {".byte 1\n .align 4, 0xAA", "01AAAAAA"},
      {".byte 1\n .p2alignw 2, 0x1234", "01123412"},
      {".byte 1\n .org 4, 0xEE", "01EEEEEE"},
      {".space 8\n .org 4", "Cannot set origin to less than the current value (0x8)"},
      {".byte 1\n .balignl 8, 0x11223344", "0111223344112233"},
      {".long", "The long directive requires an argument"},
      {".option bogus on", ".option: Unrecognized option bogus"},
      {".option alignment maybe", ".option: Illegal keyword - specify one of ON, OFF or RESET"},
      {"x: .align 4", "A label is not allowed for the align directive"},
      {".endian sideways", "Invalid keyword, expected 'big' or 'little'"},
      {".endian little\n .long 1", "01000000"},
      {".error \"stop here\"", "\"stop here\""},
      {".long 1\n .end\n .long 2", "00000001"},
      {".previous", "No previous section to return to"},
      {"force_active", "force_active: Expected keyword ON or OFF"},
      {"force_active maybe", "force_active: Illegal keyword, specify ON or OFF"},
  };
  // The blank before each source keeps its first word out of column 1, where it would be read as a
  // label.
  for (const Case& c : cases)
    EXPECT_EQ(Data(std::string(" .data\n ") + c.source + "\n"), c.result) << c.source;
}

TEST_F(SourceTest, DataBeforeAnySectionIsReported) {
  EXPECT_EQ(Data(" .long 1\n"), "The long directive is not valid here (no section defined)");
  // An .offset section gives its labels plain numbers and adds no bytes to .data: field is 8, and
  // .data holds just the word that names it.
  EXPECT_EQ(Data(" .offset 8\nfield: .long 0\n .data\n .long field\n"), "00000008");
  EXPECT_EQ(Data(" .offset\n .ascii \"x\"\n"),
            "The ascii directive is not valid inside an OFFSET section");
}

TEST_F(SourceTest, CommonSymbolsEnterTheSymbolTableWhetherOrNotGlobal) {
  Assembly a = Assemble(" .comm buf, 16, 8\n .data\n .long buf+4\n");
  ASSERT_TRUE(a.messages.empty()) << a.messages[0].text;
  auto f = ElfFile::Read(a.object);
  ASSERT_TRUE(f.has_value());
  const ElfSection* rela = f->Section(".rela.data");
  ASSERT_NE(rela, nullptr);
  // A 32-bit ELF relocation with addend holds its offset, its info word at +4 and its addend at
  // +8. The upper 24 bits of the info word are the symbol index.
  uint32_t symbol = f->U32(rela->offset + 4) >> 8;
  // Index 0 is the reserved null symbol, which would mean that buf never got an entry.
  EXPECT_NE(symbol, 0u);
  const ElfSection* symtab = f->Section(".symtab");
  // A symbol entry is 16 bytes long, with the value at +4, the size at +8 and the section index at
  // +14.
  size_t entry = symtab->offset + symbol * 16;
  EXPECT_EQ(f->U32(entry + 4), 8u);        // alignment as value
  EXPECT_EQ(f->U32(entry + 8), 16u);       // size
  EXPECT_EQ(f->U16(entry + 14), 0xFFF2);   // common
  // The 4 of buf+4 travels in the addend, as the symbol's value is taken up by the alignment.
  EXPECT_EQ(f->U32(rela->offset + 8), 4u);
  // A second .comm of the same name is refused even when the size agrees.
  EXPECT_EQ(Data(" .comm buf, 8\n .comm buf, 8\n"), "Illegal redeclaration of buf");
}

TEST_F(SourceTest, LcommPadsBssToItsAlignment) {
  Assembly a = Assemble(" .bss\n .space 4\n .lcomm buf, 8, 16\n .data\n .long buf\n");
  ASSERT_TRUE(a.messages.empty()) << a.messages[0].text;
  auto f = ElfFile::Read(a.object);
  const ElfSection* rela = f->Section(".rela.data");
  ASSERT_NE(rela, nullptr);
  // The 4 bytes already in .bss are padded to 16, where buf begins; its 8 bytes bring the section
  // to 24.
  EXPECT_EQ(f->U32(rela->offset + 8), 16u);
  EXPECT_EQ(f->Section(".bss")->size, 24u);
}

TEST_F(SourceTest, MessagesCarryTheLineAndLevel) {
  Assembly a = Assemble(" .data\n\n .byte 300\n .align 32768\n");
  ASSERT_EQ(a.messages.size(), 2u);
  EXPECT_EQ(a.messages[0].line, 3);
  EXPECT_EQ(a.messages[0].level, 2);
  EXPECT_EQ(a.messages[1].line, 4);
  EXPECT_EQ(a.messages[1].level, 1);
}

// A source wrong on every line costs the host a bounded number of
// messages: past 10,000 they are counted, and the count told at the end.
TEST_F(SourceTest, MessagesPastTheMostSentAreCounted) {
  std::string source = " .data\n";
  for (int i = 0; i < 10'005; ++i) source += " .byte 300\n";
  Assembly a = Assemble(source);
  ASSERT_EQ(a.messages.size(), 10'001u);
  EXPECT_EQ(a.messages[9'999].line, 10'001);
  EXPECT_EQ(a.messages.back().text, "5 more messages were not shown");
  EXPECT_NE(a.done, 0);
}

TEST_F(SourceTest, IncludeFilesThatCannotBeFoundStopTheAssembly) {
  Assembly a = Assemble(" .include \"missing.s\"\n");
  EXPECT_EQ(a.Texts(), (std::vector<std::string>{"Cannot open file missing.s",
                                                 "# Fatal I/O error: include: Can't continue\n# Assembly aborted"}));
  // A fatal stop shows in the done code as well as in the messages.
  EXPECT_EQ(a.done, 3);
}

TEST_F(SourceTest, IncludedFilesAreReadInPlace) {
  scratch_.Write("defs.inc", "two equ 2\n .long two\n frob\n");
  Assembly a = Assemble(" .data\n .long 1\n .include \"defs.inc\"\n .long 3\n");
  ASSERT_EQ(a.messages.size(), 1u);
  EXPECT_EQ(a.messages[0].text, "Undefined macro or opcode: frob");
  EXPECT_EQ(a.messages[0].line, 3);
  // The file is written again without the bad line, so the next runs reach their bytes. The name
  // may stand bare, in double quotes or in single quotes.
  scratch_.Write("defs.inc", "two equ 2\n .long two\n");
  EXPECT_EQ(Data(" .data\n .long 1\n .include defs.inc\n .long 3\n"), "000000010000000200000003");
  EXPECT_EQ(Data(" .data\n .include 'defs.inc'\n"), "00000002");
}

TEST_F(SourceTest, TheTwoHundredthNestedIncludeStopsTheAssembly) {
  // The file includes itself and would never end by itself; the nesting limit stops it with one
  // message and the same done code as a missing file.
  scratch_.Write("self.inc", " .include self.inc\n");
  Assembly a = Assemble(" .include self.inc\n");
  EXPECT_EQ(a.Texts(), std::vector<std::string>{"include: Too many include files"});
  EXPECT_EQ(a.done, 3);
}

TEST_F(SourceTest, PrefixFileIsReadBeforeTheMainFile) {
  scratch_.Write("prefix.s", "base equ 40\n");
  StandardPanels p;
  p.prefixFile = "prefix.s";
  // The name defined in the prefix file is known to the main source: 40+2 is 2A in hex.
  EXPECT_EQ(Data(" .data\n .long base+2\n", p), "0000002A");
  p.prefixFile = "absent.s";
  Assembly a = Assemble(" .data\n", p);
  EXPECT_EQ(a.Texts(), (std::vector<std::string>{
                           "Cannot open prefix file absent.s\n",
                           "# Fatal I/O error: Cannot continue\n# Assembly aborted"}));
}

TEST_F(SourceTest, LongLinesAndContinuationsAreRead) {
  // The backslash joins the two lines before the operands are cut, giving one .long with two
  // words.
  EXPECT_EQ(Data(" .data\n .long 1, \\\n 2\n"), "0000000100000002");
  // A line is read whole however long it is, never cut.
  std::string longLine = " .data\n .byte 1" + std::string(600, ' ') + ", 2\n";
  // The blanks stand before a comma, so they do not end the operand field even without the space
  // option.
  EXPECT_EQ(Data(longLine), "0102");
}

}  // namespace
}  // namespace vx::assembler::testing

namespace vx::assembler::testing {
namespace {

// The same lines read by the native syntax's rules and by GNU mode's: a
// comment, a separator, column 1 and the section stack each keep their
// native meaning outside GNU mode.
TEST_F(SourceTest, EachDialectReadsALineByItsOwnRules) {
  const struct {
    const char* source;
    const char* native;  // the bytes of .text, or the first error
    const char* gnu;
  } cases[] = {
      {" .text\n sync;isync\n", "7C0004AC", "7C0004AC4C00012C"},
      {" .text\n sync ; isync\n", "7C0004AC", "7C0004AC4C00012C"},
      {" .text\nnop\n blr\n", "4E800020", "600000004E800020"},
      {" .text\n li 3,1 # x; nop\n", "38600001", "38600001"},
      {" .text\n li 3,1 /* x; nop */\n", "38600001", "38600001"},
      // A line ending in a backslash goes on, as the C preprocessor joins
      // it; GNU mode's "#" comment ends its line all the same, but a
      // #-directive goes on.
      {" .text\n li 3,1 # x \\\n li 4,2\n", "38600001", "3860000138800002"},
      {"#define TWO(a) li a,2; \\\n li a,3\n .text\n TWO(3)\n", "38600002", "3860000238600003"},
      {" .text\n nop\n .text 1\n li 3,1\n .text 0\n blr\n", "6000000038600001" "4E800020",
       "600000004E80002038600001"},
      {" .text\n .subsection 1\n nop\n", "Undefined macro or opcode: .subsection", "60000000"},
      // GNU as's previous section is the one left, even when it is the
      // one entered; the native one is the section the location came from.
      {" .text\n nop\n .data\n .text\n .text\n .previous\n li 3,1\n",
       "Instructions must occur within code section", "6000000038600001"},
  };
  for (const auto& c : cases) {
    for (bool gnu : {false, true}) {
      StandardPanels p;
      // GNU mode is tried together with the blank and case switches, so the second column shows
      // the three combined.
      p.gnuMode = p.space = p.caseSensitive = gnu;
      Assembly a = Assemble(c.source, p);
      std::string got;
      // The first error alone is kept, and the bytes are read only if there was none. A missing
      // object or section leaves the string empty, which matches no expected value.
      for (const Message& m : a.messages)
        if (m.level == 2 && got.empty()) got = m.text;
      if (got.empty()) {
        auto f = ElfFile::Read(a.object);
        const ElfSection* text = f ? f->Section(".text") : nullptr;
        if (text != nullptr)
          for (uint8_t b : text->bytes) {
            char buf[4];
            std::snprintf(buf, sizeof buf, "%02X", b);
            got += buf;
          }
      }
      EXPECT_EQ(got, gnu ? c.gnu : c.native) << (gnu ? "GNU mode: " : "native: ") << c.source;
    }
  }
}

}  // namespace
}  // namespace vx::assembler::testing
