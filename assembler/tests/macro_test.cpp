// Macros, text symbols, conditional and repeat assembly, GNU mode with
// numeric local labels, and phase 2's resolution of forward references.
#include "language_helpers.h"

namespace vx::assembler::testing {
namespace {

// Feeds short assembler sources to the fixture and compares what comes back with tables of
// expected results. Where bytes matter, the source goes through the base class to the hex text of
// one section; where a mistake matters, to its first error with the line number in front. Tests
// that need more than one message, or the counters and flags of a run, call the assembler directly
// and read the returned record. One test has no expected bytes of its own and takes GNU as's
// output for the same source as the reference. The tests share no state, and a new case is usually
// one more row in a table.
class MacroTest : public LanguageHost {};

// One row for the two tests that check output. The text in `bytes` must equal the helper's return
// value exactly: lower-case hex, two digits a byte, no separators, so a word of 3 is "00000003".
// An expected failure is written "error: " and the message, here without a line number.
struct BytesCase {
  const char* source;
  const char* section;
  const char* bytes;  // or "error: ..."
};

// Rows build on exact encodings, so a wrong substitution shows up as a wrong word. For the local
// label, each call branches to its own `tmp`, giving 48000000 twice; the last branch stands at 8
// and names the second call's label at 4, hence 4bfffffc, a distance of -4. That row also pins how
// generated names are numbered, from 0000.
TEST_F(MacroTest, ExpansionsGiveTheStatementsOfTheirBodies) {
  const BytesCase cases[] = {
      // Label form: names, numbers, the size suffix, narg, locals.
      {"swap macro a, b\n xor a,a,b\n endm\n .text\n swap r3,r4\n", ".text", "7c632278"},
      {"m macro a\n li \\1,1\n li a,2\n endm\n .text\n m r5\n", ".text", "38a0000138a00002"},
      {"m macro\n .long '\\0'\n endm\n .data\n m.w\n", ".data", "00000077"},
      {"m macro\n .long narg\n endm\n .data\n m a,<b,c>,d\n m\n", ".data", "0000000300000000"},
      {"m macro\n local tmp\ntmp: b tmp\n endm\n .text\n m\n m\n b tmp_??_0001\n", ".text",
       "48000000480000004bfffffc"},
      {"m macro n\n li r&&n,1\n endm\n .text\n m 3\n", ".text", "38600001"},
      {"m macro\n .long \\@\n endm\n .data\n m\n", ".data", "error: Unknown identifier, ??0000"},
      // A call's label leads the expansion.
      {"m macro\n nop\n endm\n .text\n b here\nhere m\n", ".text", "4800000460000000"},
      // Operand form: names with a backslash, defaults, keyword arguments.
      {" macro om, p=5, q=0\n li r3,\\p\n .long \\q\n endm\n .text\n om\n om q=9, p=7\n", ".text",
       "386000050000000038600007" "00000009"},
      {" .macro om a=\"1+1\"\n .long \\a\n .endm\n .data\n om\n om \"3\"\n", ".data", "0000000200000003"},
      {" .macro u\n .long \\@\n .endm\n .data\n u\n u\n", ".data", "0000000000000001"},
      // Nested calls, and mexit leaving the rest of the body.
      {"in macro x\n li x,1\n endm\nout macro x\n in x\n in x\n endm\n .text\n out r4\n", ".text",
       "3880000138800001"},
      {"m macro x\n if x\n mexit\n endif\n nop\n endm\n .text\n m 1\n m 0\n trap\n", ".text",
       "600000007fe00008"},
      // Repeats.
      {" .text\n rept 3\n nop\n endr\n", ".text", "600000006000000060000000"},
      {" .text\n rept 0\n nop\n endr\n trap\n", ".text", "7fe00008"},
      {" .data\n irpc c, \"ab\"\n .byte '\\c'\n endr\n", ".data", "6162"},
      {" .text\n irp r, 5, 6\n li r\\r,0\n endr\n", ".text", "38a0000038c00000"},
      {" .text\n rept 2\n rept 2\n nop\n endr\n trap\n endr\n", ".text",
       "60000000600000007fe00008" "60000000600000007fe00008"},
      {"m macro n\n rept n\n nop\n endr\n endm\n .text\n m 2\n", ".text", "6000000060000000"},
      // Conditionals.
      {"x equ 3\n .text\n if x>2\n li r0,1\n elseif x\n li r0,2\n else\n li r0,3\n endif\n", ".text", "38000001"},
      {"x equ 1\n .text\n if x>2\n li r0,1\n elseif x\n li r0,2\n else\n li r0,3\n endif\n", ".text", "38000002"},
      {"x equ 0\n .text\n if x>2\n li r0,1\n elseif x\n li r0,2\n else\n li r0,3\n endif\n", ".text", "38000003"},
      {" .text\n ifeq 0\n li r0,1\n endc\n ifn 1\n li r0,2\n endc\n", ".text", "38000001"},
      {" .data\n iflt -1\n .byte 1\n endif\n ifle 0\n .byte 2\n endif\n ifgt 0\n .byte 3\n endif\n"
       " ifge 0\n .byte 4\n endif\n elseifn 0\n", ".data", "error: Unexpected ELSEIFN directive"},
      {" .data\n iflt -1\n .byte 1\n endif\n ifle 0\n .byte 2\n endif\n ifgt 0\n .byte 3\n endif\n"
       " ifge 0\n .byte 4\n endif\n", ".data", "010204"},
      {" .data\n ifc Abc , aBC\n .byte 1\n endif\n ifnc a,b\n .byte 2\n endif\n", ".data", "0102"},
      {"y: .equ 1\n .data\n ifdef y\n .byte 1\n endif\n ifndef z\n .byte 2\n endif\n ifnotdef y\n .byte 3\n endif\n",
       ".data", "0102"},
      {" .data\n if undefined_name\n .byte 1\n else\n .byte 2\n endif\n", ".data", "02"},
      // Skipped regions count their nesting and ignore what they hold.
      {" .data\n if 0\n if 1\n .byte 1\n else\n .byte 2\n endif\n frob\n else\n .byte 3\n endif\n", ".data", "03"},
      {" .data\n if 1\n .byte 1\n elseif 1\n .byte 2\n else\n .byte 3\n endif\n", ".data", "01"},
      // Names that begin with "@" pass through the substitution.
      {"m macro\n@a: .long narg\n endm\n .data\n m 1\n", ".data", "00000001"},
      {"t textequ \"2\"\n .data\n@x: .long t\n", ".data", "00000002"},
      // Text symbols.
      {"reg textequ \"r9\"\n .text\n li reg,5\n", ".text", "39200005"},
      {"reg textequ \"r9\"\nreg textequ \"r8\"\n .text\n li reg,5\n", ".text", "39000005"},
  };
  // A failing row does not stop the rows after it, and its source is printed to identify it. Rows
  // that assemble also have their object read by readelf inside the helper; rows that expect an
  // error return before that.
  for (const BytesCase& c : cases) EXPECT_EQ(Bytes(c.source, c.section), c.bytes) << c.source;
}

TEST_F(MacroTest, ExpandedLinesCountAmongTheLinesRead) {
  // Nine lines of the file, two of the call's expansion, two of the
  // repeat's.
  Assembly a = Assemble("m macro\n nop\n nop\n endm\n .text\n m\n rept 2\n nop\n endr\n");
  // Stops here when the assembly failed, since a line count from a broken run would say nothing
  // about expansion.
  ASSERT_FALSE(a.object.empty());
  // The repeat's body line counts once as a line of the file and once more for each of its two
  // rounds; the macro's two body lines likewise count again at the call. The sum is 13.
  EXPECT_EQ(a.lines, 9 + 2 + 2);
}

TEST_F(MacroTest, MistakesAreReportedWithTheirLine) {
  // `error` holds the line number counted from 1, a colon and the text of the first error only.
  // Later errors of the same source are not looked at.
  struct Case {
    const char* source;
    const char* error;
  };
  const Case cases[] = {
      {" .text\n rept -1\n nop\n endr\n", "2: You cannot use a negative count value for this directive"},
      {" .text\n if 1\n else\n else\n endif\n", "4: Unexpected ELSE directive"},
      {" .text\n if 0\n else\n else\n endif\n", "4: Unexpected ELSE directive"},
      {" .text\n elseif 1\n", "2: Unexpected ELSEIF directive"},
      {" .text\n endif\n", "2: Unexpected ENDIF directive"},
      {" .text\n .endc\n", "2: Unexpected ENDC directive"},
      {" .text\n endr\n", "2: Unexpected ENDR directive"},
      {" .text\n endm\n", "2: Unexpected ENDM statement"},
      {" .text\n if 1\n nop\n", "3: IF directive not balanced by ENDIF or ENDC"},
      {"m macro\n nop\n", "2: End of file encountered but still in macro definition"},
      {" .text\n rept 2\n nop\n", "3: REPT directive not balanced by ENDR"},
      {" .text\n rept 2\n if 1\n nop\n endr\n", "5: IF directive not balanced by ENDIF or ENDC"},
      {" macro\n endm\n", "1: Cannot define a macro without a name"},
      {"m macro\n endm\nm macro\n endm\n", "3: Illegal redeclaration of macro: m"},
      {" .macro m, 1x\n .endm\n", "1: Unexpected characters in macro parameter list"},
      {"m macro\n local 1x\n endm\n", "2: Unexpected characters in parameter list"},
      {" ifdef\n endif\n", "1: missing operand to IFDEF directive"},
      {" ifndef\n endif\n", "1: missing operand to IFNDEF directive"},
      {" irp\n endr\n", "1: Expecting symbol name"},
      {" irpc c, ab, cd\n endr\n", "1: Unexpected characters in directive argument"},
      {"t textequ abc\n", "1: textequ: Expected string in \"\""},
      {"x equ 1\nx textequ \"a\"\n", "2: Illegal redefinition of symbol x"},
      {" mexit\n", "1: Unexpected MEXIT directive"},
      {"m macro a\n .long a,a,a,a,a,a,a,a\n endm\n .data\n m <1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1"
       "+1+1+1+1+1+1+1+1+1+1+1+1+1+1+1>\n",
       "5: Line is too long after macro/.textequ expansion"},
      {" .text\n frob r3\n", "2: Undefined macro or opcode: frob"},
      // GNU as's other macro language is GNU mode's alone.
      {" .altmacro\n", "1: Undefined macro or opcode: .altmacro"},
  };
  // A mistake that is wrongly accepted fails here too, because the helper then returns an empty
  // string.
  for (const Case& c : cases) EXPECT_EQ(FirstError(c.source), c.error) << c.source;
}

// What GCC writes by default (unwind tables) and with -g (a numbered file
// table and line records) is refused line by line; the first line of each
// kind says what to compile with instead, or, in a hand-written source
// (no `.file` naming a C file before it), what to do with the line.
TEST_F(MacroTest, CompilerDirectivesNotTakenSayWhatToCompileWith) {
  // The `.file "t.c"` line must come first: it is what selects the advice for compiler output
  // rather than that for hand-written sources.
  Assembly a = Assemble(" .file \"t.c\"\n .text\n .cfi_startproc\n nop\n .cfi_endproc\n .loc 1 2 0\n .loc 1 3 0\n");
  std::vector<std::string> errors;
  // Collects all the errors, not just the first, because the test is about how the second line of
  // a kind differs from the first. Messages of other levels are left out.
  for (const Message& m : a.messages)
    if (m.level == 2) errors.push_back(std::to_string(m.line) + ": " + m.text);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "3: Undefined macro or opcode: .cfi_startproc (unwind tables are not taken: compile C "
                        "with -fno-asynchronous-unwind-tables, C++ also with -fno-exceptions, and without -g, which "
                        "writes them for the debugger (vxasm -g writes line records of its own))",
                        "5: Undefined macro or opcode: .cfi_endproc",
                        "6: Undefined macro or opcode: .loc (the compiler's -g line records are not taken: compile "
                        "without -g, or assemble with vxasm -g)",
                        "7: Undefined macro or opcode: .loc"}));
  // The same directive with no `.file` before it: the advice is now to drop the lines or empty the
  // macro, as there is no compiler option to change.
  EXPECT_EQ(FirstError(" .text\n .cfi_startproc\n nop\n .cfi_endproc\n"),
            "2: Undefined macro or opcode: .cfi_startproc (unwind tables are not taken, and the code is the same "
            "without them: leave the .cfi_ lines out of a hand-written source, or where a macro of its own writes "
            "them (CFI_STARTPROC, CFI_OFFSET...) define that macro as empty, as in #define CFI_STARTPROC)");
  EXPECT_EQ(FirstError(" .file 1 \"t.c\"\n .text\n nop\n"),
            "1: .file: a numbered file (the compiler's -g file table) is not taken: compile without -g, or "
            "assemble with vxasm -g");
  // GCC's -fpic code: a call through the procedure linkage table, and the
  // distance to the global offset table.
  StandardPanels gcc;
  // These panels go with every later assembly in this test.
  gcc.gnuMode = gcc.caseSensitive = gcc.space = true;
  a = Assemble(" .text\n bl g@plt\n bl g@plt\n", gcc);
  // The list is reused, so it must be emptied before each new run or the earlier errors would be
  // compared again.
  errors.clear();
  for (const Message& m : a.messages)
    if (m.level == 2) errors.push_back(std::to_string(m.line) + ": " + m.text);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "2: Invalid relocation type @plt (position-independent code is not taken: compile with "
                        "-fno-pic)",
                        "3: Invalid relocation type @plt"}));
  // GCC's -msdata=sysv small data, and the PLT calls of its -mlongcall
  // written with `.reloc`: likewise said once.
  a = Assemble(" .text\n lwz 3,x@sdarel(13)\n lwz 3,x@sdarel(13)\n lis 11,0\n .reloc .-2,R_PPC_PLT16_HA,f\n"
               " .reloc .,R_PPC_PLTCALL,f\n",
               gcc);
  errors.clear();
  for (const Message& m : a.messages)
    if (m.level == 2) errors.push_back(std::to_string(m.line) + ": " + m.text);
  EXPECT_EQ(errors, (std::vector<std::string>{
                        "2: Invalid relocation type @sdarel (the small data of -msdata=sysv is not taken: compile "
                        "with -msdata=eabi or -msdata=none)",
                        "3: Invalid relocation type @sdarel",
                        "5: Undefined macro or opcode: .reloc (a relocation written by hand is not taken; GCC "
                        "writes them with -mlongcall for its inline calls through the PLT: compile with "
                        "-mno-pltseq as well)",
                        "6: Undefined macro or opcode: .reloc"}));
  // GNU as's other operators are named: GNU mode does not take them.
  EXPECT_EQ(FirstError(" .text\n li 3,x@tprel\n", gcc), "2: Invalid relocation type @tprel");
  // No advice follows these two operators, so the expected text ends at the name.
  EXPECT_EQ(FirstError(" .text\n li 3,x@dtprel\n", gcc), "2: Invalid relocation type @dtprel");
  EXPECT_EQ(FirstError(" .err\n", gcc), "1: .err encountered");
  EXPECT_EQ(FirstError(" .data\n .ifeqs a,\"a\"\n .endif\n", gcc),
            "2: .ifeqs: two quoted texts expected, parted by a comma");
  EXPECT_EQ(FirstError(" .type t,@bogus\n", gcc),
            "1: .type: Invalid type @bogus, specify '@function', '@object', '@tls_object', '@notype' or "
            "'@gnu_unique_object'");
  // `@ha` here applies to a difference of two names, which is one too many. The advice depends on
  // which name is used: `_GLOBAL_OFFSET_TABLE_` leads to -fno-pic, while `.LCTOC1` in the next
  // case leads to dropping -mrelocatable.
  EXPECT_EQ(FirstError(" .text\n.L8: addis 30,30,_GLOBAL_OFFSET_TABLE_-.L8@ha\n", gcc),
            "2: Too many identifiers to @ operator (position-independent code is not taken: compile with "
            "-fno-pic)");
  // GCC's -mrelocatable reaches its table from `.LCTOC1`.
  EXPECT_EQ(FirstError(" .section \".got2\",\"aw\"\n.LCTOC1 = .+32768\n .text\n.L5: mflr 30\n"
                       " addis 30,30,.LCTOC1-.L5@ha\n",
                       gcc),
            "5: Too many identifiers to @ operator (position-independent code is not taken: compile without "
            "-mrelocatable)");
}

TEST_F(MacroTest, RunawayNestingStopsTheAssemblyCleanly) {
  std::string ifs = " .text\n";
  // 65 conditionals are enough to pass the nesting limit. If the limit is raised, this count must
  // grow with it, or the source would fail for its missing `endif` lines instead.
  for (int i = 0; i < 65; ++i) ifs += " if 1\n";
  struct Case {
    std::string source;
    const char* message;
  };
  // In the last row the single `endr` closes the inner `rept`, so the outer one is still open when
  // the source ends.
  const Case cases[] = {
      {ifs, "Maximum conditional nesting level exceeded"},
      {"m macro\n m\n endm\n .text\n m\n", "Maximum macro nesting depth exceeded"},
      // Twice per level: without the stop this would run for ever.
      {"m macro\n m\n m\n endm\n .text\n m\n", "Maximum macro nesting depth exceeded"},
      {" .text\n rept 1\n rept 1\n endr\n", "REPT directive not balanced by ENDR"},
  };
  for (const Case& c : cases) {
    Assembly a = Assemble(c.source);
    // Only the text is looked for, with no line number, so these rows do not fix where the limit
    // is noticed.
    EXPECT_TRUE(a.Has(c.message)) << c.source;
    EXPECT_NE(a.done, 0) << c.source;
    // A stopped assembly must leave no object at all, not one holding what was assembled before
    // the stop.
    EXPECT_TRUE(a.object.empty());
    EXPECT_TRUE(a.clean);
  }
}

TEST_F(MacroTest, GnuAsMakesTheSameBytesAndRelocations) {
  const char* sources[] = {
      " .text\n .macro sum a, b=4\n add \\a, \\a, \\b\n .endm\n sum r3, r4\n sum r5\n",
      " .text\n .rept 3\n addi r3, r3, 1\n .endr\n .irp r, 5, 6, 7\n li \\r, \\r\n .endr\n",
      " .data\n .irpc d, 123\n .byte \\d*2\n .endr\n",
      " .text\n .set x, 2\n .if x == 2\n li r3, 1\n .else\n li r3, 2\n .endif\n"
      " .ifdef x\n nop\n .endif\n .ifndef y\n trap\n .endif\n",
      " .text\n .macro m n\n .if \\n\n li r3, \\n\n .exitm\n .endif\n nop\n .endm\n m 0\n m 5\n",
      // Numeric local labels and unknown names as externals.
      "#pragma gnu_mode on\n .text\n1: nop; b 1b ; b 1f\n1: bl undefined_routine\n b 1b\n"
      " lis r3, other@ha\n addi r3, r3, other@l\n",
      "#pragma gnu_mode on\n .data\n .long ext+4\n2: .long 2b, 2f\n2: .long 0\n",
      "#pragma gnu_mode on\n .text\n li r3,'a\n li r4,'\\n\n",
  };
  // A source that mentions `.data` anywhere has only that section's bytes compared, otherwise
  // `.text`; one that fills both would need both names passed. Relocations are compared for the
  // whole object. A fatal check inside the helper leaves only the helper, so the remaining sources
  // still run.
  for (const char* s : sources) CompareWithGnu(s, {std::string(std::strstr(s, ".data") ? ".data" : ".text")});
}

TEST_F(MacroTest, PhaseTwoResolvesWhatPassOneCouldNot) {
  // The forward branch stands at 0 and its label at 8, hence 48000008. In the chain of equates
  // each name depends on a later one: c is 3, so b is 4 and a is 8. Without GNU mode an unknown
  // routine is an error here, whereas the GNU mode source in the comparison test makes it an
  // external.
  const BytesCase cases[] = {
      {" .text\n b forward\n nop\nforward: nop\n", ".text", "480000086000000060000000"},
      {"a equ b+4\nb equ 8\n .data\n .long a\n", ".data", "0000000c"},
      {"a equ b*2\nb equ c+1\nc equ 3\n .data\n .long a, b\n", ".data", "0000000800000004"},
      {" .data\n .long later\nlater equ 5\n", ".data", "00000005"},
      {" .text\n bl undefined_routine\n", ".text", "error: Unknown identifier, undefined_routine"},
  };
  for (const BytesCase& c : cases) EXPECT_EQ(Bytes(c.source, c.section), c.bytes) << c.source;

  // An equate that never resolves is reported once, from the last round;
  // two that wait for each other are both reported.
  Assembly a = Assemble("a equ b\n");
  // Comparing the whole list, not just the first error, is what proves the message is not repeated
  // by each round.
  EXPECT_EQ(a.Texts(2), std::vector<std::string>{"Unknown identifier, b"});
  a = Assemble("a equ b+1\nb equ a+1\n");
  // Only the number is checked, so the order and wording of the two errors are left open.
  EXPECT_EQ(a.Texts(2).size(), 2u);
}

}  // namespace
}  // namespace vx::assembler::testing
