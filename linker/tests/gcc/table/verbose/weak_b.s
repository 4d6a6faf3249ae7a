# Made by ../../regenerate from src/weak_b.c with
#   powerpc-linux-gnu-gcc -O2 -fverbose-asm -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_b.c
	.file	"weak_b.c"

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
	.align 2
	.globl overridden
	.type	overridden, @function
overridden:
 # weak_b.c:4: int overridden(void) { return 20; }
	li 3,20		 #,
	blr	
	.size	overridden,.-overridden
	.align 2
	.globl weak_plain
	.type	weak_plain, @function
weak_plain:
 # weak_b.c:5: int weak_plain(void) { return 30; }
	li 3,30		 #,
	blr	
	.size	weak_plain,.-weak_plain
	.align 2
	.globl bare
	.type	bare, @function
bare:
 # weak_b.c:6: int bare(void) { return 40; }
	li 3,40		 #,
	blr	
	.size	bare,.-bare
	.section	.rodata.str1.4
	.align 2
.LC1:
	.string	"kept alias"
	.align 2
.LC2:
	.string	"kept data alias"
	.align 2
.LC3:
	.string	"kept weak function"
	.align 2
.LC4:
	.string	"code after the aliases"
	.align 2
.LC5:
	.string	"code after the bare weak"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)	 #,,
	mflr 0		 #,
	stw 31,12(1)	 #,
	li 31,0		 # faults,
	stw 0,20(1)	 #,
 # weak_b.c:16:   if (kept() != 1) faults += Fault("kept alias");
	bl kept		 #
 # weak_b.c:16:   if (kept() != 1) faults += Fault("kept alias");
	cmpwi 0,3,1	 #, tmp128, tmp154
	beq- 0,.L12	 #
 # weak_b.c:16:   if (kept() != 1) faults += Fault("kept alias");
	lis 3,.LC1@ha	 # tmp130,
	la 3,.LC1@l(3)	 #,, tmp130
	bl Fault		 #
	mr 31,3		 # faults, tmp155
.L12:
 # weak_b.c:17:   if (kept_data != 99) faults += Fault("kept data alias");
	lis 9,kept_data@ha	 # tmp132,
 # weak_b.c:17:   if (kept_data != 99) faults += Fault("kept data alias");
	lwz 9,kept_data@l(9)	 # kept_data, kept_data
	cmpwi 0,9,99	 #, tmp134, kept_data
	beq- 0,.L13	 #
 # weak_b.c:17:   if (kept_data != 99) faults += Fault("kept data alias");
	lis 3,.LC2@ha	 # tmp136,
	la 3,.LC2@l(3)	 #,, tmp136
	bl Fault		 #
 # weak_b.c:17:   if (kept_data != 99) faults += Fault("kept data alias");
	add 31,31,3	 # faults, faults, tmp156
.L13:
 # weak_b.c:19:   if (weak_plain_kept() != 5) faults += Fault("kept weak function");
	bl weak_plain_kept		 #
 # weak_b.c:19:   if (weak_plain_kept() != 5) faults += Fault("kept weak function");
	cmpwi 0,3,5	 #, tmp137, tmp157
	beq- 0,.L14	 #
 # weak_b.c:19:   if (weak_plain_kept() != 5) faults += Fault("kept weak function");
	lis 3,.LC3@ha	 # tmp139,
	la 3,.LC3@l(3)	 #,, tmp139
	bl Fault		 #
 # weak_b.c:19:   if (weak_plain_kept() != 5) faults += Fault("kept weak function");
	add 31,31,3	 # faults, faults, tmp158
.L14:
 # weak_b.c:21:   if (read_v() != 99) faults += Fault("code after the aliases");
	bl read_v		 #
 # weak_b.c:21:   if (read_v() != 99) faults += Fault("code after the aliases");
	cmpwi 0,3,99	 #, tmp140, tmp159
	beq- 0,.L15	 #
 # weak_b.c:21:   if (read_v() != 99) faults += Fault("code after the aliases");
	lis 3,.LC4@ha	 # tmp142,
	la 3,.LC4@l(3)	 #,, tmp142
	bl Fault		 #
 # weak_b.c:21:   if (read_v() != 99) faults += Fault("code after the aliases");
	add 31,31,3	 # faults, faults, tmp160
.L15:
 # weak_b.c:22:   if (call_bare_then_v() != 99) faults += Fault("code after the bare weak");
	bl call_bare_then_v		 #
 # weak_b.c:22:   if (call_bare_then_v() != 99) faults += Fault("code after the bare weak");
	cmpwi 0,3,99	 #, tmp143, tmp161
	beq- 0,.L16	 #
 # weak_b.c:22:   if (call_bare_then_v() != 99) faults += Fault("code after the bare weak");
	lis 3,.LC5@ha	 # tmp145,
	la 3,.LC5@l(3)	 #,, tmp145
	bl Fault		 #
 # weak_b.c:22:   if (call_bare_then_v() != 99) faults += Fault("code after the bare weak");
	add 31,31,3	 # faults, faults, tmp162
.L16:
 # weak_b.c:23:   return faults == 0 ? 42 : 1;
	cmpwi 0,31,0	 #, tmp146, faults
	li 3,1		 # <retval>,
	bne+ 0,.L11	 #
	li 3,42		 # <retval>,
.L11:
 # weak_b.c:24: }
	lwz 0,20(1)	 #,
	lwz 31,12(1)	 #,
	addi 1,1,16	 #,,
	mtlr 0		 #,
	blr	
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
