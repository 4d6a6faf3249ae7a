# Made by ../../regenerate from src/packed.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - packed.c
	.file	"packed.c"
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
	.string	"packed fields"
.LC2:
	.string	"packed words"
.LC3:
	.string	"packed table"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	lis 9,.LANCHOR0@ha
	mflr 0
	stmw 30,8(1)
	la 31,.LANCHOR0@l(9)
	lbz 9,.LANCHOR0@l(9)
	stw 0,20(1)
	cmpwi 0,9,1
	bne- 0,.L6
	lwz 9,1(31)
	lwz 9,0(9)
	cmpwi 0,9,17
	bne+ 0,.L6
	lha 9,5(31)
	li 30,0
	cmpwi 0,9,4660
	beq- 0,.L7
.L6:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 30,3
.L7:
	lwz 10,7(31)
	xoris 9,10,0x102
	cmpwi 0,9,772
	bne 0,.L8
	lwz 10,11(31)
	xoris 9,10,0x506
	cmpwi 0,9,1800
	bne 0,.L8
	lwz 10,15(31)
	xoris 9,10,0x5566
	cmpwi 0,9,30600
	beq 0,.L9
.L8:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 30,30,3
.L9:
	lwz 10,20(31)
	la 9,target@sda21(0)
	cmpw 0,10,9
	bne- 0,.L10
	lwz 9,45(31)
	cmpwi 0,9,-1
	bne+ 0,.L10
	lwz 9,49(31)
	cmpwi 0,9,-2
	bne+ 0,.L10
	lwz 9,53(31)
	cmpwi 0,9,-3
	beq- 0,.L11
.L10:
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	bl Fault
	add 30,30,3
.L11:
	cmpwi 0,30,0
	li 3,1
	bne+ 0,.L5
	li 3,42
.L5:
	addi 11,1,16
	b _restgpr_30_x
	.size	main,.-main
	.globl packed_table
	.globl packed
	.globl target
	.section	".data"
	.set	.LANCHOR0,. + 0
	.type	packed, @object
	.size	packed, 19
packed:
	.byte	1
	.4byte	target
	.2byte	4660
	.4byte	16909060
	.4byte	84281096
	.4byte	1432778632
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
	.section	.sdata,"aw"
	.align 2
	.type	target, @object
	.size	target, 4
target:
	.long	17
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
