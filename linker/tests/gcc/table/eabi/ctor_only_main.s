# Made by ../../regenerate from src/ctor_only_main.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - ctor_only_main.c
	.file	"ctor_only_main.c"
	.machine ppc
	.section	".text"
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"the constructors of a file nothing names"
.LC1:
	.string	"\n"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	lwz 3,registered@sda21(0)
	cmpwi 0,3,42
	beqlr- 0
	stwu 1,-8(1)
	mflr 0
	lis 4,.LC0@ha
	li 5,0
	stw 0,12(1)
	la 4,.LC0@l(4)
	b .L2
.L4:
	addi 5,5,1
.L2:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L4
	li 3,1
	bl sys_write
	lis 4,.LC1@ha
	li 5,1
	la 4,.LC1@l(4)
	li 3,1
	bl sys_write
	lwz 0,12(1)
	li 3,1
	addi 1,1,8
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
