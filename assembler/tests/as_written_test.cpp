// Plain inputs a new user writes: each assembles into what it says, judged
// by GNU readelf, objdump and nm for PowerPC, or is refused with a message
// that says what is wrong; none gives a different object without a word.
#include <sys/resource.h>

#include <regex>

#include "assembler_fixture.h"

namespace vx::assembler::testing {
namespace {

// "1,2,...,n": a data list whose line runs far past a few hundred columns.
std::string CountingList(int n) {
  std::string out;
  for (int i = 1; i <= n; ++i) out += (i > 1 ? "," : "") + std::to_string(i);
  return out;
}

// The same list cut into lines joined by a backslash at their ends.
std::string ContinuedCountingList(int n, int perLine) {
  std::string out;
  for (int i = 1; i <= n; ++i) {
    out += std::to_string(i);
    if (i < n) out += i % perLine == 0 ? ",\\\n" : ",";
  }
  return out;
}

const std::string kLongLabelName = "l" + std::string(509, 'x');
// Longer than an expression's text may be: a name is looked up, not kept.
const std::string kVeryLongName = "v" + std::string(5999, 'y');

class AsWrittenTest : public AssemblerHost {
 protected:
  // What a GNU tool prints for the object of `source`; a message when the
  // assembly reported anything or made no object.
  std::string GnuView(const std::string& source, const std::vector<std::string>& tool) {
    Assembly a = Assemble(source);
    if (!a.messages.empty()) return "message: " + a.messages[0].text;
    if (a.object.empty()) return "no object";
    scratch_.Write("out.o", std::string(a.object.begin(), a.object.end()));
    std::vector<std::string> args = tool;
    args.push_back(scratch_ / "out.o");
    vx::testing::ProgramResult r = vx::testing::RunProgram(args, scratch_.path());
    if (r.exitCode != 0 || !r.err.empty()) return "tool failed: " + r.err;
    return r.out;
  }
};

TEST_F(AsWrittenTest, ObjectsHoldWhatTheLinesSay) {
  const std::vector<std::string> sections = {"/usr/bin/powerpc-linux-gnu-readelf", "-SW"};
  const std::vector<std::string> code = {"/usr/bin/powerpc-linux-gnu-objdump", "-d"};
  const std::vector<std::string> names = {"/usr/bin/powerpc-linux-gnu-nm"};
  const struct {
    const char* what;
    std::string source;
    std::vector<std::string> tool;
    std::string pattern;  // looked for in the tool's output
  } cases[] = {
      // 304 words from one line of more than a thousand characters.
      {"long data line", " .data\n .long " + CountingList(304) + "\n", sections,
       R"(\] \.data +PROGBITS +0+ [0-9a-f]+ 0004c0 )"},
      {"long continued line", " .data\n .long " + ContinuedCountingList(304, 40) + "\n", sections,
       R"(\] \.data +PROGBITS +0+ [0-9a-f]+ 0004c0 )"},
      {"long label", " .text\n .globl " + kLongLabelName + "\n" + kLongLabelName + ": blr\n b " + kLongLabelName +
                         "\n", names, "00000000 T " + kLongLabelName + "\n"},
      {"very long label referred to", " .text\n .globl " + kVeryLongName + "\n" + kVeryLongName + ": blr\n b " +
                                              kVeryLongName + "\n .data\n .long " + kVeryLongName + "+4\n",
       names, "00000000 T " + kVeryLongName + "\n"},
      {"very long external name", " .extern " + kVeryLongName + "\n .text\n bl " + kVeryLongName + "\n", names,
       " U " + kVeryLongName + "\n"},
      // Lines that C macros or text symbols may rewrite are as long as
      // they were written.
      {"long line under the C preprocessor", "#define ONE 1\n .data\n .long ONE," + CountingList(303) + "\n",
       sections, R"(\] \.data +PROGBITS +0+ [0-9a-f]+ 0004c0 )"},
      {"long line with text symbols", "one textequ \"1\"\n .data\n .long one," + CountingList(303) + "\n",
       sections, R"(\] \.data +PROGBITS +0+ [0-9a-f]+ 0004c0 )"},
      // The quotes only delimit the name: this is the code section.
      {"quoted section name", " .section \".text\"\n blr\n", sections, R"(\] \.text +PROGBITS .* AX )"},
      {"quoted user section name", " .section \".init\",4,x\n blr\n", sections,
       R"(\] \.init +PROGBITS .* AX +0 +0 +4\n)"},
      {"power-of-two alignment", " .section .tbl,8\n .long 1\n", sections,
       R"(\] \.tbl +PROGBITS .* WA +0 +0 +8\n)"},
      // Type letters combine as flags; b makes the section no-bits.
      {"letters rw", " .section s,4,rw\n .long 1\n", sections, R"(\] s +PROGBITS .* WA +0 +0 +4\n)"},
      {"letters dw", " .section s,4,dw\n .long 1\n", sections, R"(\] s +PROGBITS .* WA +0 +0 +4\n)"},
      {"letters bw", " .section s,4,bw\n .space 4\n", sections, R"(\] s +NOBITS .* WA +0 +0 +4\n)"},
      {"letters rx", " .section s,4,rx\n blr\n", sections, R"(\] s +PROGBITS .* AX +0 +0 +4\n)"},
      {"letters bx", " .section s,4,bx\n .space 4\n", sections, R"(\] s +NOBITS .* WAX +0 +0 +4\n)"},
      {"letters rr", " .section s,4,rr\n .long 1\n", sections, R"(\] s +PROGBITS .* A +0 +0 +4\n)"},
      // Zeros may fill a section without contents.
      {"zeros in .bss", " .bss\n .long 0\n .space 4\n .skip 3,0\n .lcomm x,4\n", sections,
       R"(\] \.bss +NOBITS +0+ [0-9a-f]+ 00000f )"},
      {"an alignment of 2^31 for a common symbol", " .comm c,4,0x80000000\n",
       {"/usr/bin/powerpc-linux-gnu-readelf", "-sW"}, R"(80000000 +4 .* COM c\n)"},
      // Zeros and padding in a section without contents cost no bytes,
      // however many: 32 MB of .zero, a 1 GB .lcomm alignment after other
      // .bss data.
      {"32 MB of zeros in .bss", " .bss\n .long 0\n .zero 33554432\n", sections,
       R"(\] \.bss +NOBITS +0+ [0-9a-f]+ 2000004 )"},
      {"a large alignment after other .bss data", " .lcomm a,4\n .lcomm b,4,0x40000000\n", sections,
       R"(\] \.bss +NOBITS +0+ [0-9a-f]+ 40000004 )"},
      {"each .lcomm after the last", " .lcomm a,4\n .lcomm b,4,0x40000000\n .lcomm c,4,0x40000000\n",
       sections, R"(\] \.bss +NOBITS +0+ [0-9a-f]+ 80000004 )"},

      // The base register of la, as of lwz, may be written as a number.
      {"la with a numbered base", " .text\n la 3,8(3)\n", code, R"(addi +r3,r3,8\n)"},
      {"la with a named base", " .text\n la 3,8(r3)\n", code, R"(addi +r3,r3,8\n)"},
  };
  for (const auto& c : cases) {
    std::string out = GnuView(c.source, c.tool);
    EXPECT_TRUE(std::regex_search(out, std::regex(c.pattern))) << c.what << ":\n" << out;
    EXPECT_EQ(out.find('"'), std::string::npos) << c.what << ":\n" << out;
  }
}

TEST_F(AsWrittenTest, LinesThatCannotBeMeantAreRefused) {
  const struct {
    const char* source;
    const char* message;
  } cases[] = {
      // A flags text in the alignment's place reads as a number.
      {" .section .sdata,\"aw\"\n .long 1\n", "SECTION directive alignment 24951 is not a power of 2"},
      {" .section .rodata1,\"a\"\n", "SECTION directive alignment 97 is not a power of 2"},
      {" .section .tbl,12\n", "SECTION directive alignment 12 is not a power of 2"},
      {" .section .tbl,-16\n", "SECTION directive alignment -16 is not a power of 2"},
      // Alignments that do not fit, are not a power of two or would pad
      // past what one statement may add.
      {" .section x,0x100000000\n", "SECTION directive alignment 0x100000000 does not fit in 32 bits"},
      {" .data\n .long 1\n .align 0x80000000\n",
       "ALIGN directive alignment 2147483648 needs 2147483644 bytes of padding, more than the 16777216 one statement "
       "may add"},
      {" .data\n .long 1\n .balign 0x100000000\n", "BALIGN directive alignment 0x100000000 does not fit in 32 bits"},
      {" .data\n .balign -4\n", "BALIGN directive alignment -4 is not a power of 2"},
      {" .data\n .align 12\n", "ALIGN directive alignment 12 is not a power of 2"},
      {" .data\n .p2align 40\n", "P2ALIGN directive alignment 2^40 does not fit in 32 bits"},
      {" .data\n .long 1\n .p2alignl 28\n",
       "P2ALIGNL directive alignment 268435456 needs 268435452 bytes of padding, more than the 16777216 one statement "
       "may add"},
      // Zeros and padding cost nothing in .bss, but its size stays in 32 bits.
      {" .bss\n .zero 0x7fffffff\n .zero 0x7fffffff\n .zero 2\n",
       "Argument is out of range - Got 2, expected between 0 and 1"},
      {" .lcomm a,4\n .lcomm b,4,0x40000000\n .lcomm c,4,0x40000000\n .lcomm d,4,0x40000000\n"
       " .lcomm e,4,0x40000000\n",
       "LCOMM directive alignment 1073741824 needs 1073741820 bytes of padding, past 4 GB"},
      // A section without contents holds zeros only: data that is not
      // zero would be lost without a word.
      {" .bss\n .long 0x12345678\n", "Attempt to store non-zero data in section .bss, which has no contents"},
      {" .section S,4,b\n .ascii \"hello\"\n", "Attempt to store non-zero data in section S, which has no contents"},
      {" .section S,4,rb\n .byte 1\n", "Attempt to store non-zero data in section S, which has no contents"},
      {" .section S,4,8\n .short 1\n", "Attempt to store non-zero data in section S, which has no contents"},
      {" .extern e\n .sbss\n .long e\n", "Attempt to store non-zero data in section .sbss, which has no contents"},
      {" .bss\n .space 4,1\n", "Attempt to store non-zero data in section .bss, which has no contents"},
      // A fill that is not zero is held to what one statement may add even
      // there, rather than made in full only to be refused.
      {" .bss\n .space 0x40000000,1\n", "Argument is out of range - Got 1073741824, expected between 0 and 16777216"},
      {" .bss\n .byte 0\n .align 0x40000000,1\n",
       "ALIGN directive alignment 1073741824 needs 1073741823 bytes of padding, more than the 16777216 one "
       "statement may add"},
      {" .bss\n .long later\nlater = 5\n", "Attempt to store non-zero data in section .bss, which has no contents"},
      // A number wider than 32 bits is refused, never cut.
      {" .data\n .long 0x123456789\n", "LONG directive value 0x123456789 does not fit in 32 bits"},
      {" .data\n .short 0x100000001\n", "SHORT directive value 0x100000001 does not fit in 32 bits"},
      {" .data\n .space 0x100000004\n", "SPACE directive value 0x100000004 does not fit in 32 bits"},
      {" .data\n .skip 4,0x100000000\n", "SKIP directive value 0x100000000 does not fit in 32 bits"},
      {" .data\n .org 0x100000004\n", "ORG directive value 0x100000004 does not fit in 32 bits"},
      {" .lcomm b,0x100000004\n", "LCOMM directive value 0x100000004 does not fit in 32 bits"},
      {" .comm c,0x100000004\n", "COMM directive value 0x100000004 does not fit in 32 bits"},
      {" .comm c,4,0x100000000\n", "COMM directive alignment 0x100000000 does not fit in 32 bits"},
      {" .data\n .rept 0x100000001\n .byte 1\n .endr\n", "REPT directive value 0x100000001 does not fit in 32 bits"},
      // As many passes as a statement may add bytes, and no more.
      {" .data\n .rept 0x1000000\n .byte 1\n .endr\n",
       "Argument is out of range - Got 16777216, expected between 0 and 16777215"},
      {" .section \".text\n", "Missing closing quote character"},
      {" .section \"\"\n", "The section directive requires an argument"},
      {" .text\n la 3,8(40)\n", "Argument is out of range - Got 40, expected between 0 and 31"},
      {" .text\n la 3,8(f1)\n", "Invalid argument (f1)"},
      // The @ operator needs a value to its left.
      {" .data\n .long @ha\n", "Missing operand to @ operator"},
      {" .data\n .long @L\n", "Missing operand to @ operator"},
      {" .data\n .long 4+@sdax\n", "Missing operand to @ operator"},
      // Function forms take values; a symbol's halves are written with @.
      {" .extern e\n .data\n .short ha(e)\n", "llegal relocatable argument to function ha"},
      {" .extern e\n .data\n .long 4+hi(e)\n", "llegal relocatable argument to function hi"},
      {" .data\nd: .long 0\n .long lo(d)\n", "llegal relocatable argument to function lo"},
  };
  for (const auto& c : cases) {
    Assembly a = Assemble(c.source);
    if (a.messages.empty()) {
      ADD_FAILURE() << "no message for" << c.source;
      continue;
    }
    EXPECT_EQ(a.messages[0].text, c.message) << c.source;
    EXPECT_EQ(a.messages[0].level, 2) << c.source;
    EXPECT_TRUE(a.object.empty()) << c.source;
  }
}

// Room reserved in a section without contents is no bytes of the object,
// nor of the assembler's memory while it runs: a huge `.lcomm` or `.space`
// there costs what a small one does.
TEST_F(AsWrittenTest, RoomWithoutContentsIsNeitherWrittenNorBuilt) {
  const struct {
    const char* source;
    const char* section;
    const char* size;  // as readelf shows it
  } cases[] = {
      {" .lcomm lbuf,0x40000000\n", ".bss", "40000000"},
      {" .section S,4,b\n .space 0x800000\n", "S", "800000"},
      {" .section S,4,8\n .rept 64\n .space 0x100000\n .endr\n", "S", "4000000"},
  };
  for (const auto& c : cases) {
    rusage before{};
    getrusage(RUSAGE_SELF, &before);
    Assembly a = Assemble(c.source);
    rusage after{};
    getrusage(RUSAGE_SELF, &after);
    EXPECT_TRUE(a.messages.empty()) << c.source;
    EXPECT_LT(a.object.size(), 4096u) << c.source;
    // The peak of this process grew by far less than the room reserved.
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 256 * 1024) << c.source;
    scratch_.Write("room.o", std::string(a.object.begin(), a.object.end()));
    vx::testing::ProgramResult r =
        vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-SW", scratch_ / "room.o"}, scratch_.path());
    EXPECT_TRUE(std::regex_search(r.out, std::regex(std::string(R"(\] )") + c.section + R"( +NOBITS +0+ [0-9a-f]+ 0*)" +
                                                        c.size + " ")))
        << c.source << r.out;
  }
}

// A NUL byte ends no line: the line that holds it is refused where it
// stands, and what follows the NUL is never a statement of its own.
TEST_F(AsWrittenTest, ALineWithANulByteIsRefusedWhole) {
  using namespace std::string_literals;
  const struct {
    std::string source;
    std::vector<std::string> messages;  // "line: text"
  } cases[] = {
      {" .data\n .long 1 # c \0 .long 99\n .bogus\n"s,
       {"2: A NUL byte at column 14: the line is not assembled", "3: Undefined macro or opcode: .bogus"}},
      {" .data\r\n\0 .long 99\r\n .long 1\r\n .bogus\n"s,
       {"2: A NUL byte at column 1: the line is not assembled", "4: Undefined macro or opcode: .bogus"}},
  };
  for (const auto& c : cases) {
    Assembly a = Assemble(c.source);
    std::vector<std::string> got;
    for (const Message& m : a.messages) got.push_back(std::to_string(m.line) + ": " + m.text);
    EXPECT_EQ(got, c.messages);
    EXPECT_TRUE(a.object.empty());
  }
  // Only preprocessing, the line is refused all the same: the text would
  // otherwise lack it unseen.
  preprocessing_ = true;
  Assembly a = Assemble(" .data\n .long 1 # c \0 .long 99\n .long 2\n"s);
  std::vector<std::string> got;
  for (const Message& m : a.messages) got.push_back(std::to_string(m.line) + ": " + m.text);
  EXPECT_EQ(got, std::vector<std::string>{"2: A NUL byte at column 14: the line is not assembled"});
  EXPECT_NE(a.done, 0);
}

}  // namespace
}  // namespace vx::assembler::testing
