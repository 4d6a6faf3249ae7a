# Made by ../../regenerate from src/packed.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - packed.c
	.file	"packed.c"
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
	.string	"packed fields"
	.align 2
.LC2:
	.string	"packed words"
	.align 2
.LC3:
	.string	"packed table"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	mflr 0
	stw 31,12(1)
	lis 31,.LANCHOR0@ha
	lbz 9,.LANCHOR0@l(31)
	la 31,.LANCHOR0@l(31)
	stw 0,20(1)
	cmpwi 0,9,1
	stw 30,8(1)
	bne- 0,.L9
	lwz 9,1(31)
	lwz 9,0(9)
	cmpwi 0,9,17
	beq- 0,.L23
.L9:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 30,3
.L10:
	lwz 10,7(31)
	lis 9,0x102
	ori 9,9,0x304
	cmpw 0,10,9
	bne- 0,.L11
	lwz 10,11(31)
	lis 9,0x506
	ori 9,9,0x708
	cmpw 0,10,9
	bne- 0,.L11
	lwz 10,15(31)
	lis 9,0x5566
	ori 9,9,0x7788
	cmpw 0,10,9
	beq- 0,.L12
.L11:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 30,30,3
.L12:
	lwz 10,20(31)
	lis 9,target@ha
	la 9,target@l(9)
	cmpw 0,10,9
	beq- 0,.L24
.L13:
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	bl Fault
	add 30,30,3
.L14:
	cmpwi 0,30,0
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
	lwz 9,45(31)
	cmpwi 0,9,-1
	bne+ 0,.L13
	lwz 9,49(31)
	cmpwi 0,9,-2
	bne+ 0,.L13
	lwz 9,53(31)
	cmpwi 0,9,-3
	bne+ 0,.L13
	b .L14
.L23:
	lha 9,5(31)
	li 30,0
	cmpwi 0,9,4660
	bne+ 0,.L9
	b .L10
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
