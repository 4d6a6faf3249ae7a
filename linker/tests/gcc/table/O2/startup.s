# Made by ../../regenerate from src/startup.c with
#   powerpc-linux-gnu-gcc -O2 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - startup.c
	.file	"startup.c"
	.machine ppc
	.section	".text"
	.section	.rodata.str1.4,"aMS",@progbits,1
	.align 2
.LC0:
	.string	"\n"
	.section	".text"
	.align 2
	.type	Fault, @function
Fault:
	stwu 1,-16(1)
	mflr 0
	mr 4,3
	li 5,0
	stw 0,20(1)
	lbz 9,0(3)
	cmpwi 0,9,0
	beq- 0,.L2
.L3:
	addi 5,5,1
	lbzx 9,4,5
	cmpwi 0,9,0
	bne+ 0,.L3
.L2:
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	la 4,.LC0@l(4)
	li 5,1
	li 3,1
	bl sys_write
	lwz 0,20(1)
	li 3,1
	addi 1,1,16
	mtlr 0
	blr
	.size	Fault,.-Fault
	.section	.text.startup,"ax",@progbits
	.align 2
	.type	Construct, @function
Construct:
	lis 10,.LANCHOR0@ha
	lwz 9,.LANCHOR0@l(10)
	addi 9,9,1
	stw 9,.LANCHOR0@l(10)
	blr
	.size	Construct,.-Construct
	.section	.init_array,"aw"
	.align 2
	.long	Construct
	.section	.text.exit,"ax",@progbits
	.align 2
	.type	Destroy, @function
Destroy:
	lis 9,.LANCHOR0@ha
	la 9,.LANCHOR0@l(9)
	lwz 10,4(9)
	addi 10,10,1
	stw 10,4(9)
	blr
	.size	Destroy,.-Destroy
	.section	.fini_array,"aw"
	.align 2
	.long	Destroy
	.section	.rodata.str1.4
	.align 2
.LC1:
	.string	"constructor"
	.align 2
.LC2:
	.string	"the destructor ran at start-up"
	.align 2
.LC3:
	.string	"named data"
	.section	.text.startup
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	mflr 0
	stw 30,8(1)
	lis 30,.LANCHOR0@ha
	lwz 9,.LANCHOR0@l(30)
	stw 31,12(1)
	li 31,0
	cmpwi 0,9,1
	stw 0,20(1)
	beq- 0,.L11
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 31,3
.L11:
	la 30,.LANCHOR0@l(30)
	lwz 9,4(30)
	cmpwi 0,9,0
	bne- 0,.L26
.L12:
	lis 9,.LANCHOR1@ha
	la 10,.LANCHOR1@l(9)
	lwz 9,.LANCHOR1@l(9)
	lwz 10,4(10)
	add 9,9,10
	cmpwi 0,9,42
	beq- 0,.L13
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	bl Fault
	add 31,31,3
.L13:
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L10
	li 3,42
.L10:
	lwz 0,20(1)
	lwz 30,8(1)
	lwz 31,12(1)
	mtlr 0
	addi 1,1,16
	blr
.L26:
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
	b .L12
	.size	main,.-main
	.globl tab
	.section	".bss"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	constructed, @object
	.size	constructed, 4
constructed:
	.zero	4
	.type	destroyed, @object
	.size	destroyed, 4
destroyed:
	.zero	4
	.section	mytab,"aw"
	.align 2
	.set	.LANCHOR1,. + 0
	.type	tab, @object
	.size	tab, 8
tab:
	.long	40
	.long	2
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
