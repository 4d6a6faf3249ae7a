# Made by ../../regenerate from src/ctor_only_main.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only_main.c
	.file	"ctor_only_main.c"
	.machine ppc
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
	lis 9,registered@ha
	lwz 3,registered@l(9)
	cmpwi 0,3,42
	beqlr- 0
	stwu 1,-16(1)
	mflr 0
	lis 4,.LC0@ha
	li 5,0
	la 4,.LC0@l(4)
	stw 0,20(1)
	mr 9,4
.L3:
	lbzu 10,1(9)
	addi 5,5,1
	cmpwi 0,10,0
	bne+ 0,.L3
	li 3,1
	bl sys_write
	lis 4,.LC1@ha
	la 4,.LC1@l(4)
	li 5,1
	li 3,1
	bl sys_write
	lwz 0,20(1)
	li 3,1
	addi 1,1,16
	mtlr 0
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
