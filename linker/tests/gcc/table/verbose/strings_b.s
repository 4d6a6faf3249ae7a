# Made by ../../regenerate from src/strings_b.c with
#   powerpc-linux-gnu-gcc -O2 -fverbose-asm -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - strings_b.c
	.file	"strings_b.c"

 # rs6000/powerpc options: -mcpu=750 -msdata=data -G 8
	.machine ppc
 # GNU C17 (Debian 12.2.0-13) version 12.2.0 (powerpc-linux-gnu)
 #	compiled by GNU C version 12.2.0, GMP version 6.2.1, MPFR version 4.1.1-p1, MPC version 1.3.1, isl version isl-0.25-GMP

 # warning: MPFR header version 4.1.1-p1 differs from library version 4.2.0.
 # GGC heuristics: --param ggc-min-expand=100 --param ggc-min-heapsize=131072
 # options passed: -msecure-plt -mcpu=750 -O2 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding
	.section	".text"
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-16(1)	 #,,
	mflr 0		 #,
	mr 4,3		 # what, tmp129
 # table.h:7:   unsigned long n = 0;
	li 5,0		 # n,
 # table.h:13: static inline int Fault(const char* what) {
	stw 0,20(1)	 #,
 # table.h:8:   while (s[n] != 0) ++n;
	lbz 9,0(3)	 # *what_2(D), *what_2(D)
	cmpwi 0,9,0	 #, tmp123, *what_2(D)
	beq- 0,.L2	 #
.L3:
 # table.h:8:   while (s[n] != 0) ++n;
	addi 5,5,1	 # n, n,
 # table.h:8:   while (s[n] != 0) ++n;
	lbzx 9,4,5	 # MEM[(const char *)what_2(D) + n_6 * 1], MEM[(const char *)what_2(D) + n_6 * 1]
	cmpwi 0,9,0	 #, tmp125, MEM[(const char *)what_2(D) + n_6 * 1]
	bne+ 0,.L3	 #
.L2:
 # table.h:14:   sys_write(1, what, Length(what));
	li 3,1		 #,
	bl sys_write		 #
 # table.h:15:   sys_write(1, "\n", 1);
	lis 4,.LC0@ha	 # tmp127,
	la 4,.LC0@l(4)	 #,, tmp127
	li 5,1		 #,
	li 3,1		 #,
	bl sys_write		 #
 # table.h:17: }
	lwz 0,20(1)	 #,
	li 3,1		 #,
	addi 1,1,16	 #,,
	mtlr 0		 #,
	blr	
	.size	Fault,.-Fault
	.section	.rodata.str1.4
	.align 2
.LC1:
	.string	"the same text in both files"
	.align 2
.LC2:
	.string	"tail"
	.align 2
.LC3:
	.string	"merged strings"
	.align 2
.LC4:
	.string	"pha"
	.align 2
.LC5:
	.string	"beta"
	.align 2
.LC6:
	.string	"text in both files"
	.align 2
.LC7:
	.string	"duplicate string"
	.align 2
.LC8:
	.string	"string with an offset"
	.align 2
.LC9:
	.string	"string less one"
	.align 2
.LC10:
	.string	"string indexed below its start"
	.align 2
.LC11:
	.string	"string table with offsets"
	.align 2
.LC12:
	.string	"merged tail"
	.align 2
.LC13:
	.string	"section name as an operand"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)	 #,,
	mflr 0		 #,
	stw 0,20(1)	 #,
	stw 30,8(1)	 #,
	stw 31,12(1)	 #,
 # strings_b.c:23:   if (!Same(duplicate(), "the same text in both files")) faults += Fault("duplicate string");
	bl duplicate		 #
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lbz 10,0(3)	 # *_1, _41
	cmpwi 0,10,0	 #, tmp184, _41
	beq- 0,.L9	 #
	lis 9,.LC1@ha	 # tmp177,
	la 9,.LC1@l(9)	 # b,, tmp177
	b .L10		 #
.L12:
	lbzu 10,1(3)	 # MEM[(const char *)_180], _41
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	addi 9,9,1	 # b, b,
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	cmpwi 0,10,0	 #, tmp186, _41
	beq- 0,.L11	 #
.L10:
	lbz 8,0(9)	 # MEM[(const char *)b_137], MEM[(const char *)b_137]
	cmpw 0,8,10	 # _41, tmp189, MEM[(const char *)b_137]
	beq+ 0,.L12	 #
.L11:
 # strings_b.c:23:   if (!Same(duplicate(), "the same text in both files")) faults += Fault("duplicate string");
	lbz 9,0(9)	 # *b_134, *b_134
 # strings_b.c:22:   int faults = 0;
	li 31,0		 # faults,
 # strings_b.c:23:   if (!Same(duplicate(), "the same text in both files")) faults += Fault("duplicate string");
	cmpw 0,9,10	 # _41, tmp192, *b_134
	bne- 0,.L9	 #
.L13:
 # strings_b.c:24:   if (!Same(tail(), "tail")) faults += Fault("string with an offset");
	bl tail		 #
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lis 30,.LC2@ha	 # tmp299,
	lbz 9,0(3)	 # *_3, _70
	la 30,.LC2@l(30)	 # ivtmp.30,, tmp299
	mr 10,30		 # b, ivtmp.30
	cmpwi 0,9,0	 #, tmp196, _70
	bne+ 0,.L15	 #
	b .L14		 #
.L17:
	lbzu 9,1(3)	 # MEM[(const char *)_176], _70
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	addi 10,10,1	 # b, b,
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	cmpwi 0,9,0	 #, tmp198, _70
	beq- 0,.L16	 #
.L15:
	lbz 8,0(10)	 # MEM[(const char *)b_133], MEM[(const char *)b_133]
	cmpw 0,8,9	 # _70, tmp201, MEM[(const char *)b_133]
	beq+ 0,.L17	 #
.L16:
 # strings_b.c:24:   if (!Same(tail(), "tail")) faults += Fault("string with an offset");
	lbz 10,0(10)	 # *b_132, *b_132
	cmpw 0,10,9	 # _70, tmp204, *b_132
	bne- 0,.L14	 #
.L18:
 # strings_b.c:25:   if (!Same(minus_one() + 1, "merged strings")) faults += Fault("string less one");
	bl minus_one		 #
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lbz 10,1(3)	 # MEM[(const char *)_5 + 1B], _79
 # strings_b.c:25:   if (!Same(minus_one() + 1, "merged strings")) faults += Fault("string less one");
	addi 8,3,1	 # _6, _5,
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	cmpwi 0,10,0	 #, tmp208, _79
	beq- 0,.L19	 #
	lis 9,.LC3@ha	 # tmp179,
	la 9,.LC3@l(9)	 # b,, tmp179
	b .L20		 #
.L22:
	lbzu 10,1(8)	 # MEM[(const char *)_172], _79
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	addi 9,9,1	 # b, b,
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	cmpwi 0,10,0	 #, tmp210, _79
	beq- 0,.L21	 #
.L20:
	lbz 7,0(9)	 # MEM[(const char *)b_131], MEM[(const char *)b_131]
	cmpw 0,7,10	 # _79, tmp213, MEM[(const char *)b_131]
	beq+ 0,.L22	 #
.L21:
 # strings_b.c:25:   if (!Same(minus_one() + 1, "merged strings")) faults += Fault("string less one");
	lbz 9,0(9)	 # *b_128, *b_128
	cmpw 0,9,10	 # _79, tmp216, *b_128
	bne- 0,.L19	 #
.L23:
 # strings_b.c:26:   if (digit_pair(5) != 43) faults += Fault("string indexed below its start");
	li 3,5		 #,
	bl digit_pair		 #
 # strings_b.c:26:   if (digit_pair(5) != 43) faults += Fault("string indexed below its start");
	cmpwi 0,3,43	 #, tmp219, tmp311
	beq- 0,.L24	 #
 # strings_b.c:26:   if (digit_pair(5) != 43) faults += Fault("string indexed below its start");
	lis 3,.LC10@ha	 # tmp221,
	la 3,.LC10@l(3)	 #,, tmp221
	bl Fault		 #
 # strings_b.c:26:   if (digit_pair(5) != 43) faults += Fault("string indexed below its start");
	add 31,31,3	 # faults, faults, tmp312
.L24:
 # strings_b.c:27:   if (!Same(table[0], "pha") || !Same(table[1], "beta") || !Same(table[2], "text in both files"))
	lis 6,table@ha	 # tmp289,
	lwz 8,table@l(6)	 # table[0], _8
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lbz 10,0(8)	 # *_8, _88
	cmpwi 0,10,0	 #, tmp225, _88
	beq- 0,.L25	 #
	lis 9,.LC4@ha	 # tmp180,
	la 9,.LC4@l(9)	 # b,, tmp180
	b .L26		 #
.L28:
	lbzu 10,1(8)	 # MEM[(const char *)_167], _88
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	addi 9,9,1	 # b, b,
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	cmpwi 0,10,0	 #, tmp227, _88
	beq- 0,.L27	 #
.L26:
	lbz 7,0(9)	 # MEM[(const char *)b_125], MEM[(const char *)b_125]
	cmpw 0,7,10	 # _88, tmp230, MEM[(const char *)b_125]
	beq+ 0,.L28	 #
.L27:
 # strings_b.c:27:   if (!Same(table[0], "pha") || !Same(table[1], "beta") || !Same(table[2], "text in both files"))
	lbz 9,0(9)	 # *b_126, *b_126
	cmpw 0,9,10	 # _88, tmp233, *b_126
	bne- 0,.L25	 #
 # strings_b.c:27:   if (!Same(table[0], "pha") || !Same(table[1], "beta") || !Same(table[2], "text in both files"))
	la 6,table@l(6)	 # tmp284,, tmp289
	lwz 8,4(6)	 # table[1], _9
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lbz 10,0(8)	 # *_9, _96
	cmpwi 0,10,0	 #, tmp237, _96
	beq- 0,.L25	 #
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lis 9,.LC5@ha	 # tmp181,
	la 9,.LC5@l(9)	 # b,, tmp181
	b .L29		 #
.L31:
	lbzu 10,1(8)	 # MEM[(const char *)_163], _96
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	addi 9,9,1	 # b, b,
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	cmpwi 0,10,0	 #, tmp239, _96
	beq- 0,.L30	 #
.L29:
	lbz 7,0(9)	 # MEM[(const char *)b_121], MEM[(const char *)b_121]
	cmpw 0,7,10	 # _96, tmp242, MEM[(const char *)b_121]
	beq+ 0,.L31	 #
.L30:
 # strings_b.c:27:   if (!Same(table[0], "pha") || !Same(table[1], "beta") || !Same(table[2], "text in both files"))
	lbz 9,0(9)	 # *b_118, *b_118
	cmpw 0,9,10	 # _96, tmp245, *b_118
	beq- 0,.L89	 #
.L25:
 # strings_b.c:28:     faults += Fault("string table with offsets");
	lis 3,.LC11@ha	 # tmp259,
	la 3,.LC11@l(3)	 #,, tmp259
	bl Fault		 #
 # strings_b.c:28:     faults += Fault("string table with offsets");
	add 31,31,3	 # faults, faults, tmp313
.L35:
 # strings_b.c:29:   if (!Same("tail", tail())) faults += Fault("merged tail");
	bl tail		 #
	li 9,116		 # _112,
	b .L36		 #
.L38:
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lbzu 9,1(30)	 # MEM[(const char *)_151], _112
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	addi 3,3,1	 # b, b,
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	cmpwi 0,9,0	 #, tmp262, _112
	beq- 0,.L37	 #
.L36:
	lbz 8,0(3)	 # MEM[(const char *)b_157], MEM[(const char *)b_157]
	cmpw 0,8,9	 # _112, tmp265, MEM[(const char *)b_157]
	beq+ 0,.L38	 #
.L37:
 # strings_b.c:29:   if (!Same("tail", tail())) faults += Fault("merged tail");
	lbz 10,0(3)	 # *b_158, *b_158
	cmpw 0,10,9	 # _112, tmp268, *b_158
	beq- 0,.L39	 #
 # strings_b.c:29:   if (!Same("tail", tail())) faults += Fault("merged tail");
	lis 3,.LC12@ha	 # tmp270,
	la 3,.LC12@l(3)	 #,, tmp270
	bl Fault		 #
 # strings_b.c:29:   if (!Same("tail", tail())) faults += Fault("merged tail");
	add 31,31,3	 # faults, faults, tmp315
.L39:
 # strings_b.c:30:   if (marker[0] != 7 || marker_through_section() != 7) faults += Fault("section name as an operand");
	lis 9,marker@ha	 # tmp272,
 # strings_b.c:30:   if (marker[0] != 7 || marker_through_section() != 7) faults += Fault("section name as an operand");
	lwz 9,marker@l(9)	 # marker[0], marker[0]
	cmpwi 0,9,7	 #, tmp274, marker[0]
	beq- 0,.L40	 #
.L42:
 # strings_b.c:30:   if (marker[0] != 7 || marker_through_section() != 7) faults += Fault("section name as an operand");
	lis 3,.LC13@ha	 # tmp276,
	la 3,.LC13@l(3)	 #,, tmp276
	bl Fault		 #
 # strings_b.c:30:   if (marker[0] != 7 || marker_through_section() != 7) faults += Fault("section name as an operand");
	add 31,31,3	 # faults, faults, tmp316
.L41:
 # strings_b.c:31:   return faults == 0 ? 42 : 1;
	cmpwi 0,31,0	 #, tmp278, faults
	li 3,1		 # <retval>,
	bne+ 0,.L8	 #
	li 3,42		 # <retval>,
.L8:
 # strings_b.c:32: }
	lwz 0,20(1)	 #,
	lwz 30,8(1)	 #,
	lwz 31,12(1)	 #,
	mtlr 0		 #,
	addi 1,1,16	 #,,
	blr	
.L19:
 # strings_b.c:25:   if (!Same(minus_one() + 1, "merged strings")) faults += Fault("string less one");
	lis 3,.LC9@ha	 # tmp218,
	la 3,.LC9@l(3)	 #,, tmp218
	bl Fault		 #
 # strings_b.c:25:   if (!Same(minus_one() + 1, "merged strings")) faults += Fault("string less one");
	add 31,31,3	 # faults, faults, tmp310
	b .L23		 #
.L14:
 # strings_b.c:24:   if (!Same(tail(), "tail")) faults += Fault("string with an offset");
	lis 3,.LC8@ha	 # tmp206,
	la 3,.LC8@l(3)	 #,, tmp206
	bl Fault		 #
 # strings_b.c:24:   if (!Same(tail(), "tail")) faults += Fault("string with an offset");
	add 31,31,3	 # faults, faults, tmp308
	b .L18		 #
.L9:
 # strings_b.c:23:   if (!Same(duplicate(), "the same text in both files")) faults += Fault("duplicate string");
	lis 3,.LC7@ha	 # tmp194,
	la 3,.LC7@l(3)	 #,, tmp194
	bl Fault		 #
	mr 31,3		 # faults, tmp306
	b .L13		 #
.L40:
 # strings_b.c:30:   if (marker[0] != 7 || marker_through_section() != 7) faults += Fault("section name as an operand");
	bl marker_through_section		 #
 # strings_b.c:30:   if (marker[0] != 7 || marker_through_section() != 7) faults += Fault("section name as an operand");
	cmpwi 0,3,7	 #, tmp277, tmp317
	bne+ 0,.L42	 #
	b .L41		 #
.L89:
 # strings_b.c:27:   if (!Same(table[0], "pha") || !Same(table[1], "beta") || !Same(table[2], "text in both files"))
	lwz 8,8(6)	 # table[2], _10
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lbz 10,0(8)	 # *_10, _104
	cmpwi 0,10,0	 #, tmp249, _104
	beq- 0,.L25	 #
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	lis 9,.LC6@ha	 # tmp182,
	la 9,.LC6@l(9)	 # b,, tmp182
	b .L32		 #
.L34:
	lbzu 10,1(8)	 # MEM[(const char *)_2], _104
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	addi 9,9,1	 # b, b,
 # strings_b.c:12:   while (*a != 0 && *a == *b) ++a, ++b;
	cmpwi 0,10,0	 #, tmp251, _104
	beq- 0,.L33	 #
.L32:
	lbz 7,0(9)	 # MEM[(const char *)b_153], MEM[(const char *)b_153]
	cmpw 0,7,10	 # _104, tmp254, MEM[(const char *)b_153]
	beq+ 0,.L34	 #
.L33:
 # strings_b.c:27:   if (!Same(table[0], "pha") || !Same(table[1], "beta") || !Same(table[2], "text in both files"))
	lbz 9,0(9)	 # *b_154, *b_154
	cmpw 0,9,10	 # _104, tmp257, *b_154
	bne+ 0,.L25	 #
	b .L35		 #
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
