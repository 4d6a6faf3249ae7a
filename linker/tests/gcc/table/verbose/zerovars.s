# Made by ../../regenerate from src/zerovars.c with
#   powerpc-linux-gnu-gcc -O2 -fverbose-asm -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - zerovars.c
	.file	"zerovars.c"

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
	.string	"zero-filled variables"
	.align 2
.LC2:
	.string	"overlapping variables"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)	 #,,
 # zerovars.c:18:   zero_wide = 4;
	lis 9,zero_wide@ha	 # tmp130,
	la 9,zero_wide@l(9)	 # tmp129,, tmp130
 # zerovars.c:17:   zero_half = 3;
	lis 10,zero_half@ha	 # tmp127,
 # zerovars.c:13: int main(void) {
	stw 31,28(1)	 #,
 # zerovars.c:16:   zero_table[63] = 2;
	lis 31,.LANCHOR0@ha	 # tmp124,
 # zerovars.c:13: int main(void) {
	stw 30,24(1)	 #,
 # zerovars.c:16:   zero_table[63] = 2;
	li 3,2		 # tmp125,
 # zerovars.c:19:   if (zero_first + zero_table[0] + zero_table[63] + zero_half + zero_wide != 10)
	lwz 30,.LANCHOR0@l(31)	 # zero_table[0], faults
 # zerovars.c:18:   zero_wide = 4;
	li 4,0		 #,
 # zerovars.c:16:   zero_table[63] = 2;
	la 31,.LANCHOR0@l(31)	 # tmp123,, tmp124
 # zerovars.c:18:   zero_wide = 4;
	li 5,4		 # tmp131,
 # zerovars.c:19:   if (zero_first + zero_table[0] + zero_table[63] + zero_half + zero_wide != 10)
	cmpwi 0,30,0	 #, tmp134, faults
 # zerovars.c:15:   zero_first = 1;
	lis 7,zero_first@ha	 # tmp121,
	li 6,1		 # tmp122,
 # zerovars.c:17:   zero_half = 3;
	li 8,3		 # tmp128,
 # zerovars.c:13: int main(void) {
	stw 29,20(1)	 #,
 # zerovars.c:17:   zero_half = 3;
	la 29,zero_half@l(10)	 # tmp126,, tmp127
 # zerovars.c:16:   zero_table[63] = 2;
	stw 3,252(31)	 # zero_table[63], tmp125
 # zerovars.c:18:   zero_wide = 4;
	stw 4,0(9)	 # zero_wide,
	stw 5,4(9)	 # zero_wide, tmp131
 # zerovars.c:15:   zero_first = 1;
	stw 6,zero_first@l(7)	 # zero_first, tmp122
 # zerovars.c:17:   zero_half = 3;
	sth 8,zero_half@l(10)	 # zero_half, tmp128
 # zerovars.c:19:   if (zero_first + zero_table[0] + zero_table[63] + zero_half + zero_wide != 10)
	bne- 0,.L9	 #
 # zerovars.c:21:   if ((char*)&zero_table[64] > (char*)&zero_half && (char*)&zero_table[0] < (char*)&zero_half + 2)
	addi 9,31,256	 # tmp137, tmp123,
	cmplw 0,9,29	 # tmp126, tmp140, tmp137
	bgt- 0,.L10	 #
.L13:
 # zerovars.c:23:   return faults == 0 ? 42 : 1;
	li 3,42		 # <retval>,
.L8:
 # zerovars.c:24: }
	lwz 29,20(1)	 #,
	lwz 30,24(1)	 #,
	lwz 31,28(1)	 #,
	addi 1,1,32	 #,,
	blr	
.L10:
 # zerovars.c:21:   if ((char*)&zero_table[64] > (char*)&zero_half && (char*)&zero_table[0] < (char*)&zero_half + 2)
	addi 29,29,2	 # tmp143, tmp126,
	cmplw 0,31,29	 # tmp143, tmp145, tmp123
	bge+ 0,.L13	 #
	mflr 0		 #,
	stw 0,36(1)	 #,
	b .L12		 #
.L9:
 # zerovars.c:20:     faults += Fault("zero-filled variables");
	lis 3,.LC1@ha	 # tmp147,
	mflr 0		 #,
	la 3,.LC1@l(3)	 #,, tmp147
	stw 0,36(1)	 #,
 # zerovars.c:20:     faults += Fault("zero-filled variables");
	bl Fault		 #
 # zerovars.c:21:   if ((char*)&zero_table[64] > (char*)&zero_half && (char*)&zero_table[0] < (char*)&zero_half + 2)
	addi 9,31,256	 # tmp150, tmp123,
	cmplw 0,9,29	 # tmp126, tmp153, tmp150
 # zerovars.c:20:     faults += Fault("zero-filled variables");
	mr 30,3		 # faults, tmp163
 # zerovars.c:21:   if ((char*)&zero_table[64] > (char*)&zero_half && (char*)&zero_table[0] < (char*)&zero_half + 2)
	ble- 0,.L14	 #
 # zerovars.c:21:   if ((char*)&zero_table[64] > (char*)&zero_half && (char*)&zero_table[0] < (char*)&zero_half + 2)
	addi 29,29,2	 # tmp156, tmp126,
	cmplw 0,31,29	 # tmp156, tmp158, tmp123
	bge+ 0,.L14	 #
.L12:
 # zerovars.c:22:     faults += Fault("overlapping variables");
	lis 3,.LC2@ha	 # tmp160,
	la 3,.LC2@l(3)	 #,, tmp160
	bl Fault		 #
 # zerovars.c:22:     faults += Fault("overlapping variables");
	add 30,30,3	 # faults, faults, tmp164
.L14:
 # zerovars.c:23:   return faults == 0 ? 42 : 1;
	cmpwi 0,30,0	 #, tmp161, faults
	beq- 0,.L19	 #
	lwz 0,36(1)	 #,
	li 3,1		 # <retval>,
	mtlr 0		 #,
	b .L8		 #
.L19:
	lwz 0,36(1)	 #,
	mtlr 0		 #,
	b .L13		 #
	.size	main,.-main
	.globl zero_wide
	.globl zero_half
	.globl zero_table
	.globl zero_first
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	zero_table, @object
	.size	zero_table, 256
zero_table:
	.zero	256
	.section	.sbss,"aw",@nobits
	.align 3
	.type	zero_wide, @object
	.size	zero_wide, 8
zero_wide:
	.zero	8
	.type	zero_half, @object
	.size	zero_half, 2
zero_half:
	.zero	2
	.zero	2
	.type	zero_first, @object
	.size	zero_first, 4
zero_first:
	.zero	4
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
