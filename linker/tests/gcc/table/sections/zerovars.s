# Made by ../../regenerate from src/zerovars.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - zerovars.c
	.file	"zerovars.c"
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
	.string	"zero-filled variables"
	.align 2
.LC2:
	.string	"overlapping variables"
	.section	.text.startup.main,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-32(1)
	lis 9,zero_wide@ha
	la 9,zero_wide@l(9)
	lis 10,zero_half@ha
	stw 31,28(1)
	lis 31,zero_table@ha
	stw 30,24(1)
	li 3,2
	lwz 30,zero_table@l(31)
	li 4,0
	la 31,zero_table@l(31)
	li 5,4
	cmpwi 0,30,0
	lis 7,zero_first@ha
	li 6,1
	li 8,3
	stw 29,20(1)
	la 29,zero_half@l(10)
	stw 3,252(31)
	stw 4,0(9)
	stw 5,4(9)
	stw 6,zero_first@l(7)
	sth 8,zero_half@l(10)
	bne- 0,.L9
	addi 9,31,256
	cmplw 0,9,29
	bgt- 0,.L10
.L13:
	li 3,42
.L8:
	lwz 29,20(1)
	lwz 30,24(1)
	lwz 31,28(1)
	addi 1,1,32
	blr
.L10:
	addi 29,29,2
	cmplw 0,29,31
	ble+ 0,.L13
	mflr 0
	stw 0,36(1)
	b .L12
.L9:
	lis 3,.LC1@ha
	mflr 0
	la 3,.LC1@l(3)
	stw 0,36(1)
	bl Fault
	addi 9,31,256
	cmplw 0,9,29
	mr 30,3
	ble- 0,.L14
	addi 29,29,2
	cmplw 0,29,31
	ble+ 0,.L14
.L12:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 30,30,3
.L14:
	cmpwi 0,30,0
	beq- 0,.L19
	lwz 0,36(1)
	li 3,1
	mtlr 0
	b .L8
.L19:
	lwz 0,36(1)
	mtlr 0
	b .L13
	.size	main,.-main
	.globl zero_wide
	.section	.sbss.zero_wide,"aw",@nobits
	.align 3
	.type	zero_wide, @object
	.size	zero_wide, 8
zero_wide:
	.zero	8
	.globl zero_half
	.section	.sbss.zero_half,"aw",@nobits
	.align 1
	.type	zero_half, @object
	.size	zero_half, 2
zero_half:
	.zero	2
	.globl zero_table
	.section	.bss.zero_table,"aw",@nobits
	.align 2
	.type	zero_table, @object
	.size	zero_table, 256
zero_table:
	.zero	256
	.globl zero_first
	.section	.sbss.zero_first,"aw",@nobits
	.align 2
	.type	zero_first, @object
	.size	zero_first, 4
zero_first:
	.zero	4
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
