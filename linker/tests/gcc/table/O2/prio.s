# Made by ../../regenerate from src/prio.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - prio.c
	.file	"prio.c"
	.machine ppc
	.section	".text"
	.section	.text.startup,"ax",@progbits
	.align 2
	.type	Late, @function
Late:
	lis 10,.LANCHOR0@ha
	li 7,99
	lwz 8,.LANCHOR0@l(10)
	la 9,.LANCHOR0@l(10)
	addi 6,8,1
	add 9,9,8
	stw 6,.LANCHOR0@l(10)
	stb 7,4(9)
	blr
	.size	Late,.-Late
	.section	.init_array.65000,"aw"
	.align 2
	.long	Late
	.section	.text.startup
	.align 2
	.type	Plain, @function
Plain:
	lis 10,.LANCHOR0@ha
	li 7,100
	lwz 8,.LANCHOR0@l(10)
	la 9,.LANCHOR0@l(10)
	addi 6,8,1
	add 9,9,8
	stw 6,.LANCHOR0@l(10)
	stb 7,4(9)
	blr
	.size	Plain,.-Plain
	.section	.init_array,"aw"
	.align 2
	.long	Plain
	.section	.text.startup
	.align 2
	.type	Early, @function
Early:
	lis 10,.LANCHOR0@ha
	li 7,97
	lwz 8,.LANCHOR0@l(10)
	la 9,.LANCHOR0@l(10)
	addi 6,8,1
	add 9,9,8
	stw 6,.LANCHOR0@l(10)
	stb 7,4(9)
	blr
	.size	Early,.-Early
	.section	.init_array.00101,"aw"
	.align 2
	.long	Early
	.section	.text.startup
	.align 2
	.type	Middle, @function
Middle:
	lis 10,.LANCHOR0@ha
	li 7,98
	lwz 8,.LANCHOR0@l(10)
	la 9,.LANCHOR0@l(10)
	addi 6,8,1
	add 9,9,8
	stw 6,.LANCHOR0@l(10)
	stb 7,4(9)
	blr
	.size	Middle,.-Middle
	.section	.init_array.00300,"aw"
	.align 2
	.long	Middle
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"\n"
	.section	.text.startup
	.align 2
	.globl main
	.type	main, @function
main:
	lis 10,prioritized_begin@ha
	lis 9,__ctor_table_begin@ha
	la 10,prioritized_begin@l(10)
	la 9,__ctor_table_begin@l(9)
	cmplw 0,10,9
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	bge- 0,.L7
	stw 29,20(1)
	addi 29,9,-1
	subf 29,10,29
	stw 31,28(1)
	srwi 29,29,2
	stw 30,24(1)
	addi 31,29,1
	addi 30,10,-4
	andi. 9,31,0x1
	beq- 0,.L8
	lwz 9,0(10)
	mr 30,10
	mtctr 9
	bctrl
	mr. 31,29
	beq- 0,.L25
.L8:
	lwz 9,4(30)
	addi 29,30,4
	addi 31,31,-1
	addi 30,30,8
	mtctr 9
	bctrl
	lwz 9,4(29)
	mtctr 9
	bctrl
	addic. 31,31,-1
	bne+ 0,.L8
.L25:
	lwz 29,20(1)
	lwz 30,24(1)
	lwz 31,28(1)
.L7:
	lis 10,.LANCHOR0@ha
	lwz 9,.LANCHOR0@l(10)
	la 10,.LANCHOR0@l(10)
	cmpwi 0,9,4
	bne- 0,.L9
	lbz 8,4(10)
	cmpwi 0,8,100
	beq- 0,.L26
.L9:
	cmpwi 0,9,3
	bgt- 0,.L27
.L11:
	add 9,10,9
	li 8,0
	stb 8,4(9)
	lis 4,.LANCHOR0+4@ha
	li 5,0
	la 4,.LANCHOR0+4@l(4)
	lbz 9,4(10)
	cmpwi 0,9,0
	beq- 0,.L12
.L13:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L13
.L12:
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	la 4,.LC0@l(4)
	li 5,1
	li 3,1
	bl sys_write
	li 3,1
.L6:
	lwz 0,36(1)
	addi 1,1,32
	mtlr 0
	blr
.L27:
	li 9,3
	b .L11
.L26:
	lbz 8,5(10)
	cmpwi 0,8,97
	bne+ 0,.L9
	lbz 8,6(10)
	cmpwi 0,8,98
	bne+ 0,.L9
	lbz 8,7(10)
	li 3,42
	cmpwi 0,8,99
	bne+ 0,.L9
	b .L6
	.size	main,.-main
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	at, @object
	.size	at, 4
at:
	.zero	4
	.type	order, @object
	.size	order, 4
order:
	.zero	4
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
