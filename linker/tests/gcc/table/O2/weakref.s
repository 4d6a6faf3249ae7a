# Made by ../../regenerate from src/weakref.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weakref.c
	.file	"weakref.c"
	.machine ppc
	.section	".text"
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-16(1)
	mflr 0
	mr 4,3
	li 5,0
	stw 0,20(1)
	lbz 9,0(3)
	cmpwi 0,9,0
	beq- 0,.L2
.L3:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L3
.L2:
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	la 4,.LC0@l(4)
	li 5,1
	li 3,1
	bl sys_write
	lwz 0,20(1)
	li 3,1
	addi 1,1,16
	mtlr 0
	blr
	.size	Fault,.-Fault
	.section	.rodata.str1.4
	.align 2
.LC1:
	.string	"an undefined weak reference is not 0"
	.align 2
.LC2:
	.string	"a defined weak reference"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	lis 9,hook@ha
	stwu 1,-16(1)
	la 9,hook@l(9)
	mflr 0
	cmpwi 0,9,0
	stw 0,20(1)
	stw 31,12(1)
	beq- 0,.L27
	bl hook
	cmpwi 0,3,7
	bne- 0,.L14
.L27:
	lis 9,present@ha
	la 9,present@l(9)
	cmpwi 0,9,0
	beq- 0,.L12
	bl present
	cmpwi 0,3,5
	beq- 0,.L15
.L12:
	li 31,0
.L11:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
.L18:
	cmpwi 0,31,0
	beq- 0,.L15
	li 3,1
.L8:
	lwz 0,20(1)
	lwz 31,12(1)
	addi 1,1,16
	mtlr 0
	blr
.L14:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	lis 9,present@ha
	la 9,present@l(9)
	mr 31,3
	cmpwi 0,9,0
	beq- 0,.L11
	bl present
	cmpwi 0,3,5
	bne+ 0,.L11
	b .L18
.L15:
	li 3,42
	b .L8
	.size	main,.-main
	.weak	present
	.weak	hook
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
