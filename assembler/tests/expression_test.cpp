// Expressions, evaluated through `.long` data and read back from the object.
#include "assembler_fixture.h"

namespace vx::assembler::testing {
namespace {

class ExpressionTest : public AssemblerHost {
 protected:
  // The value one expression gives, or the first message it reports.
  std::string Value(const std::string& expr) {
    // Character constants are not data items of `.long`, so the value
    // goes through an equate.
    Assembly a = Assemble("v equ " + expr + "\n .data\n .long v\n");
    if (!a.messages.empty()) return a.messages[0].text;
    std::optional<ElfFile> f = ElfFile::Read(a.object);
    if (!f) return "no object";
    auto w = f->Words(".data");
    if (w.size() != 1) return "size " + std::to_string(w.size());
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%X", w[0]);
    return buf;
  }
};

TEST_F(ExpressionTest, OperatorsAndNumbers) {
  struct Case {
    const char* expr;
    const char* value;
  };
  const Case cases[] = {
      {"1+2*3", "0x7"}, {"(1+2)*3", "0x9"}, {"1<<4|1", "0x11"}, {"7//2", "0x1"},
      {"7%2", "0x1"}, {"2>1", "0x1"}, {"1>2", "0x0"}, {"3==3", "0x1"}, {"3<>3", "0x0"},
      {"5&&0", "0x0"}, {"5||0", "0x1"}, {"~0", "0xFFFFFFFF"}, {"!5", "0x0"}, {"-1", "0xFFFFFFFF"},
      {"10-2-3", "0x5"}, {"100/10/5", "0x2"}, {"6^3", "0x5"},
      {"$1F", "0x1F"}, {"0x1F", "0x1F"}, {"1Fh", "0x1F"}, {"%11111", "0x1F"}, {"0b101", "0x5"},
      {"101b", "0x5"}, {"99d", "0x63"},
      {"'AB'", "0x4142"}, {"'\\n'", "0xA"}, {"'ABCD'", "0x41424344"},
      {"0x12348000@ha", "0x1235"}, {"0x12348000@l", "0x8000"}, {"0x12347FFF@ha", "0x1234"},
      {"0x12348000@h", "0x1234"}, {"ha(0x12348000)", "0x1235"}, {"lo(0x12348000)", "0x8000"},
      {"hi(0x12348000)", "0x1234"}, {"%lo(0x12348000)", "0x8000"},
      // %hi gives the high half, as hi() does.
      {"%hi(0x12348000)", "0x1234"},
      // A leading 0 reads as octal inside an expression as it does alone.
      {"010", "0x8"}, {"010+1", "0x9"}, {"2*010", "0x10"},
      // Shifts of 32 or more have a defined result.
      {"-8>>40", "0xFFFFFFFF"}, {"8>>32", "0x0"}, {"(1<<40)>>20", "0x100000"},
      {"-2147483648/-1", "0x80000000"}, {"-2147483648%-1", "0x0"},
      // A value that passed 32 bits on the way counts in 64 bits.
      {"(0xFFFFFFFF+1)/2", "0x80000000"}, {"4294967296-1", "0xFFFFFFFF"},
      // Native mode ranks the operators as C does (GNU mode as GNU as: 0x11, 5, -1).
      {"1+2<<3", "0x18"}, {"1&3+4", "0x1"}, {"1==2<3", "0x1"},
  };
  for (const Case& c : cases) EXPECT_EQ(Value(c.expr), c.value) << c.expr;
}

TEST_F(ExpressionTest, ErrorsAreReportedNotComputed) {
  struct Case {
    const char* expr;
    const char* message;
  };
  const Case cases[] = {
      {"1/0", "Division by zero"},
      {"1%0", "Remainder by zero"},
      {"1//0", "Remainder by zero"},
      {"1<<-1", "Shift value is negative"},
      {"'ABCDE'", "Illegal length for string constant"},
      {"08", "Illegal numeric constant"},
      {"0x", "Illegal numeric constant"},
      {"(1+2", "Right parenthesis missing"},
      {"(1)2", "Expected operator, got 2"},
      {"r3+1", "Register name 'r3' is not valid in an expression"},
      {"nowhere", "Unknown identifier, nowhere"},
      {"5@q", "Invalid relocation type"},
      {"5@got", "Invalid relocation type"},
      {"@", "Missing operand to @ operator"},
      {"1+@", "Missing operand to @ operator"},
      {"'AB'@l", "Invalid left operand to @ operator"},
      {"1+", "Missing operand(s) to +"},
      {"2*", "Missing operand(s) to *"},
      {"hi()", "Missing operand(s) to hi"},
      {"lo(1,2)", "Too many operands to lo"},
      // A value past 32 bits is kept by the equate and refused where stored.
      {"1<<32", "LONG directive value v does not fit in 32 bits"},
      {"1<<40", "LONG directive value v does not fit in 32 bits"},
      {"0xFFFFFFFF+1", "LONG directive value v does not fit in 32 bits"},
      {"4294967296", "LONG directive value v does not fit in 32 bits"},
      {"1<<64", "LONG directive value v does not fit in 32 bits"},
      {"0x7FFFFFFFFFFFFFFF+1-1", "LONG directive value v does not fit in 32 bits"},
      {"99999999999999999999999", "LONG directive value v does not fit in 32 bits"},
  };
  for (const Case& c : cases) EXPECT_EQ(Value(c.expr), c.message) << c.expr;
}

// Operands side by side, which the "space" option lets into one field, and
// a function form given two symbols.
TEST_F(ExpressionTest, MissingOperatorsAndRelocatableFunctionArgumentsAreReported) {
  StandardPanels space;
  space.space = true;
  const struct {
    const char* source;
    const char* message;
  } cases[] = {
      {" .data\n .long 1 2\n", "Operator expected"},
      {" .data\n .long (1) (2)\n", "Operator expected"},
      {" .data\n .long (1)(2)\n", "Expected operator, got (2)"},
      {" .extern e1\n .extern e2\n .data\n .long ha(e1+e2)\n",
       "llegal relocatable argument to function ha"},
  };
  for (const auto& c : cases) {
    Assembly a = Assemble(c.source, space);
    ASSERT_FALSE(a.messages.empty()) << c.source;
    EXPECT_EQ(a.messages[0].text, c.message) << c.source;
  }
}

TEST_F(ExpressionTest, ExpressionsOfMoreThanAHundredNodesAreTooComplex) {
  std::string expr = "1";
  for (int i = 0; i < 49; ++i) expr += "+1";
  EXPECT_EQ(Value(expr), "0x32");
  for (int i = 0; i < 2; ++i) expr += "+1";
  EXPECT_EQ(Value(expr), "Expression too complex");
}

TEST_F(ExpressionTest, LocationCounterIsTheStatementsOffset) {
  ElfFile f = Object(" .data\n .long 0\n .long .-4\n .long *+8\n .long $\n");
  // Each is relative to the section: a relocation against .data holds it.
  const ElfSection* rela = f.Section(".rela.data");
  ASSERT_NE(rela, nullptr);
  ASSERT_EQ(rela->bytes.size(), 36u);
  std::vector<uint32_t> addends;
  for (size_t i = 0; i < 3; ++i) addends.push_back(f.U32(rela->offset + i * 12 + 8));
  EXPECT_EQ(addends, (std::vector<uint32_t>{0, 16, 12}));
  Assembly a = Assemble(" .long *\n");
  EXPECT_TRUE(a.Has("The long directive is not valid here (no section defined)"));
  a = Assemble(" x equ *\n");
  EXPECT_TRUE(a.Has("Location counter * cannot be used outside a section"));
}

TEST_F(ExpressionTest, DifferencesInOneSectionAreAbsolute) {
  Assembly a = Assemble(" .text\na: nop\n nop\nb: nop\n .data\n .long b-a\n");
  ASSERT_TRUE(a.messages.empty()) << a.messages[0].text;
  EXPECT_EQ(ElfFile::Read(a.object)->Words(".data"), std::vector<uint32_t>{8});
}

}  // namespace
}  // namespace vx::assembler::testing
