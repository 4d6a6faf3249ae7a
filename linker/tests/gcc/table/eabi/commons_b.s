# Made by ../../regenerate from src/commons_b.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -fcommon -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - commons_b.c
	.file	"commons_b.c"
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
	.string	"commons share a place"
.LC2:
	.string	"common values"
	.section	".text"
	.align 2
	.globl Check
	.type	Check, @function
Check:
	la 8,s@sda21(0)
	la 10,t@sda21(0)
	stwu 1,-16(1)
	li 9,1
	cmpw 0,8,10
	stw 9,s@sda21(0)
	li 9,2
	stmw 30,8(1)
	stw 9,t@sda21(0)
	lis 30,big@ha
	li 9,3
	mflr 0
	stw 9,c@sda21(0)
	la 30,big@l(30)
	li 9,4
	stw 0,20(1)
	stw 9,156(30)
	beq- 0,.L6
	la 9,c@sda21(0)
	cmpw 0,8,9
	beq- 0,.L6
	cmpw 0,10,9
	beq- 0,.L6
	lwz 9,d@sda21(0)
	li 31,0
	cmpwi 0,9,5
	bne+ 0,.L7
.L8:
	li 3,42
	b .L5
.L6:
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	lwz 10,t@sda21(0)
	lwz 9,s@sda21(0)
	mr 31,3
	add 9,9,10
	lwz 10,c@sda21(0)
	add 9,9,10
	cmpwi 0,9,6
	bne+ 0,.L7
	lwz 9,d@sda21(0)
	cmpwi 0,9,5
	bne+ 0,.L7
	lwz 9,156(30)
	cmpwi 0,9,4
	beq- 0,.L9
.L7:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
.L9:
	cmpwi 0,31,0
	li 3,1
	beq- 0,.L8
.L5:
	addi 11,1,16
	b _restgpr_30_x
	.size	Check,.-Check
	.comm	big,160,4
	.globl d
	.comm	s,4,4
	.comm	t,4,4
	.section	.sdata,"aw"
	.align 2
	.type	d, @object
	.size	d, 4
d:
	.long	5
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
