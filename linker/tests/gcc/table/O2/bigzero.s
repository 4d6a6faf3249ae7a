# Made by ../../regenerate from src/bigzero.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - bigzero.c
	.file	"bigzero.c"
	.machine ppc
	.section	".text"
#APP
	        .lcomm  big_lcomm,0x1000000

	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"zero-filled data"
	.align 2
.LC1:
	.string	"\n"
#NO_APP
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	lis 7,.LANCHOR0@ha
	li 6,4
	la 10,.LANCHOR0@l(7)
	li 9,5
	addis 8,10,0x200
	addis 5,10,0x201
	li 3,1
	addis 10,10,0x341
	li 11,2
	li 4,3
	stb 3,.LANCHOR0@l(7)
	stb 11,-1(8)
	stb 4,0(8)
	stb 6,63(5)
	stb 9,63(10)
	lbz 9,.LANCHOR0@l(7)
	lbz 6,-1(8)
	lbz 7,0(8)
	rlwinm 9,9,0,0xff
	lbz 8,63(5)
	rlwinm 6,6,0,0xff
	add 9,9,6
	rlwinm 7,7,0,0xff
	lbz 10,63(10)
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
	.section	".bss"
	.align 16
	.set	.LANCHOR0,. + 0
	.type	big, @object
	.size	big, 33554432
big:
	.zero	33554432
	.type	small_one, @object
	.size	small_one, 1
small_one:
	.zero	1
	.zero	65535
	.type	aligned, @object
	.size	aligned, 64
aligned:
	.zero	64
	.type	big_global, @object
	.size	big_global, 20971520
big_global:
	.zero	20971520
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
