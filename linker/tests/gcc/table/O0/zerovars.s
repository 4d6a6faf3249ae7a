# Made by ../../regenerate from src/zerovars.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - zerovars.c
	.file	"zerovars.c"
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
	.globl zero_first
	.section	".sbss","aw",@nobits
	.align 2
zero_first:
	.zero	4
	.size	zero_first, 4
	.type	zero_first, @object
	.globl zero_table
	.lcomm	zero_table,256,4
	.type	zero_table, @object
	.globl zero_half
	.align 1
zero_half:
	.zero	2
	.size	zero_half, 2
	.type	zero_half, @object
	.globl zero_wide
	.align 3
zero_wide:
	.zero	8
	.size	zero_wide, 8
	.type	zero_wide, @object
	.section	.rodata
	.align 2
.LC1:
	.string	"zero-filled variables"
	.align 2
.LC2:
	.string	"overlapping variables"
	.section	".text"
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stw 31,28(1)
	mr 31,1
	li 9,0
	stw 9,8(31)
	lis 9,zero_first@ha
	li 8,1
	stw 8,zero_first@l(9)
	lis 9,zero_table@ha
	la 9,zero_table@l(9)
	li 8,2
	stw 8,252(9)
	lis 9,zero_half@ha
	li 8,3
	sth 8,zero_half@l(9)
	lis 9,zero_wide@ha
	la 5,zero_wide@l(9)
	li 8,0
	li 9,4
	stw 8,0(5)
	stw 9,4(5)
	lis 9,zero_table@ha
	la 9,zero_table@l(9)
	lwz 8,0(9)
	lis 9,zero_first@ha
	lwz 9,zero_first@l(9)
	add 8,8,9
	lis 9,zero_table@ha
	la 9,zero_table@l(9)
	lwz 9,252(9)
	add 8,8,9
	lis 9,zero_half@ha
	lhz 9,zero_half@l(9)
	extsh 9,9
	add 9,8,9
	mr 7,9
	srawi 9,9,31
	mr 6,9
	lis 9,zero_wide@ha
	la 9,zero_wide@l(9)
	lwz 8,0(9)
	lwz 9,4(9)
	addc 11,7,9
	adde 10,6,8
	cmpwi 0,10,0
	bne 0,.L14
	cmplwi 0,11,10
	beq 0,.L8
.L14:
	lis 9,.LC1@ha
	la 3,.LC1@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L8:
	lis 9,zero_table+256@ha
	la 10,zero_table+256@l(9)
	lis 9,zero_half@ha
	la 9,zero_half@l(9)
	cmplw 0,10,9
	ble 0,.L10
	lis 9,zero_half+2@ha
	la 10,zero_half+2@l(9)
	lis 9,zero_table@ha
	la 9,zero_table@l(9)
	cmplw 0,10,9
	ble 0,.L10
	lis 9,.LC2@ha
	la 3,.LC2@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L10:
	lwz 9,8(31)
	cmpwi 0,9,0
	bne 0,.L11
	li 9,42
	b .L13
.L11:
	li 9,1
.L13:
	mr 3,9
	addi 11,31,32
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
