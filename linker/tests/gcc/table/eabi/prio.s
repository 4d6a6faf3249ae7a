# Made by ../../regenerate from src/prio.c with
#   powerpc-linux-gnu-gcc -Os -meabi -msdata=eabi -G 8 -mcpu=750 -fno-pic -fno-asynchronous-unwind-tables -ffreestanding -S -o - prio.c
	.file	"prio.c"
	.machine ppc
	.section	".text"
	.section	.text.startup,"ax",@progbits
	.align 2
	.type	Ran, @function
Ran:
	lwz 9,at@sda21(0)
	cmpwi 0,9,6
	bgtlr- 0
	addi 10,9,1
	stw 10,at@sda21(0)
	la 10,order@sda21(0)
	stbx 3,10,9
	blr
	.size	Ran,.-Ran
	.align 2
	.type	Late, @function
Late:
	li 3,99
	b Ran
	.size	Late,.-Late
	.section	.init_array.65000,"aw"
	.align 2
	.long	Late
	.section	.text.startup
	.align 2
	.type	Plain, @function
Plain:
	li 3,100
	b Ran
	.size	Plain,.-Plain
	.section	.init_array,"aw"
	.align 2
	.long	Plain
	.section	.text.startup
	.align 2
	.type	Early, @function
Early:
	li 3,97
	b Ran
	.size	Early,.-Early
	.section	.init_array.00101,"aw"
	.align 2
	.long	Early
	.section	.text.startup
	.align 2
	.type	Middle, @function
Middle:
	li 3,98
	b Ran
	.size	Middle,.-Middle
	.section	.init_array.00300,"aw"
	.align 2
	.long	Middle
	.section	.rodata.str1.1,"aMS",@progbits,1
.LC0:
	.string	"\n"
	.section	.text.startup
	.align 2
	.globl main
	.type	main, @function
main:
	stwu 1,-16(1)
	mflr 0
	stmw 30,8(1)
	lis 31,prioritized_begin@ha
	lis 30,prioritized_end@ha
	stw 0,20(1)
	la 31,prioritized_begin@l(31)
	la 30,prioritized_end@l(30)
.L8:
	cmplw 0,31,30
	blt+ 0,.L9
	lwz 10,at@sda21(0)
	lbz 9,order@sda21(0)
	cmpwi 0,10,4
	bne- 0,.L14
	rlwinm 9,9,0,0xff
	li 5,0
	cmpwi 0,9,100
	bne+ 0,.L10
	lbz 9,order+1@sda21(0)
	cmpwi 0,9,97
	bne+ 0,.L10
	lbz 9,order+2@sda21(0)
	cmpwi 0,9,98
	bne+ 0,.L10
	lbz 9,order+3@sda21(0)
	li 3,42
	cmpwi 0,9,99
	beq- 0,.L7
.L10:
	la 10,order@sda21(0)
	b .L12
.L9:
	lwz 9,0(31)
	addi 31,31,4
	mtctr 9
	bctrl
	b .L8
.L13:
	addi 5,5,1
.L12:
	lbzx 9,10,5
	cmpwi 0,9,0
	bne+ 0,.L13
	la 4,order@sda21(0)
	li 3,1
	bl sys_write
	lis 4,.LC0@ha
	li 5,1
	la 4,.LC0@l(4)
	li 3,1
	bl sys_write
	li 3,1
.L7:
	addi 11,1,16
	b _restgpr_30_x
.L14:
	li 5,0
	b .L10
	.size	main,.-main
	.section	.sbss,"aw",@nobits
	.align 2
	.type	at, @object
	.size	at, 4
at:
	.zero	4
	.type	order, @object
	.size	order, 8
order:
	.zero	8
	.ident	"GCC: (Debian 12.2.0-13) 12.2.0"
	.section	.note.GNU-stack,"",@progbits
