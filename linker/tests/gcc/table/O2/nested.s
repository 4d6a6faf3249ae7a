# Made by ../../regenerate from src/nested.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - nested.c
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
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"nested function"
	.align 2
.LC1:
	.string	"\n"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-64(1)
	lis 5,add.0@ha
	mflr 0
	la 5,add.0@l(5)
	addi 9,1,64
	addi 3,1,12
	addi 6,1,8
	li 4,40
	stw 0,68(1)
	stw 9,52(1)
	bl __trampoline_setup
	addi 9,1,12
	li 3,2
	mtctr 9
	li 9,40
	stw 9,8(1)
	bctrl
	cmpwi 0,3,42
	beq- 0,.L3
	lis 4,.LC0@ha
	li 5,0
	la 4,.LC0@l(4)
	mr 9,4
.L5:
	lbzu 10,1(9)
	addi 5,5,1
	cmpwi 0,10,0
	bne+ 0,.L5
	li 3,1
	bl sys_write
	lis 4,.LC1@ha
	la 4,.LC1@l(4)
	li 5,1
	li 3,1
	bl sys_write
	li 3,1
.L3:
	lwz 0,68(1)
	addi 1,1,64
	mtlr 0
	blr
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"x",@progbits
