# Made by ../../regenerate from src/bigzero.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - bigzero.c
	.file	"bigzero.c"
	.machine ppc
	.section	".text"
#APP
	        .lcomm  big_lcomm,0x1000000

	.section	.rodata.main.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"zero-filled data"
	.align 2
.LC1:
	.string	"\n"
#NO_APP
	.section	.text.startup.main,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	lis 9,big@ha
	lis 10,big_global@ha
	la 7,big@l(9)
	la 10,big_global@l(10)
	lis 8,aligned@ha
	addis 7,7,0x200
	addis 10,10,0x140
	la 8,aligned@l(8)
	lis 5,small_one@ha
	li 6,5
	li 3,1
	li 0,2
	li 11,3
	li 4,4
	stb 3,big@l(9)
	stb 0,-1(7)
	stb 11,small_one@l(5)
	stb 4,63(8)
	stb 6,-1(10)
	lbz 9,big@l(9)
	lbz 6,-1(7)
	lbz 7,small_one@l(5)
	rlwinm 9,9,0,0xff
	lbz 8,63(8)
	rlwinm 6,6,0,0xff
	add 9,9,6
	rlwinm 7,7,0,0xff
	lbz 10,-1(10)
	add 9,9,7
	rlwinm 8,8,0,0xff
	add 9,9,8
	add 9,9,10
	cmpwi 0,9,15
	beq- 0,.L7
	stwu 1,-16(1)
	mflr 0
	lis 4,.LC0@ha
	li 5,0
	la 4,.LC0@l(4)
	stw 0,20(1)
	mr 9,4
.L3:
	lbzu 10,1(9)
	addi 5,5,1
	cmpwi 0,10,0
	bne+ 0,.L3
	li 3,1
	bl sys_write
	lis 4,.LC1@ha
	la 4,.LC1@l(4)
	li 5,1
	li 3,1
	bl sys_write
	lwz 0,20(1)
	li 3,1
	addi 1,1,16
	mtlr 0
	blr
.L7:
	li 3,42
	blr
	.size	main,.-main
	.globl big_global
	.section	.bss.big_global,"aw",@nobits
	.align 2
	.type	big_global, @object
	.size	big_global, 20971520
big_global:
	.zero	20971520
	.section	.bss.aligned,"aw",@nobits
	.align 16
	.type	aligned, @object
	.size	aligned, 64
aligned:
	.zero	64
	.section	.bss.small_one,"aw",@nobits
	.type	small_one, @object
	.size	small_one, 1
small_one:
	.zero	1
	.section	.bss.big,"aw",@nobits
	.align 2
	.type	big, @object
	.size	big, 33554432
big:
	.zero	33554432
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
