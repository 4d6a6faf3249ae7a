# Made by ../../regenerate from src/commons_b.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -fcommon -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - commons_b.c
	.file	"commons_b.c"
	.machine ppc
	.section	".text"
	.section	.rodata.Check.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"commons share a place"
	.align 2
.LC1:
	.string	"\n"
	.align 2
.LC2:
	.string	"common values"
	.section	.text.Check,"ax",@progbits
	.align 2
	.globl Check
	.type	Check, @function
Check:
	stwu 1,-32(1)
	mflr 0
	li 8,1
	li 5,2
	stw 27,12(1)
	lis 27,s@ha
	stw 28,16(1)
	lis 28,t@ha
	la 9,s@l(27)
	la 10,t@l(28)
	cmpw 0,9,10
	stw 30,24(1)
	lis 30,big@ha
	stw 29,20(1)
	la 30,big@l(30)
	li 6,4
	lis 29,c@ha
	li 7,3
	stw 0,36(1)
	stw 31,28(1)
	stw 8,s@l(27)
	stw 5,t@l(28)
	stw 6,156(30)
	stw 7,c@l(29)
	beq- 0,.L2
	la 8,c@l(29)
	cmpw 0,9,8
	beq- 0,.L2
	cmpw 0,10,8
	beq- 0,.L2
	lis 9,d@ha
	lis 31,.LC1@ha
	lwz 9,d@l(9)
	la 31,.LC1@l(31)
	li 3,42
	cmpwi 0,9,5
	beq- 0,.L1
.L7:
	lis 4,.LC2@ha
	li 5,0
	la 4,.LC2@l(4)
	mr 9,4
.L6:
	lbzu 10,1(9)
	addi 5,5,1
	cmpwi 0,10,0
	bne+ 0,.L6
	li 3,1
	bl sys_write
	mr 4,31
	li 5,1
	li 3,1
	bl sys_write
.L8:
	li 3,1
.L1:
	lwz 0,36(1)
	lwz 27,12(1)
	lwz 28,16(1)
	mtlr 0
	lwz 29,20(1)
	lwz 30,24(1)
	lwz 31,28(1)
	addi 1,1,32
	blr
.L2:
	lis 4,.LC0@ha
	li 5,0
	la 4,.LC0@l(4)
	mr 9,4
.L4:
	lbzu 10,1(9)
	addi 5,5,1
	cmpwi 0,10,0
	bne+ 0,.L4
	lis 31,.LC1@ha
	li 3,1
	la 31,.LC1@l(31)
	bl sys_write
	li 5,1
	mr 4,31
	li 3,1
	bl sys_write
	lwz 9,s@l(27)
	lwz 8,t@l(28)
	lwz 10,c@l(29)
	add 9,9,8
	add 9,9,10
	cmpwi 0,9,6
	bne+ 0,.L7
	lis 9,d@ha
	lwz 9,d@l(9)
	cmpwi 0,9,5
	bne+ 0,.L7
	lwz 9,156(30)
	cmpwi 0,9,4
	bne+ 0,.L7
	b .L8
	.size	Check,.-Check
	.comm	big,160,4
	.globl d
	.section	.sdata.d,"aw"
	.align 2
	.type	d, @object
	.size	d, 4
d:
	.long	5
	.comm	s,4,4
	.comm	t,4,4
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
