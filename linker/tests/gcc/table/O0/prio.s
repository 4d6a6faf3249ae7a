# Made by ../../regenerate from src/prio.c with
#   powerpc-linux-gnu-gcc -O0 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - prio.c
	.file	"prio.c"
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
	.lcomm	order,8,4
	.type	order, @object
	.lcomm	at,4,4
	.type	at, @object
	.align 2
	.type	Ran, @function
Ran:
	stwu 1,-32(1)
	stw 31,28(1)
	mr 31,1
	mr 9,3
	stb 9,8(31)
	lis 9,at@ha
	lwz 9,at@l(9)
	cmpwi 0,9,6
	bgt 0,.L9
	lis 9,at@ha
	lwz 9,at@l(9)
	addi 8,9,1
	lis 10,at@ha
	stw 8,at@l(10)
	lis 10,order@ha
	la 10,order@l(10)
	lbz 8,8(31)
	stbx 8,10,9
.L9:
	nop
	addi 11,31,32
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Ran,.-Ran
	.align 2
	.type	Late, @function
Late:
	stwu 1,-16(1)
	mflr 0
	stw 0,20(1)
	stw 31,12(1)
	mr 31,1
	li 3,99
	bl Ran
	nop
	addi 11,31,16
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Late,.-Late
	.section	.init_array.65000,"aw"
	.align 2
	.long	Late
	.section	".text"
	.align 2
	.type	Plain, @function
Plain:
	stwu 1,-16(1)
	mflr 0
	stw 0,20(1)
	stw 31,12(1)
	mr 31,1
	li 3,100
	bl Ran
	nop
	addi 11,31,16
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Plain,.-Plain
	.section	.init_array,"aw"
	.align 2
	.long	Plain
	.section	".text"
	.align 2
	.type	Early, @function
Early:
	stwu 1,-16(1)
	mflr 0
	stw 0,20(1)
	stw 31,12(1)
	mr 31,1
	li 3,97
	bl Ran
	nop
	addi 11,31,16
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Early,.-Early
	.section	.init_array.00101,"aw"
	.align 2
	.long	Early
	.section	".text"
	.align 2
	.type	Middle, @function
Middle:
	stwu 1,-16(1)
	mflr 0
	stw 0,20(1)
	stw 31,12(1)
	mr 31,1
	li 3,98
	bl Ran
	nop
	addi 11,31,16
	lwz 0,4(11)
	mtlr 0
	lwz 31,-4(11)
	mr 1,11
	blr
	.size	Middle,.-Middle
	.section	.init_array.00300,"aw"
	.align 2
	.long	Middle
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
	lis 9,prioritized_begin@ha
	la 9,prioritized_begin@l(9)
	stw 9,12(31)
	b .L15
.L16:
	lwz 9,12(31)
	lwz 9,0(9)
	mtctr 9
	bctrl
	lwz 9,12(31)
	addi 9,9,4
	stw 9,12(31)
.L15:
	lwz 10,12(31)
	lis 9,prioritized_end@ha
	la 9,prioritized_end@l(9)
	cmplw 0,10,9
	blt 0,.L16
	lis 9,at@ha
	lwz 9,at@l(9)
	cmpwi 0,9,4
	bne 0,.L17
	lis 9,order@ha
	la 9,order@l(9)
	lbz 9,0(9)
	rlwinm 9,9,0,0xff
	cmpwi 0,9,100
	bne 0,.L17
	lis 9,order@ha
	la 9,order@l(9)
	lbz 9,1(9)
	rlwinm 9,9,0,0xff
	cmpwi 0,9,97
	bne 0,.L17
	lis 9,order@ha
	la 9,order@l(9)
	lbz 9,2(9)
	rlwinm 9,9,0,0xff
	cmpwi 0,9,98
	bne 0,.L17
	lis 9,order@ha
	la 9,order@l(9)
	lbz 9,3(9)
	rlwinm 9,9,0,0xff
	cmpwi 0,9,99
	beq 0,.L18
.L17:
	lis 9,order@ha
	la 3,order@l(9)
	bl Fault
	mr 10,3
	lwz 9,8(31)
	add 9,9,10
	stw 9,8(31)
.L18:
	lwz 9,8(31)
	cmpwi 0,9,0
	bne 0,.L19
	li 9,42
	b .L21
.L19:
	li 9,1
.L21:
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
