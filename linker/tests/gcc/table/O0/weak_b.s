# Made by ../../regenerate from src/weak_b.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - weak_b.c
	.file	"weak_b.c"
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
	.globl overridden
	.type	overridden, @function
overridden:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	li 9,20
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	overridden,.-overridden
	.align 2
	.globl weak_plain
	.type	weak_plain, @function
weak_plain:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	li 9,30
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	weak_plain,.-weak_plain
	.align 2
	.globl bare
	.type	bare, @function
bare:
	stwu 1,-16(1)
	stw 31,12(1)
	mr 31,1
	li 9,40
	mr 3,9
	addi 11,31,16
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	bare,.-bare
	.section	.rodata
	.align 2
.LC1:
	.string	"overridden alias"
	.align 2
.LC2:
	.string	"kept alias"
	.align 2
.LC3:
	.string	"kept data alias"
	.align 2
.LC4:
	.string	"overridden weak function"
	.align 2
.LC5:
	.string	"kept weak function"
	.align 2
.LC6:
	.string	"overridden bare weak"
	.align 2
.LC7:
	.string	"code after the aliases"
	.align 2
.LC8:
	.string	"code after the bare weak"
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
	bl overridden
	mr 9,3
	cmpwi 0,9,20
	beq 0,.L14
	lis 9,.LC1@ha
	la 3,.LC1@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L14:
	bl kept
	mr 9,3
	cmpwi 0,9,1
	beq 0,.L15
	lis 9,.LC2@ha
	la 3,.LC2@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L15:
	lis 9,kept_data@ha
	lwz 9,kept_data@l(9)
	cmpwi 0,9,99
	beq 0,.L16
	lis 9,.LC3@ha
	la 3,.LC3@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L16:
	bl weak_plain
	mr 9,3
	cmpwi 0,9,30
	beq 0,.L17
	lis 9,.LC4@ha
	la 3,.LC4@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L17:
	bl weak_plain_kept
	mr 9,3
	cmpwi 0,9,5
	beq 0,.L18
	lis 9,.LC5@ha
	la 3,.LC5@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L18:
	bl bare
	mr 9,3
	cmpwi 0,9,40
	beq 0,.L19
	lis 9,.LC6@ha
	la 3,.LC6@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L19:
	bl read_v
	mr 9,3
	cmpwi 0,9,99
	beq 0,.L20
	lis 9,.LC7@ha
	la 3,.LC7@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L20:
	bl call_bare_then_v
	mr 9,3
	cmpwi 0,9,99
	beq 0,.L21
	lis 9,.LC8@ha
	la 3,.LC8@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L21:
	lwz 9,8(31)
	cmpwi 0,9,0
	bne 0,.L22
	li 9,42
	b .L24
.L22:
	li 9,1
.L24:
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
