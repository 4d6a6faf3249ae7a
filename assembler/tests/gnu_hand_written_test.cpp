// What people write by hand for GNU as, held to GNU as line by line: each
// source is assembled by powerpc-linux-gnu-as -mgekko and by GNU mode; a
// source GNU as takes must give the same object (the differential's
// summary), and one it refuses must be refused.
#include "assembler_fixture.h"
#include "gnu_differential.h"

namespace vx::assembler::testing {
namespace {
namespace hand_written {

class GnuHandWritten : public GnuDifferential {
 protected:
  // The same object as GNU as's, or a refusal of what GNU as refuses.
  void Agree(const std::vector<std::string>& sources) {
    for (const std::string& source : sources) {
      SCOPED_TRACE(source);
      // GNU as finds an included file on -I, GNU mode beside the source.
      if (CompareOne(source, false, {"-mgekko", "-I", scratch_.path().string()})) continue;
      Assembly a = Assemble(source, GnuModePanels());
      EXPECT_TRUE(a.object.empty()) << "GNU as refuses it, GNU mode takes it";
      EXPECT_FALSE(a.messages.empty()) << "refused without a message";
    }
  }
};

// Sections: a name in a COMDAT group and outside it (a standard name too),
// `.pushsection` with a subsection and flags, a quoted name, a merged
// section's last entry, a section declared again otherwise, and the flags
// that leave a section out of a link or keep it (a kept one is a section
// of its own beside the one without the flag), as letters or a number,
// and types named in quotes or numbered.
TEST_F(GnuHandWritten, SectionsAreKeptApartAndDeclaredOnceAsGnuAsDoes) {
  Agree({
      ".section .foo,\"axG\",@progbits,sig,comdat\n.long 1\n.section .foo\n.long 2\n"
      ".section .foo,\"axG\",@progbits,sig,comdat\n.long 4\n",
      ".section .foo,\"ax\",@progbits\n.long 2\n.section .foo,\"axG\",@progbits,sig,comdat\n.long 4\n"
      ".section .foo\n.long 5\n",
      ".data\n.pushsection .foo,3,\"a\"\n.long 1\n.subsection 0\n.long 7\n.popsection\n.long 2\n",
      ".section \"text\"\n.long 1\n",
      ".section .rodata.cst8,\"aM\",@progbits,8\n.long 1\n.section .rodata.str2,\"aMS\",@progbits,2\n.byte 1\n",
      ".section .a,\"aM\",@progbits,6\n.byte 1\n.section .b,\"aMS\",@progbits,0x7fff\n.asciz \"foo\"\n"
      ".section .c,\"aM\",@progbits,3\n.byte 1\n.section .d,\"aM\",@progbits,24\n.byte 1\n",
      ".section .foo,\"a\"\n.section .foo,\"aw\"\n",
      ".section .foo\n.section .foo,\"a\"\n",
      ".section .foo,\"a\"\n.section .foo,\"a\",@nobits\n",
      ".section .foo,\"a\",@nobits\n.section .foo,\"a\"\n.section .foo\n",
      ".section .r,\"aM\",@progbits,1\n.section .r,\"aM\",@progbits,2\n",
      ".section .data.b,\"a\"\n.section .data.b,\"aw\"\n.long 1\n",
      ".text\nf: nop\n.section .text,\"axG\",@progbits,g,comdat\n.globl g\ng: bl f\n.text\nblr\n"
      ".section .data,\"awG\",@progbits,g,comdat\n.long g\n.data\n.long 3\n",
      ".section .foo,\"e\"\n.long 1\n.section .bar,\"awR\",@nobits\n.zero 4\n",
      ".section .text,\"axR\"\nnop\n.text\nblr\n.section .foo,\"a\"\n.long 1\n.section .foo,\"aR\"\n.long 2\n"
      ".section .foo\n.long 3\n.section .foo,\"0x200002\"\n.long 4\n",
      ".section .foo,\"a\",%0x60000011\n.long 1\n.section .bar,\"a\",\"note\"\n.long 2\n"
      ".section .baz,\"aw\",\"0x80000009\"\n.long 3\n",
      // Hand-written debugging information without a line table gets GNU
      // as's own, of no files and no rows; a line table written, or no
      // `.debug_info` written, none.
      ".section .debug_info,\"\",%progbits\n.byte 1\n",
      ".section .debug_info,\"\",%progbits\n.long 1\n.section .debug_line,\"\",%progbits\n.text\nnop\n",
      ".pushsection .debug_info\n.long 5\n.popsection\n.long 1\n",
      ".section .debug_info,\"G\",%progbits,g,comdat\n.byte 1\n",
      ".section .debug_line,\"\",%progbits\n.byte 0\n.section .debug_info,\"\",%progbits\n.byte 1\n",
      ".section .debug_info,\"\",%progbits\n.section .debug_line,\"\",%progbits\n.section .debug_aranges\n.byte 1\n",
  });
}

// A section that follows another in a link's output (`o`: the section of
// a symbol defined before or after, a section's name, a number or an
// absolute symbol, which link to none), one bound to a memory (`d`, which
// must be allocated), one in the group of the section left (`?`), and
// `unique`: each makes a section of its own beside others of its name.
TEST_F(GnuHandWritten, LinkedBoundAndGroupedSectionsAreGnuAsS) {
  Agree({
      ".text\nf: nop\n.section .m,\"ao\",@progbits,f\n.long f\n.section .m,\"ao\",@progbits,g\n.long g\n"
      ".section .t2,\"ax\"\ng: blr\n.section .m,\"a\"\n.long 3\n",
      ".section .m,\"awo\",%progbits,.data\n.byte 1\n.section .n,\"awo\",%progbits,0\n.byte 2\n"
      ".section .k,\"aMo\",@progbits,4,x\n.long 3\nx=5\n",
      ".section .text,\"axo\",%progbits,foo\nfoo: .byte 1\n",
      ".section .m,\"awo\",%progbits,undefined\n.byte 1\n",
      ".section .m,\"awo\",%progbits,\"q\"\n.byte 1\n",
      ".section .b,\"adw\",%nobits,3\n.zero 4\n.section .b,\"adw\",%nobits\n.zero 2\n"
      ".section .b,\"adG\",@progbits,g,comdat,2\n.byte 1\n",
      ".section .b,\"dw\"\n.byte 1\n",
      ".section .text,\"axG\",%progbits,g1,comdat\n.section .foo,\"a?\"\n.byte 1\n.subsection 1\n"
      ".pushsection .data,\"aw?\"\n.byte 2\n.popsection\n.section .bar,\"aG?\",@progbits,g2,comdat\n"
      ".byte 3\n.text\n.section .foo,\"a?\"\n.byte 4\n",
      ".section .u,\"a\",unique,1\n.byte 1\n.section .u,\"a\",unique,2\n.byte 2\n"
      ".section .u,\"a\",@progbits,unique,1\n.byte 3\n.section .u,\"a\"\n.byte 4\n",
      // A label of a copy a link may drop (a group's, a `.gnu.linkonce.`
      // section's) named from another section, from its own, and `.L`.
      ".section .gnu.linkonce.t.f,\"ax\"\nnop\nlab: nop\n.Ll: nop\n.long lab\n"
      ".section .text.g,\"axG\",@progbits,grp,comdat\ngl: nop\n"
      ".data\n.long lab\n.long lab+4\n.long .Ll\n.long gl\n",
  });
}

// A standard section takes the system's and the processor's flags and `o`
// by number beside its own, as its last `.section` with its own flags
// gives them (on its first, flags within its own too); other flags leave
// them as they were.
TEST_F(GnuHandWritten, AStandardSectionTakesExtraFlagsAsGnuAsGivesThem) {
  Agree({
      ".section .text,\"0x04000006\"\n.long 1\n",
      ".section .text,\"0x04000006\"\n.long 1\n.section .text,\"ax\"\n.long 2\n",
      ".section .text,\"0x04000006\"\n.long 1\n.text\n.section .text\n.section .text,\"x\"\n.long 2\n",
      ".section .text,\"0x04000006\"\n.pushsection .text,\"ax0x10000000\"\n.long 2\n.popsection\n",
      ".section .rodata,\"0x10000000\"\n.long 1\n.section .sdata,\"aw0x04000000\"\n.long 2\n",
      ".section .rodata,\"a0x10000000\"\n.long 1\n.section .rodata,\"a\"\n",
      ".section .data,\"aw0x80\"\n.long 1\n.section .sbss,\"aw0x10000000\",@nobits\n.zero 1\n",
  });
}

// A structure's layout (`.struct`, `.offset`) is a section of its own that
// `.previous` goes back from, and holds room but no values.
TEST_F(GnuHandWritten, StructuresAreLaidOutAsGnuAsLaysThemOut) {
  Agree({
      ".data\n.long 1\n.struct\na: .long 0\nb:\n.previous\n.long 2\n",
      ".globl w1\n.data\n.long 1\n.offset 4\na: .space 4\nw1: .byte 0\n.align 3\nc:\n.previous\n.long c\n",
      ".data\n.pushsection .foo\n.struct 8\na: .long 0\n.popsection\n.long b\nb:\n",
      ".data\n.struct 8\na: .long 1\n",
      ".data\n.struct 8\na: .fill 1,1,2\n",
      ".data\n.struct x\nx=4\na:\n",
  });
}

// `.uleb128` and `.sleb128`: values of 64 bits in as few bytes as they
// take, a distance to labels after it too (of one byte), in a section of
// a group reaching labels of another; a signed value whose top bit of 64
// GNU as's bit past them contradicts (a number, a shift, a comparison,
// an equate, a carry) is the number those 65 bits make, and one GNU as
// reads at the end (an equate used before its line, or whose value
// waited for a later one) takes its sign.
TEST_F(GnuHandWritten, Leb128ValuesAreWrittenAsGnuAsWritesThem) {
  Agree({
      ".data\n.sleb128 0xffffffffffffffff, 1<<63, 9223372036854775808, 1<2, 1*-1, (1<<63)/2\n"
      ".sleb128 0xffffffffffffffff-1, 0x7fffffffffffffff*2, 1<<63|1, -1, 0-1, ~0, -(1<<63), -1<0\n",
      ".data\n.sleb128 -1>>1, -1/2, -1&&1, -0xffffffffffffffff, -9223372036854775809\n"
      ".sleb128 ~1&5, 5-0xffffffffffffffff, (1<<63)+(1<<63), ~(1<<63), 0xffffffffffffffff+1\n",
      ".data\ne = -1\n.sleb128 e, e+0, -e, e*1, (e)\nf = 1<<63\n.uleb128 f, -f, ~1&5\n",
      ".data\na: .long 0\nb:\ne = a - b\n.sleb128 e, a - b, b - a - 5\n",
      ".data\ne = a - b\na: .long 0\nb:\n.sleb128 e, e*1, late, -late\nlate = -1\n",
      ".data\n.uleb128 -1, 0, 127, 128, 0x3fff, 0x4000\n.sleb128 -1, 63, 64, -64, -65, 0x7fffffff\n"
      ".sleb128 -0x8000000000000000\n.uleb128 0x8000000000000000\n.uleb128\n.sleb128\n",
      ".data\n.uleb128 1f-0f\n0: .byte 1\n1:\n2: .uleb128 3f-2b\n3:\n",
      ".section .text,\"axG\",%progbits,g,comdat\n.pushsection .note.x,\"?\",\"note\"\n.uleb128 1f-0f\n"
      ".sleb128 0f-1f\n.popsection\n0: .byte 2\n1: .byte 3\n",
      ".data\n.uleb128 x\n",
      ".data\n.uleb128 0b-1f\n0: .byte 0\n1:\n",
      ".bss\n.uleb128 0\n.uleb128 1\n",
  });
  // A value past 64 bits, which GNU as writes whole, is refused naming it.
  Assembly a = Assemble(".data\n.uleb128 0x10000000000000000\n", GnuModePanels());
  EXPECT_TRUE(a.object.empty());
  EXPECT_EQ(a.Texts(2), std::vector<std::string>{"uleb128: the value 0x10000000000000000 does not fit 64 bits"});
}

// `@local`, a relative branch of 24 bits to a function of the same shared
// object, with an addend too; `@fixup`, an address as any other to a
// static link, in a word of data only.
TEST_F(GnuHandWritten, LocalBranchesAndFixupsAreGnuAsS) {
  Agree({
      "bl f@local\nb g@local\nbl h@local+8\ng: nop\nbl g@local\n.globl k\nk: bl k@local\nbl m@local\n.globl m\nm:\n",
      ".data\n.long x@fixup\n.long y\ny: .long 2\n.long y@fixup+4\n.long 5@fixup\n.long x@fixup-4\n",
      ".data\n.short x@fixup\n",
      "li 3,x@fixup\n",
  });
  // A branch of 14 bits, to an absolute address or an immediate, to which
  // GNU as gives the relocation of a branch of 24 bits all the same, is
  // refused.
  for (const char* source : {"bc 4,0,f@local\n", "bla f@local\n", "li 3,x@local\n"}) {
    Assembly a = Assemble(source, GnuModePanels());
    EXPECT_TRUE(a.object.empty()) << source;
    EXPECT_EQ(a.Texts(2), std::vector<std::string>{"Illegal relocatable expression"}) << source;
  }
}

// A branch hint: a simplified mnemonic's by the direction of its target;
// `+` on a branch whose BO is written sets BO's y bit whatever the
// direction, to a label or a symbol with an addend of either sign; `-`
// there, a hint where BO says the branch is always taken, and a hint on a
// branch that takes none are refused.
TEST_F(GnuHandWritten, BranchHintsAreGnuAsS) {
  Agree({
      "a: nop\nbeq+ a\nbeq- a\nbeq+ b\nbeq- b\nbdnz- a\nbc+ 12,2,a\nbc+ 12,2,b\nbcl+ 4,2,a\nbc+ "
      "16,0,a\n"
      "bc+ 13,2,a\nbca+ 12,2,-0x100\nbcla+ 12,2,0x100\nbclr+ 12,2\nbcctrl+ 4,1\nbeqlr- 1\nb: nop\n",
      "bc+ 12,2,x-8\nbc+ 12,2,y-8\nbeq+ x-8\nbeq- y+8\ny: nop\n.globl y\n",
      "a: bc- 12,2,a\n",
      "bcl- 4,2,x\n",
      "bca- 12,2,0x100\n",
      "bclr- 12,2\n",
      "bcctrl- 4,1\n",
      "bc+ 20,0,x\n",
      "bclr+ 20,0\n",
      "blr+\n",
      "bctr-\n",
      "b+ x\n",
      "bl- x\n",
      // A branch left to the link takes an addend of any alignment, but
      // with a hint, or to a label of its section.
      "bne c+4\nbnel c+0x7fff\nbl c+3\nb c+1\nbla c+1\nbl .t2+3\nbl d+2\n.globl d\nd: nop\nbl e+1\n"
      ".section .t2,\"ax\"\ne: nop\n",
      "bne+ c+3\n",
      "bl c+3\nc: nop\n",
  });
}

// Numbers past 64 bits written alone as data: their low bytes, negated
// too; in an expression they are refused.
TEST_F(GnuHandWritten, NumbersPast64BitsAreKeptWholeAsGnuAsKeepsThem) {
  Agree({
      ".data\n.octa 0x112233445566778899aabbccddeeff00\n.octa -0x112233445566778899aabbccddeeff00\n"
      ".octa 0x1ffffffffffffffffffffffffffffffff\n.octa 340282366920938463463374607431768211455\n"
      ".long 0x100000000000000000000\n.quad 0x1122334455667788990\n.byte 0b11111111111111111111111111111111111111111111111111111111111111111, 0\n"
      ".short 07777777777777777777777777, +0x123456789abcdef012\n",
  });
  for (const char* source : {".data\n.octa 0x10000000000000000+1\n", ".data\n.long ~0x10000000000000000\n"}) {
    Assembly a = Assemble(source, GnuModePanels());
    EXPECT_TRUE(a.object.empty()) << source;
  }
}

// A flag a standard section cannot carry is refused, not dropped.
TEST_F(GnuHandWritten, AStandardSectionRefusesTheFlagsItCannotCarry) {
  Assembly a = Assemble(".section .bss,\"awe\",@nobits\n.zero 2\n", GnuModePanels());
  EXPECT_TRUE(a.object.empty());
  EXPECT_EQ(a.Texts(2), std::vector<std::string>{"SECTION directive: section .bss cannot take flags 0x80000000"});
}

// A refused `.pushsection` is the only error: its `.popsection`, and those
// of the pushes around it, still pair with theirs.
TEST_F(GnuHandWritten, ARefusedPushsectionStillPairsWithItsPopsection) {
  Assembly a = Assemble(
      ".data\n.pushsection .a\n.pushsection .foo,\"q\"\n.long 1\n.popsection\n.long 2\n.popsection\n.long 3\n"
      ".pushsection .b\n.popsection\n",
      GnuModePanels());
  EXPECT_EQ(a.Texts(2), std::vector<std::string>{"SECTION directive found unknown section flag 'q'"});
}

// Symbols: `.extern` takes nothing into the object, a size given before
// `.set` stays, a name equated to one defined later takes the size that
// one has at the `.set`, else its last, a typed, sized or `.local` name
// defined nowhere is undefined, a section's name stays its section's (one only
// declared before the section is made too, and a label of it is
// refused), and a COMDAT group's name that names nothing else is defined
// in its group.
TEST_F(GnuHandWritten, SymbolsEnterTheTableAsGnuAsWritesThem) {
  Agree({
      ".extern foo\nnop\n",
      ".extern c@plt\n.globl .data\n.global .text\nnop\n",
      ".section AAA\n.global AAA\n.byte 49\n",
      ".global AAA\n.hidden BBB\n.type AAA,@object\n.section AAA\n.byte 49\n.global AAA\n"
      ".pushsection BBB\n.long AAA+4, BBB\n.popsection\n",
      ".global AAA\n.section AAA\nAAA: .byte 49\n",
      "f: nop\n.size f,8\n.size g,4\n.set g,f\n",
      "f: nop\n.size f,8\n.set g,f\n.size g,4\n",
      ".size f,2\n.set g,f\n.set h,f+4\n.set k,m\n.size f,3\nf: nop\nnop\nm: nop\n.size m,4\n",
      ".type t,@function\n.size s,4\n",
      ".local x\n.local .L5\n.data\n.local y,z\ny: .long z\n",
      ".section .foo,\"axG\",%progbits,.foo_group,comdat\n.byte 1\n"
      ".section .bar,\"aG\",%progbits,.foo_group,comdat\n.byte 1\n",
      ".section .text._ZN1AD2Ev,\"axG\",@progbits,_ZN1AD5Ev,comdat\n.globl _ZN1AD2Ev\n_ZN1AD2Ev: blr\n",
      // The local names of ELF that GNU as keeps out besides `.L`.
      ".data\n..q: .long 1\n_.L_z: .long 2\n.long ..q, _.L_z\n.L_a: ..b: _.L: .long 3\n",
  });
  // The file symbol is named by `.file`, as a compiler's output names its C
  // file through a temporary one.
  ElfFile f = Object(".file \"x.c\"\n nop\n", GnuModePanels());
  const ElfSection* names = f.Section(".strtab");
  ASSERT_NE(names, nullptr);
  const std::string text(names->bytes.begin(), names->bytes.end());
  EXPECT_NE(text.find(std::string("\0x.c\0", 5)), std::string::npos);
  EXPECT_EQ(text.find("test.s"), std::string::npos);
  // Each `.file` is a FILE symbol of its own, the empty name too, after
  // code too, as GNU as writes them.
  auto files = [](const ElfFile& e) {
    std::vector<std::string> out;
    for (const ElfSection& t : e.sections) {
      if (t.type != vx::target::kShtSymtab) continue;
      const std::vector<uint8_t>& names = e.sections[t.link].bytes;
      for (size_t at = t.offset + 16; at + 16 <= t.offset + t.size; at += 16)
        if ((e.raw[at + 12] & 0xF) == vx::target::kSttFile)
          out.emplace_back(reinterpret_cast<const char*>(names.data()) + e.U32(at));
    }
    return out;
  };
  for (const char* source : {".file \"a.c\"\n.file \"b.c\"\nnop\n.file \"c.c\"\n", ".file \"\"\nnop\n", "nop\n.file \"late.c\"\n"}) {
    SCOPED_TRACE(source);
    scratch_.Write("gnu.s", source);
    auto g = vx::testing::RunProgram({kGnuAs, "-mgekko", "-o", scratch_ / "gnu.o", scratch_ / "gnu.s"}, scratch_.path());
    ASSERT_EQ(g.exitCode, 0) << g.err;
    const std::string gnuBytes = vx::testing::ReadText(scratch_ / "gnu.o");
    auto gf = ElfFile::Read(std::vector<uint8_t>(gnuBytes.begin(), gnuBytes.end()));
    ASSERT_TRUE(gf);
    EXPECT_EQ(files(Object(source, GnuModePanels())), files(*gf));
  }
}

// A section's name is its section's symbol, as GNU as keeps it: declared
// after the section it writes nothing more, a group named so is signed by
// the section's symbol, and a label, an equate or a common symbol of the
// name, before the section or after it, is refused. An equate before the
// section GNU as takes, dropping it for the section's symbol, its uses
// before the section too: refused naming the section's line.
TEST_F(GnuHandWritten, ASectionsNameIsItsSymbolAsGnuAsKeepsIt) {
  Agree({
      ".section bar\n.type bar,@object\n.size bar,4\n.hidden bar\n.local bar\n.long bar\n",
      ".section .text,\"axG\",@progbits,foo,comdat\n.section foo\n.long foo\n",
      ".section foo\n.section .text,\"axG\",@progbits,foo,comdat\n.long foo\n",
      ".section .foo,\"aG\",@progbits,g,comdat\n.long g\n.section g\n.long g\n",
      ".section bar\nbar:\n",
      ".section bar\n.text\nbar: nop\n",
      "bar:\n.section bar\n",
      ".section bar\nbar = 5\n",
      ".section bar\n.equiv bar,4\n",
      ".section bar\n.comm bar,4\n",
      ".comm bar,4\n.section bar\n",
      ".section bar\n.lcomm bar,4\n",
      ".struct 0\nbar: .long 0\n.section bar\n",
      ".text:\n",
      ".section .rodata\n.rodata: .long 1\n",
      ".section .text,\"axG\",@progbits,foo,comdat\nfoo:\n.section foo\n",
  });
  for (const char* source :
       {"bar = 5\n.long bar\n.section bar\n", ".globl bar\n.set bar,ext\n.section bar\n"}) {
    SCOPED_TRACE(source);
    scratch_.Write("gnu.s", source);
    auto g = vx::testing::RunProgram(
        {kGnuAs, "-mgekko", "-o", scratch_ / "gnu.o", scratch_ / "gnu.s"}, scratch_.path());
    EXPECT_EQ(g.exitCode, 0) << "GNU as takes it";
    Assembly a = Assemble(source, GnuModePanels());
    EXPECT_TRUE(a.object.empty());
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(a.messages[0].line, 3);
    EXPECT_NE(a.messages[0].text.find("section name 'bar' already defined"), std::string::npos)
        << a.messages[0].text;
  }
}

// Names in double quotes are the names inside, wherever a name stands.
TEST_F(GnuHandWritten, NamesInQuotesAreTheNamesInside) {
  Agree({
      ".data\n.set \"foo\",5\n.long foo\n.equ \"b c\",6\n.long \"b c\"\n.equiv \"q\",7\n.long q\n",
      ".data\n.globl \"a-b\"\n\"a-b\": .long 1\n.long \"a-b\"\n",
      ".data\n\"x y\":\n.long \"x y\"+4\n.type \"x y\",@object\n.size \"x y\",4\n.hidden \"z\"\n.weak \"w-1\"\n"
      ".comm \"c.c\",4,4\n.long \"c.c\", \"w-1\"\n",
      ".data\n\"a\\\"b\":\n\"c\\\\d\":\n.long \"a\\\"b\"\n",
      // A name that begins with "@", as decompilers name a C++ function's
      // exception tables, is the same name wherever it is written: after
      // other labels, typed and sized, declared.
      ".data\n\"@a\":\n.long 1\nb:\n.long \"@a\"\n.globl \"@c\"\n\"@c\": .long \"@c\"\n",
      ".section extab,\"a\"\n.local \"@etb_8000\"\n.type \"@etb_8000\",@object\n\"@etb_8000\":\n.long 0x28080000\n"
      ".size \"@etb_8000\",.-\"@etb_8000\"\n.hidden \"@etb_8000\"\n.section extabindex,\"a\"\n"
      ".long f, 0x104, \"@etb_8000\"\n.text\n.globl f\nf: blr\n.long \"@36@g\"\n",
      ".data\n\"@a\": .long 1\nx: .ifdef \"@a\"\n.byte 1\n.endif\n.ifndef \"@b\"\n.byte 2\n.endif\n.ifdef \"x\"\n.byte 3\n"
      ".endif\n",
  });
}

// Values: a condition in 64 bits, a common symbol's alignment (declared
// again too), `.abort`,
// a constant's half in a signed field of other than 16 bits (a branch's
// target, `psq_l`'s 12 bits), sign-extended; a constant after a
// relocation operator.
TEST_F(GnuHandWritten, ValuesAreComputedAsGnuAsDoes) {
  Agree({
      "b 0xfffc@l\nbl (-4)@l\nba 0xfff8@l\nbeq 0xfffc@l\nbca 12,2,0xfff8@l\n"
      "b 0xfffcfffc@h\nb 0x3fffc@ha\nbdnz 0x7ffc@l\nbeq -0x8000+0@l\n"
      "psq_l 1,0xfff8@l(3),0,0\npsq_st 1,0xf800@l(3),1,2\n",
      "psq_l 1,0xff8@l(3),0,0\n",
      "b 0x8000@h\n",
      // A constant after the operator joins what it applies to.
      "lis 3,x@ha+1\nlwz 3,x@l+4(3)\nlis 3,x@ha-0x10000\nlis 3,x+4@ha+1\nla 3,x@sda21+4(0)\n"
      "li 3,0x1234fff0@ha+1\nli 3,0x7ff0@l+0x20\nlis 3,x@h-2*3\n.data\n.long x@l+4\n"
      ".short x@ha+1\n.long 0xfff0@l+0x20\n",
      "lis 3,x@ha+1@l\n",
      "lis 3,x@ha+y\ny:\n",
      ".data\n.if -0x100000000\n.long 1\n.endif\n.if 0x100000000\n.long 2\n.endif\n",
      ".comm x,64,-1\n.comm w,4,-8\n",
      ".comm y,0x80000001\n.comm z,3\n",
      // A common declared again keeps its first size and takes the last
      // alignment, written or its size's.
      ".comm c,4\n.comm c,4\n.globl d\n.comm d,4,8\n.comm d,4,4\n.comm e,32,4\n.comm e,2\n"
      ".data\n.long c\n.comm c,4,16\n.long c\n.comm f,4,8\n.comm f,4,0\n",
      ".comm c,8\n.comm c,4\n.comm d,2\n.comm d,32\n",
      ".local c\n.comm c,4\n.comm c,4\n",
      ".data\n.long 1\n.abort\n.long 2\n",
      // The start and the size of an output section, which the link
      // defines: a symbol of its own name, however the operator is spelled.
      ".data\n.dc.a .startof.(.text)\n.long .sizeof.( .text ) + 4, .SIZEOF.(.data)\n"
      ".text\nlis 3,.startof.(.bss)@ha\naddi 3,3,.startof.(.bss)@l\n",
      ".long .startof.\n",
      ".long .sizeof.\n",
      ".long .sizeof.()\n",
      ".long .sizeof.(.text\n",
      ".long .sizeof.(1)\n",
      "li 3,.sizeof.@l\n",
  });
}

// Padding of code past four no-ops begins with a branch over the rest; a
// value given `.` (`. = . + 4`, `.set .,8`) pads up to it, as `.org`
// does; a NaN has every bit of its fraction set; a whole number halfway
// between two floats takes the larger magnitude, however it is written,
// up to the widths GNU as holds exactly (2^64 for a single, 2^96 for a
// double), a tie with a fraction the smaller (a denormal one too), and a number that is no
// tie rounds as IEEE rounding does, a single from the decimal itself (one
// just below a half rounds down, next to the largest single too);
// `0x` is a prefix that tells nothing, as `0f` is, and neither a
// hexadecimal float nor `nan(...)` is a number.
TEST_F(GnuHandWritten, PaddingAndNaNsAreWrittenAsGnuAsWritesThem) {
  Agree({
      ".text\nnop\n.p2align 5\nnop\n",
      ".text\nnop\nnop\nnop\n.p2align 5\nnop\n",
      ".text\nnop\nnop\nnop\nnop\n.p2align 5\nnop\n",
      ".text\nnop\n.p2align 5,,24\nnop\n.p2align 6,,60\n",
      ".data\n.byte 1\n. = . + 3\n.byte 2\n.set ., 8\nx: .byte 3\n.equ ., x + 4\n.byte 4\n"
      ".text\nnop\n. = . + 8\nnop\n.bss\n.space 4\n. = . + 4\ny: .space 4\n.data\n.long x, y\n",
      ".data\n.byte 1\n. = 0\n",
      ".data\n.double nan, -nan, inf, 1.5\n.float nan, -nan, -inf\n",
      ".data\n.float 16777217, -16777219, 3.7374090e7, +1677721.7e1, 16777217., 51281474.000, 0.1, "
      "1.5e-3\n"
      ".float 18446742424442109952, 1.000000059604644775390625, 8388609.5, -4194304.75, 8388608.5\n"
      ".float 1.0000001788139343261718749999999, -1.0000001788139343261718749999999, "
      "3.4028235677973366e38, -3.4028235677973367e38\n"
      ".double 4503599627370497.5, 2251799813685249.75, "
      "0.50000000000000011102230246251565404236316680908203125\n"
      ".double 9007199254740993, -2.7370594353e18, 9.76938e20, 79228162514264337593543950335\n",
      // A tie among the denormal singles goes toward zero: half the
      // smallest is 0, one and a half of it 1, three and a half 3, the
      // last tie below the normal numbers the largest denormal.
      ".data\n.float 7.00649232162408535461864791644958065640130970938257885878534141944895541342930300743319094181"
      "060791015625e-46\n.float 2.1019476964872256063855943749348741969203929128147736576356024258346866240287909"
      "02229957282543182373046875e-45\n.float -4.90454462513685974823305354151470645948091679656780520114973899361"
      "4268789400512105203233659267425537109375e-45\n.float 1.17549428075736429172788299103576651332285899275899"
      "04276829631184250030649651730385585324256680905818939208984375e-38\n",
      ".data\n.float 0x10, 0X1.5, 0xinf\n.double 0x-2\n",
      // A number left out of the list is 0, as the letter with nothing
      // after it is; an exponent's letter without its digits adds nothing.
      ".data\n.float 1.5,\n.double ,2.5\n.float 1.5e, 1e+, 1E-, 0f, 0d, 2.e\n.double 0f, 3e, -4.5E+\n"
      ".float ,\n.float 1,,2\n",
      ".data\n.double -0x10\n",
      ".data\n.float 0x1p3\n",
      ".data\n.double nan(1)\n",
  });
  // GNU as writes `.stabs` records into `.stab`, which GNU mode does not
  // write: it says so, once.
  Assembly a = Assemble(".text\n.stabs \"x\",100,0,0,0\n.stabn 68,0,1,0\nnop\n", GnuModePanels());
  EXPECT_EQ(a.Texts(1), std::vector<std::string>{
                            ".stabs: stabs debugging records are not written (compile with -gdwarf, or without -g)"});
}

// GNU as's other macro language, `.altmacro`: parameters by their bare
// names, in texts too, joined by "&"; `LOCAL` names of each expansion's
// own; `%expr` as its value and `<text>` with "!" escapes as arguments, of
// `.irp` too; no named arguments; `.noaltmacro` going back. A `LOCAL` name that is a
// parameter's is refused.
TEST_F(GnuHandWritten, AltmacroExpandsAsGnuAsExpands) {
  Agree({
      ".altmacro\n.macro m a,bb\n.ascii \"xa a_b a.b bb-a (a)\"\n.ascii \"a&bb\"\n.long bb&a, a+bb\n"
      "l_&a: .long \\bb\n.endm\nm 1,2\nm 3 4\n",
      ".altmacro\n.macro m x\nLOCAL l1, l2\nl1: .long l2\nl2: .long x\nb l1\n.endm\nm 7\nm 8\n",
      ".altmacro\n.equ n,5\n.macro m s,t\n.long s,t\n.endm\nm %n*3,%(1+2)*2\nm %-1, %0x10\n",
      ".altmacro\n.macro m s\n.ascii \"s\"\n.endm\nm <a,b c>\nm <x!>y>\nm <q!!r>\nm <a<b>c>\nm <>\n"
      ".macro n s\n.ascii s\n.endm\nn \"ab!!c\"\nn <\"z\">\n",
      ".altmacro\n.macro m p=<d e>, q=%3+4\n.ascii \"p\"\n.long q\n.endm\nm\nm q=1\n.noaltmacro\n"
      ".macro k a\n.long \\a\n.ascii \"a\"\n.endm\nk 9\n",
      ".altmacro\n.irp r,1,%1+2,<4> 5\n.long r\n.endr\n.irpc c,56\n.byte c\n.endr\n",
      ".altmacro\n.macro m a\nLOCAL a\n.long a\n.endm\nm 1\n",
      ".altmacro 1\n",
      // Without `.altmacro`, `.local` in a body is the directive.
      ".macro m\n.local x\n.comm x,4\n.endm\nm\n",
  });
}

// What GNU as refuses: a weak common, an equate of a common, padding that
// `.type`: GNU's indirect function, and a type that stays once given
// (thread-local, indirect) whatever `.type` says after it.
TEST_F(GnuHandWritten, TypesStayAsGnuAsKeepsThem) {
  Agree({
      // A common symbol typed STT_COMMON is data; a name not yet defined
      // becomes a global common symbol of no size, unless defined after.
      ".comm c,1\n.type c,STT_COMMON\n.comm d,8,4\n.type d,%common\n.type e,\"common\"\n.long e\n",
      ".type c,@common\n.comm c,4\n.type d,@common\n.data\nd: .long 1\n.globl e\n.type e,@common\n",
      "c: .long 1\n.type c,@common\n",
      ".lcomm c,4\n.type c,@common\n",
      ".weak c\n.type c,@common\n",
      ".type c,@common\n.weak c\n",
      // A common symbol takes no other kind than data.
      ".comm c,1\n.type c,notype\n",
      ".comm c,1\n.type c,@function\n",
      ".comm c,1\n.type c,tls_object\n",
      ".comm c,1\n.type c,%gnu_unique_object\n",
      ".comm c,1\n.type c,gnu_indirect_function\n",
      ".comm c,1\n.type c,object\n.type d,@function\n.comm d,1\n.lcomm e,1\n.type e,@function\n",
      ".text\n.globl f\n.type f,%function\nf: blr\n.type f,%gnu_indirect_function\n.type f,@function\n"
      ".type h,STT_GNU_IFUNC\nh: blr\n",
      ".section .tdata,\"awT\",@progbits\n.type g,%tls_object\n.type g,%object\ng: .long 1\n",
      // An equate adds the kind of what it names to the name's own, as GNU
      // as adds it: an indirect function stays one (GCC's `ifunc`), a
      // function wins over an object.
      ".text\n.type f,@function\nf: blr\n.globl g\n.type g,@gnu_indirect_function\n.set g,f\n"
      ".type h,@object\n.set h,f\n.data\n.type o,@object\no: .long 0\n.type k,@function\n.set k,o\n"
      ".type t,@tls_object\n.set t,f\n.set u,o\n.type p,%gnu_indirect_function\np: blr\n.set q,p\n",
      ".text\n.type f,@function\nf: nop\n.data\n.type o,@object\no: .long 0\n.type g,@gnu_indirect_function\n"
      ".set g,f\n.set g,o\n.set h,o\n.set h,f\n.globl h\n.type w,@tls_object\nw: .long 0\n.set x,w\n",
  });
}

// What GNU as refuses: a common symbol made weak, a value equated to a
// common symbol or given one, padding whose distance to the boundary
// is no whole number of fill units, a local label past GNU as's int (but
// not one written with zeros before its number, which is that number), a
// number with a radix letter after it or `%` before it, a symbol negated.
TEST_F(GnuHandWritten, WhatGnuAsRefusesIsRefused) {
  Agree({
      ".comm c,4\n.weak c\n",
      ".weak c\n.comm c,4\n",
      ".comm c,4\n.set d,c\n",
      ".comm c,4\nc = 5\n",
      ".comm c,4\n.equiv c,5\n",
      ".byte 1\n.p2alignw 3,0x1234\n",
      ".data\n.byte 1,2\n.balignl 8,1\n",
      ".data\n.byte 1,2\n.balignw 8,1\n",
      "2147483647:\n b 2147483647b\n",
      "01: nop\n b 1b\n b 001f\n1: nop\n00: b 0b\n",
      "2147483648:\n b 2147483648b\n",
      "1234567890123456789012345678:\n nop\n",
      // A number is written as C writes it: no radix letter after it.
      ".data\n.long 12h\n",
      ".data\n.long 10d\n",
      ".data\n.long %101\n",
      "lis 3,1Fh\n",
      // A symbol negated, or taken from a number, even where another
      // symbol cancels it; a difference negated is a number.
      ".data\na: .long 0\nb: .long -a + b\n",
      ".data\na: .long 0\nb: .long b + -a\n",
      ".data\na: .long 0\nb: .long -(-a)\n",
      ".data\n.long -(-ext)\n",
      ".data\na: .long 0\nb: .long 0 - a + b\n",
      "lis 3,-(-x)@ha\n",
      ".data\na: .long 0\nb: .long -(b - a), -(a - b) + 1, 4 - (b - a) + a, -(c - d)\n"
      "c: .long 0\nd:\n",
  });
}

// A trailing `#pragma gnu_mode off` changes nothing the statements before
// it wrote: what the end of the file settles is read by the row each
// reference, symbol and section was made under.
TEST_F(GnuHandWritten, ATrailingPragmaChangesNothingBeforeIt) {
  Agree({
      ".type c1,@common\n#pragma gnu_mode off\n",
      "bl g\ng: nop\n.data\n.long h\nh: .long 1\n#pragma gnu_mode off\n",
      ".weak w\n.data\n.long 1\n.L5: .long 2\n.hidden .L5\n#pragma gnu_mode off\n",
      ".section .r,\"aM\",@progbits,4\n.byte 1\n.section .t,\"ao\",@progbits,f\nf: .long 2\n#pragma gnu_mode off\n",
      ".section .tdata,\"awT\"\nt: .long 1\n#pragma gnu_mode off\n",
  });
}

// Sizes, types and values as GNU as settles them: the text's last `.size`
// counts, one kept for a later label too; a label of a thread-local
// section is thread-local; a name used before its `.set`s takes the first
// value after the use (another symbol's too); `.octa` extends a value
// GNU as holds unsigned with zeros; a name equated to an expression that
// waits for a label takes its value once known, or is refused where GNU
// as would take the value it has so far; so is one equated to a distance
// GNU as measures only once the file is laid out.
TEST_F(GnuHandWritten, ValuesSettleAsGnuAsSettlesThem) {
  Agree({
      "nop\n.size f,.-f\nf: nop\nnop\n.size f,.-f\n",
      ".size f,.-f\n.globl f\nf: nop\nnop\n.size f,.-f\n",
      ".section .tbss,\"awT\",@nobits\na: .zero 4\n.type b,@object\nb: .zero 4\n.globl c\n.type c,@function\n"
      "c: .zero 4\n.section .tdata,\"awT\"\nd: .long 1\ne=d+4\n.set s1,d\n.section .tdata.x,\"awT\"\nf: .long 2\n"
      ".section .foo,\"awT\"\ng: .long 1\n.subsection 1\nk: .long 3\n",
      ".data\n.long s\n.set s,0x11111111\n.set s,0x22222222\n.long s\n",
      ".data\n.long s\n.set s,xtrn\n.set s,0x22222222\n.long s\n",
      ".data\n.octa ~0, 0xffffffffffffffff, -1, -2, 0-1, 0x8000000000000000, 1-2, ~1, -(1), 1<<63, (0-1)\n"
      ".octa -0x8000000000000000\nx=1\n.octa x, -x, ~-2, -~0, 1*-1, -1*1, (1<2), -1==-1, 'a, 1+-2, -2+1\n",
      // A global equate used before its value is left to the link; so is
      // every use of one whose value waited for a later line, but where a
      // number is read.
      ".globl x\n.data\n.long x\nx = 5\n.long x\n",
      ".data\na = b\nb = 4\n.long a, a+1\nli 3,a\n.globl a\nc = d - e\nd: .long 0\ne: .long c\n.weak c\n"
      "f = 4\ng = f\n.long g\n.globl g\nh = k\nk = 2\n.long h\n.space a\n",
      ".globl x\n.data\n.space x\n.fill x,1,x\nx = 4\n.long 1\n",
      ".data\n.long x+4\nx = 5\n.globl x\n",
      ".globl x\nli 3,x\nx=5\n",
      ".weak w\n.data\n.long w\n.set w,3\n",
      ".data\n.long x\nx=5\n",
      // A name equated to an expression still waiting (`v = e`): an
      // expression of it waits with it, and one whose labels a line since
      // has defined is known.
      ".data\na: .long 0\ne = b - a\n.set v,e*2\n.long v\nb: .long 0\n",
      ".data\na: .long 0\ne = c - a\n.long 0\nc: .long 0\n.set v,e\n.long v\n",
      ".data\na: .long 0\ne = 1f - a\n1: .long 0\n.set v,e\n.long v\n",
      ".data\na: .long 0\ne = b\n.set v,e+4\n.long v\nb: .long 0\n",
      // A distance across an alignment is the distance wherever GNU as
      // measures it at the end: in data, in an instruction, in an
      // expression of it; one across room it measures at once.
      ".data\na: .byte 1\n.p2align 3\nb:\ne = b - a\n.long e, e+1\nli 3,e\n"
      ".set v,e*2\n.set w,-e\n.long v,w\n.set e,e+1\n.long e\n.space e\n.fill e,1,2\n",
      ".data\na: .byte 1\n.space 7\nb:\ne = b - a\n.set v,e\n.set w,e+4\n.long v,w\n",
      ".data\na: .byte 1\n.org 8\nb:\n.set v,b-a\n.long v\n",
      // A number after a label's place where GNU as writes it as it is:
      // the label in its section's first fragment, or another value after.
      ".data\n.long 0\nhere:\n.set sym, here\n.set sym, 5\n.long 1\n.set pos, .\n.set pos, 0\n",
      ".data\n.space 3\nhere:\n.set sym, here\n.set sym, 5\n.long sym\n.set sym, here\n"
      ".set .Lq, here\n.set .Lq, 3\n.set r, here\n.set r, ext\n",
      // An attribute of value 0, the default, is not written.
      ".gnu_attribute 4,0\n",
      ".gnu_attribute 4,1\n.gnu_attribute 4,0\n",
      ".gnu_attribute 4,0\n.gnu_attribute 8,1\n.gnu_attribute 12,0\n",
  });
  // A name equated to another, plus a number, that is an expression still
  // waiting for a label (`e = b - a` before `b:`) GNU as gives the value
  // it has so far, the labels it lacks counted as 0: refused.
  for (const char* source : {".data\na: .long 0\ne = b - a\n.set v,e\n.long v\nb: .long 0\n",
                             ".data\na: .long 0\ne = (b - a)*2\nc: v = e+1\nb: .long 0\n",
                             ".data\na: .long 0\ne = 1f - a\n.equ v,e\n1: .long 0\n"}) {
    Assembly a = Assemble(source, GnuModePanels());
    EXPECT_TRUE(a.object.empty()) << source;
    ASSERT_EQ(a.messages.size(), 1u) << source;
    EXPECT_EQ(a.messages[0].line, 4) << source;
    EXPECT_NE(a.messages[0].text.find("e waits for a later label"), std::string::npos)
        << a.messages[0].text;
  }
  // A name equated to another, plus a number, where that one is a distance
  // across a statement GNU as lays out apart (an alignment, `.org`,
  // `.nop`, a `.uleb128` or room of a value not known yet, or for one
  // that waited for a label any room): GNU as reads it at that line from
  // each label's place in its own piece (0 for `.set v,e` after `a:
  // .byte 1`, `.p2align 3`, `b:`, `e = b - a`), no value a program means.
  // GNU as takes each; GNU mode refuses it naming the name and the line.
  const struct {
    const char* source;
    int line;
    const char* name;
  } kMeasuredApart[] = {
      {".data\na: .byte 1\n.p2align 3\nb:\ne = b - a\n.set v,e\n.long v\n", 6, "e"},
      {".data\n.byte 1\na: .byte 1\n.balign 8\nb: .byte 2\ne = a - b\nv = 4 + (e)\n", 7, "e"},
      {".data\nn = 4\na: .byte 1\n.align 3\nb:\n.equ e, b - a\n.equiv v,e+n\n", 7, "e"},
      {".text\nf: nop\n.p2align 4\ng: blr\n.set size,g-f\n.set v,size-4\nli 3,v\n", 6, "size"},
      {".data\na: .byte 1\n.org 8\nb:\n.set e,(b-a)*2\n.set v,e\n", 6, "e"},
      {".text\na: nop\n.nop 8\nb:\nx = a\ne = b - x\n.set v,e\n", 7, "e"},
      {".data\na: .byte 1\n.uleb128 z\nb:\ne = b - a\n.set v,e\nz = 3\n", 6, "e"},
      {".data\na: .byte 1\nx = .\n.p2align 2\nb:\n.set v,b-x\n.set w,v\n", 7, "v"},
      {".data\na: .byte 1\ne = b - a\n.space 4\nb:\n.set v,e\n", 6, "e"},
      {".data\na: .byte 1\ne = b - a\n.p2align 2\nb:\n.set v,e\n", 6, "e"},
  };
  for (const auto& row : kMeasuredApart) {
    SCOPED_TRACE(row.source);
    scratch_.Write("gnu.s", row.source);
    auto g = vx::testing::RunProgram(
        {kGnuAs, "-mgekko", "-o", scratch_ / "gnu.o", scratch_ / "gnu.s"}, scratch_.path());
    EXPECT_EQ(g.exitCode, 0) << "GNU as takes it";
    Assembly a = Assemble(row.source, GnuModePanels());
    EXPECT_TRUE(a.object.empty());
    ASSERT_EQ(a.messages.size(), 1u);
    EXPECT_EQ(a.messages[0].line, row.line);
    EXPECT_NE(a.messages[0].text.find(std::string(row.name) + " is a distance across"),
              std::string::npos)
        << a.messages[0].text;
  }
}

// Lines GNU as reads otherwise: a section's name without quotes ends at a
// comma or a blank, brackets and all.
TEST_F(GnuHandWritten, LinesAreReadAsGnuAsReadsThem) {
  Agree({
      ".section .(x,\"a\"\n.long 1\n.section a(b,\"aw\"\n.long 2\n.section .x[\n.long 3\n"
      ".pushsection .y(,\"ax\"\n.long 4\n.popsection\n.section .z{ , \"a\"\n.long 5\n",
      // Under `.altmacro` a single quote outside a text begins a character
      // constant: the name after it is no parameter.
      ".data\n.altmacro\n.irpc c,ab\n.byte 'c\n.ascii \"x'c\"\n.endr\n",
      ".data\n.altmacro\n.macro m a\n.byte 'a, a, 'a', 2\n.ascii \"'a\"\n.endm\nm 5\n",
      // `.line` without `.file` numbers GNU as's messages alone.
      ".text\n.line 9\nnop\n.macro m\n.line 5\nnop\n.endm\nm\n",
  });
}

// What GNU as refuses: a value stored in a structure's layout, an address
// too.
TEST_F(GnuHandWritten, ValuesInAStructureAreRefused) {
  Agree({
      ".data\n.struct 0\n.long ext\n",
      ".data\nx: .struct 0\n.long x\n",
      // Room of a count not known yet.
      ".struct 0\n.space e-s\ns: .space 4\ne:\n",
  });
  // A `.nop` past what one statement may add is refused, as `.space` is,
  // never cut.
  Assembly a = Assemble(".nop 0x1000004\n", GnuModePanels());
  EXPECT_TRUE(a.object.empty());
  EXPECT_EQ(a.Texts(2), std::vector<std::string>{"Argument is out of range - Got 16777220, expected between 0 and 16777216"});
}

// ---- The long tail of hand-written forms: what GNU as refuses, the 750's
// register moves, `.incbin`, counts of labels further on, GNU as's other
// names of room and data, and what a structure may hold besides room.

// What GNU as refuses is refused: a relocation operator in a byte, inside
// parentheses or outside an instruction's operand and data, a condition
// of a name not yet defined, a number past the format's range (the rows
// that take one hold its edges), `.endfunc` without its `.func`, a call's
// or a repeat's quote left open, and a last line continued by a
// backslash; an `.endm` closing nothing is only warned of.
TEST_F(GnuHandWritten, TheLongTailGnuAsRefusesIsRefused) {
  Agree({
      ".data\n.byte 5@l\n",
      ".data\n.byte ((!1)@ha)\n",
      ".data\n.byte x@l\n",
      ".data\n.long (5@l)\n",
      "li 3,(5@l)\n",
      ".data\n.long (5)@l\n.short x@l\n.2byte 5@h\n",
      ".data\n.word 5@h\n.hword x@ha\n.int x@l\n.4byte 0x12345678@ha\n.dc.w x@l\n.dc.l 5@h\n",
      ".set v,5@l\n",
      "v = x@ha\n",
      ".equiv v,5@h\n",
      ".if 5@l\n.endif\n",
      ".rept 1@l\nnop\n.endr\n",
      ".p2align 2@l\n",
      ".data\n.space 4@l\n",
      ".data\n.fill 1,4,5@l\n",
      ".data\n.org 4@l\n",
      ".data\n.uleb128 5@l\n",
      ".data\n.dcb.b 2,5@l\n",
      ".comm c,4@l\n",
      ".size x,4@l\nx:\n",
      ".nop 4@l\n",
      ".if undefsym\n.long 1\n.endif\n",
      ".if x\n.endif\nx=1\n",
      ".globl e\n.if e\n.endif\n",
      ".if 0\n.if undefsym\n.endif\n.endif\nx=1\n.if x\n.long 2\n.endif\n",
      ".data\n.double 1e400\n",
      ".data\n.double -1e-400\n",
      ".data\n.double 1.797693134862316e308\n",
      ".data\n.float 1e39\n",
      ".data\n.float 1e-50\n",
      ".data\n.double 1e-310, 4e-324, 2e-324, 1.7976931348623158e308, 0e400\n"
      ".float 3.4028235e38, 3.4028236e38, -3.40282357e38, 1e-46, 4e-46\n",
      ".endfunc\n",
      ".func a\n.func b\n.endfunc\n.endfunc\n",
      ".func a\n.endfunc\n.func b\n.endfunc\n.func c\n",
      ".macro m a\n.long 1\n.endm\nm \"abc\n.long 2\n",
      ".macro m a,b\n.long 1\n.endm\nm 1,\"a\\\"bc\n",
      ".irp x,\"a\n.long 1\n.endr\n",
      ".irpc x,\"a\n.long 1\n.endr\n",
      ".data\n.macro m\n.long 1\n.endm\n.endm\nm\n.endm\n.long 2\n",
      ".data\n.macro m a\n.long 1\n.endm\nm '\"\n.irp x,\"a\",b\n.long 2\n.endr\n",
      "nop\n\\",
      "nop\n\\\n",
      "nop \\\n",
  });
}

// `.machine` names an instruction set GNU as knows, in any case, bare or in
// quotes (a name beginning with a digit only in quotes), and pops only what
// was pushed: a name GNU as does not know is refused as it refuses it.
TEST_F(GnuHandWritten, MachineNamesAreHeldToGnuAsS) {
  Agree({
      ".machine ppc\n.machine \"750cl\"\n.machine Gekko\n.machine \"PPCPS\"\nnop\n",
      ".machine push\n.machine any\n.machine push\n.machine pop\n.machine pop\nnop\n",
      ".machine ppc750\nnop\n",
      ".machine \"ppc750\"\nnop\n",
      ".machine 750cl\nnop\n",
      ".machine ppc,push\nnop\n",
      ".machine pop\nnop\n",
      ".machine push\n.machine pop\n.machine pop\nnop\n",
  });
}

// The 750's own registers moved by name, every one GNU as -mgekko has, in
// both directions.
TEST_F(GnuHandWritten, The750sRegisterMovesAreGnuAsS) {
  std::string source;
  for (const char* r : {"l2cr", "ictc", "thrm1", "thrm2", "thrm3", "mmcr0", "mmcr1", "pmc1", "pmc2", "pmc3", "pmc4",
                        "sia", "ummcr0", "ummcr1", "upmc1", "upmc2", "upmc3", "upmc4", "usia"})
    source += std::string("mf") + r + " 3\nmt" + r + " 4\n";
  Agree({source, "mfl2cr 3,4\n", "mtl2cr\n", "mfl2cr 32\n"});
}

// `.incbin`: a file's bytes, some of them, or none past its end; the file
// is named when it is missing.
TEST_F(GnuHandWritten, IncbinTakesAFilesBytesAsGnuAsDoes) {
  scratch_.Write("data.bin", std::string("AB\0DEFGH", 8));
  Agree({
      ".data\n.incbin \"data.bin\"\n.incbin \"data.bin\",2\n.incbin \"data.bin\",2,3\n.incbin \"data.bin\",8\n"
      ".incbin \"data.bin\",1,0\n.byte 1\n",
      ".data\n.incbin \"data.bin\",9\n",
      ".data\n.incbin \"data.bin\",-1\n",
      ".data\n.incbin \"data.bin\",2,7\n",
      ".data\n.incbin data.bin\n",
      ".data\n.incbin \"missing.bin\"\n",
  });
  Assembly a = Assemble(".data\n.incbin \"missing.bin\"\n", GnuModePanels());
  EXPECT_EQ(a.Texts(2), std::vector<std::string>{"file not found: missing.bin"});
}

// A count of the distance between labels further on, in each directive of
// room; one whose labels enclose it has no layout and is refused, as is
// one whose labels stand in two sections.
TEST_F(GnuHandWritten, CountsOfLabelsFurtherOnAreLaidOutAsGnuAsLaysThem) {
  Agree({
      ".data\n.space end-start\nstart: .long 1\nend:\n",
      ".data\n.skip end-start,3\nstart: .long 1\nend:\n.fill e2-s2,4,7\ns2: .byte 1,2\ne2:\n",
      ".data\n.zero 1f-0f\n0: .short 1\n1:\n.ds.b 3f-2f\n2: .byte 5\n3:\n",
      ".data\n.space e2-s2\ns2: .space e1-s1\ne2: s1: .long 1,2\ne1:\n.long e1\n",
      ".text\n.space end-start\nstart: nop\nend:\nb start\n",
      ".bss\n.space end-start\nstart: .long 0\nend:\n",
      ".data\nstart: .long 1\n.space end-start\n.long 2\nend:\n",
      ".data\n.space end-start\nstart: .long 1\n.section .x\nend:\n",
  });
  // The assembly that ran again says what it says once; the count with no
  // layout says why.
  Assembly a = Assemble(".data\n.warning \"w\"\n.space e-s\ns: .long 1\ne:\n.space e2-s2\ns2: .long 2\ne2:\n",
                        GnuModePanels());
  EXPECT_FALSE(a.object.empty());
  EXPECT_EQ(a.Texts(), std::vector<std::string>{"w"});
  a = Assemble(".data\nstart: .long 1\n.space end-start\n.long 2\nend:\n", GnuModePanels());
  EXPECT_EQ(a.Texts(2), std::vector<std::string>{"The count moves the labels it counts between: no layout holds it"});
}

// GNU as's other names of room and data, a value left out of data (0),
// `.linkonce` (which GNU as for ELF takes and writes nothing of), and
// `.equiv` of a name not yet defined, which defines the name then and may
// not be given again; `.ifdef` of a name only declared or used does not
// hold, of a section's name does.
TEST_F(GnuHandWritten, RoomDataAndEquatesOfOtherNamesAreGnuAsS) {
  Agree({
      ".data\n.ds.b 3\n.ds.w 2\n.ds.l 1\n.ds 2\n.ds.w 3,7\n.ds.b 2,-1\n",
      ".data\n.long 1,\n.long ,1\n.byte 1, ,2\n.short 1,\t\n.8byte 3,\n.long ,\n.dc.w ,5\n"
      ".macro m a,b\n.long \\a,\\b\n.endm\nm 3\nm ,4\n",
      ".data\n.dcb.b 3,1\n.dcb.w 2,0x1234\n.dcb.l 1,5\n.dcb 2,3\n.dcb.w 1025,0\n",
      // An operand left out at the end of a value is 0.
      ".data\n.long 5 -\n.long 3 *\n.long 7 ||\n.long 1 + 2 *\n.byte 1 <<\n.text\naddi 3,3,1+\nli 4,2*\n",
      ".bss\n.ds.l 4\n.dcb.w 2\n",
      // Floating-point numbers by these names: `.dc.s` and `.dc.d` are
      // `.float` and `.double`, `.ds.s` and `.ds.d` room of their units
      // (a unit of `.ds.d` holds the whole value), `.dcb.s` and `.dcb.d`
      // units of one number.
      ".data\n.dc.s 1.5,2, 0f3\n.dc.d 0d1.5, -2\n.byte 1\n.ds.s 2\n.ds.s 2,3\n.ds.d 1\n.ds.d 1,3\n.ds.d 2,-1\n"
      ".dcb.s 2,1.5\n.dcb.d 1,2.5\n.dcb.s 2\n.dcb.s 2,3\n.dcb.s 2,0f1.5\n.dcb.d 3,-0.0\n.dcb.s 0,1\n"
      ".dcb.s 1025,1.0\n",
      ".bss\n.dcb.s 4\n.ds.d 2\n.dcb.d 2,0\n",
      ".data\n.dcb.s 2,x\n",
      ".data\n.dcb.w 1025,1\n",
      ".section .gnu.linkonce.t.f,\"ax\"\n.linkonce\nnop\n.section .text.g,\"ax\"\n.linkonce same_size\nnop\n",
      ".linkonce one_only\n.linkonce same_contents\n.linkonce discard\n",
      ".data\n.equiv y,x\n.ifndef y\n.long 1\n.endif\n.ifdef y\n.long 2\n.endif\n.long y\n",
      ".data\n.globl a\n.weak b\n.type c,@object\n.long d\n.comm e,4\n.section f\n.data\n"
      ".irp n,a,b,c,d,e,f,g,.text,.data,.bss,.sdata\n.ifdef \\n\n.ascii \"\\n\"\n.endif\n.endr\n.section g\n",
      ".data\n.equiv y,x+4\n.long y\nx=5\n.equiv z,w\nw:\n.long z\n",
      ".equiv y,x\n.equiv y,3\n",
      ".equiv y,x\ny=3\n",
      ".data\n.set s1,2\n.equiv s1,f2*2\n.long s1\nf2:\n",
      ".data\nx: .equiv x,f2\nf2:\n",
  });
}

// A structure's layout takes what stores nothing: declarations, types,
// sizes, a file's name, commons, macros, messages; a section linked to
// itself follows itself.
TEST_F(GnuHandWritten, AStructureTakesWhatStoresNothing) {
  Agree({
      ".data\n.long 1\n.struct 0\na: .long 0\n.globl a\n.type a,@object\n.size a,4\n.file \"x.c\"\n.comm c,4\n"
      ".lcomm l,4\n.hidden h\n.weak w\n.extern e\nb: .long 0\n.previous\n.long b\n",
      ".data\n.struct 4\n.globl b\n.type b,@function\n.func f\n.endfunc\n.macro m\n.endm\nm\n.linkonce\n"
      ".print \"x\"\nb: .long 0\n.previous\n.long b\n",
      ".data\n.struct 0\n.ascii \"x\"\n",
      ".section .m,\"ao\",@progbits,.m\n.long 1\n",
  });
}

// What GNU as takes but GNU mode cannot write as GNU as writes it is
// refused naming the line and what is wrong: a name beginning with `$`;
// a merged section's entry size GNU as drops with a warning, or whose
// padding would pass what one statement may add; an equate of a name to
// itself before its value; an instruction in a section without contents,
// which GNU as drops.
TEST_F(GnuHandWritten, WhatGnuModeCannotWriteAsGnuAsIsRefusedNamingTheLine) {
  const struct {
    const char* source;
    int line;
    const char* text;
  } kRows[] = {
      {".section .r,\"aMS\",@progbits,1\n.asciz \"foo\"\n.section .r,\"aMSR\",@progbits,0x80000000\n.asciz \"bar\"\n",
       3, "SECTION directive: invalid merge entity size 0x80000000"},
      {".section .r,\"aM\",@progbits,0x40000000\n.byte 1\n", 1,
       "SECTION directive: merge entity size 0x40000000 pads past 16 MB"},
      {".set shift, shift - 1\n.set shift, 32\n.long shift\n", 1, "Unknown value for identifier shift"},
      {".bss\nnop\n", 2, "Instructions must occur within code section"},
      // GNU as reads `$10` as a name, native mode as the number 0x10.
      {".data\n.long 0\n.long $10\n", 3,
       "GNU as reads $10 as a name: a name beginning with $ is not taken"},
      // GNU as writes the number plus where the label's fragment begins (3).
      {".data\n.space 3\nhere:\n.set sym, here\n.set sym, 5\n", 5,
       "set: GNU as would write sym into the symbol table as this number plus where the part of .data its value "
       "before stood in begins: give the number a name of its own"},
      {".data\n.space 3\n.set pos, .\n.long 1\npos = 0\n.long pos\n", 5,
       "=: GNU as would write pos into the symbol table as this number plus where the part of .data its value "
       "before stood in begins: give the number a name of its own"},
  };
  for (const auto& row : kRows) {
    SCOPED_TRACE(row.source);
    scratch_.Write("gnu.s", row.source);
    auto g = vx::testing::RunProgram({kGnuAs, "-mgekko", "-o", scratch_ / "gnu.o", scratch_ / "gnu.s"}, scratch_.path());
    EXPECT_EQ(g.exitCode, 0) << "GNU as takes it";
    Assembly a = Assemble(row.source, GnuModePanels());
    EXPECT_TRUE(a.object.empty());
    ASSERT_FALSE(a.messages.empty());
    EXPECT_EQ(a.messages[0].line, row.line);
    EXPECT_EQ(a.messages[0].text, row.text);
  }
  // A merged section padded to its entries up to 16 MB is GNU as's.
  Agree({".section .r,\"aM\",@progbits,0x1000000\n.byte 1\n"});
}

// The fuzz target's own seeds of GNU mode (the high bit of the second
// byte) reach the object writer: the two bytes that choose the mode are no
// part of the source, and the rest assembles without an error.
TEST_F(GnuHandWritten, TheFuzzTargetsGnuModeSeedsReachTheObjectWriter) {
  int seeds = 0;
  for (const auto& e : std::filesystem::directory_iterator(VX_SOURCE_DIR "/assembler/fuzz/corpus")) {
    const std::string data = vx::testing::ReadText(e.path().string());
    if (data.size() < 2 || !(static_cast<uint8_t>(data[1]) & 0x80)) continue;
    ++seeds;
    StandardPanels panels = GnuModePanels();
    panels.bigEndian = (data[0] & 1) != 0;
    panels.processorCode = static_cast<int16_t>((static_cast<uint8_t>(data[0]) >> 1) % 24);
    Assembly a = Assemble(data.substr(2), panels);
    EXPECT_FALSE(a.object.empty()) << e.path() << ": " << (a.messages.empty() ? "" : a.messages[0].text);
  }
  EXPECT_GE(seeds, 2);
}

}  // namespace hand_written
}  // namespace
}  // namespace vx::assembler::testing
