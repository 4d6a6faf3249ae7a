// The C-style preprocessor: #define substitution, #if and its family,
// #include, #error, #pragma, trigraphs and the predefined macros.
#include "language_helpers.h"

namespace vx::assembler::testing {
namespace {

// Runs small sources through the C-style preprocessor and judges the result mainly by the bytes
// that reach .data, or by the first error and its line. Tables of cases cover substitution,
// conditionals, predefined names and mistakes. Other tests vary the target processor and byte
// order through the panels, or write headers into the scratch folder before including them.
// Conditionals are checked by having the wrong branch emit a different value, so a bad choice
// shows up in the bytes.
class PreprocessorTest : public LanguageHost {};

// Bytes gives back either hex digits or a text starting with "error: ", so one string comparison
// serves for cases that assemble and cases that fail.
struct Case {
  const char* source;
  const char* bytes;  // .data bytes, or "error: ..."
};

TEST_F(PreprocessorTest, DirectivesAndSubstitution) {
  // Arguments are expanded too: ADD(1, ADD(2, 3)) becomes 1+2+3, which is 6. A name met again in
  // its own expansion is left alone, so "A A+1" ends with an unknown A and does not loop. In the
  // waiting statement, x+2<<1 with x = 3 is (3+2)<<1 = 0xa, where binding << first would give 7.
  // The trigraph is split into two string literals so that the C++ compiler cannot replace it
  // itself.
  const Case cases[] = {
      {"#define SIZE 16\n .data\n .long SIZE\n", "00000010"},
      {"#define SIZE 16 /* bytes */\n .data\n .long SIZE*2\n", "00000020"},
      {"#define ADD(a, b) a+b\n .data\n .long ADD(1, ADD(2, 3))\n", "00000006"},
      {"#define STR(x) #x\n .data\n .ascii STR(ab)\n", "6162"},
      {"#define JOIN(a, b) a ## b\nab equ 7\n .data\n .long JOIN(a, b)\n", "00000007"},
      {"#define TWICE(x) x+x\n#define ONE 1\n .data\n .long TWICE(ONE)\n", "00000002"},
      {"#define NAME value\n .data\n .ascii \"NAME\"\n", "4e414d45"},
      // A quoted argument keeps its comma and its escaped quote.
      {"#define FIRST(a, b) a\n .data\n .ascii FIRST(\"x,\\\"y\", \"z\")\n", "782c2279"},
      {"#define Q(a) \"(a)\"\n .data\n .ascii Q(k)\n", "286129"},  // no parameter inside quotes
      {"#define X 1\n#undef X\n#ifdef X\n .data\n .long 1\n#else\n .data\n .long 2\n#endif\n", "00000002"},
      {"#if defined(__PPCGEKKO__) && __BIG_ENDIAN__\n .data\n .long 1\n#endif\n", "00000001"},
      {"#if defined __PPC750__\n .data\n .long 1\n#else\n .data\n .long 2\n#endif\n", "00000002"},
      {"#if UNDEFINED_NAME\n .data\n .long 1\n#else\n .data\n .long 2\n#endif\n", "00000002"},
      {"#define V 2\n#if V == 1\n .data\n .long 1\n#elif V == 2\n .data\n .long 2\n#else\n .data\n .long 3\n#endif\n",
       "00000002"},
      {"#ifndef GUARD\n#define GUARD\n .data\n .long 1\n#endif\n#ifndef GUARD\n .long 2\n#endif\n", "00000001"},
      {"#if 0\n#if 1\n .long 1\n#else\n .long 2\n#endif\n#error not here\n#endif\n .data\n .long 3\n", "00000003"},
      {"?" "?=define X 5\n .data\n .long X\n", "00000005"},
      {"\n\n .data\n .long __LINE__\n", "00000004"},
      {" .data\n .ascii __FILE__\n", "746573742e73"},
      {"#define A A+1\n .data\n .long A\n", "error: Unknown identifier, A"},
      {"#define A B\n#define B A\n .data\n .long A\n", "error: Unknown identifier, A"},
      {"#pragma gnu_mode on\n .data\n .long 1; .long 2\n", "0000000100000002"},
      // A statement waiting for a later value keeps the mode it stood in:
      // native operators bind left to right, and `.word` is four bytes.
      {" .data\n .long x+2<<1\n .word x\nx equ 3\n#pragma gnu_mode on\n", "0000000a00000003"},
      {"#pragma other things\n .data\n .long 1\n", "00000001"},
      {" .data\n#pragma force_active on\n .long 1\n", "00000001"},
  };
  for (const Case& c : cases) EXPECT_EQ(Bytes(c.source, ".data"), c.bytes) << c.source;
}

TEST_F(PreprocessorTest, ProcessorAndByteOrderAreKnown) {
  StandardPanels p750;
  p750.processorCode = 12;
  p750.bigEndian = false;
  // With little-endian output __BIG_ENDIAN__ counts as 0, so the sum is 2, and the long is stored
  // with its low byte first as 02000000.
  EXPECT_EQ(Bytes("#ifdef __PPC750__\n .data\n .long __BIG_ENDIAN__+2\n#endif\n", ".data", p750), "02000000");
  StandardPanels generic;
  generic.processorCode = 20;
  // The skipped branch holds a .long outside any section, so taking it by mistake would not give
  // the expected bytes.
  EXPECT_EQ(Bytes("#if defined(__PPCGEKKO__) || defined(__PPC750__)\n .long 1\n#endif\n .data\n .long 2\n",
                  ".data", generic),
            "00000002");
}

TEST_F(PreprocessorTest, EachCodeGenProcessorDefinesItsOwnSymbol) {
  // By CodeGen code: the one symbol defined as 1; generic (20) defines none.
  const char* const symbols[] = {
      "__PPC401__",  "__PPC403__",  "__PPC505__", "__PPC509__", "__PPC555__",  "__PPC601__",
      "__PPC602__",  "__PPC603__",  "__PPC603e__", "__PPC604__", "__PPC604e__", "__PPC740__",
      "__PPC750__",  "__PPC801__",  "__PPC821__", "__PPC823__", "__PPC850__",  "__PPC860__",
      "__PPC8240__", "__PPC8260__", nullptr,      "__PPC7400__", "__PPCGEKKO__"};
  // One byte per symbol: 01 where it is defined.
  std::string source = " .data\n";
  // One source serves for all the codes. It gives 22 bytes, one for each symbol that is not null,
  // in the order of the array.
  for (const char* symbol : symbols) {
    if (symbol == nullptr) continue;
    source += std::string("#ifdef ") + symbol + "\n .byte 1\n#else\n .byte 0\n#endif\n";
  }
  for (int16_t code = 0; code < static_cast<int16_t>(std::size(symbols)); ++code) {
    StandardPanels panels;
    panels.processorCode = code;
    std::string expected;
    // The null entry is left out here as it is in the source, which keeps the bytes in step. Code
    // 0 expects 01 followed by 21 times 00, and code 20 expects 00 throughout.
    for (int16_t other = 0; other < static_cast<int16_t>(std::size(symbols)); ++other)
      if (symbols[other] != nullptr) expected += other == code ? "01" : "00";
    EXPECT_EQ(Bytes(source, ".data", panels), expected) << "CodeGen code " << code;
  }
}

TEST_F(PreprocessorTest, IncludedHeadersAreRead) {
  scratch_.Write("defs.h", "#define BASE 0x100\nhelper equ BASE+4\n");
  // The header supplies both a macro and an equate built from it, so helper is 0x100 + 4 = 0x104.
  // The same header is then found through the angle bracket form as well.
  EXPECT_EQ(Bytes("#include \"defs.h\"\n .data\n .long BASE, helper\n", ".data"), "0000010000000104");
  EXPECT_EQ(Bytes("#include <defs.h>\n .data\n .long BASE\n", ".data"), "00000100");
  // A header that includes itself stops at the include limit.
  scratch_.Write("self.h", "#include \"self.h\"\n");
  // Nothing in the header guards against repetition, so the include limit is what ends the
  // recursion.
  Assembly a = Assemble("#include \"self.h\"\n");
  EXPECT_TRUE(a.Has("include: Too many include files"));
  EXPECT_TRUE(a.clean);
}

TEST_F(PreprocessorTest, MistakesAreReportedWithTheirLine) {
  struct ErrorCase {
    const char* source;
    const char* error;
  };
  const ErrorCase cases[] = {
      {"#if 1\n#else\n#else\n#endif\n", "3: Unexpected #else directive"},
      {"#elif 1\n", "1: Unexpected #elif directive"},
      {"#endif\n", "1: Unexpected #endif directive"},
      {"#error Stop here\n", "1: Stop here"},
      {"\n#if 1\n", "2: Unterminated #if for file test.s line 2"},
      {"#define\n", "1: Illegally formatted #define statement"},
      {"#define F(a,) a\n", "1: Illegal preprocessor macro definition"},
      {"#define X 1\n#define X 2\n", "2: Macro 'X' redefined"},
      {"#define F(a) a\n .data\n .long F(1,2)\n", "3: Incorrect number of arguments for macro"},
      {"#define F(a) a\n .data\n .long F(1\n", "3: Cannot find closing ')' for macro expression"},
      {"#define F(a) a #\n .data\n .long F(1)\n", "3: Cannot end a macro with # or ##"},
      {"#include defs.h\n", "1: Filename must begin with < or \""},
      {"#include \"defs.h\n", "1: Filename does not end with a \""},
      {"#include <defs.h\n", "1: Filename does not end with a >"},
      {"#ifdef\n#endif\n", "1: Missing operand to #ifdef directive"},
      {"#ifndef\n#endif\n", "1: Missing operand to #ifndef directive"},
      {"#if defined(X\n#endif\n", "1: Cannot find closing ')' for 'defined' statement"},
      {"#if defined 1\n#endif\n", "1: Illegally formatted defined statement"},
      {"#line 10\n", "1: #line directive is currently unsupported"},
      {"#pragma gnu_mode maybe\n", "1: '#pragma gnu_mode' - Illegal keyword, specify ON or OFF"},
      {"#pragma force_active on\n", "1: '#pragma force_active' cannot be used when there is no current section"},
      {" .text\n#pragma force_active yes\n", "2: '#pragma force_active' - Illegal keyword, specify ON or OFF"},
  };
  for (const ErrorCase& c : cases) EXPECT_EQ(FirstError(c.source), c.error) << c.source;

  std::string deep;
  // None of the 65 levels is closed. The check below therefore asks whether the nesting message is
  // among those reported, and does not compare the whole list.
  for (int i = 0; i < 65; ++i) deep += "#if 1\n";
  Assembly a = Assemble(deep);
  EXPECT_TRUE(a.Has("Maximum conditional nesting level exceeded"));
  EXPECT_TRUE(a.clean);
}

}  // namespace
}  // namespace vx::assembler::testing
