# Made by ../../regenerate from src/nested.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - nested.c
	.file	"nested.c"
	.machine ppc
	.section	".text"
	.align 2
	.type	add.0, @function
add.0:
	lwz 9,0(11)
	add 3,3,9
	blr
	.size	add.0,.-add.0
	.globl __trampoline_setup
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"nested function"
.LC1:
	.string	"\n"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-56(1)
	lis 5,add.0@ha
	mflr 0
	la 5,add.0@l(5)
	addi 9,1,56
	addi 6,1,8
	li 4,40
	addi 3,1,12
	stw 0,60(1)
	stw 9,52(1)
	bl __trampoline_setup
	li 9,40
	li 3,2
	stw 9,8(1)
	addi 9,1,12
	mtctr 9
	bctrl
	cmpwi 0,3,42
	bne+ 0,.L8
.L2:
	lwz 0,60(1)
	addi 1,1,56
	mtlr 0
	blr
.L5:
	addi 5,5,1
.L3:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L5
	li 3,1
	bl sys_write
	lis 4,.LC1@ha
	li 5,1
	la 4,.LC1@l(4)
	li 3,1
	bl sys_write
	li 3,1
	b .L2
.L8:
	lis 4,.LC0@ha
	li 5,0
	la 4,.LC0@l(4)
	b .L3
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"x",@progbits
