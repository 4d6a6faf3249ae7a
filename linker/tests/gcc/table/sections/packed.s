# Made by ../../regenerate from src/packed.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - packed.c
	.file	"packed.c"
	.machine ppc
	.section	".text"
	.section	.rodata.Fault.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"\n"
	.section	.text.Fault,"ax",@progbits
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
	.section	.rodata.main.str1.4,"aMS",@progbits,1
	.align 2
.LC1:
	.string	"packed fields"
	.align 2
.LC2:
	.string	"packed words"
	.align 2
.LC3:
	.string	"packed table"
	.section	.text.startup.main,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	mflr 0
	stw 30,8(1)
	lis 30,packed@ha
	lbz 9,packed@l(30)
	la 30,packed@l(30)
	stw 0,20(1)
	cmpwi 0,9,1
	stw 31,12(1)
	bne- 0,.L9
	lwz 9,1(30)
	lwz 9,0(9)
	cmpwi 0,9,17
	beq- 0,.L23
.L9:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 31,3
.L10:
	lwz 10,7(30)
	lis 9,0x102
	ori 9,9,0x304
	cmpw 0,10,9
	bne- 0,.L11
	lwz 10,11(30)
	lis 9,0x506
	ori 9,9,0x708
	cmpw 0,10,9
	bne- 0,.L11
	lwz 10,15(30)
	xoris 9,10,0x5566
	cmpwi 0,9,30600
	beq 0,.L12
.L11:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
.L12:
	lis 9,packed_table@ha
	lis 10,target@ha
	la 9,packed_table@l(9)
	la 10,target@l(10)
	lwz 8,1(9)
	cmpw 0,8,10
	beq- 0,.L24
.L13:
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	bl Fault
	add 31,31,3
.L14:
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L8
	li 3,42
.L8:
	lwz 0,20(1)
	lwz 30,8(1)
	lwz 31,12(1)
	mtlr 0
	addi 1,1,16
	blr
.L24:
	lwz 10,26(9)
	cmpwi 0,10,-1
	bne+ 0,.L13
	lwz 10,30(9)
	cmpwi 0,10,-2
	bne+ 0,.L13
	lwz 9,34(9)
	cmpwi 0,9,-3
	bne+ 0,.L13
	b .L14
.L23:
	lha 9,5(30)
	li 31,0
	cmpwi 0,9,4660
	bne+ 0,.L9
	b .L10
	.size	main,.-main
	.globl packed_table
	.section	.data.packed_table,"aw"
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
	.globl packed
	.section	.data.packed,"aw"
	.type	packed, @object
	.size	packed, 19
packed:
	.byte	1
	.4byte	target
	.2byte	4660
	.4byte	16909060
	.4byte	84281096
	.4byte	1432778632
	.globl target
	.section	.sdata.target,"aw"
	.align 2
	.type	target, @object
	.size	target, 4
target:
	.long	17
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
