# Made by ../../regenerate from src/startup.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - startup.c
	.file	"startup.c"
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
	.section	.text.startup,"ax",@progbits
	.align 2
	.type	Construct, @function
Construct:
	lwz 9,constructed@sda21(0)
	addi 9,9,1
	stw 9,constructed@sda21(0)
	blr
	.size	Construct,.-Construct
	.section	.init_array,"aw"
	.align 2
	.long	Construct
	.section	.text.exit,"ax",@progbits
	.align 2
	.type	Destroy, @function
Destroy:
	lwz 9,destroyed@sda21(0)
	addi 9,9,1
	stw 9,destroyed@sda21(0)
	blr
	.size	Destroy,.-Destroy
	.section	.fini_array,"aw"
	.align 2
	.long	Destroy
	.section	.rodata.str1.1
.LC1:
	.string	"constructor"
.LC2:
	.string	"the destructor ran at start-up"
.LC3:
	.string	"named data"
	.section	.text.startup
	.align 2
	.globl main
	.type	main, @function
main:
	lwz 9,constructed@sda21(0)
	mflr 0
	stwu 1,-16(1)
	cmpwi 0,9,1
	stw 31,12(1)
	li 31,0
	stw 0,20(1)
	beq- 0,.L8
	lis 3,.LC1@ha
	la 3,.LC1@l(3)
	bl Fault
	mr 31,3
.L8:
	lwz 9,destroyed@sda21(0)
	cmpwi 0,9,0
	beq+ 0,.L9
	lis 3,.LC2@ha
	la 3,.LC2@l(3)
	bl Fault
	add 31,31,3
.L9:
	lis 9,.LANCHOR0@ha
	la 10,.LANCHOR0@l(9)
	lwz 9,.LANCHOR0@l(9)
	lwz 10,4(10)
	add 9,9,10
	cmpwi 0,9,42
	beq- 0,.L10
	lis 3,.LC3@ha
	la 3,.LC3@l(3)
	bl Fault
	add 31,31,3
.L10:
	cmpwi 0,31,0
	li 3,1
	bne+ 0,.L7
	li 3,42
.L7:
	addi 11,1,16
	b _restgpr_31_x
	.size	main,.-main
	.globl tab
	.section	.sbss,"aw",@nobits
	.align 2
	.type	destroyed, @object
	.size	destroyed, 4
destroyed:
	.zero	4
	.type	constructed, @object
	.size	constructed, 4
constructed:
	.zero	4
	.section	mytab,"aw"
	.align 2
	.set	.LANCHOR0,. + 0
	.type	tab, @object
	.size	tab, 8
tab:
	.long	40
	.long	2
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
