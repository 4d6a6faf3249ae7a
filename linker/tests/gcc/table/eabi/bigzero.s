# Made by ../../regenerate from src/bigzero.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - bigzero.c
	.file	"bigzero.c"
	.machine ppc
	.section	".text"
#APP
	        .lcomm  big_lcomm,0x1000000

	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"zero-filled data"
.LC1:
	.string	"\n"
#NO_APP
	.section	.text.startup,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	lis 9,.LANCHOR0@ha
	li 8,1
	la 10,.LANCHOR0@l(9)
	stb 8,.LANCHOR0@l(9)
	li 7,2
	addis 8,10,0x200
	stb 7,-1(8)
	li 7,3
	stb 7,small_one@sda21(0)
	li 7,4
	stb 7,63(8)
	addis 10,10,0x340
	li 7,5
	stb 7,63(10)
	lbz 9,.LANCHOR0@l(9)
	lbz 6,-1(8)
	lbz 7,small_one@sda21(0)
	rlwinm 9,9,0,0xff
	lbz 8,63(8)
	rlwinm 6,6,0,0xff
	add 9,9,6
	rlwinm 7,7,0,0xff
	lbz 10,63(10)
	add 9,9,7
	rlwinm 8,8,0,0xff
	add 9,9,8
	add 9,9,10
	cmpwi 0,9,15
	bne+ 0,.L7
	li 3,42
	blr
.L4:
	addi 5,5,1
.L2:
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L4
	li 3,1
	bl sys_write
	lis 4,.LC1@ha
	li 5,1
	la 4,.LC1@l(4)
	li 3,1
	bl sys_write
	lwz 0,12(1)
	li 3,1
	addi 1,1,8
	mtlr 0
	blr
.L7:
	stwu 1,-8(1)
	mflr 0
	lis 4,.LC0@ha
	li 5,0
	stw 0,12(1)
	la 4,.LC0@l(4)
	b .L2
	.size	main,.-main
	.globl big_global
	.section	".bss"
	.align 16
	.set	.LANCHOR0,. + 0
	.type	big, @object
	.size	big, 33554432
big:
	.zero	33554432
	.type	aligned, @object
	.size	aligned, 64
aligned:
	.zero	64
	.type	big_global, @object
	.size	big_global, 20971520
big_global:
	.zero	20971520
	.section	.sbss,"aw",@nobits
	.type	small_one, @object
	.size	small_one, 1
small_one:
	.zero	1
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
