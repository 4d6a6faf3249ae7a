# Made by ../../regenerate from src/zerovars.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - zerovars.c
	.file	"zerovars.c"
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
	.string	"zero-filled variables"
.LC2:
	.string	"overlapping variables"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-24(1)
	li 9,1
	stw 9,zero_first@sda21(0)
	lis 9,.LANCHOR0@ha
	stmw 28,8(1)
	li 10,2
	lwz 30,.LANCHOR0@l(9)
	la 29,.LANCHOR0@l(9)
	mflr 0
	li 11,4
	cmpwi 0,30,0
	stw 0,28(1)
	stw 10,252(29)
	li 10,3
	sth 10,zero_half@sda21(0)
	li 10,0
	stw 10,zero_wide@sda21(0)
	addi 28,29,256
	stw 11,zero_wide+4@sda21(0)
	la 31,zero_half@sda21(0)
	bne- 0,.L6
	cmplw 0,28,31
	bgt- 0,.L7
.L10:
	li 3,42
.L5:
	addi 11,1,24
	b _restgpr_28_x
.L7:
	addi 31,31,2
	cmplw 0,29,31
	bge+ 0,.L10
.L9:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 30,30,3
	b .L11
.L6:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	cmplw 0,28,31
	mr 30,3
	ble- 0,.L11
	addi 31,31,2
	cmplw 0,29,31
	blt- 0,.L9
.L11:
	cmpwi 0,30,0
	beq- 0,.L10
	li 3,1
	b .L5
	.size	main,.-main
	.globl zero_wide
	.globl zero_half
	.globl zero_table
	.globl zero_first
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	zero_table, @object
	.size	zero_table, 256
zero_table:
	.zero	256
	.section	.sbss,"aw",@nobits
	.align 3
	.type	zero_wide, @object
	.size	zero_wide, 8
zero_wide:
	.zero	8
	.type	zero_half, @object
	.size	zero_half, 2
zero_half:
	.zero	2
	.zero	2
	.type	zero_first, @object
	.size	zero_first, 4
zero_first:
	.zero	4
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
