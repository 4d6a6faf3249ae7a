# Made by ../../regenerate from src/weak_b.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_b.c
	.file	"weak_b.c"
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
	.section	.rodata.str1.4
	.align 2
.LC1:
	.string	"kept alias"
	.align 2
.LC2:
	.string	"kept data alias"
	.align 2
.LC3:
	.string	"kept weak function"
	.align 2
.LC4:
	.string	"code after the aliases"
	.align 2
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
	beq- 0,.L12
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 31,3
.L12:
	lis 9,kept_data@ha
	lwz 9,kept_data@l(9)
	cmpwi 0,9,99
	beq- 0,.L13
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
.L13:
	bl weak_plain_kept
	cmpwi 0,3,5
	beq- 0,.L14
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	bl Fault
	add 31,31,3
.L14:
	bl read_v
	cmpwi 0,3,99
	beq- 0,.L15
	lis 3,.LC4@ha
	la 3,.LC4@l(3)
	bl Fault
	add 31,31,3
.L15:
	bl call_bare_then_v
	cmpwi 0,3,99
	beq- 0,.L16
	lis 3,.LC5@ha
	la 3,.LC5@l(3)
	bl Fault
	add 31,31,3
.L16:
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L11
	li 3,42
.L11:
	lwz 0,20(1)
	lwz 31,12(1)
	addi 1,1,16
	mtlr 0
	blr
	.size	main,.-main
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
