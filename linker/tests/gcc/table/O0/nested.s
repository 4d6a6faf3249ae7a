# Made by ../../regenerate from src/nested.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - nested.c
	.file	"nested.c"
	.machine ppc
	.section	".text"
	.align 2
	.type	Length, @function
Length:
	stwu 1,-48(1)
	stw 31,44(1)
	mr 31,1
	stw 3,24(31)
	li 9,0
	stw 9,8(31)
	b .L2
.L3:
	lwz 9,8(31)
	addi 9,9,1
	stw 9,8(31)
.L2:
	lwz 10,24(31)
	lwz 9,8(31)
	add 9,10,9
	lbz 9,0(9)
	rlwinm 9,9,0,0xff
	cmpwi 0,9,0
	bne 0,.L3
	lwz 9,8(31)
	mr 3,9
	addi 11,31,48
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Length,.-Length
	.section	.rodata
	.align 2
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stw 31,28(1)
	mr 31,1
	stw 3,8(31)
	lwz 3,8(31)
	bl Length
	mr 9,3
	mr 5,9
	lwz 4,8(31)
	li 3,1
	bl sys_write
	li 5,1
	lis 9,.LC0@ha
	la 4,.LC0@l(9)
	li 3,1
	bl sys_write
	li 9,1
	mr 3,9
	addi 11,31,32
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Fault,.-Fault
	.align 2
	.type	Apply, @function
Apply:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stw 31,28(1)
	mr 31,1
	stw 3,8(31)
	stw 4,12(31)
	lwz 9,8(31)
	lwz 3,12(31)
	mtctr 9
	bctrl
	mr 9,3
	mr 3,9
	addi 11,31,32
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Apply,.-Apply
	.align 2
	.type	add.0, @function
add.0:
	stwu 1,-32(1)
	stw 31,28(1)
	mr 31,1
	stw 3,8(31)
	mr 9,11
	stw 11,12(31)
	lwz 10,0(9)
	lwz 9,8(31)
	add 9,10,9
	mr 3,9
	addi 11,31,32
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	add.0,.-add.0
	.globl __trampoline_setup
	.section	.rodata
	.align 2
.LC1:
	.string	"nested function"
	.section	".text"
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-80(1)
	mflr 0
	stw 0,84(1)
	stw 31,76(1)
	mr 31,1
	addi 9,31,80
	stw 9,56(31)
	addi 9,31,12
	addi 10,9,4
	addi 9,31,12
	mr 6,9
	lis 9,add.0@ha
	la 5,add.0@l(9)
	li 4,40
	mr 3,10
	bl __trampoline_setup
	li 9,40
	stw 9,12(31)
	li 9,0
	stw 9,8(31)
	addi 9,31,12
	addi 9,9,4
	li 4,2
	mr 3,9
	bl Apply
	mr 9,3
	cmpwi 0,9,42
	beq 0,.L12
	lis 9,.LC1@ha
	la 3,.LC1@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L12:
	lwz 9,8(31)
	cmpwi 0,9,0
	bne 0,.L13
	li 9,42
	b .L15
.L13:
	li 9,1
.L15:
	mr 3,9
	addi 11,31,80
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"x",@progbits
