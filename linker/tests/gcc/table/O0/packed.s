# Made by ../../regenerate from src/packed.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - packed.c
	.file	"packed.c"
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
	.globl target
	.section	.sdata,"aw"
	.align 2
	.type	target, @object
	.size	target, 4
target:
	.long	17
	.globl packed
	.section	".data"
	.type	packed, @object
	.size	packed, 19
packed:
	.byte	1
	.4byte	target
	.2byte	4660
	.4byte	16909060
	.4byte	84281096
	.4byte	1432778632
	.globl packed_table
	.type	packed_table, @object
	.size	packed_table, 38
packed_table:
	.byte	2
	.4byte	target
	.2byte	7
	.4byte	0
	.4byte	9
	.4byte	11
	.byte	3
	.4byte	0
	.2byte	-1
	.4byte	-1
	.4byte	-2
	.4byte	-3
	.section	.rodata
	.align 2
.LC1:
	.string	"packed fields"
	.align 2
.LC2:
	.string	"packed words"
	.align 2
.LC3:
	.string	"packed table"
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
	lis 9,packed@ha
	la 9,packed@l(9)
	lbz 9,0(9)
	rlwinm 9,9,0,0xff
	cmpwi 0,9,1
	bne 0,.L8
	lis 9,packed@ha
	la 9,packed@l(9)
	lwz 9,1(9)
	lwz 9,0(9)
	cmpwi 0,9,17
	bne 0,.L8
	lis 9,packed@ha
	la 9,packed@l(9)
	lhz 9,5(9)
	extsh 9,9
	cmpwi 0,9,4660
	beq 0,.L9
.L8:
	lis 9,.LC1@ha
	la 3,.LC1@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L9:
	lis 9,packed@ha
	la 9,packed@l(9)
	lwz 10,7(9)
	lwz 11,11(9)
	lis 9,0x102
	ori 9,9,0x304
	cmpw 0,10,9
	bne 0,.L10
	lis 9,0x506
	ori 9,9,0x708
	cmpw 0,11,9
	bne 0,.L10
	lis 9,packed@ha
	la 9,packed@l(9)
	lwz 10,15(9)
	lis 9,0x5566
	ori 9,9,0x7788
	cmpw 0,10,9
	beq 0,.L11
.L10:
	lis 9,.LC2@ha
	la 3,.LC2@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L11:
	lis 9,packed_table@ha
	la 9,packed_table@l(9)
	lwz 10,1(9)
	lis 9,target@ha
	la 9,target@l(9)
	cmpw 0,10,9
	bne 0,.L12
	lis 9,packed_table@ha
	la 9,packed_table@l(9)
	lwz 10,26(9)
	lwz 11,30(9)
	li 9,-1
	cmpw 0,10,9
	bne 0,.L12
	li 9,-2
	cmpw 0,11,9
	bne 0,.L12
	lis 9,packed_table@ha
	la 9,packed_table@l(9)
	lwz 10,34(9)
	li 9,-3
	cmpw 0,10,9
	beq 0,.L13
.L12:
	lis 9,.LC3@ha
	la 3,.LC3@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L13:
	lwz 9,8(31)
	cmpwi 0,9,0
	bne 0,.L14
	li 9,42
	b .L16
.L14:
	li 9,1
.L16:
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
