# Made by ../../regenerate from src/pic.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -fpic -S -o - pic.c
	.file	"pic.c"
	.machine ppc
	.section	".text"
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"position-independent data"
	.align 2
.LC1:
	.string	"\n"
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	mflr 0
	bcl 20,31,.L8
.L8:
	stw 30,8(1)
	mflr 30
	addis 30,30,_GLOBAL_OFFSET_TABLE_-.L8@ha
	stw 0,20(1)
	addi 30,30,_GLOBAL_OFFSET_TABLE_-.L8@l
	lwz 9,counter@got(30)
	lwz 3,0(9)
	addi 3,3,1
	cmpwi 0,3,42
	stw 3,0(9)
	beq- 0,.L1
	lwz 4,.LC0@got(30)
	li 5,0
	mr 9,4
.L3:
	lbzu 10,1(9)
	addi 5,5,1
	cmpwi 0,10,0
	bne+ 0,.L3
	li 3,1
	bl sys_write@plt
	lwz 4,.LC1@got(30)
	li 5,1
	li 3,1
	bl sys_write@plt
	li 3,1
.L1:
	lwz 0,20(1)
	lwz 30,8(1)
	addi 1,1,16
	mtlr 0
	blr
	.size	main,.-main
	.globl counter
	.section	.sdata,"aw"
	.align 2
	.type	counter, @object
	.size	counter, 4
counter:
	.long	41
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
