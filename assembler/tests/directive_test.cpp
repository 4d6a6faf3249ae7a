// The directive rows beside sections, data and visibility: alignment and
// fill variants of GNU style, the rows accepted and ignored, listing
// control, `end` and `error`; and what GCC writes, in GNU mode.
#include <set>

#include "language_helpers.h"

namespace vx::assembler::testing {
namespace {

class DirectiveTest : public LanguageHost {};

TEST_F(DirectiveTest, GnuStyleDataAndAlignmentMatchGnuAs) {
  CompareWithGnu(
      " .data\n"
      " .byte 1, 2, 3\n"
      " .balign 8\n"
      " .hword 0x1234, -2\n"
      " .balignw 8, 0x5678\n"
      " .int 7, lab\n"
      " .p2align 4\n"
      " .string \"abc\"\n"
      " .p2alignl 3, 0x11223344\n"
      " .skip 4, 0xee\n"
      " .balignl 8, 0x55aa55aa\n"
      " .double -2.25\n"
      " .single 1.5\n"
      " .fill 3, 2, 0x4321\n"
      " .space 2\n"
      " .p2alignw 3, 0x9999\n"
      "lab: .long 9\n",
      {".data"});
}

TEST_F(DirectiveTest, IgnoredRowsAreAcceptedAndMakeNothing) {
  for (const char* row : {"def x", "desc x", "dim x", "eject", "endef", "ident \"v1\"", "lflags 1",
                          "psize 60", "sbttl t", "scl 2", "stabd 1", "stabn 1", "stabs \"x\"", "tag t",
                          "title t", "val 1", "machine ppc", "gnu_attribute 4, 1", "addrsig",
                          "addrsig_sym f"}) {
    std::string src = std::string(" .data\n .byte 1\n .") + row + "\n .byte 2\n";
    EXPECT_EQ(Bytes(src, ".data"), "0102") << row;
  }
}

TEST_F(DirectiveTest, EndStopsTheInputAndErrorReports) {
  scratch_.Write("stop.s", " .byte 2\n .end\n .byte 3\n");
  // `end` aligns to 4 like the data rows.
  EXPECT_EQ(Bytes(" .data\n .byte 1\n .include \"stop.s\"\n .byte 4\n", ".data"), "01020000");
  // `.abort` gives the assembly up, as GNU as does: no object, and an error.
  EXPECT_EQ(FirstError(" .data\n .byte 1\n .abort\n .byte 2\n"), "3: .abort detected: assembly abandoned");
  EXPECT_EQ(FirstError(" .data\n .error \"no such target\"\n"), "2: \"no such target\"");
  // nolist and list count: two nolists need two lists.
  EXPECT_EQ(Bytes(" .data\n nolist\n nolist\n .byte 1\n list\n list\n .byte 2\n", ".data"), "0102");
}

// GCC writes an array aligned to 64 KB as ".align 16" in GNU mode, where
// the operand is a power of two's exponent: the section is aligned so
// without a word, as GNU as takes it (outside GNU mode ".align 65536"
// still warns that a program may not keep it).
TEST_F(DirectiveTest, GnuModeTakesALargeAlignmentWithoutAWord) {
  StandardPanels gcc;
  gcc.gnuMode = gcc.caseSensitive = gcc.space = true;
  const std::string source =
      " .section \".bss\"\n .align 2\n .zero 1\n .align 16\n .type a, @object\n .size a, 64\n"
      "a:\n .zero 64\n";
  Assembly a = Assemble(source, gcc);
  EXPECT_EQ(a.Texts(), std::vector<std::string>{});
  CompareWithGnu(source, {}, gcc, false);
  auto ours = ElfFile::Read(a.object);
  ASSERT_TRUE(ours);
  ASSERT_NE(ours->Section(".bss"), nullptr);
  EXPECT_EQ(ours->Section(".bss")->align, 65536u);
}

// What GNU mode cannot hold is refused naming it: an eight-byte value past
// 64 bits, an address in eight bytes, a section popped that was never
// pushed, a register where a value is read, a shift past 63, a .bss past
// 4 GB; and what GNU as refuses, GNU mode refuses on the same line: a
// 16-bit immediate out of the range GNU as reads it in, a rotation count
// past the register, an equate given twice by .equiv, a statement of a
// repeat, a label without its colon, and the symbol versions and weak
// references it does not take.
TEST_F(DirectiveTest, GnuModeRefusesWhatItCannotHoldNamingIt) {
  StandardPanels gcc;
  gcc.gnuMode = gcc.caseSensitive = gcc.space = true;
  const struct {
    const char* source;
    const char* error;
  } cases[] = {
      // A number past 64 bits is kept whole only written alone.
      {" .data\n .8byte 0x10000000000000000+1\n",
       "2: 8BYTE directive value 0x10000000000000000+1 does not fit in 64 bits"},
      {" .data\n .8byte 1<<64\n", "2: Shift count out of range (64 is not between 0 and 63)"},
      {" .lcomm a,0x7FFFFFFF,1\n .lcomm b,0x7FFFFFFF,1\n .lcomm c,0x7FFFFFFF,1\n",
       "3: Section .bss would pass 4 GB: 2147483647 bytes at offset 0xfffffffe"},
      // Without an alignment each is aligned to 8, as GNU as aligns it.
      {" .lcomm a,0x7FFFFFFF\n .lcomm b,0x7FFFFFFF\n .lcomm c,0x7FFFFFFF\n",
       "3: LCOMM directive alignment 8 needs 1 bytes of padding, past 4 GB"},
      {" .bss\n .zero -1\n", "2: Argument is out of range - Got -1, expected between 0 and 4294967295"},
      // A subsection starts at its largest alignment once the file is read:
      // its padding is bounded as one statement's, not written up to 2 GB.
      {" .text\n nop\n .subsection 1\n .align 31\n nop\n",
       "4: ALIGN directive alignment 2147483648 in a subsection may need 2147483647 bytes of padding, more than "
       "the 16777216 one statement may add"},
      {" li 3,0x8000\n", "1: Argument is out of range - Got 32768, expected between -32768 and 32767"},
      {" addi 3,3,40000\n", "1: Argument is out of range - Got 40000, expected between -32768 and 32767"},
      {" cmpwi 3,0x8000\n", "1: Argument is out of range - Got 32768, expected between -32768 and 32767"},
      {" ori 3,3,-1\n", "1: Argument is out of range - Got -1, expected between 0 and 65535"},
      {" slwi 3,4,32\n", "1: Argument is out of range - Got 32, expected between 0 and 31"},
      {" bclr 4,20,4\n", "1: Argument is out of range - Got 4, expected between 0 and 3"},
      {" .equiv e,3\n .equiv e,4\n", "2: Illegal redeclaration of e"},
      {" .rept 2\n nop\n bogus 3\n .endr\n", "3: Undefined macro or opcode: bogus"},
      {"n equ 5\n", "1: Undefined macro or opcode: n"},
      {" .weakref a,b\n", "1: Undefined macro or opcode: .weakref"},
      {" .symver f,f@V1\n", "1: Undefined macro or opcode: .symver"},
      {" .data\nd: .8byte d\n", "2: Illegal relocatable expression"},
      {" .data\n .popsection\n", "2: No pushed section to return to"},
      {" li 3,%r5\n", "1: Register name '%r5' is not valid in an expression"},
      {" li 3,%q5\n", "1: Unknown register name %q5"},
  };
  for (const auto& c : cases) EXPECT_EQ(FirstError(c.source, gcc), c.error) << c.source;
  // GNU mode switched on in the source holds code from there.
  EXPECT_EQ(Bytes("#pragma gnu_mode on\n blr\n"), "4e800020");
}

// Symbols other than sections and files as readelf lists them: "value
// size type binding visibility name", the section index left out (the
// assemblers order their sections differently).
std::set<std::string> NamedSymbols(const std::string& object, const std::string& folder) {
  auto r = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-s", "-W", object}, folder);
  std::istringstream in(r.out);
  std::set<std::string> out;
  for (std::string l; std::getline(in, l);) {
    std::istringstream f(l);
    std::string number, value, size, type, bind, visibility, index, name;
    if (!(f >> number >> value >> size >> type >> bind >> visibility >> index >> name)) continue;
    if (number.back() != ':' || type == "SECTION" || type == "FILE") continue;
    out.insert(value + " " + size + " " + type + " " + bind + " " + visibility + " " + name);
  }
  return out;
}

// The COMDAT groups readelf lists: "[signature] member member...", a line a group.
std::set<std::string> GroupMembers(const std::string& object, const std::string& folder) {
  auto r = vx::testing::RunProgram({"/usr/bin/powerpc-linux-gnu-readelf", "-g", "-W", object}, folder);
  std::istringstream in(r.out);
  std::set<std::string> out;
  std::string group;
  for (std::string l; std::getline(in, l);) {
    if (l.starts_with("COMDAT group section")) {
      if (!group.empty()) out.insert(group);
      size_t open = l.find("' ["), close = l.find(']', open + 3);
      group = open == std::string::npos ? l : l.substr(open + 2, close - open - 1);
    } else if (size_t b = l.find("]   "); b != std::string::npos && !group.empty()) {
      group += " " + l.substr(b + 4);
    }
  }
  if (!group.empty()) out.insert(group);
  return out;
}

// What GCC writes, in GNU mode, as GNU as assembles it: the bytes and
// relocations of each section, the type, flags and entry size of its
// header, and the symbols (the compiler's ".L" labels stay out).
TEST_F(DirectiveTest, GnuModeAssemblesWhatGccWritesAsGnuAsDoes) {
  const struct {
    const char* name;
    std::string source;
    std::vector<std::string> sections;
    // Whether GNU as takes r3, f1, lr... as registers everywhere
    // (-mregnames); GCC's output is assembled without, where they are
    // symbols but in "%r3".
    bool regNames = true;
  } cases[] = {
      {"sections named with flags, type and entry size",
       " .section .rodata.str1.4,\"aMS\",@progbits,1\n .align 2\n.LC0:\n .string \"ab\"\n"
       " .section .text.f,\"ax\",@progbits\n .align 2\n .globl f\n .type f, @function\n"
       "f:\n lis 9,.LC0@ha\n la 3,.LC0@l(9)\n blr\n .size f,.-f\n"
       " .section .bss.z,\"aw\",@nobits\n .align 2\n .zero 8\n"
       " .section .sdata,\"aw\"\n .long 7\n"
       " .section .note.GNU-stack,\"\",@progbits\n"
       " .ident \"GCC: (Debian 12.2.0-13) 12.2.0\"\n .ident \"again\"\n",
       {".rodata.str1.4", ".text.f", ".bss.z", ".sdata", ".note.GNU-stack", ".comment"}},
      {"constant arithmetic in 64 bits, where 0xFFFFFFFF is positive and >> is logical",
       " .data\n .long 0xFFFFFFFF/2, 0x80000000>>4, (0xFFFFFFFF<0), 0xFFFFFFFF%7\n"
       " .long -1/2, (-1<0), 7/-2, 0x80000000/0x10, (-0x100)>>40, (-16>>60)\n .8byte -8>>1, -1>>1\n"
       " .long (1<2),(2<=2),(3>1),(3>=3),(1==1),(1!=2),(1<>2),(2<1),(1&&2),(0||3),!0\n",
       {".data"}},
      {".align as a power of two, an empty fill and a most to skip",
       " .text\n blr\n .p2align 4,,15\n blr\n .p2align 4,,3\n blr\n blr\n .align 3\n blr\n"
       " .data\n .byte 1\n .align 3\n .byte 2\n .p2align 2,,\n .byte 3\n .balign 8,,1\n .byte 4\n",
       {".text", ".data"}},
      {"type and size before the label, relocations of a sum and of a global definition",
       " .machine ppc\n"
       " .data\n .align 3\n .type sums, @object\n .size sums, 32\nsums:\n .zero 32\n"
       " .globl Sums\n .type Sums, @object\n .size Sums, 4\nSums:\n .long sums+8, Sums+4\n"
       " .text\n lis 9,sums + 24@ha\n lfd 12,sums+24@l(9)\n lis 9,Sums+2@ha\n"
       " lwz 10,ext+4@sda21(0)\n"
       " .gnu_attribute 12, 1\n .gnu_attribute 4, 1\n",
       {".text", ".data", ".gnu.attributes"}},
      {"branches to global and weak definitions of the section, and common symbols",
       " .text\n .globl g\ng: blr\nl: blr\n bl g\n bl l\n .weak w\nw: blr\n bl w\n b g+4\n"
       " .comm c,4,4\n .lcomm lc,8,8\n .type lc, @object\n lis 9,lc@ha\n la 9,lc@l(9)\n"
       " .type lc2, @object\n .lcomm lc2,4,4\n",
       {".text"}},
      {"COMDAT groups, GNU unique objects and the constructor array",
       " .section .init_array,\"aw\"\n .align 2\n .long f\n"
       " .text\n .globl f\n .type f, @function\nf:\n lis 9,_ZZ1fvE1c@ha\n lwz 3,_ZZ1fvE1c@l(9)\n"
       " lwz 4,_ZN1TIiE1nE@sda21(0)\n blr\n .size f,.-f\n"
       " .weak _ZZ1fvE1c\n .section .sbss._ZZ1fvE1c,\"awG\",@nobits,_ZZ1fvE1c,comdat\n .align 2\n"
       " .type _ZZ1fvE1c, @gnu_unique_object\n .size _ZZ1fvE1c, 4\n_ZZ1fvE1c:\n .zero 4\n"
       " .weak _ZN1TIiE1nE\n .section .sdata._ZN1TIiE1nE,\"awG\",@progbits,_ZN1TIiE1nE,comdat\n .align 2\n"
       " .type _ZN1TIiE1nE, @gnu_unique_object\n .size _ZN1TIiE1nE, 4\n_ZN1TIiE1nE:\n .long 7\n",
       {".text", ".init_array", ".sbss._ZZ1fvE1c", ".sdata._ZN1TIiE1nE"}},
      // C's names are the program's symbols wherever no register or
      // condition field is read: a function called like a register, an SPR
      // or a directive, data called like condition names, in either case.
      {"register, condition and directive names as C names",
       " .section \".text\"\n .globl bar\n .type bar, @function\nbar:\n lis 9,lt@ha\n lwz 3,lt@l(9)\n"
       " lis 9,r3@ha\n lwz 9,r3@l(9)\n li 4,cr7\n bl lr\n bl set\n b CR0\n blr\n .size bar,.-bar\n"
       " .globl set\n .type set, @function\nset:\n bl bar\n b xer\n .size set,.-set\n"
       " .globl r3\n .section .sdata,\"aw\"\n .align 2\n .type r3, @object\n .size r3, 4\nr3:\n"
       " .long so, lt, eq, un, gt, crf2, f1, v1, ctr, dec, tbl, LT, rsp, spr8, bear, sprg0, dcr128, r3\n"
       " .comm lr,4,4\n .lcomm f31,4,4\n",
       {".text", ".sdata"}, false},
      // Condition names in condition-register operands (fields and bits),
      // and GCC's -mregnames spelling of registers and fields.
      {"condition names and %-registers where GNU as reads them",
       " .text\n cmpwi cr7,3,0\n cmpwi %cr7,%r3,0\n beq cr7,1f\n beq %cr1,1f\n bc 12,4*cr7+eq,1f\n"
       " bdnzf 4*cr1+gt,1f\n crand 4*cr1+lt,so,gt\n crand 4*%cr1+lt,so,gt\n cror 4*Cr6+Un,4*CR7+SO,eQ\n"
       " mcrf cr1,%cr7\n fcmpu %cr0,%f1,%f2\n beqlr- %cr0\n bclr 12,4*cr1+gt\n mtfsb0 4*cr1+eq\n"
       " cmp cr1,0,3,4\n lwz %r3,8(%r1)\n stwu %r1,-16(%r1)\n mfcr %r3\n mflr %r0\n mtctr %r9\n"
       " lfd %f1,8(%r9)\n1: blr\n",
       {".text"}, false},
      // No section directive: the code is in ".text". Visibility, data of
      // an exact width at any offset, a local common, equates in the symbol
      // table, sections pushed and popped, and the constructor and
      // destructor arrays of a priority.
      {"directives GCC writes for visibility, packed data and priorities",
       " .globl pf\n .protected pf\n .hidden __dso_handle\n .internal ifn\npf: blr\nifn: blr\n"
       " .local lc\n .comm lc,8,8\nx = 5\n .set y, 6\n .equ z, 7\n .set y, 8\n .set .Lq, 3\n"
       " .data\n .byte 1\n .4byte 0x12345678\n .2byte 0x1234\n .byte 2\n .8byte 5\n .4byte pf\n"
       " .8byte -1, 0x80000000, 0xFFFFFFFF, 1<<40, -(1<<40)\n .quad -2, 1<<36\n"
       " .long __dso_handle\n .pushsection .rodata,\"a\",@progbits\n .long 9\n .popsection\n .long 10\n"
       " .section .init_array.00100,\"aw\"\n .align 2\n .long pf\n"
       " .section .fini_array.00100,\"aw\"\n .align 2\n .long ifn\n",
       {".text", ".data", ".rodata", ".init_array.00100", ".fini_array.00100"}, false},
      // GNU as's language beyond what GCC writes at -O2: precedence, data
      // at odd offsets, sections named alone, wide fills, undefined
      // visibility, numeric labels of several digits, UTF-8 names, long
      // texts, equates redefined, a moved origin, instructions in data,
      // the branch hint, rotations by 0, and an equate named like a
      // register.
      {"GNU as's language beyond GCC's habits",
       " .data\n .4byte 1 + 2 << 3, 1 & 3 + 4, 1 == 2 < 3, 1 ! 2, 1 || 1 && 0\n"
       " .8byte -1 >> 1, 0xFFFFFFFFFFFFFFFF, 0x7FFFFFFFFFFFFFFF + 1, 0xFFFFFFFF << 32\n"
       " .byte 1\n .short 1\n .long 42\n .word 3\n .int 4\n .float 1.5\n .double 2.5\n .long d\n"
       " .fill 2,8,0x01020304\n .fill 1,6,-1\n .hidden hid\n .protected pro\n"
       " .equ e,1\n .equ e,2\n .equiv q,3\n .long e, q\nd: .org .+3\n .org d+5\n nop\n"
       " .ascii \"" + std::string(1500, 'a') + "\"\n"
       " .section .foo\n .long 1\n .section .text.f\n blr\n .section .init\n blr\n"
       " .text\ncaf\xC3\xA9: nop\n10: nop\n b 10b\n b 11f\n11: bclr 4,20,0\n bcctr 12,2,0\n"
       " srwi 3,3,0\n srwi. 3,4,0\n rotrwi 4,4,0\n extrwi 3,4,8,24\n inslwi 3,4,8,0\n"
       " lis 3,0xFFFF\n subi 3,3,0x8000\n addi 3,3,0xFFFF8000\n cmplwi 3,0xFFFF\n"
       " lwz 3,8(%sp)\n stw 4,4(%rtoc)\n .set f1,5\n lfd f1,0(3)\n lis 9,caf\xC3\xA9@ha\n"
       " .pushsection .bar,1\n .long 7\n .popsection\n .long 8\n .lcomm big,0x80000000\n .comm cm,12\n .comm cm2,0x80000000\n",
       {".data", ".text", ".foo", ".text.f", ".init", ".bar"}, false},
  };
  // As vxasm --gnu sets the panel: GNU mode from the first line, names
  // case-sensitive, blanks inside operands.
  StandardPanels gcc;
  gcc.gnuMode = gcc.caseSensitive = gcc.space = true;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    CompareWithGnu(c.source, c.sections, gcc, c.regNames);
    std::string gnuBytes = vx::testing::ReadText(scratch_ / "gnu.o");
    std::string ourBytes = vx::testing::ReadText(scratch_ / "ours.o");
    auto gnu = ElfFile::Read(std::vector<uint8_t>(gnuBytes.begin(), gnuBytes.end()));
    auto ours = ElfFile::Read(std::vector<uint8_t>(ourBytes.begin(), ourBytes.end()));
    ASSERT_TRUE(gnu && ours);
    for (const std::string& name : c.sections) {
      const ElfSection* g = gnu->Section(name);
      const ElfSection* o = ours->Section(name);
      ASSERT_TRUE(g && o) << name;
      EXPECT_EQ(o->type, g->type) << name;
      EXPECT_EQ(o->flags, g->flags) << name;
      EXPECT_EQ(o->entsize, g->entsize) << name;
    }
    EXPECT_EQ(NamedSymbols(scratch_ / "ours.o", scratch_.path()),
              NamedSymbols(scratch_ / "gnu.o", scratch_.path()));
    EXPECT_EQ(GroupMembers(scratch_ / "ours.o", scratch_.path()),
              GroupMembers(scratch_ / "gnu.o", scratch_.path()));
  }
}

}  // namespace
}  // namespace vx::assembler::testing
