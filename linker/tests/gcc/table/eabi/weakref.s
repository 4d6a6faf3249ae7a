# Made by ../../regenerate from src/weakref.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weakref.c
	.file	"weakref.c"
	.machine ppc
	.section	".text"
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-8(1)
	mflr 0
	mr 4,3
	li 5,0
	stw 0,12(1)
.L2:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L3
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	li 5,1
	la 4,.LC0@l(4)
	li 3,1
	bl sys_write
	lwz 0,12(1)
	li 3,1
	addi 1,1,8
	mtlr 0
	blr
.L3:
	addi 5,5,1
	b .L2
	.size	Fault,.-Fault
	.section	.rodata.str1.1
.LC1:
	.string	"an undefined weak reference is not 0"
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
	stmw 30,8(1)
	lis 30,present@ha
	stw 0,20(1)
	la 30,present@l(30)
	bne- 0,.L6
.L24:
	cmpwi 0,30,0
	bne+ 0,.L23
.L9:
	li 31,0
.L8:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
	b .L15
.L6:
	bl hook
	cmpwi 0,3,7
	beq- 0,.L24
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	cmpwi 0,30,0
	mr 31,3
	beq- 0,.L8
	bl present
	cmpwi 0,3,5
	bne+ 0,.L8
.L15:
	cmpwi 0,31,0
	beq- 0,.L12
	li 3,1
	b .L5
.L23:
	bl present
	cmpwi 0,3,5
	bne+ 0,.L9
.L12:
	li 3,42
.L5:
	addi 11,1,16
	b _restgpr_30_x
	.size	main,.-main
	.weak	present
	.weak	hook
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
