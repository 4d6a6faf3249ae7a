# Made by ../../regenerate from src/commons_b.c with
#   powerpc-linux-gnu-gcc -O0 -fcommon -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - commons_b.c
	.file	"commons_b.c"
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
	.comm	t,4,4
	.comm	s,4,4
	.globl d
	.section	.sdata,"aw"
	.align 2
	.type	d, @object
	.size	d, 4
d:
	.long	5
	.comm	big,160,4
	.section	.rodata
	.align 2
.LC1:
	.string	"commons share a place"
	.align 2
.LC2:
	.string	"common values"
	.section	".text"
	.align 2
	.globl Check
	.type	Check, @function
Check:
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	stw 31,28(1)
	mr 31,1
	li 9,0
	stw 9,8(31)
	lis 9,s@ha
	li 10,1
	stw 10,s@l(9)
	lis 9,t@ha
	li 10,2
	stw 10,t@l(9)
	lis 9,c@ha
	li 10,3
	stw 10,c@l(9)
	lis 9,big@ha
	la 9,big@l(9)
	li 10,4
	stw 10,156(9)
	lis 9,s@ha
	la 10,s@l(9)
	lis 9,t@ha
	la 9,t@l(9)
	cmpw 0,10,9
	beq 0,.L8
	lis 9,s@ha
	la 10,s@l(9)
	lis 9,c@ha
	la 9,c@l(9)
	cmpw 0,10,9
	beq 0,.L8
	lis 9,t@ha
	la 10,t@l(9)
	lis 9,c@ha
	la 9,c@l(9)
	cmpw 0,10,9
	bne 0,.L9
.L8:
	lis 9,.LC1@ha
	la 3,.LC1@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L9:
	lis 9,s@ha
	lwz 10,s@l(9)
	lis 9,t@ha
	lwz 9,t@l(9)
	add 10,10,9
	lis 9,c@ha
	lwz 9,c@l(9)
	add 9,10,9
	cmpwi 0,9,6
	bne 0,.L10
	lis 9,d@ha
	lwz 9,d@l(9)
	cmpwi 0,9,5
	bne 0,.L10
	lis 9,big@ha
	la 9,big@l(9)
	lwz 9,156(9)
	cmpwi 0,9,4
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
	lwz 9,8(31)
	cmpwi 0,9,0
	bne 0,.L12
	li 9,42
	b .L14
.L12:
	li 9,1
.L14:
	mr 3,9
	addi 11,31,32
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Check,.-Check
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
