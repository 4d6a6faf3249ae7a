# Made by ../../regenerate from src/packed.c with
#   powerpc-linux-gnu-gcc -O2 -fverbose-asm -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - packed.c
	.file	"packed.c"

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
	.string	"packed fields"
	.align 2
.LC2:
	.string	"packed words"
	.align 2
.LC3:
	.string	"packed table"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)	 #,,
	mflr 0		 #,
	stw 31,12(1)	 #,
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	lis 31,.LANCHOR0@ha	 # tmp184,
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	lbz 9,.LANCHOR0@l(31)	 # packed.tag, packed.tag
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	la 31,.LANCHOR0@l(31)	 # tmp185,, tmp184
 # packed.c:18: int main(void) {
	stw 0,20(1)	 #,
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	cmpwi 0,9,1	 #, tmp133, packed.tag
 # packed.c:18: int main(void) {
	stw 30,8(1)	 #,
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	bne- 0,.L9	 #
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	lwz 9,1(31)	 # packed.pointer, packed.pointer
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	lwz 9,0(9)	 # *_2, *_2
	cmpwi 0,9,17	 #, tmp138, *_2
	beq- 0,.L23	 #
.L9:
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	lis 3,.LC1@ha	 # tmp145,
	la 3,.LC1@l(3)	 #,, tmp145
	bl Fault		 #
	mr 30,3		 # faults, tmp192
.L10:
 # packed.c:21:   if (packed.wide != 0x0102030405060708LL || packed.word != 0x55667788) faults += Fault("packed words");
	lwz 10,7(31)	 # packed.wide, packed.wide
	lis 9,0x102	 # tmp200,
	ori 9,9,0x304	 #,, tmp148, tmp200
	cmpw 0,10,9	 # tmp148, tmp150, packed.wide
	bne- 0,.L11	 #
	lwz 10,11(31)	 # packed.wide, packed.wide
	lis 9,0x506	 # tmp199,
	ori 9,9,0x708	 #,, tmp151, tmp199
	cmpw 0,10,9	 # tmp151, tmp153, packed.wide
	bne- 0,.L11	 #
 # packed.c:21:   if (packed.wide != 0x0102030405060708LL || packed.word != 0x55667788) faults += Fault("packed words");
	lwz 10,15(31)	 # packed.word, packed.word
	lis 9,0x5566	 # tmp198,
	ori 9,9,0x7788	 #,, tmp156, tmp198
	cmpw 0,10,9	 # tmp156, tmp158, packed.word
	beq- 0,.L12	 #
.L11:
 # packed.c:21:   if (packed.wide != 0x0102030405060708LL || packed.word != 0x55667788) faults += Fault("packed words");
	lis 3,.LC2@ha	 # tmp160,
	la 3,.LC2@l(3)	 #,, tmp160
	bl Fault		 #
 # packed.c:21:   if (packed.wide != 0x0102030405060708LL || packed.word != 0x55667788) faults += Fault("packed words");
	add 30,30,3	 # faults, faults, tmp193
.L12:
 # packed.c:22:   if (packed_table[0].pointer != &target || packed_table[1].wide != -2 || packed_table[1].word != -3)
	lwz 10,20(31)	 # packed_table[0].pointer, packed_table[0].pointer
	lis 9,target@ha	 # tmp164,
	la 9,target@l(9)	 # tmp163,, tmp164
	cmpw 0,10,9	 # tmp163, tmp166, packed_table[0].pointer
	beq- 0,.L24	 #
.L13:
 # packed.c:23:     faults += Fault("packed table");
	lis 3,.LC3@ha	 # tmp181,
	la 3,.LC3@l(3)	 #,, tmp181
	bl Fault		 #
 # packed.c:23:     faults += Fault("packed table");
	add 30,30,3	 # faults, faults, tmp194
.L14:
 # packed.c:25:   return faults == 0 ? 42 : 1;
	cmpwi 0,30,0	 #, tmp182, faults
	li 3,1		 # <retval>,
	bne+ 0,.L8	 #
	li 3,42		 # <retval>,
.L8:
 # packed.c:26: }
	lwz 0,20(1)	 #,
	lwz 30,8(1)	 #,
	lwz 31,12(1)	 #,
	mtlr 0		 #,
	addi 1,1,16	 #,,
	blr	
.L24:
 # packed.c:22:   if (packed_table[0].pointer != &target || packed_table[1].wide != -2 || packed_table[1].word != -3)
	lwz 9,45(31)	 # packed_table[1].wide, packed_table[1].wide
	cmpwi 0,9,-1	 #, tmp171, packed_table[1].wide
	bne+ 0,.L13	 #
	lwz 9,49(31)	 # packed_table[1].wide, packed_table[1].wide
	cmpwi 0,9,-2	 #, tmp174, packed_table[1].wide
	bne+ 0,.L13	 #
 # packed.c:22:   if (packed_table[0].pointer != &target || packed_table[1].wide != -2 || packed_table[1].word != -3)
	lwz 9,53(31)	 # packed_table[1].word, packed_table[1].word
	cmpwi 0,9,-3	 #, tmp179, packed_table[1].word
	bne+ 0,.L13	 #
	b .L14		 #
.L23:
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	lha 9,5(31)	 # packed.half, packed.half
 # packed.c:19:   int faults = 0;
	li 30,0		 # faults,
 # packed.c:20:   if (packed.tag != 1 || *packed.pointer != 17 || packed.half != 0x1234) faults += Fault("packed fields");
	cmpwi 0,9,4660	 #, tmp143, packed.half
	bne+ 0,.L9	 #
	b .L10		 #
	.size	main,.-main
	.globl packed_table
	.globl packed
	.globl target
	.section	".data"
	.set	.LANCHOR0,. + 0
	.type	packed, @object
	.size	packed, 19
packed:
 # tag:
	.byte	1
 # pointer:
	.4byte	target
 # half:
	.2byte	4660
 # wide:
	.4byte	16909060
	.4byte	84281096
 # word:
	.4byte	1432778632
	.type	packed_table, @object
	.size	packed_table, 38
packed_table:
 # tag:
	.byte	2
 # pointer:
	.4byte	target
 # half:
	.2byte	7
 # wide:
	.4byte	0
	.4byte	9
 # word:
	.4byte	11
 # tag:
	.byte	3
 # pointer:
	.4byte	0
 # half:
	.2byte	-1
 # wide:
	.4byte	-1
	.4byte	-2
 # word:
	.4byte	-3
	.section	.sdata,"aw"
	.align 2
	.type	target, @object
	.size	target, 4
target:
	.long	17
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
