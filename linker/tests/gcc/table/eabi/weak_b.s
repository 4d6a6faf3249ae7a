# Made by ../../regenerate from src/weak_b.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_b.c
	.file	"weak_b.c"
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
	.align 2
	.globl overridden
	.type	overridden, @function
overridden:
	li 3,20
	blr
	.size	overridden,.-overridden
	.align 2
	.globl weak_plain
	.type	weak_plain, @function
weak_plain:
	li 3,30
	blr
	.size	weak_plain,.-weak_plain
	.align 2
	.globl bare
	.type	bare, @function
bare:
	li 3,40
	blr
	.size	bare,.-bare
	.section	.rodata.str1.1
.LC1:
	.string	"kept alias"
.LC2:
	.string	"kept data alias"
.LC3:
	.string	"kept weak function"
.LC4:
	.string	"code after the aliases"
.LC5:
	.string	"code after the bare weak"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	mflr 0
	stw 31,12(1)
	li 31,0
	stw 0,20(1)
	bl kept
	cmpwi 0,3,1
	beq- 0,.L9
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 31,3
.L9:
	lwz 9,kept_data@sda21(0)
	cmpwi 0,9,99
	beq- 0,.L10
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
.L10:
	bl weak_plain_kept
	cmpwi 0,3,5
	beq- 0,.L11
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	bl Fault
	add 31,31,3
.L11:
	bl read_v
	cmpwi 0,3,99
	beq- 0,.L12
	lis 3,.LC4@ha
	la 3,.LC4@l(3)
	bl Fault
	add 31,31,3
.L12:
	bl call_bare_then_v
	cmpwi 0,3,99
	beq- 0,.L13
	lis 3,.LC5@ha
	la 3,.LC5@l(3)
	bl Fault
	add 31,31,3
.L13:
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L8
	li 3,42
.L8:
	addi 11,1,16
	b _restgpr_31_x
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
