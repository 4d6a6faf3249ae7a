# Made by ../../regenerate from src/prio.c with
#   powerpc-linux-gnu-gcc -O2 -ffunction-sections -fdata-sections -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - prio.c
	.file	"prio.c"
	.machine ppc
	.section	".text"
	.section	.text.startup.Late,"ax",@progbits
	.align 2
	.type	Late, @function
Late:
	lis 10,at@ha
	lwz 9,at@l(10)
	cmpwi 0,9,6
	bgtlr- 0
	lis 8,order@ha
	li 6,99
	la 8,order@l(8)
	addi 7,9,1
	stbx 6,8,9
	stw 7,at@l(10)
	blr
	.size	Late,.-Late
	.section	.init_array.65000,"aw"
	.align 2
	.long	Late
	.section	.text.startup.Plain,"ax",@progbits
	.align 2
	.type	Plain, @function
Plain:
	lis 10,at@ha
	lwz 9,at@l(10)
	cmpwi 0,9,6
	bgtlr- 0
	lis 8,order@ha
	li 6,100
	la 8,order@l(8)
	addi 7,9,1
	stbx 6,8,9
	stw 7,at@l(10)
	blr
	.size	Plain,.-Plain
	.section	.init_array,"aw"
	.align 2
	.long	Plain
	.section	.text.startup.Early,"ax",@progbits
	.align 2
	.type	Early, @function
Early:
	lis 10,at@ha
	lwz 9,at@l(10)
	cmpwi 0,9,6
	bgtlr- 0
	lis 8,order@ha
	li 6,97
	la 8,order@l(8)
	addi 7,9,1
	stbx 6,8,9
	stw 7,at@l(10)
	blr
	.size	Early,.-Early
	.section	.init_array.00101,"aw"
	.align 2
	.long	Early
	.section	.text.startup.Middle,"ax",@progbits
	.align 2
	.type	Middle, @function
Middle:
	lis 10,at@ha
	lwz 9,at@l(10)
	cmpwi 0,9,6
	bgtlr- 0
	lis 8,order@ha
	li 6,98
	la 8,order@l(8)
	addi 7,9,1
	stbx 6,8,9
	stw 7,at@l(10)
	blr
	.size	Middle,.-Middle
	.section	.init_array.00300,"aw"
	.align 2
	.long	Middle
	.section	.rodata.main.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"\n"
	.section	.text.startup.main,"ax",@progbits
	.align 2
	.globl main
	.type	main, @function
main:
	lis 10,prioritized_begin@ha
	lis 9,prioritized_end@ha
	la 10,prioritized_begin@l(10)
	la 9,prioritized_end@l(9)
	cmplw 0,10,9
	stwu 1,-32(1)
	mflr 0
	stw 0,36(1)
	bge- 0,.L15
	stw 29,20(1)
	addi 29,9,-1
	subf 29,10,29
	stw 31,28(1)
	srwi 29,29,2
	stw 30,24(1)
	addi 31,29,1
	addi 30,10,-4
	andi. 9,31,0x1
	beq- 0,.L14
	lwz 9,0(10)
	mr 30,10
	mtctr 9
	bctrl
	mr. 31,29
	beq- 0,.L35
.L14:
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
	bne+ 0,.L14
.L35:
	lwz 29,20(1)
	lwz 30,24(1)
	lwz 31,28(1)
.L15:
	lis 10,at@ha
	lis 9,order@ha
	lwz 10,at@l(10)
	la 4,order@l(9)
	lbz 9,order@l(9)
	cmpwi 0,10,4
	rlwinm 9,9,0,0xff
	bne- 0,.L12
	cmpwi 0,9,100
	beq- 0,.L36
.L12:
	cmpwi 0,9,0
	li 5,0
	beq- 0,.L17
.L19:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L19
.L17:
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	la 4,.LC0@l(4)
	li 5,1
	li 3,1
	bl sys_write
	li 3,1
.L10:
	lwz 0,36(1)
	addi 1,1,32
	mtlr 0
	blr
.L36:
	lbz 9,1(4)
	li 5,0
	cmpwi 0,9,97
	bne+ 0,.L19
	lbz 9,2(4)
	cmpwi 0,9,98
	bne+ 0,.L19
	lbz 9,3(4)
	li 3,42
	cmpwi 0,9,99
	bne+ 0,.L19
	b .L10
	.size	main,.-main
	.section	.bss.at,"aw",@nobits
	.align 2
	.type	at, @object
	.size	at, 4
at:
	.zero	4
	.section	.bss.order,"aw",@nobits
	.align 2
	.type	order, @object
	.size	order, 8
order:
	.zero	8
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
