# Made by ../../regenerate from src/ctor_only_main.c with
#   powerpc-linux-gnu-gcc -O2 -fverbose-asm -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only_main.c
	.file	"ctor_only_main.c"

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
	.string	"the constructors of a file nothing names"
	.align 2
.LC1:
	.string	"\n"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
 # ctor_only_main.c:8:   if (registered != 42) return Fault("the constructors of a file nothing names");
	lis 9,registered@ha	 # tmp123,
	lwz 3,registered@l(9)	 # registered, <retval>
 # ctor_only_main.c:8:   if (registered != 42) return Fault("the constructors of a file nothing names");
	cmpwi 0,3,42	 #, tmp124, <retval>
	beqlr- 0	
 # ctor_only_main.c:7: int main(void) {
	stwu 1,-16(1)	 #,,
	mflr 0		 #,
	lis 4,.LC0@ha	 # tmp134,
 # table.h:7:   unsigned long n = 0;
	li 5,0		 # n,
	la 4,.LC0@l(4)	 # tmp133,, tmp134
 # ctor_only_main.c:7: int main(void) {
	stw 0,20(1)	 #,
	mr 9,4		 # ivtmp.11, tmp133
.L3:
 # table.h:8:   while (s[n] != 0) ++n;
	lbzu 10,1(9)	 # MEM[(const char *)_6], MEM[(const char *)_6]
 # table.h:8:   while (s[n] != 0) ++n;
	addi 5,5,1	 # n, n,
 # table.h:8:   while (s[n] != 0) ++n;
	cmpwi 0,10,0	 #, tmp127, MEM[(const char *)_6]
	bne+ 0,.L3	 #
 # table.h:14:   sys_write(1, what, Length(what));
	li 3,1		 #,
	bl sys_write		 #
 # table.h:15:   sys_write(1, "\n", 1);
	lis 4,.LC1@ha	 # tmp131,
	la 4,.LC1@l(4)	 #,, tmp131
	li 5,1		 #,
	li 3,1		 #,
	bl sys_write		 #
 # ctor_only_main.c:10: }
	lwz 0,20(1)	 #,
 # ctor_only_main.c:8:   if (registered != 42) return Fault("the constructors of a file nothing names");
	li 3,1		 # <retval>,
 # ctor_only_main.c:10: }
	addi 1,1,16	 #,,
	mtlr 0		 #,
	blr	
	.size	main,.-main
	.globl registered
	.section	.sbss,"aw",@nobits
	.align 2
	.type	registered, @object
	.size	registered, 4
registered:
	.zero	4
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
